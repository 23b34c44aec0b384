#pragma once

// The windows a user opens from the main window's menus and buttons, one step each, as the
// program opens them (the real actions, the real parents). Shared by the tours that look at
// every window: the texts they show (test_gui_clippedtext) and where they open
// (test_gui_windowplacement). Each step leaves its windows shown; the tour closes them.

#include "ui_mainwindow.h"

#include "artnet/artnetrecordwindow.h"
#include "artnet/devicemanagerwindow.h"
#include "patcheditor/patchwindow.h"
#include "scheduling/window/schedulinginfowindow.h"
#include "scheduling/window/schedulingsettingswindow.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"

#include "../common/closewindows.h"
#include "../common/namedchild.h"

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <functional>

namespace windowtour {

struct Step {
    QString name;
    std::function<void()> open;
};

inline QList<Step> menuSteps(MainWindow &window)
{
    using testutil::namedChild;
    Ui::MainWindow *ui = window.form();
    return {
        {QStringLiteral("about"), [ui] { ui->actionAbout->trigger(); }},
        {QStringLiteral("release notes"), [ui] { ui->actionRelease_Notes->trigger(); }},
        {QStringLiteral("art-net configuration"), [ui] { ui->actionArt_Net_Configuration->trigger(); }},
        {QStringLiteral("device manager"), [ui] { ui->actionDevice_Manager->trigger(); }},
        {QStringLiteral("add device"),
         [ui, &window] {
             ui->actionDevice_Manager->trigger();
             QTest::mouseClick(namedChild<QPushButton>(*window.artNet()->deviceManager(),
                                                       "btn_AddManualDevice"),
                               Qt::LeftButton);
         }},
        {QStringLiteral("network log"), [ui] { ui->actionNetwork_Log->trigger(); }},
        {QStringLiteral("record"), [&window] { window.artNet()->recordWindow()->show(); }},
        {QStringLiteral("period planner"), [&window] { window.periodPlannerAction()->trigger(); }},
        {QStringLiteral("patch editor"), [ui] { ui->actionPatch_Editor->trigger(); }},
        {QStringLiteral("new patch"), [ui] { ui->actionNew_Patch->trigger(); }},
        {QStringLiteral("fixture window"),
         [ui, &window] {
             ui->actionPatch_Editor->trigger();
             QTest::mouseClick(namedChild<QPushButton>(*window.patchWindow(), "btn_AddFixture"),
                               Qt::LeftButton);
         }},
        {QStringLiteral("corvane window"),
         [ui, &window] {
             ui->actionPatch_Editor->trigger();
             QTest::mouseClick(namedChild<QPushButton>(*window.patchWindow(), "btn_AddCorvane"),
                               Qt::LeftButton);
         }},
        {QStringLiteral("playlist editor"),
         [&window] { QTest::mouseClick(window.playlistButton(), Qt::LeftButton); }},
        {QStringLiteral("scheduling overview"), [&window] { window.showSchedulingInfo(); }},
        {QStringLiteral("scheduling settings"),
         [&window] {
             // As the overview's settings button opens it for its row.
             window.schedulingInfoWindow()->settingsWindow()->openForScheduling(0);
         }},
    };
}

// The shown windows a tour looks at: no menus, tool tips or popups.
inline bool isTourWindow(const QWidget *widget)
{
    return widget->isVisible() && !qobject_cast<const QMenu *>(widget)
           && !widget->inherits("QTipLabel") && widget->windowType() != Qt::Popup
           && widget->windowType() != Qt::ToolTip;
}

inline void closeAllBut(const QList<QWidget *> &keep)
{
    testutil::closeWindowsBut(keep);
}

} // namespace windowtour
