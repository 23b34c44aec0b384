// Rotating spiral, radar circle, neon tunnel, audio blob and neon prism drawn straight into the
// pixels, against the QPainter code they replace, kept here as the reference: a viewer must not
// tell them apart (lookalike.h), at three sizes (the default spiral also at 3840 x 2160),
// several times, with and without audio levels. The radar's beams and the blob's rim go
// through PlusStroker's source-over strokes, the rings through ArcPainter; the spiral's arms are
// Qt's stroker outline filled by AreaFill, as many arms and wide pens need.

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/neonlineanimations.h"
#include "animation/audio/neonshapeanimations.h"
#include "animation/audio/softareaanimations.h"
#include "animation/seededrandom.h"
#include "animation/organic/organiccolor.h"
#include "animation/raster/arcpainter.h"
#include "animation/raster/plusstroker.h"
#include "animation/organic/spiralradaranimations.h"
#include "lookalike.h"
#include "pairtable.h"
#include "typesettings.h"

#include <QPainter>
#include <QPainterPath>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace pairtable;
using namespace typesettings;

// ---------------------------------------------------------------------------------------------
// The spiral, the radar and the tunnel as they were drawn before: every stroke through QPainter.

namespace before {

using namespace organic;

// Shared by the spiral and the radar, for strokes: the hue shift from the mids comes first, the
// lightening from the highs second, the fade last. The callers work out hue and amount once per
// picture, since neither depends on the stroke.
QColor treatStroke(const QColor &colour, const AudioFrameData &audio, double hue, int amount,
                   double scale)
{
    QColor c = applyMidHue(colour, audio.mid, hue);
    c = applyHighLight(c, audio.high, amount);
    return withOpacity(c, scale);
}

// Pixels per design unit: lengths in the settings are written for a frame whose shorter side is
// 500. A 640 by 481 frame gives 481 / 500 = 0.962, a 1280 by 720 frame 1.44.
double frameUnit(int w, int h)
{
    return unitOrOne(std::min(w, h) / 500.0);
}

// Builds each arm as a polyline that starts at the centre and gains two units of radius and 2 *
// radius_factor radians per vertex. Radius and pen both scale with u, so the figure keeps its
// shape at any size. Each arm is a stroke of its own, so translucent arms show through one another
// where they cross, in the order of i.
QImage spiral(const RotatingSpiralSettings &s, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(s.bgColor);
    const int w = image.width();
    const int h = image.height();
    // A null frame has width and height 0 and leaves here, before a painter is opened on it.
    if (w <= 0 || h <= 0)
        return image;

    const double u = frameUnit(w, h);
    // The animation speed is already in T, so it multiplies the rotation speed and the hue drift
    // as well; timeHue below takes the plain time.
    const double T = s.animationSpeed * time;
    // The highs turn the whole figure by up to half a radian at level 1. This is an offset from
    // the current level, not a sum over time, so the picture depends on nothing but its arguments.
    const double rotation = s.rotationSpeed * T + 0.5 * audio.high;
    const QPointF centre(w / 2.0, h / 2.0);
    // Two thirds of the shorter side, more than the half that would fit: at 640 by 481 it is about
    // 320.7 against 240.5 to the top edge, so the arms run out of the picture there.
    const float maxRadius = float(std::min(w, h)) / 1.5f;
    const double hue = timeHue(time);
    const int amount = lightenAmount(150.0, audio.high);
    // Capped from above alone. With zero or fewer arms the loop below does not run, so the
    // divisions by arms inside it are never reached and the plain ground is returned.
    const int arms = std::min(s.numArms, RotatingSpiralAnimation::kMaxArms);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < arms; ++i) {
        const double alpha = 2.0 * M_PI * i / arms + rotation;
        QPainterPath path(centre);
        // The step has to be above zero for the loop to end, so it relies on a positive u. With u
        // = 0.962 the step is 1.924 pixels and r takes 167 values, from 0 to about 319.4.
        for (double r = 0.0; r < maxRadius; r += 2.0 * u) {
            // Dividing by u turns pixels back into units, which keeps the number of windings
            // independent of the size: r / u ends near 333, so a radius_factor of 0.11 winds
            // through about 36.7 radians, nearly six turns.
            const double phi = (r / u) * s.radius_factor + alpha;
            path.lineTo(centre + r * QPointF(std::cos(phi), std::sin(phi)));
        }
        QColor colour;
        if (s.useFixedColor) {
            colour = s.spiralColor;
        } else {
            // Spreads the arms evenly round the colour circle, then drifts them with time: of
            // twelve arms, number 3 starts at 90 degrees. The float division is part of the
            // reference figures. fmod keeps the sign of its argument, so a negative time_factor
            // can give -30, which the next step turns into 330.
            double armHue = std::fmod(double(360.0f / float(arms) * float(i)) + s.time_factor * T, 360.0);
            if (armHue < 0.0)
                armHue += 360.0;
            // fmod of an infinite value is NaN, and NaN passes the sign test above because
            // comparisons with it are false. Such an arm gets hue 0.
            if (std::isnan(armHue))
                armHue = 0.0;
            colour = QColor::fromHsvF(float(armHue / 360.0), 1.0f, 1.0f, 1.0f);
        }
        colour = treatStroke(colour, audio, hue, amount, scale);
        // Full bass makes the pen three times as wide: six units become 18 at level 1. A negative
        // width is raised to 0, which Qt draws as a line one pixel wide whatever the scale.
        QPen pen(colour, std::max(0.0, s.penWidth * (1.0 + 2.0 * audio.low) * u), Qt::SolidLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(path);
    }
    return image;
}

// Draws the beams first, then five circles, each followed by its inner rings. All strokes are
// blended over what is already there, so with a scale below 1 the order shows in the pixels and
// must stay as it is. The radii come from a point that circles the centre, so they swell and
// shrink as the beams turn.
QImage radar(const RadarCircleSettings &s, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(s.backColor);
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return image;

    const double u = frameUnit(w, h);
    // The rotation speed counts degrees per sixtieth of a time unit. Speed 7 at time 2.3 gives
    // 966, which is reduced to 246 degrees.
    const double a0 = fmodSafe(s.rotationSpeed * time * 60.0, 360.0);
    const double theta = a0 * M_PI / 180.0;
    const double m = 1.0 + 0.8 * audio.low;
    const QPointF centre(w / 2.0, h / 2.0);
    const double R0 = s.baseRadius * u;
    // Half the diagonal, so a beam from the centre reaches the corners; the bass factor m
    // lengthens it further. The squares are taken in 64 bits because an int would overflow from a
    // side of 46341 pixels on.
    const double D = std::sqrt(double(qint64(w) * w + qint64(h) * h)) / 2.0;
    // Beams and circles are at least one pixel wide, so a thickness of 0 gives thin lines at each
    // size instead of nothing. The bass doubles the width at level 1, before this floor is
    // applied.
    const double beamWidth = std::max(1.0, (1.0 + audio.low) * s.beamThickness * u);
    const double circleWidth = std::max(1.0, (1.0 + audio.low) * s.circleThickness * u);
    const double hue = timeHue(time);
    const int amount = lightenAmount(150.0, audio.high);

    // Mixes the two end colours channel by channel and cuts the result to whole numbers: halfway
    // from (30, 250, 120) to (250, 250, 20) is (140, 250, 70). The alpha of both colours is
    // ignored; transparency comes from scale, through treatStroke.
    auto blend = [&](float b) {
        const QColor &start = s.startColor;
        const QColor &end = s.endColor;
        auto channel = [b](int from, int to) { return int(float(from) + b * float(to - from)); };
        QColor c(std::clamp(channel(start.red(), end.red()), 0, 255),
                 std::clamp(channel(start.green(), end.green()), 0, 255),
                 std::clamp(channel(start.blue(), end.blue()), 0, 255), 255);
        return treatStroke(c, audio, hue, amount, scale);
    };
    // Maps an angle in degrees to a blend share from 0 to 1: 90 degrees gives 1, 270 degrees gives
    // 0, and 0 degrees gives one half.
    auto wave = [](double degrees) { return float((std::sin(degrees * M_PI / 180.0) + 1.0) / 2.0); };
    // Adds n - 1 evenly spaced rings inside radius r; the ring at r itself is drawn by the caller.
    // With r = 200 and n = 40 they lie 5 apart, from 195 down to 5, while n = 1 adds none. The
    // negated comparison also turns away a NaN radius.
    auto intermediate = [&](QPainter &painter, double r, int n, const QColor &colour) {
        if (n <= 0 || !(r > 0.0))
            return;
        // The cap is applied before the spacing is worked out, so a larger request still fills the
        // whole radius with rings, spaced wider, rather than leaving the middle empty.
        n = std::min(n, RadarCircleAnimation::kMaxIntermediateCircles);
        painter.setPen(QPen(colour, circleWidth));
        for (int k = 1; k < n; ++k) {
            const double radius = r - k * r / n;
            if (radius > 0.0)
                painter.drawEllipse(centre, radius, radius);
        }
    };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);

