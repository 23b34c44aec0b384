#include "devicemanagertestkit.h"

#include "artdmxframe.h"

#include "artnet/testbroadcastthread.h"

#include <QLabel>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QUdpSocket>

using namespace devkit;

namespace {

const QHostAddress kDeviceAddress(QStringLiteral("127.0.0.2"));

using testutil::ArtDmx;
using testutil::parseArtDmx;

// A device on 127.0.0.2:6454 and the program's own Art-Net socket.
struct Wire {
    QUdpSocket device;
    QUdpSocket sender;

    Core &core;

    explicit Wire(Core &core) : core(core)
    {
        QVERIFY(device.bind(kDeviceAddress, 6454));
        QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
        const QMutexLocker locker(&core.udpSendMutex);
        core.artnetSocket = &sender;
    }
    ~Wire()
    {
        const QMutexLocker locker(&core.udpSendMutex);
        if (core.artnetSocket == &sender)
            core.artnetSocket = nullptr;
    }

    // Waits for an ArtDmx frame that satisfies the condition.
    template <typename Condition>
    std::optional<ArtDmx> waitFor(Condition condition, int timeoutMs = testutil::kWireWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (device.hasPendingDatagrams()) {
                const auto dmx = parseArtDmx(device.receiveDatagram().data());
                if (dmx && condition(*dmx))
                    return dmx;
            }
            device.waitForReadyRead(50);
        }
        return std::nullopt;
    }
};

} // namespace

class TestGuiDeviceManagerWire : public QObject
{
    Q_OBJECT

private:
    static void addEnabledDevice(Fixture &f, int universe)
    {
        auto row = manualRow(QStringLiteral("Bench"), kDeviceAddress.toString(), universe);
        row.isEnabled = true;
        setRows(f.core, {row});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
    }

private slots:
    void colourTestReachesTheDevice()
    {
        Fixture f;
        Wire wire(f.core);
        addEnabledDevice(f, 3);
        f.core.artnetEnabled = true;
        f.w<QRadioButton>("rd_SimpleColor")->click();
        f.w<QSlider>("sld_Ch1")->setValue(255);
        f.w<QSpinBox>("sbox_Ch2")->setValue(128);
        QCOMPARE(f.w<QSlider>("sld_Ch2")->value(), 128);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();

        // Three colour channels (the initial count) repeat over the row's 512 channels.
        const auto frame = wire.waitFor([](const ArtDmx &dmx) {
            return dmx.data.size() >= 3 && quint8(dmx.data[0]) == 255;
        });
        QVERIFY(frame);
        QCOMPARE(frame->universe, 3);
        QCOMPARE(frame->data.size(), 512);
        QCOMPARE(frame->data.left(6), QByteArray::fromHex("ff8000ff8000"));

        // Test mode off: the device is blacked out.
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        const auto blackout = wire.waitFor([](const ArtDmx &dmx) {
            return dmx.data == QByteArray(512, '\0');
        });
        QVERIFY(blackout);
        f.window.reset();
    }

    void liveOutputResumesOnlyAfterTheBlackouts()
    {
        // Leaving test mode: the window lets live output resume (testModeEnabled false) only
        // once the test thread has sent its blackouts, so they never overwrite live frames.
        Fixture f;
        Wire wire(f.core);
        addEnabledDevice(f, 2);
        f.core.artnetEnabled = true;
        f.w<QRadioButton>("rd_SimpleColor")->click();
        f.w<QSlider>("sld_Ch1")->setValue(200);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        QVERIFY(wire.waitFor([](const ArtDmx &dmx) {
            return !dmx.data.isEmpty() && quint8(dmx.data[0]) == 200;
        }));

        int blackoutsBeforeResume = -1;
        QObject::connect(
            f.window.get(), &DeviceManagerWindow::testModeEnabled, f.window.get(),
            [&](bool on) {
                if (on)
                    return;
                // Sent datagrams already wait in the device's socket.
                blackoutsBeforeResume = 0;
                while (wire.device.hasPendingDatagrams()) {
                    const auto dmx = parseArtDmx(wire.device.receiveDatagram().data());
                    if (dmx && dmx->data == QByteArray(512, '\0'))
                        ++blackoutsBeforeResume;
                }
            },
            Qt::DirectConnection);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        QVERIFY(!f.core.testMode.load());
        QTRY_VERIFY(blackoutsBeforeResume >= 0);
        QCOMPARE(blackoutsBeforeResume, TestBroadcastThread::kBlackoutCopies);

        // Switched on again before the thread reported the blackouts of switching off: the late
        // report leaves live output paused.
        auto *box = f.w<QCheckBox>("cBox_TestModeEnable");
        box->click();
        QVERIFY(box->isChecked());
        QSignalSpy switched(f.window.get(), &DeviceManagerWindow::testModeEnabled);
        auto *testThread = f.window->findChild<TestBroadcastThread *>();
        QVERIFY(testThread);
        emit testThread->testModeLeft();
        QCoreApplication::processEvents();
        QCOMPARE(switched.count(), 0);
        box->click();
        f.window.reset();
    }

