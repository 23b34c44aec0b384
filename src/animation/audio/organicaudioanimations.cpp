#include "organicaudioanimations.h"

#include "animation/raster/areafill.h"
#include "animation/raster/cubicflatten.h"
#include "animation/raster/framefills.h"
#include "animation/raster/hairline.h"
#include "animation/raster/parallelrows.h"
#include "animation/seededrandom.h"
#include "audiocommon.h"
#include "core/util/cpuroute.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace ilo::audio;

namespace {

// Mandala rings and petals beyond these are thinner than a pixel on any screen; the bounds
// keep a mistyped count from stalling the renderer.
constexpr int kMaxOrganicLayers = 100;
constexpr int kMaxPetals = 2000;
// Every pair of nodes is compared, so the node count is bounded more tightly.
constexpr int kMaxNodes = 3000;

// The first `count` nodes' draws (their seeds' words are remembered process-wide).
std::vector<NeuronDraws> neuronDraws(int count)
{
    std::vector<quint32> seeds(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        seeds[size_t(i)] = seedOf(qint64(i) * 7777);
    std::vector<ilo::SeededRandom> generators = ilo::SeededRandom::of(seeds);
    std::vector<NeuronDraws> draws(seeds.size());
    for (size_t i = 0; i < seeds.size(); ++i) {
        ilo::SeededRandom &generator = generators[i];
        NeuronDraws &d = draws[i];
        d.fx = 0.2 + 0.5 * generator.generateDouble();
        d.fy = 0.2 + 0.5 * generator.generateDouble();
        d.gx = 0.1 + 0.3 * generator.generateDouble();
        d.gy = 0.1 + 0.3 * generator.generateDouble();
        d.px = 2.0 * M_PI * generator.generateDouble();
        d.py = 2.0 * M_PI * generator.generateDouble();
        d.fz = 1.0 + 2.0 * generator.generateDouble();
        d.spark = generator.bounded(100) <= 9;
    }
    return draws;
}

// Entries of a gradient's colour table in Qt's raster engine.
constexpr int kFadeEntries = 1024;
// Glow tables kept by one Neuro Pulse: a frame's node colours and a few more when the opacity or
// the colours change (then the whole set is made again).
constexpr size_t kMaxFadeTables = 256;

#ifdef __SSE2__
// Entries [1, kFadeEntries - 1) of radialFadeTable four channels at a time: the 16.16 values
// fall from below 2^32 and never under zero, so 32-bit lanes adding the negative steps modulo
// 2^32 give the 64-bit sums, and each lane rounds to eight bits as QRgba64::toArgb32 does,
// ((c + 128) - ((c + 128) >> 8)) >> 8.
void fadeEntriesSse2(const qint64 value[4], const qint64 delta[4], quint32 *table)
{
    // Lanes in blue, green, red, alpha order, so the packed bytes are an ARGB word.
    __m128i v = _mm_setr_epi32(int(quint32(value[2])), int(quint32(value[1])),
                               int(quint32(value[0])), int(quint32(value[3])));
    const __m128i step = _mm_setr_epi32(int(delta[2]), int(delta[1]), int(delta[0]),
                                        int(delta[3]));
    const __m128i half = _mm_set1_epi32(0x80);
    for (int i = 1; i < kFadeEntries - 1; ++i) {
        v = _mm_add_epi32(v, step);
        const __m128i t = _mm_add_epi32(_mm_srli_epi32(v, 16), half);
        const __m128i bytes = _mm_srli_epi32(_mm_sub_epi32(t, _mm_srli_epi32(t, 8)), 8);
        const __m128i words = _mm_packs_epi32(bytes, bytes);
        table[i] = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }
}
#endif

// The colour table of a radial gradient from `colour` at its centre to transparent at its
// rim, premultiplied and interpolated as Qt interpolates two stops (16 bits a channel).
void radialFadeTable(const QColor &colour, bool vectors, std::vector<quint32> &table)
{
    const QRgba64 c = qPremultiply(colour.rgba64());
    const int channels[4] = {c.red(), c.green(), c.blue(), c.alpha()};
    qint64 value[4];
    qint64 delta[4];
    for (int k = 0; k < 4; ++k) {
        value[k] = qint64(channels[k]) << 16;
        delta[k] = -value[k] / (kFadeEntries - 1);
    }
    table.resize(size_t(kFadeEntries));
    table[0] = c.toArgb32();
    table[size_t(kFadeEntries - 1)] = 0;
#ifdef __SSE2__
    if (vectors) {
        fadeEntriesSse2(value, delta, table.data());
        return;
    }
#endif
    for (int i = 1; i < kFadeEntries - 1; ++i) {
        for (int k = 0; k < 4; ++k)
            value[k] += delta[k];
        table[size_t(i)] = QRgba64::fromRgba64(quint16(value[0] >> 16), quint16(value[1] >> 16),
                                               quint16(value[2] >> 16), quint16(value[3] >> 16))
                               .toArgb32();
    }
}

// A node's glow, drawn as the raster engine draws a radial gradient from the node's colour at
// its centre to transparent at its rim: each pixel centre's distance from the centre picks an
// entry of the fade table, which is added at the pixel's coverage.
class Glow
{
public:
    Glow(QPointF centre, double radius, const quint32 *table, bool vectors)
        : m_x(centre.x() - 0.5)
        , m_y(centre.y() - 0.5)
        , m_inverse(1.0 / radius)
        , m_table(table)
        , m_vectors(vectors)
    {
    }

    // Pixels [x, x + count) of row y (AreaFill::blendCoverageRows).
    void blendRow(quint32 *pixels, int x, int y, const int *coverage, int count) const
    {
        const double dy = y - m_y;
        const double dySquared = dy * dy;
        int i = 0;
#ifdef __SSE2__
        if (m_vectors)
            i = blendBlocks(pixels, x, dySquared, coverage, count);
#endif
        for (; i < count; ++i) {
            const double dx = x + i - m_x;
            const int entry = entryOf(std::sqrt(dx * dx + dySquared));
            pixels[i] = ilo::AreaFill::plusPixel(pixels[i], m_table[entry], coverage[i]);
        }
    }

private:
    int entryOf(double distance) const
    {
        const double f = distance * m_inverse;
        return std::min(int(f * (kFadeEntries - 1) + 0.5), kFadeEntries - 1);
    }

#ifdef __SSE2__
    // The entries of two pixels (columns in `columns`' two low lanes), in the two low lanes.
    __m128i entriesOf(__m128i columns, __m128d dySquared) const
    {
        const __m128d dx = _mm_sub_pd(_mm_cvtepi32_pd(columns), _mm_set1_pd(m_x));
        const __m128d distance = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), dySquared));
        const __m128d f = _mm_mul_pd(distance, _mm_set1_pd(m_inverse));
        return _mm_cvttpd_epi32(
            _mm_add_pd(_mm_mul_pd(f, _mm_set1_pd(double(kFadeEntries - 1))), _mm_set1_pd(0.5)));
    }

    // Four pixels at a time with the arithmetic of the loop in blendRow; returns the pixels done.
    int blendBlocks(quint32 *pixels, int x, double dySquared, const int *coverage,
                    int count) const
    {
        const __m128d dy2 = _mm_set1_pd(dySquared);
        const __m128i last = _mm_set1_epi32(kFadeEntries - 1);
        const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const __m128i columns = _mm_add_epi32(_mm_set1_epi32(x + i), steps);
            __m128i entries = _mm_unpacklo_epi64(entriesOf(columns, dy2),
                                                 entriesOf(_mm_srli_si128(columns, 8), dy2));
            const __m128i over = _mm_cmpgt_epi32(entries, last);
            entries = _mm_or_si128(_mm_and_si128(over, last), _mm_andnot_si128(over, entries));
            alignas(16) int e[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(e), entries);
            const __m128i source = _mm_setr_epi32(int(m_table[e[0]]), int(m_table[e[1]]),
                                                  int(m_table[e[2]]), int(m_table[e[3]]));
            auto *block = reinterpret_cast<__m128i *>(pixels + i);
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(coverage + i));
            _mm_storeu_si128(block, ilo::qtblend::plusPixels(_mm_loadu_si128(block), source, c));
        }
        return i;
    }
