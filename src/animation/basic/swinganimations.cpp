/*
 * Draws a line with a fading tail that sweeps along one axis, and a pair of crossing bars that
 * swing on sine curves. Both single-line effects copy their settings into SwingParams and share
 * renderSwing, which gets the line's place and heading from swingPosition and then paints the tail
 * before the line. The two-bar effect computes its own path. Positions are worked out afresh from
 * time and audio levels, with nothing carried from one frame to the next.
 */
#include "swinganimations.h"

#include "basiccolor.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace ilo::basic;

namespace {

// Pixels kept free at both ends of the travel; the tail length is also measured against these
// turning points.
constexpr double kSwingMargin = 10.0;

// Where the swinging line is along its axis, and which way it heads.
struct SwingPosition
{
    double pos = 0.0;
    bool forward = true; // right for the horizontal swing, down for the vertical one
};

// The settings both swing directions have in common. The callers fill it by position, so the order
// of the fields must match their initialiser lists.
struct SwingParams
{
    double animationSpeed;
    int tailLength;
    double lineWidth;
    QColor lineColor;
    int direction;
};

// Maps a travelled distance to a place on the axis. Travel is at least 1, so the modulus is not
// zero even when the frame is smaller than its margins. For a length of 220 the travel is 200; in
// the two-way mode a distance of 250 is past the turn and gives 400 - 250 + 10 = 160, heading
// back.
SwingPosition swingPosition(double length, double distance, int direction)
{
    const double travel = std::max(1.0, length - 2.0 * kSwingMargin);
    SwingPosition result;
    switch (direction) {
    case ilo::SwingBoth: {
        const double p = safeFmod(distance, 2.0 * travel);
        if (p <= travel) {
            result.pos = kSwingMargin + p;
        } else {
            result.pos = 2.0 * travel - p + kSwingMargin;
            result.forward = false;
        }
        break;
    }
    // Starts at the far margin, moves to the near one, then jumps back to the far end instead of
    // turning.
    case ilo::SwingLeftOrUpOnly:
        result.pos = kSwingMargin + travel - safeFmod(distance, travel);
        result.forward = false;
        break;
    case ilo::SwingRightOrDownOnly:
        result.pos = kSwingMargin + safeFmod(distance, travel);
        break;
    // An unknown direction parks the line at the frame edge. That lies outside the margin, so
    // renderSwing shortens its tail to nothing.
    default:
        result.pos = 0.0;
        break;
    }
    return result;
}

// The line and its tail along one axis; `vertical` swaps the axes (a horizontal line moving
// up and down).
QImage renderSwing(QSize size, double time, double scale, const AudioFrameData &audio,
                   const SwingParams &params, bool vertical)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // The background is opaque black whatever scale is; scale fades just the line and its tail.
    image.fill(QColor(0, 0, 0, 255));

    const double length = vertical ? image.height() : image.width();
    const double across = vertical ? image.width() : image.height();
    const double distance = time * 100.0 * params.animationSpeed * (1.0 + 4.0 * audio.high);
    const SwingPosition at = swingPosition(length, distance, params.direction);

    QColor c = params.lineColor;
    if (audio.mid > 0.05)
        c = tintedByMid(c, hueDrift(time), audio.mid);
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);

    const double quarter = length / 4.0;
    // Distance to the nearer turning point. Within a quarter of the length it shortens the tail,
    // so the tail folds in before the line turns. With length 400 and pos 60, m is 50 and f is
    // 0.5, so a tailLength of 10 gives 25 pixels instead of 50.
    const double m = std::min(std::max(0.0, at.pos - kSwingMargin),
                              std::max(0.0, length - kSwingMargin - at.pos));
    const double f = (quarter > 0.0 && m < quarter) ? m / quarter : 1.0;
    const double tail = 5.0 * params.tailLength * f;
    const double end = clampReal(at.forward ? at.pos - tail : at.pos + tail, 0.0, length);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A tail of a pixel or less is skipped, as the gradient would have almost no distance to run
    // over.
    if (params.tailLength > 0 && std::fabs(at.pos - end) > 1.0) {
        const QPointF from = vertical ? QPointF(0, end) : QPointF(end, 0);
        const QPointF to = vertical ? QPointF(0, at.pos) : QPointF(at.pos, 0);
        // The gradient runs from tail end to line, so the transparent stop trails for either
        // heading; the band below needs the smaller coordinate and a positive extent instead.
        QLinearGradient gradient(from, to);
        gradient.setColorAt(0.0, withAlphaF(c, 0.0));
        gradient.setColorAt(1.0, withAlphaF(c, scale));
        const double lo = std::min(at.pos, end);
        const double extent = std::fabs(at.pos - end);
        const QRectF band = vertical ? QRectF(0, lo, across, extent) : QRectF(lo, 0, extent, across);
        painter.setPen(Qt::NoPen);
        painter.fillRect(band, gradient);
    }

    // The fraction is dropped: a width of 3 at bass 0.5 gives 5.25, hence 5. A result of 0 still
    // draws, since QPen treats width 0 as a one-pixel cosmetic pen.
    const int width = truncToInt(params.lineWidth * (1.0 + 1.5 * audio.low));
    painter.setPen(QPen(withAlphaF(c, scale), std::max(0, width)));
    painter.setBrush(Qt::NoBrush);
    if (vertical)
        painter.drawLine(QPointF(0, at.pos), QPointF(across, at.pos));
    else
        painter.drawLine(QPointF(at.pos, 0), QPointF(at.pos, across));
    return image;
}

} // namespace

