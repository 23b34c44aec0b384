// The test panel of the device manager: test mode, the test type, address counting and the
// simple colour pattern, "Select All", and the window title that reports the test state. The
// operator's choices go to the test broadcast thread; the per-row starts live in the rows.

#include "devicemanagerwindow.h"
#include "ui_devicemanagerwindow.h"

#include "testbroadcastthread.h"

#include "core/core.h"
#include "platform/dialogseam.h"
#include "artnet/artnetlog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QMutexLocker>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <array>
#include <optional>

namespace {

// Serves both as the number of channel rows and as the number of colour roles.
// onColorComboboxIndexChanged counts on the two being equal: with six combos on six roles, two
// combos on the same role leave at least one role free.
constexpr int kColourChannels = 6;

// Filled part of a channel slider per colour role: Red, Green, Blue, White, Cold White, Warm White.
const std::array<const char *, kColourChannels> kRoleColours = {
    "rgb(255, 0, 0)",     "rgb(0, 255, 0)",     "rgb(0, 0, 255)",
    "rgb(255, 255, 255)", "rgb(225, 240, 255)", "rgb(255, 245, 225)"};

// What the operator is told when counting cannot start, in the order of
// DeviceManagerWindow::CountingProblem.
struct CountingProblemTexts {
    // The three texts are stored untranslated. tellCountingProblem runs them through tr() when the
    // message is shown, so they follow the language in use at that moment.
    const char *title;
    const char *headline;
    const char *explanation;
};
// The enum value is used as the index without a range check, so a new CountingProblem needs its
// entry here at the same position. The context given to QT_TRANSLATE_NOOP has to stay the class
// name, because tr() looks the texts up under it.
const CountingProblemTexts kCountingProblemTexts[] = {
    {QT_TRANSLATE_NOOP("DeviceManagerWindow", "Test Mode Is Off"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow", "Enable Test Mode first"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow",
                       "Address counting sends to the devices only while test mode is on. "
                       "Tick 'Enable Test Mode', then start counting.")},
    {QT_TRANSLATE_NOOP("DeviceManagerWindow", "Art-Net Output Is Off"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow", "Enable Art-Net first"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow",
                       "Test frames go out only while Art-Net output is on. Tick "
                       "'Enable Art-Net', then start counting.")},
    {QT_TRANSLATE_NOOP("DeviceManagerWindow", "No Device Selected"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow", "Select a device in the list first"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow",
                       "Address counting starts at the device selected in the list. Click an "
                       "enabled device's row, then start counting.")},
    {QT_TRANSLATE_NOOP("DeviceManagerWindow", "Device Is Not Enabled"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow", "This device is not enabled"),
     QT_TRANSLATE_NOOP("DeviceManagerWindow",
                       "Address counting only runs on enabled devices. Enable the device in "
                       "the list first, then start counting.")},
};

// The channel number at the end of an object name such as "cbox_ChColor_3".
int channelNumberOf(const QObject *object)
{
    // For "cbox_ChColor_3" the last underscore is at index 12, so the text from 13 on, "3", gives
    // 3. A null object, or a name that does not end in a number after the underscore, gives 0,
    // which matches no channel row since those count from 1.
    const QString name = object ? object->objectName() : QString();
    return name.mid(name.lastIndexOf(QLatin1Char('_')) + 1).toInt();
}

} // namespace

// Builds the style sheet for one channel slider from a role index counted from 0. An index outside
// 0 to 5, such as the -1 of a combo with no choice, falls back to the first colour instead of
// reading past the table.
QString DeviceManagerWindow::getDynamicSliderStyle(int colourIndex)
{
    const char *colour =
        colourIndex >= 0 && colourIndex < kColourChannels ? kRoleColours[colourIndex] : kRoleColours[0];
    return QStringLiteral(
               "QSlider { background: transparent; }"
               "QSlider::groove:horizontal { height: 4px; border: none; background: "
               "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), "
               "stop:1 rgb(80, 80, 80)); }"
               "QSlider::sub-page:horizontal { background: %1; border: none; }"
               "QSlider::add-page:horizontal { background: transparent; }"
               "QSlider::handle:horizontal { width: 30px; height: 12px; margin-top: -6px; "
               "margin-bottom: -6px; border-image: url(:/icons/arayuz-ses-butonu-ilo.png); }"
               "QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }")
        .arg(QLatin1String(colour));
}

// Connects the panel and brings widgets and test thread to one common state. core, testThread and
// testTypeOverlay must exist by now, because the very first call already uses the thread and the
// overlay.
void DeviceManagerWindow::wireTestPanel()
{
    // The radio buttons are connected through clicked, which reports user clicks and not the state
    // they start with, so the initial test type is handed to the thread by a direct call.
    onTestTypeRadioChanged();
    connect(ui->rd_SimpleColor, &QRadioButton::clicked, this,
            &DeviceManagerWindow::onTestTypeRadioChanged);
    connect(ui->rd_AddressCounting, &QRadioButton::clicked, this,
            &DeviceManagerWindow::onTestTypeRadioChanged);

    const std::array<QSlider *, kColourChannels> sliders = {ui->sld_Ch1, ui->sld_Ch2, ui->sld_Ch3,
                                                            ui->sld_Ch4, ui->sld_Ch5, ui->sld_Ch6};
    const std::array<QSpinBox *, kColourChannels> boxes = {ui->sbox_Ch1, ui->sbox_Ch2, ui->sbox_Ch3,
                                                           ui->sbox_Ch4, ui->sbox_Ch5, ui->sbox_Ch6};
    const std::array<QComboBox *, kColourChannels> combos = {
        ui->cbox_ChColor_1, ui->cbox_ChColor_2, ui->cbox_ChColor_3,
        ui->cbox_ChColor_4, ui->cbox_ChColor_5, ui->cbox_ChColor_6};
    // Slider and spin box of a channel drive each other: the box sets the slider through the
    // connection further down, and the slider's slot sets the box with its signals blocked. The
    // thread is therefore told from the slider side alone.
    for (QSlider *slider : sliders)
        connect(slider, &QSlider::valueChanged, this, &DeviceManagerWindow::onColorModeColorChanged);

    connect(ui->sbox_ADFirst, &QSpinBox::valueChanged, this,
            &DeviceManagerWindow::onCountingLengthChanged);
    connect(ui->sbox_ADEnd, &QSpinBox::valueChanged, this,
            &DeviceManagerWindow::onCountingLengthChanged);

    // These signals come from the broadcast thread object. When one is emitted on another thread
    // than the window's, the automatic connection queues the slot to the window's thread, where
    // touching widgets is allowed.
    connect(testThread, &TestBroadcastThread::testModeLeft, this,
            &DeviceManagerWindow::onTestModeLeft);
    connect(testThread, &TestBroadcastThread::countingDeviceChanged, this,
            &DeviceManagerWindow::onCountingDeviceChanged);
    connect(testThread, &TestBroadcastThread::currentAddressChanged, this,
            &DeviceManagerWindow::updateActiveChannelLabel);

    connect(ui->sbox_ColorStart, &QSpinBox::valueChanged, this,
            &DeviceManagerWindow::onColorIntervalChanged);
    connect(ui->sbox_ColorEnd, &QSpinBox::valueChanged, this,
            &DeviceManagerWindow::onColorIntervalChanged);
    // Passes the starting interval to the thread and copies the colour end into the counting end,
    // so both boxes agree before the operator changes anything.
    onColorIntervalChanged();

    // Index 2 means three channels: the slot for this combo shows the rows up to index + 1.
    ui->cbox_ChannelCount->setCurrentIndex(2);

    for (int k = 0; k < kColourChannels; ++k)
        connect(boxes[k], &QSpinBox::valueChanged, sliders[k], &QSlider::setValue);
    for (QComboBox *combo : combos)
        connect(combo, &QComboBox::currentIndexChanged, this,
                &DeviceManagerWindow::onColorComboboxIndexChanged);
    for (int k = 0; k < kColourChannels; ++k) {
        // The swap slot is already connected while the roles are handed out. Going upwards keeps
        // this stable: the combos before k hold roles 0 to k-1, so setting role k can only
        // displace a combo that still gets its own turn.
        combos[k]->setCurrentIndex(k);
        // A combo already at its index sends no change, so its slider is coloured here too.
        sliders[k]->setStyleSheet(getDynamicSliderStyle(k));
    }

    ui->cbox_ChannelCount->setCurrentIndex(2);
    updateTestModeStatus();

    // Each switch the counting needs; the changes made with signals blocked call it themselves.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->btn_Play),
                                    static_cast<QAbstractButton *>(ui->cBox_TestModeEnable),
                                    static_cast<QAbstractButton *>(ui->cBox_ArtnetEnable),
                                    static_cast<QAbstractButton *>(ui->rd_AddressCounting)})
        connect(button, &QAbstractButton::toggled, this, &DeviceManagerWindow::showCountingState);
    showCountingState();
}

