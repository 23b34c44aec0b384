// The space scenes drawn by faster methods (Tunnel, Particles, Starfields Tunnel, Hyperspace
// Tunnel) against the drawing code they replace, kept here as the reference. Particles and
// Hyperspace Tunnel must stay identical; the others must look the same (raster/lookalike.h), at
// three sizes, several times, with and without audio levels. The generator words the particles are
// drawn from must be exactly QRandomGenerator's. Starbust and Vibrant CloudSpace are held with the
// gradient tables they fill through (raster/test_gradienttables_lookalike.cpp).

#include <QTest>

#include "animation/audio/audiocommon.h"
#include "animation/audio/flightanimations.h"
#include "animation/audio/particleanimations.h"
#include "animation/geometric/animationcolour.h"
#include "animation/geometric/starfieldstunnelanimation.h"
#include "animation/geometric/tunnelanimation.h"
#include "animation/raster/parallelrows.h"
#include "animation/seededrandom.h"
#include "raster/lookalike.h"
#include "raster/pairtable.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using ilo::AudioFrameData;

using namespace lookalike;
using namespace pairtable;

// ---------------------------------------------------------------------------------------------
// The former drawing code.

namespace oldtunnel {

using namespace ilo::anim;

constexpr double kTableStep = 0.003173828125; // 13 / 4096
constexpr int kTableLast = 4096;
constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x, y, z;
};

// Everything a row needs, prepared before the rows start.
struct FrameValues {
    int width;
    // Scales both axes, which keeps the picture's proportions the same for wide and narrow frames.
    double inverseHeight;
    double focal;
    // Distance flown so far, added to a wall point's depth so that the rings move with time.
    double travel;
    double slices;
    double radiusBase;
    double radiusAmplitude;
    double ringDensity;
    // Share of a tile's width left unlit on either side of it.
    double gap;
    QRgb primary;
    QRgb secondary;
};

constexpr Vec3 kCamera{0.0, 1.85, -1.15};
// Cosine and sine of one angle, about 0.96 radians. They must change together, or rayDirection
// would no longer be a pure rotation.
constexpr double kPitchCos = 0.5735199860724567;
constexpr double kPitchSin = 0.8191915683009983;

// Where a ray first meets the funnel wall.
struct Hit {
    double x, y, z;
    // Distance from the vertical axis, kept from the march so that shade needs no second square
    // root.
    double rho;
};

// Marches kLanes rays side by side from the camera (independent chains keep the processor busy);
// found[i] tells whether ray i met the wall, at hit[i]. A ray depends on its direction's x only
// through x², so mirrored columns share a march.
constexpr int kLanes = 4;
void march(const FrameValues &v, const Vec3 *dir, Hit *hit, bool *found)
{
        double t[kLanes];
    bool active[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) {
        t[lane] = 0.2;
        active[lane] = true;
        found[lane] = false;
    }
    // The march ends after 48 steps at the latest. A ray that has not met the wall by then keeps
    // found at false and gets the secondary colour.
    for (int step = 0; step < 48; ++step) {
        bool any = false;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (!active[lane])
                continue;
            const Vec3 &r = dir[lane];
            const Vec3 p{kCamera.x + t[lane] * r.x, kCamera.y + t[lane] * r.y,
                         kCamera.z + t[lane] * r.z};
            const double rho = std::sqrt(p.x * p.x + p.z * p.z);
            // The profile is looked up by height, shifted by 0.5 and never below 0, so all points
            // under y = -0.5 share the profile's value at 0.
            const double x = std::max(0.0, 0.5 + std::max(-2.5, p.y));
            const double profile = TunnelAnimation::radiusProfile(x);
            // Signed gap between the wall's radius at this height and the point's distance from
            // the axis: positive inside the funnel, negative outside.
            const double d = v.radiusBase + v.radiusAmplitude * profile - rho;
            if (std::abs(d) < 0.015) {
                hit[lane] = {p.x, p.y, p.z, rho};
                found[lane] = true;
                active[lane] = false;
                continue;
            }
            if (p.y < -2.2) {
                active[lane] = false;
                continue;
            }
            // The gap is measured horizontally, not along the ray, so only 0.55 of it is walked: a
            // gap of 0.4 moves the ray 0.22. The minimum of 0.02 keeps a ray that runs close to
            // the wall from stalling.
            t[lane] += std::max(0.02, 0.55 * std::abs(d));
            if (t[lane] > 8.0) {
                active[lane] = false;
                continue;
            }
            // Reached only by lanes that are still marching, so the outer loop stops as soon as
            // all four have hit the wall or left the funnel.
            any = true;
        }
        if (!any)
            break;
    }
}

