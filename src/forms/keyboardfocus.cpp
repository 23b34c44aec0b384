#include "forms/keyboardfocus.h"

#include "applicationfilter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace ilo::forms {

// The ring: a child of the focus widget's window above all its other children (a child of the
// focus widget's parent could become a pane of a splitter), as large as the focus widget plus the
// ring, cut to what the focus widget's parents show.
class FocusRingOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRingOverlay(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ilo_focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // Around `focus`, clipped where its parents cut it off; false when none of it shows.
    bool follow(QWidget *focus)
    {
        const int w = KeyboardFocus::kRingWidth;
        QWidget *window = parentWidget();
        const QWidget *parent = focus->parentWidget();
        const QRect shown = parent->visibleRegion().boundingRect().translated(
            parent->mapTo(window, QPoint(0, 0)));
        const QRect around =
            QRect(focus->mapTo(window, QPoint(0, 0)), focus->size()).adjusted(-w, -w, w, w) & shown;
        if (around.width() <= 2 * w || around.height() <= 2 * w) {
            hide();
            return false;
        }
        frame(around);
        return true;
    }

    // Around `rect`, in the parent's coordinates.
    void frame(const QRect &rect)
    {
        const int w = KeyboardFocus::kRingWidth;
        if (geometry() != rect) {
            setGeometry(rect);
            // Only the ring is this widget's: what lies under its middle stays the parent's.
            const QRect whole(QPoint(0, 0), rect.size());
            setMask(QRegion(whole).subtracted(QRegion(whole.adjusted(w, w, -w, -w))));
        }
        raise();
        if (isHidden())
            show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), KeyboardFocus::kRingColour);
    }
};

namespace {

// An unticked radio button of an exclusive group with a ticked one: Tab enters the group at the
// ticked one and the arrow keys move inside it.
bool reachedThroughItsGroup(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button || !button->isCheckable() || button->isChecked())
        return false;
    QList<QAbstractButton *> group;
    if (button->group() && button->group()->exclusive())
        group = button->group()->buttons();
    else if (!button->group() && button->autoExclusive() && button->parentWidget())
        group = button->parentWidget()->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QAbstractButton *other : group) {
        if (other != button && other->autoExclusive() == button->autoExclusive() && other->isChecked()
            && other->isVisible() && other->isEnabled())
            return true;
    }
    return false;
}

// Whether the user can see `widget`, or bring it into sight by scrolling: a widget that its
// window's edges cut off wholly (placed beyond a window that shrank) is no stop.
bool inSight(const QWidget *widget)
{
    if (!widget->visibleRegion().isEmpty())
        return true;
    for (const QWidget *child = widget; child && !child->isWindow(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        const QWidget *area = parent ? parent->parentWidget() : nullptr;
        if (const auto *scroll = qobject_cast<const QScrollArea *>(area);
            scroll && scroll->viewport() == parent && scroll->widget() == child)
            return true;
        if (const auto *view = qobject_cast<const QAbstractItemView *>(area); view && view->viewport() == parent)
            return true;
    }
    return false;
}

bool isScrollContainer(const QWidget *widget)
{
    // A scroll area holding a widget is read through; its content holds the inputs.
    const auto *area = qobject_cast<const QScrollArea *>(widget);
    return area && area->widget();
}

// The children of `parent` in reading order (see the header).
QList<QWidget *> childrenInReadingOrder(const QWidget *parent)
{
    QList<QWidget *> children;
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && child->isVisible() && !qobject_cast<FocusRingOverlay *>(child))
            children << child;
    }
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() < b->y();
    });
    QList<QWidget *> ordered;
    while (!children.isEmpty()) {
        const QWidget *first = children.first();
        const int middle = first->y() + first->height() / 2;
        QList<QWidget *> row;
        for (auto it = children.begin(); it != children.end();) {
            if ((*it)->y() < middle || *it == first) {
                row << *it;
                it = children.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(row.begin(), row.end(), [](const QWidget *a, const QWidget *b) {
            return a->x() < b->x();
        });
        ordered << row;
    }
    return ordered;
}

void collectStops(const QWidget *parent, const QWidget *current, QList<QWidget *> &stops)
{
    for (QWidget *child : childrenInReadingOrder(parent)) {
        if (child == current || KeyboardFocus::isTabStop(child))
            stops << child;
        collectStops(child, current, stops);
    }
}

QList<QWidget *> stopsWith(QWidget *window, const QWidget *current)
{
    QList<QWidget *> stops;
    collectStops(window, current, stops);
    return stops;
}

// The cell of `view` that shows `widget` (a check box kept in a row), or an invalid index.
QModelIndex cellOf(const QAbstractItemView *view, const QWidget *widget)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return {};
    const int rows = model->rowCount(view->rootIndex());
    const int columns = model->columnCount(view->rootIndex());
    if (qint64(rows) * columns > 100000)
        return {};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            if (view->indexWidget(index) == widget)
                return index;
        }
    }
    return {};
}

void scrollIntoView(QWidget *widget)
{
    QWidget *child = widget;
    for (QWidget *parent = widget->parentWidget(); parent && !parent->isWindow();
         child = parent, parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent->parentWidget());
            area && area->widget() && area->viewport() == parent)
            area->ensureWidgetVisible(widget);
        if (auto *view = qobject_cast<QAbstractItemView *>(parent->parentWidget());
            view && view->viewport() == parent) {
            if (const QModelIndex cell = cellOf(view, child); cell.isValid())
                view->scrollTo(cell);
        }
    }
}

