/*
 * Shows the rows of core->devices in two lists and passes the user's changes to ilo functions that
 * edit the table, after which the widgets are refreshed or rebuilt from it. The Art-Net switch,
 * the refresh button and the adapter choice are not handled here but sent on as signals. Where the
 * code itself sets a control, it often blocks that control's signals so the change is not taken
 * for the user's. A test thread starts in the constructor and is ended in the destructor.
 */
#include "devicemanagerwindow.h"
#include "ui_devicemanagerwindow.h"

#include "adddevicewindow.h"
#include "devicetableguards.h"
#include "testbroadcastthread.h"

#include "core/core.h"
#include "artnet/artnetlog.h"
#include "artnet/spinboxrangehint.h"

#include <QDebug>
#include <QInputDialog>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Style of the check box in the "State" cell of the lists.
const char *const kCellCheckBoxStyle =
    "QCheckBox { color: white; spacing: 5px; background: transparent; }"
    "QCheckBox::indicator { width: 15px; height: 15px; border: 3px solid rgba(240, 130, 32, 255);"
    " border-radius: 3px; }"
    "QCheckBox::indicator:checked { background-color: rgb(245, 130, 32); }"
    "QCheckBox::indicator:unchecked { background-color: rgb(0, 26, 30); }";

// Style of the channel-mode combo in the lists.
const char *const kCellComboStyle =
    "QComboBox { background-color: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold;"
    " border: 2px solid rgb(100, 100, 100); border-radius: 5px; padding: 3px; }"
    "QComboBox QAbstractItemView { background-color: black; color: white;"
    " border: 1px solid rgb(240, 130, 32); border-radius: 5px;"
    " selection-background-color: rgb(240, 130, 32); selection-color: rgb(0, 30, 39); }"
    "QComboBox::drop-down { width: 16px; background-color: rgb(0, 50, 59); border: none;"
    " border-radius: 3px; }"
    "QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }";

