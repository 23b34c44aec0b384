// The "Simulation" button and the feed: the main window's real render thread drives an open
// realistic simulation window, and in the export lock-step every rendered frame reaches it once.

#include "core/core.h"
#include "engine/render/framerendererthread.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"
#include "simulation/feed/simulationfeed.h"
#include "simulation/realistic/simulationwindow.h"

#include "privatenetwork.h"
#include "queuedsignalcounter.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Clicks the Simulation button of a real MainWindow and checks what the resulting simulation
// window and feed do. One test triggers the guide action and then switches the interface language.
// The other patches three LEDs, reopens the window and lets the render thread advance one grant at
// a time, comparing the frames it emits with the frames the window received. Each test builds its
// own MainWindow, but the language belongs to a single shared LanguageManager, so the first test
// leaves it on English for whatever follows.
class TestMainWindowSimulation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Settings kept by an earlier run would otherwise carry over into the windows built here.
        QSettings(QStringLiteral("Halvora"), QStringLiteral("HalvoraILO")).clear();
    }

    void guideFollowsTheInterfaceLanguage()
    {
        // Turkish has to be active before the trigger below, because the expected file name is the
        // Turkish one.
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("tr")));
        MainWindow window;
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *sim = qobject_cast<SimulationWindow *>(window.simulationWindow());
        QVERIFY(sim);
        QTemporaryDir folder;
        sim->setGuideFolder(folder.path());
        QList<QUrl> opened;
        // The opener only records the URL, so no document viewer starts during the test.
        sim->setGuideOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        sim->guideMenuAction()->trigger();
        // The language changes straight after the trigger, before the event loop is given a turn.
        // The guide must still be the one for the language in force at the click.
        QVERIFY(LanguageManager::instance()->setLanguage(QStringLiteral("en")));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toLocalFile(),
                 folder.filePath(QStringLiteral("Halvora ILO Simülasyon Kılavuzu.pdf")));
    }

    void renderThreadDrivesTheOpenWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        // The fixture is added to groups[0] further down, so an empty list has to stop the test
        // here.
        QVERIFY(!core.groups.isEmpty());

        // Nothing patched yet: the click opens nothing.
        QVERIFY(window.simulationButton()->isEnabled());
        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        // The window object exists after this click although it stays hidden, so the test can tell
        // "created" from "shown".
        QVERIFY(window.simulationWindow());
        QVERIFY(!window.simulationWindow()->isVisible());

        // Three LEDs in the first group, placed on a canvas.
        auto corvane = std::make_unique<Core::Corvane>();
        auto fixture = std::make_unique<Core::Fixture>();
        for (int i = 0; i < 3; ++i) {
            Core::LED led;
            // Only x differs between the LEDs (0, 1 and 2); all three use the same channel list.
            led.position = {quint16(i), 0, 0};
            led.channels = {1, 2, 3, 0, 0, 0};
            fixture->leds.push_back(led);
        }
        // The raw pointer is taken before the moves. Ownership passes to the corvane and then to
        // the group, while the fixture itself stays at the same address, so LedItem can keep using
        // it.
        Core::Fixture *placed = fixture.get();
        corvane->fixtures.push_back(std::move(fixture));
        core.groups[0].corvanes.push_back(std::move(corvane));
        QGraphicsScene canvas;
        auto *item = new LedItem(placed, {});
        item->setRect(QRectF(0, 0, 90, 30));
        canvas.addItem(item);
        // The new corvane is the last one: with one in the list the index is 0, with three it is
        // 2.
        const int corvaneIndex = int(core.groups[0].corvanes.size()) - 1;
        window.patchWindow()->getLedItems().append({item, 0, corvaneIndex, 0});

        QTest::mouseClick(window.simulationButton(), Qt::LeftButton);
        auto *sim = qobject_cast<SimulationWindow *>(window.simulationWindow());
        QVERIFY(sim);
        QTRY_VERIFY(sim->isVisible());
        QCOMPARE(window.simulationFeed()->ledPolygons().size(), 3);

        // Lock-step: the render thread renders one frame per grant and waits; every frame it
        // renders reaches the window exactly once, whatever the scene view shows.
        {
            // The lock-step is switched on before the thread starts and with no grant pending, so
            // no frame can slip out ahead of the first grant.
            QMutexLocker lock(&core.exportMutex);
            core.exportLockStep = true;
            core.exportFrameGranted = false;
        }
        // No group is selected from here on, yet the simulation window must still receive the
        // frames.
        core.selectedGroupIndex = -1;
        // The counter is attached before start(), otherwise an early frame could go uncounted.
        QueuedSignalCounter frames(window.renderThread(), &FrameRendererThread::frameReady);
        window.renderThread()->start();
        for (int k = 1; k <= 4; ++k) {
            {
                // The flag changes under the mutex that goes with the condition, so a thread about
                // to wait cannot miss the wake-up.
                QMutexLocker lock(&core.exportMutex);
                core.exportFrameGranted = true;
                core.exportCondition.wakeAll();
            }
            // After the third grant, for example, at least 3 frames must have been counted, and
            // the window's own count must then settle on the same number. A lost or doubled
            // delivery would keep the two apart.
            QTRY_VERIFY(frames.count() >= k);
            QTRY_COMPARE(sim->framesReceived(), frames.count());
        }
        QCOMPARE(sim->model().ledColors().size(), 3);
        {
            // Ending the lock-step and waking the condition releases a render thread still waiting
            // for a grant before the window is torn down.
            QMutexLocker lock(&core.exportMutex);
            core.exportLockStep = false;
            core.exportCondition.wakeAll();
        }
        // The canvas is declared after the window, so it is destroyed first and deletes the item
        // it owns. Removing the entry keeps the patch window from holding a pointer to a deleted
        // item.
        window.patchWindow()->getLedItems().removeLast();
    }
};

int main(int argc, char *argv[])
{
    // The window binds 0.0.0.0:6454.
    privatenetwork::enter();
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    // The default format is set before the QApplication exists, so OpenGL surfaces and contexts
    // created later start from the 3.3 core profile.
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestMainWindowSimulation test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_mainwindowsimulation.moc"
