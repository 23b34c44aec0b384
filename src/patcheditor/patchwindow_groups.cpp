// Structure edits of groups and Corvanes: removing groups, recolouring them, adding Corvanes from
// the Corvane window, taking over a target IP and removing Corvanes and fixtures through the
// buttons. Groups, Corvanes and fixtures are always found by position, never by their texts.

#include "fixturewindow.h"
#include "groupstreewidget.h"
#include "layerslist.h"
#include "ledlistwidget.h"
#include "ledsettingswindow.h"
#include "patchwindow.h"
#include "removechoicedialog.h"
#include "ui_patchwindow.h"

#include "artnet/corvanewindow.h"
#include "artnet/universeconfigwindow.h"
#include "core/model/patchwalk.h"
#include "patch/channelaccounting.h"
#include "platform/dialogseam.h"

#include <QGraphicsScene>

// Turns requests from the tree, the buttons and the dialogs into edits of the patch model, and
// then brings the canvas, lists and panels into line with it. A removal handler first works out
// the position of the row, then opens a StructureEdit, and goes on only if its ok() is true. After
// that removeGroupAt() or removeCorvaneAt() drops the canvas entries through dropCanvasEntries(),
// erases the model part and ends in afterStructureRemoval(). That order matters, because canvas
// items refer to fixtures that the erase destroys. A new target IP takes a lighter path: it swaps
// one value under a lock and leaves the structure alone.
void PatchWindow::connectStructureSignals()
{
    connect(groupsTree, &GroupsTreeWidget::groupColorRequested, this,
            &PatchWindow::onGroupColorRequested_Tree);
    connect(groupsTree, &GroupsTreeWidget::groupRemoveRequested, this,
            &PatchWindow::onGroupRemoveRequested);
    connect(groupsTree, &GroupsTreeWidget::corvaneRemoveRequested, this,
            &PatchWindow::onCorvaneRemoveRequested);
    connect(corvaneWindow, &CorvaneWindow::corvanesAdded, this, &PatchWindow::onCorvanesAdded);
    connect(universeConfigWindow, &UniverseConfigWindow::TargetIPChanged, this,
            &PatchWindow::onCorvaneTargetIPChanged);
}

// Both callbacks see the entry with its indexes from before the removal. An entry is either
// deleted or renumbered, so renumber need not handle entries that gone accepts.
void PatchWindow::dropCanvasEntries(const std::function<bool(const LedItemS &)> &gone,
                                    const std::function<void(LedItemS &)> &renumber)
{
    // Runs from the end, so that removeAt() shifts only entries that were already visited.
    for (int i = ledItems.size() - 1; i >= 0; --i) {
        LedItemS &entry = ledItems[i];
        if (gone(entry)) {
            if (entry.item) {
                // removeItem() hands the ownership of the item to the caller, so it has to be
                // deleted here.
                scene->removeItem(entry.item);
                delete entry.item;
            }
            ledItems.removeAt(i);
        } else {
            renumber(entry);
        }
    }
}

// Expects the model and ledItems to be in their new state already. A group of -1 means there is no
// Corvane list left to show, as after a group removal; after a Corvane removal the group is still
// valid and corvane is -1.
void PatchWindow::afterStructureRemoval(int group, int corvane)
{
    ui->list_ZLayers->clear();
    clearLedList();
    // The clicked LED was stored by position, and that position may now belong to another fixture
    // or to none.
    ledSettingsWindow->setClickedLedIndexes(-1, -1, -1, -1);
    if (group >= 0)
        onCorvaneItemClicked(group, corvane, -1);
    refreshTargetCombos();
    updateCorvaneSettingsAccess();
    rebuildFixtureLayerList();
    updateTreeWidgetTexts();
    if (refresh3DPreview)
        refresh3DPreview();
    refreshClusterFrames();
}

// ---------------------------------------------------------------- groups

