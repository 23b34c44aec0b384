#pragma once

// The panel of a video side ("Main_Left" or "Main_Right"): title, position, trim start and end,
// transport and volume. It never drives a player: it writes the side's video parameters under
// Core::parameterMutex (pause flag, volume, trims and one-shot requests), which the render thread
// turns into player commands; it only reads the context's player for position and length.

#include "core/core.h"
#include "offeredranges.h"

#include <QMainWindow>
#include <QUuid>

#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QTimeEdit;
class QTimer;

namespace ilo::settingswindows {

class VideoSettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    VideoSettingsWindow(Core *core, const QUuid &presetId, const QString &contextId,
                        const QString &title, QWidget *parent = nullptr);
    ~VideoSettingsWindow() override;

    // Rebinds the window to a preset and context and refills the controls.
    void setParameters(const QUuid &presetId, const QString &contextId);
    QUuid getPresetId() const { return presetId; }
    QString getContextId() const { return contextId; }
    // The bound side's video parameters (selected group's current scene, left side for
    // "Main_Left", right for "Main_Right", holding the preset), or null. Write only under
    // Core::parameterMutex.
    VideoParams *getParams() const;
    // The context's players of the video preset, or null (none yet, or not a video preset).
    std::shared_ptr<VideoInstance> getInstance() const;

    // Whether a scheduled playlist drives the outputs now, which greys the window out. Without
    // one set, the project's "Play From Scheduling" choice counts, whether or not a slot plays.
    void setSchedulePlays(std::function<bool()> plays) { schedulePlaysNow = std::move(plays); }

    // The loudest volume the slider offers, in percent.
    static constexpr int kMaxVolume = 100;
    // What the window lets a user set the video parameters' remote fields to: the volume
    // slider's range, and the pause switch and the four one-shot requests its buttons set.
    static FieldOffers offers();

    // The volume symbol for a volume in percent.
    static QString volumeIconText(int volume);
    // The trim rule: a start at or after a positive end moves to one second before the end.
    static qint64 adjustedTrimStart(qint64 startMs, qint64 endMs);

private slots:
    void onTimerUpdate();
    void onPlayPauseClicked();
    void onReturnStartClicked();
    void onGoEndClicked();
    void onRewindClicked();
    void onForwardClicked();
    void onVolumeChanged(int value);
    void onSliderPressed();
    void onSliderReleased();
    void onTrimTimesChanged();

private:
    void setupUI();
    void applyStyles();
    void setupConnections();
    void updateUIFromData();
    void updatePlayButtonIcon();
    bool scheduleDrivesTheOutputs() const;
    // Runs `edit` on the bound parameters under the parameter lock; false when unbound.
    template <typename Edit>
    bool editParams(Edit edit);

    Core *core;
    std::function<bool()> schedulePlaysNow;
    QUuid presetId;
    QString contextId;
    QString titleText;
    QLabel *titleLabel = nullptr;
    QLabel *timeLabel = nullptr;
    QSlider *positionSlider = nullptr;
    QPushButton *btnToStart = nullptr;
    QPushButton *btnRewind = nullptr;
    QPushButton *btnPlay = nullptr;
    QPushButton *btnForward = nullptr;
    QPushButton *btnToEnd = nullptr;
    QLabel *volumeIcon = nullptr;
    QSlider *volumeSlider = nullptr;
    QLabel *startLabel = nullptr;
    QTimeEdit *startEdit = nullptr;
    QLabel *endLabel = nullptr;
    QTimeEdit *endEdit = nullptr;
    QTimer *updateTimer = nullptr;
    bool sliderHeld = false;
};

} // namespace ilo::settingswindows
