// One crafted Art-Net node at 10.99.0.2 on the fake adapter subnet, followed through the whole
// Art-Net side of the program: the directed-broadcast poll reaches it, its reply makes it a node
// and a row of the device manager, the test panel sends it colours and a blackout, and once it
// falls silent for 30 s it is pruned from the node list and the device list.

#include "shell/artnetcomponents.h"

#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "artdmxframe.h"
#include "artpollreplydatagram.h"
#include "core/core.h"
#include "namedchild.h"
#include "privatenetwork.h"

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QNetworkDatagram>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QUdpSocket>
#include <QTest>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QWriteLocker>

#include <optional>

namespace {

const QHostAddress kAdapter(QStringLiteral("10.99.0.1"));
const QHostAddress kBroadcast(QStringLiteral("10.99.0.255"));
const QHostAddress kNode(QStringLiteral("10.99.0.2"));
bool g_network = false;

QByteArray craftedReply(quint8 net, quint8 sub, quint8 swOut)
{
    testutil::ReplyFields fields;
    fields.reportedIp = QStringLiteral("10.99.0.2");
    fields.net = net;
    fields.sub = sub;
    fields.swOut0 = swOut;
    fields.shortName = "Crafted";
    return testutil::replyDatagram(fields);
}

using testutil::ArtDmx;
using testutil::parseArtDmx;

bool isArtPoll(const QByteArray &d)
{
    return d.size() >= 14 && d.startsWith(QByteArray("Art-Net\0", 8)) && quint8(d[8]) == 0x00
           && quint8(d[9]) == 0x20;
}

// The node: one socket on the subnet's broadcast address for directed-broadcast polls, one on
// its own address for unicast polls and DMX; replies go out from its own address.
class CraftedNode : public QObject
{
public:
    CraftedNode()
    {
        const auto flags = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
        bound = broadcastSocket.bind(kBroadcast, 6454, flags) && ownSocket.bind(kNode, 6454, flags);
        connect(&broadcastSocket, &QUdpSocket::readyRead, this,
                [this] { drain(broadcastSocket); });
        connect(&ownSocket, &QUdpSocket::readyRead, this, [this] { drain(ownSocket); });
    }

    std::optional<ArtDmx> waitForDmx(const std::function<bool(const ArtDmx &)> &condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < testutil::kWireWaitMs) {
            while (!dmx.isEmpty()) {
                const ArtDmx frame = dmx.takeFirst();
                if (condition(frame))
                    return frame;
            }
            QTest::qWait(20);
        }
        return std::nullopt;
    }

    bool bound = false;
    bool answering = true;
    quint8 net = 0;
    quint8 sub = 0;
    quint8 swOut = 0x05;
    int pollsSeen = 0;
    QList<ArtDmx> dmx;

private:
    void drain(QUdpSocket &socket)
    {
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            if (isArtPoll(datagram.data())) {
                ++pollsSeen;
                if (answering)
                    ownSocket.writeDatagram(craftedReply(net, sub, swOut),
                                            datagram.senderAddress(), 6454);
            } else if (const auto frame = parseArtDmx(datagram.data())) {
                dmx.append(*frame);
            }
        }
    }

    QUdpSocket broadcastSocket;
    QUdpSocket ownSocket;
};

int rowOf(QTableWidget *list, const QString &text)
{
    for (int row = 0; row < list->rowCount(); ++row)
        for (int column = 0; column < list->columnCount(); ++column)
            if (const QTableWidgetItem *item = list->item(row, column); item && item->text() == text)
                return row;
    return -1;
}

QCheckBox *stateBox(QTableWidget *list, int row)
{
    for (int column = 0; column < list->columnCount(); ++column)
        if (QWidget *cell = list->cellWidget(row, column))
            if (auto *box = cell->findChild<QCheckBox *>())
                return box;
    return nullptr;
}

} // namespace

