#pragma once

// Staging and scratch entries: the one way the program names what it writes on the way to its
// place or for a while, who owns each, and the sweep that takes away what an ended run left.
//
// Such an entry is a document staged beside its target (safewrite.h), a render's or a screen
// recording's part file, a folder filled before it takes another's place (the AutoSave copy, the
// failed-save copy, the updater, an update's package: writtenentries.h), a write probe, or a
// scratch file of scratchfiles.h.
//
// Names. Every staging entry is called "<lead>.halvora-<owner>-<random><tail>": the lead says what
// it is for (".red.png" for a document staged beside red.png, "AutoSave" for the copy that takes
// the AutoSave folder's place), the owner is this run's token (8 lower-case hexadecimal digits),
// random is 6 characters of [0-9a-z], and the tail is empty or ".part". The lead is shortened
// when the whole name would not fit the file system's limit. No other program makes such names
// and a user does not: the sweep takes nothing else (a user's "clip.mp4.part" or ".notes.XXXXXX"
// stays). Scratch files keep the names scratchfiles.h gives them.
//
// Ownership. The owner token names a lock file "owner-<token>.lock" in this user's scratch-files
// folder (programfolders.h), made at the run's first staging entry and held (flock) for the run's
// whole life: the kernel lets it go when the run ends, however it ends. A staging entry is the
// running program's while its owner's lock is held; when the lock is free or gone, the owner has
// ended and the entry is stale. A scratch file holds its own lock. Copies of the program that
// write into one folder share the temporary-files folder (TMPDIR), so they see each other's locks.
//
// Places. The first staging entry a run makes in a folder outside the folders every start sweeps
// (a project's folder, a render's destination) adds that folder to a short list in the per-user
// data folder ("staging-places"); the start sweeps those folders too and keeps in the list only
// those where a running copy still stages. So an entry a kill left anywhere is swept at the next
// start.
//
// The sweep. sweepFolder removes, in a folder and its sub-folders down to a depth, the stale
// staging entries and the scratch files no process holds; nothing else. A stale folder goes with
// all it holds, unless its job listed what it wrote (writtenentries.h): then only that goes, and
// what a user put in since stays. It runs at every start (sweepAtStart: the program's own folders and the
// listed places), when a project is opened and before Save As writes into a folder (its folder
// and sub-folders). What it cannot remove is named once per run in the log and returned to the
// caller, which tells it once.
//
// Bounds: one descriptor per run for the owner lock, whatever the run stages; the list of places
// holds each folder once and loses it once nothing is staged there.
//
// Thread-safe: any thread may make names and sweep.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

namespace ilo::staging {

// What a staging name ends in.
enum class Tail {
    None,
    Part, // ".part": a file another program (an encoder) fills, or a render writes over time
};

// This run's owner token (see above); made, with its lock, at the first call.
QString ownerToken();

// A fresh staging name for lead (see above). Nothing is made.
QString newName(const QString &lead, Tail tail = Tail::None);

// Makes a new file in folder under a fresh staging name, exclusively (never onto an entry that is
// there), opened read-write, close-on-exec, with mode (before the umask). Returns the descriptor
// (the caller closes it) and sets path; -1 with errno set when it cannot be made.
int makeFile(const QString &folder, const QString &lead, Tail tail, mode_t mode, QString *path);
// Makes a new folder in parent under a fresh staging name, with mode (before the umask). False
// with the system's reason.
bool makeFolder(const QString &parent, const QString &lead, QString *path, QString *error,
                mode_t mode = 0700);
// Whether this run may make files in folder: a probe of a staging name is made and removed.
// False with the system's reason.
bool canWriteIn(const QString &folder, QString *reason = nullptr);

// Whether name (no folder) has the form above; owner, when given, receives its token.
bool isStagingName(const QString &name, QString *owner = nullptr);
// Whether the owner with this token runs (this run included).
bool ownerRuns(const QString &owner);

// One entry the sweep found stale but could not remove.
struct Leftover {
    QString path;
    QString reason;
};

struct SweepResult {
    int removed = 0;         // entries taken away (a folder counts once)
    QList<Leftover> kept;    // stale, not removed, not reported before in this run
    SweepResult &operator+=(const SweepResult &other);
};

// Removes the stale entries described above in folder and its sub-folders down to depth levels
// (0: the folder alone). Links are not followed.
SweepResult sweepFolder(const QString &folder, int depth = 0);

// The folders every start sweeps, with their depths: the program's documents folder
// (Documents/IloV2) and HalvoraDoc, its per-user data and configuration folders, the
// scratch-files folder and the desktop folder.
struct SweptFolder {
    QString path;
    int depth = 0;
};
QList<SweptFolder> startFolders();
// What a start runs: every start folder, then the listed places (see above); then, unless another
// copy of the program runs, it finishes a swap of the AutoSave folder that an ended run left half
// done (writtenentries.h: finishInterruptedReplacement).
SweepResult sweepAtStart();
// Whether another copy of the program runs (one that holds its owner lock).
bool otherCopiesRun();

// The per-user list of places (see above).
QString placesListPath();

// ---------------------------------------------------------------- for tests

// The moments of a staged write that a test may stop a run at, to end it there.
enum class Step {
    Made,    // the staging entry exists, before its first byte
    Written, // everything is staged and complete, before the first move into place
    Swapped, // moved into place, before what is left (the staging entry, the previous folder) goes
};
// Called on the thread that writes, with the entry (its staging path, or the target it went to).
// Empty (the default, and the program's own runs): none.
using StepObserver = std::function<void(Step step, const QString &path)>;
void setStepObserver(StepObserver observer);
// Tells the observer (the writers call this).
void reachedStep(Step step, const QString &path);

} // namespace ilo::staging
