#pragma once

// A private sound server for audio tests: PulseAudio with a null sink as the default output,
// in a runtime folder of the test's own (XDG_RUNTIME_DIR is pointed there). Output played to the
// default device can be captured again from its monitor.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QDeadlineTimer>
#include <QFileDevice>

namespace testutil {

class SoundServer
{
public:
    SoundServer()
    {
        if (!m_runtime.isValid())
            return;
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        qunsetenv("PULSE_SERVER");
    }
    ~SoundServer() { stop(); }
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    // Starts the server and waits until it answers; false when it is not installed or fails.
    bool start()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        m_pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
        if (!m_runtime.isValid() || pulseaudio.isEmpty() || m_pactl.isEmpty())
            return false;
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(pulseaudio,
                       {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--system=false"), QStringLiteral("-n"),
                        QStringLiteral("--load=module-null-sink sink_name=null"),
                        QStringLiteral("--load=module-native-protocol-unix")});
        if (!m_server.waitForStarted())
            return false;
        QDeadlineTimer deadline(15000);
        while (!answers() && m_server.state() == QProcess::Running && !deadline.hasExpired())
            QTest::qWait(100);
        return m_server.state() == QProcess::Running && answers();
    }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    QProcess &process() { return m_server; }
    QString runtimePath(const QString &name) const { return m_runtime.filePath(name); }

private:
    bool answers() const
    {
        QProcess p;
        p.start(m_pactl, {QStringLiteral("info")});
        return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit
               && p.exitCode() == 0;
    }

    QTemporaryDir m_runtime;
    QString m_pactl;
    QProcess m_server;
};

} // namespace testutil
