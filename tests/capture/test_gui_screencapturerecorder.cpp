// The screen recorder on the real X screen (Xvfb, no window manager) with the real ffmpeg: a
// window painted in four known colours is captured as a PNG and as an MP4, whose frames ffmpeg
// decodes again. Stand-in encoders (shell scripts) start late or never read their input. A video
// onto a full disk (a small tmpfs in the test's own mount namespace) fails and says why.

#include "capture/screencapturerecorder.h"

#include "capturetestkit.h"
#include "failingdisk.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QTest>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <cmath>
#include <cstring>

using ilo::ScreenCaptureRecorder;
using ilo::ScreenCaptureSelector;
using capturetestkit::decodeFrames;

namespace {

// Runs the recorder end to end on one painted window and judges the files it writes with separate
// tools. A typical case takes its settings from request(), attaches signal spies before start(),
// waits for the finishing signal and then reads the file back through probe(), containerDuration()
// or decodeFrames(). The window and the output folder are shared between cases, so init() restores
// the window's colours and insists that no recorder is still busy. main() prepares the mount
// namespace that the full-disk case relies on.
const QRgb kTopLeft = qRgb(255, 0, 0);
const QRgb kTopRight = qRgb(0, 255, 0);
const QRgb kBottomLeft = qRgb(0, 0, 255);
const QRgb kBottomRight = qRgb(255, 255, 0);

// Has two looks: the four quadrants while m_uniform is invalid, and one flat colour once
// setUniform() has stored a valid one. Passing an invalid colour brings the quadrants back.
class QuadrantWidget : public QWidget
{
public:
    QuadrantWidget()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        // Tells Qt not to erase the background first. That obliges paintEvent() to cover the whole
        // widget, which both of its branches do.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setUniform(const QColor &colour)
    {
        m_uniform = colour;
        // Paints at once instead of queueing like update(), so the new colour is already drawn
        // when the recorder goes on to its next grab.
        repaint();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_uniform.isValid()) {
            painter.fillRect(rect(), m_uniform);
            return;
        }
        // Integer halves, with the remainder going to the right and lower quadrants, so odd sizes
        // are covered too.
        const int w = width() / 2;
        const int h = height() / 2;
        painter.fillRect(0, 0, w, h, QColor(kTopLeft));
        painter.fillRect(w, 0, width() - w, h, QColor(kTopRight));
        painter.fillRect(0, h, w, height() - h, QColor(kBottomLeft));
        painter.fillRect(w, h, width() - w, height() - h, QColor(kBottomRight));
    }

private:
    QColor m_uniform;
};

// Compares red, green and blue separately and ignores alpha. A tolerance of 0 demands equal
// colours; with 20, a channel of 235 still passes against 255 and 234 does not.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Looks only at the centre of each quadrant. Video compression blurs colours along the seams, so
// samples there would fail even for a good picture.
bool showsQuadrants(const QImage &image, int tolerance)
{
    if (image.isNull())
        return false;
    const int w = image.width();
    const int h = image.height();
    return near(image.pixel(w / 4, h / 4), kTopLeft, tolerance)
        && near(image.pixel(3 * w / 4, h / 4), kTopRight, tolerance)
        && near(image.pixel(w / 4, 3 * h / 4), kBottomLeft, tolerance)
        && near(image.pixel(3 * w / 4, 3 * h / 4), kBottomRight, tolerance);
}

// Returns what ffprobe says about the first video stream. With -count_frames it decodes the
// stream, so nb_read_frames is the number of frames really present and not a figure from the
// header. A timeout, a failed start or output without streams gives an empty object, whose values
// read as 0 or empty and so fail the callers' comparisons.
QJsonObject probe(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                   QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                   QStringLiteral("stream=codec_name,width,height,nb_read_frames"), QStringLiteral("-of"),
                   QStringLiteral("json"), path});
    if (!ffprobe.waitForFinished(60000))
        return {};
    const QJsonArray streams = QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
                                   .object().value(QStringLiteral("streams")).toArray();
    return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

// The length of a video in seconds as ffprobe reads its container, -1 when unknown.
double containerDuration(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                   path});
    if (!ffprobe.waitForFinished(60000))
        return -1;
    bool ok = false;
    // The output ends in a newline, hence trimmed(). Text that is no number clears ok and yields
    // -1, which is far outside the tolerance the caller allows.
    const double seconds = QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

