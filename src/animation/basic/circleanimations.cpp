#include "circleanimations.h"

#include "basiccolor.h"

#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

using namespace ilo::basic;

namespace {

// The audio tint of the three animations: hue drift and saturation with mid, lighter with high,
// and the alpha replaced by `scale`.
QColor audioTint(QColor c, double time, double scale, const AudioFrameData &audio)
{
    if (audio.mid > 0.05)
        c = tintedByMid(c, hueDrift(time), audio.mid);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);
    return withAlphaF(c, scale);
}

QImage newCircleFrame(QSize size)
{
    return QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// ---- Circle ----

CircleAnimation::CircleAnimation(const ilo::CircleSettings &settings)
    : m_settings(settings)
{
}

QImage CircleAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    m_lastFrameOpaque = false;
    QImage image = newCircleFrame(size);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const int w = image.width();
    const int h = image.height();
    const double maxD = std::sqrt(static_cast<double>(qint64(w) * w + qint64(h) * h)) * 1.2;
    const double travel = std::fabs(time * 300.0 * m_settings.speedFactor);
    const double f = safeFmod(travel, 2.0 * maxD);
    double d = f <= maxD ? f : 2.0 * maxD - f;
    d *= 1.0 + 0.8 * audio.low;

    QColor c = m_settings.circleColor;
    if (m_settings.randomEveryFrame) {
        const int cycle = floorToInt(travel / (2.0 * maxD));
        c = QColor::fromHsv(seededHue(cycle, 1234), 200, 255, 255);
    } else if (m_settings.changeColor) {
        int hue = 0, s = 0, v = 0, a = 0;
        c.getHsv(&hue, &s, &v, &a);
        int turned = truncToInt(50.0 * time + hue) % 360;
        if (turned < 0)
            turned += 360;
        c.setHsv(turned, s, v, a);
    }
    c = audioTint(c, time, scale, audio);

    const QPointF centre = QPointF(w / 2.0, h / 2.0) + QPointF(m_settings.centerOffset);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_settings.outline) {
        double k = std::min(w, h) / 500.0;
        if (!(k > 0.0))
            k = 1.0;
        const double width = std::max(1.0, m_settings.ringWidth * k * (1.0 + 0.8 * audio.low));
        painter.setPen(QPen(c, std::isfinite(width) ? width : 1.0, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(c);
    }
    if (std::isfinite(d))
        painter.drawEllipse(centre, d / 2.0, d / 2.0);
    // An opaque colour blended over an opaque pixel at any coverage stays opaque.
    m_lastFrameOpaque = m_settings.bgColor.alpha() == 255 && c.alpha() == 255;
    return image;
}

// ---- Pie ----

PieAnimation::PieAnimation(const ilo::PieSettings &settings)
    : m_settings(settings)
{
}

QImage PieAnimation::renderFrame(QSize size, double time, double scale,
                                 const AudioFrameData &audio)
{
    QImage image = newCircleFrame(size);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);

    const double total = time * 300.0 * m_settings.speedFactor;
    const int turn = floorToInt(total / 360.0);
    const double sweep = safeFmod(total, 360.0);

    auto turnColor = [this](int n) {
        if (m_settings.randomize)
            return QColor::fromHsv(seededHue(n, 888), 200, 255, 255);
        return (n % 2 != 0) ? m_settings.pieColor2 : m_settings.pieColor1;
    };
    // turn - 1 in wider arithmetic: the turn number of a huge time must not overflow.
    const int previousTurn = turn == INT_MIN ? INT_MAX : turn - 1;
    const QColor current = audioTint(turnColor(turn), time, scale, audio);
    const QColor previous = audioTint(turnColor(previousTurn), time, scale, audio);

    image.fill(previous);

    const int w = image.width();
    const int h = image.height();
    // Past twice the frame's diagonal every diameter paints the same picture: bounding it keeps
    // the rectangle's arithmetic in range for extreme bass levels.
    const double reach = 2.0 * std::hypot(w, h);
    const int diameter
        = truncToInt(std::clamp(reach * (1.0 + 0.3 * audio.low), -2.0 * reach, 2.0 * reach));
    const int cx = w / 2;
    const int cy = h / 2;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(current);
    painter.drawPie(QRect(cx - diameter / 2, cy - diameter / 2, diameter, diameter), 0,
                    truncToInt(16.0 * sweep));
    return image;
}

// ---- Rotating Line ----

RotatingLineAnimation::RotatingLineAnimation(const ilo::RotatingLineSettings &settings)
    : m_settings(settings)
{
}

QImage RotatingLineAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    QImage image = newCircleFrame(size);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    const double total = time * m_settings.stepAngle * m_settings.gSpeed * 60.0;
    const int turn = floorToInt(total / 360.0);
    const double angle = safeFmod(total, 360.0) + 10.0 * audio.high;

    QColor c = m_settings.linecolor;
    if (m_settings.randomize)
        c = QColor::fromHsv(seededHue(turn, 1024), 200, 255, 255);
    c = audioTint(c, time, scale, audio);

    const double w = image.width();
    const double h = image.height();
    const double width = m_settings.lineThickness * (1.0 + 1.5 * audio.low);
    const double length = std::hypot(w, h);
    if (width > 1.0 && std::isfinite(angle)) {
        // The line reaches a frame diagonal past the centre either way, so its round caps never
        // show: a band across the frame, drawn straight into the pixels. (The painter draws a
        // pen of a pixel or less as a hairline: that stays with it.)
        const double radians = angle * M_PI / 180.0;
        const QPointF centre(w / 2.0, h / 2.0);
        const QPointF along(length * std::cos(radians), length * std::sin(radians));
        if (ilo::CapsulePainter::drawable(centre - along, centre + along, width / 2.0)) {
            ilo::CapsulePainter(image).addCapsule(centre - along, centre + along, width / 2.0,
                                                  ilo::DiscPainter::premultipliedOf(c),
                                                  ilo::CapsulePainter::Mode::SourceOver);
            return image;
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(c), std::isfinite(width) ? std::max(0.0, width) : 0.0,
                        Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.translate(w / 2.0, h / 2.0);
    painter.rotate(std::isfinite(angle) ? angle : 0.0);
    painter.drawLine(QPointF(-length, 0), QPointF(length, 0));
    return image;
}
