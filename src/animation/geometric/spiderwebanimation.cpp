#include "spiderwebanimation.h"

#include "animation/raster/parallelrows.h"
#include "animationcolour.h"
#include "animation/fastmath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace ilo::anim;

namespace {

// Pixels shaded together: a whole number of vector lanes for every route.
constexpr int kBlock = 8;

// A cell's 3 x 3 neighbourhood of points seen from one row: each point's x in the cell's units
// and its squared distance from the row.
struct WebNeighbours {
    float px[9];
    float dy2[9];
};

// What turns a pixel's distance from the nearest border into its colour.
struct WebShade {
    float edge[3];
    float inside[3];
    float cell;
    float lineStart;
    float inverseRamp;
};

// Shades `blocks` × kBlock pixels of one cell's run: each pixel's two nearest points, the gap
// between their distances as the distance from the border, and the soft line's colour.
ILO_VECTOR_CLONES
void webRun(const WebNeighbours &near, const WebShade &shade, const float *placeInCell,
            int blocks, QRgb *out)
{
    const int count = blocks * kBlock;
    for (int x = 0; x < count; ++x) {
        const float lx = placeInCell[x];
        float f1 = 1e9f;
        float f2 = 1e9f;
        for (int i = 0; i < 9; ++i) {
            const float ex = near.px[i] - lx;
            const float d2 = ex * ex + near.dy2[i];
            f2 = std::min(f2, std::max(f1, d2));
            f1 = std::min(f1, d2);
        }
        const float e = shade.cell * (std::sqrt(f2) - std::sqrt(f1));
        float a = (e - shade.lineStart) * shade.inverseRamp;
        a = a >= 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
        const float s = a * a * (3.0f - 2.0f * a);
        const int r = int(shade.edge[0] + (shade.inside[0] - shade.edge[0]) * s);
        const int g = int(shade.edge[1] + (shade.inside[1] - shade.edge[1]) * s);
        const int b = int(shade.edge[2] + (shade.inside[2] - shade.edge[2]) * s);
        out[x] = 0xff000000u | uint(std::clamp(r, 0, 255)) << 16
            | uint(std::clamp(g, 0, 255)) << 8 | uint(std::clamp(b, 0, 255));
    }
}

} // namespace

SpiderWebAnimation::SpiderWebAnimation(const ilo::SpiderWebSettings &settings)
    : m_settings(settings)
{
}

void SpiderWebAnimation::hash2(int a, int b, double &first, double &second)
{
    quint32 h = quint32(a) * 374761393u + quint32(b) * 668265263u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    first = h / 4294967296.0;
    quint32 g = h * 2246822519u;
    g ^= g >> 15;
    g *= 2654435761u;
    g ^= g >> 13;
    second = g / 4294967296.0;
}

