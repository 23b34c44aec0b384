/*
 * Shows a translucent frame that the left button moves or resizes. A press stores the region hit,
 * the pointer and the geometry; each move applies the whole displacement since then to that stored
 * geometry through FreeRect, and the release returns to hovering. At most one of m_moving and
 * m_resizing is set.
 */
#include "livescrennwindow.h"

#include "capture/overlayframe.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace ilo {

LiveScrennWindow::LiveScrennWindow(QWidget *parent)
    : QMainWindow(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves arrive only while a button is down and the cursor could not follow
    // the hovered edge.
    setMouseTracking(true);
    setGeometry(5, 5, 100, 100);
}

void LiveScrennWindow::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

FreeRect::ResizeRegion LiveScrennWindow::getResizeRegion(const QPoint &pos) const
{
    return FreeRect::hitTest(QRectF(rect()), QPointF(pos), 10);
}

void LiveScrennWindow::updateCursorIcon(bool inside)
{
    setCursor(FreeRect::cursorFor(m_region, inside, m_moving));
}

// Spans all screens of the virtual desktop. With no screen the result is empty, which FreeRect
// takes as no bounds.
QRect LiveScrennWindow::desktopBounds() const
{
    if (QScreen *s = screen())
        return s->virtualGeometry();
    if (QScreen *primary = QGuiApplication::primaryScreen())
        return primary->virtualGeometry();
    return QRect();
}

void LiveScrennWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    raise();
    m_region = getResizeRegion(event->position().toPoint());
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressGeometry = geometry();
    // A press that hits no edge lands in the interior and moves the window.
    m_resizing = m_region != FreeRect::ResizeRegion::None;
    m_moving = !m_resizing;
    updateCursorIcon(true);
}

void LiveScrennWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Global positions are needed because the window moves under the pointer. From a left edge at
    // 5, a displacement of 20 gives 25, however many events it took.
    const QPointF delta = event->globalPosition() - QPointF(m_pressGlobal);
    if (m_resizing) {
        const QRectF r = FreeRect::resized(QRectF(m_pressGeometry), m_region, delta, QSizeF(50, 50),
                                           QRectF(desktopBounds()));
        setGeometry(r.toRect());
    } else if (m_moving) {
        const QRectF r = FreeRect::moved(QRectF(m_pressGeometry), delta, QRectF(desktopBounds()));
        move(r.topLeft().toPoint());
    } else {
        m_region = getResizeRegion(event->position().toPoint());
        updateCursorIcon(rect().contains(event->position().toPoint()));
    }
}

void LiveScrennWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_moving = false;
    m_resizing = false;
    m_region = getResizeRegion(event->position().toPoint());
    updateCursorIcon(rect().contains(event->position().toPoint()));
}

void LiveScrennWindow::leaveEvent(QEvent *event)
{
    // During a drag the pointer may outrun the window; the drag's cursor is kept.
    if (!m_moving && !m_resizing)
        setCursor(Qt::ArrowCursor);
    QMainWindow::leaveEvent(event);
}

void LiveScrennWindow::paintEvent(QPaintEvent *)
{
    if (m_transparent)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(rect());

    // The pen is centred on the window's border, so about half of its 5 pixels shows. On a side of
    // 50 pixels the arms (0 to 20, 30 to 50) and the middle mark (10 to 40) join into one line.
    p.setPen(QPen(QColor(0, 255, 0), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    drawFrameBrackets(p, QRectF(rect()), 20, 15);
}

} // namespace ilo

#include "moc_livescrennwindow.cpp"
