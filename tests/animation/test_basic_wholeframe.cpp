/*
 * Renders the animations that colour the frame as a whole or in halves, types 29, 4, 6 and 43, and
 * checks a few pixels or the flatness of the picture against grey levels and hues worked out from
 * the time and audio levels. Small helpers build the parameters for one type, and the tests then
 * alter single settings. Exact comparisons are used where a value is cut to a whole number in a
 * known way, tolerances where rounding may differ.
 */
#include <QTest>

#include "basicframes.h"

#include <algorithm>
#include <cmath>

using namespace basicframes;

namespace {

// Takes the colour along with the type because the expected pixels follow from it; the other
// helpers leave the colour at its default.
Core::AnimationParams simpleColor(const QColor &color)
{
    Core::AnimationParams params;
    params.type = 29;
    params.simpleColorSettings.color = color;
    return params;
}

Core::AnimationParams pulse()
{
    Core::AnimationParams params;
    params.type = 4;
    return params;
}

Core::AnimationParams breath()
{
    Core::AnimationParams params;
    params.type = 6;
    return params;
}

Core::AnimationParams flash()
{
    Core::AnimationParams params;
    params.type = 43;
    return params;
}

} // namespace

class TestBasicWholeFrame : public QObject
{
    Q_OBJECT
private slots:
    void simpleColorFillsWithTheColour_data()
    {
        QTest::addColumn<bool>("gradientEnabled");
        QTest::addColumn<int>("gradientDir");
        QTest::addColumn<double>("mid");
        QTest::newRow("plain") << false << 0 << 0.0;
        QTest::newRow("gradient on, direction 0") << true << 0 << 0.0;
        QTest::newRow("gradient off, direction 3") << false << 3 << 0.0;
        // The mid level has to be above 0.05 before it changes the colour, so the limit itself
        // still gives the plain fill.
        QTest::newRow("mid exactly 0.05") << false << 0 << 0.05;
    }
    void simpleColorFillsWithTheColour()
    {
        QFETCH(bool, gradientEnabled);
        QFETCH(int, gradientDir);
        QFETCH(double, mid);
        Core::AnimationParams params = simpleColor(QColor(10, 200, 30));
        params.simpleColorSettings.gradientEnabled = gradientEnabled;
        params.simpleColorSettings.gradientDir = gradientDir;
        const QImage image = render(params, QSize(40, 30), 3.3, levels(0, mid, 0));
        // The pixel format is part of what callers receive, so it is checked along with the
        // colour.
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(isFlat(image, QColor(10, 200, 30)));
    }

    void simpleColorGradientRunsTopToBottomForUnknownDirections()
    {
        Core::AnimationParams params = simpleColor(QColor(255, 0, 0));
        params.simpleColorSettings.gradientEnabled = true;
        // A number with no direction of its own falls back to top to bottom, from the colour to
        // black. On 200 rows, row 100 has its centre at 100.5, which leaves 255 × 0.4975, about
        // 127.
        params.simpleColorSettings.gradientDir = 7;
        const QImage image = render(params, QSize(20, 200), 0.0);
        ILO_COMPARE_COLOR(at(image, 10, 0), QColor(255, 0, 0), 3);
        ILO_COMPARE_COLOR(at(image, 10, 199), QColor(0, 0, 0), 3);
        ILO_COMPARE_COLOR(at(image, 10, 100), QColor(127, 0, 0), 3);
    }

    void simpleColorMidCyclesTheHue()
    {
        // At 2 s the hue drift is 100 degrees; mid 0.5 raises the saturation to 100 at least.
        const QImage image = render(simpleColor(QColor(255, 0, 0)), QSize(4, 4), 2.0,
                                    levels(0, 0.5, 0));
        const QColor c = at(image, 1, 1);
        // Red has hue 0, so the hue read back is the drift alone, 50 degrees per second.
        QCOMPARE(c.hsvHue(), 100);
        QCOMPARE(c.hsvSaturation(), 255);
    }

