#include "recording.h"

#include "core/model/artnet.h"
#include "core/model/devices.h"
#include "core/model/patch.h"
#include "core/util/safefilename.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <memory>

namespace ilo {

bool RecordGroupHeader::describeRecord(int recordSize)
{
    if (universeCount >= kMaxUniverses)
        return false;
    packetLengths[universeCount++] = quint16(recordSize);
    frameBytes += recordSize;
    return true;
}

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

quint16 recordTimeValue(qint64 frame, int fps)
{
    return quint16(quint64(frame * qint64(fps) / 1000) & 0xFFFFu);
}

quint16 recordUniverseField(int net, int subNet, int universe, bool perGroupFile)
{
    if (perGroupFile)
        return quint16(((subNet << 8) | universe) & 0xFFFF);
    return quint16(((net << 8) | (subNet << 4) | (universe & 15)) & 0xFFFF);
}

int recordDataLength(int usedLength, bool roundToEven, int channelMode, int available)
{
    int length = std::max(0, usedLength);
    if (roundToEven)
        length += length % 2;
    length = channelModeLength(channelMode, quint16(std::min(length, 0xFFFF)));
    return std::clamp(length, 0, std::min(std::max(0, available), artnet::kMaxDmxLength));
}

int recordSize(bool deviceDialect, int length)
{
    return (deviceDialect ? kDeviceDmxHeaderSize : kArtDmxHeaderSize) + length + 2;
}

QByteArray recordPacket(bool deviceDialect, const QByteArray &modelName, quint16 universeField,
                        QByteArrayView data, int length)
{
    length = std::clamp(length, 0, artnet::kMaxDmxLength);
    const qsizetype copied = std::min<qsizetype>(length, data.size());
    if (deviceDialect) {
        auto packet = std::make_unique<artnet_dmxTOV_s>();
        packet->marker = 1;
        packet->setModelName(modelName.constData());
        packet->header.universe = universeField;
        packet->header.setLength(length);
        std::copy_n(data.data(), copied, reinterpret_cast<char *>(packet->data.data()));
        return QByteArray(reinterpret_cast<const char *>(packet.get()),
                          kDeviceDmxHeaderSize + length);
    }
    auto packet = std::make_unique<artnet_dmx_s>();
    packet->header.universe = universeField;
    packet->header.setLength(length);
    std::copy_n(data.data(), copied, reinterpret_cast<char *>(packet->data.data()));
    return QByteArray(reinterpret_cast<const char *>(packet.get()), kArtDmxHeaderSize + length);
}

void appendRecordTimeValue(QByteArray &record, quint16 timeValue)
{
    uchar stamp[2];
    qToLittleEndian<quint16>(timeValue, stamp);
    record.append(reinterpret_cast<const char *>(stamp), 2);
}

QByteArray encodeRecord(bool deviceDialect, const QByteArray &modelName, quint16 universeField,
                        QByteArrayView data, int length, quint16 timeValue)
{
    QByteArray record = recordPacket(deviceDialect, modelName, universeField, data, length);
    appendRecordTimeValue(record, timeValue);
    return record;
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
