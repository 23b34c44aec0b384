#include "shell/startup/autostartcopy.h"

#include "shell/appoptions.h"
#include "platform/ilolog.h"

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
    connect(&m_writer, &AutoSaveWriter::finished, this, &AutoStartCopy::written);
    m_writer.setMayPlace([this] { return !m_hooks.saving || !m_hooks.saving(); });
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
    m_openedTheCopy = m_hooks.openIsTheCopy && m_hooks.openIsTheCopy();
    m_forced = false;
    m_waiting = Moment::Opened;
    // Once the opening has settled (the splash gone, what an automatic start restores beside
    // the project applied).
    m_retry.start();
}

void AutoStartCopy::autoStartTurnedOn()
{
    keepCurrent(Moment::TurnedOn, true);
}

void AutoStartCopy::projectSaved()
{
    m_projectOpen = true;
    keepCurrent(Moment::Saved, true);
}

bool AutoStartCopy::sessionEnds()
{
    if (!m_projectOpen || !m_hooks.autoStartOn() || !m_hooks.ready())
        return true;
    // A copy in place that holds the show as it is now stays; otherwise (a copy under way or
    // waiting included) this one, written before the session goes on, holds it.
    if (!m_writer.busy() && !m_forced && !m_written.isEmpty() && m_hooks.state() == m_written)
        return true;
    m_retry.stop();
    m_forced = false;
    const bool written = write(Moment::SessionEnd);
    m_written = written ? m_hooks.state() : QByteArray();
    return written;
}

bool AutoStartCopy::closing(bool write)
{
    m_period.stop();
    m_retry.stop();
    m_forced = false;
    if (write)
        return this->write(Moment::Closing);
    // A copy under way is written first: one that fails is told with the rest.
    m_writer.settle();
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
    AutoSaveJob job = m_hooks.compose(moment);
    job.id = ++m_lastJob;
    const bool now = moment == Moment::Closing || moment == Moment::SessionEnd;
    if (!now) {
        m_jobs.insert(job.id, moment);
        m_writer.submit(std::move(job));
        return true;
    }
    return finish(moment, m_writer.writeNow(std::move(job)));
}

void AutoStartCopy::written(quint64 id, const AutoSaveOutcome &outcome)
{
    const auto job = m_jobs.constFind(id);
    const Moment moment = job == m_jobs.cend() ? Moment::Tick : *job;
    m_jobs.remove(id);
    // A copy that could not be written is tried again at the next tick, unless a later one is
    // on its way already.
    if (!finish(moment, outcome) && id == m_lastJob)
        m_written.clear();
}

bool AutoStartCopy::finish(Moment moment, const AutoSaveOutcome &outcome)
{
    if (outcome.written) {
        m_failure.clear();
        qCDebug(lcShell).noquote()
            << "The copy for the next automatic start was written:" << outcome.mediaKept
            << "pictures kept as they were," << outcome.mediaCopied << "copied ("
            << outcome.bytesCopied << "bytes)";
    } else {
        m_failure = outcome.reason.isEmpty() ? tr("The copy could not be written.")
                                             : outcome.reason;
        qWarning().noquote() << "The copy for the next automatic start was not written:"
                             << m_failure;
        if (m_hooks.failed)
            m_hooks.failed(moment, m_failure);
    }
    emit copyWritten(outcome.written);
    return outcome.written;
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
    if (m_openedTheCopy && !m_forced) {
        // The copy holds what was opened: from now on it follows what changes.
        m_openedTheCopy = false;
        m_written = m_hooks.state();
        return;
    }
    m_openedTheCopy = false;
    if (!m_forced && m_hooks.state() == m_written)
        return;
    m_forced = false;
    const bool written = write(moment);
    // Taken after the copy was composed, which may carry edits into presets of their own as
    // every save does; a copy that could not be written is tried again at the next tick.
    m_written = written ? m_hooks.state() : QByteArray();
}

} // namespace Startup

#include "moc_autostartcopy.cpp"
