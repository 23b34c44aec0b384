#include "shell/startup/autostartcopy.h"

#include "shell/appoptions.h"

#include <QDebug>

namespace Startup {

AutoStartCopy::AutoStartCopy(Hooks hooks, QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
    m_period.setObjectName(QStringLiteral("autoStartCopyTimer"));
    m_retry.setObjectName(QStringLiteral("autoStartCopyRetry"));
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_period, &QTimer::timeout, this, [this] { keepCurrent(Moment::Tick, false); });
    connect(&m_retry, &QTimer::timeout, this, [this] { keepCurrent(m_waiting, m_forced); });
    applySettings();
}

void AutoStartCopy::applySettings()
{
    m_period.setInterval(AppOptions::patchAutosaveMinutes() * 60000);
    if (AppOptions::patchAutosaveEnabled())
        m_period.start();
    else
        m_period.stop();
}

void AutoStartCopy::projectOpened()
{
    m_projectOpen = true;
    m_written.clear();
    m_waiting = Moment::Opened;
    // Once the opening has settled (the splash gone, what an automatic start restores beside
    // the project applied).
    m_retry.start();
}

void AutoStartCopy::autoStartTurnedOn()
{
    keepCurrent(Moment::TurnedOn, true);
}

bool AutoStartCopy::closing(bool write)
{
    m_period.stop();
    m_retry.stop();
    m_forced = false;
    if (write)
        return this->write(Moment::Closing);
    // Nothing is written now: what the next automatic start opens is the copy of before the
    // failure, which the user hears of before the program ends.
    if (m_failure.isEmpty() || !m_projectOpen || !m_hooks.autoStartOn())
        return true;
    qWarning().noquote() << "The program ends without the copy for the next automatic start:"
                         << m_failure;
    if (m_hooks.failed)
        m_hooks.failed(Moment::Closing, m_failure);
    return false;
}

void AutoStartCopy::closingCancelled()
{
    applySettings();
    m_written.clear();
}

bool AutoStartCopy::write(Moment moment)
{
    QString why;
    const bool written = m_hooks.write(moment, &why);
    if (written) {
        m_failure.clear();
    } else {
        m_failure = why.isEmpty() ? tr("The copy could not be written.") : why;
        qWarning().noquote() << "The copy for the next automatic start was not written:"
                             << m_failure;
        if (m_hooks.failed)
            m_hooks.failed(moment, m_failure);
    }
    emit copyWritten(written);
    return written;
}

void AutoStartCopy::keepCurrent(Moment moment, bool force)
{
    m_forced = m_forced || force;
    if (!m_projectOpen || !m_hooks.autoStartOn()) {
        m_forced = false;
        m_retry.stop();
        return;
    }
    if (!m_hooks.ready()) {
        // A copy the opening or the switch owes keeps its moment while it waits.
        if (!m_retry.isActive() || moment != Moment::Tick)
            m_waiting = moment;
        m_retry.start();
        return;
    }
    m_retry.stop();
    if (!m_forced && m_hooks.state() == m_written)
        return;
    m_forced = false;
    const bool written = write(moment);
    // Taken after the write, which may carry edits into presets of their own as every save does;
    // a copy that could not be written is tried again at the next tick.
    m_written = written ? m_hooks.state() : QByteArray();
}

} // namespace Startup

#include "moc_autostartcopy.cpp"
