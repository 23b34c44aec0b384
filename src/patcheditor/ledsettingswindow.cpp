/*
 * Shows one LED's values for editing and writes them back to the patch, in place or in another
 * fixture. setClickedLedIndexes stores the place, copies the LED into the pending fields and fills
 * the widgets; from then on the widget slots update just those fields. Update builds an edited
 * copy of the LED, checks the room in the target and hands one change to editRunner, after which
 * the panel reloads from the patch. The model is reached by index each time, since undo, moves and
 * dialogs can invalidate pointers. The target lists are filled from the tree, so its rows must
 * stand in the patch's order.
 */
#include "ledsettingswindow.h"
#include "core/util/storednames.h"
#include <QLabel>
#include <QFontMetrics>

#include "groupstreewidget.h"
#include "ui_ledsettingswindow.h"

#include "patch/channelaccounting.h"
#include "patch/overflowslicing.h"
#include "platform/dialogseam.h"

#include <QComboBox>

namespace {

// A missing row gives a dash, so the heading keeps its three parts when the tree has no such item.
QString itemText(const QTreeWidgetItem *item)
{
    return item ? item->text(0) : QStringLiteral("\u2014");
}

// Clamps before narrowing: 70000 becomes 65535, where a bare cast would wrap to 4464, and -5
// becomes 0.
quint16 sixteenBit(int value)
{
    return quint16(std::clamp(value, 0, 65535));
}

} // namespace

// The widgets exist only after setupUi, so the lookups by object name must follow it. The
// on_..._... slots have no connect here because Qt joins them by name in setupUi; renaming a
// widget in the form cuts its slot off without a compile error.
LedSettingsWindow::LedSettingsWindow(GroupsTreeWidget *tree, QList<ilo::Group> *groups,
                                     QWidget *parent, ilo::forms::Placement placement)
    : QMainWindow(parent), ui(new Ui::LedSettingsWindow), m_tree(tree), m_groups(groups)
{
    ilo::forms::applyPlacement(this, placement);
    ui->setupUi(this);
    for (int k = 0; k < ilo::kLedChannelSlots; ++k) {
        auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_Channel%1").arg(k));
        connect(combo, &QComboBox::currentIndexChanged, this, &LedSettingsWindow::onChangedCboxChValue);
        // The connection reports later changes only, so the array takes its first values from the
        // combos directly.
        m_channels[size_t(k)] = combo->currentIndex();
    }
    ui->tabWidget->addTab(ui->fixtureTabWidget, tr("Fixture"));
    resize(291, height());
    // Positions and the address are 16-bit fields.
    for (QSpinBox *box : {ui->sbox_LedPosX, ui->sbox_LedPosY, ui->sbox_LedPosZ, ui->sbox_CurrentAdd})
        box->setRange(0, 65535);
    updateSaveAccess();
}

LedSettingsWindow::~LedSettingsWindow()
{
    delete ui;
}

// Takes group, Corvane, fixture, which is not the field order of LedPlace. Each index is checked
// before the next level is touched, so -1 or a stale index gives null. The patch keeps ownership,
// and the pointer holds only until the patch changes.
ilo::Fixture *LedSettingsWindow::fixtureAt(int g, int c, int f) const
{
    if (!m_groups || g < 0 || g >= m_groups->size())
        return nullptr;
    auto &corvanes = (*m_groups)[g].corvanes;
    if (c < 0 || c >= int(corvanes.size()) || !corvanes[size_t(c)])
        return nullptr;
    auto &fixtures = corvanes[size_t(c)]->fixtures;
    if (f < 0 || f >= int(fixtures.size()))
        return nullptr;
    return fixtures[size_t(f)].get();
}

// Looks the place up afresh on each call, so a place left over from before an undo gives null or
// whatever LED is there now. The pointer goes into the fixture's LED list and must not be kept
// across an erase or a push_back.
ilo::LED *LedSettingsWindow::clickedLed() const
{
    ilo::Fixture *fixture = fixtureAt(m_clicked.group, m_clicked.corvane, m_clicked.fixture);
    if (!fixture || m_clicked.led < 0 || m_clicked.led >= int(fixture->leds.size()))
        return nullptr;
    return &fixture->leds[size_t(m_clicked.led)];
}

