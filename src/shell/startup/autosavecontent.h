#pragma once

// What one copy for the next automatic start (Documents/IloV2/AutoSave) holds, and the writing
// of it. The main window composes the content on the GUI thread, in memory: the project's
// documents as a save would write them, the pictures the copy carries (by their sources) and
// "presetParams.json". writeAutoSaveFolder then writes it on any thread, into a new folder
// beside the copy in place ("AutoSave-XXXXXX", made by the composer, whose documents name it)
// which takes the copy's place in one step (Startup::replaceFolder), so the copy in place is
// whole whenever the program ends.
//
// A picture the copy in place holds already, unchanged, is not copied again: the new folder
// takes the same file (a hard link between the two copies, never one to the user's file, so an
// edit of the project's picture never reaches the copy nor the other way round). "Unchanged"
// means: the copy's file is still as the program wrote it (platform/writtenentries.h), and its
// source has the size and modification time it had when it was copied, which the copy keeps in
// its record (".ilo-copy.json", beside the project). A file system that takes no hard links gets
// a copy as before. The record also names the project the copy was taken from and when that
// project's file was last saved then, so a start can tell a copy older than its project
// (copyOrigin).

#include "platform/safewrite.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace ilo {
class ScratchFolder;
}

namespace Startup {

// The record's file name at the top of the copy.
inline constexpr const char *kCopyRecordName = ".ilo-copy.json";

struct AutoSaveContent {
    struct Document {
        QString path; // below the copy's folder, "/" between names
        QByteArray bytes;
    };
    struct Media {
        QString path;   // below the copy's folder
        QString source; // the file the copy carries there
    };
    // Empty, with projectReason, when the project could not be composed: only presetParams is
    // written then, into the copy in place.
    QList<Document> documents;
    QList<Media> media;
    QString projectReason;
    QByteArray presetParams; // "presetParams.json"
    // The project file the copy is taken from. Empty: none (a project never saved), or, with
    // originIsTheCopy, the copy itself (an automatic start's project): the copy keeps the origin
    // its previous record named.
    QString origin;
    bool originIsTheCopy = false;
};

// What writing one copy did.
struct AutoSaveOutcome {
    bool prepared = false; // the new copy is complete beside the copy in place
    bool written = false;  // the new copy is in place
    QString reason;       // why not
    int mediaKept = 0;    // pictures taken over unchanged from the copy in place
    int mediaCopied = 0;
    qint64 bytesCopied = 0; // the bytes of the pictures copied
};

// Writes the content into `prepared` (an empty folder beside target) and puts it in target's
// place, as described above. `prepared` is recorded as the program's; it is released once in
// place, and emptied when it is not. The watch may cancel the pictures' copies. Written in three
// steps, so that the copy in place changes only beside the program's other writers into it (a
// save of the project an automatic start opened, its playlists, its patch), which all write on
// the GUI thread:
// - prepareAutoSaveFolder, on any thread, fills `prepared` (outcome.prepared when complete);
// - placeAutoSaveFolder, on the thread of those writers, swaps it in (outcome.written), or,
//   when no new copy could be prepared, writes presetParams.json into the copy in place: the
//   settings follow what plays, the previous project stays. When the copy in place is the open
//   project, the documents its saves wrote there and the new copy writes again are listed as
//   the program's first, so they go with the copy they belong to;
// - retirePreviousAutoSave, on any thread, takes away what is left of the previous copy (the
//   program's files: a file each, what a large show's copy costs most).
AutoSaveOutcome writeAutoSaveFolder(const AutoSaveContent &content, const QString &target,
                                    ilo::ScratchFolder &prepared, const ilo::CopyWatch &watch = {});
AutoSaveOutcome prepareAutoSaveFolder(const AutoSaveContent &content, const QString &target,
                                      ilo::ScratchFolder &prepared,
                                      const ilo::CopyWatch &watch = {});
// `prepared` may be null once a copy that could not be prepared was emptied.
void placeAutoSaveFolder(const AutoSaveContent &content, const QString &target,
                         ilo::ScratchFolder *prepared, AutoSaveOutcome *outcome);
void retirePreviousAutoSave(const QString &target);

// The project the copy at target was taken from, as its record names it.
struct CopyOrigin {
    QString project;         // its project file
    qint64 savedThenNs = 0;  // that file's modification time when the copy was taken
    qint64 savedNowNs = -1;  // its time now; -1 when the file is not there
    // The project was saved after the copy was taken from it: the copy is older.
    bool savedSince() const { return savedNowNs > savedThenNs; }
    QDateTime savedNow() const;
};
// Nothing when the copy has no record or it names no project.
std::optional<CopyOrigin> copyOrigin(const QString &target);

} // namespace Startup
