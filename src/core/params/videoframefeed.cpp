#include "videoframefeed.h"

#include "exportvideoreader.h"
#include "presets_media.h"
#include "videoframepicture.h"
#include "videoframesnapshot.h"

#include "core/util/mediafile.h"
#include "platform/ilolog.h"
#include "platform/mediatools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>
#include <QVideoFrame>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace ilo {

namespace {

// The longest wait for ffprobe's look at a file.
constexpr int kLookTimeoutMs = 10000;
// How long stop() waits for the look or the decoder to end before leaving it to end alone.
constexpr unsigned long kStopWaitMs = 3000;

} // namespace

struct VideoFrameFeed::Shared {
    explicit Shared(std::shared_ptr<VideoFrameSnapshot> s)
        : snapshot(std::move(s))
    {
    }

    const std::shared_ptr<VideoFrameSnapshot> snapshot;
    std::atomic<int> route{int(Route::Unknown)};
    std::atomic_bool cancel{false};
    std::atomic<int> decoderStarts{0};

    // Guards what follows, and the snapshot's picture against a file that is no longer played.
    std::mutex mutex;
    std::condition_variable wake;
    quint64 generation = 0;   // grows with every file and every stop
    qint64 targetMs = -1;     // the time of the frame the player shows; below 0: none
    QVideoFrame waiting;      // the newest player frame not converted yet (at most one)

    // Publishes a picture of generation `g` unless the feed moved on since.
    void publish(quint64 g, const QImage &picture, qint64 ms)
    {
        const std::lock_guard lock(mutex);
        if (g == generation)
            snapshot->setFrame(picture, ms);
    }

    void run(const QString &path, quint64 g);
    void convert(quint64 g);
    void follow(const QString &path, quint64 g, const media::VideoStream &stream);
};

void VideoFrameFeed::Shared::run(const QString &path, quint64 g)
{
    const media::VideoStream stream = media::probeVideo(path, kLookTimeoutMs, &cancel);
    if (cancel.load())
        return;
    if (!stream.ok()) {
        route = int(Route::Unplayable);
        // A file that is not there is told as missing, where the player is given it.
        if (!QFileInfo(path).isFile())
            return;
        qWarning().noquote() << "Video cannot be played:" << stream.problem;
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [path, problem = stream.problem] { tellUnplayableVideo(path, problem); },
                Qt::QueuedConnection);
        return;
    }
    const bool canDecode = !locateMediaTool(QStringLiteral("ffmpeg")).isEmpty();
    if (playerFramesAreFaithful(stream) || !canDecode) {
        {
            const std::lock_guard lock(mutex);
            if (g != generation)
                return;
            route = int(Route::PlayerFrames);
        }
        convert(g);
        return;
    }
    {
        const std::lock_guard lock(mutex);
        if (g != generation)
            return;
        route = int(Route::OwnDecoder);
        waiting = QVideoFrame();
    }
    qCDebug(lcCore).noquote() << "[Video] decoded apart, as" << stream.pixelFormat
                              << "frames are not handed over as they are:" << path;
    follow(path, g, stream);
}

void VideoFrameFeed::Shared::convert(quint64 g)
{
    // The newest frame is converted; one that comes meanwhile replaces the one before it, so the
    // player's decoding never waits for the conversion and nothing piles up.
    while (!cancel.load()) {
        QVideoFrame frame;
        {
            std::unique_lock lock(mutex);
            // Every change this waits for is made under the lock and woken (stop(), a frame).
            wake.wait(lock, [&] { return cancel.load() || g != generation || waiting.isValid(); });
            if (cancel.load() || g != generation)
                break;
            if (!waiting.isValid())
                continue;
            frame = std::exchange(waiting, QVideoFrame());
        }
        publish(g, videoFramePicture(frame),
                frame.startTime() >= 0 ? frame.startTime() / 1000 : -1);
    }
}

void VideoFrameFeed::Shared::follow(const QString &path, quint64 g,
                                    const media::VideoStream &stream)
{
    const double fps = stream.fps > 0.0 ? std::clamp(stream.fps, 1.0, 60.0) : 30.0;
    ExportVideoReader reader(path, fps, ownDecoderSize(stream), &cancel);
    qint64 followed = -1;
    qint64 shownKey = 0;
    int counted = 0;
    while (!cancel.load()) {
        qint64 target = -1;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] {
                return cancel.load() || g != generation || (targetMs >= 0 && targetMs != followed);
            });
            if (cancel.load() || g != generation)
                break;
            if (targetMs < 0 || targetMs == followed)
                continue;
            target = targetMs;
        }
        const QImage picture = reader.frameAt(double(target) / 1000.0);
        followed = target;
        decoderStarts += reader.decoderStarts() - counted;
        counted = reader.decoderStarts();
        if (picture.isNull() || picture.cacheKey() == shownKey)
            continue;
        shownKey = picture.cacheKey();
        publish(g, picture, qint64(reader.lastFrameSec() * 1000.0));
    }
}

