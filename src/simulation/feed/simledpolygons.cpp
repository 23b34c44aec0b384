/*
 * Turns the fixtures of one patch group into scene-space outlines, one per kinetic item and LED:
 * grid positions are laid out, fitted into the canvas item's rectangle and passed through the
 * item's transforms. A fixture is matched to its canvas item by group, corvane and fixture index;
 * without an item it adds to neither output list. The optional channel layout is appended in the
 * same order as the outlines, so entries of both lists pair up by position.
 */
#include "simledpolygons.h"

#include "patcheditor/leditem.h"
#include "patch/fixturebox.h"

#include <QtMath>

#include <cmath>

namespace {

// Linear search in which the first match wins. A null list gives the same null answer as a missing
// entry, so the caller needs one test for both.
const PatchWindow::LedItemS *findItem(const QList<PatchWindow::LedItemS> *ledItems, int group,
                                      int corvane, int fixture)
{
    if (!ledItems)
        return nullptr;
    for (const PatchWindow::LedItemS &entry : *ledItems) {
        if (entry.grpIndex == group && entry.corvIndex == corvane && entry.fixIndex == fixture)
            return &entry;
    }
    return nullptr;
}

// A role of value n inside the range sets bit n - 1, so n = 3 would add 4. Roles outside the range
// add nothing, and a repeated role leaves the mask as it is.
quint8 maskOf(const std::array<int, ilo::kLedChannelSlots> &roles)
{
    quint8 mask = 0;
    for (int role : roles) {
        if (role >= ilo::ChannelRed && role <= ilo::ChannelWarmWhite)
            mask |= quint8(1u << (role - 1));
    }
    return mask;
}

} // namespace

QList<QPolygonF> collectGroupLedPolygons(Core::Group &group,
                                         const QList<PatchWindow::LedItemS> *ledItems,
                                         int groupIndex, int &maxColumn, int &maxRow,
                                         QList<SimLedChannelInfo> *layout, int *runCounter)
{
    QList<QPolygonF> result;
    // Reset here, so both values describe this group alone and not the ones handled before it.
    maxColumn = 0;
    maxRow = 0;

    for (int c = 0; c < int(group.corvanes.size()); ++c) {
        const Core::Corvane *corvane = group.corvanes[size_t(c)].get();
        if (!corvane)
            continue;
        for (int f = 0; f < int(corvane->fixtures.size()); ++f) {
            const Core::Fixture *fixture = corvane->fixtures[size_t(f)].get();
            if (!fixture)
                continue;
            const PatchWindow::LedItemS *entry = findItem(ledItems, groupIndex, c, f);
            if (!entry || !entry->item)
                continue;
            const LedItem *item = entry->item;

            // A QTransform product applies its left factor first: the corner warp acts in item
            // coordinates, then the scene transform places the result.
            const QTransform itemTransform = item->getCornerWarp() * item->sceneTransform();
            const QRectF rect = item->getRect();
            // A rectangle of almost no height counts as square, which avoids dividing by zero.
            const double aspect = rect.height() > 1e-6 ? rect.width() / rect.height() : 1.0;
            const double pitchV = 3.0 * item->getResizeFactor();
            const double pitchH = aspect * pitchV;

            QList<QPointF> points;
            points.reserve(int(fixture->kinetics.size() + fixture->leds.size()));
            // The extremes start reversed so that the first placed point replaces all four.
            double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
            auto place = [&](const ilo::GridPosition &position) {
                const int column = std::get<0>(position);
                const int row = std::get<1>(position);
                // The item's own layout, stretched across by the box's aspect.
                const QPointF laid = ilo::fixtureLayoutPoint(*fixture, position, pitchV);
                const QPointF point(aspect * laid.x(), laid.y());
                minX = std::min(minX, point.x());
                minY = std::min(minY, point.y());
                maxX = std::max(maxX, point.x());
                maxY = std::max(maxY, point.y());
                maxColumn = std::max(maxColumn, column);
                maxRow = std::max(maxRow, row);
                points.append(point);
            };
            for (const Core::KineticItem &kinetic : fixture->kinetics)
                place(kinetic.position);
            for (const Core::LED &led : fixture->leds)
                place(led.position);

            if (layout) {
                // Kinetic items get a default entry to hold their place; without it the LED
                // entries after them would slide against their outlines.
                for (size_t k = 0; k < fixture->kinetics.size(); ++k)
                    layout->append(SimLedChannelInfo{});
                // Without a counter the run is the fixture's index in its corvane, so numbers
                // repeat from one corvane to the next.
                int run = f;
                if (runCounter)
                    run = (*runCounter)++;
                for (const Core::LED &led : fixture->leds)
                    layout->append(SimLedChannelInfo{maskOf(led.channels), run});
            }

            if (points.isEmpty())
                continue;
            // The points are cell centres, so half a pitch is added on each side. Centres from x =
            // 0 to 9 with pitchH 3 give bounds from -1.5 to 10.5; a rectangle 24 wide then gives
            // sx = 24 / 12 = 2, and the first cell starts exactly at rect.left().
            const QRectF bounds(QPointF(minX - pitchH / 2, minY - pitchV / 2),
                                QPointF(maxX + pitchH / 2, maxY + pitchV / 2));
            const double sx = bounds.width() <= 1e-6 ? 1.0 : rect.width() / bounds.width();
            const double sy = bounds.height() <= 1e-6 ? 1.0 : rect.height() / bounds.height();
            auto fit = [&](const QPointF &q) {
                return QPointF(rect.left() + sx * (q.x() - bounds.left()),
                               rect.top() + sy * (q.y() - bounds.top()));
            };
            for (const QPointF &p : points) {
                const QRectF cell(p.x() - pitchH / 2, p.y() - pitchV / 2, pitchH, pitchV);
                QPolygonF polygon;
                polygon.reserve(5);
                // The first corner is repeated to close the outline, hence five points.
                for (const QPointF &corner : {cell.topLeft(), cell.topRight(), cell.bottomRight(),
                                              cell.bottomLeft(), cell.topLeft()})
                    polygon.append(itemTransform.map(fit(corner)));
                result.append(polygon);
            }
        }
    }
    return result;
}
