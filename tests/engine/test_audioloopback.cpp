#include "engine/audio/audioplaybackengine.h"
#include "engine/audio/murmelengine.h"

#include "soundserver.h"
#include "wavfile.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>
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
    void serverThatStopsAnsweringHoldsNothingUp();
    void captureEndsWhenServerGoesAway(); // stops the server: keep last

private:
    testutil::SoundServer m_server;
    bool m_serverUp = false;
};

void TestAudioLoopback::initTestCase()
{
    m_serverUp = m_server.start();
    // A server that runs but never answers is a fault, not a missing server.
    QVERIFY(m_serverUp || m_server.process().state() == QProcess::NotRunning);
}

void TestAudioLoopback::cleanupTestCase()
{
    m_server.stop();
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

    const QString tone = m_server.runtimePath(QStringLiteral("tone.wav"));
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

// A server that stops answering (here: stopped by a signal) while the capture runs: ending the
// capture and a new start each come back within a bound instead of waiting for the server.
void TestAudioLoopback::serverThatStopsAnsweringHoldsNothingUp()
{
    if (!m_serverUp)
        QSKIP("no sound server could be started");
    const qint64 server = m_server.process().processId();
    auto capture = std::make_unique<MurmelEngine>();
    QSignalSpy reports(capture.get(), &MurmelEngine::audioSpectrumReady);
    QVERIFY(capture->init());
    QVERIFY(reports.wait(5000));

    QCOMPARE(::kill(pid_t(server), SIGSTOP), 0);
    const auto resume = qScopeGuard([server] { ::kill(pid_t(server), SIGCONT); });
    QTest::qWait(200);
    QElapsedTimer clock;
    clock.start();
    capture.reset();
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));

    MurmelEngine again;
    clock.restart();
    QVERIFY(!again.init());
    QVERIFY(!again.isRunning());
    QVERIFY2(clock.elapsed() < MurmelEngine::kAnswerMs + 5000, qPrintable(QString::number(clock.elapsed())));

    // Once the server answers again, so does the capture.
    ::kill(pid_t(server), SIGCONT);
    QVERIFY(again.init());
    QSignalSpy more(&again, &MurmelEngine::audioSpectrumReady);
    QVERIFY(more.wait(5000));
}

void TestAudioLoopback::captureEndsWhenServerGoesAway()
{
    if (!m_serverUp)
        QSKIP("no sound server could be started");
    MurmelEngine capture;
    QSignalSpy reports(&capture, &MurmelEngine::audioSpectrumReady);
    QVERIFY(capture.init());
    QVERIFY(reports.wait(5000));

    m_server.process().terminate();
    QVERIFY(m_server.process().waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!capture.isRunning(), 10000);
    QVERIFY(!capture.init());
    QVERIFY(!capture.isRunning());
}

QTEST_MAIN(TestAudioLoopback)
#include "test_audioloopback.moc"
