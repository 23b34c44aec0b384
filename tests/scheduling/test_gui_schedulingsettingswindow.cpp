// The schedule settings window under Xvfb on a small location database: the form's first state,
// the location cascade, sun-based times and their veils, the date rules, weekday groups, the
// "Play Forever" switch, the name, the colour and the ".hpl" buttons on real files (New and Open
// offer to save the slot's settings first).

#include "scheduling/window/schedulingsettingswindow.h"

#include "ui_schedulingsettingswindow.h"

#include "core/core.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/locationdatabase.h"
#include "scheduling/noaasuncalc.h"
#include "localzone.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ilo::SchedulingSchedule;
using ilo::scheduling::LocationDatabase;

namespace {

// One city in the form the location database uses. theShownPlaceIsTheComputedOne() reads the
// latitude and longitude keys back from the item data of the city box.
QJsonObject city(const char *name, double lat, double lon, const char *zone)
{
    return QJsonObject{{"name", QString::fromUtf8(name)}, {"latitude", lat}, {"longitude", lon},
                       {"timezone", zone}};
}

// Four countries cover both shapes of entry: Afghanistan and Turkey have states, Monaco and
// Singapore list their cities directly. The states are written out of alphabetical order, Kabul
// before Badakhshan, so a test can tell whether the window sorts them.
QString writeDatabase(const QTemporaryDir &dir)
{
    const QJsonArray countries{
        QJsonObject{{"country", "Afghanistan"},
                    {"states", QJsonArray{QJsonObject{{"name", "Kabul"}, {"cities", QJsonArray{city("Kabul", 34.52813, 69.17233, "Asia/Kabul")}}},
                                          QJsonObject{{"name", "Badakhshan"}, {"cities", QJsonArray{city("Ashkāsham", 36.68333, 71.53333, "Asia/Kabul"), city("Fayzabad", 37.11664, 70.58002, "Asia/Kabul")}}}}},
                    {"cities_no_state", QJsonArray()}},
        QJsonObject{{"country", "Monaco"}, {"states", QJsonArray()},
                    {"cities_no_state", QJsonArray{city("Monaco", 43.73, 7.42, "Europe/Monaco")}}},
        QJsonObject{{"country", "Singapore"}, {"states", QJsonArray()},
                    {"cities_no_state", QJsonArray{city("Ang Mo Kio", 1.3691, 103.8454, "Asia/Singapore"),
                                                   city("Woodlands", 1.4382, 103.789, "Asia/Singapore")}}},
        QJsonObject{{"country", "Turkey"},
                    {"states", QJsonArray{QJsonObject{{"name", "İstanbul"}, {"cities", QJsonArray{city("Fatih", 41.0082, 28.9784, "Europe/Istanbul")}}},
                                          QJsonObject{{"name", "Adana"}, {"cities", QJsonArray{city("Ceyhan", 37.02, 35.81, "Europe/Istanbul")}}}}},
                    {"cities_no_state", QJsonArray()}}};
    const QString path = dir.filePath(QStringLiteral("db.json"));
    QFile file(path);
    // An empty path tells the caller that there is no database.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(countries).toJson(QJsonDocument::Compact));
    // The file is closed when the function returns, so the whole text is on disk before the path
    // is used.
    return path;
}

// The members are destroyed in reverse order: the window first, then the database and the scripted
// dialogs, and the core and the folder last. A new member that the window uses belongs above it.
struct Fixture {
    QTemporaryDir dir;
    Core core;
    // Not an owner: scoped keeps the scripted seam alive, so this pointer is good as long as
    // scoped is.
    ilo::ScriptedDialogSeam *seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> scoped;
    std::unique_ptr<LocationDatabase> db;
    std::unique_ptr<SchedulingSettingsWindow> window;
    Ui::SchedulingSettingsWindow *ui = nullptr;

    Fixture()
    {
        auto scripted = std::make_unique<ilo::ScriptedDialogSeam>();
        // Taken before the move, which leaves scripted null.
        seam = scripted.get();
        scoped = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        db = std::make_unique<LocationDatabase>(writeDatabase(dir));
        for (int i = 0; i < ilo::kSchedulingSlotCount; ++i) {
            // One-based, so slot 2 is "New Scheduling 3" with priority 3, as the tests on names
            // and priorities expect.
            core.schedulings[size_t(i)].name = QStringLiteral("New Scheduling %1").arg(i + 1);
            core.schedulings[size_t(i)].priority = i + 1;
        }
        // The small database is passed in, so the counts and first entries that the tests compare
        // come from writeDatabase(). No slot is opened yet; formFirstState() relies on that.
        window = std::make_unique<SchedulingSettingsWindow>(&core, nullptr, db.get());
        ui = window->form();
    }
    // A reference to the live slot: tests prepare it before openForScheduling() and read the
    // window's changes from it afterwards.
    ilo::Scheduling_S &slot(int i) { return core.schedulings[size_t(i)]; }
};

// Goes through the boxes as the window sees them, so each value that differs is handled as a
// change of its own, and dates in between may be stored on the way.
void setDate(Ui::SchedulingSettingsWindow *ui, bool start, const QDate &date)
{
    QSpinBox *day = start ? ui->sbox_StartDay : ui->sbox_EndDay;
    (start ? ui->sbox_StartYear : ui->sbox_EndYear)->setValue(date.year());
    (start ? ui->cbox_StartMonth : ui->cbox_EndMonth)->setCurrentIndex(date.month() - 1);
    // The day comes last because the month limits it: set while February still stood there, a 31
    // would be cut to 28.
    day->setValue(date.day());
}

// The date the boxes show, for comparing with the one the slot stores. The month box counts from
// 0, hence the added 1.
QDate dateOf(Ui::SchedulingSettingsWindow *ui, bool start)
{
    return QDate((start ? ui->sbox_StartYear : ui->sbox_EndYear)->value(),
                 (start ? ui->cbox_StartMonth : ui->cbox_EndMonth)->currentIndex() + 1,
                 (start ? ui->sbox_StartDay : ui->sbox_EndDay)->value());
}

} // namespace

// The tests share one pattern: prepare a slot, open the window on it, work the form's widgets and
// compare the slot with what the form shows. Each one makes its own Fixture, so they can run in
// any order.
class TestGuiSchedulingSettingsWindow : public QObject
{
    Q_OBJECT
private slots:
    void formFirstState();
    void aSlotWithNoPlaceShowsNone();
    void countryCascadeAndNoStateCountry();
    void sunriseWithOffsetVeilsTheStart();
    void aSideBackToManualHasItsOwnTime_data();
    void aSideBackToManualHasItsOwnTime();
    void dateRules();
    void weekdayGroups();
    void dayGroupsShowTheShownSlotsDays_data();
    void dayGroupsShowTheShownSlotsDays();
    void aTypedDateCountsWhenWhole_data();
    void aTypedDateCountsWhenWhole();
    void playForeverVeil();
    void nameAndColour();
    void files();
    void openKeepsCityOfNoStateCountry();
    void newResetsTheSlotAfterAQuestion();
    void replacingTheSlotOffersToSaveItFirst_data();
    void replacingTheSlotOffersToSaveItFirst();
    void showingASlotChangesNothing_data();
    void showingASlotChangesNothing();
    void theShownPlaceIsStoredWhenChosen_data();
    void theShownPlaceIsStoredWhenChosen();
    void theShownPlaceIsTheComputedOne_data();
    void theShownPlaceIsTheComputedOne();
};

