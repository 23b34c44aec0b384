#pragma once

// Art-Net wire structures. The packets the program sends are laid out field by field exactly as
// they go on the wire (byte order given by the field types, layout checked at compile time), so
// a filled structure is turned into a datagram by taking its first bytes. Received ArtPollReply
// datagrams are checked and copied into a fixed 239-byte record whose fields are read at named
// offsets.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QtEndian>

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace ilo {

namespace artnet {

constexpr quint16 kUdpPort = 6454;
constexpr quint8 kProtocolVersionHi = 0;
constexpr quint8 kProtocolVersionLo = 14;
constexpr int kMaxDmxLength = 4096; // longest data block of one packet
constexpr int kIdSize = 8;
constexpr int kModelNameSize = 10;

enum OpCode : quint16 {
    OpPoll = 0x2000,
    OpPollReply = 0x2100,
    OpDmx = 0x5000,
    OpDeviceDmx = 0x5300, // the device dialect
};

// "Art-Net" followed by one zero byte.
using PacketId = std::array<char, kIdSize>;
constexpr PacketId kPacketId{'A', 'r', 't', '-', 'N', 'e', 't', '\0'};

// The 15-bit port address: net (7 bits) * 256 + sub-net (4 bits) * 16 + universe (low nibble).
constexpr quint16 portAddress(int net, int subNet, int universe)
{
    return quint16(((net & 0x7F) << 8) | ((subNet & 0x0F) << 4) | (universe & 0x0F));
}

// The data length of a DMX packet holding channelCount channels: raised to the next even number
// (the last channel then a zero pad), since receivers may drop packets of odd length; limited to
// 0..kMaxDmxLength.
int evenDmxLength(int channelCount);

// Data bytes of a universe packet: the channel count, the channel mode applied, raised to even
// (for ArtDmx and the device dialect alike), limited to kMaxDmxLength.
int dmxDataLength(int channelCount, int channelMode, bool deviceDialect);

// A packet structure whose bytes can be sent as they are.
template <typename Packet>
constexpr bool isWireLayout()
{
    return std::is_standard_layout_v<Packet> && std::is_trivially_copyable_v<Packet>;
}

} // namespace artnet

// ArtPoll, 14 bytes.
struct artnet_poll_s {
    artnet::PacketId id = artnet::kPacketId;
    quint16_le opCode{artnet::OpPoll};
    quint8 protVerHi = artnet::kProtocolVersionHi;
    quint8 protVerLo = artnet::kProtocolVersionLo;
    quint8 flags = 0;
    quint8 diagPriority = 0;
};

// The 18-byte header shared by ArtDmx and the device dialect (which uses another op code).
struct ArtDmxHeader {
    artnet::PacketId id = artnet::kPacketId;
    quint16_le opCode{artnet::OpDmx};
    quint8 protVerHi = artnet::kProtocolVersionHi;
    quint8 protVerLo = artnet::kProtocolVersionLo;
    quint8 sequence = 0; // sequencing off
    quint8 physical = 0;
    quint16_le universe{1}; // port address
    quint16_be length{512}; // LengthHi, LengthLo

    // Sets the length, limited to 0..kMaxDmxLength.
    void setLength(int dataLength);
    int dataLength() const { return length; }
};

// ArtDmx: the header followed by the channel data; the datagram carries `length` data bytes.
struct artnet_dmx_s {
    ArtDmxHeader header;
    std::array<quint8, artnet::kMaxDmxLength> data{};
};

// The device dialect: marker and model name ahead of an ArtDmx-like header (op code 0x5300).
struct artnet_dmxTOV_s {
    quint16_le marker{0}; // the sender sets 1
    std::array<char, artnet::kModelNameSize> modelName{'N', 'O', 'D', 'E', 'V', 'I', 'C', 'E'};
    ArtDmxHeader header = dialectHeader();
    std::array<quint8, artnet::kMaxDmxLength> data{};

    // Copies a model name, cut to 10 bytes and zero-padded.
    void setModelName(const char *name);

private:
    static ArtDmxHeader dialectHeader()
    {
        ArtDmxHeader h;
        h.opCode = artnet::OpDeviceDmx;
        return h;
    }
};

static_assert(artnet::isWireLayout<artnet_poll_s>());
static_assert(sizeof(artnet_poll_s) == 14);
static_assert(offsetof(artnet_poll_s, opCode) == 8);
static_assert(offsetof(artnet_poll_s, protVerHi) == 10);
static_assert(offsetof(artnet_poll_s, protVerLo) == 11);
static_assert(offsetof(artnet_poll_s, flags) == 12);
static_assert(offsetof(artnet_poll_s, diagPriority) == 13);

static_assert(artnet::isWireLayout<ArtDmxHeader>());
static_assert(sizeof(ArtDmxHeader) == 18);
static_assert(offsetof(ArtDmxHeader, opCode) == 8);
static_assert(offsetof(ArtDmxHeader, protVerHi) == 10);
static_assert(offsetof(ArtDmxHeader, protVerLo) == 11);
static_assert(offsetof(ArtDmxHeader, sequence) == 12);
static_assert(offsetof(ArtDmxHeader, physical) == 13);
static_assert(offsetof(ArtDmxHeader, universe) == 14);
static_assert(offsetof(ArtDmxHeader, length) == 16);

static_assert(artnet::isWireLayout<artnet_dmx_s>());
static_assert(offsetof(artnet_dmx_s, data) == 18);
static_assert(sizeof(artnet_dmx_s) == 18 + artnet::kMaxDmxLength);

static_assert(artnet::isWireLayout<artnet_dmxTOV_s>());
static_assert(offsetof(artnet_dmxTOV_s, modelName) == 2);
static_assert(offsetof(artnet_dmxTOV_s, header) == 12);
static_assert(offsetof(artnet_dmxTOV_s, data) == 30);
static_assert(sizeof(artnet_dmxTOV_s) == 30 + artnet::kMaxDmxLength);

constexpr int kArtDmxHeaderSize = int(offsetof(artnet_dmx_s, data));
constexpr int kDeviceDmxHeaderSize = int(offsetof(artnet_dmxTOV_s, data));

// Datagrams: the packet's bytes up to the end of its data block (header + length).
QByteArray toDatagram(const artnet_poll_s &packet);
QByteArray toDatagram(const artnet_dmx_s &packet);
QByteArray toDatagram(const artnet_dmxTOV_s &packet);

// A received ArtPollReply as stored: the first 239 bytes of the datagram, zero past its end.
// Fields are read at the offsets of the published Art-Net 4 layout.
struct artnet_reply_s {
    static constexpr int kSize = 239;

    // Offsets of the fields this program reads or repairs.
    enum Offset : int {
        OffsetId = 0,
        OffsetOpCode = 8,      // 2, little-endian
        OffsetIpAddress = 10,  // 4, most significant byte first
        OffsetPort = 14,       // 2, little-endian
        OffsetNetSwitch = 18,  // 1
        OffsetSubSwitch = 19,  // 1
        OffsetShortName = 26,  // 18, zero-terminated Latin-1
        OffsetLongName = 44,   // 64, zero-terminated Latin-1
        OffsetNumPortsLo = 173,
        OffsetPortTypes = 174, // 4
        OffsetGoodInput = 178, // 4: bit 7, data is received on the input
        OffsetGoodOutputA = 182, // 4: bit 7, data is output on the port
        OffsetSwIn = 186,      // 4
        OffsetSwOut = 190,     // 4
        OffsetMac = 201,       // 6, most significant byte first
        OffsetBindIndex = 211, // 1: which of a node's replies this is (0 from older nodes)
    };
    static constexpr int kShortNameSize = 18;
    static constexpr int kLongNameSize = 64;
    static constexpr int kMaxPorts = 4;
    // A reply must reach at least to the end of SwOut, the last field read here.
    static constexpr int kMinSize = OffsetSwOut + kMaxPorts;

    std::array<quint8, kSize> bytes{};

    quint16 opCode() const;
    quint32 ipAddress() const; // host byte order
    void setIpAddress(quint32 address);
    QString ipText() const;
    quint16 port() const;    // as stored; 0 means the standard port
    quint16 udpPort() const; // the node's port, 6454 when the reply gives 0
    quint8 netSwitch() const { return bytes[OffsetNetSwitch]; }
    quint8 subSwitch() const { return bytes[OffsetSubSwitch]; }
    QString shortName() const;
    QString longName() const;
    // The node's MAC address (48 bits); 0 from nodes that do not give it.
    quint64 macAddress() const;
    int numPorts() const; // NumPortsLo, at most 4
    quint8 portType(int port) const;
    bool portCanOutput(int port) const { return portType(port) & 0x80; }
    bool portCanInput(int port) const { return portType(port) & 0x40; }
    // What the node says passes through a port now (GoodOutputA or GoodInput, bit 7): a port it
    // declares but drives nothing with, or hears nothing on, says no.
    bool portOutputsData(int port) const;
    bool portReceivesData(int port) const;
    // The node merges the Art-Net data of more than one controller on the output port
    // (GoodOutputA, bit 3).
    bool portMergesData(int port) const;
    quint8 swIn(int port) const;
    quint8 swOut(int port) const;
    // The node's BindIndex: 1 for its root device, 2 and up for the further replies a node
    // with many ports sends; 0 from nodes that predate the field (or a reply too short for it).
    quint8 bindIndex() const { return bytes[OffsetBindIndex]; }
};

static_assert(artnet::isWireLayout<artnet_reply_s>());
static_assert(sizeof(artnet_reply_s) == artnet_reply_s::kSize);

// Checks a received datagram and stores it: at least kMinSize bytes, the Art-Net ID and the
// ArtPollReply op code; longer datagrams are cut to 239 bytes. Anything else gives nothing.
std::optional<artnet_reply_s> parseArtPollReply(QByteArrayView datagram);

// One node that answered an ArtPoll and when it was last seen: its latest reply, and the address
// that reply came from. The reply's own IP field is what the node (or whoever sent it) claims;
// the sender's address is what the program lists, polls and sends to.
struct ArtPollReplyPackage {
    artnet_reply_s reply;
    QDateTime lastSeen;
    quint32 sender = 0; // IPv4, host byte order; 0 when not known

    // The sender's address as text, or the reply's IP field when the sender is not known.
    QString addressText() const;
};

} // namespace ilo
