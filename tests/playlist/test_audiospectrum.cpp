// The audio levels a playlist render feeds its animations: WAV files made by the real ffmpeg,
// analysed forward, backwards (seek) and past their end.

#include "playlist/render/audiospectrum.h"

#include "engine/audio/ffmpeglocator.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ilo::playlistrender;

namespace {

// A 2 s WAV of ffmpeg's lavfi source ("sine=frequency=100", "anullsrc", …) at 44100 Hz.
QString makeWav(const QTemporaryDir &dir, const QString &name, const QString &source)
{
    // An empty result stands for each kind of failure here: ffmpeg not found, not finished within
    // 60 s, or ended with an error code. The callers check for it.
    const QString ffmpeg = locateMediaTool(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    const QString path = dir.filePath(name);
    QProcess process;
    // The generated sources have no end of their own, so -t cuts them at 2 s. -ar fixes the rate
    // with which the tests count frames.
    process.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           source, QStringLiteral("-t"), QStringLiteral("2"),
                           QStringLiteral("-ar"), QStringLiteral("44100"), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return path;
}

} // namespace

class TestAudioSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void bands_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("dominant"); // 0 low, 1 mid, 2 high, -1 all zero

        QTest::newRow("100 Hz") << "sine=frequency=100:sample_rate=44100" << 0;
        QTest::newRow("1000 Hz") << "sine=frequency=1000:sample_rate=44100" << 1;
        QTest::newRow("5000 Hz") << "sine=frequency=5000:sample_rate=44100" << 2;
        QTest::newRow("silence") << "anullsrc=r=44100:cl=stereo" << -1;
    }

    void bands()
    {
        QFETCH(QString, source);
        QFETCH(int, dominant);
        // Declared before the spectrum, so the folder is removed only after the spectrum has been
        // destroyed.
        QTemporaryDir dir;
        const QString wav = makeWav(dir, QStringLiteral("tone.wav"), source);
        QVERIFY2(!wav.isEmpty(), "ffmpeg could not make the test file");

        AudioSpectrum spectrum(wav);
        QVERIFY(spectrum.isOk());
        // Forward, then backwards (the timeline starting again seeks the decoder back).
        for (double seconds : {0.0, 0.5, 1.0, 0.25}) {
            // The last step, 0.25 s, starts at frame 11025 although the call for 1.0 s ended at
            // 44541, so its read position of 11466 can only come from seeking back.
            const ilo::AudioFrameData levels = spectrum.at(seconds);
            const double bands[3] = {levels.low, levels.mid, levels.high};
            if (dominant < 0) {
                // QCOMPARE on doubles has a relative tolerance, which shrinks to nothing at 0.0.
                // Silence must therefore give exact zeros.
                QCOMPARE(levels.low, 0.0);
                QCOMPARE(levels.mid, 0.0);
                QCOMPARE(levels.high, 0.0);
                continue;
            }
            QVERIFY2(bands[dominant] > 0.0, qPrintable(QString::number(seconds)));
            for (int band = 0; band < 3; ++band) {
                // The tone's own band must be more than twice as strong as each of the others; a
                // merely larger value is not enough.
                if (band != dominant)
                    QVERIFY2(bands[dominant] > 2.0 * bands[band],
                             qPrintable(QStringLiteral("%1 s: band %2 %3 vs %4 %5")
                                            .arg(seconds)
                                            .arg(dominant)
                                            .arg(bands[dominant])
                                            .arg(band)
                                            .arg(bands[band])));
            }
            // Each call leaves the decoder 441 frames after the asked position.
            QCOMPARE(spectrum.readPosition(), quint64(44100 * seconds) + 441);
        }
    }

    void outsideTheFileGivesZeros()
    {
        QTemporaryDir dir;
        const QString wav =
            makeWav(dir, QStringLiteral("tone.wav"), QStringLiteral("sine=frequency=100"));
        QVERIFY(!wav.isEmpty());
        AudioSpectrum spectrum(wav);
        QVERIFY(spectrum.isOk());
        QVERIFY(spectrum.at(1.0).low > 0.0);
        // These lie after the 2 s file, before its start, and so far away that the frame number,
        // 4.41e13, no longer fits in 32 bits.
        for (double seconds : {5.0, -1.0, 1.0e9}) {
            const ilo::AudioFrameData levels = spectrum.at(seconds);
            QCOMPARE(levels.low, 0.0);
            QCOMPARE(levels.mid, 0.0);
            QCOMPARE(levels.high, 0.0);
        }
        // Still usable after the end: a position inside the file seeks back.
        QVERIFY(spectrum.at(0.5).low > 0.0);
    }

    void missingFileIsNotOk()
    {
        QTemporaryDir dir;
        AudioSpectrum spectrum(dir.filePath(QStringLiteral("missing.wav")));
        QVERIFY(!spectrum.isOk());
        // A spectrum that failed to open may still be asked for levels and answers with zeros.
        QCOMPARE(spectrum.at(1.0).low, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestAudioSpectrum)
#include "test_audiospectrum.moc"
