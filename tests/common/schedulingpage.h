#pragma once

// The main window's scheduling page, used as a user does: its tab clicked, then its
// "Play From Scheduling" box or its "Playlist" button.

#include "playlisteditor/playlistwindow.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace testutil {

// The scheduling page chosen among the middle tabs.
inline void showSchedulingPage(MainWindow &window)
{
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tab_MidProfile"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
}

// "Play From Scheduling" clicked on its box.
inline void clickPlayFromScheduling(MainWindow &window)
{
    showSchedulingPage(window);
    QCheckBox *play = window.schedulingWindow()->getPlayFromSchedulingCheckBox();
    QTRY_VERIFY(play->isVisible());
    QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(8, play->height() / 2));
}

// The playlist editor as the page's "Playlist" button opens it; null when it does not show.
inline PlaylistWindow *openPlaylistEditor(MainWindow &window)
{
    showSchedulingPage(window);
    QPushButton *open = window.schedulingWindow()->playlistButton();
    if (!QTest::qWaitFor([open] { return open->isVisible(); }))
        return nullptr;
    QTest::mouseClick(open, Qt::LeftButton);
    PlaylistWindow *editor = window.playlistWindow();
    return QTest::qWaitForWindowExposed(editor) ? editor : nullptr;
}

} // namespace testutil
