// Groups and Corvanes in the patch editor: a typed group name reaches the model, Remove Group
// takes the chosen entry by position and renumbers the canvas, the Rename Group and Group Color
// buttons change the group chosen in the tree (or the selected cluster) and the saved file,
// a group whose tree row went leaves the model and the canvas, Corvanes are added, retargeted
// and removed, a group is recoloured; every edit is one undo step.

#include "editordocs.h"

#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include "patch/patchcodec.h"
#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/markingtranslator.h"
#include "../common/namedchild.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace editortest;
using testutil::namedChild;

namespace {

// Three groups of the same name, one Corvane with one fixture each, every fixture on the canvas.
ilo::PatchDocument threeGroups()
{
    ilo::PatchDocument document = stageDocument(1);
    // Starts at 1 because the document already holds group 0. stageDocument is called again on
    // each pass, so two more groups are taken from newly built documents.
    for (int g = 1; g < 3; ++g)
        document.groups.append(stageDocument(1).groups.first());
    for (int g = 0; g < 3; ++g) {
        // grpIndex ties the item to its group. The items stand at y = 0, 100 and 200 in group
        // order, so the tests can take getLedItems().at(2) as the item of group 2.
        ilo::PatchCanvasItem item = itemAt(0, QPointF(0, 100 * g));
        item.grpIndex = g;
        document.ledItems << item;
    }
    return document;
}

// Runs `answer` on the next modal dialog once it is shown.
void onNextDialog(std::function<void(QDialog *)> answer)
{
    // This has to be called before the click that opens the dialog: a modal dialog keeps that
    // click from returning, and the timer then fires inside the dialog's own event loop. The
    // answer is captured by copy because this function has returned by then.
    QTimer::singleShot(0, [answer] {
        // QTRY_VERIFY handles events while it waits, so a dialog that is not up yet can still
        // appear. If none comes in time, it records a failure and leaves only this lambda, without
        // running the answer.
        QTRY_VERIFY(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
        answer(qobject_cast<QDialog *>(QApplication::activeModalWidget()));
    });
}

// The patch as the editor writes it to a file in `folder`, read back.
ilo::PatchDocument savedDocument(PatchWindow &window, const QTemporaryDir &folder)
{
    // A failed save or open returns a default document. The callers compare the group count before
    // they index into the groups, so such a failure stops them at that comparison.
    const QString path = folder.filePath(QStringLiteral("show.hpatch"));
    if (!window.savePatchAs(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reading the file back through the codec checks what was really written, not just the model
    // in memory.
    return ilo::patchcodec::readDocument(QJsonDocument::fromJson(file.readAll()).object());
}

// Clicks the row as a user does, which makes it the tree's current row.
void clickRow(GroupsTreeWidget *tree, QTreeWidgetItem *row)
{
    // visualItemRect gives viewport coordinates, so the row is scrolled into view first; otherwise
    // the click could land outside the visible area. The click goes to the viewport because that
    // is the widget which receives an item view's mouse events.
    tree->scrollToItem(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(row).center());
}

} // namespace

// Qt Test runs each private slot as a test, and the editor's window, core and dialog seam come
// from the inherited fixture. Answers for the seam are queued before the action that asks, while
// the dialogs reached through onNextDialog are real widgets that the test operates. Most tests
// then compare several places that must agree: model, tree, canvas, undo stack and, in some, the
// saved file.
class TestGuiPatchGroups : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function and every data row, so the undo counts and indexes below
        // start from a newly opened editor. If it fails, the test function itself is not run.
        QVERIFY(openEditor());
    }

    void cleanup()
    {
        // Qt Test calls this after a failed test as well, so one failure does not leave its window
        // open for the next test.
        closeEditor();
    }

    void typedGroupNameReachesTheModel()
    {
        onNextDialog([](QDialog *dialog) {
            // Key events are sent instead of setting the text, so the name takes the same path as
            // typed input.
            QTest::keyClicks(namedChild<QLineEdit>(*dialog, "groupNameEdit"), QStringLiteral("Stage"));
            // findChild without a name returns the first push button it finds in the dialog, so
            // this relies on the confirming button being that one.
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        });
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddGroup"), Qt::LeftButton);
        // The new editor already has one group, so the added one is at index 1.
        QCOMPARE(m_core->groups.size(), 2);
        QCOMPARE(m_core->groups[1].name, QStringLiteral("Stage"));
        const QJsonObject saved = m_window->buildPatchJson(false);
        // The quotes are part of the search, so only a complete JSON string matches, not a longer
        // name that contains Stage.
        QVERIFY(QJsonDocument(saved).toJson().contains("\"Stage\""));
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Add Group"));
    }

    void removeGroupTakesTheChosenPosition()
    {
        QVERIFY(m_window->loadPatchDocument(json(threeGroups())));
        // All three groups have the same name, so only the ids can show which of them was removed.
        const QUuid keptFirst = m_core->groups[0].id;
        const QUuid keptLast = m_core->groups[2].id;
        // The pointer is kept to show that the last group's canvas item survives the removal and
        // is not replaced by a new one.
        LedItem *lastItem = m_window->getLedItems().at(2).item;
        QList<int> detached;
        // Records each index the hook is given. Expecting exactly {1} below checks both the
        // position and that the hook ran just once.
        m_window->groupRemovalHook = [&](int g) { detached << g; };

        onNextDialog([](QDialog *dialog) {
            namedChild<QComboBox>(*dialog, "cbox_RemoveGroup")->setCurrentIndex(1);
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Remove"), Qt::LeftButton);
        });
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveGroup"), Qt::LeftButton);

        QCOMPARE(detached, QList<int>{1});
        QCOMPARE(m_core->groups.size(), 2);
        QCOMPARE(m_core->groups[0].id, keptFirst);
        QCOMPARE(m_core->groups[1].id, keptLast);
        QCOMPARE(m_window->groupsTreeWidget()->topLevelItemCount(), 2);
        QCOMPARE(m_window->getLedItems().size(), 2);
        QCOMPARE(m_window->getLedItems().at(1).item, lastItem);
        // The last group moved from index 2 to 1, and its item has to follow; an old index of 2
        // would point past the two groups that are left.
        QCOMPARE(m_window->getLedItems().at(1).grpIndex, 1);
        QCOMPARE(lastItem->getTargetFixture(), m_core->groups[1].corvanes[0]->fixtures[0].get());
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Remove Group"));
        // The fixture window's targets follow the tree: no entry for the removed group is left.
        auto *targets = namedChild<QComboBox>(*m_window->fixtureDefinitionWindow(), "cbox_TargetGroup");
        QCOMPARE(targets->count(), 2);
        // The entry's stored index must be renumbered too: without that, the second entry would
        // still carry 2.
        QCOMPARE(targets->itemData(1).toInt(), 1);
    }

    void groupButtonsRenameAndRecolourTheChosenGroup()
    {
        QVERIFY(m_window->loadPatchDocument(json(threeGroups())));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        auto *rename = namedChild<QPushButton>(*m_window, "btn_RenameGroup");
        auto *recolour = namedChild<QPushButton>(*m_window, "btn_ChangeGroupColor");
        QVERIFY(rename->isVisible() && recolour->isVisible());
        // Neither a group row nor a cluster chosen: nothing is asked, nothing changes.
        tree->setCurrentItem(nullptr);
        // A baseline, so that the checks below count only the dialogs asked for from here on.
        const int asked = m_seam->records.size();
        QTest::mouseClick(rename, Qt::LeftButton);
        QTest::mouseClick(recolour, Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), asked);
        QCOMPARE(m_window->undoStack()->count(), 0);

        clickRow(tree, tree->topLevelItem(1));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(1));
        const QString oldName = m_core->groups[1].name;
        // The click runs the whole rename before it returns, so the answer must already be in the
        // queue.
        m_seam->textAnswers.enqueue(QStringLiteral("Truss Left"));
        QTest::mouseClick(rename, Qt::LeftButton);
        QCOMPARE(m_seam->records.size(), asked + 1);
        QCOMPARE(m_seam->records.last().text.text, oldName); // the old name is offered
        QCOMPARE(m_core->groups[1].name, QStringLiteral("Truss Left"));
        QCOMPARE(tree->topLevelItem(1)->text(0), QStringLiteral("Truss Left"));
        // Groups 0 and 2 began with the same name as group 1. That they still match each other
        // shows that the rename did not reach just one of them by name.
        QCOMPARE(m_core->groups[0].name, m_core->groups[2].name);
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Rename Group"));
        // Cancelling the dialog changes nothing and records nothing.
        m_seam->textAnswers.enqueue(std::nullopt);
        QTest::mouseClick(rename, Qt::LeftButton);
        QCOMPARE(m_core->groups[1].name, QStringLiteral("Truss Left"));
        QCOMPARE(m_window->undoStack()->count(), 1);

