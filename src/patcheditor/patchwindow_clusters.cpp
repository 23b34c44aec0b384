// Selection, canvas clusters and their frames, the gestures on a frame (drag, cluster resize and
// rigid rotation) and the arrange tools (move step, rotate, align, read-out). These only move
// items on the canvas and write the fixtures' canvas mirror, which the render thread does not
// read: no render pause. Every gesture or tool use is one undo step.

#include "patchwindow.h"

#include "aspectresize.h"
#include "groupstreewidget.h"
#include "imageoverlayitem.h"
#include "itemproxies.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "leditem.h"
#include "selectionframeitem.h"
#include "ui_patchwindow.h"

#include "platform/dialogseam.h"

#include <QGraphicsScene>
#include <QLineF>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The scene rectangle that bounds the boxes of the items (their free corners aside).
QRectF tightBoundingRect(const QList<LedItem *> &items)
{
    // The four corners are mapped one by one, so a turned item is bounded by where its corners
    // really lie in the scene. With no usable item the result is a null rectangle, which callers
    // catch with isValid(); that test also fails on a box of zero width or height.
    QPolygonF points;
    for (const LedItem *item : items) {
        if (!item)
            continue;
        const QRectF box = item->getRect();
        points << item->mapToScene(box.topLeft()) << item->mapToScene(box.topRight())
               << item->mapToScene(box.bottomRight()) << item->mapToScene(box.bottomLeft());
    }
    return points.isEmpty() ? QRectF() : points.boundingRect();
}

// The type is tried from the specific to the general: a fixture or an image overlay reports its
// own content rectangle, and any other item falls back to Qt's bounding rectangle, which may
// include the pen and other margins. A null item yields an empty rectangle.
QRectF alignmentRectOf(QGraphicsItem *item)
{
    if (!item)
        return QRectF();
    if (auto *led = dynamic_cast<LedItem *>(item))
        return led->contentSceneRect();
    if (auto *overlay = dynamic_cast<ImageOverlayItem *>(item))
        return overlay->contentSceneRect();
    return item->sceneBoundingRect();
}

// Returns the point that stays put while the given handle is dragged. Corner handles pin the
// opposite corner. Edge handles pin the left or top end of the opposite edge, because
// updateClusterResize grows the second side rightwards or downwards from there when proportions
// are kept; the anchor and that growth direction must change together.
QPointF clusterResizeAnchor(const QRectF &s, int handle)
{
    switch (handle) {
    case LedItem::HandleTopLeft: return s.bottomRight();
    case LedItem::HandleTop: return QPointF(s.left(), s.bottom());
    case LedItem::HandleTopRight: return s.bottomLeft();
    case LedItem::HandleRight: return s.topLeft();
    case LedItem::HandleBottom: return s.topLeft();
    case LedItem::HandleBottomLeft: return s.topRight();
    case LedItem::HandleLeft: return QPointF(s.right(), s.top());
    default: return s.topLeft();
    }
}

} // namespace

// Needs the scene and the ui to exist already. It creates the one frame for loose multi-selections
// and hands it to the scene; the frames of the clusters are made later, on demand, in
// refreshClusterFrames.
void PatchWindow::connectClusterSignals()
{
    selectionFrame = new SelectionFrameItem(this);
    selectionFrame->setPen(QPen(Qt::transparent, 1));
    selectionFrame->setBrush(Qt::NoBrush);
    selectionFrame->hide();
    scene->addItem(selectionFrame);

    LedGraphView *view = ui->graphicsView;
    connect(view, &LedGraphView::groupRequested, this, &PatchWindow::onGroupRequested);
    connect(view, &LedGraphView::ungroupRequested, this, &PatchWindow::onUngroupRequested);
    connect(view, &LedGraphView::renameGroupRequested, this, &PatchWindow::onRenameGroupRequested);
    connect(view, &LedGraphView::changeGroupColorRequested, this,
            &PatchWindow::onGroupColorRequested);
    connect(view, &LedGraphView::groupAspectToggleRequested, this,
            &PatchWindow::onGroupAspectToggleRequested);
    // The scene reports changes of many kinds and in quick succession, so this only queues the
    // light refresh, and only while something is selected. Frame updates made by that refresh
    // change the scene too, which is why the frame code leaves an unchanged rectangle alone.
    connect(scene, &QGraphicsScene::changed, this, [this](const QList<QRectF> &) {
        if (!scene->selectedItems().isEmpty())
            scheduleSelectionUiRefresh(false);
    });

    // The spin box is read at the moment of the click or key press, so a step changed later takes
    // effect without connecting anything again.
    const auto step = [this] { return ui->spin_MoveStep->value(); };
    // Scene y grows downwards, so moving up is a negative dy.
    connect(ui->btn_MoveUp, &QAbstractButton::clicked, this,
            [this, step] { onMoveStepRequested(0, -step()); });
    connect(ui->btn_MoveDown, &QAbstractButton::clicked, this,
            [this, step] { onMoveStepRequested(0, step()); });
    connect(ui->btn_MoveLeft, &QAbstractButton::clicked, this,
            [this, step] { onMoveStepRequested(-step(), 0); });
    connect(ui->btn_MoveRight, &QAbstractButton::clicked, this,
            [this, step] { onMoveStepRequested(step(), 0); });
    const std::pair<int, QPointF> arrows[] = {{Qt::Key_Up, {0, -1}},
                                              {Qt::Key_Down, {0, 1}},
                                              {Qt::Key_Left, {-1, 0}},
                                              {Qt::Key_Right, {1, 0}}};
    // The arrow keys move the selection while the canvas has the focus; elsewhere in the window
    // they stay with the focused field, list or combo box (a window-wide shortcut would take
    // them from every such control and move the fixtures instead).
    for (const auto &[key, direction] : arrows) {
        // The view is both the parent, which deletes the shortcut with it, and the widget whose
        // focus decides whether the key is taken.
        auto *shortcut = new QShortcut(QKeySequence(key), view);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The direction is a unit vector that is scaled by the current step: Left with a step of 5
        // asks for (-5, 0). It is copied into the lambda because the loop variable is gone when
        // the key is pressed.
        connect(shortcut, &QShortcut::activated, this, [this, step, d = direction] {
            onMoveStepRequested(d.x() * step(), d.y() * step());
        });
    }
    // valueChanged also fires when code sets the value, so the read-out in
    // updateWidthHeightFromSelection has to block this spin box's signals while it fills it.
    connect(ui->spin_Rotation, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PatchWindow::onRotateRequested);
    const std::pair<QPushButton *, const char *> aligns[] = {
        {ui->btn_AlignLeft, "left"},   {ui->btn_AlignCenter, "center"},
        {ui->btn_AlignRight, "right"}, {ui->btn_AlignTop, "top"},
        {ui->btn_AlignMiddle, "middle"}, {ui->btn_AlignBottom, "bottom"}};
    for (const auto &[button, name] : aligns) {
        // The names in the table are compared as text in onAlignRequested; a name that is spelled
        // differently there would leave the items where they are.
        connect(button, &QAbstractButton::clicked, this,
                [this, n = QString::fromLatin1(name)] { onAlignRequested(n); });
    }
    connectSizeBoxes();
    connectDistributeButtons();
    connectFlipButtons();
    updateAlignDistributeButtonsState();
}

