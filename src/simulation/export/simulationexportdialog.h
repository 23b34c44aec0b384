#pragma once

// "Record Simulation": output file, video size, clip duration, background music and, when the
// night cycle is available, whether it runs during recording. It only collects choices and
// shows progress; the simulation window runs the recording.

#include <QDialog>
#include <QSize>

class BackgroundAudioWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMediaPlayer;
class QProgressBar;
class QPushButton;
class QTimeEdit;
class QToolButton;

class SimulationExportDialog : public QDialog
{
    Q_OBJECT

public:
    SimulationExportDialog(QWidget *parent, double aspectRatio, QMediaPlayer *player);
    ~SimulationExportDialog() override;

    void setRecordingState(bool recordingNow);
    void setUIEnabled(bool enabled);
    void updateTotalDurationLabel(double seconds);
    void setProgress(int percent);

    QString getOutputLocation() const;
    // Asks where the video goes (the file dialog of the browse button); the chosen file, with
    // ".mp4" added when it has no such ending, becomes the location and is returned. Empty when
    // the user cancelled; the location then stays.
    QString chooseOutputLocation();
    QSize getResolution() const;
    int getDurationInSeconds() const;
    bool isNightCycleAnimated() const;
    void setNightCycleAvailable(bool available);
    void lockBackgroundAudio(bool locked);
    // A session's video has one size: from its first clip to its end the size fields show that
    // size and take no other (null: free again).
    void lockResolution(const QSize &sessionSize);
    QString backgroundAudioPath() const;

    // ---- for the tests ----
    QLineEdit *locationField() const { return locationEdit; }
    QLineEdit *widthField() const { return widthEdit; }
    QLineEdit *heightField() const { return heightEdit; }
    QCheckBox *keepAspectBox() const { return keepAspectCheck; }
    QCheckBox *nightCycleBox() const { return nightCycleCheck; }
    QTimeEdit *durationField() const { return durationEdit; }
    QProgressBar *progress() const { return progressBar; }
    QPushButton *recordClipButton() const { return recordButton; }
    QPushButton *saveFinishButton() const { return saveButton; }
    QPushButton *cancelAbortButton() const { return cancelButton; }
    QToolButton *browseLocationButton() const { return browseButton; }
    QLabel *totalText() const { return totalLabel; }
    BackgroundAudioWidget *audioBox() const { return backgroundAudio; }

signals:
    void startRecordingClicked();
    void finishAndSaveClicked();
    void cancelClicked();

private slots:
    void onBrowseClicked();
    void onResolutionChanged();
    void onCancelClicked();

private:
    void setupUI();
    void applyStyles();

    QMediaPlayer *sharedPlayer = nullptr;
    BackgroundAudioWidget *backgroundAudio = nullptr;
    QLineEdit *locationEdit = nullptr;
    QLineEdit *widthEdit = nullptr;
    QLineEdit *heightEdit = nullptr;
    QCheckBox *keepAspectCheck = nullptr;
    QCheckBox *nightCycleCheck = nullptr;
    QTimeEdit *durationEdit = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *recordButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QToolButton *browseButton = nullptr;
    QLabel *totalLabel = nullptr;
    double aspectRatio = 16.0 / 9.0;
    bool updatingResolution = false;
    bool recording = false;
    bool resolutionLocked = false;
};
