// The laws of the settings windows that can go wrong: slider truncation, ordered pairs, enabling,
// kinetic steps, clamped display of stored values, and the faults the windows mend.

#include "controldriver.h"
#include "namedchild.h"

#include "settingswindows/kineticgrid.h"
#include "settingswindows/windowtables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMutex>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace ilo::settingswindows;
using testutil::namedChild;

namespace {

// A window over its own parameter set, shown like the side panel shows it.
struct Opened {
    // Declared ahead of the window, so that it is destroyed after it: the window holds plain
    // pointers to the parameters and to the lock.
    std::unique_ptr<ilo::AnimationParams> params = std::make_unique<ilo::AnimationParams>();
    QMutex lock;
    std::unique_ptr<QMainWindow> window;

    void open(int type)
    {
        // The type must be one that has a window, since the result is shown without a null check.
        window.reset(createSettingsWindow(type, params.get(), &lock, QStringLiteral("P"), nullptr));
        window->show();
    }
    template<class W> W *child(const char *name) { return namedChild<W>(*window, name); }
};

} // namespace

// The slots share no state. Windows, parameters and boxes are local to a slot, so an edit in one
// test cannot reach the next and the order of the slots does not matter.
class SettingsLawsTest : public QObject
{
    Q_OBJECT

private slots:
    void sliderCutsTowardZero()
    {
        Opened w;
        w.params->audioBlobSettings.surfaceTension = 0.257;
        w.open(73);
        auto *bar = w.child<QSlider>("surfaceTension");
        auto *label = w.child<QLabel>("surfaceTensionValue");
        // 0.257 * 100 is 25.7, which is cut to 25. The label formats the field itself with two
        // decimals and so rounds up to 0.26, which means that bar and label may differ by one
        // step.
        QCOMPARE(bar->value(), 25);
        QCOMPARE(label->text(), QStringLiteral("0.26"));
        QCOMPARE(w.params->audioBlobSettings.surfaceTension, 0.257);
        // Only this move writes the field: 30 stores 0.30, and the third decimal of the old value
        // is gone.
        bar->setValue(30);
        QCOMPARE(w.params->audioBlobSettings.surfaceTension, 0.30);
        QCOMPARE(label->text(), QStringLiteral("0.30"));
        // 0.29 * 100 lies just below 29.
        Opened eye;
        eye.params->biometricEyeSettings.reactionSpeed = 0.29;
        eye.open(61);
        QCOMPARE(eye.child<QSlider>("reactionSpeed")->value(), 28);
        QCOMPARE(eye.child<QLabel>("reactionSpeedValue")->text(), QStringLiteral("0.29"));
    }

    void sliderLabelsFollowTheirFormat()
    {
        Opened bass;
        bass.open(87);
        QCOMPARE(bass.child<QLabel>("baseRadiusValue")->text(), QStringLiteral("40"));
        Opened vortex;
        // This slider counts tenths: 2.37 * 10 = 23.7 is cut to 23, while the label rounds the
        // field to one decimal and reads 2.4.
        vortex.params->cosmicVortexSettings.vortexTightness = 2.37;
        vortex.open(69);
        QCOMPARE(vortex.child<QSlider>("vortexTightness")->value(), 23);
        QCOMPARE(vortex.child<QLabel>("vortexTightnessValue")->text(), QStringLiteral("2.4"));
        // The key moves the bar from 23 to 24, which stores 2.4. The step counts from the bar's
        // position, so the result is not 2.37 + 0.1.
        QTest::keyClick(vortex.child<QSlider>("vortexTightness"), Qt::Key_Right);
        QCOMPARE(vortex.params->cosmicVortexSettings.vortexTightness, 2.4);
        Opened bio;
        bio.open(83);
        bio.child<QSlider>("connectionDistance")->setValue(37);
        QCOMPARE(bio.params->bioNeuralSettings.connectionDistance, 3.7);
        QCOMPARE(bio.child<QLabel>("connectionDistanceValue")->text(), QStringLiteral("3.7"));
    }

