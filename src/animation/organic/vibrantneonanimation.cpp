#include "vibrantneonanimation.h"

#include "animation/fastmath.h"
#include "animation/raster/areafill.h"
#include "animation/raster/glowstroker.h"
#include "animation/raster/hairline.h"
#include "animation/raster/pixelgeometry.h"
#include "core/core.h"
#include "core/util/cpuroute.h"
#include "organiccolor.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#if ILO_HAVE_VECTOR_CLONES
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ilo {

using namespace organic;

namespace {

int wrapHue(int hue)
{
    hue %= 360;
    return hue < 0 ? hue + 360 : hue;
}

// d[i] = min(d[i] + s[i], 255) for `count` bytes.
void addSaturated(uchar *d, const uchar *s, int count)
{
    int i = 0;
#ifdef __SSE2__
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(d + i), _mm_adds_epu8(a, b));
    }
    // The last pixels of a run one at a time.
    for (; i + 4 <= count; i += 4) {
        int a, b;
        std::memcpy(&a, d + i, 4);
        std::memcpy(&b, s + i, 4);
        const int sum = _mm_cvtsi128_si32(
                _mm_adds_epu8(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b)));
        std::memcpy(d + i, &sum, 4);
    }
#endif
    for (; i < count; ++i)
        d[i] = uchar(std::min(255, d[i] + s[i]));
}

#if ILO_HAVE_VECTOR_CLONES
// The same, thirty-two bytes at a time (the long runs across a ring's inside).
__attribute__((target("avx2"))) void addSaturatedAvx2(uchar *d, const uchar *s, int count)
{
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(s + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(d + i), _mm256_adds_epu8(a, b));
    }
    addSaturated(d + i, s + i, count - i);
}
#endif

// addSaturated on the widest route `route` allows (the same bytes on each).
void addSaturated(uchar *d, const uchar *s, int count, CpuRoute route)
{
#if ILO_HAVE_VECTOR_CLONES
    if (route >= CpuRoute::Avx2) {
        addSaturatedAvx2(d, s, count);
        return;
    }
#endif
    Q_UNUSED(route);
    addSaturated(d, s, count);
}

// t[i] = min(3 g[i], 255) for `count` bytes.
void tripleSaturated(uchar *t, const uchar *g, int count)
{
    int i = 0;
#ifdef __SSE2__
    for (; i + 16 <= count; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(g + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(t + i),
                         _mm_adds_epu8(_mm_adds_epu8(x, x), x));
    }
#endif
    for (; i < count; ++i)
        t[i] = uchar(std::min(255, 3 * g[i]));
}

// QRectF(a, b).normalized().adjusted(-0.5, -0.5, 0.5, 0.5).intersects(near), worked out here
// with the same sums, without the calls.
inline bool nearBox(QPointF a, QPointF b, const QRectF &near)
{
    const auto overlaps = [](double p, double q, double low, double extent) {
        double w = q - p;
        if (w < 0.0) {
            p += w;
            w = -w;
        }
        const double l1 = p + -0.5;
        const double r1 = l1 + (w + 0.5 - -0.5);
        double l2 = low, r2 = low;
        if (extent < 0.0)
            l2 += extent;
        else
            r2 += extent;
        return l1 != r1 && l2 != r2 && l1 < r2 && l2 < r1;
    };
    return overlaps(a.x(), b.x(), near.x(), near.width())
            && overlaps(a.y(), b.y(), near.y(), near.height());
}

// AreaFill::plusPixel, `times` times over: the saturated sum mixed with the pixel at the
// coverage, (s × a + d × (255 - a)) / 255 per channel rounded as Qt rounds (at full coverage that
// gives the sum itself), the four channels of one pixel in one register.
inline quint32 plusPixels(quint32 pixel, quint32 colour, int coverage, int times = 1)
{
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_cvtsi32_si128(int(colour));
    const __m128i alpha = _mm_set1_epi16(short(coverage));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    __m128i d = _mm_cvtsi32_si128(int(pixel));
    for (int k = 0; k < times; ++k) {
        const __m128i sum = _mm_unpacklo_epi8(_mm_adds_epu8(d, source), zero);
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(sum, alpha),
                                        _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), rest));
        const __m128i mixed = _mm_srli_epi16(
                _mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), _mm_set1_epi16(0x80)), 8);
        d = _mm_packus_epi16(mixed, mixed);
    }
    return quint32(_mm_cvtsi128_si32(d));
#else
    for (int k = 0; k < times; ++k)
        pixel = AreaFill::plusPixel(pixel, colour, coverage);
    return pixel;
#endif
}

// Core::rotatePoint's turns about X, Y and Z with their sines and cosines taken once per frame
// instead of once per point: the same arithmetic, the same floats.
struct Rotation {
    double cx, sx, cy, sy, cz, sz;

    Rotation(double ax, double ay, double az)
        : cx(std::cos(ax)), sx(std::sin(ax)), cy(std::cos(ay)), sy(std::sin(ay)),
          cz(std::cos(az)), sz(std::sin(az))
    {
    }

