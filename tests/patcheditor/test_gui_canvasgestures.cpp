// Mouse gestures on the patch canvas, driven through the view's viewport as a user would: snapped
// moves, keep-aspect resizes (also rotated), rotation past 360 degrees, Ctrl-drag copies and an
// image resize. Every gesture is one labelled undo step; undo and redo bring back the snapshot
// (images included), with both Redo key sequences. Select All (Ctrl+A) on the canvas selects
// every fixture a rubber band could select, and leaves a field that has the focus its own.

#include "editordocs.h"

#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/ledgraphview.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/selectionframeitem.h"

#include "../common/editorfixture.h"

#include <QApplication>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <QtMath>

#include <cmath>

using namespace editortest;

namespace {

// Turns a document into bytes that can be compared: QJsonObject keeps its keys sorted, so equal
// content gives equal text whatever the order of insertion.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// The gesture tests share one course: build a document, open() it, take the two "before" byte
// strings, play press, moveTo and release, check the geometry, then hand the strings to
// checkOneUndoStep(). The strings must be taken after all setup and before the press, so that the
// gesture alone lies between before and after.
class TestGuiCanvasGestures : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each data row
    // again, so no row sees the undo stack or selection of another.
    void init();
    void cleanup();
    void snappedMoveLandsOnTheGrid();
    void clusterDragMovesItsFrameAtRelease();
    void keepAspectResizeKeepsTheOppositeCorner_data();
    void keepAspectResizeKeepsTheOppositeCorner();
    void rotationWrapsPast360();
    void ctrlDragCopiesOnceFromFourPixels();
    void imageCornerResizeKeepsAspect();
    void selectAllTakesEveryFixture_data();
    void selectAllTakesEveryFixture();

private:
    // Loads the document, shows the window and puts scene point `centre` at the middle of the
    // view with integral scene points on integral pixels.
    void open(const QJsonObject &document, QPointF centre = QPointF(0, 0));
    QPoint toView(QPointF scenePoint) const;
    QPointF fromView(QPoint viewPoint) const;
    void press(QPointF scenePoint, Qt::KeyboardModifiers modifiers = {});
    void moveTo(QPointF scenePoint);
    void release(QPointF scenePoint);
    // Checks that the gesture left one step `label`, that undo gives back `before` and redo
    // `after` (snapshot and the document with images), through both Redo sequences.
    void checkOneUndoStep(const QString &label, const QByteArray &before,
                          const QByteArray &beforeWithImages);
    LedItem *item(int i) const { return m_window->getLedItems().at(i).item; }

    // Not owned here; looked up in the new window by init() for every row.
    LedGraphView *m_view = nullptr;
};

void TestGuiCanvasGestures::init()
{
    makeEditor();
    m_view = m_window->findChild<LedGraphView *>(QStringLiteral("graphicsView"));
    QVERIFY(m_view);
}

void TestGuiCanvasGestures::cleanup()
{
    closeEditor();
}

// The order matters: the view is centred only once the window is shown, because centring depends
// on the viewport's final size, and the shift to whole pixels builds on that scroll position.
void TestGuiCanvasGestures::open(const QJsonObject &document, QPointF centre)
{
    QVERIFY(m_window->loadPatchDocument(document));
    QVERIFY(showEditor());
    // Without a window manager nothing hands out the focus: make the editor the active window
    // the way the application does when the user clicks it.
    QApplication::setActiveWindow(m_window.get());
    // Activation can arrive through the event loop, hence the waiting compare. The focus checks
    // and key sequences later on need an active window.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window.get()));
    m_view->centerOn(centre);
    const QPointF origin = m_view->mapToScene(QPoint(0, 0));
    // Removes the fraction between scene and pixel grid: with an origin at -399.5 the shift is
    // -399.5 + 400 = 0.5. The round trip below fails if a fraction is left, since mapFromScene()
    // rounds to whole pixels.
    m_view->translate(origin.x() - std::round(origin.x()), origin.y() - std::round(origin.y()));
    QCOMPARE(m_view->mapToScene(m_view->mapFromScene(QPointF(7, -3))), QPointF(7, -3));
}

