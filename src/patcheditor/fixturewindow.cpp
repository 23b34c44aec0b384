/*
 * Runs the form in which a fixture is defined or an existing one is changed. The field slots write
 * into workingFixture, which the pattern creator also works on through a pointer, and
 * refreshPreview passes the result to the preview while that is visible. The buttons go through
 * emitFixture: the form is checked, getUpdatedFixtureData completes the fixture with its elements,
 * and a signal carries it out as an addition or an update. openInEditMode switches to updating and
 * closeEvent switches back. Setting a box from code runs its slot as well, so several methods
 * block signals or work from a copy, and their order of steps matters.
 */
#include "fixturewindow.h"
#include "core/util/storednames.h"

#include "forms/roomfortexts.h"
#include "forms/keyboardrules.h"
#include "forms/showinfront.h"

#include "fixturepreviewwindow.h"
#include "groupstreewidget.h"
#include "ledpatterncreation.h"
#include "ui_fixturewindow.h"

#include "core/core.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <QComboBox>
#include <QtMath>

namespace {

// Picture of each ledPattern value (index = ledPattern).
constexpr int kPatternPicture[16] = {9, 13, 2, 6, 1, 5, 12, 16, 10, 14, 3, 7, 4, 8, 11, 15};

// Holds a value at the ends of the 16-bit range; a plain cast would wrap, turning 70000 into 4464.
quint16 sixteenBit(int value)
{
    return quint16(std::clamp(value, 0, 65535));
}

} // namespace

FixtureWindow::FixtureWindow(Core *coreArg, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::FixtureWindow), core(coreArg)
{
    ui->setupUi(this);
    // The proposed name in the interface's language; it is stored in English
    // (getUpdatedFixtureData).
    ui->txt_FixtureName->setText(
        ilo::storednames::shown(QString::fromLatin1(ilo::storednames::kNewFixture)));
    // Return presses the window's one action.
    ilo::forms::markDefaultButton(ui->btn_AddnClose);
    giveTextsRoom();
    showAddModeTexts();
    // The creator keeps working on this very member, so workingFixture must be changed in place
    // and outlive it.
    patternCreator = new LedPatternCreation(core, &workingFixture);
    ui->tabWidgetChannels->removeTab(1);
    const QList<QComboBox *> channelCombos = {ui->cbox_LightingCh0, ui->cbox_LightingCh1,
                                              ui->cbox_LightingCh2, ui->cbox_LightingCh3,
                                              ui->cbox_LightingCh4, ui->cbox_LightingCh5};
    // These boxes share one slot, which finds the channel from the sender's object name, so they
    // are connected by hand.
    for (QComboBox *combo : channelCombos)
        connect(combo, &QComboBox::currentIndexChanged, this, &FixtureWindow::onChangedCboxChValue);
    // The clicked signal comes from the user only; setChecked in populateUIFromData does not run
    // setShape and so cannot take arc values from a half-filled form.
    connect(ui->rd_Rect, &QRadioButton::clicked, this, [this] { setShape(0); });
    connect(ui->rd_Arc, &QRadioButton::clicked, this, [this] { setShape(1); });
    connect(ui->cbox_TargetCorvane, &QComboBox::currentIndexChanged, this,
            &FixtureWindow::proposeStartAddress);
    // The form's own radius counts as the user's choice until another is entered, so
    // updateMinimumRadius has a value to fall back to.
    chosenRadius = ui->sbox_Radius->value();
    updateMinimumRadius();
}

