// Automatic scene shifting: the settings dialog of the loop button, the wait and fade timers, and
// making each shift's targets the groups' current scenes. The choices are made in live/autoshift.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/autoshift.h"
#include "live/autoshiftdialog.h"
#include "live/groupsceneitem.h"
#include "live/overlayremap.h"
#include "live/periodcyclerecording.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/scenesides.h"
#include "live/videosceneitem.h"
#include "shell/artnetcomponents.h"

#include <QDebug>
#include <QMutexLocker>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

// Two timers take turns here: the single-shot wait timer picks the target scenes and raises the
// transition flag, then the repeating fade timer advances the progress until the targets become
// current and the next wait starts. Their shared state lives in m_core, where the render thread
// uses it too, so the target list is rewritten only while a RendererPauseGuard holds that thread
// at its safe point. Both timers are created by the first successful start, and the two timeout
// handlers do nothing more once autoShiftEnabled is off.
const QString kLoopStyle = QStringLiteral(
    "QPushButton { background-color: %1; color: rgb(255,255,255); "
    "border: 2px solid rgba(150, 150, 150,120); border-radius: 5px; width: 40px; height: 40px; "
    "padding: 0px; }"
    "QPushButton:hover { background-color: rgba(240, 130, 32, 100); }"
    "QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }");

QString unclickedLoopSSheet() { return kLoopStyle.arg(QStringLiteral("rgb(45,45,45)")); }
QString clickedLoopSSheet() { return kLoopStyle.arg(QStringLiteral("rgb(227,128,58)")); }

bool isAllGroupsSelected(const Core &core)
{
    // The selected index can be negative or past the end of the list, so it is range-checked
    // before at(), which requires a valid index.
    const int g = core.selectedGroupIndex.load();
    return g >= 0 && g < core.groups.size() && core.groups.at(g).isAllGroups;
}

} // namespace

void MainWindow::initializeAutoShift()
{
    ui->btn_Loop->setStyleSheet(unclickedLoopSSheet());
    // A period-cycle recording asks for shifting from inside the record window's signal.
    m_artNet->setAutoShiftStarter([this] { startAutoShift(); });
}

// Gives null for a null id, an id not in the library and a preset that is not a VideoPreset, so
// callers must test the result. The library keeps ownership of the preset.
Core::VideoPreset *MainWindow::videoPreset(const QUuid &id) const
{
    if (id.isNull())
        return nullptr;
    const auto it = m_core.presetLibrary.find(id);
    return it == m_core.presetLibrary.end() ? nullptr
                                            : dynamic_cast<Core::VideoPreset *>(it->second.get());
}

