/*
 * Draws two animations. The swirling vortex takes the angle and distance of each pixel from tables
 * shared between instances, turns them row by row into a wave and a hue index, and looks up or
 * mixes the colour. The twist ripple computes, rotates and projects the grid points of a tube,
 * lights each cell by its normal, and collects its lines to paint them over a gradient in one go.
 * In both, the audio levels bend the motion and the colours, and scale acts as the opacity of what
 * is drawn.
 */
#include "vortexrippleanimations.h"
#include "huecolourids.h"

#include "animation/fastmath.h"
#include "animation/raster/gradientbackdrop.h"
#include "animation/raster/parallelrows.h"
#include "animation/raster/wirelines.h"
#include "core/core.h"
#include "organiccolor.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <cmath>
#include <list>

namespace ilo {

using namespace organic;

// ---------------------------------------------------------------------------------------------
// Swirling vortex

namespace {

// The frame's terms of the swirling vortex's wave and hue.
struct VortexTerms
{
    // Angles come in radians but the sine takes turns, so this factor holds the division by 2 pi
    // as well as the angle setting.
    float angleTurns;
    float waveTurns;
    // Degrees of hue per pixel of distance.
    float radialDegrees;
    float swirl;
    float drift;
};

// The wave (-1..1) and the hue table entry of every pixel of a row.
ILO_VECTOR_CLONES
void vortexRow(const float *angles, const float *distances, float *waves, int *hueIndex, int width,
               const VortexTerms &k)
{
    using namespace ilo::fastmath;
    // The body has no branches or calls that depend on a neighbouring pixel, which lets the
    // compiler work on several pixels at once.
    for (int x = 0; x < width; ++x) {
        const float wave = sinTurns(angles[x] * k.angleTurns + k.waveTurns);
        waves[x] = wave;
        // fmod(hue, 360) kept in 0..360, as an entry of the hue table (qRound of a positive
        // value); not-a-number gives entry 0.
        const float degrees = distances[x] * k.radialDegrees + k.swirl * wave + k.drift;
        const float turns = degrees * (1.0f / 360.0f);
        // Rounding to nearest and then stepping down when that went above the value makes a floor.
        // For -90 degrees, turns is -0.25, the nearest whole is 0, which is too high, so whole
        // becomes -1 and the remainder is 0.75 of a turn, or 270 degrees.
        float whole = roundNear(turns);
        whole = whole > turns ? whole - 1.0f : whole;
        float entry = (turns - whole) * float(kFullHueSteps) + 0.5f;
        // The comparison is written so that not-a-number fails it and takes the 0; swapping the
        // operands would let it through to the integer conversion.
        entry = entry > 0.0f ? entry : 0.0f;
        // The last index is kFullHueSteps itself, not one less: a remainder just under a full turn
        // rounds up to it, so the hue table needs that extra entry.
        entry = entry < float(kFullHueSteps) ? entry : float(kFullHueSteps);
        hueIndex[x] = int(entry);
    }
}

} // namespace


SwirlingVortexAnimation::SwirlingVortexAnimation(const SwirlingVortexSettings &settings)
    : m_settings(settings)
{
}

// Returns the tables for a size, building them on a miss. The mutex is held while building, so two
// threads that want the same new size build it once, and requests for other sizes wait meanwhile.
std::shared_ptr<const SwirlingVortexAnimation::PolarTables>
SwirlingVortexAnimation::tablesFor(QSize size)
{
    // Live playback makes a new instance every frame; the tables of the few most recent sizes
    // are kept so they are built once per size instead of once per frame.
    static QMutex mutex;
    // Ordered from the most recently used size to the least. An entry dropped here stays alive as
    // long as an animation still holds its pointer.
    static std::list<std::pair<QSize, std::shared_ptr<const PolarTables>>> cache;
    constexpr size_t kKeptSizes = 4;

    QMutexLocker locker(&mutex);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first == size) {
            // Moves the found node to the front without copying it, which keeps the order of use
            // that the eviction below relies on.
            cache.splice(cache.begin(), cache, it);
            return cache.front().second;
        }
    }
    const int width = std::max(0, size.width());
    const int height = std::max(0, size.height());
    auto tables = std::make_shared<PolarTables>();
    tables->angle.resize(size_t(width) * size_t(height));
    tables->distance.resize(size_t(width) * size_t(height));
    // Whole-number division puts the centre on a pixel: column 2 for a width of 5 and also for a
    // width of 4. That pixel has distance 0 and angle 0.
    const float cx = float(width / 2);
    const float cy = float(height / 2);
    // Each call writes only the rows from begin up to end, so calls with separate ranges need no
    // lock.
    parallelRows(height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const size_t row = size_t(y) * size_t(width);
            for (int x = 0; x < width; ++x) {
                const float dx = float(x) - cx;
                const float dy = float(y) - cy;
                // The angle jumps from pi to -pi on the left of the centre. The wave is continuous
                // across that seam only when the angle factor is a whole number.
                tables->angle[row + size_t(x)] = std::atan2(dy, dx);
                tables->distance[row + size_t(x)] = std::sqrt(dx * dx + dy * dy);
            }
        }
    });
    cache.emplace_front(size, tables);
    // One entry was just added, so removing one from the back is enough to return to the limit.
    if (cache.size() > kKeptSizes)
        cache.pop_back();
    return tables;
}

