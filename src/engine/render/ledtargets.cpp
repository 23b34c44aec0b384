#include "ledtargets.h"

#include <QMutexLocker>
#include <QRgba64>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ilo {

void LedTargetRegistry::setTarget(const QUuid &groupId, std::shared_ptr<IGroupLedTarget> target)
{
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
        if (!(p.x() >= 0.0 && p.x() <= 1.0 && p.y() >= 0.0 && p.y() <= 1.0)) {
            putPixel(index++, qRgb(0, 0, 0));
            continue;
        }
        const int x = std::clamp(int(std::floor(p.x() * w + 0.5)), 0, w - 1);
        const int y = std::clamp(int(std::floor(p.y() * h + 0.5)), 0, h - 1);
        if (direct) {
            const QRgb pixel = reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x];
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

} // namespace

QList<QColor> sampleLedColors(const QImage &picture, const LedSampleGeometry &geometry)
{
    QList<QColor> colors;
    QByteArray rgb;
    sampleLedRgb(picture, geometry, rgb, &colors);
    return colors;
}

void sampleLedRgb(const QImage &picture, const LedSampleGeometry &geometry, QByteArray &rgb,
                  QList<QColor> *colors)
{
    if (colors)
        colors->clear();
    if (picture.isNull()) {
        rgb.resize(0);
        return;
    }
    rgb.resize(3 * geometry.framePositions.size());
    if (colors)
        colors->reserve(geometry.framePositions.size());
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
            const QRgba64 c = QRgba64::fromArgb32(premultiplied).unpremultiplied();
            bytes[3 * i] = c.red8();
            bytes[3 * i + 1] = c.green8();
            bytes[3 * i + 2] = c.blue8();
            if (colors)
                colors->append(QColor::fromRgba64(c));
        });
}

} // namespace ilo