// ---------------------------------------------------------------- selection

QList<LedItem *> PatchWindow::expandWithClusterMembers(const QList<LedItem *> &items) const
{
    // Works in two passes: collect the cluster ids present in the input, then append the fixtures
    // that share one of them. Locks are not looked at here, so a caller that must spare locked
    // fixtures has to test them itself.
    QSet<QUuid> ids;
    for (const LedItem *item : items) {
        if (item && item->isGrouped())
            ids.insert(item->groupId());
    }
    // The input keeps its order and its entries, and missing members follow in the order of
    // ledItems. With a cluster of A1 and A2, the input [A1, B] becomes [A1, B, A2].
    QList<LedItem *> out = items;
    if (ids.isEmpty())
        return out;
    for (const LedItemS &entry : ledItems) {
        if (entry.item && ids.contains(entry.item->groupId()) && !out.contains(entry.item))
            out.append(entry.item);
    }
    return out;
}

QList<LedItem *> PatchWindow::clusterMembers(const QUuid &id) const
{
    // A null id is answered with an empty list, because dissolving a cluster writes a null id into
    // its fixtures; matching on it would gather loose fixtures as if they formed a cluster.
    QList<LedItem *> out;
    if (id.isNull())
        return out;
    for (const LedItemS &entry : ledItems) {
        if (entry.item && entry.item->groupId() == id)
            out.append(entry.item);
    }
    return out;
}

// Merges a burst of requests into one refresh on the next pass of the event loop. The full flag
// sticks until that refresh runs: requests of light, full and light again end in a single full
// refresh.
void PatchWindow::scheduleSelectionUiRefresh(bool full)
{
    if (full)
        selectionRefreshFull = true;
    if (selectionRefreshPending)
        return;
    selectionRefreshPending = true;
    // The window is the context: a refresh still queued when the window goes is dropped.
    QTimer::singleShot(0, this, [this] {
        // Both flags are reset before the work starts, so a request raised during the refresh
        // queues a new one instead of being swallowed.
        selectionRefreshPending = false;
        const bool wasFull = std::exchange(selectionRefreshFull, false);
        if (wasFull) {
            performSelectionUiRefresh();
        } else {
            // The light path updates the number boxes and the frames but leaves the tree, the
            // layer list and the button states alone, since moving an item does not change what is
            // selected.
            updateWidthHeightFromSelection();
            updateSelectionBoundingFrame();
        }
    });
}

// Brings the views of the selection in line with what the scene says is selected: item states,
// number boxes, frames, buttons, tree and layer list. Control runs one way, from the canvas to the
// other widgets.
void PatchWindow::performSelectionUiRefresh()
{
    if (!scene)
        return;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (entry.item)
            entry.item->setSelectedItemState(entry.item->isSelected());
    }
    updateWidthHeightFromSelection();
    updateSelectionBoundingFrame();
    updateAlignDistributeButtonsState();
    // Pairs name a group and corvane, triples add the fixture index. Several selected fixtures can
    // share a pair, so duplicates are dropped. The set makes the triples unique and also serves as
    // the lookup for the layer list below.
    QList<std::pair<int, int>> pairs;
    QList<std::tuple<int, int, int>> triples;
    std::set<std::tuple<int, int, int>> seen;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (!entry.item || !entry.item->isSelected())
            continue;
        const std::pair<int, int> pair{entry.grpIndex, entry.corvIndex};
        if (!pairs.contains(pair))
            pairs.append(pair);
        const std::tuple<int, int, int> triple{entry.grpIndex, entry.corvIndex, entry.fixIndex};
        if (seen.insert(triple).second)
            triples.append(triple);
    }
    if (groupsTree) {
        groupsTree->highlightSelectedCorvanes(pairs);
        groupsTree->highlightSelectedFixtures(triples);
    }
    if (fixtureLayersList) {
        // The list is cleared and selected again row by row; its signals are held back so that
        // slots listening to it do not take these steps for a choice made by the user.
        const QSignalBlocker block(fixtureLayersList);
        fixtureLayersList->clearSelection();
        for (int row = 0; row < fixtureLayersList->count(); ++row) {
            // A row is matched by the three indices stored in its user data, not by its position,
            // so the list may be ordered differently from ledItems.
            const QVariantMap data = fixtureLayersList->item(row)->data(Qt::UserRole).toMap();
            if (seen.count({data.value(QStringLiteral("grpIndex")).toInt(),
                            data.value(QStringLiteral("corvIndex")).toInt(),
                            data.value(QStringLiteral("fixIndex")).toInt()}))
                fixtureLayersList->item(row)->setSelected(true);
        }
    }
}