// Rounds to the nearest whole pixel, so a fractional scene point, as a rotated item yields, comes
// back from fromView() up to half a pixel off on each axis.
QPoint TestGuiCanvasGestures::toView(QPointF scenePoint) const
{
    return m_view->mapFromScene(scenePoint);
}

QPointF TestGuiCanvasGestures::fromView(QPoint viewPoint) const
{
    return m_view->mapToScene(viewPoint);
}

void TestGuiCanvasGestures::press(QPointF p, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, modifiers, toView(p));
}

void TestGuiCanvasGestures::moveTo(QPointF p)
{
    // A drag step with the left button held (QTest's move carries no buttons for widgets).
    QWidget *viewport = m_view->viewport();
    const QPoint local = toView(p);
    // A move event names no button as its cause, only the left one as held. It carries no modifier
    // either, so in a Ctrl-drag the canvas hears of Ctrl at the press alone.
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(viewport->mapToGlobal(local)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns after the event was handled, so a caller can check the state in the
    // middle of a drag.
    QApplication::sendEvent(viewport, &move);
}

void TestGuiCanvasGestures::release(QPointF p)
{
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, toView(p));
}

// The undo stack must be empty when the gesture starts, as the count has to be exactly 1 here. The
// check ends with the step redone, so callers can look at the final geometry once more afterwards.
void TestGuiCanvasGestures::checkOneUndoStep(const QString &label, const QByteArray &before,
                                             const QByteArray &beforeWithImages)
{
    QUndoStack *stack = m_window->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), label);
    const QByteArray after = m_window->currentPatchSnapshot();
    const QByteArray afterWithImages = compact(m_window->buildPatchJson(true));
    // Without this a gesture that changed nothing would pass the undo and redo comparisons below.
    QVERIFY(after != before);

    m_window->performUndo();
    QCOMPARE(m_window->currentPatchSnapshot(), before);
    QCOMPARE(compact(m_window->buildPatchJson(true)), beforeWithImages);

    // Every Redo sequence of the platform and Ctrl+Shift+Z redo.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // The platform's list may hold Ctrl+Shift+Z already; then it is not tried twice.
    if (!redoKeys.contains(ctrlShiftZ))
        redoKeys.append(ctrlShiftZ);
    // Each turn starts and ends with the step undone (index 0), so the next key sequence again has
    // something to redo.
    for (const QKeySequence &keys : redoKeys) {
        QCOMPARE(stack->index(), 0);
        QTest::keySequence(m_window.get(), keys);
        QCOMPARE(stack->index(), 1);
        QCOMPARE(m_window->currentPatchSnapshot(), after);
        QCOMPARE(compact(m_window->buildPatchJson(true)), afterWithImages);
        QTest::keySequence(m_window.get(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(m_window->currentPatchSnapshot(), before);
    }
    m_window->performRedo();
    QCOMPARE(m_window->currentPatchSnapshot(), after);
    // Undo and redo only move the stack's index; a second entry would mean that restoring a state
    // had recorded itself as an edit.
    QCOMPARE(stack->count(), 1);
}

void TestGuiCanvasGestures::selectAllTakesEveryFixture_data()
{
    QTest::addColumn<int>("fixtures");
    QTest::addColumn<QList<int>>("locked");
    QTest::addColumn<bool>("preselectOne");
    QTest::addColumn<bool>("focusInField");
    QTest::newRow("one fixture") << 1 << QList<int>{} << false << false;
    QTest::newRow("five fixtures") << 5 << QList<int>{} << false << false;
    QTest::newRow("five fixtures, one already selected") << 5 << QList<int>{} << true << false;
    QTest::newRow("five fixtures, two locked") << 5 << QList<int>{1, 3} << false << false;
    QTest::newRow("the grid size field has the focus") << 5 << QList<int>{} << false << true;
}

void TestGuiCanvasGestures::selectAllTakesEveryFixture()
{
    QFETCH(int, fixtures);
    QFETCH(QList<int>, locked);
    QFETCH(bool, preselectOne);
    QFETCH(bool, focusInField);
    ilo::PatchDocument document = stageDocument(fixtures);
    for (int i = 0; i < fixtures; ++i) {
        // Fixtures stand 150 apart and are 120 wide, which leaves gaps of 30. Five of them reach
        // from 0 to 720, and open() centres on x = 375.
        ilo::PatchCanvasItem record = itemAt(i, QPointF(150 * i, 0));
        record.locked = locked.contains(i);
        document.ledItems << record;
    }
    open(json(document), QPointF(150 * fixtures / 2.0, 40));
    if (preselectOne) {
        // The middle of the last fixture: with five, x = 150 * 4 + 60 = 660.
        press(QPointF(150 * (fixtures - 1) + 60, 40));
        release(QPointF(150 * (fixtures - 1) + 60, 40));
        QTRY_COMPARE(m_window->getSelectedLedItems().size(), 1);
    }
    // Taken after the preselecting click, so the comparisons at the end judge Select All alone.
    const QByteArray before = m_window->currentPatchSnapshot();
    const int steps = m_window->undoStack()->count();
    auto *grid = m_window->findChild<QSpinBox *>(QStringLiteral("sbox_GridSize"));
    QVERIFY(grid);
    if (focusInField) {
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
    } else {
        m_view->setFocus();
        QTRY_VERIFY(m_view->hasFocus());
    }
    // The keys go to the widget that has the focus, not to the window, so a focused field can
    // claim Ctrl+A before the canvas does.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QKeySequence::SelectAll));

    // Stays empty in the focus row. With fixtures 1 and 3 of five locked it becomes 0, 2, 4.
    QList<int> expected;
    if (!focusInField) {
        for (int i = 0; i < fixtures; ++i) {
            if (!locked.contains(i))
                expected << i;
        }
    }
    // Collected by rising index like the expected list, so the two compare directly, whatever
    // order the scene selected in.
    QList<int> selected;
    for (int i = 0; i < fixtures; ++i) {
        if (item(i)->isSelected())
            selected << i;
    }
    if (focusInField) {
        // The field selects its own text; the canvas keeps what it had.
        QVERIFY(grid->findChild<QLineEdit *>()->hasSelectedText());
        QCOMPARE(selected.size(), preselectOne ? 1 : 0);
    } else {
        QCOMPARE(selected, expected);
        // The scene's selection is checked at once, but the window's list and the items' own state
        // may follow through the event loop, so these are waited for.
        QTRY_COMPARE(m_window->getSelectedLedItems().size(), expected.size());
        for (int i : expected)
            QTRY_VERIFY(item(i)->getSelectedItemState());
    }
    // Selecting changes no patch and makes no undo step.
    QCOMPARE(m_window->currentPatchSnapshot(), before);
    QCOMPARE(m_window->undoStack()->count(), steps);
}

void TestGuiCanvasGestures::snappedMoveLandsOnTheGrid()
{
    ilo::PatchDocument document = stageDocument(1);
    document.ledItems << itemAt(0, QPointF(0, 0));
    open(json(document), QPointF(60, 40));
    m_window->findChild<QSpinBox *>(QStringLiteral("sbox_GridSize"))->setValue(20);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btn_ShowGrid")),
                      Qt::LeftButton);
    QVERIFY(item(0)->snapIsEnabled());
    QCOMPARE(item(0)->snapGridSize(), 20);
    // Read after the grid is set up, so that the difference to the later snapshot is the move
    // alone.
    const QByteArray before = m_window->currentPatchSnapshot();
    const QByteArray beforeWithImages = compact(m_window->buildPatchJson(true));

    press(QPointF(60, 40));
    moveTo(QPointF(80, 42));
    // From the press at (60, 40) this is 33 right and 3 down. On a grid of 20 the nearest lines
    // are 40 and 0, hence the position (40, 0).
    moveTo(QPointF(93, 43)); // wanted x 33, y 3
    release(QPointF(93, 43));
    QCOMPARE(item(0)->pos(), QPointF(40, 0));
    // The fixture record behind the item must follow the drag, not only the drawing.
    QCOMPARE(item(0)->getTargetFixture()->topLeft, QPointF(40, 0));
    checkOneUndoStep(QStringLiteral("Move Fixture"), before, beforeWithImages);
    QCOMPARE(item(0)->pos(), QPointF(40, 0));
}

