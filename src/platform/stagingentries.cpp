/*
 * Names, creates and sweeps staging entries, using one lock file per run to tell live entries from
 * leftovers. Names are built around the token that OwnerLock holds; makeFile and makeFolder create
 * the entry, have Places record its folder and then tell the observer. The sweep goes the other
 * way: isStagingName takes the token out of a name, ownerRuns tests that token's lock file, and
 * sweepInto removes what has no live owner. State kept for the run sits in function-local statics,
 * guarded by mutexes between threads, while flock orders the work between processes.
 */
#include "stagingentries.h"

#include "programfolders.h"
#include "safewrite.h"
#include "scratchfiles.h"
#include "writtenentries.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ilo::staging {

namespace {

// These texts and lengths are both written and parsed: newName and OwnerLock build with them,
// isStagingName and ownerRuns read with them. Changing one makes the entries and locks of runs
// that used the old value unrecognisable to the sweep.
constexpr char kTag[] = ".halvora-";
constexpr int kOwnerDigits = 8;
constexpr int kRandomChars = 6;
constexpr char kPartTail[] = ".part";
constexpr char kOwnerPrefix[] = "owner-";
constexpr char kOwnerSuffix[] = ".lock";
// The longest name a folder takes, in bytes (NAME_MAX of the usual file systems).
constexpr int kLongestName = 255;
// How many fresh names are tried before a maker gives up.
constexpr int kAttempts = 32;

// ---------------------------------------------------------------- the owner's lock

class OwnerLock
{
public:
    // The token, the lock made or made again when its file went (a cleaner of the temporary
    // folder): while the run lives, its lock file is there.
    QString token()
    {
        // Held while the lock file is made, so two threads that stage at the same moment get one
        // token and one lock.
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_token.isEmpty()) {
            for (int attempt = 0; attempt < kAttempts && m_token.isEmpty(); ++attempt) {
                // A 32-bit number padded to a fixed width: 0x2f becomes "0000002f". isStagingName
                // cuts the token out by position and depends on that width.
                const QString token = QStringLiteral("%1").arg(
                    QRandomGenerator::global()->generate(), kOwnerDigits, 16, QLatin1Char('0'));
                if (make(token))
                    m_token = token;
                // A name taken, or a lock taken by a sweep between its making and its lock.
                else if (errno != EEXIST && errno != ENOENT)
                    break;
            }
            // Without a lock m_descriptor stays -1, so later calls pass over the repair branch
            // below and return this same token.
            if (m_token.isEmpty()) {
                // The names stay this run's own; only a sweep by another copy may take them.
                m_token = QStringLiteral("%1").arg(QRandomGenerator::global()->generate(),
                                                   kOwnerDigits, 16, QLatin1Char('0'));
                qWarning() << "No lock for this run's staging files in" << scratchFilesFolder()
                           << ":" << systemErrorText(errno);
            }
        } else if (m_descriptor >= 0) {
            // An open descriptor outlives its file's name; a link count of 0 shows that the name
            // was removed. The lock is then made again under the same token, because entries
            // already staged carry it.
            struct stat info{};
            if (::fstat(m_descriptor, &info) == 0 && info.st_nlink == 0) {
                ::close(m_descriptor);
                m_descriptor = -1;
                make(m_token);
            }
        }
        return m_token;
    }

    // At a normal exit the file is unlinked while still locked, so no other process can find it
    // under its name with the lock free. A killed run does not get here: its file stays, but the
    // kernel frees the lock.
    ~OwnerLock()
    {
        if (m_descriptor < 0)
            return;
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_descriptor);
    }