// ---------------------------------------------------------------- frames

void PatchWindow::refreshClusterFrames()
{
    if (!scene)
        return;
    // Rebuilds the frames from the fixtures in three steps: gather members by cluster id, drop
    // frames whose cluster has no members left, then create or update the rest. The separate order
    // list exists because a QHash has no stable iteration order.
    QHash<QUuid, QList<LedItem *>> members;
    QList<QUuid> order;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (!entry.item || !entry.item->isGrouped())
            continue;
        if (!members.contains(entry.item->groupId()))
            order.append(entry.item->groupId());
        members[entry.item->groupId()].append(entry.item);
    }
    for (auto it = clusterFrames.begin(); it != clusterFrames.end();) {
        if (members.contains(it.key())) {
            ++it;
            continue;
        }
        // The active id is cleared before the frame goes, so that it never names a frame that has
        // been deleted.
        if (it.key() == activeClusterId)
            activeClusterId = QUuid();
        // removeItem gives ownership back from the scene, after which the frame must be deleted
        // here. erase returns the next valid iterator, so the loop does not advance in this
        // branch.
        scene->removeItem(it.value());
        delete it.value();
        it = clusterFrames.erase(it);
    }
    for (const QUuid &id : std::as_const(order)) {
        const QList<LedItem *> &items = members[id];
        const QRectF box = tightBoundingRect(items);
        // A cluster without a usable box gets no new frame; one it already has keeps its last
        // rectangle.
        if (!box.isValid())
            continue;
        SelectionFrameItem *frame = clusterFrames.value(id);
        if (!frame) {
            frame = new SelectionFrameItem(this);
            // A new frame starts passive and becomes active only through setActiveClusterFrame.
            // The scene owns it once added, while clusterFrames holds the pointer used to find it
            // by id.
            frame->setPassive(true);
            frame->setClusterGroupId(id);
            frame->setPen(QPen(Qt::transparent, 1));
            frame->setBrush(Qt::NoBrush);
            frame->setZValue(999998);
            scene->addItem(frame);
            clusterFrames.insert(id, frame);
        }
        // applyFixtureGrouping writes the same name and colour to each fixture it is given, so the
        // first member can speak for the cluster.
        frame->setGroupName(items.first()->groupName());
        frame->setGroupColor(items.first()->groupColor());
        // Resizing the frame would make the scene report another change and so queue another
        // refresh while something is selected. Skipping an equal box lets that chain come to rest.
        if (frame->rect() != box)
            frame->setRect(box);
        frame->show();
    }
}

// Chooses which frame represents the selection: none when it is empty, the cluster's own frame
// when all selected fixtures share one cluster, and the common selection frame for two or more
// others. The flag turns away nested calls made while the frames are being changed.
void PatchWindow::updateSelectionBoundingFrame()
{
    if (!scene || !selectionFrame || updatingBoundingFrame)
        return;
    updatingBoundingFrame = true;
    // This comes first because setActiveClusterFrame looks the frame up in clusterFrames; a
    // cluster made a moment ago would not be found there otherwise.
    refreshClusterFrames();
    const QList<LedItem *> selected = getSelectedLedItems();
    // Selecting part of a cluster is enough, as long as nothing from outside is selected with it.
    // One loose fixture or one from another cluster turns the result to false.
    bool oneCluster = !selected.isEmpty();
    for (const LedItem *item : selected) {
        if (!item->isGrouped() || item->groupId() != selected.first()->groupId())
            oneCluster = false;
    }
    selectionFrame->setGroupName(QString());
    if (selected.isEmpty()) {
        deactivateActiveClusterFrame();
        selectionFrame->hide();
    } else if (oneCluster) {
        setActiveClusterFrame(selected.first()->groupId());
        selectionFrame->hide();
    } else {
        deactivateActiveClusterFrame();
        const QRectF box = tightBoundingRect(selected);
        // A single loose fixture gets no extra frame around it.
        if (selected.size() == 1 || !box.isValid()) {
            selectionFrame->hide();
        } else {
            selectionFrame->setGroupColor(QColor(240, 130, 32, 255));
            if (selectionFrame->rect() != box)
                selectionFrame->setRect(box);
            selectionFrame->show();
        }
    }
    updatingBoundingFrame = false;
}

// Keeps at most one cluster frame active by standing the previous one down first. If the cluster
// has no frame, no id is recorded, so a later call with the same id tries again instead of
// returning early.
void PatchWindow::setActiveClusterFrame(const QUuid &id)
{
    if (id == activeClusterId)
        return;
    deactivateActiveClusterFrame();
    SelectionFrameItem *frame = clusterFrames.value(id);
    if (!frame)
        return;
    frame->setPassive(false);
    frame->setActive(true);
    activeClusterId = id;
}

void PatchWindow::deactivateActiveClusterFrame()
{
    if (activeClusterId.isNull())
        return;
    // The frame may be gone already, in which case the lookup gives null and only the stored id is
    // cleared.
    if (SelectionFrameItem *frame = clusterFrames.value(activeClusterId)) {
        frame->setActive(false);
        frame->setPassive(true);
    }
    activeClusterId = QUuid();
}

// ---------------------------------------------------------------- cluster operations

void PatchWindow::applyFixtureGrouping(const QList<LedItem *> &items, const QUuid &id,
                                       const QString &name, const QColor &color)
{
    // The one place here that writes a cluster's identity. A real id forms or updates a cluster, a
    // null id with an empty name dissolves it. The refresh afterwards creates, recolours or
    // removes the frames to match.
    for (LedItem *item : items) {
        if (!item)
            continue;
        item->setGroupId(id);
        item->setGroupName(name);
        item->setGroupColor(color);
    }
    updateSelectionBoundingFrame();
}

