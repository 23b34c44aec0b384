/*
 * Turns the packets or groups of each output pass into records, a packet with two time bytes after
 * it, and appends them to one or several files. The record calls fill m_frameLayout with what the
 * frame wrote per file, and finishFrame() compares it with the first frame's layout and rate
 * before it counts the frame. The first frame stays in memory until frameFitsTheRecording() has
 * checked every file it goes to; later frames are written at once, and m_frameStarts keeps the
 * sizes to cut back to. Failures meet in fail(), which ends the recording and takes the unfinished
 * frame out of the files.
 */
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
#include <cstring>
#include <memory>
#include <utility>

#include "core/util/safefilename.h"
#include "platform/ilolog.h"
#include "platform/safewrite.h"

namespace ilo {

namespace {

// The frames at the end of an earlier take whose time values show its rate: enough for rates a
// frame a second apart to part (their values differ after 1000 frames), few enough to be read in
// a moment at the first frame of a take.
constexpr qint64 kTimeValuesRead = 2048;
// The highest rate a refusal names for an earlier take.
constexpr int kHighestRateNamed = 240;

// Where a record's packet header ends: the ArtDmx header starts with the packet ID, the device
// dialect's carries it after its marker and model name. 0 for anything else.
int recordHeaderSize(QByteArrayView bytes)
{
    // The size is checked before the compare, so a short or empty packet gives false and nothing
    // past its end is read.
    const auto idAt = [&bytes](qsizetype offset) {
        return bytes.size() >= offset + artnet::kIdSize
               && std::memcmp(bytes.data() + offset, artnet::kPacketId.data(), artnet::kIdSize) == 0;
    };
    if (bytes.size() >= kArtDmxHeaderSize && idAt(0))
        return kArtDmxHeaderSize;
    // The dialect header is 30 bytes and the ArtDmx part 18, so the packet ID is looked for at
    // offset 12.
    if (bytes.size() >= kDeviceDmxHeaderSize && idAt(kDeviceDmxHeaderSize - kArtDmxHeaderSize))
        return kDeviceDmxHeaderSize;
    return 0;
}

// Reads the records of a file from its position on, up to `end`: the layout key of each, until
// `maxRecords` were read, a record of no known kind or one that runs past `end` comes, or (with
// endAtRepeat) the first record's key comes again, which begins the next frame. `bytes` gets the
// bytes the keys' records take.
QList<QByteArray> readRecordKeys(QFile &in, qint64 end, int maxRecords, bool endAtRepeat,
                                 qint64 *bytes)
{
    QList<QByteArray> keys;
    qint64 position = in.pos();
    *bytes = 0;
    while (keys.size() < maxRecords && position < end) {
        // peek() leaves the position where it is, and near the end of the file it returns fewer
        // bytes; recordHeaderSize() then finds no header and the loop ends.
        const QByteArray probe = in.peek(kDeviceDmxHeaderSize);
        const int header = recordHeaderSize(probe);
        if (header == 0)
            break;
        // Both headers end with the data length, high byte first, and two time bytes follow the
        // data: an 18-byte header that says 512 makes a record of 18 + 512 + 2 = 532 bytes.
        const qint64 size =
            header + qFromBigEndian<quint16>(probe.constData() + header - 2) + 2;
        const QByteArray key = probe.left(header);
        if (position + size > end || (endAtRepeat && !keys.isEmpty() && key == keys.first()))
            break;
        keys.append(key);
        *bytes += size;
        position += size;
        if (!in.seek(position))
            break;
    }
    return keys;
}

} // namespace

// Assigning a fresh recorder drops all that the run before left, its failure, held bytes and
// run-on points included. The request is copied only after that, so it must not be the reference
// that request() of this same recorder returns.
void HpxRecorder::start(const RecordRequest &request)
{
    *this = HpxRecorder();
    m_request = request;
    m_active = true;
}

bool HpxRecorder::appendRecord(const QString &file, QByteArrayView packet)
{
    // A copy of its own, because the time value is added to it while the caller's packet stays as
    // it is.
    QByteArray record(packet.data(), packet.size());
    // The first frame's time values wait until it is known where the file's series goes on.
    appendRecordTimeValue(record, m_frameCount == 0 ? 0 : stampFor(file));
    if (m_frameCount == 0)
        holdFirstFrameBytes(file, record, true);
    else if (!appendBytes(file, record))
        return false;
    // The layout grows only after the bytes were held or written, so a failed append leaves no
    // record in it.
    FileLayout &layout = m_frameLayout[file];
    layout.keys.append(recordLayoutKey(packet));
    layout.bytes += record.size();
    ++m_frameRecords;
    return true;
}

QByteArray HpxRecorder::recordLayoutKey(QByteArrayView packet)
{
    const int header = recordHeaderSize(packet);
    if (header > 0)
        return QByteArray(packet.data(), header);
    // A packet of 100 bytes gives "#100". readRecordKeys() never returns such a key, as it stops
    // at a record without a known header, so a take with such packets is not added to a file that
    // already holds bytes.
    return QByteArray::number(qint64(packet.size())).prepend('#');
}

bool HpxRecorder::appendBytes(const QString &file, QByteArrayView bytes)
{
    QFile out(file);
    // A file is entered at its first append in a frame, so the size kept is the one before the
    // frame however many records follow.
    const bool firstThisFrame = !m_frameStarts.contains(file);
    // This has to be asked before open(), which creates a missing file in append mode; afterwards
    // a new file could not be told from an empty one.
    const bool existed = !firstThisFrame || QFileInfo::exists(file);
    // Unbuffered: every write reaches the system at once, so a full disk fails the write that
    // meets it instead of a flush at close that nobody would see.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        qWarning() << "Could not open record file for writing:" << file;
        return failAppend(file, out.errorString());
    }
    if (firstThisFrame)
        m_frameStarts.insert(file, existed ? out.size() : kMadeThisFrame);
    if (writeWhole(out, bytes)) {
        // The error is looked at after close() as well, so a close that fails counts as a failed
        // append even when every byte was taken.
        out.close();
        if (out.error() == QFileDevice::NoError)
            return true;
    }
    // The reason is fetched before close(), which resets the file's error text.
    const QString reason = out.errorString();
    out.close();
    return failAppend(file, reason);
}