// An empty result means the dialog was cancelled, which keeps that case apart from every number.
// The dialog itself holds the input between 1 and kMaxDeviceChannelLength.
std::optional<int> askCustomChannelLength(QWidget *parent)
{
    bool ok = false;
    const int value = QInputDialog::getInt(parent, DeviceManagerWindow::tr("Custom Channel"),
                                           DeviceManagerWindow::tr("Enter Channel Length (1-4096):"),
                                           ilo::kDefaultDeviceChannelLength, 1,
                                           ilo::kMaxDeviceChannelLength, 1, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

DeviceManagerWindow::DeviceManagerWindow(Core *core, QWidget *parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::DeviceManagerWindow>()),
      core(core),
      comboStyle(QString::fromLatin1(kCellComboStyle)),
      checkBoxStyle(QString::fromLatin1(kCellCheckBoxStyle))
{
    Q_ASSERT(core);
    // Held as a function so that setCustomLengthPrompt can put another source of the number in
    // place of the dialog.
    customLengthPrompt = [this] { return askCustomChannelLength(this); };

    ui->setupUi(this);
    // A number past a box's range is refused with the range named, never changed silently.
    ilo::SpinBoxRangeHint::attach(ui->sbox_UniverseNumber, tr("Universe"));
    ilo::SpinBoxRangeHint::attach(ui->sbox_Port, tr("Port"));
    ilo::SpinBoxRangeHint::attach(ui->sbox_BindIndex, tr("Bind Index"));
    // The window opens with the search field ready to type into; the tab bar, first in the focus
    // chain, would otherwise take the focus and draw its frame across the selected tab's text.
    ui->txt_SearchDevices->setFocus();

    testTypeOverlay = std::make_unique<QLabel>();
    testTypeOverlay->setStyleSheet(QStringLiteral("background-color:rgba(60,60,60,120);"));

    // A child of this window and deleted with it; the same instance is shown again for each manual
    // device.
    addDeviceWindow = new AddDeviceWindow(this);
    connect(addDeviceWindow, &AddDeviceWindow::addDevice, this,
            &DeviceManagerWindow::onAddDeviceEmitted);

    testThread = new TestBroadcastThread(core, this);
    testThread->start(QThread::InheritPriority);

    initializeDeviceTable();
    initializeAddedDeviceTable();
    applySortOrder(ui->cbox_SortOrder->currentIndex());
    placeTestTypeOverlay();
    applyDeviceFilter(ui->txt_SearchDevices->text());

    // The boxes show hexadecimal, so 16 reads 0x10, and hold one byte. Signals are blocked because
    // setRange can change the value when it lies outside the new limits.
    for (QSpinBox *box : {ui->sbox_UniverseNumber, ui->sbox_BindIndex}) {
        const QSignalBlocker blocker(box);
        box->setDisplayIntegerBase(16);
        box->setPrefix(QStringLiteral("0x"));
        box->setRange(0, 255);
    }

    wireTestPanel();
    updateTestModeStatus();
    // The list on the other tab had no room of its own while hidden.
    connect(ui->tab_Devices, &QTabWidget::currentChanged, this, [this] {
        fitListColumns(ui->tW_Devices);
        fitListColumns(ui->tW_AddedDevices);
    });
    chooseFirstSize();
}

// stop() only asks the thread to end, so wait() must follow: destroying a QThread that still runs
// aborts the program. Doing this here ends the thread before the window's members go away, and
// deleting it takes it off the list of children, so QObject does not delete it again.
DeviceManagerWindow::~DeviceManagerWindow()
{
    if (testThread) {
        testThread->stop();
        if (testThread->isRunning())
            testThread->wait();
        delete testThread;
        testThread = nullptr;
    }
}

bool DeviceManagerWindow::isDeviceListVisible() const
{
    return isVisible();
}

QComboBox *DeviceManagerWindow::getNetworkAdapterCbox() const
{
    return ui->cbox_NetworkAdapterDevMan;
}

void DeviceManagerWindow::setCustomLengthPrompt(ilo::CustomLengthPrompt prompt)
{
    customLengthPrompt = std::move(prompt);
}

bool DeviceManagerWindow::tableIndexValid(int index) const
{
    return index >= 0 && index < core->devices.size();
}

// ---- Art-Net group ----

void DeviceManagerWindow::onArtNetAdapterWindowArtnetCBoxStateChanged(bool on)
{
    {
        // This state comes from outside. Unblocked, the check box would emit toggled and
        // on_cBox_ArtnetEnable_toggled would send it back as artNetEnableChanged.
        const QSignalBlocker blocker(ui->cBox_ArtnetEnable);
        ui->cBox_ArtnetEnable->setChecked(on);
    }
    showCountingState();
}

void DeviceManagerWindow::on_cBox_ArtnetEnable_toggled(bool on)
{
    emit artNetEnableChanged(on);
}

void DeviceManagerWindow::on_btn_refresh_clicked()
{
    emit refreshClicked();
}

void DeviceManagerWindow::on_cbox_NetworkAdapterDevMan_currentIndexChanged(int index)
{
    emit adapterSelectionChanged(index);
}

// ---- scan and channel settings ----

void DeviceManagerWindow::on_btn_ScanDevices_clicked()
{
    scanDevicesFromArtPollReply();
}

// The lists are rebuilt only when the merge returns true, and the search text is then applied
// again to the new rows. The test status is updated in either case.
void DeviceManagerWindow::scanDevicesFromArtPollReply()
{
    // The merge locks Core::deviceTableMutex itself and releases it before the lists are rebuilt.
    if (ilo::scanDevicesFromArtPollReply(*core, userStateByKey)) {
        updateDevicesTableWidget();
        updateAddedDevicesTableWidget();
        applyDeviceFilter(ui->txt_SearchDevices->text());
    }
    updateTestModeStatus();
}

void DeviceManagerWindow::applyChannelModeToDevice(int index, int modeIndex)
{
    if (!ilo::applyChannelModeToDevice(*core, index, modeIndex))
        return;
    // Reached only when the table accepted the mode. The length that comes with it is read back
    // from the row, since the caller passes only a mode index.
    refreshChannelWidgetsForDevice(index);
    syncTestRangeWithDevice(index, core->devices.at(index).ch_Lenght);
    logDeviceUpdate(index);
}

// Works like applyChannelModeToDevice but writes no log lines. The length is again read back from
// the row, so the widgets follow what was stored and not what was asked for.
void DeviceManagerWindow::applyChannelLengthToDevice(int index, int length)
{
    if (!ilo::applyChannelLengthToDevice(*core, index, length))
        return;
    refreshChannelWidgetsForDevice(index);
    syncTestRangeWithDevice(index, core->devices.at(index).ch_Lenght);
}

void DeviceManagerWindow::logDeviceUpdate(int index)
{
    if (!tableIndexValid(index))
        return;
    const QStringList lines = ilo::deviceUpdateLogLines(core->devices.at(index), index);
    // noquote prints the prepared lines as they are; qDebug would otherwise put each QString in
    // quotes.
    for (const QString &line : lines)
        qCDebug(lcArtNet).noquote() << line;
}

// The combo works like a menu: entry 0 is its resting place, and it returns there after a choice
// is applied or turned down. Since currentIndexChanged is emitted only for a change, this lets the
// same length be chosen twice in a row.
void DeviceManagerWindow::on_cbox_AllDevicesLength_currentIndexChanged(int index)
{
    if (index <= 0)
        return;
    QComboBox *combo = ui->cbox_AllDevicesLength;
    const ilo::AllDevicesLengthChoice choice = ilo::chooseAllDevicesLength(
        index, combo->itemText(index), customLengthPrompt, this);
    // Blocked so that going back to entry 0 is not announced as a new choice.
    const auto backToRest = [combo] {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(0);
    };
    using Result = ilo::AllDevicesLengthChoice::Result;
    switch (choice.result) {
    // Unlike a cancelled or declined choice, this one leaves the combo on the entry picked.
    case Result::Nothing:
        return;
    case Result::Cancelled:
    case Result::Declined:
        // A "No" leaves every row as it was, the selected one included: its length is what the
        // two End boxes show, so they keep showing it.
        backToRest();
        return;
    case Result::Accepted:
        break;
    }

    // The table is changed first because both lists are rebuilt from it below. The End boxes are
    // set silently in between, while the lists still show the old lengths.
    ilo::applyChannelToAllDevices(*core, choice.modeIndex, choice.length);
    for (QSpinBox *box : {ui->sbox_ADEnd, ui->sbox_ColorEnd}) {
        const QSignalBlocker blocker(box);
        box->setValue(choice.length);
    }
    updateDevicesTableWidget();
    updateAddedDevicesTableWidget();
    qCDebug(lcArtNet) << "Universal Setup Done: Mode" << choice.modeIndex << "| Length" << choice.length;
    backToRest();
    // The boxes already show the length, so these calls change nothing in the rows.
    ui->sbox_ADEnd->setValue(choice.length);
    ui->sbox_ColorEnd->setValue(choice.length);
}

// ---- manual devices ----

void DeviceManagerWindow::on_btn_AddManualDevice_clicked()
{
    // show() does nothing for a window that is already open, perhaps behind this one, so raise()
    // brings it to the front.
    addDeviceWindow->show();
    addDeviceWindow->raise();
}

void DeviceManagerWindow::onAddDeviceEmitted(const QString &name, const QString &ip, int port,
                                             int universe, int bindIndex, bool isInput)
{
    // The row is added before the lists are rebuilt, and manualDevicesChanged comes last, so a
    // receiver finds both the table and the lists already up to date.
    ilo::appendDevice(*core, ilo::manualDeviceRow(name, ip, port, universe, bindIndex, isInput));
    updateDevicesTableWidget();
    updateAddedDevicesTableWidget();
    emit manualDevicesChanged();
}

#include "moc_devicemanagerwindow.cpp"
