/*
 * Turns a picture into one colour per LED, as RGB bytes and optionally as QColor, and keeps a
 * locked map from group ids to display targets. There are two sampling routes: sampleLedRgb works
 * out each LED's pixel on every call, while LedSampler keeps a table of pixel offsets and only
 * reads through it. Both must choose the same pixel and round alike, so a change to the position
 * rule or the alpha handling in one belongs in the other too. Translucent pixels are premultiplied
 * and then unpremultiplied, mostly through lookup tables that are filled from Qt's own
 * conversions.
 */
#include "ledtargets.h"

#include <QMutexLocker>
#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ilo {

void LedTargetRegistry::setTarget(const QUuid &groupId, std::shared_ptr<IGroupLedTarget> target)
{
    // A null target takes the entry out, so the map never holds an empty pointer.
    QMutexLocker lock(&m_mutex);
    if (target)
        m_targets.insert(groupId, std::move(target));
    else
        m_targets.remove(groupId);
}

void LedTargetRegistry::removeTarget(const QUuid &groupId)
{
    QMutexLocker lock(&m_mutex);
    m_targets.remove(groupId);
}

void LedTargetRegistry::clear()
{
    QMutexLocker lock(&m_mutex);
    m_targets.clear();
}

std::shared_ptr<IGroupLedTarget> LedTargetRegistry::target(const QUuid &groupId) const
{
    QMutexLocker lock(&m_mutex);
    // The shared pointer is copied under the lock, so a later removal drops only the map's own
    // reference. An unknown id gives a null pointer.
    return m_targets.value(groupId);
}

namespace {

// Calls putPixel(index, opaque pixel) or, for a pixel that is not opaque, putColor(index,
// premultiplied ARGB32 pixel) for each LED in order: the one rule of both sampling entries. Opaque pixels of the
// 32-bit formats are read directly; everything else is read from a premultiplied copy, made only
// when it is needed.
template <typename PutPixel, typename PutColor>
void sampleEach(const QImage &picture, const LedSampleGeometry &geometry, PutPixel putPixel,
                PutColor putColor)
{
    const QImage::Format format = picture.format();
    const bool direct = format == QImage::Format_ARGB32_Premultiplied
                        || format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    QImage converted;
    // Converts at most once per call, and only when the first pixel that cannot be read directly
    // turns up. A picture that is premultiplied already is returned as it is.
    const auto premultiplied = [&]() -> const QImage & {
        if (format == QImage::Format_ARGB32_Premultiplied)
            return picture;
        if (converted.isNull())
            converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return converted;
    };
    const int w = picture.width();
    const int h = picture.height();
    qsizetype index = 0;
    for (const QPointF &p : geometry.framePositions) {
        // Written as a negated "inside" test so that a NaN coordinate, for which each comparison
        // is false, also ends up black instead of reaching the int conversion below.
        if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) {
            putPixel(index++, qRgb(0, 0, 0));
            continue;
        }
        // With w = 100, x = 0.5 gives floor(50.5) = 50, and x = 1.0 gives floor(100.5) = 100,
        // which the clamp brings back to 99. The clamp needs w and h of at least 1, so null
        // pictures have to be turned away before this point.
        const int x = std::clamp(int(std::floor(p.x() * w + 0.5)), 0, w - 1);
        const int y = std::clamp(int(std::floor(p.y() * h + 0.5)), 0, h - 1);
        if (direct) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x];
            // An opaque pixel has the same channels straight or premultiplied, so no conversion is
            // needed. RGB32 does not define its alpha byte, hence the OR that makes the pixel
            // opaque whatever the byte holds.
            if (format == QImage::Format_RGB32 || qAlpha(pixel) == 255) {
                putPixel(index++, pixel | 0xFF000000u);
                continue;
            }
        }
        // What pixelColor gives for a premultiplied pixel, without its per-call dispatch.
        const QImage &source = premultiplied();
        const QRgb pixel = reinterpret_cast<const QRgb *>(source.constScanLine(y))[x];
        putColor(index++, pixel);
    }
}

