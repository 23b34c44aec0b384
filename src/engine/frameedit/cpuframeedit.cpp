/*
 * Applies position, zoom, rotation, repetition and one view effect to a picture on the CPU.
 * editFrameOnCpu() wraps the picture in a Texture, lets cpuFrameEditGrid() choose how many pixels
 * to compute, and calls Program::shade() for each of them in parallel rows. A grid smaller than
 * the target is scaled up at the end. Texture and Program are not changed after construction, so
 * the rows share them without a lock.
 */
#include "cpuframeedit.h"

#include "animation/raster/parallelrows.h"

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

// Look-ups a frame may take; a few milliseconds of the pool.
constexpr double kLookupBudget = 2.0e5;

// Straight, not premultiplied, colour. Effects may leave 0..1; toByte() clamps at the end.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    Rgba operator+(const Rgba &o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Rgba operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

struct Rgb {
    float r = 0, g = 0, b = 0;
    Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(float f) const { return {r * f, g * f, b * f}; }
};

// floor without a library call (the baseline instruction set has no rounding instruction).
inline float fastFloor(float x)
{
    if (std::fabs(x) < 8388608.0f) { // below 2^23 a float converts to int exactly
        // The cast cuts towards zero, so negative fractions need one step down: -1.5 becomes -1,
        // then -2.
        const float t = float(int(x));
        return t > x ? t - 1.0f : t;
    }
    return std::floor(x); // large, infinite or not a number
}

// GLSL's mod: x - y * floor(x / y).
inline float glslMod(float x, float y)
{
    // Unlike fmod, the result is not negative for a positive y: -0.25 mod 2 is 1.75.
    return x - y * fastFloor(x / y);
}

float mirrorWrap(float c)
{
    // Leaves 0..1 as it is and reflects the rest: 1.25 becomes 0.75 and -0.25 becomes 0.25.
    return 1.0f - std::fabs(glslMod(c, 2.0f) - 1.0f);
}

float repeatAxis(float c, int type, int count)
{
    // Type 1 folds the axis at its middle, so 0.7 reads the same place as 0.3. Type 2 lays count +
    // 1 copies side by side: with a count of 2, 0.4 becomes 1.2 and then 0.2. Other types change
    // nothing.
    if (type == 1) {
        c = 1.0f - std::fabs(glslMod(c, 2.0f) - 1.0f);
        if (c > 0.5f)
            c = 1.0f - c;
    } else if (type == 2) {
        c = glslMod(c * float(count + 1), 1.0f);
    }
    return c;
}

int looksPerPixel(int viewOption)
{
    // Has to follow the cases in shade(), or cpuFrameEditGrid() misjudges the cost of a frame.
    switch (viewOption) {
    case 5: return 49;     // 7 x 7 blur
    case 6: return 8;      // the Sobel neighbours
    case 8: return 9 * 8;  // nine edge looks
    default: return 1;
    }
}

// The source as a texture: straight ARGB, sampled bilinearly at texel centres with a
// mirrored-repeat wrap of the texel index.
class Texture
{
public:
    explicit Texture(const QImage &picture)
        : m_image(picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_RGB32
                      ? picture
                      : picture.convertToFormat(QImage::Format_ARGB32))
        , m_w(m_image.width())
        , m_h(m_image.height())
    {
    }

    float width() const { return float(m_w); }
    float height() const { return float(m_h); }

    Rgba sample(float u, float v) const
    {
        // A zoom of 0 or a number out of range makes no place; such a look reads the corner.
        if (!std::isfinite(u))
            u = 0.0f;
        if (!std::isfinite(v))
            v = 0.0f;
        // Texel centres lie at half steps: at width 4, u = 0.5 gives 1.5, an even mix of texels 1
        // and 2.
        const float x = u * float(m_w) - 0.5f;
        const float y = v * float(m_h) - 0.5f;
        const float x0f = fastFloor(x);
        const float y0f = fastFloor(y);
        const float fx = x - x0f;
        const float fy = y - y0f;
        const int x0 = wrap(int(x0f), m_w);
        const int x1 = wrap(int(x0f) + 1, m_w);
        const int y0 = wrap(int(y0f), m_h);
        const int y1 = wrap(int(y0f) + 1, m_h);
        const Rgba top = texel(x0, y0) * (1.0f - fx) + texel(x1, y0) * fx;
        const Rgba bottom = texel(x0, y1) * (1.0f - fx) + texel(x1, y1) * fx;
        return top * (1.0f - fy) + bottom * fy;
    }

private:
    static int wrap(int i, int n)
    {
        if (i >= 0 && i < n)
            return i;
        // The pattern repeats every 2n texels and doubles the edge: for n = 4, index 4 reads texel
        // 3 and -1 reads texel 0.
        int m = i % (2 * n);
        if (m < 0)
            m += 2 * n;
        return m < n ? m : 2 * n - 1 - m;
    }

