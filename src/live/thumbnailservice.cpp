/*
 * Runs picture producers on a small thread pool, cuts each result to icon size, optionally saves
 * it as a PNG and delivers it through a future watcher. It also holds the helpers producers can
 * use: rendering one animation frame, or having ffmpeg decode one video frame to PNG over a pipe.
 * Failures along the way become a null picture or an empty path and are not thrown. The done
 * callback therefore runs for failed jobs too, and has to cope with both.
 */
#include "thumbnailservice.h"

#include "animation/ianimation.h"
#include "engine/audio/ffmpeglocator.h"
#include "platform/ilolog.h"
#include "platform/safewrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>

namespace {

struct ThumbResult {
    QImage image;
    QString path;
};

} // namespace

ThumbnailService *ThumbnailService::instance()
{
    static ThumbnailService service; // thread-safe initialisation, destroyed at exit
    return &service;
}

ThumbnailService::ThumbnailService()
{
    // A quarter of the cores, held to one or two threads: 2 cores give 0 and so 1, 8 give 2, and
    // 16 give 4 and so 2.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 4, 1, 2));
    m_pool.setThreadPriority(QThread::LowPriority);
    m_pool.setExpiryTimeout(30000);
}

ThumbnailService::~ThumbnailService()
{
    // Jobs use this pool's threads, so running and queued ones finish before the members go.
    m_pool.waitForDone();
}

void ThumbnailService::requestThumbnail(const QUuid &id, Producer producer, QObject *receiver,
                                        Done done, bool saveToCache)
{
    if (!producer || !receiver)
        return;
    // As a child of the receiver the watcher dies with it, which drops the callback while the job
    // itself still runs. Qt requires parent and child to share a thread, so the call must come
    // from the receiver's thread.
    auto *watcher = new QFutureWatcher<ThumbResult>(receiver);
    // Connected before setFuture, so that a job that finishes at once cannot signal before anyone
    // listens.
    connect(watcher, &QFutureWatcher<ThumbResult>::finished, receiver,
            [watcher, done = std::move(done)]() {
                // The result is copied out before the watcher is scheduled for deletion.
                const ThumbResult result = watcher->future().result();
                watcher->deleteLater();
                if (done)
                    done(result.image, result.path);
            });
    watcher->setFuture(QtConcurrent::run(&m_pool, [id, producer = std::move(producer),
                                                   saveToCache]() {
        QImage picture;
        // An exception left in the job would be stored in the future and thrown again by result()
        // on the receiver's thread.
        try {
            picture = producer();
        } catch (...) {
            picture = QImage();
        }
        ThumbResult result;
        result.image = fitToThumbnail(picture, iconSize());
        // Only a usable picture is written, so a failed job leaves an earlier cached icon for this
        // id in place.
        if (saveToCache && !result.image.isNull())
            result.path = saveToIconCache(result.image, id);
        return result;
    }));
}

QImage ThumbnailService::fitToThumbnail(const QImage &image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    // The scaled picture covers the size and overhangs in at most one direction: 200x100 for
    // 112x112 becomes 224x112, and the copy starts at left 56, top 0.
    const QImage scaled =
        image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const int left = std::max(0, (scaled.width() - size.width()) / 2);
    const int top = std::max(0, (scaled.height() - size.height()) / 2);
    return scaled.copy(left, top, size.width(), size.height())
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage ThumbnailService::renderAnimationFrame(IAnimation *animation, QSize size,
                                              double timeSeconds, const ilo::FilterParams *filter)
{
    if (!animation)
        return QImage();
    // Fixed levels make the picture independent of whatever is playing.
    AudioFrameData audio;
    audio.low = 0.8;
    audio.mid = 0.5;
    audio.high = 0.3;
    QImage frame = animation->renderFrame(size, timeSeconds, 1.0, audio);
    if (!frame.isNull() && filter)
        frame = IAnimation::applyFilter(frame, *filter);
    return frame;
}

QStringList ThumbnailService::videoFrameArguments(const QString &path, double seconds, QSize size)
{
    // QString::arg replaces both uses of a marker, so 112x112 gives
    // "scale=112:112:force_original_aspect_ratio=increase,crop=112:112". The "null" filter passes
    // the frame through unchanged.
    const QString filter = size.isEmpty()
        ? QStringLiteral("null")
        : QStringLiteral("scale=%1:%2:force_original_aspect_ratio=increase,crop=%1:%2")
              .arg(size.width())
              .arg(size.height());
    // "file:" keeps a name such as "http:..." or "concat:..." a plain file, and the whitelist
    // keeps ffmpeg from following anything but files.
    return {QStringLiteral("-v"), QStringLiteral("error"),
            QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
            QStringLiteral("-ss"), QString::number(std::max(0.0, seconds), 'f', 3),
            QStringLiteral("-i"), QStringLiteral("file:") + QFileInfo(path).absoluteFilePath(),
            QStringLiteral("-frames:v"), QStringLiteral("1"),
            QStringLiteral("-vf"), filter,
            QStringLiteral("-f"), QStringLiteral("image2pipe"),
            QStringLiteral("-vcodec"), QStringLiteral("png"),
            QStringLiteral("-")};
}

// Blocks the calling thread for up to timeoutMs plus the start and kill waits, so it belongs in a
// producer and not on the GUI thread.
QImage ThumbnailService::grabVideoFrame(const QString &path, double seconds, QSize size,
                                        int timeoutMs)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    const QString program = locateMediaTool(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return QImage();
    QProcess process;
    // Standard output carries the PNG bytes; error text mixed into it would spoil the picture.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, videoFrameArguments(path, seconds, size), QIODevice::ReadWrite);
    if (!process.waitForStarted(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return QImage();
    }
    // Closes ffmpeg's standard input, so it sees the end of input there and cannot wait for keys.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // The process is killed and briefly waited for, because destroying a QProcess that still
        // runs would have to end it first.
        process.kill();
        process.waitForFinished(1000);
        return QImage();
    }
    // Only a crash is caught here. An ordinary exit with an error code is settled by the decoding
    // below, which gives a null picture when there is no valid PNG.
    if (process.exitStatus() != QProcess::NormalExit)
        return QImage();
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

QString ThumbnailService::iconCacheFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    return QDir(documents).filePath(QStringLiteral("IloV2/LocalAnimIcons"));
}

QString ThumbnailService::iconCachePath(const QUuid &id)
{
    const QString folder = iconCacheFolder();
    // A null id has no file of its own; without this check all such pictures would share one name.
    if (folder.isEmpty() || id.isNull())
        return QString();
    return QDir(folder).filePath(id.toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
}

QString ThumbnailService::saveToIconCache(const QImage &image, const QUuid &id)
{
    if (image.isNull() || id.isNull())
        return QString();
    const QString path = iconCachePath(id);
    // The folder is created on demand, and mkpath also succeeds when it already exists.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString();
    QByteArray bytes;
    {
        // The buffer has its own scope, so it is closed and gone before the bytes are handed on.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return QString();
    }
    // A temporary file renamed over the old one: two jobs for one id never mix their bytes,
    // and a reader never sees half a file.
    QString reason;
    if (!ilo::writeFileSafely(path, bytes, &reason)) {
        qCWarning(lcLive).noquote() << "Icon cache: could not write" << path << "-" << reason;
        return QString();
    }
    return path;
}

#include "moc_thumbnailservice.cpp"
