// Rendering the playlist to files: the render menu's entry point and the job that freezes the
// timeline, the patch and the monitor geometry for the renderer thread.

#include "playlistwindow.h"

#include "previewsceneitem.h"
#include "render/playlistrenderdialog.h"
#include "render/playlistrenderprogresswindow.h"
#include "render/renderdialogrules.h"
#include "timelineruler.h"
#include "ui_playlistwindow.h"

#include "animation/animationfactory.h"
#include "animation/ianimation.h"
#include "core/params/presets_media.h"
#include "engine/playlist/playlistpicture.h"
#include "live/groupsceneitem.h"
#include "engine/audio/audioplaybackengine.h"
#include "platform/dialogseam.h"
#include "playlist/render/playlistrenderer.h"
#include "playlist/render/renderjob.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDeadlineTimer>
#include <QTimer>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Rounds an odd value down to the next even number and never returns less than 2: 1081 gives 1080,
// and 1 or 0 gives 2. buildRenderJob uses it for both sides of the video, so the size is even and
// never empty.
int evenAtMost(int value)
{
    return std::max(2, value - (value % 2));
}

// Shows a plain OK message through the dialog seam, so every notice of the render path has the
// same title. The answer is not used, so questions that need one build their own message, as
// onRenderRequested does.
void tell(QWidget *parent, ilo::DialogSeam::Icon icon, const QString &text)
{
    ilo::DialogSeam::Message message;
    message.parent = parent;
    message.icon = icon;
    message.title = PlaylistWindow::tr("Render");
    message.text = text;
    message.buttons = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

} // namespace

// Refuses while a render thread exists or the timeline has no length, then fills the dialog afresh
// from the current state and shows it. Nothing is rendered here: the dialog's renderRequested
// signal leads to onRenderRequested, which makes the same checks again.
void PlaylistWindow::openRenderDialog(int format)
{
    if (renderThread) {
        tell(this, ilo::DialogSeam::Icon::Information, tr("A render is already running."));
        return;
    }
    const double timelineSeconds = getLastBlockEndTime();
    // Written as a negated comparison so that a length that is not a number is refused too, not
    // just zero or less.
    if (!(timelineSeconds > 0.0)) {
        tell(this, ilo::DialogSeam::Icon::Warning,
             tr("The timeline is empty. Add at least one animation before rendering."));
        return;
    }
    // The dialog is made once and reused. The connection belongs inside this branch: made at every
    // opening, it would deliver one request several times.
    if (!renderDialog) {
        renderDialog = new PlaylistRenderDialog(core, this);
        connect(renderDialog, &PlaylistRenderDialog::renderRequested, this,
                &PlaylistWindow::onRenderRequested);
    }
    // Each entry carries the index in core->groups, not its place in this list, because groups
    // that are not playlist groups are skipped. buildRenderJob compares request.videoGroup with
    // that same index.
    QList<std::pair<int, QString>> groups;
    for (int i = 0; i < core->groups.size(); ++i) {
        if (!isPlaylistGroup(i))
            continue;
        const QString &name = core->groups.at(i).name;
        groups.append({i, name.trimmed().isEmpty() ? tr("Group %1").arg(i + 1) : name});
    }
    const QString defaultName = currentPlaylistPath.isEmpty()
                                    ? PlaylistRenderDialog::defaultFileName()
                                    : QFileInfo(currentPlaylistPath).completeBaseName();
    // A format other than Mp4 is treated as Hpx, so an unexpected menu value still opens the
    // dialog in a valid mode.
    renderDialog->prepare(format == PlaylistRender::Mp4 ? PlaylistRender::Mp4 : PlaylistRender::Hpx,
                          timelineSeconds, groups, defaultName);
    // Renders of a project go into the project's folder (the Documents folder without one).
    if (projectIsOpen() && QFileInfo(*projectDirectory).isDir())
        renderDialog->setDefaultLocation(*projectDirectory);
    // The dialog may already be open behind other windows, so it is raised and activated as well
    // as shown.
    renderDialog->show();
    renderDialog->raise();
    renderDialog->activateWindow();
}

