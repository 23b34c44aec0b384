/*
 * Draws two neon pictures: a tunnel of rings joined by spokes, and a bundle of jittering curves.
 * Both fill the background first, then mix direct pixel writes through AreaFill or ArcPainter with
 * QPainter calls on the same image, so the order of the statements decides what lies on top. The
 * tunnel works from the farthest ring to the nearest and ends with the central glow. The curves
 * take their randomness from a hash of integer seeds, and neither renderFrame stores anything, so
 * equal inputs and settings repeat a frame.
 */
#include "neonlineanimations.h"

#include "audiocommon.h"
#include "animation/raster/areafill.h"
#include "animation/raster/arcpainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ilo::audio;
using ilo::AreaFill;
using ilo::ArcPainter;
using ilo::ArcStroke;

namespace {

// Tunnel rings beyond this index are smaller than a pixel for any picture a screen shows.
constexpr int kMaxNeonRings = 10000;

// Re-draw steps beyond this are reached only by absurd times.
constexpr int kMaxStep = 1 << 28;

// Pictures under this many pixels a side are drawn by QPainter alone.
constexpr int kNeonWaveSmallPicture = 100;

// `path` stroked as QPainter strokes it with a solid pen of `width` (over a pixel), round caps
// and bevel joins: Qt's stroker's outline, filled with the non-zero rule, source-over.
void fillStroke(AreaFill &fill, const QPainterPath &path, double width, const QColor &colour)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    // An outline that addPath turns down is not blended.
    if (fill.addPath(stroker.createStroke(path)))
        fill.blend(AreaFill::premultipliedOf(colour), AreaFill::Mode::SourceOver);
}

} // namespace

NeonTunnelAnimation::NeonTunnelAnimation(const ilo::NeonTunnelSettings &settings)
    : m_settings(settings)
{
}