    QVector3D apply(const QVector3D &p) const
    {
        float x = p.x();
        float y = p.y();
        float z = p.z();
        float ny = float(y * cx - z * sx);
        float nz = float(z * cx + y * sx);
        y = ny;
        z = nz;
        float nx = float(x * cy + z * sy);
        nz = float(z * cy - x * sy);
        x = nx;
        z = nz;
        nx = float(x * cz - y * sz);
        ny = float(y * cz + x * sz);
        return QVector3D(nx, ny, z);
    }
};

struct Scene {
    double focal;
    Rotation rotation;

    // Rotated and projected; false when the point lies at or behind the eye.
    bool project(const QVector3D &point, QPointF &out) const
    {
        const QVector3D p = rotation.apply(point);
        if (focal + p.z() <= 1e-6)
            return false;
        const double k = focal / (focal + p.z());
        out = QPointF(p.x() * k, p.y() * k);
        return std::isfinite(out.x()) && std::isfinite(out.y());
    }

    // The projected points that lie in front of the eye, in scene units.
    void polyline(const std::vector<QVector3D> &points, std::vector<QPointF> &out) const
    {
        out.clear();
        for (const QVector3D &point : points) {
            QPointF p;
            if (project(point, p))
                out.push_back(p);
        }
    }
};

// Where the scene's units land on the picture: centred, scaled to its width.
struct View {
    double cx, cy, scale;

    void toDevice(const std::vector<QPointF> &scene, std::vector<QPointF> &device) const
    {
        device.clear();
        for (const QPointF &p : scene)
            device.emplace_back(cx + scale * p.x(), cy + scale * p.y());
    }
};

// Per row of the sun's box, the columns whose pixels end white whatever a fill adds there
// (first > last for none).
struct WhiteDisc {
    std::vector<int> first, last;

    void clear() { first.clear(); }

    // The columns of the box within `radius` (less a pixel) of `centre` (box coordinates).
    void set(QPointF centre, double radius, int width, int height)
    {
        first.assign(size_t(height), 0);
        last.assign(size_t(height), -1);
        const double inside = radius - 1.0;
        for (int y = 0; y < height; ++y) {
            const double dy = y + 0.5 - centre.y();
            if (!(inside > std::abs(dy)))
                continue;
            const double half = std::sqrt(inside * inside - dy * dy);
            first[size_t(y)] = std::max(0, int(std::ceil(centre.x() - half - 0.5)));
            last[size_t(y)] = std::min(width - 1, int(std::floor(centre.x() + half - 0.5)));
        }
    }

    // The run of white pixels on each row of `box` (a rectangle of the picture) that holds
    // column `centreX`, in box coordinates: Plus adds nothing to white.
    void setWhitePixels(const uchar *bits, qsizetype stride, const QRect &box, int centreX)
    {
        first.assign(size_t(box.height()), 0);
        last.assign(size_t(box.height()), -1);
        if (centreX < box.left() || centreX > box.right())
            return;
        constexpr quint32 kWhite = 0xffffffffu;
        for (int y = 0; y < box.height(); ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(bits + (box.y() + y) * stride);
            if (row[centreX] != kWhite)
                continue;
            int a = centreX;
            int b = centreX;
            while (a > box.left() && row[a - 1] == kWhite)
                --a;
            while (b < box.right() && row[b + 1] == kWhite)
                ++b;
            first[size_t(y)] = a - box.x();
            last[size_t(y)] = b - box.x();
        }
    }

    // Per row, the union of this run and `other`'s where they meet, else the longer of the two.
    void unite(const WhiteDisc &other)
    {
        if (other.first.empty())
            return;
        if (first.empty()) {
            *this = other;
            return;
        }
        for (size_t y = 0; y < first.size() && y < other.first.size(); ++y) {
            const int a = first[y], b = last[y], c = other.first[y], d = other.last[y];
            if (c > d)
                continue;
            if (a > b || (c <= b + 1 && a <= d + 1)) {
                first[y] = a > b ? c : std::min(a, c);
                last[y] = a > b ? d : std::max(b, d);
            } else if (d - c > b - a) {
                first[y] = c;
                last[y] = d;
            }
        }
    }

    // Calls part(a, b) for the stretches of columns `from` to `to` of row y outside the disc.
    template<typename Part>
    void split(int y, int from, int to, Part &&part) const
    {
        if (from > to)
            return;
        if (first.empty() || first[size_t(y)] > last[size_t(y)] || to < first[size_t(y)]
            || from > last[size_t(y)]) {
            part(from, to);
            return;
        }
        if (from < first[size_t(y)])
            part(from, first[size_t(y)] - 1);
        if (to > last[size_t(y)])
            part(last[size_t(y)] + 1, to);
    }
};