// Collects in one Job what the renderer needs from the core, the widgets, the preview item and the
// timeline. On failure it returns false with a translated reason in error, and job may then be
// partly filled, so the caller must drop it. It changes nothing in the window, so it can be called
// before playback is stopped.
bool PlaylistWindow::buildRenderJob(const PlaylistRender::RenderRequest &request,
                                    PlaylistRender::Job &job, QString &error) const
{
    // Starts from a fresh Job so that nothing of an earlier build remains in fields that are set
    // only on some paths below.
    job = PlaylistRender::Job();
    job.format = request.format;
    job.directory = request.directory;
    job.baseName = request.baseName;
    job.lengthMode = request.lengthMode;
    job.value = std::max(1, request.value);
    // Keeps the mode within 0 to 4: a request of 7 becomes 4, and a negative one becomes 0.
    job.channelMode = std::clamp(request.channelMode, 0, 4);

    job.device = core->currentPatchProjectParams.device;
    // Splitting needs all three: the Hpx format, the user's wish and one of these two devices. In
    // other cases the wish is dropped without an error.
    job.splitPerGroup = job.format == PlaylistRender::Hpx && request.splitPerGroup
                        && (job.device == ilo::DeviceTov6S || job.device == ilo::DeviceBalno);
    // The number is the place of the device's name in core->deviceModelNames, so this order must
    // match that array. With -1 no name is copied and the field stays filled with zero bytes.
    const int modelIndex = job.device == ilo::DeviceTov6S ? 0
                           : job.device == ilo::DeviceTov8 ? 1
                           : job.device == ilo::DeviceCador ? 2
                                                            : -1;
    job.deviceModel = QByteArray(Core::kDeviceModelNameSize, '\0');
    if (modelIndex >= 0) {
        const char *name = core->deviceModelNames[modelIndex];
        // The length search stops at the field's size, so a name that fills the whole field
        // without a terminator is neither read nor written past its end. A shorter name keeps the
        // zero bytes behind it.
        const qsizetype length = qsizetype(qstrnlen(name, Core::kDeviceModelNameSize));
        std::copy_n(name, length, job.deviceModel.data());
    }
    // At least 1, so that a frame rate of zero never reaches the job.
    job.fps = std::max(1, core->targetFPS.load());
    job.targetFps = job.device == ilo::DeviceTov6S ? core->recommendedRecordFpsForPatch() : 0;

    // The outputs are named "<baseName>…" inside the chosen folder: a name that could reach
    // another folder is refused here too, whoever made the request.
    if (PlaylistRenderDialogRules::hasInvalidFileNameCharacter(job.baseName)) {
        error = tr("The file name contains characters that are not allowed: %1")
                    .arg(PlaylistRenderDialogRules::invalidFileNameCharacters());
        return false;
    }
    // Measured again instead of taken from the request, since the timeline may have changed after
    // the dialog was prepared.
    job.timelineSeconds = getLastBlockEndTime();
    if (!(job.timelineSeconds > 0.0)) {
        error = tr("The timeline is empty. Add at least one animation before rendering.");
        return false;
    }
    // The core counts in milliseconds, hence the factor: a timeline of 12.5 s is passed as 12500.
    // The total below is worked out from this count, so the order of the two matters.
    job.timelineFrames = core->recordFramesForMs(1000.0 * job.timelineSeconds);
    job.totalFrames =
        PlaylistRender::framesForLength(*core, job.timelineFrames, job.lengthMode, job.value);
    job.audioConnection = ui->cbox_AudioConnection->isChecked();
    job.whiteChannels = core->whiteChannel;

    // Without the preview item there is no picture geometry to ask for further down, so the job is
    // refused here, whatever the format.
    if (!previewItem) {
        error = tr("The playlist preview is not ready.");
        return false;
    }
    const QSize resolution = Core::getResolutionSize(core->resolution.load());

    // Only playlist groups enter the job, so a group's place in job.groups can differ from its
    // index in the core. GroupOut::index keeps the core's index, which is also what a block's
    // groupIndex refers to.
    for (int i = 0; i < core->groups.size(); ++i) {
        if (!isPlaylistGroup(i))
            continue;
        const Core::Group &source = core->groups.at(i);
        PlaylistRender::GroupOut group;
        group.index = i;
        group.name = source.name;
        for (const auto &corvane : source.corvanes) {
            if (!corvane)
                continue;
            group.corvanes.append(PlaylistRender::corvaneOut(*corvane));
        }
        // The LEDs read the picture where the preview's and the scheduled show's LEDs read it.
        group.ledPositions = ledPlacesOf(source).framePositions;
        group.positions = ilo::playlistpicture::groupPositions(source);
        group.frameSize = groupPictureSize();
        job.groups.append(group);
    }
    // The refusal counts for Hpx only: an Mp4 job with the same groups goes on.
    if (const QString refusal = PlaylistRender::unrecordableAddressMessage(job);
        job.format == PlaylistRender::Hpx && !refusal.isEmpty()) {
        error = refusal;
        return false;
    }
    if (job.groups.isEmpty()) {
        error = tr("The patch has no groups to render.");
        return false;
    }

    if (job.format == PlaylistRender::Mp4) {
        // Each group's picture is drawn as its LEDs read it, the whole picture with its own
        // shape, centred in its place (as the monitor shows it fitted): the monitor's fill mode
        // stretches the picture to the monitor for a look at it, never the video it renders.
        job.videoSize = QSize(evenAtMost(resolution.width()), evenAtMost(resolution.height()));
        const QRectF canvas(QPointF(0, 0), QSizeF(job.videoSize));
        // Fits the picture into a square merely to learn its shape: a result of 1000 by 562.5
        // gives a ratio of about 1.78. If the fitted height is practically zero, 16:9 is used so
        // that the division stays valid.
        const QRectF square =
            previewItem->getRenderedFrameRect(QRectF(0, 0, 1000, 1000), Qt::KeepAspectRatio);
        const double cellAspect =
            square.height() > 1e-6 ? square.width() / square.height() : 16.0 / 9.0;
        // The grid is used only when no single group was asked for (videoGroup below zero) and
        // there is more than one to show. A lone group gets the whole canvas through the other
        // branch.
        job.monitorLayout = request.videoGroup < 0 && job.groups.size() > 1;
        if (job.monitorLayout) {
            const int n = int(job.groups.size());
            // The grid comes from the same function as the preview's, given the video's size and
            // the picture's shape. The lower limits of 1 below keep the cell divisions valid.
            const QSize grid = PreviewSceneItem::gridDimensions(n, canvas.size(), cellAspect);
            const int columns = std::max(1, grid.width());
            const int rows = std::max(1, grid.height());
            const double cellWidth = canvas.width() / columns;
            const double cellHeight = canvas.height() / rows;
            for (int j = 0; j < n; ++j) {
                PlaylistRender::GroupOut &group = job.groups[j];
                // Cells fill row by row. With 3 columns and 2 rows on 1920 by 1080 a cell is 640
                // by 540, so j = 4 falls in column 1 of row 1, at x = 640 and y = 540.
                group.cellRect = QRectF(canvas.x() + (j % columns) * cellWidth,
                                        canvas.y() + (j / columns) * cellHeight, cellWidth,
                                        cellHeight);
                group.targetRect =
                    previewItem->getRenderedFrameRect(group.cellRect, Qt::KeepAspectRatio);
                group.inVideo = true;
            }
        } else {
            // The target is a core index, so the loop compares it with group.index and not with
            // the position in job.groups. Without a request the first playlist group is taken.
            const int target =
                request.videoGroup >= 0 ? request.videoGroup : job.groups.first().index;
            for (PlaylistRender::GroupOut &group : job.groups) {
                if (group.index != target)
                    continue;
                group.inVideo = true;
                group.cellRect = canvas;
                group.targetRect = previewItem->getRenderedFrameRect(canvas, Qt::KeepAspectRatio);
            }
        }
        // The requested index may belong to no group in the job, for instance when it is not a
        // playlist group. Then nothing would be drawn, so the job is refused.
        bool anyInVideo = false;
        for (const PlaylistRender::GroupOut &group : std::as_const(job.groups))
            anyInVideo = anyInVideo || group.inVideo;
        if (!anyInVideo) {
            error = tr("The selected group for the video could not be found.");
            return false;
        }
    }

    // Every block goes into the job in the playlist's order, even one whose preset is gone. The
    // kind says what it holds: 0 an animation, 1 an image, 2 a video, 3 audio, 4 nothing that can
    // be drawn.
    for (const AnimationBlockParams &block : playlistSettings.blocks) {
        PlaylistRender::BlockOut out;
        out.id = block.blockId;
        out.group = block.groupIndex;
        out.layer = block.layerIndex;
        out.trimStart = block.trimStartSec;
        out.intro = {block.inEffect, block.inDurationSec};
        out.outro = {block.outEffect, block.outDurationSec};
        out.transition = {block.transitionEffect, block.transitionDurationSec};
        out.filter = block.filterParams;
        out.frameEdit = block.frameEditParams;
        out.whiteChannels = block.whiteChannelParams;
        out.transform = block.layerTransform;
        // Start and end are seconds on the timeline: a block at 2.5 s that lasts 4 s ends at 6.5
        // s.
        out.start = block.startTime.toSeconds();
        out.end = out.start + block.duration.toSeconds();
        const ilo::AnimationPreset *preset = findPreset(block.presetId);
        // The block's own name comes first and the preset's name only stands in for an empty one.
        // The test of preset guards the case where the preset was not found.
        out.label = ilo::playlistcheck::blockLabel(
            block.name.isEmpty() && preset ? preset->name : block.name, block.layerIndex,
            out.start);
        if (!preset) {
            out.kind = 4;
        } else if (preset->isAudioSource) {
            // Audio is recognised by its flag before the casts are tried, so such a preset never
            // reaches the animation factory.
            out.kind = 3;
            out.audioPath = preset->filePath;
            // If the preset's own path leads to no file, the path from the audio settings replaces
            // it. That second path is not checked here.
            if (!QFileInfo::exists(out.audioPath))
                if (const auto *audio = dynamic_cast<const ilo::AudioPreset *>(preset))
                    out.audioPath = audio->settings.audioFilePath;
        } else if (const auto *image = dynamic_cast<const ilo::ImagePreset *>(preset)) {
            out.kind = 1;
            out.mediaPath = image->params.imagePath;
        } else if (const auto *video = dynamic_cast<const ilo::VideoPreset *>(preset)) {
            out.kind = 2;
            out.mediaPath = video->params.videoPath;
            // A video's sound comes from its extracted audio file. If there is none on disk, no
            // audio path is set and the block keeps just its picture.
            if (!video->extractedAudioPath.isEmpty()
                && QFileInfo::exists(video->extractedAudioPath))
                out.audioPath = video->extractedAudioPath;
        } else {
            std::shared_ptr<IAnimation> animation = AnimationFactory::createAnimation(preset);
            out.animation = animation;
            // A preset the factory can make nothing of ends as kind 4, like a missing preset, and
            // does not stop the job.
            out.kind = animation ? 0 : 4;
            out.volumeColours = ilo::playlistpicture::takesVolumeColours(preset->type);
        }
        job.blocks.append(out);
    }
    return true;
}

