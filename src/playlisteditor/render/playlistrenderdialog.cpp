/*
 * Builds the render window, keeps its controls consistent and turns them into one RenderRequest.
 * prepare() loads the timeline length, groups and proposed name, and showing the window refreshes
 * whatever depends on Core. Changes of format or length run through the update methods, which
 * enable controls and recompute the preview, while the Rules functions supply the decisions and
 * texts. Starting goes through validation, the replace question, hiding and then the signal. Core
 * may be null, and the methods that use it check for that.
 */
#include "playlistrenderdialog.h"

#include "renderdialogrules.h"
#include "renderstyles.h"

#include "core/core.h"
#include "platform/dialogseam.h"
#include "platform/programfolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Rules = PlaylistRenderDialogRules;
using namespace PlaylistRenderStyle;

namespace {

// The width is a lower limit that fitWidthToTexts() may exceed; the height is fixed.
constexpr int kDialogWidth = 400;
constexpr int kDialogHeight = 620;

} // namespace

// setupUi() has to run first, because styling and both connections use the widgets it creates.
PlaylistRenderDialog::PlaylistRenderDialog(Core *core, QWidget *parent)
    : QMainWindow(parent), core(core)
{
    setupUi();
    applyStyles();
    connect(startButton, &QPushButton::clicked, this, &PlaylistRenderDialog::onRenderButtonClicked);
    connect(browseButton, &QToolButton::clicked, this,
            &PlaylistRenderDialog::onSelectLocationClicked);
}

