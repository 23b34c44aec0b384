// Project lifecycle in the main window: File > New, Open, Save and Save As, the question for the
// location and name, the save sequence that writes the project folder, the window title and the
// recent-projects file.

#include "mainwindow.h"

#include "packetlog/window/packetlogwindow.h"
#include "patcheditor/patchwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "platform/dialogseam.h"
#include "platform/ownfilewrites.h"
#include "shell/project/leftoversweep.h"
#include "shell/project/picturecopies.h"
#include "shell/project/projectfile.h"
#include "shell/project/projectreferences.h"
#include "shell/project/savefailure.h"
#include "shell/recentplaylists/recentprojectslist.h"
#include "shell/startup/autosavefolder.h"
#include "shell/startup/autostartcopy.h"
#include "shell/windows/copyprogress.h"

#include "platform/safewrite.h"
#include "platform/writtenentries.h"
#include "presets/presetfile.h"

#include "core/util/projectpaths.h"
#include "core/util/safefilename.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStatusBar>

#include <optional>

#include <cerrno>
#include <sys/stat.h>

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
    // The new project makes its folder itself, and takes it away again when it cannot be written.
    const QString folder = QDir(place->parentFolder).filePath(name);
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
    saveProject();
}

bool MainWindow::saveProject()
{
    return saveOpenProject() == SaveOutcome::Saved;
}

MainWindow::SaveOutcome MainWindow::saveOpenProject()
{
    if (refusedWhilePatchLoads())
        return SaveOutcome::Refused;
    // For a project without a place yet a cancelled question and a failed Save As count alike:
    // the project is as it was.
    if (isUnsaved(currentProjectFolder, currentProjectName))
        return askLocationAndSave() ? SaveOutcome::Saved : SaveOutcome::Refused;
    return saveProjectInto(currentProjectFolder, currentProjectName, FolderCreation::MustExist,
                           tr("The project could not be saved."));
}

void MainWindow::on_actionSave_As_triggered()
{
    if (refusedWhilePatchLoads())
        return;
    askLocationAndSave();
}

bool MainWindow::askLocationAndSave()
{
    const std::optional<ProjectPlace> place =
        askProjectPlace(this, tr("Folder / file base name:"), QStringLiteral("MyProject"));
    if (!place)
        return false;
    const QString &name = place->name;
    const QString folder =
        QDir::cleanPath(QDir(place->parentFolder).absoluteFilePath(name));
    // What an ended run left while it wrote into this folder goes first.
    if (const QString told = ilo::project::sweepProjectFolder(folder); !told.isEmpty())
        statusBar()->showMessage(told, ilo::project::kLeftoverMessageMs);
    const bool replacing = holdsAnotherProject(folder, name);
    if (replacing && !confirmReplacingAnotherProject(folder, name))
        return false;

    // The open project keeps its place until the new one holds all its files.
    const QSet<QString> keptRemovedFiles = m_removedAnimationFiles;
    if (replacing)
        setAsideReplacedProjectPresets(folder);
    const QString keptFolder = currentProjectFolder;
    const QString keptName = currentProjectName;
    const QString keptCoreFolder = m_core.projectFolder;
    const QString keptImage = m_core.patchImagePath;
    const QString keptOriginal = m_core.patchImageOriginalPath;
    currentProjectFolder = folder;
    currentProjectName = name;
    m_core.projectFolder = folder;
    // The files the project keeps in its folder come along from where they are now.
    const QScopedValueRollback movingFrom(
        m_filesFolder, isUnsaved(keptFolder, keptName) ? QString() : keptFolder);
    if (saveProjectInto(folder, name, FolderCreation::WhenMissing,
                        tr("The project could not be saved."))
        == SaveOutcome::Saved)
        return true;
    currentProjectFolder = keptFolder;
    currentProjectName = keptName;
    m_core.projectFolder = keptCoreFolder;
    m_core.patchImagePath = keptImage;
    m_core.patchImageOriginalPath = keptOriginal;
    m_removedAnimationFiles = keptRemovedFiles;
    // The background pictures point into the open project's patch folder again.
    if (m_patchWindow && !isUnsaved(keptFolder, keptName))
        m_patchWindow->adoptOverlayImagesIntoProject(keptFolder);
    return false;
}

