#pragma once

// Records the live Art-Net output into an ".hpx" file: until stopped, for a number of seconds, of
// seamless animation loops or of frames, optionally as one file per group with the device
// synchronisation header. The window writes no packets itself: it fills the record request in
// Core and raises Core::recording; the render thread records while it stands and lowers it when
// the request is fulfilled. Every 100 ms the window shows duration, size and frame count; after a
// per-group recording it adds the recorded frames to the frame count of each group file's header.
// When an append fails, the render thread ends the recording with whole frames in the files; the
// window then says which file failed and why.
// Hiding or closing the window does not end a running recording.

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

    // True after a per-group recording ended while the render thread still finishes its frame;
    // the headers are finished (and the record button enabled again) at the next tick after.
    bool isFinishingFiles() const { return m_finishing; }

    // What the window says when an append failed and the recording ended after keptFrames.
    static QString failureText(qint64 keptFrames);

signals:
    // A period recording starts while automatic scene shifting runs: the receiver sets the frame
    // target for that many full shifting cycles. Connect it directly: the window reads the target
    // right after the emission.
    void periodCycleRecordRequested(int cycles);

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
    // Adds the recorded frames to the group files' headers once no render pass writes them.
    void finishGroupFiles();
    // Names the file and the reason once when an append failed and ended the recording.
    void showFailureOnce();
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
    bool m_finishing = false;    // group headers wait for the render thread's last pass
    QString m_finishFilePath;    // record file of the recording being finished
    bool m_perGroup = false;     // the last recording started wrote one file per group
};
