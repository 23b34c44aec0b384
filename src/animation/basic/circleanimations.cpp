#include "circleanimations.h"

#include "basiccolor.h"

#include "animation/raster/capsulepainter.h"
#include "animation/raster/discpainter.h"

#include <QPainter>
#include <QRect>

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

// How far inside the circle a pixel must lie to be covered whole by the painter's antialiased
// fill: the outline it fills is the circle flattened into lines, a fraction of a pixel inside
// the true circle.
constexpr double kWholeCoverMargin = 2.0;

// Whether every pixel of a w × h picture lies whole inside the circle.
bool coversWholePicture(QPointF centre, double radius, int w, int h)
{
    const double inner = radius - kWholeCoverMargin;
    if (!(inner > 0.0))
        return false;
    const double dx = std::max(std::abs(centre.x()), std::abs(w - centre.x()));
    const double dy = std::max(std::abs(centre.y()), std::abs(h - centre.y()));
    return dx * dx + dy * dy <= inner * inner;
}

// Fills the picture with `background` except the pixels of the largest whole-pixel square that
// lies whole inside the circle (the disc then covers them).
void fillAroundInnerSquare(QImage &image, const QColor &background, QPointF centre, double radius)
{
    const int w = image.width();
    const int h = image.height();
    const double half = (radius - kWholeCoverMargin) / std::sqrt(2.0);
    QRect square;
    if (half > 1.0 && std::isfinite(half)) {
        const double left = std::ceil(centre.x() - half);
        const double top = std::ceil(centre.y() - half);
        const double right = std::floor(centre.x() + half);
        const double bottom = std::floor(centre.y() + half);
        const auto clampTo = [](double v, int most) { return int(std::clamp(v, 0.0, double(most))); };
        square = QRect(QPoint(clampTo(left, w), clampTo(top, h)),
                       QPoint(clampTo(right, w) - 1, clampTo(bottom, h) - 1));
    }
    if (square.isEmpty()) {
        image.fill(background);
        return;
    }
    // The pixel value fill() writes for the colour.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(background);
    const quint32 value = *reinterpret_cast<const quint32 *>(probe.constBits());
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        if (y < square.top() || y > square.bottom()) {
            std::fill(row, row + w, value);
            continue;
        }
        std::fill(row, row + square.left(), value);
        std::fill(row + square.right() + 1, row + w, value);
    }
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
    // A filled disc of an opaque colour writes that colour, whatever lies under it, into every
    // pixel it covers whole: those pixels need no background first, and a disc that covers the
    // whole picture needs neither background nor painter.
    const bool solidDisc = !m_settings.outline && c.alpha() == 255 && std::isfinite(d);
    if (solidDisc && coversWholePicture(centre, d / 2.0, w, h)) {
        image.fill(c);
        m_lastFrameOpaque = m_settings.bgColor.alpha() == 255;
        return image;
    }
    if (solidDisc)
        fillAroundInnerSquare(image, m_settings.bgColor, centre, d / 2.0);
    else
        image.fill(m_settings.bgColor);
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
