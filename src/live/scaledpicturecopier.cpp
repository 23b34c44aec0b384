#include "live/scaledpicturecopier.h"

#include "live/bandedpicture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ilo::live {

namespace {

constexpr quint32 kIndexMask = 0xffffffu;
// A probe pixel holds its index in its colour: pictures of up to 2^24 pixels.
constexpr qint64 kMostProbePixels = qint64(1) << 24;
// The scratch image spans the device from its origin to the target's far corner (a 4K screen
// is half of this).
constexpr qint64 kMostScratchPixels = qint64(1) << 24;

bool isWhole(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

bool isCopyableDevice(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

bool ScaledPictureCopier::Geometry::operator==(const Geometry &other) const
{
    return device == other.device && target == other.target && picture == other.picture
        && pictureFormat == other.pictureFormat && deviceFormat == other.deviceFormat
        && antialiased == other.antialiased;
}

bool ScaledPictureCopier::drawOpaque(QPainter *painter, const QRectF &target,
                                     const QImage &picture)
{
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || picture.isNull() || target.isEmpty())
        return false;
    const auto *device = dynamic_cast<const QImage *>(engine->paintDevice());
    if (!device || !isCopyableDevice(device->format()))
        return false;
    if ((picture.format() != QImage::Format_ARGB32
         && picture.format() != QImage::Format_ARGB32_Premultiplied)
        || qint64(picture.width()) * picture.height() > kMostProbePixels)
        return false;
    if (painter->testRenderHint(QPainter::SmoothPixmapTransform) || painter->opacity() < 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // The device's pixels differ from the painter's coordinates by a whole-pixel offset (a
    // widget's place in its window); any other difference (a device pixel ratio) is left alone.
    const QTransform world = painter->worldTransform();
    const QTransform onDevice = painter->deviceTransform();
    if (world.type() > QTransform::TxScale || onDevice.type() > QTransform::TxScale
        || onDevice.m11() != world.m11() || onDevice.m22() != world.m22())
        return false;
    const double offsetX = onDevice.dx() - world.dx();
    const double offsetY = onDevice.dy() - world.dy();
    if (!isWhole(offsetX) || !isWhole(offsetY))
        return false;

    const Geometry geometry{onDevice,         target,
                            picture.size(),   picture.format(),
                            device->format(), painter->testRenderHint(QPainter::Antialiasing)};
    if (!m_known || !(geometry == m_geometry)) {
        // A geometry is learnt when it is met a second time in a row: a tile that moves or
        // zooms at every paint is left to the engine instead of being learnt at every paint.
        if (!(m_candidate == geometry)) {
            m_candidate = geometry;
            return false;
        }
        m_geometry = geometry;
        m_known = true;
        m_usable = learn(geometry);
    }
    if (!m_usable || !device->rect().contains(m_deviceRect))
        return false;

    // A clip that cuts the learnt rectangle starts the engine's spans elsewhere: left to it.
    const QRect inPainter
        = m_deviceRect.translated(-int(std::lround(offsetX)), -int(std::lround(offsetY)));
    if (painter->hasClipping()) {
        const QRegion clip = world.map(painter->clipRegion());
        if (clip.intersected(inPainter) != QRegion(inPainter))
            return false;
    }
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty() && systemClip.intersected(m_deviceRect) != QRegion(m_deviceRect))
        return false;

    // The picks go straight into the device's pixels: with the picture opaque at full opacity,
    // over SourceOver and inside the clip, that is all the engine's own route writes there.
    // Nothing the painter holds caches those pixels.
    // The picture was just written by the render thread, the device's pixels were last read by
    // the window system: the copy waits on memory, not on arithmetic. The next row's source line
    // is asked for while this one is copied, and the stores go past the cache (they are read next
    // by the window system, not by this thread), which saves reading each line before writing it.
    const int width = m_deviceRect.width();
    const int height = m_deviceRect.height();
    const int *columns = m_columns.data();
    const int sourceBytes = int(picture.bytesPerLine());
    for (int r = 0; r < height; ++r) {
        auto *out = reinterpret_cast<quint32 *>(const_cast<uchar *>(
                        device->constScanLine(m_deviceRect.top() + r)))
            + m_deviceRect.left();
        const int row = m_rows[size_t(r)];
        if (r + 1 < height && m_rows[size_t(r) + 1] != row) {
            const uchar *next = picture.constScanLine(m_rows[size_t(r) + 1]);
            for (int offset = 0; offset < sourceBytes; offset += 64)
                __builtin_prefetch(next + offset);
        }
        const auto *in = reinterpret_cast<const quint32 *>(picture.constScanLine(row));
#if defined(__SSE2__)
        for (int c = 0; c < width; ++c)
            _mm_stream_si32(reinterpret_cast<int *>(out + c), int(in[columns[c]]));
#else
        for (int c = 0; c < width; ++c)
            out[c] = in[columns[c]];
#endif
    }
#if defined(__SSE2__)
    _mm_sfence(); // the streamed stores are seen before anything drawn or flushed after them
#endif
    return true;
}

bool ScaledPictureCopier::learn(const Geometry &geometry)
{
    ++m_learnings;
    m_columns.clear();
    m_rows.clear();
    m_deviceRect = QRect();
    const QRectF placed = geometry.device.mapRect(geometry.target);
    if (!(placed.left() >= 0.0 && placed.top() >= 0.0) || !std::isfinite(placed.right())
        || !std::isfinite(placed.bottom()))
        return false;
    const qint64 scratchWidth = qint64(std::ceil(placed.right())) + 2;
    const qint64 scratchHeight = qint64(std::ceil(placed.bottom())) + 2;
    if (scratchWidth * scratchHeight > kMostScratchPixels)
        return false;

    // Every probe pixel opaque, its index in its colour.
    const int pictureWidth = geometry.picture.width();
    const int pictureHeight = geometry.picture.height();
    QImage probe(geometry.picture, geometry.pictureFormat);
    QImage scratch(int(scratchWidth), int(scratchHeight), QImage::Format_ARGB32_Premultiplied);
    if (probe.isNull() || scratch.isNull())
        return false;
    for (int y = 0; y < pictureHeight; ++y) {
        auto *row = reinterpret_cast<quint32 *>(probe.scanLine(y));
        for (int x = 0; x < pictureWidth; ++x)
            row[x] = 0xff000000u | quint32(y * pictureWidth + x);
    }
    scratch.fill(0u);
    {
        QPainter learner(&scratch);
        learner.setRenderHint(QPainter::Antialiasing, geometry.antialiased);
        learner.setWorldTransform(geometry.device);
        drawPictureInBands(&learner, geometry.target, probe);
    }

    // The pixels drawn: their bounding rectangle, every one of them covered in full.
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == 0u)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left || bottom < top)
        return false;
    const QRect drawn(QPoint(left, top), QPoint(right, bottom));
    const auto indexAt = [&scratch](int x, int y) {
        return reinterpret_cast<const quint32 *>(scratch.constScanLine(y))[x];
    };
    std::vector<int> columns(size_t(drawn.width()));
    std::vector<int> rows(size_t(drawn.height()));
    const qint64 pixels = qint64(pictureWidth) * pictureHeight;
    for (int c = 0; c < drawn.width(); ++c) {
        const quint32 v = indexAt(drawn.left() + c, drawn.top());
        if ((v >> 24) != 0xffu || qint64(v & kIndexMask) >= pixels)
            return false;
        columns[size_t(c)] = int((v & kIndexMask) % quint32(pictureWidth));
    }
    for (int r = 0; r < drawn.height(); ++r) {
        const quint32 v = indexAt(drawn.left(), drawn.top() + r);
        if ((v >> 24) != 0xffu || qint64(v & kIndexMask) >= pixels)
            return false;
        rows[size_t(r)] = int((v & kIndexMask) / quint32(pictureWidth));
    }
    for (int r = 0; r < drawn.height(); ++r) {
        for (int c = 0; c < drawn.width(); ++c) {
            const quint32 expected
                = 0xff000000u | quint32(rows[size_t(r)] * pictureWidth + columns[size_t(c)]);
            if (indexAt(drawn.left() + c, drawn.top() + r) != expected)
                return false;
        }
    }
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    m_deviceRect = drawn;
    return true;
}

} // namespace ilo::live