// The colour of a wall point; `x` is the hit's x, or its negation for the mirrored column.
QRgb shade(const FrameValues &v, const Hit &hit, double x)
{
    // Negating x negates the angle and changes nothing else in the depth or the ring, which is why
    // the mirrored column can reuse the hit.
    const double angle = std::atan2(x, hit.z);
    // Depth grows toward the axis and downward; the added 0.01 keeps the division finite on the
    // axis. A rho of 0.49 at y = 0 gives 2 + 3.6 = 5.6.
    const double depth = 1.0 / (hit.rho + 0.01) + (2.0 - hit.y) * 1.8;
    const int ring = floorToInt(v.ringDensity * (v.travel + depth));
    // Every ring gets its own shift, so the tiles of neighbouring rings do not line up.
    const float offset = TunnelAnimation::hash2D(ring, 20863);
    // The angle is turned into 0..1 and multiplied by the slices: with 20 slices, angle 0 lands at
    // 10 plus the ring's shift. The whole part is the tile, the rest the place within it.
    const double g = v.slices * ((kPi + angle) * (1.0 / (2.0 * kPi))) + offset;
    const int tile = floorToInt(g);
    const double fraction = g - tile;
    // A tile is lit only between its two gaps, the middle 72 percent of it at gap 0.14, and only
    // when its hash passes 0.38, so some tiles stay dark altogether.
    const bool lit = v.gap < fraction && fraction < 1.0 - v.gap
        && TunnelAnimation::hash2D(tile, ring) > 0.38f;
    return lit ? v.primary : v.secondary;
}

Vec3 rayDirection(const FrameValues &v, int x, double ny)
{
    // Taken at the pixel's centre: for a width of 640, column 0 gives -639 and column 639 gives
    // +639 before scaling. This exact symmetry is what renderRow relies on.
    const double nx = v.inverseHeight * ((0.5 + x) * 2.0 - v.width);
    // Tilts the view direction around the x axis, which leaves x untouched. The direction is then
    // brought to length 1, so that t in the march is a true distance.
    Vec3 dir{nx, kPitchCos * ny - kPitchSin * v.focal, kPitchCos * v.focal + kPitchSin * ny};
    const double length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    return {dir.x / length, dir.y / length, dir.z / length};
}

// One row. Column width - 1 - x looks along the ray of column x mirrored in x (its x is exactly
// the negation), so one march gives both pixels.
void renderRow(const FrameValues &v, int y, QRgb *line)
{
    const double ny = 1.0 - (0.5 + y) * 2.0 * v.inverseHeight;
    const int half = v.width / 2;
    // For a width of 5 this is 3: columns 0 and 1 also fill 4 and 3, and column 2 fills only
    // itself.
    const int columns = half + v.width % 2; // the middle column of an odd width has no mirror
    Vec3 dir[kLanes];
    Hit hit[kLanes];
    bool found[kLanes];
    for (int first = 0; first < columns; first += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane)
            dir[lane] = rayDirection(v, std::min(first + lane, columns - 1), ny);
        march(v, dir, hit, found);
        for (int lane = 0; lane < kLanes && first + lane < columns; ++lane) {
            const int x = first + lane;
            const int mirror = v.width - 1 - x;
            line[x] = found[lane] ? shade(v, hit[lane], hit[lane].x) : v.secondary;
            if (mirror != x)
                line[mirror] = found[lane] ? shade(v, hit[lane], -hit[lane].x) : v.secondary;
        }
    }
}

