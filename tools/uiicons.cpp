/*
 * Builds the interface icons as a list of relative paths paired with drawing closures, and turns
 * one such entry into an image on request. all() paints nothing: the closures run when render()
 * hands them a painter already scaled so that a 64 x 64 square, y pointing down, fills the shorter
 * side of the picture. The small shape helpers compose most of the icons and communicate only
 * through that painter, so its current pen and brush are shared state. The helpers leave their
 * last pen set, but those that fill put the brush back to none, because outline shapes drawn
 * afterwards would otherwise be filled. Within an icon, later strokes cover earlier ones, so the
 * order of calls is part of the drawing.
 */
#include "uiicons.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace uiicons {

namespace {

// The style: light strokes, one accent, round ends, a 64-unit square with 6 units of margin.
const QColor kLight(235, 235, 235);
const QColor kAccent(240, 130, 32);
// Widths are in units of the 64-unit square and grow with the picture, since the pens are not
// cosmetic: 4 units become 8 pixels at size 128.
constexpr double kStroke = 4.0;
constexpr double kThin = 2.5;

// The round caps reach half the width past each end point, so a default stroke ending at 56 covers
// up to 58. End coordinates near the margin have to allow for this.
QPen pen(const QColor &colour, double width = kStroke, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    return p;
}

// Draws a filled triangle with its point at tip; from only gives the direction, its distance does
// not matter. Both edges are size long and 30 degrees off the axis, which makes the triangle
// equilateral and about 0.87 * size deep.
void arrowHead(QPainter &p, QPointF tip, QPointF from, const QColor &colour, double size = 9)
{
    // The line runs backwards from the tip, so adding to its angle moves to the two rear corners.
    const QLineF back(tip, from);
    // The y difference is negated to get a counter-clockwise angle from the painter's downward y
    // axis, and the sines below are negated to convert back. Both signs have to change together.
    // For an arrow from (24, 32) to (58, 32) the rear corners land at about x = 50.2, y = 27.5 and
    // 36.5.
    const double angle = std::atan2(-(back.dy()), back.dx());
    const double spread = M_PI / 6;
    const QPointF a = tip + QPointF(std::cos(angle + spread) * size, -std::sin(angle + spread) * size);
    const QPointF b = tip + QPointF(std::cos(angle - spread) * size, -std::sin(angle - spread) * size);
    p.setPen(pen(colour, kThin));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{tip, a, b});
    p.setBrush(Qt::NoBrush);
}

// Draws the shaft first and the head over its end. The head keeps its default size of 9 whatever
// the width, so a much wider shaft would show beside it.
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour, double width = kStroke)
{
    const QLineF line(from, to);
    QLineF shaft = line;
    // setLength keeps the start point and moves the end, leaving the shaft 6 units short of the
    // tip. With the default width the round cap then ends 4 units short, inside the head, instead
    // of blunting the point. The clamp keeps a line shorter than 6 from getting a negative length.
    shaft.setLength(std::max(0.0, line.length() - 6));
    p.setPen(pen(colour, width));
    p.drawLine(shaft);
    arrowHead(p, to, from, colour);
}

// Outlines a window with a title bar line. Nothing is filled, so it relies on the brush being
// unset.
void window(QPainter &p)
{
    p.setPen(pen(kLight));
    p.drawRoundedRect(QRectF(8, 12, 42, 34), 4, 4);
    p.drawLine(QPointF(8, 21), QPointF(50, 21));
}

// Covers the lower right of whatever is already drawn with an accent disc spanning 33 to 59 on
// both axes, so it has to be called last. The sign is a dark minus, and plus adds the vertical
// stroke through the same centre.
void badge(QPainter &p, bool plus)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(46, 46), 13, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(30, 30, 30), 4));
    p.drawLine(QPointF(39, 46), QPointF(53, 46));
    if (plus)
        p.drawLine(QPointF(46, 39), QPointF(46, 53));
}

