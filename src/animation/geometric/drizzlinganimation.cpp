/*
 * Draws discs drifting about the frame, each placed directly from the time and from a generator
 * seeded by its index, so no positions are stored between frames. Speeds, sizes and the treble
 * shift scale with the frame height. The colour is either fixed or taken from the disc's
 * horizontal position, which is why the position is worked out first.
 */
#include "drizzlinganimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

DrizzlingAnimation::DrizzlingAnimation(const ilo::DrizzlingSettings &settings)
    : m_settings(settings)
{
}

QImage DrizzlingAnimation::renderFrame(QSize size, double rawTime, double scale,
                                       const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double k = heightUnit(image.height(), 500.0);
    const double T = m_settings.animationSpeed * t;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int count = objectCount(m_settings.numClouds);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom random(seedOf(i, 33333u));
        const double x0 = 2.0 * W * random.generateDouble();
        const double y0 = 2.0 * H * random.generateDouble();
        // Subtracting a half lets a disc drift either way, at up to 100 units of k times
        // cloudSpeed along each axis.
        const double vx = m_settings.cloudSpeed * (random.generateDouble() - 0.5) * 200.0 * k;
        const double vy = m_settings.cloudSpeed * (random.generateDouble() - 0.5) * 200.0 * k;
        const double f = m_settings.minSizeScale + m_settings.sizeVariation * random.generateDouble();
        // The range is the full width with no allowance for the radius, so a disc can hang over
        // the edge.
        const double x = fold(T * vx + x0 + 20.0 * audio.high * k, W);
        const double y = fold(T * vy + y0 + 20.0 * audio.high * k, H);
        const double radius = m_settings.baseCloudSize * f * (1.0 + 0.8 * audio.low) * k;

        QColor colour = m_settings.cloudColor;
        if (!m_settings.useFixedColor) {
            // The hue changes as the disc moves: start 30, factor 1 and x at a quarter of the
            // width give 30 + 90 = 120 degrees. fromHsvF wants a fraction, hence hueFraction.
            const double hue = m_settings.dynamicHueStart
                + m_settings.dynamicHuePosFactor * (x / W * 360.0);
            colour = QColor::fromHsvF(hueFraction(hue), 0.7f, 1.0f, 1.0f);
        }
        applyAudioTint(colour, t, audio.mid, audio.high);
        fadeByScale(colour, scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}
