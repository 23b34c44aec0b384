// The cell grid the object-based LED volumes use to skip far objects, and those volumes against
// straightforward references that test every object at every LED: the colours must be equal.

#include <QTest>

#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/lissajousanimation.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/kinetic/paintedfields.h"
#include "animation/raster/parallelrows.h"
#include "animation/volume/cellgrid.h"
#include "animation/volume/cyberrainanimation.h"
#include "animation/volume/helixsnakeanimation.h"
#include "animation/volume/volumeframe.h"

#include <QRandomGenerator>
#include <QtMath>

#include <array>
#include <functional>
#include <limits>

using namespace ilo;

namespace {

using Reference = std::function<void(const QList<QVector3D> &, QList<QColor> &, double,
                                     const AudioFrameData &)>;

AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// A patch-like cloud on whole-number coordinates of a width × width × depth box.
QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        // The state is unsigned, so the product wraps modulo 2^32 and a given seed yields the same
        // sequence on each run.
        state = state * 1664525u + 1013904223u;
        // The shift drops the low eight bits, which repeat quickly in a generator with a
        // power-of-two modulus. The range is inclusive: next(30) can give any whole number from 0
        // to 30, and these are exact as floats.
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

// A flat grid of LEDs in the x-z plane (no extent along y).
QList<QVector3D> wall(int side, float spacing)
{
    // With a side of 70 and a spacing of 0.25 this makes 4900 LEDs reaching from 0 to 17.25 along
    // x and z. All share y = 5, so the y extent is exactly 0 and the code for flat axes gets used.
    QList<QVector3D> list;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j)
            list.append(QVector3D(i * spacing, 5.0f, j * spacing));
    return list;
}

// The index runs from 0 to 4 in sameAsEveryObject_data; 4 falls to the default branch. A new
// layout needs its own case and a higher loop limit there, or no row will use it.
QList<QVector3D> layout(int index)
{
    switch (index) {
    case 0:
        return cloud(20000, 2000, 400, 12345u);
    case 1:
        // Far denser than layout 0: 6000 draws fall on 31 × 31 × 31 = 29791 possible places, so
        // many LEDs are neighbours and some coincide.
        return cloud(6000, 30, 30, 777u);
    case 2:
        return wall(70, 0.25f);
    case 3:
        // A single LED has no extent on any axis, which drives the fallbacks for zero size in the
        // references below.
        return {QVector3D(1, 2, 3)};
    default:
        // Three LEDs with very uneven extents: about 4.5 along x, 1000 along y and 2 along z, with
        // two of them only 0.001 apart.
        return {QVector3D(0, 0, 0), QVector3D(-4.5f, 1e3f, 2), QVector3D(1e-3f, 0, 0)};
    }
}

// ---- References: every object at every LED -------------------------------------------------

void lissajousReference(const LissajousSettings &s, const QList<QVector3D> &positions,
                        QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    double phase = 0.0;
    double gain = 1.0;
    kinetic::kineticAudioMod(audio, phase, gain);
    const double a = 0.6 * s.speedFactor * time * s.frequency + phase;
    const double b = 0.6 * s.speedFactor * time * s.frequency * 1.618033988749895 + 0.95 * phase;
    const double c = 0.6 * s.speedFactor * time * s.frequency * 0.7548776662466927 + 0.88 * phase;
    // The weights add up to 1, so ratioC lies between the two given ratios. For 5 and 4 it is
    // 3.774 + 0.980 = 4.755.
    const double ratioC = 0.7548776662466927 * s.ratioA + 0.24512233375330728 * s.ratioB;
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.extent();
    float half = 0.5f * std::max({e.x(), e.y(), e.z()});
    // Written as a negated comparison so that a NaN, for which >= is false, also takes the
    // fallback. With all LEDs at one point half would be 0 and the division by it below would give
    // NaN; 1 is used instead.
    if (!(half >= 0.001f) || !std::isfinite(half))
        half = 1.0f;
    QList<QVector3D> points;
    for (int i = 0; i < 448; ++i) {
        // i stops at 447, so t ends one step short of 2π and the starting point is not sampled
        // twice when the ratios are whole numbers.
        const double t = 2.0 * M_PI * i / 448;
        points.append(QVector3D(float(std::sin(double(s.ratioA) * t + a)),
                                float(std::sin(double(s.ratioB) * t + b)),
                                float(std::sin(ratioC * t + c))));
    }
    const double k = gain * double(s.amplitude);
    for (qsizetype p = 0; p < positions.size(); ++p) {
        // The LED is brought into the curve's own space, where the sines stay within -1 to 1.
        // Dividing by the one half size for all axes keeps the proportions of the box.
        const QVector3D q = (positions[p] - centre) / half;
        // Starts far beyond any distance expected in the scaled space; the exponential below would
        // turn it into 0, which is black.
        float m = 1e9f;
        for (const QVector3D &point : points) {
            const QVector3D d = q - point;
            m = std::min(m, d.x() * d.x() + d.y() * d.y() + d.z() * d.z());
        }
        // The glow falls off with the squared distance: 0.18 away m is 0.0324 and the factor is
        // exp(-1) = 0.368. With k = 9 the clamp holds the glow at 1 out to a distance of about
        // 0.267, where the factor drops to 1/9.
        const float glow = std::clamp(float(std::exp(-m / 0.0324f) * k), 0.0f, 1.0f);
        colors[p] = kinetic::greyColor(kinetic::levelOf(glow));
    }
}

