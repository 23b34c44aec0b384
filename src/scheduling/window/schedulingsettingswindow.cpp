/*
 * Shows one scheduling slot of the Core in widgets and writes the user's changes straight back to
 * it. targetIndex picks the slot; loadScheduleToUI and updateUIFromLoadedData carry it to the
 * widgets, saveScheduleFromUI carries the widgets back, and recalculateAndDisplayTimes then puts
 * sun times into the hour and minute boxes. As many widgets store on a change of value, whoever
 * fills them has to block their signals or set m_loading or updating first. The country, state and
 * city boxes fill each other in that order. The file buttons read and write the slot as a file;
 * m_filePath is the target of the next save, and the text "NaN" stands for none.
 */
#include "schedulingsettingswindow.h"

#include "forms/roomfortexts.h"
#include "forms/showinfront.h"

#include "ui_schedulingsettingswindow.h"

#include "core/core.h"
#include "core/util/switchpair.h"
#include "platform/filemessages.h"
#include "platform/dialogseam.h"
#include "scheduling/locationdatabase.h"
#include "scheduling/noaasuncalc.h"
#include "scheduling/placenames.h"
#include "scheduling/schedulingfile.h"
#include "scheduling/schedulingslots.h"
#include "sunhints.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOption>
#include <QTimeZone>
#include <QtDebug>

#include <array>
#include "platform/ilolog.h"

using ilo::DialogSeam;
using ilo::SchedulingSchedule;
using ilo::scheduling::LocationDatabase;
using ilo::scheduling::PlaceNames;

namespace {

// %1 is the text colour. Border and focus rules sit in the same sheet, so a change of colour sets
// the whole sheet anew.
const QString kNameEditorLook = QStringLiteral(
    "QLineEdit { background-color: rgba(0, 0, 0, 0); color: %1; border: none; "
    "border-bottom: 1px solid rgba(150, 150, 150, 90); padding: 0px 2px; }"
    "QLineEdit:focus { border-bottom: 1px solid rgb(240, 130, 32); "
    "background-color: rgba(0, 26, 30, 160); }");
// QT_TRANSLATE_NOOP only marks the text for the translators; the lookup happens where the dialogs
// call tr(kFileFilter), so the context given here has to be the class name.
const char *const kFileFilter =
    QT_TRANSLATE_NOOP("SchedulingSettingsWindow", "Halvora Scheduling (*.hpl)");

// The month box counts from 0, so index 4 is May. With no month selected the index is -1, which
// gives month 0 and an invalid date; enforceDateRange checks for that.
QDate dateFrom(const QSpinBox *year, const QComboBox *month, const QSpinBox *day)
{
    return QDate(year->value(), month->currentIndex() + 1, day->value());
}

} // namespace

// Room for the texts in the language the window was built in: the File box's captions, the
// profile's values after their captions, the place's boxes after theirs, the day shortcuts
// after the longest weekday.
void SchedulingSettingsWindow::giveTextsRoom()
{
    using ilo::forms::kTextGap;
    // The row of file buttons may use the space from the left edge of the New button to one gap
    // before the colour button.
    ilo::forms::layOutCaptionedButtons({{ui->btn_New, ui->label_30}, {ui->btn_Open, ui->label_11},
                                        {ui->btn_Save, ui->label_12}, {ui->btn_SaveAs, ui->label_25}},
                                       ui->btn_New->x(), ui->btnSelectColor->x() - kTextGap);
    ilo::forms::keepColumnsApart({ui->label_13, ui->label_14},
                                 {ui->lbl_SchedulingName, ui->lbl_SchedulingPriority},
                                 ui->lbl_SchedulingName->parentWidget()->width() - kTextGap);
    // Country and state share a row, the city has one of its own: place names are long.
    ilo::forms::fitCaptionAndField(ui->label_23, ui->cbox_Countries, ui->label_23->x(),
                                   ui->cbox_Countries->geometry().right());
    // QRect::right() is the last column inside the box, so + 1 is the first free one: a box at x
    // 10 with width 100 has right() 109, and the state's caption starts one gap after 110.
    ilo::forms::fitCaptionAndField(ui->lbl_State, ui->cbox_States,
                                   ui->cbox_Countries->geometry().right() + 1 + kTextGap,
                                   ui->cbox_States->geometry().right());
    ilo::forms::fitCaptionAndField(ui->label_29, ui->cbox_Cities, ui->label_29->x(),
                                   ui->cbox_Cities->geometry().right());
    // The days beside "Everyday", "Weekend" and "Weekdays", inside the frame of their group;
    // the days may move left up to a gap after the time fields left of them.
    const QList<QWidget *> days{ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday, ui->cbox2ActiveWednesday,
                                ui->cbox3ActiveThursday, ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                                ui->cbox6ActiveSunday};
    QGroupBox *group = ui->groupBox_2;
    // Inside the frame the group draws with its style sheet (its contents margins follow only
    // once it is shown).
    ensurePolished();
    // initFrom fills in only what every widget has, such as rectangle, palette and state. The
    // title, the parts to draw and the line width belong to a group box and are set by hand, since
    // the style works out the contents rectangle from them.
    QStyleOptionGroupBox frame;
    frame.initFrom(group);
    frame.text = group->title();
    frame.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    frame.lineWidth = 1;
    const int inside =
        group->style()->subControlRect(QStyle::CC_GroupBox, &frame, QStyle::SC_GroupBoxContents, group).right() + 1;
    // Finds where the time fields end: the rightmost direct child of the group that ends left of
    // the Monday box. A field whose right() is 199 lets the days start one gap after 200. Children
    // reaching to or past Monday do not count, and with none found the limit stays 0.
    int daysFrom = 0;
    for (const QWidget *field : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!days.contains(field) && field->geometry().right() < ui->cbox0ActiveMonday->x())
            daysFrom = std::max(daysFrom, field->geometry().right() + 1 + kTextGap);
    }
    // Two right borders are known, the one the style reports and the one from the contents
    // margins; the narrower one counts.
    ilo::forms::keepColumnsApart(days, {ui->cbox9ActiveEveryday, ui->cbox7ActiveWeekend, ui->cbox8ActiveWeekdays},
                                 std::min(inside, group->contentsRect().right() + 1), kTextGap, daysFrom);
}

