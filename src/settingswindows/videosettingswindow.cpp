/*
 * Shows one video side and lets the user edit it, without touching the player. User input runs
 * from a control's slot through editParams into the bound VideoParams under the parameter lock. A
 * 100 ms timer goes the other way and brings the player's position and length back into the
 * controls. The bound side is looked up again at each use from the preset and context ids, so the
 * window follows a change of group or scene and a missing side yields null. Refreshes block the
 * signals of the controls they fill, since otherwise a refresh would be stored as if the user had
 * typed it.
 */
#include "videosettingswindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ilo::settingswindows {

namespace {

// The names after # must match the object names given in setupUI, or the rule silently stops
// applying. The negative handle margins let the handle stand out of its groove: on the progress
// slider 10 px of groove plus 7 px above and below make the 24 px handle.
const char *const kVideoWindowStyle = R"(
QLabel { background-color: transparent; color: white; font-weight: bold; }
QLabel#titleLabel { color: rgb(225, 135, 60); font-size: 11pt; }
QLabel#volumeIconLabel { font-size: 18pt; min-width: 25px; }
QPushButton { background-color: rgb(0, 26, 30); color: rgb(240, 130, 32);
              border: 1px solid rgb(100, 100, 100); border-radius: 5px; }
QPushButton:hover { background-color: rgba(240, 130, 32, 50); }
QPushButton:pressed { background-color: rgba(240, 130, 32, 100); }
QSlider#videoProgressSlider::groove:horizontal { height: 10px; border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                stop:0 rgb(90, 90, 90), stop:1 rgb(50, 50, 50)); }
QSlider#volumeSlider::groove:horizontal { height: 6px; border-radius: 3px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                stop:0 rgb(90, 90, 90), stop:1 rgb(50, 50, 50)); }
QSlider::sub-page:horizontal { background: rgb(240, 130, 32); border-radius: 3px; }
QSlider#videoProgressSlider::handle:horizontal { image: url(:/icons/arayuz-ses-butonu-ilo.png);
    width: 48px; height: 24px; margin: -7px 0; }
QSlider#volumeSlider::handle:horizontal { image: url(:/icons/arayuz-ses-butonu-ilo.png);
    width: 30px; height: 15px; margin: -5px 0; }
QSlider::handle:horizontal:hover { border: 1px solid rgba(240, 130, 32, 190); }
QTimeEdit { background-color: rgb(0, 26, 30); color: rgb(225, 135, 60); font-size: 10pt;
            font-weight: bold; border: 1px solid rgb(100, 100, 100); }
QTimeEdit:focus { border: 1px solid rgb(240, 130, 32); }
)";

QPushButton *transportButton(const QString &icon, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(40, 40);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    return button;
}

// QTime wraps at midnight, so the value is first held between 0 and 23:59:59.999, which also makes
// it fit the int that addMSecs takes. 90500 gives 00:01:30.500, and -5 gives 00:00:00.
QTime clockOf(qint64 ms)
{
    return QTime(0, 0).addMSecs(int(std::clamp<qint64>(ms, 0, 86399999)));
}

// The end the trim field shows: the stored end, or the clip's length when no end is set (none,
// 0, as playback reads it) or the end lies past the clip. While the length is unknown a set end
// is shown as it is, so a start typed before the player reports keeps that end.
qint64 shownTrimEndMs(qint64 trimEndMs, qint64 durationMs)
{
    // Without a length there is nothing to compare against; a stored -1 shows as 0.
    if (durationMs <= 0)
        return std::max<qint64>(0, trimEndMs);
    // For a clip of 60000 ms, a stored 0 or 75000 shows 60000, while 45000 is shown unchanged.
    if (trimEndMs < 1 || trimEndMs > durationMs)
        return durationMs;
    return trimEndMs;
}

} // namespace

// The order matters: the controls must exist before they are styled and filled, and the slots are
// connected only after the first fill. No schedule callback can be set yet, so that first fill
// goes by the project's own scheduling flag.
VideoSettingsWindow::VideoSettingsWindow(Core *core, const QUuid &presetId,
                                         const QString &contextId, const QString &title,
                                         QWidget *parent)
    : QMainWindow(parent), core(core), presetId(presetId), contextId(contextId), titleText(title)
{
    setWindowTitle(title);
    updateTimer = new QTimer(this);
    updateTimer->setInterval(100);
    setupUI();
    applyStyles();
    updateUIFromData();
    setupConnections();
    updateTimer->start();
}