// The value depends on the take's rate, so it may be asked for only after frameFitsTheRecording()
// has set m_takeRate. For a file without an earlier take the lookup gives a default run-on.
quint16 HpxRecorder::stampFor(const QString &file) const
{
    return runOnTimeValue(m_runOn.value(file), m_frameCount, m_takeRate);
}

void HpxRecorder::holdFirstFrameBytes(const QString &file, QByteArrayView bytes, bool hasTimeValue)
{
    // A list searched by name keeps the files in the order they were reached, which is the order
    // they are written in. An entry is made even for empty bytes, and recordGroup() uses that to
    // mark a file as reached.
    auto held = std::find_if(m_heldFirstFrame.begin(), m_heldFirstFrame.end(),
                             [&file](const HeldFile &entry) { return entry.file == file; });
    if (held == m_heldFirstFrame.end()) {
        m_heldFirstFrame.append({file, QByteArray(), {}});
        held = std::prev(m_heldFirstFrame.end());
    }
    held->bytes.append(bytes.data(), bytes.size());
    // The place is kept as an offset, since the bytes may move as they grow. After a 143-byte
    // header, a record of 532 bytes has its time value at 143 + 532 - 2 = 673.
    if (hasTimeValue && held->bytes.size() >= 2)
        held->timeValuesAt.append(held->bytes.size() - 2);
}

bool HpxRecorder::writeHeldFirstFrame()
{
    // The list is moved out first because a failing appendBytes() leads to cutUnfinishedFrame(),
    // which clears m_heldFirstFrame while this loop is still running.
    QList<HeldFile> held = std::exchange(m_heldFirstFrame, {});
    for (HeldFile &entry : held) {
        const quint16 stamp = stampFor(entry.file);
        for (const qsizetype at : std::as_const(entry.timeValuesAt))
            qToLittleEndian<quint16>(stamp, entry.bytes.data() + at);
        // When a later file fails, the ones already written are in m_frameStarts and are cut back
        // too, so the first frame is in all files or in none.
        if (!appendBytes(entry.file, entry.bytes))
            return false;
    }
    return true;
}

