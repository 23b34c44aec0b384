/*
 * Draws one frame of bouncing balls as a pure function of time, settings and audio levels. Nothing
 * is carried from frame to frame: each ball's seed comes from its index, so its size, velocity,
 * start and colour are drawn afresh and come out the same, and the position follows from the time.
 * Speeds and radii are scaled by the frame height first.
 */
#include "ballanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

BallAnimation::BallAnimation(const ilo::BallSettings &settings)
    : m_settings(settings)
{
}

QImage BallAnimation::renderFrame(QSize size, double rawTime, double scale,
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

    double vLo = 60.0 * m_settings.lower_velocity * k;
    double vHi = 60.0 * m_settings.upper_velocity * k;
    if (vLo > vHi)
        std::swap(vLo, vHi);
    const double rLo = std::min(m_settings.upRadius, m_settings.downRadius) * k;
    const double rHi = std::max(m_settings.upRadius, m_settings.downRadius) * k;
    const double rFix = m_settings.ballSize * k;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.numb_Balls);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom random(seedOf(i, 192837u));
        // The size takes a draw only when randomSize is on, so switching it shifts the later draws
        // and gives the balls other paths.
        const double r = m_settings.randomSize ? rLo + random.generateDouble() * (rHi - rLo) : rFix;
        double vx = vLo + random.generateDouble() * (vHi - vLo);
        double vy = vLo + random.generateDouble() * (vHi - vLo);
        if (random.bounded(2) == 0)
            vx = -vx;
        if (random.bounded(2) == 0)
            vy = -vy;
        const double x0 = 2.0 * W * random.generateDouble();
        const double y0 = 2.0 * H * random.generateDouble();
        QColor colour = m_settings.ballColor;
        if (m_settings.randomColor)
            colour = QColor::fromHsv(random.bounded(360), 200, 255, 255);

        // The room left for the centre: a width of 800 and r of 20 give 760. A ball wider than the
        // frame gets zero instead of a negative range.
        const double rangeX = std::max(0.0, W - 2.0 * r);
        const double rangeY = std::max(0.0, H - 2.0 * r);
        // The treble is added to the path and not to the speed, so the ball slips back once the
        // level drops.
        const double x = r + fold(t * vx + x0 + 20.0 * audio.high * k, rangeX);
        const double y = r + fold(t * vy + y0 + 20.0 * audio.high * k, rangeY);

        if (audio.mid > 0.05)
            turnHue(colour, toInt(90.0 * audio.mid));
        lightenByHigh(colour, audio.high);
        fadeByScale(colour, scale);
        painter.setBrush(colour);
        // The bass swells the drawn disc alone; the path keeps using r, so a beat does not move
        // the centre.
        const double radius = r * (1.0 + 0.5 * audio.low);
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}
