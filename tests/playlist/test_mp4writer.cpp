// The MP4 output of a playlist render through the real ffmpeg: the file is read back with
// ffprobe and decoded, failures of the encoder reach the messages, and a cancel or a failure
// leaves neither a part file nor a touched final.

#include "playlist/render/mp4writer.h"

#include "../common/filebytes.h"
#include "../common/stagingnames.h"
#include "../simulation/videoprobe.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QIODevice>

#include <cmath>

using namespace ilo::playlistrender;
using PlaylistRender::GroupOut;
using PlaylistRender::Job;

namespace {

// Two groups side by side in a video of `size`; without the monitor layout.
Job twoGroupJob(const QString &folder, QSize size, bool monitorLayout = false)
{
    Job job;
    job.format = PlaylistRender::Mp4;
    job.directory = folder;
    job.baseName = QStringLiteral("show");
    job.fps = 30;
    job.videoSize = size;
    job.monitorLayout = monitorLayout;
    // The half stays a double so the two cells meet exactly at odd widths too: 96 gives 48, while
    // 63 gives 31.5 with cells 0 to 31.5 and 31.5 to 63.
    const double half = size.width() / 2.0;
    for (int i = 0; i < 2; ++i) {
        GroupOut group;
        group.name = i == 0 ? QStringLiteral("Left") : QStringLiteral("Right");
        group.frameSize = QSize(32, 32);
        group.inVideo = true;
        group.cellRect = QRectF(i * half, 0, half, size.height());
        // Here the picture fills its whole cell, stretched from 32 x 32; a test that wants
        // cropping overwrites targetRect afterwards.
        group.targetRect = group.cellRect;
        job.groups.append(group);
    }
    return job;
}

// The default size equals the frameSize that twoGroupJob gives its groups.
QImage solid(QColor colour, QSize size = QSize(32, 32))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// Compares channel by channel, bounds included and alpha ignored. The encoder is lossy and goes
// through yuv420p, so decoded colours come back close but seldom equal.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Asks for the first video stream only; csv=p=0 drops the section name, so the output is the bare
// format name that the caller compares.
QString pixelFormat(const QString &file)
{
    return videoprobe::run(QStringLiteral("ffprobe"),
                           {QStringLiteral("-v"), QStringLiteral("error"),
                            QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                            QStringLiteral("-show_entries"), QStringLiteral("stream=pix_fmt"),
                            QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
}

} // namespace

// The tests that run the encoder each work in a temporary folder of their own, so a listing at the
// end shows just what that test and its writer left. The writer is driven in the order open,
// writeFrame, finish, and then verify and commit, or discard.
class TestMp4Writer : public QObject
{
    Q_OBJECT

private slots:
    void rendersVerifiesAndReplacesTheFinal()
    {
        QTemporaryDir dir;
        const QSize size(96, 48);
        Job job = twoGroupJob(dir.path(), size);
        const QString final = dir.filePath(QStringLiteral("show.mp4"));
        {
            // The old content is no video, so any early write to the final shows up as changed
            // text.
            QFile old(final);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older render");
        }
        // Declared before the writer, which holds its address, so the flag is destroyed after it.
        std::atomic_bool cancel{false};
        Mp4Writer writer(job, &cancel);
        QString error;
        QVERIFY2(writer.open(error), qPrintable(error));
        QVERIFY(!writer.partPath().isEmpty());
        QCOMPARE(writer.partPath(), testutil::partFileOf(final));

        // 45 frames at 30 FPS last 1.5 s; the duration check below allows 0.05 s either way, which
        // is one and a half frames.
        const int frames = 45;
        for (int n = 0; n < frames; ++n) {
            // The right group's image is missing: its half stays black, without an error.
            QVERIFY2(writer.writeFrame({solid(QColor(200, 40, 40)), QImage()}, error),
                     qPrintable(error));
        }
        // ffmpeg completes the index of an MP4 only after the end of its input, so the file can be
        // probed no earlier than this.
        QVERIFY2(writer.finish(error), qPrintable(error));
        // The final is untouched until the new file is verified.
        QFile old(final);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older render"));
        // On Windows a handle left open here would keep commit from replacing the file.
        old.close();

        // A failed check must not spoil the writer: the same object is verified again with the
        // right count and then committed.
        QVERIFY2(!writer.verify(frames + 1, error), "a wrong frame count must be caught");
        QCOMPARE(error, QStringLiteral("Verification failed for show.mp4: the video contains 45 "
                                       "frames but 46 were rendered."));
        QVERIFY2(writer.verify(frames, error), qPrintable(error));
        // Two calls to verify but one line: the failed one adds none.
        QCOMPARE(writer.verificationLines().size(), 1);
        QVERIFY2(writer.verificationLines().first().startsWith(
                     QStringLiteral("show.mp4: 45 frames verified (96 x 48, 30 FPS), ")),
                 qPrintable(writer.verificationLines().first()));

        QStringList replaced;
        // The path is reported in replaced because an older file stood there.
        QVERIFY2(writer.commit(replaced, error), qPrintable(error));
        QCOMPARE(replaced, QStringList{final});
        QCOMPARE(testutil::stagingEntriesIn(dir.path()), QStringList());

        QCOMPARE(videoprobe::videoCodec(final), QStringLiteral("h264"));
        QCOMPARE(pixelFormat(final), QStringLiteral("yuv420p"));
        QCOMPARE(videoprobe::videoSize(final), size);
        QCOMPARE(videoprobe::frameCount(final), frames);
        const double seconds = videoprobe::streamDuration(final, QStringLiteral("v:0"));
        QVERIFY2(std::abs(seconds - frames / 30.0) < 0.05, qPrintable(QString::number(seconds)));
        // The encoder is started with -an, so a second stream would mean that something other than
        // the frames got in.
        QCOMPARE(videoprobe::streamTypes(final), QStringList{QStringLiteral("video")});
        // The index (moov) comes before the media data (mdat), so players start at once.
        QFile written(final);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray file = written.readAll();
        // indexOf gives -1 for a missing box, and -1 would pass the comparison on the next line,
        // so both positions are checked first.
        QVERIFY(file.indexOf("moov") > 0 && file.indexOf("mdat") > 0);
        QVERIFY(file.indexOf("moov") < file.indexOf("mdat"));

        const QByteArray rgb = videoprobe::decodeRgb(final);
        // The samples sit at x 24 and x 72, the middle of each 48-pixel half, away from the seam
        // where subsampled chroma mixes the two colours.
        const QColor left = videoprobe::pixel(rgb, size, 0, size.width() / 4, size.height() / 2);
        const QColor right =
            videoprobe::pixel(rgb, size, 0, 3 * size.width() / 4, size.height() / 2);
        QVERIFY2(near(left, QColor(200, 40, 40), 12), qPrintable(left.name()));
        QVERIFY2(near(right, Qt::black, 12), qPrintable(right.name()));
    }

    void encoderArguments()
    {
        // Order matters to ffmpeg: options before -i describe the raw input, those after it the
        // output, which is why -pix_fmt appears twice. The container is named with -f mp4 because
        // it cannot be guessed from a name ending in .part. The rate 33 would expose a rate fixed
        // in the code instead of taken from the argument.
        QCOMPARE(Mp4Writer::encoderArguments(QSize(96, 48), 33, QStringLiteral("/out/a.mp4.part")),
                 (QStringList{"-y", "-hide_banner", "-loglevel", "error", "-f", "rawvideo",
                              "-vcodec", "rawvideo", "-pix_fmt", "bgra", "-s", "96x48", "-r",
                              "33", "-i", "-", "-an", "-c:v", "libx264", "-preset", "fast",
                              "-crf", "23", "-pix_fmt", "yuv420p", "-movflags", "+faststart",
                              "-f", "mp4", "/out/a.mp4.part"}));
    }

    void composition()
    {
        QTemporaryDir dir;
        Job job = twoGroupJob(dir.path(), QSize(200, 100), true);
        job.groups[0].name = QStringLiteral("A very long group name that cannot fit its label");
        // The left picture is drawn larger than its cell: it is cut at the cell's edge.
        job.groups[0].targetRect = QRectF(0, 0, 150, 100);
        // The right group is not in the video: nothing of it is drawn.
        job.groups[1].inVideo = false;
        // composeFrame works without open, so no encoder runs here, and a null cancel flag is
        // accepted.
        Mp4Writer writer(job, nullptr);
        const QImage frame =
            writer.composeFrame({solid(QColor(0, 200, 0)), solid(QColor(0, 0, 255))});
        QCOMPARE(frame.size(), QSize(200, 100));
        QCOMPARE(frame.pixelColor(50, 60), QColor(0, 200, 0));
        // The cells are 0 to 100 and 100 to 200. x 97 is still inside the left one; x 101 and 120
        // lie beyond it but within the 150-pixel target, so black there proves the cut. Row 60 is
        // well below the label bar.
        QCOMPARE(frame.pixelColor(97, 60), QColor(0, 200, 0));
        QCOMPARE(frame.pixelColor(101, 60), QColor(Qt::black));
        QCOMPARE(frame.pixelColor(120, 60), QColor(Qt::black));
        // Border (70, 70, 70) one pixel inside the cell, and the label bar (16 px: 6 % of 100
        // clamped) dark over the picture.
        // (antialiased: the 1-pixel line on a pixel edge covers two half pixels)
        QVERIFY2(near(frame.pixelColor(1, 60), QColor(35, 135, 35), 3),
                 qPrintable(frame.pixelColor(1, 60).name()));
        // The bar is translucent: the picture's green of 200 must come through darkened, neither
        // untouched nor covered completely.
        const QColor bar = frame.pixelColor(3, 3);
        QVERIFY2(bar.green() < 120 && bar.green() > 40, qPrintable(bar.name()));

        // Without the layout only the picture is drawn; a missing picture leaves black.
        job.monitorLayout = false;
        // Back in the video, so the black at x 150 now comes from the null image and not from the
        // group being left out.
        job.groups[1].inVideo = true;
        Mp4Writer plain(job, nullptr);
        const QImage second = plain.composeFrame({solid(QColor(0, 200, 0)), QImage()});
        // The same two points that showed border and label bar above now give the plain picture
        // colour.
        QCOMPARE(second.pixelColor(1, 60), QColor(0, 200, 0));
        QCOMPARE(second.pixelColor(3, 3), QColor(0, 200, 0));
        QCOMPARE(second.pixelColor(150, 50), QColor(Qt::black));
        // With the layout on, a cell without a picture has its own near-black ground, which tells
        // it apart from the pure black outside.
        const QImage cellOnly = Mp4Writer(twoGroupJob(dir.path(), QSize(200, 100), true), nullptr)
                                    .composeFrame({QImage(), QImage()});
        QCOMPARE(cellOnly.pixelColor(50, 60), QColor(8, 8, 8));
    }

    void refusedSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("one pixel wide") << QSize(1, 100);
        QTest::newRow("one pixel high") << QSize(100, 1);
        QTest::newRow("invalid") << QSize(-1, -1);
    }

    void refusedSizes()
    {
        QFETCH(QSize, size);
        QTemporaryDir dir;
        Mp4Writer writer(twoGroupJob(dir.path(), size), nullptr);
        QString error;
        // The size is refused before a part file is claimed, so there is nothing to discard.
        QVERIFY(!writer.open(error));
        QCOMPARE(error, QStringLiteral("Invalid video size."));
        QVERIFY(writer.partFiles().isEmpty());
    }

    void encoderFailureIsReportedWithItsMessage()
    {
        QTemporaryDir dir;
        // H.264 in yuv420p cannot take an odd width: ffmpeg gives up on the first frame.
        Job job = twoGroupJob(dir.path(), QSize(63, 48));
        Mp4Writer writer(job, nullptr);
        QString error;
        // open lets the width of 63 pass; the failure comes from the encoder process afterwards.
        QVERIFY2(writer.open(error), qPrintable(error));
        bool failed = false;
        // The process dies on its own time, and frames may still go into the pipe before that is
        // noticed. A frame is 63 x 48 x 4 = 12096 bytes, so 2000 of them, about 24 MB, are far
        // more than a pipe holds.
        for (int n = 0; n < 2000 && !failed; ++n)
            failed = !writer.writeFrame({solid(Qt::red), solid(Qt::blue)}, error);
        if (!failed)
            failed = !writer.finish(error);
        QVERIFY(failed);
        // Which of the two openings appears depends on the moment the failure is noticed, so
        // either is accepted.
        QVERIFY2(error.startsWith(QStringLiteral("The video encoder stopped unexpectedly.\n"))
                     || error.startsWith(QStringLiteral("The video encoder reported an error:\n")),
                 qPrintable(error));
        QVERIFY2(error.section(QLatin1Char('\n'), 1).trimmed().size() > 0,
                 "the message carries ffmpeg's own words");
        writer.discard();
        QCOMPARE(testutil::stagingEntriesIn(dir.path()), QStringList());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("show.mp4"))));
    }

    // A file that bears the name the render is written under first is not the writer's: it
    // stays as it was, whether the render is committed or discarded.
    void aFileOfThePartNameStays_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("discarded") << false;
    }

    void aFileOfThePartNameStays()
    {
        QFETCH(bool, commit);
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("show.mp4"));
        // The plain name a part file would have is occupied before the writer opens.
        const QString taken = final + QStringLiteral(".part");
        QVERIFY(testutil::writeAll(taken, "the user's"));
        Mp4Writer writer(twoGroupJob(dir.path(), QSize(96, 48)), nullptr);
        QString error;
        QVERIFY2(writer.open(error), qPrintable(error));
        // The writer has to move to another name instead of overwriting or failing.
        QCOMPARE(writer.partPath(), testutil::partFileOf(final));
        QVERIFY(writer.partPath() != taken);
        for (int n = 0; n < 3; ++n)
            QVERIFY2(writer.writeFrame({solid(Qt::red), solid(Qt::blue)}, error), qPrintable(error));
        QVERIFY2(writer.finish(error), qPrintable(error));
        if (commit) {
            QVERIFY2(writer.verify(3, error), qPrintable(error));
            QStringList replaced;
            QVERIFY2(writer.commit(replaced, error), qPrintable(error));
            QCOMPARE(videoprobe::videoCodec(final), QStringLiteral("h264"));
        }
        // Runs after a commit as well, where it must not take the committed final away again.
        writer.discard();
        QCOMPARE(testutil::readAll(taken), QByteArray("the user's"));
        // The list is sorted by name, and show.mp4 sorts before show.mp4.part, hence the prepend.
        // Hidden entries are listed too, so a leftover under a hidden name would also break the
        // comparison.
        QStringList expected{QStringLiteral("show.mp4.part")};
        if (commit)
            expected.prepend(QStringLiteral("show.mp4"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }

    void cancelLeavesNothing()
    {
        QTemporaryDir dir;
        std::atomic_bool cancel{false};
        Mp4Writer writer(twoGroupJob(dir.path(), QSize(64, 32)), &cancel);
        QString error;
        QVERIFY2(writer.open(error), qPrintable(error));
        for (int n = 0; n < 5; ++n)
            QVERIFY2(writer.writeFrame({solid(Qt::red), solid(Qt::blue)}, error),
                     qPrintable(error));
        cancel = true;
        // Cleared so that the emptiness checked below is the doing of finish alone.
        error.clear();
        QVERIFY(!writer.finish(error)); // a cancel, reported without a message
        QVERIFY2(error.isEmpty(), qPrintable(error));
        writer.discard();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void logTailIsTheTrimmedEnd()
    {
        QCOMPARE(Mp4Writer::logTail("  short\n"), QStringLiteral("short"));
        // The log is 1301 bytes with its newline. Trimming has to come before the cut: the last
        // 600 bytes of the raw log would be 599 letters and the newline, one letter short of the
        // expected 600.
        const QByteArray longLog = QByteArray(700, 'a') + QByteArray(600, 'b') + "\n";
        QCOMPARE(Mp4Writer::logTail(longLog), QString(600, QLatin1Char('b')));
    }
};

// Drawing label text needs fonts, and those need the GUI application that this macro sets up.
QTEST_MAIN(TestMp4Writer)
#include "test_mp4writer.moc"
