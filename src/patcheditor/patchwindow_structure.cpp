// Structure edits of fixtures and LEDs: adding (with the channel-limit question and the overflow
// cut), editing, renaming and removing fixtures, deleting LEDs. Every edit runs inside one
// StructureEdit: the render thread is parked for the whole edit and one undo step is recorded.

#include "fixturewindow.h"
#include "groupstreewidget.h"
#include "itemproxies.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "ledlistwidget.h"
#include "ledsettingswindow.h"
#include "patchwindow.h"
#include "ui_patchwindow.h"

#include "artnet/universeconfigwindow.h"
#include "forms/showinfront.h"
#include "patch/channelaccounting.h"
#include "patch/overflowslicing.h"
#include "platform/dialogseam.h"

#include <QGraphicsScene>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

PatchWindow::StructureEdit::StructureEdit(PatchWindow *window, const QString &label)
    : m_pause(window)
{
    if (!m_pause.ok()) {
        ilo::showMessage(tr("Error"),
                         tr("The patch was not changed: the output did not pause in time."));
        return;
    }
    if (window->m_loading)
        return;
    m_allowed = true;
    m_scope.emplace(window->m_history.get(), label);
}

int PatchWindow::corvaneChannelLimitOption() const
{
    return ilo::clampCorvaneChannelLimit(
        corvaneChannelLimitHook ? corvaneChannelLimitHook() : ilo::kDefaultCorvaneChannelLimit);
}

int PatchWindow::corvaneChannelLimit() const
{
    const int option = corvaneChannelLimitOption();
    // Plain Art-Net reaches standard nodes, whose universe holds 512 channels: beyond that the
    // question (and with it the slicing) comes whatever the option says. The GUI thread is the
    // device's only writer, so it reads it without the lock.
    if (core && ilo::deviceHoldsStandardUniverse(core->currentPatchProjectParams.device))
        return std::min(option, ilo::kStandardUniverseChannels);
    return option;
}

// ---------------------------------------------------------------- adding

void PatchWindow::on_btn_AddFixture_clicked()
{
    if (!fixtureWindow)
        return;
    fixtureWindow->RefreshTargetCombos();
    if (QTreeWidgetItem *current = groupsTree->currentItem()) {
        const auto [g, c, f] = GroupsTreeWidget::positionOf(current);
        Q_UNUSED(f);
        if (g >= 0)
            fixtureWindow->setSelectedGroupAndCorvane(g, GroupsTreeWidget::isGroupItem(current) ? -1 : c);
    }
    ilo::forms::showInFront(fixtureWindow);
}

int PatchWindow::askCorvaneChannelLimit(const QString &corvaneName, int used, int fixtureChannels,
                                        int limit, const QString &preview)
{
    ilo::DialogSeam::ChoiceMessage request;
    request.parent = this;
    request.icon = ilo::DialogSeam::Icon::Warning;
    request.title = tr("Corvane Channel Limit");
    // On plain Art-Net with the option at or above one universe, the universe is the limit and
    // the option cannot lift it: the header says so instead of pointing at the option.
    const int device = core ? core->currentPatchProjectParams.device : 0;
    request.text = ilo::sliceQuestionHeader(
        limit, ilo::sliceLimitSource(device, corvaneChannelLimitOption()));
    request.informativeText = ilo::sliceQuestionFigures(corvaneName, used, fixtureChannels) + preview;
    request.buttonTexts = {tr("Add to the same Corvane (%1 ch)").arg(used + fixtureChannels),
                           tr("Move the overflow to a new corvane"),
                           tr("Cancel")};
    request.escapeIndex = 2;
    request.minimumWidth = 760;
    request.styleSheet = QStringLiteral(
        "QMessageBox { background-color: rgb(34,34,34); border: 2px solid rgb(240,130,32); }"
        "QMessageBox QLabel { background: transparent; color: rgb(220,220,220); }"
        "QMessageBox QFrame, QMessageBox QWidget { background: transparent; }"
        "QMessageBox QPushButton { background-color: rgb(0,26,30); color: rgb(240,130,32);  "
        "font-weight: bold; border: 1px solid rgb(100,100,100); border-radius: 5px;  padding: "
        "8px 22px; min-width: 0px; }QMessageBox QPushButton:hover { background-color: "
        "rgba(240,130,32,60); }");
    const int answer = ilo::dialogs().choiceMessage(request);
    return answer == 1 ? 1 : answer == 2 || answer < 0 ? 2 : 0;
}

