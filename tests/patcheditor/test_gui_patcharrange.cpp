// Arranging the patch: tree moves of fixtures and Corvanes, the fixture layer order, the canvas
// and tree clipboards (offsets, names of copies, clusters, source groups by identity, kept DMX
// addresses), cut and delete keys, tree delete with its question, recentering and the layout of
// the window; every structural change is refused with the patch's bytes unchanged when the
// render thread does not pause.

#include "editordocs.h"

#include "patcheditor/groupstreewidget.h"
#include "patcheditor/layerslist.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include "artnet/universeconfigwindow.h"
#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace editortest;
using testutil::namedChild;

namespace {

// One group "Stage" with one Corvane holding the named fixtures, each with a canvas item in a
// row 150 units apart.
ilo::PatchDocument oneCorvane(const QStringList &names)
{
    // Only the group and Corvane of the stage document are kept. Its fixtures and canvas items are
    // cleared and rebuilt in the same loop, so canvas entry i belongs to fixture i of Corvane 0,
    // and the tests may use one index for both.
    ilo::PatchDocument document = stageDocument(1);
    auto &fixtures = document.groups[0].corvanes[0]->fixtures;
    fixtures.clear();
    document.ledItems.clear();
    // Both the addresses and the place follow from i: for the third name (i = 2) every LED address
    // is 20 above what ledBar gives it, and the item lies at x = 300.
    for (int i = 0; i < names.size(); ++i) {
        fixtures.push_back(ledBar(names.at(i), 3));
        // Distinct DMX addresses, so that a copy can be told by its addresses.
        for (ilo::LED &led : fixtures.back()->leds)
            led.address = quint16(led.address + 10 * i);
        // itemAt is given the Corvane index and the place; which fixture of that Corvane the item
        // shows has to be set through fixIndex.
        ilo::PatchCanvasItem item = itemAt(0, QPointF(150 * i, 0));
        item.fixIndex = i;
        document.ledItems << item;
    }
    return document;
}

// Reads the names from the model, not from the tree, so that a test can check the two separately.
// The indices g and c must name an existing group and Corvane; nothing here checks them.
QStringList fixtureNames(const Core &core, int g = 0, int c = 0)
{
    QStringList out;
    for (const auto &fixture : core.groups.at(g).corvanes[size_t(c)]->fixtures)
        out << fixture->fixtureName;
    return out;
}

// Keeps the text of each child row up to its first space, which drops the device count: "B (5)"
// gives "B". Fixture names with a space in them would be cut short, so the tests that use this
// give one-word names.
QStringList treeTexts(QTreeWidgetItem *parent)
{
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i)
        out << parent->child(i)->text(0).section(QLatin1Char(' '), 0, 0);
    return out;
}

} // namespace

