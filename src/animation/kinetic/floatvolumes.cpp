// LED volumes of the per-pixel kinetic fields, worked out in single precision with the
// branch-free functions of animation/fastmath.h (this file is compiled for loop vectorisation).
// The double-precision value functions next to each type stay the reference the unit tests
// compare against. The frame-wide phases are reduced to turns in double first, so a late scene
// time loses nothing in the float arithmetic.

#include "bandfields.h"
#include "floatfields.h"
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
namespace floatfield = kinetic::floatfield;

using floatfield::levelGain;
using floatfield::unitClamp;

// ---- Kinetic Spiral Rose -----------------------------------------------------------------------

void KineticSpiralRoseAnimation::render3DVolume(const QList<QVector3D> &positions,
                                                QList<QColor> &colors, double time,
                                                const AudioFrameData &audio)
{
    // The effect's time, phase and gain are worked out once per frame; nothing below depends on
    // the wall time or the audio frame directly.
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // Settings and frame time are folded into one small struct before the LED loop, so the loop
    // reads constants and evaluates just the part that varies with position.
    const floatfield::SpiralRoseFrame f = floatfield::spiralRoseFrame(
        m_settings.wavelength, 15.0, m_settings.complexity, m_settings.amplitude, ft);
    // The field function is called with blocks of projected coordinates, u and w in separate
    // arrays, and has to write one value to out for each index below count. The frame is captured
    // by value, so the function holds no reference to this stack frame.
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::spiralRoseValue(f, us[i], ws[i]);
        });
}

// ---- Perlin ------------------------------------------------------------------------------------

void PerlinAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    // sinTurns takes its argument in turns, so a rate of 7 radians per unit of x is divided by 2π
    // here: moving x by 1 advances the wave by about 1.11 turns.
    const float columnTurns = float(7.0 / kTwoPi);
    // The time part goes through turnsOf as a double; adding it to the column term in radians, or
    // converting it to float first, would break the unit or lose precision at late times.
    const float columnPhase = turnsOf(1.3 * f * ft.t + ft.phase);
    const float rowTurns = float(9.0 / kTwoPi);
    // The row wave runs at 0.8 instead of 1.3 times the frequency, starts 1.1 radians later and
    // takes 0.8 of the audio phase, so the two waves drift against one another instead of moving
    // in step.
    const float rowPhase = turnsOf(0.8 * f * ft.t + 1.1 + 0.8 * ft.phase);
    const floatfield::PerlinFrame frame = floatfield::perlinFrame(f, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                const float x = us[i];
                const float y = ws[i];
                // w1 depends on x alone and w2 on y alone; perlinValue receives both waves
                // together with the raw coordinates and makes the final value from them.
                const float w1 = sinTurns(columnTurns * x + columnPhase);
                const float w2 = sinTurns(rowTurns * y + rowPhase);
                out[i] = floatfield::perlinValue(frame, w1, w2, x, y);
            }
        });
}

// ---- DNA ---------------------------------------------------------------------------------------

void DNAAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                  double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // No division by 2π here: the frequency already counts full turns per unit of u, so a
    // frequency of 2 gives four turns between u = -1 and u = 1.
    const float strandTurns = float(m_settings.frequency);
    const float strandPhase = turnsOf(3.0 * ft.t + ft.phase);
    // The division is done once per frame and the loop gets the reciprocal: a thickness of 0.1
    // becomes a factor of 10. The thickness has to be non-zero.
    const float inverseThickness = float(1.0 / double(m_settings.thickness));
    // This effect builds its gain by hand with an extra factor of one half instead of calling
    // levelGain: amplitude 0.8 at a frame gain of 1 gives 0.4. Changing levelGain therefore does
    // not reach the DNA strands.
    const float gain = float(ft.gain * 0.5 * double(m_settings.amplitude));
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                // The second strand is half a turn behind: the opposite height.
                const float s1 = 0.5f * sinTurns(strandTurns * us[i] + strandPhase);
                // Both arguments are signed offsets in w from the strands at heights s1 and -s1.
                // With s1 = 0.3 and w = 0.1 they are -0.2 and 0.4, so the first strand is the
                // nearer one.
                out[i] = floatfield::dnaValue(ws[i] - s1, ws[i] + s1, inverseThickness, gain);
            }
        });
}

