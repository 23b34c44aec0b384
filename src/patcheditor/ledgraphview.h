#pragma once

// The view of the patch canvas: dark background with optional grid and axes, wheel zoom about the
// cursor, middle-button panning, rubber-band selection (additive with Ctrl), a one-shot
// zoom-to-rectangle mode and the canvas context menu. It holds no patch data: every menu choice
// leaves as a signal.

#include "leditem.h"

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QUuid>

class QRubberBand;

class LedGraphView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double kWheelStep = 1.15;
    // The wheel never zooms past these scales (handle sizes divide by the scale).
    static constexpr double kMinScale = 0.001;
    static constexpr double kMaxScale = 1000.0;

    explicit LedGraphView(QWidget *parent = nullptr);

    void setGridState(bool enabled, int size);
    bool isGridEnabled() const { return gridEnabled; }
    int gridSizeValue() const { return gridSize; }
    void setAxesVisible(bool visible);
    bool axesAreVisible() const { return axesVisible; }
    void setZoomToRectMode(bool on) { zoomToRectMode = on; }
    bool isZoomToRectMode() const { return zoomToRectMode; }
    bool clusterAt(const QPointF &scenePos, QUuid &groupId, QString &name, QColor &colour,
                   QList<LedItem *> *items) const;
    QRectF selectionRoi() const;

signals:
    void pasteRequestedAt(const QPointF &scenePos);
    void copyRequested(LedItem *item);
    void groupRequested(const QList<LedItem *> &items);
    void ungroupRequested(const QList<QGraphicsItem *> &items);
    void renameGroupRequested(const QUuid &groupId, const QString &currentName);
    void changeGroupColorRequested(const QUuid &groupId, const QColor &currentColor);
    void groupAspectToggleRequested(const QUuid &groupId, bool keep);
    void editFixtureRequested(LedItem *item);
    void lockFixtureRequested(LedItem *item);
    void offsetResizeRequested();
    void zoomToRectFinished();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    QRectF selectedItemsSceneBox() const;

    bool panning = false;
    QPoint panLastPos;
    bool rubberBandActive = false;
    bool gridEnabled = false;
    int gridSize = 20;
    bool axesVisible = false;
    bool ctrlRubberBand = false;
    QList<QGraphicsItem *> savedSelection;
    bool zoomToRectMode = false;
    bool zoomRectActive = false;
    QPoint zoomRectOrigin;
    QRubberBand *zoomRubberBand = nullptr;
};
