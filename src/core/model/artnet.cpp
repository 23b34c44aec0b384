/*
 * Turns filled packet structures into datagrams by copying their leading bytes, and turns received
 * ArtPollReply datagrams into a fixed-size record. When sending, the length stored in a DMX header
 * decides how many bytes leave, so it has to be set before toDatagram runs. When receiving,
 * parseArtPollReply checks size, ID and op code before it hands out a record. The accessors then
 * read that record at constant offsets and need to check only the port number.
 */
#include "artnet.h"

#include "patch.h"

#include <QHostAddress>

#include <algorithm>
#include <cstring>

namespace ilo {

namespace artnet {

int evenDmxLength(int channelCount)
{
    const int count = std::clamp(channelCount, 0, kMaxDmxLength);
    // The limit is itself even, so rounding up after the clamp cannot pass it: 511 gives 512, 4095
    // gives 4096, -3 gives 0.
    return count + count % 2;
}

// The count is clamped before it is narrowed to quint16, or 65537 would wrap to 1. evenDmxLength
// then limits and rounds whatever length the channel mode yields.
int dmxDataLength(int channelCount, int channelMode, bool deviceDialect)
{
    Q_UNUSED(deviceDialect) // both layouts round up alike
    return evenDmxLength(channelModeLength(channelMode, quint16(std::clamp(channelCount, 0,
                                                                           kMaxDmxLength))));
}

} // namespace artnet

namespace {

template <typename Packet>
QByteArray leadingBytes(const Packet &packet, int size)
{
    // This constructor copies the bytes, so the datagram may outlive the packet. size must stay
    // within sizeof(Packet); the callers see to that by limiting the data length.
    return QByteArray(reinterpret_cast<const char *>(&packet), size);
}

} // namespace

void ArtDmxHeader::setLength(int dataLength)
{
    length = quint16(std::clamp(dataLength, 0, artnet::kMaxDmxLength));
}

void artnet_dmxTOV_s::setModelName(const char *name)
{
    modelName.fill('\0');
    // A name of 10 or more characters fills the field and leaves no terminator; a null name leaves
    // it all zero.
    if (name)
        std::memcpy(modelName.data(), name, qMin(std::strlen(name), modelName.size()));
}

QByteArray toDatagram(const artnet_poll_s &packet)
{
    return leadingBytes(packet, int(sizeof packet));
}

QByteArray toDatagram(const artnet_dmx_s &packet)
{
    // The length field is public and can hold up to 65535, so it is limited again to keep the copy
    // inside the structure. A length of 512 gives 18 + 512 = 530 bytes.
    const int length = std::min(packet.header.dataLength(), artnet::kMaxDmxLength);
    return leadingBytes(packet, kArtDmxHeaderSize + length);
}

QByteArray toDatagram(const artnet_dmxTOV_s &packet)
{
    const int length = std::min(packet.header.dataLength(), artnet::kMaxDmxLength);
    return leadingBytes(packet, kDeviceDmxHeaderSize + length);
}

quint16 artnet_reply_s::opCode() const
{
    return qFromLittleEndian<quint16>(bytes.data() + OffsetOpCode);
}

quint32 artnet_reply_s::ipAddress() const
{
    return qFromBigEndian<quint32>(bytes.data() + OffsetIpAddress);
}

void artnet_reply_s::setIpAddress(quint32 address)
{
    qToBigEndian<quint32>(address, bytes.data() + OffsetIpAddress);
}

QString artnet_reply_s::ipText() const
{
    return QHostAddress(ipAddress()).toString();
}

QString ArtPollReplyPackage::addressText() const
{
    return sender != 0 ? QHostAddress(sender).toString() : reply.ipText();
}

quint16 artnet_reply_s::port() const
{
    return qFromLittleEndian<quint16>(bytes.data() + OffsetPort);
}

quint16 artnet_reply_s::udpPort() const
{
    const quint16 stored = port();
    return stored == 0 ? artnet::kUdpPort : stored;
}

QString artnet_reply_s::shortName() const
{
    const char *name = reinterpret_cast<const char *>(bytes.data() + OffsetShortName);
    // A name may fill its whole field without a zero byte, so the search stops at the field's end
    // and the full size is then used.
    const void *end = std::memchr(name, '\0', kShortNameSize);
    const int length = end ? int(static_cast<const char *>(end) - name) : kShortNameSize;
    return QString::fromLatin1(name, length);
}

QString artnet_reply_s::longName() const
{
    const char *name = reinterpret_cast<const char *>(bytes.data() + OffsetLongName);
    const void *end = std::memchr(name, '\0', kLongNameSize);
    const int length = end ? int(static_cast<const char *>(end) - name) : kLongNameSize;
    return QString::fromLatin1(name, length);
}

quint64 artnet_reply_s::macAddress() const
{
    quint64 mac = 0;
    // Each step shifts the earlier bytes up, so the first byte ends in bits 47 to 40.
    for (int i = 0; i < 6; ++i)
        mac = (mac << 8) | bytes[OffsetMac + i];
    return mac;
}

int artnet_reply_s::numPorts() const
{
    return std::min<int>(bytes[OffsetNumPortsLo], kMaxPorts);
}

quint8 artnet_reply_s::portType(int port) const
{
    // A port outside 0..3 reads as 0, which makes portCanOutput and portCanInput answer false for
    // it.
    return (port >= 0 && port < kMaxPorts) ? bytes[OffsetPortTypes + port] : 0;
}

bool artnet_reply_s::portOutputsData(int port) const
{
    return port >= 0 && port < kMaxPorts && (bytes[OffsetGoodOutputA + port] & 0x80);
}

bool artnet_reply_s::portMergesData(int port) const
{
    return port >= 0 && port < kMaxPorts && (bytes[OffsetGoodOutputA + port] & 0x08);
}

bool artnet_reply_s::portReceivesData(int port) const
{
    return port >= 0 && port < kMaxPorts && (bytes[OffsetGoodInput + port] & 0x80);
}

quint8 artnet_reply_s::swIn(int port) const
{
    return (port >= 0 && port < kMaxPorts) ? bytes[OffsetSwIn + port] : 0;
}

quint8 artnet_reply_s::swOut(int port) const
{
    return (port >= 0 && port < kMaxPorts) ? bytes[OffsetSwOut + port] : 0;
}

std::optional<artnet_reply_s> parseArtPollReply(QByteArrayView datagram)
{
    // The size is tested first so that the ID comparison below cannot read past a short datagram.
    if (datagram.size() < artnet_reply_s::kMinSize)
        return std::nullopt;
    if (std::memcmp(datagram.data(), artnet::kPacketId.data(), artnet::kIdSize) != 0)
        return std::nullopt;
    artnet_reply_s reply;
    const qsizetype stored = std::min<qsizetype>(datagram.size(), artnet_reply_s::kSize);
    // The record starts zeroed, so fields past a short datagram's end read 0: with the minimum of
    // 194 bytes, macAddress() and bindIndex() both give 0.
    std::memcpy(reply.bytes.data(), datagram.data(), size_t(stored));
    if (reply.opCode() != artnet::OpPollReply)
        return std::nullopt;
    return reply;
}

} // namespace ilo
