// The autosave written when the program closes, ends for a shutdown or updates, and while auto
// start is on whenever the show changed or was saved (shell/startup/autostartcopy.h says when):
// composed here on the GUI thread, written off it (shell/startup/autosavewriter.h); its reading
// at an automatic start, with the word when it is older than its project, and the Configuration
// menu's auto-start switch.

#include "shell/mainwindow.h"

#include "artnet/artnetadaptorwindow.h"
#include "artnet/artnetcontroller.h"
#include "artnet/devicemanagerwindow.h"
#include "artnet/devicetablejson.h"
#include "core/core.h"
#include "shell/artnetcomponents.h"
#include "engine/render/outputhold.h"
#include "platform/dialogseam.h"
#include "platform/ownfilewrites.h"
#include "patcheditor/patchwindow.h"
#include "shell/oldercopynotice.h"
#include "shell/project/picturecopies.h"
#include "shell/project/projectfile.h"
#include "shell/project/projectreferences.h"
#include "shell/startup/autosavecontent.h"
#include "shell/startup/autosavefolder.h"
#include "shell/startup/autostartcopy.h"
#include "shell/welcome/openwindow.h"
#include "ui_mainwindow.h"
#include "core/util/projectpaths.h"
#include "platform/ilolog.h"
#include "platform/writtenentries.h"
#include "presets/presetfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopedValueRollback>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>

void MainWindow::AutoSave()
{
    // Closing writes the copy whatever the switch says; one it could not write is told there.
    if (m_autoStartCopy)
        m_autoStartCopy->closing(true);
}

void MainWindow::closeWithoutAutoSave()
{
    if (m_autoStartCopy)
        m_autoStartCopy->closing(false);
}

Startup::AutoSaveJob MainWindow::composeAutoSaveCopy(bool stopOutput)
{
    Startup::AutoSaveJob job;
    job.target = Startup::autoSaveFolder();
    QDir().mkpath(QFileInfo(job.target).path());

    // The new copy is written beside the old one and replaces it only when complete, so a
    // failed copy never leaves the user without the previous one. Its documents name the folder
    // the copy will be in once in place, never the one it is written into meanwhile.
    job.prepared = std::make_unique<ilo::ScratchFolder>(job.target + QStringLiteral("-XXXXXX"));
    QString why;
    if (!job.prepared->isValid()) {
        why = job.prepared->errorString();
        qWarning() << "AutoSave: no folder for the new autosave beside" << job.target << ":" << why;
    } else if (!composeProjectCopy(job.prepared->path(),
                                   QString::fromLatin1(Startup::kAutoSaveProjectName),
                                   &job.content, &why, job.target)) {
        job.content.documents.clear();
        job.content.media.clear();
    }
    job.content.projectReason = why;

    // For a close the Art-Net side is read once the output has stopped.
    if (stopOutput)
        stopRenderThreadForClosing();
    job.content.presetParams = autoSaveParams();

    // Where the copy comes from, so that a start can tell a copy older than its project.
    if (currentProjectFolder != QLatin1String("NaN") && currentProjectName != QLatin1String("NaN")) {
        if (ilo::project::isSameDirectory(currentProjectFolder, job.target))
            job.content.originIsTheCopy = true;
        else
            job.content.origin = QDir(currentProjectFolder)
                                     .filePath(currentProjectName + QStringLiteral(".hproj"));
    }
    return job;
}

