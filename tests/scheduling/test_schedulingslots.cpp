// Numbering and deleting slots, and when the evaluation hands a playlist to the renderer.

#include "scheduling/schedulingslots.h"

#include <QTest>

#include <memory>

using namespace ilo::scheduling;

// Each test builds its own table and numbers it first, so no state passes from one test to the
// next. The deletion, selection and in-use tests work on zero-based indexes, while the names and
// row titles count from one.
class TestSchedulingSlots : public QObject {
    Q_OBJECT
private slots:
    void numbering();
    void deleteExample();
    // Qt Test pairs a function ending in _data with the test of the same name by that name alone
    // and runs the test once per row, so both must be renamed together.
    void deleteRefused_data();
    void deleteRefused();
    void selectionAfterDeleting_data();
    void selectionAfterDeleting();
    void evaluatorHandsOverOnChangesOnly();
    void slotsInUse_data();
    void slotsInUse();
};

void TestSchedulingSlots::numbering()
{
    const auto table = std::make_unique<SchedulingTable>();
    numberSlots(*table);
    QCOMPARE((*table)[0].name, QStringLiteral("New Scheduling 1"));
    QCOMPARE((*table)[149].name, QStringLiteral("New Scheduling 150"));
    // Priorities start out distinct, from 1 for index 0 to 150 for index 149.
    for (int i = 0; i < 150; ++i)
        QCOMPARE((*table)[size_t(i)].priority, i + 1);
}

void TestSchedulingSlots::deleteExample()
{
    const auto table = std::make_unique<SchedulingTable>();
    numberSlots(*table);
    auto &t = *table;
    // Index 3 keeps its default name and index 4 gets a typed one, because deletion treats the two
    // kinds of name differently when the slots move down.
    t[3].playlistFilePath = QStringLiteral("/p/three.hpn");
    t[3].active = true;
    t[3].blockColor = QColor(1, 2, 3);
    t[4].name = QStringLiteral("Typed");
    t[4].schedule.city = QStringLiteral("Izmir");
    t[149].active = true;

    // Deletes index 2 with five slots shown. Later slots move down by one, so old index 3 lands on
    // 2 and old 149 on 148.
    QVERIFY(deleteSchedulingSlot(t, 2, 5));
    QCOMPARE(t[2].name, QStringLiteral("New Scheduling 3")); // default name follows its number
    QCOMPARE(t[2].playlistFilePath, QStringLiteral("/p/three.hpn"));
    QCOMPARE(t[2].active, true);
    QCOMPARE(t[2].blockColor, QColor(1, 2, 3));
    // A typed name moves with its slot unchanged, unlike the default name above.
    QCOMPARE(t[3].name, QStringLiteral("Typed"));
    QCOMPARE(t[3].schedule.city, QStringLiteral("Izmir"));
    // The place freed at the end is filled with a fresh slot that has the default name and
    // priority for its position, and is inactive although the old last slot was active.
    QCOMPARE(t[149].name, QStringLiteral("New Scheduling 150"));
    QCOMPARE(t[149].priority, 150);
    QCOMPARE(t[149].active, false);
    QCOMPARE(t[148].active, true); // moved down
    // Priorities above the deleted one (3) drop by one.
    QCOMPARE(t[0].priority, 1);
    QCOMPARE(t[1].priority, 2);
    // The moved slot had priority 4 and now has 3, which closes the gap the deleted slot left; 1
    // and 2 lie below it and stay.
    QCOMPARE(t[2].priority, 3);
    QCOMPARE(t[3].priority, 4);
    QCOMPARE(t[148].priority, 149);
}

void TestSchedulingSlots::deleteRefused_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("visible");
    // The only slot shown cannot be deleted, even though its index is valid.
    QTest::newRow("one shown") << 0 << 1;
    QTest::newRow("negative") << -1 << 5;
    // With five slots shown the valid indexes are 0 to 4, so 5 is the first hidden one.
    QTest::newRow("hidden slot") << 5 << 5;
    QTest::newRow("past the end") << 150 << 150;
}

void TestSchedulingSlots::deleteRefused()
{
    QFETCH(int, index);
    QFETCH(int, visible);
    const auto table = std::make_unique<SchedulingTable>();
    numberSlots(*table);
    QVERIFY(!deleteSchedulingSlot(*table, index, visible));
    QCOMPARE((*table)[0].name, QStringLiteral("New Scheduling 1"));
    QCOMPARE((*table)[5].priority, 6);
}

void TestSchedulingSlots::selectionAfterDeleting_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("expected");
    // Four slots remain, so index 4 is no longer shown and the selection steps back to 3.
    QTest::newRow("selected last shown deleted") << 4 << 4 << 5 << 3;
    QTest::newRow("earlier slot deleted") << 3 << 1 << 5 << 2;
    QTest::newRow("later slot deleted") << 1 << 3 << 5 << 1;
    // The index stays at 2, which now holds the slot that followed the deleted one.
    QTest::newRow("selected middle deleted") << 2 << 2 << 5 << 2;
    QTest::newRow("two shown, first deleted") << 0 << 0 << 2 << 0;
}