void PatchWindow::removeGroupAt(int g)
{
    // Opens no edit of its own: the callers hold a StructureEdit around this call. An index
    // outside the model, such as the -1 of a row that was not found, changes nothing.
    if (!core || g < 0 || g >= core->groups.size())
        return;
    // The main window gives up its own items of the group before it leaves the model.
    if (groupRemovalHook)
        groupRemovalHook(g);
    Core::Group &group = core->groups[g];
    group.displayItem = nullptr;
    group.previewItem = nullptr;
    groupsTree->removeGroup(g);
    // Canvas items point into the group's fixtures: they go before the model does.
    dropCanvasEntries([g](const LedItemS &e) { return e.grpIndex == g; },
                      [g](LedItemS &e) {
                          // Later groups move up by one. When group 1 is removed, an entry of
                          // group 3 becomes 2 and an entry of group 0 stays as it is.
                          if (e.grpIndex > g)
                              --e.grpIndex;
                      });
    core->groups.removeAt(g);
    afterStructureRemoval(-1, -1);
}

void PatchWindow::on_btn_RemoveGroup_clicked()
{
    RemoveChoiceDialog dialog(groupsTree, 1, tr("Remove Group"),
                              tr("Select group to remove:"), this);
    dialog.setObjectName(QStringLiteral("removeGroupDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only the first level of the choice counts here; a negative index means that no group was
    // chosen.
    const int g = dialog.choice()[0];
    if (g < 0)
        return;
    // Opened after the dialog, so a cancelled choice starts no edit. It lives until the end of the
    // function and so spans the whole removal.
    StructureEdit edit(this, QStringLiteral("Remove Group"));
    if (edit.ok())
        removeGroupAt(g);
}

void PatchWindow::onGroupRemoveRequested(QTreeWidgetItem *item)
{
    if (!GroupsTreeWidget::isGroupItem(item))
        return;
    // The index is read while the row still exists, since removeGroupAt() takes the row out of the
    // tree.
    const int g = groupsTree->indexOfTopLevelItem(item);
    StructureEdit edit(this, QStringLiteral("Remove Group"));
    if (edit.ok())
        removeGroupAt(g);
}

void PatchWindow::onGroupColorRequested_Tree(int g)
{
    if (!core || g < 0 || g >= core->groups.size())
        return;
    ilo::DialogSeam::ColorRequest request;
    request.parent = this;
    request.title = tr("Change Group Color");
    request.initial = core->groups[g].color;
    // The colour is asked for before the edit opens; a cancelled dialog or an invalid colour
    // leaves with nothing touched.
    const std::optional<QColor> chosen = ilo::dialogs().colorChoice(request);
    if (!chosen || !chosen->isValid())
        return;
    StructureEdit edit(this, QStringLiteral("Change Group Color"));
    if (!edit.ok())
        return;
    Core::Group &group = core->groups[g];
    group.color = *chosen;
    // Each fixture carries its own copy of the group colour, so setting the group's colour alone
    // would leave the fixtures with the old one.
    ilo::forEachFixture(group, [&chosen](ilo::Fixture &fixture) { fixture.groupColor = *chosen; });
    groupsTree->updateGroupColor(g, *chosen);
}

// Serves the case where the tree row may be gone before the model hears of it, so it must cope
// with the row being present or absent.
void PatchWindow::onGroupRemoved(int g)
{
    if (!core)
        return;
    StructureEdit edit(this, QStringLiteral("Remove Group"));
    if (!edit.ok())
        return;
    dropCanvasEntries([g](const LedItemS &e) { return e.grpIndex == g; },
                      [g](LedItemS &e) {
                          if (e.grpIndex > g)
                              --e.grpIndex;
                      });
    if (g >= 0 && g < core->groups.size()) {
        // The main window's display items of the group go with it, whoever removed the row.
        if (groupRemovalHook)
            groupRemovalHook(g);
        core->groups[g].displayItem = nullptr;
        core->groups[g].previewItem = nullptr;
        core->groups.removeAt(g);
        // Comparing the counts tells whether the row is still there. With three groups before, the
        // model now has two: two rows mean the row has already gone, three mean it must go here.
        // Signals are blocked so that this removal is not reported again.
        if (groupsTree->topLevelItemCount() > core->groups.size()) {
            const QSignalBlocker block(groupsTree);
            groupsTree->removeGroup(g);
        }
    }
    afterStructureRemoval(-1, -1);
}

// Gives -1 when there is no current row, when the row is a Corvane or fixture, or when the tree
// has more rows than the model has groups. Callers may use any other result as an index into the
// model.
int PatchWindow::currentTreeGroup() const
{
    QTreeWidgetItem *current = groupsTree ? groupsTree->currentItem() : nullptr;
    if (!core || !GroupsTreeWidget::isGroupItem(current))
        return -1;
    const int g = groupsTree->indexOfTopLevelItem(current);
    return g < core->groups.size() ? g : -1;
}

void PatchWindow::on_btn_RenameGroup_clicked()
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Rename Group"));
    // A group row that is current in the tree wins; only without one does the group of the first
    // selected canvas fixture count.
    const int g = currentTreeGroup();
    if (g >= 0) {
        ilo::DialogSeam::TextRequest request;
        request.parent = this;
        request.title = tr("Rename Group");
        request.label = tr("Group Name:");
        request.text = core->groups[g].name;
        const std::optional<QString> name = ilo::dialogs().textInput(request);
        // A cancelled dialog, a blank name and an unchanged name all end here, before the row or
        // the model is touched.
        if (!name || name->trimmed().isEmpty() || *name == core->groups[g].name)
            return;
        // The tree row and the model group take the name together; a refused edit puts the
        // row back to the model's name.
        groupsTree->setItemTextSilently(groupsTree->topLevelItem(g), *name);
        onGroupRenamed(g, *name);
        return;
    }
    const QList<LedItem *> selected = getSelectedLedItems();
    if (!selected.isEmpty() && selected.first()->isGrouped())
        onRenameGroupRequested(selected.first()->groupId(), selected.first()->groupName());
}

void PatchWindow::on_btn_ChangeGroupColor_clicked()
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Change Group Color"));
    // Same precedence as for renaming: the current group row first, then the first selected
    // fixture if it is grouped.
    const int g = currentTreeGroup();
    if (g >= 0) {
        onGroupColorRequested_Tree(g);
        return;
    }
    const QList<LedItem *> selected = getSelectedLedItems();
    if (!selected.isEmpty() && selected.first()->isGrouped())
        onGroupColorRequested(selected.first()->groupId(), selected.first()->groupColor());
}

