// MainWindow: the patch hooks. The Patch menu's new, open and save commands (an open inside a
// project says that the opened patch replaces the project's own and saves that one first; one
// outside a project asks whether to save a changed patch first), the
// new-patch dialog, the hooks the patch editor calls, and the hand-over from the editor to live
// control: rebuilding the groups' tabs, display items and scenes from the patch, releasing
// display items while the editor changes groups, discarding the whole patch for a new one, and
// the frame-rate advice after a patch edit.
//
// The render thread reads the groups and their display items without a lock: every change of
// them here happens inside a RendererPauseGuard that reached its safe point, and is refused
// (message, nothing changed) when the pause times out. While the editor is open the output's
// hold (engine/render/outputhold.h) holds the patch editor's reason, so live output stays still
// until the editor creates or closes, whatever else holds or lets go meanwhile; a patch opened
// in the editor stays there, unsent, until then too. The output is held only once a command
// goes ahead, never while its file dialog or question is open, and a running live recording
// ends first, its reason in the Record window: the file never skips time.
//
// Every rebuild of the groups ends on the group that was selected before (by id), noted when
// the editor's visit began or the rebuild started; "All Groups" only when it was the selection
// or the group is gone: a patch edit never switches a running rig to another group's scene.
// And every rebuild keeps the scenes (keepScenesForRebuild): each group's come back with the
// group of the same id, "All Groups"' with its entry, whether the patch is created, opened,
// loaded or new.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "core/model/patchwalk.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "forms/showinfront.h"
#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "patch/channelaccounting.h"
#include "patch/fpssuggestion.h"
#include "patcheditor/patchstartwindow.h"
#include "patcheditor/patchwindow.h"
#include "core/util/safefilename.h"
#include "platform/dialogseam.h"
#include "platform/framememory.h"
#include "scheduling/window/schedulingwindow.h"
#include "shell/appoptions.h"
#include "shell/artnetcomponents.h"
#include "shell/ledgridpolygons.h"
#include "shell/startup/autosavefolder.h"
#include "shell/unsentchannelsnotice.h"
#include "simulation/feed/simledpolygons.h"
#include "simulation/feed/simulationfeed.h"
#include "platform/ilolog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int kPatchSceneCount = 20;

bool hasCorvanes(const QList<Core::Group> &groups)
{
    for (const Core::Group &group : groups) {
        for (const auto &corvane : group.corvanes) {
            if (corvane)
                return true;
        }
    }
    return false;
}

const char *const kFpsFonts = "'Arial Rounded MT','Segoe UI',Arial,sans-serif";
const char *const kFpsMono = "'Consolas','Courier New',monospace";

QString fpsMainText(int recommended, int current)
{
    return QStringLiteral(
               "<div style=\"font-family:%1;\">"
               "<p style=\"font-size:14pt; font-weight:bold; color:#F08220; margin:0 0 12px 0;\">"
               "%2</p>"
               "<p style=\"font-size:10pt; font-weight:normal; color:#DCDCDC; margin:0 0 14px 0;\">"
               "%3</p>"
               "<p style=\"font-size:10pt; font-weight:normal; color:#DCDCDC; margin:0 0 4px 0;\">"
               "%4 &nbsp;<span style=\"font-size:20pt; font-weight:bold; "
               "color:#5FD36B;\">%5</span>&nbsp;&nbsp;(%6 <span style=\"font-size:9pt; "
               "color:#8C8C8C;\">%7</span>)</p>"
               "<p style=\"font-size:10pt; font-weight:bold; color:#FFFFFF; margin:14px 0 0 0;\">"
               "%8</p></div>")
        .arg(QLatin1String(kFpsFonts), MainWindow::tr("High Channel Load").toHtmlEscaped(),
             MainWindow::tr("The channel count in the patch you created is very high.<br>To "
                            "ensure field compatibility, it is recommended to automatically "
                            "reduce your FPS setting."),
             MainWindow::tr("Recommended FPS").toHtmlEscaped(), QString::number(recommended),
             MainWindow::tr("current:").toHtmlEscaped(), QString::number(current),
             MainWindow::tr("Do you confirm?").toHtmlEscaped());
}

