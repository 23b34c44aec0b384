/*
 * Draws falling strokes whose column, length, speed and starting offset are drawn from a generator
 * seeded by the drop's index. Each position is worked out directly from the time and wrapped over
 * a distance longer than the picture is high, so no drop state is kept between frames.
 */
#include "rainanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

RainAnimation::RainAnimation(const ilo::RainSettings &settings)
    : m_settings(settings)
{
}

QImage RainAnimation::renderFrame(QSize size, double rawTime, double scale,
                                  const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double k = heightUnit(image.height(), 500.0);

    const double vLo = m_settings.lower_velocity / 10.0 * 60.0 * k;
    const double vHi = m_settings.upper_velocity / 10.0 * 60.0 * k;
    const double strokeWidth = m_settings.raindropDiameter * k;
    // The longest drop is 84 * k, so at the wrap its top end is already 16 * k below the picture;
    // at p = 0 the stroke lies above the top edge. A shorter margin would make drops vanish while
    // visible.
    const double period = H + 100.0 * k;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(std::max(1.0, strokeWidth * (1.0 + 2.0 * audio.low)));
    const int count = objectCount(m_settings.rainfall_intensity);
    for (int i = 0; i < count; ++i) {
        // The draws must keep this order; the optional hue comes last so that it disturbs no
        // drop's path.
        ilo::SeededRandom random(seedOf(i, 67890u));
        const double x = W * random.generateDouble();
        const double length = (10 + random.bounded(75)) * k;
        const double v = vLo + random.generateDouble() * (vHi - vLo);
        const double offset = random.generateDouble() * period;
        QColor colour = m_settings.rainColor;
        if (m_settings.randomColor)
            colour = QColor::fromHsv(random.bounded(360), 200, 255, 255);

        // With H = 500, k = 1 and no high level, t = 3, v = 300 and offset 100 give 1000, which
        // wraps at 600 to 400.
        const double p = std::fmod(t * v + 200.0 * audio.high * k + offset, period);
        if (!std::isfinite(p))
            continue;
        if (audio.mid > 0.05) {
            int h, s, val, a;
            colour.getHsv(&h, &s, &val, &a);
            // The minimum of 150 gives even white or grey rain a visible hue.
            colour.setHsv(timeHue(t), std::clamp(std::max({s, toInt(200.0 * audio.mid), 150}), 0, 255),
                          val, a);
        }
        lightenByHigh(colour, audio.high);
        fadeByScale(colour, scale);
        pen.setColor(colour);
        painter.setPen(pen);
        painter.drawLine(QPointF(x, p - length), QPointF(x, p));
    }
    return image;
}
