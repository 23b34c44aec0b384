/*
 * Colours the LEDs inside a pulsating sphere by adding waves along the radius to a turning sine
 * noise, and draws a preview of four drifting rings. The volume path works out phases and radii
 * once per frame, packs the phases into a PulseFrame, then lets chunk workers project positions,
 * run pulseValues and write colours. The preview path evaluates pseudoNoise directly in double at
 * points along each ring. Both take their main phase from pulsePhase and scale the radius by 1 +
 * audio.low, so the same time and audio move them together.
 */
#include "pulsesphereanimation.h"

#include "projectedchunks.h"
#include "volumeframe.h"

#include "animation/fastmath.h"
#include "animation/kinetic/kineticframe.h"

#include <QtMath>

namespace ilo {

namespace {

// A product of three sines and cosines, so the result stays within -1..1. pulseValues holds an
// expanded form of the same product, so a coefficient changed here has to be changed there too.
double pseudoNoise(double x, double y, double z)
{
    return std::sin(3.0 * x + 2.0 * z) * std::cos(4.0 * y - 2.0 * x) * std::sin(3.5 * z + 1.5 * y);
}

// Reduces to audio.low + 4.8 * speedFactor * time: with low 0.5, speed 1 and time 2 it is 0.5 +
// 9.6 = 10.1.
double pulsePhase(const PulseSphereSettings &s, double time, const AudioFrameData &audio)
{
    return 0.5 * (2.0 * audio.low) + s.speedFactor * time * 4.8;
}

// What the per-LED value takes from the frame: the phases of pseudoNoise's three factors and of
// the wave in turns, reduced in double.
struct PulseFrame
{
    float cosTurn = 1.0f;
    float sinTurn = 0.0f;
    float first = 0.0f;  // 3 phase2
    float second = 0.0f; // 6 phase2
    float third = 0.0f;  // 1.5 phase2
    float wave = 0.0f;   // 3 phase1
    // Radians per unit of distance, unlike the phases above, which are in turns.
    float waveNumber = 0.0f;
    float gain = 1.5f; // 1.5 (1 + 0.3 treble)
};

// (1 + 0.3 treble) 1.5 pseudoNoise(2.5 a2 + phase2, 2.5 b2 - phase2, 2.5 c) + the wave, for a
// chunk of LEDs at basis coordinates (a, b, c) and distance r, with the phases taken out of the
// sines' arguments: sin(3x + 2z) = sin(7.5 a2 + 5 c + 3 phase2) and so on.
ILO_VECTOR_CLONES
void pulseValues(const PulseFrame &f, const float *as, const float *bs, const float *cs,
                 const float *rs, float *values, int count)
{
    // The spatial arguments are in radians but the sine helpers take turns, so each is scaled
    // before its phase is added.
    constexpr float kTurn = float(1.0 / fastmath::kTwoPi);
    for (int i = 0; i < count; ++i) {
        // Rotates the pattern about the basis axis; c takes no part, so the noise spins without
        // sliding along that axis.
        const float a2 = f.cosTurn * as[i] - f.sinTurn * bs[i];
        const float b2 = f.sinTurn * as[i] + f.cosTurn * bs[i];
        const float c = cs[i];
        const float n = fastmath::sinTurns((7.5f * a2 + 5.0f * c) * kTurn + f.first)
                        * fastmath::cosTurns((10.0f * b2 - 5.0f * a2) * kTurn - f.second)
                        * fastmath::sinTurns((8.75f * c + 3.75f * b2) * kTurn - f.third);
        // The phase is subtracted, so a crest moves to a larger r as phase1 grows and the shells
        // run outwards.
        const float wave = fastmath::sinTurns(rs[i] * f.waveNumber * kTurn - f.wave);
        values[i] = f.gain * n + wave;
    }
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
    // Has to come before colors.data() below, because it resizes the list. The transparent fill
    // also lets the chunk body skip an LED without writing it.
    if (!volume::beginVolume(positions, colors, QColor(Qt::transparent)))
        return;
    const double phase1 = pulsePhase(m_settings, time, audio);
    const double swell = 1.0 + audio.low;
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Top);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    // At least 1 even for a single point, so the divisions by extent and half below cannot hit
    // zero.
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
    // Brightness added equally to red, green and blue: audio.mid 0.5 gives mid 0.75 and a boost of
    // 30. Treble adds to it only above 0.2.
    int boost = kinetic::clampedInt(40.0 * mid, -1000, 1000);
    if (treble > 0.2)
        boost += kinetic::clampedInt(80.0 * (treble - 0.2), -1000, 1000);
    const QColor edge = m_settings.edgeColor;
    const QColor core = m_settings.coreColor;
    const int edgeRgb[3] = {edge.red(), edge.green(), edge.blue()};
    const int coreRgb[3] = {core.red(), core.green(), core.blue()};
    const float inverseHalf = float(1.0 / half);

