// A sunrise or sunset side that has no sun time says so: a slot with no city (no place to compute
// for: never a sunrise at 0°N 0°E) plays from the time it keeps; in Tromsø in the midnight sun of
// June and the polar night of December, where the sun neither rises nor sets, a slot plays the
// whole day or not at all as the sun stays. The overview marks the start or end with what the
// slot does and explains it in the cell's tool tip (with every such day of the slot's range),
// the time settings say it in place of the zone, and the selection does what is shown.
// A slot with no city stores no time zone, and one read with a zone but no city drops it.

#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "ui_schedulingsettingswindow.h"

#include "core/core.h"
#include "localzone.h"
#include "platform/scripteddialogseam.h"
#include "scheduling/schedulingfile.h"
#include "scheduling/schedulingrule.h"

#include <QApplication>
#include <QJsonObject>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <ctime>
#include <memory>

namespace {

constexpr int kStartColumn = 5;
constexpr int kEndColumn = 6;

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
    QTableWidgetItem *cell(int row, int column) const
    {
        return overview->table()->item(row, column);
    }
    int activeAt(const QDateTime &moment) const
    {
        return ilo::scheduling::findActiveSchedulingIndex(core.schedulings, moment);
    }
    SchedulingSettingsWindow *openSettings(int row)
    {
        auto *open = overview->table()->cellWidget(row, 1)->findChild<QPushButton *>();
        if (!open)
            return nullptr;
        QTest::mouseClick(open, Qt::LeftButton);
        return overview->settingsWindow();
    }
};

// A slot from sunrise to sunset on one day, kept times 12:00 and 13:00.
void sunSlot(ilo::Scheduling_S &slot, const QDate &day)
{
    ilo::SchedulingSchedule &s = slot.schedule;
    slot.active = true;
    s.startDate = day;
    s.endDate = day;
    s.startSolstice = ilo::SchedulingSchedule::Sunrise;
    s.endSolstice = ilo::SchedulingSchedule::Sunset;
    s.manualStartTime = QTime(12, 0);
    s.manualEndTime = QTime(13, 0);
    s.activeDays.fill(true);
}

void tromso(ilo::SchedulingSchedule &s)
{
    s.country = QStringLiteral("Norway");
    s.state = QStringLiteral("Troms og Finnmark");
    s.city = QStringLiteral("Tromsø");
    s.latitude = 69.6492;
    s.longitude = 18.9553;
    s.timeZoneId = "Europe/Oslo";
}

} // namespace

class TestGuiSunHints : public QObject
{
    Q_OBJECT
private slots:
    void aSlotWithNoCityKeepsNoZone()
    {
        // A fresh slot has none, and writes none.
        const ilo::Scheduling_S fresh;
        QVERIFY(fresh.schedule.timeZoneId.isEmpty());
        const QJsonObject written = ilo::scheduling::scheduleToJson(fresh.schedule);
        QVERIFY(written.contains(QStringLiteral("timeZoneId")));
        QCOMPARE(written.value(QStringLiteral("timeZoneId")).toString(), QString());

        // An earlier version's slot with no city and "Europe/Istanbul": the zone goes; with a
        // city it stays.
        QJsonObject earlier = written;
        earlier.insert(QStringLiteral("timeZoneId"), QStringLiteral("Europe/Istanbul"));
        ilo::SchedulingSchedule read;
        ilo::scheduling::readScheduleJson(read, earlier);
        QVERIFY(read.timeZoneId.isEmpty());
        QCOMPARE(ilo::scheduling::scheduleToJson(read).value(QStringLiteral("timeZoneId")).toString(),
                 QString());
        earlier.insert(QStringLiteral("city"), QStringLiteral("Adalar"));
        ilo::scheduling::readScheduleJson(read, earlier);
        QCOMPARE(read.timeZoneId, QByteArray("Europe/Istanbul"));
    }

