// Pictures of the per-pixel kinetic fields, worked out in single precision with the branch-free
// functions of animation/fastmath.h (this file is compiled for loop vectorisation). The fields'
// formulas live in floatfields.h, shared with the LED volumes (floatvolumes.cpp). The frame-wide
// phases are reduced to turns in double first, so a late scene time loses nothing in the float
// arithmetic.

#include "bandfields.h"
#include "floatfieldframe.h"
#include "floatfields.h"
#include "formulafields.h"
#include "gratingfields.h"
#include "pointfields.h"
#include "wavefields.h"

#include <algorithm>
#include <cmath>

namespace ilo {

using fastmath::expFast;
using fastmath::kTwoPi;
using fastmath::turnsOf;
using kinetic::Coords;
using kinetic::FieldTime;
namespace floatfield = kinetic::floatfield;

namespace kinetic {

ILO_VECTOR_CLONES
void levelRow(const float *values, float scale255, int *levels, int width)
{
    for (int x = 0; x < width; ++x)
        levels[x] = fastmath::levelFast(values[x], scale255);
}

} // namespace kinetic

// ---- Kaleido Scope -------------------------------------------------------------------------

QImage KaleidoScopeAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::KaleidoFrame f = floatfield::kaleidoFrame(
        m_settings.frequency, m_settings.symmetry, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::kaleidoValue(f, xs[i], y);
        });
}

// ---- Vortex --------------------------------------------------------------------------------

QImage VortexAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::VortexFrame f
        = floatfield::vortexFrame(m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::vortexValue(f, xs[i], y);
        });
}

// ---- Radar ---------------------------------------------------------------------------------

QImage RadarAnimation::renderFrame(QSize size, double time, double scale,
                                   const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::RadarFrame f
        = floatfield::radarFrame(m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::radarValue(f, xs[i], y);
        });
}

// ---- Kinetic Spiral Rose -------------------------------------------------------------------

QImage KineticSpiralRoseAnimation::renderFrame(QSize size, double time, double scale,
                                               const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::SpiralRoseFrame f = floatfield::spiralRoseFrame(
        m_settings.wavelength, 20.0, m_settings.complexity, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::spiralRoseValue(f, xs[i], y);
        });
}

// ---- DNA -----------------------------------------------------------------------------------

QImage DNAAnimation::renderFrame(QSize size, double time, double scale, const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    // The strand heights (halved) of every column, in double as the volume has them.
    const int width = size.width();
    std::vector<float> first(static_cast<size_t>(width));
    std::vector<float> second(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double nx = double(x) / double(width) - 0.5;
        first[size_t(x)] = float(0.5 * std::sin(2.0 * M_PI * f * nx + 3.0 * ft.t + ft.phase));
        second[size_t(x)]
            = float(0.5 * std::sin(2.0 * M_PI * f * nx + 3.0 * ft.t + M_PI + ft.phase));
    }
    const float inverseThickness = float(1.0 / double(m_settings.thickness));
    const float gain = float(ft.gain * 0.5 * double(m_settings.amplitude));
    const float *s1 = first.data();
    const float *s2 = second.data();
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *, float y, float *out, int columns) {
            for (int i = 0; i < columns; ++i)
                out[i] = floatfield::dnaValue(y - s1[i], y - s2[i], inverseThickness, gain);
        });
}

// ---- Heartbeat -----------------------------------------------------------------------------

QImage HeartbeatAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::HeartbeatFrame f
        = floatfield::heartbeatFrame(m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::heartbeatValue(f, xs[i], y);
        });
}

// ---- Ripple --------------------------------------------------------------------------------

QImage RippleAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::RippleFrame f
        = floatfield::rippleFrame(m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::rippleValue(f, xs[i], y);
        });
}

// ---- Shock Wave ----------------------------------------------------------------------------

QImage ShockWaveAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::ShockWaveFrame f
        = floatfield::shockWaveFrame(m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::shockWaveValue(f, xs[i], y);
        });
}

