#include "stringsanimation.h"

#include "basiccolor.h"

#include "animation/areafill.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ilo::basic;

namespace {

// Fills the outline QPainter's stroker makes of a ring straight into the pixels, as the raster
// engine fills it: the same pixels without the painter's set-up and span hand-offs. False when
// the ring is not of the usual kind (a pen of a pixel or less, which the engine draws as a
// hairline; no hole; a pen far wider than the frame) and is left to the painter.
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
    const QPainterPath outline = stroker.createStroke(circle);
    if (!fill.begin(outline.controlPointRect()))
        return true;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            fill.moveTo(e);
        } else if (e.type == QPainterPath::LineToElement) {
            fill.lineTo(e);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < outline.elementCount()) {
            fill.cubicTo(e, outline.elementAt(i + 1), outline.elementAt(i + 2));
            i += 2;
        }
    }
    fill.blend(ilo::AreaFill::premultipliedOf(color), ilo::AreaFill::Mode::SourceOver);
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
