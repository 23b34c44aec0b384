#include "spiralswirlanimation.h"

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

    // Each pixel depends only on its own position, so the rows may run in any order.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const size_t row = size_t(width) * size_t(y);
            for (int x = 0; x < width; ++x) {
                const double r = polar->radius[row + size_t(x)];
                const double theta = polar->angle[row + size_t(x)];
                const double wobble = std::sin(r * ringRate - 2.5 * T) * ripple;
                const double a = tightness * r + (theta + wobble) * branches - 1.5 * T;
                const double c = 0.5 + 0.5 * std::cos(a);
                double s = c * c * (3.0 - 2.0 * c);
                if (r < hazeRadius) {
                    const double haze = 0.5 + 0.5 * std::cos(r / hazeRadius * 3.14159265359);
                    s = bounded(haze * hazeIntensity + s, 0.0, 1.0);
                }
                int channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = std::clamp(toInt(dark[k] + (bright[k] - dark[k]) * s), 0, 255);
                line[x] = qRgb(channel[0], channel[1], channel[2]);
            }
        }
    });
    return image;
}
