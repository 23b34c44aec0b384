// The ffmpeg pipe encoder against the real ffmpeg and ffprobe, and against stand-in encoders
// (small shell scripts) that fail, print a lot of errors or never read their input.

#include "capture/ffmpegpipeencoder.h"

#include "../common/filebytes.h"
#include "../common/stagingnames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QFileDevice>
#include <QIODevice>

using ilo::FfmpegPipeEncoder;

namespace {

// Puts a shell script into dir and returns its full path, ready to be passed to open() as the
// encoder program. When the file cannot be created it returns an empty string, and since callers
// don't check for that, the failure shows up as an open() that does not succeed.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing flushes the buffered text to disk and must come before the script is run: Linux
    // refuses to execute a file that is still open for writing.
    file.close();
    // A new file has no execute bit, and the script is started directly as a program.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Returns ffprobe's description of the first video stream. With -count_frames the stream is
// decoded, so nb_read_frames is what can really be read back and not a number from the header. A
// timeout or a file without a video stream gives an empty object, whose values read as "" and 0
// and so fail the callers' comparisons.
QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                   QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,width,height,nb_read_frames"), QStringLiteral("-of"),
                   QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(30000))
        return {};
    const QJsonArray streams = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object()
                                   .value(QStringLiteral("streams")).toArray();
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

QImage solid(const QSize &size, QColor colour, QImage::Format format = QImage::Format_ARGB32)
{
    // A QImage made from a size and a format has undefined pixels until it is filled.
    QImage image(size, format);
    image.fill(colour);
    return image;
}

} // namespace

