#include "opaquemix.h"

#include "splitfade.h"

#include "animation/fastmath.h"

#include <QColorSpace>
#include <QMutex>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>

namespace ilo::opaquemix {

// One pair of weights: the result channel for every pair of input channels, and the alpha.
struct MixTable
{
    double wA = 0.0;
    double wB = 0.0;
    bool usable = false; // false when the painter's result did not have the expected shape
    QRgb alpha = 0;
    std::array<uchar, 256 * 256> value{};
    splitfade::Tables split; // the same table for many bytes at a time, where it serves
};

namespace {

bool isArgb32(const QImage &picture)
{
    return picture.format() == QImage::Format_ARGB32
        || picture.format() == QImage::Format_ARGB32_Premultiplied;
}

std::shared_ptr<const MixTable> makeTable(double wA, double wB, const Mixer &painted)
{
    auto table = std::make_shared<MixTable>();
    table->wA = wA;
    table->wB = wB;
    QImage a(256, 256, QImage::Format_ARGB32);
    QImage b(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y) {
        auto *rowA = reinterpret_cast<QRgb *>(a.scanLine(y));
        auto *rowB = reinterpret_cast<QRgb *>(b.scanLine(y));
        for (int x = 0; x < 256; ++x) {
            rowA[x] = qRgba(x, x, x, 255);
            rowB[x] = qRgba(y, y, y, 255);
        }
    }
    const QImage mixed = painted(a, b, wA, wB);
    if (mixed.size() != a.size() || mixed.format() != QImage::Format_ARGB32)
        return table;
    table->alpha = qAlpha(reinterpret_cast<const QRgb *>(mixed.constScanLine(0))[0]);
    for (int y = 0; y < 256; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(mixed.constScanLine(y));
        for (int x = 0; x < 256; ++x) {
            const QRgb p = row[x];
            // Every channel must come out alike and the alpha the same everywhere, or the
            // table cannot stand for the painter.
            if (qRed(p) != qGreen(p) || qRed(p) != qBlue(p) || QRgb(qAlpha(p)) != table->alpha)
                return table;
            table->value[size_t(x) * 256 + size_t(y)] = uchar(qRed(p));
        }
    }
    table->usable = true;
    if (splitfade::bestRoute() != splitfade::Route::None)
        table->split = splitfade::build(wA, wB, table->value.data());
    return table;
}

// The tables of the last few weights: a still fader asks for the same one every frame, a moving
// one for a new one now and then (filling one costs about as much as painting a small picture).
// Null when no table is kept for the weights and `painted` is null.
std::shared_ptr<const MixTable> tableFor(double wA, double wB, const Mixer *painted)
{
    static QMutex mutex;
    static std::deque<std::shared_ptr<const MixTable>> recent;
    constexpr size_t kKept = 4;
    {
        QMutexLocker lock(&mutex);
        for (const auto &table : recent) {
            if (table->wA == wA && table->wB == wB)
                return table;
        }
    }
    if (!painted)
        return nullptr;
    auto table = makeTable(wA, wB, *painted);
    QMutexLocker lock(&mutex);
    recent.push_front(table);
    if (recent.size() > kKept)
        recent.pop_back();
    return table;
}

} // namespace

namespace {

// True when every alpha byte of the `count` pixels is 255.
ILO_VECTOR_CLONES bool runIsOpaque(const QRgb *pixels, qsizetype count)
{
    QRgb all = 0xff000000u;
    for (qsizetype i = 0; i < count; ++i)
        all &= pixels[i];
    return (all & 0xff000000u) == 0xff000000u;
}

} // namespace

bool isOpaque(const QImage &picture)
{
    if (!isArgb32(picture))
        return false;
    const int width = picture.width();
    if (picture.bytesPerLine() == qsizetype(width) * 4) {
        // Rows without padding: one run through the pixels, in parts so that a translucent
        // picture is found early.
        const auto *pixels = reinterpret_cast<const QRgb *>(picture.constBits());
        const qsizetype count = qsizetype(width) * picture.height();
        constexpr qsizetype kPart = 16384;
        for (qsizetype start = 0; start < count; start += kPart) {
            if (!runIsOpaque(pixels + start, std::min(kPart, count - start)))
                return false;
        }
        return true;
    }
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        QRgb all = 0xff000000u;
        for (int x = 0; x < width; ++x)
            all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u)
            return false;
    }
    return true;
}

