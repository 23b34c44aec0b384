// Pictures of the per-pixel kinetic fields, worked out in single precision with the branch-free
// functions of animation/fastmath.h (this file is compiled for loop vectorisation). The fields'
// formulas live in floatfields.h, shared with the LED volumes (floatvolumes.cpp), except where a
// picture keeps per-size tables (Radar, Kinetic Spiral Rose, Shock Wave). The frame-wide
// phases are reduced to turns in double first, so a late scene time loses nothing in the float
// arithmetic.

#include "bandfields.h"
#include "floatfieldframe.h"
#include "floatfields.h"
#include "formulafields.h"
#include "gratingfields.h"
#include "pointfields.h"
#include "wavefields.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>

namespace ilo {

using fastmath::atan2Fast;
using fastmath::expFast;
using fastmath::kTwoPi;
using fastmath::sinTurns;
using fastmath::turnsOf;
using kinetic::Coords;
using kinetic::FieldTime;

namespace {

// A per-pixel table of one picture size (the field's centred coordinates), made once and shared
// by every animation of its type, since the live engine makes a new animation each frame; `a`
// and `b` are the parameters it was made with.
struct PixelTable
{
    int kind = 0;
    int width = 0;
    int height = 0;
    float a = 0.0f;
    float b = 0.0f;
    std::vector<float> values;
};

// Two pictures (both sides of a group) of the types that use tables, and a preview.
constexpr size_t kCachedPixelTables = 8;
QMutex g_pixelTableMutex;
std::deque<std::shared_ptr<const PixelTable>> g_pixelTables;

bool sameBits(float x, float y)
{
    return std::memcmp(&x, &y, sizeof(float)) == 0;
}

// The table of `kind` for a picture of `size` made with a and b, built when missing by
// rowValues(xs, ny, out, width) a row at a time.
template <typename RowValues>
std::shared_ptr<const PixelTable> pixelTable(int kind, QSize size, float a, float b,
                                             const RowValues &rowValues)
{
    QMutexLocker locker(&g_pixelTableMutex);
    for (auto it = g_pixelTables.begin(); it != g_pixelTables.end(); ++it) {
        const PixelTable &table = **it;
        if (table.kind == kind && table.width == size.width() && table.height == size.height()
            && sameBits(table.a, a) && sameBits(table.b, b)) {
            auto found = *it;
            g_pixelTables.erase(it);
            g_pixelTables.push_front(found);
            return found;
        }
    }
    // Built under the lock: animations asking for the same table wait instead of building twice.
    auto table = std::make_shared<PixelTable>();
    table->kind = kind;
    table->width = size.width();
    table->height = size.height();
    table->a = a;
    table->b = b;
    const int width = size.width();
    const int height = size.height();
    table->values.resize(size_t(width) * size_t(height));
    const std::vector<float> xs = kinetic::fieldColumns(width, Coords::Centred);
    float *values = table->values.data();
    parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y)
            kinetic::runRowValues(rowValues, xs.data(),
                                  kinetic::fieldRow(y, height, Coords::Centred),
                                  values + size_t(y) * size_t(width), width);
    });
    g_pixelTables.push_front(table);
    if (g_pixelTables.size() > kCachedPixelTables)
        g_pixelTables.pop_back();
    return table;
}

enum PixelTableKind { kSpiralRoseBase = 1, kShockLeftDistance, kShockRightDistance };

// Pictures larger than this (3840 × 2160) work their values out per pixel instead: eight
// tables of them would take hundreds of megabytes.
constexpr qint64 kMaxTablePixels = qint64(3840) * 2160;

bool fitsTable(QSize size)
{
    return qint64(size.width()) * qint64(size.height()) <= kMaxTablePixels;
}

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

} // namespace
namespace floatfield = kinetic::floatfield;

