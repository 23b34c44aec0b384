#include "mandalaanimation.h"

#include "animation/fastmath.h"
#include "animation/raster/parallelrows.h"
#include "animation/recentsizetables.h"
#include "animationcolour.h"

#include <array>
#include <atomic>
#include <cmath>

using namespace ilo::anim;

namespace {

using PolarTables = MandalaAnimation::PolarTables;

std::atomic<int> g_builds{0};

std::shared_ptr<const PolarTables> buildTables(QSize size)
{
    auto tables = std::make_shared<PolarTables>();
    tables->size = size;
    const int width = size.width();
    const size_t count = size_t(width) * size_t(size.height());
    tables->angle.resize(count);
    tables->radius.resize(count);
    const float cx = float(width / 2);
    const float cy = float(size.height() / 2);
    PolarTables *target = tables.get();
    ilo::parallelRows(size.height(), [=](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            const float dy = float(y) - cy;
            for (int x = 0; x < width; ++x) {
                const float dx = float(x) - cx;
                const size_t i = size_t(width) * size_t(y) + size_t(x);
                target->angle[i] = std::atan2(dy, dx);
                target->radius[i] = std::sqrt(dx * dx + dy * dy);
            }
        }
    });
    g_builds.fetch_add(1);
    return tables;
}

std::shared_ptr<const PolarTables> sharedTables(QSize size)
{
    static ilo::RecentSizeTables<PolarTables> tables;
    return tables.get(size, buildTables);
}

// The colour of every point of the hue wheel at full saturation and value, indexed by the hue
// in hundredths of a degree as QColor::fromHsvF stores it (36000 wraps to 0).
const std::vector<QRgb> &hueWheel()
{
    static const std::vector<QRgb> wheel = [] {
        std::vector<QRgb> entries(36001);
        for (int i = 0; i < 36000; ++i)
            entries[size_t(i)] = QColor::fromHsvF(float(i) / 36000.0f, 1.0f, 1.0f, 1.0f).rgba();
        entries[36000] = entries[0];
        return entries;
    }();
    return wheel;
}

// Remembers the tinted, premultiplied pixel of each opaque base colour. A pattern uses few
// distinct base colours, so the QColor work of the audio tint runs once per colour, not once
// per pixel. One memo per band of rows: no sharing between threads.
class TintMemo
{
public:
    TintMemo(double time, double mid, double high, double scale)
        : m_time(time), m_mid(mid), m_high(high), m_scale(scale)
    {
        m_keys.fill(0);
    }

    QRgb operator()(QRgb base)
    {
        const quint32 key = (base & 0xffffffu) | 0x1000000u;
        const size_t slot = ((base & 0xffffffu) * 2654435761u >> 20) & (kSlots - 1);
        if (m_keys[slot] != key) {
            QColor colour = QColor::fromRgb(base | 0xff000000u);
            applyAudioTint(colour, m_time, m_mid, m_high);
            fadeByScale(colour, m_scale);
            m_keys[slot] = key;
            m_values[slot] = qPremultiply(colour.rgba());
        }
        return m_values[slot];
    }

private:
    static constexpr size_t kSlots = 4096;
    double m_time, m_mid, m_high, m_scale;
    std::array<quint32, kSlots> m_keys;
    std::array<QRgb, kSlots> m_values;
};

// The frame's terms of the pattern, in turns (fastmath).
struct PatternTerms
{
    float angleTurns;
    float angularPhase;
    float radialTurns;
    float radialPhase;
};

