/*
 * Renders each frame of a colour wipe from the time passed in, keeping nothing between calls, so
 * frames can be asked for in any order. One of two functions turns the time into a wipe state: a
 * single repeating sweep, or a list of layers played in turn. The audio levels then push the
 * progress and tint the colour, and the result is painted as a gradient with an almost hard edge
 * over the background. Random colours and directions are seeded from the cycle number, so they
 * hold still while a sweep runs.
 */
#include "colorwipeanimation.h"

#include "basiccolor.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ilo::basic;

namespace {

// The wipe's state in one frame: what lies under it, its colour, its progress and direction.
struct WipeState
{
    QColor background = QColor(0, 0, 0, 255);
    QColor color = QColor(0, 0, 0, 0);
    double progress = 0.0;
    int direction = 0;
};

// Start and end points of the eight wipe directions; any other value wipes left to right.
QLineF wipeLine(int direction, double w, double h)
{
    switch (direction) {
    case 1: return QLineF(w, 0, 0, 0);
    case 2: return QLineF(0, 0, 0, h);
    case 3: return QLineF(0, h, 0, 0);
    case 4: return QLineF(0, 0, w, h);
    case 5: return QLineF(w, h, 0, 0);
    case 6: return QLineF(w, 0, 0, h);
    case 7: return QLineF(0, h, w, 0);
    default: return QLineF(0, 0, w, 0);
    }
}

QColor randomWipeColor(quint32 seed)
{
    ilo::SeededRandom generator(seed);
    return QColor::fromHsv(static_cast<int>(generator.bounded(360u)), 200, 255, 255);
}

// One cycle is a sweep of `wipe` seconds followed by a hold of waitTime. With wipe 2 and waitTime
// 1, time 7 falls in cycle 2 at phase 1, which gives progress 0.5.
WipeState singleLayerState(const ilo::ColorWipeSettings &settings, double time, double wipe)
{
    WipeState state;
    state.color = settings.color;
    state.direction = settings.direction;
    // With lock the sweep runs once and then stays full; the fixed seed keeps the random colour
    // constant from then on.
    if (settings.lock && time >= wipe) {
        state.progress = 1.0;
        if (settings.randomColor)
            state.color = randomWipeColor(1234u);
        return state;
    }
    const double cycle = settings.waitTime + wipe;
    // A negative waitTime can bring the cycle to zero or below; phase and progress then stay at 0
    // instead of being divided by it.
    const int cycleIndex = cycle > 0.0 ? truncToInt(time / cycle) : 0;
    const double phase = cycle > 0.0 ? safeFmod(time, cycle) : 0.0;
    if (settings.randomColor)
        state.color = randomWipeColor(static_cast<quint32>(cycleIndex) * 1234u);
    state.progress = phase < wipe ? phase / wipe : 1.0;
    return state;
}

// Finds the layer whose time span holds the current phase. With wipe 1 and two layers waiting 1
// and 2 seconds, the total is 5; time 7.5 is cycle 1, phase 2.5, so layer 1 (span 2 to 5) is at
// progress 0.5 over the colour of layer 0.
WipeState multiLayerState(const ilo::ColorWipeSettings &settings, double time, double wipe)
{
    WipeState state;
    const ilo::ColorWipeLayerList &layers = settings.layers;
    if (layers.isEmpty()) {
        state.color = QColor(0, 0, 0, 0); // nothing to wipe: the black background only
        return state;
    }

    double total = 0.0;
    for (const ilo::ColorWipeLayer &layer : layers)
        total += layer.waitTime + wipe;
    // Written as a negation so that NaN also takes the fallback.
    if (!(total > 0.0) || !std::isfinite(total))
        total = 1.0;
    const int cycleIndex = truncToInt(time / total);
    const double phase = safeFmod(time, total);

    // These defaults stand if rounding leaves the phase outside every span: layer 0 at progress 0.
    int active = 0;
    double progress = 0.0;
    double start = 0.0;
    for (int i = 0; i < layers.size(); ++i) {
        const double span = layers[i].waitTime + wipe;
        if (phase >= start && phase < start + span) {
            active = i;
            const double local = phase - start;
            progress = local < wipe ? local / wipe : 1.0;
            break;
        }
        start += span;
    }

    // A layer wipes over the one before it. The first layer starts on black in cycle 0 and on the
    // last layer's colour in later cycles.
    if (active > 0)
        state.background = layers[active - 1].color;
    else if (cycleIndex > 0)
        state.background = layers.last().color;
    state.color = layers[active].color;
    state.progress = progress;
    state.direction = layers[active].direction;
    // The seed joins cycle and layer (cycle 2, layer 1 gives 2001), so the direction is the same
    // in each frame of one sweep.
    if (layers[active].randomDir) {
        ilo::SeededRandom generator(static_cast<quint32>(cycleIndex) * 1000u
                                    + static_cast<quint32>(active));
        state.direction = static_cast<int>(generator.bounded(8u));
    }
    return state;
}

} // namespace

ColorWipeAnimation::ColorWipeAnimation(const ilo::ColorWipeSettings &settings)
    : m_settings(settings)
{
}

QImage ColorWipeAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(QColor(0, 0, 0, 255));

    const double wipe = 1.0 / std::max(0.01, m_settings.speedFactor);
    WipeState state = m_settings.multiLayerEnabled ? multiLayerState(m_settings, time, wipe)
                                                   : singleLayerState(m_settings, time, wipe);

    if (audio.low > 0.1 && state.progress < 1.0)
        state.progress = std::min(1.0, state.progress + 0.15 * audio.low);
    if (audio.high > 0.1)
        state.color = lighterByLevel(state.color, 80.0, audio.high);
    if (audio.mid > 0.05)
        state.color = hueShiftedByLevel(state.color, 45.0, audio.mid);

    // The audio tints also run on the empty state's colour, so transparency is set again here.
    const bool noLayer = m_settings.multiLayerEnabled && m_settings.layers.isEmpty();
    const QColor background = withAlphaF(state.background, scale);
    const QColor color = noLayer ? QColor(0, 0, 0, 0) : withAlphaF(state.color, scale);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), background);

    const QLineF line = wipeLine(state.direction, image.width(), image.height());
    QLinearGradient gradient(line.p1(), line.p2());
    const double p = clampReal(state.progress, 0.0, 1.0);
    gradient.setColorAt(0.0, color);
    // Two stops a thousandth apart form the edge: at p = 0.4 the colour is solid up to 0.4 and
    // gone from 0.401. The clamps keep the stops apart at the ends, so p = 1 gives 0.999 and 1.0.
    gradient.setColorAt(clampReal(p, 0.0, 0.999), color);
    gradient.setColorAt(clampReal(p + 0.001, 0.001, 1.0), Qt::transparent);
    gradient.setColorAt(1.0, Qt::transparent);
    painter.fillRect(image.rect(), gradient);
    return image;
}
