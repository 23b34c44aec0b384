#pragma once

// The project folder on disk: the project file ("<name>.hproj", an indented JSON object that
// indexes the preset files and carries the core state), the choice of preset file names in
// "Animations", and the per-user recent-projects list. Every file is written through a save
// file, so a failed write leaves the previous file in place. No widgets.

#include "core/params/presets.h"

#include <QDateTime>
#include <QFileInfoList>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace ilo::project {

// One preset file written into a project: its id, type and path relative to the project folder
// ("Animations/<file>").
struct SavedAnimInfo {
    QUuid id;
    qint32 type = 0;
    QString file;
};

// The project file's object: "fileFormatVersion", "projectName" (the file's name without its
// last extension), "animationIndex" (ids without braces), "animationFolderScan" true, "videos",
// "patch" and "coreState".
QJsonObject projectDocument(const QString &projectFilePath, const QList<SavedAnimInfo> &index,
                            const QStringList &videos, const QString &patchFileName,
                            const QJsonObject &coreState);
// Writes the document indented through a save file; false with `error` filled when the file
// could not be opened, written or committed.
bool writeProjectFile(const QString &path, const QJsonObject &document, QString *error = nullptr);

// A project file as read: `opened` false when the file could not be opened or read (`error` holds
// the system's reason); `parseError` says, in the user's language, why the text is no project
// document (no JSON, or no JSON object; the object is then empty).
struct ProjectFileRead {
    bool opened = false;
    QString error;
    QString parseError;
    QJsonObject object;
};
ProjectFileRead readProjectFile(const QString &path);

// The project name of a project file: its name without the last extension ("Stage.East.hproj"
// gives "Stage.East").
QString projectNameOfFile(const QString &path);
// Whether folder holds a project named name: its project file or its patch file.
bool holdsProject(const QString &folder, const QString &name);

// ---- preset file names in "Animations" ----
// The preset's name (its id without braces when the name is empty) made a file name's stem by
// ilo::safeFileStem: letters of every script stay, every run of other characters becomes one "_".
QString sanitizedAnimationBaseName(const AnimationPreset &preset);
// The form in which two names of files in "Animations" are compared: composed (NFC) and case
// folded. Names with one key are one file where a project may be copied to or opened from (a
// memory stick, a system whose file names ignore case or the composition of accents), so no two
// preset files of a project ever share a key.
QString animationFileKey(const QString &fileName);
// Key (animationFileKey) -> the names of the files lying directly in the folder under that key.
QHash<QString, QStringList> animationFolderNames(const QString &animationsFolder);
// The "presetId" stored in a preset file (braces optional); null when unreadable.
QUuid presetIdInFile(const QString &path);
// Whether two folder paths name the same folder (absolute, cleaned, case ignored).
bool isSameDirectory(const QString &a, const QString &b);
// File key (animationFileKey) -> the id of the first preset in library order whose file lies in
// the Animations folder under a name of that key.
QHash<QString, QUuid> animationFileClaims(const PresetLibrary &library,
                                          const QString &animationsFolder);
// The file name for a preset in this save, every comparison by animationFileKey. It keeps its
// current file when that lies in the folder, is claimed by it and was not handed out yet;
// otherwise the first free one of "<base>.hanim", "<base>_2.hanim" ... "<base>_9999.hanim", else
// "<id>.hanim". A name is free when it was not handed out, is claimed by no other preset and
// every file of its key in the folder (`present`) holds this preset's id; when one such file
// lies there, its own spelling is the answer. `handedOut` (keys) grows by the result.
QString projectAnimationFileName(const AnimationPreset &preset, const QString &animationsFolder,
                                 QSet<QString> &handedOut, const QHash<QString, QUuid> &claims,
                                 const QHash<QString, QStringList> &present);
// The same with the folder's names listed here.
QString projectAnimationFileName(const AnimationPreset &preset, const QString &animationsFolder,
                                 QSet<QString> &handedOut,
                                 const QHash<QString, QUuid> &claims);
// One preset a save writes into "Animations" and the name of its file there.
struct ProjectAnimationFile {
    QUuid id;
    const AnimationPreset *preset = nullptr;
    QString fileName;
};
// The presets of the library a save writes as preset files, in library order, each with its file
// name by projectAnimationFileName under the library's claims: every preset but the root and the
// audio files added to playlists (those travel in the playlists).
QList<ProjectAnimationFile> projectAnimationFiles(const PresetLibrary &library,
                                                  const QString &animationsFolder);
// The preset files lying directly in a project's "Animations" folder ("*.hanim", "*.hnm"), by
// name: what a project opened from the folder finds there besides its index.
QFileInfoList presetFilesInAnimationsFolder(const QString &animationsFolder);
// The "videos" list: the non-empty video paths of the library's video presets, each once.
QStringList collectVideoSourcePaths(const PresetLibrary &library);

// ---- files of removed presets ----
// Where a file called fileName goes in the "Removed" folder: that name when it is free, else
// "<base>_<yyyyMMdd_HHmmss of now>.<suffix>" (and "_2", "_3" ... after the time when that too
// is taken within the same second).
QString removedFileTarget(const QString &removedFolder, const QString &fileName,
                          const QDateTime &now);
// Moves the files of removed presets (absolute paths, `pending`) out of animationsFolder into
// its "Removed" sub-folder, except files whose key (animationFileKey) is in savedNames (a preset
// saved now uses that name). Returns the paths still pending: those in other folders (they wait for a
// save into their own folder) and those whose move failed (logged). Missing files are dropped.
QSet<QString> archiveRemovedPresetFiles(const QString &animationsFolder,
                                        const QSet<QString> &savedNames,
                                        const QSet<QString> &pending, const QDateTime &now);

// ---- recent projects ----
// Records (name, folder) in the list: the first element with the same "fileName" and "location"
// (case matters) is replaced in place, otherwise the entry is appended; then the entries with the
// oldest "lastBuildTime" go until at most 1000 are left (a time that does not parse counts as
// oldest; among equal times the earliest in the list goes first).
void recordRecentProject(QJsonArray &list, const QString &name, const QString &folder,
                         const QDateTime &when);
// Reads the file (a missing or unparsable file gives an empty list), records the project and
// writes the file back, all under the list's lock (platform/sharedfileupdate.h), so an entry
// another running copy records at the same time stays. False with `error` filled when the
// file was not written.
bool updateRecentProjectsFile(const QString &path, const QString &name, const QString &folder,
                              const QDateTime &when, QString *error = nullptr);

constexpr int kRecentProjectsLimit = 1000;

} // namespace ilo::project
