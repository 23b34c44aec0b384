// The faster pictures of Radar, Kinetic Spiral Rose, Shock Wave, DNA, Heartbeat, Radial,
// Crystallize, Tsunami, Pendulum Wave, Bubbles, Space Beams and Starbust's soft rays against the
// drawing code they replace, kept here as the reference: every pixel must be equal (with strings
// crowded closer than their pens, Pendulum Wave may put a pixel or two one level off). Besides,
// the pieces they are made of: the shade arithmetic against the shade table, the remembered draws
// of SeededRandom against QRandomGenerator, and the colour ids of the hue table.

#include <QTest>

#include "animation/geometric/animationcolour.h"
#include "animation/geometric/bubblesanimation.h"
#include "animation/geometric/depthstars.h"
#include "animation/geometric/spacebeamsanimation.h"
#include "animation/geometric/starburstanimation.h"
#include "animation/kinetic/bandfields.h"
#include "animation/kinetic/floatfieldframe.h"
#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/pointfields.h"
#include "animation/kinetic/wavefields.h"
#include "animation/organic/huecolourids.h"
#include "animation/organic/organiccolor.h"
#include "animation/raster/gradienttables.h"
#include "animation/seededrandom.h"
#include "raster/lookalike.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSet>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;

using fastmath::atan2Fast;
using fastmath::expFast;
using fastmath::kTwoPi;
using fastmath::sinTurns;
using fastmath::turnsOf;
using kinetic::Coords;
using kinetic::FieldTime;

// ---------------------------------------------------------------------------------------------
// The kinetic fields as they were drawn: a value per pixel, then the level table.

namespace oldfields {

// NaN fails both comparisons and comes out unchanged, so what happens to it is decided later, when
// the value becomes a level.
inline float unitClamp(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The product is formed first and narrowed to float once. Narrowing the factors separately could
// round differently and shift a pixel by a level.
inline float levelGain(double amplitude, const FieldTime &ft)
{
    return float(amplitude * ft.gain);
}

// Brightness is a product of two falls: linear with the distance from the centre and exponential
// with the angle from the beam. There is no lower limit here, so a negative gain gives negative
// values that the shading has to cope with.
QImage radar(const RadarSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // For a non-negative argument fmod gives 0 up to 2π, and taking away π moves the beam into the
    // range of the arc tangent it is compared with. An argument of 7 gives 0.717 - 3.142 = -2.425.
    const float beam = float(std::fmod(2.0 * double(m_settings.frequency) * ft.t + ft.phase,
                                       2.0 * M_PI)
                             - M_PI);
    const float gain = levelGain(m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            constexpr float kPi = 3.141592653589793f;
            for (int i = 0; i < width; ++i) {
                const float x = xs[i];
                float delta = std::fabs(atan2Fast(y, x) - beam);
                // The shorter way round the circle is wanted. A pixel at angle 3.0 with the beam
                // at -3.0 gives 6.0, which becomes 2π - 6.0, about 0.283; without this the beam
                // would be cut off at the seam on the left.
                delta = delta > kPi ? 2.0f * kPi - delta : delta;
                out[i] = gain * (1.0f - 0.5f * std::sqrt(x * x + y * y))
                         * expFast(-5.0f * delta);
            }
        });
}

// Draws a sine whose argument grows with the radius and falls with the angle, which bends the
// rings into spiral arms; the phase turns them over time.
QImage spiralRose(const KineticSpiralRoseSettings &m_settings, QSize size, double time,
                  double scale, const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float radialTurns = float(m_settings.wavelength * 20.0 / kTwoPi);
    // sinTurns() counts in turns, so the angle in radians is scaled by complexity / 2π. Once round
    // the circle the term then changes by complexity turns: a whole number such as 5 closes
    // without a seam, a fraction leaves one at ±π.
    const float angleTurns = float(m_settings.complexity / kTwoPi);
    const float phase = turnsOf(ft.phase - ft.t);
    const float gain = float(ft.gain * 0.5 * m_settings.amplitude);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i) {
                const float x = xs[i];
                const float s = sinTurns(radialTurns * std::sqrt(x * x + y * y)
                                         - angleTurns * atan2Fast(y, x) + phase);
                // s + 1 runs from 0 to 2, and the 0.5 already inside gain brings that back to a
                // range of 0 to the amplitude times the audio gain.
                out[i] = gain * (s + 1.0f);
            }
        });
}

// Two sine curves half a turn apart cross the picture, and each pixel adds up the glow of both
// according to its vertical distance from them.
QImage dna(const DNASettings &m_settings, QSize size, double time, double scale,
           const AudioFrameData &audio)
{
    // The size is checked here because the width is used as a divisor and as a vector length
    // before the frame renderer gets to see it.
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const int width = size.width();
    std::vector<float> first(static_cast<size_t>(width));
    std::vector<float> second(static_cast<size_t>(width));
    // The curve heights depend on the column alone, so they are worked out once per frame and read
    // again for each row. The column positions are x / width - 0.5, for example -0.5, -0.25, 0 and
    // 0.25 at width 4.
    for (int x = 0; x < width; ++x) {
        const double nx = double(x) / double(width) - 0.5;
        first[size_t(x)] = float(0.5 * std::sin(2.0 * M_PI * f * nx + 3.0 * ft.t + ft.phase));
        second[size_t(x)]
            = float(0.5 * std::sin(2.0 * M_PI * f * nx + 3.0 * ft.t + M_PI + ft.phase));
    }
    // A thinner strand means a steeper fall: with thickness 0.02 the factor is 50, and at a
    // distance of 0.1 the glow is exp(-0.5), about 0.61.
    const float inverseThickness = float(1.0 / double(m_settings.thickness));
    const float gain = float(ft.gain * 0.5 * double(m_settings.amplitude));
    // The callback copies these pointers, not the vectors behind them, so first and second have to
    // stay alive and unresized until the rendering has returned.
    const float *s1 = first.data();
    const float *s2 = second.data();
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *, float y, float *out, int columns) {
            for (int i = 0; i < columns; ++i) {
                const float d1 = y - s1[i];
                const float d2 = y - s2[i];
                out[i] = gain
                         * (expFast(-(d1 * d1) * inverseThickness)
                            + expFast(-(d2 * d2) * inverseThickness));
            }
        });
}

// One value, beat, drives both the ring's radius and its brightness, so the ring fades as it
// widens: at beat 0 the radius is 0 and the gain full, at beat 1 the radius is 1.5 and the gain 0.
QImage heartbeat(const HeartbeatSettings &m_settings, QSize size, double time, double scale,
                 const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double beat = 0.5 + 0.5 * std::sin(m_settings.frequency * ft.t + ft.phase);
    const float ringRadius = float(1.5 * beat);
    const float gain = float(ft.gain * m_settings.amplitude * (1.0 - beat));
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i) {
                const float x = xs[i];
                const float d = std::sqrt(x * x + y * y) - ringRadius;
                // The glow depends on the squared distance from the ring, so it is the same inside
                // and outside: 0.1 away from the ring in either direction gives exp(-0.1), about
                // 0.90.
                out[i] = gain * expFast(-(d * d) * 10.0f);
            }
        });
}