// Samples the curve at 150 points and lets each point near an LED add its share of light, so dense
// parts of the curve look brighter. The Lissajous reference differs in taking just the nearest
// point.
void harmonographReference(const HarmonographSettings &s, const QList<QVector3D> &positions,
                           QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    const kinetic::FieldTime ft = kinetic::fieldTime(s.speedFactor, time, audio);
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D e = kinetic::paintedExtents(box);
    // Measured from the low corner with the painted extents rather than taken from box.centre(),
    // so it agrees with the extents that set the size of the curve.
    const QVector3D centre = box.min + e / 2.0f;
    // Each axis adds two sines of height a, so the curve swings up to 2a from the centre. With
    // gain and amplitude 1 that is half of the smallest extent.
    const double a = ft.gain * std::min({e.x(), e.y(), e.z()}) / 4.0 * s.amplitude;
    QList<QVector3D> curve;
    for (int i = 0; i < 150; ++i) {
        const double t = 0.1 * i;
        curve.append(centre
                     + QVector3D(float(a * std::sin(2 * t + ft.phase + ft.t)
                                       + a * std::sin(3 * t + ft.phase + 1.1 * ft.t)),
                                 float(a * std::sin(t + ft.phase + 0.9 * ft.t)
                                       + a * std::sin(4 * t + ft.phase + 1.2 * ft.t)),
                                 float(a * std::sin(1.5 * t + ft.phase + 0.8 * ft.t)
                                       + a * std::sin(2.5 * t + ft.phase + 1.3 * ft.t))));
    }
    // The reach of a curve point is 5 % of the x extent, kept squared so that no root is needed
    // per LED.
    const float threshold = (0.05f * e.x()) * (0.05f * e.x());
    for (qsizetype p = 0; p < positions.size(); ++p) {
        int grey = 0;
        for (const QVector3D &point : curve) {
            // The strict comparison in the next step also covers a threshold of 0: no squared
            // distance is below it, so the division by the threshold is not reached.
            const float d2 = (positions[p] - point).lengthSquared();
            if (d2 < threshold)
                grey = std::min(255, grey + kinetic::levelOf(1.0 - double(d2) / double(threshold)));
        }
        colors[p] = kinetic::greyColor(grey);
    }
}

