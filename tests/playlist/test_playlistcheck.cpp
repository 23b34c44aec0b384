// The one check of a playlist and its media, on real files: every kind of file that is no
// playlist is told with its reason; every picture or video block whose file cannot be shown is
// named with its layer, its start and its file, whether the blocks come from a playlist file
// (the scheduled show, the overview) or from a timeline (the editor's preview and render); a
// file that goes bad, or comes back, is seen at the next check.

#include "playlist/playlistcheck.h"

#include "core/params/presets_media.h"
#include "core/util/mediafile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ilo::playlistcheck;

namespace {

// Fixed ids let the expected results name the block, and let the library hold the preset under the
// id the block refers to.
const QUuid kBlock = QUuid::fromString(QStringLiteral("{5b3c1e7a-0d4f-4a9e-9c1b-7e2f8a6d4c10}"));
const QUuid kPreset = QUuid::fromString(QStringLiteral("{9f0a2b4c-6d8e-4f10-a2b4-c6d8e0f2a4b6}"));

// False on a short write as well as on a failed open. The file is closed on return, so whoever
// reads it next sees all the bytes.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A second of a small clip, made by ffmpeg (its index at the end, as ffmpeg writes it); empty
// when it cannot be made.
QByteArray clipBytes()
{
    // The clip is made once and shared by the video rows. A failure is kept too: the rows then
    // skip without starting ffmpeg again.
    static const QByteArray bytes = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("made.mp4"));
        QProcess ffmpeg;
        // With no ffmpeg installed the program name is empty, the start fails and the result is an
        // empty array.
        ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                     {"-v", "error", "-f", "lavfi", "-i", "color=c=red:s=32x32:r=10:d=1", "-c:v",
                      "mpeg4", path});
        QFile made(path);
        // The order of the conditions counts: the file is opened only after ffmpeg has ended with
        // success, and it is read while the temporary folder still exists.
        return ffmpeg.waitForFinished(30000) && ffmpeg.exitCode() == 0
                       && made.open(QIODevice::ReadOnly)
                   ? made.readAll()
                   : QByteArray();
    }();
    return bytes;
}

// A picture whose pixels all differ, so its file has room to be cut or spoilt.
QByteArray pngBytes()
{
    QImage picture(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor((x * 37 + y * 11) % 256, (x * y) % 256, y * 4));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A playlist as the editor writes it: one block named "Logo" on layer 2 at 20.56 s showing
// `path` (a picture, or a video).
QJsonObject playlistOf(const QString &path, bool video)
{
    // The type number and the key of the path change together: 118 goes with videoPath, 16 with
    // imgPath.
    const QJsonObject settings =
        video ? QJsonObject{{"animType", 118}, {"videoPath", path}}
              : QJsonObject{{"animType", 16}, {"imgPath", path}};
    const QJsonObject block{
        {"blockId", kBlock.toString(QUuid::WithoutBraces)},
        {"presetId", kPreset.toString(QUuid::WithoutBraces)},
        {"groupName", "Group 1"},
        {"layerIndex", 1},
        {"time", QJsonObject{{"startSec", 20.56}, {"durationSec", 5.0}, {"trimStartSec", 0.0}}},
        {"executionParams",
         QJsonObject{{"name", "Logo"}, {"baseColor", "#ffffff"}, {"specificSettings", settings}}},
        {"filters", QJsonObject{}},
        {"frameEdits", QJsonObject{}},
        {"whiteChannels", QJsonObject{}}};
    const QJsonObject group{{"groupName", "Group 1"},
                            {"previewGSI", QJsonObject{{"absX", 0}, {"absY", 0}, {"absW", 390},
                                                       {"absH", 390}, {"rotation", 0}}}};
    return QJsonObject{{"version", "1.0"},
                       {"blocks", QJsonArray{block}},
                       {"groups", QJsonArray{group}}};
}

// The indented form, with a space after each colon. The replacements in the table of bad playlists
// search for exactly that spelling, such as "startSec": 20.56.
QByteArray text(const QJsonObject &root)
{
    return QJsonDocument(root).toJson();
}

} // namespace

