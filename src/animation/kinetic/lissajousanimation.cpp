#include "lissajousanimation.h"

#include "animation/volume/cellgrid.h"
#include "animation/volume/nearpoints.h"
#include "animation/fastmath.h"

#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <vector>

namespace ilo {

namespace {

constexpr int kCells2 = 48;
constexpr int kCells3 = 18;
constexpr int kPoints2 = 320;
constexpr int kPoints3 = 448;
constexpr qint64 kPixelBudget = 115600;

void calcPhases(double t, double frequency, double &a, double &b, double &c)
{
    a = t * frequency;
    b = a * 1.618033988749895;
    c = a * 0.7548776662466927;
}

// The cell of a coordinate in -1..1 on a grid of n cells; out-of-range and not-a-number values
// fall into the border cells.
int cellIndex2(double v, int n)
{
    const double cell = 0.5 * n * (v + 1.0);
    if (!(cell > 0.0))
        return 0;
    return cell >= n - 1 ? n - 1 : int(cell);
}

int cellIndexNorm(float v, int n)
{
    return cellIndex2(double(v), n);
}

int neighbourLayers2(int n)
{
    return std::clamp(int(std::ceil(1.0954451150103321 / (2.0 / n))) + 1, 2, n);
}

// The lower envelope of the parabolas (x - q)² + f of a row's curve points, sorted by q: for each
// pixel the point nearest to it is found in one pass along the row instead of trying every point.
class RowEnvelope
{
public:
    explicit RowEnvelope(int points)
        : m_site(size_t(points)), m_from(size_t(points) + 1)
    {
    }

    // Builds the envelope of the sites order[0..count) (sorted by q, ties allowed) with the
    // heights f (indexed by point).
    void build(const int *order, int count, const float *q, const float *f)
    {
        m_count = 0;
        for (int n = 0; n < count; ++n) {
            const int i = order[n];
            double from = -std::numeric_limits<double>::infinity();
            bool skip = false;
            while (m_count > 0) {
                const int top = m_site[size_t(m_count - 1)];
                if (q[i] == q[top]) {
                    if (f[i] >= f[top]) {
                        skip = true; // never lower than the point it shares its column with
                        break;
                    }
                    --m_count;
                    continue;
                }
                // Where the new parabola falls below the top one.
                const double qi = q[i], qt = q[top];
                from = ((double(f[i]) + qi * qi) - (double(f[top]) + qt * qt)) / (2.0 * (qi - qt));
                if (from <= m_from[size_t(m_count - 1)]) {
                    --m_count;
                    from = -std::numeric_limits<double>::infinity();
                    continue;
                }
                break;
            }
            if (skip)
                continue;
            m_site[size_t(m_count)] = i;
            m_from[size_t(m_count)] = m_count == 0 ? -std::numeric_limits<double>::infinity() : from;
            ++m_count;
        }
    }

    // nearest[x] = (columnX[x] - q)² + f of the lowest parabola at each column (columns in
    // increasing order), 1e9 for no points; the sum rounded as (columnX - q)² + f in float.
    void nearestAlongRow(const float *columnX, float *nearest, int width, const float *q,
                         const float *f) const
    {
        if (m_count == 0) {
            std::fill(nearest, nearest + width, 1e9f);
            return;
        }
        int k = 0;
        for (int x = 0; x < width; ++x) {
            const double at = columnX[x];
            while (k + 1 < m_count && m_from[size_t(k + 1)] < at)
                ++k;
            const int i = m_site[size_t(k)];
            const float dx = columnX[x] - q[i];
            nearest[x] = dx * dx + f[i];
        }
    }

private:
    std::vector<int> m_site;       // sites of the envelope, left to right
    std::vector<double> m_from;    // where each begins
    int m_count = 0;
};

// The shade level of each pixel of a row from its smallest squared distance: the glow
// e^(-d²/0.08) × gain clamped to 0..1, times 255 × scale, truncated into 0..255 (not-a-number
// gives 0), in single precision so the row runs several pixels at a time.
void levelsAlongRow(const float *nearest, int *levels, int count, float gain, float scale)
{
    for (int x = 0; x < count; ++x) {
        float glow = fastmath::expFast(-nearest[x] * 12.5f) * gain;
        glow = glow > 0.0f ? (glow < 1.0f ? glow : 1.0f) : 0.0f;
        float level = 255.0f * glow * scale;
        level = level > 0.0f ? (level < 255.0f ? level : 255.0f) : 0.0f;
        levels[x] = int(level);
    }
}

struct Phases
{
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double gain = 1.0;
};

Phases phasesOf(const LissajousSettings &settings, double time, const AudioFrameData &audio)
{
    double phase = 0.0;
    Phases p;
    kinetic::kineticAudioMod(audio, phase, p.gain);
    const double t = 0.6 * settings.speedFactor * time;
    calcPhases(t, settings.frequency, p.a, p.b, p.c);
    p.a += phase;
    p.b += 0.95 * phase;
    p.c += 0.88 * phase;
    return p;
}

} // namespace

LissajousAnimation::LissajousAnimation(const LissajousSettings &settings) : m_settings(settings) {}

QSize LissajousAnimation::workingSize(QSize requested)
{
    qint64 width = requested.width();
    qint64 height = requested.height();
    if (width >= 400 && height >= 300) {
        width = std::max<qint64>(2, width / 2);
        height = std::max<qint64>(2, height / 2);
    }
    if (width * height > kPixelBudget) {
        const double f = std::sqrt(double(kPixelBudget) / double(width * height));
        width = std::max<qint64>(2, qint64(std::floor(double(width) * f)));
        height = std::max<qint64>(2, qint64(std::floor(double(height) * f)));
    }
    return QSize(int(width), int(height));
}

QImage LissajousAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const Phases ph = phasesOf(m_settings, time, audio);

