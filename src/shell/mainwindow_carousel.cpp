// Scene tiles and scene buttons, the live output window and the speed panel of the selected
// scene.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/groupsceneitem.h"
#include "live/livewindow.h"
#include "live/overlayremap.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/speedtarget.h"
#include "live/speedwindow.h"
#include "live/scenesides.h"
#include "live/videosceneitem.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QResizeEvent>
#include <QVBoxLayout>

// Keeps the scene tiles in the carousel, the row of scene buttons and the selected group's
// currentScene in step. A button click changes currentScene and then moves the carousel, while a
// move of the carousel comes back through syncSceneButtonsWithCarousel. Adding a scene or changing
// currentScene happens inside a RendererPauseGuard once the render thread has reached its safe
// point; frame edits take only parameterMutex. The live window borrows the same carousel widget,
// and each change of its picture rectangle is carried over to the overlays of all groups.
void MainWindow::addMultipleScenes(int count)
{
    if (count <= 0)
        return;
    const int n = m_carousel->getTotalItemCount();
    // Only a result of 0 brings up the message; when k is smaller than count, the k scenes are
    // added without a word.
    const int k = ilo::scenesThatFit(n, count);
    if (k == 0) {
        Core::ShowMessage(tr("Maximum 100 scenes allowed for performance reasons."));
        return;
    }
    ilo::Group *group = ilo::selectedGroup(m_core);
    const RendererPauseGuard pause(m_renderThread);
    // Without a selected group no scene list changes, so a missed safe point refuses the call only
    // when there is one.
    if (group && refusedAsBusy(pause.reachedSafePoint()))
        return;
    // Switched off after the last early return, so the area cannot be left with its updates
    // disabled.
    ui->scrArea_Scene->setUpdatesEnabled(false);
    // Numbering continues after the existing tiles: with n = 4 and k = 3 the new items get 5, 6
    // and 7.
    for (int i = 0; i < k; ++i)
        m_carousel->addScene(new VideoSceneItem(n + i + 1));
    if (group) {
        // One scene is appended for each new tile, because tiles and scenes are matched by index.
        // storeFrameEdit writes into this list under the same mutex.
        QMutexLocker lock(&m_core.parameterMutex);
        for (int i = 0; i < k; ++i)
            group->scenes.append(ilo::Scene_S());
    }
    updateSceneButtonsLayout();
    ui->scrArea_Scene->setUpdatesEnabled(true);
    ui->scrArea_Scene->update();
}

void MainWindow::updateSceneButtonsLayout()
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (m_sceneButtons && group) {
        const int count = int(group->scenes.size());
        // An index outside the list shows the first button, for example 5 with three scenes gives
        // 0; currentScene itself is not corrected here.
        const int active =
            group->currentScene >= 0 && group->currentScene < count ? group->currentScene : 0;
        m_sceneButtons->setActiveScene(active);
        // The scale factors are the window size over the design size, so a window twice the design
        // width passes 2.0. The cast to double prevents an integer division.
        m_sceneButtons->updateSceneButtons(count, width() / double(kDesignWidth),
                                           height() / double(kDesignHeight));
        m_sceneButtons->setActiveScene(active);
    }
    refreshSceneButtonAnimationStates();
}

void MainWindow::syncSceneButtonsWithCarousel()
{
    if (!m_sceneButtons || !m_carousel)
        return;
    const int c = m_carousel->getCurrentWindowIndex();
    if (m_sceneButtons->getActiveSceneIndex() != c) {
        // Signals stay blocked so that marking the button is not reported back as a change made by
        // the user.
        const QSignalBlocker block(m_sceneButtons);
        m_sceneButtons->setActiveScene(c);
        ilo::Group *group = ilo::selectedGroup(m_core);
        if (group && c >= 0 && c < group->scenes.size() && group->currentScene != c) {
            bool moved = false;
            {
                // The inner block ends the pause before refreshSideBindings runs; the bindings are
                // refreshed only if currentScene really moved.
                const RendererPauseGuard pause(m_renderThread);
                if (pause.reachedSafePoint()) {
                    group->currentScene = c;
                    moved = true;
                }
            }
            if (moved)
                refreshSideBindings();
        }
    }
    // Runs even when the button already matched, so the speed panel also follows a preset changed
    // within the same scene.
    updateGroupProfileTargets();
}

