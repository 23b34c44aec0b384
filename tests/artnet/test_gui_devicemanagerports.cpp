// What the Device Manager lists of a node's ports, from its ArtPollReply received on a real UDP
// socket by the program's own reader: the Bind Index column shows the BindIndex the reply
// carries (0 from a node that predates the field), never the port's position, and a declared port
// the node says no data passes through reads so beside its universe, so a node on universes 3 to
// 5 does not seem to drive universe 0 with its unused fourth port. When data starts to pass, the
// next reply takes the note away.

#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "core/core.h"
#include "devicemanagertestkit.h"
#include "discoverykit.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"

#include <QApplication>
#include <QTest>

using namespace discoverykit;

namespace {

constexpr int kNumPorts = 173;
constexpr int kPortTypes = 174;
constexpr int kGoodInput = 178;
constexpr int kGoodOutputA = 182;
constexpr int kSwIn = 186;
constexpr int kSwOut = 190;

// A node of four ports, each `types` (0x80 output, 0x40 input, 0xC0 both), on universes 3, 4, 5
// and 0 of subnet 0; the ports in `passing` say data passes through them (bit 7 of GoodInput and
// GoodOutputA).
QByteArray fourPortReply(quint8 bindIndex, quint8 types, const QList<int> &passing)
{
    ReplyFields fields;
    fields.bindIndex = bindIndex;
    fields.shortName = "Four Port";
    QByteArray bytes = replyDatagram(fields);
    const quint8 universes[4] = {3, 4, 5, 0};
    bytes[kNumPorts] = 4;
    for (int j = 0; j < 4; ++j) {
        bytes[kPortTypes + j] = char(types);
        bytes[kSwOut + j] = char(universes[j]);
        bytes[kSwIn + j] = char(universes[j]);
        const char good = passing.contains(j) ? char(0x80) : char(0);
        bytes[kGoodOutputA + j] = good;
        bytes[kGoodInput + j] = good;
    }
    return bytes;
}

} // namespace

class TestGuiDeviceManagerPorts : public QObject
{
    Q_OBJECT

private slots:
    void portsAreListedAsTheNodeDeclaresThem_data()
    {
        QTest::addColumn<int>("bindIndex");
        QTest::addColumn<int>("types");
        for (int bindIndex : {0, 1, 3}) {
            QTest::addRow("BindIndex %d, outputs", bindIndex) << bindIndex << 0x80;
            QTest::addRow("BindIndex %d, inputs", bindIndex) << bindIndex << 0x40;
            QTest::addRow("BindIndex %d, both", bindIndex) << bindIndex << 0xC0;
        }
    }
    void portsAreListedAsTheNodeDeclaresThem()
    {
        QFETCH(int, bindIndex);
        QFETCH(int, types);
        ilo::ScopedDialogSeam seam(std::make_unique<ilo::ScriptedDialogSeam>());
        Core core;
        DeviceManagerWindow window(&core);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ArtNetController controller(core);
        controller.setDeviceScanTarget(&window);
        controller.initialArtNetProtocol();
        controller.artPollTimer()->stop();
        QVERIFY(core.artnetSocket);

        FakeNode node(QStringLiteral("10.99.0.5"));
        QVERIFY(node.isBound());
        const int directions = types == 0xC0 ? 2 : 1;
        QTableWidget *list = devkit::deviceList(&window);
        node.send(fourPortReply(quint8(bindIndex), quint8(types), {0, 1, 2}));
        QTRY_COMPARE(list->rowCount(), 4 * directions);

        const QString bind = QStringLiteral("0X%1").arg(bindIndex, 2, 10, QLatin1Char('0'));
        QCOMPARE(devkit::column(list, 6), QStringList(4 * directions, bind));
        QStringList universes = devkit::column(list, 4);
        universes.sort();
        QStringList expected;
        for (const char *universe : {"0X00 (no data)", "0X03", "0X04", "0X05"})
            expected += QStringList(directions, QLatin1String(universe));
        expected.sort();
        QCOMPARE(universes, expected);

        // Data reaches the fourth port too: its note goes, the rows stay the same rows.
        node.send(fourPortReply(quint8(bindIndex), quint8(types), {0, 1, 2, 3}));
        QTRY_VERIFY(!devkit::column(list, 4).join(u'|').contains(QStringLiteral("no data")));
        QCOMPARE(list->rowCount(), 4 * directions);
        QCOMPARE(devkit::column(list, 6), QStringList(4 * directions, bind));
    }
};

int main(int argc, char **argv)
{
    privatenetwork::enter(); // else the shared test namespace serves
    QApplication app(argc, argv);
    TestGuiDeviceManagerPorts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_devicemanagerports.moc"
