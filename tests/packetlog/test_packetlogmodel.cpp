#include "packetlog/packetlogmodel.h"
#include "packetlog/packetnames.h"
#include "recordfactory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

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
