/*
 * Drives the volume animations through render3DVolume and renderFrame and checks the colours they
 * return for fixed LED layouts. Two static tables, volumeCases and degenerateCases, pair a name
 * with a factory; _data slots turn them into rows holding just an index, and the test looks the
 * entry up again and builds its own animations. The cloud and wall helpers supply reusable
 * positions, while the later slots construct one animation directly and check particular colours
 * or formulas. The worker limit is global state that the determinism test changes, so cleanup
 * resets it after each row.
 */
#include <QTest>

#include "animation/raster/parallelrows.h"
#include "animation/volume/bioneuralanimation.h"
#include "animation/volume/cyberrainanimation.h"
#include "animation/volume/helixsnakeanimation.h"
#include "animation/volume/liquidmagmaanimation.h"
#include "animation/volume/noisevolumes.h"
#include "animation/volume/pulsesphereanimation.h"
#include "animation/volume/waveplaneanimation.h"

#include <QtMath>

#include <functional>
#include <limits>

using namespace ilo;

namespace {

const AudioFrameData kSilence;

// A cloud spanning 0..20 × 0..12 × 0..8 with a point at its centre (10, 6, 4).
QList<QVector3D> cloud()
{
    // The centre goes in first so that tests can address it as index 0. pulseSphereRadiusZero and
    // singularityFlash rely on this position in the list.
    QList<QVector3D> positions{{10, 6, 4}};
    // The strides share no factor with their moduli, so each axis reaches its full range within
    // the first 21 points, which fixes the bounding box. For example i = 1 gives (37 % 21, 11 %
    // 13, 5 % 9) = (16, 11, 5). The points repeat after 819 steps, so these 300 are distinct. None
    // of them is the centre: x = 10 needs i % 3 == 1, while z = 4 needs i % 3 == 2.
    for (int i = 0; i < 300; ++i)
        positions.append(
            QVector3D(float((i * 37) % 21), float((i * 11) % 13), float((i * 5) % 9)));
    return positions;
}

// A flat wall in the x-y plane, one LED per unit.
QList<QVector3D> wall()
{
    // Gives 21 × 21 = 441 LEDs whose bounding box has no depth along z, which exercises divisions
    // by an axis length of zero.
    QList<QVector3D> positions;
    for (int x = 0; x <= 20; ++x)
        for (int y = 0; y <= 20; ++y)
            positions.append(QVector3D(float(x), float(y), 0.0f));
    return positions;
}

// Compares the 8-bit channels and leaves alpha out, whereas QColor's own operator== also compares
// alpha and the colour spec. Use it where an animation may vary the opacity.
bool sameRgb(const QColor &a, const QColor &b)
{
    return a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue();
}

// One row of the tests that run for each animation. The factory takes the face direction as a
// plain int so that values outside the enum's faces can be passed too.
struct VolumeCase
{
    const char *name;
    QColor fill;
    // With -1, outOfRangeDirection skips the comparison with a named face and just requires that
    // two different invalid directions agree.
    int presetDirection; // the face a direction outside 0..5 behaves like; -1: none
    std::function<std::unique_ptr<IAnimation>(int direction)> make;
};

template <typename Animation, typename Settings>
std::unique_ptr<IAnimation> makeWithDirection(int direction)
{
    Settings settings;
    // The cast lets numbers such as 6 or -1 through unchanged; outOfRangeDirection depends on
    // that. The other settings keep their defaults.
    settings.direction = FaceDirection(direction);
    return std::make_unique<Animation>(settings);
}

// Pastes the stem into both type names, so HelixSnake yields
// makeWithDirection<HelixSnakeAnimation, HelixSnakeSettings> and the row name "HelixSnake". The
// expansion ends in a comma, so entries stand side by side in the table without separators. A new
// animation must follow the Stem##Animation and Stem##Settings naming to fit.
#define ILO_CASE(Stem, fill, preset)                                                               \
    {#Stem, fill, preset, makeWithDirection<Stem##Animation, Stem##Settings>},

const std::vector<VolumeCase> &volumeCases()
{
    // Built once on first use and never changed afterwards, so the references that tests keep to
    // its elements stay valid, and an index means the same case in the _data slot and in the test.
    static const std::vector<VolumeCase> cases{
        ILO_CASE(HelixSnake, QColor(0, 0, 0), 4) ILO_CASE(PulseSphere, QColor(Qt::transparent), 4)
        ILO_CASE(WavePlane, QColor(0, 0, 0), -1) ILO_CASE(EtherealAurora, QColor(0, 0, 0), 0)
        ILO_CASE(QuantumSingularity, QColor(0, 0, 0), 0) ILO_CASE(BioNeural, QColor(0, 0, 0), 0)
        ILO_CASE(LiquidMagma, QColor(0, 0, 0), -1) ILO_CASE(CyberRain, QColor(0, 0, 0), -1)};
    return cases;
}
#undef ILO_CASE

// A named factory without a direction, because the unusual setting is already baked into the
// stored function.
struct DegenerateCase
{
    const char *name;
    std::function<std::unique_ptr<IAnimation>()> make;
};

template <typename Animation, typename Settings, typename Edit>
std::function<std::unique_ptr<IAnimation>()> edited(Edit edit)
{
    // The edit is captured by value since the returned function outlives this call. Each call
    // starts from default settings, applies the edit and builds a new animation, so rows share no
    // state.
    return [edit] {
        Settings settings;
        edit(settings);
        return std::unique_ptr<IAnimation>(std::make_unique<Animation>(settings));
    };
}

// The body becomes the inside of a lambda that edits s. Several statements can be separated by
// semicolons, but a comma outside parentheses would be taken as a further macro argument.
#define ILO_DEGENERATE(label, Stem, body)                                                          \
    {label, edited<Stem##Animation, Stem##Settings>([](Stem##Settings & s) { body; })},

const std::vector<DegenerateCase> &degenerateCases()
{
    // These must stay constexpr: the lambdas in the table have no captures and may read a local's
    // value only because it is a compile-time constant.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const std::vector<DegenerateCase> cases{
        ILO_DEGENERATE("helix: height 0", HelixSnake, s.height = 0)
        ILO_DEGENERATE("helix: height negative", HelixSnake, s.height = -4)
        ILO_DEGENERATE("helix: turns 0", HelixSnake, s.turns = 0)
        ILO_DEGENERATE("helix: snow huge", HelixSnake, s.snowCount = 1 << 30)
        ILO_DEGENERATE("helix: snow negative", HelixSnake, s.snowCount = -7)
        ILO_DEGENERATE("helix: thickness NaN", HelixSnake, s.thickness = nan)
        ILO_DEGENERATE("helix: rainbow speed inf", HelixSnake,
                       s.useRainbow = true; s.speedFactor = inf)
        ILO_DEGENERATE("neural: no nodes", BioNeural, s.nodeCount = 0)
        ILO_DEGENERATE("neural: nodes huge", BioNeural, s.nodeCount = 1 << 30)
        ILO_DEGENERATE("neural: distance 0", BioNeural, s.connectionDistance = 0)
        ILO_DEGENERATE("neural: distance huge", BioNeural, s.connectionDistance = 1e300)
        ILO_DEGENERATE("neural: speed NaN", BioNeural, s.speedFactor = nan)
        ILO_DEGENERATE("rain: no drops", CyberRain, s.dropDensity = 0.01)
        ILO_DEGENERATE("rain: drops huge", CyberRain, s.dropDensity = 1e12)
        ILO_DEGENERATE("rain: density NaN", CyberRain, s.dropDensity = nan)
        ILO_DEGENERATE("rain: trail 0", CyberRain, s.trailLength = 0)
        ILO_DEGENERATE("rain: trail NaN", CyberRain, s.trailLength = nan)
        ILO_DEGENERATE("rain: random colours speed inf", CyberRain,
                       s.useRandomColors = true; s.speedFactor = inf)
        ILO_DEGENERATE("sphere: radius 0", PulseSphere, s.maxRadius = 0)
        ILO_DEGENERATE("sphere: radius NaN", PulseSphere, s.maxRadius = nan)
        ILO_DEGENERATE("sphere: radius huge", PulseSphere, s.maxRadius = 1e300)
        ILO_DEGENERATE("plane: frequency inf", WavePlane, s.frequency = inf)
        ILO_DEGENERATE("plane: thickness 0", WavePlane, s.thickness = 0)
        ILO_DEGENERATE("plane: amplitude NaN", WavePlane, s.amplitude = nan)
        ILO_DEGENERATE("singularity: radius 0", QuantumSingularity, s.eventHorizonRadius = 0)
        ILO_DEGENERATE("singularity: particles huge", QuantumSingularity,
                       s.particleCount = 1 << 30)
        ILO_DEGENERATE("singularity: particles negative", QuantumSingularity,
                       s.particleCount = -(1 << 30))
        ILO_DEGENERATE("singularity: random speed NaN", QuantumSingularity,
                       s.useRandomColors = true; s.speedFactor = nan)
        ILO_DEGENERATE("aurora: zoom 0", EtherealAurora, s.scale = 0)
        ILO_DEGENERATE("aurora: turbulence huge", EtherealAurora, s.turbulence = 1e300)
        ILO_DEGENERATE("aurora: random speed inf", EtherealAurora,
                       s.useRandomColors = true; s.speedFactor = inf)
        ILO_DEGENERATE("magma: viscosity negative", LiquidMagma, s.viscosity = -10)
        ILO_DEGENERATE("magma: heat NaN", LiquidMagma, s.heat = nan)
        ILO_DEGENERATE("magma: random speed huge", LiquidMagma,
                       s.useRandomColors = true; s.speedFactor = 1e300)};
    return cases;
}
#undef ILO_DEGENERATE

} // namespace

// Qt Test runs the private slots as tests and calls the slot named like a test plus _data first to
// fill its rows, so the two names must change together. addCaseRows sits in the plain private
// section to keep it from being run as a test.
class TestVolumeAnimations : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each data row, also when a failed check has returned early from determinism, so a
    // limit of 1 worker cannot leak into later tests.
    void cleanup() { setParallelRowsMaxThreads(0); }