// The timer is a child of the window and the controls are children of the central widget, so Qt
// deletes them with their parents.
VideoSettingsWindow::~VideoSettingsWindow() = default;

void VideoSettingsWindow::setupUI()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);

    titleLabel = new QLabel(tr("No Video Loaded"), central);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setWordWrap(true);
    titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLabel);

    timeLabel = new QLabel(QStringLiteral("00:00:00 / 00:00:00"), central);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(timeLabel);

    positionSlider = new QSlider(Qt::Horizontal, central);
    positionSlider->setObjectName(QStringLiteral("videoProgressSlider"));
    positionSlider->setMinimumWidth(371);
    layout->addWidget(positionSlider, 0, Qt::AlignHCenter);

    // The row layouts start without a parent; addLayout hands each one over to the column layout.
    auto *trimRow = new QHBoxLayout;
    const QString trimLabelStyle = QStringLiteral("color: rgb(200, 200, 200); font-weight: bold;");
    startLabel = new QLabel(tr("Start:"), central);
    endLabel = new QLabel(tr("End:"), central);
    for (QLabel *label : {startLabel, endLabel})
        label->setStyleSheet(trimLabelStyle);
    startEdit = new QTimeEdit(central);
    startEdit->setObjectName(QStringLiteral("trimStartEdit"));
    endEdit = new QTimeEdit(central);
    endEdit->setObjectName(QStringLiteral("trimEndEdit"));
    for (QTimeEdit *edit : {startEdit, endEdit}) {
        edit->setDisplayFormat(QStringLiteral("mm:ss.zzz"));
        edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        edit->setFixedWidth(100);
        edit->setAlignment(Qt::AlignCenter);
        edit->setTime(QTime(0, 0));
    }
    trimRow->addStretch();
    trimRow->addWidget(startLabel);
    trimRow->addWidget(startEdit);
    trimRow->addSpacing(30);
    trimRow->addWidget(endLabel);
    trimRow->addWidget(endEdit);
    trimRow->addStretch();
    layout->addLayout(trimRow);

    auto *transport = new QHBoxLayout;
    btnToStart = transportButton(QStringLiteral(":/icons/back_to_start.png"), central);
    btnRewind = transportButton(QStringLiteral(":/icons/move10secback.png"), central);
    btnPlay = transportButton(QStringLiteral(":/icons/play.png"), central);
    btnForward = transportButton(QStringLiteral(":/icons/move10secfront.png"), central);
    btnToEnd = transportButton(QStringLiteral(":/icons/go_to_end.png"), central);
    btnToStart->setObjectName(QStringLiteral("btnToStart"));
    btnRewind->setObjectName(QStringLiteral("btnRewind"));
    btnPlay->setObjectName(QStringLiteral("btnPlayPause"));
    btnForward->setObjectName(QStringLiteral("btnForward"));
    btnToEnd->setObjectName(QStringLiteral("btnToEnd"));
    transport->addStretch();
    for (QPushButton *b : {btnToStart, btnRewind, btnPlay, btnForward, btnToEnd})
        transport->addWidget(b);
    transport->addStretch();
    layout->addLayout(transport);

    auto *volumeRow = new QHBoxLayout;
    volumeIcon = new QLabel(QStringLiteral("🔊"), central);
    volumeIcon->setObjectName(QStringLiteral("volumeIconLabel"));
    volumeSlider = new QSlider(Qt::Horizontal, central);
    volumeSlider->setObjectName(QStringLiteral("volumeSlider"));
    // The limit is the one offers() publishes for "volume", so the slider and the offered range
    // stay equal.
    volumeSlider->setRange(0, kMaxVolume);
    volumeSlider->setFixedWidth(175);
    volumeRow->addStretch();
    volumeRow->addWidget(volumeIcon);
    volumeRow->addWidget(volumeSlider);
    volumeRow->addStretch();
    layout->addLayout(volumeRow);
    layout->addStretch();

    setCentralWidget(central);
}