// Dragging one member moves its cluster; the cluster's frame stands around the members' new
// places when the button goes up, not only after the next turn of the event loop.
void TestGuiCanvasGestures::clusterDragMovesItsFrameAtRelease()
{
    ilo::PatchDocument document = stageDocument(2);
    const QUuid cluster = QUuid::createUuid();
    for (int i = 0; i < 2; ++i) {
        ilo::PatchCanvasItem record = itemAt(i, QPointF(200 * i, 0));
        record.groupId = cluster;
        record.groupName = QStringLiteral("Pair");
        document.ledItems << record;
    }
    open(json(document), QPointF(160, 40));
    // value() gives a null pointer for an unknown id, which the next check catches.
    SelectionFrameItem *frame = m_window->clusterFrameItems().value(cluster);
    QVERIFY(frame);
    // The second member starts at 200 and is 120 wide, so the frame spans 0 to 320.
    QCOMPARE(frame->rect(), QRectF(0, 0, 320, 80));
    const QByteArray before = m_window->currentPatchSnapshot();
    const QByteArray beforeWithImages = compact(m_window->buildPatchJson(true));

    press(QPointF(60, 40));
    moveTo(QPointF(90, 40));
    moveTo(QPointF(120, 50));
    release(QPointF(120, 50));
    // The drag takes hold of item 0 and runs 60 right and 10 down; item 1 goes from (200, 0) to
    // (260, 10) with it.
    QCOMPARE(item(1)->pos(), QPointF(260, 10));
    // A plain compare on purpose: a waiting one would run the event loop and so accept a frame
    // that is updated late.
    QCOMPARE(frame->rect(), QRectF(60, 10, 320, 80));
    checkOneUndoStep(QStringLiteral("Move Fixtures"), before, beforeWithImages);
}

