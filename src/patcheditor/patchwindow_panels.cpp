// The editor's side panels: tree texts and group edits, the LED list and its clicks, the Z layer
// list, the view options stored with the patch, and the device choice.

#include "patchwindow.h"
#include "core/util/storednames.h"
#include "ledsettingswindow.h"

#include "groupstreewidget.h"
#include "layerslist.h"
#include "leditem.h"
#include "ledlistwidget.h"
#include "ui_patchwindow.h"

#include "artnet/universeconfigwindow.h"
#include "patch/channelaccounting.h"
#include "platform/dialogseam.h"

#include <QGraphicsScene>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

// Keeps the groups tree, the LED list, the layer lists and the canvas pointing at the same place
// in the patch. A place is a group, Corvane and fixture index, where -1 for the last two means the
// whole level above. Clicks in the panels and on the canvas meet in onCorvaneItemClicked, which
// fills the LED list, stores the current place and updates the settings panels. Tree rows and
// model entries are matched by index, so edits to one must be carried over to the other. Lists
// refilled by the program are shielded by signal blockers or a flag, so a refill is not mistaken
// for a user's choice.
Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

namespace {

constexpr int kLedRole = Qt::UserRole;          // four ints of an LED row
constexpr int kKineticRole = Qt::UserRole + 1;  // four ints of a kinetic row
// Tells which of the two address roles a row carries. Each row sets only one of them, so the kind
// has to be read first.
constexpr int kKindRole = Qt::UserRole + 2;     // "LED" or "KIN"

// Pairs the sort keys with the row's place in the patch, so a row can still be traced to its
// element after sorting.
struct DisplayRow {
    quint16 address = 0;
    int universe = 0;
    QList<int> place; // group, Corvane, fixture, item index
};

// A missing or unsuitable variant gives an empty list, which the click handler rejects by its size
// check.
QList<int> intList(const QVariant &value)
{
    QList<int> out;
    for (const QVariant &v : value.toList())
        out.append(v.toInt());
    return out;
}

// Stored as a list of plain ints, so two rows' addresses can be compared by value when a refill
// looks for the earlier pick.
QVariantList variantList(const QList<int> &values)
{
    QVariantList out;
    for (int v : values)
        out.append(v);
    return out;
}

} // namespace

// ---------------------------------------------------------------- tree texts

QString PatchWindow::stripTrailingCounts(const QString &name)
{
    // Matches a space and a bracketed number at the very end, and repeats until none is left: "Bar
    // (3) (12)" becomes "Bar (3)", then "Bar". "Bar(3)" has no space and stays whole.
    static const QRegularExpression pattern(QStringLiteral(" \\(\\d+\\)$"));
    QString out = name;
    for (QRegularExpressionMatch m = pattern.match(out); m.hasMatch(); m = pattern.match(out))
        out.chop(m.capturedLength());
    return out;
}

