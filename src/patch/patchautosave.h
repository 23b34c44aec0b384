#pragma once

// The files of the patch editor's autosave: the session marker that tells a later run whether
// this one ended cleanly, and the checkpoints (the whole patch as compact JSON with its pictures)
// beside the patch file or, for an untitled patch, in the per-user application data folder.
// Checkpoints and the marker go through the staged writer (platform/safewrite.h), so the previous
// one stays until the new one is complete.

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace ilo::patchautosave {

// The writable per-user application data folder; empty when the system has none.
QString appDataFolder();
// appDataFolder() + "/patch_session.lock", or empty.
QString sessionMarkerPath();
// True for the untitled markers: empty text or "NaND".
bool isUntitled(const QString &patchPath);
// patchPath + ".autosave", or for an untitled patch appDataFolder() + "/untitled.hpatch.autosave"
// (empty without an application data folder).
QString checkpointPathFor(const QString &patchPath);

struct Session {
    QString token;                // empty when there is no marker path
    // An earlier run left its marker behind, and no editor of this run has been shown since.
    bool previousSessionUnclean = false;
};
// Writes a fresh token (a UUID without braces) into the marker. A marker found there that this
// process did not write tells of an earlier run that ended uncleanly; the process keeps that
// until takeUncleanEnd(), so an editor made later in the run (the one of the project that is
// opened) still knows it.
Session beginSession();
// Whether this process found an earlier run's unclean end that no shown editor has taken yet;
// taking it clears it, so the offer comes once per run.
bool takeUncleanEnd();
// Removes the marker when it holds token (or cannot be read) and clears token; a marker that
// another instance rewrote stays, and so does token.
void endSession(QString &token);

// Writes the document as compact JSON; false with a reason when anything failed (the previous
// checkpoint is then untouched).
bool writeCheckpoint(const QString &path, const QJsonObject &document, QString *error = nullptr);
// The same for the compact text already written (patchcodec::writeCompactDocumentText).
bool writeCheckpointText(const QString &path, const QByteArray &compactText,
                         QString *error = nullptr);

// The last-modified time of the file, or a null date-time when it does not exist.
QDateTime fileTime(const QString &path);

// Whether a run that found an unclean end should offer the checkpoint: it exists and the patch
// file (when the patch is titled and its file exists) is older than it or, written later (the
// copy an automatic start opens is written again when it opens), holds another patch.
bool recoveryWanted(bool previousSessionUnclean, const QString &checkpointPath,
                    const QString &patchPath);

} // namespace ilo::patchautosave
