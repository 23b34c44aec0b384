#include "enhancedspaceanimation.h"

#include "animationcolour.h"

#include "animation/raster/areafill.h"
#include "animation/raster/framefills.h"
#include "animation/seededrandom.h"

#include <cmath>
#include <vector>

using namespace ilo::anim;

namespace {

// The outline QPainter's stroker gives a line from a to b drawn with a pen of `halfWidth` × 2:
// a rectangle along the line, with half circles around the ends for round caps. Begins the shape
// in `fill`; false when nothing of it shows or the line has no length.
bool addStroke(ilo::AreaFill &fill, QPointF a, QPointF b, double halfWidth, bool roundCaps)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    if (!(length > 0.0) || !std::isfinite(length) || !(halfWidth > 0.0))
        return false;
    const QPointF u(dx / length * halfWidth, dy / length * halfWidth); // along, half a width
    const QPointF n(-u.y(), u.x());                                     // across
    const QRectF bounds = QRectF(a, b).normalized().adjusted(-halfWidth, -halfWidth, halfWidth,
                                                             halfWidth);
    if (!fill.begin(bounds))
        return false;
    fill.moveTo(a + n);
    fill.lineTo(b + n);
    if (roundCaps) {
        // Each half circle as two quarter arcs (cubics with the usual control length).
        constexpr double k = 0.5522847498;
        fill.cubicTo(b + n + k * u, b + u + k * n, b + u);
        fill.cubicTo(b + u - k * n, b - n + k * u, b - n);
        fill.lineTo(a - n);
        fill.cubicTo(a - n - k * u, a - u - k * n, a - u);
        fill.cubicTo(a - u + k * n, a + n - k * u, a + n);
    } else {
        fill.lineTo(b - n);
        fill.lineTo(a - n);
    }
    fill.close();
    return true;
}

} // namespace

EnhancedSpaceAnimation::EnhancedSpaceAnimation(const ilo::EnhancedSpaceSettings &settings)
    : m_settings(settings)
{
}

