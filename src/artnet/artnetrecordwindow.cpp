/*
 * Drives a recording from the GUI side: it collects path, length mode, count, channel mode and
 * sync choice, publishes them through Core, and polls the result with a timer. The checked state
 * of the record button doubles as the window's "running" flag, while Core::recording is the render
 * thread's side of it; updateStats compares the two to notice a recording that ended by itself.
 * Ending has two steps: stopRecordingUi lowers the request and sets m_finishing, then
 * finishRecording waits over timer ticks for the pass in flight before it touches the group
 * headers. The counts, headers and failure texts depend on that order. Availability of period mode
 * and the sync boxes is recomputed from the current patch whenever the window is shown, activated
 * or started.
 */
#include "artnetrecordwindow.h"

#include "ui_artnetrecordwindow.h"

#include "artnet/artnetrecordrequest.h"
#include "core/core.h"
#include "platform/dialogseam.h"
#include "platform/filemessages.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMutexLocker>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

using namespace ilo::artnetrecord;

// The same tick also polls for the end of the last frame, so a stop is completed at most about one
// interval after that frame is over, as long as the event loop runs.
constexpr int kStatsIntervalMs = 100;
// The form's size without the lines that come only with something to say.
constexpr QSize kFormSize(380, 480);

// QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens at tr() where the tip
// is set. The context string has to stay equal to the class name, or tr() finds no translation.
const char *const kLengthModeTip = QT_TRANSLATE_NOOP(
    "ArtNetRecordWindow",
    "Duration: records exactly seconds x FPS frames.\n"
    "Period Count: records N seamless loops. Recording runs until\n"
    "  the very first recorded frame is rendered again, then stops\n"
    "  WITHOUT writing that repeated frame, so playback loops with\n"
    "  no jump. Animations that never repeat (audio reactive,\n"
    "  chaotic) stop automatically once the longest known period\n"
    "  is exceeded.\n"
    "  If Auto Shifting is active, records N full cycles\n"
    "  (each screen plays one period, first to last).\n"
    "Frame Count: records exactly N frames.");

const char *const kChannelModeTip = QT_TRANSLATE_NOOP(
    "ArtNetRecordWindow",
    "Dynamic: every universe is recorded up to the highest\n"
    "  channel it actually uses.\n"
    "512 / 1024 / 2048 / 4096: every universe is recorded at\n"
    "  exactly that length. Longer data is trimmed, shorter\n"
    "  data is padded with zeros, and the length field of the\n"
    "  packet is set accordingly.\n"
    "\n"
    "This applies to the recording only; broadcasting has its\n"
    "  own selector in the Art-Net window.");

const char *const kGpsSyncTip = QT_TRANSLATE_NOOP(
    "ArtNetRecordWindow",
    "BALNO: the devices synchronize themselves over GPS.\n"
    "\n"
    "The recording is split into one file per group and every\n"
    "  file starts with the GPS-Sync metadata block. The target\n"
    "  FPS written into that block is your current FPS setting.\n"
    "\n"
    "TOV6S units are synchronized over the cable, not over GPS;\n"
    "  for them use the TOV6S box below.");

const char *const kWiredSyncTip = QT_TRANSLATE_NOOP(
    "ArtNetRecordWindow",
    "TOV6S: the devices are synchronized over the cable, not\n"
    "  over GPS.\n"
    "\n"
    "The recording is split into one file per group exactly as\n"
    "  in the GPS path; the record mechanism is the same.\n"
    "\n"
    "The only difference is the target FPS written into the\n"
    "  metadata: it is the FPS recommended for the heaviest\n"
    "  universe of the patch, not your FPS setting, so that\n"
    "  every cable-synchronized TOV6S runs at the same pace.\n"
    "  Your FPS setting itself is not touched.");

// %1 takes the group count at run time, so a translation has to keep the placeholder.
const char *const kPeriodModeBlockedTip = QT_TRANSLATE_NOOP(
    "ArtNetRecordWindow",
    "\"Period Count\" needs a patch with a single group: this patch has %1 groups, and recording "
    "by periods would break the synchronisation between them. Record by duration or frame count, "
    "or use a patch with one group.");

// Anything but an explicit Yes counts as a refusal, and No is the default button, so pressing
// Enter without reading does not approve.
bool confirm(QWidget *parent, const QString &text)
{
    ilo::DialogSeam::Message message;
    message.parent = parent;
    message.icon = ilo::DialogSeam::Icon::Question;
    message.title = QCoreApplication::translate("ArtNetRecordWindow", "Confirmation");
    message.text = text;
    message.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    message.defaultButton = ilo::DialogSeam::No;
    return ilo::dialogs().message(message) == ilo::DialogSeam::Yes;
}