QImage NeonTunnelAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    // Filling before the null test is harmless, as QImage::fill does nothing on a null image.
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    // Rings and spokes go straight into the pixels (rings as the arc painter strokes a closed
    // circle, spokes as square-capped line outlines); rings it does not take (hairlines, rings
    // hardly wider than their pen) and the glow through QPainter, all in order.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    AreaFill spokeFill(image);
    std::optional<QPainter> qpainter;
    // Opens the QPainter on first use and hands back the same one afterwards, so a frame that
    // never needs it does not pay for it.
    const auto painter = [&]() -> QPainter & {
        if (!qpainter) {
            qpainter.emplace(&image);
            qpainter->setRenderHint(QPainter::Antialiasing);
        }
        return *qpainter;
    };

    const double W = image.width();
    const double H = image.height();
    const QPointF centre(W / 2.0, H / 2.0);
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    // Here T is the stretched high level and the lower-case t is the scaled time, unlike in the
    // level meters, where T is the time.
    const double T = 20.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);

    const double t = m_settings.speedFactor * time;
    // How far the rings have come towards the viewer, as a fraction of one spacing. The wrap does
    // not show in their sizes: at 0.99 ring 3 has depth 3.01, and after the return to 0 ring 2
    // takes over at depth 3.
    const double travel = safeFmod(2.0 * t + 0.05 * L, 1.0);
    const double spokeTurn = 2.0 * M + 30.0 * t;
    const double hueClock = safeFmod(50.0 * t + 5.0 * T, 360.0);
    const int ringHue = wrapHue(toInt(hueClock) + 280);
    // Radius of a ring at depth 1; the division by z below supplies the perspective.
    const double radiusFactor = 6.0 * L + std::max(m_settings.fovBase, 0.45 * std::min(W, H));

    const int ringCount = std::min(m_settings.ringCount, kMaxNeonRings);
    const int segments = std::min(m_settings.segmentCount, kMaxElements);
    // Given the factors 20 and 40, this needs a high or a low level above 1.
    const bool flash = T > 20.0 || L > 40.0;
    // Counts down to 0 so that nearer rings are painted over farther ones. Both ends are included,
    // which makes ringCount + 1 rings, and a negative count draws none.
    for (int r = ringCount; r >= 0; --r) {
        const double z = 1.0 + r - travel;
        // Only ring 0 gets this close, once travel passes 0.9. Skipping it keeps the radius within
        // ten times radiusFactor.
        if (z < 0.1)
            continue;
        const double radius = radiusFactor / z;
        // Distant rings fade: alpha is full up to z = 1.25 and about 80 at z = 4.
        QColor colour = QColor::fromHsv(ringHue, 255, 255,
                                        std::clamp(toInt(255.0 / (0.8 * z)), 0, 255));
        // During a flash every second ring turns pale yellow but keeps the alpha of its depth.
        if (r % 2 == 0 && flash)
            colour = QColor::fromHsv(60, 50, 255, colour.alpha());
        colour = alphaTimes(colour, opacity);
        if (!std::isfinite(radius))
            continue;

        // Pen width shrinks with depth like the radius. A low level of 1 gives 16 / z, and the cap
        // of 60 takes hold for the very near rings.
        const double ringWidth = std::min(60.0, (0.2 * L + 8.0) / z);
        const ArcStroke ring{QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius,
                                    2.0 * radius),
                             0.0, 360.0, ringWidth, AreaFill::premultipliedOf(colour)};
        if (ArcPainter::accepts(ring)) {
            const ArcPainter arcs({ring}, image.width());
            arcs.paintRows(bits, stride, 0, image.height());
        } else {
            QPen ringPen(colour);
            ringPen.setWidthF(ringWidth);
            ringPen.setCapStyle(Qt::RoundCap);
            painter().setPen(ringPen);
            painter().setBrush(Qt::NoBrush);
            painter().drawEllipse(centre, radius, radius);
        }

        // Spokes run from this ring to the next one behind it, so the farthest ring has none.
        if (r < ringCount && segments > 0) {
            // The radius of ring r + 1, whose depth is one more than z.
            const double nextRadius = radiusFactor / (2.0 + r - travel);
            const QRgb spokeColour =
                AreaFill::premultipliedOf(withAlpha(colour, colour.alphaF() / 2.0));
            for (int s = 0; s < segments; ++s) {
                double angle = double(s) * 360.0 / segments + spokeTurn;
                // Above a low level of 0.5, even and odd spokes lean towards each other in pairs.
                // With 12 segments the even spacing of 30 degrees becomes 26 and 34 in turn.
                if (L > 20.0)
                    angle += s % 2 == 0 ? 2.0 : -2.0;
                const double a = qDegreesToRadians(angle);
                const QPointF direction(std::cos(a), std::sin(a));
                const QPointF from = centre + direction * radius;
                const QPointF to = centre + direction * nextRadius;
                // The finite tests come first, so addLine never receives an unusable point, and
                // the blend runs only when it accepts the line.
                if (finitePoint(from) && finitePoint(to) && spokeFill.addLine(from, to, 2.0))
                    spokeFill.blend(spokeColour, AreaFill::Mode::SourceOver);
            }
        }
    }

    // A fifth of the picture width in silence, plus 32 pixels at a low level of 1.
    const double glow = 0.8 * L + 0.2 * W;
    if (std::isfinite(glow) && glow > 0.0) {
        // Reached when the high level passes 0.75.
        const bool white = T > 15.0;
        const QColor core = white ? QColor(Qt::white) : QColor::fromHsv(ringHue, 100, 255, 255);
        QRadialGradient gradient(centre, glow);
        gradient.setColorAt(0.0, withAlpha255(core, toInt(255.0 * opacity)));
        gradient.setColorAt(0.4, withAlpha255(core, toInt(100.0 * opacity)));
        gradient.setColorAt(1.0, Qt::transparent);
        painter().setPen(Qt::NoPen);
        painter().setBrush(gradient);
        const double radius = white ? 1.2 * glow : glow;
        painter().drawEllipse(centre, radius, radius);
    }
    return image;
}

NeonWaveAnimation::NeonWaveAnimation(const ilo::NeonWaveSettings &settings)
    : m_settings(settings)
{
}

double NeonWaveAnimation::pseudoRand(int a, int b)
{
    // The large factor pushes the sine's minor digits in front of the decimal point, so
    // neighbouring seeds give unrelated fractions. Equal arguments give equal results.
    const double v = std::sin(127.1 * a + 311.7 * b) * 43758.5453;
    // Subtracting the floor keeps negative values in range too: -2.3 becomes 0.7.
    return v - std::floor(v);
}