        m_seam->colorAnswers.enqueue(QColor(20, 90, 240));
        QTest::mouseClick(recolour, Qt::LeftButton);
        QCOMPARE(m_core->groups[1].color, QColor(20, 90, 240));
        // The colour is held by the group and again by each fixture as groupColor, so a recolour
        // has to update both.
        QCOMPARE(m_core->groups[1].corvanes[0]->fixtures[0]->groupColor, QColor(20, 90, 240));
        QVERIFY(m_core->groups[0].color != QColor(20, 90, 240));
        QCOMPARE(m_window->undoStack()->count(), 2);
        QCOMPARE(m_window->undoStack()->text(1), QStringLiteral("Change Group Color"));

        QTemporaryDir folder;
        const ilo::PatchDocument saved = savedDocument(*m_window, folder);
        QCOMPARE(saved.groups.size(), 3);
        QCOMPARE(saved.groups[1].name, QStringLiteral("Truss Left"));
        QCOMPARE(saved.groups[1].color, QColor(20, 90, 240));
        QCOMPARE(saved.groups[0].name, m_core->groups[0].name);

        // Undo runs backwards: the first call takes back the colour, the second the name. The tree
        // row must return to the old name along with the model.
        m_window->undoStack()->undo();
        m_window->undoStack()->undo();
        QCOMPARE(m_core->groups[1].name, oldName);
        QCOMPARE(tree->topLevelItem(1)->text(0), oldName);
    }

    void groupButtonsReachTheSelectedCluster()
    {
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *first = m_window->getLedItems().at(0).item;
        LedItem *second = m_window->getLedItems().at(1).item;
        // Grouping the two items asks for a name and a colour, so both answers are queued before
        // the request.
        m_seam->textAnswers.enqueue(QStringLiteral("Wall"));
        m_seam->colorAnswers.enqueue(QColor(200, 0, 0));
        m_window->onGroupRequested({first, second});
        QVERIFY(first->isGrouped());
        // Forming the cluster may leave undo steps of its own, so the later checks count from
        // here.
        const int before = m_window->undoStack()->count();

        // With no current tree row, the buttons have to fall back to the canvas selection.
        m_window->groupsTreeWidget()->setCurrentItem(nullptr);
        first->scene()->clearSelection();
        // Only one member is selected, yet both must get the new name and colour: any selected
        // member stands for its whole cluster.
        second->setSelected(true);
        m_seam->textAnswers.enqueue(QStringLiteral("Back Wall"));
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RenameGroup"), Qt::LeftButton);
        QCOMPARE(m_seam->records.last().text.text, QStringLiteral("Wall"));
        QCOMPARE(first->groupName(), QStringLiteral("Back Wall"));
        QCOMPARE(second->groupName(), QStringLiteral("Back Wall"));
        m_seam->colorAnswers.enqueue(QColor(0, 160, 60));
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ChangeGroupColor"),
                          Qt::LeftButton);
        // The colour dialog must open with the cluster's current colour, the one given when it was
        // formed.
        QCOMPARE(m_seam->records.last().color.initial, QColor(200, 0, 0));
        QCOMPARE(first->groupColor(), QColor(0, 160, 60));
        // The patch group itself keeps its name.
        QCOMPARE(m_core->groups[0].name, m_window->groupsTreeWidget()->topLevelItem(0)->text(0));
        QCOMPARE(m_window->undoStack()->count(), before + 2);
        QCOMPARE(m_window->undoStack()->text(before), QStringLiteral("Rename Group"));
        QCOMPARE(m_window->undoStack()->text(before + 1), QStringLiteral("Change Group Color"));
    }

    void removedTreeRowTakesItsGroupAlong_data()
    {
        QTest::addColumn<bool>("treeFirst");
        // The two rows cover both orders: in the first the tree drops its row and then signals, in
        // the second the window is told while the row is still there.
        QTest::newRow("after the tree's groupRemoved") << true;
        QTest::newRow("called with the row still shown") << false;
    }

    void removedTreeRowTakesItsGroupAlong()
    {
        QFETCH(bool, treeFirst);
        QVERIFY(m_window->loadPatchDocument(json(threeGroups())));
        const QUuid keptFirst = m_core->groups[0].id;
        const QUuid keptLast = m_core->groups[2].id;
        LedItem *lastItem = m_window->getLedItems().at(2).item;
        QList<int> detached;
        m_window->groupRemovalHook = [&](int g) { detached << g; };
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        if (treeFirst) {
            // The test makes this connection itself, so removing the row leads on to
            // onGroupRemoved. The hook's single entry below would show a second call.
            connect(tree, &GroupsTreeWidget::groupRemoved, m_window.get(),
                    &PatchWindow::onGroupRemoved);
            tree->removeGroup(1);
        } else {
            m_window->onGroupRemoved(1);
        }
        QCOMPARE(detached, QList<int>{1});
        QCOMPARE(m_core->groups.size(), 2);
        QCOMPARE(m_core->groups[0].id, keptFirst);
        QCOMPARE(m_core->groups[1].id, keptLast);
        // Both paths must end with two rows: when the tree has already dropped its row no other
        // may go, and when it has not, the window must take it off.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(m_window->getLedItems().size(), 2);
        QCOMPARE(m_window->getLedItems().at(1).item, lastItem);
        QCOMPARE(m_window->getLedItems().at(1).grpIndex, 1);
        QCOMPARE(lastItem->getTargetFixture(), m_core->groups[1].corvanes[0]->fixtures[0].get());

        m_window->onGroupRemoved(7); // no such group: the model stays
        QCOMPARE(m_core->groups.size(), 2);

        QTemporaryDir folder;
        const ilo::PatchDocument saved = savedDocument(*m_window, folder);
        QCOMPARE(saved.groups.size(), 2);
        QCOMPARE(saved.groups[1].id, keptLast);
        QCOMPARE(saved.ledItems.size(), 2);
        // The renumbered index has to reach the file as well, or the item would be loaded with a
        // group index that no longer exists.
        QCOMPARE(saved.ledItems.at(1).grpIndex, 1);
    }

    void removeCorvaneAsksAndRenumbers()
    {
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *remove = namedChild<QPushButton>(*m_window, "btn_RemoveCorvane");

        QTest::mouseClick(remove, Qt::LeftButton); // nothing chosen in the tree
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text,
                 QStringLiteral("Please select a Corvane from the tree to remove."));

        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        QTreeWidgetItem *first = tree->itemAt(0, 0);
        tree->setCurrentItem(first);
        // The text is read before the removal because the question quotes it and the row does not
        // outlast a Yes.
        const QString text = first->text(0);
        // Answering No must leave both Corvanes in place.
        m_seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 2);
        QCOMPARE(m_seam->messages().last().text,
                 QStringLiteral("Are you sure you want to remove '%1' and all its fixtures?").arg(text));

        m_seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 1);
        QCOMPARE(m_core->groups[0].corvanes[0]->name, QStringLiteral("Out 2"));
        QCOMPARE(m_window->getLedItems().size(), 1);
        // The remaining item belonged to Corvane 1, which is now Corvane 0, so its corvIndex drops
        // from 1 to 0.
        QCOMPARE(m_window->getLedItems().first().corvIndex, 0);
        // One step in total: neither the click with nothing chosen nor the refused question left
        // one.
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Remove Corvane"));
    }

    void corvanesAddedAndRetargeted()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1))));
        // Comparing whole snapshots shows that an empty list and a position of 5 in a group with a
        // single Corvane change nothing at all, and neither may leave an undo step.
        const QByteArray before = m_window->currentPatchSnapshot();
        m_window->onCorvanesAdded(0, {});
        m_window->onCorvaneTargetIPChanged(0, 0, 5, {10, 0, 0, 1});
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->undoStack()->count(), 0);

        Core::Corvane extra;
        extra.name = QStringLiteral("Side");
        extra.universe = 3;
        extra.PortNo = 3;
        // The same Corvane is passed twice and both must be added, which gives 1 + 2 = 3.
        m_window->onCorvanesAdded(0, {extra, extra});
        QCOMPARE(int(m_core->groups[0].corvanes.size()), 3);
        QCOMPARE(m_window->groupsTreeWidget()->topLevelItem(0)->childCount(), 3);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Add Corvanes"));

        // Position 2 is the last of the three Corvanes, one of those just added.
        m_window->onCorvaneTargetIPChanged(0, 0, 2, {10, 0, 0, 1});
        QCOMPARE(m_core->groups[0].corvanes[2]->targetIP, (QList<int>{10, 0, 0, 1}));
    }

    void groupColourChangesThePatchGroup()
    {
        QVERIFY(m_window->loadPatchDocument(json(stageDocument(1))));
        m_seam->colorAnswers.enqueue(QColor(10, 200, 30));
        m_window->onGroupColorRequested_Tree(0);
        QCOMPARE(m_core->groups[0].color, QColor(10, 200, 30));
        QCOMPARE(m_core->groups[0].corvanes[0]->fixtures[0]->groupColor, QColor(10, 200, 30));
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Change Group Color"));
        m_seam->colorAnswers.enqueue(std::nullopt);
        m_window->onGroupColorRequested_Tree(0);
        // The cancelled second request leaves the count at the one step from the first.
        QCOMPARE(m_window->undoStack()->count(), 1);
    }

    // Undo labels name the operation in English whatever language the program shows.
    void undoLabelsStayEnglishInEveryLanguage()
    {
        QVERIFY(m_window->loadPatchDocument(json(threeGroups())));
        testutil::MarkingTranslator marking;
        // From here on, any label passed through translation would come out marked and fail the
        // comparison at the end.
        QVERIFY(QCoreApplication::installTranslator(&marking));
        Core::Corvane extra;
        extra.name = QStringLiteral("Side");
        extra.universe = 3;
        extra.PortNo = 3;
        m_window->onCorvanesAdded(0, {extra});
        m_seam->colorAnswers.enqueue(QColor(10, 200, 30));
        m_window->onGroupColorRequested_Tree(0);
        m_window->onAddEvent_triggered(*ledBar(QStringLiteral("Bar"), 2));
        GroupsTreeWidget *tree = m_window->groupsTreeWidget();
        // Group 0 started with one Corvane, so child 1 is there because of the Corvane added
        // above; the order of these calls matters.
        m_window->onCorvaneRemoveRequested(tree->topLevelItem(0)->child(1));
        m_window->onGroupRemoveRequested(tree->topLevelItem(2));
        // An undo command keeps the text it was given, so labels read after this still show what
        // was recorded while the translator was active.
        QCoreApplication::removeTranslator(&marking);

        QStringList labels;
        for (int i = 0; i < m_window->undoStack()->count(); ++i)
            labels << m_window->undoStack()->text(i);
        // The list is compared as a whole, so it also checks that each of the five operations made
        // exactly one step, in this order.
        QCOMPARE(labels, (QStringList{QStringLiteral("Add Corvanes"),
                                      QStringLiteral("Change Group Color"),
                                      QStringLiteral("Add Fixture"),
                                      QStringLiteral("Remove Corvane"),
                                      QStringLiteral("Remove Group")}));
    }

    void removeFixtureDialogByPosition()
    {
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(0, 100));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        onNextDialog([](QDialog *dialog) {
            // Choosing the second Corvane must refill the fixture list, which then offers that
            // Corvane's single fixture.
            namedChild<QComboBox>(*dialog, "cbox_RemoveCorvane")->setCurrentIndex(1);
            QCOMPARE(namedChild<QComboBox>(*dialog, "cbox_RemoveFixture")->count(), 1);
            QTest::mouseClick(namedChild<QPushButton>(*dialog, "btn_Remove"), Qt::LeftButton);
        });
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_RemoveFixture"), Qt::LeftButton);
        // Only the fixture goes. Its Corvane stays in the group, empty, so the indexes of the
        // Corvanes do not shift.
        QVERIFY(m_core->groups[0].corvanes[1]->fixtures.empty());
        QCOMPARE(int(m_core->groups[0].corvanes[0]->fixtures.size()), 1);
        QCOMPARE(m_window->getLedItems().size(), 1);
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// after it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the
// same file.
QTEST_MAIN(TestGuiPatchGroups)
#include "test_gui_patchgroups.moc"
