// The single-precision LED volumes of the sine-noise types and the pulse sphere against their
// former double-precision loops (kept below as the reference): the colours must look the same,
// every channel and the alpha (mean difference at most 2 levels, 99.5 % of the LEDs within 12
// levels). Besides, the singularity's picture against its former drawing, byte for byte.

#include <QTest>

#include "animation/kinetic/kineticframe.h"
#include "animation/raster/parallelrows.h"
#include "animation/volume/noisevolumes.h"
#include "animation/volume/pulsesphereanimation.h"
#include "animation/volume/volumeframe.h"
#include "core/params/settings_3d.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtMath>

#include <functional>

using namespace ilo;

namespace {

// Bundles three band levels for the tests; fields not named here keep the defaults of
// AudioFrameData.
AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// Builds a reproducible point cloud from a linear congruential generator, so each run compares the
// same LEDs. The quint32 state wraps modulo 2^32, which unsigned arithmetic defines. Coordinates
// are whole numbers from 0 to the range inclusive, hence the range + 1 in the modulo.
QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        // The low bits of such a generator repeat with short periods, so the lowest eight are
        // dropped before the modulo. With seed 7 and range 2000 the first state is 1025555898,
        // shifted 4006077, which leaves 75.
        state = state * 1664525u + 1013904223u;
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

// Sum of four sines divided by four, so the result stays within -1 and 1 and can be held against a
// fixed threshold. The 1.0 under the root keeps the radial term smooth at the origin, where at t =
// 0 the value is sin(3) / 4, about 0.035.
double plasmaNoise(double x, double y, double z, double t)
{
    return (std::sin(2.0 * x + t) + std::sin(2.0 * y + 0.5 * t) + std::sin(2.0 * z + 0.2 * t)
            + std::sin(3.0 * std::sqrt(x * x + y * y + z * z + 1.0) + t))
           / 4.0;
}

// The former aurora volume, in double precision throughout.
void auroraReference(const EtherealAuroraSettings &settings, const QList<QVector3D> &positions,
                     QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    // beginVolume fills in the background and sizes the list, as the loop below writes colors[i]
    // without resizing; LEDs skipped with continue therefore keep the background. A false return
    // ends the frame there.
    if (!volume::beginVolume(positions, colors, settings.backgroundColor))
        return;
    // The bass only offsets the phase, while time drives it: with speed factor 1, time 1 and low
    // 0.5 it is 0.25 + 1.8 = 2.05.
    const double phase = 0.5 * audio.low + settings.speedFactor * time * 1.8;
    const double shift = settings.useRandomColors ? settings.speedFactor * time * 60.0 : 0.0;
    const double warp = 2.0 * settings.turbulence;
    const double zoom = settings.scale;
    const volume::Basis basis = volume::basisFor(int(settings.direction),
                                                 volume::BasisPreset::Front);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    // Dividing by half the largest extent makes the pattern independent of the cube's size: in a
    // box 2000 wide, 500 units from the centre become 0.5.
    const double half = box.largestExtent() / 2.0;
    const QColor primary = settings.primaryColor;
    const QColor secondary = settings.secondaryColor;
    for (int i = 0; i < positions.size(); ++i) {
        const QVector3D d = positions[i] - centre;
        const double a = QVector3D::dotProduct(d, basis.u) / half;
        const double b = QVector3D::dotProduct(d, basis.v) / half;
        const double h = QVector3D::dotProduct(d, basis.axis) / half;
        // All three warps read the unwarped a, b and h, so b2 must not be fed with a2. With zero
        // turbulence the coordinates pass unchanged.
        const double a2 = a + std::sin(4.0 * b + phase) * warp;
        const double b2 = b + std::cos(4.0 * a - phase) * warp;
        const double h2 = h + std::sin(2.0 * h + 0.5 * phase) * warp;
        const double n = plasmaNoise(a2 * zoom, b2 * zoom, 0.5 * h2 * zoom, phase);
        // Falls with the distance from the axis: 1 on it, 0.2 at distance 1 and negative beyond
        // 1.25, where the product with the density turns negative too and only the bass term can
        // still light an LED.
        const double fade = 1.0 - 0.8 * std::sqrt(a * a + b * b);
        const double s = std::sin(5.0 * M_PI * n + 3.0 * h);
        // The second term is a bass band around the middle plane: with low 0.9 it adds 0.27 at h =
        // 0 and fades to nothing at |h| = 1.
        const double intensity = settings.density * (0.5 + 0.5 * s) * fade
                                 + 0.3 * audio.low * std::max(0.0, 1.0 - std::abs(h));
        // Written as a negated comparison so that a not-a-number intensity is skipped as well;
        // intensity <= 0.1 would let it through to the colour arithmetic.
        if (!(intensity > 0.1))
            continue;
        const double blend = 0.5 * (1.0 + std::sin(2.0 * h + phase));
        int rgb[3];
        if (settings.useRandomColors) {
            // The fraction is cut off before wrapping, so the hue moves in whole degrees:
            // intensity 0.5 and a shift of 60 give hue 110.
            const QColor c = QColor::fromHsv(
                int(volume::wrapHue(std::trunc(100.0 * intensity + shift))), 255, 255);
            rgb[0] = c.red();
            rgb[1] = c.green();
            rgb[2] = c.blue();
        } else {
            // blend runs from 0 (all secondary) to 1 (all primary). The weighted sum is formed in
            // double precision and only then brought to an integer within 0 to 255.
            rgb[0] = kinetic::clampedInt(primary.red() * blend + secondary.red() * (1.0 - blend),
                                         0, 255);
            rgb[1] = kinetic::clampedInt(
                primary.green() * blend + secondary.green() * (1.0 - blend), 0, 255);
            rgb[2] = kinetic::clampedInt(primary.blue() * blend + secondary.blue() * (1.0 - blend),
                                         0, 255);
        }
        // Treble flash on bright LEDs only. Each channel rises by 150 and stops at 255, so 50
        // becomes 200 and 180 becomes 255, which pales the colour towards white.
        if (audio.high > 0.4 && intensity > 0.8)
            for (int &channel : rgb)
                channel = std::min(255, channel + 150);
        colors[i] = volume::withAlphaF(QColor(rgb[0], rgb[1], rgb[2]), intensity);
    }
}

// The former singularity volume, in double precision throughout.
void singularityReference(const QuantumSingularitySettings &settings,
                          const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                          const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, settings.backgroundColor))
        return;
    // An angle in degrees, converted to radians only where a sine is taken. The bass pushes it
    // ahead by up to 50 degrees for a level of 1.
    const double omega = settings.speedFactor * time * 120.0 + 50.0 * audio.low;
    const double hue = settings.speedFactor * time * 6.0;
    const volume::Basis basis = volume::basisFor(int(settings.direction),
                                                 volume::BasisPreset::Front);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double size = box.largestExtent();
    // An eighth of the volume's size per unit of the setting, widened by the bass: size 2000 and
    // setting 1 give 250 in silence and 312.5 at low 0.5.
    const double horizon = settings.eventHorizonRadius * size / 8.0 * (1.0 + 0.5 * audio.low);
    // More particles lower the bar the noise has to pass: 50 particles give 0.85, 200 give 0.55.
    const double threshold = 0.95 - 0.1 * settings.particleCount / 50.0;
    const int paling = kinetic::clampedInt(100.0 * audio.mid, 0, 1000);
    for (int i = 0; i < positions.size(); ++i) {
        const QVector3D d = positions[i] - centre;
        const double a = QVector3D::dotProduct(d, basis.u);
        const double b = QVector3D::dotProduct(d, basis.v);
        const double h = QVector3D::dotProduct(d, basis.axis);
        const double r = std::sqrt(a * a + b * b);
        const double lambda = qRadiansToDegrees(std::atan2(b, a));
        const double s = std::sin(qDegreesToRadians(20.0 * h + lambda + omega));
        // The three layers are tried in order: disk, particles, then the white core. A layer that
        // paints ends the LED's turn with continue, so changing the order changes the picture.
        if (r > horizon && r < 3.0 * horizon) {
            // r exceeds the horizon here, so the divisor stays above 0.5 and q below 2. As s is at
            // most 1, q > 0.1 can hold only within 9.5 units outside the horizon, however wide the
            // ring allowed by the condition above.
            const double q = s / (r - horizon + 0.5);
            if (q > 0.1) {
                QColor disk = settings.accretionDiskColor;
                if (settings.useRandomColors)
                    disk.setHsv(int(volume::wrapHue(10.0 * std::abs(h) + 10.0 * hue)), 255, 255,
                                disk.alpha());
                // Follows the random hue on purpose of order: it reads back hue and saturation
                // from disk and so pales whichever colour was chosen. At mid 0.5 the saturation
                // drops by 50, for instance from 255 to 205, never below 0.
                if (audio.mid > 0.3)
                    disk.setHsv(disk.hsvHue(), std::max(0, disk.hsvSaturation() - paling), 255,
                                disk.alpha());
                colors[i] = volume::withAlphaF(disk, q);
                continue;
            }
        }
        // The noise takes a, b and h in LED units, not normalised ones, so the grain of the
        // particles does not grow with the cube.
        const double n = plasmaNoise(a, b, h + 0.1 * omega, 0.1 * omega);
        if (n > threshold) {
            // Opacity rises steeply above the threshold: 0.05 over it gives 0.5, and 0.1 over it
            // gives 1.
            colors[i] = volume::withAlphaF(settings.particleColor, 10.0 * (n - threshold));
            continue;
        }
        // A strong bass fills the inside of the horizon with white, but only in a slab of a tenth
        // of the size to either side of the middle plane. Of the test's sound levels only low 0.9
        // reaches this.
        if (audio.low > 0.6 && std::abs(h) < 0.1 * size && r < horizon)
            colors[i] = QColor(255, 255, 255, 255);
    }
}