namespace {

// A preset file's text whose image preset shows the picture at path (as a project save names a
// picture's copy).
QByteArray presetTextNamingPicture(const QByteArray &text, const QString &path)
{
    QJsonObject document = QJsonDocument::fromJson(text).object();
    QJsonObject settings = document.value(QStringLiteral("settings")).toObject();
    settings.insert(QStringLiteral("imgPath"), path);
    document.insert(QStringLiteral("settings"), settings);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace

QList<MainWindow::AnimationFile>
MainWindow::composeAnimationFiles(const QString &animationsFolder,
                                  const QHash<QUuid, ilo::project::PictureCopy> &pictures,
                                  const QString &namedAnimationsFolder)
{
    // The files collectAndSaveUsedAnimations writes for a save, by the same rules and names.
    QList<AnimationFile> files;
    const QDir folder(animationsFolder);
    const ilo::PresetFileStore store(m_core.presetLibrary, presetFileHooks());
    for (const ilo::project::ProjectAnimationFile &file :
         ilo::project::projectAnimationFiles(m_core.presetLibrary, animationsFolder)) {
        const Core::AnimationPreset &preset = *file.preset;
        const QUuid &id = file.id;
        const QString &fileName = file.fileName;
        const QString path = folder.filePath(fileName);
        const auto copy = pictures.constFind(id);
        QByteArray text = store.presetFileText(preset);
        if (copy != pictures.cend())
            text = presetTextNamingPicture(
                text, (namedAnimationsFolder.isEmpty() ? folder : QDir(namedAnimationsFolder))
                          .filePath(copy->fileName));
        files.append({path, text, {id, preset.type, QStringLiteral("Animations/") + fileName}});
    }
    return files;
}

bool MainWindow::composeProjectCopy(const QString &folder, const QString &name,
                                    Startup::AutoSaveContent *content, QString *reason,
                                    const QString &namedFolder)
{
    // One save at a time, and none with a patch still coming in: the copy is taken later.
    if (m_writingProject) {
        *reason = tr("Another save is still running.");
        return false;
    }
    const QScopedValueRollback writing(m_writingProject, true);
    if (!m_patchWindow) {
        *reason = tr("The patch editor is not available.");
        return false;
    }
    if (m_patchWindow->isLoading()) {
        *reason = tr("A patch is being loaded.");
        return false;
    }
    if (!preserveModifiedRootAnimations()) {
        *reason = tr("The renderer is busy. Please try saving again.");
        return false;
    }
    commitDerivedPresetEdits(-1);

    // Composed as a save of the project into the folder the copy will be in once in place
    // (`namedFolder`; `folder` when none is given) would write it, while the open project keeps
    // its place: every document names that folder, never the one it is written into meanwhile.
    // Only the content's paths (below the folder) are written.
    const QString named = namedFolder.isEmpty() ? folder : namedFolder;
    const QString openFolder = currentProjectFolder;
    const QScopedValueRollback keptFolder(currentProjectFolder, named);
    const QScopedValueRollback keptName(currentProjectName, name);
    const QScopedValueRollback keptCoreFolder(m_core.projectFolder);
    const QDir dir(named);
    const QString animationsFolder = dir.filePath(QStringLiteral("Animations"));

    // Every picture travels with the copy, each in a copy of its own in "Animations" that its
    // preset names (the writer takes over those the previous copy holds unchanged). The copies
    // are planned in the empty folder the copy is written into, so that each picture keeps its
    // name from one copy to the next (also those of a copy in place that is the open project).
    QList<ilo::project::Picture> pictures;
    for (const auto &[id, preset] : m_core.presetLibrary) {
        if (!preset || preset->isRoot || preset->type != Core::ImagePreset::kType)
            continue;
        const QString path = static_cast<const Core::ImagePreset &>(*preset).params.imagePath;
        if (!ilo::projectpaths::isInside(path, folder))
            pictures.append({id, path});
    }
    const QHash<QUuid, ilo::project::PictureCopy> pictureCopies =
        ilo::project::planPictureCopies(pictures, QDir(folder).filePath(QStringLiteral("Animations")));
    QSet<QString> carried;
    for (const auto &[id, preset] : m_core.presetLibrary) {
        const auto copy = pictureCopies.constFind(id);
        if (copy != pictureCopies.cend() && !copy->source.isEmpty()) {
            const QString path = QStringLiteral("Animations/") + copy->fileName;
            content->media.append({path, copy->source});
            carried.insert(path.toLower());
        }
    }

    // The show's documents and what they name travel with it as with a Save As into the copy's
    // folder: the slots' playlists, the project's playlists and schedule files, and the pictures,
    // videos and audio files the playlists name, each named at its place in the copy.
    const ilo::project::ProjectShowCopy show =
        ilo::project::planProjectShowCopy(m_core, openFolder, named, folder);
    for (const ilo::project::ProjectShowCopy::File &file : show.files) {
        if (carried.contains(file.path.toLower()))
            continue;
        carried.insert(file.path.toLower());
        if (file.document)
            content->documents.append({file.path, *file.document});
        else
            content->media.append({file.path, file.source});
    }

    QList<SavedAnimInfo> index;
    for (const AnimationFile &file :
         composeAnimationFiles(animationsFolder, pictureCopies, animationsFolder)) {
        content->documents.append({dir.relativeFilePath(file.path), file.text});
        index.append(file.info);
    }
    // The copy carries its pictures inside the patch and adopts nothing.
    content->documents.append({name + QStringLiteral(".hpatch"),
                               QJsonDocument(m_patchWindow->buildPatchJson(true))
                                   .toJson(QJsonDocument::Indented)});
    const QString projectFile = dir.filePath(name + QStringLiteral(".hproj"));
    const QJsonObject document = ilo::project::projectDocument(
        projectFile, index, collectVideoSourcePaths(), name + QStringLiteral(".hpatch"),
        ilo::project::stateStoredIn(show.slotsMoved(captureCoreStateForProject()), named));
    content->documents.append(
        {name + QStringLiteral(".hproj"), QJsonDocument(document).toJson(QJsonDocument::Indented)});
    return true;
}

QByteArray MainWindow::autoSaveParams()
{
    bool artnetState = false;
    QString adapterName;
    if (m_artNet && m_artNet->adaptorWindow()) {
        artnetState =
            m_artNet->adaptorWindow()->getArtNetEnableCbox()->checkState() == Qt::Checked;
        const QComboBox *adapters = m_artNet->adaptorWindow()->getNetworkAdapterCbox();
        adapterName = ArtNetController::adapterNameAt(adapters, adapters->currentIndex());
    }
    return Startup::presetParamsJson(artnetState, adapterName,
                                     ilo::deviceManagerDevicesToJson(m_core));
}

void MainWindow::initializeAutoStartCopy()
{
    Startup::AutoStartCopy::Hooks hooks;
    hooks.autoStartOn = [] { return OpenWindow::isAutoStartEnabled(); };
    // While the show is up (not once the window has closed), and not while a project or patch
    // is still coming in, its scenes are being placed or a save is under way (one that waits on
    // a question or shows its progress), nor while the output is held (the patch editor, test
    // mode, a simulation clip): the copy holds what plays, never a patch still being edited.
    hooks.ready = [this] {
        return isVisible() && !m_writingProject && !m_core.projectLoading
               && !(m_patchWindow && m_patchWindow->isLoading()) && !sceneRestorePending()
               && !(m_outputHold && m_outputHold->isHeld());
    };
    hooks.saving = [this] { return m_writingProject; };
    hooks.openIsTheCopy = [this] {
        return ilo::project::isSameDirectory(currentProjectFolder, Startup::autoSaveFolder());
    };
    hooks.state = [this] {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(projectFingerprint());
        hash.addData(autoSaveParams());
        return hash.result();
    };
    // The show goes on while its copy is written; for a close the output stops first.
    hooks.compose = [this](Startup::AutoStartCopy::Moment moment) {
        return composeAutoSaveCopy(moment == Startup::AutoStartCopy::Moment::Closing);
    };
    hooks.failed = [this](Startup::AutoStartCopy::Moment moment, const QString &reason) {
        tellAutoStartCopyFailed(moment == Startup::AutoStartCopy::Moment::Closing, reason);
    };
    m_autoStartCopy = new Startup::AutoStartCopy(std::move(hooks), this);
    // A new copy in place is no older than its project.
    connect(m_autoStartCopy, &Startup::AutoStartCopy::copyWritten, this, [this](bool written) {
        if (!written)
            return;
        ilo::ownfiles::succeeded(ilo::ownfiles::Kind::AutoSaveCopy);
        if (m_olderCopyNotice)
            m_olderCopyNotice->clearNotice();
    });
}

void MainWindow::tellAutoStartCopyFailed(bool closing, const QString &reason)
{
    // While the show runs an unattended show waits on no question: the status line tells it.
    if (!closing) {
        statusBar()->showMessage(
            tr("The show could not be kept for the next automatic start: %1").arg(reason), 20000);
        return;
    }
    // A shutdown waits on no question: the log has told it.
    if (m_endingForShutdown)
        return;
    // With auto start off the copy waits for auto start to be switched on (which writes it
    // anew): it is told with the program's other files not written as it closes.
    if (!OpenWindow::isAutoStartEnabled()) {
        ilo::ownfiles::failed(ilo::ownfiles::Kind::AutoSaveCopy, Startup::autoSaveFolder(), reason);
        return;
    }
    const QString earlierCopy = QDir(Startup::autoSaveFolder())
                                    .filePath(QString::fromLatin1(Startup::kAutoSaveProjectName)
                                              + QStringLiteral(".hproj"));
    const bool earlier = QFileInfo::exists(earlierCopy);
    ilo::DialogSeam::Message message;
    message.parent = isVisible() ? this : nullptr;
    message.icon = ilo::DialogSeam::Icon::Warning;
    message.title = tr("Auto Start");
    message.text = tr("The copy for the next automatic start could not be written: %1").arg(reason);
    message.informativeText =
        earlier ? tr("The next automatic start opens the earlier copy, without what changed since.")
                : tr("There is no earlier copy: the next automatic start opens no project.");
    message.buttons = ilo::DialogSeam::Ok;
    message.defaultButton = ilo::DialogSeam::Ok;
    ilo::dialogs().message(message);
}

void MainWindow::autoStartSwitchedOn()
{
    if (m_autoStartCopy)
        m_autoStartCopy->autoStartTurnedOn();
}

void MainWindow::AutoStartPreset()
{
    const QString path = QDir(Startup::autoSaveFolder())
                             .filePath(QString::fromLatin1(Startup::kPresetParamsFileName));
    QFile file(path);
    if (!file.exists()) {
        qWarning() << "AutoStartPreset: no autosave settings at" << path;
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "AutoStartPreset: cannot read" << path << ":" << file.errorString();
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    const std::optional<Startup::AutoSaveParams> params = Startup::parsePresetParams(text);
    if (!params) {
        qWarning() << "AutoStartPreset: no JSON object in" << path;
        return;
    }
    if (!m_artNet)
        return;

    if (params->artnetState && m_artNet->adaptorWindow()) {
        QCheckBox *enable = m_artNet->adaptorWindow()->getArtNetEnableCbox();
        enable->setChecked(*params->artnetState);
        m_core.artnetEnabled.store(enable->isChecked());
    }
    // The saved adapter is applied once, directly, as a restore: it does not count as the
    // operator's choice and the sockets are not bound twice.
    if (params->networkAdapterName && m_artNet->controller())
        m_artNet->controller()->restoreAdapterSelection(*params->networkAdapterName);

    if (params->deviceManagerDevices) {
        ilo::replaceAllDevices(m_core, *params->deviceManagerDevices);
        if (DeviceManagerWindow *devices = m_artNet->deviceManager()) {
            devices->updateDevicesTableWidget();
            devices->updateAddedDevicesTableWidget();
        }
        if (m_artNet->controller())
            m_artNet->controller()->refreshManualDeviceTargetIps();
    }
}

void MainWindow::tellOlderAutoStartCopy()
{
    if (m_olderCopyNotice)
        m_olderCopyNotice->autoStartOpened(Startup::autoSaveFolder());
}

void MainWindow::AutoStartRun()
{
    qCDebug(lcShell) << "AutoStartRun: no scheduling is selected.";
}

void MainWindow::refreshAutoStartMenuState()
{
    const bool on = OpenWindow::isAutoStartEnabled();
    ui->actionEnable_Auto_Start->setText(on ? tr("✔ Enable Auto Start") : tr("Enable Auto Start"));
    ui->actionDisable_Auto_Start->setText(on ? tr("Disable Auto Start")
                                             : tr("✔ Disable Auto Start"));
}

void MainWindow::on_actionEnable_Auto_Start_triggered()
{
    if (OpenWindow::isAutoStartEnabled())
        return;
    OpenWindow::setAutoStart(true);
    const bool saved = OpenWindow::saveAutoStartSetting(true);
    refreshAutoStartMenuState();
    if (saved)
        autoStartSwitchedOn();
}

void MainWindow::on_actionDisable_Auto_Start_triggered()
{
    if (!OpenWindow::isAutoStartEnabled())
        return;
    OpenWindow::setAutoStart(false);
    OpenWindow::saveAutoStartSetting(false);
    refreshAutoStartMenuState();
}