void PatchWindow::onAddEvent_triggered(Core::Fixture fixture)
{
    if (!core || !fixtureWindow)
        return;
    StructureEdit edit(this, QStringLiteral("Add Fixture"));
    if (!edit.ok())
        return;

    // The target group comes by its position (names may repeat).
    const int g = fixtureWindow->getTargetGroupIndex();
    if (g < 0 || g >= core->groups.size()) {
        ilo::showMessage(tr("Error"),
                         tr("Target group '%1' not found.").arg(fixture.groupName));
        return;
    }
    Core::Group &group = core->groups[g];
    int t = fixtureWindow->getTargetCorvaneIndex();
    // A group without Corvanes gets the Corvane the add creates. The device dialects add the
    // first fixture unchecked; plain Art-Net checks it against that Corvane as well, because its
    // nodes hold one universe of 512 channels whatever the fixture is.
    ilo::DeepCopyList<Core::Corvane> firstCorvane;
    const ilo::DeepCopyList<Core::Corvane> *corvanes = &group.corvanes;
    if (group.corvanes.empty()) {
        if (!ilo::deviceHoldsStandardUniverse(core->currentPatchProjectParams.device)) {
            placeNewFixture(g, -1, fixture);
            return;
        }
        firstCorvane.push_back(newFirstCorvane());
        corvanes = &firstCorvane;
        t = 0;
    }
    if (t < 0 || t >= int(corvanes->size()))
        t = int(corvanes->size()) - 1;

    const int limit = corvaneChannelLimit();
    const int used = ilo::corvaneChannelUsage((*corvanes)[size_t(t)].get());
    const int needed = ilo::fixtureChannelCount(fixture);
    if (needed == 0 || used + needed <= limit) {
        placeNewFixture(g, t, fixture);
        return;
    }

    // One plan gives the preview the user answers and the pieces that are then created. New
    // Corvanes keep clear of the universes other groups send to a node this one reaches (the same
    // target, or a broadcast on either side): the node would merge them with those.
    const Core::Corvane *source = (*corvanes)[size_t(t)].get();
    const QSet<int> otherGroups = source
        ? ilo::addressesOfOtherGroups(core->groups, g, source->targetIP, adapterBroadcasts())
        : QSet<int>();
    const ilo::SlicePlan plan =
        ilo::planFixtureSlices(*corvanes, t, fixture, used, limit, otherGroups);
    const QString sourceName = source ? source->name : QString();
    const int answer = sliceInProgress
        ? 1
        : askCorvaneChannelLimit(sourceName, used, needed, limit, ilo::slicePreviewMarkup(plan));
    if (answer == 2) {
        edit.cancel();
        // "Add and Close" closes the window once this returns: it opens again afterwards, with
        // the definition unchanged.
        QTimer::singleShot(0, fixtureWindow, [window = fixtureWindow] {
            window->show();
            window->raise();
        });
        return;
    }
    if (answer == 0 || plan.pieces.isEmpty()) {
        placeNewFixture(g, t, fixture);
        return;
    }
    const bool previous = sliceInProgress;
    sliceInProgress = true;
    // Every piece lies in the part of the whole fixture's box that its LEDs cover, so each LED
    // stays where the whole fixture would show it.
    const ilo::FixtureBox whole = newFixtureBox(fixture);
    for (int i = 0; i < plan.pieces.size(); ++i) {
        const ilo::SlicePiece &piece = plan.pieces.at(i);
        int corvane = t;
        if (piece.isNew) {
            corvane = createOverflowCorvane(g, t, piece.name, piece.net, piece.subNet, piece.universe);
            if (corvane < 0)
                break;
            fixtureWindow->setSelectedGroupAndCorvane(g, corvane);
        }
        const Core::Fixture part = ilo::slicePieceFixture(fixture, piece, i == 0);
        const ilo::FixtureBox box = ilo::fixturePartBox(whole, fixture, part);
        placeNewFixture(g, corvane, part, &box);
    }
    sliceInProgress = previous;
}

