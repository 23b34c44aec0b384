#include "shell/startup/autostartcopy.h"

#include "shell/appoptions.h"

namespace Startup {

AutoStartCopy::AutoStartCopy(Hooks hooks, QObject *parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
    m_period.setObjectName(QStringLiteral("autoStartCopyTimer"));
    m_retry.setObjectName(QStringLiteral("autoStartCopyRetry"));
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_period, &QTimer::timeout, this, [this] { keepCurrent(false); });
    connect(&m_retry, &QTimer::timeout, this, [this] { keepCurrent(m_forced); });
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
    // Once the opening has settled (the splash gone, what an automatic start restores beside
    // the project applied).
    m_retry.start();
}

void AutoStartCopy::autoStartTurnedOn()
{
    keepCurrent(true);
}

void AutoStartCopy::keepCurrent(bool force)
{
    m_forced = m_forced || force;
    if (!m_projectOpen || !m_hooks.autoStartOn()) {
        m_forced = false;
        m_retry.stop();
        return;
    }
    if (!m_hooks.ready()) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    if (!m_forced && m_hooks.state() == m_written)
        return;
    m_forced = false;
    const bool written = m_hooks.write();
    // Taken after the write, which may carry edits into presets of their own as every save does;
    // a copy that could not be written is tried again at the next tick.
    m_written = written ? m_hooks.state() : QByteArray();
    emit copyWritten(written);
}

} // namespace Startup

#include "moc_autostartcopy.cpp"
