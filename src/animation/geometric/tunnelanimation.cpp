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
    const float *powTable;
};

constexpr Vec3 kCamera{0.0, 1.85, -1.15};
constexpr double kPitchCos = 0.5735199860724567;
constexpr double kPitchSin = 0.8191915683009983;

// Where a ray first meets the funnel wall.
struct Hit {
    double x, y, z;
    double rho;
};

// Marches kLanes rays side by side from the camera (independent chains keep the processor busy);
// found[i] tells whether ray i met the wall, at hit[i]. A ray depends on its direction's x only
// through x², so mirrored columns share a march.
constexpr int kLanes = 4;
void march(const FrameValues &v, const Vec3 *dir, Hit *hit, bool *found)
{
    const float *const table = v.powTable;
    double t[kLanes];
    bool active[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) {
        t[lane] = 0.2;
        active[lane] = true;
        found[lane] = false;
    }
    for (int step = 0; step < 48; ++step) {
        bool any = false;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (!active[lane])
                continue;
            const Vec3 &r = dir[lane];
            const Vec3 p{kCamera.x + t[lane] * r.x, kCamera.y + t[lane] * r.y,
                         kCamera.z + t[lane] * r.z};
            const double rho = std::sqrt(p.x * p.x + p.z * p.z);
            const double x = std::max(0.0, 0.5 + std::max(-2.5, p.y));
            double profile;
            if (x < 13.0) {
                const double scaled = x / kTableStep;
                const int i = std::min(int(scaled), kTableLast - 1);
                const double fraction = scaled - i;
                profile = table[i] + (table[i + 1] - table[i]) * fraction;
            } else {
                profile = std::pow(x, 2.2);
            }
            const double d = v.radiusBase + v.radiusAmplitude * profile - rho;
            if (std::abs(d) < 0.015) {
                hit[lane] = {p.x, p.y, p.z, rho};
                found[lane] = true;
                active[lane] = false;
                continue;
            }
            if (p.y < -2.2) {
                active[lane] = false;
                continue;
            }
            t[lane] += std::max(0.02, 0.55 * std::abs(d));
            if (t[lane] > 8.0) {
                active[lane] = false;
                continue;
            }
            any = true;
        }
        if (!any)
            break;
    }
}

// The colour of a wall point; `x` is the hit's x, or its negation for the mirrored column.
QRgb shade(const FrameValues &v, const Hit &hit, double x)
{
    const double angle = std::atan2(x, hit.z);
    const double depth = 1.0 / (hit.rho + 0.01) + (2.0 - hit.y) * 1.8;
    const int ring = floorToInt(v.ringDensity * (v.travel + depth));
    const float offset = TunnelAnimation::hash2D(ring, 20863);
    const double g = v.slices * ((kPi + angle) * (1.0 / (2.0 * kPi))) + offset;
    const int tile = floorToInt(g);
    const double fraction = g - tile;
    const bool lit = v.gap < fraction && fraction < 1.0 - v.gap
        && TunnelAnimation::hash2D(tile, ring) > 0.38f;
    return lit ? v.primary : v.secondary;
}

Vec3 rayDirection(const FrameValues &v, int x, double ny)
{
    const double nx = v.inverseHeight * ((0.5 + x) * 2.0 - v.width);
    Vec3 dir{nx, kPitchCos * ny - kPitchSin * v.focal, kPitchCos * v.focal + kPitchSin * ny};
    const double length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    return {dir.x / length, dir.y / length, dir.z / length};
}

// One row. Column width - 1 - x looks along the ray of column x mirrored in x (its x is exactly
// the negation), so one march gives both pixels.
void renderRow(const FrameValues &v, int y, QRgb *line)
{
    const double ny = 1.0 - (0.5 + y) * 2.0 * v.inverseHeight;
    const int half = v.width / 2;
    const int columns = half + v.width % 2; // the middle column of an odd width has no mirror
    Vec3 dir[kLanes];
    Hit hit[kLanes];
    bool found[kLanes];
    for (int first = 0; first < columns; first += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane)
            dir[lane] = rayDirection(v, std::min(first + lane, columns - 1), ny);
        march(v, dir, hit, found);
        for (int lane = 0; lane < kLanes && first + lane < columns; ++lane) {
            const int x = first + lane;
            const int mirror = v.width - 1 - x;
            line[x] = found[lane] ? shade(v, hit[lane], hit[lane].x) : v.secondary;
            if (mirror != x)
                line[mirror] = found[lane] ? shade(v, hit[lane], -hit[lane].x) : v.secondary;
        }
    }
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
    v.powTable = powTable().data();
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
            renderRow(v, y, reinterpret_cast<QRgb *>(bits + y * stride));
        }
    });
    return image;
}