// Concentric rings: the value depends on the radius and the time alone, not on the angle. The sine
// is moved from -1 to 1 into 0 to 1 before the gain is applied.
QImage radial(const RadialSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const float ringTurns = float(2.0 * m_settings.frequency);
    // The time term is negative, so as time passes a point of equal phase lies at a larger radius
    // and, for a positive frequency, the rings run outwards.
    const float phase = turnsOf(-3.0 * ft.t + ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i) {
                const float x = xs[i];
                const float r = std::sqrt(x * x + y * y);
                out[i] = gain * (0.5f + 0.5f * sinTurns(ringTurns * r + phase));
            }
        });
}

// Sums the waves of three sources: two fixed ones at x = -0.5 and x = 0.5, and a weaker one that
// wanders within 0.2 of the centre on each axis.
QImage shockWave(const ShockWaveSettings &m_settings, QSize size, double time, double scale,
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
    return kinetic::renderFloatFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            for (int i = 0; i < width; ++i) {
                const float x = xs[i];
                const float d1 = std::sqrt((x + 0.5f) * (x + 0.5f) + y * y);
                const float d2 = std::sqrt((x - 0.5f) * (x - 0.5f) + y * y);
                const float d3 = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                const float w1 = sinTurns(sideTurns * d1 + phase1);
                const float w2 = sinTurns(sideTurns * d2 + phase2);
                const float w3 = 0.5f * sinTurns(centreTurns * d3 + phase3);
                // The two side waves reach 1 each and the centre wave 0.5, so the sum stays within
                // ±2.5. Times 0.2 plus 0.5 that is 0 to 1, and the clamp has work to do only when
                // the gain goes beyond 1 or below 0.
                out[i] = unitClamp((0.5f + (w1 + w2 + w3) * 0.2f) * gain);
            }
        });
}

// For each pixel the distances to the nearest and the second nearest seed are found; where the two
// are almost equal the pixel lies on the border between two cells and is lit as an edge.
QImage crystallize(const CrystallizeSettings &m_settings, QSize size, double time, double scale,
                   const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // The seeds where CrystallizeAnimation places them.
    const int n = std::clamp(m_settings.seedCount, 1, 4096);
    const double a = 0.18 * ft.t * double(m_settings.frequency);
    const double b = 0.13 * ft.t * double(m_settings.frequency);
    const size_t seeds = size_t(n);
    std::vector<float> seedX(seeds);
    std::vector<float> seedY(seeds);
    for (int i = 0; i < n; ++i) {
        // The sine and the cosine use different index factors and different time rates, so the
        // seeds are spread over the plane and drift on separate paths instead of moving as a
        // block.
        seedX[size_t(i)] = float(0.85 * std::sin(2.1 * i + a));
        seedY[size_t(i)] = float(0.85 * std::cos(1.7 * i + b));
    }
    const float ringTurns = float(4.0 * double(m_settings.frequency));
    const float ringPhase = turnsOf(-2.5 * ft.t + ft.phase);
    const float gain = levelGain(m_settings.amplitude, ft);
    // Each pixel visits each seed, so the seed count is the cost per pixel. The picture may be
    // worked out at a smaller size, which is why stretchTo() has to bring it back at the end.
    const QSize working = kinetic::budgetedSize(size, qint64(seeds), 52000000);
    const float *sx = seedX.data();
    const float *sy = seedY.data();
    const QImage image = kinetic::renderFloatFieldFrame(
        working, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [=](const float *xs, float y, float *out, int width) {
            // Scratch space for the second distances. Being thread_local it is never shared if
            // rows are drawn on several threads, and it keeps its memory between rows; old
            // contents do no harm, as both rows are filled anew below.
            thread_local std::vector<float> secondRow;
            secondRow.resize(size_t(width));
            float *second = secondRow.data();
            for (int i = 0; i < width; ++i) {
                // A start value far above any squared distance that occurs. With a single seed the
                // second distance keeps it, the gap comes to about 1e9, and the edge exponent
                // becomes hugely negative.
                out[i] = 1e18f;
                second[i] = 1e18f;
            }
            for (size_t k = 0; k < seeds; ++k) {
                const float dy = y - sy[k];
                const float dy2 = dy * dy;
                const float seedXk = sx[k];
                for (int i = 0; i < width; ++i) {
                    const float dx = xs[i] - seedXk;
                    const float d = dx * dx + dy2;
                    const float nearest = out[i];
                    // Keeps the two smallest distances without branches. With nearest 4 and second
                    // 9, a new 6 gives larger = 6 and second = 6, while a new 1 gives larger = 4,
                    // second = 4 and nearest 1. The second must be updated from the previous
                    // nearest, so out is written last.
                    const float larger = nearest > d ? nearest : d;
                    second[i] = second[i] < larger ? second[i] : larger;
                    out[i] = nearest < d ? nearest : d;
                }
            }
            for (int i = 0; i < width; ++i) {
                // Distances stay squared while the seeds are compared, since squares keep the
                // order; the roots are taken once per pixel here.
                const float f1 = std::sqrt(out[i]);
                const float f2 = std::sqrt(second[i]);
                const float gap = f2 - f1;
                const float edge = expFast(-(gap * gap) * 200.0f);
                const float fall = 1.0f - f1 * (1.0f / 1.414f);
                const float ring = 0.5f + 0.5f * sinTurns(ringTurns * f1 + ringPhase);
                // The weights 0.2, 0.6 and 0.2 add up to 1, so before the gain a pixel on an edge
                // very close to a seed can at most approach full brightness.
                out[i] = unitClamp((0.2f * ring * fall + 0.6f * edge + 0.2f * fall) * gain);
            }
        });
    return kinetic::stretchTo(image, size);
}

double tsunamiColumn(double f, const FieldTime &ft, double x)
{
    // The depth falls from 1 at x = -1 to 0 at x = 0.85. The lower limit of 0.001 keeps the root
    // and the reciprocal below finite and non-zero from there on to the right.
    const double depth = std::clamp((0.85 - x) / 1.85, 0.001, 1.0);
    const double psi = (x / std::sqrt(depth) - 2.0 * ft.t) * f + ft.phase;
    const double crest = 0.5 + 0.5 * std::sin(psi);
    // The height grows as 0.6 / sqrt(depth) and is capped at 1. The cap is reached at depth 0.36,
    // since 0.6 / 0.6 = 1, which lies at x of about 0.18.
    const double shoaling = std::clamp(0.6 * std::pow(1.0 / depth, 0.5), 0.0, 1.0);
    return crest * shoaling;
}

