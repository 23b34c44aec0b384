#pragma once

// Writing user documents so that a failure never costs the previous file and always says why.
//
// Every document is written completely under a hidden staging name beside its target
// (".<name>.halvora-<owner>-<random>" in the same folder, so the final move is a rename on one
// file system; stagingentries.h names it and sweeps what an ended run left) and
// replaces the target in one step only once all of it reached the disk. A failure at any point
// removes the temporary file and leaves the target as it was. The reason is the system's own
// (strerror of the failing call: "No space left on device", "Read-only file system", "No such
// file or directory", ...), never a generic "Unknown error".
//
// QSaveFile is not used for this: with its default buffering a short write on a full disk is
// only met when the buffer is flushed inside commit(), which Qt 6.4 does not report, so an empty
// file replaces the document and the save reports success; and a target on a read-only file
// system is refused with a text of Qt's own instead of the system's reason.
//
// `FileBatch` keeps several such files back until every one of them was written, then moves them
// all in: a project's patch, presets and project file change together or not at all.
//
// A copy of a file the program did not make (a user's picture or video, a patch file kept as a
// backup, an update's files) goes the same way and is never held whole: `StagedFile::writeFrom`
// reads the source in pieces of kCopyPieceBytes into the staged file, whatever its size, so a
// 3 GB video costs a megabyte of memory. Pieces of zeros are left as holes (the copy reads the
// same), written data is sent to the disk as the copy goes, so the final flush is short, and a
// copy can report how far it got and be cancelled between two pieces (`CopyWatch`). A source
// whose size changes while it is copied fails the copy; one removed meanwhile is copied whole
// (it stays readable while it is open). `copyFileSafely` and `FileBatch::addCopy` are the two
// ways in; every copy of a file goes through them.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace ilo {

// The system's text for an errno value ("No space left on device").
QString systemErrorText(int errorNumber);

// How much of a file a copy holds at a time.
constexpr qint64 kCopyPieceBytes = qint64(1) << 20;

// What a copy is told and asked while it runs (on the thread that copies).
struct CopyWatch {
    // The bytes copied so far, after every piece; may be empty.
    std::function<void(qint64 copied)> progress;
    // Once true (set from any thread), the copy stops before its next piece and fails with the
    // system's text for ECANCELED. Null: the copy cannot be cancelled.
    const std::atomic<bool> *cancel = nullptr;
};

// For tests only: called on the copying thread after every piece of every copy, with the source
// and the bytes of it copied so far. It may hold the copy there (so that a test can cancel it
// from the window) or change the source. Empty (the default, and the program's own runs): none.
using CopyPieceObserver = std::function<void(const QString &source, qint64 copied)>;
void setCopyPieceObserver(CopyPieceObserver observer);

// The mode a copy that makes a new file gives it: its source's (a user's picture or video), or
// userFileMode() (a copy of the program's private scratch file that becomes the user's).
enum class NewFileMode { Source, User };

