#include "live/bandedpicture.h"

#include <QPainter>
#include <QTransform>

#include <cmath>

namespace ilo::live {

void drawPictureInBands(QPainter *painter, const QRectF &target, const QImage &picture)
{
    const QTransform world = painter->worldTransform();
    if (picture.isNull() || target.isEmpty() || world.type() > QTransform::TxScale) {
        painter->drawImage(target, picture);
        return;
    }
    // The target in the painter's untransformed coordinates, which differ from the device's
    // rows by a whole number of pixels (a widget's offset in its window).
    const QRectF placed = world.mapRect(target);
    // The antialiased route's edge coverage follows the rasterizer's clip where an edge falls
    // inside a pixel: only a picture whose edges lie on pixel borders is drawn in bands.
    const auto onBorder = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    if (!onBorder(placed.left()) || !onBorder(placed.top()) || !onBorder(placed.right())
        || !onBorder(placed.bottom())) {
        painter->drawImage(target, picture);
        return;
    }
    const int top = int(std::floor(placed.top()));
    const int bottom = int(std::ceil(placed.bottom()));
    const int left = int(std::floor(placed.left())) - 1;
    const int width = int(std::ceil(placed.right())) + 1 - left;
    if (bottom - top <= kPictureBandRows) {
        painter->drawImage(target, picture);
        return;
    }
    for (int y = top; y < bottom; y += kPictureBandRows) {
        painter->save();
        painter->setWorldTransform(QTransform());
        painter->setClipRect(QRect(left, y, width, kPictureBandRows), Qt::IntersectClip);
        painter->setWorldTransform(world);
        painter->drawImage(target, picture);
        painter->restore();
    }
}

} // namespace ilo::live