// Depends on y alone, as tsunamiColumn() depends on x alone. That separation is what lets
// tsunami() hand the two parts over as individual callbacks.
double tsunamiRipple(double f, const FieldTime &ft, double y)
{
    return 0.15 * std::sin(3.0 * M_PI * f * y + 1.2 * ft.t + 0.8 * ft.phase);
}

QImage tsunami(const TsunamiSettings &m_settings, QSize size, double time, double scale,
               const AudioFrameData &audio)
{
    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double f = m_settings.frequency;
    const double amplitude = m_settings.amplitude;
    // The field is a column part plus a row part, so the costly sines, root and power belong to a
    // column or a row, and the last callback only adds, scales and clamps.
    return kinetic::renderSplitFieldFrame(
        size, scale, m_settings.lowColor, m_settings.highColor, Coords::Centred,
        [&](double x) { return tsunamiColumn(f, ft, x); },
        [&](double y) { return tsunamiRipple(f, ft, y); },
        [&](double column, double ripple) {
            return std::clamp(amplitude * (column + ripple) * ft.gain, 0.0, 1.0);
        });
}

// The swing angle of pendulum i of n at scene time t, as Pendulum Wave has it.
double pendulumAngle(int i, int n, double t, double phase)
{
    // The rates are spread evenly from 0.5 to 1: three pendulums get 0.5, 0.75 and 1.0. The max()
    // keeps a single pendulum from dividing by zero; it gets 0.5.
    const double rate = 0.5 + 0.5 * double(i) / double(std::max(1, n - 1));
    return phase + 2.0 * M_PI * rate * t;
}