// The change handlers are connected at the end, after all widgets exist. Filling the lists
// therefore cannot call an update method that touches a control still null. The dependent states
// are first computed by prepare() or showEvent().
void PlaylistRenderDialog::setupUi()
{
    setWindowTitle(tr("Render Playlist"));
    setFixedSize(kDialogWidth, kDialogHeight);
    setWindowModality(Qt::NonModal);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("renderDialogCentral"));
    setCentralWidget(central);
    auto *layout = new QVBoxLayout(central);
    layout->setSpacing(8);
    layout->setContentsMargins(20, 20, 20, 20);
    auto addFieldLabel = [this, central, layout](const QString &text) {
        auto *label = new QLabel(text, central);
        fieldLabels.append(label);
        layout->addWidget(label);
    };

    addFieldLabel(tr("Format:"));
    formatList = new QComboBox(central);
    formatList->setObjectName(QStringLiteral("cbox_Format"));
    // The format travels as item data, so the code reads neither the translated text nor the
    // position in the list.
    formatList->addItem(tr("HPX (Art-Net Record)"), int(PlaylistRender::Hpx));
    formatList->addItem(tr("MP4 (Video)"), int(PlaylistRender::Mp4));
    layout->addWidget(formatList);

    addFieldLabel(tr("File Name:"));
    fileNameEdit = new QLineEdit(central);
    fileNameEdit->setObjectName(QStringLiteral("lineEdit_FileName"));
    fileNameEdit->setPlaceholderText(tr("File Name"));
    fileNameEdit->setText(defaultFileName());
    layout->addWidget(fileNameEdit);

    addFieldLabel(tr("Save Location:"));
    auto *locationRow = new QHBoxLayout;
    locationEdit = new QLineEdit(central);
    locationEdit->setObjectName(QStringLiteral("lineEdit_Location"));
    locationEdit->setReadOnly(true);
    locationEdit->setPlaceholderText(tr("Select Record Location"));
    locationEdit->setText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    browseButton = new QToolButton(central);
    browseButton->setObjectName(QStringLiteral("btn_Browse"));
    browseButton->setText(QStringLiteral("..."));
    locationRow->addWidget(locationEdit);
    locationRow->addWidget(browseButton);
    layout->addLayout(locationRow);

    addFieldLabel(tr("Record Length:"));
    auto *lengthRow = new QHBoxLayout;
    lengthModeList = new QComboBox(central);
    lengthModeList->setObjectName(QStringLiteral("cbox_LengthMode"));
    // The position in this list is the mode number handed to the Rules functions and to the
    // request, so the entries cannot be reordered on their own. Position 0 is the one mode that
    // takes no value.
    lengthModeList->addItems({tr("Full Timeline"), tr("Duration (Seconds)"), tr("Period Count"),
                              tr("Frame Count")});
    lengthModeList->setToolTip(
        tr("Full Timeline: renders the timeline once, from the start to the end of the last "
           "block.\nDuration: renders exactly seconds x FPS frames; the timeline loops if it is "
           "shorter.\nPeriod Count: one period is one full pass of the timeline; renders N "
           "seamless loops.\nFrame Count: renders exactly N frames."));
    lengthValueBox = new QSpinBox(central);
    lengthValueBox->setObjectName(QStringLiteral("spin_LengthValue"));
    lengthValueBox->setRange(1, 100000);
    lengthValueBox->setValue(10);
    // The list starts at Full Timeline, which has no number to enter; updateLengthMode() enables
    // the box for the other modes.
    lengthValueBox->setEnabled(false);
    lengthRow->addWidget(lengthModeList, 1);
    lengthRow->addWidget(lengthValueBox);
    layout->addLayout(lengthRow);

    addFieldLabel(tr("Channel Mode:"));
    channelModeList = new QComboBox(central);
    channelModeList->setObjectName(QStringLiteral("cbox_ChannelMode"));
    // Here too the position is the value: it goes into the request as channelMode and is
    // preselected from Core's recordChannelMode.
    channelModeList->addItems({tr("Dynamic Channel Mode"), tr("512 Channel Mode"),
                               tr("1024 Channel Mode"), tr("2048 Channel Mode"),
                               tr("4096 Channel Mode")});
    channelModeList->setToolTip(
        tr("Dynamic: every universe is recorded up to the highest\n  channel it actually "
           "uses.\n512 / 1024 / 2048 / 4096: every universe is recorded at\n  exactly that "
           "length. Longer data is trimmed, shorter\n  data is padded with zeros, and the "
           "length field of the\n  packet is set accordingly.\n\nThis applies to the recording "
           "only; broadcasting has its\n  own selector in the Art-Net window."));
    // Core's setting is limited to the five entries, so 7 would select the last and -1 the first.
    // Without Core the dynamic mode is selected. A change made in this list goes into the request
    // and is not written back to Core.
    channelModeList->setCurrentIndex(core ? std::clamp(core->recordChannelMode.load(), 0, 4) : 0);
    layout->addWidget(channelModeList);

    addFieldLabel(tr("Video Content:"));
    videoContentList = new QComboBox(central);
    videoContentList->setObjectName(QStringLiteral("cbox_VideoContent"));
    videoContentList->setToolTip(
        tr("All Groups: every group is placed in its own cell, as in the playlist monitor.\nA "
           "single group: only that group's frame is rendered, as in its own preview."));
    layout->addWidget(videoContentList);

    layout->addSpacing(10);
    auto *previewRow = new QHBoxLayout;
    durationLabel = infoLabel(central, "label_Duration");
    rateLabel = infoLabel(central, "label_Rate");
    previewRow->addWidget(durationLabel);
    previewRow->addWidget(rateLabel);
    layout->addLayout(previewRow);
    targetLabel = infoLabel(central, "label_Target");
    layout->addWidget(targetLabel);
    layout->addSpacing(5);

    gpsBox = new QCheckBox(tr("GPS Sync Compatible Record (BALNO)"), central);
    gpsBox->setObjectName(QStringLiteral("chk_GpsSync"));
    gpsBox->setToolTip(
        tr("BALNO: the devices synchronize themselves over GPS.\n\nThe recording is split into "
           "one file per group and every\n  file starts with the GPS-Sync metadata block. The "
           "target\n  FPS written into that block is your current FPS setting.\n\nTOV6S units "
           "are synchronized over the cable, not over GPS;\n  for them use the TOV6S box "
           "below."));
    layout->addWidget(gpsBox);
    tovBox = new QCheckBox(tr("TOV6S Sync Compatible Record (Wired)"), central);
    tovBox->setObjectName(QStringLiteral("chk_TovSync"));
    tovBox->setToolTip(
        tr("TOV6S: the devices are synchronized over the cable, not\n  over GPS.\n\nThe "
           "recording is split into one file per group exactly as\n  in the GPS path; the "
           "record mechanism is the same.\n\nThe only difference is the target FPS written "
           "into the\n  metadata: it is the FPS recommended for the heaviest\n  universe of "
           "the patch, not your FPS setting, so that\n  every cable-synchronized TOV6S runs "
           "at the same pace.\n  Your FPS setting itself is not touched."));
    layout->addWidget(tovBox);

    startButton = new QPushButton(tr("Start Render"), central);
    startButton->setObjectName(QStringLiteral("btn_StartRender"));
    startButton->setMinimumHeight(40);
    layout->addWidget(startButton);
    layout->addStretch();

    // This signal also fires when prepare() changes the format from code, so the dependent
    // controls follow in both cases.
    connect(formatList, &QComboBox::currentIndexChanged, this, [this] {
        updateFormatState();
        updateTargetPreview();
    });
    // textEdited reports typing but not setText(), so a name proposed by prepare() does not count
    // as the user's own.
    connect(fileNameEdit, &QLineEdit::textEdited, this, [this] { fileNameEdited = true; });
    connect(lengthModeList, &QComboBox::currentIndexChanged, this,
            &PlaylistRenderDialog::updateLengthMode);
    connect(lengthValueBox, &QSpinBox::valueChanged, this,
            &PlaylistRenderDialog::updateTargetPreview);
    // clicked is used because setChecked() does not emit it. When refreshSyncBoxAvailability()
    // changes a tick from code, no question appears.
    connect(gpsBox, &QCheckBox::clicked, this,
            [this] { confirmSyncBox(gpsBox, Rules::gpsConfirmationText()); });
    // Both rates are read at the moment of the click, so the question quotes the current patch and
    // FPS setting; without Core both are 0.
    connect(tovBox, &QCheckBox::clicked, this, [this] {
        const int recommended = this->core ? this->core->recommendedRecordFpsForPatch() : 0;
        const int rate = this->core ? this->core->targetFPS.load() : 0;
        confirmSyncBox(tovBox, Rules::tovConfirmationText(recommended, rate));
    });
}

