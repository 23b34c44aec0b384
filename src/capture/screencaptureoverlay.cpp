/*
 * Draws a frame around a screen region and turns the mouse on it into moves, resizes and request
 * signals; the capture itself is left to whoever receives those signals. m_layout holds the ring
 * and the control strip in widget coordinates, and the button, label and band rectangles are
 * computed from it and the mode on demand, so painting and hit testing agree. A mouse event goes
 * through hitTest() and isEnabled(), then either placeRing() lays the window out again or a signal
 * is emitted. The state comes from outside through setState() and decides which parts react.
 */
#include "screencaptureoverlay.h"

#include "capture/modalgiveway.h"
#include "capture/overlayframe.h"
#include "platform/overlaywindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

const QColor kGreenFill(0, 175, 70, 255);
const QColor kCaptureRed(226, 48, 40, 255);
const QColor kDisabled(120, 120, 120, 255);

// The radius is one pixel larger than half the width, so a 44-pixel button reacts up to 23 pixels
// from its centre. An empty rect hits nothing, which covers the null stopHandleRect() of a
// snapshot.
bool insideCircle(const QRect &rect, const QPoint &point)
{
    if (rect.isEmpty())
        return false;
    const double cx = rect.x() + rect.width() / 2.0;
    const double cy = rect.y() + rect.height() / 2.0;
    const double dx = point.x() - cx;
    const double dy = point.y() - cy;
    const double radius = 1.0 + rect.width() / 2.0;
    return dx * dx + dy * dy <= radius * radius;
}

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

FreeRect::ResizeRegion edgeOf(ScreenCaptureOverlay::Hit hit)
{
    return edgeRegionOf(hit, ScreenCaptureOverlay::Left);
}

// Edges and corners give None here, because applyCursor() passes them separately through edgeOf().
FrameGesture::Handle handleOf(ScreenCaptureOverlay::Hit hit)
{
    switch (hit) {
    case ScreenCaptureOverlay::Move: return FrameGesture::Handle::Move;
    case ScreenCaptureOverlay::Primary:
    case ScreenCaptureOverlay::Stop:
    case ScreenCaptureOverlay::Close: return FrameGesture::Handle::Button;
    default: return FrameGesture::Handle::None;
    }
}

} // namespace

// Only the distance from Left to BottomRight is compared (12 - 5 = 7 on this side). The order of
// the entries in between has to be kept equal by hand when either enum changes.
static_assert(ScreenCaptureOverlay::BottomRight - ScreenCaptureOverlay::Left
                  == int(FreeRect::ResizeRegion::BottomRight) - int(FreeRect::ResizeRegion::Left),
              "the edge hits follow FreeRect::ResizeRegion");

ScreenCaptureOverlay::ScreenCaptureOverlay(QWidget *parent)
    : QWidget(parent, kOverlayWindowFlags)
{
    prepareOverlayWidget(*this);
    // ScreenCaptureRecorder::hideApplicationWindows() looks for this property and leaves such a
    // window on the screen; without it the frame would vanish with the other windows when a
    // capture starts.
    setProperty("iloCaptureOverlay", true);
    m_giveWay = new ModalGiveWay(this);

    m_topTimer = new QTimer(this);
    m_topTimer->setInterval(1000);
    connect(m_topTimer, &QTimer::timeout, this, &ScreenCaptureOverlay::keepOnTop);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(500);
    connect(m_blinkTimer, &QTimer::timeout, this, [this] {
        m_blink = !m_blink;
        update();
    });

    // No ring exists yet, so this call sets the mode and the minimum size without placing
    // anything. It comes before setCaptureRect(), which needs the mode for the minimum capture
    // size and the strip width.
    setMode(Snapshot);
    QRect area(0, 0, 1280, 720);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Half of 480 × 270 is taken off the centre. With the 1280 × 720 fallback the centre is (639,
    // 359), so the area starts at (399, 224).
    setCaptureRect(QRect(area.center() - QPoint(240, 135), QSize(480, 270)));
}

ScreenCaptureOverlay::~ScreenCaptureOverlay() = default;

void ScreenCaptureOverlay::setMode(Mode mode)
{
    m_mode = mode;
    // The minimum applies to the ring, not to the captured area: a video needs 236 + 16 = 252 by
    // 116 + 16 = 132 pixels, a snapshot 194 by 132. mouseMoveEvent() reads it back through
    // minimumSize() as the limit of a resize.
    const QSize minimum = minimumCaptureSize() + QSize(2 * kBorder, 2 * kBorder);
    if (!m_layout.ring.isNull()) {
        QRect ring = frameRect();
        // A ring that is too small for the new mode grows to the right and downwards, its top left
        // corner staying put in the requested rectangle; a larger one keeps its size.
        ring.setWidth(std::max(ring.width(), minimum.width()));
        ring.setHeight(std::max(ring.height(), minimum.height()));
        placeRing(ring, false); // the strip's width follows the mode
    }
    setMinimumSize(minimum);
    updateInputMask();
    refreshHover();
    update();
}

void ScreenCaptureOverlay::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    // Each new state starts with the dot lit, so a recording never begins in the dark half of the
    // blink.
    m_blink = true;
    if (state == Recording)
        m_blinkTimer->start();
    else
        m_blinkTimer->stop();
    if (state == Idle) {
        m_elapsedMs = 0;
        m_totalMs = 0;
    }
    // A drag that is under way ends as soon as the geometry locks; otherwise the next mouse move
    // would still shift the area being captured. A pressed button is kept, so its release is
    // handled as usual.
    if (geometryLocked() && (m_pointer.pressed == Move || isResize(m_pointer.pressed)))
        m_pointer.pressed = None;
    refreshHover();
    keepOnTop();
    update();
}

