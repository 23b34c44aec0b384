#include "imagefiles.h"

#include "core/util/safefilename.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace ilo {

bool saveImageFile(const QImage &image, const QString &path, const QByteArray &format)
{
    if (image.isNull() || path.isEmpty())
        return false;
    QByteArray kind = format;
    if (kind.isEmpty())
        kind = QFileInfo(path).suffix().toUpper().toLatin1();
    if (kind.isEmpty())
        kind = "PNG";
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, kind);
        if (!writer.write(image))
            return false;
    }
    // Unbuffered: a short write (a full disk) shows here; commit() would not report it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
        if (!info.exists() && !info.isSymLink())
            return path;
    }
    return QString();
}

} // namespace ilo