// Runs in two halves. First come the steps that can refuse: building the job and asking about
// missing media. Only after them are playback stopped, windows hidden and the thread started, so
// an early return leaves nothing to restore. What the second half changes, finishRenderSession
// puts back.
void PlaylistWindow::onRenderRequested(const PlaylistRender::RenderRequest &request)
{
    using ilo::playlistrender::PlaylistRenderer;
    if (renderThread) {
        tell(this, ilo::DialogSeam::Icon::Information, tr("A render is already running."));
        return;
    }
    PlaylistRender::Job job;
    QString error;
    if (!buildRenderJob(request, job, error)) {
        tell(this, ilo::DialogSeam::Icon::Warning, error);
        // Brings the dialog back so that the request can be corrected and sent again.
        if (renderDialog)
            renderDialog->show();
        return;
    }
    // A picture or video whose file cannot be shown would come out black: the user hears which
    // first, from the check the renderer makes again before its first frame.
    ilo::playlistcheck::Verdict verdict;
    verdict.blocks = ilo::playlistcheck::check(PlaylistRender::mediaOf(job));
    if (const QStringList missing = verdict.blockLines(); !missing.isEmpty()) {
        ilo::DialogSeam::Message question;
        // The question belongs to the dialog while that is visible, so it does not open behind it.
        // Otherwise this window is the parent.
        question.parent = renderDialog && renderDialog->isVisible()
                              ? static_cast<QWidget *>(renderDialog)
                              : static_cast<QWidget *>(this);
        question.icon = ilo::DialogSeam::Icon::Warning;
        question.title = tr("Render");
        question.text = tr("The files of these blocks cannot be shown, so they would come out "
                           "black:");
        question.informativeText = missing.join(QLatin1Char('\n'))
                                   + QStringLiteral("\n\n") + tr("Render anyway?");
        question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
        question.defaultButton = ilo::DialogSeam::No;
        // Any answer but Yes counts as No, and No is the default button as well.
        if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes) {
            if (renderDialog)
                renderDialog->show();
            return;
        }
    }
    // Clicks the button instead of stopping the timer, so the button's own handling of a stop
    // runs. The test is needed because a click while nothing plays would not be a stop.
    if (playbackTimer && playbackTimer->isActive())
        ui->btn_StartStop->click();
    for (const auto &engine : std::as_const(audioEngines))
        if (engine)
            engine->pause();
    pausePreviewVideos();

    renderHiddenWidgets.clear();
    // The two kinds of window are found by class name. Only those visible now are noted, so
    // finishRenderSession does not open one the user had closed.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget && widget->isVisible()
            && (widget->inherits("SchedulingInfoWindow")
                || widget->inherits("SchedulingSettingsWindow"))) {
            renderHiddenWidgets.append(widget);
            widget->hide();
        }
    }
    // Must be read before the hide below, after which isVisible() would be false and the window
    // would not come back.
    renderRestorePreviewWindow = previewDetached && previewWindow && previewWindow->isVisible();
    if (renderRestorePreviewWindow)
        previewWindow->hide();
    if (renderDialog)
        renderDialog->hide();
    for (QAction *action : std::as_const(renderActions))
        action->setEnabled(false);

    // The parent is the window above this one, or none at all, because this window is hidden while
    // the render runs.
    renderProgressWindow =
        new PlaylistRenderProgressWindow(parentWidget() ? parentWidget()->window() : nullptr);
    // This only asks the thread to stop. The session goes on until the thread has finished and the
    // user closes the result.
    connect(renderProgressWindow, &PlaylistRenderProgressWindow::cancelRequested, this, [this] {
        if (renderThread)
            renderThread->requestCancel();
    });
    connect(renderProgressWindow, &PlaylistRenderProgressWindow::closedAfterResult, this,
            &PlaylistWindow::finishRenderSession);
    const QStringList files = job.outputFiles();
    const QString label = job.format == PlaylistRender::Mp4 ? QStringLiteral("MP4")
                                                            : QStringLiteral("HPX");
    hide();

    // The thread object exists from here until finishRenderSession or cancelExportForClosing
    // clears the pointer. For that whole time renderThread blocks a second render.
    renderThread = new PlaylistRenderer(job, this);
    // Queued, because the signals come from the render thread while widgets may be touched only in
    // the GUI thread.
    connect(renderThread, &PlaylistRenderer::progressChanged, renderProgressWindow,
            &PlaylistRenderProgressWindow::setProgress, Qt::QueuedConnection);
    connect(renderThread, &PlaylistRenderer::phaseChanged, renderProgressWindow,
            &PlaylistRenderProgressWindow::setPhase, Qt::QueuedConnection);
    // With this window as context the lambda runs in the GUI thread, after the thread's work has
    // ended, so result() is complete. The call can arrive after cancelExportForClosing has cleared
    // the pointers, hence both tests.
    connect(renderThread, &QThread::finished, this, [this] {
        if (renderThread && renderProgressWindow)
            renderProgressWindow->finish(renderThread->result());
    });
    renderProgressWindow->begin(label, files, job.totalFrames, job.fps);
    renderProgressWindow->show();
    renderProgressWindow->raise();
    renderProgressWindow->activateWindow();
    // Started last, when the connections are made and the progress window has been set up by
    // begin(). The low priority leaves processor time to the GUI.
    renderThread->start(QThread::LowPriority);
}