void MainWindow::onSceneButtonClicked(int index)
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || index < 0 || index >= group->scenes.size())
        return;
    // A click on the scene already shown can only expand it, never collapse it, and needs no
    // render pause.
    if (index == m_carousel->getCurrentWindowIndex()) {
        VideoSceneItem *item = m_carousel->getCurrentVideoItem();
        if (item && !item->isExpanded())
            m_carousel->setSceneExpandState(true, true);
        return;
    }
    // Held until the function returns, so the presets, the scene index, the tile and the panels
    // change within one pause.
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint())) {
        // Puts the highlight back on the scene the carousel still shows, since the click was
        // refused.
        m_sceneButtons->setActiveScene(m_carousel->getCurrentWindowIndex());
        return; // the scene stays as it is rather than change under the render thread
    }
    // Has to come before currentScene is overwritten, as it looks up the scene being left.
    if (const ilo::Scene_S *previous = ilo::currentScene(*group)) {
        if (Core::VideoPreset *left = videoPreset(previous->left.selectedPreset))
            left->stopContext(QStringLiteral("Main_Left"));
        if (Core::VideoPreset *right = videoPreset(previous->right.selectedPreset))
            right->pauseContext(QStringLiteral("Main_Right"));
    }
    GroupSceneItem *overlay = m_carousel->getActiveGroupItem();
    // The overlay's position, scale and rotation are read before the switch and set again after it
    // is attached to the new tile, so it keeps its placement across scenes.
    const bool attached = overlay && overlay->parentItem();
    const QPointF pos = attached ? overlay->pos() : QPointF();
    const double scale = attached ? overlay->scale() : 1.0;
    const double rotation = attached ? overlay->rotation() : 0.0;

    group->currentScene = index;
    m_sceneButtons->setActiveScene(index);
    showSceneInCarousel(index);
    if (VideoSceneItem *item = m_carousel->getCurrentVideoItem())
        item->setFrame(QImage());
    clearSceneDisplayIfEmpty(pause.reachedSafePoint());
    if (attached) {
        m_carousel->attachGroupToCurrentItem();
        overlay->setPos(pos);
        overlay->setScale(scale);
        overlay->setRotation(rotation);
    }
    refreshSidePanels();
    startOrStopRenderThread();
}

// The carousel's signals are blocked for the whole call, so its listeners do not react to the
// switch; onSceneButtonClicked has already set currentScene and the active button.
void MainWindow::showSceneInCarousel(int index)
{
    // An expanded scene stays expanded (with the overlay on it) when another scene is chosen.
    const QSignalBlocker block(m_carousel);
    if (m_carousel->getMovementState())
        m_carousel->setCurrentSceneByIndex(index, false);
    else
        m_carousel->switchToSceneInstant(index);
}

void MainWindow::onSceneButtonDoubleClicked(int index)
{
    if (!m_carousel)
        return;
    onSceneButtonClicked(index);
    ui->btn_ExpandScene->click();
}

void MainWindow::on_btn_ExpandScene_clicked()
{
    // Toggles: expands while browsing, collapses an expanded tile.
    const bool expand = m_carousel->getMovementState();
    if (ilo::Group *group = ilo::selectedGroup(m_core))
        group->sceneIsExpanded = expand;
    m_carousel->setSceneExpandState(expand, true);
}

