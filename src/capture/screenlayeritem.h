#pragma once

// The layer rectangle of a playlist block drawn over the picture of its group on the editor's
// monitor: a dashed frame with green handles that the mouse moves and resizes within the
// picture (FreeRect rules). The rectangle is kept normalised to the picture's rectangle.
// Declared outside the ilo namespace: the playlist editor declares it so.

#include "capture/freerect.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QRectF>
#include <QUuid>

class QVariantAnimation;

class ScreenLayerItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr double kHitMargin = 8.0;
    static constexpr double kMinimumSide = 12.0;

    explicit ScreenLayerItem(QGraphicsItem *parent = nullptr);

    void attach(const QUuid &blockId, const QRectF &frameRect, const QRectF &normRect);
    void detach();
    QRectF sceneLayerRect() const;
    QRectF toNorm(const QRectF &sceneRect) const;
    bool isInteracting() const { return m_moving || m_region != ilo::FreeRect::ResizeRegion::None; }
    void playActivation();
    void repaintViews();

    QUuid blockId() const { return m_blockId; }
    QRectF frameRect() const { return m_frameRect; }
    QRectF layerRect() const { return m_layerRect; }
    double activation() const { return m_activation; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void rectEdited(const QUuid &blockId, const QRectF &normRect, bool live);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void applyCursorAt(const QPointF &scenePos);

    QUuid m_blockId;
    QRectF m_frameRect;
    QRectF m_layerRect{0, 0, 1, 1};
    bool m_moving = false;
    ilo::FreeRect::ResizeRegion m_region = ilo::FreeRect::ResizeRegion::None;
    QPointF m_pressPos;
    QRectF m_rectAtPress;
    double m_activation = 1.0;
    QPointer<QVariantAnimation> m_animation;
};
