#pragma once

// What the keyboard does in every window of the program, held by one filter on the application
// so that each window, whatever it derives from, behaves the same:
//
// - A window that is shown (opened for the first time or again) puts the focus on its first
//   input: the first line edit, spin box, combo box or text box of its Tab chain. A window that
//   already holds the focus on an input keeps it; a window with no input (a message, a window of
//   buttons) keeps Qt's choice. Without this a reopened window comes back with the focus on the
//   button last pressed, and a Space meant for a field presses that button again. The main
//   window, a control surface whose first inputs drive the live output (a stray arrow key in
//   its transition box changes the show), opts out with leaveFocusAsShown.
// - Return (or Enter) presses the window's default button. QDialog does this itself; most of the
//   program's small windows are QMainWindows, which do not, so the filter does it for them: the
//   focused push button when the focus is on one, otherwise the button the window marked with
//   QPushButton::setDefault (markDefaultButton). A widget that takes Return itself (a multi-line
//   text, an open list) keeps it.
// - Escape presses the window's Cancel button (markCancelButton) in a window that is not a
//   QDialog; QDialog rejects on Escape itself.
//
// A window marks its buttons once, in its constructor. Menus, popups, tool tips and frameless
// overlays are left alone. GUI thread only.

#include <QObject>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace ilo::forms {

// Marks the button Return presses in its window (QPushButton::setDefault).
void markDefaultButton(QPushButton *button);
// Marks the button Escape presses in its window.
void markCancelButton(QAbstractButton *button);
// The first input of the window's Tab chain that a user can type into or choose in (visible,
// enabled, reachable by Tab); null when the window has none.
QWidget *firstInput(QWidget *window);
// The window keeps the focus where Qt puts it when shown.
void leaveFocusAsShown(QWidget *window);
// Puts the focus on the window's first input unless the focus is on an input already.
void focusFirstInput(QWidget *window);

class KeyboardRules : public QObject
{
    Q_OBJECT

public:
    explicit KeyboardRules(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ilo::forms
