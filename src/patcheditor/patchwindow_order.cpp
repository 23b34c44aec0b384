// Fixture order and tree moves: dragging fixtures and Corvanes in the groups tree, and the drawing
// order of the fixture layer list. Moves change the lists the render thread walks, so each runs
// while the render thread is parked; a refused pause changes nothing.

#include "patchwindow.h"

#include "groupstreewidget.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "ledlistwidget.h"
#include "ledsettingswindow.h"
#include "ui_patchwindow.h"

#include "artnet/universeconfigwindow.h"

#include <QGraphicsScene>
#include <QHash>
#include <QSignalBlocker>

#include <algorithm>

// Keeps three orders in step while things are moved: the rows of the groups tree, the lists in the
// patch model and the canvas entries in ledItems. Fixture moves asked for by the tree are carried
// out here in both tree and model, and ledItems is then indexed anew by fixture address. For a
// single move that the tree has already made, the model follows and the indexes are worked out by
// arithmetic, or a Corvane row is put back if the model cannot follow. Both kinds of move change
// the model only after a RendererPause reports ok(). Layer reordering touches only ledItems and
// the stacking of the canvas items, so it needs no pause.
void PatchWindow::connectArrangeSignals()
{
    connect(groupsTree, &GroupsTreeWidget::fixturesMoveRequested, this,
            &PatchWindow::moveTreeFixtures);
    connect(groupsTree, &GroupsTreeWidget::treeWidgetItemMoved, this,
            &PatchWindow::onGroupTreeWidgetItemMoved);
    connect(groupsTree, &GroupsTreeWidget::copySelectionRequested, this,
            &PatchWindow::onTreeCopySelection);
    connect(groupsTree, &GroupsTreeWidget::cutSelectionRequested, this,
            &PatchWindow::onTreeCutSelection);
    connect(groupsTree, &GroupsTreeWidget::pasteSelectionRequested, this,
            &PatchWindow::onTreePasteSelection);
    connect(groupsTree, &GroupsTreeWidget::deleteSelectionRequested, this,
            &PatchWindow::onTreeDeleteSelection);
    // Queued: the tree finishes its own selection bookkeeping before the panel follows.
    connect(groupsTree, &QTreeWidget::itemSelectionChanged, this,
            &PatchWindow::onTreeSelectionModeChanged, Qt::QueuedConnection);
}

// Relies on the fixtures keeping their addresses: moving a unique_ptr from one list to another
// moves the owner, not the fixture. It must run after the model has its final order.
void PatchWindow::reindexLedItemsFromModel()
{
    // One pass over the patch, then one lookup per entry.
    QHash<const Core::Fixture *, std::tuple<int, int, int>> where;
    for (int g = 0; g < core->groups.size(); ++g) {
        const auto &corvanes = core->groups.at(g).corvanes;
        for (int c = 0; c < int(corvanes.size()); ++c) {
            // An empty Corvane slot is passed over but still counts, so the indexes of the later
            // ones stay right.
            if (!corvanes[size_t(c)])
                continue;
            const auto &fixtures = corvanes[size_t(c)]->fixtures;
            for (int f = 0; f < int(fixtures.size()); ++f)
                where.insert(fixtures[size_t(f)].get(), {g, c, f});
        }
    }
    for (LedItemS &entry : ledItems) {
        if (!entry.item)
            continue;
        const auto found = where.constFind(entry.item->getTargetFixture());
        // An entry whose fixture is not in the patch keeps the indexes it had.
        if (found == where.constEnd())
            continue;
        std::tie(entry.grpIndex, entry.corvIndex, entry.fixIndex) = *found;
    }
}

