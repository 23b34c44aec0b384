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
// On the vector routes the pixels along the rim are worked out four or eight at a time with the
// same arithmetic lane by lane, so every route gives the same bytes.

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
        float h = 0.5f;             // a pixel's half extent along the normal: (a + b) / 2
        float t0 = 0.0f, t1 = 0.0f; // the side's ends along its direction (-ny, nx)
    };

    // The first quarter of a circle of `radius` flattened: the ends of its lines.
    struct Quarter {
        double radius = -1.0;
        std::vector<QPointF> points;
    };

    // What a rim pixel needs of the current circle.
    struct Outline {
        int corners = 0;
        float sector = 0.0f;       // sides per radian
        bool exactCorners = false; // pixels near a corner clipped by the sides
        float most = 1.0f;         // the largest share of a pixel
    };

    // A pixel near the outline, relative to the centre, queued for the groups of four or eight.
    struct RimPixel {
        float dx = 0.0f, dy = 0.0f;
        quint32 *pixel = nullptr;
    };

    // The side values the groups read: one float array per value, each `m_laneStride` long and
    // laid out as m_sides.
    enum Lane { LaneNx, LaneNy, LaneP, LaneT0, LaneT1, LaneCount };

    const std::vector<QPointF> &quarterOf(double radius);
    // The outline's sides around (cx, cy) into m_sides (and the lanes); returns the number of
    // corners.
    int buildSides(double cx, double cy, double radius, float &innerMost, float &outerMost);
    void fillLanes(int corners);

    // One rim pixel at a time (the plain route).
    void addRimPixel(quint32 *pixel, float dx, float dy, const Outline &outline,
                     quint32 colour) const;
    static void addShare(quint32 *pixel, float share, const Outline &outline, quint32 colour);
    // A rim pixel's share inside the outline from the sides around sector `guess`.
    float coverageOfSides(int guess, float dx, float dy, const Outline &outline) const;
    static float clippedShare(const Side *const *crossing, const float *distance, int crossings);

    // Rim pixels in groups (the vector routes): queued row by row, then their shares worked out
    // four at a time (SSE2) or eight (AVX2) and added four at a time.
    void queueRim(quint32 *line, int from, int to, double cx, float dy);
    void addQueuedRim(const Outline &outline, quint32 colour);
    void coveragesOf(const RimPixel *rim, const Outline &outline, float *shares) const;
    void coveragesOfEight(const RimPixel *rim, const Outline &outline, float *shares) const;
    static void addShares(const RimPixel *rim, const float *shares, const Outline &outline,
                          quint32 colour);

    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_vectors = true; // SSE2 rim pixels and runs (CpuRoute::Sse2); the plain ones give the
                           // same bytes
    bool m_wide = true;    // and rim pixels eight at a time (CpuRoute::Avx2)
    // Of the current circle, in order of angle, from index 1; index 0 repeats the last side and
    // the three after the last the first three, so a side's neighbours need no wrapping.
    std::vector<Side> m_sides;
    std::vector<QPointF> m_ring; // the corners, relative to the centre
    std::vector<float> m_lanes;
    size_t m_laneStride = 0;
    std::vector<RimPixel> m_rim; // queued rim pixels of the current circle (m_rimCount of them)
    size_t m_rimCount = 0;
    // Callers draw a few sizes over and over (a dot's glow, halo and core): the flattened
    // quarters of the last few radii are kept.
    static constexpr int kKeptQuarters = 4;
    Quarter m_quarters[kKeptQuarters];
    int m_nextQuarter = 0;
};

} // namespace ilo
