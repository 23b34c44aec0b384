#include "platform/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ilo {

namespace {

// New documents: readable by everyone, writable by the owner (what an editor's save gives).
constexpr mode_t kNewFileMode = 0644;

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
    QByteArray pattern = QFile::encodeName(
        target.absoluteDir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX")));
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0)
        return fail(errno);
    m_descriptor = descriptor;
    m_temporary = QFile::decodeName(pattern);
    const mode_t mode = exists ? (status.st_mode & 07777) : kNewFileMode;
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
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData())
        != 0)
        return fail(errno);
    m_committed = true;
    m_temporary.clear();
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

QString makePartFile(const QString &target, QString *reason)
{
    constexpr int kMaxPartFiles = 1000;
    int error = EEXIST;
    for (int n = 1; n <= kMaxPartFiles && error == EEXIST; ++n) {
        const QString path = n == 1 ? target + QStringLiteral(".part")
                                    : QStringLiteral("%1.%2.part").arg(target).arg(n);
        // Made here or not at all: a file of that name stays as it is.
        const int descriptor = ::open(QFile::encodeName(path).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::close(descriptor);
            return path;
        }
        error = errno;
    }
    if (reason)
        *reason = systemErrorText(error);
    return QString();
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason)
{
    StagedFile file(path);
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (reason)
        *reason = ok ? QString() : file.reason();
    return ok;
}

// ---------------------------------------------------------------- FileBatch

FileBatch::~FileBatch()
{
    discard();
}

bool FileBatch::add(const QString &target, const QByteArray &bytes)
{
    auto *file = new StagedFile(target);
    const bool ok = file->open() && file->write(bytes) && file->finish();
    FileOutcome outcome;
    outcome.path = file->target();
    if (!ok) {
        outcome.state = FileOutcome::State::Failed;
        outcome.reason = file->reason();
        delete file;
    } else {
        m_files.append(file);
    }
    m_outcomes.append(outcome);
    return ok;
}

void FileBatch::addFailure(const QString &target, const QString &reason)
{
    FileOutcome outcome;
    outcome.path = QFileInfo(target).absoluteFilePath();
    outcome.state = FileOutcome::State::Failed;
    outcome.reason = reason;
    m_outcomes.append(outcome);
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
    if (failed()) {
        discard();
        return false;
    }
    m_done = true;
    // The outcome of each staged file (added in the same order, failures left out).
    QList<FileOutcome *> outcomes;
    for (FileOutcome &outcome : m_outcomes) {
        if (outcome.state == FileOutcome::State::NotWritten)
            outcomes.append(&outcome);
    }
    Q_ASSERT(outcomes.size() == m_files.size());
    qsizetype moved = 0;
    for (; moved < m_files.size(); ++moved) {
        StagedFile *file = m_files.at(moved);
        if (!file->commit()) {
            outcomes.at(moved)->state = FileOutcome::State::Failed;
            outcomes.at(moved)->reason = file->reason();
            break;
        }
        outcomes.at(moved)->state = FileOutcome::State::Written;
    }
    if (moved < m_files.size()) {
        // A later move failed: the files this batch made are taken back, so that no document of
        // the set appears on its own where there was none.
        for (qsizetype i = 0; i < moved; ++i) {
            const StagedFile *file = m_files.at(i);
            if (file->replacesExisting())
                continue;
            if (::unlink(QFile::encodeName(file->target()).constData()) == 0 || errno == ENOENT)
                outcomes.at(i)->state = FileOutcome::State::NotWritten;
        }
    }
    qDeleteAll(m_files);
    m_files.clear();
    return !failed();
}

void FileBatch::discard()
{
    qDeleteAll(m_files);
    m_files.clear();
    m_done = true;
}

} // namespace ilo
