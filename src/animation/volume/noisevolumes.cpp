/*
 * Renders two animated effects, a spiral disc around a dark centre and a drifting aurora, each for
 * an LED volume and for a flat picture. For the volume, the frame's phases are reduced to turns in
 * double, then each chunk of LEDs, projected onto the basis axes, passes through a single
 * precision kernel into stack arrays, and a plain loop colours the LEDs that pass a threshold. The
 * picture evaluates related formulas in double at a fixed set of places and adds the dots up with
 * QPainter. The random places depend only on the dot's index and are cached for the whole process.
 * The settings are only read while rendering.
 */
#include "noisevolumes.h"

#include "projectedchunks.h"
#include "volumeframe.h"

#include "animation/fastmath.h"
#include "animation/kinetic/kineticframe.h"
#include "animation/raster/parallelrows.h"
#include "animation/seededrandom.h"

#include <QMutex>
#include <QtMath>

#include <memory>
#include <vector>

namespace ilo {

using volume::forEachProjectedChunk;
using volume::kChunk;
using volume::ProjectedChunk;

namespace {

// Upper limit for the dots of the singularity's picture, and so also for the size its cache of
// draws can grow to.
constexpr int kMaxDots = 10000;

// The mean of four sines, so within -1..1. The 1.0 under the root keeps the radial term smooth at
// the origin, where a bare distance would have a sharp tip. The kernels below repeat this formula
// in single precision, so a change here has to be made there too.
double plasmaNoiseSingularity(double x, double y, double z, double t)
{
    return (std::sin(2.0 * x + t) + std::sin(2.0 * y + 0.5 * t) + std::sin(2.0 * z + 0.2 * t)
            + std::sin(3.0 * std::sqrt(x * x + y * y + z * z + 1.0) + t))
           / 4.0;
}

double sinDegrees(double degrees)
{
    return std::sin(qDegreesToRadians(degrees));
}

// False only where sinDegrees(degrees) is surely at most one half: the angle, reduced to a turn,
// more than a tenth of a degree outside 30..150. Angles beyond 10^12 degrees (where the
// reduction's rounding nears that margin) and not finite ones answer true.
bool sineMayExceedHalf(double degrees)
{
    // Negated so that NaN, for which every comparison is false, also takes this way out.
    if (!(std::fabs(degrees) < 1e12))
        return true;
    // floor rather than a truncating remainder, so negative angles land in 0..360 as well: -300
    // becomes -300 + 360 = 60 and answers true.
    const double reduced = degrees - 360.0 * std::floor(degrees / 360.0);
    return reduced > 29.9 && reduced < 150.1;
}

// The three draws of each picture dot, from the generator seeded 1024 × dot: the same every
// frame, so drawn once per process, for as many dots as asked for so far.
struct SingularityDot
{
    double radius;  // 5 × the first draw
    double degrees; // 360 × the second
    double height;  // (2 × the third - 1) × 36
};

// Returns a snapshot with at least count dots, possibly more if an earlier call asked for more.
// Dot j has the same values whatever the size, so raising the count adds dots without moving those
// already there.
std::shared_ptr<const std::vector<SingularityDot>> singularityDots(int count)
{
    static QMutex mutex;
    static std::shared_ptr<const std::vector<SingularityDot>> dots
        = std::make_shared<const std::vector<SingularityDot>>();
    // Held while the list grows, so that two threads asking at once do not both extend it.
    QMutexLocker locker(&mutex);
    if (int(dots->size()) < count) {
        // The longer list is built as a copy, never appended in place: callers read their snapshot
        // after the lock is released, and growing the shared vector could move its elements under
        // them.
        auto more = std::make_shared<std::vector<SingularityDot>>(*dots);
        std::vector<quint32> seeds;
        for (int j = int(more->size()); j < count; ++j)
            seeds.push_back(quint32(j) * 1024u);
        for (SeededRandom &random : SeededRandom::of(seeds)) {
            SingularityDot dot;
            // The order of the three draws is part of the result; swapping them would change every
            // dot's place.
            dot.radius = 5.0 * random.generateDouble();
            dot.degrees = 360.0 * random.generateDouble();
            dot.height = (2.0 * random.generateDouble() - 1.0) * 36.0;
            more->push_back(dot);
        }
        dots = std::move(more);
    }
    return dots;
}

// Rotation offset in degrees and hue clock of the singularity.
struct SingularityClock
{
    // Degrees, not reduced to a turn, because other rates are derived from it: half of it for the
    // picture's orbits, a tenth of it for the noise. Wrapping it at 360 would make those jump.
    double omega = 0.0;
    double hue = 0.0;
};

SingularityClock singularityClock(const QuantumSingularitySettings &s, double time,
                                  const AudioFrameData &audio)
{
    // With speedFactor 1, time 2 and a low band of 0.4, omega is 240 + 20 = 260 degrees and hue is
    // 12. The bass shifts the angle directly instead of the speed, so the spiral swings back when
    // the low band falls.
    return {s.speedFactor * time * 120.0 + 50.0 * audio.low, s.speedFactor * time * 6.0};
}

// The aurora's hue for an intensity: trunc(100 I + e) taken modulo 360.
int auroraHue(double intensity, double shift)
{
    // An intensity of 0.85 with a shift of 300 gives 385 and so hue 25.
    return int(volume::wrapHue(std::trunc(100.0 * intensity + shift)));
}

// What the singularity's per-LED terms take from the frame: t = 0.1 ω and the phases in turns,
// reduced in double.
struct SingularityFrame
{
    float spiral = 0.0f;  // ω in degrees, as turns
    float first = 0.0f;   // t
    float second = 0.0f;  // 0.5 t
    float third = 0.0f;   // 2.2 t: sin(2 (h + t) + 0.2 t)
    // Kept in double and unreduced, because the radial term needs the real value inside its square
    // root, where whole turns cannot be taken off.
    double t = 0.0;
};

// The spiral sine s = sin(20 h + λ + ω) in degrees and the plasma noise n of a chunk of LEDs at
// basis coordinates (a, b, h). The noise's radial term, whose argument grows with the time, is
// reduced to turns in double per LED.
ILO_VECTOR_CLONES
void singularityValues(const SingularityFrame &f, const float *as, const float *bs,
                       const float *hs, float *spirals, float *noises, int count)
{
    // The sines take turns, so each factor is divided by a full circle beforehand: degrees by 360,
    // radians by 2π.
    constexpr float kDegree = float(1.0 / 360.0);
    constexpr float kAngle = float(1.0 / fastmath::kTwoPi);
    constexpr float kTwo = float(2.0 / fastmath::kTwoPi);
    constexpr double kThree = 3.0 / fastmath::kTwoPi;
    for (int i = 0; i < count; ++i) {
        const float a = as[i];
        const float b = bs[i];
        const float h = hs[i];
        // 20 degrees per unit of height wind the spiral once around the axis every 18 units; atan2
        // adds the LED's own direction.
        spirals[i] = fastmath::sinTurns(20.0f * kDegree * h
                                        + kAngle * fastmath::atan2Fast(b, a) + f.spiral);
        const double z = double(h) + f.t;
        // This is sin(3 sqrt(a² + b² + z² + 1) + t) with z = h + t, expressed in turns.
        const double radial = kThree * std::sqrt(double(a) * a + double(b) * b + z * z + 1.0)
                              + f.t / fastmath::kTwoPi;
        // Only the fraction matters to the sine. Taking the whole turns off before narrowing,
        // 1234.75 to 0.75 for example, leaves all of the float's precision to the fraction however
        // long the animation has run.
        const float radialTurns = float(radial - std::floor(radial));
        noises[i] = (fastmath::sinTurns(kTwo * a + f.first)
                     + fastmath::sinTurns(kTwo * b + f.second)
                     + fastmath::sinTurns(kTwo * h + f.third) + fastmath::sinTurns(radialTurns))
                    * 0.25f;
    }
}

// What the aurora's per-LED terms take from the frame: phases in turns, reduced in double.
struct AuroraFrame
{
    float phase = 0.0f;      // phase
    float halfPhase = 0.0f;  // 0.5 phase
    float fifthPhase = 0.0f; // 0.2 phase
    float warp = 0.0f;
    float zoom = 0.0f;
    float density = 0.0f;
    // The bass lift at mid height; auroraValues lets it fade towards both ends.
    float low = 0.0f; // 0.3 × the low band
};

// Intensity and colour blend of the aurora at the basis coordinates (a, b, h) of a chunk of
// LEDs, the sines in turns: sin(k x + p) is sinTurns(k / 2π x + p / 2π).
ILO_VECTOR_CLONES
void auroraValues(const AuroraFrame &f, const float *as, const float *bs, const float *hs,
                  float *intensities, float *blends, int count)
{
    constexpr float kTwo = float(2.0 / fastmath::kTwoPi);
    constexpr float kThree = float(3.0 / fastmath::kTwoPi);
    constexpr float kFour = float(4.0 / fastmath::kTwoPi);
    for (int i = 0; i < count; ++i) {
        const float a = as[i];
        const float b = bs[i];
        const float h = hs[i];
        // The warp bends the space before the noise is sampled. Both a2 and b2 are made from the
        // unwarped a and b; feeding a2 into b2 would give another pattern and no longer match the
        // picture's formula.
        const float a2 = a + fastmath::sinTurns(kFour * b + f.phase) * f.warp;
        const float b2 = b + fastmath::cosTurns(kFour * a - f.phase) * f.warp;
        const float h2 = h + fastmath::sinTurns(kTwo * h + f.halfPhase) * f.warp;
        const float x = a2 * f.zoom;
        const float y = b2 * f.zoom;
        // Half the zoom along the axis stretches the pattern to twice its length in that
        // direction.
        const float z = 0.5f * h2 * f.zoom;
        const float n = (fastmath::sinTurns(kTwo * x + f.phase)
                         + fastmath::sinTurns(kTwo * y + f.halfPhase)
                         + fastmath::sinTurns(kTwo * z + f.fifthPhase)
                         + fastmath::sinTurns(kThree * std::sqrt(x * x + y * y + z * z + 1.0f)
                                              + f.phase))
                        * 0.25f;
        // The fade is 1 on the axis, 0.2 at distance 1 and 0 at 1.25. Beyond that it is negative,
        // so with a positive density the noise part can only lower the intensity there.
        const float fade = 1.0f - 0.8f * std::sqrt(a * a + b * b);
        // 2.5 turns are 5π radians, so this is the sin(5π n + 3 h) that the picture computes with
        // std::sin.
        const float s = fastmath::sinTurns(2.5f * n + kThree * h);
        // 1 at mid height and 0 from |h| = 1 outwards, where the max with zero stops the bass from
        // darkening the ends.
        const float level = 1.0f - std::fabs(h);
        intensities[i]
            = f.density * (0.5f + 0.5f * s) * fade + f.low * (level > 0.0f ? level : 0.0f);
        // Weight of the primary colour against the secondary one, in waves that move along the
        // axis with the phase.
        blends[i] = 0.5f * (1.0f + fastmath::sinTurns(kTwo * h + f.phase));
    }
}

} // namespace

// ---- Quantum singularity -------------------------------------------------------------------

QuantumSingularityAnimation::QuantumSingularityAnimation(
    const QuantumSingularitySettings &settings)
    : m_settings(settings)
{
}

// Each LED gets the first of three layers that applies: the disc, then the noise particles, then
// the bass flash. An LED that none of them claims keeps the colour beginVolume left.
void QuantumSingularityAnimation::render3DVolume(const QList<QVector3D> &positions,
                                                 QList<QColor> &colors, double time,
                                                 const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const SingularityClock clock = singularityClock(m_settings, time, audio);
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Front);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double size = box.largestExtent();
    // Scales with the installation: a radius setting of 2 and an extent of 40 give 10, and a low
    // band of 1 swells that to 15.
    const double horizon = m_settings.eventHorizonRadius * size / 8.0 * (1.0 + 0.5 * audio.low);
    // More particles means a lower bar for the noise: a count of 50 gives 0.85, 100 gives 0.75.
    // The noise itself hardly exceeds 1.
    const double threshold = 0.95 - 0.1 * m_settings.particleCount / 50.0;
    // How much saturation the disc loses to the mid band: 0.5 takes off 50 of 255.
    const int paling = kinetic::clampedInt(100.0 * audio.mid, 0, 1000);