void FixtureWindow::giveTextsRoom()
{
    using namespace ilo::forms;
    constexpr int kFieldGap = 6;
    // Layout Map: the offsets' captions may move left into the room after the counts' boxes,
    // then the counts' boxes may grow right up to the offsets' captions.
    const std::array<std::array<QWidget *, 4>, 3> rows = {{
        {ui->label_1, ui->sbox_CountX, ui->label_4, ui->sbox_OffsetX},
        {ui->label_2, ui->sbox_CountY, ui->label_5, ui->sbox_OffsetY},
        {ui->label_3, ui->sbox_CountZ, ui->label_6, ui->sbox_OffsetZ},
    }};
    for (const auto &row : rows) {
        auto *countCaption = static_cast<QLabel *>(row[0]);
        auto *offsetCaption = static_cast<QLabel *>(row[2]);
        QWidget *countField = row[1];
        QWidget *offsetField = row[3];
        // The first try leaves the count's box as it is; only when the offset's caption does not
        // fit does that box get narrower, followed by a second try with the room gained.
        if (!fitCaptionAndField(offsetCaption, offsetField, countField->geometry().right() + 1 + kTextGap,
                                offsetField->geometry().right() + 1, kFieldGap)) {
            // The count's box gives up width down to its smallest.
            const int countRight = std::max(
                countField->x() + countField->minimumSizeHint().width(),
                offsetField->geometry().right() + 1 - offsetField->minimumSizeHint().width() - kFieldGap
                    - neededWidth(offsetCaption) - kTextGap);
            if (countRight < countField->geometry().right() + 1)
                countField->resize(countRight - countField->x(), countField->height());
            fitCaptionAndField(offsetCaption, offsetField, countRight + kTextGap,
                               offsetField->geometry().right() + 1, kFieldGap);
        }
        fitCaptionAndField(countCaption, row[1], countCaption->x(), offsetCaption->x() - kTextGap,
                           kFieldGap);
    }
    keepFieldApart(ui->label_7, ui->sbox_StartDistZ, kFieldGap);

    // Shape Type: the preview button after the arc's text, the captions of radius and angles
    // after the preview button and the rectangle's text, each box after its caption.
    const int arcEnd = ui->rd_Arc->x() + neededWidth(ui->rd_Arc);
    ui->rd_Arc->resize(std::max(ui->rd_Arc->width(), neededWidth(ui->rd_Arc)), ui->rd_Arc->height());
    ui->rd_Rect->resize(std::max(ui->rd_Rect->width(), neededWidth(ui->rd_Rect)), ui->rd_Rect->height());
    QPushButton *preview = ui->btn_Preview;
    const int previewX = std::max(preview->x(), arcEnd + kTextGap);
    // The button is moved only when the arc's text reaches it. It may then shrink to 60 pixels,
    // but not below what its own text needs.
    if (previewX != preview->x())
        preview->setGeometry(previewX, preview->y(), std::max(neededWidth(preview), std::min(preview->width(), 60)),
                             preview->height());
    const QList<QLabel *> shapeCaptions{ui->label_14, ui->label_15, ui->label_16};
    int captionX = ui->label_14->x();
    // One common left edge is used for the three captions, the furthest right of the form's place,
    // the preview button's end and the rectangle text's end, so they stay aligned.
    captionX = std::max(captionX, preview->geometry().right() + 1 + kTextGap);
    captionX = std::max(captionX, ui->rd_Rect->x() + neededWidth(ui->rd_Rect) + kTextGap);
    for (QLabel *caption : shapeCaptions)
        caption->move(captionX, caption->y());
    fitCaptionAndField(ui->label_14, ui->sbox_Radius, captionX, ui->sbox_Radius->geometry().right() + 1, kFieldGap);
    fitCaptionAndField(ui->label_15, ui->sbox_StartAngle, captionX, ui->sbox_StartAngle->geometry().right() + 1,
                       kFieldGap);
    fitCaptionAndField(ui->label_16, ui->sbox_EndAngle, captionX, ui->sbox_EndAngle->geometry().right() + 1,
                       kFieldGap);

    // The channel pages and the other captions beside their boxes.
    for (const auto &[caption, field] : {std::pair{ui->label_17, static_cast<QWidget *>(ui->cbox_LedChannel)},
                                         {ui->label_24, ui->cbox_KineticChannel},
                                         {ui->label_25, ui->cbox_KineticRole},
                                         {ui->label_26, ui->cbox_ChannelFunction},
                                         {ui->label_27, ui->cbox_BitResolution},
                                         {ui->label_8, ui->cbox_XYpattern},
                                         {ui->label_9, ui->cbox_Zpattern},
                                         {ui->label_10, ui->sbox_CStartAdd},
                                         {ui->label_12, ui->cbox_TargetGroup},
                                         {ui->label_13, ui->cbox_TargetCorvane}})
        keepFieldApart(caption, field, kFieldGap);

    // The buttons at the bottom: apart, inside the right column, 10 pixels from the window's
    // edge as the form has them; a row on two lines makes the window taller. Their texts change
    // with the mode, so the row keeps the form's places to start from.
    buttonRow = ButtonRowRoom({ui->btn_Add, ui->btn_AddnClose}, ui->groupBox_4->x(),
                              ui->groupBox_4->geometry().right() + 1);
    layOutButtons();
}

void FixtureWindow::layOutButtons()
{
    // Only the difference to the growth already applied changes the window's height: going from 0
    // to 30 adds 30, and going back to 0 removes the same 30. Without the remembered value each
    // change of mode would make the window taller again.
    const int grown = std::max(buttonRow.layOut(), 0);
    if (grown != buttonRowGrowth)
        resize(width(), height() - buttonRowGrowth + grown);
    buttonRowGrowth = grown;
}

void FixtureWindow::showAddModeTexts()
{
    // A literal ampersand is doubled: a single one would mark the next letter as a shortcut.
    showModeTexts(tr("Add New Fixture"), tr("Add"), tr("Add && Close"));
}

void FixtureWindow::showModeTexts(const QString &title, const QString &add, const QString &addAndClose)
{
    setWindowTitle(title);
    ui->btn_Add->setText(add);
    ui->btn_AddnClose->setText(addAndClose);
    layOutButtons();
}

FixtureWindow::~FixtureWindow()
{
    // The creator holds a pointer to workingFixture, which is still alive here because members are
    // destroyed after this body.
    delete patternCreator;
    delete ui;
}

