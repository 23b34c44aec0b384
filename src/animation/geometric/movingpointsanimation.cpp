#include "movingpointsanimation.h"

#include "animation/parallelrows.h"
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

    const Stream dots{spacing, 1.0f / spacing, spacing / 2.0f, float(shift)};
    const bool columnsOnly = columnWeight >= 0.999;
    const bool rowsOnly = !columnsOnly && rowWeight >= 0.999;
    const float wColumn = float(columnWeight);
    const float wRow = float(rowWeight);
    const bool useColumns = columnWeight > 0.001;
    const bool useRows = rowWeight > 0.001;
    const float soft = float(0.7 + 0.2 * audio.low);
    const float edge = radius - soft;
    const float inverseWidth = 1.0f / (2.0f * soft);
    const float primary[3] = {float(m_settings.primaryColor.red()),
                              float(m_settings.primaryColor.green()),
                              float(m_settings.primaryColor.blue())};
    const float secondary[3] = {float(m_settings.secondaryColor.red()),
                                float(m_settings.secondaryColor.green()),
                                float(m_settings.secondaryColor.blue())};
    const float fc = float(c);
    const float fs = float(s);

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        std::vector<float> dx(size_t(width), 0.0f);
        for (int x = 0; x < width; ++x)
            dx[size_t(x)] = float(x - cx);
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const float dy = float(y - cy);
            for (int x = 0; x < width; ++x) {
                const float gx = dx[size_t(x)] * fc - dy * fs;
                const float gy = dy * fc + dx[size_t(x)] * fs;
                const float column = useColumns ? std::sqrt(dots.distance2(gx, gy)) : 1e9f;
                const float row = useRows ? std::sqrt(dots.distance2(gy, gx)) : 1e9f;
                const float distance = columnsOnly ? column
                    : rowsOnly                    ? row
                                                  : column * wColumn + row * wRow;
                const float a = unitClamp((distance - edge) * inverseWidth);
                const float coverage = 1.0f - a * a * (3.0f - 2.0f * a);
                const int r = int(secondary[0] + (primary[0] - secondary[0]) * coverage);
                const int g = int(secondary[1] + (primary[1] - secondary[1]) * coverage);
                const int b = int(secondary[2] + (primary[2] - secondary[2]) * coverage);
                line[x] = 0xff000000u | uint(std::clamp(r, 0, 255)) << 16
                    | uint(std::clamp(g, 0, 255)) << 8 | uint(std::clamp(b, 0, 255));
            }
        }
    });
    return image;
}
