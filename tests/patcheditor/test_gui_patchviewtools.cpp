// The view tools of the patch editor: the axes button and its style, the grid (snapping follows
// it, every grid change shows the axes), zoom in and out, zoom to the patch and the one-shot
// zoom to a dragged rectangle with its button style.

#include "editordocs.h"

#include "patcheditor/ledgraphview.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace editortest;
using testutil::namedChild;

namespace {

// The background a tool button's style sheet gives it in its normal state.
QString normalBackground(const QAbstractButton *button)
{
    const QString sheet = button->styleSheet();
    const int start = sheet.indexOf(QLatin1String("background"));
    const int colon = sheet.indexOf(QLatin1Char(':'), start);
    const int end = sheet.indexOf(QLatin1Char(';'), colon);
    return start < 0 ? QString() : sheet.mid(colon + 1, end - colon - 1).trimmed();
}

} // namespace

class TestGuiPatchViewTools : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openEditor(QSize(1280, 720)));
        m_view = namedChild<LedGraphView>(*m_window, "graphicsView");
    }

    void cleanup()
    {
        closeEditor();
    }

    // The canvas reaches a million units each way from the origin, and every change repaints
    // the whole viewport (frames, labels and handles reach beyond the items' bounds).
    void canvasReachesAMillionUnitsAndRepaintsWhole_data()
    {
        QTest::addColumn<QPointF>("place");
        QTest::newRow("far right, far up") << QPointF(950000, -950000);
        QTest::newRow("far left, far down") << QPointF(-950000, 950000);
    }
    void canvasReachesAMillionUnitsAndRepaintsWhole()
    {
        QFETCH(QPointF, place);
        QCOMPARE(m_view->viewportUpdateMode(), QGraphicsView::FullViewportUpdate);
        m_view->centerOn(place);
        const QPointF centre = m_view->mapToScene(m_view->viewport()->rect().center());
        QVERIFY2(QLineF(centre, place).length() < 2.0,
                 qPrintable(QStringLiteral("view centre %1, %2").arg(centre.x()).arg(centre.y())));
    }

    void axesButtonHoldsTheStateInItsStyle()
    {
        auto *axes = namedChild<QPushButton>(*m_window, "btn_ShowAxes");
        QVERIFY(m_view->axesAreVisible());
        QCOMPARE(normalBackground(axes), QStringLiteral("rgb(225,70,16)")); // the form's own
        QTest::mouseClick(axes, Qt::LeftButton);
        QVERIFY(!m_view->axesAreVisible());
        QCOMPARE(normalBackground(axes), QStringLiteral("rgb(50, 50, 50)"));
        QTest::mouseClick(axes, Qt::LeftButton);
        QVERIFY(m_view->axesAreVisible());
        QCOMPARE(normalBackground(axes), QStringLiteral("rgb(225, 70, 16)"));
        QTest::mouseClick(axes, Qt::LeftButton);
        QVERIFY(!m_view->axesAreVisible());

        // A grid change shows the axes again, although the button stays in its off style.
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ShowGrid"), Qt::LeftButton);
        QVERIFY(m_view->axesAreVisible());
        QCOMPARE(normalBackground(axes), QStringLiteral("rgb(50, 50, 50)"));
        QTest::mouseClick(axes, Qt::LeftButton);
        QVERIFY(m_view->axesAreVisible());
        QCOMPARE(normalBackground(axes), QStringLiteral("rgb(225, 70, 16)"));
    }

    void gridSwitchesSnappingOfEveryFixture()
    {
        ilo::PatchDocument document = stageDocument(2);
        document.ledItems << itemAt(0, QPointF(0, 0)) << itemAt(1, QPointF(200, 0));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        // The form's grid size reaches the view at start.
        QCOMPARE(m_view->gridSizeValue(), 30);
        QVERIFY(!m_view->isGridEnabled());
        auto *grid = namedChild<QPushButton>(*m_window, "btn_ShowGrid");
        QTest::mouseClick(grid, Qt::LeftButton);
        QVERIFY(m_view->isGridEnabled());
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems()) {
            QVERIFY(entry.item->snapIsEnabled());
            QCOMPARE(entry.item->snapGridSize(), 30);
        }
        namedChild<QSpinBox>(*m_window, "sbox_GridSize")->setValue(12);
        QCOMPARE(m_view->gridSizeValue(), 12);
        QCOMPARE(m_window->getLedItems()[1].item->snapGridSize(), 12);
        QTest::mouseClick(grid, Qt::LeftButton);
        QVERIFY(!m_view->isGridEnabled());
        QVERIFY(!m_window->getLedItems()[0].item->snapIsEnabled());
    }

    void zoomInThenOutRestoresTheScale()
    {
        const double before = m_view->transform().m11();
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ZoomIn"), Qt::LeftButton);
        QVERIFY(qAbs(m_view->transform().m11() - before * 1.15) < 1e-9);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ZoomOut"), Qt::LeftButton);
        QVERIFY(qAbs(m_view->transform().m11() - before) < 1e-9);
    }

    // One fixture far from the origin: the view shows it with 50 units around it, keeping the
    // aspect ratio, and nothing of what is not drawn (the hidden selection frame at the origin).
    void zoomToPatchFitsTheFixtures()
    {
        ilo::PatchDocument document = stageDocument(1);
        document.ledItems << itemAt(0, QPointF(5000, 3000), QRectF(0, 0, 300, 100));
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *item = m_window->getLedItems()[0].item;
        // Selecting and deselecting leaves the frame hidden where it was drawn last.
        item->setSelected(true);
        QCoreApplication::processEvents();
        item->setSelected(false);
        QCoreApplication::processEvents();
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ZoomPatch"), Qt::LeftButton);
        const QRectF shown = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
        const QRectF wanted = item->sceneBoundingRect().adjusted(-50, -50, 50, 50);
        QVERIFY2(shown.contains(wanted.adjusted(2, 2, -2, -2)), qPrintable(QStringLiteral(
            "%1 %2 %3 %4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // Tight along one axis (fitInView leaves a small border of its own).
        const bool tightX = shown.width() < wanted.width() * 1.05;
        const bool tightY = shown.height() < wanted.height() * 1.05;
        QVERIFY(tightX || tightY);
        QVERIFY(!shown.contains(QPointF(0, 0)));
    }

    void zoomToPatchOnAnEmptyCanvasDoesNothing()
    {
        const QTransform before = m_view->transform();
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_ZoomPatch"), Qt::LeftButton);
        QCOMPARE(m_view->transform(), before);
    }

    void zoomToRectangleArmsOnceAndShowsIt()
    {
        auto *button = namedChild<QPushButton>(*m_window, "btn_selectPatch");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_view->isZoomToRectMode());
        QCOMPARE(normalBackground(button), QStringLiteral("rgb(225, 70, 16)"));
        // A second click re-arms it whatever the checked state says.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(m_view->isZoomToRectMode());

        const double scaleBefore = m_view->transform().m11();
        QWidget *viewport = m_view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(viewport, QPoint(160, 140));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 150));
        QVERIFY(!m_view->isZoomToRectMode());
        QVERIFY(m_view->transform().m11() > scaleBefore);
        QCOMPARE(normalBackground(button), QStringLiteral("rgb(50, 50, 50)"));
        QVERIFY(!button->isChecked());
    }

private:
    LedGraphView *m_view = nullptr;
};

QTEST_MAIN(TestGuiPatchViewTools)
#include "test_gui_patchviewtools.moc"
