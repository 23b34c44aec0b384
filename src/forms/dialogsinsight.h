#pragma once

// One rule for every modal dialog of the program (questions, file and folder dialogs, the
// program's own choosers and settings dialogs), held by one filter on the application:
//
// - A dialog never hides with its window. An application-modal dialog blocks every other window
//   until it is answered; a window manager that minimises the window under the dialog takes the
//   dialog along (its transients go with it), and the main window then ignores every menu,
//   button and its close button with no question in sight and no task bar to bring it back
//   from. So when the window a dialog stands over, or the dialog itself, is minimised while the
//   dialog is open, both come back at once with the dialog in front.
// - Closing a dialog returns to the window it was opened from. A window manager gives the focus
//   of a closed dialog to a window of its own choice and raises it (often the maximised main
//   window), and a window such as the Record window, from which the dialog was opened, then
//   drops behind it. When the dialog has closed and the window manager activated another window
//   that was already open, the window that was active when the dialog opened is raised and
//   activated again; a window the program showed meanwhile (what the dialog opened) is left in
//   front.
// - A dialog is never covered. A window that stands above the others without being a dialog
//   (the splash while a project loads) steps aside while an application-modal dialog is open
//   and comes back when the last one has closed, unless it was closed meanwhile. Such a window
//   is marked with standAsideForDialogs.
//
// Dialogs that block only their own window (window-modal) leave the other windows usable and
// are left to the window manager. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QList>

class QTimer;
class QWidget;

namespace ilo::forms {

class DialogsInSight : public QObject
{
    Q_OBJECT

public:
    explicit DialogsInSight(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();
    // Marks a window that stays on top of the others as one that steps aside for dialogs.
    static void standAsideForDialogs(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What was on the screen when a dialog opened.
    struct Opened {
        QPointer<QWidget> dialog;
        QPointer<QWidget> opener;             // the active window then
        QList<QPointer<QWidget>> shownBefore; // the windows shown then
    };

    void dialogShown(QWidget *dialog);
    void dialogHidden(QWidget *dialog);
    // Brings every open application-modal dialog that was minimised away back, with its window.
    void bringDialogsBack();
    void returnToOpener(const Opened &opened);
    // The marked windows that are shown go while a dialog is open, and come back after.
    void stepAside();
    void comeBackIfNoDialog();

    QTimer *m_bringBack = nullptr;
    QList<Opened> m_open;
    QList<QPointer<QWidget>> m_steppedAside;
};

} // namespace ilo::forms
