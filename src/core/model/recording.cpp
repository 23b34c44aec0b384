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
#include <numeric>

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

quint16 runOnTimeValue(const RecordTimeRunOn &runOn, qint64 frame, int fps)
{
    return quint16((quint64(runOn.constant) + quint64((runOn.nextIndex + frame) * qint64(fps) / 1000))
                   & 0xFFFFu);
}

namespace {

// Whether values (the frames from `first` on) are constant + (k - origin) x fps / 1000.
bool isSeries(const QList<quint16> &values, qsizetype from, qint64 first, qint64 origin,
              quint16 constant, int fps)
{
    const RecordTimeRunOn series{first - origin, constant};
    for (qsizetype i = from; i < values.size(); ++i) {
        if (runOnTimeValue(series, i - from, fps) != values[i])
            return false;
    }
    return true;
}

// recordTimesRunOn; with `beganBefore` false only the series that begin where the values show
// it (the file's first frame, or the last restart at 0).
std::optional<RecordTimeRunOn> timesRunOn(const QList<quint16> &values, qint64 frames, int fps,
                                          bool beganBefore)
{
    if (fps <= 0 || frames < values.size())
        return std::nullopt;
    if (values.isEmpty())
        return RecordTimeRunOn{frames, 0};
    const qint64 first = frames - values.size();
    // A value that falls back to 0 from anything but the last 16-bit value: an earlier version
    // began the series again there for a take it added. The last such take is the one to go on.
    for (qsizetype i = values.size() - 1; i >= 1; --i) {
        if (values[i] == 0 && values[i - 1] != 0 && values[i - 1] != 0xFFFF) {
            const qint64 origin = first + i;
            if (isSeries(values, i, origin, origin, 0, fps))
                return RecordTimeRunOn{frames - origin, 0};
            return std::nullopt;
        }
    }
    // One series from the file's first frame, as this program writes it.
    if (isSeries(values, 0, first, 0, 0, fps))
        return RecordTimeRunOn{frames, 0};
    if (!beganBefore)
        return std::nullopt;
    // A series that began before the values read (a take an earlier version added, further back).
    const qint64 period = 1000 / std::gcd(qint64(fps), qint64(1000));
    for (qint64 origin = first; origin > first - period; --origin) {
        const quint16 constant = quint16(values[0] - runOnTimeValue({first - origin, 0}, 0, fps));
        if (isSeries(values, 0, first, origin, constant, fps))
            return RecordTimeRunOn{frames - origin, constant};
    }
    return std::nullopt;
}

} // namespace

std::optional<RecordTimeRunOn> recordTimesRunOn(const QList<quint16> &values, qint64 frames, int fps)
{
    return timesRunOn(values, frames, fps, true);
}

int recordTimesRate(const QList<quint16> &values, qint64 frames, int maxFps)
{
    // The series as this program writes it first; a series that began before the values read
    // only when none of those fits.
    for (const bool beganBefore : {false, true}) {
        int found = 0;
        bool several = false;
        for (int fps = 1; fps <= maxFps && !several; ++fps) {
            if (!timesRunOn(values, frames, fps, beganBefore))
                continue;
            several = found != 0;
            found = fps;
        }
        if (several)
            return 0;
        if (found != 0)
            return found;
    }
    return 0;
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