    QPen beamPen(Qt::white, beamWidth, Qt::SolidLine, Qt::RoundCap);
    const int beams = std::min(s.beamNumb, RadarCircleAnimation::kMaxBeams);
    for (int i = 0; i < beams; ++i) {
        const float degrees = float(i) * (360.0f / float(beams)) + float(a0);
        const double a = double(degrees) * M_PI / 180.0;
        // The colour follows the direction of the beam: y grows downwards, so the beam pointing
        // straight down takes the end colour and the one pointing straight up the start colour.
        beamPen.setColor(blend(float((std::sin(a) + 1.0) / 2.0)));
        painter.setPen(beamPen);
        painter.drawLine(centre, centre + D * m * QPointF(std::cos(a), std::sin(a)));
    }

    const QPointF driver = centre + R0 * QPointF(std::cos(theta), std::sin(theta));
    // The distance of the circling point from the picture's top left corner, not from its centre.
    // It therefore changes through the turn and drives the radii below. With a 1000 by 500 frame,
    // R0 = 130 and theta = 0, the point is (630, 250) and d is about 677.8, so without bass the
    // first circle has radius 338.9.
    const double d = std::sqrt(driver.x() * driver.x() + driver.y() * driver.y());
    struct Circle {
        float blendValue;
        double radius;
        double innerRadius;
    };
    // beamLength serves here as a phase in degrees: it shifts the colours of the later circles
    // against the first. The first two circles share their radius, so the second is painted over
    // the first, but their inner rings fill different radii. The differences go through abs
    // because R0 * m may be smaller than the distance taken from it.
    const Circle circles[5] = {
        {float((std::sin(theta) + 1.0) / 2.0), m * d / 2.0, m * d / 2.0},
        {wave(2.0 * s.beamLength + a0), m * d / 2.0, std::abs(R0 * m - m * d / 2.0)},
        {wave(4.0 * s.beamLength + a0), std::abs(R0 * m - d / 2.0), std::abs(R0 * m - d / 2.0)},
        {wave(6.0 * s.beamLength + a0), d * m, d * m},
        {wave(8.0 * s.beamLength + a0), 2.0 * std::abs(R0 * m - d), 2.0 * std::abs(R0 * m - d)},
    };
    for (const Circle &circle : circles) {
        const QColor colour = blend(circle.blendValue);
        painter.setPen(QPen(colour, circleWidth));
        painter.drawEllipse(centre, circle.radius, circle.radius);
        intermediate(painter, circle.innerRadius, s.intermediateCircleNumb, colour);
    }
    return image;
}

} // namespace before

