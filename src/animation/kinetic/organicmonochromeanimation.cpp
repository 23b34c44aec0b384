/*
 * Renders a drifting monochrome picture, either as an image or as grey levels for LEDs, in one of
 * two looks. If referenceTexture() yields an image, that texture is warped, zoomed and shimmered
 * through UvMap and GreyTexels; if it yields a null image, ProceduralField builds the brightness
 * from moving point lights. renderFrame adds grain, and on the procedural look also rings and
 * painted overlays, while render3DVolume projects the LED positions onto a face and leaves these
 * out. The field objects are set up once per frame and then read by the parallel rows or chunks.
 * The state that outlives a frame is the cached icon and the mutex-guarded texture override.
 */
#include "organicmonochromeanimation.h"

#include "animation/fastmath.h"
#include "core/params/catalogue.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <vector>

namespace ilo {

namespace {

constexpr AnimationType kOrganicMonochromeType = 117;

// Rest position and weight of the seven lights of the procedural look; the weight is also the
// light's phase offset.
struct Light
{
    double cx;
    double cy;
    double w;
};
constexpr std::array<Light, 7> kLights{{{0.12, 0.20, 1.15},
                                        {0.88, 0.72, 1.20},
                                        {0.42, 0.48, 0.95},
                                        {0.68, 0.22, 1.05},
                                        {0.52, 0.88, 0.90},
                                        {0.25, 0.65, 1.00},
                                        {0.78, 0.45, 0.85}}};

// The icon, loaded on first use; thread-safe through the function-local static.
const QImage &organicMonochromeReferenceImage()
{
    // A failed load is cached as well: the null image stays for the life of the process, and
    // referenceTexture() then leads to the procedural look unless an override is set.
    static const QImage texture = [] {
        QImage image(animationIconResourcePath(kOrganicMonochromeType));
        return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
    }();
    return texture;
}

// Guards g_override, which one thread may replace while another is rendering; take it for both
// reading and writing.
QMutex g_overrideMutex;
// Three states: empty means the icon is used, a valid image replaces the icon, and a stored null
// image forces the procedural look.
std::optional<QImage> g_override;

// Low 32 bits of trunc(factor × t) for the grain; out-of-range times wrap instead of overflowing.
quint32 grainClock(double factor, double t)
{
    const double ticks = std::trunc(factor * t);
    if (!std::isfinite(ticks))
        return 0;
    // Converting a double beyond the range of qint64 is undefined, so fmod first brings the value
    // under 2^32 in magnitude. It keeps the sign, and the unsigned conversion then wraps: -1
    // becomes 4294967295.
    return quint32(qint64(std::fmod(ticks, 4294967296.0)));
}

// Grain offset n in -15..16 of pixel (column j, row i).
int grainAt(int j, int i, quint32 clock)
{
    // The products are unsigned so that they wrap instead of overflowing. The texture loop in
    // renderFrame writes out the same sum with the row part computed once per row, so the
    // constants must be changed in both places.
    const quint32 h = quint32(j) * 374761393u + quint32(i) * 668265263u + clock;
    // Bits 19 to 23 give 0..31, and subtracting 15 gives -15..16.
    return int((h >> 19) & 31u) - 15;
}

// The texture map: warp, zoom and drift of a point in 0..1. The warp terms are products of one
// function of x and one of y, so whole rows and columns share them.
class UvMap
{
public:
    UvMap(double animationTime, float frequency, float amplitude)
    {
        // The constant comes first in std::max on purpose to keep: with a not-a-number argument
        // the comparison fails and the floor is returned, so a bad frequency or amplitude cannot
        // spread into the map.
        const double f = std::max(0.15, double(frequency));
        const double a = std::max(0.25, double(amplitude));
        m_a = 0.036 * a;
        m_tau = animationTime * f;
        // The amplitude counts for at most 1.15 here, so the zoom stays within about 0.937..1.063
        // and the divisions by it are well away from zero.
        m_zoom = 1.0 + 0.055 * std::sin(0.175 * m_tau + 0.35) * std::min(1.15, a);
        m_ox = 0.024 * std::sin(0.132 * m_tau);
        m_oy = 0.024 * std::cos(0.154 * m_tau);
    }

