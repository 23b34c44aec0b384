#pragma once

// The main window as an operator readies it for Art-Net output: a new project, shown, Art-Net
// switched on, the adapter of a network chosen, the live tab showing "Simple Color". Each step
// returns what went wrong, empty when it went as it should, so that the tests (through
// QVERIFY2) and the benchmarks (which print it) share one way of doing it.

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
#include <QElapsedTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace testutil {

// Waits up to ms, the event loop running, until `done`; whether it came.
template <typename Done>
bool waitUntil(Done done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(50);
    return done();
}

// Makes a new project called `name` in `folder` through `actionNew` (the window's New), answering
// its questions through `seam` as an operator does: a save question, should one come, Discard.
inline QString newProject(MainWindow &window, ilo::ScriptedDialogSeam &seam, QAction *actionNew,
                          const QString &folder, const QString &name)
{
    seam.messageAnswers.enqueue(ilo::DialogSeam::Discard);
    seam.fileAnswers.enqueue({folder});
    seam.textAnswers.enqueue(name);
    actionNew->trigger();
    seam.messageAnswers.clear();
    if (window.projectName() != name)
        return QStringLiteral("the project \"%1\" was not made (the window shows \"%2\")")
            .arg(name, window.projectName());
    return QString();
}

// Shows the window at 1280 x 736 and ticks Art-Net on in its adaptor window when it is off.
inline QString showWithArtNet(MainWindow &window)
{
    window.resize(1280, 736);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QStringLiteral("the main window was not shown");
    auto *enable = namedChild<QCheckBox>(*window.artNet()->adaptorWindow(), "cBox_ArtnetEnable");
    if (!enable->isChecked())
        enable->click();
    if (!enable->isChecked())
        return QStringLiteral("Art-Net did not switch on");
    return QString();
}

// Chooses the adapter in the adaptor window's list, once it is listed, as an operator does.
inline QString chooseAdapter(MainWindow &window, const QString &adapter)
{
    QComboBox *adapters = window.artNet()->adaptorWindow()->getNetworkAdapterCbox();
    if (!waitUntil([&] { return ArtNetController::indexOfAdapter(adapters, adapter) >= 0; }, 20000))
        return QStringLiteral("no adapter %1 in the list").arg(adapter);
    adapters->setCurrentIndex(ArtNetController::indexOfAdapter(adapters, adapter));
    if (window.artNet()->controller()->currentAdapterName() != adapter)
        return QStringLiteral("the adapter %1 was not taken").arg(adapter);
    return QString();
}

// Clicks the live tab of the window's tabs, applies "Simple Color" and waits for the render
// thread to run.
inline QString showSimpleColour(MainWindow &window, QTabWidget *tabs)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    if (tabs->currentIndex() != 1)
        return QStringLiteral("the live tab was not chosen");
    if (!window.applyPresetSelection(ilo::rootPresetId(QStringLiteral("Simple Color")), true))
        return QStringLiteral("\"Simple Color\" was not applied");
    if (!waitUntil([&] { return window.renderThread()->isRunning(); }, 5000))
        return QStringLiteral("the render thread does not run");
    return QString();
}

} // namespace testutil
