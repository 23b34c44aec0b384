/*
 * Hosts one renderer item in a scene of its own and steers its camera by writing the item's public
 * rotation, pan and distance fields. Models, colours and pump lengths are handed on to the item,
 * with a fit added for a model that needs one. Size changes run through adaptToSize(), which
 * passes the area on and completes a waiting fit, while showing and hiding switch the repaint
 * tick. The renderer is null after setRenderer(nullptr), so it is tested before use.
 */
#include "scenecarouselview3d.h"

#include "universal3drenderer.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCarouselPi = 3.14159265358979323846;

const char *const kViewStyle = "\nQGraphicsView {\nborder: 1px solid rgba(150,150,150,150);\n"
                               "border-radius: 1px;\n}\n";

const char *const kFitButtonStyle =
    "QPushButton { background-color: rgba(30, 30, 30, 190); color: white; border: 1px solid "
    "rgba(240, 130, 32, 180); border-radius: 4px; padding: 3px 8px; font-family: \"Arial Rounded "
    "MT\"; font-size: 8pt; }"
    "QPushButton:hover { background-color: rgba(225, 70, 16, 220); }"
    "QPushButton:pressed { background-color: rgba(20, 20, 20, 220); }";

} // namespace

_3DSceneCarouselView::_3DSceneCarouselView(QWidget *parent)
    : QGraphicsView(parent), scene(new QGraphicsScene(this))
{
    setScene(scene);
    renderer = new Universal3DRenderer;
    scene->addItem(renderer);
    renderer->setShown(isVisible());

    setInteractive(true);
    // Moves must arrive with no button held too, since wheelEvent() zooms about the position the
    // last move left in cursorPos.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing, true);
    setBackgroundBrush(Qt::transparent);
    setFrameShape(QFrame::NoFrame);
    setGeometry(410, 10, 450, 300);
    setStyleSheet(QLatin1String(kViewStyle));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    autoMoveTimer = new QTimer(this);
    connect(autoMoveTimer, &QTimer::timeout, this, &_3DSceneCarouselView::onAutoMovementTimer);

    fitButton = new QPushButton(tr("Fit to Window"), this);
    fitButton->setObjectName(QStringLiteral("btn_fit3DView"));
    fitButton->setCursor(Qt::PointingHandCursor);
    // Reached by Tab like every button; a click leaves the focus on the view.
    fitButton->setFocusPolicy(Qt::TabFocus);
    fitButton->setToolTip(tr("Fit the whole patch into the view"));
    fitButton->setStyleSheet(QLatin1String(kFitButtonStyle));
    connect(fitButton, &QPushButton::clicked, this, &_3DSceneCarouselView::fitToWindow);
    // The style sheet must be applied before the size is taken, as its font and padding decide the
    // width that places the button.
    fitButton->ensurePolished();
    fitButton->adjustSize();
    adaptToSize();
}

_3DSceneCarouselView::~_3DSceneCarouselView()
{
    autoMoveTimer->stop();
    if (renderer)
        renderer->stopRenderer();
}

// Takes ownership: the old item is deleted, so a pointer obtained from getRenderer() earlier is
// invalid afterwards. The new item is given its shown state and area at once, since it missed the
// events that would have brought them.
void _3DSceneCarouselView::setRenderer(Universal3DRenderer *item)
{
    if (item == renderer)
        return;
    if (renderer) {
        scene->removeItem(renderer);
        delete renderer;
    }
    renderer = item;
    if (renderer) {
        scene->addItem(renderer);
        renderer->setShown(isVisible());
        adaptToSize();
    }
}

void _3DSceneCarouselView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (renderer)
        renderer->setShown(true);
}

void _3DSceneCarouselView::hideEvent(QHideEvent *event)
{
    QGraphicsView::hideEvent(event);
    if (renderer)
        renderer->setShown(false);
}

