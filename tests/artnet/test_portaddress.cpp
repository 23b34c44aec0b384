/*
 * Checks that Net, SubNet and Universe pack into one 15-bit port number and split back unchanged,
 * that oversized parts are cut to their own bits, and that numbers format as hex list text.
 */
#include "artnet/portaddress.h"
#include "core/model/artnet.h"

#include <QTest>

class TestPortAddress : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("subNet");
        QTest::addColumn<int>("universe");
        QTest::addColumn<int>("port");
        QTest::newRow("zero") << 0 << 0 << 0 << 0;
        // Three different digits, one per part in hex, reveal any mix-up of position.
        QTest::newRow("mixed") << 1 << 2 << 3 << 0x123;
        QTest::newRow("highest") << 127 << 15 << 15 << 32767;
    }
    void roundTrip()
    {
        QFETCH(int, net);
        QFETCH(int, subNet);
        QFETCH(int, universe);
        QFETCH(int, port);
        QCOMPARE(ilo::artnet::portAddress(net, subNet, universe), port);
        const auto parts = ilo::splitPortNumber(port);
        QCOMPARE(parts.net, net);
        QCOMPARE(parts.subNet, subNet);
        QCOMPARE(parts.universe, universe);
    }
    void outOfRangePartsStayInTheirBits()
    {
        // A universe of 16 must not spill into the SubNet, nor a Net of 128 past 15 bits.
        QCOMPARE(ilo::artnet::portAddress(0, 0, 16), 0);
        QCOMPARE(ilo::artnet::portAddress(128, 0, 0), 0);
        // Bit 15 lies above the Net's seven bits and is dropped: 0x8101 is read as 0x0101, so Net
        // is 1 and not 129.
        QCOMPARE(ilo::splitPortNumber(0x8000 | 0x0101).net, 1);
    }
    void hexText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Short values are padded to two digits, while longer ones grow without being cut.
        QTest::newRow("one digit") << 10 << "0X0A";
        QTest::newRow("two digits") << 255 << "0XFF";
        QTest::newRow("three digits") << 0x1ab << "0X1AB";
    }
    void hexText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(ilo::hexListText(value), text);
    }
};

QTEST_GUILESS_MAIN(TestPortAddress)
#include "test_portaddress.moc"
