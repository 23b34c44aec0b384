// Wave layers, waveform, metaballs, mystic mandala, pulse reactor and neuro pulse.

#include "audioframes.h"

#include "animation/audio/organicaudioanimations.h"
#include "animation/audio/waveanimations.h"

using namespace audioframes;

// Renders frames at fixed times and levels and probes them where a wave, disc or glow must or must
// not reach, or compares whole images that differ in one setting or level. Probe rows and
// distances are derived from the picture size, so size and probe points have to change together.
// Neuro Pulse gets an extra table-driven test, because it keeps data between frames and an earlier
// frame must not show in a later one. The degenerate slots build an animation per table row from
// extreme or unusual settings and render it.
class TestAudioWaves : public QObject
{
    Q_OBJECT

private slots:
    void oneWaveLayerLiesAtThirtyPercent();
    void greyWaveLayersDarkenToBlack();
    void waveformFillOnlyWhenAsked();
    void waveformSilentHeight();
    void metaballsStartInTheCorner();
    void metaballsIgnoreThreshold();
    void mandalaWithoutLayersIsBackground();
    void pulseReactorFillsWithItsGlow();
    void neuroPulseFiresOnlyAboveSixtyPercentBass();
    void neuroPulseWithoutPulses();
    void neuroPulseFrameIgnoresEarlierFrames_data();
    void neuroPulseFrameIgnoresEarlierFrames();
    void waveDegenerate_data();
    void waveDegenerate();
    void organicDegenerate_data();
    void organicDegenerate();
};

void TestAudioWaves::oneWaveLayerLiesAtThirtyPercent()
{
    // Silence: a pure ripple of amplitude 12 v around 0.3 H (v = H / 400 = 1).
    ilo::WaveLayersSettings settings;
    // Further layers would cover the area below the first one and hide where it begins.
    settings.layerCount = 1;
    WaveLayersAnimation waves(settings);
    const QImage image = waves.renderFrame(QSize(300, 400), 2.0, 1.0, AudioFrameData());
    // Two columns near the edges and one in the middle, so the wave has to span the whole width.
    for (int x : {10, 150, 290}) {
        // The wave line is at 0.3 × 400 = 120 and swings by at most 12 px. With 3 px to spare, row
        // 105 must be free and row 135 must be covered.
        QCOMPARE(at(image, x, 120 - 12 - 3), QColor(Qt::black));
        QVERIFY(at(image, x, 120 + 12 + 3) != QColor(Qt::black));
        // The last row shows that the band is filled down to the bottom and is not just a line.
        QVERIFY(at(image, x, 399) != QColor(Qt::black));
    }
}

void TestAudioWaves::greyWaveLayersDarkenToBlack()
{
    // Grey mode: band i is grey 180 − 20 i; from band 9 on black. With twelve bands the lowest
    // band (index 11) covers the bottom row.
    ilo::WaveLayersSettings settings;
    settings.coloredMode = false;
    settings.layerCount = 12;
    // On a blue background a band that has darkened to black can be told from an area no band
    // covers.
    settings.bgColor = QColor(0, 0, 90);
    WaveLayersAnimation waves(settings);
    const QImage image = waves.renderFrame(QSize(300, 400), 2.0, 1.0, AudioFrameData());
    // Band 9 reaches 180 - 180 = 0. Band 11 would come to 180 - 220 = -40, which must be held at
    // 0, as a negative component makes a QColor invalid.
    QCOMPARE(at(image, 150, 399), QColor(Qt::black));
    // Row 2 lies above the first band, so the background must show here.
    QCOMPARE(at(image, 150, 2), QColor(0, 0, 90));
    settings.layerCount = 1;
    WaveLayersAnimation single(settings);
    // The single band has index 0 and keeps the full grey of 180. A new animation is built because
    // the settings were changed after the first one was made.
    QCOMPARE(at(single.renderFrame(QSize(300, 400), 2.0, 1.0, {}), 150, 399), QColor(180, 180, 180));
}

void TestAudioWaves::waveformFillOnlyWhenAsked()
{
    ilo::WaveformSettings filled;
    // The other animation uses the defaults, so the test relies on the fill being off by default.
    filled.fillArea = true;
    WaveformAnimation a{ilo::WaveformSettings()};
    WaveformAnimation b(filled);
    const QSize size(320, 200);
    // Loud levels lift the curve away from the middle, which gives the fill an area to cover.
    const AudioFrameData loud = levels(0.9, 0.5, 0.2);
    QVERIFY(brightness(b.renderFrame(size, 1.0, 1.0, loud)) > brightness(a.renderFrame(size, 1.0, 1.0, loud)));
}

