#include "sceneanimations.h"

#include "audiocommon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

using namespace ilo::audio;

namespace {

// Rows and columns of the city beyond this leave buildings a few pixels wide on any screen.
constexpr int kMaxGrid = 100;

} // namespace

CityscapeAnimation::CityscapeAnimation(const ilo::CityscapeSettings &settings)
    : m_settings(settings)
{
}

QImage CityscapeAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const double T = time * m_settings.speedFactor;
    const double L = 30.0 * audio.low;
    const double M = 15.0 * audio.mid;
    const double H = 10.0 * audio.high;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double gain = clampReal(1.0 + 0.1 * L, 1.0, 4.0);
    const double footprint = std::max(0.15, m_settings.buildingWidthFactor * (1.0 - 0.02 * H));

    QLinearGradient sky(0.0, 0.0, 0.0, h);
    sky.setColorAt(0.0, alphaTimes(m_settings.skyColorTop, opacity));
    sky.setColorAt(1.0, alphaTimes(m_settings.skyColorBottom, opacity));
    painter.fillRect(image.rect(), sky);

    const int rows = std::min(m_settings.gridRows, kMaxGrid);
    const int cols = std::min(m_settings.gridCols, kMaxGrid);
    if (rows < 1 || cols < 1)
        return image;
    const double tw = (w / cols) * 0.7;
    const double th = 0.5 * tw;
    const double bw = tw * footprint;
    const double bd = th * footprint;

    painter.save();
    painter.translate(w / 2.0, h / 3.0);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            const double x = (j - i) * tw;
            const double y = (j + i) * th;
            const double activity = 0.05 * L + 0.02 * M * (std::sin(double(j)) + 1.0) + 0.01 * H;
            const double wave = std::sin(0.5 * i + 5.0 * T + 0.5 * j) * (5.0 * tw / 20.0);
            const double ah = 50.0 * activity * gain * (tw / 30.0);
            double bh = 10.0 * (tw / 30.0) + ah + wave;
            if (!std::isfinite(bh))
                continue;
            bh = std::min(std::max(bh, 5.0), 0.8 * h);
            const int hue = wrapHue(toInt(10.0 * i + 100.0 * T));
            const int v = ah > 40.0 ? 255 : 200;
            const QColor dark = withAlpha(QColor::fromHsv(hue, 230, toInt(0.6 * v)), opacity);
            const QColor light = withAlpha(QColor::fromHsv(hue, 230, v), opacity);

            const QPolygonF left({QPointF(x, y + bd), QPointF(x - bw, y), QPointF(x - bw, y - bh),
                                  QPointF(x, y + bd - bh)});
            const QPolygonF right({QPointF(x, y + bd), QPointF(x + bw, y), QPointF(x + bw, y - bh),
                                   QPointF(x, y + bd - bh)});
            const QPolygonF roof({QPointF(x, y + bd - bh), QPointF(x - bw, y - bh),
                                  QPointF(x, y - bd - bh), QPointF(x + bw, y - bh)});
            painter.setBrush(dark.darker(130));
            painter.drawPolygon(left, Qt::OddEvenFill);
            painter.setBrush(dark);
            painter.drawPolygon(right, Qt::OddEvenFill);
            painter.setBrush(light);
            painter.drawPolygon(roof, Qt::OddEvenFill);
        }
    }
    painter.restore();
    return image;
}

DiscoBallAnimation::DiscoBallAnimation(const ilo::DiscoBallSettings &settings)
    : m_settings(settings)
{
}

QImage DiscoBallAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double w = image.width();
    const double h = image.height();
    const double T = time * m_settings.speedFactor;
    const double L = 50.0 * audio.low;
    const double M = 30.0 * audio.mid;
    const double H = 60.0 * audio.high;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);

    const double spin = 2.0 * M + 40.0 * T;
    const double sway = std::sin(1.5 * T) * (5.0 + 0.1 * L);
    if (!std::isfinite(spin) || !std::isfinite(sway))
        return image;
    painter.translate(w / 2.0, h / 3.0);
    painter.rotate(sway);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const double a = 30.0 * i + 2.0 * spin;
        const double pulse = 0.5 * (1.0 + std::sin(0.1 * a));
        const double intensity = 0.02 * H * pulse;
        const QColor beam = alphaTimes(
            QColor::fromHsv((30 * i) % 360, 150, 255,
                            std::clamp(toInt(200.0 * intensity + 50.0), 0, 255)),
            opacity);
        const double a0 = qDegreesToRadians(a - 5.0);
        const double a1 = qDegreesToRadians(a + 5.0);
        const QPolygonF wedge({QPointF(0.0, 0.0), QPointF(h * std::cos(a0), h * std::sin(a0)),
                               QPointF(h * std::cos(a1), h * std::sin(a1))});
        QRadialGradient gradient(QPointF(0.0, 0.0), 1.5 * h);
        gradient.setColorAt(0.0, beam);
        gradient.setColorAt(1.0, Qt::transparent);
        painter.setBrush(gradient);
        painter.drawPolygon(wedge);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const double R = 0.2 * L * u + 80.0 * u;
    if (!std::isfinite(R))
        return image;
    painter.setBrush(QColor(0, 0, 0, std::clamp(toInt(255.0 * opacity), 0, 255)));
    painter.drawEllipse(QPointF(0.0, 0.0), R, R);

    const double side = 0.8 * R / 10.0;
    const double spinRadians = qDegreesToRadians(spin);
    for (int j = 0; j < 10; ++j) {
        const double phi = M_PI * j / 10.0 - M_PI / 2.0;
        const double ringRadius = std::cos(phi) * R;
        const double y = std::sin(phi) * R;
        for (int k = 0; k < 16; ++k) {
            const double lambda = spinRadians + 2.0 * M_PI * k / 16.0;
            const double x = std::cos(lambda) * ringRadius;
            const double z = std::sin(lambda) * ringRadius;
            if (z < 0.0)
                continue;
            const int alpha = toInt(155.0 * std::fabs(std::cos(lambda + phi))) + 100;
            painter.setBrush(withAlpha(m_settings.baseColor, alpha / 255.0 * opacity));
            painter.drawRect(QRectF(x - side / 2.0, y - side / 2.0, side, side));
        }
    }
    return image;
}
