#include "enhancedspaceanimation.h"

#include "animationcolour.h"

#include "animation/seededrandom.h"

#include <QPainter>

#include <cmath>

using namespace ilo::anim;

EnhancedSpaceAnimation::EnhancedSpaceAnimation(const ilo::EnhancedSpaceSettings &settings)
    : m_settings(settings)
{
}

QImage EnhancedSpaceAnimation::renderFrame(QSize size, double rawTime, double scale,
                                           const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double T = m_settings.animationSpeed * t;

    QPainter painter(&image);
    fillDiagonalGradient(painter, image.rect(), m_settings.bgColor1, m_settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.translate(W / 2.0, H / 2.0);

    // Lines growing from the centre to the circumscribed circle and back.
    const double R = std::hypot(W / 2.0, H / 2.0);
    double growth = m_settings.lineExpansionSpeed * T * 100.0;
    if (!std::isfinite(growth))
        growth = 0.0;
    double length = std::fmod(growth, 2.0 * R);
    if (length > R)
        length = 2.0 * R - length;

    QColor lineColour = m_settings.lineColor;
    if (m_settings.randomLineColors) {
        ilo::SeededRandom random(quint32(floorToInt(growth / R)));
        lineColour = QColor::fromHsv(random.bounded(360), 220, 255, 255);
    }
    if (audio.mid > 0.05) {
        const int hue = m_settings.randomLineColors ? lineColour.hsvHue() : timeHue(t);
        setHueRaiseSaturation(lineColour, hue, audio.mid);
    }
    lightenByHigh(lineColour, audio.high);
    lineColour.setAlphaF(unitAlpha(scale));

    QPen pen(QBrush(lineColour), 2.0 * (1.0 + 1.5 * audio.low), Qt::SolidLine,
             m_settings.reverseLines ? Qt::FlatCap : Qt::RoundCap, Qt::BevelJoin);
    painter.setPen(pen);
    // Lines closer than a tenth of a degree overlap completely; more would only cost time.
    const int lines = std::clamp(m_settings.numLines, 0, 3600);
    for (int i = 0; i < lines; ++i) {
        const double a = 2.0 * M_PI * i / lines;
        const double c = std::cos(a);
        const double s = std::sin(a);
        if (m_settings.reverseLines) {
            const double inner = std::max(0.0, R - length);
            painter.drawLine(QPointF(R * c, R * s), QPointF(inner * c, inner * s));
        } else {
            painter.drawLine(QPointF(0.0, 0.0), QPointF(length * c, length * s));
        }
    }

    // Stars flying toward the viewer.
    painter.setPen(Qt::NoPen);
    const double minZ = m_settings.minZ;
    const double maxZ = m_settings.maxZ;
    const double range = maxZ - minZ;
    const int stars = range > 0.0 ? objectCount(m_settings.numStars) : 0;
    for (int j = 0; j < stars; ++j) {
        ilo::SeededRandom start(seedOf(j, 9999u));
        const double factor = 2.0 * start.generateDouble() + 1.0;
        const double z0 = minZ + start.generateDouble() * range;
        const double travel = T * factor * m_settings.starSpeed * 50.0;
        const double offset = std::abs(z0 - minZ - travel);
        if (!std::isfinite(offset))
            continue;
        const int pass = floorToInt(offset / range);

        ilo::SeededRandom place(quint32(j) * 1000u + quint32(pass));
        const double x = W * (place.generateDouble() - 0.5);
        const double y = H * (place.generateDouble() - 0.5);
        const double z = maxZ - std::fmod(offset, range) - 15.0 * audio.high;
        if (z <= minZ)
            continue;

        QColor colour = m_settings.useDynamicStarColor
            ? QColor::fromHsv(start.bounded(360), 200, 255, 255)
            : depthBlend(m_settings.starColor1, m_settings.starColor2, (z - minZ) / range);
        applyAudioTint(colour, t, audio.mid, audio.high);
        colour.setAlphaF(unitAlpha(scale));

        const double p = m_settings.focalLength / z;
        const double radius =
            (1.0 - (z - minZ) / range) * m_settings.starSize * (1.0 + 1.5 * audio.low);
        const QPointF centre(x * p, y * p);
        // Stars at or behind the projection plane (possible with a negative minZ) are skipped.
        if (radius > 0.5 && p > 0.0 && std::isfinite(centre.x()) && std::isfinite(centre.y())) {
            painter.setBrush(colour);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    painter.restore();
    return image;
}
