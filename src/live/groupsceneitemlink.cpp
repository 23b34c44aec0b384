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
    // The application object lives on the GUI thread, so the lambda runs there.
    QMetaObject::invokeMethod(
        app,
        [self = shared_from_this(), colors] {
            GroupSceneItem *item = nullptr;
            {
                QMutexLocker lock(&self->m_mutex);
                item = self->m_item;
            }
            if (item)
                item->setLedColors(colors);
        },
        Qt::QueuedConnection);
}
