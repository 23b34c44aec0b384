/*
 * Draws one line of text as a filled outline whose position builds up from call to call.
 * renderFrame measures the stretched text, then under a lock finds the MotionState for its size,
 * direction and screen mode, advances it by the time since its last use, and copies out position
 * and hue for drawing after the lock is released. The picture therefore depends on earlier calls
 * as well as on the time passed in. Text, font and speed are not part of the key, so changing them
 * carries on the running motion.
 */
#include "slidingtextanimation.h"

#include "animationcolour.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

using namespace ilo::anim;

namespace {

// x and y are the text's top-left corner in pixels. vx and vy hold only a sign for the bounce, the
// speed being applied separately. phase counts radians on the circle and sides on the square.
struct MotionState {
    bool initialized = false;
    double lastTime = 0.0;
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double phase = 0.0;
    double hue = 0.0;
};

// Guards the table and the states in it. The lock must span the whole update, because an insertion
// by another thread can move the entries and leave a held reference dangling.
QMutex g_stateMutex;
QHash<quint64, MotionState> g_states;

struct Step {
    int dx;
    int dy;
};

// Unit steps of the straight directions 0 to 7, y growing downward.
constexpr Step kSteps[8] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

constexpr double kHalfSqrt2 = 0.7071067811865475;

// One axis of the bounce: position moves by velocity × distance and reflects at 0 and range.
void bounceAxis(double &position, double &velocity, double distance, double range)
{
    position += velocity * distance;
    // Text at least as large as the frame leaves no room on this axis, so it stays pinned at 0 and
    // keeps its velocity.
    if (range <= 0.0) {
        position = 0.0;
        return;
    }
    if (position < 0.0) {
        position = -position;
        velocity = std::abs(velocity);
    } else if (position > range) {
        // Reflects the overshoot: with range 100, position 95 and a step of 10, 105 becomes 95 and
        // the velocity turns negative.
        position = 2.0 * range - position;
        velocity = -std::abs(velocity);
    }
    // A step longer than the range can reflect past the opposite end: with range 10, 35 becomes
    // -15, which is brought back to 0.
    position = bounded(position, 0.0, range);
}

} // namespace

SlidingTextAnimation::SlidingTextAnimation(const ilo::SlidingTextSettings &settings)
    : m_settings(settings)
{
}

quint64 SlidingTextAnimation::stateKey(QSize size, int direction, int screenMode)
{
    // Narrowing to unsigned before widening keeps a negative direction from spreading sign bits
    // over the size fields: -1 becomes 255.
    return (quint64(quint16(size.width())) << 48) | (quint64(quint16(size.height())) << 32)
        | (quint64(quint8(direction)) << 8) | quint64(quint8(screenMode));
}