    void neonHeartCountAboveItsSlider()
    {
        Opened w;
        w.open(90);
        // The default count of 80 lies beyond the slider's end at 30. The bar stops there, while
        // label and field keep 80.
        QCOMPARE(w.child<QSlider>("count")->value(), 30);
        QCOMPARE(w.child<QLabel>("countValue")->text(), QStringLiteral("80"));
        QCOMPARE(w.params->neonHeartSettings.count, 80);
        QCOMPARE(w.child<QLabel>("particleSizeValue")->text(), QStringLiteral("3"));
        // The first edit starts at the bar's position: 30 - 1 = 29 replaces the stored 80.
        QTest::keyClick(w.child<QSlider>("count"), Qt::Key_Left);
        QCOMPARE(w.params->neonHeartSettings.count, 29);
    }

    void bubblesKeepsItsPairsOrdered()
    {
        Opened w;
        w.open(3);
        auto *up = w.child<QSpinBox>("upVelocity");
        auto *down = w.child<QSpinBox>("downVelocity");
        // The down value may not exceed the up value. Lowering up to 1 therefore pulls down along,
        // in its box and in its field.
        controldriver::typeInto(up, QStringLiteral("1"));
        QCOMPARE(down->value(), 1);
        QCOMPARE(w.params->bubblesSettings.upVelocity, 1);
        QCOMPARE(w.params->bubblesSettings.downVelocity, 1);
        // The same rule from the other side: raising down to 10 lifts up from 1 to 10.
        controldriver::typeInto(down, QStringLiteral("10"));
        QCOMPARE(up->value(), 10);
        QCOMPARE(w.params->bubblesSettings.upVelocity, 10);
        QCOMPARE(w.params->bubblesSettings.downVelocity, 10);

        Opened stored;
        // This stored pair breaks the order (5 is less than 20). Opening shows it as it is and
        // corrects nothing.
        stored.params->bubblesSettings.upRadius = 5;
        stored.params->bubblesSettings.downRadius = 20;
        stored.open(3);
        QCOMPARE(stored.child<QSpinBox>("upRadius")->value(), 5);
        QCOMPARE(stored.child<QSpinBox>("downRadius")->value(), 20);
        QCOMPARE(stored.params->bubblesSettings.downRadius, 20);
        // The first edit restores the order: up steps from 5 to 6, and down falls from 20 to 6.
        QTest::keyClick(stored.child<QSpinBox>("upRadius"), Qt::Key_Up);
        QCOMPARE(stored.params->bubblesSettings.upRadius, 6);
        QCOMPARE(stored.params->bubblesSettings.downRadius, 6);
    }

    void colorfulStarsEnablesTheRightBoxes()
    {
        Opened w;
        w.open(7);
        auto *fixed = w.child<QSpinBox>("starSize");
        auto *min = w.child<QSpinBox>("minStarSize");
        auto *max = w.child<QSpinBox>("maxStarSize");
        // The random size is on by default, so the range boxes are open and the fixed size is
        // locked.
        QVERIFY(!fixed->isEnabled());
        QVERIFY(min->isEnabled());
        QVERIFY(max->isEnabled());
        QCOMPARE(w.child<QDoubleSpinBox>("starSpeed")->text(), QStringLiteral("3.00"));
        // No bound ties minimum and maximum.
        controldriver::typeInto(min, QStringLiteral("10"));
        controldriver::typeInto(max, QStringLiteral("5"));
        QCOMPARE(w.params->colorfulStarsSettings.minStarSize, 10);
        QCOMPARE(w.params->colorfulStarsSettings.maxStarSize, 5);
        // Space toggles the focusless check box directly through its key handler; switching random
        // off must turn all three enabled states around.
        QTest::keyClick(w.child<QCheckBox>("useRandomStarSize"), Qt::Key_Space);
        QCOMPARE(w.params->colorfulStarsSettings.useRandomStarSize, false);
        QVERIFY(fixed->isEnabled());
        QVERIFY(!min->isEnabled());
        QVERIFY(!max->isEnabled());

        Opened none;
        // With no settings the window starts with the fixed size enabled. Toggling the check box
        // must still lock it, so the enabling depends on the box and not on a stored field.
        none.window.reset(createSettingsWindow(7, nullptr, nullptr, QString(), nullptr));
        QVERIFY(namedChild<QSpinBox>(*none.window, "starSize")->isEnabled());
        QTest::keyClick(namedChild<QCheckBox>(*none.window, "useRandomStarSize"), Qt::Key_Space);
        QVERIFY(!namedChild<QSpinBox>(*none.window, "starSize")->isEnabled());
    }

