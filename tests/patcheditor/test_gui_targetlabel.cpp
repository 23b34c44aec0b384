// The label beside "Target:" names what the LED list shows, after every action of the patch
// editor: a walk through clicks in the tree and on the canvas, adds (Add, Add & Close, with the
// overflow cut), Edit Fixture, removal, paste, LED moves (Auto Spill too), tree drags, new
// groups, undo and redo. After each step the label reads as a tree row whose LEDs are exactly
// the LED list's rows (an empty list: an empty label, or a row without LEDs).

#include "editordocs.h"
#include "treeactions.h"

#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/leditem.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <set>
#include <tuple>

using namespace editortest;
using testutil::namedChild;

namespace {

// One LED or kinetic item: group, Corvane, fixture, index, kinetic.
using Element = std::tuple<int, int, int, int, bool>;

} // namespace

// The single test loads a small patch and runs a table of named steps on it, each starting from
// the patch, undo history and selection that the steps before it left. Inserting or reordering a
// step therefore shifts the indexes and counts that later steps use. After each step,
// labelNamesTheList turns the LED list into a set of elements and searches the tree for a row with
// the label's text whose elementsBelow set is equal. The editor is opened and closed around the
// test by init and cleanup.
class TestGuiTargetLabel : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openEditor(QSize(1200, 800))); }
    void cleanup() { closeEditor(); }

    void labelNamesWhatTheLedListShows()
    {
        // Stage: Out 1 with Bar 1 (4 LEDs), Out 2 with Bar 2 (4, full), Out 3 with Bar 3 (4).
        ilo::PatchDocument document = stageDocument(3, 4);
        for (int i = 0; i < 3; ++i)
            document.ledItems << itemAt(i, QPointF(0, 100 * i));
        // Bar 2's four LEDs at 3 channels each use exactly these 12, so Out 2 has no room for
        // another LED; the Auto Spill step depends on that.
        document.groups[0].corvanes[1]->fixtures[0]->maxChannelCount = 12;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        // Wide enough for the ordinary adds and pastes; only the overflow step lowers it for a
        // moment.
        m_window->corvaneChannelLimitHook = [] { return 1024; };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        LedSettingsWindow *panel = m_window->ledSettings();

        // A Corvane or fixture left at -1 addresses the row one level up: click(0) is the group,
        // click(0, 2) a Corvane, click(0, 2, 0) a fixture. The tree is expanded and scrolled first
        // because a row under a collapsed parent or outside the viewport has no place where a
        // click could land.
        const auto click = [tree](int g, int c = -1, int f = -1) {
            tree->expandAll();
            QTreeWidgetItem *row = tree->itemAt(g, c, f);
            QVERIFY(row);
            tree->scrollToItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                              tree->visualItemRect(row).center());
        };
        // Adds a row of count by 1 into a Corvane of the first group, through the same window and
        // controls a user would use. The button name selects between Add and Add & Close.
        const auto add = [this](int corvane, int count, const char *button) {
            QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
            QVERIFY(fixtures->isVisible());
            namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(0);
            namedChild<QComboBox>(*fixtures, "cbox_TargetCorvane")->setCurrentIndex(corvane);
            namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(count);
            namedChild<QSpinBox>(*fixtures, "sbox_CountY")->setValue(1);
            QTest::mouseClick(namedChild<QPushButton>(*fixtures, button), Qt::LeftButton);
            // Closed after either button, so that the next step starts without the fixture window.
            fixtures->close();
        };
        // All indexes but the Corvane are zero, so this takes the first LED of the Corvane's first
        // fixture. Choosing the target in the combo box only prepares the move; Save carries it
        // out.
        const auto moveLed = [panel](int corvane, int intoCorvane) {
            panel->setClickedLedIndexes(0, 0, corvane, 0);
            namedChild<QComboBox>(*panel, "cbox_CurrCorvane")->setCurrentIndex(intoCorvane);
            QTest::mouseClick(namedChild<QPushButton>(*panel, "btn_Save"), Qt::LeftButton);
        };
        const auto clickItem = [this](int index) {
            LedItem *item = m_window->getLedItems().at(index).item;
            QVERIFY(item);
            QGraphicsView *view = m_window->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
            QVERIFY(view);
            const QPointF centre = item->mapToScene(item->getRect().center());
            // Centring comes before mapFromScene, since scrolling changes which viewport point the
            // item's centre falls on.
            view->centerOn(centre);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->mapFromScene(centre));
        };

        // Building the list runs nothing; the actions are called one by one in the loop below.
        // They capture by reference and share the helpers above.
        const QList<std::pair<const char *, std::function<void()>>> walk{
            {"click the group", [&] { click(0); }},
            {"click a Corvane", [&] { click(0, 0); }},
            {"Add into the clicked Corvane",
             [&] {
                 add(0, 6, "btn_Add");
                 // Makes sure the fixture really arrived in the clicked Corvane; a label check
                 // alone could also pass if nothing had been added.
                 QCOMPARE(int(m_core->groups[0].corvanes[0]->fixtures.size()), 2);
             }},
            {"click a Corvane again", [&] { click(0, 0); }},
            {"Add & Close into it", [&] { add(0, 5, "btn_AddnClose"); }},
            {"click a fixture", [&] { click(0, 2, 0); }},
            {"Add into another Corvane", [&] { add(0, 3, "btn_Add"); }},
            {"undo", [&] { m_window->performUndo(); }},
            {"redo", [&] { m_window->performRedo(); }},
            {"click a fixture on the canvas", [&] { clickItem(0); }},
            {"edit the fixture",
             [&] {
                 click(0, 2, 0);
                 editThroughTheTree(0, 2, 0);
                 FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
                 namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(7);
                 // While a fixture is being edited, the button that otherwise adds and closes
                 // stores the edit instead.
                 QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_AddnClose"),
                                   Qt::LeftButton);
             }},
            {"click the Corvane of the group", [&] { click(0, 0); }},
            {"overflow add",
             [&] {
                 // At 3 channels per LED the 30 new ones need 90, so they cannot fit under 60
                 // whatever the Corvane already holds.
                 m_window->corvaneChannelLimitHook = [] { return 60; };
                 // Queued before the add, because the question about the overflow comes up while
                 // the button click is still being handled.
                 m_seam->choiceAnswers.enqueue(1);
                 add(0, 30, "btn_Add");
                 // Put back at once, or the pastes and moves that follow would meet the low limit
                 // too.
                 m_window->corvaneChannelLimitHook = [] { return 1024; };
                 // Three Corvanes from the stage and two more that took the LEDs cut off by the
                 // limit.
                 QCOMPARE(int(m_core->groups[0].corvanes.size()), 5);
             }},
            {"undo the overflow", [&] { m_window->performUndo(); }},
            {"redo the overflow", [&] { m_window->performRedo(); }},
            {"paste on the canvas",
             [&] {
                 click(0, 2);
                 m_window->getLedItems().at(2).item->setSelected(true);
                 // The keys go to the window here and to the tree widget in the next step, so that
                 // both ways of copying and pasting are walked.
                 QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
                 // Moves the tree's selection away from the copied fixture's Corvane, so the paste
                 // happens with a different row clicked than the copy.
                 click(0, 0);
                 QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
             }},
            {"paste in the tree",
             [&] {
                 click(0, 2, 0);
                 QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
                 click(0, 0);
                 QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
             }},
            {"move an LED", [&] { moveLed(2, 0); }},
            {"Auto Spill",
             [&] {
                 // The target, Corvane 1, is full with 12 of 12 channels, so the move raises a
                 // question; its Yes must be waiting before Save is clicked.
                 m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
                 moveLed(0, 1);
                 // The five Corvanes left by the overflow step plus the one made by the spill. The
                 // next step undoes it again.
                 QCOMPARE(int(m_core->groups[0].corvanes.size()), 6);
             }},
            {"undo the spill", [&] { m_window->performUndo(); }},
            {"delete an LED from the LED list",
             [&] {
                 // Clicking the fixture fills the LED list with its LEDs, which the access to the
                 // list's first row below needs.
                 click(0, 0, 0);
                 auto *list = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                   list->visualItemRect(list->item(0)).center());
                 QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveLed"),
                                   Qt::LeftButton);
             }},
            {"Ctrl+drag duplicate",
             [&] {
                 click(0, 1);
                 LedItem *source = m_window->getLedItems().first().item;
                 // The item's drag callbacks are called directly, without simulating a mouse drag.
                 // The first returns the copy, and the second needs both items to complete the
                 // duplication.
                 LedItem *copy = source->onDuplicateRequested(source);
                 QVERIFY(copy);
                 source->onDuplicateFinished(source, copy);
             }},
            {"edit a fixture with Apply Changes",
             [&] {
                 click(0, 0, 0);
                 editThroughTheTree(0, 0, 0);
                 FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
                 namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(9);
                 QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
                 fixtures->close();
             }},
            {"drag a fixture in the tree",
             [&] { emit tree->fixturesMoveRequested({tree->itemAt(0, 2, 0)}, tree->itemAt(0, 0), 1); }},
            {"remove a fixture",
             [&] {
                 // The row about to disappear is the clicked one, so the label cannot simply keep
                 // the name it had.
                 click(0, 0, 1);
                 m_window->forceRemoveFixture(0, 0, 1);
             }},
            {"new group",
             [&] {
                 // The group's name, typed into the editor's own small dialog.
                 QTimer::singleShot(0, [] {
                     // The timer is set before the click on btn_AddGroup because that click does
                     // not return while the modal dialog is open; the timer fires inside the
                     // dialog's own event loop. The wait covers the time until the dialog is the
                     // active modal widget.
                     QTRY_VERIFY(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
                     auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                     QTest::keyClicks(namedChild<QLineEdit>(*dialog, "groupNameEdit"),
                                      QStringLiteral("Truss"));
                     // Takes the first push button found in the dialog; the group count checked
                     // after the click shows whether it accepted the name.
                     QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
                 });
                 QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddGroup"),
                                   Qt::LeftButton);
                 QCOMPARE(m_core->groups.size(), 2);
             }},
            {"Add into the new group",
             [&] {
                 QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
                 FixtureWindow *fixtures = m_window->fixtureDefinitionWindow();
                 // The add helper always picks group 0, so this step operates the window itself
                 // and chooses index 1, the group just made.
                 namedChild<QComboBox>(*fixtures, "cbox_TargetGroup")->setCurrentIndex(1);
                 namedChild<QSpinBox>(*fixtures, "sbox_CountX")->setValue(4);
                 QTest::mouseClick(namedChild<QPushButton>(*fixtures, "btn_Add"), Qt::LeftButton);
                 fixtures->close();
             }},
            {"undo twice",
             [&] {
                 // The label is checked only after both undos, so it has to be right after two
                 // changes in a row, not just after one.
                 m_window->performUndo();
                 m_window->performUndo();
             }},
            {"redo twice",
             [&] {
                 m_window->performRedo();
                 m_window->performRedo();
             }},
        };
        for (const auto &[name, action] : walk) {
            action();
            // A failed QVERIFY inside a lambda or helper returns only from that function. Without
            // this test the walk would go on with a patch that later steps do not expect.
            if (QTest::currentTestFailed())
                QFAIL(name);
            labelNamesTheList(name);
        }
    }