// Looks at the window before openForScheduling(), so these are the form's own settings and not
// those of a slot.
void TestGuiSchedulingSettingsWindow::formFirstState()
{
    Fixture f;
    auto *ui = f.ui;
    // The city has a row of its own, so long place names have room.
    QCOMPARE(f.window->size(), QSize(612, 447));
    QCOMPARE(ui->cbox_Countries->currentIndex(), -1); // filled at the first load
    QCOMPARE(ui->cbox_StartSolstice->currentIndex(), 0);
    QCOMPARE(ui->cbox_EndSolstice->currentIndex(), 1);
    QCOMPARE(ui->cbox_StartMonth->count(), 12);
    QCOMPARE(ui->sbox_StartYear->minimum(), 2025);
    QCOMPARE(ui->sbox_StartYear->maximum(), 1000000);
    // The offset counts minutes, so 3600 allows a side to be moved by up to 60 hours either way.
    QCOMPARE(ui->sbox_startDateSolsticeOffset->minimum(), -3600);
    QCOMPARE(ui->sbox_startDateSolsticeOffset->maximum(), 3600);
    QVERIFY(ui->cbox_AlwaysPlayDisable->isChecked());
    QVERIFY(!ui->cbox_AlwaysPlayEnable->isChecked());
    // isHidden() and not isVisible(): the window itself has not been shown, so isVisible() would
    // be false for every widget in it and would prove nothing.
    QVERIFY(ui->lblDisableSchedulingSettings->isHidden());
    QVERIFY(ui->lbl_SchedulingName->isHidden());
    QCOMPARE(f.window->nameEditor()->maxLength(), 128);
    // "NaN" is the path of a window that has no scheduling file.
    QCOMPARE(f.window->filePath(), QStringLiteral("NaN"));
}

// First checks that opening a slot without a place stores none, then that choosing a country alone
// is enough to give it a complete one.
void TestGuiSchedulingSettingsWindow::aSlotWithNoPlaceShowsNone()
{
    Fixture f;
    f.slot(2).schedule.startDate = QDate(2025, 6, 21);
    f.slot(2).schedule.endDate = QDate(2025, 6, 30);
    f.window->openForScheduling(2);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // No entry stands for a place the slot does not have; the boxes say so, greyed.
    QCOMPARE(f.ui->cbox_Countries->currentIndex(), -1);
    QCOMPARE(f.ui->cbox_Cities->currentIndex(), -1);
    QCOMPARE(f.ui->cbox_Countries->placeholderText(), QStringLiteral("No country"));
    QCOMPARE(f.ui->cbox_Cities->placeholderText(), QStringLiteral("No city"));
    // The four countries of the test database, with no extra entry standing for "none".
    QCOMPARE(f.ui->cbox_Countries->count(), 4);
    QCOMPARE(f.window->nameEditor()->text(), QStringLiteral("New Scheduling 3"));
    QCOMPARE(f.ui->lbl_SchedulingPriority->text(), QStringLiteral("3"));
    QVERIFY(f.slot(2).schedule.country.isEmpty());
    QVERIFY(f.slot(2).schedule.city.isEmpty());
    // Both zeros are the values of a new slot. Another number here would mean that opening the
    // window had stored a position.
    QCOMPARE(f.slot(2).schedule.latitude, 0.0);
    QCOMPARE(f.slot(2).schedule.longitude, 0.0);
    QVERIFY(f.slot(2).schedule.timeZoneId.isEmpty()); // no city, no zone
    // A country chosen lists its states and cities, and its first city becomes the slot's place.
    f.ui->cbox_Countries->setCurrentIndex(f.ui->cbox_Countries->findText("Afghanistan"));
    QCOMPARE(f.ui->cbox_States->currentText(), QStringLiteral("Badakhshan")); // sorted
    QCOMPARE(f.ui->cbox_Cities->currentText(), QString::fromUtf8("Ashkāsham")); // first in alphabetical order
    // Stored without a click on the state or city box: the choice of a country runs down through
    // both.
    QCOMPARE(f.slot(2).schedule.city, QString::fromUtf8("Ashkāsham"));
    QCOMPARE(f.slot(2).schedule.timeZoneId, QByteArray("Asia/Kabul"));
    QDir().mkpath(QDir::current().filePath("artefacts"));
    f.window->grab().toImage().save(QDir::current().filePath("artefacts/scheduling-settings.png"));
}

// Changes from a country with states to one without, so the state box has to be filled first and
// hidden afterwards.
void TestGuiSchedulingSettingsWindow::countryCascadeAndNoStateCountry()
{
    Fixture f;
    f.window->openForScheduling(0);
    f.ui->cbox_Countries->setCurrentIndex(f.ui->cbox_Countries->findText("Turkey"));
    // The database lists Adana second; it comes first here because the box sorts its entries.
    QCOMPARE(f.ui->cbox_States->itemText(0), QStringLiteral("Adana"));
    QCOMPARE(f.ui->cbox_States->itemText(1), QString::fromUtf8("İstanbul"));
    // The only city of Adana in the test database, so the cities belong to the state that was
    // chosen automatically.
    QCOMPARE(f.ui->cbox_Cities->currentText(), QStringLiteral("Ceyhan"));
    QCOMPARE(f.slot(0).schedule.state, QStringLiteral("Adana"));
    QCOMPARE(f.slot(0).schedule.timeZoneId, QByteArray("Europe/Istanbul"));
    f.ui->cbox_Countries->setCurrentIndex(f.ui->cbox_Countries->findText("Monaco"));
    // Monaco has no states. Its cities come from the country's own list, and there is nothing to
    // choose in the state box.
    QVERIFY(f.ui->cbox_States->isHidden());
    QCOMPARE(f.ui->cbox_Cities->currentText(), QStringLiteral("Monaco"));
    // The zone follows the city, so none is left over from Turkey.
    QCOMPARE(f.slot(0).schedule.timeZoneId, QByteArray("Europe/Monaco"));
}

// Turns one side to sunrise with an offset and back. It checks the stored time, the shown time and
// which controls are locked.
void TestGuiSchedulingSettingsWindow::sunriseWithOffsetVeilsTheStart()
{
    // The window shows the computer's time: a computer in Istanbul shows the local sunrise.
    const testutil::LocalZone zone("Europe/Istanbul");
    Fixture f;
    SchedulingSchedule &s = f.slot(1).schedule;
    s.country = QStringLiteral("Turkey");
    s.state = QString::fromUtf8("İstanbul");
    s.city = QStringLiteral("Fatih");
    s.startDate = QDate(2025, 6, 21);
    s.endDate = QDate(2025, 6, 21);
    // With a manual end at 23:00, only the start depends on the sun.
    s.endSolstice = SchedulingSchedule::Manual;
    s.manualEndTime = QTime(23, 0);
    f.window->openForScheduling(1);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The box's index is the value of the mode, so the constants of the schedule can be used to
    // set it.
    f.ui->cbox_StartSolstice->setCurrentIndex(SchedulingSchedule::Sunrise);
    f.ui->sbox_startDateSolsticeOffset->setValue(-30);
    // Sunrise 05:31:52 local (UTC+3) minus 30 minutes, cut to the minute; the side's own time
    // stays its own.
    QCOMPARE(f.slot(1).schedule.manualStartTime, QTime(12, 0, 0));
    // 05:31:52 less 30 minutes is 05:01:52. The seconds are dropped and not rounded, so the boxes
    // show 05:01 and not 05:02.
    QCOMPARE(f.ui->sbox_StartHour->value(), 5);
    QCOMPARE(f.ui->sbox_StartMinute->value(), 1);
    QVERIFY(!f.ui->sbox_StartHour->isEnabled());
    // These labels lie over controls that do not apply at the moment. A sun-based start locks its
    // hour and minute but needs its offset; for the manual end it is the offset that has no
    // meaning.
    QVERIFY(f.ui->lblDisableStartDayHourMinute->isVisible());
    QVERIFY(f.ui->sbox_startDateSolsticeOffset->isEnabled());
    QVERIFY(!f.ui->lblDisableStartOffset->isVisible());
    QVERIFY(f.ui->lblDisableEndOffset->isVisible()); // manual end
    QDir().mkpath(QDir::current().filePath("artefacts"));
    f.window->grab().toImage().save(QDir::current().filePath("artefacts/scheduling-settings-sunrise.png"));
    // Back to manual: the side's own time again.
    f.ui->cbox_StartSolstice->setCurrentIndex(SchedulingSchedule::Manual);
    // 12:00 is the start time of a new slot. It was there all along, since the sunrise was shown
    // but not stored as the side's own time.
    QCOMPARE(f.slot(1).schedule.manualStartTime, QTime(12, 0, 0));
    QCOMPARE(f.ui->sbox_StartHour->value(), 12);
    QCOMPARE(f.ui->sbox_StartMinute->value(), 0);
    QVERIFY(f.ui->sbox_StartHour->isEnabled());
}

