#pragma once

// The frame that marks the live-screen region on the desktop: an 8-pixel green ring around the
// grabbed area and, in a strip beside the ring (see FrameLayout), a round move handle and a red
// stop square. Edges and corners resize it. Nothing of the window lies over the grabbed area,
// so the live picture never holds the frame. Only the ring and the strip take the mouse (the
// window's mask); the inside lets clicks through to the windows below.

#include "capture/framegesture.h"
#include "capture/framelayout.h"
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
    static constexpr int kStripPad = 4;

    explicit LiveScreenOverlay(QWidget *parent = nullptr);

    static QSize minimumCaptureSize() { return QSize(118, 70); }
    static bool isResize(Hit hit) { return hit >= Left && hit <= BottomRight; }

    QRect captureRect() const override;
    void setCaptureRect(const QRect &rect);
    // The ring around the grabbed area and the strip of handles, in global coordinates.
    QRect frameRect() const;
    QRect controlStripRect() const;
    bool controlsFit() const { return m_layout.fits; }
    static QSize controlStripSize();
    Hit hitTest(const QPoint &pos) const;
    void keepOnTop() override;
    void applyCaptureExclusion();

    QRect ringRect() const { return m_layout.ring; }
    QRect stripRect() const { return m_layout.strip; }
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
    // Lays the window out around ring (global); a move or resize by the user that would leave
    // the handles no room on the screen is refused (false).
    bool placeRing(const QRect &ring, bool byUser);

    FrameGesture m_gesture{kBand, kCorner};
    FramePointer<Hit> m_pointer;
    FrameLayout m_layout;
    QPixmap m_moveIcon;
    ModalGiveWay *m_giveWay = nullptr;
};

} // namespace ilo
