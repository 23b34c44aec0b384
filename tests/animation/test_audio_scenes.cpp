// Cityscape, disco ball, audio blob, chroma flow, cosmic vortex and biometric eye.

#include "audioframes.h"

#include "animation/audio/centreanimations.h"
#include "animation/audio/sceneanimations.h"
#include "animation/audio/softareaanimations.h"

using namespace audioframes;

// Checks rendered frames in three ways: settings that must have no effect are compared through
// equal images, colours are compared with values worked out by hand from time and levels, and
// single pixels are probed where a shape must or must not reach. The hand-worked numbers follow
// the drawing formulas, so a changed formula needs new numbers and probe points here. The
// degenerate slots take their rows from the _data slot of the same name and render one freshly
// made animation per row.
class TestAudioScenes : public QObject
{
    Q_OBJECT

private slots:
    void cityscapeIgnoresBuildingBaseColour();
    void discoBallIgnoresResolutionAndGap();
    void blobLightensOnlyOnStrongTreble();
    void chromaFlowFlatColour();
    void chromaFlowFixedRuleRunsThroughHues();
    void vortexWithoutParticlesShowsOnlyTheCore();
    void eyeWithoutHudDrawsNoRing();
    void sceneDegenerate_data();
    void sceneDegenerate();
    void areaDegenerate_data();
    void areaDegenerate();
    void centreDegenerate_data();
    void centreDegenerate();
};

void TestAudioScenes::cityscapeIgnoresBuildingBaseColour()
{
    ilo::CityscapeSettings other;
    // The test only has force while green differs from the default base colour; otherwise both
    // animations would have equal settings.
    other.buildingBaseColor = Qt::green;
    CityscapeAnimation a{ilo::CityscapeSettings()};
    CityscapeAnimation b(other);
    // All three bands are above zero, so that the comparison covers a city reacting to sound and
    // not just a silent one.
    QCOMPARE(a.renderFrame(QSize(200, 150), 3.0, 1.0, levels(0.5, 0.2, 0.1)),
             b.renderFrame(QSize(200, 150), 3.0, 1.0, levels(0.5, 0.2, 0.1)));
}

void TestAudioScenes::discoBallIgnoresResolutionAndGap()
{
    ilo::DiscoBallSettings other;
    // Both fields are changed at once, so one comparison covers them. If it fails, change them one
    // at a time to see which has begun to matter.
    other.resolution = 3;
    other.gapSize = 5;
    DiscoBallAnimation a{ilo::DiscoBallSettings()};
    DiscoBallAnimation b(other);
    QCOMPARE(a.renderFrame(QSize(200, 150), 3.0, 1.0, levels(0.5, 0.2, 0.1)),
             b.renderFrame(QSize(200, 150), 3.0, 1.0, levels(0.5, 0.2, 0.1)));
}

void TestAudioScenes::blobLightensOnlyOnStrongTreble()
{
    // 15 × high above 10: only then the body colour turns lighter. Around 2/3 the outline
    // changes with the treble too, so compare the centre's surroundings at two levels
    // just below and just above the threshold by the colour at 0.3 of the gradient radius.
    AudioBlobAnimation blob{ilo::AudioBlobSettings()};
    // The size fixes the probe point: at 400 px the gradient radius is 180, and 200 + 54 gives x =
    // 254 on the middle row.
    const QSize size(400, 400);
    // Gradient radius 1.5 × 0.3 × 400 = 180; its 0.3 stop lies 54 px from the centre.
    const QColor below = at(blob.renderFrame(size, 1.0, 1.0, levels(0, 0, 0.66)), 254, 200);
    // 15 × 0.66 = 9.9 stays below the limit of 10, while 15 × 0.67 = 10.05 passes it.
    const QColor above = at(blob.renderFrame(size, 1.0, 1.0, levels(0, 0, 0.67)), 254, 200);
    // The margin of 5 on a scale of 0 to 255 keeps a tiny shift, such as the outline moving with
    // 0.01 more treble, from counting as the lightening.
    QVERIFY2(above.lightness() > below.lightness() + 5,
             qPrintable(describe(below) + " " + describe(above)));
}