// With Ok as the single button there is nothing to decide, so the result is dropped.
void notify(QWidget *parent, ilo::DialogSeam::Icon icon, const QString &title, const QString &text)
{
    ilo::DialogSeam::Message message;
    message.parent = parent;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

} // namespace

// setupUi has to come first, because it creates the widgets and fills the length list that the
// period mode refresh looks into. The timer is created stopped; startRecording starts it.
ArtNetRecordWindow::ArtNetRecordWindow(Core *core, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::ArtNetRecordWindow>()), m_core(core)
{
    setupUi();
    applyStyles();
    refreshPeriodModeAvailability();
    m_timer = new QTimer(this);
    m_timer->setInterval(kStatsIntervalMs);
    connect(ui->btn_Record, &QPushButton::clicked, this, &ArtNetRecordWindow::onRecordButtonClicked);
    connect(ui->tBtn_Location, &QToolButton::clicked, this,
            &ArtNetRecordWindow::onSelectLocationClicked);
    connect(m_timer, &QTimer::timeout, this, &ArtNetRecordWindow::updateStats);
}

ArtNetRecordWindow::~ArtNetRecordWindow()
{
    // The render thread has stopped by now (or the program ended it after it wrote this).
    finishForProgramEnd();
}

// Unlike finishRecording this neither waits for a pass in flight nor opens a message. It clears
// both conditions tested below, the checked button and m_finishing, which is why a second call
// returns early.
void ArtNetRecordWindow::finishForProgramEnd()
{
    if (m_timer->isActive())
        m_timer->stop();
    // The program ends while a recording runs (or its end waits for the last frame): the group
    // files get the frames they hold in their headers instead of the count of an earlier take
    // or none.
    if (!ui->btn_Record->isChecked() && !m_finishing)
        return;
    endRequest(*m_core);
    const QStringList failures = finishGroupHeaders();
    if (!failures.isEmpty())
        qWarning().noquote() << "[RECORD] Could not update the frame count of:" << failures;
    m_finishing = false;
    // Keeps the toggled signal of the button from reaching any listener while the program is
    // ending.
    const QSignalBlocker quiet(ui->btn_Record);
    ui->btn_Record->setChecked(false);
}

// Works only while Core::recordPerGroup is set and clears it at the end. An entry in the result
// reads "file name (reason)"; an empty list means that no header failed or that there was none to
// write.
QStringList ArtNetRecordWindow::finishGroupHeaders()
{
    Core &core = *m_core;
    QStringList failures;
    if (core.recordPerGroup.load()) {
        // Each group file receives the same number, since one recorded frame counts once for the
        // whole take and not once per group.
        const qint64 frames = core.recordedFrames.load();
        for (const QString &path : std::as_const(m_recordFiles)) {
            QString error;
            if (addFramesToGroupHeader(path, frames, &error) == ilo::artnetrecord::HeaderPatch::Failed)
                failures.append(QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), error));
        }
    }
    // The frames are added to what a header already holds, so this flag must fall after the loop:
    // a second call with it still set would count the same take twice.
    core.recordPerGroup.store(false);
    return failures;
}

