/*
 * Draws a set of discs whose centres and base radii come from a generator seeded by the disc's
 * index, so they stay the same from frame to frame without being stored. Time enters only through
 * the sine added to the base radius and through the colour. Bass widens the swing of the pulse,
 * and the high level shifts its phase. Later discs are painted over earlier ones.
 */
#include "pulsatingcrystalsanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>
#include <limits>

using namespace ilo::anim;

PulsatingCrystalsAnimation::PulsatingCrystalsAnimation(
    const ilo::PulsatingCrystalsSettings &settings)
    : m_settings(settings)
{
}

QImage PulsatingCrystalsAnimation::renderFrame(QSize size, double rawTime, double scale,
                                               const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double width = image.width();
    const double height = image.height();
    const double k = heightUnit(image.height(), 500.0);
    const double T = m_settings.animationSpeed * time;
    const double pulseBoost = 1.0 + 2.0 * audio.low;
    const double pulseShift = 2.0 * audio.high;
    // The base radius is drawn from [min, max]; a reversed range is read the other way round.
    const int lowest = std::min(m_settings.minBaseRadius, m_settings.maxBaseRadius);
    // The draw below excludes its upper bound and so passes highest + 1, which would overflow at
    // the largest int.
    const int highest = std::min(std::max(m_settings.minBaseRadius, m_settings.maxBaseRadius),
                                 std::numeric_limits<int>::max() - 1);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.numCrystals);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom random(seedOf(i, 8888u));
        // Centres are fractions of the picture, so a new size keeps the layout in proportion.
        // Position is drawn before the radius, so changing the radius range moves no disc.
        const double x = width * random.generateDouble();
        const double y = height * random.generateDouble();
        const double base = random.bounded(lowest, highest + 1) * k;
        // The index is the phase in radians, so neighbours pulse out of step. An amplitude of 20
        // at bass 0.5 swings by 40 * k either way.
        double radius = m_settings.pulsationAmplitude * pulseBoost * k
                * std::sin(i + m_settings.pulsationSpeed * T + pulseShift)
            + base;
        // Catches NaN as well as a swing larger than the base, which would make the radius
        // negative.
        if (!(radius >= 1.0))
            radius = 1.0;

        QColor colour = m_settings.crystalColor;
        if (!m_settings.useFixedColor) {
            float hue = float(std::fmod(m_settings.dynamicHueStart
                                            + i * m_settings.dynamicHueIndexFactor
                                            + m_settings.hueSpeed * T,
                                        360.0));
            if (hue < 0.0f)
                hue += 360.0f;
            // The cap keeps a hue that rounds up to 360 inside the range fromHsvF accepts.
            colour = QColor::fromHsvF(
                std::isfinite(hue) ? std::min(hue / 360.0f, 0.99999f) : 0.0f, 1.0f, 1.0f, 1.0f);
        }
        applyAudioTint(colour, time, audio.mid, audio.high);
        fadeByScale(colour, scale);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}