void LedSettingsWindow::setClickedLedIndexes(int group, int fixture, int corvane, int led)
{
    // The values follow LedPlace's field order; all four are ints, so swapping fixture and Corvane
    // would still compile. The place is stored even when it names no LED, which lets a later
    // reloadFromPatch find the LED again once redo has brought it back.
    m_clicked = {group, fixture, corvane, led};
    if (group != -1 && clickedLed()) {
        loadLedParams();
        updateWidgetValues();
    } else {
        ui->lbl_LedID->clear();
        ui->lbl_LedID->setToolTip(QString());
    }
    updateSaveAccess();
}

// Replaces whatever was typed but not saved, because the pending fields are filled again from the
// LED.
void LedSettingsWindow::reloadFromPatch()
{
    setClickedLedIndexes(m_clicked.group, m_clicked.fixture, m_clicked.corvane, m_clicked.led);
}

// Touches the heading and the Update button but not the pending fields, so unsaved typing
// survives, unlike in reloadFromPatch.
void LedSettingsWindow::refreshHeading()
{
    if (!m_clicked.isNone() && clickedLed()) {
        updateLabel();
    } else {
        ui->lbl_LedID->clear();
        ui->lbl_LedID->setToolTip(QString());
    }
    updateSaveAccess();
}

void LedSettingsWindow::loadLedParams()
{
    const ilo::LED *led = clickedLed();
    if (!led)
        return;
    m_channels = led->channels;
    m_posX = std::get<0>(led->position);
    m_posY = std::get<1>(led->position);
    m_posZ = std::get<2>(led->position);
    // The target starts as the LED's own place, so Update without a new choice in the lists edits
    // the LED where it is.
    m_targetGroup = m_clicked.group;
    m_targetCorvane = m_clicked.corvane;
    m_targetFixture = m_clicked.fixture;
    m_targetAddress = led->address;
}

// Setting a widget can fire the slot that writes the matching pending field, so values are copied
// to locals first and the target fields are put back afterwards. Call it after loadLedParams,
// whose fields it shows.
void LedSettingsWindow::updateWidgetValues()
{
    m_loading = true;
    updateLabel();
    const std::array<int, 3> position{m_posX, m_posY, m_posZ};
    ui->sbox_LedPosX->setValue(position[0]);
    ui->sbox_LedPosY->setValue(position[1]);
    ui->sbox_LedPosZ->setValue(position[2]);
    updateChannelWidgets();
    const int g = m_targetGroup, c = m_targetCorvane, f = m_targetFixture, address = m_targetAddress;
    updateGroupsComboBox();
    {
        // Without the blockers, selecting the group would run its slot, which picks the first
        // Corvane and fixture and so moves the target. Each list is filled before its index is
        // set, from the top level down. The update methods block too, but a QSignalBlocker
        // restores the earlier state, so the signals stay blocked until this scope ends.
        const QSignalBlocker b1(ui->cbox_CurrGroup);
        const QSignalBlocker b2(ui->cbox_CurrCorvane);
        const QSignalBlocker b3(ui->cbox_CurrFixture);
        ui->cbox_CurrGroup->setCurrentIndex(g);
        updateCorvaneComboBox(g);
        ui->cbox_CurrCorvane->setCurrentIndex(c);
        updateFixtureComboBox(g, c);
        ui->cbox_CurrFixture->setCurrentIndex(f);
    }
    m_targetGroup = g;
    m_targetCorvane = c;
    m_targetFixture = f;
    ui->sbox_CurrentAdd->setValue(address);
    // Set after setValue, whose slot writes the same field.
    m_targetAddress = address;
    m_loading = false;
}

