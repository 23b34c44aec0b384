/*
 * Clears only the minimised flag, so a maximised window stays maximised, then shows, raises and
 * activates it; null is ignored.
 */
#include "showinfront.h"

#include <QWidget>

namespace ilo::forms {

void showInFront(QWidget *window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace ilo::forms
