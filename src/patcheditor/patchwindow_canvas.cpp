// Canvas items of the patch editor: creating fixture items, the callbacks that turn finished
// gestures into undo steps, and Ctrl-drag copies.

#include "patchwindow.h"

#include "groupstreewidget.h"
#include "imageoverlayitem.h"
#include "itemproxies.h"
#include "layerslist.h"
#include "ledgraphview.h"
#include "leditem.h"
#include "ui_patchwindow.h"

#include "patch/channelaccounting.h"

#include <QGraphicsScene>
#include <QSignalBlocker>
#include <QLoggingCategory>

// Gives each fixture its canvas item and turns finished gestures on that item into undo steps. An
// item reaches the window two ways: proxies carry clicks, menu choices and clipboard requests as
// signals, while callbacks set on the item report moves, resizes and rotations. The ledItems
// entries tie an item to its group, Corvane and fixture indices, and fixtureAt turns those indices
// back into the fixture. Callbacks for a finished gesture record a step; those for a running
// change update the spin boxes without recording one.
Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

Core::Fixture *PatchWindow::fixtureAt(int g, int c, int f) const
{
    // Indices may be -1 or out of date, so each level is checked before the next is read, and an
    // empty Corvane slot counts as missing. The Corvane keeps ownership of the returned fixture,
    // so the pointer must not outlive its removal.
    if (!core || g < 0 || g >= core->groups.size())
        return nullptr;
    const Core::Group &group = core->groups.at(g);
    if (c < 0 || c >= int(group.corvanes.size()) || !group.corvanes[size_t(c)])
        return nullptr;
    const Core::Corvane &corvane = *group.corvanes[size_t(c)];
    if (f < 0 || f >= int(corvane.fixtures.size()))
        return nullptr;
    return corvane.fixtures[size_t(f)].get();
}

// Compares pointers without reading through them; -1 means the item has no entry in the list.
int PatchWindow::ledItemIndex(const LedItem *item) const
{
    for (int i = 0; i < ledItems.size(); ++i) {
        if (ledItems.at(i).item == item)
            return i;
    }
    return -1;
}

// The three positions are ignored here. The item is neither added to the scene nor entered in
// ledItems, so the caller has to do both.
LedItem *PatchWindow::createLedItem(Core::Fixture *fixture, int, int, int)
{
    auto *item = new LedItem(fixture, refresh3DPreview);
    item->setSnapSettings(snapEnabled, gridSize);
    item->setFixtureData(*fixture);

    auto *click = new ClickProxy(this);
    connect(click, &ClickProxy::clickedLed, this, &PatchWindow::onMousePressedLedItemLed);
    connect(click, &ClickProxy::clickedKinetic, this,
            &PatchWindow::onMousePressedLedItemKinetic);
    connect(click, &ClickProxy::editFixtureRequested, this,
            &PatchWindow::onEditFixtureRequestedFromScene);
    connect(click, &ClickProxy::groupRequested, this, &PatchWindow::onGroupRequested);
    connect(click, &ClickProxy::ungroupRequested, this, &PatchWindow::onUngroupRequested);
    connect(click, &ClickProxy::renameGroupRequested, this, &PatchWindow::onRenameGroupRequested);
    connect(click, &ClickProxy::changeGroupColorRequested, this,
            &PatchWindow::onGroupColorRequested);
    connect(click, &ClickProxy::groupAspectToggleRequested, this,
            &PatchWindow::onGroupAspectToggleRequested);
    // This request works on the selection rather than on the item passed in, so the selection has
    // to be put right before the dialog opens.
    connect(click, &ClickProxy::offsetResizeRequested, this, [this](LedItem *target) {
        // The item under the menu is what the dialog acts on; an unselected one alone.
        if (target && !target->isSelected() && scene) {
            scene->clearSelection();
            target->setSelected(true);
        }
        openOffsetResizeDialog();
    });
    item->setClickedProxy(click);
    auto *copyPaste = new CopyPasteProxy(item, this);
    connect(copyPaste, &CopyPasteProxy::copyRequested, this, &PatchWindow::handleCopyRequest);
    connect(copyPaste, &CopyPasteProxy::pasteRequested, this, &PatchWindow::handlePasteRequest);
    connect(copyPaste, &CopyPasteProxy::pasteRequestedAt, this,
            &PatchWindow::handlePasteRequestAt);
    item->setCopyPasteProxy(copyPaste);
    registerLedItemCallbacks(item);
    return item;
}

