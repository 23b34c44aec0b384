#pragma once

#include "animation/ianimation.h"

#include "core/params/settings_2d.h"

#include <QPointF>

// Expanding rings that appear at random places and fade out. The rings of each frame number
// come from a generator seeded with that number, so the same time gives the same picture.
class StringsAnimation final : public IAnimation
{
public:
    // Rings live at most this many frames; a longer life is bounded to it so one picture never
    // visits an unbounded number of frame numbers.
    static constexpr int kMaxLifespanFrames = 3600;

    explicit StringsAnimation(const ilo::StringsSettings &settings);
    QImage renderFrame(QSize size, double time, double scale, const AudioFrameData &audio) override;

    // False when a ring (circle of `radius` about `centre`, stroked with `penWidth`) cannot touch
    // a pixel of a w × h frame: the frame lies wholly inside the ring's inner edge, or the ring
    // lies wholly outside the frame. Such rings are skipped.
    static bool ringTouchesFrame(QPointF centre, double radius, double penWidth, double w,
                                 double h);

    // Blends an antialiased ring (the band of width `penWidth` about the circle of `radius`
    // around `centre`) in `color` over a premultiplied picture. The coverage of a pixel is the
    // part of its radial extent inside the band; only the pixels near the band are visited,
    // so a large ring costs its area, not its bounding box.
    static void drawRing(QImage &image, QPointF centre, double radius, double penWidth,
                         const QColor &color);

private:
    ilo::StringsSettings m_settings;
};
