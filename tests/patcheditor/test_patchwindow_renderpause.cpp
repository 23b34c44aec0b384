// The patch editor against a running render thread: loads and undo restores replace Core's groups
// only while the thread is parked, and a pause that times out changes nothing, the undo stack
// included.

#include "editordocs.h"

#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include "../engine/rendertestkit.h"
#include "platform/scripteddialogseam.h"

#include <QPushButton>
#include <QGraphicsScene>
#include <QTest>
#include <QThread>
#include <QUndoStack>

#include <atomic>

using namespace editortest;

// Two hooks work against each other here: the clock hook counts passes on the render thread, and
// the pause hook marks the time in which the window may change Core's groups. A pass that starts
// inside that time lands in m_passesWhileChanging, where any count means that a change overlapped
// with rendering. The clock hook touches only the atomics; the plain members are left to the
// thread the tests run on.
class TestPatchWindowRenderPause : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsAndRestoresRunWhileParked();
    void timedOutPauseChangesNothing();
    void structureEditsRunWhileParked();
    void arrangeEditsRunWhileParked();

private:
    // Starts the render thread on the window's first group, which gets a scene so that every
    // pass renders (and counts) while the thread is not parked.
    void startRenderer();

    std::unique_ptr<Core> m_core;
    std::unique_ptr<PatchWindow> m_window;
    std::unique_ptr<FrameRendererThread> m_thread;
    std::atomic<int> m_passes{0};
    std::atomic<bool> m_stall{false};
    // Set by the clock hook once it is inside the stall loop, so a test knows that the thread is
    // stuck and not merely about to be.
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_changing{false}; // the editor is inside a structural change
    std::atomic<int> m_passesWhileChanging{0};
    int m_pauseTimeoutMs = 2000;
    bool m_parked = false;
    int m_refused = 0;
    // Counts refused requests too, so an unchanged value means that no pause was even asked for.
    int m_parks = 0;
};

void TestPatchWindowRenderPause::init()
{
    m_core = std::make_unique<Core>();
    m_core->targetFPS = 200;
    m_core->resolution = ilo::Resolution640x480;
    m_window = std::make_unique<PatchWindow>(m_core.get());
    m_passes = 0;
    m_stall = false;
    m_stalled = false;
    m_changing = false;
    m_passesWhileChanging = 0;
    m_parked = false;
    m_refused = 0;
    m_parks = 0;
    m_pauseTimeoutMs = 2000;
}

void TestPatchWindowRenderPause::cleanup()
{
    // Must come before Stop: a test that failed halfway may leave the clock hook looping, and the
    // thread could not end within the 5 seconds while it does.
    m_stall = false;
    if (m_thread) {
        m_thread->Stop();
        QVERIFY(m_thread->wait(5000));
    }
    // The thread goes first and Core last, because the thread and the window were both built on a
    // raw pointer to Core.
    m_thread.reset();
    m_window.reset();
    m_core.reset();
}

void TestPatchWindowRenderPause::startRenderer()
{
    const QUuid preset = rendertestkit::addPreset(*m_core, 36);
    m_core->groups[0].scenes.append(rendertestkit::sceneWith(preset, 36, preset, 36));
    m_core->groups[0].currentScene = 0;

    m_thread = std::make_unique<FrameRendererThread>(m_core.get());
    ilo::RenderHooks hooks = rendertestkit::gradientHooks();
    // Runs on the render thread. The pass is counted before the stall loop, so a stuck pass has
    // been counted once and adds nothing more until it is let go.
    hooks.clock = [this] {
        ++m_passes;
        if (m_changing.load())
            ++m_passesWhileChanging;
        // While this loop spins the thread cannot get on to the point where it parks, so
        // pauseAndWait runs into its time-out.
        while (m_stall.load()) {
            m_stalled = true;
            QThread::msleep(1); // a renderer stuck in a long frame
        }
        return 0.0;
    };
    m_thread->setHooks(hooks);

    // What the main window installs: pause and wait, or let the thread continue.
    m_window->rendererPauseHook = [this](bool pause) {
        if (pause) {
            // m_changing is raised only once the pause is granted. A refused request leaves it
            // down, since the thread rightly goes on rendering and the false result tells the
            // window to change nothing.
            m_parked = m_thread->pauseAndWait(m_pauseTimeoutMs);
            ++m_parks;
            if (!m_parked)
                ++m_refused;
            else
                m_changing = true;
            return m_parked;
        }
        // Lowered before releasePause; the other way round, the first pass after the release could
        // be counted as one during the change.
        m_changing = false;
        m_parked = false;
        m_thread->releasePause();
        return true;
    };
    m_thread->start();
    // Waits for a fourth pass, so that the thread is known to be rendering before the window is
    // used.
    QTRY_VERIFY(m_passes.load() > 3);
}