bool HpxRecorder::failAppend(const QString &file, const QString &reason)
{
    qWarning().noquote() << "[RECORD] Could not write record file:" << file << "-" << reason
                         << "- the recording stops after" << m_frameCount << "whole frame(s).";
    RecordFailure failure;
    failure.file = file;
    failure.reason = reason;
    return fail(failure);
}

bool HpxRecorder::fail(RecordFailure failure)
{
    // Only the first failure is kept, so a later one cannot replace the cause that ended the
    // recording. The result is false in either case, which lets callers return it directly.
    if (!m_failure.failed) {
        failure.failed = true;
        m_failure = failure;
    }
    m_active = false;
    // The frame that failed is not counted: none of its bytes may stay in any file.
    cutUnfinishedFrame();
    return false;
}

// Unlike fail() this leaves m_active alone. The layout has to be emptied here because no
// finishFrame() follows for this frame, and its records would otherwise be added to those of the
// next one.
void HpxRecorder::dropUnfinishedFrame()
{
    cutUnfinishedFrame();
    m_frameLayout.clear();
    m_frameRecords = 0;
}

void HpxRecorder::cutUnfinishedFrame()
{
    // A file the frame made does not stay behind empty.
    for (auto it = m_frameStarts.cbegin(); it != m_frameStarts.cend(); ++it) {
        QFile written(it.key());
        // The marker is -1 and not 0: a file that was there but empty has start 0, is cut back to
        // 0 bytes and stays, while a file the frame made is removed.
        if (it.value() == kMadeThisFrame) {
            if (written.exists() && !written.remove())
                qWarning().noquote() << "[RECORD] Could not remove the unfinished" << it.key()
                                     << "-" << written.errorString();
        } else if (written.size() > it.value() && !written.resize(it.value())) {
            qWarning().noquote() << "[RECORD] Could not cut the unfinished frame off" << it.key()
                                 << "-" << written.errorString();
        }
    }
    m_frameStarts.clear();
    m_heldFirstFrame.clear();
}

// The result of the append can be ignored: a failure has already cleared m_active, so the
// remaining packets of the frame stop at the first check.
void HpxRecorder::recordOutputPacket(QByteArrayView packet)
{
    if (!m_active || m_request.perGroup)
        return;
    appendRecord(m_request.filePath, packet);
}

// Rounding up to an even length is always on here, for plain ArtDmx too; outputRecordPacket() asks
// for it only for a dialect device.
int HpxRecorder::recordLength(const RecordUniverse &universe, int device, int channelMode)
{
    return recordDataLength(universe.maxChannel, true, channelMode,
                            deviceDataRoom(device, int(universe.data.size())));
}

QByteArray HpxRecorder::groupPacket(const RecordUniverse &universe, int device,
                                    const QByteArray &modelName, int channelMode)
{
    // An empty packet is skipped by recordGroup() and does not end the recording.
    if (device < 0 || device >= kDeviceTypeCount)
        return QByteArray();
    // The net goes in as 0, so universe.net has no part in a per-group record.
    return recordPacket(deviceUsesDialect(device), modelName,
                        recordUniverseField(0, universe.subnet, universe.universe, true),
                        universe.data, recordLength(universe, device, channelMode));
}

