#include "starburstanimation.h"

#include "animationcolour.h"

#include <QConicalGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <map>

using namespace ilo::anim;

StarburstAnimation::StarburstAnimation(const ilo::StarbustSettings &settings)
    : m_settings(settings)
{
}

QImage StarburstAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;

    const AudioFrameData levels = saneLevels(audio);
    const double low = levels.low;
    const double mid = levels.mid;
    const double high = levels.high;
    const double sizeBoost = 1.0 + 0.3 * low;
    const double rotation = time * 60.0 * m_settings.gSpeed;

    QColor colour = m_settings.color1;
    if (m_settings.randomize) {
        const int turn = floorToInt(rotation / 360.0);
        QRandomGenerator random(seedOf(turn, 2654u));
        const int value = random.bounded(180, 256);
        const int saturation = random.bounded(180, 256);
        const int hue = random.bounded(360);
        colour = QColor::fromHsv(hue, saturation, value, 255);
    }
    applyAudioTint(colour, time, mid, high);
    colour.setAlphaF(unitAlpha(scale));

    const double width = image.width();
    const double height = image.height();
    const QPointF centre(width / 2.0 + m_settings.posX, height / 2.0 + m_settings.posY);

    const int n = std::clamp(m_settings.count, 1, kMaxRays);
    const double sector = 360.0 / n;
    double share = m_settings.whiteRatio;
    if (low > 0.2)
        share = std::min(0.95, m_settings.whiteRatio + 0.2 * low);
    share = bounded(share, 0.05, 0.95);
    const double rayAngle = share * sector;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    if (m_settings.blurRadius <= 0) {
        const double diameter = 2.0 * std::hypot(width, height) * sizeBoost;
        const QRectF pieRect(centre.x() - diameter / 2.0, centre.y() - diameter / 2.0, diameter,
                             diameter);
        painter.setBrush(colour);
        const int span = toInt(rayAngle * 16.0);
        for (int i = 0; i < n; ++i)
            painter.drawPie(pieRect, toInt((i * sector + rotation) * 16.0), span);
        return image;
    }

    // Conical gradients take their start angle modulo 360 degrees.
    QConicalGradient gradient(centre, std::isfinite(rotation) ? std::fmod(rotation, 360.0) : 0.0);
    QColor clear = colour;
    clear.setAlpha(0);
    const double unit = 1.0 / n;
    const double widthShare = share * unit;
    const double soft = (m_settings.blurRadius / 100.0) * unit * 0.5 * (1.0 + 0.5 * low);
    // A later stop at a position that already holds one replaces its colour, as
    // QGradient::setColorAt does; the map keeps that rule without its quadratic insertion.
    std::map<double, QColor> stops;
    auto addStop = [&stops](double position, const QColor &stopColour) {
        stops[bounded(position, 0.0, 1.0)] = stopColour;
    };
    for (int i = 0; i < n; ++i) {
        const double s = std::max(0.0, i * unit);
        const double e = std::min(1.0, s + widthShare);
        addStop(s - soft, clear);
        addStop(s, colour);
        addStop(e, colour);
        addStop(e + soft, clear);
    }
    QGradientStops gradientStops;
    gradientStops.reserve(qsizetype(stops.size()));
    for (const auto &[position, stopColour] : stops)
        gradientStops.append({position, stopColour});
    gradient.setStops(gradientStops);
    painter.fillRect(image.rect(), gradient);
    return image;
}
