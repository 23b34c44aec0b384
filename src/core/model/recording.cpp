#include "recording.h"

#include "core/util/safefilename.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace ilo {

QByteArray RecordGroupHeader::toBytes() const
{
    QByteArray bytes(Size, '\0');
    uchar *out = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian<qint64>(frameBytes, out + OffsetFrameBytes);
    qToLittleEndian<quint32>(frameCount, out + OffsetFrameCount);
    const int count = std::min<int>(universeCount, kMaxUniverses);
    out[OffsetUniverseCount] = uchar(count);
    // Entries beyond the count stay 0.
    for (int i = 0; i < count; ++i)
        qToLittleEndian<quint16>(packetLengths[i], out + OffsetPacketLengths + 2 * i);
    qToLittleEndian<quint16>(frameRate, out + OffsetFrameRate);
    return bytes;
}

QString recordGroupFilePath(const QString &recordFilePath, const QString &groupName)
{
    const QString part = safeFileNamePart(groupName);
    const QFileInfo info(recordFilePath);
    if (recordFilePath.isEmpty() || info.completeBaseName().isEmpty())
        return QString();
    return safePathInFolder(info.absolutePath(),
                            info.completeBaseName() + QLatin1Char('_') + part
                                + QStringLiteral(".hpx"));
}

} // namespace ilo
