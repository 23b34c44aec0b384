/*
 * Draws one frame of nested arcs around the centre: it fills the background, derives shared sizes
 * and speeds from settings and audio levels, then strokes each arc's glow before its sharp line.
 * Low audio widens rings and pens, mid deepens the swing of the span, high quickens the motion. No
 * state is kept between calls.
 */
#pragma once

// The breathing arcs (Hoop) as they were drawn before: every glow pass and arc through QPainter.
// The reference the tests of the painters that now draw them measure the type's pictures against.

#include "animation/organic/hoopringtorusanimations.h"
#include "animation/organic/organiccolor.h"
#include "animation/safemath.h"
#include "core/params/audioframedata.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace oldhoop {

using namespace ilo;
using namespace ilo::organic;

inline int toSixteenths(double radians)
{
    // QPainter takes angles in 1/16 degree, so π/2 becomes 1440. The clamp keeps huge angles
    // within int range, but NaN passes through it to toIntSafe.
    return toIntSafe(std::clamp(radians * 180.0 / M_PI * 16.0, -1.0e9, 1.0e9));
}

inline QImage render(const HoopSettings &s, QSize size, double time, double scale,
                     const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(withOpacity(s.secondaryColor, scale));
    const int w = image.width();
    const int h = image.height();
    const int n = std::min(s.arcNumber, HoopAnimation::kMaxArcs);
    if (w <= 0 || h <= 0 || n <= 0)
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(w / 2.0, h / 2.0);
    const double outer = std::min(w, h) / 2.0 - 15.0;
    // A single arc would divide by zero. With a shorter side of 200 and n = 4, outer is 85 and the
    // silent radii are 25, 45, 65 and 85.
    const double step = n == 1 ? 0.0 : (outer - 25.0) / (n - 1);
    const double L = audio.low, M = audio.mid, Hh = audio.high;
    const double speed = (1.0 + 0.4 * Hh) * s.speedFactor;
    const double baseSpan = 3.0 + 0.5 * std::abs(speed);
    const double amplitude = (1.0 + 0.6 * M) * s.waveDepth;
    const int glowPasses = std::clamp(s.glowPasses, 0, HoopAnimation::kMaxGlowPasses);
    const double lineWidth = s.lineWidth + 2.0 * L;
    const double t = time;
    for (int i = 0; i < n; ++i) {
        QColor colour = s.colors.isEmpty() ? QColor::fromHsv(i * 360 / n, 255, 255, 255)
                                           : s.colors[i % s.colors.size()];
        colour = withOpacity(colour, scale);
        // The last ring grows by the full 15 * L, the margin held back in outer.
        const double r = 25.0 + i * step + (double(i + 1) / n) * 15.0 * L;
        const double p = s.phaseOffset * i;
        double span = std::sin(t * speed + p) * amplitude + baseSpan;
        // std::clamp would let NaN through, hence the separate test. The limits keep every arc
        // visible and never closed.
        span = std::isnan(span) ? 0.7 : std::clamp(span, 0.7, 2.0 * M_PI - 0.7);
        const double start = s.startAngle + p + 0.8 * t * speed;
        const int start16 = toSixteenths(start);
        const int span16 = toSixteenths(span);
        const QRectF rect(centre.x() - r, centre.y() - r, 2.0 * r, 2.0 * r);
        // Widest and faintest first: three passes at scale 1 have alphas 0.054, 0.096 and 0.138.
        // setAlphaF replaces the colour's alpha, so scale must enter again.
        for (int k = glowPasses; k >= 1; --k) {
            QColor glow = colour;
            const double alpha = 0.18 * (1.0 - 0.7 * k / glowPasses) * scale;
            glow.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
            QPen pen(glow);
            pen.setWidthF(std::max(0.0, lineWidth + s.glowSpread * k));
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawArc(rect, start16, span16);
        }
        QPen pen(colour);
        pen.setWidthF(std::max(0.0, lineWidth));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawArc(rect, start16, span16);
    }
    return image;
}

} // namespace oldhoop