    SingularityFrame frame;
    // turnsOf takes radians, hence the conversion of omega from degrees first.
    frame.spiral = fastmath::turnsOf(qDegreesToRadians(clock.omega));
    frame.t = 0.1 * clock.omega;
    frame.first = fastmath::turnsOf(frame.t);
    frame.second = fastmath::turnsOf(0.5 * frame.t);
    frame.third = fastmath::turnsOf(2.2 * frame.t);

    QColor *result = colors.data();
    forEachProjectedChunk<3>(
        positions,
        [&](const QVector3D &position) {
            // Measured from the centre of the LEDs' box, so the effect sits in the middle wherever
            // the installation lies in its coordinates.
            const QVector3D d = position - centre;
            return std::array<float, 3>{QVector3D::dotProduct(d, basis.u),
                                        QVector3D::dotProduct(d, basis.v),
                                        QVector3D::dotProduct(d, basis.axis)};
        },
        [&](const ProjectedChunk<3> &chunk) {
            const float *as = chunk.column[0];
            const float *bs = chunk.column[1];
            const float *hs = chunk.column[2];
            float spirals[kChunk];
            float noises[kChunk];
            const int count = chunk.count;
            QColor *out = result + chunk.start;
            singularityValues(frame, as, bs, hs, spirals, noises, count);
            for (int k = 0; k < count; ++k) {
                const double a = as[k];
                const double b = bs[k];
                const double h = hs[k];
                const double r = std::sqrt(a * a + b * b);
                QColor &led = out[k];
                // The disc is the ring between one and three horizon radii; both bounds breathe
                // with the bass because horizon does.
                if (r > horizon && r < 3.0 * horizon) {
                    // Outside the horizon the divisor stays above 0.5, so there is no division by
                    // zero at the rim. At a sine of 1, an LED 1.5 beyond the horizon gets 1 / 2 =
                    // 0.5. The test q > 0.1 also ends the disc about 9.5 units out, even where
                    // three horizon radii reach further.
                    const double q = spirals[k] / (r - horizon + 0.5);
                    if (q > 0.1) {
                        QColor disk = m_settings.accretionDiskColor;
                        if (m_settings.useRandomColors)
                            disk.setHsv(
                                int(volume::wrapHue(10.0 * std::abs(h) + 10.0 * clock.hue)), 255,
                                255, disk.alpha());
                        // Saturation is floored at 0 since setHsv rejects negative values, while
                        // the hue of -1 that a grey colour reports is accepted. The full value
                        // brightens dark disc colours at the same time.
                        if (audio.mid > 0.3)
                            disk.setHsv(disk.hsvHue(), std::max(0, disk.hsvSaturation() - paling),
                                        255, disk.alpha());
                        led = volume::withAlphaF(disk, q);
                        continue;
                    }
                }
                const double n = noises[k];
                if (n > threshold) {
                    // Opacity climbs from 0 at the threshold to 1 at 0.1 above it, so particles
                    // fade in and out instead of blinking: 0.80 against a threshold of 0.75 gives
                    // 0.5.
                    led = volume::withAlphaF(m_settings.particleColor, 10.0 * (n - threshold));
                    continue;
                }
                // Strong bass fills the dark centre with white, but only in a flat slab a tenth of
                // the extent to either side of the middle, and only where no particle was drawn.
                if (audio.low > 0.6 && std::abs(h) < 0.1 * size && r < horizon)
                    led = QColor(255, 255, 255, 255);
            }
        });
}

