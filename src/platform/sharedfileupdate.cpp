#include "platform/sharedfileupdate.h"

#include "platform/safewrite.h"
#include "platform/stagingentries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace ilo {

bool updateSharedFile(const QString &path,
                      const std::function<QByteArray(const QByteArray &current)> &change,
                      QString *reason, int lockWaitMs)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs)) {
        if (reason) {
            if (lock.error() == QLockFile::LockFailedError) {
                *reason = QStringLiteral("another copy of the program is changing the file");
            } else {
                // The lock file could not be made: the folder's own reason (a read-only or full
                // file system, no permission), as the staged writer meets it there.
                QString why;
                if (staging::canWriteIn(QFileInfo(path).absolutePath(), &why))
                    why = QStringLiteral("the file's lock could not be made");
                *reason = why;
            }
        }
        return false;
    }
    QByteArray current;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        current = file.readAll();
    file.close();
    return writeFileSafely(path, change(current), reason);
}

} // namespace ilo
