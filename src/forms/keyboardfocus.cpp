#include "forms/keyboardfocus.h"

#include <QAbstractItemView>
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
        setGeometry(around);
        // Only the ring is this widget's: what lies under its middle stays the focus widget's.
        const QRect whole = rect();
        setMask(QRegion(whole).subtracted(QRegion(whole.adjusted(w, w, -w, -w))));
        raise();
        show();
        update();
        return true;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), KeyboardFocus::kRingColour);
    }
};

namespace {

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

void scrollIntoView(QWidget *widget)
{
    for (QWidget *parent = widget->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(parent); area && area->widget())
            area->ensureWidgetVisible(widget);
    }
}

bool takesNoRing(const QWidget *widget)
{
    return !widget || widget->isWindow() || !widget->parentWidget()
           || qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget)
           || widget->inherits("QOpenGLWidget");
}

} // namespace

KeyboardFocus::KeyboardFocus(QObject *parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void KeyboardFocus::install()
{
    static QPointer<KeyboardFocus> filter;
    if (filter)
        return;
    filter = new KeyboardFocus(qApp);
    qApp->installEventFilter(filter);
    filter->focusChanged(QApplication::focusWidget());
}

bool KeyboardFocus::isTabStop(const QWidget *widget)
{
    return widget && !widget->isWindow() && widget->isVisible() && widget->isEnabled()
           && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()
           && !isScrollContainer(widget) && !qobject_cast<const FocusRingOverlay *>(widget);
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
    // A cell editor: the view commits it and moves to the next cell.
    for (const QWidget *parent = focus->parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(parent->parentWidget());
            view && view->viewport() == parent)
            return true;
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