// Draws the same spiral as dots on a cylinder around the horizon, then orbiting particles, onto
// the view's background. Unlike the volume it has no noise field and no flash, and the mid band
// does not pale the stripe.
QImage QuantumSingularityAnimation::renderFrame(QSize size, double time, double scale,
                                                const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const SingularityClock clock = singularityClock(m_settings, time, audio);
    // The volume's formula with a fixed extent of 36, the height of the picture's column.
    const double horizon = m_settings.eventHorizonRadius * 36.0 / 8.0 * (1.0 + 0.5 * audio.low);
    const double k = size.height() / 54.0;
    // A horizon or angle that is not finite would spoil every projected point, so the frame stays
    // plain background.
    if (!std::isfinite(horizon) || !std::isfinite(clock.omega))
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Additive, so overlapping dots grow brighter; the order in which they are drawn matters
    // little.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);

    QColor stripe = m_settings.accretionDiskColor;
    // One hue for the whole stripe in a frame, because the pen is set once before the loops; the
    // volume varies it with the height.
    if (m_settings.useRandomColors)
        stripe = QColor::fromHsv(int(volume::wrapHue(std::trunc(10.0 * clock.hue))), 255, 255, 255);
    painter.setPen(QPen(volume::withAlphaF(stripe, scale), 2));
    // The stripe's 36 directions, and only the sines that may pass the threshold worked out.
    constexpr int kDirections = 36;
    // The directions repeat at each of the 300 heights, so 36 sines and cosines serve up to 10800
    // points.
    double cosines[kDirections];
    double sines[kDirections];
    for (int d = 0; d < kDirections; ++d) {
        const double angle = qDegreesToRadians(double(10 * d));
        cosines[d] = std::cos(angle);
        sines[d] = std::sin(angle);
    }
    for (int i = 0; i < 300; ++i) {
        // Heights from -18 up to 17.88 in steps of 0.12.
        const double z = (i / 300.0 - 0.5) * 36.0;
        for (int d = 0; d < kDirections; ++d) {
            const double degrees = 10 * d + 20.0 * z + clock.omega;
            // A cheap test that only throws out angles surely too low; the exact sine below still
            // decides the borderline ones, so the picture is the same as without it.
            if (!sineMayExceedHalf(degrees))
                continue;
            const double s = sinDegrees(degrees);
            if (s <= 0.5)
                continue;
            // Since s lies between 0.5 and 1 here, the stripe bulges 1 to 2 units out from the
            // horizon.
            const double rho = 2.0 * s + horizon;
            painter.drawPoint(volume::isoProject(rho * cosines[d], rho * sines[d], z, size, k));
        }
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(volume::withAlphaF(m_settings.particleColor, scale));
    // The inner clamp comes before the doubling so that a huge count cannot overflow int; the
    // outer one caps the product: 300 gives 600 dots, 7000 gives 10000. A negative count gives
    // none.
    const int dots = std::clamp(2 * std::clamp(m_settings.particleCount, 0, kMaxDots), 0, kMaxDots);
    // Holding the pointer for the whole loop keeps this snapshot alive even if another thread
    // replaces the cached list meanwhile.
    const auto draws = singularityDots(dots);
    for (int j = 0; j < dots; ++j) {
        const SingularityDot &dot = (*draws)[size_t(j)];
        const double rho = dot.radius + horizon;
        // Particles turn at half the stripe's rate, each from its own drawn angle.
        const double orbit = qDegreesToRadians(dot.degrees + clock.omega / 2.0);
        painter.drawEllipse(volume::isoProject(rho * std::cos(orbit), rho * std::sin(orbit),
                                               dot.height, size, k),
                            2.0, 2.0);
    }
    return image;
}

// ---- Ethereal aurora -----------------------------------------------------------------------

namespace {

// 100 layers of 15 dots make 1500 candidates per picture. renderFrame spaces the layers by a
// literal 100.0, which has to follow a change here.
constexpr int kAuroraLayers = 100;
constexpr int kAuroraDots = 15;

// The picture's dots across each layer, from the generator seeded 1000 × layer + dot; the same
// every frame, so drawn once per process.
const std::vector<QPointF> &auroraPlaces()
{
    // Initialised by the first caller; the language makes others wait until it is done, so no
    // mutex is needed, as the size never changes. Places are stored layer by layer, at index i *
    // kAuroraDots + j, with both coordinates in -0.6..0.6.
    static const std::vector<QPointF> places = [] {
        std::vector<quint32> seeds;
        for (int i = 0; i < kAuroraLayers; ++i)
            for (int j = 0; j < kAuroraDots; ++j)
                seeds.push_back(quint32(i) * 1000u + quint32(j));
        std::vector<QPointF> result;
        for (SeededRandom &random : SeededRandom::of(seeds)) {
            const double x = 0.6 * (2.0 * random.generateDouble() - 1.0);
            const double y = 0.6 * (2.0 * random.generateDouble() - 1.0);
            result.emplace_back(x, y);
        }
        return result;
    }();
    return places;
}

} // namespace

EtherealAuroraAnimation::EtherealAuroraAnimation(const EtherealAuroraSettings &settings)
    : m_settings(settings)
{
}

// Serves the picture; the volume goes through auroraValues, which has the same noise written out
// for whole chunks.
double EtherealAuroraAnimation::calculateNoise(double x, double y, double z, double t) const
{
    return plasmaNoiseSingularity(x, y, z, t);
}

// Colours LEDs whose intensity passes 0.1 and uses that intensity as opacity; the others keep what
// beginVolume left.
void EtherealAuroraAnimation::render3DVolume(const QList<QVector3D> &positions,
                                             QList<QColor> &colors, double time,
                                             const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, m_settings.backgroundColor))
        return;
    const double phase = 0.5 * audio.low + m_settings.speedFactor * time * 1.8;
    // Moves the hue only in random colour mode, the one case in which auroraHue is called.
    const double shift = m_settings.useRandomColors ? m_settings.speedFactor * time * 60.0 : 0.0;
    const double warp = 2.0 * m_settings.turbulence;
    const double zoom = m_settings.scale;
    const volume::Basis basis = volume::basisFor(int(m_settings.direction),
                                                 volume::BasisPreset::Front);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double half = box.largestExtent() / 2.0;
    const QColor primary = m_settings.primaryColor;
    const QColor secondary = m_settings.secondaryColor;
    const int primaryRgb[3] = {primary.red(), primary.green(), primary.blue()};
    const int secondaryRgb[3] = {secondary.red(), secondary.green(), secondary.blue()};
    // Brings positions to about -1..1 along the largest extent: with an extent of 40, an LED 10
    // from the centre lands at 0.5. The fade and the bass lift in auroraValues rely on this range.
    const float inverseHalf = float(1.0 / half);

    AuroraFrame frame;
    frame.phase = fastmath::turnsOf(phase);
    frame.halfPhase = fastmath::turnsOf(0.5 * phase);
    frame.fifthPhase = fastmath::turnsOf(0.2 * phase);
    frame.warp = float(warp);
    frame.zoom = float(zoom);
    frame.density = float(m_settings.density);
    frame.low = float(0.3 * audio.low);

    QColor *result = colors.data();
    forEachProjectedChunk<3>(
        positions,
        [&](const QVector3D &position) {
            const QVector3D d = position - centre;
            return std::array<float, 3>{QVector3D::dotProduct(d, basis.u) * inverseHalf,
                                        QVector3D::dotProduct(d, basis.v) * inverseHalf,
                                        QVector3D::dotProduct(d, basis.axis) * inverseHalf};
        },
        [&](const ProjectedChunk<3> &chunk) {
            float intensities[kChunk];
            float blends[kChunk];
            const int count = chunk.count;
            QColor *out = result + chunk.start;
            auroraValues(frame, chunk.column[0], chunk.column[1], chunk.column[2], intensities,
                         blends, count);
            for (int k = 0; k < count; ++k) {
                const double intensity = intensities[k];
                // Negated so that a NaN intensity is skipped too, before it reaches the conversion
                // to an integer hue.
                if (!(intensity > 0.1))
                    continue;
                const double blend = blends[k];
                int rgb[3];
                if (m_settings.useRandomColors) {
                    const QColor c = QColor::fromHsv(auroraHue(intensity, shift), 255, 255);
                    rgb[0] = c.red();
                    rgb[1] = c.green();
                    rgb[2] = c.blue();
                } else {
                    // blend is within about 0..1, so the sums are small and finite.
                    for (int c = 0; c < 3; ++c)
                        rgb[c] = std::clamp(
                            int(primaryRgb[c] * blend + secondaryRgb[c] * (1.0 - blend)), 0, 255);
                }
                // Treble sparkles on the brightest LEDs only: adding 150 to each channel with a
                // cap at 255 turns 50 into 200 and 200 into 255, which pushes the colour towards
                // white.
                if (audio.high > 0.4 && intensity > 0.8)
                    for (int &channel : rgb)
                        channel = std::min(255, channel + 150);
                out[k] = volume::withAlphaF(QColor(rgb[0], rgb[1], rgb[2]), intensity);
            }
        });
}