// The lambdas capture only the window and get the item as an argument, so none of them holds an
// item pointer that could go stale. Each is assigned, so registering an item again replaces its
// callbacks and does not record steps twice.
void PatchWindow::registerLedItemCallbacks(LedItem *item)
{
    if (!item)
        return;
    // A finished drag shows its frames where the items now stand before the step is recorded.
    item->onMoveFinished = [this](LedItem *target, const QPointF &from, const QPointF &to) {
        // A press and release without movement ends where it began and must not leave an empty
        // undo step.
        if (!target || from == to)
            return;
        updateSelectionBoundingFrame();
        commitUndoStep(QStringLiteral("Move Fixture"));
    };
    // One step covers the whole gesture, however many items moved, so the list of items is not
    // needed.
    item->onGroupMoveFinished = [this](LedItem *, const QList<std::pair<LedItem *, QPointF>> &) {
        updateSelectionBoundingFrame();
        commitUndoStep(QStringLiteral("Move Fixtures"));
    };
    item->onResizeFinished = [this](LedItem *, const QRectF &, const QRectF &) {
        commitUndoStep(QStringLiteral("Resize Fixture"));
    };
    item->onRotateFinished = [this](LedItem *, double, double) {
        commitUndoStep(QStringLiteral("Rotate Fixture"));
    };
    item->onDeleteRequested = [this](LedItem *target) { handleFixtureDeleteRequested(target); };
    // Makes the copy without recording anything. The step comes from onDuplicateFinished, so one
    // undo takes back both the copy and its drag.
    item->onDuplicateRequested = [this](LedItem *source) {
        return duplicateFixtureForCtrlDrag(source);
    };
    item->onDuplicateFinished = [this](LedItem *, LedItem *) {
        updateSelectionBoundingFrame();
        commitUndoStep(QStringLiteral("Duplicate Fixture"));
    };
    item->onLockToggled = [this](LedItem *target) { handleFixtureLockToggled(target); };
    item->onSizeChanged = [this](LedItem *target, double width, double height) {
        // The size boxes describe the selection, so a size change on some other item must not
        // overwrite them.
        if (!getSelectedLedItems().contains(target))
            return;
        // With signals blocked, showing the new size does not come back as if the user had typed
        // it.
        const QSignalBlocker w(ui->spin_Width);
        const QSignalBlocker h(ui->spin_Height);
        ui->spin_Width->setValue(width);
        ui->spin_Height->setValue(height);
    };
    item->onPositionChanged = [this](LedItem *target, const QPointF &) {
        if (!target)
            return;
        if (target->isSelected()) {
            // Mapping the rectangle's corner to the scene takes rotation into account, which the
            // item's own pos() would not.
            const QPointF topLeft = target->mapToScene(target->getRect().topLeft());
            const QSignalBlocker x(ui->spin_PosX);
            const QSignalBlocker y(ui->spin_PosY);
            ui->spin_PosX->setValue(topLeft.x());
            // Scene y grows downwards while the box counts upwards, so a corner at scene y 150 is
            // shown as -150.
            ui->spin_PosY->setValue(-topLeft.y());
        }
        scheduleSelectionUiRefresh(false);
    };
    item->onRotationChanged = [this](LedItem *target, double angle) {
        if (!target)
            return;
        const QSignalBlocker block(ui->spin_Rotation);
        ui->spin_Rotation->setValue(angle);
    };
}

// Builds the rows afresh from ledItems. The rows store indices, so this has to run again after
// fixtures are added or removed.
void PatchWindow::rebuildFixtureLayerList()
{
    if (!fixtureLayersList)
        return;
    fixtureLayersList->clear();
    for (const LedItemS &entry : ledItems) {
        // The row shows what the tree shows: the name and the number of devices.
        const Core::Fixture *fixture = fixtureAt(entry.grpIndex, entry.corvIndex, entry.fixIndex);
        // An entry without a fixture gets no row, so a row number may differ from the index in
        // ledItems; use the indices stored in the row.
        if (!fixture)
            continue;
        auto *row = new QListWidgetItem(formatFixtureTreeText(
            fixture->fixtureName, ilo::calculateTotalDeviceCount(*fixture)));
        row->setData(Qt::UserRole, QVariantMap{{QStringLiteral("grpIndex"), entry.grpIndex},
                                               {QStringLiteral("corvIndex"), entry.corvIndex},
                                               {QStringLiteral("fixIndex"), entry.fixIndex}});
        fixtureLayersList->addItem(row);
    }
}

void PatchWindow::selectAllFixtures()
{
    if (!scene)
        return;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        // Hidden items and items whose selectable flag is off stay out, so later tools do not act
        // on something the user cannot see or pick.
        if (entry.item && entry.item->isVisible()
            && entry.item->flags().testFlag(QGraphicsItem::ItemIsSelectable))
            entry.item->setSelected(true);
    }
    scheduleSelectionUiRefresh(true);
}

QList<LedItem *> PatchWindow::getSelectedLedItems() const
{
    QList<LedItem *> out;
    if (!scene)
        return out;
    // The scene also hands back other kinds of selected items, which the cast drops. Qt promises
    // no particular order for this list.
    for (QGraphicsItem *item : scene->selectedItems()) {
        if (auto *led = dynamic_cast<LedItem *>(item))
            out.append(led);
    }
    if (!out.isEmpty())
        return out;
    // A fixture picked in a panel (tree, LED list) is marked on its item before, or without,
    // the scene selecting it; the tools act on it until the next full refresh clears the mark.
    for (const LedItemS &entry : ledItems) {
        if (entry.item && entry.item->getSelectedItemState())
            out.append(entry.item);
    }
    return out;
}
