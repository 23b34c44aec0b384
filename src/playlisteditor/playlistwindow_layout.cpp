// Proportional layout: the design geometry is recorded once and every resize and show moves and
// stretches the widgets by the difference between the window and its design size.

#include "playlistwindow.h"

#include "ui_playlistwindow.h"

#include "platform/framememory.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Positions the window's widgets from rectangles stored in baseGeometries, so repeated resizes do
// not add up rounding or clamping errors. Both capture functions must run before a layout pass can
// move anything; recalculateLayout returns early while baseWindowSize is empty. Resize and show
// events then run recalculateLayout, which sizes the scene box, spreads the button row across its
// new width and finishes with applyPanelResizeRules. That last step overrides the horizontal
// position the row pass gave btn_StartStop and btn_Loop, so the order matters.
void PlaylistWindow::captureBaseLayout()
{
    baseWindowSize = size();
    for (QWidget *w : {static_cast<QWidget *>(ui->grpBox_Scenes),
                       static_cast<QWidget *>(ui->scr_AreaTimeLineProfile),
                       static_cast<QWidget *>(ui->btn_StartStop),
                       static_cast<QWidget *>(ui->btn_Loop),
                       static_cast<QWidget *>(ui->btn_fitToWindow),
                       static_cast<QWidget *>(ui->btn_expandScene),
                       static_cast<QWidget *>(ui->lbl_CurrentTime),
                       static_cast<QWidget *>(ui->zoomSlider)})
        if (w)
            baseGeometries.insert(w, w->geometry());
}

// Leaves baseWindowSize alone, so these rectangles are only consistent if taken while the window
// still has the size captureBaseLayout stored. list_Playlists is looked up by object name and is
// skipped if no direct child has it yet.
void PlaylistWindow::capturePanelBaseLayout()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->groupBox_5),
                       static_cast<QWidget *>(ui->tab_AnimProfile),
                       static_cast<QWidget *>(ui->scrArea_AnimItems),
                       findChild<QWidget *>(QStringLiteral("list_Playlists"), Qt::FindDirectChildrenOnly)})
        if (w)
            baseGeometries.insert(w, w->geometry());
}

void PlaylistWindow::place(QWidget *w, bool moveX, bool moveY, bool growW, bool growH)
{
    // A widget that was never recorded keeps its current geometry.
    if (!w || !baseGeometries.contains(w))
        return;
    const int dw = width() - baseWindowSize.width();
    const int dh = height() - baseWindowSize.height();
    const QRect b = baseGeometries.value(w);
    // With a base width of 300 and a window 200 wider, growW gives 500; a window 400 narrower
    // would give -100, so the size is clamped to 1.
    w->setGeometry(b.x() + (moveX ? dw : 0), b.y() + (moveY ? dh : 0),
                   std::max(1, b.width() + (growW ? dw : 0)),
                   std::max(1, b.height() + (growH ? dh : 0)));
}

