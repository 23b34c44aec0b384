#pragma once

// The one way a folder the program replaces or empties is replaced or emptied: the program
// removes only what it knows it wrote, and carries everything else over, at every depth.
//
// Such a folder (the autosave, the updater's folders, the update's unpacked package, the AI
// service's install and staging folders, the simulation export's scratch folder, ...:
// `ilo::replacedFolders` lists them all) holds at its top a hidden list, ".ilo-written", of the
// entries the program put there itself: each entry's path below the folder, whether it is a
// folder, and for anything else its size and modification time (nanoseconds) as they were once
// it was written. An entry is the program's while it is listed and still has that size and time.
// A file the user put there, one that another program wrote, or one of the program's that the
// user changed since, is not, and neither is what lies in a folder the program did not make.
//
// - recordWrittenTree: once the program has filled a folder it made itself a moment ago (a new
//   autosave written beside the old one, an unpacked package), everything in it is listed.
// - recordWrittenEntries: adds entries written later into a folder that is in place.
// - replaceWrittenFolder(target, prepared): `prepared` takes the place of `target` in one step
//   (the two change places, the previous folder then lying aside as "<target>.previous"), so the
//   target is there, whole, whenever the program ends. Once the new one is in place, every entry
//   of the previous one that is not the program's moves into the new folder at the same path, or
//   under a free name ("notes (2).txt") when the new folder has an entry of that name. A folder is
//   merged with the new folder's folder of the same name, so an entry of the user's deep inside a
//   folder the program writes in full (a project's "Animations") is kept too. What is left of the
//   previous folder is the program's and goes. A previous file that holds exactly the bytes the
//   new folder has at its path goes as well: nothing is lost, and a folder written before the list
//   existed is taken over without copies of what the program wrote. When an entry cannot be moved
//   the folder aside stays with it, and the next replacement moves it on first.
// - emptyWrittenFolder: removes the program's entries of a folder, the folders of its own that
//   are then empty, the list, and the folder itself when nothing else is left in it. Every other
//   entry stays where it is.
// - removeWrittenEntry: one entry, only when it is the program's.
// - ScratchFolder: a folder of a unique name made for one job, emptied this way when the job ends.
//
// Nothing here asks or shows anything; failures are returned with the system's reason.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace ilo {

// The list's file name at the top of a folder.
inline constexpr const char *kWrittenListName = ".ilo-written";

// Lists every entry now below folder as written by the program (a list already there is
// replaced). False, with the reason, when the list cannot be written.
bool recordWrittenTree(const QString &folder, QString *error = nullptr);
// Adds the entries (paths relative to folder, "/" between names) as they are now to the folder's
// list, with the folders on their way that are listed already; other entries keep their place.
bool recordWrittenEntries(const QString &folder, const QStringList &relativePaths,
                          QString *error = nullptr);
// A file on its way into a listed folder: its path there and where it is staged.
struct ComingEntry {
    QString relativePath;
    QString stagedPath;
};
// Lists the files before they are moved in (a save into the folder): each is the program's in the
// state it has now and in the one its staged file gives it once moved in, so a run ended between
// the moves leaves every one of them the program's. recordWrittenEntries afterwards keeps only
// the state they then have.
bool recordComingEntries(const QString &folder, const QList<ComingEntry> &coming,
                         QString *error = nullptr);
// As recordWrittenEntries, but a folder among them is listed alone, without what it holds.
bool recordWrittenEntriesAlone(const QString &folder, const QStringList &relativePaths,
                               QString *error = nullptr);
// Whether the entry (path relative to folder) is the program's as described above.
bool isWrittenEntry(const QString &folder, const QString &relativePath);
// The files (not folders) below folder that are the program's as described above, relative to
// it: what emptyWrittenFolder removes.
QStringList writtenFilesIn(const QString &folder);

// Puts the folder `prepared` at `target` (both in the same parent folder) as described above.
// False (error set) when `prepared` is not a folder or the swap fails; the previous target is
// then put back.
bool replaceWrittenFolder(const QString &target, const QString &prepared,
                          QString *error = nullptr);
// What an interrupted replaceWrittenFolder left: the previous folder aside while the target is in
// place goes on into it as a completed replacement does; one aside with no target goes back to
// its place. True when nothing is left aside.
bool finishInterruptedReplacement(const QString &target);
// Removes the program's entries of folder as described above. True when the folder is gone (or
// was not there); false when something not the program's (or that could not be removed) stays.
bool emptyWrittenFolder(const QString &folder);
// Removes one entry of folder (a file, or a folder with what in it is the program's) when it is
// the program's, and takes it off the list. True when it is gone.
bool removeWrittenEntry(const QString &folder, const QString &relativePath);
// replaceWrittenFolder in two steps, for a folder that other writers write into on one thread:
// exchangeWrittenFolder, on that thread, puts `prepared` in place in one step and carries every
// entry of the previous folder that is not the program's into it, the previous folder then lying
// aside as "<target>.previous"; removeWrittenAside, later, on any thread, takes the program's
// entries of it away (what a long list of files costs), as the whole swap does. True when nothing
// is left aside. A folder aside when the next exchange comes goes first, on the exchange's thread.
bool exchangeWrittenFolder(const QString &target, const QString &prepared,
                           QString *error = nullptr);
bool removeWrittenAside(const QString &target);

// A new folder of a unique name, made beside the template's place: a template ".../AutoSave-XXXXXX"
// gives ".../AutoSave.halvora-<owner>-<random>" (stagingentries.h), which the start sweeps once
// the run that made it has ended. What the job writes in it is listed by record() (everything in it then: the folder is the job's alone);
// at its end the folder is emptied as emptyWrittenFolder does, by that list (also when the disk
// had no room for the list's file), unless release() gave it away (moved into place).
class ScratchFolder
{
public:
    explicit ScratchFolder(const QString &pathTemplate);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    // Lists everything now in the folder as the program's.
    bool record(QString *error = nullptr);
    // The folder is no longer this object's to empty.
    void release() { m_released = true; }

private:
    struct Recorded; // what record() listed, kept for the end even when its file could not be written
    QString m_path;
    QString m_error;
    std::unique_ptr<Recorded> m_recorded;
    bool m_released = false;
};

} // namespace ilo
