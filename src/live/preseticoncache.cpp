#include "preseticoncache.h"

#include <QFileInfo>
#include <QImageReader>

namespace ilo {

QHash<QString, PresetIconCache::Entry> &PresetIconCache::entries()
{
    static QHash<QString, Entry> cache;
    return cache;
}

int PresetIconCache::size()
{
    return int(entries().size());
}

void PresetIconCache::dropUnused()
{
    // A pixmap whose data nobody but the cache holds is detached.
    QHash<QString, Entry> &cache = entries();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->pixmap.isDetached())
            it = cache.erase(it);
        else
            ++it;
    }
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
    const auto found = cache.constFind(path);
    if (found != cache.constEnd() && found->modified == modified && found->bytes == bytes)
        return found->pixmap;
    dropUnused();
    Entry entry;
    entry.modified = modified;
    entry.bytes = bytes;
    // Read past QPixmapCache, which would hold a second reference to every icon (and keep the
    // unused ones from being dropped here).
    QImageReader reader(path);
    entry.pixmap = QPixmap::fromImageReader(&reader);
    if (entry.pixmap.isNull())
        return {};
    cache.insert(path, entry);
    return entry.pixmap;
}

} // namespace ilo
