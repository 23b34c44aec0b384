/*
 * Renders effects that colour the whole picture or half of it: a plain or gradient fill, a pulse,
 * a breathing colour and two alternating halves. Each one allocates its image through
 * newWholeFrame, returns early if that is null, bends its colour by the audio levels, applies
 * scale as opacity and then fills. Random colours are seeded with a cycle number taken from time,
 * so a colour holds for its cycle and repeated calls agree without stored state.
 */
#include "wholeframeanimations.h"

#include "basiccolor.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ilo::basic;

namespace {

// Negative dimensions become 0, which makes the image null, so callers test isNull first. The
// pixels are uninitialised, so every caller must fill the image before blending onto it.
QImage newWholeFrame(QSize size)
{
    return QImage(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// ---- Simple Color ----

SimpleColorAnimation::SimpleColorAnimation(const ilo::SimpleColorSettings &settings)
    : m_settings(settings)
{
}

QImage SimpleColorAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = newWholeFrame(size);
    if (image.isNull())
        return image;

    QColor c = m_settings.color;
    if (audio.mid > 0.05)
        c = tintedByMid(c, hueDrift(time), audio.mid);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);
    // Bass washes the colour out: a level of 0.5 takes 25 off the saturation. Qt reports hue -1
    // for greys and accepts it back, so greys survive the round trip.
    if (audio.low > 0.1) {
        int h = 0, s = 0, v = 0, a = 0;
        c.getHsv(&h, &s, &v, &a);
        c.setHsv(h, std::clamp(s - truncToInt(50.0 * audio.low), 0, 255), v, a);
    }
    // Multiplies the colour's own opacity by scale rather than replacing it, so a half-transparent
    // setting at scale 0.5 ends at 0.25.
    c = withAlphaF(c, c.alphaF() * scale);

    const int dir = m_settings.gradientDir;
    if (!m_settings.gradientEnabled || dir == ilo::GradientNone) {
        image.fill(c);
        return image;
    }

    const qreal w = image.width();
    const qreal h = image.height();
    QLinearGradient gradient;
    // The first point carries the chosen colour and the second the end colour, so the up case
    // starts at the bottom edge. Values not listed run downwards.
    switch (dir) {
    case ilo::GradientUp:
        gradient = QLinearGradient(0, h, 0, 0);
        break;
    case ilo::GradientRight:
        gradient = QLinearGradient(0, 0, w, 0);
        break;
    case ilo::GradientLeft:
        gradient = QLinearGradient(w, 0, 0, 0);
        break;
    default:
        gradient = QLinearGradient(0, 0, 0, h);
        break;
    }
    const QColor end = m_settings.gradientWhite ? QColor(255, 255, 255) : QColor(0, 0, 0);
    gradient.setColorAt(0.0, c);
    gradient.setColorAt(1.0, withAlphaF(end, scale));

    // Cleared first so a translucent colour shows over transparency, not over stale memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, w, h), gradient);
    return image;
}

// ---- Fade Pulse ----

BrightnessPulseAnimation::BrightnessPulseAnimation(const ilo::BrightnessPulseSettings &settings)
    : m_settings(settings)
{
}

QImage BrightnessPulseAnimation::renderFrame(QSize size, double time, double scale,
                                             const AudioFrameData &audio)
{
    QImage image = newWholeFrame(size);
    if (image.isNull())
        return image;

    const double boost = 1.0 + 0.5 * audio.low + 0.3 * audio.mid;
    // Length of the fade in seconds: speed 2 gives 0.5. The lower bound turns a zero or negative
    // speed into a 1000 second fade instead of a division by zero.
    const double fade = 1.0 / std::max(0.001, m_settings.speedFactor);
    const double rest = std::max(0.0, m_settings.transitionDuration);
    // A cycle is a fade followed by a rest. With a fade of 0.5 and a rest of 1, time 0.25 is
    // halfway through the fade, and from 0.5 to 1.5 the background shows.
    const double cycle = std::max(0.001, fade + rest);
    const double phase = safeFmod(std::fabs(time), cycle);
    const int cycleIndex = floorToInt(time / cycle);

    QColor c = m_settings.userColor;
    if (m_settings.changeColor)
        c = QColor::fromHsv(seededHue(cycleIndex, 777), 200, 255, 255);

    // Stays 0 during the rest in both modes. Forward mode climbs to the colour and drops back at
    // the rest; reverse mode starts at the full colour and sinks into the background.
    double x = 0.0;
    if (phase < fade) {
        x = clampReal(phase / fade, 0.0, 1.0);
        if (m_settings.reverseMode)
            x = 1.0 - x;
    }
    // Limited to 1 so that loud audio cannot push a channel beyond the target colour.
    const double mix = clampReal(m_settings.pulseIntensity * x * boost, 0.0, 1.0);

    const QColor bg = m_settings.backgroundColor;
    auto channel = [mix](int from, int to) { return truncToInt(from + (to - from) * mix); };
    int r = channel(bg.red(), c.red());
    int g = channel(bg.green(), c.green());
    int b = channel(bg.blue(), c.blue());
    if (audio.high > 0.1) {
        // Treble brightens all three channels equally, by 25 at a level of 0.5. Capping the addend
        // before the sum keeps a huge level from overflowing the int.
        const int add = truncToInt(50.0 * audio.high);
        r = std::min(255, r + std::min(add, 255));
        g = std::min(255, g + std::min(add, 255));
        b = std::min(255, b + std::min(add, 255));
    }
    image.fill(withAlphaF(QColor(r, g, b), scale));
    return image;
}

// ---- Color Breath ----

ColorBreathAnimation::ColorBreathAnimation(const ilo::ColorBreathSettings &settings)
    : m_settings(settings)
{
}

QImage ColorBreathAnimation::renderFrame(QSize size, double time, double scale,
                                         const AudioFrameData &audio)
{
    QImage image = newWholeFrame(size);
    if (image.isNull())
        return image;
    image.fill(QColor(0, 0, 0, 255));

    const double angle = time * 3.0 * m_settings.speedFactor * (1.0 + 3.0 * audio.high);
    // Moves the sine from -1..1 to 0..1 before the bass boost. At angle 0 the breath is 0.5, or
    // 0.75 with full bass; the clamp flattens the peak once the boost would exceed 1.
    const double breath =
        clampReal(((std::sin(angle) + 1.0) / 2.0) * (1.0 + 0.5 * audio.low), 0.0, 1.0);

    QColor c = m_settings.color;
    if (m_settings.changeColor) {
        // One colour for each full turn of the sine. The three draws are taken in a fixed order,
        // because swapping them would change every colour.
        ilo::SeededRandom generator = seededGenerator(floorToInt(angle / (2.0 * M_PI)), 987654u);
        const int r = static_cast<int>(generator.bounded(256u));
        const int g = static_cast<int>(generator.bounded(256u));
        const int b = static_cast<int>(generator.bounded(256u));
        c = QColor(r, g, b, 255);
    }
    // Random colours skip the hue shift, so mid levels affect just the configured colour.
    if (audio.mid > 0.05 && !m_settings.changeColor)
        c = hueShiftedByLevel(c, 120.0, audio.mid);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 100.0, audio.high);
    c = withAlphaF(c, breath * scale);

