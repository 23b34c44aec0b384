/*
 * Remembers the last width of each header section that was resized by anything but
 * resizeByProgram. Both kinds of resize arrive through the same signal, so a flag raised around
 * the program's own call tells them apart.
 */
#include "draggedcolumnwidths.h"

#include <QHeaderView>

DraggedColumnWidths::DraggedColumnWidths(QHeaderView *header)
    : QObject(header), m_header(header)
{
    connect(header, &QHeaderView::sectionResized, this, &DraggedColumnWidths::onSectionResized);
}

DraggedColumnWidths::~DraggedColumnWidths() = default;

void DraggedColumnWidths::resizeByProgram(int column, int width)
{
    // Putting back the former value rather than false keeps the flag up for an outer call when
    // calls are nested.
    const bool wasResizing = m_programResizing;
    m_programResizing = true;
    m_header->resizeSection(column, width);
    m_programResizing = wasResizing;
}

void DraggedColumnWidths::onSectionResized(int column, int, int newWidth)
{
    if (m_programResizing)
        return;
    m_widths.insert(column, newWidth);
}

#include "moc_draggedcolumnwidths.cpp"