void _3DSceneCarouselView::clear3DModel()
{
    if (renderer)
        renderer->ClearModels();
}

void _3DSceneCarouselView::create3DModel(QList<QVector3D> &positions)
{
    Q_ASSERT(renderer);
    if (!renderer)
        return;
    renderer->Create3DModel(positions);
    // Asked after the new LEDs are in, so showsAnyLed() judges them against the camera left by the
    // previous model. An empty list leaves the camera alone.
    if (!positions.isEmpty() && (!framed || !renderer->showsAnyLed()))
        fitOnceSized();
}

void _3DSceneCarouselView::fitOnceSized()
{
    // Stays set while the area or the LED list is not ready, so that each adaptToSize() tries
    // again until a fit is made.
    fitPending = true;
    if (renderer && renderer->boundingRect().width() > 1 && renderer->boundingRect().height() > 1
        && !renderer->ledModel().isEmpty()) {
        fitPending = false;
        fitToWindow();
    }
}

void _3DSceneCarouselView::createKineticPumpModel(const QList<QVector3D> &bases)
{
    if (renderer)
        renderer->CreateKineticPumpModel(bases);
}

void _3DSceneCarouselView::UpdateLEDColors(const QList<QColor> &colors)
{
    if (renderer)
        renderer->UpdateLEDColors(colors);
}

void _3DSceneCarouselView::setPumpValueSource(int itemCount, const QList<int> &pumpItems)
{
    pumpSourceCount = itemCount;
    pumpSourceItems = pumpItems;
}

void _3DSceneCarouselView::updatePumpLengths(const QList<float> &lengths)
{
    if (!renderer)
        return;
    // With itemCount 5 and pumpItems {1, 3}, a list of 5 lengths is cut to entries 1 and 3,
    // matching two pumps. The indices must lie below itemCount, because at() requires a valid
    // index.
    if (pumpSourceCount != pumpSourceItems.size() && lengths.size() == pumpSourceCount) {
        QList<float> selected;
        selected.reserve(pumpSourceItems.size());
        for (const int index : std::as_const(pumpSourceItems))
            selected.append(lengths.at(index));
        renderer->UpdatePumpLengths(selected);
        return;
    }
    renderer->UpdatePumpLengths(lengths);
}

void _3DSceneCarouselView::ClearLEDColors()
{
    if (renderer)
        renderer->ClearLEDColors();
}

void _3DSceneCarouselView::SetViewDirection(Core::FaceDirection direction)
{
    if (renderer)
        renderer->SetViewDirection(direction);
}

void _3DSceneCarouselView::fitToWindow()
{
    if (!renderer)
        return;
    renderer->FitToView();
    // Without a model FitToView() changes nothing, so framed stays false and the first model is
    // still fitted later.
    framed = framed || !renderer->ledModel().isEmpty() || !renderer->pumpModel().isEmpty();
}

void _3DSceneCarouselView::startRenderer()
{
    if (renderer)
        renderer->startRenderer();
}

void _3DSceneCarouselView::stopRenderer()
{
    if (renderer)
        renderer->stopRenderer();
}

// Adapts at once, because Qt holds resizeEvent() back while the widget is hidden.
void _3DSceneCarouselView::SetGeometry(const QRect &rect)
{
    setGeometry(rect);
    adaptToSize();
}

void _3DSceneCarouselView::adaptToSize()
{
    const int w = width();
    const int h = height();
    // Puts the scene's origin at the view's middle, which is where pan 0 draws the model's origin:
    // 450 by 300 gives (-225, -150, 450, 300).
    const QRect area(-(w / 2), -(h / 2), w, h);
    if (renderer)
        renderer->setBoundingRect(area);
    scene->setSceneRect(area);
    layoutOverlayButtons();
    if (fitPending)
        fitOnceSized();
}

void _3DSceneCarouselView::layoutOverlayButtons()
{
    if (!fitButton)
        return;
    fitButton->move(std::max(8, width() - fitButton->width() - 8), 8);
    fitButton->raise();
}

