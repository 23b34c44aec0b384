/*
 * Drives one video from its first clip to the saved file, with m_sessionActive spanning the
 * encoder's run and m_clipRecording a single clip within it. The first startRecordingClip of a
 * session starts the encoder, and later clips feed the same encoder, so they follow one another in
 * one file. Each clip is a loop: a step is granted to the render thread, submitFrame receives the
 * pixels and queues them, then it grants the next step or completes the clip. finishAndSave must
 * close the encoder before the temporary file is copied to the user's destination. The fields
 * shared with the render thread live in Core and are touched only under its exportMutex.
 */
#include "simulationexportsession.h"

#include "backgroundaudiowidget.h"
#include "ffmpegpipewriter.h"
#include "simexportfiles.h"
#include "simulationexportdialog.h"

#include "core/core.h"
#include "engine/audio/ffmpeglocator.h"
#include "forms/showinfront.h"
#include "platform/dialogseam.h"
#include "platform/filemessages.h"
#include "platform/framememory.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QWidget>

namespace {

// Milliseconds that initializeFFmpeg waits for the encoder to start before it gives up.
constexpr int kPipelineStartMs = 5000;

} // namespace

// The dialog and the encoder are not made here but on first need. Any hook may be left empty,
// since each is tested before it is called.
SimulationExportSession::SimulationExportSession(Core *core, QWidget *window, QMediaPlayer *player,
                                                 bool flipRows, Hooks hooks)
    : QObject(window)
    , m_core(core)
    , m_window(window)
    , m_player(player)
    , m_flipRows(flipRows)
    , m_hooks(std::move(hooks))
{
}

// The writer is ended in the body, before the members are destroyed, so the encoder is gone when
// m_tempRecording lets go of its file. Lock-step is switched off through m_core, so Core must
// still exist here. No hook is called and no signal is emitted.
SimulationExportSession::~SimulationExportSession()
{
    abortWriter();
    m_clipRecording = false;
    m_sessionActive = false;
    setLockStep(false);
}

// False as long as no dialog has been built.
bool SimulationExportSession::nightCycleAnimated() const
{
    return m_dialog && m_dialog->isNightCycleAnimated();
}

// The dialog is built once and reused, so its fields keep the user's choices between sessions. The
// music box is linked only at this moment: setSharedAudioBox has to come before the first call to
// have an effect.
void SimulationExportSession::ensureDialog()
{
    if (m_dialog)
        return;
    m_dialog = new SimulationExportDialog(m_window, 16.0 / 9.0, m_player);
    if (m_sharedAudioBox)
        m_dialog->audioBox()->shareWith(m_sharedAudioBox);
    connect(m_dialog, &SimulationExportDialog::startRecordingClicked, this,
            &SimulationExportSession::startRecordingClip);
    connect(m_dialog, &SimulationExportDialog::finishAndSaveClicked, this,
            &SimulationExportSession::finishAndSave);
    connect(m_dialog, &SimulationExportDialog::cancelClicked, this,
            &SimulationExportSession::cancelRecording);
    // Rejecting the dialog, as Escape does, leaves session and clip running.
    connect(m_dialog, &QDialog::rejected, this, &SimulationExportSession::onExportDialogClosed);
}

void SimulationExportSession::openDialog()
{
    ensureDialog();
    if (m_sessionActive) {
        // The dialog was closed with Escape during a session: the session goes on and the
        // dialog shows it as it is.
        if (m_window)
            m_window->hide();
        m_dialog->show();
        m_dialog->raise();
        return;
    }
    // No encoder session exists on this path, so the locks are lifted and the totals go back to
    // zero. The frame counters of a clip are set later, in startRecordingClip.
    m_dialog->lockBackgroundAudio(false);
    m_dialog->lockResolution(QSize());
    m_sessionActive = false;
    m_clipRecording = false;
    m_sessionFramesEncoded = 0;
    m_totalRecordedSeconds = 0.0;
    m_dialog->setNightCycleAvailable(m_hooks.nightCycleAvailable && m_hooks.nightCycleAvailable());
    m_dialog->setRecordingState(false);
    m_dialog->updateTotalDurationLabel(0.0);
    m_dialog->setProgress(0);
    if (m_window)
        m_window->hide();
    m_dialog->show();
    m_dialog->raise();
}