// A side the user set by hand, turned to sunrise or sunset and back to manual, has the time the
// user set, whatever was changed meanwhile (the offset, a day, the other side): the computed sun
// time the boxes showed is not the user's. A side the slot never had manual (the end's sunrise of
// a new slot) comes back with the slot's own time.
void TestGuiSchedulingSettingsWindow::aSideBackToManualHasItsOwnTime_data()
{
    QTest::addColumn<bool>("start");
    // The mode travels as an int because QFETCH and the test rows need a type that Qt Test can
    // store.
    QTest::addColumn<int>("sunMode");
    QTest::addColumn<bool>("setByHand"); // the time typed into the boxes first
    // Two sides, two sun modes and two origins of the time make eight rows.
    for (const bool start : {true, false}) {
        for (const int mode : {int(SchedulingSchedule::Sunrise), int(SchedulingSchedule::Sunset)}) {
            for (const bool typed : {true, false}) {
                QTest::addRow("%s, %s, %s", start ? "start" : "end",
                              mode == SchedulingSchedule::Sunrise ? "sunrise" : "sunset",
                              typed ? "set by hand" : "the slot's own time")
                    << start << mode << typed;
            }
        }
    }
}

// One body serves both sides: start picks the widgets and the stored time, and everything after
// that works through those names.
void TestGuiSchedulingSettingsWindow::aSideBackToManualHasItsOwnTime()
{
    QFETCH(bool, start);
    QFETCH(int, sunMode);
    QFETCH(bool, setByHand);
    const testutil::LocalZone zone("Europe/Istanbul");
    Fixture f;
    SchedulingSchedule &s = f.slot(3).schedule;
    s.country = QStringLiteral("Turkey");
    s.state = QString::fromUtf8("İstanbul");
    s.city = QStringLiteral("Fatih");
    s.startDate = QDate(2025, 6, 21);
    s.endDate = QDate(2025, 6, 22);
    // A new slot's end is at sunrise, so the end has to be made manual for both sides to begin
    // alike.
    s.startSolstice = s.endSolstice = SchedulingSchedule::Manual;
    f.window->openForScheduling(3);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QComboBox *mode = start ? f.ui->cbox_StartSolstice : f.ui->cbox_EndSolstice;
    QSpinBox *hour = start ? f.ui->sbox_StartHour : f.ui->sbox_EndHour;
    QSpinBox *minute = start ? f.ui->sbox_StartMinute : f.ui->sbox_EndMinute;
    QSpinBox *offset = start ? f.ui->sbox_startDateSolsticeOffset : f.ui->sbox_EndDateSolsticeOffset;
    // Reads the slot at each call, so it gives the stored time at that moment and not the one from
    // the beginning.
    const auto own = [&] { return start ? s.manualStartTime : s.manualEndTime; };
    QTime expected = own();
    if (setByHand) {
        // Typed as a user types: the hour, then the minutes.
        for (const auto &[box, text] : {std::pair{hour, QStringLiteral("21")},
                                        std::pair{minute, QStringLiteral("47")}}) {
            // Selecting all lets the typed digits replace the old number, and Tab leaves the box,
            // which completes the entry.
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        // Far from the sunrise and sunset of the chosen days in Istanbul, so it cannot be mistaken
        // for either.
        expected = QTime(21, 47);
        QCOMPARE(own(), expected);
    }

    mode->setCurrentIndex(sunMode);
    // What the boxes show in the sun mode, read before anything else is changed.
    const QTime sun(hour->value(), minute->value());
    // Were the sun time equal to the side's own, the comparisons below could not tell one from the
    // other.
    QVERIFY2(sun != expected, qPrintable(sun.toString()));
    // Changes elsewhere store the window's state meanwhile.
    offset->setValue(15);
    // A day box has nothing to do with the times. It is clicked because storing it must not carry
    // the shown sun time into the slot as well.
    QTest::mouseClick(f.ui->cbox3ActiveThursday, Qt::LeftButton);
    (start ? f.ui->cbox_EndSolstice : f.ui->cbox_StartSolstice)
        ->setCurrentIndex(SchedulingSchedule::Sunset);
    // Offset, day and the other side's mode have each been changed by now, and the side's own time
    // has outlasted all three.
    QCOMPARE(own(), expected);

    mode->setCurrentIndex(SchedulingSchedule::Manual);
    // The boxes and the slot are compared separately, as one could be right while the other is
    // not.
    QCOMPARE(QTime(hour->value(), minute->value()), expected);
    QCOMPARE(own(), expected);
    QVERIFY(hour->isEnabled());
    // What the show plays at on that side is that time.
    QCOMPARE(start ? ilo::scheduling::startSideTime(s) : ilo::scheduling::endSideTime(s),
             expected);
}

// The start and the end are tied together: moving the start shifts the end with it, while an end
// put before the start pulls the start back.
void TestGuiSchedulingSettingsWindow::dateRules()
{
    Fixture f;
    SchedulingSchedule &s = f.slot(0).schedule;
    // Manual on both sides keeps sun times out of the dates.
    s.startSolstice = s.endSolstice = SchedulingSchedule::Manual;
    s.startDate = QDate(2025, 3, 1);
    s.endDate = QDate(2025, 3, 10);
    f.window->openForScheduling(0);
    f.ui->sbox_StartDay->setValue(4); // three days later: the end follows
    // From 1 to 4 March is three days, and the end goes from 10 to 13 March by the same step, so
    // the length of nine days is kept.
    QCOMPARE(s.startDate, QDate(2025, 3, 4));
    QCOMPARE(s.endDate, QDate(2025, 3, 13));
    setDate(f.ui, false, QDate(2025, 3, 2)); // end before start: the start follows
    QCOMPARE(s.endDate, QDate(2025, 3, 2));
    // The start was 4 March. An end on the 2nd would lie before it, so both now stand on the same
    // day.
    QCOMPARE(s.startDate, QDate(2025, 3, 2));
    // 31 January, then February: the day becomes 28.
    f.ui->cbox_EndMonth->setCurrentIndex(0);
    // The end has moved to January, which has 31 days, so the number is accepted in full.
    f.ui->sbox_EndDay->setValue(31);
    f.ui->cbox_EndMonth->setCurrentIndex(1);
    // February 2025 has 28 days. The box has to correct itself, as 31 February would be no date at
    // all.
    QCOMPARE(f.ui->sbox_EndDay->value(), 28);
    QCOMPARE(s.endDate.month(), 2);
    QCOMPARE(s.endDate.day(), 28);
}

// The group boxes replace the whole choice of days and do not add to it. The steps build on each
// other, so their order matters.
void TestGuiSchedulingSettingsWindow::weekdayGroups()
{
    Fixture f;
    f.window->openForScheduling(0);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::mouseClick(f.ui->cbox0ActiveMonday, Qt::LeftButton);
    // The days are stored from Monday at index 0 to Sunday at index 6.
    QVERIFY(f.slot(0).schedule.activeDays[0]);
    QTest::mouseClick(f.ui->cbox7ActiveWeekend, Qt::LeftButton);
    const std::array<bool, 7> weekend{false, false, false, false, false, true, true};
    // Monday was on before and is off now: choosing the weekend sets Saturday and Sunday and
    // clears the rest.
    QVERIFY(f.slot(0).schedule.activeDays == weekend);
    QTest::mouseClick(f.ui->cbox7ActiveWeekend, Qt::LeftButton);
    const std::array<bool, 7> none{};
    // A second click on a ticked group clears all the days.
    QVERIFY(f.slot(0).schedule.activeDays == none);
    QTest::mouseClick(f.ui->cbox9ActiveEveryday, Qt::LeftButton);
    std::array<bool, 7> all;
    all.fill(true);
    QVERIFY(f.slot(0).schedule.activeDays == all);
    QTest::mouseClick(f.ui->cbox8ActiveWeekdays, Qt::LeftButton);
    const std::array<bool, 7> weekdays{true, true, true, true, true, false, false};
    // Coming from all seven days, this click has to take Saturday and Sunday away.
    QVERIFY(f.slot(0).schedule.activeDays == weekdays);
    // The days no longer match "every day", so its tick must go as well.
    QVERIFY(!f.ui->cbox9ActiveEveryday->isChecked());
}

// While a slot plays forever its other settings do not apply, and a label covers them.
void TestGuiSchedulingSettingsWindow::playForeverVeil()
{
    Fixture f;
    // Set before the window is opened, which is when the slot is read into the form.
    f.slot(5).schedule.playForever = true;
    f.window->openForScheduling(5);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(f.ui->lblDisableSchedulingSettings->isVisible());
    // A check box reacts to clicks on its mark and its text, so the point is given near its left
    // end and not left to the middle of a box that may be wider.
    QTest::mouseClick(f.ui->cbox_AlwaysPlayDisable, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!f.slot(5).schedule.playForever);
    QVERIFY(!f.ui->lblDisableSchedulingSettings->isVisible());
}

// The name is tested key by key, then the colour through two scripted dialogs, one answered and
// one cancelled.
void TestGuiSchedulingSettingsWindow::nameAndColour()
{
    Fixture f;
    QSignalSpy renamed(f.window.get(), &SchedulingSettingsWindow::schedulingNameChanged);
    QSignalSpy recoloured(f.window.get(), &SchedulingSettingsWindow::colorChanged);
    f.window->openForScheduling(3);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QLineEdit *name = f.window->nameEditor();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Late"));
    // Stored while typing, before Return is pressed or the field is left.
    QCOMPARE(f.slot(3).name, QStringLiteral("Late"));
    QCOMPARE(renamed.last().at(1).toString(), QStringLiteral("Late"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("  "));
    // Two spaces are no name. The slot keeps the last good one while the editor still shows what
    // was typed.
    QCOMPARE(f.slot(3).name, QStringLiteral("Late"));
    QTest::keyClick(name, Qt::Key_Return);
    // Return ends the entry, and the editor goes back to the name that is stored.
    QCOMPARE(name->text(), QStringLiteral("Late"));

    // Queued before the click, because the dialog is asked for and answered while the click is
    // being handled.
    f.seam->colorAnswers.enqueue(QColor(10, 20, 30));
    QTest::mouseClick(f.ui->btnSelectColor, Qt::LeftButton);
    QCOMPARE(f.slot(3).color, QColor(10, 20, 30));
    // One choice sets both colours of the slot.
    QCOMPARE(f.slot(3).blockColor, QColor(10, 20, 30));
    // Counted before the cancelled dialog below, so one chosen colour is one signal.
    QCOMPARE(recoloured.count(), 1);
    f.seam->colorAnswers.enqueue(std::nullopt); // cancelled: both colours stay
    QTest::mouseClick(f.ui->btnSelectColor, Qt::LeftButton);
    QCOMPARE(f.slot(3).color, QColor(10, 20, 30));
    QCOMPARE(f.slot(3).blockColor, QColor(10, 20, 30));
}

// Takes a scheduling file through its life: saved under a new name, saved again, kept when another
// file fails to open, and loaded into a different slot.
void TestGuiSchedulingSettingsWindow::files()
{
    Fixture f;
    // The project lies inside the temporary folder, so the files written here disappear with the
    // fixture.
    f.core.projectFolder = f.dir.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(f.core.projectFolder));
    f.slot(0).schedule.startSolstice = f.slot(0).schedule.endSolstice = SchedulingSchedule::Manual;
    f.window->openForScheduling(0);
    // Save asks a name once; the typed name cannot leave the Schedulings folder.
    f.seam->textAnswers.enqueue(QStringLiteral("../../evening"));
    QTest::mouseClick(f.ui->btn_Save, Qt::LeftButton);
    // From "../../evening" the folder part is dropped and the extension added, which leaves
    // evening.hpl inside Schedulings.
    const QString saved = f.core.projectFolder + QStringLiteral("/Schedulings/evening.hpl");
    QVERIFY2(QFile::exists(saved), qPrintable(f.window->filePath()));
    // Both sides are made absolute, so the same file written in two ways still compares equal.
    QCOMPARE(QFileInfo(f.window->filePath()).absoluteFilePath(), QFileInfo(saved).absoluteFilePath());
    // Changed in the slot directly, so finding 77 in the file proves that the second Save wrote it
    // anew.
    f.slot(0).priority = 77;
    QTest::mouseClick(f.ui->btn_Save, Qt::LeftButton); // same file, no question
    QCOMPARE(f.seam->textAnswers.size(), 0);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("priority").toInt(), 77);

    // A failed Open keeps the previous file as the target of the next Save.
    const QString broken = f.dir.filePath(QStringLiteral("broken.hpl"));
    QFile bad(broken);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not json");
    // Closed before the window opens it, as the text could otherwise still be in the buffer.
    bad.close();
    // Open asks two things in turn: first whether to save the slot's settings, then which file.
    // The answers lie in separate queues, so both are set up before the click.
    f.seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
    f.seam->fileAnswers.enqueue({broken});
    QTest::mouseClick(f.ui->btn_Open, Qt::LeftButton);
    // The last message, since the question about saving came before it.
    QCOMPARE(f.seam->messages().last().title, QStringLiteral("Load Scheduling"));
    QCOMPARE(f.seam->messages().last().text,
             QStringLiteral("The scheduling file could not be opened."));
    QVERIFY(f.seam->messages().last().informativeText.contains(QDir::toNativeSeparators(broken)));
    // The file that could not be read does not become the window's file.
    QCOMPARE(QFileInfo(f.window->filePath()).absoluteFilePath(), QFileInfo(saved).absoluteFilePath());
    QFile untouched(broken);
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    // Read back to make sure that the failed Open did not write to the file either.
    QCOMPARE(untouched.readAll(), QByteArray("not json"));

    // Opening the saved file into another slot.
    QSignalSpy renamed(f.window.get(), &SchedulingSettingsWindow::schedulingNameChanged);
    f.window->openForScheduling(4);
    // The file belongs to the slot it was saved from, so a change of slot drops it.
    QCOMPARE(f.window->filePath(), QStringLiteral("NaN"));
    f.seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
    f.seam->fileAnswers.enqueue({saved});
    QTest::mouseClick(f.ui->btn_Open, Qt::LeftButton);
    QCOMPARE(f.seam->messages().last().title, QStringLiteral("Success"));
    QCOMPARE(f.slot(4).priority, 77);
    // The file came from slot 0, and its name and priority arrive in slot 4. The name is the one
    // stored in the file, not one numbered after the slot.
    QCOMPARE(f.slot(4).name, QStringLiteral("New Scheduling 1"));
    // The signal names the slot that was loaded into, not the one the file came from.
    QCOMPARE(renamed.last().at(0).toInt(), 4);
    QCOMPARE(f.window->filePath(), saved);
}

