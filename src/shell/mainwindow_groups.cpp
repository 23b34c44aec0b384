// Groups, group tabs and scenes: which group the carousel shows, the "All Groups" entry, adding,
// removing and selecting scenes, and the display controls of the selected scene (crossfader,
// automatic fade, transition, expansion, fit to window, overlay snapshots).

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "shell/ledgridpolygons.h"
#include "live/groupsceneitem.h"
#include "live/overlayremap.h"
#include "live/view3d/scenecarouselview3d.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/scenesides.h"
#include "live/videosceneitem.h"
#include "platform/ilolog.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace {

// Keeps the group list, the tab strip, the carousel and the render thread in step. A change of
// group or scene first pauses the renderer and gives up untouched if that fails; then it alters
// the model, refreshes the side panels and decides whether the output has to run. Each group owns
// a display item and a preview item, and the display item is registered with the render thread
// under the group's id. Placements outlive those items as snapshots under the same id, so rebuilt
// items can return to their place.
constexpr int kAllGroupsSceneCount = 20;
// How long a start waits for a render thread that is still winding down from a stop.
constexpr int kWindingDownWaitMs = 5000;

} // namespace

QString MainWindow::busyRefusalText()
{
    return tr("The output is busy and did not pause in time; nothing was changed. "
              "Please try again.");
}

// Turns the guard's answer round: true means the user has been told and the caller must return
// before it changes anything.
bool MainWindow::refusedAsBusy(bool reachedSafePoint)
{
    if (reachedSafePoint)
        return false;
    Core::ShowMessage(busyRefusalText());
    return true;
}

// The two indexes differ because the "All Groups" entry is last in the list but its tab comes
// first. With groups A, B and that entry, tab 0 stands for index 2 and tab 1 for index 0.
int MainWindow::tabIndexToGroupIndex(int tab) const
{
    return ilo::tabIndexToGroupIndex(m_core.groups, tab);
}

int MainWindow::groupIndexToTabIndex(int group) const
{
    return ilo::groupIndexToTabIndex(m_core.groups, group);
}

void MainWindow::normalizeGroupSelection()
{
    m_core.selectedGroupIndex.store(
        ilo::normalizeGroupSelection(m_core.groups, m_core.selectedGroupIndex.load()));
}

void MainWindow::connectGroupTabs()
{
    // Several paths call this again after a switch. Qt::UniqueConnection turns the repeats into
    // no-ops; without it one tab click would run the switch several times.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this,
            &MainWindow::onGroupTabWidgetChanged, Qt::UniqueConnection);
}

void MainWindow::onGroupTabWidgetChanged(int tab)
{
    // A strip without tabs reports -1, which matches no group and is ignored.
    const int group = tabIndexToGroupIndex(tab);
    if (group >= 0)
        onGroupTabChanged(group);
}

void MainWindow::applyRenderResolution(ilo::RenderResolution resolution)
{
    m_core.resolution.store(resolution);
    // The call may come from elsewhere than the combo box, so the matching item is selected here.
    // Signals are blocked because the box's own slot would call this method again.
    for (int i = 0; i < ui->cbox_Resolution->count(); ++i) {
        const QVariant data = ui->cbox_Resolution->itemData(i);
        if (data.isValid() && data.value<ilo::RenderResolution>() == resolution) {
            const QSignalBlocker block(ui->cbox_Resolution);
            ui->cbox_Resolution->setCurrentIndex(i);
            break;
        }
    }
    const QSize sampleSize = Core::getResolutionSize(resolution);
    for (Core::Group &group : m_core.groups) {
        if (group.displayItem)
            group.displayItem->setSamplePictureSize(sampleSize);
    }
}

void MainWindow::applyAspectMode(Qt::AspectRatioMode mode)
{
    // Remembered as well as applied, because createGroupItems gives the mode to items made later.
    m_aspectMode = mode;
    if (m_carousel)
        m_carousel->setAspectRatioModeForAll(mode);
    for (Core::Group &group : m_core.groups) {
        if (group.displayItem)
            group.displayItem->setAspectRatioMode(mode);
        if (auto *preview = dynamic_cast<GroupSceneItem *>(group.previewItem))
            preview->setAspectRatioMode(mode);
    }
}