void PlaylistWindow::recalculateLayout()
{
    if (baseWindowSize.isEmpty())
        return;
    const int dh = height() - baseWindowSize.height();
    place(ui->grpBox_Scenes, false, false, true, true);
    place(ui->scr_AreaTimeLineProfile, false, true, true, false);

    // Needs the scene box already placed above, because its new width decides how far the buttons
    // spread.
    if (baseGeometries.contains(ui->grpBox_Scenes)) {
        const QRect G = ui->grpBox_Scenes->geometry();
        const QRect B = baseGeometries.value(ui->grpBox_Scenes);
        QList<QWidget *> row;
        for (QWidget *w : {static_cast<QWidget *>(ui->btn_StartStop),
                           static_cast<QWidget *>(ui->btn_Loop),
                           static_cast<QWidget *>(ui->btn_fitToWindow),
                           static_cast<QWidget *>(ui->btn_expandScene)})
            if (baseGeometries.contains(w))
                row.append(w);
        std::stable_sort(row.begin(), row.end(),
                         [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        // Filled in the sorted order, so index i means the same button in row and base.
        QList<QRect> base;
        for (QWidget *w : row)
            base.append(baseGeometries.value(w));
        int stretchable = 0;
        for (int i = 1; i < base.size(); ++i) {
            const int gap = base.at(i).x() - (base.at(i - 1).x() + base.at(i - 1).width());
            // Gaps of 20 pixels or less stay fixed and keep neighbouring buttons grouped; only
            // wider ones absorb the width change.
            if (gap > 20)
                stretchable += gap;
        }
        // Base gaps of 10, 100 and 50 give 150 stretchable pixels; if the box grows by 75 the
        // ratio is 0.5 and the buttons shift by 0, 0, 50 and 75. Without a wide gap the ratio
        // stays 0, which also avoids dividing by zero.
        const double ratio = stretchable > 0 ? double(G.width() - B.width()) / stretchable : 0.0;
        int shift = 0;
        for (int i = 0; i < row.size(); ++i) {
            if (i > 0) {
                const int gap = base.at(i).x() - (base.at(i - 1).x() + base.at(i - 1).width());
                if (gap > 20)
                    shift += int(std::lround(gap * ratio));
            }
            const QRect r = base.at(i);
            row.at(i)->setGeometry(r.x() + shift, r.y() + dh, r.width(), r.height());
        }
    }
    place(ui->lbl_CurrentTime, false, true, false, false);
    place(ui->zoomSlider, false, true, false, false);
    refreshAnimationGrid();
    applyPanelResizeRules();
}

void PlaylistWindow::applyPanelResizeRules()
{
    const int dh = height() - baseWindowSize.height();
    QWidget *list = findChild<QWidget *>(QStringLiteral("list_Playlists"), Qt::FindDirectChildrenOnly);
    QWidget *items = ui->scrArea_AnimItems;
    const bool listRecorded = list && baseGeometries.contains(list);
    const bool itemsRecorded = baseGeometries.contains(items);
    int delta = dh;
    if (listRecorded || itemsRecorded) {
        int m = std::numeric_limits<int>::max();
        if (listRecorded)
            m = std::min(m, baseGeometries.value(list).height());
        if (itemsRecorded)
            m = std::min(m, baseGeometries.value(items).height());
        // Limits shrinking so the shorter recorded list keeps 60 pixels. With m at 200 and dh at
        // -180, delta becomes -140 and that list ends at exactly 60.
        delta = std::max(dh, 60 - m);
    }
    for (QWidget *w : {list, items}) {
        if (!w || !baseGeometries.contains(w))
            continue;
        const QRect b = baseGeometries.value(w);
        w->setGeometry(b.x(), b.y(), b.width(), std::max(60, b.height() + delta));
    }
    // These move by the same limited delta as the lists grow or shrink, so the vertical spacing
    // between them is preserved.
    for (QWidget *w : {static_cast<QWidget *>(ui->groupBox_5),
                       static_cast<QWidget *>(ui->tab_AnimProfile)}) {
        if (!baseGeometries.contains(w))
            continue;
        const QRect b = baseGeometries.value(w);
        w->move(b.x(), b.y() + delta);
    }
    QWidget *start = ui->btn_StartStop;
    QWidget *loop = ui->btn_Loop;
    if (baseGeometries.contains(start) && baseGeometries.contains(loop)) {
        const QRect bs = baseGeometries.value(start);
        const QRect bl = baseGeometries.value(loop);
        const int gap = bl.x() - bs.width() - bs.x();
        const int total = bs.width() + gap + bl.width();
        const QRect G = ui->grpBox_Scenes->geometry();
        // Centres the pair in the scene box with its recorded gap: widths of 80 and a gap of 10
        // total 170, so a box at x 20 and 570 wide puts start at 220 and loop at 310. Only x
        // changes; y comes from the row pass.
        const int x0 = G.x() + (G.width() - total) / 2;
        start->move(x0, start->y());
        loop->move(x0 + bs.width() + gap, loop->y());
    }
}

void PlaylistWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    recalculateLayout();
}

void PlaylistWindow::showEvent(QShowEvent *event)
{
    // Every show hands the outputs to the editor, also a restore after minimising (which
    // does not come through Show()); hideEvent hands them back.
    if (core)
        core->playlistEditorVisible.store(true);
    ensureMonitorViewport();
    interactionTimer->start();
    mediaWatch->start();
    QMainWindow::showEvent(event);
    recalculateLayout();
    syncPreviewGsiState();
    // Runs once control returns to the event loop, and again after 250 ms for geometry that
    // settles later. Passing this as context drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { fitPreviewGsisIntoFrames(); });
    QTimer::singleShot(250, this, [this] { fitPreviewGsisIntoFrames(); });
    // Opening builds the monitor, the previews and the timeline's pictures; much is transient.
    ilo::platform::releaseFreedMemorySoon();
}
