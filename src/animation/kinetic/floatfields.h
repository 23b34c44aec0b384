#pragma once

// The single-precision formulas of the per-pixel kinetic fields, shared by their pictures
// (floatpictures.cpp, a row at a time) and their LED volumes (floatvolumes.cpp, a chunk of
// face-projected LEDs at a time). Each field has a frame (what a frame's time, audio and
// settings give, phases reduced to turns in double first so a late scene time loses nothing in
// the float arithmetic) and inline point functions on the branch-free functions of
// animation/fastmath.h, which the loops of both run several points per instruction.

#include "animation/fastmath.h"
#include "kineticframe.h"

#include <cmath>
#include <vector>

namespace ilo::kinetic::floatfield {

using fastmath::atan2Fast;
using fastmath::expFast;
using fastmath::kTwoPi;
using fastmath::sinTurns;
using fastmath::turnsOf;

// v clamped to [0, 1]; not-a-number stays not-a-number (it becomes level 0).
inline float unitClamp(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The level scale of a field: amplitude × audio gain.
inline float levelGain(double amplitude, const FieldTime &ft)
{
    return float(amplitude * ft.gain);
}

// ---- Kaleido Scope -----------------------------------------------------------------------------

struct KaleidoFrame
{
    float ringTurns, ringPhase, petalTurns, petalPhase, corePulse, gain;
};

inline KaleidoFrame kaleidoFrame(double frequency, int symmetry, double amplitude,
                                 const FieldTime &ft)
{
    return {float(6.0 * frequency / kTwoPi),
            turnsOf(-2.5 * ft.t + ft.phase),
            float(double(symmetry) / kTwoPi),
            turnsOf(1.5 * ft.t + 0.5 * ft.phase),
            float(0.5 + 0.5 * std::sin(4.0 * frequency * ft.t + ft.phase)),
            levelGain(amplitude, ft)};
}

ILO_PIXEL_INLINE float kaleidoValue(const KaleidoFrame &f, float x, float y)
{
    const float a = std::fabs(x);
    const float b = std::fabs(y);
    const float r2 = a * a + b * b;
    const float r = std::sqrt(r2);
    const float s1 = sinTurns(f.ringTurns * r + f.ringPhase);
    const float s2 = sinTurns(f.petalTurns * atan2Fast(b, a) + f.petalPhase);
    const float petals = (0.6f + 0.4f * s2) * (0.5f * s1 + 0.5f);
    const float core = f.corePulse * expFast(-r2 * 10.0f);
    const float h = (petals < core ? core : petals) * (1.1f - 0.5f * r);
    return unitClamp(h * f.gain);
}

// ---- Vortex ------------------------------------------------------------------------------------

struct VortexFrame
{
    float ringTurns, ringPhase, armPhase;
    // The arms wind by 3 ω t with ω = 3 f / (0.4 + r): in turns K / (0.4 + r), worked out per
    // point in double because K grows with the scene time.
    double windTurns;
    float gain;
};

inline VortexFrame vortexFrame(double frequency, double amplitude, const FieldTime &ft)
{
    return {float(2.5 * frequency), turnsOf(-1.5 * ft.t + ft.phase), turnsOf(0.75 * ft.phase),
            9.0 * frequency * ft.t / kTwoPi, levelGain(amplitude, ft)};
}

ILO_PIXEL_INLINE float vortexValue(const VortexFrame &f, float x, float y)
{
    constexpr double kMagic = 6755399441055744.0; // 1.5 × 2^52
    const double rd = std::sqrt(double(x) * double(x) + double(y) * double(y)) + 0.001;
    const double wind = f.windTurns / (0.4 + rd);
    const float windFraction = float(wind - ((wind + kMagic) - kMagic));
    const float r = float(rd);
    const float rings = sinTurns(f.ringTurns * r + f.ringPhase);
    const float arms = sinTurns(0.477464829275686f * atan2Fast(y, x) + f.armPhase - windFraction);
    return unitClamp(f.gain
                     * (0.5f + 0.3f * rings + 0.2f * arms + 0.4f * expFast(-4.0f * r * r)));
}

// ---- Radar -------------------------------------------------------------------------------------

struct RadarFrame
{
    float beam, gain;
};

inline RadarFrame radarFrame(double frequency, double amplitude, const FieldTime &ft)
{
    return {float(std::fmod(2.0 * frequency * ft.t + ft.phase, 2.0 * M_PI) - M_PI),
            levelGain(amplitude, ft)};
}

ILO_PIXEL_INLINE float radarValue(const RadarFrame &f, float x, float y)
{
    constexpr float kPi = 3.141592653589793f;
    float delta = std::fabs(atan2Fast(y, x) - f.beam);
    delta = delta > kPi ? 2.0f * kPi - delta : delta;
    return f.gain * (1.0f - 0.5f * std::sqrt(x * x + y * y)) * expFast(-5.0f * delta);
}

// ---- Kinetic Spiral Rose -----------------------------------------------------------------------

struct SpiralRoseFrame
{
    float radialTurns, angleTurns, phase, gain;
};

// `radial` is the radial wave number per unit wavelength (the picture and the volume differ).
inline SpiralRoseFrame spiralRoseFrame(double wavelength, double radial, double complexity,
                                       double amplitude, const FieldTime &ft)
{
    return {float(wavelength * radial / kTwoPi), float(complexity / kTwoPi),
            turnsOf(ft.phase - ft.t), float(ft.gain * 0.5 * amplitude)};
}

ILO_PIXEL_INLINE float spiralRoseValue(const SpiralRoseFrame &f, float x, float y)
{
    const float s = sinTurns(f.radialTurns * std::sqrt(x * x + y * y)
                             - f.angleTurns * atan2Fast(y, x) + f.phase);
    return f.gain * (s + 1.0f);
}

// ---- Radial, Plane Wave -----------------------------------------------------------------------

struct RadialFrame
{
    float ringTurns, phase, gain;
};

inline RadialFrame radialFrame(double frequency, double amplitude, const FieldTime &ft)
{
    return {float(2.0 * frequency), turnsOf(-3.0 * ft.t + ft.phase), levelGain(amplitude, ft)};
}

ILO_PIXEL_INLINE float radialValue(const RadialFrame &f, float x, float y)
{
    return f.gain * (0.5f + 0.5f * sinTurns(f.ringTurns * std::sqrt(x * x + y * y) + f.phase));
}

struct PlaneWaveFrame
{
    float across, down, phase, gain;
};

// Crests travel along (cos θ, sin θ), θ = waveAngle in degrees.
inline PlaneWaveFrame planeWaveFrame(double waveAngle, double frequency, double amplitude,
                                     const FieldTime &ft)
{
    const double theta = M_PI * waveAngle / 180.0;
    const double waveTurns = 1.5 * frequency;
    return {float(waveTurns * std::cos(theta)), float(waveTurns * std::sin(theta)),
            turnsOf(-2.5 * ft.t + ft.phase), levelGain(amplitude, ft)};
}

ILO_PIXEL_INLINE float planeWaveValue(const PlaneWaveFrame &f, float x, float y)
{
    const float rowPart = f.down * y + f.phase;
    return f.gain * (0.5f + 0.5f * sinTurns(f.across * x + rowPart));
}

// ---- Heartbeat ---------------------------------------------------------------------------------

struct HeartbeatFrame
{
    float ringRadius, gain;
};

inline HeartbeatFrame heartbeatFrame(double frequency, double amplitude, const FieldTime &ft)
{
    const double beat = 0.5 + 0.5 * std::sin(frequency * ft.t + ft.phase);
    return {float(1.5 * beat), float(ft.gain * amplitude * (1.0 - beat))};
}

ILO_PIXEL_INLINE float heartbeatValue(const HeartbeatFrame &f, float x, float y)
{
    const float d = std::sqrt(x * x + y * y) - f.ringRadius;
    return f.gain * expFast(-(d * d) * 10.0f);
}

// ---- Ripple ------------------------------------------------------------------------------------

// Three rings growing from drop points that jump to new places at every cycle.
struct RippleFrame
{
    float dropX[3], dropY[3], ring, weight, gain;
};

inline RippleFrame rippleFrame(double frequency, double amplitude, const FieldTime &ft)
{
    RippleFrame f{};
    const double cycle = std::floor(frequency * ft.t);
    const double radius = std::fmod(frequency * ft.t + 0.12 * ft.phase, 1.0);
    for (int k = 0; k < 3; ++k) {
        f.dropX[k] = float(std::sin(143.5 * k + cycle));
        f.dropY[k] = float(std::cos(234.1 * k + cycle));
    }
    f.ring = float(radius);
    f.weight = float(1.0 - radius);
    f.gain = levelGain(amplitude, ft);
    return f;
}

ILO_PIXEL_INLINE float rippleValue(const RippleFrame &f, float x, float y)
{
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float dx = x - f.dropX[k];
        const float dy = y - f.dropY[k];
        const float d = std::sqrt(dx * dx + dy * dy) - f.ring;
        sum += expFast(-(d * d) * 50.0f);
    }
    return unitClamp(f.gain * f.weight * sum);
}

// ---- DNA ---------------------------------------------------------------------------------------

// The glow of the two strands at heights d1 and d2 from them.
ILO_PIXEL_INLINE float dnaValue(float d1, float d2, float inverseThickness, float gain)
{
    return gain * (expFast(-(d1 * d1) * inverseThickness) + expFast(-(d2 * d2) * inverseThickness));
}

// ---- Shock Wave --------------------------------------------------------------------------------

struct ShockWaveFrame
{
    float cx, cy, sideTurns, centreTurns, phase1, phase2, phase3, gain;
};

inline ShockWaveFrame shockWaveFrame(double frequency, double amplitude, const FieldTime &ft)
{
    return {float(0.2 * std::sin(0.7 * ft.t + 0.08 * ft.phase)),
            float(0.2 * std::cos(0.5 * ft.t + 0.06 * ft.phase)),
            float(3.0 * frequency),
            float(2.25 * frequency),
            turnsOf(-4.0 * ft.t + ft.phase),
            turnsOf(-4.0 * ft.t + 0.8 + 0.85 * ft.phase),
            turnsOf(-3.2 * ft.t + 0.7 * ft.phase),
            levelGain(amplitude, ft)};
}

ILO_PIXEL_INLINE float shockWaveValue(const ShockWaveFrame &f, float x, float y)
{
    const float d1 = std::sqrt((x + 0.5f) * (x + 0.5f) + y * y);
    const float d2 = std::sqrt((x - 0.5f) * (x - 0.5f) + y * y);
    const float d3 = std::sqrt((x - f.cx) * (x - f.cx) + (y - f.cy) * (y - f.cy));
    const float w1 = sinTurns(f.sideTurns * d1 + f.phase1);
    const float w2 = sinTurns(f.sideTurns * d2 + f.phase2);
    const float w3 = 0.5f * sinTurns(f.centreTurns * d3 + f.phase3);
    return unitClamp((0.5f + (w1 + w2 + w3) * 0.2f) * f.gain);
}

// ---- Perlin ------------------------------------------------------------------------------------

struct PerlinFrame
{
    float mixTurns, mixPhase, gain;
};

inline PerlinFrame perlinFrame(double frequency, double amplitude, const FieldTime &ft)
{
    return {float(5.0 / kTwoPi), turnsOf(-1.7 * frequency * ft.t + 0.6 * ft.phase),
            levelGain(amplitude, ft)};
}

// The value from the column wave w1, the row wave w2 and the mixed wave at (x, y).
ILO_PIXEL_INLINE float perlinValue(const PerlinFrame &f, float w1, float w2, float x, float y)
{
    const float w3 = sinTurns(f.mixTurns * (x + y) + f.mixPhase);
    return f.gain * (0.5f + 0.165f * (w1 + w2 + w3));
}

// ---- Crystallize -------------------------------------------------------------------------------

// Keeps the two smallest squared seed distances, `nearest` and `second`, with a new one d.
inline void keepTwoNearest(float d, float &nearest, float &second)
{
    const float n = nearest;
    const float larger = n > d ? n : d;
    second = second < larger ? second : larger;
    nearest = n < d ? n : d;
}

struct CrystallizeFrame
{
    float ringTurns, ringPhase, gain;
};

inline CrystallizeFrame crystallizeFrame(double frequency, double amplitude, const FieldTime &ft)
{
    return {float(4.0 * frequency), turnsOf(-2.5 * ft.t + ft.phase), levelGain(amplitude, ft)};
}

// The value from the squared distances of the nearest and the next seed.
ILO_PIXEL_INLINE float crystallizeValue(const CrystallizeFrame &f, float nearest2, float second2)
{
    const float f1 = std::sqrt(nearest2);
    const float f2 = std::sqrt(second2);
    const float gap = f2 - f1;
    const float edge = expFast(-(gap * gap) * 200.0f);
    const float fall = 1.0f - f1 * (1.0f / 1.414f);
    const float ring = 0.5f + 0.5f * sinTurns(f.ringTurns * f1 + f.ringPhase);
    return unitClamp((0.2f * ring * fall + 0.6f * edge + 0.2f * fall) * f.gain);
}

// ---- Cyber Plexus ------------------------------------------------------------------------------

// A link between two nodes: its start, direction and 1 / squared length.
struct PlexusLink
{
    float x, y, dx, dy, inverseLength2;
};

// The links between every pair of nodes, in pair order.
inline std::vector<PlexusLink> plexusLinks(const std::vector<double> &nodeX,
                                           const std::vector<double> &nodeY)
{
    const size_t n = nodeX.size();
    std::vector<PlexusLink> links;
    links.reserve(n * (n - 1) / 2);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const double dx = nodeX[j] - nodeX[i];
            const double dy = nodeY[j] - nodeY[i];
            links.push_back({float(nodeX[i]), float(nodeY[i]), float(dx), float(dy),
                             float(1.0 / (dx * dx + dy * dy + 1e-9))});
        }
    return links;
}