// ---- Radar, Vortex -----------------------------------------------------------------------------

void RadarAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                    double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // radarFrame and radarValue belong together: a term moved from one to the other has to move in
    // both, because the loop passes on nothing but this struct and the two coordinates.
    const floatfield::RadarFrame f
        = floatfield::radarFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::radarValue(f, us[i], ws[i]);
        });
}

// Follows the same path as the radar: frame time, then a frame struct, then one value per LED. The
// effects differ solely in the pair of frame and value functions they plug in.
void VortexAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::VortexFrame f
        = floatfield::vortexFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::vortexValue(f, us[i], ws[i]);
        });
}

// ---- Radial, Plane Wave, Heartbeat, Ripple ----------------------------------------------------

void RadialAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // Frequency and amplitude enter through the frame, so a changed setting takes effect with the
    // next call and needs no cached state to be reset.
    const floatfield::RadialFrame f
        = floatfield::radialFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::radialValue(f, us[i], ws[i]);
        });
}

// The wave angle is handed to planeWaveFrame and not to the per-LED function, so whatever depends
// on it is the same for the whole volume.
void PlaneWaveAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::PlaneWaveFrame f = floatfield::planeWaveFrame(
        m_settings.waveAngle, m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::planeWaveValue(f, us[i], ws[i]);
        });
}

// The pulse is a function of the frame time and the position; this method writes no member, so
// frames may be rendered in any order as far as its own code goes.
void HeartbeatAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::HeartbeatFrame f
        = floatfield::heartbeatFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::heartbeatValue(f, us[i], ws[i]);
        });
}

// The value is computed from the current frame alone, with no ripple carried over from an earlier
// call in this method.
void RippleAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::RippleFrame f
        = floatfield::rippleFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::rippleValue(f, us[i], ws[i]);
        });
}

// ---- Domino ------------------------------------------------------------------------------------

void DominoAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // 0.5 + 0.5 sin(2.5 f t + φ - 3π a) at a = (u + 1) / 2: in turns phase - 0.75 (u + 1).
    const float phase = turnsOf(2.5 * double(m_settings.frequency) * ft.t + ft.phase);
    // The sine term below lies between 0 and 1, so this gain is also the highest value a LED can
    // get.
    const float gain = levelGain(m_settings.amplitude, ft);
    // The w coordinate is left unnamed because the field varies along u alone: LEDs with the same
    // u light equally. With a phase of 0.75 turns, u = -1 gives sin(270°) and so 0, u = 0 gives
    // half the gain and u = 1 the full gain.
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = gain * (0.5f + 0.5f * sinTurns(phase - 0.75f * (us[i] + 1.0f)));
        });
}

// ---- Shock Wave --------------------------------------------------------------------------------

void ShockWaveAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // The time-dependent state of the shock is fixed here for the whole volume, so LEDs in
    // different chunks see the same moment of the wave.
    const floatfield::ShockWaveFrame f
        = floatfield::shockWaveFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::shockWaveValue(f, us[i], ws[i]);
        });
}

// ---- Kaleido Scope -----------------------------------------------------------------------------

void KaleidoScopeAnimation::render3DVolume(const QList<QVector3D> &positions,
                                           QList<QColor> &colors, double time,
                                           const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // The symmetry setting goes into the frame next to frequency and amplitude; the per-LED
    // function gets it through f.
    const floatfield::KaleidoFrame f = floatfield::kaleidoFrame(
        m_settings.frequency, m_settings.symmetry, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [f](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::kaleidoValue(f, us[i], ws[i]);
        });
}

// ---- Firefly -----------------------------------------------------------------------------------

void FireflyAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                      double time, const AudioFrameData &audio)
{
    // With no LEDs there is nothing to light, so the flies are not placed and their member arrays
    // stay as they were.
    if (positions.isEmpty())
        return;
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // Has to come before the size and the copies below, which read the member arrays for this
    // frame's time and phase.
    computeFireflies(ft.t, ft.phase);
    const size_t n = m_flyX.size();
    // Float copies keep conversions from double out of the inner loop. The three member arrays are
    // read with one shared count taken from m_flyX, so they must have matching lengths. The lambda
    // refers to these locals, so it must not outlive this call.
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
            // The glows are added up in out, so it has to start at zero; whatever the buffer held
            // before would otherwise show as light.
            for (int i = 0; i < count; ++i)
                out[i] = 0.0f;
            // Flies run in the outer loop and LEDs in the inner one: the inner loop then works on
            // plain consecutive arrays with a fixed fly, which suits vectorisation.
            for (size_t k = 0; k < n; ++k) {
                const float fx = flyX[k];
                const float fy = flyY[k];
                const float b = brightness[k];
                for (int i = 0; i < count; ++i) {
                    const float dx = us[i] - fx;
                    const float dy = ws[i] - fy;
                    // A Gaussian glow of the squared distance, so no square root is needed. At a
                    // distance of 0.2 the exponent is -0.04 / 0.06, about -0.67, and the LED gets
                    // roughly 0.51 of the fly's brightness.
                    out[i] += expFast(-(dx * dx + dy * dy) * (1.0f / 0.06f)) * b;
                }
            }
            // The clamp waits until the whole sum is known, because overlapping glows can pass 1:
            // two flies of brightness 0.8 on the same LED add up to 1.6. Clamping inside the fly
            // loop would change the result when the gain is below 1.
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
    // Updates the seeds for this frame and must run before their number and positions are read
    // below.
    computeSeedPositions(ft.t);
    const size_t seeds = m_seedX.size();
    // The float copies are made once per frame and shared by the chunks through the reference
    // capture; the member arrays stay in double.
    std::vector<float> seedX(seeds);
    std::vector<float> seedY(seeds);
    for (size_t k = 0; k < seeds; ++k) {
        seedX[k] = float(m_seedX[k]);
        seedY[k] = float(m_seedY[k]);
    }
    const floatfield::CrystallizeFrame frame
        = floatfield::crystallizeFrame(m_settings.frequency, m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [&](const float *us, const float *ws, float *out, int count) {
            // out holds the nearest squared distance, second the next one.
            float second[kinetic::kVolumeChunk];
            // The start values are far above any squared distance in the field, so the first seed
            // replaces them. The buffer second has room for kVolumeChunk entries, so count must
            // not exceed that.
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
                    // Squared distances keep the same order as distances, so the search needs no
                    // square root per seed. For squares 0.09, 0.04 and 0.25 in turn, the pair goes
                    // from 0.09 and 1e18 to 0.04 and 0.09, and the third seed changes nothing.
                    floatfield::keepTwoNearest(dx * dx + dy * dy, out[i], second[i]);
                }
            }
            // out changes its meaning here, from squared distance to light value; the old content
            // is read as an argument before it is overwritten.
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::crystallizeValue(frame, out[i], second[i]);
        });
}

// ---- Ping Pong, Tsunami --------------------------------------------------------------------

namespace {

// What Ping Pong's per-LED value takes from the frame.
struct PingPongFrame
{
    // Extra brightness of the band near the ends of its path, from 0 to 0.8; it is added to the
    // stripes before the band's profile is applied.
    float glowBase = 0.0f;
    // Phase of the stripes along w, in turns and not in radians.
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
        // Bell-shaped profile of the band with a width of 0.12, whose square is 0.0144: a LED 0.12
        // away from the centre gets e^-1, about 0.37, of the peak.
        const float core = expFast(-(dx * dx) * (1.0f / 0.0144f));
        const float lag = lags[i];
        // Zero counts as behind the band because the caller marks LEDs in front with -1, while a
        // tiny positive lag may round to 0 in float and must keep its trail. The trail falls from
        // 0.3 to about 0.11 at a lag of 0.35.
        const float trail = lag >= 0.0f ? 0.3f * expFast(-lag * (1.0f / 0.35f)) : 0.0f;
        const float stripes = 0.5f + 0.5f * sinTurns(1.5f * ws[i] + f.stripePhase);
        // The stripes and the end flash show inside the band's profile, while the trail is added
        // unstriped. At the turning point glow and stripes can reach 1.8 before the gain, hence
        // the clamp.
        values[i] = unitClamp(f.gain * ((f.glowBase + stripes) * core + trail));
    }
}

} // namespace