    void kineticFloatStep_data()
    {
        QTest::addColumn<double>("maximum");
        // The step is a five-hundredth of the maximum: 10 / 500 = 0.02 and 24 / 500 = 0.048. For
        // 0.0001 that would be 0.0000002, which is lifted to the floor of 0.000001. A maximum of
        // zero or less has no useful fraction and takes 0.01.
        QTest::addColumn<double>("step");
        QTest::newRow("10") << 10.0 << 0.02;
        QTest::newRow("5") << 5.0 << 0.01;
        QTest::newRow("24") << 24.0 << 0.048;
        QTest::newRow("0.001") << 0.001 << 0.000002;
        QTest::newRow("floor") << 0.0001 << 0.000001;
        QTest::newRow("zero") << 0.0 << 0.01;
        QTest::newRow("negative") << -1.0 << 0.01;
    }

    void kineticFloatStep()
    {
        QFETCH(double, maximum);
        QFETCH(double, step);
        QDoubleSpinBox box;
        kineticInitFloatSpinBox(&box, maximum);
        // QDoubleSpinBox does not round its single step to its decimals, so 0.000002 can be read
        // back here although the box has only four.
        QCOMPARE(box.singleStep(), step);
        QCOMPARE(box.decimals(), 4);
        QCOMPARE(box.minimum(), 0.0);
        // A maximum of zero or below leaves the range 0 to 0, so the box can hold nothing but 0.
        if (maximum <= 0.0)
            QCOMPARE(box.maximum(), 0.0);
    }

    void kineticCellsFillTwoPerRow_data()
    {
        QTest::addColumn<int>("type");
        // The row that takes the spare height is 1 plus the number of cell rows. One or two cells
        // fill one row and give 1 + 1 = 2; three or four fill two rows and give 1 + 2 = 3.
        QTest::addColumn<int>("stretchRow");
        QTest::newRow("two cells") << 95 << 2;
        QTest::newRow("three cells") << 101 << 3;
        QTest::newRow("four cells") << 106 << 3;
        QTest::newRow("one cell") << 116 << 2;
    }

    void kineticCellsFillTwoPerRow()
    {
        QFETCH(int, type);
        QFETCH(int, stretchRow);
        Opened w;
        w.open(type);
        auto *grid = qobject_cast<QGridLayout *>(
            namedChild<QWidget>(*w.window, "scrollAreaContentWidget")->layout());
        QVERIFY(grid);
        // Just one row may stretch. A stretch on a cell row would pull the cells apart when the
        // window is taller than its content.
        for (int row = 0; row < grid->rowCount(); ++row)
            QCOMPARE(grid->rowStretch(row), row == stretchRow ? 1 : 0);
    }

    void kineticShowsStoredValuesClamped()
    {
        Opened w;
        // Above the box's maximum of 10, so the box shows 10.0 while the field keeps 12.5.
        w.params->tilesSettings.amplitude = 12.5f;
        w.open(95);
        auto *amplitude = w.child<QDoubleSpinBox>("amplitude");
        QCOMPARE(amplitude->value(), 10.0);
        QCOMPARE(w.params->tilesSettings.amplitude, 12.5f);
        QCOMPARE(amplitude->singleStep(), 0.02);
        // The step of 10 / 500 = 0.02 is taken from the shown 10.0, so the field becomes 9.98 and
        // not 12.48.
        QTest::keyClick(amplitude, Qt::Key_Down);
        QCOMPARE(w.params->tilesSettings.amplitude, 9.98f);
        // The neighbouring field still has its default: an edit writes its own field only.
        QCOMPARE(w.params->tilesSettings.speedFactor, 1.0);
    }

    void kineticBallSizeIsNarrowed()
    {
        Opened w;
        // Below this box's minimum of 0.1, so the box shows 0.1 while 0.05 stays stored.
        w.params->pendulumWaveSettings.ballSize = 0.05;
        w.open(113);
        auto *ball = w.child<QDoubleSpinBox>("ballSize");
        QCOMPARE(ball->minimum(), 0.1);
        QCOMPARE(ball->maximum(), 5.0);
        // This box has two decimals instead of the four that kineticInitFloatSpinBox gives, and a
        // minimum above zero. The step still fits the usual rule: 5 / 500 = 0.01.
        QCOMPARE(ball->decimals(), 2);
        QCOMPARE(ball->singleStep(), 0.01);
        QCOMPARE(ball->value(), 0.1);
        QCOMPARE(w.params->pendulumWaveSettings.ballSize, 0.05);
        QTest::keyClick(ball, Qt::Key_Up);
        QCOMPARE(w.params->pendulumWaveSettings.ballSize, 0.11);
    }

