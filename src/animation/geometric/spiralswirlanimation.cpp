#include "spiralswirlanimation.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "animationcolour.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

using namespace ilo::anim;

namespace {

// Radius and angle of every pixel in units of the shorter half side, row-major, and the
// smallest radius of each row. They depend on the size only; the live renderer makes a new
// object every frame, so objects share them.
struct Polar {
    QSize size;
    std::vector<float> radius;
    std::vector<float> angle;
    std::vector<float> rowMinimum;
};

constexpr size_t kCachedSizes = 2;
QMutex g_polarMutex;
std::deque<std::shared_ptr<const Polar>> g_polarCache;

std::shared_ptr<const Polar> polarTable(QSize size)
{
    QMutexLocker locker(&g_polarMutex);
    for (auto it = g_polarCache.begin(); it != g_polarCache.end(); ++it) {
        if ((*it)->size == size) {
            auto found = *it;
            g_polarCache.erase(it);
            g_polarCache.push_front(found);
            return found;
        }
    }
    auto polar = std::make_shared<Polar>();
    polar->size = size;
    const int width = size.width();
    const size_t count = size_t(width) * size_t(size.height());
    polar->radius.resize(count);
    polar->angle.resize(count);
    polar->rowMinimum.resize(size_t(size.height()));
    const double cx = 0.5 * width;
    const double cy = 0.5 * size.height();
    const double unit = std::min(cx, cy);
    Polar *target = polar.get();
    ilo::parallelRows(size.height(), [=](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const double v = (y - cy) / unit;
            float smallest = std::numeric_limits<float>::infinity();
            for (int x = 0; x < width; ++x) {
                const double u = (x - cx) / unit;
                const size_t i = size_t(width) * size_t(y) + size_t(x);
                target->radius[i] = float(std::sqrt(u * u + v * v));
                target->angle[i] = float(std::atan2(v, u));
                smallest = std::min(smallest, target->radius[i]);
            }
            target->rowMinimum[size_t(y)] = smallest;
        }
    });
    g_polarCache.push_front(polar);
    if (g_polarCache.size() > kCachedSizes)
        g_polarCache.pop_back();
    return polar;
}

// The frame's terms of the shade, in turns (fastmath) and single precision.
struct SwirlTerms {
    float ringTurns;
    float wobblePhase;
    float armTurns;
    float branchTurns;
    float armPhase;
    float ripple;
    float hazeRadius;
    float hazeTurns;
    float hazeIntensity;
};

// The spiral arms' shade 0..1 of one row of pixels.
inline float armShade(float r, float theta, const SwirlTerms &k)
{
    using namespace ilo::fastmath;
    const float wobble = sinTurns(r * k.ringTurns + k.wobblePhase) * k.ripple;
    const float c
        = 0.5f + 0.5f * cosTurns(k.armTurns * r + k.branchTurns * (theta + wobble) + k.armPhase);
    return c * c * (3.0f - 2.0f * c);
}

// The shade of every pixel of a row; rows that come within the haze radius add the haze to
// the columns [hazeBegin, hazeEnd), outside which no pixel is within the haze radius.
ILO_VECTOR_CLONES
void swirlRow(const float *radius, const float *angle, float *shade, int width, bool hazed,
              int hazeBegin, int hazeEnd, const SwirlTerms &k)
{
    using namespace ilo::fastmath;
    if (!hazed) {
        for (int x = 0; x < width; ++x)
            shade[x] = armShade(radius[x], angle[x], k);
        return;
    }
    for (int x = 0; x < hazeBegin; ++x)
        shade[x] = armShade(radius[x], angle[x], k);
    for (int x = hazeEnd; x < width; ++x)
        shade[x] = armShade(radius[x], angle[x], k);
    for (int x = hazeBegin; x < hazeEnd; ++x) {
        const float r = radius[x];
        const float s = armShade(r, angle[x], k);
        const float haze = 0.5f + 0.5f * cosTurns(r * k.hazeTurns);
        float lifted = haze * k.hazeIntensity + s;
        lifted = lifted > 0.0f ? (lifted < 1.0f ? lifted : 1.0f) : 0.0f;
        shade[x] = r < k.hazeRadius ? lifted : s;
    }
}

