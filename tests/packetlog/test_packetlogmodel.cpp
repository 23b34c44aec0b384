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
        in.direction = Direction::In;
        in.srcIp = 0;
        in.dstIp = ip("10.99.0.1"); // captured between two other hosts still reads "ILO"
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
        QCOMPARE(model.data(model.index(3, 3)).toString(), QStringLiteral("ILO"));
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
