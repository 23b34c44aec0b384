// The speed panel: the slider-to-factor mapping both ways, the binding to a scene side's speed
// factor that is looked up again at every write, the audio connection switch and the logo strip,
// whose picture keeps its proportions at every panel width.

#include "core/core.h"
#include "live/speedtarget.h"
#include "live/speedwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QTest>

#include <cmath>

namespace {

// The first procedural type whose settings have a speed factor.
int typeWithSpeedFactor()
{
    // Searches instead of naming a type, so the tests below keep working when the field table
    // changes. Types 2 and 3 have no field in the table, so the search ends at 4.
    for (int type = 2; type <= 117; ++type) {
        ilo::AnimationParams params;
        params.type = ilo::AnimationType(type);
        if (speedFactorField(params))
            return type;
    }
    return -1;
}

// One group with one scene whose left side plays a preset of `type`.
QUuid addSceneWithPreset(Core &core, int type, double speed)
{
    // Builds the group from the inside out and appends it last, because the append stores what the
    // group holds at that moment. The type must have a speed field, since the pointer from
    // speedFactorField is written through without a check.
    ilo::Group group;
    ilo::Scene_S scene;
    const QUuid preset = QUuid::createUuid();
    ilo::AnimationInstanceData instance;
    instance.animationParams.type = ilo::AnimationType(type);
    *speedFactorField(instance.animationParams) = speed;
    // The selection and the key of the instance are the same id; that match is what lets a speed
    // target find the instance from the side's selected preset.
    scene.left.selectedPreset = preset;
    scene.left.instances.insert(preset, instance);
    group.scenes.append(scene);
    group.currentScene = 0;
    core.groups.append(group);
    return preset;
}

double storedSpeed(Core &core)
{
    // Walks from the core down at every call, so the value read is the one stored now, even after
    // the group list has moved in memory. It needs a first group with a first scene and at least
    // one instance on its left side.
    ilo::AnimationParams &params =
        core.groups[0].scenes[0].left.instances.first().animationParams;
    return *speedFactorField(params);
}

} // namespace

// Most tests here follow one path: put a preset into a Core, bind a target to a panel side with
// updateTargetSpeed, then move the slider and read the factor back out of the Core. The child
// widgets are found by object name, so renaming one in the panel breaks these tests.
class TestSpeedWindow : public QObject
{
    Q_OBJECT

private slots:
    // The expected factors fit a cubic around 1.0, rounded to one decimal. Above zero it is 1 + 9
    // * (s/100)^3: slider 50 gives 1 + 9 * 0.125 = 2.125, shown as 2.1. Below zero it is 1 - 0.9 *
    // (|s|/100)^3: slider -75 gives 1 - 0.38 = 0.62, so 0.6.
    void sliderToFactor_data()
    {
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("label");
        QTest::newRow("-100") << -100 << 0.1 << "0.1";
        QTest::newRow("-75") << -75 << 0.6 << "0.6";
        QTest::newRow("-50") << -50 << 0.9 << "0.9";
        QTest::newRow("-25") << -25 << 1.0 << "1.0";
        QTest::newRow("-2 dead zone") << -2 << 1.0 << "1.0";
        QTest::newRow("0") << 0 << 1.0 << "1.0";
        QTest::newRow("25") << 25 << 1.1 << "1.1";
        QTest::newRow("50") << 50 << 2.1 << "2.1";
        QTest::newRow("75") << 75 << 4.8 << "4.8";
        QTest::newRow("100") << 100 << 10.0 << "10.0";
    }

    void sliderToFactor()
    {
        QFETCH(int, slider);
        QFETCH(double, factor);
        QFETCH(QString, label);
        QCOMPARE(SpeedWindow::quantisedSpeedFactor(slider), factor);

        // Moving the bound slider writes the same factor into the scene side and shows it.
        Core core;
        addSceneWithPreset(core, typeWithSpeedFactor(), 1.0);
        SpeedWindow window(&core);
        // The first argument is the left slider's target and the second the right one's; an empty
        // target leaves that side unbound.
        window.updateTargetSpeed(
            sceneSideSpeedTarget(&core, core.groups[0].id, 0, true,
                                 core.groups[0].scenes[0].left.selectedPreset),
            {});
        auto *sliderWidget = window.findChild<QSlider *>(QStringLiteral("sld_SpeedLeft"));
        auto *value = window.findChild<QLabel *>(QStringLiteral("lbl_SpeedValLeft"));
        // QSlider emits valueChanged just for a real change, and binding a factor of 1.0 has
        // already put the slider at 0. Without this detour the row for 0 would move nothing and
        // test nothing.
        sliderWidget->setValue(slider == 0 ? 1 : 0); // make sure the next value is a change
        sliderWidget->setValue(slider);
        QCOMPARE(value->text(), label);
        QCOMPARE(storedSpeed(core), factor);
    }

