// The editor's two clipboards (canvas items and tree entries), pasting, cutting, deleting a tree
// selection and the Ctrl+drag duplicate. The clipboards hold copies, never pointers into the
// patch. Every paste, cut and delete changes the lists the render thread walks: it runs inside
// one StructureEdit (render thread parked, one undo step) and changes nothing when the pause is
// refused.

#include "patchwindow.h"

#include "groupstreewidget.h"
#include "itemproxies.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "leditem.h"
#include "ui_patchwindow.h"

#include "platform/dialogseam.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>
#include <set>

// Turns selected fixtures, Corvanes and groups into stand-alone records and builds new objects
// from them. Filling one clipboard empties the other, so a paste request can tell from the tree
// clipboard alone which route to take. Tree records are pasted from the outside in: a group
// creates its Corvanes, a Corvane its fixtures, and each new part is appended to the patch and to
// the tree so that their indices stay equal. Removals run from the highest position down, for the
// same reason. The Ctrl-drag duplicate uses the same capture and paste steps for a single fixture.
Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

// ---------------------------------------------------------------- names of copies

QString PatchWindow::fixtureCopyName(const QString &name)
{
    // Counts and earlier copy marks come off first, so copying "Spot (copy)" gives "Spot (copy)"
    // again rather than a growing tail. Names are therefore not unique.
    return stripCopySuffixes(stripTrailingCounts(name)) + QStringLiteral(" (copy)");
}

QString PatchWindow::corvaneCopyName(const QString &name)
{
    return stripCopySuffixes(name) + QStringLiteral(" (copy)");
}

// Nothing is stripped here, so marks add up: "A" becomes "A - (copy)", and a copy of that becomes
// "A - (copy) - (copy)".
QString PatchWindow::groupCopyName(const QString &name)
{
    return name + QStringLiteral(" - (copy)");
}

// ---------------------------------------------------------------- capturing

LedItem *PatchWindow::findLedItem(int g, int c, int f) const
{
    // Looks up by position, which holds only while the entries are renumbered after each removal.
    // Null means the fixture has no canvas item.
    for (const LedItemS &entry : ledItems) {
        if (entry.grpIndex == g && entry.corvIndex == c && entry.fixIndex == f)
            return entry.item;
    }
    return nullptr;
}

int PatchWindow::groupIndexById(const QUuid &id, int fallback) const
{
    if (!core)
        return -1;
    // The index is used only for a record that carries no id. With an id the group is found
    // wherever it now stands: copied at index 2, it is found at 1 once a group before it is gone.
    if (id.isNull())
        return fallback >= 0 && fallback < core->groups.size() ? fallback : -1;
    for (int g = 0; g < core->groups.size(); ++g) {
        if (core->groups.at(g).id == id)
            return g;
    }
    return -1; // the group went: never a stranger that now has the old index
}

bool PatchWindow::captureFixtureForClipboard(int g, int c, int f, TreeClipFixture &out) const
{
    const Core::Fixture *fixture = fixtureAt(g, c, f);
    if (!fixture)
        return false;
    // Resetting the record gives fields that the branch without an item does not set their
    // defaults. When the fixture is missing, the function has already returned and the caller's
    // record is untouched.
    out = TreeClipFixture();
    out.fixture = *fixture;
    out.sourceGroup = g;
    out.sourceCorvane = c;
    out.sourceGroupId = core->groups.at(g).id;
    // The canvas item is the first choice because it also knows what the fallback below does not
    // fill in, such as lock state, stacking order and item group.
    if (const LedItem *item = findLedItem(g, c, f)) {
        out.rect = item->getRect();
        out.corners = item->getCorners();
        out.cornerWarp = item->getCornerWarp();
        out.rotationAngle = item->getRotationAngle();
        out.resizeFactor = item->getResizeFactor();
        out.hidePattern = item->getHidePatternState();
        out.textContent = int(item->getTextContent());
        out.freeCorner = item->getFreeCornerState();
        out.keepAspect = item->getKeepAspectRatio();
        out.pos = item->pos();
        out.locked = item->isLocked();
        out.zValue = item->zValue();
        out.dimX = item->getXDim();
        out.dimY = item->getYDim();
        out.dimZ = item->getZDim();
        out.selectedZ = item->getSelectedZDepth();
        out.groupId = item->groupId();
        out.groupName = item->groupName();
        out.groupColor = item->groupColor();
    } else {
        // A fixture without a usable width or height gets 120 by 80, so the pasted item never ends
        // up with an empty rectangle.
        const double w = fixture->width > 1e-6 ? fixture->width : 120.0;
        const double h = fixture->height > 1e-6 ? fixture->height : 80.0;
        out.rect = QRectF(0, 0, w, h);
        // The corners run clockwise on screen from the top left, matching the undistorted
        // rectangle.
        out.corners = QPolygonF({out.rect.topLeft(), out.rect.topRight(),
                                 out.rect.bottomRight(), out.rect.bottomLeft()});
        out.cornerWarp = fixture->cornerWarp;
        out.rotationAngle = fixture->rotationAngle;
        out.resizeFactor = fixture->resizeFactor;
        out.pos = fixture->topLeft;
        out.dimX = fixture->dimX;
        out.dimY = fixture->dimY;
        out.dimZ = fixture->dimZ;
    }
    return true;
}