bool takesNoRing(const QWidget *widget)
{
    return !widget || widget->isWindow() || !widget->parentWidget()
           || qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget);
}

} // namespace

KeyboardFocus::KeyboardFocus(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void KeyboardFocus::install()
{
    if (KeyboardFocus *filter = installApplicationFilter<KeyboardFocus>())
        filter->focusChanged(QApplication::focusWidget());
}

bool KeyboardFocus::isTabStop(const QWidget *widget)
{
    return widget && !widget->isWindow() && widget->isVisible() && widget->isEnabled()
           && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()
           && !isScrollContainer(widget) && !reachedThroughItsGroup(widget) && inSight(widget)
           && !qobject_cast<const FocusRingOverlay *>(widget);
}

QList<QWidget *> KeyboardFocus::tabStops(QWidget *window)
{
    return stopsWith(window, nullptr);
}

bool KeyboardFocus::keepsTabItself(const QWidget *focus)
{
    if (const auto *edit = qobject_cast<const QTextEdit *>(focus))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(focus))
        return !edit->tabChangesFocus() && !edit->isReadOnly();
    // A cell editor that the user opened: the view commits it and moves to the next cell. (A
    // widget the view keeps in a cell, such as a check box in a row, is an input of its own.)
    for (const QWidget *child = focus; child && !child->isWindow(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        const auto *view = parent ? qobject_cast<const QAbstractItemView *>(parent->parentWidget()) : nullptr;
        if (!view || view->viewport() != parent)
            continue;
        const QModelIndex index = view->indexAt(child->geometry().center());
        return index.isValid() && view->indexWidget(index) == child && !view->isPersistentEditorOpen(index);
    }
    return false;
}

bool KeyboardFocus::moveFocus(QWidget *from, bool forward)
{
    const QList<QWidget *> stops = stopsWith(from->window(), from);
    const int at = int(stops.indexOf(from));
    if (at < 0)
        return false;
    const int count = int(stops.size());
    for (int step = 1; step < count; ++step) {
        QWidget *next = stops.at(((forward ? at + step : at - step) % count + count) % count);
        if (!isTabStop(next))
            continue;
        scrollIntoView(next);
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

bool KeyboardFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
        const bool backtab = key->key() == Qt::Key_Backtab
                             && (modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier);
        QWidget *focus = QApplication::focusWidget();
        if ((tab || backtab) && focus && watched == focus && !QApplication::activePopupWidget()
            && !keepsTabItself(focus) && moveFocus(focus, tab)) {
            key->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::Hide && qobject_cast<QMenu *>(watched)) {
        // A menu opens again with no entry chosen.
        if (auto *ring = watched->findChild<FocusRingOverlay *>(QString(), Qt::FindDirectChildrenOnly))
            ring->hide();
        return false;
    }
    if (event->type() == QEvent::Paint
        && (qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched))) {
        // The menu repaints the entries whose choice changed: the ring follows once it is drawn.
        QPointer<QWidget> menu = static_cast<QWidget *>(watched);
        QMetaObject::invokeMethod(this, [this, menu] { placeEntryRing(menu); }, Qt::QueuedConnection);
        return false;
    }
    if (m_focus && watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            // The focus widget or one of its parents (a scroll area's content scrolls).
            if (watched == m_focus || static_cast<QWidget *>(watched)->isAncestorOf(m_focus))
                placeRing();
            break;
        default:
            break;
        }
    }
    return false;
}

void KeyboardFocus::focusChanged(QWidget *now)
{
    // A popup that takes the keys for a while (a combo box's list, a menu) leaves the ring
    // where it was.
    if (now && (now->window()->windowType() == Qt::Popup || qobject_cast<QMenu *>(now)
                || qobject_cast<QMenuBar *>(now)))
        return;
    m_focus = takesNoRing(now) ? nullptr : now;
    placeRing();
}

void KeyboardFocus::placeEntryRing(QWidget *menu)
{
    if (!menu)
        return;
    auto *ring = menu->findChild<FocusRingOverlay *>(QString(), Qt::FindDirectChildrenOnly);
    QAction *active = nullptr;
    QRect entry;
    if (auto *popup = qobject_cast<QMenu *>(menu)) {
        active = popup->activeAction();
        entry = active ? popup->actionGeometry(active) : QRect();
    } else if (auto *bar = qobject_cast<QMenuBar *>(menu)) {
        active = bar->activeAction();
        entry = active ? bar->actionGeometry(active) : QRect();
    }
    if (!active || !menu->isVisible() || entry.width() <= 2 * kRingWidth || entry.height() <= 2 * kRingWidth) {
        if (ring && !ring->isHidden())
            ring->hide();
        return;
    }
    if (!ring)
        ring = new FocusRingOverlay(menu);
    ring->frame(entry & menu->rect());
}

void KeyboardFocus::placeRing()
{
    QWidget *focus = m_focus;
    if (!focus || !focus->isVisible() || takesNoRing(focus)) {
        if (m_ring)
            m_ring->hide();
        return;
    }
    QWidget *window = focus->window();
    if (!m_ring)
        m_ring = new FocusRingOverlay(window);
    else if (m_ring->parentWidget() != window)
        m_ring->setParent(window);
    m_ring->follow(focus);
}

} // namespace ilo::forms

#include "keyboardfocus.moc"

#include "moc_keyboardfocus.cpp"
