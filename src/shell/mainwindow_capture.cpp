// The screen tools in the main window: the live-screen button and "Media" entry, which put the
// live-screen preset on the selected scene and start or stop the live-screen source; and the
// screen recorder, opened from the "Media" menu for one side, whose finished snapshots and videos
// become image and video presets selected on that side of the selected scene.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "capture/livescreenoverlay.h"
#include "capture/livescreensource.h"
#include "capture/screencapturerecorder.h"
#include "core/params/presets_media.h"
#include "core/util/picturefile.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/scenesides.h"
#include "live/thumbnailservice.h"
#include "platform/ilolog.h"

#include <QDebug>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTime>

#include <cmath>

namespace {

// Gives a pointer to the group's own current scene, or null when the selected index matches no
// group (-1, or 4 with only four groups). Callers have to test for null.
const ilo::Scene_S *selectedSceneOf(const Core &core)
{
    // Loaded once into a local, so the range check and the access below work with the same index
    // even if the selection changes in between.
    const int g = core.selectedGroupIndex.load();
    if (g < 0 || g >= core.groups.size())
        return nullptr;
    return ilo::currentScene(core.groups.at(g));
}

} // namespace

// Wires the capture path: the selector's request is re-emitted as screenCaptureRequested,
// startScreenCapture hands it to the recorder, and the recorder's finished signals end in
// onLiveScreenCaptureFinished. The recorder pointer also marks the setup as done, since a second
// run would connect everything twice and add each capture two times.
void MainWindow::setupScreenCaptureUi()
{
    if (m_captureRecorder)
        return;
    setupLiveScreenButton();
    m_captureRecorder = new ilo::ScreenCaptureRecorder(this);

    ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
    ilo::LiveScreenOverlay::installAsLiveScreenMarker();
    source->attachCore(&m_core);
    // The source outlives this window: it must not read a Core that is gone.
    const Core *core = &m_core;
    // This runs from QObject's destructor, when MainWindow's own part is already gone, so the
    // lambda captures the Core's address and never touches a member. The address is compared, not
    // dereferenced, and a source that has since been attached to another Core is left alone.
    connect(this, &QObject::destroyed, source, [source, core] {
        if (source->attachedCore() == core)
            source->attachCore(nullptr);
    });

    // The Media menu opens the recorder for either side of the selected scene.
    connect(ui->actionScreen_Recorder_Left, &QAction::triggered, this,
            [this] { openScreenCaptureSelector(true); });
    connect(ui->actionScreen_Recorder_Right, &QAction::triggered, this,
            [this] { openScreenCaptureSelector(false); });
    connect(this, &MainWindow::screenCaptureRequested, this, &MainWindow::startScreenCapture);
    connect(m_captureRecorder, &ilo::ScreenCaptureRecorder::snapshotFinished, this,
            [this](const QString &path, const QImage &image) {
                // A snapshot has no length: the 0.0 is a filler that the picture branch never
                // reads.
                onLiveScreenCaptureFinished(path, false, 0.0, image, m_captureToLeft);
            });
    connect(m_captureRecorder, &ilo::ScreenCaptureRecorder::recordingFinished, this,
            [this](const QString &path, double seconds, const QImage &image) {
                onLiveScreenCaptureFinished(path, true, seconds, image, m_captureToLeft);
            });
    connect(m_captureRecorder, &ilo::ScreenCaptureRecorder::captureFailed, this, [](const QString &message) {
        Core::ShowMessage(MainWindow::tr("Screen recording failed.\n%1").arg(message));
    });
    connect(m_captureRecorder, &ilo::ScreenCaptureRecorder::captureCancelled, this,
            [] { qCDebug(lcShell) << "[ScreenCapture] cancelled"; });
}

// The button and the menu entry both lead to toggleLiveScreen and do not change their own look.
// That follows the source's activeChanged, so it stays right when the source is stopped from
// elsewhere.
void MainWindow::setupLiveScreenButton()
{
    QPushButton *button = ui->btn_Capture;
    if (!button)
        return;
    button->setText(QString());
    button->setIconSize(QSize(16, 16));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QPushButton::clicked, this, &MainWindow::toggleLiveScreen);

    if (ui->menuMedia) {
        m_liveScreenAction = ui->menuMedia->addAction(tr("Live Screen"));
        m_liveScreenAction->setObjectName(QStringLiteral("actionLive_Screen"));
        connect(m_liveScreenAction, &QAction::triggered, this, &MainWindow::toggleLiveScreen);
    }

    ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
    // The signal reports later changes, so the present state is applied by hand once. The menu
    // entry has to exist by now to receive its icon.
    updateLiveScreenUiState(source->isActive());
    connect(source, &ilo::LiveScreenSource::activeChanged, this, &MainWindow::updateLiveScreenUiState);
}