// The order matters: setupUi creates the widgets, giveTextsRoom moves them, and only then does the
// name editor copy the label's final place. A null locations means the shipped database; a
// database passed in is held by pointer and has to outlive the window. No slot is shown yet,
// openForScheduling does that.
SchedulingSettingsWindow::SchedulingSettingsWindow(Core *core, QWidget *parent,
                                                   const LocationDatabase *locations)
    : QMainWindow(parent), ui(new Ui::SchedulingSettingsWindow), core(core),
      m_locations(locations ? locations : &LocationDatabase::shipped())
{
    ui->setupUi(this);
    giveTextsRoom();
    ui->lblDisableSchedulingSettings->hide();
    // The program ships no save pictures; the platform's own stand in.
    ui->btn_Save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui->btn_SaveAs->setIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));

    // The name editor over the name label's place.
    QLabel *label = ui->lbl_SchedulingName;
    // The editor is a child of the label's parent, so Qt deletes it along with that widget and the
    // destructor need not.
    m_nameEditor = new QLineEdit(label->parentWidget());
    m_nameEditor->setObjectName(QStringLiteral("txt_SchedulingSettingsName"));
    // One pixel more above and below leaves room for the bottom border: a label at y 20 with
    // height 16 gives an editor at y 19 with height 18.
    m_nameEditor->setGeometry(label->geometry().adjusted(0, -1, 0, 1));
    m_nameEditor->setFont(label->font());
    m_nameEditor->setMaxLength(128);
    m_nameEditor->setToolTip(tr("Scheduling name (synchronised with the Scheduling "
                                "window and the Scheduling Info table)"));
    m_nameEditor->setStyleSheet(kNameEditorLook.arg(QStringLiteral("rgb(225, 135, 60)")));
    // The label stays hidden from here on but is still given each new name and colour.
    label->hide();
    m_nameEditor->show();
    // textEdited comes from typing and not from setText, so a name put in by the program is not
    // stored back. While the field is blank the slot keeps the last name that was not.
    connect(m_nameEditor, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString name = text.trimmed();
        if (name.isEmpty())
            return;
        // A name typed as this language shows the program's own is stored as the program's.
        slot().name = ilo::scheduling::storedSchedulingName(name);
        ui->lbl_SchedulingName->setText(name);
        emit schedulingNameChanged(targetIndex, slot().name);
    });
    // Runs on Enter or when the field loses focus. A field left blank gets the slot's name back,
    // so the window does not go on showing an empty name for a slot that has one.
    connect(m_nameEditor, &QLineEdit::editingFinished, this, [this] {
        if (m_nameEditor->text().trimmed().isEmpty())
            setNameEditorText(ilo::scheduling::shownSchedulingName(slot().name));
    });

    using CI = void (QComboBox::*)(int);
    const CI indexChanged = &QComboBox::currentIndexChanged;
    // currentIndexChanged also fires when code changes the selection. The cascade relies on this,
    // as filling one box makes the next one refill, and it is also why loading a slot has to hold
    // these handlers back.
    connect(ui->cbox_Countries, indexChanged, this, &SchedulingSettingsWindow::onCountrySelected);
    connect(ui->cbox_States, indexChanged, this, &SchedulingSettingsWindow::onStateSelected);
    connect(ui->cbox_Cities, indexChanged, this, &SchedulingSettingsWindow::onCitySelected);
    // A typed year or day counts once it is whole (Enter, Tab, leaving the box; the arrows count at
    // once): typing "26" must not pass through day 2 and let the range rule move the other date.
    for (QSpinBox *box : {ui->sbox_StartYear, ui->sbox_StartDay, ui->sbox_EndYear, ui->sbox_EndDay}) {
        box->setKeyboardTracking(false);
        // The handler asks sender() which box moved, to decide whether the start or the end date
        // has to follow.
        connect(box, &QSpinBox::valueChanged, this, &SchedulingSettingsWindow::onScheduleDateChanged);
    }
    for (QComboBox *box : {ui->cbox_StartMonth, ui->cbox_EndMonth})
        connect(box, indexChanged, this, &SchedulingSettingsWindow::onScheduleDateChanged);
    // The slot is written first because the recalculation reads mode and offset from the slot, not
    // from the boxes.
    const auto solsticeOrOffset = [this] {
        saveScheduleFromUI();
        recalculateAndDisplayTimes();
    };
    for (QComboBox *box : {ui->cbox_StartSolstice, ui->cbox_EndSolstice})
        connect(box, indexChanged, this, solsticeOrOffset);
    for (QSpinBox *box : {ui->sbox_startDateSolsticeOffset, ui->sbox_EndDateSolsticeOffset})
        connect(box, &QSpinBox::valueChanged, this, solsticeOrOffset);
    // These boxes also change when recalculateAndDisplayTimes puts a sun time into them. The save
    // that follows leaves the stored manual time alone, because the side is not manual then.
    for (QSpinBox *box : {ui->sbox_StartHour, ui->sbox_StartMinute, ui->sbox_EndHour, ui->sbox_EndMinute})
        connect(box, &QSpinBox::valueChanged, this, &SchedulingSettingsWindow::saveScheduleFromUI);
    // clicked comes from the user only, while setChecked does not emit it. So the code can tick
    // days and day groups freely without starting a save or another handler.
    for (QCheckBox *box : {ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday, ui->cbox2ActiveWednesday,
                           ui->cbox3ActiveThursday, ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                           ui->cbox6ActiveSunday})
        connect(box, &QCheckBox::clicked, this, &SchedulingSettingsWindow::scheduleActiveDayChanged);
    connect(ui->cbox9ActiveEveryday, &QCheckBox::clicked, this, &SchedulingSettingsWindow::setEveryday);
    connect(ui->cbox7ActiveWeekend, &QCheckBox::clicked, this, &SchedulingSettingsWindow::onWeekendClicked);
    connect(ui->cbox8ActiveWeekdays, &QCheckBox::clicked, this, &SchedulingSettingsWindow::onWeekdaysClicked);
    for (QCheckBox *box : {ui->cbox_AlwaysPlayEnable, ui->cbox_AlwaysPlayDisable})
        connect(box, &QCheckBox::clicked, this, &SchedulingSettingsWindow::onCboxAlwaysPlayClicked);

    // The country list is filled when the window first loads a slot (the database is large and
    // the window is built at start-up).
}

SchedulingSettingsWindow::~SchedulingSettingsWindow()
{
    delete ui;
}

// Gives a reference into the Core's array, so writing through it changes the slot itself. The
// index is clamped, so -1 yields slot 0 rather than an access outside the array. Callers that set
// widgets while the slot may change take a copy instead.
ilo::Scheduling_S &SchedulingSettingsWindow::slot()
{
    return core->schedulings[size_t(std::clamp(targetIndex, 0, ilo::kSchedulingSlotCount - 1))];
}

bool SchedulingSettingsWindow::effectiveStartEnd(const SchedulingSchedule &schedule,
                                                 QDateTime &start, QDateTime &end)
{
    return ilo::scheduling::effectiveStartEnd(schedule, start, end);
}