// ---- test mode and the window title ----

void DeviceManagerWindow::on_cBox_TestModeEnable_clicked(bool on)
{
    // Refuses to switch on when no row is enabled, since the frames would have no receiver. The
    // click has already ticked the box by now, so the refusal has to untick it again.
    if (on && countEnabledDevices() == 0) {
        ilo::DialogSeam::Message message;
        message.parent = this;
        message.icon = ilo::DialogSeam::Icon::Warning;
        message.title = tr("Test Mode");
        message.text = tr(
            "No device is selected.\n\nTest broadcast only sends data to devices whose 'State' "
            "checkbox is ticked in the device table. Tick the devices you want to test (or use "
            "'Select All'), then enable Test Mode again.");
        message.buttons = ilo::DialogSeam::Ok;
        ilo::dialogs().message(message);
        {
            const QSignalBlocker blocker(ui->cBox_TestModeEnable);
            ui->cBox_TestModeEnable->setChecked(false);
        }
        // Flag and thread are both set to off, so that they match the unticked box whatever they
        // held before.
        core->testMode.store(false, std::memory_order_relaxed);
        testThread->setTestModeEnable(false);
        updateTestModeStatus();
        showCountingState();
        return;
    }

    updateTestModeStatus();
    // Relaxed order makes the flag itself atomic but orders nothing else. A reader that sees the
    // new value must not conclude that the thread has already been switched over.
    core->testMode.store(on, std::memory_order_relaxed);
    // Live output stops before the first test frame and resumes after the last one: once the
    // thread reports its blackouts sent (onTestModeLeft).
    if (on) {
        emit testModeEnabled(true);
        testThread->setTestModeEnable(true);
    } else {
        testThread->setTestModeEnable(false);
    }
    updateTestModeStatus();
}