void FixtureWindow::setShape(int shapeType)
{
    workingFixture.shapeType = shapeType;
    // The minimum comes before the arc is read, so a radius it raises is the one stored. The
    // explicit read is still needed: a box whose value did not change sends no signal.
    updateMinimumRadius();
    if (shapeType == 1)
        takeArcFromForm();
    refreshPreview();
}

void FixtureWindow::takeArcFromForm()
{
    workingFixture.arcRadius = ui->sbox_Radius->value();
    workingFixture.arcStartAngle = ui->sbox_StartAngle->value();
    workingFixture.arcEndAngle = ui->sbox_EndAngle->value();
}

// ---------------------------------------------------------------- field slots

void FixtureWindow::on_txt_FixtureName_textEdited(const QString &text)
{
    workingFixture.fixtureName = text;
}

// Values beyond the 16-bit fields are held at 65535 here; Add refuses them with a message.
void FixtureWindow::on_sbox_CountX_valueChanged(int value)
{
    workingFixture.countX = sixteenBit(value);
    updateMinimumRadius();
    refreshPreview();
}

void FixtureWindow::on_sbox_OffsetX_valueChanged(int value)
{
    workingFixture.offsetX = sixteenBit(value);
    updateMinimumRadius();
    refreshPreview();
}

// The counts and offsets of Y and Z leave the minimum radius alone, since the length it is worked
// out from uses X only.
void FixtureWindow::on_sbox_CountY_valueChanged(int value)
{
    workingFixture.countY = sixteenBit(value);
    refreshPreview();
}

void FixtureWindow::on_sbox_OffsetY_valueChanged(int value)
{
    workingFixture.offsetY = sixteenBit(value);
    refreshPreview();
}

void FixtureWindow::on_sbox_CountZ_valueChanged(int value)
{
    workingFixture.countZ = sixteenBit(value);
    refreshPreview();
}

void FixtureWindow::on_sbox_OffsetZ_valueChanged(int value)
{
    workingFixture.offsetZ = sixteenBit(value);
    refreshPreview();
}

void FixtureWindow::on_sbox_StartDistZ_valueChanged(int value)
{
    workingFixture.startDistZ = sixteenBit(value);
    refreshPreview();
}

void FixtureWindow::on_sbox_CStartAdd_valueChanged(int value)
{
    workingFixture.cStartAdd = sixteenBit(value);
}

void FixtureWindow::on_cbox_Zpattern_currentIndexChanged(int index)
{
    workingFixture.zPattern = index != 0 ? 1 : 0;
    refreshPreview();
}

void FixtureWindow::setPatternPicture(int pattern)
{
    if (pattern < 0 || pattern > 15)
        return;
    ui->lbl_Pattern->setPixmap(
        QPixmap(QStringLiteral(":/icons/AddressTypes/%1.png").arg(kPatternPicture[pattern])));
}

void FixtureWindow::on_cbox_XYpattern_currentIndexChanged(int index)
{
    if (index >= 0 && index <= 7) {
        // The pattern value holds the list entry in its upper bits and the serpentine choice in
        // the lowest: entry 3 is 6 without and 7 with serpentine. An index outside the list keeps
        // the previous pattern.
        currentPattern = 2 * index + (withSerpentine ? 1 : 0);
        setPatternPicture(currentPattern);
    }
    workingFixture.ledPattern = currentPattern;
    refreshPreview();
}

void FixtureWindow::on_chbox_WithSerpentine_clicked(bool checked)
{
    withSerpentine = checked;
    // Only the lowest bit changes, so the chosen list entry stays: 6 becomes 7 and back.
    currentPattern = (currentPattern & ~1) | (checked ? 1 : 0);
    setPatternPicture(currentPattern);
    workingFixture.ledPattern = currentPattern;
    refreshPreview();
}

void FixtureWindow::on_tab_Kinetic_currentChanged(int index)
{
    workingFixture.fixtureType = index != 0 ? 1 : 0;
}

// Stores a lighting channel's function in the slot named by the end of the box's object name:
// cbox_LightingCh3 writes slot 3. It depends on sender(), so it does nothing when called directly,
// and renaming a box in the form would break the link.
void FixtureWindow::onChangedCboxChValue(int index)
{
    const QObject *from = sender();
    if (!from || index < 0 || index > 6)
        return;
    bool ok = false;
    const int slot = from->objectName().remove(QStringLiteral("cbox_LightingCh")).toInt(&ok);
    if (ok && slot >= 0 && slot < ilo::kLedChannelSlots)
        workingFixture.ledChannels[size_t(slot)] = index;
}

