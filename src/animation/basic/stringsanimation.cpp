#include "stringsanimation.h"

#include "basiccolor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ilo::basic;

const Qt::PenJoinStyle StringsAnimation::kRingJoin = Qt::MiterJoin;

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

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    // Frame numbers in 64 bits: now - life must not wrap for a time near the int range.
    for (qint64 f = std::max<qint64>(0, qint64(now) - life); f <= now; ++f) {
        QRandomGenerator generator(static_cast<quint32>(f) * 1234567u);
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

        const double width = std::isfinite(penWidth) ? std::max(0.0, penWidth) : 0.0;
        // A zero width is Qt's one-pixel cosmetic pen.
        if (!ringTouchesFrame(QPointF(x, y), radius, std::max(1.0, width), w, h))
            continue;
        // A circle's outline has no corners, so the join style draws nothing of its own; the
        // miter join strokes faster than a bevel and gives the same pixels.
        QPen pen(QBrush(c), width, Qt::SolidLine, Qt::SquareCap, kRingJoin);
        painter.setPen(pen);
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}