// A schedule file whose country has no states opens with its own city, which the next store
// keeps (the city list must not be refilled for an empty state name).
void TestGuiSchedulingSettingsWindow::openKeepsCityOfNoStateCountry()
{
    // Saves a slot with a city in Singapore and opens the file in another slot, then makes one
    // more edit, because a wrong city in the box would be stored at that point.
    Fixture f;
    f.core.projectFolder = f.dir.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(f.core.projectFolder));
    f.window->openForScheduling(0);
    f.ui->cbox_Countries->setCurrentIndex(f.ui->cbox_Countries->findText("Singapore"));
    QVERIFY(f.ui->cbox_States->isHidden());
    // Woodlands is the second city. The first, Ang Mo Kio, is what a refilled list would choose by
    // itself, so a refill would show in the comparisons below.
    f.ui->cbox_Cities->setCurrentIndex(f.ui->cbox_Cities->findText("Woodlands"));
    QCOMPARE(f.slot(0).schedule.city, QStringLiteral("Woodlands"));
    f.seam->textAnswers.enqueue(QStringLiteral("north"));
    QTest::mouseClick(f.ui->btn_Save, Qt::LeftButton);
    const QString saved = f.core.projectFolder + QStringLiteral("/Schedulings/north.hpl");
    QVERIFY(QFile::exists(saved));

    f.window->openForScheduling(4);
    f.seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
    f.seam->fileAnswers.enqueue({saved});
    QTest::mouseClick(f.ui->btn_Open, Qt::LeftButton);
    QCOMPARE(f.seam->messages().last().title, QStringLiteral("Success"));
    QCOMPARE(f.ui->cbox_Cities->currentText(), QStringLiteral("Woodlands"));
    QCOMPARE(f.slot(4).schedule.country, QStringLiteral("Singapore"));
    QCOMPARE(f.slot(4).schedule.city, QStringLiteral("Woodlands"));
    // The position is checked beside the name, as the sun times are computed from it.
    QCOMPARE(f.slot(4).schedule.latitude, 1.4382);
    QCOMPARE(f.slot(4).schedule.longitude, 103.789);
    // A later edit stores the same place.
    f.ui->sbox_StartDay->setValue(f.ui->sbox_StartDay->value() == 1 ? 2 : 1);
    QCOMPARE(f.slot(4).schedule.city, QStringLiteral("Woodlands"));
    QCOMPARE(f.slot(4).schedule.latitude, 1.4382);
}

