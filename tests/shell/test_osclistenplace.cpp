// Where the OSC listener binds for each choice, over made-up adapters: nothing when remote control
// is off, the any-address for every address, and for one adapter the chosen address while that
// adapter holds it, else the adapter's first address, else the chosen address under another name,
// else nothing (the adapter is gone).

#include "shell/osclistenplace.h"

#include <QTest>

using ilo::AdapterAddress;
using ilo::OscListenChoice;
using ilo::OscListenMode;

namespace {

OscListenChoice oneAdapter(const QString &name, const QString &address)
{
    OscListenChoice choice;
    choice.mode = OscListenMode::OneAdapter;
    choice.adapterName = name;
    choice.adapterAddress = address;
    return choice;
}

const QList<AdapterAddress> kAdapters{{"lo", QHostAddress("127.0.0.1")},
                                      {"eth0", QHostAddress("192.168.1.10")},
                                      {"eth0", QHostAddress("10.0.0.5")},
                                      {"wlan0", QHostAddress("172.16.0.9")}};

} // namespace

class TestOscListenPlace : public QObject
{
    Q_OBJECT

private slots:
    void bindAddress_data()
    {
        QTest::addColumn<OscListenChoice>("choice");
        QTest::addColumn<QString>("bound"); // empty: no socket
        OscListenChoice off;
        off.mode = OscListenMode::Off;
        QTest::newRow("off") << off << QString();
        QTest::newRow("every address") << OscListenChoice() << QHostAddress(QHostAddress::Any).toString();
        QTest::newRow("the chosen address") << oneAdapter("eth0", "10.0.0.5") << "10.0.0.5";
        QTest::newRow("loopback: this computer only") << oneAdapter("lo", "127.0.0.1") << "127.0.0.1";
        QTest::newRow("the adapter got another address") << oneAdapter("eth0", "192.168.1.99") << "192.168.1.10";
        QTest::newRow("the address moved to another name") << oneAdapter("eth9", "172.16.0.9") << "172.16.0.9";
        QTest::newRow("the adapter is gone") << oneAdapter("eth9", "192.168.50.1") << QString();
        QTest::newRow("no name, no address") << oneAdapter(QString(), QString()) << QString();
    }

    void bindAddress()
    {
        QFETCH(OscListenChoice, choice);
        QFETCH(QString, bound);
        const QHostAddress address = ilo::oscListenAddress(choice, kAdapters);
        QCOMPARE(address.isNull() ? QString() : address.toString(), bound);
    }

    // This computer's adapters are listed with their IPv4 addresses, loopback included.
    void thisComputersAdapters()
    {
        const QList<AdapterAddress> now = ilo::currentAdapterAddresses();
        bool loopback = false;
        for (const AdapterAddress &entry : now) {
            QCOMPARE(entry.address.protocol(), QAbstractSocket::IPv4Protocol);
            QVERIFY(!entry.adapterName.isEmpty());
            loopback = loopback || entry.address == QHostAddress(QHostAddress::LocalHost);
        }
        QVERIFY(loopback);
    }
};

QTEST_GUILESS_MAIN(TestOscListenPlace)
#include "test_osclistenplace.moc"