// ---- Horizontal Swing ----

HorizontalSwingAnimation::HorizontalSwingAnimation(const ilo::HorizontalSwingSettings &settings)
    : m_settings(settings)
{
}

QImage HorizontalSwingAnimation::renderFrame(QSize size, double time, double scale,
                                             const AudioFrameData &audio)
{
    const SwingParams params{m_settings.animationSpeed, m_settings.tailLength, m_settings.lineWidth,
                             m_settings.lineColor, m_settings.currentDirection};
    return renderSwing(size, time, scale, audio, params, false);
}

// ---- Vertical Swing ----

VerticalSwingAnimation::VerticalSwingAnimation(const ilo::VerticalSwingSettings &settings)
    : m_settings(settings)
{
}

QImage VerticalSwingAnimation::renderFrame(QSize size, double time, double scale,
                                           const AudioFrameData &audio)
{
    const SwingParams params{m_settings.animationSpeed, m_settings.tailLength, m_settings.lineWidth,
                             m_settings.lineColor, m_settings.currentDirection};
    return renderSwing(size, time, scale, audio, params, true);
}

// ---- Two Lines ----

TwoSwingsAnimation::TwoSwingsAnimation(const ilo::TwoSwingsSettings &settings)
    : m_settings(settings)
{
}

QImage TwoSwingsAnimation::renderFrame(QSize size, double time, double scale,
                                       const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(m_settings.backgroundColor);

    const double angle = time * 3.0 * m_settings.speedFactor;
    QColor c = m_settings.swingColor;
    if (m_settings.randomize) {
        // The seed changes four times a second, so frames from 0.5 up to 0.75 s share one colour.
        // The draws go into named variables because the evaluation order of constructor arguments
        // is unspecified.
        ilo::SeededRandom generator = seededGenerator(floorToInt(time / 0.25), 111u);
        const int first = static_cast<int>(generator.bounded(256u));
        const int second = static_cast<int>(generator.bounded(256u));
        const int third = static_cast<int>(generator.bounded(256u));
        c = QColor(third, second, first, 255);
    }
    if (audio.high > 0.1)
        c = lighterByLevel(c, 150.0, audio.high);
    c = withAlphaF(c, scale);

    const double w = image.width();
    const double h = image.height();
    const double s = h / 600.0 > 0.0 ? h / 600.0 : 1.0;
    // Bar thickness is set for a frame 600 pixels high and scales with the height: 20 becomes 40
    // at 1200.
    const double t = m_settings.swingWidth * s * (1.0 + 0.8 * audio.low);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // Half the thickness is taken off the swing so the bar stops at the edge: with w = 800 and t =
    // 40, x runs from 20 to 780. The factor 0.6 on the other axis makes the joint path repeat
    // after an angle of 10 pi.
    const double x = std::sin(angle) * (cx - t / 2.0) + cx;
    const double y = std::cos(0.6 * angle) * (cy - t / 2.0) + cy;
    // Extreme settings or times can yield infinities or NaN; the frame then shows the background
    // alone.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(t))
        return image;

    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    painter.drawRect(QRectF(x - t / 2.0, 0, t, h));
    // Where the bars cross, a translucent colour is blended twice and looks stronger.
    painter.drawRect(QRectF(0, y - t / 2.0, w, t));
    return image;
}