void LedSettingsWindow::updateLabel()
{
    const QTreeWidgetItem *group = m_tree ? m_tree->itemAt(m_clicked.group) : nullptr;
    const QTreeWidgetItem *corvane = m_tree ? m_tree->itemAt(m_clicked.group, m_clicked.corvane) : nullptr;
    const QTreeWidgetItem *fixture =
        m_tree ? m_tree->itemAt(m_clicked.group, m_clicked.corvane, m_clicked.fixture) : nullptr;
    // The heading reads group, fixture, Corvane, while itemAt takes group, Corvane, fixture.
    QStringList names{itemText(group), itemText(fixture), itemText(corvane)};
    const auto heading = [](const QStringList &parts) {
        return tr("Gr: %1, Fx: %2, Cor: %3").arg(parts[0], parts[1], parts[2]);
    };
    QLabel *label = ui->lbl_LedID;
    label->setToolTip(heading(names));
    // The names are the user's and may be long: the heading takes two lines at most, and the
    // longest name is shortened in its middle until the whole heading fits (the tool tip keeps
    // it whole).
    const QFontMetrics metrics(label->font());
    const auto fits = [&metrics, label](const QString &text) {
        // The tall rectangle leaves the wrapped text free to grow, so its real height can be
        // compared with the label's. The width is compared too, because a single long word cannot
        // wrap.
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                  Qt::TextWordWrap, text);
        return needed.width() <= label->width() && needed.height() <= label->height();
    };
    QString text = heading(names);
    // Each pass cuts at least 6 pixels from the name that is longest now. With widths 200, 80 and
    // 60 the first shrinks to at most 194, then 188 and so on, and the second is touched only once
    // the first is no longer wider. On a tie the earlier name is cut.
    while (!fits(text)) {
        int longest = 0;
        for (int i = 1; i < names.size(); ++i) {
            if (metrics.horizontalAdvance(names[i]) > metrics.horizontalAdvance(names[longest]))
                longest = i;
        }
        const int width = metrics.horizontalAdvance(names[longest]);
        // A floor that ends the loop in a very small label; the heading is then shown although it
        // does not fit.
        if (width <= metrics.horizontalAdvance(QStringLiteral("W\u2026W")))
            break;
        names[longest] = metrics.elidedText(names[longest], Qt::ElideMiddle, width - 6);
        text = heading(names);
    }
    label->setText(text);
}

void LedSettingsWindow::updateChannelWidgets()
{
    // Setting the count below runs LockChannels and reads the combos back into m_channels, so the
    // loaded values are kept aside here.
    const std::array<int, ilo::kLedChannelSlots> channels = m_channels;
    int used = 0;
    for (int value : channels)
        used += value != 0 ? 1 : 0;
    // The count goes first, since its slot zeroes the slots beyond it. Channels 1, 2, 3 and then
    // zeros give used = 3 and index 2, which leaves three slots open. An LED with no channel set
    // still gets index 0, one open slot.
    ui->cbox_LedCh->setCurrentIndex(std::max(used, 1) - 1);
    for (int k = 0; k < ilo::kLedChannelSlots; ++k) {
        auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_Channel%1").arg(k));
        const int value = channels[size_t(k)];
        combo->setCurrentIndex(value >= 1 && value <= 6 ? value : 0);
    }
    // A value outside 1 to 6 shows as entry 0, but the array keeps it, so an Update that leaves
    // the channels alone writes it back unchanged.
    m_channels = channels;
}

void LedSettingsWindow::updateGroupsComboBox()
{
    // A combo box selects the first item added to an empty list; blocked, that does not move the
    // target.
    const QSignalBlocker block(ui->cbox_CurrGroup);
    ui->cbox_CurrGroup->clear();
    if (!m_tree)
        return;
    for (int g = 0; g < m_tree->topLevelItemCount(); ++g)
        ui->cbox_CurrGroup->addItem(m_tree->topLevelItem(g)->text(0));
}

// Leaves the list empty when the group has no row. Signals are blocked, so the caller must set the
// selection and the target field itself.
void LedSettingsWindow::updateCorvaneComboBox(int group)
{
    const QSignalBlocker block(ui->cbox_CurrCorvane);
    ui->cbox_CurrCorvane->clear();
    const QTreeWidgetItem *item = m_tree ? m_tree->itemAt(group) : nullptr;
    if (!item || group < 0)
        return;
    for (int c = 0; c < item->childCount(); ++c)
        ui->cbox_CurrCorvane->addItem(item->child(c)->text(0));
}