// An index outside the slots is ignored and the window stays as it was. The target has to be set
// first, since both calls after it read through slot().
void SchedulingSettingsWindow::openForScheduling(int index)
{
    if (index < 0 || index >= ilo::kSchedulingSlotCount)
        return;
    setTargetSchedulingIndex(index);
    loadScheduleToUI();
    setSelectedSchedulingSettings();
    ilo::forms::showInFront(this);
}

void SchedulingSettingsWindow::setTargetSchedulingIndex(int index)
{
    // A file path belongs to the slot it was opened or saved for. Moving to another slot drops it,
    // so the next Save asks for a name instead of overwriting the former slot's file; reopening
    // the same slot keeps it.
    if (index != targetIndex)
        m_filePath = QStringLiteral("NaN");
    targetIndex = index;
}

// Takes in a name changed elsewhere. It matters only for the slot on show, and it emits nothing,
// so a name sent out by the editor can come back here without going round in a circle.
void SchedulingSettingsWindow::applySchedulingName(int index, const QString &stored)
{
    if (index != targetIndex)
        return;
    const QString name = ilo::scheduling::shownSchedulingName(stored);
    ui->lbl_SchedulingName->setText(name);
    setNameEditorText(name);
}

void SchedulingSettingsWindow::setNameEditorText(const QString &name)
{
    // The editor stores its text trimmed, and the overview hands that name back while the user
    // types: a text that trims to it is the same name, and keeps the space just typed.
    if (m_nameEditor->text() == name || m_nameEditor->text().trimmed() == name)
        return;
    // setText moves the cursor to the end, so the old position is put back, limited to the new
    // length: position 10 in a name of 6 characters becomes 6.
    const int cursor = m_nameEditor->cursorPosition();
    const QSignalBlocker block(m_nameEditor);
    m_nameEditor->setText(name);
    m_nameEditor->setCursorPosition(std::min(cursor, int(name.size())));
}

// Shows the parts of a slot outside its schedule: name, priority and colour. The schedule itself
// comes from loadScheduleToUI or updateUIFromLoadedData.
void SchedulingSettingsWindow::setSelectedSchedulingSettings()
{
    ui->lbl_SchedulingName->setText(ilo::scheduling::shownSchedulingName(slot().name));
    setNameEditorText(ilo::scheduling::shownSchedulingName(slot().name));
    ui->lbl_SchedulingPriority->setText(QString::number(slot().priority));
    applyColorToUI(slot().color);
}

void SchedulingSettingsWindow::applyColorToUI(const QColor &color)
{
    // An invalid colour falls back to the orange the editor starts with. HexRgb drops any
    // transparency, so rgb(225, 135, 60) goes into the style sheets as #e1873c.
    const QString text = (color.isValid() ? color : QColor(225, 135, 60)).name(QColor::HexRgb);
    m_nameEditor->setStyleSheet(kNameEditorLook.arg(text));
    ui->lbl_SchedulingName->setStyleSheet(
        QStringLiteral("background-color: transparent; color: %1;").arg(text));
    ui->lbl_SchedulingPriority->setStyleSheet(
        QStringLiteral("background-color: transparent; color: %1; font-weight: bold;").arg(text));
}

// Writes the whole schedule from the widgets, not just the field that changed, so every widget has
// to show the slot's value before this runs. It does not recalculate sun times; handlers that need
// them call recalculateAndDisplayTimes afterwards.
void SchedulingSettingsWindow::saveScheduleFromUI()
{
    // Showing a slot changes nothing in it: its times and place change when the user does.
    if (m_loading)
        return;
    SchedulingSchedule &s = slot().schedule;
    s.playForever = ui->cbox_AlwaysPlayEnable->isChecked();
    // A city shown is the slot's own or one the user chose; with none shown the slot keeps its
    // place, which is the one its sun times are computed for. The boxes show names in the
    // interface language; the slot keeps the database's.
    if (ui->cbox_Cities->currentIndex() >= 0) {
        s.country = placeKey(ui->cbox_Countries, ui->cbox_Countries->currentIndex());
        s.state = placeKey(ui->cbox_States, ui->cbox_States->currentIndex());
        // Cities are listed under the database's own name, so the text shown is also the key.
        s.city = ui->cbox_Cities->currentText();
        // populateCitiesComboBox stored the city's database object as JSON text with the entry.
        // Coordinates that are absent or not numbers become 0.0, and an absent time zone becomes
        // empty.
        const QJsonObject city =
            QJsonDocument::fromJson(ui->cbox_Cities->currentData().toByteArray()).object();
        s.latitude = city.value(QStringLiteral("latitude")).toDouble(0.0);
        s.longitude = city.value(QStringLiteral("longitude")).toDouble(0.0);
        s.timeZoneId = city.value(QStringLiteral("timezone")).toString().toUtf8();
    }
    // The hour and minute boxes hold a side's own time only while the side was manual when they
    // were last shown: a sunrise or sunset side shows its computed time there, which is no time
    // the user set, and a side switched back to manual gets the time it had.
    const bool startWasManual = s.startSolstice == SchedulingSchedule::Manual;
    // Both modes have to be read before the lines below overwrite them.
    const bool endWasManual = s.endSolstice == SchedulingSchedule::Manual;
    s.startDate = dateFrom(ui->sbox_StartYear, ui->cbox_StartMonth, ui->sbox_StartDay);
    // The box's index is cast straight to the enum, so its entries have to stand in the order of
    // SolsticeType's values.
    s.startSolstice = SchedulingSchedule::SolsticeType(ui->cbox_StartSolstice->currentIndex());
    s.startOffsetMinutes = ui->sbox_startDateSolsticeOffset->value();
    // Take a manual 18:00 switched to sunset: the old mode is still manual, so 18:00 is stored
    // once more. The box then shows, say, 19:42, which later saves skip. Switched back to manual,
    // the old mode is sunset, so 19:42 is skipped again and the recalculation brings 18:00 back.
    if (startWasManual)
        s.manualStartTime = QTime(ui->sbox_StartHour->value(), ui->sbox_StartMinute->value(), 0);
    s.endDate = dateFrom(ui->sbox_EndYear, ui->cbox_EndMonth, ui->sbox_EndDay);
    s.endSolstice = SchedulingSchedule::SolsticeType(ui->cbox_EndSolstice->currentIndex());
    s.endOffsetMinutes = ui->sbox_EndDateSolsticeOffset->value();
    if (endWasManual)
        s.manualEndTime = QTime(ui->sbox_EndHour->value(), ui->sbox_EndMinute->value(), 0);
    // The position in this list is the index in activeDays: Monday is 0, Sunday is 6. The other
    // lists of day boxes keep the same order.
    const QList<QCheckBox *> days{ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday,
                                  ui->cbox2ActiveWednesday, ui->cbox3ActiveThursday,
                                  ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                                  ui->cbox6ActiveSunday};
    for (int i = 0; i < 7; ++i)
        s.activeDays[size_t(i)] = days.at(i)->isChecked();
    emit scheduleDataChanged();
}