// Values are put into the widgets before the signals are connected, so filling the lists does not
// run the handlers or write back to Core. The two refresh calls at the end then bring the
// dependent widgets up to date once.
void ArtNetRecordWindow::setupUi()
{
    ui->setupUi(this);
    setFixedSize(kFormSize);
    ui->lEdit_Location->setText(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    // The row index is used directly as the ilo::Record... mode value, so the order of these
    // entries must match those constants. Inserting or moving an entry changes what a recording
    // does.
    ui->cBox_LengthMode->addItems({tr("Manual (Stop Button)"), tr("Duration (Seconds)"),
                                   tr("Period Count"), tr("Frame Count")});
    ui->cBox_LengthMode->setToolTip(tr(kLengthModeTip));
    ui->cBox_ChannelMode->addItems({tr("Dynamic Channel Mode"), tr("512 Channel Mode"),
                                    tr("1024 Channel Mode"), tr("2048 Channel Mode"),
                                    tr("4096 Channel Mode")});
    ui->cBox_ChannelMode->setToolTip(tr(kChannelModeTip));
    // The value comes from Core and might lie outside the list, so it is limited to a valid row.
    // The entry order above defines what each stored index means.
    ui->cBox_ChannelMode->setCurrentIndex(
        std::clamp(m_core->recordChannelMode.load(), 0, kChannelModeCount - 1));
    ui->chBox_GpsSync->setToolTip(tr(kGpsSyncTip));
    ui->chBox_WiredSync->setToolTip(tr(kWiredSyncTip));

    const QString syncBoxStyle = QStringLiteral(
        "QCheckBox { color: rgb(200,200,200); font-weight: bold; font-size: 13px; }"
        "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid rgb(100,100,100);"
        " border-radius: 3px; background: rgb(30,30,30); }"
        "QCheckBox::indicator:checked { background: rgb(240,130,32); border: 1px solid rgb(240,130,32); }"
        "QCheckBox:disabled { color: rgb(100,100,100); }"
        "QCheckBox::indicator:disabled { background: rgb(50,50,50); border: 1px solid rgb(80,80,80); }");
    ui->chBox_GpsSync->setStyleSheet(syncBoxStyle);
    ui->chBox_WiredSync->setStyleSheet(syncBoxStyle);
    ui->lbl_Notice->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(240,130,32); font-weight: bold; font-size: 12px; }"));
    ui->lbl_Notice->hide();
    ui->lbl_EndReason->setStyleSheet(QStringLiteral(
        "QLabel { color: rgb(255,120,100); font-weight: bold; font-size: 12px;"
        " background: rgb(35,35,35); border-radius: 4px; padding: 4px; }"));
    ui->lbl_EndReason->hide();

    // Also runs when code changes the mode, for example when refreshPeriodModeAvailability falls
    // back to manual, so the count box and the preview follow that too.
    connect(ui->cBox_LengthMode, &QComboBox::currentIndexChanged, this, [this](int mode) {
        // A manual recording runs until it is stopped and has no use for a count.
        ui->sBox_Count->setEnabled(mode != ilo::RecordManual);
        ui->sBox_Count->setSuffix(countSuffix(mode));
        updateTargetPreview();
    });
    connect(ui->sBox_Count, &QSpinBox::valueChanged, this,
            &ArtNetRecordWindow::updateTargetPreview);
    // A combo box reports -1 when nothing is selected; that is stored as 0, the dynamic mode.
    connect(ui->cBox_ChannelMode, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_core->recordChannelMode.store(std::max(0, index)); });
    // clicked is used and not toggled: it comes from the user, not from setChecked, so the
    // handlers can untick a box, and the refresh can too, without asking for confirmation again.
    connect(ui->chBox_GpsSync, &QCheckBox::clicked, this, &ArtNetRecordWindow::onGpsSyncClicked);
    connect(ui->chBox_WiredSync, &QCheckBox::clicked, this,
            &ArtNetRecordWindow::onWiredSyncClicked);

    refreshSyncBoxAvailability();
    updateTargetPreview();
}

void ArtNetRecordWindow::applyStyles()
{
    // Shared look of the input fields, inserted as %1 into the style sheets of the line edits,
    // combo boxes and spin box below. Each of them adds its own padding after it, so this text has
    // to end with a semicolon.
    const QString fieldStyle = QStringLiteral(
        "background: rgb(30,30,30); color: rgb(250,140,42); font-weight: bold;"
        " border: 1px solid rgb(100,100,100); border-radius: 3px;");
    setStyleSheet(QStringLiteral(
        "QMainWindow, QWidget#centralwidget { background: rgb(40,40,40); }"
        "QWidget { color: white; font-family: Arial; font-size: 12px; }"));
    for (QLineEdit *field : {ui->lEdit_FileName, ui->lEdit_Location})
        field->setStyleSheet(QStringLiteral("QLineEdit { %1 padding: 5px; }"
                                            "QLineEdit:disabled { background: rgb(50,50,50);"
                                            " color: rgb(120,120,120); }")
                                 .arg(fieldStyle));
    ui->btn_Record->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(60,60,60); color: white; border: 2px solid rgba(150,150,150,150);"
        " border-radius: 5px; font-weight: bold; font-size: 14px; }"
        "QPushButton:checked { background: rgb(200,40,40); border: 2px solid rgb(255,100,100); }"
        "QPushButton:hover { background: rgba(240,130,32,100); }"));
    ui->tBtn_Location->setStyleSheet(QStringLiteral(
        "QToolButton { background: rgb(60,60,60); color: white; border: 2px solid rgba(150,150,150,150);"
        " border-radius: 3px; padding: 5px; }"
        "QToolButton:hover { background: rgb(80,80,80); }"
        "QToolButton:pressed { background: rgb(225,70,16); }"));
    for (QLabel *label : {ui->lbl_Duration, ui->lbl_Size, ui->lbl_Frames})
        label->setStyleSheet(QStringLiteral(
            "QLabel { color: rgb(200,200,200); font-weight: bold; font-size: 13px;"
            " background: rgb(35,35,35); border-radius: 4px; padding: 4px; }"));
    const QString boxStyle =
        QStringLiteral(
            "QComboBox { %1 padding: 4px; }"
            "QComboBox::drop-down { background: rgb(60,60,60); border: none; width: 20px; }"
            "QComboBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px;"
            " height: 10px; }"
            "QComboBox QAbstractItemView { background: black; color: white;"
            " border: 1px solid rgb(240,130,32); selection-background-color: rgb(240,130,32);"
            " selection-color: rgb(0,30,39); }")
            .arg(fieldStyle);
    ui->cBox_LengthMode->setStyleSheet(boxStyle);
    ui->cBox_ChannelMode->setStyleSheet(boxStyle);
    ui->sBox_Count->setStyleSheet(QStringLiteral(
        "QSpinBox { %1 padding: 4px; min-width: 90px; }"
        "QSpinBox:disabled { background: rgb(50,50,50); color: rgb(120,120,120); }"
        "QSpinBox::up-button, QSpinBox::down-button { background: rgb(60,60,60); border: none; width: 16px; }"
        "QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: rgb(255,150,50); }"
        "QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 10px; height: 10px; }"
        "QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 10px; height: 10px; }")
                                      .arg(fieldStyle));
}

