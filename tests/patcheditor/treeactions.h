/*
 * Opens a fixture for editing through the tree's real context menu: a timer is set up first, then
 * the right-click is sent, and the timer picks the entry while the menu is open.
 */
#pragma once

// Tree actions the patch editor tests take as a user does.

#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/patchwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace editortest {

// Right-click on the fixture's tree row and "Edit", as a user opens a fixture to edit.
inline void editThroughTheTree(PatchWindow &window, int group, int corvane, int fixture)
{
    GroupsTreeWidget *tree = window.groupsTreeWidget();
    tree->expandAll();
    QTreeWidgetItem *row = tree->itemAt(group, corvane, fixture);
    QVERIFY(row);
    tree->scrollToItem(row);
    const QPoint at = tree->visualItemRect(row).center();
    bool found = false;
    auto *timer = new QTimer(&window);
    timer->setInterval(20);
    // Polls every 20 ms, because the code after sendEvent runs only once the menu has gone; the
    // timer therefore has to be started before the event is sent.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &found] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Edit")) {
                found = true;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // No such entry: closing the menu lets sendEvent return, and found stays false for the
        // check below.
        menu->close();
    });
    timer->start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QVERIFY(found);
    QVERIFY(window.fixtureDefinitionWindow()->isVisible());
}

} // namespace editortest