// ---- Radial, Plane Wave, Perlin ------------------------------------------------------------

QImage RadialAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::RadialFrame f
        = floatfield::radialFrame(m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::radialValue(f, xs[i], y);
        });
}

QImage PlaneWaveAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::PlaneWaveFrame f = floatfield::planeWaveFrame(
        m_settings.waveAngle, m_settings.frequency, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::planeWaveValue(f, xs[i], y);
        });
}

QImage PerlinAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    // The x wave of every column, in double as the volume has it.
    const int width = size.width();
    std::vector<float> columnWave(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double bx = 10.0 * (double(x) / double(width) - 0.5);
        columnWave[size_t(x)] = float(std::sin(0.7 * bx + 1.3 * f * ft.t + ft.phase));
    }
    const float *w1 = columnWave.data();
    const double rowPhase = 0.8 * f * ft.t + 1.1 + 0.8 * ft.phase;
    const floatfield::PerlinFrame frame = floatfield::perlinFrame(f, m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int columns) {
            const float w2 = float(std::sin(0.9 * 10.0 * double(y) + rowPhase));
            for (int i = 0; i < columns; ++i)
                out[i] = floatfield::perlinValue(frame, w1[i], w2, xs[i], y);
        });
}

// ---- Crystallize ---------------------------------------------------------------------------

namespace {
constexpr qint64 kCrystallizeBudget = 52000000;
constexpr qint64 kCyberPlexusBudget = 42000000;
} // namespace

QImage CrystallizeAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    computeSeedPositions(ft.t);
    const size_t seeds = m_seedX.size();
    std::vector<float> seedX(seeds);
    std::vector<float> seedY(seeds);
    for (size_t i = 0; i < seeds; ++i) {
        seedX[i] = float(m_seedX[i]);
        seedY[i] = float(m_seedY[i]);
    }
    const floatfield::CrystallizeFrame frame
        = floatfield::crystallizeFrame(m_settings.frequency, m_settings.amplitude, ft);
    const QSize working = kinetic::budgetedSize(size, qint64(seeds), kCrystallizeBudget);
    const float *sx = seedX.data();
    const float *sy = seedY.data();
    const QImage image = kinetic::renderFloatFieldFrame(
        working, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            // out holds the nearest squared distance, second the next one.
            thread_local std::vector<float> secondRow;
            secondRow.resize(size_t(width));
            float *second = secondRow.data();
            for (int i = 0; i < width; ++i) {
                out[i] = 1e18f;
                second[i] = 1e18f;
            }
            for (size_t k = 0; k < seeds; ++k) {
                const float dy = y - sy[k];
                const float dy2 = dy * dy;
                const float seedXk = sx[k];
                for (int i = 0; i < width; ++i) {
                    const float dx = xs[i] - seedXk;
                    floatfield::keepTwoNearest(dx * dx + dy2, out[i], second[i]);
                }
            }
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::crystallizeValue(frame, out[i], second[i]);
        });
    return kinetic::stretchTo(image, size);
}

// ---- Cyber Plexus --------------------------------------------------------------------------

