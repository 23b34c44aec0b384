// The scheduling page of the main window: the Scheduling tab shows the scheduling window, its
// "Scheduling" button opens the overview, the overview's switches and resets reach the page's
// blocks, and a restored project's schedulings and "Play From Scheduling" reach the page.

#include "shell/mainwindow.h"


#include "platform/scripteddialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "privatenetwork.h"
#include "scheduling/window/schedulingblocklabel.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "ownhome.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QJsonObject>

// Drives one real main window with clicks and key presses and checks that three places agree on
// the same schedulings: the core's array, the overview's table and the blocks on the page. The
// window is built once in initTestCase and shared by the tests, which Qt Test runs in declaration
// order, so each one starts from the state the one before it left. Questions the program asks are
// answered from a queue in the scripted dialog seam, so an answer has to be queued before the
// click that needs it.
class TestSchedulingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The raw pointer is taken before the seam is moved away, so that tests can still queue
        // answers on it. The seam is in place before the main window is constructed.
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_dialogs = seam.get();
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1280, 736);
        m_window->show();
        // A failure here makes Qt Test skip the test methods, so they can rely on an exposed
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void overviewFromTheSchedulingTab()
    {
        MainWindow &window = *m_window;
        window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"))->setCurrentIndex(1);
        SchedulingWindow *page = window.schedulingWindow();
        QCOMPARE(window.middlePanelStack()->currentWidget(), static_cast<QWidget *>(page));
        auto *info = page->findChild<QPushButton *>(QStringLiteral("btnSchedulingInfo"));
        QTRY_VERIFY(info->isVisible());
        QVERIFY(info->isEnabled());
        QTest::mouseClick(info, Qt::LeftButton);
        SchedulingInfoWindow *overview = window.schedulingInfoWindow();
        QTRY_VERIFY(overview->isVisible());
        // The overview has to be a window of its own, not a widget embedded in the page.
        QVERIFY(overview->isWindow());
        QCOMPARE(overview->table()->rowCount(), 150);
        // Rows count from 0 and default names from 1, so row 2 carries the name ending in 3.
        // Column 3 holds the name.
        QCOMPARE(overview->table()->item(2, 3)->text(), QStringLiteral("New Scheduling 3"));

        // Active in the overview: the block's mark turns on.
        auto *box = overview->table()->cellWidget(0, 0)->findChild<QCheckBox *>();
        // The core and the block are compared right after the click, without waiting, so the
        // change has to reach both synchronously.
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QVERIFY(window.core().schedulings[0].active);
        QVERIFY(page->blocks().at(0)->isActiveState());

        // A rename in the overview shows in the page's name field (slot 0 is selected).
        overview->table()->item(0, 3)->setText(QStringLiteral("Gala"));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("txt_SchedulingName"))->text(),
                 QStringLiteral("Gala"));
        // And a rename on the page shows in the overview.
        auto *name = page->findChild<QLineEdit *>(QStringLiteral("txt_SchedulingName"));
        name->setFocus();
        // With the old text selected, the first key replaces "Gala" instead of adding to it. No
        // Enter follows the typing, so the page has to pass the name on while it is being edited.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Night"));
        QCOMPARE(overview->table()->item(0, 3)->text(), QStringLiteral("Night"));

        // Reset All: the blocks follow their default slots.
        m_dialogs->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(overview->resetAllButton(), Qt::LeftButton);
        QVERIFY(!page->blocks().at(0)->isActiveState());
        QCOMPARE(page->blocks().at(0)->toolTip(), QStringLiteral("New Scheduling 1"));
        QCOMPARE(name->text(), QStringLiteral("New Scheduling 1"));
        overview->hide();
    }

    void projectStateRoundTrip()
    {
        MainWindow &window = *m_window;
        Core &core = window.core();
        core.schedulings[4].name = QStringLiteral("Stored");
        core.schedulings[4].active = true;
        // Switched off before the capture, so that the value true seen after the restore can come
        // only from the edited JSON.
        core.playFromScheduling.store(false);
        const QJsonObject state = window.captureCoreStateForProject();
        const QJsonArray stored = state.value(QStringLiteral("schedulings")).toArray();
        QCOMPARE(stored.size(), 150);
        QCOMPARE(stored.at(0).toObject().value("schedulingBlockColor").toString(),
                 QStringLiteral("#ff3c3c3c"));

        // Qt's JSON containers behave as values: these copies can be edited while the captured
        // state stays as it was. For the same reason the changed element has to be put back into
        // the array, and the array into the object, before the restore can see it.
        QJsonObject changed = state;
        QJsonArray elements = stored;
        QJsonObject element = elements.at(1).toObject();
        element.insert(QStringLiteral("name"), QStringLiteral("Restored"));
        element.insert(QStringLiteral("schedulingActiveState"), true);
        elements.replace(1, element);
        changed.insert(QStringLiteral("schedulings"), elements);
        changed.insert(QStringLiteral("playFromScheduling"), true);
        QVERIFY(window.restoreCoreStateFromProject(changed));

        SchedulingWindow *page = window.schedulingWindow();
        QVERIFY(page->getPlayFromSchedulingCheckBox()->isChecked());
        QVERIFY(core.playFromScheduling.load());
        QCOMPARE(core.schedulings[1].name, QStringLiteral("Restored"));
        QCOMPARE(page->blocks().at(1)->toolTip(), QStringLiteral("Restored"));
        QVERIFY(page->blocks().at(1)->isActiveState());
        // Slot 4 was made active directly in the core, and its flag travelled through the capture
        // unedited. Slot 1 got its flag only in the JSON, so the two blocks cover both ways in.
        QVERIFY(page->blocks().at(4)->isActiveState());
        // The restored project's winner is handed over at the next evaluation.
        QCOMPARE(page->lastActiveIndex(), -2);
        // The window is shared, so both the core's flag and the check box are put back to off for
        // the next test.
        core.playFromScheduling.store(false);
        page->getPlayFromSchedulingCheckBox()->setChecked(false);
    }

    // The playlist editor's Scheduling > "Open Scheduling Screen", clicked as a user does,
    // brings up the same overview as the page's button.
    void playlistEditorMenuOpensTheOverview()
    {
        MainWindow &window = *m_window;
        SchedulingInfoWindow *overview = window.schedulingInfoWindow();
        // Hidden first, so that finding it visible at the end proves the menu entry opened it.
        overview->hide();
        QTest::mouseClick(window.schedulingWindow()->playlistButton(), Qt::LeftButton);
        PlaylistWindow *editor = window.playlistWindow();
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(editor));

        QMenuBar *bar = editor->menuBar();
        auto *menu = editor->findChild<QMenu *>(QStringLiteral("menuPlaylistScheduling"));
        QVERIFY(menu);
        // Entries of a menu bar are not widgets of their own, so the click is aimed at the
        // rectangle the bar reports for the menu's action. The entry inside the menu is hit the
        // same way below.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        // On an empty list value(0) gives a null pointer where at(0) would assert, so a menu
        // without entries ends as an ordinary test failure.
        QAction *open = menu->actions().value(0);
        QVERIFY(open);
        QCOMPARE(open->text(), QStringLiteral("Open Scheduling Screen"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(open).center());
        QTRY_VERIFY(overview->isVisible());
        QCOMPARE(overview->table()->rowCount(), 150);
        overview->hide();
        editor->hide();
    }

    // Destroys the window while the seam and the QApplication still exist.
    void cleanupTestCase() { m_window.reset(); }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
    // Not owned here: it points at the seam handed over to m_seam and is usable only as long as
    // that one lives.
    ilo::ScriptedDialogSeam *m_dialogs = nullptr;
    std::unique_ptr<MainWindow> m_window;
};

int main(int argc, char *argv[])
{
    // The network and home setup comes before QApplication and the window. Locals are destroyed in
    // reverse order, so the home also outlasts the test object and the application.
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    QApplication app(argc, argv);
    TestSchedulingPage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_schedulingpage.moc"