    void colourStartOfTheSelectedRowShiftsThePattern()
    {
        Fixture f;
        Wire wire(f.core);
        addEnabledDevice(f, 1);
        f.core.artnetEnabled = true;
        addedList(f.window.get())->selectRow(0);
        f.w<QRadioButton>("rd_SimpleColor")->click();
        f.w<QComboBox>("cbox_ChannelCount")->setCurrentIndex(0);
        f.w<QSpinBox>("sbox_ColorStart")->setValue(2);
        f.w<QSpinBox>("sbox_ColorEnd")->setValue(8);
        QCOMPARE(f.core.devices.at(0).testColorStart, 2);
        QCOMPARE(f.core.devices.at(0).ch_Lenght, 8);
        f.w<QSlider>("sld_Ch1")->setValue(77);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        const auto frame = wire.waitFor([](const ArtDmx &dmx) { return dmx.data.size() == 8; });
        QVERIFY(frame);
        QCOMPARE(frame->data, QByteArray::fromHex("00004d4d4d4d4d4d"));
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        f.window.reset();
    }

    void addressCountingWalksTheChannels()
    {
        Fixture f;
        Wire wire(f.core);
        addEnabledDevice(f, 2);
        f.core.artnetEnabled = true;
        QTableWidget *added = addedList(f.window.get());
        added->selectRow(0);
        f.w<QSlider>("sld_Time")->setValue(25);
        QCOMPARE(f.w<QLabel>("lbl_TimeVal")->text(), QStringLiteral("25"));
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        auto *play = f.w<QPushButton>("btn_Play");
        play->click();
        QVERIFY(play->isChecked());

        const auto hasChannel = [](int channel) {
            return [channel](const ArtDmx &dmx) {
                return dmx.data.size() == 512 && quint8(dmx.data[channel]) == 255
                    && dmx.data.count('\0') == 511;
            };
        };
        QVERIFY(wire.waitFor(hasChannel(0)));
        QVERIFY(wire.waitFor(hasChannel(1)));
        QTRY_COMPARE(f.w<QLabel>("lbl_CountingIP")->text(), kDeviceAddress.toString());
        QTRY_VERIFY(f.w<QLabel>("lbl_CurrentActiveChannel")->text().toInt() >= 2);

        // One step on, then the counting holds: the label names the channel the device lit as a
        // node numbers its channels, from 1.
        f.w<QPushButton>("btn_Front")->click();
        QVERIFY(!play->isChecked());
        int lit = -1;
        while (const auto dmx = wire.waitFor([](const ArtDmx &) { return true; }, 600))
            lit = int(dmx->data.indexOf(char(255)));
        QVERIFY(lit >= 2);
        QTRY_COMPARE(f.w<QLabel>("lbl_CurrentActiveChannel")->text(), QString::number(lit + 1));
        play->click();
        QVERIFY(play->isChecked());

        // Unticking Play stops counting and clears the address.
        play->click();
        QVERIFY(!play->isChecked());
        QVERIFY(f.w<QLabel>("lbl_CountingIP")->text().isEmpty());
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        f.window.reset();
    }