// Leaves the first count boxes open and sets the others to entry 0 before disabling them; with a
// count of 3, Ch0 to Ch2 stay usable. Setting entry 0 runs onChangedCboxChValue, which clears the
// stored slot too.
void FixtureWindow::LockChannels(int count)
{
    QList<QComboBox *> combos;
    for (int k = 0; k < ilo::kLedChannelSlots; ++k)
        combos.append(findChild<QComboBox *>(QStringLiteral("cbox_LightingCh%1").arg(k)));
    for (QComboBox *combo : combos)
        if (combo)
            combo->setEnabled(true);
    for (int k = ilo::kLedChannelSlots - 1; k >= count; --k) {
        if (!combos[k])
            continue;
        combos[k]->setCurrentIndex(0);
        combos[k]->setEnabled(false);
    }
}

void FixtureWindow::on_cbox_LedChannel_currentIndexChanged(int index)
{
    // The entries start at one channel, so index 0 opens one box. The loop then reads the boxes
    // back, which also covers those that sent no signal because their entry stayed the same.
    LockChannels(index + 1);
    for (int k = 0; k < ilo::kLedChannelSlots; ++k) {
        const auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_LightingCh%1").arg(k));
        if (combo && combo->currentIndex() >= 0 && combo->currentIndex() <= 6)
            workingFixture.ledChannels[size_t(k)] = combo->currentIndex();
    }
}

void FixtureWindow::rebuildChannelTabs(int count)
{
    // With signals blocked, currentChanged does not run during the rebuild, when passing tabs
    // could load the wrong channel. Callers must therefore call
    // on_tabWidgetChannels_currentChanged themselves afterwards.
    QSignalBlocker block(ui->tabWidgetChannels);
    for (int i = 0; i < ilo::kKineticStructureCount; ++i)
        ui->tabWidgetChannels->removeTab(0);
    // The pages are empty: a tab only selects which kinetic structure the role, function and
    // resolution boxes show and write.
    for (int i = 1; i <= count; ++i)
        ui->tabWidgetChannels->addTab(new QWidget(ui->tabWidgetChannels),
                                      tr("Channel %1").arg(i));
    ui->tabWidgetChannels->setCurrentIndex(0);
}

void FixtureWindow::on_cbox_KineticChannel_currentIndexChanged(int index)
{
    // A new number of channels starts all structures afresh, so nothing entered for the former
    // channels is kept. populateUIFromData blocks this slot for that reason.
    workingFixture.kineticStructures = ilo::KineticStructures{};
    rebuildChannelTabs(index + 1);
    on_tabWidgetChannels_currentChanged(0);
}

void FixtureWindow::on_tabWidgetChannels_currentChanged(int index)
{
    if (index < 0 || index >= ilo::kKineticStructureCount)
        return;
    // The boxes list their entries in the order of the values (role, channel function, bit
    // resolution), so a value is its entry's index whatever language the entries are shown in.
    const ilo::KineticStructure s = workingFixture.kineticStructures[size_t(index)];
    // A value without an entry in the box is shown as entry 0. The structure was copied above
    // because setting a box runs the slot that writes into the stored one.
    const auto show = [](QComboBox *box, int value) {
        box->setCurrentIndex(value >= 0 && value < box->count() ? value : 0);
    };
    show(ui->cbox_KineticRole, s.role);
    show(ui->cbox_ChannelFunction, s.channel);
    show(ui->cbox_BitResolution, s.bitRes);
}

void FixtureWindow::on_cbox_KineticRole_currentIndexChanged(int index)
{
    // The current tab decides which structure is written; without a tab the index is -1 and
    // nothing is stored. The function and resolution slots work the same way.
    const int tab = ui->tabWidgetChannels->currentIndex();
    if (index >= 0 && tab >= 0 && tab < ilo::kKineticStructureCount)
        workingFixture.kineticStructures[size_t(tab)].role = index;
}

void FixtureWindow::on_cbox_ChannelFunction_currentIndexChanged(int index)
{
    const int tab = ui->tabWidgetChannels->currentIndex();
    if (index >= 0 && tab >= 0 && tab < ilo::kKineticStructureCount)
        workingFixture.kineticStructures[size_t(tab)].channel = index;
}

void FixtureWindow::on_cbox_BitResolution_currentIndexChanged(int index)
{
    const int tab = ui->tabWidgetChannels->currentIndex();
    if (index >= 0 && tab >= 0 && tab < ilo::kKineticStructureCount)
        workingFixture.kineticStructures[size_t(tab)].bitRes = index == ilo::Bits16 ? ilo::Bits16 : ilo::Bits8;
}

void FixtureWindow::on_sbox_Radius_valueChanged(int value)
{
    workingFixture.arcRadius = value;
    // Only a radius that did not come from updateMinimumRadius counts as chosen. Otherwise a
    // raised value would be taken for the user's own and never come back down.
    if (!applyingMinimumRadius)
        chosenRadius = value;
    refreshPreview();
}

void FixtureWindow::on_sbox_StartAngle_valueChanged(int value)
{
    workingFixture.arcStartAngle = value;
    updateMinimumRadius();
    refreshPreview();
}

