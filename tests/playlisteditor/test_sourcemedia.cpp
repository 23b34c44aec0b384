// What the source panel needs of media files, on real files made with ffmpeg: the kind of a file
// by its suffix, the tile grid's columns, the thumbnail time of a video, the length from
// ffprobe, and the extraction of a sound track into the temporary folder, killed on time-out.

#include "playlisteditor/sourcemedia.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ilo::sources;

namespace {

// A clip of `seconds` with a test picture and a 440 Hz tone; empty on failure.
QString makeClip(const QTemporaryDir &dir, const QString &name, int seconds)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return QString();
    const QString path = dir.filePath(name);
    QProcess process;
    process.start(ffmpeg,
                  {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10", "-f",
                   "lavfi", "-i", "sine=frequency=440:sample_rate=44100", "-t",
                   QString::number(seconds), "-c:v", "mpeg4", "-c:a", "aac", "-shortest", path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return path;
}

} // namespace

class TestSourceMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_clip = makeClip(m_dir, QStringLiteral("-clip.mp4"), 3);
        QVERIFY2(!m_clip.isEmpty(), "ffmpeg could not make the test clip");
    }

    void kindBySuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<SourceKind>("kind");
        QTest::newRow("preset") << "a.hanim" << SourceKind::PresetFile;
        QTest::newRow("hnm") << "a.hnm" << SourceKind::Unsupported;
        QTest::newRow("png") << "a.png" << SourceKind::Image;
        QTest::newRow("PNG upper") << "a.PNG" << SourceKind::Image;
        QTest::newRow("jpeg") << "x/y.z.jpeg" << SourceKind::Image;
        QTest::newRow("bmp") << "a.bmp" << SourceKind::Image;
        QTest::newRow("mkv") << "a.MKV" << SourceKind::Video;
        QTest::newRow("mov") << "a.mov" << SourceKind::Video;
        QTest::newRow("wav") << "a.wav" << SourceKind::Audio;
        QTest::newRow("mp3") << "a.mp3" << SourceKind::Audio;
        QTest::newRow("none") << "noext" << SourceKind::Unsupported;
        QTest::newRow("txt") << "a.txt" << SourceKind::Unsupported;
    }
    void kindBySuffix()
    {
        QFETCH(QString, file);
        QFETCH(SourceKind, kind);
        QCOMPARE(sourceKindForFile(file), kind);
    }

    void gridColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("60") << 60 << 4;
        QTest::newRow("100") << 100 << 4;
        QTest::newRow("101") << 101 << 1;
        QTest::newRow("150") << 150 << 2;
        QTest::newRow("471") << 471 << 6;
    }
    void gridColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(ilo::sources::gridColumns(width), columns);
    }

    void thumbnailTimeAndWaveformSize()
    {
        QCOMPARE(videoThumbnailSeconds(20.0), 2.0);
        QCOMPARE(videoThumbnailSeconds(50.0), 5.0);
        QCOMPARE(videoThumbnailSeconds(3600.0), 5.0);
        QCOMPARE(videoThumbnailSeconds(0.0), 1.0);
        QCOMPARE(videoThumbnailSeconds(-1.0), 1.0);
        QCOMPARE(waveformPoints(3.0), 300);
        QCOMPARE(waveformPoints(999.99), 99999);
        QCOMPARE(waveformPoints(7200.0), 100000);
        QCOMPARE(waveformPoints(-2.0), 0);
    }

    // ffprobe gives the length; a missing file or one that is no media gives none.
    void probeLength()
    {
        const double seconds = probeDurationSec(m_clip);
        QVERIFY2(std::abs(seconds - 3.0) < 0.2, qPrintable(QString::number(seconds)));
        QCOMPARE(probeDurationSec(m_dir.filePath(QStringLiteral("missing.mp4"))), -1.0);
        const QString text = m_dir.filePath(QStringLiteral("text.mp4"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a video");
        f.close();
        QCOMPARE(probeDurationSec(text), -1.0);
    }

    // Paths reach ffmpeg as "file:<absolute path>", so a name starting with a dash stays a file.
    void extractionArguments()
    {
        const QStringList args = audioExtractionArguments(QStringLiteral("-in.mp4"),
                                                          QStringLiteral("/tmp/out.wav"));
        const int input = args.indexOf(QStringLiteral("-i"));
        QVERIFY(input > 0);
        QCOMPARE(args.at(input + 1), QStringLiteral("file:") + QFileInfo("-in.mp4").absoluteFilePath());
        QCOMPARE(args.last(), QStringLiteral("file:/tmp/out.wav"));
        QVERIFY(args.contains(QStringLiteral("pcm_s16le")));
        QVERIFY(args.contains(QStringLiteral("44100")));
    }

    // The sound track lands in ilo_vid_thumbs of the temporary folder with 100 points a second.
    void extractsTheSoundTrack()
    {
        const QUuid id = QUuid::createUuid();
        QCOMPARE(extractedAudioPath(id), QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                             + "/ilo_vid_thumbs/audio_"
                                             + id.toString(QUuid::WithoutBraces) + ".wav");
        QVERIFY(extractedAudioPath(id).startsWith(m_tmp));
        const ExtractedAudio result = extractAndAnalyse(m_clip, id, 3.0, 30000);
        QCOMPARE(result.path, extractedAudioPath(id));
        QVERIFY(QFileInfo(result.path).size() > 44);
        QCOMPARE(result.waveform.size(), 300);
        double peak = 0.0;
        for (double v : result.waveform)
            peak = std::max(peak, v);
        QVERIFY2(peak > 0.05, qPrintable(QString::number(peak)));
    }

    // A run that outlasts its time-out, or is cancelled, is killed and leaves no file behind.
    void extractionTimesOutAndIsKilled()
    {
        const QUuid id = QUuid::createUuid();
        const ExtractedAudio result = extractAndAnalyse(m_clip, id, 3.0, 0);
        QVERIFY(result.waveform.isEmpty());
        QVERIFY(!QFileInfo::exists(result.path));
        // A cancelled run is killed at once, whatever its time-out.
        const std::atomic<bool> cancel{true};
        const ExtractedAudio cancelled = extractAndAnalyse(m_clip, id, 3.0, 60000, &cancel);
        QVERIFY(cancelled.waveform.isEmpty());
        QVERIFY(!QFileInfo::exists(cancelled.path));
        // A video that does not exist gives no file either.
        QVERIFY(!extractAudioTrack(m_dir.filePath("missing.mp4"), extractedAudioPath(id), 5000));
    }

public:
    QString m_tmp;

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

int main(int argc, char *argv[])
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    TestSourceMedia test;
    test.m_tmp = tmp.path();
    return QTest::qExec(&test, argc, argv);
}
#include "test_sourcemedia.moc"
