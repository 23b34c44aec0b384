#include "pulsesphereanimation.h"

#include "volumeframe.h"

#include "animation/kinetic/kineticframe.h"

#include <QtMath>

namespace ilo {

namespace {

double pseudoNoise(double x, double y, double z)
{
    return std::sin(3.0 * x + 2.0 * z) * std::cos(4.0 * y - 2.0 * x) * std::sin(3.5 * z + 1.5 * y);
}

double pulsePhase(const PulseSphereSettings &s, double time, const AudioFrameData &audio)
{
    return 0.5 * (2.0 * audio.low) + s.speedFactor * time * 4.8;
}

} // namespace

PulseSphereAnimation::PulseSphereAnimation(const PulseSphereSettings &settings)
    : m_settings(settings)
{
}

void PulseSphereAnimation::render3DVolume(const QList<QVector3D> &positions,
                                          QList<QColor> &colors, double time,
                                          const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, QColor(Qt::transparent)))
        return;
    const double phase1 = pulsePhase(m_settings, time, audio);
    const double swell = 1.0 + audio.low;
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Top);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double extent = box.largestExtent();
    const double half = extent / 2.0;
    const double mid = 1.5 * audio.mid;
    const double treble = 1.5 * audio.high;
    const double phase2 = 0.5 * treble + m_settings.speedFactor * time * 3.0;
    const double radius = extent / 2.0 * m_settings.maxRadius;
    const double outer = radius * swell;
    const double waveNumber = 15.0 / extent;
    const double turn = 0.5 * phase1;
    const double cosTurn = std::cos(turn);
    const double sinTurn = std::sin(turn);
    int boost = kinetic::clampedInt(40.0 * mid, -1000, 1000);
    if (treble > 0.2)
        boost += kinetic::clampedInt(80.0 * (treble - 0.2), -1000, 1000);
    const QColor edge = m_settings.edgeColor;
    const QColor core = m_settings.coreColor;

    QColor *out = colors.data();
    kinetic::forEachIndex(positions.size(), [&](int i) {
        const QVector3D d = positions[i] - centre;
        const double r = d.length();
        if (!(r <= outer))
            return;
        const double a = QVector3D::dotProduct(d, basis.u) / half;
        const double b = QVector3D::dotProduct(d, basis.v) / half;
        const double c = QVector3D::dotProduct(d, basis.axis) / half;
        const double a2 = cosTurn * a - sinTurn * b;
        const double b2 = sinTurn * a + cosTurn * b;
        const double n = pseudoNoise(2.5 * a2 + phase2, 2.5 * b2 - phase2, 2.5 * c);
        const double wave = std::sin(r * waveNumber - 3.0 * phase1);
        const double value = (1.0 + 0.3 * treble) * (1.5 * n) + wave;
        if (!(value > 0.4))
            return;
        const double opacity = std::clamp((value - 0.4) / 1.6, 0.0, 1.0);
        const double mix = outer > 0.0 ? std::clamp(r / outer, 0.0, 1.0) : 0.0;
        const auto channel = [&](int e, int c0) {
            return std::clamp(int(e * mix + c0 * (1.0 - mix)) + boost, 0, 255);
        };
        out[i] = QColor(channel(edge.red(), core.red()), channel(edge.green(), core.green()),
                        channel(edge.blue(), core.blue()),
                        kinetic::byteOf(255.0 * opacity * swell));
    });
}

QImage PulseSphereAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const double phase1 = pulsePhase(m_settings, time, audio);
    const double swell = 1.0 + audio.low;
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Top);
    const double k = size.height() / 140.0;
    const double radius = 50.0 * m_settings.maxRadius;
    const double outer = radius * swell;
    const double penWidth = std::max(1.0, 1.0 + 2.0 * (2.0 * audio.low));
    const double drift = radius / 4.0 != 0.0 ? std::fmod(phase1 * radius / 2.0, radius / 4.0) : 0.0;
    if (!std::isfinite(outer) || !std::isfinite(drift) || !std::isfinite(penWidth))
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(volume::withAlphaF(m_settings.edgeColor, scale), penWidth));
    for (int ring = 1; ring <= 4; ++ring) {
        double r = ring / 4.0 * outer + drift;
        if (r > outer)
            r -= outer;
        QPointF previous;
        for (int j = 0; j <= 16; ++j) {
            const double theta = j / 16.0 * 2.0 * M_PI;
            const double w = std::sin(3.0 * theta + phase1);
            const double n = pseudoNoise(std::cos(theta) + phase1, std::sin(theta), w);
            const double rho = r + n * r * 0.2;
            const QVector3D p = basis.u * float(rho * std::cos(theta))
                                + basis.v * float(rho * std::sin(theta))
                                + basis.axis * float(rho * w * 0.5);
            const QPointF point = volume::isoProject(p.x(), p.y(), p.z(), size, k);
            if (j > 0)
                painter.drawLine(previous, point);
            previous = point;
        }
    }
    return image;
}

} // namespace ilo
