// Media sides of a scene: videos (the GUI thread's players, or export readers during an export)
// and the live screen.

#include "framerendererthread.h"

#include "capture/livescreensource.h"
#include "core/core.h"
#include "core/params/exportvideoreader.h"

#include <QDateTime>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A trim seek is asked for once; the player's position reaches the snapshot a little later, so
// the same request is not repeated for this long.
constexpr qint64 kTrimSeekRepeatMs = 250;
// How close to the trim end playback may come before it is sent back to the trim start.
constexpr qint64 kTrimEndMarginMs = 50;
// How far before the trim start playback may be before it is sent to the trim start.
constexpr qint64 kTrimStartMarginMs = 100;

// The source picture: `frame` scaled to `size` (aspect ratio ignored), in the pipeline's format.
QImage sourcePicture(const QImage &frame, QSize size)
{
    if (frame.isNull())
        return QImage();
    QImage picture = frame.size() == size
        ? frame
        : frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

// The end of the trim window in ms: the trim end, or the duration when no end is set or the end
// lies beyond the duration. 0 or less when neither is known.
qint64 trimEndMs(qint64 trimEnd, qint64 durationMs)
{
    if (trimEnd < 1 || (durationMs > 0 && durationMs < trimEnd))
        return durationMs;
    return trimEnd;
}

// What a video side works from: the player's state and the trim window in ms (the start never
// below 0, the end as trimEndMs gives it).
struct TrimmedVideo {
    ilo::VideoFrameSnapshot::State state;
    qint64 startMs = 0;
    qint64 endMs = 0;
};

// Nothing when the preset has no player for the context.
std::optional<TrimmedVideo> trimmedVideo(ilo::VideoPreset &preset, const ilo::VideoParams &params,
                                         const QString &contextKey)
{
    const std::shared_ptr<ilo::VideoInstance> instance = preset.getInstance(contextKey);
    if (!instance)
        return std::nullopt;
    TrimmedVideo video{instance->snapshot->state()};
    video.startMs = std::max<qint64>(0, params.trimStartMs);
    video.endMs = trimEndMs(params.trimEndMs, video.state.durationMs);
    return video;
}

} // namespace

QImage FrameRendererThread::liveScreenPicture(QSize sourceSize)
{
    return sourcePicture(ilo::LiveScreenSource::instance()->latestFrame(), sourceSize);
}

QImage FrameRendererThread::videoSidePicture(ilo::VideoPreset &preset,
                                             const ilo::VideoParams &params,
                                             const QString &contextKey, QSize sourceSize)
{
    return m_passExporting ? exportVideoPicture(preset, params, contextKey, sourceSize)
                           : liveVideoPicture(preset, params, contextKey, sourceSize);
}

QImage FrameRendererThread::liveVideoPicture(ilo::VideoPreset &preset,
                                             const ilo::VideoParams &params,
                                             const QString &contextKey, QSize sourceSize)
{
    const std::optional<TrimmedVideo> video = trimmedVideo(preset, params, contextKey);
    if (!video)
        return QImage();
    const auto &[state, start, end] = *video;
    if (state.playing) {
        // Without a known end, or with an end before the start, there is no window to keep
        // playback in: only the start is enforced.
        const bool pastEnd = end > start && state.positionMs >= end - kTrimEndMarginMs;
        const bool beforeStart = state.positionMs < start - kTrimStartMarginMs;
        if (pastEnd || beforeStart) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            const auto last = m_lastTrimSeekMs.constFind(contextKey);
            if (last == m_lastTrimSeekMs.constEnd() || now - *last >= kTrimSeekRepeatMs
                || now < *last) {
                m_lastTrimSeekMs.insert(contextKey, now);
                // The player belongs to the GUI thread: the seek travels as a queued command.
                emit videoCommandRequested(preset.id, contextKey, VideoSeekMs, start);
            }
        }
    }
    return sourcePicture(state.frame, sourceSize);
}

QImage FrameRendererThread::exportVideoPicture(ilo::VideoPreset &preset,
                                               const ilo::VideoParams &params,
                                               const QString &contextKey, QSize sourceSize)
{
    const std::optional<TrimmedVideo> video = trimmedVideo(preset, params, contextKey);
    if (!video)
        return QImage();
    const auto &[state, start, end] = *video;
    const double startSec = start / 1000.0;

    // Where the player stood when this export first met the context, kept for the whole export.
    auto origin = m_videoStartSec.find(contextKey);
    if (origin == m_videoStartSec.end()) {
        double position = state.positionMs / 1000.0;
        if (position < startSec || (end > 0 && position >= end / 1000.0))
            position = startSec;
        origin = m_videoStartSec.insert(contextKey, position);
    }
    double t = *origin;
    if (!params.playPauseState)
        t += m_passExportClock - m_exportClockOrigin;
    if (start < end) {
        const double window = (end - start) / 1000.0;
        double into = std::fmod(t - startSec, window);
        if (into < 0.0)
            into += window;
        t = into + startSec;
    }
    QString path;
    {
        QMutexLocker lock(&m_core->parameterMutex);
        path = preset.params.videoPath;
    }
    return sourcePicture(exportVideoFrame(QStringLiteral("live|") + contextKey, path, t),
                         sourceSize);
}

QImage FrameRendererThread::exportVideoFrame(const QString &key, const QString &path,
                                             double seconds)
{
    std::unique_ptr<ilo::ExportVideoReader> &reader = m_exportReaders[key];
    if (!reader || reader->path() != path)
        reader = std::make_unique<ilo::ExportVideoReader>(path, kExportFps, m_renderSize);
    return reader->frameAt(seconds);
}

void FrameRendererThread::clearExportReaders()
{
    m_exportReaders.clear();
}

void FrameRendererThread::resetExportVideo()
{
    clearExportReaders();
    m_videoStartSec.clear();
}