bool PatchWindow::captureCorvaneForClipboard(int g, int c, TreeClipCorvane &out) const
{
    if (!core || g < 0 || g >= core->groups.size() || c < 0
        || c >= int(core->groups.at(g).corvanes.size()) || !core->groups.at(g).corvanes[size_t(c)])
        return false;
    const Core::Corvane &corvane = *core->groups.at(g).corvanes[size_t(c)];
    // The settings are copied one by one, and the fixtures follow as records of their own, since
    // each needs the state of its canvas item as well.
    out = TreeClipCorvane();
    out.name = corvane.name;
    out.targetIP = corvane.targetIP;
    out.universe = corvane.universe;
    out.subNet = corvane.subNet;
    out.net = corvane.Net;
    out.portNo = corvane.PortNo;
    out.sourceGroup = g;
    out.sourceGroupId = core->groups.at(g).id;
    for (int f = 0; f < int(corvane.fixtures.size()); ++f) {
        TreeClipFixture clip;
        // A fixture that cannot be captured is left out, so the record may hold fewer fixtures
        // than the Corvane.
        if (captureFixtureForClipboard(g, c, f, clip))
            out.fixtures.append(clip);
    }
    return true;
}

// ---------------------------------------------------------------- canvas copy and paste

void PatchWindow::handleCopyRequest(LedItem *item)
{
    if (!item)
        return;
    // A request on a selected item copies the whole selection; on an item outside it, that item
    // alone.
    QList<LedItem *> items = getSelectedLedItems();
    if (items.isEmpty() || !items.contains(item))
        items = {item};
    // Both clipboards are emptied, because any content left in the tree clipboard would win over
    // this copy at the next paste.
    treeClipboard.clear();
    ledItemClipboard = LedItemClipboardData();
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    for (LedItem *source : std::as_const(items)) {
        const Core::Fixture *fixture = source->getTargetFixture();
        if (!fixture)
            continue;
        // The smallest x and y over all copied items become the reference point. Items with
        // corners at (100, 50) and (160, 30) give (100, 30), which need not be a corner of either
        // item.
        const QPointF topLeft = source->mapToScene(source->getRect().topLeft());
        minX = std::min(minX, topLeft.x());
        minY = std::min(minY, topLeft.y());
        LedItemClipboardEntry entry;
        entry.fixture = *fixture;
        entry.rect = source->getRect();
        entry.corners = source->getCorners();
        entry.cornerWarp = source->getCornerWarp();
        entry.rotationAngle = source->getRotationAngle();
        entry.resizeFactor = source->getResizeFactor();
        entry.hidePattern = source->getHidePatternState();
        entry.textContent = int(source->getTextContent());
        entry.freeCorner = source->getFreeCornerState();
        entry.pos = source->pos();
        const int index = ledItemIndex(source);
        if (index >= 0 && ledItems.at(index).grpIndex < core->groups.size()) {
            entry.sourceGroup = ledItems.at(index).grpIndex;
            entry.sourceGroupId = core->groups.at(entry.sourceGroup).id;
        }
        ledItemClipboard.entries.append(entry);
    }
    // With nothing copied, minX and minY still hold their huge starting values, which must not
    // become the reference.
    if (!ledItemClipboard.entries.isEmpty())
        ledItemClipboard.referencePos = QPointF(minX, minY);
    ledItemClipboard.hasData = !ledItemClipboard.entries.isEmpty();
    qCDebug(lcPatchEditor) << "Copied" << ledItemClipboard.entries.size()
                           << "LedItem(s) to clipboard.";
}

