#include "stringsanimation.h"

#include "basiccolor.h"

#include "animation/raster/areafill.h"
#include "animation/raster/cubicflatten.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace ilo::basic;

namespace {

// The closed loops of a path, flattened as the raster engine flattens them.
std::vector<std::vector<QPointF>> loopsOf(const QPainterPath &path)
{
    std::vector<std::vector<QPointF>> loops;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement || loops.empty()) {
            loops.emplace_back(1, QPointF(e));
        } else if (e.type == QPainterPath::LineToElement) {
            loops.back().push_back(e);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
            const QPointF start = loops.back().back();
            ilo::flattenCubic(start, e, path.elementAt(i + 1), path.elementAt(i + 2), 1.0,
                              loops.back());
            i += 2;
        }
    }
    return loops;
}

// The part of a closed loop on one side of the line x = cut (left: x < cut), from where the
// loop enters that side to where it leaves it; false unless it crosses the line just twice.
bool sideOf(const std::vector<QPointF> &loop, double cut, bool left, std::vector<QPointF> &part)
{
    const size_t n = loop.size();
    const auto inside = [&](const QPointF &p) { return left ? p.x() < cut : p.x() >= cut; };
    const auto crossing = [&](const QPointF &a, const QPointF &b) {
        const double t = (cut - a.x()) / (b.x() - a.x());
        return QPointF(cut, a.y() + t * (b.y() - a.y()));
    };
    size_t entry = n;
    int crossings = 0;
    for (size_t i = 0; i < n; ++i) {
        const bool here = inside(loop[i]);
        const bool next = inside(loop[(i + 1) % n]);
        if (here != next) {
            ++crossings;
            if (next)
                entry = i;
        }
    }
    if (crossings != 2 || entry == n)
        return false;
    part.clear();
    part.push_back(crossing(loop[entry], loop[(entry + 1) % n]));
    for (size_t k = 1; k <= n; ++k) {
        const QPointF &p = loop[(entry + k) % n];
        if (!inside(p)) {
            part.push_back(crossing(loop[(entry + k - 1) % n], p));
            return true;
        }
        part.push_back(p);
    }
    return false;
}

void fillPolygon(ilo::AreaFill &fill, const std::vector<QPointF> &points, QRgb colour)
{
    double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    if (!fill.begin(QRectF(QPointF(left, top), QPointF(right, bottom))))
        return;
    fill.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        fill.lineTo(points[i]);
    fill.blend(colour, ilo::AreaFill::Mode::SourceOver);
}

