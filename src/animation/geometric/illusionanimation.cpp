/*
 * Paints the rings and spiral arms by keeping what depends on size and shape settings apart from
 * what changes per frame. Radius, angle, mask and glow go into immutable tables that renderers
 * share through a small locked cache, while gamma and contrast go into a tone table each renderer
 * owns. For a frame, the rows turn wave values into tone entries, entries into tones and tones
 * into pixels. Rows read both tables without checking them, so rebuildIfNeeded has to come first;
 * render does this while holding the renderer's mutex.
 */
#include "illusionanimation.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "animationcolour.h"

#include <QMutexLocker>

#include <atomic>
#include <cmath>
#include <deque>
#include <vector>

using namespace ilo::anim;

namespace {

using Geometry = IllusionAnimation::Geometry;

// Geometry tables are 16 bytes per pixel; a few sizes (both sides of a group, a preview) cover
// the usual use.
constexpr size_t kCachedGeometries = 4;

// Guards g_cache only. The build counter is atomic because geometryBuilds reads it without this
// lock.
QMutex g_cacheMutex;
// Most recently used first. Dropping an entry does not free tables a renderer still holds, since
// ownership is shared.
std::deque<std::shared_ptr<const Geometry>> g_cache;
std::atomic<int> g_builds{0};

// Fills all four tables in one pass, row-major. Coordinates are measured from the centre in units
// of half the shorter side, so radius 1 touches the nearer edges; at 1920x1080 the unit is 540 and
// the corners lie at about 2.04.
std::shared_ptr<const Geometry> buildGeometry(int width, int height, double spiralStart,
                                              double spiralEnd, double glowRadius)
{
    auto geometry = std::make_shared<Geometry>();
    geometry->width = width;
    geometry->height = height;
    geometry->spiralStart = spiralStart;
    geometry->spiralEnd = spiralEnd;
    geometry->glowRadius = glowRadius;
    const size_t count = size_t(width) * size_t(height);
    geometry->radius.resize(count);
    geometry->angle.resize(count);
    geometry->mask.resize(count);
    geometry->glow.resize(count);

    const double cx = 0.5 * width;
    const double cy = 0.5 * height;
    const double unit = std::max(1.0, std::min(cx, cy));
    // The floor keeps the division by g below away from zero when the glow radius is zero or
    // negative.
    const double g = std::max(0.0001, glowRadius);
    // Workers write through this plain pointer, each to its own rows, so the tables must not be
    // handed out before parallelRows has finished.
    Geometry *target = geometry.get();
    ilo::parallelRows(height, [=](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            // Sampling at pixel centres makes opposite pixels exact negatives of each other: in a
            // width of 4 the offsets are -1.5, -0.5, 0.5 and 1.5. The row pairing in render
            // depends on this symmetry.
            const double v = (0.5 + y - cy) / unit;
            for (int x = 0; x < width; ++x) {
                const double u = (0.5 + x - cx) / unit;
                const double r = std::sqrt(u * u + v * v);
                double mask;
                if (spiralStart < spiralEnd) {
                    // Smoothstep from rings (0) to spiral (1): a quarter of the way across, s =
                    // 0.25 gives 0.0625 * 2.5, about 0.16.
                    const double s = bounded((r - spiralStart) / (spiralEnd - spiralStart), 0, 1);
                    mask = s * s * (3.0 - 2.0 * s);
                } else {
                    // An empty or reversed range would divide by zero or flip the blend, so it
                    // becomes a hard edge at spiralStart.
                    mask = r < spiralStart ? 0.0 : 1.0;
                }
                const size_t index = size_t(width) * size_t(y) + size_t(x);
                target->radius[index] = float(r);
                target->angle[index] = float(std::atan2(v, u));
                target->mask[index] = float(mask);
                // A bell curve that is 1 at the centre and has dropped to about 0.37 where r
                // equals the glow radius.
                target->glow[index] = float(std::exp(-(r / g) * (r / g)));
            }
        }
    });
    g_builds.fetch_add(1);
    return geometry;
}

