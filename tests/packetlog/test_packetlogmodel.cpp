#include "packetlog/packetfilter.h"
#include "packetlog/packetlogmodel.h"
#include "packetlog/packetnames.h"
#include "recordfactory.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace PacketLog;
using recordfactory::ip;
using recordfactory::record;

namespace {

QList<PacketRecord> batchOf(int count, Outcome outcome = Outcome::Ok)
{
    QList<PacketRecord> batch;
    batch.reserve(count);
    const PacketRecord r = record(recordfactory::artDmx(40, 1), outcome);
    for (int i = 0; i < count; ++i)
        batch.append(r);
    return batch;
}


// What a view holds of a row: every column's display text.
QString rowText(const QAbstractItemModel &model, int row)
{
    QStringList columns;
    for (int column = 0; column < model.columnCount(); ++column)
        columns << model.data(model.index(row, column)).toString();
    return columns.join(u'|');
}

// The rows as a view learns them from the model's notices alone.
class ViewMirror : public QObject
{
public:
    explicit ViewMirror(QAbstractItemModel *model) : m_model(model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last; ++row)
                        rows.insert(row, rowText(*m_model, row));
                    ++insertions;
                    if (rows.size() != m_model->rowCount())
                        broken = true;
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &top, const QModelIndex &bottom) {
                    for (int row = top.row(); row <= bottom.row() && row < rows.size(); ++row)
                        rows[row] = rowText(*m_model, row);
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            rows.clear();
            for (int row = 0; row < m_model->rowCount(); ++row)
                rows.append(rowText(*m_model, row));
        });
    }
    QStringList rows;
    int insertions = 0;
    bool broken = false;

private:
    QAbstractItemModel *m_model;
};

// Records inserted one at a time in time order, each after every held record of its time or
// earlier: the order the log has always shown, kept as the reference for the merged insertion.
void insertOneAtATime(QList<PacketRecord> &held, QList<PacketRecord> batch, QList<bool> &isNew)
{
    std::stable_sort(batch.begin(), batch.end(), [](const PacketRecord &a, const PacketRecord &b) {
        return a.timestamp < b.timestamp;
    });
    isNew.fill(false, held.size());
    for (const PacketRecord &record : std::as_const(batch)) {
        int at = int(held.size());
        while (at > 0 && held.at(at - 1).timestamp > record.timestamp)
            --at;
        held.insert(at, record);
        isNew.insert(at, true);
    }
}

struct Arrival
{
    qint64 time;
    bool captured;
    Outcome outcome;
};

PacketRecord arrived(const Arrival &a, int serial)
{
    PacketRecord r = record(recordfactory::artDmx(40 + serial % 200, quint16(serial % 512)),
                            a.outcome);
    r.timestamp = a.time;
    r.byCapture = a.captured ? 1 : 0;
    r.wireLength = quint16(40 + serial); // tells equal records apart
    if (a.captured)
        r.srcIp = ip("10.99.0.1");
    return r;
}

// Batches of a live log: each 33 ms frame sends `universes` records stamped with the frame's
// time (plus `spread` ms, one more every few universes), and adapter copies of frame f - lag
// stamped up to `older` ms before their records arrive with them, in a shuffled order.
QList<QList<Arrival>> liveBatches(int frames, int universes, int lag, int spread, int older,
                                  quint32 seed)
{
    QRandomGenerator random(seed);
    QList<QList<Arrival>> batches;
    for (int f = 0; f < frames; ++f) {
        QList<Arrival> batch;
        for (int u = 0; u < universes; ++u) {
            const Outcome outcome = random.bounded(7) == 0 ? Outcome::Failed : Outcome::Ok;
            batch.append({1000 + f * 33 + (spread ? u * spread / universes : 0), false, outcome});
        }
        if (f >= lag) {
            const int copyOf = f - lag;
            for (int u = 0; u < universes; ++u) {
                const qint64 own = 1000 + copyOf * 33 + (spread ? u * spread / universes : 0);
                batch.append({own - (older ? qint64(random.bounded(older + 1)) : 0), true,
                              Outcome::Ok});
            }
        }
        for (int i = int(batch.size()) - 1; i > 0; --i)
            batch.swapItemsAt(i, int(random.bounded(i + 1)));
        batches.append(batch);
    }
    return batches;
}

} // namespace