// Selects the first entry whose key is text and tells whether there was one. Without a match
// nothing is selected and the stored name appears as the placeholder, so a place the database does
// not list stays visible; an empty name shows the text in none instead.
bool SchedulingSettingsWindow::selectByText(QComboBox *box, const QString &text,
                                            const QString &none)
{
    int index = -1;
    for (int i = 0; i < box->count() && index < 0; ++i) {
        if (placeKey(box, i) == text)
            index = i;
    }
    box->setCurrentIndex(index);
    box->setPlaceholderText(text.isEmpty() ? none : text);
    return index >= 0;
}

// Gives the name the database knows an entry by, whatever language it is shown in. No selection,
// index -1, gives an empty string.
QString SchedulingSettingsWindow::placeKey(const QComboBox *box, int index)
{
    if (index < 0 || index >= box->count())
        return QString();
    // Countries and states carry the database's name as their data; a city is its name.
    const QVariant key = box->itemData(index, kPlaceKeyRole);
    return key.isValid() ? key.toString() : box->itemText(index);
}

// Works from country to city, because each box's entries depend on the choice above it. Callers
// block the boxes' signals or set updating; otherwise the pickers would store a half-selected
// place in the slot.
void SchedulingSettingsWindow::showSlotsLocation(const SchedulingSchedule &s)
{
    selectByText(ui->cbox_Countries, s.country, tr("No country"));
    const QString country = placeKey(ui->cbox_Countries, ui->cbox_Countries->currentIndex());
    populateStatesComboBox(country);
    // A country without states has its cities listed already.
    if (ui->cbox_States->count() > 0) {
        // With an unknown state the city list is emptied, so it does not go on offering the cities
        // of a place shown before.
        if (selectByText(ui->cbox_States, s.state, tr("No state")))
            populateCitiesComboBox(country,
                                   placeKey(ui->cbox_States, ui->cbox_States->currentIndex()));
        else
            ui->cbox_Cities->clear();
    }
    selectByText(ui->cbox_Cities, s.city, tr("No city"));
}

// Shows the slot without changing it. The boxes that store on a change of value are blocked while
// they are filled; the day boxes and the always-play switch need no blocking, as they are
// connected through clicked.
void SchedulingSettingsWindow::loadScheduleToUI()
{
    // The country list is built on the first load and again once the interface language differs
    // from the one it was built in.
    if (ui->cbox_Countries->count() == 0 || m_placeLanguage != PlaceNames::language())
        populateCountriesComboBox();
    const SchedulingSchedule s = slot().schedule;
    QList<QObject *> blocked{ui->cbox_Countries, ui->cbox_States, ui->cbox_Cities,
                             ui->sbox_StartYear, ui->cbox_StartMonth, ui->sbox_StartDay,
                             ui->sbox_EndYear, ui->cbox_EndMonth, ui->sbox_EndDay,
                             ui->cbox_StartSolstice, ui->cbox_EndSolstice,
                             ui->sbox_startDateSolsticeOffset, ui->sbox_EndDateSolsticeOffset,
                             ui->sbox_StartHour, ui->sbox_StartMinute, ui->sbox_EndHour,
                             ui->sbox_EndMinute};
    for (QObject *object : blocked)
        object->blockSignals(true);
    setPlayForeverSwitch(s.playForever);
    showSlotsLocation(s);
    const auto putDate = [](QSpinBox *year, QComboBox *month, QSpinBox *day, const QDate &date) {
        if (!date.isValid())
            return;
        year->setValue(date.year());
        month->setCurrentIndex(date.month() - 1);
        // The maximum goes first, because a spin box cuts a value down to its range: left at 28
        // from a February, it would turn the 31st into the 28th.
        day->setMaximum(QDate(year->value(), date.month(), 1).daysInMonth());
        day->setValue(date.day());
    };
    putDate(ui->sbox_StartYear, ui->cbox_StartMonth, ui->sbox_StartDay, s.startDate);
    ui->cbox_StartSolstice->setCurrentIndex(int(s.startSolstice));
    ui->sbox_startDateSolsticeOffset->setValue(s.startOffsetMinutes);
    ui->sbox_StartHour->setValue(s.manualStartTime.hour());
    ui->sbox_StartMinute->setValue(s.manualStartTime.minute());
    putDate(ui->sbox_EndYear, ui->cbox_EndMonth, ui->sbox_EndDay, s.endDate);
    ui->cbox_EndSolstice->setCurrentIndex(int(s.endSolstice));
    ui->sbox_EndDateSolsticeOffset->setValue(s.endOffsetMinutes);
    ui->sbox_EndHour->setValue(s.manualEndTime.hour());
    ui->sbox_EndMinute->setValue(s.manualEndTime.minute());
    const QList<QCheckBox *> days{ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday,
                                  ui->cbox2ActiveWednesday, ui->cbox3ActiveThursday,
                                  ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                                  ui->cbox6ActiveSunday};
    for (int i = 0; i < 7; ++i)
        days.at(i)->setChecked(s.activeDays[size_t(i)]);
    showDayGroups();
    for (QObject *object : blocked)
        object->blockSignals(false);
    // The computed sun times are shown; they reach the slot with the user's next change.
    const QScopedValueRollback<bool> loading(m_loading, true);
    recalculateAndDisplayTimes();
}

