#pragma once

// Animations centred on the middle of the frame: a growing disc, a sweeping pie slice and a
// turning line.

#include "animation/ianimation.h"

#include "core/params/settings_basic.h"

// A disc or ring that grows from the centre until it covers the frame and shrinks back.
class CircleAnimation final : public IAnimation
{
public:
    explicit CircleAnimation(const ilo::CircleSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;
    bool lastFrameOpaque() const override { return m_lastFrameOpaque; }

private:
    ilo::CircleSettings m_settings;
    bool m_lastFrameOpaque = false;
};

// A pie slice sweeping about the centre; each full turn paints the frame in the next colour.
class PieAnimation final : public IAnimation
{
public:
    explicit PieAnimation(const ilo::PieSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::PieSettings m_settings;
};

// One straight line through the centre, turning.
class RotatingLineAnimation final : public IAnimation
{
public:
    explicit RotatingLineAnimation(const ilo::RotatingLineSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::RotatingLineSettings m_settings;
};
