#pragma once

// The animation libraries beside the scene view, used as the user does: a preset's tile is
// found on whichever library tab holds it, that tab is chosen and the tile clicked.

#include "live/animationblockitem.h"
#include "shell/mainwindow.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

namespace testutil {

// The tile of preset `id` in the left (or right) library; null when it has none.
inline AnimationBlockItem *libraryTile(MainWindow &window, const QUuid &id, bool left = true)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *candidate = left ? pair.first : pair.second;
        if (candidate->getPresetId() == id)
            return candidate;
    }
    return nullptr;
}

// Chooses the library tab that holds the tile of preset `id`, then clicks the tile. A missing
// tile fails the test (check QTest::currentTestFailed() after the call).
inline void clickLibraryTile(MainWindow &window, const QUuid &id, bool left = true)
{
    AnimationBlockItem *tile = libraryTile(window, id, left);
    QVERIFY(tile);
    QTabWidget *library = left ? window.leftLibrary() : window.rightLibrary();
    for (int i = 0; i < library->count(); ++i) {
        if (library->widget(i)->isAncestorOf(tile))
            QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                              library->tabBar()->tabRect(i).center());
    }
    QTRY_VERIFY(tile->isVisible());
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
}

} // namespace testutil