// Brings a slot just read from a file into the widgets. Unlike loadScheduleToUI it leaves the
// signals on, so saves run in between and mix values of the former display into the slot; that is
// why everything is taken from a copy and written once more at the end.
void SchedulingSettingsWindow::updateUIFromLoadedData()
{
    if (ui->cbox_Countries->count() == 0 || m_placeLanguage != PlaceNames::language())
        populateCountriesComboBox();
    qCDebug(lcScheduling) << "updateUIFromLoadedData: started";
    // While this is set the place pickers return at once and onScheduleDateChanged skips the range
    // rule, which would otherwise move one date while the other is still the old one.
    updating = true;
    const SchedulingSchedule copy = slot().schedule;
    // The widgets set one by one store as they go: the read place stays until the boxes show it.
    ui->cbox_Cities->setCurrentIndex(-1);
    setSelectedSchedulingSettings();
    setPlayForeverSwitch(copy.playForever);
    // No maximum is set here: a changed year or month runs onScheduleDateChanged, which adjusts
    // the day box's range before the day goes in.
    const auto putDate = [](QSpinBox *year, QComboBox *month, QSpinBox *day, const QDate &date) {
        if (!date.isValid())
            return;
        year->setValue(date.year());
        month->setCurrentIndex(date.month() - 1);
        day->setValue(date.day());
    };
    putDate(ui->sbox_StartYear, ui->cbox_StartMonth, ui->sbox_StartDay, copy.startDate);
    putDate(ui->sbox_EndYear, ui->cbox_EndMonth, ui->sbox_EndDay, copy.endDate);
    ui->cbox_StartSolstice->setCurrentIndex(int(copy.startSolstice));
    ui->sbox_startDateSolsticeOffset->setValue(copy.startOffsetMinutes);
    ui->sbox_StartHour->setValue(copy.manualStartTime.hour());
    ui->sbox_StartMinute->setValue(copy.manualStartTime.minute());
    ui->cbox_EndSolstice->setCurrentIndex(int(copy.endSolstice));
    ui->sbox_EndDateSolsticeOffset->setValue(copy.endOffsetMinutes);
    ui->sbox_EndHour->setValue(copy.manualEndTime.hour());
    ui->sbox_EndMinute->setValue(copy.manualEndTime.minute());
    const QList<QCheckBox *> days{ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday,
                                  ui->cbox2ActiveWednesday, ui->cbox3ActiveThursday,
                                  ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                                  ui->cbox6ActiveSunday};
    for (int i = 0; i < 7; ++i)
        days.at(i)->setChecked(copy.activeDays[size_t(i)]);
    showDayGroups();
    // A place the list does not hold stays the file's.
    showSlotsLocation(copy);
    // So do the sides' own times, whatever the boxes showed on the way.
    slot().schedule.manualStartTime = copy.manualStartTime;
    slot().schedule.manualEndTime = copy.manualEndTime;
    // Saves made on the way may have put the former display's day ticks into the slot, and the
    // place pickers did not store anything. With all boxes filled, this save makes the slot agree
    // with the file again.
    saveScheduleFromUI();
    ui->lblDisableSchedulingSettings->setVisible(copy.playForever);
    recalculateAndDisplayTimes();
    updating = false;
    qCDebug(lcScheduling) << "updateUIFromLoadedData: finished";
}

// Fits the day box to its month: February allows 29 days in 2024 and 28 in 2023. Lowering the
// maximum can cut the day down, and with signals on that would call onScheduleDateChanged again
// from within itself.
void SchedulingSettingsWindow::fixDayMaximum(bool start)
{
    QSpinBox *year = start ? ui->sbox_StartYear : ui->sbox_EndYear;
    QComboBox *month = start ? ui->cbox_StartMonth : ui->cbox_EndMonth;
    QSpinBox *day = start ? ui->sbox_StartDay : ui->sbox_EndDay;
    const QSignalBlocker block(day);
    day->setMaximum(QDate(year->value(), month->currentIndex() + 1, 1).daysInMonth());
}

void SchedulingSettingsWindow::onScheduleDateChanged()
{
    // Comes before any date is read: going from 31 January to February would otherwise give 31
    // February, an invalid date.
    fixDayMaximum(true);
    fixDayMaximum(false);
    if (!updating) {
        QObject *from = sender();
        const bool start = from == ui->sbox_StartYear || from == ui->cbox_StartMonth
            || from == ui->sbox_StartDay;
        const bool end = from == ui->sbox_EndYear || from == ui->cbox_EndMonth
            || from == ui->sbox_EndDay;
        // Runs before the save because it needs the old dates, which at this point only the slot
        // still holds.
        if (start || end)
            enforceDateRange(start);
    }
    saveScheduleFromUI();
    recalculateAndDisplayTimes();
}

// Keeps the end from lying before the start. A moved start takes the end along at the same
// distance: 1 to 10 May with the start set to 20 May ends on 29 May. A moved end pulls the start
// only when it falls before it: an end of 25 April makes the start 25 April too.
void SchedulingSettingsWindow::enforceDateRange(bool startChanged)
{
    const QDate start = dateFrom(ui->sbox_StartYear, ui->cbox_StartMonth, ui->sbox_StartDay);
    const QDate end = dateFrom(ui->sbox_EndYear, ui->cbox_EndMonth, ui->sbox_EndDay);
    if (!start.isValid() || !end.isValid())
        return;
    const auto put = [](QSpinBox *year, QComboBox *month, QSpinBox *day, const QDate &date) {
        // Blocked because onScheduleDateChanged, the caller, saves and recalculates once both
        // dates are in place.
        const QSignalBlocker b1(year), b2(month), b3(day);
        // The end can run past the last year its box allows, for instance from late December into
        // January. Without the higher maximum the box would cut the year down and show a date a
        // year too early.
        if (date.year() > year->maximum())
            year->setMaximum(date.year());
        year->setValue(date.year());
        month->setCurrentIndex(date.month() - 1);
        day->setMaximum(date.daysInMonth());
        day->setValue(date.day());
    };
    if (startChanged) {
        const SchedulingSchedule &s = slot().schedule;
        // The distance comes from the slot's dates before this change. If one is invalid or the
        // end lies before the start, it stays 0 and the end lands on the new start.
        qint64 span = 0;
        if (s.startDate.isValid() && s.endDate.isValid())
            span = std::max<qint64>(0, s.startDate.daysTo(s.endDate));
        put(ui->sbox_EndYear, ui->cbox_EndMonth, ui->sbox_EndDay, start.addDays(span));
    } else if (end < start) {
        put(ui->sbox_StartYear, ui->cbox_StartMonth, ui->sbox_StartDay, end);
    }
}

