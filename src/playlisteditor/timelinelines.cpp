/*
 * Implements three scene items that keep the cost of frequent repaints low. The track line cuts
 * itself down to the exposed part before drawing, and the cursor line computes its bounds directly
 * and clips its painting to them. The cursor text does its layout work when text or font changes,
 * and painting only replays the stored result. Its m_composed flag records which of two stored
 * results, glyph run or text layout, is current.
 */
#include "timelinelines.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <numeric>

TimelineTrackLine::TimelineTrackLine(const QLineF &line, const QPen &pen, QGraphicsItem *parent)
    : QGraphicsLineItem(line, parent)
{
    setPen(pen);
    // The view hands over the part it repaints, not the whole line.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
}

QLineF TimelineTrackLine::exposedPart(const QLineF &line, const QPen &pen, const QRectF &exposed)
{
    // The cut below assumes a horizontal line running left to right, since it works on x alone.
    if (line.y1() != line.y2() || line.x1() > line.x2() || pen.widthF() > 1.0)
        return line;
    const QList<qreal> pattern = pen.style() == Qt::SolidLine ? QList<qreal>() : pen.dashPattern();
    const double period = std::accumulate(pattern.cbegin(), pattern.cend(), 0.0);
    const double left = line.x1();
    const double right = line.x2();
    // Qt restarts the dashes of a line that starts outside the device at the device's edge, so
    // the part starts inside the exposed pixels, on the first whole period from the line's start.
    double from = std::max(left, exposed.left() - 1.0);
    // With a period of 3, a line starting at 0 and exposed.left() at 101, from goes from 100 up to
    // 102, the start of the 34th period. Without this rounding the dots would shift with each
    // differently exposed part.
    if (period > 0.0)
        from = left + std::ceil((from - left) / period) * period;
    const double to = std::min(right, exposed.right() + 1.0);
    // No overlap gives a null line, which paint() tests for before drawing.
    if (to <= from)
        return QLineF();
    return QLineF(from, line.y1(), to, line.y1());
}

void TimelineTrackLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QLineF part = exposedPart(line(), pen(), option->exposedRect);
    if (part.isNull())
        return;
    painter->setPen(pen());
    painter->drawLine(part);
}

TimelineCursorLine::TimelineCursorLine(QGraphicsItem *parent) : QGraphicsLineItem(parent) { }

QRectF TimelineCursorLine::boundingRect() const
{
    const QLineF l = line();
    const QPen &p = pen();
    const double w = p.widthF();
    // The shortcut holds only for an upright, downward, solid line with a square cap and a scaling
    // pen. For x 100, y 0 to 231 and width 2 it gives x 99 to 101 and y -1 to 232.
    if (l.x1() != l.x2() || l.y1() > l.y2() || w <= 0.0 || p.isCosmetic()
        || p.capStyle() != Qt::SquareCap || p.style() != Qt::SolidLine)
        return QGraphicsLineItem::boundingRect();
    // From the corners, as the outline's control points give it (a width taken from the two
    // edges, not the pen's width itself).
    return QRectF(QPointF(l.x1() - w / 2, l.y1() - w / 2), QPointF(l.x2() + w / 2, l.y2() + w / 2));
}

void TimelineCursorLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                               QWidget *widget)
{
    painter->save();
    // toAlignedRect() rounds outward, so partly covered edge pixels survive, and IntersectClip
    // keeps the clip already set by the view.
    painter->setClipRect(boundingRect().toAlignedRect(), Qt::IntersectClip);
    QGraphicsLineItem::paint(painter, option, widget);
    painter->restore();
}

TimelineCursorText::TimelineCursorText(QGraphicsItem *parent) : QGraphicsItem(parent) { }

void TimelineCursorText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void TimelineCursorText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    // The glyph source has to match the new font before layOut() composes from it.
    m_clock = ClockGlyphs(font);
    layOut();
}

void TimelineCursorText::setBrush(const QBrush &brush)
{
    // A brush changes neither glyphs nor size, so a repaint is enough.
    m_brush = brush;
    update();
}

void TimelineCursorText::layOut()
{
    qreal clockWidth = 0.0;
    m_composed = m_clock.compose(m_text, &m_clockRun, &clockWidth);
    // On success m_layout is left untouched and may still hold an earlier text, so paint() must go
    // by m_composed.
    if (m_composed) {
        setBounds(QRectF(0, 0, clockWidth, m_clock.lineHeight()));
        update();
        return;
    }
    QString shown = m_text;
    // QTextLayout breaks lines at the line separator character, not at a newline.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_layout.setText(shown);
    m_layout.setFont(m_font);
    m_layout.setCacheEnabled(true);
    m_layout.beginLayout();
    // No line width is set, so each call takes the text up to the next separator; an invalid line
    // ends the loop.
    while (m_layout.createLine().isValid()) {
    }
    m_layout.endLayout();
    double width = 0.0;
    double y = 0.0;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        QTextLine line = m_layout.lineAt(i);
        width = std::max(width, line.naturalTextWidth());
        // QTextLine is a handle into the layout, so positioning this local copy moves the stored
        // line.
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    setBounds(m_text.isEmpty() ? QRectF() : QRectF(0, 0, width, y));
    update();
}

void TimelineCursorText::setBounds(const QRectF &bounds)
{
    // Equal bounds return early, which is why layOut() calls update() itself: a new text of the
    // same size must still be repainted.
    if (bounds == m_bounds)
        return;
    // Must come before m_bounds changes, as the scene still needs the old rectangle to keep its
    // index right and clear the old area.
    prepareGeometryChange();
    m_bounds = bounds;
}

QRectF TimelineCursorText::boundingRect() const
{
    return m_bounds;
}

void TimelineCursorText::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(m_font);
    QPen pen;
    pen.setBrush(m_brush);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (m_composed)
        painter->drawGlyphRun(QPointF(0, 0), m_clockRun);
    else
        m_layout.draw(painter, QPointF(0, 0));
}