// The picture stores premultiplied pixels.
QRgb premultipliedColour(const QColor &colour, double scale)
{
    QColor copy = colour;
    // The frame's opacity replaces whatever alpha the setting had.
    copy.setAlphaF(unitAlpha(scale));
    return qPremultiply(copy.rgba());
}

QImage render(const ilo::TunnelSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.width() <= 0 || image.height() <= 0)
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);

    FrameValues v;
    v.width = image.width();
    v.primary = premultipliedColour(m_settings.primaryColor, scale);
    v.secondary = premultipliedColour(m_settings.secondaryColor, scale);
    // The speed multiplies the whole elapsed time, so a frame follows from its time and levels
    // alone and nothing is carried over from the frame before.
    const double speed = (1.0 + 0.4 * audio.high + 0.2 * audio.low) * m_settings.speedFactor;
    v.travel = time * speed;
    v.slices = m_settings.radialSlices;
    v.inverseHeight = 1.0 / image.height();
    v.focal = 1.05 * (1.0 + 0.1 * audio.high);
    v.radiusBase = 0.36 + 0.12 * audio.low;
    v.radiusAmplitude = 0.35 + 0.15 * audio.low;
    v.ringDensity = (1.0 + 0.3 * audio.mid) * m_settings.ringFrequency;
    // Louder mids narrow the gaps, from 0.14 in silence to 0.11 at level 1, so the lit part of the
    // tiles grows.
    v.gap = 0.14 - 0.03 * audio.mid;

    // Row pointers come from one bits() call: scanLine() would touch the image's shared data
    // from every worker.
    uchar *const bits = image.bits();
    // Being wider than int, the stride makes y * stride a 64-bit product on 64-bit platforms, so a
    // large picture cannot overflow it.
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [bits, stride, &v](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            renderRow(v, y, reinterpret_cast<QRgb *>(bits + y * stride));
        }
    });
    return image;
}

} // namespace oldtunnel

namespace oldstarfields {

using namespace ilo::anim;
QImage render(const ilo::StarfieldsTunnelSettings &m_settings, QSize size, double rawTime, double scale,
             const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    // Filling comes before the null check, which is harmless because QImage ignores a fill on a
    // null image.
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const int width = image.width();
    const int height = image.height();
    const double W = width;
    const double H = height;
    const double k = heightUnit(height, 400.0);
    const double depth = m_settings.maxDepth;
    // No depth to fly through: only the background.
    if (!(depth > 0.0) || !std::isfinite(depth))
        return image;
    const double T = m_settings.animationSpeed * t;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const int count = objectCount(m_settings.numStars);
    for (int i = 0; i < count; ++i) {
        // Seeded by the star's index alone, so a star keeps its place, pace and starting depth in
        // every frame. The order of the four draws is part of the picture: swapping two of them
        // gives other stars.
        QRandomGenerator random(seedOf(i, 4444u));
        const int sx = random.bounded(-width, width);
        const int sy = random.bounded(-height, height);
        const double factor = 1.0 + random.generateDouble();
        const double z0 = random.generateDouble() * depth;
        const double travel =
            m_settings.starSpeed * T * factor * (1.0 + 5.0 * audio.high) * 50.0;
        // The star flies from the far end toward the viewer and starts again: with depth 1000 and
        // 2300 travelled, the remainder is 300 and z is 700. A negative travel puts z beyond the
        // depth, which nearness later limits to 0.
        double z = depth - std::fmod(travel + z0, depth);
        if (!std::isfinite(z))
            continue;
        // Sends a star that is almost at the eye back to the far end, where its nearness is 0.
        // Dividing by such a small z would throw it far out of the picture.
        if (z < 1.0)
            z += depth;
        const double p = m_settings.focalLength / z;
        const QPointF position(W / 2.0 + sx * p, H / 2.0 + sy * p);
        // Written as a negated whole so that a position that is not a number fails it too.
        if (!(position.x() >= 0.0 && position.x() <= W && position.y() >= 0.0
              && position.y() <= H))
            continue;
        // From 0 at the far end to 1 at the eye; z 250 of 1000 gives 0.75. Colour blend, opacity
        // and radius all follow it.
        const float nearness = float(bounded(1.0f - float(z / depth), 0.0, 1.0));

        QColor colour = m_settings.useFixedColor
            ? m_settings.starColor
            : depthBlend(m_settings.dynamicColor2, m_settings.dynamicColor1, nearness);
        applyAudioTint(colour, t, audio.mid, audio.high);
        // Set after the tint, so the alpha depends on nearness and opacity, whatever the tint did
        // to the colour.
        colour.setAlphaF(unitAlpha(nearness * scale));
        const double radius = nearness * m_settings.starSize * (1.0 + 2.0 * audio.low) * k;
        // Stars less than a pixel across are left out altogether, not drawn faintly.
        if (radius >= 0.5) {
            painter.setBrush(colour);
            painter.drawEllipse(position, radius, radius);
        }
    }
    return image;
}

} // namespace oldstarfields