QImage NeonWaveAnimation::renderFrame(QSize size, double time, double scale,
                                      const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    // A time that is not finite would spoil every seed and sine below, so only the background is
    // returned.
    if (image.isNull() || !std::isfinite(time))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Pens wider than a pixel are stroked by Qt's stroker and their outlines filled straight
    // into the pixels (the raster engine writes at once, so the two can take turns); thinner
    // pens, which the engine draws as hairlines, and small pictures stay with QPainter.
    const bool ownStrokes = std::min(image.width(), image.height()) >= kNeonWaveSmallPicture;
    AreaFill fill(image);

    const double W = image.width();
    const double H = image.height();
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double energy = clampReal(0.5 * audio.low + 0.35 * audio.mid + 0.15 * audio.high, 0.0,
                                    1.0);
    // Drifts between -0.02 and 0.14, so the lines keep breathing when the audio is silent.
    const double sway = 0.06 + 0.05 * std::sin(1.6 * time) + 0.03 * std::sin(3.1 * time + 1.7);
    const double level = clampReal(energy + sway, 0.03, 1.0);
    // One to six lines: level 0.6 gives 0.5 + 3.6 = 4.1, hence 4.
    const int lines = std::clamp(toInt(0.5 + 6.0 * level), 1, 6);
    // Steps per unit of time: 2 in silence, 14 with mid and high at 1. Between steps k stays the
    // same, so the random values hold still and only the ripple moves.
    const double rate = 2.0 + 8.0 * audio.mid + 4.0 * audio.high;
    // Bounded so that the seeds 13 i + k + j below cannot overflow.
    const int k = std::clamp(toInt(time * rate), -kMaxStep, kMaxStep);
    const double amplitude = (0.08 + level) * 0.4 * H * m_settings.amplitude;
    const double mid = audio.mid;
    const double high = audio.high;

    for (int i = 0; i < lines; ++i) {
        // The second argument picks an independent value for the same seed: 0 and 1 for the end
        // heights, 2 for the hue and 4 for the jitter.
        const double y0 = pseudoRand(7 * i + k, 0) * H;
        const double y1 = pseudoRand(7 * i + k, 1) * H;
        QColor colour = m_settings.baseColor;
        if (m_settings.randomColor) {
            const double hue = safeFmod(360.0 * pseudoRand(k + i, 2) + 120.0 * level, 360.0);
            const double saturation = clampReal(0.6 + 0.4 * high, 0.5, 1.0);
            colour = QColor::fromHsvF(float(clampReal(hue / 360.0, 0.0, 1.0)), float(saturation),
                                      1.0f, 1.0f);
        }
        // The floor of 0.3 keeps quiet lines visible, before the opacity is applied.
        colour.setAlphaF(float(clampReal(0.2 + 0.8 * level, 0.3, 1.0) * opacity));

        QList<QPointF> points;
        points.reserve(17);
        for (int j = 0; j <= 16; ++j) {
            const double u = j / 16.0;
            // Between -amplitude and +amplitude. As k and j are added, raising k by one hands each
            // point the value its right neighbour had, so the pattern moves left.
            const double jitter = (2.0 * pseudoRand(13 * i + k + j, 4) - 1.0) * amplitude;
            const double ripple =
                0.5 * mid * amplitude * std::sin(5.0 * M_PI * u + (6.0 + 6.0 * mid) * time + i)
                + 0.25 * high * amplitude * std::sin(9.0 * M_PI * u - 4.0 * time);
            // The factor sin(pi u) is zero at both ends and 1 in the middle, so the curve starts
            // at y0 and ends at y1 whatever the jitter.
            points.append(QPointF(u * W, y0 + (y1 - y0) * u + (jitter + ripple) * std::sin(M_PI * u)));
        }
        // One unusable point drops the whole line before it reaches the curve builder.
        if (!std::all_of(points.cbegin(), points.cend(), finitePoint))
            continue;
        const QPainterPath path = smoothOpenCurve(points);

        const auto stroke = [&](const QColor &c, double width) {
            if (ownStrokes && width > 1.0) {
                fillStroke(fill, path, width, c);
                return;
            }
            painter.setPen(QPen(QBrush(c), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            painter.drawPath(path);
        };
        // Each line is built from back to front: a wide halo at 30 percent of its alpha, a narrow
        // core at the full frame opacity, then the line itself. With lineWidth 4 and level 0.5 the
        // widths are 13, 1.8 and 4. The core stays visible as a stronger centre where the last
        // stroke is translucent.
        stroke(withAlpha255(colour, toInt(0.3 * colour.alpha())),
               m_settings.lineWidth + 7.0 + 4.0 * level);
        stroke(withAlpha(colour, opacity), std::max(0.8, 0.45 * m_settings.lineWidth));
        // A width of exactly 1 fails the strict test in the lambda and is drawn by QPainter.
        stroke(colour, std::max(1.0, double(m_settings.lineWidth)));
    }
    return image;
}
