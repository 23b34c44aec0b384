#pragma once

// What a project save leaves behind when it fails, and what it tells the user. No widgets.
//
// A save writes the project's documents (preset files, picture copies, the patch, the project
// file) as one batch that replaces the previous files only when every one of them was written
// (ilo::FileBatch). Around it, `NewEntryWatch` remembers which of the entries a save may create
// were there before (the project folder itself, its sub-folders, the files under "Animations" and
// "Patch"), so a failed save can take away what it made and the folder is as it was.
// `saveFailureDetails` is the text of the one message a failed save shows. The copy of the open
// project kept after a failed save holds what exists nowhere else (the state, presets, patch,
// playlists and schedule files); the message names the media it uses where they are.

#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ilo::project {

class NewEntryWatch
{
public:
    // Remembers what exists now in folder: whether the folder exists, its own entries, and every
    // entry below its "Animations" and "Patch" folders.
    explicit NewEntryWatch(const QString &folder);

    // Removes what the save added since: files and folders among the watched ones that did not
    // exist and that a save makes (its sub-folders, project and patch files and their staged
    // copies, what lies under "Animations" and "Patch"), deepest first, and the folder itself
    // when it did not exist before and is empty then. Entries that existed, and new ones a save
    // does not make (a render finished meanwhile), are never touched. Returns the absolute paths
    // of what was removed.
    QStringList removeNewEntries() const;

    bool folderExisted() const { return m_folderExisted; }

private:
    QSet<QString> entriesNow() const;

    QString m_folder;
    bool m_folderExisted = false;
    QSet<QString> m_before; // paths relative to the folder
};

// One failed save, as the user reads it.
struct SaveFailure {
    QString folder;                  // the project folder the save went to
    QString folderReason;            // set when the folder itself could not be made or reached
    QList<ilo::FileOutcome> files;   // every file of the save with what happened to it
    QString copyFolder;              // where a copy of the open project goes; empty: none tried
    bool copyWritten = false;        // the copy is in place there
    QString copyReason;              // why it could not be written (when the system said)
    bool changesKept = true;         // the project stays open with its changes (not for New)
    QString reopened;                // New: the project file opened again instead
    QStringList lacking;             // files the project names that this save could not read
    QStringList leftInPlace;         // media a copy names where they are, without copies
    bool cancelled = false;          // the user cancelled the save's copies: nothing was written
    QStringList copyLacks;           // the same for the copy of the open project
    QStringList copyLeftInPlace;     // the media that copy names where they are
};

struct SaveFailureTexts {
    Q_DECLARE_TR_FUNCTIONS(ProjectSave)
};

// Moves a save's documents in. When that fails, takes away what the save made (watch) and puts
// into failure->files what is on the disk now: a file taken away again counts as not written.
bool commitProjectFiles(ilo::FileBatch &batch, const NewEntryWatch &watch, SaveFailure *failure);

// The lines under the message's first sentence: each file that could not be written with the
// system's reason, the files that were kept back because of it, those written anyway, whether the
// folder is as before, and where the copy of the open project is (or why it is not).
QString saveFailureDetails(const SaveFailure &failure);

} // namespace ilo::project
