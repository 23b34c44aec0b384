/*
 * Carries pictures from the offering thread to this object's thread, keeping just the newest and
 * spacing deliveries as LivePictureRate asks.
 */
#include "latestframehandover.h"

#include "livepicturerate.h"

#include <QMutexLocker>
#include <QTimer>

#include <chrono>

LatestFrameHandOver::LatestFrameHandOver(QObject *parent) : QObject(parent) {}

void LatestFrameHandOver::offer(const QImage &picture)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pending = picture;
        // The delivery under way will take this picture instead of the one it replaced.
        if (m_queued)
            return;
        m_queued = true;
        m_offeredAtMs = LivePictureRate::nowMs();
    }
    QMetaObject::invokeMethod(this, &LatestFrameHandOver::deliver, Qt::QueuedConnection);
}

void LatestFrameHandOver::deliver()
{
    const qint64 now = LivePictureRate::nowMs();
    LivePictureRate *rate = LivePictureRate::current();
    // While waiting, m_queued stays true, so new offers start no second delivery.
    if (const qint64 wait = rate ? rate->waitBeforeShowing(m_lastShownMs, now) : 0; wait > 0) {
        {
            QMutexLocker lock(&m_mutex);
            // Leaves the intended wait out of the latency: now 100, wait 15, run at 118 notes 3.
            m_offeredAtMs = now + wait;
        }
        QTimer::singleShot(std::chrono::milliseconds(wait), this, &LatestFrameHandOver::deliver);
        return;
    }
    QImage picture;
    qint64 offeredAt = now;
    {
        QMutexLocker lock(&m_mutex);
        // Emptied and unflagged under one lock, so a later offer queues afresh.
        picture.swap(m_pending);
        m_queued = false;
        offeredAt = m_offeredAtMs;
    }
    if (rate)
        rate->notePictureLatency(now - offeredAt);
    m_lastShownMs = now;
    if (!picture.isNull())
        emit frameArrived(picture);
}

#include "moc_latestframehandover.cpp"
