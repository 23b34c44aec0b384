#include "latestframehandover.h"

#include <QMutexLocker>

LatestFrameHandOver::LatestFrameHandOver(QObject *parent) : QObject(parent) {}

void LatestFrameHandOver::offer(const QImage &picture)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pending = picture;
        if (m_queued)
            return;
        m_queued = true;
    }
    QMetaObject::invokeMethod(this, &LatestFrameHandOver::deliver, Qt::QueuedConnection);
}

void LatestFrameHandOver::deliver()
{
    QImage picture;
    {
        QMutexLocker lock(&m_mutex);
        picture.swap(m_pending);
        m_queued = false;
    }
    if (!picture.isNull())
        emit frameArrived(picture);
}

#include "moc_latestframehandover.cpp"