void PatchWindow::onGroupRequested(const QList<LedItem *> &requested)
{
    // The scope lives until the function returns, so the new id, name, colour and aspect setting
    // belong to the same undo step.
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Cluster Fixtures"));
    QList<LedItem *> items;
    for (LedItem *item : requested) {
        // Locked fixtures are left out before counting, so one free and one locked fixture are not
        // enough for a cluster.
        if (item && !item->isLocked())
            items.append(item);
    }
    if (items.size() < 2)
        return;
    // Clusters are taken in whole, never split. Choosing A1 from a cluster of A1 and A2 together
    // with a loose B gives three fixtures from two, which triggers the notice.
    const QList<LedItem *> expanded = expandWithClusterMembers(items);
    if (expanded.size() > items.size()) {
        ilo::DialogSeam::Message info;
        info.parent = this;
        info.icon = ilo::DialogSeam::Icon::Information;
        info.title = tr("Fixtures added to cluster");
        info.text = tr("One or more of the selected fixtures already belong to an existing "
                       "cluster. That cluster's remaining members have been added "
                       "automatically, so the new cluster will contain the whole of it.");
        info.buttons = ilo::DialogSeam::Ok;
        ilo::dialogs().message(info);
    }
    ilo::DialogSeam::TextRequest nameRequest;
    nameRequest.parent = this;
    nameRequest.title = tr("New Cluster");
    nameRequest.label = tr("Cluster Name:");
    nameRequest.text = tr("Cluster");
    const std::optional<QString> name = ilo::dialogs().textInput(nameRequest);
    // Cancelling and entering an empty name are treated alike. Nothing has been written to the
    // fixtures yet, so leaving here, or at the colour dialog, keeps the old clusters intact.
    if (!name || name->isEmpty())
        return;
    ilo::DialogSeam::ColorRequest colorRequest;
    colorRequest.parent = this;
    colorRequest.title = tr("Select Cluster Color");
    colorRequest.initial = QColor(240, 130, 32, 255);
    const std::optional<QColor> color = ilo::dialogs().colorChoice(colorRequest);
    if (!color || !color->isValid())
        return;
    // A fresh id is used even when existing clusters are absorbed. Their ids then have no members
    // left, and the refresh inside applyFixtureGrouping removes their frames.
    applyFixtureGrouping(expanded, QUuid::createUuid(), *name, *color);
    // A new cluster starts free in its proportions, whatever the old clusters kept; each
    // item's own keep-aspect setting is not the cluster's and stays.
    for (LedItem *item : expanded)
        item->setGroupKeepAspectRatio(false);
}

void PatchWindow::onUngroupRequested(const QList<QGraphicsItem *> &items)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Uncluster Fixtures"));
    // The ids are collected first and the scene is then searched for their fixtures, so one member
    // among the items is enough to dissolve its whole cluster. Several clusters can be dissolved
    // in one go.
    QSet<QUuid> ids;
    for (QGraphicsItem *item : items) {
        if (auto *led = dynamic_cast<LedItem *>(item); led && led->isGrouped())
            ids.insert(led->groupId());
    }
    if (ids.isEmpty() || !scene)
        return;
    QList<LedItem *> members;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *led = dynamic_cast<LedItem *>(item); led && ids.contains(led->groupId()))
            members.append(led);
    }
    applyFixtureGrouping(members, QUuid(), QString(), QColor());
}

void PatchWindow::onRenameGroupRequested(const QUuid &id, const QString &currentName)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Rename Cluster"));
    ilo::DialogSeam::TextRequest request;
    request.parent = this;
    request.title = tr("Rename Cluster");
    request.label = tr("Cluster Name:");
    request.text = currentName;
    const std::optional<QString> name = ilo::dialogs().textInput(request);
    if (!name || name->isEmpty())
        return;
    // The members are looked up after the dialog has closed, so the list reflects the cluster as
    // it stands then. The colour is passed through from the first member because
    // applyFixtureGrouping always writes all three values.
    const QList<LedItem *> members = clusterMembers(id);
    if (members.isEmpty())
        return;
    applyFixtureGrouping(members, id, *name, members.first()->groupColor());
}

void PatchWindow::onGroupColorRequested(const QUuid &id, const QColor &currentColor)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Change Cluster Color"));
    ilo::DialogSeam::ColorRequest request;
    request.parent = this;
    request.title = tr("Change Cluster Color");
    request.initial = currentColor;
    const std::optional<QColor> color = ilo::dialogs().colorChoice(request);
    if (!color || !color->isValid())
        return;
    const QList<LedItem *> members = clusterMembers(id);
    if (!members.isEmpty())
        applyFixtureGrouping(members, id, members.first()->groupName(), *color);
    // The id is also looked up among the core groups. A group with the same id takes the colour as
    // well, and its tree entry follows, even if no fixture on the canvas carries that id.
    if (core) {
        for (Core::Group &group : core->groups) {
            if (group.id == id) {
                group.color = *color;
                refreshTreeGroupColor(id, *color);
                break;
            }
        }
    }
}

void PatchWindow::onGroupAspectToggleRequested(const QUuid &id, bool keep)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Toggle Cluster Keep Aspect Ratio"));
    // The setting is stored on each member, not on a cluster object; startClusterResize reads it
    // back from the first one, so the members have to agree.
    for (LedItem *item : clusterMembers(id))
        item->setGroupKeepAspectRatio(keep);
}

void PatchWindow::refreshTreeGroupColor(const QUuid &id, const QColor &color)
{
    if (!core || !groupsTree)
        return;
    // The tree is addressed by the group's index in core->groups, so the id is translated into
    // that index first.
    for (int g = 0; g < core->groups.size(); ++g) {
        if (core->groups.at(g).id == id) {
            groupsTree->updateGroupColor(g, color);
            return;
        }
    }
}

