/*
 * Shows groups, corvanes and fixtures as a tree of exactly these three levels, where a row's depth
 * alone decides its kind and its (group, corvane, fixture) indices serve as its address in calls
 * and signals. User actions leave the tree as signals for listeners to act on: copying, cutting,
 * pasting and deleting are only requested here, while a rename or a corvane drag has already
 * happened in the tree when it is reported. Each row keeps its last accepted text in
 * committedTextRole, which lets handleItemChanged tell a real rename from other item changes. Code
 * that updates rows for display blocks the widget's signals meanwhile, and syncingSelection keeps
 * selection changes made by the code from starting another round. The delegate at the end paints
 * the rows from the background and group color stored in them.
 */
#include "groupstreewidget.h"

#include "forms/keyboardchoice.h"

#include "canvaslook.h"
#include "forms/roomfortexts.h"

#include <QDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

GroupsTreeWidget::GroupsTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    treeStyleSheet = QStringLiteral(
        "QTreeWidget { border: 1px solid rgb(160,160,160); border-radius: 5px;"
        " background-color: rgb(40,40,40); color: rgba(240,240,240,220);"
        " font-family: \"Arial Rounded MT\"; selection-background-color: rgba(240,130,32,255); }"
        "QTreeWidget::item { border: 1px solid rgba(240,130,32,120); border-radius: 8px;"
        " padding: 3px; background: transparent; }"
        "QTreeWidget::item:hover { background-color: rgba(240,130,32,150); }"
        "QTreeWidget::item:selected { background-color: rgba(240,130,32,255); }");
    setGeometry(10, 165, 231, 326);
    setStyleSheet(treeStyleSheet);
    setItemDelegate(new GroupTreeWidgetDelegate(this));
    setColumnCount(1);
    setHeaderLabel(tr("Groups / Corvanes / Fixtures"));
    headerItem()->setForeground(0, QBrush(Qt::white));
    headerItem()->setFont(0, QFont(QStringLiteral("Arial Rounded MT"), 10));
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);
    setSelectionMode(ExtendedSelection);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    // itemChanged fires for a change of any item role, colors included, so the handler has to
    // filter out what is not a rename.
    connect(this, &QTreeWidget::itemChanged, this, &GroupsTreeWidget::handleItemChanged);
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            &GroupsTreeWidget::syncDescendantSelection);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { emit rowChosen(item); });
    // Choosing a row by keyboard reports the same signal as a click. The helper hands over a model
    // index, and an index without an item is dropped so that rowChosen never carries null from
    // here.
    ilo::forms::onKeyboardChoice(this, [this](const QModelIndex &row) {
        if (QTreeWidgetItem *item = itemFromIndex(row))
            emit rowChosen(item);
    });
}

QString GroupsTreeWidget::fixtureMimeType()
{
    return QStringLiteral("application/x-my-fixture");
}

bool GroupsTreeWidget::isGroupItem(const QTreeWidgetItem *item)
{
    return item && !item->parent();
}

bool GroupsTreeWidget::isCorvaneItem(const QTreeWidgetItem *item)
{
    return item && item->parent() && !item->parent()->parent();
}

bool GroupsTreeWidget::isFixtureItem(const QTreeWidgetItem *item)
{
    return item && item->parent() && item->parent()->parent();
}

// Turns indices into a row, stopping early at a negative one: (2, -1, 5) gives group 2 and (2, 1,
// -1) gives its corvane 1. An index past the end gives null, so callers must test the result. This
// overload hides QTreeWidget's lookup by mouse position, which is why the event handlers call
// QTreeWidget::itemAt with its full name.
QTreeWidgetItem *GroupsTreeWidget::itemAt(int group, int corvane, int fixture) const
{
    if (group < 0 || group >= topLevelItemCount())
        return nullptr;
    QTreeWidgetItem *item = topLevelItem(group);
    if (corvane < 0)
        return item;
    if (corvane >= item->childCount())
        return nullptr;
    item = item->child(corvane);
    if (fixture < 0)
        return item;
    return fixture < item->childCount() ? item->child(fixture) : nullptr;
}

// Gives a handle that can be kept while rows come and go, unlike a raw item pointer. It turns
// invalid when its row is removed. The item passed in must still be alive, since it is asked for
// its tree; null or a row of another tree gives an invalid handle.
QPersistentModelIndex GroupsTreeWidget::rowHandle(const QTreeWidgetItem *item) const
{
    return item && item->treeWidget() == this ? QPersistentModelIndex(indexFromItem(item))
                                              : QPersistentModelIndex();
}

