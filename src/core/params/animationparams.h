#pragma once

#include "filterparams.h"
#include "frameeditparams.h"
#include "settings_2d.h"
#include "settings_3d.h"
#include "settings_audio.h"
#include "settings_basic.h"

namespace ilo {

using AnimationType = qint32;

struct VideoParams {
};
struct ImageParams {
};
struct LiveScreenParams {
};
struct ReactionSettings {
};
struct AudioFileSettings {
};

struct AnimationParams {
    AnimationType type = 0;
};

struct AnimationInstanceData {
    AnimationParams animationParams;
    FilterParams filterParams;
    FrameEditParams frameEditParams;
};

} // namespace ilo