namespace beforeaudio {

// Paints rings from the farthest to the nearest, each with the spokes that lead to the ring behind
// it, and a glow over the middle last. Radius, pen width and, beyond the nearest depths, opacity
// fall with the depth z, which gives the perspective.
QImage tunnel(const NeonTunnelSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    using namespace ilo::audio;
    // Bounds the loop below, whose count comes straight from the settings.
    constexpr int kMaxRings = 10000;
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    const QPointF centre(W / 2.0, H / 2.0);
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double T = 20.0 * audio.high;
    const double opacity = ilo::audio::clampReal(scale, 0.0, 1.0);

    const double t = m_settings.speedFactor * time;
    // Just the fraction of the journey is kept. When travel wraps from 1 to 0, ring r - 1 takes up
    // the depth ring r had reached, so the positions go on without a jump; that is why the loop
    // also draws ring number ringCount, as the new farthest one.
    const double travel = safeFmod(2.0 * t + 0.05 * L, 1.0);
    const double spokeTurn = 2.0 * M + 30.0 * t;
    // Reduced to one turn before the conversion to int, so that a long running time cannot exceed
    // the range of int.
    const double hueClock = safeFmod(50.0 * t + 5.0 * T, 360.0);
    const int ringHue = wrapHue(toInt(hueClock) + 280);
    const double radiusFactor = 6.0 * L + std::max(m_settings.fovBase, 0.45 * std::min(W, H));

    const int ringCount = std::min(m_settings.ringCount, kMaxRings);
    const int segments = std::min(m_settings.segmentCount, kMaxElements);
    const bool flash = T > 20.0 || L > 40.0;
    for (int r = ringCount; r >= 0; --r) {
        // Ring 0 comes closer until z is near 0, where the radius would grow without bound. It is
        // dropped below 0.1: with travel = 0.95 its depth is 0.05 and it is skipped.
        const double z = 1.0 + r - travel;
        if (z < 0.1)
            continue;
        const double radius = radiusFactor / z;
        // Near rings are fully opaque up to z = 1.25, where 255 / (0.8 * z) is exactly 255; at z =
        // 2 the alpha is about 159. The clamp takes the larger values in front of that depth.
        QColor colour = QColor::fromHsv(ringHue, 255, 255,
                                        std::clamp(toInt(255.0 / (0.8 * z)), 0, 255));
        if (r % 2 == 0 && flash)
            colour = QColor::fromHsv(60, 50, 255, colour.alpha());
        colour = alphaTimes(colour, opacity);
        if (!std::isfinite(radius))
            continue;

        QPen ringPen(colour);
        // Without bass a ring at depth 1 has a pen of 8 pixels, at depth 4 one of 2. Close to the
        // viewer the cap takes over: at z = 0.1 the formula would give 80.
        ringPen.setWidthF(std::min(60.0, (0.2 * L + 8.0) / z));
        ringPen.setCapStyle(Qt::RoundCap);
        painter.setPen(ringPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, radius, radius);

        // The farthest ring has nothing behind it and gets no spokes. For the others the ring
        // behind is already painted, so the inner ends of the spokes lie over it. Zero segments
        // must not reach the division below.
        if (r < ringCount && segments > 0) {
            const double nextRadius = radiusFactor / (2.0 + r - travel);
            QPen spokePen(QBrush(withAlpha(colour, colour.alphaF() / 2.0)), 2.0, Qt::SolidLine,
                          Qt::SquareCap, Qt::BevelJoin);
            painter.setPen(spokePen);
            for (int s = 0; s < segments; ++s) {
                double angle = double(s) * 360.0 / segments + spokeTurn;
                // With the bass above half its level, neighbouring spokes are turned two degrees
                // in opposite directions, which makes their gaps alternately wider and narrower by
                // four degrees.
                if (L > 20.0)
                    angle += s % 2 == 0 ? 2.0 : -2.0;
                const double a = qDegreesToRadians(angle);
                const QPointF direction(std::cos(a), std::sin(a));
                const QPointF from = centre + direction * radius;
                const QPointF to = centre + direction * nextRadius;
                if (finitePoint(from) && finitePoint(to))
                    painter.drawLine(from, to);
            }
        }
    }

    // The size follows the width alone: 128 pixels in a silent frame 640 wide, plus 32 at full
    // bass.
    const double glow = 0.8 * L + 0.2 * W;
    if (std::isfinite(glow) && glow > 0.0) {
        const bool white = T > 15.0;
        const QColor core = white ? QColor(Qt::white) : QColor::fromHsv(ringHue, 100, 255, 255);
        QRadialGradient gradient(centre, glow);
        gradient.setColorAt(0.0, withAlpha255(core, toInt(255.0 * opacity)));
        gradient.setColorAt(0.4, withAlpha255(core, toInt(100.0 * opacity)));
        gradient.setColorAt(1.0, Qt::transparent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        // The gradient ends transparent at glow, and Qt continues its last colour outwards, so the
        // larger ellipse in the white case adds no visible pixels.
        const double radius = white ? 1.2 * glow : glow;
        painter.drawEllipse(centre, radius, radius);
    }
    return image;
}

// Places n points round a circle, moves each in or out by two waves, and lays a smooth closed
// outline through them. The body fill and the rim use this same outline, so they cannot drift
// apart.
QImage blob(const AudioBlobSettings &m_settings, QSize size, double time, double scale,
            const AudioFrameData &audio)
{
    using namespace ilo::audio;
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const QPointF centre(w / 2.0, h / 2.0);
    const double T = time * m_settings.speedFactor;
    const double L = 45.0 * audio.low;
    const double M = 25.0 * audio.mid;
    const double H = 15.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = ilo::audio::clampReal(scale, 0.0, 1.0);

    const double phase = 0.01 * L + 3.0 * T;
    const double R0 = 0.3 * std::min(w, h);
    const double swell = 2.0 * L * u;
    const int n = boundedCount(m_settings.detailLevel, 3);
    // Waves per turn: 3 without mids, 5.5 at full mids. The second wave below runs at half this
    // rate and against the direction of phase.
    const double f = 3.0 + 0.1 * M;

    QList<QPointF> vertices;
    vertices.reserve(n);
    // The seeds depend on the vertex number alone, so a vertex keeps its random offset from
    // picture to picture; drawing them from time or from one running generator would risk making
    // the outline flicker.
    std::vector<quint32> seeds(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        seeds[size_t(i)] = seedOf(qint64(i) * 1024);
    std::vector<ilo::SeededRandom> draws = ilo::SeededRandom::of(seeds);
    for (int i = 0; i < n; ++i) {
        const double theta = 2.0 * M_PI * i / n;
        const double jitter = 5.0 * draws[size_t(i)].generateDouble();
        const double side = i % 2 == 0 ? 1.0 : -1.0;
        // The highs push even and odd vertices apart, which roughens the edge. At full highs and
        // no bass the amplitude is 37.5 units for even vertices and 22.5 for odd ones.
        const double a = (2.0 * L + 30.0 + 0.5 * H * side) * u;
        // The two waves add up to between -2 and 2, so a vertex strays from the swollen circle by
        // at most twice surfaceTension times a.
        const double r = R0 + swell
            + m_settings.surfaceTension
                * (std::sin(theta * f + phase + jitter) + std::cos(0.5 * f * theta - 1.5 * phase))
                * a;
        vertices.append(QPointF(centre.x() + r * std::cos(theta), centre.y() + r * std::sin(theta)));
    }
    // One infinite or NaN vertex would spoil the whole curve, so the picture then stays at its
    // ground.
    if (!std::all_of(vertices.cbegin(), vertices.cend(), finitePoint))
        return image;
    const QPainterPath outline = smoothClosedOutline(vertices);

    const QColor body = H > 10.0 ? m_settings.blobColor.lighter(130) : m_settings.blobColor;
    // The gradient reaches half as far again as the resting radius, so bulges beyond R0 are still
    // shaded. At R0 itself the share is two thirds, just short of the stop at 0.7.
    QRadialGradient gradient(centre, 1.5 * R0);
    gradient.setColorAt(0.0, withAlpha(Qt::white, opacity));
    gradient.setColorAt(0.3, alphaTimes(body, opacity));
    gradient.setColorAt(0.7, alphaTimes(body.darker(150), opacity));
    gradient.setColorAt(1.0, alphaTimes(body.darker(300), opacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(outline);

    // Drawn after the body and centred on its edge, so half of the rim lies over the fill and half
    // over the ground.
    QPen rim(alphaTimes(QColor(255, 255, 255, 150), opacity));
    rim.setWidthF(std::max(1.0, 3.0 * u));
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    return image;
}

// Draws n vertical beams on each side of the middle, mirrored, with heights that pulse with time
// and grow with the audio levels. The colours are added to the ground, not blended over it.
QImage prism(const NeonPrismSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    using namespace ilo::audio;
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    const double L = 40.0 * audio.low;
    const double M = 20.0 * audio.mid;
    const double T = 20.0 * audio.high;
    const int n = boundedCount(m_settings.count, 6);
    const double half = W / 2.0;
    const double slot = half / n;
    // A beam takes 65 percent of its slot, so neighbours never touch: with n = 97 in a frame 640
    // wide a slot is about 3.3 pixels and a beam about 2.1.
    const double beamWidth = 0.65 * slot;
    const double centreY = H / 2.0;

    const int baseHue = hueOrZero(m_settings.targetColor);
    // The floors keep the beams vivid when the chosen colour is pale or dark; the hue is what
    // mostly remains of such a colour.
    const int saturation = std::max(180, m_settings.targetColor.hsvSaturation());
    const int value = std::max(200, m_settings.targetColor.value());

    const double t = m_settings.speedFactor * time;
    const double hueTurn = safeFmod(100.0 * t + 5.0 * M + 5.0 * T, 360.0);
    const double opacity = ilo::audio::clampReal(scale, 0.0, 1.0);

    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        // A fixed number between 0 and 1 for each beam, made from its index, so a beam keeps its
        // response to bass, mids and highs from picture to picture. For i = 0 it is 0.233.
        const double o = std::fabs(std::fmod(12.9898 * i + 78.233, 1.0));
        double wa = 0.25 + 0.5 * o;
        double wm = 0.25 + 0.5 * (1.0 - o);
        double we = 0.2 + 0.6 * std::fmod(0.37 * i, 1.0);
        // Before this division wa and wm together make 1, so the sum lies between 1.2 and 1.8. For
        // i = 0 the weights 0.3665, 0.6335 and 0.2 become about 0.305, 0.528 and 0.167. Shares
        // that add up to 1 make drive a weighted mean of the three levels.
        const double sum = wa + wm + we;
        wa /= sum;
        wm /= sum;
        we /= sum;
        const double drive = L * wa + M * wm + T * we;
        const double pulse = 0.5 + 0.5 * std::sin(5.0 * t + 0.7 * i) * std::cos(2.0 * t + 1.3 * i);
        const double q = 0.4 + 0.6 * pulse;
        // Without sound q runs from 0.4 to 1, so a beam is between 7.8 and 15 percent of the
        // height tall: 37 to 72 pixels of 480. Sound adds to that in proportion to q, so a beam at
        // its low point also reacts less.
        double h = (0.03 + 0.12 * q) * H + drive * q * 0.1 * m_settings.sensitivity * H;
        // Written as a negation so that a NaN height is skipped along with beams under one pixel.
        if (!(h >= 1.0))
            continue;
        h = std::min(h, H);
        // The beams run through half the colour circle from the middle outwards. The division
        // needs n to be at least 2; with n = 1 it would be 0 / 0.
        const int hue = wrapHue(toInt(180.0 * i / (n - 1) + baseHue + hueTurn));
        const QColor colour = QColor::fromHsv(hue, saturation, value, 255);

        for (const double centreX : {half + i * slot + slot / 2.0, half - i * slot - slot / 2.0}) {
            const double x0 = centreX - beamWidth / 2.0;
            // The gradient spans exactly the beam's width and is transparent at both ends, so the
            // sides fade out rather than being cut off, round a white core.
            QLinearGradient gradient(x0, 0.0, x0 + beamWidth, 0.0);
            gradient.setColorAt(0.0, withAlpha(colour, 0.0));
            gradient.setColorAt(0.3, withAlpha(colour, 160.0 / 255.0 * opacity));
            gradient.setColorAt(0.5, withAlpha(Qt::white, opacity));
            gradient.setColorAt(0.7, withAlpha(colour, 160.0 / 255.0 * opacity));
            gradient.setColorAt(1.0, withAlpha(colour, 0.0));
            painter.fillRect(QRectF(x0, centreY - h / 2.0, beamWidth, h), gradient);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return image;
}

} // namespace beforeaudio

// ---------------------------------------------------------------------------------------------
// A type as drawn now and as drawn before.

// Many thick beams and crowded circles, some of them smaller than their pen.
RadarCircleSettings busyRadar()
{
    RadarCircleSettings settings;
    settings.beamNumb = 90;
    settings.beamThickness = 5;
    settings.circleThickness = 4;
    settings.intermediateCircleNumb = 40;
    settings.baseRadius = 130;
    settings.rotationSpeed = 7;
    settings.startColor = QColor(30, 250, 120);
    settings.endColor = QColor(250, 250, 20);
    settings.backColor = QColor(5, 5, 40);
    return settings;
}

// Hairline beams and circles.
RadarCircleSettings fineRadar()
{
    RadarCircleSettings settings;
    // The reference raises both thicknesses to one pixel, so this reaches the narrowest pens at
    // each size; bass does not widen them, as it multiplies 0.
    settings.beamThickness = 0;
    settings.circleThickness = 0;
    settings.intermediateCircleNumb = 9;
    return settings;
}

// A restless blob of few vertices in a translucent colour on a coloured ground.
AudioBlobSettings restlessBlob()
{
    AudioBlobSettings settings;
    settings.detailLevel = 9;
    settings.surfaceTension = 1.7;
    settings.speedFactor = 2.3;
    settings.blobColor = QColor(250, 60, 140, 170);
    settings.bgColor = QColor(10, 40, 20);
    return settings;
}

// The most detail at the highest tension: a rim full of sharp corners, which QPainter draws.
AudioBlobSettings jaggedBlob()
{
    AudioBlobSettings settings;
    settings.detailLevel = 500;
    settings.surfaceTension = 2.0;
    settings.speedFactor = 1.3;
    return settings;
}

// Few wide beams on a coloured ground, and many narrow ones.
NeonPrismSettings widePrism()
{
    NeonPrismSettings settings;
    settings.count = 5;
    settings.sensitivity = 2.5;
    settings.targetColor = QColor(40, 200, 90);
    settings.bgColor = QColor(60, 10, 30);
    return settings;
}

// At 97 beams a side, slots are a few pixels wide, so beam edges fall at changing fractions of a
// pixel and the gradient has hardly any pixels to run through.
NeonPrismSettings finePrism()
{
    NeonPrismSettings settings;
    settings.count = 97;
    settings.speedFactor = 0.3;
    return settings;
}

// Many wide arms of a fixed translucent colour, tightly wound.
RotatingSpiralSettings crowdedSpiral()
{
    RotatingSpiralSettings settings;
    settings.numArms = 17;
    settings.penWidth = 7;
    settings.useFixedColor = true;
    settings.spiralColor = QColor(250, 140, 30, 160);
    settings.bgColor = QColor(10, 20, 60);
    settings.radius_factor = 0.11;
    settings.rotationSpeed = -0.7;
    return settings;
}

// Twelve arms of the default colours with a pen of six units: where an arm's pieces overlap
// inside a pixel, QPainter adds them up.
RotatingSpiralSettings wideSpiral()
{
    RotatingSpiralSettings settings;
    settings.numArms = 12;
    settings.penWidth = 6;
    return settings;
}

// Two dozen thin arms, tightly wound.
RotatingSpiralSettings manyArmsSpiral()
{
    RotatingSpiralSettings settings;
    settings.numArms = 24;
    settings.penWidth = 2;
    // Successive vertices are 0.4 radians apart, and an arm makes over ten turns, so the corners
    // of the polyline matter more here than in the loosely wound spirals.
    settings.radius_factor = 0.2;
    return settings;
}

// A pen beyond what the settings window offers: with loud bass over 64 units wide.
RotatingSpiralSettings widestPenSpiral()
{
    RotatingSpiralSettings settings;
    settings.numArms = 3;
    // The width is 30 * (1 + 2 * low) units, which passes 64 once the bass level is above about
    // 0.57.
    settings.penWidth = 30;
    return settings;
}

// One thin arm: at the smaller size its pen is a hairline.
RotatingSpiralSettings thinSpiral()
{
    RotatingSpiralSettings settings;
    settings.numArms = 1;
    settings.penWidth = 1;
    // About 6.7 radians over the whole arm, little more than one turn: a nearly smooth, isolated
    // line with no neighbour to hide differences.
    settings.radius_factor = 0.02;
    return settings;
}

} // namespace

// Qt Test runs each function ending in _data first and then the function it is named after, once
// per row. The table of animations compares whole pictures; the stroke and circle tests call
// PlusStroker and ArcPainter directly, which helps to tell a fault in a painter from one in an
// animation.
class TestSourceOverStrokesLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void comparisonTellsDifferentFrames();
    void strokeOverMatchesFineSampling_data();
    void strokeOverMatchesFineSampling();
    void wholeCircleDrawsAsQPainter_data();
    void wholeCircleDrawsAsQPainter();
};

// A row holds a name, the animation paired with its reference, the times to compare and, for the
// default spiral, an extra size. A new row must give both sides of the pair the same settings,
// which pairOf ensures by taking them once.
void TestSourceOverStrokesLookalike::looksAsBefore_data()
{
    // The two large times test the reduction of angles and hues after a long run, where rounding
    // differences between two ways of computing them would grow.
    const std::vector<double> usual{0.0, 3.7, 1000.0, 12345.6};
    addPairRows({
        {"spiral", pairOf<RotatingSpiralAnimation>(RotatingSpiralSettings(), before::spiral),
         usual, {kUltraHd}},
        {"spiral crowded", pairOf<RotatingSpiralAnimation>(crowdedSpiral(), before::spiral),
         {0.4, 2.9, 1000.0, 12345.6}},
        {"spiral thin", pairOf<RotatingSpiralAnimation>(thinSpiral(), before::spiral),
         {0.0, 7.1, 1000.0, 12345.6}},
        {"spiral wide, twelve arms", pairOf<RotatingSpiralAnimation>(wideSpiral(), before::spiral),
         {0.0, 3.7, 1000.0, 12345.6}},
        {"spiral many arms", pairOf<RotatingSpiralAnimation>(manyArmsSpiral(), before::spiral),
         {0.6, 5.2, 1000.0, 12345.6}},
        {"spiral widest pen", pairOf<RotatingSpiralAnimation>(widestPenSpiral(), before::spiral),
         {0.3, 2.2, 1000.0, 12345.6}},
        {"radar", pairOf<RadarCircleAnimation>(RadarCircleSettings(), before::radar), usual},
        {"radar busy", pairOf<RadarCircleAnimation>(busyRadar(), before::radar),
         {0.6, 2.3, 1000.0, 12345.6}},
        {"radar fine", pairOf<RadarCircleAnimation>(fineRadar(), before::radar),
         {0.0, 1.9, 1000.0, 12345.6}},
        {"tunnel", pairOf<NeonTunnelAnimation>(NeonTunnelSettings(), beforeaudio::tunnel), usual},
        {"tunnel deep", pairOf<NeonTunnelAnimation>(deepTunnel(), beforeaudio::tunnel),
         {0.2, 5.3, 1000.0, 12345.6}},
        {"blob", pairOf<AudioBlobAnimation>(AudioBlobSettings(), beforeaudio::blob), usual},
        {"blob restless", pairOf<AudioBlobAnimation>(restlessBlob(), beforeaudio::blob),
         {0.9, 4.4, 1000.0, 12345.6}},
        {"blob jagged", pairOf<AudioBlobAnimation>(jaggedBlob(), beforeaudio::blob),
         {0.7, 2.9, 1000.0, 12345.6}},
        {"prism", pairOf<NeonPrismAnimation>(NeonPrismSettings(), beforeaudio::prism), usual},
        {"prism wide", pairOf<NeonPrismAnimation>(widePrism(), beforeaudio::prism),
         {0.5, 2.6, 1000.0, 12345.6}},
        {"prism fine", pairOf<NeonPrismAnimation>(finePrism(), beforeaudio::prism),
         {0.1, 8.8, 1000.0, 12345.6}},
    });
}

void TestSourceOverStrokesLookalike::looksAsBefore()
{
    // Takes no arguments: the current row is fetched inside, so this must be called from a test
    // function whose data function has added the pair rows.
    pairLooksAsBefore();
}

// The comparison notices a picture that moved on.
void TestSourceOverStrokesLookalike::comparisonTellsDifferentFrames()
{
    const Pair arms = pairOf<RotatingSpiralAnimation>(RotatingSpiralSettings(), before::spiral);
    const QSize size(640, 481);
    // A shift of 0.2 in time has to be noticed. The next check compares the same two drawings at
    // equal times, which shows that this refusal comes from the shift and not from a comparison
    // that fails anyway.
    QVERIFY(!looksAlike(likeness(arms.now(size, 1.0, 1.0, {}), arms.before(size, 1.2, 1.0, {}))));
    QVERIFY(looksAlike(likeness(arms.now(size, 1.0, 1.0, {}), arms.before(size, 1.0, 1.0, {}))));
    const Pair screen = pairOf<RadarCircleAnimation>(RadarCircleSettings(), before::radar);
    QVERIFY(!looksAlike(
            likeness(screen.now(size, 1.0, 1.0, {}), screen.before(size, 1.3, 1.0, {}))));
}

void TestSourceOverStrokesLookalike::strokeOverMatchesFineSampling_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("turn");  // radians between successive segments
    QTest::addColumn<double>("step");  // segment length, pixels
    QTest::addColumn<QColor>("colour");
    // The figures of a real arm: in a frame 481 pixels high a pen of six units is 5.77 wide and a
    // step of two units is 1.92 long.
    QTest::newRow("spiral arm") << 5.77 << 0.1 << 1.92 << QColor(128, 0, 255);
    QTest::newRow("translucent, long segments") << 3.3 << 0.35 << 9.0 << QColor(250, 200, 20, 140);
    QTest::newRow("wide, sharp turns") << 11.0 << 0.9 << 14.0 << QColor(20, 255, 120);
}

// A winding polyline with round caps and joins blended over a coloured ground: the stroke
// against QPainter's drawing of it at eight times the size, averaged down (the share of each
// pixel the stroke covers): the stroke comes closer to it than QPainter's own drawing at the
// size, whose joins leave dents (which is why the spiral's look-alike figures are not better).
void TestSourceOverStrokesLookalike::strokeOverMatchesFineSampling()
{
    QFETCH(double, width);
    QFETCH(double, turn);
    QFETCH(double, step);
    QFETCH(QColor, colour);

    std::vector<QPointF> points;
    QPointF at(60.3, 150.6);
    double heading = -0.4;
    // The turning direction flips as k passes each multiple of 15, so the line winds both ways and
    // has inner corners on either side. At 0.9 radians a turn closes after about seven segments,
    // so that line also runs over itself.
    for (int k = 0; k < 60; ++k, heading += (k / 15) % 2 ? -turn : turn) {
        points.push_back(at);
        at += step * QPointF(std::cos(heading), std::sin(heading));
    }
    const QSize size(300, 300);
    const QColor ground(30, 60, 20);
    const QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPainterPath path(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);

    constexpr int kFine = 8;
    // Eight by eight fine pixels stand for each final one, 2400 by 2400 in all.
    QImage fine(size * kFine, QImage::Format_ARGB32_Premultiplied);
    fine.fill(ground);
    {
        // The block ends the painter before the pixels are read. The scale below enlarges the pen
        // along with the path, so the same pen serves both sizes.
        QPainter painter(&fine);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(kFine, kFine);
        painter.setPen(pen);
        painter.drawPath(path);
    }
    QImage truth(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Sums stay far within int: at most 64 * 255 = 16320 per channel. The ground is
            // opaque, so the result is too, and premultiplied and plain colour values are the same
            // here.
            int sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < kFine; ++j) {
                const auto *row = reinterpret_cast<const QRgb *>(fine.constScanLine(y * kFine + j));
                for (int i = 0; i < kFine; ++i) {
                    const QRgb c = row[x * kFine + i];
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                    sum[3] += qAlpha(c);
                }
            }
            constexpr int n = kFine * kFine;
            // Adding half the divisor rounds to the nearest value: a sum of 6432 gives 101, where
            // plain division would give 100.
            truth.setPixel(x, y, qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n,
                                       (sum[2] + n / 2) / n, (sum[3] + n / 2) / n));
        }
    }
    QImage own(size, QImage::Format_ARGB32_Premultiplied);
    own.fill(ground);
    // Copied before anything is stroked, so both drawings start from the same ground.
    QImage painted = own.copy();
    PlusStroker stroker(own);
    // The colour is premultiplied first, to match the format of the pixels it is blended into.
    stroker.strokeSourceOver(points, width, PlusStroker::premultipliedOf(colour));
    {
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(pen);
        painter.drawPath(path);
    }

    // The worst single channel of the worst pixel, from 0 to 255, so one dent at one corner counts
    // in full where a mean would hide it. Alpha is left out, as both pictures are opaque.
    const auto largest = [&](const QImage &image) {
        int most = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = image.pixel(x, y), q = truth.pixel(x, y);
                most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        }
        return most;
    };
    const int ownMost = largest(own);
    const int paintedMost = largest(painted);
    // Where segments overlap the larger coverage counts, which leaves a little out at sharp
    // inner corners; QPainter's own inner joins leave more.
    QVERIFY2(ownMost <= 48, qPrintable(QString("largest difference %1").arg(ownMost)));
    // The limit above bounds the error by itself; this one ties it to QPainter's error on the same
    // path. It is strict, so an equal error fails as well.
    QVERIFY2(ownMost < paintedMost,
             qPrintable(QString("%1 against QPainter's %2").arg(ownMost).arg(paintedMost)));
}

