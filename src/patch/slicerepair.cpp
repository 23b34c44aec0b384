/*
 * Finds canvas boxes lying on top of each other and gives each the part its own fixture covers.
 * repairStretchedSlices gathers a cluster with sameBox, looks up the fixtures with sliceFixture
 * and lets areSlices decide whether they belong together. It then pools their LEDs and kinetic
 * items in a temporary fixture and asks fixturePartBox for each share of the common box. A cluster
 * that fails a test is left unchanged.
 */
#include "slicerepair.h"

#include "fixturebox.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace ilo {

namespace {

// Gives nullptr for an index out of range or an empty slot; areSlices then turns down the whole
// cluster that item is in.
const Fixture *sliceFixture(const PatchDocument &document, const PatchCanvasItem &item)
{
    if (item.grpIndex < 0 || item.grpIndex >= document.groups.size())
        return nullptr;
    const Group &group = document.groups.at(item.grpIndex);
    if (item.corvIndex < 0 || size_t(item.corvIndex) >= group.corvanes.size()
        || !group.corvanes[size_t(item.corvIndex)])
        return nullptr;
    const Corvane &corvane = *group.corvanes[size_t(item.corvIndex)];
    if (item.fixIndex < 0 || size_t(item.fixIndex) >= corvane.fixtures.size())
        return nullptr;
    return corvane.fixtures[size_t(item.fixIndex)].get();
}

bool near(double a, double b)
{
    // The tolerance is 1e-6 up to magnitude 1 and grows with the value beyond that: coordinates
    // around 2000 may differ by 0.002.
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool sameBox(const PatchCanvasItem &a, const PatchCanvasItem &b)
{
    // Group, resize factor and corner warp must match exactly. Angles are compared as plain
    // numbers, so 0 and 360 count as different.
    if (a.grpIndex != b.grpIndex || a.freeCorner != b.freeCorner
        || a.resizeFactor != b.resizeFactor || !near(a.rotationAngle, b.rotationAngle)
        || !near(a.scenePos.x(), b.scenePos.x()) || !near(a.scenePos.y(), b.scenePos.y())
        || !near(a.rect.x(), b.rect.x()) || !near(a.rect.y(), b.rect.y())
        || !near(a.rect.width(), b.rect.width()) || !near(a.rect.height(), b.rect.height())
        || a.cornerWarp != b.cornerWarp)
        return false;
    // Without free corners the rectangle already fixes the outline, so differing corner lists are
    // ignored.
    if (!a.freeCorner)
        return true;
    if (a.corners.size() != b.corners.size())
        return false;
    for (int i = 0; i < a.corners.size(); ++i) {
        if (!near(a.corners.at(i).x(), b.corners.at(i).x())
            || !near(a.corners.at(i).y(), b.corners.at(i).y()))
            return false;
    }
    return true;
}

FixtureBox boxOf(const PatchCanvasItem &item)
{
    FixtureBox box;
    box.rect = item.freeCorner ? item.corners.boundingRect() : item.rect;
    // Reads box.rect, which therefore has to be set first. A plain rectangle gets its corners
    // clockwise from the top left.
    box.corners = item.freeCorner
        ? item.corners
        : QPolygonF({box.rect.topLeft(), box.rect.topRight(), box.rect.bottomRight(),
                     box.rect.bottomLeft()});
    box.cornerWarp = item.cornerWarp;
    box.freeCorner = item.freeCorner;
    box.pos = item.scenePos;
    box.rotation = item.rotationAngle;
    box.resizeFactor = item.resizeFactor;
    return box;
}

// The slices of one cluster of boxes on top of each other, when they are slices of one fixture.
bool areSlices(const QList<const Fixture *> &fixtures)
{
    if (fixtures.size() < 2)
        return false;
    QSet<QString> taken;
    for (const Fixture *fixture : fixtures) {
        if (!fixture || fixture->fixtureName != fixtures.first()->fixtureName
            || fixture->shapeType != fixtures.first()->shapeType
            || fixture->fixtureType != fixtures.first()->fixtureType)
            return false;
        // Returns false on the first position seen twice. LEDs and kinetic items share the set, so
        // two full copies of one fixture, which repeat positions, are not taken for slices.
        const auto take = [&taken](const GridPosition &position) {
            const QString key = QStringLiteral("%1,%2,%3")
                                    .arg(std::get<0>(position))
                                    .arg(std::get<1>(position))
                                    .arg(std::get<2>(position));
            if (taken.contains(key))
                return false;
            taken.insert(key);
            return true;
        };
        for (const LED &led : fixture->leds) {
            if (!take(led.position))
                return false;
        }
        for (const KineticItem &item : fixture->kinetics) {
            if (!take(item.position))
                return false;
        }
    }
    return true;
}

} // namespace

int repairStretchedSlices(PatchDocument &document)
{
    int changed = 0;
    // Marks are set only for accepted clusters: when boxes 0, 1 and 2 are turned down together,
    // box 1 can still start a cluster with box 2.
    QList<bool> clustered(document.ledItems.size(), false);
    for (int i = 0; i < document.ledItems.size(); ++i) {
        if (clustered.at(i))
            continue;
        QList<int> cluster{i};
        for (int j = i + 1; j < document.ledItems.size(); ++j) {
            // Each candidate is compared with box i, not with the last one added, so the tolerance
            // cannot add up along a cluster.
            if (!clustered.at(j) && sameBox(document.ledItems.at(i), document.ledItems.at(j)))
                cluster.append(j);
        }
        if (cluster.size() < 2)
            continue;
        QList<const Fixture *> fixtures;
        for (int index : std::as_const(cluster))
            fixtures.append(sliceFixture(document, document.ledItems.at(index)));
        if (!areSlices(fixtures))
            continue;
        // A copy keeps the fixture's other properties; its lists are emptied and refilled with the
        // items of all slices, leaving the document's fixtures unchanged.
        Fixture whole = *fixtures.first();
        whole.leds.clear();
        whole.kinetics.clear();
        for (const Fixture *fixture : std::as_const(fixtures)) {
            whole.leds.insert(whole.leds.end(), fixture->leds.begin(), fixture->leds.end());
            whole.kinetics.insert(whole.kinetics.end(), fixture->kinetics.begin(),
                                  fixture->kinetics.end());
        }
        // Taken by value before the loop, because the first pass may overwrite item i while the
        // later slices still have to be measured against the full box.
        const FixtureBox box = boxOf(document.ledItems.at(i));
        for (int k = 0; k < cluster.size(); ++k) {
            clustered[cluster.at(k)] = true;
            const FixtureBox part = fixturePartBox(box, whole, *fixtures.at(k));
            PatchCanvasItem &item = document.ledItems[cluster.at(k)];
            // A slice whose part is the full box stays as it is and is not counted.
            if (part.rect == box.rect && part.pos == box.pos)
                continue;
            item.rect = part.rect;
            item.corners = part.corners;
            item.cornerWarp = part.cornerWarp;
            item.scenePos = part.pos;
            item.rotationAngle = part.rotation;
            ++changed;
        }
    }
    return changed;
}

} // namespace ilo