    // The curve points, and per row those whose cell lies within the reach of the row's cell.
    // A pixel takes the nearest of them, worked out a point at a time across the whole row
    // (several pixels per instruction). Points whose column cell lies beyond the reach, which the
    // cells left out before, are over 1.12 away, where the glow stays below one level for any
    // amplitude under 20000, so they can take part.
    std::vector<Point2D> points(kPoints2);
    std::vector<int> rowOfPoint(kPoints2);
    for (int i = 0; i < kPoints2; ++i) {
        const double s = 2.0 * M_PI * i / kPoints2;
        points[i] = {std::sin(double(m_settings.ratioA) * s + ph.a),
                     std::sin(double(m_settings.ratioB) * s + ph.b)};
        rowOfPoint[i] = cellIndex2(points[i].y, kCells2);
    }
    const int reach = neighbourLayers2(kCells2);
    const double k = ph.gain * double(m_settings.amplitude);

    const QSize working = workingSize(size);
    const int w0 = working.width();
    const int h0 = working.height();
    QImage image(working, QImage::Format_ARGB32_Premultiplied);
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const kinetic::ShadeTable shade(m_settings.lowColor, m_settings.highColor);
    const float gain = float(1.15 * k);
    const float levelScale = float(scale);
    std::vector<float> columnX(static_cast<size_t>(w0));
    for (int x = 0; x < w0; ++x)
        columnX[size_t(x)] = float((double(x) / w0 - 0.5) * 2.0);
    // The points by column position (the envelope's order), once per frame.
    std::vector<float> pointX(kPoints2);
    std::vector<int> byX;
    byX.reserve(kPoints2);
    for (int i = 0; i < kPoints2; ++i) {
        pointX[size_t(i)] = float(points[size_t(i)].x);
        // A point that is not a number is never the nearest (as a comparison with it fails).
        if (std::isfinite(pointX[size_t(i)]) && std::isfinite(points[size_t(i)].y))
            byX.push_back(i);
    }
    std::stable_sort(byX.begin(), byX.end(),
                     [&](int a, int b) { return pointX[size_t(a)] < pointX[size_t(b)]; });
    parallelRows(h0, [&](int begin, int end) {
        std::vector<float> nearest(static_cast<size_t>(w0));
        std::vector<int> levels(static_cast<size_t>(w0));
        std::vector<float> heights(kPoints2);
        std::vector<int> order(byX.size());
        RowEnvelope envelope(kPoints2);
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const double fy = (double(y) / h0 - 0.5) * 2.0;
            const int cy = cellIndex2(fy, kCells2);
            // The points within reach of the row, by column position, each with its squared
            // distance from the row as the height of its parabola.
            int count = 0;
            for (const int i : byX) {
                if (std::abs(rowOfPoint[size_t(i)] - cy) > reach)
                    continue;
                const double dy = fy - points[size_t(i)].y;
                heights[size_t(i)] = float(dy * dy);
                order[size_t(count++)] = i;
            }
            envelope.build(order.data(), count, pointX.data(), heights.data());
            envelope.nearestAlongRow(columnX.data(), nearest.data(), w0, pointX.data(),
                                     heights.data());
            levelsAlongRow(nearest.data(), levels.data(), w0, gain, levelScale);
            for (int x = 0; x < w0; ++x)
                line[x] = shade[levels[size_t(x)]];
        }
    });
    if (working == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void LissajousAnimation::render3DVolume(const QList<QVector3D> &positions, QList<QColor> &colors,
                                        double time, const AudioFrameData &audio)
{
    if (!kinetic::beginVolume(positions, colors))
        return;
    const Phases ph = phasesOf(m_settings, time, audio);
    const double ratioA = m_settings.ratioA;
    const double ratioB = m_settings.ratioB;
    const double ratioC = 0.7548776662466927 * ratioA + 0.24512233375330728 * ratioB;

    const kinetic::Box box = kinetic::boundingBox(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.extent();
    float half = 0.5f * std::max({e.x(), e.y(), e.z()});
    if (!(half >= 0.001f) || !std::isfinite(half))
        half = 1.0f;

    // Each curve point with its grid cell; a position takes the nearest point among those whose
    // cell lies within the reach of its own cell on every axis.
    struct CellPoint
    {
        QVector3D p;
        int cx = 0;
        int cy = 0;
        int cz = 0;
    };
    std::vector<CellPoint> points(kPoints3);
    for (int i = 0; i < kPoints3; ++i) {
        const double s = 2.0 * M_PI * i / kPoints3;
        CellPoint &point = points[i];
        point.p = QVector3D(float(std::sin(ratioA * s + ph.a)), float(std::sin(ratioB * s + ph.b)),
                            float(std::sin(ratioC * s + ph.c)));
        point.cx = cellIndexNorm(point.p.x(), kCells3);
        point.cy = cellIndexNorm(point.p.y(), kCells3);
        point.cz = cellIndexNorm(point.p.z(), kCells3);
    }
    const int reach = std::clamp(int(std::ceil(0.67349833 / 0.11111111)) + 1, 2, kCells3);
    const double k = ph.gain * double(m_settings.amplitude);
    const auto glowLevel = [k](float m) {
        const float glow = std::clamp(float(std::exp(-m / 0.0324f) * k), 0.0f, 1.0f);
        return kinetic::levelOf(glow);
    };
    QColor *out = colors.data();

    // Beyond the distance² `cut` from every curve point the glow stays below one level. The
    // nearest point of a position within that distance always lies within the reach of the
    // position's cell (the cut stays below 0.75, under 7 of the 9 cells per unit), so such a
    // position takes its value from the points near it alone; any other is 0 either way.
    const double cut = 255.0 * k > 1.01 ? 0.0324 * (std::log(255.0 * k) + 1e-3) + 1e-6 : 0.0;
    const double radius = std::sqrt(cut) * 1.0001 + 1e-6;
    const bool finite = std::isfinite(half) && std::isfinite(radius)
                        && volume::allFinite(positions.constData(), positions.size());
    if (finite && cut > 0.0 && radius < 0.75) {
        const QVector3D lo = (box.min - centre) / half;
        const QVector3D hi = (box.max - centre) / half;
        volume::CellGrid grid(lo, hi, std::max(1, int(std::ceil(6.0 / radius))));
        std::vector<volume::CellGrid::ItemBox> boxes;
        boxes.reserve(points.size());
        const float r = float(radius);
        for (const CellPoint &point : points)
            boxes.push_back({point.p - QVector3D(r, r, r), point.p + QVector3D(r, r, r)});
        // A point joins a cell only when the cell's box comes within the radius of it.
        const auto near = [&](int item, const QVector3D &from, const QVector3D &to) {
            double d2 = 0.0;
            for (int axis = 0; axis < 3; ++axis) {
                const double v = points[size_t(item)].p[axis];
                const double gap = std::max({double(from[axis]) - v, 0.0, v - double(to[axis])});
                d2 += gap * gap;
            }
            return d2 <= radius * radius;
        };
        if (grid.build(boxes, qint64(1) << 22, near)) {
            // The positions grouped by cell, each cell's LEDs taken against its points together.
            std::vector<QVector3D> curve(points.size());
            for (size_t i = 0; i < points.size(); ++i)
                curve[i] = points[i].p;
            volume::PointColumns listed;
            listed.assign(curve.data(), grid.entries().data(), grid.entries().size());
            const volume::CellGroups groups = volume::groupByCell(
                &grid, positions, [&](const QVector3D &p) { return (p - centre) / half; });
            std::vector<float> nearest(size_t(positions.size()));
            volume::nearestInCells(&grid, listed, groups, 1e9f, nearest.data());
            const float floatCut = float(cut);
            kinetic::forEachIndex(positions.size(), [&](int p) {
                const float m = nearest[size_t(p)];
                out[p] = kinetic::greyOf(m < floatCut ? glowLevel(m) : 0);
            });
            return;
        }
    }

    kinetic::forEachIndex(positions.size(), [&](int p) {
        const QVector3D q = (positions[p] - centre) / half;
        const int cx = cellIndexNorm(q.x(), kCells3);
        const int cy = cellIndexNorm(q.y(), kCells3);
        const int cz = cellIndexNorm(q.z(), kCells3);
        float m = 1e9f;
        for (const CellPoint &point : points) {
            if (std::abs(point.cx - cx) > reach || std::abs(point.cy - cy) > reach
                || std::abs(point.cz - cz) > reach)
                continue;
            const QVector3D d = q - point.p;
            m = std::min(m, d.x() * d.x() + d.y() * d.y() + d.z() * d.z());
        }
        out[p] = kinetic::greyOf(glowLevel(m));
    });
}

} // namespace ilo