void TestPatchWindowRenderPause::loadsAndRestoresRunWhileParked()
{
    startRenderer();
    const QUuid groupId = m_core->groups[0].id;
    ilo::PatchDocument document = stageDocument(4, 8);
    document.groups[0].id = groupId; // keeps the group's scenes over the load
    for (int i = 0; i < 4; ++i)
        document.ledItems << itemAt(i, QPointF(0, 100 * i));

    int removalsWhileParked = 0;
    int refreshesWhileParked = 0;
    int refreshesUnparked = 0;
    // Both a load and an undo restore report the removal as one call with index -1. A failed
    // QCOMPARE leaves only the lambda, but it also skips the count, so the check for 1 further
    // down fails too.
    m_window->groupRemovalHook = [&](int index) {
        QCOMPARE(index, -1);
        // m_parked is this test's own flag; isPaused asks the thread, and both have to agree.
        if (m_parked && m_thread->isPaused())
            ++removalsWhileParked;
    };
    m_window->refresh3DPreview = [&] {
        if (m_parked && m_thread->isPaused())
            ++refreshesWhileParked;
        else
            ++refreshesUnparked;
    };
    QVERIFY(m_window->loadPatchDocument(json(document)));
    QCOMPARE(removalsWhileParked, 1);
    // At least one refresh has to happen, or the zero unparked refreshes below would prove
    // nothing.
    QVERIFY(refreshesWhileParked > 0);
    QCOMPARE(refreshesUnparked, 0);
    QVERIFY(!m_parked);
    QCOMPARE(m_passesWhileChanging.load(), 0);
    QCOMPARE(m_core->groups.size(), 1);
    // The one scene added by startRenderer survives because the loaded group carries the same id.
    QCOMPARE(m_core->groups[0].scenes.size(), 1);
    QCOMPARE(m_window->getLedItems().size(), 4);

    // The thread runs again after the load.
    const int afterLoad = m_passes.load();
    QTRY_VERIFY(m_passes.load() > afterLoad + 2);

    // An edit, then its undo: the restore replaces the groups while the thread is parked.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btn_HidePatternLines")),
                      Qt::LeftButton);
    QCOMPARE(m_window->undoStack()->count(), 1);
    // The load has already counted one removal, so the count starts again for the undo.
    // refreshesUnparked is left to run on, which covers the click as well.
    removalsWhileParked = 0;
    refreshesWhileParked = 0;
    m_window->performUndo();
    QCOMPARE(m_window->undoStack()->index(), 0);
    QCOMPARE(removalsWhileParked, 1);
    QVERIFY(refreshesWhileParked > 0);
    QCOMPARE(refreshesUnparked, 0);
    QCOMPARE(m_passesWhileChanging.load(), 0);
    QVERIFY(!m_window->getLedItems().first().item->getHidePatternState());
    m_window->performRedo();
    QCOMPARE(m_window->undoStack()->index(), 1);
    QVERIFY(m_window->getLedItems().first().item->getHidePatternState());
    QCOMPARE(m_passesWhileChanging.load(), 0);
    QCOMPARE(m_refused, 0);
    const int afterRedo = m_passes.load();
    QTRY_VERIFY(m_passes.load() > afterRedo + 2);
}

void TestPatchWindowRenderPause::timedOutPauseChangesNothing()
{
    startRenderer();
    ilo::PatchDocument document = stageDocument(2);
    document.groups[0].id = m_core->groups[0].id;
    document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
    QVERIFY(m_window->loadPatchDocument(json(document)));
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btn_HidePatternLines")),
                      Qt::LeftButton);
    QCOMPARE(m_window->undoStack()->count(), 1);
    const QByteArray edited = m_window->currentPatchSnapshot();
    // Kept only to compare addresses: a list swapped for another would show here even if the
    // contents were equal.
    const ilo::Group *groupsBefore = m_core->groups.constData();

    // The renderer hangs in a frame: no pause within the time-out.
    m_pauseTimeoutMs = 100;
    m_stall = true;
    // Setting m_stall is not enough, as the thread may still be between two passes and able to
    // park. Only m_stalled shows that it is stuck.
    QTRY_VERIFY(m_stalled.load());
    m_window->performUndo();
    QCOMPARE(m_refused, 1);
    // The index stays at 1: the step whose undo was refused is still there to be undone later.
    QCOMPARE(m_window->undoStack()->index(), 1);
    QCOMPARE(m_window->currentPatchSnapshot(), edited);
    QVERIFY(m_window->getLedItems().first().item->getHidePatternState());

    QVERIFY(!m_window->loadPatchDocument(json(stageDocument(5))));
    QCOMPARE(m_refused, 2);
    QCOMPARE(m_core->groups.constData(), groupsBefore);
    QCOMPARE(m_core->groups[0].corvanes.size(), size_t(2));
    QCOMPARE(m_window->getLedItems().size(), 2);
    QCOMPARE(m_window->currentPatchSnapshot(), edited);
    QVERIFY(!m_thread->isPaused()); // every refused request was taken back

    // Once the renderer is free again (and has been back to its safe point, before which every
    // pause is refused at once) the same undo goes through.
    m_stall = false;
    QTRY_VERIFY(!m_thread->refusesPausesAtOnce());
    m_pauseTimeoutMs = 2000;
    m_window->performUndo();
    QCOMPARE(m_window->undoStack()->index(), 0);
    QVERIFY(!m_window->getLedItems().first().item->getHidePatternState());
}

