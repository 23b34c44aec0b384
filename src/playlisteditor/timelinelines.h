#pragma once

// Lines of the playlist timeline that are repainted at every tick of the preview clock, drawn
// with the same pixels as a plain line item but without Qt's costly routes.

#include "clockglyphs.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsLineItem>
#include <QTextLayout>

// A dotted separator between two layers of the playlist timeline. It spans the whole scene,
// tens of thousands of pixels for a long playlist, and Qt's raster engine dashes a line over its
// whole length before it clips it: the play cursor's repaint at every tick of the preview clock
// paid for all of it. So only the part a repaint exposes is drawn, from a whole dash period of the
// line's start: the dots stay where they are in the scene when the view scrolls.
class TimelineTrackLine : public QGraphicsLineItem
{
public:
    TimelineTrackLine(const QLineF &line, const QPen &pen, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // The part of a left-to-right horizontal `line` drawn with a pen of at most one pixel that
    // covers `exposed`, starting a whole dash period from the line's start; null when none is
    // exposed. Any other line (or pen) is returned whole.
    static QLineF exposedPart(const QLineF &line, const QPen &pen, const QRectF &exposed);
};

// The play cursor's line across the timeline. Qt's raster engine hands a translucent line that
// is not clipped to one rectangle (the view clips to the region it repaints, here the cursor's
// old and new places) to its pool threads in parts, some 80 us of hand-over for a line of 231
// pixels; clipped to a rectangle, the same pixels take about 2 us. So the line is drawn inside
// its own whole-pixel bounding rectangle.
class TimelineCursorLine : public QGraphicsLineItem
{
public:
    explicit TimelineCursorLine(QGraphicsItem *parent = nullptr);

    // The plain line item's bounding rectangle, to the last bit. The line moves at every tick
    // of the preview clock and the scene asks for the rectangle several times per move; the
    // plain item strokes its whole outline for each answer, while the rectangle of an upright
    // line with a square cap is its ends pushed out by half the pen's width.
    QRectF boundingRect() const override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
};

// The play cursor's time beside its line, a new text at every tick of the preview clock. It is
// drawn as Qt's simple text item draws its text (a layout of one line per text line, filled
// with the brush, no outline), but the layout made for the bounding rectangle when the text
// changes is the one painted: the plain item lays the text out (shapes it) once more for each
// paint.
class TimelineCursorText : public QGraphicsItem
{
public:
    explicit TimelineCursorText(QGraphicsItem *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setFont(const QFont &font);
    void setBrush(const QBrush &brush);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    void layOut();
    void setBounds(const QRectF &bounds);

    QString m_text;
    QFont m_font;
    QBrush m_brush{Qt::black};
    QTextLayout m_layout;
    // A clock's text is put together from the font's glyphs without shaping where the font
    // allows it (the glyph run the layout would give), else laid out.
    ClockGlyphs m_clock;
    QGlyphRun m_clockRun;
    bool m_composed = false;
    QRectF m_bounds;
};