// Fetches the tables, reduces time and audio to a few terms for the frame, then fills the rows in
// bands, with the wave and hue index of a row computed before its colours.
QImage SwirlingVortexAnimation::renderFrame(QSize size, double time, double scale,
                                            const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return image;
    // Keyed on the size of the image really made, since the row offsets into the tables below use
    // the width of that image.
    if (!m_tables || m_tableSize != image.size()) {
        m_tables = tablesFor(image.size());
        m_tableSize = image.size();
    }
    const PolarTables &tables = *m_tables;

    const SwirlingVortexSettings &s = m_settings;
    // Treble pushes the animation's clock forward, by 0.2 at a level of 1, on top of the time
    // scaled by speed.
    const float T = float(s.animationSpeed * time + 0.2 * audio.high);
    const float P = 4.0f * T;
    const float D = float(s.time_factor * T);
    const float S = float(s.swirl_factor * (1.0 + audio.low));
    const int L = lightenAmount(150.0, audio.high);
    const double H = timeHue(time);
    // When this is false the per-colour work is skipped and colours go straight to the image. The
    // mid and high thresholds here decide for the whole frame whether adjustColour is used.
    const bool adjust = audio.mid > 0.05 || audio.high > 0.1 || scale < 1.0;
    const float angleFactor = float(s.angle_factor);
    const float invWidth = 1.0f / float(width);

    // The audio reactions depend on the source colour only.
    const auto adjustColour = [&](QRgb rgb) {
        QColor c = applyMidHue(QColor::fromRgba(rgb), audio.mid, H);
        c = applyHighLight(c, audio.high, L);
        return qPremultiply(withOpacity(c, scale).rgba());
    };

    // The wave and the hue of every pixel in single precision first (several pixels at a
    // time), then the colours.
    using namespace ilo::fastmath;
    VortexTerms terms;
    terms.angleTurns = float(double(angleFactor) / kTwoPi);
    terms.waveTurns = turnsOf(double(P));
    // With a width of 800, a pixel 400 away from the centre is turned by 400 / 800 * 360 = 180
    // degrees.
    terms.radialDegrees = invWidth * 360.0f;
    terms.swirl = S;
    terms.drift = D;
    const QRgb *hues = fullHueTable();
    const PixelRows rows = pixelRowsOf(image);
    parallelRows(height, [&](int begin, int end) {
        // The cache and the buffers below are local to each call, so bands running at the same
        // time share no writable state apart from their own image rows.
        AdjustCache<decltype(adjustColour)> adjusted(adjustColour);
        // The adjusted colour of each distinct colour of the hue table, worked out on first use:
        // a frame holds tens of thousands of hue entries but only about 1500 distinct colours.
        const HueColourIds &ids = hueColourIds();
        std::vector<QRgb> adjustedColours;
        std::vector<quint8> known;
        // The known flags start at 0, which marks each colour as not yet worked out. Both arrays
        // stay empty in the other modes, which never read them.
        if (adjust && !s.useCustomPalette) {
            adjustedColours.assign(ids.colours.size(), 0);
            known.assign(ids.colours.size(), 0);
        }
        std::vector<float> waves(static_cast<size_t>(width));
        std::vector<int> hueIndex(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            QRgb *line = rows.row(y);
            const size_t row = size_t(y) * size_t(width);
            const float *w = waves.data();
            const int *index = hueIndex.data();
            vortexRow(tables.angle.data() + row, tables.distance.data() + row, waves.data(),
                      hueIndex.data(), width, terms);
            if (s.useCustomPalette) {
                for (int x = 0; x < width; ++x) {
                    // Shifts the wave from -1..1 to a mixing weight of 0..1, so a wave of 0 mixes
                    // at 0.5. The custom palette ignores the hue index.
                    const QRgb rgb = mixColor(s.color1, s.color2, (1.0 + w[x]) / 2.0).rgba();
                    line[x] = adjust ? adjusted(rgb) : rgb;
                }
            } else if (adjust) {
                adjustedHueRow(ids, index, width, adjustedColours.data(), known.data(), adjusted,
                               line);
            } else {
                for (int x = 0; x < width; ++x)
                    line[x] = hues[index[x]]; // opaque colours need no premultiplying
            }
        }
    });
    return image;
}

