/*
 * Checks the Device Manager window as an operator uses it: what its two lists show, what cells and
 * editors write back, and what survives a rescan, a header drag or a resize. Each test builds its
 * own Fixture with a core, a window and scripted dialogs. Rows come in by two routes: poll replies
 * assigned to core.artPollReplies and then scanned, or rows given to setRows() followed by an
 * update call for each list. Results are read from the tables and from f.core.devices. The tables
 * are sorted, so a table row and an index into f.core.devices are different numbers.
 */
#include "devicemanagertestkit.h"

#include "artnet/adddevicewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <cmath>
#include <map>

using namespace devkit;

// There is no init() or shared member here; whatever a test needs lives in its local Fixture and
// ends with it. The static helpers hold no state.
class TestGuiDeviceManagerWindow : public QObject
{
    Q_OBJECT

private:
    // Two nodes: 10.0.0.10 with one output port (universe 0x21) and 10.0.0.9 whose port 0 is
    // input and output (universes from SwOut 0x13 and SwIn 0x14 on SubSwitch 2).
    static int colourWidth(Fixture &f) { return f.w<QGroupBox>("gbox_SimpleColor")->width(); }

    // A port is given as type bits, input switch and output switch. The listed universe has the
    // node's 2 in its upper four bits and the switch in its lower four: output 1 gives 0X21, and
    // the two-way port gives 0X23 as output and 0X24 as input. A two-way port takes two rows, so
    // the two nodes make three.
    static QList<ilo::ArtPollReplyPackage> twoNodes()
    {
        return {node(QStringLiteral("10.0.0.10"), QStringLiteral("Node Ten"), 2, {{0x80, 0, 0x01}}),
                node(QStringLiteral("10.0.0.9"), QStringLiteral("Node Nine"), 2,
                     {{0xC0, 0x04, 0x03}})};
    }


