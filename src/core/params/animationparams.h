#pragma once

#include "catalogue.h"
#include "filterparams.h"
#include "frameeditparams.h"
#include "settings_2d.h"
#include "settings_3d.h"
#include "settings_audio.h"
#include "settings_basic.h"
#include "settingslist.h"

#include <QRect>
#include <QString>
#include <QTime>
#include <QtGlobal>

namespace ilo {

// The video source (type 118). The video panel and remote control set the pending requests; the
// frame engine sends at most one of them to the player per live frame and clears what it sent.
struct VideoParams {
    QString videoPath;
    QTime knownLength = QTime(0, 0); // the length shown while the player reports none
    QTime seekTime;                  // a valid time is a pending request to seek there
    qint32 volume = 100;             // percent
    bool playPauseState = false;     // true while paused
    bool vid10SecFront = false;      // pending: jump 10 s forward
    bool vid10SecBack = false;       // pending: jump 10 s back
    bool returnStart = false;        // pending: go back to trimStartMs
    bool goEnd = false;              // pending: jump to the end
    qint64 trimStartMs = 0;
    qint64 trimEndMs = -1; // below 1 means the end of the video
};

// The image source (type 16). The frame engine loads the picture from the image preset; this
// copy is carried along.
struct ImageParams {
    QString imagePath;
};

// The live-screen source (type 17). The screen capture keeps its own rectangle; this copy is
// carried along.
struct LiveScreenParams {
    QRect captureRect;
};

// Gains by which a scene side multiplies the three audio levels before they reach its animation.
struct ReactionSettings {
    double bassGain = 1.0;   // low band
    double midGain = 1.0;    // mid band
    double trebleGain = 1.0; // high band
};

// Settings of the audio-file source (type 119), held by its preset.
struct AudioFileSettings {
    QString audioFilePath; // empty: the preset's own file
    ReactionSettings reaction;
    double defaultDurationSec = 5.0; // length of a new playlist block of this source
};

// The complete parameter set of one picture source: the type, the media parameters and the
// settings of every procedural type at once. Every member keeps its own values whatever `type`
// says; the factory copies only the member that belongs to `type`, so live rendering passes
// this struct by reference and never copies it per frame.
struct AnimationParams {
    AnimationType type = AnimationTypes::NoSource;
    VideoParams videoParams;
    ImageParams imageParams;
    LiveScreenParams liveScreenParams;
#define ILO_PARAMS_MEMBER(type, Stem, member) Stem##Settings member;
    ILO_FOR_EACH_SETTINGS(ILO_PARAMS_MEMBER)
#undef ILO_PARAMS_MEMBER

    // Made, copied and destroyed by the functions of animationparams.cpp: with a hundred settings
    // structs inside, each of them is several kilobytes of code that every file copying a
    // parameter set would otherwise compile again.
    AnimationParams();
    AnimationParams(const AnimationParams &other);
    AnimationParams(AnimationParams &&other) noexcept;
    AnimationParams &operator=(const AnimationParams &other);
    AnimationParams &operator=(AnimationParams &&other) noexcept;
    ~AnimationParams();
};

// One preset as used on one scene side: its parameters with the side's filter and frame edit.
struct AnimationInstanceData {
    AnimationParams animationParams;
    FilterParams filterParams;
    FrameEditParams frameEditParams;
};

} // namespace ilo
