/*
 * Collects the settings of a recording session and shows its progress, while the recording itself
 * is left to whoever listens to its signals. The record, save and confirmed cancel buttons only
 * emit; the listener reads the settings through the getters and reports back with
 * setRecordingState, setProgress and updateTotalDurationLabel. Two flags decide whether the size
 * fields can be edited: recording, set for the length of a clip, and resolutionLocked, set while a
 * session has a fixed size. A third, updatingResolution, keeps the linked width and height fields
 * from answering each other.
 */
#include "simulationexportdialog.h"

#include "backgroundaudiowidget.h"
#include "simexportfiles.h"
#include "platform/dialogseam.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The dialog's style sheet has no QLabel rule, so the size labels need their white text from here.
const char *const kLabelStyle = "background-color:rgba(0,0,0,0); color:rgb(255,255,255);";

} // namespace

SimulationExportDialog::SimulationExportDialog(QWidget *parent, double ratio, QMediaPlayer *player)
    : QDialog(parent)
    , sharedPlayer(player)
    , aspectRatio(ratio)
{
    setWindowTitle(tr("Record Simulation"));
    setModal(false);
    // CustomizeWindowHint turns off the default title bar buttons and no close button is asked
    // for, which leads the user to the cancel button and its question.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    resize(400, 420);
    setupUI();
    applyStyles();
}

SimulationExportDialog::~SimulationExportDialog() = default;

void SimulationExportDialog::setupUI()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);

    auto *locationGroup = new QGroupBox(tr("Location"), this);
    auto *locationRow = new QHBoxLayout(locationGroup);
    locationEdit = new QLineEdit(locationGroup);
    // The path enters through chooseOutputLocation, which sees to the suffix; typed text would
    // miss that step.
    locationEdit->setReadOnly(true);
    browseButton = new QToolButton(locationGroup);
    browseButton->setText(QStringLiteral("..."));
    locationRow->addWidget(locationEdit);
    locationRow->addWidget(browseButton);
    layout->addWidget(locationGroup);

    backgroundAudio = new BackgroundAudioWidget(this, sharedPlayer);
    layout->addWidget(backgroundAudio);

    auto *sizeGroup = new QGroupBox(tr("Resolution"), this);
    auto *grid = new QGridLayout(sizeGroup);
    auto *widthLabel = new QLabel(tr("Width:"), sizeGroup);
    auto *heightLabel = new QLabel(tr("Height:"), sizeGroup);
    widthLabel->setStyleSheet(QLatin1String(kLabelStyle));
    heightLabel->setStyleSheet(QLatin1String(kLabelStyle));
    widthEdit = new QLineEdit(QStringLiteral("1920"), sizeGroup);
    // The validator limits typing, not setText, and lets a number in progress such as "19"
    // through; onResolutionChanged reacts to those values too.
    widthEdit->setValidator(new QIntValidator(100, 7680, widthEdit));
    heightEdit = new QLineEdit(QStringLiteral("1080"), sizeGroup);
    heightEdit->setValidator(new QIntValidator(100, 4320, heightEdit));
    keepAspectCheck = new QCheckBox(tr("Keep Aspect Ratio"), sizeGroup);
    keepAspectCheck->setChecked(true);
    grid->addWidget(widthLabel, 0, 0);
    grid->addWidget(widthEdit, 0, 1);
    grid->addWidget(heightLabel, 0, 2);
    grid->addWidget(heightEdit, 0, 3);
    grid->addWidget(keepAspectCheck, 1, 0, 1, 4);
    layout->addWidget(sizeGroup);

    auto *durationGroup = new QGroupBox(tr("Duration for each animation (hh:mm:ss)"), this);
    auto *durationRow = new QHBoxLayout(durationGroup);
    durationEdit = new QTimeEdit(durationGroup);
    durationEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    durationEdit->setTime(QTime(0, 0, 10));
    durationRow->addWidget(durationEdit);
    layout->addWidget(durationGroup);

    nightCycleCheck =
        new QCheckBox(tr("Animate night cycle (17:00 -> 04:00) during recording"), this);
    nightCycleCheck->setStyleSheet(QLatin1String(kLabelStyle));
    // Hidden until setNightCycleAvailable(true); isNightCycleAnimated reads this hidden state.
    nightCycleCheck->setVisible(false);
    layout->addWidget(nightCycleCheck);

    totalLabel = new QLabel(tr("Total Recorded: %1").arg(QStringLiteral("00:00:00.00")), this);
    totalLabel->setAlignment(Qt::AlignCenter);
    totalLabel->setStyleSheet(QStringLiteral("color: #00ff00; font-weight: bold; font-size: 14px;"));
    layout->addWidget(totalLabel);

    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(true);
    layout->addWidget(progressBar);

    auto *buttons = new QHBoxLayout;
    cancelButton = new QPushButton(tr("Cancel / Abort"), this);
    recordButton = new QPushButton(tr("Record Animation"), this);
    saveButton = new QPushButton(tr("Save and Finish"), this);
    // There is no clip to save yet; setRecordingState(false) enables the button.
    saveButton->setEnabled(false);
    buttons->addWidget(cancelButton);
    buttons->addWidget(recordButton);
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);

    connect(browseButton, &QToolButton::clicked, this, &SimulationExportDialog::onBrowseClicked);
    connect(widthEdit, &QLineEdit::textChanged, this, &SimulationExportDialog::onResolutionChanged);
    connect(heightEdit, &QLineEdit::textChanged, this, &SimulationExportDialog::onResolutionChanged);
    connect(recordButton, &QPushButton::clicked, this, &SimulationExportDialog::startRecordingClicked);
    connect(saveButton, &QPushButton::clicked, this, &SimulationExportDialog::finishAndSaveClicked);
    connect(cancelButton, &QPushButton::clicked, this, &SimulationExportDialog::onCancelClicked);
}