void PatchWindow::moveTreeFixtures(QList<QTreeWidgetItem *> items, QTreeWidgetItem *target,
                                   int insertIndex)
{
    // The target has to be a row below a group; its parent gives the group index and its place
    // there the Corvane index.
    if (!core || items.isEmpty() || !target || !target->parent())
        return;
    const int tg = groupsTree->indexOfTopLevelItem(target->parent());
    const int tc = target->parent()->indexOfChild(target);
    if (tg < 0 || tg >= core->groups.size() || tc < 0
        || tc >= int(core->groups.at(tg).corvanes.size()) || !core->groups.at(tg).corvanes[size_t(tc)])
        return;
    // One row that is not a fixture rejects the whole move, so a mixed selection is never moved in
    // part.
    for (const QTreeWidgetItem *item : items) {
        if (!item || !GroupsTreeWidget::isFixtureItem(item))
            return;
    }
    // Sorted by position, so the fixtures keep their order from the tree whatever order they were
    // selected in.
    std::sort(items.begin(), items.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return GroupsTreeWidget::positionOf(a) < GroupsTreeWidget::positionOf(b);
    });

    // Taken before the undo scope, so a refused pause returns before an undo step is begun.
    RendererPause pause(this);
    if (!pause.ok())
        return;
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Move Fixtures"));
    {
        // Tree, scene and layer list stay silent until the block ends, so their handlers do not
        // run on a half-moved patch.
        const QSignalBlocker treeBlock(groupsTree);
        const QSignalBlocker sceneBlock(scene);
        const QSignalBlocker layersBlock(fixtureLayersList);

        // Every fixture is looked up before the first one is taken out; if one is missing, the
        // function returns with model and tree still whole.
        QList<Core::Fixture *> moving;
        for (const QTreeWidgetItem *item : std::as_const(items)) {
            const auto [g, c, f] = GroupsTreeWidget::positionOf(item);
            Core::Fixture *fixture = fixtureAt(g, c, f);
            if (!fixture)
                return;
            moving.append(fixture);
        }
        for (QTreeWidgetItem *item : std::as_const(items)) {
            if (item->parent() == target && target->indexOfChild(item) < insertIndex)
                --insertIndex;
        }
        // Take every fixture out (its owner moves along), then insert them in sorted order.
        std::vector<std::unique_ptr<Core::Fixture>> taken;
        for (QTreeWidgetItem *item : std::as_const(items)) {
            // The position is read again for each item, because earlier removals shift the later
            // ones. With rows 1 and 3 of one Corvane, the second is found at row 2 once the first
            // is out. This works only because model and tree shrink together in each pass.
            const auto [g, c, f] = GroupsTreeWidget::positionOf(item);
            auto &fixtures = core->groups[g].corvanes[size_t(c)]->fixtures;
            taken.push_back(std::move(fixtures[size_t(f)]));
            fixtures.erase(fixtures.begin() + f);
            // takeChild() releases the row without deleting it; the same row goes back in below,
            // so the pointers in items stay valid.
            item->parent()->takeChild(f);
        }
        Core::Group &targetGroup = core->groups[tg];
        auto &targetFixtures = targetGroup.corvanes[size_t(tc)]->fixtures;
        // The limit is the size after the removals, which may be smaller than when the drop was
        // made.
        insertIndex = std::clamp(insertIndex, 0, int(targetFixtures.size()));
        for (int k = 0; k < int(taken.size()); ++k) {
            // Fixtures hold copies of their group's name and colour, so they take over those of
            // the target group.
            taken[size_t(k)]->groupName = targetGroup.name;
            taken[size_t(k)]->groupColor = targetGroup.color;
            // Adding k keeps the sorted order: with an insert index of 2, three fixtures land at
            // 2, 3 and 4. The row of the same k goes to the same place in the tree.
            targetFixtures.insert(targetFixtures.begin() + insertIndex + k,
                                  std::move(taken[size_t(k)]));
            target->insertChild(insertIndex + k, items[k]);
        }
        reindexLedItemsFromModel();

        groupsTree->clearSelection();
        scene->clearSelection();
        for (QTreeWidgetItem *item : std::as_const(items))
            item->setSelected(true);
        for (const LedItemS &entry : std::as_const(ledItems)) {
            // The canvas selection is matched by fixture address, which the move did not change.
            if (entry.item && moving.contains(entry.item->getTargetFixture()))
                entry.item->setSelected(true);
        }
        target->setExpanded(true);

        updateTreeWidgetTexts();
        rebuildFixtureLayerList();
        refreshTargetCombos();
        // The LED list (and "Target:") shows the Corvane the fixtures went into.
        onCorvaneItemClicked(tg, tc, -1);
        ledSettingsWindow->setClickedLedIndexes(-1, -1, -1, -1);
        updateSelectionBoundingFrame();
    }
}