// The former pulse sphere volume, in double precision throughout.
void pulseReference(const PulseSphereSettings &settings, const QList<QVector3D> &positions,
                    QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    if (!volume::beginVolume(positions, colors, QColor(Qt::transparent)))
        return;
    const double phase1 = 0.5 * (2.0 * audio.low) + settings.speedFactor * time * 4.8;
    const double swell = 1.0 + audio.low;
    const volume::Basis basis = volume::basisFor(int(settings.direction),
                                                 volume::BasisPreset::Top);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double extent = box.largestExtent();
    const double half = extent / 2.0;
    const double mid = 1.5 * audio.mid;
    const double treble = 1.5 * audio.high;
    const double phase2 = 0.5 * treble + settings.speedFactor * time * 3.0;
    const double radius = extent / 2.0 * settings.maxRadius;
    // The bass swells the sphere: extent 2000 and maxRadius 1.2 give a radius of 1200, and low 0.5
    // makes it 1800.
    const double outer = radius * swell;
    // Counts in parts of the extent, so a full wave always spans 2π / 15, about 0.42, of the
    // largest side.
    const double waveNumber = 15.0 / extent;
    const double turn = 0.5 * phase1;
    const double cosTurn = std::cos(turn);
    const double sinTurn = std::sin(turn);
    // Brightness added equally to red, green and blue: audio.mid 0.5 becomes 0.75 after its gain
    // and adds 30. The treble adds its share only above 0.2, measured after its own gain of 1.5.
    int boost = kinetic::clampedInt(40.0 * mid, -1000, 1000);
    if (treble > 0.2)
        boost += kinetic::clampedInt(80.0 * (treble - 0.2), -1000, 1000);
    const QColor edge = settings.edgeColor;
    const QColor core = settings.coreColor;
    const auto pseudoNoise = [](double x, double y, double z) {
        return std::sin(3.0 * x + 2.0 * z) * std::cos(4.0 * y - 2.0 * x)
               * std::sin(3.5 * z + 1.5 * y);
    };
    for (int i = 0; i < positions.size(); ++i) {
        const QVector3D d = positions[i] - centre;
        const double r = d.length();
        // The negation also drops an LED whose distance or limit is not a number.
        if (!(r <= outer))
            continue;
        const double a = QVector3D::dotProduct(d, basis.u) / half;
        const double b = QVector3D::dotProduct(d, basis.v) / half;
        const double c = QVector3D::dotProduct(d, basis.axis) / half;
        // Rotates the noise pattern about the axis by half of phase1. The distance r is
        // unaffected, so the rings of the wave below do not turn.
        const double a2 = cosTurn * a - sinTurn * b;
        const double b2 = sinTurn * a + cosTurn * b;
        const double n = pseudoNoise(2.5 * a2 + phase2, 2.5 * b2 - phase2, 2.5 * c);
        const double wave = std::sin(r * waveNumber - 3.0 * phase1);
        // The noise is a product of three factors within -1 and 1, so in silence it contributes at
        // most 1.5 and the ring wave at most 1. Treble strengthens the noise only.
        const double value = (1.0 + 0.3 * treble) * (1.5 * n) + wave;
        if (!(value > 0.4))
            continue;
        // Maps 0.4 to 0 and 2.0 to 1: a value of 1.2 gives half opacity. The skip above has
        // removed everything up to 0.4.
        const double opacity = std::clamp((value - 0.4) / 1.6, 0.0, 1.0);
        // 0 at the centre (core colour) and 1 at the swollen surface (edge colour). An outer
        // radius of zero still lets the LED at the exact centre through, hence the guard against
        // dividing by it.
        const double mix = outer > 0.0 ? std::clamp(r / outer, 0.0, 1.0) : 0.0;
        const auto channel = [&](int e, int c0) {
            // The mix is truncated to an integer before the boost, and the clamp comes last. Edge
            // 200, core 100 and mix 0.25 give 125; a boost of 30 makes it 155.
            return std::clamp(int(e * mix + c0 * (1.0 - mix)) + boost, 0, 255);
        };
        colors[i] = QColor(channel(edge.red(), core.red()), channel(edge.green(), core.green()),
                           channel(edge.blue(), core.blue()),
                           kinetic::byteOf(255.0 * opacity * swell));
    }
}