QImage pendulumWave(const PendulumWaveSettings &m_settings, QSize size, double time,
                    double scale, const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The background is filled in before the count is looked at, so with no pendulums the result
    // is a plain picture, not an uninitialised one.
    image.fill(m_settings.lowColor);
    const int n = std::min(m_settings.numPendulums, kinetic::kMaxObjects);
    if (n <= 0)
        return image;

    const FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = size.width();
    const double height = size.height();
    // Dividing by n + 1 leaves a margin of one spacing at both sides: three pendulums on a width
    // of 640 hang at 160, 320 and 480.
    const double spacing = width / (double(n) + 1.0);

    const QColor stringColor = IAnimation::kineticShadeColor(
        m_settings.lowColor, m_settings.highColor, 100, kinetic::byteOf(100.0 * scale));
    QPen stringPen(stringColor, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QColor ballColor = m_settings.highColor;
    ballColor.setAlpha(kinetic::levelOf(std::min(ft.gain, 2.0), scale));
    // The upper limit is itself kept at 0.5 or more, because std::clamp needs its lower limit not
    // to exceed the upper one: at width 1, 0.45 * width would be 0.45.
    const double diameter = std::clamp(m_settings.ballSize * std::min(0.4 * spacing, 20.0), 0.5,
                                       std::max(0.5, 0.45 * width));

    for (int i = 0; i < n; ++i) {
        const double angle = pendulumAngle(i, n, ft.t, ft.phase);
        const double x = (i + 1) * spacing;
        const double y = height / 2.0 + 0.4 * height * std::sin(angle);
        // An infinite or NaN time or audio phase ends up in y; such a pendulum is left out instead
        // of being handed to the painter.
        if (!std::isfinite(y))
            continue;
        // Pen and brush are set again for each pendulum, since drawing the ball switches the pen
        // off. The string goes first so that the ball covers its end.
        painter.setPen(stringPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(x, height / 2.0), QPointF(x, y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ballColor);
        painter.drawEllipse(QPointF(x, y), diameter / 2.0, diameter / 2.0);
    }
    return image;
}

} // namespace oldfields

// ---------------------------------------------------------------------------------------------
// Bubbles and Space Beams as they were drawn: a generator seeded per object.

namespace oldbubbles {

using namespace ilo::anim;

// Nothing is stored between frames: a bubble's position follows from the time and from numbers
// drawn from a generator seeded with its index. The same settings, size, time and audio therefore
// give the same picture.
QImage render(const BubblesSettings &m_settings, QSize size, double rawTime, double scale,
              const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double H = image.height();
    const double k = heightUnit(image.height(), 500.0);

    const double up = std::abs(double(m_settings.upVelocity));
    const double down = std::abs(double(m_settings.downVelocity));
    // The two velocities may be given in either order, so the smaller and the larger are sorted
    // out first; the radii are treated the same way.
    const double vLo = std::min(up, down) * k;
    const double vHi = std::max(up, down) * k;
    const double rLo = std::min(m_settings.upRadius, m_settings.downRadius) * k;
    const double rHi = std::max(m_settings.upRadius, m_settings.downRadius) * k;
    // A bubble's path runs from one largest radius below the picture to one above it. Before the
    // audio swells it, a bubble is thus outside the picture when it starts over.
    const double period = H + 2.0 * rHi;
    // Radii below minus half the height leave no path to rise along.
    if (!(period > 0.0))
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.numBubbles);
    for (int i = 0; i < count; ++i) {
        // Fixed for the bubble's whole life, as the seed holds the index alone. The speed takes
        // the first draw and the offset the second; swapping the two lines would change each
        // bubble's motion.
        QRandomGenerator motion(seedOf(i, 13579u));
        double speed = 20.0 * (vLo + motion.generateDouble() * (vHi - vLo));
        if (speed < 10.0 * k)
            speed = 10.0 * k;
        const double offset = motion.generateDouble() * period;
        const double travel = t * speed + offset + 50.0 * audio.high * k;
        // The number of whole paths covered so far. It feeds the seed below, while the remainder
        // of the same division gives the height: remainder 0 is y = H + rHi, under the bottom
        // edge, and y falls from there.
        const int cycle = toInt(travel / period);
        const double y = H + rHi - std::fmod(travel, period);

        // Seeded with the index and the cycle, so a bubble keeps column, radius and colour during
        // one rise and gets new ones at the next. Unsigned arithmetic lets the seed wrap round
        // without undefined behaviour.
        QRandomGenerator look(quint32(i) * 100u + quint32(cycle) * 999u);
        const int x = look.bounded(image.width());
        const double r = rLo + look.generateDouble() * (rHi - rLo);
        QColor colour = m_settings.bubbleColor;
        if (m_settings.randomColor) {
            // Three separate statements fix the order of the draws: value, saturation, hue. As
            // arguments of a single call they could be evaluated in any order. bounded(55) gives 0
            // to 54, so value and saturation lie in 200 to 254.
            const int value = 200 + look.bounded(55);
            const int saturation = 200 + look.bounded(55);
            const int hue = look.bounded(360);
            colour = QColor::fromHsv(hue, saturation, value, 255);
        }

        // Up to this level the colour is left alone. Beyond it the mid level turns the hue, by 60
        // degrees at 0.5, and the low level takes up to 50 off the saturation.
        if (audio.mid > 0.05) {
            int h, s, v, a;
            colour.getHsv(&h, &s, &v, &a);
            colour.setHsv(wrapHue((h + toInt(120.0 * audio.mid)) % 360),
                          std::clamp(s - toInt(50.0 * audio.low), 0, 255), v, a);
        }
        lightenByHigh(colour, audio.high, 180.0);
        fadeByScale(colour, scale);
        painter.setBrush(colour);
        // The low level swells the bubble at drawing time only, 1.6 times at 0.5; the path above
        // is laid out for the unswollen radius.
        const double radius = r * (1.0 + 1.2 * audio.low);
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}

} // namespace oldbubbles

namespace oldbeams {

using namespace ilo::anim;

// Each beam is a line between two points of equal x and y but different depth, projected towards
// the centre of the picture. As with the bubbles, everything about a beam is derived from its
// index, its pass and the time.
QImage render(const SpaceBeamsSettings &m_settings, QSize size, double rawTime, double scale,
              const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double k = heightUnit(image.height(), 400.0);

    QPainter painter(&image);
    fillDiagonalGradient(painter, image.rect(), m_settings.bgColor1, m_settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    // With the origin in the middle, projecting a point comes down to multiplying x and y by
    // focalLength / depth.
    painter.translate(W / 2.0, H / 2.0);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);

    const double range = m_settings.maxZ - m_settings.minZ;
    const double T = m_settings.animationSpeed * t;
    const int count = objectCount(m_settings.numBeams);
    for (int i = 0; i < count; ++i) {
        // Draws that last for the beam's whole life: a speed factor from 2 up to 5, then the
        // starting depth between minZ and maxZ.
        QRandomGenerator start(seedOf(i, 9999u));
        const double factor = 2.0 + 3.0 * start.generateDouble();
        const double z0 = m_settings.minZ + start.generateDouble() * range;
        const DepthFlight flight = depthFlight(m_settings.minZ, m_settings.maxZ, z0,
                                               T * factor * m_settings.beamSpeed * 60.0,
                                               audio.high);
        if (!flight.visible)
            continue;
        const double z = flight.z;

        // The pass number is part of the seed, so place, length, thickness and colour hold during
        // one flight and change at the next. The draws must keep this order, since each one takes
        // its numbers from where the last one stopped.
        QRandomGenerator look(quint32(i) * 1000u + quint32(flight.pass));
        const double x = (look.generateDouble() - 0.5) * W * 1.5;
        const double y = (look.generateDouble() - 0.5) * H * 1.5;
        const int length = boundedInclusive(look, m_settings.minLength, m_settings.maxLength);
        const int thickness =
            boundedInclusive(look, m_settings.minThickness, m_settings.maxThickness);
        // The colour is drawn last and by one branch only, so switching between dynamic and
        // blended colours leaves position, length and thickness of the beams as they are.
        QColor colour = m_settings.useDynamicBeamColor
            ? QColor::fromHsv(look.bounded(360), 200, 255, 255)
            : depthBlend(m_settings.beamColor1, m_settings.beamColor2, look.generateDouble());

        // Deeper points lie nearer the centre. With focal length 200, z = 100 and length 100 the
        // near end is scaled by 2 and the far end by 1, so the line points away from the middle.
        const double near = m_settings.focalLength / z;
        const double farDepth = z + length;
        // A depth of zero or less has no projection, and zero would be a division by zero, so the
        // beam is dropped before far is formed.
        if (farDepth <= 0.0)
            continue;
        const double far = m_settings.focalLength / farDepth;
        // The beam fades in with closeness: 0 at maxZ, towards 1 near depth 0. The detour through
        // float rounds z, so leaving it out could change the last digits and with them an alpha
        // value.
        const double nearness = bounded(1.0 - double(float(z)) / m_settings.maxZ, 0.0, 1.0);

        applyAudioTint(colour, t, audio.mid, audio.high);
        colour.setAlphaF(unitAlpha(colour.alphaF() * nearness * scale));
        pen.setColor(colour);
        pen.setWidthF(thickness * (1.0 + 2.0 * audio.low) * k);
        painter.setPen(pen);
        const QPointF farEnd(x * far, y * far);
        const QPointF nearEnd(x * near, y * near);
        // A z of zero makes near infinite; such a line is skipped. The far end needs no check of
        // its own for that case, as its depth was tested above.
        if (std::isfinite(nearEnd.x()) && std::isfinite(nearEnd.y()))
            painter.drawLine(farEnd, nearEnd);
    }
    painter.restore();
    return image;
}

} // namespace oldbeams

// ---------------------------------------------------------------------------------------------

using Renderer = std::function<QImage(QSize, double, double, const AudioFrameData &)>;

// Two renderers with the same signature, one for the animation class and one for the reference
// function, so the tests can run any animation without knowing its settings type.
struct Pair
{
    Renderer now;
    Renderer before;
    bool exact = true; // every pixel equal; otherwise within the look-alike tolerance
};

// Binds the settings to both renderers, by copy, so a caller may change its settings object
// afterwards. The animation is created once and shared by the copies of the pair: one object draws
// frame after frame in varying sizes and times, and anything it keeps between frames is tested
// along with it.
template <typename Animation, typename Settings, typename Old>
Pair pairOf(const Settings &settings, Old old)
{
    auto animation = std::make_shared<Animation>(settings);
    return {[animation](QSize size, double time, double scale, const AudioFrameData &audio) {
                return animation->renderFrame(size, time, scale, audio);
            },
            [settings, old](QSize size, double time, double scale, const AudioFrameData &audio) {
                return old(settings, size, time, scale, audio);
            },
            true};
}

// From the low to the high colour red falls while green and blue rise, so rounding is tried in
// both directions within one picture.
template <typename Settings>
Settings coloured(Settings settings)
{
    settings.lowColor = QColor(200, 30, 90);
    settings.highColor = QColor(10, 240, 120);
    return settings;
}

} // namespace

class TestFastFields : public QObject
{
    Q_OBJECT

private slots:
    void shadeRowMatchesTheTable_data();
    void shadeRowMatchesTheTable();
    void shadeRowMatchesEveryShade();
    void clampedSumRowMatchesThePixelFormula();
    void seededRandomGivesTheGeneratorsNumbers_data();
    void seededRandomGivesTheGeneratorsNumbers();
    void seededRandomRemembersSeeds();
    void seededRandomRemembersTwoSeedsOfOneSlot();
    void hueColourIdsNameEveryEntrysColour();
    void picturesEqualTheFormerDrawing_data();
    void picturesEqualTheFormerDrawing();
    void picturesBeyondTheTableSizeEqualTheFormerDrawing();
    void mirroredPicturesEqualTheFormerDrawing_data();
    void mirroredPicturesEqualTheFormerDrawing();
    void starbustRaysEqualTheFormerDrawing_data();
    void starbustRaysEqualTheFormerDrawing();
};

