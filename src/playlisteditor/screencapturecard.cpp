/*
 * Builds the recorder's source tile from a fixed id and an icon painted in code. create() passes
 * both to a new AnimationBlockItem, then names and styles it.
 */
#include "screencapturecard.h"

#include "live/animationblockitem.h"

#include <QCoreApplication>
#include <QPainter>

// The same value on each call, so a tile can be recognised by comparing its id with this one.
QUuid ScreenCaptureCard::id()
{
    return QUuid(QStringLiteral("{33333333-3333-4333-8333-333333333333}"));
}

// Painting a QPixmap needs a running QGuiApplication, so this must not be called during static
// initialisation.
QPixmap ScreenCaptureCard::icon()
{
    QPixmap pixmap(56, 56);
    pixmap.fill(QColor(45, 45, 45));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(8, 10, 40, 28), 3, 3);
    painter.drawLine(28, 39, 28, 46);
    painter.drawLine(19, 46, 37, 46);
    // Without a pen the dot gets no white outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 140, 0));
    painter.drawEllipse(QPointF(42, 14), 5, 5);
    return pixmap;
}

AnimationBlockItem *ScreenCaptureCard::create(QWidget *parent)
{
    auto *tile = new AnimationBlockItem(
        id(), 1, QCoreApplication::translate("PlaylistWindow", "Screen Recorder"), icon(), parent);
    tile->setObjectName(QStringLiteral("screenCaptureCard"));
    tile->setStyleSheet(QStringLiteral(
        "QLabel { background-color: rgb(45,45,45); border: 1px dashed rgb(180,110,40); "
        "border-radius: 4px;}QLabel:hover { border-color: rgb(255,150,30);}"));
    return tile;
}
