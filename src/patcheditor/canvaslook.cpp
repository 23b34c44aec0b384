/*
 * Three independent functions that build a cursor, return a style sheet and round a value to a
 * grid.
 */
#include "canvaslook.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

QCursor patchRotateCursor()
{
    QPixmap picture(QStringLiteral(":/icons/arrow.png"));
    if (picture.isNull()) {
        picture = QPixmap(16, 16);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        // Qt counts arc angles in sixteenths of a degree: this one starts at 30° and runs 280°
        // counterclockwise, leaving a gap of 80°.
        painter.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 280 * 16);
        painter.drawLine(QPointF(13, 4), QPointF(13, 8));
        painter.drawLine(QPointF(13, 8), QPointF(9, 8));
    } else {
        picture = picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return QCursor(picture, 8, 8);
}

QString patchMenuStyleSheet()
{
    return QStringLiteral(
        "QMenu { background-color: rgb(45,45,45); color: rgb(255,255,255);"
        " border: 1px solid rgba(240,130,32,180); }"
        "QMenu::item:selected { background-color: rgba(240,130,32,200); }"
        "QMenu::separator { height: 1px; background: rgba(240,130,32,80); }");
}

double snapVal(double value, int grid)
{
    if (grid <= 0)
        return value;
    // With grid 10, 24 gives 20, 25 gives 30 and -25 gives -30.
    return grid * std::round(value / grid); // std::round takes halves away from zero
}