// `icon` is a DialogSeam::Icon passed as an int and cast back here, so pass only values of that
// enum.
void SimulationExportSession::message(int icon, const QString &title, const QString &text)
{
    ilo::DialogSeam::Message box;
    box.parent = m_dialog;
    box.icon = ilo::DialogSeam::Icon(icon);
    box.title = title;
    box.text = text;
    ilo::dialogs().message(box);
}

// Switching on grants nothing yet: the render thread needs a grantNextFrame after it. Switching
// off also withdraws a grant not yet used, which would otherwise carry over into the next clip.
// Calling it twice with the same value does no harm.
void SimulationExportSession::setLockStep(bool on)
{
    if (!m_core)
        return;
    QMutexLocker lock(&m_core->exportMutex);
    m_core->exportLockStep = on;
    if (!on) {
        m_core->exportFrameGranted = false;
        m_core->exportCondition.wakeAll();
    }
}

// The export clock moves by video time, not by the time rendering takes: at 30 fps each advancing
// step adds 1/30 s, even if the frame took a second to render. The serial rises with every grant,
// which tells two grants apart although the flag is just true both times.
void SimulationExportSession::grantNextFrame(bool advanceClock)
{
    if (!m_core)
        return;
    QMutexLocker lock(&m_core->exportMutex);
    if (advanceClock)
        m_core->exportClock += 1.0 / m_exportFps;
    m_core->exportFrameGranted = true;
    ++m_core->exportGrantSerial;
    m_core->exportCondition.wakeAll();
}

// Success is told by m_pipeWriter alone: every failure shows a message and leaves it null,
// provided the caller has ended the previous writer first. startRecordingClip does so and checks
// the pointer afterwards.
void SimulationExportSession::initializeFFmpeg()
{
    // A file of this session's own: another running copy's clip is never touched, and what an
    // ended program left goes.
    m_tempRecording.reset();
    // The clearing runs before the new file is made, so it cannot meet the file this session is
    // about to use.
    simexport::removeStaleTemporaryRecordings();
    m_tempRecording = simexport::newTemporaryRecording();
    m_tempRecordingPath = m_tempRecording->path();
    if (!m_tempRecording->isValid()) {
        message(int(ilo::DialogSeam::Icon::Critical), tr("Error"),
                tr("Failed to start ffmpeg encoder."));
        return;
    }
    const QString program =
        m_encoderProgram.isEmpty() ? locateMediaTool(QStringLiteral("ffmpeg")) : m_encoderProgram;
    if (program.isEmpty() || !QFileInfo::exists(program)) {
        message(int(ilo::DialogSeam::Icon::Critical), tr("Error"), tr("ffmpeg.exe not found!"));
        return;
    }
    // Size, frame rate and music are fixed in the arguments for the whole session, which is why
    // the dialog locks size and music once the encoder runs.
    const QStringList args =
        simexport::encoderArguments(m_exportSize, m_exportFps, m_dialog->backgroundAudioPath(),
                                    m_flipRows, m_tempRecordingPath);
    m_pipeWriter = new FfmpegPipeWriter(this);
    m_pipeWriter->setStallLimit(m_stallLimitMs);
    m_pipeWriter->setOutputFile(m_tempRecordingPath);
    m_pipeWriter->configure(program, args);
    m_pipeWriter->start();
    if (!m_pipeWriter->waitForPipelineStarted(kPipelineStartMs)) {
        abortWriter();
        message(int(ilo::DialogSeam::Icon::Critical), tr("Error"),
                tr("Failed to start ffmpeg encoder."));
    }
}

// Does nothing without a writer, so callers need not check. The temporary file is left alone;
// whoever wants it gone resets m_tempRecording afterwards.
void SimulationExportSession::abortWriter()
{
    if (!m_pipeWriter)
        return;
    m_pipeWriter->abortAndWait();
    delete m_pipeWriter;
    m_pipeWriter = nullptr;
}