void PatchWindow::handleFixtureLockToggled(LedItem *item)
{
    if (!item)
        return;
    // The state is read before the change because it decides both the undo label and the new
    // value.
    const bool wasLocked = item->isLocked();
    ilo::PatchUndoScope scope(m_history.get(), wasLocked ? QStringLiteral("Unlock Fixture")
                                                         : QStringLiteral("Lock Fixture"));
    item->setLocked(!wasLocked);
}

// ---------------------------------------------------------------- frame gestures

void PatchWindow::updateActiveFrameInteraction(const QPointF &p)
{
    // Sends a pointer move to the gesture in progress. Dragging is the fallback and does nothing
    // by itself unless startSelectionFrameDrag has run, so a stray move is harmless to the items.
    if (clusterResizeActive)
        updateClusterResize(p);
    else if (clusterRotateActive)
        updateClusterRotate(p);
    else
        updateSelectionFrameDrag(p);
}

void PatchWindow::finishActiveFrameInteraction(const QPointF &p)
{
    // Must test the flags in the same order as updateActiveFrameInteraction, so that the gesture
    // being ended is the one that received the moves.
    if (clusterResizeActive)
        finishClusterResize();
    else if (clusterRotateActive)
        finishClusterRotate();
    else
        finishSelectionFrameDrag(p);
}

void PatchWindow::startSelectionFrameDrag(const QPointF &p)
{
    // The drag takes along the unselected members of any touched cluster. Items and start
    // positions are stored as parallel lists, and index i must mean the same fixture in both.
    const QList<LedItem *> items = expandWithClusterMembers(getSelectedLedItems());
    if (items.isEmpty())
        return;
    frameDragActive = true;
    frameDragStart = p;
    frameDragItems = items;
    frameDragStartPositions.clear();
    for (const LedItem *item : items)
        frameDragStartPositions.append(item->pos());
}

void PatchWindow::updateSelectionFrameDrag(const QPointF &p)
{
    if (!frameDragActive)
        return;
    // The offset is measured from the press point and added to the stored start, not to the
    // current position, so rounding does not build up. Pressed at (100, 100) and now at (130, 90),
    // an item that began at (10, 20) stands at (40, 10).
    const QPointF d = p - frameDragStart;
    const int n = std::min(frameDragItems.size(), frameDragStartPositions.size());
    for (int i = 0; i < n; ++i) {
        if (LedItem *item = frameDragItems.at(i)) {
            item->setPos(frameDragStartPositions.at(i) + d);
            // Writes the new place to the fixture's canvas mirror on each move, so the stored data
            // keeps up during the drag.
            item->commitGeometryChange();
        }
    }
    updateSelectionBoundingFrame();
}

void PatchWindow::finishSelectionFrameDrag(const QPointF &)
{
    // Without a running drag there is nothing to record. The moves themselves open no undo scope,
    // so the commit below turns the whole gesture into one step.
    if (!frameDragActive)
        return;
    frameDragActive = false;
    frameDragItems.clear();
    frameDragStartPositions.clear();
    commitUndoStep(QStringLiteral("Move Items"));
}

void PatchWindow::startClusterResize(const QUuid &id, LedItem::HandlePos handle, const QPointF &)
{
    if (handle == LedItem::HandleNone)
        return;
    const QList<LedItem *> members = clusterMembers(id);
    const QRectF box = tightBoundingRect(members);
    // An empty or flat box is refused here, which is what allows updateClusterResize to divide by
    // the start width and height.
    if (members.isEmpty() || !box.isValid())
        return;
    clusterResizeActive = true;
    resizeClusterId = id;
    resizeHandle = handle;
    resizeKeepAspect = members.first()->getGroupKeepAspectRatio();
    // The box, positions and sizes are a snapshot from the start of the gesture. They stay
    // unchanged until it ends, because each update is worked out from them afresh.
    resizeStartRect = box;
    resizeItems = members;
    resizeStartPositions.clear();
    resizeStartSizes.clear();
    for (const LedItem *item : members) {
        resizeStartPositions.append(item->pos());
        resizeStartSizes.append(item->getRect().size());
    }
}

void PatchWindow::updateClusterResize(const QPointF &p)
{
    if (!clusterResizeActive)
        return;
    // Builds the new box from the start box and the pointer, corrects it for proportions if asked,
    // then scales the members from their start values. Dragging back to the starting point
    // therefore restores the original layout.
    const QRectF s = resizeStartRect;
    QRectF r = s;
    const bool keep = resizeKeepAspect && s.width() > 1e-6 && s.height() > 1e-6;
    const double k = keep ? s.width() / s.height() : 1.0;
    switch (resizeHandle) {
    case LedItem::HandleTopLeft:
        // Each dragged edge stops one unit short of the opposite one, so the box cannot flip or
        // vanish. With edges at 0 and 100, a pointer at x = 150 puts the left edge at 99.
        r.setLeft(std::min(p.x(), s.right() - 1));
        r.setTop(std::min(p.y(), s.bottom() - 1));
        break;
    case LedItem::HandleTopRight:
        r.setRight(std::max(p.x(), s.left() + 1));
        r.setTop(std::min(p.y(), s.bottom() - 1));
        break;
    case LedItem::HandleBottomRight:
        r.setRight(std::max(p.x(), s.left() + 1));
        r.setBottom(std::max(p.y(), s.top() + 1));
        break;
    case LedItem::HandleBottomLeft:
        r.setLeft(std::min(p.x(), s.right() - 1));
        r.setBottom(std::max(p.y(), s.top() + 1));
        break;
    case LedItem::HandleTop: r.setTop(std::min(p.y(), s.bottom() - 1)); break;
    case LedItem::HandleRight: r.setRight(std::max(p.x(), s.left() + 1)); break;
    case LedItem::HandleBottom: r.setBottom(std::max(p.y(), s.top() + 1)); break;
    case LedItem::HandleLeft: r.setLeft(std::min(p.x(), s.right() - 1)); break;
    default: break;
    }
    if (keep) {
        // A corner moves both sides, so the shared helper settles which size fits the ratio. On an
        // edge only one side was dragged, and the other is derived from it below.
        if (LedItem::isCornerHandle(resizeHandle)) {
            r = keepAspectFromCorner(r, resizeHandle, k);
        } else if (resizeHandle == LedItem::HandleTop || resizeHandle == LedItem::HandleBottom) {
            // The height leads and the width follows, measured from the left edge. A start box of
            // 200 by 100 has a ratio of 2, so a height of 150 gives a width of 300.
            r.setRight(r.left() + std::max(1.0, std::abs(r.height()) * k));
        } else {
            // The width leads and the height follows, measured from the top edge. With the same
            // ratio of 2, a width of 100 gives a height of 50.
            r.setBottom(r.top() + std::max(1.0, std::abs(r.width()) / k));
        }
    }
    r = r.normalized();
    if (r.width() < 1 || r.height() < 1)
        return;
    // The factors compare the new box with the start box, not with the previous update, and so fit
    // the start positions and sizes passed beside them.
    scaleClusterMembers(resizeItems, resizeStartPositions, resizeStartSizes,
                        clusterResizeAnchor(s, resizeHandle), r.width() / s.width(),
                        r.height() / s.height());
    refreshClusterFrames();
    if (refresh3DPreview)
        refresh3DPreview();
}