    void kineticAngleAndIntegerCells()
    {
        Opened w;
        w.open(96);
        auto *angle = w.child<QDoubleSpinBox>("waveAngle");
        // Angles are signed, so this range does not start at 0 as the other kinetic ranges do.
        // Typing the lowest value checks that the limit itself is accepted.
        QCOMPARE(angle->minimum(), -180.0);
        QCOMPARE(angle->maximum(), 180.0);
        QCOMPARE(angle->decimals(), 2);
        controldriver::typeInto(angle, QStringLiteral("-180"));
        QCOMPARE(w.params->planeWaveSettings.waveAngle, -180.0f);
        Opened firefly;
        firefly.open(108);
        controldriver::typeInto(firefly.child<QSpinBox>("count"), QStringLiteral("999"));
        // Only the upper limit is tested, because the number left after typing 999 depends on how
        // the box treats digits beyond its range.
        QVERIFY(firefly.params->fireflySettings.count <= 256);
    }

    void axisComboStoresItsIndex()
    {
        // The three windows write to three different structs, and each direction starts at 4, the
        // index of "Z+".
        for (int type : {81, 83, 85}) {
            Opened w;
            w.open(type);
            auto *axis = w.child<QComboBox>("direction");
            QCOMPARE(axis->count(), 6);
            QCOMPARE(axis->currentText(), QStringLiteral("Z+"));
            axis->setCurrentIndex(1);
            // The sum works for whichever window is open: its own struct holds the new index and
            // the other two still hold 4. A write to the wrong struct as well as the right one
            // would change the total.
            QCOMPARE(int(w.params->etherealAuroraSettings.direction) + int(w.params->bioNeuralSettings.direction)
                         + int(w.params->cyberRainSettings.direction),
                     1 + 4 + 4);
            // End jumps to the last of the six items, index 5.
            QTest::keyClick(axis, Qt::Key_End);
            QCOMPARE(axis->currentText(), QStringLiteral("Z-"));
            QCOMPARE(int(w.params->etherealAuroraSettings.direction) + int(w.params->bioNeuralSettings.direction)
                         + int(w.params->cyberRainSettings.direction),
                     5 + 4 + 4);
        }
    }

    void hallowRectangleRoundsTheDelay()
    {
        Opened w;
        // The box shows the field divided by 1000, so 1500 reads 1.50.
        w.params->hallowRectangleSettings.timeOffset = 1500;
        w.params->hallowRectangleSettings.speedFactor = 2.5;
        w.open(40);
        QCOMPARE(w.window->size(), QSize(391, 300));
        auto *delay = w.child<QDoubleSpinBox>("timeOffset");
        QCOMPARE(delay->text(), QStringLiteral("1.50"));
        // This box has no decimals and rounds 2.5 to 3, but only on screen: the field keeps 2.5.
        QCOMPARE(w.child<QDoubleSpinBox>("speedFactor")->text(), QStringLiteral("3"));
        QCOMPARE(w.params->hallowRectangleSettings.speedFactor, 2.5);
        controldriver::typeInto(delay, QStringLiteral("2.3"));
        QCOMPARE(w.params->hallowRectangleSettings.timeOffset, 2300);
        controldriver::typeInto(delay, QStringLiteral("2.01")); // 2.01 * 1000 lies just below 2010
        // Cutting would store 2009 here. The field must be rounded, unlike the slider positions,
        // which are cut.
        QCOMPARE(w.params->hallowRectangleSettings.timeOffset, 2010);
        controldriver::typeInto(delay, QStringLiteral("2.5"));
        QCOMPARE(w.params->hallowRectangleSettings.timeOffset, 2500);

        Opened far;
        // 12000 would be 12.00 in the box, past its end at 10.00, and 0.4 is shown as 1. Neither
        // display value is written back.
        far.params->hallowRectangleSettings.timeOffset = 12000;
        far.params->hallowRectangleSettings.speedFactor = 0.4;
        far.open(40);
        QCOMPARE(far.child<QDoubleSpinBox>("timeOffset")->text(), QStringLiteral("10.00"));
        QCOMPARE(far.child<QDoubleSpinBox>("speedFactor")->text(), QStringLiteral("1"));
        QCOMPARE(far.params->hallowRectangleSettings.timeOffset, 12000);
        QCOMPARE(far.params->hallowRectangleSettings.speedFactor, 0.4);
    }