QString fpsDetailsTable(const ilo::FpsSuggestion &s)
{
    const auto row = [](const QString &label, const QString &value, const QString &style) {
        return QStringLiteral("<tr><td style=\"color:#8C8C8C;\">%1&nbsp;&nbsp;</td>"
                              "<td style=\"%2\">%3</td></tr>")
            .arg(label, style, value);
    };
    const QString white = QStringLiteral("color:#FFFFFF;");
    const QString whiteBold = QStringLiteral("color:#FFFFFF; font-weight:bold;");
    QString rows;
    rows += row(MainWindow::tr("Target controller"), s.target.toHtmlEscaped(), whiteBold);
    rows += row(MainWindow::tr("Universes on it"), QString::number(s.universes), whiteBold);
    rows += row(MainWindow::tr("Heaviest universe"),
                MainWindow::tr("%1 ch").arg(s.heaviestChannels),
                QStringLiteral("color:#F08220; font-weight:bold;"));
    rows += row(MainWindow::tr("Channels on it"),
                MainWindow::tr("%1 ch total").arg(s.totalChannels), white);
    rows += row(MainWindow::tr("Frame time"),
                QStringLiteral("%1 &micro;s").arg(qRound(s.frameTimeUs)), white);
    rows += row(MainWindow::tr("Theoretical max"),
                MainWindow::tr("%1 FPS").arg(s.theoreticalFps), white);
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" style=\"font-family:%1; "
                          "font-size:9pt;\">%2</table>")
        .arg(QLatin1String(kFpsMono), rows);
}

QString fpsStyleSheet()
{
    return QStringLiteral(
               "QMessageBox { background-color: rgb(34, 34, 34); border: 2px solid rgb(240, 130, 32); }"
               "QMessageBox QLabel { background: transparent; color: rgb(220, 220, 220); "
               "font-family: %1; font-size: 10pt; font-weight: normal; }"
               "QMessageBox QFrame, QMessageBox QWidget { background: transparent; }"
               "QMessageBox QPushButton { background-color: rgb(0, 26, 30); color: rgb(240, 130, 32); "
               "font-family: %1; font-size: 10pt; font-weight: bold; border: 1px solid rgb(100, 100, 100); "
               "border-radius: 5px; padding: 6px 18px; min-width: 110px; }"
               "QMessageBox QPushButton:hover { background-color: rgba(240, 130, 32, 60); }"
               "QMessageBox QPushButton:pressed { background-color: rgba(240, 130, 32, 120); }"
               "QMessageBox QPushButton:default { border: 2px solid rgb(240, 130, 32); }")
        .arg(QLatin1String(kFpsFonts));
}

} // namespace

// ---------------------------------------------------------------- menu commands

void MainWindow::pauseRendererForPatchEditor(const QString &command)
{
    keepGroupSelection();
    // Only the hold: the loop parks at its next safe point. Every structural change below takes
    // its own RendererPauseGuard, which waits for that point.
    m_outputHold->hold(ilo::OutputHold::Reason::PatchEditor, command);
}

void MainWindow::keepGroupSelection()
{
    if (m_groupSelectionKept)
        return;
    // Only a group the live window shows counts as chosen (before the first build of live
    // control nothing is): without one the rebuild shows "All Groups".
    GroupChoice choice;
    const int selected = m_core.selectedGroupIndex.load();
    if (selected >= 0 && selected < m_core.groups.size()
        && !m_core.groups.at(selected).isAllGroups && m_core.groups.at(selected).displayItem) {
        choice.allGroups = false;
        choice.id = m_core.groups.at(selected).id;
    }
    m_groupSelectionKept = choice;
}

int MainWindow::keptGroupIndex() const
{
    const GroupChoice choice = m_groupSelectionKept.value_or(GroupChoice());
    int target = -1;
    if (!choice.allGroups) {
        for (int i = 0; i < m_core.groups.size() && target < 0; ++i) {
            if (!m_core.groups.at(i).isAllGroups && m_core.groups.at(i).id == choice.id)
                target = i;
        }
    }
    if (target < 0)
        target = m_core.allGroupsIndex();
    if (target < 0 && !m_core.groups.isEmpty())
        target = 0;
    return target;
}