void PatchWindow::finishClusterResize()
{
    // Ends the gesture only if one is running, so a second call adds no undo step. The snapshot is
    // dropped so that its item pointers are not kept beyond the gesture.
    if (!clusterResizeActive)
        return;
    clusterResizeActive = false;
    resizeHandle = LedItem::HandleNone;
    resizeItems.clear();
    resizeStartPositions.clear();
    resizeStartSizes.clear();
    commitUndoStep(QStringLiteral("Resize Cluster"));
}

void PatchWindow::scaleClusterMembers(const QList<LedItem *> &items,
                                      const QList<QPointF> &positions, const QList<QSizeF> &sizes,
                                      const QPointF &a, double sx, double sy)
{
    // The three lists are parallel; the shortest one limits the loop. Each position is scaled by
    // its distance from the anchor: with anchor (10, 10) and factors 2 and 1.5, position (50, 20)
    // becomes (90, 25).
    const int n = std::min({items.size(), positions.size(), sizes.size()});
    for (int i = 0; i < n; ++i) {
        LedItem *item = items.at(i);
        if (!item)
            continue;
        const QPointF q = positions.at(i);
        item->setPositionAndSize(a.x() + (q.x() - a.x()) * sx, a.y() + (q.y() - a.y()) * sy,
                                 std::max(1.0, sizes.at(i).width() * sx),
                                 std::max(1.0, sizes.at(i).height() * sy));
        item->commitGeometryChange();
    }
}

void PatchWindow::startClusterRotate(const QUuid &id, const QPointF &p)
{
    const QList<LedItem *> members = clusterMembers(id);
    const QRectF box = tightBoundingRect(members);
    if (members.isEmpty() || !box.isValid())
        return;
    clusterRotateActive = true;
    rotateClusterId = id;
    // The pivot is fixed when the gesture starts. The bounding box changes shape as the members
    // turn, so taking its centre anew on each move would make the cluster drift.
    rotatePivot = box.center();
    rotateStartPoint = p;
    rotateItems = members;
    rotateStartPositions.clear();
    rotateStartAngles.clear();
    for (const LedItem *item : members) {
        // Stores the point each item turns about rather than its pos(). That point does not shift
        // when the item's own angle changes, so it can be carried around the pivot on its own.
        rotateStartPositions.append(item->pos() + item->transformOriginPoint());
        rotateStartAngles.append(item->getRotationAngle());
    }
}

void PatchWindow::updateClusterRotate(const QPointF &p)
{
    if (!clusterRotateActive)
        return;
    // The angle runs from the line through the press point to the line through the pointer, in
    // degrees from 0 up to 360. Grabbing the frame anywhere therefore causes no jump at the start.
    const double angle = QLineF(rotatePivot, rotateStartPoint).angleTo(QLineF(rotatePivot, p));
    rotateMembersRigidly(rotateItems, rotateStartPositions, rotateStartAngles, rotatePivot, angle);
    refreshClusterFrames();
    if (refresh3DPreview)
        refresh3DPreview();
}

void PatchWindow::finishClusterRotate()
{
    // Like the other gestures, this records one undo step for the whole turn and nothing if no
    // turn was running.
    if (!clusterRotateActive)
        return;
    clusterRotateActive = false;
    rotateItems.clear();
    rotateStartPositions.clear();
    rotateStartAngles.clear();
    commitUndoStep(QStringLiteral("Rotate Cluster"));
}

void PatchWindow::rotateMembersRigidly(const QList<LedItem *> &items,
                                       const QList<QPointF> &centres, const QList<double> &angles,
                                       const QPointF &pivot, double angle)
{
    const int n = std::min({items.size(), centres.size(), angles.size()});
    for (int i = 0; i < n; ++i) {
        LedItem *item = items.at(i);
        if (!item)
            continue;
        // The line from the pivot to the item's centre keeps its length while its angle changes,
        // so distances within the cluster are preserved. QLineF counts counter-clockwise on
        // screen: pivot (0, 0), centre (10, 0) and 90 degrees give (0, -10).
        QLineF line(pivot, centres.at(i));
        line.setAngle(line.angle() + angle);
        // Turns the moved centre back into a position, the reverse of the sum taken when the
        // centres were collected.
        item->setPos(line.p2() - item->transformOriginPoint());
        double a = angles.at(i) + angle;
        // Brings the sum back into the range from 0 up to but not including 360: 350 plus 20 is
        // stored as 10, and 10 minus 30 as 340.
        while (a >= 360.0)
            a -= 360.0;
        while (a < 0.0)
            a += 360.0;
        item->setRotationAngle(a);
        item->commitGeometryChange();
    }
}

// ---------------------------------------------------------------- arrange tools

