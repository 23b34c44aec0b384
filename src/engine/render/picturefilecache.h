#pragma once

// The pictures of picture files as the scene sides and playlist blocks show them: decoded once
// and kept scaled to the size they are drawn at, for as long as the file stays as it was. Every
// look-up reads the file's state (size, modification and change times; no contents), so a file
// another program rewrote, replaced or removed is noticed on the next frame. Decoding happens on
// a worker of the cache's own: a look-up waits a few milliseconds for it and otherwise shows the
// picture the file had before, or the one kept for another size scaled to this one (black only
// for a file never shown), until the new decode is ready, so a huge picture never holds up the
// frames on the wire. Any thread may look up.

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

namespace ilo {

class PictureFileCache
{
public:
    // What a look-up does while the file's picture is being decoded.
    enum class Wait {
        Briefly, // up to kBriefWaitMs, then the former picture (the live output)
        Done,    // until it is decoded (exports: every frame as it will be shown)
    };

    static constexpr int kBriefWaitMs = 12;
    static constexpr int kMaxEntries = 6;
    static constexpr qint64 kUnusedMs = 10'000;

    PictureFileCache();
    ~PictureFileCache();
    PictureFileCache(const PictureFileCache &) = delete;
    PictureFileCache &operator=(const PictureFileCache &) = delete;

    // The file at `path` scaled to `size` (ignoring its aspect); null while it cannot be shown
    // (missing, unreadable, not decoded yet).
    QImage picture(const QString &path, QSize size, Wait wait = Wait::Briefly);

    // Forgets every picture (the decodes under way finish unseen).
    void clear();

    // How many decodes were started since the cache was made.
    int decodes() const { return m_decodes.load(); }
    // How many pictures are kept.
    int entries() const;

    // The file's picture at `size`, decoded on the calling thread (large JPEG files are reduced
    // while they are decoded), straight ARGB. Null when it does not decode.
    static QImage decode(const QString &path, QSize size);

private:
    struct Stamp {
        qint64 bytes = -1;
        qint64 modifiedMs = 0;
        qint64 changedMs = 0;
        bool operator==(const Stamp &o) const
        {
            return bytes == o.bytes && modifiedMs == o.modifiedMs && changedMs == o.changedMs;
        }
        bool operator!=(const Stamp &o) const { return !(*this == o); }
    };
    struct Decode; // one decode on the worker, shared by the worker and the entry
    struct Entry {
        Stamp stamp;             // the state of the file `shown` was decoded from
        bool decoded = false;    // whether `shown` holds a decode (null: it did not decode)
        QImage shown;
        std::shared_ptr<Decode> pending;
        Stamp pendingStamp;
        qint64 usedMs = 0;
    };
    struct Key {
        QString path;
        QSize size;
        bool operator==(const Key &o) const { return path == o.path && size == o.size; }
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.path, key.size.width(), key.size.height());
    }

    static bool stampOf(const QString &path, Stamp &stamp);
    std::shared_ptr<Decode> startDecode(const QString &path, QSize size);
    void dropUnusedLocked(qint64 nowMs, const Key &keep);
    // The picture of `path` kept for another size, scaled to `size`; null when none is kept.
    QImage standInLocked(const QString &path, const Stamp &stamp, QSize size) const;

    mutable QMutex m_mutex;
    QHash<Key, Entry> m_entries;
    std::atomic<int> m_decodes{0};
    QThreadPool m_workers; // last: its end waits for the decodes under way
};

} // namespace ilo