// "New" puts the slot back to its numbered defaults, after a question; Open says that only this
// scheduling is replaced.
void TestGuiSchedulingSettingsWindow::newResetsTheSlotAfterAQuestion()
{
    // The slot is given values unlike the defaults, so that each field checked after the reset
    // shows a change. The first click is cancelled and the second goes through.
    Fixture f;
    f.slot(3).name = QStringLiteral("Late show");
    f.slot(3).priority = 1;
    f.slot(3).active = true;
    f.slot(3).playlistFilePath = QStringLiteral("/shows/late.hpn");
    f.slot(3).schedule.playForever = true;
    f.window->openForScheduling(3);
    QSignalSpy reset(f.window.get(), &SchedulingSettingsWindow::schedulingReset);
    // The cancelled round comes first, while the slot still has its own values to lose.
    f.seam->messageAnswers.enqueue(ilo::DialogSeam::Cancel);
    QTest::mouseClick(f.ui->btn_New, Qt::LeftButton);
    QCOMPARE(f.seam->messages().size(), 1);
    QCOMPARE(f.seam->messages().last().title, QStringLiteral("New Scheduling"));
    QCOMPARE(f.seam->messages().last().buttons,
             ilo::DialogSeam::Save | ilo::DialogSeam::Discard | ilo::DialogSeam::Cancel);
    QCOMPARE(f.slot(3).name, QStringLiteral("Late show"));
    // Cancel must not announce a reset either.
    QVERIFY(reset.isEmpty());

    f.seam->messageAnswers.enqueue(ilo::DialogSeam::Discard);
    QTest::mouseClick(f.ui->btn_New, Qt::LeftButton);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(reset.last().at(0).toInt(), 3);
    // Slot 3 carries number 4, in the name as in the priority.
    QCOMPARE(f.slot(3).name, QStringLiteral("New Scheduling 4"));
    QCOMPARE(f.slot(3).priority, 4);
    QVERIFY(!f.slot(3).active);
    QVERIFY(f.slot(3).playlistFilePath.isEmpty());
    QVERIFY(!f.slot(3).schedule.playForever);
    // The form has to follow as well as the slot, or it would go on showing the settings that were
    // replaced.
    QCOMPARE(f.ui->lbl_SchedulingName->text(), QStringLiteral("New Scheduling 4"));
    QVERIFY(!f.ui->cbox_AlwaysPlayEnable->isChecked());
    QCOMPARE(f.window->filePath(), QStringLiteral("NaN"));

    // Cancelled, because the wording of the question is all that is looked at here; no file answer
    // is needed.
    f.seam->messageAnswers.enqueue(ilo::DialogSeam::Cancel);
    QTest::mouseClick(f.ui->btn_Open, Qt::LeftButton);
    QVERIFY(!f.seam->messages().last().text.contains(QStringLiteral("project")));
    QVERIFY(f.seam->messages().last().text.startsWith(
        QStringLiteral("The settings of this scheduling will be replaced")));
}

// New and Open replace the slot's settings: the question offers to save them into the slot's
// scheduling file first. Save writes them (asking a name for a slot without a file) and goes
// on; Cancel, a cancelled name and a save that fails change nothing.
void TestGuiSchedulingSettingsWindow::replacingTheSlotOffersToSaveItFirst_data()
{
    QTest::addColumn<bool>("open");        // Open, else New
    QTest::addColumn<QString>("file");     // the slot's file: "", "kept" or "gone" (its folder removed)
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("nameGiven");   // for a slot without a file
    QTest::addColumn<bool>("replaced");
    using B = ilo::DialogSeam::Button;
    // Seven cases for New and the same seven for Open, as both ask the same question first.
    for (const bool open : {false, true}) {
        const char *what = open ? "Open" : "New";
        QTest::addRow("%s, Cancel", what) << open << "kept" << int(B::Cancel) << false << false;
        // Closing the box gives none of its three buttons and has to count as Cancel.
        QTest::addRow("%s, box closed", what) << open << "kept" << int(B::NoButton) << false << false;
        QTest::addRow("%s, Save into its file", what) << open << "kept" << int(B::Save) << false << true;
        // The save fails here. The slot must then stay, since its settings would be lost if they
        // were replaced without having been written.
        QTest::addRow("%s, Save, its folder gone", what) << open << "gone" << int(B::Save) << false << false;
        QTest::addRow("%s, Save without a file, named", what) << open << "" << int(B::Save) << true << true;
        // Save was chosen, but without a name nothing is written, so this too leaves the slot as
        // it is.
        QTest::addRow("%s, Save without a file, name cancelled", what) << open << "" << int(B::Save) << false << false;
        QTest::addRow("%s, Discard", what) << open << "kept" << int(B::Discard) << false << true;
    }
}

