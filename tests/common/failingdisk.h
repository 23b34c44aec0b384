#pragma once

// Real failing file systems for write tests, also when the tests run as root (whom permission
// bits do not stop): a small tmpfs of its own, mounted in a mount namespace private to the test
// process, that can be made read-only or filled to the last byte. Call enterPrivateMounts() first
// in main, while the process has one thread; without the rights for it (or outside Linux) every
// SmallDisk reports !mounted() and the test skips.
//
// An unreadable file for read tests: as root the test thread gives up the file-system rights of
// root for a moment (setfsuid to an unprivileged id drops CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH for this thread only), so a file of mode 000 cannot be opened.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace failingdisk {

inline bool &privateMounts()
{
    static bool entered = false;
    return entered;
}

// A mount namespace of the process's own, with no mount events shared back.
inline bool enterPrivateMounts()
{
    privateMounts() = ::unshare(CLONE_NEWNS) == 0
                      && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return privateMounts();
}

class SmallDisk
{
public:
    // Mounts a tmpfs of `bytes` at path (created when missing).
    SmallDisk(const QString &path, qint64 bytes) : m_path(path)
    {
        QDir().mkpath(path);
        if (!privateMounts())
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        m_mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0,
                            options.constData())
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString path() const { return m_path; }

    // Nothing can be created or changed on it any more (EROFS).
    bool makeReadOnly()
    {
        return m_mounted
               && ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr,
                          MS_REMOUNT | MS_RDONLY, nullptr)
                      == 0;
    }
    bool makeWritable()
    {
        return m_mounted
               && ::mount(nullptr, QFile::encodeName(m_path).constData(), nullptr, MS_REMOUNT,
                          nullptr)
                      == 0;
    }

    // Fills every free byte with a hidden file (ENOSPC for the next write); true when the disk
    // is full afterwards.
    bool fill()
    {
        if (!m_mounted)
            return false;
        const QByteArray name = QFile::encodeName(QDir(m_path).filePath(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        char one = 'f';
        while (::write(fd, &one, 1) > 0) {
        }
        ::close(fd);
        return full;
    }
    // Frees what fill() took.
    void empty() { QFile::remove(QDir(m_path).filePath(QStringLiteral(".filler"))); }

private:
    QString m_path;
    bool m_mounted = false;
};

// For its lifetime this thread reads files as an unprivileged user (see above).
class WithoutRootRights
{
public:
    WithoutRootRights()
    {
        if (::geteuid() == 0)
            m_previous = ::setfsuid(65534);
    }
    ~WithoutRootRights()
    {
        if (m_previous >= 0)
            ::setfsuid(uid_t(m_previous));
    }
    WithoutRootRights(const WithoutRootRights &) = delete;
    WithoutRootRights &operator=(const WithoutRootRights &) = delete;

private:
    int m_previous = -1;
};

} // namespace failingdisk