#endif

    double m_x, m_y; // the centre in the frame of pixel centres
    double m_inverse;
    const quint32 *m_table;
    bool m_vectors;
};

} // namespace

MetaballsAnimation::MetaballsAnimation(const ilo::MetaballsSettings &settings)
    : m_settings(settings)
{
}

QImage MetaballsAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;

    const double W = image.width();
    const double H = image.height();
    const double u = unitScale(image.size());
    const double A = 40.0 * audio.low;
    const double f = m_settings.speedFactor * time * 60.0;
    // The disc covers the inner half of its radial gradient (radius 2R), where the gradient is
    // flat: a solid colour gives the same picture. The discs (not antialiased) are added
    // straight into the pixels, as QPainter adds them under Plus composition.
    const QRgb colour
        = ilo::AreaFill::premultipliedOf(withAlpha(m_settings.blobColor, clampReal(scale, 0.0, 1.0)));
    const int count = std::clamp(m_settings.blobCount, 0, kMaxElements);
    const auto fold = [](double travel, double side) {
        const double X = std::fmod(std::fabs(travel), 2.0 * side);
        return X <= side ? X : 2.0 * side - X;
    };
    // Discs of a few pixels are left to QPainter: there the pixels its flattened outline takes
    // and the circle's own differ by a larger share.
    constexpr double kOwnDiscRadius = 12.0;
    std::unique_ptr<QPainter> painter;
    for (int i = 0; i < count; ++i) {
        ilo::SeededRandom generator(seedOf(qint64(i) * 12345));
        const double r0 = (40.0 + generator.bounded(40.0)) * u;
        const double p = 2.0 * M_PI * generator.generateDouble();
        const double vx = 2.0 * (generator.generateDouble() - 0.5);
        const double vy = 2.0 * (generator.generateDouble() - 0.5);
        const QPointF centre(fold(f * vx, W), fold(f * vy, H));
        const double R = 0.5 * A * u + (1.0 + 0.2 * std::sin(0.05 * f + p)) * r0;
        if (!finitePoint(centre) || !std::isfinite(R))
            continue;
        if (R >= kOwnDiscRadius) {
            ilo::addAliasedDisc(image, centre.x(), centre.y(), R, colour);
            continue;
        }
        if (!painter) {
            painter = std::make_unique<QPainter>(&image);
            painter->setCompositionMode(QPainter::CompositionMode_Plus);
            painter->setPen(Qt::NoPen);
            painter->setBrush(withAlpha(m_settings.blobColor, clampReal(scale, 0.0, 1.0)));
        }
        painter->drawEllipse(centre, R, R);
    }
    return image;
}

