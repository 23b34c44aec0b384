#pragma once

// One journalled datagram or captured frame. The record is written to files exactly as it lies
// in memory (little-endian), so its size and field offsets are fixed.

#include <QList>
#include <QMetaType>
#include <QtGlobal>

#include <cstddef>
#include <type_traits>

namespace PacketLog {

enum class Direction : quint8 {
    Out = 0, // sent, or meant to be sent, by this computer
    In = 1,  // received
};

enum class Outcome : quint8 {
    Ok = 0,      // sent in full, received, or captured
    Failed = 1,  // the socket write returned an error; errorCode holds it
    NotSent = 2, // withheld by the sender; skipReason says why
    Partial = 3, // the socket wrote fewer bytes than the datagram had
};

enum class SkipReason : quint8 {
    None = 0,
    DeviceOffline = 1,
    TransferClosed = 2,
    OutputClosed = TransferClosed, // the name the render output uses
    TestMode = 3,
    NoSocket = 4,
    InvalidTarget = 5,
    LongerThanUniverse = 6, // plain ArtDmx beyond one universe (logs of earlier versions; such a
                            // universe now sends its first 512 channels)
    Unreachable = 7,        // its address does not answer (resolution or sends fail): backed off
};

constexpr int kSnapLen = 256;
constexpr quint16 kOpArtDmx = 0x5000;
constexpr quint16 kOpArtPoll = 0x2000;
constexpr quint16 kOpArtPollReply = 0x2100;

struct PacketRecord
{
    qint64 timestamp = 0; // ms since the epoch, UTC
    quint32 srcIp = 0;    // a.b.c.d as a * 2^24 + ...
    quint32 dstIp = 0;
    quint16 srcPort = 0;
    quint16 dstPort = 0;
    quint16 artnetOpcode = 0;
    quint16 universe = 0; // 15-bit port address, ArtDmx only
    quint16 wireLength = 0;
    quint16 capturedLength = 0; // valid bytes in data, 0..kSnapLen
    qint32 errorCode = 0;       // socket error number of a failed send
    quint8 ipProtocol = 17;     // 17 UDP, 6 TCP, 1 ICMP, 255 ARP (see isArp), else IPv4's number
    quint8 byCapture = 0;       // 1 when adapter capture made the record
    Direction direction = Direction::Out;
    Outcome outcome = Outcome::Ok;
    SkipReason skipReason = SkipReason::None;
    quint8 data[kSnapLen] = {};
    // A captured frame: how many of its bytes came before the payload (link layer with any VLAN
    // tag, IPv4 header with its options, UDP header). 0 in the program's own records, and in
    // captured records of logs written before it was kept: those are read as plain frames.
    quint8 frameHeaderLength = 0;
    // What a captured frame carried (FrameKind). Logs written before it was kept hold 0 there,
    // and their ipProtocol 255 stands for ARP; in a record that names its kind, 255 is an IPv4
    // packet of that protocol number like any other.
    quint8 frameKind = 0;
    // 1 for a frame the capture saw on its way to another host: its destination is not this
    // computer (another controller's ArtDmx to a node). Logs written before it was kept hold 0
    // there, which reads as a frame to this computer, as those logs showed it.
    quint8 toAnotherHost = 0;

    enum FrameKind : quint8 {
        UnknownFrame = 0,
        ArpFrame = 1,
        Ipv4Frame = 2,
    };

    // Whether the record's destination is another host than this computer (a captured frame
    // passing by); received datagrams of the program's own socket were sent to it.
    bool passesBy() const { return byCapture && direction == Direction::In && toAnotherHost; }

    // Whether the record is an ARP frame (not an IPv4 packet).
    bool isArp() const
    {
        return frameKind == ArpFrame || (frameKind == UnknownFrame && ipProtocol == 255);
    }

    // The valid payload bytes, never more than data holds whatever capturedLength claims.
    int validLength() const { return capturedLength < kSnapLen ? capturedLength : kSnapLen; }

    // The length of the payload as it was on the wire, of which data holds the start: the
    // program's own datagram, or what followed a captured frame's headers (wireLength counts
    // the whole frame; the padding of a short frame is no part of the payload).
    int payloadLength() const
    {
        const int kept = validLength();
        if (!byCapture)
            return kept > wireLength ? kept : int(wireLength);
        if (kept < kSnapLen)
            return kept; // the payload is whole
        const int headers = frameHeaderLength != 0 ? int(frameHeaderLength)
                            : isArp()              ? 14                // Ethernet, ARP
                            : ipProtocol == 17     ? 14 + 20 + 8       // Ethernet, IPv4, UDP
                                                   : 14 + 20;          // Ethernet, IPv4
        const int rest = int(wireLength) - headers;
        return rest > kept ? rest : kept;
    }
};

// What a log lacks: the packets lost before they became records of it.
struct Losses
{
    qint64 unread = 0;     // received datagrams the system dropped before the program read them
    qint64 bufferFull = 0; // records the journal's ring had no room for

    qint64 total() const { return unread + bufferFull; }
    Losses operator+(const Losses &other) const
    {
        return {unread + other.unread, bufferFull + other.bufferFull};
    }
    Losses operator-(const Losses &other) const
    {
        return {unread - other.unread, bufferFull - other.bufferFull};
    }
};

static_assert(sizeof(PacketRecord) == 296, "the record is a file format");
static_assert(std::is_trivially_copyable_v<PacketRecord>);
static_assert(std::is_standard_layout_v<PacketRecord>);
static_assert(offsetof(PacketRecord, timestamp) == 0);
static_assert(offsetof(PacketRecord, srcIp) == 8);
static_assert(offsetof(PacketRecord, dstIp) == 12);
static_assert(offsetof(PacketRecord, srcPort) == 16);
static_assert(offsetof(PacketRecord, dstPort) == 18);
static_assert(offsetof(PacketRecord, artnetOpcode) == 20);
static_assert(offsetof(PacketRecord, universe) == 22);
static_assert(offsetof(PacketRecord, wireLength) == 24);
static_assert(offsetof(PacketRecord, capturedLength) == 26);
static_assert(offsetof(PacketRecord, errorCode) == 28);
static_assert(offsetof(PacketRecord, ipProtocol) == 32);
static_assert(offsetof(PacketRecord, byCapture) == 33);
static_assert(offsetof(PacketRecord, direction) == 34);
static_assert(offsetof(PacketRecord, outcome) == 35);
static_assert(offsetof(PacketRecord, skipReason) == 36);
static_assert(offsetof(PacketRecord, data) == 37);
static_assert(offsetof(PacketRecord, frameHeaderLength) == 293);
static_assert(offsetof(PacketRecord, frameKind) == 294);
static_assert(offsetof(PacketRecord, toAnotherHost) == 295);
static_assert(sizeof(Direction) == 1 && sizeof(Outcome) == 1 && sizeof(SkipReason) == 1);

} // namespace PacketLog

Q_DECLARE_METATYPE(PacketLog::PacketRecord)