void MainWindow::selectGroupAfterRebuild(bool keepNote)
{
    const int target = keptGroupIndex();
    if (!keepNote)
        m_groupSelectionKept.reset();
    if (target < 0) {
        m_core.selectedGroupIndex.store(-1);
        return;
    }
    {
        const QSignalBlocker block(ui->tabWidget);
        ui->tabWidget->setCurrentIndex(groupIndexToTabIndex(target));
    }
    onGroupTabChanged(target);
}

bool MainWindow::refusedWhilePatchLoads()
{
    if (!m_patchWindow || !m_patchWindow->isLoading())
        return false;
    Core::ShowMessage(tr("The patch editor is still loading a patch; nothing was changed. "
                         "Please try again when it has finished."));
    return true;
}

void MainWindow::on_actionNew_Patch_triggered()
{
    if (refusedWhilePatchLoads())
        return;
    // The output goes on while the dialog is up: it is held once Create goes ahead.
    ilo::forms::showInFront(m_patchStartWindow);
}

void MainWindow::on_actionOpen_Patch_triggered()
{
    const bool editorWasShown = m_patchWindow->isVisible();
    // The output goes on while the file dialog and the questions are up; the editor's Open holds
    // it once the chosen patch is about to replace the open one (patchOpensHook). The "All
    // Groups" entry stays until a patch is really loaded: the load releases every group's
    // display items and that entry with them (groupRemovalHook). A cancelled or failed open
    // leaves the patch as it was, and live control with it (the chosen tab included); output
    // held for a load that failed comes back at once instead of waiting behind an editor the
    // user never asked for.
    if (!m_patchWindow->openPatchProject() && !editorWasShown) {
        onPatchClosed();
        return;
    }
    ilo::forms::showInFront(m_patchWindow);
}

std::optional<ilo::PatchPlace> MainWindow::confirmOpenPatch(const QString &path)
{
    if (!hasProjectFolder()) {
        if (!confirmOpenPatchOutsideProject(path))
            return std::nullopt;
        return ilo::PatchPlace();
    }
    // Inside a project the editor's Save, its Create Patch and the project save write the
    // project's own patch: the user learns before anything changes that the opened patch takes
    // its place there, and its name.
    const QString projectPatch =
        QDir(currentProjectFolder).filePath(currentProjectName + QStringLiteral(".hpatch"));
    const bool unsaved = m_patchWindow && m_patchWindow->hasUnsavedPatchChanges();
    ilo::DialogSeam::Message question;
    question.parent =
        m_patchWindow && m_patchWindow->isVisible() ? static_cast<QWidget *>(m_patchWindow) : this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Open Patch");
    question.text = tr("The patch \"%1\" replaces the patch of the project \"%2\".")
                        .arg(QFileInfo(path).fileName(), currentProjectName);
    const QString written =
        tr("Create Patch, Save Patch and saving the project write it into %1. The file you open "
           "is not changed.")
            .arg(QDir::toNativeSeparators(projectPatch));
    question.informativeText =
        unsaved ? tr("The changes to the project's current patch are saved into the project "
                     "first.")
                      + QLatin1Char('\n') + written
                : written;
    question.buttons = ilo::DialogSeam::Open | ilo::DialogSeam::Cancel;
    question.defaultButton = ilo::DialogSeam::Open;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Open)
        return std::nullopt;
    // A failed save has said why; the open patch stays as it was.
    if (unsaved && !savePatchIntoProject(currentProjectFolder, currentProjectName))
        return std::nullopt;
    return ilo::PatchPlace{projectPatch, patchNameInProject(currentProjectName)};
}

bool MainWindow::confirmOpenPatchOutsideProject(const QString &path)
{
    if (!m_patchWindow || !m_patchWindow->hasUnsavedPatchChanges())
        return true;
    // An untitled patch without a single Corvane holds nothing to keep.
    const QString current = m_patchWindow->patchFilePathValue();
    const bool untitled = current.isEmpty() || current == QLatin1String("NaND");
    if (untitled && !hasCorvanes(m_core.groups))
        return true;
    ilo::DialogSeam::Message question;
    question.parent =
        m_patchWindow->isVisible() ? static_cast<QWidget *>(m_patchWindow) : this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Open Patch");
    question.text = untitled ? tr("The open patch has not been saved.")
                             : tr("The patch \"%1\" has changes that are not saved.")
                                   .arg(QFileInfo(current).fileName());
    question.informativeText =
        tr("Do you want to save it before the patch \"%1\" replaces it?")
            .arg(QFileInfo(path).fileName());
    // A cancelled Save As, or a save that failed (and said so), opens nothing.
    return ilo::askSaveDiscardCancel(question, [this] { return saveOutgoingPatch(); });
}

