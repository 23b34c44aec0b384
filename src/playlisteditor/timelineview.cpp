#include "timelineview.h"

#include "opaqueviewport.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QResizeEvent>

TimelineView::TimelineView(QWidget *parent) : QGraphicsView(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only what changed is repainted: the play cursor crosses the view at every tick of the
    // preview clock, and a scroll moves the pixels already shown.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setStyleSheet(QStringLiteral("background-color: #222; border: none;"));
    setBackgroundBrush(QColor(0x22, 0x22, 0x22));
    setAcceptDrops(true);
    // The first viewport was set up before this class's override could run.
    ilo::markOpaqueViewport(viewport());
}

void TimelineView::setupViewport(QWidget *viewport)
{
    QGraphicsView::setupViewport(viewport);
    ilo::markOpaqueViewport(viewport);
}

void TimelineView::resizeEvent(QResizeEvent *event)
{
    const int before = viewport()->height();
    QGraphicsView::resizeEvent(event);
    if (event->oldSize().height() != event->size().height() || viewport()->height() != before)
        emit viewportHeightChanged();
}

void TimelineView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TimelineView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit dragHovered(event->mimeData()->text(), event->position().toPoint());
}

void TimelineView::dragLeaveEvent(QDragLeaveEvent *event)
{
    emit dragLeft();
    QGraphicsView::dragLeaveEvent(event);
}

void TimelineView::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    emit dragLeft();
    emit itemDropped(event->mimeData()->text(), event->position().toPoint());
    event->acceptProposedAction();
}

#include "moc_timelineview.cpp"