// Makes both items of a group and overwrites its two pointers, so items it already had must go
// through deleteGroupItems first. The display item stays hidden until onGroupTabChanged shows the
// selected group; the preview is not put into a scene here.
void MainWindow::createGroupItems(Core::Group &group, const QList<QPolygonF> &polygons,
                                  const QSize &frameSize)
{
    const QSize sampleSize = Core::getResolutionSize(m_core.resolution.load());
    auto *item = new GroupSceneItem(polygons, frameSize);
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
                   | QGraphicsItem::ItemSendsGeometryChanges);
    item->setSamplePictureSize(sampleSize);
    item->setAspectRatioMode(m_aspectMode);
    // Colours handed over late (queued before the render thread stopped) may find the item
    // outliving this window.
    item->setColorsHandedOverHandler([window = QPointer<MainWindow>(this), item] {
        if (window)
            window->onGroupColorsHandedOver(item);
    });
    item->setVisible(false);
    if (m_carousel && m_carousel->scene())
        m_carousel->scene()->addItem(item);
    auto *preview = new GroupSceneItem(polygons, frameSize);
    preview->setAspectRatioMode(m_aspectMode);
    group.displayItem = item;
    group.previewItem = preview;
    // From here on the render thread can reach the item through its link, so this comes once the
    // item is fully set up. deleteGroupItems takes the entry out again before the item dies.
    m_renderThread->ledTargets().setTarget(group.id, item->link());
}

void MainWindow::deleteGroupItems(Core::Group &group)
{
    // The target goes first, so that the render thread finds no entry for the group while its item
    // is being deleted.
    m_renderThread->ledTargets().removeTarget(group.id);
    if (group.displayItem) {
        // The carousel keeps a plain pointer to the active overlay and must let go of it before
        // the item is deleted.
        if (m_carousel && m_carousel->getActiveGroupItem() == group.displayItem)
            m_carousel->setActiveGroupItem(nullptr);
        if (QGraphicsScene *scene = group.displayItem->scene())
            scene->removeItem(group.displayItem);
        delete group.displayItem;
        group.displayItem = nullptr;
    }
    delete group.previewItem;
    group.previewItem = nullptr;
}

void MainWindow::rebuildGroupTabs()
{
    // Removing the current tab makes the next one current. Unblocked, every step of this loop
    // would switch the shown group.
    const QSignalBlocker block(ui->tabWidget);
    while (ui->tabWidget->count() > 0) {
        // removeTab only takes the page out of the widget and does not delete it, so the page is
        // fetched before and deleted after.
        QWidget *page = ui->tabWidget->widget(0);
        ui->tabWidget->removeTab(0);
        delete page;
    }
    for (int tab = 0; tab < m_core.groups.size(); ++tab) {
        const int index = tabIndexToGroupIndex(tab);
        ui->tabWidget->addTab(new QWidget, m_core.groups.at(index).name);
    }
}

void MainWindow::appendAllGroupsEntry()
{
    // There is at most one such entry, and none for an empty list, as it would have no LEDs to
    // show.
    if (ilo::allGroupsEntryIndex(m_core.groups) >= 0 || m_core.groups.isEmpty())
        return;
    Core::Group entry;
    // The entry kept by removeAllGroupsEntry is used once: its scenes and placement come back, and
    // the flag is cleared so that a later call does not bring in the same copy.
    const bool fromSaved = m_hasSavedAllGroups;
    if (fromSaved) {
        entry = m_savedAllGroups;
        m_hasSavedAllGroups = false;
    }
    entry.isAllGroups = true;
    entry.name = QStringLiteral("All Groups");
    entry.displayItem = nullptr;
    entry.previewItem = nullptr;
    entry.corvanes = {};

    // Every group's LEDs where the patch canvas holds them, as in the group's own tab, so that
    // a picture lands on the same LEDs under either tab. Only when some group has no canvas
    // outlines do all of them fall back to grid squares, which keeps one coordinate space.
    QList<QPolygonF> polygons;
    // The frame grows to the largest width and the largest height met: sizes 640 x 480 and 320 x
    // 600 give 640 x 600. The loop ends at the first group without outlines, and what was gathered
    // so far is thrown away below.
    QSize frame(0, 0);
    bool onCanvas = true;
    for (int i = 0; i < m_core.groups.size() && onCanvas; ++i) {
        QSize size;
        polygons += groupLedPolygons(m_core.groups[i], i, size, &onCanvas);
        frame = frame.expandedTo(size);
    }
    if (!onCanvas) {
        polygons.clear();
        frame = QSize(0, 0);
        for (const Core::Group &group : std::as_const(m_core.groups))
            ilo::appendGridLedPolygons(group, polygons, frame);
    }
    createGroupItems(entry, polygons, frame);
    // The placement stored in the entry is applied first. A snapshot held for the same id then
    // replaces it, scaled to the carousel's present size.
    if (fromSaved && !entry.displayRect.isEmpty() && entry.displayScale > 0) {
        entry.displayItem->setGeometry(entry.displayRect);
        entry.displayItem->setRotation(entry.displayRotation);
        entry.displayItem->setScale(entry.displayScale);
        entry.displayItem->setPos(entry.displayPos);
    }
    applyGsiGeometrySnapshot(entry);
    // A new entry has no scenes and gets a full set of empty ones; a restored entry keeps its own.
    if (entry.scenes.isEmpty())
        entry.scenes = QList<ilo::Scene_S>(kAllGroupsSceneCount);
    if (entry.currentScene < 0 || entry.currentScene >= entry.scenes.size())
        entry.currentScene = 0;
    // The list receives a copy, item pointers included. Whatever is set on the local entry after
    // this line would not reach the list.
    m_core.groups.append(entry);
    normalizeGroupSelection();
    const QSignalBlocker block(ui->tabWidget);
    ui->tabWidget->insertTab(0, new QWidget, tr("All Groups"));
}