class TestPacketLogModel : public QObject
{
    Q_OBJECT
private slots:
    void columnsAndRoles()
    {
        PacketLogModel model;
        QAbstractItemModelTester tester(&model);
        PacketRecord out = record(recordfactory::artDmx(530, 1));
        PacketRecord failed = out;
        failed.outcome = Outcome::Failed;
        failed.errorCode = 10065;
        PacketRecord withheld = out;
        withheld.outcome = Outcome::NotSent;
        withheld.skipReason = SkipReason::DeviceOffline;
        PacketRecord in;
        in.timestamp = out.timestamp;
        in.direction = Direction::In;
        in.srcIp = 0;
        in.dstIp = ip("10.99.0.1"); // captured between two other hosts: this computer's side
        in.byCapture = 1;
        in.wireLength = 60;
        model.appendRecords({out, failed, withheld, in});
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QCOMPARE(model.data(model.index(0, 0)).toInt(), 1);
        QCOMPARE(model.data(model.index(0, 1)).toString(),
                 QDateTime::fromMSecsSinceEpoch(out.timestamp).toString("HH:mm:ss.zzz"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("ILO"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("10.99.0.2"));
        QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("ArtDmx"));
        QCOMPARE(model.data(model.index(0, 5)).toInt(), 530);
        QCOMPARE(model.data(model.index(0, 6)).toString(), infoText(out));
        QCOMPARE(model.data(model.index(3, 2)).toString(), QStringLiteral("-"));
        QCOMPARE(model.data(model.index(3, 3)).toString(), QStringLiteral("ILO (adapter)"));
        QCOMPARE(model.data(model.index(0, 0), Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(235, 235, 235));
        QCOMPARE(model.data(model.index(1, 4), Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(255, 96, 96));
        QVERIFY(model.data(model.index(1, 0), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model.data(model.index(0, 0), Qt::FontRole).isValid());
        QCOMPARE(model.data(model.index(1, 2), Qt::ToolTipRole).toString(),
                 infoText(failed) + "\n\n" + errorCodeExplanation(10065));
        QCOMPARE(model.data(model.index(2, 2), Qt::ToolTipRole).toString(), infoText(withheld));
        QVERIFY(!model.data(model.index(0, 0), Qt::TextAlignmentRole).isValid());
        QCOMPARE(model.problemCount(), 2);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("No."));
        QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Info"));
        QVERIFY(!model.headerData(7, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(!model.recordAt(-1));
        QVERIFY(!model.recordAt(4));
    }

    void trimKeepsNumbersAndProblems()
    {
        PacketLogModel model;
        model.appendRecords(batchOf(10, Outcome::NotSent));
        model.appendRecords(batchOf(PacketLogModel::kRecordCap - 10));
        QCOMPARE(model.totalCount(), qint64(400000));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.appendRecords(batchOf(10));
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.totalCount(), qint64(350010));
        QCOMPARE(model.data(model.index(0, 0)).toInt(), 50001);
        QCOMPARE(model.problemCount(), 10); // the dropped problems still count
    }

    // A capture that runs for hours (a show's thinned ArtDmx and the adapter's copies, batch
    // after batch, some of them older than the newest row) keeps the table's memory within its
    // cap: the records and the visible rows never take room for more than the cap holds.
    void memoryStaysWithinTheCap_data()
    {
        QTest::addColumn<bool>("late");
        QTest::newRow("in order") << false;
        QTest::newRow("copies arriving late") << true;
    }
    void memoryStaysWithinTheCap()
    {
        QFETCH(bool, late);
        const int cap = 40000;
        PacketLogModel model;
        model.setRecordCap(cap, 5000);
        qint64 time = 1700000000000;
        qsizetype most = 0;
        for (int round = 0; round < 400; ++round) {
            QList<PacketRecord> batch;
            for (int i = 0; i < 500; ++i) {
                PacketRecord r = record(recordfactory::artDmx(530, quint16(i % 9)));
                r.timestamp = time + i / 9 - (late && i % 2 ? 40 : 0);
                batch.append(r);
            }
            time += 56;
            model.appendRecords(batch);
            most = qMax(most, model.allRecords().capacity());
            QVERIFY(model.totalCount() <= cap);
        }
        QCOMPARE(model.firstNumber() - 1 + model.totalCount(), qint64(400 * 500));
        QVERIFY2(most <= cap, qPrintable(QString::number(most)));
    }

    void openedFileMayExceedTheCapOnce()
    {
        PacketLogModel model;
        model.appendRecords(batchOf(420000));
        QCOMPARE(model.totalCount(), qint64(420000));
        model.appendRecords(batchOf(1));
        QCOMPARE(model.totalCount(), qint64(370001));
        QCOMPARE(model.data(model.index(0, 0)).toInt(), 50001);
    }

    void filteredBatchesNotifyOnlyVisibleRows()
    {
        PacketLogModel model;
        QAbstractItemModelTester tester(&model);
        QVERIFY(model.setFilterExpression(QStringLiteral("ilo.outcome == failed")));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.appendRecords(batchOf(5, Outcome::NotSent));
        QCOMPARE(model.totalCount(), qint64(5));
        QCOMPARE(model.visibleCount(), qint64(0));
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(model.problemCount(), 5);
        model.appendRecords(batchOf(3, Outcome::Failed) + batchOf(2));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(inserted.first().at(2).toInt(), 2);
        QCOMPARE(model.data(model.index(0, 0)).toInt(), 6); // numbered in the record list

        QString error;
        QVERIFY(!model.setFilterExpression(QStringLiteral("(ilo.dir == in"), &error));
        QCOMPARE(error, QStringLiteral("Missing ')'."));
        QCOMPARE(model.rowCount(), 10);
        QVERIFY(model.setFilterExpression(QStringLiteral("  ")));
        QCOMPARE(model.rowCount(), 10);
        QVERIFY(model.setFilterExpression(QStringLiteral("partial")));
        QCOMPARE(model.rowCount(), 0);
        model.clear();
        QCOMPARE(model.problemCount(), 0);
        QCOMPARE(model.totalCount(), qint64(0));
        model.appendRecords({record(QByteArray(), Outcome::Partial)});
        QCOMPARE(model.rowCount(), 1); // the filter stayed
        model.appendRecords({});
    }

    // With adapter capture a datagram of the program is held twice: its own record, and the
    // frame taken off the wire, which arrives later (another thread, the capture's buffering)
    // although it is older. Rows stand in time order whichever batch brings a record, records of
    // one time keep the order they came in, each row says which kind it is on this computer's
    // side, the numbers follow the rows (a hidden record still takes its number), and every
    // row's info text is its own record's.
    void rowsStandInTimeOrder_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("oneBatch");
        QTest::addColumn<QList<int>>("numbers"); // the "No." of each visible row
        QTest::newRow("frames in a later batch") << QString() << false << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("all in one batch") << QString() << true << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("own records shown only") << QStringLiteral("ilo.source == ilo") << false
                                                << QList<int>{2, 3, 6};
    }

    void rowsStandInTimeOrder()
    {
        QFETCH(QString, filter);
        QFETCH(bool, oneBatch);
        QFETCH(QList<int>, numbers);
        // (No item model tester here: it takes the renumbering of the rows after an inserted
        // one for a changed row.)
        PacketLogModel model;
        QVERIFY(model.setFilterExpression(filter));
        const auto own = [](qint64 time) {
            PacketRecord r = record(recordfactory::artDmx(48, 1));
            r.timestamp = time;
            return r;
        };
        const auto frame = [](qint64 time) {
            PacketRecord r = record(recordfactory::artDmx(48, 1));
            r.timestamp = time;
            r.byCapture = 1;
            r.srcIp = ip("10.99.0.1");
            r.wireLength = 90;
            return r;
        };
        const QList<PacketRecord> sent{own(1000), own(1033), own(1066)};
        const QList<PacketRecord> seen{frame(999), frame(1033), frame(1065)};
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        if (oneBatch) {
            model.appendRecords(sent + seen);
        } else {
            model.appendRecords(sent);
            for (int row = 0; row < model.rowCount(); ++row)
                model.data(model.index(row, 6)); // fills the info cache
            model.appendRecords(seen);
        }
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.totalCount(), qint64(6));
        QCOMPARE(model.capturedCount(), qint64(3));
        // Time order; the frame stamped 1033 came after the record of that time.
        const QList<qint64> times{999, 1000, 1033, 1033, 1065, 1066};
        const QList<int> lengths{90, 48, 48, 90, 90, 48};
        QStringList kinds;
        QList<int> shownNumbers;
        for (int row = 0; row < model.rowCount(); ++row) {
            const PacketRecord *r = model.recordAt(row);
            QVERIFY(r);
            const int index = model.data(model.index(row, 0)).toInt() - 1;
            QCOMPARE(r->timestamp, times.at(index));
            QCOMPARE(model.data(model.index(row, 5)).toInt(), lengths.at(index));
            QCOMPARE(model.data(model.index(row, 6)).toString(), infoText(*r));
            kinds << model.data(model.index(row, 2)).toString();
            shownNumbers << index + 1;
        }
        QCOMPARE(shownNumbers, numbers);
        QStringList expected;
        for (int number : numbers)
            expected << (lengths.at(number - 1) == 90 ? QStringLiteral("ILO (adapter)") : QStringLiteral("ILO"));
        QCOMPARE(kinds, expected);
    }

    // Records older than the newest row are merged in: the rows, their order, numbers and texts
    // are those of inserting the records one at a time, the view learns them through one notice
    // per run of new rows next to each other, and what it learns is what the model holds.
    void olderRecordsMergeAsIfInsertedOneAtATime_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<QList<Arrival>>>("batches");
        const QString all;
        const QString own = QStringLiteral("ilo.source == ilo");
        const QString failed = QStringLiteral("ilo.outcome == failed");
        const QString info = QStringLiteral("7"); // info texts holding a 7
        QTest::newRow("copies in the same batch") << all << liveBatches(6, 8, 0, 0, 2, 1);
        QTest::newRow("copies a frame late") << all << liveBatches(6, 8, 1, 0, 2, 2);
        QTest::newRow("copies two frames late") << all << liveBatches(6, 16, 2, 5, 3, 3);
        QTest::newRow("spread frames, copies interleaved") << all << liveBatches(8, 24, 1, 20, 6, 4);
        QTest::newRow("equal times only") << all << liveBatches(5, 6, 1, 0, 0, 5);
        QTest::newRow("own records shown") << own << liveBatches(6, 12, 1, 9, 3, 6);
        QTest::newRow("failed only") << failed << liveBatches(6, 12, 1, 9, 3, 7);
        QTest::newRow("by info text") << info << liveBatches(5, 10, 1, 4, 2, 8);
        QTest::newRow("64 universes") << all << liveBatches(4, 64, 1, 3, 2, 9);
        // Hand-made: older than everything held, partly newer than the tail, ties at both ends.
        const QList<QList<Arrival>> edges{
            {{100, false, Outcome::Ok}, {105, false, Outcome::Ok}, {105, false, Outcome::Ok}},
            {{50, true, Outcome::Ok}, {105, true, Outcome::Ok}, {200, true, Outcome::Ok}},
            {{100, true, Outcome::NotSent}, {100, false, Outcome::Ok}, {49, true, Outcome::Ok},
             {300, false, Outcome::Ok}},
            {{200, true, Outcome::Ok}, {10, false, Outcome::Failed}},
            {},
            {{300, false, Outcome::Ok}, {301, false, Outcome::Ok}},
        };
        QTest::newRow("edges") << all << edges;
        QTest::newRow("edges, failed only") << failed << edges;
    }
    void olderRecordsMergeAsIfInsertedOneAtATime()
    {
        QFETCH(QString, filter);
        QFETCH(QList<QList<Arrival>>, batches);
        PacketLogModel model;
        QVERIFY(model.setFilterExpression(filter));
        PacketFilter shown;
        QVERIFY(shown.setExpression(filter));
        ViewMirror view(&model);
        QList<PacketRecord> reference;
        int serial = 0;
        for (const QList<Arrival> &arrivals : std::as_const(batches)) {
            QList<PacketRecord> batch;
            for (const Arrival &a : arrivals)
                batch.append(arrived(a, serial++));
            // A view asks for the info texts of the rows it shows before the next batch.
            for (int row = 0; row < model.rowCount(); row += 3)
                model.data(model.index(row, 6));
            QList<bool> isNew;
            insertOneAtATime(reference, batch, isNew);
            QList<int> rows;
            int runs = 0;
            bool lastNew = false;
            for (int i = 0; i < reference.size(); ++i) {
                if (!shown.matches(reference.at(i),
                                   shown.needsInfoText() ? infoText(reference.at(i)) : QString()))
                    continue;
                rows.append(i);
                runs += isNew.at(i) && !lastNew ? 1 : 0;
                lastNew = isNew.at(i);
            }
            view.insertions = 0;
            model.appendRecords(batch);
            QVERIFY(!view.broken);
            QCOMPARE(model.allRecords().size(), reference.size());
            QVERIFY(std::memcmp(model.allRecords().constData(), reference.constData(),
                                size_t(reference.size()) * sizeof(PacketRecord))
                    == 0);
            QCOMPARE(model.rowCount(), int(rows.size()));
            for (int row = 0; row < rows.size(); ++row) {
                const PacketRecord &expected = reference.at(rows.at(row));
                QCOMPARE(model.data(model.index(row, 0)).toInt(), rows.at(row) + 1);
                QVERIFY(std::memcmp(model.recordAt(row), &expected, sizeof(PacketRecord)) == 0);
                QCOMPARE(model.data(model.index(row, 6)).toString(), infoText(expected));
                QCOMPARE(model.data(model.index(row, 5)).toInt(), int(expected.wireLength));
            }
            QStringList now;
            for (int row = 0; row < model.rowCount(); ++row)
                now << rowText(model, row);
            QCOMPARE(view.rows, now);
            QCOMPARE(view.insertions, runs);
        }
    }

    void infoCacheIsDroppedWhole()
    {
        PacketLogModel model;
        model.appendRecords(batchOf(8200));
        for (int i = 0; i < 8192; ++i)
            model.cachedInfo(i);
        QCOMPARE(model.infoCacheSize(), 8192);
        model.cachedInfo(0);
        QCOMPARE(model.infoCacheSize(), 8192); // a hit adds nothing
        model.cachedInfo(8192);
        QCOMPARE(model.infoCacheSize(), 1);
    }
};

QTEST_MAIN(TestPacketLogModel)
#include "test_packetlogmodel.moc"
