#include "movingpointsanimation.h"

#include "animation/raster/parallelrows.h"
#include "animationcolour.h"

#include <cmath>
#include <vector>

using namespace ilo::anim;

namespace {

double smooth(double u)
{
    return u * u * (3.0 - 2.0 * u);
}

// floor(v) for |v| < 2^31, written with a truncating conversion and a select so that a row of
// pixels runs several at a time.
inline float floorSmall(float v)
{
    const float t = float(int(v));
    return t > v ? t - 1.0f : t;
}

// The streaming dots of one frame in single precision. The dots of a line sit every `spacing`
// along it, the even lines shifted by +shift, the odd ones by -shift; the shift is reduced to
// one spacing once per frame in double, so a late time loses no precision.
struct Stream {
    float spacing;
    float inverse;
    float half;
    float shift;

    // Offset of `along` from the middle between two dots of a line shifted by `by`.
    float alongOffset(float along, float by) const
    {
        const float v = along - by;
        return v - floorSmall(v * inverse) * spacing - half;
    }

    // Smallest squared distance to the dots of the lines nearest to `across` (the nearest line
    // and both of its neighbours).
    float distance2(float across, float along) const
    {
        const float n = floorSmall(across * inverse + 0.5f);
        const float off = across - n * spacing;
        const float mEven = alongOffset(along, shift);
        const float mOdd = alongOffset(along, -shift);
        const bool odd = (int(n) & 1) != 0;
        const float mSame = odd ? mOdd : mEven;
        const float mOther = odd ? mEven : mOdd;
        const float below = off + spacing;
        const float above = off - spacing;
        const float side = std::min(below * below, above * above);
        return std::min(mSame * mSame + off * off, mOther * mOther + side);
    }
};

// 0..1 clamp in which not-a-number gives 0.
inline float unitClamp(float v)
{
    return v >= 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}

// Which lines a frame's dots sit on: columns, rows, or both while cross-fading.
enum class Lines { Columns, Rows, Both };

// Everything a row needs besides its own position.
struct RowValues {
    const float *dx; // x - centre per column
    int width;
    float cos;
    float sin;
    Stream dots;
    float columnWeight;
    float rowWeight;
    float edge;          // distance where the dot's soft edge starts
    float inverseWidth;  // 1 / the soft edge's width
    float primary[3];
    float secondary[3];
};

// One row; the kind of lines is fixed per call, so the loop has no branches and runs several
// pixels per instruction.
template <Lines lines>
void shadeRow(const RowValues &v, float dy, QRgb *line)
{
    // Locals, so the compiler sees the stores to the row cannot change them.
    const int width = v.width;
    const float *const dx = v.dx;
    const Stream dots = v.dots;
    const float cosine = v.cos;
    const float sine = v.sin;
    const float columnWeight = v.columnWeight;
    const float rowWeight = v.rowWeight;
    const float edge = v.edge;
    const float inverseWidth = v.inverseWidth;
    const float primary[3] = {v.primary[0], v.primary[1], v.primary[2]};
    const float secondary[3] = {v.secondary[0], v.secondary[1], v.secondary[2]};
    for (int x = 0; x < width; ++x) {
        const float gx = dx[x] * cosine - dy * sine;
        const float gy = dy * cosine + dx[x] * sine;
        float distance;
        if constexpr (lines == Lines::Columns)
            distance = std::sqrt(dots.distance2(gx, gy));
        else if constexpr (lines == Lines::Rows)
            distance = std::sqrt(dots.distance2(gy, gx));
        else
            distance = std::sqrt(dots.distance2(gx, gy)) * columnWeight
                + std::sqrt(dots.distance2(gy, gx)) * rowWeight;
        const float a = unitClamp((distance - edge) * inverseWidth);
        const float coverage = 1.0f - a * a * (3.0f - 2.0f * a);
        int channel[3];
        for (int k = 0; k < 3; ++k) {
            const int c = int(secondary[k] + (primary[k] - secondary[k]) * coverage);
            channel[k] = c < 0 ? 0 : (c > 255 ? 255 : c);
        }
        line[x] = 0xff000000u | uint(channel[0]) << 16 | uint(channel[1]) << 8 | uint(channel[2]);
    }
}

} // namespace