// The pairs cover rising, falling and constant channels. In the last one the channels differ by 1,
// -1 and 0, so the whole ramp has a single switch and one level too early or late shows.
void TestFastFields::shadeRowMatchesTheTable_data()
{
    QTest::addColumn<QColor>("low");
    QTest::addColumn<QColor>("high");
    QTest::newRow("black to white") << QColor(0, 0, 0) << QColor(255, 255, 255);
    QTest::newRow("white to black") << QColor(255, 255, 255) << QColor(0, 0, 0);
    QTest::newRow("mixed directions") << QColor(200, 30, 90) << QColor(10, 240, 120);
    QTest::newRow("equal") << QColor(77, 77, 77) << QColor(77, 77, 77);
    QTest::newRow("one step") << QColor(0, 255, 128) << QColor(1, 254, 128);
}

// Compares a whole row shaded by the ramp with the same values taken one by one through
// levelFast() and the table, which must give identical colours.
void TestFastFields::shadeRowMatchesTheTable()
{
    QFETCH(QColor, low);
    QFETCH(QColor, high);
    const kinetic::ShadeTable table(low, high);
    const kinetic::ShadeRamp ramp(low, high);
    // Every level from the middle of its step, and the awkward values.
    std::vector<float> values;
    // The added half puts each value in the middle of its step: level 100 is 100.5 / 255, and
    // multiplied by 255 it lands near 100.5, too far from a whole number for float rounding to
    // matter.
    for (int level = 0; level < 256; ++level)
        values.push_back((float(level) + 0.5f) / 255.0f);
    // Signed zero, values outside 0 to 1, a tiny one, huge ones, NaN and the infinities: a plain
    // conversion of the last kinds to int is undefined in C++, so the row code has to treat them
    // just as levelFast() does.
    const float odd[] = {0.0f, -0.0f, -1.0f, 1.0f, 2.0f, 1e-30f, 1e30f, -1e30f,
                         std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    values.insert(values.end(), std::begin(odd), std::end(odd));
    // 153 is 255 * 0.6, a dimmed frame; 1000 pushes most values past the top level and -255 turns
    // the sign round.
    for (const float scale255 : {255.0f, 153.0f, 1000.0f, -255.0f}) {
        std::vector<QRgb> line(values.size());
        kinetic::shadeRow(values.data(), scale255, ramp, line.data(), int(values.size()));
        for (size_t i = 0; i < values.size(); ++i) {
            const QRgb expected = table[fastmath::levelFast(values[i], scale255)];
            if (line[i] != expected)
                QFAIL(qPrintable(QStringLiteral("value %1 scale %2: %3 instead of %4")
                                         .arg(double(values[i]))
                                         .arg(double(scale255))
                                         .arg(line[i], 8, 16)
                                         .arg(expected, 8, 16)));
        }
    }
}

void TestFastFields::shadeRowMatchesEveryShade()
{
    // Every level against kineticShade itself, for many pairs of channel values (both
    // directions, every difference of channel values is met).
    std::vector<float> exact(256);
    for (int level = 0; level < 256; ++level)
        exact[size_t(level)] = float(level) + 0.5f;
    std::vector<QRgb> line(256);
    for (int a = 0; a < 256; ++a) {
        // 256 values of a times 16 values of b, since 0 to 255 in steps of 17 includes both ends.
        // With 256 levels each that is over a million comparisons, so the message text is built
        // only on a mismatch.
        for (int b = 0; b < 256; b += 17) {
            const QColor from(a, 255 - a, b);
            const QColor to(b, a, 255 - b);
            kinetic::shadeRow(exact.data(), 1.0f, kinetic::ShadeRamp(from, to), line.data(), 256);
            for (int level = 0; level < 256; ++level) {
                if (line[size_t(level)] != IAnimation::kineticShade(from, to, level, 255))
                    QFAIL(qPrintable(QStringLiteral("%1 to %2, level %3")
                                             .arg(from.name(), to.name())
                                             .arg(level)));
            }
        }
    }
}

// The row function takes column values, one row value and the factors; each pixel must equal the
// formula written out below, clamp and level included.
void TestFastFields::clampedSumRowMatchesThePixelFormula()
{
    const QColor low(200, 30, 90);
    const QColor high(10, 240, 120);
    const kinetic::ShadeTable table(low, high);
    const kinetic::ShadeRamp ramp(low, high);
    std::vector<double> columns;
    // 400 evenly spaced values from -0.3 to 1.3, so with the various rows and amplitudes both ends
    // of the clamp are met as well as the range between.
    for (int i = 0; i < 400; ++i)
        columns.push_back(-0.3 + 1.6 * i / 399.0);
    columns.push_back(std::numeric_limits<double>::quiet_NaN());
    columns.push_back(std::numeric_limits<double>::infinity());
    columns.push_back(-std::numeric_limits<double>::infinity());
    const int width = int(columns.size());
    std::vector<QRgb> line(columns.size());
    for (const double row : {-0.15, 0.0, 0.07, 0.15}) {
        for (const double amplitude : {1.0, 0.6, 3.0, -1.0}) {
            for (const double scale : {1.0, 0.6, 0.0}) {
                kinetic::shadeClampedSumRow(columns.data(), row, amplitude, 1.3, scale, ramp,
                                            line.data(), width);
                for (int x = 0; x < width; ++x) {
                    const double value
                        = std::clamp(amplitude * (columns[size_t(x)] + row) * 1.3, 0.0, 1.0);
                    QCOMPARE(line[size_t(x)], table[kinetic::levelOf(value, scale)]);
                }
            }
        }
    }
}

void TestFastFields::seededRandomGivesTheGeneratorsNumbers_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("0") << 0u;
    QTest::newRow("small") << 13579u;
    QTest::newRow("largest") << 4294967295u;
    // The seed formula of oldbubbles::render() for bubble 17 in cycle 42: 1700 + 41958 = 43658.
    QTest::newRow("bubble look") << quint32(17) * 100u + quint32(42) * 999u;
}

void TestFastFields::seededRandomGivesTheGeneratorsNumbers()
{
    QFETCH(quint32, seed);
    // The same calls in the same order, well past the remembered draws; the second round
    // takes the remembered ones.
    for (int round = 0; round < 2; ++round) {
        // Both generators start from the same seed and receive the same mix of calls. Each draw
        // continues where the last one stopped, so a call that consumes too many or too few raw
        // numbers also spoils the comparisons after it.
        QRandomGenerator expected(seed);
        ilo::SeededRandom random(seed);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(random.generateDouble(), expected.generateDouble());
            QCOMPARE(random.bounded(360), expected.bounded(360));
            QCOMPARE(random.bounded(-20, 81), expected.bounded(-20, 81));
            QCOMPARE(random.bounded(1000u), expected.bounded(1000u));
            QCOMPARE(random.generate(), expected.generate());
            QCOMPARE(random.bounded(2.5), expected.bounded(2.5));
            QCOMPARE(random.generate64(), expected.generate64());
            // The limits are given in descending order on purpose of the test: both generators
            // pass through the same helper and must still agree there.
            QCOMPARE(anim::boundedInclusive(random, 80, 20),
                     anim::boundedInclusive(expected, 80, 20));
        }
    }
}