bool MainWindow::hasProjectFolder() const
{
    return !currentProjectFolder.isEmpty() && currentProjectFolder != QLatin1String("NaN")
           && !currentProjectName.isEmpty() && currentProjectName != QLatin1String("NaN");
}

QString MainWindow::patchNameInProject(const QString &projectName) const
{
    return projectName == QLatin1String(Startup::kAutoSaveProjectName) ? QString() : projectName;
}

void MainWindow::adoptProjectPatchFile(bool onDisk)
{
    if (!m_patchWindow || !hasProjectFolder())
        return;
    m_patchWindow->adoptPatchFile(
        QDir(currentProjectFolder).filePath(currentProjectName + QStringLiteral(".hpatch")), onDisk,
        patchNameInProject(currentProjectName));
}

void MainWindow::on_actionSave_Patch_triggered()
{
    // A save only reads the patch: the output (and a recording) goes on through it and its Save
    // As dialog, and an output the open editor holds stays held.
    m_patchWindow->savePatchProject();
}

// ---------------------------------------------------------------- new patch

bool MainWindow::playlistResetHookForNewPatch(const QString &title)
{
    return confirmPlaylistResetForNewProject(title);
}

bool MainWindow::saveOutgoingPatch()
{
    if (!m_patchWindow)
        return true;
    const QString path = m_patchWindow->patchFilePathValue();
    // A patch that its file holds as it is has nothing to keep: a folder that cannot be written
    // (read-only, full) must not hold the next patch back.
    const QString home = hasProjectFolder()
                             ? QDir(currentProjectFolder)
                                   .filePath(currentProjectName + QStringLiteral(".hpatch"))
                             : path;
    if (path == home && QFileInfo(home).isFile() && !m_patchWindow->hasUnsavedPatchChanges())
        return true;
    if (hasProjectFolder())
        return savePatchIntoProject(currentProjectFolder, currentProjectName);
    const bool untitled = path.isEmpty() || path == QLatin1String("NaND");
    if (untitled) {
        // An untitled patch without a single Corvane holds nothing to keep.
        if (!hasCorvanes(m_core.groups))
            return true;
        ilo::DialogSeam::FileRequest request;
        request.parent = m_patchWindow;
        request.caption = tr("Save Patch As");
        QString name = ilo::safeBareFileName(m_core.currentPatchProjectParams.projectName);
        if (name.isEmpty())
            name = QStringLiteral("New Patch");
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        request.directory = QDir(documents).filePath(name + QStringLiteral(".hpatch"));
        request.filter = tr("HPatch Files (*.hpatch)");
        const QString chosen = ilo::dialogs().saveFileName(request);
        if (chosen.isEmpty())
            return false;
        return m_patchWindow->savePatchAs(chosen);
    }
    return m_patchWindow->savePatchAs(path);
}

void MainWindow::onCreateNewPatchClicked()
{
    // The editor that is loading must not be replaced from inside its own load; the load
    // hands the patch to live control when it ends.
    if (refusedWhilePatchLoads())
        return;
    if (!playlistResetHookForNewPatch(tr("New Patch Project")))
        return;
    // The outgoing patch is kept first; a cancelled or failed save stops with nothing changed.
    if (!saveOutgoingPatch()) {
        qWarning() << "onCreateNewPatchClicked: the outgoing patch was not saved; the new patch"
                   << "is not started.";
        onPatchKept();
        return;
    }
    // Every question is answered: the new patch goes ahead, and the output holds until its
    // editor creates or closes. (The selection is noted before the old groups go: Create Patch
    // selects that group again when the new patch has it, "All Groups" otherwise.)
    pauseRendererForPatchEditor(ui->actionNew_Patch->text());
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint())) {
        onPatchKept();
        return;
    }
    // The outgoing patch is safe on disk: only now the new patch's name, folder, device and
    // channel limit (the device decides the packet kind on the wire) replace the old ones.
    PatchStartWindow::applyTo(m_core, m_patchStartWindow->choices());

    // The old editor goes at once: none of its canvas items may outlive the fixtures they show.
    if (PatchWindow *old = m_patchWindow) {
        old->blockSignals(true);
        old->close();
        m_patchWindow = nullptr;
        m_core.targetIpCombos = {};
        delete old;
    }
    resetPatchModel();

    // Built as every editor is: hooks and the editor's Save included. Inside a project the new
    // patch is the project's, to be saved into its file.
    createPatchEditor();
    adoptProjectPatchFile(false);

    // The editor's hold goes on through the rebuild, and so does the selection noted when the
    // visit began: the new patch's editor takes both over.
    onCreatePatch({tr("Group 1")});
    removeAllGroupsEntry(true);
    ilo::forms::showInFront(m_patchWindow);
}