bool ScreenCaptureOverlay::isBlinking() const
{
    return m_blinkTimer->isActive();
}

void ScreenCaptureOverlay::setProgress(int elapsedMs, int totalMs)
{
    m_elapsedMs = std::max(0, elapsedMs);
    m_totalMs = std::max(0, totalMs);
    // Only the label is repainted, with a margin of two pixels, as progress can arrive many times
    // a second. In a snapshot or when idle no label is drawn, so the values are just stored.
    if (m_mode == Video && m_state != Idle)
        update(timeLabelRect().adjusted(-2, -2, 2, 2));
}

QRect ScreenCaptureOverlay::captureRect() const
{
    return m_gesture.innerOf(frameRect());
}

void ScreenCaptureOverlay::setCaptureRect(const QRect &rect)
{
    // Not a user move, so a rectangle that leaves the strip no room is accepted as well;
    // controlsFit() then tells the caller.
    placeRing(m_gesture.outerOf(rect, minimumCaptureSize()), false);
}

QRect ScreenCaptureOverlay::frameRect() const
{
    // Follows the window wherever the window system puts it.
    return m_layout.globalRing(geometry().topLeft());
}

QRect ScreenCaptureOverlay::controlStripRect() const
{
    return m_layout.globalStrip(geometry().topLeft());
}

// A snapshot needs 102 + 14 + 22 + 8 = 146 pixels, a video 160 + 14 + 22 + 8 + 128 + 8 = 340; both
// are 52 high. Only the width of clusterRect() is used, which depends on the mode alone, so the
// result is valid before a strip has been laid out.
QSize ScreenCaptureOverlay::controlStripSize() const
{
    // The cluster of round buttons, the close button after a gap, in a video the time label.
    int w = clusterRect().width() + kButtonGap + kClose;
    if (m_mode == Video)
        w += kLabelGap + kLabelWidth;
    return QSize(w + 2 * kStripPad, kButton + 2 * kStripPad);
}

bool ScreenCaptureOverlay::placeRing(const QRect &ring, bool byUser)
{
    // A refused drag step leaves the layout, mask and picture as they were, and the next mouse
    // move simply tries again.
    if (!layOutOverlay(*this, m_layout, ring, controlStripSize(), byUser))
        return false;
    updateInputMask();
    update();
    return true;
}

bool ScreenCaptureOverlay::isOpen() const
{
    return isVisible() || m_giveWay->isAside();
}

void ScreenCaptureOverlay::setVisible(bool visible)
{
    // The pointer is null until the constructor has created the object, so a visibility change
    // before that goes straight to QWidget.
    if (m_giveWay)
        m_giveWay->ownerSetsVisible();
    QWidget::setVisible(visible);
}

void ScreenCaptureOverlay::keepOnTop()
{
    if (!isVisible())
        return;
    // windowHandle() is null until the native window exists; raise() is the fallback until then.
    // The call is repeated every second by m_topTimer, because other windows may come to the front
    // at any time.
    if (windowHandle())
        keepOverlayOnTop(windowHandle());
    else
        raise();
}

