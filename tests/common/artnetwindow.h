#pragma once

// The main window as an operator readies it for Art-Net output: a new project, shown, Art-Net
// switched on, the adapter of a network chosen, the live tab showing "Simple Color". A step that fails fails the
// test (check QTest::currentTestFailed() after the call).

#include "namedchild.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "platform/scripteddialogseam.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace testutil {

// Makes a new project called `name` in `folder` through `actionNew` (the window's New), answering
// its questions through `seam` as an operator does: a save question, should one come, Discard.
inline void newProject(MainWindow &window, ilo::ScriptedDialogSeam &seam, QAction *actionNew,
                       const QString &folder, const QString &name)
{
    seam.messageAnswers.enqueue(ilo::DialogSeam::Discard);
    seam.fileAnswers.enqueue({folder});
    seam.textAnswers.enqueue(name);
    actionNew->trigger();
    seam.messageAnswers.clear();
    QCOMPARE(window.projectName(), name);
}

// Shows the window at 1280 x 736 and ticks Art-Net on in its adaptor window when it is off.
inline void showWithArtNet(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
    if (!enable->isChecked())
        enable->click();
}

// Chooses the adapter in the adaptor window's list, once it is listed, as an operator does.
inline void chooseAdapter(MainWindow &window, const QString &adapter)
{
    QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
    QTRY_VERIFY(ArtNetController::indexOfAdapter(adapters, adapter) >= 0);
    adapters->setCurrentIndex(ArtNetController::indexOfAdapter(adapters, adapter));
    QCOMPARE(window.artNet()->controller()->currentAdapterName(), adapter);
}

// Clicks the live tab of the window's tabs, applies "Simple Color" and waits for the render
// thread to run.
inline void showSimpleColour(MainWindow &window, QTabWidget *tabs)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QVERIFY(window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true));
    QTRY_VERIFY(window.renderThread()->isRunning());
}

} // namespace testutil
