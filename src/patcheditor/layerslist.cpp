/*
 * A styled list whose rows are moved by dragging inside it and which reports each drop with the
 * current row before and after.
 */
#include "layerslist.h"

#include <QDropEvent>

LayersList::LayersList(const QRect &geometry, QWidget *parent) : QListWidget(parent)
{
    setGeometry(geometry);
    setDragDropMode(InternalMove);
    setDragEnabled(true);
    setAcceptDrops(true);
    setSelectionMode(MultiSelection);
    setStyleSheet(QStringLiteral(
        "QListWidget { background-color: rgb(50,50,50); border: 1px solid rgb(160,160,160);"
        " border-radius: 3px; }"
        "QListWidget::item { border: 1px solid rgba(240,130,32,80); border-radius: 2px;"
        " padding: 2px 5px; font-family: \"Arial Rounded MT\"; font-size: 10px;"
        " color: rgb(255,255,255); }"
        "QListWidget::item:selected { color: rgb(255,255,255);"
        " background-color: rgba(240,130,32,200); }"
        "QListWidget::item:hover { background-color: rgba(240,130,32,30); }"));
}

// The old row has to be read before the base class handles the drop, because that call moves the
// rows. The signal is sent even when both numbers are equal.
void LayersList::dropEvent(QDropEvent *event)
{
    const int before = currentRow();
    QListWidget::dropEvent(event);
    emit itemDropped(before, currentRow());
}

#include "moc_layerslist.cpp"