    // Play, Back and Front clicked while test mode is off are refused with the reason, and
    // switching test mode on later sends no counted channel for them: the device stays dark
    // until the operator counts again.
    void countingClickBeforeTestModeIsNotMadeLater_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("play") << QStringLiteral("btn_Play");
        QTest::newRow("front") << QStringLiteral("btn_Front");
        QTest::newRow("back") << QStringLiteral("btn_Back");
    }
    void countingClickBeforeTestModeIsNotMadeLater()
    {
        QFETCH(QString, button);
        Fixture f;
        Wire wire(f.core);
        addEnabledDevice(f, 4);
        f.core.artnetEnabled = true;
        addedList(f.window.get())->selectRow(0);
        auto *play = f.w<QPushButton>("btn_Play");
        f.window->findChild<QPushButton *>(button)->click();
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().title, QStringLiteral("Test Mode Is Off"));
        QVERIFY(!play->isChecked());

        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        QVERIFY(f.core.testMode.load());
        const auto lit = [](const ArtDmx &dmx) { return dmx.data.contains(char(255)); };
        QVERIFY(!wire.waitFor(lit, 800));
        // Now the same click counts.
        f.window->findChild<QPushButton *>(button)->click();
        QCOMPARE(f.dialogs->messages().size(), 1);
        const auto frame = wire.waitFor(lit);
        QVERIFY(frame);
        QCOMPARE(frame->universe, 4);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        f.window.reset();
    }

    // Back and Front step the paused counting; the device gets one frame with the counted
    // channel at full level, and the label names that channel as the node numbers it (byte 0
    // is channel 1).
    void countingLabelNamesTheLitChannel_data()
    {
        QTest::addColumn<int>("first");     // the "First" box
        QTest::addColumn<int>("end");       // the "End" box: the device's channels
        QTest::addColumn<QString>("steps"); // b: Back, f: Front, from the counting start
        QTest::addColumn<int>("lit");       // data byte at 255 in the last frame
        QTest::addColumn<QString>("label");
        QTest::newRow("first channel") << 0 << 512 << QStringLiteral("bf") << 0 << QStringLiteral("1");
        QTest::newRow("second channel") << 0 << 512 << QStringLiteral("f") << 1 << QStringLiteral("2");
        QTest::newRow("last channel") << 0 << 512 << QStringLiteral("b") << 511 << QStringLiteral("512");
        QTest::newRow("last of 16 from 9") << 9 << 16 << QStringLiteral("b") << 15 << QStringLiteral("16");
        QTest::newRow("first of 16 from 9") << 9 << 16 << QStringLiteral("bf") << 9 << QStringLiteral("10");
    }
    void countingLabelNamesTheLitChannel()
    {
        QFETCH(int, first);
        QFETCH(int, end);
        QFETCH(QString, steps);
        QFETCH(int, lit);
        QFETCH(QString, label);
        Fixture f;
        Wire wire(f.core);
        addEnabledDevice(f, 3);
        f.core.artnetEnabled = true;
        addedList(f.window.get())->selectRow(0);
        f.w<QSpinBox>("sbox_ADFirst")->setValue(first);
        f.w<QSpinBox>("sbox_ADEnd")->setValue(end);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        QVERIFY(f.core.testMode.load());

        std::optional<ArtDmx> frame;
        for (const QChar step : steps) {
            f.w<QPushButton>(step == QLatin1Char('b') ? "btn_Back" : "btn_Front")->click();
            frame = wire.waitFor([](const ArtDmx &dmx) { return dmx.data.contains(char(255)); });
            QVERIFY(frame);
        }
        QCOMPARE(frame->universe, 3);
        QCOMPARE(int(frame->data.size()), end);
        QCOMPARE(int(frame->data.indexOf(char(255))), lit);
        QCOMPARE(int(frame->data.count(char(255))), 1);
        QTRY_COMPARE(f.w<QLabel>("lbl_CurrentActiveChannel")->text(), label);
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        f.window.reset();
    }
};

QTEST_MAIN(TestGuiDeviceManagerWire)
#include "test_gui_devicemanagerwindow_wire.moc"
