#pragma once

// The frame that marks the live-screen region on the desktop: an 8-pixel green ring around the
// grabbed area, a round move handle in the middle and a red stop square beside it. Edges and
// corners resize it. Only the ring and the handles take the mouse (the window's mask); the
// inside lets clicks through to the windows below.

#include "capture/framegesture.h"
#include "capture/livescreensource.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace ilo {

class ModalGiveWay;

class LiveScreenOverlay : public QWidget, public LiveScreenMarker
{
    Q_OBJECT

public:
    enum Hit { None = 0, Move = 1, Stop = 2, Left = 3, Right = 4, Top = 5, Bottom = 6,
               TopLeft = 7, TopRight = 8, BottomLeft = 9, BottomRight = 10 };
    Q_ENUM(Hit)

    static constexpr int kBand = 8;
    static constexpr int kCorner = 28;

    explicit LiveScreenOverlay(QWidget *parent = nullptr);

    static QSize minimumCaptureSize() { return QSize(118, 70); }
    static bool isResize(Hit hit) { return hit >= Left && hit <= BottomRight; }

    QRect captureRect() const override;
    void setCaptureRect(const QRect &rect);
    Hit hitTest(const QPoint &pos) const;
    void keepOnTop() override;
    void applyCaptureExclusion();

    QRect innerRect() const;
    QRect moveHandleRect() const;
    QRect stopHandleRect() const;
    QRect edgeBandRect(Hit hit) const;
    Hit hoverHit() const { return m_pointer.hover; }
    Hit activeHit() const { return m_pointer.pressed; }

    // LiveScreenMarker
    void showMarker() override { show(); }
    void hideMarker() override { hide(); }
    bool isMarkerVisible() const override;
    void setVisible(bool visible) override;

    // Registers this overlay as the live-screen source's frame; its stop handle stops the source.
    static void installAsLiveScreenMarker();

signals:
    void stopRequested();
    void captureRectChanged(const QRect &rect);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyCursor(Hit hit);
    void updateInputMask();

    FrameGesture m_gesture{kBand, kCorner};
    FramePointer<Hit> m_pointer;
    QPixmap m_moveIcon;
    ModalGiveWay *m_giveWay = nullptr;
};

} // namespace ilo
