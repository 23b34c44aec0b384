/*
 * Checks AudioPlaybackEngine against two generated WAV files: a 3 s tone for position, levels and
 * end of file, and a 1 s ramp with known peaks for the waveform. Some tests call render() directly
 * and get exact results; others call play() and wait for the position to move by itself. The files
 * are written once in initTestCase() and shared, while each test makes its own engine.
 */
#include "engine/audio/audioplaybackengine.h"

#include "wavfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QThread>

#include <cstring>

namespace {

// Slice i (441 frames each) of the ramp file peaks at (i + 1) / 128 in one sample, alternating
// the channel and the sign; every other sample is 0.001.
float rampSample(int frame, int channel)
{
    // One second at 44100 frames has 100 slices of 441, and the peak sits in the middle, at offset
    // 220. Frame 661 is slice 1, offset 220: channel 1 gets 2 / 128 = 0.015625, positive because 1
    // % 3 is not 0.
    const int slice = frame / 441;
    if (frame % 441 != 220 || channel != slice % 2)
        return 0.001f;
    // Dividing by 128 is exact in float, so the test can compare peaks without a tolerance. The
    // largest, 100 / 128, stays below full scale, and the smallest, 1 / 128, is still above the
    // 0.001 background.
    const float peak = float(slice + 1) / 128.0f;
    return slice % 3 == 0 ? -peak : peak;
}

} // namespace

class TestAudioPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreadableFilesFail_data();
    void unreadableFilesFail();
    void oddFileNamesAreLocalFiles();
    void loadReportsDurationWithoutPlaying();
    void waveformHoldsSlicePeaks();
    void waveformWithoutFileIsZeros();
    void seekMovesToTheFrame_data();
    void seekMovesToTheFrame();
    void renderReadsFileAndAnalysesIt();
    void playAdvancesClockAndLevels();
    void endOfFileKeepsPlayingSilenceAndLastLevels();
    void reloadReplacesTheFile();
    void playsFromThreadWithoutEventLoop();

private:
    // Must live as long as the test object: its destructor removes the folder with the tone and
    // the ramp in it.
    QTemporaryDir m_dir;
    QString m_tone;
    QString m_ramp;
};

void TestAudioPlayback::initTestCase()
{
    // No sound server for this process: the engine must fall back to its silent output.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse-socket");
    QVERIFY(m_dir.isValid());
    m_tone = m_dir.filePath("tone.wav");
    m_ramp = m_dir.filePath("ramp.wav");
    QVERIFY(wavfile::writeTone(m_tone, 3.0, 1000.0));
    QVERIFY(wavfile::writeFloatStereo(m_ramp, 44100, rampSample));
}

void TestAudioPlayback::unreadableFilesFail_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << "missing.wav" << QByteArray();
    QTest::newRow("text") << "notes.wav" << QByteArray("this is not audio\n");
}

void TestAudioPlayback::unreadableFilesFail()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(name);
    // An empty content means that the file is not created at all. In the other case the block's
    // end closes the file, so its bytes are on disk before the engine opens it.
    if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    AudioPlaybackEngine engine;
    QVERIFY(!engine.loadFile(path));
    QCOMPARE(engine.getDurationSeconds(), 0.0);
    QCOMPARE(engine.generateWaveform(4), QList<double>(4, 0.0));
    // Without a loaded file play() has to stay without effect rather than start a silent playback.
    engine.play();
    QVERIFY(!engine.isPlaying());
}

void TestAudioPlayback::oddFileNamesAreLocalFiles()
{
    // A file whose name looks like an ffmpeg protocol is still read as that file.
    QDir::setCurrent(m_dir.path());
    QVERIFY(QFile::copy(m_tone, m_dir.filePath("pipe:0")));
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile("pipe:0"));
    QCOMPARE(engine.getDurationSeconds(), 3.0);

    // A playlist that points elsewhere is not followed.
    QFile playlist(m_dir.filePath("list.m3u8"));
    QVERIFY(playlist.open(QIODevice::WriteOnly));
    playlist.write("#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\nhttp://127.0.0.1:9/a.wav\n"
                   "#EXT-X-ENDLIST\n");
    playlist.close();
    QVERIFY(!engine.loadFile(playlist.fileName()));
}

void TestAudioPlayback::loadReportsDurationWithoutPlaying()
{
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_tone));
    QCOMPARE(engine.getDurationSeconds(), 3.0);
    QCOMPARE(engine.positionFrames(), qint64(0));
    QVERIFY(!engine.isPlaying());
    const AudioFrameData levels = engine.getCurrentSpectrum();
    QCOMPARE(levels.mid, 0.0);
}

void TestAudioPlayback::waveformHoldsSlicePeaks()
{
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_ramp));
    QCOMPARE(engine.getDurationSeconds(), 1.0);
    // The waveform must cover the file from its start and leave the position alone: after seeking
    // to 0.3 s the position is still 0.3 * 44100 = 13230 at the end.
    engine.seek(0.3);
    const QList<double> waveform = engine.generateWaveform(100);
    QCOMPARE(waveform.size(), 100);
    for (int i = 0; i < 100; ++i)
        QCOMPARE(waveform[i], double(float(i + 1) / 128.0f));
    QCOMPARE(engine.positionFrames(), qint64(13230));
}

