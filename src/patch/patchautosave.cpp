#include "patchautosave.h"

#include "patchfile.h"
#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <utility>

Q_LOGGING_CATEGORY(lcPatchAutosave, "ilo.patch.autosave", QtWarningMsg)

namespace ilo::patchautosave {

namespace {

// The editor made at the start of a run is replaced when a project opens, and each editor writes
// the marker anew: what the first one found belongs to the run, not to that editor.
struct RunState {
    QSet<QString> ownTokens;
    bool uncleanEndPending = false;
};

RunState &runState()
{
    static RunState state;
    return state;
}

// Whether both files hold the same patch document (the same groups, Corvanes and pictures),
// whatever their text's layout.
bool samePatch(const QString &one, const QString &two)
{
    const PatchFileResult first = readPatchFile(one);
    const PatchFileResult second = readPatchFile(two);
    return first.ok() && second.ok() && first.document == second.document;
}

} // namespace

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString sessionMarkerPath()
{
    const QString folder = appDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/patch_session.lock");
}

bool isUntitled(const QString &patchPath)
{
    return patchPath.isEmpty() || patchPath == QLatin1String("NaND");
}

QString checkpointPathFor(const QString &patchPath)
{
    if (!isUntitled(patchPath))
        return patchPath + QStringLiteral(".autosave");
    const QString folder = appDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/untitled.hpatch.autosave");
}

Session beginSession()
{
    Session session;
    const QString marker = sessionMarkerPath();
    if (marker.isEmpty())
        return session;
    QDir().mkpath(QFileInfo(marker).absolutePath());
    RunState &run = runState();
    if (QFileInfo::exists(marker)) {
        QFile file(marker);
        const QString held = file.open(QIODevice::ReadOnly)
                                 ? QString::fromUtf8(file.readAll()).trimmed()
                                 : QString();
        if (!run.ownTokens.contains(held))
            run.uncleanEndPending = true;
    }
    session.previousSessionUnclean = run.uncleanEndPending;
    session.token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.ownTokens.insert(session.token);
    QString reason;
    if (!writeFileSafely(marker, session.token.toUtf8(), &reason))
        qCWarning(lcPatchAutosave).noquote()
            << "The session marker could not be written:" << marker << "-" << reason;
    return session;
}

bool takeUncleanEnd()
{
    return std::exchange(runState().uncleanEndPending, false);
}

void endSession(QString &token)
{
    const QString marker = sessionMarkerPath();
    if (marker.isEmpty() || token.isEmpty())
        return;
    QFile file(marker);
    if (file.open(QIODevice::ReadOnly)) {
        const QString held = QString::fromUtf8(file.readAll()).trimmed();
        file.close();
        if (held != token)
            return; // another instance's marker
    }
    QFile::remove(marker);
    token.clear();
}

bool writeCheckpoint(const QString &path, const QJsonObject &document, QString *error)
{
    return writeCheckpointText(path, QJsonDocument(document).toJson(QJsonDocument::Compact), error);
}

bool writeCheckpointText(const QString &path, const QByteArray &compactText, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no checkpoint path");
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writePatchText(path, compactText, error);
}

QDateTime fileTime(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() ? info.lastModified() : QDateTime();
}

bool recoveryWanted(bool previousSessionUnclean, const QString &checkpointPath,
                    const QString &patchPath)
{
    if (!previousSessionUnclean)
        return false;
    const QDateTime checkpoint = fileTime(checkpointPath);
    if (!checkpoint.isValid())
        return false;
    if (!isUntitled(patchPath)) {
        const QDateTime patch = fileTime(patchPath);
        // A patch file written after the checkpoint does not always hold its edits: a save of
        // this program clears the checkpoint, but the copy an automatic start opens is written
        // again (with the patch live control had) when it is opened and at the autosave's ticks.
        // Only a file that holds the checkpoint's own patch makes it needless.
        if (patch.isValid() && patch >= checkpoint && samePatch(patchPath, checkpointPath))
            return false;
    }
    return true;
}

} // namespace ilo::patchautosave