void MainWindow::loadAutosavedPatchWithConfirmation()
{
    if (confirmLoadingAutosavedPatch(this))
        loadConfirmedAutosavedPatch();
}

bool MainWindow::confirmLoadingAutosavedPatch(QWidget *parent)
{
    if (!m_patchWindow || !m_patchWindow->hasAutosaveCheckpoint()) {
        Core::ShowMessage(tr("No autosaved patch is available."));
        return false;
    }
    if (refusedWhilePatchLoads())
        return false;
    ilo::DialogSeam::Message question;
    question.parent = parent;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Warning!");
    question.text =
        tr("The current patch will be saved and closed.\nAre you sure you want to continue?");
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    question.defaultButton = ilo::DialogSeam::No;
    return ilo::dialogs().message(question) == ilo::DialogSeam::Yes;
}

void MainWindow::loadConfirmedAutosavedPatch()
{
    if (!m_patchWindow || !m_patchWindow->hasAutosaveCheckpoint() || refusedWhilePatchLoads())
        return;
    // Read before the save: saving the patch to its own file drops that file's checkpoint.
    const std::optional<QJsonObject> checkpoint = m_patchWindow->readAutosaveCheckpoint();
    if (!checkpoint)
        return;
    if (!saveOutgoingPatch()) {
        qWarning() << "loadAutosavedPatchWithConfirmation: the outgoing patch was not saved; the"
                   << "autosaved patch is not loaded.";
        return;
    }
    pauseRendererForPatchEditor(tr("Load Last AutoSaved Patch"));
    {
        const RendererPauseGuard pause(m_renderThread);
        if (refusedAsBusy(pause.reachedSafePoint())) {
            onPatchKept();
            return;
        }
        removeAllGroupsEntry(true);
    }
    if (m_patchWindow->loadAutosaveDocument(*checkpoint))
        ilo::forms::showInFront(m_patchWindow);
    else
        onPatchKept();
}

void MainWindow::resetPatchModel()
{
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint()))
        return;
    if (m_carousel)
        m_carousel->setActiveGroupItem(nullptr);
    // The new patch starts without groups, but no group's scenes are lost: they come back by id
    // with a patch that has the group again (the editor's Open of the show's patch), and "All
    // Groups" keeps its own for the new patch's first build.
    keepScenesForRebuild(false);
    for (Core::Group &group : m_core.groups) {
        // The render thread's link goes before the items it reaches.
        deleteGroupItems(group);
        for (auto &corvane : group.corvanes) {
            if (corvane)
                corvane->fixtures.clear();
        }
        group.corvanes.clear();
        QMutexLocker lock(&m_core.parameterMutex);
        group.scenes.clear();
        group.currentScene = -1;
    }
    m_core.groups.clear();
    normalizeGroupSelection();
}

// ---------------------------------------------------------------- editor hooks

