#pragma once

// Large files for copy tests, made in a moment: a file of the asked size whose first
// `denseBytes` after its opening megabyte are pseudo-random data written a megabyte at a time,
// and the rest holes (zeros that take no room), with a last data megabyte at its end. A copy
// that held any data region whole would hold `denseBytes`. Also: the process's peak memory over
// a step (VmHWM after a reset through /proc/self/clear_refs), and the outside tools' word on
// two files (cmp, md5sum), so the copy is not checked by the code that made it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace largefiles {

constexpr qint64 kMiB = qint64(1) << 20;

// A megabyte of pseudo-random bytes for piece `index` of the file seeded `seed`.
inline void fillPiece(std::vector<char> &piece, quint64 seed, qint64 index)
{
    quint64 state = seed * 0x9E3779B97F4A7C15ull + quint64(index) * 0xBF58476D1CE4E5B9ull + 1;
    auto *words = reinterpret_cast<quint64 *>(piece.data());
    for (size_t i = 0; i < piece.size() / sizeof(quint64); ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        words[i] = state;
    }
}

// Makes the file described above (its folder first), after `head` bytes written at its start
// (a picture's header, say). False when it could not be written.
inline bool makeFile(const QString &path, qint64 size, qint64 denseBytes, quint64 seed = 1,
                     const QByteArray &head = QByteArray())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::ftruncate(fd, size) == 0;
    std::vector<char> piece(static_cast<size_t>(kMiB));
    const auto put = [&](qint64 offset, qint64 index) {
        fillPiece(piece, seed, index);
        const qint64 length = std::min(kMiB, size - offset);
        ok = ok && length > 0 && ::pwrite(fd, piece.data(), size_t(length), offset) == length;
    };
    for (qint64 offset = kMiB; offset < kMiB + denseBytes && offset < size; offset += kMiB)
        put(offset, offset / kMiB);
    if (size > kMiB)
        put(size - kMiB, size / kMiB);
    if (!head.isEmpty())
        ok = ok && ::pwrite(fd, head.constData(), size_t(head.size()), 0) == head.size();
    return ::close(fd) == 0 && ok;
}

// The header of an uncompressed 32-bit BMP picture of width x height pixels.
inline QByteArray bmpHeader(int width, int height)
{
    QByteArray head(54, '\0');
    const auto le32 = [&head](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            head[at + i] = char((value >> (8 * i)) & 0xff);
    };
    head[0] = 'B';
    head[1] = 'M';
    le32(2, quint32(54 + qint64(width) * height * 4));
    le32(10, 54);
    le32(14, 40);
    le32(18, quint32(width));
    le32(22, quint32(height));
    head[26] = 1;  // planes
    head[28] = 32; // bits per pixel
    le32(34, quint32(qint64(width) * height * 4));
    return head;
}

inline qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How far the process's peak memory rose above what it held when `step` began, in bytes; -1
// when the system cannot say (no /proc, or the peak cannot be reset).
inline qint64 peakGrowth(const std::function<void()> &step)
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1)
        return -1;
    refs.close();
    const qint64 before = statusKiB("VmRSS");
    step();
    const qint64 peak = statusKiB("VmHWM");
    return before < 0 || peak < 0 ? -1 : (peak - before) * 1024;
}

// Whether cmp finds the two files the same, byte for byte.
inline bool sameBytesByCmp(const QString &a, const QString &b)
{
    QProcess cmp;
    cmp.start(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b});
    return cmp.waitForFinished(60000) && cmp.exitStatus() == QProcess::NormalExit
           && cmp.exitCode() == 0;
}

// The MD5 md5sum gives of a file; empty when it cannot.
inline QString md5Of(const QString &path)
{
    QProcess md5;
    md5.start(QStringLiteral("md5sum"), {path});
    if (!md5.waitForFinished(60000) || md5.exitCode() != 0)
        return QString();
    return QString::fromLatin1(md5.readAllStandardOutput().split(' ').value(0));
}

} // namespace largefiles