// The pattern value c (0..2) and its hue wheel entry for every pixel of a row.
ILO_VECTOR_CLONES
void patternRow(const float *angles, const float *radii, float *c, int *hueIndex, int width,
                const PatternTerms &k)
{
    using namespace ilo::fastmath;
    for (int x = 0; x < width; ++x) {
        const float value = sinTurns(k.angleTurns * angles[x] + k.angularPhase)
                                * cosTurns(k.radialTurns * radii[x] - k.radialPhase)
                            + 1.0f;
        c[x] = value;
        // The wheel entry of hue fmod(180 c, 360) (c lies in 0..2), rounded as qRound does
        // for positive values; not-a-number gives entry 0.
        float hue = value * 180.0f;
        hue = hue >= 360.0f ? hue - 360.0f : hue;
        hue = hue < 0.0f ? hue + 360.0f : hue;
        float entry = (hue / 360.0f) * 36000.0f + 0.5f;
        entry = entry > 0.0f ? entry : 0.0f; // also not-a-number
        entry = entry < 36000.0f ? entry : 36000.0f;
        hueIndex[x] = int(entry);
    }
}

} // namespace

MandalaAnimation::MandalaAnimation(const ilo::MandalaSettings &settings)
    : m_settings(settings)
{
}

int MandalaAnimation::tableBuilds()
{
    return g_builds.load();
}

QImage MandalaAnimation::renderFrame(QSize size, double rawTime, double scale,
                                     const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.width() <= 0 || image.height() <= 0)
        return image; // every pixel is written below: no background fill first
    if (!m_tables || m_tables->size != image.size())
        m_tables = sharedTables(image.size());
    const AudioFrameData audio = saneLevels(rawAudio);
    const double time = saneTime(rawTime);

    const double T = m_settings.animationSpeed * time;
    // The pattern is sin(angle_factor θ + angular phase) × cos(frequency r - radial phase),
    // worked out in single precision with the frame's phases reduced to turns first.
    using namespace ilo::fastmath;
    const float angularPhase = turnsOf(m_settings.time_angle_factor * T);
    const float radialPhase = turnsOf(m_settings.time_radius_factor * T);
    const float frequency = float((1.0 + 0.5 * audio.low) * m_settings.radius_factor);
    const float radialScale = image.height() > 500 ? 500.0f / float(image.height()) : 1.0f;
    PatternTerms terms;
    terms.angleTurns = float(double(m_settings.angle_factor) / kTwoPi);
    terms.angularPhase = angularPhase;
    terms.radialTurns = float(double(frequency) * double(radialScale) / kTwoPi);
    terms.radialPhase = radialPhase;
    const bool palette = m_settings.useCustomPalette;
    const QColor first = m_settings.color1;
    const QColor second = m_settings.color2;
    const std::vector<QRgb> &wheel = hueWheel();

    const PolarTables &tables = *m_tables;
    const int width = image.width();
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    ilo::parallelRows(image.height(), [&](int begin, int end) {
        TintMemo tint(time, audio.mid, audio.high, scale);
        // The tinted colour of each hue wheel entry, worked out on first use.
        std::vector<QRgb> tintedWheel(wheel.size(), 0);
        std::vector<quint8> known(wheel.size(), 0);
        std::vector<float> cs(static_cast<size_t>(width));
        std::vector<int> hues(static_cast<size_t>(width));
        for (int y = begin; y < end; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
            const size_t row = size_t(width) * size_t(y);
            const float *angles = tables.angle.data() + row;
            const float *radii = tables.radius.data() + row;
            float *c = cs.data();
            int *hueIndex = hues.data();
            patternRow(angles, radii, c, hueIndex, width, terms);
            if (palette) {
                for (int x = 0; x < width; ++x) {
                    const float u = float(bounded(c[x] / 2.0f, 0.0, 1.0));
                    auto mix = [u](int a, int b) { return int(float(a) + u * float(b - a)); };
                    line[x] = tint(qRgb(mix(first.red(), second.red()),
                                        mix(first.green(), second.green()),
                                        mix(first.blue(), second.blue())));
                }
                continue;
            }
            for (int x = 0; x < width; ++x) {
                const size_t index = size_t(hueIndex[x]);
                if (!known[index]) {
                    tintedWheel[index] = tint(wheel[index]);
                    known[index] = 1;
                }
                line[x] = tintedWheel[index];
            }
        }
    });
    return image;
}