// Core and the patch may have changed while the window was hidden, so everything derived from them
// is read again here.
void ArtNetRecordWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    refreshPeriodModeAvailability();
    refreshSyncBoxAvailability();
    const int index =
        std::clamp(m_core->recordChannelMode.load(), 0, ui->cBox_ChannelMode->count() - 1);
    if (ui->cBox_ChannelMode->currentIndex() != index) {
        // Without the blocker the change would run the handler that stores the index in Core; the
        // store below does that once, also when the row did not have to change.
        const QSignalBlocker block(ui->cBox_ChannelMode);
        ui->cBox_ChannelMode->setCurrentIndex(index);
    }
    // Writes the limited value back, so Core and the list agree. With the five entries, a stored 7
    // becomes 4 in both places.
    m_core->recordChannelMode.store(index);
    updateTargetPreview();
}

void ArtNetRecordWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives on losing the focus as well as on gaining it; isActiveWindow keeps
    // only the second case.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refreshPeriodModeAvailability();
        refreshSyncBoxAvailability();
    }
}

// Read from Core on each call and not cached, so a changed patch takes effect at the next refresh.
int ArtNetRecordWindow::deviceType() const
{
    return m_core->currentPatchProjectParams.device;
}

// Greys a single row of the length list, which QComboBox itself has no call for; its default model
// is a QStandardItemModel, whose items can be disabled. With another model, or without that row,
// nothing is changed here, and startRecording still checks the rule itself.
void ArtNetRecordWindow::refreshPeriodModeAvailability()
{
    auto *model = qobject_cast<QStandardItemModel *>(ui->cBox_LengthMode->model());
    QStandardItem *item = model ? model->item(ilo::RecordPeriods) : nullptr;
    if (!item)
        return;
    if (periodModeAllowed(*m_core)) {
        item->setEnabled(true);
        // An empty value removes the grey set below, so the row gets its colour from the style
        // sheet again.
        item->setData(QVariant(), Qt::ForegroundRole);
        item->setToolTip(QString());
        ui->cBox_LengthMode->setToolTip(tr(kLengthModeTip));
        return;
    }
    // Why the mode is greyed, on the item and first on the box itself, which is where the pointer
    // rests when the item cannot be chosen.
    const QString why = tr(kPeriodModeBlockedTip).arg(ordinaryGroupCount(*m_core));
    item->setEnabled(false);
    item->setForeground(QColor(105, 105, 105));
    item->setToolTip(why);
    ui->cBox_LengthMode->setToolTip(why + QStringLiteral("\n\n") + tr(kLengthModeTip));
    // Disabling a row does not deselect it, so a blocked period mode would stay chosen. Changing
    // the index runs the connected handler, which also disables the count box.
    if (ui->cBox_LengthMode->currentIndex() == ilo::RecordPeriods)
        ui->cBox_LengthMode->setCurrentIndex(ilo::RecordManual);
}