QImage SlidingTextAnimation::renderFrame(QSize size, double rawTime, double scale,
                                         const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.backColor);
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = std::max(0, size.width());
    const double H = std::max(0, size.height());
    const double k = heightUnit(size.height(), 500.0);

    QFont font;
    if (!m_settings.fontFamily.isEmpty())
        font.setFamily(m_settings.fontFamily);
    // Bass enlarges the font itself, so the text's extent and the room left to move in change from
    // frame to frame. The lower limit of 1 is needed because Qt requires a positive pixel size.
    font.setPixelSize(std::clamp(toInt(m_settings.size * (1.0 + 0.8 * audio.low) * k), 1, 4096));
    font.setBold(true);
    // Written as a comparison so that a not-a-number scale also falls back to 0.05.
    const double ws = m_settings.widthScale > 0.05 ? m_settings.widthScale : 0.05;
    const double hs = m_settings.heightScale > 0.05 ? m_settings.heightScale : 0.05;
    const QFontMetricsF metrics(font);
    const double tw = metrics.horizontalAdvance(m_settings.text) * ws;
    const double th = metrics.height() * hs;
    const double ascent = metrics.ascent() * hs;
    const double v = 100.0 * m_settings.speedFactor;
    const double q = m_settings.perpOffset / 100.0;
    const int direction = m_settings.direction;
    const bool straight = direction >= 0 && direction < 8;
    const int dx = straight ? kSteps[direction].dx : 0;
    const int dy = straight ? kSteps[direction].dy : 0;

    double x = 0.0;
    double y = 0.0;
    double hue = 0.0;
    {
        QMutexLocker locker(&g_stateMutex);
        MotionState &state = g_states[stateKey(size, direction, m_settings.screenMode)];
        const double RX = std::max(0.0, W - tw);
        const double RY = std::max(0.0, H - th);
        double ox = 0.0;
        double oy = 0.0;
        // The offset acts across the travel. For horizontal motion a perpOffset of 100 gives oy =
        // RY / 2, which added to the centred RY / 2 puts the text at the bottom edge; -100 puts it
        // at the top.
        if (dx != 0 && dy == 0) {
            oy = RY * q / 2.0;
        } else if (dx == 0 && dy != 0) {
            ox = RX * q / 2.0;
        } else if (dx != 0 && dy != 0) {
            const double e = std::min(RX, RY) * q / 2.0;
            ox = -dy * kHalfSqrt2 * e;
            oy = dx * kHalfSqrt2 * e;
        }
        if (!state.initialized) {
            state.initialized = true;
            state.lastTime = t;
            state.x = RX / 2.0 + ox;
            state.y = RY / 2.0 + oy;
            state.vx = dx;
            state.vy = dy;
            state.phase = 0.0;
            state.hue = 0.0;
        }
        // A backward jump or a gap above half a second counts as no movement, and the next frame
        // continues from the new time. Calls repeating the same time get dt 0, so objects sharing
        // a key don't move it twice for one instant.
        double dt = t - state.lastTime;
        state.lastTime = t;
        if (dt < 0.0 || dt > 0.5)
            dt = 0.0;
        const double step = m_settings.paused ? 0.0 : dt;

        if (straight && m_settings.screenMode == ilo::SlidingTextBounceInside) {
            if (dx != 0)
                bounceAxis(state.x, state.vx, v * step, RX);
            else
                state.x = RX / 2.0 + ox;
            // The axis without travel is recomputed every frame, so the text stays in place across
            // it while its size follows the audio.
            if (dy != 0)
                bounceAxis(state.y, state.vy, v * step, RY);
            else
                state.y = RY / 2.0 + oy;
            x = state.x;
            y = state.y;
        } else if (straight) {
            if (dx != 0)
                state.x += dx * v * step;
            else
                state.x = RX / 2.0 + ox;
            if (dy != 0)
                state.y += dy * v * step;
            else
                state.y = RY / 2.0 + oy;
            // Wraps only once the text is wholly outside. On a diagonal, leaving by either axis
            // resets both, so the text starts again from a corner.
            if ((dx > 0 && state.x >= W) || (dx < 0 && state.x <= -tw)
                || (dy > 0 && state.y >= H) || (dy < 0 && state.y <= -th)) {
                if (dx > 0)
                    state.x = ox - tw;
                else if (dx < 0)
                    state.x = W + ox;
                if (dy > 0)
                    state.y = oy - th;
                else if (dy < 0)
                    state.y = H + oy;
            }
            x = state.x;
            y = state.y;
        } else if (direction == 8 || direction == 9) {
            state.phase += m_settings.speedFactor * (direction == 8 ? 1.0 : -1.0) * step;
            // The radius leaves room for the text's longer side: an 800 × 600 frame with 200 × 50
            // text gives 300 - 100 = 200.
            const double R = std::max(0.0, std::min(W, H) / 2.0 - std::max(tw, th) / 2.0);
            x = R * std::cos(state.phase) + W / 2.0 - tw / 2.0;
            y = R * std::sin(state.phase) + H / 2.0 - th / 2.0;
        } else if (direction == 10 || direction == 11) {
            state.phase += m_settings.speedFactor * (direction == 10 ? 0.5 : -0.5) * step;
            // Each unit of L is one side of the path. fmod keeps the sign, so a phase of -0.5
            // becomes 3.5, halfway up the left side.
            double L = std::fmod(state.phase, 4.0);
            if (L < 0.0)
                L += 4.0;
            if (L < 1.0) {
                x = L * RX;
                y = 0.0;
            } else if (L < 2.0) {
                x = RX;
                y = (L - 1.0) * RY;
            } else if (L < 3.0) {
                x = RX - (L - 2.0) * RX;
                y = RY;
            } else {
                x = 0.0;
                y = RY - (L - 3.0) * RY;
            }
        } else {
            x = (W - tw) / 2.0;
            y = (H - th) / 2.0;
        }
        // A broken speed must not leave the shared motion stuck at NaN for every later frame.
        if (!std::isfinite(state.x) || !std::isfinite(state.y) || !std::isfinite(state.phase)) {
            state.x = RX / 2.0 + ox;
            state.y = RY / 2.0 + oy;
            state.phase = 0.0;
        }
        if (!std::isfinite(x) || !std::isfinite(y)) {
            x = RX / 2.0 + ox;
            y = RY / 2.0 + oy;
        }
        // Uses dt rather than step, so the hue keeps turning while the motion is paused.
        state.hue = std::fmod(state.hue + 0.5 * m_settings.hueSpeed * dt, 360.0);
        if (!std::isfinite(state.hue))
            state.hue = 0.0;
        hue = state.hue;
    }

    // Checked after the update, so a call without an image still advances the shared motion.
    if (image.isNull())
        return image;

    QColor colour = m_settings.textColor;
    if (!m_settings.useFixedColor)
        colour = QColor::fromHsvF(hueFraction(0.25 * (x + y) + hue), 1.0f, 1.0f, 1.0f);
    applyAudioTint(colour, t, audio.mid, audio.high);
    fadeByScale(colour, scale);

    QPainterPath path;
    path.addText(QPointF(0.0, 0.0), font, m_settings.text);
    // Scaling comes first, then the move. The path's baseline lies at 0, so adding the scaled
    // ascent makes y the top of the text.
    const QTransform transform = QTransform::fromScale(ws, hs) * QTransform::fromTranslate(x, y + ascent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(transform.map(path));
    return image;
}