void _3DSceneCarouselView::startAutoMovement()
{
    if (renderer) {
        autoBaseRotationX = renderer->rotationX;
        autoBaseRotationY = renderer->rotationY;
    }
    autoPhase = 0.0;
    autoMoveTimer->start(30);
}

void _3DSceneCarouselView::stopAutoMovement()
{
    if (autoMoveTimer->isActive())
        autoMoveTimer->stop();
}

bool _3DSceneCarouselView::isAutoMovementActive() const
{
    return autoMoveTimer->isActive();
}

void _3DSceneCarouselView::onAutoMovementTimer()
{
    if (!renderer)
        return;
    autoPhase += 0.02;
    // Each angle is set from its base, not added to, and stays within 45 degrees of it. At 0.02
    // per 30 ms tick the X swing takes about 9.4 seconds and the slower Y swing about 13.5.
    renderer->rotationX = autoBaseRotationX + std::sin(autoPhase) * kCarouselPi / 4.0;
    renderer->rotationY = autoBaseRotationY + std::sin(0.7 * autoPhase + 1.5) * kCarouselPi / 4.0;
    scene->update();
}

void _3DSceneCarouselView::mousePressEvent(QMouseEvent *event)
{
    // The swing has to stop, or its next tick would overwrite the angles that a drag is changing.
    stopAutoMovement();
    lastMousePos = event->position().toPoint();
    pressedButton = event->button();
    QGraphicsView::mousePressEvent(event);
}

void _3DSceneCarouselView::mouseReleaseEvent(QMouseEvent *event)
{
    pressedButton = Qt::NoButton;
    QGraphicsView::mouseReleaseEvent(event);
}

void _3DSceneCarouselView::mouseMoveEvent(QMouseEvent *event)
{
    cursorPos = event->position();
    const QPoint pos = event->position().toPoint();
    const QPoint delta = pos - lastMousePos;
    lastMousePos = pos;
    if (renderer) {
        // The remembered button must also be held in the event, so a drag whose release did not
        // reach the view ends at the next move. Orbiting turns 0.01 radian per pixel, about 57
        // degrees for 100.
        if (pressedButton == Qt::LeftButton && (event->buttons() & Qt::LeftButton)) {
            renderer->rotationY += delta.x() * 0.01;
            renderer->rotationX += delta.y() * 0.01;
        } else if (pressedButton == Qt::MiddleButton && (event->buttons() & Qt::MiddleButton)) {
            renderer->panX += delta.x();
            renderer->panY += delta.y();
        }
        renderer->update();
    }
    QGraphicsView::mouseMoveEvent(event);
}

void _3DSceneCarouselView::wheelEvent(QWheelEvent *event)
{
    if (!renderer) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Solves for the pan that keeps the point under the cursor in place. The renderer's zoom is
    // left out of both scales because it cancels in s1 / s0. One notch of 120 is one step:
    // distance 300 becomes 280, a point 28 pixels from the pan origin would move to 30, and the
    // pan takes up the 2 pixels.
    const QPointF anchor = cursorPos - QPointF(width() / 2.0, height() / 2.0);
    const QPointF pan(renderer->panX, renderer->panY);
    const double s0 = 300.0 / renderer->distance;
    const QPointF model = (anchor - pan) / s0;
    const double steps = event->angleDelta().y() / 8.0 / 15.0;
    renderer->distance = std::clamp(renderer->distance - 20.0 * steps, 5.0, 15000.0);
    const double s1 = 300.0 / renderer->distance;
    const QPointF newPan = anchor - model * s1;
    renderer->panX = newPan.x();
    renderer->panY = newPan.y();
    renderer->update();
    event->accept();
}

void _3DSceneCarouselView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    adaptToSize();
}

#include "moc_scenecarouselview3d.cpp"