int PatchWindow::createOverflowCorvane(int g, int source, const QString &name, int net,
                                       int subNet, int universe)
{
    Core::Group &group = core->groups[g];
    if (source < 0 || source >= int(group.corvanes.size()) || !group.corvanes[size_t(source)])
        return -1;
    auto corvane = std::make_unique<Core::Corvane>();
    corvane->targetIP = group.corvanes[size_t(source)]->targetIP;
    corvane->Net = quint8(net);
    corvane->subNet = quint8(subNet);
    corvane->universe = quint16(universe);
    corvane->PortNo = corvane->computedPortNo();
    corvane->name = name;
    const QString text = corvaneTreeText(*corvane);
    group.corvanes.push_back(std::move(corvane));
    groupsTree->addCorvane(g, text);
    refreshTargetCombos();
    return int(group.corvanes.size()) - 1;
}

QList<QHostAddress> PatchWindow::adapterBroadcasts() const
{
    // Where a broadcast goes out: the chosen adapter's subnet broadcast, when it has one.
    return {core->resolveBroadcastTarget(QHostAddress(QHostAddress::Broadcast))};
}

std::unique_ptr<Core::Corvane> PatchWindow::newFirstCorvane()
{
    auto corvane = std::make_unique<Core::Corvane>();
    corvane->name = QStringLiteral("Corvane");
    corvane->PortNo = 0;
    return corvane;
}

int PatchWindow::placeNewFixture(int g, int corvaneIndex, const Core::Fixture &p,
                                 const ilo::FixtureBox *box)
{
    Core::Group &group = core->groups[g];
    if (group.corvanes.empty() || corvaneIndex < 0) {
        if (group.corvanes.empty())
            group.corvanes.push_back(newFirstCorvane());
        corvaneIndex = 0;
    } else if (corvaneIndex >= int(group.corvanes.size())) {
        corvaneIndex = int(group.corvanes.size()) - 1;
    }
    Core::Corvane &corvane = *group.corvanes[size_t(corvaneIndex)];
    auto owned = std::make_unique<Core::Fixture>(p);
    Core::Fixture *model = owned.get();
    model->fixtureName = p.fixtureName;
    corvane.fixtures.push_back(std::move(owned));
    const int f = int(corvane.fixtures.size()) - 1;
    LedItem *item = addItemForNewFixture(g, corvaneIndex, f, box);

    QTreeWidgetItem *groupItem = groupsTree->topLevelItem(g);
    if (groupItem && groupItem->childCount() < corvaneIndex + 1)
        groupsTree->addCorvane(g, corvaneTreeText(corvane));
    groupsTree->addFixture(g, corvaneIndex, formatFixtureTreeText(model->fixtureName,
                                                                  ilo::calculateTotalDeviceCount(*model)));
    // The Corvane's row shows its device count, which has just grown.
    updateTreeWidgetTexts();
    refreshTargetCombos();

    updateCorvaneSettingsAccess();
    rebuildFixtureLayerList();
    onCorvaneItemClicked(g, corvaneIndex, f);
    {
        const QSignalBlocker bw(ui->spin_Width);
        const QSignalBlocker bh(ui->spin_Height);
        ui->spin_Width->setValue(30.0 * p.countX);
        ui->spin_Height->setValue(30.0 * p.countY);
    }
    if (item)
        item->update();
    return corvaneIndex;
}

ilo::FixtureBox PatchWindow::newFixtureBox(const Core::Fixture &p) const
{
    // Box size in scene units: the cells along X and Y of a rectangle, the shape of an arc.
    const QSizeF size = ilo::fixtureBoxSize(p);
    const double w = size.width();
    const double h = size.height();
    QPointF position = ui->graphicsView->mapToScene(ui->graphicsView->viewport()->rect().center())
        - QPointF(w / 2, h / 2);
    if (snapEnabled && gridSize > 0)
        position = QPointF(std::round(position.x() / gridSize) * gridSize,
                           std::round(position.y() / gridSize) * gridSize);
    ilo::FixtureBox box;
    box.rect = QRectF(0, 0, w, h);
    box.corners = QPolygonF({box.rect.topLeft(), box.rect.topRight(), box.rect.bottomRight(),
                             box.rect.bottomLeft()});
    box.pos = position;
    box.resizeFactor = ilo::kNewBoxResizeFactor;
    return box;
}

