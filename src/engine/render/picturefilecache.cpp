#include "picturefilecache.h"

#include "core/util/picturefile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <chrono>
#include <future>

namespace ilo {

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The largest reduction by a power of two (at most 8, what JPEG decoders do while decoding) that
// keeps the picture at least twice the wanted size, so the smooth scaling after it has the
// detail it needs.
QSize decodedSize(QSize source, QSize wanted)
{
    int factor = 1;
    while (factor < 8 && source.width() / (factor * 2) >= 2 * wanted.width()
           && source.height() / (factor * 2) >= 2 * wanted.height())
        factor *= 2;
    return factor == 1 ? source : QSize(source.width() / factor, source.height() / factor);
}

} // namespace

struct PictureFileCache::Decode {
    std::promise<QImage> promise;
    std::shared_future<QImage> result = promise.get_future().share();
};

PictureFileCache::PictureFileCache()
{
    m_workers.setMaxThreadCount(1);
    m_workers.setObjectName(QStringLiteral("PictureDecode"));
}

PictureFileCache::~PictureFileCache()
{
    m_workers.waitForDone();
}

QImage PictureFileCache::decode(const QString &path, QSize size)
{
    allowLargePictures();
    QImageReader reader(path);
    const QSize source = reader.size();
    if (reader.format() == "jpeg" && source.isValid()
        && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize reduced = decodedSize(source, size);
        if (reduced != source)
            reader.setScaledSize(reduced);
    }
    const QImage loaded = reader.read();
    if (loaded.isNull())
        return QImage();
    // Kept in the format the side's pass works in, so a shown frame is not converted again.
    const QImage scaled = loaded.size() == size
        ? loaded
        : loaded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32);
}

bool PictureFileCache::stampOf(const QString &path, Stamp &stamp)
{
    const QFileInfo info(path); // a fresh stat: nothing is remembered between frames
    if (path.isEmpty() || !info.isFile())
        return false;
    stamp.bytes = info.size();
    stamp.modifiedMs = info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    stamp.changedMs = info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch();
    return true;
}

std::shared_ptr<PictureFileCache::Decode> PictureFileCache::startDecode(const QString &path,
                                                                        QSize size)
{
    auto job = std::make_shared<Decode>();
    ++m_decodes;
    m_workers.start([job, path, size] {
        try {
            job->promise.set_value(decode(path, size));
        } catch (...) {
            job->promise.set_value(QImage());
        }
    });
    return job;
}

QImage PictureFileCache::picture(const QString &path, QSize size, Wait wait)
{
    if (size.isEmpty())
        return QImage();
    const Key key{path, size};
    Stamp stamp;
    const bool present = stampOf(path, stamp);
    const qint64 now = nowMs();

    std::shared_ptr<Decode> job;
    {
        QMutexLocker lock(&m_mutex);
        dropUnusedLocked(now, key);
        if (!present) {
            // Removed (or never there): black, and a file made again is decoded anew.
            m_entries.remove(key);
            return QImage();
        }
        Entry &entry = m_entries[key];
        entry.usedMs = now;
        if (entry.decoded && entry.stamp == stamp && !entry.pending)
            return entry.shown;
        if (!entry.pending || entry.pendingStamp != stamp) {
            // Another state than the one decoded or being decoded: the older decode's picture is
            // of no use any more.
            entry.pending = startDecode(path, size);
            entry.pendingStamp = stamp;
        }
        job = entry.pending;
    }

    const bool ready = wait == Wait::Done
        ? (job->result.wait(), true)
        : job->result.wait_for(std::chrono::milliseconds(kBriefWaitMs))
            == std::future_status::ready;

    QMutexLocker lock(&m_mutex);
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return ready ? job->result.get() : QImage();
    Entry &entry = it.value();
    if (ready && entry.pending == job) {
        entry.shown = job->result.get();
        entry.stamp = entry.pendingStamp;
        entry.decoded = true;
        entry.pending.reset();
    }
    if (entry.decoded)
        return entry.shown;
    // A size not shown before (a frame edit's zoom, another group's size): until its own decode
    // is ready, the file's picture kept for another size stands in, scaled, rather than black.
    return standInLocked(path, stamp, size);
}

QImage PictureFileCache::standInLocked(const QString &path, const Stamp &stamp, QSize size) const
{
    const QImage *best = nullptr;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it.key().path != path || !it->decoded || it->shown.isNull())
            continue;
        // The file as it is now first, else the picture it had before.
        if (!best || it->stamp == stamp)
            best = &it->shown;
        if (it->stamp == stamp)
            break;
    }
    if (!best)
        return QImage();
    return best->size() == size ? *best
                                : best->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureFileCache::dropUnusedLocked(qint64 now, const Key &keep)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!(it.key() == keep) && now - it->usedMs > kUnusedMs)
            it = m_entries.erase(it);
        else
            ++it;
    }
    while (m_entries.size() >= kMaxEntries && !m_entries.contains(keep)) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->usedMs < oldest->usedMs)
                oldest = it;
        }
        m_entries.erase(oldest);
    }
}

void PictureFileCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

int PictureFileCache::entries() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}

} // namespace ilo
