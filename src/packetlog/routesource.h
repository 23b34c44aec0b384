#pragma once

// The IPv4 address this computer sends from to a destination when the sending socket leaves the
// choice to the system (it is bound to every address): the source address of the route the
// system picks, asked of a datagram socket that is connected to the destination and sends
// nothing. A destination's answer is kept for a second, so a steady stream asks once a second.
// One thread.

#include <QHash>
#include <QtGlobal>

namespace PacketLog {

class RouteSource
{
public:
    static constexpr qint64 kKeepMs = 1000;
    static constexpr int kMaxDestinations = 4096;

    // The source for the destination at the time given (ms); 0 when no route leads there.
    quint32 sourceFor(quint32 destination, qint64 nowMs);

    // Asks the system, without a cache.
    static quint32 lookUp(quint32 destination);

private:
    struct Answer
    {
        quint32 source = 0;
        qint64 at = 0;
    };
    QHash<quint32, Answer> m_answers;
};

} // namespace PacketLog