// Builds the tapering spiral as 151 points and the snow as single points, then colours each LED by
// the first object that covers it. The spiral is tested before the snow, so it lies on top.
void helixReference(const HelixSnakeSettings &s, const QList<QVector3D> &positions,
                    QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    // The line colour and geometry come from the picture model; rebuilt here from the same
    // formulas as a plain loop over every segment and flake.
    colors.resize(positions.size());
    // Filled before the loop because LEDs that no segment or flake covers are not written again.
    std::fill(colors.begin(), colors.end(), s.backgroundColor);
    if (positions.isEmpty())
        return;
    const double boost = 1.0 + 2.0 * audio.low;
    // For low = 0.4 this gives 60, so a high band above 0.1 brightens the line with lighter(160).
    const int light = kinetic::clampedInt(150.0 * audio.low, 0, 100000);
    const double phase = s.speedFactor * time * 3.0 + s.speedFactor * audio.high * 1.5;
    QColor lineColor = s.lineColor;
    if (s.useRainbow)
        lineColor = QColor::fromHsvF(float(volume::wrapHue(phase * 50.0) / 360.0), 1.0f, 1.0f,
                                     1.0f);
    if (audio.high > 0.1)
        lineColor = lineColor.lighter(100 + light);
    // The order matters: the rainbow picks the hue first, brightening applies to either colour,
    // and the mid band turns the hue only without the rainbow. A mid of 0.3 turns it by 30
    // degrees.
    if (audio.mid > 0.05 && !s.useRainbow) {
        int h = 0, sat = 0, val = 0, alpha = 0;
        lineColor.getHsv(&h, &sat, &val, &alpha);
        // Qt reports a hue of -1 for colours without one, such as grey. Raising it to 0 makes the
        // shift start from 0 instead of one degree below.
        h = std::max(h, 0);
        lineColor.setHsv((h + kinetic::clampedInt(100.0 * audio.mid, 0, 1000000)) % 360, sat, val,
                         alpha);
    }
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.perAxisExtents();
    const volume::Basis basis = volume::basisFor(int(s.direction), volume::BasisPreset::Top);
    // The start for direction 4 and for any value without a case: the middle of the low z face,
    // with the z extent as length. In the cases below even directions start at the low face of
    // their axis and odd ones at the high face.
    QVector3D base(centre.x(), centre.y(), box.min.z());
    double length = e.z();
    switch (int(s.direction)) {
    case 0:
        base = QVector3D(box.min.x(), centre.y(), centre.z());
        length = e.x();
        break;
    case 1:
        base = QVector3D(box.max.x(), centre.y(), centre.z());
        length = e.x();
        break;
    case 2:
        base = QVector3D(centre.x(), box.min.y(), centre.z());
        length = e.y();
        break;
    case 3:
        base = QVector3D(centre.x(), box.max.y(), centre.z());
        length = e.y();
        break;
    case 5:
        base = QVector3D(centre.x(), centre.y(), box.max.z());
        break;
    default:
        break;
    }
    // Scales the radius and thickness from the settings' height to the real length. With a height
    // of 100 and a length of 2000, g is 20 and a base radius of 10 becomes 200.
    const double g = s.height > 0.0 ? length / s.height : 1.0;
    const double radius = s.baseRadius * g;
    QList<QVector3D> spiral;
    // Both ends are included, so 151 points bound the 150 segments tested below, where k + 1
    // reaches index 150.
    for (int i = 0; i <= 150; ++i) {
        const double z = double(i) / 150 * length;
        QVector3D p;
        // With no length p stays the zero vector, which puts all points at the base and avoids
        // dividing by 0.
        if (length > 0.0) {
            const double angle = 2.0 * M_PI * s.turns * z / length + phase;
            // The radius shrinks linearly from its full value at the base to 0 at the far end;
            // halfway along it is half.
            const double r = (length - z) / length * radius;
            p = QVector3D(float(r * std::cos(angle)), float(r * std::sin(angle)), float(z));
        }
        spiral.append(base + basis.axis * p.z() + basis.u * p.x() + basis.v * p.y());
    }
    QList<QVector3D> flakes;
    if (s.enableSnow) {
        for (int j = 0; j < std::clamp(s.snowCount, 0, 10000); ++j) {
            // Seeding by the flake's index gives the same three numbers for each frame, so a flake
            // keeps its place across the axis while only f moves. The numbers must be drawn in
            // this order to match the animation.
            QRandomGenerator random(quint32(j) * 1024u);
            const double r1 = random.generateDouble();
            const double r2 = random.generateDouble();
            const double r3 = random.generateDouble();
            // std::fmod keeps the sign of its first argument, so later times give negative values
            // that need the added 1. With r3 = 0.2, time 3.7 and speed 1: 0.2 - 1.11 = -0.91,
            // which becomes 0.09.
            double f = std::fmod(r3 - time * 0.3 * s.speedFactor, 1.0);
            if (f < 0.0)
                f += 1.0;
            flakes.append(base + basis.axis * float(f * length)
                          + basis.u * float((2.0 * r1 - 1.0) * radius)
                          + basis.v * float((2.0 * r2 - 1.0) * radius));
        }
    }
    // The line is at least 0.5 % of the length thick. If the length is 0 and the height is
    // positive, g is 0 too, so line2 and flake2 are 0 and, as no distance is below 0, the LEDs
    // keep the background colour.
    const double lineRadius = std::max(s.thickness * g * boost, 0.005 * length);
    const double line2 = lineRadius * lineRadius;
    // Flakes have half the line's radius, so a quarter of its squared reach, and swell with the
    // low band along with the line.
    const double flake2 = (0.5 * lineRadius) * (0.5 * lineRadius);
    const auto segmentDist2 = [](const QVector3D &p, const QVector3D &a, const QVector3D &b) {
        const QVector3D d = b - a;
        const float length2 = d.lengthSquared();
        // Both ends coincide when the spiral has no length. The projection below would then
        // compute 0 / 0, so the distance to the point itself is returned.
        if (length2 == 0.0f)
            return double((p - a).lengthSquared());
        // t is the place along the segment nearest to p. Clamping it to 0 to 1 makes LEDs beyond
        // an end measure to that end, which rounds the joints between segments.
        const float t = std::clamp(QVector3D::dotProduct(p - a, d) / length2, 0.0f, 1.0f);
        return double((p - (a + t * d)).lengthSquared());
    };
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QVector3D &p = positions[i];
        // Set by the first hit and checked by both loops, so a flake cannot overwrite the line.
        bool done = false;
        for (int k = 0; k < 150 && !done; ++k) {
            if (segmentDist2(p, spiral[k], spiral[k + 1]) < line2) {
                colors[i] = lineColor;
                done = true;
            }
        }
        for (const QVector3D &flake : flakes) {
            if (done)
                break;
            if (double((p - flake).lengthSquared()) < flake2) {
                colors[i] = s.snowColor;
                done = true;
            }
        }
    }
}