void FixtureWindow::on_sbox_EndAngle_valueChanged(int value)
{
    workingFixture.arcEndAngle = value;
    updateMinimumRadius();
    refreshPreview();
}

void FixtureWindow::updateMinimumRadius()
{
    if (!ui->rd_Arc->isChecked()) {
        // A rectangle has no smallest radius. The limit is lifted without touching the value in
        // the box, and the next switch to the arc works it out again.
        ui->sbox_Radius->setMinimum(0);
        return;
    }
    const int n = ui->sbox_CountX->value();
    const int g = ui->sbox_OffsetX->value();
    // The length in grid steps from the first to the last element, both included: 10 elements with
    // an offset of 1 give 9 * 2 + 1 = 19.
    const double length = n > 1 ? double(n - 1) * (g + 1) + 1 : 1.0;
    // The sweep the arc is laid out over: an end at or below the start goes round through 360
    // degrees (equal angles are a whole circle), as the LEDs are placed.
    const int start = ui->sbox_StartAngle->value();
    const int end = ui->sbox_EndAngle->value();
    const double sweep = end > start ? end - start : end + 360 - start;
    // The minimum only raises a radius below it; a larger radius the user or the stored fixture
    // chose stays. What the rule raised comes back down with the minimum, so the steps of a
    // typed angle or count (a sweep of 2 degrees on the way to 359) leave no huge radius behind.
    const int minimum = sweep < 0.001 ? 99999 : qRound(24.0 * length / qDegreesToRadians(sweep));
    // The flag must be up before setMinimum, because raising the minimum can already change the
    // value and run the radius slot.
    applyingMinimumRadius = true;
    ui->sbox_Radius->setMinimum(minimum);
    // With a chosen radius of 100, a minimum of 145 shows 145; when the minimum later drops to 50,
    // the box returns to 100.
    ui->sbox_Radius->setValue(std::max(chosenRadius, minimum));
    applyingMinimumRadius = false;
}

// ---------------------------------------------------------------- targets

void FixtureWindow::on_cbox_TargetGroup_currentTextChanged(const QString &text)
{
    workingFixture.groupName = text;
}

void FixtureWindow::on_cbox_TargetGroup_currentIndexChanged(int index)
{
    // The item data is the group's position in the tree, which is what UpdateCorvaneComboBox
    // expects; an entry without data falls back to the first group.
    const QVariant data = ui->cbox_TargetGroup->itemData(index);
    UpdateCorvaneComboBox(data.isValid() ? data.toInt() : 0);
}

void FixtureWindow::UpdateGroupsComboBox()
{
    if (!groupsTree)
        return;
    // Refilling would otherwise run the group slots for passing states. Because they stay silent,
    // the caller has to set groupName and refill the corvane list, as RefreshTargetCombos does.
    QSignalBlocker block(ui->cbox_TargetGroup);
    ui->cbox_TargetGroup->clear();
    for (int i = 0; i < groupsTree->topLevelItemCount(); ++i)
        ui->cbox_TargetGroup->addItem(groupsTree->topLevelItem(i)->text(0), i);
}

void FixtureWindow::UpdateCorvaneComboBox(int groupIndex)
{
    // Signals are not blocked here, so emptying and filling the list also runs
    // proposeStartAddress. An invalid group index leaves the list empty.
    ui->cbox_TargetCorvane->clear();
    if (!groupsTree || groupIndex < 0 || groupIndex >= groupsTree->topLevelItemCount())
        return;
    const QTreeWidgetItem *group = groupsTree->topLevelItem(groupIndex);
    for (int i = 0; i < group->childCount(); ++i)
        ui->cbox_TargetCorvane->addItem(group->child(i)->text(0), i);
}

void FixtureWindow::RefreshTargetCombos()
{
    if (!groupsTree)
        return;
    // Both selections are saved before the lists are cleared. They are positions in the tree, so
    // what is restored is the same place, not the same name.
    const QVariant group = ui->cbox_TargetGroup->currentData();
    const QVariant corvane = ui->cbox_TargetCorvane->currentData();
    UpdateGroupsComboBox();
    // A group that is gone falls back to the first row; with no groups at all the row stays -1 and
    // nothing is selected.
    int row = group.isValid() ? ui->cbox_TargetGroup->findData(group) : -1;
    if (row < 0 && ui->cbox_TargetGroup->count() > 0)
        row = 0;
    {
        // The two steps after this block do the work of the silenced slots once, with the final
        // selection.
        QSignalBlocker block(ui->cbox_TargetGroup);
        ui->cbox_TargetGroup->setCurrentIndex(row);
    }
    workingFixture.groupName = ui->cbox_TargetGroup->currentText();
    const QVariant chosen = ui->cbox_TargetGroup->currentData();
    UpdateCorvaneComboBox(chosen.isValid() ? chosen.toInt() : -1);
    if (corvane.isValid()) {
        const int c = ui->cbox_TargetCorvane->findData(corvane);
        if (c >= 0)
            ui->cbox_TargetCorvane->setCurrentIndex(c);
    }
}