// Same contract as updateCorvaneComboBox, one level down: a Corvane index of -1 gives an empty
// list, and with it a disabled Update button.
void LedSettingsWindow::updateFixtureComboBox(int group, int corvane)
{
    const QSignalBlocker block(ui->cbox_CurrFixture);
    ui->cbox_CurrFixture->clear();
    const QTreeWidgetItem *item = m_tree && corvane >= 0 ? m_tree->itemAt(group, corvane) : nullptr;
    if (!item)
        return;
    for (int f = 0; f < item->childCount(); ++f)
        ui->cbox_CurrFixture->addItem(item->child(f)->text(0));
}

void LedSettingsWindow::on_cbox_CurrGroup_currentIndexChanged(int index)
{
    m_targetGroup = index;
    updateCorvaneComboBox(index);
    ui->cbox_CurrCorvane->setCurrentIndex(ui->cbox_CurrCorvane->count() > 0 ? 0 : -1);
    // Called by hand: filling the list has already made row 0 current while signals were blocked,
    // so setCurrentIndex(0) changes nothing and emits nothing. Without this call the fixture list
    // would still belong to the old group.
    on_cbox_CurrCorvane_currentIndexChanged(ui->cbox_CurrCorvane->currentIndex());
}

void LedSettingsWindow::on_cbox_CurrCorvane_currentIndexChanged(int index)
{
    m_targetCorvane = index;
    updateFixtureComboBox(m_targetGroup, index);
    ui->cbox_CurrFixture->setCurrentIndex(ui->cbox_CurrFixture->count() > 0 ? 0 : -1);
    // Read from the combo for the same reason, as no signal may arrive. An empty list gives -1,
    // which fixtureAt turns into null.
    m_targetFixture = ui->cbox_CurrFixture->currentIndex();
    updateSaveAccess();
}

void LedSettingsWindow::on_cbox_CurrFixture_currentIndexChanged(int index)
{
    m_targetFixture = index;
    updateSaveAccess();
}

// Has to run after each change of the clicked place or of the three target lists. It looks at the
// list selections, not at the patch behind them, so Update checks the target again.
void LedSettingsWindow::updateSaveAccess()
{
    // Without an LED, or without a target fixture, there is nothing Update could write.
    ui->btn_Save->setEnabled(clickedLed() && ui->cbox_CurrGroup->currentIndex() >= 0
                             && ui->cbox_CurrCorvane->currentIndex() >= 0
                             && ui->cbox_CurrFixture->currentIndex() >= 0);
}

void LedSettingsWindow::on_sbox_LedPosX_valueChanged(int value) { m_posX = value; }
void LedSettingsWindow::on_sbox_LedPosY_valueChanged(int value) { m_posY = value; }
void LedSettingsWindow::on_sbox_LedPosZ_valueChanged(int value) { m_posZ = value; }
void LedSettingsWindow::on_sbox_CurrentAdd_valueChanged(int value) { m_targetAddress = value; }

// Keeps the first count slots open and sets the rest to entry 0 before disabling them: with a
// count of 3, slots 0 to 2 stay as they are. The reset fires onChangedCboxChValue, which clears
// the stored values as well.
void LedSettingsWindow::LockChannels(int count)
{
    QList<QComboBox *> combos;
    for (int k = 0; k < ilo::kLedChannelSlots; ++k)
        combos.append(findChild<QComboBox *>(QStringLiteral("cbox_Channel%1").arg(k)));
    for (QComboBox *combo : combos)
        combo->setEnabled(true);
    for (int k = ilo::kLedChannelSlots - 1; k >= count; --k) {
        combos[k]->setCurrentIndex(0);
        combos[k]->setEnabled(false);
    }
}