void TestSchedulingSlots::selectionAfterDeleting()
{
    QFETCH(int, selected);
    QFETCH(int, deleted);
    QFETCH(int, visible);
    QFETCH(int, expected);
    QCOMPARE(selectionAfterDelete(selected, deleted, visible), expected);
}

void TestSchedulingSlots::evaluatorHandsOverOnChangesOnly()
{
    const auto table = std::make_unique<SchedulingTable>();
    numberSlots(*table);
    auto &t = *table;
    t[4].active = true;
    t[4].schedule.playForever = true;
    t[4].playlistFilePath = QStringLiteral("/a.hpn");
    const QDateTime now(QDate(2025, 6, 4), QTime(12, 0));

    ScheduleEvaluator evaluator;
    // -2 means not evaluated yet and differs from -1 for no winner, so even a first result without
    // a winner counts as a change.
    QCOMPARE(evaluator.lastActiveIndex(), -2);
    // Not playing and never evaluated: the empty playlist once.
    QVERIFY(evaluator.evaluate(t, false, now).handOver);
    QCOMPARE(evaluator.lastActiveIndex(), -1);
    QVERIFY(!evaluator.evaluate(t, false, now).handOver);

    ScheduleEvaluator::Decision d = evaluator.evaluate(t, true, now);
    QVERIFY(d.handOver);
    QCOMPARE(d.index, 4);
    QCOMPARE(d.playlistPath, QStringLiteral("/a.hpn"));
    QVERIFY(!evaluator.evaluate(t, true, now).handOver); // same winner: once only

    // Another playlist for the active slot is handed over at once.
    t[4].playlistFilePath = QStringLiteral("/b.hpn");
    d = evaluator.evaluate(t, true, now);
    QVERIFY(d.handOver);
    QCOMPARE(d.playlistPath, QStringLiteral("/b.hpn"));

    // A restored project (or a click on the box) forces the next hand-over.
    evaluator.restart();
    // Winner and path are unchanged here, so without the restart this call would hand nothing
    // over.
    QVERIFY(evaluator.evaluate(t, true, now).handOver);

    // No winner: the empty playlist, which returns the live scenes.
    t[4].active = false;
    d = evaluator.evaluate(t, true, now);
    QVERIFY(d.handOver);
    QCOMPARE(d.index, -1);
    QVERIFY(d.playlistPath.isEmpty());
    QVERIFY(!evaluator.evaluate(t, true, now).handOver);

    // Switching playback off after a winner hands the empty playlist over once.
    t[4].active = true;
    QVERIFY(evaluator.evaluate(t, true, now).handOver);
    QVERIFY(evaluator.evaluate(t, false, now).handOver);
    QVERIFY(!evaluator.evaluate(t, false, now).handOver);
}

void TestSchedulingSlots::slotsInUse_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("expected");
    // The order matters: the switch in slotsInUse() uses these values as bare numbers, None being
    // 0 and Dates 8.
    enum { None, Active, Playlist, NoPlaylist, Name, Priority, Colour, BlockColour, Dates };
    QTest::newRow("numbered defaults: three") << 0 << int(None) << 3;
    // The count runs up to the last slot in use but never below three, so index 1 gives 3 and
    // index 3 gives 4.
    QTest::newRow("slot 2 in use: three") << 1 << int(Active) << 3;
    QTest::newRow("active slot 4") << 3 << int(Active) << 4;
    QTest::newRow("playlist in slot 40") << 39 << int(Playlist) << 40;
    QTest::newRow("\"NaN\" playlist is none") << 39 << int(NoPlaylist) << 3;
    QTest::newRow("renamed slot 7") << 6 << int(Name) << 7;
    QTest::newRow("priority of slot 12") << 11 << int(Priority) << 12;
    QTest::newRow("colour of slot 9") << 8 << int(Colour) << 9;
    QTest::newRow("block colour of slot 150") << 149 << int(BlockColour) << 150;
    QTest::newRow("dates alone: default") << 20 << int(Dates) << 3;
}

void TestSchedulingSlots::slotsInUse()
{
    QFETCH(int, index);
    QFETCH(int, change);
    QFETCH(int, expected);
    const auto table = std::make_unique<SchedulingTable>();
    numberSlots(*table);
    ilo::Scheduling_S &slot = (*table)[size_t(index)];
    switch (change) {
    case 1: slot.active = true; break;
    case 2: slot.playlistFilePath = QStringLiteral("/shows/late.hpn"); break;
    case 3: slot.playlistFilePath = QStringLiteral("NaN"); break;
    case 4: slot.name = QStringLiteral("Late show"); break;
    // Index 11 is numbered with priority 12, so 2 is a changed value and marks the slot as used.
    case 5: slot.priority = 2; break;
    case 6: slot.color = QColor(1, 2, 3); break;
    case 7: slot.blockColor = QColor(4, 5, 6); break;
    case 8: slot.schedule.startDate = QDate(2020, 1, 1); break;
    default: break;
    }
    QCOMPARE(slotsInUseCount(*table), expected);
}

// The tests open no window, and QColor is a plain value that works without a GUI application.
QTEST_GUILESS_MAIN(TestSchedulingSlots)
#include "test_schedulingslots.moc"
