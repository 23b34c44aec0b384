#pragma once

// The DMX data of one output universe in one rendered frame, and the key that orders the
// universes of a frame: IPv4 target first, then Net, SubNet and Universe.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QtGlobal>

namespace ilo::playlistrender {

struct UniverseBuffer {
    QByteArray data;        // 4096 bytes once filled; byte i is DMX channel i + 1
    quint16 usedLength = 0; // one past the highest byte written; 0 when nothing was written
    quint8 net = 0;
    quint8 subNet = 0;
    quint8 universe = 0;    // low 8 bits of the Corvane's universe
};

using UniverseBuffers = QMap<quint64, UniverseBuffer>;

// Bits 63-32 the IPv4 target (0 with fewer than 4 octets), 23-16 Net, 15-8 SubNet, and the
// universe OR-ed in with its full 16 bits.
quint64 universeKey(const QList<int> &targetIP, quint8 net, quint8 subNet, quint16 universe);

} // namespace ilo::playlistrender