void MainWindow::removeAllGroupsEntry(bool updateTabs)
{
    const int index = ilo::allGroupsEntryIndex(m_core.groups);
    if (index < 0)
        return;
    const bool wasSelected = m_core.selectedGroupIndex.load() == index;
    Core::Group &entry = m_core.groups[index];
    // The placement has to be read while the display item still exists. It is also copied into the
    // entry's own fields, since the entry is what gets kept.
    captureGsiGeometrySnapshot(entry);
    if (entry.displayItem) {
        const GsiGeometrySnapshot snapshot = m_gsiSnapshots.value(entry.id);
        if (snapshot.valid) {
            entry.displayRect = snapshot.rect;
            entry.displayPos = snapshot.pos;
            entry.displayScale = snapshot.scale;
            entry.displayRotation = snapshot.rotation;
        } else {
            ilo::storeOverlayPlacement(entry);
        }
    }
    deleteGroupItems(entry);
    // Copied after the items are deleted, so the kept entry holds null pointers and not dangling
    // ones. The reference refers into the list and must not be used once removeAt has run.
    m_savedAllGroups = entry;
    m_hasSavedAllGroups = true;
    m_core.groups.removeAt(index);
    normalizeGroupSelection();
    // With updateTabs false only the model changes, and the strip and the shown group are left to
    // the caller.
    if (!updateTabs)
        return;
    {
        const QSignalBlocker block(ui->tabWidget);
        // The strip still holds the extra tab only when it has more tabs than there are groups
        // left: 3 tabs against 2 groups removes tab 0. The tab is chosen with signals blocked, and
        // the switch to group 0 follows as one explicit call below.
        if (ui->tabWidget->count() > m_core.groups.size()) {
            QWidget *page = ui->tabWidget->widget(0);
            ui->tabWidget->removeTab(0);
            delete page;
        }
        if (wasSelected && !m_core.groups.isEmpty())
            ui->tabWidget->setCurrentIndex(0);
    }
    if (wasSelected && !m_core.groups.isEmpty())
        onGroupTabChanged(0);
    connectGroupTabs();
}

