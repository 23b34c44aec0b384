/*
 * Writes rendered DMX frames as records into part files, reads them back and moves them over their
 * final names. openOutputs sets up one HpxOutput per path, and writeFrame keeps the byte count,
 * SHA-256 digest and frame 0 record sizes there that verify later compares with the disk.
 * finishOutputs has to run between the last writeFrame and verify, because it patches the frame
 * count into the per-group headers and closes the files. commit takes each moved file off
 * m_partFiles, so a later discard deletes just the files that were not moved.
 */
#include "hpxwriter.h"

#include "core/model/artnet.h"
#include "core/model/devices.h"
#include "platform/safewrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ilo::playlistrender {

namespace {

// The texts of this file, in the translation context "PlaylistRenderer".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlaylistRenderer)
};

// A null file is allowed and leaves the reason line empty, so writeRecord can report an output
// whose file is already gone.
QString writeFailed(const HpxOutput &output, const QFile *file)
{
    return Texts::tr("Writing to the file failed:\n%1\n%2")
        .arg(output.partPath, file ? file->errorString() : QString());
}

// Stays untranslated here and goes through Texts::tr at the point of use, since a static
// initialiser may run before a translator is installed.
const char *const kNoData = QT_TRANSLATE_NOOP(
    "PlaylistRenderer",
    "No DMX data could be produced. The groups have no LED mapping in the playlist preview.");

} // namespace

// Picks the unit by powers of 1024, then rounds to two decimals: 1536 gives "1.50 KB", while
// 1048575 is still below the MB limit and shows as "1024.00 KB".
QString HpxWriter::humanSize(qint64 bytes)
{
    const double value = double(bytes);
    if (bytes >= 1073741824)
        return QString::number(value / 1073741824.0, 'f', 2) + QStringLiteral(" GB");
    if (bytes >= 1048576)
        return QString::number(value / 1048576.0, 'f', 2) + QStringLiteral(" MB");
    if (bytes >= 1024)
        return QString::number(value / 1024.0, 'f', 2) + QStringLiteral(" KB");
    return QString::number(value, 'f', 2) + QStringLiteral(" B");
}

// Decides between device-dialect and ArtDmx records. buildRecord, the sizes in the group header
// and the offsets in verify all depend on this one answer, so they have to change together.
bool HpxWriter::isTovFamily() const
{
    return m_format.device == DeviceTov6S || m_format.device == DeviceTov8
           || m_format.device == DeviceCador;
}

// The clamp keeps the rate inside the header's 16-bit field and at least 1, so an fps of 0 becomes
// 1. targetFps changes just this header value: the time values of the records still come from
// m_format.fps.
int HpxWriter::groupHeaderRate() const
{
    if (m_format.device == DeviceTov6S && m_format.targetFps > 0)
        return std::clamp(m_format.targetFps, 1, 65535);
    return std::clamp(m_format.fps, 1, 65535);
}

bool HpxWriter::openOutputs(const QStringList &finalPaths, QString &error)
{
    for (int i = 0; i < finalPaths.size(); ++i) {
        HpxOutput output;
        output.finalPath = finalPaths.at(i);
        QString why;
        output.partPath = ilo::makePartFile(output.finalPath, &why);
        if (output.partPath.isEmpty()) {
            error = Texts::tr("Could not open the file for writing:\n%1\n%2")
                        .arg(output.finalPath, why);
            return false;
        }
        // Listed before the file is opened, so discard also deletes a part file whose open fails.
        m_partFiles.append(output.partPath);
        // An index of 0 or more switches on the header and the per-group record layout in the
        // later steps; -1 switches both off.
        output.groupIndex = m_format.splitPerGroup ? i : -1;
        auto file = std::make_shared<QFile>(output.partPath);
        // Unbuffered: a write the disk cuts short is met by writeWhole, with the system's reason.
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            error = Texts::tr("Could not open the file for writing:\n%1\n%2")
                        .arg(output.partPath, file->errorString());
            return false;
        }
        output.file = std::move(file);
        // The file and the digest are shared pointers because HpxOutput is copied into the list
        // and QFile itself cannot be copied.
        output.hash = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha256);
        m_outputs.append(output);
    }
    return true;
}