// The counterpart of rowHandle: null once the row is gone or when the handle belongs to another
// model.
QTreeWidgetItem *GroupsTreeWidget::rowOf(const QPersistentModelIndex &handle) const
{
    return handle.isValid() && handle.model() == model() ? itemFromIndex(handle) : nullptr;
}

// The reverse of itemAt, with -1 for the levels below the row's own. It climbs to the parent first
// and then adds its own index: the fourth fixture of the second corvane in the first group gives
// {0, 1, 3}. Null gives three times -1, and so does a parentless item that is in no tree.
std::tuple<int, int, int> GroupsTreeWidget::positionOf(const QTreeWidgetItem *item)
{
    if (!item)
        return {-1, -1, -1};
    // Qt's index lookups take non-const pointers although they only compare them, hence the
    // const_cast here and below.
    if (isGroupItem(item))
        return {item->treeWidget() ? item->treeWidget()->indexOfTopLevelItem(
                                         const_cast<QTreeWidgetItem *>(item))
                                   : -1,
                -1, -1};
    if (isCorvaneItem(item)) {
        const auto [g, c, f] = positionOf(item->parent());
        Q_UNUSED(c)
        Q_UNUSED(f)
        return {g, item->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(item)), -1};
    }
    const auto [g, c, f] = positionOf(item->parent());
    Q_UNUSED(f)
    return {g, c, item->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(item))};
}

void GroupsTreeWidget::addGroup(const QString &name)
{
    auto *item = new QTreeWidgetItem();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled
                   | Qt::ItemIsEditable);
    item->setText(0, name);
    // The accepted text is stored from the start. Without it, the first change of any other role,
    // such as the group color, would look like a rename to handleItemChanged.
    item->setData(0, committedTextRole, name);
    addTopLevelItem(item);
    emit newGroupAppended();
}

// An invalid color is ignored, so this cannot take a color away again. The itemChanged it causes
// ends in handleItemChanged because the text is still the accepted one.
void GroupsTreeWidget::updateGroupColor(int groupIndex, const QColor &color)
{
    if (QTreeWidgetItem *item = itemAt(groupIndex); item && color.isValid())
        item->setData(0, groupColorRole, color);
}

void GroupsTreeWidget::addCorvane(int groupIndex, const QString &text)
{
    QTreeWidgetItem *group = itemAt(groupIndex);
    if (!group)
        return;
    auto *item = new QTreeWidgetItem();
    // Corvane rows can be dragged but lack the editable flag, so no edit trigger opens an editor
    // on them; handleItemChanged accordingly has no rename signal for them.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    item->setText(0, text);
    item->setData(0, committedTextRole, text);
    group->addChild(item);
}

void GroupsTreeWidget::addFixture(int groupIndex, int corvIndex, const QString &text)
{
    QTreeWidgetItem *corvane = itemAt(groupIndex, corvIndex);
    if (!corvane)
        return;
    auto *item = new QTreeWidgetItem();
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
                   | Qt::ItemIsEditable);
    item->setText(0, text);
    item->setData(0, committedTextRole, text);
    corvane->addChild(item);
}

// Removes by index and reports it with groupRemoved, unlike the overload taking an item, which
// stays silent. The signal comes after the deletion, so the index names a row that is gone and the
// groups behind it have already moved up by one.
void GroupsTreeWidget::removeGroup(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= topLevelItemCount())
        return;
    delete takeTopLevelItem(groupIndex);
    emit groupRemoved(groupIndex);
}

// Takes a row out without emitting groupRemoved. An item that is not in this tree has index -1 and
// is left alone, not deleted.
void GroupsTreeWidget::removeGroup(QTreeWidgetItem *item)
{
    if (!isGroupItem(item))
        return;
    const int index = indexOfTopLevelItem(item);
    if (index >= 0)
        delete takeTopLevelItem(index);
}

// A negative corvane index makes itemAt return the group, which the kind check in the other
// overload then refuses, so a wrong index cannot delete a whole group. removeFixture is protected
// in the same way.
void GroupsTreeWidget::removeCorvane(int groupIndex, int corvIndex)
{
    removeCorvane(itemAt(groupIndex, corvIndex));
}