QImage EtherealAuroraAnimation::renderFrame(QSize size, double time, double scale,
                                            const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, m_settings.backgroundColor, scale);
    if (image.isNull())
        return image;
    const double phase = 0.5 * audio.low + m_settings.speedFactor * time * 1.8;
    const double shift = m_settings.useRandomColors ? m_settings.speedFactor * time * 60.0 : 0.0;
    const double warp = 2.0 * m_settings.turbulence;
    const double zoom = m_settings.scale;
    const double k = size.height() / 54.0;
    // Dots grow with the picture, 5 pixels of radius at a height of 500, so they cover the same
    // share at any size.
    const double radius = size.height() / 100.0;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    const std::vector<QPointF> &places = auroraPlaces();
    for (int i = 0; i < kAuroraLayers; ++i) {
        for (int j = 0; j < kAuroraDots; ++j) {
            const QPointF &place = places[size_t(i * kAuroraDots + j)];
            const double x = place.x();
            const double y = place.y();
            // Layers run from -1 to 0.98, the same normalised range as the volume's height.
            const double z = (i / 100.0 - 0.5) * 2.0;
            const double x2 = x + std::sin(4.0 * y + phase) * warp;
            const double y2 = y + std::cos(4.0 * x - phase) * warp;
            const double n = calculateNoise(x2 * zoom, y2 * zoom, 0.5 * zoom * z, phase);
            // n is within -1..1, so the sine passes through several bands as the noise changes,
            // which draws the curtain's folds.
            const double s = std::sin(5.0 * M_PI * n + 3.0 * z);
            const double intensity = m_settings.density * (0.5 * s + 0.5);
            if (!(intensity > 0.2))
                continue;
            const QColor color = m_settings.useRandomColors
                                     ? QColor::fromHsv(auroraHue(intensity, shift), 255, 255)
                                     : m_settings.primaryColor;
            painter.setBrush(volume::withAlphaF(color, intensity * scale));
            // The warped x2 and y2 only choose the brightness; the dot itself stays at its
            // unwarped place, so the light moves across still dots.
            painter.drawEllipse(volume::isoProject(36.0 * x, 36.0 * y, 36.0 * z, size, k),
                                radius, radius);
        }
    }
    return image;
}

} // namespace ilo