// Idle allows everything but Stop. Starting leaves only Close, a video in Recording leaves Stop
// and Close, and Saving leaves nothing. Painting, cursor, press and release all ask here, so a new
// state needs its rule only in this place.
bool ScreenCaptureOverlay::isEnabled(Hit hit) const
{
    switch (hit) {
    case Move:
        return !geometryLocked();
    case Primary:
        return m_state == Idle;
    case Stop:
        return m_mode == Video && m_state == Recording;
    case Close:
        return m_state != Saving;
    case None:
        return false;
    default:
        return isResize(hit) && !geometryLocked();
    }
}

QSize ScreenCaptureOverlay::minimumCaptureSize() const
{
    return m_mode == Video ? QSize(236, 116) : QSize(178, 116);
}

QRect ScreenCaptureOverlay::innerRect() const
{
    return m_gesture.innerOf(m_layout.ring);
}

QRect ScreenCaptureOverlay::clusterRect() const
{
    const int n = m_mode == Video ? 3 : 2;
    // The last button has no gap after it: two buttons take 2 × 58 - 14 = 102 pixels, three take
    // 160.
    const int w = n * (kButton + kButtonGap) - kButtonGap;
    return QRect(m_layout.strip.topLeft() + QPoint(kStripPad, kStripPad), QSize(w, kButton));
}

QRect ScreenCaptureOverlay::moveHandleRect() const
{
    return QRect(clusterRect().topLeft(), QSize(kButton, kButton));
}

QRect ScreenCaptureOverlay::primaryHandleRect() const
{
    return moveHandleRect().translated(kButton + kButtonGap, 0);
}

QRect ScreenCaptureOverlay::stopHandleRect() const
{
    if (m_mode != Video)
        return QRect();
    return primaryHandleRect().translated(kButton + kButtonGap, 0);
}

QRect ScreenCaptureOverlay::closeHandleRect() const
{
    const QRect cluster = clusterRect();
    // QRect::right() is the last pixel inside, hence the + 1. In a snapshot the cluster ends at
    // 105 from the strip's left, so the cross covers 120 to 141 and leaves the 4-pixel pad of the
    // 146-pixel strip. Vertically it is centred by (44 - 22) / 2 = 11.
    return QRect(cluster.right() + 1 + kButtonGap, cluster.top() + (kButton - kClose) / 2, kClose, kClose);
}

QRect ScreenCaptureOverlay::timeLabelRect() const
{
    const QRect close = closeHandleRect();
    const QRect cluster = clusterRect();
    return QRect(close.right() + 1 + kLabelGap, cluster.top() + (kButton - kLabelHeight) / 2, kLabelWidth,
                 kLabelHeight);
}

QRect ScreenCaptureOverlay::edgeBandRect(Hit hit) const
{
    const QRect band = m_gesture.edgeBandRect(m_layout.ring.size(), edgeOf(hit));
    // The gesture counts from the ring's own corner, so the band has to be shifted to widget
    // coordinates; an empty one stays as it is, for paintOverlayFrame() to skip.
    return band.isEmpty() ? band : band.translated(m_layout.ring.topLeft());
}

// The buttons are tested before the edges, and a part is reported even when it is disabled;
// callers combine the result with isEnabled().
ScreenCaptureOverlay::Hit ScreenCaptureOverlay::hitTest(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return None;
    if (insideCircle(moveHandleRect(), pos))
        return Move;
    if (insideCircle(primaryHandleRect(), pos))
        return Primary;
    if (m_mode == Video && insideCircle(stopHandleRect(), pos))
        return Stop;
    if (insideCircle(closeHandleRect(), pos))
        return Close;
    const QPoint inRing = pos - m_layout.ring.topLeft();
    return edgeHitOf(m_gesture.edgeAt(m_layout.ring.size(), inRing), Left, None);
}

