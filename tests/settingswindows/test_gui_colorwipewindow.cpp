// The Color Wipe window's layer editor: appending up to the count, per-layer writes, the bound on
// a count read from a file, and a real render thread reading the struct while the layers change.

#include "controldriver.h"
#include "namedchild.h"
#include "../engine/rendertestkit.h"

#include "settingswindows/windowtables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QMainWindow>
#include <QMutex>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace ilo::settingswindows;
using testutil::namedChild;

namespace {

// Opens the Color Wipe settings window on a parameter struct, works its controls with key presses
// and checks what lands in the struct and which layer boxes are shown. The window works directly
// on the caller's struct and mutex, so the tests create these before the window and they are
// destroyed after it. Changing the layer count or the multi-layer switch replaces the boxes, so
// they must be fetched again through shownLayers after such a change. The last test adds a running
// render thread that reads the same struct.
std::unique_ptr<QMainWindow> openColorWipe(ilo::AnimationParams *params, QMutex *lock)
{
    std::unique_ptr<QMainWindow> window(
        createSettingsWindow(51, params, lock, QStringLiteral("Wipe"), nullptr));
    window->resize(420, 600);
    // Children of a hidden window report isVisible() as false, so the checks on the direction
    // control need the window shown.
    window->show();
    return window;
}

// The layer group boxes shown now (the replaced ones are deleted first).
QList<QGroupBox *> shownLayers(QMainWindow &window)
{
    // The test functions do not return to an event loop between steps, so boxes released with
    // deleteLater would still be found as children. This call deletes them now, and pointers from
    // an earlier call may dangle afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This takes every group box in the window, so the counts in the tests hold only while the
    // layers are its only group boxes.
    QList<QGroupBox *> boxes = window.findChildren<QGroupBox *>();
    // Sorts by the number after "Layer ", which starts at character 6. Comparing the titles as
    // text would put "Layer 10" before "Layer 2".
    std::sort(boxes.begin(), boxes.end(), [](QGroupBox *a, QGroupBox *b) {
        return a->title().mid(6).toInt() < b->title().mid(6).toInt();
    });
    return boxes;
}

} // namespace

class ColorWipeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void countAppendsLayersAndNeverShrinks()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        params->colorWipeSettings.layerCount = 5;
        auto window = openColorWipe(params.get(), &lock);
        QCOMPARE(params->colorWipeSettings.layers.size(), 3); // multi-layer off: nothing appended
        QCOMPARE(shownLayers(*window).size(), 0);
        QVERIFY(namedChild<QWidget>(*window, "direction")->isVisible());

        QTest::keyClick(namedChild<QCheckBox>(*window, "multiLayerEnabled"), Qt::Key_Space);
        QCOMPARE(params->colorWipeSettings.multiLayerEnabled, true);
        // The list held 3 layers and the count is 5, so two default layers are appended when the
        // switch is turned on.
        QCOMPARE(params->colorWipeSettings.layers.size(), 5);
        QCOMPARE(params->colorWipeSettings.layers.at(4), ilo::ColorWipeLayer());
        const QList<QGroupBox *> five = shownLayers(*window);
        QCOMPARE(five.size(), 5);
        for (int i = 0; i < five.size(); ++i)
            QCOMPARE(five.at(i)->title(), QStringLiteral("Layer %1").arg(i + 1));
        QVERIFY(!namedChild<QWidget>(*window, "direction")->isVisible());

        controldriver::typeInto(namedChild<QSpinBox>(*window, "layerCount"), QStringLiteral("2"));
        QCOMPARE(params->colorWipeSettings.layerCount, 2);
        QCOMPARE(shownLayers(*window).size(), 2);
        // Lowering the count hides boxes but keeps the elements, so the settings of layers 3 to 5
        // are not lost.
        QCOMPARE(params->colorWipeSettings.layers.size(), 5);
    }

    void editInSecondBoxWritesOnlyElementOne()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        params->colorWipeSettings.multiLayerEnabled = true;
        auto window = openColorWipe(params.get(), &lock);
        // Copied after the window has opened, so that only the edits below can make a difference.
        const ilo::ColorWipeLayerList before = params->colorWipeSettings.layers;
        QGroupBox *second = shownLayers(*window).at(1);
        // Each layer box holds controls with the same object names, so the search starts at the
        // box and not at the window. End selects the last entry, which is stored as 7.
        QTest::keyClick(namedChild<QComboBox>(*second, "layerDirection"), Qt::Key_End);
        QTest::keyClick(namedChild<QCheckBox>(*second, "layerRandomDir"), Qt::Key_Space);
        controldriver::typeInto(namedChild<QDoubleSpinBox>(*second, "layerWaitTime"),
                                QStringLiteral("4.5"));
        const ilo::ColorWipeLayerList &after = params->colorWipeSettings.layers;
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.at(0), before.at(0));
        QCOMPARE(after.at(2), before.at(2));
        QCOMPARE(after.at(1).direction, 7);
        QCOMPARE(after.at(1).randomDir, true);
        QCOMPARE(after.at(1).waitTime, 4.5);
        QCOMPARE(after.at(1).color, before.at(1).color);
    }

    void listSharedWithACopyStaysWithTheCopy()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        params->colorWipeSettings.multiLayerEnabled = true;
        // Taken before the window opens, so the list's storage is shared when the edit comes. The
        // write has to detach first: the struct gets 7.0 and this copy keeps 1.0.
        const ilo::ColorWipeLayerList shared = params->colorWipeSettings.layers; // shares data
        auto window = openColorWipe(params.get(), &lock);
        controldriver::typeInto(namedChild<QDoubleSpinBox>(*shownLayers(*window).at(0), "layerWaitTime"),
                                QStringLiteral("7"));
        QCOMPARE(params->colorWipeSettings.layers.at(0).waitTime, 7.0);
        QCOMPARE(shared.at(0).waitTime, 1.0);
    }

    void countFromAFileIsBounded()
    {
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        params->colorWipeSettings.multiLayerEnabled = true;
        params->colorWipeSettings.layerCount = 1000000;
        auto window = openColorWipe(params.get(), &lock);
        QCOMPARE(shownLayers(*window).size(), 20);
        QCOMPARE(params->colorWipeSettings.layers.size(), 20);
        QCOMPARE(params->colorWipeSettings.layerCount, 1000000); // kept until the box is edited
        // The spin box limits the shown number to 20, and merely opening the window must not write
        // that limit back into the struct.
        QCOMPARE(namedChild<QSpinBox>(*window, "layerCount")->value(), 20);

        params->colorWipeSettings.layerCount = -4;
        // The first window grew the list to 20, so it is reset to the three defaults to show that
        // a negative count neither appends nor removes anything.
        params->colorWipeSettings.layers = ilo::defaultColorWipeLayers();
        auto low = openColorWipe(params.get(), &lock);
        // A count below 1 is raised to 1 for display, so one box appears.
        QCOMPARE(shownLayers(*low).size(), 1);
        QCOMPARE(params->colorWipeSettings.layers.size(), 3);
    }

    void withoutSettingsNothingIsBuilt()
    {
        // With neither settings nor a mutex, the controls must still accept input without a crash,
        // but no layer boxes appear and the single-layer direction control stays in view.
        std::unique_ptr<QMainWindow> window(
            createSettingsWindow(51, nullptr, nullptr, QString(), nullptr));
        window->show();
        QTest::keyClick(namedChild<QCheckBox>(*window, "multiLayerEnabled"), Qt::Key_Space);
        controldriver::typeInto(namedChild<QSpinBox>(*window, "layerCount"), QStringLiteral("9"));
        QCOMPARE(shownLayers(*window).size(), 0);
        QVERIFY(namedChild<QWidget>(*window, "direction")->isVisible());
    }

    void renderThreadReadsWhileLayersChange()
    {
        Core core;
        // A high frame rate and a small picture give many render passes in a short time, and so
        // more chances for a read to meet an edit.
        core.targetFPS = 200;
        core.resolution = ilo::Resolution640x480;
        const QUuid id = rendertestkit::addPreset(core, 51);
        ilo::Group group;
        group.scenes.append(rendertestkit::sceneWith(id, 51, id, 51));
        group.currentScene = 0;
        core.groups.append(group);
        // Points into the nested containers of core.groups, so it is taken after the append.
        // Adding groups, scenes or instances later could move the entry and leave the pointer
        // dangling.
        ilo::AnimationParams *params = &core.groups[0].scenes[0].left.instances[id].animationParams;

        // Counted in the hook and read by the test thread, hence atomic. The hook holds references
        // to both, so they are declared before the thread and outlive it.
        std::atomic<int> passes{0};
        std::atomic<int> largest{0};
        FrameRendererThread thread(&core);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.makeAnimation = [&](const ilo::AnimationParams &p) -> std::unique_ptr<IAnimation> {
            // Walks the whole list, as the wipe animation does when it is built.
            double wait = 0.0;
            // The sum decides the value passed to the animation below, so the compiler cannot drop
            // these reads.
            for (const ilo::ColorWipeLayer &layer : p.colorWipeSettings.layers)
                wait += layer.waitTime;
            largest = std::max(largest.load(), int(p.colorWipeSettings.layers.size()));
            ++passes;
            return std::make_unique<rendertestkit::GradientAnimation>(wait > 0.0 ? 10 : 20);
        };
        thread.setHooks(hooks);
        thread.start();
        // Waits until the renderer is really at work, so that the edits below overlap with its
        // reads.
        QTRY_VERIFY(passes.load() > 2);

        // The window gets the Core's own mutex. A separate one would not keep the render thread
        // out while the list is being changed.
        auto window = openColorWipe(params, &core.parameterMutex);
        QTest::keyClick(namedChild<QCheckBox>(*window, "multiLayerEnabled"), Qt::Key_Space);
        auto *count = namedChild<QSpinBox>(*window, "layerCount");
        // The first round grows the list to 20. The later rounds start again at 1, so boxes are
        // replaced over and over while the list keeps its length.
        for (int round = 0; round < 3; ++round) {
            for (int n = 1; n <= 20; ++n) {
                count->setValue(n);
                QGroupBox *last = shownLayers(*window).last();
                // Up raises the wait time of the highest layer shown, which writes to a list
                // element right after the boxes were rebuilt.
                QTest::keyClick(namedChild<QDoubleSpinBox>(*last, "layerWaitTime"), Qt::Key_Up);
            }
        }
        QTRY_COMPARE(largest.load(), 20);
        // Further passes after the last edit show that the thread is neither stuck on the lock nor
        // dead.
        const int seen = passes.load();
        QTRY_VERIFY(passes.load() > seen + 2);
        thread.Stop();
        // The thread must have ended before the locals its hook refers to go away, and the list
        // can then be read below without the lock.
        QVERIFY(thread.wait(5000));
        QCOMPARE(params->colorWipeSettings.layers.size(), 20);
    }
};

// The window needs a full QApplication, which this macro creates for a test that uses widgets.
QTEST_MAIN(ColorWipeWindowTest)
#include "test_gui_colorwipewindow.moc"