void SimulationExportDialog::applyStyles()
{
    setStyleSheet(QStringLiteral(
        "QDialog { background-color: rgb(40,40,40); color: white; }"
        "QGroupBox { background-color: transparent; border: 2px solid rgba(150,150,150,150);"
        " border-radius: 3px; margin-top: 10px; color: white; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; font-weight: bold;"
        " color: rgb(245,130,32); }"
        "QLineEdit, QTimeEdit { background-color: rgb(0,26,30); color: rgb(250,140,42);"
        " font-weight: bold; border: 1px solid rgb(100,100,100); }"
        "QCheckBox { color: white; }"
        "QCheckBox::indicator { width: 15px; height: 15px; border: 1px solid rgb(245,130,32); }"
        "QCheckBox::indicator:checked { background-color: rgb(245,130,32); }"
        "QCheckBox::indicator:unchecked { background-color: rgb(0,26,30); }"
        "QProgressBar { background-color: rgb(0,26,30); color: white; text-align: center; }"
        "QProgressBar::chunk { background-color: rgb(245,130,32); }"
        "QPushButton { background-color: rgb(0,26,30); color: white; font-weight: bold;"
        " border: 1px solid rgb(240,130,32); border-radius: 5px; padding: 6px 15px; }"
        "QPushButton:hover { background-color: rgba(240,130,32,50); }"
        "QPushButton:pressed { background-color: rgba(240,130,32,100); }"
        "QPushButton:disabled { background-color: #222; color: #555; border: 1px solid #444; }"
        "QToolButton { background-color: rgb(0,26,30); color: white; font-weight: bold;"
        " border: 1px solid rgb(240,130,32); border-radius: 3px; padding: 2px; }"
        "QToolButton:hover { background-color: rgba(240,130,32,50); }"
        "QToolButton:pressed { background-color: rgba(240,130,32,100); }"
        "QToolButton:disabled { background-color: #222; color: #555; border: 1px solid #444; }"));
    // A widget's own sheet wins over the dialog's, so these colours replace the ones above, while
    // radius and padding still come from there.
    recordButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(240, 130, 32); color: white; border: 1px solid "
        "rgb(240, 130, 32); } QPushButton:hover { background-color: rgb(255, 150, 50); }"));
    saveButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #006600; color: white; border: 1px solid #00aa00; } "
        "QPushButton:hover { background-color: #008800; }"));
}

void SimulationExportDialog::onBrowseClicked()
{
    chooseOutputLocation();
}

QString SimulationExportDialog::chooseOutputLocation()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Save Video");
    request.directory = simexport::proposedDestination(locationEdit->text());
    request.filter = tr("MP4 Video (*.mp4)");
    QString file = ilo::dialogs().saveFileName(request);
    if (file.isEmpty())
        return QString();
    // A name with another suffix keeps it: "clip.mov" becomes "clip.mov.mp4", while "CLIP.MP4"
    // stays as it is.
    if (!file.endsWith(QStringLiteral(".mp4"), Qt::CaseInsensitive))
        file += QStringLiteral(".mp4");
    locationEdit->setText(file);
    return file;
}

