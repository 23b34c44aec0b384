#pragma once

// Hands pictures from the render thread to the GUI thread, keeping only the newest: while a
// hand-over is on its way, a later picture replaces the waiting one, so the GUI thread takes at
// most one picture per pass of its event loop however far it falls behind, and frames it never
// shows are released at once instead of waiting in its event queue. While the live output falls
// behind (LivePictureRate) a picture also waits until the rate's least time since the last shown
// one has passed; the newest one offered meanwhile is the one shown.

#include <QImage>
#include <QMutex>
#include <QObject>

class LatestFrameHandOver : public QObject
{
    Q_OBJECT

public:
    // Lives on the thread that receives the pictures (the thread of `parent`).
    explicit LatestFrameHandOver(QObject *parent = nullptr);

    // Any thread. Connect the producer's signal with Qt::DirectConnection.
    void offer(const QImage &picture);

signals:
    // On this object's thread, with the newest picture offered.
    void frameArrived(const QImage &picture);

private:
    void deliver();

    QMutex m_mutex;
    QImage m_pending;          // guarded by m_mutex
    bool m_queued = false;     // guarded by m_mutex
    qint64 m_offeredAtMs = 0;  // guarded by m_mutex: when the waiting hand-over was due
    qint64 m_lastShownMs = 0;  // this object's thread only
};