// Fills the outline QPainter's stroker makes of a ring straight into the pixels, as the raster
// engine fills it: the same pixels without the painter's set-up and span hand-offs. The ring is
// filled as its two halves either side of a column boundary near its centre, so no row runs
// across the hole. False when the ring is not of the usual kind (a pen of a pixel or less,
// which the engine draws as a hairline; no hole; a pen far wider than the frame) and is left to
// the painter.
bool fillRing(ilo::AreaFill &fill, QPointF centre, double radius, double penWidth,
              const QColor &color, double w, double h)
{
    const double r = std::fabs(radius);
    const double farthest
        = std::hypot(std::max(std::fabs(centre.x()), std::fabs(w - centre.x())),
                     std::max(std::fabs(centre.y()), std::fabs(h - centre.y())))
          + 2.0;
    if (!(penWidth > 1.0) || !(r - penWidth / 2.0 > 0.5) || r + penWidth / 2.0 > 4.0 * farthest
        || farthest > 1.0e6)
        return false;
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    QPainterPathStroker stroker(
        QPen(QBrush(color), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const std::vector<std::vector<QPointF>> loops = loopsOf(stroker.createStroke(circle));
    const QRgb colour = ilo::AreaFill::premultipliedOf(color);
    if (loops.size() == 2 && r - penWidth / 2.0 > 1.5) {
        // Cut along a pixel boundary: each pixel then lies wholly in one half and gets the
        // coverage the whole ring would give it.
        const double cut = std::floor(centre.x() + 0.5);
        std::vector<QPointF> halves[2], inner;
        bool split = true;
        for (int side = 0; side < 2 && split; ++side) {
            split = sideOf(loops[0], cut, side == 0, halves[side])
                    && sideOf(loops[1], cut, side == 0, inner);
            halves[side].insert(halves[side].end(), inner.begin(), inner.end());
        }
        if (split) {
            fillPolygon(fill, halves[0], colour);
            fillPolygon(fill, halves[1], colour);
            return true;
        }
    }
    // The whole outline as one shape.
    QRectF bounds;
    for (const std::vector<QPointF> &loop : loops) {
        for (const QPointF &p : loop)
            bounds |= QRectF(p, QSizeF(0.0, 0.0)).adjusted(-0.5, -0.5, 0.5, 0.5);
    }
    if (loops.empty() || !fill.begin(bounds))
        return true;
    for (const std::vector<QPointF> &loop : loops) {
        fill.moveTo(loop.front());
        for (size_t i = 1; i < loop.size(); ++i)
            fill.lineTo(loop[i]);
    }
    fill.blend(colour, ilo::AreaFill::Mode::SourceOver);
    return true;
}

} // namespace

bool StringsAnimation::ringTouchesFrame(QPointF centre, double radius, double penWidth, double w,
                                        double h)
{
    constexpr double kMargin = 2.0; // antialiased edges spill a little
    const double inner = std::fabs(radius) - penWidth / 2.0 - kMargin;
    if (inner > 0.0) {
        // The farthest frame corner from the centre.
        const double dx = std::max(std::fabs(centre.x()), std::fabs(w - centre.x()));
        const double dy = std::max(std::fabs(centre.y()), std::fabs(h - centre.y()));
        if (std::hypot(dx, dy) < inner)
            return false;
    }
    // Distance from the centre to the nearest point of the frame.
    const double nx = std::clamp(centre.x(), 0.0, w) - centre.x();
    const double ny = std::clamp(centre.y(), 0.0, h) - centre.y();
    const double outer = std::fabs(radius) + penWidth / 2.0 + kMargin;
    return std::hypot(nx, ny) <= outer;
}

void StringsAnimation::drawRing(QPainter &painter, QPointF centre, double radius, double penWidth,
                                const QColor &color, double w, double h)
{
    if (color.alpha() == 0 || !std::isfinite(radius) || !std::isfinite(penWidth)
        || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    const double width = std::max(0.0, penWidth); // 0: the painter's one-pixel cosmetic pen
    if (!ringTouchesFrame(centre, radius, std::max(1.0, width), w, h))
        return;

    const double r = std::fabs(radius);
    const double inner = r - width / 2.0;
    const double outer = r + width / 2.0;
    // The farthest frame corner from the centre, plus the antialiased spill.
    const double farthest = std::hypot(std::max(std::fabs(centre.x()), std::fabs(w - centre.x())),
                                       std::max(std::fabs(centre.y()), std::fabs(h - centre.y())))
        + 2.0;
    if (inner <= 0.0 && outer > 4.0 * farthest) {
        // A pen absurdly wider than the circle and the frame: the band covers the whole frame
        // (the painter's own coordinates would not survive such a stroke).
        painter.fillRect(QRectF(0.0, 0.0, w, h), color);
        return;
    }
    double strokeRadius = r;
    double strokeWidth = width;
    if (inner > 0.0 && outer > 4.0 * farthest) {
        // Only the inner edge crosses the frame: a band ending just past the frame looks the
        // same and keeps the painter's coordinates small for absurd pen widths.
        strokeRadius = (inner + farthest) / 2.0;
        strokeWidth = farthest - inner;
    }
    painter.setPen(QPen(QBrush(color), strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, strokeRadius, strokeRadius);
}

void StringsAnimation::drawRing(QImage &image, QPointF centre, double radius, double penWidth,
                                const QColor &color)
{
    if (image.isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawRing(painter, centre, radius, penWidth, color, image.width(), image.height());
}

StringsAnimation::StringsAnimation(const ilo::StringsSettings &settings)
    : m_settings(settings)
{
}

QImage StringsAnimation::renderFrame(QSize size, double time, double scale,
                                     const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const double w = image.width();
    const double h = image.height();
    const int now = truncToInt(60.0 * m_settings.animationSpeed * time);
    const int life = std::clamp(m_settings.lifespan_frames, 0, kMaxLifespanFrames);
    const double s = h / 600.0 > 0.0 ? h / 600.0 : 1.0;
    const int hue = hueDrift(time);
    const double penWidth = m_settings.penWidth * (1.0 + 2.0 * audio.low) * s;

    // Rings with a hole go straight into the pixels, one at a time as the painter would blend
    // them; the painter takes the others (rings just born, absurd sizes).
    ilo::AreaFill fill(image);
    std::optional<QPainter> painter;

    // Frame numbers in 64 bits: now - life must not wrap for a time near the int range.
    for (qint64 f = std::max<qint64>(0, qint64(now) - life); f <= now; ++f) {
        ilo::SeededRandom generator(static_cast<quint32>(f) * 1234567u);
        if (static_cast<int>(generator.bounded(100u)) >= m_settings.spawn_chance_percent)
            continue;
        const double x = w * generator.generateDouble();
        const double y = h * generator.generateDouble();
        QColor c = m_settings.fireworkColor;
        const float ringHue = static_cast<float>(generator.generateDouble());
        if (!m_settings.useFixedColor)
            c = QColor::fromHsvF(ringHue, 1.0f, 1.0f, 1.0f);

        const double age = static_cast<double>(now - f);
        const double radius = m_settings.expansionSpeed * age * s * (1.0 + 3.0 * audio.high);
        // With a life of 0 frames a ring shows only in the frame it is born in, at full strength.
        const double fade = life > 0 ? std::max(0.0, 1.0 - age / life) : 1.0;

        if (audio.mid > 0.05)
            c = tintedByMid(c, hue, audio.mid);
        if (audio.high > 0.1)
            c = lighterByLevel(c, 150.0, audio.high);
        c = withAlphaF(c, fade * scale);
        if (c.alpha() == 0 || !std::isfinite(radius))
            continue;

        const double width = std::isfinite(penWidth) ? penWidth : 0.0;
        const QPointF centre(x, y);
        if (!ringTouchesFrame(centre, radius, std::max(1.0, width), w, h)
            || fillRing(fill, centre, radius, width, c, w, h))
            continue;
        if (!painter) {
            painter.emplace(&image);
            painter->setRenderHint(QPainter::Antialiasing);
        }
        drawRing(*painter, centre, radius, width, c, w, h);
    }
    return image;
}