// One document on its way to its target. Not copyable; the destructor removes a temporary file
// that was not moved in.
class StagedFile
{
public:
    explicit StagedFile(const QString &target);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Creates the temporary file. False, with the reason, when the folder does not take it (or
    // the target exists and may not be replaced).
    bool open();
    // Appends bytes; false (reason kept) when not all of them were written. Once a write has
    // failed every later call fails too.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Appends the whole file at source, read in pieces (see above). A new file takes the
    // source's permissions, writable by its owner, or with NewFileMode::User userFileMode().
    // False with the reason when the source cannot
    // be read, changed its size meanwhile, a write failed or the watch cancelled the copy.
    bool writeFrom(const QString &source, const CopyWatch &watch = {},
                   NewFileMode newMode = NewFileMode::Source);
    // Flushes to the disk and closes the temporary file; it still waits beside the target.
    bool finish();
    // Finishes when needed and moves the temporary file over the target.
    bool commit();
    // Removes the temporary file (nothing happens to the target).
    void discard();

    QString target() const { return m_target; }
    QString temporaryPath() const { return m_temporary; }
    // Whether a file was at the target when open() ran (the move in replaces it).
    bool replacesExisting() const { return m_replacesExisting; }
    bool failed() const { return !m_reason.isEmpty(); }
    QString reason() const { return m_reason; }

private:
    bool fail(int errorNumber);

    QString m_target;
    QString m_temporary;
    QString m_reason;
    int m_descriptor = -1;
    bool m_finished = false;
    bool m_committed = false;
    bool m_replacesExisting = false;
};

// Writes all of bytes to a device opened for writing, going on after a write the system cut short.
// False when a write fails; the device keeps the reason (errorString()). Open a file Unbuffered to
// meet a full disk here rather than in a flush at close that reports nothing.
bool writeWhole(QIODevice &device, QByteArrayView bytes);

// Writes the whole document to path as described above. False with the system's reason.
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Copies the file at source to target as described above (in pieces, written beside the
// target and moved over it once complete). False with the reason; the target is then as it was.
bool copyFileSafely(const QString &source, const QString &target, QString *reason = nullptr,
                    const CopyWatch &watch = {}, NewFileMode newMode = NewFileMode::Source);

// Whether two files hold the same bytes, compared piece by piece.
bool sameFileBytes(const QString &a, const QString &b);

// The mode a new user's file gets: 0666 less the process's umask (0644 under umask 022). Every
// staged file that becomes a new user's file gets it, whatever mode its staging name was made
// with; a file replaced keeps its own.
mode_t userFileMode();
// Gives the file at path userFileMode(): for a private file (a scratch recording, 0600) moved in
// as the user's file. False with errno set.
bool giveUserFileMode(const QString &path);

// A new, empty file beside target for a writer that fills it over time (a render, an encoder)
// and moves it over the target once complete: "<target>.halvora-<owner>-<random>.part"
// (stagingentries.h), made new, so a file that is there (a user's "<target>.part") is never
// emptied or removed. Empty, with the system's reason, when none could be made.
QString makePartFile(const QString &target, QString *reason = nullptr);
// Moves a complete part file over its target in one step (rename: the earlier file is never
// removed first). False with errno set.
bool movePartFileIn(const QString &part, const QString &target);

// What happened to one file of a save.
struct FileOutcome {
    enum class State {
        Written,    // the new content is in place
        Failed,     // this file could not be written: reason says why
        NotWritten, // not in place because another file failed: kept back, or taken back again
    };
    QString path;
    State state = State::NotWritten;
    QString reason;
};

// Documents replaced together. Each add() writes a document beside its target at once; each
// addLater() and addCopy() only checks that its target's folder would take it and leaves the
// writing (of the bytes given, or of the source's copy) to copyFiles(), which may take a while and
// run on a thread of its own. commit() moves them all in when none failed, otherwise it discards
// them all. The destructor discards whatever was not committed.
//
// Bounds: whatever it holds, a batch holds at most two descriptors at a time (the file being
// written and the source it copies): a file is staged only when its turn comes and closed once it
// is complete; until the commit only its name waits beside the target. The commit sends each
// folder's renames to the disk once.
class FileBatch
{
public:
    FileBatch();
    ~FileBatch();
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;

    // False when this document could not be written (the batch then commits nothing).
    bool add(const QString &target, const QByteArray &bytes);
    // A document written by copyFiles() (on the thread that copies) rather than at once. False
    // when its folder would not take it (the batch then commits nothing).
    bool addLater(const QString &target, const QByteArray &bytes);
    // The same for a document whose bytes `make` makes there too, when its turn comes (work that
    // takes a while, such as a preset's icon); make may not touch what another thread changes.
    bool addLater(const QString &target, std::function<QByteArray()> make);
    // A copy of the file at source (see StagedFile::writeFrom). False when the target's folder
    // would not take it or the source is no readable file (the batch then commits nothing).
    bool addCopy(const QString &target, const QString &source);
    // What the copies not yet made will read, in bytes.
    qint64 bytesToCopy() const;
    // What copyFiles() has still to write (the copies and the documents of addLater), in bytes
    // and in files.
    qint64 bytesToWrite() const;
    int filesToWrite() const;
    // Writes what addLater() and addCopy() left, one file after the other; once a copy failed no
    // other copy is made (the documents are still tried, each failing with its own reason).
    // progress counts the bytes of all of them. False when one failed or was cancelled. Nothing
    // else may use the batch meanwhile; the thread that copies may be another than its owner's.
    bool copyFiles(const CopyWatch &watch = {});
    // Whether copyFiles() was cancelled by its watch.
    bool cancelled() const { return m_cancelled; }
    // Records a file that failed before it reached the batch (its bytes could not be made).
    void addFailure(const QString &target, const QString &reason);
    // Makes the copies still to make (copyFiles()), then moves every document in; false when any
    // add() or copy failed or a move failed. When a move fails after others succeeded, those
    // that made a new file are taken back again (NotWritten); those that replaced a file stay in
    // place, each one whole (Written). The outcomes say what is on the disk.
    bool commit();
    void discard();

    bool failed() const;
    QList<FileOutcome> outcomes() const { return m_outcomes; }
    // The files written and waiting beside their targets for the commit: each target with its
    // staged file.
    struct Waiting {
        QString target;
        QString staged;
    };
    QList<Waiting> waiting() const;

private:
    struct Staged {
        std::unique_ptr<StagedFile> file;
        qsizetype outcome = 0; // its entry in m_outcomes
        QString copyFrom;      // a copy: its source
        qint64 copySize = 0;
        QByteArray bytes;      // a document of addLater: its content
        std::function<QByteArray()> make; // or what makes it
        bool toWrite = false;  // still to write (by copyFiles)
    };

    static qint64 documentBytes(const Staged &staged);

    std::vector<Staged> m_files;
    QList<FileOutcome> m_outcomes;
    bool m_done = false;
    bool m_cancelled = false;
};

} // namespace ilo
