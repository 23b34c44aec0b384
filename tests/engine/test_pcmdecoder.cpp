// The streaming decoder: a bounded buffer filled ahead of the cursor, exact seeks in and out of
// the buffer, reads across the whole file, and the waveform pass beside playback. The files hold
// each frame's own index as its sample value, so every read shows where it came from.

#include "engine/audio/audioplaybackengine.h"
#include "engine/audio/pcmdecoder.h"

#include "wavfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QDeadlineTimer>

#include <vector>

namespace {

constexpr int kFrames = 20 * 44100; // 20 s, far more than the buffer holds

// Exactly representable in float and in 24-bit FLAC for every frame of the file.
float indexSample(int frame, int channel)
{
    return float(frame) / 1048576.0f * (channel == 0 ? 1.0f : -1.0f);
}

int frameOf(float sample)
{
    return int(std::lround(double(sample) * 1048576.0));
}

} // namespace

class TestPcmDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_wav = m_dir.filePath(QStringLiteral("index.wav"));
        QVERIFY(wavfile::writeFloatStereo(m_wav, kFrames, indexSample));
        m_flac = m_dir.filePath(QStringLiteral("index.flac"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                      QStringLiteral("-i"), m_wav, QStringLiteral("-c:a"), QStringLiteral("flac"),
                      QStringLiteral("-sample_fmt"), QStringLiteral("s32"), m_flac});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
    }

    void bufferStaysBoundedAheadOfTheCursor()
    {
        PcmDecoder decoder;
        QVERIFY(decoder.open(m_wav));
        QCOMPARE(decoder.lengthInFrames(), qint64(kFrames));
        QVERIFY(decoder.bufferedFrames() >= PcmDecoder::kPrimeFrames);
        // The reader fills the buffer, never beyond it.
        QTRY_VERIFY(decoder.bufferedFrames() > PcmDecoder::kBufferFrames / 2);
        QVERIFY(decoder.bufferedFrames() <= PcmDecoder::kBufferFrames);
        QCOMPARE(decoder.cursor(), qint64(0));

        // Taking frames makes room for more.
        std::vector<float> out(2 * 50000);
        QCOMPARE(decoder.readFrames(out.data(), 50000), qint64(50000));
        QCOMPARE(frameOf(out[2 * 49999]), 49999);
        QTRY_VERIFY(decoder.bufferedFrames() > PcmDecoder::kBufferFrames - 10000);
        QVERIFY(decoder.bufferedFrames() <= PcmDecoder::kBufferFrames);
    }

    void seeksAreExact_data()
    {
        QTest::addColumn<bool>("flac");
        QTest::addColumn<QList<qint64>>("targets");
        const QList<qint64> targets{12345, 12346, 20000 /* inside the buffer */,
                                    700001 /* far ahead */, 3 /* back */, kFrames - 10, 0};
        QTest::newRow("wav") << false << targets;
        QTest::newRow("flac") << true << targets;
    }
    void seeksAreExact()
    {
        QFETCH(bool, flac);
        QFETCH(QList<qint64>, targets);
        PcmDecoder decoder;
        QVERIFY(decoder.open(flac ? m_flac : m_wav));
        std::vector<float> out(2 * 64);
        for (qint64 target : targets) {
            decoder.seekToFrame(target);
            QCOMPARE(decoder.cursor(), target);
            const qint64 want = std::min<qint64>(64, kFrames - target);
            QCOMPARE(decoder.readFrames(out.data(), 64), want);
            for (qint64 i = 0; i < want; ++i) {
                QCOMPARE(frameOf(out[size_t(2 * i)]), int(target + i));
                QCOMPARE(frameOf(-out[size_t(2 * i + 1)]), int(target + i));
            }
            QCOMPARE(decoder.cursor(), target + want);
        }
    }

    void readsTheWholeFileInOrderAndCountsIt()
    {
        PcmDecoder decoder;
        QVERIFY(decoder.open(m_flac));
        std::vector<float> out(2 * 30000);
        qint64 next = 0;
        for (;;) {
            const qint64 got = decoder.readFrames(out.data(), 30000);
            if (got == 0)
                break;
            QCOMPARE(frameOf(out[0]), int(next));
            QCOMPARE(frameOf(out[size_t(2 * (got - 1))]), int(next + got - 1));
            next += got;
        }
        QCOMPARE(next, qint64(kFrames));
        QCOMPARE(decoder.lengthInFrames(), qint64(kFrames));
        QCOMPARE(decoder.readAvailable(out.data(), 10), qint64(0));

        // Past the counted end nothing is decoded again; back inside it reads at once.
        decoder.seekToFrame(kFrames + 100);
        QCOMPARE(decoder.cursor(), qint64(kFrames));
        QCOMPARE(decoder.readFrames(out.data(), 10), qint64(0));
        decoder.seekToFrame(kFrames - 5);
        QCOMPARE(decoder.readFrames(out.data(), 10), qint64(5));
        QCOMPARE(frameOf(out[0]), kFrames - 5);
    }

    void closingOrDestroyingWhileDecodingEnds()
    {
        for (int i = 0; i < 3; ++i) {
            PcmDecoder decoder;
            QVERIFY(decoder.open(m_wav));
            decoder.seekToFrame(400000);
            if (i == 1)
                decoder.close();
            if (i == 2)
                QVERIFY(decoder.open(m_flac)); // reopened while the old run is being ended
            QCOMPARE(decoder.isOpen(), i != 1);
        }
    }

    void waveformPassLeavesPlaybackWhereItWas()
    {
        AudioPlaybackEngine engine;
        QVERIFY(engine.loadFile(m_wav));
        engine.seek(5.0);
        const QList<double> waveform = engine.generateWaveform(20);
        QCOMPARE(waveform.size(), 20);
        // Slice i peaks at its last frame (the values rise through the file).
        for (int i = 0; i < 20; ++i)
            QCOMPARE(waveform[i], double(indexSample((i + 1) * (kFrames / 20) - 1, 0)));
        QCOMPARE(engine.positionFrames(), qint64(5 * 44100));
        // The output callback plays silence until the decoder has caught up after the seek.
        std::vector<float> out(2 * 256);
        QDeadlineTimer deadline(10000);
        while (engine.positionFrames() == 5 * 44100 && !deadline.hasExpired()) {
            engine.render(out.data(), 256);
            QCoreApplication::processEvents();
        }
        QVERIFY(engine.positionFrames() > 5 * 44100);
        QCOMPARE(frameOf(out[0]), 5 * 44100);
    }

private:
    QTemporaryDir m_dir;
    QString m_wav;
    QString m_flac;
};

QTEST_GUILESS_MAIN(TestPcmDecoder)
#include "test_pcmdecoder.moc"
