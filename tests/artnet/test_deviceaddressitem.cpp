/*
 * Checks how table items sort device rows: by numeric address, then universe, bind index and
 * direction. An item holds a row index into the core's device list, and the comparison reads both
 * rows from there; when one side has no such row, the items' texts are compared instead.
 */
#include "artnet/deviceaddressitem.h"
#include "core/core.h"

#include <QTest>

class TestDeviceAddressItem : public QObject
{
    Q_OBJECT

private:
    static ilo::DeviceManagerEntry row(const QString &ip, int universe = 0, int bindIndex = 0,
                                       bool isInput = false)
    {
        ilo::DeviceManagerEntry entry;
        entry.ip = ip;
        entry.universeNumber = universe;
        entry.bindIndex = bindIndex;
        entry.isInput = isInput;
        entry.port = 6454;
        return entry;
    }

private slots:
    void order_data()
    {
        QTest::addColumn<ilo::DeviceManagerEntry>("first");
        QTest::addColumn<ilo::DeviceManagerEntry>("second");
        QTest::newRow("address as a number") << row("10.0.0.9") << row("10.0.0.10");
        QTest::newRow("across octets") << row("9.255.255.255") << row("10.0.0.0");
        QTest::newRow("unparsable address sorts as 0") << row("a.b.c.d") << row("0.0.0.1");
        QTest::newRow("then universe") << row("10.0.0.1", 2) << row("10.0.0.1", 16);
        QTest::newRow("then bind index") << row("10.0.0.1", 2, 0) << row("10.0.0.1", 2, 1);
        QTest::newRow("output before input") << row("10.0.0.1", 2, 1) << row("10.0.0.1", 2, 1, true);
    }
    void order()
    {
        QFETCH(ilo::DeviceManagerEntry, first);
        QFETCH(ilo::DeviceManagerEntry, second);
        Core core;
        // Stored in reverse, so that comparing mere row indexes would give the wrong answer.
        core.devices = {second, first};
        const DeviceAddressItem a(&core, 1);
        const DeviceAddressItem b(&core, 0);
        QCOMPARE(a.text(), first.ip);
        QVERIFY(a < b);
        // A sort needs a strict order, so the swapped comparison must be false.
        QVERIFY(!(b < a));
    }

    void outsideTheTableComparesText()
    {
        Core core;
        core.devices = {row("10.0.0.10")};
        const DeviceAddressItem inside(&core, 0);
        // The table has one row, so index 5 yields an empty text, which sorts before any address.
        const DeviceAddressItem outside(&core, 5);
        QVERIFY(outside.text().isEmpty());
        QVERIFY(outside < inside);
        QTableWidgetItem plain(QStringLiteral("2"));
        QVERIFY(inside < plain); // "10.0.0.10" < "2" as text
    }
};

QTEST_MAIN(TestDeviceAddressItem)
#include "test_deviceaddressitem.moc"