void MainWindow::installPatchWindowHooks()
{
    if (!m_patchWindow)
        return;
    // Every structural change of the patch waits until the render thread is parked; a pause
    // that times out makes the editor refuse the change.
    m_patchWindow->rendererPauseHook = [thread = m_renderThread](bool pause) {
        if (!thread)
            return true;
        if (pause)
            return thread->pauseAndWait(RendererPauseGuard::kDefaultTimeoutMs);
        thread->releasePause();
        return true;
    };
    m_patchWindow->groupRemovalHook = [this](int groupIndex) { releaseGroupSceneItems(groupIndex); };
    // New fixtures are sliced at the channel limit the user set under File > Options.
    m_patchWindow->corvaneChannelLimitHook = [] { return AppOptions::corvaneChannelLimit(); };
    m_patchWindow->openPatchHook = [this](const QString &path) {
        return confirmOpenPatch(path);
    };
    m_patchWindow->patchOpensHook = [this] {
        pauseRendererForPatchEditor(ui->actionOpen_Patch->text());
    };
    connect(m_patchWindow, &PatchWindow::CreatePatch, this, &MainWindow::onCreatePatch);
    connect(m_patchWindow, &PatchWindow::ClosePatchWindow, this, &MainWindow::onPatchClosed);
    connect(m_patchWindow, &PatchWindow::PatchEditFinished, this,
            &MainWindow::onPatchEditFinished);
    connect(m_patchWindow, &PatchWindow::PatchWindowShown, this, [this] {
        // However the editor came up, it holds the output while it is open (the command that
        // showed it has held it already, with its own name).
        pauseRendererForPatchEditor(ui->actionPatch_Editor->text());
        if (m_core.allGroupsIndex() < 0)
            return;
        const RendererPauseGuard pause(m_renderThread);
        if (!refusedAsBusy(pause.reachedSafePoint())) {
            removeAllGroupsEntry(true);
            return;
        }
        // The editor finds groups by their position, which the "All Groups" entry among them
        // would shift: it closes again, as the message says, and live control goes on.
        QTimer::singleShot(0, m_patchWindow, &QWidget::close);
    });
    const auto combos = m_patchWindow->getTargetIpCboxes();
    m_core.targetIpCombos = {combos.first, combos.second};
    if (m_artNet && m_artNet->controller())
        m_artNet->controller()->refreshManualDeviceTargetIps();
}

void MainWindow::keepScenesForRebuild(bool updateTabs)
{
    // "All Groups" is taken out with its scenes, until the rebuild appends it again; every other
    // group's scenes wait in Core's backups for the group of the same id.
    removeAllGroupsEntry(updateTabs);
    m_core.stashGroupScenes();
}

void MainWindow::releaseGroupSceneItems(int groupIndex)
{
    if (groupIndex >= m_core.groups.size())
        return;
    const RendererPauseGuard pause(m_renderThread);
    if (!pause.reachedSafePoint())
        // The editor calls this only inside a pause of its own, so the loop is parked already.
        qWarning() << "releaseGroupSceneItems: the render thread is not parked; the display"
                   << "items are released all the same";
    const bool all = groupIndex < 0;
    if (all)
        keepGroupSelection();
    if (all)
        keepScenesForRebuild(true);
    const int first = all ? 0 : groupIndex;
    const int last = all ? int(m_core.groups.size()) - 1 : groupIndex;
    for (int i = first; i <= last && i < m_core.groups.size(); ++i) {
        Core::Group &group = m_core.groups[i];
        captureGsiGeometrySnapshot(group);
        deleteGroupItems(group);
    }
    if (all && m_carousel) {
        m_carousel->setActiveGroupItem(nullptr);
        if (QGraphicsScene *scene = m_carousel->scene()) {
            for (QGraphicsItem *item : scene->items()) {
                if (item->type() == GroupSceneItem::Type) {
                    scene->removeItem(item);
                    delete item;
                }
            }
        }
    }
    m_groupItemsReleased = true;
}

void MainWindow::onPatchClosed()
{
    // Display items released meanwhile, or anything the editor changed without a Create Patch
    // (groups, names, elements, and where the LEDs lie: a flip, a move, a turn): live control
    // is rebuilt from the patch.
    if (m_patchWindow && (m_groupItemsReleased || !liveGroupsMatchPatch()
                          || m_patchWindow->hasChangesLiveControlLacks())) {
        onCreatePatch(m_patchWindow->getGroupNames());
    } else {
        if (m_core.allGroupsIndex() < 0 && !m_core.groups.isEmpty()) {
            const RendererPauseGuard pause(m_renderThread);
            if (!refusedAsBusy(pause.reachedSafePoint())) {
                disconnect(ui->tabWidget, &QTabWidget::currentChanged, this,
                           &MainWindow::onGroupTabWidgetChanged);
                appendAllGroupsEntry();
                connectGroupTabs();
            }
        }
        // Back on the group selected before the editor's visit ("All Groups", which the
        // editor took away, included).
        if (m_groupSelectionKept && keptGroupIndex() != m_core.selectedGroupIndex.load())
            selectGroupAfterRebuild();
    }
    normalizeGroupSelection();
    refreshUnsentChannelsNotice();
    m_groupSelectionKept.reset();
    m_outputHold->release(ilo::OutputHold::Reason::PatchEditor);
}

