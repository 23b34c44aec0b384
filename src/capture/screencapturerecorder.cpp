/*
 * Captures a screen region as a PNG picture or as a video through ffmpeg, one capture at a time in
 * the whole process. start() checks the request, hides the program's windows and, after a short
 * wait, beginCapture() picks the screen and goes on to takeSnapshot() or startVideo(). A video is
 * paced by m_frameTimer on the recorder's thread, while a second thread owns the encoder and works
 * through queued open, write and finish calls in that order. Results return as queued calls or
 * through a future watcher and end in one of the signals. The paths that end a capture restore the
 * windows and clear the busy mark before they emit.
 */
#include "screencapturerecorder.h"

#include "capture/ffmpegpipeencoder.h"
#include "platform/filemessages.h"
#include "platform/overlaywindow.h"
#include "platform/programfolders.h"
#include "platform/safewrite.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPixmap>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

// With the warning level as default, the debug line about repeated frames shows only when the
// category is enabled by a logging rule.
Q_LOGGING_CATEGORY(lcRecorder, "ilo.capture.recorder", QtWarningMsg)

namespace ilo {

namespace {

// Kept in step with g_busyRecorder by setBusy() alone. The count is atomic, the pointer beside it
// is not, so busyRecorder() belongs on the thread that runs the recorders.
std::atomic_int g_busyCount{0};
// The one recorder that captures now (one capture at a time in the whole process).
ScreenCaptureRecorder *g_busyRecorder = nullptr;

// Empty when the picture is on disk, the reason otherwise.
QString savePng(const QImage &image, const QString &path)
{
    // The picture is encoded in memory first, so an encoding error leaves the target path
    // untouched. takeSnapshot() runs this on a worker thread, hence no access to the recorder.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "PNG");
        if (!writer.write(image))
            return writer.errorString();
    }
    QString reason;
    return writeFileSafely(path, bytes, &reason) ? QString() : reason;
}

} // namespace

ScreenCaptureRecorder::ScreenCaptureRecorder(QObject *parent)
    : QObject(parent)
    , m_frameTimer(new QTimer(this))
{
    // The default coarse timer may be off by some percent, which matters at intervals of 16 or 33
    // milliseconds.
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    connect(m_frameTimer, &QTimer::timeout, this, &ScreenCaptureRecorder::onVideoTick);
}

// The encoder thread is joined before the members go away, and the process-wide busy mark is
// released so that another recorder can start. No signal is emitted from here.
ScreenCaptureRecorder::~ScreenCaptureRecorder()
{
    m_frameTimer->stop();
    abortEncoding();
    restoreApplicationWindows();
    setBusy(false);
}

bool ScreenCaptureRecorder::anyBusy()
{
    return g_busyCount.load() > 0;
}

ScreenCaptureRecorder *ScreenCaptureRecorder::busyRecorder()
{
    return g_busyRecorder;
}

void ScreenCaptureRecorder::setBusy(bool busy)
{
    // Repeated calls with the same value change nothing, so the several paths that end a capture
    // cannot count down twice.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        ++g_busyCount;
        g_busyRecorder = this;
    } else {
        --g_busyCount;
        if (g_busyRecorder == this)
            g_busyRecorder = nullptr;
    }
}

QString ScreenCaptureRecorder::ffmpegExecutable()
{
    // ffmpeg beside the program first, then the one on the search path.
    const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ffmpeg")));
    if (beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // The bare name is the last resort, so the result is never empty and a missing program shows
    // up only when the encoder is opened.
    return onPath.isEmpty() ? QStringLiteral("ffmpeg") : onPath;
}

QString ScreenCaptureRecorder::captureDirectory(const QString &projectDir)
{
    // The autosaved project's folder is replaced at every close: its captures go to the
    // documents folder's, as without a project.
    if (!projectDir.trimmed().isEmpty() && !ilo::isProgramKeptFolder(projectDir))
        return QDir(projectDir).filePath(QStringLiteral("Captures"));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("IloV2/Captures"));
}

QString ScreenCaptureRecorder::uniqueFilePath(const QString &dir, const QString &baseName,
                                              const QString &extension)
{
    return uniqueFilePath(dir, baseName, extension, QDateTime::currentDateTime());
}

