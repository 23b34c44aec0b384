/*
 * Draws a time scale with a play cursor and turns left-button presses and drags into cursor times.
 * A time sits at x = m_scale * seconds - m_offset, and scrubTo() applies the inverse to the mouse
 * position. Scrubbing moves the cursor through setCursorPos(), as outside callers do, so both
 * repaint the same strips and emit the same signal. Snapping to the given times is kept in
 * m_snapped, which also picks the cursor's colour and is cleared on release.
 */
#include "timelineruler.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

TimelineRuler::TimelineRuler(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(30);
    setStyleSheet(QStringLiteral("background-color: #2b2b2b;"));
    // Without tracking, move events arrive only while a button is held.
    setMouseTracking(false);
    // The paint event fills the whole ruler first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TimelineRuler::setScale(double pixelsPerSecond)
{
    m_scale = pixelsPerSecond;
    update();
}

void TimelineRuler::setOffset(int offset)
{
    // A growing offset moves the content left: from 100 to 102 gives dx = -2.
    const int dx = m_offset - offset;
    if (dx == 0)
        return;
    m_offset = offset;
    // A jump of a full width or more leaves no shown pixels to reuse.
    if (std::abs(dx) >= width() || !isVisible()) {
        update();
        return;
    }
    // The playback clock scrolls the timeline a pixel or two at every tick: the ticks, labels
    // and cursor already shown move along (and with them the strips still to be repainted), and
    // only the uncovered edge is painted.
    scroll(dx, 0);
}

void TimelineRuler::setCursorPos(double seconds)
{
    if (seconds == m_cursor)
        return;
    // Only the strips under the old and the new cursor change.
    update(cursorStrip(m_cursor));
    // The old strip is requested before this assignment, because afterwards the old position is
    // lost. Negative times become 0, and the signal carries the clamped value.
    m_cursor = std::max(0.0, seconds);
    update(cursorStrip(m_cursor));
    emit cursorPositionChanged(m_cursor);
}

QRect TimelineRuler::cursorStrip(double seconds) const
{
    const double cx = m_scale * seconds - m_offset;
    // Just beyond the edges the marks can still reach into view, hence the margin; further out the
    // empty rectangle makes update() do nothing.
    if (cx < -8.0 || cx > width() + 8.0)
        return QRect();
    // The cursor's marks reach 5 px to each side; antialiasing touches one more.
    return QRect(int(std::floor(cx)) - 7, 0, 15, height());
}

double TimelineRuler::majorInterval(double pixelsPerSecond)
{
    // Picks the shortest interval whose labelled ticks lie at least 20 px apart, with 10 s as the
    // fallback: 50 px/s gives 1 s, 10 px/s gives 5 s, 3 px/s gives 10 s.
    if (pixelsPerSecond >= 20.0)
        return 1.0;
    if (5.0 * pixelsPerSecond >= 20.0)
        return 5.0;
    return 10.0;
}

void TimelineRuler::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        scrubTo(event->position().x(), event->modifiers() & Qt::ShiftModifier);
}

void TimelineRuler::mouseMoveEvent(QMouseEvent *event)
{
    // A move event reports no single button, so the held ones are tested.
    if (event->buttons() & Qt::LeftButton)
        scrubTo(event->position().x(), event->modifiers() & Qt::ShiftModifier);
}

void TimelineRuler::mouseReleaseEvent(QMouseEvent *)
{
    if (m_snapped) {
        m_snapped = false;
        update();
    }
    // Sent on every release, even when nothing was snapped.
    emit cursorSnapChanged(false, m_cursor);
}