namespace {

// The pixels of `picture` read as `format`, without copying them: a read-only picture over the
// same memory that keeps `picture` alive (writing to it makes a copy first, as for any shared
// picture).
QImage sharedView(const QImage &picture, QImage::Format format)
{
    auto *owner = new QImage(picture);
    QImage view(
        owner->constBits(), owner->width(), owner->height(), owner->bytesPerLine(), format,
        [](void *kept) { delete static_cast<QImage *>(kept); }, owner);
    // Setting a property of a read-only picture may copy it: only those that differ.
    if (view.devicePixelRatio() != owner->devicePixelRatio())
        view.setDevicePixelRatio(owner->devicePixelRatio());
    if (view.dotsPerMeterX() != owner->dotsPerMeterX())
        view.setDotsPerMeterX(owner->dotsPerMeterX());
    if (view.dotsPerMeterY() != owner->dotsPerMeterY())
        view.setDotsPerMeterY(owner->dotsPerMeterY());
    if (view.offset() != owner->offset())
        view.setOffset(owner->offset());
    if (view.colorSpace() != owner->colorSpace())
        view.setColorSpace(owner->colorSpace());
    for (const QString &key : owner->textKeys())
        view.setText(key, owner->text(key));
    return view;
}

} // namespace

QImage straightIfOpaque(const QImage &picture)
{
    return picture.format() == QImage::Format_ARGB32_Premultiplied && isOpaque(picture)
        ? sharedView(picture, QImage::Format_ARGB32)
        : picture;
}

namespace {

// The keys of the pictures noted last, newest at `next - 1`.
struct OpaqueKeys
{
    QMutex mutex;
    std::array<qint64, 16> keys{};
    size_t next = 0;
};

OpaqueKeys &opaqueKeys()
{
    static OpaqueKeys keys;
    return keys;
}

} // namespace

void noteOpaque(const QImage &picture)
{
    if (picture.isNull())
        return;
    OpaqueKeys &kept = opaqueKeys();
    QMutexLocker lock(&kept.mutex);
    kept.keys[kept.next % kept.keys.size()] = picture.cacheKey();
    ++kept.next;
}

bool knownOpaque(const QImage &picture)
{
    if (picture.isNull() || !isArgb32(picture))
        return false;
    const qint64 key = picture.cacheKey();
    OpaqueKeys &kept = opaqueKeys();
    QMutexLocker lock(&kept.mutex);
    return std::find(kept.keys.begin(), kept.keys.end(), key) != kept.keys.end();
}

