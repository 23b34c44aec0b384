#include "ledtargets.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace ilo {

void LedTargetRegistry::setTarget(const QUuid &groupId, std::shared_ptr<IGroupLedTarget> target)
{
    QMutexLocker lock(&m_mutex);
    if (target)
        m_targets.insert(groupId, std::move(target));
    else
        m_targets.remove(groupId);
}

void LedTargetRegistry::removeTarget(const QUuid &groupId)
{
    QMutexLocker lock(&m_mutex);
    m_targets.remove(groupId);
}

void LedTargetRegistry::clear()
{
    QMutexLocker lock(&m_mutex);
    m_targets.clear();
}

std::shared_ptr<IGroupLedTarget> LedTargetRegistry::target(const QUuid &groupId) const
{
    QMutexLocker lock(&m_mutex);
    return m_targets.value(groupId);
}

QList<QColor> sampleLedColors(const QImage &picture, const LedSampleGeometry &geometry)
{
    QList<QColor> colors;
    if (picture.isNull())
        return colors;
    const QImage image = picture.format() == QImage::Format_ARGB32_Premultiplied
                             ? picture
                             : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    colors.reserve(geometry.framePositions.size());
    for (const QPointF &p : geometry.framePositions) {
        if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) {
            colors.append(QColor(0, 0, 0));
            continue;
        }
        const int x = std::clamp(int(std::floor(p.x() * w + 0.5)), 0, w - 1);
        const int y = std::clamp(int(std::floor(p.y() * h + 0.5)), 0, h - 1);
        const QRgb pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
        // Opaque pixels need no un-premultiplying; the others go the exact way pixelColor goes.
        colors.append(qAlpha(pixel) == 255 ? QColor::fromRgb(pixel) : image.pixelColor(x, y));
    }
    return colors;
}

} // namespace ilo
