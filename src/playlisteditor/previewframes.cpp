#include "previewframes.h"

#include "engine/playlist/playlistlayer.h"
#include "engine/transitions/opaquemix.h"

#include <QPainter>

#include <cstring>

namespace ilo::preview {

namespace {

bool samePixels(const QImage &a, const QImage &b)
{
    if (a.cacheKey() == b.cacheKey())
        return true;
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    if (a.isNull())
        return true;
    const qsizetype row = qsizetype(a.width()) * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(row)) != 0)
            return false;
    return true;
}

// Whether every pixel of `picture` is opaque, remembering the last picture found so on this
// thread by its cache key: the preview asks about the same picture twice at every tick (as a
// block's edited picture, then as its group's sole layer). Qt gives a picture a new key
// whenever its pixels may have been written, so a picture with that key is still opaque.
bool opaqueOnceScanned(const QImage &picture)
{
    thread_local qint64 lastOpaque = 0;
    if (!picture.isNull() && picture.cacheKey() == lastOpaque)
        return true;
    if (!opaquemix::isOpaque(picture))
        return false;
    lastOpaque = picture.cacheKey();
    return true;
}

} // namespace

QImage premultipliedAsRendered(const QImage &source)
{
    if (source.format() == QImage::Format_ARGB32_Premultiplied && opaqueOnceScanned(source))
        return source;
    return source.convertToFormat(QImage::Format_ARGB32)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage EditedPictureMemo::edited(const QUuid &block, const QImage &source,
                                 const FilterParams &filter, const FrameEditParams &frameEdit,
                                 const QSize &size, const Edit &edit)
{
    if (source.isNull())
        return QImage();
    m_used.insert(block);
    const auto kept = m_kept.constFind(block);
    if (kept != m_kept.cend() && kept->sourceKey == source.cacheKey() && kept->filter == filter
        && kept->frameEdit == frameEdit && kept->size == size)
        return kept->picture;
    const QImage picture = edit(source);
    m_kept.insert(block, Kept{source.cacheKey(), filter, frameEdit, size, picture});
    return picture;
}

void EditedPictureMemo::beginFrame()
{
    m_used.clear();
}

void EditedPictureMemo::endFrame()
{
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        if (m_used.contains(it.key()))
            ++it;
        else
            it = m_kept.erase(it);
    }
}

void EditedPictureMemo::clear()
{
    m_kept.clear();
    m_used.clear();
}

namespace {

// The sole full-frame layer of opaque premultiplied pixels at `size`, which the plus mode adds
// to black unchanged; null otherwise.
const QImage *soleOpaqueLayer(const QList<PlaylistLayer::Composited> &layers, const QSize &size)
{
    if (layers.size() != 1)
        return nullptr;
    const PlaylistLayer::Composited &sole = layers.constFirst();
    if (sole.placed || sole.image.size() != size
        || sole.image.format() != QImage::Format_ARGB32_Premultiplied
        || !opaqueOnceScanned(sole.image))
        return nullptr;
    return &sole.image;
}

} // namespace

void blendOverBlack(QImage &canvas, const QList<PlaylistLayer::Composited> &layers)
{
    if (canvas.format() == QImage::Format_ARGB32_Premultiplied)
        if (const QImage *sole = soleOpaqueLayer(layers, canvas.size())) {
            canvas = *sole;
            return;
        }
    QPainter painter(&canvas);
    PlaylistLayer::blend(painter, layers);
}

QImage blackFrame(const QSize &size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    return canvas;
}

QImage frameOverBlack(const QList<PlaylistLayer::Composited> &layers, const QSize &size)
{
    if (const QImage *sole = soleOpaqueLayer(layers, size))
        return *sole;
    QImage canvas = blackFrame(size);
    QPainter painter(&canvas);
    PlaylistLayer::blend(painter, layers);
    painter.end();
    return canvas;
}

bool keepShownFrames(const QMap<QString, QImage> &shown, QMap<QString, QImage> &next)
{
    bool changed = shown.size() != next.size();
    for (auto it = next.begin(); it != next.end(); ++it) {
        const auto before = shown.constFind(it.key());
        if (before != shown.cend() && samePixels(*before, it.value()))
            it.value() = *before;
        else
            changed = true;
    }
    return changed;
}

} // namespace ilo::preview
