#pragma once

// The column widths the operator set in a list's header (a drag of a section's edge, a double
// click on it). The list's own fitting leaves those columns as they are, so a rebuild (a poll
// reply, a sort, a resize) never undoes the operator's width.

#include <QHash>
#include <QObject>

class QHeaderView;

class DraggedColumnWidths : public QObject
{
    Q_OBJECT

public:
    // Watches the header's resizes; the header is its parent.
    explicit DraggedColumnWidths(QHeaderView *header);
    ~DraggedColumnWidths() override;

    bool isSet(int column) const { return m_widths.contains(column); }
    // The width the operator gave the column, -1 when none.
    int width(int column) const { return m_widths.value(column, -1); }
    // Sizes a column for the program; not counted as the operator's width.
    void resizeByProgram(int column, int width);

private:
    void onSectionResized(int column, int oldWidth, int newWidth);

    QHeaderView *m_header = nullptr;
    QHash<int, int> m_widths;
    bool m_programResizing = false;
};
