/*
 * Turns pointer positions into window geometry for a frame with a resizable ring. edgeAt() finds
 * the region under the pointer, press() stores the starting state, and movedTopLeft() or
 * resizedTo() then compute each new geometry from that state. Because moves never build on the
 * previous result, a drag that ran into the minimum size recovers exactly when the pointer comes
 * back. press() therefore has to come before either of them.
 */
#include "framegesture.h"

#include <algorithm>

namespace ilo {

using FreeRect::ResizeRegion;

FrameGesture::FrameGesture(int band, int corner)
    : m_band(band)
    , m_corner(corner)
{
}

QRect FrameGesture::innerOf(const QRect &outer) const
{
    return outer.adjusted(m_band, m_band, -m_band, -m_band);
}

// With a band of 8, an inner area of 50 × 40 at (100, 100) and a minimum of 60 × 60 first becomes
// 60 × 60, then an outer rectangle of 76 × 76 at (92, 92).
QRect FrameGesture::outerOf(const QRect &inner, const QSize &minimumInner) const
{
    QRect r = inner;
    r.setWidth(std::max(r.width(), minimumInner.width()));
    r.setHeight(std::max(r.height(), minimumInner.height()));
    return r.adjusted(-m_band, -m_band, m_band, m_band);
}

ResizeRegion FrameGesture::edgeAt(const QSize &size, const QPoint &pos) const
{
    const QRect window(QPoint(0, 0), size);
    if (!window.contains(pos) || innerOf(window).contains(pos))
        return ResizeRegion::None;

    const int x = pos.x();
    const int y = pos.y();
    const int w = size.width();
    const int h = size.height();
    // The last pixel is w - 1, so a band of 6 in a width of 100 covers x 0 to 5 and 94 to 99.
    const bool left = x < m_band, right = x >= w - m_band;
    const bool top = y < m_band, bottom = y >= h - m_band;
    const bool nearLeft = x < m_corner, nearRight = x >= w - m_corner;
    const bool nearTop = y < m_corner, nearBottom = y >= h - m_corner;
    // A corner needs the band of one side and the corner reach of the other. With band 6 and
    // corner 20, (15, 3) and (3, 15) are both TopLeft, while (15, 15) already lies inside the
    // ring. Corners go before sides, which would otherwise claim these pixels.
    if ((top && nearLeft) || (left && nearTop))
        return ResizeRegion::TopLeft;
    if ((top && nearRight) || (right && nearTop))
        return ResizeRegion::TopRight;
    if ((bottom && nearLeft) || (left && nearBottom))
        return ResizeRegion::BottomLeft;
    if ((bottom && nearRight) || (right && nearBottom))
        return ResizeRegion::BottomRight;
    if (left)
        return ResizeRegion::Left;
    if (right)
        return ResizeRegion::Right;
    if (top)
        return ResizeRegion::Top;
    if (bottom)
        return ResizeRegion::Bottom;
    return ResizeRegion::None;
}

// These are areas to draw, not the hit zones of edgeAt(): a side spans the full length including
// the corners, and a corner is a full square that can reach inside the ring.
QRect FrameGesture::edgeBandRect(const QSize &size, ResizeRegion region) const
{
    const int w = size.width();
    const int h = size.height();
    const int b = m_band;
    const int c = m_corner;
    switch (region) {
    case ResizeRegion::Left: return QRect(0, 0, b, h);
    case ResizeRegion::Right: return QRect(w - b, 0, b, h);
    case ResizeRegion::Top: return QRect(0, 0, w, b);
    case ResizeRegion::Bottom: return QRect(0, h - b, w, b);
    case ResizeRegion::TopLeft: return QRect(0, 0, c, c);
    case ResizeRegion::TopRight: return QRect(w - c, 0, c, c);
    case ResizeRegion::BottomLeft: return QRect(0, h - c, c, c);
    case ResizeRegion::BottomRight: return QRect(w - c, h - c, c, c);
    case ResizeRegion::None: break;
    }
    return QRect();
}

void FrameGesture::press(const QPoint &globalPos, const QRect &geometry)
{
    m_pressPos = globalPos;
    m_pressGeometry = geometry;
}

// Pressed at (500, 300) on a window at (400, 250), a pointer now at (520, 290) gives (420, 240).
QPoint FrameGesture::movedTopLeft(const QPoint &globalPos) const
{
    return m_pressGeometry.topLeft() + (globalPos - m_pressPos);
}

QRect FrameGesture::resizedTo(ResizeRegion region, const QPoint &globalPos, const QSize &minimum) const
{
    return resized(m_pressGeometry, region, globalPos - m_pressPos, minimum);
}

QRect FrameGesture::resized(const QRect &rect, ResizeRegion region, const QPoint &delta,
                            const QSize &minimum)
{
    QRect r = rect;
    const bool movesLeft = FreeRect::touchesLeft(region);
    const bool movesTop = FreeRect::touchesTop(region);
    if (movesLeft)
        r.setLeft(r.left() + delta.x());
    if (FreeRect::touchesRight(region))
        r.setRight(r.right() + delta.x());
    if (movesTop)
        r.setTop(r.top() + delta.y());
    if (FreeRect::touchesBottom(region))
        r.setBottom(r.bottom() + delta.y());

    // QRect's right() is left + width - 1, hence the ones. Dragging the left edge of 100 to 299 by
    // 180 leaves a width of 20; with a minimum of 50 the left edge goes back to 250 and 299 stays.
    if (r.width() < minimum.width()) {
        if (movesLeft)
            r.setLeft(r.right() - minimum.width() + 1);
        else
            r.setRight(r.left() + minimum.width() - 1);
    }
    if (r.height() < minimum.height()) {
        if (movesTop)
            r.setTop(r.bottom() - minimum.height() + 1);
        else
            r.setBottom(r.top() + minimum.height() - 1);
    }
    return r;
}

Qt::CursorShape FrameGesture::cursorFor(ResizeRegion edge, Handle handle, bool dragging)
{
    // A ring region wins over the handle. The two flags do not matter here, since
    // FreeRect::cursorFor() reads them only for None.
    if (edge != ResizeRegion::None)
        return FreeRect::cursorFor(edge, false, false);
    switch (handle) {
    case Handle::Move: return dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    case Handle::Button: return Qt::PointingHandCursor;
    case Handle::None: break;
    }
    return Qt::ArrowCursor;
}

} // namespace ilo