QString ScreenCaptureRecorder::uniqueFilePath(const QString &dir, const QString &baseName,
                                              const QString &extension, const QDateTime &now)
{
    const QString base = baseName.isEmpty() ? QStringLiteral("ScreenRecorder") : baseName;
    const QString stem = base + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QDir folder(dir);
    QString path = folder.filePath(stem + QLatin1Char('.') + extension);
    // The first file has no number and the second gets 2: stem.png, stem_2.png, stem_3.png. This
    // matters for captures within the same second, as the stem ends in seconds.
    for (int counter = 2; QFileInfo::exists(path); ++counter)
        path = folder.filePath(QStringLiteral("%1_%2.%3").arg(stem).arg(counter).arg(extension));
    return path;
}

// True means only that the capture is scheduled; its outcome arrives later as a signal. Each
// refusal emits captureFailed and returns before any window is hidden or the busy mark is set.
bool ScreenCaptureRecorder::start(const Request &request)
{
    if (m_busy || anyBusy()) {
        emit captureFailed(ScreenCaptureRecorder::tr("A screen recording is already in progress."));
        return false;
    }
    // A region dragged up or to the left may have a negative size; normalizing swaps its edges
    // before the size is tested.
    const QRect region = request.region.normalized();
    if (region.width() <= 1 || region.height() <= 1) {
        emit captureFailed(ScreenCaptureRecorder::tr("No valid recording area was selected."));
        return false;
    }
    Request active = request;
    active.region = region;
    // At least one frame per second keeps the divisions by fps in startVideo() and
    // onEncoderFinished() valid. The duration is held between 0.2 seconds and 10 minutes.
    active.fps = std::clamp(active.fps, 1, 60);
    active.maxDurationMs = std::clamp(active.maxDurationMs, 200, 600000);
    if (active.outputDirectory.isEmpty())
        active.outputDirectory = captureDirectory(QString());
    if (!QDir().mkpath(active.outputDirectory)) {
        emit captureFailed(ScreenCaptureRecorder::tr("The recording folder could not be created:\n%1")
                               .arg(active.outputDirectory));
        return false;
    }
    m_request = active;

    setBusy(true);
    m_cancelRequested = false;
    m_stopping = false;
    hideApplicationWindows();

    // The window system needs time to take the windows off the screen, or they would still be in
    // the first picture. Minimizing gets the longer wait, but only if a window was really hidden.
    const int waitMs = (m_request.hideMode == ScreenCaptureSelector::Minimize && !m_hiddenWindows.isEmpty())
                           ? 450
                           : 150;
    // The number ties the timer to this start. If the capture is abandoned during the wait and
    // another one begins, the old timer finds a different number and does not begin the new
    // capture early.
    const quint64 generation = ++m_generation;
    QTimer::singleShot(waitMs, this, [this, generation] {
        if (generation == m_generation && m_busy)
            beginCapture();
    });
    return true;
}

void ScreenCaptureRecorder::hideApplicationWindows()
{
    m_hiddenWindows.clear();
    if (m_request.hideMode == ScreenCaptureSelector::None)
        return;
    QWidgetList windows = QApplication::topLevelWidgets();
    // Windows without a parent come first and otherwise keep their order.
    // restoreApplicationWindows() walks the same list, so parents also return before their
    // children.
    std::stable_sort(windows.begin(), windows.end(), [](QWidget *a, QWidget *b) {
        return !a->parentWidget() && b->parentWidget();
    });
    for (QWidget *window : windows) {
        // Skipped windows get no record and are therefore not touched by the restore: one the user
        // had minimized stays minimized.
        if (!window->isVisible() || window->isMinimized()
            || window->property("iloCaptureOverlay").toBool())
            continue;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        HiddenWindow record;
        record.window = window;
        record.windowState = window->windowState();
        record.opacity = window->windowOpacity();
        // The branch taken here has to match the one in restoreApplicationWindows(), which reads
        // the same m_request.hideMode; start() replaces the request only when no capture is
        // running.
        if (m_request.hideMode == ScreenCaptureSelector::Transparent) {
            window->setWindowOpacity(0.0);
        } else if (type == Qt::Tool) {
            window->hide();
            record.hidden = true;
        } else {
            window->showMinimized();
        }
        m_hiddenWindows.append(record);
    }
}

