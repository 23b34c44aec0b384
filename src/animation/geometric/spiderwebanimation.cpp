#include "spiderwebanimation.h"

#include "animation/raster/parallelrows.h"
#include "animationcolour.h"

#include <cmath>
#include <vector>

using namespace ilo::anim;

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

    const float edge[3] = {float(m_settings.edgeColor.red()), float(m_settings.edgeColor.green()),
                           float(m_settings.edgeColor.blue())};
    const float inside[3] = {float(m_settings.cellColor.red()), float(m_settings.cellColor.green()),
                             float(m_settings.cellColor.blue())};
    const float soft = 1.2f;
    const float lineStart = border / 2.0f - soft;
    const float inverseRamp = 1.0f / (2.0f * soft);

    // A column's cell and its place in the cell are the same on every row.
    std::vector<int> cellOfColumn(static_cast<size_t>(width));
    std::vector<float> placeInCell(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const float gx = fx + (float(x) - cx) * inverse;
        cellOfColumn[size_t(x)] = floorToInt(gx);
        placeInCell[size_t(x)] = gx - float(cellOfColumn[size_t(x)]);
    }

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const float gy = fy + (float(y) - cy) * inverse;
            const int cellY = floorToInt(gy);
            const float ly = gy - float(cellY);
            // The pixels of one cell share its 3 x 3 neighbourhood of points: a run at a time.
            for (int first = 0; first < width;) {
                const int cellX = cellOfColumn[size_t(first)];
                int last = first + 1;
                while (last < width && cellOfColumn[size_t(last)] == cellX)
                    ++last;
                float px[9];
                float dy2[9];
                int k = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int row = cellY + dy - minY;
                    for (int dx = -1; dx <= 1; ++dx, ++k) {
                        const int column = cellX + dx - minX;
                        if (row < 0 || row >= rows || column < 0 || column >= columns) {
                            // Outside the prepared points: too far to count.
                            px[k] = 1e9f;
                            dy2[k] = 1e19f;
                            continue;
                        }
                        const CellPoint &p = points[size_t(columns) * size_t(row) + size_t(column)];
                        px[k] = p.x + float(dx);
                        const float ey = p.y + float(dy) - ly;
                        dy2[k] = ey * ey;
                    }
                }
                for (int x = first; x < last; ++x) {
                    const float lx = placeInCell[size_t(x)];
                    float f1 = 1e9f;
                    float f2 = 1e9f;
                    for (int i = 0; i < 9; ++i) {
                        const float ex = px[i] - lx;
                        const float d2 = ex * ex + dy2[i];
                        f2 = std::min(f2, std::max(f1, d2));
                        f1 = std::min(f1, d2);
                    }
                    const float e = cell * (std::sqrt(f2) - std::sqrt(f1));
                    float a = (e - lineStart) * inverseRamp;
                    a = a >= 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
                    const float s = a * a * (3.0f - 2.0f * a);
                    const int r = int(edge[0] + (inside[0] - edge[0]) * s);
                    const int g = int(edge[1] + (inside[1] - edge[1]) * s);
                    const int b = int(edge[2] + (inside[2] - edge[2]) * s);
                    line[x] = 0xff000000u | uint(std::clamp(r, 0, 255)) << 16
                        | uint(std::clamp(g, 0, 255)) << 8 | uint(std::clamp(b, 0, 255));
                }
                first = last;
            }
        }
    });
    return image;
}