// Does not go through renderFloatFieldVolume: the side of the band has to be decided on the double
// coordinates, before they are narrowed to float, so the projection and the chunk loop are spelled
// out here.
void PingPongAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                       double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // The band of the frame, as the value function places it.
    const double frequency = m_settings.frequency;
    // One period is a trip there and back; at a frequency of 1 it lasts 1.33 time units. The
    // frequency must not be zero.
    const double period = 2.0 / (1.5 * frequency);
    // Share of the period that has passed, from 0 up to but not including 1 for a non-negative
    // time. The audio phase shifts the band slightly by moving its time.
    const double cycle = std::fmod(ft.t + 0.04 * ft.phase, period) / period;
    // Triangle wave: h climbs from 0 to 1 in the first half and falls back in the second. A cycle
    // of 0.25 and one of 0.75 both give h = 0.5 and a band at 0, but with opposite signs of
    // travel.
    const double h = cycle < 0.5 ? 2.0 * cycle : 2.0 - 2.0 * cycle;
    const double bandAt = 2.0 * h - 1.0;
    const double sign = cycle < 0.5 ? 1.0 : -1.0;
    // Stays 0 until the band is within 0.2 of an end and reaches 1 at the end itself. At a
    // position of 0.9 it is 0.5, which squared and times 0.8 gives a glow of 0.2.
    const double flash = std::max(0.0, (std::abs(bandAt) - 0.8) / 0.2);
    PingPongFrame frame;
    frame.glowBase = float(0.8 * flash * flash);
    // The sign reverses the stripes' drift along w whenever the band turns round.
    frame.stripePhase = turnsOf(-6.0 * sign * ft.t + ft.phase);
    frame.gain = levelGain(m_settings.amplitude, ft);
    if (!kinetic::beginVolume(positions, colors))
        return;
    // The trail starts right behind the band with a jump of 0.3: the side of the band is taken
    // from the double-precision distance, so that a LED the band passes at a rounding's width
    // lights as in the value function.
    const kinetic::FaceProjection projection(positions, int(m_settings.direction));
    // Taken after beginVolume has prepared the list and before the chunks are written. data()
    // detaches a shared QList once here, and the pointer stays valid as long as the list is not
    // resized.
    QColor *result = colors.data();
    volume::forEachProjectedChunk<3>(
        positions,
        [&](const QVector3D &position) {
            double u = 0.0;
            double w = 0.0;
            projection.project(position, u, w);
            // Distance behind the band, measured against its travel: with the band at 0.2 and a
            // LED at 0, the lag is 0.2 while the band moves towards higher u and -0.2 on the way
            // back.
            const double lag = (bandAt - u) * sign;
            // The order of the three columns is the contract with pingPongValues: gap, lag, w.
            // Subtracting in double before narrowing keeps small gaps exact. A LED exactly on the
            // band has a lag of 0 and counts as in front, without a trail.
            return std::array<float, 3>{float(u - bandAt), lag > 0.0 ? float(lag) : -1.0f,
                                        float(w)};
        },
        [&](const volume::ProjectedChunk<3> &chunk) {
            float values[kinetic::kVolumeChunk];
            pingPongValues(frame, chunk.column[0], chunk.column[1], chunk.column[2], values,
                           chunk.count);
            // A chunk counts from zero, so chunk.start is added to reach the LED's own index in
            // the colour list.
            for (int i = 0; i < chunk.count; ++i)
                result[chunk.start + i] = kinetic::greyOf(fastmath::levelFast(values[i], 255.0f));
        });
}