namespace {

// New indexes of one canvas entry or layer row after one Corvane or fixture moved.
std::tuple<int, int, int> reindexedAfterMove(std::tuple<int, int, int> at,
                                             std::tuple<int, int, int> from,
                                             std::tuple<int, int, int> to, bool corvaneMove)
{
    // The target position counts the list with the moved element already taken out. The moved
    // element takes the target position, and elements between the old and the new place shift by
    // one to close or open the gap.
    auto [g, z, f] = at;
    const auto [g0, z0, f0] = from;
    const auto [g1, z1, f1] = to;
    if (corvaneMove) {
        if (g == g0 && z == z0)
            return {g1, z1, f};
        if (g0 == g1) {
            // Moved down within a group: from Corvane 1 to 3, the old 2 becomes 1 and the old 3
            // becomes 2.
            if (g == g0 && z0 < z1 && z > z0 && z <= z1)
                return {g, z - 1, f};
            // Moved up within a group: from Corvane 3 to 1, the old 1 becomes 2 and the old 2
            // becomes 3.
            if (g == g0 && z1 < z0 && z >= z1 && z < z0)
                return {g, z + 1, f};
        } else {
            // Between groups the two sides are independent: the source group closes its gap, and
            // the target group makes room from the insert place on.
            if (g == g0 && z > z0)
                return {g, z - 1, f};
            if (g == g1 && z >= z1)
                return {g, z + 1, f};
        }
        return at;
    }
    // From here on a single fixture moved, so group and Corvane change only for that fixture; its
    // neighbours shift in the last index.
    if (g == g0 && z == z0 && f == f0)
        return {g1, z1, f1};
    if (g0 == g1 && z0 == z1) {
        if (g == g0 && z == z0 && f0 < f1 && f > f0 && f <= f1)
            return {g, z, f - 1};
        if (g == g0 && z == z0 && f1 < f0 && f >= f1 && f < f0)
            return {g, z, f + 1};
    } else {
        // Between two Corvanes, if fixture 2 leaves, the old 4 becomes 3; if one arrives at 2, the
        // old 2 becomes 3.
        if (g == g0 && z == z0 && f > f0)
            return {g, z, f - 1};
        if (g == g1 && z == z1 && f >= f1)
            return {g, z, f + 1};
    }
    return at;
}

} // namespace