void FixtureWindow::setSelectedGroupAndCorvane(int group, int corvane)
{
    const int row = ui->cbox_TargetGroup->findData(group);
    if (row < 0)
        return;
    // Choosing the group refills the corvane list through its slot, so the corvane can be looked
    // up only afterwards. If the group was already current no signal comes, and the list must
    // already be filled, as it is after RefreshTargetCombos.
    ui->cbox_TargetGroup->setCurrentIndex(row);
    const int c = ui->cbox_TargetCorvane->findData(corvane);
    if (c >= 0)
        ui->cbox_TargetCorvane->setCurrentIndex(c);
}

void FixtureWindow::proposeStartAddress()
{
    // An edited fixture keeps its own start address; the corvane changes made while the form is
    // filled would otherwise overwrite it.
    if (editMode || !core)
        return;
    const int g = getTargetGroupIndex();
    int next = 0;
    if (g >= 0 && g < core->groups.size()) {
        const auto &corvanes = core->groups.at(g).corvanes;
        const int c = getTargetCorvaneIndex();
        if (c >= 0 && c < int(corvanes.size()))
            next = Core::corvaneChannelCount(corvanes[size_t(c)].get());
    }
    // Without a valid group and corvane the proposal is 0, and a count beyond the box's range is
    // held at its maximum.
    ui->sbox_CStartAdd->setValue(std::min(next, ui->sbox_CStartAdd->maximum()));
}

int FixtureWindow::getTargetCorvaneIndex() const
{
    // An empty list gives 0 here, while getTargetGroupIndex answers -1 without a group, so callers
    // check the group first and the corvane against the size.
    return ui->cbox_TargetCorvane->count() == 0 ? 0 : ui->cbox_TargetCorvane->currentData().toInt();
}

int FixtureWindow::getTargetGroupIndex() const
{
    const QVariant data = ui->cbox_TargetGroup->currentData();
    return data.isValid() ? data.toInt() : -1;
}

// ---------------------------------------------------------------- taking and checking

ilo::Fixture FixtureWindow::getUpdatedFixtureData()
{
    // The name is read from the box again, because the shown text may be in the interface's
    // language while the fixture carries the stored form.
    workingFixture.fixtureName = ilo::storednames::stored(ui->txt_FixtureName->text());
    workingFixture.groupName = ui->cbox_TargetGroup->currentText();
    if (workingFixture.shapeType == 1)
        takeArcFromForm();
    // The elements are kept only when the opened fixture had some and the fields they are made
    // from are unchanged, so an edit of the name alone does not generate them anew.
    if (editMode && openedForEdit
        && !(openedForEdit->leds.empty() && openedForEdit->kinetics.empty())
        && LedPatternCreation::sameElementFields(workingFixture, *openedForEdit)) {
        // Nothing its elements are made from changed: the fixture keeps the ones it has (a
        // fixture without any gets them made).
        workingFixture.leds = openedForEdit->leds;
        workingFixture.kinetics = openedForEdit->kinetics;
    } else if (LedPatternCreation::sizeProblem(workingFixture).isEmpty()) {
        // The creator writes its result into workingFixture through the pointer it was given, so
        // nothing is returned here.
        patternCreator->generateLEDStructure();
    } else {
        // Too large for the element fields: nothing is generated (the preview shows no layout).
        workingFixture.leds.clear();
        workingFixture.kinetics.clear();
    }
    if (core)
        workingFixture.maxChannelCount = core->currentPatchProjectParams.selectedChLimit;
    return workingFixture;
}