void LedSettingsWindow::on_cbox_LedCh_currentIndexChanged(int index)
{
    LockChannels(index + 1);
    // Read back in full because a combo already at entry 0 sends no signal when it is reset, so
    // the array could keep a value that the combo does not show.
    for (int k = 0; k < ilo::kLedChannelSlots; ++k)
        m_channels[size_t(k)] =
            findChild<QComboBox *>(QStringLiteral("cbox_Channel%1").arg(k))->currentIndex();
}

// Serves all channel combos and takes the slot from the sender's name: cbox_Channel4 gives 4. It
// works only as a slot, since sender() is null in a direct call. An index of -1, from a cleared
// combo, is ignored.
void LedSettingsWindow::onChangedCboxChValue(int index)
{
    bool ok = false;
    const int slot = sender()->objectName().remove(QStringLiteral("cbox_Channel")).toInt(&ok);
    if (ok && slot >= 0 && slot < ilo::kLedChannelSlots && index >= 0 && index <= 6)
        m_channels[size_t(slot)] = index;
}

void LedSettingsWindow::on_btn_Save_clicked()
{
    // The place is checked against the patch: the LED may have moved or gone since it was loaded.
    if (m_clicked.isNone() || !clickedLed())
        return;
    ilo::Fixture *target = fixtureAt(m_targetGroup, m_targetCorvane, m_targetFixture);
    if (!target)
        return;
    // The edits go into a copy, so each early return below leaves the patch untouched.
    ilo::LED edited = *clickedLed();
    edited.address = sixteenBit(m_targetAddress);
    edited.position = {sixteenBit(m_posX), sixteenBit(m_posY), sixteenBit(m_posZ)};
    edited.channels = m_channels;

    const bool stays = m_targetGroup == m_clicked.group && m_targetCorvane == m_clicked.corvane
        && m_targetFixture == m_clicked.fixture;
    bool spill = false;
    if (!stays) {
        // Capacity of the target Corvane with the LED as it will be (the LED itself counted
        // once, whether it already belongs there or not).
        const ilo::Corvane &corvane = *(*m_groups)[m_targetGroup].corvanes[size_t(m_targetCorvane)];
        // With a capacity of 512, a target using 510 has no room for a 3-channel LED, as 513 is
        // too many. If the LED is already in that Corvane, its old 3 channels come off first: 507
        // + 3 = 510 fits. The old count is subtracted and the edited one added, because the edit
        // may change it.
        int used = ilo::corvaneLedSlotUsage(corvane);
        if (m_targetGroup == m_clicked.group && m_targetCorvane == m_clicked.corvane)
            used -= ilo::ledChannelCount(*clickedLed());
        const int device = outputDevice ? outputDevice() : -1;
        if (used + ilo::ledChannelCount(edited) > ilo::ledMoveCapacity(*target, device)) {
            // Nothing is written before the answer: No leaves the LED as it was.
            if (!ilo::askYesNo(tr("Corvane Full"),
                               tr("The selected Corvane has reached its maximum capacity. Would "
                                  "you like to create a new Corvane and move the LED there?"),
                               this))
                return;
            spill = true;
        }
    }

    const LedPlace from = m_clicked;
    bool changed = false;
    // Captures locals by reference, so editRunner must run it before returning and must not store
    // it.
    const auto change = [&] {
        // Found again: the question above ran an event loop.
        ilo::Fixture *source = fixtureAt(from.group, from.corvane, from.fixture);
        ilo::Fixture *destination = fixtureAt(m_targetGroup, m_targetCorvane, m_targetFixture);
        if (!source || !destination || from.led < 0 || from.led >= int(source->leds.size()))
            return;
        // Stays none when the LED keeps its place; receivers of ledParamsChanged get that as the
        // new place.
        LedPlace to;
        if (stays) {
            source->leds[size_t(from.led)] = edited;
        } else {
            // The LEDs behind the erased one move down by one index, so other stored places in
            // this fixture shift too.
            source->leds.erase(source->leds.begin() + from.led);
            if (spill) {
                to = autoSpill(edited);
            } else {
                destination->leds.push_back(edited);
                to = {m_targetGroup, m_targetFixture, m_targetCorvane,
                      int(destination->leds.size()) - 1};
            }
        }
        // Sent before m_clicked is updated, so a receiver that asks clickedPlace() still gets the
        // old place.
        emit ledParamsChanged(from, to);
        // The panel goes on showing this LED where it is now, as the patch reads it.
        m_clicked = to.isNone() ? from : to;
        // Set only when the change ran to its end; an early return in it counts as no change,
        // whatever the runner returns.
        changed = true;
    };
    if (editRunner)
        editRunner(change);
    else
        change();
    // A refused change keeps what the user typed.
    if (changed)
        reloadFromPatch();
}

