// LED volumes of the per-pixel kinetic fields, worked out in single precision with the
// branch-free functions of animation/fastmath.h (this file is compiled for loop vectorisation).
// The double-precision value functions next to each type stay the reference the unit test
// compares against. The frame-wide phases are reduced to turns in double first, so a late scene
// time loses nothing in the float arithmetic.

#include "bandfields.h"
#include "floatfieldvolume.h"
#include "formulafields.h"
#include "gratingfields.h"
#include "pointfields.h"
#include "wavefields.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace ilo {

using fastmath::atan2Fast;
using fastmath::expFast;
using fastmath::kTwoPi;
using fastmath::sinTurns;
using fastmath::turnsOf;
using kinetic::FieldTime;

namespace {

// v clamped to [0, 1]; not-a-number stays not-a-number (it becomes level 0).
inline float unitClamp(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

inline float levelGain(double amplitude, const FieldTime &ft)
{
    return float(amplitude * ft.gain);
}

} // namespace

// ---- Kinetic Spiral Rose -----------------------------------------------------------------------

void KineticSpiralRoseAnimation::render3DVolume(const QList<QVector3D> &positions,
                                                QList<QColor> &colors, double time,
                                                const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float radialTurns = float(m_settings.wavelength * 15.0 / kTwoPi);
    const float angleTurns = float(m_settings.complexity / kTwoPi);
    const float phase = turnsOf(ft.phase - ft.t);
    const float gain = float(ft.gain * 0.5 * m_settings.amplitude);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                const float x = us[i];
                const float y = ws[i];
                const float s = sinTurns(radialTurns * std::sqrt(x * x + y * y)
                                         - angleTurns * atan2Fast(y, x) + phase);
                out[i] = gain * (s + 1.0f);
            }
        });
}

// ---- Perlin ------------------------------------------------------------------------------------

void PerlinAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const float columnTurns = float(7.0 / kTwoPi);
    const float columnPhase = turnsOf(1.3 * f * ft.t + ft.phase);
    const float rowTurns = float(9.0 / kTwoPi);
    const float rowPhase = turnsOf(0.8 * f * ft.t + 1.1 + 0.8 * ft.phase);
    const float mixTurns = float(5.0 / kTwoPi);
    const float mixPhase = turnsOf(-1.7 * f * ft.t + 0.6 * ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                const float x = us[i];
                const float y = ws[i];
                const float w1 = sinTurns(columnTurns * x + columnPhase);
                const float w2 = sinTurns(rowTurns * y + rowPhase);
                const float w3 = sinTurns(mixTurns * (x + y) + mixPhase);
                out[i] = gain * (0.5f + 0.165f * (w1 + w2 + w3));
            }
        });
}

// ---- DNA ---------------------------------------------------------------------------------------

void DNAAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                  double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float strandTurns = float(m_settings.frequency);
    const float strandPhase = turnsOf(3.0 * ft.t + ft.phase);
    const float inverseThickness = float(1.0 / double(m_settings.thickness));
    const float gain = float(ft.gain * 0.5 * double(m_settings.amplitude));
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                // The second strand is half a turn behind: the opposite height.
                const float s1 = 0.5f * sinTurns(strandTurns * us[i] + strandPhase);
                const float d1 = ws[i] - s1;
                const float d2 = ws[i] + s1;
                out[i] = gain
                         * (expFast(-(d1 * d1) * inverseThickness)
                            + expFast(-(d2 * d2) * inverseThickness));
            }
        });
}

// ---- Radar, Vortex -----------------------------------------------------------------------------

void RadarAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                    double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float beam = float(std::fmod(2.0 * double(m_settings.frequency) * ft.t + ft.phase,
                                       2.0 * M_PI)
                             - M_PI);
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            constexpr float kPi = 3.141592653589793f;
            for (int i = 0; i < count; ++i) {
                const float x = us[i];
                const float y = ws[i];
                float delta = std::fabs(atan2Fast(y, x) - beam);
                delta = delta > kPi ? 2.0f * kPi - delta : delta;
                out[i] = gain * (1.0f - 0.5f * std::sqrt(x * x + y * y))
                         * expFast(-5.0f * delta);
            }
        });
}

void VortexAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const float ringTurns = float(2.5 * f);
    const float ringPhase = turnsOf(-1.5 * ft.t + ft.phase);
    const float armPhase = turnsOf(0.75 * ft.phase);
    // The arms wind by 3 ω t with ω = 3 f / (0.4 + r): in turns K / (0.4 + r), worked out per
    // point in double because K grows with the scene time.
    const double windTurns = 9.0 * f * ft.t / kTwoPi;
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            constexpr double kMagic = 6755399441055744.0; // 1.5 × 2^52
            for (int i = 0; i < count; ++i) {
                const float x = us[i];
                const float y = ws[i];
                const double rd = std::sqrt(double(x) * double(x) + double(y) * double(y)) + 0.001;
                const double wind = windTurns / (0.4 + rd);
                const float windFraction = float(wind - ((wind + kMagic) - kMagic));
                const float r = float(rd);
                const float rings = sinTurns(ringTurns * r + ringPhase);
                const float arms = sinTurns(0.477464829275686f * atan2Fast(y, x) + armPhase
                                            - windFraction);
                out[i] = unitClamp(gain
                                   * (0.5f + 0.3f * rings + 0.2f * arms
                                      + 0.4f * expFast(-4.0f * r * r)));
            }
        });
}

// ---- Shock Wave --------------------------------------------------------------------------------

void ShockWaveAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const float cx = float(0.2 * std::sin(0.7 * ft.t + 0.08 * ft.phase));
    const float cy = float(0.2 * std::cos(0.5 * ft.t + 0.06 * ft.phase));
    const float sideTurns = float(3.0 * f);
    const float centreTurns = float(2.25 * f);
    const float phase1 = turnsOf(-4.0 * ft.t + ft.phase);
    const float phase2 = turnsOf(-4.0 * ft.t + 0.8 + 0.85 * ft.phase);
    const float phase3 = turnsOf(-3.2 * ft.t + 0.7 * ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                const float x = us[i];
                const float y = ws[i];
                const float d1 = std::sqrt((x + 0.5f) * (x + 0.5f) + y * y);
                const float d2 = std::sqrt((x - 0.5f) * (x - 0.5f) + y * y);
                const float d3 = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                const float w1 = sinTurns(sideTurns * d1 + phase1);
                const float w2 = sinTurns(sideTurns * d2 + phase2);
                const float w3 = 0.5f * sinTurns(centreTurns * d3 + phase3);
                out[i] = unitClamp((0.5f + (w1 + w2 + w3) * 0.2f) * gain);
            }
        });
}

// ---- Kaleido Scope -----------------------------------------------------------------------------

void KaleidoScopeAnimation::render3DVolume(const QList<QVector3D> &positions,
                                           QList<QColor> &colors, double time,
                                           const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const float ringTurns = float(6.0 * f / kTwoPi);
    const float ringPhase = turnsOf(-2.5 * ft.t + ft.phase);
    const float petalTurns = float(double(m_settings.symmetry) / kTwoPi);
    const float petalPhase = turnsOf(1.5 * ft.t + 0.5 * ft.phase);
    const float corePulse = float(0.5 + 0.5 * std::sin(4.0 * f * ft.t + ft.phase));
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                const float a = std::fabs(us[i]);
                const float b = std::fabs(ws[i]);
                const float r2 = a * a + b * b;
                const float r = std::sqrt(r2);
                const float s1 = sinTurns(ringTurns * r + ringPhase);
                const float s2 = sinTurns(petalTurns * atan2Fast(b, a) + petalPhase);
                const float petals = (0.6f + 0.4f * s2) * (0.5f * s1 + 0.5f);
                const float core = corePulse * expFast(-r2 * 10.0f);
                const float h = (petals < core ? core : petals) * (1.1f - 0.5f * r);
                out[i] = unitClamp(h * gain);
            }
        });
}

// ---- Firefly -----------------------------------------------------------------------------------

void FireflyAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                      double time, const AudioFrameData &audio)
{
    if (positions.isEmpty())
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    computeFireflies(ft.t, ft.phase);
    const size_t n = m_flyX.size();
    std::vector<float> flyX(n);
    std::vector<float> flyY(n);
    std::vector<float> brightness(n);
    for (size_t k = 0; k < n; ++k) {
        flyX[k] = float(m_flyX[k]);
        flyY[k] = float(m_flyY[k]);
        brightness[k] = float(m_flyBrightness[k]);
    }
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [&](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = 0.0f;
            for (size_t k = 0; k < n; ++k) {
                const float fx = flyX[k];
                const float fy = flyY[k];
                const float b = brightness[k];
                for (int i = 0; i < count; ++i) {
                    const float dx = us[i] - fx;
                    const float dy = ws[i] - fy;
                    out[i] += expFast(-(dx * dx + dy * dy) * (1.0f / 0.06f)) * b;
                }
            }
            for (int i = 0; i < count; ++i)
                out[i] = unitClamp(gain * out[i]);
        });
}

