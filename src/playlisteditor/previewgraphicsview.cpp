#include "previewgraphicsview.h"

#include <QResizeEvent>

void PreviewGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    emit viewResized(event->size());
}