void VideoSettingsWindow::applyStyles()
{
    setStyleSheet(QString::fromUtf8(kVideoWindowStyle));
}

// Volume is stored at each change of the slider's value, while a dragged position is stored only
// on release, so one drag makes one seek request.
void VideoSettingsWindow::setupConnections()
{
    connect(updateTimer, &QTimer::timeout, this, &VideoSettingsWindow::onTimerUpdate);
    connect(btnPlay, &QPushButton::clicked, this, &VideoSettingsWindow::onPlayPauseClicked);
    connect(btnToStart, &QPushButton::clicked, this, &VideoSettingsWindow::onReturnStartClicked);
    connect(btnToEnd, &QPushButton::clicked, this, &VideoSettingsWindow::onGoEndClicked);
    connect(btnRewind, &QPushButton::clicked, this, &VideoSettingsWindow::onRewindClicked);
    connect(btnForward, &QPushButton::clicked, this, &VideoSettingsWindow::onForwardClicked);
    connect(volumeSlider, &QSlider::valueChanged, this, &VideoSettingsWindow::onVolumeChanged);
    connect(positionSlider, &QSlider::sliderPressed, this, &VideoSettingsWindow::onSliderPressed);
    connect(positionSlider, &QSlider::sliderReleased, this,
            &VideoSettingsWindow::onSliderReleased);
    connect(startEdit, &QTimeEdit::timeChanged, this, &VideoSettingsWindow::onTrimTimesChanged);
    connect(endEdit, &QTimeEdit::timeChanged, this, &VideoSettingsWindow::onTrimTimesChanged);
}

// Both ids have to be in place before the refill, because the refill finds the parameters and the
// players through them.
void VideoSettingsWindow::setParameters(const QUuid &id, const QString &context)
{
    presetId = id;
    contextId = context;
    updateUIFromData();
    setEnabled(true);
}

// The result points into the scene's own entry, so callers fetch it anew each time instead of
// keeping it. The lookup takes no lock; callers lock parameterMutex before they touch the fields.
VideoParams *VideoSettingsWindow::getParams() const
{
    if (!core)
        return nullptr;
    const bool left = contextId == QLatin1String("Main_Left");
    if (!left && contextId != QLatin1String("Main_Right"))
        return nullptr;
    // The atomic index is read once, so the value that is range-checked is also the value used to
    // index.
    const int g = core->selectedGroupIndex.load();
    if (g < 0 || g >= core->groups.size())
        return nullptr;
    Group &group = core->groups[g];
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        return nullptr;
    Scene_S &scene = group.scenes[group.currentScene];
    PanelData &side = left ? scene.left : scene.right;
    const auto entry = side.instances.find(presetId);
    if (entry == side.instances.end())
        return nullptr;
    return &entry.value().animationParams.videoParams;
}

std::shared_ptr<VideoInstance> VideoSettingsWindow::getInstance() const
{
    if (!core || presetId.isNull())
        return nullptr;
    const auto found = core->presetLibrary.find(presetId);
    if (found == core->presetLibrary.end() || !found->second
        || found->second->type != VideoPreset::kType)
        return nullptr;
    // The type check above is what makes this static_cast valid; a preset of another type has
    // already returned null.
    auto *video = static_cast<VideoPreset *>(found->second.get());
    // The preset's path is written under the parameter lock; the registry reads it.
    QMutexLocker lock(&core->parameterMutex);
    return video->getInstance(contextId);
}

// Looks up the side first and takes the lock only when there is something to edit. The edit runs
// with the lock held, so it should do no more than set fields.
template <typename Edit>
bool VideoSettingsWindow::editParams(Edit edit)
{
    VideoParams *params = getParams();
    if (!params)
        return false;
    QMutexLocker lock(&core->parameterMutex);
    edit(*params);
    return true;
}

// The keys are spelled like the VideoParams fields that the slots write. Switches and one-shot
// requests are given as 0 to 1; the trims and the seek time are not offered.
FieldOffers VideoSettingsWindow::offers()
{
    const auto span = [](double minimum, double maximum) {
        ValueRange range;
        range.minimum = minimum;
        range.maximum = maximum;
        return range;
    };
    return {{"volume", span(0, kMaxVolume)},         {"playPauseState", span(0, 1)},
            {"vid10SecFront", span(0, 1)},           {"vid10SecBack", span(0, 1)},
            {"returnStart", span(0, 1)},             {"goEnd", span(0, 1)}};
}