void PatchWindow::handlePasteRequest()
{
    // Tree content takes precedence. The call back from onTreePasteSelection comes only when the
    // tree clipboard is empty, so the two functions cannot call each other endlessly.
    if (!treeClipboard.isEmpty()) {
        onTreePasteSelection();
        return;
    }
    if (!ledItemClipboard.hasData || ledItemClipboard.entries.isEmpty())
        return;
    QPointF at = currentMouseScenePos();
    // Repeated pastes step away from the cursor so that copies do not cover each other: the first
    // lands at the cursor, the second 20 units right and down, the third 40. A copy with a
    // different reference point starts again at zero.
    if (ledItemClipboard.referencePos != lastReferencePos) {
        pasteOffsetMultiplier = 0;
        lastReferencePos = ledItemClipboard.referencePos;
    }
    at += QPointF(20.0 * pasteOffsetMultiplier, 20.0 * pasteOffsetMultiplier);
    ++pasteOffsetMultiplier;
    pasteCanvasClipboardAt(at);
}

// Pastes canvas items exactly at the given point, without the growing offset. Tree content does
// not use the point, as that paste works out its own place.
void PatchWindow::handlePasteRequestAt(const QPointF &scenePos)
{
    if (!treeClipboard.isEmpty()) {
        onTreePasteSelection();
        return;
    }
    pasteCanvasClipboardAt(scenePos);
}

void PatchWindow::pasteCanvasClipboardAt(const QPointF &point)
{
    if (!core || !scene || !ledItemClipboard.hasData || ledItemClipboard.entries.isEmpty())
        return;
    StructureEdit edit(this, QStringLiteral("Paste"));
    if (!edit.ok())
        return;
    // One shift for all entries keeps their arrangement. With reference (100, 30) and point (300,
    // 200), every item moves by (200, 170).
    const QPointF delta = point - ledItemClipboard.referencePos;
    QSizeF lastSize(0, 0);
    // Cleared only once the edit is granted, so a refused paste leaves the selection as it was.
    // After the loop the pasted items are the selection.
    scene->clearSelection();
    for (const LedItemClipboardEntry &entry : std::as_const(ledItemClipboard.entries)) {
        // The current group wins over the one the entry came from. If neither exists, the entry is
        // skipped and the others still go in.
        int g = currentGroupIndex >= 0 && currentGroupIndex < core->groups.size()
                    ? currentGroupIndex
                    : groupIndexById(entry.sourceGroupId, entry.sourceGroup);
        if (g < 0)
            continue;
        Core::Group &group = core->groups[g];
        // Without a valid current Corvane the first one is used.
        int c = currentCorvaneIndex >= 0 && currentCorvaneIndex < int(group.corvanes.size())
                        && group.corvanes[size_t(currentCorvaneIndex)]
                    ? currentCorvaneIndex
                    : 0;
        // A group without Corvanes gets one, in the patch and in the tree, because a fixture can
        // only live inside a Corvane. This must come before slot 0 is read below.
        if (group.corvanes.empty()) {
            auto corvane = std::make_unique<Core::Corvane>();
            corvane->name = QStringLiteral("Corvane");
            group.corvanes.push_back(std::move(corvane));
            groupsTree->addCorvane(g, corvaneTreeText(*group.corvanes.back()));
            c = 0;
            refreshTargetCombos();
        }
        if (!group.corvanes[size_t(c)])
            continue;
        auto &fixtures = group.corvanes[size_t(c)]->fixtures;
        auto copy = std::make_unique<Core::Fixture>(entry.fixture);
        copy->fixtureName = fixtureCopyName(entry.fixture.fixtureName);
        // The fixture goes into the list first, since its index and the count lookup below depend
        // on it. It is held by pointer, so its address stays the same when the list grows and the
        // item may keep it.
        fixtures.push_back(std::move(copy));
        const int f = int(fixtures.size()) - 1;
        Core::Fixture *fixture = fixtures.back().get();

        LedItem *item = createLedItem(fixture, g, c, f);
        item->setSnapSettings(snapEnabled, gridSize);
        item->setFreeCornerState(entry.freeCorner);
        item->setRect(entry.rect);
        item->setCorners(entry.corners);
        item->setCornerWarp(entry.cornerWarp);
        // Rotation turns around this point, so it has to follow the rectangle that was just set.
        item->setTransformOriginPoint(entry.rect.center());
        item->setRotationAngle(entry.rotationAngle);
        item->setResizeFactor(entry.resizeFactor);
        item->setHidePatternState(entry.hidePattern);
        item->setTextContent(LedItem::TextContent(entry.textContent));
        const auto [x, y, z] = findCountOfFixture(g, c, f);
        item->setDimensions(x, y, z);
        scene->addItem(item);
        ledItems.append({item, g, c, f});
        item->setPos(entry.pos + delta);
        // Comes after shape, rotation and position are all set, so that it sees the final
        // geometry.
        item->commitGeometryChange();
        item->setSelected(true);
        updateCorvaneSettingsAccess();
        groupsTree->addFixture(
            g, c, formatFixtureTreeText(fixture->fixtureName,
                                        int(fixture->leds.size() + fixture->kinetics.size())));
        lastSize = entry.rect.size();
    }
    rebuildFixtureLayerList();
    updateTreeWidgetTexts();
    // The boxes show the size of the last item pasted; a size still at zero means no entry found a
    // place.
    if (lastSize.width() > 0 && lastSize.height() > 0) {
        const QSignalBlocker width(ui->spin_Width);
        const QSignalBlocker height(ui->spin_Height);
        ui->spin_Width->setValue(lastSize.width());
        ui->spin_Height->setValue(lastSize.height());
    }
    if (refresh3DPreview)
        refresh3DPreview();
}