// Can be called more than once: the list is emptied, so a second call, as from fail() after
// takeSnapshot(), does nothing. Windows deleted in the meantime are passed over.
void ScreenCaptureRecorder::restoreApplicationWindows()
{
    if (m_hiddenWindows.isEmpty())
        return;
    QWidget *first = nullptr;
    for (const HiddenWindow &record : std::as_const(m_hiddenWindows)) {
        QWidget *window = record.window.data();
        if (!window)
            continue;
        if (m_request.hideMode == ScreenCaptureSelector::Transparent) {
            window->setWindowOpacity(record.opacity);
        } else if (record.hidden) {
            window->show();
        } else {
            // Only the minimized flag is dropped, so a maximized or full-screen window comes back
            // as it was.
            window->setWindowState((record.windowState & ~Qt::WindowMinimized) | Qt::WindowActive);
            window->show();
        }
        if (!first && !window->parentWidget())
            first = window;
    }
    m_hiddenWindows.clear();
    if (first) {
        first->raise();
        first->activateWindow();
    }
}

void ScreenCaptureRecorder::beginCapture()
{
    // A stop() or cancel() during the wait only sets the flag, and it takes effect here, before
    // any picture is taken.
    if (m_cancelRequested) {
        restoreApplicationWindows();
        setBusy(false);
        emit captureCancelled();
        return;
    }
    // The screen under the region's centre wins and the rest is cut off. Take a second screen at x
    // = 1920 and a region from x = 1800, 800 wide: the centre lies at 2199, so the part from 1920
    // on is captured, 680 wide.
    QScreen *screen = QGuiApplication::screenAt(m_request.region.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen) {
        fail(ScreenCaptureRecorder::tr("No screen was found."));
        return;
    }
    const QRect geometry = screen->geometry();
    const QRect clipped = m_request.region.intersected(geometry);
    if (clipped.width() <= 1 || clipped.height() <= 1) {
        fail(ScreenCaptureRecorder::tr("The selected area is outside the screen."));
        return;
    }
    m_screen = screen;
    // From global to screen-relative coordinates, as grabRegion() passes them to that screen's
    // grabWindow(); in the example above x becomes 0.
    m_screenRect = clipped.translated(-geometry.topLeft());

    emit captureStarted(m_request.mode);
    if (m_request.mode == ScreenCaptureSelector::Snapshot)
        takeSnapshot();
    else
        startVideo();
}

QImage ScreenCaptureRecorder::grabRegion() const
{
    // A null image tells the callers that nothing was grabbed: a snapshot or the start of a video
    // fails, a running video repeats its last picture.
    if (!m_screen)
        return QImage();
    const QPixmap pixmap = m_screen->grabWindow(0, m_screenRect.x(), m_screenRect.y(), m_screenRect.width(),
                                                m_screenRect.height());
    return pixmap.toImage();
}

void ScreenCaptureRecorder::fail(const QString &text)
{
    // The windows are back and the recorder is free before the signal, so a handler can show a
    // message or start again at once.
    restoreApplicationWindows();
    setBusy(false);
    emit captureFailed(text);
}

static QString screenCaptureFailureText()
{
    const QString limitation = screenGrabLimitation();
    const QString text = ScreenCaptureRecorder::tr("The screen image could not be captured.");
    return limitation.isEmpty() ? text : text + QLatin1Char('\n') + limitation;
}

void ScreenCaptureRecorder::takeSnapshot()
{
    const QImage picture = grabRegion();
    // The windows return right after the grab; encoding and writing the file go on without them
    // being hidden.
    restoreApplicationWindows();
    if (picture.isNull()) {
        fail(screenCaptureFailureText());
        return;
    }
    const QString path = uniqueFilePath(m_request.outputDirectory, m_request.baseName, QStringLiteral("png"));
    auto *watcher = new QFutureWatcher<QString>(this);
    // The recorder stays busy until the file is written. Path and picture are captured by value,
    // as the members may not describe this capture's result.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, path, picture] {
        watcher->deleteLater();
        const QString reason = watcher->result();
        setBusy(false);
        if (reason.isEmpty()) {
            emit snapshotFinished(path, picture);
        } else {
            QString text = ScreenCaptureRecorder::tr("The image could not be saved:\n%1").arg(path);
            text += QLatin1Char('\n') + fileReasonLine(reason);
            emit captureFailed(text);
        }
    });
    watcher->setFuture(QtConcurrent::run(savePng, picture, path));
}