void PatchWindow::onMoveStepRequested(double dx, double dy)
{
    const QList<LedItem *> fixtures = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (fixtures.isEmpty() && overlays.isEmpty()) {
        Core::ShowMessage(tr("Select a fixture or an image to move."));
        return;
    }
    // The scope is opened after the selection check, so pressing an arrow with nothing selected
    // only shows the message.
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Move Items"),
                              QStringLiteral("move.step"), 800);
    const QList<LedItem *> items = expandWithClusterMembers(fixtures);
    // With the grid shown, the step counts grid cells instead of scene units: a step of 2 on a
    // grid of 10 moves the items by 20.
    if (ui->btn_ShowGrid->isChecked() && gridSize > 0) {
        dx *= gridSize;
        dy *= gridSize;
    }
    if (qFuzzyIsNull(dx) && qFuzzyIsNull(dy))
        return;
    for (LedItem *item : items) {
        // Locks are honoured item by item, so a locked member stays behind while the rest of its
        // cluster moves.
        if (item->isLocked())
            continue;
        item->moveBy(dx, dy);
        item->commitGeometryChange();
    }
    for (ImageOverlayItem *overlay : overlays) {
        if (!overlay->isLocked())
            overlay->moveBy(dx, dy);
    }
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
    updateWidthHeightFromSelection();
}

void PatchWindow::onRotateRequested(double angle)
{
    const QList<LedItem *> fixtures = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    if (fixtures.isEmpty() && overlays.isEmpty())
        return;
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Rotate Items"),
                              QStringLiteral("rotate.spin"), 800);
    // True only if the selected fixtures share one non-null cluster id. Overlays do not count in
    // this test, and they are not turned in the cluster case.
    bool oneCluster = !fixtures.isEmpty() && !fixtures.first()->groupId().isNull();
    for (const LedItem *item : fixtures) {
        if (!item->isGrouped() || item->groupId() != fixtures.first()->groupId())
            oneCluster = false;
    }
    if (oneCluster) {
        const QList<LedItem *> members = clusterMembers(fixtures.first()->groupId());
        const QRectF box = tightBoundingRect(members);
        if (members.isEmpty() || !box.isValid())
            return;
        QList<QPointF> centres;
        QList<double> angles;
        for (const LedItem *item : members) {
            centres.append(item->pos() + item->transformOriginPoint());
            angles.append(item->getRotationAngle());
        }
        // The spin box holds an absolute angle, while a rigid turn needs a difference. The first
        // selected fixture is the reference, matching the angle shown in the read-out for a single
        // selection.
        double delta = angle - fixtures.first()->getRotationAngle();
        // Takes the shorter way round: from 10 to 350 the difference of 340 becomes -20.
        while (delta > 180.0)
            delta -= 360.0;
        while (delta < -180.0)
            delta += 360.0;
        if (qFuzzyIsNull(delta))
            return;
        rotateMembersRigidly(members, centres, angles, box.center(), delta);
    } else {
        for (LedItem *item : fixtures) {
            // qFuzzyCompare is unreliable when a value is zero, so both sides are shifted by one.
            // Fixtures already at the angle are skipped.
            if (item->isLocked() || qFuzzyCompare(angle + 1.0, item->getRotationAngle() + 1.0))
                continue;
            // Outside a single cluster, each item gets the same absolute angle and turns in place;
            // their positions relative to one another are not rotated.
            item->setRotationAngle(angle);
            item->commitGeometryChange();
        }
        for (ImageOverlayItem *overlay : overlays) {
            if (!overlay->isLocked())
                overlay->setRotationAngle(angle);
        }
    }
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
}

void PatchWindow::onResizeRequested(double width, double height)
{
    const QList<LedItem *> fixtures = getSelectedLedItems();
    if (fixtures.isEmpty())
        return;
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Resize Fixtures"),
                              QStringLiteral("resize.spin"), 800);
    // Each unlocked fixture gets the same width and height, rather than a share of a common box.
    // Unselected cluster members are not included.
    for (LedItem *item : fixtures) {
        if (!item->isLocked())
            item->setSize(width, height);
    }
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
}

QList<PatchWindow::AlignUnit>
PatchWindow::buildAlignUnits(const QList<LedItem *> &fixtureItems,
                             const QList<ImageOverlayItem *> &overlays) const
{
    // A unit is what alignment moves as one piece: a whole cluster, a loose fixture or an overlay.
    // Two members of one cluster and a loose fixture make two units.
    QList<AlignUnit> units;
    QHash<QUuid, int> unitOfCluster;
    const auto add = [](AlignUnit &unit, QGraphicsItem *item) {
        const QRectF r = alignmentRectOf(item);
        // The first item sets the rectangle and later ones widen it, so the empty default
        // rectangle never plays a part.
        unit.rect = unit.items.isEmpty() ? r : unit.rect.united(r);
        unit.items.append(item);
    };
    for (LedItem *item : expandWithClusterMembers(fixtureItems)) {
        if (!item)
            continue;
        if (item->isGrouped()) {
            // The hash stores an index, not a pointer, because appending to units may move its
            // elements in memory.
            auto found = unitOfCluster.find(item->groupId());
            if (found == unitOfCluster.end()) {
                units.append(AlignUnit());
                found = unitOfCluster.insert(item->groupId(), units.size() - 1);
            }
            add(units[*found], item);
        } else {
            units.append(AlignUnit());
            add(units.last(), item);
        }
    }
    for (ImageOverlayItem *overlay : overlays) {
        if (!overlay)
            continue;
        units.append(AlignUnit());
        add(units.last(), overlay);
    }
    return units;
}

