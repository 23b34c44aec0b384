#pragma once

// Up to three pens along one polyline, added onto a premultiplied picture in a single pass, as
// PlusStroker adds them one after another: each pen antialiased with round caps and joins, the
// exact share of a pixel inside the band along a segment and a box filter along the distance at
// the ends, the larger coverage where segments overlap, and Qt's Plus arithmetic per pen in the
// order given. The pens share the walk over the rows, the segments that reach each row and the
// columns the widest pen reaches; a pixel gets all its pens before the next pixel is touched.

#include "core/util/cpuroute.h"

#include <QImage>
#include <QPointF>

#include <utility>
#include <vector>

namespace ilo {

class GlowStroker
{
public:
    static constexpr int kMaxPens = 3;

    struct Pen {
        double width = 0.0;   // device pixels
        QRgb premultiplied = 0;
    };

    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here.
    explicit GlowStroker(QImage &image);

    // Per row from `top`, columns `first` to `last` whose pixels need nothing added (they end
    // up the same whatever is): the pens' coverage is worked out only beside them.
    struct Unneeded {
        int top = 0;
        int left = 0; // added to the columns
        const std::vector<int> *first = nullptr;
        const std::vector<int> *last = nullptr;
    };

    // Adds the polyline through `points` (device pixels) with `count` pens (at most kMaxPens),
    // each pixel getting them in that order. Points that are not finite are left out; a pen of
    // no width or no colour adds nothing.
    void stroke(const std::vector<QPointF> &points, const Pen *pens, int count,
                const Unneeded &unneeded);
    void stroke(const std::vector<QPointF> &points, const Pen *pens, int count);

private:
    struct Segment {
        double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0; // ends
        double dx = 0.0, dy = 0.0;                     // b - a
        double inverseLength2 = 0.0;                   // 1 / |b - a|², 0 for a point
        double acrossPerRow = 0.0;                     // length / |dy|, 0 when level
        double slope = 0.0;                            // dx / dy, 0 when level
        double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0; // its box
        double length2 = 0.0, spare = 0.0;             // |b - a|², a thousandth of |b - a|
        double inverseNx = 0.0, inverseDx = 0.0;       // 0 when (nearly) zero
        int firstRow = 0, lastRow = -1;                // rows the widest pen reaches
        float nx = 0.0f, ny = 1.0f;                    // unit normal
        float a = 1.0f, b = 0.0f;                      // its larger and smaller |component|
        // Every pen wider than a pixel's extent across the segment and a band narrow across
        // the rows: all pens' coverage in one pass over the widest pen's columns.
        bool together = false;
    };

    struct PenShape {
        double radius = 0.0, reach = 0.0;
        float r = 0.0f, inner = 0.0f, outer = 0.0f, thin = 0.0f;
        QRgb colour = 0;
    };

    // The columns from c0 to c1 whose pixel on the row centred at cy lies whole inside the
    // band of `radius` along segment s (first > last when none does).
    static void interiorColumns(const Segment &s, double cy, double radius, int c0, int c1,
                                int &first, int &last);
    // The columns of the row centred at cy within `reach` of segment s (c0 > c1 when none).
    void reachedColumns(const Segment &s, double cy, double reach, int &c0, int &c1) const;

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<Segment> m_segments;
    std::vector<int> m_order;  // segments by their first row
    std::vector<int> m_active; // segments reaching the current row
    // Per pen and column of the current row: the largest coverage so far, zero between rows. A
    // few columns more than the picture has, so that whole blocks of eight can be worked out.
    std::vector<float> m_cover[kMaxPens];
    std::vector<std::pair<int, int>> m_spans; // the columns each segment reaches on the row
    CpuRoute m_route; // the widest vector route the rows may take (the same pixels on each)
};

} // namespace ilo
