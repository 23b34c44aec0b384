#pragma once

// Gives the background pictures of a patch files of their own in the project's patch folder and
// keeps a copy of the pictures they were made from, so that a project folder carries every image
// its patch uses. Works on files and pictures only; the patch editor applies the results to its
// overlay items.
//
// Nothing is ever written outside the patch folder: names taken from documents are reduced to
// bare names and the resolved path is checked. A file that holds a different picture is never
// replaced: the new picture gets the name with a numeric suffix ("site_2.png"). Source pictures
// are copied only when they decode as images, and an existing copy is never replaced.

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>

namespace ilo {

// The bare name of a file directly in folder ("*.png", "*.jpg", "*.jpeg", "*.bmp"; newest first)
// that holds the same picture (size, and every pixel once converted to the picture's format), or
// empty text. Files whose header size differs are not decoded.
QString matchExistingImageInFolder(const QImage &picture, const QDir &folder);

class OverlayAdopter
{
public:
    struct Overlay {
        QImage image;
        // The PNG encoding of the picture; asked for only when a file is compared or written.
        std::function<QByteArray()> png;
        QString projectFileName;
        QString originalImagePath;
    };

    struct Result {
        bool adopted = false;      // the overlay has its file in the patch folder
        QString projectFileName;   // bare name inside the patch folder (when adopted)
        QString target;            // the adopted file's path (when adopted)
        QString source;            // the kept source picture; empty when none was found
        bool sourceChanged = false; // originalImagePath should become source
    };

    // patchFolder: the project's patch folder (must exist). patchFileFolder: the folder of the
    // patch file being opened or saved, where missing source pictures are also looked for;
    // empty when there is none.
    OverlayAdopter(const QString &patchFolder, const QString &patchFileFolder);

    // Adopts the overlay at list position `position` (counted from 0, topmost first). Overlays
    // of one pass must go through the same adopter, so equal pictures share one file.
    Result adopt(int position, const Overlay &overlay);

private:
    enum class Fit { Free, Same, Taken };
    Fit fitOf(const QString &name, const QImage &image, const QByteArray &png) const;
    // The kept copy of the source picture src of the overlay adopted as name at target; empty
    // when it was found nowhere (the adopted file itself never counts as a source).
    QString keepSource(const QString &name, const QString &target, const QString &src) const;

    QString m_folder;
    QString m_fileFolder;
    QHash<QString, QImage> m_claimed; // lower-case name -> the picture its file holds
};

} // namespace ilo
