#pragma once

// File > Options, "Load Last AutoSaved Patch", as the user asks for it: the options dialog opens,
// the button is clicked, and the dialog closes; the main window loads once it has closed.

#include "shell/mainwindow.h"
#include "shell/windows/optionswindow.h"

#include "../common/namedchild.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace testutil {

// True when the button was there to be clicked.
inline bool clickLoadAutosavedPatch(MainWindow &window)
{
    bool clicked = false;
    QTimer::singleShot(0, &window, [&] {
        auto *dialog = window.findChild<OptionsWindow *>();
        if (!dialog)
            return;
        auto *load = namedChild<QPushButton>(*dialog, "loadAutosaveButton");
        if (load->isEnabled()) {
            QTest::mouseClick(load, Qt::LeftButton);
            clicked = true;
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    window.optionsAction()->trigger();
    return clicked;
}

} // namespace testutil