void ScreenCaptureRecorder::startVideo()
{
    const QImage picture = grabRegion();
    if (picture.isNull()) {
        fail(screenCaptureFailureText());
        return;
    }
    // The frame size comes from the picture, not from m_screenRect, because a grab on a scaled
    // display has more pixels than the logical rectangle. Clearing the lowest bit makes both sides
    // even: 641 × 361 becomes 640 × 360.
    const QSize frameSize(picture.width() & ~1, picture.height() & ~1);
    if (frameSize.width() <= 1 || frameSize.height() <= 1) {
        fail(ScreenCaptureRecorder::tr("The recording area is too small."));
        return;
    }
    m_outputPath = uniqueFilePath(m_request.outputDirectory, m_request.baseName, QStringLiteral("mp4"));
    // Ten seconds at 30 frames per second give 300 frames. The lower limit matters for 200 ms at 1
    // frame per second, where the division gives 0.
    m_totalFrames = std::max<qint64>(1, qint64(m_request.maxDurationMs) * m_request.fps / 1000);
    m_framesSent = 0;
    m_repeated = 0;
    m_firstPicture = picture;
    m_lastPicture = picture;
    // New objects for each recording, shared with the queued calls: a call that runs late still
    // has valid flags and cannot disturb the next recording.
    m_pendingFrames = std::make_shared<std::atomic_int>(0);
    m_encoderFailed = std::make_shared<std::atomic_bool>(false);
    m_abortFlag = std::make_shared<std::atomic_bool>(false);

    // Neither the thread nor the encoder has a parent, as an object with a parent cannot be moved
    // to another thread. shutdownEncoder() deletes both.
    m_encoderThread = new QThread;
    m_encoderThread->setObjectName(QStringLiteral("ScreenCaptureEncoder"));
    m_encoder = new FfmpegPipeEncoder;
    m_encoder->setAbortFlag(m_abortFlag);
    if (m_backlogWaitMs > 0)
        m_encoder->setMaxBacklogWaitMs(m_backlogWaitMs);
    if (m_backlogBytes > 0)
        m_encoder->setMaxBacklogBytes(m_backlogBytes);
    m_encoder->moveToThread(m_encoderThread);
    m_encoderThread->start(QThread::InheritPriority);

    const QString program = m_encoderProgram.isEmpty() ? ffmpegExecutable() : m_encoderProgram;
    FfmpegPipeEncoder *encoder = m_encoder;
    const auto failed = m_encoderFailed;
    const QString output = m_outputPath;
    const int fps = m_request.fps;
    QPointer<ScreenCaptureRecorder> self(this);
    // Queued before the first sendFrame(), so the encoder is opened before it is written to. An
    // error travels back through qApp, and self is tested only there, on the main thread, since
    // the recorder may be gone by then.
    QMetaObject::invokeMethod(encoder, [encoder, failed, program, output, frameSize, fps, self] {
        QString error;
        if (!encoder->open(program, output, frameSize, fps, &error)) {
            failed->store(true);
            QMetaObject::invokeMethod(qApp, [self, error] { if (self) self->onEncoderError(error); },
                                      Qt::QueuedConnection);
        }
    }, Qt::QueuedConnection);

    // The first picture goes out before the clock starts and stands for time zero; the + 1 in
    // onVideoTick() counts it.
    sendFrame(picture, 1);
    m_clock.start();
    m_frameTimer->start(std::max(1, 1000 / m_request.fps));
    emit progressChanged(0, m_request.maxDurationMs);
    // A video of a single frame is complete already and ends without waiting for a tick.
    if (m_framesSent >= m_totalFrames)
        stopVideo(false);
}

void ScreenCaptureRecorder::sendFrame(const QImage &picture, qint64 count)
{
    if (!m_encoder || count <= 0)
        return;
    const auto pending = m_pendingFrames;
    const auto failed = m_encoderFailed;
    FfmpegPipeEncoder *encoder = m_encoder;
    QPointer<ScreenCaptureRecorder> self(this);
    // Counts queued calls, not frames: one call may write the same picture several times. The
    // encoder thread lowers it after each call, even for those skipped after a failure.
    ++*pending;
    QMetaObject::invokeMethod(encoder, [encoder, pending, failed, picture, count, self] {
        // After the first failure the remaining queued pictures are dropped, so one error is
        // reported instead of one for each picture.
        if (!failed->load() && !encoder->write(picture, int(count))) {
            failed->store(true);
            const QString error = encoder->lastError();
            QMetaObject::invokeMethod(qApp, [self, error] { if (self) self->onEncoderError(error); },
                                      Qt::QueuedConnection);
        }
        --*pending;
    }, Qt::QueuedConnection);
    // Frames are counted when queued, not when written, so the pace does not depend on the
    // encoder.
    m_framesSent += count;
}