// The length depends on the used length, the even rounding, the channel mode and the device's
// room. writeFrame repeats this length calculation for the group header, so a change here has to
// be made there too.
QByteArray HpxWriter::buildRecord(const UniverseBuffer &buffer, bool gpsLayout,
                                  quint16 timeValue) const
{
    const bool dialect = isTovFamily();
    const int length = recordDataLength(buffer.usedLength, dialect || gpsLayout, m_format.channelMode,
                                        deviceDataRoom(m_format.device, int(buffer.data.size())));
    return encodeRecord(dialect, m_format.deviceModel,
                        recordUniverseField(buffer.net, buffer.subNet, buffer.universe, gpsLayout),
                        buffer.data, length, timeValue);
}

bool HpxWriter::writeRecord(HpxOutput &output, const QByteArray &record, QString &error)
{
    if (!output.file || !writeWhole(*output.file, record)) {
        error = writeFailed(output, output.file.get());
        return false;
    }
    // Digest and byte count move on after a complete write, so they describe records that were
    // fully handed to the file.
    output.hash->addData(record);
    output.bytesWritten += record.size();
    return true;
}

// Expects frames in order from 0. Frame 0 fixes the list of record sizes, and verify reads each
// later frame with that same list, so the used universes and their lengths must not change during
// a render.
bool HpxWriter::writeFrame(qint64 frame, const QList<UniverseBuffers> &buffers, QString &error)
{
    const quint16 t = recordTimeValue(frame, m_format.fps);
    bool anyRecord = false;
    const bool dialect = isTovFamily();
    for (int o = 0; o < m_outputs.size(); ++o) {
        HpxOutput &output = m_outputs[o];
        // Split output o takes map o, the single file takes map 0. value() yields an empty map for
        // a missing index, so such an output gets no records.
        const UniverseBuffers map = buffers.value(m_format.splitPerGroup ? o : 0);
        const bool perGroup = output.groupIndex >= 0;
        // The header goes in once, ahead of the first record, and is built here because it
        // describes the record sizes, which are known once the first buffers arrive.
        if (perGroup && !output.headerWritten) {
            RecordGroupHeader header;
            header.frameRate = quint16(groupHeaderRate());
            for (const UniverseBuffer &buffer : map) {
                if (buffer.usedLength == 0)
                    continue;
                // The fixed true matches buildRecord's rounding flag, as a header is written just
                // for per-group outputs, where gpsLayout is true.
                const int length =
                    recordDataLength(buffer.usedLength, true, m_format.channelMode,
                                     deviceDataRoom(m_format.device, int(buffer.data.size())));
                // A false result ends the description, not the output: the remaining records are
                // still written below.
                if (!header.describeRecord(recordSize(dialect, length)))
                    break;
            }
            output.header = header.toBytes();
            if (!writeWhole(*output.file, output.header)) {
                error = writeFailed(output, output.file.get());
                return false;
            }
            // The header counts towards the file size but not towards the digest, since
            // finishOutputs changes it later.
            output.bytesWritten += output.header.size();
            output.headerWritten = true;
        }
        for (const UniverseBuffer &buffer : map) {
            // Same test as in the header loop, so unused universes are missing from both the
            // description and the records.
            if (buffer.usedLength == 0)
                continue;
            const QByteArray record = buildRecord(buffer, perGroup, t);
            if (frame == 0)
                output.packetSizes.append(int(record.size()));
            if (!writeRecord(output, record, error))
                return false;
            anyRecord = true;
        }
        if (!m_format.splitPerGroup)
            break;
    }
    // One record in any output is enough, so a single group without data does not stop the render.
    // Later frames are not tested for this.
    if (frame == 0 && !anyRecord) {
        error = Texts::tr(kNoData);
        return false;
    }
    return true;
}