// ---------------------------------------------------------------- Corvanes

void PatchWindow::on_btn_AddCorvane_clicked()
{
    if (!corvaneWindow)
        return;
    refreshTargetCombos();
    if (QTreeWidgetItem *current = groupsTree->currentItem()) {
        // The current row may also be a Corvane or fixture; the first part of its position is then
        // the group it sits in.
        const int g = std::get<0>(GroupsTreeWidget::positionOf(current));
        if (g >= 0)
            corvaneWindow->setSelectedGroup(g);
    }
    corvaneWindow->show();
    corvaneWindow->raise();
}

void PatchWindow::onCorvanesAdded(int g, QList<Core::Corvane> corvanes)
{
    if (!core || g < 0 || g >= core->groups.size() || corvanes.isEmpty())
        return;
    StructureEdit edit(this, QStringLiteral("Add Corvanes"));
    if (!edit.ok())
        return;
    // Repainting is held back until all rows are in, so a long list of Corvanes costs one repaint
    // instead of many.
    groupsTree->setUpdatesEnabled(false);
    {
        const QSignalBlocker block(groupsTree);
        for (const Core::Corvane &corvane : std::as_const(corvanes)) {
            // The group gets its own copy of each Corvane. Model entry and tree row are appended
            // in the same pass, so their positions stay equal, which the lookup by position relies
            // on.
            core->groups[g].corvanes.push_back(std::make_unique<Core::Corvane>(corvane));
            groupsTree->addCorvane(g, corvaneTreeText(corvane));
        }
    }
    groupsTree->setUpdatesEnabled(true);
    updateTreeWidgetTexts();
    refreshTargetCombos();
}