    PulseFrame frame;
    frame.cosTurn = float(cosTurn);
    frame.sinTurn = float(sinTurn);
    // Phases grow with time, so they are reduced while still in double; converting first would
    // cost float precision and make the motion jerky in long runs.
    frame.first = fastmath::turnsOf(3.0 * phase2);
    frame.second = fastmath::turnsOf(6.0 * phase2);
    frame.third = fastmath::turnsOf(1.5 * phase2);
    frame.wave = fastmath::turnsOf(3.0 * phase1);
    frame.waveNumber = float(waveNumber);
    frame.gain = float((1.0 + 0.3 * treble) * 1.5);

    // Taken once before the workers start, since data() may detach the list; each chunk then
    // writes only its own slots.
    QColor *result = colors.data();
    volume::forEachProjectedChunk<4>(
        positions,
        [&](const QVector3D &position) {
            // The first three columns are in half-extents, matching the noise coefficients. The
            // distance stays in position units because outer and waveNumber are in those units.
            const QVector3D d = position - centre;
            return std::array<float, 4>{QVector3D::dotProduct(d, basis.u) * inverseHalf,
                                        QVector3D::dotProduct(d, basis.v) * inverseHalf,
                                        QVector3D::dotProduct(d, basis.axis) * inverseHalf,
                                        d.length()};
        },
        [&](const volume::ProjectedChunk<4> &chunk) {
            const float *rs = chunk.column[3];
            float values[volume::kChunk];
            const int count = chunk.count;
            QColor *out = result + chunk.start;
            pulseValues(frame, chunk.column[0], chunk.column[1], chunk.column[2], rs, values,
                        count);
            for (int k = 0; k < count; ++k) {
                const double r = rs[k];
                const double value = values[k];
                // The negated comparisons also skip an LED whose distance or value is not a
                // number.
                if (!(r <= outer) || !(value > 0.4))
                    continue;
                // Fades in above the threshold: value 1.2 gives 0.5, and 2.0 or more is fully
                // opaque.
                const double opacity = std::clamp((value - 0.4) / 1.6, 0.0, 1.0);
                // 0 at the centre gives the core colour, 1 at the rim the edge colour. The test
                // avoids 0 / 0 when the sphere has shrunk to a point.
                const double mix = outer > 0.0 ? std::clamp(r / outer, 0.0, 1.0) : 0.0;
                const auto channel = [&](int c) {
                    return std::clamp(int(edgeRgb[c] * mix + coreRgb[c] * (1.0 - mix)) + boost, 0,
                                      255);
                };
                out[k] = QColor(channel(0), channel(1), channel(2),
                                kinetic::byteOf(255.0 * opacity * swell));
            }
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
    // The preview has its own units, 140 to the image height, and uses no LED positions: at 700
    // pixels one unit is 5 pixels.
    const double k = size.height() / 140.0;
    const double radius = 50.0 * m_settings.maxRadius;
    const double outer = radius * swell;
    const double penWidth = std::max(1.0, 1.0 + 2.0 * (2.0 * audio.low));
    // Wraps after a quarter radius, the ring spacing while audio.low is 0, so each ring then
    // arrives where the next one started. With radius 50 and phase1 0.6, fmod(15, 12.5) gives 2.5.
    const double drift = radius / 4.0 != 0.0 ? std::fmod(phase1 * radius / 2.0, radius / 4.0) : 0.0;
    // Leaves just the background when the settings or audio yield geometry that cannot be drawn.
    if (!std::isfinite(outer) || !std::isfinite(drift) || !std::isfinite(penWidth))
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(volume::withAlphaF(m_settings.edgeColor, scale), penWidth));
    for (int ring = 1; ring <= 4; ++ring) {
        double r = ring / 4.0 * outer + drift;
        // A ring pushed past the rim re-enters near the centre: 52.5 with outer 50 becomes 2.5.
        if (r > outer)
            r -= outer;
        QPointF previous;
        // Seventeen points make sixteen segments; the last point repeats the angle of the first
        // and closes the ring.
        for (int j = 0; j <= 16; ++j) {
            const double theta = j / 16.0 * 2.0 * M_PI;
            // Three waves per turn, a whole number, so the ring's ends meet. The same w lifts the
            // ring along the axis and feeds the noise.
            const double w = std::sin(3.0 * theta + phase1);
            const double n = pseudoNoise(std::cos(theta) + phase1, std::sin(theta), w);
            // Noise within -1..1 keeps the wobble within 20 percent of r.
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
