#include "previewgraphicsview.h"

#include <QResizeEvent>

PreviewGraphicsView::PreviewGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}

void PreviewGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit viewResized(event->size());
}
