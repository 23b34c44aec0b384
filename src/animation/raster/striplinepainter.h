#pragma once

// Antialiased straight lines of a solid pen wider than a device pixel, for pictures of thousands
// of short lines (the wire frames). A line with square (or flat) caps is a rectangle: the meeting
// of a strip across the line (the pen's width) and a strip along it (its length and caps). A
// pixel's share of each strip is worked out exactly from the pixel's distance to the strip's two
// sides (the area of a unit square on one side of a straight edge), and its coverage is the
// product of the two shares: exact wherever a pixel meets the sides of one strip only, slightly
// off (a few levels) in the pixels at the rectangle's corners. Each row of a line is one run of
// columns, worked out and blended eight pixels at a time: the coverage, then the pen's colour
// laid over the pixels (source-over, QPainter's rounding). The AVX2 route (when allowed) holds
// the eight pixels in one register, the baseline in two; both give the same bytes.
//
// The pictures look like QPainter's (within the look-alike tolerance) but are not the same bytes;
// WideLinePainter gives QPainter's bytes at about twice the instructions per line.
//
// Lines keep their order and each is blended on its own. A painter may be limited to a band of
// rows so that bands can be drawn side by side; the bands together give the same picture.

#include <QImage>
#include <QLineF>
#include <QTransform>

#include "core/util/cpuroute.h"

namespace ilo {

class StripLinePainter
{
public:
    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here. `transform`
    // maps the lines to device pixels and must be one WideLinePainter::accepts() takes (a
    // translation and an even scale); `penWidth` is in the same units as the lines.
    StripLinePainter(QImage &image, const QTransform &transform, double penWidth,
                     bool squareCap = true);

    // Only rows begin to end - 1 are written from now on (the default is every row).
    void setRows(int begin, int end);

    // Draws the line with the premultiplied colour. A line of no length is a dot with square caps
    // and nothing with flat caps, as QPainter draws it.
    void drawLine(const QLineF &line, QRgb premultiplied);

private:
    // The rectangle from `a` along the unit direction `(dx, dy)` for `length`, reaching `cap`
    // beyond both ends, all in device pixels.
    void fillRectangle(double ax, double ay, double dx, double dy, double length, double cap,
                       QRgb premultiplied);

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    int m_rowBegin = 0;
    int m_rowEnd = 0;
    double m_scale = 1.0;  // the transform's horizontal scale
    double m_scaleY = 1.0; // and its vertical one (the same size, perhaps mirrored)
    double m_dx = 0.0;
    double m_dy = 0.0;
    double m_deviceWidth = 0.0;
    bool m_squareCap = true;
    CpuRoute m_route; // the widest vector route allowed when the painter was made
};

} // namespace ilo