    // Relative luminance and contrast ratio of two colours, as the accessibility guidelines
    // define them.
    static double luminance(QRgb rgb)
    {
        // Turns a colour component of 0 to 255 into linear light from 0 to 1, with a straight line
        // for the darkest values and a power curve above them.
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so black gives 0 and white gives 1.
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    }
    static double contrast(QRgb a, QRgb b)
    {
        const double la = luminance(a);
        const double lb = luminance(b);
        // Taking the larger one on top makes the order of the arguments irrelevant. The 0.05 keeps
        // the divisor above zero: black against white gives 1.05 / 0.05 = 21, and a colour against
        // itself gives 1.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

private slots:
    void formHasItsWidgetsAndTexts()
    {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Device Manager"));
        QCOMPARE(f.w<QComboBox>("cbox_AllDevicesLength")->itemText(0), QStringLiteral("Select Length"));
        QCOMPARE(f.w<QLabel>("lbl_Universe")->text(), QStringLiteral("Universe "));
        auto *universe = f.w<QSpinBox>("sbox_UniverseNumber");
        // The universe is shown and typed in hexadecimal, so the maximum of 255 reads as ff.
        QCOMPARE(universe->displayIntegerBase(), 16);
        QCOMPARE(universe->maximum(), 255);
        QCOMPARE(f.w<QSpinBox>("sbox_BindIndex")->prefix(), QStringLiteral("0x"));
        // The counting IP lies on top of the empty title label in the same place.
        auto *group = f.w<QGroupBox>("gbox_AddressCounting");
        // Sibling widgets are painted in the order of children(), so the one with the higher index
        // lies on top.
        const QObjectList children = group->children();
        QVERIFY(children.indexOf(f.w<QLabel>("lbl_CountingIP"))
                > children.indexOf(f.w<QLabel>("lbl_targetAddressTitle_2")));
        // The tests below address the columns by number: 0 state box, 1 name, 2 IP address, 3
        // port, 4 universe, 5 direction, 6 bind index, 7 channel mode, 8 channel length. Inserting
        // a column means changing those numbers too.
        QCOMPARE(deviceList(f.window.get())->columnCount(), 9);
        QCOMPARE(deviceList(f.window.get())->horizontalHeaderItem(8)->text(), QStringLiteral("Ch Length"));
    }

    void artNetGroupOnlySignals()
    {
        Fixture f;
        // The spies have to exist before the first click, since they record only what is emitted
        // after they are made.
        QSignalSpy enable(f.window.get(), &DeviceManagerWindow::artNetEnableChanged);
        QSignalSpy refresh(f.window.get(), &DeviceManagerWindow::refreshClicked);
        QSignalSpy adapter(f.window.get(), &DeviceManagerWindow::adapterSelectionChanged);
        auto *box = f.w<QCheckBox>("cBox_ArtnetEnable");

        box->click();
        QCOMPARE(enable.count(), 1);
        QCOMPARE(enable.at(0).at(0).toBool(), true);
        // The mirror from the adapter window changes the box without sending it back.
        f.window->onArtNetAdapterWindowArtnetCBoxStateChanged(false);
        QVERIFY(!box->isChecked());
        // A count still at 1 shows that the mirrored change was not emitted again; two windows
        // that mirror each other would otherwise keep answering one another.
        QCOMPARE(enable.count(), 1);

        f.w<QPushButton>("btn_refresh")->click();
        QCOMPARE(refresh.count(), 1);
        QComboBox *adapters = f.window->getNetworkAdapterCbox();
        QCOMPARE(adapters->objectName(), QStringLiteral("cbox_NetworkAdapterDevMan"));
        adapters->addItems({QStringLiteral("lo"), QStringLiteral("eth0")});
        adapters->setCurrentIndex(1);
        // Two emissions: filling the empty combo box already selects entry 0, and
        // setCurrentIndex(1) is the second change.
        QCOMPARE(adapter.count(), 2);
        QCOMPARE(adapter.last().at(0).toInt(), 1);
        // The window announces the wish and leaves the core's flag alone; turning Art-Net on is up
        // to whoever receives the signal.
        QVERIFY(!f.core.artnetEnabled.load());
    }

    void scanFillsTheDeviceList()
    {
        Fixture f;
        // Assigning the replies does not fill the lists by itself; the scan call reads them and
        // builds the rows.
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        QTableWidget *list = deviceList(f.window.get());
        QCOMPARE(list->rowCount(), 3);
        // Nodes found by a scan stay out of Added Devices, which shows the manual rows.
        QCOMPARE(addedList(f.window.get())->rowCount(), 0);
        // "Sort by IP" is the initial order: 10.0.0.9 (output, then input) before 10.0.0.10.
        QCOMPARE(column(list, 2), (QStringList{"10.0.0.9", "10.0.0.9", "10.0.0.10"}));
        QCOMPARE(column(list, 5), (QStringList{"Output", "Input", "Output"}));
        // The output row of the two-way port comes before its input row, so 0X23 stands before
        // 0X24.
        QCOMPARE(column(list, 4), (QStringList{"0X23", "0X24", "0X21"}));
        QCOMPARE(column(list, 1).first(), QStringLiteral("Node Nine"));
        QCOMPARE(column(list, 3).first(), QStringLiteral("6454"));
        // A newly found port starts in custom mode with 512 channels, an editable length and its
        // state box clear.
        QCOMPARE(modeCombo(list, 0)->currentText(), QStringLiteral("Custom Channel"));
        QCOMPARE(lengthBox(list, 0)->value(), 512);
        QVERIFY(lengthBox(list, 0)->isEnabled());
        QVERIFY(!stateBox(list, 0)->isChecked());
    }

    void sortByUniverseAndBackByIp()
    {
        Fixture f;
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        QTableWidget *list = deviceList(f.window.get());
        f.w<QComboBox>("cbox_SortOrder")->setCurrentIndex(1);
        QCOMPARE(column(list, 4), (QStringList{"0X21", "0X23", "0X24"}));
        f.w<QComboBox>("cbox_SortOrder")->setCurrentIndex(0);
        QCOMPARE(column(list, 2), (QStringList{"10.0.0.9", "10.0.0.9", "10.0.0.10"}));
    }

    void stateCheckBoxesWriteCoreAndMirror()
    {
        Fixture f;
        // A is device 0 and B is device 1. Both are manual rows, so each stands in both lists and
        // a change in one list can be looked for in the other.
        setRows(f.core, {manualRow("A", "10.0.0.1", 1), manualRow("B", "10.0.0.2", 2)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QTableWidget *added = addedList(f.window.get());
        auto *selectAll = f.w<QCheckBox>("chBox_SelectAll");

        // The click in the Device List has to reach two places: the core's row and the box of the
        // same device in the other list.
        stateBox(devices, rowOfIp(devices, "10.0.0.2"))->click();
        QVERIFY(f.core.devices.at(1).isEnabled);
        QVERIFY(stateBox(added, rowOfIp(added, "10.0.0.2"))->isChecked());

        // B is already on at this point, so this also shows that "Select All" sets the rows and
        // does not toggle them.
        selectAll->click();
        QVERIFY(f.core.devices.at(0).isEnabled && f.core.devices.at(1).isEnabled);
        QVERIFY(stateBox(devices, 0)->isChecked() && stateBox(added, 0)->isChecked());

        // Unchecking in the Device List leaves "Select All" ticked, in Added Devices it does not.
        stateBox(devices, rowOfIp(devices, "10.0.0.1"))->click();
        QVERIFY(!f.core.devices.at(0).isEnabled);
        QVERIFY(selectAll->isChecked());
        stateBox(added, rowOfIp(added, "10.0.0.2"))->click();
        QVERIFY(!f.core.devices.at(1).isEnabled);
        QVERIFY(!selectAll->isChecked());
        QVERIFY(!stateBox(devices, rowOfIp(devices, "10.0.0.2"))->isChecked());
    }

    void channelModeAndLengthCells()
    {
        Fixture f;
        setRows(f.core, {manualRow("A", "10.0.0.1", 1)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QTableWidget *added = addedList(f.window.get());

        // Mode 3 fixes the length at 2048. The core, the length box and the row in the other list
        // follow, and the box is locked because the mode now decides.
        modeCombo(devices, 0)->setCurrentIndex(3);
        QCOMPARE(f.core.devices.at(0).channelModeIndex, 3);
        QCOMPARE(f.core.devices.at(0).ch_Lenght, 2048);
        QVERIFY(!lengthBox(devices, 0)->isEnabled());
        QCOMPARE(modeCombo(added, 0)->currentIndex(), 3);
        QCOMPARE(lengthBox(added, 0)->value(), 2048);

        // A length typed while the mode fixes the length is ignored.
        lengthBox(added, 0)->setValue(100);
        QCOMPARE(f.core.devices.at(0).ch_Lenght, 2048);

        // Going back to custom mode keeps the 2048 of the last mode instead of returning to 512,
        // and unlocks the box.
        modeCombo(added, 0)->setCurrentIndex(0);
        QCOMPARE(f.core.devices.at(0).ch_Lenght, 2048);
        QVERIFY(lengthBox(devices, 0)->isEnabled());
        // The same kind of edit that was ignored above now counts, and shows in the other list.
        lengthBox(devices, 0)->setValue(300);
        QCOMPARE(f.core.devices.at(0).ch_Lenght, 300);
        QCOMPARE(lengthBox(added, 0)->value(), 300);
    }

    void wheelOverCellScrollsTheListInstead()
    {
        Fixture f;
        QList<ilo::DeviceManagerEntry> rows;
        // Enough rows to be taller than the view; with fewer the scroll bar could not move and the
        // last check would prove nothing.
        for (int i = 0; i < 60; ++i)
            rows << manualRow(QStringLiteral("D%1").arg(i), QStringLiteral("10.0.1.%1").arg(i), i);
        setRows(f.core, rows);
        f.window->updateDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QComboBox *combo = modeCombo(devices, 0);
        const int scrollBefore = devices->verticalScrollBar()->value();
        // One notch towards the operator: Qt counts wheel turns in eighths of a degree, so -120 is
        // 15 degrees. The event is aimed at the combo box, as it would be with the pointer over
        // that cell.
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &wheel);
        // The combo box must neither change its entry nor write a mode to the core; the turn has
        // to arrive at the list behind it instead.
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(f.core.devices.at(0).channelModeIndex, 0);
        QVERIFY(devices->verticalScrollBar()->value() > scrollBefore);
    }

    void dragNearTheTopEdgeScrollsWithoutSelecting()
    {
        Fixture f;
        QList<ilo::DeviceManagerEntry> rows;
        for (int i = 0; i < 80; ++i)
            rows << manualRow(QStringLiteral("D%1").arg(i), QStringLiteral("10.0.1.%1").arg(i), i);
        setRows(f.core, rows);
        f.window->updateDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QScrollBar *bar = devices->verticalScrollBar();
        // Starts halfway down so that there is room to scroll up.
        bar->setValue(bar->maximum() / 2);
        const int start = bar->value();
        QWidget *viewport = devices->viewport();
        const QPoint middle(viewport->width() / 2, viewport->height() / 2);
        QTest::mousePress(viewport, Qt::LeftButton, {}, middle);
        // Read after the press, because the press may itself select a row; what matters is that
        // the drag adds nothing to it.
        const QList<QTableWidgetItem *> selectedAtPress = devices->selectedItems();
        QTest::mouseMove(viewport, QPoint(middle.x(), 5));
        // The pointer rests 5 pixels below the top edge and the list has to keep moving by itself,
        // so the event loop must run. Asking for two steps rules out a single scroll caused by the
        // mouse move.
        QTRY_VERIFY(bar->value() <= start - 2 * bar->singleStep());
        QCOMPARE(devices->selectedItems(), selectedAtPress);
        // Ends the drag while the window still exists.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(middle.x(), 5));
    }

    void setAllDevicesLength_data()
    {
        // The item column is the entry picked in the "all devices" length list; mode and length
        // are what each row must hold afterwards.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::newRow("2048 yes") << 3 << true << 3 << 2048;
        QTest::newRow("custom 300 yes") << 5 << true << 0 << 300;
        // After a "No" the rows keep what they started with, mode 1 and length 512, although a
        // length of 300 had been entered.
        QTest::newRow("custom 300 no") << 5 << false << 1 << 512;
    }
    void setAllDevicesLength()
    {
        QFETCH(int, item);
        QFETCH(bool, yes);
        QFETCH(int, mode);
        QFETCH(int, length);
        Fixture f;
        // One discovered and one manual row, both starting in mode 1, so that the universal update
        // is seen to reach both kinds.
        auto discovered = manualRow("N", "10.0.0.7", 0);
        discovered.isAddedDev = false;
        discovered.channelModeIndex = 1;
        auto manual = manualRow("M", "10.0.0.8", 0);
        manual.channelModeIndex = 1;
        setRows(f.core, {discovered, manual});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        // Select the manual row: a "No" must leave it alone too.
        QTableWidget *added = addedList(f.window.get());
        added->selectRow(0);
        // The discovered row is not in Added Devices, so table row 0 there is device 1.
        // selectedIndex() counts in core.devices and not in a table.
        QCOMPARE(f.window->selectedIndex(), 1);

        // Takes the place of the question for a custom length, so the test does not wait for
        // input; the fixed 2048 entry has no use for it.
        f.window->setCustomLengthPrompt([] { return std::optional<int>(300); });
        // Queued before the entry is picked, because setCurrentIndex() runs the whole exchange
        // before it returns.
        f.dialogs->messageAnswers.enqueue(yes ? ilo::DialogSeam::Yes : ilo::DialogSeam::No);
        auto *combo = f.w<QComboBox>("cbox_AllDevicesLength");
        combo->setCurrentIndex(item);

        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().title, QStringLiteral("Universal Update"));
        // The list falls back to "Select Length" whatever the answer, so the same entry can be
        // picked again and still count as a change.
        QCOMPARE(combo->currentIndex(), 0);
        for (const auto &row : f.core.devices) {
            QCOMPARE(row.channelModeIndex, mode);
            QCOMPARE(row.ch_Lenght, length);
        }
        QCOMPARE(lengthBox(deviceList(f.window.get()), 0)->value(), length);
        // The manual row is selected, so the end of its colour range follows the new length.
        if (yes)
            QCOMPARE(f.w<QSpinBox>("sbox_ColorEnd")->value(), length);
    }

    void addDeviceDialogAddsAManualRow()
    {
        Fixture f;
        // Three scanned rows are there beforehand, so the manual one becomes the fourth device and
        // is found with last().
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        QSignalSpy changed(f.window.get(), &DeviceManagerWindow::manualDevicesChanged);

        f.w<QPushButton>("btn_AddManualDevice")->click();
        AddDeviceWindow *dialog = f.window->addDeviceDialog();
        // The click has returned while the dialog is still open, so the test can go on and fill in
        // its fields.
        QVERIFY(dialog->isVisible());
        child<QLineEdit>(dialog, "txt_DeviceName")->setText(QStringLiteral("Node A"));
        child<QLineEdit>(dialog, "txt_IPAddress")->setText(QStringLiteral("10.0.0.5"));
        child<QSpinBox>(dialog, "sbox_UniverseNumber")->setValue(3);
        child<QSpinBox>(dialog, "sbox_BindIndex")->setValue(1);
        child<QComboBox>(dialog, "cbox_IO")->setCurrentIndex(1);
        child<QPushButton>(dialog, "btn_Add")->click();

        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.core.devices.size(), 4);
        const auto &row = f.core.devices.last();
        // A manual device starts switched off. Entry 1 of the direction list means output, hence
        // isInput is false.
        QVERIFY(row.isAddedDev && !row.isEnabled && !row.isInput);
        QCOMPARE(row.ip, QStringLiteral("10.0.0.5"));
        QCOMPARE(row.ch_Lenght, 512);
        QTableWidget *added = addedList(f.window.get());
        // Added Devices shows the manual row alone, while the Device List, checked at the end,
        // shows it along with the three scanned ones.
        QCOMPARE(added->rowCount(), 1);
        QCOMPARE(cell(added, 0, 1), QStringLiteral("Node A"));
        QCOMPARE(cell(added, 0, 4), QStringLiteral("0X03"));
        QCOMPARE(cell(added, 0, 5), QStringLiteral("Output"));
        QCOMPARE(cell(added, 0, 6), QStringLiteral("0X01"));
        QCOMPARE(modeCombo(added, 0)->currentText(), QStringLiteral("Custom Channel"));
        QCOMPARE(deviceList(f.window.get())->rowCount(), 4);
    }

    void selectingARowFillsTheEditors()
    {
        Fixture f;
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        // The scanned rows are passed along with the new one so that the list the core ends up
        // with holds both kinds.
        setRows(f.core, f.core.devices + QList<ilo::DeviceManagerEntry>{manualRow("M", "10.0.0.8", 5)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QTableWidget *added = addedList(f.window.get());
        auto *name = f.w<QLineEdit>("txt_DeviceName");
        auto *port = f.w<QSpinBox>("sbox_Port");

        // Selected first so that the next line has something to clear: the two lists share one
        // selection.
        added->selectRow(0);
        devices->selectRow(rowOfIp(devices, "10.0.0.10"));
        QVERIFY(added->selectedItems().isEmpty());
        QCOMPARE(name->text(), QStringLiteral("Node Ten"));
        // A discovered node's own data cannot be edited, so its name is read-only and its port box
        // disabled.
        QVERIFY(name->isReadOnly());
        QVERIFY(!port->isEnabled());
        // Editing a discovered row's editors writes nothing.
        port->setValue(100);
        // setValue() also works on a disabled box and emits its change signal, so it is the window
        // that has to refuse the write.
        QCOMPARE(f.core.devices.at(f.window->selectedIndex()).port, 6454);

        // The same in the other direction: a manual row clears the Device List's selection and
        // opens the editors.
        added->selectRow(0);
        QVERIFY(devices->selectedItems().isEmpty());
        QCOMPARE(name->text(), QStringLiteral("M"));
        QVERIFY(!name->isReadOnly());
        QVERIFY(port->isEnabled());
    }

    void typingTheIpOfAManualRowUpdatesBothLists()
    {
        Fixture f;
        setRows(f.core, {manualRow("M", "10.0.0.8", 5), manualRow("Z", "10.0.0.20", 1)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QTableWidget *added = addedList(f.window.get());
        added->selectRow(rowOfIp(added, "10.0.0.8"));
        QSignalSpy changed(f.window.get(), &DeviceManagerWindow::manualDevicesChanged);

        auto *ip = f.w<QLineEdit>("txt_IPAddress");
        ip->setFocus();
        ip->selectAll();
        QTest::keyClicks(ip, QStringLiteral("10.0.0.30"));
        QCOMPARE(changed.count(), 9);
        QCOMPARE(f.core.devices.at(0).ip, QStringLiteral("10.0.0.30"));
        QCOMPARE(column(devices, 2), (QStringList{"10.0.0.20", "10.0.0.30"}));
        QCOMPARE(column(added, 2), (QStringList{"10.0.0.20", "10.0.0.30"}));
        // The device keeps index 0 while its table row becomes 1, and the selection follows it. If
        // a re-sort lost the selection halfway, the remaining keys would no longer reach this
        // device.
        QCOMPARE(f.window->selectedIndex(), 0);
        QCOMPARE(selectedRow(added), 1);

        f.w<QSpinBox>("sbox_UniverseNumber")->setValue(0x1F);
        QCOMPARE(f.core.devices.at(0).universeNumber, 0x1F);
        // The row is looked up again by address because an edit may have changed the order.
        QCOMPARE(cell(devices, rowOfIp(devices, "10.0.0.30"), 4), QStringLiteral("0X1F"));
    }

    void rescanKeepsTheSelectedRow()
    {
        Fixture f;
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        QTableWidget *devices = deviceList(f.window.get());
        devices->selectRow(rowOfIp(devices, "10.0.0.10"));
        // The key identifies the device by its data. Its index will not do, since the next scan
        // puts another node in front.
        const QString key = ilo::deviceSelectionKey(f.core.devices.at(f.window->selectedIndex()));
        // Ticked here so that the checks after the rescans can show the setting being carried
        // over.
        stateBox(devices, rowOfIp(devices, "10.0.0.10"))->click();

        // A new node in front moves the selected row to another table index.
        f.core.artPollReplies.assign(QList<ilo::ArtPollReplyPackage>{node(QStringLiteral("10.0.0.2"), QStringLiteral("Two"), 0, {})}
                                     + twoNodes());
        f.window->scanDevicesFromArtPollReply();
        // A node without ports still gets one row, so it is 1 + 3.
        QCOMPARE(devices->rowCount(), 4);
        const int index = f.window->selectedIndex();
        QVERIFY(index >= 0);
        QCOMPARE(ilo::deviceSelectionKey(f.core.devices.at(index)), key);
        QVERIFY(f.core.devices.at(index).isEnabled);
        QCOMPARE(selectedRow(devices), rowOfIp(devices, "10.0.0.10"));

        // The node goes away: no selection is left and the editors write nowhere.
        f.core.artPollReplies.assign(f.core.artPollReplies.entries().first(1));
        f.window->scanDevicesFromArtPollReply();
        // The index is -1 while nothing is selected; code that uses it on core.devices has to
        // check for that first.
        QCOMPARE(f.window->selectedIndex(), -1);
        QVERIFY(devices->selectedItems().isEmpty());
        QCOMPARE(devices->rowCount(), 1);

        // It comes back with its settings.
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        QVERIFY(stateBox(devices, rowOfIp(devices, "10.0.0.10"))->isChecked());
    }

    // A rescan that finds one node changed touches that node's rows only: every row keeps its
    // cell widgets (the changed one too, since a port keeps its row), and the operator's choice
    // in another row stays.
    void anUpdateTouchesOnlyTheRowsThatChanged()
    {
        Fixture f;
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        QTableWidget *list = deviceList(f.window.get());
        // QPointer turns null when its widget is destroyed, so a replaced cell widget shows up in
        // the comparison; a plain pointer would just dangle. Columns 0, 7 and 8 are the ones
        // holding widgets.
        const auto widgetsOf = [list] {
            QList<QPointer<QWidget>> widgets;
            for (int row = 0; row < list->rowCount(); ++row)
                for (int column : {0, 7, 8})
                    widgets.append(list->cellWidget(row, column));
            return widgets;
        };
        modeCombo(list, rowOfIp(list, "10.0.0.9"))->setCurrentIndex(2);
        const QList<QPointer<QWidget>> before = widgetsOf();
        QVERIFY(!before.contains(nullptr));

        QList<ilo::ArtPollReplyPackage> changed = twoNodes();
        // The same node with output switch 5 instead of 1, so its universe goes from 0X21 to 0X25
        // and nothing else about it changes.
        changed[0] = node(QStringLiteral("10.0.0.10"), QStringLiteral("Node Ten"), 2, {{0x80, 0, 0x05}});
        f.core.artPollReplies.assign(changed);
        f.window->scanDevicesFromArtPollReply();
        // deleteLater() takes effect only when its event is handled. Handling those events now
        // makes sure that a discarded widget is really gone and its pointer null before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(list->rowCount(), 3);
        for (const QPointer<QWidget> &widget : before)
            QVERIFY(widget);
        // Beyond being alive, each widget must still sit in the same cell as before.
        QCOMPARE(widgetsOf(), before);
        QCOMPARE(cell(list, rowOfIp(list, "10.0.0.10"), 4), QStringLiteral("0X25"));
        QCOMPARE(modeCombo(list, rowOfIp(list, "10.0.0.9"))->currentIndex(), 2);
        QCOMPARE(f.core.devices.at(1).channelModeIndex, 2);
    }

    // A table of a thousand rows (a flood of replies) opens without a thousand rows of cell
    // widgets: the rows in view have theirs, rows scrolled into view get theirs, and rows far
    // out of view give them back.
    void aLargeTableMakesWidgetsForTheRowsInViewOnly()
    {
        Fixture f;
        // Waits until the view has its real height, from which the number of rows in view is
        // worked out below.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QList<ilo::ArtPollReplyPackage> nodes;
        for (int i = 0; i < 1000; ++i)
            nodes << node(QStringLiteral("10.1.%1.%2").arg(i / 250).arg(i % 250 + 1),
                          QStringLiteral("N%1").arg(i), 0, {{0x80, 0, quint8(i % 16)}});
        f.core.artPollReplies.assign(nodes);
        f.window->scanDevicesFromArtPollReply();
        QTableWidget *list = deviceList(f.window.get());
        QCOMPARE(list->rowCount(), 1000);
        // The rows that fit whole, and one more for a row cut off at the edge.
        const int inView = list->viewport()->height() / list->rowHeight(0) + 1;
        // Counts the rows by their channel mode cell, taken as the sign that a row has its
        // widgets.
        const auto rowsWithWidgets = [list] {
            int count = 0;
            for (int row = 0; row < list->rowCount(); ++row)
                count += list->cellWidget(row, 7) ? 1 : 0;
            return count;
        };
        const auto viewHasWidgets = [list] {
            const int first = list->rowAt(0);
            const int last = list->rowAt(list->viewport()->height() - 1);
            for (int row = first; row <= last; ++row) {
                if (!list->cellWidget(row, 0) || !modeCombo(list, row) || !lengthBox(list, row))
                    return false;
            }
            // rowAt() gives -1 where there is no row. The loop might then have checked nothing,
            // and this keeps such a view from passing as complete.
            return first >= 0 && last >= first;
        };
        // A few rows at a time, each pass of the event loop.
        QTRY_VERIFY(viewHasWidgets());
        // Rows a little outside the view may have widgets already, so the limit is three views and
        // not one; it is still far below 1000.
        QVERIFY2(rowsWithWidgets() <= 3 * inView,
                 qPrintable(QStringLiteral("%1 rows with widgets, %2 in view").arg(rowsWithWidgets()).arg(inView)));

        list->scrollToBottom();
        QTRY_VERIFY(viewHasWidgets());
        QVERIFY(modeCombo(list, 999));
        // Widgets waiting in deleteLater() are cleared away before the counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The limit is wider than before the scroll, since rows passed on the way may still hold
        // theirs. Row 0 lies far outside the view and must have given its widgets back.
        QVERIFY(rowsWithWidgets() <= 6 * inView);
        QVERIFY(!modeCombo(list, 0));
        // A widget made late works on its own row.
        modeCombo(list, 999)->setCurrentIndex(3);
        // The name cell carries the device's index in its user data; this is how a row of the
        // sorted table is traced back to core.devices.
        const int index = list->item(999, 1)->data(Qt::UserRole).toInt();
        QCOMPARE(f.core.devices.at(index).channelModeIndex, 3);
        QCOMPARE(f.core.devices.at(index).ch_Lenght, 2048);
    }

    // A reply that names another address than the one it came from is listed at its sender's
    // address, with the address it names beside it.
    void theAddressCellShowsTheClaimBesideTheSender()
    {
        Fixture f;
        ilo::ArtPollReplyPackage claimer = node(QStringLiteral("10.0.0.10"), QStringLiteral("Claimer"), 0, {});
        claimer.sender = QHostAddress(QStringLiteral("10.0.0.66")).toIPv4Address();
        f.core.artPollReplies.assign({claimer});
        f.window->scanDevicesFromArtPollReply();
        QTableWidget *list = deviceList(f.window.get());
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(cell(list, 0, 2), QStringLiteral("10.0.0.66 (reports 10.0.0.10)"));
        QCOMPARE(f.core.devices.first().ip, QStringLiteral("10.0.0.66"));
        list->selectRow(0);
        // The note is part of the cell's text alone. The device row and the editor hold the plain
        // sender address.
        QCOMPARE(f.w<QLineEdit>("txt_IPAddress")->text(), QStringLiteral("10.0.0.66"));
        // Searching for either address finds it.
        auto *search = f.w<QLineEdit>("txt_SearchDevices");
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral("0.0.10"));
        QVERIFY(!list->isRowHidden(0));
    }

    void searchHidesRowsInBothLists()
    {
        Fixture f;
        // "10" occurs in the name of the first row and in the address of the second, and not at
        // all in the third; the blank typed before it is what tells the first two apart.
        setRows(f.core, {manualRow("Stage 10", "192.168.1.5", 0), manualRow("Bar", "10.0.0.10", 1),
                         manualRow("Roof", "192.168.1.6", 2)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        QTableWidget *devices = deviceList(f.window.get());
        QTableWidget *added = addedList(f.window.get());
        auto *search = f.w<QLineEdit>("txt_SearchDevices");
        QCOMPARE(search->placeholderText(), QStringLiteral("Search device name or IP..."));
        search->setFocus();
        QTest::keyClicks(search, QStringLiteral(" 10"));
        // " 10" is in "Stage 10" only (the address 10.0.0.10 has no blank).
        for (QTableWidget *list : {devices, added}) {
            QVERIFY(!list->isRowHidden(rowOfIp(list, "192.168.1.5")));
            QVERIFY(list->isRowHidden(rowOfIp(list, "10.0.0.10")));
            QVERIFY(list->isRowHidden(rowOfIp(list, "192.168.1.6")));
        }

        // A scan that changes the table filters the Device List by the trimmed text only.
        f.core.artPollReplies.assign({node(QStringLiteral("172.16.0.1"), QStringLiteral("Other"), 0, {})});
        f.window->scanDevicesFromArtPollReply();
        QCOMPARE(devices->rowCount(), 4);
        QVERIFY(!devices->isRowHidden(rowOfIp(devices, "192.168.1.5")));
        QVERIFY(!devices->isRowHidden(rowOfIp(devices, "10.0.0.10")));
        QVERIFY(devices->isRowHidden(rowOfIp(devices, "192.168.1.6")));
        QVERIFY(devices->isRowHidden(rowOfIp(devices, "172.16.0.1")));
        // After the rebuild Added Devices shows its rows again even though the search field still
        // holds text.
        for (int row = 0; row < added->rowCount(); ++row)
            QVERIFY(!added->isRowHidden(row));

        // Emptying the field brings back the rows that the scan had left hidden.
        search->selectAll();
        QTest::keyClick(search, Qt::Key_Backspace);
        for (int row = 0; row < devices->rowCount(); ++row)
            QVERIFY(!devices->isRowHidden(row));
    }

    // A column width the operator drags in a list's header stays when later poll replies
    // rebuild the lists and when the window is resized.
    void draggedColumnWidthSurvivesRebuilds_data()
    {
        QTest::addColumn<bool>("addedList");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("by"); // pixels the section's right edge is dragged
        QTest::newRow("device name wider") << false << 1 << 80;
        QTest::newRow("device name narrower") << false << 1 << -40;
        QTest::newRow("IP address wider") << false << 2 << 60;
        QTest::newRow("port narrower") << false << 3 << -15;
        QTest::newRow("added length wider") << true << 8 << 50;
        QTest::newRow("added name narrower") << true << 1 << -40;
    }
    void draggedColumnWidthSurvivesRebuilds()
    {
        // This local name hides the helper of the same name, which is why the call further down is
        // written devkit::addedList().
        QFETCH(bool, addedList);
        QFETCH(int, column);
        QFETCH(int, by);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // A manual row, so that Added Devices has content when its header is dragged.
        setRows(f.core, {manualRow("Bench", "10.0.0.40", 1)});
        f.window->updateDevicesTableWidget();
        f.window->updateAddedDevicesTableWidget();
        f.core.artPollReplies.assign(twoNodes());
        f.window->scanDevicesFromArtPollReply();
        // The header of a tab page in the background cannot be dragged, so the second tab is
        // brought forward with a click first.
        if (addedList) {
            auto *tabs = f.w<QTabWidget>("tab_Devices");
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
            QCOMPARE(tabs->currentIndex(), 1);
        }
        QTableWidget *list = addedList ? devkit::addedList(f.window.get()) : deviceList(f.window.get());
        QTRY_VERIFY(list->isVisible());
        QHeaderView *header = list->horizontalHeader();
        const int before = header->sectionSize(column);

        // The operator drags the section's right edge in the header.
        QWidget *viewport = header->viewport();
        // The last pixel inside the section, close enough to its border for the header to take the
        // press as a resize.
        const int edge = header->sectionViewportPosition(column) + before - 1;
        const int y = viewport->height() / 2;
        QTest::mouseMove(viewport, QPoint(edge, y));
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(edge, y));
        // Moves in quarters, as a hand would, and ends on the full distance: 20, 40, 60, 80 for
        // 80, and -3, -7, -11, -15 for -15 with whole-number division.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(viewport, QPoint(edge + by * step / 4, y));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(edge + by, y));
        const int dragged = header->sectionSize(column);
        // Two pixels of play are allowed for where exactly the border was gripped. From here on
        // the measured width is the reference and has to stay exact.
        QVERIFY2(std::abs(dragged - (before + by)) <= 2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(dragged)));

        // Poll replies change the table: both lists are rebuilt.
        f.core.artPollReplies.assign(f.core.artPollReplies.entries()
                                     + QList<ilo::ArtPollReplyPackage>{node(QStringLiteral("10.0.0.77"),
                                                                            QStringLiteral("A Longer Node"), 0,
                                                                            {{0x80, 0, 0x05}})});
        f.window->scanDevicesFromArtPollReply();
        // One manual row, three from the first two nodes and one from the new node. The longer
        // name would ask for a wider column if widths were fitted to the content again.
        QCOMPARE(deviceList(f.window.get())->rowCount(), 5);
        QCOMPARE(header->sectionSize(column), dragged);
        // A manual device added, and the window resized.
        f.window->onAddDeviceEmitted(QStringLiteral("Second Bench"), QStringLiteral("10.0.0.41"), 6454, 2, 0, false);
        QCOMPARE(header->sectionSize(column), dragged);
        const int wider = f.window->width() + 120;
        f.window->resize(wider, f.window->height());
        // The window system may apply the new size later, so the test waits for it before looking
        // at the column.
        QTRY_COMPARE(f.window->width(), wider);
        QCOMPARE(header->sectionSize(column), dragged);
    }

    void resizeScalesTheRightColumn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columnWidth");
        // The right column is 301 wide at a window width of 1017 and grows in proportion: twice
        // the width gives 602.
        QTest::newRow("design width") << 1017 << 301;
        QTest::newRow("double width") << 2034 << 602;
    }
    void resizeScalesTheRightColumn()
    {
        QFETCH(int, width);
        QFETCH(int, columnWidth);
        Fixture f;
        f.window->resize(width, 800);
        QTRY_COMPARE(f.window->width(), width);
        auto *artnet = f.w<QGroupBox>("gbox_ArtNet");
        QCOMPARE(artnet->width(), columnWidth);
        // The margin to the right of the column stays at 16 pixels at both widths; it is not
        // scaled.
        QCOMPARE(width - artnet->x(), columnWidth + 16);
        QCOMPARE(f.w<QGroupBox>("gbox_SimpleColor")->height(), 800 - 427);
        auto *tabs = f.w<QWidget>("tab_Devices");
        // The lists take what is left. At the design width the column starts at 1017 - 317 = 700,
        // so the tabs are 681 wide.
        QCOMPARE(tabs->width(), artnet->x() - 19);
        QCOMPARE(tabs->height(), 800 - 27);
        // Colour rows 2 to 5 are spread evenly between rows 1 and 6.
        auto *channelCount = f.w<QComboBox>("cbox_ChannelCount");
        QCOMPARE(channelCount->x(), colourWidth(f) - 131);
        // The last row keeps its distance from the bottom of the colour box, here 373 - 31 = 342.
        QCOMPARE(f.w<QSpinBox>("sbox_Ch6")->y(), 800 - 427 - 31);
        QCOMPARE(f.w<QSpinBox>("sbox_Ch3")->x(), channelCount->x());
        QCOMPARE(f.w<QSpinBox>("sbox_Ch3")->y(), 181); // round(2 * 53.8 + 84.5 - 11.5)
        auto *device = f.w<QGroupBox>("gbox_Device");
        auto *colour = f.w<QGroupBox>("gbox_SimpleColor");
        // The boxes overlap by one pixel, so their frames meet in a single line.
        QCOMPARE(device->y(), colour->y() + colour->height() - 1);
    }

    // The selected tab's text stands out from its background, also under the pointer: the
    // background is the colour most of the tab shows, the text the colour (of a few pixels at
    // least) that differs most.
    void selectedTabTextIsReadable_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("pointed");
        QTest::newRow("device list") << 0 << false;
        QTest::newRow("device list under the pointer") << 0 << true;
        QTest::newRow("added devices") << 1 << false;
        QTest::newRow("added devices under the pointer") << 1 << true;
    }
    void selectedTabTextIsReadable()
    {
        QFETCH(int, tab);
        QFETCH(bool, pointed);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // Nor does a focus frame run across the selected tab's text when the window opens.
        QCOMPARE(f.window->focusWidget(), f.w<QWidget>("txt_SearchDevices"));
        auto *tabs = f.w<QTabWidget>("tab_Devices");
        tabs->setCurrentIndex(tab);
        QTabBar *bar = tabs->tabBar();
        const QRect rect = bar->tabRect(tab);
        // The pointer is moved in both cases: left where an earlier row put it, it could still be
        // on the tab and count as pointing.
        if (pointed)
            QTest::mouseMove(bar, rect.center());
        else
            QTest::mouseMove(f.w<QWidget>("gbox_Device"), QPoint(5, 5));
        QTRY_COMPARE(bar->underMouse(), pointed);
        // Lets the repaint for the changed pointer state happen before the picture is taken.
        QCoreApplication::processEvents();
        // Cut by 3 pixels on each side so that the tab's frame is not counted as background or
        // text.
        const QImage picture = bar->grab(rect.adjusted(3, 3, -3, -3)).toImage();
        std::map<QRgb, int> counts;
        // Counts the pixels of each colour, with the alpha bits forced to full so that they cannot
        // split one colour into several.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ++counts[picture.pixel(x, y) | 0xff000000u];
        }
        QRgb background = 0;
        int most = 0;
        for (const auto &[colour, count] : counts) {
            if (count > most) {
                most = count;
                background = colour;
            }
        }
        // Starts at 1, the contrast of a colour with itself and the lowest there is, so a tab
        // without readable text fails below.
        double best = 1.0;
        for (const auto &[colour, count] : counts) {
            if (count >= 5) // a colour the text is drawn in, not one edge pixel
                best = std::max(best, contrast(colour, background));
        }
        // 4.5 is the least contrast the accessibility guidelines ask for with text of normal size.
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("text against background #%1: %2")
                                             .arg(background, 6, 16, QLatin1Char('0'))
                                             .arg(best)));
    }
};

// The widgets need an application object before the first Fixture is built; the main() made here
// creates it.
QTEST_MAIN(TestGuiDeviceManagerWindow)
#include "test_gui_devicemanagerwindow.moc"