void MainWindow::onGroupTabChanged(int g)
{
    if (g < 0 || g >= m_core.groups.size())
        return;
    // Held until the method returns, early returns included, so the renderer does not run on while
    // overlays and tiles are being swapped.
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint())) {
        // The model and the carousel stay on the shown group: so does the tab strip.
        const int shown = m_core.selectedGroupIndex.load();
        if (shown >= 0 && shown < m_core.groups.size()) {
            const QSignalBlocker block(ui->tabWidget);
            ui->tabWidget->setCurrentIndex(groupIndexToTabIndex(shown));
        }
        return;
    }
    const int previous = m_core.selectedGroupIndex.load();
    if (previous != g && previous >= 0 && previous < m_core.groups.size()) {
        Core::Group &p = m_core.groups[previous];
        // The movement state is the opposite of expanded. It is saved along with the overlay's
        // placement while the carousel still shows the outgoing group; both would be lost once the
        // tiles are cleared.
        p.sceneIsExpanded = !m_carousel->getMovementState();
        if (GroupSceneItem *item = p.displayItem) {
            if (m_carousel->getActiveGroupItem() == item)
                m_carousel->detachGroupPreservingSceneGeometry();
            // Its place on the picture, not where the ring or the expand animation shows it.
            ilo::storeOverlayPlacement(p);
            m_carousel->setActiveGroupItem(nullptr);
        }
    }
    // No overlay may stay on a tile that is about to go (re-selecting the shown group included).
    if (GroupSceneItem *active = m_carousel->getActiveGroupItem()) {
        if (active->parentItem())
            m_carousel->detachGroupPreservingSceneGeometry();
    }
    m_carousel->setActiveGroupItem(nullptr);
    // A QGraphicsItem deletes its children. An overlay still parented to a tile would be destroyed
    // by clearAllScenes and leave its group with a dangling displayItem.
    for (Core::Group &other : m_core.groups) {
        if (other.displayItem && other.displayItem->parentItem())
            other.displayItem->setParentItem(nullptr);
    }
    m_carousel->clearAllScenes();
    m_core.selectedGroupIndex.store(g);
    for (int i = 0; i < m_core.groups.size(); ++i) {
        GroupSceneItem *item = m_core.groups[i].displayItem;
        if (!item)
            continue;
        // An item made while there was no carousel scene joins it here. After this loop only the
        // overlay of group g is visible.
        if (item->scene() != m_carousel->scene())
            m_carousel->scene()->addItem(item);
        item->setVisible(i == g);
    }
    Core::Group &group = m_core.groups[g];
    if (group.scenes.isEmpty()) {
        m_carousel->setLoadingState(false);
        // A running recording keeps the output going (see startOrStopRenderThread).
        if (m_renderThread->isRunning() && !m_core.recording.load()) {
            // The flag records that the running thread is on its way out. startRenderThread relies
            // on it to tell such a thread from one that goes on working.
            m_renderThread->Stop();
            m_renderStopRequested = true;
        }
        updateSceneButtonsLayout();
        refreshSidePanels();
        connectGroupTabs();
        return;
    }
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        group.currentScene = 0;
    m_carousel->setLoadingState(true);
    // Tiles are numbered from 1 for the user, while scenes are indexed from 0: tile 3 shows
    // scenes[2].
    for (int i = 0; i < group.scenes.size(); ++i)
        m_carousel->addScene(new VideoSceneItem(i + 1));
    updateSceneButtonsLayout();
    m_carousel->switchToSceneInstant(group.currentScene);
    m_sceneButtons->setActiveScene(group.currentScene);

    group.sceneIsExpanded = true;
    if (GroupSceneItem *item = group.displayItem) {
        // Without a parent the position and scale below are scene coordinates, which is how they
        // were stored. An empty rectangle means no geometry has been stored, and the item keeps
        // the one it was made with. The attachment to the tile must come after this.
        item->setParentItem(nullptr);
        if (!group.displayRect.isEmpty())
            item->setGeometry(group.displayRect);
        item->setRotation(group.displayRotation);
        item->setScale(group.displayScale);
        item->setPos(group.displayPos);
        item->setDesignGeometry(group.displayPos, group.displayScale);
        m_carousel->setActiveGroupItem(item);
    }
    {
        // Blocked so that expanding the tile here does not run the slots that answer a user's
        // expand action.
        const QSignalBlocker block(m_carousel);
        m_carousel->setSceneExpandState(true, false);
        // The tile may have been expanded already: the overlay goes onto it either way.
        m_carousel->attachGroupToCurrentItem();
    }
    m_carousel->setLoadingState(false);
    onUpdateButtonState();
    if (VideoSceneItem *tile = m_carousel->getCurrentVideoItem())
        tile->setFrame(QImage());
    refreshSidePanels();
    startOrStopRenderThread();
    connectGroupTabs();
}

void MainWindow::refreshSidePanels()
{
    displayAnimationButtons();
    refreshSideBindings();
    refreshFramePanels();
    updateAnimationButtonSelection();
    // Comes last and can write: edits still pending in the editors are committed into their
    // presets before the editors are bound to the newly selected scene's sides.
    rebindDerivedEditorsToSelectedScene();
}

