// The 3D scene view driven with the mouse under a real display: orbiting, panning, the wheel
// zooming about the cursor, the fit button, the automatic motion and the geometry it gives its
// renderer.

#include "live/view3d/scenecarouselview3d.h"
#include "live/view3d/universal3drenderer.h"

#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>
#include <QTest>
#include <QEvent>

#include <cmath>

namespace {

// Sends one vertical wheel turn. The pixel delta stays empty, so the handler has only the angle
// delta to go by; 120 is one notch of a common wheel.
void sendWheel(QWidget *viewport, QPoint at, int angleDelta)
{
    QWheelEvent event(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(),
                      QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // sendEvent delivers before it returns, so a check on the next line already sees the new
    // camera values, and the event may live on the stack.
    QApplication::sendEvent(viewport, &event);
}

// A move reports no button of its own; `held` carries the buttons that are down, which is what
// tells a drag from a plain hover.
void sendMove(QWidget *viewport, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Where the renderer draws a model point, in view coordinates (the renderer's origin is the
// middle of the view).
QPointF screenOf(const _3DSceneCarouselView &view, const QVector3D &p)
{
    const Universal3DRenderer *r = view.getRenderer();
    // The rotated depth is not used below: each point gets the same scale, so the projection is
    // parallel. At zoom 1 a distance of 300 gives one pixel per model unit, 150 gives two.
    const QVector3D q = Core::rotatePoint(p, r->rotationX, r->rotationY, 0);
    const double s = r->zoom * 300.0 / r->distance;
    return QPointF(view.width() / 2 + r->panX + q.x() * s, view.height() / 2 + r->panY + q.y() * s);
}

// Counts the timer events of the 16 ms repaint ticks and the renderer's paints.
class TickCounter : public QObject
{
public:
    int ticks = 0;
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            // Installed on the application, the filter sees timer events of unrelated objects too,
            // so both the QTimer cast and the 16 ms interval are needed to pick out the ticks.
            auto *timer = qobject_cast<QTimer *>(object);
            if (timer && timer->interval() == 16)
                ++ticks;
        }
        // Returning false passes the event on; true would swallow the tick and stop the repaints
        // being counted.
        return false;
    }
};

class CountingRenderer : public Universal3DRenderer
{
public:
    int paints = 0;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override
    {
        ++paints;
        Universal3DRenderer::paint(painter, option, widget);
    }
};

} // namespace

// Each test builds its own view, and the expected values start from a fresh camera: rotationX 0.3,
// rotationY 0.7, distance 300.
class TestGuiView3D : public QObject
{
    Q_OBJECT

private slots:
    void aStartedRendererTicksOnlyWhileItsViewShows_data()
    {
        QTest::addColumn<bool>("hideTheWindow"); // else the view alone is hidden
        QTest::newRow("window hidden") << true;
        QTest::newRow("view hidden in a shown window") << false;
    }

    // Separates two states: running (started and not yet stopped) and ticking (the timer is live),
    // which also needs the view to be showing.
    void aStartedRendererTicksOnlyWhileItsViewShows()
    {
        QFETCH(bool, hideTheWindow);
        // Declared before the host, so it outlives the widgets whose events it watches.
        TickCounter counter;
        qApp->installEventFilter(&counter);
        QWidget host;
        host.resize(900, 600);
        auto *view = new _3DSceneCarouselView(&host);
        auto *renderer = new CountingRenderer;
        view->setRenderer(renderer);
        QList<QVector3D> points{QVector3D(0, 0, 0), QVector3D(10, 0, 0)};
        view->create3DModel(points);
        // Started before its window opens, as the main window and the preview windows do.
        view->startRenderer();
        QVERIFY(renderer->isRunning());
        QVERIFY(!renderer->isTicking());
        // 200 ms has room for about twelve 16 ms ticks, so a count of 0 means the timer is off,
        // not merely late.
        QTest::qWait(200);
        QCOMPARE(counter.ticks, 0);

        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(renderer->isTicking());
        // Taken after the exposure, so paints from opening the window do not count towards the two
        // demanded below.
        const int paintsBefore = renderer->paints;
        QTRY_VERIFY(counter.ticks >= 3);
        QTRY_VERIFY(renderer->paints >= paintsBefore + 2);

        if (hideTheWindow)
            host.hide();
        else
            view->hide();
        QVERIFY(renderer->isRunning());
        QVERIFY(!renderer->isTicking());
        // Drops the ticks counted while the view was showing; the wait below must add none. The
        // count is then still 0 when the view shows again, so the three ticks awaited there are
        // new ones.
        counter.ticks = 0;
        QTest::qWait(200);
        QCOMPARE(counter.ticks, 0);

        // Shown again, it ticks again; stopped, it stays still whatever shows.
        if (hideTheWindow)
            host.show();
        else
            view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(renderer->isTicking());
        QTRY_VERIFY(counter.ticks >= 3);
        view->stopRenderer();
        QVERIFY(!renderer->isRunning());
        QVERIFY(!renderer->isTicking());
        // Showing the view restarts the ticks only for a running renderer, so hiding and showing
        // after a stop must leave it still.
        view->hide();
        view->show();
        QVERIFY(!renderer->isTicking());
        qApp->removeEventFilter(&counter);
    }