// seedings() counts how often a real generator had to be seeded. The count is shared by all
// instances and other tests raise it too, so only differences between two readings mean anything.
void TestFastFields::seededRandomRemembersSeeds()
{
    const quint32 seed = 987654321u;
    {
        // This instance makes sure the seed is remembered before the count is read; the scope ends
        // its life, so what follows depends on the shared memory, not on the object.
        ilo::SeededRandom first(seed);
        first.generate();
    }
    const int before = ilo::SeededRandom::seedings();
    for (int i = 0; i < 5; ++i) {
        ilo::SeededRandom again(seed);
        // The reference generator is built afresh each time, so this compares the first number of
        // the seed on each round.
        QCOMPARE(again.generate(), QRandomGenerator(seed).generate());
    }
    QCOMPARE(ilo::SeededRandom::seedings(), before);
    // Drawing past the remembered numbers seeds a generator, once.
    ilo::SeededRandom longer(seed);
    // Three draws go beyond the remembered ones, yet the count may rise by one only: the generator
    // seeded for the first of them has to serve the others too.
    for (int i = 0; i < ilo::SeededRandom::kRemembered + 3; ++i)
        longer.generate();
    QCOMPARE(ilo::SeededRandom::seedings(), before + 1);
}

// Two seeds that the memo files under the same slot are both kept, so a frame that uses both does
// not work them out again and again.
void TestFastFields::seededRandomRemembersTwoSeedsOfOneSlot()
{
    const quint32 first = 3000000000u;
    // The pair is tied to the way the memo picks a slot. If that rule changes, two other seeds
    // that share a slot are needed, or the test passes without trying a collision.
    const quint32 second = 3000050549u; // same slot as first
    {
        ilo::SeededRandom a(first);
        ilo::SeededRandom b(second);
    }
    const int before = ilo::SeededRandom::seedings();
    // Both seeds are used in turn. If the second pushed the first out, each round would seed again
    // and the count below would have grown.
    for (int i = 0; i < 3; ++i) {
        ilo::SeededRandom a(first);
        ilo::SeededRandom b(second);
        QCOMPARE(a.generate(), QRandomGenerator(first).generate());
        QCOMPARE(b.generate(), QRandomGenerator(second).generate());
    }
    QCOMPARE(ilo::SeededRandom::seedings(), before);
}

// Entries of the hue table with the same colour share an id. The checks together say that two
// entries have equal ids exactly when their colours are equal, so ids can be compared in place of
// colours.
void TestFastFields::hueColourIdsNameEveryEntrysColour()
{
    const organic::HueColourIds &ids = organic::hueColourIds();
    const QRgb *hues = organic::fullHueTable();
    QCOMPARE(ids.idOfEntry.size(), size_t(organic::kFullHueSteps) + 1);
    // Fewer colours than entries means that some entries do share one; without repeats the ids
    // would gain nothing.
    QVERIFY(ids.colours.size() < ids.idOfEntry.size());
    for (size_t entry = 0; entry < ids.idOfEntry.size(); ++entry) {
        // The range is checked first, as the next line uses the id as an index.
        QVERIFY(ids.idOfEntry[entry] < ids.colours.size());
        QCOMPARE(ids.colours[ids.idOfEntry[entry]], hues[entry]);
    }
    // A set drops duplicates, so equal sizes prove that no colour is listed under two ids.
    const QSet<QRgb> distinct(ids.colours.begin(), ids.colours.end());
    QCOMPARE(size_t(distinct.size()), ids.colours.size());
}

void TestFastFields::picturesEqualTheFormerDrawing_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::newRow("radar") << pairOf<RadarAnimation>(RadarSettings(), oldfields::radar);
    // The same settings object is changed step by step for the next rows. pairOf() has copied it
    // each time, so the rows added before keep their values.
    RadarSettings radar = coloured(RadarSettings());
    radar.frequency = 2.7f;
    QTest::newRow("radar coloured") << pairOf<RadarAnimation>(radar, oldfields::radar);
    radar.amplitude = 40.0f; // the beam's reach spans more than a half turn
    QTest::newRow("radar bright") << pairOf<RadarAnimation>(radar, oldfields::radar);
    radar.amplitude = 0.002f; // no pixel reaches a level
    QTest::newRow("radar faint") << pairOf<RadarAnimation>(radar, oldfields::radar);
    radar.amplitude = -1.0f;
    QTest::newRow("radar negative") << pairOf<RadarAnimation>(radar, oldfields::radar);
    QTest::newRow("spiral rose") << pairOf<KineticSpiralRoseAnimation>(
        KineticSpiralRoseSettings(), oldfields::spiralRose);
    KineticSpiralRoseSettings rose = coloured(KineticSpiralRoseSettings());
    rose.wavelength = 1.3;
    rose.complexity = 5.0;
    rose.amplitude = 0.7;
    QTest::newRow("spiral rose coloured")
        << pairOf<KineticSpiralRoseAnimation>(rose, oldfields::spiralRose);
    QTest::newRow("shock wave")
        << pairOf<ShockWaveAnimation>(ShockWaveSettings(), oldfields::shockWave);
    ShockWaveSettings shock = coloured(ShockWaveSettings());
    shock.frequency = 2.2f;
    QTest::newRow("shock wave coloured") << pairOf<ShockWaveAnimation>(shock, oldfields::shockWave);
    QTest::newRow("dna") << pairOf<DNAAnimation>(coloured(DNASettings()), oldfields::dna);
    QTest::newRow("crystallize") << pairOf<CrystallizeAnimation>(coloured(CrystallizeSettings()),
                                                                 oldfields::crystallize);
    QTest::newRow("tsunami") << pairOf<TsunamiAnimation>(TsunamiSettings(), oldfields::tsunami);
    TsunamiSettings wave = coloured(TsunamiSettings());
    wave.frequency = 3.5f;
    wave.amplitude = 1.7f;
    QTest::newRow("tsunami coloured") << pairOf<TsunamiAnimation>(wave, oldfields::tsunami);
    QTest::newRow("pendulum wave")
        << pairOf<PendulumWaveAnimation>(PendulumWaveSettings(), oldfields::pendulumWave);
    // Here the balls reach their size cap: on a width of 640 the spacing is 160, and min(0.4 *
    // 160, 20) * 2.5 gives a diameter of 50.
    PendulumWaveSettings pendulums = coloured(PendulumWaveSettings());
    pendulums.numPendulums = 3;
    pendulums.ballSize = 2.5;
    QTest::newRow("pendulum wave few large balls")
        << pairOf<PendulumWaveAnimation>(pendulums, oldfields::pendulumWave);
    // Strings closer than their pens: Qt's rasteriser starts an overlapping string's outline
    // anew at a band's top row, and a pixel or two of a frame come out one level apart.
    pendulums.numPendulums = 400;
    // On a width of 640, 400 strings would stand 640 / 401, about 1.6 pixels, apart under a pen 2
    // pixels wide. This is the one pair compared with a tolerance.
    Pair crowded = pairOf<PendulumWaveAnimation>(pendulums, oldfields::pendulumWave);
    crowded.exact = false;
    QTest::newRow("pendulum wave crowded") << crowded;
    QTest::newRow("bubbles") << pairOf<BubblesAnimation>(BubblesSettings(), oldbubbles::render);
    // Turns on the branch that draws three more numbers for each bubble, with many bubbles so that
    // overlaps and their painting order count as well.
    BubblesSettings bubbles;
    bubbles.randomColor = true;
    bubbles.numBubbles = 300;
    QTest::newRow("bubbles random colours")
        << pairOf<BubblesAnimation>(bubbles, oldbubbles::render);
    QTest::newRow("space beams")
        << pairOf<SpaceBeamsAnimation>(SpaceBeamsSettings(), oldbeams::render);
    SpaceBeamsSettings beams;
    beams.useDynamicBeamColor = true;
    beams.numBeams = 200;
    QTest::newRow("space beams dynamic colours")
        << pairOf<SpaceBeamsAnimation>(beams, oldbeams::render);
}