// Returns false when there was no writer. The result is read after the wait, when the encoder has
// ended, and before the writer is deleted.
bool SimulationExportSession::finalizeFFmpeg()
{
    bool ok = false;
    if (m_pipeWriter) {
        m_pipeWriter->finishAndWait();
        ok = m_pipeWriter->succeeded();
        if (!ok)
            qWarning() << "[Sim] ffmpeg ended unexpectedly; the output file may be incomplete.";
        delete m_pipeWriter;
        m_pipeWriter = nullptr;
    }
    return ok;
}

void SimulationExportSession::startRecordingClip()
{
    ensureDialog();
    if (m_clipRecording)
        return;
    // This block runs only for the first clip. Later ones go straight to the clip setup below and
    // keep the encoder, size, rate and music already chosen.
    if (!m_sessionActive) {
        const QString mp3 = m_dialog->backgroundAudioPath();
        if (!mp3.isEmpty() && !QFileInfo::exists(mp3)) {
            message(int(ilo::DialogSeam::Icon::Warning), tr("Background music"),
                    tr("The selected MP3 file was not found. Select another file or clear the "
                       "selection."));
            return;
        }
        // yuv420p takes even sides only.
        m_exportSize = simexport::evenSize(m_dialog->getResolution());
        m_exportFps = simexport::kFps;
        abortWriter();
        initializeFFmpeg();
        if (!m_pipeWriter || !m_pipeWriter->isRunning()) {
            abortWriter();
            message(int(ilo::DialogSeam::Icon::Critical), tr("Error"),
                    tr("Failed to start recording engine."));
            return;
        }
        // Locked only after the encoder is known to run, so a failed start leaves the choices
        // editable.
        m_dialog->lockBackgroundAudio(true);
        m_dialog->lockResolution(m_exportSize);
        m_sessionActive = true;
        m_sessionFramesEncoded = 0;
        m_totalRecordedSeconds = 0.0;
        m_dialog->updateTotalDurationLabel(0.0);
        if (m_hooks.sessionStarted)
            m_hooks.sessionStarted();
    }
    // A duration below one second becomes ten, which also keeps the frame target above zero for
    // the division in submitFrame. At 30 fps that makes 300 frames.
    int seconds = m_dialog->getDurationInSeconds();
    if (seconds < 1)
        seconds = 10;
    m_clipFrameTarget = m_exportFps * seconds;
    m_clipFrameCount = 0;
    m_clipRecording = true;
    if (m_hooks.clipStarted)
        m_hooks.clipStarted();
    setLockStep(true);
    m_dialog->setRecordingState(true);
    m_dialog->setProgress(0);
    emit recordingStarted();
    // The grant comes last, when counters, flags and lock-step are set, because a frame may be
    // rendered as soon as it is given. The first frame of a clip does not advance the clock.
    grantNextFrame(false);
}

QByteArray SimulationExportSession::takeFrameBuffer()
{
    return m_pipeWriter ? m_pipeWriter->takeSpareFrame() : QByteArray();
}

// A frame that arrives after its clip was cancelled or saved is dropped here and grants nothing.
void SimulationExportSession::submitFrame(const QByteArray &pixels)
{
    if (!m_clipRecording)
        return;
    if (!m_pipeWriter || m_pipeWriter->hasEnded()) {
        encoderFailed();
        return;
    }
    // Only queued frames count towards the video's length, while every frame counts towards the
    // clip's end. With a target of 300 and 3 empty frames the clip still ends, and the video gains
    // 297 frames, 9.9 s at 30 fps.
    if (!pixels.isEmpty() && m_pipeWriter->isRunning()) {
        m_pipeWriter->enqueueFrame(pixels);
        ++m_sessionFramesEncoded;
    }
    ++m_clipFrameCount;
    // The division is done in double, as whole numbers would give 0 until the last frame: 75 of
    // 300 shows 25.
    if (m_dialog)
        m_dialog->setProgress(int(double(m_clipFrameCount) / m_clipFrameTarget * 100.0));
    if (m_clipFrameCount < m_clipFrameTarget)
        grantNextFrame(true);
    else
        completeClip();
}