bool MainWindow::holdsAnotherProject(const QString &folder, const QString &name) const
{
    // Saving under the open project's own place is a plain save.
    const auto sameFolder = [](const QString &a, const QString &b) {
        const QString left = QFileInfo(a).canonicalFilePath();
        return !left.isEmpty() ? left == QFileInfo(b).canonicalFilePath()
                               : QDir::cleanPath(a) == QDir::cleanPath(b);
    };
    if (!isUnsaved(currentProjectFolder, currentProjectName) && name == currentProjectName
        && sameFolder(folder, currentProjectFolder))
        return false;
    return ilo::project::holdsProject(folder, name);
}

bool MainWindow::confirmReplacingAnotherProject(const QString &folder, const QString &name)
{
    return ilo::askYesNo(
        tr("Save As"),
        tr("The folder %1 already holds a project named %2. Replace it with this project?")
            .arg(QDir::toNativeSeparators(folder), name),
        this);
}

// ---------------------------------------------------------------- saving

bool MainWindow::saveCorvProjectToFolder(const QString &folder, const QString &name)
{
    return saveProjectInto(folder, name, FolderCreation::MustExist,
                           tr("The project could not be saved."))
           == SaveOutcome::Saved;
}

MainWindow::SaveOutcome MainWindow::saveProjectInto(const QString &folder, const QString &name,
                                                    FolderCreation creation,
                                                    const QString &headline)
{
    ilo::project::SaveFailure failure;
    const SaveOutcome outcome =
        writeProjectFolder(folder, name, SaveTarget::Project, creation, &failure);
    if (outcome == SaveOutcome::Failed) {
        // What was typed since the last save is kept in a copy of its own.
        writeFailedSaveCopy(&failure);
        tellFailure(tr("Save Failed"), headline, ilo::project::saveFailureDetails(failure));
    } else if (failure.cancelled) {
        statusBar()->showMessage(tr("Saving was cancelled; the project is as it was."),
                                 kSavedMessageMs);
    } else if (outcome == SaveOutcome::Saved) {
        finishSavedProject(folder, name);
    }
    return outcome;
}

void MainWindow::writeFailedSaveCopy(ilo::project::SaveFailure *failure)
{
    // The copy keeps the project's name, so the user knows it again.
    const QString name = isUnsaved(currentProjectFolder, currentProjectName)
                                 || currentProjectName.isEmpty()
                             ? QStringLiteral("Project")
                             : currentProjectName;
    // Every failure gets a folder of its own: the copy an earlier failure was told about, in
    // this project or another, is never replaced.
    const QString root = Startup::failedSaveCopyFolder();
    QString target = Startup::newFailedSaveCopyFolder(name, QDateTime::currentDateTime());
    failure->copyFolder = target;
    QString why;
    if (!QDir().mkpath(root)) {
        why = ilo::systemErrorText(errno);
    } else {
        // Written beside its place and moved there once complete; a copy that never got there
        // is taken away again, as far as this wrote it.
        ilo::ScratchFolder prepared(QDir(root).filePath(QStringLiteral(".copy-XXXXXX")));
        const bool written = prepared.isValid()
            && writeProjectCopy(prepared.path(), name, &why, &failure->copyLacks,
                                &failure->copyLeftInPlace);
        if (prepared.isValid())
            prepared.record();
        if (!prepared.isValid()) {
            why = prepared.errorString();
        } else if (written) {
            // Placed, the copy is the user's: no list of the program's goes with it (this job
            // still knows what it wrote, should the copy not get there).
            QFile::remove(QDir(prepared.path()).filePath(QLatin1String(ilo::kWrittenListName)));
            // A folder of the same name made meanwhile (another copy within the same second)
            // sends this one to the next free name.
            for (int attempt = 0; attempt < 100; ++attempt) {
                if (Startup::placeNewFolder(target, prepared.path(), &why)) {
                    prepared.release();
                    failure->copyFolder = target;
                    failure->copyWritten = true;
                    return;
                }
                if (!QFileInfo::exists(target))
                    break;
                target = Startup::newFailedSaveCopyFolder(name, QDateTime::currentDateTime());
            }
        }
    }
    failure->copyReason = why;
    qWarning() << "The copy of the project after a failed save could not be written to" << target
               << ":" << failure->copyReason;
}