// Drawn at 32 pixels, twice the button's 16-pixel icon size. Both shapes fill the same box: the
// square runs from 7 to 7 + 18 = 25, the circle from 16 - 9 = 7 to 16 + 9 = 25, so the icon does
// not jump when the state changes.
QIcon MainWindow::liveScreenButtonIcon(bool active)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(226, 58, 48));
    if (active)
        painter.drawRoundedRect(QRectF(7, 7, 18, 18), 3, 3);
    else
        painter.drawEllipse(QPointF(16, 16), 9, 9);
    painter.end();
    return QIcon(pixmap);
}

void MainWindow::updateLiveScreenUiState(bool active)
{
    const QIcon icon = liveScreenButtonIcon(active);
    ui->btn_Capture->setIcon(icon);
    ui->btn_Capture->setToolTip(
        active ? tr("Live Screen is on\nClick to stop it (the red square in the frame stops it too).")
               : tr("Live Screen\nOpens a green frame on the screen and mirrors its inside live\ninto the "
                    "left panel of the selected scene."));
    // The entry is missing when the window has no Media menu; the button then shows the state
    // alone.
    if (m_liveScreenAction) {
        m_liveScreenAction->setIcon(icon);
        m_liveScreenAction->setText(active ? tr("Stop Live Screen") : tr("Live Screen"));
    }
}

// A start goes to the left side. A stop ends the source but does not take the preset off the scene
// here.
void MainWindow::toggleLiveScreen()
{
    ilo::LiveScreenSource *source = ilo::LiveScreenSource::instance();
    if (source->isActive())
        source->stop();
    else
        onLiveScreenCaptureRequested(true);
}

bool MainWindow::hasValidSelectedScene() const
{
    return selectedSceneOf(m_core) != nullptr;
}

// The checks come first, so the source does not start without a scene to show it on or while the
// preset could not be added.
void MainWindow::onLiveScreenCaptureRequested(bool left)
{
    if (!hasValidSelectedScene()) {
        Core::ShowMessage(tr("Please select a Group and a Scene first."));
        return;
    }
    const QUuid id = ensureLiveScreenPreset();
    if (id.isNull())
        return;
    ilo::LiveScreenSource::instance()->start();
    const ilo::Scene_S *scene = selectedSceneOf(m_core);
    const ilo::PanelData &side = left ? scene->left : scene->right;
    // A side that already shows the live screen is left as it is, so switching the source on again
    // does not apply the selection a second time.
    if (side.selectedPreset != id)
        applyPresetSelection(id, left);
}

// The fixed id keeps this to one library entry however often the live screen is started. An entry
// holding a null pointer counts as absent and is filled below. A null id as the result means that
// the renderer did not pause in time and the library is unchanged.
QUuid MainWindow::ensureLiveScreenPreset()
{
    const QUuid id = Core::LiveScreenPreset::fixedId();
    const auto found = m_core.presetLibrary.find(id);
    if (found != m_core.presetLibrary.end() && found->second)
        return id;
    // The render thread reads the library without a lock: it is changed only while parked.
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint()))
        return QUuid();
    // Taken after the pause and therefore released before it: locals are destroyed in reverse
    // order, so the mutex is free again when the renderer goes on.
    QMutexLocker lock(&m_core.parameterMutex);
    m_core.presetLibrary[id] = std::make_unique<Core::LiveScreenPreset>();
    return id;
}

// One selector serves both sides. It is built and connected at the first call, and its handler
// reads m_captureToLeft when the request comes, so a later call for the other side needs no new
// connection.
void MainWindow::openScreenCaptureSelector(bool left)
{
    m_captureToLeft = left;
    if (!m_captureSelector) {
        m_captureSelector = new ilo::ScreenCaptureSelector(this);
        connect(m_captureSelector, &ilo::ScreenCaptureSelector::captureRequested, this,
                [this](ilo::ScreenCaptureSelector::CaptureMode mode, const QRect &region, int durationMs, int fps,
                       bool minimize) {
                    emit screenCaptureRequested(mode, region, durationMs, fps, minimize, m_captureToLeft);
                });
    }
    m_captureSelector->setRecorder(m_captureRecorder);
    m_captureSelector->showSelector();
}

void MainWindow::startScreenCapture(ilo::ScreenCaptureSelector::CaptureMode mode, QRect region, int maxDurationMs,
                                    int fps, bool minimizeApplication, bool captureToLeft)
{
    if (!m_captureRecorder)
        return;
    // Kept for the recorder's finished signals, which carry no side of their own.
    m_captureToLeft = captureToLeft;
    ilo::ScreenCaptureRecorder::Request request;
    request.mode = mode;
    request.region = region;
    request.maxDurationMs = maxDurationMs;
    request.fps = fps;
    // The selector's own hide mode wins whenever a selector exists; minimizeApplication decides
    // for a request made without one.
    if (m_captureSelector)
        request.hideMode = m_captureSelector->appHideMode();
    else
        request.hideMode = minimizeApplication ? ilo::ScreenCaptureSelector::Minimize : ilo::ScreenCaptureSelector::None;
    request.outputDirectory = ilo::ScreenCaptureRecorder::captureDirectory(m_core.projectFolder);
    request.baseName = QStringLiteral("ScreenRecorder");
    m_captureRecorder->start(request);
}

