// The times the scheduling windows show are the times the shows play: on a computer running in
// UTC, a Berlin sunset slot shows the UTC clock time at which the selection starts it, in the
// overview and in the time settings, and the settings name the zone they show. A last night that
// runs over midnight shows the morning it really ends.

#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "ui_schedulingsettingswindow.h"

#include "core/core.h"
#include "localzone.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/schedulingrule.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

constexpr int kStartColumn = 5;
constexpr int kEndColumn = 6;
const QString kShownFormat = QStringLiteral("yyyy-MM-dd HH:mm");

struct Fixture {
    Core core;
    ilo::ScopedDialogSeam seam{std::make_unique<ilo::ScriptedDialogSeam>()};
    std::unique_ptr<SchedulingInfoWindow> overview;

    Fixture()
    {
        for (int i = 0; i < ilo::kSchedulingSlotCount; ++i) {
            core.schedulings[size_t(i)].name = QStringLiteral("New Scheduling %1").arg(i + 1);
            core.schedulings[size_t(i)].priority = i + 1;
        }
    }
    void show()
    {
        overview = std::make_unique<SchedulingInfoWindow>(&core);
        overview->show();
    }
    QString text(int row, int column) const
    {
        return overview->table()->item(row, column)->text();
    }
    // The moment a cell names, read as the user reads it: a clock time of this computer.
    QDateTime shownMoment(int row, int column) const
    {
        return QDateTime::fromString(text(row, column), kShownFormat);
    }
    int activeAt(const QDateTime &moment) const
    {
        return ilo::scheduling::findActiveSchedulingIndex(core.schedulings, moment);
    }
};

// A slot that starts at sunset in Berlin every day of December 2025 and ends at 23:30.
void berlinSunsetSlot(ilo::Scheduling_S &slot)
{
    ilo::SchedulingSchedule &s = slot.schedule;
    slot.active = true;
    s.country = QStringLiteral("Germany");
    s.state = QStringLiteral("Berlin");
    s.city = QStringLiteral("Berlin");
    s.latitude = 52.52437;
    s.longitude = 13.41053;
    s.timeZoneId = "Europe/Berlin";
    s.startDate = QDate(2025, 12, 1);
    s.endDate = QDate(2025, 12, 31);
    s.startSolstice = ilo::SchedulingSchedule::Sunset;
    s.endSolstice = ilo::SchedulingSchedule::Manual;
    s.manualStartTime = QTime(16, 0);
    s.manualEndTime = QTime(23, 30);
    s.activeDays.fill(true);
}

} // namespace

class TestGuiSchedulingComputerTime : public QObject
{
    Q_OBJECT
private slots:
    void berlinSunsetShowsWhenItPlays();
    void lastNightOverMidnightShowsTheMorningItEnds();
};

void TestGuiSchedulingComputerTime::berlinSunsetShowsWhenItPlays()
{
    Fixture f;
    berlinSunsetSlot(f.core.schedulings[0]);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));

    // The overview's start: the selection starts the slot within that minute, not before it.
    const QDateTime shownStart = f.shownMoment(0, kStartColumn);
    QVERIFY2(shownStart.isValid(), qPrintable(f.text(0, kStartColumn)));
    QCOMPARE(shownStart.date(), QDate(2025, 12, 1));
    QCOMPARE(f.activeAt(shownStart.addSecs(-60)), -1);
    QCOMPARE(f.activeAt(shownStart.addSecs(60)), 0);
    QCOMPARE(f.text(0, kEndColumn), QStringLiteral("2025-12-31 23:30"));
    QCOMPARE(f.activeAt(QDateTime(QDate(2025, 12, 31), QTime(23, 29))), 0);
    QCOMPARE(f.activeAt(QDateTime(QDate(2025, 12, 31), QTime(23, 31))), -1);

    // The time settings, opened from the row, show the same hour and minute and say whose
    // clock that is.
    auto *open = f.overview->table()->cellWidget(0, 1)->findChild<QPushButton *>();
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    SchedulingSettingsWindow *settings = f.overview->settingsWindow();
    QTRY_VERIFY(settings->isVisible());
    const Ui::SchedulingSettingsWindow *ui = settings->form();
    QCOMPARE(QTime(ui->sbox_StartHour->value(), ui->sbox_StartMinute->value()),
             shownStart.time());
    QCOMPARE(ui->lbl_TimeZone->text(), QStringLiteral("Times in computer time (UTC)"));
    QVERIFY(ui->lbl_TimeZone->isVisible());

    // An offset chosen there moves the shown start and the played start alike.
    ui->sbox_startDateSolsticeOffset->setValue(30);
    const QDateTime later = f.shownMoment(0, kStartColumn);
    QCOMPARE(later, shownStart.addSecs(30 * 60));
    QCOMPARE(QTime(ui->sbox_StartHour->value(), ui->sbox_StartMinute->value()), later.time());
    QCOMPARE(f.activeAt(later.addSecs(-60)), -1);
    QCOMPARE(f.activeAt(later.addSecs(60)), 0);

    // A computer in a zone with a long name: the label keeps to its room, the tooltip names it.
    const testutil::LocalZone far("America/Argentina/ComodRivadavia");
    ui->sbox_startDateSolsticeOffset->setValue(0);
    QCOMPARE(ui->lbl_TimeZone->toolTip(),
             QStringLiteral("Times in computer time (America/Argentina/ComodRivadavia)"));
    QVERIFY(ui->lbl_TimeZone->fontMetrics().horizontalAdvance(ui->lbl_TimeZone->text())
            <= ui->lbl_TimeZone->width());
}

void TestGuiSchedulingComputerTime::lastNightOverMidnightShowsTheMorningItEnds()
{
    Fixture f;
    ilo::Scheduling_S &slot = f.core.schedulings[1];
    slot.active = true;
    slot.schedule.startDate = QDate(2025, 3, 1);
    slot.schedule.endDate = QDate(2025, 3, 31);
    slot.schedule.startSolstice = ilo::SchedulingSchedule::Manual;
    slot.schedule.endSolstice = ilo::SchedulingSchedule::Manual;
    slot.schedule.manualStartTime = QTime(22, 0);
    slot.schedule.manualEndTime = QTime(2, 0);
    slot.schedule.activeDays.fill(true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));

    QCOMPARE(f.text(1, kStartColumn), QStringLiteral("2025-03-01 22:00"));
    QCOMPARE(f.text(1, kEndColumn), QStringLiteral("2025-04-01 02:00"));
    const QDateTime shownEnd = f.shownMoment(1, kEndColumn);
    QCOMPARE(f.activeAt(shownEnd.addSecs(-60)), 1);
    QCOMPARE(f.activeAt(shownEnd.addSecs(60)), -1);
}

int main(int argc, char *argv[])
{
    // The computer runs in UTC, the slot's place in Berlin.
    qputenv("TZ", "UTC");
    tzset();
    QApplication app(argc, argv);
    TestGuiSchedulingComputerTime test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_schedulingcomputertime.moc"