// The opaque colour dark + (bright - dark) × shade of every pixel of a row, each channel
// truncated into 0..255 (not-a-number gives 0).
ILO_VECTOR_CLONES
void colourRow(const float *shade, QRgb *line, int width, const float *dark, const float *span)
{
    for (int x = 0; x < width; ++x) {
        const float s = shade[x];
        int channel[3];
        for (int k = 0; k < 3; ++k) {
            float v = dark[k] + span[k] * s;
            v = v > 0.0f ? v : 0.0f; // also not-a-number
            v = v < 255.0f ? v : 255.0f;
            channel[k] = int(v);
        }
        line[x] = 0xff000000u | (uint(channel[0]) << 16) | (uint(channel[1]) << 8)
                  | uint(channel[2]);
    }
}

} // namespace

SpiralSwirlAnimation::SpiralSwirlAnimation(const ilo::SpiralSwirlSettings &settings)
    : m_settings(settings)
{
}

QImage SpiralSwirlAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &rawAudio)
{
    Q_UNUSED(scale);
    QImage image = newFrame(size);
    if (image.width() <= 0 || image.height() <= 0)
        return image; // every pixel is written below: no fill first
    const AudioFrameData audio = saneLevels(rawAudio);

    const double speed = (1.0 + 0.4 * audio.low + 0.2 * audio.mid) * m_settings.speedFactor;
    const double T = time * speed;
    const int width = image.width();
    const std::shared_ptr<const Polar> polar = polarTable(image.size());
    const double tightness = m_settings.spiralTightness + 0.3 * audio.mid + 0.5 * audio.low;
    const double ringRate = (1.0 + 0.25 * audio.mid) * m_settings.ringFrequency;
    const double ripple = (1.0 + 0.4 * audio.low) * m_settings.rippleShift;
    const double hazeRadius = std::max(m_settings.centerHazeRadius, 0.01);
    const double hazeIntensity = (1.0 + 0.7 * audio.high) * m_settings.centerHazeIntensity;
    const double branches = m_settings.branches;
    const int dark[3] = {m_settings.darkColor.red(), m_settings.darkColor.green(),
                         m_settings.darkColor.blue()};
    const int bright[3] = {m_settings.brightColor.red(), m_settings.brightColor.green(),
                           m_settings.brightColor.blue()};

    // Each pixel depends only on its own position, so the rows may run in any order. The
    // per-pixel work is in single precision with the frame's phases reduced to turns first.
    using namespace ilo::fastmath;
    SwirlTerms terms;
    terms.ringTurns = float(ringRate / kTwoPi);
    terms.wobblePhase = turnsOf(-2.5 * T);
    terms.armTurns = float(tightness / kTwoPi);
    terms.branchTurns = float(branches / kTwoPi);
    terms.armPhase = turnsOf(-1.5 * T);
    terms.ripple = float(ripple);
    terms.hazeRadius = float(hazeRadius);
    terms.hazeTurns = float(0.5 / hazeRadius);
    terms.hazeIntensity = float(hazeIntensity);
    const float darkF[3] = {float(dark[0]), float(dark[1]), float(dark[2])};
    const float spanF[3] = {float(bright[0] - dark[0]), float(bright[1] - dark[1]),
                            float(bright[2] - dark[2])};
    // The columns that can come within the haze radius: |x - cx| / unit below it, two columns
    // wider on either side (a pixel's radius is at least its column's distance).
    const double hazeCx = 0.5 * width;
    const double hazeUnit = std::min(hazeCx, 0.5 * image.height());
    const int hazeBegin = int(std::clamp(std::floor(hazeCx - hazeRadius * hazeUnit) - 2.0, 0.0,
                                         double(width)));
    const int hazeEnd = std::max(hazeBegin,
                                 int(std::clamp(std::ceil(hazeCx + hazeRadius * hazeUnit) + 3.0,
                                                0.0, double(width))));
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        std::vector<float> shades(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            const size_t row = size_t(width) * size_t(y);
            // Not-a-number haze radius: no pixel is within it, as r < radius says.
            const bool hazed = polar->rowMinimum[size_t(y)] < terms.hazeRadius;
            swirlRow(polar->radius.data() + row, polar->angle.data() + row, shades.data(), width,
                     hazed, hazeBegin, hazeEnd, terms);
            colourRow(shades.data(), reinterpret_cast<QRgb *>(bits + y * stride), width, darkF,
                      spanF);
        }
    });
    return image;
}