void DeviceManagerWindow::onTestModeLeft()
{
    // Switched on again before the thread got round to it: live output stays paused.
    if (!ui->cBox_TestModeEnable->isChecked())
        emit testModeEnabled(false);
}

int DeviceManagerWindow::countEnabledDevices() const
{
    int count = 0;
    for (const ilo::DeviceManagerEntry &row : core->devices)
        count += row.isEnabled ? 1 : 0;
    return count;
}

// Builds the title from the check box and the device table, so it has to be called after either
// changes. With 2 of 5 devices enabled it ends in "TEST MODE: 2 / 5 device(s) selected"; with none
// enabled, "NO OUTPUT" is added.
void DeviceManagerWindow::updateTestModeStatus()
{
    const QString base = tr("Device Manager");
    QString title = base;
    if (ui->cBox_TestModeEnable->isChecked()) {
        const int enabled = countEnabledDevices();
        title = tr("%1  -  TEST MODE: %2 / %3 device(s) selected%4")
                    .arg(base)
                    .arg(enabled)
                    .arg(core->devices.size())
                    .arg(enabled == 0 ? tr("  -  NO OUTPUT") : QString());
    }
    if (windowTitle() != title)
        setWindowTitle(title);
}

void DeviceManagerWindow::on_chBox_SelectAll_clicked(bool on)
{
    {
        // The lock covers just the write to the shared table and is released before the widgets
        // are updated, so other users of the table do not wait for the two lists to be redrawn.
        const QMutexLocker locker(&core->deviceTableMutex);
        for (ilo::DeviceManagerEntry &row : core->devices)
            row.isEnabled = on;
    }
    for (QTableWidget *list : {ui->tW_Devices, ui->tW_AddedDevices}) {
        for (int row = 0; row < list->rowCount(); ++row) {
            QWidget *cell = list->cellWidget(row, 0);
            // The check box is searched for as a child of the cell's widget, and rows without one
            // are skipped. Its signals are blocked because the table already holds the new state,
            // so the row's own handling need not run again for every row.
            if (auto *check = cell ? cell->findChild<QCheckBox *>() : nullptr) {
                const QSignalBlocker blocker(check);
                check->setChecked(on);
            }
        }
    }
    updateTestModeStatus();
}

