/*
 * Raises Qt's image memory limit for the whole process, at program start and again before each
 * check, and tests a picture by decoding it in full.
 */
#include "picturefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ilo {

void allowLargePictures()
{
    // A higher limit set elsewhere is left alone.
    if (QImageReader::allocationLimit() < kPictureAllocationLimitMb)
        QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
}

} // namespace ilo

namespace {
// Every program that links the pictures' reader reads large pictures from its start.
void allowLargePicturesAtStart()
{
    ilo::allowLargePictures();
}
} // namespace

// Runs during static initialisation, before main() in a program that links this in, so no caller
// has to remember it.
Q_CONSTRUCTOR_FUNCTION(allowLargePicturesAtStart)

namespace ilo {

QString pictureDecodeProblem(const QString &path)
{
    allowLargePictures();
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        return QCoreApplication::translate("PictureFile", "The picture %1 was not found.").arg(name);
    QImageReader reader(path);
    // Goes by the file's bytes and not its suffix, so a PNG named "a.jpg" still decodes.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull() && image.width() > 0 && image.height() > 0)
        return QString();
    QString reason = reader.errorString();
    if (reason.isEmpty())
        reason = QCoreApplication::translate("PictureFile", "It holds no picture.");
    return QCoreApplication::translate("PictureFile",
                                       "%1 cannot be used as a picture: it does not decode (%2).")
        .arg(name, reason);
}

} // namespace ilo
