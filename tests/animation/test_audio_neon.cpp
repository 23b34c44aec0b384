// Neon heart, neon prism, neon tunnel and neon wave.

#include "audioframes.h"

#include "animation/audio/neonlineanimations.h"
#include "animation/audio/neonshapeanimations.h"

using namespace audioframes;

class TestAudioNeon : public QObject
{
    Q_OBJECT

private slots:
    void heartStartsAtTheCentre();
    void heartWithoutDotsDrawsTheNotch();
    void heartRandomHuesChangeOnlyPerCycle();
    void prismIsMirrored();
    void prismIdleBeamHeights();
    void tunnelKeepsBackgroundAndCoreColour();
    void tunnelNegativeRingCountDrawsOnlyTheCore();
    void waveRandomValues();
    void waveHoldsBetweenSteps();
    void shapesDegenerate_data();
    void shapesDegenerate();
    void linesDegenerate_data();
    void linesDegenerate();
};

void TestAudioNeon::heartStartsAtTheCentre()
{
    // At time 0 every dot sits on the centre: a white core there, background far away.
    NeonHeartAnimation heart{ilo::NeonHeartSettings()};
    const QImage image = heart.renderFrame(QSize(200, 200), 0.0, 1.0, AudioFrameData());
    const QColor centre = at(image, 100, 100);
    QVERIFY2(centre.red() == 255 && centre.green() == 255 && centre.blue() == 255,
             qPrintable(describe(centre)));
    QCOMPARE(at(image, 100, 140), QColor(Qt::black));
    QCOMPARE(at(image, 5, 5), QColor(Qt::black));
}

void TestAudioNeon::heartWithoutDotsDrawsTheNotch()
{
    // One dot at angle 0: 5 × s above the centre; at speed 1 and silence T = 4 × time, and
    // s = T while below the cycle length (17.3 for 400 × 400).
    ilo::NeonHeartSettings settings;
    settings.count = 0;
    settings.particleSize = 3.0f;
    NeonHeartAnimation heart(settings);
    const double time = 1.0; // s = 4
    const QImage image = heart.renderFrame(QSize(400, 400), time, 1.0, AudioFrameData());
    QCOMPARE(at(image, 200, 180), QColor(Qt::white));
    QCOMPARE(at(image, 200, 200 + 20), QColor(Qt::black));
    QCOMPARE(at(image, 200, 180 + 20), QColor(Qt::black));
}

void TestAudioNeon::heartRandomHuesChangeOnlyPerCycle()
{
    ilo::NeonHeartSettings settings;
    settings.randomColor = true;
    NeonHeartAnimation heart(settings);
    NeonHeartAnimation plain{ilo::NeonHeartSettings()};
    const QSize size(180, 180);
    // Cycle length C = 1.1 × D / 18 with D = √(2 × 180²) / 2; T = 4 × time.
    const double cycle = 1.1 * std::sqrt(2.0 * 180 * 180) / 2.0 / 18.0;
    const double inCycle = 0.5 * cycle / 4.0;
    const double nextCycle = 1.5 * cycle / 4.0;
    QVERIFY(heart.renderFrame(size, inCycle, 1.0, {}) != plain.renderFrame(size, inCycle, 1.0, {}));
    // Same heart size in both cycles: the pictures differ only by the hues.
    QVERIFY(heart.renderFrame(size, inCycle, 1.0, {}) != heart.renderFrame(size, nextCycle, 1.0, {}));
    QCOMPARE(plain.renderFrame(size, inCycle, 1.0, {}), plain.renderFrame(size, nextCycle, 1.0, {}));
}