void TestAudioScenes::chromaFlowFlatColour()
{
    ilo::ChromaflowSettings settings;
    settings.useGradient = false;
    // Only hue and saturation are expected to survive; the value of 255 is replaced by one that
    // follows the sound.
    settings.fixedColor = QColor::fromHsv(120, 200, 255);
    ChromaflowAnimation flow(settings);
    // T = 0: hue 120, saturation 200, value int(175 × 0.4) + 80 = 150.
    const QImage image = flow.renderFrame(QSize(64, 48), 0.0, 1.0, levels(0.4, 0.0, 0.9));
    // The loud treble of 0.9 must leave no trace: the value 150 comes from the bass of 0.4 alone.
    QVERIFY(isFlat(image, QColor::fromHsv(120, 200, 150)));
}

void TestAudioScenes::chromaFlowFixedRuleRunsThroughHues()
{
    ilo::ChromaflowSettings settings;
    settings.useGradient = false;
    // With this flag the hue runs with time, so fixedColor is left at its default and plays no
    // part in the expected colour. At 10 degrees per second the hue goes round once in 36 s.
    settings.useFixedColor = true;
    ChromaflowAnimation flow(settings);
    // hue = 10 T: 10 s → 100; saturation 180; value 60.
    const QImage image = flow.renderFrame(QSize(10, 10), 10.0, 1.0, AudioFrameData());
    QVERIFY(isFlat(image, QColor::fromHsv(100, 180, 60)));
    // Negative time wraps: -1 s → 350.
    QVERIFY(isFlat(flow.renderFrame(QSize(10, 10), -1.0, 1.0, AudioFrameData()),
                   QColor::fromHsv(350, 180, 60)));
}

void TestAudioScenes::vortexWithoutParticlesShowsOnlyTheCore()
{
    ilo::CosmicVortexSettings settings;
    // Without particles nothing is drawn over the core or the background, so each probe below sees
    // one of the two.
    settings.particleCount = 0;
    // A blue background lets the black core be told from bare background.
    settings.bgColor = QColor(0, 0, 90);
    CosmicVortexAnimation vortex(settings);
    // s = 600 / 600: core radius 40, its gradient radius 80, black to 0.4 of it.
    const QImage image = vortex.renderFrame(QSize(600, 400), 5.0, 1.0, AudioFrameData());
    QCOMPARE(at(image, 300, 200), QColor(Qt::black));
    // The gradient stays black up to 0.4 × 80 = 32 px, so a probe at 30 px is just inside.
    QCOMPARE(at(image, 300 + 30, 200), QColor(Qt::black));
    // This corner is about 350 px from the centre, far outside the gradient radius of 80.
    QCOMPARE(at(image, 5, 5), QColor(0, 0, 90));
}

void TestAudioScenes::eyeWithoutHudDrawsNoRing()
{
    ilo::BiometricEyeSettings settings;
    // The other animation keeps its defaults, so the test relies on the HUD being on by default.
    settings.showHUD = false;
    BiometricEyeAnimation plain(settings);
    BiometricEyeAnimation hud{ilo::BiometricEyeSettings()};
    // The HUD ring has radius 1.1 × 0.42 × 400 ≈ 185 in silence, beyond every fibre.
    const QImage without = plain.renderFrame(QSize(400, 400), 2.0, 1.0, AudioFrameData());
    const QImage with = hud.renderFrame(QSize(400, 400), 2.0, 1.0, AudioFrameData());
    // 0.42 × 400 = 168, and 1.1 times that is 184.8, so x = 385 lies on the ring and still inside
    // the picture. The same pixel is read in both images.
    QCOMPARE(at(without, 200 + 185, 200), QColor(Qt::black));
    QVERIFY(at(with, 200 + 185, 200) != QColor(Qt::black));
}

void TestAudioScenes::sceneDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using C = ilo::CityscapeSettings;
    using D = ilo::DiscoBallSettings;
    QTest::newRow("city rows 0") << maker<CityscapeAnimation, C>([](C &s) { s.gridRows = 0; });
    QTest::newRow("city cols 0") << maker<CityscapeAnimation, C>([](C &s) { s.gridCols = 0; });
    // -4 × -4 is 16, so a check on the product of rows and columns alone would let this grid
    // through; each factor has to be checked.
    QTest::newRow("city negative grid") << maker<CityscapeAnimation, C>([](C &s) {
        s.gridRows = -4;
        s.gridCols = -4;
    });
    // The product of the two is 2 to the power of 60, which overflows a 32-bit int, so the limits
    // must apply before the two are multiplied.
    QTest::newRow("city huge grid") << maker<CityscapeAnimation, C>([](C &s) {
        s.gridRows = 1 << 30;
        s.gridCols = 1 << 30;
    });
    QTest::newRow("city width 0") << maker<CityscapeAnimation, C>([](C &s) { s.buildingWidthFactor = 0; });
    QTest::newRow("city width nan") << maker<CityscapeAnimation, C>([](C &s) { s.buildingWidthFactor = kNaN; });
    QTest::newRow("disco speed inf") << maker<DiscoBallAnimation, D>([](D &s) { s.speedFactor = kInf; });
    QTest::newRow("disco speed negative") << maker<DiscoBallAnimation, D>([](D &s) { s.speedFactor = -5; });
    // The last argument is alpha: 4 of 255 makes the base colour almost fully transparent.
    QTest::newRow("disco translucent") << maker<DiscoBallAnimation, D>([](D &s) { s.baseColor = QColor(1, 2, 3, 4); });
}

