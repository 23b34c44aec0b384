#pragma once

// Small builders of packet records and Art-Net payloads for the packet log tests.

#include "packetlog/packetrecord.h"

#include <QByteArray>
#include <QHostAddress>
#include <QtEndian>

#include <cstring>

namespace recordfactory {

inline quint32 ip(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

// An ArtDmx datagram of the given total length (at least 18) for a port address.
inline QByteArray artDmx(int length, quint16 portAddress = 1, quint8 sequence = 0)
{
    QByteArray d(qMax(length, 18), '\0');
    std::memcpy(d.data(), "Art-Net\0", 8);
    d[8] = 0x00;
    d[9] = 0x50;
    d[11] = 14;
    d[12] = char(sequence);
    d[14] = char(portAddress & 0xFF);
    d[15] = char(portAddress >> 8);
    const int data = length - 18;
    d[16] = char(data >> 8);
    d[17] = char(data & 0xFF);
    for (int i = 18; i < length; ++i)
        d[i] = char(i);
    d.resize(length);
    return d;
}

inline PacketLog::PacketRecord record(const QByteArray &payload = QByteArray(),
                                      PacketLog::Outcome outcome = PacketLog::Outcome::Ok)
{
    PacketLog::PacketRecord r;
    r.timestamp = 1700000000123;
    r.dstIp = ip("10.99.0.2");
    r.dstPort = 6454;
    r.wireLength = quint16(payload.size());
    r.capturedLength = quint16(qMin<int>(int(payload.size()), PacketLog::kSnapLen));
    std::memcpy(r.data, payload.constData(), r.capturedLength);
    if (payload.size() >= 10 && payload.startsWith(QByteArray("Art-Net\0", 8)))
        r.artnetOpcode = quint16(uchar(payload[8]) | uchar(payload[9]) << 8);
    if (r.artnetOpcode == PacketLog::kOpArtDmx && payload.size() >= 16)
        r.universe = quint16(uchar(payload[14]) + (uchar(payload[15]) & 0x7F) * 256);
    r.outcome = outcome;
    return r;
}

// Frames as adapter capture reads them off the wire.

// An Ethernet II frame (to the broadcast address), with an 802.1Q tag when asked.
inline QByteArray ethernet(quint16 etherType, const QByteArray &body, bool vlan = false)
{
    QByteArray f = QByteArray::fromHex("ffffffffffff020000000001");
    if (vlan)
        f += QByteArray::fromHex("81000005");
    f.append(char(etherType >> 8)).append(char(etherType & 0xFF));
    return f + body;
}

// The frame as the adapter sends it: one shorter than the wire's minimum of 60 bytes is padded
// with zero bytes.
inline QByteArray padded(QByteArray frame)
{
    if (frame.size() < 60)
        frame.append(QByteArray(60 - frame.size(), '\0'));
    return frame;
}

// An IPv4 datagram with a header of ihl words (its options zero) and its true total length.
inline QByteArray ipv4(quint8 protocol, const char *src, const char *dst, const QByteArray &body,
                       quint8 ihl = 5)
{
    QByteArray h(ihl * 4 < 20 ? 20 : ihl * 4, '\0');
    h[0] = char(0x40 | ihl);
    qToBigEndian(quint16(h.size() + body.size()), h.data() + 2);
    h[8] = 64;
    h[9] = char(protocol);
    qToBigEndian(ip(src), h.data() + 12);
    qToBigEndian(ip(dst), h.data() + 16);
    return h + body;
}

inline QByteArray udp(quint16 from, quint16 to, const QByteArray &payload)
{
    QByteArray h(8, '\0');
    qToBigEndian(from, h.data());
    qToBigEndian(to, h.data() + 2);
    qToBigEndian(quint16(8 + payload.size()), h.data() + 4);
    return h + payload;
}

// An ARP request for Ethernet and IPv4: who has `target`? Tell `sender`.
inline QByteArray arpRequest(const char *sender, const char *target)
{
    QByteArray a = QByteArray::fromHex("0001080006040001020000000001");
    char address[4];
    qToBigEndian(ip(sender), address);
    a.append(address, 4);
    a += QByteArray(6, '\0');
    qToBigEndian(ip(target), address);
    a.append(address, 4);
    return a;
}

} // namespace recordfactory
