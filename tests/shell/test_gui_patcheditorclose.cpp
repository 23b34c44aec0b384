// Closing the patch editor hands the patch back to live control: after an edit that was not
// finished with Create Patch (a fixture added, a group added) the groups' tabs, display items and
// render targets are rebuilt from the patch; a close without an edit keeps the items as they are.
// The windows the editor opened close with it, by the title bar or by Create Patch: nothing they
// held reaches the patch, and opening the editor again opens none of them.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/groupsceneitem.h"
#include "patcheditor/distributespacingdialog.h"
#include "patcheditor/leditem.h"
#include "patcheditor/fixturepreviewwindow.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/nightconverterdialog.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/preview3dpatchwindow.h"
#include "platform/scripteddialogseam.h"

#include "../common/namedchild.h"
#include "ownhome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using testutil::namedChild;

namespace {

// Keeps the captions in tab order, so comparing the list checks the order of the tabs as well as
// their names.
QStringList tabTexts(const QTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

// Each test works the real main window through its buttons and menu actions, then reads the
// outcome from the core's groups, the tabs and the render thread. Questions the program asks go to
// a scripted seam that init() installs. Only the rows of editorWindowsCloseWithTheEditor share a
// window, through editedWindow(); every other test builds its own, because its edits stay in the
// patch.
class TestPatchEditorClose : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so no row inherits queued answers or recorded
    // messages from the one before.
    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        // Taken before the move: afterwards the local pointer is empty and the scope has the seam.
        m_seam = seam.get();
        m_seamScope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup() { m_seamScope.reset(); }
    // The shared window outlives single rows and goes after the last test. When no row asked for
    // it, the reset has nothing to do.
    void cleanupTestCase() { m_window.reset(); }

    void closingAfterAnUnfinishedEditRebuildsLiveControl_data()
    {
        QTest::addColumn<bool>("addGroup");
        QTest::newRow("a fixture added") << false;
        QTest::newRow("a fixture and a group added") << true;
    }
    // Follows one patch from New Patch through an edit to the title bar's close. With a group
    // added the editor has two names and three tabs are expected; without it, one name and two
    // tabs.
    void closingAfterAnUnfinishedEditRebuildsLiveControl()
    {
        QFETCH(bool, addGroup);
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();

        // New Patch: one empty group in live control.
        window.form()->actionNew_Patch->trigger();
        PatchStartWindow *dialog = window.patchStartWindow();
        QTRY_VERIFY(dialog->isVisible());
        // The answer has to be queued before the click, because the click is handled at once and
        // the question comes up within it.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Create"), Qt::LeftButton);
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        // The starting point: one group, no entry for all groups, and a display item without LEDs.
        // The 5 LEDs found at the end can therefore only have come in with the close.
        QCOMPARE(core.groups.size(), 1);
        QVERIFY(core.groups[0].displayItem);
        QCOMPARE(core.groups[0].displayItem->ledCount(), 0);

        // A fixture of 5 LEDs (and a second, empty group), then the window is closed.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        QTRY_VERIFY(fixtures->isVisible());
        auto *count = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        // Selecting the old value lets the typed digit replace it. Typed behind a 1, the 5 would
        // give 15.
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("5"));
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
        if (addGroup) {
            // Must come before the click: the dialog is modal, so the click returns only once the
            // dialog has been answered from within its own event loop.
            answerGroupNameDialog(QStringLiteral("Side"));
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddGroup"), Qt::LeftButton);
            QVERIFY(m_dialogAnswered);
        }
        const QStringList names = editor->getGroupNames();
        QCOMPARE(names.size(), addGroup ? 2 : 1);
        // Forgets what was asked during New Patch, so that an empty list after close() speaks for
        // the close alone.
        m_seam->records.clear();
        QVERIFY(editor->close());
        QVERIFY(m_seam->messages().isEmpty());
        QVERIFY(!editor->isVisible());

        // The tabs show All Groups first, while core.groups keeps that entry last, as checked
        // below. A tab's index is therefore not the index of its group.
        QCOMPARE(tabTexts(window.form()->tabWidget), QStringList{"All Groups"} + names);
        QCOMPARE(core.groups[0].displayItem->ledCount(), 5);
        QCOMPARE(core.groups[0].scenes.size(), 20);
        // The render thread's target is looked up by the group's id, not by its position, and must
        // have the same 5 LEDs as the display item.
        const auto target = window.renderThread()->ledTargets().target(core.groups[0].id);
        QVERIFY(target);
        QCOMPARE(target->ledCount(), 5);
        if (addGroup) {
            // A group without LEDs still gets a display item; it just holds none.
            QVERIFY(core.groups[1].displayItem);
            QCOMPARE(core.groups[1].displayItem->ledCount(), 0);
        }
        QVERIFY(core.groups.last().isAllGroups);
        // A render thread still paused after the close would leave live control without output,
        // however well the groups were rebuilt.
        QVERIFY(!window.renderThread()->isPaused());
    }