void TestAudioScenes::sceneDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

void TestAudioScenes::areaDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using B = ilo::AudioBlobSettings;
    using F = ilo::ChromaflowSettings;
    // Zero is the critical value if the outline's angle step is a full turn divided by the detail.
    QTest::newRow("blob detail 0") << maker<AudioBlobAnimation, B>([](B &s) { s.detailLevel = 0; });
    QTest::newRow("blob detail negative") << maker<AudioBlobAnimation, B>([](B &s) { s.detailLevel = -9; });
    QTest::newRow("blob huge detail") << maker<AudioBlobAnimation, B>([](B &s) { s.detailLevel = 1 << 30; });
    QTest::newRow("blob tension inf") << maker<AudioBlobAnimation, B>([](B &s) { s.surfaceTension = kInf; });
    QTest::newRow("blob speed nan") << maker<AudioBlobAnimation, B>([](B &s) { s.speedFactor = kNaN; });
    // This row and the next two are ordinary settings that send the other colour choices through
    // the same rendering.
    QTest::newRow("flow fixed") << maker<ChromaflowAnimation, F>([](F &s) { s.useFixedColor = true; });
    QTest::newRow("flow flat") << maker<ChromaflowAnimation, F>([](F &s) { s.useGradient = false; });
    QTest::newRow("flow grey") << maker<ChromaflowAnimation, F>([](F &s) { s.fixedColor = Qt::gray; });
    // The hue comes straight from time under this flag. 0 × infinity is NaN and other times give
    // an infinity, and converting either to int is undefined in C++, so the value must be caught
    // before the hue is made.
    QTest::newRow("flow speed inf") << maker<ChromaflowAnimation, F>([](F &s) {
        s.speedFactor = kInf;
        s.useFixedColor = true;
    });
}

void TestAudioScenes::areaDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

void TestAudioScenes::centreDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using V = ilo::CosmicVortexSettings;
    using E = ilo::BiometricEyeSettings;
    QTest::newRow("vortex 0 particles") << maker<CosmicVortexAnimation, V>([](V &s) { s.particleCount = 0; });
    QTest::newRow("vortex negative particles") << maker<CosmicVortexAnimation, V>([](V &s) { s.particleCount = -10; });
    QTest::newRow("vortex speed nan") << maker<CosmicVortexAnimation, V>([](V &s) { s.speedFactor = kNaN; });
    QTest::newRow("vortex speed negative") << maker<CosmicVortexAnimation, V>([](V &s) { s.speedFactor = -1; });
    QTest::newRow("eye fibres 0") << maker<BiometricEyeAnimation, E>([](E &s) { s.fiberCount = 0; });
    QTest::newRow("eye fibres negative") << maker<BiometricEyeAnimation, E>([](E &s) { s.fiberCount = -7; });
    // As with the other huge counts, the row ends in reasonable time only if the number of fibres
    // is capped.
    QTest::newRow("eye huge fibres") << maker<BiometricEyeAnimation, E>([](E &s) { s.fiberCount = 1 << 30; });
    QTest::newRow("eye speed inf") << maker<BiometricEyeAnimation, E>([](E &s) { s.speedFactor = kInf; });
}

void TestAudioScenes::centreDegenerate()
{
    QFETCH(AnimationMaker, make);
    // The temporary returned by make() lives until the end of the statement, so the animation
    // stays valid during the whole call.
    renderDegenerate(*make());
}

// Defines main(), so this file has to be built as a test program of its own, apart from other
// files that use the macro.
QTEST_MAIN(TestAudioScenes)
#include "test_audio_scenes.moc"
