/*
 * Turns show and key press events seen across the application into focus moves and button clicks.
 * A window the program shows has its focus looked at once control is back in the event loop, and
 * the first usable input of its focus chain takes it if no input holds it. Return and Escape that
 * arrive at a window other than a QDialog are answered by clicking a button looked up at that
 * moment. The marks live on the buttons and windows themselves, so the filter object keeps no
 * state.
 */
#include "keyboardrules.h"

#include "applicationfilter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace ilo::forms {

namespace {

// Dynamic properties: a widget on which one was never set gives an invalid QVariant, which
// toBool() reads as false, so unmarked is the default.
constexpr const char *kCancelProperty = "iloCancelButton";
constexpr const char *kFocusAsShownProperty = "iloFocusAsShown";

// A window a user types into: no menu, popup, tool tip, splash or frameless overlay.
bool isKeyboardWindow(const QWidget *widget)
{
    if (!widget->isWindow() || qobject_cast<const QMenu *>(widget))
        return false;
    const Qt::WindowType type = widget->windowType();
    // windowType() is compared whole, not bit by bit: Qt::Popup, Qt::Tool and Qt::ToolTip contain
    // the Qt::Window bit and would pass a mask test.
    return (type == Qt::Window || type == Qt::Dialog)
           && !(widget->windowFlags() & Qt::FramelessWindowHint);
}

bool isInput(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget);
}

// The inner line edit of a spin box or an editable combo box stands for its box.
QWidget *outerInput(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    // Looks one parent up, so read-only state and focus policy are judged on the box and not on
    // its inner edit.
    if (parent && (qobject_cast<QAbstractSpinBox *>(parent) || qobject_cast<QComboBox *>(parent)))
        return parent;
    return widget;
}

bool usable(const QWidget *widget, const QWidget *window)
{
    // findChildren also descends into child dialogs; comparing window() keeps their widgets out.
    // isVisibleTo and isEnabled take hidden or disabled parents into account.
    return widget->window() == window && widget->isVisibleTo(window) && widget->isEnabled();
}

QPushButton *defaultButtonOf(QWidget *window)
{
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        // Several buttons may carry the default flag outside a QDialog; the first usable one wins,
        // and a hidden or disabled one does not end the search.
        if (button->isDefault() && usable(button, window))
            return button;
    }
    return nullptr;
}

QAbstractButton *cancelButtonOf(QWidget *window)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->property(kCancelProperty).toBool() && usable(button, window))
            return button;
    }
    return nullptr;
}

bool isPlainReturn(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Keypad Enter carries KeypadModifier, so that one is let through; Shift+Return or Ctrl+Enter
    // is not plain.
    return !key->modifiers()
           || (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
}

} // namespace

void markDefaultButton(QPushButton *button)
{
    if (button)
        button->setDefault(true);
}

void markCancelButton(QAbstractButton *button)
{
    if (button)
        button->setProperty(kCancelProperty, true);
}

QWidget *firstInput(QWidget *window)
{
    if (!window)
        return nullptr;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        QWidget *input = outerInput(widget);
        if (isInput(input) && usable(input, window)
            && (input->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return input;
    }
    return nullptr;
}

void leaveFocusAsShown(QWidget *window)
{
    if (window)
        window->setProperty(kFocusAsShownProperty, true);
}

void focusFirstInput(QWidget *window)
{
    // The call comes late from a timer: the window may be gone (null) or hidden again by then.
    if (!window || !window->isVisible() || window->property(kFocusAsShownProperty).toBool())
        return;
    // This is the window's own remembered focus widget, set even while the window is inactive. A
    // button there does not count as an input, so the focus moves off it.
    QWidget *focus = window->focusWidget();
    if (focus && usable(focus, window) && isInput(outerInput(focus)))
        return;
    if (QWidget *input = firstInput(window))
        input->setFocus(Qt::OtherFocusReason);
}

KeyboardRules::KeyboardRules(QObject *parent) : QObject(parent) {}

void KeyboardRules::install()
{
    installApplicationFilter<KeyboardRules>();
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (!isKeyboardWindow(widget))
        return false;

    if (type == QEvent::Show) {
        // A window restored by the window manager keeps its focus; one the program shows
        // gets its first input once its own show code (and QDialog's) has placed the focus.
        if (!event->spontaneous()) {
            // With the widget as context the call is dropped if the window is destroyed first.
            QTimer::singleShot(0, widget, [window = QPointer<QWidget>(widget)] {
                focusFirstInput(window);
            });
        }
        return false;
    }

    // A key press reaches the window itself when no widget inside took it.
    if (qobject_cast<QDialog *>(widget))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (isPlainReturn(key)) {
        QWidget *focus = QApplication::focusWidget();
        QAbstractButton *button = nullptr;
        // A focused check box or radio button does not count here, so Return goes on to the
        // default button.
        if (focus && focus->window() == widget
            && (qobject_cast<QPushButton *>(focus) || qobject_cast<QToolButton *>(focus)))
            button = static_cast<QAbstractButton *>(focus);
        if (!button)
            button = defaultButtonOf(widget);
        // A disabled focused button does not fall back to the default one; the key stays
        // unhandled.
        if (!button || !button->isEnabled())
            return false;
        // The click may run slots that close the window, so nothing of it is read afterwards.
        button->click();
        return true;
    }
    if (key->key() == Qt::Key_Escape && !key->modifiers()) {
        QAbstractButton *cancel = cancelButtonOf(widget);
        if (!cancel)
            return false;
        cancel->click();
        return true;
    }
    return false;
}

} // namespace ilo::forms

#include "moc_keyboardrules.cpp"
