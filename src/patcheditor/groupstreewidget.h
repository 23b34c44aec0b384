#pragma once

// The patch structure as a three-level tree: groups, their Corvanes, their fixtures. The tree
// never edits the patch: it reports every user action as a signal and the editor adds, removes
// and renames rows through the methods below. Rows map to the model by position only.
//
// A row is chosen (rowChosen) by a click or by moving to it with the keyboard (the shared rule
// of forms/keyboardchoice.h): the editor treats both alike, so a keyboard user works on the
// Corvane the arrows reached as a mouse user does on the one clicked.
//
// The clipboard keys act on the tree's own selection while the tree has the focus: Copy, Cut
// (copy, then remove) and Paste are reported here and never fall through to the window, whose
// keys act on the canvas selection and its clipboard instead.

#include <QBrush>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <tuple>
#include <utility>

class GroupsTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int groupColorRole = Qt::UserRole + 1;
    static constexpr int committedTextRole = Qt::UserRole + 5;

    explicit GroupsTreeWidget(QWidget *parent = nullptr);

    void addGroup(const QString &name);
    void updateGroupColor(int groupIndex, const QColor &color);
    void addCorvane(int groupIndex, const QString &text);
    void addFixture(int groupIndex, int corvIndex, const QString &text);
    void removeGroup(int groupIndex);
    void removeGroup(QTreeWidgetItem *item);
    void removeCorvane(int groupIndex, int corvIndex);
    void removeCorvane(QTreeWidgetItem *item);
    void removeFixture(int groupIndex, int corvIndex, int fixIndex);
    void removeFixture(QTreeWidgetItem *item);
    void setItemTextSilently(QTreeWidgetItem *item, const QString &text);
    void updateCorvaneName(int groupIndex, int corvIndex, const QString &text);
    void highlightSelectedCorvanes(const QList<std::pair<int, int>> &corvanes);
    void highlightSelectedFixtures(const QList<std::tuple<int, int, int>> &fixtures);
    void selectDescendants(QTreeWidgetItem *item);
    void deselectDescendants(QTreeWidgetItem *item);
    static bool isGroupItem(const QTreeWidgetItem *item);
    static bool isCorvaneItem(const QTreeWidgetItem *item);
    static bool isFixtureItem(const QTreeWidgetItem *item);
    void on_BtnAddGroupClicked();
    static QString fixtureMimeType();
    // The row at (group, Corvane, fixture); -1 stops at a higher level. Null when out of range.
    QTreeWidgetItem *itemAt(int group, int corvane = -1, int fixture = -1) const;
    // The position of a row as (group, Corvane, fixture), -1 for levels below the row.
    static std::tuple<int, int, int> positionOf(const QTreeWidgetItem *item);
    // A handle on a row that follows it while other rows come and go; invalid once the row is
    // gone (removed, or the tree rebuilt). Null item: an invalid handle.
    QPersistentModelIndex rowHandle(const QTreeWidgetItem *item) const;
    // The row of a handle, null when the handle is invalid.
    QTreeWidgetItem *rowOf(const QPersistentModelIndex &handle) const;

signals:
    // The user chose this row, by a click or with the keyboard.
    void rowChosen(QTreeWidgetItem *item);
    void fixturesMoveRequested(QList<QTreeWidgetItem *> items, QTreeWidgetItem *target,
                               int index);
    void newGroupAppended();
    void groupRemoved(int gIndex);
    void treeWidgetItemMoved(std::tuple<int, int, int> oldPos, std::tuple<int, int, int> newPos);
    void fixtureEditRequested(int grpIndex, int corvIndex, int fixIndex);
    void fixtureRenamed(int groupIndex, int corvaneIndex, int fixtureIndex,
                        const QString &newName);
    void fixtureRemoveRequested(QTreeWidgetItem *item);
    void groupRemoveRequested(QTreeWidgetItem *item);
    void corvaneRemoveRequested(QTreeWidgetItem *item);
    void groupRenamed(int groupIndex, const QString &newName);
    void groupColorRequested(int groupIndex);
    void deleteSelectionRequested();
    void copySelectionRequested();
    void cutSelectionRequested();
    void pasteSelectionRequested();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    Qt::DropActions supportedDropActions() const override;

private slots:
    void handleItemChanged(QTreeWidgetItem *item, int column);
    void syncDescendantSelection();

private:
    QList<QPersistentModelIndex> dragItems;
    QString treeStyleSheet;
    bool syncingSelection = false;
    quint64 m_dragSerial = 0; // opaque token of the drag payload
};

// Sets the background of column 0 only when it differs (null item: nothing).
void setItemBackgroundIfChanged(QTreeWidgetItem *item, const QBrush &brush);

class GroupTreeWidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GroupTreeWidgetDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