QString PatchWindow::stripCopySuffixes(const QString &name)
{
    // Removes copy marks in either letter case, one per turn: "Spot (copy) (Copy 2)" becomes "Spot
    // (copy)", then "Spot".
    static const QRegularExpression pattern(QStringLiteral(" \\((?:copy(?: \\d+)?)\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString out = name;
    for (QRegularExpressionMatch m = pattern.match(out); m.hasMatch(); m = pattern.match(out))
        out.chop(m.capturedLength());
    return out;
}

// Counts come off before copy marks, because a count stands last and would hide the mark before
// it. "Bar (copy) (12)" with 8 elements becomes "Bar (copy)", "Bar" and finally "Bar (8)". Only
// the shown text is shortened; the stored name is not touched.
QString PatchWindow::formatFixtureTreeText(const QString &name, int count)
{
    // A name the program made is shown in the language the program speaks.
    return QStringLiteral("%1 (%2)")
        .arg(stripCopySuffixes(stripTrailingCounts(ilo::storednames::shown(name))))
        .arg(count);
}

QString PatchWindow::corvaneTreeText(const Core::Corvane &corvane)
{
    int count = 0;
    for (const auto &fixture : corvane.fixtures) {
        // The type decides which list counts: a fixture of type 0 adds its LEDs, any other its
        // kinetics. One with 20 LEDs and one of another type with 4 kinetics give 24. Empty
        // fixture slots add nothing.
        if (fixture)
            count += int(fixture->fixtureType != 0 ? fixture->kinetics.size() : fixture->leds.size());
    }
    return QStringLiteral("%1 (%2) | P: %3")
        .arg(ilo::storednames::shown(corvane.name))
        .arg(count)
        .arg(corvane.PortNo);
}

void PatchWindow::updateTreeWidgetTexts()
{
    // Rewrites the texts from the model, row by row, without adding or removing rows. It therefore
    // serves both after an edit and to put back the old text when a rename is refused.
    if (!groupsTree || !core)
        return;
    for (int i = 0; i < groupsTree->topLevelItemCount(); ++i) {
        // Rows and groups are matched by position alone. A row with no group behind it is logged
        // and skipped, so the remaining rows still get their texts.
        if (i >= core->groups.size()) {
            qCWarning(lcPatchEditor) << "UI/Model desync detected: Group index" << i
                                     << "out of bounds.";
            continue;
        }
        const Core::Group &group = core->groups.at(i);
        QTreeWidgetItem *groupItem = groupsTree->topLevelItem(i);
        for (int j = 0; j < groupItem->childCount(); ++j) {
            if (j >= int(group.corvanes.size()) || !group.corvanes[size_t(j)]) {
                qCWarning(lcPatchEditor) << "UI/Model desync detected: Corvane index" << j
                                         << "out of bounds for group" << i;
                continue;
            }
            const Core::Corvane &corvane = *group.corvanes[size_t(j)];
            QTreeWidgetItem *corvaneItem = groupItem->child(j);
            groupsTree->setItemTextSilently(corvaneItem, corvaneTreeText(corvane));
            for (int k = 0; k < corvaneItem->childCount(); ++k) {
                if (k >= int(corvane.fixtures.size()) || !corvane.fixtures[size_t(k)])
                    continue;
                const Core::Fixture &fixture = *corvane.fixtures[size_t(k)];
                groupsTree->setItemTextSilently(
                    corvaneItem->child(k),
                    formatFixtureTreeText(fixture.fixtureName,
                                          int(fixture.leds.size() + fixture.kinetics.size())));
            }
        }
    }
    // The fixture layer list names its fixtures as the tree does.
    for (int row = 0; fixtureLayersList && row < fixtureLayersList->count(); ++row) {
        // Layer rows carry their place as a map of indexes, so their text is looked up through the
        // model and not copied from the tree.
        QListWidgetItem *item = fixtureLayersList->item(row);
        const QVariantMap place = item->data(Qt::UserRole).toMap();
        const Core::Fixture *fixture = fixtureAt(place.value(QStringLiteral("grpIndex")).toInt(),
                                                 place.value(QStringLiteral("corvIndex")).toInt(),
                                                 place.value(QStringLiteral("fixIndex")).toInt());
        if (!fixture)
            continue;
        const QString text = formatFixtureTreeText(fixture->fixtureName,
                                                   ilo::calculateTotalDeviceCount(*fixture));
        // Setting an equal text would still emit a change signal and repaint, so unchanged rows
        // are left alone.
        if (item->text() != text)
            item->setText(text);
    }
    // The LED list shows its place as the patch holds it now, and the label beside "Target:"
    // and the LED panel's heading read as their rows do now.
    refillLedList();
    // Passing the same row again makes the label take up its new text.
    showClickedRow(groupsTree->rowOf(clickedRow));
    if (ledSettingsWindow)
        ledSettingsWindow->refreshHeading();
}

void PatchWindow::showClickedRow(QTreeWidgetItem *row)
{
    // A persistent index is kept instead of the item pointer. It follows the row when others are
    // inserted and turns invalid when the row goes, where a pointer would dangle.
    clickedRow = groupsTree ? groupsTree->rowHandle(row) : QPersistentModelIndex();
    if (!clickedRow.isValid())
        ui->lbl_ClckdCorvane->clear();
    else if (ui->lbl_ClckdCorvane->text() != row->text(0))
        ui->lbl_ClckdCorvane->setText(row->text(0));
}

void PatchWindow::onNewGroupAdded()
{
    // The tree already shows the new group as its last row when this runs; the model catches up
    // here.
    if (!core)
        return;
    // The render thread walks the group list: the group goes in while it is parked.
    RendererPause pause(this);
    if (!pause.ok()) {
        // Without the pause the model cannot change, so the new row is taken out again. Left in
        // place, it would be a row with no group behind it.
        groupsTree->removeGroup(groupsTree->topLevelItem(groupsTree->topLevelItemCount() - 1));
        ilo::showMessage(tr("Error"), tr("The group could not be added: the output did not pause."));
        return;
    }
    Core::Group group;
    const int row = groupsTree->topLevelItemCount() - 1;
    if (row >= 0)
        group.name = groupsTree->topLevelItem(row)->text(0);
    // Appending matches the tree, where the new row is last too, so the indexes of the existing
    // groups stay valid.
    core->groups.append(group);
    groupsTree->updateGroupColor(core->groups.size() - 1, group.color);
}

void PatchWindow::on_btn_AddGroup_clicked()
{
    // Opened before the tree is touched: if the edit is refused, there is nothing to take back.
    StructureEdit edit(this, QStringLiteral("Add Group"));
    if (!edit.ok())
        return;
    groupsTree->on_BtnAddGroupClicked();
    refreshTargetCombos();
}

void PatchWindow::onGroupRenamed(int group, const QString &name)
{
    if (!core || group < 0 || group >= core->groups.size())
        return;
    StructureEdit edit(this, QStringLiteral("Rename Group"));
    if (!edit.ok()) {
        // The tree shows the typed text already: it goes back to the model's name.
        groupsTree->setItemTextSilently(groupsTree->topLevelItem(group), core->groups[group].name);
        return;
    }
    {
        // The lock covers just the assignment of the name. The combo refresh that follows runs
        // without it, so other users of the mutex do not wait for interface work.
        QMutexLocker lock(&core->parameterMutex);
        core->groups[group].name = name;
    }
    refreshTargetCombos();
}

void PatchWindow::onFixtureRenamed(int group, int corvane, int fixture, const QString &name)
{
    Core::Fixture *target = fixtureAt(group, corvane, fixture);
    if (!target)
        return;
    StructureEdit edit(this, QStringLiteral("Rename Fixture"));
    if (!edit.ok()) {
        // Writes the model's name back over the text the user typed.
        updateTreeWidgetTexts();
        return;
    }
    target->fixtureName = name;
    // The layer list is rebuilt first, because the text update that follows also walks its rows.
    rebuildFixtureLayerList();
    updateTreeWidgetTexts();
}

// ---------------------------------------------------------------- LED list

void PatchWindow::clearLedList()
{
    // Forgetting the place makes a later refill do nothing, so a cleared list stays empty until a
    // new place is chosen.
    listedPlace.reset();
    ledList->clear();
    showClickedRow(nullptr);
}

// Lists one fixture, a whole Corvane (f is -1) or a whole group (z is -1). It returns false for a
// group or Corvane that does not exist, and the list then stays empty. A fixture index that leads
// to no fixture adds no rows but still returns true.
bool PatchWindow::fillLedList(int g, int z, int f)
{
    // The one place that fills the LED list. "Target:" names the tree row of the place listed,
    // from here, so that the two never disagree.
    clearLedList();
    if (!core || g < 0 || g >= core->groups.size())
        return false;
    const Core::Group &group = core->groups.at(g);
    const bool validCorvane =
        z >= 0 && z < int(group.corvanes.size()) && group.corvanes[size_t(z)];
    if (z != -1 && !validCorvane)
        return false;
    // Stored only after the checks have passed, so a refill repeats a place that was valid when it
    // was listed.
    listedPlace = std::make_tuple(g, z, f);
    showClickedRow(groupsTree->itemAt(g, z, f));

    QList<DisplayRow> kinetics;
    QList<DisplayRow> leds;
    // Gathers one fixture's rows. Kinetics and LEDs go into separate lists because they are sorted
    // apart and shown one after the other.
    auto collect = [&](int c, int fi) {
        const Core::Fixture *fixture = fixtureAt(g, c, fi);
        if (!fixture)
            return;
        // The universe belongs to the Corvane, so all rows of one Corvane share it. It is the
        // number shown after "Cor:".
        const int universe = group.corvanes[size_t(c)]->universe;
        for (int i = 0; i < int(fixture->kinetics.size()); ++i)
            kinetics.append({fixture->kinetics[size_t(i)].address, universe, {g, c, fi, i}});
        for (int i = 0; i < int(fixture->leds.size()); ++i)
            leds.append({fixture->leds[size_t(i)].address, universe, {g, c, fi, i}});
    };
    if (z == -1) {
        for (int c = 0; c < int(group.corvanes.size()); ++c) {
            if (!group.corvanes[size_t(c)])
                continue;
            for (int fi = 0; fi < int(group.corvanes[size_t(c)]->fixtures.size()); ++fi)
                collect(c, fi);
        }
    } else if (f == -1) {
        for (int fi = 0; fi < int(group.corvanes[size_t(z)]->fixtures.size()); ++fi)
            collect(z, fi);
    } else {
        collect(z, f);
    }
    const int method = ui->cboxSortingMethod->currentIndex();
    auto byAddress = [](const DisplayRow &a, const DisplayRow &b) { return a.address < b.address; };
    auto byUniverse = [](const DisplayRow &a, const DisplayRow &b) {
        return a.universe < b.universe;
    };
    // A stable sort keeps the patch order among equal keys: with addresses 9, 1, 1 the two 1s come
    // first in the order they had. Address sorting ignores the universe, so rows of different
    // Corvanes may mix. Other methods leave the patch order.
    if (method == 1) {
        std::stable_sort(kinetics.begin(), kinetics.end(), byAddress);
        std::stable_sort(leds.begin(), leds.end(), byAddress);
    } else if (method == 2) {
        std::stable_sort(kinetics.begin(), kinetics.end(), byUniverse);
        std::stable_sort(leds.begin(), leds.end(), byUniverse);
    }
    // One number runs through both kinds and is given after sorting. With two kinetics the first
    // LED row reads "LED 3", so the number is a position in the list and not an index into the
    // fixture.
    int number = 1;
    for (const DisplayRow &row : kinetics) {
        auto *item = new QListWidgetItem(tr("KIN %1: Cor:%2 - Ch.Add:%3")
                                             .arg(number++)
                                             .arg(row.universe)
                                             .arg(row.address));
        item->setData(kKineticRole, variantList(row.place));
        item->setData(kKindRole, QStringLiteral("KIN"));
        ledList->addItem(item);
    }
    for (const DisplayRow &row : leds) {
        auto *item = new QListWidgetItem(tr("LED %1: Cor:%2 - Ch.Add:%3")
                                             .arg(number++)
                                             .arg(row.universe)
                                             .arg(row.address));
        item->setData(kLedRole, variantList(row.place));
        item->setData(kKindRole, QStringLiteral("LED"));
        ledList->addItem(item);
    }
    return true;
}

void PatchWindow::refillLedList()
{
    if (!listedPlace)
        return;
    // The row the user picked stays picked when it is still listed.
    QVariant picked;
    // The pick is remembered by its address in the patch and not by its row number, which can
    // change with the sorting.
    int pickedRole = kLedRole;
    if (const QListWidgetItem *current = ledList->currentItem()) {
        pickedRole = current->data(kKindRole).toString() == QLatin1String("KIN") ? kKineticRole
                                                                                 : kLedRole;
        picked = current->data(pickedRole);
    }
    // Copies the three indexes out first, because fillLedList clears listedPlace before it uses
    // them.
    const auto [g, z, f] = *listedPlace;
    // Clearing and refilling would otherwise announce a changed current row several times, though
    // the user chose nothing.
    const QSignalBlocker block(ledList);
    fillLedList(g, z, f);
    for (int i = 0; picked.isValid() && i < ledList->count(); ++i) {
        // Comparing under the picked row's own role keeps the kinds apart: a KIN row holds nothing
        // under the LED role, so it cannot match an LED with the same four indexes.
        if (ledList->item(i)->data(pickedRole) == picked) {
            ledList->setCurrentRow(i);
            break;
        }
    }
}

void PatchWindow::onCorvaneItemClicked(int g, int z, int f)
{
    // The list is filled even for a place that does not exist, which empties it and clears the
    // "Target:" label.
    const bool listed = fillLedList(g, z, f);
    if (!core || g < 0 || g >= core->groups.size())
        return;
    // Stored before the listed check, so the current place follows the click even if the Corvane
    // index leads nowhere. Changing the sorting method later reuses these three values.
    currentGroupIndex = g;
    currentCorvaneIndex = z;
    currentFixtureIndex = f;
    // The destructor refreshes access to the Corvane settings on each return from here on, after
    // the rest of the work is done.
    struct AccessRefresh {
        PatchWindow *w;
        ~AccessRefresh() { w->updateCorvaneSettingsAccess(); }
    } refresh{this};
    if (!listed)
        return;

    if (universeConfigWindow) {
        // The overlay is off only for a click on a Corvane itself: place (0, -1, -1) shows it, (0,
        // 2, -1) hides it and (0, 2, 5) shows it again.
        universeConfigWindow->setOverlayVisible(z == -1 || f != -1);
        // SetParams takes group, fixture, Corvane, unlike the group, Corvane, fixture order used
        // here.
        if (z != -1)
            universeConfigWindow->SetParams(g, f, z);
    }
    if (f != -1) {
        for (const LedItemS &entry : ledItems) {
            if (!entry.item)
                continue;
            const bool mine = entry.grpIndex == g && entry.corvIndex == z && entry.fixIndex == f;
            entry.item->setSelectedItemState(mine);
            if (mine) {
                updateZLayerList(entry.item);
                // updateZLayerList leaves the flag false when it returns, so it must be raised
                // again. Without it, setting the row would run the layer change handler and open
                // an undo step for a mere click.
                updatingZLayerList = true;
                ui->list_ZLayers->setCurrentRow(entry.item->getSelectedZDepth());
                updatingZLayerList = false;
            }
        }
    }
}

void PatchWindow::onLedListItemClicked(QListWidgetItem *row)
{
    if (!row)
        return;
    const bool kinetic = row->data(kKindRole).toString() == QLatin1String("KIN");
    const QList<int> place = intList(row->data(kinetic ? kKineticRole : kLedRole));
    // A valid address has exactly four parts; anything else would make the index reads below run
    // past the end.
    if (place.size() != 4)
        return;
    const int g = place[0], z = place[1], f = place[2], i = place[3];
    // Rows list group, Corvane, fixture, item; the settings panel takes group, fixture, Corvane.
    if (!kinetic && ledSettingsWindow)
        ledSettingsWindow->setClickedLedIndexes(g, f, z, i);
    for (const LedItemS &entry : ledItems) {
        if (!entry.item)
            continue;
        const bool mine = entry.grpIndex == g && entry.corvIndex == z && entry.fixIndex == f;
        if (mine) {
            Core::Fixture *fixture = entry.item->getTargetFixture();
            // The element index is checked against the fixture as it is now, since the row may
            // have been filled before the fixture lost elements. LEDs and kinetics are indexed
            // separately.
            if (!kinetic && fixture && i >= 0 && i < int(fixture->leds.size()))
                entry.item->setClickedLed(fixture->leds[size_t(i)]);
            else if (kinetic && fixture && i >= 0 && i < int(fixture->kinetics.size()))
                entry.item->setClickedKinetic(fixture->kinetics[size_t(i)]);
            entry.item->update();
        }
        // Runs for every canvas item, so the row's fixture is marked and the mark is taken off the
        // others.
        entry.item->setSelectedItemState(mine);
    }
}

void PatchWindow::onMousePressedLedItemLed(LedItem *item, int, int ledIndex)
{
    // Kind and role travel together, so the search in the LED list reads the address under the
    // role that this kind of row uses.
    selectCanvasElement(item, QStringLiteral("LED"), kLedRole, ledIndex);
}

void PatchWindow::onMousePressedLedItemKinetic(LedItem *item, int, int kineticIndex)
{
    // Same path as for an LED, but matching KIN rows, whose indexes count the fixture's kinetics.
    selectCanvasElement(item, QStringLiteral("KIN"), kKineticRole, kineticIndex);
}

void PatchWindow::selectCanvasElement(LedItem *item, const QString &kind, int role, int index)
{
    // Ctrl adds to or takes from the selection; without it the earlier selection and marks are
    // dropped first.
    const bool ctrl = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    if (!ctrl) {
        scene->clearSelection();
        for (const LedItemS &entry : ledItems) {
            if (entry.item)
                entry.item->setSelectedItemState(false);
        }
    }
    const int r = ledItemIndex(item);
    if (r < 0)
        return;
    // Taken by value, so the indexes stay the same through the calls below, whatever those do to
    // ledItems.
    const LedItemS entry = ledItems.at(r);
    // The layer list is addressed with the index from ledItems, so both must keep the same order.
    fixtureLayersList->setCurrentRow(r);
    if (QTreeWidgetItem *row = groupsTree->itemAt(entry.grpIndex, entry.corvIndex, entry.fixIndex)) {
        // With Ctrl the tree's current row moves but its selection stays, so rows picked earlier
        // are not lost.
        groupsTree->setCurrentItem(row, 0,
                                   ctrl ? QItemSelectionModel::NoUpdate
                                        : QItemSelectionModel::ClearAndSelect);
        showClickedRow(row);
    }
    // Has to come before the search below, because it is what fills the LED list with this
    // fixture's rows.
    onCorvaneItemClicked(entry.grpIndex, entry.corvIndex, entry.fixIndex);
    // The element's row in the LED list (LED and KIN rows carry their own address role).
    const QList<int> wanted{entry.grpIndex, entry.corvIndex, entry.fixIndex, index};
    // An index of -1 means no single element was hit, and the search is skipped. The layer list
    // click uses this to select a whole fixture.
    for (int i = 0; i < ledList->count() && index >= 0; ++i) {
        QListWidgetItem *row = ledList->item(i);
        if (row->data(kKindRole).toString() == kind && intList(row->data(role)) == wanted) {
            onLedListItemClicked(row);
            ledList->setCurrentRow(i);
            break;
        }
    }
    const bool select = ctrl ? !item->isSelected() : true;
    item->setSelected(select);
    // Set last on purpose: the handlers above have already marked this fixture, and a Ctrl click
    // that deselects it has to take that mark off again.
    item->setSelectedItemState(select);
    updateWidthHeightFromSelection();
}

// Gives the size of the grid the fixture fills, from the highest position on each axis. Elements
// at x 0 and x 3 make a width of 4, gaps included. A fixture without elements, or a place without
// a fixture, gives 0, 0, 0.
std::tuple<int, int, int> PatchWindow::findCountOfFixture(int g, int c, int f) const
{
    // Positions count from 0: an element at position p takes p + 1 cells.
    int x = 0, y = 0, z = 0;
    if (const Core::Fixture *fixture = fixtureAt(g, c, f)) {
        auto raise = [&](const ilo::GridPosition &p) {
            x = std::max(x, int(std::get<0>(p)) + 1);
            y = std::max(y, int(std::get<1>(p)) + 1);
            z = std::max(z, int(std::get<2>(p)) + 1);
        };
        for (const Core::LED &led : fixture->leds)
            raise(led.position);
        for (const Core::KineticItem &k : fixture->kinetics)
            raise(k.position);
    }
    return {x, y, z};
}

// ---------------------------------------------------------------- Z layers and layer list

void PatchWindow::updateZLayerList(LedItem *item)
{
    if (!item)
        return;
    // Clearing and filling can move the current row; the flag keeps the change handler from taking
    // that for a user's choice.
    updatingZLayerList = true;
    ui->list_ZLayers->clear();
    // A depth of 3 gives "Z 0", "Z 1" and "Z 2", so the row number is the layer number.
    for (int i = 0; i < item->getZDim(); ++i)
        ui->list_ZLayers->addItem(QStringLiteral("Z %1").arg(i));
    updatingZLayerList = false;
}

void PatchWindow::on_list_ZLayers_currentRowChanged(int row)
{
    // Row i is layer i ("Z i"): the row decides, not what the row shows.
    if (row < 0 || updatingZLayerList)
        return;
    const int depth = row;
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Change Z Layer"));
    for (const LedItemS &entry : ledItems) {
        // Only the first marked fixture gets the new layer, since the list was built from a single
        // fixture's depth.
        if (entry.item && entry.item->getSelectedItemState()) {
            entry.item->setSelectedZDepth(depth);
            entry.item->update();
            return;
        }
    }
}

void PatchWindow::showCorvaneSettingsInTree(int g, int, int c)
{
    // The unnamed middle argument is not used; the Corvane comes third, after it. A place missing
    // from the model or the tree changes nothing.
    if (!core || !groupsTree || g < 0 || g >= core->groups.size())
        return;
    const Core::Group &group = core->groups.at(g);
    if (c < 0 || c >= int(group.corvanes.size()) || !group.corvanes[size_t(c)])
        return;
    if (!groupsTree->itemAt(g, c))
        return;
    groupsTree->updateCorvaneName(g, c, corvaneTreeText(*group.corvanes[size_t(c)]));
    // The LED list's rows name their Corvane's universe, and the LED panel's heading its name.
    refillLedList();
    if (ledSettingsWindow)
        ledSettingsWindow->refreshHeading();
}

void PatchWindow::onGroupsTreeItemClicked(QTreeWidgetItem *clicked, int)
{
    if (!clicked || !scene || !groupsTree)
        return;
    const bool toggle = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    // Groups, Corvanes and fixtures are the tree's three levels; nothing lies below them.
    if (GroupsTreeWidget::isFixtureItem(clicked) && clicked->parent()->parent()->parent())
        return;
    // Levels below the clicked row come back as -1, so a click on a group gives (g, -1, -1).
    const auto [g, c, f] = GroupsTreeWidget::positionOf(clicked);
    if (g < 0)
        return;
    onCorvaneItemClicked(g, c, f);

    // A group click takes all its fixtures, a Corvane click those of the Corvane.
    QList<LedItem *> matches;
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (entry.item && entry.grpIndex == g && (c == -1 || entry.corvIndex == c)
            && (f == -1 || entry.fixIndex == f))
            matches.append(entry.item);
    }
    if (!toggle) {
        scene->clearSelection();
        for (LedItem *item : std::as_const(matches))
            item->setSelected(true);
    } else if (!matches.isEmpty()) {
        // Ctrl treats the matches as one block: with three of four fixtures selected it selects
        // all four, and the next Ctrl click deselects all four.
        const bool allSelected = std::all_of(matches.cbegin(), matches.cend(),
                                             [](const LedItem *item) { return item->isSelected(); });
        for (LedItem *item : std::as_const(matches))
            item->setSelected(!allSelected);
    }
    // When the click has just deselected a group or Corvane row, the rows beneath it must not stay
    // selected on their own.
    if (toggle && clicked->childCount() > 0 && !clicked->isSelected())
        groupsTree->deselectDescendants(clicked);
    if (f != -1)
        updateWidthHeightFromSelection();
    showClickedRow(clicked);
}

void PatchWindow::onFixLayerItemClicked(QListWidgetItem *row)
{
    if (!row)
        return;
    const QVariantMap data = row->data(Qt::UserRole).toMap();
    const int g = data.value(QStringLiteral("grpIndex")).toInt();
    const int c = data.value(QStringLiteral("corvIndex")).toInt();
    const int f = data.value(QStringLiteral("fixIndex")).toInt();
    if (QTreeWidgetItem *fixtureRow = groupsTree->itemAt(g, c, f)) {
        // Makes the tree follow the layer list, so both show the same fixture as current.
        groupsTree->setCurrentItem(fixtureRow);
        showClickedRow(fixtureRow);
    }
    onCorvaneItemClicked(g, c, f);
    // The row's fixture becomes the canvas selection, as a click on the item itself does.
    for (const LedItemS &entry : std::as_const(ledItems)) {
        if (!entry.item)
            continue;
        if (entry.grpIndex == g && entry.corvIndex == c && entry.fixIndex == f) {
            // Goes through the canvas handler with no element index, so the fixture is selected as
            // a whole and no LED row is picked.
            onMousePressedLedItemLed(entry.item, -1, -1);
            entry.item->setSelectedItemState(true);
            updateWidthHeightFromSelection();
        } else {
            // Takes the mark off the remaining fixtures, so that a layer click leaves one marked.
            entry.item->setSelectedItemState(false);
        }
    }
}

// ---------------------------------------------------------------- view options

void PatchWindow::on_btn_HidePatternLines_toggled(bool hide)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Toggle Pattern Lines"));
    // The setting is kept per canvas item, so it is written to each of them; empty entries are
    // skipped.
    for (const LedItemS &entry : ledItems) {
        if (entry.item)
            entry.item->setHidePatternState(hide);
    }
    ui->btn_HidePatternLines->setIcon(
        QIcon(QStringLiteral(":/icons/patchwindowIcons/pattern_enabled.png")));
    ui->btn_HidePatternLines->setIconSize(QSize(18, 18));
}

