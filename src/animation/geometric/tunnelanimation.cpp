#include "tunnelanimation.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "animationcolour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace ilo::anim;

namespace {

constexpr double kTableStep = 0.003173828125; // 13 / 4096
constexpr int kTableLast = 4096;
constexpr double kPi = 3.14159265358979323846;

// Everything a row needs, prepared before the rows start, in single precision.
struct FrameValues {
    int width;
    float inverseHeight;
    float focal;
    float slices;
    float radiusBase;
    float radiusAmplitude;
    float ringDensity;
    int ringBase;       // whole rings of ringDensity × travel
    float ringFraction; // and the rest
    float gap;
    QRgb primary;
    QRgb secondary;
    const std::uint64_t *profilePairs; // profileSteps()
};

constexpr float kCameraY = 1.85f;
constexpr float kCameraZ = -1.15f;
constexpr float kPitchCos = 0.5735199860724567f;
constexpr float kPitchSin = 0.8191915683009983f;

// Rays are marched side by side, one per vector lane, every lane stepping until all have met the
// funnel wall or given up; four independent groups of eight keep the processor busy while each
// step waits on the one before. A ray depends on its direction's x only through x², so
// mirrored columns share a march.
constexpr int kWidth = 8;
constexpr int kGroups = 4;
constexpr int kLanes = kWidth * kGroups;
typedef float Floats __attribute__((vector_size(kWidth * sizeof(float))));
typedef int Ints __attribute__((vector_size(kWidth * sizeof(int))));
typedef unsigned Unsigneds __attribute__((vector_size(kWidth * sizeof(unsigned))));
typedef std::uint64_t Pairs __attribute__((vector_size(kWidth * sizeof(float))));

struct Rays {
    Floats dx[kGroups], dy[kGroups], dz[kGroups];
    // Where each ray met the wall; found is all ones in the lanes of rays that did.
    Floats hx[kGroups], hy[kGroups], hz[kGroups], hrho[kGroups];
    Ints found[kGroups];
};

// The helpers below are called from both versions of the row functions (ILO_VECTOR_CLONES), so
// they take and give their vectors through references (fastmath.h).
inline void squareRoot(const Floats &v, Floats &root)
{
    for (int lane = 0; lane < kWidth; ++lane)
        root[lane] = std::sqrt(v[lane]);
}

ILO_VECTOR_CLONES
void march(const std::uint64_t *pairs, float radiusBase, float radiusAmplitude, Rays &rays)
{
    constexpr float kInverseStep = float(1.0 / kTableStep);
    Floats t[kGroups];
    Floats hitT[kGroups]; // where each ray met the wall, as its distance
    Ints alive[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        t[g] = Floats{} + 0.2f;
        hitT[g] = Floats{};
        alive[g] = Ints{} - 1;
        rays.found[g] = Ints{};
    }
    for (int step = 0; step < 48; ++step) {
        Ints any = Ints{};
#pragma GCC unroll 4
        for (int g = 0; g < kGroups; ++g) {
            const Floats px = t[g] * rays.dx[g];
            const Floats py = kCameraY + t[g] * rays.dy[g];
            const Floats pz = kCameraZ + t[g] * rays.dz[g];
            Floats rho;
            squareRoot(px * px + pz * pz, rho);
            // Rays end before 8 units from the camera, so x stays below 13 (the table's end).
            const Floats raised = (py > -2.5f ? py : Floats{} - 2.5f) + 0.5f;
            const Floats x = raised > 0.0f ? raised : Floats{};
            const Floats scaled = x * kInverseStep;
            Ints i = __builtin_convertvector(scaled, Ints);
            i = i < kTableLast - 1 ? i : Ints{} + (kTableLast - 1);
            const Floats fraction = scaled - __builtin_convertvector(i, Floats);
            // Each lane's entry and step to the next in one 8-byte load, then the eight lows
            // and the eight steps gathered apart.
            Pairs first;
            Pairs second;
            for (int lane = 0; lane < kWidth / 2; ++lane) {
                first[lane] = pairs[i[lane]];
                second[lane] = pairs[i[lane + kWidth / 2]];
            }
            const Floats a = (Floats)first;
            const Floats b = (Floats)second;
            const Floats low = __builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14);
            const Floats step = __builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15);
            const Floats profile = low + step * fraction;
            const Floats d = radiusBase + radiusAmplitude * profile - rho;
            const Floats ad = d < 0.0f ? -d : d;
            const Ints live = alive[g];
            const Ints hit = live & (ad < 0.015f);
            hitT[g] = hit ? t[g] : hitT[g];
            rays.found[g] |= hit;
            const Ints moves = live & ~hit & ~(py < -2.2f);
            const Floats stride = 0.55f * ad;
            const Floats stepped = t[g] + (stride > 0.02f ? stride : Floats{} + 0.02f);
            t[g] = moves ? stepped : t[g];
            alive[g] = moves & ~(stepped > 8.0f);
            any |= alive[g];
        }
        int anyLane = 0;
        for (int lane = 0; lane < kWidth; ++lane)
            anyLane |= any[lane];
        if (!anyLane)
            break;
    }
    // The hit points again from their distances (the same arithmetic as in the march).
    for (int g = 0; g < kGroups; ++g) {
        rays.hx[g] = hitT[g] * rays.dx[g];
        rays.hy[g] = kCameraY + hitT[g] * rays.dy[g];
        rays.hz[g] = kCameraZ + hitT[g] * rays.dz[g];
        squareRoot(rays.hx[g] * rays.hx[g] + rays.hz[g] * rays.hz[g], rays.hrho[g]);
    }
}

