// Block selection, the side panels of the selected block, target groups and the monitor's
// group filter.

#include "playlistwindow.h"
#include "live/presetkeeping.h"
#include "previewsceneitem.h"

#include "previewgraphicsview.h"
#include "sidepanels.h"
#include "timelineblockitem.h"
#include "timelineruler.h"
#include "timelineview.h"
#include "ui_playlistwindow.h"

#include "engine/audio/audioplaybackengine.h"
#include "forms/roomfortexts.h"

#include <QComboBox>
#include <QDialog>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Makes a block the selected one and loads its settings into the side panels. A click during
// playback first stops it: timer, audio engines and preview videos.
void PlaylistWindow::onTimelineBlockClicked(const QUuid &blockId)
{
    if (playbackTimer && playbackTimer->isActive()) {
        playbackTimer->stop();
        for (const auto &engine : std::as_const(audioEngines))
            if (engine)
                engine->pause();
        pausePreviewVideos();
        // The timer has been stopped directly, so the button only has to look released. With its
        // signals blocked, the change does not set off the button's own handling.
        const QSignalBlocker block(ui->btn_StartStop);
        ui->btn_StartStop->setChecked(false);
    }
    // Stored before the lookup, so an unknown id is kept as well. The panels then stay as they
    // were, and changeSelectedBlock does nothing because it finds no block.
    selectedBlockId = blockId;
    const AnimationBlockParams *b = findBlock(blockId);
    if (!b)
        return;
    enhancementPanel->updateWidgets(b->filterParams);
    frameEditPanel->updateWidgets(b->frameEditParams);
    whiteChannelPanel->updateWidgets(b->whiteChannelParams);
    refreshEffectPanel();
    updateScreenLayerOverlay();
}

// Passes the name of the block's group to the monitor, not its index. An unknown block or an index
// outside core->groups leaves the present outline alone.
void PlaylistWindow::outlineBlockGroup(const QUuid &blockId)
{
    if (!previewItem)
        return;
    // An audio block plays for no group: the outline of the block before it stays.
    const AnimationBlockParams *b = findBlock(blockId);
    if (b && core && b->groupIndex >= 0 && b->groupIndex < core->groups.size())
        previewItem->setActiveGroup(core->groups.at(b->groupIndex).name);
}

// Updates what is shown while a block is pressed: outline, name and target box. It does not change
// selectedBlockId. The flag is set before the lookup, and onBlockInteractionFinished clears it.
void PlaylistWindow::onBlockPressDisplay(const QUuid &blockId)
{
    blockInteractionActive = true;
    const AnimationBlockParams *b = findBlock(blockId);
    if (!b)
        return;
    outlineBlockGroup(blockId);
    ui->lblAnimationName->setText(ilo::shownPresetName(b->name));
    QComboBox *target = ui->cbox_currAnimationTargetGroup;
    if (b->groupIndex >= 0 && b->groupIndex < target->count()) {
        target->setEnabled(true);
        // Blocked because a change of this box otherwise counts as the user's choice and would
        // assign the group to a block.
        const QSignalBlocker block(target);
        // An entry's data holds the group's index in the core, which can differ from its row. The
        // row is used only if no entry carries that index.
        const int byData = target->findData(b->groupIndex);
        target->setCurrentIndex(byData >= 0 ? byData : b->groupIndex);
    } else if (b->groupIndex == -1) {
        // A block with group -1 has no target to choose, so the box is emptied and disabled.
        target->setEnabled(false);
        const QSignalBlocker block(target);
        target->setCurrentIndex(-1);
    }
}

void PlaylistWindow::onBlockInteractionFinished()
{
    blockInteractionActive = false;
}

// Selects a block from code, joining what a click and a press do, but without setting
// blockInteractionActive. If the scene has no item for the block, the marking and scrolling are
// skipped and the rest still happens.
void PlaylistWindow::selectTimelineBlock(const QUuid &blockId)
{
    if (!timelineScene)
        return;
    if (TimelineBlockItem *item = itemForBlock(blockId)) {
        timelineScene->clearSelection();
        item->setSelected(true);
        timelineView->ensureVisible(item, 50, 50);
    }
    onTimelineBlockClicked(blockId);
    const AnimationBlockParams *b = findBlock(blockId);
    if (!b)
        return;
    outlineBlockGroup(blockId);
    ui->lblAnimationName->setText(ilo::shownPresetName(b->name));
    QComboBox *target = ui->cbox_currAnimationTargetGroup;
    target->setEnabled(b->groupIndex != -1);
    const QSignalBlocker block(target);
    // findData gives -1 for a group that is not listed, which leaves the box empty. The blocker
    // above keeps this from being taken as a new assignment.
    target->setCurrentIndex(target->findData(b->groupIndex));
}

// The shared path of the three panel slots below: it changes the selected block in place, then
// redraws the monitor if needed. Without a selection, or with one whose block is gone, change is
// never called.
void PlaylistWindow::changeSelectedBlock(const std::function<void(AnimationBlockParams &)> &change)
{
    AnimationBlockParams *b = selectedBlockId.isNull() ? nullptr : findBlock(selectedBlockId);
    if (!b)
        return;
    change(*b);
    const double t = timelineRuler->getCursorPos();
    // Redraws only when the cursor is on the block, both ends included: a block from 2 s to 5 s is
    // redrawn at 5.0 but not at 5.1. During playback no extra drawing is done here.
    if (b->startTime.toSeconds() <= t && t <= b->endTime().toSeconds()
        && !playbackTimer->isActive())
        renderActiveBlocksAtTime(t);
}

// Capturing params by reference works here because changeSelectedBlock calls the function before
// it returns and does not keep it.
void PlaylistWindow::onEnhancementParamsChanged(const Core::FilterParams &params)
{
    changeSelectedBlock([&params](AnimationBlockParams &block) { block.filterParams = params; });
}

