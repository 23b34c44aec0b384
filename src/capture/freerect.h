#pragma once

// Geometry of a rectangle that the user moves and resizes freely with the mouse: which edge or
// corner a pointer hits, the rectangle after a move or an edge drag, and the cursor for each case.
// Stateless: callers keep the rectangle and the pointer position at the press and pass the whole
// displacement since the press on every move.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

namespace ilo::FreeRect {

// The part of the rectangle that a point hits. The values are stable.
enum class ResizeRegion : int {
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8,
};

// Whether dragging the region moves the named edge.
bool touchesTop(ResizeRegion region);
bool touchesLeft(ResizeRegion region);
bool touchesRight(ResizeRegion region);
bool touchesBottom(ResizeRegion region);

// The edge or corner hit by point, within margin outside the rectangle or in the edge bands
// inside it (at most a third of the smaller side wide). None elsewhere, inside included.
ResizeRegion hitTest(const QRectF &rect, const QPointF &point, double margin);

// rect moved by delta and kept inside bounds (no bounds when bounds has no positive size).
QRectF moved(const QRectF &rect, const QPointF &delta, const QRectF &bounds);

// rect after dragging region by delta; the size stays at least minimumSize (and 1 by 1), except
// where bounds (when valid) leave less room.
QRectF resized(const QRectF &rect, ResizeRegion region, const QPointF &delta,
               const QSizeF &minimumSize, const QRectF &bounds);

// The mouse cursor for a region; for None, dragging wins over inside.
Qt::CursorShape cursorFor(ResizeRegion region, bool inside, bool dragging);

} // namespace ilo::FreeRect