LedItem *PatchWindow::addItemForNewFixture(int g, int c, int f, const ilo::FixtureBox *given)
{
    Core::Fixture *model = fixtureAt(g, c, f);
    if (!model)
        return nullptr;
    const Core::Fixture &p = *model;
    const ilo::FixtureBox box = given ? *given : newFixtureBox(p);

    // The cells along X and Y, the depth from the Z layers.
    const auto cells = [](int count, int gap) { return count == 0 ? 0 : count + (count - 1) * gap; };
    const int cellsX = cells(p.countX, p.offsetX);
    const int cellsY = cells(p.countY, p.offsetY);
    const int d = p.countZ != 0 ? (p.countZ - 1) * (p.offsetZ + 1) + p.startDistZ + 1 : p.startDistZ + 1;

    LedItem *item = createLedItem(model, g, c, f);
    item->setHidePatternState(ui->btn_HidePatternLines->isChecked());
    item->setBox(box);
    item->setDimensions(cellsX, cellsY, d);
    item->setSelectedZDepth(p.startDistZ);
    item->commitGeometryChange();
    {
        const QSignalBlocker bx(ui->spin_PosX);
        const QSignalBlocker by(ui->spin_PosY);
        ui->spin_PosX->setValue(box.pos.x());
        ui->spin_PosY->setValue(-box.pos.y());
    }
    scene->addItem(item);
    item->commitGeometryChange();
    ledItems.append({item, g, c, f});
    return item;
}

void PatchWindow::followChangedBox()
{
    // The frames drawn around clusters and the selection, and the size boxes, follow the box.
    refreshClusterFrames();
    updateSelectionBoundingFrame();
    updateWidthHeightFromSelection();
}

LedItem *PatchWindow::canvasItemAt(int g, int c, int f) const
{
    for (const LedItemS &entry : ledItems) {
        if (entry.grpIndex == g && entry.corvIndex == c && entry.fixIndex == f && entry.item)
            return entry.item;
    }
    return nullptr;
}

// ---------------------------------------------------------------- editing

void PatchWindow::onEditFixtureRequestedFromScene(LedItem *item)
{
    const int index = ledItemIndex(item);
    if (!item || index < 0)
        return;
    const LedItemS &entry = ledItems.at(index);
    onFixtureEditRequested(entry.grpIndex, entry.corvIndex, entry.fixIndex);
}

void PatchWindow::onFixtureEditRequested(int g, int c, int f)
{
    const Core::Fixture *fixture = fixtureAt(g, c, f);
    if (!fixture || !fixtureWindow)
        return;
    Core::Fixture copy = *fixture;
    copy.groupName = core->groups.at(g).name;
    fixtureWindow->openInEditMode(copy, g, c, f);
}

void PatchWindow::onUpdateEvent_triggered(int g, int c, int f, Core::Fixture edited)
{
    Core::Fixture *fixture = fixtureAt(g, c, f);
    if (!fixture)
        return;
    StructureEdit edit(this, QStringLiteral("Edit Fixture"));
    if (!edit.ok())
        return;
    const Core::Fixture before = *fixture;
    *fixture = edited;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (entry.grpIndex != g || entry.corvIndex != c || entry.fixIndex != f || !entry.item)
            continue;
        entry.item->setFixtureData(edited);
        // An arc that covers another part of its layout plane (or a fixture that became or
        // stopped being one) gets the box of its new shape about the same centre; any other edit
        // (channels, address order) keeps the box the user gave, which shows the new layout as
        // it showed the old one.
        const double pitch = ilo::fixtureLayoutPitch(entry.item->getResizeFactor());
        if ((edited.shapeType == 1 || before.shapeType == 1)
            && (edited.shapeType != before.shapeType
                || ilo::fixtureLayoutBounds(before, pitch) != ilo::fixtureLayoutBounds(edited, pitch))) {
            entry.item->setBox(ilo::refitFixtureBox(entry.item->box(), edited));
            followChangedBox();
        }
        const auto [x, y, z] = findCountOfFixture(g, c, f);
        entry.item->setDimensions(x, y, z);
        entry.item->update();
        if (g == currentGroupIndex && c == currentCorvaneIndex && f == currentFixtureIndex)
            updateZLayerList(entry.item);
        break;
    }
    // The Corvane panel shows the edited fixture's Corvane again from the model.
    if (universeConfigWindow && g == currentGroupIndex && c == currentCorvaneIndex)
        universeConfigWindow->SetParams(g, f, c);
    // The LED list lists the new LEDs where it showed the fixture (alone, or with its Corvane or
    // group); the LED panel shows the LED now at its place, or none.
    const bool listed = g == currentGroupIndex
        && (currentCorvaneIndex == -1
            || (c == currentCorvaneIndex && (currentFixtureIndex == -1 || f == currentFixtureIndex)));
    if (listed)
        onCorvaneItemClicked(currentGroupIndex, currentCorvaneIndex, currentFixtureIndex);
    ledSettingsWindow->reloadFromPatch();
    updateTreeWidgetTexts();
    rebuildFixtureLayerList();
    if (refresh3DPreview)
        refresh3DPreview();
}

