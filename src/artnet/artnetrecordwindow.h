#pragma once

// Records the live Art-Net output into an ".hpx" file: until stopped, for a number of seconds, of
// seamless animation loops or of frames, optionally as one file per group with the device
// synchronisation header. The window writes no packets itself: it fills the record request in
// Core and raises Core::recording; the render thread records while it stands and lowers it when
// the request is fulfilled. Every 100 ms the window shows duration, size and frame count; after a
// per-group recording it adds the recorded frames to the frame count of each group file's header.
// When an append fails, the output changes its layout or carries nothing to record, the render
// thread ends the recording with whole frames in the files; the window then says why, once the
// frame the render thread was in has ended (a message, and a line of the window that stays until
// the next start), and counts what the files hold. A command of the
// program that ends a recording leaves its reason the same way (stopRecordingWithReason). The
// duration is the time the frames cover as they were recorded; a take added to the end of an
// earlier one also shows the frames the file holds in all. While Art-Net output is off the window
// says that the frames are recorded but not sent; a universe whose node does not answer is named
// while the recording runs, and after it until the next start (the file holds its frames, which
// were not sent).
// Hiding or closing the window does not end a running recording.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class Core;
class QEvent;
class QShowEvent;
class QTimer;

namespace Ui {
class ArtNetRecordWindow;
}

class ArtNetRecordWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ArtNetRecordWindow(Core *core, QWidget *parent = nullptr);
    ~ArtNetRecordWindow() override;

    // True after a recording ended while the render thread may still be in the frame it was
    // recording; the counts, the group headers and any failure are finished (and the record
    // button enabled again) at the first tick after that frame, or after the wait limit.
    bool isFinishingFiles() const { return m_finishing; }
    // The longest the window waits for that frame (a minute unless set).
    void setFinishWaitLimit(int ms) { m_finishWaitLimitMs = ms; }
    // The program ends: a recording that runs (or waits for its last frame) ends here and its
    // group files get the frames they hold in their headers. Nobody is left to be told; a
    // header that cannot be written is logged. Called again (or by the destructor), nothing.
    void finishForProgramEnd();

signals:
    // A period recording starts while automatic scene shifting runs: the receiver sets the frame
    // target for that many full shifting cycles. Connect it directly: the window reads the target
    // right after the emission.
    void periodCycleRecordRequested(int cycles);
    // A recording was asked for; the output must run for it to get frames.
    void recordingStarted();

public slots:
    void onRecordButtonClicked();
    void onSelectLocationClicked();
    void updateStats();
    void refreshPeriodModeAvailability();
    void refreshSyncBoxAvailability();
    void updateTargetPreview();

protected:
    void showEvent(QShowEvent *event) override;
    // The patch may have changed its device or groups while the window stayed open behind
    // others: coming to the front offers what they allow now.
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void applyStyles();
    void startRecording();
    void stopRecordingUi();
    // Once no render pass records any more (or the wait limit is over): adds the recorded frames
    // to the group files' headers and makes the window ready for the next recording.
    void finishRecording();
    // Adds the recorded frames to the headers of the group files of a per-group recording (and
    // ends its per-group mode); the files whose header could not be written, with the reason.
    QStringList finishGroupHeaders();
    // Says once why the recording ended early (the render thread's reason: file, reason, frames
    // kept; or the command that ended it), or that it ended without a single frame.
    void showFailureOnce();
    // The line under the record button (empty: hidden): what the running recording does not do
    // (send, with Art-Net output off), and the universes it holds that did not reach their node,
    // while it runs and after it until the next start.
    QString noticeText() const;
    void showNotice(const QString &text);
    // The line under the notice (empty: hidden): why the last recording ended early, as the
    // message said it, kept until the next start so the window itself tells it.
    void showEndReason(const QString &text);
    // Keeps the window as tall as its form with the lines it shows now.
    void fitToContent();
    void setInputsEnabled(bool enabled);
    // Asks whether a new recording may be added to the end of the earlier takes in `files`;
    // true when there are none.
    bool addToEarlierTakes(const QStringList &files);
    void onGpsSyncClicked(bool checked);
    void onWiredSyncClicked(bool checked);
    int deviceType() const;

    std::unique_ptr<Ui::ArtNetRecordWindow> ui;
    Core *m_core = nullptr; // not owned
    QTimer *m_timer = nullptr;
    qint64 m_targetFrames = 0;   // target taken at the start; 0 = none
    bool m_chaoticShown = false; // the chaotic-stop message was shown for this recording
    bool m_failureShown = false; // the failed-append message was shown for this recording
    bool m_endedUnchecked = false; // the last recording ended; what it got is not told yet
    bool m_finishing = false;    // the end waits for the render thread's last pass
    QElapsedTimer m_finishWait;  // since the recording was lowered
    int m_finishWaitLimitMs = 60000;
    QStringList m_recordFiles;   // the files the last recording started writes
    qint64 m_bytesBefore = 0;    // what those files held before it (an earlier take)
};
