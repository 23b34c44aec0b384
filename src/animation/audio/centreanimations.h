#pragma once

// Pictures built around the centre: a particle vortex falling into a dark core and an eye.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

#include <QRgb>

#include <vector>

class CosmicVortexAnimation final : public IAnimation
{
public:
    explicit CosmicVortexAnimation(const ilo::CosmicVortexSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::CosmicVortexSettings m_settings;
};

class BiometricEyeAnimation final : public IAnimation
{
public:
    explicit BiometricEyeAnimation(const ilo::BiometricEyeSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    // The pupil gradient's colour table, made on first use (the settings do not change).
    const std::vector<QRgb> &pupilTable();
    // Whether every colour of the pupil's gradient is opaque.
    bool pupilOpaque();

    ilo::BiometricEyeSettings m_settings;
    std::vector<QRgb> m_pupilTable;
};