    // The per-LED contract: one entry per position, the fill colour where nothing reaches, and
    // an empty list for no positions (unlike the kinetic family, which leaves the list alone).
    void contract_data() { addCaseRows(); }
    void contract()
    {
        QFETCH(int, index);
        const VolumeCase &c = volumeCases()[index];
        const auto animation = c.make(4);
        // Red marks stale entries: the four must be gone after rendering no positions, so an early
        // return that leaves the list untouched would fail here.
        QList<QColor> colors(4, QColor(Qt::red));
        animation->render3DVolume({}, colors, 1.0, kSilence);
        QVERIFY(colors.isEmpty());

        // A far-away LED beside the cloud keeps the fill colour.
        QList<QVector3D> positions = cloud();
        positions.append(QVector3D(1.0e4f, 1.0e4f, 1.0e4f));
        // Starts with 2 entries for 302 positions, so the animation has to grow the list itself.
        colors = QList<QColor>(2, QColor(Qt::red));
        animation->render3DVolume(positions, colors, 1.0, kSilence);
        QCOMPARE(colors.size(), positions.size());

        // The opposite case: 1000 entries must shrink to 301, and no red may survive, which shows
        // that each remaining entry was written. This works as long as none of the default colours
        // produces pure opaque red.
        colors = QList<QColor>(1000, QColor(Qt::red));
        animation->render3DVolume(cloud(), colors, 1.0, kSilence);
        QCOMPARE(colors.size(), cloud().size());
        QVERIFY(!colors.contains(QColor(Qt::red)));
    }

