#pragma once

#include <QString>

namespace ilo {

// Transition used to mix two pictures of a group, stored as an int.
enum FadeEffect : int {
    FadeBlur = 0,
    FadeCheckerboard = 1,
    FadeCircleExpand = 2,
    FadeCrossfade = 3,
    FadeDiamondWipe = 4,
    FadeDissolve = 5,
    FadeHorizontalStrips = 6,
    FadePageCurl = 7,
    FadePixelate = 8,
    FadeSlide = 9,
    FadeSpin = 10,
    FadeSwirl = 11,
    FadeWipe = 12,
};

constexpr int kFadeEffectCount = FadeWipe + 1;

// Label of a transition in the live window ("Blur" .. "Swirl"); empty for the wipe, which the
// live window does not offer, and for numbers outside 0..12.
QString fadeEffectLabel(int effect);

} // namespace ilo
