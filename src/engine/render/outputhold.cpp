/*
 * Keeps the set of reasons that hold the output and passes each change on to the gate and the
 * render thread. hold and release alter the set first and then call apply, which works out both
 * states afresh from it, so overlapping reasons may end in any order.
 */
#include "outputhold.h"

#include "framerendererthread.h"

#include "core/model/outputgate.h"

#include "platform/ilolog.h"

#include <QMetaEnum>

namespace ilo {

QList<OutputHold::Reason> OutputHold::reasons()
{
    const QMetaEnum meta = QMetaEnum::fromType<Reason>();
    QList<Reason> all;
    for (int i = 0; i < meta.keyCount(); ++i)
        all.append(Reason(meta.value(i)));
    return all;
}

QString OutputHold::nameOf(Reason reason)
{
    return QString::fromLatin1(QMetaEnum::fromType<Reason>().valueToKey(int(reason)));
}

OutputHold::OutputHold(FrameRendererThread *thread, OutputGate *gate, QObject *parent)
    : QObject(parent), m_thread(thread), m_gate(gate)
{
}

void OutputHold::setBeforeHold(std::function<void(const QString &)> hook)
{
    m_beforeHold = std::move(hook);
}

void OutputHold::hold(Reason reason, const QString &command)
{
    if (m_beforeHold)
        m_beforeHold(command);
    if (m_held.contains(reason))
        return;
    m_held.insert(reason);
    qCDebug(lcEngine).noquote() << "[HOLD] held:" << nameOf(reason) << "by" << command;
    apply();
}

void OutputHold::release(Reason reason)
{
    // Releasing a reason that is not held does nothing: no gate call and no signal.
    if (!m_held.remove(reason))
        return;
    qCDebug(lcEngine).noquote() << "[HOLD] released:" << nameOf(reason);
    apply();
}

bool OutputHold::parksLoop() const
{
    // While SimulationClip is held the loop keeps running, even with PatchEditor held beside it.
    return !m_held.isEmpty() && !m_held.contains(Reason::SimulationClip);
}

void OutputHold::apply()
{
    // The gate shuts before anything else when the output is held, and opens last when the
    // last reason goes: changed() is emitted while nothing goes out.
    const bool held = isHeld();
    if (m_gate && held)
        m_gate->setHeld(true, holds(Reason::TestMode));
    if (m_thread)
        m_thread->setHeld(parksLoop());
    emit changed();
    if (m_gate && !held)
        m_gate->setHeld(false, false);
}

OutputHold::Scope::Scope(OutputHold *hold, Reason reason, const QString &command)
    : m_hold(hold), m_reason(reason)
{
    if (!m_hold)
        return;
    // Must be read before hold() below, which inserts the reason and would make the answer always
    // true.
    m_took = !m_hold->holds(reason);
    m_hold->hold(reason, command);
}

OutputHold::Scope::~Scope()
{
    // m_hold is a QPointer, so a scope that outlives the OutputHold releases nothing.
    if (m_took && m_hold)
        m_hold->release(m_reason);
}

} // namespace ilo

#include "moc_outputhold.cpp"