void TestAudioPlayback::waveformWithoutFileIsZeros()
{
    AudioPlaybackEngine engine;
    QCOMPARE(engine.generateWaveform(100), QList<double>(100, 0.0));
    QVERIFY(engine.generateWaveform(0).isEmpty());
    QVERIFY(engine.generateWaveform(-3).isEmpty());
}

void TestAudioPlayback::seekMovesToTheFrame_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<qint64>("frame");
    QTest::newRow("2.5 s") << 2.5 << qint64(110250);
    // 0.00001 s is 0.441 frames, and the fraction is cut off. A position past the end stops at the
    // file's length, 3 * 44100 = 132300.
    QTest::newRow("truncated") << 0.00001 << qint64(0);
    QTest::newRow("past the end") << 10.0 << qint64(132300);
    QTest::newRow("negative") << -1.0 << qint64(0);
}

void TestAudioPlayback::seekMovesToTheFrame()
{
    QFETCH(double, seconds);
    QFETCH(qint64, frame);
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_tone));
    engine.seek(seconds);
    QCOMPARE(engine.positionFrames(), frame);
}

void TestAudioPlayback::renderReadsFileAndAnalysesIt()
{
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_tone));
    // Filled with 7, a value outside the tone's range, so samples that render() did not write
    // would stand out. The buffer is interleaved stereo: index 2 * 100 is the left sample of frame
    // 100.
    std::vector<float> out(2 * 512, 7.0f);
    // Called without play(), so nothing else moves the position, and it must be exactly 512
    // afterwards.
    engine.render(out.data(), 512);
    QCOMPARE(engine.positionFrames(), qint64(512));
    QCOMPARE(out[2 * 100], float(0.5 * std::sin(2.0 * M_PI * 1000.0 * 100 / 44100.0)));
    const AudioFrameData levels = engine.getCurrentSpectrum();
    QVERIFY(levels.mid > levels.low);
    QVERIFY(levels.mid > levels.high);
}

void TestAudioPlayback::playAdvancesClockAndLevels()
{
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_tone));
    engine.play();
    QVERIFY(engine.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(engine.positionSeconds() > 0.25, 10000);
    QTRY_VERIFY(engine.getCurrentSpectrum().mid > 0.0);
    const AudioFrameData levels = engine.getCurrentSpectrum();
    QVERIFY(levels.mid > levels.low && levels.mid > levels.high);
    engine.pause();
    QVERIFY(!engine.isPlaying());
    const qint64 paused = engine.positionFrames();
    engine.seek(1.0);
    // A seek while paused takes effect at once, and the position stays put until play() is called
    // again.
    QCOMPARE(engine.positionFrames(), qint64(44100));
    QVERIFY(paused > 0);

    // Resumes from the new position; the engine may be destroyed while it plays.
    engine.play();
    QTRY_VERIFY_WITH_TIMEOUT(engine.positionFrames() > 44100, 10000);
}

void TestAudioPlayback::endOfFileKeepsPlayingSilenceAndLastLevels()
{
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_tone));
    // Leaves 0.1 s, about 4410 frames, before the end. The position then stops at 132300 while
    // isPlaying() stays true.
    engine.seek(2.9);
    engine.play();
    QTRY_COMPARE_WITH_TIMEOUT(engine.positionFrames(), qint64(132300), 10000);
    QVERIFY(engine.isPlaying());
    QVERIFY(engine.getCurrentSpectrum().mid > 0.0);
    // Paused first, so that only the direct render() call below can touch the levels being
    // compared.
    engine.pause();

    // Further callbacks read nothing and leave the levels alone.
    const AudioFrameData before = engine.getCurrentSpectrum();
    std::vector<float> out(2 * 256, 1.0f);
    engine.render(out.data(), 256);
    QCOMPARE(out, std::vector<float>(2 * 256, 0.0f));
    QCOMPARE(engine.getCurrentSpectrum().mid, before.mid);
}

void TestAudioPlayback::playsFromThreadWithoutEventLoop()
{
    // The render thread drives its engines without running an event loop.
    double reached = 0.0;
    bool loaded = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        AudioPlaybackEngine engine;
        loaded = engine.loadFile(m_tone);
        if (!loaded)
            return;
        engine.play();
        // The worker gives up after 10 s, well inside the 20 s that the test waits for it, so a
        // stuck clock shows as a low `reached` and not as a thread that never ends.
        QDeadlineTimer deadline(10000);
        while (engine.positionSeconds() < 0.2 && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        reached = engine.positionSeconds();
        engine.pause();
    }));
    worker->start();
    // `loaded` and `reached` are plain variables written by the worker; they may be read only
    // after this wait has succeeded.
    QVERIFY(worker->wait(20000));
    QVERIFY(loaded);
    QVERIFY2(reached >= 0.2, qPrintable(QString::number(reached)));
}

void TestAudioPlayback::reloadReplacesTheFile()
{
    AudioPlaybackEngine engine;
    QVERIFY(engine.loadFile(m_tone));
    engine.play();
    // Loading during playback stops it; the new file does not start by itself. A failed load also
    // drops the file before it, so the duration below falls from 1 to 0.
    QVERIFY(engine.loadFile(m_ramp));
    QVERIFY(!engine.isPlaying());
    QCOMPARE(engine.getDurationSeconds(), 1.0);
    QVERIFY(!engine.loadFile(m_dir.filePath("missing.wav")));
    QCOMPARE(engine.getDurationSeconds(), 0.0);
}

QTEST_MAIN(TestAudioPlayback)
#include "test_audioplayback.moc"
