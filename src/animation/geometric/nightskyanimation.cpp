/*
 * Draws each frame of a twinkling star field from the time and audio levels passed in, keeping
 * nothing between frames. A star's index seeds its timings, which split the clock into an
 * appearance number and a phase within that appearance. The phase gives the brightness, while
 * index and appearance number together seed place, size and colour, so a star holds still while
 * lit and is placed anew when it returns.
 */
#include "nightskyanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ilo::anim;

NightSkyAnimation::NightSkyAnimation(const ilo::NightSkySettings &settings)
    : m_settings(settings)
{
}

QImage NightSkyAnimation::renderFrame(QSize size, double rawTime, double scale,
                                      const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double k = heightUnit(image.height(), 600.0);

    // A speed of 0.05 gives a fade of 1 / 3 = 0.33. The floor of 0.1 keeps the envelope from
    // dividing by a tiny or negative length.
    double fadeIn = 1.0 / (m_settings.risingSpeed * 60.0);
    double fadeOut = 1.0 / (m_settings.fallingSpeed * 60.0);
    if (fadeIn < 0.1)
        fadeIn = 0.1;
    if (fadeOut < 0.1)
        fadeOut = 0.1;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.starNumber);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom timing(seedOf(i, 55555u));
        const double onTime =
            boundedInclusive(timing, m_settings.lowerOnTime, m_settings.upperOnTime) / 1000.0;
        const double offTime = 0.5 + timing.generateDouble();
        const double offset = 10.0 * timing.generateDouble();
        const double period = fadeIn + onTime + fadeOut + offTime;

        const double clock = (t + offset) * (1.0 + 4.0 * audio.high);
        // With a period of 3, a clock of 7.5 is appearance 2 at phase 1.5.
        const int appearance = floorToInt(clock / period);
        const double phase = std::fmod(clock, period);

        double envelope = 0.0;
        if (phase < fadeIn)
            envelope = phase / fadeIn;
        else if (phase < fadeIn + onTime)
            envelope = 1.0;
        else if (phase < fadeIn + onTime + fadeOut)
            envelope = 1.0 - (phase - fadeIn - onTime) / fadeOut;
        // Negated so that NaN is skipped too; a dark star never seeds its second generator.
        if (!(envelope > 0.001))
            continue;

        // The order of the draws fixes the picture: colour comes last, so switching random colours
        // leaves places and radii unchanged.
        ilo::SeededRandom place(quint32(i) * 1000u + quint32(appearance));
        const int x = place.bounded(image.width());
        const int y = place.bounded(image.height());
        const int radius =
            boundedInclusive(place, m_settings.lowerRadiusLimit, m_settings.upperRadiusLimit);
        QColor colour = m_settings.starColor;
        if (m_settings.randomColorState) {
            const int saturation = place.bounded(150, 255);
            colour = QColor::fromHsv(place.bounded(360), saturation, 255, 255);
        }

        if (audio.mid > 0.05) {
            int h, s, v, a;
            colour.getHsv(&h, &s, &v, &a);
            // Pulls the saturation towards 180 from either side, arriving at a mid level of 0.5:
            // 100 at level 0.25 becomes 140.
            const int raised = s + toInt((180 - s) * std::min(1.0, 2.0 * audio.mid));
            colour.setHsv(timeHue(t), std::clamp(raised, 0, 255), v, a);
        }
        lightenByHigh(colour, audio.high);
        // Set last because it replaces the alpha so far, including the star colour's own.
        colour.setAlphaF(unitAlpha(envelope * scale));
        painter.setBrush(colour);
        const QPointF centre(x, y);
        const double drawn = std::min(radius * (1.0 + 1.5 * audio.low) * k,
                                      coveringRadius(centre, image.size()));
        painter.drawEllipse(centre, drawn, drawn);
    }
    return image;
}