// Ends the clip but not the session: the encoder stays open for another clip. The flag is cleared
// first because returnToWindow shows the window only when no clip records.
void SimulationExportSession::completeClip()
{
    m_clipRecording = false;
    setLockStep(false);
    m_totalRecordedSeconds = encodedSeconds();
    if (m_hooks.clipEnded)
        m_hooks.clipEnded();
    if (m_dialog) {
        m_dialog->setRecordingState(false);
        m_dialog->updateTotalDurationLabel(m_totalRecordedSeconds);
        m_dialog->setProgress(100);
    }
    emit recordingFinished();
    returnToWindow();
}

// Expects the encoder to have been ended already, as it does not touch the writer. The frame count
// and total stay as they are until the next session or openDialog resets them.
void SimulationExportSession::endSessionState()
{
    if (m_dialog) {
        m_dialog->lockBackgroundAudio(false);
        m_dialog->lockResolution(QSize());
    }
    m_sessionActive = false;
    m_clipRecording = false;
    setLockStep(false);
    // The session's frames and its encoder's buffers are free now: back to the system, so a
    // series of sessions does not keep each one's memory (the heap keeps freed frames for reuse).
    ilo::platform::releaseFreedMemorySoon();
}

void SimulationExportSession::encoderFailed()
{
    // The encoder stopped taking frames: the session cannot go on.
    const bool wasRecording = m_clipRecording;
    // The state is settled and the window is back before the message appears. wasRecording was
    // read earlier because endSessionState clears the flag.
    abortWriter();
    endSessionState();
    if (wasRecording && m_hooks.clipEnded)
        m_hooks.clipEnded();
    if (m_dialog)
        m_dialog->setRecordingState(false);
    emit recordingFinished();
    returnToWindow();
    message(int(ilo::DialogSeam::Icon::Critical), tr("Export failed"),
            tr("The video could not be encoded. Check the selected MP3 file and try again."));
}

// For example, 450 queued frames at 30 fps are 15 seconds.
double SimulationExportSession::encodedSeconds() const
{
    return double(m_sessionFramesEncoded) / m_exportFps;
}

// With the dialog hidden and a clip recording, neither branch applies and nothing is shown until
// the clip ends.
void SimulationExportSession::returnToWindow()
{
    if (m_dialog && m_dialog->isVisible())
        ilo::forms::showInFront(m_dialog);
    else if (!m_clipRecording)
        ilo::forms::showInFront(m_window);
}

// May be called in the middle of a clip: the clip is cut short and the frames queued so far are
// part of the video.
void SimulationExportSession::finishAndSave()
{
    ensureDialog();
    const bool wasRecording = m_clipRecording;
    const bool ok = finalizeFFmpeg();
    endSessionState();
    if (wasRecording && m_hooks.clipEnded)
        m_hooks.clipEnded();
    if (!ok) {
        m_dialog->setRecordingState(false);
        message(int(ilo::DialogSeam::Icon::Critical), tr("Export failed"),
                tr("The video could not be encoded. Check the selected MP3 file and try again."));
        emit recordingFinished();
        returnToWindow();
        return;
    }
    QString destination = m_dialog->getOutputLocation();
    if (destination.isEmpty())
        destination = simexport::defaultDestination();
    if (QFileInfo::exists(m_tempRecordingPath)) {
        saveRecording(destination);
    } else {
        message(int(ilo::DialogSeam::Icon::Critical), tr("Error"),
                tr("Temporary recording file not found."));
    }
    // Hidden before returnToWindow, which would otherwise bring the dialog to the front instead of
    // the window.
    m_dialog->hide();
    emit recordingFinished();
    returnToWindow();
}

