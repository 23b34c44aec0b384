#pragma once

// The mouse rules of a frame window drawn around a captured area (the screen overlays): a ring
// `band` pixels wide whose edges resize the window, with corner zones that reach `corner` pixels
// along each edge; inside the ring, a move handle and buttons. Whole pixels, window geometry.
// One object serves one window: it keeps the pointer and the geometry at the press, and every
// move is worked out from the whole displacement since then.

#include "capture/freerect.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace ilo {

class FrameGesture
{
public:
    // What sits under the pointer besides the edges.
    enum class Handle { None, Move, Button };

    FrameGesture(int band, int corner);

    int band() const { return m_band; }
    int corner() const { return m_corner; }

    // The captured area of a window rectangle (the ring taken away) and the window rectangle
    // around a captured area, which first grows to minimumInner keeping its top-left corner.
    QRect innerOf(const QRect &outer) const;
    QRect outerOf(const QRect &inner, const QSize &minimumInner) const;

    // The edge or corner of the ring under pos (window coordinates) in a window of size; None
    // outside the window and inside the ring. Callers test their handles first.
    FreeRect::ResizeRegion edgeAt(const QSize &size, const QPoint &pos) const;

    // The part of the ring that lights up while region is hovered; empty for None.
    QRect edgeBandRect(const QSize &size, FreeRect::ResizeRegion region) const;

    // The press: the pointer's global position and the window's geometry at that moment.
    void press(const QPoint &globalPos, const QRect &geometry);
    QPoint pressPos() const { return m_pressPos; }
    QRect pressGeometry() const { return m_pressGeometry; }

    // The window's top-left corner that keeps the pointer over the same spot as at the press.
    QPoint movedTopLeft(const QPoint &globalPos) const;

    // The window geometry after dragging region from the press to globalPos.
    QRect resizedTo(FreeRect::ResizeRegion region, const QPoint &globalPos, const QSize &minimum) const;

    // rect with the edges of region moved by delta. Where the result is narrower or lower than
    // minimum, the edge opposite the dragged one stays and the dragged one stops.
    static QRect resized(const QRect &rect, FreeRect::ResizeRegion region, const QPoint &delta,
                         const QSize &minimum);

    // The cursor over an edge (resize arrows) or else over a handle: an open hand over the move
    // handle, closed while it drags; a pointing hand over a button; the arrow elsewhere.
    static Qt::CursorShape cursorFor(FreeRect::ResizeRegion edge, Handle handle, bool dragging);

private:
    int m_band;
    int m_corner;
    QPoint m_pressPos;
    QRect m_pressGeometry;
};

// What an overlay's pointer is over and what its left button holds, in the overlay's own hits
// (Hit(0) is nothing).
template <typename Hit>
struct FramePointer
{
    Hit pressed = Hit(0);
    Hit hover = Hit(0);

    // The pointer is now over hit; true when that changes what it hovers (the overlay then
    // sets its cursor and repaints).
    bool hoverOver(Hit hit)
    {
        if (hit == hover)
            return false;
        hover = hit;
        return true;
    }

    // The button came up with the pointer over hit; returns what it held.
    Hit release(Hit hit)
    {
        const Hit held = pressed;
        pressed = Hit(0);
        hover = hit;
        return held;
    }
};

// The overlays number their edge hits in the order of FreeRect::ResizeRegion, from firstEdge
// (their Left) on; these convert between the two.
template <typename Hit>
constexpr FreeRect::ResizeRegion edgeRegionOf(Hit hit, Hit firstEdge)
{
    const int offset = int(hit) - int(firstEdge);
    const int count = int(FreeRect::ResizeRegion::BottomRight) - int(FreeRect::ResizeRegion::Left);
    return offset >= 0 && offset <= count
        ? FreeRect::ResizeRegion(int(FreeRect::ResizeRegion::Left) + offset)
        : FreeRect::ResizeRegion::None;
}

template <typename Hit>
constexpr Hit edgeHitOf(FreeRect::ResizeRegion region, Hit firstEdge, Hit none)
{
    return region == FreeRect::ResizeRegion::None
        ? none
        : Hit(int(firstEdge) + int(region) - int(FreeRect::ResizeRegion::Left));
}

} // namespace ilo
