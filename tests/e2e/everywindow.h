#pragma once

// The walk through every window a user opens, from the welcome window's New Project to both
// simulation windows, for the tours that check each window the same way (the keyboard's reach,
// where the windows open). A tour has
//   checkOpenWindows(name, keep = {}): looks at the windows shown now (those not kept are closed
//                                      after it by the walk),
//   checkModal(name, open):            looks at the modal dialog that `open` shows while it runs.

#include "shell/startup/programwindows.h"

#include "ui_mainwindow.h"
#include "ui_openwindow.h"

#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/realistic/simulationwindow.h"

#include "../common/namedchild.h"
#include "windowtour.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace windowtour {

// The first action of a window's menu (none when the menu or its actions are missing).
inline QAction *firstAction(QMenuBar *bar, const QString &menuName)
{
    auto *menu = bar ? bar->findChild<QMenu *>(menuName) : nullptr;
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            return action;
    }
    return nullptr;
}

// Starts the program as a user does and shows `tour` every window, each as the program opens it;
// every window is closed at the end.
template <class Tour>
void walkEveryWindow(Tour &tour)
{
    ProgramWindows program(QStringList{QStringLiteral("halvora-ilo")});
    OpenWindow &welcome = program.welcomeWindow();
    MainWindow &window = program.mainWindow();
    tour.checkOpenWindows(QStringLiteral("welcome"));
    QTest::mouseClick(welcome.form()->pushButton, Qt::LeftButton);
    tour.checkOpenWindows(QStringLiteral("welcome, new project"));
    welcome.hide();

    window.show();
    tour.checkOpenWindows(QStringLiteral("main window"));
    const QList<QWidget *> keep{&window};
    for (const Step &step : menuSteps(window)) {
        step.open();
        tour.checkOpenWindows(step.name, keep);
        closeAllBut(keep);
    }

    tour.checkModal(QStringLiteral("options"), [&] { window.optionsAction()->trigger(); });
    tour.checkModal(QStringLiteral("auto-shift"), [&] { window.form()->btn_Loop->click(); });

    QTest::mouseClick(window.playlistButton(), Qt::LeftButton);
    if (QAction *render = firstAction(window.playlistWindow()->findChild<QMenuBar *>(),
                                      QStringLiteral("menuPlaylistRender"))) {
        render->trigger();
        tour.checkOpenWindows(QStringLiteral("render dialog"), keep);
    }
    closeAllBut(keep);

    // The patch editor's image adjuster and 3D preview.
    window.form()->actionPatch_Editor->trigger();
    PatchWindow *patch = window.patchWindow();
    patch->imageAdjuster()->show();
    tour.checkOpenWindows(QStringLiteral("image adjuster"), keep);
    closeAllBut({&window, patch});
    QTest::mouseClick(testutil::namedChild<QPushButton>(*patch, "btn_3DPreview"), Qt::LeftButton);
    tour.checkOpenWindows(QStringLiteral("3d preview"), keep);
    closeAllBut(keep);

    // The live window, as its button toggles it.
    window.onToggleLiveWindow();
    tour.checkOpenWindows(QStringLiteral("live window"), keep);
    window.onToggleLiveWindow();
    closeAllBut(keep);

    // Both simulation windows, with the parent the Simulation button gives them.
    {
        SimulationWindow simulation(&window.core(), &window);
        simulation.show();
        tour.checkOpenWindows(QStringLiteral("simulation"), keep);
    }
    {
        SimulationWindowLegacy simulation(&window.core(), &window);
        simulation.show();
        tour.checkOpenWindows(QStringLiteral("classic simulation"), keep);
    }
    closeAllBut({});
}

} // namespace windowtour
