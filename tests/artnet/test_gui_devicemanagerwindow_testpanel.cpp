/*
 * Drives the Device Manager window's test panel through its own widgets and checks what the
 * operator would see. A test puts device rows into the fixture's core, refreshes the lists from
 * them, then clicks boxes, buttons and rows looked up by object name. Results are read back from
 * the core's flags and device entries, the widgets, the window title and the messages collected in
 * the fixture's dialogs. Order matters: rows go in before the lists are refreshed, and a row must
 * be enabled before test mode is ticked, because test mode is refused without one.
 */
#include "devicemanagertestkit.h"

#include "artnet/artnetadaptorwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>

using namespace devkit;

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. Each test function builds its own
// Fixture, so no device row, switch or message carries over from one run to the next.
class TestGuiDeviceManagerTestPanel : public QObject
{
    Q_OBJECT

private:
    // Art-Net output and test mode on, as counting needs (a row must be enabled already).
    static void startTestMode(Fixture &f)
    {
        // Written straight to the core rather than through the Art-Net box. With this flag false,
        // Play would be refused with "Art-Net Output Is Off" even in test mode.
        f.core.artnetEnabled = true;
        f.w<QCheckBox>("cBox_TestModeEnable")->click();
        // A failing QVERIFY returns only from this helper. The failure is recorded, but the
        // calling test carries on with its next line.
        QVERIFY(f.core.testMode.load());
    }