// Checks the form in order and stops at the first failure, which is shown as a message; the caller
// only learns true or false. It changes nothing in the fixture, so the user can correct the form
// and press again.
bool FixtureWindow::query_CurrFixtureParamsOK()
{
    const auto refuse = [](const QString &text) {
        Core::ShowMessage(text);
        return false;
    };
    if (ui->txt_FixtureName->text().isEmpty())
        return refuse(tr("Fixture name cannot be left blank!"));
    if (ui->cbox_TargetGroup->currentText().isEmpty())
        return refuse(tr("A fixture cannot be created without a group!"));
    if (workingFixture.fixtureType != 0) {
        // The index is one less than the number of channels, so an index of 2 checks structures 0
        // to 2; channels beyond the chosen number may stay empty.
        for (int j = 0; j < ilo::kKineticStructureCount && j <= ui->cbox_KineticChannel->currentIndex(); ++j)
            if (workingFixture.kineticStructures[size_t(j)].channel == ilo::KineticNone)
                return refuse(tr("You cannot deselect an existing channel."));
    } else {
        for (int k = 0; k < ilo::kLedChannelSlots && k <= ui->cbox_LedChannel->currentIndex(); ++k) {
            const auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_LightingCh%1").arg(k));
            if (combo && combo->currentIndex() == 0)
                return refuse(tr("You cannot deselect an existing channel."));
        }
    }
    // Without a core there is no project to ask, and 4096 serves as the limit. A start address
    // equal to the limit still passes.
    const int limit = core ? core->currentPatchProjectParams.selectedChLimit : 4096;
    if (limit < ui->sbox_CStartAdd->value())
        return refuse(tr("Channel Start Address cannot be greater than Channel Limit!"));
    // The fixture's fields are 16 bits wide while the form's ranges are wider.
    for (const QSpinBox *count : {ui->sbox_CountX, ui->sbox_CountY, ui->sbox_CountZ})
        if (count->value() > LedPatternCreation::kMaxCountPerAxis)
            return refuse(tr("Each count must lie between 1 and %1.")
                              .arg(LedPatternCreation::kMaxCountPerAxis));
    for (const QSpinBox *gap : {ui->sbox_OffsetX, ui->sbox_OffsetY, ui->sbox_OffsetZ, ui->sbox_StartDistZ})
        if (gap->value() > LedPatternCreation::kMaxSixteenBit)
            return refuse(tr("Offsets and the start distance of Z must lie between 0 and %1.")
                              .arg(LedPatternCreation::kMaxSixteenBit));
    // This comes after the range checks because workingFixture already holds clamped values: a
    // count of 70000 would be seen here as 65535. An empty text means there is no problem.
    const QString problem = LedPatternCreation::sizeProblem(workingFixture);
    if (!problem.isEmpty())
        return refuse(problem);
    return true;
}

// Checks, completes and sends the fixture, and returns whether it was sent. In edit mode the three
// stored indexes tell the receiver which fixture to replace, so the signal has to go out before
// closeEvent sets them to -1.
bool FixtureWindow::emitFixture()
{
    if (!query_CurrFixtureParamsOK())
        return false;
    const ilo::Fixture data = getUpdatedFixtureData();
    if (editMode) {
        emit updateEvent_triggered(editGroupIndex, editCorvaneIndex, editFixtureIndex, data);
    } else {
        emit addEvent_triggered(data);
        proposeStartAddress(); // the next fixture follows this one
    }
    return true;
}

void FixtureWindow::on_btn_Add_clicked()
{
    emitFixture();
}

void FixtureWindow::on_btn_AddnClose_clicked()
{
    // A refused fixture keeps the window open with its entries, so they can be corrected.
    if (emitFixture())
        close();
}

// ---------------------------------------------------------------- preview

void FixtureWindow::on_btn_Preview_clicked()
{
    // The preview is made on first use and kept for later ones; as a child of this window it is
    // deleted along with it.
    if (!previewWindow)
        previewWindow = new FixturePreviewWindow(core, this);
    // The window must be visible first, since refreshPreview does nothing for a hidden preview.
    ilo::forms::showInFront(previewWindow);
    refreshPreview();
}

void FixtureWindow::refreshPreview()
{
    // Without a visible preview the call ends here, so typing in the form does not generate
    // elements that nobody sees.
    if (!previewWindow || !previewWindow->isVisible())
        return;
    previewWindow->setFixture(getUpdatedFixtureData());
}

void FixtureWindow::closePreviewWindow()
{
    if (previewWindow)
        previewWindow->close();
}

// ---------------------------------------------------------------- edit mode

void FixtureWindow::openInEditMode(const ilo::Fixture &fixtureData, int grpIndex, int corIndex,
                                   int fixIndex)
{
    // Edit mode is set before the form is filled, because setting the target boxes runs
    // proposeStartAddress, which must leave the stored address alone.
    editMode = true;
    editGroupIndex = grpIndex;
    editCorvaneIndex = corIndex;
    editFixtureIndex = fixIndex;
    workingFixture = fixtureData;
    // A literal ampersand is doubled: a single one would mark the next letter as a shortcut.
    showModeTexts(tr("Edit Fixture"), tr("Apply Changes"), tr("Save && Close"));
    // Filling the form can refresh an open preview, which goes through getUpdatedFixtureData. With
    // the earlier snapshot gone, elements of a previously opened fixture cannot be taken over at
    // that point.
    openedForEdit.reset();
    populateUIFromData();
    // Taken after the form has shown it: what the form itself brought in step counts as shown.
    openedForEdit = workingFixture;
    // The elements come from the fixture as it was passed in, since a preview refresh during
    // filling may have replaced those in workingFixture.
    openedForEdit->leds = fixtureData.leds;
    openedForEdit->kinetics = fixtureData.kinetics;
    // Left open behind the editor (from an earlier Add) or minimised, it comes to the front.
    ilo::forms::showInFront(this);
}

