#pragma once

// The dashed frame around a multi-selection, and one per canvas cluster (labelled with the
// cluster's name, drawn in its colour). The frame of the cluster that holds the whole selection is
// active: its eight handles resize it and its corner discs rotate it. The frame only reports
// presses, moves and releases to its window.

#include <QColor>
#include <QGraphicsRectItem>
#include <QUuid>

class PatchWindow;

class SelectionFrameItem : public QGraphicsRectItem
{
public:
    explicit SelectionFrameItem(PatchWindow *window);
    ~SelectionFrameItem() override = default;

    void setPassive(bool passive);
    bool isPassive() const { return m_passive; }
    void setGroupName(const QString &name);
    QString groupName() const { return m_groupName; }
    void setGroupColor(const QColor &color);
    QColor groupColor() const { return m_groupColor; }
    void setClusterGroupId(const QUuid &id) { m_clusterGroupId = id; }
    QUuid clusterGroupId() const { return m_clusterGroupId; }
    void setActive(bool active);
    bool isActive() const { return m_active; }

    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    PatchWindow *m_window = nullptr;
    QString m_groupName;
    QColor m_groupColor{240, 130, 32, 255};
    bool m_passive = false;
    bool m_active = false;
    QUuid m_clusterGroupId;
};

// The zoom factor of the scene's first view (1 without one).
double currentViewScaleFor(const QGraphicsItem *item);
// Corners for 1, 3, 5, 7; edge midpoints for 2, 4, 6, 8; the centre otherwise.
QPointF clusterHandlePosition(const QRectF &rect, int handle);
// 1 rotate (corner disc), 2 resize (a handle's square), 0 nothing; handle receives the handle.
int clusterHitTestHandle(const QRectF &rect, const QPointF &scenePoint, double scale,
                         int *handle = nullptr);
