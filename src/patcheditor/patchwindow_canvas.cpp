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

#include <QGraphicsScene>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

Core::Fixture *PatchWindow::fixtureAt(int g, int c, int f) const
{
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

int PatchWindow::ledItemIndex(const LedItem *item) const
{
    for (int i = 0; i < ledItems.size(); ++i) {
        if (ledItems.at(i).item == item)
            return i;
    }
    return -1;
}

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

void PatchWindow::registerLedItemCallbacks(LedItem *item)
{
    if (!item)
        return;
    item->onMoveFinished = [this](LedItem *, const QPointF &, const QPointF &) {
        commitUndoStep(QStringLiteral("Move Fixture"));
    };
    item->onGroupMoveFinished = [this](LedItem *, const QList<std::pair<LedItem *, QPointF>> &) {
        commitUndoStep(QStringLiteral("Move Fixtures"));
    };
    item->onResizeFinished = [this](LedItem *, const QRectF &, const QRectF &) {
        commitUndoStep(QStringLiteral("Resize Fixture"));
    };
    item->onRotateFinished = [this](LedItem *, double, double) {
        commitUndoStep(QStringLiteral("Rotate Fixture"));
    };
    item->onDeleteRequested = [this](LedItem *target) { handleFixtureDeleteRequested(target); };
    item->onDuplicateRequested = [this](LedItem *source) {
        return duplicateFixtureForCtrlDrag(source);
    };
    item->onDuplicateFinished = [this](LedItem *, LedItem *) {
        commitUndoStep(QStringLiteral("Duplicate Fixture"));
    };
    item->onLockToggled = [this](LedItem *target) {
        const bool wasLocked = target->isLocked();
        ilo::PatchUndoScope scope(m_history.get(), wasLocked ? QStringLiteral("Unlock Fixture")
                                                             : QStringLiteral("Lock Fixture"));
        target->setLocked(!wasLocked);
    };
    item->onSizeChanged = [this](LedItem *, double, double) { updateWidthHeightFromSelection(); };
}

LedItem *PatchWindow::duplicateFixtureForCtrlDrag(LedItem *source)
{
    const int index = ledItemIndex(source);
    if (index < 0 || m_loading)
        return nullptr;
    const LedItemS entry = ledItems.at(index);
    const Core::Fixture *fixture = fixtureAt(entry.grpIndex, entry.corvIndex, entry.fixIndex);
    if (!fixture)
        return nullptr;
    // The render thread walks the Corvane's fixture list: the copy goes in while it is parked.
    RendererPause pause(this);
    if (!pause.ok())
        return nullptr;
    Core::Corvane &corvane = *core->groups[entry.grpIndex].corvanes[size_t(entry.corvIndex)];
    corvane.fixtures.push_back(std::make_unique<Core::Fixture>(*fixture));
    const int newIndex = int(corvane.fixtures.size()) - 1;
    Core::Fixture *copyFixture = corvane.fixtures.back().get();

    LedItem *copy = createLedItem(copyFixture, entry.grpIndex, entry.corvIndex, newIndex);
    copy->setFreeCornerState(source->getFreeCornerState());
    copy->setKeepAspectRatio(source->getKeepAspectRatio());
    copy->setResizeFactor(source->getResizeFactor());
    copy->setHidePatternState(source->getHidePatternState());
    copy->setTextContent(source->getTextContent());
    copy->setDimensions(source->getXDim(), source->getYDim(), source->getZDim());
    copy->setSelectedZDepth(source->getSelectedZDepth());
    copy->setRect(source->getRect());
    copy->setCorners(source->getCorners());
    copy->setCornerWarp(source->getCornerWarp());
    copy->setTransformOriginPoint(source->getRect().center());
    copy->setRotationAngle(source->getRotationAngle());
    copy->setPos(source->pos());
    scene->addItem(copy);
    copy->syncFixture();
    ledItems.append({copy, entry.grpIndex, entry.corvIndex, newIndex});

    groupsTree->addFixture(entry.grpIndex, entry.corvIndex,
                           formatFixtureTreeText(copyFixture->fixtureName,
                                                 int(copyFixture->leds.size()
                                                     + copyFixture->kinetics.size())));
    rebuildLayersList();
    updateTreeWidgetTexts();
    refreshTargetCombos();
    scene->clearSelection();
    copy->setSelected(true);
    return copy;
}

void PatchWindow::rebuildLayersList()
{
    fixtureLayersList->clear();
    for (const LedItemS &entry : ledItems) {
        const Core::Fixture *fixture = fixtureAt(entry.grpIndex, entry.corvIndex, entry.fixIndex);
        auto *row = new QListWidgetItem(fixture ? fixture->fixtureName : QString());
        row->setData(Qt::UserRole, QVariantMap{{QStringLiteral("grpIndex"), entry.grpIndex},
                                               {QStringLiteral("corvIndex"), entry.corvIndex},
                                               {QStringLiteral("fixIndex"), entry.fixIndex}});
        fixtureLayersList->addItem(row);
    }
}

QList<LedItem *> PatchWindow::getSelectedLedItems() const
{
    QList<LedItem *> out;
    if (!scene)
        return out;
    for (QGraphicsItem *item : scene->selectedItems()) {
        if (auto *led = dynamic_cast<LedItem *>(item))
            out.append(led);
    }
    return out;
}

void PatchWindow::updateSelectionBoundingFrame()
{
    // The selection frame belongs to the selection change; the read-outs follow here.
    updateWidthHeightFromSelection();
}

void PatchWindow::refreshClusterFrames()
{
}

void PatchWindow::updateWidthHeightFromSelection()
{
    const QList<LedItem *> selected = getSelectedLedItems();
    if (selected.size() != 1)
        return;
    const QSignalBlocker width(ui->spin_Width);
    const QSignalBlocker height(ui->spin_Height);
    ui->spin_Width->setValue(selected.first()->getRect().width());
    ui->spin_Height->setValue(selected.first()->getRect().height());
}

void PatchWindow::handleCopyRequest(LedItem *item)
{
    if (!item)
        return;
    const int index = ledItemIndex(item);
    if (index < 0)
        return;
    ledItemClipboard = LedItemClipboardData();
    const LedItemS &entry = ledItems.at(index);
    if (const Core::Fixture *fixture = fixtureAt(entry.grpIndex, entry.corvIndex, entry.fixIndex))
        ledItemClipboard.fixtures.append(*fixture);
    ledItemClipboard.hasData = !ledItemClipboard.fixtures.isEmpty();
    treeClipboard = TreeClipboard();
}

void PatchWindow::handlePasteRequest()
{
    handlePasteRequestAt(currentMouseScenePos());
}

void PatchWindow::handlePasteRequestAt(const QPointF &)
{
    // Pasting belongs to the clipboard change; a filled clipboard is kept for it.
}
