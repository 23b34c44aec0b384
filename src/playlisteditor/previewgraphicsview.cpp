/*
 * Marks both the view's first viewport and later replacements as opaque, and turns resize events
 * into a signal once the base class has handled them.
 */
#include "previewgraphicsview.h"

#include "opaqueviewport.h"

#include <QResizeEvent>

PreviewGraphicsView::PreviewGraphicsView(QWidget *parent) : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setBackgroundBrush(Qt::black);
    // The first viewport was set up before this class's override could run.
    ilo::markOpaqueViewport(viewport());
}

void PreviewGraphicsView::setupViewport(QWidget *viewport)
{
    QGraphicsView::setupViewport(viewport);
    ilo::markOpaqueViewport(viewport);
}

void PreviewGraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // A scroll area receives its viewport's resize event here, so this size leaves out the frame
    // and scroll bars.
    emit viewResized(event->size());
}

#include "moc_previewgraphicsview.cpp"
