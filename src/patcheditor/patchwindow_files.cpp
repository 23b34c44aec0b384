// Patch files of the editor: opening (with the conversion of older layouts and its backup copy),
// saving, Save As, and the adoption of background pictures into the project's patch folder.

#include "patchwindow.h"

#include "imageoverlayitem.h"
#include "ui_patchwindow.h"

#include "patch/legacymigrationreport.h"
#include "patch/legacypatchconverter.h"
#include "patch/overlayadoption.h"
#include "patch/patchfile.h"
#include "platform/dialogseam.h"
#include "platform/filemessages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStatusBar>

// Reads patch files into the editor and writes them back. Opening goes through loadPatchFromJson,
// which sends older layouts to convertLegacyPatch; both set patchFilePath only after the document
// has loaded. Saving builds the text, writes it and then records a digest of the patch in
// m_patchOnDiskDigest, which hasUnsavedPatchChanges compares with the present state. Pictures are
// adopted into the patch folder before a digest or a file text is made, because adoption can
// change the file names both contain.
Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

namespace {

// Marks a patch that has no file of its own. isUntitledPath treats an empty path alike, and
// savePatchProject asks for a name in both cases.
const QLatin1String kUntitled("NaND");
constexpr int kSavedMessageMs = 5000;

bool isUntitledPath(const QString &path)
{
    return path.isEmpty() || path == kUntitled;
}

// A message as Core::ShowMessage shows it, with the reason below the fixed text.
void showPatchMessage(const QString &text, const QString &reason = QString())
{
    ilo::DialogSeam::Message request;
    request.title = QCoreApplication::translate("Core", "Message");
    request.text = text;
    request.informativeText = reason;
    request.buttons = ilo::DialogSeam::Ok;
    request.stayOnTop = true;
    ilo::dialogs().message(request);
}

} // namespace

// ---------------------------------------------------------------- opening

bool PatchWindow::loadPatchFromJson(const QString &path)
{
    if (m_loading)
        return false;
    // The file is read and checked before anything in the editor changes, so an unreadable file
    // leaves the current patch open.
    const ilo::PatchFileResult result = ilo::readPatchFile(path);
    if (!result.ok()) {
        ilo::showFileProblem(this, tr("Open Patch"), tr("The patch could not be opened."), path,
                             result.error);
        return false;
    }
    if (ilo::LegacyPatchConverter::isLegacyPatch(result.document))
        return convertLegacyPatch(path, result.document);

    // Runs only for an opening started by openPatchProject, once the file has proved readable and
    // before the current patch is replaced.
    if (m_openingPatch && patchOpensHook)
        patchOpensHook();
    if (!loadPatchDocument(result.document)) {
        showPatchMessage(tr("The patch could not be opened: the output did not pause."));
        return false;
    }
    // Set after the load succeeded; a refused pause leaves the path of the patch that is still
    // open.
    patchFilePath = path;
    updateWindowTitle();
    adoptOverlayImagesIntoProject(QFileInfo(path).absolutePath());
    // Has to follow the adoption: overlay file names are part of the fingerprint, and a digest
    // taken earlier would make a freshly opened patch look changed.
    notePatchOnDisk();
    return true;
}

