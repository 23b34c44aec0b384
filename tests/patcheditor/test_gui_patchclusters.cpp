// Canvas clusters and their frames, the frame gestures (cluster resize and rigid rotation) and the
// arrange tools (move step, rotation box, align), checked by numbers on real canvas items.

#include "editordocs.h"

#include "patcheditor/distributespacingdialog.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/selectionframeitem.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

using namespace editortest;
using testutil::namedChild;

namespace {

// `count` fixtures in one Corvane; boxes 100 x 50 at x = 200 * i; the first `clustered` share
// one cluster id.
ilo::PatchDocument row(int count, int clustered, const QUuid &cluster, double angle = 0.0)
{
    ilo::PatchDocument document = stageDocument(1);
    auto &fixtures = document.groups[0].corvanes[0]->fixtures;
    // The stage document's own fixtures and canvas items go, so that both lists are filled by the
    // loop below and item i belongs to fixture i through fixIndex.
    fixtures.clear();
    document.ledItems.clear();
    for (int i = 0; i < count; ++i) {
        fixtures.push_back(ledBar(QStringLiteral("F%1").arg(i), 3));
        // The boxes leave gaps of 100: item 0 covers x 0 to 100, item 1 covers 200 to 300, item 3
        // covers 600 to 700. The expected frame rectangles in the tests follow from these numbers.
        ilo::PatchCanvasItem item = itemAt(0, QPointF(200 * i, 0), QRectF(0, 0, 100, 50));
        item.fixIndex = i;
        item.rotationAngle = angle;
        // Items from index `clustered` on keep the group id that itemAt gave them and serve as the
        // free fixtures. With clustered = 0 the id passed in is not used at all, so callers may
        // hand over a null one.
        if (i < clustered) {
            item.groupId = cluster;
            item.groupName = QStringLiteral("Truss");
        }
        document.ledItems << item;
    }
    return document;
}

} // namespace