void TestAudioWaves::waveformSilentHeight()
{
    // Silence: height factor 0.25, so |d| ≤ 0.25 × 1.63 × 0.38 H < 0.16 H around H / 2; the
    // glow pen is lineWidth + 4 = 6 px wide.
    WaveformAnimation wave{ilo::WaveformSettings()};
    // At 400 px the curve stays within 0.25 × 1.63 × 0.38 × 400, about 62 px, of the middle. Half
    // the glow pen adds 3 px, making 65, and the probes sit at 64 + 5 = 69 px, on rows 131 and
    // 269.
    const int H = 400;
    const QImage image = wave.renderFrame(QSize(300, H), 3.0, 1.0, AudioFrameData());
    for (int x = 0; x < 300; x += 10) {
        QCOMPARE(at(image, x, H / 2 - int(0.16 * H) - 5), QColor(Qt::black));
        QCOMPARE(at(image, x, H / 2 + int(0.16 * H) + 5), QColor(Qt::black));
    }
}

void TestAudioWaves::metaballsStartInTheCorner()
{
    MetaballsAnimation balls{ilo::MetaballsSettings()};
    // Time 0 is essential: the discs are expected in the corner only at the start.
    const QImage image = balls.renderFrame(QSize(400, 400), 0.0, 1.0, AudioFrameData());
    QVERIFY(at(image, 0, 0) != QColor(Qt::black));
    // This point is about 28 px from the corner, so a disc has to have some extent and not just
    // touch the first pixel.
    QVERIFY(at(image, 20, 20) != QColor(Qt::black));
    // Largest disc: (1 + 0.2) × 80 = 96 px around the corner.
    QCOMPARE(at(image, 200, 200), QColor(Qt::black));
    // The far corner is about 564 px away and the centre about 283 px, both well beyond the 96 px
    // disc.
    QCOMPARE(at(image, 399, 399), QColor(Qt::black));
}

void TestAudioWaves::metaballsIgnoreThreshold()
{
    ilo::MetaballsSettings other;
    // The value only has to differ from the default; the equal images then show that the field
    // does not affect the drawing.
    other.threshold = 7.5;
    MetaballsAnimation a{ilo::MetaballsSettings()};
    MetaballsAnimation b(other);
    QCOMPARE(a.renderFrame(QSize(200, 150), 4.0, 1.0, levels(0.3, 0.3, 0.3)),
             b.renderFrame(QSize(200, 150), 4.0, 1.0, levels(0.3, 0.3, 0.3)));
}

void TestAudioWaves::mandalaWithoutLayersIsBackground()
{
    // Zero and a negative count must behave alike: no layer is drawn, and neither value is raised
    // to a minimum of one.
    for (int layers : {0, -3}) {
        ilo::MysticMandalaSettings settings;
        settings.layers = layers;
        settings.bgColor = QColor(20, 40, 60);
        MysticMandalaAnimation mandala(settings);
        // All bands are at full level, so even the loudest sound must not add anything to the
        // plain background.
        QVERIFY(isFlat(mandala.renderFrame(QSize(100, 80), 3.0, 1.0, levels(1, 1, 1)),
                       QColor(20, 40, 60)));
    }
}

void TestAudioWaves::pulseReactorFillsWithItsGlow()
{
    PulseReactorAnimation reactor{ilo::PulseReactorSettings()};
    // Full bass at time 0 makes the glow depend on the level alone and not on how far the
    // animation has run.
    const QImage image = reactor.renderFrame(QSize(300, 200), 0.0, 1.0, levels(1, 0, 0));
    // Centre white; the whole picture is opaque.
    const QColor centre = at(image, 150, 100);
    // Red must be exactly full, while green and blue may fall short by up to 10, which allows a
    // faint tint of the core colour.
    QVERIFY2(centre.red() == 255 && centre.green() >= 245 && centre.blue() >= 245,
             qPrintable(describe(centre)));
    // Two opposite corners and the middle of the top edge are the places a round glow would reach
    // last.
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 199), QPoint(150, 0)})
        QCOMPARE(at(image, p.x(), p.y()).alpha(), 255);
}

void TestAudioWaves::neuroPulseFiresOnlyAboveSixtyPercentBass()
{
    // The bass enters only through the firing test (50 × low > 30).
    NeuroPulseAnimation network{ilo::NeuroPulseSettings()};
    const QSize size(300, 300);
    const QImage silent = network.renderFrame(size, 6.0, 1.0, AudioFrameData());
    // The test is strict: 50 × 0.6 = 30 is not above 30 and must look like silence, while 50 × 0.7
    // = 35 fires. The time is the same in all frames, so only the bass can change the picture.
    QCOMPARE(network.renderFrame(size, 6.0, 1.0, levels(0.6, 0, 0)), silent);
    QVERIFY(network.renderFrame(size, 6.0, 1.0, levels(0.7, 0, 0)) != silent);
}