// The objects of the painted volumes (particles, balls) with the radius² and the per-LED rule.
std::array<double, 4> flowParams(int i)
{
    // Returns two start angles below 2π and two speeds from 0.8 up to 1.4, fixed for each index.
    // For i = 20 the first speed is fmod(0.7426, 0.6) + 0.8 = 0.9426.
    return {std::fmod(i * 1.6180339887 * 2.3999, 2.0 * M_PI),
            std::fmod(i * 1.6180339887 * 1.7321, 2.0 * M_PI), std::fmod(i * 0.03713, 0.6) + 0.8,
            std::fmod(i * 0.05179, 0.6) + 0.8};
}

// Shows the strongest particle at each LED instead of adding them up. Motion comes from the
// separate clock tau; from the field time only the phase and gain are used, so audio shifts and
// brightens the particles.
void flowFieldReference(const FlowFieldSettings &s, const QList<QVector3D> &positions,
                        QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    const kinetic::FieldTime ft = kinetic::fieldTime(s.speedFactor, time, audio);
    const double tau = 0.35 * s.speedFactor * time;
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D e = kinetic::paintedExtents(box);
    const QVector3D c = box.centre();
    const float radius = float(s.ballSize) * 0.22f * std::max({e.x(), e.y(), e.z()});
    const float radius2 = radius * radius;
    QList<QVector3D> particles;
    // One particle for every three in the settings, but at least one: 900 gives 300 before the
    // upper limit applies.
    for (int i = 0; i < std::clamp(s.numParticles / 3, 1, kinetic::kMaxObjects); ++i) {
        const auto [px, py, sx, sy] = flowParams(i);
        const double pz = std::fmod(i * 1.6180339887 * 3.1415, 2.0 * M_PI);
        const double sz = std::fmod(i * 0.04271, 0.6) + 0.8;
        const double phase = ft.phase;
        // The factor 0.44 keeps a particle's centre within 88 % of the painted extent, though its
        // ball may reach beyond that.
        particles.append(QVector3D(float(c.x() + 0.44 * e.x() * std::sin(sx * tau + px + phase)),
                                   float(c.y() + 0.44 * e.y() * std::sin(sy * tau + py + phase)),
                                   float(c.z() + 0.44 * e.z() * std::sin(sz * tau + pz + phase))));
    }
    for (qsizetype p = 0; p < positions.size(); ++p) {
        double best = 0.0;
        for (const QVector3D &particle : particles) {
            const float d2 = (positions[p] - particle).lengthSquared();
            if (d2 < radius2) {
                // Squaring narrows the ball's bright core: at half of radius2, k is 0.5 and the
                // strength 0.25.
                const double k = 1.0 - double(d2) / double(radius2);
                best = std::max(best, k * k);
            }
        }
        // The cut at 0.001 comes before the gain, so a loud passage does not bring back the faint
        // rim of a ball.
        colors[p] = kinetic::greyColor(
            best > 0.001 ? kinetic::levelOf(std::min(1.0, ft.gain * best)) : 0);
    }
}

// Sums the pull of the wells on a resting particle, falling with the square of the distance. At
// distance 10 and strength 500 the factor is 0.5 and the pull has length 5. Without wells the
// result is the zero vector.
QVector3D wellPull(const QVector3D &rest, const QList<QVector3D> &wells, double strength)
{
    QVector3D pull;
    for (const QVector3D &well : wells) {
        const QVector3D delta = well - rest;
        // Holding the distance at 1 or more stops the division by a tiny cube from flinging away a
        // particle that sits on a well. Inside that distance the pull shrinks towards 0 instead.
        const double d = std::max(1.0, double(delta.length()));
        pull += delta * float(strength / (d * d * d));
    }
    return pull;
}

// Works in two stages: the wells are placed first, because each particle's position is its resting
// point plus their combined pull. After that the LEDs add up the light of the particles near them.
void gravityWellsReference(const GravityWellsSettings &s, const QList<QVector3D> &positions,
                           QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    const kinetic::FieldTime ft = kinetic::fieldTime(s.speedFactor, time, audio);
    const double tau = ft.t + 0.1 * ft.phase;
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D e = kinetic::paintedExtents(box);
    const QVector3D m = box.min;
    QList<QVector3D> wells;
    for (int k = 0; k < std::clamp(s.numWells, 0, kinetic::kMaxObjects); ++k)
        wells.append(QVector3D(
            float(m.x() + e.x() / 2 + 0.4 * e.x() * std::sin((0.5 + 0.2 * k) * tau + k)),
            float(m.y() + e.y() / 2 + 0.4 * e.y() * std::cos((0.4 + 0.3 * k) * tau + k)),
            float(m.z() + e.z() / 2 + 0.4 * e.z() * std::sin((0.3 + 0.4 * k) * tau + k))));
    QList<QVector3D> particles;
    for (int j = 0; j < std::clamp(s.numParticles, 0, kinetic::kMaxObjects); ++j) {
        const QVector3D half = e / 2;
        const QVector3D rest(
            float(m.x() + half.x() + 0.5 * e.x() * std::sin(1.23 * j + 0.2 * tau)),
            float(m.y() + half.y() + 0.5 * e.y() * std::cos(3.21 * j + 0.3 * tau)),
            float(m.z() + half.z() + 0.5 * e.z() * std::sin(2.13 * j + 0.4 * tau)));
        particles.append(rest + 5.0f * wellPull(rest, wells, 500.0));
    }
    // The radius follows the x extent alone, unlike the flow field, which takes the longest axis.
    const float radius = float(s.ballSize) * 0.1f * e.x();
    const float radius2 = radius * radius;
    for (qsizetype p = 0; p < positions.size(); ++p) {
        int grey = 0;
        for (const QVector3D &particle : particles) {
            const float d2 = (positions[p] - particle).lengthSquared();
            if (d2 < radius2) {
                // The gain is applied before the cap at 1, so a loud passage widens the fully lit
                // core without changing how far the ball reaches.
                const double k = std::min(1.0, ft.gain * (1.0 - double(d2) / double(radius2)));
                grey = std::min(255, grey + kinetic::levelOf(k));
            }
        }
        colors[p] = kinetic::greyColor(grey);
    }
}