// The lens edge at 45 degrees lies at about 26 + 16 * 0.707 = 37.3, so the handle starting at 38
// touches it. The lens centre (26, 26) is where the zoom icons put their plus and minus.
void magnifier(QPainter &p)
{
    p.setPen(pen(kLight));
    p.drawEllipse(QPointF(26, 26), 16, 16);
    p.setPen(pen(kLight, 7));
    p.drawLine(QPointF(38, 38), QPointF(56, 56));
}

void bars(QPainter &p, const std::array<QRectF, 2> &rects)
{
    p.setPen(pen(kLight, kThin));
    // The light colour at alpha 70 of 255 gives a faint body inside the full-strength outline.
    p.setBrush(QColor(235, 235, 235, 70));
    for (const QRectF &r : rects)
        p.drawRoundedRect(r, 2, 2);
    p.setBrush(Qt::NoBrush);
}

void alignLine(QPainter &p, QPointF a, QPointF b)
{
    p.setPen(pen(kAccent));
    p.drawLine(a, b);
}

// Draws three quarters of a circle of radius 20 around (32, 32), turning counter-clockwise, with a
// head at the end of the turn.
void circularArrow(QPainter &p, const QColor &colour)
{
    p.setPen(pen(colour, 5));
    const QRectF circle(12, 12, 40, 40);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock for positive
    // values: it starts at 60 degrees and spans 270. The same two numbers appear in the head's
    // angle below and must change with these.
    p.drawArc(circle, 60 * 16, 270 * 16);
    // The head at the arc's end (angle 330 degrees), pointing along the turn.
    const double end = (60.0 + 270.0) * M_PI / 180.0;
    const QPointF tip(32 + 20 * std::cos(end), 32 - 20 * std::sin(end));
    // A point half a radian earlier on the circle; the chord from it to the arc's end stands in
    // for the tangent as the head's direction.
    const QPointF before(32 + 20 * std::cos(end - 0.5), 32 - 20 * std::sin(end - 0.5));
    // The tip is pushed half a chord, about 5 units, beyond the arc's end. The head is about 10.4
    // units deep, so the end of the thick arc stays covered by it.
    arrowHead(p, tip + (tip - before) * 0.5, before, colour, 12);
}

// The order in which an address pattern numbers a 4 x 4 grid: picture N shows the pattern whose
// index maps to N (the fixture window's table), the start corner and the first direction from
// its entry in the pattern list, serpentine for odd patterns.
constexpr int kPatternPicture[16] = {9, 13, 2, 6, 1, 5, 12, 16, 10, 14, 3, 7, 4, 8, 11, 15};

// Where a numbering starts and which way it runs first. A false flag means the opposite: right,
// top, or columns before rows. The entries are positional, so the field order must match the table
// below.
struct PatternStart {
    bool left;
    bool bottom;
    bool horizontalFirst;
};

// "Bottom Left to Bottom Right", "Bottom Left to Top Left", "Bottom Right to Bottom Left",
// "Bottom Right to Top Right", "Top Left to Bottom Left", "Top Left to Top Right",
// "Top Right to Bottom Right", "Top Right to Top Left".
constexpr PatternStart kPatternStarts[8] = {
    {true, true, true},   {true, true, false},  {false, true, true},  {false, true, false},
    {true, false, false}, {true, false, true},  {false, false, false}, {false, false, true},
};