using VolumeFn = std::function<void(const QList<QVector3D> &, QList<QColor> &, double,
                                    const AudioFrameData &)>;

// One data row's two renderers behind a common signature, so a single test body serves all three
// animation types.
struct VolumePair
{
    VolumeFn volume;
    VolumeFn reference;
};

// The animation is held by shared pointer because std::function needs a copyable callable. Copies
// of the pair share one animation, so state it keeps between calls carries on from frame to frame,
// while the reference works from its own copy of the settings.
VolumePair auroraPair(const EtherealAuroraSettings &settings)
{
    auto animation = std::make_shared<EtherealAuroraAnimation>(settings);
    return {[animation](const QList<QVector3D> &p, QList<QColor> &c, double t,
                        const AudioFrameData &a) { animation->render3DVolume(p, c, t, a); },
            [settings](const QList<QVector3D> &p, QList<QColor> &c, double t,
                       const AudioFrameData &a) { auroraReference(settings, p, c, t, a); }};
}

VolumePair pulsePair(const PulseSphereSettings &settings)
{
    auto animation = std::make_shared<PulseSphereAnimation>(settings);
    return {[animation](const QList<QVector3D> &p, QList<QColor> &c, double t,
                        const AudioFrameData &a) { animation->render3DVolume(p, c, t, a); },
            [settings](const QList<QVector3D> &p, QList<QColor> &c, double t,
                       const AudioFrameData &a) { pulseReference(settings, p, c, t, a); }};
}

