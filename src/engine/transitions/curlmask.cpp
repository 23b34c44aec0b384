#include "curlmask.h"

#include "animation/fastmath.h"
#include "animation/recentsizetables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace ilo::curlmask {

namespace {

constexpr double kPi = 3.14159265358979323846;

double normalizeAngle360(double angle)
{
    double r = std::fmod(angle, 360.0);
    if (r < 0)
        r += 360.0;
    return r;
}

double degreesFrom(double cx, double cy, double x, double y)
{
    return normalizeAngle360(std::atan2(y - cy, x - cx) * 180.0 / kPi);
}

// Direction of every pixel from the picture centre (row-major) and of the four corner pixels,
// for one size.
struct AngleTable {
    QSize size;
    std::vector<float> degrees;
    std::array<double, 4> corners{};
};

std::shared_ptr<const AngleTable> buildTable(QSize size)
{
    auto table = std::make_shared<AngleTable>();
    table->size = size;
    const int w = size.width();
    const int h = size.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    table->degrees.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        float *row = table->degrees.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            row[x] = float(degreesFrom(cx, cy, x, y));
    }
    table->corners = {degreesFrom(cx, cy, 0, 0), degreesFrom(cx, cy, w - 1, 0),
                      degreesFrom(cx, cy, w - 1, h - 1), degreesFrom(cx, cy, 0, h - 1)};
    return table;
}

// The table of a size, from the cache of the most recently used sizes.
std::shared_ptr<const AngleTable> sharedTable(QSize size)
{
    static ilo::RecentSizeTables<AngleTable> tables;
    return tables.get(size, buildTable);
}

// Closed angle ranges [low, high] in which b shows; unused ones are empty (low > high). Each
// wedge is one range, or two when it runs over 0°.
constexpr int kRanges = 8;
struct Ranges {
    std::array<float, kRanges> low;
    std::array<float, kRanges> high;
};

Ranges wedgeRanges(const std::array<double, 4> &corners, double sweep)
{
    Ranges ranges;
    ranges.low.fill(1.0f);
    ranges.high.fill(0.0f);
    int n = 0;
    for (const double corner : corners) {
        const double start = normalizeAngle360(corner - sweep);
        const double end = normalizeAngle360(corner);
        // Float rounding is monotonic, so a direction inside a range stays inside.
        if (start > end) {
            ranges.low[size_t(n)] = float(start);
            ranges.high[size_t(n++)] = 361.0f;
            ranges.low[size_t(n)] = -1.0f;
            ranges.high[size_t(n++)] = float(end);
        } else {
            // Also taken when start or end is not a number: then no direction lies inside.
            ranges.low[size_t(n)] = float(start);
            ranges.high[size_t(n++)] = float(end);
        }
    }
    return ranges;
}

ILO_VECTOR_CLONES void curlRow(const float *degrees, int w, const Ranges &ranges, const QRgb *ra,
                               const QRgb *rb, QRgb *ro)
{
    const Ranges r = ranges; // local copy: no aliasing with the rows
    for (int x = 0; x < w; ++x) {
        const float phi = degrees[x];
        // Branch-free on purpose (the loop vectorises): both comparisons always run.
        int inside = 0;
        for (int k = 0; k < kRanges; ++k)
            inside |= int(r.low[size_t(k)] <= phi) & int(phi <= r.high[size_t(k)]);
        ro[x] = inside ? rb[x] : ra[x];
    }
}

} // namespace

QImage curled(const QImage &a, const QImage &b, double wB)
{
    const QImage pa = a.format() == QImage::Format_ARGB32 ? a
                                                           : a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.format() == QImage::Format_ARGB32 ? b
                                                           : b.convertToFormat(QImage::Format_ARGB32);
    QImage out(pa.size(), QImage::Format_ARGB32);
    const int w = pa.width();
    const int h = pa.height();
    if (w <= 0 || h <= 0)
        return out;
    const auto table = sharedTable(pa.size());
    const Ranges ranges = wedgeRanges(table->corners, 90.0 * wB);
    for (int y = 0; y < h; ++y) {
        curlRow(table->degrees.data() + size_t(y) * size_t(w), w, ranges,
                reinterpret_cast<const QRgb *>(pa.constScanLine(y)),
                reinterpret_cast<const QRgb *>(pb.constScanLine(y)),
                reinterpret_cast<QRgb *>(out.scanLine(y)));
    }
    return out;
}

} // namespace ilo::curlmask
