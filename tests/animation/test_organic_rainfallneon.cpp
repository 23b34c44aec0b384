// Polyhedron rainfall and vibrant neon: determinism, background-only cases, opacity and
// degenerate settings.

#include "animation/organic/polyhedronrainfallanimation.h"
#include "animation/organic/vibrantneonanimation.h"
#include "organictesthelpers.h"

#include <QTest>

#include <limits>

using namespace organictest;
using namespace ilo;

// Two animations share this class, and they treat opacity differently: at opacity 0 the rainfall
// gives a fully transparent frame, while the neon scene still shows its opaque background. Several
// tests pair an equality with a check that something was drawn, as two empty frames would also be
// equal.
class TestOrganicRainfallNeon : public QObject
{
    Q_OBJECT

private slots:
    void rainfallIsDeterministic()
    {
        const QImage a = PolyhedronRainfallAnimation(PolyhedronRainfallSettings()).renderFrame(QSize(320, 240), 9.75, 1.0, levels(0.3, 0.3, 0.3));
        const QImage b = PolyhedronRainfallAnimation(PolyhedronRainfallSettings()).renderFrame(QSize(320, 240), 9.75, 1.0, levels(0.3, 0.3, 0.3));
        QCOMPARE(a, b);
        // (10, 10, 10) is the default background, so this shows that the two equal frames contain
        // polyhedra.
        QVERIFY(!isFlat(a, qRgb(10, 10, 10)));
    }

    void rainfallWithoutPolyhedraIsBackground()
    {
        PolyhedronRainfallSettings settings;
        settings.numPoly = 0;
        QVERIFY(isFlat(PolyhedronRainfallAnimation(settings).renderFrame(QSize(60, 40), 3.0, 1.0, {}), qRgb(10, 10, 10)));
    }

    void rainfallStandsStillWithoutSpeed()
    {
        PolyhedronRainfallSettings settings;
        settings.animationSpeed = 0.0;
        PolyhedronRainfallAnimation rain(settings);
        // The same object renders both frames, and C++ does not fix which argument is evaluated
        // first, so the test also needs a render that leaves nothing behind for the next one.
        QCOMPARE(rain.renderFrame(QSize(200, 150), 5.0, 1.0, {}), rain.renderFrame(QSize(200, 150), 0.0, 1.0, {}));
    }

    void rainfallZeroOpacityIsTransparent()
    {
        const QImage image = PolyhedronRainfallAnimation(PolyhedronRainfallSettings()).renderFrame(QSize(120, 90), 2.0, 0.0, {});
        // Alpha must be 0 as well: the background fades with the polyhedra and does not stay as an
        // opaque fill.
        QVERIFY(isFlat(image, qRgba(0, 0, 0, 0)));
    }

