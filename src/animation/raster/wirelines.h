#pragma once

// The lines of a wire frame (twist ripple, torus) in drawing order, each cell's two lines with
// one pen colour, all painted with one pen width under one transform. They go through
// StripLinePainter, row bands side by side, whenever the pen and transform are ones that
// WideLinePainter takes (the picture then looks like QPainter's), and through QPainter otherwise
// (a pen that comes out as a hairline, an odd transform).

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QTransform>
#include <QVector3D>

#include <cmath>
#include <vector>

namespace ilo {

// Core::rotatePoint (about x, then y, then z) with the sines and cosines of one frame's angles
// worked out once; the same arithmetic, so the same points.
class FrameRotation
{
public:
    FrameRotation(double ax, double ay, double az)
        : m_cx(std::cos(ax)), m_sx(std::sin(ax)), m_cy(std::cos(ay)), m_sy(std::sin(ay)),
          m_cz(std::cos(az)), m_sz(std::sin(az))
    {
    }

    QVector3D operator()(const QVector3D &p) const
    {
        float x = p.x();
        float y = p.y();
        float z = p.z();
        const float y1 = float(y * m_cx - z * m_sx);
        const float z1 = float(z * m_cx + y * m_sx);
        y = y1;
        z = z1;
        const float x2 = float(x * m_cy + z * m_sy);
        const float z2 = float(z * m_cy - x * m_sy);
        x = x2;
        z = z2;
        const float x3 = float(x * m_cz - y * m_sz);
        const float y3 = float(y * m_cz + x * m_sz);
        return QVector3D(x3, y3, z);
    }

private:
    double m_cx, m_sx, m_cy, m_sy, m_cz, m_sz;
};

class WireLines
{
public:
    void reserve(size_t cells) { m_cells.reserve(cells); }

    // The lines from a cell's corner to its two neighbours, `first` drawn before `second`.
    void addCell(const QPointF &corner, const QPointF &first, const QPointF &second,
                 const QColor &colour);
    // As above with the colour's premultiplied pixel (PlusStroker::premultipliedOf) known.
    void addCell(const QPointF &corner, const QPointF &first, const QPointF &second,
                 const QColor &colour, QRgb premultiplied)
    {
        m_cells.push_back({corner, first, second, colour, premultiplied});
    }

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