void MainWindow::on_btn_Loop_clicked()
{
    AutoShiftSettings stored;
    stored.enabled = m_core.autoShiftEnabled;
    stored.inPeriods = m_core.waitInPeriods;
    stored.seconds = m_core.autoShiftWaitSeconds;
    stored.periods = m_core.autoShiftPeriods;
    stored.waitOnEmptyScreens = m_core.waitOnEmptyScreens;
    stored.randomTransition = m_core.randomTransition;
    stored.transition = m_core.autoShiftTransition.load();
    QStringList transitions;
    for (int i = 0; i < ui->comboBox->count(); ++i)
        transitions.append(ui->comboBox->itemText(i));

    AutoShiftDialog dialog(stored, transitions, ilo::realGroupCount(m_core.groups), this);
    dialog.setObjectName(QStringLiteral("autoShiftDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const AutoShiftSettings s = dialog.settings();
    m_core.waitInPeriods = s.inPeriods;
    // Only the length belonging to the chosen mode is stored; the other mode keeps its earlier
    // value and shows it when the dialog opens again.
    if (s.inPeriods)
        m_core.autoShiftPeriods = s.periods;
    else
        m_core.autoShiftWaitSeconds = s.seconds;
    m_core.randomTransition = s.randomTransition;
    // An index outside the known transitions is pulled to the nearest end: -1 becomes 0, and the
    // count itself becomes the last index.
    m_core.autoShiftTransition.store(std::clamp(s.transition, 0, ilo::kShiftTransitionCount - 1));
    m_core.waitOnEmptyScreens = s.waitOnEmptyScreens;
    // The settings must be stored before this call, because starting computes the first wait from
    // them. Accepting the dialog while shifting already runs restarts it from the first scenes.
    if (s.enabled)
        startAutoShift();
    else
        stopAutoShift(tr("automatic scene shifting was switched off"));
}

// Puts the groups back to their first scene and begins with a wait, not a fade. With no groups, or
// when the busy output makes it refuse, it returns before changing any shifting state.
void MainWindow::startAutoShift()
{
    if (m_core.groups.isEmpty())
        return;
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint()))
        return;
    // Both timers are created together, so testing one is enough; later starts reuse them.
    if (!m_autoShiftWaitTimer) {
        m_autoShiftWaitTimer = new QTimer(this);
        m_autoShiftWaitTimer->setSingleShot(true);
        connect(m_autoShiftWaitTimer, &QTimer::timeout, this, &MainWindow::onAutoShiftWaitTimeout);
        m_autoShiftFadeTimer = new QTimer(this);
        m_autoShiftFadeTimer->setInterval(ilo::kShiftFadeIntervalMs);
        connect(m_autoShiftFadeTimer, &QTimer::timeout, this, &MainWindow::onAutoShiftFadeStep);
    }
    m_autoShiftWaitTimer->stop();
    m_autoShiftFadeTimer->stop();

    const int selected = m_core.selectedGroupIndex.load();
    // A shared shift gives the groups one common scene index, so the real groups are first padded
    // to equal scene counts. With the all-groups entry selected, only that entry's own scenes are
    // shifted and no padding is needed.
    if (!isAllGroupsSelected(m_core)) {
        QMutexLocker lock(&m_core.parameterMutex);
        ilo::padRealGroupsToSameSceneCount(m_core.groups);
    }
    for (int i = 0; i < m_core.groups.size(); ++i) {
        Core::Group &group = m_core.groups[i];
        // The selected group is left to the block below, which has to bring the carousel along as
        // well. For a group without scenes, -1 stands for no current scene.
        if (i != selected)
            group.currentScene = group.scenes.isEmpty() ? -1 : 0;
    }
    // The list runs parallel to m_core.groups, and -1 means no target: three groups give -1, -1,
    // -1.
    m_core.autoShiftTargetScenes = QList<int>(m_core.groups.size(), -1);
    m_core.autoShiftInTransition.store(false);
    m_core.autoShiftFadeProgress.store(0);
    m_core.autoShiftEnabled = true;

    if (selected >= 0 && selected < m_core.groups.size()) {
        Core::Group &group = m_core.groups[selected];
        // Padding may have added scenes, so the carousel can hold, say, 3 tiles for a group that
        // now has 5 scenes. It is then rebuilt through onGroupTabChanged; otherwise a switch to
        // scene 0 is enough.
        if (m_carousel->getTotalItemCount() != group.scenes.size()) {
            if (GroupSceneItem *item = group.displayItem) {
                // A carousel that cannot be moved counts as an expanded scene. This state and the
                // overlay's placement are saved before the carousel gives up the overlay.
                group.sceneIsExpanded = !m_carousel->getMovementState();
                if (m_carousel->getActiveGroupItem() == item)
                    m_carousel->detachGroupPreservingSceneGeometry();
                ilo::storeOverlayPlacement(group);
                m_carousel->setActiveGroupItem(nullptr);
            }
            group.currentScene = 0;
            onGroupTabChanged(selected);
        } else if (!group.scenes.isEmpty()) {
            onSceneButtonClicked(0);
            group.currentScene = 0;
        }
    }
    ui->btn_Loop->setStyleSheet(clickedLoopSSheet());
    m_autoShiftWaitTimer->start(computeAutoShiftWaitMs());
}

