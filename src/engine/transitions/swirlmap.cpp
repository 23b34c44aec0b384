#include "swirlmap.h"

#include "animation/fastmath.h"
#include "animation/recentsizetables.h"

#include <cmath>
#include <memory>
#include <vector>

namespace ilo::swirlmap {

namespace {

// Distance of every pixel from the picture centre, row-major, for one size.
struct DistanceTable {
    QSize size;
    std::vector<float> radius;
};

std::shared_ptr<const DistanceTable> buildTable(QSize size)
{
    auto table = std::make_shared<DistanceTable>();
    table->size = size;
    const int w = size.width();
    const int h = size.height();
    table->radius.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const double dy = y - h / 2;
        for (int x = 0; x < w; ++x) {
            const double dx = x - w / 2;
            table->radius[size_t(y) * size_t(w) + size_t(x)] = float(std::sqrt(dx * dx + dy * dy));
        }
    }
    return table;
}

// The table of a size, from the cache of the most recently used sizes.
std::shared_ptr<const DistanceTable> sharedTable(QSize size)
{
    static ilo::RecentSizeTables<DistanceTable> tables;
    return tables.get(size, buildTable);
}

// Source column and row of every pixel of one row (-1 outside the picture). The angle of a
// pixel's turn depends only on its distance r, so the turned offset is the offset (dx, dy)
// rotated by sin and cos of that angle: no per-pixel arc tangent.
ILO_VECTOR_CLONES void sourceIndices(const float *radius, int w, int h, float dy, float turnsPerPixel,
                                     int *sx, int *sy)
{
    const float cx = float(w / 2);
    const float cy = float(h / 2);
    for (int x = 0; x < w; ++x) {
        const float dx = float(x) - cx;
        const float turns = radius[x] * turnsPerPixel;
        const float c = fastmath::cosTurns(turns);
        const float s = fastmath::sinTurns(turns);
        // Truncated towards zero, as the conversion of the double did.
        const int col = int(dx * c - dy * s + cx);
        const int row = int(dy * c + dx * s + cy);
        const bool inside = col >= 0 && col < w && row >= 0 && row < h;
        sx[x] = inside ? col : -1;
        sy[x] = inside ? row : -1;
    }
}

} // namespace

QImage swirled(const QImage &picture, double amount)
{
    const QImage source = picture.format() == QImage::Format_ARGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const int w = source.width();
    const int h = source.height();
    if (w <= 0 || h <= 0)
        return out;
    const auto table = sharedTable(source.size());
    // φ / 2π per pixel of distance: amount / (w / 2).
    const float turnsPerPixel = float(amount / (0.5 * w));
    std::vector<int> sx(static_cast<size_t>(w));
    std::vector<int> sy(static_cast<size_t>(w));
    const uchar *bits = source.constBits();
    const qsizetype stride = source.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        sourceIndices(table->radius.data() + size_t(y) * size_t(w), w, h, float(y - h / 2),
                      turnsPerPixel, sx.data(), sy.data());
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (sx[size_t(x)] >= 0)
                row[x] = reinterpret_cast<const QRgb *>(bits + sy[size_t(x)] * stride)[sx[size_t(x)]];
        }
    }
    return out;
}

} // namespace ilo::swirlmap