// Each row first brings the slot into its state with respect to a file, then scripts the answers,
// clicks once, and compares the slot, the file and the window's path.
void TestGuiSchedulingSettingsWindow::replacingTheSlotOffersToSaveItFirst()
{
    QFETCH(bool, open);
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(bool, nameGiven);
    QFETCH(bool, replaced);
    Fixture f;
    f.core.projectFolder = f.dir.filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(f.core.projectFolder));
    const QString schedulings = f.core.projectFolder + QStringLiteral("/Schedulings");
    // The file Open reads: another slot's settings.
    ilo::Scheduling_S incoming = f.slot(7);
    incoming.name = QStringLiteral("Incoming");
    incoming.priority = 55;
    const QString incomingFile = f.dir.filePath(QStringLiteral("incoming.hpl"));
    // Written directly and not through the window, so that no dialog is asked for and the slot
    // under test is not involved.
    QVERIFY(ilo::scheduling::saveHplFile(incomingFile, incoming));

    f.slot(2).name = QStringLiteral("Late show");
    f.slot(2).priority = 9;
    f.window->openForScheduling(2);
    QString own;
    // A first Save under the name "late" ties the slot to a file. With an empty value the slot
    // stays without one.
    if (!file.isEmpty()) {
        f.seam->textAnswers.enqueue(QStringLiteral("late"));
        QTest::mouseClick(f.ui->btn_Save, Qt::LeftButton);
        own = schedulings + QStringLiteral("/late.hpl");
        QCOMPARE(f.window->filePath(), own);
        // The folder goes after the save, so the window still holds a path to which it can no
        // longer write.
        if (file == QLatin1String("gone"))
            QVERIFY(QDir(schedulings).removeRecursively());
    }
    // Changed since it was saved.
    f.slot(2).priority = 12;
    // Taken before the click, for the rows in which the path must not change.
    const QString fileBefore = f.window->filePath();
    // The number of messages so far is the index that the next one will get, whether or not the
    // Save above showed any.
    const int asked = int(f.seam->messages().size());

    // For the closed box nothing is queued, which makes it the one row without a scripted button.
    if (answer != int(ilo::DialogSeam::NoButton))
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Button(answer));
    // A name is asked for only when Save has no file to write to. An empty optional stands for the
    // name dialog being cancelled.
    if (file.isEmpty() && answer == int(ilo::DialogSeam::Save))
        f.seam->textAnswers.enqueue(nameGiven ? std::optional<QString>(QStringLiteral("evening"))
                                              : std::optional<QString>());
    // New asks for no file, so an answer queued for it would be left unused.
    if (open)
        f.seam->fileAnswers.enqueue({incomingFile});
    QTest::mouseClick(open ? f.ui->btn_Open : f.ui->btn_New, Qt::LeftButton);

    // The question itself, found by its position, since a failing save adds a message after it.
    const ilo::DialogSeam::Message question = f.seam->messages().at(asked);
    QCOMPARE(question.buttons,
             ilo::DialogSeam::Save | ilo::DialogSeam::Discard | ilo::DialogSeam::Cancel);
    QCOMPARE(question.informativeText,
             QStringLiteral("Do you want to save them to a scheduling file first?"));
    if (file == QLatin1String("gone") && answer == int(ilo::DialogSeam::Save))
        QCOMPARE(f.seam->messages().last().text, QStringLiteral("The scheduling could not be saved."));

    // Choosing Save is not enough: in the rows with the folder gone or the name cancelled nothing
    // was written.
    const bool saved = answer == int(ilo::DialogSeam::Save) && replaced;
    if (saved) {
        // The settings as they were are in the slot's file.
        const QString written = file.isEmpty() ? schedulings + QStringLiteral("/evening.hpl") : own;
        ilo::Scheduling_S kept;
        QVERIFY(ilo::scheduling::loadHplFile(written, kept, 2));
        QCOMPARE(kept.name, QStringLiteral("Late show"));
        // 12 and not 9: the file has to hold the settings as they were at the click, not those of
        // the earlier save.
        QCOMPARE(kept.priority, 12);
    }
    if (!replaced) {
        QCOMPARE(f.slot(2).name, QStringLiteral("Late show"));
        QCOMPARE(f.slot(2).priority, 12);
        // An attempt that is called off leaves the slot tied to the same file as before.
        QCOMPARE(f.window->filePath(), fileBefore);
        return;
    }
    if (open) {
        QCOMPARE(f.slot(2).name, QStringLiteral("Incoming"));
        QCOMPARE(f.slot(2).priority, 55);
        // The opened file becomes the slot's file, so the next Save goes there.
        QCOMPARE(f.window->filePath(), incomingFile);
    } else {
        QCOMPARE(f.slot(2).name, QStringLiteral("New Scheduling 3"));
        // The reset slot starts without a file, so a later Save cannot overwrite the one that held
        // the old settings.
        QCOMPARE(f.window->filePath(), QStringLiteral("NaN"));
    }
}

namespace {

// Everything of a schedule that decides what plays and when.
QString scheduleText(const SchedulingSchedule &s)
{
    // Puts the fields into one string, so that two states of a schedule are compared at once and a
    // failure shows both in full. The four arg() calls fill 5, 4, 7 and 1 places, 17 in all; a
    // field added here needs a place of its own.
    return QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9 | %10 %11 %12 %13 %14 %15 %16 | %17")
        .arg(s.startDate.toString(Qt::ISODate), QString::number(s.startSolstice),
             QString::number(s.startOffsetMinutes), s.manualStartTime.toString(),
             s.endDate.toString(Qt::ISODate))
        .arg(QString::number(s.endSolstice), QString::number(s.endOffsetMinutes),
             s.manualEndTime.toString(), s.country)
        .arg(s.state, s.city, QString::number(s.latitude, 'f', 5), QString::number(s.longitude, 'f', 5),
             QString::fromUtf8(s.timeZoneId), QString::number(s.playForever),
             QString::number(s.activeDays[0]))
        .arg(QString::number(s.activeDays[6]));
}

} // namespace

// Opening the window on a slot and closing it again leaves the slot as it was, whether its
// place is in the list, missing from it or not set at all, and whatever its sides' modes.
// The group boxes show the days of the slot on screen, whichever slot was shown before.
void TestGuiSchedulingSettingsWindow::dayGroupsShowTheShownSlotsDays_data()
{
    QTest::addColumn<QString>("days"); // Monday first, 'x' for an active day
    QTest::addColumn<bool>("everyday");
    QTest::addColumn<bool>("weekdays");
    QTest::addColumn<bool>("weekend");
    QTest::newRow("no day") << QStringLiteral(".......") << false << false << false;
    // All seven days tick "every day" alone, although the weekdays and the weekend are both
    // complete. At most one group is ticked at a time.
    QTest::newRow("every day") << QStringLiteral("xxxxxxx") << true << false << false;
    QTest::newRow("weekdays") << QStringLiteral("xxxxx..") << false << true << false;
    QTest::newRow("weekend") << QStringLiteral(".....xx") << false << false << true;
    QTest::newRow("Monday") << QStringLiteral("x......") << false << false << false;
    // Monday to Friday are on, but Saturday is as well, so the days match none of the three
    // groups.
    QTest::newRow("six days") << QStringLiteral("xxxxxx.") << false << false << false;
}