private:
    // Made and locked under a name no sweep takes as an owner's, then given its own, so no
    // sweep meets it unlocked. False with errno set.
    bool make(const QString &token)
    {
        const QString folder = scratchFilesFolder();
        if (!QDir().mkpath(folder))
            return false;
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        const QString path = QDir(folder).filePath(QLatin1String(kOwnerPrefix) + token
                                                   + QLatin1String(kOwnerSuffix));
        const QByteArray making = QFile::encodeName(path + QStringLiteral(".making"));
        // O_EXCL makes the open fail with EEXIST when the name is there, even as a link; token()
        // answers that with another token.
        const int descriptor =
            ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return false;
        // The lock belongs to the open file and not to its name, so it survives the rename.
        // RENAME_NOREPLACE refuses a token whose lock file exists, where a plain rename would
        // replace another run's lock file.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0
            || ::renameat2(AT_FDCWD, making.constData(), AT_FDCWD,
                           QFile::encodeName(path).constData(), RENAME_NOREPLACE)
                   != 0) {
            // close and unlink may change errno, and token() decides by it whether to try again.
            const int reason = errno;
            ::close(descriptor);
            ::unlink(making.constData());
            errno = reason;
            return false;
        }
        // Kept open on purpose: closing the descriptor would release the lock and make this run's
        // entries look stale to other copies.
        m_descriptor = descriptor;
        m_path = path;
        return true;
    }

    std::mutex m_lock;
    QString m_token;
    QString m_path;
    // -1 while no lock is held.
    int m_descriptor = -1;
};

OwnerLock &ownerLock()
{
    // Built at the first call, which C++ makes thread-safe, and destroyed at a normal exit, which
    // removes the lock file.
    static OwnerLock lock;
    return lock;
}

QString randomChars()
{
    static const char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString text;
    text.reserve(kRandomChars);
    // bounded(36) gives 0 to 35, one index for each character of the alphabet; six of them allow
    // about 2.2 billion endings per token.
    for (int i = 0; i < kRandomChars; ++i)
        text.append(QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(36)]));
    return text;
}

// Upper-case digits are refused, as tokens are written in lower case.
bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

bool isRandomChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// ---------------------------------------------------------------- the step observer

std::mutex &observerLock()
{
    static std::mutex lock;
    return lock;
}

// Shared ownership lets reachedStep take a copy under observerLock and call it after the lock is
// released. Access to the slot itself needs that lock.
std::shared_ptr<const StepObserver> &observerSlot()
{
    static std::shared_ptr<const StepObserver> observer;
    return observer;
}

// ---------------------------------------------------------------- places

QString canonical(const QString &folder)
{
    // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path then
    // stands in, so missing folders can still be compared.
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : resolved;
}

// Whether folder is swept at every start anyway.
bool coveredByStart(const QString &folder)
{
    const QString plain = canonical(folder);
    // The loop goes on past a root that does not reach deep enough, since another start folder may
    // still cover this one.
    for (const SweptFolder &start : startFolders()) {
        const QString root = canonical(start.path);
        if (plain == root)
            return true;
        // The added slash keeps /a/bc from counting as a folder inside /a/b.
        if (!plain.startsWith(root + QLatin1Char('/')))
            continue;
        // Levels below the root: for root /a, the folder /a/b leaves "b", no slash, so 1 level;
        // /a/b/c leaves "b/c", so 2. With a depth of 1 the first is covered and the second is not.
        const int levels = int(plain.mid(root.size() + 1).count(QLatin1Char('/'))) + 1;
        if (levels <= start.depth)
            return true;
    }
    return false;
}

class Places
{
public:
    // Adds folder to the list once per run, unless a start sweeps it anyway.
    void note(const QString &folder)
    {
        {
            // The mutex covers only the set, so threads do not wait for each other's file work
            // below. Marking the folder here also makes a second caller return at once while the
            // first is still writing.
            const std::lock_guard<std::mutex> guard(m_lock);
            if (m_noted.contains(folder))
                return;
            m_noted.insert(folder);
        }
        const QString plain = canonical(folder);
        if (coveredByStart(plain))
            return;
        const QString list = placesListPath();
        QDir().mkpath(QFileInfo(list).absolutePath());
        // The lock taken on this descriptor waits for sweepPlaces, which reads, empties and
        // rewrites the list under the same lock. Without it, a line appended between that reading
        // and the truncation would be lost.
        const int descriptor = ::open(QFile::encodeName(list).constData(),
                                      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            qWarning() << "The list of folders to sweep at the next start could not be opened:"
                       << list << systemErrorText(errno);
            return;
        }
        ::flock(descriptor, LOCK_EX);
        // The resolved path is written, so different spellings of one folder give equal lines,
        // which sweepPlaces can merge.
        const QByteArray line = QFile::encodeName(plain) + '\n';
        if (::write(descriptor, line.constData(), size_t(line.size())) != line.size())
            qWarning() << "The list of folders to sweep at the next start could not be written:"
                       << list << systemErrorText(errno);
        ::close(descriptor);
    }

private:
    std::mutex m_lock;
    QSet<QString> m_noted;
};

