#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <QList>

#include <array>
#include <optional>

namespace ilo {

// Header that starts each per-group recording file: 143 bytes, little-endian, no gaps.
struct RecordGroupHeader {
    static constexpr int kMaxUniverses = 64;

    enum Offset : int {
        OffsetFrameBytes = 0,     // 8, signed: bytes one frame of the group takes in the file
        OffsetFrameCount = 8,     // 4
        OffsetUniverseCount = 12, // 1
        OffsetPacketLengths = 13, // 2 x 64: packet length + 2 per universe
        OffsetFrameRate = 141,    // 2
        Size = 143,
    };

    qint64 frameBytes = 0;
    quint32 frameCount = 0;
    quint8 universeCount = 0;
    std::array<quint16, kMaxUniverses> packetLengths{};
    quint16 frameRate = 0;

    // Describes the next record of a frame by its size (time value included): its entry and
    // the frame bytes. False, changing nothing, once 64 records are described. The live
    // recorder and the playlist writer both build their headers through this.
    bool describeRecord(int recordSize);

    // The 143 bytes as written to the file; the universe count is limited to 64 and the
    // lengths beyond the count are written as 0.
    QByteArray toBytes() const;
};

// What one frame of a record file holds: its records (packets) and their bytes, and for a
// per-group file the frame rate its header names (0 where the file names none).
struct RecordLayoutSummary {
    int records = 0;
    qint64 frameBytes = 0;
    int frameRate = 0;
};

// Why a live recording ended before it was asked to.
enum class RecordStopReason : quint8 {
    AppendFailed,     // an append failed: the file and the system's reason
    NothingToRecord,  // the output carries no channel at all
    OutputChanged,    // the output's universes or lengths are no longer those of the first frame
    EarlierTakeDiffers, // "Add to the End" onto a take recorded with another layout or frame rate
    EndedByCommand,   // a command of the program ended it: `reason` says which and why
    OutputHeld,       // a command holds the output (the patch editor, the test mode): `reason`
                      // names it
    FrameRateChanged, // the output frame rate is no longer that of the first frame
    ProgramStopped,   // the program could not run for longer than a few frames (a suspend, a
                      // stopped process): `stoppedMs` says how long
};

// Why a live recording ended early: the record file it happened on and, for a failed append, the
// system's reason (the reason may be empty when the file could not even be named); for a
// recording a command ended, that command's words for the record window, in the user's language. A layout that
// did not fit compares the file's (or the first frame's) layout with the one that came.
struct RecordFailure {
    QString file;
    QString reason;
    bool failed = false;
    RecordStopReason why = RecordStopReason::AppendFailed;
    RecordLayoutSummary earlier;
    RecordLayoutSummary came;
    qint64 stoppedMs = 0; // ProgramStopped: the time the program could not run
};

// The records of a recording file, shared by the live recorder and the playlist renderer so that
// both write the same bytes. A record is one packet, ArtDmx (18-byte header) or the device
// dialect (30-byte header with marker and model name), followed by a 2-byte little-endian time
// value.

// The time value of frame `frame` at `fps` frames per second: frame × fps / 1000 (the frame
// index times the rate, truncated), computed in 64 bits and kept to its low 16 bits. At 33 fps
// frames 0 … 30 carry 0 and frame 31 carries 1.
quint16 recordTimeValue(qint64 frame, int fps);

// Where the time values of a file go on when a take is added to its end. A file holds one series
// of time values at one frame rate F: frame k of the file carries constant + (k - origin) x F /
// 1000 (rounded down, low 16 bits). nextIndex is the series' index of the take's first frame
// (the earlier frames less the origin). A file this program begins is one series from its first
// frame (origin 0, constant 0); files of earlier versions began the series again at 0 with each
// take that was added to them, and a take added to such a file goes on with the last series.
struct RecordTimeRunOn {
    qint64 nextIndex = 0;
    quint16 constant = 0;
};

// The time value of frame `frame` of a take that goes on where runOn says, at fps.
quint16 runOnTimeValue(const RecordTimeRunOn &runOn, qint64 frame, int fps);

// How a take at fps goes on after an earlier take of `frames` frames whose last frames carry
// `lastValues` (one value a frame, the last frame last; any number up to all of them). Empty when
// those values are not those of one series at fps: the earlier take was recorded at another
// frame rate. A take of fewer frames than one step of its time value (1000 / F) holds only equal
// values and fits every rate that would not have stepped within it.
std::optional<RecordTimeRunOn> recordTimesRunOn(const QList<quint16> &lastValues, qint64 frames,
                                                int fps);

// The one frame rate from 1 to maxFps that the time values fit (see recordTimesRunOn), a series
// from the file's first frame (or its last restart) before one that began further back; 0 when
// none or several do.
int recordTimesRate(const QList<quint16> &lastValues, qint64 frames, int maxFps);

// The universe field of a record. Single file: the port address net << 8 | subNet << 4 |
// (universe & 15), kept to 16 bits. Per-group file: subNet << 8 | universe, the Net takes no part.
quint16 recordUniverseField(int net, int subNet, int universe, bool perGroupFile);

// Data bytes of a record for a universe whose used part is `usedLength` bytes: raised to even
// when `roundToEven` (device dialect always, ArtDmx in per-group files), then the channel mode's
// length (mode 0 keeps it; 1 … 4 give 512 … 4096), limited to `available` bytes of data and to
// 4096.
int recordDataLength(int usedLength, bool roundToEven, int channelMode, int available);

// One packet of a record without its time value: the ArtDmx or device-dialect header with
// `universeField` and `length`, then `length` bytes of `data` (zero where `data` is shorter).
// `modelName` (device dialect only) is cut to 10 bytes and zero-padded.
QByteArray recordPacket(bool deviceDialect, const QByteArray &modelName, quint16 universeField,
                        QByteArrayView data, int length);

// Appends the 2-byte little-endian time value that ends every record.
void appendRecordTimeValue(QByteArray &record, quint16 timeValue);

// A whole record: recordPacket followed by the time value.
QByteArray encodeRecord(bool deviceDialect, const QByteArray &modelName, quint16 universeField,
                        QByteArrayView data, int length, quint16 timeValue);

// Size of a record with `length` data bytes: header, data and time value.
int recordSize(bool deviceDialect, int length);

// The file of one group in a per-group recording: "<base>_<group>.hpx" beside the record file,
// base being the record file's name without its last suffix. The group name is reduced to a safe
// file-name part; empty when no usable name remains. The render thread writes and the record
// window finishes these files, so both name them here.
QString recordGroupFilePath(const QString &recordFilePath, const QString &groupName);

} // namespace ilo
