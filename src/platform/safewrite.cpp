#include "platform/safewrite.h"

#include "platform/stagingentries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace ilo {

namespace {

struct CopyTexts {
    Q_DECLARE_TR_FUNCTIONS(FileCopy)
};

// The process's file creation mask, read without changing it (umask(2) can only be read by
// setting it, which would race with other threads creating files meanwhile).
mode_t currentUmask()
{
    // The system gives the file no size: it is read whole rather than up to its end.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray &raw : lines) {
            const QByteArray line = raw.trimmed();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    return 022;
}

// A copy hands what it wrote to the disk every this many bytes, and lets go of what reached it.
constexpr qint64 kWriteBehindBytes = qint64(8) << 20;

std::mutex &copyObserverLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<const CopyPieceObserver> &copyObserverSlot()
{
    static std::shared_ptr<const CopyPieceObserver> observer;
    return observer;
}

std::shared_ptr<const CopyPieceObserver> currentCopyObserver()
{
    const std::lock_guard<std::mutex> guard(copyObserverLock());
    return copyObserverSlot();
}

// A descriptor closed when it goes out of scope.
class OwnedDescriptor
{
public:
    explicit OwnedDescriptor(int fd) : m_fd(fd) {}
    ~OwnedDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OwnedDescriptor(const OwnedDescriptor &) = delete;
    OwnedDescriptor &operator=(const OwnedDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool allZeroBytes(const char *data, qint64 size)
{
    return size > 0 && data[0] == 0 && std::memcmp(data, data + 1, size_t(size - 1)) == 0;
}

// Reads up to size bytes, going on after a read the system cut short; -1 with errno set.
qint64 readWholePiece(int fd, char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, data + done, size_t(size - done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

// The file a save really replaces: the end of a symbolic link, the path itself otherwise.
QString replacedFile(const QString &target)
{
    const QFileInfo info(target);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString end = info.symLinkTarget();
    return end.isEmpty() ? info.absoluteFilePath() : end;
}

} // namespace

void setCopyPieceObserver(CopyPieceObserver observer)
{
    const std::lock_guard<std::mutex> guard(copyObserverLock());
    copyObserverSlot() = observer ? std::make_shared<const CopyPieceObserver>(std::move(observer))
                              : nullptr;
}

QString systemErrorText(int errorNumber)
{
    // The GNU strerror_r returns the text (which may not be the buffer).
    char buffer[256] = {};
    const char *text = ::strerror_r(errorNumber, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text ? text : buffer);
}

// ---------------------------------------------------------------- StagedFile

StagedFile::StagedFile(const QString &target) : m_target(replacedFile(target)) {}

StagedFile::~StagedFile()
{
    if (!m_committed)
        discard();
}

bool StagedFile::fail(int errorNumber)
{
    if (m_reason.isEmpty())
        m_reason = systemErrorText(errorNumber);
    return false;
}

bool StagedFile::open()
{
    if (failed())
        return false;
    if (m_descriptor >= 0)
        return true;
    const QFileInfo target(m_target);
    const QByteArray existing = QFile::encodeName(m_target);
    struct stat status {};
    const bool exists = ::stat(existing.constData(), &status) == 0;
    m_replacesExisting = exists;
    if (exists && S_ISDIR(status.st_mode))
        return fail(EISDIR);
    // A file that may not be written is not replaced behind its owner's back.
    if (exists && ::access(existing.constData(), W_OK) != 0)
        return fail(errno);
    QString staged;
    const int descriptor = staging::makeFile(target.absolutePath(), QLatin1Char('.') + target.fileName(),
                                             staging::Tail::None, 0600, &staged);
    if (descriptor < 0)
        return fail(errno);
    m_descriptor = descriptor;
    m_temporary = staged;
    // The staged file is made private; what it becomes is the user's file: a replaced one keeps
    // its mode, a new one gets what any program's new file gets.
    const mode_t mode = exists ? (status.st_mode & 07777) : userFileMode();
    if (::fchmod(m_descriptor, mode) != 0)
        return fail(errno);
    return true;
}

bool StagedFile::write(const char *data, qint64 size)
{
    if (failed() || m_finished || (m_descriptor < 0 && !open()))
        return false;
    qint64 done = 0;
    while (done < size) {
        const ssize_t written = ::write(m_descriptor, data + done, size_t(size - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (written == 0)
            return fail(EIO);
        done += written;
    }
    return true;
}

bool StagedFile::writeFrom(const QString &source, const CopyWatch &watch, NewFileMode newMode)
{
    if (failed() || m_finished || (m_descriptor < 0 && !open()))
        return false;
    const OwnedDescriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return fail(errno);
    struct stat status {};
    if (::fstat(in.get(), &status) != 0)
        return fail(errno);
    if (S_ISDIR(status.st_mode))
        return fail(EISDIR);
    const bool regular = S_ISREG(status.st_mode);
    // A new copy has its source's permissions, writable by its owner; a copy of the program's
    // own private file (a scratch recording) is the user's new file like any other.
    const mode_t mode = newMode == NewFileMode::User ? userFileMode()
                                                     : mode_t((status.st_mode & 0777) | S_IWUSR);
    if (regular && !m_replacesExisting && ::fchmod(m_descriptor, mode) != 0)
        return fail(errno);
    // The copy is appended to what was written before it.
    const off_t start = ::lseek(m_descriptor, 0, SEEK_CUR);
    if (start < 0)
        return fail(errno);
    const std::shared_ptr<const CopyPieceObserver> observer = currentCopyObserver();
    std::vector<char> piece(static_cast<size_t>(kCopyPieceBytes));
    qint64 copied = 0;
    qint64 handedOver = 0; // of the copy, given to the disk to write
    while (true) {
        if (watch.cancel && watch.cancel->load())
            return fail(ECANCELED);
        const qint64 got = readWholePiece(in.get(), piece.data(), kCopyPieceBytes);
        if (got < 0)
            return fail(errno);
        if (got == 0)
            break;
        // A piece of zeros stays a hole: it reads the same and takes no room.
        if (allZeroBytes(piece.data(), got)) {
            if (::lseek(m_descriptor, got, SEEK_CUR) < 0)
                return fail(errno);
        } else if (!write(piece.data(), got)) {
            return false;
        }
        copied += got;
#ifdef __linux__
        // Written data goes to the disk while the copy goes on, and what reached it leaves the
        // cache: the final flush stays short and the copy keeps no file's worth of dirty pages.
        if (copied - handedOver >= kWriteBehindBytes) {
            ::sync_file_range(m_descriptor, start + handedOver, copied - handedOver,
                              SYNC_FILE_RANGE_WRITE);
            if (handedOver >= kWriteBehindBytes) {
                const off_t earlier = start + handedOver - kWriteBehindBytes;
                ::sync_file_range(m_descriptor, earlier, kWriteBehindBytes,
                                  SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE
                                      | SYNC_FILE_RANGE_WAIT_AFTER);
                ::posix_fadvise(m_descriptor, earlier, kWriteBehindBytes, POSIX_FADV_DONTNEED);
            }
            handedOver = copied;
        }
#endif
        if (watch.progress)
            watch.progress(copied);
        if (observer)
            (*observer)(source, copied);
    }
    // A copy that ends in a hole still has the source's length.
    if (::ftruncate(m_descriptor, start + copied) != 0)
        return fail(errno);
    if (::lseek(m_descriptor, 0, SEEK_END) < 0)
        return fail(errno);
    // A file that grew or shrank meanwhile is not the file the copy was asked for.
    struct stat after {};
    if (regular && (::fstat(in.get(), &after) != 0 || after.st_size != status.st_size
                    || copied != qint64(status.st_size))) {
        if (m_reason.isEmpty())
            m_reason = CopyTexts::tr("The file changed while it was being copied: %1")
                           .arg(QDir::toNativeSeparators(source));
        return false;
    }
    return true;
}

bool StagedFile::finish()
{
    if (failed())
        return false;
    if (m_finished)
        return true;
    if (m_descriptor < 0 && !open())
        return false;
    if (::fsync(m_descriptor) != 0 && errno != EINVAL)
        return fail(errno);
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0)
        return fail(errno);
    m_finished = true;
    return true;
}

bool StagedFile::commit()
{
    if (m_committed)
        return true;
    if (!finish())
        return false;
    staging::reachedStep(staging::Step::Written, m_temporary);
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData())
        != 0)
        return fail(errno);
    m_committed = true;
    m_temporary.clear();
    staging::reachedStep(staging::Step::Swapped, m_target);
    return true;
}

void StagedFile::discard()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

bool writeWhole(QIODevice &device, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        // A write cut short by a full disk returns what it wrote; the next one says why.
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

mode_t userFileMode()
{
    return 0666 & ~currentUmask();
}

bool giveUserFileMode(const QString &path)
{
    return ::chmod(QFile::encodeName(path).constData(), userFileMode()) == 0;
}

QString makePartFile(const QString &target, QString *reason)
{
    const QFileInfo info(target);
    QString path;
    // Made here or not at all: a file of that name stays as it is.
    const int descriptor = staging::makeFile(info.absolutePath(), info.fileName(),
                                             staging::Tail::Part, 0666, &path);
    if (descriptor < 0) {
        if (reason)
            *reason = systemErrorText(errno);
        return QString();
    }
    ::close(descriptor);
    return path;
}

bool movePartFileIn(const QString &part, const QString &target)
{
    staging::reachedStep(staging::Step::Written, part);
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    staging::reachedStep(staging::Step::Swapped, target);
    return true;
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason)
{
    StagedFile file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (reason)
        *reason = ok ? QString() : file.reason();
    return ok;
}

bool copyFileSafely(const QString &source, const QString &target, QString *reason,
                    const CopyWatch &watch, NewFileMode newMode)
{
    StagedFile file(target);
    const bool ok = file.open() && file.writeFrom(source, watch, newMode) && file.commit();
    if (reason)
        *reason = ok ? QString() : file.reason();
    return ok;
}

bool sameFileBytes(const QString &a, const QString &b)
{
    QFile one(a);
    QFile two(b);
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly)
        || one.size() != two.size())
        return false;
    std::vector<char> x(static_cast<size_t>(kCopyPieceBytes));
    std::vector<char> y(static_cast<size_t>(kCopyPieceBytes));
    while (true) {
        const qint64 left = one.read(x.data(), kCopyPieceBytes);
        const qint64 right = two.read(y.data(), kCopyPieceBytes);
        if (left != right || left < 0)
            return false;
        if (left == 0)
            return true;
        if (std::memcmp(x.data(), y.data(), size_t(left)) != 0)
            return false;
    }
}

// ---------------------------------------------------------------- FileBatch

namespace {

// Whether a file could be staged beside target and moved over it, asked without making one: 0,
// or the errno that staging it would meet.
int stagingRefusal(const QString &target)
{
    const QByteArray path = QFile::encodeName(target);
    struct stat status {};
    if (::stat(path.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (::access(path.constData(), W_OK) != 0)
            return errno;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::stat(folder.constData(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return errno;
    return 0;
}

// What a document made when its turn comes counts for the progress, before and after it is made.
constexpr qint64 kMadeDocumentBytes = qint64(64) << 10;

// Sends the renames made in folder to the disk.
void syncFolder(const QString &folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

FileBatch::FileBatch() = default;

FileBatch::~FileBatch()
{
    discard();
}

bool FileBatch::add(const QString &target, const QByteArray &bytes)
{
    auto file = std::make_unique<StagedFile>(target);
    const bool ok = file->open() && file->write(bytes) && file->finish();
    FileOutcome outcome;
    outcome.path = file->target();
    if (!ok) {
        outcome.state = FileOutcome::State::Failed;
        outcome.reason = file->reason();
    } else {
        Staged staged;
        staged.file = std::move(file);
        staged.outcome = m_outcomes.size();
        m_files.push_back(std::move(staged));
    }
    m_outcomes.append(outcome);
    return ok;
}

bool FileBatch::addLater(const QString &target, const QByteArray &bytes)
{
    auto file = std::make_unique<StagedFile>(target);
    const int refusal = stagingRefusal(file->target());
    FileOutcome outcome;
    outcome.path = file->target();
    if (refusal != 0) {
        outcome.state = FileOutcome::State::Failed;
        outcome.reason = systemErrorText(refusal);
    } else {
        Staged staged;
        staged.file = std::move(file);
        staged.outcome = m_outcomes.size();
        staged.bytes = bytes;
        staged.toWrite = true;
        m_files.push_back(std::move(staged));
    }
    m_outcomes.append(outcome);
    return refusal == 0;
}

bool FileBatch::addLater(const QString &target, std::function<QByteArray()> make)
{
    const bool ok = addLater(target, QByteArray());
    if (ok)
        m_files.back().make = std::move(make);
    return ok;
}

bool FileBatch::addCopy(const QString &target, const QString &source)
{
    auto file = std::make_unique<StagedFile>(target);
    const QFileInfo from(source);
    const int refusal = stagingRefusal(file->target());
    FileOutcome outcome;
    outcome.path = file->target();
    if (refusal != 0) {
        outcome.reason = systemErrorText(refusal);
    } else if (!from.isFile()) {
        outcome.reason = systemErrorText(from.exists() ? EISDIR : ENOENT);
    }
    if (!outcome.reason.isEmpty()) {
        outcome.state = FileOutcome::State::Failed;
    } else {
        Staged staged;
        staged.file = std::move(file);
        staged.outcome = m_outcomes.size();
        staged.copyFrom = from.absoluteFilePath();
        staged.copySize = from.size();
        staged.toWrite = true;
        m_files.push_back(std::move(staged));
    }
    m_outcomes.append(outcome);
    return outcome.reason.isEmpty();
}

qint64 FileBatch::documentBytes(const Staged &staged)
{
    return staged.make ? kMadeDocumentBytes : qint64(staged.bytes.size());
}

qint64 FileBatch::bytesToCopy() const
{
    qint64 bytes = 0;
    for (const Staged &staged : m_files) {
        if (staged.toWrite && !staged.copyFrom.isEmpty())
            bytes += staged.copySize;
    }
    return bytes;
}

qint64 FileBatch::bytesToWrite() const
{
    qint64 bytes = 0;
    for (const Staged &staged : m_files) {
        if (staged.toWrite)
            bytes += staged.copyFrom.isEmpty() ? documentBytes(staged) : staged.copySize;
    }
    return bytes;
}

int FileBatch::filesToWrite() const
{
    int files = 0;
    for (const Staged &staged : m_files)
        files += staged.toWrite ? 1 : 0;
    return files;
}

bool FileBatch::copyFiles(const CopyWatch &watch)
{
    // Once one failed, the copies stop (they can take long, and the batch commits nothing);
    // the documents are still written, each failing with its own reason where it fails.
    bool copiesStop = failed();
    qint64 before = 0; // what the earlier files of this run wrote
    for (Staged &staged : m_files) {
        if (!staged.toWrite)
            continue;
        const bool copy = !staged.copyFrom.isEmpty();
        if (copy && copiesStop)
            continue;
        FileOutcome &outcome = m_outcomes[staged.outcome];
        if (watch.cancel && watch.cancel->load()) {
            outcome.state = FileOutcome::State::Failed;
            outcome.reason = systemErrorText(ECANCELED);
            m_cancelled = true;
            staged.file->discard();
            return false;
        }
        // One file at a time holds a descriptor, whatever the batch holds: it is staged when
        // its turn comes and closed once complete; its name waits for the commit.
        bool ok = false;
        if (copy) {
            CopyWatch each;
            each.cancel = watch.cancel;
            if (watch.progress)
                each.progress = [&watch, before](qint64 copied) { watch.progress(before + copied); };
            ok = staged.file->open() && staged.file->writeFrom(staged.copyFrom, each)
                 && staged.file->finish();
        } else {
            if (staged.make)
                staged.bytes = staged.make();
            ok = staged.file->open() && staged.file->write(staged.bytes) && staged.file->finish();
        }
        if (!ok) {
            outcome.state = FileOutcome::State::Failed;
            outcome.reason = staged.file->reason();
            staged.file->discard();
            staged.toWrite = false;
            if (watch.cancel && watch.cancel->load()) {
                m_cancelled = true;
                return false;
            }
            copiesStop = true;
            continue;
        }
        before += copy ? staged.copySize : documentBytes(staged);
        staged.toWrite = false;
        staged.bytes = QByteArray();
        staged.make = nullptr;
        staged.copyFrom.clear();
        if (watch.progress && !copy)
            watch.progress(before);
    }
    return !failed();
}

void FileBatch::addFailure(const QString &target, const QString &reason)
{
    FileOutcome outcome;
    outcome.path = QFileInfo(target).absoluteFilePath();
    outcome.state = FileOutcome::State::Failed;
    outcome.reason = reason;
    m_outcomes.append(outcome);
}

QList<FileBatch::Waiting> FileBatch::waiting() const
{
    QList<Waiting> files;
    for (const Staged &staged : m_files) {
        if (!staged.toWrite && !staged.file->temporaryPath().isEmpty())
            files.append({staged.file->target(), staged.file->temporaryPath()});
    }
    return files;
}

bool FileBatch::failed() const
{
    for (const FileOutcome &outcome : m_outcomes) {
        if (outcome.state == FileOutcome::State::Failed)
            return true;
    }
    return false;
}

bool FileBatch::commit()
{
    if (m_done)
        return !failed();
    if (!copyFiles() || failed()) {
        discard();
        return false;
    }
    m_done = true;
    size_t moved = 0;
    QStringList folders;
    for (; moved < m_files.size(); ++moved) {
        const Staged &staged = m_files.at(moved);
        FileOutcome &outcome = m_outcomes[staged.outcome];
        if (!staged.file->commit()) {
            outcome.state = FileOutcome::State::Failed;
            outcome.reason = staged.file->reason();
            break;
        }
        outcome.state = FileOutcome::State::Written;
        const QString folder = QFileInfo(staged.file->target()).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    if (moved < m_files.size()) {
        // A later move failed: the files this batch made are taken back, so that no document of
        // the set appears on its own where there was none.
        for (size_t i = 0; i < moved; ++i) {
            const Staged &staged = m_files.at(i);
            if (staged.file->replacesExisting())
                continue;
            if (::unlink(QFile::encodeName(staged.file->target()).constData()) == 0
                || errno == ENOENT)
                m_outcomes[staged.outcome].state = FileOutcome::State::NotWritten;
        }
    }
    // Each folder's renames reach the disk once, with one descriptor at a time.
    for (const QString &folder : std::as_const(folders))
        syncFolder(folder);
    m_files.clear();
    return !failed();
}

void FileBatch::discard()
{
    m_files.clear();
    m_done = true;
}

} // namespace ilo