void MainWindow::startOrStopRenderThread()
{
    // The playlist editor's preview and scheduled playback send through the render thread too.
    // While a live recording runs the output goes on whatever the scenes show: the recording
    // holds what the wire carries, and a patch or scene without an animation neither silences
    // the wire nor leaves the recording waiting for frames that never come.
    if (ilo::anyActiveGroupHasAnimation(m_core.groups) || m_core.playlistEditorVisible.load()
        || m_core.playFromScheduling.load() || m_core.recording.load()) {
        // Passes itself as the method to repeat. If the old thread is still ending, the whole
        // decision is taken afresh later, so an output no longer needed by then is not started.
        startRenderThread(&MainWindow::startOrStopRenderThread);
        return;
    }
    // Nothing needs the output now, so a start this method had put off is dropped. One put off by
    // a different method stays.
    if (m_startOnceEnded == &MainWindow::startOrStopRenderThread)
        m_startOnceEnded = nullptr;
    if (m_renderThread->isRunning() && !m_renderStopRequested) {
        m_renderThread->Stop();
        m_renderStopRequested = true;
    }
}

// Starts the thread unless it already runs. False means the start is put off: the method passed in
// is called from onRenderThreadEnded. True means the thread was started or was running with no
// stop pending.
bool MainWindow::startRenderThread(void (MainWindow::*again)())
{
    if (m_renderThread->isRunning() && m_renderStopRequested) {
        // A thread that did not end within the wait is not waited for again by every later
        // request (a stream of remote messages): the end of its run makes the start.
        if (m_startOnceEnded || !m_renderThread->wait(kWindingDownWaitMs)) {
            if (!m_startOnceEnded)
                qWarning() << "The render thread did not end within 5 s of its stop; the output "
                              "starts again once it has.";
            m_startOnceEnded = again;
            return false;
        }
    }
    m_startOnceEnded = nullptr;
    if (!m_renderThread->isRunning()) {
        // Cleared just before the new run. Left set, startOrStopRenderThread would take the new
        // thread for one already stopped and never stop it.
        m_renderStopRequested = false;
        m_renderThread->start(QThread::InheritPriority);
    }
    return true;
}

void MainWindow::onRenderThreadEnded()
{
    // The pointer is emptied before the call, because the method called may put off a start again
    // and set it anew.
    if (const auto again = std::exchange(m_startOnceEnded, nullptr))
        (this->*again)();
}

void MainWindow::refreshSceneButtonAnimationStates()
{
    if (!m_sceneButtons)
        return;
    const ilo::Group *group = ilo::selectedGroup(m_core);
    m_sceneButtons->setSceneAnimationFlags(group ? ilo::sceneAnimationFlags(*group)
                                                 : QList<bool>());
}

bool MainWindow::currentSelectedSceneHasAnimation() const
{
    const ilo::Group *group = ilo::selectedGroup(m_core);
    const ilo::Scene_S *scene = group ? ilo::currentScene(*group) : nullptr;
    return scene && ilo::sceneHasAnimation(*scene);
}

void MainWindow::clearCurrentSceneDisplay()
{
    // Checked here again for the queued call from clearSceneDisplayIfEmpty: by the time it runs,
    // the selected scene may have an animation whose picture must stay.
    if (currentSelectedSceneHasAnimation())
        return;
    if (VideoSceneItem *tile = m_carousel->getCurrentVideoItem())
        tile->setFrame(QImage());
    if (GroupSceneItem *overlay = m_carousel->getActiveGroupItem())
        overlay->setLedColors({});
    if (m_view3D)
        m_view3D->ClearLEDColors();
}

void MainWindow::clearSceneDisplayIfEmpty(bool again)
{
    if (currentSelectedSceneHasAnimation())
        return;
    clearCurrentSceneDisplay();
    // The second pass is posted behind what already waits in the event queue, so a late picture or
    // late colours delivered from there are wiped too.
    if (again)
        QMetaObject::invokeMethod(this, [this] { clearCurrentSceneDisplay(); },
                                  Qt::QueuedConnection);
}

