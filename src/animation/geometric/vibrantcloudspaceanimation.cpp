#include "vibrantcloudspaceanimation.h"

#include "animationcolour.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>

using namespace ilo::anim;

VibrantCloudSpaceAnimation::VibrantCloudSpaceAnimation(
    const ilo::VibrantCloudSpaceSettings &settings)
    : m_settings(settings)
{
}

QImage VibrantCloudSpaceAnimation::renderFrame(QSize size, double rawTime, double scale,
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
    const double k = heightUnit(image.height(), 600.0);

    QPainter painter(&image);
    fillDiagonalGradient(painter, image.rect(), m_settings.bgColor1, m_settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.setPen(Qt::NoPen);

    const double focal = m_settings.focalLength;
    const double farEnd = m_settings.cloud_x_max;
    const double nearEnd = -focal - 200.0;
    const double range = farEnd - nearEnd;
    const int clouds = range > 0.0 ? objectCount(m_settings.numClouds) : 0;
    for (int i = 0; i < clouds; ++i) {
        QRandomGenerator motion(seedOf(i, 7777u));
        const double factor = 100.0 + 50.0 * motion.generateDouble();
        const double travel =
            m_settings.cloudSpeed * T * factor * (1.0 + 4.0 * audio.high) * 1.5;
        const double offset = motion.generateDouble() * range;
        if (!std::isfinite(travel + offset))
            continue;
        const int pass = floorToInt((travel + offset) / range);
        const double z = farEnd - std::fmod(travel + offset, range);

        QRandomGenerator look(quint32(i) * 123u + quint32(pass) * 999u);
        const double x = m_settings.cloud_y_min
            + look.generateDouble() * (m_settings.cloud_y_max - m_settings.cloud_y_min);
        const double y = m_settings.cloud_z_min
            + look.generateDouble() * (m_settings.cloud_z_max - m_settings.cloud_z_min);
        const double cloudSize = 150.0 + 150.0 * look.generateDouble();
        const double opacity = 0.5 + 0.5 * look.generateDouble();
        QColor centreColour = m_settings.cloudColor1;
        if (m_settings.useDynamicCloudColor) {
            const int value = 200 + look.bounded(55);
            const int saturation = 150 + look.bounded(105);
            centreColour = QColor::fromHsv(look.bounded(360), saturation, value, 255);
        }

        if (focal + z <= 0.000001)
            continue;
        const double p = focal / (focal + z);
        const QPointF point(W / 2.0 + x * p, H / 2.0 + y * p);
        if (!(point.x() >= -W && point.x() <= 2.0 * W && point.y() >= -H
              && point.y() <= 2.0 * H))
            continue;
        const double r = cloudSize * p * (1.0 + 0.5 * audio.low) * k;
        if (!(r >= 1.0) || !std::isfinite(r))
            continue;

        applyAudioTint(centreColour, t, audio.mid, audio.high);
        QRadialGradient gradient(point, r / 2.0);
        QColor inner = centreColour;
        inner.setAlphaF(unitAlpha(opacity * scale));
        gradient.setColorAt(0.0, inner);
        if (m_settings.useDynamicCloudColor) {
            QColor clear = centreColour;
            clear.setAlpha(0);
            gradient.setColorAt(1.0, clear);
        } else {
            QColor rim = m_settings.cloudColor2;
            if (audio.mid > 0.05) {
                int h, s, v, a;
                rim.getHsv(&h, &s, &v, &a);
                rim.setHsv(timeHue(t), s, v, a);
            }
            QColor halfRim = rim;
            halfRim.setAlphaF(unitAlpha(opacity / 2.0 * scale));
            QColor clear = rim;
            clear.setAlpha(0);
            gradient.setColorAt(0.7, halfRim);
            gradient.setColorAt(1.0, clear);
        }
        painter.setBrush(gradient);
        painter.drawEllipse(point, r, 0.6 * r);
    }
    painter.restore();
    return image;
}
