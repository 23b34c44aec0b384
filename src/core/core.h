#pragma once

// The one shared state object of the program. The main window holds it by value; every other
// window and thread gets a Core* and never owns it. The records it holds are plain types in
// namespace ilo, published here under their Core:: names.

#include "params/animationparams.h"
#include "params/presets.h"
#include "params/settingslist.h"
#include "util/whitechannel.h"

#include <QList>
#include <QString>

class Core
{
public:
    // ==== animation catalogue, parameters and presets (core/params) ====
    // Catalogue of the animation types: display names, older names, tabs and icons.
    using AnimationTab = ilo::AnimationTab;
    static QString animationNameFromType(ilo::AnimationType type);
    static ilo::AnimationType animationTypeFromName(const QString &name);
    static QString animationIconResourcePath(ilo::AnimationType type);
    static AnimationTab animationTabFromType(ilo::AnimationType type);
    static QString animationTabName(AnimationTab tab);
    static bool isAudioAnimationType(ilo::AnimationType type);
    static bool isVolumeAnimationType(ilo::AnimationType type);

#define ILO_CORE_SETTINGS_ALIAS(type, Stem, member) using Stem##Settings = ilo::Stem##Settings;
    ILO_FOR_EACH_SETTINGS(ILO_CORE_SETTINGS_ALIAS)
#undef ILO_CORE_SETTINGS_ALIAS

    using AnimationType = ilo::AnimationType;
    using AnimationParams = ilo::AnimationParams;
    using VideoParams = ilo::VideoParams;
    using ImageParams = ilo::ImageParams;
    using LiveScreenParams = ilo::LiveScreenParams;
    using ReactionSettings = ilo::ReactionSettings;
    using AudioFileSettings = ilo::AudioFileSettings;
    using AnimationInstanceData = ilo::AnimationInstanceData;
    using FilterParams = ilo::FilterParams;
    using AnimationPreset = ilo::AnimationPreset;
    using FaceDirection = ilo::FaceDirection;

    // ==== end of animation catalogue, parameters and presets ====

    // ==== patch model, Art-Net records and device bookkeeping (core/model) ====

    Core();
    ~Core();
    Core(const Core &) = delete;
    Core &operator=(const Core &) = delete;

    int heaviestPatchChannelCount() const;

    QString projectFolder;

    double audioLow = 0.0;
    double audioMid = 0.0;
    double audioHigh = 0.0;
    QList<double> audioBands;
    QList<double> audioBandPeaks;
    double audioPeakLow = 0.1;
    double audioPeakMid = 0.1;
    double audioPeakHigh = 0.1;

    int targetFPS = 33;

    // ==== end of patch model ====

    // ==== white channel, utilities and platform hooks (core/util) ====
    using WhiteChannelParams = ilo::WhiteChannelParams;

    // ==== end of white channel, utilities and platform hooks ====
};