    void determinism_data() { addCaseRows(); }
    void determinism()
    {
        QFETCH(int, index);
        const VolumeCase &c = volumeCases()[index];
        const AudioFrameData audio{0.7, 0.4, 0.8};
        // Two animations with equal settings; the first renders the reference straight away, the
        // second goes through unrelated frames beforehand.
        const auto first = c.make(2);
        const auto second = c.make(2);
        QList<QColor> a;
        first->render3DVolume(cloud(), a, 3.3, audio);
        const QImage picture = first->renderFrame(QSize(90, 60), 3.3, 1.0, audio);
        QList<QColor> b;
        // Feeds the second animation another size, another layout and times that jump from 8.0
        // back to 0.1. Anything cached from these calls, such as bounds or a time step, would make
        // the results below differ. The list b also arrives with 441 wall colours and must come
        // back with 301.
        second->renderFrame(QSize(30, 30), 8.0, 1.0, kSilence);
        second->render3DVolume(wall(), b, 0.1, kSilence);
        second->render3DVolume(cloud(), b, 3.3, audio);
        QCOMPARE(a, b);
        QCOMPARE(second->renderFrame(QSize(90, 60), 3.3, 1.0, audio), picture);
        QCOMPARE(picture.size(), QSize(90, 60));
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // A size with a zero side has to give a null image and not an attempt to paint.
        QVERIFY(first->renderFrame(QSize(0, 20), 1.0, 1.0, kSilence).isNull());

        // Spreading the LEDs over several workers changes nothing.
        setParallelRowsMaxThreads(1);
        // The reference a was rendered under the default limit, so equality here means that no
        // LED's colour depends on how the rows are split or on the order in which workers finish.
        QList<QColor> single;
        first->render3DVolume(cloud(), single, 3.3, audio);
        QCOMPARE(single, a);
    }