void PatchWindow::on_cbox_TextContent_currentIndexChanged(int index)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Change Text Content"));
    // A combo box reports -1 when it has no current entry. Only 0 to 2 may be cast to a text
    // content value.
    if (index < 0 || index > 2)
        return;
    for (const LedItemS &entry : ledItems) {
        if (entry.item)
            entry.item->setTextContent(LedItem::TextContent(index));
    }
}

void PatchWindow::on_cboxSortingMethod_currentIndexChanged(int)
{
    ilo::PatchUndoScope scope(m_history.get(), QStringLiteral("Change Sorting Method"));
    // Repeats the last click, which fills the list again; fillLedList reads the new method from
    // the combo box itself. If no group has been chosen, this only empties the list.
    onCorvaneItemClicked(currentGroupIndex, currentCorvaneIndex, currentFixtureIndex);
}

// ---------------------------------------------------------------- device

void PatchWindow::refreshDeviceCombo()
{
    if (!ui || !ui->cbox_Device || !core)
        return;
    const int device = core->currentPatchProjectParams.device;
    // The combo's rows follow kDeviceOrder, so the device value has to be looked up to find its
    // row. A device that is not in the table leaves the combo as it is.
    for (int row = 0; row < int(kDeviceOrder.size()); ++row) {
        if (kDeviceOrder[size_t(row)] == device) {
            // Showing the stored device is not a choice by the user, so the combo stays silent
            // while it is set.
            const QSignalBlocker blocker(ui->cbox_Device);
            ui->cbox_Device->setCurrentIndex(row);
            return;
        }
    }
}

