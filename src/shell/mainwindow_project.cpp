// Project lifecycle in the main window: File > New, Open, Save and Save As, the question for the
// location and name, the save sequence that writes the project folder, the window title and the
// recent-projects file.

#include "mainwindow.h"

#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "platform/dialogseam.h"
#include "shell/project/projectfile.h"

#include "core/util/safefilename.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>

#include <optional>

namespace {

constexpr int kSavedMessageMs = 5000;

} // namespace

namespace {

const QString kNaN = QStringLiteral("NaN");
const QString kAutosave = QStringLiteral("autosave");

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool isUnsaved(const QString &folder, const QString &name)
{
    return folder == kNaN && name == kNaN;
}

// Where a new project, or a project saved to a new place, goes: the folder the user picks and
// the name typed for it (trimmed).
struct ProjectPlace {
    QString parentFolder;
    QString name;
};

// Asks for the folder, then the name (the question's label and proposal given); nothing when
// either is cancelled or the name is empty, or when the name would reach outside the folder
// (said to the user), since it becomes a folder and file names.
std::optional<ProjectPlace> askProjectPlace(QWidget *parent, const QString &nameLabel,
                                            const QString &proposedName)
{
    ilo::DialogSeam::FileRequest folderRequest;
    folderRequest.parent = parent;
    folderRequest.caption = MainWindow::tr("Select Project Location");
    folderRequest.directory = documentsFolder();
    const QString chosen = ilo::dialogs().existingDirectory(folderRequest);
    if (chosen.isEmpty())
        return std::nullopt;
    ilo::DialogSeam::TextRequest nameRequest;
    nameRequest.parent = parent;
    nameRequest.title = MainWindow::tr("Project Name");
    nameRequest.label = nameLabel;
    nameRequest.text = proposedName;
    const std::optional<QString> answer = ilo::dialogs().textInput(nameRequest);
    if (!answer)
        return std::nullopt;
    const QString name = answer->trimmed();
    if (name.isEmpty())
        return std::nullopt;
    if (ilo::safeBareFileName(name) != name || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        Core::ShowMessage(MainWindow::tr("Invalid project name: %1").arg(name));
        return std::nullopt;
    }
    return ProjectPlace{chosen, name};
}

} // namespace

QString MainWindow::recentProjectsFilePath()
{
    return QDir(documentsFolder()).filePath(QStringLiteral("IloV2/recent.json"));
}

// ---------------------------------------------------------------- File menu