void PlaylistRenderDialog::applyStyles()
{
    setStyleSheet(QString::fromLatin1(kWindowStyle));
    for (QLineEdit *edit : {fileNameEdit, locationEdit})
        edit->setStyleSheet(QString::fromLatin1(kLineEditStyle));
    for (QComboBox *list : {formatList, lengthModeList, channelModeList, videoContentList})
        list->setStyleSheet(QString::fromLatin1(kComboStyle));
    lengthValueBox->setStyleSheet(QString::fromLatin1(kSpinStyle));
    for (QCheckBox *box : {gpsBox, tovBox})
        box->setStyleSheet(QString::fromLatin1(kCheckBoxStyle));
    startButton->setStyleSheet(QString::fromLatin1(kButtonStyle));
    browseButton->setStyleSheet(QString::fromLatin1(kToolButtonStyle));
}

QString PlaylistRenderDialog::defaultFileName()
{
    //: The file name proposed for a render: a single word, no spaces or special characters.
    return tr("playlist_render");
}

// Can be called before each showing. The length and groups are replaced, while the user's typed
// name, and the chosen group if it still exists, are kept.
void PlaylistRenderDialog::prepare(PlaylistRender::Format format, double seconds,
                                   const QList<std::pair<int, QString>> &groups,
                                   const QString &defaultName)
{
    timelineSeconds = seconds;
    // Once the user has typed a name, proposals are ignored for the rest of this dialog's life,
    // because the flag is not reset. An empty proposal leaves the present text alone.
    const QString proposed = defaultName.trimmed();
    if (!fileNameEdited && !proposed.isEmpty())
        fileNameEdit->setText(proposed);

    // The selection is remembered by group index, not by row, since rows shift when the list is
    // rebuilt. -1 stands for all groups and also for no selection.
    const int previous =
        videoContentList->currentIndex() >= 0 ? videoContentList->currentData().toInt() : -1;
    {
        // Blocks the list's signals so that nobody sees the half-filled states between clearing
        // and reselecting.
        const QSignalBlocker blocker(videoContentList);
        videoContentList->clear();
        // With one group the combined entry would add nothing, so it is left out.
        if (groups.size() > 1)
            videoContentList->addItem(tr("All Groups (Monitor)"), -1);
        for (const auto &[index, name] : groups)
            videoContentList->addItem(name, index);
        // If group 3 was selected and the new list holds groups 0 and 1, nothing is found and the
        // first row, All Groups, is selected. An empty list stays without a selection.
        const int again = videoContentList->findData(previous);
        videoContentList->setCurrentIndex(again >= 0 ? again : 0);
    }

    const int formatIndex = formatList->findData(int(format));
    if (formatIndex >= 0)
        formatList->setCurrentIndex(formatIndex);
    // Called explicitly because setCurrentIndex() emits nothing when the format is unchanged,
    // although the length and groups may be new.
    updateFormatState();
    updateTargetPreview();
}

