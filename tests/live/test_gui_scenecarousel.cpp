// The scene carousel driven with the mouse: a drag of more than half a step (100 pixels) turns the
// ring by one scene, less snaps back, a short click on the middle scene expands it, and the
// group overlay follows the scene it belongs to with its design geometry.

#include "live/groupsceneitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QDeadlineTimer>
#include <QTest>
#include <QEvent>

namespace {

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at `from`, move in steps of at most 10 pixels to `to`, release there.
void drag(SceneCarouselView &view, QPoint from, QPoint to)
{
    QWidget *port = view.viewport();
    sendMouse(port, QEvent::MouseButtonPress, from, Qt::LeftButton);
    QPoint at = from;
    while (at != to) {
        const QPoint step(std::clamp(to.x() - at.x(), -10, 10), std::clamp(to.y() - at.y(), -10, 10));
        at += step;
        sendMouse(port, QEvent::MouseMove, at, Qt::LeftButton);
    }
    sendMouse(port, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

struct Ring {
    SceneCarouselView view;
    explicit Ring(int scenes)
    {
        view.resize(450, 276);
        view.show();
        for (int i = 0; i < scenes; ++i)
            view.addScene(new VideoSceneItem(i + 1));
        // A collapse turns movement on, as it does after the main window first shows scenes.
        view.setSceneExpandState(false, false);
    }
    QSizeF port() const { return QSizeF(view.viewport()->size()); }
    QPoint middle() const { return QPointF(port().width() / 2, port().height() / 2).toPoint(); }
    // Top-left of the middle scene in the ring (0.75 of the viewport, centred).
    QPointF middleTopLeft() const
    {
        return QPointF(port().width() / 2 - 0.75 * port().width() / 2,
                       port().height() / 2 - 0.75 * port().height() / 2);
    }
};

// The button variant: every scene paired with its own button on a panel beside the ring.
struct ButtonRing {
    SceneCarouselView view;
    QWidget panel;
    explicit ButtonRing(int scenes)
    {
        view.resize(450, 276);
        view.show();
        for (int i = 0; i < scenes; ++i)
            view.addScene(new SceneItemButton(i, &panel), new VideoSceneItem(i + 1));
        view.setSceneExpandState(false, false);
    }
    QList<int> activeButtons() const
    {
        QList<int> active;
        for (int i = 0; i < view.getTotalItemCount(); ++i) {
            if (view.buttonAt(i)->isActive())
                active.append(i);
        }
        return active;
    }
};

QList<QPolygonF> twoLeds()
{
    return {QPolygonF(QRectF(0, 0, 1, 1)), QPolygonF(QRectF(9, 9, 1, 1))};
}

// An overlay that counts its paints.
class CountedOverlay : public GroupSceneItem
{
public:
    using GroupSceneItem::GroupSceneItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        ++paints;
        GroupSceneItem::paint(painter, option, widget);
    }
    int paints = 0;
};


// Counts the paint events a widget receives.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *target) : QObject(target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The carousel in a window painted as the main window is: a gradient behind the view.
struct Hosted {
    QWidget host;
    SceneCarouselView *view = nullptr;
    Hosted()
    {
        host.setObjectName(QStringLiteral("host"));
        host.setStyleSheet(QStringLiteral(
            "QWidget#host { background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0, "
            "stop:0 rgba(20, 20, 20, 255), stop:0.5 rgba(40, 40, 40, 255), "
            "stop:1 rgba(85, 85, 85, 255)); }"));
        host.resize(520, 340);
        view = new SceneCarouselView(&host);
        view->setGeometry(30, 30, 450, 276);
        for (int i = 0; i < 3; ++i)
            view->addScene(new VideoSceneItem(i + 1));
        host.show();
    }
    // What the X server shows of the view, and what a whole repaint of the window gives there.
    QImage onScreen() const
    {
        const QPoint at = view->mapTo(&host, QPoint(0, 0));
        return host.screen()
            ->grabWindow(host.winId(), at.x(), at.y(), view->width(), view->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage repainted()
    {
        return host.grab(view->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

QImage circleFrame(int step)
{
    QImage frame(640, 480, QImage::Format_ARGB32);
    frame.fill(Qt::black);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(320, 240), 40.0 + 10 * step, 40.0 + 10 * step);
    return frame;
}

// Lets every paint that is due happen.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(60);
    }
}

} // namespace

class TestSceneCarousel : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfTheRing()
    {
        Ring one(1);
        QVERIFY(QTest::qWaitForWindowExposed(&one.view));
        VideoSceneItem *only = one.view.getCurrentVideoItem();
        QCOMPARE(only->scale(), 0.75);
        QCOMPARE(only->rect(), QRectF(QPointF(0, 0), one.port()));
        QCOMPARE(only->pos(), one.middleTopLeft());

        Ring two(2);
        QVERIFY(QTest::qWaitForWindowExposed(&two.view));
        VideoSceneItem *second = two.view.videoItemAt(1);
        // d = -1 (wrapped): one step to the left at the side size.
        QCOMPARE(second->scale(), 0.5625);
        const double width = two.port().width();
        QCOMPARE(second->pos().x() + 0.5625 * width / 2, width / 2 - 0.6 * width);
        QCOMPARE(second->zValue(), -1.0);
    }

    void dragTurnsTheRing_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expectedIndex");
        QTest::newRow("120 px left moves one scene on") << -120 << 1;
        QTest::newRow("80 px left snaps back") << -80 << 0;
        QTest::newRow("exactly 100 px moves on (halves away from zero)") << -100 << 1;
        QTest::newRow("120 px right moves one scene back (wraps)") << 120 << 9;
        QTest::newRow("250 px left moves one scene on") << -250 << 1;
        QTest::newRow("310 px left moves two scenes on") << -310 << 2;
    }

    void dragTurnsTheRing()
    {
        QFETCH(int, dx);
        QFETCH(int, expectedIndex);
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        QSignalSpy selected(&ring.view, &SceneCarouselView::UpdateSelectedScene);
        const QPoint start = ring.middle() + QPoint(dx < 0 ? 150 : -150, 0);
        drag(ring.view, start, start + QPoint(dx, 0));
        QVERIFY(ring.view.isSnapping());
        QTRY_COMPARE(selected.count(), 1);
        QCOMPARE(ring.view.getCurrentWindowIndex(), expectedIndex);
        QCOMPARE(ring.view.scrollOffset(), 0.0);
        QVERIFY(!ring.view.isAnySceneExpanded());
    }

    void shortClickOnTheMiddleExpands()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        QSignalSpy interaction(&ring.view, &SceneCarouselView::interactionRequired);
        // Four pixels (Manhattan) is still a click.
        drag(ring.view, ring.middle(), ring.middle() + QPoint(2, 2));
        QVERIFY(ring.view.isExpandAnimating());
        QTRY_VERIFY(ring.view.getCurrentVideoItem()->isExpanded());
        QCOMPARE(interaction.count(), 1);
        QCOMPARE(interaction.first().first().toBool(), true);
        QVERIFY(!ring.view.getMovementState());
        QCOMPARE(ring.view.getCurrentVideoItem()->pos(), QPointF(0, 0));
        QCOMPARE(ring.view.getCurrentVideoItem()->scale(), 1.0);
        QVERIFY(!ring.view.videoItemAt(1)->isVisible());
    }