void PlaylistWindow::onFrameEditParamsChanged(const FrameEditParams &params)
{
    changeSelectedBlock([&params](AnimationBlockParams &block) { block.frameEditParams = params; });
}

void PlaylistWindow::onWhiteChannelParamsChanged(const Core::WhiteChannelParams &params)
{
    changeSelectedBlock([&params](AnimationBlockParams &block) { block.whiteChannelParams = params; });
}

// Asks for a group in a modal dialog and hands the answer to applyBlockTargetGroup. An unknown
// block merely means that no entry is preselected.
void PlaylistWindow::onBlockGroupChangeRequested(const QUuid &blockId)
{
    const AnimationBlockParams *b = findBlock(blockId);
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("setTargetGroupDialog"));
    dialog.setWindowTitle(tr("Set Target Group"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Select Target Group:"), &dialog));
    auto *combo = new QComboBox(&dialog);
    combo->setObjectName(QStringLiteral("targetGroupCombo"));
    // The core's index is stored with each entry because skipped groups shift the rows: if group 1
    // is left out, group 2 sits in row 1 with data 2.
    if (core)
        for (int i = 0; i < core->groups.size(); ++i)
            if (isPlaylistGroup(i))
                combo->addItem(core->groups.at(i).name, i);
    if (b) {
        const int current = combo->findData(b->groupIndex);
        if (current >= 0)
            combo->setCurrentIndex(current);
    }
    layout->addWidget(combo);
    auto *ok = new QPushButton(tr("OK"), &dialog);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok);
    ilo::forms::keepTitleWhole(&dialog); // the title bar shows its title whole in every language
    // The current index is -1 when no group could be listed, and OK then changes nothing. The
    // block is passed by id and looked up again, so the pointer from before exec() is not used
    // after its event loop.
    if (dialog.exec() == QDialog::Accepted && combo->currentIndex() >= 0)
        applyBlockTargetGroup(blockId, combo->currentData().toInt());
}

void PlaylistWindow::on_cbox_currAnimationTargetGroup_currentIndexChanged(int index)
{
    if (index < 0 || !timelineScene)
        return;
    // A single block marked in the scene takes precedence over selectedBlockId. With none or
    // several marked, the stored id decides.
    QUuid blockId = selectedBlockId;
    const QList<QGraphicsItem *> selected = timelineScene->selectedItems();
    if (selected.size() == 1 && selected.first()->type() == TimelineBlockItem::Type)
        blockId = static_cast<TimelineBlockItem *>(selected.first())->getId();
    if (blockId.isNull())
        return;
    const QVariant data = ui->cbox_currAnimationTargetGroup->itemData(index);
    // An entry without data stands for the group with the same number as its row.
    applyBlockTargetGroup(blockId, data.isValid() ? data.toInt() : index);
}

// Both the dialog and the target box end here. Only a playlist group is accepted, and a block with
// group -1 keeps it, so an audio block cannot be given a group. Afterwards the block is the
// selected one, and its item, the target box and the monitor follow.
void PlaylistWindow::applyBlockTargetGroup(const QUuid &blockId, int groupIndex)
{
    if (!isPlaylistGroup(groupIndex))
        return;
    AnimationBlockParams *b = findBlock(blockId);
    if (!b || b->groupIndex == -1)
        return;
    // The old name must be read before groupIndex is overwritten: the filter step below compares
    // it with the group now shown.
    const QString oldName = b->groupIndex >= 0 && b->groupIndex < core->groups.size()
                                ? core->groups.at(b->groupIndex).name
                                : QString();
    const QString newName = core->groups.at(groupIndex).name;
    b->groupIndex = groupIndex;
    outlineBlockGroup(blockId);
    if (TimelineBlockItem *item = itemForBlock(blockId)) {
        item->setGroupName(newName);
        timelineScene->clearSelection();
        item->setSelected(true);
    }
    selectedBlockId = blockId;
    QComboBox *target = ui->cbox_currAnimationTargetGroup;
    const int wanted = target->findData(groupIndex);
    if (wanted >= 0 && wanted != target->currentIndex()) {
        // Without the blocker this change would call the box's slot, which leads back into this
        // method.
        const QSignalBlocker block(target);
        target->setCurrentIndex(wanted);
    }
    const QString shown = shownGroupName();
    if (!shown.isEmpty() && shown != QLatin1String("All Groups") && shown == oldName
        && oldName != newName) {
        // If the monitor was filtered to the group the block has left, the filter follows the
        // block: moved from "Left" to "Right", the monitor changes to "Right". Signals are not
        // blocked here, so on_cbox_Groups_currentIndexChanged runs and remaps the layout items.
        const int i = groupFilterIndex(newName);
        if (i >= 0)
            ui->cbox_Groups->setCurrentIndex(i);
    }
    renderActiveBlocksAtTime(timelineRuler->getCursorPos());
    if (previewScene)
        previewScene->update();
}

// Moves the layout items from the previous group filter to the new one. The previous name is kept
// as a property on the box, because the signal reports just the new index.
void PlaylistWindow::on_cbox_Groups_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const QString shown = shownGroupName();
    // Empty until the first change, which then counts as coming from "All Groups".
    QString last = ui->cbox_Groups->property("lastSelectedGroup").toString();
    if (last.isEmpty())
        last = QStringLiteral("All Groups");
    // The index can change while the name stays the same, and then there is nothing to remap.
    if (shown == last)
        return;
    // Needs both names, so it runs before the property is overwritten with the new one.
    remapLayoutItemsForFilter(shown, last);
    ui->cbox_Groups->setProperty("lastSelectedGroup", shown);
    if (previewScene)
        previewScene->update();
    repaintMonitor();
}
