/*
 * Geometry for a rectangle that is moved and resized by pointer, in floating-point coordinates and
 * without stored state. hitTest() names the region under a point, and that region then selects the
 * edges resized() shifts and the cursor shown. moved() and resized() keep the result within
 * optional bounds.
 */
#include "freerect.h"

#include <algorithm>

namespace ilo::FreeRect {

namespace {

// Bounds without a positive width and height mean no limit at all, so a default QRectF leaves
// moves and resizes free.
bool boundsValid(const QRectF &bounds)
{
    return bounds.width() > 0.0 && bounds.height() > 0.0;
}

} // namespace

// A corner answers true for both of its sides. That lets resized() treat it as two independent
// edge moves, with no case of its own.
bool touchesTop(ResizeRegion region)
{
    return region == ResizeRegion::Top || region == ResizeRegion::TopLeft
        || region == ResizeRegion::TopRight;
}

bool touchesLeft(ResizeRegion region)
{
    return region == ResizeRegion::Left || region == ResizeRegion::TopLeft
        || region == ResizeRegion::BottomLeft;
}

bool touchesRight(ResizeRegion region)
{
    return region == ResizeRegion::Right || region == ResizeRegion::TopRight
        || region == ResizeRegion::BottomRight;
}

bool touchesBottom(ResizeRegion region)
{
    return region == ResizeRegion::Bottom || region == ResizeRegion::BottomLeft
        || region == ResizeRegion::BottomRight;
}

ResizeRegion hitTest(const QRectF &rect, const QPointF &point, double margin)
{
    // Outside the rectangle the full margin counts, inside only the band: a 30 × 12 rectangle with
    // margin 8 is hit up to 8 outside but just 4 inside, which keeps its middle free for moving.
    const QRectF grown = rect.adjusted(-margin, -margin, margin, margin);
    if (!grown.contains(point))
        return ResizeRegion::None;

    // Bands never wider than a third of the smaller side, so opposite bands never meet.
    const double band = std::min(margin, std::min(rect.width(), rect.height()) / 3.0);
    const bool nearLeft = point.x() < rect.left() + band;
    const bool nearRight = point.x() > rect.right() - band;
    const bool nearTop = point.y() < rect.top() + band;
    const bool nearBottom = point.y() > rect.bottom() - band;

    // Corners must be tested before sides, because a point in a corner is near two sides at once.
    if (nearTop && nearLeft)
        return ResizeRegion::TopLeft;
    if (nearTop && nearRight)
        return ResizeRegion::TopRight;
    if (nearBottom && nearLeft)
        return ResizeRegion::BottomLeft;
    if (nearBottom && nearRight)
        return ResizeRegion::BottomRight;
    if (nearLeft)
        return ResizeRegion::Left;
    if (nearRight)
        return ResizeRegion::Right;
    if (nearTop)
        return ResizeRegion::Top;
    if (nearBottom)
        return ResizeRegion::Bottom;
    return ResizeRegion::None;
}

QRectF moved(const QRectF &rect, const QPointF &delta, const QRectF &bounds)
{
    const QRectF r = rect.translated(delta);
    if (!boundsValid(bounds))
        return r;

    // A rectangle larger than the bounds is shrunk to them. Otherwise the size stays and only the
    // position gives way: with bounds 0 to 100, a width of 30 moved to 110 ends at 70.
    const double w = std::min(bounds.width(), r.width());
    const double h = std::min(bounds.height(), r.height());
    // std::clamp would be undefined if the range were reversed; w and h never exceed the bounds.
    const double x = std::max(bounds.left(), std::min(r.left(), bounds.right() - w));
    const double y = std::max(bounds.top(), std::min(r.top(), bounds.bottom() - h));
    return QRectF(x, y, w, h);
}

QRectF resized(const QRectF &rect, ResizeRegion region, const QPointF &delta,
               const QSizeF &minimumSize, const QRectF &bounds)
{
    double left = rect.left();
    double top = rect.top();
    double right = rect.right();
    double bottom = rect.bottom();
    const bool bounded = boundsValid(bounds);
    // At least one unit remains even for a zero minimum, so a dragged edge cannot cross the fixed
    // one through the delta alone.
    const double minWidth = std::max(1.0, minimumSize.width());
    const double minHeight = std::max(1.0, minimumSize.height());

    // The minimum size goes first and the bounds last: where the fixed edge lies closer to a
    // bound than the minimum size, the bound wins.
    if (touchesLeft(region)) {
        // With the right edge at 15, a minimum width of 20 and bounds starting at 0, the minimum
        // asks for -5 and the bound then sets 0, leaving a width of 15.
        left = std::min(left + delta.x(), right - minWidth);
        if (bounded)
            left = std::max(left, bounds.left());
    }
    if (touchesRight(region)) {
        right = std::max(right + delta.x(), left + minWidth);
        if (bounded)
            right = std::min(right, bounds.right());
    }
    if (touchesTop(region)) {
        top = std::min(top + delta.y(), bottom - minHeight);
        if (bounded)
            top = std::max(top, bounds.top());
    }
    if (touchesBottom(region)) {
        bottom = std::max(bottom + delta.y(), top + minHeight);
        if (bounded)
            bottom = std::min(bottom, bounds.bottom());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
}

Qt::CursorShape cursorFor(ResizeRegion region, bool inside, bool dragging)
{
    switch (region) {
    case ResizeRegion::Left:
    case ResizeRegion::Right:
        return Qt::SizeHorCursor;
    case ResizeRegion::Top:
    case ResizeRegion::Bottom:
        return Qt::SizeVerCursor;
    case ResizeRegion::TopLeft:
    case ResizeRegion::BottomRight:
        return Qt::SizeFDiagCursor;
    case ResizeRegion::TopRight:
    case ResizeRegion::BottomLeft:
        return Qt::SizeBDiagCursor;
    case ResizeRegion::None:
        break;
    }
    // Dragging is asked before inside, so the closed hand stays even when the pointer runs ahead
    // of the rectangle.
    if (dragging)
        return Qt::ClosedHandCursor;
    return inside ? Qt::OpenHandCursor : Qt::ArrowCursor;
}

} // namespace ilo::FreeRect
