/*
 * Makes, holds and sweeps scratch files whose lock shows whether a program still uses them. The
 * constructor checks the kind against the table, prepares the folder, then creates, locks and
 * renames the file, and keeps the descriptor open because the lock lasts as long as it does. The
 * destructor and forget() both end that hold, but only the destructor unlinks. The sweep matches
 * names with the same test and deletes just the files whose lock it can take itself.
 */
#include "scratchfiles.h"

#include "programfolders.h"
#include "safewrite.h"
#include "stagingentries.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ilo {

namespace {

// Only the parents come from mkpath; the last folder is made by mkdir, so it has mode 0700 from
// the start. EEXIST is accepted because the lstat check below then decides whether the entry found
// there will do.
bool makePrivateFolder(const QString &folder, QString *error)
{
    const QByteArray path = QFile::encodeName(folder);
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = systemErrorText(errno);
        return false;
    }
    struct stat info{};
    // A folder of this user's alone: not a link, not someone else's.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::getuid()) {
        *error = QStringLiteral("%1 is not a folder of this user's own").arg(folder);
        return false;
    }
    // Narrows a folder that was already there with wider rights: for 0755, 0755 & 0077 is 0055, so
    // it is set to 0700.
    if ((info.st_mode & 0077) != 0)
        ::chmod(path.constData(), 0700);
    return true;
}

} // namespace

const QList<ScratchFileKind> &scratchFileKinds()
{
    // A prefix counts only together with the suffix in its own row: "halvora_netlog_" with ".raw"
    // is no kind. A new kind needs a row here before a ScratchFile can be made for it.
    static const QList<ScratchFileKind> kinds{
        {"halvora_netlog_", ".hlog", "the Network Log's journal"},
        {"halvora_capture_", ".raw", "a Network Log capture stream"},
        {"temp_recording_", ".mp4", "the simulation export's temporary video"},
        {"owner-", ".lock", "a running program's lock on its staging entries"},
    };
    return kinds;
}

QStringList scratchFileFolders()
{
    return {scratchFilesFolder(), simulationTempFolder()};
}

bool isScratchFileName(const QString &name)
{
    for (const ScratchFileKind &kind : scratchFileKinds()) {
        if (isScratchFileName(name, QLatin1String(kind.prefix), QLatin1String(kind.suffix)))
            return true;
    }
    return false;
}

ScratchFile::ScratchFile(const QString &folder, const QString &prefix, const QString &suffix)
{
    const QList<ScratchFileKind> &kinds = scratchFileKinds();
    if (std::none_of(kinds.cbegin(), kinds.cend(), [&](const ScratchFileKind &kind) {
            return prefix == QLatin1String(kind.prefix) && suffix == QLatin1String(kind.suffix);
        })) {
        m_error = QStringLiteral("%1...%2 is no kind of scratch file the sweep knows")
                      .arg(prefix, suffix);
        qWarning().noquote() << m_error;
        return;
    }
    if (!makePrivateFolder(folder, &m_error))
        return;
    // A name already in use costs one attempt and a new random number is drawn. The number is
    // padded to eight lower-case digits, so 0xbeef gives "0000beef", the form isScratchFileName
    // expects.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = prefix
                             + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8,
                                                        16, QLatin1Char('0'))
                             + suffix;
        const QString path = QDir(folder).filePath(name);
        // Made and locked under a name no sweep takes, then given its own: a sweep never meets
        // it unlocked.
        const QByteArray making = QFile::encodeName(path + QStringLiteral(".making"));
        const int descriptor =
            ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            m_error = systemErrorText(errno);
            return;
        }
        // The lock belongs to the open file, not to its name, so it stays in force through the
        // rename below.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            m_error = systemErrorText(errno);
            ::close(descriptor);
            ::unlink(making.constData());
            return;
        }
        // RENAME_NOREPLACE makes the rename fail with EEXIST where a plain rename would overwrite
        // another file of that name.
        if (::renameat2(AT_FDCWD, making.constData(), AT_FDCWD,
                        QFile::encodeName(path).constData(), RENAME_NOREPLACE)
            != 0) {
            // Kept first, as close and unlink may change errno.
            const int reason = errno;
            ::close(descriptor);
            ::unlink(making.constData());
            // Taken by a sweep between its making and its lock: made again.
            if (reason == EEXIST || reason == ENOENT)
                continue;
            m_error = systemErrorText(reason);
            return;
        }
        // Set only once the file has its final name, so isValid() is false after every earlier
        // return.
        m_descriptor = descriptor;
        m_path = path;
        staging::reachedStep(staging::Step::Made, path);
        return;
    }
    // Reached only when all 16 attempts met a name conflict or lost their file.
    m_error = systemErrorText(EEXIST);
}

ScratchFile::~ScratchFile()
{
    if (m_descriptor < 0)
        return;
    // Removed while still held, so no sweep of another copy meets it half gone.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_descriptor);
}

void ScratchFile::forget()
{
    // With the descriptor at -1 the destructor returns before its unlink, which leaves the moved
    // file alone. path() still gives the old name, while isValid() turns false.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

bool isScratchFileName(const QString &name, const QString &prefix, const QString &suffix)
{
    static const QString kMaking = QStringLiteral(".making");
    // A file whose program ended before the rename keeps the ".making" ending; testing the rest of
    // the name lets a sweep take it as well.
    if (name.endsWith(kMaking))
        return isScratchFileName(name.chopped(kMaking.size()), prefix, suffix);
    // The exact length leaves no room for extra characters: "owner-0a1b2c3d.lock" has 6 + 8 + 5 =
    // 19. Upper-case digits are refused below, since the constructor writes none.
    if (name.size() != prefix.size() + 8 + suffix.size() || !name.startsWith(prefix)
        || !name.endsWith(suffix))
        return false;
    for (const QChar c : name.mid(prefix.size(), 8)) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

int removeStaleScratchFiles(const QString &folder, const QString &prefix, const QString &suffix)
{
    int removed = 0;
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (!isScratchFileName(name, prefix, suffix))
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        // This open is separate from the one a ScratchFile holds, so flock conflicts even within
        // one process and the program's own live files are passed over. O_NOFOLLOW makes the open
        // fail on a symbolic link.
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info{};
        // Held by a running program (this one included): not stale.
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()
            && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (::unlink(path.constData()) == 0)
                ++removed;
        }
        ::close(descriptor);
    }
    if (removed > 0)
        qInfo() << "Removed" << removed << "scratch files that ended programs left in" << folder;
    return removed;
}

} // namespace ilo