void MainWindow::onPatchKept()
{
    // An open editor goes on holding its patch, and the output with it, until it closes.
    if (m_patchWindow && m_patchWindow->isVisible())
        return;
    onPatchClosed();
}

// ---------------------------------------------------------------- rebuilding live control

QList<QPolygonF> MainWindow::groupLedPolygons(Core::Group &group, int groupIndex,
                                              QSize &designSize, bool *onCanvas)
{
    // The outlines as the fixtures lie on the patch canvas. The render thread samples one
    // colour per entry in patch order, so a group with any fixture off the canvas falls back to
    // grid squares for every entry rather than shifting colours onto the wrong LEDs.
    const int entries = ilo::ledEntryCount(group);
    if (m_patchWindow) {
        int width = 0;
        int height = 0;
        QList<QPolygonF> polygons = collectGroupLedPolygons(
            group, &m_patchWindow->getLedItems(), groupIndex, width, height, nullptr, nullptr);
        if (polygons.size() == entries) {
            designSize = QSize(width, height);
            return polygons;
        }
    }
    if (onCanvas)
        *onCanvas = false;
    QList<QPolygonF> polygons;
    designSize = QSize(0, 0);
    ilo::appendGridLedPolygons(group, polygons, designSize);
    return polygons;
}

void MainWindow::onCreatePatch(const QList<QString> &groupNames)
{
    const RendererPauseGuard pause(m_renderThread);
    if (refusedAsBusy(pause.reachedSafePoint()))
        return;
    // The editor's Create Patch ends its visit; a patch its Open brought in stays in the editor,
    // unsent, until Create Patch or the editor closes (the Open shows the editor again at once).
    const bool editorShown = m_patchWindow && m_patchWindow->isVisible();
    const bool editorKeepsPatch = m_patchWindow && m_patchWindow->isOpeningPatch();
    const bool visitEnds = editorShown && !editorKeepsPatch;
    // A rebuild inside the editor's visit (New Patch, the editor's Open) keeps the selection
    // noted when the visit began, for the rebuild that ends it.
    const bool visitGoesOn =
        !visitEnds && m_outputHold->holds(ilo::OutputHold::Reason::PatchEditor);
    keepGroupSelection();
    captureGsiGeometrySnapshots();
    m_groupItemsReleased = false;
    stopAutoShift(tr("Create Patch rebuilt the groups and their scenes"));
    disconnect(ui->tabWidget, &QTabWidget::currentChanged, this,
               &MainWindow::onGroupTabWidgetChanged);
    keepScenesForRebuild(false);
    // The simulation's outlines follow the patch: its model is rebuilt on the next frame.
    if (m_simulationFeed)
        m_simulationFeed->invalidate();
    for (Core::Group &group : m_core.groups)
        deleteGroupItems(group);
    if (m_carousel) {
        m_carousel->setActiveGroupItem(nullptr);
        if (QGraphicsScene *scene = m_carousel->scene()) {
            for (QGraphicsItem *item : scene->items()) {
                if (item->type() == GroupSceneItem::Type) {
                    scene->removeItem(item);
                    delete item;
                }
            }
        }
    }
    {
        QMutexLocker lock(&m_core.parameterMutex);
        for (Core::Group &group : m_core.groups)
            group.scenes.clear();
    }
    if (m_carousel)
        m_carousel->clearAllScenes();
    {
        const QSignalBlocker block(ui->tabWidget);
        while (ui->tabWidget->count() > 0) {
            QWidget *page = ui->tabWidget->widget(0);
            ui->tabWidget->removeTab(0);
            delete page;
        }
    }

    for (int i = 0; i < m_core.groups.size() && i < groupNames.size(); ++i) {
        Core::Group &group = m_core.groups[i];
        {
            const QSignalBlocker block(ui->tabWidget);
            ui->tabWidget->addTab(new QWidget, groupNames.at(i));
        }
        QSize designSize;
        const QList<QPolygonF> polygons = groupLedPolygons(group, i, designSize);
        createGroupItems(group, polygons, designSize);
        group.name = groupNames.at(i);
        applyGsiGeometrySnapshot(group);
        // Scenes come back by group id; every group has at least 20. Scenes the operator added
        // beyond 20 are kept.
        const Core::GroupSceneBackup backup = m_core.groupSceneBackups.value(group.id);
        {
            QMutexLocker lock(&m_core.parameterMutex);
            group.scenes = backup.scenes;
            while (group.scenes.size() < kPatchSceneCount)
                group.scenes.append(ilo::Scene_S());
        }
        if (backup.valid) {
            group.currentScene = backup.currentScene;
            group.sceneIsExpanded = backup.sceneIsExpanded;
        }
    }

    if (!m_core.groups.isEmpty()) {
        appendAllGroupsEntry();
        connectGroupTabs();
        // The group that was selected plays on (by id); a new patch's first build, whose
        // groups are all new, shows "All Groups".
        selectGroupAfterRebuild(visitGoesOn);
    } else {
        connectGroupTabs();
        m_core.selectedGroupIndex.store(-1);
        if (!visitGoesOn)
            m_groupSelectionKept.reset();
    }
    // The playlist editor and its preview list the new groups.
    if (m_schedulingWindow)
        m_schedulingWindow->updateAfterPatchCreated();
    // A scheduled show reads the new groups' LEDs where their layouts lie.
    relayScheduledPlaylistLeds();
    refresh3DViewAfterPatch();
    refreshUnsentChannelsNotice();
    // Live control plays this patch now: what the editor changes from here on is what closing
    // it hands over.
    if (m_patchWindow)
        m_patchWindow->notePatchLiveControlHas();
    if (m_patchWindow)
        m_patchWindow->hide();
    if (visitEnds)
        m_outputHold->release(ilo::OutputHold::Reason::PatchEditor);
    // What building the new live control freed goes back to the system once the workflow ends.
    ilo::platform::releaseFreedMemorySoon();
}

