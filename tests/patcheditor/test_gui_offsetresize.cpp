// The "Offset / Resize" dialog and what it does to the selection: its own controls, positions
// and sizes after OK (fixtures with their canvas mirror, images), Cancel, one undo step (none
// when nothing changes), the message without a selection, and the canvas menus that open it.

#include "editordocs.h"

#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/leditem.h"
#include "patcheditor/offsetresizedialog.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace editortest;
using testutil::namedChild;

namespace {

// Compared as the whole message text in nothingSelectedShowsTheMessage, so a change to the wording
// in the editor has to be made here too.
const QString kNothingSelected = QStringLiteral("Please select a fixture or an image.");

// `count` fixtures in one Corvane with 100 x 50 boxes at x = 200 * i.
ilo::PatchDocument row(int count)
{
    // stageDocument brings fixtures and canvas items of its own. Both lists are emptied together
    // because a canvas item refers to its fixture by index, and a leftover in either would shift
    // the pairing.
    ilo::PatchDocument document = stageDocument(1);
    auto &fixtures = document.groups[0].corvanes[0]->fixtures;
    fixtures.clear();
    document.ledItems.clear();
    for (int i = 0; i < count; ++i) {
        fixtures.push_back(ledBar(QStringLiteral("F%1").arg(i), 3));
        // The 200 step with 100 wide boxes leaves gaps: F0 covers x 0 to 100, F1 200 to 300. Tests
        // rely on these numbers, for example X 200 for the second fixture.
        ilo::PatchCanvasItem item = itemAt(0, QPointF(200 * i, 0), QRectF(0, 0, 100, 50));
        // Ties the canvas item to the fixture pushed in the same pass; the call above passes no
        // fixture index, so it has to be set here.
        item.fixIndex = i;
        document.ledItems << item;
    }
    return document;
}

// The top-left corner of the box in scene coordinates, taken through the item's own transform.
// pos() alone would miss a box that starts away from the item origin, and the item's angle.
QPointF boxCorner(const LedItem *item)
{
    return item->mapToScene(item->getRect().topLeft());
}

// Compares with an absolute tolerance on each axis, since mapping through a rotation leaves tiny
// rounding errors and some expected coordinates are 0, where a relative tolerance is of no use.
bool isNear(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) < 1e-6 && qAbs(a.y() - b.y()) < 1e-6;
}

// Types a value into a spin box as a user would: select all, type, confirm.
void typeInto(QDoubleSpinBox *spin, double value)
{
    // The focus comes first so that the final Tab leaves the box, which commits the typed text.
    // The number is written with two decimals and a dot in any locale, so 90.5 is typed as
    // "90.50".
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value, 'f', 2));
    QTest::keyClick(spin, Qt::Key_Tab);
}

// Picks the entry `text` of the next popup menu as soon as it is open.
void chooseFromNextMenu(const QString &text, bool *found)
{
    *found = false;
    // Has to be started before the click that opens the menu: the callers check `found` right
    // after that click, so the choice must happen in the menu's own event loop while the click is
    // still being handled. `found` must outlive the callback.
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, text, found] {
        // No popup yet, or one that is not a menu: the timer keeps running and looks again 20 ms
        // later.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the entry is triggered, so that events processed while its action runs
        // cannot enter this callback a second time.
        timer->stop();
        timer->deleteLater();
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                *found = true;
                // Return triggers the highlighted entry, so the menu handles the choice and closes
                // as it does for a user at the keyboard.
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // Without a matching entry the menu is closed so that the waiting click returns; `found`
        // stays false and the caller's check fails instead of the test hanging.
        menu->close();
    });
    timer->start();
}

// Sends the context menu event itself, because simulated mouse buttons do not produce one on their
// own. It goes to the viewport, in viewport coordinates, and sendEvent returns only after the
// event is handled, including a menu run from it.
void rightClick(QGraphicsView *view, const QPointF &scenePos)
{
    QWidget *viewport = view->viewport();
    const QPoint p = view->mapFromScene(scenePos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, viewport->mapToGlobal(p));
    QApplication::sendEvent(viewport, &event);
}

} // namespace