// Exact comparison, with NaN settings matching themselves so they are not rebuilt every frame.
bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Looks the tables up by size and the three settings that shape them, and builds them on a miss.
// Any new setting that buildGeometry reads must also join this comparison and the one in
// rebuildIfNeeded, or stale tables would be reused.
std::shared_ptr<const Geometry> sharedGeometry(int width, int height,
                                               const ilo::IllusionSettings &settings)
{
    QMutexLocker locker(&g_cacheMutex);
    for (auto it = g_cache.begin(); it != g_cache.end(); ++it) {
        const Geometry &g = **it;
        if (g.width == width && g.height == height && same(g.spiralStart, settings.spiralStart)
            && same(g.spiralEnd, settings.spiralEnd) && same(g.glowRadius, settings.glowRadius)) {
            // Copied before the erase, which invalidates the iterator. Moving the entry to the
            // front keeps the back of the deque the least recently used.
            auto found = *it;
            g_cache.erase(it);
            g_cache.push_front(found);
            return found;
        }
    }
    // Built under the lock: renderers asking for the same tables wait instead of building twice.
    auto built = buildGeometry(width, height, settings.spiralStart, settings.spiralEnd,
                               settings.glowRadius);
    g_cache.push_front(built);
    // The new entry is already in, so the deque briefly holds one more than the limit before the
    // oldest goes.
    if (g_cache.size() > kCachedGeometries)
        g_cache.pop_back();
    return built;
}

// The frame's terms of the rings and spiral arms, in turns (fastmath).
struct WaveTerms
{
    // The phase is an offset for the whole frame; the ring and twist terms are turns per unit of
    // radius, and the arm term is turns per radian of angle.
    float phaseTurns;
    float ringTurns;
    float armTurns;
    float twistTurns;
};

// The tone table entry (0..kToneLast) of every pixel of a row: rings near the centre, spiral
// arms further out, blended by the mask.
ILO_VECTOR_CLONES
void toneRow(const float *radius, const float *angle, const float *mask, int *toneIndex,
             int width, const WaveTerms &k)
{
    using namespace ilo::fastmath;
    constexpr float kLast = float(IllusionAnimation::kToneLast);
    for (int x = 0; x < width; ++x) {
        const float r = radius[x];
        // Radius is subtracted, so with a positive ring rate a growing phase carries the rings
        // outward.
        const float phi = k.phaseTurns - r * k.ringTurns;
        const float rings = sinTurns(phi);
        const float spiral = sinTurns(k.armTurns * angle[x] + phi - k.twistTurns * r);
        const float value = rings + mask[x] * (spiral - rings);
        // Maps -1..1 onto the table with 0.5 added for rounding: a value of 0 gives 512.5 and
        // entry 512, while 1 gives 1024.5, which the clamp below brings back to 1024.
        float entry = 0.5f + (0.5f + 0.5f * value) * kLast;
        // The order of the operands matters: a comparison with not-a-number is false, so such a
        // pixel takes entry 0 instead of reaching the integer conversion.
        entry = entry > 0.0f ? entry : 0.0f; // also not-a-number
        entry = entry < kLast ? entry : kLast;
        toneIndex[x] = int(entry);
    }
}

// toneRow for a row and, at once, for the row mirrored through the centre (pixel x there is
// pixel width - 1 - x of that row), whose spiral is `mirrorSign` times this row's spiral.
ILO_VECTOR_CLONES
void toneRowPair(const float *radius, const float *angle, const float *mask, int *toneIndex,
                 int *mirroredIndex, int width, const WaveTerms &k, float mirrorSign)
{
    using namespace ilo::fastmath;
    constexpr float kLast = float(IllusionAnimation::kToneLast);
    for (int x = 0; x < width; ++x) {
        const float r = radius[x];
        const float phi = k.phaseTurns - r * k.ringTurns;
        const float rings = sinTurns(phi);
        const float spiral = sinTurns(k.armTurns * angle[x] + phi - k.twistTurns * r);
        const float value = rings + mask[x] * (spiral - rings);
        // Only the spiral changes sign. The rings depend on radius alone, which is the same for
        // both pixels.
        const float mirrored = rings + mask[x] * (mirrorSign * spiral - rings);
        float entry = 0.5f + (0.5f + 0.5f * value) * kLast;
        entry = entry > 0.0f ? entry : 0.0f; // also not-a-number
        entry = entry < kLast ? entry : kLast;
        toneIndex[x] = int(entry);
        float other = 0.5f + (0.5f + 0.5f * mirrored) * kLast;
        other = other > 0.0f ? other : 0.0f;
        other = other < kLast ? other : kLast;
        // Stored back to front, so the mirrored row's entries already run left to right: with
        // width 5, pixel 1 fills pixel 3.
        mirroredIndex[width - 1 - x] = int(other);
    }
}