    void closingWithoutAnEditKeepsTheItems()
    {
        MainWindow window;
        Core &core = window.core();
        // The patch is created by a direct call with one empty group; this test needs no LEDs,
        // only a display item it can recognise later.
        window.onCreatePatch({QStringLiteral("Group 1")});
        core.groups[0].currentScene = 3;
        GroupSceneItem *item = core.groups[0].displayItem;
        QVERIFY(item);
        item->setData(0, QStringLiteral("kept")); // a rebuilt item would not carry it
        window.form()->actionPatch_Editor->trigger();
        QVERIFY(window.patchWindow()->isVisible());
        // While the editor is open, core.groups has no entry for all groups. The close brings it
        // back, even when nothing was edited.
        QCOMPARE(core.allGroupsIndex(), -1);
        QVERIFY(window.patchWindow()->close());
        QCOMPARE(tabTexts(window.form()->tabWidget), (QStringList{"All Groups", "Group 1"}));
        // The item is read from the group again and not through the earlier pointer, which would
        // dangle if the close had replaced the item.
        QVERIFY(core.groups[0].displayItem);
        QCOMPARE(core.groups[0].displayItem->data(0).toString(), QStringLiteral("kept"));
        QCOMPARE(core.groups[0].currentScene, 3);
    }

    // Every kind of change the editor makes reaches live control when the editor is closed
    // with its title bar, without Create Patch and without a question: a flip, a move with the
    // keys, a turn, a fixture added, a group added. (The fixtures are one row: a flip across the
    // row leaves every LED where it was.)
    void everyChangeReachesLiveControlOnClose_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"flip", "move", "turn", "fixture", "group"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }
    // Each row makes one change through the editor's own widgets. The flag for changes live
    // control lacks has to go from false to true with the edit and back to false with the close.
    void everyChangeReachesLiveControlOnClose()
    {
        QFETCH(QString, change);
        std::unique_ptr<MainWindow> own = newEditedWindow();
        MainWindow &window = *own;
        Core &core = window.core();
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        // Without this start, finding the flag set after the change would prove nothing about the
        // change.
        QVERIFY(!editor->hasChangesLiveControlLacks());
        // Looks up the display item anew at each call, since closing the editor may put another
        // item in its place. A missing group or item gives an empty list.
        const auto liveCentres = [&core] {
            return core.groups.empty() || !core.groups[0].displayItem
                       ? QList<QPointF>()
                       : core.groups[0].displayItem->ledShapes().centres;
        };
        const QList<QPointF> before = liveCentres();
        QVERIFY(!before.isEmpty());

        LedItem *first = editor->getLedItems().first().item;
        // Leaves the first LED's item as the only one selected, whatever was selected before.
        first->scene()->clearSelection();
        first->setSelected(true);
        if (change == QLatin1String("flip")) {
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_FlipY"), Qt::LeftButton);
        } else if (change == QLatin1String("move")) {
            for (int step = 0; step < 5; ++step)
                QTest::mouseClick(namedChild<QAbstractButton>(*editor, "btn_MoveRight"),
                                  Qt::LeftButton);
        } else if (change == QLatin1String("turn")) {
            auto *turn = namedChild<QDoubleSpinBox>(*editor, "spin_Rotation");
            turn->setFocus();
            turn->selectAll();
            QTest::keyClicks(turn, QStringLiteral("30"));
            // Return finishes the typing, so the box takes 30 as its value even if it does not
            // report values while keys are pressed.
            QTest::keyClick(turn, Qt::Key_Return);
        } else if (change == QLatin1String("fixture")) {
            // No count is typed here; the fixture gets whatever the window holds. Any further
            // fixture is enough to change the live positions.
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
            fixtures->close();
        } else {
            answerGroupNameDialog(QStringLiteral("Balcony"));
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddGroup"), Qt::LeftButton);
            QVERIFY(m_dialogAnswered);
        }
        // Checked before closing, so that a change the editor failed to notice shows up here and
        // not as a puzzling difference in live control.
        QVERIFY(editor->hasChangesLiveControlLacks());

        m_seam->records.clear();
        QVERIFY(editor->close());
        QVERIFY(m_seam->messages().isEmpty());
        QVERIFY(!editor->isVisible());
        QVERIFY(!editor->hasChangesLiveControlLacks());
        QCOMPARE(tabTexts(window.form()->tabWidget),
                 QStringList{"All Groups"} + editor->getGroupNames());
        // The new group has no LEDs, so the first group's centres can stay as they were; the
        // change shows in the names, which the tabs were just compared with.
        if (change == QLatin1String("group"))
            QVERIFY(editor->getGroupNames().contains(QStringLiteral("Balcony")));
        else
            QVERIFY(liveCentres() != before);
    }

    // A flip, then the title bar's close: live control lays the LEDs as the editor shows them,
    // mirrored, and the output goes on.
    void aFlipClosedWithTheTitleBarMirrorsLiveControl()
    {
        MainWindow window;
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        window.form()->actionNew_Patch->trigger();
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*window.patchStartWindow(), "btn_Create"),
                          Qt::LeftButton);
        PatchWindow *editor = window.patchWindow();
        QTRY_VERIFY(editor->isVisible());
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        auto *count = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("6"));
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
        // Create Patch hands over the unflipped patch and closes the editor. That gives live
        // positions to compare the flipped ones with.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        QTRY_VERIFY(!editor->isVisible());
        // A copy of the positions, which stays valid when the display item is rebuilt later.
        const QList<QPointF> created = core.groups[0].displayItem->ledShapes().centres;
        QCOMPARE(created.size(), 6);

        window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(editor->isVisible());
        const QByteArray unflipped = editor->currentPatchSnapshot();
        // Selecting one LED is enough: the checks at the end expect all six mirrored, so the flip
        // takes in the whole fixture.
        editor->getLedItems().first().item->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_FlipY"), Qt::LeftButton);
        // Shows that the flip changed the patch inside the editor, before anything is asked of
        // live control.
        QVERIFY(editor->currentPatchSnapshot() != unflipped);
        m_seam->records.clear();
        QVERIFY(editor->close());
        QVERIFY(m_seam->messages().isEmpty());
        QVERIFY(!editor->isVisible());
        QVERIFY(core.allGroupsIndex() >= 0);
        const QList<QPointF> live = core.groups[0].displayItem->ledShapes().centres;
        QCOMPARE(live.size(), created.size());
        QVERIFY(live != created);
        // In a mirrored row of six, the first LED lies where the sixth was. Comparing only the set
        // of positions would miss this, because a mirrored even row covers the same places.
        QCOMPARE(live.first(), created.last());
        QVERIFY(!window.renderThread()->isPaused());
    }

    // Six windows, each closed in two ways, make twelve rows. The names are also the keys
    // openEditorWindow() chooses by, and it treats a name it does not know as Spacing.
    void editorWindowsCloseWithTheEditor_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("createPatch"); // false: the title bar's close
        for (const char *child : {"Fixture", "Fixture preview", "Corvane", "Image adjuster",
                                  "3D preview", "Spacing"}) {
            QTest::addRow("%s, title bar", child) << QString::fromLatin1(child) << false;
            QTest::addRow("%s, Create Patch", child) << QString::fromLatin1(child) << true;
        }
    }
    // The rows share one window, so each must leave the patch as it found it; the comparisons with
    // the state before check that as well.
    void editorWindowsCloseWithTheEditor()
    {
        QFETCH(QString, child);
        QFETCH(bool, createPatch);
        MainWindow &window = editedWindow();
        PatchWindow *editor = window.patchWindow();
        // The editor is already open when the window has just been built. Later rows find it
        // closed, because each row ends by closing it.
        if (!editor->isVisible())
            window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(editor->isVisible());
        // The snapshot covers the patch as the editor has it, the count the fixtures in the core,
        // so something slipping into either is noticed.
        const QByteArray before = editor->currentPatchSnapshot();
        const int fixturesBefore = fixtureCount(window.core());

        // The guarded pointer turns null if the window is deleted on closing. The checks below
        // count that as closed.
        QPointer<QWidget> opened = openEditorWindow(*editor, child);
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
        if (createPatch)
            QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        else
            QVERIFY(editor->close());
        QTRY_VERIFY(!editor->isVisible());
        QVERIFY2(!opened || !opened->isVisible(),
                 qPrintable(child + QStringLiteral(" is still open after the editor closed")));
        QCOMPARE(editor->currentPatchSnapshot(), before);
        QCOMPARE(fixtureCount(window.core()), fixturesBefore);
        QVERIFY(!window.renderThread()->isPaused());

        // The editor comes back alone.
        window.form()->actionPatch_Editor->trigger();
        QTRY_VERIFY(editor->isVisible());
        // Gives a window that would be shown a little later, from the event loop, time to appear.
        QTest::qWait(50);
        QVERIFY(!opened || !opened->isVisible());
        // Goes through all widgets below the editor, not just the window this row opened;
        // isWindow() passes over those embedded in it.
        for (QWidget *other : editor->findChildren<QWidget *>())
            QVERIFY2(!other->isWindow() || !other->isVisible(), qPrintable(other->objectName()));
        QVERIFY(editor->close());
    }

