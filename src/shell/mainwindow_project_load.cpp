// Project lifecycle, second half: emptying the model before a new or opened project, creating a
// new project and opening a project file.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "artnet/artnetcontroller.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "live/groupsceneitem.h"
#include "live/scenebuttoncontainer.h"
#include "live/scenecarouselview.h"
#include "live/scenesides.h"
#include "live/videosceneitem.h"
#include "scheduling/schedulingslots.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "platform/framememory.h"
#include "shell/artnetcomponents.h"
#include "shell/missingvideonotice.h"
#include "shell/project/leftoversweep.h"
#include "shell/project/projectfile.h"
#include "shell/project/projectreferences.h"
#include "shell/project/savefailure.h"
#include "shell/project/sideentriesstate.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/splashscreen.h"

#include "core/util/safefilename.h"
#include "platform/dialogseam.h"
#include "platform/filemessages.h"
#include "platform/dialogstartfolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QStatusBar>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>

#include <optional>

namespace {

// Why a shifting-cycle recording ends when another project takes the open one's place.
QString anotherProjectCause()
{
    return QCoreApplication::translate(
        "MainWindow", "another project took the place of the open one (New or Open Project)");
}

// A recording of whole shifting cycles ends before the output stops for another project, saying
// how many it holds; any other recording ends at the project change's hold, naming the command.
void endCycleRecordingForAnotherProject(ArtNetComponents *artNet)
{
    if (artNet)
        artNet->endPeriodCycleRecording(anotherProjectCause());
}

const QString kNaNName = QStringLiteral("NaN");

// Advances the splash screen while one is shown. Without one nothing is processed: a menu
// entry or a timer must not run on a half-loaded project.
void projectProgress(int percent)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<SplashScreen *>(widget) && widget->isVisible()) {
            updateSplashProgress(percent);
            return;
        }
    }
}

} // namespace

bool MainWindow::stopRenderThreadBeforeReset()
{
    if (!m_renderThread || !m_renderThread->isRunning())
        return true;
    {
        const RendererPauseGuard pause(m_renderThread);
        if (pause.reachedSafePoint()) {
            // Parked, the loop leaves at once; one that was winding down already ends its pass
            // first.
            m_renderStopRequested = true;
            m_startOnceEnded = nullptr;
            if (m_renderThread->stopAndWait(RendererPauseGuard::kDefaultTimeoutMs)) {
                m_renderStopRequested = false;
                return true;
            }
            // The project stays, and so does its output: it starts again once the thread has
            // ended.
            m_startOnceEnded = &MainWindow::startOrStopRenderThread;
        }
    }
    qWarning() << "project: the render thread did not stop in time; the project stays as it is";
    if (m_keepFailure) {
        m_failureHeadline = busyRefusalText();
        m_failureDetails.clear();
    } else {
        refusedAsBusy(false);
    }
    return false;
}