// ---------------------------------------------------------------- pasting tree records

LedItem *PatchWindow::pasteFixtureInto(int g, int c, const TreeClipFixture &clip,
                                       const QPointF &offset, QHash<QUuid, QUuid> &idMap)
{
    // The caller must already hold the render thread parked; this function neither pauses it nor
    // records a step. It returns null, with nothing changed, when the target does not exist.
    if (!scene || !core || g < 0 || g >= core->groups.size() || c < 0
        || c >= int(core->groups.at(g).corvanes.size()) || !core->groups.at(g).corvanes[size_t(c)])
        return nullptr;
    Core::Group &group = core->groups[g];
    auto &fixtures = group.corvanes[size_t(c)]->fixtures;
    auto copy = std::make_unique<Core::Fixture>(clip.fixture);
    copy->fixtureName = fixtureCopyName(clip.fixture.fixtureName);
    // The copy may land in another group than its source, so the group name is taken from the
    // target.
    copy->groupName = group.name;
    fixtures.push_back(std::move(copy));
    const int f = int(fixtures.size()) - 1;
    Core::Fixture *fixture = fixtures.back().get();

    LedItem *item = createLedItem(fixture, g, c, f);
    item->setSnapSettings(snapEnabled, gridSize);
    item->setFreeCornerState(clip.freeCorner);
    item->setRect(clip.rect);
    item->setCorners(clip.corners);
    item->setCornerWarp(clip.cornerWarp);
    item->setTransformOriginPoint(clip.rect.center());
    item->setRotationAngle(clip.rotationAngle);
    item->setResizeFactor(clip.resizeFactor);
    item->setHidePatternState(clip.hidePattern);
    item->setTextContent(LedItem::TextContent(clip.textContent));
    item->setKeepAspectRatio(clip.keepAspect);
    item->setDimensions(clip.dimX, clip.dimY, clip.dimZ);
    item->setSelectedZDepth(clip.selectedZ);
    // Copies must not join the item group of their originals. The first member of a group creates
    // a new id and later members find it in idMap, so two records with the same old id share one
    // new id. The map has to be shared across one paste for this to work.
    if (!clip.groupId.isNull()) {
        QUuid fresh = idMap.value(clip.groupId);
        if (fresh.isNull()) {
            fresh = QUuid::createUuid();
            idMap.insert(clip.groupId, fresh);
        }
        item->setGroupId(fresh);
        item->setGroupName(clip.groupName);
        if (clip.groupColor.isValid())
            item->setGroupColor(clip.groupColor);
    }
    scene->addItem(item);
    // Patch list, ledItems and tree must all get the fixture at the same position, because
    // everything else finds it by these indices.
    ledItems.append({item, g, c, f});
    item->setPos(clip.pos + offset);
    // A stored value of zero leaves the stacking order the new item already has.
    if (!qFuzzyIsNull(clip.zValue))
        item->setZValue(clip.zValue);
    item->commitGeometryChange();
    // Locking comes last, after the geometry has been applied.
    if (clip.locked)
        item->setLocked(true);
    {
        // Blocked so that adding the row does not set off handlers listening to the tree.
        const QSignalBlocker block(groupsTree);
        groupsTree->addFixture(
            g, c, formatFixtureTreeText(fixture->fixtureName,
                                        int(fixture->leds.size() + fixture->kinetics.size())));
    }
    return item;
}

