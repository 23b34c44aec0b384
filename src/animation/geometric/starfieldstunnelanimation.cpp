/*
 * Draws one frame of stars flying towards the viewer, computed afresh from the time, the audio
 * levels and the settings. Each star's number seeds its path, so nothing is carried from frame to
 * frame and the same star reappears in the next one. A star's depth wraps round, its offset is
 * projected about the picture's centre, and its nearness sets size, colour and opacity.
 */
#include "starfieldstunnelanimation.h"

#include "animationcolour.h"
#include "animation/raster/subrowdisc.h"
#include "animation/seededrandom.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ilo::anim;

StarfieldsTunnelAnimation::StarfieldsTunnelAnimation(
    const ilo::StarfieldsTunnelSettings &settings)
    : m_settings(settings)
{
}

QImage StarfieldsTunnelAnimation::renderFrame(QSize size, double rawTime, double scale,
                                              const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const int width = image.width();
    const int height = image.height();
    const double W = width;
    const double H = height;
    const double k = heightUnit(height, 400.0);
    const double depth = m_settings.maxDepth;
    // No depth to fly through: only the background.
    if (!(depth > 0.0) || !std::isfinite(depth))
        return image;
    const double T = m_settings.animationSpeed * t;

    ilo::SubRowDiscPainter discs(image);
    const int count = objectCount(m_settings.numStars);
    // Each star's generator is seeded with its number; the six words a star takes are worked
    // out for all stars at once (the values QRandomGenerator gives, far cheaper).
    constexpr int kWordsPerStar = 6;
    std::vector<quint32> seeds(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        seeds[size_t(i)] = seedOf(i, 4444u);
    const std::vector<quint32> words = ilo::seedWords(seeds, kWordsPerStar);
    for (int i = 0; i < count; ++i) {
        // The order of the draws below fixes each star: one word for each bounded() call and two
        // for each generateDouble() use up the six.
        ilo::SeededRandom random(seeds[size_t(i)], words.data() + size_t(i) * kWordsPerStar,
                                 kWordsPerStar);
        const int sx = random.bounded(-width, width);
        const int sy = random.bounded(-height, height);
        const double factor = 1.0 + random.generateDouble();
        const double z0 = random.generateDouble() * depth;
        const double travel =
            m_settings.starSpeed * T * factor * (1.0 + 5.0 * audio.high) * 50.0;
        // Wraps the flight: with depth 1000 and travel + z0 = 2300, fmod leaves 300, so z is 700
        // and nearness 0.3.
        double z = depth - std::fmod(travel + z0, depth);
        if (!std::isfinite(z))
            continue;
        // Keeps the division below away from zero; the star moves past the far end, where nearness
        // clamps to 0 and it is skipped.
        if (z < 1.0)
            z += depth;
        const double p = m_settings.focalLength / z;
        const QPointF position(W / 2.0 + sx * p, H / 2.0 + sy * p);
        // Tests the centre only, so a star vanishes whole once its centre leaves the picture; the
        // negated form also rejects NaN.
        if (!(position.x() >= 0.0 && position.x() <= W && position.y() >= 0.0
              && position.y() <= H))
            continue;
        const float nearness = float(bounded(1.0f - float(z / depth), 0.0, 1.0));
        const double radius = nearness * m_settings.starSize * (1.0 + 2.0 * audio.low) * k;
        // Stars under half a pixel in radius are not drawn: their colour is not needed.
        if (!(radius >= 0.5 && std::isfinite(radius)))
            continue;

        QColor colour = m_settings.useFixedColor
            ? m_settings.starColor
            : depthBlend(m_settings.dynamicColor2, m_settings.dynamicColor1, nearness);
        applyAudioTint(colour, t, audio.mid, audio.high);
        // Alpha must be set before the premultiplication, which scales the colour channels by it.
        colour.setAlphaF(unitAlpha(nearness * scale));
        discs.fill(position, radius, qPremultiply(colour.rgba64()).toArgb32());
    }
    return image;
}