    void candleFireShowsItsSmallFactors()
    {
        Opened w;
        w.open(5);
        auto *distance = w.child<QDoubleSpinBox>("dist_factor");
        QCOMPARE(distance->text(), QStringLiteral("0.0050"));
        QCOMPARE(w.child<QDoubleSpinBox>("intensity_factor")->text(), QStringLiteral("0.0500"));
        // Zero is below what the field accepts, and the stored factor must not fall under 0.0001.
        controldriver::typeInto(distance, QStringLiteral("0"));
        QVERIFY(w.params->candleFireSettings.dist_factor >= 0.0001);
        QTest::keyClick(distance, Qt::Key_Up);
        // 0.0055 is one step of 0.0005 above the 0.0050 shown at the start, so the typed 0 was
        // dropped and the box had gone back to its earlier value, not to its minimum.
        QCOMPARE(w.params->candleFireSettings.dist_factor, 0.0055);
    }

    void storedValuesOutsideARangeStayUntilEdited()
    {
        Opened w;
        w.params->illusionSettings.spiralArms = 25;
        w.open(57);
        QCOMPARE(w.child<QSpinBox>("spiralArms")->value(), 20);
        QCOMPARE(w.params->illusionSettings.spiralArms, 25);
        // The edit counts from the shown 20, so 19 is stored and the old 25 is lost.
        QTest::keyClick(w.child<QSpinBox>("spiralArms"), Qt::Key_Down);
        QCOMPARE(w.params->illusionSettings.spiralArms, 19);

        Opened rain;
        // Here the stored value lies below the slider's range: the bar stands at its lowest
        // position, 10, while the label still shows the field.
        rain.params->cyberRainSettings.trailLength = 0.05;
        rain.open(85);
        QCOMPARE(rain.child<QSlider>("trailLength")->value(), 10);
        QCOMPARE(rain.child<QLabel>("trailLengthValue")->text(), QStringLiteral("0.05"));
        QCOMPARE(rain.params->cyberRainSettings.trailLength, 0.05);
    }

    void circleSwitchesPerFrameRandomOff()
    {
        Opened w;
        // An exception among these windows: opening this one does write, and turns the flag off
        // without any edit.
        w.params->circleSettings.randomEveryFrame = true;
        w.open(42);
        QCOMPARE(w.params->circleSettings.randomEveryFrame, false);
        QCOMPARE(w.params->circleSettings.ringWidth, 4);
    }

    void fadePulseWithoutSettingsShowsItsStartValues()
    {
        // With a null struct there is nothing to fill from, so the boxes show the start values
        // built into the window.
        std::unique_ptr<QMainWindow> window(createSettingsWindow(4, nullptr, nullptr, QString(), nullptr));
        QCOMPARE(window->size(), QSize(391, 300));
        QCOMPARE(namedChild<QDoubleSpinBox>(*window, "pulseIntensity")->value(), 1.0);
        QCOMPARE(namedChild<QDoubleSpinBox>(*window, "transitionDuration")->value(), 0.15);
        std::unique_ptr<QMainWindow> blob(createSettingsWindow(73, nullptr, nullptr, QString(), nullptr));
        QCOMPARE(namedChild<QLabel>(*blob, "refractionValue")->text(), QStringLiteral("0.80"));
        QCOMPARE(namedChild<QSlider>(*blob, "surfaceTension")->value(), 1);
    }

    void checkBoxStoresTrueOnlyWhenChecked()
    {
        Opened w;
        w.open(54);
        auto *glow = w.child<QCheckBox>("useGlow");
        QCOMPARE(glow->text(), QStringLiteral("Use Glow"));
        QVERIFY(glow->isChecked());
        QTest::keyClick(glow, Qt::Key_Space);
        QCOMPARE(w.params->mirrorCrossSettings.useGlow, false);
        // Qt::PartiallyChecked is 1, so a plain conversion to bool would store true. Only
        // Qt::Checked may do so.
        glow->setCheckState(Qt::PartiallyChecked);
        QCOMPARE(w.params->mirrorCrossSettings.useGlow, false);
        glow->setCheckState(Qt::Checked);
        QCOMPARE(w.params->mirrorCrossSettings.useGlow, true);
    }
};

QTEST_MAIN(SettingsLawsTest)
#include "test_gui_settingslaws.moc"
