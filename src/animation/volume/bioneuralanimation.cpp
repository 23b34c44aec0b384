/*
 * Drifts a set of nodes through a box, links those near each other and shows them in two ways:
 * render3DVolume colours LED positions, renderFrame paints a flat projection. Both turn time and
 * audio into one phase with nodeTime and hand it to calculateNodes, which works from its arguments
 * and the settings, so no node state is carried between frames. The volume path then lists the
 * links, each with a pulse position, and tests an LED against nodes first and links second. The
 * image path uses a fixed 100-unit cube instead of the LED bounds and draws plain lines without
 * pulses.
 */
#include "bioneuralanimation.h"

#include "volumeframe.h"

#include "animation/kinetic/kineticframe.h"
#include "animation/seededrandom.h"

#include <QtMath>

namespace ilo {

namespace {

// Pairs grow with the square of the node count; this keeps one frame bounded.
constexpr int kMaxNodes = 256;

// Compared with squared distances, so a node reaches about 1.73 units from its centre.
constexpr double kNodeReach2 = 3.0;
constexpr double kSynapseHalfWidth = 0.8;

// The mean of the three bands is an offset on the phase, not a speed: bands at 0.5 with
// speedFactor 1 and time 2 give 5 + 6 = 11, and the phase drops back when the sound fades.
double nodeTime(const BioNeuralSettings &s, double time, const AudioFrameData &audio)
{
    return 10.0 * (audio.low + audio.mid + audio.high) / 3.0 + s.speedFactor * time * 3.0;
}

// Coordinate wrapped into lo..lo + size; an axis without size (or a coordinate that is not
// finite) keeps the plane lo.
float wrapCoordinate(float value, float lo, float size)
{
    // Written as a negation so that a NaN size is caught too; fmod by zero would give NaN.
    if (!(size > 0.0f) || !std::isfinite(value))
        return lo;
    // fmod keeps the sign of its first argument. With lo 0 and size 100, 106 gives 6, while -6
    // stays -6 and needs the added size to become 94.
    double rel = std::fmod(double(value) - double(lo), double(size));
    if (rel < 0.0)
        rel += size;
    return float(double(lo) + rel);
}

// A node pair close enough to form a synapse, with what every LED test needs.
struct Synapse
{
    int first = 0;
    QVector3D start;
    QVector3D span;
    float span2 = 0.0f;
    double pulse = 0.0;
};

} // namespace

BioNeuralAnimation::BioNeuralAnimation(const BioNeuralSettings &settings) : m_settings(settings) {}

std::vector<QVector3D> BioNeuralAnimation::calculateNodes(double t, const QVector3D &lo,
                                                          const QVector3D &hi, const QVector3D &u,
                                                          const QVector3D &v,
                                                          const QVector3D &axis) const
{
    const int count = std::clamp(m_settings.nodeCount, 0, kMaxNodes);
    const QVector3D size = hi - lo;
    const double sway = m_settings.speedFactor;
    std::vector<QVector3D> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The seed depends on the index alone, so a node keeps its rest point while the box stays
        // the same. Three doubles use six words, within the sixteen SeededRandom holds; changing
        // the order of the draws would move the nodes.
        SeededRandom random(quint32(i) * 7777u);
        const double r1 = random.generateDouble();
        const double r2 = random.generateDouble();
        const double r3 = random.generateDouble();
        const QVector3D rest(float(lo.x() + size.x() * r1), float(lo.y() + size.y() * r2),
                             float(lo.z() + size.z() * r3));
        // Each sway reaches 6 * speedFactor units at most, so a speedFactor of 0 leaves the nodes
        // at rest whatever the audio does.
        const float d1 = float(60.0 * (0.1 * std::sin(i + t) * sway));
        const float d2 = float(60.0 * (0.1 * std::cos(0.5 * i + t) * sway));
        const float d3 = float(60.0 * (0.1 * std::sin(0.5 * t + i) * sway));
        const QVector3D moved = rest + (u * d1 + v * d2) + axis * d3;
        nodes.push_back(QVector3D(wrapCoordinate(moved.x(), lo.x(), size.x()),
                                  wrapCoordinate(moved.y(), lo.y(), size.y()),
                                  wrapCoordinate(moved.z(), lo.z(), size.z())));
    }
    return nodes;
}

void BioNeuralAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const double t = nodeTime(m_settings, time, audio);
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Front);
    const volume::Box box = volume::Box::of(positions);
    const std::vector<QVector3D> nodes
        = calculateNodes(t, box.min, box.max, basis.u, basis.v, basis.axis);

    // The synapses and their pulse positions depend on the frame only.
    std::vector<Synapse> synapses;
    const double reach = m_settings.connectionDistance;
    for (size_t j = 0; j < nodes.size(); ++j) {
        for (size_t k = j + 1; k < nodes.size(); ++k) {
            const QVector3D span = nodes[k] - nodes[j];
            const float span2 = span.lengthSquared();
            // Nodes at the same point are skipped because span2 is a divisor in the LED test.
            if (double(span2) > reach * reach || span2 == 0.0f)
                continue;
            Synapse synapse;
            synapse.first = int(j);
            synapse.start = nodes[j];
            synapse.span = span;
            synapse.span2 = span2;
            // Links that start at the same node share a phase: j = 4 and t = 0.5 give 1.7, so the
            // pulse sits 0.7 of the way along.
            synapse.pulse = std::fmod(0.3 * double(j) + t, 1.0);
            synapses.push_back(synapse);
        }
    }

    QColor *out = colors.data();
    kinetic::forEachIndex(positions.size(), [&](int i) {
        const QVector3D &p = positions[i];
        double intensity = 0.0;
        bool nodeHit = false;
        for (const QVector3D &node : nodes) {
            const double d2 = double((p - node).lengthSquared());
            if (d2 < kNodeReach2) {
                intensity = std::max(intensity, 1.0 - d2 / kNodeReach2);
                nodeHit = true;
            }
        }
        // A node hit rules out the links even when its own glow is too weak to show, as at d2 =
        // 2.8, where the intensity is about 0.07.
        if (!nodeHit) {
            for (const Synapse &synapse : synapses) {
                // h is where the LED projects onto the link, 0 at the start node and 1 at the
                // other; values outside lie beyond its ends.
                const double h = double(QVector3D::dotProduct(p - synapse.start, synapse.span))
                                 / double(synapse.span2);
                if (!(h >= 0.0 && h <= 1.0))
                    continue;
                const QVector3D nearest = synapse.start + synapse.span * float(h);
                if (!(double((p - nearest).length()) < kSynapseHalfWidth))
                    continue;
                // Distance is measured around a loop, so a pulse leaving one end shows at the
                // other: h = 0.95 and pulse = 0.05 give 0.9, then 0.1, for an intensity of 0.75.
                double delta = std::abs(h - synapse.pulse);
                if (delta > 0.5)
                    delta = 1.0 - delta;
                if (delta < 0.15)
                    intensity = std::max(intensity, 15.0 * (0.15 - delta));
            }
        }
        if (!(intensity > 0.1))
            return;
        QColor color = nodeHit ? m_settings.nodeColor : m_settings.signalColor;
        if (nodeHit && m_settings.useRandomColors) {
            // The hue follows the LED's x and repeats every 36 units: x = 50 gives 140. The
            // remainder is negative for negative x, so -5 gives -50 and then 310.
            int hue = kinetic::clampedInt(double(p.x() * 10.0f), -2000000000, 2000000000) % 360;
            if (hue < 0)
                hue += 360;
            color = QColor::fromHsv(hue, 255, 255, 255);
        }
        out[i] = volume::withAlphaF(color, intensity);
    });
}

QImage BioNeuralAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const double t = nodeTime(m_settings, time, audio);
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Front);
    const std::vector<QVector3D> nodes = calculateNodes(
        t, QVector3D(0, 0, 0), QVector3D(100, 100, 100), basis.u, basis.v, basis.axis);
    // The scale follows the height alone: 300 pixels give 2.
    const double k = size.height() / 150.0;
    const QVector3D centre(50, 50, 50);
    std::vector<QPointF> projected;
    projected.reserve(nodes.size());
    for (const QVector3D &node : nodes) {
        const QVector3D d = node - centre;
        projected.push_back(volume::isoProject(QVector3D::dotProduct(d, basis.u),
                                               QVector3D::dotProduct(d, basis.v),
                                               QVector3D::dotProduct(d, basis.axis), size, k));
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(volume::withAlphaF(m_settings.synapseColor, 0.8 * scale), 1.0,
                        Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Additive mode stays on for the nodes as well, so crossing lines and overlapping discs
    // brighten each other.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    const double reach = m_settings.connectionDistance;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j)
            if (double((nodes[i] - nodes[j]).lengthSquared()) < reach * reach)
                painter.drawLine(projected[i], projected[j]);

    painter.setPen(Qt::NoPen);
    painter.setBrush(volume::withAlphaF(m_settings.nodeColor, scale));
    const double radius = 4.0 + 4.0 * audio.low;
    if (std::isfinite(radius))
        for (const QPointF &point : projected)
            painter.drawEllipse(point, radius, radius);
    return image;
}

} // namespace ilo