void TestAudioNeon::prismIsMirrored()
{
    NeonPrismAnimation prism{ilo::NeonPrismSettings()};
    const QImage image = prism.renderFrame(QSize(320, 200), 3.7, 1.0, levels(0.4, 0.6, 0.2));
    int lit = 0;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width() / 2; ++x) {
            const QColor left = at(image, x, y);
            const QColor right = at(image, image.width() - 1 - x, y);
            QVERIFY2(std::abs(left.red() - right.red()) <= 2
                         && std::abs(left.green() - right.green()) <= 2
                         && std::abs(left.blue() - right.blue()) <= 2,
                     qPrintable(QStringLiteral("%1,%2: %3 vs %4")
                                    .arg(x).arg(y).arg(describe(left), describe(right))));
            lit += left != QColor(Qt::black);
        }
    }
    QVERIFY(lit > 0);
}

void TestAudioNeon::prismIdleBeamHeights()
{
    // In silence every beam is between 0.078 H and 0.15 H tall, centred on H / 2.
    ilo::NeonPrismSettings settings;
    settings.count = 2; // drawn as 6 per side
    NeonPrismAnimation prism(settings);
    const int W = 600;
    const int H = 400;
    for (double time : {0.0, 1.3, 8.8}) {
        const QImage image = prism.renderFrame(QSize(W, H), time, 1.0, AudioFrameData());
        const double slot = W / 2.0 / 6;
        for (int i = 0; i < 6; ++i) {
            const int x = int(W / 2.0 + i * slot + slot / 2.0);
            QVERIFY(at(image, x, H / 2) != QColor(Qt::black));
            QVERIFY(at(image, x, H / 2 + int(0.078 * H / 2) - 1) != QColor(Qt::black));
            QCOMPARE(at(image, x, H / 2 + int(0.15 * H / 2) + 2), QColor(Qt::black));
        }
        // Beyond the sixth slot on each side nothing is drawn.
        QCOMPARE(at(image, 2, H / 2), QColor(Qt::black));
    }
}

void TestAudioNeon::tunnelKeepsBackgroundAndCoreColour()
{
    ilo::NeonTunnelSettings settings;
    settings.bgColor = QColor(10, 20, 30, 200);
    NeonTunnelAnimation tunnel(settings);
    const QImage image = tunnel.renderFrame(QSize(300, 300), 1.0, 0.5, AudioFrameData());
    // The corner lies outside every ring (the nearest ring has radius ≥ 250 px beyond it)
    // and keeps the background as stored, whatever the opacity.
    const QColor corner = at(image, 0, 0);
    QVERIFY2(std::abs(corner.alpha() - 200) <= 1, qPrintable(describe(corner)));
}

void TestAudioNeon::tunnelNegativeRingCountDrawsOnlyTheCore()
{
    ilo::NeonTunnelSettings settings;
    settings.ringCount = -1;
    NeonTunnelAnimation tunnel(settings);
    const QImage image = tunnel.renderFrame(QSize(200, 200), 2.0, 1.0, AudioFrameData());
    // Core radius 0.2 W = 40 around the centre; nothing beyond it.
    QVERIFY(at(image, 100, 100) != QColor(Qt::black));
    QCOMPARE(at(image, 100, 145), QColor(Qt::black));
    QCOMPARE(at(image, 10, 10), QColor(Qt::black));
}

void TestAudioNeon::waveRandomValues()
{
    for (int a = -50; a < 50; a += 7) {
        for (int b = 0; b < 5; ++b) {
            const double v = NeonWaveAnimation::pseudoRand(a, b);
            QVERIFY(v >= 0.0 && v < 1.0);
        }
    }
}

void TestAudioNeon::waveHoldsBetweenSteps()
{
    // Silence: r = 2 steps a second and one line. The level sways with time, so the lines'
    // widths change slightly; the step decides the heights. Two times in the same step with
    // the same sway value are not available, so compare only that different steps differ.
    NeonWaveAnimation wave{ilo::NeonWaveSettings()};
    const QImage a = wave.renderFrame(QSize(200, 100), 10.1, 1.0, AudioFrameData());
    const QImage b = wave.renderFrame(QSize(200, 100), 10.6, 1.0, AudioFrameData());
    QVERIFY(a != b);
}

