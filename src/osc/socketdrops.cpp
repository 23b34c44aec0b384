/*
 * Takes the socket's inode from fstat, looks for it in the kernel's IPv4 and then IPv6 UDP table,
 * and returns that row's drop counter.
 */
#include "socketdrops.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <sys/stat.h>

namespace ilo::osc {

quint64 udpReceiveDrops(qintptr descriptor)
{
    struct stat info {};
    if (descriptor < 0 || ::fstat(int(descriptor), &info) != 0 || !S_ISSOCK(info.st_mode))
        return 0;
    const QByteArray inode = QByteArray::number(quint64(info.st_ino));
    // sl local remote st tx:rx tr:when retrnsmt uid timeout inode ref pointer drops
    constexpr int kInode = 9;
    constexpr int kDrops = 12;
    for (const char *table : {"/proc/self/net/udp", "/proc/self/net/udp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            // The table pads its columns with runs of spaces; collapsing them keeps each column at
            // a fixed index.
            const QList<QByteArray> fields = line.simplified().split(' ');
            // The size test skips the empty piece after the last newline; the heading row never
            // equals a numeric inode.
            if (fields.size() > kDrops && fields.at(kInode) == inode)
                return fields.at(kDrops).toULongLong();
        }
    }
    return 0;
}

} // namespace ilo::osc