void ScreenCaptureRecorder::onVideoTick()
{
    if (m_stopping)
        return;
    if (m_cancelRequested) {
        stopVideo(true);
        return;
    }
    const qint64 elapsed = m_clock.elapsed();
    emit progressChanged(int(std::min<qint64>(elapsed, m_request.maxDurationMs)), m_request.maxDurationMs);
    if (m_framesSent >= m_totalFrames) {
        stopVideo(false);
        return;
    }
    // The frames due follow from the time elapsed, not from the number of ticks. At 30 frames per
    // second and 100 ms, 30 × 100 / 1000 + 1 = 4 are due; if 2 were sent, the new picture is
    // written twice. Late ticks therefore do not shorten the video.
    const qint64 due = std::min<qint64>(m_totalFrames, qint64(m_request.fps) * elapsed / 1000 + 1);
    if (due <= m_framesSent)
        return;

    QImage picture;
    // When the encoder falls behind by 2 × fps calls (60 at 30 frames per second, never fewer than
    // 4), no new picture is grabbed and the last one is sent again. QImage shares its data, so
    // these repeats add almost no memory to the queue.
    if (m_pendingFrames->load() < std::max(4, 2 * m_request.fps))
        picture = grabRegion();
    if (picture.isNull()) {
        picture = m_lastPicture;
        ++m_repeated;
    } else {
        m_lastPicture = picture;
    }
    sendFrame(picture, due - m_framesSent);
    if (m_framesSent >= m_totalFrames)
        stopVideo(false);
}