void PatchWindow::onAlignRequested(const QString &alignment)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Align Items"));
    const QList<AlignUnit> units = buildAlignUnits(getSelectedLedItems(), getSelectedOverlayItems());
    if (units.size() < 2) {
        Core::ShowMessage(tr("Select at least 2 items (or clusters) to align."));
        return;
    }
    // The reference is the box around all units, so no single item acts as the master. For "left",
    // a reference starting at 10 and a unit starting at 35 give a shift of -25.
    QRectF reference = units.first().rect;
    for (const AlignUnit &unit : units)
        reference = reference.united(unit.rect);
    for (const AlignUnit &unit : units) {
        const QRectF r = unit.rect;
        // Each alignment sets one axis and leaves the other at zero. An unknown name sets neither,
        // so nothing moves.
        QPointF shift;
        if (alignment == QLatin1String("left"))
            shift.setX(reference.left() - r.left());
        else if (alignment == QLatin1String("center"))
            shift.setX(reference.center().x() - r.center().x());
        else if (alignment == QLatin1String("right"))
            shift.setX(reference.right() - r.right());
        else if (alignment == QLatin1String("top"))
            shift.setY(reference.top() - r.top());
        else if (alignment == QLatin1String("middle"))
            shift.setY(reference.center().y() - r.center().y());
        else if (alignment == QLatin1String("bottom"))
            shift.setY(reference.bottom() - r.bottom());
        // All items of a unit get the same shift, which keeps the spacing inside a cluster
        // unchanged.
        for (QGraphicsItem *item : unit.items) {
            item->moveBy(shift.x(), shift.y());
            // The moved fixture's canvas mirror follows, so that saving, undo and the
            // simulation see where it now stands.
            if (auto *led = dynamic_cast<LedItem *>(item))
                led->commitGeometryChange();
        }
    }
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
}

void PatchWindow::updateWidthHeightFromSelection()
{
    if (!ui)
        return;
    const QList<LedItem *> fixtures = getSelectedLedItems();
    const QList<ImageOverlayItem *> overlays = getSelectedOverlayItems();
    double w = 0, h = 0, x = 0, y = 0, angle = 0;
    // Several fixtures are described by their common box and an angle of 0. If that box is not
    // valid, the first fixture is shown instead.
    if (fixtures.size() >= 2 && tightBoundingRect(fixtures).isValid()) {
        const QRectF box = tightBoundingRect(fixtures);
        w = box.width();
        h = box.height();
        x = box.left();
        // The boxes show y growing upwards while scene y grows downwards, hence the sign: a top
        // edge at -30 reads as 30.
        y = -box.top();
    } else if (!fixtures.isEmpty()) {
        const LedItem *item = fixtures.first();
        w = item->getRect().width();
        h = item->getRect().height();
        // The corner is mapped through the item's rotation, so for a turned fixture this is where
        // its own top-left corner lies, not the corner of its bounding box.
        const QPointF topLeft = item->mapToScene(item->getRect().topLeft());
        x = topLeft.x();
        y = -topLeft.y();
        angle = item->getRotationAngle();
    } else if (!overlays.isEmpty()) {
        const ImageOverlayItem *overlay = overlays.first();
        w = overlay->getRect().width();
        h = overlay->getRect().height();
        x = overlay->getTopLeftScene().x();
        y = -overlay->getTopLeftScene().y();
        angle = overlay->getRotationAngle();
    } else {
        // With nothing selected the boxes keep their last values.
        return;
    }
    // The signals must stay blocked while the values are filled in. Otherwise setting the rotation
    // box would call onRotateRequested, and the 0 shown for several fixtures would turn them all
    // to 0.
    const QSignalBlocker b1(ui->spin_Width);
    const QSignalBlocker b2(ui->spin_Height);
    const QSignalBlocker b3(ui->spin_PosX);
    const QSignalBlocker b4(ui->spin_PosY);
    const QSignalBlocker b5(ui->spin_Rotation);
    ui->spin_Width->setValue(w);
    ui->spin_Height->setValue(h);
    ui->spin_PosX->setValue(x);
    ui->spin_PosY->setValue(y);
    ui->spin_Rotation->setValue(angle);
}

void PatchWindow::updateAlignDistributeButtonsState()
{
    // Counts single items, not align units. Two members of one cluster enable the buttons, and
    // onAlignRequested then still answers with its message because they form one unit.
    const int count = getSelectedLedItems().size() + getSelectedOverlayItems().size();
    const int enabled = count > 1 ? 1 : 0;
    // The last state is remembered so that the style sheets are set again only when the buttons
    // really change between enabled and disabled.
    if (alignButtonsState == enabled && distributeButtonsState == enabled)
        return;
    alignButtonsState = enabled;
    static const QString base = QStringLiteral(
        "QPushButton { background-color: rgb(40, 40, 40); color: rgb(255, 255, 255); "
        "border: 1px solid rgba(150, 150, 150, 150); border-radius: 8px; padding: 4px; }"
        "QPushButton:hover { background-color: rgb(60, 60, 60); }"
        "QPushButton:pressed { background-color: rgb(20, 20, 20); }"
        "QPushButton:disabled { background-color: rgba(40, 40, 40, 0.3); "
        "color: rgba(255,255,255,0.4); border: 1px solid rgba(150, 150, 150, 0.3); }");
    static const QString active = QStringLiteral(
        "QPushButton { background-color: rgba(240, 130, 32, 0.95); color: rgb(25, 25, 25); "
        "border: 1px solid rgba(255, 180, 100, 0.6); border-radius: 8px; padding: 4px; }"
        "QPushButton:hover { background-color: rgba(255, 170, 80, 0.95); }"
        "QPushButton:pressed { background-color: rgba(220, 110, 20, 0.95); }");
    distributeButtonsState = enabled;
    for (QPushButton *button : {ui->btn_AlignLeft, ui->btn_AlignCenter, ui->btn_AlignRight,
                                ui->btn_AlignTop, ui->btn_AlignMiddle, ui->btn_AlignBottom,
                                ui->btn_DistributeH, ui->btn_DistributeV}) {
        button->setEnabled(enabled == 1);
        button->setStyleSheet(enabled == 1 ? active : base);
    }
}