// Both limits are inclusive: 5 still gives the lowest symbol, 6 to 40 the middle one and 41
// upwards the loudest.
QString VideoSettingsWindow::volumeIconText(int volume)
{
    if (volume <= 5)
        return QStringLiteral("🔈");
    if (volume <= 40)
        return QStringLiteral("🔉");
    return QStringLiteral("🔊");
}

// A start of 12000 with an end of 10000 becomes 9000, and a start of 700 with an end of 500
// becomes 0 instead of -500. An end of 0 counts as not set and leaves the start alone.
qint64 VideoSettingsWindow::adjustedTrimStart(qint64 startMs, qint64 endMs)
{
    if (startMs >= endMs && endMs > 0)
        return std::max<qint64>(0, endMs - 1000);
    return startMs;
}

bool VideoSettingsWindow::scheduleDrivesTheOutputs() const
{
    if (schedulePlaysNow)
        return schedulePlaysNow();
    return core && core->playFromScheduling.load();
}

// Refills all controls from the stored parameters. Under a schedule only the title and the greyed
// state change, and with no bound side the controls keep what they last showed.
void VideoSettingsWindow::updateUIFromData()
{
    if (scheduleDrivesTheOutputs()) {
        setEnabled(false);
        titleLabel->setText(tr("Scheduling Mode Active"));
        return;
    }
    setEnabled(true);
    VideoParams *params = getParams();
    if (!params)
        return;
    // The parameters are copied so that the lock ends here: getInstance and updatePlayButtonIcon
    // below take the same mutex themselves.
    VideoParams copy;
    {
        QMutexLocker lock(&core->parameterMutex);
        copy = *params;
    }
    // Without the blockers, filling the start field would run onTrimTimesChanged while the end
    // field still holds its old time, and that mixed pair would be stored.
    const QSignalBlocker b1(startEdit), b2(endEdit), b3(positionSlider), b4(volumeSlider);
    titleLabel->setText(titleText.isEmpty() ? QFileInfo(copy.videoPath).fileName() : titleText);
    qint64 duration = 0;
    if (const auto instance = getInstance()) {
        QMutexLocker lock(&instance->playersMutex);
        if (instance->player)
            duration = instance->player->duration();
    }
    // Until the player reports a length, the length kept with the parameters stands in; msecsTo
    // turns it into milliseconds and gives 0 for an invalid time.
    if (duration <= 0)
        duration = QTime(0, 0).msecsTo(copy.knownLength);
    // The slider counts whole seconds, so a clip of 90500 ms ends at 90.
    positionSlider->setMaximum(int(duration / 1000));
    volumeSlider->setValue(copy.volume);
    startEdit->setTime(clockOf(copy.trimStartMs));
    endEdit->setTime(clockOf(shownTrimEndMs(copy.trimEndMs, duration)));
    updatePlayButtonIcon();
    volumeIcon->setText(volumeIconText(copy.volume));
}

// The icon shows what a click would do, so a paused side shows the play symbol. It follows the
// stored flag and not the player's state; an unbound window counts as not paused.
void VideoSettingsWindow::updatePlayButtonIcon()
{
    bool paused = false;
    if (VideoParams *params = getParams()) {
        QMutexLocker lock(&core->parameterMutex);
        paused = params->playPauseState;
    }
    btnPlay->setIcon(QIcon(paused ? QStringLiteral(":/icons/play.png")
                                  : QStringLiteral(":/icons/pause.png")));
    btnPlay->setProperty("paused", paused);
}