void GroupsTreeWidget::removeCorvane(QTreeWidgetItem *item)
{
    if (!isCorvaneItem(item))
        return;
    // takeChild only detaches the row and hands over ownership, so it must be deleted here; its
    // fixtures go with it.
    delete item->parent()->takeChild(item->parent()->indexOfChild(item));
}

void GroupsTreeWidget::removeFixture(int groupIndex, int corvIndex, int fixIndex)
{
    removeFixture(itemAt(groupIndex, corvIndex, fixIndex));
}

void GroupsTreeWidget::removeFixture(QTreeWidgetItem *item)
{
    if (!isFixtureItem(item))
        return;
    delete item->parent()->takeChild(item->parent()->indexOfChild(item));
}

// Changes a text from code without it counting as a rename by the user. The accepted text is
// updated along with the visible one, because otherwise the next unblocked change of the row would
// be reported as a rename. The earlier blocking state is put back, so calls may be nested inside
// another blocked section.
void GroupsTreeWidget::setItemTextSilently(QTreeWidgetItem *item, const QString &text)
{
    if (!item)
        return;
    const bool blocked = blockSignals(true);
    item->setData(0, committedTextRole, text);
    if (item->text(0) != text)
        item->setText(0, text);
    blockSignals(blocked);
}

void GroupsTreeWidget::updateCorvaneName(int groupIndex, int corvIndex, const QString &text)
{
    setItemTextSilently(itemAt(groupIndex, corvIndex), text);
}

// Skipping equal brushes avoids a change notification and repaint for each row whose highlight
// stays the same.
void setItemBackgroundIfChanged(QTreeWidgetItem *item, const QBrush &brush)
{
    if (item && item->background(0) != brush)
        item->setBackground(0, brush);
}

// Clears the highlight of every corvane and fixture before coloring the given corvanes. It
// therefore has to run before highlightSelectedFixtures, whose colors it would wipe out. Only the
// widget's own signals are blocked; the model still tells the view to repaint.
void GroupsTreeWidget::highlightSelectedCorvanes(const QList<std::pair<int, int>> &corvanes)
{
    const bool blocked = blockSignals(true);
    const QBrush clear(QColor(0, 0, 0, 0), Qt::SolidPattern);
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = topLevelItem(g);
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *corvane = group->child(c);
            setItemBackgroundIfChanged(corvane, clear);
            for (int f = 0; f < corvane->childCount(); ++f)
                setItemBackgroundIfChanged(corvane->child(f), clear);
        }
    }
    for (const auto &[g, c] : corvanes)
        setItemBackgroundIfChanged(itemAt(g, c), QBrush(QColor(245, 130, 32, 200)));
    blockSignals(blocked);
}

// Only adds color and clears nothing, so highlights from an earlier call stay until
// highlightSelectedCorvanes removes them. Positions that no longer exist are skipped.
void GroupsTreeWidget::highlightSelectedFixtures(const QList<std::tuple<int, int, int>> &fixtures)
{
    const bool blocked = blockSignals(true);
    for (const auto &[g, c, f] : fixtures)
        setItemBackgroundIfChanged(itemAt(g, c, f), QBrush(QColor(245, 130, 32, 100)));
    blockSignals(blocked);
}

// Each setSelected can emit itemSelectionChanged. This method does not set syncingSelection
// itself; syncDescendantSelection holds it during the call.
void GroupsTreeWidget::selectDescendants(QTreeWidgetItem *item)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        if (!child->isSelected())
            child->setSelected(true);
        selectDescendants(child);
    }
}

// Leaves the item itself as it is. The guard is needed because syncDescendantSelection would
// select the children again while their parent is still selected. Saving the old value matters for
// the recursion: an inner call must not lift the guard its caller still needs.
void GroupsTreeWidget::deselectDescendants(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const bool saved = syncingSelection;
    syncingSelection = true;
    for (int i = 0; i < item->childCount(); ++i) {
        item->child(i)->setSelected(false);
        deselectDescendants(item->child(i));
    }
    syncingSelection = saved;
}

// Extends the selection from a selected group or corvane to everything below it. It only ever adds
// rows, so deselecting one fixture under a corvane that stays selected brings it back at once.
void GroupsTreeWidget::syncDescendantSelection()
{
    if (syncingSelection)
        return;
    syncingSelection = true;
    for (QTreeWidgetItem *item : selectedItems()) {
        if (item->childCount() > 0)
            selectDescendants(item);
    }
    syncingSelection = false;
}