void PatchWindow::onGroupTreeWidgetItemMoved(std::tuple<int, int, int> from,
                                             std::tuple<int, int, int> to)
{
    if (!core)
        return;
    const auto [g0, z0, f0] = from;
    const auto [g1, z1, f1] = to;
    // A fixture index of -1 on both sides marks a Corvane move, and two real indexes mark a
    // fixture move. A mix of both is neither and is turned down below.
    const bool corvaneMove = f0 == -1 && f1 == -1;
    const bool fixtureMove = f0 >= 0 && f1 >= 0;
    const auto validGroup = [this](int g) { return g >= 0 && g < core->groups.size(); };
    bool valid = from != to && validGroup(g0) && validGroup(g1);
    if (valid && corvaneMove) {
        // The highest target place depends on the group. In a group of three Corvanes, a move
        // within it can end at 2 at most, while a Corvane from another group may also go to 3, the
        // end.
        valid = z0 >= 0 && z0 < int(core->groups.at(g0).corvanes.size()) && z1 >= 0
                && z1 <= int(core->groups.at(g1).corvanes.size()) - (g0 == g1 ? 1 : 0);
    } else if (valid && fixtureMove) {
        // The fixture has to exist and its new Corvane too, since the insertion below goes
        // straight into that Corvane's list.
        valid = fixtureAt(g0, z0, f0) && z1 >= 0 && z1 < int(core->groups.at(g1).corvanes.size())
                && core->groups.at(g1).corvanes[size_t(z1)];
    }
    // The tree has already moved its row; when the model cannot follow, the row goes back.
    const auto putTreeBack = [this, from, to, corvaneMove] {
        if (!corvaneMove)
            return;
        QTreeWidgetItem *moved = groupsTree->itemAt(std::get<0>(to), std::get<1>(to));
        QTreeWidgetItem *home = groupsTree->itemAt(std::get<0>(from));
        if (!moved || !home)
            return;
        // Without the blocker, putting the row back could be reported as a further move.
        const QSignalBlocker block(groupsTree);
        moved->parent()->removeChild(moved);
        // The row is already out at this point, so childCount() is the last place where it can be
        // inserted.
        home->insertChild(std::min(std::get<1>(from), home->childCount()), moved);
    };
    if (from == to)
        return;
    if (!valid || !(corvaneMove || fixtureMove)) {
        putTreeBack();
        return;
    }
    RendererPause pause(this);
    if (!pause.ok()) {
        putTreeBack();
        return;
    }
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Reorder Hierarchy"));
    if (corvaneMove) {
        auto &source = core->groups[g0].corvanes;
        // Moving the owner leaves the Corvane and its fixtures at their addresses, so canvas items
        // that point to these fixtures stay valid.
        std::unique_ptr<Core::Corvane> corvane = std::move(source[size_t(z0)]);
        // The emptied slot goes before the insertion, which is why the target place is counted
        // without the moved Corvane.
        source.erase(source.begin() + z0);
        auto &dest = core->groups[g1].corvanes;
        // Only a change of group alters the name and colour that the fixtures carry; within one
        // group the copies are right already.
        if (g0 != g1) {
            for (auto &fixture : corvane->fixtures) {
                if (fixture) {
                    fixture->groupName = core->groups[g1].name;
                    fixture->groupColor = core->groups[g1].color;
                }
            }
        }
        dest.insert(dest.begin() + std::clamp(z1, 0, int(dest.size())), std::move(corvane));
    } else {
        auto &source = core->groups[g0].corvanes[size_t(z0)]->fixtures;
        std::unique_ptr<Core::Fixture> fixture = std::move(source[size_t(f0)]);
        source.erase(source.begin() + f0);
        if (g0 != g1) {
            fixture->groupName = core->groups[g1].name;
            fixture->groupColor = core->groups[g1].color;
        }
        auto &dest = core->groups[g1].corvanes[size_t(z1)]->fixtures;
        dest.insert(dest.begin() + std::clamp(f1, 0, int(dest.size())), std::move(fixture));
    }
    for (LedItemS &entry : ledItems) {
        // Each entry is worked out from its own old indexes, so the order in which entries are
        // visited does not matter.
        std::tie(entry.grpIndex, entry.corvIndex, entry.fixIndex) = reindexedAfterMove(
            {entry.grpIndex, entry.corvIndex, entry.fixIndex}, from, to, corvaneMove);
    }
    for (int row = 0; row < fixtureLayersList->count(); ++row) {
        QListWidgetItem *item = fixtureLayersList->item(row);
        // toMap() gives a copy, so the changed map has to be written back with setData(). Other
        // values in the map are kept.
        QVariantMap data = item->data(Qt::UserRole).toMap();
        const auto [g, z, f] = reindexedAfterMove(
            {data.value(QStringLiteral("grpIndex")).toInt(),
             data.value(QStringLiteral("corvIndex")).toInt(),
             data.value(QStringLiteral("fixIndex")).toInt()},
            from, to, corvaneMove);
        data.insert(QStringLiteral("grpIndex"), g);
        data.insert(QStringLiteral("corvIndex"), z);
        data.insert(QStringLiteral("fixIndex"), f);
        item->setData(Qt::UserRole, data);
    }
    updateTreeWidgetTexts();
    clearLedList();
    // The clicked LED and the selection refer to positions from before the move, so they are
    // dropped and not carried over.
    ledSettingsWindow->setClickedLedIndexes(-1, -1, -1, -1);
    groupsTree->clearSelection();
    scene->clearSelection();
    refreshTargetCombos();
}