Places &places()
{
    static Places list;
    return list;
}

// ---------------------------------------------------------------- the sweep

// Stale entries named once per run.
class Reported
{
public:
    // True the first time a path is given and false afterwards, which keeps repeated sweeps from
    // reporting the same leftover again.
    bool first(const QString &path)
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (m_paths.contains(path))
            return false;
        m_paths.insert(path);
        return true;
    }

private:
    std::mutex m_lock;
    QSet<QString> m_paths;
};

Reported &reported()
{
    static Reported paths;
    return paths;
}

// Removes the entry at path (a folder with all it holds), links not followed. 0, or the errno
// of the first removal that failed.
int removeTree(const QByteArray &path)
{
    struct stat info{};
    // lstat looks at a link itself, so a link to a folder is unlinked below and its target is left
    // alone. An entry that is already gone counts as removed, since another sweep may have been
    // faster.
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
    // Reads as (unlinked or already gone) ? 0 : errno.
    if (!S_ISDIR(info.st_mode))
        return ::unlink(path.constData()) == 0 || errno == ENOENT ? 0 : errno;
    // The first error is kept while the rest is still removed. A child that stays makes the final
    // rmdir fail too, but the child's error is the one that tells the reason.
    int failure = 0;
    if (DIR *dir = ::opendir(path.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            const int error = removeTree(path + '/' + entry->d_name);
            if (error != 0 && failure == 0)
                failure = error;
        }
        ::closedir(dir);
    } else {
        return errno;
    }
    if (::rmdir(path.constData()) != 0 && errno != ENOENT && failure == 0)
        failure = errno;
    return failure;
}

// A scratch file (scratchfiles.h) of this user's that no process holds.
bool isStaleScratchFile(const QByteArray &path)
{
    // A link makes this open fail because of O_NOFOLLOW, and what cannot be opened is not taken as
    // stale.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info{};
    // The lock is tried last, so only on a regular file of this user. LOCK_NB makes it fail at
    // once when a process holds the file; if it is granted, the close below lets it go again.
    const bool stale = ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)
                       && info.st_uid == ::getuid() && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return stale;
}

bool isScratchFolder(const QString &folder)
{
    const QString plain = canonical(folder);
    for (const QString &scratch : scratchFileFolders()) {
        // Both sides are resolved, so a folder reached through a link still matches.
        if (canonical(scratch) == plain)
            return true;
    }
    return false;
}

