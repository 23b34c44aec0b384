#include "groupsceneitemlink.h"

#include "groupsceneitem.h"

#include <QCoreApplication>
#include <QMutexLocker>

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
    }
    // The application object lives on the GUI thread, so the lambda runs there.
    QMetaObject::invokeMethod(
        app,
        [self = shared_from_this()] {
            GroupSceneItem *item = nullptr;
            QList<QColor> colors;
            {
                QMutexLocker lock(&self->m_mutex);
                item = self->m_item;
                colors.swap(self->m_pending);
                self->m_handOverQueued = false;
            }
            if (item)
                item->takeHandedOverColors(colors);
        },
        Qt::QueuedConnection);
}