// Writes a shell script the recorder can start in place of ffmpeg. An empty path means the file
// could not be created.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body + "\n");
    // Closing flushes the buffered text, so the script is complete before anything runs it.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class TestGuiScreenCaptureRecorder : public QObject
{
    Q_OBJECT

private:
    QuadrantWidget *m_window = nullptr;
    QTemporaryDir m_dir;

    // Asks the window where it really is instead of repeating the geometry it was given, so the
    // captured region follows the window.
    QRect windowRect() const { return QRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size()); }

    // Base settings which the cases then adjust: 10 frames a second for 1000 ms makes 10 frames.
    // No hiding is requested, since the test's own window is what gets captured.
    ScreenCaptureRecorder::Request request(ScreenCaptureSelector::CaptureMode mode) const
    {
        ScreenCaptureRecorder::Request r;
        r.mode = mode;
        r.region = windowRect();
        r.hideMode = ScreenCaptureSelector::None;
        r.outputDirectory = m_dir.path();
        r.fps = 10;
        r.maxDurationMs = 1000;
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_window = new QuadrantWidget;
        // The bottom-right corner of the 1920 × 1080 test screen, away from where the windows of
        // other tests sharing the display open (top-left corner or centred).
        m_window->setGeometry(1690, 890, 200, 160);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // The window has no parent to delete it. This runs inside qExec(), while the application
    // object that widgets need still exists.
    void cleanupTestCase() { delete m_window; }

    // Runs before each test function. The video case leaves the window white, so the quadrants are
    // restored here. The busy check makes a recorder left running show up at once instead of as a
    // puzzling refusal later.
    void init()
    {
        m_window->setUniform(QColor());
        m_window->raise();
        QVERIFY(!ScreenCaptureRecorder::anyBusy());
    }

    void snapshotShowsTheQuadrants()
    {
        ScreenCaptureRecorder recorder;
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::snapshotFinished);
        QSignalSpy started(&recorder, &ScreenCaptureRecorder::captureStarted);
        QVERIFY(recorder.start(request(ScreenCaptureSelector::Snapshot)));
        // start() returns with the snapshot still pending; it completes while the event loop runs
        // inside done.wait().
        QVERIFY(recorder.isBusy());
        QVERIFY(ScreenCaptureRecorder::anyBusy());
        QVERIFY(done.wait(10000));
        QCOMPARE(started.count(), 1);
        QVERIFY(!recorder.isBusy());
        const QString path = done.first().at(0).toString();
        const QImage image = done.first().at(1).value<QImage>();
        QCOMPARE(image.size(), QSize(200, 160));
        // PNG is lossless, so the colours must match exactly, both in the image passed with the
        // signal and in the file.
        QVERIFY(showsQuadrants(image, 0));
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("ScreenRecorder_")));
        QVERIFY(path.endsWith(QStringLiteral(".png")));
        QVERIFY(showsQuadrants(QImage(path), 0));
        // The same picture as ffprobe and ffmpeg's own PNG decoder read it.
        const QJsonObject picture = probe(path);
        QCOMPARE(picture.value(QStringLiteral("codec_name")).toString(), QStringLiteral("png"));
        QCOMPARE(picture.value(QStringLiteral("width")).toInt(), 200);
        QCOMPARE(picture.value(QStringLiteral("height")).toInt(), 160);
        const QList<QImage> decoded = decodeFrames(path, QSize(200, 160));
        QCOMPARE(decoded.size(), 1);
        QVERIFY(showsQuadrants(decoded.first(), 0));
    }

    void videoOfOneSecondAtTenFps()
    {
        ScreenCaptureRecorder recorder;
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::recordingFinished);
        QSignalSpy failed(&recorder, &ScreenCaptureRecorder::captureFailed);
        QSignalSpy progress(&recorder, &ScreenCaptureRecorder::progressChanged);
        // Halfway through, the window turns white: the last frame shows it.
        bool changed = false;
        // Progress arrives in milliseconds, so the first report at 500 or later triggers the
        // change. The flag keeps later reports from repainting again.
        connect(&recorder, &ScreenCaptureRecorder::progressChanged, this, [&](int elapsed, int) {
            if (!changed && elapsed >= 500) {
                changed = true;
                m_window->setUniform(Qt::white);
            }
        });
        QVERIFY(recorder.start(request(ScreenCaptureSelector::Video)));
        QVERIFY(done.wait(30000));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QCOMPARE(progress.first().at(1).toInt(), 1000);
        // 10 frames a second × 1000 ms / 1000 = 10 frames, which the file must confirm below when
        // it is probed and decoded.
        QCOMPARE(recorder.framesSent(), qint64(10));
        QCOMPARE(done.first().at(1).toDouble(), 1.0);
        // Matches the quadrants with no tolerance, so this picture was taken before the window
        // turned white and did not go through the lossy encoding.
        QVERIFY(showsQuadrants(done.first().at(2).value<QImage>(), 0));

        const QString path = done.first().at(0).toString();
        // Once the recording has finished, no temporary entry may remain beside the video.
        QCOMPARE(testutil::stagingEntriesIn(QFileInfo(path).path()), QStringList());
        const QJsonObject stream = probe(path);
        QCOMPARE(stream.value(QStringLiteral("codec_name")).toString(), QStringLiteral("h264"));
        QCOMPARE(stream.value(QStringLiteral("width")).toInt(), 200);
        QCOMPARE(stream.value(QStringLiteral("height")).toInt(), 160);
        // ffprobe writes this count as a JSON string, unlike width and height. Calling toInt()
        // directly on the value would give 0.
        QCOMPARE(stream.value(QStringLiteral("nb_read_frames")).toString().toInt(), 10);
        const double seconds = containerDuration(path);
        // A frame lasts 0.1 s here, so a margin of 0.05 s still notices a single missing or extra
        // frame, which would give 0.9 or 1.1.
        QVERIFY2(std::abs(seconds - 1.0) < 0.05, qPrintable(QString::number(seconds)));
        const QList<QImage> frames = decodeFrames(path, QSize(200, 160));
        QCOMPARE(frames.size(), 10);
        QVERIFY(showsQuadrants(frames.first(), 40)); // yuv420p
        const QImage last = frames.last();
        // These two points were red and yellow before the change, so both turning white shows that
        // the whole window changed.
        QVERIFY(near(last.pixel(50, 40), qRgb(255, 255, 255), 20));
        QVERIFY(near(last.pixel(150, 120), qRgb(255, 255, 255), 20));
    }

    // A video recorded onto a full disk: ffmpeg gives up at its first write, the recording fails
    // and the reason the user reads says why (the disk is full); nothing is left on the disk.
    void videoOntoAFullDiskSaysWhy()
    {
        failingdisk::SmallDisk disk(m_dir.filePath(QStringLiteral("full")), 256 * 1024);
        // Not every environment lets a process mount a disk of its own, so the case is skipped
        // there rather than failed.
        if (!disk.mounted())
            QSKIP("no private mount namespace for a full disk");
        QVERIFY(disk.fill());
        ScreenCaptureRecorder recorder;
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::recordingFinished);
        QSignalSpy failed(&recorder, &ScreenCaptureRecorder::captureFailed);
        auto r = request(ScreenCaptureSelector::Video);
        r.outputDirectory = disk.path();
        r.maxDurationMs = 20000;
        QVERIFY(recorder.start(r));
        QVERIFY(failed.wait(30000));
        QCOMPARE(done.count(), 0);
        const QString told = failed.first().first().toString();
        // Compares with the system's own text for ENOSPC instead of a fixed English phrase, so the
        // check follows the locale of the test run.
        QVERIFY2(told.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(told));
        // The failure signal may arrive before the recorder has let go of its busy state, so this
        // is polled.
        QTRY_VERIFY(!ScreenCaptureRecorder::anyBusy());
        // Hidden entries are listed as well, so a leftover whose name starts with a dot would be
        // noticed. The filler that used up the space is the one file expected.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral(".filler")});
    }

    // ffmpeg that starts late, with a tiny pipe backlog: the encoder falls behind, grabbing
    // pauses and pictures are repeated, yet the video has exactly fps × duration frames.
    void aSlowEncoderStillGetsEveryFrame()
    {
        QTemporaryDir scripts;
        ScreenCaptureRecorder recorder;
        // The 4 s sleep outlasts the 3 s recording, so the encoder reads nothing during the whole
        // capture time. exec turns the shell into ffmpeg, which keeps the same process and input
        // pipe, and the quoted "$@" passes the arguments on unchanged.
        recorder.setEncoderProgram(writeScript(scripts, QStringLiteral("late.sh"), "sleep 4; exec ffmpeg \"$@\""));
        recorder.setEncoderBacklog(1, 60000);
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::recordingFinished);
        QSignalSpy failed(&recorder, &ScreenCaptureRecorder::captureFailed);
        auto r = request(ScreenCaptureSelector::Video);
        r.maxDurationMs = 3000;
        QVERIFY(recorder.start(r));
        QVERIFY(done.wait(60000));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(recorder.framesSent(), qint64(30));
        // Shows that the encoder really fell behind. Without it, the frame count of 30 could also
        // come from a run that never met the slow path.
        QVERIFY(recorder.repeatedPictures() > 0);
        QCOMPARE(done.first().at(1).toDouble(), 3.0);
        // Counts the decoded frames of the file, so repeated pictures must have been encoded as
        // frames of their own.
        QCOMPARE(probe(done.first().at(0).toString()).value(QStringLiteral("nb_read_frames")).toString().toInt(), 30);
    }

    // An encoder that never reads its input: cancelling returns promptly and leaves no file.
    void cancelDoesNotHangOnAStalledEncoder()
    {
        QTemporaryDir scripts;
        ScreenCaptureRecorder recorder;
        // With exec the sleeping program is the very process the recorder started, so ending that
        // process leaves no sleeper behind a dead shell.
        recorder.setEncoderProgram(writeScript(scripts, QStringLiteral("stall.sh"), "exec sleep 600"));
        recorder.setEncoderBacklog(1, 600000);
        QSignalSpy started(&recorder, &ScreenCaptureRecorder::captureStarted);
        QSignalSpy progress(&recorder, &ScreenCaptureRecorder::progressChanged);
        QSignalSpy cancelled(&recorder, &ScreenCaptureRecorder::captureCancelled);
        auto r = request(ScreenCaptureSelector::Video);
        r.maxDurationMs = 60000;
        QVERIFY(recorder.start(r));
        // Waits for several progress reports so that the cancel hits a recording under way and not
        // the wait before it.
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 5, 10000);
        const QString part = recorder.outputPath() + QStringLiteral(".part");

        QElapsedTimer clock;
        clock.start();
        recorder.cancel();
        // The script sleeps for 600 s, so a cancel() that waited for the encoder to end by itself
        // would far exceed this limit.
        QVERIFY2(clock.elapsed() < 10000, "cancel hung on the stalled encoder");
        // Checked without waiting: the signal has to be emitted before cancel() returns.
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!recorder.isBusy());
        QVERIFY(!ScreenCaptureRecorder::anyBusy());
        QVERIFY(!QFile::exists(part));
        QVERIFY(!QFile::exists(recorder.outputPath()));
    }

    // Closing the program during such a recording: the recorder's destructor returns too.
    void destroyingDoesNotHangOnAStalledEncoder()
    {
        QTemporaryDir scripts;
        // Held by pointer so that the destructor can be run in the middle of the test.
        auto recorder = std::make_unique<ScreenCaptureRecorder>();
        recorder->setEncoderProgram(writeScript(scripts, QStringLiteral("stall.sh"), "exec sleep 600"));
        recorder->setEncoderBacklog(1, 600000);
        QSignalSpy progress(recorder.get(), &ScreenCaptureRecorder::progressChanged);
        auto r = request(ScreenCaptureSelector::Video);
        r.maxDurationMs = 60000;
        QVERIFY(recorder->start(r));
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 5, 10000);
        // The path has to be taken now, as the recorder is gone after reset().
        const QString part = recorder->outputPath() + QStringLiteral(".part");
        recorder.reset();
        QVERIFY(!ScreenCaptureRecorder::anyBusy());
        QVERIFY(!QFile::exists(part));
    }

    // H.264 with yuv420p shares colour samples between blocks of 2 × 2 pixels and needs even
    // sides, so an odd region loses its last column and row: 101 × 75 becomes 100 × 74. The
    // recorder also stretches a duration shorter than one frame, so 200 ms at 1 fps is reported as
    // 1.0 s.
    void oddSizesRecordEvenFrames()
    {
        ScreenCaptureRecorder recorder;
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::recordingFinished);
        auto r = request(ScreenCaptureSelector::Video);
        r.region = QRect(windowRect().topLeft(), QSize(101, 75));
        r.maxDurationMs = 200; // one frame at 1 fps after clamping
        r.fps = 1;
        QVERIFY(recorder.start(r));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first().at(1).toDouble(), 1.0);
        const QJsonObject stream = probe(done.first().at(0).toString());
        QCOMPARE(stream.value(QStringLiteral("width")).toInt(), 100);
        QCOMPARE(stream.value(QStringLiteral("height")).toInt(), 74);
    }

    // Covers two kinds of failure. A region that is too thin, or a capture already running, makes
    // start() return false with the reason signalled at once. A region off the screen is accepted
    // by start() and fails only later, through the same signal.
    void refusals()
    {
        ScreenCaptureRecorder recorder;
        QSignalSpy failed(&recorder, &ScreenCaptureRecorder::captureFailed);
        auto r = request(ScreenCaptureSelector::Snapshot);
        r.region = QRect(10, 10, 1, 300);
        QVERIFY(!recorder.start(r));
        QCOMPARE(failed.last().first().toString(), QStringLiteral("No valid recording area was selected."));
        QVERIFY(!recorder.isBusy());

        // While one recorder captures, a second one refuses.
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::snapshotFinished);
        QVERIFY(recorder.start(request(ScreenCaptureSelector::Snapshot)));
        ScreenCaptureRecorder second;
        QSignalSpy secondFailed(&second, &ScreenCaptureRecorder::captureFailed);
        QVERIFY(!second.start(request(ScreenCaptureSelector::Snapshot)));
        QCOMPARE(secondFailed.last().first().toString(), QStringLiteral("A screen recording is already in progress."));
        // The busy recorder refuses a second request of its own as well, and the capture already
        // running must still finish.
        QVERIFY(!recorder.start(request(ScreenCaptureSelector::Snapshot)));
        QVERIFY(done.wait(10000));

        // The region's overlap with the screen is too small.
        auto outside = request(ScreenCaptureSelector::Snapshot);
        // Spans -500 to -201 in both directions, so it is large enough to pass the size check but
        // shares nothing with a screen that begins at 0.
        outside.region = QRect(-500, -500, 300, 300);
        QVERIFY(recorder.start(outside));
        // last() holds an earlier refusal until the new failure arrives, so the text is polled
        // rather than compared once.
        QTRY_COMPARE(failed.last().first().toString(), QStringLiteral("The selected area is outside the screen."));
        QVERIFY(!recorder.isBusy());
    }

    // stop() follows start() with no event loop in between, so capturing has not begun. There is
    // nothing to save then, and the recorder reports a cancel instead of a finished video.
    void stopDuringTheWaitCancels()
    {
        ScreenCaptureRecorder recorder;
        QSignalSpy cancelled(&recorder, &ScreenCaptureRecorder::captureCancelled);
        QSignalSpy started(&recorder, &ScreenCaptureRecorder::captureStarted);
        // Other cases leave their files in this shared folder, so the number is compared before
        // and after instead of with zero.
        const int before = QDir(m_dir.path()).entryList(QDir::Files).size();
        QVERIFY(recorder.start(request(ScreenCaptureSelector::Video)));
        recorder.stop();
        QVERIFY(cancelled.wait(5000));
        QCOMPARE(started.count(), 0);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), before);
    }

    void programWindowsAreHiddenAndRestored_data()
    {
        QTest::addColumn<int>("hideMode");
        QTest::newRow("minimize") << int(ScreenCaptureSelector::Minimize);
        QTest::newRow("transparent") << int(ScreenCaptureSelector::Transparent);
    }

    // The recorder must put away the program's windows for the capture and bring them back
    // afterwards, except those carrying the iloCaptureOverlay property. Two tool windows that
    // differ in that property show both sides.
    void programWindowsAreHiddenAndRestored()
    {
        QFETCH(int, hideMode);
        QWidget tool(nullptr, Qt::Tool);
        tool.setGeometry(1690, 700, 120, 80);
        tool.show();
        QWidget overlay(nullptr, Qt::Tool);
        overlay.setProperty("iloCaptureOverlay", true);
        overlay.setGeometry(1690, 790, 120, 80);
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tool));

        ScreenCaptureRecorder recorder;
        QSignalSpy started(&recorder, &ScreenCaptureRecorder::captureStarted);
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::snapshotFinished);
        bool toolAway = false;
        bool overlayKept = false;
        // The state is recorded inside the signal because the windows are back to normal by the
        // time done.wait() returns.
        connect(&recorder, &ScreenCaptureRecorder::captureStarted, this, [&] {
            // Transparent keeps the window shown at opacity 0. For the other mode, Qt still counts
            // a minimised window as visible, so this demands that the tool window is really
            // hidden.
            toolAway = hideMode == ScreenCaptureSelector::Transparent ? tool.windowOpacity() == 0.0 : !tool.isVisible();
            overlayKept = overlay.isVisible() && overlay.windowOpacity() == 1.0;
        });
        auto r = request(ScreenCaptureSelector::Snapshot);
        r.hideMode = hideMode;
        QVERIFY(recorder.start(r));
        QVERIFY(done.wait(10000));
        QVERIFY(toolAway);
        QVERIFY(overlayKept);
        QVERIFY(tool.isVisible());
        QCOMPARE(tool.windowOpacity(), 1.0);
    }

    // Names are built from prefix, date and time, and a counter starting at 2 is added while the
    // name is taken. The fixed time makes every call collide.
    void fileNamesAndFolders()
    {
        QTemporaryDir dir;
        const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString first = ScreenCaptureRecorder::uniqueFilePath(dir.path(), QStringLiteral("Shot"), QStringLiteral("png"), now);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Shot_20260304_050607.png"));
        // Opening for writing creates the empty file, and the temporary object closes it again.
        // The next call has to find it on disk to choose another name.
        QFile(first).open(QIODevice::WriteOnly);
        const QString second = ScreenCaptureRecorder::uniqueFilePath(dir.path(), QStringLiteral("Shot"), QStringLiteral("png"), now);
        QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Shot_20260304_050607_2.png"));
        QFile(second).open(QIODevice::WriteOnly);
        QCOMPARE(QFileInfo(ScreenCaptureRecorder::uniqueFilePath(dir.path(), QStringLiteral("Shot"), QStringLiteral("png"), now)).fileName(),
                 QStringLiteral("Shot_20260304_050607_3.png"));
        // An empty prefix falls back to ScreenRecorder.
        QCOMPARE(QFileInfo(ScreenCaptureRecorder::uniqueFilePath(dir.path(), QString(), QStringLiteral("mp4"), now)).fileName(),
                 QStringLiteral("ScreenRecorder_20260304_050607.mp4"));

        QCOMPARE(ScreenCaptureRecorder::captureDirectory(QStringLiteral("/p/Show")), QStringLiteral("/p/Show/Captures"));
        // A path of blanks counts as no project, so the captures go to a general folder instead.
        QVERIFY(ScreenCaptureRecorder::captureDirectory(QStringLiteral("  ")).endsWith(QStringLiteral("/IloV2/Captures")));
    }

    void twoSnapshotsInOneSecondGetDistinctNames()
    {
        ScreenCaptureRecorder recorder;
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::snapshotFinished);
        QTemporaryDir dir;
        auto r = request(ScreenCaptureSelector::Snapshot);
        r.outputDirectory = dir.path();
        QVERIFY(recorder.start(r));
        QVERIFY(done.wait(10000));
        QVERIFY(recorder.start(r));
        QVERIFY(done.wait(10000));
        const QString a = QFileInfo(done.at(0).at(0).toString()).completeBaseName();
        const QString b = QFileInfo(done.at(1).at(0).toString()).completeBaseName();
        QVERIFY(a != b);
        // Within the same second the second name is the first one plus "_2".
        if (a.size() == b.size() - 2)
            QCOMPARE(b, a + QStringLiteral("_2"));
    }
};

// Written out because QTEST_MAIN would create the application object first and leave no place for
// the mount step before it.
int main(int argc, char *argv[])
{
    // Before any thread exists: a mount namespace of its own for the full disk.
    failingdisk::enterPrivateMounts();
    QApplication app(argc, argv);
    TestGuiScreenCaptureRecorder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_screencapturerecorder.moc"
#include "../common/stagingnames.h"
