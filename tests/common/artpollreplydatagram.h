#pragma once

// ArtPollReply datagrams of a test node: one output port, the fields a test varies, any size.

#include "core/core.h"

#include <QByteArray>
#include <QHostAddress>
#include <QtEndian>

namespace testutil {

struct ReplyFields {
    QString reportedIp = QStringLiteral("0.0.0.0");
    quint8 net = 0;
    quint8 sub = 0;
    quint8 swOut0 = 0;
    QByteArray shortName = "Node";
    quint8 bindIndex = 0;
    bool outputsData = true; // GoodOutputA of its port: data is output
    int size = Core::artnet_reply_s::kSize;
};

// An ArtPollReply datagram of fields.size bytes; bytes past 239 count up from 1.
inline QByteArray replyDatagram(const ReplyFields &f)
{
    QByteArray bytes(qMax(f.size, Core::artnet_reply_s::kSize), '\0');
    bytes.replace(0, 8, QByteArray("Art-Net\0", 8));
    bytes[8] = char(0x00); // OpPollReply, little-endian
    bytes[9] = char(0x21);
    const quint32 ip = QHostAddress(f.reportedIp).toIPv4Address();
    qToBigEndian(ip, bytes.data() + 10);
    bytes[14] = char(0x36); // port 6454, low byte first
    bytes[15] = char(0x19);
    bytes[18] = char(f.net);
    bytes[19] = char(f.sub);
    bytes.replace(26, qMin<qsizetype>(f.shortName.size(), 17), f.shortName.left(17));
    bytes[173] = 1;
    bytes[174] = char(0x80);
    bytes[182] = f.outputsData ? char(0x80) : char(0);
    bytes[190] = char(f.swOut0);
    bytes[211] = char(f.bindIndex);
    for (int i = Core::artnet_reply_s::kSize; i < bytes.size(); ++i)
        bytes[i] = char(i - Core::artnet_reply_s::kSize + 1);
    bytes.truncate(f.size);
    return bytes;
}

} // namespace testutil
