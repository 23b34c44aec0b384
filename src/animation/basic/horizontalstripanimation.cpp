/*
 * Draws pairs of vertical strips that leave the middle of the frame and fade out. No strip is
 * stored between frames: the set of live pairs is derived from the time, then each pair's age
 * gives its distance from the centre and its opacity. The audio levels alter the spawn interval
 * and the lifetime in each frame, so spawn times are relative to that frame's interval. The strips
 * are painted into a single pixel row, which is then copied to the whole picture.
 */
#include "horizontalstripanimation.h"

#include "basiccolor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace ilo::basic;

namespace {

// More pairs than this cannot be alive at once in any picture worth drawing (the lifetime is at
// most 140 s and the interval at least 0.01 s); the bound keeps absurd settings from hanging.
constexpr long long kMaxVisiblePairs = 20000;

} // namespace

HorizontalStripAnimation::HorizontalStripAnimation(const ilo::HorizontalStripSettings &settings)
    : m_settings(settings)
{
}

QList<HorizontalStripAnimation::Strip>
HorizontalStripAnimation::visibleStrips(double time, double interval, double lifetime)
{
    QList<Strip> strips;
    // The negated comparisons also turn away NaN.
    if (!std::isfinite(time) || !(interval > 0.0) || !(lifetime >= 0.0) || time < 0.0)
        return strips;

    // Pair i is alive when 0 <= time - i × interval <= lifetime.
    const double last = std::floor(time / interval);
    // The range is one wider than needed at both ends, since the divisions may round; the age test
    // below decides.
    const double first = std::max(0.0, std::ceil((time - lifetime) / interval) - 1.0);
    if (!std::isfinite(last) || last - first > kMaxVisiblePairs)
        return strips;

    for (double i = first; i <= last + 1.0; i += 1.0) {
        const double spawnTime = i * interval;
        const double age = time - spawnTime;
        if (age < 0.0 || age > lifetime)
            continue;
        Strip strip;
        strip.spawnTime = spawnTime;
        strip.lifetime = lifetime;
        // Depends on the pair number alone, so a pair keeps its factor from frame to frame. It
        // lies from 0.85 to just under 1.3 (pair 2 gives 1.14) and scales how far the pair splits,
        // not how thick it is.
        strip.widthFactor = std::fmod(0.37 * i, 0.45) + 0.85;
        strips.append(strip);
    }
    return strips;
}

void HorizontalStripAnimation::drawVerticalStrip(QPainter &painter, double x,
                                                 const ilo::HorizontalStripSettings &settings,
                                                 double alpha, double low)
{
    const double height = painter.device() ? painter.device()->height() : 0;
    const double glow = (1.0 + 0.5 * low) * settings.glowSize;
    const double core = (1.0 + 0.4 * low) * settings.lineWidth;
    if (!std::isfinite(x) || !std::isfinite(glow) || !std::isfinite(core))
        return;

    // setAlpha replaces the line colour's own alpha. The glow reaches `glow` pixels beyond each
    // side of the core: sizes 10 and 4 without bass give a band 24 wide around a core of 4.
    QColor glowColor = settings.lineColor;
    glowColor.setAlpha(std::clamp(truncToInt((1.0 + 0.3 * low) * alpha * 70.0), 0, 255));
    painter.fillRect(QRectF(x - core / 2.0 - glow, 0, 2.0 * glow + core, height), glowColor);

    QColor coreColor = settings.lineColor;
    coreColor.setAlpha(std::clamp(truncToInt(255.0 * alpha), 0, 255));
    painter.fillRect(QRectF(x - core / 2.0, 0, core, height), coreColor);
}

void HorizontalStripAnimation::paintStrips(QPainter &painter, int width, double time,
                                           double scale, const AudioFrameData &audio) const
{
    const double cx = width / 2.0;
    const double interval = std::max(0.01, m_settings.spawnInterval / (1.0 + 0.4 * audio.mid));
    const double lifetime =
        1.4 / std::max(0.01, (1.0 + 0.5 * audio.high) * m_settings.speedFactor);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Strip &strip : visibleStrips(time, interval, lifetime)) {
        const double age = time - strip.spawnTime;
        const double p = clampReal(strip.lifetime > 0.0 ? age / strip.lifetime : 1.0, 0.0, 1.0);
        // The square of p makes the strips speed up outwards: halfway through its life a pair has
        // covered a quarter of its distance.
        const double split =
            strip.widthFactor * m_settings.maxSplit * (1.0 + 0.8 * audio.low) * p * p;
        // Full strength for the first three quarters of the life, then a straight fall to 0; p =
        // 0.9 gives 0.4.
        double fade = p <= 0.75 ? 1.0 : 1.0 - (p - 0.75) / 0.25;
        fade = clampReal(fade, 0.0, 1.0) * scale;
        drawVerticalStrip(painter, cx - split, m_settings, fade, audio.low);
        drawVerticalStrip(painter, cx + split, m_settings, fade, audio.low);
    }
}

QImage HorizontalStripAnimation::renderFrame(QSize size, double time, double scale,
                                             const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    // Every strip covers whole columns over a flat background, so all rows are equal: paint one
    // row and copy it down, instead of blending each strip over the full height.
    QImage row(image.width(), 1, QImage::Format_ARGB32_Premultiplied);
    // The background ignores `scale`, which only weakens the strips.
    row.fill(m_settings.backgroundColor);
    {
        // The inner block ends the painter before the row's pixels are read.
        QPainter painter(&row);
        paintStrips(painter, image.width(), time, scale, audio);
    }
    const uchar *source = row.constScanLine(0);
    const size_t bytes = static_cast<size_t>(image.width()) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), source, bytes);
    return image;
}
