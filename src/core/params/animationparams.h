#pragma once

#include "catalogue.h"
#include "filterparams.h"
#include "frameeditparams.h"
#include "settings_2d.h"
#include "settings_3d.h"
#include "settings_audio.h"
#include "settings_basic.h"
#include "settingslist.h"

#include <QtGlobal>

namespace ilo {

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
    VideoParams videoParams;
    ImageParams imageParams;
    LiveScreenParams liveScreenParams;
#define ILO_PARAMS_MEMBER(type, Stem, member) Stem##Settings member;
    ILO_FOR_EACH_SETTINGS(ILO_PARAMS_MEMBER)
#undef ILO_PARAMS_MEMBER
};

struct AnimationInstanceData {
    AnimationParams animationParams;
    FilterParams filterParams;
    FrameEditParams frameEditParams;
};

} // namespace ilo