// The water gets shallower with growing u; both the crest spacing and the crest height follow from
// that depth, while a weak ripple runs across along w.
void TsunamiAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                      double time, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    // The crest term is in radians per unit of u and needs the division by 2π, whereas the ripple
    // rate below is already in turns.
    const float crestTurns = float(f / kTwoPi);
    const float crestPhase = turnsOf(-2.0 * ft.t * f + ft.phase);
    const float rippleTurns = float(1.5 * f);
    const float ripplePhase = turnsOf(1.2 * ft.t + 0.8 * ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [=](const float *us, const float *ws, float *out, int count) {
            for (int i = 0; i < count; ++i) {
                // Depth is 1 at u = -1 and falls linearly to 0 at u = 0.85, the shore.
                float depth = (0.85f - us[i]) * (1.0f / 1.85f);
                // The lower bound keeps the inverse square root finite at and beyond the shore,
                // where the line above gives zero or less; shallow then stops at about 31.6.
                depth = depth > 0.001f ? (depth < 1.0f ? depth : 1.0f) : 0.001f;
                const float shallow = 1.0f / std::sqrt(depth);
                // Scaling u by shallow crowds the crests towards the shore. At u = 0.5 the depth
                // is about 0.19 and shallow 2.3, so the wave is read at 1.15 instead of 0.5.
                const float crest
                    = 0.5f + 0.5f * sinTurns(crestTurns * us[i] * shallow + crestPhase);
                // Crests grow from 0.6 in deep water to full height at a depth of 0.36, where 0.6
                // / 0.6 = 1, and are held there.
                const float shoaling = 0.6f * shallow < 1.0f ? 0.6f * shallow : 1.0f;
                const float ripple = 0.15f * sinTurns(rippleTurns * ws[i] + ripplePhase);
                // The ripple can push the sum 0.15 below zero or above the crest's maximum, so the
                // clamp is needed at both ends.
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
    // Moves the nodes to this frame's time; the float copies and the links below both depend on
    // the result.
    computeNodes(ft.t);
    const size_t n = m_nodeX.size();
    std::vector<float> nodeX(n);
    std::vector<float> nodeY(n);
    for (size_t i = 0; i < n; ++i) {
        nodeX[i] = float(m_nodeX[i]);
        nodeY[i] = float(m_nodeY[i]);
    }
    // Links are built from the double node positions and once per frame, since they depend on the
    // nodes alone and are the same for every LED.
    const std::vector<floatfield::PlexusLink> links = floatfield::plexusLinks(m_nodeX, m_nodeY);
    const float pulseTurns = float(10.0 / kTwoPi);
    const float pulsePhase = turnsOf(-8.0 * ft.t * double(m_settings.frequency) + ft.phase);
    // The hum has no position in it, so one value serves the whole volume.
    const float frameHum = float(hum(ft.t, ft.phase));
    const float gain = levelGain(m_settings.amplitude, ft);
    kinetic::renderFloatFieldVolume(
        positions, colors, int(m_settings.direction),
        [&](const float *us, const float *ws, float *out, int count) {
            // The brightest glow wins: the nearest node's, or a link's times its pulse and 0.8.
            // out first collects the smallest node exponent.
            for (int i = 0; i < count; ++i)
                out[i] = 1e30f;
            // Because the exponential falls as its exponent grows, the smallest exponent belongs
            // to the brightest node. Collecting the minimum first costs one expFast per LED
            // instead of one per node and LED.
            for (size_t k = 0; k < n; ++k) {
                const float x0 = nodeX[k];
                const float y0 = nodeY[k];
                for (int i = 0; i < count; ++i) {
                    const float dy = ws[i] - y0;
                    const float q = floatfield::plexusNodeExponent(us[i] - x0, dy * dy);
                    out[i] = out[i] < q ? out[i] : q;
                }
            }
            // From here on out holds a brightness instead of an exponent, so the comparison turns
            // from smaller wins to larger wins. The links must come after this step.
            for (int i = 0; i < count; ++i)
                out[i] = expFast(-out[i]);
            for (const floatfield::PlexusLink &l : links) {
                for (int i = 0; i < count; ++i) {
                    // Coordinates are passed relative to the link's own point, and the pulse's
                    // rate and phase are in turns.
                    const float value = floatfield::plexusLinkValue(l, us[i] - l.x, ws[i] - l.y,
                                                                    pulseTurns, pulsePhase);
                    out[i] = out[i] < value ? value : out[i];
                }
            }
            // Hum and gain are applied once to the winning glow; applying them inside the loops
            // would count them again for each link.
            for (int i = 0; i < count; ++i)
                out[i] = floatfield::plexusValue(out[i], frameHum, gain);
        });
}

} // namespace ilo