// Unticks before it enables, because each box is enabled only if the other one is unticked: a
// leftover tick from an earlier device would otherwise block the box that fits the current one.
// While the record button is checked both boxes stay disabled.
void ArtNetRecordWindow::refreshSyncBoxAvailability()
{
    const int device = deviceType();
    if (device != ilo::DeviceBalno)
        ui->chBox_GpsSync->setChecked(false);
    if (device != ilo::DeviceTov6S)
        ui->chBox_WiredSync->setChecked(false);
    const bool idle = !ui->btn_Record->isChecked();
    ui->chBox_GpsSync->setEnabled(idle && device == ilo::DeviceBalno
                                  && !ui->chBox_WiredSync->isChecked());
    ui->chBox_WiredSync->setEnabled(idle && device == ilo::DeviceTov6S
                                    && !ui->chBox_GpsSync->isChecked());
}

// The box is already ticked when this runs, so a refusal has to untick it. The refresh follows in
// both cases, since the state of this box decides whether the other may be enabled.
void ArtNetRecordWindow::onGpsSyncClicked(bool checked)
{
    if (checked
        && !confirm(this, tr("This feature will only customize the recorded package for "
                             "GPS-synchronized BALNO devices. It cannot be played on devices "
                             "purchased for external devices and uses. Each group will be "
                             "separated into its own recording file. Do you approve?")))
        ui->chBox_GpsSync->setChecked(false);
    refreshSyncBoxAvailability();
}

void ArtNetRecordWindow::onWiredSyncClicked(bool checked)
{
    if (checked) {
        // Zero or less means that no recommendation could be made. For example, with 30
        // recommended and a setting of 60 the note says that 30 is written and not 60; with 0
        // recommended it says that 60 is kept.
        const int recommended = m_core->recommendedRecordFpsForPatch();
        const int fps = m_core->targetFPS.load();
        const QString fpsNote =
            recommended <= 0
                ? tr("No driven channel was found in the patch, so the recording will keep your "
                     "current %1 FPS setting.")
                      .arg(fps)
                : tr("The target FPS written into the recording will be %1 (recommended for the "
                     "heaviest universe of the patch), not your current %2 FPS setting. Your FPS "
                     "setting is not changed.")
                      .arg(recommended)
                      .arg(fps);
        const QString text =
            tr("This feature will only customize the recorded package for cable-synchronized "
               "TOV6S devices. It cannot be played on devices purchased for external devices and "
               "uses. Each group will be separated into its own recording file.\n\n%1\n\nDo you "
               "approve?")
                .arg(fpsNote);
        if (!confirm(this, text))
            ui->chBox_WiredSync->setChecked(false);
    }
    refreshSyncBoxAvailability();
}

// During a recording the frames label belongs to updateStats, so the preview must not overwrite
// the running count.
void ArtNetRecordWindow::updateTargetPreview()
{
    if (m_core->recording.load())
        return;
    ui->lbl_Frames->setText(targetPreviewText(*m_core, ui->cBox_LengthMode->currentIndex(),
                                              ui->sBox_Count->value(),
                                              m_core->autoShiftEnabled));
    fitToContent();
}

void ArtNetRecordWindow::onRecordButtonClicked()
{
    // The button has toggled before clicked arrives, so its state is already the one the user asks
    // for: checked means start.
    if (ui->btn_Record->isChecked())
        startRecording();
    else {
        // Even if the last frame is already over, the labels and the end reason still need the
        // updateStats call that follows.
        stopRecordingUi();
        updateStats();
    }
}