    void rainfallBaseColourShadesOnly()
    {
        PolyhedronRainfallSettings settings;
        settings.useBaseColor = true;
        // Pure blue on black means that shading, which only scales the colour, can never bring in
        // red or green. Any such value would come from a dynamic hue or an added highlight.
        settings.baseColor = QColor(0, 0, 255);
        settings.bgColor = QColor(0, 0, 0);
        const QImage image = PolyhedronRainfallAnimation(settings).renderFrame(QSize(200, 200), 4.0, 1.0, {});
        bool sawFace = false;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb p = image.pixel(x, y);
                QCOMPARE(qRed(p), 0);
                QCOMPARE(qGreen(p), 0);
                // Without this flag an empty black frame would pass the two checks above.
                sawFace = sawFace || qBlue(p) > 20;
            }
        }
        QVERIFY(sawFace);
    }

    void neonZeroOpacityLeavesBackground()
    {
        // The levels are raised so that a part driven by audio would show up if it ignored the
        // opacity.
        const QImage image = VibrantNeonAnimation(VibrantNeonSettings()).renderFrame(QSize(160, 120), 2.0, 0.0, levels(0.5, 0.5, 0.5));
        QVERIFY(isFlat(image, qRgb(5, 0, 15)));
    }

    void neonIgnoresBackgroundColours()
    {
        VibrantNeonSettings settings;
        const QImage a = VibrantNeonAnimation(settings).renderFrame(QSize(160, 120), 2.0, 1.0, {});
        // Strong red and green would be plain to see if the settings reached the picture; the
        // frame has to stay identical to the one with default colours.
        settings.bgColor1 = QColor(200, 0, 0);
        settings.bgColor2 = QColor(0, 200, 0);
        QCOMPARE(VibrantNeonAnimation(settings).renderFrame(QSize(160, 120), 2.0, 1.0, {}), a);
        QVERIFY(!isFlat(a, qRgb(5, 0, 15)));
    }

    void neonNearClipBelowOneActsAsOne()
    {
        VibrantNeonSettings settings;
        // This frame uses the default near plane, so the test has a meaning only while that
        // default is below 1.
        const QImage a = VibrantNeonAnimation(settings).renderFrame(QSize(160, 120), 1.5, 1.0, {});
        settings.nearClipPlane = 1.0;
        QCOMPARE(VibrantNeonAnimation(settings).renderFrame(QSize(160, 120), 1.5, 1.0, {}), a);
    }

    void neonGridKeepsItsColours()
    {
        // Without dynamic colours and without mid level the distance lines keep cellColor2
        // (purple) and the cross lines cellColor1 (green): both show on the floor.
        const QImage image = VibrantNeonAnimation(VibrantNeonSettings()).renderFrame(QSize(600, 400), 0.0, 1.0, {});
        bool purple = false, green = false;
        // Only the bottom quarter of the frame is scanned, where the floor lies, so colours higher
        // up in the scene cannot satisfy the test.
        for (int y = 300; y < 400; ++y) {
            for (int x = 0; x < 600; ++x) {
                const QRgb p = image.pixel(x, y);
                // The two conditions exclude each other, as red cannot exceed green by 30 while
                // green exceeds red by 30. Both flags therefore need separate pixels: (160, 0,
                // 255) counts as purple, (0, 255, 100) as green.
                purple = purple || (qBlue(p) > 150 && qRed(p) > qGreen(p) + 30);
                green = green || (qGreen(p) > 150 && qGreen(p) > qRed(p) + 30);
            }
        }
        QVERIFY(purple);
        QVERIFY(green);
        VibrantNeonSettings dynamic;
        dynamic.useDynamicCellColor = true;
        // Shows that the colours found above depend on the dynamic mode being off; time and levels
        // are the same, so only the setting can make the difference.
        QVERIFY(VibrantNeonAnimation(dynamic).renderFrame(QSize(600, 400), 0.0, 1.0, {}) != image);
    }

    void degenerateSettings_data()
    {
        addDegenerateColumns();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("rain zero size") << makerOf<PolyhedronRainfallAnimation>(PolyhedronRainfallSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("rain zero height") << makerOf<PolyhedronRainfallAnimation>(PolyhedronRainfallSettings()) << QSize(50, 0) << 1.0;
        PolyhedronRainfallSettings reverse;
        // Negative speeds make the polyhedra rise. At time 100 the distance travelled is far below
        // zero, and a remainder such as std::fmod keeps that sign, so wrapping has to cope with
        // negative values.
        reverse.minFallSpeed = -6.0;
        reverse.maxFallSpeed = -3.0;
        QTest::newRow("rain reverse") << makerOf<PolyhedronRainfallAnimation>(reverse) << QSize(60, 40) << 100.0;
        PolyhedronRainfallSettings huge;
        // The count is near the limit of an int, so the row can finish only if the number of
        // polyhedra is limited before the loop.
        huge.numPoly = 2000000000;
        huge.polySize = 0.001;
        QTest::newRow("rain huge count") << makerOf<PolyhedronRainfallAnimation>(huge) << QSize(20, 20) << 1.0;
        PolyhedronRainfallSettings wildRain;
        wildRain.focalLength = nan;
        // An infinite upper limit makes the speed range infinite too, and infinity times zero is
        // NaN.
        wildRain.maxFallSpeed = inf;
        wildRain.dynamicHuePosFactor = nan;
        QTest::newRow("rain nan") << makerOf<PolyhedronRainfallAnimation>(wildRain) << QSize(60, 40) << 1.0;
        QTest::newRow("rain infinite time") << makerOf<PolyhedronRainfallAnimation>(PolyhedronRainfallSettings()) << QSize(60, 40) << inf;
        QTest::newRow("neon zero size") << makerOf<VibrantNeonAnimation>(VibrantNeonSettings()) << QSize(0, 0) << 1.0;
        VibrantNeonSettings noLines;
        noLines.numLinesX = 0;
        noLines.numLinesZ = 0;
        QTest::newRow("neon no lines") << makerOf<VibrantNeonAnimation>(noLines) << QSize(60, 40) << 1.0;
        VibrantNeonSettings oneLine;
        oneLine.numLinesX = 1;
        // With no spacing between the lines, a scroll offset taken as a remainder of the spacing
        // is undefined: std::fmod(x, 0) gives NaN.
        oneLine.gridSpacing = 0.0;
        oneLine.gridSpeed = -100.0;
        QTest::newRow("neon one line zero spacing") << makerOf<VibrantNeonAnimation>(oneLine) << QSize(60, 40) << 1.0;
        VibrantNeonSettings hugeLines;
        hugeLines.numLinesX = 2000000000;
        // One huge and one negative count in the same row cover both ends: too many lines one way
        // and none the other.
        hugeLines.numLinesZ = -2000000000;
        QTest::newRow("neon huge lines") << makerOf<VibrantNeonAnimation>(hugeLines) << QSize(60, 40) << 1.0;
        VibrantNeonSettings wildNeon;
        wildNeon.focalLength = nan;
        // The sine and cosine of an infinite angle are NaN, so every rotated point can become NaN
        // before it is projected.
        wildNeon.rotationSpeedX = inf;
        QTest::newRow("neon nan") << makerOf<VibrantNeonAnimation>(wildNeon) << QSize(60, 40) << 1.0;
        VibrantNeonSettings turned;
        turned.rotationSpeedY = 3.14159; // turns the sun behind the eye at time 1
        QTest::newRow("neon sun behind") << makerOf<VibrantNeonAnimation>(turned) << QSize(60, 40) << 1.0;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

QTEST_MAIN(TestOrganicRainfallNeon)
#include "test_organic_rainfallneon.moc"