// ---- test type ----

void DeviceManagerWindow::onTestTypeRadioChanged()
{
    // One radio button decides: whenever address counting is not checked, the test type is simple
    // colour.
    const bool counting = ui->rd_AddressCounting->isChecked();
    testThread->setTestType(counting);
    placeTestTypeOverlay();
}

void DeviceManagerWindow::placeTestTypeOverlay()
{
    // The overlay greys out the group that is not in use and keeps the mouse from it.
    QGroupBox *unused =
        ui->rd_AddressCounting->isChecked() ? ui->gbox_SimpleColor : ui->gbox_AddressCounting;
    if (testTypeOverlay->parentWidget() != unused)
        testTypeOverlay->setParent(unused);
    // The position is relative to the group box, and the size is the one it has right now. After
    // the group box is resized this method has to run again, or part of it would be left
    // uncovered.
    testTypeOverlay->setGeometry(0, 0, unused->width(), unused->height());
    // setParent hides a widget, so the overlay must be shown again after moving, and raised to lie
    // above the group's other children.
    testTypeOverlay->show();
    testTypeOverlay->raise();
}

// ---- address counting ----

void DeviceManagerWindow::on_sld_Time_valueChanged(int ms)
{
    ui->lbl_TimeVal->setText(QString::number(ms));
    testThread->setCountingMsleep(ms);
    writeTestParamsToSelectedDevice();
}

void DeviceManagerWindow::on_btn_Play_clicked()
{
    // The button has already changed its state when clicked arrives: unchecked here means the
    // operator has just released it, checked means a start is wanted.
    if (!ui->btn_Play->isChecked()) {
        stopCounting();
        return;
    }
    if (const std::optional<CountingProblem> problem = countingProblem(true)) {
        {
            const QSignalBlocker blocker(ui->btn_Play);
            ui->btn_Play->setChecked(false);
        }
        ui->lbl_CountingIP->clear();
        showCountingState();
        tellCountingProblem(*problem);
        return;
    }
    // The start device is requested before Play, so the thread cannot act on Play while the
    // request for this device is still to come.
    testThread->requestCountingStartAt(selectedDeviceIndex);
    testThread->setCounterAction(TestBroadcastThread::Play);
    showCountingState();
}

// Returns the first obstacle, or nothing when counting may go ahead. With test mode off and no row
// selected, the answer is TestModeOff, so the operator is led through the problems one at a time.
// Steps pass false, as they do not start from the selected row.
std::optional<DeviceManagerWindow::CountingProblem>
DeviceManagerWindow::countingProblem(bool fromSelectedRow) const
{
    // The test thread sends nothing while either switch is off: a click would only arm the
    // counting, with nothing on the wire to show for it.
    if (!ui->cBox_TestModeEnable->isChecked())
        return CountingProblem::TestModeOff;
    if (!core->artnetEnabled.load(std::memory_order_relaxed))
        return CountingProblem::ArtNetOff;
    if (!fromSelectedRow)
        return std::nullopt;
    // Counting starts at the device highlighted in a list, whatever other rows are ticked.
    if (!tableIndexValid(selectedDeviceIndex))
        return CountingProblem::NoDeviceSelected;
    // Reads the row by index, so the validity check above has to stay in front of it.
    if (!core->devices.at(selectedDeviceIndex).isEnabled)
        return CountingProblem::DeviceNotEnabled;
    return std::nullopt;
}