    void pulseFadesAndRests_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("grey");
        // The brightness is cut, not rounded: 255 × 0.5 = 127.5 becomes 127. The comparison is
        // exact, so rounding up would fail.
        QTest::newRow("half-way") << 0.5 << 0.0 << 127;
        QTest::newRow("rest") << 1.05 << 0.0 << 0;
        // One cycle is 1 s of fading plus 0.15 s of rest, so 1.25 s is 0.1 s into the second
        // cycle: 25.5 is cut to 25.
        QTest::newRow("next cycle") << 1.25 << 0.0 << 25;
        // A high level of 1 adds 50 even while the pulse itself is dark.
        QTest::newRow("high on the rest") << 1.05 << 1.0 << 50;
        // The fade alone gives 254 here, and the 50 on top would pass 255, so the sum has to be
        // limited before it becomes a colour.
        QTest::newRow("high caps at 255") << 0.999 << 1.0 << 255;
    }
    void pulseFadesAndRests()
    {
        QFETCH(double, time);
        QFETCH(double, high);
        QFETCH(int, grey);
        const QImage image = render(pulse(), QSize(8, 8), time, levels(0, 0, high));
        QVERIFY(isFlat(image, QColor(grey, grey, grey)));
    }

    void pulseDegenerateSpeedIsVerySlow()
    {
        Core::AnimationParams params = pulse();
        params.brightnessPulseSettings.speedFactor = 0.0;
        params.brightnessPulseSettings.transitionDuration = -3.0;
        // Speed 0 and a negative duration are replaced by usable values rather than divided by.
        // The fade then takes 1000 s, so 500 s is half-way.
        QVERIFY(isFlat(render(params, QSize(3, 3), 500.0), QColor(127, 127, 127)));
    }

    void pulseChangesColourPerCycle()
    {
        Core::AnimationParams params = pulse();
        params.brightnessPulseSettings.changeColor = true;
        // This and the next picture are in the same cycle but differ in brightness, so only their
        // hues are compared. Whole-number channels can move the hue by a degree or two.
        const QColor first = at(render(params, QSize(3, 3), 0.9), 0, 0);
        const QColor same = at(render(params, QSize(3, 3), 0.95), 0, 0);
        // Exactly one cycle of 1.15 s after the first picture, at the same point of the fade, so
        // the brightness is equal and a difference means a new colour.
        const QColor next = at(render(params, QSize(3, 3), 1.15 + 0.9), 0, 0);
        QVERIFY(std::abs(first.hsvHue() - same.hsvHue()) <= 2);
        QVERIFY(first != next);
    }

    void breathWeighsTheColour_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("low");
        QTest::addColumn<int>("grey");
        // The weight is (sin(3 × time) + 1) / 2. At time 0 that is one half, 127.5, and the
        // tolerance of 1 accepts either rounding.
        QTest::newRow("half at time 0") << 0.0 << 0.0 << 128;
        // A sine of 1/3 gives a weight of 2/3, which a low level of 1 raises to exactly full.
        // Dividing by 3 undoes the rate inside the sine.
        QTest::newRow("low 1 saturates at sin 1/3") << std::asin(1.0 / 3.0) / 3.0 << 1.0 << 255;
        // The lowest point of the sine, where the weight is 0.
        QTest::newRow("dark at sin -1") << (1.5 * M_PI) / 3.0 << 0.0 << 0;
    }
    void breathWeighsTheColour()
    {
        QFETCH(double, time);
        QFETCH(double, low);
        QFETCH(int, grey);
        const QImage image = render(breath(), QSize(5, 5), time, levels(low, 0, 0));
        ILO_COMPARE_COLOR(at(image, 2, 2), QColor(grey, grey, grey), 1);
    }

    void flashAlternatesHalves_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<bool>("leftLit");
        QTest::newRow("0 s") << 0.0 << true;
        QTest::newRow("0.3 s") << 0.3 << true;
        QTest::newRow("0.4 s") << 0.4 << false;
        QTest::newRow("0.7 s") << 0.7 << true;
    }
    void flashAlternatesHalves()
    {
        QFETCH(double, time);
        QFETCH(bool, leftLit);
        const QImage image = render(flash(), QSize(5, 3), time);
        const QColor white(255, 255, 255);
        const QColor black(0, 0, 0);
        // Half of 5 columns is cut to 2, so columns 0 and 1 form the left half, 2 and 3 the right
        // half, and column 4 stays black in both phases.
        for (int x = 0; x < 5; ++x) {
            const bool lit = x < 4 && ((x < 2) == leftLit);
            QCOMPARE(at(image, x, 1), lit ? white : black);
        }
    }

    void flashWithPeriodZeroLightsTheLeftHalf()
    {
        Core::AnimationParams params = flash();
        // A period of 0 has no phases to alternate between, and dividing by it must be avoided;
        // the left half then stays lit at any time.
        params.flash2Settings.period = 0;
        const QImage image = render(params, QSize(10, 4), 12.34);
        QCOMPARE(at(image, 1, 1), QColor(255, 255, 255));
        QCOMPARE(at(image, 8, 1), QColor(0, 0, 0));
    }

    void sameInputsGiveTheSamePicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("simple color") << 29;
        QTest::newRow("pulse") << 4;
        QTest::newRow("breath") << 6;
        QTest::newRow("flash") << 43;
    }
    void sameInputsGiveTheSamePicture()
    {
        QFETCH(int, type);
        Core::AnimationParams params;
        params.type = type;
        // The colour changes and the random flash are switched on because they are the parts most
        // likely to differ between two renders of the same time.
        params.brightnessPulseSettings.changeColor = true;
        params.colorBreathSettings.changeColor = true;
        params.flash2Settings.randomize = true;
        const AudioFrameData audio = levels(0.3, 0.4, 0.5);
        const QImage later = render(params, QSize(30, 20), 7.7, audio);
        // A different time in between would leave its mark on the second picture if anything were
        // kept from frame to frame.
        render(params, QSize(30, 20), 1.0, audio);
        QCOMPARE(render(params, QSize(30, 20), 7.7, audio), later);
    }

    void degenerateSettingsRenderSafely_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("value");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        // All combinations are run: 4 types, 5 values, 4 sizes and 5 times make 400 rows. Zero and
        // −1 try divisions and signs, the others what happens when results stop being ordinary
        // numbers.
        const double values[] = {0.0, -1.0, kNaN, kInf, 1e300};
        // The first two sizes have no area, and one of them is negative, so the frame has to be
        // given up before an image is filled.
        const QSize sizes[] = {QSize(0, 0), QSize(-4, 7), QSize(1, 1), QSize(33, 17)};
        // Multiplied by a frame rate, 1e12 seconds is far beyond the int range, and NaN makes
        // ordered comparisons false, so it can slip past a simple range check.
        const double times[] = {0.0, -5.0, 86399.999, 1e12, kNaN};
        for (int type : {29, 4, 6, 43})
            for (double value : values)
                for (const QSize &size : sizes)
                    for (double time : times)
                        QTest::addRow("type %d value %g size %dx%d time %g", type, value,
                                      size.width(), size.height(), time)
                            << type << value << size << time;
    }
    void degenerateSettingsRenderSafely()
    {
        QFETCH(int, type);
        QFETCH(double, value);
        QFETCH(QSize, size);
        QFETCH(double, time);
        Core::AnimationParams params;
        params.type = type;
        params.simpleColorSettings.gradientEnabled = true;
        // Huge values held inside the int range: converting 1e300 itself would be undefined.
        params.simpleColorSettings.gradientDir
            = std::isfinite(value) ? int(std::clamp(value, -1e9, 1e9)) : 99;
        params.brightnessPulseSettings.speedFactor = value;
        params.brightnessPulseSettings.transitionDuration = value;
        params.brightnessPulseSettings.pulseIntensity = value;
        params.brightnessPulseSettings.changeColor = true;
        params.colorBreathSettings.speedFactor = value;
        params.colorBreathSettings.changeColor = true;
        params.flash2Settings.speedFactor = value;
        // The remainder keeps its sign, so −1 stays a negative period, and 1e300 is brought inside
        // the int range. NaN and infinity use 0, the case tested on its own above.
        params.flash2Settings.period = int(std::isfinite(value) ? std::fmod(value, 1e9) : 0);
        params.flash2Settings.randomize = true;
        const QImage image = render(params, size, time, levels(value, value, value));
        // Only the size is fixed; the colours for such settings are left open. Reaching this line
        // shows that the render came to an end.
        QCOMPARE(image.size(), expectedSize(size));
    }
};

QTEST_MAIN(TestBasicWholeFrame)
#include "test_basic_wholeframe.moc"