namespace oldparticles {

using namespace ilo::audio;
QImage render(const ilo::ParticlesSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const double W = image.width();
    const double H = image.height();
    const double A = 40.0 * audio.low;
    const double B = 20.0 * audio.mid;
    const double C = 20.0 * audio.high;
    // Silence gives 0, which puts every particle in the middle of the picture, since both the
    // start distance and the path are multiplied by it. A low level of 1 alone gives 1.2, limited
    // to 1.
    const double spread = clampReal(0.03 * (A + B + C), 0.0, 1.0);
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double f = m_settings.speedFactor * time * 60.0;
    constexpr double P = 111.0;
    // The product is formed in 64 bits so that a huge count cannot overflow before it is limited.
    // There are at least 40 particles; a count of 10 gives 300.
    const int n = int(std::clamp<qint64>(qint64(m_settings.count) * 30, 40, kMaxElements));
    const double limit = 0.45 * std::min(W, H) * spread;
    const int saturation = std::clamp(smallInt(3.0 * B) + 160, 60, 255);
    const int value = std::clamp(smallInt(4.0 * C) + 160, 80, 255);

    for (int i = 0; i < n; ++i) {
        // The particles are spread evenly over one life of 111. With n = 300 and f = 100, particle
        // 150 has u = 155.5, so it is in life 1 at age 44.5.
        const double u = f + (P / n) * i;
        const int life = floorInt(u / P);
        const double tau = std::fmod(u, P);
        if (!std::isfinite(tau))
            continue;
        // The life number is part of the seed, so a particle draws the same values throughout one
        // life and moves smoothly, then gets a new start, direction and size in the next. The
        // draws must stay in this order.
        QRandomGenerator generator(seedOf(qint64(i) * 1000, life));
        const double alpha = 2.0 * M_PI * generator.generateDouble();
        const double rho = generator.generateDouble() * limit;
        const QPointF start(W / 2.0 + rho * std::cos(alpha), H / 2.0 + rho * std::sin(alpha));
        const double beta = 2.0 * M_PI * generator.generateDouble();
        const double v = 0.07 * 50.0 * generator.generateDouble();
        // Closed form of a speed that drops by 2 percent per unit of age, so no step-by-step state
        // is needed. The path approaches 50 and has reached about 44.7 at age 111.
        const double travelled = (1.0 - std::pow(0.98, tau)) / 0.02;
        const QPointF p = start + QPointF(v * std::cos(beta), v * std::sin(beta)) * travelled * spread;
        if (p.x() < -50.0 || p.x() > W + 50.0 || p.y() < -50.0 || p.y() > H + 50.0)
            continue;
        // The life left in the particle. In silence it falls to 0.001 at age 111, just lasting the
        // whole life; at low level 1 the loss is 0.041 per unit and it ends near age 24.
        const double lambda = 1.0 - tau * (0.009 + 0.0008 * A);
        if (!(lambda > 0.0))
            continue;
        const double r0 = m_settings.size * (0.6 + 0.6 * generator.generateDouble());
        const double radius = (1.0 + 0.03 * A) * (0.4 + 0.6 * lambda) * r0;
        QColor colour = m_settings.baseColor;
        if (m_settings.randomColor) {
            const double g = safeFmod(20.0 * time + 5.0 * i, 360.0);
            // Shifts the hue by -20 to 19 around a value that moves with time and index. It is the
            // last draw of the particle, so leaving it out for a fixed colour changes none of the
            // others.
            const int hue = wrapHue(toInt(g + generator.bounded(40) - 20));
            colour = QColor::fromHsv(hue, saturation, value, 255);
        }
        if (!std::isfinite(radius))
            continue;
        painter.setBrush(withAlpha(colour, std::min(1.0, lambda) * opacity));
        painter.drawEllipse(p, radius, radius);
    }
    return image;
}

} // namespace oldparticles

