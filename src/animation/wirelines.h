#pragma once

// The lines of a wire frame (twist ripple, torus) in drawing order, each cell's two lines with
// one pen colour, all painted with one pen width under one transform. They go through
// WideLinePainter, row bands side by side, whenever it draws them as QPainter would, and
// through QPainter otherwise (a pen that comes out as a hairline, an odd transform).

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTransform>

#include <vector>

namespace ilo {

class WireLines
{
public:
    void reserve(size_t cells) { m_cells.reserve(cells); }

    // The lines from a cell's corner to its two neighbours, `first` drawn before `second`.
    void addCell(const QPointF &corner, const QPointF &first, const QPointF &second,
                 const QColor &colour);

    // Draws every line over `image` (Format_ARGB32_Premultiplied) with an antialiased solid
    // pen of `penWidth` and square caps, as QPainter draws lines under `transform`.
    void paint(QImage &image, const QTransform &transform, double penWidth) const;

private:
    struct Cell {
        QPointF corner;
        QPointF first;
        QPointF second;
        QColor colour;
        QRgb premultiplied;
    };
    std::vector<Cell> m_cells;
};

} // namespace ilo