void MainWindow::on_btn_AddScene_clicked()
{
    // The count of tiles is also the index of the new scene: with 3 tiles the new one is labelled
    // 4 and becomes scenes[3]. This holds as long as the group has one tile per scene.
    const int n = m_carousel->getTotalItemCount();
    if (n >= ilo::kMaxScenes) {
        Core::ShowMessage(tr("Maximum 100 scenes allowed for performance reasons."));
        return;
    }
    ilo::Group *group = ilo::selectedGroup(m_core);
    const RendererPauseGuard pause(m_renderThread);
    // Without a selected group only a tile is added and no scene data changes, so a renderer that
    // did not pause is no obstacle.
    if (group && refusedAsBusy(pause.reachedSafePoint()))
        return;
    ui->scrArea_Scene->setUpdatesEnabled(false);
    m_carousel->addScene(new VideoSceneItem(n + 1));
    if (group) {
        {
            // The mutex covers just the append, which may move the whole list in memory. It is
            // released before the display work that follows.
            QMutexLocker lock(&m_core.parameterMutex);
            group->scenes.append(ilo::Scene_S());
        }
        group->currentScene = n;
        showSceneInCarousel(n);
    }
    updateSceneButtonsLayout();
    if (group)
        refreshSidePanels();
    ui->scrArea_Scene->setUpdatesEnabled(true);
    ui->scrArea_Scene->update();
}

void MainWindow::on_btn_RemoveScene_clicked()
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    // The last scene cannot be removed; a group that has scenes keeps at least one.
    if (!group || group->scenes.isEmpty() || m_carousel->getTotalItemCount() < 2)
        return;
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint()))
        return;
    // Read before the tile goes, because the carousel's current index may change with the removal.
    // It is asked again further down for the scene to select.
    const int i = m_carousel->getCurrentWindowIndex();
    m_carousel->removeScene(i);
    if (i >= 0 && i < group->scenes.size()) {
        QMutexLocker lock(&m_core.parameterMutex);
        group->scenes.removeAt(i);
        // The editor bindings hold scene indexes and must move along with the list: removing scene
        // 1 turns scene 2 into scene 1. An editor whose binding ends here is reset and forgets its
        // pending edits.
        followDerivedSceneRemoval(group->id, i);
    }
    group->currentScene = std::clamp(m_carousel->getCurrentWindowIndex(), 0,
                                     int(group->scenes.size()) - 1);
    updateSceneButtonsLayout();
    refreshSidePanels();
    startOrStopRenderThread();
}

void MainWindow::onUpdateSelectedSceneParam()
{
    // While a project loads, the carousel's changes of scene are not the user's choice and must
    // not alter the model.
    if (m_core.projectLoading)
        return;
    qCDebug(lcShell) << "onUpdateSelectedSceneParam()";
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group)
        return;
    const int i = m_carousel->getCurrentWindowIndex();
    if (i < 0 || i >= group->scenes.size())
        return;
    const RendererPauseGuard pause(m_renderThread);
    // The carousel has already moved when this slot runs, so a refusal must turn it back. Signals
    // are blocked, or the way back would enter this slot again.
    if (refusedAsBusy(pause.reachedSafePoint())) {
        // The carousel goes back to the scene that stays selected.
        const QSignalBlocker block(m_carousel);
        if (group->currentScene >= 0)
            m_carousel->setCurrentSceneByIndex(group->currentScene, false);
        return;
    }
    // Must run before currentScene changes, as the outgoing scene's presets are looked up through
    // it.
    if (const ilo::Scene_S *previous = ilo::currentScene(*group)) {
        if (Core::VideoPreset *left = videoPreset(previous->left.selectedPreset))
            left->pauseContext(QStringLiteral("Main_Left"));
        if (Core::VideoPreset *right = videoPreset(previous->right.selectedPreset))
            right->stopContext(QStringLiteral("Main_Right"));
    }
    group->currentScene = i;
    refreshSidePanels();
    startOrStopRenderThread();
    // A scene without an animation gets no new frames, so a picture left on its tile would stay
    // there.
    if (!ilo::sceneHasAnimation(group->scenes.at(i))) {
        if (VideoSceneItem *tile = m_carousel->getCurrentVideoItem())
            tile->setFrame(QImage());
    }
}

// ---- display controls ----

void MainWindow::on_checkBox_clicked(bool checked)
{
    m_core.autoFadeRunning.store(checked);
    m_core.fadeBarUpdatePending.store(checked);
}

void MainWindow::onUpdateFadeBarValue()
{
    // An update that arrives after the fade has been switched off must not move the slider any
    // more.
    if (!m_core.autoFadeRunning.load())
        return;
    // crossfaderAtEnd carries the direction from one step to the next: true is passed in as 1, and
    // the direction that comes back is stored for the next call.
    const ilo::FadeStep step =
        ilo::nextFadeStep(ui->horizontalSlider->value(), m_core.crossfaderAtEnd ? 1 : 0);
    ui->horizontalSlider->setValue(step.value);
    m_core.crossfaderAtEnd = step.direction == 1;
    if (step.finished) {
        // setChecked does not emit clicked, so on_checkBox_clicked does not run and both flags are
        // cleared here.
        m_core.autoFadeRunning.store(false);
        m_core.fadeBarUpdatePending.store(false);
        ui->checkBox->setChecked(false);
    }
}

