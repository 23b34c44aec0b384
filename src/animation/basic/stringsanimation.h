#pragma once

#include "animation/ianimation.h"

#include "core/params/settings_2d.h"

#include <QPointF>

class QPainter;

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

    // Strokes a ring (the circle of `radius` around `centre` with a solid pen of `penWidth`, 0
    // being the one-pixel cosmetic pen, square cap, bevel join, no brush) with the antialiasing
    // painter over a w × h frame. Rings that cannot touch the frame are skipped; a stroke that
    // covers the whole frame fills it.
    static void drawRing(QPainter &painter, QPointF centre, double radius, double penWidth,
                         const QColor &color, double w, double h);
    // The same on its own painter over the picture.
    static void drawRing(QImage &image, QPointF centre, double radius, double penWidth,
                         const QColor &color);

private:
    ilo::StringsSettings m_settings;
};
