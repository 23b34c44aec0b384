#pragma once

// Antialiased polylines of any width with round caps and joins, added onto a premultiplied
// picture the way QPainter's Plus composition adds a solid pen: per channel
// d + (min(d + colour, 255) - d) × coverage. Along a segment the coverage is the exact share of
// the pixel inside the stroke's band, as QPainter's rasteriser finds it; at the round ends and
// joins it is a box filter along the distance to the end point; where segments overlap the
// larger coverage counts (the stroke is one shape, not added twice). One pass per stroke, visiting
// only the pixels within its reach; the strokes keep their order, so saturation comes out as
// when painted one after another.

#include <QImage>
#include <QPointF>

#include <utility>
#include <vector>

namespace ilo {

class PlusStroker
{
public:
    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here.
    explicit PlusStroker(QImage &image);

    // Adds the polyline through `points` (device pixels) with the given pen width and
    // premultiplied colour. Points that are not finite are left out.
    void stroke(const std::vector<QPointF> &points, double width, QRgb premultiplied);

    // The same stroke blended with source-over (QPainter's default composition), as QPainter
    // fills a stroke's outline once: d × (1 - alpha × coverage) + colour × coverage.
    void strokeSourceOver(const std::vector<QPointF> &points, double width, QRgb premultiplied);

    // A QColor as the 32-bit premultiplied pixel QPainter fills with.
    static QRgb premultipliedOf(const QColor &colour);

private:
    void strokeWith(const std::vector<QPointF> &points, double width, QRgb premultiplied,
                    bool plus);

    struct Segment {
        double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0; // ends
        double dx = 0.0, dy = 0.0;                     // b - a
        double inverseLength2 = 0.0;                   // 1 / |b - a|², 0 for a point
        double top = 0.0, bottom = 0.0;                // rows within reach
        float nx = 0.0f, ny = 1.0f;                    // unit normal
        float a = 1.0f, b = 0.0f;                      // its larger and smaller |component|
    };

    // The columns from c0 to c1 whose pixel on the row centred at cy lies whole inside the
    // band along segment s (first > last when none does).
    static void interiorColumns(const Segment &s, double cy, double radius, int c0, int c1,
                                int &first, int &last);

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<Segment> m_segments;
    std::vector<size_t> m_active; // the segments within reach of the current row
    std::vector<float> m_cover; // per column of the current row: largest coverage so far
    std::vector<std::pair<int, int>> m_spans; // the columns each segment reaches on the row
};

} // namespace ilo