// unpremultipliedByte()[alpha * 256 + value]: the 8-bit channel QRgba64::fromArgb32(pixel)
// .unpremultiplied() gives for a premultiplied channel value at that alpha. Each channel is
// unpremultiplied on its own, so one table serves red, green and blue.
const quint8 *unpremultipliedByte()
{
    // Built on the first call and then shared; the initialisation of a function-local static is
    // thread-safe. The entry for alpha 128 and value 64 lies at 128 * 256 + 64 = 32832.
    static const std::vector<quint8> table = [] {
        std::vector<quint8> t(256 * 256);
        for (int a = 0; a < 256; ++a) {
            for (int v = 0; v < 256; ++v)
                t[size_t(a * 256 + v)] = QRgba64::fromArgb32(qRgba(v, 0, 0, a)).unpremultiplied().red8();
        }
        return t;
    }();
    return table.data();
}

// premultipliedByte()[alpha * 256 + value]: the channel value QImage's conversion from
// Format_ARGB32 to Format_ARGB32_Premultiplied gives at that alpha, taken from the conversion
// itself (each channel is converted on its own).
const quint8 *premultipliedByte()
{
    static const std::vector<quint8> table = [] {
        // One image row per alpha and one column per value, so a single conversion yields the
        // whole table.
        QImage straight(256, 256, QImage::Format_ARGB32);
        for (int a = 0; a < 256; ++a) {
            auto *line = reinterpret_cast<QRgb *>(straight.scanLine(a));
            for (int v = 0; v < 256; ++v)
                line[v] = qRgba(v, v, v, a);
        }
        const QImage premultiplied = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        std::vector<quint8> t(256 * 256);
        for (int a = 0; a < 256; ++a) {
            const auto *line = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(a));
            for (int v = 0; v < 256; ++v)
                t[size_t(a * 256 + v)] = quint8(qRed(line[v]));
        }
        return t;
    }();
    return table.data();
}

// unpremultipliedWord()[alpha * 256 + value]: the 16-bit channel of
// QRgba64::fromArgb32(pixel).unpremultiplied() for a premultiplied channel value at that alpha.
const quint16 *unpremultipliedWord()
{
    static const std::vector<quint16> table = [] {
        std::vector<quint16> t(256 * 256);
        for (int a = 0; a < 256; ++a) {
            for (int v = 0; v < 256; ++v)
                t[size_t(a * 256 + v)] = QRgba64::fromArgb32(qRgba(v, 0, 0, a)).unpremultiplied().red();
        }
        return t;
    }();
    return table.data();
}

// Marks an LED outside the frame. keepsTableFor refuses pictures large enough for a real offset to
// reach this value, so the two cannot be confused.
constexpr quint32 kOutside = 0xFFFFFFFFu;

bool readsDirectly(QImage::Format format)
{
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32
        || format == QImage::Format_RGB32;
}

} // namespace

void LedSampler::rebuild(const QImage &picture, const QList<QPointF> &positions)
{
    m_positions = positions;
    m_width = picture.width();
    m_height = picture.height();
    // The row length rather than the width, because rows may carry padding. keepsTableFor has
    // already checked that the byte count divides by 4.
    m_rowPixels = picture.bytesPerLine() / 4;
    m_pixel.resize(size_t(positions.size()));
    const int w = m_width;
    const int h = m_height;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QPointF &p = positions.at(i);
        // The same test and rounding as in sampleEach; if they differed, an LED's colour would
        // depend on which route served the picture.
        if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) {
            m_pixel[size_t(i)] = kOutside;
            continue;
        }
        const int x = std::clamp(int(std::floor(p.x() * w + 0.5)), 0, w - 1);
        const int y = std::clamp(int(std::floor(p.y() * h + 0.5)), 0, h - 1);
        // With 100 pixels per row, x = 5 and y = 2 give offset 205.
        m_pixel[size_t(i)] = quint32(qsizetype(y) * m_rowPixels + x);
    }
    ++m_builds;
}