void GroupsTreeWidget::handleItemChanged(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    const QString text = item->text(0);
    // Drops changes of color, highlight or accepted text, which leave the visible text equal to
    // the stored one.
    if (text == item->data(0, committedTextRole).toString())
        return;
    // Storing the text fires itemChanged again and re-enters this handler. For a rename from "A"
    // to "B" the nested call finds "B" on both sides and returns, so the rename is emitted once.
    // Listeners also see the new text as already accepted.
    item->setData(0, committedTextRole, text);
    const auto [g, c, f] = positionOf(item);
    if (isGroupItem(item))
        emit groupRenamed(g, text);
    else if (isFixtureItem(item))
        emit fixtureRenamed(g, c, f, text);
}

void GroupsTreeWidget::on_BtnAddGroupClicked()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Add New Group"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(tr("Group Name:"), &dialog);
    label->setStyleSheet(
        QStringLiteral("background-color:rgba(0,0,0,0); color:rgb(255,255,255);"));
    label->setFont(QFont(QStringLiteral("Arial Rounded MT"), 9));
    auto *edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("groupNameEdit"));
    edit->setFixedHeight(25);
    edit->setStyleSheet(QStringLiteral(
        "border-radius: 3px; background-color: rgb(100,100,100);color:rgb(255,255,255);"));
    edit->setFont(QFont(QStringLiteral("Arial Rounded MT"), 10));
    auto *add = new QPushButton(tr("Add"), &dialog);
    add->setStyleSheet(QStringLiteral("color:rgb(255,255,255);"));
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(add);
    connect(add, &QPushButton::clicked, &dialog, &QDialog::accept);
    ilo::forms::keepTitleWhole(&dialog); // the title bar shows its title whole in every language
    // The dialog lives on the stack and owns the edit field, so its text can still be read after
    // exec returns. Closing the dialog any other way than by accepting it, or leaving the name
    // empty, adds nothing.
    if (dialog.exec() == QDialog::Accepted && !edit->text().isEmpty())
        addGroup(edit->text());
}

void GroupsTreeWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
}

// Turns the editing shortcuts into requests without arguments, so a listener has to look up the
// selection itself. Paste is taken even with nothing selected; Copy and Delete go on to the base
// class in that case.
void GroupsTreeWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && !selectedItems().isEmpty()) {
        emit copySelectionRequested();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        // Handled even with nothing selected: the window's Cut would take the canvas selection.
        if (!selectedItems().isEmpty())
            emit cutSelectionRequested();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit pasteSelectionRequested();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && !selectedItems().isEmpty()) {
        emit deleteSelectionRequested();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void GroupsTreeWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QTreeWidgetItem *under = QTreeWidget::itemAt(event->pos());
    const int selectedCount = selectedItems().size();
    QMenu menu(this);
    menu.setStyleSheet(patchMenuStyleSheet());
    if (!under && selectedCount == 0) {
        QAction *paste = menu.addAction(tr("Paste"));
        if (menu.exec(event->globalPos()) == paste)
            emit pasteSelectionRequested();
        return;
    }
    QAction *rename = nullptr, *color = nullptr, *edit = nullptr;
    // Rename, color and edit concern the single row under the pointer, so they are left out when
    // several rows are selected. Corvanes get no entries of their own.
    if (selectedCount <= 1 && under) {
        if (isGroupItem(under)) {
            rename = menu.addAction(tr("Rename Group"));
            color = menu.addAction(tr("Change Group Color"));
            menu.addSeparator();
        } else if (isFixtureItem(under)) {
            edit = menu.addAction(tr("Edit"));
            menu.addSeparator();
        }
    }
    QAction *copy = menu.addAction(tr("Copy"));
    QAction *paste = menu.addAction(tr("Paste"));
    menu.addSeparator();
    QAction *remove = menu.addAction(tr("Delete"));
    QAction *chosen = menu.exec(event->globalPos());
    // This test must precede the comparisons: rename, color and edit are null when not offered,
    // and a dismissed menu, also null, would match rename and start editing. Past it, those three
    // can match only if a row was under the pointer, so the -1 indices positionOf gives for null
    // are never sent.
    if (!chosen)
        return;
    const auto [g, c, f] = positionOf(under);
    if (chosen == rename)
        editItem(under, 0);
    else if (chosen == color)
        emit groupColorRequested(g);
    else if (chosen == edit)
        emit fixtureEditRequested(g, c, f);
    else if (chosen == copy)
        emit copySelectionRequested();
    else if (chosen == paste)
        emit pasteSelectionRequested();
    else if (chosen == remove)
        emit deleteSelectionRequested();
}

void GroupsTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(fixtureMimeType())) {
        event->acceptProposedAction();
        // The base class may ignore the event because it does not know this format, so the
        // acceptance is repeated afterwards.
        QTreeWidget::dragEnterEvent(event); // keeps the drop indicator up to date
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void GroupsTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(fixtureMimeType())) {
        // The base class begins by ignoring the event, so accepting has to follow it, or the drop
        // would be refused.
        QTreeWidget::dragMoveEvent(event);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

// Offering only a move keeps a modifier key from turning a drag into a copy.
Qt::DropActions GroupsTreeWidget::supportedDropActions() const
{
    return Qt::MoveAction;
}

// Collects the rows to move in dragItems, where dropEvent finds them. With a fixture as the
// current row, all selected fixtures travel together; a corvane travels alone, even when others
// are selected. The base version is not called, as it would remove the dragged rows after a move,
// while here dropEvent or its listener has already placed them.
void GroupsTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    QTreeWidgetItem *current = currentItem();
    if (!current || isGroupItem(current))
        return;
    // Persistent indexes are used because exec runs an event loop in which rows can disappear.
    dragItems.clear();
    if (isFixtureItem(current)) {
        for (QTreeWidgetItem *item : selectedItems()) {
            if (isFixtureItem(item))
                dragItems.append(QPersistentModelIndex(indexFromItem(item)));
        }
    }
    if (dragItems.isEmpty())
        dragItems.append(QPersistentModelIndex(indexFromItem(current)));
    // The payload only marks the drag as ours: a serial number, never an address.
    auto *mime = new QMimeData();
    // Serial 18 and a fixture give "12|F", the number being hexadecimal. The drop handlers test
    // only for the format and do not read the text.
    mime->setData(fixtureMimeType(),
                  QStringLiteral("%1|%2")
                      .arg(QString::number(++m_dragSerial, 16),
                           isFixtureItem(current) ? QStringLiteral("F") : QStringLiteral("C"))
                      .toLatin1());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    // Blocks until the drag ends, with dropEvent running inside it for a drop on this tree. The
    // list may be cleared only afterwards.
    drag->exec(supportedActions, Qt::MoveAction);
    dragItems.clear();
    drag->deleteLater();
}