    // Each of these four terms depends on one coordinate and the frame time. volumeTextureLevels
    // repeats them in turns rather than radians, so a changed factor has to be carried over there,
    // divided by 2π.
    double xWarp(double x) const { return std::cos(0.23 * m_tau + 3.0 * M_PI * x); }
    double yWarp(double y) const { return std::sin(2.0 * M_PI * 2.25 * y + 0.68 * m_tau); }
    double yDrift(double y) const { return std::sin(0.29 * m_tau + 2.45 * M_PI * y); }
    double xDrift(double x) const { return std::cos(2.0 * M_PI * 2.05 * x - 0.6 * m_tau); }

    // Zooms about the centre 0.5 after the warp and adds the drift last. The result can leave
    // 0..1, so a sampler has to clamp it first. renderFrame and volumeTextureLevels spell out this
    // formula in float and must stay in step with it.
    void map(double x, double y, double xw, double yw, double yd, double xd, double &u,
             double &v) const
    {
        const double dx = xw * yw * m_a;
        const double dy = yd * xd * m_a;
        u = 0.5 + (x + dx - 0.5) / m_zoom + m_ox;
        v = 0.5 + (y + dy - 0.5) / m_zoom + m_oy;
    }

    void map(double x, double y, double &u, double &v) const
    {
        map(x, y, xWarp(x), yWarp(y), yDrift(y), xDrift(x), u, v);
    }

    // The terms of map() for a whole picture at once, in single precision.
    double amount() const { return m_a; }
    double tau() const { return m_tau; }
    float inverseZoom() const { return float(1.0 / m_zoom); }
    float offsetX() const { return float(m_ox); }
    float offsetY() const { return float(m_oy); }

private:
    double m_a = 0.0;
    double m_tau = 0.0;
    double m_zoom = 1.0;
    double m_ox = 0.0;
    double m_oy = 0.0;
};

// The grey (qGray) of every texel of a 32-bit ARGB texture as a float, row-major, with the last
// column and row repeated twice more, so that a bilinear sample at any texel coordinate within
// 0..xScale() and 0..yScale() finds its four texels without index checks.
class GreyTexels
{
public:
    // The initialisers build on one another, so the members must stay declared in the order width,
    // height, stride, grey. A null image leaves a 3 × 3 block of the grey 26, which can still be
    // sampled.
    explicit GreyTexels(const QImage &image)
        : m_width(std::max(1, image.width())),
          m_height(std::max(1, image.height())),
          m_stride(m_width + 2),
          m_grey(size_t(m_stride) * size_t(m_height + 2), 26.0f)
    {
        if (image.isNull() || image.width() <= 0 || image.height() <= 0)
            return;
        // Reading rows as QRgb needs 32 bits per pixel. The loader of the icon and
        // setReferenceTextureOverride both convert to ARGB32 before an image can reach this point.
        for (int y = 0; y < m_height + 2; ++y) {
            const auto *line
                = reinterpret_cast<const QRgb *>(image.constScanLine(std::min(y, m_height - 1)));
            float *out = m_grey.data() + size_t(y) * size_t(m_stride);
            for (int x = 0; x < m_stride; ++x)
                out[x] = float(qGray(line[std::min(x, m_width - 1)]));
        }
    }

