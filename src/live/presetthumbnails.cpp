/*
 * Makes preview pictures for presets in two ways. presetThumbnailProducer does no drawing itself
 * but returns a callable that grabs a video frame, loads an image or renders an animation when it
 * is run; an empty producer means the preset gets no picture this way. createSmallSourceThumbnail
 * does its work at once for image and video presets and stores the result in the icon cache.
 */
#include "presetthumbnails.h"

#include "thumbnailservice.h"

#include "animation/animationfactory.h"
#include "core/params/presets_media.h"

#include <QTime>

#include <algorithm>
#include <memory>

namespace ilo {

// These ranges match the audio ranges of kCategoryRanges in presetlibrarylayout.cpp; a new audio
// type has to be added in both.
bool isAudioDrivenAnimationType(AnimationType type)
{
    return (type >= 61 && type <= 77) || (type >= 86 && type <= 93);
}

AudioFrameData thumbnailAudioLevels(AnimationType type)
{
    // Fixed levels give audio-driven animations something to react to without live sound.
    AudioFrameData levels;
    if (isAudioDrivenAnimationType(type)) {
        levels.low = 0.8;
        levels.mid = 0.5;
        levels.high = 0.3;
    }
    return levels;
}

double videoThumbnailSeconds(qint64 trimStartMs)
{
    // One second past the trim start: 2500 ms gives 3.5, and a negative start counts as 0.
    return 1.0 + double(std::max<qint64>(0, trimStartMs)) / 1000.0;
}

ThumbnailProducer presetThumbnailProducer(const AnimationPreset *preset, double timeSeconds)
{
    if (!preset)
        return {};
    switch (preset->type) {
    case AudioPreset::kType:
    case LiveScreenPreset::kType:
    case 41:
    case 0:
    case 1:
        return {};
    case VideoPreset::kType: {
        const auto *video = dynamic_cast<const VideoPreset *>(preset);
        if (!video)
            return {};
        // Path and time are captured by value, so the producer does not need the preset to outlive
        // this call.
        const QString path = video->params.videoPath;
        const double seconds = videoThumbnailSeconds(video->params.trimStartMs);
        return [path, seconds]() {
            return ThumbnailService::grabVideoFrame(path, seconds, ThumbnailService::iconSize(),
                                                    ThumbnailService::kVideoFrameTimeoutMs);
        };
    }
    case ImagePreset::kType: {
        const auto *image = dynamic_cast<const ImagePreset *>(preset);
        if (!image)
            return {};
        const QString path = image->params.imagePath;
        return [path]() { return QImage(path); };
    }
    default:
        break;
    }
    // Shared by the copies of this one producer only, freed with the last of them.
    const std::shared_ptr<IAnimation> animation(AnimationFactory::createAnimation(preset));
    if (!animation)
        return {};
    const AudioFrameData levels = thumbnailAudioLevels(preset->type);
    // A negative time selects the current time of day. It is fixed here, so running the producer
    // later or repeatedly still uses the same moment.
    const double time =
        timeSeconds >= 0.0 ? timeSeconds : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    return [animation, levels, time]() {
        return animation->renderFrame(QSize(kThumbnailRenderSize, kThumbnailRenderSize), time,
                                      1.0, levels);
    };
}

QString createSmallSourceThumbnail(const AnimationPreset *preset, int videoTimeoutMs)
{
    if (!preset)
        return QString();
    QImage picture;
    if (const auto *image = dynamic_cast<const ImagePreset *>(preset)) {
        picture = QImage(image->params.imagePath);
    } else if (const auto *video = dynamic_cast<const VideoPreset *>(preset)) {
        // The first frame, already cut square by ffmpeg.
        picture = ThumbnailService::grabVideoFrame(video->params.videoPath, 0.0,
                                                   ThumbnailService::iconSize(), videoTimeoutMs);
    }
    // Covers both a source that could not be read and a preset that is neither image nor video.
    if (picture.isNull())
        return QString();
    // Fits the picture inside the square without cropping: 1120 by 560 becomes 56 by 28.
    const QImage small = picture.scaled(QSize(56, 56), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
    return ThumbnailService::saveToIconCache(small, preset->id);
}

} // namespace ilo
