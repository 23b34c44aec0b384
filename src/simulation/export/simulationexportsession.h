#pragma once

// The recording flow of a simulation window: the export dialog, the encoder session with its
// clips, the lock-step with the render thread and the saving of the finished video. The window
// renders each exported frame itself and hands the pixels to submitFrame.
//
// Memory: a series of clips costs what one does. The window renders every frame of every clip
// into the same render targets (made anew only for another size) and into a buffer the encoder
// has written already (takeFrameBuffer); what a session freed goes back to the system when it
// ends.
//
// Lock-step: while a clip records, the render thread renders one frame per granted step. Every
// way a clip or session ends (clip complete, abort, cancel, save, encoder failure, destruction)
// switches the mode off under the export mutex and wakes every waiter, so the render thread
// never stays blocked. A frame that cannot be rendered is still counted and the next one granted.

#include "backgroundaudiowidget.h"
#include "simulationexportdialog.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>


class Core;
namespace ilo {
class ScratchFile;
}
class FfmpegPipeWriter;
class QMediaPlayer;
class QWidget;


class SimulationExportSession : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<bool()> nightCycleAvailable; // offer the night-cycle option
        std::function<void()> sessionStarted;      // a new encoder session began
        std::function<void()> clipStarted;         // before the first frame of a clip is granted
        std::function<void()> clipEnded;           // the clip completed or was aborted
    };

    // `flipRows`: frames arrive bottom row first and the encoder flips them.
    SimulationExportSession(Core *core, QWidget *window, QMediaPlayer *player, bool flipRows,
                            Hooks hooks);
    ~SimulationExportSession() override;

    // The menu entry "Record / Export": hides the window and shows the dialog. While a session
    // is still running (the dialog was closed with Escape) the dialog comes back in its state.
    // The window is back, in front, whenever the dialog is not shown and no clip records: a
    // dialog closed during a session brings it back at once (its clips stay for the next
    // Record), one closed while a clip records when the clip ends. What comes back comes in
    // front of the main window, which a clip's end shows again.
    void openDialog();
    void startRecordingClip();
    void finishAndSave();
    void cancelRecording();
    void onExportDialogClosed();

    // One exported frame, bottom or top row first as agreed; empty when it could not be
    // rendered (then it is skipped but counted).
    void submitFrame(const QByteArray &pixels);
    // The buffer to render the next frame into: one the encoder has written already when there
    // is one (the clip's frames reuse a few buffers), else an empty one.
    QByteArray takeFrameBuffer();

    bool sessionActive() const { return m_sessionActive; }
    bool clipRecording() const { return m_clipRecording; }
    int clipFrameCount() const { return m_clipFrameCount; }
    int clipFrameTarget() const { return m_clipFrameTarget; }
    int exportFps() const { return m_exportFps; }
    QSize exportSize() const { return m_exportSize; }
    // What the session's video holds so far: every frame the encoder took, those of an aborted
    // clip included.
    double totalRecordedSeconds() const { return m_totalRecordedSeconds; }
    QString tempRecordingPath() const { return m_tempRecordingPath; }
    bool nightCycleAnimated() const;
    SimulationExportDialog *dialog() const { return m_dialog; }
    FfmpegPipeWriter *pipeWriter() const { return m_pipeWriter; }

    // The side panel's music box: the dialog's box shows and uses the same file.
    void setSharedAudioBox(BackgroundAudioWidget *box) { m_sharedAudioBox = box; }
    // The encoder program; empty: ffmpeg beside the program or on PATH.
    void setEncoderProgram(const QString &program) { m_encoderProgram = program; }
    // How long a stalled encoder is waited for before it is killed (see FfmpegPipeWriter).
    void setStallLimit(int milliseconds) { m_stallLimitMs = milliseconds; }

signals:
    void recordingStarted();
    void recordingFinished();

private:
    void ensureDialog();
    void initializeFFmpeg();
    bool finalizeFFmpeg();
    void abortWriter();
    void endSessionState();
    void encoderFailed();
    // Copies the finished video to `destination`, or where the user chooses when that fails,
    // else keeps it in the kept folder; tells the user where it went.
    void saveRecording(QString destination);
    void completeClip();
    void setLockStep(bool on);
    double encodedSeconds() const;
    void grantNextFrame(bool advanceClock);
    void message(int icon, const QString &title, const QString &text);
    // After recordingFinished: the dialog, when it is shown, else the window, in front.
    void returnToWindow();

    Core *m_core = nullptr;
    QPointer<QWidget> m_window;
    QMediaPlayer *m_player = nullptr;
    bool m_flipRows = true;
    Hooks m_hooks;
    QPointer<SimulationExportDialog> m_dialog;
    FfmpegPipeWriter *m_pipeWriter = nullptr;
    bool m_sessionActive = false;
    bool m_clipRecording = false;
    int m_clipFrameCount = 0;
    int m_clipFrameTarget = 0;
    int m_exportFps = 30;
    QSize m_exportSize;
    QString m_tempRecordingPath;
    std::unique_ptr<ilo::ScratchFile> m_tempRecording; // the encoder's output, this session's own
    int m_sessionFramesEncoded = 0;
    double m_totalRecordedSeconds = 0.0;
    QString m_encoderProgram;
    QPointer<BackgroundAudioWidget> m_sharedAudioBox;
    int m_stallLimitMs = 60000;
};
