#pragma once

// Closes every visible top-level window except those kept (menus close themselves), as a user
// closes what a step opened, then lets the closes take effect.

#include <QApplication>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace testutil {

inline void closeWindowsBut(const QList<QWidget *> &keep)
{
    // Closing one window can delete others before the loop reaches them, so the list is held
    // through guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget> &window : std::as_const(windows)) {
        if (window && window->isVisible() && !keep.contains(window.data())
            && !qobject_cast<QMenu *>(window.data()))
            window->close();
    }
    QCoreApplication::processEvents();
}

} // namespace testutil