// The colours of a row: the tone lifted by the glow, between the dark and bright colour, each
// channel rounded.
ILO_VECTOR_CLONES
void colourRow(const float *tones, const float *glow, float glowK, const float *dark,
               const float *span, QRgb *line, int width)
{
    for (int x = 0; x < width; ++x) {
        float tone = tones[x];
        // Closes part of the gap to full brightness, so glow never pushes a tone in 0..1 past 1:
        // tone 0.5 with a glow product of 0.4 becomes 0.7.
        tone = tone + (1.0f - tone) * (glow[x] * glowK);
        int channel[3];
        for (int c = 0; c < 3; ++c) {
            float v = dark[c] + span[c] * tone + 0.5f; // rounded, all values >= 0
            v = v > 0.0f ? v : 0.0f;
            v = v < 255.0f ? v : 255.0f;
            channel[c] = int(v);
        }
        // Alpha is fixed at full, so any transparency in the two setting colours has no effect.
        line[x] = 0xff000000u | (uint(channel[0]) << 16) | (uint(channel[1]) << 8)
                  | uint(channel[2]);
    }
}

// The tone table's values of a row's entries (a look-up per pixel, kept out of the vector loops).
void tonesOf(const int *toneIndex, const float *toneTable, float *tones, int width)
{
    for (int x = 0; x < width; ++x)
        tones[x] = toneTable[toneIndex[x]];
}

} // namespace

IllusionAnimation::IllusionAnimation(const ilo::IllusionSettings &settings)
    : m_settings(settings)
{
}

int IllusionAnimation::IllusionRenderer::geometryBuilds()
{
    return g_builds.load();
}

// Compares against the tables already held first, so an unchanged frame never touches the global
// cache lock. It replaces members that rows read and takes no lock itself; render calls it with
// m_mutex held.
void IllusionAnimation::IllusionRenderer::rebuildIfNeeded(int width, int height,
                                                          const ilo::IllusionSettings &settings)
{
    const Geometry *g = m_geometry.get();
    if (!g || g->width != width || g->height != height
        || !same(g->spiralStart, settings.spiralStart) || !same(g->spiralEnd, settings.spiralEnd)
        || !same(g->glowRadius, settings.glowRadius)) {
        m_geometry = sharedGeometry(width, height, settings);
    }

    // The empty check is needed beside the comparisons, because settings of -1 would match the
    // initial members and leave the table unbuilt.
    if (m_tone.empty() || !same(m_gamma, settings.gamma) || !same(m_contrast, settings.contrast)) {
        m_gamma = settings.gamma;
        m_contrast = settings.contrast;
        m_tone.resize(kToneLast + 1);
        for (int m = 0; m <= kToneLast; ++m) {
            // Gamma bends the tone, contrast stretches it around 0.5, and a smoothstep softens
            // both ends. With gamma 2 and contrast 1.5, entry 512 goes from 0.5 to 0.25, then
            // 0.125, and ends near 0.043.
            const double x = std::pow(double(m) / kToneLast, settings.gamma);
            const double c = bounded(0.5 + (x - 0.5) * settings.contrast, 0.0, 1.0);
            m_tone[size_t(m)] = float(c * c * (3.0 - 2.0 * c));
        }
    }
}

void IllusionAnimation::IllusionRenderer::renderRow(QRgb *line,
                                                    const ilo::IllusionSettings &settings,
                                                    double phase, int y, double low,
                                                    double mid) const
{
    renderRowPair(line, nullptr, settings, phase, y, low, mid);
}