void TestGuiCanvasGestures::keepAspectResizeKeepsTheOppositeCorner_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("upright") << 0.0;
    QTest::newRow("rotated") << 30.0;
}

void TestGuiCanvasGestures::keepAspectResizeKeepsTheOppositeCorner()
{
    QFETCH(double, angle);
    ilo::PatchDocument document = stageDocument(1);
    ilo::PatchCanvasItem record = itemAt(0, QPointF(0, 0));
    record.keepAspect = true;
    record.rotationAngle = angle;
    document.ledItems << record;
    open(json(document), QPointF(100, 60));
    LedItem *bar = item(0);
    QCOMPARE(bar->getRect(), QRectF(0, 0, 120, 80));
    // Select it so the gesture starts like a user's (handles are live either way).
    press(bar->mapToScene(QPointF(60, 40)));
    release(bar->mapToScene(QPointF(60, 40)));
    QVERIFY(bar->isSelected());
    // The step count in checkOneUndoStep() starts from zero here, whatever the selecting click
    // left behind.
    m_window->undoHistory()->clearHistory();
    const QByteArray before = m_window->currentPatchSnapshot();
    const QByteArray beforeWithImages = compact(m_window->buildPatchJson(true));
    const QPointF anchor = bar->mapToScene(QPointF(0, 0));

    // Inside the bottom-right handle square, outside its rotation disc.
    const QPointF grip = bar->mapToScene(QPointF(113, 73));
    press(grip);
    // Worked out before the move, because mapToScene() gives other results once the item has been
    // resized.
    const QPointF target = bar->mapToScene(QPointF(240, 100));
    moveTo(target);
    release(target);
    const double tolerance = angle == 0.0 ? 0.0 : 1.0; // the mouse lands on whole pixels
    QVERIFY2(std::abs(bar->getRect().width() - 240.0) <= tolerance,
             qPrintable(QString::number(bar->getRect().width())));
    // The width doubles to 240, while the pointer's height of 100 asks for 1.25 times only. The
    // larger factor wins, so the height is 240 / 1.5 = 160. An error in the width reaches the
    // height at two thirds of its size; 1e-9 allows for floating-point noise when upright.
    QVERIFY2(std::abs(bar->getRect().height() - 160.0) <= tolerance * 2.0 / 3.0 + 1e-9,
             qPrintable(QString::number(bar->getRect().height())));
    QCOMPARE(bar->getRect().width() / bar->getRect().height(), 1.5);
    // Uses the rect's current top-left, which need not still be (0, 0). Pixel rounding may alter
    // the size but not this corner, so the limit stays tight even when rotated.
    const QPointF anchorAfter = bar->mapToScene(bar->getRect().topLeft());
    QVERIFY(std::abs(anchorAfter.x() - anchor.x()) < 1e-6);
    QVERIFY(std::abs(anchorAfter.y() - anchor.y()) < 1e-6);
    QCOMPARE(bar->getRotationAngle(), angle);
    QCOMPARE(bar->getTargetFixture()->width, bar->getRect().width());
    checkOneUndoStep(QStringLiteral("Resize Fixture"), before, beforeWithImages);
}