    void geometryCentresTheRendererAndPlacesTheFitButton()
    {
        QWidget host;
        host.resize(900, 600);
        _3DSceneCarouselView view(&host);
        QCOMPARE(view.geometry(), QRect(410, 10, 450, 300));
        // Odd sizes pin down the rounding: 601 / 2 and 401 / 2 are cut to 300 and 200, so the
        // origin lies at whole pixels and the rectangle keeps its full size.
        view.SetGeometry(QRect(0, 0, 601, 401));
        QCOMPARE(view.getRenderer()->boundingRect(), QRectF(-300, -200, 601, 401));
        QCOMPARE(view.QGraphicsView::scene()->sceneRect(), QRectF(-300, -200, 601, 401));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QPushButton *fit = view.fitToWindowButton();
        QCOMPARE(fit->text(), QStringLiteral("Fit to Window"));
        // The button keeps 8 pixels from the right edge, but its left edge never goes below 8,
        // even in a view narrower than the button.
        QCOMPARE(fit->x(), std::max(8, view.width() - fit->width() - 8));
        QCOMPARE(fit->y(), 8);
        view.resize(300, 200);
        QCOMPARE(view.getRenderer()->boundingRect(), QRectF(-150, -100, 300, 200));
        QCOMPARE(fit->x(), std::max(8, 300 - fit->width() - 8));
    }

    void draggingOrbitsWithTheLeftAndPansWithTheMiddleButton()
    {
        _3DSceneCarouselView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Universal3DRenderer *r = view.getRenderer();
        // A graphics view gets its mouse input through its viewport, so events go there and not to
        // the view itself.
        QWidget *vp = view.viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        // 10 pixels right and 5 down at 0.01 radians per pixel: rotationY grows by 0.10 and
        // rotationX by 0.05.
        sendMove(vp, QPoint(110, 105), Qt::LeftButton);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, QPoint(110, 105));
        QVERIFY(std::abs(r->rotationY - (0.7 + 0.10)) < 1e-9);
        QVERIFY(std::abs(r->rotationX - (0.3 + 0.05)) < 1e-9);

        QTest::mousePress(vp, Qt::MiddleButton, Qt::NoModifier, QPoint(50, 50));
        // Panning follows the cursor pixel for pixel: 57 - 50 = 7 and 41 - 50 = -9.
        sendMove(vp, QPoint(57, 41), Qt::MiddleButton);
        QTest::mouseRelease(vp, Qt::MiddleButton, Qt::NoModifier, QPoint(57, 41));
        QCOMPARE(r->panX, 7.0);
        QCOMPARE(r->panY, -9.0);
        QVERIFY(std::abs(r->rotationY - 0.8) < 1e-9); // panning does not orbit

        // Moving with no button held changes nothing.
        sendMove(vp, QPoint(200, 150));
        QCOMPARE(r->panX, 7.0);
        QVERIFY(std::abs(r->rotationX - 0.35) < 1e-9);
    }

