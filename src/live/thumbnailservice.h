#pragma once

// Makes the small square pictures of sources and presets without blocking the GUI thread. A
// caller hands over a producer (a callable returning one picture); the service runs it on its
// own small pool of low-priority threads, fits the picture to iconSize(), stores it as a PNG in
// the per-user icon cache and hands picture and file path back on the receiver's thread.
//
// Producers run on a pool thread: they must own everything they use (a file path, or their own
// animation object), never a preset or Core.

#include "core/params/filterparams.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QUuid>

#include <functional>

class IAnimation;

class ThumbnailService : public QObject
{
    Q_OBJECT

public:
    using Producer = std::function<QImage()>;
    using Done = std::function<void(const QImage &image, const QString &path)>;

    // The single instance, made on first use (thread-safe) and destroyed at process exit.
    static ThumbnailService *instance();
    static QSize iconSize() { return QSize(112, 112); }

    // Queues one job. Nothing happens without a producer or a receiver. `done` runs on the
    // receiver's thread, and not at all when the receiver is destroyed first.
    void requestThumbnail(const QUuid &id, Producer producer, QObject *receiver, Done done,
                          bool saveToCache = true);

    // Covers `size` with the aspect ratio kept (smooth) and cuts out the centre, as
    // premultiplied ARGB. A null picture or an empty size gives a null picture.
    static QImage fitToThumbnail(const QImage &image, QSize size);
    // One frame of the animation at `timeSeconds` (audio levels 0.8/0.5/0.3), filtered when a
    // filter is given. No animation: a null picture.
    static QImage renderAnimationFrame(IAnimation *animation, QSize size, double timeSeconds,
                                       const ilo::FilterParams *filter = nullptr);
    // The time-out for one video frame from ffmpeg: it ends an ffmpeg that hangs. On a busy
    // machine starting ffmpeg and decoding one frame can take many seconds; that is no reason to
    // show no picture.
    static constexpr int kVideoFrameTimeoutMs = 30000;
    // One frame of a video file at `seconds`, scaled and cut to `size` by ffmpeg (an empty size
    // keeps the video's own). A missing file, a missing ffmpeg, a time-out or undecodable output
    // give a null picture.
    static QImage grabVideoFrame(const QString &path, double seconds, QSize size, int timeoutMs);
    // The ffmpeg arguments grabVideoFrame uses for an existing file.
    static QStringList videoFrameArguments(const QString &path, double seconds, QSize size);
    // Writes the picture as "<id without braces>.png" into iconCacheFolder() through a
    // temporary file that replaces the old one in one step. Returns the path, or empty.
    static QString saveToIconCache(const QImage &image, const QUuid &id);
    // "IloV2/LocalAnimIcons" in the user's documents folder.
    static QString iconCacheFolder();
    static QString iconCachePath(const QUuid &id);

    int maxThreadCount() const { return m_pool.maxThreadCount(); }
    // Waits until every queued job has run (for tests and shutdown).
    bool waitForDone(int msecs = -1) { return m_pool.waitForDone(msecs); }

private:
    ThumbnailService();
    ~ThumbnailService() override;

    QThreadPool m_pool;
};