// Each test builds its own encoder and, where files are written, its own temporary folder, so no
// state passes between tests. The usual course is open(), write() with a repeat count, then
// finish() or abort(), followed by a look at what is left in the folder. Slots ending in _data
// supply the rows for the slot of the same name.
class TestFfmpegPipeEncoder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot first and skips the tests if it fails, so a machine without the tools
    // gives one clear message.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg is needed");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty(), "ffprobe is needed");
    }

    // The order matters to ffmpeg: options before "-i -" describe the raw frames on standard
    // input, those after it describe the output. "-f mp4" has to be spelled out because the format
    // cannot be told from a name ending in .part.
    void argumentsAreTheFixedCommandLine()
    {
        const QStringList args = FfmpegPipeEncoder::arguments(QSize(1280, 720), 30, QStringLiteral("/x/a.mp4.part"));
        QCOMPARE(args.join(QLatin1Char(' ')),
                 QStringLiteral("-y -hide_banner -loglevel error -f rawvideo -vcodec rawvideo -pix_fmt bgra "
                                "-s 1280x720 -r 30 -i - -an -c:v libx264 -preset veryfast -crf 20 "
                                "-pix_fmt yuv420p -movflags +faststart -f mp4 /x/a.mp4.part"));
    }

    void tenFramesBecomeAnH264File()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("clip.mp4"));
        // The output path is already occupied, so the test also shows that finish() replaces an
        // earlier file.
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older recording");
        old.close();

        FfmpegPipeEncoder encoder;
        QString error;
        QVERIFY2(encoder.open(QStringLiteral("ffmpeg"), out, QSize(64, 48), 10, &error), qPrintable(error));
        // Premultiplied, larger (cropped) and smaller (stretched) frames and a repeat of 0 all
        // reach ffmpeg as whole frames: 1 + 1 + 1 + 7 = 10 frames.
        QVERIFY(encoder.write(solid(QSize(64, 48), Qt::red, QImage::Format_ARGB32_Premultiplied), 0));
        QVERIFY(encoder.write(solid(QSize(65, 49), Qt::green), 1));
        // A negative repeat counts as one frame, just as 0 does.
        QVERIFY(encoder.write(solid(QSize(32, 24), Qt::blue), -3));
        QVERIFY(encoder.write(solid(QSize(64, 48), Qt::white), 7));
        QVERIFY2(encoder.finish(&error), qPrintable(error));

        QCOMPARE(testutil::stagingEntriesIn(QFileInfo(out).path()), QStringList());
        const QJsonObject stream = probe(out);
        QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(stream.value(QStringLiteral("width")).toInt(), 64);
        QCOMPARE(stream.value(QStringLiteral("height")).toInt(), 48);
        // ffprobe writes this count as a JSON string, so toInt() directly on the value would give
        // 0.
        QCOMPARE(stream.value(QStringLiteral("nb_read_frames")).toString().toInt(), 10);

        QString second;
        // Success is reported once: a further finish() fails and gives a reason.
        QVERIFY(!encoder.finish(&second));
        QVERIFY(!second.isEmpty());
    }

    void abortAndFailedFinishLeaveNoFile_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("abort");
        // exec replaces the shell with ffmpeg, so the process the encoder started is ffmpeg itself
        // and not a shell with a child.
        QTest::newRow("abort during real encoding") << QByteArray("exec ffmpeg \"$@\"") << true;
        QTest::newRow("encoder exits with 1") << QByteArray("cat > /dev/null; echo broken >&2; exit 1") << false;
        QTest::newRow("encoder writes nothing") << QByteArray("cat > /dev/null; exit 0") << false;
    }

    void abortAndFailedFinishLeaveNoFile()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, abort);
        QTemporaryDir dir;
        const QString program = writeScript(dir, QStringLiteral("enc.sh"), script);
        const QString out = dir.filePath(QStringLiteral("clip.mp4"));
        FfmpegPipeEncoder encoder;
        QVERIFY(encoder.open(program, out, QSize(64, 48), 10));
        QVERIFY(encoder.write(solid(QSize(64, 48), Qt::red), 3));
        if (abort) {
            encoder.abort();
            // A second abort() has to be harmless.
            encoder.abort();
        } else {
            QString error;
            QVERIFY(!encoder.finish(&error));
        }
        QVERIFY(!QFile::exists(out));
        QCOMPARE(testutil::stagingEntriesIn(QFileInfo(out).path()), QStringList());
    }

    // A file that bears the name the recording is written under first is not the encoder's: it
    // stays as it was, whether the recording is finished or given up.
    void aFileOfTheTemporaryNameStays_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::newRow("finished") << true;
        QTest::newRow("given up") << false;
    }

    void aFileOfTheTemporaryNameStays()
    {
        QFETCH(bool, finish);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("clip.mp4"));
        const QString taken = out + QStringLiteral(".part");
        QVERIFY(testutil::writeAll(taken, "the user's"));
        FfmpegPipeEncoder encoder;
        QString error;
        // The occupied .part name must not make open() fail.
        QVERIFY2(encoder.open(QStringLiteral("ffmpeg"), out, QSize(64, 48), 10, &error), qPrintable(error));
        QVERIFY(encoder.write(solid(QSize(64, 48), Qt::red), 3));
        if (finish) {
            QVERIFY2(encoder.finish(&error), qPrintable(error));
            QCOMPARE(probe(out).value(QStringLiteral("nb_read_frames")).toString().toInt(), 3);
        } else {
            encoder.abort();
            QVERIFY(!QFile::exists(out));
        }
        QCOMPARE(testutil::readAll(taken), QByteArray("the user's"));
        // QDir::Name sorts "clip.mp4" before "clip.mp4.part", hence the prepend below.
        // QDir::Hidden makes a leftover dot file break the comparison too.
        QStringList expected{QStringLiteral("clip.mp4.part")};
        if (finish)
            expected.prepend(QStringLiteral("clip.mp4"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    // The finished recording cannot take the output's place (a folder is there): the failure is
    // reported and the temporary file does not stay behind.
    void failedRenameLeavesNoPartFile()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("clip.mp4"));
        // This makes clip.mp4 itself a folder, and one with content, so a rename cannot put a file
        // in its place.
        QVERIFY(QDir().mkpath(out + QStringLiteral("/inside")));
        FfmpegPipeEncoder encoder;
        QString error;
        QVERIFY2(encoder.open(QStringLiteral("ffmpeg"), out, QSize(64, 48), 10, &error), qPrintable(error));
        QVERIFY(encoder.write(solid(QSize(64, 48), Qt::red), 3));
        QVERIFY(!encoder.finish(&error));
        QVERIFY(error.startsWith(QStringLiteral("The temporary file could not be moved:")));
        QCOMPARE(testutil::stagingEntriesIn(QFileInfo(out).path()), QStringList());
        QVERIFY(QFileInfo(out).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // The script prints 20000 + 7 = 20007 bytes. The buffer keeps the last 8192 of them, that is
    // 8185 times 'a' and the end mark, and the error text is held to 800 characters that still end
    // with the mark. No frame is written: finish() alone ends the input and lets cat return.
    void manyErrorsKeepTheLastEightKiB()
    {
        QTemporaryDir dir;
        // 20 000 bytes of 'a', then a recognisable end.
        const QString program = writeScript(
            dir, QStringLiteral("noisy.sh"),
            "cat > /dev/null; head -c 20000 /dev/zero | tr '\\0' 'a' >&2; printf 'THE-END' >&2; exit 3");
        FfmpegPipeEncoder encoder;
        QVERIFY(encoder.open(program, dir.filePath(QStringLiteral("x.mp4")), QSize(64, 48), 10));
        QString error;
        QVERIFY(!encoder.finish(&error));
        QCOMPARE(encoder.stdErrBuffer().size(), 8192);
        QVERIFY(encoder.stdErrBuffer().endsWith("THE-END"));
        QCOMPARE(error.size(), 800);
        QVERIFY(error.endsWith(QStringLiteral("THE-END")));
    }

    void notStartingIsReported()
    {
        FfmpegPipeEncoder encoder;
        QString error;
        QVERIFY(!encoder.open(QStringLiteral("/nonexistent/ffmpeg"), QDir::temp().filePath(QStringLiteral("n.mp4")),
                              QSize(64, 48), 10, &error));
        QCOMPARE(error, QStringLiteral("The video encoder (ffmpeg) could not be started:\n/nonexistent/ffmpeg"));
        // After a failed open() the encoder stays usable as an object: write() and finish() return
        // false with a message of their own.
        QVERIFY(!encoder.write(solid(QSize(64, 48), Qt::red)));
        QCOMPARE(encoder.lastError(), QStringLiteral("ffmpeg closed unexpectedly."));
        QVERIFY(!encoder.finish(&error));
        QCOMPARE(error, QStringLiteral("ffmpeg closed unexpectedly."));
    }

    // An encoder that runs but never reads its input: the backlog wait gives up when the abort
    // flag is set, and by itself after the total limit.
    void aStalledEncoderDoesNotBlockForever_data()
    {
        QTest::addColumn<bool>("useAbortFlag");
        QTest::newRow("abort flag") << true;
        QTest::newRow("total wait limit") << false;
    }

    // A 1920 × 1080 frame has 8294400 bytes. Four make 33177600, just under 32 MiB (33554432), and
    // five make 41472000, so a repeat of 6 is sure to run into the backlog wait.
    void aStalledEncoderDoesNotBlockForever()
    {
        QFETCH(bool, useAbortFlag);
        QTemporaryDir dir;
        const QString program = writeScript(dir, QStringLiteral("stall.sh"), "exec sleep 600");
        const QString out = dir.filePath(QStringLiteral("clip.mp4"));
        FfmpegPipeEncoder encoder;
        auto flag = std::make_shared<std::atomic_bool>(useAbortFlag);
        encoder.setAbortFlag(flag);
        // With the flag already set, the ten-minute limit ensures that only the flag can end the
        // wait early; in the other row the flag stays false and 300 ms run out.
        encoder.setMaxBacklogWaitMs(useAbortFlag ? 600000 : 300);
        QVERIFY(encoder.open(program, out, QSize(1920, 1080), 30));
        // 8 MiB frames: the fifth one passes the 32 MiB backlog.
        QVERIFY(!encoder.write(solid(QSize(1920, 1080), Qt::red), 6));
        QVERIFY(encoder.lastError().startsWith(QStringLiteral("ffmpeg is not accepting frames.")));
        // The script would sleep for 600 seconds, so abort() has to end it rather than wait for
        // it.
        encoder.abort();
        QCOMPARE(testutil::stagingEntriesIn(QFileInfo(out).path()), QStringList());
    }
};

// No widget or window is used, and QImage works without a GUI application object.
QTEST_GUILESS_MAIN(TestFfmpegPipeEncoder)
#include "test_ffmpegpipeencoder.moc"