bool LedSampler::keepsTableFor(const QImage &picture, const LedSampleGeometry &geometry)
{
    // Offsets are kept in 32 bits: larger pictures (and other formats) take the general route.
    if (picture.isNull() || !readsDirectly(picture.format()) || picture.bytesPerLine() % 4 != 0
        || qint64(picture.bytesPerLine() / 4) * picture.height() >= qint64(kOutside))
        return false;
    const QList<QPointF> &positions = geometry.framePositions;
    // Compares the list's data address, not its points, so the check costs the same for any number
    // of LEDs. The picture's format is left out on purpose of the layout: offsets depend only on
    // size and row length, so a change among the three 32-bit formats keeps the table.
    if (positions.constData() != m_positions.constData() || positions.size() != m_positions.size()
        || picture.width() != m_width || picture.height() != m_height
        || picture.bytesPerLine() / 4 != m_rowPixels)
        rebuild(picture, positions);
    return true;
}

template <typename PixelAt>
void LedSampler::fill(QImage::Format format, PixelAt pixelAt, QByteArray &rgb,
                      QList<QColor> *colors) const
{
    // The LED count comes from the table, so the table must be current for the picture behind
    // pixelAt; both callers run keepsTableFor first.
    const qsizetype count = qsizetype(m_pixel.size());
    rgb.resize(3 * count);
    auto *bytes = reinterpret_cast<quint8 *>(rgb.data());
    QColor *out = nullptr;
    if (colors) {
        colors->resize(count);
        out = colors->data();
    }
    const quint32 *pixelOf = m_pixel.data();
    const bool noAlpha = format == QImage::Format_RGB32;
    // Only straight ARGB needs this step. For premultiplied pictures the pointer stays null and
    // the channels are used as read.
    const quint8 *premultiply = format == QImage::Format_ARGB32 ? premultipliedByte() : nullptr;
    const quint8 *unpremultiply = unpremultipliedByte();
    const quint16 *unpremultiplyWord = unpremultipliedWord();
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 at = pixelOf[i];
        // LEDs outside become opaque black without a call to pixelAt, since the marker is no valid
        // offset.
        const QRgb pixel = at == kOutside ? 0xFF000000u : pixelAt(at);
        quint8 *to = bytes + 3 * i;
        const uint a = qAlpha(pixel);
        if (noAlpha || a == 255) {
            const uint r = qRed(pixel);
            const uint g = qGreen(pixel);
            const uint b = qBlue(pixel);
            // Multiplying by 0x101 below widens 8 bits to 16 by repeating the byte: 255 becomes
            // 65535 and 128 becomes 0x8080.
            to[0] = quint8(r);
            to[1] = quint8(g);
            to[2] = quint8(b);
            // What QColor::fromRgb gives for the opaque pixel.
            if (out)
                out[i] = QColor(QColor::Rgb, 0xFFFF, ushort(r * 0x101), ushort(g * 0x101),
                                ushort(b * 0x101));
            continue;
        }
        // The premultiplied pixel (as the picture converted would hold it), unpremultiplied.
        const uint row = 256 * a;
        uint r = qRed(pixel);
        uint g = qGreen(pixel);
        uint b = qBlue(pixel);
        if (premultiply) {
            r = premultiply[row + r];
            g = premultiply[row + g];
            b = premultiply[row + b];
        }
        to[0] = unpremultiply[row + r];
        to[1] = unpremultiply[row + g];
        to[2] = unpremultiply[row + b];
        // What QColor::fromRgba64 gives for the unpremultiplied 16-bit colour.
        if (out)
            out[i] = QColor(QColor::Rgb, ushort(a * 0x101), unpremultiplyWord[row + r],
                            unpremultiplyWord[row + g], unpremultiplyWord[row + b]);
    }
}

void LedSampler::sample(const QImage &picture, const LedSampleGeometry &geometry,
                        QByteArray &rgb, QList<QColor> *colors)
{
    // Null pictures and other formats come here. The refusal happens before any rebuild, so the
    // kept table survives for the next picture it fits.
    if (!keepsTableFor(picture, geometry)) {
        sampleLedRgb(picture, geometry, rgb, colors);
        return;
    }
    // The offsets count row padding, so one flat index from the first pixel reaches any row.
    const auto *bits = reinterpret_cast<const QRgb *>(picture.constBits());
    fill(picture.format(), [bits](quint32 at) { return bits[at]; }, rgb, colors);
}

