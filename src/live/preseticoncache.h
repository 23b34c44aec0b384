#pragma once

// The decoded icon files of the preset tiles, shared by every tile that shows them: the main
// window's two libraries, each rebuild of them, and the playlist editor's source list. A file is
// decoded once and read again only when it changed on disk (size or time); an icon that no tile
// holds any longer is dropped when the next new one comes in. GUI thread only (pixmaps).

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace ilo {

class PresetIconCache
{
public:
    // The picture of the icon file at `path` (a file or a resource), a null pixmap when it does
    // not decode. The same pixmap data for the same unchanged file.
    static QPixmap icon(const QString &path);
    // What tells this icon file's current state apart from any other (its path, and for a file
    // its size and time), without decoding it: equal stamps give the same picture from icon().
    static QString stamp(const QString &path);
    // Icons in the cache now (for tests).
    static int size();

private:
    struct Entry {
        QPixmap pixmap;
        QDateTime modified;
        qint64 bytes = -1;
    };
    static QHash<QString, Entry> &entries();
    static void dropUnused();
};

} // namespace ilo