void TestPatchWindowRenderPause::structureEditsRunWhileParked()
{
    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *fake = seam.get();
    ilo::ScopedDialogSeam seamScope(std::move(seam));
    startRenderer();
    ilo::PatchDocument document = stageDocument(3);
    document.groups[0].id = m_core->groups[0].id;
    document.groups.append(stageDocument(1).groups.first());
    for (int i = 0; i < 3; ++i)
        document.ledItems << itemAt(i, QPointF(0, 100 * i));
    QVERIFY(m_window->loadPatchDocument(json(document)));

    // Every model change is checked from inside: the thread must be parked at that moment.
    int unparkedRefreshes = 0;
    m_window->refresh3DPreview = [&] {
        if (!(m_parked && m_thread->isPaused()))
            ++unparkedRefreshes;
    };
    m_window->groupRemovalHook = [&](int) {
        QVERIFY(m_parked && m_thread->isPaused());
    };
    // The two clicks make one edit between them and the five calls one each, so a run gives six
    // undo steps or six refusals. Tree rows are looked up at each call, because earlier edits may
    // have changed the tree. Row 2 of group 0 exists with or without the added corvane, so the
    // refused run finds its target too.
    const auto edits = [&] {
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btn_AddFixture")),
                          Qt::LeftButton);
        FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
        QTest::mouseClick(fixtures->findChild<QPushButton *>(QStringLiteral("btn_Add")),
                          Qt::LeftButton);
        m_window->onLedRemoveRequested(0, 0, 0, 0);
        m_window->forceRemoveFixture(0, 1, 0);
        m_window->onCorvanesAdded(0, {Core::Corvane()});
        m_window->onCorvaneRemoveRequested(m_window->groupsTreeWidget()->itemAt(0, 2));
        m_window->onGroupRemoveRequested(m_window->groupsTreeWidget()->itemAt(1));
    };
    const int stepsBefore = m_window->undoStack()->count();
    edits();
    QCOMPARE(m_refused, 0);
    QCOMPARE(m_passesWhileChanging.load(), 0);
    QCOMPARE(unparkedRefreshes, 0);
    QCOMPARE(m_window->undoStack()->count(), stepsBefore + 6);
    QCOMPARE(m_core->groups.size(), 1);
    const int afterEdits = m_passes.load();
    QTRY_VERIFY(m_passes.load() > afterEdits + 2);

    // A renderer stuck in a frame: every edit is refused and the patch keeps its bytes.
    QVERIFY(m_window->loadPatchDocument(json(document)));
    // The reload above brought back the second group and the removed parts, so the same edits have
    // something to act on.
    const QByteArray before = m_window->currentPatchSnapshot();
    const int stepsAfter = m_window->undoStack()->count();
    m_pauseTimeoutMs = 100;
    m_stall = true;
    QTRY_VERIFY(m_stalled.load());
    edits();
    m_stall = false;
    QCOMPARE(m_window->currentPatchSnapshot(), before);
    QCOMPARE(m_window->undoStack()->count(), stepsAfter);
    QCOMPARE(m_refused, 6);
    QVERIFY(!fake->messages().isEmpty());
    QVERIFY(!m_thread->isPaused());
}