    Rgba texel(int x, int y) const
    {
        // constScanLine() does not detach the image, so several threads can read it at once.
        const QRgb p = reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x];
        constexpr float k = 1.0f / 255.0f;
        return {float(qRed(p)) * k, float(qGreen(p)) * k, float(qBlue(p)) * k,
                float(m_opaque ? 255 : qAlpha(p)) * k};
    }

    QImage m_image;
    int m_w;
    int m_h;
    // Declared after m_image, because members are initialised in that order and this one reads its
    // format. The alpha byte of RGB32 is not used as alpha.
    bool m_opaque = m_image.format() == QImage::Format_RGB32;
};

// One run of the fragment program over a grid.
class Program
{
public:
    // Keeps references to the texture and the parameters, so both must outlive the program. The
    // resolution is the target's, which keeps the geometry the same on a smaller grid.
    Program(const Texture &texture, const QSize &resolution, const FrameEditParams &params)
        : m_tex(texture)
        , m_params(params)
        , m_aspect(float(resolution.width()) / float(resolution.height()))
        , m_texelX(1.0f / texture.width())
        , m_texelY(1.0f / texture.height())
        , m_custom{float(params.customColor.redF()), float(params.customColor.greenF()),
                   float(params.customColor.blueF())}
    {
        // Look-ups turn by the negative angle, so the picture itself turns by rotate.
        const float angle = float(-params.rotate) * float(M_PI) / 180.0f;
        m_cos = std::cos(angle);
        m_sin = std::sin(angle);
    }