void MainWindow::refreshUnsentChannelsNotice()
{
    if (!m_unsentChannelsNotice)
        return;
    int device = 0;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        device = m_core.currentPatchProjectParams.device;
    }
    m_unsentChannelsNotice->setUnsent(ilo::unsentChannels(m_core.groups, device));
}

// ---------------------------------------------------------------- frame-rate advice

void MainWindow::suggestFpsForPatchChannelLoad()
{
    ArtNetAdaptorWindow *adaptor = m_artNet ? m_artNet->adaptorWindow() : nullptr;
    QSpinBox *spin = adaptor ? adaptor->getFPSpinbox() : nullptr;
    if (!spin)
        return;
    int device = 0;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        device = m_core.currentPatchProjectParams.device;
    }
    const int current = m_core.targetFPS.load();
    const ilo::FpsSuggestion advice = ilo::suggestFpsForChannelLoad(
        m_core.groups, device, current, spin->minimum(), spin->maximum());
    if (!advice.offered)
        return;

    ilo::DialogSeam::ChoiceMessage box;
    box.parent = this;
    box.icon = ilo::DialogSeam::Icon::Warning;
    box.title = tr("High Channel Load");
    box.text = fpsMainText(advice.recommendedFps, current);
    box.informativeText = fpsDetailsTable(advice);
    box.buttonTexts = {tr("Apply %1 FPS").arg(advice.recommendedFps),
                       tr("Keep %1 FPS").arg(current)};
    box.defaultIndex = 0;
    box.escapeIndex = 1;
    box.styleSheet = fpsStyleSheet();
    if (ilo::dialogs().choiceMessage(box) != 0)
        return;
    spin->setValue(advice.recommendedFps);
    m_core.targetFPS.store(advice.recommendedFps);
    qCDebug(lcShell) << "FPS limit applied:" << current << "->" << advice.recommendedFps
             << "| target:" << advice.target << "| universes:" << advice.universes
             << "| total channels:" << advice.totalChannels;
}
