#pragma once

// The datagrams the system dropped at a UDP socket because its receive buffer was full: what a
// flood costs before the program reads anything. Read from /proc/self/net/udp and udp6 (the
// socket found by its inode); 0 where the system does not say.

#include <QtGlobal>

namespace ilo::osc {

quint64 udpReceiveDrops(qintptr descriptor);

} // namespace ilo::osc
