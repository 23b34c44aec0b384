#pragma once

// Qt's raster engine hands every fill of 96 spans or more to its own thread pool and waits for
// it, which for a small shape costs far more processor time than the fill itself (wake-ups).
// paintInRowBands draws such a shape a band of rows at a time, the painter clipped to each band,
// so every fill stays under that many spans. The clip is whole device rows, so a pixel gets the
// coverage and blend of a single unclipped draw, except that Qt's rasteriser may round a pixel on
// a band's first row one level apart where translucent strokes overlap. Only for pens wider than
// one device pixel (Qt's cosmetic hairlines start anew at a clip edge), and only for thin shapes:
// each band rasterises the whole shape again.

#include <QPainter>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace ilo::anim {

// Rows per band for a shape whose outline crosses about `pixelsPerRow` pixels per row on
// each side (the steepness of its edges), so a band stays well under 96 spans.
inline int bandRowsFor(double pixelsPerRow)
{
    const double spansPerRow = 2.0 * (std::min(std::max(pixelsPerRow, 0.0), 90.0) + 2.0) + 1.0;
    return std::clamp(int(80.0 / spansPerRow), 1, 32);
}

// Runs draw() once per band of `rows` device rows across deviceBounds (which must hold
// everything draw() paints; nothing is drawn when it lies outside the frame), the painter
// clipped to the band. The painter has no transform and no clip of its own.
template <typename Draw>
void paintInRowBands(QPainter &painter, const QRectF &deviceBounds, QSize frame, int rows,
                     const Draw &draw)
{
    if (!(deviceBounds.top() <= deviceBounds.bottom()))
        return; // not a number
    const double top = std::max(deviceBounds.top(), -1.0);
    const double bottom = std::min(deviceBounds.bottom(), double(frame.height()) + 1.0);
    const int first = std::max(0, int(std::floor(top)) - 1);
    const int last = std::min(frame.height(), int(std::ceil(bottom)) + 1);
    if (first >= last)
        return;
    rows = std::max(1, rows);
    for (int band = first; band < last; band += rows) {
        painter.setClipRect(QRect(0, band, frame.width(), std::min(rows, last - band)));
        draw();
    }
    painter.setClipping(false);
}

} // namespace ilo::anim