void ScreenCaptureRecorder::stopVideo(bool discard)
{
    if (m_stopping)
        return;
    // Stays set until the encoder has reported back, which keeps further ticks, stops and encoder
    // errors from ending the same video twice.
    m_stopping = true;
    m_frameTimer->stop();
    restoreApplicationWindows();

    if (discard || !m_encoder) {
        // Blocks until the encoder thread has ended and also clears m_stopping, so the recorder is
        // ready for a new start when the signal goes out.
        abortEncoding();
        setBusy(false);
        emit captureCancelled();
        return;
    }

    if (m_repeated > 0)
        qCDebug(lcRecorder) << "[ScreenCaptureRecorder] repeated frames:" << m_repeated;
    FfmpegPipeEncoder *encoder = m_encoder;
    const auto failed = m_encoderFailed;
    QPointer<ScreenCaptureRecorder> self(this);
    // Queued behind all pictures already sent, so they are written before finish() closes the
    // video, while the caller goes on at once. The recorder stays busy until onEncoderFinished().
    QMetaObject::invokeMethod(encoder, [encoder, failed, self] {
        bool ok = false;
        QString reason;
        if (failed->load()) {
            reason = encoder->lastError();
            encoder->abort();
        } else {
            ok = encoder->finish(&reason);
        }
        QMetaObject::invokeMethod(qApp, [self, ok, reason] { if (self) self->onEncoderFinished(ok, reason); },
                                  Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void ScreenCaptureRecorder::onEncoderFinished(bool ok, const QString &reason)
{
    // No encoder means the recording was aborted while this result was on its way, and its end has
    // been reported already.
    if (!m_encoder)
        return;
    shutdownEncoder(false);
    // The length of the video itself, not the time on the clock: 300 frames at 30 per second are
    // 10 seconds.
    const double duration = double(m_framesSent) / m_request.fps;
    const QImage first = m_firstPicture;
    m_firstPicture = QImage();
    m_lastPicture = QImage();
    m_stopping = false;
    setBusy(false);
    if (ok)
        emit recordingFinished(m_outputPath, duration, first);
    else
        emit captureFailed(
            ScreenCaptureRecorder::tr("The video recording could not be created.\n%1").arg(reason));
}

void ScreenCaptureRecorder::onEncoderError(const QString &text)
{
    // While the video is stopping, the queued final call sees the failed flag and delivers the
    // reason itself, so reporting here would announce the failure twice.
    if (!m_encoder || m_stopping)
        return;
    m_stopping = true;
    m_frameTimer->stop();
    m_encoderFailed->store(true);
    m_abortFlag->store(true);
    shutdownEncoder(true);
    m_firstPicture = QImage();
    m_lastPicture = QImage();
    m_stopping = false;
    fail(text.isEmpty() ? ScreenCaptureRecorder::tr("Video encoder error.") : text);
}

void ScreenCaptureRecorder::shutdownEncoder(bool abort)
{
    if (!m_encoderThread)
        return;
    // The blocking call waits its turn in the encoder thread's queue. It must not be made from
    // that thread, where it would deadlock, nor when the thread is not running, as nobody would
    // answer it.
    if (abort && m_encoder && m_encoderThread->isRunning()) {
        // A write or finish that waits for ffmpeg sees the abort flag and returns promptly, so
        // this wait is short even when ffmpeg reads nothing.
        FfmpegPipeEncoder *encoder = m_encoder;
        QMetaObject::invokeMethod(encoder, [encoder] { encoder->abort(); }, Qt::BlockingQueuedConnection);
    }
    m_encoderThread->quit();
    // The encoder is deleted only after its thread has ended, because queued calls use it through
    // a plain pointer.
    m_encoderThread->wait();
    delete m_encoder;
    delete m_encoderThread;
    m_encoder = nullptr;
    m_encoderThread = nullptr;
}

void ScreenCaptureRecorder::stop()
{
    if (!m_busy || m_stopping)
        return;
    if (m_request.mode == ScreenCaptureSelector::Video && m_frameTimer->isActive()) {
        stopVideo(false);
        return;
    }
    // Without running frames there is no video to finish, so a stop during the initial wait
    // becomes a cancellation in beginCapture(). A snapshot already being saved is not affected,
    // and start() clears the flag.
    m_cancelRequested = true;
}

// True when nothing was running or the file was saved; false after a failure, a cancellation or
// the deadline. A local event loop is needed because the results arrive as queued calls on this
// thread.
bool ScreenCaptureRecorder::finishBeforeExit()
{
    if (!m_busy)
        return true;
    bool saved = false;
    QEventLoop loop;
    const auto done = [&loop] { loop.quit(); };
    const auto savedDone = [&loop, &saved] {
        saved = true;
        loop.quit();
    };
    // Connected after the owner's handlers: those run first (a finished video becomes a preset).
    const QList<QMetaObject::Connection> connections{
        connect(this, &ScreenCaptureRecorder::recordingFinished, &loop, savedDone),
        connect(this, &ScreenCaptureRecorder::snapshotFinished, &loop, savedDone),
        connect(this, &ScreenCaptureRecorder::captureFailed, &loop, done),
        connect(this, &ScreenCaptureRecorder::captureCancelled, &loop, done),
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, done);
    deadline.start(std::max(0, m_exitWaitMs));
    // A snapshot is taken and saved by itself; a video ends as the frame's Stop button ends it.
    if (m_request.mode == ScreenCaptureSelector::Video)
        stop();
    // stop() may have ended the capture directly, and a quit() before exec() has no effect, so the
    // loop would then run until the deadline. User input is held back so that no click starts
    // something new meanwhile.
    if (m_busy)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The handlers refer to local variables, and abandonForExit() emits captureFailed itself, so
    // they are removed first.
    for (const QMetaObject::Connection &connection : connections)
        disconnect(connection);
    if (m_busy) {
        abandonForExit();
        return false;
    }
    return saved;
}

void ScreenCaptureRecorder::abortEncoding()
{
    // Both flags are raised before shutdownEncoder(), whose blocking call has to wait for a
    // running write; that write returns early only if it sees the abort flag. The pointers are
    // null until the first video, and the destructor comes here in that case too.
    if (m_encoderFailed)
        m_encoderFailed->store(true);
    if (m_abortFlag)
        m_abortFlag->store(true);
    shutdownEncoder(true);
    m_firstPicture = QImage();
    m_lastPicture = QImage();
    m_stopping = false;
}

void ScreenCaptureRecorder::abandonForExit()
{
    qCWarning(lcRecorder) << "[ScreenCaptureRecorder] not finished before the program ended:"
                          << m_outputPath;
    m_frameTimer->stop();
    // Makes a start timer that is still waiting find a different number, so beginCapture() does
    // not run after the capture was given up.
    ++m_generation;
    abortEncoding();
    restoreApplicationWindows();
    setBusy(false);
    if (m_request.mode == ScreenCaptureSelector::Video)
        emit captureFailed(ScreenCaptureRecorder::tr("The video recording could not be finished "
                                                     "before the program closed; no file was "
                                                     "kept:\n%1")
                               .arg(m_outputPath));
    else
        emit captureFailed(ScreenCaptureRecorder::tr(
            "The snapshot could not be saved before the program closed."));
}

void ScreenCaptureRecorder::cancel()
{
    if (!m_busy)
        return;
    m_cancelRequested = true;
    // Running frames are discarded at once. Before they start, only the flag is set and
    // beginCapture() acts on it; once the timer has stopped for saving, the file is still
    // completed.
    if (m_frameTimer->isActive())
        stopVideo(true);
}

} // namespace ilo

#include "moc_screencapturerecorder.cpp"