bool MainWindow::resetForNewProject()
{
    if (!stopRenderThreadBeforeReset())
        return false;
    bindDerivedPresetEditor(0, QUuid(), QUuid(), -1, true);
    bindDerivedPresetEditor(1, QUuid(), QUuid(), -1, false);
    m_changedDerivedPresets.clear();
    m_removedAnimationFiles.clear();
    stopAutoShift(anotherProjectCause());
    m_gsiSnapshots.clear();
    if (m_deferredSceneRestore)
        m_deferredSceneRestore->deleteLater();
    // The project that made it is gone: its first scene no longer opens.
    if (m_firstSceneOpening) {
        m_firstSceneOpening->stop();
        m_firstSceneOpening->deleteLater();
    }

    disconnect(ui->tabWidget, &QTabWidget::currentChanged, this,
               &MainWindow::onGroupTabWidgetChanged);
    while (ui->tabWidget->count() > 0) {
        QWidget *page = ui->tabWidget->widget(0);
        ui->tabWidget->removeTab(0);
        delete page;
    }
    if (m_carousel) {
        m_carousel->setActiveGroupItem(nullptr);
        m_carousel->clearAllScenes();
    }
    for (Core::Group &group : m_core.groups)
        deleteGroupItems(group);
    m_hasSavedAllGroups = false;
    m_savedAllGroups = Core::Group();

    if (m_patchWindow) {
        m_patchWindow->blockSignals(true);
        m_patchWindow->close();
        m_patchWindow->deleteLater();
        m_patchWindow = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The editor went with the project, and its hold with it; the groups it kept a selection
    // for are gone too: the next project's first build shows "All Groups" (an opened project
    // then selects what it saved).
    m_outputHold->release(ilo::OutputHold::Reason::PatchEditor);
    m_groupSelectionKept.reset();
    m_core.selectedGroupIndex.store(-1);
    m_core.groups.clear();
    m_core.groupSceneBackups.clear();
    if (m_carousel)
        m_carousel->clearAllScenes();

    for (auto it = m_core.presetLibrary.begin(); it != m_core.presetLibrary.end();) {
        if (it->second && !it->second->isRoot)
            it = m_core.presetLibrary.erase(it);
        else
            ++it;
    }

    // The new editor holds a new, empty patch: the previous patch's name, device (which decides
    // the packet kind on the wire) and channel limit go with it.
    {
        QMutexLocker lock(&m_core.parameterMutex);
        m_core.currentPatchProjectParams = ilo::CurrentPatchProjectParams();
    }
    createPatchEditor();
    // The 3D view forgets the previous project's LEDs and pumps.
    takeLEDsOfPlayingPatchFor3DView();
    placeKineticsIn3DView();
    m_core.targetIpCombos = {m_patchWindow->getTargetIpCboxes().first,
                             m_patchWindow->getTargetIpCboxes().second};
    if (m_artNet && m_artNet->controller())
        m_artNet->controller()->refreshManualDeviceTargetIps();

    currentProjectFolder = kNaNName;
    currentProjectName = kNaNName;
    m_core.projectFolder.clear();
    m_core.projectSavedInFolder.clear();
    m_core.patchImagePath.clear();
    m_core.patchImageOriginalPath.clear();
    applyWhiteChannelParams(Core::WhiteChannelParams());
    applyBackgroundHidden(false);
    {
        std::array<ilo::Scheduling_S, Core::kSchedulingCount> table;
        for (int j = 0; j < Core::kSchedulingCount; ++j)
            table[size_t(j)] = ilo::scheduling::numberedDefaultSlot(j);
        applySchedulingSlots(table, false);
    }
    m_savedFingerprint.clear();
    ilo::setDialogStartFolder(QString());
    updateProjectWindowTitle(QString());
    displayAnimationButtons();
    connectGroupTabs();
    tellMissingProjectVideos();
    return true;
}

bool MainWindow::createNewProject(const QString &name, const QString &folder)
{
    // The patch editor goes with the old project: never from inside its own load.
    // The playlist timeline is reset once the project is: a New refused on the way leaves it.
    if (refusedWhilePatchLoads()
        || (m_playlistWindow && !m_playlistWindow->confirmResetForNewProject(tr("New Project"))))
        return false;
    const QDir dir(folder);
    const bool replacing = ilo::project::holdsProject(folder, name);
    if (replacing) {
        const bool overwrite = ilo::askYesNo(
            tr("New Project"),
            tr("The folder %1 already holds a project named %2. Replace it with a new, empty "
               "project?")
                .arg(QDir::toNativeSeparators(folder), name),
            this);
        if (!overwrite)
            return false;
    }
    // When the new project cannot be written, what it made on disk goes again and the project
    // that was open comes back as it was last saved.
    const ilo::project::NewEntryWatch watch(folder);
    const QString previousProject =
        currentProjectFolder == kNaNName || currentProjectName == kNaNName
            ? QString()
            : QDir(currentProjectFolder).filePath(currentProjectName + QStringLiteral(".hproj"));
    projectProgress(10);
    // Every question is answered: the output stops for the new project, a recording first.
    endCycleRecordingForAnotherProject(m_artNet);
    std::optional<ilo::OutputHold::Scope> held;
    held.emplace(m_outputHold, ilo::OutputHold::Reason::ProjectChange, tr("New Project"));
    if (!stopRenderThreadBeforeReset())
        return false;
    if (m_playlistWindow)
        m_playlistWindow->resetTimelineToEmpty();
    if (!resetForNewProject())
        return false;
    if (replacing)
        setAsideReplacedProjectPresets(folder);
    projectProgress(30);

    currentProjectName = name;
    currentProjectFolder = folder;
    m_core.projectFolder = folder;
    m_core.projectSavedInFolder = folder;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        m_core.currentPatchProjectParams.projectName = name;
    }
    m_core.patchImagePath.clear();
    m_core.patchImageOriginalPath.clear();
    // One level only: a chosen folder that went away is not made again.
    if (QDir().mkdir(folder) || QFileInfo(folder).isDir()) {
        for (const QString &sub : {QStringLiteral("Animations"), QStringLiteral("Playlists"),
                                   QStringLiteral("Schedulings")})
            dir.mkdir(sub);
        m_core.patchFolderPath(true);
    }

    projectProgress(50);
    onCreatePatch({tr("Group 1")});
    projectProgress(70);
    if (!m_core.groups.isEmpty()) {
        // The new group's LED overlay stays out of sight until its first scene has opened.
        if (GroupSceneItem *item = m_core.groups[0].displayItem)
            item->setVisible(false);
        m_core.groups[0].currentScene = 0;
        if (m_carousel)
            m_carousel->switchToSceneInstant(0);
        if (m_sceneButtons)
            m_sceneButtons->setActiveScene(0);
        // Opening the first scene is part of making the project, not a change by the user.
        auto *opening = new QTimer(this);
        opening->setSingleShot(true);
        opening->setInterval(100);
        m_firstSceneOpening = opening;
        connect(opening, &QTimer::timeout, this, [this, opening] {
            opening->deleteLater();
            keepSavedAcross([this] { openFirstSceneOfNewProject(); });
        });
        opening->start();
    }
    projectProgress(100);
    updateProjectWindowTitle(QString());
    ilo::project::SaveFailure failure;
    const SaveOutcome outcome = writeProjectFolder(folder, name, SaveTarget::Project,
                                                   FolderCreation::WhenMissing, &failure);
    if (outcome != SaveOutcome::Saved) {
        qWarning() << "createNewProject: the new project could not be written:" << folder;
        watch.removeNewEntries();
        failure.changesKept = false;
        if (!previousProject.isEmpty() && QFileInfo::exists(previousProject)
            && loadProject(previousProject))
            failure.reopened = previousProject;
        else if (!resetForNewProject())
            qWarning() << "createNewProject: the unwritten project stays open:" << folder;
        // The output goes on while the failure is told.
        held.reset();
        if (outcome == SaveOutcome::Failed)
            tellFailure(tr("Save Failed"), tr("The new project could not be created."),
                        ilo::project::saveFailureDetails(failure));
        return false;
    }
    finishSavedProject(folder, name);
    show();
    if (m_autoStartCopy)
        m_autoStartCopy->projectOpened();
    return true;
}