// Sets the balls side by side along x and swings them along y at rates that rise from ball to
// ball, so they drift out of step with time.
void pendulumReference(const PendulumWaveSettings &s, const QList<QVector3D> &positions,
                       QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    const int n = std::min(s.numPendulums, kinetic::kMaxObjects);
    const kinetic::FieldTime ft = kinetic::fieldTime(s.speedFactor, time, audio);
    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D extents = kinetic::paintedExtents(box);
    const float midZ = box.min.z() + (box.max.z() - box.min.z()) / 2.0f;
    QList<QVector3D> balls;
    for (int i = 0; i < n; ++i) {
        // Rates run evenly from 0.5 to 1: five pendulums get 0.5, 0.625, 0.75, 0.875 and 1. The
        // lower limit of 1 on the divisor lets a single pendulum use 0.5 instead of dividing 0 by
        // 0.
        const double rate = 0.5 + 0.5 * double(i) / double(std::max(1, n - 1));
        const double angle = ft.phase + 2.0 * M_PI * rate * ft.t;
        // The half step puts each ball in the middle of its share of the width: with four balls at
        // 0.125, 0.375, 0.625 and 0.875 of it.
        balls.append(QVector3D(float(box.min.x() + extents.x() * (i + 0.5) / n),
                               float(box.min.y() + extents.y() * (0.5 + 0.4 * std::sin(angle))),
                               midZ));
    }
    const float ballSize = float(s.ballSize);
    const float reachX = extents.x() / float(n);
    const float reachY = 0.1f * extents.y();
    const float reach2 = ballSize * ballSize * (reachX * reachX + reachY * reachY);
    for (qsizetype p = 0; p < positions.size(); ++p) {
        int grey = 0;
        for (const QVector3D &ball : balls) {
            const float d2 = (positions[p] - ball).lengthSquared();
            // The quotient is taken in float and widened afterwards, while the other fall-offs
            // widen both values first. The rounding can differ, and the colours are compared
            // exactly, so the order has to stay.
            if (d2 < reach2)
                grey = std::min(255, grey + kinetic::levelOf(std::min(
                                                1.0, ft.gain * (1.0 - double(d2 / reach2)))));
        }
        colors[p] = kinetic::greyColor(grey);
    }
}

