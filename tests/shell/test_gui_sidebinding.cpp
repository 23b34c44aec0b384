// A scene side bound to its editors in the running main window: the settings window chosen by
// the preset's type, the colour panel's targets and the speed panel's fields for every type, the
// Sliding Lines window refreshing the side it was opened for, scenes copied away (as a project
// save does) while a window stays open, and end to end a preset put on each side by its tile
// whose colour edit reaches the next frame of the render thread.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "core/params/presets.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/groupsceneitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenesides.h"
#include "live/speedtarget.h"
#include "live/speedwindow.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"
#include "settingswindows/panels/colortargets.h"
#include "settingswindows/panels/sceneprofilewindow.h"
#include "settingswindows/windowtables.h"
#include "ui_sceneprofilewindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QMap>
#include <QMutexLocker>

#include <memory>

namespace {

// Gives the first group a row of RGB LEDs and lets the patch announce its groups.
void patchOneGroup(MainWindow &window, int ledCount)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
    ilo::Group &group = core.groups[0];
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {127, 0, 45, 2};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < ledCount; ++i) {
        ilo::LED led;
        led.position = {quint16(i), 0, 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({group.name});
}

// A shown main window whose first group is selected (by its tab) on its third scene.
void prepare(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    patchOneGroup(window, 4);
    QTabWidget *tabs = window.form()->tabWidget;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(window.core().selectedGroupIndex.load(), 0);
    QTest::mouseClick(window.sceneButtons()->buttonAt(2), Qt::LeftButton);
    QCOMPARE(window.core().groups[0].currentScene, 2);
}

ilo::Scene_S &shownScene(MainWindow &window)
{
    ilo::Group &group = window.core().groups[0];
    return group.scenes[group.currentScene];
}

// Adds a preset of `type` to the library (a preset of another class re-typed where the type has
// none) and puts it on a side of the shown scene without opening anything; the render thread is
// not running.
QUuid placePreset(MainWindow &window, int type, bool left)
{
    Core &core = window.core();
    std::unique_ptr<ilo::AnimationPreset> preset = ilo::createPreset(ilo::AnimationType(type));
    if (!preset) {
        preset = ilo::createPreset(29);
        preset->type = ilo::AnimationType(type);
    }
    preset->id = QUuid::createUuid();
    preset->name = QStringLiteral("Preset %1").arg(type);
    const QUuid id = preset->id;
    ilo::AnimationInstanceData instance = ilo::instanceFromPreset(*preset);
    core.presetLibrary[id] = std::move(preset);
    QMutexLocker lock(&core.parameterMutex);
    ilo::PanelData &side = left ? shownScene(window).left : shownScene(window).right;
    side.selectedPreset = id;
    side.instances.insert(id, instance);
    return id;
}

QStringList targetLabels(SceneProfileWindow *panel)
{
    QStringList labels;
    QComboBox *box = panel->form()->cbox_TargetColor;
    for (int i = 0; i < box->count(); ++i)
        labels.append(box->itemText(i));
    return labels;
}

void typeInto(QSpinBox *box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

AnimationBlockItem *tileOf(const MainWindow &window, const QUuid &id, bool left)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *tile = left ? pair.first : pair.second;
        if (tile->getPresetId() == id)
            return tile;
    }
    return nullptr;
}

void clickTile(MainWindow &window, const QUuid &id, bool left)
{
    AnimationBlockItem *tile = tileOf(window, id, left);
    QVERIFY(tile);
    QTabWidget *library = left ? window.leftLibrary() : window.rightLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile)) {
            QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                              library->tabBar()->tabRect(i).center());
            break;
        }
    }
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
}

} // namespace

