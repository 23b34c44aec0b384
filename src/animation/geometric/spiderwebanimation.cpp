#include "spiderwebanimation.h"

#include "animation/parallelrows.h"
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
    QImage image = newFrame(size);
    image.fill(m_settings.cellColor);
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

    const int edge[3] = {m_settings.edgeColor.red(), m_settings.edgeColor.green(),
                         m_settings.edgeColor.blue()};
    const int inside[3] = {m_settings.cellColor.red(), m_settings.cellColor.green(),
                           m_settings.cellColor.blue()};
    const float soft = 1.2f;

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const float gy = fy + (float(y) - cy) * inverse;
            const int cellY = floorToInt(gy);
            const float ly = gy - float(cellY);
            for (int x = 0; x < width; ++x) {
                const float gx = fx + (float(x) - cx) * inverse;
                const int cellX = floorToInt(gx);
                const float lx = gx - float(cellX);
                float f1 = 1e9f;
                float f2 = 1e9f;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int row = cellY + dy - minY;
                    if (row < 0 || row >= rows)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int column = cellX + dx - minX;
                        if (column < 0 || column >= columns)
                            continue;
                        const CellPoint &p = points[size_t(columns) * size_t(row) + size_t(column)];
                        const float ex = p.x + float(dx) - lx;
                        const float ey = p.y + float(dy) - ly;
                        const float d2 = ex * ex + ey * ey;
                        if (d2 < f1) {
                            f2 = f1;
                            f1 = d2;
                        } else if (d2 < f2) {
                            f2 = d2;
                        }
                    }
                }
                const float e = cell * (std::sqrt(f2) - std::sqrt(f1));
                const float a = float(bounded((e - (border / 2.0f - soft)) / (2.0f * soft), 0, 1));
                const float s = a * a * (3.0f - 2.0f * a);
                int channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = std::clamp(toInt(edge[k] + (inside[k] - edge[k]) * s), 0, 255);
                line[x] = qRgb(channel[0], channel[1], channel[2]);
            }
        }
    });
    return image;
}