// Works in box-centred coordinates: each drop has a fixed place across the fall direction and a
// head that wraps around along it. An LED takes its colour from the first drop, in index order,
// whose column and trail hold it.
void cyberRainReference(const CyberRainSettings &s, const QList<QVector3D> &positions,
                        QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    std::fill(colors.begin(), colors.end(), s.backgroundColor);
    if (positions.isEmpty())
        return;
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.rawExtents();
    const int direction = int(s.direction);
    const volume::Basis basis = volume::basisFor(direction, volume::BasisPreset::Zero);
    // e1, e2 and e3 are the extents along the basis vectors u, v and axis. The values set here
    // suit directions other than 0 to 3; the branches swap them for a fall along x or y.
    double e1 = e.x();
    double e2 = e.y();
    double e3 = e.z();
    if (direction == 0 || direction == 1) {
        e1 = e.y();
        e2 = e.z();
        e3 = e.x();
    } else if (direction == 2 || direction == 3) {
        e2 = e.z();
        e3 = e.y();
    }
    double largest = std::max({e1, e2, e3});
    // A box smaller than 1 on all three, or one whose largest is NaN, is treated as a cube of 100.
    // A single LED takes this path and so still has drops passing it, with a half width of 1.5.
    if (!(largest >= 1.0))
        e1 = e2 = e3 = largest = 100.0;
    // For a largest extent of 2000 and a trail length of 3 the trail is 600 long and the column
    // reaches 30 to either side.
    const double trail = std::max(1.0, largest / 10.0 * s.trailLength);
    const double halfWidth = std::max(1.5, 0.015 * largest);
    const double hueTime = s.useRandomColors ? s.speedFactor * time * 30.0 : 0.0;
    struct Drop
    {
        double a, b, c;
        bool glitch;
    };
    QList<Drop> drops;
    const int count = kinetic::clampedInt(60.0 * s.dropDensity, 0, 10000);
    // Moves on 15 times per unit of time, so a drop's glitch state holds within a step. The clamp
    // keeps the product inside the range of int before it is converted.
    const quint32 tick = quint32(qint64(kinetic::clampedInt(15.0 * time, -2000000000, 2000000000)));
    // When the fall axis is flat its extent is 0, and std::fmod by 0 would give NaN, so the
    // largest extent stands in.
    const double depth = e3 > 0.0 ? e3 : largest;
    for (int i = 0; i < count; ++i) {
        QRandomGenerator random(quint32(i) * 1024u);
        const double r1 = random.generateDouble();
        const double r2 = random.generateDouble();
        const double r3 = random.generateDouble();
        const double r4 = random.generateDouble();
        Drop drop{(r1 - 0.5) * e1, (r2 - 0.5) * e2, 0.0, false};
        if (audio.high > 0.6) {
            // A second generator decides the glitch, which leaves r1 to r4 independent of the
            // tick; otherwise drops would jump to new places with each step.
            QRandomGenerator glitch(quint32(i) * 1024u + tick);
            drop.glitch = glitch.generateDouble() < 0.05;
        }
        const double speed = 0.3 + 0.7 * r4;
        const double boost = 1.0 + 1.5 * audio.low;
        const double fall = s.speedFactor * time * speed * 60.0 * boost;
        // Wraps the head into 0 up to depth. With depth 100, r3 = 0.2 and a fall of 50: -30 - 50 +
        // 50 = -30, which becomes 70, and the centred position is 20.
        double head = std::fmod((r3 - 0.5) * depth - fall + depth / 2.0, depth);
        if (head < 0.0)
            head += depth;
        drop.c = head - depth / 2.0;
        drops.append(drop);
    }
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QVector3D d = positions[i] - centre;
        const double du = QVector3D::dotProduct(d, basis.u);
        const double dv = QVector3D::dotProduct(d, basis.v);
        const double da = QVector3D::dotProduct(d, basis.axis);
        for (const Drop &drop : drops) {
            // Asking for the hit and negating it also skips a drop when a coordinate is NaN.
            if (!(std::abs(du - drop.a) < halfWidth && std::abs(dv - drop.b) < halfWidth))
                continue;
            const double along = da - drop.c;
            if (!(along > -halfWidth && along < trail))
                continue;
            // Ahead of the head, where along is negative, the fade stays 1. Halfway along the
            // trail it is 0.5, and the cube used for the alpha is 0.125.
            const double fade = 1.0 - std::max(0.0, along) / trail;
            QColor color = drop.glitch ? s.glitchColor : s.rainColor;
            if (!drop.glitch && s.useRandomColors)
                color.setHsv(int(volume::wrapHue(2.0 * da + hueTime)), 255, 255, 255);
            colors[i] = volume::withAlphaF(color, fade * fade * fade * (1.0 + audio.low));
            // Ending at the first hit means overlapping drops do not blend, so the index order of
            // the drops is part of the result.
            break;
        }
    }
}

// Pairs a way to make an animation with the reference it must match. The name is kept as a bare
// pointer, so it must outlive the case; string literals do.
struct GridCase
{
    const char *name;
    std::function<std::unique_ptr<IAnimation>()> make;
    Reference reference;
};

// Both lambdas hold their own copy of the same settings, so the animation and its reference cannot
// be given different values, and the caller's settings object may go away.
template <typename Animation, typename Settings, typename Ref>
GridCase gridCase(const char *name, const Settings &settings, Ref ref)
{
    return {name, [settings] { return std::make_unique<Animation>(settings); },
            [settings, ref](const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                            const AudioFrameData &audio) {
                ref(settings, positions, colors, time, audio);
            }};
}