private:
    static int fixtureCount(const Core &core)
    {
        int count = 0;
        for (const Core::Group &group : core.groups) {
            // The entry for all groups is absent while the editor is open and back after the
            // close, so counting it could make the numbers before and after differ without any
            // change to the patch.
            if (group.isAllGroups)
                continue;
            for (const auto &corvane : group.corvanes)
                count += corvane ? int(corvane->fixtures.size()) : 0;
        }
        return count;
    }

    // One main window for the rows: a new patch with two fixtures of 5 LEDs, the editor open.
    MainWindow &editedWindow()
    {
        if (!m_window)
            m_window = newEditedWindow();
        return *m_window;
    }
    std::unique_ptr<MainWindow> newEditedWindow()
    {
        // On the heap, so the window keeps its address when ownership passes to the caller. Needs
        // the seam from init(), as New Patch asks a question.
        auto made = std::make_unique<MainWindow>();
        MainWindow &window = *made;
        window.resize(1280, 736);
        window.show();
        // Only a warning, because QVERIFY returns without a value and cannot be used in a function
        // that returns one.
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
        window.form()->actionNew_Patch->trigger();
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(namedChild<QPushButton>(*window.patchStartWindow(), "btn_Create"),
                          Qt::LeftButton);
        PatchWindow *editor = window.patchWindow();
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *fixtures = editor->fixtureDefinitionWindow();
        auto *count = namedChild<QSpinBox>(*fixtures, "sbox_CountX");
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("5"));
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        // The second click adds a second fixture of 5 LEDs; the Spacing row needs two to
        // distribute.
        QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
        fixtures->close();
        // Created (its Save As cancelled), and the editor open again on the created patch.
        QTest::mouseClick(namedChild<QPushButton>(*editor, "btn_CreateFixture"), Qt::LeftButton);
        window.form()->actionPatch_Editor->trigger();
        return made;
    }

    // Opens one of the editor's windows as a user does and returns it.
    QWidget *openEditorWindow(PatchWindow &editor, const QString &child)
    {
        const auto click = [&editor](const char *name) {
            QTest::mouseClick(namedChild<QPushButton>(editor, name), Qt::LeftButton);
        };
        if (child == QLatin1String("Fixture") || child == QLatin1String("Fixture preview")) {
            click("btn_AddFixture");
            FixtureWindow *fixtures = editor.fixtureDefinitionWindow();
            if (child == QLatin1String("Fixture"))
                return fixtures;
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Preview"), Qt::LeftButton);
            // The preview is opened from the fixture window, so two windows are open and the row
            // follows the inner one. If none was made, this is null and the caller's check fails.
            return fixtures->findChild<FixturePreviewWindow *>();
        }
        if (child == QLatin1String("Corvane")) {
            click("btn_AddCorvane");
            return editor.findChild<QWidget *>(QStringLiteral("corvaneWindow"));
        }
        if (child == QLatin1String("Image adjuster")) {
            click("btn_AddImage");
            return editor.imageAdjuster();
        }
        if (child == QLatin1String("3D preview")) {
            click("btn_3DPreview");
            return editor.findChild<_3DPreviewPatchWindow *>();
        }
        // Spacing: both fixtures selected, then Distribute, which moves them until it is
        // confirmed.
        for (const PatchWindow::LedItemS &entry : editor.getLedItems())
            entry.item->setSelected(true);
        auto *distribute = namedChild<QPushButton>(editor, "btn_DistributeH");
        // A click on a disabled button does nothing, so the button must first have reacted to the
        // selection. If it never does, the null return fails the row.
        if (!QTest::qWaitFor([distribute] { return distribute->isEnabled(); }))
            return nullptr;
        click("btn_DistributeH");
        return editor.distributeSpacingDialog();
    }

    // Built by the first row that calls editedWindow() and kept until cleanupTestCase(), so it
    // lives through several seams, one for each row.
    std::unique_ptr<MainWindow> m_window;
    // Types the name into the "Add New Group" dialog once it is up, and clicks Add.
    void answerGroupNameDialog(const QString &name)
    {
        m_dialogAnswered = false;
        auto *poll = new QTimer(this);
        poll->setInterval(20);
        // Captures the name by value, because this method has returned by the time the timer
        // fires.
        connect(poll, &QTimer::timeout, this, [this, poll, name] {
            QWidget *dialog = QApplication::activeModalWidget();
            // No dialog yet, or a different one: the next tick, 20 ms later, looks again.
            if (!dialog || dialog->windowTitle() != QStringLiteral("Add New Group"))
                return;
            // Stopped before typing, so no further tick can enter the name twice. Deletion is
            // deferred because the timer is still emitting its signal.
            poll->stop();
            poll->deleteLater();
            QTest::keyClicks(namedChild<QLineEdit>(*dialog, "groupNameEdit"), name);
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Add"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            // The dialog's event loop cannot return before this handler ends, so the caller finds
            // the flag set as soon as its click returns.
            m_dialogAnswered = true;
        });
        poll->start();
    }

    bool m_dialogAnswered = false;
    // Does not own the seam; it is valid only between init() and cleanup(), while m_seamScope
    // exists.
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_seamScope;
};

int main(int argc, char *argv[])
{
    // Declared ahead of the application, so it is in place before the application starts and goes
    // only after it has ended.
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestPatchEditorClose test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_patcheditorclose.moc"
