#pragma once

// The decoded icon files of the preset tiles, shared by every tile that shows them: the main
// window's two libraries, each rebuild of them, every main window of the process, and the
// playlist editor's source list. A file is decoded once and read again only when it changed on
// disk (size or time). An icon that no tile holds any longer stays decoded while the icons
// nobody holds fit the cache's room (a count and a number of pixel bytes, enough for a whole
// library), so a new main window or a library rebuilt after its tiles went finds its icons
// ready; past that room the longest unused of them are dropped when a new one comes in.
// GUI thread only (pixmaps).

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace ilo {

struct AnimationPreset;

class PresetIconCache
{
public:
    // The picture of the icon file at `path` (a file or a resource), a null pixmap when it does
    // not decode. The same pixmap data for the same unchanged file.
    static QPixmap icon(const QString &path);
    // What tells this icon file's current state apart from any other (its path, and for a file
    // its size and time), without decoding it: equal stamps give the same picture from icon().
    static QString stamp(const QString &path);
    // A preset's tile icon: its icon file (presetIconPath, decoded through icon()), or the icon
    // the preset holds while its cache file could not be written (AnimationPreset::unwrittenIcon,
    // never held here). The stamp tells the two and their states apart as stamp() does.
    static QPixmap presetIcon(const AnimationPreset &preset);
    static QString presetStamp(const AnimationPreset &preset);
    // Icons in the cache now (for tests).
    static int size();

    // How many icons that no tile holds, and how many of their pixel bytes, stay decoded.
    struct Room {
        int icons = 1024;
        qint64 bytes = qint64(64) * 1024 * 1024;
    };
    static Room room();
    // Sets the room for icons no tile holds (tests); drops what no longer fits.
    static void setRoom(const Room &room);

private:
    struct Entry {
        QPixmap pixmap;
        QDateTime modified;
        qint64 bytes = -1;
        quint64 lastUse = 0;
    };
    static QHash<QString, Entry> &entries();
    static Room &currentRoom();
    static void dropUnused();
};

} // namespace ilo
