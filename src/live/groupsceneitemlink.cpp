#include "groupsceneitemlink.h"

#include "groupsceneitem.h"
#include "livepicturerate.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>

#include <chrono>

void GroupSceneItemLink::detach()
{
    QMutexLocker lock(&m_mutex);
    m_item = nullptr;
}

void GroupSceneItemLink::setGeometrySnapshot(const ilo::LedSampleGeometry &geometry)
{
    QMutexLocker lock(&m_mutex);
    m_geometry = geometry;
}

ilo::LedSampleGeometry GroupSceneItemLink::sampleGeometry() const
{
    QMutexLocker lock(&m_mutex);
    return m_geometry;
}

int GroupSceneItemLink::ledCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_geometry.framePositions.size());
}

void GroupSceneItemLink::publishColors(const QList<QColor> &colors)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    {
        // Only the newest colours matter: while a hand-over is on its way, later colours replace
        // the waiting ones, so the GUI thread takes at most one set per pass of its event loop.
        QMutexLocker lock(&m_mutex);
        m_pending = colors;
        if (m_handOverQueued)
            return;
        m_handOverQueued = true;
        m_offeredAtMs = LivePictureRate::nowMs();
    }
    // The application object lives on the GUI thread, so the lambda runs there.
    QMetaObject::invokeMethod(
        app, [self = shared_from_this()] { deliver(self); }, Qt::QueuedConnection);
}

void GroupSceneItemLink::deliver(const std::shared_ptr<GroupSceneItemLink> &self)
{
    const qint64 now = LivePictureRate::nowMs();
    LivePictureRate *rate = LivePictureRate::current();
    if (const qint64 wait = rate ? rate->waitBeforeShowing(self->m_lastShownMs, now) : 0;
        wait > 0) {
        {
            QMutexLocker lock(&self->m_mutex);
            self->m_offeredAtMs = now + wait;
        }
        QTimer::singleShot(std::chrono::milliseconds(wait), QCoreApplication::instance(),
                           [self] { deliver(self); });
        return;
    }
    GroupSceneItem *item = nullptr;
    QList<QColor> colors;
    qint64 offeredAt = now;
    {
        QMutexLocker lock(&self->m_mutex);
        item = self->m_item;
        colors.swap(self->m_pending);
        self->m_handOverQueued = false;
        offeredAt = self->m_offeredAtMs;
    }
    if (rate)
        rate->notePictureLatency(now - offeredAt);
    self->m_lastShownMs = now;
    if (item)
        item->takeHandedOverColors(colors);
}