QImage SpiderWebAnimation::renderFrame(QSize size, double rawTime, double scale,
                                       const AudioFrameData &rawAudio)
{
    Q_UNUSED(scale);
    // Every pixel is written below: no fill first.
    QImage image = newFrame(size);
    if (image.width() <= 0 || image.height() <= 0)
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const int width = image.width();
    const int height = image.height();
    double T = time * (1.0 + 0.3 * audio.high + 0.2 * audio.low) * (m_settings.speedFactor * 1.2);
    if (!std::isfinite(T))
        T = 0.0;
    const double wander = bounded(0.6 * m_settings.jitter, 0.0, 1.0);
    const float minimumCell = m_settings.cellSize >= 30.0f ? m_settings.cellSize : 30.0f;
    const float cell = float((1.0 + 0.15 * audio.low) * minimumCell);
    const float inverse = 1.0f / cell;
    const float border = float((1.0 + 0.4 * audio.mid) * m_settings.borderWidth);
    const float cx = 0.5f * width;
    const float cy = 0.5f * height;

    const double ox = 0.137 * T;
    const double oy = 0.089 * T;
    const int ix = floorToInt(ox);
    const int iy = floorToInt(oy);
    const float fx = float(ox - std::floor(ox));
    const float fy = float(oy - std::floor(oy));

    const int minX = floorToInt((0.0f - cx) * inverse + fx) - 2;
    const int maxX = floorToInt((width - cx) * inverse + fx) + 2;
    const int minY = floorToInt((0.0f - cy) * inverse + fy) - 2;
    const int maxY = floorToInt((height - cy) * inverse + fy) + 2;
    const int columns = maxX - minX + 1;
    const int rows = maxY - minY + 1;

    std::vector<CellPoint> points(size_t(columns) * size_t(rows));
    for (int k = minY; k <= maxY; ++k) {
        for (int i = minX; i <= maxX; ++i) {
            double h1, h2;
            hash2(int(quint32(i) + quint32(ix)), int(quint32(k) + quint32(iy)), h1, h2);
            const double rateX = 0.85 + 1.3 * h1;
            const double rateY = 0.85 + 1.3 * h2;
            points[size_t(columns) * size_t(k - minY) + size_t(i - minX)] = {
                float(0.5 + 0.5 * wander * std::sin(T * rateX + 6.28318530718 * h1)),
                float(0.5 + 0.5 * wander * std::cos(T * rateY + 6.28318530718 * h2))};
        }
    }

    WebShade shade;
    shade.edge[0] = float(m_settings.edgeColor.red());
    shade.edge[1] = float(m_settings.edgeColor.green());
    shade.edge[2] = float(m_settings.edgeColor.blue());
    shade.inside[0] = float(m_settings.cellColor.red());
    shade.inside[1] = float(m_settings.cellColor.green());
    shade.inside[2] = float(m_settings.cellColor.blue());
    const float soft = 1.2f;
    shade.cell = cell;
    shade.lineStart = border / 2.0f - soft;
    shade.inverseRamp = 1.0f / (2.0f * soft);

    // A column's cell and its place in the cell are the same on every row. The places run
    // kBlock columns past the right edge: each cell's run is shaded in whole blocks, and the
    // pixels past its end are shaded again by the next run (or dropped past the last column).
    std::vector<int> cellOfColumn(static_cast<size_t>(width));
    std::vector<float> placeInCell(static_cast<size_t>(width + kBlock));
    for (int x = 0; x < width + kBlock; ++x) {
        const float gx = fx + (float(x) - cx) * inverse;
        const int column = floorToInt(gx);
        if (x < width)
            cellOfColumn[size_t(x)] = column;
        placeInCell[size_t(x)] = gx - float(column);
    }

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(height, [&](int begin, int end) {
        std::vector<QRgb> row(static_cast<size_t>(width + kBlock));
        for (int y = begin; y < end; ++y) {
            const float gy = fy + (float(y) - cy) * inverse;
            const int cellY = floorToInt(gy);
            const float ly = gy - float(cellY);
            // The pixels of one cell share its 3 x 3 neighbourhood of points: a run at a time.
            for (int first = 0; first < width;) {
                const int cellX = cellOfColumn[size_t(first)];
                int last = first + 1;
                while (last < width && cellOfColumn[size_t(last)] == cellX)
                    ++last;
                WebNeighbours near;
                int k = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int pointRow = cellY + dy - minY;
                    for (int dx = -1; dx <= 1; ++dx, ++k) {
                        const int column = cellX + dx - minX;
                        if (pointRow < 0 || pointRow >= rows || column < 0 || column >= columns) {
                            // Outside the prepared points: too far to count.
                            near.px[k] = 1e9f;
                            near.dy2[k] = 1e19f;
                            continue;
                        }
                        const CellPoint &p =
                            points[size_t(columns) * size_t(pointRow) + size_t(column)];
                        near.px[k] = p.x + float(dx);
                        const float ey = p.y + float(dy) - ly;
                        near.dy2[k] = ey * ey;
                    }
                }
                const int blocks = (last - first + kBlock - 1) / kBlock;
                webRun(near, shade, placeInCell.data() + first, blocks, row.data() + first);
                first = last;
            }
            std::memcpy(bits + y * stride, row.data(), size_t(width) * sizeof(QRgb));
        }
    });
    return image;
}