// The exponent of a node's glow at offset (dx, dy) from it (dy2 = dy²); the nearest node's is
// the smallest.
inline float plexusNodeExponent(float dx, float dy2)
{
    return (dx * dx + dy2) * 20.0f;
}

// Where along a link (0 at its start, 1 at its end, before clamping to 0..1) the nearest point to
// offset (rx, ry) from its start lies.
ILO_PIXEL_INLINE float plexusLinkPosition(const PlexusLink &l, float rx, float ry)
{
    return (rx * l.dx + ry * l.dy) * l.inverseLength2;
}

// A link's glow times its pulse and 0.8 at offset (rx, ry) from its start.
ILO_PIXEL_INLINE float plexusLinkValue(const PlexusLink &l, float rx, float ry, float pulseTurns,
                             float pulsePhase)
{
    float s = plexusLinkPosition(l, rx, ry);
    s = s > 0.0f ? (s < 1.0f ? s : 1.0f) : 0.0f;
    const float ex = rx - s * l.dx;
    const float ey = ry - s * l.dy;
    const float glow = expFast(-(ex * ex + ey * ey) * 50.0f);
    const float pulse = 0.5f + 0.5f * sinTurns(pulseTurns * s + pulsePhase);
    return glow * pulse * 0.8f;
}

// The value from the brightest glow, with the frame's hum.
ILO_PIXEL_INLINE float plexusValue(float brightest, float hum, float gain)
{
    return unitClamp((brightest + hum) * gain);
}

} // namespace ilo::kinetic::floatfield
