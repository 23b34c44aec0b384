#pragma once

// The one shared state object of the program. The main window holds it by value; every other
// window and thread gets a Core* and never owns it. The records it holds are plain types in
// namespace ilo, published here under their Core:: names.

#include "params/animationparams.h"
#include "params/periodtable.h"
#include "params/presets.h"
#include "params/presets_convert.h"
#include "params/presets_media.h"
#include "params/rootpresets.h"
#include "params/settingslist.h"
#include "util/whitechannel.h"

#include <QList>
#include <QString>

class Core
{
public:
    // ==== animation catalogue, parameters and presets (core/params) ====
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

    // Presets: one class per procedural type with a preset kind, the media presets, the library.
#define ILO_CORE_PRESET_ALIAS(type, Stem, member)                                                  \
    ILO_IF_PRESET(Stem)(using ILO_PRESET_CLASS(Stem) = ilo::ILO_PRESET_CLASS(Stem);)
    ILO_FOR_EACH_SETTINGS(ILO_CORE_PRESET_ALIAS)
#undef ILO_CORE_PRESET_ALIAS
    using ImagePreset = ilo::ImagePreset;
    using LiveScreenPreset = ilo::LiveScreenPreset;
    using VideoPreset = ilo::VideoPreset;
    using AudioPreset = ilo::AudioPreset;
    using VideoInstance = ilo::VideoInstance;
    using PresetLibrary = ilo::PresetLibrary;

    static QString presetIconPath(const AnimationPreset *preset)
    {
        return ilo::presetIconPath(preset);
    }
    static bool copyPresetSettingsToParams(const AnimationPreset *preset, AnimationParams &params)
    {
        return ilo::copyPresetSettingsToParams(preset, params);
    }
    static bool copyParamsToPresetSettings(const AnimationParams &params, AnimationPreset *preset)
    {
        return ilo::copyParamsToPresetSettings(params, preset);
    }
    static int resolveAnimationType(const QUuid &id, const QString &typeName, int storedType,
                                    const PresetLibrary &library)
    {
        return ilo::resolveAnimationType(id, typeName, storedType, library);
    }
    static QUuid findRootIdByType(AnimationType type, const PresetLibrary *library)
    {
        return ilo::findRootIdByType(type, library);
    }
    static double periodTableFramesToMs(int frames, int periods)
    {
        return ilo::periodTableFramesToMs(frames, periods);
    }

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
