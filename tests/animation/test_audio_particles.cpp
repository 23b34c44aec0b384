// Fireworks, particles, galaxy, hyperspace tunnel, retro wave and hive.

#include "audioframes.h"

#include "animation/audio/flightanimations.h"
#include "animation/audio/particleanimations.h"

using namespace audioframes;

// Renders single frames of audio-driven animations at a chosen size, time, opacity and set of band
// levels, then compares pixels, brightness or whole images. Threshold tests draw the same moment
// on both sides of a level, so that the sound alone can account for a difference. The degenerate
// tests are table-driven: a _data slot fills a column of makers, and the slot of the same name
// runs once per row, builds the animation and renders it. No state is shared between slots, as
// each builds its own animations.
class TestAudioParticles : public QObject
{
    Q_OBJECT

private slots:
    void particlesCollapseInSilence();
    void particleCountHasAFloor();
    void galaxyStarsGrowOnlyAboveHalfTreble();
    void hyperspaceWhiteStarsOnlyAboveHalfTreble();
    void hyperspaceStreaksAboveWarpSpeed();
    void retroWaveOddHeight();
    void hiveActiveRatio();
    void hiveGreyColourUsesRed();
    void particleDegenerate_data();
    void particleDegenerate();
    void gridDegenerate_data();
    void gridDegenerate();
};

void TestAudioParticles::particlesCollapseInSilence()
{
    // Spread 0: every particle is born at the centre and stays there.
    ParticlesAnimation particles{ilo::ParticlesSettings()};
    // At a time well past 0 the particles have had a chance to move, so a collapsed picture here
    // is due to the silence and not to the start of the animation.
    const QImage image = particles.renderFrame(QSize(300, 200), 7.0, 1.0, AudioFrameData());
    QVERIFY(at(image, 150, 100) != QColor(Qt::black));
    // Largest dot: 6 × 1.2 × 1.0 = 7.2 px.
    QCOMPARE(at(image, 150 + 9, 100), QColor(Qt::black));
    // 9 px clears the 7.2 px dot by 1.8 px, which leaves room for a soft edge.
    QCOMPARE(at(image, 150, 100 + 9), QColor(Qt::black));
}

void TestAudioParticles::particleCountHasAFloor()
{
    // Counts 1 and -3 must give the same picture, so both end up with the same effective count.
    // The test does not say whether that floor is 1 or higher.
    ilo::ParticlesSettings one;
    one.count = 1;
    ilo::ParticlesSettings zero;
    zero.count = -3;
    ParticlesAnimation a(one);
    ParticlesAnimation b(zero);
    // The levels are not zero because in silence all particles lie on the centre, where a
    // different count could go unnoticed.
    QCOMPARE(a.renderFrame(QSize(200, 200), 3.0, 1.0, levels(0.6, 0.3, 0.1)),
             b.renderFrame(QSize(200, 200), 3.0, 1.0, levels(0.6, 0.3, 0.1)));
}

void TestAudioParticles::galaxyStarsGrowOnlyAboveHalfTreble()
{
    // Braces are needed: with parentheses around ilo::GalaxySettings() this line would declare a
    // function instead of an object.
    GalaxyAnimation galaxy{ilo::GalaxySettings()};
    const QSize size(300, 300);
    const QImage silent = galaxy.renderFrame(size, 5.0, 1.0, AudioFrameData());
    // The threshold is exclusive: exactly 0.5 must match silence in every pixel, while 0.51 has to
    // change at least one. All three frames use time 5.0, so movement cannot cause the difference.
    QCOMPARE(galaxy.renderFrame(size, 5.0, 1.0, levels(0, 0, 0.5)), silent);
    QVERIFY(galaxy.renderFrame(size, 5.0, 1.0, levels(0, 0, 0.51)) != silent);
}

void TestAudioParticles::hyperspaceWhiteStarsOnlyAboveHalfTreble()
{
    ilo::HyperspaceTunnelSettings settings;
    // Pure red has no green or blue, so white stars among red ones stand out as added light.
    settings.starColor = QColor(255, 0, 0);
    HyperspaceTunnelAnimation flight(settings);
    const QSize size(300, 300);
    const QImage silent = flight.renderFrame(size, 5.0, 1.0, AudioFrameData());
    QCOMPARE(flight.renderFrame(size, 5.0, 1.0, levels(0, 0, 0.5)), silent);
    const QImage bright = flight.renderFrame(size, 5.0, 1.0, levels(0, 0, 0.6));
    QVERIFY(bright != silent);
    // The inequality above would accept any change; this one also asks that the picture becomes
    // brighter.
    QVERIFY(brightness(bright) > brightness(silent));
}