// The width is settled before the window appears. The states are computed again because the patch
// device or the FPS in Core may have changed since prepare().
void PlaylistRenderDialog::showEvent(QShowEvent *event)
{
    fitWidthToTexts();
    QMainWindow::showEvent(event);
    updateFormatState();
    updateTargetPreview();
}

// The dialog is as wide as its layout needs once every style is applied: a translated text longer
// than the room of the usual width (a sync box's label) widens it instead of being cut.
void PlaylistRenderDialog::fitWidthToTexts()
{
    QWidget *central = centralWidget();
    if (!central || !central->layout())
        return;
    // Style sheets take effect when a widget is polished, which normally happens on showing.
    // Without this step the measured sizes would lack the styles' fonts and padding.
    central->ensurePolished();
    for (QWidget *child : central->findChildren<QWidget *>())
        child->ensurePolished();
    // Drops the size hints the layout cached earlier, so that minimumSize() measures the polished
    // widgets.
    central->layout()->invalidate();
    const int needed = central->layout()->minimumSize().width();
    // If the layout needs 460, the window becomes 460 wide; if it needs 350, it stays at 400. The
    // measurement comes from the layout and not from the present width, so a widened window can
    // shrink again.
    setFixedSize(std::max(kDialogWidth, needed), kDialogHeight);
}

bool PlaylistRenderDialog::recordingFormatChosen() const
{
    return formatList->currentData().toInt() == PlaylistRender::Hpx;
}

// Passes the format, the patch device and both ticks to the rules and applies the answer, which
// may clear a tick as well as disable a box. Without Core the device is -1.
void PlaylistRenderDialog::refreshSyncBoxAvailability()
{
    if (!gpsBox || !tovBox || !formatList)
        return;
    const int device = core ? core->currentPatchProjectParams.device : -1;
    const Rules::SyncBoxes boxes = Rules::syncBoxAvailability(
        recordingFormatChosen(), device, gpsBox->isChecked(), tovBox->isChecked());
    gpsBox->setChecked(boxes.gpsChecked);
    tovBox->setChecked(boxes.tovChecked);
    gpsBox->setEnabled(boxes.gpsEnabled);
    tovBox->setEnabled(boxes.tovEnabled);
}

// Runs after a click, when the box already has its new state, so a declined question has to take
// the tick back.
void PlaylistRenderDialog::confirmSyncBox(QCheckBox *box, const QString &question)
{
    // Only checking asks; a box that the user unchecks stays unchecked without a question.
    if (box->isChecked() && !ilo::askYesNo(tr("Confirmation"), question, this))
        box->setChecked(false);
    // Needed after any outcome, because the rules look at both ticks together and one box can
    // affect the other.
    refreshSyncBoxAvailability();
}

// The channel mode applies to HPX and the video content to MP4, so one of the two is disabled at a
// time; the video list is disabled as well while it has no entries.
void PlaylistRenderDialog::updateFormatState()
{
    const bool recording = recordingFormatChosen();
    channelModeList->setEnabled(recording);
    refreshSyncBoxAvailability();
    videoContentList->setEnabled(!recording && videoContentList->count() > 0);
    startButton->setText(recording ? tr("Start Render (HPX)") : tr("Start Render (MP4)"));
}

// The suffix changes with the mode because the same number means seconds, periods or frames. The
// preview is refreshed since the same value now gives another frame count.
void PlaylistRenderDialog::updateLengthMode()
{
    const int mode = lengthModeList->currentIndex();
    lengthValueBox->setEnabled(mode != 0);
    lengthValueBox->setSuffix(Rules::lengthValueSuffix(mode));
    updateTargetPreview();
}

qint64 PlaylistRenderDialog::targetFrames() const
{
    return Rules::targetFrames(core, timelineSeconds, lengthModeList->currentIndex(),
                               lengthValueBox->value());
}

