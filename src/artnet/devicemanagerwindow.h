#pragma once

// The device manager: the device table in two lists (every row, and the rows added by hand),
// the detail editors of the selected row, the Art-Net controls it shares with the adapter window
// and the test panel that drives the test broadcast thread.

#include "artnet/devicescantarget.h"
#include "artnet/devicetable.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class AddDeviceWindow;
class CellWheelGuard;
class Core;
class QComboBox;
class QLabel;
class QTableWidget;
class TestBroadcastThread;

namespace Ui {
class DeviceManagerWindow;
}

class DeviceManagerWindow : public QMainWindow, public ilo::DeviceScanTarget
{
    Q_OBJECT

public:
    using DeviceUserState = ilo::DeviceUserState;

    explicit DeviceManagerWindow(Core *core, QWidget *parent = nullptr);
    ~DeviceManagerWindow() override;

    // ilo::DeviceScanTarget
    void scanDevicesFromArtPollReply() override;
    bool isDeviceListVisible() const override;

    QComboBox *getNetworkAdapterCbox() const;
    AddDeviceWindow *addDeviceDialog() const { return addDeviceWindow; }
    TestBroadcastThread *testBroadcastThread() const { return testThread; }
    // The custom length of "Set All Devices Length:"; an integer input dialog by default, tests
    // put in their own answer.
    void setCustomLengthPrompt(ilo::CustomLengthPrompt prompt);

    // Table index of the row shown in the detail editors, -1 for none.
    int selectedIndex() const { return selectedDeviceIndex; }

signals:
    void artNetEnableChanged(bool on);
    void manualDevicesChanged();
    void adapterSelectionChanged(int index);
    void refreshClicked();
    void testModeEnabled(bool on);

public slots:
    void onArtNetAdapterWindowArtnetCBoxStateChanged(bool on);
    void updateDevicesTableWidget();
    void updateAddedDevicesTableWidget();
    void applyChannelModeToDevice(int index, int modeIndex);
    void applyChannelLengthToDevice(int index, int length);
    void onAddDeviceEmitted(const QString &name, const QString &ip, int port, int universe,
                            int bindIndex, bool isInput);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The lists' viewports: rows that come into view get their cell widgets.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Connected by object name when the form is set up.
    void on_btn_ScanDevices_clicked();
    void on_btn_refresh_clicked();
    void on_cBox_ArtnetEnable_toggled(bool on);
    void on_cbox_NetworkAdapterDevMan_currentIndexChanged(int index);
    void on_btn_AddManualDevice_clicked();
    void on_tW_Devices_itemSelectionChanged();
    void on_tW_AddedDevices_itemSelectionChanged();
    void on_txt_DeviceName_textChanged(const QString &text);
    void on_txt_IPAddress_textChanged(const QString &text);
    void on_sbox_Port_valueChanged(int value);
    void on_sbox_UniverseNumber_valueChanged(int value);
    void on_sbox_BindIndex_valueChanged(int value);
    void on_txt_SearchDevices_textEdited(const QString &text);
    void on_cbox_SortOrder_currentIndexChanged(int index);
    void on_cbox_AllDevicesLength_currentIndexChanged(int index);