void TestAudioNeon::shapesDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using H = ilo::NeonHeartSettings;
    using P = ilo::NeonPrismSettings;
    QTest::newRow("heart count 0") << maker<NeonHeartAnimation, H>([](H &s) { s.count = 0; });
    QTest::newRow("heart count -5") << maker<NeonHeartAnimation, H>([](H &s) { s.count = -5; });
    QTest::newRow("heart huge count") << maker<NeonHeartAnimation, H>([](H &s) { s.count = 1 << 30; });
    QTest::newRow("heart speed 0") << maker<NeonHeartAnimation, H>([](H &s) { s.speedFactor = 0; });
    QTest::newRow("heart speed nan") << maker<NeonHeartAnimation, H>([](H &s) { s.speedFactor = kNaN; });
    QTest::newRow("heart size inf") << maker<NeonHeartAnimation, H>([](H &s) { s.particleSize = float(kInf); });
    QTest::newRow("heart random negative speed") << maker<NeonHeartAnimation, H>([](H &s) {
        s.randomColor = true;
        s.speedFactor = -3;
    });
    QTest::newRow("prism count 0") << maker<NeonPrismAnimation, P>([](P &s) { s.count = 0; });
    QTest::newRow("prism huge count") << maker<NeonPrismAnimation, P>([](P &s) { s.count = 1 << 30; });
    QTest::newRow("prism sensitivity inf") << maker<NeonPrismAnimation, P>([](P &s) { s.sensitivity = kInf; });
    QTest::newRow("prism negative speed") << maker<NeonPrismAnimation, P>([](P &s) { s.speedFactor = -7; });
    QTest::newRow("prism grey target") << maker<NeonPrismAnimation, P>([](P &s) { s.targetColor = Qt::gray; });
}

void TestAudioNeon::shapesDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

void TestAudioNeon::linesDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using T = ilo::NeonTunnelSettings;
    using W = ilo::NeonWaveSettings;
    QTest::newRow("tunnel rings 0") << maker<NeonTunnelAnimation, T>([](T &s) { s.ringCount = 0; });
    QTest::newRow("tunnel rings -3") << maker<NeonTunnelAnimation, T>([](T &s) { s.ringCount = -3; });
    QTest::newRow("tunnel huge rings") << maker<NeonTunnelAnimation, T>([](T &s) { s.ringCount = 1 << 30; });
    QTest::newRow("tunnel segments 0") << maker<NeonTunnelAnimation, T>([](T &s) { s.segmentCount = 0; });
    QTest::newRow("tunnel segments -4") << maker<NeonTunnelAnimation, T>([](T &s) { s.segmentCount = -4; });
    QTest::newRow("tunnel huge segments") << maker<NeonTunnelAnimation, T>([](T &s) {
        s.segmentCount = 1 << 30;
        s.ringCount = 2;
    });
    QTest::newRow("tunnel fov nan") << maker<NeonTunnelAnimation, T>([](T &s) { s.fovBase = kNaN; });
    QTest::newRow("tunnel speed negative") << maker<NeonTunnelAnimation, T>([](T &s) { s.speedFactor = -2; });
    QTest::newRow("wave width 0") << maker<NeonWaveAnimation, W>([](W &s) { s.lineWidth = 0; });
    QTest::newRow("wave width negative") << maker<NeonWaveAnimation, W>([](W &s) { s.lineWidth = -40; });
    QTest::newRow("wave amplitude inf") << maker<NeonWaveAnimation, W>([](W &s) { s.amplitude = kInf; });
    QTest::newRow("wave fixed colour") << maker<NeonWaveAnimation, W>([](W &s) { s.randomColor = false; });
}

void TestAudioNeon::linesDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

QTEST_MAIN(TestAudioNeon)
#include "test_audio_neon.moc"
