/*
 * Filters the main window's state changes: on a minimise it notes which other windows are on the
 * screen, and on the return it restores those that are minimised by then. m_away holds which half
 * comes next.
 */
#include "backwithmainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ilo::forms {

BackWithMainWindow::BackWithMainWindow(QWidget *mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow)
{
    mainWindow->installEventFilter(this);
}

QList<QWidget *> BackWithMainWindow::windowsOnScreen() const
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Comparing the type with Qt::Window leaves out dialogs, tool windows and popups.
        if (window != m_mainWindow && window->windowType() == Qt::Window && window->isVisible()
            && !window->isMinimized())
            windows.append(window);
    }
    return windows;
}

bool BackWithMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_mainWindow || event->type() != QEvent::WindowStateChange)
        return QObject::eventFilter(watched, event);
    const bool minimised = m_mainWindow->isMinimized();
    // Further state changes while the window stays minimised must not replace the list.
    if (minimised && !m_away) {
        m_away = true;
        m_onScreenWhenAway.clear();
        for (QWidget *window : windowsOnScreen())
            m_onScreenWhenAway.append(window);
    } else if (!minimised && m_away) {
        m_away = false;
        for (const QPointer<QWidget> &window : std::as_const(m_onScreenWhenAway)) {
            // Deleted windows read as null and closed ones are not visible. Clearing only the
            // minimised bit keeps a maximised window maximised.
            if (window && window->isVisible() && window->isMinimized())
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        }
        m_onScreenWhenAway.clear();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ilo::forms