void MainWindow::on_btn_fitToWindow_clicked()
{
    // The button's style sheet is the only record of the state here, so it has to be set through
    // fitToWindowStyle for the next click to read it correctly.
    const bool on = ilo::fitToWindowNextOn(ui->btn_fitToWindow->styleSheet());
    ui->btn_fitToWindow->setStyleSheet(ilo::fitToWindowStyle(on));
    applyAspectMode(on ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
}

void MainWindow::on_btn_expandScene_clicked()
{
    onToggleLiveWindow();
}

void MainWindow::remapAllOverlays(const QRectF &oldFrame, const QRectF &newFrame)
{
    // The render thread samples through each overlay's own geometry snapshot, so moving the
    // overlays needs no pause.
    for (ilo::Group &group : m_core.groups)
        ilo::remapGroupOverlay(group, m_carousel, oldFrame, newFrame);
}

void MainWindow::onToggleLiveWindow()
{
    if (!m_liveWindow || !m_carousel)
        return;
    if (is3DActive()) {
        toggleLiveWindowWith3DView();
        return;
    }
    VideoSceneItem *item = m_carousel->getCurrentVideoItem();
    // Measured before the carousel changes its parent, as the old picture rectangle is gone
    // afterwards.
    const QRectF oldRect = item ? item->getRenderedFrameRect(m_carousel->viewport()->size())
                                : QRectF();
    QVBoxLayout *layout = m_liveWindow->viewLayout();
    // Keeps eventFilter from remapping for the resizes caused by the move itself; otherwise the
    // overlays would be remapped there and again below.
    m_togglingLiveWindow = true;
    if (!m_liveWindowShown) {
        // Parent and geometry are remembered before the carousel is detached, since the way back
        // needs both.
        m_carouselHomeParent = m_carousel->parentWidget();
        m_carouselHomeGeometry = m_carousel->geometry();
        m_carousel->setParent(nullptr);
        if (layout)
            layout->addWidget(m_carousel);
        m_liveWindow->resize(1280, 720);
        m_liveWindow->show();
        m_carousel->show();
        m_liveWindowShown = true;
    } else {
        if (layout)
            layout->removeWidget(m_carousel);
        m_liveWindow->hide();
        // Falls back to the main window if the remembered parent no longer exists. Changing the
        // parent hides a widget in Qt, hence the show() below.
        m_carousel->setParent(m_carouselHomeParent ? m_carouselHomeParent.data() : this);
        m_carousel->setGeometry(m_carouselHomeGeometry);
        m_carousel->show();
        m_liveWindowShown = false;
    }
    // Lets pending layout and resize events run while the flag is still set, so that the new
    // rectangle is measured at the final size.
    QCoreApplication::processEvents();
    m_togglingLiveWindow = false;
    item = m_carousel->getCurrentVideoItem();
    const QRectF newRect = item ? item->getRenderedFrameRect(m_carousel->viewport()->size())
                                : QRectF();
    // An empty rectangle, as when there is no current item, gives no picture to map from or to, so
    // the overlays stay untouched.
    if (!oldRect.isEmpty() && !newRect.isEmpty() && oldRect != newRect)
        remapAllOverlays(oldRect, newRect);
    m_carousel->viewport()->update();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A resized live window resizes the carousel's viewport: the overlays keep their place on
    // the picture. (Toggling remaps once itself; this follows the operator's resizing.)
    if (m_liveWindowShown && !m_togglingLiveWindow && m_carousel
        && watched == m_carousel->viewport() && event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        VideoSceneItem *item = m_carousel->getCurrentVideoItem();
        // Qt gives an invalid old size when there was no earlier one, and then there is nothing to
        // map from. The event is passed on in either case.
        if (item && resize->oldSize().isValid())
            remapAllOverlays(item->getRenderedFrameRect(resize->oldSize()),
                             item->getRenderedFrameRect(resize->size()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateGroupProfileTargets()
{
    if (!m_speedWindow)
        return;
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || group->currentScene < 0 || group->currentScene >= group->scenes.size()) {
        // Empty targets detach the panel from the previous scene when no valid scene is selected.
        m_speedWindow->updateTargetSpeed({}, {});
        return;
    }
    const ilo::Scene_S &scene = group->scenes.at(group->currentScene);
    m_speedWindow->updateTargetSpeed(
        sceneSideSpeedTarget(&m_core, group->id, group->currentScene, true,
                             scene.left.selectedPreset),
        sceneSideSpeedTarget(&m_core, group->id, group->currentScene, false,
                             scene.right.selectedPreset));
}

// Stores the edit for the preset selected on one side of the current scene. With no group, no
// valid scene or no entry for that preset, the edit is dropped silently.
void MainWindow::storeFrameEdit(bool left, const FrameEditParams &params)
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || group->currentScene < 0 || group->currentScene >= group->scenes.size())
        return;
    // Held through the lookup and the write, so the entry cannot be changed in between by code
    // that takes the same mutex.
    QMutexLocker lock(&m_core.parameterMutex);
    ilo::Scene_S &scene = group->scenes[group->currentScene];
    ilo::PanelData &side = left ? scene.left : scene.right;
    // Only an existing entry is edited: a new one would change the map the render thread reads,
    // which happens only inside a render pause.
    const auto entry = side.instances.find(side.selectedPreset);
    if (side.selectedPreset.isNull() || entry == side.instances.end())
        return;
    entry->frameEditParams = params;
}