MysticMandalaAnimation::MysticMandalaAnimation(const ilo::MysticMandalaSettings &settings)
    : m_settings(settings)
{
}

QImage MysticMandalaAnimation::renderFrame(QSize size, double time, double scale,
                                           const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull() || m_settings.layers < 1)
        return image;

    const double A = 30.0 * audio.low;
    const double B = 40.0 * audio.mid;
    const double t = m_settings.speedFactor * time;
    const double rho = 15.0 * t + 0.1 * B * std::sin(2.0 * t);
    const double zoom = 1.0 + 0.015 * A;
    if (!std::isfinite(rho) || !std::isfinite(zoom))
        return image;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int cx = image.width() / 2;
    const int cy = image.height() / 2;
    const double R = std::min(cx, cy);
    const int layers = std::min(m_settings.layers, kMaxOrganicLayers);
    const int petals = std::min(m_settings.petals, kMaxPetals);
    const int hueShift = smallInt(2.0 * A) % 360;

    // Each petal's outline, flattened in the petal's own frame as the raster engine flattens it
    // under the painter's transform, is filled straight into the pixels, ring after ring and
    // petal after petal in QPainter's order; bands of rows side by side on the row workers.
    ilo::parallelRows(image.height(), [&](int firstRow, int endRow) {
        ilo::AreaFill fill(image, firstRow, endRow);
        QTransform centred;
        centred.translate(cx, cy);
        centred.scale(zoom, zoom);
        std::vector<QPointF> outline;
        std::vector<QPointF> mapped;
        for (int L = layers; L >= 1; --L) {
            const int P = 2 * L + petals;
            if (P < 1)
                continue;
            const double r = R * L / layers;
            const double direction = L % 2 == 0 ? 1.0 : -1.0;
            QTransform transform = centred;
            transform.rotate(direction * (layers - L + 1) * rho);
            const QColor &base = L % 2 == 0 ? m_settings.primaryColor
                                            : m_settings.secondaryColor;
            QColor colour = QColor::fromHsv(wrapHue(base.hsvHue() + hueShift),
                                            base.hsvSaturation(), base.value());
            colour = withAlpha(colour, std::clamp(10 * L + 150, 0, 255) / 255.0 * opacity);
            const QRgb premultiplied = ilo::AreaFill::premultipliedOf(colour);
            const ilo::AreaFill::Mode mode = L % 3 == 0 ? ilo::AreaFill::Mode::Difference
                                                        : ilo::AreaFill::Mode::SourceOver;
            outline.assign(1, QPointF(0.0, 0.0));
            ilo::flattenCubic(QPointF(0.0, 0.0), QPointF(0.5 * r, 0.2 * r),
                              QPointF(0.8 * r, 0.1 * r), QPointF(r, 0.0), zoom, outline);
            ilo::flattenCubic(QPointF(r, 0.0), QPointF(0.8 * r, -0.1 * r),
                              QPointF(0.5 * r, -0.2 * r), QPointF(0.0, 0.0), zoom, outline);
            mapped.resize(outline.size());
            const double step = 360.0 / P;
            for (int k = 0; k < P; ++k) {
                transform.rotate(step);
                double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
                for (size_t j = 0; j < outline.size(); ++j) {
                    mapped[j] = transform.map(outline[j]);
                    left = std::min(left, mapped[j].x());
                    right = std::max(right, mapped[j].x());
                    top = std::min(top, mapped[j].y());
                    bottom = std::max(bottom, mapped[j].y());
                }
                if (!fill.begin(QRectF(QPointF(left, top), QPointF(right, bottom))))
                    continue;
                fill.moveTo(mapped[0]);
                for (size_t j = 1; j < mapped.size(); ++j)
                    fill.lineTo(mapped[j]);
                fill.blend(premultiplied, mode);
            }
        }
    });
    return image;
}