// Each test loads a document into an editor of its own, acts through keys, clicks, signals or
// direct calls, and then compares the model (m_core), the tree, the canvas entries and the undo
// stack. Loading a document leaves the undo stack empty, so the step counts checked here are those
// of the test's own actions. Questions the editor asks are answered and recorded by m_seam.
class TestGuiPatchArrange : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        // The size is fixed because several tests click at places worked out from the widgets'
        // geometry. When this check fails, Qt Test does not run the test function, so no test
        // works on an editor that did not open.
        QVERIFY(openEditor(QSize(1280, 720)));
    }

    void cleanup()
    {
        // Runs after each test function and after each of its data rows, so that the next one
        // starts with a new window, undo stack and set of hooks.
        closeEditor();
    }

    void treeMoveReordersModelTreeAndCanvas()
    {
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"A", "B", "C", "D", "E"}))));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QTreeWidgetItem *corvane = tree->itemAt(0, 0);
        QVERIFY(corvane);
        // The rows are handed over as C, B, but they arrive in tree order. The target 4 counts the
        // rows before the move, so it means "in front of E": with B and C taken out it becomes
        // place 2 in A, D, E, which gives A, D, B, C, E.
        m_window->moveTreeFixtures({corvane->child(2), corvane->child(1)}, corvane, 4);

        QCOMPARE(fixtureNames(*m_core), (QStringList{"A", "D", "B", "C", "E"}));
        QCOMPARE(treeTexts(corvane), (QStringList{"A", "D", "B", "C", "E"}));
        // Every canvas entry names the fixture its item shows.
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
            const auto &fixtures = m_core->groups[entry.grpIndex].corvanes[size_t(entry.corvIndex)]->fixtures;
            // An entry stores indices while its item holds a pointer to the fixture, so a move has
            // to renumber the entries: B's fixIndex goes from 1 to 2 and D's from 3 to 1. A stale
            // index would make later edits act on the wrong fixture.
            QCOMPARE(fixtures[size_t(entry.fixIndex)].get(), entry.item->getTargetFixture());
        }
        // The two moved fixtures are the selected ones after the move.
        const QList<LedItem *> selected = m_window->getSelectedLedItems();
        QCOMPARE(selected.size(), 2);
        // Two moved rows make one undo step, so the single undo below brings back the whole order.
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Move Fixtures"));
        m_window->performUndo();
        QCOMPARE(fixtureNames(*m_core), (QStringList{"A", "B", "C", "D", "E"}));
    }

    void corvaneMoveFollowsTheTree()
    {
        ilo::PatchDocument document = stageDocument(3);
        for (int i = 0; i < 3; ++i) {
            document.ledItems << itemAt(i, QPointF(150 * i, 0));
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        // What the tree does on a drop: it moves its row first, then reports.
        QTreeWidgetItem *group = tree->topLevelItem(0);
        // takeChild hands the row to the caller until insertChild gives it back to the tree. Two
        // rows are left after it, so index 2 is the end of the group.
        QTreeWidgetItem *moved = group->takeChild(0);
        group->insertChild(2, moved);
        // The triples are group, Corvane and fixture index, with -1 for the fixture because a
        // Corvane row moved. When the signal arrives, the tree has the new order and the model
        // still the old one; the window has to bring the model into line.
        emit tree->treeWidgetItemMoved({0, 0, -1}, {0, 2, -1});

        // Out 1 goes from place 0 to place 2, and the others move up: Out 2, Out 3, Out 1.
        QCOMPARE(m_core->groups[0].corvanes[0]->name, QStringLiteral("Out 2"));
        QCOMPARE(m_core->groups[0].corvanes[2]->name, QStringLiteral("Out 1"));
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
            // Here corvIndex is what has to be renumbered: the entry for Out 1's fixture goes from
            // 0 to 2, while its fixIndex stays the same.
            const auto &fixtures = m_core->groups[entry.grpIndex].corvanes[size_t(entry.corvIndex)]->fixtures;
            QCOMPARE(fixtures[size_t(entry.fixIndex)].get(), entry.item->getTargetFixture());
        }
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Reorder Hierarchy"));
    }

    void layerUpRestacks()
    {
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"A", "B", "C"}))));
        auto *layers = namedChild<LayersList>(*m_window, "fixtureLayersList");
        // Takes the order from the canvas entries, while rows() below takes it from the list
        // widget. The two are compared separately because a click on the button has to change
        // both.
        const auto order = [this] {
            QStringList out;
            for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
                out << entry.item->getTargetFixture()->fixtureName;
            return out;
        };
        // The rows are reduced to the first word, as in treeTexts, so that the device count does
        // not matter here.
        const auto rows = [layers] {
            QStringList out;
            for (int i = 0; i < layers->count(); ++i)
                out << layers->item(i)->text().section(QLatin1Char(' '), 0, 0);
            return out;
        };
        QCOMPARE(order(), (QStringList{"A", "B", "C"}));
        layers->setCurrentRow(2);
        auto *up = namedChild<QPushButton>(*m_window, "btn_FixLayersUp");
        QVERIFY(up->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(order(), (QStringList{"A", "C", "B"}));
        QCOMPARE(rows(), (QStringList{"A", "C", "B"}));
        // The row is not picked again before the second click, so the moved row has to stay the
        // current one. C goes from row 2 to 1 and then to 0; if the current row had stayed at 2,
        // this click would move B instead.
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(order(), (QStringList{"C", "A", "B"}));
        QCOMPARE(rows(), (QStringList{"C", "A", "B"}));
        // The first entry is drawn on top.
        const QList<LedItem *> items{m_window->getLedItems()[0].item,
                                     m_window->getLedItems()[1].item};
        // Descending order lists the topmost item first, so the smaller index is the item drawn
        // above the other.
        const QList<QGraphicsItem *> stacked = items[0]->scene()->items(Qt::DescendingOrder);
        QVERIFY(stacked.indexOf(items[0]) < stacked.indexOf(items[1]));
    }

    // A layer row reads like the fixture's row in the tree: its name without copy suffixes and
    // its number of devices; rows come from loading and from every rebuild (here a paste).
    void layerRowsShowTheTreeText()
    {
        ilo::PatchDocument document = oneCorvane({"Strip (copy) (3)", "B"});
        // B keeps its 3 LEDs and gets 2 kinetic items, and its row counts both: 3 + 2 = 5.
        document.groups[0].corvanes[0]->fixtures[1]->kinetics.resize(2);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *layers = namedChild<LayersList>(*m_window, "fixtureLayersList");
        QTreeWidgetItem *corvane = m_window->groupsTreeWidget()->itemAt(0, 0);
        const auto rows = [layers] {
            QStringList out;
            for (int i = 0; i < layers->count(); ++i)
                out << layers->item(i)->text();
            return out;
        };
        const auto treeRows = [corvane] {
            QStringList out;
            for (int i = 0; i < corvane->childCount(); ++i)
                out << corvane->child(i)->text(0);
            return out;
        };
        // The "(3)" of the first row is the count of its 3 LEDs, not the end of the name: "Strip
        // (copy) (3)" is cut down to "Strip" before the count is added.
        QCOMPARE(rows(), (QStringList{"Strip (3)", "B (5)"}));
        QCOMPARE(rows(), treeRows());

        m_window->handleCopyRequest(m_window->getLedItems().first().item);
        m_window->handlePasteRequestAt(QPointF(300, 300));
        // The copy's row comes last and reads like the original's, because the "(copy)" in the new
        // fixture's name is not shown in the rows.
        QCOMPARE(rows(), (QStringList{"Strip (3)", "B (5)", "Strip (3)"}));
        QCOMPARE(rows(), treeRows());
    }

    // Clicking a layer row picks its fixture everywhere: the tree's current row and label, the
    // canvas selection and mark, and the size boxes.
    void layerRowClickPicksItsFixture()
    {
        ilo::PatchDocument document = oneCorvane({"A", "B", "C"});
        // B alone gets a size of 70 x 40, so that the size boxes at the end can be seen to show B
        // and not a neighbour. The corners are stored apart from the rect and have to be set to
        // match it.
        document.ledItems[1].rect = QRectF(0, 0, 70, 40);
        document.ledItems[1].corners = QPolygonF({{0, 0}, {70, 0}, {70, 40}, {0, 40}});
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QList<LedItem *> items;
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            items << entry.item;
        // A and C are selected beforehand, so the click on B's row has to deselect them as well as
        // select B.
        items[0]->setSelected(true);
        items[2]->setSelected(true);
        // The item's own mark may follow the scene's selection with a delay, so the test waits for
        // it before it clicks.
        QTRY_VERIFY(items[0]->getSelectedItemState());

        auto *layers = namedChild<LayersList>(*m_window, "fixtureLayersList");
        QListWidgetItem *row = layers->item(1);
        // Item views take mouse events on their viewport, and visualItemRect gives its rectangle
        // in the viewport's coordinates, so the click must go there and not to the list itself.
        QTest::mouseClick(layers->viewport(), Qt::LeftButton, Qt::NoModifier,
                          layers->visualItemRect(row).center());

        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QTreeWidgetItem *fixtureRow = tree->itemAt(0, 0, 1);
        QCOMPARE(tree->currentItem(), fixtureRow);
        QCOMPARE(namedChild<QLabel>(*m_window, "lbl_ClckdCorvane")->text(), fixtureRow->text(0));
        QCOMPARE(m_window->getSelectedLedItems(), QList<LedItem *>{items[1]});
        for (int i = 0; i < 3; ++i) {
            // The scene's selection and the item's own mark are two separate states. Both must
            // hold for B (i == 1) and for neither of the others.
            QCOMPARE(items[i]->isSelected(), i == 1);
            QCOMPARE(items[i]->getSelectedItemState(), i == 1);
        }
        QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_Width")->value(), 70.0);
        QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_Height")->value(), 40.0);
        // Picking a fixture changes no patch data, so it must not leave an undo step.
        QCOMPARE(m_window->undoStack()->count(), 0);
    }

    // A fixture marked from a panel while the canvas selects nothing is what the tools act on,
    // until the next change of the canvas selection replaces the mark.
    void panelMarkIsTheSelectionForTheTools()
    {
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"A", "B"}))));
        LedItem *a = m_window->getLedItems()[0].item;
        LedItem *b = m_window->getLedItems()[1].item;
        auto *grid = namedChild<QAbstractButton>(*m_window, "btn_ShowGrid");
        // With the grid switched off and the step set to 5, the move expected below is 5 units to
        // the right, whatever state the editor starts in.
        if (grid->isChecked())
            QTest::mouseClick(grid, Qt::LeftButton);
        namedChild<QDoubleSpinBox>(*m_window, "spin_MoveStep")->setValue(5);

        // The LED list of B, then one of its LEDs picked there.
        m_window->onCorvaneItemClicked(0, 0, 1);
        auto *leds = namedChild<QListWidget>(*m_window, "ledList");
        QVERIFY(leds->count() > 0);
        QTest::mouseClick(leds->viewport(), Qt::LeftButton, Qt::NoModifier,
                          leds->visualItemRect(leds->item(0)).center());
        // The scene itself selects nothing, yet getSelectedLedItems answers with B: with an empty
        // canvas selection it falls back on the item marked from a panel.
        QVERIFY(m_window->getLedItems().first().item->scene()->selectedItems().isEmpty());
        QCOMPARE(m_window->getSelectedLedItems(), QList<LedItem *>{b});

        const QPointF aBefore = a->pos();
        const QPointF bBefore = b->pos();
        QTest::mouseClick(namedChild<QAbstractButton>(*m_window, "btn_MoveRight"), Qt::LeftButton);
        // B moves and A stays, so the tool acted on the marked fixture alone, and it did so
        // without a message to the user.
        QCOMPARE(b->pos(), bBefore + QPointF(5, 0));
        QCOMPARE(a->pos(), aBefore);
        QVERIFY(m_seam->messages().isEmpty());
        // The newest step is looked up through the count, so the check does not depend on how many
        // steps came before.
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Move Items"));

        a->setSelected(true);
        // Selecting A on the canvas takes the mark off B. That may happen only once the event loop
        // runs, hence the wait.
        QTRY_VERIFY(!b->getSelectedItemState());
        QCOMPARE(m_window->getSelectedLedItems(), QList<LedItem *>{a});
    }

    // A tree click selects on the canvas what the clicked row holds: a group all its fixtures,
    // a Corvane those of the Corvane, a fixture itself; Ctrl toggles them as a whole.
    void treeClicksSelectOnTheCanvas()
    {
        ilo::PatchDocument document = stageDocument(2);
        // The extra fixture makes a click on a Corvane differ from a click on a fixture: Corvane 1
        // holds two fixtures, Corvane 0 one.
        document.groups[0].corvanes[1]->fixtures.push_back(ledBar(QStringLiteral("Extra"), 2));
        // The copy is made after the extra fixture was added, so both groups hold three fixtures.
        // It also carries the first group's id, so it needs a new one to be a group of its own.
        ilo::Group side = document.groups[0];
        side.id = QUuid::createUuid();
        side.name = QStringLiteral("Side");
        document.groups.append(side);
        // The order here is the order of the canvas entries, so the checks can take slices of it:
        // mid(0, 3) is the first group, mid(1, 2) its Corvane 1, mid(2, 1) the extra fixture and
        // mid(3, 3) the second group.
        const QList<std::tuple<int, int, int>> places{{0, 0, 0}, {0, 1, 0}, {0, 1, 1},
                                                     {1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
        for (int i = 0; i < places.size(); ++i) {
            const auto [g, c, f] = places.at(i);
            ilo::PatchCanvasItem item = itemAt(c, QPointF(150 * i, 0));
            item.grpIndex = g;
            item.fixIndex = f;
            if (i == 2) {
                item.rect = QRectF(0, 0, 70, 40);
                item.corners = QPolygonF({{0, 0}, {70, 0}, {70, 40}, {0, 40}});
            }
            document.ledItems << item;
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->expandAll();
        // The row is scrolled into view first, because visualItemRect of a row outside the
        // viewport gives a place where a click would miss it.
        const auto click = [tree](QTreeWidgetItem *row, Qt::KeyboardModifiers modifiers) {
            tree->scrollToItem(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers,
                              tree->visualItemRect(row).center());
        };
        // Asks each item for its selection in the scene and not getSelectedLedItems, which would
        // also answer with a fixture that is merely marked.
        const auto selectedPlaces = [this] {
            QList<std::tuple<int, int, int>> out;
            for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
                if (entry.item->isSelected())
                    out.append({entry.grpIndex, entry.corvIndex, entry.fixIndex});
            }
            return out;
        };
        auto *label = namedChild<QLabel>(*m_window, "lbl_ClckdCorvane");

        click(tree->itemAt(0), Qt::NoModifier);
        QCOMPARE(selectedPlaces(), places.mid(0, 3));
        QCOMPARE(label->text(), tree->itemAt(0)->text(0));

        // A plain click replaces the selection: of the group's three fixtures just the extra one
        // stays, and the width box shows the 70 it was given above.
        click(tree->itemAt(0, 1, 1), Qt::NoModifier);
        QCOMPARE(selectedPlaces(), places.mid(2, 1));
        QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_Width")->value(), 70.0);
        QCOMPARE(label->text(), tree->itemAt(0, 1, 1)->text(0));

        // Ctrl on a Corvane: not all of its fixtures selected, so all become selected; then all
        // are, so all are deselected; then selected again.
        QTreeWidgetItem *corvane = tree->itemAt(0, 1);
        click(corvane, Qt::ControlModifier);
        QCOMPARE(selectedPlaces(), places.mid(1, 2));
        click(corvane, Qt::ControlModifier);
        QVERIFY(selectedPlaces().isEmpty());
        click(corvane, Qt::ControlModifier);
        QCOMPARE(selectedPlaces(), places.mid(1, 2));

        // A plain click on the other group takes exactly its fixtures.
        click(tree->itemAt(1), Qt::NoModifier);
        QCOMPARE(selectedPlaces(), places.mid(3, 3));
        // None of the clicks, with or without Ctrl, may leave an undo step.
        QCOMPARE(m_window->undoStack()->count(), 0);
    }

    // A name typed into the Corvane panel reaches the Corvane's tree row with the number of its
    // devices (LEDs of LED fixtures, kinetic items of kinetic ones) and its port address.
    void corvaneNameEditShowsCountAndPort()
    {
        ilo::PatchDocument document = stageDocument(1);
        ilo::Corvane &corvane = *document.groups[0].corvanes[0];
        corvane.fixtures.clear();
        corvane.fixtures.push_back(ledBar(QStringLiteral("A"), 10));
        corvane.fixtures.push_back(ledBar(QStringLiteral("B"), 10));
        corvane.fixtures.push_back(ledBar(QStringLiteral("K"), 3, 4));
        corvane.universe = 1;
        corvane.subNet = 1;
        // PortNo is derived from the two fields above it and has to be set after them: subnet 1
        // and universe 1 give 1 * 16 + 1 = 17.
        corvane.PortNo = ilo::corvanePortAddress(corvane);
        QCOMPARE(int(corvane.PortNo), 17);
        QTreeWidgetItem *row = openAndClickFirstCorvane(document);
        QVERIFY(row);
        auto *panel = namedChild<UniverseConfigWindow>(*m_window, "universeConfigWindow");
        auto *name = namedChild<QLineEdit>(*panel, "txt_CorvaneName");
        // Selecting the old name first makes the typed text replace it instead of being added to
        // it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Front"));
        QCOMPARE(m_core->groups[0].corvanes[0]->name, QStringLiteral("Front"));
        // The count is 10 + 10 + 4 = 24: the third fixture counts with its 4 kinetic items and not
        // with its 3 LEDs. The row pointer was taken before the edit, so the edit has to change
        // the row in place and not rebuild it.
        QCOMPARE(row->text(0), QStringLiteral("Front (24) | P: 17"));
    }

    // A port typed in the Corvane panel shows at once in the LED list of that Corvane, whose
    // rows name the universe ("Cor:").
    void corvanePortEditShowsInTheLedList()
    {
        ilo::PatchDocument document = stageDocument(1);
        ilo::Corvane &corvane = *document.groups[0].corvanes[0];
        corvane.fixtures.clear();
        corvane.fixtures.push_back(ledBar(QStringLiteral("A"), 4));
        corvane.universe = 1;
        corvane.subNet = 1;
        corvane.PortNo = ilo::corvanePortAddress(corvane);
        QTreeWidgetItem *row = openAndClickFirstCorvane(document);
        QVERIFY(row);
        auto *list = namedChild<QListWidget>(*m_window, "ledList");
        // The list may be filled after the click has returned, so the test waits for the 4 LEDs
        // before it reads a row.
        QTRY_COMPARE(list->count(), 4);
        // "Cor:" is followed by the universe (1), not by the whole port address, which is 17 here.
        QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("LED 1: Cor:1 ")),
                 qPrintable(list->item(0)->text()));

        auto *panel = namedChild<UniverseConfigWindow>(*m_window, "universeConfigWindow");
        auto *port = namedChild<QSpinBox>(*panel, "sBox_PortNo");
        port->setFocus();
        port->selectAll();
        QTest::keyClicks(port, QStringLiteral("21"));
        // Return completes the entry in the spin box, as a user would do it.
        QTest::keyClick(port, Qt::Key_Return);
        // The typed port address is split up again: 21 = 1 * 16 + 5, so the universe becomes 5.
        // The LED rows must then read "Cor:5", while the tree row shows the whole 21.
        QCOMPARE(int(m_core->groups[0].corvanes[0]->universe), 5);
        QCOMPARE(row->text(0).endsWith(QStringLiteral("| P: 21")), true);
        // The same 4 rows must be there with new texts; a refill that adds to the old rows would
        // give 8.
        QCOMPARE(list->count(), 4);
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->item(i)->text().contains(QStringLiteral(": Cor:5 - ")),
                     qPrintable(list->item(i)->text()));
    }

    // The Corvane panel switches to several outputs from the event loop, after the tree has
    // finished changing its selection, never from inside that change.
    void severalCorvanesSwitchThePanelAfterTheTreeSettles()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(3))));
        auto *panel = namedChild<UniverseConfigWindow>(*m_window, "universeConfigWindow");
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->clearSelection();
        // Lets the handlers queued by the loading and by clearSelection run first. Otherwise one
        // of them could switch the panel later and blur the checks that follow.
        QTest::qWait(0);
        QVERIFY(!panel->isMultiIpMode());
        // Outputs 1 and 3 are selected one after the other without returning to the event loop, so
        // the panel has had no chance to react when it is checked next.
        tree->itemAt(0, 0)->setSelected(true);
        tree->itemAt(0, 2)->setSelected(true);
        QVERIFY(!panel->isMultiIpMode()); // not yet: the handler is queued
        QTRY_VERIFY(panel->isMultiIpMode());
        // With one Corvane left in the selection the panel goes back to a single output, again
        // from the event loop.
        tree->itemAt(0, 2)->setSelected(false);
        QTRY_VERIFY(!panel->isMultiIpMode());
    }

    void canvasPastesAreStaggered()
    {
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"Strip (copy) (3)", "B"}))));
        LedItem *source = m_window->getLedItems().first().item;
        source->setSelected(true);
        QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
        // The entries already there come first, so the three copies are found at before, before +
        // 1 and before + 2.
        const int before = m_window->getLedItems().size();
        const QPointF reference = source->mapToScene(source->getRect().topLeft());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_window->getLedItems().size(), before + 3);
        QCOMPARE(m_window->undoStack()->count(), 3);
        QCOMPARE(m_window->undoStack()->text(2), QStringLiteral("Paste"));
        // Pastes on the canvas are placed relative to the mouse. The place is read from the window
        // and not set, so the test holds wherever the cursor stands, as long as it does not move
        // between the pastes and this line.
        const QPointF origin = m_window->currentMouseScenePos();
        const Core::Fixture *original = source->getTargetFixture();
        for (int i = 0; i < 3; ++i) {
            const PatchWindow::LedItemS &entry = m_window->getLedItems().at(before + i);
            const QPointF at = entry.item->mapToScene(entry.item->getRect().topLeft());
            // The first paste lies right at the mouse and each further one 20 units right and
            // down, so the third is 40, 40 away. Without this the copies would cover each other.
            QCOMPARE(at - origin, QPointF(20.0 * i, 20.0 * i));
            const Core::Fixture *copy = entry.item->getTargetFixture();
            // The old suffixes are taken off before a new one is added, so "Strip (copy) (3)"
            // becomes "Strip (copy)" and not "Strip (copy) (3) (copy)". The three copies share
            // this name.
            QCOMPARE(copy->fixtureName, QStringLiteral("Strip (copy)"));
            QCOMPARE(copy->leds.size(), original->leds.size());
            // A copy keeps the DMX addresses of its original; pasting does not look for free ones.
            for (size_t l = 0; l < copy->leds.size(); ++l)
                QCOMPARE(copy->leds[l].address, original->leds[l].address);
            // The canvas mirror follows the item.
            QCOMPARE(copy->topLeft, at);
        }
        Q_UNUSED(reference);
        // Each paste is a step of its own, so one undo removes the third copy and leaves the first
        // two.
        m_window->performUndo();
        QCOMPARE(m_window->getLedItems().size(), before + 2);
    }

    void treePasteNamesAndClusters()
    {
        ilo::PatchDocument document = oneCorvane({"A", "B"});
        document.groups[0].name = QStringLiteral("Front");
        // Both canvas items share this id, which makes them one cluster; the checks on the ids
        // below start from it.
        const QUuid cluster = QUuid::createUuid();
        for (ilo::PatchCanvasItem &item : document.ledItems) {
            item.groupId = cluster;
            item.groupName = QStringLiteral("Pair");
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QTreeWidgetItem *corvane = tree->itemAt(0, 0);
        tree->clearSelection();
        corvane->child(0)->setSelected(true);
        corvane->child(1)->setSelected(true);
        emit tree->copySelectionRequested();
        // Nothing is selected in the tree during the two pastes, and the copies still go into the
        // Corvane they came from.
        tree->clearSelection();
        emit tree->pasteSelectionRequested();
        emit tree->pasteSelectionRequested();
        // The second paste names its copies exactly as the first did: the names are not numbered
        // to keep them apart.
        QCOMPARE(fixtureNames(*m_core), (QStringList{"A", "B", "A (copy)", "B (copy)",
                                                      "A (copy)", "B (copy)"}));
        QList<QUuid> ids;
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            ids << entry.item->groupId();
        QCOMPARE(ids.size(), 6);
        QCOMPARE(ids[0], cluster);
        QCOMPARE(ids[1], cluster);
        // In entry order, 0 and 1 are the originals, 2 and 3 the first paste, 4 and 5 the second.
        // Each paste makes one new id for its pair, so the copies stay together but are tied
        // neither to the originals nor to the other paste.
        QCOMPARE(ids[2], ids[3]);
        QCOMPARE(ids[4], ids[5]);
        QVERIFY(ids[2] != cluster && ids[4] != cluster && ids[2] != ids[4]);
        // Checked on its own because two null ids are equal too and would pass the comparison of a
        // pair.
        QVERIFY(!ids[2].isNull() && !ids[4].isNull());
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Paste Items"));

        // A whole group.
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        emit tree->copySelectionRequested();
        emit tree->pasteSelectionRequested();
        QCOMPARE(m_core->groups.size(), 2);
        // A group's copy is marked with " - (copy)", a Corvane's with " (copy)" and no dash.
        QCOMPARE(m_core->groups[1].name, QStringLiteral("Front - (copy)"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Front - (copy)"));
        QCOMPARE(m_core->groups[1].corvanes[0]->name, QStringLiteral("Out 1 (copy)"));
        // The group is copied as it stands now, with the 2 original fixtures and the 4 pasted
        // ones.
        QCOMPARE(int(m_core->groups[1].corvanes[0]->fixtures.size()), 6);
    }

    void pasteFindsTheSourceGroupByIdentity()
    {
        // Groups X, Y, Z; the copied fixture is in Y (index 1).
        ilo::PatchDocument document = oneCorvane({"A"});
        document.groups[0].name = QStringLiteral("X");
        ilo::Group second = document.groups[0];
        // The second group starts as a copy of the first and carries its id. Without a new one the
        // two could not be told apart by identity, which is what this test is about.
        second.id = QUuid::createUuid();
        second.name = QStringLiteral("Y");
        second.corvanes[0]->fixtures[0]->fixtureName = QStringLiteral("Bee");
        document.groups.append(second);
        ilo::Group third;
        third.name = QStringLiteral("Z");
        document.groups.append(third);
        ilo::PatchCanvasItem item = itemAt(0, QPointF(0, 200));
        // itemAt leaves the item in the first group, so the group index is set to place it on Bee
        // in Y.
        item.grpIndex = 1;
        document.ledItems << item;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *bee = m_window->getLedItems().last().item;
        QCOMPARE(bee->getTargetFixture()->fixtureName, QStringLiteral("Bee"));
        m_window->handleCopyRequest(bee);

        // X goes: Z, without Corvanes, now has the index Y had.
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        // Deleting a single row raises no question, so no answer has to be queued here.
        emit tree->deleteSelectionRequested();
        QCOMPARE(m_core->groups.size(), 2);
        // The groups are now Y at 0 and Z at 1, so the index remembered from the copy would lead
        // to Z, which has no Corvane to take the fixture.
        QVERIFY(m_core->groups[1].corvanes.empty());
        tree->clearSelection();
        m_window->onCorvaneItemClicked(-1, -1, -1); // no current group: back to the source

        m_window->handlePasteRequestAt(QPointF(500, 500));
        // The copy arrives in Y, found at its new index 0, and Z stays empty.
        QCOMPARE(fixtureNames(*m_core, 0, 0), (QStringList{"Bee", "Bee (copy)"}));
        QVERIFY(m_core->groups[1].corvanes.empty());
    }

    void deleteKeyRemovesTheSelectionAsOneStep_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("label");
        // The label of the undo step depends on the number of fixtures and on the key: singular
        // for one, plural for several, and a text of its own for a cut.
        QTest::newRow("delete one") << 1 << false << "Remove Fixture";
        QTest::newRow("delete three") << 3 << false << "Remove Fixtures";
        QTest::newRow("cut three") << 3 << true << "Cut Fixtures";
    }

    void deleteKeyRemovesTheSelectionAsOneStep()
    {
        QFETCH(int, selected);
        QFETCH(bool, cut);
        QFETCH(QString, label);
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"A", "B", "C", "D"}))));
        // The snapshot holds the patch as bytes, so comparing it after the undo covers more than
        // the fixture names do.
        const QByteArray before = m_window->currentPatchSnapshot();
        for (int i = 0; i < selected; ++i)
            m_window->getLedItems()[i].item->setSelected(true);
        if (cut)
            QTest::keyClick(m_window.get(), Qt::Key_X, Qt::ControlModifier);
        else
            QTest::keyClick(m_window.get(), Qt::Key_Delete);
        QCOMPARE(int(m_core->groups[0].corvanes[0]->fixtures.size()), 4 - selected);
        QCOMPARE(m_window->getLedItems().size(), 4 - selected);
        // Even three removed fixtures make a single step; otherwise the one undo below would bring
        // back just one of them.
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), label);
        m_window->performUndo();
        QCOMPARE(fixtureNames(*m_core), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        if (cut) {
            // The undo restores the patch but does not empty the clipboard, so the cut fixtures
            // can still be pasted: 4 + 3 = 7.
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(int(m_core->groups[0].corvanes[0]->fixtures.size()), 4 + selected);
        }
    }

    void treeCutAndPasteKeepsThePlace_data()
    {
        // The second row matters because the cut leaves that Corvane without fixtures, so the
        // paste goes into an empty one.
        QTest::addColumn<int>("targetCorvane");
        QTest::newRow("onto another Corvane") << 1;
        QTest::newRow("back into its own Corvane") << 0;
    }

    // Ctrl+X and Ctrl+V on the groups tree, as a user does: the cut takes the tree's selection
    // (not the canvas's), and the pasted fixture comes back where it was, 20 units right and down,
    // in the picture and in the saved file.
    void treeCutAndPasteKeepsThePlace()
    {
        QFETCH(int, targetCorvane);
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(300, 200)) << itemAt(1, QPointF(600, 200));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->expandAll();
        // The real cursor is moved as well as the click sent, because the editor asks where the
        // cursor stands, and a click sent by the test does not move it.
        const auto clickRow = [tree](QTreeWidgetItem *row) {
            tree->scrollToItem(row);
            const QPoint at = tree->visualItemRect(row).center();
            QCursor::setPos(tree->viewport()->mapToGlobal(at));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };
        tree->setFocus();
        clickRow(tree->itemAt(0, 0, 0));
        // The keys must come after the editor sees the cursor off the canvas, since the place of a
        // paste depends on it.
        QTRY_VERIFY(!m_window->isCursorOverPatchView());
        QTest::keyClick(tree, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(m_core->groups[0].corvanes[0]->fixtures.empty());
        QCOMPARE(m_window->getLedItems().size(), 1);

        clickRow(tree->itemAt(0, targetCorvane));
        QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
        const auto &fixtures = m_core->groups[0].corvanes[size_t(targetCorvane)]->fixtures;
        // A fixture that was cut gets the "(copy)" suffix too, although its original is gone.
        QCOMPARE(fixtures.back()->fixtureName, QStringLiteral("Bar 1 (copy)"));
        QCOMPARE(m_window->getLedItems().size(), 2);
        const PatchWindow::LedItemS pasted = m_window->getLedItems().last();
        QCOMPARE(pasted.item->getTargetFixture(), fixtures.back().get());
        // The fixture lay at 300, 200 before the cut; the paste adds 20 to each.
        QCOMPARE(pasted.item->pos(), QPointF(320, 220));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("cut.hpatch"));
        QVERIFY(m_window->savePatchToJson(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read back as plain JSON and not through the editor, so the check covers what
        // was written and not what loading makes of it.
        const QJsonArray items = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(QStringLiteral("sceneLayout"))
                                     .toObject()
                                     .value(QStringLiteral("ledItems"))
                                     .toArray();
        QCOMPARE(items.size(), 2);
        bool found = false;
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            // Looks for the entry of the pasted fixture, the last of its Corvane. Pasted onto
            // Corvane 1 that is fixIndex 1, behind the fixture already there; pasted back into the
            // emptied Corvane 0 it is fixIndex 0.
            if (item.value(QStringLiteral("corvIndex")).toInt() != targetCorvane
                || item.value(QStringLiteral("fixIndex")).toInt() != int(fixtures.size()) - 1)
                continue;
            found = true;
            QCOMPARE(item.value(QStringLiteral("scenePosX")).toDouble(), 320.0);
            QCOMPARE(item.value(QStringLiteral("scenePosY")).toDouble(), 220.0);
        }
        // Without this the test would pass when no entry matched, since the loop would then
        // compare nothing.
        QVERIFY(found);
        // Fitting the patch into the view shows every fixture.
        QTest::mouseClick(namedChild<QAbstractButton>(*m_window, "btn_ZoomPatch"), Qt::LeftButton);
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        // The viewport's rectangle mapped into the scene is a polygon; its bounding rectangle is
        // the part of the scene the user sees.
        const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            QVERIFY(visible.contains(entry.item->sceneBoundingRect()));
        // One step for the cut, one for the paste.
        QCOMPARE(m_window->undoStack()->count(), 2);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Cut Items"));
        QCOMPARE(m_window->undoStack()->text(1), QStringLiteral("Paste Items"));
    }

    // A canvas cut pasted with Ctrl+V on the tree, the cursor away from the canvas: the copy
    // lands in the middle of what the view shows, where a new fixture goes.
    void canvasCutPastedOnTheTreeLandsInTheView()
    {
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(1300, 1100)) << itemAt(1, QPointF(1500, 1100));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        // The view is moved to the fixtures, far from the scene's origin, so that a paste at the
        // origin or at the fixture's old place can be told from one in the middle.
        view->centerOn(1400, 1150);
        LedItem *source = m_window->getLedItems().first().item;
        source->setSelected(true);
        QTest::keyClick(m_window.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(m_window->getLedItems().size(), 1);

        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        tree->expandAll();
        QTreeWidgetItem *row = tree->itemAt(0, 1);
        const QPoint at = tree->visualItemRect(row).center();
        QCursor::setPos(tree->viewport()->mapToGlobal(at));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Waits until the editor sees the cursor off the canvas; over the canvas the paste would
        // go to the mouse.
        QTRY_VERIFY(!m_window->isCursorOverPatchView());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_window->getLedItems().size(), 2);
        LedItem *pasted = m_window->getLedItems().last().item;
        // The middle is taken from the view itself and not assumed to be 1400, 1150, because
        // scroll bars move in whole pixels and within limits. It is read after the paste, which
        // must not scroll the view.
        const QPointF middle = view->mapToScene(view->viewport()->rect().center());
        QCOMPARE(pasted->mapToScene(pasted->getRect().topLeft()), middle);
        const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
        // The copy's top left corner lies in the middle, not its centre, so its right and lower
        // parts may reach beyond the view. Just the corner is checked.
        QVERIFY(visible.contains(pasted->sceneBoundingRect().topLeft()));
    }

    void fitShowsEveryFixtureWhereverItLies_data()
    {
        // The second fixture is tried in different directions from the first, with negative places
        // too, since a fit that assumes a fixed scene area would miss those.
        QTest::addColumn<QPointF>("far");
        QTest::newRow("origin") << QPointF(0, 0);
        QTest::newRow("left and below") << QPointF(-3000, 2500);
        QTest::newRow("right and above") << QPointF(5000, -4000);
    }

    void fitShowsEveryFixtureWhereverItLies()
    {
        QFETCH(QPointF, far);
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(700, 500)) << itemAt(1, far);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        // Starts with the view on the first fixture, so that fitting has to go and find the one
        // far away.
        view->centerOn(700, 500);
        QTest::mouseClick(namedChild<QAbstractButton>(*m_window, "btn_ZoomPatch"), Qt::LeftButton);
        const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
        // Makes sure that both fixtures were loaded; the loop below would also pass with none.
        QCOMPARE(m_window->getLedItems().size(), 2);
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            QVERIFY(visible.contains(entry.item->sceneBoundingRect()));
    }

    void treeDeleteAsksForMoreThanOne()
    {
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"A", "B", "C"}))));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QTreeWidgetItem *corvane = tree->itemAt(0, 0);
        tree->clearSelection();
        corvane->child(0)->setSelected(true);
        corvane->child(2)->setSelected(true);
        // The answer has to be queued before the signal, because the question is asked and
        // answered while the signal is being handled.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        emit tree->deleteSelectionRequested();
        // After No the model is unchanged and A and C are still selected, so the same signal can
        // be sent again without selecting anew.
        QCOMPARE(fixtureNames(*m_core), (QStringList{"A", "B", "C"}));
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text,
                 QStringLiteral("Delete 2 selected item(s) and everything they contain?"));
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        emit tree->deleteSelectionRequested();
        QCOMPARE(fixtureNames(*m_core), (QStringList{"B"}));
        // The refused attempt left no step, so the one step here is the deletion of A and C
        // together.
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Delete Items"));
        // One item: no question.
        tree->clearSelection();
        // The row of B is looked up anew, now as the first fixture of its Corvane.
        tree->itemAt(0, 0, 0)->setSelected(true);
        emit tree->deleteSelectionRequested();
        // Still the two questions from before: deleting the single fixture asked nothing.
        QCOMPARE(m_seam->messages().size(), 2);
        QVERIFY(m_core->groups[0].corvanes[0]->fixtures.empty());
    }

    void refusedPauseChangesNothing()
    {
        QVERIFY(m_window->loadPatchDocument(json(oneCorvane({"A", "B", "C", "D", "E"}))));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        LedItem *first = m_window->getLedItems().first().item;
        // The clipboard is filled before the pause is refused, so that the paste further down has
        // something to insert and really gets as far as asking for the pause.
        m_window->handleCopyRequest(first);
        int asked = 0;
        // Refuses each request to pause and grants each request to go on. Only the requests to
        // pause are counted, which shows below that every change asked before it touched the
        // patch.
        m_window->rendererPauseHook = [&asked](bool pause) {
            if (pause)
                ++asked;
            return !pause;
        };
        const QByteArray before = m_window->currentPatchSnapshot();
        const int items = m_window->getLedItems().size();

        QTreeWidgetItem *corvane = tree->itemAt(0, 0);
        // From here on come seven attempts at a change: tree move, canvas paste, delete key, cut
        // key, tree paste, tree delete and duplicate.
        m_window->moveTreeFixtures({corvane->child(1), corvane->child(2)}, corvane, 4);
        m_window->handlePasteRequestAt(QPointF(10, 10));
        first->setSelected(true);
        QTest::keyClick(m_window.get(), Qt::Key_Delete);
        QTest::keyClick(m_window.get(), Qt::Key_X, Qt::ControlModifier);
        tree->clearSelection();
        // One row is selected, so the tree delete asks no question and goes straight to the pause.
        corvane->child(0)->setSelected(true);
        emit tree->copySelectionRequested();
        emit tree->pasteSelectionRequested();
        emit tree->deleteSelectionRequested();
        // The callback has to be set before it is called, since calling an empty std::function
        // throws. When the pause is refused it returns null instead of a new item.
        QVERIFY(first->onDuplicateRequested);
        QCOMPARE(first->onDuplicateRequested(first), nullptr);

        // One request for each of the seven attempts. Copying in the tree changes nothing in the
        // patch and so asks for no pause.
        QCOMPARE(asked, 7);
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->getLedItems().size(), items);
        // The tree's rows are checked as well as the snapshot, since a move could have shifted the
        // rows before it was refused.
        QCOMPARE(treeTexts(corvane), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(m_window->undoStack()->count(), 0);
    }

    void recenteringMovesTheUnionToTheOrigin()
    {
        ilo::PatchDocument document = oneCorvane({"A", "B"});
        // By their rects the two items cover x from 100 to 300 and y from 0 to 100, with the
        // centre at 200, 50. Recentering therefore moves them by about -200, -50: the first to
        // -100, -50 and the second to 0, 0.
        document.ledItems[0].scenePos = QPointF(100, 0);
        document.ledItems[0].rect = QRectF(0, 0, 100, 100);
        document.ledItems[0].corners = QPolygonF({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        document.ledItems[1].scenePos = QPointF(200, 50);
        document.ledItems[1].rect = QRectF(0, 0, 100, 50);
        document.ledItems[1].corners = QPolygonF({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QList<QPointF> before;
        QRectF united;
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
            before << entry.item->pos();
            // Uses the items' own bounding rectangles and not the numbers above, because an item's
            // bounding rectangle need not equal its rect. A null rectangle means that no item has
            // been added yet.
            united = united.isNull() ? entry.item->sceneBoundingRect()
                                     : united.united(entry.item->sceneBoundingRect());
        }
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ZoomAxis"), Qt::LeftButton);
        const QPointF shift = -united.center();
        for (int i = 0; i < 2; ++i) {
            LedItem *item = m_window->getLedItems()[i].item;
            // Both items move by the same amount, so their places relative to each other stay as
            // they were.
            QCOMPARE(item->pos(), before[i] + shift);
            // The fixture stores its top left corner in scene coordinates as well, and this has to
            // follow the item.
            QCOMPARE(item->getTargetFixture()->topLeft,
                     item->mapToScene(item->getRect().topLeft()));
        }
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Recenter Items"));
    }

    void layoutFollowsTheWindowSize()
    {
        m_window->resize(1280, 1080);
        // A resize may take effect later than the call, so the test waits for the new height
        // before it measures the children.
        QTRY_COMPARE(m_window->height(), 1080);
        auto *zList = namedChild<QWidget>(*m_window, "list_ZLayers");
        // The height of this list follows the window's height: 391 at 1080 here and 261 at 720
        // further down.
        QCOMPARE(zList->height(), 391);
        auto *create = namedChild<QWidget>(*m_window, "btn_CreateFixture");
        // QRect::right() and bottom() give the last pixel inside the rectangle, so 1 is added to
        // get the edge. The button ends 10 pixels from the right and lower edges of the window.
        QCOMPARE(create->geometry().right() + 1, m_window->width() - 10);
        QCOMPARE(create->geometry().bottom() + 1, m_window->height() - 10);
        auto *view = namedChild<QWidget>(*m_window, "graphicsView");
        // The canvas ends 10 pixels to the left of the list, so it depends on where the list was
        // placed.
        QCOMPARE(view->geometry().right() + 1, zList->x() - 10);
        QCOMPARE(view->geometry().bottom() + 1, m_window->height() - 10);

        m_window->resize(1280, 720);
        QTRY_COMPARE(m_window->height(), 720);
        QCOMPARE(zList->height(), 261);
        // Gives the window time to lay out and paint at the new size before its picture is taken.
        QTest::qWait(50);
        const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
        // mkpath also succeeds when the folder is already there, so repeated runs work.
        QVERIFY(QDir().mkpath(folder));
        const QImage shot = m_window->grab().toImage();
        // The grabbed picture is measured in device pixels; on a screen with a ratio of 2 it is
        // 2560 x 1440. Dividing by the ratio makes the check hold at any scaling.
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(1280, 720));
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("patch-editor-1280x720.png"))));
    }

private:
    // Opens the document in the editor and clicks its first Corvane's tree row, as a user does;
    // the row, or null when the document did not open.
    QTreeWidgetItem *openAndClickFirstCorvane(const ilo::PatchDocument &document)
    {
        // QVERIFY cannot be used here, because on a failure it returns without a value, and this
        // function has to return one. Callers check the returned row instead.
        if (!m_window->loadPatchDocument(json(document)))
            return nullptr;
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QTreeWidgetItem *row = tree->itemAt(0, 0);
        // The rows are expanded before the click, because a row inside a collapsed parent has no
        // rectangle to click on.
        tree->expandAll();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(row).center());
        return row;
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file has
// to be included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestGuiPatchArrange)
#include "test_gui_patcharrange.moc"