// The sun's gradient and the device rectangle outside of which it is fully transparent.
struct SunFill {
    QRect box;
    QImage gradient; // the gradient's own pixels over the box, as the painter fetches them
    QImage tripled;  // three times the gradient, saturated
    double margin;   // a path farther than this from the box neither fills nor strokes it
    // Per row of the box, the first and last column where the gradient adds anything (first >
    // last for none): beyond them a fill leaves the pixels as they are.
    std::vector<int> first, last;
    CpuRoute route = allowedCpuRoute(); // for the saturating sums

    // Whether some part of the device polyline (closed, as a fill closes it) comes within the
    // margin of the box.
    bool reaches(const std::vector<QPointF> &device) const
    {
        const QRectF near = QRectF(box).adjusted(-margin, -margin, margin, margin);
        for (size_t i = 0; i < device.size(); ++i) {
            const QPointF a = device[i];
            const QPointF b = device[i + 1 == device.size() ? 0 : i + 1];
            if (nearBox(a, b, near) && crosses(a, b, near))
                return true;
        }
        return false;
    }

    // Whether the box's centre lies inside the closed polyline (odd-even, as a path fills).
    bool encloses(const std::vector<QPointF> &device) const
    {
        const QPointF c = QRectF(box).center();
        bool inside = false;
        for (size_t i = 0, j = device.size() - 1; i < device.size(); j = i++) {
            const QPointF &a = device[i];
            const QPointF &b = device[j];
            if ((a.y() > c.y()) != (b.y() > c.y())
                && c.x() < (b.x() - a.x()) * (c.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
        return inside;
    }

    // The pixels of the box within the picture, for an AreaFill clipped to the box.
    QImage view(uchar *bits, qsizetype stride) const
    {
        return QImage(bits + box.y() * stride + 4 * box.x(), box.width(), box.height(), stride,
                      QImage::Format_ARGB32_Premultiplied);
    }

    // `times` fills with the gradient of the shape begun in `area` (box coordinates), one after
    // another, added with Qt's Plus arithmetic.
    void fill(AreaFill &area, int times, const WhiteDisc &white) const
    {
        const uchar *gradientBits = gradient.constBits();
        const uchar *tripledBits = tripled.constBits();
        const qsizetype gradientStride = gradient.bytesPerLine();
        const qsizetype tripledStride = tripled.bytesPerLine();
        const auto blend = [&](quint32 *pixels, int x, int y, int count, int coverage) {
            if (times == 3 && coverage == 255) {
                // The three saturating sums are one.
                addSaturated(reinterpret_cast<uchar *>(pixels),
                             tripledBits + y * tripledStride + 4 * x, 4 * count, route);
                return;
            }
            if (times == 1 && coverage == 255) {
                // Covered in full: the saturating sum itself, many bytes at a time.
                addSaturated(reinterpret_cast<uchar *>(pixels),
                             gradientBits + y * gradientStride + 4 * x, 4 * count, route);
                return;
            }
            const auto *g = reinterpret_cast<const quint32 *>(gradientBits + y * gradientStride)
                    + x;
            for (int i = 0; i < count; ++i) {
                quint32 pixel = pixels[i];
                // Nothing to add, or nothing left to add to.
                if (g[i] == 0 || pixel == 0xffffffffu)
                    continue;
                pixels[i] = plusPixels(pixel, g[i], coverage, times);
            }
        };
        area.blendRuns([&](quint32 *pixels, int x, int y, int count, int coverage) {
            const int from = std::max(x, first[size_t(y)]);
            const int to = std::min(x + count - 1, last[size_t(y)]);
            white.split(y, from, to, [&](int a, int b) {
                blend(pixels + (a - x), a, y, b - a + 1, coverage);
            });
        });
    }

    // The gradient added three times over the whole box (saturating), as three fills of a
    // path around it.
    void addThriceOver(uchar *bits, qsizetype stride, const WhiteDisc &white) const
    {
        for (int y = 0; y < box.height(); ++y) {
            white.split(y, first[size_t(y)], last[size_t(y)], [&](int a, int b) {
                addSaturated(bits + (box.y() + y) * stride + 4 * (box.x() + a),
                             tripled.constScanLine(y) + 4 * a, 4 * (b - a + 1), route);
            });
        }
    }

private:
    // Whether segment a-b reaches the rectangle.
    static bool crosses(QPointF a, QPointF b, const QRectF &r)
    {
        double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
        return pixelgeometry::clipToBox(ax, ay, bx, by, r.left(), r.top(), r.right(), r.bottom());
    }
};

// Whether the closed polyline encloses no area: every point lies within a hundredth of a device
// pixel of the line through its two farthest-apart ends. A straight line in the scene projects to
// a straight line, so the grid's paths fill nothing, and the fill of the sun's gradient is
// left out for them.
bool encloseNoArea(const std::vector<QPointF> &device)
{
    if (device.size() < 3)
        return true;
    const QPointF a = device.front();
    QPointF far = a;
    double farthest = 0.0;
    for (const QPointF &p : device) {
        const double d = QPointF::dotProduct(p - a, p - a);
        if (d > farthest) {
            farthest = d;
            far = p;
        }
    }
    if (!(farthest > 0.0))
        return true;
    const QPointF dir = (far - a) / std::sqrt(farthest);
    for (const QPointF &p : device) {
        const QPointF v = p - a;
        if (std::abs(v.x() * dir.y() - v.y() * dir.x()) > 0.01)
            return false;
    }
    return true;
}

// Which points of the device polyline a stroke needs: a point lying within a hundredth of a
// pixel of the line from the last kept point to the next one, and between them, changes nothing
// of the wide stroke's shape (its round join is covered by the segments around it) and is left
// out. The grid's lines, straight in the scene, come down to one segment each. (Hairlines keep
// every point: the painter draws each of their segments on its own, joins twice.)
void keepBends(const std::vector<QPointF> &device, std::vector<char> &keep)
{
    keep.assign(device.size(), 1);
    if (device.size() < 3)
        return;
    size_t last = 0;
    for (size_t i = 1; i + 1 < device.size(); ++i) {
        const QPointF a = device[last];
        const QPointF b = device[i + 1];
        const QPointF p = device[i];
        const QPointF ab = b - a;
        const double length2 = QPointF::dotProduct(ab, ab);
        const QPointF ap = p - a;
        const double cross = ap.x() * ab.y() - ap.y() * ab.x();
        const double along = QPointF::dotProduct(ap, ab);
        if (length2 > 0.0 && cross * cross <= 1e-4 * length2 && along >= 0.0 && along <= length2)
            keep[i] = 0;
        else
            last = i;
    }
}

// QPainter for the hairlines of small views, begun on the picture only when first needed.
class LatePainter
{
public:
    LatePainter(QImage &image, const QTransform &transform)
        : m_image(image)
        , m_transform(transform)
    {
    }

    QPainter &painter()
    {
        if (!m_painter) {
            m_painter.emplace(&m_image);
            m_painter->setRenderHint(QPainter::Antialiasing, true);
            m_painter->setCompositionMode(QPainter::CompositionMode_Plus);
            m_painter->setTransform(m_transform);
        }
        return *m_painter;
    }

private:
    QImage &m_image;
    QTransform m_transform;
    std::optional<QPainter> m_painter;
};

// Everything one glowing line needs to be drawn: the painter for hairlines, the stroker for the
// wider pens and the coverage of the path that the sun's gradient fills.
struct Canvas {
    uchar *bits; // the picture's pixels, taken before the painter started
    qsizetype stride;
    int width, height;
    LatePainter &painter;
    GlowStroker &stroker;
    const View &view;
    const SunFill *sun;
    AreaFill *sunArea; // over the sun's box
    QPointF sunCentre; // the gradient's, in device pixels
    WhiteDisc white;
    WhiteDisc alreadyWhite; // the white pixels around the sun's centre, as last looked at
    WhiteDisc unneeded;     // the union of the two, passed over by the strokes
    std::vector<QPointF> device;
    std::vector<QPointF> bends; // the device points that shape the stroke
    std::vector<char> keep;
};

// Three strokes of decreasing width and increasing opacity give the glow, added onto the
// picture. With a sun, the path is also filled with its gradient once per stroke (only inside
// the sun's box does that gradient add anything). The three fills come before the path's own
// strokes but keep their place among the other paths': the sun saturates the pixels, so the
// order shows.
void glowStroke(Canvas &canvas, const std::vector<QPointF> &points, const QColor &colour,
                double width, double intensity, double scale, double high,
                double whiteRadius = -1.0)
{
    if (!(intensity > 0.0) || points.empty())
        return;
    struct Stroke {
        QColor colour;
        double alpha;
        double width;
    };
    const Stroke strokes[3] = {
        {colour, 0.15 * intensity, 6.0 * width},
        {colour.lighter(120), 0.6 * intensity, 2.0 * width},
        {colour.lighter(180 + lightenAmount(100.0, high)), intensity, 0.5 * width},
    };
    canvas.view.toDevice(points, canvas.device);
    // A path that stays clear of the sun's box: its fills add the gradient over the whole box
    // (when the path encloses it) or nothing, whatever order they take with its strokes.
    const SunFill *sun = canvas.sun;
    // What ends white under later fills is left out.
    GlowStroker::Unneeded unneeded;
    if (sun && whiteRadius > 0.0) {
        canvas.white.set(canvas.sunCentre - QPointF(sun->box.topLeft()), whiteRadius,
                         sun->box.width(), sun->box.height());
    } else {
        canvas.white.clear();
    }
    // Nor does what is white already take anything from the strokes.
    if (sun) {
        canvas.unneeded = canvas.white;
        canvas.unneeded.unite(canvas.alreadyWhite);
        if (!canvas.unneeded.first.empty())
            unneeded = {sun->box.y(), sun->box.x(), &canvas.unneeded.first,
                        &canvas.unneeded.last};
    }
    if (sun && !encloseNoArea(canvas.device)) {
        if (sun->reaches(canvas.device)) {
            const QPointF origin = sun->box.topLeft();
            double left = canvas.device.front().x(), right = left;
            double top = canvas.device.front().y(), bottom = top;
            for (const QPointF &p : canvas.device) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
            const QRectF bounds = QRectF(QPointF(left, top), QPointF(right, bottom))
                                          .translated(-origin);
            if (canvas.sunArea->begin(bounds.adjusted(-1.0, -1.0, 1.0, 1.0))) {
                canvas.sunArea->moveTo(canvas.device.front() - origin);
                for (size_t i = 1; i < canvas.device.size(); ++i)
                    canvas.sunArea->lineTo(canvas.device[i] - origin);
                sun->fill(*canvas.sunArea, 3, canvas.white);
            }
        } else if (sun->encloses(canvas.device)) {
            sun->addThriceOver(canvas.bits, canvas.stride, canvas.white);
        }
    }
    keepBends(canvas.device, canvas.keep);
    canvas.bends.clear();
    for (size_t i = 0; i < canvas.device.size(); ++i)
        if (canvas.keep[i])
            canvas.bends.push_back(canvas.device[i]);
    // The wider pens go through the stroker together; a pen the painter draws as a hairline
    // comes after those before it.
    QPainterPath path;
    GlowStroker::Pen pens[3];
    int pending = 0;
    for (const Stroke &stroke : strokes) {
        QColor c = stroke.colour;
        c.setAlphaF(float(std::clamp(scale * stroke.alpha, 0.0, 1.0)));
        const double deviceWidth = canvas.view.scale * stroke.width;
        if (deviceWidth > 1.0) {
            pens[pending++] = {deviceWidth, AreaFill::premultipliedOf(c)};
            continue;
        }
        canvas.stroker.stroke(canvas.bends, pens, pending, unneeded);
        pending = 0;
        // QPainter draws pens of at most one device pixel as hairlines of its own kind, at
        // that share of full strength. From a view of a unit per pixel up they are traced here
        // the same way; smaller views, whose segments shrink below a pixel, stay with QPainter.
        if (canvas.view.scale >= 1.0) {
            const QRgb premultiplied = AreaFill::premultipliedOf(c);
            const int strength = int(deviceWidth * 256.0);
            traceHairlinePolyline(canvas.device, canvas.width, canvas.height,
                          [&](int x, int y, int coverage) {
                              const int share = coverage * strength >> 8;
                              if (share <= 0)
                                  return;
                              auto *pixel = reinterpret_cast<quint32 *>(canvas.bits
                                                                        + y * canvas.stride)
                                      + x;
                              // Plus adds nothing to white (the sun's core).
                              if (*pixel == 0xffffffffu)
                                  return;
                              *pixel = plusPixels(*pixel, premultiplied,
                                                  std::min(share, 255));
                          });
            continue;
        }
        if (path.isEmpty()) {
            path.moveTo(points.front());
            for (size_t i = 1; i < points.size(); ++i)
                path.lineTo(points[i]);
        }
        canvas.painter.painter().strokePath(path, QPen(QBrush(c), stroke.width, Qt::SolidLine,
                                             Qt::RoundCap, Qt::RoundJoin));
    }
    canvas.stroker.stroke(canvas.bends, pens, pending, unneeded);
}

// One ring of the tunnel, projected.
struct Ring {
    std::vector<QPointF> scene, device;
    QColor colour;
    double intensity = 0.0;
    bool hidden = false; // drawn over to white by the sun's later fills
    double whiteRadius = -1.0; // around the sun's centre, where its own fill is drawn over
};

// The bounding box of device points.
QRectF boundsOf(const std::vector<QPointF> &points)
{
    double left = points.front().x(), right = left;
    double top = points.front().y(), bottom = top;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The squared distance from p to the segment a-b.
double distance2(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0.0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * ab - p;
    return QPointF::dotProduct(q, q);
}

// Whether the closed polyline `outer` holds the closed polyline `inner` with at least
// `clearance` between them: then everything within that distance of `inner`, and inside it,
// lies inside `outer` and a fill of `outer` covers it in full. Two polylines are nearest at a
// point of one of them.
bool holds(const std::vector<QPointF> &outer, const std::vector<QPointF> &inner,
           const QRectF &innerBounds, double clearance)
{
    if (outer.size() < 3 || inner.size() < 3)
        return false;
    const QRectF near = innerBounds.adjusted(-clearance, -clearance, clearance, clearance);
    if (!boundsOf(outer).contains(near))
        return false;
    const double clearance2 = clearance * clearance;
    // Segments whose boxes lie farther apart than the clearance (with a little to spare for
    // the rounding of the distances) cannot come closer, and are not measured.
    const double apart = clearance * 1.001 + 1e-6;
    for (size_t i = 0; i < outer.size(); ++i) {
        const QPointF a = outer[i];
        const QPointF b = outer[i + 1 == outer.size() ? 0 : i + 1];
        if (!nearBox(a, b, near))
            continue;
        const double left = std::min(a.x(), b.x()) - apart;
        const double right = std::max(a.x(), b.x()) + apart;
        const double top = std::min(a.y(), b.y()) - apart;
        const double bottom = std::max(a.y(), b.y()) + apart;
        for (size_t k = 0; k < inner.size(); ++k) {
            const QPointF c = inner[k];
            const QPointF d = inner[k + 1 == inner.size() ? 0 : k + 1];
            if ((c.x() < left && d.x() < left) || (c.x() > right && d.x() > right)
                || (c.y() < top && d.y() < top) || (c.y() > bottom && d.y() > bottom))
                continue;
            if (distance2(c, a, b) < clearance2 || distance2(a, c, d) < clearance2)
                return false;
        }
    }
    // Apart everywhere: `inner` lies wholly inside or wholly outside. Odd-even, as a path fills.
    const QPointF c = inner.front();
    bool inside = false;
    for (size_t i = 0, j = outer.size() - 1; i < outer.size(); j = i++) {
        const QPointF &a = outer[i];
        const QPointF &b = outer[j];
        if ((a.y() > c.y()) != (b.y() > c.y())
            && c.x() < (b.x() - a.x()) * (c.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

// The least the tripled gradient adds on any channel at `distance` from its centre (device
// coordinates) and a pixel around, for the rounding of its colour table; -1 when that lies
// outside the box. The gradient fades with the distance, channel by channel, alike in every
// direction.
int leastAt(const SunFill &sun, QPointF centre, double distance)
{
    int least = 256;
    const QPointF directions[4] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}};
    for (const QPointF &direction : directions) {
        const QPointF at = centre + distance * direction - QPointF(sun.box.topLeft());
        const int cx = int(std::floor(at.x()));
        const int cy = int(std::floor(at.y()));
        if (cx < 1 || cy < 1 || cx + 1 >= sun.box.width() || cy + 1 >= sun.box.height())
            continue;
        for (int y = cy - 1; y <= cy + 1; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(sun.tripled.constScanLine(y));
            for (int x = cx - 1; x <= cx + 1; ++x)
                least = std::min({least, qRed(row[x]), qGreen(row[x]), qBlue(row[x]),
                                  qAlpha(row[x])});
        }
    }
    return least > 255 ? -1 : least;
}

// Finds what of each ring ends white whatever it adds: the sun's gradient, added three times
// in full by each nearer ring drawn that holds the ring's whole reach, saturates every channel
// where those fills sum to 255 or more. Plus only ever raises a channel, so what the ring adds
// there is lost under the white: a ring white all over is not drawn, and the others' fills
// leave out the disc that ends white. Nearest first, so that only the fills of rings still
// drawn count.
void markRingsUnderSun(std::vector<Ring> &rings, const SunFill &sun, QPointF centre)
{
    const QRectF box(sun.box);
    const double margin = sun.margin + 1.0;
    for (size_t k = rings.size(); k-- > 0;) {
        Ring &ring = rings[k];
        if (ring.device.size() < 3)
            continue;
        // All the ring's strokes and its own fill stay within its reach.
        const QRectF bounds = boundsOf(ring.device);
        int fills = 0;
        for (size_t j = k + 1; j < rings.size(); ++j) {
            const Ring &later = rings[j];
            // A pixel and a half more, so that the fill's edges stay off the reach.
            if (!later.hidden && later.intensity > 0.0
                && holds(later.device, ring.device, bounds, margin + 1.5))
                ++fills;
        }
        if (fills == 0)
            continue;
        // The reach lies no farther from the gradient's centre than the ring's farthest point
        // and the margin.
        const QRectF reach = bounds.adjusted(-margin, -margin, margin, margin);
        if (box.adjusted(1.0, 1.0, -1.0, -1.0).contains(reach)) {
            double farthest = 0.0;
            for (const QPointF &p : ring.device)
                farthest = std::max(farthest, QLineF(centre, p).length());
            const int least = leastAt(sun, centre, farthest + margin);
            if (least > 0 && fills * least >= 255) {
                ring.hidden = true;
                continue;
            }
        }
        // The disc that ends white: the largest distance at which the fills still saturate.
        const auto saturates = [&](double distance) {
            const int least = leastAt(sun, centre, distance);
            return least > 0 && fills * least >= 255;
        };
        if (!saturates(0.0))
            continue;
        double inside = 0.0;
        double outside = 0.5 * std::hypot(box.width(), box.height());
        while (outside - inside > 0.5) {
            const double middle = 0.5 * (inside + outside);
            (saturates(middle) ? inside : outside) = middle;
        }
        ring.whiteRadius = inside - 1.0;
    }
}

} // namespace

VibrantNeonAnimation::VibrantNeonAnimation(const VibrantNeonSettings &settings)
    : m_settings(settings)
{
}

QImage VibrantNeonAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(QColor(5, 0, 15, 255));
    if (image.isNull())
        return image;
    const VibrantNeonSettings &s = m_settings;
    const int w = image.width();
    const int h = image.height();
    const double L = audio.low, M = audio.mid, H = audio.high;
    if (std::isnan(scale))
        scale = 0.0;

    const double T = s.animationSpeed * time;
    const double spacing = s.gridSpacing * (1.0 + 0.2 * L);
    const double cycle = fmodSafe(25.0 * time, 360.0);
    const double q = 0.1 + 0.15 * M;
    const Scene scene{s.focalLength, Rotation(s.rotationSpeedX * T + 0.3 * q * std::sin(1.2 * T),
                                              s.rotationSpeedY * T + 0.8 * q * std::cos(0.8 * T),
                                              s.rotationSpeedZ * T + 0.5 * q * std::sin(0.9 * T))};

    // The pens are added by the stroker straight into the pixels (it takes them before any
    // painter starts); a painter only draws the hairlines of small views, in the same order.
    GlowStroker stroker(image);
    uchar *const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const double viewScale = unitOrOne(w / 600.0);
    const View view{w / 2.0, h / 2.0, viewScale};
    const QTransform transform =
            QTransform::fromTranslate(view.cx, view.cy).scale(viewScale, viewScale);
    LatePainter painter(image, transform);

    const double d = s.gridSpeed * T * (1.0 + 3.0 * H);
    const double offset = d >= 0.0 ? spacing - fmodSafe(std::abs(d), spacing)
                                   : fmodSafe(std::abs(d), spacing);

    // The sun. Every later path is filled with its gradient too.
    SunFill sunFill;
    QImage sunView;
    std::optional<AreaFill> sunArea;
    const SunFill *sunBrush = nullptr;
    QPointF sun;
    if (scene.project(QVector3D(0.0f, float(0.5 * s.gridY), 3000.0f), sun)) {
        const double radius = 80.0 + 60.0 * L;
        QRadialGradient gradient(sun, radius);
        QColor white(255, 255, 255);
        white.setAlphaF(float(std::clamp(scale, 0.0, 1.0)));
        QColor glow = QColor::fromHsv(wrapHue(toIntSafe(180.0 + cycle)), 200, 255);
        glow.setAlphaF(float(std::clamp(0.8 * scale, 0.0, 1.0)));
        QColor fade = glow;
        fade.setAlpha(0);
        gradient.setColorAt(0.0, white);
        gradient.setColorAt(0.2, glow);
        gradient.setColorAt(1.0, fade);

        // Two pixels of margin for the rounding of the gradient's colour table.
        const QRectF reach = transform.mapRect(
                QRectF(sun.x() - radius, sun.y() - radius, 2.0 * radius, 2.0 * radius));
        const QRectF box = reach.adjusted(-2.0, -2.0, 2.0, 2.0).intersected(QRectF(0, 0, w, h));
        if (box.isValid() && !box.isEmpty()) {
            sunFill.box = box.toAlignedRect();
            sunFill.margin = 3.0 + 0.5 * viewScale * 9.0; // the widest pen's half and more
            sunFill.gradient = QImage(sunFill.box.size(), QImage::Format_ARGB32_Premultiplied);
            sunFill.gradient.fill(Qt::transparent);
            {
                // In bands of rows few enough that the raster engine fills each on this
                // thread instead of handing its spans to Qt's pool and waiting for them. Every
                // span is still a whole row from the first column, so each pixel is fetched as
                // before.
                QPainter fetch(&sunFill.gradient);
                fetch.setCompositionMode(QPainter::CompositionMode_Source);
                fetch.setPen(Qt::NoPen);
                fetch.setBrush(gradient);
                const QTransform toBox =
                        transform * QTransform::fromTranslate(-sunFill.box.x(), -sunFill.box.y());
                const QRectF cover = toBox.inverted().mapRect(
                        QRectF(sunFill.gradient.rect()).adjusted(-1, -1, 1, 1));
                constexpr int kBandRows = 48;
                for (int top = 0; top < sunFill.box.height(); top += kBandRows) {
                    fetch.resetTransform();
                    fetch.setClipRect(QRect(0, top, sunFill.box.width(),
                                            std::min(kBandRows, sunFill.box.height() - top)));
                    fetch.setTransform(toBox);
                    fetch.drawRect(cover);
                }
            }
            sunFill.tripled = QImage(sunFill.box.size(), QImage::Format_ARGB32_Premultiplied);
            sunFill.first.assign(size_t(sunFill.box.height()), sunFill.box.width());
            sunFill.last.assign(size_t(sunFill.box.height()), -1);
            for (int y = 0; y < sunFill.box.height(); ++y) {
                const uchar *g = sunFill.gradient.constScanLine(y);
                uchar *t = sunFill.tripled.scanLine(y);
                tripleSaturated(t, g, 4 * sunFill.box.width());
                const auto *row = reinterpret_cast<const quint32 *>(g);
                int x0 = 0;
                int x1 = sunFill.box.width() - 1;
                while (x0 <= x1 && row[x0] == 0)
                    ++x0;
                while (x1 >= x0 && row[x1] == 0)
                    --x1;
                sunFill.first[size_t(y)] = x0;
                sunFill.last[size_t(y)] = x1;
            }
            sunBrush = &sunFill;
            // The disc itself.
            sunView = sunFill.view(pixels, stride);
            sunArea.emplace(sunView);
            const QPointF centre = transform.map(sun) - QPointF(sunFill.box.topLeft());
            const double deviceRadius = viewScale * radius;
            if (sunArea->addEllipse(QRectF(centre.x() - deviceRadius, centre.y() - deviceRadius,
                                           2.0 * deviceRadius, 2.0 * deviceRadius)))
                sunFill.fill(*sunArea, 1, WhiteDisc());
        }
    }
    Canvas canvas{pixels, stride, w, h, painter, stroker, view, sunBrush,
                  sunArea ? &*sunArea : nullptr, transform.map(sun), {}, {}, {}, {}, {}, {}};
    std::vector<QPointF> line;
    // The sun's white core, then what the rings' fills left white, passed over by the strokes
    // that follow.
    const auto lookForWhite = [&] {
        if (sunBrush)
            canvas.alreadyWhite.setWhitePixels(pixels, stride, sunBrush->box,
                                               int(std::floor(canvas.sunCentre.x())));
    };
    lookForWhite();

    // Rings, farthest first.
    std::vector<QVector3D> points;
    std::vector<Ring> rings;
    const double ringShift = fmodSafe(std::abs(2.0 * d), 200.0);
    for (int n = 20; n >= 0; --n) {
        const double z = n * 200.0 - ringShift;
        if (z < 10.0)
            continue;
        const double R = 2.0 * std::abs(s.gridY) + 50.0 + 0.1 * z;
        const double psi = 2.0 * T + 0.003 * z;
        points.clear();
        for (int m = 0; m <= 40; ++m) {
            const double alpha = 2.0 * M_PI * m / 40.0;
            const double rho = R + std::sin(4.0 * alpha + psi) * (20.0 + 60.0 * M);
            points.emplace_back(float(rho * std::cos(alpha)), float(rho * std::sin(alpha)), float(z));
        }
        Ring ring;
        ring.colour = QColor::fromHsv(wrapHue(toIntSafe(0.05 * z + cycle)), 240, 255);
        ring.intensity = std::clamp(1.0 - z / 4000.0, 0.0, 1.0);
        scene.polyline(points, ring.scene);
        view.toDevice(ring.scene, ring.device);
        rings.push_back(std::move(ring));
    }
    if (sunBrush)
        markRingsUnderSun(rings, *sunBrush, transform.map(sun));
    for (const Ring &ring : rings) {
        if (!ring.hidden)
            glowStroke(canvas, ring.scene, ring.colour, 1.5, ring.intensity, scale, H,
                       ring.whiteRadius);
    }
    lookForWhite();

    // The grid floor.
    const double nearDepth = s.nearClipPlane < 1.0 ? 1.0 : s.nearClipPlane;
    const int linesX = std::clamp(s.numLinesX, 0, kMaxLines);
    const int linesZ = std::clamp(s.numLinesZ, 0, kMaxLines);
    const double farDepth = linesZ * spacing + nearDepth;
    const double middle = (linesX - 1) / 2.0;
    std::vector<double> xs;
    for (int j = 0; j < linesX; ++j)
        xs.push_back((j - middle) * spacing);
    std::vector<double> zs;
    for (int i = 0; i < linesZ; ++i) {
        const double z = i * spacing + nearDepth + offset;
        if (z >= 1.0)
            zs.push_back(z);
    }
    const bool dynamic = s.useDynamicCellColor || M > 0.05;
    const float gridY = float(s.gridY);

    for (double z : zs) {
        points.clear();
        for (double x : xs)
            points.emplace_back(float(x), gridY, float(z));
        QColor colour = s.cellColor1;
        if (dynamic) {
            int hh, ss, vv, aa;
            colour.getHsv(&hh, &ss, &vv, &aa);
            colour.setHsv(wrapHue(toIntSafe(0.1 * z + cycle)),
                          std::clamp(std::max(ss, toIntSafe(255.0 * M)), 0, 255), vv, aa);
        }
        scene.polyline(points, line);
        glowStroke(canvas, line, colour, 1.5, std::clamp(1.0 - z / farDepth, 0.0, 1.0), scale, H);
    }

    const QColor distanceColour = dynamic
            ? QColor::fromHsv(wrapHue(toIntSafe(90.0 + cycle)), 200, 255, 255)
            : s.cellColor2;
    for (int j = 0; j < linesX; ++j) {
        points.clear();
        for (double z : zs)
            points.emplace_back(float(xs[size_t(j)]), gridY, float(z));
        const double falloff = std::clamp(1.0 - std::abs((j - middle) / (linesX / 2.0)), 0.0, 1.0);
        scene.polyline(points, line);
        glowStroke(canvas, line, distanceColour, 1.5, 0.8 * falloff, scale, H);
    }

    return image;
}

} // namespace ilo