void sweepInto(const QString &folder, int depth, SweepResult &result)
{
    const QByteArray here = QFile::encodeName(folder);
    DIR *dir = ::opendir(here.constData());
    if (!dir)
        return;
    const bool scratch = isScratchFolder(folder);
    // All names are read before anything is removed, because what readdir returns for a directory
    // changed during the reading is not defined. It also means that no directory stays open here
    // while the sweep goes into sub-folders.
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    for (const QByteArray &raw : std::as_const(names)) {
        const QString name = QFile::decodeName(raw);
        // Joined from the raw bytes, so a name that does not survive decoding and encoding still
        // reaches the right entry.
        const QByteArray path = here + '/' + raw;
        QString owner;
        bool stale = false;
        // The two kinds are judged differently: a staging entry by the lock of the run named in
        // it, a scratch file by the lock on the file itself, and the latter only in a scratch
        // folder.
        if (isStagingName(name, &owner))
            stale = !ownerRuns(owner);
        else if (scratch && isScratchFileName(name))
            stale = isStaleScratchFile(path);
        if (stale) {
            const QString shown = QFile::decodeName(path);
            QString why;
            if (QFileInfo::exists(QDir(shown).filePath(QLatin1String(kWrittenListName)))) {
                // A folder whose job listed what it wrote: what a user put in since stays.
                if (!emptyWrittenFolder(shown))
                    why = QCoreApplication::translate("LeftoverSweep",
                                                      "it holds entries the program did not write");
            } else if (const int error = removeTree(path); error != 0) {
                why = systemErrorText(error);
            }
            // An empty reason means that the entry is gone; a folder adds 1 whatever it held.
            if (why.isEmpty()) {
                ++result.removed;
            } else if (reported().first(shown)) {
                qWarning().noquote() << "What an ended run left could not be removed:" << shown
                                     << why;
                result.kept.append({shown, why});
            }
            // A stale folder is not searched further, even when it could not be removed.
            continue;
        }
        // Depth counts the levels still allowed, so 0 looks at this folder's entries and goes no
        // deeper.
        if (depth <= 0)
            continue;
        struct stat info{};
        // lstat keeps the sweep out of linked folders, which could lead outside the tree or round
        // in a circle.
        if (::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            sweepInto(QFile::decodeName(path), depth - 1, result);
    }
}

// Whether folder holds a staging entry of a running copy.
bool holdsLiveEntries(const QString &folder)
{
    // Hidden is needed because leads may start with a dot, and System because it brings in broken
    // links and special files.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        QString owner;
        if (isStagingName(name, &owner) && ownerRuns(owner))
            return true;
    }
    return false;
}

// Reads the list, sweeps its folders and writes back those still in use, all under one lock, so
// folders noted by other copies meanwhile are appended after the rewrite.
SweepResult sweepPlaces()
{
    SweepResult result;
    const QString list = placesListPath();
    const int descriptor =
        ::open(QFile::encodeName(list).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return result;
    ::flock(descriptor, LOCK_EX);
    QByteArray text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
        text.append(buffer, int(got));
    QStringList kept;
    for (const QByteArray &line : text.split('\n')) {
        const QString folder = QFile::decodeName(line).trimmed();
        // Drops the empty piece after the last newline, repeats of a folder already kept, and
        // folders that no longer exist.
        if (folder.isEmpty() || kept.contains(folder) || !QFileInfo(folder).isDir())
            continue;
        // Depth 0 is enough, since note() is given the very folder an entry was made in.
        result += sweepFolder(folder, 0);
        if (holdsLiveEntries(folder))
            kept.append(folder);
    }
    QByteArray rest;
    for (const QString &folder : std::as_const(kept))
        rest += QFile::encodeName(folder) + '\n';
    // Reading left the offset at the end of the old text, and truncating does not move it. After
    // 40 bytes read, writing 12 without the seek would give 52 bytes, the first 40 of them zeros.
    // With nothing kept, the write of 0 bytes returns 0 and passes as a success.
    if (::ftruncate(descriptor, 0) != 0 || ::lseek(descriptor, 0, SEEK_SET) < 0
        || ::write(descriptor, rest.constData(), size_t(rest.size())) != rest.size())
        qWarning() << "The list of folders to sweep could not be written:" << list
                   << systemErrorText(errno);
    ::close(descriptor);
    return result;
}

} // namespace

QString ownerToken()
{
    return ownerLock().token();
}

QString newName(const QString &lead, Tail tail)
{
    const QString tag = QLatin1String(kTag) + ownerToken() + QLatin1Char('-') + randomChars()
                        + (tail == Tail::Part ? QLatin1String(kPartTail) : QLatin1String());
    QString shortened = lead;
    // The limit is in bytes, so the encoded name is measured, not the number of characters. The
    // tag takes 24 bytes, or 29 with ".part", which leaves 231 or 226 for the lead.
    while (!shortened.isEmpty() && QFile::encodeName(shortened + tag).size() > kLongestName)
        shortened.chop(1);
    // isStagingName wants at least one character before the tag, so an empty lead becomes a dot.
    if (shortened.isEmpty())
        shortened = QStringLiteral(".");
    return shortened + tag;
}

