#include "hpxrecorder.h"

#include "core/model/artnet.h"
#include "core/model/devices.h"
#include "core/model/patch.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/util/safefilename.h"
#include "platform/ilolog.h"
#include "platform/safewrite.h"

namespace ilo {

void HpxRecorder::start(const RecordRequest &request)
{
    *this = HpxRecorder();
    m_request = request;
    m_active = true;
}

bool HpxRecorder::appendRecord(const QString &file, QByteArrayView packet)
{
    QByteArray record(packet.data(), packet.size());
    appendRecordTimeValue(record, currentStamp());
    return appendBytes(file, record);
}

bool HpxRecorder::appendBytes(const QString &file, QByteArrayView bytes)
{
    QFile out(file);
    // Unbuffered: every write reaches the system at once, so a full disk fails the write that
    // meets it instead of a flush at close that nobody would see.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qWarning() << "Could not open record file for writing:" << file;
        return fail(file, out.errorString());
    }
    if (!m_frameStarts.contains(file))
        m_frameStarts.insert(file, out.size());
    if (writeWhole(out, bytes)) {
        out.close();
        if (out.error() == QFileDevice::NoError)
            return true;
    }
    const QString reason = out.errorString();
    out.close();
    return fail(file, reason);
}

bool HpxRecorder::fail(const QString &file, const QString &reason)
{
    qWarning().noquote() << "[RECORD] Could not write record file:" << file << "-" << reason
                         << "- the recording stops after" << m_frameCount << "whole frame(s).";
    if (!m_failure.failed)
        m_failure = {file, reason, true};
    m_active = false;
    // The frame that failed is not counted: none of its bytes may stay in any file.
    for (auto it = m_frameStarts.cbegin(); it != m_frameStarts.cend(); ++it) {
        QFile written(it.key());
        if (written.size() > it.value() && !written.resize(it.value()))
            qWarning().noquote() << "[RECORD] Could not cut the unfinished frame off" << it.key()
                                 << "-" << written.errorString();
    }
    m_frameStarts.clear();
    return false;
}

void HpxRecorder::recordOutputPacket(QByteArrayView packet)
{
    if (!m_active || m_request.perGroup)
        return;
    appendRecord(m_request.filePath, packet);
}

int HpxRecorder::recordLength(const RecordUniverse &universe, int channelMode)
{
    return recordDataLength(universe.maxChannel, true, channelMode, int(universe.data.size()));
}

QByteArray HpxRecorder::groupPacket(const RecordUniverse &universe, int device,
                                    const QByteArray &modelName, int channelMode)
{
    if (device < 0 || device >= kDeviceTypeCount)
        return QByteArray();
    return recordPacket(deviceUsesDialect(device), modelName,
                        recordUniverseField(0, universe.subnet, universe.universe, true),
                        universe.data, recordLength(universe, channelMode));
}

QByteArray HpxRecorder::outputRecordPacket(QByteArrayView sentPacket, const RecordUniverse &universe,
                                           bool dialect, int channelMode)
{
    const int headerSize = dialect ? kDeviceDmxHeaderSize : kArtDmxHeaderSize;
    if (sentPacket.size() < headerSize)
        return QByteArray();
    const int length =
        recordDataLength(universe.maxChannel, dialect, channelMode, int(universe.data.size()));
    QByteArray record(sentPacket.data(), headerSize);
    // LengthHi, LengthLo: the last two bytes of either header.
    qToBigEndian<quint16>(quint16(length), record.data() + headerSize - 2);
    record.append(universe.data.constData(), length);
    return record;
}

RecordGroupHeader HpxRecorder::groupHeader(const QList<RecordUniverse> &universes, int device,
                                           int channelMode, int frameRate)
{
    RecordGroupHeader header;
    header.frameRate = quint16(std::clamp(frameRate, 1, 65535));
    const bool dialect = deviceUsesDialect(device);
    for (const RecordUniverse &universe : universes) {
        if (universe.maxChannel <= 0)
            continue;
        if (!header.describeRecord(recordSize(dialect, recordLength(universe, channelMode))))
            break;
    }
    return header;
}

QString HpxRecorder::groupFilePath(const QString &recordFilePath, const QString &groupName)
{
    return recordGroupFilePath(recordFilePath, groupName);
}