// Fixtures and corvanes end differently. For fixtures the tree stays unchanged and
// fixturesMoveRequested leaves the move to its listener; a corvane is moved here and then reported
// with its old and new position.
void GroupsTreeWidget::dropEvent(QDropEvent *event)
{
    // Only drags started by this tree are taken, and only while the first dragged row still
    // exists.
    if (event->source() != this || dragItems.isEmpty() || !dragItems.first().isValid()) {
        event->ignore();
        return;
    }
    QTreeWidgetItem *s = itemFromIndex(dragItems.first());
    QTreeWidgetItem *t = QTreeWidget::itemAt(event->position().toPoint());
    const DropIndicatorPosition p = dropIndicatorPosition();
    if (!s || !t || s == t || !(isCorvaneItem(s) || isFixtureItem(s))) {
        event->ignore();
        return;
    }
    if (isFixtureItem(s)) {
        // Dropping on a corvane appends at its end, dropping on a fixture inserts next to it, and
        // a group is no valid target.
        QTreeWidgetItem *d = isCorvaneItem(t) ? t : isFixtureItem(t) ? t->parent() : nullptr;
        if (!d) {
            event->ignore();
            return;
        }
        int index = d->childCount();
        // Below the fixture in row 2 gives index 3, above it gives 2. The index counts the dragged
        // rows as still in place, so a listener that takes them out first has to correct it. The
        // target may itself be one of the dragged rows.
        if (t != d)
            index = d->indexOfChild(t) + (p == BelowItem ? 1 : 0);
        QList<QTreeWidgetItem *> rows;
        for (const QPersistentModelIndex &i : dragItems) {
            if (i.isValid())
                rows.append(itemFromIndex(i));
        }
        emit fixturesMoveRequested(rows, d, index);
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    // Must be read before the row is taken out, when its old parent and index are still known.
    const std::tuple<int, int, int> oldPos{indexOfTopLevelItem(s->parent()),
                                           s->parent()->indexOfChild(s), -1};
    QTreeWidgetItem *g = nullptr;
    int r = 0;
    if (isGroupItem(t)) {
        g = t;
        r = t->childCount();
    } else if (isCorvaneItem(t)) {
        g = t->parent();
        r = g->indexOfChild(t) + (p == BelowItem ? 1 : 0);
    } else {
        // A drop on a fixture counts as a drop next to the corvane holding it. If that is the
        // dragged corvane itself, it returns to its old row and the signal carries two equal
        // positions.
        g = t->parent()->parent();
        r = g->indexOfChild(t->parent()) + (p == BelowItem ? 1 : 0);
    }
    QTreeWidgetItem *oldGroup = s->parent();
    const int oldRow = oldGroup->indexOfChild(s);
    oldGroup->takeChild(oldRow);
    // Taking the row out moved the later ones up. Dragging row 0 below row 2 of the same group
    // gives r = 3, which becomes 2. Dropping row 1 on its own group of four gives 4, then 3, the
    // last place.
    if (oldGroup == g && oldRow < r)
        --r;
    if (r < 0 || r > g->childCount())
        r = g->childCount();
    g->insertChild(r, s);
    g->setExpanded(true);
    setCurrentItem(s);
    emit treeWidgetItemMoved(oldPos, {indexOfTopLevelItem(g), g->indexOfChild(s), -1});
    event->accept();
}

// Draws a row in layers: fill or color band, then the content, then a rounded border whose colors
// depend on the depth. Highlighted rows skip the base painting and get their connector lines and
// text drawn here instead.
void GroupTreeWidgetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    painter->save();
    const int level = !index.parent().isValid() ? 0 : !index.parent().parent().isValid() ? 1 : 2;
    const QRectF r = option.rect;
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    bool highlighted = false;
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>()) {
        const QColor c = background.value<QBrush>().color();
        // Recognizes the corvane highlight by its color: (245, 130, 32) with alpha 200 passes all
        // four limits. The fixture highlight has alpha 100, which is not above 100, so such rows
        // take the normal painting. These limits must be kept in step with the brushes set in the
        // highlight methods.
        highlighted = c.alpha() > 100 && c.red() > 200 && c.green() > 100 && c.blue() <= 49;
    }
    if (highlighted)
        painter->fillPath(path, QColor(245, 130, 32, 200));
    const QColor groupColor = index.data(GroupsTreeWidget::groupColorRole).value<QColor>();
    // The band fades from alpha 120 at the left to nothing at the right. It is painted before the
    // base class draws the text, and shows through because the style sheet makes the item
    // background transparent.
    if (level == 0 && !highlighted && groupColor.isValid()) {
        QLinearGradient band(r.topLeft(), r.topRight());
        QColor from = groupColor;
        from.setAlpha(120);
        QColor to = groupColor;
        to.setAlpha(0);
        band.setColorAt(0, from);
        band.setColorAt(1, to);
        painter->fillPath(path, band);
    }
    if (highlighted) {
        QPen dotted(QColor(200, 200, 200), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(dotted);
        // The dotted lines lie 10 pixels left of the row's rectangle, in the indentation area.
        painter->drawLine(QPointF(r.left() - 10, r.top()), QPointF(r.left() - 10, r.bottom()));
        painter->drawLine(QPointF(r.left() - 10, r.center().y()),
                          QPointF(r.left(), r.center().y()));
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    static const QColor stops[3][3] = {
        {QColor(230, 230, 230), QColor(160, 160, 160), QColor(80, 80, 80)},
        {QColor(140, 65, 12), QColor(80, 45, 8), QColor(40, 13, 4)},
        {QColor(240, 130, 32), QColor(180, 105, 24), QColor(120, 75, 16)},
    };
    QLinearGradient border(r.topLeft(), r.bottomRight());
    border.setColorAt(0, stops[level][0]);
    border.setColorAt(0.3, stops[level][1]);
    border.setColorAt(1, stops[level][2]);
    painter->setPen(QPen(QBrush(border), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    // The base painting was skipped for this row, so its text would be missing without this.
    if (highlighted) {
        painter->setPen(Qt::white);
        painter->setFont(option.font);
        painter->drawText(r.adjusted(10, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}

#include "moc_groupstreewidget.cpp"
