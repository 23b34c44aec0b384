/*
 * Fits a dragged rectangle to a ratio by moving only the two edges that meet at the dragged
 * corner.
 */
#include "aspectresize.h"

#include <algorithm>
#include <cmath>

QRectF keepAspectFromCorner(const QRectF &rect, LedItem::HandlePos corner, double ratio)
{
    QRectF r = rect;
    double w = std::abs(r.width());
    double h = std::abs(r.height());
    // With ratio 2, 200 × 80 becomes 200 × 100 because 200 > 160, and 100 × 80 becomes 160 × 80.
    if (w > h * ratio)
        h = w / ratio;
    else
        w = h * ratio;
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    switch (corner) {
    case LedItem::HandleTopLeft:
        r.setLeft(r.right() - w);
        r.setTop(r.bottom() - h);
        break;
    case LedItem::HandleTopRight:
        r.setRight(r.left() + w);
        r.setTop(r.bottom() - h);
        break;
    case LedItem::HandleBottomRight:
        r.setRight(r.left() + w);
        r.setBottom(r.top() + h);
        break;
    default:
        r.setLeft(r.right() - w);
        r.setBottom(r.top() + h);
        break;
    }
    return r;
}
