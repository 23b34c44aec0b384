/*
 * Gives an overlay's picture a file in the patch folder and tries to keep the source picture it
 * was made from. adopt settles on a name, tries numbered variants of it through fitOf until one is
 * free or already holds the same picture, and writes the PNG only when the name is free. It then
 * hands the result to keepSource, which looks for the source and copies it in. m_claimed remembers
 * each adopted name with its picture, so overlays that go through the same OverlayAdopter share a
 * file when their pictures match and get different names when they do not.
 */
#include "overlayadoption.h"

#include "core/util/safefilename.h"
#include "platform/safewrite.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace ilo {

namespace {

bool samePicture(const QImage &picture, const QImage &other)
{
    // Two null images would compare equal, so they are ruled out first.
    if (picture.isNull() || other.isNull() || picture.size() != other.size())
        return false;
    // QImage's comparison also looks at the format, so the same pixels stored in another format
    // would count as different without the conversion.
    return other.convertToFormat(picture.format()) == picture;
}

// Whether the file's header is a picture's of a real size.
bool namesPicture(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

QString withNumber(const QString &base, int number, const QString &suffix)
{
    // "map" with suffix "png" gives map.png for number 1 and map_2.png for number 2.
    QString name = number <= 1 ? base : QStringLiteral("%1_%2").arg(base).arg(number);
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

} // namespace

QString matchExistingImageInFolder(const QImage &picture, const QDir &folder)
{
    if (picture.isNull())
        return QString();
    const QStringList patterns{QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                               QStringLiteral("*.jpeg"), QStringLiteral("*.bmp")};
    // Sorted by time, newest first, so among several files with the same picture the latest one is
    // named.
    const QFileInfoList files =
        folder.entryInfoList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo &file : files) {
        QImageReader reader(file.absoluteFilePath());
        // The size is usually known from the header, which spares decoding pictures that cannot
        // match.
        if (reader.size() != picture.size())
            continue;
        const QImage decoded = reader.read();
        if (samePicture(picture, decoded))
            return file.fileName();
    }
    return QString();
}

// The folder is made absolute once, so a later change of the working directory does not move it.
OverlayAdopter::OverlayAdopter(const QString &patchFolder, const QString &patchFileFolder)
    : m_folder(QFileInfo(patchFolder).absoluteFilePath()), m_fileFolder(patchFileFolder)
{
}

OverlayAdopter::Fit OverlayAdopter::fitOf(const QString &name, const QImage &image,
                                          const QByteArray &png) const
{
    // A name that yields no path counts as taken, which makes adopt go on to the next number.
    const QString path = safePathInFolder(m_folder, name);
    if (path.isEmpty())
        return Fit::Taken;
    // Names are compared in lower case, because two names that differ only in case can be one file
    // on some file systems. The remembered picture decides here, without reading the disk.
    const auto claimed = m_claimed.constFind(name.toLower());
    if (claimed != m_claimed.constEnd())
        return samePicture(image, *claimed) ? Fit::Same : Fit::Taken;
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. The second test keeps
    // such a name from being free; it fails isFile() below and counts as taken.
    if (!info.exists() && !info.isSymLink())
        return Fit::Free;
    if (!info.isFile())
        return Fit::Taken;
    // Only a file of the encoding's size can hold the same bytes.
    QFile file(path);
    if (info.size() == png.size() && file.open(QIODevice::ReadOnly) && file.readAll() == png)
        return Fit::Same;
    // A file that cannot be decoded gives a null image, which matches nothing, so it is left
    // alone.
    return samePicture(image, QImage(path)) ? Fit::Same : Fit::Taken;
}

OverlayAdopter::Result OverlayAdopter::adopt(int position, const Overlay &overlay)
{
    Result result;
    if (overlay.image.isNull())
        return result;

    QString name = safeBareFileName(overlay.projectFileName);
    bool found = false;
    // Names are tried in order: the one the project already uses, a file in the folder with the
    // same picture, the original's base name as .png, and last a number counted from 1, so
    // position 0 gives patch_image_1.png.
    if (name.isEmpty()) {
        name = matchExistingImageInFolder(overlay.image, QDir(m_folder));
        found = !name.isEmpty();
    }
    if (name.isEmpty() && !overlay.originalImagePath.isEmpty()) {
        const QString base = QFileInfo(safeBareFileName(overlay.originalImagePath)).completeBaseName();
        if (!base.isEmpty())
            name = base + QStringLiteral(".png");
    }
    if (name.isEmpty())
        name = QStringLiteral("patch_image_%1.png").arg(position + 1);

    // The file already holds this picture, so nothing is encoded or written; the name is only
    // claimed.
    if (found) {
        m_claimed.insert(name.toLower(), overlay.image);
        result.projectFileName = name;
        result.target = QDir(m_folder).filePath(name);
    } else {
        const QByteArray png = overlay.png ? overlay.png() : QByteArray();
        if (png.isEmpty())
            return result;
        QString base = QFileInfo(name).completeBaseName();
        QString suffix = QFileInfo(name).suffix();
        QString chosen;
        bool write = false;
        for (int number = 1; number <= 9999 && chosen.isEmpty(); ++number) {
            const QString candidate = withNumber(base, number, suffix);
            const Fit fit = fitOf(candidate, overlay.image, png);
            if (fit == Fit::Same) {
                chosen = candidate;
            } else if (fit == Fit::Free) {
                // The file holds PNG bytes: a free name of another kind becomes a .png name.
                if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0) {
                    suffix = QStringLiteral("png");
                    // The loop's increment makes this 1, so the search starts over with the new
                    // suffix: a free photo.jpg leads to photo.png, then photo_2.png. It happens
                    // once, as the suffix is png from then on.
                    number = 0;
                    continue;
                }
                chosen = candidate;
                write = true;
            }
        }
        // Still empty when all 9999 numbers were taken, which ends in the warning below.
        const QString target = chosen.isEmpty() ? QString() : safePathInFolder(m_folder, chosen);
        if (target.isEmpty()) {
            qWarning().noquote() << "adoptOverlayImagesIntoProject: the image could not be written:"
                                 << QDir(m_folder).filePath(name);
            return result;
        }
        if (write) {
            QString reason;
            if (!writeFileSafely(target, png, &reason)) {
                qWarning().noquote() << "adoptOverlayImagesIntoProject: the image could not be written:"
                                     << target << "-" << reason;
                return result;
            }
        }
        // Claimed only after the write succeeded, so a failed overlay does not hold a name.
        m_claimed.insert(chosen.toLower(), overlay.image);
        result.projectFileName = chosen;
        result.target = target;
    }
    result.adopted = true;
    result.source = keepSource(result.projectFileName, result.target, overlay.originalImagePath);
    // An empty source means none was found, and the flag then stays false.
    result.sourceChanged = !result.source.isEmpty();
    return result;
}