PulseReactorAnimation::PulseReactorAnimation(const ilo::PulseReactorSettings &settings)
    : m_settings(settings)
{
}

QImage PulseReactorAnimation::renderFrame(QSize size, double time, double scale,
                                          const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(Qt::black);
    if (image.isNull())
        return image;

    const double W = image.width();
    const double H = image.height();
    const double t = m_settings.speedFactor * time;
    const double breathing = 0.05 + 0.05 * std::sin(3.0 * t);
    const double e = clampReal(audio.low + breathing, 0.0, 1.0);
    const double radius = (0.2 + 0.8 * e) * std::sqrt(W * W + H * H) / 2.0;
    const double opacity = clampReal(scale, 0.0, 1.0);

    const QColor centre = withAlpha(Qt::white, opacity);
    const QColor core = withAlpha(
        QColor::fromHsv(wrapHue(smallInt(60.0 * audio.mid) % 360 + hueOrZero(m_settings.coreColor)),
                        std::clamp(255 - toInt(100.0 * e), 0, 255), 255),
        opacity);
    const QColor edge = withAlpha(QColor::fromHsv(hueOrZero(m_settings.edgeColor), 255,
                                                  std::clamp(toInt(100.0 * e), 0, 255)),
                                  opacity);
    QRadialGradient gradient(QPointF(W / 2.0, H / 2.0), radius);
    gradient.setColorAt(0.0, centre);
    gradient.setColorAt(0.3, core);
    gradient.setColorAt(1.0, edge);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), gradient);
    return image;
}

NeuroPulseAnimation::NeuroPulseAnimation(const ilo::NeuroPulseSettings &settings)
    : m_settings(settings)
{
}

const std::vector<NeuronDraws> &NeuroPulseAnimation::draws(int count)
{
    if (m_draws.size() != size_t(std::max(count, 0)))
        m_draws = neuronDraws(count);
    return m_draws;
}

const std::vector<quint32> &NeuroPulseAnimation::fadeTable(const QColor &colour)
{
    const quint64 key = colour.rgba64();
    auto found = m_fadeTables.find(key);
    if (found == m_fadeTables.end()) {
        if (m_fadeTables.size() >= kMaxFadeTables)
            m_fadeTables.clear();
        std::vector<quint32> table;
        radialFadeTable(colour, ilo::cpuRouteAllowed(ilo::CpuRoute::Sse2), table);
        found = m_fadeTables.emplace(key, std::move(table)).first;
    }
    return found->second;
}