void TestAudioWaves::neuroPulseWithoutPulses()
{
    ilo::NeuroPulseSettings off;
    // The first animation keeps the defaults, so the test relies on pulses being enabled by
    // default.
    off.pulseEnabled = false;
    NeuroPulseAnimation a{ilo::NeuroPulseSettings()};
    NeuroPulseAnimation b(off);
    const QSize size(300, 300);
    // Some link between active nodes carries a pulse at one of these times.
    bool differs = false;
    // A single moment might show no pulse at all, and equal frames there would prove nothing, so
    // one difference among four times is enough. Once it is found, the || skips the remaining
    // renders.
    for (double time : {1.0, 2.1, 3.2, 4.3})
        differs = differs || a.renderFrame(size, time, 1.0, {}) != b.renderFrame(size, time, 1.0, {});
    QVERIFY(differs);
}

// A Neuro Pulse keeps its nodes' draws and glow colours from frame to frame; a frame must still
// be the one a fresh animation draws, whatever came before it.
void TestAudioWaves::neuroPulseFrameIgnoresEarlierFrames_data()
{
    // The values streamed into each row below must follow the order of these columns.
    QTest::addColumn<QSize>("earlierSize");
    QTest::addColumn<double>("earlierTime");
    QTest::addColumn<double>("earlierOpacity");
    QTest::addColumn<double>("earlierLevel"); // of lows, mids and highs
    // The frame under test is 320 × 240 at time 4.0 with opacity 0.8. This row moves the time; the
    // others keep it at 4.0, so kept data that is renewed only when the time changes would be
    // noticed there.
    QTest::newRow("another moment") << QSize(320, 240) << 1.3 << 1.0 << 0.3;
    QTest::newRow("another opacity") << QSize(320, 240) << 4.0 << 0.45 << 0.3;
    QTest::newRow("loud, other colours") << QSize(320, 240) << 4.0 << 1.0 << 1.0;
    // Neither side matches 320 × 240 and the picture turns from wide to tall, so node positions
    // kept from the earlier size would show.
    QTest::newRow("another size") << QSize(97, 333) << 4.0 << 1.0 << 0.3;
}

void TestAudioWaves::neuroPulseFrameIgnoresEarlierFrames()
{
    QFETCH(QSize, earlierSize);
    QFETCH(double, earlierTime);
    QFETCH(double, earlierOpacity);
    QFETCH(double, earlierLevel);
    ilo::NeuroPulseSettings settings;
    // A strong colour makes a glow left over from other levels or another opacity visible in the
    // comparison.
    settings.nodeColor = QColor(255, 120, 40);
    const QSize size(320, 240);
    const AudioFrameData audio = levels(0.4, 0.3, 0.2);
    NeuroPulseAnimation fresh(settings);
    // This animation has drawn nothing before, so its frame cannot contain anything kept from an
    // earlier one.
    const QImage expected = fresh.renderFrame(size, 4.0, 0.8, audio);
    NeuroPulseAnimation used(settings);
    // The image is thrown away; the call is there only to fill the data the animation keeps. The
    // three bands share one level, unlike the 0.4, 0.3 and 0.2 used below.
    used.renderFrame(earlierSize, earlierTime, earlierOpacity,
                     levels(earlierLevel, earlierLevel, earlierLevel));
    QCOMPARE(used.renderFrame(size, 4.0, 0.8, audio), expected);
}

