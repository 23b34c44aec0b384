#pragma once

// Small builders of packet records and Art-Net payloads for the packet log tests.

#include "packetlog/packetrecord.h"

#include <QByteArray>
#include <QHostAddress>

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

} // namespace recordfactory