VolumePair singularityPair(const QuantumSingularitySettings &settings)
{
    auto animation = std::make_shared<QuantumSingularityAnimation>(settings);
    return {[animation](const QList<QVector3D> &p, QList<QColor> &c, double t,
                        const AudioFrameData &a) { animation->render3DVolume(p, c, t, a); },
            [settings](const QList<QVector3D> &p, QList<QColor> &c, double t,
                       const AudioFrameData &a) { singularityReference(settings, p, c, t, a); }};
}

// direction is the number of a FaceDirection; the test rows use 0 for front, 2 for left, 3 for
// right and 4 for top. Settings not passed keep their defaults.
QuantumSingularitySettings singularity(int direction, bool random, double horizon, int particles)
{
    QuantumSingularitySettings settings;
    settings.direction = FaceDirection(direction);
    settings.useRandomColors = random;
    settings.eventHorizonRadius = horizon;
    settings.particleCount = particles;
    return settings;
}

PulseSphereSettings pulse(int direction, double maxRadius, double speed)
{
    PulseSphereSettings settings;
    settings.direction = FaceDirection(direction);
    settings.maxRadius = maxRadius;
    settings.speedFactor = speed;
    return settings;
}

EtherealAuroraSettings aurora(int direction, bool random, double turbulence, double scale)
{
    EtherealAuroraSettings settings;
    settings.direction = FaceDirection(direction);
    settings.useRandomColors = random;
    settings.turbulence = turbulence;
    settings.scale = scale;
    return settings;
}

