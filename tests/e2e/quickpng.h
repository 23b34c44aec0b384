#pragma once

// Writes a picture as a PNG file quickly, for tests that keep hundreds of screenshots of their
// windows. QImage's own writer tries every one of PNG's five row filters on each row to pick the
// best, which costs several times what packing the rows does; here every row takes the "Sub"
// filter (each byte less the one a pixel before it), which suits the flat areas and runs of a
// window's picture, and the rows are packed at zlib's fastest level. Any PNG reader reads the
// result: opaque pictures as 8-bit RGB, others as 8-bit RGBA with straight alpha.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <array>

namespace quickpng {

inline quint32 crc32(const QByteArray &bytes, quint32 crc = 0xFFFFFFFFu)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc;
}

inline QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray typed(type, 4);
    typed += data;
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian(quint32(data.size()), out.data());
    out += typed;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian(crc32(typed) ^ 0xFFFFFFFFu, crc.data());
    return out + crc;
}

// False when the picture is empty or the file cannot be written.
inline bool save(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        return false;
    const bool alpha = picture.hasAlphaChannel();
    const QImage image = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bytesPerPixel = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(image.width()) * bytesPerPixel;
    QByteArray rows(image.height() * (rowBytes + 1), Qt::Uninitialized);
    char *out = rows.data();
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        *out++ = 1; // Sub
        for (qsizetype i = 0; i < bytesPerPixel; ++i)
            *out++ = char(row[i]);
        for (qsizetype i = bytesPerPixel; i < rowBytes; ++i)
            *out++ = char(quint8(row[i] - row[i - bytesPerPixel]));
    }
    QByteArray header(13, Qt::Uninitialized);
    qToBigEndian(quint32(image.width()), header.data());
    qToBigEndian(quint32(image.height()), header.data() + 4);
    header[8] = 8;                  // bits per sample
    header[9] = char(alpha ? 6 : 2); // RGBA or RGB
    header[10] = 0;                 // deflate
    header[11] = 0;                 // adaptive filtering, one filter type per row
    header[12] = 0;                 // not interlaced
    // qCompress puts the unpacked size before the zlib stream that PNG holds.
    const QByteArray packed = qCompress(rows, 1).mid(4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed)
                           + chunk("IEND", QByteArray());
    return file.write(png) == png.size();
}

} // namespace quickpng