// ---------------------------------------------------------------- removing

void PatchWindow::removeFixtureNow(int g, int c, int f)
{
    Core::Fixture *fixture = fixtureAt(g, c, f);
    if (!fixture)
        return;
    groupsTree->removeFixture(g, c, f);
    auto &fixtures = core->groups[g].corvanes[size_t(c)]->fixtures;
    // The canvas entries first lose their pointer, then the model fixture goes.
    for (int i = ledItems.size() - 1; i >= 0; --i) {
        LedItemS &entry = ledItems[i];
        if (entry.grpIndex != g || entry.corvIndex != c)
            continue;
        if (entry.fixIndex == f) {
            if (entry.item) {
                scene->removeItem(entry.item);
                delete entry.item;
            }
            ledItems.removeAt(i);
        } else if (entry.fixIndex > f) {
            --entry.fixIndex;
        }
    }
    fixtures.erase(fixtures.begin() + f);

    ui->list_ZLayers->clear();
    clearLedList();
    ledSettingsWindow->setClickedLedIndexes(-1, -1, -1, -1);
    onCorvaneItemClicked(g, c, -1);
    updateCorvaneSettingsAccess();
    // Every removal rebuilds the layer list: rows must not keep stale positions.
    rebuildFixtureLayerList();
    if (refresh3DPreview)
        refresh3DPreview();
    refreshClusterFrames();
}

void PatchWindow::forceRemoveFixture(int g, int c, int f)
{
    if (!groupsTree->itemAt(g, c, f))
        return;
    StructureEdit edit(this, QStringLiteral("Remove Fixture"));
    if (!edit.ok())
        return;
    removeFixtureNow(g, c, f);
    updateTreeWidgetTexts();
    refreshTargetCombos();
}

void PatchWindow::onFixtureRemoveRequested(QTreeWidgetItem *item)
{
    if (!GroupsTreeWidget::isFixtureItem(item))
        return;
    const auto [g, c, f] = GroupsTreeWidget::positionOf(item);
    forceRemoveFixture(g, c, f);
}

void PatchWindow::handleFixtureDeleteRequested(LedItem *item)
{
    if (!item)
        return;
    QList<LedItem *> targets;
    const QList<LedItem *> selected = getSelectedLedItems();
    if (selected.size() > 1 && selected.contains(item))
        targets = selected;
    else
        targets = {item};
    // The item that asked is still handling its event: the removal waits for the next turn
    // of the event loop and then finds each fixture by its item, whatever moved meanwhile.
    QTimer::singleShot(0, this, [this, targets] {
        QList<std::tuple<int, int, int>> triples;
        for (LedItem *target : targets) {
            const int index = ledItemIndex(target);
            if (index >= 0)
                triples.append({ledItems[index].grpIndex, ledItems[index].corvIndex,
                                ledItems[index].fixIndex});
        }
        if (triples.isEmpty())
            return;
        std::sort(triples.begin(), triples.end(), std::greater<>());
        StructureEdit edit(this, triples.size() == 1 ? QStringLiteral("Remove Fixture")
                                                     : QStringLiteral("Remove Fixtures"));
        if (!edit.ok())
            return;
        for (const auto &[g, c, f] : triples)
            removeFixtureNow(g, c, f);
        updateTreeWidgetTexts();
        refreshTargetCombos();
        updateSelectionBoundingFrame();
    });
}

// ---------------------------------------------------------------- LEDs