    // Texel coordinates of u and v in 0..1 are u × xScale() and v × yScale().
    float xScale() const { return float(std::max(1, m_width - 1)); }
    // A side of one texel still has scale 1, so a coordinate can reach 1 and its lower neighbour
    // index 2. That case is why two rows and columns of padding are needed; for larger sides one
    // would do.
    float yScale() const { return float(std::max(1, m_height - 1)); }
    const float *data() const { return m_grey.data(); }
    int stride() const { return m_stride; }

private:
    int m_width;
    int m_height;
    int m_stride;
    std::vector<float> m_grey;
};

// The levels of a row of the texture look: the truncated bilinear grey at each pixel's texel
// coordinates, times its shimmer, truncated, plus the grain already in `levels`, within 0..255.
ILO_VECTOR_CLONES
void textureLevels(const float *texels, int stride, const float *texelX, const float *texelY,
                   const float *shimmer, int *levels, int width)
{
    // The coordinates must already be clamped to 0..xScale() and 0..yScale(), since the indices
    // are not checked. Being non-negative, they are floored by the cast to int, which leaves the
    // weights in 0..1. Between texels 100 and 120 a weight of 0.25 gives 105.
    for (int j = 0; j < width; ++j) {
        const int x0 = int(texelX[j]);
        const int y0 = int(texelY[j]);
        const float wx = texelX[j] - float(x0);
        const float wy = texelY[j] - float(y0);
        const int i0 = y0 * stride + x0;
        const float top = texels[i0] + (texels[i0 + 1] - texels[i0]) * wx;
        const float bottom
            = texels[i0 + stride] + (texels[i0 + stride + 1] - texels[i0 + stride]) * wx;
        float grey = top + (bottom - top) * wy;
        // Written as a comparison that fails for not-a-number, so such a value becomes 0 before
        // the cast to int, where it would be undefined.
        grey = grey > 0.0f ? grey : 0.0f;
        grey = grey < 255.0f ? grey : 255.0f;
        float lit = float(int(grey)) * shimmer[j];
        lit = lit > 0.0f ? lit : 0.0f;
        lit = lit < 255.0f ? lit : 255.0f;
        // `levels` is read as the grain and then overwritten with the result. The final clamp
        // matters to the caller, which uses the level as an index into a table of 256 colours: 254
        // with grain 2 would otherwise be 256.
        const int level = int(lit) + levels[j];
        levels[j] = level < 0 ? 0 : (level > 255 ? 255 : level);
    }
}

// What the texture look of the LED volume takes from the frame: the map's phases in turns,
// reduced in double, and its factors in single precision.
struct VolumeTextureFrame
{
    float xWarp = 0.0f;   // 0.23 τ
    float yWarp = 0.0f;   // 0.68 τ
    float yDrift = 0.0f;  // 0.29 τ
    float xDrift = 0.0f;  // 0.6 τ
    float shimmer = 0.0f; // 0.46 T
    float amount = 0.0f;
    float inverseZoom = 1.0f;
    // Holds the 0.5 that UvMap::map adds back after zooming together with the drift, so the loop
    // adds a single number.
    float uOffset = 0.5f;
    float vOffset = 0.5f;
    float xScale = 1.0f;
    float yScale = 1.0f;
};

// The shimmered texture levels, 0..255 before the level floor and ceiling, of a chunk of LEDs at
// the face-projected coordinates (a, b) in -1..1: UvMap::map, the bilinear grey truncated and
// the shimmer, in single precision.
ILO_VECTOR_CLONES
void volumeTextureLevels(const VolumeTextureFrame &f, const float *texels, int stride,
                         const float *as, const float *bs, int *levels, int count)
{
    // The shimmer runs 0.9 radians across u and 0.7 across v, as in renderFrame; dividing by 2π
    // turns them into the turns that sinTurns takes.
    constexpr float kShimmerU = float(0.9 / fastmath::kTwoPi);
    constexpr float kShimmerV = float(0.7 / fastmath::kTwoPi);
    for (int i = 0; i < count; ++i) {
        const float u = 0.5f + 0.5f * as[i];
        const float v = 0.5f + 0.5f * bs[i];
        // The warp terms of UvMap with angles in turns: 3π·x becomes 1.5·u, 2.45π·y becomes
        // 1.225·v, and the time parts arrive ready in the frame.
        const float xw = fastmath::cosTurns(f.xWarp + 1.5f * u);
        const float yw = fastmath::sinTurns(2.25f * v + f.yWarp);
        const float yd = fastmath::sinTurns(f.yDrift + 1.225f * v);
        const float xd = fastmath::cosTurns(2.05f * u - f.xDrift);
        float su = (u + xw * yw * f.amount - 0.5f) * f.inverseZoom + f.uOffset;
        float sv = (v + yd * xd * f.amount - 0.5f) * f.inverseZoom + f.vOffset;
        su = su > 0.0f ? (su < 1.0f ? su : 1.0f) : 0.0f; // not-a-number gives 0
        sv = sv > 0.0f ? (sv < 1.0f ? sv : 1.0f) : 0.0f;
        const float fx = su * f.xScale;
        const float fy = sv * f.yScale;
        const int x0 = int(fx);
        const int y0 = int(fy);
        const float wx = fx - float(x0);
        const float wy = fy - float(y0);
        const int i0 = y0 * stride + x0;
        const float top = texels[i0] + (texels[i0 + 1] - texels[i0]) * wx;
        const float bottom
            = texels[i0 + stride] + (texels[i0 + stride + 1] - texels[i0 + stride]) * wx;
        float grey = top + (bottom - top) * wy;
        grey = grey > 0.0f ? grey : 0.0f;
        grey = grey < 255.0f ? grey : 255.0f;
        // The shimmer swings between 0.86 and 1, so it darkens the texture by up to 14 percent and
        // does not brighten it.
        const float shimmer
            = 0.93f + 0.07f * fastmath::sinTurns(f.shimmer + kShimmerU * u + kShimmerV * v);
        float lit = float(int(grey)) * shimmer;
        lit = lit > 0.0f ? lit : 0.0f;
        lit = lit < 255.0f ? lit : 255.0f;
        levels[i] = int(lit);
    }
}

// Seven orbiting point lights; their positions depend on the time only, so they are placed once
// per frame and each point then costs seven distance terms.
class LightField
{
public:
    LightField(double animationTime, float frequency, float amplitude)
    {
        const double f = std::max(0.15, double(frequency));
        // Scales both the reach of the orbits and the strength of the lights; the floor keeps the
        // lights on at amplitude 0.
        m_a = std::max(0.2, double(amplitude));
        for (int i = 0; i < 7; ++i) {
            const Light &light = kLights[i];
            // The index term sets the lights apart along their orbits, the second light running
            // 1.618 × 0.77, about 1.25, ahead of the first. With amplitude 1 a light strays at
            // most 0.2 from its rest position on each axis.
            const double p = 1.618 * (0.77 * i) + 0.55 * animationTime * f;
            m_px[i] = light.cx + std::sin(1.05 * p + light.w) * 0.2 * m_a;
            m_py[i] = light.cy + std::cos(0.92 * p - 1.4 * light.w) * 0.2 * m_a;
        }
    }