void TestPatchWindowRenderPause::arrangeEditsRunWhileParked()
{
    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScopedDialogSeam seamScope(std::move(seam));
    startRenderer();
    ilo::PatchDocument document = stageDocument(1);
    document.groups[0].id = m_core->groups[0].id;
    auto &fixtures = document.groups[0].corvanes[0]->fixtures;
    fixtures.clear();
    for (int i = 0; i < 5; ++i) {
        fixtures.push_back(ledBar(QStringLiteral("F%1").arg(i), 3));
        ilo::PatchCanvasItem item = itemAt(0, QPointF(150 * i, 0));
        // All five items are made with the same first argument; fixIndex ties each to its own
        // fixture, from F0 at x 0 up to F4 at x 600.
        item.fixIndex = i;
        document.ledItems << item;
    }
    QVERIFY(m_window->loadPatchDocument(json(document)));
    int unparkedRefreshes = 0;
    m_window->refresh3DPreview = [&] {
        if (!(m_parked && m_thread->isPaused()))
            ++unparkedRefreshes;
    };
    const auto fixtureCount = [this] {
        return int(m_core->groups[0].corvanes[0]->fixtures.size());
    };
    GroupsTreeWidget *tree = m_window->groupsTreeWidget();
    // This row and the item below are kept across the edits, so the test also relies on both
    // surviving them.
    QTreeWidgetItem *corvane = tree->itemAt(0, 0);
    LedItem *first = m_window->getLedItems().first().item;

    // Each structural edit parks the thread exactly once and changes the lists meanwhile.
    int parks = m_parks;
    // The target index counts the list as it was before the move. F0 F1 F2 F3 F4 with F1 and F2
    // dropped before index 4 gives F0 F3 F1 F2 F4, so index 3 holds F2.
    m_window->moveTreeFixtures({corvane->child(1), corvane->child(2)}, corvane, 4);
    QCOMPARE(m_parks, parks + 1);
    QCOMPARE(m_core->groups[0].corvanes[0]->fixtures[3]->fixtureName, QStringLiteral("F2"));
    parks = m_parks;
    m_window->handleCopyRequest(first);
    m_window->handlePasteRequestAt(QPointF(0, 300));
    QCOMPARE(m_parks, parks + 1);
    QCOMPARE(fixtureCount(), 6);
    parks = m_parks;
    QVERIFY(first->onDuplicateRequested(first));
    QCOMPARE(m_parks, parks + 1);
    QCOMPARE(fixtureCount(), 7);
    parks = m_parks;
    // Without this, items still selected from the earlier edits could be copied as well, and the
    // count would rise by more than one.
    tree->clearSelection();
    corvane->child(0)->setSelected(true);
    emit tree->copySelectionRequested();
    emit tree->pasteSelectionRequested();
    QCOMPARE(m_parks, parks + 1);
    QCOMPARE(fixtureCount(), 8);
    QCOMPARE(m_refused, 0);
    QCOMPARE(m_passesWhileChanging.load(), 0);
    QCOMPARE(unparkedRefreshes, 0);
    const int afterEdits = m_passes.load();
    QTRY_VERIFY(m_passes.load() > afterEdits + 2);

    // A renderer stuck in a frame: moves and pastes are refused, the patch's bytes unchanged.
    const QByteArray before = m_window->currentPatchSnapshot();
    const int steps = m_window->undoStack()->count();
    m_pauseTimeoutMs = 100;
    m_stall = true;
    QTRY_VERIFY(m_stalled.load());
    m_window->moveTreeFixtures({corvane->child(0)}, corvane, 3);
    m_window->handlePasteRequestAt(QPointF(0, 500));
    // The fixture copied before the stall is still there to paste, so it is the refused pause that
    // stops this and not a lack of content.
    emit tree->pasteSelectionRequested();
    QCOMPARE(m_refused, 3);
    QCOMPARE(m_window->currentPatchSnapshot(), before);
    QCOMPARE(m_window->undoStack()->count(), steps);
    QVERIFY(!m_thread->isPaused());

    // Moving items on the canvas writes only the fixtures' canvas mirror, which the render
    // thread does not read: no pause is asked for, and the stuck renderer does not stop it.
    parks = m_parks;
    LedItem *second = m_window->getLedItems().at(1).item;
    first->scene()->clearSelection();
    first->setSelected(true);
    second->setSelected(true);
    const QPointF firstAt = first->pos();
    m_window->onMoveStepRequested(7, 0);
    QCOMPARE(first->pos(), firstAt + QPointF(7, 0));
    m_window->onAlignRequested(QStringLiteral("left"));
    QCOMPARE(second->mapToScene(second->getRect().topLeft()).x(),
             first->mapToScene(first->getRect().topLeft()).x());
    QCOMPARE(first->getTargetFixture()->topLeft, first->mapToScene(first->getRect().topLeft()));
    QCOMPARE(second->getTargetFixture()->topLeft,
             second->mapToScene(second->getRect().topLeft()));
    // The thread is still stuck here, so any pause request would have raised both counts.
    QCOMPARE(m_parks, parks);
    QCOMPARE(m_refused, 3);
    // The move and the alignment add one step each; changing the selection adds none.
    QCOMPARE(m_window->undoStack()->count(), steps + 2);
    m_stall = false;
}

QTEST_MAIN(TestPatchWindowRenderPause)
#include "test_patchwindow_renderpause.moc"