void VideoSettingsWindow::onTimerUpdate()
{
    if (scheduleDrivesTheOutputs()) {
        if (isEnabled()) // a slot began: grey out until it ends
            updateUIFromData();
        return;
    }
    // The schedule has let go since the last tick, so the controls are enabled and refilled before
    // the player is read.
    if (!isEnabled())
        updateUIFromData();
    const auto instance = getInstance();
    if (!instance)
        return;
    // Holding a shared pointer keeps the player alive after the lock is released, even if the
    // instance drops it meanwhile.
    std::shared_ptr<QMediaPlayer> player;
    {
        QMutexLocker lock(&instance->playersMutex);
        player = instance->player;
    }
    if (!player)
        return;
    const qint64 pos = player->position();
    const qint64 dur = player->duration();
    // During a drag the slider belongs to the user; moving it here would pull the handle away and
    // change the second that the release stores.
    if (!sliderHeld) {
        const QSignalBlocker block(positionSlider);
        if (dur > 0)
            positionSlider->setMaximum(int(dur / 1000));
        positionSlider->setValue(int(pos / 1000));
    }
    // Once the player knows the length, an end that is not set shows it (a side restored from a
    // project knows none before); the field being edited is left alone.
    if (dur > 0 && !endEdit->hasFocus()) {
        // With no bound side this stays -1, which shownTrimEndMs treats as no end set.
        qint64 storedEnd = -1;
        if (VideoParams *params = getParams()) {
            QMutexLocker lock(&core->parameterMutex);
            storedEnd = params->trimEndMs;
        }
        const QTime shown = clockOf(shownTrimEndMs(storedEnd, dur));
        if (endEdit->time() != shown) {
            // The signal is blocked so that a clip length shown for an unset end is not written
            // back as a chosen trim end.
            const QSignalBlocker block(endEdit);
            endEdit->setTime(shown);
        }
    }
    timeLabel->setText(clockOf(pos).toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" / ")
                       + clockOf(dur).toString(QStringLiteral("hh:mm:ss")));
    updatePlayButtonIcon();
}

void VideoSettingsWindow::onPlayPauseClicked()
{
    // The icon is refreshed only after editParams has released the lock, because
    // updatePlayButtonIcon takes it again.
    if (editParams([](VideoParams &p) { p.playPauseState = !p.playPauseState; }))
        updatePlayButtonIcon();
}

// This and the next three slots only raise a request flag and never lower it. Further clicks
// before the request is taken add nothing.
void VideoSettingsWindow::onReturnStartClicked()
{
    editParams([](VideoParams &p) { p.returnStart = true; });
}

void VideoSettingsWindow::onGoEndClicked()
{
    editParams([](VideoParams &p) { p.goEnd = true; });
}

void VideoSettingsWindow::onRewindClicked()
{
    editParams([](VideoParams &p) { p.vid10SecBack = true; });
}

void VideoSettingsWindow::onForwardClicked()
{
    editParams([](VideoParams &p) { p.vid10SecFront = true; });
}

// The symbol changes only when the volume was really stored, so an unbound window keeps the old
// one.
void VideoSettingsWindow::onVolumeChanged(int value)
{
    if (editParams([value](VideoParams &p) { p.volume = value; }))
        volumeIcon->setText(volumeIconText(value));
}

void VideoSettingsWindow::onSliderPressed()
{
    sliderHeld = true;
}

// Ends the hold, so the next tick may move the slider again, and stores the chosen second as a
// time of day: 90 becomes 00:01:30.
void VideoSettingsWindow::onSliderReleased()
{
    sliderHeld = false;
    const int seconds = positionSlider->value();
    editParams([seconds](VideoParams &p) { p.seekTime = QTime(0, 0).addSecs(seconds); });
}

// Reads both fields whichever one changed. An unset end shows the clip's length, so editing only
// the start also stores that length as the end.
void VideoSettingsWindow::onTrimTimesChanged()
{
    if (!getParams())
        return;
    qint64 s = QTime(0, 0).msecsTo(startEdit->time());
    const qint64 e = QTime(0, 0).msecsTo(endEdit->time());
    const qint64 adjusted = adjustedTrimStart(s, e);
    if (adjusted != s) {
        s = adjusted;
        // Without the blocker, correcting the field would call this slot again from within itself.
        const QSignalBlocker block(startEdit);
        startEdit->setTime(clockOf(s));
    }
    // Both trims are written under one lock, so a reader holding the same lock never sees a new
    // start with an old end. A start of 12 s typed against an end of 10 s is stored as 9000 and
    // 10000.
    editParams([s, e](VideoParams &p) {
        p.trimStartMs = s;
        p.trimEndMs = e;
    });
}

} // namespace ilo::settingswindows

#include "moc_videosettingswindow.cpp"