    // Test panel
    void on_cBox_TestModeEnable_clicked(bool on);
    void on_chBox_SelectAll_clicked(bool on);
    void on_sld_Time_valueChanged(int ms);
    void on_btn_Play_clicked();
    void on_btn_Reset_clicked();
    void on_btn_Back_clicked();
    void on_btn_Front_clicked();
    void on_cbox_ChannelCount_currentIndexChanged(int index);
    void onTestTypeRadioChanged();
    void onColorModeColorChanged(int);
    void onColorComboboxIndexChanged(int newIndex);
    void onColorIntervalChanged();
    void onCountingLengthChanged(int);
    void updateActiveChannelLabel(int address);
    void onCountingDeviceChanged(int coreIndex, const QString &ip);
    // The test thread sent the blackouts of leaving test mode: live output may resume.
    void onTestModeLeft();

private:
    // Lists (devicemanagerwindow_lists.cpp)
    void initializeDeviceTable();
    void initializeAddedDeviceTable();
    void setUpList(QTableWidget *list);
    // Brings a list in line with the table: its rows, in the list's order, written into the
    // list's places where they differ; places added or removed at the end.
    void rebuildList(QTableWidget *list, bool manualRowsOnly);
    // The items of a new list row.
    void fillListRow(QTableWidget *list, int row, int coreIndex,
                     const ilo::DeviceManagerEntry &entry, bool addedList);
    // A list's place shows table row coreIndex as it is now (its cell widgets too, if it has
    // them).
    void showEntryInRow(QTableWidget *list, int row, int coreIndex,
                        const ilo::DeviceManagerEntry &entry);
    void showEntryInWidgets(QTableWidget *list, int row, const ilo::DeviceManagerEntry &entry);
    // The state box, mode combo and length box of a row.
    void makeRowWidgets(QTableWidget *list, int row, const ilo::DeviceManagerEntry &entry,
                        bool addedList);
    // Cell widgets for the rows in view, a few rows per pass of the event loop; none a page or
    // more out of view.
    void placeCellWidgets(QTableWidget *list);
    void onDevicesStateClicked(int coreIndex, bool checked);
    void onAddedDevicesStateClicked(int coreIndex, bool checked);
    void setStateCheckInList(QTableWidget *list, int coreIndex, bool checked);
    void installCellWheelGuard(QWidget *widget);
    int devicesRowForCoreIndex(int coreIndex) const;
    int addedDevicesRowForCoreIndex(int coreIndex) const;
    int coreIndexForDevicesRow(int row) const;
    int coreIndexForListRow(const QTableWidget *list, int row) const;
    int coreIndexForSelectedKey() const;
    void rememberSelectedDeviceKey(int index);
    void restoreSelectionAfterRebuild(bool addedList);
    void selectionChangedIn(QTableWidget *list, QTableWidget *other, bool addedList);
    void loadDeviceDetails(int index);
    bool editableSelectedRow() const;
    void updateTableItems(int index);
    void applyDeviceFilter(const QString &text);
    // Column widths from the header and the cells; the name column gets the room left over.
    void fitListColumns(QTableWidget *list);
    int neededColumnWidth(const QTableWidget *list, int column) const;
    // Width a list needs to show a row of the widest values whole.
    int typicalListWidth();
    // The first size: wide enough for typical rows, within the screen.
    void chooseFirstSize();
    void applySortOrder(int index);

    // Test panel (devicemanagerwindow_testpanel.cpp)
    // Why counting cannot start or step now, each told to the operator in its own words.
    enum class CountingProblem { TestModeOff, ArtNetOff, NoDeviceSelected, DeviceNotEnabled };
    void wireTestPanel();
    void stopCounting();
    // The title over the counted device says whether address counting runs now: Play ticked,
    // test mode and Art-Net on, and "Address Counting" the test type.
    void showCountingState();
    // What keeps a click of Play (fromSelectedRow) or of a step button from reaching a device.
    std::optional<CountingProblem> countingProblem(bool fromSelectedRow) const;
    void tellCountingProblem(CountingProblem problem);
    // Back or Front (a TestBroadcastThread::ChannelCounterActions value).
    void stepCounting(int action);
    int countEnabledDevices() const;
    void updateTestModeStatus();
    void loadTestParamsFromDevice(const ilo::DeviceManagerEntry &row);
    void writeTestParamsToSelectedDevice();
    void handleCountingDeviceSelection(int coreIndex, const ilo::DeviceManagerEntry &row);
    void syncTestRangeWithDevice(int coreIndex, int length);
    void refreshChannelWidgetsForDevice(int coreIndex);
    void placeTestTypeOverlay();
    void setSelectedRowLength(int length);
    static QString getDynamicSliderStyle(int colourIndex);

    // Layout (devicemanagerwindow_layout.cpp)
    void layoutColourRows();

    bool tableIndexValid(int index) const;
    void logDeviceUpdate(int index);

    std::unique_ptr<Ui::DeviceManagerWindow> ui;
    Core *core = nullptr;
    AddDeviceWindow *addDeviceWindow = nullptr;
    std::unique_ptr<QLabel> testTypeOverlay;
    QHash<QString, DeviceUserState> userStateByKey;
    TestBroadcastThread *testThread = nullptr;
    ilo::CustomLengthPrompt customLengthPrompt;
    int selectedDeviceIndex = -1;
    bool loadingDetails = false;
    QString comboStyle;
    QString checkBoxStyle;
    CellWheelGuard *cellWheelGuard = nullptr;
    bool rebuildingTables = false;
    // A pass of placeCellWidgets is due for the list (it made the most it makes in one go).
    bool deviceWidgetsPending = false;
    bool addedWidgetsPending = false;
    bool clearingOtherSelection = false;
    QString selectedDeviceKey;
    bool selectionInAddedList = false;
};