MovingPointsAnimation::MovingPointsAnimation(const ilo::MovingPointsSettings &settings)
    : m_settings(settings)
{
}

QImage MovingPointsAnimation::renderFrame(QSize size, double rawTime, double scale,
                                          const AudioFrameData &rawAudio)
{
    Q_UNUSED(scale);
    QImage image = newFrame(size);
    image.fill(m_settings.secondaryColor);
    if (image.width() <= 0 || image.height() <= 0)
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const int width = image.width();
    const double cx = width / 2.0;
    const double cy = image.height() / 2.0;
    const double speed = (1.0 + 0.5 * audio.high + 0.3 * audio.low) * m_settings.speedFactor;
    const double stream = (1.0 + 0.6 * audio.mid) * m_settings.streamSpeed;
    const float radius = float((1.0 + 0.5 * audio.low + 0.2 * audio.high) * m_settings.dotRadius);
    const double angle = 0.017453292519943295
        * (m_settings.gridAngleDegrees + std::sin(2.0 * time) * 3.0 * audio.mid);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // NaN spacing counts as too small; the dots of an endless spacing never reach the picture.
    const float spacing = m_settings.spacing >= 10.0f ? m_settings.spacing : 10.0f;
    const double shift = std::fmod(time * stream * speed, double(spacing));
    if (!std::isfinite(spacing) || spacing > 1e6f || !std::isfinite(shift)
        || !std::isfinite(angle))
        return image;

    double columnWeight = 1.0;
    double rowWeight = 0.0;
    const double P = m_settings.phaseDuration;
    const double D = m_settings.transitionDuration;
    const double cycle = 2.0 * (P + D);
    double t = std::fmod(time * speed, cycle);
    if (t < 0.0)
        t += cycle;
    if (std::isnan(t) || t < P) {
        columnWeight = 1.0;
        rowWeight = 0.0;
    } else if (t < P + D) {
        const double u = smooth((t - P) / D);
        columnWeight = 1.0 - u;
        rowWeight = u;
    } else if (t < 2.0 * P + D) {
        columnWeight = 0.0;
        rowWeight = 1.0;
    } else {
        const double u = smooth((t - (2.0 * P + D)) / D);
        columnWeight = u;
        rowWeight = 1.0 - u;
    }

    const float soft = float(0.7 + 0.2 * audio.low);
    std::vector<float> dx(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        dx[size_t(x)] = float(x - cx);
    RowValues v;
    v.dx = dx.data();
    v.width = width;
    v.cos = float(c);
    v.sin = float(s);
    v.dots = Stream{spacing, 1.0f / spacing, spacing / 2.0f, float(shift)};
    v.columnWeight = float(columnWeight);
    v.rowWeight = float(rowWeight);
    v.edge = radius - soft;
    v.inverseWidth = 1.0f / (2.0f * soft);
    const QColor primary = m_settings.primaryColor;
    const QColor secondary = m_settings.secondaryColor;
    v.primary[0] = float(primary.red());
    v.primary[1] = float(primary.green());
    v.primary[2] = float(primary.blue());
    v.secondary[0] = float(secondary.red());
    v.secondary[1] = float(secondary.green());
    v.secondary[2] = float(secondary.blue());
    // Weights this close to 0 or 1 count as one kind of lines alone.
    const Lines lines = columnWeight >= 0.999 ? Lines::Columns
        : rowWeight >= 0.999                  ? Lines::Rows
                                              : Lines::Both;

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const float dy = float(y - cy);
            if (lines == Lines::Columns)
                shadeRow<Lines::Columns>(v, dy, line);
            else if (lines == Lines::Rows)
                shadeRow<Lines::Rows>(v, dy, line);
            else
                shadeRow<Lines::Both>(v, dy, line);
        }
    });
    return image;
}