// floor() of values well inside the int range.
inline void floorInts(const Floats &v, Ints &floors)
{
    const Ints i = __builtin_convertvector(v, Ints);
    floors = i + (__builtin_convertvector(i, Floats) > v); // true is -1
}

// TunnelAnimation::hash2D, eight at a time.
inline void hashes(const Ints &a, const Ints &b, Floats &out)
{
    Unsigneds h = (Unsigneds)a * 374761393u + (Unsigneds)b * 668265263u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    out = __builtin_convertvector((Ints)(h & 0x7fffffffu), Floats) * (1.0f / 2147483648.0f);
}

// ilo::fastmath::atan2Fast, eight at a time: out = atan2(y, x) and mirrored = atan2(-y, x). The
// two differ only in the sign the last step gives, so they share the rest.
inline void angles(const Floats &y, const Floats &x, Floats &out, Floats &mirrored)
{
    const Floats ax = x < 0.0f ? -x : x;
    const Floats ay = y < 0.0f ? -y : y;
    const Ints xLarger = ax > ay;
    const Floats hi = xLarger ? ax : ay;
    const Floats lo = xLarger ? ay : ax;
    const Floats a = hi > 0.0f ? lo / (hi > 0.0f ? hi : Floats{} + 1.0f) : Floats{};
    const Floats z = a * a;
    Floats p = Floats{} - 0.01172120f;
    p = p * z + 0.05265332f;
    p = p * z - 0.11643287f;
    p = p * z + 0.19354346f;
    p = p * z - 0.33262347f;
    p = p * z + 0.99997726f;
    Floats angle = a * p;
    angle = ay > ax ? 1.5707963267948966f - angle : angle;
    angle = x < 0.0f ? 3.141592653589793f - angle : angle;
    out = y < 0.0f ? -angle : angle;
    mirrored = -y < 0.0f ? -angle : angle;
}

// Whether the wall point at `angle` of ring `ring` (with the ring's offset) is lit.
inline void lit(const FrameValues &v, const Floats &angle, const Floats &offset, const Ints &ring,
                Ints &out)
{
    constexpr float kInverseTwoPi = float(1.0 / (2.0 * kPi));
    const Floats g = v.slices * ((float(kPi) + angle) * kInverseTwoPi) + offset;
    Ints tile;
    floorInts(g, tile);
    const Floats fraction = g - __builtin_convertvector(tile, Floats);
    Floats hash;
    hashes(tile, ring, hash);
    out = (v.gap < fraction) & (fraction < 1.0f - v.gap) & (hash > 0.38f);
}

// The colours of a row's pixels from the rays' hits: the columns first + lane and their mirrors.
ILO_VECTOR_CLONES
void shade(const FrameValues &v, const Rays &rays, int first, int count, QRgb *line)
{
    QRgb left[kLanes];
    QRgb right[kLanes];
    const Unsigneds primary = Unsigneds{} + v.primary;
    const Unsigneds secondary = Unsigneds{} + v.secondary;
    for (int g = 0; g < kGroups; ++g) {
        const Floats depth = 1.0f / (rays.hrho[g] + 0.01f) + (2.0f - rays.hy[g]) * 1.8f;
        Ints ringFloor;
        floorInts(v.ringFraction + v.ringDensity * depth, ringFloor);
        const Ints ring = (Ints)((Unsigneds)ringFloor + unsigned(v.ringBase));
        Floats offset;
        hashes(ring, Ints{} + 20863, offset);
        Floats leftAngle;
        Floats rightAngle;
        angles(rays.hx[g], rays.hz[g], leftAngle, rightAngle);
        Ints leftLit;
        Ints rightLit;
        lit(v, leftAngle, offset, ring, leftLit);
        lit(v, rightAngle, offset, ring, rightLit);
        leftLit &= rays.found[g];
        rightLit &= rays.found[g];
        const Unsigneds l = leftLit ? primary : secondary;
        const Unsigneds r = rightLit ? primary : secondary;
        std::memcpy(left + g * kWidth, &l, sizeof l);
        std::memcpy(right + g * kWidth, &r, sizeof r);
    }
    // The mirrors first: the middle column of an odd width is its own mirror and keeps its
    // own colour.
    QRgb *const mirrored = line + (v.width - 1 - first);
    for (int lane = 0; lane < count; ++lane)
        mirrored[-lane] = right[lane];
    std::memcpy(line + first, left, size_t(count) * sizeof(QRgb));
}

