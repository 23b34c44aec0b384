#pragma once

// The windows of a main window go and come back with it. A window manager that minimises the
// main window may take its other windows along (or the user minimises them while it is away,
// or a "show desktop" takes them all), but bringing the main window back from the task bar
// restores that one window only: the schedule overview, Time Settings and the other windows
// the main window opened stay minimised with nothing on the screen to say they are open.
//
// So the program's other windows that were on the screen when the main window was minimised
// come back, in their earlier state, when it comes back (where the focus goes is the window
// manager's choice). A window the user had minimised before, or closed meanwhile, stays as it
// is.
// GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ilo::forms {

class BackWithMainWindow : public QObject
{
    Q_OBJECT

public:
    // Watches `mainWindow` (and is owned by it).
    explicit BackWithMainWindow(QWidget *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> windowsOnScreen() const;

    QWidget *m_mainWindow;
    bool m_away = false;
    QList<QPointer<QWidget>> m_onScreenWhenAway;
};

} // namespace ilo::forms