void HpxRecorder::recordGroup(const QString &groupName, const QList<RecordUniverse> &universes,
                              int device, const QByteArray &modelName)
{
    if (!m_active || !m_request.perGroup)
        return;
    if (m_request.periodic && !periodicAllowsFrame(universes))
        return;
    const QString file = groupFilePath(m_request.filePath, groupName);
    if (file.isEmpty()) {
        fail(groupName, QString());
        return;
    }
    if (m_frameCount == 0 && QFileInfo(file).size() == 0) {
        const QByteArray header =
            groupHeader(universes, device, m_request.channelMode, m_request.headerFrameRate).toBytes();
        if (!appendBytes(file, header))
            return;
    }
    for (const RecordUniverse &universe : universes) {
        if (universe.maxChannel <= 0)
            continue;
        const QByteArray packet = groupPacket(universe, device, modelName, m_request.channelMode);
        if (!packet.isEmpty() && !appendRecord(file, packet))
            return;
    }
}

QByteArray HpxRecorder::buildSignature(const QList<RecordUniverse> &universes)
{
    QByteArray signature;
    for (const RecordUniverse &universe : universes)
        signature.append(universe.data.left(std::clamp<qsizetype>(universe.maxChannel, 0, universe.data.size())));
    return signature;
}

double HpxRecorder::signatureMae(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty() || a.size() != b.size())
        return 255.0;
    const auto *pa = reinterpret_cast<const uchar *>(a.constData());
    const auto *pb = reinterpret_cast<const uchar *>(b.constData());
    qint64 sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += std::abs(int(pa[i]) - int(pb[i]));
    return double(sum) / double(a.size());
}

bool HpxRecorder::periodicAllowsFrame(const QList<RecordUniverse> &universes)
{
    if (!m_request.periodic)
        return true;
    if (m_frameCount == m_lastEvaluatedFrame)
        return m_lastVerdict;
    m_lastEvaluatedFrame = m_frameCount;
    m_lastVerdict = true;

    const QByteArray signature = buildSignature(universes);
    if (m_frameCount == 0) {
        m_firstSignature = signature;
        m_largestError = 0.0;
        m_framesSinceFirst = 0;
        return true;
    }
    ++m_framesSinceFirst;
    const double mae = signatureMae(m_firstSignature, signature);
    m_largestError = std::max(m_largestError, mae);
    const double threshold = std::max(kPeriodicMatchMae, 0.02 * m_largestError);
    const qint64 minFrames = std::max<qint64>(2, m_request.minPeriodFrames);
    if (m_largestError > 0.5 && m_framesSinceFirst >= minFrames && mae <= threshold) {
        ++m_periodsFound;
        if (m_periodsFound < std::max(1, m_request.periods)) {
            m_largestError = 0.0;
            m_framesSinceFirst = 0;
            return true;
        }
        qCInfo(lcRecording).noquote() << "[RECORD] Period found, loop point after" << m_framesSinceFirst
                          << "frames;" << m_periodsFound << "period(s). The last frame was not written.";
        m_lastVerdict = false;
        m_active = false;
        return false;
    }
    if (m_request.chaosFrameLimit > 0 && m_framesSinceFirst > m_request.chaosFrameLimit) {
        qWarning().noquote() << "[RECORD] Chaotic animation: no period found in" << m_framesSinceFirst
                             << "frames; recording stopped.";
        m_chaotic = true;
        m_lastVerdict = false;
        m_active = false;
        return false;
    }
    return true;
}

bool HpxRecorder::finishFrame(int framesPerSecond)
{
    m_frameStarts.clear();
    if (!m_active)
        return false;
    m_timeAccumulator += framesPerSecond;
    ++m_frameCount;
    if (m_request.targetFrames > 0 && m_frameCount >= m_request.targetFrames)
        m_active = false;
    return true;
}

int HpxRecorder::headerFrameRate(int targetFps, int device, int recommendedFps)
{
    if (device == DeviceTov6S && recommendedFps > 0)
        return std::clamp(recommendedFps, 1, 65535);
    return std::clamp(targetFps, 1, 65535);
}

} // namespace ilo