void TestSourceOverStrokesLookalike::wholeCircleDrawsAsQPainter_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("width");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("thin") << 40.3 << 1.4 << QColor(255, 80, 10);
    QTest::newRow("wide translucent") << 95.7 << 13.0 << QColor(20, 200, 255, 120);
    QTest::newRow("large, mostly outside") << 700.2 << 4.5 << QColor(250, 250, 250);
    // The pen reaches from radius 1 to radius 13, which leaves a hole just two pixels across.
    QTest::newRow("hardly wider than the pen") << 7.0 << 12.0 << QColor(90, 255, 90);
}

// A whole circle through the arc painter against QPainter::drawEllipse with the same pen.
void TestSourceOverStrokesLookalike::wholeCircleDrawsAsQPainter()
{
    QFETCH(double, radius);
    QFETCH(double, width);
    QFETCH(QColor, colour);

    // Off the pixel grid in both directions, so the edges of the ring cross pixels at many
    // different fractions.
    const QPointF centre(151.3, 120.8);
    QImage expected(300, 240, QImage::Format_ARGB32_Premultiplied);
    expected.fill(QColor(40, 10, 60));
    QImage actual = expected.copy();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(centre, radius, radius);
    }
    // The rectangle is the box round the circle's centre line, not round the outer edge of the
    // pen, and the span of 360 makes the arc a whole turn.
    const ArcStroke stroke{QRectF(centre.x() - radius, centre.y() - radius,
                                           2.0 * radius, 2.0 * radius),
                                    0.0, 360.0, width,
                                    PlusStroker::premultipliedOf(colour)};
    // Asked first, so that a stroke the arc painter refuses fails here with a clear cause and not
    // later as a difference between pictures.
    QVERIFY(ArcPainter::accepts(stroke));
    const ArcPainter arcs({stroke}, actual.width());
    // One call covers the whole picture, from row 0 on, writing straight into its pixel memory.
    arcs.paintRows(actual.bits(), actual.bytesPerLine(), 0, actual.height());

    const Likeness l = likeness(actual, expected);
    const QByteArray figures = QByteArray("mean ") + QByteArray::number(l.meanDifference, 'f', 3)
            + ", within 12: " + QByteArray::number(100.0 * l.shareWithin12, 'f', 3) + " %";
    // Two limits, since each misses something: a mean can hide a few very wrong pixels, and the
    // share within 12 can hide a slight error spread over the whole picture. The figures are
    // printed when either fails.
    QVERIFY2(l.meanDifference <= 0.2 && l.shareWithin12 >= 0.999, figures.constData());
}

QTEST_MAIN(TestSourceOverStrokesLookalike)
#include "test_sourceoverstrokes_lookalike.moc"