bool PatchWindow::pasteCorvaneInto(int g, const TreeClipCorvane &clip, const QPointF &offset,
                                   QHash<QUuid, QUuid> &idMap)
{
    if (!core || g < 0 || g >= core->groups.size())
        return false;
    auto corvane = std::make_unique<Core::Corvane>();
    corvane->name = corvaneCopyName(clip.name);
    corvane->targetIP = clip.targetIP;
    corvane->universe = quint16(clip.universe);
    corvane->subNet = quint8(clip.subNet);
    corvane->Net = quint8(clip.net);
    corvane->PortNo = clip.portNo;
    // The text is taken before the move below, after which the local pointer is empty.
    const QString text = corvaneTreeText(*corvane);
    auto &corvanes = core->groups[g].corvanes;
    corvanes.push_back(std::move(corvane));
    // The new Corvane goes at the end, so the indices of those already there do not change.
    const int c = int(corvanes.size()) - 1;
    {
        // The Corvane's row has to exist before its fixtures are pasted, as each of them adds a
        // row beneath it.
        const QSignalBlocker block(groupsTree);
        groupsTree->addCorvane(g, text);
    }
    for (const TreeClipFixture &fixture : clip.fixtures)
        pasteFixtureInto(g, c, fixture, offset, idMap);
    return true;
}

bool PatchWindow::pasteGroupCopy(const TreeClipGroup &clip, const QPointF &offset,
                                 QHash<QUuid, QUuid> &idMap)
{
    if (!core)
        return false;
    Core::Group group;
    // Only name and colour are taken over directly; the contents are rebuilt from the Corvane
    // records below.
    group.name = groupCopyName(clip.name);
    group.color = clip.color;
    core->groups.append(group);
    // The list now holds its own copy of the group, so the Corvanes are added through this index
    // and not through the local variable.
    const int g = core->groups.size() - 1;
    {
        const QSignalBlocker block(groupsTree);
        groupsTree->addGroup(group.name);
    }
    groupsTree->updateGroupColor(g, clip.color);
    for (const TreeClipCorvane &corvane : clip.corvanes)
        pasteCorvaneInto(g, corvane, offset, idMap);
    return true;
}