// Shows each side's time in its hour and minute boxes, then the zone line, and then which boxes
// can be used. It reads the slot only, so a change in the widgets has to be saved before this is
// called.
void SchedulingSettingsWindow::recalculateAndDisplayTimes()
{
    // A copy is needed, because each setValue below can save to the slot halfway. Going from a
    // shown 19:42 back to a manual 18:00, the hour goes in first and the slot briefly holds 18:42;
    // the minute from the copy then makes it 18:00.
    const SchedulingSchedule s = slot().schedule;
    const auto show = [&s](bool start, QSpinBox *hour, QSpinBox *minute) {
        const auto mode = start ? s.startSolstice : s.endSolstice;
        const QTime manual = start ? s.manualStartTime : s.manualEndTime;
        if (mode == SchedulingSchedule::Manual) {
            if (manual.isValid()) {
                hour->setValue(manual.hour());
                minute->setValue(manual.minute());
            }
            return;
        }
        const QDate date = start ? s.startDate : s.endDate;
        // No city, or no sunrise or sunset that day: the side keeps its stored time, which is
        // what the show plays from; the times' label says why.
        if (ilo::scheduling::sideSun(s, start, date) != ilo::scheduling::SideSun::SunTime) {
            if (manual.isValid()) {
                hour->setValue(manual.hour());
                minute->setValue(manual.minute());
            }
            return;
        }
        const QTime time = start ? ilo::scheduling::startSideTime(s) : ilo::scheduling::endSideTime(s);
        hour->setValue(time.hour());
        minute->setValue(time.minute());
    };
    show(true, ui->sbox_StartHour, ui->sbox_StartMinute);
    show(false, ui->sbox_EndHour, ui->sbox_EndMinute);
    // The hours are this computer's, the clock the show plays by, whatever the location's zone.
    // A long zone name is shortened in the middle; the tooltip holds it whole.
    QLabel *zone = ui->lbl_TimeZone;
    QString zoneText =
        tr("Times in computer time (%1)").arg(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    // A side without a sun time is marked after the zone, as the overview marks it; the tool
    // tip says why for both sides.
    QStringList hints;
    QString marked = zoneText;
    // Only the first side with a hint marks the line. The tooltip gathers the hints of both sides,
    // and a reason they share appears once.
    for (const bool start : {true, false}) {
        const QDate date = start ? s.startDate : s.endDate;
        const QString hint = ilo::scheduling::sunHint(s, start, date);
        if (hint.isEmpty() || hints.contains(hint))
            continue;
        if (hints.isEmpty())
            marked = ilo::scheduling::markedSunSide(s, start, date, zoneText);
        hints << hint;
    }
    const QString tip = hints.isEmpty() ? zoneText : hints.join(QLatin1Char('\n'));
    zoneText = marked;
    // Shortened to the label's present width, so the text depends on the layout at the time of the
    // call.
    zone->setText(zone->fontMetrics().elidedText(zoneText, Qt::ElideMiddle, zone->width()));
    zone->setToolTip(tip);
    updateSolsticeUIVisibility();
    // Sent even while a slot is only being loaded, when saveScheduleFromUI returns without sending
    // it.
    emit scheduleDataChanged();
}

// On each side either the time boxes or the offset box can be used: a manual side has no sun time
// to shift, and the time of a sun side is computed. The lblDisable labels show on the half that is
// off.
void SchedulingSettingsWindow::updateSolsticeUIVisibility()
{
    const SchedulingSchedule &s = slot().schedule;
    const bool startManual = s.startSolstice == SchedulingSchedule::Manual;
    const bool endManual = s.endSolstice == SchedulingSchedule::Manual;
    ui->sbox_StartHour->setEnabled(startManual);
    ui->sbox_StartMinute->setEnabled(startManual);
    ui->lblDisableStartDayHourMinute->setVisible(!startManual);
    ui->sbox_startDateSolsticeOffset->setEnabled(!startManual);
    ui->lblDisableStartOffset->setVisible(startManual);
    ui->sbox_EndHour->setEnabled(endManual);
    ui->sbox_EndMinute->setEnabled(endManual);
    ui->lblDisableEndDayHourMinute->setVisible(!endManual);
    ui->sbox_EndDateSolsticeOffset->setEnabled(!endManual);
    ui->lblDisableEndOffset->setVisible(endManual);
}

void SchedulingSettingsWindow::scheduleActiveDayChanged()
{
    saveScheduleFromUI();
    showDayGroups();
}

// "Everyday", "Weekend" and "Weekdays" are ticked exactly when the seven day boxes hold that set
// of days: a slot shown after another one never keeps the other slot's ticks.
void SchedulingSettingsWindow::showDayGroups()
{
    const std::array<QCheckBox *, 7> days{ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday,
                                          ui->cbox2ActiveWednesday, ui->cbox3ActiveThursday,
                                          ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                                          ui->cbox6ActiveSunday};
    // True when the days from first to last are ticked and the others are not, counting Monday as
    // 0. With all seven ticked, (0, 4) fails at Saturday, so only "Everyday" is ticked and not
    // "Weekdays" as well.
    const auto holdsExactly = [&days](int first, int last) {
        for (int i = 0; i < 7; ++i) {
            if (days[size_t(i)]->isChecked() != (i >= first && i <= last))
                return false;
        }
        return true;
    };
    ui->cbox9ActiveEveryday->setChecked(holdsExactly(0, 6));
    ui->cbox8ActiveWeekdays->setChecked(holdsExactly(0, 4));
    ui->cbox7ActiveWeekend->setChecked(holdsExactly(5, 6));
}

// Sets all seven days at once. The weekend and weekday handlers also call it with false, to clear
// the week before they tick their own days.
void SchedulingSettingsWindow::setEveryday(bool on)
{
    ui->cbox8ActiveWeekdays->setChecked(false);
    ui->cbox7ActiveWeekend->setChecked(false);
    for (QCheckBox *box : {ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday, ui->cbox2ActiveWednesday,
                           ui->cbox3ActiveThursday, ui->cbox4ActiveFriday, ui->cbox5ActiveSaturday,
                           ui->cbox6ActiveSunday})
        box->setChecked(on);
    saveScheduleFromUI();
}

// Replaces the choice of days rather than adding to it: ticking leaves Saturday and Sunday only,
// unticking leaves no day at all.
void SchedulingSettingsWindow::onWeekendClicked(bool on)
{
    setEveryday(false);
    ui->cbox9ActiveEveryday->setChecked(false);
    // setEveryday has just unticked this box too, so the user's tick is put back.
    if (on)
        ui->cbox7ActiveWeekend->setChecked(true);
    ui->cbox5ActiveSaturday->setChecked(on);
    ui->cbox6ActiveSunday->setChecked(on);
    saveScheduleFromUI();
}

// Works as onWeekendClicked does, for Monday to Friday: days ticked before are dropped, including
// Saturday and Sunday.
void SchedulingSettingsWindow::onWeekdaysClicked(bool on)
{
    setEveryday(false);
    ui->cbox9ActiveEveryday->setChecked(false);
    if (on)
        ui->cbox8ActiveWeekdays->setChecked(true);
    for (QCheckBox *box : {ui->cbox0ActiveMonday, ui->cbox1ActiveTuesday, ui->cbox2ActiveWednesday,
                           ui->cbox3ActiveThursday, ui->cbox4ActiveFriday})
        box->setChecked(on);
    saveScheduleFromUI();
}

// Passes sender() on to find out which of the two boxes was clicked, so it has to run as their
// slot and not be called directly.
void SchedulingSettingsWindow::onCboxAlwaysPlayClicked()
{
    const bool on = Core::changeEnableSwitchStyleSheet(sender(), ui->cbox_AlwaysPlayEnable,
                                                       ui->cbox_AlwaysPlayDisable);
    ui->lblDisableSchedulingSettings->setVisible(on);
    saveScheduleFromUI();
}

// Sets the switch from stored data. The two boxes always show opposite states, and setChecked
// emits no clicked, so nothing is saved. raise() puts the label above its sibling widgets.
void SchedulingSettingsWindow::setPlayForeverSwitch(bool on)
{
    ui->cbox_AlwaysPlayEnable->setChecked(on);
    ui->cbox_AlwaysPlayDisable->setChecked(!on);
    ui->lblDisableSchedulingSettings->setVisible(on);
    if (on)
        ui->lblDisableSchedulingSettings->raise();
}

// ---------------------------------------------------------------- location pickers

void SchedulingSettingsWindow::fillPlaces(QComboBox *box, const QStringList &names,
                                          QString (*shown)(const QString &))
{
    // Shown in the interface language, in its alphabetical order; each entry keeps the
    // database's name as its data.
    QList<QPair<QString, QString>> entries;
    entries.reserve(names.size());
    for (const QString &name : names)
        entries.append({shown(name), name});
    // The collator sorts as the language does, where comparing plain character codes would put
    // accented letters after z. The stable sort keeps names that compare equal in the order they
    // came.
    QCollator order{QLocale(PlaceNames::language())};
    std::stable_sort(entries.begin(), entries.end(), [&order](const auto &a, const auto &b) {
        return order.compare(a.first, b.first) < 0;
    });
    // Each entry goes in with its key: the first one added becomes current at once, and whoever
    // hears of it reads the key, not the shown name.
    auto *model = qobject_cast<QStandardItemModel *>(box->model());
    for (const auto &[text, key] : std::as_const(entries)) {
        if (model) {
            auto *item = new QStandardItem(text);
            item->setData(key, kPlaceKeyRole);
            model->appendRow(item);
        } else {
            box->addItem(text);
            box->setItemData(box->count() - 1, key, kPlaceKeyRole);
        }
    }
}

void SchedulingSettingsWindow::populateCountriesComboBox()
{
    // Filling an empty box can select its first entry; unblocked, that would run onCountrySelected
    // and store that country in the slot. The right one is selected later by showSlotsLocation.
    const QSignalBlocker block(ui->cbox_Countries);
    ui->cbox_Countries->clear();
    m_placeLanguage = PlaceNames::language();
    fillPlaces(ui->cbox_Countries, m_locations->countries(), &PlaceNames::country);
}

// Signals stay on here, so after a user's choice of country the newly selected state runs
// onStateSelected, which lists its cities. While a slot is loaded those handlers are held back and
// showSlotsLocation does this step itself.
void SchedulingSettingsWindow::populateStatesComboBox(const QString &country)
{
    ui->cbox_States->clear();
    const QStringList states = m_locations->states(country);
    // Without states nothing would ever trigger the city list, so it is filled here directly and
    // the state box is hidden.
    if (states.isEmpty()) {
        ui->cbox_States->hide();
        populateCitiesComboBox(country, LocationDatabase::kNoState);
        return;
    }
    ui->cbox_States->show();
    fillPlaces(ui->cbox_States, states, &PlaceNames::state);
    // A box with a greyed text for "none" does not take its first entry by itself.
    ui->cbox_States->setCurrentIndex(0);
}

// Lists the cities and selects the first one, which after a user's choice of country or state
// becomes the slot's city through onCitySelected.
void SchedulingSettingsWindow::populateCitiesComboBox(const QString &country, const QString &state)
{
    ui->cbox_Cities->clear();
    // In the alphabetical order of the interface language, as the countries and states are.
    QList<ilo::scheduling::LocationCity> cities = m_locations->cities(country, state);
    QCollator order{QLocale(PlaceNames::language())};
    std::stable_sort(cities.begin(), cities.end(), [&order](const auto &a, const auto &b) {
        return order.compare(a.name, b.name) < 0;
    });
    // The whole database entry travels with the item as JSON, so saveScheduleFromUI gets
    // coordinates and time zone without searching the database again.
    for (const ilo::scheduling::LocationCity &city : std::as_const(cities))
        ui->cbox_Cities->addItem(city.name,
                                 QJsonDocument(city.object).toJson(QJsonDocument::Compact));
    if (ui->cbox_Cities->count() > 0)
        ui->cbox_Cities->setCurrentIndex(0);
}

void SchedulingSettingsWindow::onCountrySelected(int index)
{
    // Clearing a box reports index -1, which is no choice of the user's.
    if (updating || index < 0)
        return;
    populateStatesComboBox(placeKey(ui->cbox_Countries, index));
    saveScheduleFromUI();
    recalculateAndDisplayTimes();
}

void SchedulingSettingsWindow::onStateSelected(int index)
{
    if (updating || index < 0)
        return;
    populateCitiesComboBox(placeKey(ui->cbox_Countries, ui->cbox_Countries->currentIndex()),
                           placeKey(ui->cbox_States, index));
    saveScheduleFromUI();
    recalculateAndDisplayTimes();
}

void SchedulingSettingsWindow::onCitySelected(int index)
{
    if (updating || index < 0)
        return;
    saveScheduleFromUI();
    // sender() is the city box here, neither a start nor an end box, so the range rule leaves the
    // dates alone.
    onScheduleDateChanged();
    recalculateAndDisplayTimes();
}

// ---------------------------------------------------------------- files

QString SchedulingSettingsWindow::ensureSchedulingsDir() const
{
    // Callers take an empty result to mean that there is no folder for schedulings.
    return core ? ilo::scheduling::ensureSchedulingsDir(core->projectFolder) : QString();
}

// Tells the user the reason for a failure itself, so callers only have to stop.
bool SchedulingSettingsWindow::saveSchedulingSettingsToFile(const QString &path)
{
    QString reason;
    if (ilo::scheduling::saveHplFile(path, slot(), &reason))
        return true;
    ilo::showFileProblem(this, tr("Save Scheduling"), tr("The scheduling could not be saved."),
                         path, reason);
    return false;
}

// The file is read straight into the slot, and only after that do the widgets follow. The name is
// announced here because putting it into the editor emits nothing.
bool SchedulingSettingsWindow::loadSchedulingSettingsFromFile(const QString &path)
{
    QString reason;
    if (!ilo::scheduling::loadHplFile(path, slot(), targetIndex, &reason)) {
        ilo::showFileProblem(this, tr("Load Scheduling"),
                             tr("The scheduling file could not be opened."), path, reason);
        return false;
    }
    updateUIFromLoadedData();
    emit schedulingNameChanged(targetIndex, slot().name);
    return true;
}

// Callers go on only when this returns true. Saving from the question uses saveToSlotFile without
// its success message, and Cancel is the default button, so a quick Enter does not throw settings
// away.
bool SchedulingSettingsWindow::keepSettingsBeforeReplacing(const QString &title,
                                                           const QString &text)
{
    DialogSeam::Message question;
    question.parent = this;
    question.icon = DialogSeam::Icon::Question;
    question.title = title;
    question.text = text;
    question.informativeText = tr("Do you want to save them to a scheduling file first?");
    question.defaultButton = DialogSeam::Cancel;
    return ilo::askSaveDiscardCancel(question, [this] { return saveToSlotFile(false); });
}

void SchedulingSettingsWindow::on_btn_New_clicked()
{
    if (!keepSettingsBeforeReplacing(
            tr("New Scheduling"),
            tr("Scheduling '%1' is reset to its defaults: its playlist, times and location "
               "settings are lost.")
                .arg(ilo::scheduling::shownSchedulingName(slot().name))))
        return;
    slot() = ilo::scheduling::numberedDefaultSlot(targetIndex);
    // The new scheduling has no file yet, so the next Save asks for a name and does not overwrite
    // the file of the one just reset.
    m_filePath = QStringLiteral("NaN");
    loadScheduleToUI();
    setSelectedSchedulingSettings();
    // The signals follow once slot and widgets agree, so a receiver that reads either one finds
    // the new state.
    emit schedulingNameChanged(targetIndex, slot().name);
    emit schedulingReset(targetIndex);
    emit scheduleDataChanged();
}

void SchedulingSettingsWindow::on_btn_Open_clicked()
{
    if (!keepSettingsBeforeReplacing(
            tr("Warning!"),
            tr("The settings of this scheduling will be replaced by those of the file.")))
        return;
    DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Load Scheduling");
    const QString folder = ensureSchedulingsDir();
    request.directory = folder.isEmpty() ? QDir::currentPath() : folder;
    request.filter = tr(kFileFilter);
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return;
    const QString previous = m_filePath;
    m_filePath = path;
    if (loadSchedulingSettingsFromFile(path)) {
        // Shows the slot once more, this time with signals blocked, as opening the window for it
        // would.
        loadScheduleToUI();
        setSelectedSchedulingSettings();
        emit scheduleDataChanged();
        DialogSeam::Message done;
        done.parent = this;
        done.icon = DialogSeam::Icon::Information;
        done.title = tr("Success");
        done.text = tr("Scheduling loaded successfully.");
        ilo::dialogs().message(done);
        return;
    }
    // The unread file (told to the user) must not become the target of the next Save.
    m_filePath = previous;
}

void SchedulingSettingsWindow::on_btn_Save_clicked()
{
    saveToSlotFile(true);
}

// Saves to the known file without asking; otherwise it asks for a name if there is a schedulings
// folder, and for a full path if not. Returns false when the user cancels, enters a blank name or
// the save fails, which also tells the question in keepSettingsBeforeReplacing how the save went.
bool SchedulingSettingsWindow::saveToSlotFile(bool tellSuccess)
{
    QString path = m_filePath;
    if (path == QLatin1String("NaN")) {
        // As with m_filePath, the text "NaN" stands for no project, besides an empty path.
        const bool projectOpen = core && !core->projectFolder.isEmpty()
                                 && core->projectFolder != QLatin1String("NaN");
        QString folder = ensureSchedulingsDir();
        // A project folder that went away: the save names the file it would have written.
        if (folder.isEmpty() && projectOpen)
            folder = core->projectFolder + QStringLiteral("/Schedulings");
        if (!folder.isEmpty()) {
            DialogSeam::TextRequest request;
            request.parent = this;
            request.title = tr("Save Scheduling");
            request.label = tr("Scheduling Name:");
            request.text = ilo::scheduling::shownSchedulingName(slot().name);
            const std::optional<QString> typed = ilo::dialogs().textInput(request);
            if (!typed || typed->trimmed().isEmpty())
                return false;
            // The program's own name gives the file its English name in every language.
            path = ilo::scheduling::hplPathForTypedName(
                folder, ilo::scheduling::storedSchedulingName(typed->trimmed()));
            if (path.isEmpty()) {
                Core::ShowMessage(tr("Failed to save the scheduling."));
                return false;
            }
        } else {
            DialogSeam::FileRequest request;
            request.parent = this;
            request.caption = tr("Save Scheduling");
            request.directory = QDir::currentPath();
            request.filter = tr(kFileFilter);
            const QString chosen = ilo::dialogs().saveFileName(request);
            if (chosen.isEmpty())
                return false;
            path = ilo::scheduling::withHplSuffix(chosen);
        }
    }
    // A failed save has said why; the scheduling keeps the file it had.
    if (!saveSchedulingSettingsToFile(path))
        return false;
    // Taken over only after a successful save, and from then on Save writes there without asking.
    m_filePath = path;
    if (tellSuccess)
        Core::ShowMessage(tr("Scheduling saved successfully."));
    return true;
}

// Asks for a path even when the slot has a file. After a successful save the new file becomes the
// target of Save; after a cancel or a failure the old one remains.
void SchedulingSettingsWindow::on_btn_SaveAs_clicked()
{
    DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Save Scheduling");
    request.directory = ensureSchedulingsDir();
    request.filter = tr(kFileFilter);
    const QString chosen = ilo::dialogs().saveFileName(request);
    if (chosen.isEmpty())
        return;
    const QString path = ilo::scheduling::withHplSuffix(chosen);
    if (saveSchedulingSettingsToFile(path)) {
        m_filePath = path;
        Core::ShowMessage(tr("Scheduling saved successfully."));
    }
}

void SchedulingSettingsWindow::on_btnSaveAndClose_clicked()
{
    // The slot already holds the changes, since each was stored as it was made; hiding the window
    // is enough. No scheduling file is written here.
    hide();
}

// The chosen colour also becomes the block colour. If the dialog is cancelled both keep their old
// values, even where they differed, and colorChanged is still sent with the unchanged colour.
void SchedulingSettingsWindow::on_btnSelectColor_clicked()
{
    const QColor oldColor = slot().color;
    const QColor oldBlock = slot().blockColor;
    DialogSeam::ColorRequest request;
    request.parent = this;
    request.title = tr("Select a Color");
    request.initial = oldColor.isValid() ? oldColor : QColor(Qt::white);
    const std::optional<QColor> chosen = ilo::dialogs().colorChoice(request);
    const bool take = chosen && chosen->isValid();
    slot().color = take ? *chosen : oldColor;
    slot().blockColor = take ? *chosen : oldBlock;
    applyColorToUI(slot().color);
    emit colorChanged(this, slot().color);
}

#include "moc_schedulingsettingswindow.cpp"
