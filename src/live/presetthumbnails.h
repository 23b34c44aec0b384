#pragma once

// Thumbnails of library presets: the picture maker for each kind of preset (an animation frame,
// an image file, a video frame) that runs on the thumbnail pool, and the small synchronous icon
// made when a media source is added.

#include "core/params/audioframedata.h"
#include "core/params/presets.h"

#include <QImage>
#include <QString>

#include <functional>

namespace ilo {

using ThumbnailProducer = std::function<QImage()>;

// Types of the "Audio" tab (61..77 and 86..93): their thumbnails are rendered with audio levels.
bool isAudioDrivenAnimationType(AnimationType type);
// 0.8/0.5/0.3 for audio-driven types, silence for the others.
AudioFrameData thumbnailAudioLevels(AnimationType type);
// Where in a video its thumbnail is taken: one second after the trim start (negative = 0).
double videoThumbnailSeconds(qint64 trimStartMs);
// Size of an animation frame before it is fitted to the thumbnail.
inline constexpr int kThumbnailRenderSize = 256;

// A picture maker for the preset, or an empty function for kinds without a thumbnail (root
// presets excluded by the caller; live screen, audio, commands). Everything it needs is copied
// now; an animation is made now from the preset's current settings and owned by the maker, so
// it can run on any thread after the preset changed or went away. `timeSeconds` is the
// animation time rendered; negative means the time of day now.
ThumbnailProducer presetThumbnailProducer(const AnimationPreset *preset,
                                          double timeSeconds = -1.0);

// The small icon of a newly added image or video source, at most 56 x 56 with the aspect ratio
// kept, written to the preset's icon cache file. Blocks (a video for at most `videoTimeoutMs`).
// Returns the written path, or empty when there is no picture or it cannot be written.
QString createSmallSourceThumbnail(const AnimationPreset *preset, int videoTimeoutMs = 5000);

} // namespace ilo