void TimelineRuler::scrubTo(double x, bool shift)
{
    if (m_scale <= 0)
        return;
    const double t = std::max(0.0, (m_offset + x) / m_scale);
    if (!shift) {
        // Distances are in pixels, so the pull feels the same at every scale. At 50 px/s a snap
        // time of 4.0 s catches the mouse at 4.15 s (7.5 px) but not at 4.25 s (12.5 px). Starting
        // at 11 lets a distance of exactly 10 count, and on a tie the earlier list entry wins.
        double best = 11.0;
        bool found = false;
        double snapTo = 0.0;
        for (double s : m_snapTimes) {
            const double distance = std::abs(s - t) * m_scale;
            if (distance <= 10.0 && distance < best) {
                best = distance;
                snapTo = s;
                found = true;
            }
        }
        if (found) {
            if (!m_snapped) {
                m_snapped = true;
                // The colour changes, and setCursorPos() repaints nothing if the cursor already
                // stands at the snap time.
                update();
            }
            setCursorPos(snapTo);
            emit cursorSnapChanged(true, snapTo);
            return;
        }
    }
    // Reached when no snap time is near or Shift is held, so pressing Shift during a drag releases
    // the snap.
    if (m_snapped) {
        m_snapped = false;
        update();
        emit cursorSnapChanged(false, t);
    }
    const double interval = majorInterval(m_scale);
    const double step = interval * m_scale;
    const double g = std::round(t / interval) * interval;
    // Whole ticks attract within 5% of their spacing, with or without Shift: at 50 px/s that is
    // 2.5 px, so 3.04 s becomes 3.0 and 3.06 s stays.
    setCursorPos(std::abs(t - g) * m_scale <= 0.05 * step ? g : t);
}

void TimelineRuler::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect dirty = event->rect();
    p.fillRect(dirty, QColor(43, 43, 43));
    if (m_scale <= 0)
        return;
    QFont f = font();
    f.setPointSize(8);
    p.setFont(f);
    p.setPen(QColor(150, 150, 150));
    const double interval = majorInterval(m_scale);
    const double step = interval * m_scale;
    const int bottom = height() - 1;
    // Starts at the tick at or left of the edge, so its label can still show: offset 120 with a
    // step of 50 gives i0 = 2 and firstX = -20.
    const long long i0 = (long long)(m_offset / step);
    const double firstX = double(i0) * step - m_offset;
    for (double x = firstX; x < width(); x += step) {
        // The small addition keeps a quotient such as 2.9999999999 from being cut down to the
        // previous tick.
        const long long index = i0 + (long long)((x - firstX) / step + 1e-9);
        const long long seconds = (long long)(double(index) * interval);
        const int ix = int(x);
        // A label reaches about 40 px to the right of its tick; ticks whose marks and label
        // lie outside the repainted part are not drawn.
        if (std::max(ix + int(step), ix + 60) < dirty.left() - 1)
            continue;
        if (ix > dirty.right() + 1)
            break;
        p.drawLine(ix, bottom, ix, bottom - m_majorTickLength);
        // Minutes are not carried into hours: 3725 s reads 62:05.
        const QString label = QStringLiteral("%1:%2")
                                  .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
        m_labels.draw(p, QPointF(int(x + 2), bottom - m_majorTickLength), label);
        // Four short ticks split each interval into fifths, 10 px apart at a step of 50.
        for (int j = 1; j <= 4; ++j) {
            const double mx = x + j * step / 5.0;
            if (mx < width())
                p.drawLine(int(mx), bottom, int(mx), bottom - 5);
        }
    }
    const double cx = m_scale * m_cursor - m_offset;
    if (cx >= 0 && cx <= width()) {
        // Switched on only after the ticks, which stay crisp; the cursor is drawn last so it lies
        // over ticks and labels.
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c = m_snapped ? QColor(255, 140, 0) : QColor(255, 0, 0);
        p.setPen(c);
        p.setBrush(c);
        const double h = height();
        p.drawLine(QPointF(cx, 0), QPointF(cx, h));
        p.drawPolygon(QPolygonF({QPointF(cx, h), QPointF(cx - 5, h - 8), QPointF(cx + 5, h - 8)}));
        p.drawPolygon(QPolygonF({QPointF(cx, 0), QPointF(cx - 5, 0), QPointF(cx - 5, 10),
                                 QPointF(cx, 15), QPointF(cx + 5, 10), QPointF(cx + 5, 0)}));
    }
}

#include "moc_timelineruler.cpp"