// sameAsEveryObject_data stores an index into this list and the test builds the list again to look
// it up, so the order must be the same on each call.
QList<GridCase> gridCases()
{
    QList<GridCase> cases;
    cases.append(gridCase<LissajousAnimation>("lissajous", LissajousSettings{},
                                              lissajousReference));
    LissajousSettings bright;
    // Pushes the glow into its upper clamp, while the dim case below stays near black; both ends
    // of the fall-off matter when far points are skipped.
    bright.amplitude = 9.0f;
    bright.ratioA = 5.0f;
    bright.ratioB = 4.0f;
    cases.append(gridCase<LissajousAnimation>("lissajous bright", bright, lissajousReference));
    LissajousSettings dim;
    dim.amplitude = 0.004f;
    cases.append(gridCase<LissajousAnimation>("lissajous dim", dim, lissajousReference));
    cases.append(gridCase<HarmonographAnimation>("harmonograph", HarmonographSettings{},
                                                 harmonographReference));
    HarmonographSettings wide;
    wide.amplitude = 3.0;
    cases.append(gridCase<HarmonographAnimation>("harmonograph wide", wide, harmonographReference));
    cases.append(gridCase<HelixSnakeAnimation>("helix", HelixSnakeSettings{}, helixReference));
    HelixSnakeSettings thick;
    thick.thickness = 0.4;
    thick.snowCount = 2000;
    thick.direction = FaceDirection(1);
    cases.append(gridCase<HelixSnakeAnimation>("helix thick", thick, helixReference));
    HelixSnakeSettings side;
    side.direction = FaceDirection(2);
    side.useRainbow = true;
    cases.append(gridCase<HelixSnakeAnimation>("helix side", side, helixReference));
    cases.append(gridCase<FlowFieldAnimation>("flow field", FlowFieldSettings{},
                                              flowFieldReference));
    FlowFieldSettings smallBalls;
    smallBalls.ballSize = 0.1;
    smallBalls.numParticles = 900;
    cases.append(gridCase<FlowFieldAnimation>("flow field small", smallBalls, flowFieldReference));
    cases.append(gridCase<GravityWellsAnimation>("gravity wells", GravityWellsSettings{},
                                                 gravityWellsReference));
    GravityWellsSettings crowd;
    crowd.numParticles = 700;
    crowd.ballSize = 2.5;
    cases.append(gridCase<GravityWellsAnimation>("gravity wells crowd", crowd,
                                                 gravityWellsReference));
    cases.append(gridCase<PendulumWaveAnimation>("pendulum wave", PendulumWaveSettings{},
                                                 pendulumReference));
    PendulumWaveSettings many;
    many.numPendulums = 300;
    many.ballSize = 3.0;
    cases.append(gridCase<PendulumWaveAnimation>("pendulum wave many", many, pendulumReference));
    cases.append(gridCase<CyberRainAnimation>("cyber rain", CyberRainSettings{},
                                              cyberRainReference));
    CyberRainSettings dense;
    // 60 × 40 asks for 2400 drops, so many columns overlap and picking the first drop in order
    // really counts.
    dense.dropDensity = 40.0;
    dense.trailLength = 3.0;
    dense.useRandomColors = true;
    dense.direction = FaceDirection(3);
    cases.append(gridCase<CyberRainAnimation>("cyber rain dense", dense, cyberRainReference));
    return cases;
}

// Returns an empty string when the lists match, which the test takes as success. The size check
// comes first because the loop indexes both lists up to the length of the first.
QString firstDifference(const QList<QColor> &actual, const QList<QColor> &expected,
                        const QList<QVector3D> &positions)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes %1 and %2").arg(actual.size()).arg(expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        // Compares the whole QColor, including its colour model, while the message prints 8 bits
        // per channel. Two colours can therefore differ and still be shown with the same text.
        if (actual[i] != expected[i]) {
            return QStringLiteral("LED %1 at (%2, %3, %4): %5 instead of %6")
                .arg(i)
                .arg(positions[i].x())
                .arg(positions[i].y())
                .arg(positions[i].z())
                .arg(actual[i].name(QColor::HexArgb), expected[i].name(QColor::HexArgb));
        }
    }
    return {};
}

} // namespace