bool LedSampler::sampleMixed(const QImage &a, const QImage &b,
                             const std::function<QRgb(QRgb, QRgb)> &mix,
                             const LedSampleGeometry &geometry, QByteArray &rgb,
                             QList<QColor> *colors)
{
    // The formats and layouts are compared before keepsTableFor, so a mismatched pair does not
    // disturb the table. Equal size and row length let one offset address both pictures.
    if (a.format() != QImage::Format_ARGB32 || b.format() != QImage::Format_ARGB32
        || a.size() != b.size() || a.bytesPerLine() != b.bytesPerLine()
        || !keepsTableFor(a, geometry))
        return false;
    const auto *bitsA = reinterpret_cast<const QRgb *>(a.constBits());
    const auto *bitsB = reinterpret_cast<const QRgb *>(b.constBits());
    // The mixed value is handled as straight ARGB, and mix runs once for each LED inside the frame
    // instead of once per picture pixel.
    fill(QImage::Format_ARGB32,
         [bitsA, bitsB, &mix](quint32 at) { return mix(bitsA[at], bitsB[at]); }, rgb, colors);
    return true;
}

QList<QColor> sampleLedColors(const QImage &picture, const LedSampleGeometry &geometry)
{
    QList<QColor> colors;
    QByteArray rgb;
    // The bytes are worked out as well and dropped here; only the colour list is returned.
    sampleLedRgb(picture, geometry, rgb, &colors);
    return colors;
}

void sampleLedRgb(const QImage &picture, const LedSampleGeometry &geometry, QByteArray &rgb,
                  QList<QColor> *colors)
{
    if (colors)
        colors->clear();
    // Returning here also keeps a zero width or height away from the clamps in sampleEach.
    if (picture.isNull()) {
        rgb.resize(0);
        return;
    }
    rgb.resize(3 * geometry.framePositions.size());
    if (colors)
        colors->reserve(geometry.framePositions.size());
    // Taken after the resize, which may move the storage; the callbacks then write by index and
    // never grow the array.
    auto *bytes = reinterpret_cast<quint8 *>(rgb.data());
    if (!colors) {
        // Bytes only: translucent pixels are unpremultiplied through the table.
        const quint8 *unpremultiply = unpremultipliedByte();
        sampleEach(
            picture, geometry,
            [bytes](qsizetype i, QRgb pixel) {
                bytes[3 * i] = quint8(qRed(pixel));
                bytes[3 * i + 1] = quint8(qGreen(pixel));
                bytes[3 * i + 2] = quint8(qBlue(pixel));
            },
            [bytes, unpremultiply](qsizetype i, QRgb premultiplied) {
                const quint8 *row = unpremultiply + 256 * qAlpha(premultiplied);
                bytes[3 * i] = row[qRed(premultiplied)];
                bytes[3 * i + 1] = row[qGreen(premultiplied)];
                bytes[3 * i + 2] = row[qBlue(premultiplied)];
            });
        return;
    }
    // Colours are appended while bytes are written by index; they line up because sampleEach
    // visits the LEDs in order and calls exactly one callback for each.
    sampleEach(
        picture, geometry,
        [bytes, colors](qsizetype i, QRgb pixel) {
            bytes[3 * i] = quint8(qRed(pixel));
            bytes[3 * i + 1] = quint8(qGreen(pixel));
            bytes[3 * i + 2] = quint8(qBlue(pixel));
            if (colors)
                colors->append(QColor::fromRgb(pixel));
        },
        [bytes, colors](qsizetype i, QRgb premultiplied) {
            // The colour keeps 16 bits per channel, so the pixel is unpremultiplied in full here
            // instead of through the byte table.
            const QRgba64 c = QRgba64::fromArgb32(premultiplied).unpremultiplied();
            bytes[3 * i] = c.red8();
            bytes[3 * i + 1] = c.green8();
            bytes[3 * i + 2] = c.blue8();
            if (colors)
                colors->append(QColor::fromRgba64(c));
        });
}

} // namespace ilo
