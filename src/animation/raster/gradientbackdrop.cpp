/*
 * Looks a gradient picture up by its exact parameters in a short list ordered by last use, and
 * paints it only on a miss. One mutex is held through lookup, painting and insertion, so threads
 * asking for the same new picture paint it once. Returned images share pixels with the kept one
 * until a caller writes, which detaches the caller's copy.
 */
#include "gradientbackdrop.h"

#include <QLinearGradient>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include <deque>

namespace ilo {

namespace {

struct BackdropKey {
    QSize size;
    QPointF start;
    QPointF end;
    QColor from;
    QColor to;

    bool operator==(const BackdropKey &other) const
    {
        // Exact comparison: a key that differs in the last bit is another picture.
        return size == other.size && start.x() == other.start.x()
                && start.y() == other.start.y() && end.x() == other.end.x()
                && end.y() == other.end.y() && from == other.from && to == other.to;
    }
};

QImage drawBackdrop(const BackdropKey &key)
{
    QImage image(key.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // QPainter cannot begin on a null image, which an empty size gives.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    QLinearGradient gradient(key.start, key.end);
    gradient.setColorAt(0.0, key.from);
    gradient.setColorAt(1.0, key.to);
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace

QImage linearGradientBackdrop(QSize size, const QPointF &start, const QPointF &end,
                              const QColor &from, const QColor &to)
{
    static QMutex mutex;
    static std::deque<std::pair<BackdropKey, QImage>> kept;
    constexpr size_t kKept = 4;

    // Negative sides become 0, so -5 x 10 and 0 x 10 share one entry.
    const BackdropKey key{size.expandedTo(QSize(0, 0)), start, end, from, to};
    QMutexLocker locker(&mutex);
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->first == key) {
            // Moved out first, since erasing invalidates the iterator.
            auto found = std::move(*it);
            kept.erase(it);
            kept.push_front(found);
            return kept.front().second;
        }
    }
    QImage image = drawBackdrop(key);
    kept.emplace_front(key, image);
    // A fifth picture pushes out the back one, unused for longest.
    if (kept.size() > kKept)
        kept.pop_back();
    return image;
}

} // namespace ilo