// Shows slot 5 after another slot whose group box was clicked, so a tick left over from that slot
// would be noticed.
void TestGuiSchedulingSettingsWindow::dayGroupsShowTheShownSlotsDays()
{
    QFETCH(QString, days);
    QFETCH(bool, everyday);
    QFETCH(bool, weekdays);
    QFETCH(bool, weekend);
    Fixture f;
    for (int i = 0; i < 7; ++i)
        f.slot(5).schedule.activeDays[size_t(i)] = days.at(i) == QLatin1Char('x');
    // A failing QCOMPARE returns from this lambda and not from the test. The test is still marked
    // as failed, but it runs on.
    const auto expectGroups = [&f](bool all, bool work, bool rest) {
        QCOMPARE(f.ui->cbox9ActiveEveryday->isChecked(), all);
        QCOMPARE(f.ui->cbox8ActiveWeekdays->isChecked(), work);
        QCOMPARE(f.ui->cbox7ActiveWeekend->isChecked(), rest);
    };
    // Each group ticked by the user on other slots first, then the row's slot shown.
    for (QCheckBox *group : {f.ui->cbox9ActiveEveryday, f.ui->cbox8ActiveWeekdays,
                             f.ui->cbox7ActiveWeekend}) {
        // Slot 1 keeps its days from one round to the next. The round before left a different
        // group ticked, so this click ticks the group and does not clear it.
        f.window->openForScheduling(1);
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTest::mouseClick(group, Qt::LeftButton);
        QVERIFY(group->isChecked());
        f.window->openForScheduling(5);
        expectGroups(everyday, weekdays, weekend);
        // The slot's days are checked too, as a group box changed by the window must not be stored
        // as if the user had clicked it.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(f.slot(5).schedule.activeDays[size_t(i)], days.at(i) == QLatin1Char('x'));
    }
    // One day clicked away and back: the groups follow the days on screen.
    QTest::mouseClick(f.ui->cbox6ActiveSunday, Qt::LeftButton);
    // With all seven days on, the first click leaves six and no group fits; the second brings the
    // seventh back, and "every day" has to be ticked again.
    QTest::mouseClick(f.ui->cbox6ActiveSunday, Qt::LeftButton);
    expectGroups(everyday, weekdays, weekend);
}

// A date typed digit by digit counts once it is whole: typing day 26 into the end must not pass
// through day 2, before the start, and drag the start there.
void TestGuiSchedulingSettingsWindow::aTypedDateCountsWhenWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // In each row the test starts from 5 to 10 December 2026. Typing 26 passes through 2, which
    // lies before the start.
    QTest::newRow("end day 26") << QStringLiteral("sbox_EndDay") << QStringLiteral("26")
                                << QDate(2026, 12, 5) << QDate(2026, 12, 26);
    // Here the first digit gives 3, again before the 5th.
    QTest::newRow("end day 31") << QStringLiteral("sbox_EndDay") << QStringLiteral("31")
                                << QDate(2026, 12, 5) << QDate(2026, 12, 31);
    // The start moves by seven days, from the 5th to the 12th, and the end by as many, from the
    // 10th to the 17th. Taking the first digit as day 1 would first move both the other way.
    QTest::newRow("start day 12, the end keeps the length")
        << QStringLiteral("sbox_StartDay") << QStringLiteral("12") << QDate(2026, 12, 12)
        << QDate(2026, 12, 17);
}

// The same keys are checked at two moments: typed but not completed, and completed with Return.
void TestGuiSchedulingSettingsWindow::aTypedDateCountsWhenWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    Fixture f;
    SchedulingSchedule &s = f.slot(3).schedule;
    // Fixed times on both sides, so that the dates alone are at work.
    s.startSolstice = s.endSolstice = SchedulingSchedule::Manual;
    s.startDate = QDate(2026, 12, 5);
    s.endDate = QDate(2026, 12, 10);
    f.window->openForScheduling(3);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The row gives the object name of the box, which lets one body serve both the start and the
    // end.
    auto *spin = f.window->findChild<QSpinBox *>(box);
    QVERIFY(spin);
    spin->setFocus();
    // Selected, so that the first digit replaces the old day and is not added to it.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // Half typed: nothing moved yet.
    QCOMPARE(s.startDate, QDate(2026, 12, 5));
    // The digits are in the box, yet neither date has moved.
    QCOMPARE(s.endDate, QDate(2026, 12, 10));
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(s.startDate, start);
    QCOMPARE(s.endDate, end);
    // The boxes are read as well as the slot: the date that follows the typed one has to be shown,
    // not just stored.
    QCOMPARE(dateOf(f.ui, true), start);
    QCOMPARE(dateOf(f.ui, false), end);
    // The arrows still count at once.
    QTest::keyClick(spin, Qt::Key_Down);
    // One step down gives a day less for the box that was edited, the 25th after 26 or the 11th
    // after 12, with no Return needed.
    QCOMPARE((box == QLatin1String("sbox_EndDay") ? s.endDate : s.startDate),
             (box == QLatin1String("sbox_EndDay") ? end : start).addDays(-1));
}

void TestGuiSchedulingSettingsWindow::showingASlotChangesNothing_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("city");
    QTest::addColumn<int>("startMode");
    QTest::addColumn<int>("endMode");
    // The rows combine a missing, an unknown and a known place with sun-based sides, because these
    // are the slots whose shown times are computed and could be stored by mistake.
    QTest::newRow("no place, sunrise end") << QString() << QString() << QString()
                                           << int(SchedulingSchedule::Manual)
                                           << int(SchedulingSchedule::Sunrise);
    QTest::newRow("no place, sunset start") << QString() << QString() << QString()
                                            << int(SchedulingSchedule::Sunset)
                                            << int(SchedulingSchedule::Manual);
    // With an unknown country none of the location boxes has an entry, and that emptiness must not
    // be written over the slot's names.
    QTest::newRow("a place not in the list")
        << QStringLiteral("Atlantis") << QString() << QStringLiteral("Poseidonia")
        << int(SchedulingSchedule::Sunset) << int(SchedulingSchedule::Sunrise);
    QTest::newRow("a place in the list")
        << QStringLiteral("Turkey") << QString::fromUtf8("İstanbul") << QStringLiteral("Fatih")
        << int(SchedulingSchedule::Sunset) << int(SchedulingSchedule::Sunrise);
}

// Compares the whole schedule as text at three moments: after opening, after closing, and after
// opening once more.
void TestGuiSchedulingSettingsWindow::showingASlotChangesNothing()
{
    QFETCH(QString, country);
    QFETCH(QString, state);
    QFETCH(QString, city);
    QFETCH(int, startMode);
    QFETCH(int, endMode);
    Fixture f;
    SchedulingSchedule &s = f.slot(6).schedule;
    s.country = country;
    s.state = state;
    s.city = city;
    // A slot with a city also has a position. One without keeps the zeros of a new slot, which
    // must stay as they are too.
    if (!city.isEmpty()) {
        s.latitude = 41.0082;
        s.longitude = 28.9784;
    }
    s.startDate = QDate(2025, 6, 21);
    s.endDate = QDate(2025, 6, 22);
    s.startSolstice = SchedulingSchedule::SolsticeType(startMode);
    s.endSolstice = SchedulingSchedule::SolsticeType(endMode);
    // Taken before the window has seen the slot.
    const QString before = scheduleText(s);

    f.window->openForScheduling(6);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(scheduleText(s), before);
    // Closing is a step of its own here, since an unfinished entry could be stored at that point.
    QVERIFY(f.window->close());
    QCOMPARE(scheduleText(s), before);
    // Shown again: still nothing.
    f.window->openForScheduling(6);
    QCOMPARE(scheduleText(s), before);
}

// A change the user makes stores what the window shows (a sun side's time stays shown only); the
// place only when it is the slot's own or one the user chose. A place the list
// does not hold (wholly or in part) shows no entry in the first box that misses it and below.
void TestGuiSchedulingSettingsWindow::theShownPlaceIsStoredWhenChosen_data()
{
    QTest::addColumn<QString>("box"); // the location box the user opens and picks from
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("city");
    // Each row names the first box that has no entry: the country for a slot without a place, then
    // the state, then the city.
    QTest::newRow("country") << QStringLiteral("cbox_Countries") << QString() << QString()
                             << QString();
    QTest::newRow("state") << QStringLiteral("cbox_States") << QStringLiteral("Afghanistan")
                           << QStringLiteral("Nowhere") << QStringLiteral("Nowhere");
    // Country and state are in the list and only the city is missing, so the city box is filled
    // but has nothing chosen.
    QTest::newRow("city") << QStringLiteral("cbox_Cities") << QStringLiteral("Afghanistan")
                          << QStringLiteral("Badakhshan") << QStringLiteral("Old Town");
}