void MainWindow::onUpdateButtonState()
{
    ui->btn_ExpandScene->setIcon(QIcon(m_carousel->getMovementState()
                                           ? QStringLiteral(":/icons/openExpand.png")
                                           : QStringLiteral(":/icons/closeExpand.png")));
}

void MainWindow::onSceneInteractionRequired(bool enabled)
{
    if (ilo::Group *group = ilo::selectedGroup(m_core)) {
        if (group->displayItem)
            group->displayItem->setInteractionEnabled(enabled);
    }
}

// Only records the state in the selected group and does not move the carousel. onGroupTabChanged
// writes the same field for the group it leaves.
void MainWindow::updateCoreExpandState(bool expanded)
{
    const int index = m_core.selectedGroupIndex.load();
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group) {
        qWarning() << "updateCoreExpandState called with invalid group index:" << index;
        return;
    }
    if (group->sceneIsExpanded != expanded) {
        qCDebug(lcShell) << "Updating core.groups[" << index << "].sceneIsExpanded to:" << expanded;
        group->sceneIsExpanded = expanded;
    }
}

void MainWindow::captureGsiGeometrySnapshot(const Core::Group &group)
{
    const GroupSceneItem *item = group.displayItem;
    if (!item)
        return;
    // The design placement is where the overlay belongs on the picture; its momentary position may
    // come from the ring or the expand animation.
    const GroupSceneItem::Placement placed = item->designPlacement();
    GsiGeometrySnapshot snapshot;
    snapshot.rect = placed.rect;
    snapshot.rotation = placed.rotation;
    snapshot.pos = placed.pos;
    snapshot.scale = placed.scale;
    // The size the placement was measured against is kept with it, so that
    // applyGsiGeometrySnapshot can scale to a carousel resized in between.
    snapshot.carouselSize = m_carousel ? m_carousel->size() : QSize();
    snapshot.valid = true;
    // Stored under the group's id and not its index or item, so it survives deleted items and a
    // reordered list. A newer snapshot replaces the older one.
    m_gsiSnapshots.insert(group.id, snapshot);
}

void MainWindow::captureGsiGeometrySnapshots()
{
    for (const Core::Group &group : std::as_const(m_core.groups))
        captureGsiGeometrySnapshot(group);
}

void MainWindow::applyGsiGeometrySnapshot(Core::Group &group)
{
    const auto it = m_gsiSnapshots.constFind(group.id);
    if (it == m_gsiSnapshots.constEnd() || !it->valid)
        return;
    const QSize current = m_carousel ? m_carousel->size() : QSize();
    const GsiGeometrySnapshot s = ilo::scaledSnapshot(*it, current);
    // The sizes differ only when the snapshot was rescaled. Going from 800 x 600 to 1200 x 900
    // logs 1.5 for both factors.
    if (s.carouselSize != it->carouselSize)
        qCDebug(lcShell) << "applyGsiGeometrySnapshot: the carousel size changed,"
                 << "geometry scaled by" << double(current.width()) / it->carouselSize.width()
                 << double(current.height()) / it->carouselSize.height();
    if (!s.rect.isEmpty())
        group.displayRect = s.rect;
    group.displayPos = s.pos;
    group.displayRotation = s.rotation;
    group.displayScale = s.scale;
    // The group's fields are set first and then both items, so the model, the overlay and the
    // preview agree. An item that does not exist gives a null cast and is skipped, which lets this
    // run for a group without items.
    for (QGraphicsItem *graphics : {static_cast<QGraphicsItem *>(group.displayItem),
                                    group.previewItem}) {
        auto *item = dynamic_cast<GroupSceneItem *>(graphics);
        if (!item)
            continue;
        // An empty rectangle carries no geometry, so the item keeps its own, just as displayRect
        // does above; position, rotation and scale are still applied.
        if (!s.rect.isEmpty())
            item->setGeometry(s.rect);
        item->setRotation(s.rotation);
        item->setScale(s.scale);
        item->setPos(s.pos);
        item->setDesignGeometry(s.pos, s.scale);
    }
}
