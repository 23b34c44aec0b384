#pragma once

// The folders the program keeps for itself under the user's documents folder, and the rule that
// keeps a user's file out of them.
//
// The autosave (Documents/IloV2/AutoSave) is replaced at every close and shutdown, and while
// auto start is on at every save and whenever the show changed; it is written beside itself ("AutoSave-XXXXXX") and the two change
// places ("AutoSave.previous" then holds the previous one), which carries over every entry the
// program did not write (writtenentries.h). The copies kept after failed saves live in
// Documents/IloV2/FailedSaveCopy, staged in ".copy-XXXXXX" inside it. An update unpacks into Documents/IloV2/UpdateTemp and leaves its
// updater in Documents/IloV2/updater. The AI service is installed below a per-user data folder
// (aiServiceInstallRoot). No dialog proposes any of these folders for a user's file,
// and nothing the program writes for the user goes there: `folderForUserFiles` names the user's
// documents folder instead.

#include <QList>
#include <QString>

namespace ilo {

// Documents/IloV2 under the given documents folder (the user's when empty).
QString programDataFolder(const QString &documentsFolder = QString());
// Documents/IloV2/AutoSave.
QString autoSaveFolder(const QString &documentsFolder = QString());
// Documents/IloV2/FailedSaveCopy.
QString failedSaveCopyFolder(const QString &documentsFolder = QString());
// Documents/IloV2/UpdateTemp: the unpacked update package.
QString updateStagingFolder(const QString &documentsFolder = QString());

// Documents/IloV2/updater: what an update leaves behind there is cleaned once it is installed.
QString leftUpdaterFolder(const QString &documentsFolder = QString());
// Documents/IloV2/Captures: screen recordings made without a project of the user's.
QString capturesFolder(const QString &documentsFolder = QString());
// <program folder>/HalvoraIloUpdater: the updater, replaced by each update.
QString updaterInstallFolder(const QString &programFolder);
// The simulation export's scratch folder ("Temp") and the folder that keeps finished videos that
// reached no destination ("Kept Recordings"), under the per-user data folder.
QString simulationTempFolder();
QString keptRecordingsFolder();
// The AI service's install root: "Halvora ILO" in the first writable per-user data folder (never
// a temporary one); empty when there is none. Its service folder ("IloAIService", swapped by an
// install and emptied by a removal) and the staging folder an install unpacks into
// (".IloAIService.staging").
QString aiServiceInstallRoot();
QString aiServiceFolder();
QString aiServiceStagingFolder();
// This user's own folder (mode 0700) for the scratch files of a running program (the Network
// Log's capture and journal), under the system's temporary-files folder.
QString scratchFilesFolder();

// One folder the program replaces, swaps or empties, or writes scratch files into. Every such
// folder is in replacedFolders: what the program did not write there stays (writtenentries.h,
// scratchfiles.h).
struct ReplacedFolder
{
    QString name; // what it is, for messages and tests ("autosave", "updater", ...)
    QString path;
};
// Every folder above that the program replaces or empties, for the given documents and program
// folders (the user's and this program's when empty).
QList<ReplacedFolder> replacedFolders(const QString &documentsFolder = QString(),
                                      const QString &programFolder = QString());

// Whether path (a folder or a file, existing or not) lies inside, or is, one of the folders
// above or their staging and set-aside folders.
bool isProgramKeptFolder(const QString &path, const QString &documentsFolder = QString());

// A folder or file proposed for a user's file: itself, unless it lies inside one of the
// program's own folders; then the user's documents folder (a proposed file keeps its name there).
QString folderForUserFiles(const QString &proposed, const QString &documentsFolder = QString());

} // namespace ilo
