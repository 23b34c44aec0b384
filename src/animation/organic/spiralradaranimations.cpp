/*
 * Draws two pictures from the time and the audio levels: spiral arms turning about the centre, and
 * rotating beams under a set of pulsing circles. Both scale lengths with frameUnit, pass their
 * stroke colours through treatStroke and keep nothing between frames but their settings. Wide
 * strokes go straight into the image's pixels where a raster helper takes them, the rest through a
 * QPainter. The radar paints its beams first, then lists its circles and draws them in that order,
 * flushing the batch whenever a painter has to take over.
 */
#include "spiralradaranimations.h"

#include "animation/raster/arcpainter.h"
#include "animation/raster/areafill.h"
#include "animation/raster/parallelrows.h"
#include "animation/raster/plusstroker.h"
#include "organiccolor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ilo {

using namespace organic;

namespace {

// The stroke colour treatment shared by the spiral and the radar.
QColor treatStroke(const QColor &colour, const AudioFrameData &audio, double hue, int amount,
                   double scale)
{
    QColor c = applyMidHue(colour, audio.mid, hue);
    c = applyHighLight(c, audio.high, amount);
    return withOpacity(c, scale);
}

// The shorter side over 500: 1000 pixels give a ratio of 2, so lengths multiplied by it keep their
// share of the picture.
double frameUnit(int w, int h)
{
    return unitOrOne(std::min(w, h) / 500.0);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rotating spiral

RotatingSpiralAnimation::RotatingSpiralAnimation(const RotatingSpiralSettings &settings)
    : m_settings(settings)
{
}

QImage RotatingSpiralAnimation::renderFrame(QSize size, double time, double scale,
                                            const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const RotatingSpiralSettings &s = m_settings;
    image.fill(s.bgColor);
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return image;

    const double u = frameUnit(w, h);
    const double T = s.animationSpeed * time;
    const double rotation = s.rotationSpeed * T + 0.5 * audio.high;
    const QPointF centre(w / 2.0, h / 2.0);
    // Reaches past the nearer edges: a shorter side of 600 gives 400, where the edge is 300 from
    // the centre.
    const float maxRadius = float(std::min(w, h)) / 1.5f;
    const double hue = timeHue(time);
    const int amount = lightenAmount(150.0, audio.high);
    const int arms = std::min(s.numArms, kMaxArms);

    const double penWidth = std::max(0.0, s.penWidth * (1.0 + 2.0 * audio.low) * u);
    // Pens wider than a pixel: each arm's outline from Qt's own stroker, filled straight into
    // the pixels as QPainter fills it, so that where the arm's pieces overlap inside a pixel
    // they add up as QPainter's do. Thinner pens are hairlines, which QPainter draws.
    const bool outlines = penWidth > 1.0 && std::isfinite(penWidth);
    // Exactly one of the two is set up: fill when the pen is wide, painter otherwise, and the loop
    // tells which by testing fill.
    std::optional<QPainter> painter;
    std::optional<AreaFill> fill;
    QPainterPathStroker stroker(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (outlines) {
        fill.emplace(image);
    } else {
        painter.emplace(&image);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
    }
    // The points of an arm, room for them taken once per path (at most a generous guess).
    const int armPoints = int(std::min(double(maxRadius) / (2.0 * u) + 2.0, 65536.0));
    for (int i = 0; i < arms; ++i) {
        const double alpha = 2.0 * M_PI * i / arms + rotation;
        QPainterPath path(centre);
        path.reserve(armPoints);
        // At 500 pixels u is 1 and r runs 0, 2 and so on to 332, below 333.3, so an arm has 167
        // steps; dividing r by u below keeps the winding the same at other sizes.
        for (double r = 0.0; r < maxRadius; r += 2.0 * u) {
            const double phi = (r / u) * s.radius_factor + alpha;
            path.lineTo(centre + r * QPointF(std::cos(phi), std::sin(phi)));
        }
        QColor colour;
        if (s.useFixedColor) {
            colour = s.spiralColor;
        } else {
            // Arms are spread evenly round the colour circle, 0, 120 and 240 degrees for three,
            // and the whole set shifts with T.
            double armHue = std::fmod(double(360.0f / float(arms) * float(i)) + s.time_factor * T, 360.0);
            if (armHue < 0.0)
                armHue += 360.0;
            // NaN slips through the test above, and fromHsvF needs a hue from 0 to 1.
            if (std::isnan(armHue))
                armHue = 0.0;
            colour = QColor::fromHsvF(float(armHue / 360.0), 1.0f, 1.0f, 1.0f);
        }
        colour = treatStroke(colour, audio, hue, amount, scale);
        if (fill) {
            if (fill->addPath(stroker.createStroke(path)))
                fill->blend(AreaFill::premultipliedOf(colour), AreaFill::Mode::SourceOver);
            continue;
        }
        painter->setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Radar circle

RadarCircleAnimation::RadarCircleAnimation(const RadarCircleSettings &settings)
    : m_settings(settings)
{
}

// Leaves the painter's pen changed. The radii come from intermediateRadii, so its limits on n and
// r hold here too.
void RadarCircleAnimation::drawIntermediateCircles(QPainter &painter, const QPointF &centre,
                                                   double r, int n, const QColor &colour,
                                                   double penWidth) const
{
    const std::vector<double> radii = intermediateRadii(r, n);
    if (radii.empty())
        return;
    painter.setPen(QPen(colour, penWidth));
    for (const double radius : radii)
        painter.drawEllipse(centre, radius, radius);
}

// Starts just inside r and works inwards, leaving out r itself: r = 100 and n = 4 give 75, 50 and
// 25, and n = 1 gives none.
std::vector<double> RadarCircleAnimation::intermediateRadii(double r, int n)
{
    std::vector<double> radii;
    // Written as a negation so that a NaN radius is turned away too.
    if (n <= 0 || !(r > 0.0))
        return radii;
    // Capped before the division, so a larger n still spreads its circles over the whole radius.
    n = std::min(n, kMaxIntermediateCircles);
    for (int k = 1; k < n; ++k) {
        const double radius = r - k * r / n;
        if (radius > 0.0)
            radii.push_back(radius);
    }
    return radii;
}

QImage RadarCircleAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const RadarCircleSettings &s = m_settings;
    image.fill(s.backColor);
    const int w = image.width();
    const int h = image.height();
    if (w <= 0 || h <= 0)
        return image;

    const double u = frameUnit(w, h);
    // Degrees, wrapped to a turn before the beams' angles are taken in float, where a large value
    // would lose its fraction: a speed of 0.5 at time 13 gives 390, wrapped to 30.
    const double a0 = fmodSafe(s.rotationSpeed * time * 60.0, 360.0);
    const double theta = a0 * M_PI / 180.0;
    const double m = 1.0 + 0.8 * audio.low;
    const QPointF centre(w / 2.0, h / 2.0);
    const double R0 = s.baseRadius * u;
    // Half the diagonal, so beams reach the corners when m is at least 1; the squares are summed
    // in 64 bits because int could overflow.
    const double D = std::sqrt(double(qint64(w) * w + qint64(h) * h)) / 2.0;
    const double beamWidth = std::max(1.0, (1.0 + audio.low) * s.beamThickness * u);
    const double circleWidth = std::max(1.0, (1.0 + audio.low) * s.circleThickness * u);
    const double hue = timeHue(time);
    const int amount = lightenAmount(150.0, audio.high);

    // b = 0 gives startColor and b = 1 endColor, before the audio treatment: red 100 to 200 at
    // 0.25 becomes 125.
    auto blend = [&](float b) {
        const QColor &start = s.startColor;
        const QColor &end = s.endColor;
        auto channel = [b](int from, int to) { return int(float(from) + b * float(to - from)); };
        QColor c(std::clamp(channel(start.red(), end.red()), 0, 255),
                 std::clamp(channel(start.green(), end.green()), 0, 255),
                 std::clamp(channel(start.blue(), end.blue()), 0, 255), 255);
        return treatStroke(c, audio, hue, amount, scale);
    };
    // Maps an angle's sine onto 0 to 1: 90 degrees gives 1, 270 gives 0.
    auto wave = [](double degrees) { return float((std::sin(degrees * M_PI / 180.0) + 1.0) / 2.0); };

    // Beams wider than a pixel are stroked straight into the pixels; a one-pixel pen is a
    // hairline, which QPainter draws.
    const int beams = std::min(s.beamNumb, kMaxBeams);
    const bool ownBeams = beamWidth > 1.0 && std::isfinite(beamWidth);
    std::optional<PlusStroker> stroker;
    std::optional<QPainter> beamPainter;
    if (ownBeams) {
        stroker.emplace(image);
    } else if (beams > 0) {
        beamPainter.emplace(&image);
        beamPainter->setRenderHint(QPainter::Antialiasing, true);
    }
    QPen beamPen(Qt::white, beamWidth, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < beams; ++i) {
        const float degrees = float(i) * (360.0f / float(beams)) + float(a0);
        const double a = double(degrees) * M_PI / 180.0;
        const QColor colour = blend(float((std::sin(a) + 1.0) / 2.0));
        const QPointF end = centre + D * m * QPointF(std::cos(a), std::sin(a));
        if (stroker) {
            stroker->strokeSourceOver({centre, end}, beamWidth,
                                      PlusStroker::premultipliedOf(colour));
        } else {
            beamPen.setColor(colour);
            beamPainter->setPen(beamPen);
            beamPainter->drawLine(centre, end);
        }
    }
    // Qt allows one active painter on an image at a time, and the circles may start their own.
    beamPainter.reset();

    const QPointF driver = centre + R0 * QPointF(std::cos(theta), std::sin(theta));
    // Measured from the picture's top-left corner, not from the centre, so d swings as the driver
    // circles and the radii pulse with it.
    const double d = std::sqrt(driver.x() * driver.x() + driver.y() * driver.y());
    // innerRadius seeds the smaller rings; it differs from radius only in the second entry below.
    struct Circle {
        float blendValue;
        double radius;
        double innerRadius;
    };
    // In a 500 by 500 picture with R0 = 100, m = 1 and theta = 0, d is about 430.1 and the radii
    // are 215.1, 215.1, 115.1, 430.1 and 660.2.
    const Circle circles[5] = {
        {float((std::sin(theta) + 1.0) / 2.0), m * d / 2.0, m * d / 2.0},
        {wave(2.0 * s.beamLength + a0), m * d / 2.0, std::abs(R0 * m - m * d / 2.0)},
        {wave(4.0 * s.beamLength + a0), std::abs(R0 * m - d / 2.0), std::abs(R0 * m - d / 2.0)},
        {wave(6.0 * s.beamLength + a0), d * m, d * m},
        {wave(8.0 * s.beamLength + a0), 2.0 * std::abs(R0 * m - d), 2.0 * std::abs(R0 * m - d)},
    };
    struct Ring {
        double radius;
        QColor colour;
    };
    std::vector<Ring> rings;
    for (const Circle &circle : circles) {
        const QColor colour = blend(circle.blendValue);
        rings.push_back({circle.radius, colour});
        for (const double radius : intermediateRadii(circle.innerRadius, s.intermediateCircleNumb))
            rings.push_back({radius, colour});
    }

    // The circles drawn by the arc painter, row bands side by side; those it does not take
    // (hairlines, circles hardly wider than the pen) through QPainter, keeping the order.
    ArcBatch batch(image, rings.size());
    std::optional<QPainter> painter;
    for (const Ring &ring : rings) {
        const QRectF square(centre.x() - ring.radius, centre.y() - ring.radius, 2.0 * ring.radius,
                            2.0 * ring.radius);
        const ArcStroke stroke{square, 0.0, 360.0, circleWidth,
                               PlusStroker::premultipliedOf(ring.colour)};
        if (ArcPainter::accepts(stroke)) {
            batch.add(stroke);
            continue;
        }
        // Draws the rings collected so far first, or this one would end up beneath them.
        batch.flush();
        if (!painter) {
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(Qt::NoBrush);
        }
        painter->setPen(QPen(ring.colour, circleWidth));
        painter->drawEllipse(centre, ring.radius, ring.radius);
    }
    batch.flush();
    return image;
}

} // namespace ilo