// Every check that can refuse the start comes before resetRequest, so a refused start leaves the
// counts and the end reason of the previous take in place. After that the request is prepared in
// full before publishRequest hands it to the render thread.
void ArtNetRecordWindow::startRecording()
{
    Core &core = *m_core;
    const QString path = recordFilePath(ui->lEdit_Location->text(), ui->lEdit_FileName->text());
    if (path.isEmpty()) {
        notify(this, ilo::DialogSeam::Icon::Warning, tr("Error"),
               tr("Please check file name and location."));
        // The click has already checked the button; left so, the window would take itself for
        // recording.
        ui->btn_Record->setChecked(false);
        return;
    }

    // A sync box counts only while the patch's device still allows it.
    refreshSyncBoxAvailability();
    // Taken once and used for the question, the file list and the request, so all three speak of
    // the same set of files.
    const bool perGroup = ui->chBox_GpsSync->isChecked() || ui->chBox_WiredSync->isChecked();
    if (!addToEarlierTakes(earlierTakes(core, path, perGroup))) {
        ui->btn_Record->setChecked(false);
        ui->lEdit_FileName->setFocus();
        ui->lEdit_FileName->selectAll();
        return;
    }
    resetRequest(core);
    showEndReason(QString());
    // These flags belong to one take; without the reset a second take could end early without a
    // message.
    m_chaoticShown = false;
    m_failureShown = false;
    m_endedUnchecked = false;

    int mode = ui->cBox_LengthMode->currentIndex();
    // The patch can have gained groups since the last refresh of the list, so the rule is tested
    // again at the moment of the start. The refresh also moves the visible selection to manual, in
    // line with the mode used here.
    if (mode == ilo::RecordPeriods && !periodModeAllowed(core)) {
        qWarning().noquote() << "[RECORD] Recording by periods is not available with several groups; "
                                "falling back to manual mode.";
        refreshPeriodModeAvailability();
        mode = ilo::RecordManual;
    }
    const int count = ui->sBox_Count->value();
    // With auto shifting the receiver of the signal works out the target; without it
    // applyPeriodDetection prepares the period search. The other modes store a number directly: a
    // duration of 10 seconds at 40 FPS means 400 frames.
    if (mode == ilo::RecordPeriods && core.autoShiftEnabled)
        emit periodCycleRecordRequested(count);
    else if (mode == ilo::RecordPeriods)
        applyPeriodDetection(core, count);
    else
        core.recordTargetFrames.store(targetFramesForMode(core, mode, count));
    // Kept as a copy for the frames label, which compares the running count with the target this
    // take started with.
    m_targetFrames = core.recordTargetFrames.load();

    RecordStart start;
    start.filePath = path;
    start.mode = mode;
    start.count = count;
    start.channelMode = ui->cBox_ChannelMode->currentIndex();
    // Checked only while the patch's device allows it (see the refresh above).
    start.perGroup = perGroup;

    // The file list and its size must be taken before the request is published, because the render
    // thread may append from then on and its first frames would count as old data. The lower limit
    // of 0 keeps a negative size from inflating the result.
    m_recordFiles = recordFiles(core, path, start.perGroup);
    m_bytesBefore = std::max<qint64>(0, recordedBytes(m_recordFiles));
    ui->btn_Record->setText(tr("Stop Recording"));
    // The request holds the values as they are now; locking the inputs keeps the window showing
    // what is really being recorded.
    setInputsEnabled(false);
    publishRequest(core, start); // raises Core::recording last
    showNotice(noticeText());
    m_timer->start();
    // Sent after the request stands, so whoever starts the output in answer to it finds a
    // recording to serve.
    emit recordingStarted();
}

bool ArtNetRecordWindow::addToEarlierTakes(const QStringList &files)
{
    if (files.isEmpty())
        return true;
    // The recorder appends: a second take under a used name would join the first unasked. The
    // old take is never deleted here, so the choice is to add to it or to pick another name.
    QStringList lines;
    for (const QString &file : files)
        lines.append(QDir::toNativeSeparators(file));
    ilo::DialogSeam::ChoiceMessage question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Warning;
    question.title = tr("Record File Exists");
    question.text = files.size() == 1
                        ? tr("A recording with this name exists already. A new recording is added "
                             "to the end of it.")
                        : tr("Recordings with this name exist already. A new recording is added to "
                             "the end of each of these files.");
    question.informativeText = lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                               + tr("Add to the end, or cancel and choose another file name.");
    // The position in this list is the answer: 0 adds to the files, 1 cancels. Enter and Escape
    // both lead to 1, so nothing is appended without a deliberate choice.
    question.buttonTexts = {tr("Add to the End"), tr("Cancel")};
    question.defaultIndex = 1;
    question.escapeIndex = 1;
    return ilo::dialogs().choiceMessage(question) == 0;
}

// Enabling is not the mirror of disabling: the count box also depends on the length mode, and the
// sync boxes on the patch's device, so these go back to what their own rules allow.
void ArtNetRecordWindow::setInputsEnabled(bool enabled)
{
    ui->lEdit_FileName->setEnabled(enabled);
    ui->lEdit_Location->setEnabled(enabled);
    ui->tBtn_Location->setEnabled(enabled);
    ui->cBox_LengthMode->setEnabled(enabled);
    ui->cBox_ChannelMode->setEnabled(enabled);
    ui->sBox_Count->setEnabled(enabled && ui->cBox_LengthMode->currentIndex() != ilo::RecordManual);
    if (enabled) {
        refreshSyncBoxAvailability();
    } else {
        ui->chBox_GpsSync->setEnabled(false);
        ui->chBox_WiredSync->setEnabled(false);
    }
}

