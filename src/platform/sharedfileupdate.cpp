#include "platform/sharedfileupdate.h"

#include "platform/safewrite.h"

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
        if (reason)
            *reason = lock.error() == QLockFile::LockFailedError
                          ? QStringLiteral("another copy of the program is changing the file")
                          : QStringLiteral("the file's lock could not be made");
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
