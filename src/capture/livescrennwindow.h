#pragma once

// A stand-alone marker window that frames a rectangle and is moved and resized with the
// FreeRect rules. Nothing in the program opens it; the live screen uses LiveScreenOverlay.

#include "capture/freerect.h"

#include <QMainWindow>
#include <QPoint>
#include <QRect>

namespace ilo {

class LiveScrennWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit LiveScrennWindow(QWidget *parent = nullptr);

    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }
    FreeRect::ResizeRegion getResizeRegion(const QPoint &pos) const;
    bool isMoving() const { return m_moving; }
    bool isResizing() const { return m_resizing; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateCursorIcon(bool inside);
    QRect desktopBounds() const;

    bool m_moving = false;
    bool m_resizing = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    FreeRect::ResizeRegion m_region = FreeRect::ResizeRegion::None;
    bool m_transparent = false;
};

} // namespace ilo