    QPainter painter(&image);
    // Blended over the opaque black laid down earlier, so a low breath darkens the picture instead
    // of making it transparent.
    painter.fillRect(image.rect(), c);
    return image;
}

// ---- Flash 2 ----

Flash2Animation::Flash2Animation(const ilo::Flash2Settings &settings)
    : m_settings(settings)
{
}

QImage Flash2Animation::renderFrame(QSize size, double time, double scale,
                                    const AudioFrameData &audio)
{
    QImage image = newWholeFrame(size);
    if (image.isNull())
        return image;
    image.fill(m_settings.bgColor);

    // A period of 0 has no cycle: the left half stays lit.
    const double halfCycle = (m_settings.period / 60.0) / std::max(0.01, m_settings.speedFactor);
    // Counts half cycles: a period of 60 at speed 1 lasts 1 second a side, so time 2.5 gives index
    // 2, the left side.
    const int index = halfCycle > 0.0 ? floorToInt(time / halfCycle) : 0;
    // Comparing with 0 also works for negative times, where an odd index leaves -1 rather than 1.
    const bool left = index % 2 == 0;

    QColor c = left ? m_settings.leftColor : m_settings.rightColor;
    // Seeded by the half cycle, so the hue is picked anew at each change of side and holds while
    // that side is lit.
    if (m_settings.randomize)
        c = QColor::fromHsv(seededHue(index, 555), 200, 255, 255);
    if (audio.low > 0.1)
        c = lighterByLevel(c, 120.0, audio.low);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);
    c = withAlphaF(c, scale);

    const int half = image.width() / 2;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    painter.drawRect(left ? QRect(0, 0, half, image.height())
                          : QRect(half, 0, half, image.height()));
    return image;
}