void PatchWindow::onLedRemoveRequested(int g, int f, int c, int led)
{
    Core::Fixture *fixture = fixtureAt(g, c, f);
    if (!fixture)
        return;
    StructureEdit edit(this, QStringLiteral("Delete LED"));
    if (!edit.ok())
        return;
    if (led >= 0 && led < int(fixture->leds.size())) {
        const Core::Fixture before = *fixture;
        fixture->leds.erase(fixture->leds.begin() + led);
        // The LEDs that stay keep their places: the box shrinks to the part they cover (an
        // arc keeps its shape, a strip does not stretch over the gap at its end).
        LedItem *item = canvasItemAt(g, c, f);
        if (item && (!fixture->leds.empty() || !fixture->kinetics.empty())) {
            item->setBox(ilo::fixturePartBox(item->box(), before, *fixture));
            item->commitGeometryChange();
            followChangedBox();
        }
        // The LED panel's place no longer names the LED it shows (that LED went, or an earlier
        // one and the later ones moved up): it is left without an LED, as after a removal.
        const LedPlace shown = ledSettingsWindow->clickedPlace();
        if (shown.group == g && shown.corvane == c && shown.fixture == f && shown.led >= led)
            ledSettingsWindow->setClickedLedIndexes(-1, -1, -1, -1);
    }
    updateTreeWidgetTexts();
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (entry.grpIndex == g && entry.corvIndex == c && entry.fixIndex == f && entry.item) {
            entry.item->update();
            break;
        }
    }
    onCorvaneItemClicked(g, c, f);
}

std::optional<ilo::FixtureBox> PatchWindow::keepPlacesOfMovedLed(const LedPlace &from,
                                                                 const LedPlace &to)
{
    const bool sameFixture = from.group == to.group && from.corvane == to.corvane
        && from.fixture == to.fixture;
    if (to.led == -1 || sameFixture)
        return std::nullopt;
    const Core::Fixture *source = fixtureAt(from.group, from.corvane, from.fixture);
    const Core::Fixture *destination = fixtureAt(to.group, to.corvane, to.fixture);
    LedItem *sourceItem = canvasItemAt(from.group, from.corvane, from.fixture);
    if (!source || !destination || !sourceItem || to.led < 0
        || to.led >= int(destination->leds.size()))
        return std::nullopt;
    const Core::LED &moved = destination->leds[size_t(to.led)];
    // The source as its box laid it out before the LED left.
    Core::Fixture before = *source;
    before.leds.push_back(moved);
    const ilo::FixtureBox whole = sourceItem->box();
    // What stays keeps its places: the source's box shrinks to the part its LEDs cover.
    if (!source->leds.empty() || !source->kinetics.empty()) {
        sourceItem->setBox(ilo::fixturePartBox(whole, before, *source));
        sourceItem->commitGeometryChange();
    }
    // A fixture that has no box yet (the one Auto Spill makes) shows the LED where it was.
    Core::Fixture alone = *source;
    alone.kinetics.clear();
    alone.leds = {moved};
    return ilo::fixturePartBox(whole, before, alone);
}

void PatchWindow::onLedParamsChanged(const LedPlace &from, const LedPlace &to)
{
    StructureEdit edit(this, QStringLiteral("Edit LED"));
    if (!edit.ok())
        return;
    // An LED that went into a fixture without a canvas item (the fixture Auto Spill makes)
    // gives it one, where a new fixture appears: the user sees the LED, selects, moves and
    // deletes its fixture as any other.
    LedItem *madeItem = nullptr;
    const std::optional<ilo::FixtureBox> spillBox = keepPlacesOfMovedLed(from, to);
    if (to.led != -1 && fixtureAt(to.group, to.corvane, to.fixture)
        && !canvasItemAt(to.group, to.corvane, to.fixture)) {
        madeItem = addItemForNewFixture(to.group, to.corvane, to.fixture,
                                        spillBox ? &*spillBox : nullptr);
        updateCorvaneSettingsAccess();
        rebuildFixtureLayerList();
        if (refresh3DPreview)
            refresh3DPreview();
    }
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (!entry.item)
            continue;
        const bool isFrom = entry.grpIndex == from.group && entry.corvIndex == from.corvane
            && entry.fixIndex == from.fixture;
        const bool isTo = to.led != -1 && entry.grpIndex == to.group
            && entry.corvIndex == to.corvane && entry.fixIndex == to.fixture;
        if (!isFrom && !isTo)
            continue;
        const auto [x, y, z] = findCountOfFixture(entry.grpIndex, entry.corvIndex, entry.fixIndex);
        entry.item->setDimensions(x, y, z);
        entry.item->update();
        if (isTo && z != ui->list_ZLayers->count()) {
            updateZLayerList(entry.item);
            // A new item shows the layer its LED lies in (the lowest one, set by the extent).
            if (entry.item != madeItem)
                entry.item->setSelectedZDepth(0);
        }
    }
    updateTreeWidgetTexts();
    if (to.led == -1)
        onCorvaneItemClicked(from.group, from.corvane, from.fixture);
    else
        onCorvaneItemClicked(to.group, to.corvane, to.fixture);
}