void SimulationExportDialog::onResolutionChanged()
{
    // setText emits textChanged at once, so without the flag the field set below would call back
    // and change the number being typed. With a ratio of 1.5, typing 1000 sets the height to 666,
    // which would turn the width into 999.
    if (updatingResolution || !keepAspectCheck->isChecked())
        return;
    updatingResolution = true;
    if (sender() == widthEdit) {
        const int w = widthEdit->text().toInt();
        // aspectRatio is width divided by height and must not be zero. The result is cut to a
        // whole number, not rounded, and an empty width counts as 0.
        heightEdit->setText(QString::number(qint64(w / aspectRatio)));
    } else if (sender() == heightEdit) {
        const int h = heightEdit->text().toInt();
        widthEdit->setText(QString::number(qint64(h * aspectRatio)));
    }
    updatingResolution = false;
}

void SimulationExportDialog::onCancelClicked()
{
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    // One button has two meanings: during a clip it drops that clip, otherwise the whole session.
    // cancelClicked carries no word on which, so its receiver has to go by its own state.
    if (recording) {
        question.title = tr("Abort Recording");
        question.text = tr("Recording is currently in progress. Abort this clip?");
    } else {
        question.title = tr("Cancel Session");
        question.text = tr("Cancel the entire recording session? All recorded clips will be lost.");
    }
    if (ilo::dialogs().message(question) == ilo::DialogSeam::Yes)
        emit cancelClicked();
}

void SimulationExportDialog::setRecordingState(bool recordingNow)
{
    recording = recordingNow;
    setUIEnabled(!recordingNow);
    recordButton->setText(recordingNow ? tr("Recording...") : tr("Record Clip"));
    recordButton->setEnabled(!recordingNow);
    saveButton->setEnabled(!recordingNow);
    // Cancel stays usable during a clip, as the way to abort it.
    cancelButton->setEnabled(true);
}

void SimulationExportDialog::setUIEnabled(bool enabled)
{
    locationEdit->setEnabled(enabled);
    // The lock outlasts the clip: between two clips the location and duration open again, but the
    // size stays fixed.
    widthEdit->setEnabled(enabled && !resolutionLocked);
    heightEdit->setEnabled(enabled && !resolutionLocked);
    keepAspectCheck->setEnabled(enabled && !resolutionLocked);
    durationEdit->setEnabled(enabled);
    browseButton->setEnabled(enabled);
}

void SimulationExportDialog::updateTotalDurationLabel(double seconds)
{
    totalLabel->setText(tr("Total Recorded: %1").arg(simexport::durationText(seconds)));
}

void SimulationExportDialog::setProgress(int percent)
{
    progressBar->setValue(percent);
}

QString SimulationExportDialog::getOutputLocation() const
{
    return locationEdit->text();
}

QSize SimulationExportDialog::getResolution() const
{
    // An empty field counts as 0, and the numbers are returned as they stand, not made even for
    // the encoder.
    return QSize(widthEdit->text().toInt(), heightEdit->text().toInt());
}

int SimulationExportDialog::getDurationInSeconds() const
{
    const QTime t = durationEdit->time();
    // For 01:02:03 this is 3600 + 120 + 3 = 3723.
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

bool SimulationExportDialog::isNightCycleAnimated() const
{
    // isHidden rather than isVisible: isVisible is also false while the dialog itself is not
    // shown, and the choice would then be lost.
    return nightCycleCheck && !nightCycleCheck->isHidden() && nightCycleCheck->isChecked();
}

void SimulationExportDialog::setNightCycleAvailable(bool available)
{
    nightCycleCheck->setVisible(available);
    // A tick from before is removed, so the option starts off when it becomes available again.
    if (!available)
        nightCycleCheck->setChecked(false);
}

void SimulationExportDialog::lockBackgroundAudio(bool locked)
{
    // Playback stops before the box is disabled, since its "Play / Pause" button then takes no
    // click.
    if (locked)
        backgroundAudio->stop();
    backgroundAudio->setEnabled(!locked);
}

void SimulationExportDialog::lockResolution(const QSize &sessionSize)
{
    // An invalid size such as QSize() lifts the lock and leaves the fields' numbers in place; a
    // width and height of 0 or more set it.
    resolutionLocked = sessionSize.isValid();
    if (resolutionLocked) {
        // The flag lets both numbers stand even if they do not match the ratio. Without it, at
        // 1.5, a session of 1000x600 would end up 900 wide once the height is set.
        updatingResolution = true;
        widthEdit->setText(QString::number(sessionSize.width()));
        heightEdit->setText(QString::number(sessionSize.height()));
        updatingResolution = false;
    }
    // Applies the lock at once, yet keeps the fields closed while a clip runs.
    setUIEnabled(!recording);
}

QString SimulationExportDialog::backgroundAudioPath() const
{
    return backgroundAudio->filePath();
}

#include "moc_simulationexportdialog.cpp"
