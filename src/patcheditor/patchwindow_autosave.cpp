// Autosave of the patch editor: the session marker that tells the next run whether this one
// ended cleanly, the checkpoint written on the timer's ticks while the editor is open and holds
// edits not yet on disk, loading it, and the recovery offer after an unclean end.

#include "patchwindow.h"

#include "patch/patchautosave.h"
#include "patch/patchfile.h"
#include "platform/dialogseam.h"
#include "platform/ownfilewrites.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSettings>
#include <QTimer>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

namespace autosave = ilo::patchautosave;

namespace {

constexpr int kRetryMs = 1000;

// The options as the application's settings hold them (the same keys and bounds as the
// options dialog).
std::pair<bool, int> storedAutosaveOptions()
{
    const QSettings settings(QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    const bool enabled = settings.value(QStringLiteral("patch/autosaveEnabled"), true).toBool();
    bool ok = false;
    int minutes = settings.value(QStringLiteral("patch/autosaveIntervalMinutes"), 5).toInt(&ok);
    if (!ok)
        minutes = 0;
    return {enabled, std::clamp(minutes, 1, 120)};
}

} // namespace

QString PatchWindow::sessionMarkerPath() const
{
    return autosave::sessionMarkerPath();
}

void PatchWindow::beginAutosaveSession()
{
    const autosave::Session session = autosave::beginSession();
    markerToken = session.token;
}

void PatchWindow::endAutosaveSession()
{
    autosave::endSession(markerToken);
}

void PatchWindow::resumeAutosaveSession()
{
    // Closing the editor ended the session; while it is shown again a crash must still be
    // noticed by the next run. A marker another instance holds keeps our token and stays.
    if (markerToken.isEmpty())
        markerToken = autosave::beginSession().token;
}

void PatchWindow::setupAutosave()
{
    beginAutosaveSession();
    if (!autosaveTimer) {
        autosaveTimer = new QTimer(this);
        autosaveTimer->setObjectName(QStringLiteral("autosaveTimer"));
        connect(autosaveTimer, &QTimer::timeout, this, &PatchWindow::performAutosave);
        // A tick that met a load, a restore or an open edit waits until it has ended.
        autosaveRetryTimer = new QTimer(this);
        autosaveRetryTimer->setObjectName(QStringLiteral("autosaveRetryTimer"));
        autosaveRetryTimer->setSingleShot(true);
        autosaveRetryTimer->setInterval(kRetryMs);
        connect(autosaveRetryTimer, &QTimer::timeout, this, &PatchWindow::performAutosave);
    }
    applyAutosaveSettings();
}

void PatchWindow::applyAutosaveSettings()
{
    if (!autosaveTimer)
        return;
    std::pair<bool, int> options = autosaveOptionsHook ? autosaveOptionsHook()
                                                       : storedAutosaveOptions();
    options.second = std::clamp(options.second, 1, 120);
    autosaveTimer->setInterval(options.second * 60000);
    // Ticks run while the editor is open: a closed editor has handed its patch to live control,
    // the project's save keeps it from there, and the next run offers no checkpoint of a session
    // that ended cleanly.
    if (options.first && m_editorOpen) {
        autosaveTimer->start();
    } else {
        autosaveTimer->stop();
        autosaveRetryTimer->stop();
    }
}

QString PatchWindow::autosaveFilePath() const
{
    return autosave::checkpointPathFor(patchFilePath);
}

bool PatchWindow::hasAutosaveCheckpoint() const
{
    const QString path = autosaveFilePath();
    return !path.isEmpty() && QFile::exists(path);
}

QString PatchWindow::autosaveCheckpointPath() const
{
    return hasAutosaveCheckpoint() ? autosaveFilePath() : QString();
}

QDateTime PatchWindow::autosaveCheckpointTime() const
{
    return autosave::fileTime(autosaveCheckpointPath());
}

void PatchWindow::clearAutosaveCheckpoint()
{
    const QString path = autosaveFilePath();
    if (!path.isEmpty())
        QFile::remove(path);
}

void PatchWindow::performAutosave()
{
    if (m_loading || isUndoCaptureSuppressed() || (m_history && m_history->isRestoringSnapshot())
        || (m_history && m_history->undoScopeDepth() > 0)) {
        if (autosaveRetryTimer)
            autosaveRetryTimer->start();
        return;
    }
    if (!core)
        return;
    const bool hasGroups = std::any_of(core->groups.cbegin(), core->groups.cend(),
                                       [](const Core::Group &group) { return !group.isAllGroups; });
    if (!hasGroups)
        return;
    const QString path = autosaveFilePath();
    if (path.isEmpty())
        return;
    // Only edits that neither the patch file nor the checkpoint holds are written: a tick after
    // none leaves the disk as it is.
    const QByteArray fingerprint = changeFingerprint();
    if (!hasUnsavedPatchChanges()
        || (fingerprint == m_checkpointFingerprint && hasAutosaveCheckpoint()))
        return;
    QString error;
    if (autosave::writeCheckpointText(path, buildPatchCompactText(true), &error)) {
        m_checkpointFingerprint = fingerprint;
        ilo::ownfiles::succeeded(ilo::ownfiles::Kind::PatchCheckpoint);
    } else {
        // Logged at every tick, told once (the editor's status line) until one is written.
        ilo::ownfiles::failed(ilo::ownfiles::Kind::PatchCheckpoint, path, error);
    }
}

bool PatchWindow::loadAutosaveCheckpoint()
{
    const std::optional<QJsonObject> document = readAutosaveCheckpoint();
    return document && loadAutosaveDocument(*document);
}

std::optional<QJsonObject> PatchWindow::readAutosaveCheckpoint() const
{
    const QString path = autosaveCheckpointPath();
    if (path.isEmpty())
        return std::nullopt;
    const ilo::PatchFileResult result = ilo::readPatchFile(path);
    if (!result.ok()) {
        Core::ShowMessage(result.failure == ilo::PatchFileResult::Failure::Unreadable
                              ? tr("The autosaved patch could not be opened.")
                              : tr("The autosaved patch file is damaged and cannot be read."));
        return std::nullopt;
    }
    return result.document;
}

bool PatchWindow::loadAutosaveDocument(const QJsonObject &document)
{
    // The render thread is parked while the checkpoint replaces the patch.
    if (!loadPatchDocument(document)) {
        Core::ShowMessage(tr("The patch could not be opened: the output did not pause."));
        return false;
    }
    patchFilePath = QStringLiteral("NaND");
    notePatchNotOnDisk();
    updateWindowTitle();
    return true;
}

void PatchWindow::offerAutosaveRecovery()
{
    // An editor that closed again at once offers it the next time it is shown.
    if (autosaveRecoveryOffered || !isVisible())
        return;
    autosaveRecoveryOffered = true;
    // The first editor shown in a run makes the offer, whichever editor found the marker.
    const bool unclean = autosave::takeUncleanEnd();
    const QString checkpoint = autosaveCheckpointPath();
    if (!autosave::recoveryWanted(unclean, checkpoint, patchFilePath))
        return;
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Recover AutoSaved Patch");
    question.text = tr("Halvora ILO did not shut down properly last time.\n\nAn autosaved patch "
                       "from %1 was found.\nDo you want to load it?")
                        .arg(autosave::fileTime(checkpoint).toString(
                            QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    question.buttons = ilo::DialogSeam::Yes | ilo::DialogSeam::No;
    question.defaultButton = ilo::DialogSeam::Yes;
    if (ilo::dialogs().message(question) == ilo::DialogSeam::Yes)
        loadAutosaveCheckpoint();
}