    // Puts one enabled row into the core and then refreshes both lists, so the window shows the
    // row before test mode is ticked.
    static void addEnabledDevice(Fixture &f, int universe)
    {
        auto row = manualRow(QStringLiteral("Bench"), QStringLiteral("127.0.0.2"), universe);
        row.isEnabled = true;
        setRows(f.core, {row});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
    }

private slots:
    // The only row is present but not enabled, so ticking the box must bring up one message and
    // then undo itself: the box is unticked again, the core flag stays false, the title is
    // unchanged and the signal is not sent, so listeners never hear of a test mode that did not
    // start.
    void testModeWithoutEnabledRowIsRefused()
    {
        Fixture f;
        setRows(f.core, {manualRow("A", "10.0.0.1", 0)});
        f.window->updateDevicesTableWidget();
        QSignalSpy spy(f.window.get(), &DeviceManagerWindow::testModeEnabled);
        auto *box = f.w<QCheckBox>("cBox_TestModeEnable");
        box->click();
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().title, QStringLiteral("Test Mode"));
        QVERIFY(!box->isChecked());
        QVERIFY(!f.core.testMode.load());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Device Manager"));
    }

    // Follows one whole test mode session with a single device. The title counts enabled rows
    // against all rows, going from 1 / 1 to 0 / 1, and returns to the plain text at the end.
    void testModeOnAndOff()
    {
        Fixture f;
        addEnabledDevice(f, 0);
        QSignalSpy spy(f.window.get(), &DeviceManagerWindow::testModeEnabled);
        auto *box = f.w<QCheckBox>("cBox_TestModeEnable");
        box->click();
        QVERIFY(f.core.testMode.load());
        QCOMPARE(spy.count(), 1);
        // Each spy entry holds the arguments of one emission, so at(0).at(0) is the first argument
        // of the first signal: the new state.
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Device Manager  -  TEST MODE: 1 / 1 device(s) selected"));

        // Every row disabled while the test runs: the title says nothing goes out.
        f.w<QCheckBox>("chBox_SelectAll")->click();
        // The row starts out enabled, so it takes the second click, which clears the box again, to
        // leave it disabled. Test mode itself keeps running with no row enabled; the refusal
        // applies only when it is being switched on.
        f.w<QCheckBox>("chBox_SelectAll")->click();
        QVERIFY(!f.core.devices.at(0).isEnabled);
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Device Manager  -  TEST MODE: 0 / 1 device(s) selected  -  NO OUTPUT"));

        box->click();
        // The flag drops during the click, while the signal comes later. The wait below keeps the
        // event loop running until the second emission has arrived, and only then is it valid to
        // read spy.at(1).
        QVERIFY(!f.core.testMode.load());
        QTRY_COMPARE(spy.count(), 2); // once the test thread has sent its blackouts
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Device Manager"));
    }

    // Play reaches a device only with test mode and Art-Net on and an enabled row highlighted;
    // otherwise it stays unticked and the message names what is missing.
    void playIsRefusedWithItsReason_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<bool>("artNet");
        QTest::addColumn<QString>("highlight"); // IP of the row clicked in the list, or none
        QTest::addColumn<QString>("title");     // of the message, empty when counting starts
        QTest::addColumn<QString>("headline");
        // Each refused row lacks exactly one condition, so the message can be blamed on it. Here
        // the row is enabled and highlighted and Art-Net is on, leaving test mode as the only
        // thing missing.
        QTest::newRow("test mode off") << false << true << "10.0.0.1" << "Test Mode Is Off"
                                       << "Enable Test Mode first";
        QTest::newRow("Art-Net off") << true << false << "10.0.0.1" << "Art-Net Output Is Off"
                                     << "Enable Art-Net first";
        QTest::newRow("ticked row, none highlighted")
            << true << true << "" << "No Device Selected" << "Select a device in the list first";
        QTest::newRow("highlighted row not ticked")
            << true << true << "10.0.0.2" << "Device Is Not Enabled" << "This device is not enabled";
        QTest::newRow("highlighted ticked row") << true << true << "10.0.0.1" << "" << "";
    }
    void playIsRefusedWithItsReason()
    {
        QFETCH(bool, testMode);
        QFETCH(bool, artNet);
        QFETCH(QString, highlight);
        QFETCH(QString, title);
        QFETCH(QString, headline);
        Fixture f;
        // The clicks below are real mouse events aimed at positions, so the window has to be on
        // screen with its layout done before cell positions mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto on = manualRow("On", "10.0.0.1", 0);
        on.isEnabled = true;
        // Two rows are needed: "On" lets test mode start, while "Off" gives the operator something
        // to highlight that is not enabled. Test mode being on therefore does not mean the
        // highlighted row may be sent to.
        setRows(f.core, {on, manualRow("Off", "10.0.0.2", 1)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        f.core.artnetEnabled = artNet;
        if (testMode)
            f.w<QCheckBox>("cBox_TestModeEnable")->click();
        QCOMPARE(f.core.testMode.load(), testMode);
        QTableWidget *list = deviceList(f.window.get());
        if (!highlight.isEmpty()) {
            // The row is found by IP, so the test does not rely on the list's order.
            // visualItemRect gives viewport coordinates, which is why the click goes to the
            // viewport and not to the table.
            const QRect cell = list->visualItemRect(list->item(rowOfIp(list, highlight), 1));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            // Confirms that the click reached the intended device, by mapping the window's
            // selected index back into the core's list. Without this a missed click could pass for
            // a different refusal.
            QCOMPARE(f.core.devices.at(f.window->selectedIndex()).ip, highlight);
        }
        // Nothing may have been reported during the setup, so that the single message counted
        // after the click must come from Play.
        QVERIFY(f.dialogs->messages().isEmpty());

        auto *play = f.w<QPushButton>("btn_Play");
        QTest::mouseClick(play, Qt::LeftButton);
        if (title.isEmpty()) {
            QVERIFY(play->isChecked());
            QVERIFY(f.dialogs->messages().isEmpty());
        } else {
            QVERIFY(!play->isChecked());
            QCOMPARE(f.dialogs->messages().size(), 1);
            QCOMPARE(f.dialogs->messages().first().title, title);
            QVERIFY2(f.dialogs->messages().first().text.contains(headline),
                     qPrintable(f.dialogs->messages().first().text));
        }
        if (testMode)
            f.w<QCheckBox>("cBox_TestModeEnable")->click();
    }

    // Moving the highlight from an enabled row to a disabled one while counting must untick Play
    // and clear the shown IP. It does so silently: the message belongs to a click on Play, not to
    // a change of selection.
    void selectingADisabledRowStopsCounting()
    {
        Fixture f;
        auto enabled = manualRow("On", "10.0.0.1", 0);
        enabled.isEnabled = true;
        setRows(f.core, {enabled, manualRow("Off", "10.0.0.2", 0)});
        f.window->updateAddedDevicesTableWidget();
        startTestMode(f);
        QTableWidget *added = addedList(f.window.get());
        auto *play = f.w<QPushButton>("btn_Play");
        added->selectRow(rowOfIp(added, "10.0.0.1"));
        play->click();
        QVERIFY(play->isChecked());
        added->selectRow(rowOfIp(added, "10.0.0.2"));
        QVERIFY(!play->isChecked());
        QVERIFY(f.w<QLabel>("lbl_CountingIP")->text().isEmpty());
        QVERIFY(f.dialogs->messages().isEmpty());
    }

    // Back, Front and Reset each take over from automatic counting, so a click on any of them must
    // leave Play unticked without a message.
    void stepButtonsUntickPlay_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("back") << QStringLiteral("btn_Back");
        QTest::newRow("front") << QStringLiteral("btn_Front");
        QTest::newRow("reset") << QStringLiteral("btn_Reset");
    }
    void stepButtonsUntickPlay()
    {
        QFETCH(QString, button);
        Fixture f;
        auto row = manualRow("On", "10.0.0.1", 0);
        row.isEnabled = true;
        setRows(f.core, {row});
        f.window->updateAddedDevicesTableWidget();
        startTestMode(f);
        addedList(f.window.get())->selectRow(0);
        auto *play = f.w<QPushButton>("btn_Play");
        play->click();
        QVERIFY(play->isChecked());
        // The name comes from the data table, and findChild returns null when nothing matches.
        // Names in the table must therefore equal the buttons' object names exactly.
        f.window->findChild<QPushButton *>(button)->click();
        QVERIFY(!play->isChecked());
        QVERIFY(f.dialogs->messages().isEmpty());
    }

    // Back and Front while nothing can be sent say why, like Play.
    void stepButtonsWhileNothingIsSentSayWhy_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("title");
        QTest::newRow("back, test mode off") << "btn_Back" << false << "Test Mode Is Off";
        QTest::newRow("front, test mode off") << "btn_Front" << false << "Test Mode Is Off";
        QTest::newRow("front, Art-Net off") << "btn_Front" << true << "Art-Net Output Is Off";
    }
    void stepButtonsWhileNothingIsSentSayWhy()
    {
        QFETCH(QString, button);
        QFETCH(bool, testMode);
        QFETCH(QString, title);
        Fixture f;
        auto row = manualRow("On", "10.0.0.1", 0);
        row.isEnabled = true;
        setRows(f.core, {row});
        f.window->updateAddedDevicesTableWidget();
        f.core.artnetEnabled = !testMode; // the other switch off in each row
        if (testMode)
            f.w<QCheckBox>("cBox_TestModeEnable")->click();
        // No row has been highlighted by the test, yet the expected title names the switch that is
        // off. The switches are thus reported ahead of a missing selection.
        f.window->findChild<QPushButton *>(button)->click();
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().title, title);
        if (testMode)
            f.w<QCheckBox>("cBox_TestModeEnable")->click();
    }

    // Reset goes back to the start of the address range, not to a fixed channel: with the first
    // address set to 7, the label must read 7. Neither test mode nor a device is needed for this.
    void resetShowsTheFirstChannel()
    {
        Fixture f;
        f.w<QSpinBox>("sbox_ADFirst")->setValue(7);
        f.w<QPushButton>("btn_Reset")->click();
        QCOMPARE(f.w<QLabel>("lbl_CurrentActiveChannel")->text(), QStringLiteral("7"));
    }

    // Picking a colour that another channel already has swaps the two. Channel 1 starts as Red and
    // channel 3 as Blue; giving channel 1 index 2 (Blue) hands Red to channel 3, and the slider
    // styles must follow.
    void colourRolesStayDistinct()
    {
        Fixture f;
        auto *first = f.w<QComboBox>("cbox_ChColor_1");
        auto *third = f.w<QComboBox>("cbox_ChColor_3");
        QCOMPARE(first->currentText(), QStringLiteral("Red"));
        QCOMPARE(third->currentText(), QStringLiteral("Blue"));
        first->setCurrentIndex(2);
        QCOMPARE(third->currentText(), QStringLiteral("Red"));
        QVERIFY(f.w<QSlider>("sld_Ch1")->styleSheet().contains(QStringLiteral("rgb(0, 0, 255)")));
        QVERIFY(f.w<QSlider>("sld_Ch3")->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));
    }

    void channelCountShowsItsRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("one") << 0;
        QTest::newRow("three") << 2;
        QTest::newRow("six") << 5;
    }
    void channelCountShowsItsRows()
    {
        QFETCH(int, index);
        Fixture f;
        f.w<QComboBox>("cbox_ChannelCount")->setCurrentIndex(index);
        for (int k = 1; k <= 6; ++k) {
            // The index is zero-based, so index 2 means three channels: rows 1 to 3 show and rows
            // 4 to 6 are hidden. isVisibleTo asks whether a widget would show if the window did,
            // so the result does not depend on the window being on screen.
            const bool visible = k <= index + 1;
            QCOMPARE(f.window->findChild<QSlider *>(QStringLiteral("sld_Ch%1").arg(k))->isVisibleTo(f.window.get()), visible);
            QCOMPARE(f.window->findChild<QComboBox *>(QStringLiteral("cbox_ChColor_%1").arg(k))->isVisibleTo(f.window.get()), visible);
        }
    }

    // The colour group's end value edits the same length as the address group's end value.
    // Changing it from 1024 to 100 must reach the other spin box, the core's entry and both lists,
    // and move the row from mode index 2 to 0, where its length box is open for editing.
    void colourEndEditsTheSelectedRow()
    {
        Fixture f;
        auto row = manualRow("A", "10.0.0.1", 0);
        row.channelModeIndex = 2;
        row.ch_Lenght = 1024;
        setRows(f.core, {row});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        devices->selectRow(0);
        QCOMPARE(f.w<QSpinBox>("sbox_ADEnd")->value(), 1024);
        f.w<QSpinBox>("sbox_ColorEnd")->setValue(100);
        QCOMPARE(f.w<QSpinBox>("sbox_ADEnd")->value(), 100);
        QCOMPARE(f.core.devices.at(0).ch_Lenght, 100);
        QCOMPARE(f.core.devices.at(0).channelModeIndex, 0);
        QCOMPARE(modeCombo(devices, 0)->currentIndex(), 0);
        QCOMPARE(lengthBox(addedList(f.window.get()), 0)->value(), 100);
        QVERIFY(lengthBox(devices, 0)->isEnabled());
    }

    // The title over the counted device says "Counting Now..." only while counting runs, and
    // "Not Counting" in every other state the operator brings the panel to. Each row starts
    // counting first (unless `start` is false) and then does `step`.
    void countingTitleFollowsTheCounting_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("title");
        const QString counting = QStringLiteral("Counting Now...");
        const QString idle = QStringLiteral("Not Counting");
        QTest::newRow("window opened") << false << "" << idle;
        QTest::newRow("test mode on, Play not clicked") << false << "test mode" << idle;
        QTest::newRow("Play refused, no row highlighted") << false << "refused play" << idle;
        QTest::newRow("counting") << true << "" << counting;
        QTest::newRow("Play clicked again") << true << "btn_Play" << idle;
        QTest::newRow("back") << true << "btn_Back" << idle;
        QTest::newRow("front") << true << "btn_Front" << idle;
        QTest::newRow("reset") << true << "btn_Reset" << idle;
        QTest::newRow("test mode off") << true << "test mode" << idle;
        QTest::newRow("Art-Net off here") << true << "art-net here" << idle;
        QTest::newRow("Art-Net off in the adaptor window") << true << "art-net there" << idle;
        QTest::newRow("Simple Color chosen") << true << "simple color" << idle;
        // The only step that ends in counting again: choosing Address Counting once more resumes
        // it without another click on Play.
        QTest::newRow("Simple Color, then Address Counting again")
            << true << "simple color and back" << counting;
        QTest::newRow("a disabled row highlighted") << true << "disabled row" << idle;
    }
    void countingTitleFollowsTheCounting()
    {
        QFETCH(bool, start);
        QFETCH(QString, step);
        QFETCH(QString, title);
        Fixture f;
        // Art-Net switched as the program wires it: both windows' boxes share one switch.
        ArtNetAdaptorWindow adaptor(&f.core);
        // One connection for each direction, so a click in either window reaches the other. The
        // adaptor window holds a pointer to f.core and is declared after f, so it is destroyed
        // first.
        connect(&adaptor, &ArtNetAdaptorWindow::artNetEnableChanged, f.window.get(),
                &DeviceManagerWindow::onArtNetAdapterWindowArtnetCBoxStateChanged);
        connect(f.window.get(), &DeviceManagerWindow::artNetEnableChanged, &adaptor,
                &ArtNetAdaptorWindow::onDeviceManagerArtnetCBoxStateChanged);
        auto *label = f.w<QLabel>("lbl_targetAddressTitle");
        QCOMPARE(label->text(), QStringLiteral("Not Counting"));
        auto on = manualRow("On", "10.0.0.1", 0);
        on.isEnabled = true;
        setRows(f.core, {on, manualRow("Off", "10.0.0.2", 0)});
        f.window->updateAddedDevicesTableWidget();
        auto *artNet = f.w<QCheckBox>("cBox_ArtnetEnable");
        artNet->click();
        QVERIFY(f.core.artnetEnabled.load());
        auto *testMode = f.w<QCheckBox>("cBox_TestModeEnable");
        auto *play = f.w<QPushButton>("btn_Play");
        QTableWidget *added = addedList(f.window.get());
        if (start) {
            testMode->click();
            added->selectRow(rowOfIp(added, "10.0.0.1"));
            play->click();
            QVERIFY(play->isChecked());
            QCOMPARE(label->text(), QStringLiteral("Counting Now..."));
        }
        if (step == QLatin1String("test mode")) {
            // The step is a plain toggle: it switches test mode on in the row that did not start
            // counting, and off in the row that did.
            testMode->click();
        } else if (step == QLatin1String("refused play")) {
            testMode->click();
            play->click();
            // Exactly one message also shows that test mode itself was accepted, since a refusal
            // there would have added its own.
            QCOMPARE(f.dialogs->messages().size(), 1);
        } else if (step.startsWith(QLatin1String("btn_"))) {
            f.window->findChild<QPushButton *>(step)->click();
        } else if (step == QLatin1String("art-net here")) {
            artNet->click();
            QVERIFY(!f.core.artnetEnabled.load());
        } else if (step == QLatin1String("art-net there")) {
            // The click happens in the other window, so the box here can only become unticked
            // through the connection made above.
            adaptor.getArtNetEnableCbox()->click();
            QVERIFY(!f.core.artnetEnabled.load());
            QVERIFY(!artNet->isChecked());
        } else if (step.startsWith(QLatin1String("simple color"))) {
            f.w<QRadioButton>("rd_SimpleColor")->click();
            if (step.endsWith(QLatin1String("and back"))) {
                QCOMPARE(label->text(), QStringLiteral("Not Counting"));
                f.w<QRadioButton>("rd_AddressCounting")->click();
            }
        } else if (step == QLatin1String("disabled row")) {
            added->selectRow(rowOfIp(added, "10.0.0.2"));
            QVERIFY(!play->isChecked());
        }
        QCOMPARE(label->text(), title);
        // Checked first because the "test mode" step may have switched it off already, and a blind
        // click would then turn it on again.
        if (testMode->isChecked())
            testMode->click();
    }

    void testTypeOverlayCoversTheUnusedGroup()
    {
        Fixture f;
        // The overlay has no object name, so it is recognised as an unnamed label with this
        // translucent style, and its parent tells which group it covers. With no overlay the
        // result is null and the comparison fails. Each call searches afresh, so no pointer is
        // kept across a change of test type.
        auto overlayParent = [&f]() -> QWidget * {
            for (auto *label : f.window->findChildren<QLabel *>()) {
                if (label->objectName().isEmpty() && label->styleSheet().contains("rgba(60,60,60,120)"))
                    return label->parentWidget();
            }
            return nullptr;
        };
        // Address Counting is the type in use at the start, so the Simple Color group is the
        // covered one. Choosing Simple Color must move the cover to the other group.
        QCOMPARE(overlayParent(), f.w<QWidget>("gbox_SimpleColor"));
        f.w<QRadioButton>("rd_SimpleColor")->click();
        QCOMPARE(overlayParent(), f.w<QWidget>("gbox_AddressCounting"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestGuiDeviceManagerTestPanel)
#include "test_gui_devicemanagerwindow_testpanel.moc"