// ---------------------------------------------------------------- fixture layer order

void PatchWindow::onFixLayerItemDropped(int from, int to)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Reorder Layers"));
    applyLayerReorder(from, to);
}

// The place in to is counted after the entry has been taken out. Positions outside the list, or
// equal ones, change nothing.
void PatchWindow::applyLayerReorder(int from, int to)
{
    const int n = ledItems.size();
    if (from < 0 || from >= n || to < 0 || to > n || from == to)
        return;
    const LedItemS moved = ledItems.takeAt(from);
    // A target equal to the old length is accepted as the end: with four entries, moving 0 to 4
    // leaves three after the removal, and the entry goes in at 3.
    to = std::min(to, int(ledItems.size()));
    ledItems.insert(to, moved);
    // The first entry is drawn on top: stack each item beneath the one before it.
    if (to > 0) {
        // stackBefore() puts an item behind the given sibling and works between siblings of equal
        // Z value. An entry without an item still changes its place in the list.
        if (moved.item && ledItems.at(to - 1).item)
            moved.item->stackBefore(ledItems.at(to - 1).item);
    } else if (ledItems.size() > 1 && moved.item && ledItems.at(1).item) {
        // Nothing lies above the new first entry, so the former first one is put behind it
        // instead.
        ledItems.at(1).item->stackBefore(moved.item);
    }
    ui->graphicsView->viewport()->update();
}

void PatchWindow::on_btn_FixLayersUp_clicked()
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Move Layer Up"));
    const int r = fixtureLayersList->currentRow();
    // Without a current row this is -1, and the top row is 0; neither can go further up.
    if (r <= 0)
        return;
    // takeItem() passes the row to the caller and insertItem() gives it back to the list, so
    // nothing has to be deleted. The canvas entries follow at the end by the same two indexes,
    // which requires rows and ledItems to be in the same order.
    QListWidgetItem *row = fixtureLayersList->takeItem(r);
    fixtureLayersList->insertItem(r - 1, row);
    fixtureLayersList->setCurrentRow(r - 1);
    onFixLayerItemDropped(r, r - 1);
}

void PatchWindow::on_btn_FixLayersDown_clicked()
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Move Layer Down"));
    const int r = fixtureLayersList->currentRow();
    if (r < 0 || r + 1 >= fixtureLayersList->count())
        return;
    QListWidgetItem *row = fixtureLayersList->takeItem(r);
    fixtureLayersList->insertItem(r + 1, row);
    fixtureLayersList->setCurrentRow(r + 1);
    // The new row also counts after the removal: in a list of three, row 1 moves to 2, the last
    // place, as applyLayerReorder() expects.
    onFixLayerItemDropped(r, r + 1);
}

// ---------------------------------------------------------------- several outputs

void PatchWindow::onTreeSelectionModeChanged()
{
    // Runs through a queued connection, later than the selection change itself, so it reads the
    // selection as it is now and checks each position against the model again.
    if (!groupsTree || !universeConfigWindow || !core)
        return;
    QList<QPair<int, int>> pairs;
    for (const QTreeWidgetItem *item : groupsTree->selectedItems()) {
        if (!GroupsTreeWidget::isCorvaneItem(item))
            continue;
        const auto [g, c, f] = GroupsTreeWidget::positionOf(item);
        Q_UNUSED(f);
        if (g >= 0 && g < core->groups.size() && c >= 0
            && c < int(core->groups.at(g).corvanes.size()))
            pairs.append({g, c});
    }
    // Several outputs are edited together only from two Corvanes on; with one or none the panel
    // goes back to its single mode. Selected groups and fixtures do not count.
    if (pairs.size() < 2)
        universeConfigWindow->clearMultiIpMode();
    else
        universeConfigWindow->SetMultiIpParams(pairs);
}
