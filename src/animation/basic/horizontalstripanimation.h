#pragma once

#include "animation/ianimation.h"

#include "core/params/settings_basic.h"

class QPainter;

// Vertical strips born in the centre at a steady rate that split apart towards the sides while
// they fade.
class HorizontalStripAnimation final : public IAnimation
{
public:
    // One strip pair as seen by one frame.
    struct Strip
    {
        double spawnTime = 0.0; // seconds
        double lifetime = 0.0;  // seconds
        double widthFactor = 1.0;
    };

    explicit HorizontalStripAnimation(const ilo::HorizontalStripSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // The pairs alive at `time` (0 <= age <= lifetime), oldest first. Only the pairs born within
    // one lifetime before `time` are built, so the cost does not grow with the time of day.
    static QList<Strip> visibleStrips(double time, double interval, double lifetime);

    // Paints the live strip pairs of `time` over the painter's device, whose width is the
    // frame's width; every strip spans the device's full height.
    void paintStrips(QPainter &painter, int width, double time, double scale,
                     const AudioFrameData &audio) const;

    // Paints one strip centred on x over the painter device's full height: a glow, then the core.
    static void drawVerticalStrip(QPainter &painter, double x,
                                  const ilo::HorizontalStripSettings &settings, double alpha,
                                  double low);

private:
    ilo::HorizontalStripSettings m_settings;
};