// Qt Test calls init and cleanup around each test function, and around each row of a data-driven
// one, so a test starts with a freshly opened window and loads its own document. Most checks come
// in pairs: the canvas item's geometry, then the fixture behind it or the text and number of undo
// steps.
class TestGuiPatchClusters : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        // If the window does not open, the failed check in init makes Qt Test skip the test
        // function, so the tests can use m_window without checking it.
        QVERIFY(openEditor(QSize(1280, 720)));
    }

    void cleanup()
    {
        // A failing QVERIFY or QCOMPARE returns from the test at once. Closing the window here
        // rather than at the end of each test also covers that early exit.
        closeEditor();
    }

    // Selecting two of three members is enough to make the cluster's own frame active, and that
    // frame still spans the member that is not selected. The second half swaps one member for a
    // free fixture, which hands over to the general selection frame.
    void twoMembersActivateTheirClusterFrame()
    {
        const QUuid cluster = QUuid::createUuid();
        QVERIFY(m_window->loadPatchDocument(json(row(4, 3, cluster))));
        QList<LedItem *> items;
        for (const auto &entry : m_window->getLedItems())
            items << entry.item;
        items[0]->setSelected(true);
        items[1]->setSelected(true);
        // The frames are kept by cluster id. value() gives a null pointer for an id without a
        // frame, so the check below must come before the first use.
        SelectionFrameItem *frame = m_window->clusterFrameItems().value(cluster);
        QVERIFY(frame);
        // The frames follow the selection in a queued refresh, so the state is polled here. The
        // plain checks after it can then rely on the refresh having run.
        QTRY_VERIFY(frame->isActive());
        // The third member starts at 400 and is 100 wide, which gives the right edge of 500.
        QCOMPARE(frame->rect(), QRectF(0, 0, 500, 50)); // around all three members
        QCOMPARE(frame->groupName(), QStringLiteral("Truss"));
        QVERIFY(!m_window->selectionFrameItem()->isVisible());

        // One member and a free fixture: the selection frame, every cluster frame passive.
        items[1]->setSelected(false);
        // Items 0 and 3 are now selected. The selection frame is their bounding box, from 0 to 600
        // + 100 = 700, and so also stretches over the unselected items 1 and 2.
        items[3]->setSelected(true);
        QTRY_VERIFY(!frame->isActive());
        QVERIFY(frame->isPassive());
        QVERIFY(m_window->selectionFrameItem()->isVisible());
        QCOMPARE(m_window->selectionFrameItem()->rect(), QRectF(0, 0, 700, 50));
    }

    // Grouping a free fixture with one member of an existing cluster pulls in all four members and
    // gives the five items a new id, name and colour. Ungrouping through one member then releases
    // all five.
    void clusteringTakesWholeClustersAndUnclusterDissolves()
    {
        const QUuid old = QUuid::createUuid();
        ilo::PatchDocument document = row(5, 4, old);
        for (int i = 0; i < 4; ++i) {
            // Both flags are switched on so that the checks after the grouping can tell them
            // apart: the cluster's flag must be cleared while the item's own stays.
            document.ledItems[i].groupKeepAspect = true;
            document.ledItems[i].keepAspect = true;
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QList<LedItem *> items;
        for (const auto &entry : m_window->getLedItems())
            items << entry.item;
        QVERIFY(items[0]->getGroupKeepAspectRatio());
        // The scripted answers for the name and the colour have to be queued before the request,
        // because the grouping asks for them while the call runs and the results are checked
        // directly after it.
        m_seam->textAnswers.enqueue(QStringLiteral("Front"));
        m_seam->colorAnswers.enqueue(QColor(10, 200, 30));
        m_window->onGroupRequested({items[4], items[0]});
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().title, QStringLiteral("Fixtures added to cluster"));
        // The merged cluster takes a new id instead of reusing the old one, which is why the frame
        // stored under the old id has to be gone further down.
        const QUuid fresh = items[0]->groupId();
        QVERIFY(!fresh.isNull() && fresh != old);
        for (LedItem *item : items) {
            QCOMPARE(item->groupId(), fresh);
            QCOMPARE(item->groupName(), QStringLiteral("Front"));
            QCOMPARE(item->groupColor(), QColor(10, 200, 30));
            QVERIFY(!item->getGroupKeepAspectRatio());
        }
        // The items' own keep-aspect setting is not the cluster's.
        QVERIFY(items[0]->getKeepAspectRatio());
        QVERIFY(!m_window->clusterFrameItems().contains(old));
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Cluster Fixtures"));

        // Only items[2] is named here, yet the loop expects every item to be free: a single member
        // stands for its whole cluster.
        m_window->onUngroupRequested({items[2]});
        for (LedItem *item : items)
            QVERIFY(!item->isGrouped());
        QVERIFY(m_window->clusterFrameItems().isEmpty());
    }

    // A locked item does not count towards a cluster. With b locked only a is left, so the request
    // ends without asking for a name, showing a message or adding an undo step.
    void clusteringNeedsTwoUnlockedItems()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(2, 0, QUuid()))));
        LedItem *a = m_window->getLedItems()[0].item;
        LedItem *b = m_window->getLedItems()[1].item;
        m_window->handleFixtureLockToggled(b);
        QVERIFY(b->isLocked());
        // Counted after the lock was toggled, so that a step made by the toggle itself cannot blur
        // the comparison.
        const int steps = m_window->undoStack()->count();
        m_window->onGroupRequested({a, b});
        QVERIFY(!a->isGrouped() && !b->isGrouped());
        QVERIFY(m_seam->records.isEmpty());
        QCOMPARE(m_window->undoStack()->count(), steps);
    }

    void frameHitTestAtZoomTwo_data()
    {
        // Each row gives a point near a 100 x 50 frame, the expected result (1 for the rotation
        // disc, 2 for the square, 0 for a miss) and the handle number, which is 0 on a miss.
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("handle");
        // Zoom 2: squares reach 4.5 units from a handle, the rotation disc 2.5.
        QTest::newRow("disc edge") << QPointF(102.5, 50) << 1 << 5;
        // The point is 4 units from the corner on both axes, within the square's 4.5, but about
        // 5.7 away in a straight line, beyond the disc's 2.5. The reach of the square is therefore
        // measured per axis.
        QTest::newRow("square, off the disc") << QPointF(104, 54) << 2 << 5;
        QTest::newRow("outside the square") << QPointF(104.6, 50) << 0 << 0;
        // Exactly 4.5 above the middle of the top side, so the limit itself still counts as a hit.
        QTest::newRow("top side") << QPointF(50, -4.5) << 2 << 2;
        QTest::newRow("inside") << QPointF(30, 25) << 0 << 0;
    }

    void frameHitTestAtZoomTwo()
    {
        QFETCH(QPointF, point);
        QFETCH(int, result);
        QFETCH(int, handle);
        // Starts at a value that no row expects, so the rows with handle 0 also prove that the
        // function writes its output on a miss.
        int found = -1;
        QCOMPARE(clusterHitTestHandle(QRectF(0, 0, 100, 50), point, 2.0, &found), result);
        QCOMPARE(found, handle);
    }

    void clusterResizeByHandle_data()
    {
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QPointF>("drag");
        QTest::addColumn<QSizeF>("size");
        // Without a fixed aspect each axis follows the drag by itself: 100 + 50 = 150 and 50 + 25
        // = 75.
        QTest::newRow("free") << false << QPointF(50, 25) << QSizeF(150, 75);
        // The width asks for a factor of 150 / 100 = 1.5 and the height for 1.0. The larger one is
        // applied to both axes, so the height becomes 50 * 1.5 = 75 although the pointer did not
        // move down.
        QTest::newRow("keep aspect, wider demand wins") << true << QPointF(50, 0)
                                                        << QSizeF(150, 75);
    }

    void clusterResizeByHandle()
    {
        QFETCH(bool, keepAspect);
        QFETCH(QPointF, drag);
        QFETCH(QSizeF, size);
        const QUuid cluster = QUuid::createUuid();
        ilo::PatchDocument document = row(2, 2, cluster);
        // Two members forming a 100 x 50 cluster: 40 x 50 at 0 and 40 x 50 at 60.
        document.ledItems[0].rect = QRectF(0, 0, 40, 50);
        document.ledItems[1].rect = QRectF(0, 0, 40, 50);
        document.ledItems[1].scenePos = QPointF(60, 0);
        // The setting belongs to the cluster but is stored with each member, so both members have
        // to carry the same value.
        document.ledItems[0].groupKeepAspect = keepAspect;
        document.ledItems[1].groupKeepAspect = keepAspect;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *a = m_window->getLedItems()[0].item;
        LedItem *b = m_window->getLedItems()[1].item;
        const QPointF corner(100, 50);
        // A frame gesture runs as start, update, finish. The start point is the handle's own
        // position, so the drag vector is exactly the change in size.
        m_window->startClusterResize(cluster, LedItem::HandleBottomRight, corner);
        m_window->updateActiveFrameInteraction(corner + drag);
        m_window->finishActiveFrameInteraction(corner + drag);
        // Both rows give s = 1.5. The top-left corner opposite the handle stays fixed, so a
        // remains at 0, b moves from 60 to 90, and each member grows from 40 x 50 to 60 x 75.
        const double s = size.width() / 100.0;
        QCOMPARE(a->pos(), QPointF(0, 0));
        QCOMPARE(b->pos(), QPointF(60 * s, 0));
        QCOMPARE(a->getRect().size(), QSizeF(40 * s, 50 * size.height() / 50.0));
        QCOMPARE(m_window->clusterFrameItems().value(cluster)->rect().size(), size);
        // The fixture in the document has to follow the canvas item; here its width becomes 60.
        QCOMPARE(b->getTargetFixture()->width, 40 * s);
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Resize Cluster"));
    }

    void quarterTurnOfACluster()
    {
        const QUuid cluster = QUuid::createUuid();
        QVERIFY(m_window->loadPatchDocument(json(row(2, 2, cluster, 300.0))));
        LedItem *a = m_window->getLedItems()[0].item;
        QCOMPARE(a->getRotationAngle(), 300.0);
        // Box and pivot are taken before the gesture, because the frame's rectangle may change
        // while its members turn.
        const QRectF box = m_window->clusterFrameItems().value(cluster)->rect();
        const QPointF pivot = box.center();
        // An item's transform origin does not move when the item rotates about it, so pos plus
        // origin follows the movement around the cluster's centre without the item's own rotation
        // mixed in.
        const QPointF centreBefore = a->pos() + a->transformOriginPoint();
        m_window->startClusterRotate(cluster, pivot + QPointF(100, 0));
        // A quarter turn counter-clockwise on screen: from the right to straight up.
        m_window->updateActiveFrameInteraction(pivot + QPointF(0, -100));
        m_window->finishActiveFrameInteraction(pivot + QPointF(0, -100));
        // Angles count counter-clockwise and wrap at 360: 300 + 90 = 390, which is 30.
        QCOMPARE(a->getRotationAngle(), 30.0);
        const QPointF centreAfter = a->pos() + a->transformOriginPoint();
        const QPointF r0 = centreBefore - pivot;
        const QPointF r1 = centreAfter - pivot;
        // Scene y grows downwards, so a counter-clockwise quarter turn maps (x, y) to (y, -x); the
        // pointer's own path from (100, 0) to (0, -100) shows the same. The tolerance takes up
        // rounding in the trigonometry.
        QVERIFY(qAbs(r1.x() - r0.y()) < 1e-6 && qAbs(r1.y() + r0.x()) < 1e-6);
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Rotate Cluster"));
    }

    // A selection burst queues one refresh for the next turn of the event loop; a window that
    // goes before that turn takes the queued refresh with it.
    void selectionRefreshWaitsForTheLoopAndDiesWithTheWindow()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(3, 0, QUuid()))));
        // One turn of the event loop lets work queued by the load finish, so that the refresh
        // observed below comes from the selection.
        QTest::qWait(0);
        for (const auto &entry : m_window->getLedItems())
            entry.item->setSelected(true);
        // No event has been processed since the selection changed, so the frame must still be
        // hidden. A refresh done directly in the selection handler would fail here.
        QVERIFY(!m_window->selectionFrameItem()->isVisible());
        QTRY_VERIFY(m_window->selectionFrameItem()->isVisible());

        m_window->getLedItems().first().item->setSelected(false);
        closeEditor(); // the refresh just queued must not outlive the window
        // Runs the event loop with the window gone, which is when a leftover refresh would reach
        // the destroyed object.
        QTest::qWait(10);
        // Opens a window again so that cleanup finds the state it meets after the other tests.
        QVERIFY(openEditor(QSize(1280, 720)));
    }

    void moveStepCountsGridCells()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(1, 0, QUuid()))));
        LedItem *a = m_window->getLedItems()[0].item;
        a->setSelected(true);
        namedChild<QSpinBox>(*m_window, "sbox_GridSize")->setValue(20);
        auto *grid = namedChild<QAbstractButton>(*m_window, "btn_ShowGrid");
        // A click toggles the button, so it is sent only when the grid is off.
        if (!grid->isChecked())
            QTest::mouseClick(grid, Qt::LeftButton);
        // While the grid is shown the step counts cells: 1 cell of 20 units moves the item by 20.
        // With the grid off the same box counts plain units, as the arrow key test shows.
        namedChild<QDoubleSpinBox>(*m_window, "spin_MoveStep")->setValue(1);
        const int steps = m_window->undoStack()->count();
        const QPointF before = a->pos();
        QTest::mouseClick(namedChild<QAbstractButton>(*m_window, "btn_MoveRight"), Qt::LeftButton);
        QCOMPARE(a->pos(), before + QPointF(20, 0));
        QCOMPARE(a->getTargetFixture()->topLeft, a->mapToScene(a->getRect().topLeft()));
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        // Undo texts are indexed from 0, so the old count is the index of the step that was just
        // added.
        QCOMPARE(m_window->undoStack()->text(steps), QStringLiteral("Move Items"));
    }

    // The arrow keys move the selection by the step while the canvas has the focus; in a combo
    // box or spin box of the same window they stay with that control.
    void arrowKeysMoveTheSelectionOnlyFromTheCanvas()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(1, 0, QUuid()))));
        LedItem *a = m_window->getLedItems()[0].item;
        a->setSelected(true);
        auto *grid = namedChild<QAbstractButton>(*m_window, "btn_ShowGrid");
        // The grid has to be off here, so that a step of 5 means 5 units and not 5 cells.
        if (grid->isChecked())
            QTest::mouseClick(grid, Qt::LeftButton);
        auto *step = namedChild<QDoubleSpinBox>(*m_window, "spin_MoveStep");
        step->setValue(5);
        // The display is shared with other GUI tests running at the same time: a window of
        // theirs may take the activation, so ask again until this one has it.
        for (int attempt = 0; attempt < 10 && !m_window->isActiveWindow(); ++attempt) {
            m_window->raise();
            m_window->activateWindow();
            if (QTest::qWaitForWindowActive(m_window.get(), 1000))
                break;
        }
        QVERIFY(m_window->isActiveWindow());
        QGraphicsView *canvas = namedChild<QGraphicsView>(*m_window, "graphicsView");
        // Keyboard focus takes effect only in an active window, which is why the activation loop
        // comes first.
        canvas->setFocus();
        const QPointF before = a->pos();
        QTest::keyClick(canvas, Qt::Key_Right);
        QTest::keyClick(canvas, Qt::Key_Down);
        QCOMPARE(a->pos(), before + QPointF(5, 5));

        const double stepValue = step->value();
        step->setFocus();
        // The key must do its normal work in the spin box, raising the value by one single step,
        // and leave the item where the two canvas keys put it.
        QTest::keyClick(step, Qt::Key_Up);
        QCOMPARE(step->value(), stepValue + step->singleStep());
        QCOMPARE(a->pos(), before + QPointF(5, 5));
    }

    void alignRightMovesClustersAsBlocks()
    {
        const QUuid cluster = QUuid::createUuid();
        ilo::PatchDocument document = row(3, 2, cluster);
        document.ledItems[2].scenePos = QPointF(100, 100);
        document.ledItems[2].rect = QRectF(0, 0, 600, 50); // right edge 700
        document.ledItems[2].corners = QPolygonF({{0, 0}, {600, 0}, {600, 50}, {0, 50}});
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *a = m_window->getLedItems()[0].item;
        LedItem *b = m_window->getLedItems()[1].item;
        LedItem *c = m_window->getLedItems()[2].item;
        // Only one member of the cluster is selected; b has to move along without being selected
        // itself.
        a->setSelected(true);
        c->setSelected(true);
        auto *right = namedChild<QPushButton>(*m_window, "btn_AlignRight");
        QTRY_VERIFY(right->isEnabled());
        QTest::mouseClick(right, Qt::LeftButton);
        // The cluster (0..300) is a block: both members move by 400.
        QCOMPARE(a->pos(), QPointF(400, 0));
        QCOMPARE(b->pos(), QPointF(600, 0));
        // This item's right edge at 700 is the furthest one and sets the target, so it stays. The
        // cluster ends at 300 and has 700 - 300 = 400 to go.
        QCOMPARE(c->pos(), QPointF(100, 100));
        QCOMPARE(b->getTargetFixture()->topLeft, QPointF(600, 0));
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Align Items"));

        // Within one cluster only: one unit, the message, nothing moves.
        c->setSelected(false);
        b->setSelected(true);
        // Shows that the first alignment raised no message, so the single one counted below comes
        // from the second click.
        QVERIFY(m_seam->messages().isEmpty());
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(a->pos(), QPointF(400, 0));
        QCOMPARE(m_seam->messages().size(), 1);
        QCOMPARE(m_seam->messages().first().text,
                 QStringLiteral("Select at least 2 items (or clusters) to align."));
    }

    void rotationBoxTurnsAClusterTheShortWay()
    {
        const QUuid cluster = QUuid::createUuid();
        QVERIFY(m_window->loadPatchDocument(json(row(2, 2, cluster, 10.0))));
        LedItem *a = m_window->getLedItems()[0].item;
        LedItem *b = m_window->getLedItems()[1].item;
        a->setSelected(true);
        // Waits until the box shows the selection's angle. The new value is entered as a change
        // from it, and a refresh arriving later could otherwise overwrite the input.
        QTRY_COMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_Rotation")->value(), 10.0);
        const QRectF box = m_window->clusterFrameItems().value(cluster)->rect();
        const QPointF pivot = box.center();
        const QPointF centreBefore = b->pos() + b->transformOriginPoint();
        namedChild<QDoubleSpinBox>(*m_window, "spin_Rotation")->setValue(350);
        QCOMPARE(a->getRotationAngle(), 350.0);
        QCOMPARE(b->getRotationAngle(), 350.0);
        // Turned by -20 degrees about the cluster's centre, not by 340.
        const double before = QLineF(pivot, centreBefore).angle();
        const double after = QLineF(pivot, b->pos() + b->transformOriginPoint()).angle();
        // QLineF angles also run counter-clockwise but stay within 0 to 360, so the difference may
        // be off by a full turn. remainder() removes that: from 0 to 340 gives 340 + 20 = 360,
        // which becomes 0.
        QVERIFY(qAbs(std::remainder(after - before + 20.0, 360.0)) < 1e-6);
    }

    // The resize tool: selected fixture items take the size with their top-left corner in place;
    // an unselected cluster member and the others stay, nothing selected changes nothing; steps
    // in quick succession make one undo step.
    void resizeToolSizesTheSelectedFixtures()
    {
        const QUuid cluster = QUuid::createUuid();
        QVERIFY(m_window->loadPatchDocument(json(row(4, 2, cluster))));
        QList<LedItem *> items;
        for (const auto &entry : m_window->getLedItems())
            items << entry.item;
        m_window->onResizeRequested(300, 300); // nothing selected
        QCOMPARE(m_window->undoStack()->count(), 0);
        items[0]->setSelected(true);
        items[2]->setSelected(true);
        // Taken in scene coordinates before the resize, because the item's position and its local
        // rectangle could both change while the visible corner must not.
        const QPointF corner = items[2]->mapToScene(items[2]->getRect().topLeft());
        m_window->onResizeRequested(150, 60);
        // The second call follows at once and merges with the first. The items end at the later
        // size, and the stack holds one step instead of two.
        m_window->onResizeRequested(160, 70);
        for (int i : {0, 2})
            QCOMPARE(items[i]->getRect().size(), QSizeF(160, 70));
        QCOMPARE(items[2]->mapToScene(items[2]->getRect().topLeft()), corner);
        QCOMPARE(items[1]->getRect().size(), QSizeF(100, 50)); // unselected cluster member
        QCOMPARE(items[3]->getRect().size(), QSizeF(100, 50));
        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Resize Fixtures"));
    }

    void sizeAndPositionBoxes()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(1, 0, QUuid()))));
        LedItem *a = m_window->getLedItems()[0].item;
        a->setSelected(true);
        auto *width = namedChild<QDoubleSpinBox>(*m_window, "spin_Width");
        // The boxes are filled by the queued selection refresh, so the test waits for the current
        // width before it edits the value.
        QTRY_COMPARE(width->value(), 100.0);
        width->setValue(95);
        // The item's x dimension is 3 and 95 is not a multiple of 3, so the width is taken as
        // entered and not snapped to whole cells.
        QCOMPARE(a->getXDim(), 3);
        QCOMPARE(a->getRect().width(), 95.0);
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->count() - 1),
                 QStringLiteral("Set Width"));
        // The position box counts upwards while scene y grows downwards, so 100 in the box is -100
        // in the scene. The x box below keeps its sign.
        namedChild<QDoubleSpinBox>(*m_window, "spin_PosY")->setValue(100);
        QCOMPARE(a->mapToScene(a->getRect().topLeft()).y(), -100.0);
        QCOMPARE(a->getTargetFixture()->topLeft.y(), -100.0);
        namedChild<QDoubleSpinBox>(*m_window, "spin_PosX")->setValue(40);
        QCOMPARE(a->mapToScene(a->getRect().topLeft()).x(), 40.0);
    }

    void widthBoxScalesAClusterKeepingItsAspect()
    {
        const QUuid cluster = QUuid::createUuid();
        ilo::PatchDocument document = row(2, 2, cluster);
        // A 100 x 40 cluster: 40 x 40 at 0 and 40 x 40 at 60.
        for (int i = 0; i < 2; ++i) {
            document.ledItems[i].rect = QRectF(0, 0, 40, 40);
            document.ledItems[i].corners = QPolygonF({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
            document.ledItems[i].groupKeepAspect = true;
        }
        document.ledItems[1].scenePos = QPointF(60, 0);
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *a = m_window->getLedItems()[0].item;
        a->setSelected(true);
        const int steps = m_window->undoStack()->count();
        // One member is selected, but the box sets the width of the whole cluster. The factor 200
        // / 100 = 2 also applies to the height, 40 * 2 = 80, and both members change within one
        // undo step.
        namedChild<QDoubleSpinBox>(*m_window, "spin_Width")->setValue(200);
        QCOMPARE(m_window->clusterFrameItems().value(cluster)->rect(), QRectF(0, 0, 200, 80));
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        QCOMPARE(m_window->undoStack()->text(steps), QStringLiteral("Set Width"));
    }

    void distributeWithSpacingPreview()
    {
        ilo::PatchDocument document = row(3, 0, QUuid());
        const double lefts[] = {0, 50, 200};
        for (int i = 0; i < 3; ++i) {
            document.ledItems[i].scenePos = QPointF(lefts[i], 0);
            document.ledItems[i].rect = QRectF(0, 0, 10, 50);
            document.ledItems[i].corners = QPolygonF({{0, 0}, {10, 0}, {10, 50}, {0, 50}});
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        QList<LedItem *> items;
        for (const auto &entry : m_window->getLedItems()) {
            items << entry.item;
            entry.item->setSelected(true);
        }
        // Reads the positions afresh on each call, so the same helper serves the preview, the
        // cancelled and the accepted state.
        const auto xs = [&items] {
            QList<double> out;
            for (LedItem *item : items)
                out << item->pos().x();
            return out;
        };
        auto *button = namedChild<QPushButton>(*m_window, "btn_DistributeH");
        QTRY_VERIFY(button->isEnabled());
        const int steps = m_window->undoStack()->count();

        // Cancel puts everything back and records nothing.
        QTest::mouseClick(button, Qt::LeftButton);
        DistributeSpacingDialog *dialog = m_window->distributeSpacingDialog();
        QVERIFY(dialog);
        // The preview starts as soon as the dialog opens, with no gap: the first item stays at 0
        // and the others, each 10 wide, close up to 10 and 20. A gap of 5 then gives 10 + 5 = 15
        // and 2 * 15 = 30.
        QCOMPARE(xs(), (QList<double>{0, 10, 20}));
        namedChild<QDoubleSpinBox>(*dialog, "spinBox")->setValue(5);
        QCOMPARE(xs(), (QList<double>{0, 15, 30}));
        dialog->reject();
        QCOMPARE(xs(), (QList<double>{0, 50, 200}));
        QCOMPARE(m_window->undoStack()->count(), steps);

        // OK: one step however often the gap changed.
        QTest::mouseClick(button, Qt::LeftButton);
        // Fetched again after the second click, since the pointer from the cancelled round must
        // not be relied on.
        dialog = m_window->distributeSpacingDialog();
        QVERIFY(dialog);
        namedChild<QDoubleSpinBox>(*dialog, "spinBox")->setValue(3);
        namedChild<QDoubleSpinBox>(*dialog, "spinBox")->setValue(5);
        dialog->accept();
        QCOMPARE(xs(), (QList<double>{0, 15, 30}));
        // Accepting has to carry the previewed position over to the fixture as well, not just to
        // the canvas item.
        QCOMPARE(items[2]->getTargetFixture()->topLeft.x(), 30.0);
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        QCOMPARE(m_window->undoStack()->text(steps), QStringLiteral("Distribute Items"));
    }

    void distributeSkipsItemsDeletedMeanwhile()
    {
        ilo::PatchDocument document = row(3, 0, QUuid());
        const double lefts[] = {0, 50, 200};
        for (int i = 0; i < 3; ++i) {
            document.ledItems[i].scenePos = QPointF(lefts[i], 0);
            document.ledItems[i].rect = QRectF(0, 0, 10, 50);
            document.ledItems[i].corners = QPolygonF({{0, 0}, {10, 0}, {10, 50}, {0, 50}});
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        for (const auto &entry : m_window->getLedItems())
            entry.item->setSelected(true);
        // Kept as a pointer because the removal below shifts the indices; afterwards this item is
        // no longer number 2.
        LedItem *last = m_window->getLedItems()[2].item;
        QTRY_VERIFY(namedChild<QPushButton>(*m_window, "btn_DistributeH")->isEnabled());
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_DistributeH"), Qt::LeftButton);
        DistributeSpacingDialog *dialog = m_window->distributeSpacingDialog();
        QVERIFY(dialog);
        // The middle fixture goes while the dialog is open.
        m_window->forceRemoveFixture(0, 0, 1);
        QCOMPARE(m_window->getLedItems().size(), 2);
        namedChild<QDoubleSpinBox>(*dialog, "spinBox")->setValue(5);
        // With two items left the last one follows the first directly: 10 + 5 = 15. Counting the
        // removed one would put it at 30.
        QCOMPARE(last->pos().x(), 15.0); // no hole for the deleted one
        dialog->reject();
        // Cancelling must still restore the start position of the remaining items, although one of
        // the items the dialog began with no longer exists.
        QCOMPARE(last->pos().x(), 200.0);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots as
// tests. The moc include after it is required because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestGuiPatchClusters)
#include "test_gui_patchclusters.moc"