// Reached in two ways: the user releases the button, or updateStats finds that Core::recording has
// been lowered elsewhere. In both cases updateStats carries on afterwards and shows the result.
void ArtNetRecordWindow::stopRecordingUi()
{
    Core &core = *m_core;
    // Lower the request before the files are finished: the render thread may still be in the
    // frame it started, and that frame reaches the files, the frame count and (per group) the
    // header counts, or tells why it did not. The window shows the outcome once it has.
    endRequest(core);
    m_finishing = true;
    m_finishWait.start();

    // Must come before setInputsEnabled, whose sync box refresh reads this button: still checked,
    // it would leave both boxes disabled.
    ui->btn_Record->setChecked(false);
    ui->btn_Record->setText(tr("Start Record"));
    setInputsEnabled(true);
    // Blocks a new start until finishRecording is through; a new take would replace the file list
    // and reset the request while the headers of this one are still open.
    ui->btn_Record->setEnabled(false);
    m_timer->start(); // ticks until the frame in flight is over
    // Tries at once, so a stop between two frames does not have to wait for a tick.
    finishRecording();
}

// Polls and returns instead of blocking, so the window stays responsive while a slow frame ends.
// Does nothing unless stopRecordingUi has set m_finishing.
void ArtNetRecordWindow::finishRecording()
{
    Core &core = *m_core;
    if (!m_finishing)
        return;
    const bool unfinished = core.recordPassBusy.load();
    if (unfinished && m_finishWait.elapsed() < m_finishWaitLimitMs)
        return; // the next tick looks again
    if (unfinished)
        qWarning().noquote() << "[RECORD] The frame in flight did not end within"
                             << m_finishWaitLimitMs << "ms; the recording is finished without it.";
    // Cleared before any message opens, so a call that arrives while one is on screen cannot
    // finish the same take twice.
    m_finishing = false;
    // Tells showFailureOnce that this take still has to be checked for having recorded no frame at
    // all.
    m_endedUnchecked = true;
    const QStringList failures = finishGroupHeaders();
    ui->btn_Record->setEnabled(true);
    m_timer->stop();
    if (unfinished) {
        // Rounds up to whole seconds: 60000 ms gives 60, and 1500 ms gives 2 and not 1.
        const QString text = unfinishedFrameText(int((m_finishWaitLimitMs + 999) / 1000));
        showEndReason(text);
        notify(this, ilo::DialogSeam::Icon::Warning, tr("Recording Stopped"), text);
    }
    if (!failures.isEmpty()) {
        qWarning().noquote() << "[RECORD] Could not update the frame count of:" << failures;
        notify(this, ilo::DialogSeam::Icon::Warning, tr("Error"),
               tr("The frame count could not be written into the header of these "
                  "record files:\n%1")
                   .arg(failures.join(QLatin1Char('\n'))));
    }
}

// The order matters: first an end set by the render thread is taken over, then the pending finish
// is tried, and only then are the labels and reasons filled. This way the call that completes a
// take also shows its final numbers, although finishRecording has stopped the timer.
void ArtNetRecordWindow::updateStats()
{
    Core &core = *m_core;
    if (ui->btn_Record->isChecked() && !core.recording.load())
        stopRecordingUi();
    if (m_finishing)
        finishRecording();

    ui->lbl_Duration->setText(durationStatsText(core));
    const QString frames = framesStatsText(core, m_targetFrames);
    // Setting the text and fitting the window on every tick would repeat the layout work for
    // nothing, so both wait for a real change.
    if (ui->lbl_Frames->text() != frames) {
        ui->lbl_Frames->setText(frames);
        fitToContent();
    }
    showNotice(noticeText());

    if (core.periodChaotic.load() && !m_chaoticShown) {
        // Set before the message opens, so that another call during the message does not open a
        // second one.
        m_chaoticShown = true;
        showEndReason(chaoticStopText(core));
        notify(this, ilo::DialogSeam::Icon::Information, tr("Recording Stopped"),
               chaoticStopText(core));
    }
    showFailureOnce();

    // What this take added, as the frames and the duration count it: a take added to the end of
    // an earlier one (or refused there) is not shown the earlier take's size.
    const qint64 bytes = recordedBytes(m_recordFiles) - m_bytesBefore;
    // A difference of zero or less, for instance when a file was removed meanwhile, is shown as 0
    // KB and not as a negative size. If the files held 5000 bytes at the start and hold 8000 now,
    // 3000 are shown.
    ui->lbl_Size->setText(bytes > 0 ? tr("Size: %1").arg(formatFileSize(bytes))
                                    : tr("Size: 0 KB"));
}