private:
    // Every LED and kinetic item below a tree row, from the patch.
    std::set<Element> elementsBelow(const QTreeWidgetItem *row) const
    {
        std::set<Element> elements;
        // A level that the row does not have comes back as -1 and then filters nothing: (0, 2, -1)
        // collects all fixtures of Corvane 2, and (0, -1, -1) the whole group.
        const auto [g, c, f] = GroupsTreeWidget::positionOf(row);
        // A row that belongs to no group of the patch yields an empty set, as does a row without
        // LEDs.
        if (g < 0 || g >= m_core->groups.size())
            return elements;
        const Core::Group &group = m_core->groups.at(g);
        for (int ci = 0; ci < int(group.corvanes.size()); ++ci) {
            // Null entries are skipped but still counted by the index, so the remaining elements
            // keep the positions that the list's rows refer to.
            if ((c != -1 && ci != c) || !group.corvanes[size_t(ci)])
                continue;
            const Core::Corvane &corvane = *group.corvanes[size_t(ci)];
            for (int fi = 0; fi < int(corvane.fixtures.size()); ++fi) {
                if ((f != -1 && fi != f) || !corvane.fixtures[size_t(fi)])
                    continue;
                const Core::Fixture &fixture = *corvane.fixtures[size_t(fi)];
                for (int i = 0; i < int(fixture.leds.size()); ++i)
                    elements.insert({g, ci, fi, i, false});
                // LEDs and kinetic items are both numbered from 0 within a fixture; the last
                // member of the tuple keeps LED 0 and kinetic 0 apart in the set.
                for (int i = 0; i < int(fixture.kinetics.size()); ++i)
                    elements.insert({g, ci, fi, i, true});
            }
        }
        return elements;
    }

    void labelNamesTheList(const char *step)
    {
        const QString label = namedChild<QLabel>(*m_window, "lbl_ClckdCorvane")->text();
        auto *list = m_window->findChild<QListWidget *>(QStringLiteral("ledList"));
        QVERIFY(list);
        // Compared as sets, the list's rows may stand in another order than the patch's.
        std::set<Element> listed;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *row = list->item(i);
            const bool kinetic = row->data(Qt::UserRole + 2).toString() == QLatin1String("KIN");
            // A kinetic row keeps its place under a different role than an LED row. Either way it
            // is four numbers in the order of Element: group, Corvane, fixture, index.
            const QVariantList place = row->data(kinetic ? Qt::UserRole + 1 : Qt::UserRole).toList();
            QCOMPARE(place.size(), 4);
            listed.insert({place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt(),
                           kinetic});
        }
        // An empty label names no row, so the only thing left to check is that the list is empty
        // as well.
        if (label.isEmpty()) {
            QVERIFY2(listed.empty(), step);
            return;
        }
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QStringList named;
        bool found = false;
        // Different rows can carry the same text, so a first match by name is not enough: the
        // search goes on until a row with that name also has the listed elements.
        for (QTreeWidgetItemIterator it(tree); *it && !found; ++it) {
            if ((*it)->text(0) != label)
                continue;
            named << (*it)->text(0);
            found = elementsBelow(*it) == listed;
        }
        // When this fails the whole tree has been searched. A count of 0 in the message means that
        // no row bears the label's text; a higher one means that the rows so named hold other
        // LEDs.
        QVERIFY2(found, qPrintable(QStringLiteral("after \"%1\": the label reads \"%2\" (rows so "
                                                  "named: %3), the list shows %4 rows")
                                       .arg(QLatin1String(step), label)
                                       .arg(named.size())
                                       .arg(list->count())));
    }

    // Right-click on the fixture's tree row and "Edit", as a user opens a fixture to edit.
    void editThroughTheTree(int group, int corvane, int fixture)
    {
        // The qualification is required: inside the class the member of the same name hides the
        // helper, and it does not take the window as an argument.
        editortest::editThroughTheTree(*m_window, group, corvane, fixture);
    }
};

QTEST_MAIN(TestGuiTargetLabel)
#include "test_gui_targetlabel.moc"
