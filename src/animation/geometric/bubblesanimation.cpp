#include "bubblesanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

using namespace ilo::anim;

BubblesAnimation::BubblesAnimation(const ilo::BubblesSettings &settings)
    : m_settings(settings)
{
}

QImage BubblesAnimation::renderFrame(QSize size, double rawTime, double scale,
                                     const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double H = image.height();
    const double k = heightUnit(image.height(), 500.0);

    const double up = std::abs(double(m_settings.upVelocity));
    const double down = std::abs(double(m_settings.downVelocity));
    const double vLo = std::min(up, down) * k;
    const double vHi = std::max(up, down) * k;
    const double rLo = std::min(m_settings.upRadius, m_settings.downRadius) * k;
    const double rHi = std::max(m_settings.upRadius, m_settings.downRadius) * k;
    const double period = H + 2.0 * rHi;
    // Radii below minus half the height leave no path to rise along.
    if (!(period > 0.0))
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.numBubbles);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom motion(seedOf(i, 13579u));
        double speed = 20.0 * (vLo + motion.generateDouble() * (vHi - vLo));
        if (speed < 10.0 * k)
            speed = 10.0 * k;
        const double offset = motion.generateDouble() * period;
        const double travel = t * speed + offset + 50.0 * audio.high * k;
        const int cycle = toInt(travel / period);
        const double y = H + rHi - std::fmod(travel, period);

        ilo::SeededRandom look(quint32(i) * 100u + quint32(cycle) * 999u);
        const int x = look.bounded(image.width());
        const double r = rLo + look.generateDouble() * (rHi - rLo);
        QColor colour = m_settings.bubbleColor;
        if (m_settings.randomColor) {
            const int value = 200 + look.bounded(55);
            const int saturation = 200 + look.bounded(55);
            const int hue = look.bounded(360);
            colour = QColor::fromHsv(hue, saturation, value, 255);
        }

        if (audio.mid > 0.05) {
            int h, s, v, a;
            colour.getHsv(&h, &s, &v, &a);
            colour.setHsv(wrapHue((h + toInt(120.0 * audio.mid)) % 360),
                          std::clamp(s - toInt(50.0 * audio.low), 0, 255), v, a);
        }
        lightenByHigh(colour, audio.high, 180.0);
        fadeByScale(colour, scale);
        painter.setBrush(colour);
        const double radius = r * (1.0 + 1.2 * audio.low);
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}