QImage NeuroPulseAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = backgroundFrame(size, m_settings.bgColor, scale);
    if (image.isNull())
        return image;

    const double W = image.width();
    const double H = image.height();
    const double u = unitScale(image.size());
    const double A = 50.0 * audio.low;
    const double B = 30.0 * audio.mid;
    const double C = 30.0 * audio.high;
    const double cx = W / 2.0;
    const double cy = H / 2.0;
    const double t = (1.0 + 0.01 * B) * m_settings.speedFactor * time;
    const double opacity = clampReal(scale, 0.0, 1.0);
    const int count = std::clamp(m_settings.nodeCount, 0, kMaxNodes);

    const std::vector<NeuronDraws> &nodeDraws = draws(count);
    QList<NeuronNode> nodes;
    nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const NeuronDraws &g = nodeDraws[size_t(i)];
        const double ox = std::sin(t * g.fx + g.px) * std::cos(t * g.gx);
        const double oy = std::cos(t * g.fy + g.py) * std::sin(t * g.gy);
        double a = std::max(0.0, std::sin(t * g.fz + g.px));
        if (A > 30.0 && g.spark)
            a += 1.0;
        nodes.append({QPointF(cx + 0.9 * cx * ox, cy + 0.9 * cy * oy), clampReal(a, 0.0, 1.0)});
    }

    // Everything is added straight into the pixels as QPainter's antialiased Plus fills and
    // lines would add it, in the same order; lines one device pixel wide as its hairlines.
    ilo::AreaFill fill(image);
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int width = image.width();
    const int height = image.height();
    const auto disc = [&fill](QPointF centre, double radius, QRgb premultiplied) {
        if (fill.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius,
                                   2.0 * radius)))
            fill.blend(premultiplied, ilo::AreaFill::Mode::Plus);
    };
    const double range = m_settings.connectionDistance * u;
    const QColor white(Qt::white);
    const QColor litConnection = m_settings.connectionColor.lighter(150);
    const QRgb whitePremultiplied = ilo::AreaFill::premultipliedOf(withAlpha(white, opacity));
    const bool vectors = ilo::cpuRouteAllowed(ilo::CpuRoute::Sse2);
    for (int i = 0; i < count; ++i) {
        const NeuronNode &node = nodes[i];
        if (!finitePoint(node.position))
            continue;
        const double ai = node.activation;
        const double r = (0.1 * B + 8.0 * ai + 3.0) * u;
        if (ai > 0.1) {
            const QColor lit = m_settings.nodeColor.lighter(toInt(100.0 * ai) + 100);
            const double R = 2.0 * r;
            if (fill.addEllipse(QRectF(node.position.x() - R, node.position.y() - R, 2.0 * R,
                                       2.0 * R))) {
                const Glow glow(node.position, R, fadeTable(withAlpha(lit, opacity)).data(),
                                vectors);
                fill.blendCoverageRows(
                    [&glow](quint32 *pixels, int x, int y, const int *coverage, int count) {
                        glow.blendRow(pixels, x, y, coverage, count);
                    });
            }
        } else {
            disc(node.position, r, ilo::AreaFill::premultipliedOf(
                                       withAlpha(m_settings.nodeColor, opacity)));
        }

        for (int j = i + 1; j < count; ++j) {
            const NeuronNode &other = nodes[j];
            const QPointF delta = other.position - node.position;
            // The distance is never below the longer side, so such pairs are out of range.
            if (std::abs(delta.x()) >= range || std::abs(delta.y()) >= range)
                continue;
            const double distance = std::hypot(delta.x(), delta.y());
            if (!(distance < range))
                continue;
            const double s = 1.0 - distance / range;
            const bool active = ai > 0.1 || other.activation > 0.1;
            QColor colour = m_settings.connectionColor;
            double weight = 0.3 * s;
            if (active) {
                colour = litConnection;
                weight = 0.8 * s;
            }
            if (C > 20.0) {
                colour = white;
                weight = 0.9 * s;
            }
            const QColor penColour = withAlpha(colour, weight * opacity);
            const double penWidth = 2.0 * (ai + other.activation) + 1.0;
            if (penWidth > 1.0) {
                if (fill.addLine(node.position, other.position, penWidth))
                    fill.blend(ilo::AreaFill::premultipliedOf(penColour),
                               ilo::AreaFill::Mode::Plus);
            } else {
                const QRgb premultiplied = ilo::AreaFill::premultipliedOf(penColour);
                ilo::traceHairline(node.position.x(), node.position.y(), other.position.x(),
                                   other.position.y(), width, height, true,
                                   [=](int x, int y, int coverage) {
                                       auto *pixel = reinterpret_cast<quint32 *>(bits + y * stride)
                                           + x;
                                       *pixel = ilo::AreaFill::plusPixel(*pixel, premultiplied,
                                                                         coverage);
                                   });
            }

            if (m_settings.pulseEnabled && active) {
                const double q = std::fmod(2.0 * t + 0.1 * i + 0.1 * j, 1.0);
                if (q < 0.3)
                    disc(node.position + delta * (q / 0.3), 3.0 * u, whitePremultiplied);
            }
        }
    }
    return image;
}
