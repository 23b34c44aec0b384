/*
 * Colours each LED by how close it lies to a rippling surface, and paints that surface as a wire
 * grid for the 2D view. Both paths take their phases from phasesOf, so they move alike for the
 * same time and audio. The LED path prepares its constants once per frame, sends chunks of
 * projected positions through sheetValues and then mixes the colours. The grid path evaluates
 * sheetHeight point by point in fixed units instead of the installation's size.
 */
#include "waveplaneanimation.h"

#include "projectedchunks.h"
#include "volumeframe.h"

#include "animation/fastmath.h"
#include "animation/kinetic/kineticframe.h"

#include <QtMath>

namespace ilo {

namespace {

// The outward and drift phases of one call.
struct WavePhases
{
    double outward = 0.0;
    double drift = 0.0;
};

// Both phases are in radians and grow linearly with time, while the audio only adds an offset that
// goes away with the sound. With speedFactor 1, time 1, low 0.4 and mid 0.5, outward is 6 + 0.3 =
// 6.3 and drift is 1.2 + 0.2 = 1.4.
WavePhases phasesOf(const WavePlaneSettings &s, double time, const AudioFrameData &audio)
{
    const double bass = 1.5 * audio.low;
    const double mid2 = 2.0 * audio.mid;
    return {s.speedFactor * time * 6.0 + 0.5 * bass, s.speedFactor * time * 1.2 + 0.2 * mid2};
}

// Subtracting the outward phase moves the crests towards larger r as time passes. sheetValues
// holds the same formula in turns, so a change to one has to be made in the other or the two views
// drift apart.
double sheetHeight(double r, double theta, double height, double waveNumber, const WavePhases &p)
{
    return height * std::sin(r * waveNumber - p.outward + 2.0 * theta + p.drift);
}

// What the sheet's per-LED terms take from the frame.
struct SheetFrame
{
    // Angles are kept in turns here, as sinTurns expects; this one is turns per unit of distance
    // from the centre.
    float radialTurns = 0.0f;
    float sheetPhase = 0.0f;
    float blendPhase = 0.0f;
    float crestHeight = 0.0f;
};

// For a chunk of LEDs at basis coordinates (a, b, h): the distance from the sheet along the axis
// and the colour blend before the mid-band shift.
ILO_VECTOR_CLONES
void sheetValues(const SheetFrame &f, const float *as, const float *bs, const float *hs,
                 float *deltas, float *blends, int count)
{
    constexpr float kInverseTwoPi = 0.15915494309189535f;
    for (int i = 0; i < count; ++i) {
        const float a = as[i];
        const float b = bs[i];
        const float r = std::sqrt(a * a + b * b);
        const float theta = fastmath::atan2Fast(b, a);
        const float sheet = f.crestHeight
                            * fastmath::sinTurns(f.radialTurns * r + 2.0f * kInverseTwoPi * theta
                                                 + f.sheetPhase);
        // Measured along the axis, not at right angles to the surface, so the lit band looks
        // thinner where the sheet is steep.
        deltas[i] = std::fabs(hs[i] - sheet);
        // The sine is moved from -1..1 to 0..1, with three peak-coloured lobes around the circle.
        blends[i]
            = 0.5f * (1.0f + fastmath::sinTurns(3.0f * kInverseTwoPi * theta + f.blendPhase));
    }
}

} // namespace

WavePlaneAnimation::WavePlaneAnimation(const WavePlaneSettings &settings) : m_settings(settings) {}

void WavePlaneAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    // Every LED starts with the background colour, which the LEDs outside the sheet keep because
    // the loop below skips them.
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const WavePhases phases = phasesOf(m_settings, time, audio);
    const double bass = 1.5 * audio.low;
    const double mid2 = 2.0 * audio.mid;
    const double treble2 = 2.0 * audio.high;
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.perAxisExtents();
    const int direction = int(m_settings.direction);
    const volume::Basis basis = volume::basisFor(direction, volume::BasisPreset::Zero);
    // The larger of the two extents across the axis: for direction 2 with extents 4, 9 and 6 it is
    // 6. The extents are at least 1 and an unknown direction keeps 1, so the division for
    // waveNumber has no zero divisor.
    double sheet = 1.0;
    if (direction == 0 || direction == 1)
        sheet = std::max(e.y(), e.z());
    else if (direction == 2 || direction == 3)
        sheet = std::max(e.x(), e.z());
    else if (direction == 4 || direction == 5)
        sheet = std::max(e.x(), e.y());
    const double height = m_settings.amplitude * sheet / 4.0 * (1.0 + 0.15 * bass);
    const double waveNumber = m_settings.frequency / sheet;
    // Reach of the glow on either side of the surface: thickness 1 and sheet 10 without bass give
    // 1.
    const double half = m_settings.thickness * sheet / 10.0 * (1.0 + 0.3 * bass);
    // Treble brightens all three channels alike, starting above 0.1: high 0.3 gives treble2 0.6
    // and a boost of about 60.
    const int boost = treble2 > 0.1 ? kinetic::clampedInt(120.0 * (treble2 - 0.1), 0, 1000) : 0;
    const QColor peak = m_settings.peakColor;
    const QColor valley = m_settings.valleyColor;

