#include "spiralswirlanimation.h"

#include "animation/fastmath.h"
#include "animation/parallelrows.h"
#include "animationcolour.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

using namespace ilo::anim;

namespace {

// Radius and angle of every pixel in units of the shorter half side, row-major. They depend on
// the size only; the live renderer makes a new object every frame, so objects share them.
struct Polar {
    QSize size;
    std::vector<double> radius;
    std::vector<double> angle;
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
    const double cx = 0.5 * width;
    const double cy = 0.5 * size.height();
    const double unit = std::min(cx, cy);
    Polar *target = polar.get();
    ilo::parallelRows(size.height(), [=](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const double v = (y - cy) / unit;
            for (int x = 0; x < width; ++x) {
                const double u = (x - cx) / unit;
                const size_t i = size_t(width) * size_t(y) + size_t(x);
                target->radius[i] = std::sqrt(u * u + v * v);
                target->angle[i] = std::atan2(v, u);
            }
        }
    });
    g_polarCache.push_front(polar);
    if (g_polarCache.size() > kCachedSizes)
        g_polarCache.pop_back();
    return polar;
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
        return image;
    image.fill(m_settings.darkColor);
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
    const float ringTurns = float(ringRate / kTwoPi);
    const float wobblePhase = turnsOf(-2.5 * T);
    const float armTurns = float(tightness / kTwoPi);
    const float branchTurns = float(branches / kTwoPi);
    const float armPhase = turnsOf(-1.5 * T);
    const float rippleF = float(ripple);
    const float hazeR = float(hazeRadius);
    const float hazeTurns = float(0.5 / hazeRadius);
    const float hazeI = float(hazeIntensity);
    const float darkF[3] = {float(dark[0]), float(dark[1]), float(dark[2])};
    const float spanF[3] = {float(bright[0] - dark[0]), float(bright[1] - dark[1]),
                            float(bright[2] - dark[2])};
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        std::vector<float> shades(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const double *radius = polar->radius.data() + size_t(width) * size_t(y);
            const double *angle = polar->angle.data() + size_t(width) * size_t(y);
            float *shade = shades.data();
            for (int x = 0; x < width; ++x) {
                const float r = float(radius[x]);
                const float theta = float(angle[x]);
                const float wobble = sinTurns(r * ringTurns + wobblePhase) * rippleF;
                const float c = 0.5f
                                + 0.5f * cosTurns(armTurns * r + branchTurns * (theta + wobble)
                                                  + armPhase);
                float s = c * c * (3.0f - 2.0f * c);
                const float haze = 0.5f + 0.5f * cosTurns(r * hazeTurns);
                float hazed = haze * hazeI + s;
                hazed = hazed > 0.0f ? (hazed < 1.0f ? hazed : 1.0f) : 0.0f;
                shade[x] = r < hazeR ? hazed : s;
            }
            for (int x = 0; x < width; ++x) {
                const float s = shade[x];
                int channel[3];
                for (int k = 0; k < 3; ++k) {
                    float v = darkF[k] + spanF[k] * s;
                    v = v > 0.0f ? v : 0.0f; // also not-a-number
                    v = v < 255.0f ? v : 255.0f;
                    channel[k] = int(v);
                }
                line[x] = 0xff000000u | (uint(channel[0]) << 16) | (uint(channel[1]) << 8)
                          | uint(channel[2]);
            }
        }
    });
    return image;
}
