#include "livescreensource.h"

#include <QMutexLocker>

namespace ilo {

LiveScreenSource *LiveScreenSource::instance()
{
    static LiveScreenSource source;
    return &source;
}

QImage LiveScreenSource::latestFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_frame;
}

void LiveScreenSource::publishFrame(const QImage &frame)
{
    QMutexLocker lock(&m_mutex);
    m_frame = frame;
}

void LiveScreenSource::clear()
{
    QMutexLocker lock(&m_mutex);
    m_frame = QImage();
}

} // namespace ilo