void PatchWindow::resolvePasteTarget(int &group, int &corvane) const
{
    group = -1;
    corvane = -1;
    QTreeWidgetItem *item = groupsTree->currentItem();
    // In Qt the current row need not be selected, for example after a Ctrl-click that deselects
    // it. The first selected row then decides, and with none both results stay -1.
    if (!item || !item->isSelected()) {
        const QList<QTreeWidgetItem *> selected = groupsTree->selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    if (!item)
        return;
    // A group row leaves the Corvane at -1, which callers read as "group known, Corvane open". A
    // fixture row stands for the Corvane that holds it, so pasting there puts the copy beside it.
    if (GroupsTreeWidget::isGroupItem(item)) {
        group = groupsTree->indexOfTopLevelItem(item);
    } else if (GroupsTreeWidget::isCorvaneItem(item)) {
        group = groupsTree->indexOfTopLevelItem(item->parent());
        corvane = item->parent()->indexOfChild(item);
    } else if (GroupsTreeWidget::isFixtureItem(item) && item->parent()
               && item->parent()->parent()) {
        group = groupsTree->indexOfTopLevelItem(item->parent()->parent());
        corvane = item->parent()->parent()->indexOfChild(item->parent());
    }
}

// ---------------------------------------------------------------- tree copy, paste, delete

namespace {

// Holds positions rather than row pointers, which would dangle once rows are removed. The sets are
// ordered, so walking them backwards gives the highest position first.
struct TreeSelection {
    std::set<int> groups;
    std::set<std::pair<int, int>> corvanes;
    std::set<std::tuple<int, int, int>> fixtures;
    int total() const { return int(groups.size() + corvanes.size() + fixtures.size()); }
};

// Groups; Corvanes of unselected groups; fixtures of unselected groups and Corvanes.
TreeSelection classify(const QList<QTreeWidgetItem *> &items)
{
    // Three passes, because the rows may come in any order and a parent must be known before its
    // children are judged. With group 1, its Corvane (1, 0) and fixture (1, 0, 3) selected, only
    // the group remains and total() is 1, so nothing is copied or deleted twice.
    TreeSelection out;
    for (const QTreeWidgetItem *item : items) {
        if (GroupsTreeWidget::isGroupItem(item))
            out.groups.insert(std::get<0>(GroupsTreeWidget::positionOf(item)));
    }
    for (const QTreeWidgetItem *item : items) {
        if (!GroupsTreeWidget::isCorvaneItem(item))
            continue;
        const auto [g, c, f] = GroupsTreeWidget::positionOf(item);
        Q_UNUSED(f);
        if (!out.groups.count(g))
            out.corvanes.insert({g, c});
    }
    for (const QTreeWidgetItem *item : items) {
        if (!GroupsTreeWidget::isFixtureItem(item))
            continue;
        const auto [g, c, f] = GroupsTreeWidget::positionOf(item);
        if (!out.groups.count(g) && !out.corvanes.count({g, c}))
            out.fixtures.insert({g, c, f});
    }
    return out;
}

} // namespace

void PatchWindow::onTreeCopySelection()
{
    const QList<QTreeWidgetItem *> selected = groupsTree->selectedItems();
    if (selected.isEmpty() || !core)
        return;
    // Reached only with a selection, so an empty one leaves the earlier clipboard content in
    // place.
    treeClipboard.clear();
    ledItemClipboard = LedItemClipboardData();
    const TreeSelection picked = classify(selected);
    for (int g : picked.groups) {
        if (g < 0 || g >= core->groups.size())
            continue;
        TreeClipGroup clip;
        clip.name = core->groups.at(g).name;
        clip.color = core->groups.at(g).color;
        for (int c = 0; c < int(core->groups.at(g).corvanes.size()); ++c) {
            TreeClipCorvane corvane;
            // An empty Corvane slot yields no record and is dropped from the copied group.
            if (captureCorvaneForClipboard(g, c, corvane))
                clip.corvanes.append(corvane);
        }
        treeClipboard.groups.append(clip);
    }
    for (const auto &[g, c] : picked.corvanes) {
        TreeClipCorvane corvane;
        if (captureCorvaneForClipboard(g, c, corvane))
            treeClipboard.corvanes.append(corvane);
    }
    for (const auto &[g, c, f] : picked.fixtures) {
        TreeClipFixture fixture;
        if (captureFixtureForClipboard(g, c, f, fixture))
            treeClipboard.fixtures.append(fixture);
    }
}

void PatchWindow::onTreePasteSelection()
{
    if (!core)
        return;
    // Without tree records this becomes a canvas paste. A selected row that names a Corvane first
    // becomes the current target, which the canvas paste prefers over each entry's source.
    if (treeClipboard.isEmpty()) {
        if (!ledItemClipboard.hasData || ledItemClipboard.entries.isEmpty())
            return;
        int tg = -1, tc = -1;
        resolvePasteTarget(tg, tc);
        if (tg >= 0 && tg < core->groups.size() && tc >= 0
            && tc < int(core->groups.at(tg).corvanes.size())) {
            currentGroupIndex = tg;
            currentCorvaneIndex = tc;
        }
        handlePasteRequest();
        return;
    }
    StructureEdit edit(this, QStringLiteral("Paste Items"));
    if (!edit.ok())
        return;
    // The target is worked out once, before anything is added. It stays valid during the paste
    // because new parts are appended at the end.
    int tg = -1, tc = -1;
    resolvePasteTarget(tg, tc);
    QPointF fixtureOffset(20, 20);
    const QPointF otherOffset(20, 20);
    // With the cursor over the canvas, loose fixtures go to it as a block; otherwise they are
    // shifted by (20, 20). Groups and Corvanes always take the fixed shift.
    if (!treeClipboard.fixtures.isEmpty() && isCursorOverPatchView()) {
        double minX = std::numeric_limits<double>::max();
        double minY = std::numeric_limits<double>::max();
        for (const TreeClipFixture &clip : std::as_const(treeClipboard.fixtures)) {
            // Adds the rectangle's corner to the item's position without regard to rotation, so
            // position 10 with a left edge of 5 counts as 15.
            minX = std::min(minX, clip.pos.x() + clip.rect.left());
            minY = std::min(minY, clip.pos.y() + clip.rect.top());
        }
        fixtureOffset = currentMouseScenePos() - QPointF(minX, minY);
    }
    // One map for the whole paste, so that an item group spread over several records stays
    // together.
    QHash<QUuid, QUuid> idMap;
    for (const TreeClipGroup &group : std::as_const(treeClipboard.groups))
        pasteGroupCopy(group, otherOffset, idMap);
    for (const TreeClipCorvane &corvane : std::as_const(treeClipboard.corvanes)) {
        // The order of choice is the selected group, then the source group by its id, then the
        // last group in the patch.
        int g = tg >= 0 ? tg : groupIndexById(corvane.sourceGroupId, corvane.sourceGroup);
        if (g < 0 || g >= core->groups.size())
            g = core->groups.size() - 1;
        if (g < 0)
            continue;
        pasteCorvaneInto(g, corvane, otherOffset, idMap);
    }
    for (const TreeClipFixture &fixture : std::as_const(treeClipboard.fixtures)) {
        // Only a selected Corvane or fixture row redirects the fixture. With just a group
        // selected, tc is -1 and the fixture returns to its source group, if that still exists.
        int g = tc >= 0 ? tg : groupIndexById(fixture.sourceGroupId, fixture.sourceGroup);
        int c = tc >= 0 ? tc : fixture.sourceCorvane;
        if (g < 0 || g >= core->groups.size()) {
            if (tg < 0 || tg >= core->groups.size())
                continue;
            // The source group is gone, so its Corvane index means nothing here; -1 leads to the
            // last Corvane of the selected group.
            g = tg;
            c = -1;
        }
        const int corvaneCount = int(core->groups.at(g).corvanes.size());
        if (c < 0 || c >= corvaneCount) {
            // Unlike the canvas paste, no Corvane is created for an empty group, and the fixture
            // is skipped.
            if (corvaneCount == 0)
                continue;
            c = corvaneCount - 1;
        }
        pasteFixtureInto(g, c, fixture, fixtureOffset, idMap);
    }
    afterClipboardChange();
}

void PatchWindow::afterClipboardChange()
{
    // These views are derived from the patch and ledItems, so they are refreshed once, after the
    // last change. Callers still hold their StructureEdit at this point.
    updateTreeWidgetTexts();
    rebuildFixtureLayerList();
    refreshTargetCombos();
    updateCorvaneSettingsAccess();
    updateSelectionBoundingFrame();
    refreshClusterFrames();
    if (refresh3DPreview)
        refresh3DPreview();
}

void PatchWindow::onTreeDeleteSelection()
{
    removeTreeSelection(QStringLiteral("Delete Items"), true);
}

void PatchWindow::onTreeCutSelection()
{
    if (groupsTree->selectedItems().isEmpty() || !core)
        return;
    // The copy reads each fixture's canvas item (its place in the picture) before the removal
    // takes the item away; the paste then puts the copy back there, offset as every tree paste.
    onTreeCopySelection();
    // No question is asked, because the removed parts are on the clipboard.
    removeTreeSelection(QStringLiteral("Cut Items"), false);
}

void PatchWindow::removeTreeSelection(const QString &label, bool askFirst)
{
    const QList<QTreeWidgetItem *> selected = groupsTree->selectedItems();
    if (selected.isEmpty() || !core)
        return;
    const TreeSelection picked = classify(selected);
    if (picked.total() == 0)
        return;
    // A single entry goes without a question, even if it is a group with contents, since the count
    // covers only the topmost selected parts.
    if (askFirst && picked.total() > 1
        && !ilo::askYesNo(
            QStringLiteral("Delete"),
            QStringLiteral("Delete %1 selected item(s) and everything they contain?")
                .arg(picked.total()),
            this))
        return;
    // Opened after the question, so the render thread is not kept parked while the dialog waits
    // for an answer.
    StructureEdit edit(this, label);
    if (!edit.ok())
        return;
    // Removing a fixture moves the later ones down: taking 1 before 3 would turn 3 into 2, so 3
    // goes first. Fixtures go before Corvanes and Corvanes before groups, which keeps the parent
    // indices of those still waiting correct.
    for (auto it = picked.fixtures.rbegin(); it != picked.fixtures.rend(); ++it) {
        const auto &[g, c, f] = *it;
        forceRemoveFixture(g, c, f);
    }
    for (auto it = picked.corvanes.rbegin(); it != picked.corvanes.rend(); ++it) {
        // The row is checked first, so a position that no longer exists is passed over.
        if (groupsTree->itemAt(it->first, it->second))
            removeCorvaneAt(it->first, it->second);
    }
    for (auto it = picked.groups.rbegin(); it != picked.groups.rend(); ++it) {
        if (groupsTree->itemAt(*it))
            removeGroupAt(*it);
    }
    afterClipboardChange();
}

// ---------------------------------------------------------------- cut and Ctrl+drag duplicate

void PatchWindow::cutSelectedItems()
{
    const QList<LedItem *> selected = getSelectedLedItems();
    if (selected.isEmpty())
        return;
    // The first item belongs to the selection, so the copy takes in all of it. If the removal is
    // then refused, the fixtures stay and the clipboard keeps the copy.
    handleCopyRequest(selected.first());
    removeSelectedFixtures(selected.size() == 1 ? QStringLiteral("Cut Fixture")
                                                : QStringLiteral("Cut Fixtures"));
}

void PatchWindow::removeSelectedFixtures(const QString &label)
{
    const QList<LedItem *> selected = getSelectedLedItems();
    if (selected.isEmpty())
        return;
    StructureEdit edit(this, label);
    if (!edit.ok())
        return;
    // Each removal renumbers the entries: every item's entry is looked up afresh, and an item
    // pointer is only compared, never used after its fixture went.
    for (LedItem *item : selected) {
        int index = -1;
        for (int i = ledItems.size() - 1; i >= 0; --i) {
            if (ledItems.at(i).item == item) {
                index = i;
                break;
            }
        }
        if (index < 0)
            continue;
        // Taken as a copy, because the removal changes ledItems and a reference into it would not
        // survive.
        const LedItemS entry = ledItems.at(index);
        forceRemoveFixture(entry.grpIndex, entry.corvIndex, entry.fixIndex);
    }
    updateSelectionBoundingFrame();
}

LedItem *PatchWindow::duplicateFixtureForCtrlDrag(LedItem *source)
{
    const int index = ledItemIndex(source);
    // Null tells the item that there is no duplicate; an item without an entry, or a patch still
    // loading, ends here.
    if (index < 0 || m_loading)
        return nullptr;
    const LedItemS entry = ledItems.at(index);
    TreeClipFixture clip;
    if (!captureFixtureForClipboard(entry.grpIndex, entry.corvIndex, entry.fixIndex, clip))
        return nullptr;
    // The render thread walks the Corvane's fixture list: the copy goes in while it is parked.
    // The drag that follows records the step.
    RendererPause pause(this);
    if (!pause.ok())
        return nullptr;
    QHash<QUuid, QUuid> idMap;
    // With no offset the copy lies exactly on its source, and the drag moves it from there. The
    // map starts empty, so a copy of a grouped fixture gets a new group id and does not join the
    // source's group.
    LedItem *copy = pasteFixtureInto(entry.grpIndex, entry.corvIndex, clip, QPointF(), idMap);
    if (!copy)
        return nullptr;
    updateTreeWidgetTexts();
    rebuildFixtureLayerList();
    refreshTargetCombos();
    // The selection passes from the source to the copy, so that the tools and spin boxes follow
    // the item being dragged.
    scene->clearSelection();
    copy->setSelected(true);
    return copy;
}