// The singularity's picture as it was drawn: every stripe direction's sine and cosine and every
// dot's three draws worked out per frame.
QImage singularityPictureReference(const QuantumSingularitySettings &settings, QSize size,
                                   double time, double scale, const AudioFrameData &audio)
{
    QImage image = volume::viewBackground(size, settings.backgroundColor, scale);
    // Without an image there is nothing to paint on, and the null image itself is the expected
    // result.
    if (image.isNull())
        return image;
    const double omega = settings.speedFactor * time * 120.0 + 50.0 * audio.low;
    const double hue = settings.speedFactor * time * 6.0;
    // The volume's formula with a fixed scene size of 36 in place of the box's extent: setting 1
    // gives 4.5 in silence.
    const double horizon = settings.eventHorizonRadius * 36.0 / 8.0 * (1.0 + 0.5 * audio.low);
    // Ties the projection's scale to the height alone: 1080 pixels give 20.
    const double k = size.height() / 54.0;
    // Infinite or not-a-number values would reach every projected point, so the plain background
    // is returned before a painter is opened.
    if (!std::isfinite(horizon) || !std::isfinite(omega))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Overlapping points add up instead of covering each other, so each point drawn or left out
    // can change the bytes compared.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    QColor stripe = settings.accretionDiskColor;
    if (settings.useRandomColors)
        stripe = QColor::fromHsv(int(volume::wrapHue(std::trunc(10.0 * hue))), 255, 255, 255);
    painter.setPen(QPen(volume::withAlphaF(stripe, scale), 2));
    // 300 layers from z = -18 to 17.88, with 36 directions each. The pattern turns by 20 degrees
    // per unit of z, so it winds around the axis twice over the height.
    for (int i = 0; i < 300; ++i) {
        const double z = (i / 300.0 - 0.5) * 36.0;
        for (int beta = 0; beta < 360; beta += 10) {
            const double s = std::sin(qDegreesToRadians(beta + 20.0 * z + omega));
            // Only sines above 0.5 are drawn, that is angles between 30 and 150 degrees, about a
            // third of the directions. The radius then lies between 1 and 2 outside the horizon.
            if (s <= 0.5)
                continue;
            const double rho = 2.0 * s + horizon;
            const double angle = qDegreesToRadians(double(beta));
            painter.drawPoint(volume::isoProject(rho * std::cos(angle), rho * std::sin(angle), z,
                                                 size, k));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(volume::withAlphaF(settings.particleColor, scale));
    // The count is clamped before it is doubled, so a huge setting cannot overflow the int. 50
    // particles give 100 dots; from 5000 on the number stays at 10000.
    const int dots = std::clamp(2 * std::clamp(settings.particleCount, 0, 10000), 0, 10000);
    for (int j = 0; j < dots; ++j) {
        // Seeding from the dot's index gives each dot the same place in every frame; only the
        // orbit angle moves it. The draws must stay in the order radius, angle, height, since a
        // swap would hand each value to another coordinate.
        QRandomGenerator random(quint32(j) * 1024u);
        const double rho = 5.0 * random.generateDouble() + horizon;
        const double gamma = 360.0 * random.generateDouble();
        const double z = (2.0 * random.generateDouble() - 1.0) * 36.0;
        // The dots circle at half the stripe's angular speed.
        const double orbit = qDegreesToRadians(gamma + omega / 2.0);
        painter.drawEllipse(volume::isoProject(rho * std::cos(orbit), rho * std::sin(orbit), z,
                                               size, k),
                            2.0, 2.0);
    }
    return image;
}

} // namespace

// Runs each renderer and its reference on identical input. The volumes are compared with
// tolerances, as single and double precision differ in rounding; the picture is compared exactly.
// The data functions supply the rows that QTest feeds to the test of the same name.
class TestNoiseVolumes : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after each data row, failed ones included, so a thread setting cannot carry
    // over into the next.
    void cleanup() { setParallelRowsMaxThreads(0); }

    void looksLikeTheFormerVolume_data()
    {
        QTest::addColumn<VolumePair>("pair");
        QTest::newRow("aurora, top") << auroraPair(aurora(4, false, 0.0, 1.5));
        QTest::newRow("aurora, front, random colours") << auroraPair(aurora(0, true, 0.0, 1.5));
        QTest::newRow("aurora, left, turbulence") << auroraPair(aurora(2, false, 0.4, 3.0));
        QTest::newRow("aurora, top, random, turbulence") << auroraPair(aurora(4, true, 0.2, 0.7));
        QTest::newRow("singularity, top") << singularityPair(singularity(4, false, 1.0, 50));
        QTest::newRow("singularity, front, random colours")
            << singularityPair(singularity(0, true, 1.5, 80));
        QTest::newRow("singularity, left, small, many particles")
            << singularityPair(singularity(2, false, 0.5, 200));
        QTest::newRow("pulse sphere, top") << pulsePair(pulse(4, 1.2, 1.0));
        QTest::newRow("pulse sphere, front, small, fast") << pulsePair(pulse(0, 0.6, 3.0));
        QTest::newRow("pulse sphere, right, large, slow") << pulsePair(pulse(3, 2.0, 0.3));
    }
    void looksLikeTheFormerVolume()
    {
        QFETCH(VolumePair, pair);
        // 20000 LEDs in a flat box with a fixed seed. The tolerance of 99.5 % then leaves room for
        // about 100 LEDs that differ visibly.
        const QList<QVector3D> positions = cloud(20000, 2000, 400, 7u);
        const QList<AudioFrameData> audios{levels(0, 0, 0), levels(0.5, 0.5, 0.5),
                                           levels(0.9, 0.2, 0.8)};
        // The late times strain single precision: at speed factor 1 the aurora's phase reaches
        // about 22222 at the last one, where neighbouring floats lie some 0.002 apart.
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : audios) {
                QList<QColor> colors;
                QList<QColor> expected;
                pair.volume(positions, colors, time, audio);
                pair.reference(positions, expected, time, audio);
                QCOMPARE(colors.size(), positions.size());
                // Guards against an empty success: at least 20 LEDs must differ from the first
                // one, otherwise two blank frames would agree perfectly.
                QVERIFY2(std::count(expected.cbegin(), expected.cend(), expected.first())
                             <= expected.size() - 20,
                         "the frame is uniform: nothing to compare");
                double total = 0.0;
                int far = 0;
                int worst = 0;
                for (int i = 0; i < positions.size(); ++i) {
                    const int diffs[4] = {std::abs(colors[i].red() - expected[i].red()),
                                          std::abs(colors[i].green() - expected[i].green()),
                                          std::abs(colors[i].blue() - expected[i].blue()),
                                          std::abs(colors[i].alpha() - expected[i].alpha())};
                    int largest = 0;
                    for (const int d : diffs) {
                        total += d;
                        // An LED is judged by its worst channel and counts once as far off,
                        // however many channels differ; the mean below spreads over all four.
                        largest = std::max(largest, d);
                    }
                    worst = std::max(worst, largest);
                    if (largest > 12)
                        ++far;
                }
                const double mean = total / (4.0 * positions.size());
                const double within = 1.0 - double(far) / positions.size();
                const QByteArray what = QStringLiteral("time %1, low %2: mean %3, within %4, "
                                                       "worst %5")
                                            .arg(time)
                                            .arg(audio.low)
                                            .arg(mean)
                                            .arg(within)
                                            .arg(worst)
                                            .toUtf8();
                // Prints the figures of passing frames too, which helps when judging how close a
                // change comes to the limits.
                if (qEnvironmentVariableIsSet("ILO_PRINT_VOLUME_DIFFERENCES"))
                    qInfo("%s", what.constData());
                QVERIFY2(mean <= 2.0, what.constData());
                QVERIFY2(within >= 0.995, what.constData());
            }
        }
    }

    // Not-a-number or infinite times leave the background, as before.
    // The picture: the stripe's sines worked out only where they may pass the threshold, the
    // directions' sines and cosines and the dots' draws kept, the same bytes.
    void singularityPictureEqualsTheFormerDrawing_data()
    {
        QTest::addColumn<int>("particles");
        QTest::addColumn<bool>("random");
        QTest::addColumn<double>("horizon");
        QTest::newRow("defaults") << 50 << false << 1.0;
        QTest::newRow("random colours, many dots") << 300 << true << 1.5;
        QTest::newRow("no dots, small") << 0 << false << 0.3;
    }

    void singularityPictureEqualsTheFormerDrawing()
    {
        QFETCH(int, particles);
        QFETCH(bool, random);
        QFETCH(double, horizon);
        QuantumSingularitySettings settings;
        settings.particleCount = particles;
        settings.useRandomColors = random;
        settings.eventHorizonRadius = horizon;
        for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(640, 481),
                                 QSize(333, 97), QSize(3, 2)}) {
            // The last two times make the angle enormous: at speed factor 1 and 1e10 seconds it is
            // 1.2e12 degrees, where doubles are about 0.0002 apart. A rearranged sum could round
            // differently there and move a point across the 0.5 threshold.
            for (const double time : {0.0, 3.7, 1000.0, 12345.6, 3.0e9, 1.0e10}) {
                for (const AudioFrameData &audio : {levels(0, 0, 0), levels(0.9, 0.5, 0.7)}) {
                    // A new animation for each frame, so the comparison does not depend on the
                    // frames before it.
                    QuantumSingularityAnimation animation(settings);
                    // Early frames run at full scale and late ones at 0.6, so both brightnesses
                    // are compared.
                    const double scale = time > 100.0 ? 0.6 : 1.0;
                    if (animation.renderFrame(size, time, scale, audio)
                        != singularityPictureReference(settings, size, time, scale, audio))
                        QFAIL(qPrintable(QStringLiteral("%1x%2 at %3 s, low %4")
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(time)
                                                 .arg(audio.low)));
                }
            }
        }
    }

    // Renders at not-a-number and infinite times and expects a full-length list in which each LED
    // has the background colour, neither an empty list nor stray colours.
    void nonFiniteTimes()
    {
        EtherealAuroraAnimation animation{EtherealAuroraSettings()};
        const QList<QVector3D> positions = cloud(500, 50, 10, 3u);
        for (const double time : {qQNaN(), qInf()}) {
            QList<QColor> colors;
            animation.render3DVolume(positions, colors, time, levels(0, 0, 0));
            QCOMPARE(colors,
                     QList<QColor>(positions.size(), EtherealAuroraSettings().backgroundColor));
        }
    }
};

// A QCoreApplication is enough here, since the tests paint into QImages and open no window.
QTEST_GUILESS_MAIN(TestNoiseVolumes)
#include "test_noisevolumes.moc"
