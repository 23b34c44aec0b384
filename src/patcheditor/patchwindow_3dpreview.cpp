// PatchWindow: the LED positions of the patch as 3D points, for the 3D preview window and the
// main window's 3D view.

#include "patchwindow.h"

#include "leditem.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Keeps an LED beside its layout point between the two passes of appendFixturePoints. The pointer
// borrows from fixture.leds, so an entry must not outlive that call.
struct LocalLedInfo {
    const ilo::LED *led = nullptr;
    QPointF pos;
};

// Entries without an item are passed over, so a caller may dereference item on a non-null result.
// The pointer goes into the list itself and holds only while the list is unchanged.
const PatchWindow::LedItemS *findCanvasEntry(const QList<PatchWindow::LedItemS> &entries, int g,
                                             int c, int f)
{
    for (const PatchWindow::LedItemS &entry : entries) {
        if (entry.item && entry.grpIndex == g && entry.corvIndex == c && entry.fixIndex == f)
            return &entry;
    }
    return nullptr;
}

// The LED's place in the fixture's layout plane, as the fixture item lays its cells out,
// stretched across by the box's aspect.
QPointF layoutPosition(const ilo::Fixture &fixture, const ilo::LED &led, double pitch,
                       double aspect)
{
    const QPointF laid = ilo::fixtureLayoutPoint(fixture, led.position, pitch);
    return QPointF(laid.x() * aspect, laid.y());
}

void appendFixturePoints(const ilo::Fixture &fixture, const LedItem &item,
                         QList<QVector3D> &points)
{
    if (fixture.leds.empty())
        return;
    const QRectF box = item.getRect();
    const double aspect = box.height() > 1e-6 ? box.width() / box.height() : 1.0;
    const double pitch = 3.0 * item.getResizeFactor();
    const double pitchX = pitch * aspect;
    // Qt applies the left factor first: the warp works in item coordinates, and its result then
    // goes to the scene.
    const QTransform warpThenScene = item.getCornerWarp() * item.sceneTransform();

    QList<LocalLedInfo> local;
    local.reserve(qsizetype(fixture.leds.size()));
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const ilo::LED &led : fixture.leds) {
        const QPointF p = layoutPosition(fixture, led, pitch, aspect);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
        local.append(LocalLedInfo{&led, p});
    }
    // Half a pitch on each side gives even a single LED a non-zero extent. With pitchX 6 and LEDs
    // at x 0, 6 and 12, cells runs from -3 to 15; a box 60 wide then puts them 10, 30 and 50 from
    // its left edge.
    const QRectF cells(QPointF(minX - pitchX / 2.0, minY - pitch / 2.0),
                       QPointF(maxX + pitchX / 2.0, maxY + pitch / 2.0));
    const double sx = cells.width() > 1e-6 ? box.width() / cells.width() : 1.0;
    const double sy = cells.height() > 1e-6 ? box.height() / cells.height() : 1.0;
    // A point meets these steps last to first: cells corner to the origin, scaling, then the box
    // corner.
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(sx, sy);
    fit.translate(-cells.left(), -cells.top());

    const float zStep = float(pitch);
    for (const LocalLedInfo &info : std::as_const(local)) {
        const QPointF s = warpThenScene.map(fit.map(info.pos));
        const float posZ = float(std::get<2>(info.led->position));
        // Depth bypasses the warp and the scene transform: it is the LED's third coordinate times
        // the pitch, under the same 0.25 as x and y.
        points.append(QVector3D(0.25f * float(s.x()), 0.25f * float(s.y()), 0.25f * zStep * posZ));
    }
}

} // namespace

// Points come in group, corvane, fixture, LED order. Fixtures without a canvas item add none, so a
// point's index is not a running LED number over the patch.
QList<QVector3D> PatchWindow::buildLed3DPositions() const
{
    QList<QVector3D> points;
    if (!core)
        return points;
    for (int g = 0; g < core->groups.size(); ++g) {
        const Core::Group &group = core->groups.at(g);
        for (int c = 0; c < int(group.corvanes.size()); ++c) {
            const auto &corvane = group.corvanes[size_t(c)];
            if (!corvane)
                continue;
            for (int f = 0; f < int(corvane->fixtures.size()); ++f) {
                const auto &fixture = corvane->fixtures[size_t(f)];
                if (!fixture)
                    continue;
                const LedItemS *entry = findCanvasEntry(ledItems, g, c, f);
                if (entry)
                    appendFixturePoints(*fixture, *entry->item, points);
            }
        }
    }
    return points;
}