bool MainWindow::writeProjectCopy(const QString &folder, const QString &name, QString *reason,
                                  QStringList *lacking, QStringList *leftInPlace)
{
    QDir(folder).mkdir(QStringLiteral("Animations"));
    const QString keptFolder = currentProjectFolder;
    const QString keptName = currentProjectName;
    const QString keptCoreFolder = m_core.projectFolder;
    currentProjectName = name;
    currentProjectFolder = folder;
    // A copy the user is told about carries the documents the project keeps in its folder.
    const QString filesFolder = !m_filesFolder.isEmpty() ? m_filesFolder : keptFolder;
    const QScopedValueRollback movingFrom(
        m_filesFolder, lacking && !isUnsaved(filesFolder, keptName) ? filesFolder : QString());
    ilo::project::SaveFailure failure;
    const SaveTarget copy = lacking ? SaveTarget::FailedSaveCopy : SaveTarget::AutosaveCopy;
    const bool saved = writeProjectFolder(folder, name, copy, FolderCreation::MustExist, &failure)
                       == SaveOutcome::Saved;
    if (lacking)
        *lacking = failure.lacking;
    if (leftInPlace)
        *leftInPlace = failure.leftInPlace;
    currentProjectFolder = keptFolder;
    currentProjectName = keptName;
    m_core.projectFolder = keptCoreFolder;
    if (!saved && reason) {
        *reason = failure.folderReason;
        for (const ilo::FileOutcome &file : std::as_const(failure.files)) {
            if (reason->isEmpty() && file.state == ilo::FileOutcome::State::Failed)
                *reason = file.reason;
        }
    }
    return saved;
}

void MainWindow::finishSavedProject(const QString &folder, const QString &name)
{
    const QString projectFile = QDir(folder).filePath(name + QStringLiteral(".hproj"));
    // The autosave project (what an automatic start opened) keeps the recent list and the
    // window title as they are; saved it is all the same.
    updateRecentProjects();
    if (name != kAutosave)
        updateProjectWindowTitle(folder);
    markProjectSaved();
    statusBar()->showMessage(tr("Project saved: %1").arg(QDir::toNativeSeparators(projectFile)),
                             kSavedMessageMs);
    // The next automatic start plays the show as saved.
    if (m_autoStartCopy)
        m_autoStartCopy->projectSaved();
}