// Unlike starting, stopping goes through even when the render thread does not pause in time: flags
// and timers are switched off regardless, and only the target list is then left as it was.
void MainWindow::stopAutoShift(const QString &cause)
{
    const RendererPauseGuard pause(m_renderThread);
    if (m_artNet) {
        m_artNet->endPeriodCycleRecording(cause);
    } else if (m_core.periodCycleRecording.load()) {
        m_core.periodCycleRecording.store(false);
        m_core.periodCycleShifts.store(0);
        m_core.recording.store(false);
    }
    m_core.autoShiftEnabled = false;
    m_core.autoShiftInTransition.store(false);
    m_core.autoShiftFadeProgress.store(0);
    if (m_autoShiftWaitTimer)
        m_autoShiftWaitTimer->stop();
    if (m_autoShiftFadeTimer)
        m_autoShiftFadeTimer->stop();
    // This reads the target list to find the presets to pause, so it has to run before the list is
    // filled with -1.
    pauseAutoShiftVideoContexts();
    // The render thread ignores the targets once the fade flag is off; the list itself is only
    // rewritten while the thread is held.
    if (pause.reachedSafePoint())
        m_core.autoShiftTargetScenes.fill(-1);
    if (ui)
        ui->btn_Loop->setStyleSheet(unclickedLoopSSheet());
}

int MainWindow::computeAutoShiftWaitMs() const
{
    ilo::AutoShiftWait wait;
    wait.inPeriods = m_core.waitInPeriods;
    wait.seconds = m_core.autoShiftWaitSeconds;
    wait.periods = m_core.autoShiftPeriods;
    wait.periodCycleRecording = m_core.periodCycleRecording.load();
    // A period-cycle recording needs the period length even when the user's setting is in seconds,
    // so either condition fetches it.
    if (wait.inPeriods || wait.periodCycleRecording)
        wait.periodFrames = ilo::autoShiftPeriodFrames(m_core);
    wait.frameIntervalMs = m_core.frameIntervalMs();
    return ilo::autoShiftWaitMs(wait);
}

int MainWindow::findNextAutoShiftScene(const Core::Group &group) const
{
    return ilo::nextAutoShiftScene(group, m_core.waitOnEmptyScreens);
}

int MainWindow::findNextSharedAutoShiftScene() const
{
    return ilo::nextSharedAutoShiftScene(m_core.groups, m_core.waitOnEmptyScreens);
}

// The wait timer is single-shot, so each path that starts no fade must start it again while
// shifting is enabled, or shifting would stand still.
void MainWindow::onAutoShiftWaitTimeout()
{
    if (!m_core.autoShiftEnabled)
        return;
    if (m_core.groups.isEmpty()) {
        m_autoShiftWaitTimer->start(computeAutoShiftWaitMs());
        return;
    }
    const RendererPauseGuard pause(m_renderThread);
    if (!pause.reachedSafePoint()) {
        // A busy output skips this shift; the next wait tries again.
        qWarning().noquote() << "[AUTOSHIFT] output did not pause in time; shift postponed";
        m_autoShiftWaitTimer->start(computeAutoShiftWaitMs());
        return;
    }
    const int selected = m_core.selectedGroupIndex.load();
    ilo::ShiftTargets shift;
    if (isAllGroupsSelected(m_core)) {
        const int t = findNextAutoShiftScene(m_core.groups.at(selected));
        shift = ilo::singleShiftTargets(m_core.groups, selected, t);
    } else {
        shift = ilo::sharedShiftTargets(m_core.groups, findNextSharedAutoShiftScene());
    }
    m_core.autoShiftTargetScenes = shift.targets;
    if (!shift.due) {
        m_autoShiftWaitTimer->start(computeAutoShiftWaitMs());
        return;
    }
    if (m_core.randomTransition) {
        // bounded() excludes its upper limit, so the draw lies between 0 and the count minus 1.
        // The current transition is passed on with it, since the next one is chosen from both.
        const int drawn = int(QRandomGenerator::global()->bounded(ilo::kShiftTransitionCount));
        m_core.autoShiftTransition.store(
            ilo::nextShiftTransition(m_core.autoShiftTransition.load(), drawn));
    }
    // The targets, the transition and the zero progress are in place before the flag goes up, so
    // the fade does not begin with leftovers of the last shift.
    m_core.autoShiftFadeProgress.store(0);
    m_core.autoShiftInTransition.store(true);
    m_autoShiftFadeTimer->start();
}

void MainWindow::onAutoShiftFadeStep()
{
    if (!m_core.autoShiftEnabled) {
        m_autoShiftFadeTimer->stop();
        return;
    }
    const ilo::ShiftFadeStep next = ilo::nextShiftFadeStep(m_core.autoShiftFadeProgress.load());
    m_core.autoShiftFadeProgress.store(next.step);
    // When the output was busy the fade stays at its end and the next tick tries again.
    if (next.finished && finalizeAutoShiftTransition())
        m_autoShiftFadeTimer->stop();
}