    // The way back solves the same curve for the slider: 2.0 gives the cube root of 1/9, about
    // 0.481, so 48, and 0.5 gives the cube root of 0.5/0.9, about 0.822, so -82.
    void factorToSlider_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::newRow("2.0") << 2.0 << 48 << "2.0";
        QTest::newRow("0.5") << 0.5 << -82 << "0.5";
        QTest::newRow("1.0") << 1.0 << 0 << "1.0";
        QTest::newRow("0.1") << 0.1 << -100 << "0.1";
        QTest::newRow("12 beyond the top") << 12.0 << 100 << "12.0";
    }

    void factorToSlider()
    {
        QFETCH(double, factor);
        QFETCH(int, slider);
        QFETCH(QString, label);
        Core core;
        const QUuid preset = addSceneWithPreset(core, typeWithSpeedFactor(), factor);
        SpeedWindow window(&core);
        // The same kind of target goes into the second place here, so the right slider edits a
        // scene's left side: which slider drives a target depends on the argument's position
        // alone.
        window.updateTargetSpeed({}, sceneSideSpeedTarget(&core, core.groups[0].id, 0, true, preset));
        auto *right = window.findChild<QSlider *>(QStringLiteral("sld_SpeedRight"));
        // For a factor of 12 the slider stops at its end, 100, while the label still shows 12.0,
        // so the user sees the real factor.
        QCOMPARE(right->value(), slider);
        QVERIFY(right->isEnabled());
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lbl_SpeedValRight"))->text(), label);
        // Binding never rewrites the target.
        QCOMPARE(storedSpeed(core), factor);
        // The bare mapping does not clamp: the cube root of 11/9 is about 1.069, which becomes 106
        // with the fraction dropped. The limit of 100 comes from the slider.
        if (factor == 12.0)
            QCOMPARE(SpeedWindow::sliderValueForFactor(factor), 106);
    }

    void unboundSidesAreDisabledAtTheMiddle()
    {
        Core core;
        SpeedWindow window(&core);
        window.updateTargetSpeed({}, {});
        // Both sides must fall back to 0, the position that stands for factor 1.0, and refuse
        // input.
        for (const char *name : {"sld_SpeedLeft", "sld_SpeedRight"}) {
            auto *slider = window.findChild<QSlider *>(QLatin1String(name));
            QVERIFY(!slider->isEnabled());
            QCOMPARE(slider->value(), 0);
        }
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lbl_SpeedValLeft"))->text(),
                 QStringLiteral("1.0"));
        // A type without a speed factor gives no target.
        Core other;
        // The preset starts with a type that has a speed field because the helper writes through
        // the field's pointer. The type is changed to 16 afterwards, when the instance is already
        // stored.
        const QUuid preset = addSceneWithPreset(other, typeWithSpeedFactor(), 1.0);
        other.groups[0].scenes[0].left.instances[preset].animationParams.type =
            ilo::AnimationType(16);
        QVERIFY(!sceneSideSpeedTarget(&other, other.groups[0].id, 0, true, preset).isBound());
    }

    void targetFollowsTheSceneNotAPointer()
    {
        Core core;
        const QUuid preset = addSceneWithPreset(core, typeWithSpeedFactor(), 1.0);
        SpeedWindow window(&core);
        window.updateTargetSpeed(sceneSideSpeedTarget(&core, core.groups[0].id, 0, true, preset),
                                 {});
        auto *slider = window.findChild<QSlider *>(QStringLiteral("sld_SpeedLeft"));
        // The group list grows and reallocates; the next write still reaches the same side.
        for (int i = 0; i < 50; ++i)
            core.groups.append(ilo::Group());
        // A pointer taken when the target was bound would dangle by now; reading 10.0 back shows
        // that the write looked up the group, the scene and the preset again.
        slider->setValue(100);
        QCOMPARE(storedSpeed(core), 10.0);
        // The preset leaves the side: writes reach nothing and nothing breaks.
        core.groups[0].scenes[0].left.selectedPreset = QUuid();
        // The instance is still stored, just no longer selected. The factor staying at 10.0
        // instead of dropping to 0.1 shows that a write checks the selection and not merely
        // whether the preset exists.
        slider->setValue(-100);
        QCOMPARE(core.groups[0].scenes[0].left.instances.first().animationParams.type,
                 ilo::AnimationType(typeWithSpeedFactor()));
        QCOMPARE(storedSpeed(core), 10.0);
        core.groups.clear();
        // With no groups left there is no value to compare; the write has to find nothing and
        // return.
        slider->setValue(50);
    }

    // The two boxes act as one switch: exactly one is ticked at each step, and core.audioReactive
    // follows the enable box. click() is used because it acts like a user's click, including the
    // signals.
    void audioSwitch()
    {
        Core core;
        SpeedWindow window(&core);
        auto *enable = window.findChild<QCheckBox *>(QStringLiteral("cbox_AudioMixEnable"));
        auto *disable = window.findChild<QCheckBox *>(QStringLiteral("cbox_AudioMixDisable"));
        QVERIFY(enable && disable);
        QVERIFY(disable->isChecked());
        QVERIFY(!enable->isChecked());
        enable->click();
        QVERIFY(enable->isChecked());
        QVERIFY(!disable->isChecked());
        QVERIFY(core.audioReactive.load());
        // Clicking the ticked box ticks the other one.
        enable->click();
        QVERIFY(!enable->isChecked());
        QVERIFY(disable->isChecked());
        QVERIFY(!core.audioReactive.load());

        // A window built while the flag is already on has to take its first state from the core,
        // not from a fixed default.
        core.audioReactive = true;
        SpeedWindow on(&core);
        QVERIFY(on.findChild<QCheckBox *>(QStringLiteral("cbox_AudioMixEnable"))->isChecked());
    }

    void logoKeepsItsShape_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("designed width") << 471;
        QTest::newRow("wide") << 900;
        QTest::newRow("narrow") << 360;
    }
    void logoKeepsItsShape()
    {
        QFETCH(int, width);
        Core core;
        SpeedWindow window(&core);
        // The size is set before the window is shown, so its first visible layout already has the
        // tested width.
        window.resize(width, window.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto *logo = window.findChild<QLabel *>(QStringLiteral("lbl_Logo"));
        QVERIFY(logo);
        const QPixmap picture = logo->pixmap();
        QVERIFY(!picture.isNull());
        // A wide strip wants a wide picture, drawn in its own proportions and whole.
        QVERIFY2(picture.width() > 3 * picture.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        // A label with scaled contents stretches its pixmap over the whole contents rectangle;
        // otherwise the pixmap is drawn at its own size, which on a high-density screen is its
        // pixel size divided by the pixel ratio.
        const QSizeF drawn = logo->hasScaledContents()
                                 ? QSizeF(logo->contentsRect().size())
                                 : picture.deviceIndependentSize();
        // The two shapes may differ by less than 3 percent, which leaves room for rounding to
        // whole pixels. A 400x100 picture drawn at 390x100 gives 3.9 / 4.0 = 0.975 and passes; at
        // 380x100 it gives 0.95 and fails.
        const double pictureShape = double(picture.width()) / picture.height();
        const double drawnShape = drawn.width() / drawn.height();
        QVERIFY2(std::abs(drawnShape / pictureShape - 1.0) < 0.03,
                 qPrintable(QStringLiteral("drawn %1, picture %2").arg(drawnShape).arg(pictureShape)));
        QVERIFY(drawn.width() <= logo->contentsRect().width() + 1);
        QVERIFY(drawn.height() <= logo->contentsRect().height() + 1);
        // It fills the strip in one direction.
        QVERIFY(drawn.width() >= logo->contentsRect().width() - 2
                || drawn.height() >= logo->contentsRect().height() - 2);
    }
};

QTEST_MAIN(TestSpeedWindow)
#include "test_speedwindow.moc"