void TestAudioParticles::hyperspaceStreaksAboveWarpSpeed()
{
    HyperspaceTunnelAnimation flight{ilo::HyperspaceTunnelSettings()};
    const QSize size(300, 300);
    // At time 0 the stars sit at their start depths whatever the bass; low 0.13 keeps
    // discs, low 0.14 draws streaks.
    const QImage silent = flight.renderFrame(size, 0.0, 1.0, AudioFrameData());
    // With the star positions equal, only the switch from disc to streak can alter the picture,
    // which pins the switch between 0.13 and 0.14.
    QCOMPARE(flight.renderFrame(size, 0.0, 1.0, levels(0.13, 0, 0)), silent);
    QVERIFY(flight.renderFrame(size, 0.0, 1.0, levels(0.14, 0, 0)) != silent);
}

void TestAudioParticles::retroWaveOddHeight()
{
    ilo::RetroWaveSettings settings;
    settings.gridLines = -1; // no converging lines
    RetroWaveAnimation retro(settings);
    // Half of 201 is 100 in integers but 100.5 in floating point, so an odd height shows whether
    // sky and ground round to the same boundary.
    const int H = 201;
    const QImage image = retro.renderFrame(QSize(100, H), 0.0, 1.0, AudioFrameData());
    // Sky covers rows 0 .. 99, ground every row below, the last one included; the corner
    // columns of the ground away from the horizontal lines stay black and opaque.
    QCOMPARE(at(image, 0, 0), QColor(10, 0, 30));
    QCOMPARE(image.pixelColor(0, H - 1).alpha(), 255);
    // Row 100 is the first below the sky, where a gap between the two areas would fall.
    QCOMPARE(image.pixelColor(0, 100).alpha(), 255);
}

void TestAudioParticles::hiveActiveRatio()
{
    ilo::HiveSettings none;
    // The ratio is a percentage: 0 lights no cell and 100 lights them all.
    none.activeRatio = 0;
    ilo::HiveSettings all;
    all.activeRatio = 100;
    CyberHiveAnimation dark(none);
    CyberHiveAnimation lit(all);
    const QSize size(400, 400);
    // The empty braces pass a default AudioFrameData, so both pictures are drawn without any sound
    // set.
    QVERIFY(brightness(lit.renderFrame(size, 1.0, 1.0, {}))
            > brightness(dark.renderFrame(size, 1.0, 1.0, {})));
    // With every cell lit (or none) the pattern no longer changes with time.
    QCOMPARE(lit.renderFrame(size, 1.0, 1.0, {}), lit.renderFrame(size, 9.0, 1.0, {}));
    QCOMPARE(dark.renderFrame(size, 1.0, 1.0, {}), dark.renderFrame(size, 9.0, 1.0, {}));
}

void TestAudioParticles::hiveGreyColourUsesRed()
{
    ilo::HiveSettings grey;
    grey.hexColor = QColor(128, 128, 128);
    // A ratio of 100 lights every cell, so the colour under test shows all over the pattern.
    grey.activeRatio = 100;
    ilo::HiveSettings red;
    red.hexColor = Qt::red;
    red.activeRatio = 100;
    CyberHiveAnimation a(grey);
    CyberHiveAnimation b(red);
    // Grey has no hue, and QColor reports -1 for it; the hive must treat that like red, hue 0.
    // Equality also means that saturation and value do not count here, as grey has 0 and 128 where
    // red has 255 and 255.
    QCOMPARE(a.renderFrame(QSize(200, 200), 1.0, 1.0, {}), b.renderFrame(QSize(200, 200), 1.0, 1.0, {}));
}