namespace kinetic {

ILO_VECTOR_CLONES
void levelRow(const float *values, float scale255, int *levels, int width)
{
    for (int x = 0; x < width; ++x)
        levels[x] = fastmath::levelFast(values[x], scale255);
}

ShadeRamp::ShadeRamp(const QColor &lowColor, const QColor &highColor)
{
    const int lows[3] = {lowColor.red(), lowColor.green(), lowColor.blue()};
    const int highs[3] = {highColor.red(), highColor.green(), highColor.blue()};
    for (int c = 0; c < 3; ++c) {
        low[c] = lows[c];
        factor[c] = std::abs(highs[c] - lows[c]) * 0x8081;
        sign[c] = highs[c] < lows[c] ? -1 : 0;
    }
}

ILO_VECTOR_CLONES
void shadeRow(const float *values, float scale255, const ShadeRamp &ramp, QRgb *line, int width)
{
    const int lowR = ramp.low[0], lowG = ramp.low[1], lowB = ramp.low[2];
    const int factorR = ramp.factor[0], factorG = ramp.factor[1], factorB = ramp.factor[2];
    const int signR = ramp.sign[0], signG = ramp.sign[1], signB = ramp.sign[2];
    for (int x = 0; x < width; ++x) {
        const int t = fastmath::levelFast(values[x], scale255);
        const int r = lowR + (((t * factorR) >> 23) ^ signR) - signR;
        const int g = lowG + (((t * factorG) >> 23) ^ signG) - signG;
        const int b = lowB + (((t * factorB) >> 23) ^ signB) - signB;
        line[x] = 0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
    }
}

ILO_VECTOR_CLONES
void shadeClampedSumRow(const double *columns, double rowPart, double amplitude, double gain,
                        double scale, const ShadeRamp &ramp, QRgb *line, int width)
{
    const int lowR = ramp.low[0], lowG = ramp.low[1], lowB = ramp.low[2];
    const int factorR = ramp.factor[0], factorG = ramp.factor[1], factorB = ramp.factor[2];
    const int signR = ramp.sign[0], signG = ramp.sign[1], signB = ramp.sign[2];
    for (int x = 0; x < width; ++x) {
        double v = amplitude * (columns[x] + rowPart) * gain;
        v = v < 0.0 ? 0.0 : (1.0 < v ? 1.0 : v); // std::clamp: not-a-number stays
        double level = 255.0 * v * scale;
        level = level > 0.0 ? level : 0.0; // byteOf: not-a-number gives 0
        level = level < 255.0 ? level : 255.0;
        const int t = int(level);
        const int r = lowR + (((t * factorR) >> 23) ^ signR) - signR;
        const int g = lowG + (((t * factorG) >> 23) ^ signG) - signG;
        const int b = lowB + (((t * factorB) >> 23) ^ signB) - signB;
        line[x] = 0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b);
    }
}

} // namespace kinetic

// ---- Kaleido Scope -------------------------------------------------------------------------

QImage KaleidoScopeAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::KaleidoFrame f = floatfield::kaleidoFrame(
        m_settings.frequency, m_settings.symmetry, m_settings.amplitude, ft);
    return kinetic::renderShadedFloatFieldFrame(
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
    return kinetic::renderShadedFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [f](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i)
                out[i] = floatfield::vortexValue(f, xs[i], y);
        });
}

// ---- Radar ---------------------------------------------------------------------------------

namespace {

// The columns of a row inside the wedge of directions within `halfAngle` of the beam.
class RadarWedge
{
public:
    RadarWedge(double beam, double peakLevel)
    {
        if (!(peakLevel < 1e30) || !std::isfinite(beam))
            return; // not finite: every pixel is worked out
        // The margin covers the arc tangent's error and the rounding of the level factors.
        const double halfAngle = peakLevel > 1.0 ? std::log(peakLevel) / 5.0 + 0.02 : 0.02;
        if (halfAngle >= 1.5)
            return;
        m_active = true;
        m_d1x = std::cos(beam - halfAngle);
        m_d1y = std::sin(beam - halfAngle);
        m_d2x = std::cos(beam + halfAngle);
        m_d2y = std::sin(beam + halfAngle);
    }

    // [first, end) of a row at y of `columns` columns at x = i / columns - 0.5, two columns
    // wider on either side; the whole row when the wedge is not used.
    void columns(float y, int columns, int &first, int &end) const
    {
        first = 0;
        end = columns;
        if (!m_active)
            return;
        // Inside: d1 × p >= 0 and p × d2 >= 0, each a half line of x for this y.
        double lo = -1e9;
        double hi = 1e9;
        const double yd = y;
        narrow(-m_d1y, -m_d1x * yd, lo, hi); // d1x y - d1y x >= 0
        narrow(m_d2y, m_d2x * yd, lo, hi);   // x d2y - y d2x >= 0
        if (lo > hi) {
            first = end = 0;
            return;
        }
        const double w = columns;
        const double a = std::floor((std::max(lo, -1.0) + 0.5) * w) - 2.0;
        const double b = std::ceil((std::min(hi, 1.0) + 0.5) * w) + 3.0;
        first = int(std::clamp(a, 0.0, w));
        end = int(std::clamp(b, 0.0, w));
        if (end < first)
            end = first;
    }

private:
    // Narrows [lo, hi] to the x with k x >= c.
    static void narrow(double k, double c, double &lo, double &hi)
    {
        if (k > 0.0)
            lo = std::max(lo, c / k);
        else if (k < 0.0)
            hi = std::min(hi, c / k);
        else if (c > 0.0)
            hi = -1e9; // no x
    }

