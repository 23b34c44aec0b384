#include "engine/audio/audioplaybackengine.h"
#include "engine/audio/murmelengine.h"

#include "wavfile.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

class RecordingSink : public AudioSpectrumSink
{
public:
    void updateAudioSpectrum(double low, double mid, double high) override
    {
        levels.append({low, mid, high});
    }
    void updateAudioSpectrumBands(const QList<double> &b) override { bands.append(b); }

    QList<QList<double>> levels;
    QList<QList<double>> bands;
};

bool serverAnswers(const QString &pactl)
{
    QProcess p;
    p.start(pactl, {QStringLiteral("info")});
    return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// Plays a tone through a private sound server's null sink and listens to it through the
// loopback capture. The server is started here, in a runtime folder of this test's own.
class TestAudioLoopback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportsEveryCompleteBlock();
    void ignoresCallbackWithoutData();
    void initFailsWithoutServer();
    void playedToneReachesTheLoopbackLevels();
    void captureEndsWhenServerGoesAway(); // stops the server: keep last

private:
    QTemporaryDir m_runtime;
    QProcess m_server;
    bool m_serverUp = false;
};

void TestAudioLoopback::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    qunsetenv("PULSE_SERVER");

    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (pulseaudio.isEmpty() || pactl.isEmpty())
        return;
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(pulseaudio, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--system=false"), QStringLiteral("-n"),
                                QStringLiteral("--load=module-null-sink sink_name=null"),
                                QStringLiteral("--load=module-native-protocol-unix")});
    if (!m_server.waitForStarted())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(pactl) || m_server.state() == QProcess::NotRunning, 15000);
    m_serverUp = m_server.state() == QProcess::Running;
}

void TestAudioLoopback::cleanupTestCase()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }
}

void TestAudioLoopback::reportsEveryCompleteBlock()
{
    MurmelEngine engine;
    RecordingSink sink;
    engine.connectSink(&sink);
    QSignalSpy levels(&engine, &MurmelEngine::audioSpectrumReady);
    QSignalSpy bands(&engine, &MurmelEngine::audioSpectrumBandsReady);

    std::vector<float> frames(2 * 3000);
    for (int f = 0; f < 3000; ++f)
        frames[2 * f] = frames[2 * f + 1] = float(0.5 * std::sin(2.0 * M_PI * 1000.0 * f / 44100.0));
    engine.processCapturedFrames(frames.data(), 3000);

    QCOMPARE(levels.count(), 1);
    QCOMPARE(bands.count(), 1);
    QCOMPARE(engine.pendingSamples(), qsizetype(952));
    QCOMPARE(bands.first().first().value<QList<double>>().size(), 128);
    QCOMPARE(sink.levels.size(), 1);
    QVERIFY(sink.levels.first()[1] > sink.levels.first()[0]);
    QCOMPARE(sink.bands.size(), 1);
}

void TestAudioLoopback::ignoresCallbackWithoutData()
{
    MurmelEngine engine;
    QSignalSpy levels(&engine, &MurmelEngine::audioSpectrumReady);
    engine.processCapturedFrames(nullptr, 4096);
    const float one[2] = {0.1f, 0.1f};
    engine.processCapturedFrames(one, 0);
    QCOMPARE(levels.count(), 0);
    QCOMPARE(engine.pendingSamples(), qsizetype(0));
}

void TestAudioLoopback::initFailsWithoutServer()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    MurmelEngine engine;
    const bool started = engine.init();
    qunsetenv("PULSE_SERVER");
    QVERIFY(!started);
    QVERIFY(!engine.isRunning());
}

void TestAudioLoopback::playedToneReachesTheLoopbackLevels()
{
    if (!m_serverUp)
        QSKIP("no sound server could be started");

    MurmelEngine capture;
    RecordingSink sink;
    capture.connectSink(&sink);
    QVERIFY(capture.init());
    QVERIFY(capture.isRunning());

    const QString tone = m_runtime.filePath(QStringLiteral("tone.wav"));
    QVERIFY(wavfile::writeTone(tone, 10.0, 1000.0, 0.8));
    AudioPlaybackEngine player;
    QVERIFY(player.loadFile(tone));
    QVERIFY2(player.hasOutputDevice(), "the null sink should be the default output");
    player.play();

    // Reports arrive through queued signals from the capture thread; wait for a block in which
    // the tone is heard: mid loud, the band of 1 kHz (6) the loudest.
    auto heard = [&sink] {
        for (int i = 0; i < sink.levels.size() && i < sink.bands.size(); ++i) {
            const QList<double> &l = sink.levels[i];
            const QList<double> &b = sink.bands[i];
            const auto loudest = std::max_element(b.begin(), b.end()) - b.begin();
            if (l[1] > 1.0 && l[1] > l[0] && l[1] > l[2] && loudest == 6)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heard(), 15000);
    QVERIFY(player.getCurrentSpectrum().mid > 0.0);
    player.pause();
}

void TestAudioLoopback::captureEndsWhenServerGoesAway()
{
    if (!m_serverUp)
        QSKIP("no sound server could be started");
    MurmelEngine capture;
    QSignalSpy reports(&capture, &MurmelEngine::audioSpectrumReady);
    QVERIFY(capture.init());
    QVERIFY(reports.wait(5000));

    m_server.terminate();
    QVERIFY(m_server.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!capture.isRunning(), 10000);
    QVERIFY(!capture.init());
    QVERIFY(!capture.isRunning());
}

QTEST_MAIN(TestAudioLoopback)
#include "test_audioloopback.moc"