QByteArray HpxRecorder::outputRecordPacket(QByteArrayView sentPacket, const RecordUniverse &universe,
                                           int device, int channelMode)
{
    const bool dialect = deviceUsesDialect(device);
    const int headerSize = dialect ? kDeviceDmxHeaderSize : kArtDmxHeaderSize;
    // Both the header copy and the length rewrite below rely on the packet holding a whole header.
    if (sentPacket.size() < headerSize)
        return QByteArray();
    const int length =
        recordDataLength(universe.maxChannel, dialect, channelMode,
                         deviceDataRoom(device, int(universe.data.size())));
    QByteArray record(sentPacket.data(), headerSize);
    // LengthHi, LengthLo: the last two bytes of either header.
    qToBigEndian<quint16>(quint16(length), record.data() + headerSize - 2);
    // The data comes from the universe and not from the sent packet, so the record may be longer
    // or shorter than what was sent.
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
        // recordGroup() skips the same unused universes; the two tests must stay alike, or the
        // header would describe records the frame does not have.
        if (universe.maxChannel <= 0)
            continue;
        if (!header.describeRecord(recordSize(dialect, recordLength(universe, device, channelMode))))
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
    // Every group of a frame asks here, but the verdict is the one of the frame's first call, so
    // either all groups of a frame are written or none.
    if (m_request.periodic && !periodicAllowsFrame(universes))
        return;
    const QString file = groupFilePath(m_request.filePath, groupName);
    if (file.isEmpty()) {
        failAppend(groupName, QString());
        return;
    }
    // More than one call in the first frame can lead to the same file; only the first of them may
    // put a header in front.
    const bool fileReached = std::any_of(m_heldFirstFrame.cbegin(), m_heldFirstFrame.cend(),
                                         [&file](const HeldFile &held) { return held.file == file; });
    // A file that first turns up in a later frame gets no header: its layout is missing from the
    // first frame's, so finishFrame() ends the recording and the file is taken back.
    if (m_frameCount == 0 && !fileReached) {
        const RecordGroupHeader header =
            groupHeader(universes, device, m_request.channelMode, m_request.headerFrameRate);
        // The size is 0 for a missing file as well as an empty one, and both get a new header. A
        // file with bytes must have a matching header and keeps it; the empty entry then only
        // marks the file as reached.
        if (QFileInfo(file).size() == 0)
            holdFirstFrameBytes(file, header.toBytes());
        else if (!earlierGroupHeaderFits(file, header))
            return;
        else
            holdFirstFrameBytes(file, QByteArray());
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
    // The clamp keeps the count within the buffer: maxChannel 600 on 512 bytes takes 512, and 0 or
    // less takes none.
    for (const RecordUniverse &universe : universes)
        signature.append(universe.data.left(std::clamp<qsizetype>(universe.maxChannel, 0, universe.data.size())));
    return signature;
}

double HpxRecorder::signatureMae(const QByteArray &a, const QByteArray &b)
{
    // 255 is the largest difference two bytes can have, so a frame with another number of channels
    // is as far from the first as possible and cannot pass for a repeat.
    if (a.isEmpty() || a.size() != b.size())
        return 255.0;
    // Read as unsigned, 250 and 5 differ by 245; as signed chars 250 would be -6 and the
    // difference only 11.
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
    // m_frameCount moves on only in finishFrame(), so an unchanged count means the same frame. The
    // start value of -1 lets frame 0 be evaluated.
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
    // The tolerance grows with how far the output has moved from the first frame: a largest error
    // of 100 allows 2.0, while one of 10 would allow 0.2 and is raised to 0.35.
    const double threshold = std::max(kPeriodicMatchMae, 0.02 * m_largestError);
    const qint64 minFrames = std::max<qint64>(2, m_request.minPeriodFrames);
    // The output must have moved away by more than 0.5 before a return counts, so a still picture
    // is never taken for a loop. With a loop of 100 frames, the frame that comes at count 100
    // matches and is refused, which leaves frames 0 to 99 in the file.
    if (m_largestError > 0.5 && m_framesSinceFirst >= minFrames && mae <= threshold) {
        ++m_periodsFound;
        // With two periods wanted, the match at count 100 is written as the first frame of the
        // second round, and the search starts over; the match at 200 is refused. Resetting the
        // largest error makes the output move away again before the next match.
        if (m_periodsFound < std::max(1, m_request.periods)) {
            m_largestError = 0.0;
            m_framesSinceFirst = 0;
            return true;
        }
        qCInfo(lcRecording).noquote() << "[RECORD] Period found, loop point after" << m_framesSinceFirst
                          << "frames;" << m_periodsFound << "period(s). The last frame was not written.";
        m_lastVerdict = false;
        // This is a regular end: m_failure stays empty, and nothing needs cutting as long as the
        // verdict is asked for before the frame's first record.
        m_active = false;
        return false;
    }
    // The count restarts with each period found, so the limit holds for one period and not for the
    // whole recording. A limit of 1000 refuses the frame 1001 after the reference; 0 switches the
    // check off.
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

bool HpxRecorder::earlierGroupHeaderFits(const QString &file, const RecordGroupHeader &header)
{
    // If the file cannot be opened or is shorter than a header, this stays shorter than a header
    // too, and the take is refused without a description of the earlier one.
    QByteArray earlier;
    QFile in(file);
    if (in.open(QIODevice::ReadOnly))
        earlier = in.read(RecordGroupHeader::Size);
    // Everything but the frame count, which the window adds to at the end of each take.
    const auto layoutPart = [](QByteArray bytes) {
        // The count is blanked on both sides of the comparison, so takes of different length still
        // match; the size check keeps the replacement inside the bytes.
        if (bytes.size() >= RecordGroupHeader::OffsetFrameCount + 4)
            bytes.replace(RecordGroupHeader::OffsetFrameCount, 4, QByteArray(4, '\0'));
        return bytes;
    };
    const QByteArray wanted = header.toBytes();
    if (earlier.size() == RecordGroupHeader::Size && layoutPart(earlier) == layoutPart(wanted))
        return true;
    RecordFailure failure;
    failure.file = file;
    failure.why = RecordStopReason::EarlierTakeDiffers;
    if (earlier.size() == RecordGroupHeader::Size) {
        const auto *bytes = reinterpret_cast<const uchar *>(earlier.constData());
        failure.earlier.records = bytes[RecordGroupHeader::OffsetUniverseCount];
        failure.earlier.frameBytes =
            qFromLittleEndian<qint64>(bytes + RecordGroupHeader::OffsetFrameBytes);
        failure.earlier.frameRate =
            qFromLittleEndian<quint16>(bytes + RecordGroupHeader::OffsetFrameRate);
    }
    failure.came = {header.universeCount, header.frameBytes, header.frameRate};
    qCInfo(lcRecording).noquote() << "[RECORD] Not added to" << file
                                  << "- its earlier take has another layout.";
    return fail(failure);
}

bool HpxRecorder::earlierTakeFits(const QString &file, qint64 takeEnd, const FileLayout &came,
                                  int fps, qint64 *frames)
{
    *frames = 0;
    // A group file's records begin after its header, so frame positions and sizes are counted from
    // there.
    const qint64 from = m_request.perGroup ? RecordGroupHeader::Size : 0;
    QFile in(file);
    const bool readable = in.open(QIODevice::ReadOnly) && in.seek(from);
    qint64 bytes = 0;
    if (readable) {
        // Its first and its last frame hold these records, and it holds whole frames of them.
        const int count = int(came.keys.size());
        // Asking for as many records as the new frame has makes `bytes` the size of one frame. Two
        // records of 532 bytes give 1064, and 106400 bytes after the header are then 100 whole
        // frames. The test for bytes above 0 has to come before the division.
        const QList<QByteArray> first = readRecordKeys(in, takeEnd, count, false, &bytes);
        qint64 lastBytes = 0;
        if (first == came.keys && bytes > 0 && (takeEnd - from) % bytes == 0
            && in.seek(takeEnd - bytes)
            && readRecordKeys(in, takeEnd, count, false, &lastBytes) == came.keys) {
            *frames = (takeEnd - from) / bytes;
            // Its time values: those of the first record of each of its last frames (every record
            // of a frame carries its frame's), which show the rate it was recorded at.
            const QByteArray &key = came.keys.first();
            // The keys matched, so this key is a packet header with the length in its last two
            // bytes. With 18 + 512 + 2 = 532, the time value is read 530 bytes into each frame.
            const qint64 firstRecord = key.size()
                                       + qFromBigEndian<quint16>(key.constData() + key.size() - 2) + 2;
            // Of 5000 frames the values of frames 2952 to 4999 are read, oldest first; a shorter
            // take is read from its first frame.
            const qint64 read = std::min<qint64>(*frames, kTimeValuesRead);
            QList<quint16> values;
            values.reserve(read);
            // Two bytes a frame: unbuffered, so no read fills a buffer it leaves at once.
            QFile times(file);
            const bool opened = times.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            for (qint64 frame = *frames - read; opened && frame < *frames; ++frame) {
                char value[2];
                if (!times.seek(from + frame * bytes + firstRecord - 2) || times.read(value, 2) != 2)
                    break;
                values.append(qFromLittleEndian<quint16>(value));
            }
            if (values.size() == read) {
                // The run-on is kept per file because files may hold different numbers of earlier
                // frames; stampFor() uses it for every frame of this take.
                if (const auto runOn = recordTimesRunOn(values, *frames, fps)) {
                    m_runOn.insert(file, *runOn);
                    return true;
                }
                RecordFailure failure;
                failure.file = file;
                failure.why = RecordStopReason::EarlierTakeDiffers;
                failure.came = {int(came.keys.size()), came.bytes, fps};
                // The records are known to be equal at this point, so both sides carry the same
                // count and bytes and differ only in the rate.
                failure.earlier = {int(came.keys.size()), came.bytes,
                                   recordTimesRate(values, *frames, kHighestRateNamed)};
                qCInfo(lcRecording).noquote()
                    << "[RECORD] Not added to" << file << "- its earlier take has another frame rate"
                    << failure.earlier.frameRate << "than" << fps;
                *frames = 0;
                return fail(failure);
            }
        }
    }
    RecordFailure failure;
    failure.file = file;
    failure.why = RecordStopReason::EarlierTakeDiffers;
    failure.came = summary(came);
    if (readable && in.seek(from)) {
        // The earlier take's first frame: its records up to the first that comes again.
        const QList<QByteArray> keys = readRecordKeys(in, takeEnd, 4096, true, &bytes);
        // A group file got here only after its header matched, rate included, so the earlier rate
        // is the new one. In whole-output mode the rate is not known and stays 0.
        failure.earlier = {int(keys.size()), bytes, m_request.perGroup ? failure.came.frameRate : 0};
    }
    qCInfo(lcRecording).noquote() << "[RECORD] Not added to" << file
                                  << "- its earlier take has other records.";
    return fail(failure);
}

RecordLayoutSummary HpxRecorder::summary(const FileLayout &layout) const
{
    return {int(layout.keys.size()), layout.bytes,
            m_request.perGroup ? std::clamp(m_request.headerFrameRate, 1, 65535) : 0};
}

bool HpxRecorder::frameFitsTheRecording(int fps)
{
    if (m_frameCount == 0) {
        // The rate has to be set before writeHeldFirstFrame(), whose time values are worked out
        // from it.
        m_takeRate = fps;
        // A file that held bytes before this recording's first frame gets a take added to it;
        // nothing of the frame is written before every file is known to take it.
        m_earlierFramesMin = -1;
        m_earlierFramesMax = 0;
        for (auto it = m_frameLayout.cbegin(); it != m_frameLayout.cend(); ++it) {
            const QFileInfo info(it.key());
            const qint64 takeEnd = info.exists() ? info.size() : 0;
            qint64 frames = 0;
            if (takeEnd > 0 && !earlierTakeFits(it.key(), takeEnd, it.value(), fps, &frames))
                return false;
            // -1 stands for no file seen yet. Files with 100 earlier frames and with none give 0
            // and 100; when the frame reached no file, the -1 is turned into 0 below.
            m_earlierFramesMin = m_earlierFramesMin < 0 ? frames : std::min(m_earlierFramesMin, frames);
            m_earlierFramesMax = std::max(m_earlierFramesMax, frames);
        }
        m_earlierFramesMin = std::max<qint64>(0, m_earlierFramesMin);
        if (!writeHeldFirstFrame())
            return false;
        // Set only once the first frame is written, so until then the failures below name the
        // requested path instead of a recorded file.
        m_firstLayout = m_frameLayout;
        return true;
    }
    if (fps != m_takeRate) {
        // The rate is part of what a file holds one of, as its records are: the frame that came
        // at another rate is not kept.
        qWarning().noquote() << "[RECORD] The output frame rate changed during the recording from"
                             << m_takeRate << "to" << fps << "- the recording stops after"
                             << m_frameCount << "whole frame(s).";
        RecordFailure failure;
        failure.file = m_firstLayout.isEmpty() ? m_request.filePath : m_firstLayout.firstKey();
        failure.why = RecordStopReason::FrameRateChanged;
        const FileLayout first = m_firstLayout.value(failure.file);
        failure.earlier = {int(first.keys.size()), first.bytes, m_takeRate};
        failure.came = {int(first.keys.size()), first.bytes, fps};
        return fail(failure);
    }
    // The comparison covers the file names and each file's keys in order. Bytes need no look of
    // their own, because the length is part of every key.
    if (m_frameLayout == m_firstLayout)
        return true;
    // The first file whose records changed (or that came or went) names the change.
    QStringList files = m_firstLayout.keys();
    // Files only the new frame has come after those of the first frame, so a file that vanished is
    // also looked at.
    for (const QString &file : m_frameLayout.keys()) {
        if (!files.contains(file))
            files.append(file);
    }
    for (const QString &file : std::as_const(files)) {
        // A file missing from one side gives an empty layout, which differs from any layout with
        // records.
        const FileLayout earlier = m_firstLayout.value(file);
        const FileLayout came = m_frameLayout.value(file);
        if (earlier == came)
            continue;
        qWarning().noquote() << "[RECORD] The output changed during the recording (" << file
                             << "):" << came.keys.size() << "record(s) instead of"
                             << earlier.keys.size() << "- the recording stops after"
                             << m_frameCount << "whole frame(s).";
        RecordFailure failure;
        failure.file = file;
        failure.why = RecordStopReason::OutputChanged;
        failure.earlier = summary(earlier);
        failure.came = summary(came);
        return fail(failure);
    }
    return true;
}

void HpxRecorder::endNothingToRecord()
{
    if (!m_active)
        return;
    qWarning().noquote() << "[RECORD] The output carries no channel: nothing to record, the"
                            " recording stops.";
    RecordFailure failure;
    failure.file = m_request.filePath;
    failure.why = RecordStopReason::NothingToRecord;
    fail(failure);
}

void HpxRecorder::endProgramStopped(qint64 stoppedMs)
{
    if (!m_active)
        return;
    qWarning().noquote() << "[RECORD] The program could not run for" << stoppedMs
                         << "ms - the recording stops after" << m_frameCount << "whole frame(s).";
    RecordFailure failure;
    failure.file = m_firstLayout.isEmpty() ? m_request.filePath : m_firstLayout.firstKey();
    failure.why = RecordStopReason::ProgramStopped;
    failure.stoppedMs = stoppedMs;
    fail(failure);
}

bool HpxRecorder::finishFrame(int framesPerSecond)
{
    // A recording that ended within the frame is not checked again: its bytes are already cut off,
    // and a second failure would say nothing new.
    const bool fits = m_active && frameFitsTheRecording(framesPerSecond);
    // From here on the frame is kept: without its start sizes, cutUnfinishedFrame() has nothing to
    // cut. That is why the check has to run before this line.
    m_frameStarts.clear();
    m_heldFirstFrame.clear();
    m_frameLayout.clear();
    m_frameRecords = 0;
    if (!fits)
        return false;
    // Added after the frame, so a stamp counts only the frames before it: at 33 frames a second
    // frames 0 to 30 carry 0, and frame 31 carries 1023 / 1000 = 1.
    m_timeAccumulator += framesPerSecond;
    ++m_frameCount;
    // The frame that reaches the target still counts and returns true; only the next one finds the
    // recording ended.
    if (m_request.targetFrames > 0 && m_frameCount >= m_request.targetFrames)
        m_active = false;
    return true;
}

int HpxRecorder::headerFrameRate(int targetFps, int device, int recommendedFps)
{
    // A recommended rate of 0 or less falls through to the target rate. The lower bound of 1 keeps
    // a rate of 0 out of the header.
    if (device == DeviceTov6S && recommendedFps > 0)
        return std::clamp(recommendedFps, 1, 65535);
    return std::clamp(targetFps, 1, 65535);
}

} // namespace ilo