    bool m_active = false;
    double m_d1x = 0.0, m_d1y = 0.0, m_d2x = 0.0, m_d2y = 0.0;
};

} // namespace

QImage RadarAnimation::renderFrame(QSize size, double time, double scale,
                                   const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float beam = float(std::fmod(2.0 * double(m_settings.frequency) * ft.t + ft.phase,
                                       2.0 * M_PI)
                             - M_PI);
    const float gain = levelGain(m_settings.amplitude, ft);
    // Away from the beam a pixel's level is 0: gain × fall × e^(-5 δ) × 255 × scale stays under 1
    // (the fall 1 - r/2 is at most 1) once the angle δ to the beam exceeds ln(255 × scale × gain)
    // / 5. Those pixels are not worked out; a row meets that wedge (a little wider, for the
    // arc tangent's error) in one run of columns while the wedge is narrower than a half turn.
    const RadarWedge wedge(beam, 255.0 * scale * double(gain));
    return kinetic::renderShadedFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int columns) {
            constexpr float kPi = 3.141592653589793f;
            int first = 0;
            int end = columns;
            wedge.columns(y, columns, first, end);
            for (int i = 0; i < first; ++i)
                out[i] = 0.0f;
            for (int i = end; i < columns; ++i)
                out[i] = 0.0f;
            const int width = end;
            for (int i = first; i < width; ++i) {
                const float x = xs[i];
                float delta = std::fabs(atan2Fast(y, x) - beam);
                delta = delta > kPi ? 2.0f * kPi - delta : delta;
                out[i] = gain * (1.0f - 0.5f * std::sqrt(x * x + y * y))
                         * expFast(-5.0f * delta);
            }
        });
}

// ---- Kinetic Spiral Rose -------------------------------------------------------------------