    double operator()(double x, double y) const
    {
        double sum = 0.0;
        for (int i = 0; i < 7; ++i) {
            const double dx = 1.05 * (x - m_px[i]);
            const double dy = y - m_py[i];
            const double d2 = dx * dx + dy * dy + 0.000001;
            // The constants in the divisor keep it above zero and cap the peak: right on the first
            // light, at amplitude 1, the term is 1.15 × 1.4 / 0.002801, about 575.
            sum += kLights[i].w * m_a * 1.4 / (0.0028 + d2);
        }
        // Compresses the open-ended sum into 0..1, and the next line smooths it with an S-curve. A
        // sum of 6.5 gives q = 0.5 and a result of 0.5. The sum is positive, so the divisor stays
        // above 6.5.
        const double q = sum / (sum + 6.5);
        return std::clamp(q * q * (3.0 - 2.0 * q), 0.0, 1.0);
    }

private:
    double m_a = 0.2;
    std::array<double, 7> m_px{};
    std::array<double, 7> m_py{};
};

// The procedural brightness m of a point: a slow and a fast light field blended.
class ProceduralField
{
public:
    ProceduralField(double animationTime, float frequency, float amplitude)
        : m_fast(animationTime, frequency, amplitude),
          m_slow(0.62 * animationTime + 2.1, 0.72f * frequency, 0.75f * amplitude)
    {
    }

    double operator()(double x, double y) const
    {
        // Shrinks the coordinates about the centre, x into 0.04..0.96 and y into 0.06..0.94, so
        // the slow lights do not line up with the fast ones.
        const double slow = m_slow(0.92 * x + 0.04, 0.88 * y + 0.06);
        // The weights add up to 1, so the blend stays in 0..1, and the exponent below 1 lifts the
        // middle: 0.5 becomes about 0.61.
        return std::pow(0.42 * slow + 0.58 * m_fast(x, y), 0.72);
    }

private:
    LightField m_fast;
    LightField m_slow;
};

// Audio gain, then the blend towards 26 by the scale, then the shade.
QRgb finishLevel(int level, double gain, double scale, const kinetic::ShadeTable &shade)
{
    // The gain has to come before the blend, so that scale 0 ends at 26 whatever the audio does.
    // With gain 1 and scale 0.5 a level of 126 becomes 26 + 50 = 76.
    level = kinetic::byteOf(gain * level);
    level = kinetic::byteOf(26.0 + scale * (level - 26));
    return shade[level];
}

// Arcs, two curves, a dashed line and two dot grids painted over the procedural look.
void paintOverlays(QImage &image, double T, double scale, const QColor &low, const QColor &high)
{
    if (!std::isfinite(T))
        return; // every shape would be placed at not-a-number coordinates
    const double W = image.width();
    const double H = image.height();
    // The alpha of a fully opaque stroke at this scale, the upper limit for the arcs below.
    const int full = kinetic::byteOf(255.0 * scale);
    const auto shade = [&](int level, int alpha) {
        return IAnimation::kineticShadeColor(low, high, level, alpha);
    };
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);