int makeFile(const QString &folder, const QString &lead, Tail tail, mode_t mode, QString *path)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = QDir(folder).filePath(newName(lead, tail));
        const int descriptor = ::open(QFile::encodeName(candidate).constData(),
                                      O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor < 0) {
            // Only a taken name is worth another try; other errors would meet the next name as
            // well.
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Noting the folder and running the observer may change errno, so the value from the open
        // is put back before returning.
        const int kept = errno;
        // The folder is noted only once an entry exists there, and before the observer, which may
        // end the run at this step.
        places().note(folder);
        if (path)
            *path = candidate;
        reachedStep(Step::Made, candidate);
        errno = kept;
        return descriptor;
    }
    errno = EEXIST;
    return -1;
}

bool makeFolder(const QString &parent, const QString &lead, QString *path, QString *error,
                mode_t mode)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = QDir(parent).filePath(newName(lead));
        // mkdir is exclusive by itself: it fails with EEXIST for a file, folder or link of that
        // name.
        if (::mkdir(QFile::encodeName(candidate).constData(), mode) != 0) {
            if (errno == EEXIST)
                continue;
            if (error)
                *error = systemErrorText(errno);
            return false;
        }
        places().note(parent);
        if (path)
            *path = candidate;
        reachedStep(Step::Made, candidate);
        return true;
    }
    if (error)
        *error = systemErrorText(EEXIST);
    return false;
}

bool canWriteIn(const QString &folder, QString *reason)
{
    QString path;
    // Since the probe goes through makeFile, its folder is noted and its name is a staging name,
    // so a probe left by a killed run can be swept.
    const int descriptor = makeFile(folder, QStringLiteral(".write-test"), Tail::None, 0600, &path);
    if (descriptor < 0) {
        if (reason)
            *reason = systemErrorText(errno);
        return false;
    }
    // A few bytes as well: a full disk takes a new, empty file, but not its first block.
    const char bytes[64] = {};
    // A short write counts as a failure too.
    const bool written = ::write(descriptor, bytes, sizeof bytes) == ssize_t(sizeof bytes);
    // Saved before close and unlink can change it.
    const int error = errno;
    ::close(descriptor);
    ::unlink(QFile::encodeName(path).constData());
    if (!written && reason)
        *reason = systemErrorText(error);
    return written;
}

// Parsed from the end, because the lead may hold anything. ".red.png.halvora-0a1b2c3d-x7k2p9.part"
// loses ".part", its last 24 characters are the tag, the token is "0a1b2c3d" and ".red.png" is the
// lead.
bool isStagingName(const QString &name, QString *owner)
{
    QString rest = name;
    if (rest.endsWith(QLatin1String(kPartTail)))
        rest.chop(int(std::strlen(kPartTail)));
    // 9 for the tag text, 8 for the token, 1 for the hyphen and 6 random characters: 24.
    const int tagged = int(std::strlen(kTag)) + kOwnerDigits + 1 + kRandomChars;
    if (rest.size() <= tagged)
        return false;
    const QString tag = rest.right(tagged);
    if (!tag.startsWith(QLatin1String(kTag)))
        return false;
    const QString token = tag.mid(int(std::strlen(kTag)), kOwnerDigits);
    if (tag.at(int(std::strlen(kTag)) + kOwnerDigits) != QLatin1Char('-'))
        return false;
    for (const QChar c : token) {
        if (!isHex(c))
            return false;
    }
    for (const QChar c : tag.right(kRandomChars)) {
        if (!isRandomChar(c))
            return false;
    }
    // Set only after a full match; on false the caller's string is unchanged.
    if (owner)
        *owner = token;
    return true;
}