QString ArtNetRecordWindow::noticeText() const
{
    const bool running = ui->btn_Record->isChecked();
    // Switched-off output comes first and hides the notice about single nodes, since then it
    // concerns the whole output. It is left out once the recording has ended.
    if (running) {
        const QString off = unsentOutputText(*m_core);
        if (!off.isEmpty())
            return off;
    }
    // While it runs, the notice follows the nodes: what does not reach its node now.
    return unsentToNodesText(m_core->outputReach.unsentInTake(), m_core->outputReach.unreached(),
                             running);
}

void ArtNetRecordWindow::showNotice(const QString &text)
{
    // isHidden gives the label's own state, even while the whole window is hidden; isVisible would
    // be false then and the comparison would fail. An unchanged notice skips the layout work on
    // each tick.
    if (ui->lbl_Notice->text() == text && ui->lbl_Notice->isHidden() == text.isEmpty())
        return;
    ui->lbl_Notice->setText(text);
    ui->lbl_Notice->setVisible(!text.isEmpty());
    fitToContent();
}

void ArtNetRecordWindow::showEndReason(const QString &text)
{
    if (ui->lbl_EndReason->text() == text && ui->lbl_EndReason->isHidden() == text.isEmpty())
        return;
    ui->lbl_EndReason->setText(text);
    ui->lbl_EndReason->setToolTip(text);
    ui->lbl_EndReason->setVisible(!text.isEmpty());
    fitToContent();
}

void ArtNetRecordWindow::fitToContent()
{
    // The form fills its size: the notice under the record button and the frames label's second
    // line (the frames of the file after an append) make the window taller by what they take.
    QLayout *layout = ui->centralwidget->layout();
    // Drops the cached sizes, so the measurement below sees the text or visibility that has just
    // changed.
    layout->invalidate();
    // Wrapped labels need more height the narrower they are, so if the layout supports it the
    // height is asked for at the form's fixed width.
    const int needed = layout->hasHeightForWidth()
                           ? layout->totalHeightForWidth(kFormSize.width())
                           : layout->totalSizeHint().height();
    // The width never changes and the height never falls below the form's: a need of 520 gives 380
    // x 520, a need of 450 gives 380 x 480.
    const QSize wanted(kFormSize.width(), std::max(kFormSize.height(), needed));
    if (size() != wanted)
        setFixedSize(wanted);
}

void ArtNetRecordWindow::showFailureOnce()
{
    // Once the recording has ended and its last frame is over, so the count is the final one.
    if (m_failureShown || ui->btn_Record->isChecked() || m_finishing)
        return;
    ilo::RecordFailure failure;
    {
        // The lock covers just the copy. Held during the message below, it would keep other
        // threads waiting for parameterMutex until the user closes it.
        QMutexLocker lock(&m_core->parameterMutex);
        failure = m_core->recordFailure;
    }
    if (!failure.failed) {
        // Ended without a reason and without a single frame: the output never reached the
        // recording (it was held, for one, while the patch editor was open).
        if (m_endedUnchecked && m_core->recordedFrames.load() == 0 && !m_core->periodChaotic.load()) {
            // A stop for a period that never repeated is left out by the condition above, because
            // updateStats already gives its own reason for it.
            m_failureShown = true;
            showEndReason(noFrameText());
            notify(this, ilo::DialogSeam::Icon::Warning, tr("Recording Stopped"), noFrameText());
        }
        // The take has been judged; a later call must not apply the zero-frame test to it again.
        m_endedUnchecked = false;
        return;
    }
    m_failureShown = true;
    m_endedUnchecked = false;
    QString detail;
    const QString text = recordStopText(failure, m_core->recordedFrames.load(), &detail);
    showEndReason(detail.isEmpty() ? text : text + QStringLiteral("\n") + detail);
    // These reasons do not concern a particular file, so a plain message is enough; the others
    // pass the file and the detail on to the file problem dialog.
    if (failure.why == ilo::RecordStopReason::NothingToRecord
        || failure.why == ilo::RecordStopReason::EndedByCommand
        || failure.why == ilo::RecordStopReason::ProgramStopped)
        notify(this, ilo::DialogSeam::Icon::Warning, tr("Recording Stopped"), text);
    else
        ilo::showFileProblem(this, tr("Recording Stopped"), text, failure.file, detail);
}

void ArtNetRecordWindow::onSelectLocationClicked()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select Directory");
    request.directory = ui->lEdit_Location->text();
    const QString folder = ilo::dialogs().existingDirectory(request);
    // An empty answer means that no folder was chosen, and the present location stays.
    if (!folder.isEmpty())
        ui->lEdit_Location->setText(folder);
}

#include "moc_artnetrecordwindow.cpp"