    // The expected distance is 300 less 20 per notch: 120 gives 280, -360 gives 360 and 60 gives
    // 290.
    void theWheelKeepsThePointUnderTheCursor_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("angleDelta");
        QTest::addColumn<double>("distance");
        QTest::newRow("one notch in, right of centre") << QPoint(330, 90) << 120 << 280.0;
        QTest::newRow("three notches out, top left") << QPoint(20, 30) << -360 << 360.0;
        QTest::newRow("half a notch, centre") << QPoint(225, 150) << 60 << 290.0;
    }
    void theWheelKeepsThePointUnderTheCursor()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, angleDelta);
        QFETCH(double, distance);
        _3DSceneCarouselView view;
        view.SetGeometry(QRect(0, 0, 450, 300));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Universal3DRenderer *r = view.getRenderer();
        // A pan away from zero makes the test fail if zooming about the cursor leaves the pan out
        // of its sums.
        r->panX = 12;
        r->panY = -7;
        sendMove(view.viewport(), cursor);
        // The model point under the cursor before the wheel turns (front view: x' = x).
        r->SetViewDirection(ilo::Front);
        // Inverts screenOf for the front view. With the pan at 12, -7, the cursor at 330, 90 in a
        // 450 x 300 view lies 93 pixels right of and 53 above the drawn origin; dividing by the
        // scale gives model units.
        const double s0 = r->zoom * 300.0 / r->distance;
        const QVector3D under((cursor.x() - view.width() / 2 - r->panX) / s0,
                              (cursor.y() - view.height() / 2 - r->panY) / s0, 0);
        // Checks the inversion itself before the wheel turns, so a later failure points at the
        // zoom. The tolerance allows for the floats in QVector3D.
        QVERIFY((screenOf(view, under) - QPointF(cursor)).manhattanLength() < 1e-3);
        sendWheel(view.viewport(), cursor, angleDelta);
        QCOMPARE(r->distance, distance);
        QVERIFY2((screenOf(view, under) - QPointF(cursor)).manhattanLength() < 1e-3,
                 qPrintable(QStringLiteral("%1,%2").arg(screenOf(view, under).x())
                                .arg(screenOf(view, under).y())));
    }

    void theWheelKeepsTheDistanceInRange()
    {
        _3DSceneCarouselView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Universal3DRenderer *r = view.getRenderer();
        // One notch in would give 20 - 20 = 0, which is held at the lower limit of 5. Below, 14990
        // + 40 = 15030 is held at 15000.
        r->distance = 20;
        sendWheel(view.viewport(), QPoint(10, 10), 120);
        QCOMPARE(r->distance, 5.0);
        r->distance = 14990;
        sendWheel(view.viewport(), QPoint(10, 10), -240);
        QCOMPARE(r->distance, 15000.0);
        // A fit may leave the range; the next wheel step brings the distance back.
        r->distance = 2.0;
        sendWheel(view.viewport(), QPoint(10, 10), -120);
        // The step is added before the limits apply: 2 + 20 = 22. Limiting first would give 5 + 20
        // = 25.
        QCOMPARE(r->distance, 22.0);
    }

    void fitButtonFitsTheModel()
    {
        _3DSceneCarouselView view;
        view.SetGeometry(QRect(0, 0, 450, 300));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.SetViewDirection(ilo::Front);
        QList<QVector3D> model{QVector3D(-50, -10, 0), QVector3D(50, 10, 0)};
        view.create3DModel(model);
        QTest::mouseClick(view.fitToWindowButton(), Qt::LeftButton);
        // The model is 100 wide and 20 high. Filling 82 % of the view allows a scale of 3.69
        // across and 12.3 down; the smaller one wins so that both fit.
        QVERIFY(std::abs(view.getRenderer()->scale() - 0.82 * 450 / 100) < 1e-6);
        view.clear3DModel();
        QVERIFY(view.getRenderer()->ledModel().isEmpty());
    }

    void automaticMotionSwingsAndAPressStopsIt()
    {
        _3DSceneCarouselView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Universal3DRenderer *r = view.getRenderer();
        QVERIFY(!view.isAutoMovementActive());
        view.startAutoMovement();
        QVERIFY(view.isAutoMovementActive());
        // Called by hand before the event loop can run the timer, so exactly one step of 0.02 has
        // been made and the angles can be computed.
        view.onAutoMovementTimer();
        // The y swing starts at phase 1.5: sin(1.514) × π/4 ≈ 0.783 at once.
        QVERIFY(std::abs(r->rotationY - (0.7 + std::sin(0.7 * 0.02 + 1.5) * M_PI / 4)) < 1e-9);
        // The swing is added to the starting angle: sin(0.02) × π/4 is about 0.016, so rotationX
        // barely moves on the first step.
        QVERIFY(std::abs(r->rotationX - (0.3 + std::sin(0.02) * M_PI / 4)) < 1e-9);
        // A press alone ends the motion, and the angles stay where the swing left them instead of
        // going back to the start.
        QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(!view.isAutoMovementActive());
        const double kept = r->rotationY;
        QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(r->rotationY, kept);
        // The timer drives it on its own.
        const double before = r->rotationX;
        view.startAutoMovement();
        QTRY_VERIFY(r->rotationX != before);
        view.stopAutoMovement();
        QVERIFY(!view.isAutoMovementActive());
    }

    void pumpValuesOfEveryKineticItemAreReducedToThePumps()
    {
        _3DSceneCarouselView view;
        view.createKineticPumpModel({QVector3D(0, 0, 0), QVector3D(10, 0, 0)});
        // Four kinetic items; items 1 and 3 carry the pumps.
        view.setPumpValueSource(4, {1, 3});
        // Four values match the declared item count, so entries 1 and 3 are picked: 12.5 goes to
        // the first pump and 50 to the second.
        view.updatePumpLengths({0.0f, 12.5f, 0.0f, 50.0f});
        const auto &pumps = view.getRenderer()->pumpModel();
        QCOMPARE(pumps.at(0).length, 12.5f);
        QCOMPARE(pumps.at(1).length, 50.0f);
        // A list of the pumps' own length is taken as it is; others are ignored.
        view.updatePumpLengths({3.0f, 4.0f});
        QCOMPARE(pumps.at(1).length, 4.0f);
        // Three values match neither the two pumps nor the four items, so the lengths from the
        // last accepted list stay.
        view.updatePumpLengths({1.0f, 1.0f, 1.0f});
        QCOMPARE(pumps.at(1).length, 4.0f);
    }
};

QTEST_MAIN(TestGuiView3D)
#include "test_gui_view3d.moc"