void MainWindow::on_actionNew_triggered()
{
    if (refusedWhilePatchLoads() || !closeCurrentProject())
        return;
    const std::optional<ProjectPlace> place = askProjectPlace(
        this, tr("Enter a name for the new project:"), QStringLiteral("NewIloProject"));
    if (!place)
        return;
    const QString &name = place->name;
    const QString folder = QDir(place->parentFolder).filePath(name);
    if (!QDir().mkpath(folder)) {
        Core::ShowMessage(tr("Could not create the project folder %1.")
                              .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    createNewProject(name, QDir(folder).absolutePath());
}

void MainWindow::on_actionOpen_triggered()
{
    // As New: the open project's changes are saved, discarded or kept (nothing is opened).
    if (refusedWhilePatchLoads() || !closeCurrentProject())
        return;
    loadCorvProjectInteractive();
}

bool MainWindow::loadCorvProjectInteractive()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Open Project");
    request.filter = tr("Halvora Project (*.hproj)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return false;
    return loadProject(path);
}

void MainWindow::on_actionSave_triggered()
{
    if (refusedWhilePatchLoads())
        return;
    if (isUnsaved(currentProjectFolder, currentProjectName)) {
        askLocationAndSave();
        return;
    }
    saveCorvProjectToFolder(currentProjectFolder, currentProjectName);
}

void MainWindow::on_actionSave_As_triggered()
{
    if (refusedWhilePatchLoads())
        return;
    askLocationAndSave();
}

void MainWindow::askLocationAndSave()
{
    const std::optional<ProjectPlace> place =
        askProjectPlace(this, tr("Folder / file base name:"), QStringLiteral("MyProject"));
    if (!place)
        return;
    const QString &name = place->name;
    QDir folder(place->parentFolder);
    if (!folder.exists(name) && !folder.mkdir(name)) {
        Core::ShowMessage(tr("Could not create the project folder %1.")
                              .arg(QDir::toNativeSeparators(folder.filePath(name))));
        return;
    }
    if (!folder.cd(name)) {
        Core::ShowMessage(tr("Could not open the project folder %1.")
                              .arg(QDir::toNativeSeparators(folder.filePath(name))));
        return;
    }
    currentProjectFolder = folder.absolutePath();
    currentProjectName = name;
    m_core.projectFolder = currentProjectFolder;
    saveCorvProjectToFolder(currentProjectFolder, name);
}

// ---------------------------------------------------------------- saving

bool MainWindow::saveCorvProjectToFolder(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty() || isUnsaved(folder, name)) {
        qWarning() << "saveCorvProjectToFolder: no project folder or name";
        return false;
    }
    if (refusedWhilePatchLoads())
        return false;
    if (!preserveModifiedRootAnimations())
        return false;
    commitDerivedPresetEdits(-1);

    const QDir dir(folder);
    for (const QString &sub : {QStringLiteral("Animations"), QStringLiteral("Playlists"),
                               QStringLiteral("Schedulings")}) {
        if (!dir.mkpath(sub))
            qWarning() << "saveCorvProjectToFolder: cannot create" << dir.filePath(sub);
    }
    const QString animationsFolder = dir.filePath(QStringLiteral("Animations"));
    const QString projectFile = dir.filePath(name + QStringLiteral(".hproj"));

    QStringList failedPresets;
    const QList<SavedAnimInfo> index = collectAndSaveUsedAnimations(animationsFolder,
                                                                    &failedPresets);
    archiveRemovedAnimationFiles(animationsFolder, index);
    const QStringList videos = collectVideoSourcePaths();

    if (!savePatchIntoProject(folder, name)) {
        Core::ShowMessage(tr("Failed to save patch."));
        return false;
    }
    if (!writeHproj(projectFile, index, videos, name + QStringLiteral(".hpatch"),
                    captureCoreStateForProject())) {
        Core::ShowMessage(tr("Failed to write .hproj file."));
        return false;
    }
    updateRecentProjects();
    if (name != kAutosave)
        updateProjectWindowTitle(folder);
    if (!failedPresets.isEmpty()) {
        Core::ShowMessage(tr("These presets could not be saved: %1")
                              .arg(failedPresets.join(QStringLiteral(", "))));
        return false;
    }
    if (name != kAutosave) {
        markProjectSaved();
        statusBar()->showMessage(
            tr("Project saved: %1").arg(QDir::toNativeSeparators(projectFile)), kSavedMessageMs);
    }
    return true;
}

bool MainWindow::savePatchIntoProject(const QString &folder, const QString &name)
{
    if (!m_patchWindow)
        return false;
    const QString path = QDir(folder).filePath(name + QStringLiteral(".hpatch"));
    return m_patchWindow->savePatchToJson(path);
}

QList<MainWindow::SavedAnimInfo>
MainWindow::collectAndSaveUsedAnimations(const QString &animationsFolder, QStringList *failed)
{
    const QHash<QString, QUuid> claims =
        ilo::project::animationFileClaims(m_core.presetLibrary, animationsFolder);
    QSet<QString> handedOut;
    QList<SavedAnimInfo> index;
    QList<QUuid> ids;
    for (const auto &[id, preset] : m_core.presetLibrary) {
        if (preset && !preset->isRoot)
            ids.append(id);
    }
    const QDir folder(animationsFolder);
    for (const QUuid &id : ids) {
        const auto it = m_core.presetLibrary.find(id);
        if (it == m_core.presetLibrary.end())
            continue;
        const Core::AnimationPreset &preset = *it->second;
        const QString previousFile = preset.filePath;
        const QString fileName =
            ilo::project::projectAnimationFileName(preset, animationsFolder, handedOut, claims);
        const QString path = folder.filePath(fileName);
        if (!savePresetToFile(id, path)) {
            qWarning() << "collectAndSaveUsedAnimations: cannot write preset" << id << preset.name
                       << "to" << path;
            if (failed)
                failed->append(preset.name.isEmpty() ? id.toString() : preset.name);
            // Its earlier file in this project stays indexed, so the preset is not lost.
            const QFileInfo earlier(previousFile);
            if (!previousFile.isEmpty() && earlier.exists()
                && ilo::project::isSameDirectory(earlier.absolutePath(), animationsFolder))
                index.append({id, preset.type, QStringLiteral("Animations/") + earlier.fileName()});
            continue;
        }
        if (preset.type == Core::ImagePreset::kType) {
            const QString picture = static_cast<const Core::ImagePreset &>(preset).params.imagePath;
            const QFileInfo source(picture);
            const QString copy = folder.filePath(source.fileName());
            if (!picture.isEmpty() && source.isFile() && !QFileInfo::exists(copy))
                QFile::copy(picture, copy);
        }
        index.append({id, preset.type, QStringLiteral("Animations/") + fileName});
    }
    return index;
}

void MainWindow::archiveRemovedAnimationFiles(const QString &animationsFolder,
                                              const QList<SavedAnimInfo> &index)
{
    if (m_removedAnimationFiles.isEmpty())
        return;
    QSet<QString> saved;
    for (const SavedAnimInfo &info : index)
        saved.insert(QFileInfo(info.file).fileName().toLower());
    m_removedAnimationFiles = ilo::project::archiveRemovedPresetFiles(
        animationsFolder, saved, m_removedAnimationFiles, QDateTime::currentDateTime());
}

QStringList MainWindow::collectVideoSourcePaths() const
{
    return ilo::project::collectVideoSourcePaths(m_core.presetLibrary);
}

bool MainWindow::writeHproj(const QString &path, const QList<SavedAnimInfo> &index,
                            const QStringList &videos, const QString &patchFileName,
                            QJsonObject state) const
{
    QString error;
    const QJsonObject document =
        ilo::project::projectDocument(path, index, videos, patchFileName, state);
    if (!ilo::project::writeProjectFile(path, document, &error)) {
        qWarning() << "writeHproj: cannot write" << path << error;
        return false;
    }
    return true;
}

void MainWindow::updateRecentProjects()
{
    if (currentProjectName == kAutosave)
        return;
    QString error;
    if (!ilo::project::updateRecentProjectsFile(recentProjectsFilePath(), currentProjectName,
                                                currentProjectFolder,
                                                QDateTime::currentDateTime(), &error))
        qWarning() << "updateRecentProjects: cannot write" << recentProjectsFilePath() << error;
}

void MainWindow::updateProjectWindowTitle(const QString &folder)
{
    const QString path = folder.isEmpty() ? currentProjectFolder : folder;
    if (path.isEmpty() || path == kNaN || path == kAutosave) {
        setWindowTitle(QStringLiteral("Halvora ILO"));
        return;
    }
    setWindowTitle(QStringLiteral("Halvora ILO - %1")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void MainWindow::onPatchEditFinished()
{
    if (!m_patchWindow)
        return;
    if (!currentProjectFolder.isEmpty() && !currentProjectName.isEmpty()
        && currentProjectFolder != kNaN && currentProjectName != kNaN)
        savePatchIntoProject(currentProjectFolder, currentProjectName);
    else
        m_patchWindow->savePatchProject();
    suggestFpsForPatchChannelLoad();
}

bool MainWindow::confirmPlaylistResetForNewProject(const QString &title)
{
    // An open playlist is saved, reset or kept (the new project is then abandoned).
    return m_playlistWindow ? m_playlistWindow->confirmAndResetForNewProject(title) : true;
}

bool MainWindow::confirmUpdateCloseSideEffects()
{
    return (!m_packetLogWindow || m_packetLogWindow->confirmDiscardIfNeeded())
           && (!m_playlistWindow || m_playlistWindow->confirmCloseWithTimeline());
}

bool MainWindow::closeCurrentProject()
{
    if (updateQuitPrepared || !hasUnsavedChanges())
        return true;
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Warning");
    question.text = tr("Do you want to save changes to the current project?");
    question.buttons = ilo::DialogSeam::Save | ilo::DialogSeam::Discard | ilo::DialogSeam::Cancel;
    question.defaultButton = ilo::DialogSeam::Cancel;
    switch (ilo::dialogs().message(question)) {
    case ilo::DialogSeam::Save:
        // A cancelled or failed save keeps the project open and its changes with it.
        on_actionSave_triggered();
        return !hasUnsavedChanges();
    case ilo::DialogSeam::Discard:
        return true;
    default:
        return false;
    }
}