void PatchWindow::on_btn_SaveDevice_clicked()
{
    if (!core || !ui->cbox_Device)
        return;
    const int row = ui->cbox_Device->currentIndex();
    // An empty selection gives -1, which must not be used as an index into the device table.
    if (row < 0 || row >= int(kDeviceOrder.size()))
        return;
    const int wanted = kDeviceOrder[size_t(row)];
    const int current = core->currentPatchProjectParams.device;
    if (wanted == current) {
        Core::ShowMessage(tr("The patch already uses %1.").arg(Core::deviceToString(current)));
        return;
    }
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Change Device");
    question.text = tr("Change the device type of this patch from %1 to %2?\n\nThis changes the "
                       "Art-Net packet dialect used for broadcast and recording. Save the patch "
                       "to make it permanent.")
                        .arg(Core::deviceToString(current), Core::deviceToString(wanted));
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    // No is the default button, so pressing Enter by habit does not change the packet dialect.
    question.defaultButton = ilo::DialogSeam::No;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes) {
        // After a refusal the combo goes back to the device the patch still uses, so it does not
        // show a choice that was never applied.
        refreshDeviceCombo();
        return;
    }
    {
        // The render thread reads the device under this lock for every packet it sends.
        QMutexLocker lock(&core->parameterMutex);
        core->currentPatchProjectParams.device = wanted;
    }
    // Runs after the block has released the lock, so the render thread does not wait for the title
    // to be redrawn.
    updateWindowTitle();
}