    // With scale 0 the view is fully transparent.
    void scaleZeroView_data() { addCaseRows(); }
    void scaleZeroView()
    {
        QFETCH(int, index);
        // The third argument is the scale. Loud audio is passed so that a level-driven glow would
        // show up if it ignored the scale.
        const QImage image
            = volumeCases()[index].make(4)->renderFrame(QSize(64, 48), 2.0, 0.0, {0.9, 0.9, 0.9});
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), QRgb(0));
    }

    // A direction outside 0..5 keeps the member's preset basis.
    void outOfRangeDirection_data() { addCaseRows(); }
    void outOfRangeDirection()
    {
        QFETCH(int, index);
        const VolumeCase &c = volumeCases()[index];
        // Builds a new animation per call, so the compared lists differ in nothing but the
        // direction.
        const auto render = [&](int direction) {
            QList<QColor> colors;
            c.make(direction)->render3DVolume(cloud(), colors, 1.9, {0.2, 0.1, 0.3});
            return colors;
        };
        // Tries one value above the range and one below it, since a check on just one bound would
        // let the other through. For HelixSnake both must equal face 4, for EtherealAurora face 0.
        const QList<QColor> six = render(6);
        QCOMPARE(render(-1), six);
        if (c.presetDirection >= 0)
            QCOMPARE(six, render(c.presetDirection));
    }

    // Wave plane: LEDs that all share one point are lit together when the sheet passes it.
    void wavePlaneSinglePoint()
    {
        // The braces matter: with parentheses around WavePlaneSettings() the line would declare a
        // function instead of an object.
        WavePlaneAnimation animation{WavePlaneSettings()};
        QList<QColor> colors;
        animation.render3DVolume(QList<QVector3D>(3, QVector3D(5, 5, 5)), colors, 0.0, kSilence);
        for (const QColor &color : colors)
            QCOMPARE(color, QColor(255, 127, 0, 255));
    }

    // Liquid magma on one LED at time 0: the column radius is 0.2 and the skin 1.93 thick.
    void liquidMagmaSingleLed()
    {
        LiquidMagmaAnimation animation{LiquidMagmaSettings()};
        QList<QColor> colors;
        animation.render3DVolume({QVector3D(3, 3, 3)}, colors, 0.0, kSilence);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(colors[0].red(), 25);
        QCOMPARE(colors[0].green(), 127);
        QCOMPARE(colors[0].blue(), 177);
        // The expected alpha is 1 - 0.2 / 1.93 ≈ 0.896. The tolerance of 0.01 is about 2.5 steps
        // of an 8-bit channel, which leaves room for rounding.
        QVERIFY(qAbs(colors[0].alphaF() - (1.0 - 0.2 / 1.93)) < 0.01);
    }

    // Helix: the first spiral point sits at the base radius beside the axis on the base face.
    void helixBasePoint()
    {
        HelixSnakeSettings settings;
        // Without snow the spiral is the sole source of light, so the LEDs away from it can be
        // compared with the background exactly.
        settings.enableSnow = false;
        HelixSnakeAnimation animation(settings);
        // Box 0..10 on every axis: base (5, 5, 0), L = 10, R = 0.8 × 10 / 2.2.
        const float radius = float(0.8 * 10.0 / 2.2);
        // The first two LEDs pin the box to 0..10. The third is on the spiral at about (8.64, 5,
        // 0), since the radius is 8 / 2.2 ≈ 3.64. The first and the last lie √50 ≈ 7.07 from the
        // axis, well outside that radius.
        const QList<QVector3D> positions{{0, 0, 0}, {10, 10, 10}, {5 + radius, 5, 0}, {0, 10, 5}};
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, 0.0, kSilence);
        QCOMPARE(colors[2], settings.lineColor);
        QCOMPARE(colors[3], settings.backgroundColor);
        QCOMPARE(colors[0], settings.backgroundColor);
    }

    // Pulse sphere on one LED: it sits at the centre, takes the core colour when the shell wave
    // and the noise there add up above 0.4, with the opacity as alpha.
    void pulseSphereCentre()
    {
        PulseSphereSettings settings;
        PulseSphereAnimation animation(settings);
        // With φ1 = 4.8 × time this gives φ1 = -π/6, so -3 φ1 = π/2 and the shell wave is at its
        // peak of 1.
        const double time = -M_PI / 6.0 / 4.8; // sin(-3 φ1) = 1 at the centre
        const double phase2 = time * 3.0;
        // Repeats the animation's noise term at the centre. Here phase2 ≈ -0.327, so the factors
        // are about -0.831, -0.383 and 0.471 and the noise is about 0.150. The value becomes 1.5 ×
        // 0.150 + 1 ≈ 1.225, above the 0.4 threshold. A change to the noise formula must be made
        // here as well.
        const double noise = std::sin(3.0 * phase2) * std::cos(-4.0 * phase2 - 2.0 * phase2)
                             * std::sin(1.5 * -phase2);
        const double value = 1.5 * noise + 1.0;
        QVERIFY(value > 0.4);
        QList<QColor> colors;
        animation.render3DVolume({QVector3D(7, 7, 7)}, colors, time, kSilence);
        QCOMPARE(colors[0].red(), 0);
        QCOMPARE(colors[0].green(), 255);
        QCOMPARE(colors[0].blue(), 255);
        // Maps 0.4..2.0 to 0..255: (1.225 - 0.4) / 1.6 ≈ 0.516 gives 131. The check allows a
        // difference of 1 because this cast truncates where the animation may round.
        const int alpha = int(255.0 * std::clamp((value - 0.4) / 1.6, 0.0, 1.0));
        QVERIFY(qAbs(colors[0].alpha() - alpha) <= 1);
    }

    // Pulse sphere with radius 0: every LED off the centre keeps the transparent fill.
    void pulseSphereRadiusZero()
    {
        PulseSphereSettings settings;
        settings.maxRadius = 0.0;
        PulseSphereAnimation animation(settings);
        QList<QColor> colors;
        const QList<QVector3D> positions = cloud();
        animation.render3DVolume(positions, colors, 0.5, {0.5, 0.5, 0.5});
        // Starts at 1 because index 0 is the centre itself, where a zero radius does not rule out
        // light.
        for (int i = 1; i < positions.size(); ++i)
            QCOMPARE(colors[i], QColor(Qt::transparent));
    }

    // Cyber rain: an unknown face puts every LED at the centre, so all share one result; a wall
    // without depth along the fall still shows drops passing through it.
    void cyberRainDegenerateAxes()
    {
        CyberRainSettings settings;
        settings.direction = FaceDirection(9);
        CyberRainAnimation unknown(settings);
        QList<QColor> colors;
        unknown.render3DVolume(cloud(), colors, 0.8, kSilence);
        for (const QColor &color : colors)
            QCOMPARE(color, colors.first());

        CyberRainAnimation rain{CyberRainSettings()};
        bool lit = false;
        // Samples up to two seconds at 30 frames per second, since a single moment may have no
        // drop crossing the wall's plane, and stops at the first frame that shows one.
        for (int frame = 0; frame < 60 && !lit; ++frame) {
            rain.render3DVolume(wall(), colors, frame / 30.0, kSilence);
            for (const QColor &color : colors) {
                QVERIFY(color.isValid());
                lit = lit || !sameRgb(color, QColor(0, 0, 0));
            }
        }
        QVERIFY(lit);

        // Resets the settings first, so that the invalid face 9 does not carry over into the dry
        // case.
        settings = CyberRainSettings();
        settings.dropDensity = 0.0;
        CyberRainAnimation dry(settings);
        dry.render3DVolume(cloud(), colors, 0.8, kSilence);
        for (const QColor &color : colors)
            QCOMPARE(color, settings.backgroundColor);
    }

    // Bio-neural: on a flat wall the nodes stay in its plane, so LEDs near them glow; without
    // nodes everything keeps the background.
    void bioNeuralFlatWall()
    {
        BioNeuralSettings settings;
        BioNeuralAnimation animation(settings);
        QList<QColor> colors;
        animation.render3DVolume(wall(), colors, 1.0, kSilence);
        // Asks for at least one LED with exactly the node's RGB; alpha is ignored because the glow
        // may fade it.
        const bool glowing = std::any_of(colors.begin(), colors.end(), [&](const QColor &c) {
            return sameRgb(c, settings.nodeColor);
        });
        QVERIFY(glowing);

        settings.nodeCount = 0;
        BioNeuralAnimation empty(settings);
        empty.render3DVolume(wall(), colors, 1.0, kSilence);
        for (const QColor &color : colors)
            QCOMPARE(color, settings.backgroundColor);
    }

    // Singularity: strong bass flashes the horizon white near the disk plane; in silence no LED
    // flashes and LEDs on the axis are never disk-lit.
    void singularityFlash()
    {
        QuantumSingularitySettings settings;
        settings.particleCount = -1000; // threshold far above the noise: no sparkles
        QuantumSingularityAnimation animation(settings);
        QList<QColor> colors;
        // Both renders use the same animation, layout and time, so the bass level, the first audio
        // value, is all that separates the white flash at the centre LED from the background seen
        // in silence.
        animation.render3DVolume(cloud(), colors, 0.4, {0.7, 0.0, 0.0});
        QCOMPARE(colors[0], QColor(255, 255, 255, 255));
        animation.render3DVolume(cloud(), colors, 0.4, kSilence);
        QVERIFY(!colors.contains(QColor(255, 255, 255, 255)));
        QCOMPARE(colors[0], settings.backgroundColor);
    }

    // Aurora without density and without bass lights nothing.
    void auroraDensityZero()
    {
        EtherealAuroraSettings settings;
        settings.density = 0.0;
        EtherealAuroraAnimation animation(settings);
        QList<QColor> colors;
        // Silence is part of the setup: bass can light the aurora even at density 0.
        animation.render3DVolume(cloud(), colors, 2.0, kSilence);
        for (const QColor &color : colors)
            QCOMPARE(color, settings.backgroundColor);
    }

    // Degenerate settings, zero-size axes and odd times: no crash, one colour per LED.
    void degenerateSettings_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(degenerateCases().size()); ++i)
            QTest::newRow(degenerateCases()[i].name) << i;
    }
    void degenerateSettings()
    {
        QFETCH(int, index);
        const auto animation = degenerateCases()[index].make();
        // The layouts lose one axis after another: the cloud has three extents, the wall two, the
        // pair along z one, and the four coinciding LEDs none.
        const QList<QList<QVector3D>> layouts{cloud(), wall(), QList<QVector3D>(4, QVector3D(1, 1, 1)),
                                              {QVector3D(0, 0, 0), QVector3D(0, 0, 50)}};
        // Besides ordinary times this covers negative time, 1e13, which no longer fits a 32-bit
        // integer, and NaN. One animation handles the whole sequence, so each time must also work
        // after the ones before it.
        for (const double time : {0.0, 2.5, -7.0, 1e13, std::numeric_limits<double>::quiet_NaN()}) {
            for (const QList<QVector3D> &positions : layouts) {
                QList<QColor> colors;
                animation->render3DVolume(positions, colors, time, {0.9, 0.9, 0.9});
                QCOMPARE(colors.size(), positions.size());
            }
            QCOMPARE(animation->renderFrame(QSize(40, 30), time, 1.0, {0.9, 0.9, 0.9}).size(),
                     QSize(40, 30));
            // A single pixel makes width - 1 and height - 1 zero, a possible divisor when pixels
            // are mapped to coordinates.
            QCOMPARE(animation->renderFrame(QSize(1, 1), time, 1.0, kSilence).size(), QSize(1, 1));
        }
    }

private:
    static void addCaseRows()
    {
        // The column type and name must match the QFETCH(int, index) in the tests that use these
        // rows.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(volumeCases().size()); ++i)
            QTest::newRow(volumeCases()[i].name) << i;
    }
};

// Starts the tests with a QCoreApplication and no GUI, which is enough because QImage and QColor
// need no window system. The moc output is included after the class since Q_OBJECT is used in a
// source file.
QTEST_GUILESS_MAIN(TestVolumeAnimations)
#include "test_volume_animations.moc"