class TestArtNetNode : public QObject
{
    Q_OBJECT

private slots:
    void craftedNodeIsDiscoveredListedTestedAndPruned_data()
    {
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("swOut");
        QTest::addColumn<int>("portAddress");
        QTest::addColumn<QString>("listed");
        QTest::newRow("net 0") << 0 << 0 << 0x05 << 0x0005 << "0X05";
        // A node on another Net: its row and the test colours keep the whole Port-Address.
        QTest::newRow("net 1, subnet 2") << 1 << 2 << 0x03 << 0x0123 << "0X123";
    }
    void craftedNodeIsDiscoveredListedTestedAndPruned()
    {
        QFETCH(int, net);
        QFETCH(int, sub);
        QFETCH(int, swOut);
        QFETCH(int, portAddress);
        QFETCH(QString, listed);
        if (!g_network)
            QSKIP("needs a network namespace of its own with 10.99.0.2 on lo");
        CraftedNode node;
        QVERIFY(node.bound);
        node.net = quint8(net);
        node.sub = quint8(sub);
        node.swOut = quint8(swOut);

        Core core;
        core.setSelectedAdapter(kAdapter, kBroadcast, 24);
        QMainWindow main;
        ArtNetComponents parts(core, &main);
        parts.start();
        parts.showDeviceManager();
        DeviceManagerWindow *manager = parts.deviceManager();
        auto *list = testutil::namedChild<QTableWidget>(*manager, "tW_Devices");

        // Discovery: the poll goes to the directed broadcast, the node answers from 10.99.0.2.
        parts.controller()->sendArtNetPoll();
        QTRY_COMPARE(core.artPollReplies.size(), 1);
        QCOMPARE(core.artPollReplies.first().reply.ipText(), QStringLiteral("10.99.0.2"));
        QVERIFY(node.pollsSeen >= 1);
        QVERIFY(core.isDeviceOnline(QStringLiteral("10.99.0.2")));

        // Listed: the visible device manager rescanned on the new node.
        QTRY_VERIFY(rowOf(list, QStringLiteral("10.99.0.2")) >= 0);
        const int row = rowOf(list, QStringLiteral("10.99.0.2"));
        int universe = -1;
        {
            QMutexLocker lock(&core.deviceTableMutex);
            QCOMPARE(core.devices.size(), 1);
            QCOMPARE(core.devices.first().name, QStringLiteral("Crafted"));
            universe = core.devices.first().universeNumber;
        }
        QCOMPARE(universe, portAddress);
        QCOMPARE(rowOf(list, listed), row);
        list->selectRow(row);
        QCOMPARE(testutil::namedChild<QSpinBox>(*manager, "sbox_UniverseNumber")->value(),
                 portAddress);

        // Test colours: enable the row, switch Art-Net and test mode on.
        QCheckBox *enabled = stateBox(list, row);
        QVERIFY(enabled);
        enabled->click();
        {
            QMutexLocker lock(&core.deviceTableMutex);
            QVERIFY(core.devices.first().isEnabled);
        }
        core.artnetEnabled = true;
        testutil::namedChild<QRadioButton>(*manager, "rd_SimpleColor")->click();
        testutil::namedChild<QSlider>(*manager, "sld_Ch1")->setValue(255);
        testutil::namedChild<QCheckBox>(*manager, "cBox_TestModeEnable")->click();
        QVERIFY(core.testMode.load());
        const auto colour = node.waitForDmx([](const ArtDmx &frame) {
            return !frame.data.isEmpty() && quint8(frame.data[0]) == 255;
        });
        QVERIFY(colour);
        QCOMPARE(colour->universe, portAddress);
        QCOMPARE(colour->data.size(), 512);

        testutil::namedChild<QCheckBox>(*manager, "cBox_TestModeEnable")->click();
        QVERIFY(!core.testMode.load());
        QVERIFY(node.waitForDmx([portAddress](const ArtDmx &frame) {
            return frame.universe == portAddress && frame.data == QByteArray(512, '\0');
        }));

        // Pruned: the node falls silent and its last reply is 30 s old at the next tick.
        node.answering = false;
        const qint64 later = QDateTime::currentMSecsSinceEpoch() + 30001;
        {
            QWriteLocker lock(&core.deviceLivenessLock);
            core.deviceLastSeen.insert(QStringLiteral("10.99.0.2"), later - 30001 - 30001);
        }
        QVERIFY(!core.isDeviceOnline(QStringLiteral("10.99.0.2")));
        parts.controller()->setClock([later] { return later; });
        parts.controller()->sendArtNetPoll();
        QCOMPARE(core.artPollReplies.size(), 0);
        QTRY_COMPARE(rowOf(list, QStringLiteral("10.99.0.2")), -1);
        QMutexLocker lock(&core.deviceTableMutex);
        QVERIFY(core.devices.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The node and the program both use port 6454: a namespace of this test's own, with the
    // node's address beside the fake adapter's.
    g_network = privatenetwork::enter()
                && privatenetwork::run({"ip", "addr", "add", "10.99.0.2/24", "dev", "lo"});
    QApplication app(argc, argv);
    TestArtNetNode test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_artnetnode.moc"
