// The editor's menu bar: File, Scheduling and Render.

#include "playlistwindow.h"

#include "ui_playlistwindow.h"

#include <QMenuBar>

// Builds the menu bar, styles it and connects its entries to the window's slots, then makes room
// for it. New, Open, Save and Save As trigger the same on_btn slots that carry the button names,
// so a change there reaches both. The layout step at the end needs the finished bar, because its
// height depends on the font, style sheet and menus set before. Run it once per window: each call
// would add the three menus again and push the widgets down once more.
void PlaylistWindow::setupPlaylistMenuBar()
{
    QMenuBar *bar = menuBar();
    QFont font(QStringLiteral("Arial Rounded MT"), 10);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    bar->setFont(font);
    bar->setStyleSheet(QStringLiteral(
        "QMenuBar { background-color: rgba(85, 85, 85, 255); color: white; }"
        "QMenuBar::item { background: transparent; padding: 3px 10px; }"
        "QMenuBar::item:selected { background-color: rgba(240, 130, 32, 150); }"
        "QMenu { background-color: rgb(45, 45, 45); color: white; border: 1px solid rgb(100, 100, 100); }"
        "QMenu::item { padding: 5px 24px; }"
        "QMenu::item:selected { background-color: rgb(240, 130, 32); color: rgb(0, 30, 39); }"
        "QMenu::item:disabled { color: rgb(120, 120, 120); }"
        "QMenu::separator { height: 1px; background: rgb(90, 90, 90); margin: 4px 8px; }"));

    QMenu *file = bar->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("menuPlaylistFile"));
    QAction *newAction = file->addAction(QIcon(QStringLiteral(":/icons/new.png")), tr("New"));
    newAction->setShortcut(QKeySequence::New);
    connect(newAction, &QAction::triggered, this, &PlaylistWindow::on_btn_New_clicked);
    QAction *openAction = file->addAction(QIcon(QStringLiteral(":/icons/open.png")), tr("Open..."));
    openAction->setShortcut(QKeySequence::Open);
    connect(openAction, &QAction::triggered, this, &PlaylistWindow::on_btn_Open_clicked);
    QAction *saveAction = file->addAction(QIcon(QStringLiteral(":/icons/save.png")), tr("Save"));
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, &PlaylistWindow::on_btn_Save_clicked);
    QAction *saveAsAction = file->addAction(QIcon(QStringLiteral(":/icons/save-as.png")),
                                            tr("Save As..."));
    saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(saveAsAction, &QAction::triggered, this, &PlaylistWindow::on_btn_SaveAs_clicked);
    file->addSeparator();
    QAction *close = file->addAction(tr("Close Playlist Editor"));
    connect(close, &QAction::triggered, this, &PlaylistWindow::closeEditor);

    QMenu *scheduling = bar->addMenu(tr("Scheduling"));
    scheduling->setObjectName(QStringLiteral("menuPlaylistScheduling"));
    QAction *openScheduling = scheduling->addAction(tr("Open Scheduling Screen"));
    connect(openScheduling, &QAction::triggered, this, &PlaylistWindow::requestSchedulingScreen);

    QMenu *render = bar->addMenu(tr("Render"));
    render->setObjectName(QStringLiteral("menuPlaylistRender"));
    QAction *hpx = render->addAction(tr("Render as HPX (Art-Net Record)..."));
    hpx->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    // This entry passes 0 and the MP4 entry passes 1, so both numbers must stay in step with what
    // openRenderDialog takes.
    connect(hpx, &QAction::triggered, this, [this] { openRenderDialog(0); });
    QAction *mp4 = render->addAction(tr("Render as MP4 (Video)..."));
    mp4->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    connect(mp4, &QAction::triggered, this, [this] { openRenderDialog(1); });
    // The menu owns both actions; this list only lets other methods of the window reach them.
    renderActions = {hpx, mp4};

    // Measured after the menus exist, since an empty or unstyled bar would report another height.
    const int h = bar->sizeHint().height();
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // The main window lays out its central widget and bar itself, and a child that is a window
        // has its own screen position. Nested widgets are not in children() and move with their
        // parent.
        if (!w || w == centralWidget() || w == bar || w->isWindow())
            continue;
        // With a bar 24 high, a widget at y 10 goes to y 34.
        w->move(w->x(), w->y() + h);
    }
    // Grows the window by the same height, so widgets near the bottom are not pushed out of it.
    resize(width(), height() + h);
}
