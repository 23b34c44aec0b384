#pragma once

// Archimedean spiral arms turning about the centre, and a radar screen of rotating beams and
// pulsing circles.

#include "animation/ianimation.h"
#include "core/params/settings_2d.h"

#include <vector>

class QPainter;

namespace ilo {

class RotatingSpiralAnimation final : public IAnimation
{
public:
    explicit RotatingSpiralAnimation(const RotatingSpiralSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    static constexpr int kMaxArms = 1000;

private:
    RotatingSpiralSettings m_settings;
};

class RadarCircleAnimation final : public IAnimation
{
public:
    explicit RadarCircleAnimation(const RadarCircleSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // Circles of radius r − k·r/n about the centre for k = 1 .. n − 1 (those above 0), with a pen
    // of the colour and width; nothing when n or r is 0 or less. The brush is left alone.
    void drawIntermediateCircles(QPainter &painter, const QPointF &centre, double r, int n,
                                 const QColor &colour, double penWidth) const;
    // Those circles' radii, in drawing order.
    static std::vector<double> intermediateRadii(double r, int n);

    static constexpr int kMaxBeams = 3600;
    static constexpr int kMaxIntermediateCircles = 1000;

private:
    RadarCircleSettings m_settings;
};

} // namespace ilo