    void aSlotWithNoCityShowsNoSunrise()
    {
        Fixture f;
        const QDate day(2025, 3, 20);
        sunSlot(f.core.schedulings[0], day);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));
        // Not 05:56, the sunrise at 0°N 0°E: its kept time, marked.
        QCOMPARE(f.cell(0, kStartColumn)->text(), QStringLiteral("2025-03-20 12:00, no city set"));
        QCOMPARE(f.cell(0, kEndColumn)->text(), QStringLiteral("2025-03-20 13:00, no city set"));
        QVERIFY2(f.cell(0, kStartColumn)->toolTip().contains(QLatin1String("No city is set")),
                 qPrintable(f.cell(0, kStartColumn)->toolTip()));
        // It plays from the kept times.
        QCOMPARE(f.activeAt(QDateTime(day, QTime(5, 57))), -1);
        QCOMPARE(f.activeAt(QDateTime(day, QTime(11, 59))), -1);
        QCOMPARE(f.activeAt(QDateTime(day, QTime(12, 1))), 0);
        QCOMPARE(f.activeAt(QDateTime(day, QTime(13, 1))), -1);

        SchedulingSettingsWindow *settings = f.openSettings(0);
        QVERIFY(settings);
        QTRY_VERIFY(settings->isVisible());
        const Ui::SchedulingSettingsWindow *ui = settings->form();
        QCOMPARE(QTime(ui->sbox_StartHour->value(), ui->sbox_StartMinute->value()), QTime(12, 0));
        QVERIFY2(ui->lbl_TimeZone->toolTip().startsWith(QLatin1String("No city is set")),
                 qPrintable(ui->lbl_TimeZone->toolTip()));
        QVERIFY2(ui->lbl_TimeZone->text().endsWith(QLatin1String(", no city set")),
                 qPrintable(ui->lbl_TimeZone->text()));
    }

    // A day slot (sunrise to sunset) under the midnight sun plays the whole day, and in the
    // polar night not at all; a night slot (sunset to sunrise) the other way round. The cells
    // say so, and the selection does so.
    void polarDaysAreTold_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("nightSlot");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endShown");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("plays");
        QTest::newRow("day slot, midnight sun")
            << QDate(2025, 6, 21) << false << QStringLiteral("00:00, midnight sun: all day")
            << QStringLiteral("23:59, midnight sun: all day")
            << QStringLiteral("Midnight sun in Tromsø on 2025-06-21: the sun neither rises nor "
                              "sets, so the slot plays the whole day.")
            << true;
        QTest::newRow("day slot, polar night")
            << QDate(2025, 12, 21) << false << QStringLiteral("12:00, polar night: skipped")
            << QStringLiteral("13:00, polar night: skipped")
            << QStringLiteral("Polar night in Tromsø on 2025-12-21: the sun neither rises nor "
                              "sets, so the slot does not play that day.")
            << false;
        QTest::newRow("night slot, polar night")
            << QDate(2025, 12, 21) << true << QStringLiteral("00:00, polar night: all day")
            << QStringLiteral("23:59, polar night: all day")
            << QStringLiteral("Polar night in Tromsø on 2025-12-21: the sun neither rises nor "
                              "sets, so the slot plays the whole day.")
            << true;
        QTest::newRow("night slot, midnight sun")
            << QDate(2025, 6, 21) << true << QStringLiteral("12:00, midnight sun: skipped")
            << QStringLiteral("13:00, midnight sun: skipped")
            << QStringLiteral("Midnight sun in Tromsø on 2025-06-21: the sun neither rises nor "
                              "sets, so the slot does not play that day.")
            << false;
    }

    void polarDaysAreTold()
    {
        QFETCH(QDate, day);
        QFETCH(bool, nightSlot);
        QFETCH(QString, startShown);
        QFETCH(QString, endShown);
        QFETCH(QString, words);
        QFETCH(bool, plays);
        Fixture f;
        sunSlot(f.core.schedulings[0], day);
        if (nightSlot) {
            f.core.schedulings[0].schedule.startSolstice = ilo::SchedulingSchedule::Sunset;
            f.core.schedulings[0].schedule.endSolstice = ilo::SchedulingSchedule::Sunrise;
        }
        tromso(f.core.schedulings[0].schedule);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));
        const QString date = day.toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(f.cell(0, kStartColumn)->text(), date + QLatin1Char(' ') + startShown);
        QCOMPARE(f.cell(0, kEndColumn)->text(), date + QLatin1Char(' ') + endShown);
        for (int column : {kStartColumn, kEndColumn})
            QVERIFY2(f.cell(0, column)->toolTip().startsWith(words),
                     qPrintable(f.cell(0, column)->toolTip()));
        for (const QTime &time : {QTime(0, 5), QTime(11, 59), QTime(12, 1), QTime(13, 1), QTime(23, 55)})
            QCOMPARE(f.activeAt(QDateTime(day, time)), plays ? 0 : -1);
        if (nightSlot)
            return;
        const QString mark = startShown.section(QStringLiteral(", "), 1);

        SchedulingSettingsWindow *settings = f.openSettings(0);
        QVERIFY(settings);
        QTRY_VERIFY(settings->isVisible());
        const Ui::SchedulingSettingsWindow *ui = settings->form();
        QCOMPARE(QTime(ui->sbox_StartHour->value(), ui->sbox_StartMinute->value()), QTime(12, 0));
        QCOMPARE(QTime(ui->sbox_EndHour->value(), ui->sbox_EndMinute->value()), QTime(13, 0));
        QVERIFY2(ui->lbl_TimeZone->toolTip().startsWith(words), qPrintable(ui->lbl_TimeZone->toolTip()));
        QVERIFY2(ui->lbl_TimeZone->text().endsWith(QStringLiteral(", ") + mark),
                 qPrintable(ui->lbl_TimeZone->text()));
    }

    // A slot over many months: the days the sun leaves out are counted on its start and named
    // in both cells' tips, with the days it plays whole; the selection agrees on every day.
    void polarDaysInASlotsRangeAreTold_data()
    {
        QTest::addColumn<bool>("nightSlot");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("skippedWhy");
        QTest::addColumn<QString>("wholeWhy");
        QTest::newRow("night slot over the summer") << true << QDate(2025, 3, 1)
                                                    << QDate(2025, 9, 30)
                                                    << QStringLiteral("midnight sun") << QString();
        QTest::newRow("day slot over the winter") << false << QDate(2025, 10, 1)
                                                  << QDate(2026, 2, 28)
                                                  << QStringLiteral("polar night") << QString();
        QTest::newRow("night slot over the winter") << true << QDate(2025, 10, 1)
                                                    << QDate(2026, 2, 28) << QString()
                                                    << QStringLiteral("polar night");
    }

    void polarDaysInASlotsRangeAreTold()
    {
        QFETCH(bool, nightSlot);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, skippedWhy);
        QFETCH(QString, wholeWhy);
        Fixture f;
        ilo::Scheduling_S &slot = f.core.schedulings[0];
        sunSlot(slot, from);
        slot.schedule.endDate = to;
        if (nightSlot) {
            slot.schedule.startSolstice = ilo::SchedulingSchedule::Sunset;
            slot.schedule.endSolstice = ilo::SchedulingSchedule::Sunrise;
        }
        tromso(slot.schedule);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));
        const QString tip = f.cell(0, kStartColumn)->toolTip();
        QCOMPARE(f.cell(0, kEndColumn)->toolTip().section(QLatin1Char('\n'), 1),
                 tip.section(QLatin1Char('\n'), 1));
        // Each day of the range: what the selection does, every five minutes.
        int silentDays = 0;
        int wholeDays = 0;
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            bool any = false;
            bool all = true;
            for (int minute = 0; minute < 24 * 60; minute += 5) {
                const bool on =
                    f.activeAt(QDateTime(day, QTime::fromMSecsSinceStartOfDay(minute * 60000))) == 0;
                any = any || on;
                all = all && on;
            }
            silentDays += any ? 0 : 1;
            wholeDays += all ? 1 : 0;
        }
        static const QRegularExpression line(
            QStringLiteral("(Does not play|Plays the whole day) from (\\S+) to (\\S+) \\((\\d+) days, ([^)]+)\\)\\."));
        int toldSilent = 0;
        int toldWhole = 0;
        for (auto it = line.globalMatch(tip); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int days = m.captured(4).toInt();
            QCOMPARE(QDate::fromString(m.captured(2), Qt::ISODate).daysTo(
                         QDate::fromString(m.captured(3), Qt::ISODate)) + 1, qint64(days));
            if (m.captured(1).startsWith(QLatin1String("Does"))) {
                toldSilent += days;
                QCOMPARE(m.captured(5), skippedWhy);
            } else {
                toldWhole += days;
                QCOMPARE(m.captured(5), wholeWhy);
            }
        }
        QVERIFY2(skippedWhy.isEmpty() == (toldSilent == 0), qPrintable(tip));
        QVERIFY2(wholeWhy.isEmpty() == (toldWhole == 0), qPrintable(tip));
        // The overview tells the days the selection leaves silent or plays whole (a day whose
        // window a sun time opens may still fill the day when the nights around it do).
        QCOMPARE(toldSilent, silentDays);
        QVERIFY2(toldWhole <= wholeDays, qPrintable(tip));
        if (toldSilent > 0)
            QVERIFY2(f.cell(0, kStartColumn)->text().endsWith(
                         QStringLiteral(", skipped on %1 days").arg(toldSilent)),
                     qPrintable(f.cell(0, kStartColumn)->text()));
    }

    // A slot nobody set up ends at a sunrise with no city: it carries no mark until it is set
    // up, and then does.
    void anUntouchedSlotIsNotMarked()
    {
        Fixture f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));
        const ilo::SchedulingSchedule &s = f.core.schedulings[1].schedule;
        QCOMPARE(ilo::scheduling::sideSun(s, false, s.endDate), ilo::scheduling::SideSun::NoPlace);
        const QString shown = s.endDate.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 13:00");
        QCOMPARE(f.cell(1, kEndColumn)->text(), shown);
        QVERIFY(!f.cell(1, kEndColumn)->toolTip().contains(QLatin1String("No city is set")));

        auto *active = f.overview->table()->cellWidget(1, 0)->findChild<QCheckBox *>();
        QVERIFY(active);
        QTest::mouseClick(active, Qt::LeftButton);
        QVERIFY(f.core.schedulings[1].active);
        QCOMPARE(f.cell(1, kEndColumn)->text(), shown + QStringLiteral(", no city set"));
        QVERIFY(f.cell(1, kEndColumn)->toolTip().contains(QLatin1String("No city is set")));
    }

    // A day with a sunrise and a sunset in Tromsø: no mark, the sun's times.
    void anOrdinaryDayIsNotMarked()
    {
        Fixture f;
        const QDate day(2025, 3, 20);
        sunSlot(f.core.schedulings[0], day);
        tromso(f.core.schedulings[0].schedule);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(f.overview.get()));
        const QString start = f.cell(0, kStartColumn)->text();
        QVERIFY2(!start.contains(QLatin1Char(',')) && !start.endsWith(QLatin1String("12:00")),
                 qPrintable(start));
    }
};

int main(int argc, char *argv[])
{
    qputenv("TZ", "Europe/Oslo");
    tzset();
    QApplication app(argc, argv);
    TestGuiSunHints test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_sunhints.moc"