// ---------------------------------------------------------------------------------------------
// Twist ripple

TwistRippleAnimation::TwistRippleAnimation(const TwistRippleSettings &settings)
    : m_settings(settings)
{
}

// Works in units where the frame is 500 high, with the origin at the frame centre. All points are
// computed first, then cells are lit and collected, and the lines are painted last.
QImage TwistRippleAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    const TwistRippleSettings &s = m_settings;
    const QSize frameSize = size.expandedTo(QSize(0, 0));
    // The backdrop: the diagonal gradient from the top-left pixel to the bottom-right one.
    QImage image = linearGradientBackdrop(frameSize, QPointF(0, 0),
                                          QPointF(frameSize.width() - 1, frameSize.height() - 1),
                                          s.bgColor1, s.bgColor2);
    if (image.isNull())
        return newFrame(size);
    const int width = image.width();
    const int height = image.height();

    const double T = s.animationSpeed * time;
    // Bass at 1 triples the ripple height, from 20 to 60, and treble at 1 makes the twist swing
    // four times as fast.
    const double B = 1.0 + 2.0 * audio.low;
    const double R = 1.0 + 3.0 * audio.high;
    const int L = lightenAmount(120.0, audio.high);
    const double A = 20.0 * B;
    const double ax = 0.1 * T, ay = 0.05 * T, az = 0.02 * T;
    // The light circles in the x-y plane with a fixed z part; normalizing makes the dot product
    // with a unit normal the cosine of the angle between them.
    const QVector3D light =
            QVector3D(float(std::cos(s.lightSpeed * T)), float(std::sin(s.lightSpeed * T)), 0.5f)
                    .normalized();
    const double H = timeHue(time);

    float unit = float(height) / 500.0f;
    // Negated so that zero and not-a-number both fall back to 1.
    if (!(unit > 0.0f))
        unit = 1.0f;
    QTransform transform;
    // The later call applies to points first: they are scaled about the origin, then moved to the
    // frame centre.
    transform.translate(width / 2.0, height / 2.0);
    transform.scale(unit, unit);
    const double penWidth = std::max(1.0, (1.0 + audio.low) * s.penWidth);

    // Two lines from each cell's corner, along and around the tube, in the cells' order.
    WireLines lines;
    const int uSteps = std::min(s.uSteps, kMaxSteps);
    const int vSteps = std::min(s.vSteps, kMaxSteps);
    // Zero or negative step counts leave the line list empty, and the divisions below never see a
    // zero.
    if (uSteps > 0 && vSteps > 0) {
        lines.reserve(size_t(uSteps) * size_t(vSteps));
        const double du = 2.0 * M_PI / uSteps;
        const double dv = (s.v_max - s.v_min) / vSteps;
        const double W = s.twistSpeed * R;
        const double twistWave = std::cos(T * W);
        // The twist grows with v and swings back and forth over time, between plus and minus
        // twist_factor * v.
        auto twist = [&](double v) { return twistWave * (s.twist_factor * v); };
        // A point on a tube around the z axis: the twist turns it about the axis, and the ripple
        // shifts it along the axis by a sine of u.
        auto surface = [&](double u, double v, double tw) {
            return QVector3D(float(s.radius * std::cos(u + tw)), float(s.radius * std::sin(u + tw)),
                             float(A * std::sin(s.frequency * u + T) + v));
        };
        const double camera = s.base_camera_distance;
        auto project = [&](const QVector3D &p, QPointF &out) {
            // Points at or behind the camera cannot be projected, and the check also keeps the
            // divisor above zero. With the camera at 500, a point at z = 500 is drawn at 500 /
            // 1000 = half size.
            if (camera + p.z() <= 0.0)
                return false;
            const double f = camera / (camera + p.z());
            out = QPointF(s.projection_scale * p.x() * f, s.projection_scale * p.y() * f);
            return true;
        };
        const int dynamicHueBase = [&] {
            // At T = 40 the hue is 400 % 360 = 40, and a mid level of 0.5 adds 90 to give 130.
            int hue = toIntSafe(10.0 * T) % 360;
            if (audio.mid > 0.05)
                hue = (toIntSafe(180.0 * audio.mid) % 360 + hue) % 360;
            // The remainder of a negative number is negative in C++, while fromHsv needs a hue
            // from 0 to 359 for a coloured result.
            return hue < 0 ? hue + 360 : hue;
        }();

        // Every grid point rotated and projected once: at (u_i, v_j) for i up to uSteps, and
        // a step along the tube from it (v_j + dv, the far corner of the cell as the cell
        // works it out).
        const FrameRotation rotate(ax, ay, az);
        // The rotated position q is used for the normal and the projected point p for drawing; p
        // is not set by project when seen is false.
        struct Vertex {
            QVector3D q;
            QPointF p;
            bool seen = false;
        };
        const size_t rows = size_t(vSteps);
        // Stored column by column as i * rows + j. The extra column at i = uSteps closes the tube,
        // giving the last cell its far edge.
        std::vector<Vertex> at(size_t(uSteps + 1) * rows);
        std::vector<Vertex> along(size_t(uSteps) * rows);
        for (int i = 0; i <= uSteps; ++i) {
            const double u = i * du;
            for (int j = 0; j < vSteps; ++j) {
                const double va = s.v_min + j * dv;
                Vertex &v = at[size_t(i) * rows + size_t(j)];
                v.q = rotate(surface(u, va, twist(va)));
                v.seen = project(v.q, v.p);
                // The closing column starts no cell, so it needs no step along the tube, and the
                // along table has no room for one.
                if (i < uSteps) {
                    const double vb = va + dv;
                    Vertex &w = along[size_t(i) * rows + size_t(j)];
                    w.q = rotate(surface(u, vb, twist(vb)));
                    w.seen = project(w.q, w.p);
                }
            }
        }

        // The dynamic colour depends on the brightness step alone.
        std::array<QColor, 256> dynamicColours;
        std::array<QRgb, 256> dynamicPixels{};
        // The brightness is clamped to 0..255 and serves directly as the index, so each shade is
        // computed at most once per frame.
        std::array<bool, 256> dynamicKnown{};

        for (int i = 0; i < uSteps; ++i) {
            for (int j = 0; j < vSteps; ++j) {
                const Vertex &v00 = at[size_t(i) * rows + size_t(j)];
                const Vertex &v10 = at[size_t(i + 1) * rows + size_t(j)];
                const Vertex &v01 = along[size_t(i) * rows + size_t(j)];
                // A cell with a corner out of view is dropped whole, not clipped.
                if (!v00.seen || !v10.seen || !v01.seen)
                    continue;
                const QVector3D normal =
                        QVector3D::crossProduct(v10.q - v00.q, v01.q - v00.q).normalized();
                // Cells facing away from the light get 0. A cell with no area has a null normal,
                // which also gives 0.
                const double diffuse = std::max(0.0f, QVector3D::dotProduct(normal, light));
                if (s.useDynamicCellColor) {
                    // Even an unlit cell keeps a brightness of 55; a diffuse value of 0.5 gives
                    // 155 and full light gives 255.
                    const int value = std::clamp(toIntSafe(200.0 * diffuse) + 55, 0, 255);
                    if (!dynamicKnown[size_t(value)]) {
                        const QColor colour = withAlphaF(
                                applyHighLight(QColor::fromHsv(dynamicHueBase, 200, value, 255),
                                               audio.high, L),
                                scale);
                        dynamicColours[size_t(value)] = colour;
                        dynamicPixels[size_t(value)] = qPremultiply(colour.rgba64()).toArgb32();
                        dynamicKnown[size_t(value)] = true;
                    }
                    lines.addCell(v00.p, v10.p, v01.p, dynamicColours[size_t(value)],
                                  dynamicPixels[size_t(value)]);
                } else {
                    const QColor colour = applyHighLight(
                            applyMidHue(mixColor(s.cellColor2, s.cellColor1, diffuse), audio.mid, H),
                            audio.high, L);
                    lines.addCell(v00.p, v10.p, v01.p, withAlphaF(colour, scale));
                }
            }
        }
    }
    lines.paint(image, transform, penWidth);
    return image;
}

} // namespace ilo