// No StructureEdit is needed, because the lists keep their shape and only one value in a Corvane
// is replaced.
void PatchWindow::onCorvaneTargetIPChanged(int g, int, int z, QList<int> ip)
{
    if (!core || g < 0 || g >= core->groups.size())
        return;
    auto &corvanes = core->groups[g].corvanes;
    if (z < 0 || z >= int(corvanes.size()) || !corvanes[size_t(z)])
        return;
    // The render thread reads the target while it sends: the address lock guards it.
    {
        // The braces release the lock before the canvas is refreshed, so a waiting thread is held
        // up for the assignment only.
        QMutexLocker lock(&core->parameterMutex);
        corvanes[size_t(z)]->targetIP = ip;
    }
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (entry.grpIndex != g || entry.corvIndex != z || !entry.item)
            continue;
        // Canvas items of this Corvane are handed the fixture again so that they follow the new
        // target; a position without a fixture is skipped.
        if (const Core::Fixture *fixture = fixtureAt(g, z, entry.fixIndex)) {
            entry.item->setFixtureData(*fixture);
            entry.item->syncFixture();
            entry.item->update();
        }
    }
}

void PatchWindow::removeCorvaneAt(int g, int z)
{
    if (!core || g < 0 || g >= core->groups.size())
        return;
    auto &corvanes = core->groups[g].corvanes;
    if (z < 0 || z >= int(corvanes.size()))
        return;
    groupsTree->removeCorvane(g, z);
    // Must come before the erase below, which destroys the Corvane together with the fixtures it
    // owns.
    dropCanvasEntries([g, z](const LedItemS &e) { return e.grpIndex == g && e.corvIndex == z; },
                      [g, z](LedItemS &e) {
                          // Only later Corvanes of the same group move up. After removing Corvane
                          // 1 of group 0, entry (0, 2) becomes (0, 1), while (1, 2) is unchanged.
                          if (e.grpIndex == g && e.corvIndex > z)
                              --e.corvIndex;
                      });
    corvanes.erase(corvanes.begin() + z);
    afterStructureRemoval(g, -1);
}

void PatchWindow::onCorvaneRemoveRequested(QTreeWidgetItem *item)
{
    if (!GroupsTreeWidget::isCorvaneItem(item))
        return;
    // The position is taken as plain numbers first, because the row itself does not survive the
    // removal.
    const auto [g, z, f] = GroupsTreeWidget::positionOf(item);
    Q_UNUSED(f);
    StructureEdit edit(this, QStringLiteral("Remove Corvane"));
    if (edit.ok())
        removeCorvaneAt(g, z);
}

void PatchWindow::on_btn_RemoveCorvane_clicked()
{
    QTreeWidgetItem *current = groupsTree->currentItem();
    if (!GroupsTreeWidget::isCorvaneItem(current)) {
        ilo::showMessage(tr("Select Item"),
                         tr("Please select a Corvane from the tree to remove."));
        return;
    }
    const auto [g, z, f] = GroupsTreeWidget::positionOf(current);
    Q_UNUSED(f);
    if (g < 0 || z < 0)
        return;
    // The question names the row by its shown text, but the removal below uses only the position
    // read above.
    if (!ilo::askYesNo(tr("Confirm"),
                       tr("Are you sure you want to remove '%1' and all its fixtures?")
                           .arg(current->text(0)),
                       this))
        return;
    StructureEdit edit(this, QStringLiteral("Remove Corvane"));
    if (edit.ok())
        removeCorvaneAt(g, z);
}

void PatchWindow::on_btn_RemoveFixture_clicked()
{
    RemoveChoiceDialog dialog(groupsTree, 3, tr("Remove Fixture"),
                              tr("Select fixture to remove:"), this);
    dialog.setObjectName(QStringLiteral("removeFixtureDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto [g, z, f] = dialog.choice();
    // All three levels must be chosen; a negative index at one of them means there is no fixture
    // to remove.
    if (g >= 0 && z >= 0 && f >= 0)
        forceRemoveFixture(g, z, f);
}