// Makes two changes in turn: a weekday, which must leave the place alone, and then a pick in a
// location box, which must store a complete one.
void TestGuiSchedulingSettingsWindow::theShownPlaceIsStoredWhenChosen()
{
    QFETCH(QString, box);
    QFETCH(QString, country);
    QFETCH(QString, state);
    QFETCH(QString, city);
    Fixture f;
    SchedulingSchedule &s = f.slot(2).schedule;
    s.country = country;
    s.state = state;
    s.city = city;
    s.startDate = QDate(2025, 6, 21);
    s.endDate = QDate(2025, 6, 22);
    f.window->openForScheduling(2);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *combo = f.window->findChild<QComboBox *>(box);
    QVERIFY(combo);
    // Without an entry at the start, picking the first one is a real change of the box.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(f.ui->cbox_Cities->currentIndex(), -1);
    // The box still says which city the slot holds, as greyed text and not as an entry that could
    // be stored.
    if (!city.isEmpty())
        QCOMPARE(f.ui->cbox_Cities->placeholderText(), city);
    // A new slot ends at sunrise, so this is a computed time and differs from the slot's own
    // 13:00.
    const QTime shownEnd(f.ui->sbox_EndHour->value(), f.ui->sbox_EndMinute->value());

    // A day ticked: the days are stored; the place is not, nor the shown sunrise of the end as
    // its own time.
    QTest::mouseClick(f.ui->cbox2ActiveWednesday, Qt::LeftButton);
    QVERIFY(s.activeDays[2]);
    // The slot's own end time, which must not be replaced by the shown sunrise.
    QCOMPARE(s.manualEndTime, QTime(13, 0));
    QCOMPARE(QTime(f.ui->sbox_EndHour->value(), f.ui->sbox_EndMinute->value()), shownEnd);
    QCOMPARE(s.country, country);
    QCOMPARE(s.city, city);
    QVERIFY(s.timeZoneId.isEmpty()); // the slot had no zone, and keeps none

    // The first entry picked with the mouse in the open list.
    combo->showPopup();
    // The list is a window of its own and needs a moment to appear before its rows have a place on
    // the screen.
    QTRY_VERIFY(combo->view()->isVisible());
    const QRect first = combo->view()->visualRect(combo->view()->model()->index(0, 0));
    // The rectangle of a row is given in coordinates of the viewport, so the click has to go there
    // and not to the view.
    QTest::mouseClick(combo->view()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE(combo->currentIndex(), 0);
    // All three rows end at the same place: the first country, its first state and that state's
    // first city, each in alphabetical order.
    QCOMPARE(s.country, QStringLiteral("Afghanistan"));
    QCOMPARE(s.state, QStringLiteral("Badakhshan"));
    QCOMPARE(s.city, QString::fromUtf8("Ashkāsham"));
    // The position and zone come with the city, although the slot had neither of them from the
    // list before.
    QCOMPARE(s.latitude, 36.68333);
    QCOMPARE(s.timeZoneId, QByteArray("Asia/Kabul"));
}

// Whatever place a slot holds, the city the window shows is the one whose position the shown sun
// times belong to, and those are the times the slot plays at.
void TestGuiSchedulingSettingsWindow::theShownPlaceIsTheComputedOne_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("city");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    // The rows go from no place, through a place unknown from the country, the state or the city
    // on, to one that is wholly in the list.
    QTest::newRow("reset slot, no place") << QString() << QString() << QString() << 0.0 << 0.0;
    QTest::newRow("a country not in the list")
        << QStringLiteral("Atlantis") << QString() << QStringLiteral("Poseidonia") << 10.0 << -30.0;
    // Turkey is in the test database but this state is not, so the country can be shown while
    // state and city cannot.
    QTest::newRow("a state not in the list")
        << QStringLiteral("Turkey") << QStringLiteral("Ankara") << QStringLiteral("Çankaya")
        << 39.92 << 32.85;
    QTest::newRow("a city not in the list")
        << QStringLiteral("Singapore") << QString() << QStringLiteral("Jurong") << 1.34 << 103.7;
    QTest::newRow("a place in the list")
        << QStringLiteral("Turkey") << QString::fromUtf8("İstanbul") << QStringLiteral("Fatih")
        << 41.0082 << 28.9784;
}

// Checks two things for each slot: that the city box and the stored position agree, and that the
// times in the form are those computed from the slot.
void TestGuiSchedulingSettingsWindow::theShownPlaceIsTheComputedOne()
{
    QFETCH(QString, country);
    QFETCH(QString, state);
    QFETCH(QString, city);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    // The zone is fixed so that the shown and the computed times do not depend on the computer the
    // test runs on.
    const testutil::LocalZone zone("Europe/Istanbul");
    Fixture f;
    // Another slot shown first, with a city of its own.
    SchedulingSchedule &other = f.slot(0).schedule;
    other.country = QStringLiteral("Monaco");
    other.city = QStringLiteral("Monaco");
    other.latitude = 43.73;
    other.longitude = 7.42;
    // The other slot is complete, with position and zone, so anything taken over from it would
    // differ from the slot under test.
    other.timeZoneId = "Europe/Monaco";
    SchedulingSchedule &s = f.slot(6).schedule;
    s.country = country;
    s.state = state;
    s.city = city;
    s.latitude = latitude;
    s.longitude = longitude;
    s.startDate = QDate(2025, 6, 21);
    s.endDate = QDate(2025, 6, 22);
    // Both sides follow the sun, so both shown times depend on the position.
    s.startSolstice = SchedulingSchedule::Sunset;
    s.endSolstice = SchedulingSchedule::Sunrise;
    f.window->openForScheduling(0);
    // Opened straight after the other slot, without closing the window, which is when a city left
    // in the boxes would be seen.
    f.window->openForScheduling(6);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

    QComboBox *cities = f.ui->cbox_Cities;
    // Two outcomes are right: an entry is chosen and must be the slot's own city, or none is
    // chosen and the greyed text names it.
    if (cities->currentIndex() >= 0) {
        const QJsonObject shown =
            QJsonDocument::fromJson(cities->currentData().toByteArray()).object();
        // The item's data holds the city as JSON, so the position compared is the one the box
        // would store.
        QCOMPARE(shown.value("latitude").toDouble(), s.latitude);
        QCOMPARE(shown.value("longitude").toDouble(), s.longitude);
        QCOMPARE(cities->currentText(), s.city);
    } else {
        QVERIFY(cities->currentText().isEmpty());
        // A city that is not in the list is named, and "No city" is kept for a slot that has none.
        QCOMPARE(cities->placeholderText(), city.isEmpty() ? QStringLiteral("No city") : city);
    }
    // Opening must not have put the position of a listed city in place of the slot's own.
    QCOMPARE(s.latitude, latitude);
    QCOMPARE(s.longitude, longitude);
    // The times shown are the ones the slot plays at.
    const QTime start = ilo::scheduling::startSideTime(s);
    const QTime end = ilo::scheduling::endSideTime(s);
    // Hour and minute are compared one by one, since the boxes show no seconds and a computed time
    // may have some.
    QCOMPARE(f.ui->sbox_StartHour->value(), start.hour());
    QCOMPARE(f.ui->sbox_StartMinute->value(), start.minute());
    QCOMPARE(f.ui->sbox_EndHour->value(), end.hour());
    QCOMPARE(f.ui->sbox_EndMinute->value(), end.minute());
}

QTEST_MAIN(TestGuiSchedulingSettingsWindow)
#include "test_gui_schedulingsettingswindow.moc"
