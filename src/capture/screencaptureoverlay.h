#pragma once

// The frame the user places on the desktop to mark what the screen recorder captures. The
// captured area is the inside of an 8-pixel ring; beside the ring, in a strip of its own (see
// FrameLayout), a cluster of round buttons moves the frame, starts the capture and stops a
// video, a small cross closes it, and during a video a label shows the time. Nothing of the
// window lies over the captured area, so no picture holds the frame or its controls. The inside
// is click-through (the window's mask holds only the ring and the strip).

#include "capture/framegesture.h"
#include "capture/framelayout.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QPainter;
class QTimer;

namespace ilo {

class ModalGiveWay;

class ScreenCaptureOverlay : public QWidget
{
    Q_OBJECT

public:
    enum Mode { Snapshot = 0, Video = 1 };
    Q_ENUM(Mode)
    enum State { Idle = 0, Starting = 1, Recording = 2, Saving = 3 };
    Q_ENUM(State)
    enum Hit {
        None = 0, Move = 1, Primary = 2, Stop = 3, Close = 4,
        Left = 5, Right = 6, Top = 7, Bottom = 8,
        TopLeft = 9, TopRight = 10, BottomLeft = 11, BottomRight = 12,
    };
    Q_ENUM(Hit)

    static constexpr int kBorder = 8;
    static constexpr int kCornerZone = 28;
    static constexpr int kButton = 44;
    static constexpr int kButtonGap = 14;
    static constexpr int kClose = 22;
    static constexpr int kLabelHeight = 22;
    static constexpr int kLabelGap = 8;
    static constexpr int kLabelWidth = 128;
    static constexpr int kStripPad = 4;

    explicit ScreenCaptureOverlay(QWidget *parent = nullptr);
    ~ScreenCaptureOverlay() override;

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    void setState(State state);
    State state() const { return m_state; }
    void setProgress(int elapsedMs, int totalMs);
    int elapsedMs() const { return m_elapsedMs; }
    int totalMs() const { return m_totalMs; }
    bool blinkOn() const { return m_blink; }
    bool isBlinking() const;

    // The captured rectangle: the window geometry without the ring, in global coordinates.
    QRect captureRect() const;
    void setCaptureRect(const QRect &rect);
    // The ring around the captured area, in global coordinates.
    QRect frameRect() const;
    // The strip that holds the controls, in global coordinates; it never overlaps frameRect().
    QRect controlStripRect() const;
    // False while the strip finds no room beside the ring on the screen.
    bool controlsFit() const { return m_layout.fits; }

    void keepOnTop();
    // Shown, or only out of the way of a modal window for now.
    bool isOpen() const;
    void setVisible(bool visible) override;

    // Geometry, in widget coordinates.
    bool geometryLocked() const { return m_state != Idle; }
    using QWidget::isEnabled;
    bool isEnabled(Hit hit) const;
    QSize minimumCaptureSize() const;
    QSize controlStripSize() const;
    // The ring and the strip in widget coordinates.
    QRect ringRect() const { return m_layout.ring; }
    QRect stripRect() const { return m_layout.strip; }
    QRect innerRect() const;
    QRect clusterRect() const;
    QRect moveHandleRect() const;
    QRect primaryHandleRect() const;
    QRect stopHandleRect() const;
    QRect closeHandleRect() const;
    QRect timeLabelRect() const;
    QRect edgeBandRect(Hit hit) const;
    static bool isResize(Hit hit) { return hit >= Left && hit <= BottomRight; }
    Hit hitTest(const QPoint &pos) const;
    Hit hoverHit() const { return m_pointer.hover; }
    Hit pressedHit() const { return m_pointer.pressed; }

    static QString formatTime(int ms);
    // The text of the time label; empty when no label is drawn.
    QString timeLabelText() const;

signals:
    void primaryRequested();
    void stopRequested();
    void closeRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCursor(Hit hit);
    void refreshHover();
    void applyCaptureExclusion();
    void updateInputMask();
    // Lays the window out around ring (global). A move or resize by the user that would leave
    // the controls no room on the screen is refused (false).
    bool placeRing(const QRect &ring, bool byUser);
    void drawMoveButton(QPainter &p, const QRect &rect, bool hot, bool enabled) const;
    void drawPrimaryButton(QPainter &p, const QRect &rect, bool hot, bool enabled) const;
    void drawStopButton(QPainter &p, const QRect &rect, bool hot, bool enabled) const;
    void drawCloseButton(QPainter &p, const QRect &rect, bool hot) const;
    void drawTimeLabel(QPainter &p) const;

    Mode m_mode = Snapshot;
    State m_state = Idle;
    FrameGesture m_gesture{kBorder, kCornerZone};
    FramePointer<Hit> m_pointer;
    FrameLayout m_layout;
    int m_elapsedMs = 0;
    int m_totalMs = 0;
    bool m_blink = true;
    QTimer *m_topTimer = nullptr;
    QTimer *m_blinkTimer = nullptr;
    ModalGiveWay *m_giveWay = nullptr;
};

} // namespace ilo
