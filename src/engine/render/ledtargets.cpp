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
    // Opaque pixels of the 32-bit formats are read directly; everything else is read from a
    // premultiplied copy, made only when it is needed.
    const QImage::Format format = picture.format();
    const bool direct = format == QImage::Format_ARGB32_Premultiplied
                        || format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    QImage converted;
    const auto premultiplied = [&]() -> const QImage & {
        if (format == QImage::Format_ARGB32_Premultiplied)
            return picture;
        if (converted.isNull())
            converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return converted;
    };
    const int w = picture.width();
    const int h = picture.height();
    colors.reserve(geometry.framePositions.size());
    for (const QPointF &p : geometry.framePositions) {
        if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) {
            colors.append(QColor(0, 0, 0));
            continue;
        }
        const int x = std::clamp(int(std::floor(p.x() * w + 0.5)), 0, w - 1);
        const int y = std::clamp(int(std::floor(p.y() * h + 0.5)), 0, h - 1);
        if (direct) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x];
            if (format == QImage::Format_RGB32 || qAlpha(pixel) == 255) {
                colors.append(QColor::fromRgb(pixel));
                continue;
            }
        }
        colors.append(premultiplied().pixelColor(x, y));
    }
    return colors;
}

} // namespace ilo