    for (int l = 0; l < 7; ++l) {
        const double r = 6.0 * l + 4.0 * std::sin(0.4 * T + 0.5 * l);
        const double o = 2.0 * std::sin(0.55 * T + 0.35 * l);
        // Growing by r on both sides keeps the arcs centred at 0.5 W + o and 0.85 H, so the seven
        // stay nested while r pulses.
        const QRectF rect(0.34 * W - 0.5 * r + o, 0.72 * H - 0.45 * r, 0.32 * W + r,
                          0.26 * H + 0.9 * r);
        const int alpha = std::clamp(kinetic::byteOf((38 + 10 * l) * scale), 0, full);
        painter.setPen(QPen(shade(200, alpha), std::max(0.85, W / 1400.0), Qt::SolidLine,
                            Qt::SquareCap, Qt::BevelJoin));
        // Qt counts arc angles in sixteenths of a degree. The start moves in whole degrees between
        // 32 and 44, as the sine is truncated before the multiplication, and the span of 1728 is
        // 108 degrees.
        const int start = 16 * (38 + int(6.0 * std::sin(T + 0.3 * l)));
        painter.drawArc(rect, start, 1728);
    }

    // The start point is fixed; the control points and the end sway by a few percent of the
    // picture, each at its own rate, so the curve bends without leaving its place.
    QPainterPath curve1(QPointF(0.06 * W, 0.08 * H));
    curve1.cubicTo(QPointF((0.3 + 0.05 * std::sin(0.48 * T + 0.2)) * W,
                           (0.26 + 0.05 * std::cos(0.41 * T)) * H),
                   QPointF((0.55 + 0.035 * std::sin(0.33 * T)) * W,
                           (0.4 + 0.04 * std::cos(0.38 * T)) * H),
                   QPointF((0.76 + 0.02 * std::sin(0.52 * T)) * W,
                           (0.34 + 0.035 * std::sin(0.44 * T)) * H));
    painter.setPen(QPen(shade(246, kinetic::byteOf(235.0 * scale)), std::max(1.15, W / 850.0),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve1);

    QPainterPath curve2(QPointF(0.9 * W, 0.14 * H));
    curve2.cubicTo(QPointF((0.7 + 0.04 * std::cos(0.36 * T)) * W,
                           (0.35 + 0.04 * std::sin(0.4 * T)) * H),
                   QPointF((0.52 + 0.03 * std::sin(0.29 * T)) * W,
                           (0.52 + 0.03 * std::cos(0.35 * T)) * H),
                   QPointF((0.38 + 0.025 * std::cos(0.51 * T)) * W,
                           (0.62 + 0.03 * std::sin(0.37 * T)) * H));
    painter.setPen(QPen(shade(229, kinetic::byteOf(200.0 * scale)), std::max(0.95, W / 920.0),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(curve2);

    QPen dashed(shade(236, kinetic::byteOf(175.0 * scale)), std::max(0.75, W / 1100.0),
                Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    // Lengths are in pen widths: dash 4, gap 5, dash 2, gap 5, a period of 16. The offset uses the
    // same unit, so at 3 T the pattern repeats every 16/3 of T.
    dashed.setDashPattern({4, 5, 2, 5});
    dashed.setDashOffset(3.0 * T);
    painter.setPen(dashed);
    painter.drawLine(QPointF(0.84 * W + 8.0 * std::sin(0.22 * T), 0.1 * H + 6.0 * std::cos(0.19 * T)),
                     QPointF(0.18 * W + 10.0 * std::sin(0.18 * T),
                             0.68 * H + 8.0 * std::cos(0.21 * T)));

    // Without this the dots would be outlined with the dashed pen still set on the painter.
    painter.setPen(Qt::NoPen);
    const double ox = 4.0 * std::sin(0.21 * T);
    const double oy = 3.0 * std::cos(0.25 * T);
    painter.setBrush(shade(9, kinetic::byteOf(250.0 * scale)));
    // Both radii come from the width, so the dots stay round at any aspect ratio, while the grid
    // spacing follows width and height separately.
    for (int m = 0; m < 2; ++m)
        for (int c = 0; c < 3; ++c)
            painter.drawEllipse(QPointF(0.815 * W + 0.044 * W * c + ox, 0.11 * H + 0.05 * H * m + oy),
                                0.0075 * W, 0.0075 * W);
    painter.setBrush(shade(249, kinetic::byteOf(220.0 * scale)));
    for (int n = 0; n < 3; ++n)
        for (int k = 0; k < 3; ++k)
            painter.drawEllipse(QPointF(0.09 * W + 0.036 * W * k + 5.0 * std::sin(0.16 * T),
                                        0.76 * H + 0.042 * H * n + 0.45 * oy),
                                0.006 * W, 0.006 * W);
}

} // namespace

OrganicMonochromeAnimation::OrganicMonochromeAnimation(const OrganicMonochromeSettings &settings)
    : m_settings(settings)
{
}

QImage OrganicMonochromeAnimation::referenceTexture()
{
    {
        // The inner block releases the lock before the icon is loaded. The returned QImage shares
        // its pixels by reference count, so it stays valid if the override is replaced during a
        // frame.
        QMutexLocker lock(&g_overrideMutex);
        if (g_override)
            return *g_override;
    }
    return organicMonochromeReferenceImage();
}

void OrganicMonochromeAnimation::setReferenceTextureOverride(std::optional<QImage> texture)
{
    // The conversion runs before the lock is taken, so renderers do not wait for it. A null image
    // skips it and is stored as it is.
    if (texture && !texture->isNull())
        texture = texture->convertToFormat(QImage::Format_ARGB32);
    QMutexLocker lock(&g_overrideMutex);
    g_override = std::move(texture);
}

QImage OrganicMonochromeAnimation::renderFrame(QSize size, double time, double scale,
                                               const AudioFrameData &audio)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QImage();
    const kinetic::FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    // The audio phase enters the motion at a tenth of its value. The grain clocks below use ft.t
    // without this term.
    const double T = ft.t + 0.1 * ft.phase;
    // Taken once, so the whole frame uses one texture even if the override changes meanwhile.
    const QImage texture = referenceTexture();
    const int width = size.width();
    const int height = size.height();
    const QColor low = m_settings.lowColor;
    const QColor high = m_settings.highColor;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // bits() may detach the image, so it is called once here; the parallel rows then write through
    // the raw pointer, each to its own lines.
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const kinetic::ShadeTable shade(low, high);

    std::vector<double> us(width);
    // Samples at pixel centres: a width of 4 gives 0.125, 0.375, 0.625 and 0.875.
    for (int j = 0; j < width; ++j)
        us[j] = (j + 0.5) / width;

    if (!texture.isNull()) {
        // The texture map, shimmer and grain a row at a time in single precision: the warp and
        // shimmer terms split into a function of the column and one of the row, so each pixel
        // costs a few products, the bilinear sample and a table look-up of its finished colour.
        const UvMap uv(T, m_settings.frequency, m_settings.amplitude);
        const GreyTexels texels(texture);
        const quint32 clock = grainClock(980.0, ft.t);
        // Gain, scale and shade depend on the level alone within a frame, so 256 calls of
        // finishLevel replace one per pixel.
        std::array<QRgb, 256> finished{};
        for (int level = 0; level < 256; ++level)
            finished[size_t(level)] = finishLevel(level, ft.gain, scale, shade);
        const double amount = uv.amount();
        const float inverseZoom = uv.inverseZoom();
        const float uOffset = 0.5f + uv.offsetX();
        const float vOffset = 0.5f + uv.offsetY();
        const float xScale = texels.xScale();
        const float yScale = texels.yScale();
        std::vector<float> column(width);
        std::vector<float> xWarp(width);
        std::vector<float> xDrift(width);
        std::vector<float> shimmerSin(width);
        std::vector<float> shimmerCos(width);
        for (int j = 0; j < width; ++j) {
            column[j] = float(us[j] - 0.5);
            xWarp[j] = float(uv.xWarp(us[j]));
            xDrift[j] = float(uv.xDrift(us[j]));
            const double shimmerBase = 0.46 * T + 0.9 * us[j];
            shimmerSin[j] = float(std::sin(shimmerBase));
            shimmerCos[j] = float(std::cos(shimmerBase));
        }
        parallelRows(height, [&](int begin, int end) {
            // The buffers belong to the call and not to the frame, since ranges of rows may run at
            // the same time.
            std::vector<float> texelX(width);
            std::vector<float> texelY(width);
            std::vector<float> shimmer(width);
            std::vector<int> grain(width); // the grain, then the level of each pixel
            const int columns = width; // a local count lets the compiler vectorise the loops
            for (int i = begin; i < end; ++i) {
                auto *line = reinterpret_cast<QRgb *>(bits + i * stride);
                const double v = (i + 0.5) / height;
                // The warp amount is multiplied into the row term here, which spares each pixel
                // one product.
                const float yWarp = float(uv.yWarp(v) * amount);
                const float yDrift = float(uv.yDrift(v) * amount);
                const float row = float(v - 0.5);
                const float rowSin = float(std::sin(0.7 * v));
                const float rowCos = float(std::cos(0.7 * v));
                const quint32 rowHash = quint32(i) * 668265263u + clock;
                for (int j = 0; j < columns; ++j) {
                    float su = (column[j] + xWarp[j] * yWarp) * inverseZoom + uOffset;
                    float sv = (row + xDrift[j] * yDrift) * inverseZoom + vOffset;
                    su = su > 0.0f ? (su < 1.0f ? su : 1.0f) : 0.0f; // not-a-number gives 0
                    sv = sv > 0.0f ? (sv < 1.0f ? sv : 1.0f) : 0.0f;
                    texelX[j] = su * xScale;
                    texelY[j] = sv * yScale;
                    // sin(base + 0.7 v) from the sines and cosines of both terms.
                    shimmer[j] = 0.93f + 0.07f * (shimmerSin[j] * rowCos + shimmerCos[j] * rowSin);
                    const quint32 h = quint32(j) * 374761393u + rowHash;
                    // Integer division truncates towards zero: -5..5 give 0, and the extremes -15
                    // and 16 give -2 and 2, so the texture gets only light grain.
                    grain[j] = (int((h >> 19) & 31u) - 15) / 6;
                }
                textureLevels(texels.data(), texels.stride(), texelX.data(), texelY.data(),
                              shimmer.data(), grain.data(), columns);
                for (int j = 0; j < columns; ++j)
                    line[j] = finished[size_t(grain[j])];
            }
        });
        return image;
    }

    const ProceduralField field(T, m_settings.frequency, m_settings.amplitude);
    const quint32 clock = grainClock(1200.0, ft.t);
    // Swings the ring frequency between 22 and 34 radians per unit of u + v, so the diagonal bands
    // spread and tighten.
    const double ringRate = 28.0 + 6.0 * std::sin(0.3 * T);
    parallelRows(height, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            auto *line = reinterpret_cast<QRgb *>(bits + i * stride);
            const double v = (i + 0.5) / height;
            for (int j = 0; j < width; ++j) {
                const double u = us[j];
                const double m = field(u, v);
                const double r = 0.5 + 0.5 * std::sin((u + v) * ringRate + 1.4 * T);
                // Maps the ring wave to -7..7; it is later multiplied by m, which fades the bands
                // out in the dark parts.
                const double s = 14.0 * (r - 0.5);
                const int n = grainAt(j, i, clock);
                // The slow wave adds 16 × 0.10 to 16 × 0.60, that is 1.6 to 9.6, to a floor of 26.
                const int base
                    = kinetic::byteOf(16.0 * (0.25 * std::sin(3.1 * u + 2.7 * v + 0.2 * T) + 0.35))
                      + 26;
                const int lit = kinetic::byteOf(195.0 * m);
                // The grain gets stronger with the brightness but k is never below 1. With k = 1
                // an n of 3 truncates to 0 and an n of 16 gives 4.
                const int k = std::max(1, kinetic::byteOf(2.5 * m) + 1);
                const int grain = (k * n) / 4;
                const int level
                    = std::clamp(base + lit + kinetic::clampedInt(0.85 * s * m, -255, 255) + grain,
                                 8, 252);
                line[j] = finishLevel(level, ft.gain, scale, shade);
            }
        }
    });
    // The overlays are blended onto the finished pixels, so they must follow the row loop; the
    // scale reaches them through their alpha.
    paintOverlays(image, T, scale, low, high);
    return image;
}

void OrganicMonochromeAnimation::render3DVolume(const QList<QVector3D> &positions,
                                                QList<QColor> &colors, double time,
                                                const AudioFrameData &audio)
{
    if (!kinetic::beginVolume(positions, colors))
        return;
    const kinetic::FieldTime ft = kinetic::fieldTime(m_settings.speedFactor, time, audio);
    const double T = ft.t + 0.1 * ft.phase;
    const QImage texture = referenceTexture();
    if (texture.isNull()) {
        const ProceduralField field(T, m_settings.frequency, m_settings.amplitude);
        const kinetic::FaceProjection projection(positions, int(m_settings.direction));
        QColor *out = colors.data();
        kinetic::forEachIndex(positions.size(), [&](int p) {
            double a = 0.0;
            double b = 0.0;
            projection.project(positions[p], a, b);
            // With m in 0..1 the level runs from 26 to 211. Grain, rings and the two shade colours
            // play no part here, and the scale is not an input.
            const int level = kinetic::byteOf(185.0 * field(0.5 + 0.5 * a, 0.5 + 0.5 * b)) + 26;
            out[p] = kinetic::greyOf(kinetic::byteOf(ft.gain * std::clamp(level, 8, 252)));
        });
        return;
    }

    // The texture look a chunk of LEDs at a time in single precision; the finished grey of each
    // level comes from a table.
    const UvMap uv(T, m_settings.frequency, m_settings.amplitude);
    const GreyTexels texels(texture);
    VolumeTextureFrame frame;
    // The phases are reduced in double before they become floats. A float near 1,000,000 turns
    // resolves only a sixteenth of a turn, which would make the motion jerk after a long run.
    frame.xWarp = fastmath::turnsOf(0.23 * uv.tau());
    frame.yWarp = fastmath::turnsOf(0.68 * uv.tau());
    frame.yDrift = fastmath::turnsOf(0.29 * uv.tau());
    frame.xDrift = fastmath::turnsOf(0.6 * uv.tau());
    frame.shimmer = fastmath::turnsOf(0.46 * T);
    frame.amount = float(uv.amount());
    frame.inverseZoom = uv.inverseZoom();
    frame.uOffset = 0.5f + uv.offsetX();
    frame.vOffset = 0.5f + uv.offsetY();
    frame.xScale = texels.xScale();
    frame.yScale = texels.yScale();
    // Stores addresses, not colours, so greyOf must return a reference to a colour that outlives
    // this call. The clamp to 8..252 is applied here, once per level, instead of in
    // volumeTextureLevels.
    std::array<const QColor *, 256> finished{};
    for (int level = 0; level < 256; ++level)
        finished[size_t(level)]
            = &kinetic::greyOf(kinetic::byteOf(ft.gain * std::clamp(level, 8, 252)));

    const kinetic::FaceProjection projection(positions, int(m_settings.direction));
    // data() may detach the list, so the pointer is fetched once before the parallel part, which
    // writes separate elements through it.
    QColor *out = colors.data();
    const QVector3D *in = positions.constData();
    constexpr int kChunk = 256;
    parallelRows(int(positions.size()), [&](int begin, int end) {
        float as[kChunk];
        float bs[kChunk];
        int levels[kChunk];
        for (int start = begin; start < end; start += kChunk) {
            // The last chunk of a range is shorter: 600 LEDs are done as 256, 256 and 88.
            const int count = std::min(kChunk, end - start);
            for (int i = 0; i < count; ++i) {
                double a = 0.0;
                double b = 0.0;
                projection.projectFast(in[start + i], a, b);
                as[i] = float(a);
                bs[i] = float(b);
            }
            volumeTextureLevels(frame, texels.data(), texels.stride(), as, bs, levels, count);
            for (int i = 0; i < count; ++i)
                out[start + i] = *finished[size_t(levels[i])];
        }
    });
}

} // namespace ilo
