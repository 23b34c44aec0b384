#pragma once

// Animations built on centred rectangles and rings.

#include "animation/ianimation.h"

#include "core/params/settings_basic.h"

#include <QPointF>

// A hollow rectangle of the frame's proportions that grows from the centre to the full frame,
// shrinks back and pauses.
class HollowRectangleAnimation final : public IAnimation
{
public:
    explicit HollowRectangleAnimation(const ilo::HallowRectangleSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::HallowRectangleSettings m_settings;
};

// Outlined squares, evenly staggered, that grow outwards from a centre one after another.
class SquareAnimation final : public IAnimation
{
public:
    // More squares than this are not drawn: a larger count is bounded to it.
    static constexpr int kMaxSquares = 1000;

    explicit SquareAnimation(const ilo::SquareSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // False when the outline of a square (side `side` about `centre`, turned by `angle` degrees,
    // stroked with `penWidth`) cannot touch a pixel of a w × h frame: the frame lies wholly
    // inside the square's inner edge, or the stroked square lies wholly outside the frame.
    // Such squares are skipped, which changes nothing but the work.
    static bool outlineTouchesFrame(QPointF centre, double angle, double side, double penWidth,
                                    double w, double h);

private:
    ilo::SquareSettings m_settings;
};

// Concentric rings computed per pixel that travel outwards, blending two colours with a smooth
// step.
class ApartmentAnimation final : public IAnimation
{
public:
    explicit ApartmentAnimation(const ilo::ApartmentSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

private:
    ilo::ApartmentSettings m_settings;
};
