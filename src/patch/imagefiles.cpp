/*
 * Encodes pictures in memory before handing the bytes to writeFileSafely, so an encoder failure
 * returns while the target path is still untouched. Reading passes an opened file straight to the
 * image reader. The search for a free name creates no file, so the name stays unreserved until a
 * caller writes to it.
 */
#include "imagefiles.h"

#include "core/util/safefilename.h"
#include "platform/safewrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace ilo {

bool saveImageFile(const QImage &image, const QString &path, const QByteArray &format,
                   QString *reason)
{
    if (image.isNull() || path.isEmpty())
        return false;
    QByteArray kind = format;
    if (kind.isEmpty())
        kind = QFileInfo(path).suffix().toUpper().toLatin1();
    // Reached when neither format nor path names a kind: a path ending in "shot" with no suffix is
    // written as PNG.
    if (kind.isEmpty())
        kind = "PNG";
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, kind);
        if (!writer.write(image)) {
            if (reason)
                *reason = writer.errorString();
            return false;
        }
    }
    return writeFileSafely(path, bytes, reason);
}

QImage readImageFile(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return QImage();
    }
    QImageReader reader(&file);
    const QImage image = reader.read();
    if (image.isNull() && reason)
        *reason = reader.errorString();
    return image;
}

QString freeFilePath(const QString &folder, const QString &base, const QString &suffix)
{
    for (int number = 1; number <= 9999; ++number) {
        QString name = number == 1 ? base : QStringLiteral("%1_%2").arg(base).arg(number);
        if (!suffix.isEmpty())
            name += QLatin1Char('.') + suffix;
        const QString path = safePathInFolder(folder, name);
        if (path.isEmpty())
            return QString();
        const QFileInfo info(path);
        // exists() follows links and is false for a link whose target is gone; the second test
        // keeps such a name from counting as free.
        if (!info.exists() && !info.isSymLink())
            return path;
    }
    return QString();
}

} // namespace ilo