// Turns the finished file into a preset in fixed steps: build it, add it to the library, rebuild
// the buttons, ask for the thumbnail, select it. The selection looks for the preset's tile, so it
// has to follow displayAnimationButtons.
void MainWindow::onLiveScreenCaptureFinished(const QString &path, bool isVideo, double seconds,
                                             const QImage &preview, bool left)
{
    if (!QFileInfo::exists(path)) {
        Core::ShowMessage(tr("The recorded file could not be found:\n%1").arg(path));
        return;
    }
    std::unique_ptr<ilo::AnimationPreset> preset;
    if (isVideo) {
        auto video = std::make_unique<Core::VideoPreset>();
        video->params.videoPath = path;
        // Rounded to whole milliseconds: 2.3456 s gives 2346 ms, stored as 00:00:02.346. A zero or
        // negative length leaves knownLength unset, while durationSec keeps the value as it came.
        const qint64 ms = std::max<qint64>(0, std::llround(seconds * 1000.0));
        if (ms > 0)
            video->params.knownLength = QTime(0, 0).addMSecs(int(ms));
        video->durationSec = seconds;
        preset = std::move(video);
    } else {
        // Checked before the library is touched: a picture that cannot be decoded is reported and
        // adds no preset.
        if (const QString problem = ilo::pictureDecodeProblem(path); !problem.isEmpty()) {
            Core::ShowMessage(problem);
            return;
        }
        auto image = std::make_unique<Core::ImagePreset>();
        image->params.imagePath = path;
        preset = std::move(image);
    }
    preset->name = QFileInfo(path).completeBaseName();
    preset->iconPath.clear();
    // Copied now because the preset pointer is empty once it has been moved into the library.
    const QUuid id = preset->id;
    {
        // The inner block ends the lock and the pause before the buttons are rebuilt, so the
        // renderer is not held up by that work.
        const RendererPauseGuard pause(m_renderThread);
        // On a time-out nothing is added; the file stays where it was written.
        if (refusedAsBusy(pause.reachedSafePoint()))
            return;
        QMutexLocker lock(&m_core.parameterMutex);
        m_core.presetLibrary[id] = std::move(preset);
    }
    displayAnimationButtons();

    if (preview.isNull()) {
        requestPresetThumbnailFromParams(id);
    } else {
        const QImage picture = preview;
        ThumbnailService::instance()->requestThumbnail(
            id, [picture] { return picture.copy(); }, this,
            [this, id](const QImage &thumbnail, const QString &iconPath) {
                if (thumbnail.isNull())
                    return;
                // The thumbnail may arrive after the preset has been removed, so it is looked up
                // again by id instead of keeping a pointer to it.
                const auto found = m_core.presetLibrary.find(id);
                if (found == m_core.presetLibrary.end() || !found->second)
                    return;
                // Without an icon path the preset keeps its old one, but the button still gets the
                // new picture.
                if (!iconPath.isEmpty())
                    found->second->iconPath = iconPath;
                updateAnimationButtonIcon(id, QPixmap::fromImage(thumbnail));
            },
            true);
    }
    assignCapturedPresetToScene(id, left);
}

// False means that an earlier call is still finishing a capture, so a close asked for meanwhile
// must not go ahead. True means that no recorder was busy or that the wait is over, whether or not
// the capture succeeded.
bool MainWindow::finishScreenCaptureBeforeClosing()
{
    if (m_finishingCapture)
        return false;
    // The screen recorder of the playlist editor's source panel, or this window's.
    ilo::ScreenCaptureRecorder *recorder = ilo::ScreenCaptureRecorder::busyRecorder();
    if (!recorder)
        return true;
    const QScopedValueRollback<bool> finishing(m_finishingCapture, true);
    // A finished capture becomes a source where it was asked for (a preset of the selected
    // scene, or a playlist block), a change the questions that follow offer to keep; a failure
    // or a recording abandoned after the wait is told in a message.
    recorder->finishBeforeExit();
    return true;
}

// Selects the preset by emitting its tile's click signal, so it takes the same route as a click by
// the operator. Without a selected scene it returns early, and the new preset simply stays in the
// library.
void MainWindow::assignCapturedPresetToScene(const QUuid &id, bool left)
{
    if (!hasValidSelectedScene())
        return;
    if (QTabWidget *library = left ? m_leftLibrary : m_rightLibrary) {
        // Index 5 needs at least six tabs; with fewer the current tab stays.
        if (library->count() > 5)
            library->setCurrentIndex(5);
    }
    for (const TilePair &pair : std::as_const(m_tilePairs)) {
        // Each pair holds the left tile first and the right one second, and either may be null.
        AnimationBlockItem *tile = left ? pair.first : pair.second;
        if (tile && tile->getPresetId() == id) {
            ensureAnimationVisible(id, left);
            emit tile->mouseClicked(id);
            return;
        }
    }
    qWarning() << "[ScreenCapture] the new preset button was not found:" << id;
}
