/*
 * Renders a frame from the settings, the time and the audio levels alone; nothing is carried over
 * between calls, so frames can be drawn in any order. The background gradient replaces the blank
 * picture first, then the bar is painted over it, then the particles over both. Bar and particles
 * pass through the same perspective projection, whose origin is the picture centre. Each
 * particle's path is worked out afresh from a fixed seed and the elapsed time.
 */
#include "neonhorizonanimation.h"

#include "organiccolor.h"

#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"
#include "animation/raster/framefills.h"
#include "animation/seededrandom.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <optional>
#include <vector>

namespace ilo {

using namespace organic;

NeonHorizonAnimation::NeonHorizonAnimation(const NeonHorizonSettings &settings)
    : m_settings(settings)
{
}

QImage NeonHorizonAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;
    const NeonHorizonSettings &s = m_settings;
    const int width = image.width();
    const int height = image.height();

    const double T = s.animationSpeed * time;
    const double B = 1.0 + 1.5 * audio.low;
    const double R = 1.0 + 4.0 * audio.high;
    const int L = lightenAmount(150.0, audio.high);
    const double H = timeHue(time);
    const double focal = s.focalLength;

    // Scales by focal / (focal + z): with focal 300, a point at z 300 and x 100 lands at 50. The
    // negated test turns down points at or behind the eye and also a NaN depth.
    auto project = [focal](double x, double y, double z, QPointF &out) {
        const double d = focal + z;
        if (!(d > 0.000001))
            return false;
        const double f = focal / d;
        out = QPointF(x * f, y * f);
        return std::isfinite(out.x()) && std::isfinite(out.y());
    };

    QColor bg1 = s.bgColor1;
    QColor bg2 = s.bgColor2;
    // The background keeps its own alpha multiplied by this, while the bar and particles have
    // their alpha set to scale outright.
    const float opacity = float(std::clamp(std::isnan(scale) ? 0.0 : scale, 0.0, 1.0));
    bg1.setAlphaF(std::clamp(bg1.alphaF() * opacity, 0.0f, 1.0f));
    bg2.setAlphaF(std::clamp(bg2.alphaF() * opacity, 0.0f, 1.0f));
    image = ilo::diagonalGradientFrame(image.size(), bg1, bg2);

    std::optional<QPainter> painter;
    // Opened on first use, with the origin moved to the centre so that projected points can be
    // drawn unchanged.
    const auto qtPainter = [&]() -> QPainter & {
        if (!painter) {
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->translate(width / 2.0, height / 2.0);
        }
        return *painter;
    };

    const double pulse = (1.0 + audio.high) * (std::sin(s.pulsationSpeed * T) + 1.0) / 2.0;
    auto neonColour = [&](const QColor &source) {
        QColor c = source;
        if (audio.mid > 0.05) {
            int h, sat, v, a;
            c.getHsv(&h, &sat, &v, &a);
            // A negative time gives a negative remainder, which setHsv would not accept: -50
            // becomes 310.
            int hue = toIntSafe(H) % 360;
            c.setHsv(hue < 0 ? hue + 360 : hue, 255, v, a);
        }
        c = applyHighLight(c, audio.high, L);
        // Without high audio the pulse runs from 0 to 1 and the factor from 0.5 to 1; louder highs
        // push it past 1, hence the clamp to 255.
        const double factor = 0.5 + 0.5 * pulse;
        auto channel = [factor](int value) { return std::clamp(toIntSafe(factor * value), 0, 255); };
        QColor out(channel(c.red()), channel(c.green()), channel(c.blue()), 255);
        return withAlphaF(out, scale);
    };

