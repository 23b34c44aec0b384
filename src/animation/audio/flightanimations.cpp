/*
 * Draws three sound-driven scenes: stars flying towards the viewer, a sun above a scrolling grid,
 * and a honeycomb with changing lit cells. A frame depends only on the settings, size, time, scale
 * and audio levels; nothing is carried over, so frames can be rendered in any order. Repeatable
 * randomness comes from seeds built out of element numbers, or from plain integer arithmetic. The
 * scale serves as opacity, bounded to 0..1 before it reaches a colour.
 */
#include "flightanimations.h"

#include "audiocommon.h"
#include "animation/seededrandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace ilo::audio;

namespace {

// Honeycombs with more cells than this have cells below a few pixels on any screen; the
// bound keeps a tiny cell size from stalling the renderer.
constexpr qint64 kMaxHiveCells = 250000;

} // namespace

HyperspaceTunnelAnimation::HyperspaceTunnelAnimation(const ilo::HyperspaceTunnelSettings &settings)
    : m_settings(settings)
{
}

// A star keeps one starting depth, and its sideways place is redrawn each time it has flown 999
// units, because the pass number is part of its second seed. The first loop finds depth and pass,
// the second projects and paints. The painter's origin is the picture's centre, so perspective is
// a plain division by depth.
QImage HyperspaceTunnelAnimation::renderFrame(QSize size, double time, double scale,
                                              const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    painter.translate(W / 2.0, H / 2.0);
    const double A = 50.0 * audio.low;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double flight = (1.0 + 0.1 * A) * m_settings.speedFactor * time * 600.0;
    // Passes 1000, where discs become streaks, once audio.low exceeds about 0.133: at 0.2, A is 10
    // and warp is 1200.
    const double warp = (1.0 + 0.1 * A) * 600.0;
    const bool white = 20.0 * audio.high > 10.0;
    const int count = std::clamp(m_settings.starCount, 0, kMaxElements);

    // Each star takes two generators, one seeded with its number and one with its number and
    // pass; their words are worked out for all stars at once (the values QRandomGenerator gives,
    // far cheaper).
    constexpr int kFirstWords = 2;
    // Two doubles at two words each, plus one word for the white draw; another draw in the second
    // loop needs this count raised.
    constexpr int kSecondWords = 5;
    std::vector<quint32> seeds(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        seeds[size_t(i)] = seedOf(qint64(i) * 4444);
    const std::vector<quint32> firstWords = ilo::seedWords(seeds, kFirstWords);
    std::vector<double> depths(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom first(seeds[size_t(i)], firstWords.data() + size_t(i) * kFirstWords,
                                kFirstWords);
        depths[size_t(i)] = 1.0 + 999.0 * first.generateDouble();
        const double v = (1000.0 - depths[size_t(i)]) + flight;
        // The seed is replaced only after the first generator has used it. The distance and the
        // 999 must match those in the drawing loop, or stars would jump sideways in mid-flight.
        // With depth 400 and flight 1500, v is 2100: pass 2, remainder 102, so z is 898.
        seeds[size_t(i)] = seedOf(qint64(i) * 1000, floorInt(v / 999.0));
    }
    const std::vector<quint32> secondWords = ilo::seedWords(seeds, kSecondWords);

    for (int i = 0; i < count; ++i) {
        const double z0 = depths[size_t(i)];
        const double v = (1000.0 - z0) + flight;
        const double z = 1000.0 - std::fmod(v, 999.0);
        // Written as a negated comparison so that a NaN depth is skipped too; the bounds test
        // below does the same for the projected point.
        if (!(z > 1.0))
            continue;
        ilo::SeededRandom second(seeds[size_t(i)],
                                 secondWords.data() + size_t(i) * kSecondWords, kSecondWords);
        const double sx = W * (second.generateDouble() - 0.5);
        const double sy = H * (second.generateDouble() - 0.5);
        const double k = m_settings.fov / z;
        const QPointF p(sx * k, sy * k);
        if (!(p.x() >= -W / 2.0 && p.x() <= W / 2.0 && p.y() >= -H / 2.0 && p.y() <= H / 2.0))
            continue;
        // Runs from 0 at depth 1000 towards 1 at the viewer, and drives both size and opacity.
        // Backward flight can give depths beyond 1000, which the next test drops.
        const double nearness = 1.0 - z / 1000.0;
        if (!(nearness > 0.0))
            continue;
        const double radius = 5.0 * nearness * u;
        QColor colour = m_settings.starColor;
        // Drawn after the position, so skipping it on quiet highs moves no star. Values 0 to 19 of
        // 100 qualify, about a fifth of the stars.
        if (white && second.bounded(100) <= 19)
            colour = Qt::white;
        colour = withAlpha(colour, nearness * opacity);
        if (warp <= 1000.0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(p, radius, radius);
        } else {
            // The tail is the same star placed 0.02 * warp deeper, hence nearer the centre. With
            // warp 1200, z 400 and fov 400, the factor drops from 1 to 400 / 424, about 0.94.
            const double k2 = m_settings.fov / (0.02 * warp + z);
            const QPointF tail(sx * k2, sy * k2);
            if (!finitePoint(tail))
                continue;
            painter.setPen(QPen(QBrush(colour), radius, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(tail, p);
        }
    }
    return image;
}

RetroWaveAnimation::RetroWaveAnimation(const ilo::RetroWaveSettings &settings)
    : m_settings(settings)
{
}

// Paints back to front: sky and ground, then the sun, then the grid over both. The order matters
// because each layer is blended over what is already there.
QImage RetroWaveAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    // Cleared to transparent, so translucent sky or ground colours show nothing stale.
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    const double A = 50.0 * audio.low;
    const double B = 30.0 * audio.mid;
    const double v = H / 400.0 > 0.0 ? H / 400.0 : 1.0;
    const double t = m_settings.speedFactor * time;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int horizon = image.height() / 2;

    QLinearGradient sky(0.0, 0.0, 0.0, H / 2.0);
    sky.setColorAt(0.0, alphaTimes(m_settings.skyTop, opacity));
    sky.setColorAt(1.0, alphaTimes(m_settings.skyBottom, opacity));
    painter.fillRect(QRect(0, 0, image.width(), horizon), sky);
    // The ground takes whatever rows the sky leaves, so an odd height has no gap: 401 rows split
    // into 200 and 201.
    painter.fillRect(QRect(0, horizon, image.width(), image.height() - horizon),
                     withAlpha(Qt::black, opacity));

    const double S = 0.15 * H;
    // In silence the sun's lower edge rests on the horizon (0.35 H + 0.15 H), and bass lifts it.
    // For H = 400 the centre is at 140, or 115 when audio.low is 1.
    const double sunY = 0.35 * H - 0.5 * A * v;
    if (std::isfinite(sunY)) {
        QLinearGradient sun(0.0, sunY - S, 0.0, sunY + S);
        sun.setColorAt(0.0, withAlpha(Qt::yellow, opacity));
        sun.setColorAt(1.0, withAlpha(m_settings.sunColor, opacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(sun);
        painter.drawEllipse(QPointF(W / 2.0, sunY), S, S);
    }

    painter.setPen(QPen(QBrush(alphaTimes(m_settings.gridColor, opacity)), std::max(1.0, 2.0 * v),
                        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QPointF vanishing(W / 2.0, H / 2.0);
    const int lines = std::min(m_settings.gridLines, kMaxElements);
    // The test on `lines` runs before the body, so a zero or negative setting never reaches the
    // division. The feet spread four times as wide as the picture, from -1.5 W to 2.5 W, which
    // fills the lower corners.
    for (int i = 0; i <= lines && lines >= 1; ++i) {
        const double x = W * i / lines;
        painter.drawLine(vanishing, QPointF(W / 2.0 + 4.0 * (x - W / 2.0), H));
    }

    const double scroll = (1.0 + 0.01 * B) * t * 120.0;
    // Folds the scroll into one ground height. An infinite scroll gives 0, so the grid stands
    // still instead of vanishing.
    const double offset = safeFmod(std::fabs(scroll), H / 2.0);
    // Spacing grows by a tenth per line for depth: y runs 0, 1, 2.1, 3.31. The + 10 is what gets
    // the loop off zero; without it the first step would be 0 and the loop would never end.
    for (double y = 0.0; y < H / 2.0; y += 0.1 * (y + 10.0)) {
        double Y = H / 2.0 + y + offset;
        // A line pushed past the bottom comes back in below the horizon: with H = 400, y = 150 and
        // offset = 100, Y is 450 and becomes 250.
        if (Y > H)
            Y = H / 2.0 + std::fmod(Y - H / 2.0, H / 2.0);
        if (Y >= H / 2.0) {
            const int row = toInt(Y);
            painter.drawLine(QPointF(0.0, row), QPointF(W, row));
        }
    }
    return image;
}

CyberHiveAnimation::CyberHiveAnimation(const ilo::HiveSettings &settings)
    : m_settings(settings)
{
}

// Lays out a centred grid with every other row shifted, decides by integer arithmetic which cells
// are lit at this tick, and paints each as a hexagon with a radial gradient. Everything that is
// the same for all cells is worked out before the loops.
QImage CyberHiveAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    const double opacity = clampReal(scale, 0.0, 1.0);
    QImage image = newFrame(size);
    image.fill(withAlpha(Qt::black, opacity));
    if (image.isNull())
        return image;

    const double W = image.width();
    const double H = image.height();
    const double u = unitScale(image.size());
    // Whole steps make cells switch rather than fade: 15 per second at speed 1 without highs. The
    // 64-bit type leaves room for the multiplication by 19 below.
    const qint64 tick = qint64(toInt((1.0 + 2.0 * audio.high) * m_settings.speedFactor * time * 15.0));
    const double R = m_settings.hexSize * u;
    const double sx = m_settings.gap * u + std::sqrt(3.0) * R;
    const double sy = m_settings.gap * u + 1.5 * R;
    // Cells without size or spacing show nothing.
    if (!(R > 0.0) || !(sx > 0.0) || !(sy > 0.0))
        return image;
    // The two extra cells let the grid overhang the picture's edges. With W = 800 and sx = 38.64
    // there are 22 columns spanning about 850, so ox is about -25.
    const int columns = toInt(W / sx + 2.0);
    const int rows = toInt(H / sy + 2.0);
    // Multiplied in 64 bits, since tiny cells can bring both counts near the int limit, where an
    // int product would overflow.
    if (qint64(columns) * rows > kMaxHiveCells)
        return image;
    const double ox = (W - columns * sx) / 2.0;
    const double oy = (H - rows * sy) / 2.0;

    const double low = audio.low;
    // The level is squared so that strong beats stand out: the factor is 1.1 in silence, 1.225 at
    // half level and 1.6 at full.
    const double litSize = (1.1 + 0.5 * low * low) * R;
    const double darkSize = 0.9 * R;
    const int litValue = std::clamp(smallInt(105.0 * low) + 150, 0, 255);
    const int hue = wrapHue(hueOrZero(m_settings.hexColor) + smallInt(40.0 * audio.mid) % 360);
    const QColor centreColour = withAlpha(QColor::fromHsv(hue, 40, 255), opacity);
    const QColor litColour = withAlpha(QColor::fromHsv(hue, 255, litValue), opacity);
    const QColor darkColour = withAlpha(QColor::fromHsv(hue, 255, 50), opacity);
    const QColor litEdge = withAlpha(litColour.darker(120), opacity);
    const QColor darkEdge = withAlpha(darkColour.darker(200), opacity);

    std::array<QPointF, 6> corners;
    // Starting at -30 degrees puts a point at the top and bottom of the cell. The corners lie on a
    // circle of diameter 1, so multiplying by rho makes rho the corner-to-corner width.
    for (int k = 0; k < 6; ++k) {
        const double a = qDegreesToRadians(-30.0 + 60.0 * k);
        corners[k] = QPointF(0.5 * std::cos(a), 0.5 * std::sin(a));
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPolygonF hexagon(6);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double cx = ox + c * sx + (r % 2 == 1 ? sx / 2.0 : 0.0);
            const double cy = oy + r * sy;
            // Gives a cell a number from 0 to 99 for ticks from zero up, which makes activeRatio a
            // percentage. Tick 3, column 2, row 1 gives 57 + 74 + 73 = 204, so 4: lit at a ratio
            // of 30. As 19 and 100 share no factor, a cell meets all 100 values before its pattern
            // repeats.
            const qint64 h = (19 * tick + 37 * qint64(c) + 73 * qint64(r)) % 100;
            const bool lit = h < m_settings.activeRatio;
            const double rho = lit ? litSize : darkSize;
            if (!std::isfinite(rho))
                continue;
            // Gradient coordinates are the painter's, not relative to the shape, so each cell
            // needs a gradient of its own.
            QRadialGradient gradient(QPointF(cx, cy), 0.9 * rho);
            gradient.setColorAt(0.0, centreColour);
            gradient.setColorAt(0.7, lit ? litColour : darkColour);
            gradient.setColorAt(1.0, lit ? litEdge : darkEdge);
            for (int k = 0; k < 6; ++k)
                hexagon[k] = QPointF(cx, cy) + corners[k] * rho;
            painter.setBrush(gradient);
            painter.drawPolygon(hexagon, Qt::OddEvenFill);
        }
    }
    return image;
}
