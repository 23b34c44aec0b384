/*
 * Declares three animations whose renderFrame builds a whole picture from the settings, the time
 * and the audio levels passed in. The classes hold nothing but their settings, so frames may be
 * requested in any order.
 */
#pragma once

// Clouds of small particles: fireworks, a drifting swarm and a spiral galaxy.

#include "animation/ianimation.h"
#include "core/params/settings_audio.h"

class FireworksAnimation final : public IAnimation
{
public:
    explicit FireworksAnimation(const ilo::FireworksSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    // Copied at construction, here and in the classes below; a change of settings needs a new
    // object.
    ilo::FireworksSettings m_settings;
};

class ParticlesAnimation final : public IAnimation
{
public:
    explicit ParticlesAnimation(const ilo::ParticlesSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::ParticlesSettings m_settings;
};

class GalaxyAnimation final : public IAnimation
{
public:
    explicit GalaxyAnimation(const ilo::GalaxySettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::GalaxySettings m_settings;
};