class TestSideBinding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(
            std::make_unique<ilo::ScriptedDialogSeam>());
    }

    // The editor of every type, the video panel for 118, none for 0, 1, 17, 41 and 119; the
    // colour panel lists the type's colour slots; the speed panel binds the type's
    // speed field.
    void everyTypeBindsItsEditors()
    {
        MainWindow window;
        prepare(window);
        QVERIFY(window.colorPanel(true) && window.colorPanel(false));
        QVERIFY(window.colorPanel(true) != window.colorPanel(false));
        const QMap<int, QString> named = {{2, "BallSettingsWindow"},
                                          {30, "SlidingLineSettingsWindow"},
                                          {47, "TwoSwingsSettingsWindow"},
                                          {62, "NeonTunnelSettingsWindow"},
                                          {95, "KineticTilesSettingsWindow"},
                                          {117, "KineticOrganicMonochromeSettingsWindow"}};
        QSlider *leftSpeed = window.speedWindow()->findChild<QSlider *>("sld_SpeedLeft");
        QVERIFY(leftSpeed);
        for (int type = 0; type <= 119; ++type) {
            const QString what = QStringLiteral("type %1").arg(type);
            const QUuid id = placePreset(window, type, true);
            window.refreshSideBindings();
            QWidget *editor = window.sideEditor(true);
            const bool none = type <= 1 || type == 17 || type == 41 || type == 119;
            QVERIFY2(none == (editor == nullptr), qPrintable(what));
            if (type == 16) {
                QVERIFY(editor->inherits("ilo::settingswindows::ImageSettingsWindow"));
            } else if (type == 118) {
                QVERIFY(editor->inherits("ilo::settingswindows::VideoSettingsWindow"));
                const auto *title = editor->findChild<QLabel *>(QStringLiteral("titleLabel"));
                QVERIFY(title);
                QCOMPARE(title->text(), QStringLiteral("Preset 118"));
                QCOMPARE(editor->parentWidget(),
                         window.form()->scrArea_LeftAnimationWindow->viewport());
            } else if (editor) {
                const auto *entry = ilo::settingswindows::settingsWindowEntry(type);
                QVERIFY2(entry, qPrintable(what));
                QCOMPARE(editor->objectName(), QString::fromLatin1(entry->className));
                if (named.contains(type))
                    QCOMPARE(editor->objectName(), named.value(type));
                // The preset's name is shown as the window's title.
                bool titled = false;
                for (const QLabel *label : editor->findChildren<QLabel *>())
                    titled = titled || label->text() == QStringLiteral("Preset %1").arg(type);
                QVERIFY2(titled, qPrintable(what));
                QCOMPARE(editor->parentWidget(),
                         window.form()->scrArea_LeftAnimationWindow->viewport());
            }
            QVERIFY(window.sideEditorAddressIsLive(true));
            const ilo::AnimationParams &params =
                shownScene(window).left.instances[id].animationParams;
            QCOMPARE(window.colorPanel(true)->targetCount(),
                     ilo::settingswindows::colorSlotsOf(params).size());
            QCOMPARE(leftSpeed->isEnabled(), speedFieldOf(type) != nullptr);
        }
        // The right side was never touched.
        QVERIFY(!window.sideEditor(false));
        QCOMPARE(window.colorPanel(false)->targetCount(), 0);
    }

    // A null id empties the panel and the colour targets; a side whose entry went away too.
    void nullIdEmptiesThePanel()
    {
        MainWindow window;
        prepare(window);
        placePreset(window, 46, false);
        window.refreshSideBindings();
        QPointer<QWidget> editor = window.sideEditor(false);
        QVERIFY(editor);
        QCOMPARE(targetLabels(window.colorPanel(false)),
                 (QStringList{"Background", "Square Color"}));
        shownScene(window).right.selectedPreset = QUuid();
        window.openSettingsWindowForPreset(QUuid(), false);
        window.updateColorPanelForSelectedAnimation(false);
        QVERIFY(!window.sideEditor(false));
        QTRY_VERIFY(editor.isNull());
        QCOMPARE(window.colorPanel(false)->targetCount(), 0);
        QCOMPARE(window.colorPanel(false)->form()->sbox_RedCh->value(), 0);
        // Without a displayed scene both panels are emptied.
        placePreset(window, 29, true);
        window.refreshSideBindings();
        QCOMPARE(window.colorPanel(true)->targetCount(), 1);
        window.core().groups[0].currentScene = -1;
        window.updateColorPanelForSelectedAnimation(false);
        QCOMPARE(window.colorPanel(true)->targetCount(), 0);
    }

    // Color Wipe with three layers offers four entries; Sliding Lines' window refreshes the
    // targets of the side it was opened for when its line count changes.
    void listValuedTargets()
    {
        MainWindow window;
        prepare(window);
        placePreset(window, 51, true);
        placePreset(window, 30, false);
        window.refreshSideBindings();
        QCOMPARE(targetLabels(window.colorPanel(true)),
                 (QStringList{"Base Wipe Color", "Layer 1 Color", "Layer 2 Color",
                              "Layer 3 Color"}));
        QCOMPARE(targetLabels(window.colorPanel(false)),
                 (QStringList{"Background", "Left Edge", "Right Edge", "Line Color 1"}));
        auto *count = window.sideEditor(false)->findChild<QSpinBox *>("numberOfPatternedLines");
        QVERIFY(count);
        typeInto(count, 3);
        QCOMPARE(targetLabels(window.colorPanel(false)),
                 (QStringList{"Background", "Left Edge", "Right Edge", "Line Color 1",
                              "Line Color 2", "Line Color 3"}));
        QCOMPARE(window.colorPanel(true)->targetCount(), 4);

        // The third line's colour, written through the panel, lands in the live list.
        window.colorPanel(false)->form()->cbox_TargetColor->setCurrentIndex(5);
        typeInto(window.colorPanel(false)->form()->sbox_BlueCh, 7);
        const ilo::AnimationInstanceData &live =
            shownScene(window).right.instances[shownScene(window).right.selectedPreset];
        QCOMPARE(live.animationParams.slidingLineSettings.linesColor.size(), 3);
        QCOMPARE(live.animationParams.slidingLineSettings.linesColor.at(2), QColor(255, 255, 7));
    }

    void speedFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Square speedEx") << 46;
        QTest::newRow("Rotating Line gSpeed") << 48;
        QTest::newRow("Starbust gSpeed") << 49;
        QTest::newRow("Torus animationSpeed") << 36;
    }
    void speedFields()
    {
        QFETCH(int, type);
        MainWindow window;
        prepare(window);
        const QUuid id = placePreset(window, type, false);
        window.refreshSideBindings();
        QSlider *slider = window.speedWindow()->findChild<QSlider *>("sld_SpeedRight");
        QVERIFY(slider && slider->isEnabled());
        slider->setValue(100);
        ilo::AnimationParams &params = shownScene(window).right.instances[id].animationParams;
        QCOMPARE(*speedFieldOf(type, &params), 10.0);
    }

    // The shown scenes are copied away (as before a project save) and the shown scene is then
    // written through Core as the render pass does; the open window and the colour panel still
    // edit the live entry, also after the copy is gone.
    void copiedScenesKeepTheBoundEntry()
    {
        MainWindow window;
        prepare(window);
        Core &core = window.core();
        const QUuid id = placePreset(window, 46, true);
        window.refreshSideBindings();
        QVERIFY(window.sideEditor(true));
        const ilo::SquareSettings before =
            shownScene(window).left.instances[id].animationParams.squareSettings;

        core.stashGroupScenes();
        ilo::Scene_S &touched = core.groups[0].scenes[core.groups[0].currentScene];
        touched.left.instances[id].filterParams.red_channel = 0; // mutable access through Core
        core.groupSceneBackups.clear();
        QVERIFY(window.sideEditorAddressIsLive(true));

        // An edit in the window: a spin box with room above, one step up.
        QWidget *editor = window.sideEditor(true);
        QSpinBox *box = nullptr;
        for (QSpinBox *candidate : editor->findChildren<QSpinBox *>()) {
            if (!box && candidate->isEnabled() && candidate->value() < candidate->maximum())
                box = candidate;
        }
        QVERIFY(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        const ilo::SquareSettings &after =
            shownScene(window).left.instances[id].animationParams.squareSettings;
        QVERIFY(after != before);

        typeInto(window.colorPanel(true)->form()->sbox_RedCh, 17);
        QCOMPARE(shownScene(window).left.instances[id].animationParams.squareSettings.bgColor.red(),
                 17);

        // Restoring scenes from a backup leaves Core's scenes unshared too.
        core.stashGroupScenes();
        QVERIFY(core.groupSceneBackups.contains(core.groups[0].id));
        core.groups[0].scenes.clear();
        core.restoreGroupScenes();
        window.refreshSideBindings();
        ilo::Scene_S &again = core.groups[0].scenes[core.groups[0].currentScene];
        again.left.instances[id].filterParams.red_channel = 1;
        QVERIFY(window.sideEditorAddressIsLive(true));
        core.groupSceneBackups.clear();
        typeInto(window.colorPanel(true)->form()->sbox_RedCh, 33);
        QCOMPARE(shownScene(window).left.instances[id].animationParams.squareSettings.bgColor.red(),
                 33);
    }

    // End to end: a tile on each side shows its window and colour targets, and a colour typed
    // into the left panel reaches the LEDs from the render thread's next frames.
    void presetsOnBothSidesAndAnEditReachesTheLeds()
    {
        MainWindow window;
        prepare(window);
        const QUuid white = ilo::rootPresetId(QStringLiteral("Simple Color"));
        const QUuid rainbow = ilo::rootPresetId(QStringLiteral("Rainbow"));
        clickTile(window, white, true);
        clickTile(window, rainbow, false);
        QVERIFY(window.sideEditor(true) && window.sideEditor(false));
        QCOMPARE(window.sideEditor(true)->objectName(),
                 QStringLiteral("SimpleColorSettingsWindow"));
        QCOMPARE(window.sideEditor(false)->objectName(), QStringLiteral("RainbowSettingsWindow"));
        QCOMPARE(targetLabels(window.colorPanel(true)), (QStringList{"Color"}));
        QCOMPARE(targetLabels(window.colorPanel(false)),
                 (QStringList{"Color 1", "Color 2", "Color 3"}));
        QVERIFY(!window.speedWindow()->findChild<QSlider *>("sld_SpeedLeft")->isEnabled());

        ilo::Group &group = window.core().groups[0];
        QTRY_VERIFY(window.renderThread()->isRunning());
        QTRY_VERIFY(group.displayItem->getLedColors().size() == 4
                    && group.displayItem->getLedColors().at(0) == QColor(255, 255, 255));
        SceneProfileWindow *panel = window.colorPanel(true);
        typeInto(panel->form()->sbox_RedCh, 0);
        typeInto(panel->form()->sbox_GreenCh, 0);
        QTRY_VERIFY(group.displayItem->getLedColors().size() == 4
                    && group.displayItem->getLedColors().at(0) == QColor(0, 0, 255));
        // Choosing another scene and back binds the sides anew; the edit stayed.
        QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
        QVERIFY(!window.sideEditor(true));
        QCOMPARE(window.colorPanel(true)->targetCount(), 0);
        QTest::mouseClick(window.sceneButtons()->buttonAt(2), Qt::LeftButton);
        QCOMPARE(window.sideEditor(true)->objectName(),
                 QStringLiteral("SimpleColorSettingsWindow"));
        QCOMPARE(window.colorPanel(true)->form()->sbox_BlueCh->value(), 255);
        QCOMPARE(window.colorPanel(true)->form()->sbox_RedCh->value(), 0);
    }

private:
    // The speed field the table names for a type, inside params (or a fresh struct).
    static double *speedFieldOf(int type, ilo::AnimationParams *params = nullptr)
    {
        static ilo::AnimationParams scratch;
        ilo::AnimationParams &p = params ? *params : scratch;
        p.type = ilo::AnimationType(type);
        return speedFactorField(p);
    }

    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

// The video panel asks for its side's player: the program's media back end, as in app/main.cpp.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestSideBinding test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_sidebinding.moc"