// Does nothing without Core, which supplies the frame interval and the rate, so the labels then
// keep their previous text.
void PlaylistRenderDialog::updateTargetPreview()
{
    if (!core)
        return;
    const qint64 frames = targetFrames();
    // Rounding comes after the multiplication, so a fractional interval does not add up to an
    // error: 300 frames of 33.333 ms show as 10000 ms, where a rounded 33 would give 9900.
    const qint64 durationMs = qint64(std::llround(double(frames) * core->frameIntervalMs()));
    durationLabel->setText(tr("Duration: %1").arg(Rules::formatDuration(durationMs)));
    rateLabel->setText(tr("Rate: %1 FPS").arg(std::max(1, core->targetFPS.load())));
    targetLabel->setText(
        tr("Target: %1 frames  (timeline %2)")
            .arg(frames)
            .arg(Rules::formatDuration(qint64(std::llround(timelineSeconds * 1000.0)))));
}

// Shows the reason as a warning over this window, which stays open with its choices so that the
// user can correct them.
void PlaylistRenderDialog::refuse(const QString &text)
{
    ilo::DialogSeam::Message message;
    message.parent = this;
    message.icon = ilo::DialogSeam::Icon::Warning;
    message.title = tr("Error");
    message.text = text;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

QStringList PlaylistRenderDialog::perGroupFileNames() const
{
    QStringList names;
    for (int i = 0; i < videoContentList->count(); ++i) {
        // The index was stored by prepare() and points into Core's group list; -1 is the All
        // Groups row, which has no file of its own. If the list in Core has become shorter since
        // then, the displayed text is used instead.
        const int index = videoContentList->itemData(i).toInt();
        if (index < 0)
            continue;
        // The job names the files after the group's stored name, not the list's placeholder.
        if (core && index < core->groups.size())
            names.append(core->groups.at(index).name);
        else
            names.append(videoContentList->itemText(i));
    }
    return names;
}

// The checks run from cheap to disturbing: unusable input is refused first, then replacing files
// is confirmed. Until both have passed the window stays open and no signal is sent.
void PlaylistRenderDialog::onRenderButtonClicked()
{
    const QString location = locationEdit->text();
    const QString name = fileNameEdit->text().trimmed();
    if (const QString why = Rules::refusal(location, name, timelineSeconds); !why.isEmpty()) {
        refuse(why);
        return;
    }

    PlaylistRender::RenderRequest request;
    request.format = formatList->currentData().toInt();
    request.directory = location;
    request.baseName = name;
    request.lengthMode = lengthModeList->currentIndex();
    request.value = lengthValueBox->value();
    request.channelMode = channelModeList->currentIndex();
    // A tick counts only while its box is enabled, so one left on a box that does not apply to the
    // chosen format or device does not split the recording.
    request.splitPerGroup = (gpsBox->isEnabled() && gpsBox->isChecked())
                            || (tovBox->isEnabled() && tovBox->isChecked());
    // -1 asks for all groups and is also sent when the list is empty.
    request.videoGroup =
        videoContentList->currentIndex() >= 0 ? videoContentList->currentData().toInt() : -1;

    // Asked once the request is complete, because which files would be written depends on its
    // fields as well as on the group names.
    const QStringList existing = Rules::existingOutputFiles(request, perGroupFileNames());
    if (!existing.isEmpty()) {
        const QString question =
            tr("The following file(s) already exist and will be replaced when the render "
               "completes successfully:\n\n%1\n\nDo you want to continue?")
                .arg(existing.join(QLatin1Char('\n')));
        if (!ilo::askYesNo(tr("Confirmation"), question, this))
            return;
    }
    // Hidden before the signal, because a directly connected receiver runs inside the emit and
    // would otherwise work with this window still on screen.
    hide();
    emit renderRequested(request);
}

// Opens at the present folder. A cancelled dialog returns an empty string and changes nothing; a
// choice sets locationChosen, and from then on setDefaultLocation() leaves the folder alone.
void PlaylistRenderDialog::onSelectLocationClicked()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Select Directory");
    request.directory = locationEdit->text();
    const QString chosen = ilo::dialogs().existingDirectory(request);
    if (!chosen.isEmpty()) {
        locationEdit->setText(chosen);
        locationChosen = true;
    }
}

// Has an effect until the user picks a folder, so it can be called again whenever another project
// is opened. An empty folder is ignored and the present location stays.
void PlaylistRenderDialog::setDefaultLocation(const QString &folder)
{
    // Never a folder the program replaces or empties: a render there would go with it.
    if (!locationChosen && !folder.isEmpty())
        locationEdit->setText(ilo::folderForUserFiles(folder));
}

#include "moc_playlistrenderdialog.cpp"
