#pragma once

// Antialiased filled circles added straight into the pixels of a premultiplied ARGB32 picture,
// as QPainter fills an ellipse with a solid brush under Plus composition: per channel
// d + (min(d + colour, 255) - d) × coverage, with Qt's rounding. The outline is the polygon the
// raster engine fills: the ellipse's four quarter cubics flattened with its tolerance, corners
// on its 1/64-pixel grid. A pixel's coverage is the share of it inside the nearest side of that
// polygon (exact for a straight edge at any angle). Pixels wholly inside are filled without
// working out a coverage, and only the pixels within the circle's reach are visited, so a small
// circle costs a few dozen pixels instead of the painter's path set-up, rasteriser and span
// hand-offs.

#include <QImage>
#include <QColor>
#include <QPointF>
#include <QRgb>

#include <vector>

namespace ilo {

class DiscPainter
{
public:
    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here.
    explicit DiscPainter(QImage &image);

    // Adds the circle of `radius` device pixels around (cx, cy) in the premultiplied colour.
    // Circles that are not finite or not positive draw nothing.
    void addDisc(double cx, double cy, double radius, QRgb premultiplied);

    // A QColor as the 32-bit premultiplied pixel QPainter fills with.
    static QRgb premultipliedOf(const QColor &colour);

private:
    struct Side {
        float nx = 0.0f, ny = 0.0f; // outward unit normal
        float p = 0.0f;             // distance of the side's line from the centre
        float a = 1.0f, b = 0.0f;   // the normal's larger and smaller |component|
        float t0 = 0.0f, t1 = 0.0f; // the side's ends along its direction (-ny, nx)
    };

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<Side> m_sides;      // of the current circle, in order of angle
    std::vector<QPointF> m_quarter; // flattened quarter
};

} // namespace ilo