class TestVolumeGrid : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test and data row, also after a failed one, so a thread limit
    // does not carry over to the next.
    void cleanup() { setParallelRowsMaxThreads(0); }

    // Every position lands in a cell that lists each object whose box holds it, and the lists
    // keep the objects' order.
    void gridListsEveryContainingBox()
    {
        const volume::CellGrid::ItemBox unit{QVector3D(0, 0, 0), QVector3D(10, 10, 10)};
        volume::CellGrid grid(unit.lo, unit.hi, 7);
        std::vector<volume::CellGrid::ItemBox> boxes;
        QRandomGenerator random(42);
        for (int i = 0; i < 60; ++i) {
            // Corners start between -1 and 11 and boxes are up to 3 wide, so some stick out of the
            // 0 to 10 bounds on either side.
            QVector3D lo(float(random.bounded(12.0) - 1.0), float(random.bounded(12.0) - 1.0),
                         float(random.bounded(12.0) - 1.0));
            const QVector3D size(float(random.bounded(3.0)), float(random.bounded(3.0)),
                                 float(random.bounded(3.0)));
            boxes.push_back({lo, lo + size});
        }
        QVERIFY(grid.build(boxes));
        for (int n = 0; n < 20000; ++n) {
            // Points run from -2 to 12, so many lie outside the bounds. cellOf must still give a
            // valid index for them, and that cell must list the outlying boxes that hold the
            // point.
            const QVector3D p(float(random.bounded(14.0) - 2.0), float(random.bounded(14.0) - 2.0),
                              float(random.bounded(14.0) - 2.0));
            const int cell = grid.cellOf(p);
            QVERIFY(cell >= 0 && cell < grid.cellCount());
            QVERIFY(std::is_sorted(grid.itemsBegin(cell), grid.itemsEnd(cell)));
            for (size_t i = 0; i < boxes.size(); ++i) {
                const auto &b = boxes[i];
                const bool inside = p.x() >= b.lo.x() && p.y() >= b.lo.y() && p.z() >= b.lo.z()
                                    && p.x() <= b.hi.x() && p.y() <= b.hi.y() && p.z() <= b.hi.z();
                // Checked in one direction only: a cell may list boxes that do not hold the point,
                // which costs time but not correctness. A missing one would lose an object.
                if (inside)
                    QVERIFY2(std::find(grid.itemsBegin(cell), grid.itemsEnd(cell), int(i))
                                 != grid.itemsEnd(cell),
                             qPrintable(QStringLiteral("box %1 missing").arg(i)));
            }
        }
    }

    // A filter that keeps nothing leaves every cell empty; one that keeps everything lists each
    // object once per overlapped cell.
    void gridFilter()
    {
        volume::CellGrid grid(QVector3D(0, 0, 0), QVector3D(4, 4, 4), 4);
        const std::vector<volume::CellGrid::ItemBox> boxes{{QVector3D(0.5f, 0.5f, 0.5f),
                                                            QVector3D(1.5f, 1.5f, 0.7f)}};
        QVERIFY(grid.build(boxes, 100, [](int, const QVector3D &, const QVector3D &) {
            return false;
        }));
        QCOMPARE(grid.entries().size(), size_t(0));
        QVERIFY(grid.build(boxes));
        // The cells are 1 wide, so the box from 0.5 to 1.5 touches two along x and two along y,
        // while 0.5 to 0.7 stays in one along z: 2 × 2 × 1 = 4.
        QCOMPARE(grid.entries().size(), size_t(4));
    }

    // Boxes that are not finite, or more entries than allowed, refuse the grid.
    void gridRefuses()
    {
        volume::CellGrid grid(QVector3D(0, 0, 0), QVector3D(1, 1, 1), 8);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        QVERIFY(!grid.build({{QVector3D(0, nan, 0), QVector3D(1, 1, 1)}}));
        QVERIFY(!grid.build({{QVector3D(0, 0, 0), QVector3D(1, 1, 1)}}, 100));
        // The box fills the grid and so needs 8 × 8 × 8 = 512 entries. The limit is inclusive: 512
        // is accepted, while 100 is refused above.
        QVERIFY(grid.build({{QVector3D(0, 0, 0), QVector3D(1, 1, 1)}}, 512));
        QVERIFY(volume::allFinite(nullptr, 0));
        const float infinity = std::numeric_limits<float>::infinity();
        const QVector3D bad[2] = {QVector3D(1, 2, 3), QVector3D(0, infinity, 0)};
        QVERIFY(volume::allFinite(bad, 1));
        QVERIFY(!volume::allFinite(bad, 2));
    }

    // The volumes with the grid give exactly the colours of testing every object.
    void sameAsEveryObject_data()
    {
        QTest::addColumn<int>("caseIndex");
        QTest::addColumn<int>("layoutIndex");
        const QList<GridCase> cases = gridCases();
        for (int c = 0; c < cases.size(); ++c)
            for (int l = 0; l < 5; ++l)
                QTest::addRow("%s, layout %d", cases[c].name, l) << c << l;
    }
    void sameAsEveryObject()
    {
        QFETCH(int, caseIndex);
        QFETCH(int, layoutIndex);
        // Copied out, because the list returned by gridCases() is gone at the end of this
        // statement.
        const GridCase c = gridCases()[caseIndex];
        const QList<QVector3D> positions = layout(layoutIndex);
        // The middle set crosses the helix thresholds but not the 0.6 that allows glitches in the
        // rain; the loud one crosses both.
        const AudioFrameData audios[3] = {AudioFrameData(), levels(0.4, 0.3, 0.2),
                                          levels(1.0, 0.9, 1.0)};
        // Time 0 checks the start, and the large values make the wrapped positions and hues go
        // round many times.
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : audios) {
                QList<QColor> expected;
                c.reference(positions, expected, time, audio);
                QList<QColor> actual;
                // A new animation for each frame, so nothing kept from an earlier time or audio
                // level can affect the comparison.
                c.make()->render3DVolume(positions, actual, time, audio);
                const QString difference = firstDifference(actual, expected, positions);
                QVERIFY2(difference.isEmpty(),
                         qPrintable(QStringLiteral("t=%1 low=%2: ").arg(time).arg(audio.low)
                                    + difference));
            }
        }
    }

    // One worker and several give the same colours.
    void workersDoNotMatter()
    {
        const QList<QVector3D> positions = layout(0);
        for (const GridCase &c : gridCases()) {
            QList<QColor> several;
            c.make()->render3DVolume(positions, several, 77.7, levels(0.3, 0.2, 0.1));
            // The limit of 1 applies to the second rendering only. It goes back to 0 before the
            // check, since the next case must start with several workers again.
            setParallelRowsMaxThreads(1);
            QList<QColor> one;
            c.make()->render3DVolume(positions, one, 77.7, levels(0.3, 0.2, 0.1));
            setParallelRowsMaxThreads(0);
            QVERIFY2(one == several, c.name);
        }
    }
};

QTEST_GUILESS_MAIN(TestVolumeGrid)
#include "test_volumegrid.moc"
