#include "fireflowanimations.h"
#include "huecolourids.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "animation/seededrandom.h"
#include "organiccolor.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cmath>
#include <list>

namespace ilo {

using namespace organic;

// ---------------------------------------------------------------------------------------------
// Candle fire

CandleFireAnimation::CandleFireAnimation(const CandleFireSettings &settings)
    : m_settings(settings)
{
}

QColor CandleFireAnimation::interpolateColor(const QColor &from, const QColor &to, float t)
{
    if (!(t > 0.0f))
        t = 0.0f;
    if (t > 1.0f)
        t = 1.0f;
    auto channel = [t](int a, int b) { return int(float(a) + t * float(b - a)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()), channel(from.alpha(), to.alpha()));
}

namespace {

// The colour's integer channels blended like interpolateColor, packed with the given alpha and
// premultiplied for the picture.
inline QRgb blendRamp(QRgb from, QRgb to, float t, float alpha)
{
    if (!(t > 0.0f))
        t = 0.0f;
    if (t > 1.0f)
        t = 1.0f;
    auto channel = [t](int a, int b) { return int(float(a) + t * float(b - a)); };
    const int a = int(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    return qPremultiply(qRgba(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                              channel(qBlue(from), qBlue(to)), a));
}

// The frame's terms of the candle glow, in turns (fastmath) and single precision.
struct GlowTerms
{
    float cx;
    float inverseUnit;
    float waveTurns; // f / 2π
    float phaseTurns; // T / 2π reduced
    float falloff; // k
};

// The glow intensity 0..1 (not-a-number gives 0) of columns 0..count-1 of a row, dy2 being the
// row's squared distance from the centre.
ILO_VECTOR_CLONES
void glowRow(float dy2, float *intensity, int count, const GlowTerms &g)
{
    using namespace fastmath;
    for (int x = 0; x < count; ++x) {
        const float dx = float(x) - g.cx;
        const float u = std::sqrt(dx * dx + dy2) * g.inverseUnit;
        float value = (0.5f + 0.5f * sinTurns(u * g.waveTurns + g.phaseTurns))
                      * expFast(-u * g.falloff);
        value = value > 0.0f ? value : 0.0f;
        intensity[x] = value < 1.0f ? value : 1.0f;
    }
}

} // namespace

QImage CandleFireAnimation::renderFrame(QSize size, double time, double scale,
                                        const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(Qt::transparent);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return image;

    const CandleFireSettings &s = m_settings;
    float T = float(s.animationSpeed * time * 15.0);
    if (!std::isfinite(T))
        T = 0.0f;
    const double H = timeHue(time);
    const float k = float(s.dist_factor / (1.0 + 0.5 * audio.low));
    const float f = float(s.intensity_factor * (1.0 + 2.0 * audio.high));

    QColor base = s.baseColor;
    QColor ramp1 = s.dynamicColor1;
    QColor ramp2 = s.dynamicColor2;
    QColor ramp3 = s.dynamicColor3;
    if (s.randomColors) {
        const quint32 seed = quint32(toIntSafe(std::floor(double(T)))) * 2654435761u;
        SeededRandom generator(seed);
        auto draw = [&generator] {
            const int hue = generator.bounded(0, 61);
            const int sat = generator.bounded(180, 256);
            const int val = generator.bounded(140, 256);
            return QColor::fromHsv(hue, sat, val, 255);
        };
        base = draw();
        ramp1 = draw();
        ramp2 = draw();
        ramp3 = draw().darker(180);
    }

    float sUnit = float(height) / 280.0f;
    if (!(sUnit > 0.0f))
        sUnit = 1.0f;
    const float cx = float(width) / 2.0f;
    const float cy = 140.0f * sUnit + float(height) / 2.0f;
    const float alpha = float(std::isnan(scale) ? 0.0 : scale);

    // The colours are the same for every pixel, so the audio adjustments happen once here.
    const bool baseMode = s.useBaseColor;
    float baseR = 0, baseG = 0, baseB = 0;
    QRgb c1 = 0, c2 = 0, c3 = 0;
    if (baseMode) {
        QColor c = applyMidHue(base, audio.mid, H);
        c = applyHighLight(c, audio.high, lightenAmount(100.0, audio.high));
        // The intensity scales the colour's channels as fractions.
        baseR = c.redF();
        baseG = c.greenF();
        baseB = c.blueF();
    } else {
        c1 = applyMidHue(ramp1, audio.mid, H).rgba();
        c2 = applyMidHue(ramp2, audio.mid, H).rgba();
        c3 = applyMidHue(ramp3, audio.mid, H).rgba();
    }
    const int alpha8 = int(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);

    // The glow is symmetric about x = width / 2: column width − x has the same distance as
    // column x (exactly, in float), so each row computes its left half and mirrors it.
    const int half = width / 2;
    const PixelRows rows = pixelRowsOf(image);
    // The glow in single precision with the branch-free sine and exponential, a row at a time.
    GlowTerms terms;
    terms.cx = cx;
    terms.inverseUnit = 1.0f / sUnit;
    terms.waveTurns = float(double(f) / fastmath::kTwoPi);
    terms.phaseTurns = fastmath::turnsOf(double(T));
    terms.falloff = k;
    parallelRows(height, [&](int begin, int end) {
        std::vector<float> intensities(size_t(half) + 1);
        for (int y = begin; y < end; ++y) {
            QRgb *line = rows.row(y);
            const float dy = float(y) - cy;
            glowRow(dy * dy, intensities.data(), half + 1, terms);
            for (int x = 0; x <= half; ++x) {
                const float intensity = intensities[size_t(x)];
                QRgb pixel;
                if (baseMode) {
                    auto to8 = [](float v) { return int(std::min(1.0f, v) * 255.0f + 0.5f); };
                    pixel = qPremultiply(qRgba(to8(baseR * intensity), to8(baseG * intensity),
                                               to8(baseB * intensity), alpha8));
                } else if (intensity > 0.5f) {
                    pixel = blendRamp(c2, c1, (intensity - 0.5f) * 2.0f, alpha);
                } else {
                    pixel = blendRamp(c3, c2, intensity * 2.0f, alpha);
                }
                if (x < width)
                    line[x] = pixel;
                const int mirrored = width - x;
                if (x >= 1 && mirrored < width && mirrored > half)
                    line[mirrored] = pixel;
            }
        }
    });
    return image;
}

// ---------------------------------------------------------------------------------------------
// Flow

namespace {

// The frame's terms of the flow's hue.
struct FlowTerms
{
    double amount;
    double hueStart;
    double hueRange;
};

// The hue table entry (fullHueRgb) of every pixel of a row: the noise and both waves blended,
// brought into 0..1 and placed along the hue range, wrapped into one turn; what is not a number
// gives entry 0. In single precision, eight pixels at a time: an entry is a hundredth of a
// degree of hue, so the rounding moves a pixel by one entry now and then, which no channel shows.
ILO_VECTOR_CLONES
void flowRow(const float *noise, const float *columnWave, float rowTerm, int *entries, int width,
             const FlowTerms &k)
{
    const float amount = float(k.amount);
    const float offset = float(2.0 + k.amount);
    const float inverse = float(1.0 / (4.0 + k.amount));
    const float hueStart = float(k.hueStart);
    const float hueRange = float(k.hueRange);
    for (int x = 0; x < width; ++x) {
        const float v = amount * noise[x] + columnWave[x] + rowTerm;
        float q = (v + offset) * inverse;
        q = q > 0.0f ? q : 0.0f; // also not-a-number, from a zero divisor
        q = q < 1.0f ? q : 1.0f;
        const float hue = hueStart + hueRange * q;
        const float turn = hue - std::floor(hue);
        float entry = turn * float(kFullHueSteps) + 0.5f;
        entry = entry > 0.0f ? entry : 0.0f; // also not-a-number
        entry = entry < float(kFullHueSteps) ? entry : float(kFullHueSteps);
        entries[x] = int(entry);
    }
}

// One row's colours from the entries.
void entryColours(const QRgb *table, const int *entries, int width, QRgb *line)
{
    for (int x = 0; x < width; ++x)
        line[x] = table[entries[x]];
}

} // namespace

FlowAnimation::FlowAnimation(const FlowSettings &settings)
    : m_settings(settings)
{
}

std::shared_ptr<const std::vector<float>> FlowAnimation::noiseFor(QSize size)
{
    // Live playback makes a new instance every frame; the few most recent sizes are kept so the
    // pattern is drawn once per size instead of once per frame.
    static QMutex mutex;
    static std::list<std::pair<QSize, std::shared_ptr<const std::vector<float>>>> cache;
    constexpr size_t kKeptSizes = 4;

    QMutexLocker locker(&mutex);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->first == size) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().second;
        }
    }
    const qsizetype count = qsizetype(std::max(0, size.width())) * std::max(0, size.height());
    auto noise = std::make_shared<std::vector<float>>(size_t(count));
    QRandomGenerator generator(12345);
    for (float &value : *noise)
        value = float(2.0 * generator.generateDouble() - 1.0);
    cache.emplace_front(size, noise);
    if (cache.size() > kKeptSizes)
        cache.pop_back();
    return noise;
}