// Most tests load a small patch, select something, and then go through the dialog or call
// onOffsetResizeRequested directly; the result is read from the canvas items, the patch snapshot
// and the undo stack. Each test gets a freshly opened editor. After an undo the items are fetched
// again, so no check depends on item pointers from before it.
class TestGuiOffsetResize : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openEditor(QSize(1280, 720)));
    }

    void cleanup()
    {
        closeEditor();
    }

    void dialogControls()
    {
        OffsetResizeDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Offset / Resize"));
        QVERIFY(dialog.isModal());
        // Fixed: 300 wide, at least 200 high (as high as its rows and buttons need).
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.minimumWidth(), 300);
        QVERIFY(dialog.minimumHeight() >= 200);
        QStringList labels;
        const auto *form = dialog.findChild<QFormLayout *>();
        QVERIFY(form);
        QCOMPARE(form->rowCount(), 4);
        for (int i = 0; i < form->rowCount(); ++i)
            labels << qobject_cast<QLabel *>(form->itemAt(i, QFormLayout::LabelRole)->widget())
                          ->text();
        QCOMPARE(labels, (QStringList{"X Position:", "Y Position:", "Width:", "Height:"}));
        struct Spin {
            const char *name;
            double minimum, maximum, value;
        };
        // Width and height start at 1, so the dialog cannot hand on an empty or negative size,
        // while X and Y take both signs.
        for (const Spin &s : {Spin{"xSpin", -100000, 100000, 0}, Spin{"ySpin", -100000, 100000, 0},
                              Spin{"widthSpin", 1, 100000, 120},
                              Spin{"heightSpin", 1, 100000, 80}}) {
            auto *spin = namedChild<QDoubleSpinBox>(dialog, s.name);
            QCOMPARE(spin->minimum(), s.minimum);
            QCOMPARE(spin->maximum(), s.maximum);
            QCOMPARE(spin->value(), s.value);
            QCOMPARE(spin->decimals(), 2);
            QCOMPARE(spin->size(), QSize(90, 26));
        }
        QCOMPARE(dialog.getWidth(), 120.0);
        QCOMPARE(dialog.getHeight(), 80.0);
        dialog.setXPosition(-12.5);
        dialog.setYPosition(7);
        dialog.setWidth(0); // clamped to the minimum
        // Above the range, so it is cut to the maximum: 250000 reads back as 100000.
        dialog.setHeight(250000);
        QCOMPARE(dialog.getXPosition(), -12.5);
        QCOMPARE(dialog.getYPosition(), 7.0);
        QCOMPARE(dialog.getWidth(), 1.0);
        QCOMPARE(dialog.getHeight(), 100000.0);

        auto *box = namedChild<QDialogButtonBox>(dialog, "buttonBox");
        QPushButton *ok = box->button(QDialogButtonBox::Ok);
        QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(ok->size(), QSize(57, 31));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Nothing clipped, nothing overlapping.
        int lastBottom = -1;
        for (const char *name : {"xSpin", "ySpin", "widthSpin", "heightSpin"}) {
            auto *spin = namedChild<QDoubleSpinBox>(dialog, name);
            QCOMPARE(spin->size(), QSize(90, 26));
            // Mapped into the dialog's coordinates, so that rows and buttons can be compared
            // whatever their parent widgets are.
            const QRect r(spin->mapTo(&dialog, QPoint(0, 0)), spin->size());
            // QRect::bottom() is the last row of pixels inside the rectangle: a 26 high box with
            // its top at 10 ends at 35, and the next may start at 36. The initial -1 allows a
            // first row at 0.
            QVERIFY(r.top() > lastBottom);
            lastBottom = r.bottom();
        }
        for (QPushButton *button : {ok, cancel}) {
            const QRect r(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            QVERIFY(dialog.rect().contains(r));
            // lastBottom is not moved on in this loop, so both buttons are measured against the
            // height box and may stand side by side.
            QVERIFY(r.top() > lastBottom);
        }
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // X and Y are typed as the position boxes of the tools show them (Y up); the box's top-left
    // corner lands there, whatever the box's offset inside its item or the item's angle.
    void okPlacesAndSizesTheFixtures_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("selected");
        QTest::newRow("one plain fixture") << QRectF(0, 0, 100, 50) << 0.0 << 1;
        // With the item at the scene origin the corner lies at (10, 20), so the dialog has to open
        // with X 10 and Y -20, not with the item's position.
        QTest::newRow("box away from the item origin") << QRectF(10, 20, 100, 50) << 0.0 << 1;
        // The dialog has to show the size of the box itself, 100 x 50. The upright rectangle
        // around it at 30 degrees would be about 111.6 x 93.3.
        QTest::newRow("turned fixture") << QRectF(0, 0, 100, 50) << 30.0 << 1;
        // X and Y are absolute, so both fixtures end with their corners on the same point; their
        // former distance of 200 is not kept.
        QTest::newRow("two fixtures") << QRectF(0, 0, 100, 50) << 0.0 << 2;
    }

    void okPlacesAndSizesTheFixtures()
    {
        QFETCH(QRectF, box);
        QFETCH(double, angle);
        QFETCH(int, selected);
        // Three fixtures, of which at most two are selected, so the third is always there to show
        // that unselected ones stay put.
        ilo::PatchDocument document = row(3);
        for (ilo::PatchCanvasItem &item : document.ledItems) {
            // The rectangle and its corner polygon describe the same box and are changed together,
            // the corners running from the top left through the top right.
            item.rect = box;
            item.corners = QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(),
                                      box.bottomLeft()});
            item.rotationAngle = angle;
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        const QList<PatchWindow::LedItemS> items = m_window->getLedItems();
        for (int i = 0; i < selected; ++i)
            items[i].item->setSelected(true);
        LedItem *untouched = items[2].item;
        const QPointF untouchedPos = untouched->pos();
        const QRectF untouchedBox = untouched->getRect();
        // The count before the change is also the index of the next undo step, which is how its
        // label is read below.
        const int steps = m_window->undoStack()->count();

        m_window->openOffsetResizeDialog();
        OffsetResizeDialog *dialog = m_window->offsetResizeDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Filled with the first selected fixture.
        const LedItem *first = m_window->getSelectedLedItems().first();
        QCOMPARE(dialog->getWidth(), box.width());
        QCOMPARE(dialog->getHeight(), box.height());
        // The spin boxes hold two decimals, while the corner of a turned box can have more, so the
        // expected value is rounded the same way. Y changes sign because scene Y grows downwards.
        QCOMPARE(dialog->getXPosition(), std::round(boxCorner(first).x() * 100) / 100);
        QCOMPARE(dialog->getYPosition(), std::round(-boxCorner(first).y() * 100) / 100);
        typeInto(namedChild<QDoubleSpinBox>(*dialog, "xSpin"), 300);
        typeInto(namedChild<QDoubleSpinBox>(*dialog, "ySpin"), 40);
        typeInto(namedChild<QDoubleSpinBox>(*dialog, "widthSpin"), 160);
        typeInto(namedChild<QDoubleSpinBox>(*dialog, "heightSpin"), 90.5);
        QTest::mouseClick(namedChild<QDialogButtonBox>(*dialog, "buttonBox")
                              ->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);

        for (int i = 0; i < selected; ++i) {
            LedItem *item = items[i].item;
            // The typed Y of 40 is 40 above the origin, which is -40 in the scene.
            QVERIFY2(isNear(boxCorner(item), QPointF(300, -40)), qPrintable(QString::number(i)));
            QCOMPARE(item->getRect().size(), QSizeF(160, 90.5));
            QCOMPARE(item->getRotationAngle(), angle);
            // The canvas mirror that saving, the simulation and the output read follows.
            const Core::Fixture *fixture = item->getTargetFixture();
            QVERIFY(isNear(fixture->topLeft, QPointF(300, -40)));
            QCOMPARE(fixture->width, 160.0);
            QCOMPARE(fixture->height, 90.5);
        }
        QCOMPARE(untouched->pos(), untouchedPos);
        QCOMPARE(untouched->getRect(), untouchedBox);
        // The read-out follows (one fixture: its box; Y up).
        if (selected == 1) {
            QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_PosX")->value(), 300.0);
            QCOMPARE(namedChild<QDoubleSpinBox>(*m_window, "spin_PosY")->value(), 40.0);
        }

        // One step whatever the number of selected fixtures, so a single undo takes the whole
        // change back.
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        QCOMPARE(m_window->undoStack()->text(steps), QStringLiteral("Offset / Resize"));
        m_window->performUndo();
        const QList<PatchWindow::LedItemS> restored = m_window->getLedItems();
        QCOMPARE(restored[0].item->getRect(), box);
        QVERIFY(isNear(restored[0].item->pos(), QPointF(0, 0)));
        QCOMPARE(restored[0].item->getTargetFixture()->width, box.width());
    }

    void okPlacesAndSizesAnImage()
    {
        ilo::PatchDocument document = row(1);
        document.overlayItems << overlay(1, QRectF(0, 0, 400, 300), QPointF(-50, 30),
                                         pngBytes(40, 30));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        const QList<ImageOverlayItem *> images = m_window->getOverlayItems();
        QCOMPARE(images.size(), 1);
        ImageOverlayItem *image = images.first();
        image->setSelected(true);
        const int steps = m_window->undoStack()->count();
        // Called without the dialog, and in scene coordinates with Y down: -80 here is what the
        // dialog would show as 80.
        m_window->onOffsetResizeRequested(120, -80, 200, 150);
        QVERIFY(isNear(image->getTopLeftScene(), QPointF(120, -80)));
        QCOMPARE(image->getRect().size(), QSizeF(200, 150));
        QCOMPARE(m_window->undoStack()->count(), steps + 1);
        m_window->performUndo();
        image = m_window->getOverlayItems().first();
        QVERIFY(isNear(image->getTopLeftScene(), QPointF(-50, 30)));
        QCOMPARE(image->getRect().size(), QSizeF(400, 300));
    }

    void cancelChangesNothing()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(2))));
        LedItem *a = m_window->getLedItems()[0].item;
        a->setSelected(true);
        const int steps = m_window->undoStack()->count();
        const QByteArray before = m_window->currentPatchSnapshot();
        m_window->openOffsetResizeDialog();
        OffsetResizeDialog *dialog = m_window->offsetResizeDialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        typeInto(namedChild<QDoubleSpinBox>(*dialog, "xSpin"), 500);
        typeInto(namedChild<QDoubleSpinBox>(*dialog, "widthSpin"), 20);
        QTest::mouseClick(namedChild<QDialogButtonBox>(*dialog, "buttonBox")
                              ->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        // The dialog goes away through the event loop, not within the click, hence the wait.
        QTRY_VERIFY(!m_window->offsetResizeDialog());
        QCOMPARE(a->pos(), QPointF(0, 0));
        QCOMPARE(a->getRect(), QRectF(0, 0, 100, 50));
        // The snapshot covers the patch beyond the one item checked above, such as the second
        // fixture.
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->undoStack()->count(), steps);
    }

    void unchangedValuesRecordNoStep()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(2))));
        m_window->getLedItems()[1].item->setSelected(true);
        const int steps = m_window->undoStack()->count();
        m_window->openOffsetResizeDialog();
        OffsetResizeDialog *dialog = m_window->offsetResizeDialog();
        QVERIFY(dialog);
        // The second fixture stands at 200 * 1. Accepting the values the dialog was filled with
        // must neither move it nor add an undo step.
        QCOMPARE(dialog->getXPosition(), 200.0);
        QCOMPARE(dialog->getYPosition(), 0.0);
        dialog->accept();
        QCOMPARE(m_window->getLedItems()[1].item->pos(), QPointF(200, 0));
        QCOMPARE(m_window->undoStack()->count(), steps);
    }

    void nothingSelectedShowsTheMessage()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(1))));
        const QByteArray before = m_window->currentPatchSnapshot();
        const int steps = m_window->undoStack()->count();
        m_window->openOffsetResizeDialog();
        QVERIFY(!m_window->offsetResizeDialog());
        m_window->onOffsetResizeRequested(10, 10, 50, 50);
        // One message from opening the dialog and one from the direct request: each checks the
        // selection for itself.
        QCOMPARE(m_seam->messages().size(), 2);
        QCOMPARE(m_seam->messages().at(0).text, kNothingSelected);
        QCOMPARE(m_seam->messages().at(1).text, kNothingSelected);
        QCOMPARE(m_window->currentPatchSnapshot(), before);
        QCOMPARE(m_window->undoStack()->count(), steps);
    }

    // The canvas menu over empty canvas, and the fixture's own menu, which acts on the fixture
    // under the mouse.
    void canvasMenusOpenTheDialog()
    {
        QVERIFY(m_window->loadPatchDocument(json(row(2))));
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        LedItem *a = m_window->getLedItems()[0].item;
        LedItem *b = m_window->getLedItems()[1].item;
        // Brings the row into view, since the right-clicks below are sent at viewport positions
        // computed from scene points.
        view->centerOn(a);
        a->setSelected(true);
        bool found = false;
        chooseFromNextMenu(QStringLiteral("Offset / Resize..."), &found);
        rightClick(view, QPointF(150, 200)); // empty canvas below the row
        QVERIFY(found);
        QTRY_VERIFY(m_window->offsetResizeDialog());
        QCOMPARE(m_window->offsetResizeDialog()->getXPosition(), 0.0);
        m_window->offsetResizeDialog()->reject();
        // The first dialog must be gone before the next menu, or the later checks could read the
        // old one.
        QTRY_VERIFY(!m_window->offsetResizeDialog());

        chooseFromNextMenu(QStringLiteral("Offset / Resize..."), &found);
        rightClick(view, b->mapToScene(b->getRect().center()));
        QVERIFY(found);
        QTRY_VERIFY(m_window->offsetResizeDialog());
        // The first fixture was selected until now; a right-click on the second replaces the
        // selection instead of adding to it, and the dialog is filled from the second.
        QCOMPARE(m_window->getSelectedLedItems(), QList<LedItem *>{b});
        QCOMPARE(m_window->offsetResizeDialog()->getXPosition(), 200.0);
        m_window->offsetResizeDialog()->reject();
        QTRY_VERIFY(!m_window->offsetResizeDialog());
    }

    void imageMenuOpensTheDialog()
    {
        ilo::PatchDocument document = row(1);
        document.overlayItems << overlay(1, QRectF(0, 0, 120, 90), QPointF(300, 100),
                                         pngBytes(40, 30));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        ImageOverlayItem *image = m_window->getOverlayItems().first();
        view->centerOn(image);
        bool found = false;
        chooseFromNextMenu(QStringLiteral("Offset / Resize..."), &found);
        // The middle of the image: 300 + 120 / 2 and 100 + 90 / 2. It is not selected beforehand,
        // so the click has to select it.
        rightClick(view, QPointF(360, 145));
        QVERIFY(found);
        QTRY_VERIFY(m_window->offsetResizeDialog());
        OffsetResizeDialog *dialog = m_window->offsetResizeDialog();
        QCOMPARE(m_window->getSelectedOverlayItems(), QList<ImageOverlayItem *>{image});
        QCOMPARE(dialog->getXPosition(), 300.0);
        QCOMPARE(dialog->getYPosition(), -100.0);
        QCOMPARE(dialog->getWidth(), 120.0);
        QCOMPARE(dialog->getHeight(), 90.0);
        // Only the width changes. X, Y and height go back as they were filled in, so the Y of -100
        // must turn into scene 100 again and the corner stays in place.
        dialog->setWidth(60);
        dialog->accept();
        QCOMPARE(image->getRect().size(), QSizeF(60, 90));
        QVERIFY(isNear(image->getTopLeftScene(), QPointF(300, 100)));
    }
};

QTEST_MAIN(TestGuiOffsetResize)
#include "test_gui_offsetresize.moc"