    QPointF barA, barB;
    if (project(s.neonXMin, s.neonLineY, s.neonLineZ, barA)
        && project(s.neonXMax, s.neonLineY, s.neonLineZ, barB)) {
        // Both ends share one y and z, so the projected bar is level and the gradient can run
        // straight up and down across it.
        const double mx = (barA.x() + barB.x()) / 2.0;
        const double y = barA.y();
        QLinearGradient glow(QPointF(mx, y - 20.0), QPointF(mx, y + 20.0));
        const QColor edge = neonColour(s.neonEdgeColor);
        glow.setColorAt(0.0, edge);
        glow.setColorAt(0.5, neonColour(s.neonCenterColor));
        glow.setColorAt(1.0, edge);
        QPen pen(QBrush(glow), s.neonPenWidth * B, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        qtPainter().setPen(pen);
        qtPainter().drawLine(barA, barB);
    }
    // The particles go straight into the pixels, one at a time as the painter would blend them.
    // The painter, done with the bar, takes those too far out for that arithmetic, and all of
    // them on pictures under 100 pixels a side, where a few edge pixels are a visible share of
    // the picture and the painter is cheap.
    const bool direct = width >= 100 && height >= 100;
    if (direct)
        painter.reset();
    CapsulePainter discs(image);

    // Keeps particles in front of the eye: focal 300 and a bar at z 200 give 499, so z stays above
    // -299 as travel wraps. A range under 1, or NaN, becomes 100.
    double depthRange = focal + s.neonLineZ - 1.0;
    if (!(depthRange >= 1.0))
        depthRange = 100.0;
    const double xSpan = s.neonXMax - s.neonXMin;
    QColor particleBase = s.particleColor;
    if (audio.mid > 0.05) {
        int h, sat, v, a;
        particleBase.getHsv(&h, &sat, &v, &a);
        int hue = toIntSafe(H) % 360;
        particleBase.setHsv(hue < 0 ? hue + 360 : hue, 200, v, a);
    }
    const double halfW = width / 2.0;
    const double halfH = height / 2.0;
    // Each particle's generator, seeded all at once (the same numbers, far cheaper).
    std::vector<quint32> seeds(static_cast<size_t>(kParticleCount));
    // Seeds depend only on the index, so a particle keeps its start, speed and drift from frame to
    // frame.
    for (int i = 0; i < kParticleCount; ++i)
        seeds[size_t(i)] = quint32(i) * 54321u;
    std::vector<SeededRandom> generators = SeededRandom::of(seeds);
    for (int i = 0; i < kParticleCount; ++i) {
        SeededRandom &generator = generators[size_t(i)];
        // The order of these six draws matters; swapping two would change every particle's path.
        const double g1 = generator.generateDouble();
        const double g2 = generator.generateDouble();
        const double g3 = generator.generateDouble();
        const double g4 = generator.generateDouble();
        const double g5 = generator.generateDouble();
        const double g6 = generator.generateDouble();

        const double x0 = s.neonXMin + g1 * xSpan;
        const double y0 = s.neonLineY;
        const double v = s.minParticleSpeed + g2 * (s.maxParticleSpeed - s.minParticleSpeed);
        const double vx = 40.0 * (g3 - 0.5);
        const double vy = 5.0 + (g4 - 0.5) * 40.0;
        const double r0 = 2.0 + 4.0 * g5;
        const double offset = g6 * depthRange;

        const double travel = T * v * R;
        const double z = s.neonLineZ - fmodSafe(travel + offset, depthRange);
        if (!(focal + z > 1.0))
            continue;
        if (v == 0.0)
            continue; // a particle without speed has no age and never leaves the bar
        // Age comes from the depth covered since the bar, not from the clock, so the drift starts
        // again at the bar whenever the depth wraps. At v 50, a depth of 100 is age 2, and vx 10
        // then moves it 20 sideways.
        const double age = (s.neonLineZ - z) / v;
        const double x = vx * age + x0;
        const double y = vy * age + y0;
        QPointF p;
        if (!project(x, y, z, p))
            continue;
        if (p.x() < -halfW || p.x() > halfW || p.y() < -halfH || p.y() > halfH)
            continue;

        double along = (x - s.neonXMin) / xSpan;
        // A bar of zero length can give 0 / 0 here; infinities are left to the clamp below.
        if (std::isnan(along))
            along = 0.0;
        QColor colour = mixColor(particleBase, s.neonCenterColor, std::clamp(along, 0.0, 1.0));
        colour = applyHighLight(colour, audio.high, L);
        const QColor fill = withAlphaF(colour, scale);
        // The projection's own factor, so size follows depth: focal 300 at z -150 doubles the
        // radius.
        const double radius = r0 * B * focal / (focal + z);
        // The direct path needs pixel coordinates from the top left corner; the fallback draws at
        // p because its painter is already translated.
        const QPointF centre(halfW + p.x(), halfH + p.y());
        if (direct && CapsulePainter::drawable(centre, centre, radius)) {
            discs.addDisc(centre, radius, DiscPainter::premultipliedOf(fill),
                          CapsulePainter::Mode::SourceOver);
            continue;
        }
        QPainter &fallback = qtPainter();
        fallback.setPen(Qt::NoPen);
        fallback.setBrush(fill);
        fallback.drawEllipse(p, radius, radius);
    }
    return image;
}

} // namespace ilo
