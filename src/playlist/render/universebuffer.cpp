/*
 * Packs a universe's target and address into one integer that sorted maps can order.
 */
#include "universebuffer.h"

namespace ilo::playlistrender {

quint64 universeKey(const QList<int> &targetIP, quint8 net, quint8 subNet, quint16 universe)
{
    quint64 ip = 0;
    if (targetIP.size() >= 4) {
        // Octets 1, 2, 3, 4 give 0x01020304; the casts keep 8 bits each.
        ip = (quint64(quint8(targetIP.at(0))) << 24) | (quint64(quint8(targetIP.at(1))) << 16)
             | (quint64(quint8(targetIP.at(2))) << 8) | quint64(quint8(targetIP.at(3)));
    }
    return (ip << 32) | (quint64(net) << 16) | (quint64(subNet) << 8) | quint64(universe);
}

} // namespace ilo::playlistrender