QImage FlowAnimation::renderFrame(QSize size, double time, double scale,
                                  const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    const int width = image.width();
    const int height = image.height();
    if (width <= 0 || height <= 0)
        return image;

    if (!m_noise || m_noiseSize != image.size()) {
        m_noise = noiseFor(image.size());
        m_noiseSize = image.size();
    }
    const std::vector<float> &noise = *m_noise;

    const FlowSettings &s = m_settings;
    const double t = s.animationSpeed * time;
    const float P = float(0.1 * audio.high + t);
    const float w = width > 600 ? 600.0f / float(width) : 1.0f;
    const float F = float(1.0 + 0.5 * audio.low) * w;
    const int L = lightenAmount(150.0, audio.high);
    const double H = timeHue(time);
    const int targetHue = toIntSafe(H);
    const double amount = s.noiseAmount;
    const double m = std::min(1.0, 2.0 * audio.mid);

    // The sine depends on the column only and the cosine on the row only.
    std::vector<double> columnWave(size_t(width), 0.0);
    for (int x = 0; x < width; ++x)
        columnWave[size_t(x)] = std::sin(x * s.x_factor * F + P);
    std::vector<double> rowWave(size_t(height), 0.0);
    for (int y = 0; y < height; ++y)
        rowWave[size_t(y)] = std::cos(F * y * s.y_factor - P);

    const QColor color1 = s.color1;
    const QColor color2 = s.color2;

    // The audio reactions depend on the source colour only.
    const bool adjust = audio.mid > 0.05 || audio.high > 0.1 || scale < 1.0;
    const auto adjustColour = [&](QRgb rgb) {
        QColor c = QColor::fromRgba(rgb);
        if (audio.mid > 0.05) {
            int h, sat, val, a;
            c.getHsv(&h, &sat, &val, &a);
            int nh = toIntSafe(h + m * (targetHue - h));
            if (nh < 0)
                nh += 360;
            nh %= 360;
            if (nh < 0)
                nh += 360;
            c.setHsv(nh, std::clamp(std::max(sat, toIntSafe(200.0 * audio.mid)), 0, 255), val, a);
        }
        c = applyHighLight(c, audio.high, L);
        c = withOpacity(c, scale);
        return qPremultiply(c.rgba());
    };

    FlowTerms terms;
    terms.amount = amount;
    terms.hueStart = s.dynamicHueStart;
    terms.hueRange = s.dynamicHueRange;
    const PixelRows rows = pixelRowsOf(image);
    if (!s.useFixedColorTheme) {
        // The waves in single precision for the rows of hue entries.
        std::vector<float> columnTerms(columnWave.begin(), columnWave.end());
        // The colour of each hue entry the frame can reach (the adjusted colours worked out
        // once per distinct colour of the hue table); without adjustments, the table itself.
        const QRgb *table = fullHueTable();
        std::vector<QRgb> adjustedTable;
        if (adjust) {
            adjustedTable.assign(size_t(kFullHueSteps) + 1, 0);
            const HueColourIds &ids = hueColourIds();
            std::vector<QRgb> adjustedColours(ids.colours.size(), 0);
            std::vector<quint8> known(ids.colours.size(), 0);
            const auto prepare = [&](int entry) {
                const size_t id = ids.idOfEntry[size_t(entry)];
                if (!known[id]) {
                    adjustedColours[id] = adjustColour(ids.colours[id]);
                    known[id] = 1;
                }
                adjustedTable[size_t(entry)] = adjustedColours[id];
            };
            const double first = s.dynamicHueStart;
            const double last = s.dynamicHueStart + s.dynamicHueRange;
            // Single precision keeps hues of moderate size to a small part of an entry; the
            // entries between the range's ends and two more on either side are reached.
            if (std::isfinite(first) && std::isfinite(last) && std::fabs(last - first) < 1.0
                && std::fabs(first) + std::fabs(last) < 1000.0) {
                const qint64 low = qint64(std::floor(std::min(first, last) * kFullHueSteps)) - 2;
                const qint64 high = qint64(std::ceil(std::max(first, last) * kFullHueSteps)) + 2;
                for (qint64 e = low; e <= high; ++e)
                    prepare(int(((e % kFullHueSteps) + kFullHueSteps) % kFullHueSteps));
                prepare(0);
                prepare(kFullHueSteps);
            } else {
                for (int entry = 0; entry <= kFullHueSteps; ++entry)
                    prepare(entry);
            }
            table = adjustedTable.data();
        }
        parallelRows(height, [&](int begin, int end) {
            std::vector<int> entries(static_cast<size_t>(width));
            for (int y = begin; y < end; ++y) {
                flowRow(noise.data() + size_t(y) * size_t(width), columnTerms.data(),
                        float(rowWave[size_t(y)]), entries.data(), width, terms);
                entryColours(table, entries.data(), width, rows.row(y));
            }
        });
        return image;
    }
    parallelRows(height, [&](int begin, int end) {
        AdjustCache<decltype(adjustColour)> adjusted(adjustColour);
        for (int y = begin; y < end; ++y) {
            QRgb *line = rows.row(y);
            const float *noiseRow = noise.data() + size_t(y) * size_t(width);
            const double rowTerm = rowWave[size_t(y)];
            for (int x = 0; x < width; ++x) {
                const double n = amount * noiseRow[x];
                const double v = n + columnWave[size_t(x)] + rowTerm;
                double q = (v + 2.0 + amount) / (4.0 + amount);
                if (!(q > 0.0))
                    q = 0.0; // also catches NaN from a zero divisor
                if (q > 1.0)
                    q = 1.0;
                auto channel = [q](int a, int b) { return int(a + q * (b - a)); };
                const QRgb rgb = qRgba(channel(color1.red(), color2.red()),
                                       channel(color1.green(), color2.green()),
                                       channel(color1.blue(), color2.blue()), 255);
                line[x] = adjust ? adjusted(rgb) : rgb; // opaque colours need no premultiplying
            }
        }
    });
    return image;
}

} // namespace ilo