// Outputs without an open file are skipped, so a second call leaves finished files alone.
bool HpxWriter::finishOutputs(qint64 renderedFrames, QString &error)
{
    for (HpxOutput &output : m_outputs) {
        if (!output.file || !output.file->isOpen())
            continue;
        if (output.groupIndex >= 0) {
            // Adds the rendered frames to the count already in the header bytes. With 0 there and
            // 1200 frames rendered, the field becomes 1200, the value verify asks for.
            const quint32 previous =
                qFromLittleEndian<quint32>(output.header.constData() + RecordGroupHeader::OffsetFrameCount);
            qToLittleEndian<quint32>(quint32(previous + quint64(renderedFrames)),
                                     output.header.data() + RecordGroupHeader::OffsetFrameCount);
            // Overwrites the header in place with the same number of bytes, so bytesWritten still
            // equals the file size.
            if (!output.file->seek(0) || !writeWhole(*output.file, output.header)) {
                error = writeFailed(output, output.file.get());
                return false;
            }
        }
        if (!output.file->flush()) {
            error = writeFailed(output, output.file.get());
            return false;
        }
        output.file->close();
        output.file.reset();
    }
    return true;
}

// Runs the cheap checks of size and header first, then walks all records in writing order. Each
// output that passes adds one line to m_verificationLines.
bool HpxWriter::verify(qint64 renderedFrames, const std::atomic_bool *cancel, QString &error)
{
    const bool dialect = isTovFamily();
    const int headerSize = dialect ? kDeviceDmxHeaderSize : kArtDmxHeaderSize;
    // The packet id starts 12 bytes into a dialect record and at byte 0 of an ArtDmx one. The op
    // code lies 8 bytes further on, at byte 20 or byte 8.
    const int idOffset = dialect ? 12 : 0;
    const quint16 opCode = dialect ? artnet::OpDeviceDmx : artnet::OpDmx;
    const auto cancelled = [cancel] { return cancel && cancel->load(); };
    for (const HpxOutput &output : std::as_const(m_outputs)) {
        if (cancelled())
            return false;
        const QString name = QFileInfo(output.finalPath).fileName();
        QFile file(output.partPath);
        if (!file.open(QIODevice::ReadOnly)) {
            error = Texts::tr("Verification failed: %1 could not be read back.").arg(name);
            return false;
        }
        if (file.size() != output.bytesWritten) {
            error = Texts::tr("Verification failed for %1: %2 bytes were written but %3 bytes were found on disk.")
                        .arg(name).arg(output.bytesWritten).arg(file.size());
            return false;
        }
        quint32 headerFrames = 0;
        if (output.groupIndex >= 0) {
            const QByteArray header = file.read(RecordGroupHeader::Size);
            // output.header already holds the final frame count from finishOutputs, so the bytes
            // on disk must match it exactly.
            if (header != output.header) {
                error = Texts::tr("Verification failed for %1: the GPS header does not match the written data.").arg(name);
                return false;
            }
            headerFrames = qFromLittleEndian<quint32>(header.constData() + RecordGroupHeader::OffsetFrameCount);
            if (qint64(headerFrames) != renderedFrames) {
                error = Texts::tr("Verification failed for %1: the GPS header reports %2 frames instead of %3.")
                            .arg(name).arg(headerFrames).arg(renderedFrames);
                return false;
            }
            // With more records than kMaxUniverses the sum is not compared, as the header may
            // describe fewer records than were written.
            if (output.packetSizes.size() <= RecordGroupHeader::kMaxUniverses) {
                qint64 sum = 0;
                for (int size : output.packetSizes)
                    sum += size;
                if (sum != qFromLittleEndian<qint64>(header.constData() + RecordGroupHeader::OffsetFrameBytes)) {
                    error = Texts::tr("Verification failed for %1: the GPS header frame size does not match the records.").arg(name);
                    return false;
                }
            }
        }
        QCryptographicHash digest(QCryptographicHash::Sha256);
        for (qint64 i = 0; i < renderedFrames; ++i) {
            // The flag is read at frames 0, 64, 128 and so on, which keeps a cancel quick without
            // loading it for each record.
            if (i % 64 == 0 && cancelled())
                return false;
            const quint16 t = recordTimeValue(i, m_format.fps);
            for (int j = 0; j < output.packetSizes.size(); ++j) {
                const int size = output.packetSizes.at(j);
                const QByteArray record = file.read(size);
                if (record.size() < size) {
                    error = Texts::tr("Verification failed for %1: the file ends early at frame %2.").arg(name).arg(i + 1);
                    return false;
                }
                const auto *bytes = reinterpret_cast<const uchar *>(record.constData());
                // The data length is stored high byte first in the last two header bytes: 1 and 44
                // give 1 * 256 + 44 = 300. A record shorter than its header gets -1 instead of a
                // read past its end.
                const int length = size >= headerSize ? bytes[headerSize - 2] * 256 + bytes[headerSize - 1] : -1;
                // The size test stands first so the comparisons after it stay inside the record.
                // The last test asks for header, data and the two-byte time value with nothing
                // left over: 300 data bytes need headerSize + 302.
                if (size < headerSize + 2
                    || std::memcmp(bytes + idOffset, artnet::kPacketId.data(), artnet::kIdSize) != 0
                    || qFromLittleEndian<quint16>(bytes + idOffset + 8) != opCode
                    || size != headerSize + length + 2) {
                    error = Texts::tr("Verification failed for %1: packet %2 of frame %3 is malformed.")
                                .arg(name).arg(j + 1).arg(i + 1);
                    return false;
                }
                if (qFromLittleEndian<quint16>(bytes + size - 2) != t) {
                    error = Texts::tr("Verification failed for %1: the time stamp of frame %2 is wrong.").arg(name).arg(i + 1);
                    return false;
                }
                digest.addData(record);
            }
        }
        // Catches a file holding more frames than renderedFrames, which the size check alone would
        // accept because those bytes were counted too.
        if (!file.atEnd()) {
            error = Texts::tr("Verification failed for %1: unexpected data after the last frame.").arg(name);
            return false;
        }
        if (!output.hash || digest.result() != output.hash->result()) {
            error = Texts::tr("Verification failed for %1: the checksum of the file does not match the rendered data.").arg(name);
            return false;
        }
        if (output.groupIndex >= 0) {
            const quint16 rate = qFromLittleEndian<quint16>(output.header.constData() + RecordGroupHeader::OffsetFrameRate);
            // The universe count passes through quint8 because a plain char may be signed and
            // would show values above 127 as negative.
            m_verificationLines.append(
                Texts::tr("%1: GPS header OK (%2 frames, %3 universes, %4 FPS), %5, checksum verified")
                    .arg(name).arg(renderedFrames).arg(int(quint8(output.header.at(RecordGroupHeader::OffsetUniverseCount))))
                    .arg(rate).arg(humanSize(output.bytesWritten)));
        } else {
            m_verificationLines.append(Texts::tr("%1: %2 frames x %3 packets, %4, checksum verified")
                                           .arg(name).arg(renderedFrames).arg(output.packetSizes.size())
                                           .arg(humanSize(output.bytesWritten)));
        }
    }
    return true;
}

// Files are moved one after another and a failure stops the loop, so finals replaced before it
// stay replaced.
bool HpxWriter::commit(QStringList &replaced, QString &error)
{
    replaced.clear();
    for (const HpxOutput &output : std::as_const(m_outputs)) {
        // rename(2) replaces the final in one step; the old file is never deleted first.
        if (!ilo::movePartFileIn(output.partPath, output.finalPath)) {
            error = Texts::tr("Could not replace %1 with the rendered file.").arg(output.finalPath);
            return false;
        }
        // From here on discard has nothing to delete for this output.
        m_partFiles.removeAll(output.partPath);
        replaced.append(output.finalPath);
    }
    return true;
}

// Closes the files before deleting them, because some platforms refuse to remove an open file.
// After a full commit the list is empty and nothing is deleted.
void HpxWriter::discard()
{
    for (HpxOutput &output : m_outputs) {
        if (output.file)
            output.file->close();
        output.file.reset();
    }
    for (const QString &part : std::as_const(m_partFiles))
        QFile::remove(part);
    m_partFiles.clear();
}

} // namespace ilo::playlistrender