namespace {

QImage relabelledOrConverted(QImage picture, bool opaque)
{
    if (picture.format() == QImage::Format_ARGB32_Premultiplied && opaque) {
        // A picture someone else keeps too (a video's or the screen's latest frame) would be
        // copied by a format change in place.
        if (!picture.isDetached()) {
            QImage view = sharedView(picture, QImage::Format_ARGB32);
            noteOpaque(view);
            return view;
        }
        if (picture.reinterpretAsFormat(QImage::Format_ARGB32)) {
            noteOpaque(picture);
            return picture;
        }
    }
    return picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage toStraightArgb(QImage picture)
{
    const bool opaque =
        picture.format() == QImage::Format_ARGB32_Premultiplied && isOpaque(picture);
    return relabelledOrConverted(std::move(picture), opaque);
}

QImage toStraightArgbDrawnOpaque(QImage picture)
{
    Q_ASSERT(picture.format() != QImage::Format_ARGB32_Premultiplied || isOpaque(picture));
    return relabelledOrConverted(std::move(picture), true);
}

namespace {

// Two straight ARGB pictures of one size whose rows the painter fades pixel by pixel alike: it
// works in blocks of four pixels, and the last pixels of a row that ends inside a block take
// other arithmetic (they may come out a level apart from the table), so such widths are painted.
bool tableServesPair(const QImage &a, const QImage &b)
{
    return !a.isNull() && a.size() == b.size() && a.format() == QImage::Format_ARGB32
        && b.format() == QImage::Format_ARGB32 && a.width() % 4 == 0;
}

// The table crossfadeOpaque uses for the pair, or null where it paints.
std::shared_ptr<const MixTable> usableTable(const QImage &a, const QImage &b, double wA,
                                            double wB, const Mixer &painted)
{
    if (!tableServesPair(a, b) || !isOpaque(a) || !isOpaque(b))
        return nullptr;
    // Filling a table paints 65 536 pixels: for smaller pictures only a kept one pays.
    const bool worthATable = qint64(a.width()) * a.height() >= 2 * 65536;
    std::shared_ptr<const MixTable> table = tableFor(wA, wB, worthATable ? &painted : nullptr);
    if (!table || !table->usable)
        return nullptr;
    return table;
}

} // namespace

PixelMix::PixelMix(std::shared_ptr<const MixTable> table) : m_table(std::move(table))
{
    if (m_table && m_table->usable) {
        m_value = m_table->value.data();
        m_alpha = m_table->alpha << 24;
    }
}

PixelMix pixelMixFor(const QImage &a, const QImage &b, double wA, double wB, const Mixer &painted)
{
    return PixelMix(usableTable(a, b, wA, wB, painted));
}

QImage crossfadeOpaque(const QImage &pictureA, const QImage &pictureB, double wA, double wB,
                       const Mixer &painted)
{
    // The painter fades an opaque premultiplied picture exactly as the straight one of the same
    // bytes (a side without a picture is opaque black in that format).
    const QImage a = straightIfOpaque(pictureA);
    const QImage b = straightIfOpaque(pictureB);
    const splitfade::Route route = splitfade::bestRoute();
    if (route != splitfade::Route::None && tableServesPair(a, b)) {
        // A kept table in its split form: the alphas are checked while mixing.
        const std::shared_ptr<const MixTable> kept = tableFor(wA, wB, nullptr);
        if (kept && kept->usable && splitfade::serves(kept->split, route)) {
            QImage out(a.size(), QImage::Format_ARGB32);
            if (out.isNull()
                || !splitfade::mix(a, b, out, kept->split, uchar(kept->alpha), route))
                return QImage();
            return out;
        }
    }
    const std::shared_ptr<const MixTable> table = usableTable(a, b, wA, wB, painted);
    if (!table)
        return QImage();
    QImage out(a.size(), QImage::Format_ARGB32);
    if (out.isNull())
        return QImage();
    if (splitfade::serves(table->split, route)
        && splitfade::mix(a, b, out, table->split, uchar(table->alpha), route))
        return out;
    const uchar *value = table->value.data();
    const int width = a.width();
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Byte by byte (blue, green, red, alpha in memory): each channel's two bytes form the table
    // index directly, without unpacking the words.
    const uchar alphaByte = uchar(table->alpha);
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        uchar *rowOut = out.scanLine(y);
        for (int x = 0; x < 4 * width; x += 4) {
            rowOut[x] = value[(uint(rowA[x]) << 8) | rowB[x]];
            rowOut[x + 1] = value[(uint(rowA[x + 1]) << 8) | rowB[x + 1]];
            rowOut[x + 2] = value[(uint(rowA[x + 2]) << 8) | rowB[x + 2]];
            rowOut[x + 3] = alphaByte;
        }
    }
#else
    const QRgb alpha = table->alpha << 24;
    for (int y = 0; y < a.height(); ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        auto *rowOut = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pa = rowA[x];
            const QRgb pb = rowB[x];
            const QRgb r = value[((pa >> 8) & 0xff00u) | ((pb >> 16) & 0xffu)];
            const QRgb g = value[(pa & 0xff00u) | ((pb >> 8) & 0xffu)];
            const QRgb bl = value[((pa << 8) & 0xff00u) | (pb & 0xffu)];
            rowOut[x] = alpha | (r << 16) | (g << 8) | bl;
        }
    }
#endif
    return out;
}

} // namespace ilo::opaquemix