namespace {

using floatfield::PlexusLink;

// Everything a row of the Cyber Plexus picture needs.
struct PlexusFrame
{
    const float *nodeX;
    const float *nodeY;
    size_t nodeCount;
    const PlexusLink *links;
    size_t linkCount;
    float pulseTurns;
    float pulsePhase;
    float hum;
    float gain;
};

// The field of one row at ny from the column coordinates xs: the brightest glow wins, the
// nearest node's or a link's times its pulse and 0.8.
ILO_VECTOR_CLONES
void plexusRow(const float *xs, float y, float *out, int width, const PlexusFrame &f)
{
    // out first collects the smallest node exponent.
    for (int i = 0; i < width; ++i)
        out[i] = 1e30f;
    for (size_t k = 0; k < f.nodeCount; ++k) {
        const float dy = y - f.nodeY[k];
        const float dy2 = dy * dy;
        const float x0 = f.nodeX[k];
        for (int i = 0; i < width; ++i) {
            const float q = floatfield::plexusNodeExponent(xs[i] - x0, dy2);
            out[i] = out[i] < q ? out[i] : q;
        }
    }
    for (int i = 0; i < width; ++i)
        out[i] = expFast(-out[i]);
    // A link's glow is below e^-9 beyond `reach` of it (0.8 e^-9 is 0.025 of a level at
    // amplitude and gain 1): only the columns of the row within reach of the link are worked
    // out.
    const float reach = std::sqrt(9.0f / 50.0f);
    for (size_t k = 0; k < f.linkCount; ++k) {
        const PlexusLink l = f.links[k];
        const float ry = y - l.y;
        const float yLow = std::min(l.y, l.y + l.dy) - reach;
        const float yHigh = std::max(l.y, l.y + l.dy) + reach;
        if (!(y >= yLow && y <= yHigh))
            continue; // out of reach, or a link at a position that is not a number
        float xLow = std::min(l.x, l.x + l.dx) - reach;
        float xHigh = std::max(l.x, l.x + l.dx) + reach;
        if (std::fabs(l.dy) > 1e-6f) {
            // Within reach of the line through the link: a slab across the row.
            const float centre = l.x + ry * l.dx / l.dy;
            const float half = reach * std::sqrt(l.dx * l.dx + l.dy * l.dy) / std::fabs(l.dy);
            xLow = std::max(xLow, centre - half);
            xHigh = std::min(xHigh, centre + half);
        }
        xLow = std::clamp(xLow, -1.0f, 1.0f);
        xHigh = std::clamp(xHigh, -1.0f, 1.0f);
        const int first = std::max(0, int(std::floor((xLow + 0.5f) * float(width))) - 1);
        const int last = std::min(width, int(std::ceil((xHigh + 0.5f) * float(width))) + 2);
        for (int i = first; i < last; ++i) {
            const float value
                = floatfield::plexusLinkValue(l, xs[i] - l.x, ry, f.pulseTurns, f.pulsePhase);
            out[i] = out[i] < value ? value : out[i];
        }
    }
    for (int i = 0; i < width; ++i)
        out[i] = floatfield::plexusValue(out[i], f.hum, f.gain);
}

} // namespace

QImage CyberPlexusAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    computeNodes(ft.t);
    const size_t n = m_nodeX.size();
    const double frameHum = hum(ft.t, ft.phase);

    std::vector<float> nodeX(n);
    std::vector<float> nodeY(n);
    for (size_t i = 0; i < n; ++i) {
        nodeX[i] = float(m_nodeX[i]);
        nodeY[i] = float(m_nodeY[i]);
    }
    const std::vector<PlexusLink> links = floatfield::plexusLinks(m_nodeX, m_nodeY);
    PlexusFrame frame;
    frame.nodeX = nodeX.data();
    frame.nodeY = nodeY.data();
    frame.nodeCount = n;
    frame.links = links.data();
    frame.linkCount = links.size();
    frame.pulseTurns = float(10.0 / kTwoPi);
    frame.pulsePhase = turnsOf(-8.0 * ft.t * double(m_settings.frequency) + ft.phase);
    frame.hum = float(frameHum);
    frame.gain = floatfield::levelGain(m_settings.amplitude, ft);
    const qint64 cost = std::max<qint64>(1, qint64(n) * qint64(n));
    const QSize working = kinetic::budgetedSize(size, cost, kCyberPlexusBudget);
    const QImage image = kinetic::renderFloatFieldFrame(
        working, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [&frame](const float *xs, float y, float *out, int width) {
            plexusRow(xs, y, out, width, frame);
        });
    return kinetic::stretchTo(image, size);
}

} // namespace ilo
