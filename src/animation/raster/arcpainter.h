#pragma once

// Round-capped circular arcs drawn with source-over blending straight into the pixels of a
// premultiplied ARGB32 picture, looking as QPainter's antialiased drawArc with a round-capped pen
// wider than one device pixel draws them. The stroke's outline comes from Qt's own path stroker
// (whose offset curves pull the edges in by a fraction of a pixel between the quarter points)
// and is flattened as the raster engine flattens it; its two edges are tabulated by angle. Each
// pixel's coverage is then the share of it inside the stroke (the edge taken as straight across
// the pixel), blended with Qt's arithmetic. Faint strokes (a premultiplied alpha of 40 or less)
// take circles for edges instead: the stroker's lie within a third of a pixel of them, a third
// of such a colour's alpha at most. Faint strokes along the same arc one after the other are blended
// together, once per pixel, from a table of what they do at each distance from the arc. Rows
// are drawn independently, so bands of rows can be drawn side by side from one painter.

#include <QRectF>
#include <QRgb>
#include <QtGlobal>

class QImage;

#include <vector>

namespace ilo {

struct ArcStroke {
    QRectF rect;                // the circle's square, device pixels (QPainter::drawArc)
    double startDegrees = 0.0;  // counter-clockwise on screen from three o'clock
    double spanDegrees = 0.0;   // counter-clockwise, above 0; exactly 360: the closed circle
                                // QPainter::drawEllipse strokes (no caps)
    double width = 0.0;         // pen width, above one device pixel
    QRgb premultiplied = 0;
};

class ArcPainter
{
public:
    // Works out the outlines of `strokes` (drawn in order) on a picture `width` pixels wide.
    // Strokes that are empty, not finite or outside the limits above are left out.
    ArcPainter(const std::vector<ArcStroke> &strokes, int width);
    ~ArcPainter();
    ArcPainter(const ArcPainter &) = delete;
    ArcPainter &operator=(const ArcPainter &) = delete;

    // Draws every stroke over the rows [begin, end) of the picture whose first row is at `bits`.
    void paintRows(uchar *bits, qsizetype stride, int begin, int end) const;

    // Whether the stroke can be drawn here (else QPainter must draw it).
    static bool accepts(const ArcStroke &stroke);

    struct Prepared;
    struct Stack;

private:
    // One stroke, or a stack of faint strokes along one arc, drawn in turn.
    struct Item {
        int first = 0, last = 0; // strokes [first, last)
        int stack = -1;          // index into m_stacks, or -1 for one stroke
    };

    std::vector<Prepared> m_strokes;
    std::vector<Stack> m_stacks;
    std::vector<Item> m_items;
    int m_width = 0;
    bool m_vectors = true; // SSE2 rows (CpuRoute::Sse2); the plain ones give the same bytes
    bool m_wide = true;    // and AVX2 where eight pixels at a time pay (CpuRoute::Avx2)
};

// Strokes gathered for the arc painter and drawn together, in row bands side by side, at each
// flush: a caller that draws some strokes another way flushes before them, so every stroke keeps
// its place in the order. The picture must stay the same while the batch lives.
class ArcBatch
{
public:
    explicit ArcBatch(QImage &image, size_t expected = 0);
    void add(const ArcStroke &stroke) { m_strokes.push_back(stroke); }
    void flush();

private:
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<ArcStroke> m_strokes;
};

} // namespace ilo
