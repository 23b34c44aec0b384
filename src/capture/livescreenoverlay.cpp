/*
 * Runs a desktop window made of a ring and a strip with two handles, and reports the rectangle
 * inside the ring. A mouse event is classified by hitTest(), m_gesture turns the pointer's global
 * position into a new ring, and placeRing() gives that ring a layout, a window geometry and an
 * input mask. m_layout holds ring and strip in window coordinates, and the global rectangles are
 * derived from it and the window's present position. m_pointer remembers what is pressed and
 * hovered, which the cursor and the painting read. installAsLiveScreenMarker() has to run before
 * the source's start that should show the frame.
 */
#include "livescreenoverlay.h"

#include "capture/modalgiveway.h"
#include "capture/overlayframe.h"
#include "platform/overlaywindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace ilo {

namespace {

const QColor kGreen(0, 230, 80, 255);
const QColor kRed(226, 58, 48, 255);

FreeRect::ResizeRegion edgeOf(LiveScreenOverlay::Hit hit)
{
    return edgeRegionOf(hit, LiveScreenOverlay::Left);
}

// Covers the two handles; an edge hit gives None here because edgeOf() describes it. applyCursor()
// passes both results on, so each hit is expressed by one or the other.
FrameGesture::Handle handleOf(LiveScreenOverlay::Hit hit)
{
    switch (hit) {
    case LiveScreenOverlay::Move: return FrameGesture::Handle::Move;
    case LiveScreenOverlay::Stop: return FrameGesture::Handle::Button;
    default: return FrameGesture::Handle::None;
    }
}

} // namespace

// The conversion between the two enums is an offset from Left: Left to BottomRight is 3 to 10 here
// and 1 to 8 in FreeRect, a span of 7 in both. Only the span is compared, so a change to the order
// of the edges must be made in both enums.
static_assert(LiveScreenOverlay::BottomRight - LiveScreenOverlay::Left
                  == int(FreeRect::ResizeRegion::BottomRight) - int(FreeRect::ResizeRegion::Left),
              "the edge hits follow FreeRect::ResizeRegion");

LiveScreenOverlay::LiveScreenOverlay(QWidget *parent)
    : QWidget(parent, kOverlayWindowFlags)
{
    prepareOverlayWidget(*this);
    m_giveWay = new ModalGiveWay(this);
    // The ring's band lies outside the grabbed area on both sides, so the smallest window is 118 +
    // 16 by 70 + 16, that is 134 by 86. mouseMoveEvent() passes the same size on as the limit of a
    // resize.
    setMinimumSize(minimumCaptureSize() + QSize(2 * kBand, 2 * kBand));
    m_moveIcon.load(QStringLiteral(":/icons/move_capture_icon.png"));

    QRect area(0, 0, 1280, 720);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    setCaptureRect(QRect(area.center() - QPoint(240, 135), QSize(480, 270)));
}

// The new overlay has no parent: the source owns it through the returned pointer and deletes it
// through LiveScreenMarker's virtual destructor.
void LiveScreenOverlay::installAsLiveScreenMarker()
{
    LiveScreenSource::instance()->setMarkerFactory([](LiveScreenSource &source) {
        auto overlay = std::make_unique<LiveScreenOverlay>();
        QObject::connect(overlay.get(), &LiveScreenOverlay::stopRequested, &source, &LiveScreenSource::stop);
        return std::unique_ptr<LiveScreenMarker>(overlay.release());
    });
}

QRect LiveScreenOverlay::captureRect() const
{
    return m_gesture.innerOf(frameRect());
}

// Not a user's change, so placeRing() cannot refuse it. The signal carries the rectangle read back
// after the placement, not the one asked for.
void LiveScreenOverlay::setCaptureRect(const QRect &rect)
{
    placeRing(m_gesture.outerOf(rect, minimumCaptureSize()), false);
    emit captureRectChanged(captureRect());
}

QRect LiveScreenOverlay::frameRect() const
{
    // Follows the window wherever the window system puts it.
    return m_layout.globalRing(geometry().topLeft());
}

QRect LiveScreenOverlay::controlStripRect() const
{
    return m_layout.globalStrip(geometry().topLeft());
}

QSize LiveScreenOverlay::controlStripSize()
{
    return QSize(34 + 10 + 26 + 2 * kStripPad, 34 + 2 * kStripPad);
}

bool LiveScreenOverlay::placeRing(const QRect &ring, bool byUser)
{
    if (!layOutOverlay(*this, m_layout, ring, controlStripSize(), byUser))
        return false;
    // resizeEvent() covers changes of size alone; a layout that changes inside a window of the
    // same size needs its mask renewed here.
    updateInputMask();
    update();
    return true;
}

QRect LiveScreenOverlay::innerRect() const
{
    return m_gesture.innerOf(m_layout.ring);
}

QRect LiveScreenOverlay::moveHandleRect() const
{
    return QRect(m_layout.strip.topLeft() + QPoint(kStripPad, kStripPad), QSize(34, 34));
}

QRect LiveScreenOverlay::stopHandleRect() const
{
    const QRect move = moveHandleRect();
    // QRect::right() is the last column inside the handle, so + 11 leaves the 10-pixel gap counted
    // in controlStripSize(). The centre of 34 rows lies 16 below the top; 16 - 12 puts the
    // 26-pixel square 4 below the top, with 4 left under it.
    return QRect(move.right() + 11, move.center().y() - 12, 26, 26);
}