// ---- Crystallize -------------------------------------------------------------------------------

void CrystallizeAnimation::render3DVolume(const QList<QVector3D> &positions,
                                          QList<QColor> &colors, double time,
                                          const AudioFrameData &audio)
{
    if (positions.isEmpty())
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    computeSeedPositions(ft.t);
    const size_t seeds = m_seedX.size();
    std::vector<float> seedX(seeds);
    std::vector<float> seedY(seeds);
    for (size_t k = 0; k < seeds; ++k) {
        seedX[k] = float(m_seedX[k]);
        seedY[k] = float(m_seedY[k]);
    }
    const float ringTurns = float(4.0 * double(m_settings.frequency));
    const float ringPhase = turnsOf(-2.5 * ft.t + ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [&](const float *us, const float *ws, float *out, int count) {
            // out holds the nearest squared distance, second the next one.
            float second[kinetic::kVolumeChunk];
            for (int i = 0; i < count; ++i) {
                out[i] = 1e18f;
                second[i] = 1e18f;
            }
            for (size_t k = 0; k < seeds; ++k) {
                const float sx = seedX[k];
                const float sy = seedY[k];
                for (int i = 0; i < count; ++i) {
                    const float dx = us[i] - sx;
                    const float dy = ws[i] - sy;
                    const float d = dx * dx + dy * dy;
                    const float nearest = out[i];
                    const float larger = nearest > d ? nearest : d;
                    second[i] = second[i] < larger ? second[i] : larger;
                    out[i] = nearest < d ? nearest : d;
                }
            }
            for (int i = 0; i < count; ++i) {
                const float f1 = std::sqrt(out[i]);
                const float f2 = std::sqrt(second[i]);
                const float gap = f2 - f1;
                const float edge = expFast(-(gap * gap) * 200.0f);
                const float fall = 1.0f - f1 * (1.0f / 1.414f);
                const float ring = 0.5f + 0.5f * sinTurns(ringTurns * f1 + ringPhase);
                out[i] = unitClamp((0.2f * ring * fall + 0.6f * edge + 0.2f * fall) * gain);
            }
        });
}

// ---- Ping Pong, Tsunami --------------------------------------------------------------------

namespace {

// What Ping Pong's per-LED value takes from the frame.
struct PingPongFrame
{
    float glowBase = 0.0f;
    float stripePhase = 0.0f;
    float gain = 1.0f;
};

// The values of a chunk of LEDs from their distances to the band (gaps), their distances behind
// it (lags, negative in front of it) and their w coordinates.
ILO_VECTOR_CLONES
void pingPongValues(const PingPongFrame &f, const float *gaps, const float *lags, const float *ws,
                    float *values, int count)
{
    for (int i = 0; i < count; ++i) {
        const float dx = gaps[i];
        const float core = expFast(-(dx * dx) * (1.0f / 0.0144f));
        const float lag = lags[i];
        const float trail = lag >= 0.0f ? 0.3f * expFast(-lag * (1.0f / 0.35f)) : 0.0f;
        const float stripes = 0.5f + 0.5f * sinTurns(1.5f * ws[i] + f.stripePhase);
        values[i] = unitClamp(f.gain * ((f.glowBase + stripes) * core + trail));
    }
}

} // namespace

void PingPongAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                       double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // The band of the frame, as the value function places it.
    const double frequency = m_settings.frequency;
    const double period = 2.0 / (1.5 * frequency);
    const double cycle = std::fmod(ft.t + 0.04 * ft.phase, period) / period;
    const double h = cycle < 0.5 ? 2.0 * cycle : 2.0 - 2.0 * cycle;
    const double bandAt = 2.0 * h - 1.0;
    const double sign = cycle < 0.5 ? 1.0 : -1.0;
    const double flash = std::max(0.0, (std::abs(bandAt) - 0.8) / 0.2);
    PingPongFrame frame;
    frame.glowBase = float(0.8 * flash * flash);
    frame.stripePhase = turnsOf(-6.0 * sign * ft.t + ft.phase);
    frame.gain = levelGain(m_settings.amplitude, ft);
    if (!kinetic::beginVolume(positions, colors))
        return;
    // The trail starts right behind the band with a jump of 0.3: the side of the band is taken
    // from the double-precision distance, so that a LED the band passes at a rounding's width
    // lights as in the value function.
    const kinetic::FaceProjection projection(positions, int(m_settings.direction));
    QColor *result = colors.data();
    volume::forEachProjectedChunk<3>(
        positions,
        [&](const QVector3D &position) {
            double u = 0.0;
            double w = 0.0;
            projection.project(position, u, w);
            const double lag = (bandAt - u) * sign;
            return std::array<float, 3>{float(u - bandAt), lag > 0.0 ? float(lag) : -1.0f,
                                        float(w)};
        },
        [&](const volume::ProjectedChunk<3> &chunk) {
            float values[kinetic::kVolumeChunk];
            pingPongValues(frame, chunk.column[0], chunk.column[1], chunk.column[2], values,
                           chunk.count);
            for (int i = 0; i < chunk.count; ++i)
                result[chunk.start + i] = kinetic::greyOf(fastmath::levelFast(values[i], 255.0f));
        });
}

void TsunamiAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                      double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const float crestTurns = float(f / kTwoPi);
    const float crestPhase = turnsOf(-2.0 * ft.t * f + ft.phase);
    const float rippleTurns = float(1.5 * f);
    const float ripplePhase = turnsOf(1.2 * ft.t + 0.8 * ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                float depth = (0.85f - us[i]) * (1.0f / 1.85f);
                depth = depth > 0.001f ? (depth < 1.0f ? depth : 1.0f) : 0.001f;
                const float shallow = 1.0f / std::sqrt(depth);
                const float crest
                    = 0.5f + 0.5f * sinTurns(crestTurns * us[i] * shallow + crestPhase);
                const float shoaling = 0.6f * shallow < 1.0f ? 0.6f * shallow : 1.0f;
                const float ripple = 0.15f * sinTurns(rippleTurns * ws[i] + ripplePhase);
                out[i] = unitClamp(gain * (crest * shoaling + ripple));
            }
        });
}

// ---- Cyber Plexus --------------------------------------------------------------------------

void CyberPlexusAnimation::render3DVolume(const QList<QVector3D> &positions,
                                          QList<QColor> &colors, double time,
                                          const AudioFrameData &audio)
{
    if (positions.isEmpty())
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    computeNodes(ft.t);
    const size_t n = m_nodeX.size();
    struct Link
    {
        float x, y, dx, dy, inverseLength2;
    };
    std::vector<float> nodeX(n);
    std::vector<float> nodeY(n);
    std::vector<Link> links;
    links.reserve(n * (n - 1) / 2);
    for (size_t i = 0; i < n; ++i) {
        nodeX[i] = float(m_nodeX[i]);
        nodeY[i] = float(m_nodeY[i]);
        for (size_t j = i + 1; j < n; ++j) {
            const double dx = m_nodeX[j] - m_nodeX[i];
            const double dy = m_nodeY[j] - m_nodeY[i];
            links.push_back({float(m_nodeX[i]), float(m_nodeY[i]), float(dx), float(dy),
                             float(1.0 / (dx * dx + dy * dy + 1e-9))});
        }
    }
    const float pulseTurns = float(10.0 / kTwoPi);
    const float pulsePhase = turnsOf(-8.0 * ft.t * double(m_settings.frequency) + ft.phase);
    const float frameHum = float(hum(ft.t, ft.phase));
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [&](const float *us, const float *ws, float *out, int count) {
            // The brightest glow wins: the nearest node's, or a link's times its pulse and 0.8.
            // out first collects the smallest node exponent.
            for (int i = 0; i < count; ++i)
                out[i] = 1e30f;
            for (size_t k = 0; k < n; ++k) {
                const float x0 = nodeX[k];
                const float y0 = nodeY[k];
                for (int i = 0; i < count; ++i) {
                    const float dx = us[i] - x0;
                    const float dy = ws[i] - y0;
                    const float q = (dx * dx + dy * dy) * 20.0f;
                    out[i] = out[i] < q ? out[i] : q;
                }
            }
            for (int i = 0; i < count; ++i)
                out[i] = expFast(-out[i]);
            for (const Link &l : links) {
                for (int i = 0; i < count; ++i) {
                    const float rx = us[i] - l.x;
                    const float ry = ws[i] - l.y;
                    float s = (rx * l.dx + ry * l.dy) * l.inverseLength2;
                    s = s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
                    const float ex = rx - s * l.dx;
                    const float ey = ry - s * l.dy;
                    const float glow = expFast(-(ex * ex + ey * ey) * 50.0f);
                    const float pulse = 0.5f + 0.5f * sinTurns(pulseTurns * s + pulsePhase);
                    const float value = glow * pulse * 0.8f;
                    out[i] = out[i] < value ? value : out[i];
                }
            }
            for (int i = 0; i < count; ++i)
                out[i] = unitClamp((out[i] + frameHum) * gain);
        });
}

} // namespace ilo