// Returns false with the shift untouched when the render thread does not pause, which lets the
// fade timer call it again. On success it starts the next wait itself.
bool MainWindow::finalizeAutoShiftTransition()
{
    const RendererPauseGuard pause(m_renderThread);
    if (!pause.reachedSafePoint()) {
        qWarning().noquote() << "[AUTOSHIFT] output did not pause in time; shift not finished yet";
        return false;
    }
    m_core.autoShiftInTransition.store(false);
    m_core.autoShiftFadeProgress.store(0);
    pauseAutoShiftVideoContexts();

    const int selected = m_core.selectedGroupIndex.load();
    // The loop works on its own copy of the targets, so calls made inside it cannot change what it
    // walks through. The smaller size is the limit: with 4 groups and 3 targets, only groups 0 to
    // 2 are visited.
    const QList<int> targets = m_core.autoShiftTargetScenes;
    const int count = int(std::min(m_core.groups.size(), targets.size()));
    for (int i = 0; i < count; ++i) {
        Core::Group &group = m_core.groups[i];
        const int t = targets.at(i);
        if (t < 0 || t >= group.scenes.size() || t == group.currentScene)
            continue;
        // Groups other than the selected one are not on show in the carousel, so changing their
        // index is enough.
        if (i != selected) {
            group.currentScene = t;
            continue;
        }
        // This must come before currentScene is changed, because it looks up the outgoing scene to
        // stop its presets' main contexts.
        if (const ilo::Scene_S *current = ilo::currentScene(group)) {
            if (Core::VideoPreset *left = videoPreset(current->left.selectedPreset))
                left->stopContext(QStringLiteral("Main_Left"));
            if (Core::VideoPreset *right = videoPreset(current->right.selectedPreset))
                right->stopContext(QStringLiteral("Main_Right"));
        }
        group.currentScene = t;
        m_sceneButtons->setActiveScene(t);
        showSceneInCarousel(t); // no animation, no signals
        // The null image clears the tile's frame, so it shows no old picture until a new one is
        // set.
        if (VideoSceneItem *tile = m_carousel->getCurrentVideoItem())
            tile->setFrame(QImage());
        GroupSceneItem *overlay = m_carousel->getActiveGroupItem();
        if (overlay && overlay->parentItem())
            m_carousel->attachGroupToCurrentItem();
        displayAnimationButtons();
        refreshSidePanels();
    }
    m_core.autoShiftTargetScenes.fill(-1);

    if (m_core.periodCycleRecording.load() && m_core.recording.load()
        && m_core.periodCycleShifts.load() > 0) {
        // fetch_sub returns the value before the subtraction, so taking 1 off gives the shifts
        // left: from 3, 2 remain; from 1, none, and the recording ends. This happens before the
        // next wait is computed, which depends on the recording flag.
        if (m_core.periodCycleShifts.fetch_sub(1) - 1 == 0) {
            m_core.periodCycleRecording.store(false);
            m_core.recording.store(false);
        }
    }
    if (m_core.autoShiftEnabled)
        m_autoShiftWaitTimer->start(computeAutoShiftWaitMs());
    return true;
}

// Pauses the shift contexts of the target scenes' presets, which are named apart from the main
// contexts of the current scene. Entries of -1 or past a group's scenes are skipped, so a cleared
// list makes this a no-op.
void MainWindow::pauseAutoShiftVideoContexts()
{
    const QList<int> targets = m_core.autoShiftTargetScenes;
    const int count = int(std::min(m_core.groups.size(), targets.size()));
    for (int i = 0; i < count; ++i) {
        const Core::Group &group = m_core.groups.at(i);
        const int t = targets.at(i);
        if (t < 0 || t >= group.scenes.size())
            continue;
        const ilo::Scene_S &scene = group.scenes.at(t);
        if (Core::VideoPreset *left = videoPreset(scene.left.selectedPreset))
            left->pauseContext(QStringLiteral("Shift_Left"));
        if (Core::VideoPreset *right = videoPreset(scene.right.selectedPreset))
            right->pauseContext(QStringLiteral("Shift_Right"));
    }
}
