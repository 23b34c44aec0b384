/*
 * Declares three painters behind the IAnimation interface, each built from one settings struct and
 * asked for a whole QImage per renderFrame call. Picture size, time, scale and audio levels arrive
 * as arguments, while the settings are held as a value member, so the struct handed to a
 * constructor need not outlive the object.
 */
#pragma once

// Fixed geometric frames that the levels speed up or reshape: a star flight, a synthwave
// landscape and a honeycomb.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class HyperspaceTunnelAnimation final : public IAnimation
{
public:
    explicit HyperspaceTunnelAnimation(const ilo::HyperspaceTunnelSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::HyperspaceTunnelSettings m_settings;
};

class RetroWaveAnimation final : public IAnimation
{
public:
    explicit RetroWaveAnimation(const ilo::RetroWaveSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::RetroWaveSettings m_settings;
};

class CyberHiveAnimation final : public IAnimation
{
public:
    explicit CyberHiveAnimation(const ilo::HiveSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::HiveSettings m_settings;
};