bool ownerRuns(const QString &owner)
{
    // Answered without looking at a lock file, so it also holds for a run that could not make one.
    if (owner == ownerToken())
        return true;
    const QString path = QDir(scratchFilesFolder())
                             .filePath(QLatin1String(kOwnerPrefix) + owner
                                       + QLatin1String(kOwnerSuffix));
    // The lock asked for below is a shared one, so several callers can test the same owner at once
    // without taking each other for it.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Only a missing lock file proves that the owner has ended. Any other error counts as running,
    // so its entries stay.
    if (descriptor < 0)
        return errno != ENOENT;
    // A shared lock is refused only while the owner holds its exclusive one.
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

SweepResult &SweepResult::operator+=(const SweepResult &other)
{
    removed += other.removed;
    kept += other.kept;
    return *this;
}

SweepResult sweepFolder(const QString &folder, int depth)
{
    SweepResult result;
    if (folder.isEmpty())
        return result;
    sweepInto(QDir::cleanPath(folder), depth, result);
    if (result.removed > 0)
        qInfo().noquote() << "Removed" << result.removed << "entries that ended runs left in"
                          << folder;
    return result;
}

QList<SweptFolder> startFolders()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QList<SweptFolder> folders{
        {programDataFolder(), 3},
        {QDir(documents).filePath(QStringLiteral("HalvoraDoc")), 0},
        {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), 3},
        {QDir(data).filePath(QStringLiteral("Halvora ILO")), 1},
        {QDir(data).filePath(QStringLiteral("applications")), 0},
        {QDir(data).filePath(QStringLiteral("mime/packages")), 0},
        {config, 0},
        {QDir(config).filePath(QStringLiteral("autostart")), 0},
        {QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), 0},
    };
    for (const QString &scratch : scratchFileFolders())
        folders.append({scratch, 0});
    // QStandardPaths gives an empty string for a location it cannot determine; such entries are
    // dropped here.
    folders.removeIf([](const SweptFolder &folder) { return folder.path.isEmpty(); });
    return folders;
}

bool otherCopiesRun()
{
    const QString own = ownerToken();
    const QStringList names = QDir(scratchFilesFolder())
                                  .entryList({QLatin1String(kOwnerPrefix) + QLatin1Char('*')
                                              + QLatin1String(kOwnerSuffix)},
                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // The wildcard lets any text stand between prefix and suffix, so the name's form is
        // checked before a token is cut from it.
        if (!isScratchFileName(name, QLatin1String(kOwnerPrefix), QLatin1String(kOwnerSuffix)))
            continue;
        // From "owner-0a1b2c3d.lock" this takes the 8 characters after the 6 of the prefix:
        // "0a1b2c3d".
        const QString token = name.mid(int(std::strlen(kOwnerPrefix)), kOwnerDigits);
        // ownerRuns is true for this run's own token, so without the first test a lone copy would
        // find itself.
        if (token != own && ownerRuns(token))
            return true;
    }
    return false;
}

SweepResult sweepAtStart()
{
    SweepResult result;
    for (const SweptFolder &folder : startFolders())
        result += sweepFolder(folder.path, folder.depth);
    result += sweepPlaces();
    // A swap of the AutoSave folder that a run did not finish is finished, unless another copy
    // runs (it may be in the middle of one; its next replacement finishes it).
    if (!otherCopiesRun() && !finishInterruptedReplacement(autoSaveFolder()))
        qWarning() << "What an interrupted replacement left aside stays beside" << autoSaveFolder();
    return result;
}

QString placesListPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("staging-places"));
}

void setStepObserver(StepObserver observer)
{
    const std::lock_guard<std::mutex> guard(observerLock());
    // An empty function is stored as a null pointer, so reachedStep has only the pointer to test.
    observerSlot() =
        observer ? std::make_shared<const StepObserver>(std::move(observer)) : nullptr;
}

void reachedStep(Step step, const QString &path)
{
    std::shared_ptr<const StepObserver> observer;
    {
        const std::lock_guard<std::mutex> guard(observerLock());
        // Copied under the lock and called outside it: the observer may itself call
        // setStepObserver without a deadlock, and it stays alive if another thread replaces it
        // during the call.
        observer = observerSlot();
    }
    if (observer)
        (*observer)(step, path);
}

} // namespace ilo::staging