void DeviceManagerWindow::tellCountingProblem(CountingProblem problem)
{
    const CountingProblemTexts &texts = kCountingProblemTexts[size_t(problem)];
    const QString headline = tr(texts.headline);
    ilo::DialogSeam::Message message;
    message.parent = this;
    message.icon = ilo::DialogSeam::Icon::Information;
    message.title = tr(texts.title);
    // The headline goes into HTML and is therefore escaped: a translation containing "&" or "<"
    // appears as written instead of being read as markup.
    message.text = QStringLiteral(
        "<p style=\"font-size:12pt; font-weight:bold; color:#F08220; margin-bottom:8px;\">%1</p>")
                       .arg(headline.toHtmlEscaped());
    message.informativeText = tr(texts.explanation);
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

void DeviceManagerWindow::on_btn_Back_clicked()
{
    stepCounting(TestBroadcastThread::Back);
}

void DeviceManagerWindow::on_btn_Front_clicked()
{
    stepCounting(TestBroadcastThread::Front);
}

void DeviceManagerWindow::stepCounting(int action)
{
    // A step while nothing is sent would wait and be made later, unasked, when test mode
    // comes on.
    if (const std::optional<CountingProblem> problem = countingProblem(false)) {
        tellCountingProblem(*problem);
        return;
    }
    // The action is set before the button is released. setChecked emits toggled, which refreshes
    // the state label, but not clicked, so on_btn_Play_clicked does not run and its Reset cannot
    // replace the step.
    testThread->setCounterAction(static_cast<TestBroadcastThread::ChannelCounterActions>(action));
    ui->btn_Play->setChecked(false);
}

void DeviceManagerWindow::on_btn_Reset_clicked()
{
    testThread->setCounterAction(TestBroadcastThread::Reset);
    // Shows the first address at once instead of waiting for the thread's next report. The box
    // already counts from 1, so nothing is added, unlike in updateActiveChannelLabel.
    ui->lbl_CurrentActiveChannel->setText(QString::number(ui->sbox_ADFirst->value()));
    ui->btn_Play->setChecked(false);
}

void DeviceManagerWindow::stopCounting()
{
    // Drops a start that the thread may not have picked up yet; otherwise it could still begin
    // counting after the stop.
    testThread->clearCountingStartRequest();
    testThread->setCounterAction(TestBroadcastThread::Reset);
    {
        const QSignalBlocker blocker(ui->btn_Play);
        ui->btn_Play->setChecked(false);
    }
    ui->lbl_CountingIP->clear();
    showCountingState();
}

void DeviceManagerWindow::showCountingState()
{
    // A pressed Play button is not enough. It can stay down while test mode or Art-Net is off or
    // simple colour is chosen; the label then reads "Not Counting" and changes back once all four
    // conditions hold.
    const bool counting = ui->btn_Play->isChecked() && ui->cBox_TestModeEnable->isChecked()
                          && core->artnetEnabled.load(std::memory_order_relaxed)
                          && ui->rd_AddressCounting->isChecked();
    const QString text = counting ? tr("Counting Now...") : tr("Not Counting");
    if (ui->lbl_targetAddressTitle->text() != text)
        ui->lbl_targetAddressTitle->setText(text);
}

void DeviceManagerWindow::updateActiveChannelLabel(int address)
{
    // The counted channel as a node numbers its channels: from 1 (the thread counts from 0).
    ui->lbl_CurrentActiveChannel->setText(QString::number(address + 1));
}

void DeviceManagerWindow::onCountingDeviceChanged(int coreIndex, const QString &ip)
{
    Q_UNUSED(coreIndex);
    // The address stays on show until stopCounting or a refused start clears it.
    ui->lbl_CountingIP->setText(ip);
}

void DeviceManagerWindow::onCountingLengthChanged(int)
{
    // Counting and simple colour have separate starts but share one end, which is also the
    // selected row's length. Setting the counting end to 12 makes the colour end 12, the colour
    // interval run to 12 and the row 12 channels long.
    testThread->setCountingLength(ui->sbox_ADFirst->value(), ui->sbox_ADEnd->value());
    {
        const QSignalBlocker blocker(ui->sbox_ColorEnd);
        ui->sbox_ColorEnd->setValue(ui->sbox_ADEnd->value());
    }
    // The colour end was changed with its signals blocked, so onColorIntervalChanged does not run
    // and the thread has to be given the new interval here.
    testThread->setColorInterval(ui->sbox_ColorStart->value(), ui->sbox_ADEnd->value());
    setSelectedRowLength(ui->sbox_ADEnd->value());
    writeTestParamsToSelectedDevice();
}

// ---- simple colour ----

void DeviceManagerWindow::onColorIntervalChanged()
{
    const int start = ui->sbox_ColorStart->value();
    const int end = ui->sbox_ColorEnd->value();
    qCDebug(lcArtNet) << "Test colour interval set:" << start << "-" << end;
    testThread->setColorInterval(start, end);
    {
        // The mirror image of onCountingLengthChanged: without the blocker the two slots would
        // call each other, and the work on the row would be done twice.
        const QSignalBlocker blocker(ui->sbox_ADEnd);
        ui->sbox_ADEnd->setValue(end);
    }
    testThread->setCountingLength(ui->sbox_ADFirst->value(), end);
    setSelectedRowLength(end);
    writeTestParamsToSelectedDevice();
}

void DeviceManagerWindow::setSelectedRowLength(int length)
{
    if (!tableIndexValid(selectedDeviceIndex))
        return;
    {
        const QMutexLocker locker(&core->deviceTableMutex);
        ilo::DeviceManagerEntry &row = core->devices[selectedDeviceIndex];
        row.ch_Lenght = length;
        // Mode 0 is the one in which refreshChannelWidgetsForDevice leaves the length box
        // editable, so a length set by hand goes together with it.
        row.channelModeIndex = 0;
    }
    // Reads the row back from the table, so it has to follow the write above.
    refreshChannelWidgetsForDevice(selectedDeviceIndex);
    syncTestRangeWithDevice(selectedDeviceIndex, length);
}

void DeviceManagerWindow::onColorModeColorChanged(int)
{
    const std::array<QSlider *, kColourChannels> sliders = {ui->sld_Ch1, ui->sld_Ch2, ui->sld_Ch3,
                                                            ui->sld_Ch4, ui->sld_Ch5, ui->sld_Ch6};
    const std::array<QSpinBox *, kColourChannels> boxes = {ui->sbox_Ch1, ui->sbox_Ch2, ui->sbox_Ch3,
                                                           ui->sbox_Ch4, ui->sbox_Ch5, ui->sbox_Ch6};
    // All six values are sent whichever slider moved, hidden rows included. How many of them are
    // in use is told to the thread separately, through setSimpleColorCount.
    unsigned char values[kColourChannels] = {};
    for (int k = 0; k < kColourChannels; ++k) {
        {
            const QSignalBlocker blocker(boxes[k]);
            boxes[k]->setValue(sliders[k]->value());
        }
        // The value is taken from the box, after the box has limited it to its own range. That
        // range must stay within 0 to 255, because the cast would turn 256 into 0.
        values[k] = static_cast<unsigned char>(boxes[k]->value());
    }
    testThread->setSimpleColor(values);
    writeTestParamsToSelectedDevice();
}

void DeviceManagerWindow::on_cbox_ChannelCount_currentIndexChanged(int index)
{
    // Index 2 shows rows 1 to 3 and hides 4 to 6; index -1 hides them all. The widgets are found
    // by object name, so renaming one in the form leaves it out here without any error.
    for (int k = 1; k <= kColourChannels; ++k) {
        const bool visible = k <= index + 1;
        for (const QString &pattern :
             {QStringLiteral("sld_Ch%1"), QStringLiteral("sbox_Ch%1"), QStringLiteral("cbox_ChColor_%1")}) {
            if (auto *widget = findChild<QWidget *>(pattern.arg(k)))
                widget->setVisible(visible);
        }
    }
    // The index is cast straight to the enum, so the combo's entries and the values of
    // SimpleColorCount must keep the same order. An index of -1 is not passed on.
    if (index >= 0 && index < kColourChannels)
        testThread->setSimpleColorCount(static_cast<TestBroadcastThread::SimpleColorCount>(index));
    writeTestParamsToSelectedDevice();
}

// Keeps the roles distinct by giving a displaced combo the role that has become free. If combos 1
// to 6 hold roles 0 to 5 and combo 1 is set to 2, combo 3 is the conflict, role 0 is the free one,
// and combo 3 takes it.
void DeviceManagerWindow::onColorComboboxIndexChanged(int newIndex)
{
    // sender() is set only while a signal is being delivered, so calling this slot directly does
    // nothing.
    auto *source = qobject_cast<QComboBox *>(sender());
    if (!source)
        return;
    const int channel = channelNumberOf(source);

    bool used[kColourChannels] = {};
    if (newIndex >= 0 && newIndex < kColourChannels)
        used[newIndex] = true;
    QComboBox *conflict = nullptr;
    for (int k = 1; k <= kColourChannels; ++k) {
        auto *combo = findChild<QComboBox *>(QStringLiteral("cbox_ChColor_%1").arg(k));
        if (!combo || combo == source)
            continue;
        const int index = combo->currentIndex();
        if (index != newIndex) {
            if (index >= 0 && index < kColourChannels)
                used[index] = true;
        } else {
            conflict = combo;
        }
    }
    int freeRole = -1;
    for (int role = 0; role < kColourChannels && freeRole < 0; ++role) {
        if (!used[role])
            freeRole = role;
    }
    if (conflict && freeRole >= 0) {
        {
            // Blocked so that the correction does not start this slot a second time for the
            // displaced combo. Its slider is therefore recoloured by hand.
            const QSignalBlocker blocker(conflict);
            conflict->setCurrentIndex(freeRole);
        }
        if (auto *slider = findChild<QSlider *>(QStringLiteral("sld_Ch%1").arg(channelNumberOf(conflict))))
            slider->setStyleSheet(getDynamicSliderStyle(freeRole));
    }
    if (auto *slider = findChild<QSlider *>(QStringLiteral("sld_Ch%1").arg(channel)))
        slider->setStyleSheet(getDynamicSliderStyle(newIndex));
}

// ---- the selected row's test settings ----

void DeviceManagerWindow::loadTestParamsFromDevice(const ilo::DeviceManagerEntry &row)
{
    // Unblocked, the first setValue would run onColorIntervalChanged, which sets the selected
    // row's length from the end box and saves both start boxes to it, before the second one has
    // been loaded.
    const QSignalBlocker colourBlocker(ui->sbox_ColorStart);
    const QSignalBlocker countingBlocker(ui->sbox_ADFirst);
    ui->sbox_ColorStart->setValue(row.testColorStart);
    ui->sbox_ADFirst->setValue(row.testCountStart);
}

// Saves the two start values of the selected row; the shared end is stored as the row's length by
// setSelectedRowLength. The method takes the table lock itself, and its callers here arrive
// without holding it.
void DeviceManagerWindow::writeTestParamsToSelectedDevice()
{
    if (!tableIndexValid(selectedDeviceIndex))
        return;
    const QMutexLocker locker(&core->deviceTableMutex);
    ilo::DeviceManagerEntry &row = core->devices[selectedDeviceIndex];
    row.testColorStart = ui->sbox_ColorStart->value();
    row.testCountStart = ui->sbox_ADFirst->value();
}

void DeviceManagerWindow::handleCountingDeviceSelection(int coreIndex,
                                                        const ilo::DeviceManagerEntry &row)
{
    // While Play is down, selecting another enabled row moves the counting there. A row that is
    // not enabled stops it, in line with the rule in countingProblem, but without a message.
    if (!ui->btn_Play->isChecked())
        return;
    if (row.isEnabled)
        testThread->requestCountingStartAt(coreIndex);
    else
        stopCounting();
}

void DeviceManagerWindow::syncTestRangeWithDevice(int coreIndex, int length)
{
    // The two end boxes belong to the selected device, so a length change on another row must
    // leave them alone.
    if (coreIndex != selectedDeviceIndex)
        return;
    for (QSpinBox *box : {ui->sbox_ADEnd, ui->sbox_ColorEnd}) {
        // Unblocked, the new length would come back through setSelectedRowLength and put the row
        // on mode 0, even if the length came from another mode.
        const QSignalBlocker blocker(box);
        box->setValue(length);
    }
}

void DeviceManagerWindow::refreshChannelWidgetsForDevice(int coreIndex)
{
    if (!tableIndexValid(coreIndex))
        return;
    const ilo::DeviceManagerEntry &row = core->devices.at(coreIndex);
    const int mode = ilo::clampChannelModeIndex(row.channelModeIndex);
    const int length = ilo::effectiveChannelLength(row);
    // The device can be on show in either list, in both or in neither; a negative row means it is
    // not in that list.
    const int rows[] = {devicesRowForCoreIndex(coreIndex), addedDevicesRowForCoreIndex(coreIndex)};
    QTableWidget *lists[] = {ui->tW_Devices, ui->tW_AddedDevices};
    for (int i = 0; i < 2; ++i) {
        if (rows[i] < 0)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(lists[i]->cellWidget(rows[i], 7))) {
            if (combo->currentIndex() != mode) {
                // The row is the source here and the widget just follows, so the change must not
                // be reported as if the operator had made it.
                const QSignalBlocker blocker(combo);
                combo->setCurrentIndex(mode);
            }
        }
        if (auto *box = qobject_cast<QSpinBox *>(lists[i]->cellWidget(rows[i], 8))) {
            if (box->value() != length) {
                const QSignalBlocker blocker(box);
                box->setValue(length);
            }
            // The length can be typed in mode 0 alone; in the other modes the box just shows it.
            box->setEnabled(mode == 0);
        }
    }
}
