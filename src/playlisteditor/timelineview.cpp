#include "timelineview.h"

#include <QDragEnterEvent>
#include <QMimeData>

TimelineView::TimelineView(QWidget *parent) : QGraphicsView(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setStyleSheet(QStringLiteral("background-color: #222; border: none;"));
    setAcceptDrops(true);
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