QString OverlayAdopter::keepSource(const QString &name, const QString &target,
                                   const QString &src) const
{
    if (src.isEmpty())
        return QString();
    const QString bare = safeBareFileName(src);
    if (bare.isEmpty())
        return QString();
    QString keptFolder = m_folder;
    // A source named like the adopted file would collide with it in the patch folder, so it goes
    // into a subfolder of its own.
    if (bare.compare(name, Qt::CaseInsensitive) == 0) {
        keptFolder = QDir(m_folder).filePath(QStringLiteral("Originals"));
        if (!QDir().mkpath(keptFolder))
            return QString();
    }
    const QString kept = safePathInFolder(keptFolder, bare);
    if (kept.isEmpty())
        return QString();
    // A file already there under this name is taken as the kept source and is not overwritten.
    if (QFileInfo::exists(kept))
        return kept;

    // The recorded path comes first, then the places beside the patch file, from Patch/Originals
    // outward.
    QStringList candidates{src};
    if (!m_fileFolder.isEmpty()) {
        const QDir folder(m_fileFolder);
        candidates << folder.filePath(QStringLiteral("Patch/Originals/") + bare)
                   << folder.filePath(QStringLiteral("Patch/") + bare) << folder.filePath(bare);
    }
    // Canonical paths resolve links, so the adopted file is recognised under another path as well.
    // The result is empty for a missing file, hence the check before comparing.
    const QString adopted = QFileInfo(target).canonicalFilePath();
    for (const QString &candidate : candidates) {
        // A path from a document is used only when it names a picture (known by its header: the
        // picture is copied as it is, never decoded whole).
        if (!QFileInfo(candidate).isFile() || !namesPicture(candidate))
            continue;
        // The file just adopted holds the picture as shown, adjustments included: it is no
        // source, and filing it as one would make those adjustments impossible to undo.
        if (!adopted.isEmpty() && QFileInfo(candidate).canonicalFilePath() == adopted)
            continue;
        QString reason;
        if (copyFileSafely(candidate, kept, &reason))
            return kept;
        qWarning().noquote() << "adoptOverlayImagesIntoProject: the source picture was not kept:"
                             << kept << "-" << reason;
        // When copying fails, the source is still named where it lies, and later candidates are
        // not tried.
        return QFileInfo(candidate).absoluteFilePath();
    }
    return QString();
}

} // namespace ilo