void TestGuiCanvasGestures::rotationWrapsPast360()
{
    ilo::PatchDocument document = stageDocument(1);
    ilo::PatchCanvasItem record = itemAt(0, QPointF(0, 0));
    record.rotationAngle = 350.0;
    document.ledItems << record;
    open(json(document), QPointF(60, 40));
    LedItem *bar = item(0);
    const QByteArray before = m_window->currentPatchSnapshot();
    const QByteArray beforeWithImages = compact(m_window->buildPatchJson(true));

    const QPointF centre = bar->mapToScene(QPointF(60, 40));
    const QPointF corner = bar->mapToScene(QPointF(0, 0)); // in the rotation disc
    // The corner is first moved to the pixel really hit, so that the 20 degree turn is computed
    // from the true press point.
    const QPointF pressed = fromView(toView(corner));
    QVERIFY(QLineF(pressed, corner).length() < 5.0);
    // The press point turned 20 degrees counter-clockwise on screen about the centre.
    const double a = qDegreesToRadians(20.0);
    const QPointF d = pressed - centre;
    // The y axis points down, so this form of the rotation runs counter-clockwise on screen: d =
    // (1, 0) turns to (cos a, -sin a), which is upwards.
    const QPointF turned(centre.x() + d.x() * std::cos(a) + d.y() * std::sin(a),
                         centre.y() - d.x() * std::sin(a) + d.y() * std::cos(a));
    press(pressed);
    moveTo(turned);
    release(turned);
    const double angle = bar->getRotationAngle();
    QVERIFY2(angle >= 0.0 && angle < 360.0, qPrintable(QString::number(angle)));
    // 350 + 20 = 370 wraps to 10. The release point is rounded by up to 0.71 pixels at a radius of
    // about 72, which is some 0.56 degrees, just inside the limit.
    QVERIFY2(std::abs(angle - 10.0) < 0.6, qPrintable(QString::number(angle)));
    QCOMPARE(bar->getTargetFixture()->rotationAngle, angle);
    checkOneUndoStep(QStringLiteral("Rotate Fixture"), before, beforeWithImages);
}

