#pragma once

// Round-capped thick lines, discs and rings blended straight into the pixels of a premultiplied
// ARGB32 picture, looking as QPainter's antialiased strokes and fills of the same shapes look
// (a line drawn with a round-capped pen, an ellipse filled with a solid brush, a circle stroked
// with a pen) without the stroker, the path rasteriser and the span hand-offs behind them.
//
// A pixel's coverage is the share of it inside the shape's nearest edge taken as a straight
// line: exact along a line's sides, and along a circle's rim to within what its curvature bends
// inside one pixel. Only the pixels within the shape's reach are visited, row by row, so a long
// slanted line costs its own pixels, not its box. The coverage is rounded and blended with Qt's
// own arithmetic for a solid colour (source-over or plus).

#include <QImage>
#include <QPointF>
#include <QRgb>

namespace ilo {

class CapsulePainter
{
public:
    enum class Mode { SourceOver, Plus };

    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here.
    explicit CapsulePainter(QImage &image);

    // The points within `radius` of the segment a-b: a line of width 2 × radius with round caps
    // (a disc when a equals b). Nothing is drawn for shapes that are not finite, not positive or
    // too far out for single precision; `drawable` tells beforehand.
    void addCapsule(QPointF a, QPointF b, double radius, QRgb premultiplied, Mode mode);
    void addDisc(QPointF centre, double radius, QRgb premultiplied, Mode mode)
    {
        addCapsule(centre, centre, radius, premultiplied, mode);
    }
    // The band between the circles of radius `inner` and `outer` around `centre`
    // (0 <= inner < outer): a circle stroked with a pen of width outer - inner.
    void addRing(QPointF centre, double inner, double outer, QRgb premultiplied, Mode mode);

    // Whether coordinates and sizes of this magnitude are drawn (else the caller falls back to
    // QPainter).
    static bool drawable(QPointF a, QPointF b, double radius);

private:
    void addSmallRing(QPointF centre, double inner, double outer, QRgb premultiplied, Mode mode);

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace ilo
