#pragma once

// Animations that fill the whole picture, or one half of it, with one colour that changes over
// time and with the audio levels.

#include "animation/ianimation.h"

#include "core/params/settings_basic.h"

// One colour, optionally a two-stop linear gradient towards white or black.
class SimpleColorAnimation final : public IAnimation
{
public:
    explicit SimpleColorAnimation(const ilo::SimpleColorSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::SimpleColorSettings m_settings;
};

// The colour fades in from the background (or out to it) once per cycle, then the background
// rests for the transition time.
class BrightnessPulseAnimation final : public IAnimation
{
public:
    explicit BrightnessPulseAnimation(const ilo::BrightnessPulseSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::BrightnessPulseSettings m_settings;
};

// The colour breathes over black along a sine.
class ColorBreathAnimation final : public IAnimation
{
public:
    explicit ColorBreathAnimation(const ilo::ColorBreathSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::ColorBreathSettings m_settings;
};

// The left and the right half of the picture light up in turn.
class Flash2Animation final : public IAnimation
{
public:
    explicit Flash2Animation(const ilo::Flash2Settings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::Flash2Settings m_settings;
};
