/*
 * Returns a fully transparent frame of the requested size, with negative dimensions taken as zero.
 */
#include "animationmakers.h"

namespace ilo {

QImage PendingAnimation::renderFrame(QSize size, double, double, const AudioFrameData &)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace ilo