void SimulationExportSession::saveRecording(QString destination)
{
    // The video is the user's work: while a copy fails the user may pick another place, and a
    // video that reaches none is moved where no later session deletes it.
    while (true) {
        QString error;
        if (simexport::replaceWithCopy(m_tempRecordingPath, destination, &error)) {
            m_tempRecording.reset();
            message(int(ilo::DialogSeam::Icon::Information), tr("Success"),
                    tr("Recording saved successfully!\n%1").arg(destination));
            return;
        }
        qWarning() << "Simulation video not saved to" << destination << error;
        ilo::DialogSeam::ChoiceMessage question;
        question.parent = m_dialog;
        question.icon = ilo::DialogSeam::Icon::Critical;
        question.title = tr("Error");
        question.text = tr("Failed to save video to destination.");
        question.informativeText =
            ilo::fileProblemLines(destination, error) + QStringLiteral("\n\n")
            + tr("The recording is not lost: save it somewhere else, or keep it for later in the "
                 "program's folder.");
        question.buttonTexts = {tr("Save Elsewhere..."), tr("Keep for Later")};
        question.defaultIndex = 0;
        question.escapeIndex = 1;
        // Index 0 is "Save Elsewhere..."; any other answer, Escape included, leaves the loop to
        // keep the recording.
        if (ilo::dialogs().choiceMessage(question) != 0)
            break;
        // Cancelling the file choice also leads to keeping the recording, not to losing it. A
        // chosen file is tried in the next round, and the question returns if that fails too.
        const QString other = m_dialog->chooseOutputLocation();
        if (other.isEmpty())
            break;
        destination = other;
    }
    QString error;
    const QString kept = simexport::keepRecording(m_tempRecordingPath, destination,
                                                  QDateTime::currentDateTime(), &error);
    if (!kept.isEmpty()) {
        // The file has been moved away, so the scratch handle gives up its claim on it.
        if (m_tempRecording)
            m_tempRecording->forget();
        message(int(ilo::DialogSeam::Icon::Information), tr("Recording Kept"),
                tr("The recording was kept here:\n%1").arg(QDir::toNativeSeparators(kept)));
        return;
    }
    // Not even moved: it stays where the encoder wrote it, which the next session clears.
    qWarning() << "Simulation video not kept:" << m_tempRecordingPath << error;
    QString text = tr("The recording could not be moved to a safe place. Copy it elsewhere before "
                      "you record again, which clears this file:\n%1")
                       .arg(QDir::toNativeSeparators(m_tempRecordingPath));
    const QString reason = ilo::fileReasonLine(error);
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    message(int(ilo::DialogSeam::Icon::Critical), tr("Recording Not Kept"), text);
}

// Works in two stages: during a clip it stops that clip and the session goes on, and between clips
// it ends the session and discards the video.
void SimulationExportSession::cancelRecording()
{
    ensureDialog();
    if (m_clipRecording) {
        m_clipRecording = false;
        setLockStep(false);
        if (m_hooks.clipEnded)
            m_hooks.clipEnded();
        // The frames of the clip the encoder took stay in the video: the total says what the
        // video holds, and the message what is kept.
        m_totalRecordedSeconds = encodedSeconds();
        m_dialog->setRecordingState(false);
        m_dialog->updateTotalDurationLabel(m_totalRecordedSeconds);
        emit recordingFinished();
        returnToWindow();
        const QString kept =
            m_sessionFramesEncoded > 0
                ? tr("Clip recording aborted. The video keeps what was recorded so far (%1).")
                      .arg(simexport::durationText(m_totalRecordedSeconds))
                : tr("Clip recording aborted. Nothing has been recorded yet.");
        message(int(ilo::DialogSeam::Icon::Information), tr("Info"), kept);
        return;
    }
    // The encoder is stopped before its output file is let go, so it is no longer writing to it.
    abortWriter();
    m_tempRecording.reset();
    endSessionState();
    m_dialog->hide();
    emit recordingFinished();
    returnToWindow();
}

// The session stays active, so the next openDialog shows it again without resetting the totals.
void SimulationExportSession::onExportDialogClosed()
{
    // A clip that records goes on into its frames off-screen; its end brings the window back.
    returnToWindow();
}

#include "moc_simulationexportsession.cpp"