namespace {

// A preset file's text whose image preset shows the picture at path.
QByteArray presetTextShowingPicture(const QByteArray &text, const QString &path)
{
    QJsonObject document = QJsonDocument::fromJson(text).object();
    QJsonObject settings = document.value(QStringLiteral("settings")).toObject();
    settings.insert(QStringLiteral("imgPath"), path);
    document.insert(QStringLiteral("settings"), settings);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// The files a batch is about to move into a listed folder (writtenentries.h), listed as the
// program's in both states.
void listComingFiles(const ilo::FileBatch &batch, const QString &listed)
{
    QList<ilo::ComingEntry> coming;
    const QDir root(listed);
    for (const ilo::FileBatch::Waiting &file : batch.waiting())
        coming.append({root.relativeFilePath(file.target), file.staged});
    QString why;
    if (!ilo::recordComingEntries(listed, coming, &why))
        qWarning() << "The list of what the program wrote could not be written in" << listed << why;
}

// The same once they are in: only the state they now have.
void listWrittenFiles(const QList<ilo::FileOutcome> &files, const QString &listed)
{
    QStringList written;
    const QDir root(listed);
    for (const ilo::FileOutcome &file : files) {
        if (file.state == ilo::FileOutcome::State::Written)
            written.append(root.relativeFilePath(file.path));
    }
    QString why;
    if (!ilo::recordWrittenEntriesAlone(listed, written, &why))
        qWarning() << "The list of what the program wrote could not be written in" << listed << why;
}

// Makes one folder (its parent must exist); the system's reason when it cannot.
bool makeFolder(const QString &path, QString *reason)
{
    if (QFileInfo(path).isDir())
        return true;
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    *reason = ilo::systemErrorText(errno);
    return false;
}

} // namespace

MainWindow::SaveOutcome MainWindow::writeProjectFolder(const QString &folder, const QString &name,
                                                       SaveTarget target,
                                                       FolderCreation creation,
                                                       ilo::project::SaveFailure *failure)
{
    if (folder.isEmpty() || name.isEmpty() || isUnsaved(folder, name)) {
        qWarning() << "saveCorvProjectToFolder: no project folder or name";
        return SaveOutcome::Refused;
    }
    // One save at a time: the copies of a long one let timers run meanwhile.
    if (m_writingProject) {
        qWarning() << "saveCorvProjectToFolder: another save is still running; not saved to"
                   << folder;
        return SaveOutcome::Refused;
    }
    const QScopedValueRollback writing(m_writingProject, true);
    if (refusedWhilePatchLoads())
        return SaveOutcome::Refused;
    if (!preserveModifiedRootAnimations())
        return SaveOutcome::Refused;
    commitDerivedPresetEdits(-1);

    failure->folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Whatever this save creates goes again when it fails.
    const ilo::project::NewEntryWatch watch(folder);
    const QDir dir(folder);
    const QString projectFile = dir.filePath(name + QStringLiteral(".hproj"));
    // A folder that cannot be made: nothing of the project is written.
    const auto failWith = [&](const QString &path, const QString &reason) {
        failure->folder = path;
        failure->folderReason = reason;
        failure->files.append({projectFile, ilo::FileOutcome::State::NotWritten, QString()});
        watch.removeNewEntries();
        return SaveOutcome::Failed;
    };
    QString reason;
    if (!QFileInfo(folder).isDir()) {
        // A project folder that went away is not made again behind the user's back: the project
        // file cannot be written where it was.
        if (creation == FolderCreation::MustExist) {
            for (const QString &file : {projectFile, dir.filePath(name + QStringLiteral(".hpatch"))})
                failure->files.append({file, ilo::FileOutcome::State::Failed,
                                       ilo::systemErrorText(ENOENT)});
            return SaveOutcome::Failed;
        }
        if (!makeFolder(folder, &reason))
            return failWith(folder, reason);
    }
    for (const QString &sub : {QStringLiteral("Animations"), QStringLiteral("Playlists"),
                               QStringLiteral("Schedulings")}) {
        if (!makeFolder(dir.filePath(sub), &reason))
            return failWith(dir.filePath(sub), reason);
    }
    const QString animationsFolder = dir.filePath(QStringLiteral("Animations"));
    const QString patchFile = dir.filePath(name + QStringLiteral(".hpatch"));

    // A project going to another folder takes along every file it keeps in the one it leaves,
    // and from then on names the copies (a copy only for the moment it is written). Saved as a
    // project, it takes the files it names from outside its folder along too, so the new folder
    // holds the whole show. The copy kept after a failed save takes only what exists nowhere
    // else and names the media where they are.
    const QString from = m_filesFolder;
    const bool moving = !from.isEmpty() && !ilo::project::isSameDirectory(from, folder);
    const bool failedSaveCopy = target == SaveTarget::FailedSaveCopy;
    const auto media = failedSaveCopy ? ilo::project::MediaInMove::LeftInPlace
                                      : ilo::project::MediaInMove::TakenAlong;
    QList<ilo::project::FileReference> references;
    if (moving || failedSaveCopy)
        references = ilo::project::projectFileReferences(m_core, moving ? from : QString());
    ilo::project::ProjectMove move{from, folder, {}};
    if (moving && target == SaveTarget::Project)
        move.outside = ilo::project::takenAlong(references, from, folder, &failure->lacking);
    QList<ilo::project::MovedFile> moves;
    if (moving)
        moves = ilo::project::planProjectMove(references, move, &failure->lacking, media);
    if (failedSaveCopy) {
        for (const ilo::project::FileReference &ref : references) {
            if (ilo::project::isProjectDocument(ref.kind)
                || ref.kind == ilo::project::ReferenceKind::PatchPicture)
                continue;
            const QString path = QDir::cleanPath(QFileInfo(ref.path).absoluteFilePath());
            QStringList &list = QFileInfo(path).isFile() ? failure->leftInPlace : failure->lacking;
            if (!list.contains(path))
                list.append(path);
        }
    }
    // A picture that cannot be read has no copy: the user is told which.
    if (!failedSaveCopy) {
        QSet<QString> coming;
        for (const ilo::project::MovedFile &moved : std::as_const(moves))
            coming.insert(moved.source);
        QMutexLocker lock(&m_core.parameterMutex);
        for (const auto &[id, preset] : m_core.presetLibrary) {
            const auto *image = dynamic_cast<const Core::ImagePreset *>(preset.get());
            if (!image || image->isRoot)
                continue;
            const QString path = QDir::cleanPath(image->params.imagePath);
            if (!path.isEmpty() && !QFileInfo(path).isFile() && !coming.contains(path)
                && !failure->lacking.contains(path))
                failure->lacking.append(path);
        }
    }
    // The pictures from outside the folder travel with the project, each in a copy of its own in
    // "Animations" that its preset names from then on, planned at the places the move gives
    // them; a picture inside the folder travels with it as it is.
    QHash<QUuid, ilo::project::PictureCopy> pictureCopies;
    QHash<QString, QString> copiedPictures; // picture -> its copy
    if (!failedSaveCopy) {
        QList<ilo::project::Picture> pictures;
        for (const auto &[id, preset] : m_core.presetLibrary) {
            if (!preset || preset->isRoot || preset->type != Core::ImagePreset::kType)
                continue;
            const QString path = static_cast<const Core::ImagePreset &>(*preset).params.imagePath;
            const QString place = moving ? move.target(path) : path;
            if (!ilo::projectpaths::isInside(place, folder))
                pictures.append({id, place});
        }
        pictureCopies = ilo::project::planPictureCopies(pictures, animationsFolder);
        for (const ilo::project::Picture &picture : std::as_const(pictures)) {
            const auto copy = pictureCopies.constFind(picture.preset);
            if (copy != pictureCopies.cend())
                copiedPictures.insert(QDir::cleanPath(QFileInfo(picture.path).absoluteFilePath()),
                                      QDir(animationsFolder).filePath(copy->fileName));
        }
    }

    // The copies' folders (a folder of the project the user made, such as "Media") are made
    // for them, and go again, when empty, if the save fails.
    QStringList madeFolders;
    for (const ilo::project::MovedFile &moved : std::as_const(moves)) {
        QStringList missing;
        for (QString up = QFileInfo(moved.target).absolutePath();
             !QFileInfo::exists(up) && ilo::projectpaths::isInside(up, folder);
             up = QFileInfo(up).absolutePath())
            missing.prepend(up);
        for (const QString &path : std::as_const(missing)) {
            if (makeFolder(path, &reason))
                madeFolders.prepend(path);
        }
    }
    struct RemoveUnlessKept {
        const QStringList &folders;
        bool keep = false;
        ~RemoveUnlessKept() { removeNow(); }
        void removeNow() const
        {
            if (keep)
                return;
            for (const QString &path : folders)
                QDir().rmdir(path);
        }
    } madeFoldersGuard{madeFolders};
    // A save that does not finish leaves no folder of it behind: the copies' folders go first,
    // then what the save made around them.
    const auto takeAwayWhatWasMade = [&] {
        madeFoldersGuard.removeNow();
        watch.removeNewEntries();
    };

    // Every document is written beside its target; they replace the previous files together.
    // The copies of the user's files come first and take what time they need, before anything
    // names them: the open project keeps pointing at its files until they are all there.
    ilo::FileBatch batch;
    for (const ilo::project::MovedFile &moved : std::as_const(moves))
        ilo::project::addMovedFile(batch, moved, move);
    for (const auto &[id, preset] : m_core.presetLibrary) {
        const auto copy = pictureCopies.constFind(id);
        if (copy != pictureCopies.cend() && !copy->source.isEmpty())
            batch.addCopy(QDir(animationsFolder).filePath(copy->fileName), copy->source);
    }
    // The autosave is written while the program closes: its copies are made at once.
    const bool copied = target == SaveTarget::AutosaveCopy ? batch.copyFiles()
                                                           : makeSaveCopies(batch, folder);
    if (!copied && batch.cancelled()) {
        batch.discard();
        takeAwayWhatWasMade();
        failure->cancelled = true;
        return SaveOutcome::Refused;
    }

    // Whether the playlist open in the editor is as its file holds it, asked before the media
    // the blocks name move along with the project.
    const bool playlistWasSaved = moving && target == SaveTarget::Project && m_playlistWindow
                                  && !m_playlistWindow->hasUnsavedTimeline();
    ilo::project::ReferenceRelocation relocation(m_core);
    if (moving)
        relocation.apply(move, media);
    struct RevertUnlessKept {
        ilo::project::ReferenceRelocation &relocation;
        bool keep = false;
        ~RevertUnlessKept()
        {
            if (!keep)
                relocation.revert();
        }
    } relocationGuard{relocation};

    QHash<QUuid, QString> presetFiles;
    const QList<SavedAnimInfo> index =
        collectAndSaveUsedAnimations(animationsFolder, batch, pictureCopies, &presetFiles);
    const QStringList videos = collectVideoSourcePaths();
    if (!m_patchWindow) {
        batch.addFailure(patchFile, tr("The patch editor is not available."));
    } else {
        // The autosave copy carries its pictures inside the patch and adopts nothing.
        std::optional<QByteArray> patch;
        if (target == SaveTarget::Project)
            patch = m_patchWindow->patchFileTextForSave(patchFile, patchNameInProject(name));
        else if (!m_patchWindow->isLoading())
            patch = QJsonDocument(m_patchWindow->buildPatchJson(true))
                        .toJson(QJsonDocument::Indented);
        if (patch)
            batch.addLater(patchFile, *patch);
        else
            batch.addFailure(patchFile, tr("A patch is being loaded."));
    }
    // The project file goes last, so a move that fails part way never leaves a project file
    // that names files not yet in place.
    const QJsonObject document = ilo::project::projectDocument(
        projectFile, index, videos, name + QStringLiteral(".hpatch"),
        ilo::project::stateStoredIn(captureCoreStateForProject(), folder));
    batch.addLater(projectFile, QJsonDocument(document).toJson(QJsonDocument::Indented));
    // The documents name the copies; until they are moved in with them, the open project names
    // its files where they are. The writing lets the GUI thread go on, and a player (a scene
    // side, a scheduled block, the preview) given a copy's path meanwhile would find no file
    // there.
    relocation.revert();
    // A save into the folder the program replaces (the copy an automatic start opened) keeps that
    // folder's list of what the program wrote in step, also for a run ended between the moves:
    // otherwise its next replacement would keep these files as the user's, beside new copies.
    const QString autoSave = Startup::autoSaveFolder();
    const bool intoAutoSave =
        target == SaveTarget::Project && ilo::project::isSameDirectory(folder, autoSave);
    const auto commit = [&] {
        if (intoAutoSave)
            listComingFiles(batch, autoSave);
        return ilo::project::commitProjectFiles(batch, watch, failure);
    };
    // The documents are written and moved in off the GUI thread too, behind the same window:
    // their number grows with the library. The autosave's are written at once, while the program
    // closes.
    const bool committed = target == SaveTarget::AutosaveCopy
                               ? commit()
                               : ilo::shell::writeAndCommitWithProgress(
                                     batch, folder, isVisible() ? this : nullptr, commit);
    if (!committed && batch.cancelled()) {
        batch.discard();
        takeAwayWhatWasMade();
        failure->cancelled = true;
        return SaveOutcome::Refused;
    }
    if (!committed) {
        takeAwayWhatWasMade();
        for (const ilo::FileOutcome &file : failure->files) {
            if (file.state == ilo::FileOutcome::State::Failed)
                qWarning().noquote() << "saveCorvProjectToFolder: not written:" << file.path
                                     << file.reason;
        }
        return SaveOutcome::Failed;
    }

    madeFoldersGuard.keep = true;
    if (intoAutoSave)
        listWrittenFiles(batch.outcomes(), autoSave);
    if (target == SaveTarget::Project) {
        // The moved project names its own copies from now on, and so does the playlist editor.
        if (moving)
            relocation.apply(move, media);
        relocationGuard.keep = true;
        // The pictures copied into "Animations" are the ones the presets show from now on.
        ilo::project::ReferenceRelocation(m_core).apply(copiedPictures);
        if (moving) {
            m_core.projectSavedInFolder = folder;
            QHash<QString, QString> movedPlaylists;
            for (const ilo::project::MovedFile &moved : std::as_const(moves))
                if (moved.source.endsWith(QStringLiteral(".hpn"), Qt::CaseInsensitive))
                    movedPlaylists.insert(moved.source, moved.target);
            if (m_playlistWindow)
                m_playlistWindow->playlistsMoved(movedPlaylists, playlistWasSaved);
            // The recent playlists list names the playlists' copies beside the originals,
            // which stay where they were.
            QString why;
            if (!PlaylistWindow::listCopiedPlaylists(RecentProjectsList::filePath(),
                                                     movedPlaylists, &why))
                qWarning().noquote() << "recent playlists not written:"
                                     << RecentProjectsList::filePath() << why;
        }
        // The presets keep the files they were written to, so the next save keeps the names.
        for (auto it = presetFiles.cbegin(); it != presetFiles.cend(); ++it) {
            const auto preset = m_core.presetLibrary.find(it.key());
            if (preset != m_core.presetLibrary.end() && preset->second)
                preset->second->filePath = it.value();
        }
        if (m_patchWindow) {
            m_patchWindow->patchWrittenTo(patchFile);
            // The project's patch file and name are the editor's from now on (a new project, or
            // one saved under another name): Patch > Save Patch writes where the project keeps
            // it.
            m_patchWindow->adoptPatchFile(patchFile, true, patchNameInProject(name));
        }
    }
    archiveRemovedAnimationFiles(animationsFolder, index);
    return SaveOutcome::Saved;
}

bool MainWindow::makeSaveCopies(ilo::FileBatch &batch, const QString &folder)
{
    return ilo::shell::makeCopiesWithProgress(batch, folder, isVisible() ? this : nullptr);
}

void MainWindow::tellFailure(const QString &title, const QString &headline,
                             const QString &details)
{
    m_failureHeadline = headline;
    m_failureDetails = details;
    if (m_keepFailure)
        return;
    ilo::DialogSeam::Message message;
    message.parent = isVisible() ? this : nullptr;
    message.icon = ilo::DialogSeam::Icon::Critical;
    message.title = title;
    message.text = headline;
    message.informativeText = details;
    message.buttons = ilo::DialogSeam::Ok;
    message.stayOnTop = true;
    ilo::dialogs().message(message);
}

bool MainWindow::savePatchIntoProject(const QString &folder, const QString &name)
{
    if (!m_patchWindow)
        return false;
    const QString path = QDir(folder).filePath(name + QStringLiteral(".hpatch"));
    return m_patchWindow->savePatchToJson(path);
}

QList<MainWindow::SavedAnimInfo>
MainWindow::collectAndSaveUsedAnimations(const QString &animationsFolder, ilo::FileBatch &batch,
                                         const QHash<QUuid, ilo::project::PictureCopy> &pictures,
                                         QHash<QUuid, QString> *written)
{
    QList<SavedAnimInfo> index;
    const QDir folder(animationsFolder);
    const ilo::PresetFileStore store(m_core.presetLibrary, presetFileHooks());
    for (const ilo::project::ProjectAnimationFile &file :
         ilo::project::projectAnimationFiles(m_core.presetLibrary, animationsFolder)) {
        const Core::AnimationPreset &preset = *file.preset;
        const QUuid &id = file.id;
        const QString &fileName = file.fileName;
        const QString path = folder.filePath(fileName);
        const auto copy = pictures.constFind(id);
        const QString shown = copy != pictures.cend() ? folder.filePath(copy->fileName) : QString();
        // The file is made where it is written, off the GUI thread for a long save (its icon
        // takes a while), from a copy of the preset that no other thread changes meanwhile.
        const std::shared_ptr<const Core::AnimationPreset> detached =
            ilo::PresetFileStore::detachedCopy(preset);
        const bool added =
            detached ? batch.addLater(path,
                                      [detached, shown] {
                                          Core::PresetLibrary none;
                                          QByteArray text =
                                              ilo::PresetFileStore(none).presetFileText(*detached);
                                          return shown.isEmpty()
                                                     ? text
                                                     : presetTextShowingPicture(text, shown);
                                      })
                     : batch.addLater(path, shown.isEmpty()
                                                ? store.presetFileText(preset)
                                                : presetTextShowingPicture(
                                                      store.presetFileText(preset), shown));
        if (!added)
            continue;
        if (written)
            written->insert(id, path);
        index.append({id, preset.type, QStringLiteral("Animations/") + fileName});
    }
    return index;
}

void MainWindow::setAsideReplacedProjectPresets(const QString &folder)
{
    const QString animations = QDir(folder).filePath(QStringLiteral("Animations"));
    for (const QFileInfo &file : ilo::project::presetFilesInAnimationsFolder(animations))
        m_removedAnimationFiles.insert(file.absoluteFilePath());
}

void MainWindow::archiveRemovedAnimationFiles(const QString &animationsFolder,
                                              const QList<SavedAnimInfo> &index)
{
    if (m_removedAnimationFiles.isEmpty())
        return;
    QSet<QString> saved;
    for (const SavedAnimInfo &info : index)
        saved.insert(ilo::project::animationFileKey(QFileInfo(info.file).fileName()));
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
    if (ilo::project::updateRecentProjectsFile(recentProjectsFilePath(), currentProjectName,
                                               currentProjectFolder, QDateTime::currentDateTime(),
                                               &error))
        ilo::ownfiles::succeeded(ilo::ownfiles::Kind::RecentProjects);
    else
        ilo::ownfiles::failed(ilo::ownfiles::Kind::RecentProjects, recentProjectsFilePath(), error);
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
    // A cancelled or failed save keeps the project open and its changes with it.
    return followSaveAnswer(ilo::dialogs().message(question)) != SaveAnswer::Stay;
}
