#include "tunnelanimation.h"

#include "animation/parallelrows.h"
#include "animationcolour.h"

#include <cmath>

using namespace ilo::anim;

namespace {

constexpr double kTableStep = 0.003173828125; // 13 / 4096
constexpr int kTableLast = 4096;
constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x, y, z;
};

// Everything a row needs, prepared before the rows start.
struct FrameValues {
    int width;
    double inverseHeight;
    double focal;
    double travel;
    double slices;
    double radiusBase;
    double radiusAmplitude;
    double ringDensity;
    double gap;
    QRgb primary;
    QRgb secondary;
};

constexpr Vec3 kCamera{0.0, 1.85, -1.15};
constexpr double kPitchCos = 0.5735199860724567;
constexpr double kPitchSin = 0.8191915683009983;

QRgb pixelAt(const FrameValues &v, int x, int y)
{
    const double ny = 1.0 - (0.5 + y) * 2.0 * v.inverseHeight;
    const double nx = v.inverseHeight * ((0.5 + x) * 2.0 - v.width);
    Vec3 dir{nx, kPitchCos * ny - kPitchSin * v.focal, kPitchCos * v.focal + kPitchSin * ny};
    const double length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    dir = {dir.x / length, dir.y / length, dir.z / length};

    double t = 0.2;
    for (int step = 0; step < 48; ++step) {
        const Vec3 p{kCamera.x + t * dir.x, kCamera.y + t * dir.y, kCamera.z + t * dir.z};
        const double rho = std::sqrt(p.x * p.x + p.z * p.z);
        const double wall = v.radiusBase
            + v.radiusAmplitude
                * TunnelAnimation::radiusProfile(std::max(0.0, 0.5 + std::max(-2.5, p.y)));
        const double d = wall - rho;
        if (std::abs(d) < 0.015) {
            const double angle = std::atan2(p.x, p.z);
            const double depth = 1.0 / (rho + 0.01) + (2.0 - p.y) * 1.8;
            const int ring = floorToInt(v.ringDensity * (v.travel + depth));
            const float offset = TunnelAnimation::hash2D(ring, 20863);
            const double g = v.slices * ((kPi + angle) * (1.0 / (2.0 * kPi))) + offset;
            const int tile = floorToInt(g);
            const double fraction = g - tile;
            const bool lit = v.gap < fraction && fraction < 1.0 - v.gap
                && TunnelAnimation::hash2D(tile, ring) > 0.38f;
            return lit ? v.primary : v.secondary;
        }
        if (p.y < -2.2)
            break;
        t += std::max(0.02, 0.55 * std::abs(d));
        if (t > 8.0)
            break;
    }
    return v.secondary;
}

// The picture stores premultiplied pixels.
QRgb premultipliedColour(const QColor &colour, double scale)
{
    QColor copy = colour;
    copy.setAlphaF(unitAlpha(scale));
    return qPremultiply(copy.rgba());
}

} // namespace

TunnelAnimation::TunnelAnimation(const ilo::TunnelSettings &settings)
    : m_settings(settings)
{
}

float TunnelAnimation::hash2D(int a, int b)
{
    quint32 h = quint32(a) * 374761393u + quint32(b) * 668265263u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return float(h & 0x7fffffffu) / 2147483648.0f;
}

const std::vector<float> &TunnelAnimation::powTable()
{
    static const std::vector<float> table = [] {
        std::vector<float> entries(kTableLast + 1);
        for (int i = 0; i <= kTableLast; ++i)
            entries[size_t(i)] = float(std::pow(i * kTableStep, 2.2));
        return entries;
    }();
    return table;
}

double TunnelAnimation::radiusProfile(double x)
{
    if (!(x < 13.0))
        return std::pow(x, 2.2);
    x = std::max(0.0, x);
    const std::vector<float> &table = powTable();
    const double scaled = x / kTableStep;
    const int i = std::min(int(scaled), kTableLast - 1);
    const double fraction = scaled - i;
    return table[size_t(i)] + (table[size_t(i) + 1] - table[size_t(i)]) * fraction;
}

QImage TunnelAnimation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.width() <= 0 || image.height() <= 0)
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);

    FrameValues v;
    v.width = image.width();
    v.primary = premultipliedColour(m_settings.primaryColor, scale);
    v.secondary = premultipliedColour(m_settings.secondaryColor, scale);
    const double speed = (1.0 + 0.4 * audio.high + 0.2 * audio.low) * m_settings.speedFactor;
    v.travel = time * speed;
    v.slices = m_settings.radialSlices;
    v.inverseHeight = 1.0 / image.height();
    v.focal = 1.05 * (1.0 + 0.1 * audio.high);
    v.radiusBase = 0.36 + 0.12 * audio.low;
    v.radiusAmplitude = 0.35 + 0.15 * audio.low;
    v.ringDensity = (1.0 + 0.3 * audio.mid) * m_settings.ringFrequency;
    v.gap = 0.14 - 0.03 * audio.mid;

    // Row pointers come from one bits() call: scanLine() would touch the image's shared data
    // from every worker.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [bits, stride, &v](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            for (int x = 0; x < v.width; ++x)
                line[x] = pixelAt(v, x, y);
        }
    });
    return image;
}