namespace oldhyperspace {

using namespace ilo::audio;
QImage render(const ilo::HyperspaceTunnelSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const double W = image.width();
    const double H = image.height();
    // From here on coordinates are measured from the middle of the picture, so the projection
    // needs no offset and the bounds check runs from minus half to plus half.
    painter.translate(W / 2.0, H / 2.0);
    const double A = 50.0 * audio.low;
    const double u = unitScale(image.size());
    const double opacity = clampReal(scale, 0.0, 1.0);
    const double flight = (1.0 + 0.1 * A) * m_settings.speedFactor * time * 600.0;
    const double warp = (1.0 + 0.1 * A) * 600.0;
    const bool white = 20.0 * audio.high > 10.0;
    const int count = std::clamp(m_settings.starCount, 0, kMaxElements);

    for (int i = 0; i < count; ++i) {
        QRandomGenerator first(seedOf(qint64(i) * 4444));
        // Starting depth between 1 and 1000, from a generator seeded by the index alone, so it
        // stays the same over all passes.
        const double z0 = 1.0 + 999.0 * first.generateDouble();
        const double v = (1000.0 - z0) + flight;
        const int pass = floorInt(v / 999.0);
        // The depth falls from 1000 toward 1 and wraps every 999. A star with z0 = 400 begins at
        // 400; after a flight of 1000, v is 1600, so it is in pass 1 with z = 399.
        const double z = 1000.0 - std::fmod(v, 999.0);
        // Phrased so that a depth that is not a number, from a time without bounds, is skipped as
        // well.
        if (!(z > 1.0))
            continue;
        // The pass belongs to the seed, so a star appears at a new place each time it starts again
        // from far away.
        QRandomGenerator second(seedOf(qint64(i) * 1000, pass));
        const double sx = W * (second.generateDouble() - 0.5);
        const double sy = H * (second.generateDouble() - 0.5);
        const double k = m_settings.fov / z;
        const QPointF p(sx * k, sy * k);
        if (!(p.x() >= -W / 2.0 && p.x() <= W / 2.0 && p.y() >= -H / 2.0 && p.y() <= H / 2.0))
            continue;
        const double nearness = 1.0 - z / 1000.0;
        if (!(nearness > 0.0))
            continue;
        const double radius = 5.0 * nearness * u;
        QColor colour = m_settings.starColor;
        // One star in five turns white when the highs are above 0.5. The number is drawn after the
        // position, so the flash does not move a star, and since the seed is fixed for the pass it
        // does not flicker.
        if (white && second.bounded(100) <= 19)
            colour = Qt::white;
        colour = withAlpha(colour, nearness * opacity);
        // In silence warp is 600 and stars are dots; it passes 1000 once the low level exceeds
        // about 0.133, and they become streaks.
        if (warp <= 1000.0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(p, radius, radius);
        } else {
            // The tail is the same star a little deeper: at warp 1200 it lies 24 further away, so
            // it is projected nearer to the middle and the streak points outward.
            const double k2 = m_settings.fov / (0.02 * warp + z);
            const QPointF tail(sx * k2, sy * k2);
            if (!finitePoint(tail))
                continue;
            painter.setPen(QPen(QBrush(colour), radius, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(tail, p);
        }
    }
    return image;
}

} // namespace oldhyperspace

// ---------------------------------------------------------------------------------------------

Pair pairFor(const QString &name)
{
    if (name == "tunnel")
        return freshPairOf<TunnelAnimation>(ilo::TunnelSettings(), &oldtunnel::render);
    if (name == "starfields")
        return freshPairOf<StarfieldsTunnelAnimation>(ilo::StarfieldsTunnelSettings(),
                                                 &oldstarfields::render);
    if (name == "starfields fixed colour") {
        ilo::StarfieldsTunnelSettings settings;
        settings.useFixedColor = true;
        settings.starSize = 45;
        settings.numStars = 300;
        return freshPairOf<StarfieldsTunnelAnimation>(settings, &oldstarfields::render);
    }
    if (name == "particles")
        return freshPairOf<ParticlesAnimation>(ilo::ParticlesSettings(), &oldparticles::render);
    // Leaves out the hue draw, and a count of 10 gives 300 particles.
    if (name == "particles one colour") {
        ilo::ParticlesSettings settings;
        settings.randomColor = false;
        settings.count = 10;
        return freshPairOf<ParticlesAnimation>(settings, &oldparticles::render);
    }
    if (name == "hyperspace")
        return freshPairOf<HyperspaceTunnelAnimation>(ilo::HyperspaceTunnelSettings(),
                                                 &oldhyperspace::render);
    // An unknown name gives a pair without drawing functions, which picturesLookTheSame rejects
    // before it compares anything.
    return Pair{};
}

class TestSpaceScenesLookalike : public QObject
{
    Q_OBJECT

private slots:
    void wordsAreTheGenerators_data();
    void wordsAreTheGenerators();
    void drawsAreTheGenerators();
    void drawsPastTheWordsFallBack();
    void manySeedsAndOneSeedShareTheMemo();
    void picturesLookTheSame_data();
    void picturesLookTheSame();
};

// The count is the total number of seeds: the fixed ones come first and the list is filled up with
// spread ones.
void TestSpaceScenesLookalike::wordsAreTheGenerators_data()
{
    QTest::addColumn<int>("perSeed");
    QTest::addColumn<int>("count");
    QTest::newRow("one word") << 1 << 40;
    QTest::newRow("six words, one batch and a bit") << 6 << 17;
    QTest::newRow("kept in the memo") << 16 << 300;
    QTest::newRow("past the memo") << 17 << 33;
    QTest::newRow("the most") << ilo::kMaxSeededWords << 20;
}

// Every word for seeds of every kind (zero, small, large, the largest, spread) equals
// QRandomGenerator's, asked twice (the second time from the memo where it keeps them).
void TestSpaceScenesLookalike::wordsAreTheGenerators()
{
    QFETCH(int, perSeed);
    QFETCH(int, count);
    std::vector<quint32> seeds{0u, 1u, 2u, 4444u, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    // A fixed seed, so a failing run can be repeated with the same list.
    QRandomGenerator spread(20240611u);
    while (int(seeds.size()) < count)
        seeds.push_back(spread.generate());
    for (int round = 0; round < 2; ++round) {
        const std::vector<quint32> words = ilo::seedWords(seeds, perSeed);
        QCOMPARE(words.size(), seeds.size() * size_t(perSeed));
        for (size_t s = 0; s < seeds.size(); ++s) {
            QRandomGenerator generator(seeds[s]);
            for (int j = 0; j < perSeed; ++j) {
                const quint32 expected = generator.generate();
                // The words of one seed lie together: with 6 per seed, word 3 of the third seed is
                // at 2 * 6 + 3 = 15. Comparing by hand lets the failure name the seed, word and
                // round.
                if (words[s * size_t(perSeed) + size_t(j)] != expected)
                    QFAIL(qPrintable(QString("seed %1 word %2 round %3")
                                         .arg(seeds[s]).arg(j).arg(round)));
            }
        }
    }
}

// The draws give QRandomGenerator's values for the calls the particle types make.
void TestSpaceScenesLookalike::drawsAreTheGenerators()
{
    for (quint32 seed : {0u, 7u, 123456u, 4000000000u}) {
        // The calls below use 2 + 1 + 1 + 1 + 2 + 2 + 1 + 2 = 12 words, exactly as many as are
        // worked out here, so none of them needs the fallback.
        const std::vector<quint32> words = ilo::seedWords(std::vector<quint32>{seed}, 12);
        ilo::SeededRandom draws(seed, words.data(), 12);
        QRandomGenerator generator(seed);
        // Both generators advance side by side, so a call that took the wrong number of words
        // would also spoil every comparison after it.
        QCOMPARE(draws.generateDouble(), generator.generateDouble());
        QCOMPARE(draws.bounded(-640, 640), generator.bounded(-640, 640));
        QCOMPARE(draws.bounded(40), generator.bounded(40));
        QCOMPARE(draws.bounded(quint32(1000)), generator.bounded(quint32(1000)));
        QCOMPARE(draws.bounded(2.5), generator.bounded(2.5));
        QCOMPARE(draws.generate64(), generator.generate64());
        QCOMPARE(draws.generate(), generator.generate());
        QCOMPARE(draws.generateDouble(), generator.generateDouble());
    }
}

// A caller that asks for more words than were worked out still gets the generator's.
void TestSpaceScenesLookalike::drawsPastTheWordsFallBack()
{
    const quint32 seed = 987654u;
    // Only two words are supplied, so the loop runs past them from its third draw on, and the
    // final double is drawn entirely beyond them.
    const std::vector<quint32> words = ilo::seedWords(std::vector<quint32>{seed}, 2);
    ilo::SeededRandom draws(seed, words.data(), 2);
    QRandomGenerator generator(seed);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(draws.generate(), generator.generate());
    QCOMPARE(draws.generateDouble(), generator.generateDouble());
}

// Words worked out for many seeds serve a generator of one of those seeds, and the other way
// round, without working the seed out again.
void TestSpaceScenesLookalike::manySeedsAndOneSeedShareTheMemo()
{
    const quint32 many = 3141592653u;
    const quint32 one = 2718281828u;
    ilo::seedWords(std::vector<quint32>{many, 17u}, 6);
    {
        // Works out the second seed on its own, without a list, to test the memo from the other
        // side.
        ilo::SeededRandom first(one);
        QCOMPARE(first.generate(), QRandomGenerator(one).generate());
    }
    // The count is taken after both seeds have been worked out once; anything that seeds again
    // from here on would raise it. The plain QRandomGenerator objects used for comparison are a
    // separate class and do not count.
    const int before = ilo::SeededRandom::seedings();
    ilo::SeededRandom fromMany(many);
    QRandomGenerator generator(many);
    // Reads all the words the memo keeps, although only 6 per seed were asked for above.
    for (int i = 0; i < ilo::SeededRandom::kRemembered; ++i)
        QCOMPARE(fromMany.generate(), generator.generate());
    const std::vector<quint32> words = ilo::seedWords(std::vector<quint32>{one}, 16);
    QRandomGenerator oneGenerator(one);
    for (const quint32 word : words)
        QCOMPARE(word, oneGenerator.generate());
    QCOMPARE(ilo::SeededRandom::seedings(), before);
}

void TestSpaceScenesLookalike::picturesLookTheSame_data()
{
    QTest::addColumn<QString>("type");
    // Tells whether the two pictures must match exactly or only look the same.
    QTest::addColumn<bool>("identical");
    QTest::newRow("Tunnel") << "tunnel" << false;
    QTest::newRow("Starfields Tunnel") << "starfields" << false;
    QTest::newRow("Starfields Tunnel, fixed colour, large stars") << "starfields fixed colour"
                                                                   << false;
    QTest::newRow("Particles") << "particles" << true;
    QTest::newRow("Particles, one colour") << "particles one colour" << true;
    QTest::newRow("Hyperspace Tunnel") << "hyperspace" << true;
}

// Two sizes, four times, three audio levels and two opacities; and two moments at 1920 x 1080.
void TestSpaceScenesLookalike::picturesLookTheSame()
{
    QFETCH(QString, type);
    QFETCH(bool, identical);
    Pair pair = pairFor(type);
    // A pair without both functions would otherwise be called empty, so a mistyped name fails
    // here.
    QVERIFY(pair.now && pair.before);
    // pairFor leaves this flag alone, so it has to be set from the data row before the comparison
    // runs.
    pair.identical = identical;
    pairLooksAsBeforeThroughout(pair);
}

QTEST_MAIN(TestSpaceScenesLookalike)
#include "test_spacescenes_lookalike.moc"