    Rgba shade(float s, float t) const
    {
        // Works backwards from the output place to the picture place, hence the subtracted
        // position and the division by zoom. At zoom 2 without rotation, s = 1 reads u = 0.75.
        float x = s - 0.5f - float(m_params.posX);
        float y = t - 0.5f - float(m_params.posY);
        x /= float(m_params.zoom);
        y /= float(m_params.zoom);
        // Gives both axes the same unit, so the rotation does not shear the picture; the division
        // further down undoes it.
        x *= m_aspect;
        const float rx = x * m_cos - y * m_sin;
        const float ry = x * m_sin + y * m_cos;
        float u = rx / m_aspect + 0.5f;
        float v = ry + 0.5f;
        u = mirrorWrap(repeatAxis(u, m_params.repX_type, m_params.repX_val));
        v = mirrorWrap(repeatAxis(v, m_params.repY_type, m_params.repY_val));

        Rgba color = m_tex.sample(u, v);
        switch (m_params.viewOption) {
        case 1: {
            const float g = luma(color);
            return {g, g, g, color.a};
        }
        case 2:
            return {1.0f - color.r, 1.0f - color.g, 1.0f - color.b, color.a};
        case 3:
            return {std::min(0.393f * color.r + 0.769f * color.g + 0.189f * color.b, 1.0f),
                    std::min(0.349f * color.r + 0.686f * color.g + 0.168f * color.b, 1.0f),
                    std::min(0.272f * color.r + 0.534f * color.g + 0.131f * color.b, 1.0f),
                    color.a};
        case 4:
            // Contrast around the middle: 0.5 stays, while 0.9 becomes 1.1 and is clamped later.
            return {(color.r - 0.5f) * 1.5f + 0.5f, (color.g - 0.5f) * 1.5f + 0.5f,
                    (color.b - 0.5f) * 1.5f + 0.5f, color.a};
        case 5:
            return gaussianBlur(u, v);
        case 6: {
            const Rgb e = edgeColor(u, v);
            return {e.r, e.g, e.b, 1.0f};
        }
        case 7:
            // Snaps to a 50 x 50 raster: u = 0.437 reads 0.42, as does its whole block.
            return m_tex.sample(fastFloor(u * 50.0f) / 50.0f, fastFloor(v * 50.0f) / 50.0f);
        case 8:
            return neonGlow(u, v);
        default:
            return color;
        }
    }

private:
    static float luma(const Rgba &c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

    // Neighbour offsets can step outside 0..1, so the place is mirrored again.
    Rgba tap(float u, float v) const { return m_tex.sample(mirrorWrap(u), mirrorWrap(v)); }
    float lumaAt(float u, float v) const { return luma(tap(u, v)); }

    Rgba gaussianBlur(float u, float v) const
    {
        Rgba sum;
        float weights = 0.0f;
        for (int y = -3; y <= 3; ++y) {
            for (int x = -3; x <= 3; ++x) {
                // The centre weighs 1, a direct neighbour 1/2 and a corner 1/19. Dividing by the
                // sum of weights keeps even areas unchanged.
                const float w = 1.0f / (1.0f + float(x * x + y * y));
                sum = sum + tap(u + float(x) * m_texelX, v + float(y) * m_texelY) * w;
                weights += w;
            }
        }
        return sum * (1.0f / weights);
    }

    Rgb edgeColor(float u, float v) const
    {
        const float tx = m_texelX;
        const float ty = m_texelY;
        const float tl = lumaAt(u - tx, v - ty);
        const float tc = lumaAt(u, v - ty);
        const float tr = lumaAt(u + tx, v - ty);
        const float ml = lumaAt(u - tx, v);
        const float mr = lumaAt(u + tx, v);
        const float bl = lumaAt(u - tx, v + ty);
        const float bc = lumaAt(u, v + ty);
        const float br = lumaAt(u + tx, v + ty);
        // Sobel differences: a full step from dark on the left to bright on the right gives gx = 4
        // and gy = 0, clamped to 1 below.
        const float gx = (tr + 2.0f * mr + br) - (tl + 2.0f * ml + bl);
        const float gy = (bl + 2.0f * bc + br) - (tl + 2.0f * tc + tr);
        const float magnitude = std::clamp(std::sqrt(gx * gx + gy * gy), 0.0f, 1.0f);
        return m_custom * magnitude;
    }

    Rgba neonGlow(float u, float v) const
    {
        const float tx = 1.5f * m_texelX;
        const float ty = 1.5f * m_texelY;
        const Rgb core = edgeColor(u, v);
        Rgb glow = edgeColor(u + tx, v) + edgeColor(u - tx, v) + edgeColor(u, v + ty)
                   + edgeColor(u, v - ty) + edgeColor(u + tx, v + ty) + edgeColor(u - tx, v + ty)
                   + edgeColor(u + tx, v - ty) + edgeColor(u - tx, v - ty);
        glow = glow * (1.0f / 8.0f);
        // Scales the mean of the eight surrounding edge looks; an intensity of 0 leaves just the
        // core line.
        const float k = float(m_params.neonIntensity) * 2.0f;
        return {std::min(core.r + glow.r * k, 1.0f), std::min(core.g + glow.g * k, 1.0f),
                std::min(core.b + glow.b * k, 1.0f), 1.0f};
    }

    const Texture &m_tex;
    const FrameEditParams &m_params;
    float m_aspect;
    float m_texelX;
    float m_texelY;
    Rgb m_custom;
    float m_cos = 1.0f;
    float m_sin = 0.0f;
};

uchar toByte(float c)
{
    return uchar(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
}

} // namespace

QSize cpuFrameEditGrid(const QSize &target, const FrameEditParams &params)
{
    if (target.isEmpty())
        return target;
    const double looks = double(target.width()) * double(target.height())
                         * double(looksPerPixel(params.viewOption));
    if (looks <= kLookupBudget)
        return target;
    // The root spreads the cut over both sides. A blurred 640 x 360 target needs 11289600 looks,
    // giving a scale of 0.133 and a grid of 85 x 48.
    const double scale = std::sqrt(kLookupBudget / looks);
    return QSize(std::max(1, int(std::lround(target.width() * scale))),
                 std::max(1, int(std::lround(target.height() * scale))));
}

QImage editFrameOnCpu(const QImage &picture, const QSize &target, const FrameEditParams &params)
{
    if (picture.isNull() || target.isEmpty())
        return QImage();
    const Texture texture(picture);
    const Program program(texture, target, params);
    const QSize grid = cpuFrameEditGrid(target, params);
    QImage out(grid, QImage::Format_RGBA8888);
    const float w = float(grid.width());
    const float h = float(grid.height());
    // Each band of rows writes only its own lines: the picture is the same however it is split.
    parallelRows(grid.height(), 16, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uchar *line = out.scanLine(y);
            // Samples at pixel centres, so a smaller grid still covers the picture evenly.
            const float t = (float(y) + 0.5f) / h;
            for (int x = 0; x < grid.width(); ++x) {
                const Rgba c = program.shade((float(x) + 0.5f) / w, t);
                uchar *p = line + 4 * x;
                p[0] = toByte(c.r);
                p[1] = toByte(c.g);
                p[2] = toByte(c.b);
                p[3] = toByte(c.a);
            }
        }
    });
    if (grid != target)
        out = out.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The colours stay straight up to here; only the finished picture is premultiplied.
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace ilo