// Needs the geometry and tone tables in place and y within the table height. It changes no
// members, so several threads can run it at once on different rows.
void IllusionAnimation::IllusionRenderer::renderRowPair(QRgb *line, QRgb *mirroredLine,
                                                        const ilo::IllusionSettings &settings,
                                                        double phase, int y, double low,
                                                        double mid) const
{
    const Geometry &g = *m_geometry;
    const double ringRate = (1.0 + 0.3 * low) * settings.ringDepthFreq;
    const double twist = (1.0 + 0.5 * mid) * settings.twistAmount;
    const double arms = settings.spiralArms;
    // Kept within 0..1 so that the glow can lift a tone to full brightness but not beyond.
    const double glowGain = bounded(0.2 * low + settings.glowStrength, 0.0, 1.0);
    const double dark[3] = {double(settings.darkColor.red()), double(settings.darkColor.green()),
                            double(settings.darkColor.blue())};
    const double bright[3] = {double(settings.brightColor.red()),
                              double(settings.brightColor.green()),
                              double(settings.brightColor.blue())};
    // The waves in single precision with the phase reduced to turns first; then the tone
    // table and the colour.
    using namespace ilo::fastmath;
    const size_t rowStart = size_t(g.width) * size_t(y);
    const float *radius = g.radius.data() + rowStart;
    const float *angle = g.angle.data() + rowStart;
    const float *mask = g.mask.data() + rowStart;
    const float *glow = g.glow.data() + rowStart;
    WaveTerms terms;
    // Reduced before narrowing because a float near 100000 has steps of 1/128, which would make
    // the motion coarse as the phase grows.
    terms.phaseTurns = turnsOf(phase);
    terms.ringTurns = float(ringRate / kTwoPi);
    terms.armTurns = float(arms / kTwoPi);
    terms.twistTurns = float(twist / kTwoPi);
    const float glowK = float(glowGain);
    // Each thread keeps its own scratch buffers, which avoids both sharing and an allocation per
    // row.
    thread_local std::vector<int> indices;
    thread_local std::vector<int> mirroredIndices;
    indices.resize(size_t(g.width));
    const float darkF[3] = {float(dark[0]), float(dark[1]), float(dark[2])};
    const float spanF[3] = {float(bright[0] - dark[0]), float(bright[1] - dark[1]),
                            float(bright[2] - dark[2])};
    thread_local std::vector<float> tones;
    tones.resize(size_t(g.width));
    if (!mirroredLine) {
        toneRow(radius, angle, mask, indices.data(), g.width, terms);
        tonesOf(indices.data(), m_tone.data(), tones.data(), g.width);
        colourRow(tones.data(), glow, glowK, darkF, spanF, line, g.width);
        return;
    }
    // The mirrored row's radius, mask and glow are this row's read backwards.
    mirroredIndices.resize(size_t(g.width));
    // Half a turn adds pi per arm: 4 arms add 4 pi and leave the sine alone, 3 arms add 3 pi and
    // negate it.
    const float mirrorSign = settings.spiralArms % 2 == 0 ? 1.0f : -1.0f;
    toneRowPair(radius, angle, mask, indices.data(), mirroredIndices.data(), g.width, terms,
                mirrorSign);
    tonesOf(indices.data(), m_tone.data(), tones.data(), g.width);
    colourRow(tones.data(), glow, glowK, darkF, spanF, line, g.width);
    // Read in the mirrored row's own pixel order, to match the entries toneRowPair has already
    // reversed.
    const float *mirroredGlow = g.glow.data() + size_t(g.width) * size_t(g.height - 1 - y);
    // The tones buffer is reused here, so the first line must be coloured before this point.
    tonesOf(mirroredIndices.data(), m_tone.data(), tones.data(), g.width);
    colourRow(tones.data(), mirroredGlow, glowK, darkF, spanF, mirroredLine, g.width);
}

// The mutex is held for the whole frame, so a second call on the same renderer cannot swap the
// tables while rows are reading them.
void IllusionAnimation::IllusionRenderer::render(QImage &image,
                                                 const ilo::IllusionSettings &settings,
                                                 double phase, double low, double mid)
{
    QMutexLocker locker(&m_mutex);
    if (image.width() <= 0 || image.height() <= 0)
        return;
    rebuildIfNeeded(image.width(), image.height(), settings);
    // Fetched once before the workers start, because bits() may detach the image and must not do
    // so from several threads.
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    // The picture is symmetric through its centre (its geometry is, and the spiral arms are a
    // whole number): rows are worked out in pairs from the top and the bottom.
    const int height = image.height();
    // Rounding up includes the middle row of an odd height: with 5 rows, 0 pairs with 4 and 1 with
    // 3, while 2 is drawn alone through the null pointer. No line is written twice.
    ilo::parallelRows((height + 1) / 2, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const int mirrored = height - 1 - y;
            renderRowPair(reinterpret_cast<QRgb *>(bits + y * stride),
                          mirrored != y ? reinterpret_cast<QRgb *>(bits + mirrored * stride)
                                        : nullptr,
                          settings, phase, y, low, mid);
        }
    });
}

QImage IllusionAnimation::renderFrame(QSize size, double time, double scale,
                                      const AudioFrameData &rawAudio)
{
    Q_UNUSED(scale);
    const AudioFrameData audio = saneLevels(rawAudio);
    QImage image = newFrame(size);
    // High frequencies speed the motion up: time 3, high 0.5 and speedFactor 0.2 give 3 * 1.2 * 2
    // = 7.2 radians.
    const double phase = time * (1.0 + 0.4 * audio.high) * (m_settings.speedFactor * 10.0);
    m_renderer.render(image, m_settings, phase, audio.low, audio.mid);
    return image;
}
