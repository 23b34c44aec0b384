/*
 * Tells current-row changes made by a key press from those made by the program. An event filter on
 * the view raises a flag when a row-moving key arrives, and the selection model's signal calls the
 * callback only while that flag is up.
 */
#include "keyboardchoice.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace ilo::forms {

namespace {

// Keys that move the current row of a view (and the letters of its keyboard search).
bool movesCurrentRow(const QKeyEvent *key)
{
    // The keypad modifier is not tested, so arrows that carry it still count.
    if (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier
                            | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        // Enter, Tab and Escape carry control characters as text, which are neither letters nor
        // numbers.
        return !key->text().isEmpty() && key->text().at(0).isLetterOrNumber();
    }
}

class KeyboardChoice : public QObject
{
public:
    KeyboardChoice(QAbstractItemView *view, std::function<void(const QModelIndex &)> chosen)
        : QObject(view), m_chosen(std::move(chosen))
    {
        view->installEventFilter(this);
        // The view needs its model before this point, since without one it has no selection model
        // to connect to.
        if (QItemSelectionModel *selection = view->selectionModel()) {
            connect(selection, &QItemSelectionModel::currentChanged, this,
                    [this](const QModelIndex &current) {
                        if (m_keyPressed && current.isValid())
                            m_chosen(current);
                    });
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && movesCurrentRow(static_cast<QKeyEvent *>(event))) {
            // The view moves its current row while it handles this key, before the next turn
            // of the event loop.
            m_keyPressed = true;
            // A zero timer runs once control is back in the event loop, so the flag also drops
            // when the key moved nothing.
            QTimer::singleShot(0, this, [this] { m_keyPressed = false; });
        }
        // The key must go on to the view, which does the moving.
        return false;
    }

private:
    std::function<void(const QModelIndex &)> m_chosen;
    bool m_keyPressed = false;
};

} // namespace

void onKeyboardChoice(QAbstractItemView *view, std::function<void(const QModelIndex &)> chosen)
{
    // The view owns the object as its parent. An empty function is turned away here because
    // calling it would throw.
    if (view && chosen)
        new KeyboardChoice(view, std::move(chosen));
}

} // namespace ilo::forms