    // Worked out in single precision with the fast functions; the frame's phases are reduced
    // to turns in double first. sin(r k - outward + 2 θ + drift) and sin(3 θ + outward) in turns.
    const float halfThickness = float(half);
    const float shift = float(0.3 * mid2);
    const bool shifted = mid2 > 0.1;
    const float alphaScale = float(255.0 * (1.0 + 0.5 * bass));
    const float peakRgb[3] = {float(peak.red()), float(peak.green()), float(peak.blue())};
    const float valleyRgb[3] = {float(valley.red()), float(valley.green()), float(valley.blue())};
    SheetFrame frame;
    frame.radialTurns = float(waveNumber / fastmath::kTwoPi);
    // Reducing in double matters for long runs: at an outward phase of 600000 radians a float
    // moves in steps of 0.0625, which would make the wave stutter.
    frame.sheetPhase = fastmath::turnsOf(phases.drift - phases.outward);
    frame.blendPhase = fastmath::turnsOf(phases.outward);
    frame.crestHeight = float(height);
    QColor *result = colors.data();
    volume::forEachProjectedChunk<3>(
        positions,
        [&](const QVector3D &position) {
            const QVector3D d = position - centre;
            // The order u, v, axis has to match the columns handed to sheetValues as a, b and h.
            return std::array<float, 3>{QVector3D::dotProduct(d, basis.u),
                                        QVector3D::dotProduct(d, basis.v),
                                        QVector3D::dotProduct(d, basis.axis)};
        },
        [&](const volume::ProjectedChunk<3> &chunk) {
            float deltas[volume::kChunk];
            float blends[volume::kChunk];
            sheetValues(frame, chunk.column[0], chunk.column[1], chunk.column[2], deltas, blends,
                        chunk.count);
            // Chunk indices start at 0, so the chunk's start leads back to the LED's own entry.
            QColor *out = result + chunk.start;
            for (int k = 0; k < chunk.count; ++k) {
                const float delta = deltas[k];
                // Written as a negation so that a not-a-number distance is skipped too. As delta
                // is not negative, passing the test also means halfThickness is above 0 for the
                // division below.
                if (!(delta < halfThickness))
                    continue;
                // Falls linearly from 1 on the surface to 0 at the edge: delta 0.5 with
                // halfThickness 2 gives 0.75.
                const float intensity = 1.0f - delta / halfThickness;
                float blend = blends[k];
                if (shifted)
                    blend = std::fmod(blend + shift, 1.0f);
                int rgb[3];
                for (int c = 0; c < 3; ++c) {
                    const float mixed = peakRgb[c] * blend + valleyRgb[c] * (1.0f - blend);
                    // The first clamp keeps the sum with the boost small; the second brings it
                    // into the range QColor accepts, so 200 + 60 ends at 255.
                    rgb[c] = std::clamp(kinetic::clampedInt(mixed, -1000, 1000) + boost, 0, 255);
                }
                out[k] = QColor(rgb[0], rgb[1], rgb[2], fastmath::levelFast(intensity, alphaScale));
            }
        });
}

QImage WavePlaneAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const WavePhases phases = phasesOf(m_settings, time, audio);
    const double bass = 1.5 * audio.low;
    // The LED path's formulas with a sheet of 100 units, the grid's diameter: height is amplitude
    // * 100 / 4.
    const double waveNumber = m_settings.frequency / 100.0;
    const double height = m_settings.amplitude * 25.0 * (1.0 + 0.15 * bass);
    const double k = size.height() / 150.0;
    const double penWidth = std::max(1.0, 1.0 + 2.0 * bass);
    // std::max already turns a not-a-number width into 1, so this stops an infinite one, leaving
    // just the background.
    if (!std::isfinite(penWidth))
        return image;
    const auto point = [&](double r, double theta) {
        return volume::isoProject(r * std::cos(theta), r * std::sin(theta),
                                  sheetHeight(r, theta, height, waveNumber, phases), size, k);
    };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(volume::withAlphaF(m_settings.peakColor, scale), penWidth));
    for (int ring = 1; ring <= 8; ++ring) {
        const double r = 50.0 * ring / 8.0;
        for (int j = 1; j <= 30; ++j)
            painter.drawLine(point(r, 2.0 * M_PI * (j - 1) / 30.0), point(r, 2.0 * M_PI * j / 30.0));
    }
    // Every third of the 30 angles gives ten spokes, which cross the rings at their corners. At r
    // = 0 the height still depends on theta, so the spokes need not meet in one point.
    for (int j = 0; j < 30; j += 3) {
        const double theta = 2.0 * M_PI * j / 30.0;
        for (int i = 1; i <= 8; ++i)
            painter.drawLine(point(50.0 * (i - 1) / 8.0, theta), point(50.0 * i / 8.0, theta));
    }
    return image;
}

} // namespace ilo