    void fivePixelsIsADragAndSideClicksDoNothing()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        drag(ring.view, ring.middle(), ring.middle() + QPoint(3, 2));
        QVERIFY(!ring.view.isExpandAnimating());
        QTRY_VERIFY(!ring.view.isSnapping());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        QVERIFY(!ring.view.isAnySceneExpanded());

        // A click on the right-hand neighbour.
        drag(ring.view, QPoint(440, 138), QPoint(440, 138));
        QVERIFY(!ring.view.isExpandAnimating());
        QVERIFY(!ring.view.isAnySceneExpanded());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
    }

    void doubleClicksDoNothing()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        QTest::mouseDClick(ring.view.viewport(), Qt::LeftButton, {}, QPoint(440, 138));
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        QVERIFY(!ring.view.isAnySceneExpanded());
    }

    void overlayFollowsItsScene()
    {
        Ring ring(10);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        // Owned here; while attached, the view takes it out of its scene when it goes.
        GroupSceneItem &overlay = *new GroupSceneItem(twoLeds(), QSize(450, 276));
        overlay.setGeometry(QRectF(0, 0, 100, 60));
        overlay.setPos(40, 20);
        ring.view.setActiveGroupItem(&overlay);
        QCOMPARE(ring.view.getOriginalGroupPos(), QPointF(40, 20));
        QCOMPARE(ring.view.getOriginalGroupScale(), 1.0);

        // In the ring the overlay lies over the middle scene at 0.75 of its design geometry.
        ring.view.setSceneExpandState(false, false);
        const QPointF middleTopLeft = ring.middleTopLeft();
        QCOMPARE(overlay.parentItem(), nullptr);
        QCOMPARE(overlay.pos(), middleTopLeft + QPointF(40, 20) * 0.75);
        QCOMPARE(overlay.scale(), 0.75);
        QCOMPARE(overlay.zValue(), 9999.0);

        // Turning the ring leaves it over the (new) middle scene; expanding attaches it there
        // with its design geometry.
        drag(ring.view, QPoint(400, 138), QPoint(280, 138));
        QTRY_VERIFY(!ring.view.isSnapping());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 1);
        QCOMPARE(overlay.pos(), middleTopLeft + QPointF(40, 20) * 0.75);
        ring.view.setSceneExpandState(true, false);
        QCOMPARE(overlay.parentItem(), ring.view.getCurrentVideoItem());
        QCOMPARE(overlay.pos(), QPointF(40, 20));
        QCOMPARE(overlay.scale(), 1.0);

        // The operator moves it on the expanded scene; a collapse remembers the new place.
        overlay.setPos(60, 30);
        ring.view.setSceneExpandState(false, false);
        QCOMPARE(ring.view.getOriginalGroupPos(), QPointF(60, 30));
        QCOMPARE(overlay.pos(), middleTopLeft + QPointF(60, 30) * 0.75);
        ring.view.setActiveGroupItem(nullptr);
        ring.view.scene()->removeItem(&overlay);
        delete &overlay;
    }

    void indicesAndRemoval()
    {
        Ring ring(3);
        ring.view.setCurrentSceneByIndex(2, false);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 2);
        ring.view.removeScene(2);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 1);
        QCOMPARE(ring.view.videoItemAt(1)->sceneIndex(), 2);
        ring.view.setCurrentSceneByIndex(-1, false);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        ring.view.setCurrentSceneByIndex(2, false);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        ring.view.removeScene(1);
        ring.view.removeScene(0);
        QCOMPARE(ring.view.getTotalItemCount(), 0);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 0);
        QVERIFY(ring.view.getCurrentVideoItem() == nullptr);
    }

    void loadingNeverAnimates()
    {
        Ring ring(4);
        ring.view.setLoadingState(true);
        ring.view.setSceneExpandState(true, true);
        QVERIFY(!ring.view.isExpandAnimating());
        QVERIFY(ring.view.getCurrentVideoItem()->isExpanded());
    }

    void framesReachOnlyAVisibleView()
    {
        Ring ring(2);
        QImage frame(64, 36, QImage::Format_RGB32);
        frame.fill(Qt::green);
        ring.view.hide();
        ring.view.setCurrentDisplaysFrame(frame);
        QVERIFY(ring.view.getCurrentVideoItem()->currentFrame().isNull());
        ring.view.show();
        ring.view.setCurrentDisplaysFrame(frame);
        QCOMPARE(ring.view.getCurrentVideoItem()->currentFrame().size(), QSize(64, 36));
        QCOMPARE(ring.view.getCurrentVideoItem()->opacity(), 0.6);
    }

    void framesLeaveTheOverlayColoursToTheRenderThread()
    {
        // The overlay shows the colours the render thread sampled for the wire (handed over
        // through its link); the picture shown in the tile does not sample them a second time.
        Ring ring(2);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        GroupSceneItem &overlay = *new GroupSceneItem(twoLeds(), QSize(450, 276));
        overlay.setGeometry(QRectF(0, 0, 100, 60));
        ring.view.setActiveGroupItem(&overlay);
        ring.view.setSceneExpandState(true, false);
        QVERIFY(overlay.isVisible());
        overlay.takeHandedOverColors({Qt::blue, Qt::yellow});
        QImage frame(450, 276, QImage::Format_RGB32);
        frame.fill(Qt::green);
        ring.view.setCurrentDisplaysFrame(frame);
        QCOMPARE(ring.view.getCurrentVideoItem()->currentFrame().size(), frame.size());
        QCOMPARE(overlay.getLedColors(), (QList<QColor>{Qt::blue, Qt::yellow}));
        ring.view.setActiveGroupItem(nullptr);
        ring.view.scene()->removeItem(&overlay);
        delete &overlay;
    }

    // A still picture's colours are handed over at the frame rate, the same each time (the
    // playlist editor's preview hands the displayed group's colours to its overlay): the overlay
    // is painted again only when a colour changed. Every hand-over still reaches the handler the
    // LED simulation follows.
    void unchangedColoursPaintNothing()
    {
        Ring ring(2);
        QVERIFY(QTest::qWaitForWindowExposed(&ring.view));
        auto &overlay = *new CountedOverlay(twoLeds(), QSize(450, 276));
        int handedOver = 0;
        overlay.setColorsHandedOverHandler([&handedOver] { ++handedOver; });
        overlay.setGeometry(QRectF(0, 0, 100, 60));
        ring.view.setActiveGroupItem(&overlay);
        ring.view.setSceneExpandState(true, false);
        QVERIFY(overlay.isVisible());
        overlay.takeHandedOverColors({Qt::blue, Qt::yellow});
        QTRY_VERIFY(overlay.paints > 0);
        // Whatever else was due (the expand animation, exposures) is painted first: on a loaded
        // machine that takes a while, so wait until the count stands still.
        QDeadlineTimer settle(20000);
        for (int last = -1; overlay.paints != last && !settle.hasExpired();) {
            last = overlay.paints;
            QTest::qWait(300);
        }
        const int painted = overlay.paints;
        for (int frame = 0; frame < 5; ++frame) {
            overlay.takeHandedOverColors({Qt::blue, Qt::yellow});
            QTest::qWait(50);
        }
        QCOMPARE(overlay.paints, painted);
        QCOMPARE(handedOver, 6);
        overlay.takeHandedOverColors({Qt::blue, Qt::red});
        QTRY_VERIFY(overlay.paints > painted);
        QCOMPARE(overlay.getLedColors(), (QList<QColor>{Qt::blue, Qt::red}));
        // Fewer colours than LEDs: the rest turn black, once.
        overlay.takeHandedOverColors({Qt::blue});
        QTRY_COMPARE(overlay.getLedColors(), (QList<QColor>{Qt::blue, Qt::black}));
        QTest::qWait(200);
        const int blackened = overlay.paints;
        overlay.takeHandedOverColors({Qt::blue});
        overlay.takeHandedOverColors({Qt::blue, Qt::black});
        QTest::qWait(200);
        QCOMPARE(overlay.paints, blackened);
        ring.view.setActiveGroupItem(nullptr);
        ring.view.scene()->removeItem(&overlay);
        delete &overlay;
    }

    void buttonsFollowTheCurrentScene()
    {
        ButtonRing ring(4);
        QCOMPARE(ring.activeButtons(), QList<int>{0});
        ring.view.setCurrentSceneByIndex(2, false);
        SceneItemButton *second = ring.view.buttonAt(1);
        // Removing the current scene hands its button back and renumbers the rest.
        SceneItemButton *removed = ring.view.removeScene();
        QCOMPARE(removed->text(), QStringLiteral("Scene 3"));
        delete removed;
        QCOMPARE(ring.view.getTotalItemCount(), 3);
        QCOMPARE(ring.view.getCurrentWindowIndex(), 2);
        QCOMPARE(ring.view.buttonAt(1), second);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ring.view.buttonAt(i)->text(), QString::number(i + 1));
        QCOMPARE(ring.activeButtons(), QList<int>{2});
        delete ring.view.removeScene();
        QCOMPARE(ring.view.getCurrentWindowIndex(), 1);
        QCOMPARE(ring.activeButtons(), QList<int>{1});
        delete ring.view.removeScene();
        delete ring.view.removeScene();
        QCOMPARE(ring.view.getTotalItemCount(), 0);
        QVERIFY(ring.view.removeScene() == nullptr);
    }

    void removingAnExpandedSceneCollapsesFirst()
    {
        ButtonRing ring(3);
        ring.view.setSceneExpandState(true, false);
        QSignalSpy collapsed(&ring.view, &SceneCarouselView::expandStateChanged);
        delete ring.view.removeScene();
        QCOMPARE(collapsed.count(), 1);
        QVERIFY(!ring.view.isAnySceneExpanded());
        QCOMPARE(ring.view.getTotalItemCount(), 2);
        QVERIFY(ring.view.getCurrentVideoItem()->isVisible());
    }

    void buttonPositions_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("first") << 0 << 0 << QPoint(5, 5);
        QTest::newRow("end of first row") << 4 << 0 << QPoint(345, 5);
        QTest::newRow("second row, scrolled") << 7 << 10 << QPoint(175, 30);
        QTest::newRow("third row, scrolled") << 10 << 40 << QPoint(5, 35);
    }

    void buttonPositions()
    {
        QFETCH(int, entry);
        QFETCH(int, scroll);
        QFETCH(QPoint, pos);
        ButtonRing ring(11);
        ring.view.updateSceneButtonsPos(scroll);
        QCOMPARE(ring.view.buttonAt(entry)->pos(), pos);
    }

    void buttonSnapsTheShortWayRound_data()
    {
        QTest::addColumn<int>("scenes");
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("steps");
        QTest::newRow("backwards over the end") << 10 << 8 << -2.0;
        QTest::newRow("forwards") << 10 << 3 << 3.0;
        QTest::newRow("half way goes forwards") << 10 << 5 << 5.0;
        QTest::newRow("odd count") << 5 << 3 << -2.0;
    }

    void buttonSnapsTheShortWayRound()
    {
        QFETCH(int, scenes);
        QFETCH(int, target);
        QFETCH(double, steps);
        ButtonRing ring(scenes);
        QSignalSpy pressed(&ring.view, &SceneCarouselView::MousePressed);
        QSignalSpy selected(&ring.view, &SceneCarouselView::UpdateSelectedScene);
        // The user clicks the target's button on its panel.
        for (int i = 0; i < scenes; ++i)
            QObject::connect(ring.view.buttonAt(i), &SceneItemButton::mouseClicked, &ring.view,
                             qOverload<SceneItemButton *>(
                                 &SceneCarouselView::onMouseClickedEventButton));
        ring.view.updateSceneButtonsPos(0);
        ring.panel.resize(440, 80);
        ring.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ring.panel));
        QTest::mouseClick(ring.view.buttonAt(target), Qt::LeftButton);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(ring.activeButtons(), QList<int>{target});
        QVERIFY(ring.view.isSnapping());
        auto *snap = ring.view.findChild<QVariantAnimation *>();
        QVERIFY(snap);
        QCOMPARE(snap->endValue().toDouble(), steps);
        QCOMPARE(snap->duration(), 300);
        QTRY_VERIFY(!ring.view.isSnapping());
        QCOMPARE(ring.view.getCurrentWindowIndex(), target);
        QCOMPARE(ring.view.scrollOffset(), 0.0);
        QCOMPARE(selected.count(), 1);
        QVERIFY(!ring.view.isAnySceneExpanded());
    }

    void buttonOfTheCurrentSceneTogglesExpansion()
    {
        ButtonRing ring(3);
        SceneItemButton *first = ring.view.buttonAt(0);
        ring.view.onMouseClickedEventButton(first);
        QVERIFY(ring.view.isExpandAnimating());
        QTRY_VERIFY(ring.view.getCurrentVideoItem()->isExpanded());
        // With an expanded scene another button moves the expansion to its scene.
        ring.view.onMouseClickedEventButton(ring.view.buttonAt(2));
        QCOMPARE(ring.view.getCurrentWindowIndex(), 2);
        QTRY_VERIFY(ring.view.getCurrentVideoItem()->isExpanded());
        QVERIFY(!ring.view.videoItemAt(0)->isExpanded());
        QCOMPARE(ring.activeButtons(), QList<int>{2});
        // The no-argument slot acts on the active button: collapse.
        QSignalSpy collapsed(&ring.view, &SceneCarouselView::expandStateChanged);
        ring.view.onMouseClickedEventButton();
        QCOMPARE(collapsed.count(), 1);
        QVERIFY(!ring.view.isAnySceneExpanded());
        QCOMPARE(ring.view.getCurrentWindowIndex(), 2);
    }

    void strayButtonsDoNothing()
    {
        ButtonRing ring(3);
        QSignalSpy pressed(&ring.view, &SceneCarouselView::MousePressed);
        ring.view.onMouseClickedEventButton(nullptr);
        QCOMPARE(pressed.count(), 0);
        // A button of no entry is reported as a press and changes nothing else.
        SceneItemButton stranger(9, &ring.panel);
        ring.view.onMouseClickedEventButton(&stranger);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(ring.activeButtons(), QList<int>{0});
        QVERIFY(!ring.view.isSnapping());
        QVERIFY(!ring.view.isExpandAnimating());
        // Without an active button the no-argument slot does nothing.
        ring.view.buttonAt(0)->setActive(false);
        ring.view.onMouseClickedEventButton();
        QCOMPARE(pressed.count(), 1);
        // Scenes added without buttons keep null buttons.
        Ring plain(2);
        QVERIFY(plain.view.buttonAt(0) == nullptr);
        plain.view.updateSceneButtonsPos(0);
        QVERIFY(plain.view.removeScene() == nullptr);
        QCOMPARE(plain.view.getTotalItemCount(), 1);
    }

    // While the expanded tile covers the view, a new picture repaints the view's viewport
    // alone: not the window behind it, nor the view's border. The screen shows what a whole
    // repaint of the window gives, expanded and again in the ring, where the window shows
    // between the tiles.
    void framesRepaintOnlyTheCoveredViewport()
    {
        Hosted hosted;
        QVERIFY(QTest::qWaitForWindowExposed(&hosted.host));
        SceneCarouselView &view = *hosted.view;
        view.setSceneExpandState(true, false);
        view.setCurrentDisplaysFrame(circleFrame(0));
        settle();
        PaintCount hostPaints(&hosted.host);
        PaintCount viewPaints(&view);
        PaintCount portPaints(view.viewport());
        for (int step = 1; step <= 5; ++step) {
            view.setCurrentDisplaysFrame(circleFrame(step));
            QTest::qWait(40);
        }
        settle();
        QVERIFY(portPaints.count >= 1);
        QCOMPARE(hostPaints.count, 0);
        QCOMPARE(viewPaints.count, 0);
        QTRY_COMPARE(hosted.onScreen(), hosted.repainted());

        view.setSceneExpandState(false, false);
        view.setCurrentDisplaysFrame(circleFrame(2));
        settle();
        const int ringHostPaints = hostPaints.count;
        view.setCurrentDisplaysFrame(circleFrame(3));
        settle();
        QVERIFY(hostPaints.count > ringHostPaints);
        QTRY_COMPARE(hosted.onScreen(), hosted.repainted());

        view.setSceneExpandState(true, false);
        view.setCurrentDisplaysFrame(circleFrame(4));
        settle();
        QTRY_COMPARE(hosted.onScreen(), hosted.repainted());
    }
};

QTEST_MAIN(TestSceneCarousel)
#include "test_gui_scenecarousel.moc"
