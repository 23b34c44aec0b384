#include "movingpointsanimation.h"

#include "animation/parallelrows.h"
#include "animationcolour.h"

#include <cmath>

using namespace ilo::anim;

namespace {

double smooth(double u)
{
    return u * u * (3.0 - 2.0 * u);
}

// Smallest squared distance to the streaming dots of the lines k = n - 1 .. n + 1 across
// `across`, the dots moving along `along` by `shift` (alternating direction per line). Lines of
// the same parity share their offset along the line, so it is computed once per parity.
double streamDistance(double across, double along, float spacing, double shift)
{
    const long long n = std::llround(bounded(across / spacing, -1e15, 1e15));
    auto alongOffset = [&](double direction) {
        double m = std::fmod(along - shift * direction, double(spacing));
        if (m < 0.0)
            m += spacing;
        return m - spacing / 2.0;
    };
    const double mEven = alongOffset(1.0);
    const double mOdd = alongOffset(-1.0);
    double best = 1e300;
    for (long long k = n - 1; k <= n + 1; ++k) {
        const double off = across - float(double(k) * spacing);
        const double m = (k % 2 == 0) ? mEven : mOdd;
        best = std::min(best, m * m + off * off);
    }
    return best;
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
    // NaN spacing counts as too small.
    const float spacing = m_settings.spacing >= 10.0f ? m_settings.spacing : 10.0f;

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

    const double shift = time * stream * speed;
    const double soft = 0.7 + 0.2 * audio.low;
    const int primary[3] = {m_settings.primaryColor.red(), m_settings.primaryColor.green(),
                            m_settings.primaryColor.blue()};
    const int secondary[3] = {m_settings.secondaryColor.red(), m_settings.secondaryColor.green(),
                              m_settings.secondaryColor.blue()};

    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const double dy = y - cy;
            for (int x = 0; x < width; ++x) {
                const double dx = x - cx;
                const double gx = dx * c - dy * s;
                const double gy = dy * c + dx * s;
                const double column =
                    columnWeight > 0.001 ? streamDistance(gx, gy, spacing, shift) : 1e9;
                const double row = rowWeight > 0.001 ? streamDistance(gy, gx, spacing, shift) : 1e9;
                double distance;
                if (columnWeight >= 0.999)
                    distance = std::sqrt(column);
                else if (rowWeight >= 0.999)
                    distance = std::sqrt(row);
                else
                    distance = std::sqrt(column) * columnWeight + std::sqrt(row) * rowWeight;
                const double a = bounded((distance - (radius - soft)) / (2.0 * soft), 0.0, 1.0);
                const double coverage = 1.0 - a * a * (3.0 - 2.0 * a);
                int channel[3];
                for (int k = 0; k < 3; ++k)
                    channel[k] = std::clamp(
                        toInt(secondary[k] + (primary[k] - secondary[k]) * coverage), 0, 255);
                line[x] = qRgb(channel[0], channel[1], channel[2]);
            }
        }
    });
    return image;
}