void FixtureWindow::populateUIFromData()
{
    // The values are read from a copy because the boxes' slots write into workingFixture while the
    // form is being filled.
    const ilo::Fixture f = workingFixture;
    ui->txt_FixtureName->setText(ilo::storednames::shown(f.fixtureName));
    RefreshTargetCombos();
    // The combos must be refilled first, as the selection is found by the data of their entries.
    setSelectedGroupAndCorvane(editGroupIndex, editCorvaneIndex);
    ui->sbox_CountX->setValue(f.countX);
    ui->sbox_CountY->setValue(f.countY);
    ui->sbox_CountZ->setValue(f.countZ);
    ui->sbox_OffsetX->setValue(f.offsetX);
    ui->sbox_OffsetY->setValue(f.offsetY);
    ui->sbox_OffsetZ->setValue(f.offsetZ);
    ui->sbox_StartDistZ->setValue(f.startDistZ);
    ui->sbox_CStartAdd->setValue(f.cStartAdd);
    if (f.shapeType == 1) {
        // The arc button is checked before the angles are set, since updateMinimumRadius only
        // works out a minimum while it is checked.
        ui->rd_Arc->setChecked(true);
        ui->sbox_StartAngle->setValue(int(f.arcStartAngle));
        ui->sbox_EndAngle->setValue(int(f.arcEndAngle));
        // The stored radius is shown as it is, then raised only when it lies below the minimum
        // of this fixture's length and sweep (a minimum left from an earlier fixture must not
        // cut it first).
        ui->sbox_Radius->setMinimum(0);
        ui->sbox_Radius->setValue(int(f.arcRadius));
        chosenRadius = int(f.arcRadius);
        updateMinimumRadius();
        // A stored value the boxes cannot show (a fraction, an angle of 0 or 360) is taken as
        // they show it.
        takeArcFromForm();
    } else {
        ui->rd_Rect->setChecked(true);
    }
    ui->tab_Kinetic->setCurrentIndex(f.fixtureType);
    if (f.fixtureType != 0) {
        int used = 0;
        for (const ilo::KineticStructure &s : f.kineticStructures)
            used += s.channel != ilo::KineticNone ? 1 : 0;
        {
            // The slot for this box would clear the structures just loaded. The tabs and the first
            // channel's boxes are therefore brought up to date by hand below, with at least one
            // channel shown.
            QSignalBlocker block(ui->cbox_KineticChannel);
            ui->cbox_KineticChannel->setCurrentIndex(std::max(used, 1) - 1);
        }
        rebuildChannelTabs(std::max(used, 1));
        on_tabWidgetChannels_currentChanged(0);
    } else {
        int used = 0;
        for (int k = 0; k < ilo::kLedChannelSlots; ++k) {
            auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_LightingCh%1").arg(k));
            if (combo)
                combo->setCurrentIndex(f.ledChannels[size_t(k)]);
            used += f.ledChannels[size_t(k)] != ilo::ChannelNone ? 1 : 0;
        }
        // The channel boxes are filled before their number is set, because that slot locks the
        // boxes beyond the number and reads the others back: four used slots select entry 3, which
        // opens four boxes.
        if (used > 0)
            ui->cbox_LedChannel->setCurrentIndex(used - 1);
    }
    updatePatternUIFromData();
    ui->cbox_Zpattern->setCurrentIndex(f.zPattern);
}

void FixtureWindow::updatePatternUIFromData()
{
    const int p = workingFixture.ledPattern;
    const bool valid = p >= 1 && p <= 15;
    // This reverses the packing in on_cbox_XYpattern_currentIndexChanged: 7 gives entry 3 with
    // serpentine, 6 gives entry 3 without. Values outside 1 to 15 show the first entry without
    // serpentine.
    const int index = valid ? p / 2 : 0;
    const bool serpentine = valid && (p % 2 == 1);
    {
        QSignalBlocker blockCheck(ui->chbox_WithSerpentine);
        QSignalBlocker blockCombo(ui->cbox_XYpattern);
        ui->chbox_WithSerpentine->setChecked(serpentine);
        withSerpentine = serpentine;
        ui->cbox_XYpattern->setCurrentIndex(index);
    }
    // The slot was silenced above and is called by hand once withSerpentine is right; it rebuilds
    // the pattern value from both parts, sets the picture and refreshes the preview.
    on_cbox_XYpattern_currentIndexChanged(index);
}

// ---------------------------------------------------------------- show and close

void FixtureWindow::showEvent(QShowEvent *event)
{
    // The groups may have changed while the window was hidden, so the lists are refilled before it
    // appears, and the start address is then proposed for the refreshed target.
    RefreshTargetCombos();
    proposeStartAddress();
    QMainWindow::showEvent(event);
}

void FixtureWindow::closeEvent(QCloseEvent *event)
{
    // Closing ends edit mode however the window is closed, so the next plain opening adds a
    // fixture again. The indexes and the snapshot go with it, as they belong to the fixture that
    // was being edited.
    editMode = false;
    editGroupIndex = editCorvaneIndex = editFixtureIndex = -1;
    openedForEdit.reset();
    showAddModeTexts();
    closePreviewWindow();
    event->accept();
}


#include "moc_fixturewindow.cpp"