bool PatchWindow::convertLegacyPatch(const QString &path, const QJsonObject &document)
{
    if (legacyConversionRunning)
        return false;
    // The question below lets events through, so a second conversion could start meanwhile. The
    // guard clears the flag on the early return.
    legacyConversionRunning = true;
    auto clearFlag = qScopeGuard([this] { legacyConversionRunning = false; });

    // While a project is loading the question is skipped and the conversion goes ahead.
    if (!core || !core->projectLoading) {
        ilo::DialogSeam::Message question;
        question.parent = this;
        question.icon = ilo::DialogSeam::Icon::Question;
        question.title = tr("Legacy Project Format Detected");
        question.text = tr("This project was saved in an older version of Halvora Ilo. To ensure "
                           "correct operation, the file needs to be converted to the new patch "
                           "architecture.\n\nDo you want to automatically convert and open this "
                           "project?\n(A backup of your original project file will be "
                           "preserved.)");
        question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
        question.stayOnTop = true;
        if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes)
            return false;
    }

    // A backup that could not be written is named in the summary; the conversion goes on, as
    // the original file is never changed.
    const ilo::LegacyBackup backup = ilo::backUpLegacyPatch(path);
    if (!backup.failure.isEmpty())
        qCWarning(lcPatchEditor) << "the backup of the older patch could not be written:" << path
                                 << backup.failure;

    ilo::LegacyPatchConverter::Report report;
    QJsonObject converted;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Gives the cursor back at the end of this block, before a message can appear.
        auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        converted = ilo::LegacyPatchConverter::upgradePatchJson(document, &report);
    }
    // The conversion itself is over, so the flag is cleared by hand here rather than staying set
    // during the messages and the load that follow.
    clearFlag.dismiss();
    legacyConversionRunning = false;

    // Nothing has been loaded yet, so a failed conversion leaves the open patch as it was.
    if (!report.ok || converted.isEmpty()) {
        ilo::DialogSeam::Message failure;
        failure.parent = this;
        failure.icon = ilo::DialogSeam::Icon::Critical;
        failure.title = tr("Conversion failed");
        failure.text = tr("The patch could not be converted to the new layout.\n\n%1\n\nYour original "
                          "file was not changed.")
                           .arg(report.error.isEmpty() ? tr("An unknown data error occurred.")
                                                       : report.error);
        failure.buttons = ilo::DialogSeam::Ok;
        failure.stayOnTop = true;
        ilo::dialogs().message(failure);
        return false;
    }
    if (m_openingPatch && patchOpensHook)
        patchOpensHook();
    if (!loadPatchDocument(converted)) {
        showPatchMessage(tr("The patch could not be opened: the output did not pause."));
        return false;
    }
    // The converted patch is untitled: its next save asks for a name.
    patchFilePath = kUntitled;
    notePatchNotOnDisk();
    updateWindowTitle();
    adoptOverlayImagesIntoProject(QFileInfo(path).absolutePath());
    // The load has cleared the history already; this second call comes after the adoption, which
    // may have changed overlay file names since.
    if (m_history)
        m_history->clearHistory();
    // Created on the first conversion and kept for later ones.
    if (!m_migrationSink)
        m_migrationSink = std::make_unique<ilo::DialogSeamPatchMessageSink>(this);
    Core *state = core;
    // Passed as a function, so the loading state is read when it is asked for and not fixed at
    // this moment.
    ilo::reportLegacyMigration(report, backup.path, m_migrationSink.get(), this,
                               [state] { return state && state->projectLoading; },
                               backup.failure);
    return true;
}

bool PatchWindow::openPatchFile(const QString &path)
{
    return loadPatchFromJson(path);
}

