// The main window's capture hooks at their edges, under Xvfb: putting the live-screen preset on
// a side starts the live screen (a click on any other preset's tile does not), and a
// finished capture waits for the render thread to park; one held in its frame keeps the capture
// out of the library with a message.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "../engine/rendertestkit.h"
#include "capture/livescreensource.h"
#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/scenesides.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"
#include "okseam.h"
#include "patchedwindow.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

namespace {

void showAt(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The first group gets a row of RGB LEDs; the patch announces it.
void patchOneGroup(MainWindow &window, int ledCount)
{
    testutil::patchRgbRow(window, {127, 0, 44, 3}, ledCount);
}

void selectFirstGroup(MainWindow &window)
{
    QTabWidget *tabs = window.form()->tabWidget;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(window.core().selectedGroupIndex.load(), 0);
    QVERIFY(window.hasValidSelectedScene());
}

// The preset's tile in the left library, with its tab brought to the front.
AnimationBlockItem *showLeftTile(MainWindow &window, const QUuid &id)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *tile = pair.first;
        if (!tile || tile->getPresetId() != id)
            continue;
        QTabWidget *library = window.leftLibrary();
        for (int i = 0; i < library->count(); ++i) {
            if (library->widget(i)->isAncestorOf(tile))
                library->setCurrentIndex(i);
        }
        return tile;
    }
    return nullptr;
}

} // namespace

class TestCaptureHooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<testutil::OkSeam>(&m_messages));
    }
    void init() { m_messages.clear(); }

    void choosingTheLiveScreenPresetStartsIt()
    {
        MainWindow window;
        showAt(window);
        patchOneGroup(window, 2);
        selectFirstGroup(window);
        Core &core = window.core();
        ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
        QVERIFY(!source->isActive());
        const QUuid live = window.ensureLiveScreenPreset();
        QCOMPARE(live, ilo::LiveScreenPreset::fixedId());
        window.displayAnimationButtons();

        // Another preset first: the live screen stays off.
        QUuid other;
        for (const MainWindow::TilePair &pair : window.tilePairs()) {
            if (pair.first && !pair.first->getPresetId().isNull() && pair.first->getPresetId() != live) {
                other = pair.first->getPresetId();
                break;
            }
        }
        QVERIFY(!other.isNull());
        AnimationBlockItem *otherTile = showLeftTile(window, other);
        QVERIFY(otherTile && otherTile->isVisible());
        QTest::mouseClick(otherTile, Qt::LeftButton);
        const ilo::Scene_S *scene = ilo::currentScene(core.groups[0]);
        QCOMPARE(scene->left.selectedPreset, other);
        QVERIFY(!source->isActive());

        // The live-screen preset has no library tile; putting it on a side (as the live-screen
        // button and the recorder's callers do) starts the grabbing by itself.
        QVERIFY(!showLeftTile(window, live));
        QVERIFY(window.applyPresetSelection(live, true));
        QCOMPARE(scene->left.selectedPreset, live);
        QVERIFY(source->isActive());
        QCOMPARE(window.liveScreenAction()->text(), QStringLiteral("Stop Live Screen"));
        QVERIFY(m_messages.isEmpty());
        source->stop();
        QVERIFY(!source->isActive());
    }

    // A frame that holds the render thread for good, and slow ones: sides that take longer than
    // a frame on a quiet machine ever does (on a busy one, with software OpenGL, a pass can take
    // seconds) but end, also a pass longer than the wait's time-out that moves on side by side.
    // The capture waits out the slow pass and goes in at once.
    void captureWaitsForTheRenderer_data()
    {
        QTest::addColumn<int>("frameMs");
        QTest::addColumn<bool>("bothSides");
        QTest::newRow("held in its frame") << -1 << false;
        QTest::newRow("a slow side") << 2500 << false;
        QTest::newRow("a pass longer than the time-out") << 4000 << true;
    }
    void captureWaitsForTheRenderer()
    {
        QFETCH(int, frameMs);
        QFETCH(bool, bothSides);
        MainWindow window;
        showAt(window);
        patchOneGroup(window, 2);
        selectFirstGroup(window);
        Core &core = window.core();
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 200;
        const QUuid shown = rendertestkit::addPreset(core, 36);
        const QUuid right = rendertestkit::addPreset(core, 37);
        core.groups[0].scenes = {rendertestkit::sceneWith(shown, 36, right, 37)};
        core.groups[0].currentScene = 0;
        std::atomic<int> passes{0};
        std::atomic<bool> stall{false};
        std::atomic<bool> stalled{false};
        FrameRendererThread *thread = window.renderThread();
        QVERIFY(thread);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        // A slow pass starts on the left side (36); with both sides the right one (37) is slow too.
        std::atomic<bool> slowPass{false};
        std::atomic<bool> slowRight{false};
        const auto makeAnimation = hooks.makeAnimation;
        hooks.makeAnimation = [&, makeAnimation](const ilo::AnimationParams &params) {
            if (int(params.type) == 36 && slowPass.exchange(false)) {
                slowRight = bothSides;
                stalled = true;
                QThread::msleep(ulong(frameMs));
            } else if (int(params.type) == 37 && slowRight.exchange(false)) {
                QThread::msleep(ulong(frameMs));
            }
            return makeAnimation(params);
        };
        hooks.clock = [&] {
            ++passes;
            while (stall.load()) {
                stalled = true;
                QThread::msleep(1);
            }
            return 0.0;
        };
        thread->setHooks(hooks);
        // The hooks read this function's flags: the loop ends before they go, also on a failure.
        const auto stopFirst = qScopeGuard([&] {
            stall = false;
            thread->Stop();
            thread->wait();
        });
        if (!thread->isRunning())
            thread->start();
        QTRY_VERIFY(passes.load() > 3);

        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("ScreenRecorder_1.png"));
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(png));
        const size_t presets = core.presetLibrary.size();
        const int tiles = window.tilePairs().size();

        if (frameMs > 0) {
            slowPass = true;
            QTRY_VERIFY(stalled.load());
            window.onLiveScreenCaptureFinished(png, false, 0.0, picture, true);
            QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(QLatin1Char('\n'))));
            QCOMPARE(core.presetLibrary.size(), presets + 1);
            QVERIFY(ilo::currentScene(core.groups[0])->left.selectedPreset != shown);
            return;
        }
        stall = true;
        QTRY_VERIFY(stalled.load());
        window.onLiveScreenCaptureFinished(png, false, 0.0, picture, true);
        QCOMPARE(m_messages, QStringList({"The output is busy and did not pause in time; nothing was "
                                          "changed. Please try again."}));
        QCOMPARE(core.presetLibrary.size(), presets);
        QCOMPARE(window.tilePairs().size(), tiles);
        QCOMPARE(ilo::currentScene(core.groups[0])->left.selectedPreset, shown);

        // Running again (the loop has been back to its safe point, before which every pause is
        // refused at once), the same capture goes in and onto the left side.
        stall = false;
        QTRY_VERIFY(!thread->refusesPausesAtOnce());
        m_messages.clear();
        window.onLiveScreenCaptureFinished(png, false, 0.0, picture, true);
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(core.presetLibrary.size(), presets + 1);
        const QUuid added = ilo::currentScene(core.groups[0])->left.selectedPreset;
        QVERIFY(added != shown);
        auto *image = dynamic_cast<ilo::ImagePreset *>(core.presetLibrary.at(added).get());
        QVERIFY(image);
        QCOMPARE(image->params.imagePath, png);
        const int after = passes.load();
        QTRY_VERIFY(passes.load() > after + 3);
    }

private:
    QStringList m_messages;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

// The program decodes with Qt's FFmpeg media backend; the test uses the same one.
int main(int argc, char *argv[])
{
    privatenetwork::enter();
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TestCaptureHooks test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_capturehooks.moc"
