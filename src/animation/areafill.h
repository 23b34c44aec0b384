#pragma once

// Antialiased filled shapes drawn straight into the pixels of a premultiplied ARGB32 picture,
// looking as QPainter's antialiased fills of the same outlines look. As the raster engine does,
// each edge adds the signed area it sweeps to the pixels it crosses, a row's sums run from left
// to right, and the non-zero rule takes the magnitude capped at a whole pixel; curves are
// flattened with the engine's tolerance. The coverage is blended with Qt's own arithmetic for a
// solid colour (source-over, plus or difference), so a shape costs its outline and the pixels of
// its box, and never waits on Qt's span workers.
//
// One shape at a time: begin(), then moveTo/lineTo/cubicTo/close (or addEllipse), then blend().

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QTransform>

#include <vector>

namespace ilo {

class AreaFill
{
public:
    enum class Mode { SourceOver, Plus, Difference };

    // `image` must be Format_ARGB32_Premultiplied; its pixels are taken once here.
    explicit AreaFill(QImage &image);

    // Starts a shape whose outline stays inside `bounds` (device pixels; parts outside the
    // picture are cut off). Returns false when nothing of it can show.
    bool begin(const QRectF &bounds);

    void moveTo(QPointF p);
    void lineTo(QPointF p);
    // Flattened as the raster engine flattens a cubic under a painter whose scale is `scale`.
    void cubicTo(QPointF c1, QPointF c2, QPointF end, double scale = 1.0);
    void close();

    // The outline QPainter::drawEllipse fills for this rectangle (four cubics from three
    // o'clock), with `begin` done here. Returns false when nothing shows.
    bool addEllipse(const QRectF &rect);

    // Blends `premultiplied` over the shape's coverage and clears it for the next shape.
    void blend(QRgb premultiplied, Mode mode);

    // A QColor as the 32-bit premultiplied pixel QPainter fills with.
    static QRgb premultipliedOf(const QColor &colour);

    // The end points of the lines the raster engine flattens a cubic into (its start point left
    // out), for a painter scale of `scale`.
    static void flattenCubic(QPointF p0, QPointF c1, QPointF c2, QPointF end, double scale,
                             std::vector<QPointF> &points);

private:
    void edge(double x0, double y0, double x1, double y1);
    void edgeInside(double x0, double y0, double x1, double y1);
    template<Mode mode>
    void blendRows(quint32 colour);

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    // The shape's window of pixels: columns [m_left, m_right), rows [m_top, m_bottom).
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    int m_span = 0; // accumulation entries per row (window width + 2)
    std::vector<float> m_area;
    std::vector<int> m_rowLow, m_rowHigh; // entries touched per row
    QPointF m_start, m_current;
    bool m_open = false;
    std::vector<QPointF> m_flat;
};

} // namespace ilo