void TestAudioWaves::waveDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using L = ilo::WaveLayersSettings;
    using F = ilo::WaveformSettings;
    QTest::newRow("layers 0") << maker<WaveLayersAnimation, L>([](L &s) { s.layerCount = 0; });
    // One layer is critical if the bands are spaced by dividing by the count less one, which is 0
    // here.
    QTest::newRow("layers 1") << maker<WaveLayersAnimation, L>([](L &s) { s.layerCount = 1; });
    QTest::newRow("layers negative") << maker<WaveLayersAnimation, L>([](L &s) { s.layerCount = -2; });
    // With just two layers the cost comes from the points alone, so the row depends on that number
    // being capped.
    QTest::newRow("layers huge points") << maker<WaveLayersAnimation, L>([](L &s) {
        s.pointsPerLayer = 1 << 30;
        s.layerCount = 2;
    });
    // A single point leaves no segment to draw, and a spacing of width divided by points less one
    // would divide by 0.
    QTest::newRow("points 1") << maker<WaveLayersAnimation, L>([](L &s) { s.pointsPerLayer = 1; });
    QTest::newRow("points 0") << maker<WaveLayersAnimation, L>([](L &s) { s.pointsPerLayer = 0; });
    QTest::newRow("points negative") << maker<WaveLayersAnimation, L>([](L &s) { s.pointsPerLayer = -6; });
    QTest::newRow("layers scale nan") << maker<WaveLayersAnimation, L>([](L &s) { s.scale = kNaN; });
    // The last of 30 grey bands comes to 180 - 20 × 29 = -400, far below the point where the grey
    // must stop at 0.
    QTest::newRow("layers grey") << maker<WaveLayersAnimation, L>([](L &s) {
        s.coloredMode = false;
        s.layerCount = 30;
    });
    // The glow pen adds 4 to the line width, which leaves -46, so the addition alone does not make
    // the width usable.
    QTest::newRow("waveform width negative") << maker<WaveformAnimation, F>([](F &s) { s.lineWidth = -50; });
    QTest::newRow("waveform amplitude inf") << maker<WaveformAnimation, F>([](F &s) { s.amplitude = kInf; });
    // With the fill on, NaN coordinates would reach the filled area as well as the line.
    QTest::newRow("waveform filled speed nan") << maker<WaveformAnimation, F>([](F &s) {
        s.fillArea = true;
        s.speedFactor = kNaN;
    });
}

void TestAudioWaves::waveDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

void TestAudioWaves::organicDegenerate_data()
{
    QTest::addColumn<AnimationMaker>("make");
    using B = ilo::MetaballsSettings;
    using M = ilo::MysticMandalaSettings;
    using R = ilo::PulseReactorSettings;
    using N = ilo::NeuroPulseSettings;
    QTest::newRow("balls 0") << maker<MetaballsAnimation, B>([](B &s) { s.blobCount = 0; });
    QTest::newRow("balls negative") << maker<MetaballsAnimation, B>([](B &s) { s.blobCount = -1; });
    QTest::newRow("balls speed inf") << maker<MetaballsAnimation, B>([](B &s) { s.speedFactor = kInf; });
    QTest::newRow("mandala layers 0") << maker<MysticMandalaAnimation, M>([](M &s) { s.layers = 0; });
    QTest::newRow("mandala layers 1") << maker<MysticMandalaAnimation, M>([](M &s) { s.layers = 1; });
    QTest::newRow("mandala huge layers") << maker<MysticMandalaAnimation, M>([](M &s) { s.layers = 1 << 30; });
    QTest::newRow("mandala petals negative") << maker<MysticMandalaAnimation, M>([](M &s) { s.petals = -100; });
    // Two layers keep the layer count small, so this row tests the limit on petals alone.
    QTest::newRow("mandala huge petals") << maker<MysticMandalaAnimation, M>([](M &s) {
        s.petals = 1 << 30;
        s.layers = 2;
    });
    // Grey has hue -1 in QColor, so shades derived from the primary colour's hue must cope with a
    // missing one.
    QTest::newRow("mandala grey") << maker<MysticMandalaAnimation, M>([](M &s) { s.primaryColor = Qt::gray; });
    QTest::newRow("reactor speed nan") << maker<PulseReactorAnimation, R>([](R &s) { s.speedFactor = kNaN; });
    QTest::newRow("reactor grey") << maker<PulseReactorAnimation, R>([](R &s) { s.coreColor = Qt::gray; });
    QTest::newRow("neuro nodes 0") << maker<NeuroPulseAnimation, N>([](N &s) { s.nodeCount = 0; });
    // The number of node pairs grows with the square of the count, so the cap matters more here
    // than for single shapes. The distance of 0 keeps links from adding to the cost.
    QTest::newRow("neuro huge nodes") << maker<NeuroPulseAnimation, N>([](N &s) {
        s.nodeCount = 1 << 30;
        s.connectionDistance = 0;
    });
    QTest::newRow("neuro distance 0") << maker<NeuroPulseAnimation, N>([](N &s) { s.connectionDistance = 0; });
    // With no limit on distance every pair of nodes is close enough for a link, the opposite
    // extreme of the row above.
    QTest::newRow("neuro distance inf") << maker<NeuroPulseAnimation, N>([](N &s) { s.connectionDistance = kInf; });
    QTest::newRow("neuro speed nan") << maker<NeuroPulseAnimation, N>([](N &s) { s.speedFactor = kNaN; });
}

void TestAudioWaves::organicDegenerate()
{
    QFETCH(AnimationMaker, make);
    renderDegenerate(*make());
}

// Provides main() with a QGuiApplication or QApplication when the matching Qt module is linked;
// the moc output below supplies the code that Q_OBJECT needs.
QTEST_MAIN(TestAudioWaves)
#include "test_audio_waves.moc"
