/*
 * Draws streaks in perspective over a diagonal gradient, working out every beam afresh from its
 * index and the time, with no state kept between frames. For each beam, one generator seeded by
 * the index fixes speed and starting depth, and depthFlight turns these into the current depth and
 * pass. A second generator seeded by index and pass then gives position, size and colour, so a
 * beam keeps its look during a pass.
 */
#include "spacebeamsanimation.h"

#include "animationcolour.h"
#include "depthstars.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

SpaceBeamsAnimation::SpaceBeamsAnimation(const ilo::SpaceBeamsSettings &settings)
    : m_settings(settings)
{
}

QImage SpaceBeamsAnimation::renderFrame(QSize size, double rawTime, double scale,
                                        const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double k = heightUnit(image.height(), 400.0);

    QPainter painter(&image);
    fillDiagonalGradient(painter, image.rect(), m_settings.bgColor1, m_settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    // Puts the origin at the frame centre, the vanishing point that the projected offsets shrink
    // toward.
    painter.translate(W / 2.0, H / 2.0);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);

    const double range = m_settings.maxZ - m_settings.minZ;
    const double T = m_settings.animationSpeed * t;
    const int count = objectCount(m_settings.numBeams);
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom start(seedOf(i, 9999u));
        const double factor = 2.0 + 3.0 * start.generateDouble();
        const double z0 = m_settings.minZ + start.generateDouble() * range;
        const DepthFlight flight = depthFlight(m_settings.minZ, m_settings.maxZ, z0,
                                               T * factor * m_settings.beamSpeed * 60.0,
                                               audio.high);
        if (!flight.visible)
            continue;
        const double z = flight.z;

        // The order of the draws fixes each beam's look. Colour is drawn last, so switching the
        // colour mode leaves the geometry unchanged.
        ilo::SeededRandom look(quint32(i) * 1000u + quint32(flight.pass));
        const double x = (look.generateDouble() - 0.5) * W * 1.5;
        const double y = (look.generateDouble() - 0.5) * H * 1.5;
        const int length = boundedInclusive(look, m_settings.minLength, m_settings.maxLength);
        const int thickness =
            boundedInclusive(look, m_settings.minThickness, m_settings.maxThickness);
        QColor colour = m_settings.useDynamicBeamColor
            ? QColor::fromHsv(look.bounded(360), 200, 255, 255)
            : depthBlend(m_settings.beamColor1, m_settings.beamColor2, look.generateDouble());

        // With focal length 400, z 200 and length 200, near is 2 and far is 1: an x of 50 runs
        // from 50 to 100.
        const double near = m_settings.focalLength / z;
        const double farDepth = z + length;
        // A far end at or behind the viewer would divide by zero or flip through the centre.
        if (farDepth <= 0.0)
            continue;
        const double far = m_settings.focalLength / farDepth;
        // Fades the beam in as it approaches: with maxZ 1000, a z of 250 gives 0.75, and maxZ
        // itself gives 0.
        const double nearness = bounded(1.0 - double(float(z)) / m_settings.maxZ, 0.0, 1.0);

        applyAudioTint(colour, t, audio.mid, audio.high);
        colour.setAlphaF(unitAlpha(colour.alphaF() * nearness * scale));
        pen.setColor(colour);
        pen.setWidthF(thickness * (1.0 + 2.0 * audio.low) * k);
        painter.setPen(pen);
        const QPointF farEnd(x * far, y * far);
        const QPointF nearEnd(x * near, y * near);
        // A depth of zero makes the near end infinite or not a number; such a beam is not drawn.
        if (std::isfinite(nearEnd.x()) && std::isfinite(nearEnd.y()))
            painter.drawLine(farEnd, nearEnd);
    }
    painter.restore();
    return image;
}