// Rounds down to whole seconds and never carries into hours: 59999 gives 00:59 and 3600000 gives
// 60:00. Negative input counts as zero.
QString ScreenCaptureOverlay::formatTime(int ms)
{
    const int s = std::max(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString ScreenCaptureOverlay::timeLabelText() const
{
    if (m_mode != Video || m_state == Idle)
        return QString();
    if (m_state == Starting)
        return tr("Starting...");
    if (m_state == Saving)
        return tr("Saving...");
    if (m_totalMs < 1)
        return QStringLiteral("● %1").arg(formatTime(m_elapsedMs));
    return QStringLiteral("● %1 / %2").arg(formatTime(m_elapsedMs), formatTime(m_totalMs));
}

// A disabled part gets the same cursor as no part at all.
void ScreenCaptureOverlay::applyCursor(Hit hit)
{
    const Hit shown = isEnabled(hit) ? hit : None;
    setCursor(FrameGesture::cursorFor(edgeOf(shown), handleOf(shown), m_pointer.pressed == Move));
}

// A mode or state change can put another part, or a disabled one, under a resting pointer without
// any mouse event. Nothing is repainted here; both callers do that themselves.
void ScreenCaptureOverlay::refreshHover()
{
    if (!isVisible())
        return;
    m_pointer.hover = hitTest(mapFromGlobal(QCursor::pos()));
    applyCursor(m_pointer.hover);
}

void ScreenCaptureOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const Hit hit = hitTest(event->position().toPoint());
    if (hit == None) {
        event->ignore();
        return;
    }
    // A press on a disabled part is accepted but not remembered, so moving and releasing
    // afterwards has no effect.
    m_pointer.pressed = isEnabled(hit) ? hit : None;
    // Drags are worked out from this point and this ring in global coordinates, as the window
    // itself moves under the pointer and widget positions would shift with it.
    m_gesture.press(event->globalPosition().toPoint(), frameRect());
    applyCursor(hit);
    update();
    event->accept();
}

void ScreenCaptureOverlay::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (m_pointer.pressed == Move) {
        placeRing(QRect(m_gesture.movedTopLeft(global), m_gesture.pressGeometry().size()), true);
    } else if (isResize(m_pointer.pressed)) {
        placeRing(m_gesture.resizedTo(edgeOf(m_pointer.pressed), global, minimumSize()), true);
    } else {
        if (m_pointer.hoverOver(hitTest(event->position().toPoint()))) {
            applyCursor(m_pointer.hover);
            update();
        }
    }
    event->accept();
}

void ScreenCaptureOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const Hit released = m_pointer.release(hitTest(event->position().toPoint()));
    applyCursor(m_pointer.hover);
    update();
    event->accept();
    // A click counts only when the pointer is still on the pressed part and that part is still
    // enabled, so sliding off a button before letting go cancels it. The signals come last, after
    // the overlay's own state is settled, because a handler may call setState() or close the
    // frame.
    if (m_pointer.hover != released || !isEnabled(released))
        return;
    if (released == Close)
        emit closeRequested();
    else if (released == Primary)
        emit primaryRequested();
    else if (released == Stop)
        emit stopRequested();
}

void ScreenCaptureOverlay::leaveEvent(QEvent *event)
{
    if (m_pointer.hoverOver(None))
        update();
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void ScreenCaptureOverlay::applyCaptureExclusion()
{
    // Needs the native window, so it is called from showEvent() and does nothing before the window
    // exists.
    if (windowHandle())
        excludeOverlayFromCapture(windowHandle());
}

void ScreenCaptureOverlay::updateInputMask()
{
    maskOverlayToFrame(*this, m_layout, innerRect());
}

void ScreenCaptureOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window system can resize the window without placeRing(), so the mask is renewed here
    // too.
    updateInputMask();
}

void ScreenCaptureOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyCaptureExclusion();
    keepOnTop();
    m_topTimer->start();
    // Back from stepping aside for a modal window while recording: the time blinks again.
    if (m_state == Recording && !m_blinkTimer->isActive())
        m_blinkTimer->start();
}

void ScreenCaptureOverlay::hideEvent(QHideEvent *event)
{
    m_topTimer->stop();
    m_blinkTimer->stop();
    // A press must not survive hiding: the release may never arrive, and the next mouse move after
    // showing would continue the old drag.
    m_pointer.pressed = None;
    m_pointer.hover = None;
    QWidget::hideEvent(event);
}

void ScreenCaptureOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect litBand = isEnabled(m_pointer.hover) ? edgeBandRect(m_pointer.hover) : QRect();
    clearOverlay(p, rect());
    paintOverlayFrame(p, m_layout.ring, innerRect(), litBand);
    paintControlStrip(p, m_layout.strip);

    // Hot ignores whether the part is enabled; the draw functions get both values and weigh them.
    const auto hot = [this](Hit hit) { return m_pointer.hover == hit || m_pointer.pressed == hit; };
    drawMoveButton(p, moveHandleRect(), hot(Move), isEnabled(Move));
    drawPrimaryButton(p, primaryHandleRect(), hot(Primary), isEnabled(Primary));
    if (m_mode == Video)
        drawStopButton(p, stopHandleRect(), hot(Stop), isEnabled(Stop));
    drawCloseButton(p, closeHandleRect(), hot(Close));
    drawTimeLabel(p);
}

