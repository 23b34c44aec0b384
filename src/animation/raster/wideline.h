#pragma once

// Antialiased straight lines of a solid pen wider than a device pixel, drawn straight into a
// premultiplied picture the way QPainter's raster engine draws them with a default (square cap)
// or flat cap pen under a painter that only moves and scales evenly: each line is the quadrangle
// along it, its edges walked in 16.16 fixed point row by row, every pixel's share worked out from
// where the edges cross it, and the pen's colour laid over the picture (source-over) at that
// share with the engine's rounding. Lines keep their order and each is blended on its own, so
// overlapping lines add up as when painted one after another; there is no painter state, path or
// stroker per line and no hand-off to Qt's worker pool.
//
// A painter may be limited to a band of rows so that bands can be drawn side by side; every line
// is worked out as for the whole picture, so the bands together give the same picture.

#include <QImage>
#include <QLineF>
#include <QTransform>

#include <vector>

namespace ilo {

class WideLinePainter
{
public:
    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here. `transform`
    // maps the lines to device pixels and must be one that accepts() takes; `penWidth` is in the
    // same units as the lines.
    WideLinePainter(QImage &image, const QTransform &transform, double penWidth,
                    bool squareCap = true);

    // True when QPainter would draw lines of this pen under this transform the way this painter
    // does: a translation and an even scale, and a pen wider than one device pixel (thinner
    // non-cosmetic pens are drawn as hairlines).
    static bool accepts(const QTransform &transform, double penWidth);

    // Only rows begin to end - 1 are written from now on (the default is every row).
    void setRows(int begin, int end);

    // Draws the line with the premultiplied colour.
    void drawLine(const QLineF &line, QRgb premultiplied);

private:
    // `a` to `b` in device pixels, `relativeWidth` the pen's width over |b - a|.
    void rasterize(const QPointF &a, const QPointF &b, double relativeWidth, bool squareCap,
                   QRgb premultiplied);
    void span(int x, int length, int y, int coverage, QRgb premultiplied);

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    int m_rowBegin = 0;
    int m_rowEnd = 0;
    QTransform m_transform;
    double m_deviceWidth = 0.0;
    bool m_squareCap = true;
    std::vector<quint8> m_cover; // the coverage of each column of the current row
};

} // namespace ilo