// The thread object outlives its work until the result window is closed, so the pointer alone is
// not enough. Once the result is shown, the export no longer counts as running.
bool PlaylistWindow::exportRunning() const
{
    return renderThread
           && (!renderProgressWindow
               || renderProgressWindow->state() != PlaylistRenderProgressWindow::ResultShown);
}

// Returns true when no render is left, either because there was none or because it ended in time.
// It blocks the caller for up to kExportEndWaitMs. Unlike finishRenderSession it does not bring
// the hidden windows back, as the program is closing.
bool PlaylistWindow::cancelExportForClosing()
{
    if (!renderThread)
        return true;
    // As the progress window's Cancel: the renderer stops at its next frame and removes what
    // it had begun to write.
    if (renderProgressWindow)
        renderProgressWindow->requestCancel();
    renderThread->requestCancel();
    if (!renderThread->wait(QDeadlineTimer(kExportEndWaitMs))) {
        qWarning() << "The export did not end within" << kExportEndWaitMs
                   << "ms of its cancel; the program ends without waiting longer.";
        // The thread object and its pointer are left alone here: destroying a QThread that still
        // runs would abort the program.
        return false;
    }
    // The wait succeeded, so the object can be deleted at once.
    delete renderThread;
    renderThread = nullptr;
    if (renderProgressWindow) {
        renderProgressWindow->hide();
        renderProgressWindow->deleteLater();
        renderProgressWindow = nullptr;
    }
    // Forgets the windows to restore, so that nothing shows them again later.
    renderHiddenWidgets.clear();
    renderRestorePreviewWindow = false;
    return true;
}