class TestPlaylistCheck : public QObject
{
    Q_OBJECT

private slots:
    void aFileThatIsNoPlaylistIsTold_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<folder>" and "<none>" make no file
        QTest::addColumn<QString>("says");
        const QByteArray whole = text(playlistOf(QStringLiteral("/x/logo.png"), false));
        // Works on a copy, so each row spoils one place of an otherwise good playlist. If the text
        // searched for were not found, the playlist would stay good and the row would fail.
        const auto replaced = [&whole](const char *from, const char *to) {
            QByteArray bytes = whole;
            return bytes.replace(from, to);
        };
        QTest::newRow("missing") << QByteArray("<none>") << QStringLiteral("No such file");
        QTest::newRow("a folder in its place") << QByteArray("<folder>") << QStringLiteral("directory");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
        QTest::newRow("blank") << QByteArray("\n  \n") << QStringLiteral("empty");
        // Half of the text never closes the outer object, so it cannot parse.
        QTest::newRow("truncated") << whole.left(whole.size() / 2) << QStringLiteral("not valid JSON");
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << QStringLiteral("not valid JSON");
        QTest::newRow("a list, not an object") << QByteArray("[]") << QStringLiteral("no JSON object");
        QTest::newRow("blocks not a list") << QByteArray(R"({"blocks":{}})") << QStringLiteral("\"blocks\"");
        // Messages count entries from 1: the first block is blocks[1].
        QTest::newRow("a block not an object") << QByteArray(R"({"blocks":[[]]})")
                                               << QStringLiteral("\"blocks[1]\"");
        QTest::newRow("a time of the wrong kind")
            << replaced("\"startSec\": 20.56", "\"startSec\": \"20.56\"")
            << QStringLiteral("\"blocks[1].time.startSec\"");
        // The old id string is moved to a key "x", so the text stays valid JSON and only the kind
        // of presetId is wrong. The next row does the same with "y" and the settings object.
        QTest::newRow("a preset id of the wrong kind")
            << replaced("\"presetId\": \"", "\"presetId\": 7, \"x\": \"") << QStringLiteral("\"blocks[1].presetId\"");
        QTest::newRow("settings of the wrong kind")
            << replaced("\"specificSettings\": {", "\"specificSettings\": 1, \"y\": {")
            << QStringLiteral("\"blocks[1].executionParams.specificSettings\"");
        QTest::newRow("groups not a list") << QByteArray(R"({"blocks":[],"groups":"x"})")
                                           << QStringLiteral("\"groups\"");
        QTest::newRow("a placement of the wrong kind")
            << replaced("\"absW\": 390", "\"absW\": [390]") << QStringLiteral("\"groups[1].previewGSI.absW\"");
    }
    void aFileThatIsNoPlaylistIsTold()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.hpn"));
        // The two markers are compared before anything is written: one makes a folder at the path,
        // the other leaves the path empty, and other content becomes the file.
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(path));
        else if (content != "<none>")
            QVERIFY(write(path, content));
        const PlaylistRead read = readPlaylist(path);
        QVERIFY(!read.ok());
        QVERIFY2(read.problem.contains(says), qPrintable(read.problem));
        // The whole check must pass on the reader's own words and list no blocks, since none could
        // be read.
        const Verdict verdict = checkFile(path, QString(), ilo::PresetLibrary());
        QVERIFY(!verdict.playable());
        QCOMPARE(verdict.file, path);
        QCOMPARE(verdict.fileProblem, read.problem);
        QVERIFY(verdict.blocks.isEmpty());
    }

    // What the program writes, missing keys and nulls (a number that was not one) are read.
    void aPlaylistIsRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("as the editor writes it")
            << text(playlistOf(QStringLiteral("/x/logo.png"), false));
        QTest::newRow("no keys") << QByteArray("{}");
        QTest::newRow("nulls") << QByteArray(
            R"({"blocks":[{"time":{"startSec":null},"layerIndex":null}],"groups":[{"previewGSI":null}]})");
    }
    void aPlaylistIsRead()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.hpn"));
        QVERIFY(write(path, content));
        const PlaylistRead read = readPlaylist(path);
        QVERIFY2(read.ok(), qPrintable(read.problem));
        // Both sides are parsed and written again, so spacing and the order of keys do not count.
        // The nulls have to come back as nulls, not replaced by defaults.
        QCOMPARE(text(read.root), text(QJsonDocument::fromJson(content).object()));
    }

    void aBlockWhoseFileCannotBeShownIsNamed_data()
    {
        QTest::addColumn<QString>("from");  // "file" or "timeline"
        QTest::addColumn<QString>("media"); // what lies at the block's path
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("says");
        // Each of the eleven cases runs for both sources, which makes 22 rows.
        for (const char *from : {"file", "timeline"}) {
            // Fills the first column, so a row below gives the remaining four: media, video, told
            // and says.
            const auto row = [from](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", from, name) << QString::fromLatin1(from);
            };
            row("a picture") << QStringLiteral("png") << false << false << QString();
            row("a video") << QStringLiteral("mp4") << true << false << QString();
            row("an undecodable video") << QStringLiteral("garbage") << true << true
                                        << QStringLiteral("its video file cannot be decoded");
            // The clip's index lies at its end, so the first half is a file without one.
            row("a video cut short") << QStringLiteral("cut") << true << true
                                     << QStringLiteral("its video file cannot be decoded");
            row("a missing picture") << QStringLiteral("none") << false << true
                                     << QStringLiteral("its picture file is missing");
            row("a missing video") << QStringLiteral("none") << true << true
                                   << QStringLiteral("its video file is missing");
            row("an undecodable picture") << QStringLiteral("garbage") << false << true
                                          << QStringLiteral("cannot be decoded");
            row("a picture cut short") << QStringLiteral("cut") << false << true
                                       << QStringLiteral("cannot be decoded");
            row("a folder for a picture") << QStringLiteral("folder") << false << true
                                          << QStringLiteral("it is a folder");
            row("a folder for a video") << QStringLiteral("folder") << true << true
                                        << QStringLiteral("it is a folder");
            // An empty path: nothing is put on the disk, and the message has no file to name at
            // its end.
            row("no picture chosen") << QString() << false << true
                                     << QStringLiteral("no picture file is chosen");
        }
    }
    void aBlockWhoseFileCannotBeShownIsNamed()
    {
        QFETCH(QString, from);
        QFETCH(QString, media);
        QFETCH(bool, video);
        QFETCH(bool, told);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = media.isEmpty()
                                 ? QString()
                                 : dir.filePath(video ? QStringLiteral("clip.mp4")
                                                      : QStringLiteral("logo.png"));
        const QByteArray whole = video ? clipBytes() : pngBytes();
        if (video && whole.isEmpty())
            QSKIP("ffmpeg is needed to make the clip");
        // "none" and the empty name match no branch here, so nothing is written for them; the
        // folder follows below.
        if (media == QLatin1String("png") || media == QLatin1String("mp4"))
            QVERIFY(write(path, whole));
        else if (media == QLatin1String("garbage"))
            QVERIFY(write(path, QByteArray("this is no picture at all")));
        else if (media == QLatin1String("cut"))
            QVERIFY(write(path, whole.left(whole.size() / 2)));
        // A video is looked at off the checking thread; the check tells once the look is in.
        if (video && QFileInfo(path).isFile())
            QTRY_VERIFY_WITH_TIMEOUT(ilo::media::knownVideo(path).has_value(), 15000);
        else if (media == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));

        Verdict verdict;
        ilo::PresetLibrary library;
        // From a file, the media path comes out of the block's own settings and the library is
        // empty. From a timeline, the block carries only a preset id and the path comes from the
        // library. Both must end in the same line.
        if (from == QLatin1String("file")) {
            const QString playlist = dir.filePath(QStringLiteral("show.hpn"));
            QVERIFY(write(playlist, text(playlistOf(path, video))));
            verdict = checkFile(playlist, QString(), library);
            // A block with bad media does not make the playlist unplayable: playable() is about
            // the file itself, while clean() also wants every block to be showable.
            QVERIFY2(verdict.playable(), qPrintable(verdict.fileProblem));
        } else {
            if (video) {
                auto preset = std::make_unique<ilo::VideoPreset>();
                preset->params.videoPath = path;
                // Stored under the id that the block's presetId names below; under another key the
                // block's path could not be found.
                library[kPreset] = std::move(preset);
            } else {
                auto preset = std::make_unique<ilo::ImagePreset>();
                preset->params.imagePath = path;
                library[kPreset] = std::move(preset);
            }
            // The same id, name, layer and start as in playlistOf, so one set of expectations
            // serves both sources.
            ilo::AnimationBlockParams block;
            block.blockId = kBlock;
            block.presetId = kPreset;
            block.name = QStringLiteral("Logo");
            block.layerIndex = 1;
            block.startTime = ilo::TimeCode::fromSeconds(20.56);
            verdict = checkTimeline({block}, library);
        }
        // Rows with good media end here: no lines and no silent blocks.
        if (!told) {
            QVERIFY2(verdict.clean(), qPrintable(verdict.blockLines().join('\n')));
            QVERIFY(verdict.silentBlocks().isEmpty());
            return;
        }
        QCOMPARE(verdict.blocks.size(), 1);
        // The block is also reported by its id, which has to be the one it carries in its source.
        QCOMPARE(verdict.silentBlocks(), QSet<QUuid>{kBlock});
        const QString line = verdict.blockLines().first();
        // Layer index 1 is shown as Layer 2, and the start with two decimals.
        QVERIFY2(line.startsWith(QStringLiteral("\"Logo\" on Layer 2 at 20.56 s: ")), qPrintable(line));
        QVERIFY2(line.contains(says), qPrintable(line));
        // The path closes the line, in the separators of the platform; with no file chosen there
        // is none to compare.
        if (!path.isEmpty())
            QVERIFY2(line.endsWith(QDir::toNativeSeparators(path)), qPrintable(line));
    }

    // A picture that goes bad is seen at the next check, and so is one that comes back: what
    // a decode found is kept only for the state of the file it was found in.
    void aPictureThatGoesBadOrComesBackIsSeenAtTheNextCheck()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        const QString playlist = dir.filePath(QStringLiteral("show.hpn"));
        QVERIFY(write(playlist, text(playlistOf(picture, false))));
        const ilo::PresetLibrary library;
        const QByteArray good = pngBytes();
        QVERIFY(write(picture, good));
        // This first check also decodes the good picture, so the checks below prove that its
        // result is not simply reused.
        QVERIFY(checkFile(playlist, QString(), library).clean());
        QByteArray bad = good;
        // The eight bytes end right before the 12-byte IEND chunk that closes a PNG. They hit the
        // last data and the checksum of the chunk before it, so the header still reads well but
        // the decode fails.
        bad.replace(bad.size() - 20, 8, QByteArray(8, 'x')); // the same size, other bytes
        QVERIFY(write(picture, bad));
        {
            // Written within the same moment as the good one, it still counts as changed.
            QFile file(picture);
            // ReadWrite, because opening with WriteOnly would empty the file; setting the time
            // needs it open.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The size is unchanged, so the time has to tell the two apart. Five seconds ahead is
            // clear even where file times are coarse.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                     QFileDevice::FileModificationTime));
        }
        const Verdict broken = checkFile(playlist, QString(), library);
        QCOMPARE(broken.blocks.size(), 1);
        QCOMPARE(broken.blocks.first().fault, MediaFault::Undecodable);
        QVERIFY(QFile::remove(picture));
        // value(0) gives a default entry when the list is empty, so the comparison is still made
        // where first() would abort the run.
        QCOMPARE(checkFile(playlist, QString(), library).blocks.value(0).fault, MediaFault::Missing);
        QVERIFY(write(picture, good));
        // The good bytes are back at the same path; neither the broken nor the missing state may
        // linger.
        QVERIFY(checkFile(playlist, QString(), library).clean());
    }

    void timeText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the start") << 0.0 << QStringLiteral("0.00 s");
        QTest::newRow("20.56 s") << 20.56 << QStringLiteral("20.56 s");
        // Rounding has to come before the split into minutes: 59.996 becomes 60.00 and carries
        // over to 1 min 0.00 s. Splitting first would show 60.00 s.
        QTest::newRow("just under a minute") << 59.996 << QStringLiteral("1 min 0.00 s");
        QTest::newRow("a minute and more") << 80.5 << QStringLiteral("1 min 20.50 s");
        // 3725.5 is 3600 + 2 x 60 + 5.5.
        QTest::newRow("an hour and more") << 3725.5 << QStringLiteral("1 h 2 min 5.50 s");
        // A time below zero is shown as the start.
        QTest::newRow("before the start") << -3.0 << QStringLiteral("0.00 s");
    }
    void timeText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, shown);
        // The full name is needed: inside the class, timeText means this test itself and hides the
        // function.
        QCOMPARE(ilo::playlistcheck::timeText(seconds), shown);
    }
};

// No window system is needed: QImage reads and writes pictures without a GUI application.
QTEST_GUILESS_MAIN(TestPlaylistCheck)
#include "test_playlistcheck.moc"