// Each row runs through 3 sizes, 4 times, 2 audio levels and 2 scales, 48 frames drawn by one
// animation object. The 1 x 1 picture tries the smallest size that is not empty.
void TestFastFields::picturesEqualTheFormerDrawing()
{
    QFETCH(Pair, pair);
    for (const QSize size : {QSize(640, 481), QSize(333, 97), QSize(1, 1)}) {
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : {levels(0, 0, 0), levels(0.4, 0.3, 0.2)}) {
                for (const double scale : {1.0, 0.6}) {
                    const QImage a = pair.now(size, time, scale, audio);
                    const QImage b = pair.before(size, time, scale, audio);
                    // A pair marked inexact passes on a mean difference of at most 0.01 together
                    // with at least 99.99 percent of the share counted by shareWithin12. Failing
                    // that, it drops through to the exact comparison and is reported there.
                    if (!pair.exact) {
                        const Likeness l = likeness(a, b);
                        if (l.meanDifference <= 0.01 && l.shareWithin12 >= 0.9999)
                            continue;
                    }
                    if (a != b)
                        QFAIL(qPrintable(QStringLiteral("%1x%2 at %3 s, scale %4, low %5")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(time)
                                                 .arg(scale)
                                                 .arg(audio.low)));
                }
            }
        }
    }
}

void TestFastFields::picturesBeyondTheTableSizeEqualTheFormerDrawing()
{
    // Beyond 3840 × 2160 pixels Kinetic Spiral Rose and Shock Wave keep no tables.
    const QSize size(4000, 2100);
    const AudioFrameData audio = levels(0.4, 0.3, 0.2);
    const Pair pairs[] = {
        pairOf<KineticSpiralRoseAnimation>(KineticSpiralRoseSettings(), oldfields::spiralRose),
        pairOf<ShockWaveAnimation>(ShockWaveSettings(), oldfields::shockWave)};
    for (const Pair &pair : pairs)
        QVERIFY(pair.now(size, 12345.6, 0.6, audio) == pair.before(size, 12345.6, 0.6, audio));
}

// Heartbeat, Radial and DNA work out a quarter or a half of the picture and mirror the rest:
// every size's rows and columns, odd and even counts, at picture sizes too.
void TestFastFields::mirroredPicturesEqualTheFormerDrawing_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::newRow("heartbeat")
        << pairOf<HeartbeatAnimation>(HeartbeatSettings(), oldfields::heartbeat);
    HeartbeatSettings beat = coloured(HeartbeatSettings());
    beat.frequency = 2.3f;
    beat.amplitude = 1.6f;
    QTest::newRow("heartbeat coloured") << pairOf<HeartbeatAnimation>(beat, oldfields::heartbeat);
    QTest::newRow("radial") << pairOf<RadialAnimation>(RadialSettings(), oldfields::radial);
    RadialSettings rings = coloured(RadialSettings());
    rings.frequency = 7.1f;
    rings.amplitude = 0.8f;
    QTest::newRow("radial coloured") << pairOf<RadialAnimation>(rings, oldfields::radial);
    QTest::newRow("dna") << pairOf<DNAAnimation>(DNASettings(), oldfields::dna);
    // The thin strands make the glow steep: a thickness of 0.02 multiplies the squared distance by
    // 50, so an error of one row in the mirroring shows up clearly.
    DNASettings strands = coloured(DNASettings());
    strands.frequency = 3.3f;
    strands.thickness = 0.02f;
    QTest::newRow("dna coloured thin") << pairOf<DNAAnimation>(strands, oldfields::dna);
}

void TestFastFields::mirroredPicturesEqualTheFormerDrawing()
{
    QFETCH(Pair, pair);
    // An odd count has a middle row or column that is its own mirror image, an even one has none.
    // The sizes mix both kinds on each axis, down to 3 x 2, 2 x 3 and 1 x 1.
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(640, 481), QSize(641, 480),
                             QSize(333, 97), QSize(3, 2), QSize(2, 3), QSize(1, 1)}) {
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : {levels(0, 0, 0), levels(1.0, 0.9, 1.0)}) {
                // The scale goes with the time instead of forming a loop of its own: 0 and 3.7 are
                // drawn at 1.0, the two late times at 0.6. Both scales are met in 64 frames a row
                // instead of 128.
                const double scale = time > 100.0 ? 0.6 : 1.0;
                if (pair.now(size, time, scale, audio) != pair.before(size, time, scale, audio))
                    QFAIL(qPrintable(QStringLiteral("%1x%2 at %3 s, low %4")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(time)
                                             .arg(audio.low)));
            }
        }
    }
}

