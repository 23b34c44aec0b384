#pragma once

// The small "Screen Recorder" window: the user chooses the video length, the frame rate and what
// happens to the program's windows, then picks Snapshot or Video Recording. Picking one hides the
// panel and shows the capture overlay; the overlay's buttons start, stop or abandon the capture.
// The panel does not capture by itself: captureRequested carries the order to its owner, which
// starts its recorder; the panel follows the attached recorder's signals.

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace ilo {

class ModalGiveWay;
class ScreenCaptureOverlay;
class ScreenCaptureRecorder;

class ScreenCaptureSelector : public QWidget
{
    Q_OBJECT

public:
    enum CaptureMode { Snapshot = 0, Video = 1 };
    Q_ENUM(CaptureMode)
    enum AppHideMode { Minimize = 0, Transparent = 1, None = 2 };
    Q_ENUM(AppHideMode)

    static constexpr int kHintWidth = 460;
    // Between the panel's frame and the bottom of the screen's free area.
    static constexpr int kBottomGap = 20;

    explicit ScreenCaptureSelector(QWidget *parent = nullptr);
    ~ScreenCaptureSelector() override;

    void retranslateUi();
    void setRecorder(ScreenCaptureRecorder *recorder);
    ScreenCaptureRecorder *recorder() const;
    void showSelector();
    AppHideMode appHideMode() const;
    void openOverlay(CaptureMode mode);
    void onOverlayPrimary();
    void onOverlayStop();
    void onOverlayClose();
    void finishOverlay();
    void cancelSelection();
    void setVisible(bool visible) override;

    ScreenCaptureOverlay *overlay() const { return m_overlay; }
    QSpinBox *durationBox() const { return m_duration; }
    QSpinBox *fpsBox() const { return m_fps; }
    QComboBox *hideModeBox() const { return m_hideMode; }
    QPushButton *snapshotButton() const { return m_snapshotButton; }
    QPushButton *videoButton() const { return m_videoButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    void captureRequested(ilo::ScreenCaptureSelector::CaptureMode mode, const QRect &globalRect,
                          int durationMs, int fps, bool minimizeApplication);
    void selectionCancelled();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the panel's frame low on `area`, centred, with the decorations the window manager is
    // expected to give it; placed again once its real frame is known.
    void placeLowOn(const QRect &area);
    QMargins expectedFrameMargins() const;

    ScreenCaptureOverlay *m_overlay = nullptr;
    QRect m_lowArea;
    QMargins m_lowMargins;
    bool m_placeWhenFramed = false;
    bool m_watchingWindow = false;
    ModalGiveWay *m_giveWay = nullptr;
    QPointer<ScreenCaptureRecorder> m_recorder;
    CaptureMode m_mode = Snapshot;
    QGroupBox *m_group = nullptr;
    QLabel *m_durationLabel = nullptr;
    QLabel *m_fpsLabel = nullptr;
    QLabel *m_hideLabel = nullptr;
    QLabel *m_hint = nullptr;
    QSpinBox *m_duration = nullptr;
    QSpinBox *m_fps = nullptr;
    QComboBox *m_hideMode = nullptr;
    QPushButton *m_snapshotButton = nullptr;
    QPushButton *m_videoButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace ilo