// Finds the pattern for the picture number, lists the 16 grid points in numbering order and joins
// them. Picture 10 is found at index 8, so it uses start 4 (left, top, vertical first) and is not
// serpentine: it runs down each column from the top left.
void addressPattern(QPainter &p, int picture)
{
    // A number outside 1 to 16 matches no entry and is drawn as pattern 0.
    int pattern = 0;
    for (int i = 0; i < 16; ++i)
        if (kPatternPicture[i] == picture)
            pattern = i;
    // Patterns come in pairs sharing one start, the odd one of each pair being serpentine. Picture
    // 13 is index 1, so it has start 0 with alternate rows reversed.
    const PatternStart start = kPatternStarts[pattern / 2];
    const bool serpentine = pattern % 2 == 1;
    // Columns and rows 0 to 3 map to 14, 26, 38 and 50, which centres the grid on 32.
    const auto at = [](int column, int row) { return QPointF(14 + 12 * column, 14 + 12 * row); };

    QList<QPointF> order;
    for (int line = 0; line < 4; ++line) {
        for (int step = 0; step < 4; ++step) {
            const int along = (serpentine && line % 2 == 1) ? 3 - step : step;
            const int x0 = start.left ? 0 : 3;
            const int y0 = start.bottom ? 3 : 0;
            const int dx = start.left ? 1 : -1;
            const int dy = start.bottom ? -1 : 1;
            // The line counter moves along the second direction and the position along the first,
            // so swapping their roles turns rows into columns.
            order << (start.horizontalFirst ? at(x0 + dx * along, y0 + dy * line)
                                            : at(x0 + dx * line, y0 + dy * along));
        }
    }
    for (int i = 0; i + 1 < order.size(); ++i) {
        // Segments 3-4, 7-8 and 11-12 lead from one line to the next. Without the serpentine they
        // cross the grid back to the starting side, and are drawn thin and dashed to set them
        // apart from the numbering direction.
        const bool jump = !serpentine && (i + 1) % 4 == 0;
        p.setPen(jump ? pen(kLight, 1.5, Qt::DashLine) : pen(kAccent, 3));
        p.drawLine(order.at(i), order.at(i + 1));
    }
    // The last segment always lies within a line, since each line has four points, so the head
    // shows the running direction and not a jump.
    arrowHead(p, order.last(), order.at(order.size() - 2), kAccent, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(kLight);
    // The dots come after the lines to cover their joints, and the larger start dot comes last to
    // cover the ordinary one at the same point.
    for (const QPointF &dot : order)
        p.drawEllipse(dot, 2.6, 2.6);
    p.setBrush(kAccent);
    p.drawEllipse(order.first(), 5, 5);
    p.setBrush(Qt::NoBrush);
}

// Draws cells + 1 lines each way, both borders included. cells is a divisor and must be at least
// 1. An area from 10 to 54 with 4 cells gives lines at 10, 21, 32, 43 and 54.
void grid(QPainter &p, const QRectF &area, int cells, const QPen &linePen)
{
    p.setPen(linePen);
    for (int i = 0; i <= cells; ++i) {
        const double x = area.left() + area.width() * i / cells;
        const double y = area.top() + area.height() * i / cells;
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

} // namespace

// Returns a fresh list on each call. The closures outlive this function, so whatever they use from
// it has to be captured by value; a reference to a local would dangle by the time render() calls
// them.
QList<Icon> all()
{
    QList<Icon> icons;
    // Capturing the list by reference is fine here because add itself is used only inside this
    // function. It leaves canvas at its default of 64 x 64.
    const auto add = [&icons](const QString &path, std::function<void(QPainter &)> draw) {
        icons.append({path, std::move(draw)});
    };

    // ---- main window
    add(QStringLiteral("Add-Window-icon.png"), [](QPainter &p) { window(p); badge(p, true); });
    add(QStringLiteral("Remove-Window-icon.png"), [](QPainter &p) { window(p); badge(p, false); });
    add(QStringLiteral("artnet-configuration-icon.png"), [](QPainter &p) {
        const QPointF hub(32, 34);
        const QList<QPointF> nodes{{12, 14}, {52, 14}, {12, 54}, {52, 54}};
        // The spokes run from centre to centre, so the hub disc is painted last to cover the point
        // where they meet.
        p.setPen(pen(kLight, kThin));
        for (const QPointF &n : nodes)
            p.drawLine(hub, n);
        p.setPen(pen(kLight));
        for (const QPointF &n : nodes)
            p.drawEllipse(n, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(hub, 9, 9);
    });
    add(QStringLiteral("device-manager.png"), [](QPainter &p) {
        for (int i = 0; i < 3; ++i) {
            // Rows are 12 high and 16 apart, at 10, 26 and 42, which leaves 4 units between them.
            const QRectF unit(8, 10 + 16 * i, 48, 12);
            p.setPen(pen(kLight, kThin));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(unit, 3, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(i == 0 ? kAccent : kLight);
            p.drawEllipse(QPointF(48, unit.center().y()), 2.5, 2.5);
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(kLight, 2));
            p.drawLine(QPointF(14, unit.center().y()), QPointF(30, unit.center().y()));
        }
    });
    add(QStringLiteral("exit_icon.png"), [](QPainter &p) {
        p.setPen(pen(kLight));
        p.drawPolyline(QPolygonF{{36, 18}, {36, 8}, {10, 8}, {10, 56}, {36, 56}, {36, 46}});
        arrow(p, QPointF(24, 32), QPointF(58, 32), kAccent);
    });
    add(QStringLiteral("loop.png"), [](QPainter &p) { circularArrow(p, kLight); });
    add(QStringLiteral("network_log_icon.png"), [](QPainter &p) {
        p.setPen(pen(kLight, kThin));
        for (int y : {12, 22, 32})
            p.drawLine(QPointF(10, y), QPointF(54, y));
        p.setPen(pen(kAccent));
        p.drawPolyline(QPolygonF{{8, 48}, {20, 48}, {26, 38}, {32, 56}, {38, 44}, {44, 48}, {56, 48}});
    });
    add(QStringLiteral("patch_editor.png"), [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        for (int x : {12, 24, 36})
            for (int y : {12, 24, 36})
                p.drawEllipse(QPointF(x, y), 3.5, 3.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kAccent, 6));
        p.drawLine(QPointF(30, 54), QPointF(54, 30));
        p.setPen(pen(kAccent, kThin));
        p.drawLine(QPointF(26, 58), QPointF(30, 54));
    });
    // Draws four diagonal arrows between the corners and points 30 percent of the way out from the
    // centre; (10, 10) pairs with (25.4, 25.4). The flag only swaps the ends, so both icons share
    // the same geometry.
    const auto expandArrows = [](QPainter &p, bool outward) {
        const QPointF centre(32, 32);
        for (const QPointF &corner : {QPointF(10, 10), QPointF(54, 10), QPointF(10, 54), QPointF(54, 54)}) {
            const QPointF inner = centre + (corner - centre) * 0.3;
            if (outward)
                arrow(p, inner, corner, kLight);
            else
                arrow(p, corner, inner, kLight);
        }
    };
    add(QStringLiteral("openExpand.png"), [expandArrows](QPainter &p) { expandArrows(p, true); });
    add(QStringLiteral("closeExpand.png"), [expandArrows](QPainter &p) { expandArrows(p, false); });

    // ---- the main window's patch commands: a page of LEDs, opened or saved
    const auto ledPage = [](QPainter &p) {
        // The page outline has its top right corner cut off between (38, 6) and (50, 18). It must
        // be drawn before the badge or arrow that the patch icons lay over it.
        p.setPen(pen(kLight));
        p.drawPolygon(QPolygonF{{12, 6}, {38, 6}, {50, 18}, {50, 58}, {12, 58}});
        p.setPen(Qt::NoPen);
        p.setBrush(kLight);
        for (int x : {21, 31, 41})
            for (int y : {26, 36, 46})
                p.drawEllipse(QPointF(x, y), 2.8, 2.8);
        p.setBrush(Qt::NoBrush);
    };
    add(QStringLiteral("new - patch.png"), [ledPage](QPainter &p) { ledPage(p); badge(p, true); });
    add(QStringLiteral("open - patch.png"), [ledPage](QPainter &p) {
        ledPage(p);
        // Upwards out of the page for open; the save icon below uses the same column with the
        // arrow pointing down.
        arrow(p, QPointF(46, 60), QPointF(46, 34), kAccent);
    });
    add(QStringLiteral("save - patch.png"), [ledPage](QPainter &p) {
        ledPage(p);
        arrow(p, QPointF(46, 30), QPointF(46, 58), kAccent);
    });

    // ---- presets, devices, canvases
    add(QStringLiteral("add-icon.png"), [](QPainter &p) {
        p.setPen(pen(kAccent, 7));
        p.drawLine(QPointF(32, 12), QPointF(32, 52));
        p.drawLine(QPointF(12, 32), QPointF(52, 32));
    });
    add(QStringLiteral("default-icon.png"), [](QPainter &p) {
        p.setPen(pen(kLight));
        p.drawRoundedRect(QRectF(8, 12, 48, 40), 4, 4);
        p.setPen(pen(kLight, kThin));
        p.setBrush(QColor(235, 235, 235, 70));
        p.drawPolygon(QPolygonF{{12, 48}, {26, 30}, {36, 40}, {42, 34}, {52, 48}});
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(44, 22), 5, 5);
    });
    add(QStringLiteral("arrow.png"), [](QPainter &p) { circularArrow(p, kAccent); });
    add(QStringLiteral("search.png"), [](QPainter &p) { magnifier(p); });
    add(QStringLiteral("move_capture_icon.png"), [](QPainter &p) {
        const QPointF c(32, 32);
        // All four shafts start at the centre, and the accent dot drawn afterwards hides where
        // they join.
        for (const QPointF &end : {QPointF(32, 6), QPointF(32, 58), QPointF(6, 32), QPointF(58, 32)})
            arrow(p, c, end, kLight);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(c, 5, 5);
    });

    // ---- the patch editor's view and tool buttons
    const QString pw = QStringLiteral("patchwindowIcons/");
    add(pw + QStringLiteral("align-left.png"), [](QPainter &p) {
        // Both bars start at x = 14, 4 units from the line at 10, leaving room for half of each
        // stroke.
        bars(p, {QRectF(14, 14, 40, 12), QRectF(14, 38, 26, 12)});
        alignLine(p, QPointF(10, 8), QPointF(10, 56));
    });
    add(pw + QStringLiteral("align-center.png"), [](QPainter &p) {
        // Each bar is centred on the line: 12 + 40 / 2 and 19 + 26 / 2 both give 32. A change of
        // width needs a matching change of x.
        bars(p, {QRectF(12, 14, 40, 12), QRectF(19, 38, 26, 12)});
        alignLine(p, QPointF(32, 8), QPointF(32, 56));
    });
    add(pw + QStringLiteral("align-right.png"), [](QPainter &p) {
        // The right edges agree: 10 + 40 and 24 + 26 both give 50, 4 units before the line at 54.
        bars(p, {QRectF(10, 14, 40, 12), QRectF(24, 38, 26, 12)});
        alignLine(p, QPointF(54, 8), QPointF(54, 56));
    });
    add(pw + QStringLiteral("align-top.png"), [](QPainter &p) {
        bars(p, {QRectF(14, 14, 12, 40), QRectF(38, 14, 12, 26)});
        alignLine(p, QPointF(8, 10), QPointF(56, 10));
    });
    add(pw + QStringLiteral("align-middle.png"), [](QPainter &p) {
        // The same sums as for align-center, turned to the vertical: 12 + 20 and 19 + 13 both give
        // 32.
        bars(p, {QRectF(14, 12, 12, 40), QRectF(38, 19, 12, 26)});
        alignLine(p, QPointF(8, 32), QPointF(56, 32));
    });
    add(pw + QStringLiteral("align-bottom.png"), [](QPainter &p) {
        bars(p, {QRectF(14, 10, 12, 40), QRectF(38, 24, 12, 26)});
        alignLine(p, QPointF(8, 54), QPointF(56, 54));
    });
    add(pw + QStringLiteral("distribute-horizontal.png"), [](QPainter &p) {
        p.setPen(pen(kLight, kThin));
        p.setBrush(QColor(235, 235, 235, 70));
        // Bars 10 wide at a pitch of 19 leave equal gaps of 9. The ticks below stand at the bar
        // centres, 8 + 5 = 13 and so on, so the two lists have to move together.
        for (double x : {8.0, 27.0, 46.0})
            p.drawRoundedRect(QRectF(x, 18, 10, 28), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kAccent, kThin));
        p.drawLine(QPointF(8, 54), QPointF(56, 54));
        for (double x : {13.0, 32.0, 51.0})
            p.drawLine(QPointF(x, 50), QPointF(x, 58));
    });
    add(pw + QStringLiteral("distribute-vertical.png"), [](QPainter &p) {
        p.setPen(pen(kLight, kThin));
        p.setBrush(QColor(235, 235, 235, 70));
        for (double y : {8.0, 27.0, 46.0})
            p.drawRoundedRect(QRectF(18, y, 28, 10), 2, 2);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(kAccent, kThin));
        p.drawLine(QPointF(54, 8), QPointF(54, 56));
        for (double y : {13.0, 32.0, 51.0})
            p.drawLine(QPointF(50, y), QPointF(58, y));
    });
    add(pw + QStringLiteral("flip-x.png"), [](QPainter &p) {
        p.setPen(pen(kAccent, kThin, Qt::DashLine));
        p.drawLine(QPointF(32, 6), QPointF(32, 58));
        p.setPen(pen(kLight, kThin));
        p.setBrush(kLight);
        // The filled half and the hollow half mirror each other about x = 32: 26 pairs with 38 and
        // 8 with 56. The brush has to be cleared between them to keep the second one hollow.
        p.drawPolygon(QPolygonF{{26, 16}, {26, 48}, {8, 48}});
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF{{38, 16}, {38, 48}, {56, 48}});
    });
    add(pw + QStringLiteral("flip-y.png"), [](QPainter &p) {
        p.setPen(pen(kAccent, kThin, Qt::DashLine));
        p.drawLine(QPointF(6, 32), QPointF(58, 32));
        p.setPen(pen(kLight, kThin));
        p.setBrush(kLight);
        // Mirrored about y = 32 in the same way, 26 with 38 and 8 with 56.
        p.drawPolygon(QPolygonF{{16, 26}, {48, 26}, {48, 8}});
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF{{16, 38}, {48, 38}, {48, 56}});
    });
    add(pw + QStringLiteral("axes.png"), [](QPainter &p) {
        // Both arrows start at (12, 52), so the light vertical axis, drawn second, lies on top at
        // the origin.
        arrow(p, QPointF(12, 52), QPointF(58, 52), kAccent);
        arrow(p, QPointF(12, 52), QPointF(12, 6), kLight);
    });
    add(pw + QStringLiteral("show-grid.png"), [](QPainter &p) {
        grid(p, QRectF(10, 10, 44, 44), 4, pen(kLight, kThin));
    });
    add(pw + QStringLiteral("pattern_enabled.png"), [](QPainter &p) { addressPattern(p, 10); });
    add(pw + QStringLiteral("zoom_in.png"), [](QPainter &p) {
        magnifier(p);
        p.setPen(pen(kAccent));
        p.drawLine(QPointF(18, 26), QPointF(34, 26));
        p.drawLine(QPointF(26, 18), QPointF(26, 34));
    });
    add(pw + QStringLiteral("zoom-out.png"), [](QPainter &p) {
        magnifier(p);
        p.setPen(pen(kAccent));
        p.drawLine(QPointF(18, 26), QPointF(34, 26));
    });
    add(pw + QStringLiteral("zoom-patch.png"), [](QPainter &p) {
        // Fit everything in view: the view's corners closing in on a grid of LEDs.
        p.setPen(pen(kLight));
        // dx and dy are the signs that lead from each corner into the picture, so both 12-unit
        // legs point inwards: (56, 8) goes to (44, 8) and (56, 20).
        for (const auto &[corner, dx, dy] :
             {std::tuple{QPointF(8, 8), 1, 1}, std::tuple{QPointF(56, 8), -1, 1},
              std::tuple{QPointF(8, 56), 1, -1}, std::tuple{QPointF(56, 56), -1, -1}}) {
            p.drawLine(corner, corner + QPointF(12 * dx, 0));
            p.drawLine(corner, corner + QPointF(0, 12 * dy));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        for (int x : {24, 32, 40})
            for (int y : {24, 32, 40})
                p.drawEllipse(QPointF(x, y), 2.8, 2.8);
    });
    add(pw + QStringLiteral("zoom-select-patch.png"), [](QPainter &p) {
        p.setPen(pen(kAccent, kThin, Qt::DashLine));
        p.drawRect(QRectF(6, 6, 30, 24));
        p.setPen(pen(kLight));
        // A smaller lens than magnifier() draws, moved down and right so that the dashed selection
        // stays visible behind it. The brush is still unset here, so the rectangle shows through.
        p.drawEllipse(QPointF(34, 36), 12, 12);
        p.setPen(pen(kLight, 6));
        p.drawLine(QPointF(43, 45), QPointF(57, 59));
    });
    add(pw + QStringLiteral("zoom-acces.png"), [](QPainter &p) {
        // Back to the origin: the axes' crossing inside a target.
        p.setPen(pen(kLight, kThin));
        p.drawLine(QPointF(32, 6), QPointF(32, 58));
        p.drawLine(QPointF(6, 32), QPointF(58, 32));
        p.setPen(pen(kAccent));
        p.drawEllipse(QPointF(32, 32), 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(32, 32), 4, 4);
    });

    // ---- the fixture window's address patterns
    // (shown stretched over the window's 321 x 281 picture label)
    for (int n = 1; n <= 16; ++n) {
        // The number is captured by value, so each closure keeps its own picture after the loop
        // has moved on.
        add(QStringLiteral("AddressTypes/%1.png").arg(n), [n](QPainter &p) { addressPattern(p, n); });
        // This changes the entry just appended, so it has to follow its add directly.
        icons.last().canvas = QSize(321, 281);
    }

    // ---- the scheduling overview's buttons
    add(QStringLiteral("scheduling/settings.png"), [](QPainter &p) {
        p.setPen(pen(kLight, 5));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            // Eight teeth, 45 degrees apart, run from radius 16 to 25. The ring drawn next has
            // radius 15 and a 4-unit stroke reaching 17, so it overlaps the inner ends and joins
            // them up.
            p.drawLine(QPointF(32 + 16 * std::cos(a), 32 + 16 * std::sin(a)),
                       QPointF(32 + 25 * std::cos(a), 32 + 25 * std::sin(a)));
        }
        p.setPen(pen(kLight));
        p.drawEllipse(QPointF(32, 32), 15, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(32, 32), 6, 6);
    });
    add(QStringLiteral("scheduling/playlist.png"), [](QPainter &p) {
        p.setPen(pen(kLight));
        for (int y : {16, 32, 48})
            p.drawLine(QPointF(22, y), QPointF(56, y));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        for (int y : {16, 32, 48})
            p.drawEllipse(QPointF(11, y), 4, 4);
    });
    return icons;
}

// Scales the icon's canvas by size / 64 and centres the square drawing in it. A 321 x 281 canvas
// at size 64 gives a square of side 281, moved 20 pixels to the right and scaled by about 4.39.
QImage render(const Icon &icon, int size)
{
    // Dividing by 64.0 keeps the fraction; an integer division would give 0 for sizes below 64.
    // QSize rounds each side to a whole pixel.
    const QSize pixels = icon.canvas * (size / 64.0);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the ground must be cleared before anything is
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Held as a double so that halving an odd difference in the next line keeps the half pixel.
    const double side = std::min(pixels.width(), pixels.height());
    // The move comes before the scaling, so it is measured in pixels, not in units of the drawing.
    painter.translate((pixels.width() - side) / 2, (pixels.height() - side) / 2);
    painter.scale(side / 64.0, side / 64.0);
    icon.draw(painter);
    // Ends painting on the image before it is handed back, rather than leaving that to the
    // painter's destructor after the return value has been formed.
    painter.end();
    return image;
}

} // namespace uiicons