void TestGuiCanvasGestures::ctrlDragCopiesOnceFromFourPixels()
{
    ilo::PatchDocument document = stageDocument(1);
    document.ledItems << itemAt(0, QPointF(0, 0));
    open(json(document), QPointF(60, 40));
    const QPointF start(60, 40);

    // Three pixels: no copy, the Ctrl-click toggles the selection instead.
    press(start, Qt::ControlModifier);
    moveTo(start + QPointF(3, 0));
    release(start + QPointF(3, 0));
    QCOMPARE(m_window->getLedItems().size(), 1);
    QVERIFY(item(0)->isSelected());
    QCOMPARE(m_window->undoStack()->count(), 0);
    QCOMPARE(item(0)->pos(), QPointF(0, 0));

    const QByteArray before = m_window->currentPatchSnapshot();
    const QByteArray beforeWithImages = compact(m_window->buildPatchJson(true));
    press(start, Qt::ControlModifier);
    moveTo(start + QPointF(4, 0));
    // The copy exists as soon as the fourth pixel is reached, with the button still down. The
    // moves after it must carry this copy along and make no more.
    QCOMPARE(m_window->getLedItems().size(), 2);
    moveTo(start + QPointF(30, 50));
    moveTo(start + QPointF(50, 90));
    release(start + QPointF(50, 90));
    QCOMPARE(m_window->getLedItems().size(), 2);
    QCOMPARE(m_core->groups.first().corvanes[0]->fixtures.size(), size_t(2));
    QCOMPARE(item(0)->pos(), QPointF(0, 0));
    // The copy's offset counts from the press point, so the four pixels before it appeared are not
    // lost.
    QCOMPARE(item(1)->pos(), QPointF(50, 90));
    QCOMPARE(m_window->getLedItems().at(1).fixIndex, 1);
    // Compares addresses: the new item must point at the very fixture the core owns, not at an
    // equal one.
    QCOMPARE(item(1)->getTargetFixture(), m_core->groups.first().corvanes[0]->fixtures[1].get());
    QVERIFY(item(1)->isSelected());
    checkOneUndoStep(QStringLiteral("Duplicate Fixture"), before, beforeWithImages);
    QCOMPARE(m_window->getLedItems().size(), 2);
}

void TestGuiCanvasGestures::imageCornerResizeKeepsAspect()
{
    ilo::PatchDocument document = stageDocument(1);
    document.overlayItems << overlay(4, QRectF(0, 0, 400, 300), QPointF(0, 0), pngBytes(64, 48));
    open(json(document), QPointF(150, 100));
    QCOMPARE(m_window->getOverlayItems().size(), 1);
    ImageOverlayItem *image = m_window->getOverlayItems().first();
    QVERIFY(image->getKeepAspectRatio());
    const QByteArray before = m_window->currentPatchSnapshot();
    const QByteArray beforeWithImages = compact(m_window->buildPatchJson(true));
    // Makes sure the image bytes are in the compared document; without them the comparison with
    // images would prove nothing more than the plain one.
    QVERIFY(beforeWithImages.contains("imageData_base64"));

    press(QPointF(7, 7)); // the resize zone of the top-left handle
    moveTo(QPointF(-50, 50));
    moveTo(QPointF(-100, 100));
    release(QPointF(-100, 100));
    // The bottom-right corner (400, 300) stays. The pointer asks for 500 by 200, and the larger
    // factor, 500 / 400 = 1.25, sets both sides: 500 by 375, so the top lies at 300 - 375 = -75.
    QCOMPARE(image->getRect(), QRectF(QPointF(-100, -75), QPointF(400, 300)));
    checkOneUndoStep(QStringLiteral("Edit Image Overlay"), before, beforeWithImages);
    // Fetched from the window again instead of through the old pointer, so the check does not
    // depend on the item surviving undo and redo.
    QCOMPARE(m_window->getOverlayItems().first()->getRect(),
             QRectF(QPointF(-100, -75), QPointF(400, 300)));
    // The resize changes the rect on the canvas; the picture keeps its own pixels.
    QCOMPARE(m_window->getOverlayItems().first()->getImage().size(), QSize(64, 48));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestGuiCanvasGestures)
#include "test_gui_canvasgestures.moc"