// Starbust's soft rays as they were drawn: every pixel's arc tangent worked out on its own.
namespace oldstarbust {

using namespace ilo::anim;

constexpr int kTableSize = ilo::kGradientTableSize;

// Turns each pixel's angle around the centre into an index of the gradient table. dy is constant
// along a row and dx grows by one pixel per column.
void rowEntries(int width, float dy, float x0, float startTurns, int *entries)
{
    constexpr float kInverseTwoPi = 0.15915494309189535f;
    for (int x = 0; x < width; ++x) {
        const float dx = float(x) + x0;
        // The arc tangent gives at most half a turn either way and startTurns stays below one, so
        // position lies between about -0.5 and 2.5. The subtraction from 1 reverses the direction
        // in which the table is read.
        const float position = 1.0f - (atan2Fast(dy, dx) * kInverseTwoPi + startTurns);
        int entry = int(position * float(kTableSize - 1) + 0.5f);
        // The remainder brings positions beyond one turn back into the table. In C++ it keeps the
        // sign, so -3 stays -3 and the next line moves it to kTableSize - 3.
        entry %= kTableSize;
        entries[x] = entry < 0 ? entry + kTableSize : entry;
    }
}

// Builds a circular gradient of n rays, mixes it with the background once per table entry, and
// then gives each pixel the entry its angle points at. Without a blur radius the frame comes back
// as newFrame() made it, so a test of the rays has to set one.
QImage render(const StarbustSettings &m_settings, QSize size, double time, double scale,
              const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    if (image.isNull() || m_settings.blurRadius <= 0)
        return image;
    const AudioFrameData levels = saneLevels(audio);
    const double low = levels.low;
    const double rotation = time * 60.0 * m_settings.gSpeed;
    QColor colour = m_settings.color1;
    applyAudioTint(colour, time, levels.mid, levels.high);
    colour.setAlphaF(unitAlpha(scale));
    const double width = image.width();
    const double height = image.height();
    const QPointF centre(width / 2.0 + m_settings.posX, height / 2.0 + m_settings.posY);
    const int n = std::clamp(m_settings.count, 1, StarburstAnimation::kMaxRays);
    double share = m_settings.whiteRatio;
    if (low > 0.2)
        share = std::min(0.95, m_settings.whiteRatio + 0.2 * low);
    share = bounded(share, 0.05, 0.95);
    QColor clear = colour;
    clear.setAlpha(0);
    const double unit = 1.0 / n;
    const double widthShare = share * unit;
    // The width of the soft edge as a share of the full turn. With blurRadius 40 and 9 rays it is
    // 0.4 * 0.111 * 0.5, about 0.022; a low level of 1 makes that 0.033.
    const double soft = (m_settings.blurRadius / 100.0) * unit * 0.5 * (1.0 + 0.5 * low);
    // The map sorts the stops by position, and a later stop at the same position replaces the
    // earlier one, so the order of the addStop() calls counts.
    std::map<double, QColor> stops;
    auto addStop = [&stops](double position, const QColor &stopColour) {
        // Positions outside 0 to 1 are moved to the nearer end and may meet another stop there.
        // The first ray's outer edge goes from -0.022 to 0, where the full colour added next takes
        // its place.
        stops[bounded(position, 0.0, 1.0)] = stopColour;
    };
    for (int i = 0; i < n; ++i) {
        const double s = std::max(0.0, i * unit);
        const double e = std::min(1.0, s + widthShare);
        addStop(s - soft, clear);
        addStop(s, colour);
        addStop(e, colour);
        addStop(e + soft, clear);
    }
    QGradientStops gradientStops;
    for (const auto &[position, stopColour] : stops)
        gradientStops.append({position, stopColour});
    // A single pixel is filled to get the background in the premultiplied form that the blending
    // works with.
    QImage flat(1, 1, QImage::Format_ARGB32_Premultiplied);
    flat.fill(m_settings.bgColor);
    const QRgb background = *reinterpret_cast<const QRgb *>(flat.constBits());
    const std::vector<QRgb> table = ilo::gradientTable(gradientStops);
    std::vector<QRgb> blended(kTableSize);
    // Blending takes place per table entry, so the loop over the pixels is left with copying
    // alone.
    for (int i = 0; i < kTableSize; ++i)
        blended[size_t(i)] = ilo::sourceOverPixel(table[size_t(i)], background);
    // fmod() of an infinite value is NaN, which must not reach the conversion to an index, so such
    // a rotation counts as 0.
    const double startDegrees = std::isfinite(rotation) ? std::fmod(rotation, 360.0) : 0.0;
    const float startTurns = float(startDegrees / 360.0);
    // Half a pixel is added so that angles are measured from pixel centres: a centred picture 640
    // wide gives -319.5 for the first column and 319.5 for the last.
    const float x0 = float(0.5 - centre.x());
    std::vector<int> entries(static_cast<size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        rowEntries(image.width(), float(y + 0.5 - centre.y()), x0, startTurns, entries.data());
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = blended[size_t(entries[size_t(x)])];
    }
    return image;
}

} // namespace oldstarbust

// Starbust's soft rays share the magnitude part of the arc tangent between pixels mirrored about
// the centre: centred pictures of odd and even sizes, centres moved by whole and half pixels (one
// side wider than the other) and by odd amounts (nothing mirrored).
void TestFastFields::starbustRaysEqualTheFormerDrawing_data()
{
    QTest::addColumn<double>("posX");
    QTest::addColumn<double>("posY");
    QTest::newRow("centred") << 0.0 << 0.0;
    QTest::newRow("whole pixels off") << 37.0 << -12.0;
    QTest::newRow("half pixels off") << -20.5 << 3.5;
    QTest::newRow("odd offsets") << 0.3 << -7.71;
    // The centre lies outside the picture: at 1920 x 1080 it is at (5960, 2540), so all pixels are
    // to one side of it and none has a mirrored partner.
    QTest::newRow("far off") << 5000.0 << 2000.0;
}

void TestFastFields::starbustRaysEqualTheFormerDrawing()
{
    QFETCH(double, posX);
    QFETCH(double, posY);
    StarbustSettings settings;
    settings.posX = posX;
    settings.posY = posY;
    // The blur radius must be above zero, since the reference draws soft rays only. Nine rays make
    // an odd count, so a ray's opposite direction falls between two others and a mirroring error
    // is not hidden by symmetry.
    settings.blurRadius = 40;
    settings.count = 9;
    settings.bgColor = QColor(20, 40, 90);
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(640, 481), QSize(641, 480),
                             QSize(333, 97), QSize(3, 2), QSize(1, 1)}) {
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : {levels(0, 0, 0), levels(1.0, 0.9, 1.0)}) {
                const double scale = time > 100.0 ? 0.6 : 1.0;
                // A new animation for each frame, unlike in pairOf(), so nothing kept from an
                // earlier size or time can influence the result.
                StarburstAnimation animation(settings);
                if (animation.renderFrame(size, time, scale, audio)
                    != oldstarbust::render(settings, size, time, scale, audio))
                    QFAIL(qPrintable(QStringLiteral("%1x%2 at %3 s, low %4")
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(time)
                                             .arg(audio.low)));
            }
        }
    }
}

QTEST_MAIN(TestFastFields)
#include "test_fastfields.moc"