bool MainWindow::firstSceneOpeningPending() const
{
    return m_firstSceneOpening && m_firstSceneOpening->isActive();
}

void MainWindow::openFirstSceneOfNewProject()
{
    if (!m_carousel)
        return;
    m_carousel->setSceneExpandState(true, true);
    if (m_core.groups.isEmpty())
        return;
    Core::Group &group = m_core.groups[0];
    group.sceneIsExpanded = true;
    // The overlay shows again on the opened scene, wherever the expansion left it.
    if (group.displayItem && m_core.selectedGroupIndex.load() == 0)
        group.displayItem->setVisible(true);
}

bool MainWindow::loadProject(const QString &path)
{
    m_openDeclined = false;
    // The file is read first: a file that cannot be read or parsed leaves the open project as
    // it is, so nothing is lost and no later save can overwrite the file with an empty project.
    const ilo::project::ProjectFileRead read = ilo::project::readProjectFile(path);
    if (!read.opened || !read.parseError.isEmpty()) {
        tellFailure(tr("Open Project"), tr("The project could not be opened."),
                    ilo::fileProblemLines(path, read.opened ? read.parseError : read.error));
        return false;
    }
    const QJsonObject project = read.object;
    if (refusedWhilePatchLoads())
        return false;
    // The playlist timeline's sources leave the library with the project that closes, so the
    // timeline goes with them, as it does for New; changes no playlist file holds are saved or
    // given up first, and Cancel opens nothing.
    if (m_playlistWindow && !m_playlistWindow->confirmResetForOpenedProject()) {
        m_openDeclined = true;
        return false;
    }

    // Nothing of the open project is changed before the render thread has ended; a running
    // recording ends before that, saying why.
    endCycleRecordingForAnotherProject(m_artNet);
    const ilo::OutputHold::Scope held(m_outputHold, ilo::OutputHold::Reason::ProjectChange,
                                      tr("Open Project"));
    if (!stopRenderThreadBeforeReset())
        return false;
    if (m_playlistWindow)
        m_playlistWindow->resetTimelineToEmpty();
    QScopedValueRollback<bool> loading(m_core.projectLoading, true);
    projectProgress(5);
    if (!resetForNewProject())
        return false;

    const QFileInfo file(path);
    currentProjectFolder = file.absolutePath();
    currentProjectName = ilo::project::projectNameOfFile(path);
    m_core.projectFolder = currentProjectFolder;
    m_core.patchImagePath.clear();
    m_core.patchImageOriginalPath.clear();
    projectProgress(15);

    const QDir folder(currentProjectFolder);
    // Every file the project names is its own folder's first, wherever it was written.
    const QJsonObject state = project.value(QStringLiteral("coreState")).toObject();
    m_core.projectSavedInFolder = ilo::project::savedInFolder(state);
    const ilo::projectpaths::DocumentPlace place = openProjectPlace();
    const QJsonArray index = project.value(QStringLiteral("animationIndex")).toArray();
    QMap<QUuid, QString> indexMap;
    for (const QJsonValue &value : index) {
        const QJsonObject entry = value.toObject();
        const QString fileText = entry.value(QStringLiteral("file")).toString();
        const QUuid id = QUuid::fromString(QLatin1Char('{')
                                           + entry.value(QStringLiteral("id")).toString()
                                           + QLatin1Char('}'));
        // Index entries name files inside the project folder only.
        const QString presetPath = QDir::cleanPath(folder.filePath(fileText));
        if (!fileText.isEmpty() && QDir::isRelativePath(fileText)
            && presetPath.startsWith(QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/')))
            loadProjectPresetFile(presetPath, id, place);
        else
            qWarning() << "loadProject: index entry outside the project folder skipped:"
                       << fileText;
        indexMap.insert(id, fileText);
        projectProgress(15 + int(indexMap.size()) * 30 / std::max<int>(1, index.size()));
    }
    loadUnindexedProjectAnimations(folder, path, project, place);
    projectProgress(45);

    for (const QJsonValue &video : project.value(QStringLiteral("videos")).toArray()) {
        if (!QFileInfo::exists(place.resolve(video.toString())))
            qWarning() << "Video not found, skipping:" << video.toString();
    }

    const QString patch = project.value(QStringLiteral("patch")).toString();
    if (!patch.isEmpty() && m_patchWindow) {
        const QString patchPath = folder.filePath(ilo::safeBareFileName(patch));
        if (QFileInfo::exists(patchPath) && m_patchWindow->openPatchFile(patchPath))
            onCreatePatch(m_patchWindow->getGroupNames());
    }
    // The project saves its patch as "<name>.hpatch", whatever file it was read from.
    adoptProjectPatchFile(false);
    if (!m_core.groups.isEmpty() && m_core.allGroupsIndex() < 0) {
        disconnect(ui->tabWidget, &QTabWidget::currentChanged, this,
                   &MainWindow::onGroupTabWidgetChanged);
        appendAllGroupsEntry();
        connectGroupTabs();
    }

    projectProgress(75);
    if (!restoreCoreStateFromProject(state))
        qWarning() << "Some core state could not be restored.";
    projectProgress(90);
    // The 3D view shows the opened patch (empty when the project has none).
    takeLEDsOfPlayingPatchFor3DView();
    placeKineticsIn3DView();
    displayAnimationButtons();
    projectProgress(100);
    updateProjectWindowTitle(QString());

    const int activeScene = state.value(QStringLiteral("activeSceneIndex")).toInt(0);
    const int selected = m_core.selectedGroupIndex.load();
    if (selected >= 0 && selected < m_core.groups.size()) {
        {
            const QSignalBlocker block(ui->tabWidget);
            ui->tabWidget->setCurrentIndex(groupIndexToTabIndex(selected));
        }
        m_core.projectLoading = false;
        onGroupTabChanged(selected);
        restoreSelectedSceneSides();
        startDeferredSceneRestoration(activeScene);
    } else if (ui->tabWidget->count() > 0) {
        m_core.projectLoading = false;
        ui->tabWidget->setCurrentIndex(0);
        onGroupTabChanged(tabIndexToGroupIndex(0));
    }
    m_core.projectLoading = false;
    // The model is complete: output may run now.
    if (m_core.playFromScheduling.load() && !m_renderThread->isRunning())
        m_renderThread->start(QThread::InheritPriority);
    markProjectSaved();
    tellMissingProjectVideos();
    // What an ended run left while it wrote into this folder goes now.
    if (const QString told = ilo::project::sweepProjectFolder(currentProjectFolder); !told.isEmpty())
        statusBar()->showMessage(told, ilo::project::kLeftoverMessageMs);
    m_rebaselineAfterRestore = !m_deferredSceneRestore.isNull();
    // The copy auto start opens follows the project that plays.
    if (m_autoStartCopy)
        m_autoStartCopy->projectOpened();
    // Reading the project and building its windows freed much more than it keeps.
    ilo::platform::releaseFreedMemorySoon();
    return true;
}

void MainWindow::tellMissingProjectVideos()
{
    if (!m_missingVideoNotice)
        return;
    QStringList missing;
    for (const ilo::project::FileReference &reference :
         ilo::project::projectFileReferences(m_core, currentProjectFolder)) {
        if ((reference.kind == ilo::project::ReferenceKind::Video
             || reference.kind == ilo::project::ReferenceKind::SceneVideo)
            && !reference.path.isEmpty() && !QFileInfo(reference.path).isFile())
            missing.append(reference.path);
    }
    m_missingVideoNotice->projectOpened(missing);
}

void MainWindow::restoreSelectedSceneSides()
{
    const int selected = m_core.selectedGroupIndex.load();
    if (selected < 0 || selected >= m_core.groups.size())
        return;
    Core::Group &group = m_core.groups[selected];
    const int v = group.currentScene;
    if (v < 0 || v >= group.scenes.size())
        return;
    QMutexLocker lock(&m_core.parameterMutex);
    for (ilo::PanelData *side : {&group.scenes[v].left, &group.scenes[v].right}) {
        if (!side->selectedPreset.isNull()
            && m_core.presetLibrary.find(side->selectedPreset) == m_core.presetLibrary.end())
            side->selectedPreset = QUuid();
    }
    lock.unlock();
    refreshSidePanels();
}

bool MainWindow::sceneRestorePending() const
{
    return m_deferredSceneRestore && m_deferredSceneRestore->isActive();
}

void MainWindow::startDeferredSceneRestoration(int activeSceneIndex)
{
    if (m_deferredSceneRestore)
        m_deferredSceneRestore->deleteLater();
    auto *timer = new QTimer(this);
    m_deferredSceneRestore = timer;
    timer->setInterval(50);
    // What the user chooses and edits after the load: the scene shown and the scene sides.
    const auto userState = [this] {
        const ilo::Group *group = ilo::selectedGroup(m_core);
        return QJsonDocument(QJsonArray{group ? group->currentScene : -1,
                                        ilo::project::sideEntriesState(m_core)})
            .toJson(QJsonDocument::Compact);
    };
    connect(timer, &QTimer::timeout, this,
            [this, timer, activeSceneIndex, userState, loaded = userState()] {
        if (!m_carousel || m_carousel->width() <= 199)
            return;
        timer->stop();
        timer->deleteLater();
        // The carousel may come to its size long after the load (a narrow window widened, a
        // library tile added): by then the user may have chosen a scene or edited a side. Their
        // choice stays, and their edits stay unsaved changes.
        const bool untouched = userState() == loaded;
        if (untouched && activeSceneIndex < m_carousel->getTotalItemCount()) {
            m_carousel->switchToSceneInstant(std::max(0, activeSceneIndex));
            syncSceneButtonsWithCarousel();
        }
        if (anyGsiNormalizedPending())
            resolveNormalizedGsiGeometry();
        if (m_carousel->scene())
            m_carousel->scene()->update();
        // Placing the loaded scenes is part of the load, not a change by the user.
        if (m_rebaselineAfterRestore && untouched)
            markProjectSaved();
        m_rebaselineAfterRestore = false;
    });
    timer->start();
}

void MainWindow::loadUnindexedProjectAnimations(const QDir &projectFolder,
                                                const QString &projectFilePath,
                                                const QJsonObject &projectObject,
                                                const ilo::projectpaths::DocumentPlace &place)
{
    const QDir animations(projectFolder.filePath(QStringLiteral("Animations")));
    if (!animations.exists())
        return;
    QSet<QString> indexed;
    for (const QJsonValue &value : projectObject.value(QStringLiteral("animationIndex")).toArray()) {
        const QString file = value.toObject().value(QStringLiteral("file")).toString();
        indexed.insert(QFileInfo(projectFolder.filePath(file)).absoluteFilePath().toLower());
    }
    // Projects written before every save listed its folder load only files newer than them.
    const bool olderProject = !projectObject.contains(QStringLiteral("animationFolderScan"));
    const QDateTime projectTime = QFileInfo(projectFilePath).lastModified();
    const QFileInfoList files =
        ilo::project::presetFilesInAnimationsFolder(animations.absolutePath());
    for (const QFileInfo &info : files) {
        if (indexed.contains(info.absoluteFilePath().toLower()))
            continue;
        if (olderProject) {
            QDateTime time = info.lastModified();
            const QDateTime created = info.birthTime();
            if (created.isValid() && created > time)
                time = created;
            if (!projectTime.isValid() || time <= projectTime)
                continue;
        }
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        const QUuid id = QUuid::fromString(object.value(QStringLiteral("presetId")).toString());
        if (id.isNull())
            continue;
        const auto existing = m_core.presetLibrary.find(id);
        if (existing != m_core.presetLibrary.end() && existing->second && !existing->second->isRoot)
            continue;
        loadProjectPresetFile(info.absoluteFilePath(), id, place);
    }
}

void MainWindow::loadProjectPresetFile(const QString &path, const QUuid &storedId,
                                       const ilo::projectpaths::DocumentPlace &place)
{
    // A save writes the live screen's preset like any other, but the file holds no settings and
    // the preset cannot be read back: the scene sides that show the live screen name its fixed
    // id, so the preset itself is put back, and keeps the file for the next save.
    if (storedId == Core::LiveScreenPreset::fixedId()) {
        const QUuid id = ensureLiveScreenPreset();
        const auto preset = m_core.presetLibrary.find(id);
        if (preset != m_core.presetLibrary.end() && preset->second)
            preset->second->filePath = path;
        return;
    }
    loadPresetFromFile(path, place);
}
