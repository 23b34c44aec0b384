#pragma once

// The one shared state object of the program. The main window holds it by value; every other
// window and thread gets a Core* and never owns it. The records it holds are plain types in
// namespace ilo, published here under their Core:: names.

#include "params/animationparams.h"
#include "params/presets.h"
#include "params/settingslist.h"
#include "util/coreutil.h"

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
    using WhiteChannelFunction = ilo::WhiteChannelFunction;
    using ColdWhiteChannelFunction = ilo::ColdWhiteChannelFunction;
    using WarmWhiteChannelFunction = ilo::WarmWhiteChannelFunction;

    static QJsonObject serializeWhiteChannelParams(const WhiteChannelParams &params);
    static WhiteChannelParams deserializeWhiteChannelParams(const QJsonObject &object);

    // Audio levels: smoothed, peak-normalised 0..1 levels from raw band energies (GUI thread).
    void updateAudioSpectrum(double low, double mid, double high);
    void updateAudioSpectrumBands(const QList<double> &bands);

    // Record timing at targetFPS.
    qint64 recordFramesForMs(double ms) const;
    qint64 recordFramesForPeriods(int periodFrames, int periods) const;

    // Frame-rate advice from the DMX channel load (44 us per channel on the wire).
    static constexpr int kRecommendedFpsMin = 1;
    static constexpr int kRecommendedFpsMax = 40;
    static int theoreticalFpsForChannelCount(int channelCount);
    static int recommendedFpsForChannelCount(int channelCount);
    int recommendedRecordFpsForPatch() const;

    // shared with the state object
    enum RenderResolution : int {
        Resolution640x480 = 0,
        Resolution1280x720 = 1,
        Resolution1920x1080 = 2,
        Resolution2560x1440 = 3,
        Resolution3840x2160 = 4,
    };
    static QSize getResolutionSize(RenderResolution resolution);

    // Rotates p about X by ax, then Y by ay, then Z by az (radians, right-handed).
    static QVector3D rotatePoint(const QVector3D &p, double ax, double ay, double az);

    // Modal, always-on-top message box titled "Message", shown through the dialog seam.
    static void ShowMessage(QString text);
    // The project's "Patch" folder; empty without an existing project folder.
    QString patchFolderPath(bool create) const;
    static void setOSAutoStart(bool enable);
    static void registerHprojFileAssociation();
    // Keeps an enable/disable pair of overlapping check boxes exclusive after one was clicked;
    // returns whether the switch is now on. Defined in util/switchpair.h (needs Qt Widgets).
    static inline bool changeEnableSwitchStyleSheet(QObject *sender, QCheckBox *enableBox,
                                                    QCheckBox *disableBox);

    // ==== end of white channel, utilities and platform hooks ====
};