void TestAudioParticles::particleDegenerate_data()
{
    // The column holds makers rather than finished animations, so one row can build several. Its
    // name must match the variable in QFETCH, which looks the value up by name.
    QTest::addColumn<AnimationMaker>("make");
    using F = ilo::FireworksSettings;
    using P = ilo::ParticlesSettings;
    using G = ilo::GalaxySettings;
    QTest::newRow("fireworks gravity 0") << maker<FireworksAnimation, F>([](F &s) { s.gravity = 0; });
    QTest::newRow("fireworks gravity 0 speed 0") << maker<FireworksAnimation, F>([](F &s) {
        s.gravity = 0;
        s.speedFactor = 0;
    });
    QTest::newRow("fireworks gravity negative") << maker<FireworksAnimation, F>([](F &s) { s.gravity = -1; });
    // NaN compares false with every number, so a plain test such as gravity <= 0 does not catch
    // it.
    QTest::newRow("fireworks gravity nan") << maker<FireworksAnimation, F>([](F &s) { s.gravity = kNaN; });
    QTest::newRow("fireworks huge count") << maker<FireworksAnimation, F>([](F &s) {
        // 1 << 30 is 1,073,741,824, which still fits in an int. The row can only finish in
        // reasonable time if the count is capped before drawing.
        s.particleCountPerExplosion = 1 << 30;
    });
    QTest::newRow("fireworks count negative") << maker<FireworksAnimation, F>([](F &s) {
        s.particleCountPerExplosion = -5;
    });
    QTest::newRow("fireworks fixed colour") << maker<FireworksAnimation, F>([](F &s) { s.randomColors = false; });
    QTest::newRow("particles count 0") << maker<ParticlesAnimation, P>([](P &s) { s.count = 0; });
    QTest::newRow("particles huge count") << maker<ParticlesAnimation, P>([](P &s) { s.count = 1 << 30; });
    QTest::newRow("particles size nan") << maker<ParticlesAnimation, P>([](P &s) { s.size = kNaN; });
    QTest::newRow("particles speed negative") << maker<ParticlesAnimation, P>([](P &s) { s.speedFactor = -2; });
    // Zero is the critical value for any division or modulo by the number of arms.
    QTest::newRow("galaxy arms 0") << maker<GalaxyAnimation, G>([](G &s) { s.spiralArms = 0; });
    QTest::newRow("galaxy arms negative") << maker<GalaxyAnimation, G>([](G &s) { s.spiralArms = -3; });
    QTest::newRow("galaxy stars negative") << maker<GalaxyAnimation, G>([](G &s) { s.starCount = -3; });
    QTest::newRow("galaxy twist inf") << maker<GalaxyAnimation, G>([](G &s) { s.twistFactor = kInf; });
}

void TestAudioParticles::particleDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
    // A very large picture puts outer stars behind the camera.
    make()->renderFrame(QSize(4000, 3000), 1.0, 1.0, AudioFrameData());
}

void TestAudioParticles::gridDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using T = ilo::HyperspaceTunnelSettings;
    using R = ilo::RetroWaveSettings;
    using H = ilo::HiveSettings;
    QTest::newRow("hyperspace fov 0") << maker<HyperspaceTunnelAnimation, T>([](T &s) { s.fov = 0; });
    QTest::newRow("hyperspace fov inf") << maker<HyperspaceTunnelAnimation, T>([](T &s) { s.fov = kInf; });
    QTest::newRow("hyperspace stars negative") << maker<HyperspaceTunnelAnimation, T>([](T &s) { s.starCount = -1; });
    QTest::newRow("hyperspace speed nan") << maker<HyperspaceTunnelAnimation, T>([](T &s) { s.speedFactor = kNaN; });
    QTest::newRow("retro grid lines 0") << maker<RetroWaveAnimation, R>([](R &s) { s.gridLines = 0; });
    QTest::newRow("retro grid lines negative") << maker<RetroWaveAnimation, R>([](R &s) { s.gridLines = -8; });
    QTest::newRow("retro huge grid lines") << maker<RetroWaveAnimation, R>([](R &s) { s.gridLines = 1 << 30; });
    QTest::newRow("retro speed inf") << maker<RetroWaveAnimation, R>([](R &s) { s.speedFactor = kInf; });
    // Here the default gap can still keep the cells apart. The next row sets the gap to 0 as well,
    // and a loop that advances by size plus gap would then never end.
    QTest::newRow("hive size 0") << maker<CyberHiveAnimation, H>([](H &s) { s.hexSize = 0; });
    QTest::newRow("hive size 0 gap 0") << maker<CyberHiveAnimation, H>([](H &s) {
        s.hexSize = 0;
        s.gap = 0;
    });
    QTest::newRow("hive negative size") << maker<CyberHiveAnimation, H>([](H &s) { s.hexSize = -30; });
    // The smallest positive whole size without a gap asks for far more cells than the default
    // does.
    QTest::newRow("hive size 1 gap 0") << maker<CyberHiveAnimation, H>([](H &s) {
        s.hexSize = 1;
        s.gap = 0;
    });
    QTest::newRow("hive ratio negative") << maker<CyberHiveAnimation, H>([](H &s) { s.activeRatio = -50; });
    QTest::newRow("hive speed inf") << maker<CyberHiveAnimation, H>([](H &s) { s.speedFactor = kInf; });
}

void TestAudioParticles::gridDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

// Expands to a main() that runs the slots. The moc file is included below it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestAudioParticles)
#include "test_audio_particles.moc"