// Ends a session after the user has closed the result, undoing the changes of onRenderRequested:
// actions enabled, hidden windows shown, this window in front. Clearing renderThread is what
// allows the next render.
void PlaylistWindow::finishRenderSession()
{
    if (renderThread) {
        // Its finished signal was already handled, so this wait is short. It makes sure the thread
        // has really ended before its object goes.
        renderThread->wait();
        renderThread->deleteLater();
        renderThread = nullptr;
    }
    if (renderProgressWindow) {
        renderProgressWindow->hide();
        // deleteLater, because this method is called from a signal of that very window, which must
        // survive until the signal has returned.
        renderProgressWindow->deleteLater();
        renderProgressWindow = nullptr;
    }
    for (QAction *action : std::as_const(renderActions))
        action->setEnabled(true);
    // The list holds QPointers, so a window destroyed during the render reads as null and is
    // skipped.
    for (const QPointer<QWidget> &widget : std::as_const(renderHiddenWidgets))
        if (widget)
            widget->show();
    renderHiddenWidgets.clear();
    Show();
    if (renderRestorePreviewWindow && previewWindow)
        previewWindow->show();
    renderRestorePreviewWindow = false;
    raise();
    activateWindow();
    // Draws the picture at the cursor again, since playback was stopped before the render.
    if (timelineRuler)
        renderActiveBlocksAtTime(timelineRuler->getCursorPos());
}