// The directions of the rays of columns first .. first + kLanes - 1 (the last column repeated
// past the end) in a row whose direction has the y and z given.
ILO_VECTOR_CLONES
void aim(const FrameValues &v, int first, int columns, float dirY, float dirZ, Rays &rays)
{
    const float yz = dirY * dirY + dirZ * dirZ;
    for (int g = 0; g < kGroups; ++g) {
        Ints x;
        for (int lane = 0; lane < kWidth; ++lane)
            x[lane] = first + g * kWidth + lane;
        x = x < columns - 1 ? x : Ints{} + (columns - 1);
        const Floats nx = v.inverseHeight
            * (__builtin_convertvector(2 * x + 1, Floats) - float(v.width));
        Floats length;
        squareRoot(nx * nx + yz, length);
        const Floats inverseLength = 1.0f / length;
        rays.dx[g] = nx * inverseLength;
        rays.dy[g] = dirY * inverseLength;
        rays.dz[g] = dirZ * inverseLength;
    }
}

// One row. Column width - 1 - x looks along the ray of column x mirrored in x (its x is exactly
// the negation), so one march gives both pixels.
void renderRow(const FrameValues &v, int y, QRgb *line)
{
    const float ny = 1.0f - (0.5f + float(y)) * 2.0f * v.inverseHeight;
    const int half = v.width / 2;
    const int columns = half + v.width % 2; // the middle column of an odd width has no mirror
    const float dirY = kPitchCos * ny - kPitchSin * v.focal;
    const float dirZ = kPitchCos * v.focal + kPitchSin * ny;
    Rays rays;
    for (int first = 0; first < columns; first += kLanes) {
        aim(v, first, columns, dirY, dirZ, rays);
        march(v.profilePairs, v.radiusBase, v.radiusAmplitude, rays);
        shade(v, rays, first, std::min(kLanes, columns - first), line);
    }
}

// Entry i of the table and the step to entry i + 1 (in single precision, as the march subtracted
// them), side by side in 8 bytes (the entry in the low half), for i = 0 .. kTableLast - 1.
const std::vector<std::uint64_t> &profileSteps(const std::vector<float> &table)
{
    static const std::vector<std::uint64_t> steps = [&table] {
        std::vector<std::uint64_t> entries(kTableLast);
        for (int i = 0; i < kTableLast; ++i) {
            const float pair[2] = {table[size_t(i)], table[size_t(i) + 1] - table[size_t(i)]};
            std::memcpy(&entries[size_t(i)], pair, sizeof pair);
        }
        return entries;
    }();
    return steps;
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
    v.profilePairs = profileSteps(powTable()).data();
    v.primary = premultipliedColour(m_settings.primaryColor, scale);
    v.secondary = premultipliedColour(m_settings.secondaryColor, scale);
    const double speed = (1.0 + 0.4 * audio.high + 0.2 * audio.low) * m_settings.speedFactor;
    const double travel = time * speed;
    const double ringDensity = (1.0 + 0.3 * audio.mid) * m_settings.ringFrequency;
    // The rings scrolled so far, split into whole rings and the rest in double, so late times
    // lose nothing in the single-precision pixels.
    const double rings = ringDensity * travel;
    const double wholeRings = std::floor(rings);
    v.ringBase = floorToInt(wholeRings);
    v.ringFraction = std::isfinite(rings) ? float(rings - wholeRings) : 0.0f;
    v.ringDensity = float(ringDensity);
    v.slices = float(m_settings.radialSlices);
    v.inverseHeight = float(1.0 / image.height());
    v.focal = float(1.05 * (1.0 + 0.1 * audio.high));
    v.radiusBase = float(0.36 + 0.12 * audio.low);
    v.radiusAmplitude = float(0.35 + 0.15 * audio.low);
    v.gap = float(0.14 - 0.03 * audio.mid);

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