QImage KineticSpiralRoseAnimation::renderFrame(QSize size, double time, double scale,
                                               const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float radialTurns = float(m_settings.wavelength * 20.0 / kTwoPi);
    const float angleTurns = float(m_settings.complexity / kTwoPi);
    const float phase = turnsOf(ft.phase - ft.t);
    const float gain = float(ft.gain * 0.5 * m_settings.amplitude);
    const auto spiralTurns = [=](const float *xs, float y, float *out, int width) {
        for (int i = 0; i < width; ++i) {
            const float x = xs[i];
            out[i] = radialTurns * std::sqrt(x * x + y * y) - angleTurns * atan2Fast(y, x);
        }
    };
    if (!fitsTable(size)) {
        return kinetic::renderShadedFloatFieldFrame(
            size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
            [=](const float *xs, float y, float *out, int width) {
                spiralTurns(xs, y, out, width);
                for (int i = 0; i < width; ++i)
                    out[i] = gain * (sinTurns(out[i] + phase) + 1.0f);
            });
    }
    // The spiral's turns at each pixel depend on the size and the two settings only: a table.
    const auto base = pixelTable(kSpiralRoseBase, size, radialTurns, angleTurns, spiralTurns);
    const float *turns = base->values.data();
    const size_t stride = size_t(size.width());
    return kinetic::renderShadedIndexedFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](int row, const float *, float, float *out, int width) {
            const float *rowTurns = turns + size_t(row) * stride;
            for (int i = 0; i < width; ++i)
                out[i] = gain * (sinTurns(rowTurns[i] + phase) + 1.0f);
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
    // Where every second strand height is the first's negated (as it is but for the odd
    // rounding), the value at -y is that at y with the strands' terms swapped, the same sum: the
    // bottom half mirrors the top.
    bool opposite = true;
    for (int x = 0; x < width; ++x)
        opposite = opposite && second[size_t(x)] == -first[size_t(x)];
    const float *s1 = first.data();
    const float *s2 = second.data();
    return kinetic::renderShadedMirroredFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, opposite, false,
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
    // A field of x² + y²: a quarter of the picture worked out, the rest mirrored.
    return kinetic::renderShadedMirroredFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, true, true,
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
    return kinetic::renderShadedFloatFieldFrame(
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
    const double f = m_settings.frequency;
    const float cx = float(0.2 * std::sin(0.7 * ft.t + 0.08 * ft.phase));
    const float cy = float(0.2 * std::cos(0.5 * ft.t + 0.06 * ft.phase));
    const float sideTurns = float(3.0 * f);
    const float centreTurns = float(2.25 * f);
    const float phase1 = turnsOf(-4.0 * ft.t + ft.phase);
    const float phase2 = turnsOf(-4.0 * ft.t + 0.8 + 0.85 * ft.phase);
    const float phase3 = turnsOf(-3.2 * ft.t + 0.7 * ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const auto leftRow = [](const float *xs, float y, float *out, int width) {
        for (int i = 0; i < width; ++i) {
            const float x = xs[i];
            out[i] = std::sqrt((x + 0.5f) * (x + 0.5f) + y * y);
        }
    };
    const auto rightRow = [](const float *xs, float y, float *out, int width) {
        for (int i = 0; i < width; ++i) {
            const float x = xs[i];
            out[i] = std::sqrt((x - 0.5f) * (x - 0.5f) + y * y);
        }
    };
    // The distances to the two side centres depend on the size only: tables (or, for very
    // large pictures, two rows worked out per row).
    std::shared_ptr<const PixelTable> left;
    std::shared_ptr<const PixelTable> right;
    if (fitsTable(size)) {
        left = pixelTable(kShockLeftDistance, size, 0.0f, 0.0f, leftRow);
        right = pixelTable(kShockRightDistance, size, 0.0f, 0.0f, rightRow);
    }
    const float *leftDistance = left ? left->values.data() : nullptr;
    const float *rightDistance = right ? right->values.data() : nullptr;
    const size_t stride = size_t(size.width());
    return kinetic::renderShadedIndexedFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](int row, const float *xs, float y, float *out, int width) {
            const float *rowLeft = nullptr;
            const float *rowRight = nullptr;
            thread_local std::vector<float> ownRows;
            if (leftDistance) {
                rowLeft = leftDistance + size_t(row) * stride;
                rowRight = rightDistance + size_t(row) * stride;
            } else {
                ownRows.resize(2 * size_t(width));
                leftRow(xs, y, ownRows.data(), width);
                rightRow(xs, y, ownRows.data() + width, width);
                rowLeft = ownRows.data();
                rowRight = ownRows.data() + width;
            }
            for (int i = 0; i < width; ++i) {
                const float x = xs[i];
                const float d1 = rowLeft[i];
                const float d2 = rowRight[i];
                const float d3 = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                const float w1 = sinTurns(sideTurns * d1 + phase1);
                const float w2 = sinTurns(sideTurns * d2 + phase2);
                const float w3 = 0.5f * sinTurns(centreTurns * d3 + phase3);
                out[i] = unitClamp((0.5f + (w1 + w2 + w3) * 0.2f) * gain);
            }
        });
}

// ---- Radial, Plane Wave, Perlin ------------------------------------------------------------

QImage RadialAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const floatfield::RadialFrame f
        = floatfield::radialFrame(m_settings.frequency, m_settings.amplitude, ft);
    // A field of x² + y²: a quarter of the picture worked out, the rest mirrored.
    return kinetic::renderShadedMirroredFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, true, true,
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
    return kinetic::renderShadedFloatFieldFrame(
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
    return kinetic::renderShadedFloatFieldFrame(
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
    const QImage image = kinetic::renderShadedFloatFieldFrame(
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
        // Only the columns whose nearest point of the link lies strictly between its ends are
        // worked out. Where it clamps to an end, the link's glow there is e^(-50 d²) times a
        // pulse of at most 1 and 0.8, d the distance to that end's node, while `out` already
        // holds at least that node's own glow e^(-20 d²): the link cannot brighten the pixel.
        // The position along the link is monotonic in the column (xs grows and every rounding
        // keeps the order), so those columns are a run at either side of the range, found by
        // halving.
        const auto part = [&](int i) {
            const float s = floatfield::plexusLinkPosition(l, xs[i] - l.x, ry);
            return s > 0.0f ? (s < 1.0f ? 1 : 2) : 0;
        };
        const bool rising = !(l.dx < 0.0f);
        // The first column from `begin` whose part is past `partBefore` in the row's order.
        const auto after = [&](int begin, int partBefore) {
            int low = begin;
            int high = last;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                const bool past = rising ? part(middle) > partBefore : part(middle) < partBefore;
                if (past)
                    high = middle;
                else
                    low = middle + 1;
            }
            return low;
        };
        const int between = after(first, rising ? 0 : 2);
        const int end = after(between, 1);
        for (int i = between; i < end; ++i) {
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