QRect LiveScreenOverlay::edgeBandRect(Hit hit) const
{
    const QRect band = m_gesture.edgeBandRect(m_layout.ring.size(), edgeOf(hit));
    return band.isEmpty() ? band : band.translated(m_layout.ring.topLeft());
}

// Takes window coordinates. The handles are tested before the edges, and a point outside the
// window, as happens while a button is held, hits nothing.
LiveScreenOverlay::Hit LiveScreenOverlay::hitTest(const QPoint &pos) const
{
    if (!rect().contains(pos))
        return None;
    if (moveHandleRect().contains(pos))
        return Move;
    if (stopHandleRect().contains(pos))
        return Stop;
    const QPoint inRing = pos - m_layout.ring.topLeft();
    return edgeHitOf(m_gesture.edgeAt(m_layout.ring.size(), inRing), Left, None);
}

// A frame that has stepped aside for a modal window still counts as visible, since it returns by
// itself.
bool LiveScreenOverlay::isMarkerVisible() const
{
    return isVisible() || m_giveWay->isAside();
}

// show() and hide() end up here, including those ModalGiveWay makes itself; it ignores its own
// calls, so only the owner's call cancels a pending return.
void LiveScreenOverlay::setVisible(bool visible)
{
    if (m_giveWay)
        m_giveWay->ownerSetsVisible();
    QWidget::setVisible(visible);
}

void LiveScreenOverlay::keepOnTop()
{
    if (windowHandle())
        keepOverlayOnTop(windowHandle());
    else
        raise();
}

void LiveScreenOverlay::applyCaptureExclusion()
{
    if (windowHandle())
        excludeOverlayFromCapture(windowHandle());
}

void LiveScreenOverlay::applyCursor(Hit hit)
{
    setCursor(FrameGesture::cursorFor(edgeOf(hit), handleOf(hit), m_pointer.pressed == Move));
}

void LiveScreenOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pointer.pressed = hitTest(event->position().toPoint());
    if (m_pointer.pressed == None) {
        event->ignore();
        return;
    }
    // Later moves are computed from this pointer position and ring, both global, because the
    // window itself travels under the pointer during a drag.
    m_gesture.press(event->globalPosition().toPoint(), frameRect());
    applyCursor(m_pointer.pressed);
    update();
    event->accept();
}

void LiveScreenOverlay::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint g = event->globalPosition().toPoint();
    // A drag leaves the hover state alone, and a held stop handle changes nothing. When
    // placeRing() refuses, the frame stays at its last accepted place and no signal goes out.
    if (m_pointer.pressed == Move) {
        if (placeRing(QRect(m_gesture.movedTopLeft(g), m_gesture.pressGeometry().size()), true))
            emit captureRectChanged(captureRect());
    } else if (isResize(m_pointer.pressed)) {
        if (placeRing(m_gesture.resizedTo(edgeOf(m_pointer.pressed), g, minimumSize()), true))
            emit captureRectChanged(captureRect());
    } else if (m_pointer.pressed != Stop) {
        if (m_pointer.hoverOver(hitTest(event->position().toPoint()))) {
            applyCursor(m_pointer.hover);
            update();
        }
    }
    event->accept();
}

void LiveScreenOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const Hit released = m_pointer.release(hitTest(event->position().toPoint()));
    applyCursor(m_pointer.hover);
    update();
    event->accept();
    // Stopping takes a press and a release on the handle, so sliding off it cancels. The signal
    // comes last because its receiver may hide this window, as the source's stop() does.
    if (released == Stop && m_pointer.hover == Stop)
        emit stopRequested();
}

void LiveScreenOverlay::leaveEvent(QEvent *event)
{
    if (m_pointer.hoverOver(None))
        update();
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void LiveScreenOverlay::updateInputMask()
{
    maskOverlayToFrame(*this, m_layout, innerRect());
}

void LiveScreenOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateInputMask();
}

// Both calls work on the native window handle, which may not exist before the first show, so they
// are made on every show.
void LiveScreenOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyCaptureExclusion();
    keepOnTop();
}

void LiveScreenOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole window is wiped first, as the frame painter clears just the ring and the strip
    // lies beside it.
    clearOverlay(p, rect());
    paintOverlayFrame(p, m_layout.ring, innerRect(), edgeBandRect(m_pointer.hover));
    paintControlStrip(p, m_layout.strip);

    const QRect move = moveHandleRect();
    const bool moveHot = m_pointer.hover == Move || m_pointer.pressed == Move;
    p.setPen(QPen(kGreen, moveHot ? 2 : 1));
    p.setBrush(QColor(0, 0, 0, moveHot ? 170 : 130));
    p.drawEllipse(move);
    if (!m_moveIcon.isNull()) {
        const QPixmap icon = m_moveIcon.scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint mc = move.center();
        // The centre of the 34-pixel handle is rounded down to 16, so a 20-pixel icon starts at 16
        // - 10 + 1 = 7 and leaves 7 pixels on either side.
        p.drawPixmap(mc.x() - icon.width() / 2 + 1, mc.y() - icon.height() / 2 + 1, icon);
    }

    const bool stopHot = m_pointer.hover == Stop || m_pointer.pressed == Stop;
    p.setPen(stopHot ? QPen(QColor(255, 255, 255, 220), 2) : QPen(QColor(255, 255, 255, 140), 1));
    p.setBrush(stopHot ? kRed.lighter(115) : kRed);
    p.drawRoundedRect(stopHandleRect(), 4, 4);
}

} // namespace ilo

#include "moc_livescreenoverlay.cpp"
