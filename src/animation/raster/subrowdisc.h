#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>

#include <vector>

namespace ilo {

// Antialiased discs of premultiplied colours blended over one picture with source-over, as
// QPainter draws filled circles. Each pixel row is cut into kSubRows lines, on which the
// (convex) outline covers one exact span; a pixel's coverage is the mean of its share of them.
// Pixels every line covers whole take the colour in one run. The scratch buffers live as long
// as the painter, so the stars of a frame share them.
class SubRowDiscPainter
{
public:
    // Each pixel row is cut into this many lines.
    static constexpr int kSubRows = 16;

    // The picture (ARGB32 premultiplied) must outlive the painter.
    explicit SubRowDiscPainter(QImage &image);

    // The disc of `radius` around `centre` in a premultiplied colour.
    void fill(QPointF centre, double radius, QRgb colour);

private:
    // The range of the ends of a pixel row's lines, clipped to the picture.
    struct RowBounds {
        double leftLow = 1e300, leftHigh = -1e300, rightLow = 1e300, rightHigh = -1e300;
        bool any = false; // some line crosses the picture
        bool all = true;  // every line does
    };

    void traceOutline(int top, int lines);
    RowBounds boundsOf(const double *lefts, const double *rights) const;
    void fillRow(int y, const double *lefts, const double *rights, QRgb colour);
    void fillSolidRow(const double *lefts, const double *rights, int leftFrom, int leftTo,
                      int rightFrom, int rightTo, QRgb colour, QRgb *line);
    void blendEdge(const double *lefts, const double *rights, int from, int to, QRgb colour,
                   QRgb *line);
    static void blendCoverage(const double *share, const int *steps, int count, QRgb colour,
                              QRgb *pixels);

    uchar *m_bits;
    qsizetype m_stride;
    int m_width;
    int m_height;
    std::vector<QPointF> m_outline;
    // Left and right end of the outline's span on line i (from the top row's first). They
    // only grow, so later stars do not clear them again.
    std::vector<double> m_lefts;
    std::vector<double> m_rights;
    // Zones of edge pixels (two side by side): each one's covered share of the lines that end
    // in it, and the change in the count of lines covering it whole (summed along the zone).
    std::vector<double> m_share;
    std::vector<int> m_steps;
};

} // namespace ilo