bool PatchWindow::openPatchProject()
{
    if (m_loading)
        return false;
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Open Patch File");
    request.filter = tr("HPatch Files (*.hpatch)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return false;
    ilo::PatchPlace place;
    // The hook can call the opening off by returning no value, before the file is read. Otherwise
    // its answer says where the opened patch is to be saved from now on.
    if (openPatchHook) {
        const std::optional<ilo::PatchPlace> answer = openPatchHook(path);
        if (!answer)
            return false;
        place = *answer;
    }
    // Counted now because the load replaces the groups.
    const int groupsBefore = core ? int(core->groups.size()) : 0;
    const QScopedValueRollback<bool> opening(m_openingPatch, true);
    if (!loadPatchFromJson(path))
        return false;
    // The opened patch takes the place of the project's own, under the project's name: saves go
    // there, never into the file it came from. It is in no file under that name yet. (A
    // converted patch is untitled and asks for a file of its own; it takes the name all the
    // same.)
    if (!place.path.isEmpty() && !isUntitledPath(patchFilePath))
        adoptPatchFile(place.path, false, place.name);
    else if (!place.path.isEmpty())
        renamePatch(place.name);
    // Also true when the patch went from some groups to none: with 3 before and 0 after, the
    // signal still goes out, so receivers learn of the removal.
    if (core && (groupsBefore > 0 || !core->groups.isEmpty())) {
        const bool wasVisible = isVisible();
        emit CreatePatch(getGroupNames());
        // A receiver of the signal may have hidden the window; it is brought back only if it was
        // visible before.
        if (wasVisible && !isVisible()) {
            show();
            raise();
            activateWindow();
        }
    }
    return true;
}

// ---------------------------------------------------------------- saving

std::optional<QByteArray> PatchWindow::patchFileTextForSave(const QString &path,
                                                           const QString &name)
{
    // Half a patch is never written over a file.
    if (m_loading) {
        qCWarning(lcPatchEditor) << "a patch is being loaded; the save to" << path << "is refused";
        return std::nullopt;
    }
    // Comes before the document is built, so the file names written are those the pictures have
    // after adoption.
    adoptOverlayImagesIntoProject(QFileInfo(path).absolutePath());
    QJsonObject document = buildPatchJson(true);
    // The name goes into the written document only. Core keeps its own name until renamePatch is
    // called.
    if (!name.isEmpty()) {
        QJsonObject params = document.value(QLatin1String("projectParams")).toObject();
        params.insert(QLatin1String("projectName"), name);
        document.insert(QLatin1String("projectParams"), params);
    }
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

bool PatchWindow::hasUnsavedPatchChanges() const
{
    // An empty digest means no file is known to hold this patch, which counts as unsaved without
    // building the text.
    return m_patchOnDiskDigest.isEmpty() || changeFingerprint() != m_patchOnDiskDigest;
}

// Hashes the text without selection and picture bytes, so clicking another row is no change.
// Pictures still count through their ids, file names and placement.
QByteArray PatchWindow::changeFingerprint() const
{
    return QCryptographicHash::hash(buildPatchCompactText(false, false),
                                    QCryptographicHash::Sha256);
}

void PatchWindow::notePatchOnDisk()
{
    m_patchOnDiskDigest = changeFingerprint();
}

void PatchWindow::patchWrittenTo(const QString &path)
{
    // The new file is in place: only now the checkpoint of the current path goes.
    notePatchOnDisk();
    clearAutosaveCheckpoint();
    statusBar()->showMessage(tr("Patch saved: %1").arg(QDir::toNativeSeparators(path)),
                             kSavedMessageMs);
}

bool PatchWindow::savePatchToJson(const QString &path)
{
    const std::optional<QByteArray> text = patchFileTextForSave(path);
    if (!text)
        return false;
    QString error;
    // On failure the digest and the autosave checkpoint stay as they are, so the patch still
    // counts as unsaved if it did before.
    if (!ilo::writePatchText(path, *text, &error)) {
        ilo::showFileProblem(this, tr("Save Patch"), tr("The patch could not be saved."), path,
                             error);
        return false;
    }
    patchWrittenTo(path);
    return true;
}

bool PatchWindow::savePatchAs(const QString &path)
{
    if (!savePatchToJson(path))
        return false;
    // Moved only after the file was written; a failed Save As keeps the patch tied to its former
    // file.
    patchFilePath = path;
    updateWindowTitle();
    return true;
}

void PatchWindow::adoptPatchFile(const QString &path, bool onDisk, const QString &name)
{
    if (path.isEmpty())
        return;
    // The name follows the project without a change to save: a patch its file held still
    // matches it, and the next save writes the name.
    const bool matches = onDisk || (path == patchFilePath && !hasUnsavedPatchChanges());
    const bool moved = path != patchFilePath;
    renamePatch(name);
    patchFilePath = path;
    // A patch that matched gets a new digest that includes the new name. One that did not match
    // loses its digest if the path changed; on the same path it keeps the old one and so stays
    // unsaved.
    if (matches)
        notePatchOnDisk();
    else if (moved)
        notePatchNotOnDisk();
    updateWindowTitle();
}

void PatchWindow::renamePatch(const QString &name)
{
    if (!core || name.isEmpty())
        return;
    {
        // The lock ends with this block, before the window title is updated.
        QMutexLocker lock(&core->parameterMutex);
        core->currentPatchProjectParams.projectName = name;
    }
    updateWindowTitle();
}

bool PatchWindow::savePatchProject()
{
    if (isUntitledPath(patchFilePath))
        return saveAsWithDialog();
    return savePatchToJson(patchFilePath);
}

void PatchWindow::on_btn_SaveAs_clicked()
{
    saveAsWithDialog();
}

bool PatchWindow::saveAsWithDialog()
{
    // A patch with a file proposes that same file; only an untitled one gets a name and folder
    // made up here.
    QString proposed = patchFilePath;
    if (isUntitledPath(proposed)) {
        QString name = core ? core->currentPatchProjectParams.projectName.trimmed() : QString();
        if (name.isEmpty())
            name = QStringLiteral("New Patch");
        // Replaces characters Windows does not allow in file names, including both slashes, which
        // would otherwise split the name into folders. "Stage: A/B" becomes "Stage_ A_B".
        for (QChar bad : QStringLiteral("\\/:*?\"<>|"))
            name.replace(bad, QLatin1Char('_'));
        QString folder = core ? core->projectFolder : QString();
        // An empty folder and the text NaN both count as no project folder, and the documents
        // folder is proposed instead.
        if (folder.isEmpty() || folder == QLatin1String("NaN"))
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        proposed = QDir(folder).filePath(name + QStringLiteral(".hpatch"));
    }
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Save Patch As");
    request.directory = proposed;
    request.filter = tr("HPatch Files (*.hpatch)");
    QString path = ilo::dialogs().saveFileName(request);
    if (path.isEmpty())
        return false;
    // The comparison ignores case: "Show.HPATCH" stays as typed, while "Show" becomes
    // "Show.hpatch".
    if (!path.endsWith(QLatin1String(".hpatch"), Qt::CaseInsensitive))
        path += QStringLiteral(".hpatch");
    return savePatchAs(path);
}

// ---------------------------------------------------------------- picture adoption

void PatchWindow::adoptOverlayImagesIntoProject(const QString &patchFileFolder)
{
    if (!core)
        return;
    const QString patchFolder = core->patchFolderPath(true);
    if (patchFolder.isEmpty())
        return;
    // Cleared before the overlays are looked at, so a patch without pictures does not keep the
    // paths of an earlier one in Core.
    core->patchImagePath.clear();
    core->patchImageOriginalPath.clear();
    const QList<ImageOverlayItem *> overlays = getOverlayItems();
    if (overlays.isEmpty())
        return;

    ilo::OverlayAdopter adopter(patchFolder, patchFileFolder);
    for (int i = 0; i < overlays.size(); ++i) {
        ImageOverlayItem *item = overlays.at(i);
        if (!item || item->getImage().isNull())
            continue;
        ilo::OverlayAdopter::Overlay overlay;
        overlay.image = item->getImage();
        // Handed over as a function, so the picture is encoded only if the adopter asks for the
        // bytes.
        overlay.png = [item] { return item->encodedPng(); };
        overlay.projectFileName = item->projectFileName();
        overlay.originalImagePath = item->originalImagePath();
        const ilo::OverlayAdopter::Result result = adopter.adopt(i, overlay);
        // A picture that was not adopted keeps its names, and the loop goes on to the next.
        if (!result.adopted)
            continue;
        item->setProjectFileName(result.projectFileName);
        if (result.sourceChanged)
            item->setOriginalImagePath(result.source);
        // The first adopted picture alone sets Core's paths. Its original path is the source the
        // adopter found, else the path the item had before, else the adopted file itself.
        if (core->patchImagePath.isEmpty()) {
            core->patchImagePath = result.target;
            if (!result.source.isEmpty())
                core->patchImageOriginalPath = result.source;
            else if (!overlay.originalImagePath.isEmpty())
                core->patchImageOriginalPath = overlay.originalImagePath;
            else
                core->patchImageOriginalPath = result.target;
        }
    }
    ui->txt_ImageLocation->setText(core->patchImagePath);
}