// Must run inside the change and with a checked target, since it indexes the patch without
// testing. The LED comes by value, so resetting its address does not touch the caller's copy.
// Returns the LED's new place: fixture 0 and LED 0 of the Corvane appended last.
LedPlace LedSettingsWindow::autoSpill(ilo::LED led)
{
    ilo::Group &group = (*m_groups)[m_targetGroup];
    const ilo::Corvane &source = *group.corvanes[size_t(m_targetCorvane)];
    const ilo::Fixture &targetFixture = *source.fixtures[size_t(m_targetFixture)];

    // Like the overflow Corvanes of a sliced fixture: the next free address after the target's,
    // clear of the universes other groups send to a node the target reaches (the same target, or
    // a broadcast on either side), and the target's IP.
    auto corvane = std::make_unique<ilo::Corvane>();
    // These enter the search as the target's address and come back as the free one.
    int net = source.Net, subNet = source.subNet, universe = source.universe;
    const QList<QHostAddress> broadcasts = adapterBroadcasts ? adapterBroadcasts()
                                                             : QList<QHostAddress>();
    ilo::nextFreeCorvAddress(
        group.corvanes,
        ilo::addressesOfOtherGroups(*m_groups, m_targetGroup, source.targetIP, broadcasts), net,
        subNet, universe);
    corvane->Net = quint8(net);
    corvane->subNet = quint8(subNet);
    corvane->universe = quint16(universe);
    // Takes no arguments, so the address fields have to be filled before it is called.
    corvane->PortNo = corvane->computedPortNo();
    corvane->targetIP = source.targetIP;
    // Named like an overflow Corvane of the target: a row without a name tells the user nothing.
    corvane->name = ilo::overflowCorvaneName(source.name);

    auto fixture = std::make_unique<ilo::Fixture>();
    // Stored in English; the tree and the fixture window show the ending translated.
    fixture->fixtureName = targetFixture.fixtureName + QLatin1String(ilo::storednames::kAutoSpill);
    fixture->maxChannelCount = targetFixture.maxChannelCount;
    // The address was chosen for the full Corvane; the new one holds this LED alone and carries
    // it from channel 1, as a sliced fixture's new Corvanes carry their pieces.
    led.address = 0;
    fixture->leds.push_back(led);
    // Copied now, because the fixture is moved away on the next line and the tree still needs the
    // name.
    const QString fixtureName = fixture->fixtureName;
    corvane->fixtures.push_back(std::move(fixture));
    group.corvanes.push_back(std::move(corvane));
    // The new Corvane goes to the end of the group, so the existing indexes stay valid and the
    // tree row added below gets the same position.
    const int n = int(group.corvanes.size()) - 1;
    if (m_tree) {
        m_tree->addCorvane(m_targetGroup, QStringLiteral("Corvane %1 (1)").arg(n));
        m_tree->addFixture(m_targetGroup, n, ilo::storednames::shown(fixtureName));
    }
    return {m_targetGroup, 0, n, 0};
}

// Changes nothing itself and sends the place even when it is none, as four times -1 at the start.
void LedSettingsWindow::on_btn_RemoveLed_clicked()
{
    // The editor checks the place against the patch before it removes anything.
    emit ledRemoveRequested(m_clicked.group, m_clicked.fixture, m_clicked.corvane, m_clicked.led);
}

#include "moc_ledsettingswindow.cpp"