VideoFrameFeed::VideoFrameFeed(std::shared_ptr<VideoFrameSnapshot> snapshot)
    : m_shared(std::make_shared<Shared>(std::move(snapshot)))
{
}

VideoFrameFeed::~VideoFrameFeed()
{
    stop();
}

void VideoFrameFeed::setFile(const QString &path)
{
    stop();
    if (path.isEmpty())
        return;
    quint64 g = 0;
    {
        const std::lock_guard lock(m_shared->mutex);
        g = ++m_shared->generation;
        m_shared->targetMs = -1;
        m_shared->waiting = QVideoFrame();
        m_shared->route = int(Route::Unknown);
    }
    m_shared->cancel = false;
    m_worker.reset(QThread::create([shared = m_shared, path, g] { shared->run(path, g); }));
    m_worker->setObjectName(QStringLiteral("ilo-video-feed"));
    m_worker->start(QThread::LowPriority);
}

void VideoFrameFeed::stop()
{
    m_shared->cancel = true;
    {
        const std::lock_guard lock(m_shared->mutex);
        ++m_shared->generation;
        m_shared->targetMs = -1;
        m_shared->waiting = QVideoFrame();
        m_shared->route = int(Route::Unknown);
    }
    m_shared->wake.notify_all();
    if (!m_worker)
        return;
    if (!m_worker->wait(kStopWaitMs)) {
        // It ends on its own once its wait is over; it owns what it works on.
        QThread *left = m_worker.release();
        QObject::connect(left, &QThread::finished, left, &QObject::deleteLater);
        qWarning() << "A video decoder did not end in time; it is left to end alone.";
    }
    m_worker.reset();
}

void VideoFrameFeed::frameArrived(const QVideoFrame &frame)
{
    Shared &s = *m_shared;
    if (!frame.isValid()) {
        const std::lock_guard lock(s.mutex);
        s.targetMs = -1;
        s.waiting = QVideoFrame();
        s.snapshot->setFrame(QImage());
        return;
    }
    const qint64 ms = frame.startTime() >= 0 ? frame.startTime() / 1000 : -1;
    // The shown frame's own time is the most exact position there is.
    if (ms >= 0)
        s.snapshot->setPosition(ms);
    const std::lock_guard lock(s.mutex);
    switch (Route(s.route.load())) {
    case Route::PlayerFrames:
    case Route::Unknown:
        // Kept for the feed's thread, which converts the newest once the file is known.
        s.waiting = frame;
        s.targetMs = ms >= 0 ? ms : s.snapshot->state().positionMs;
        s.wake.notify_one();
        return;
    case Route::OwnDecoder:
        s.targetMs = ms >= 0 ? ms : s.snapshot->state().positionMs;
        s.wake.notify_one();
        return;
    case Route::Unplayable:
        return;
    }
}

VideoFrameFeed::Route VideoFrameFeed::route() const
{
    return Route(m_shared->route.load());
}

int VideoFrameFeed::decoderStarts() const
{
    return m_shared->decoderStarts.load();
}

bool VideoFrameFeed::playerFramesAreFaithful(const media::VideoStream &stream)
{
    // The decoded formats this Qt's FFmpeg backend names as what they are (its table of
    // formats); it names every other one after a format it does not convert it to. A file whose
    // picture is turned is shown unturned by the player.
    static const QStringList faithful{
        QStringLiteral("yuv420p"),   QStringLiteral("yuvj420p"),  QStringLiteral("yuv422p"),
        QStringLiteral("yuv420p10le"), QStringLiteral("nv12"),    QStringLiteral("nv21"),
        QStringLiteral("p010le"),    QStringLiteral("p016le"),    QStringLiteral("uyvy422"),
        QStringLiteral("yuyv422"),   QStringLiteral("gray"),      QStringLiteral("gray16le"),
        QStringLiteral("argb"),      QStringLiteral("0rgb"),      QStringLiteral("bgra"),
        QStringLiteral("bgr0"),      QStringLiteral("abgr"),      QStringLiteral("0bgr"),
        QStringLiteral("rgba"),      QStringLiteral("rgb0")};
    return stream.rotation == 0 && faithful.contains(stream.pixelFormat);
}

QSize VideoFrameFeed::ownDecoderSize(const media::VideoStream &stream)
{
    QSize shown = stream.size.isEmpty() ? QSize(640, 360) : stream.size;
    if (stream.rotation == 90 || stream.rotation == 270)
        shown.transpose();
    const int k = videoReductionFactor(shown);
    const auto even = [](int v) { return std::max(2, v - v % 2); };
    return QSize(even(shown.width() / k), even(shown.height() / k));
}

} // namespace ilo