QImage EnhancedSpaceAnimation::renderFrame(QSize size, double rawTime, double scale,
                                           const AudioFrameData &rawAudio)
{
    // The background gradient depends on the size and its colours only: a kept picture.
    QImage image = ilo::diagonalGradientFrame(size, m_settings.bgColor1, m_settings.bgColor2);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double T = m_settings.animationSpeed * t;

    // Lines and stars are filled straight into the pixels as QPainter fills them antialiased,
    // around the picture's centre.
    ilo::AreaFill fill(image);
    const double ox = W / 2.0;
    const double oy = H / 2.0;

    // Lines growing from the centre to the circumscribed circle and back.
    const double R = std::hypot(W / 2.0, H / 2.0);
    double growth = m_settings.lineExpansionSpeed * T * 100.0;
    if (!std::isfinite(growth))
        growth = 0.0;
    double length = std::fmod(growth, 2.0 * R);
    if (length > R)
        length = 2.0 * R - length;

    QColor lineColour = m_settings.lineColor;
    if (m_settings.randomLineColors) {
        ilo::SeededRandom random(quint32(floorToInt(growth / R)));
        lineColour = QColor::fromHsv(random.bounded(360), 220, 255, 255);
    }
    if (audio.mid > 0.05) {
        const int hue = m_settings.randomLineColors ? lineColour.hsvHue() : timeHue(t);
        setHueRaiseSaturation(lineColour, hue, audio.mid);
    }
    lightenByHigh(lineColour, audio.high);
    lineColour.setAlphaF(unitAlpha(scale));

    const QRgb lineRgb = ilo::AreaFill::premultipliedOf(lineColour);
    const double halfWidth = 1.0 + 1.5 * audio.low;
    // Lines closer than a tenth of a degree overlap completely; more would only cost time.
    const int lines = std::clamp(m_settings.numLines, 0, 3600);
    for (int i = 0; i < lines && lineRgb != 0; ++i) {
        const double a = 2.0 * M_PI * i / lines;
        const double c = std::cos(a);
        const double s = std::sin(a);
        bool drawn = false;
        if (m_settings.reverseLines) {
            const double inner = std::max(0.0, R - length);
            drawn = addStroke(fill, QPointF(ox + R * c, oy + R * s),
                              QPointF(ox + inner * c, oy + inner * s), halfWidth, false);
        } else {
            drawn = addStroke(fill, QPointF(ox, oy), QPointF(ox + length * c, oy + length * s),
                              halfWidth, true);
        }
        if (drawn)
            fill.blend(lineRgb, ilo::AreaFill::Mode::SourceOver);
    }

    // Stars flying toward the viewer.
    const double minZ = m_settings.minZ;
    const double maxZ = m_settings.maxZ;
    const double range = maxZ - minZ;
    const int stars = range > 0.0 ? objectCount(m_settings.numStars) : 0;
    // Each star's fixed draws and its draws for the pass it is on come from generators of their
    // own; the generators of all stars are seeded together, the fixed ones first.
    std::vector<quint32> seeds(static_cast<size_t>(stars));
    for (int j = 0; j < stars; ++j)
        seeds[size_t(j)] = seedOf(j, 9999u);
    std::vector<ilo::SeededRandom> starts = ilo::SeededRandom::of(seeds);
    std::vector<double> factors(seeds.size());
    std::vector<double> depths(seeds.size());
    for (int j = 0; j < stars; ++j) {
        ilo::SeededRandom &start = starts[size_t(j)];
        factors[size_t(j)] = 2.0 * start.generateDouble() + 1.0;
        depths[size_t(j)] = minZ + start.generateDouble() * range;
        const double travel = T * factors[size_t(j)] * m_settings.starSpeed * 50.0;
        const double offset = std::abs(depths[size_t(j)] - minZ - travel);
        const int pass = std::isfinite(offset) ? floorToInt(offset / range) : 0;
        seeds[size_t(j)] = quint32(j) * 1000u + quint32(pass);
    }
    std::vector<ilo::SeededRandom> places = ilo::SeededRandom::of(seeds);
    for (int j = 0; j < stars; ++j) {
        ilo::SeededRandom &start = starts[size_t(j)];
        const double factor = factors[size_t(j)];
        const double z0 = depths[size_t(j)];
        const double travel = T * factor * m_settings.starSpeed * 50.0;
        const double offset = std::abs(z0 - minZ - travel);
        if (!std::isfinite(offset))
            continue;

        ilo::SeededRandom &place = places[size_t(j)];
        const double x = W * (place.generateDouble() - 0.5);
        const double y = H * (place.generateDouble() - 0.5);
        const double z = maxZ - std::fmod(offset, range) - 15.0 * audio.high;
        if (z <= minZ)
            continue;

        QColor colour = m_settings.useDynamicStarColor
            ? QColor::fromHsv(start.bounded(360), 200, 255, 255)
            : depthBlend(m_settings.starColor1, m_settings.starColor2, (z - minZ) / range);
        applyAudioTint(colour, t, audio.mid, audio.high);
        colour.setAlphaF(unitAlpha(scale));

        const double p = m_settings.focalLength / z;
        const double radius =
            (1.0 - (z - minZ) / range) * m_settings.starSize * (1.0 + 1.5 * audio.low);
        const QPointF centre(ox + x * p, oy + y * p);
        // Stars at or behind the projection plane (possible with a negative minZ) are skipped.
        if (radius > 0.5 && p > 0.0 && std::isfinite(centre.x()) && std::isfinite(centre.y())
            && fill.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius,
                                      2.0 * radius))) {
            fill.blend(ilo::AreaFill::premultipliedOf(colour), ilo::AreaFill::Mode::SourceOver);
        }
    }
    return image;
}
