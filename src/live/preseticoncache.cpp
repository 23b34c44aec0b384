#include "preseticoncache.h"

#include "core/params/presets.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace ilo {

namespace {

quint64 nextUse()
{
    static quint64 counter = 0;
    return ++counter;
}

qint64 pixelBytes(const QPixmap &pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
}

} // namespace

QHash<QString, PresetIconCache::Entry> &PresetIconCache::entries()
{
    static QHash<QString, Entry> cache;
    return cache;
}

PresetIconCache::Room &PresetIconCache::currentRoom()
{
    static Room room;
    return room;
}

PresetIconCache::Room PresetIconCache::room()
{
    return currentRoom();
}

void PresetIconCache::setRoom(const Room &room)
{
    currentRoom() = room;
    dropUnused();
}

int PresetIconCache::size()
{
    return int(entries().size());
}

void PresetIconCache::dropUnused()
{
    // A pixmap whose data nobody but the cache holds is detached. The longest unused of those go
    // first, until the rest fit the room.
    QHash<QString, Entry> &cache = entries();
    struct Unused {
        quint64 lastUse;
        qint64 bytes;
        QString path;
    };
    std::vector<Unused> unused;
    qint64 unusedBytes = 0;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        if (!it->pixmap.isDetached())
            continue;
        const qint64 bytes = pixelBytes(it->pixmap);
        unused.push_back({it->lastUse, bytes, it.key()});
        unusedBytes += bytes;
    }
    const Room &room = currentRoom();
    if (qsizetype(unused.size()) <= room.icons && unusedBytes <= room.bytes)
        return;
    std::sort(unused.begin(), unused.end(),
              [](const Unused &a, const Unused &b) { return a.lastUse < b.lastUse; });
    qsizetype left = qsizetype(unused.size());
    for (const Unused &entry : unused) {
        if (left <= room.icons && unusedBytes <= room.bytes)
            break;
        cache.remove(entry.path);
        --left;
        unusedBytes -= entry.bytes;
    }
}

QPixmap PresetIconCache::presetIcon(const AnimationPreset &preset)
{
    if (const QImage unwritten = presetUnwrittenIcon(&preset); !unwritten.isNull())
        return QPixmap::fromImage(unwritten);
    return icon(presetIconPath(&preset));
}

QString PresetIconCache::presetStamp(const AnimationPreset &preset)
{
    if (const QImage unwritten = presetUnwrittenIcon(&preset); !unwritten.isNull())
        return QStringLiteral("unwritten ") + QString::number(unwritten.cacheKey());
    return stamp(presetIconPath(&preset));
}

QString PresetIconCache::stamp(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return path;
    const QFileInfo file(path);
    if (!file.exists())
        return path;
    return path + QLatin1Char(' ') + QString::number(file.lastModified().toMSecsSinceEpoch())
           + QLatin1Char(' ') + QString::number(file.size());
}

QPixmap PresetIconCache::icon(const QString &path)
{
    if (path.isEmpty())
        return {};
    const bool resource = path.startsWith(QLatin1Char(':'));
    QDateTime modified;
    qint64 bytes = -1;
    if (!resource) {
        const QFileInfo file(path);
        modified = file.lastModified();
        bytes = file.size();
    }
    QHash<QString, Entry> &cache = entries();
    const auto found = cache.find(path);
    if (found != cache.end() && found->modified == modified && found->bytes == bytes) {
        found->lastUse = nextUse();
        return found->pixmap;
    }
    // A changed file's old picture stays with the tiles that show it, not here.
    if (found != cache.end())
        cache.erase(found);
    Entry entry;
    entry.modified = modified;
    entry.bytes = bytes;
    entry.lastUse = nextUse();
    // Read past QPixmapCache, which would hold a second reference to every icon (and keep the
    // unused ones from being dropped here).
    QImageReader reader(path);
    entry.pixmap = QPixmap::fromImageReader(&reader);
    if (entry.pixmap.isNull()) {
        dropUnused();
        return {};
    }
    cache.insert(path, entry);
    // The new icon is held by the caller from here on; what nobody holds makes room for it.
    const QPixmap shown = entry.pixmap;
    entry.pixmap = QPixmap();
    dropUnused();
    return shown;
}

} // namespace ilo