void ScreenCaptureOverlay::drawMoveButton(QPainter &p, const QRect &rect, bool hot, bool enabled) const
{
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    QColor fill = !enabled ? kDisabled : (hot ? kGreenFill.lighter(118) : kGreenFill);
    p.setPen(QPen(white(enabled ? 200 : 110), hot ? 2.5 : 1.5));
    p.setBrush(fill);
    p.drawEllipse(r);

    // For a 44-pixel button the arms reach 13.2 pixels from the centre. Each head is a triangle
    // from one pixel beyond the arm's end to 4.4 before it, spread 4.4 to both sides along the
    // direction turned by 90 degrees.
    const double a = 0.3 * rect.width();
    const double b = 0.1 * rect.width();
    const QPointF c = r.center();
    const QColor symbol = white(enabled ? 255 : 170);
    p.setPen(QPen(symbol, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
    p.setBrush(symbol);
    const QPointF dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const QPointF &d : dirs) {
        const QPointF end = c + d * a;
        const QPointF tip = end + d * 1.0;
        const QPointF back = end - d * b;
        const QPointF side(-d.y() * b, d.x() * b);
        const QPointF tri[3] = {tip, back + side, back - side};
        p.drawPolygon(tri, 3);
    }
}

void ScreenCaptureOverlay::drawPrimaryButton(QPainter &p, const QRect &rect, bool hot, bool enabled) const
{
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white(enabled || m_state == Recording ? 235 : 130), 3));
    p.drawEllipse(r.adjusted(2, 2, -2, -2));

    const bool pressed = m_pointer.pressed == Primary && enabled;
    // The inner circle is 42 - 14 = 28 pixels wide at rest and 42 - 18 = 24 while pressed.
    const double shrink = pressed ? 9 : 7;
    QColor dot = kCaptureRed;
    // Comes before the enabled test, because Primary is disabled during a recording and the dot
    // would otherwise stay dark instead of blinking.
    if (m_mode == Video && m_state == Recording)
        dot = m_blink ? kCaptureRed : kCaptureRed.darker(170);
    else if (!enabled)
        dot = kCaptureRed.darker(160);
    else if (hot)
        dot = kCaptureRed.lighter(120);
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(r.adjusted(shrink, shrink, -shrink, -shrink));
}

void ScreenCaptureOverlay::drawStopButton(QPainter &p, const QRect &rect, bool hot, bool enabled) const
{
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, enabled ? 170 : 110));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(white(enabled ? 235 : 110), enabled && hot ? 3 : 2));
    p.drawEllipse(r.adjusted(2, 2, -2, -2));

    const double side = 0.36 * rect.width();
    QRectF square(0, 0, side, side);
    square.moveCenter(r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(!enabled ? QColor(150, 150, 150, 160) : (hot ? white(255) : QColor(240, 240, 240, 255)));
    p.drawRoundedRect(square, 3, 3);
}

void ScreenCaptureOverlay::drawCloseButton(QPainter &p, const QRect &rect, bool hot) const
{
    // Asks for itself, unlike the other buttons, which get the value from paintEvent().
    const bool enabled = isEnabled(Close);
    const QRectF r = QRectF(rect).adjusted(1, 1, -1, -1);
    p.setPen(QPen(white(enabled ? 200 : 90), 1.2));
    p.setBrush(QColor(0, 0, 0, hot && enabled ? 190 : 130));
    p.drawEllipse(r);
    const double c = 0.22 * rect.width();
    const QPointF m = r.center();
    p.setPen(QPen(white(enabled ? 235 : 110), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    p.drawLine(QPointF(m.x() - c, m.y() - c), QPointF(m.x() + c, m.y() + c));
    p.drawLine(QPointF(m.x() - c, m.y() + c), QPointF(m.x() + c, m.y() - c));
}

void ScreenCaptureOverlay::drawTimeLabel(QPainter &p) const
{
    const QString text = timeLabelText();
    if (text.isEmpty())
        return;
    const QRect r = timeLabelRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    // Half the height as radius makes fully round ends. The painter's font and pen are changed
    // below and not restored, which is harmless only while the label is drawn last.
    p.drawRoundedRect(r, r.height() / 2.0, r.height() / 2.0);
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(m_state == Recording ? QColor(255, 120, 110) : QColor(235, 235, 235));
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace ilo

#include "moc_screencaptureoverlay.cpp"
