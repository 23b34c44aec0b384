#pragma once

// Lines and bars that swing across the picture.

#include "animation/ianimation.h"

#include "core/params/settings_2d.h"
#include "core/params/settings_basic.h"

// A vertical line that travels left and right with a fading tail behind it.
class HorizontalSwingAnimation final : public IAnimation
{
public:
    explicit HorizontalSwingAnimation(const ilo::HorizontalSwingSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::HorizontalSwingSettings m_settings;
};

// A horizontal line that travels up and down with a fading tail behind it.
class VerticalSwingAnimation final : public IAnimation
{
public:
    explicit VerticalSwingAnimation(const ilo::VerticalSwingSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::VerticalSwingSettings m_settings;
};

// A vertical and a horizontal bar that swing on a Lissajous path.
class TwoSwingsAnimation final : public IAnimation
{
public:
    explicit TwoSwingsAnimation(const ilo::TwoSwingsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::TwoSwingsSettings m_settings;
};
