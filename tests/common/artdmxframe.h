#pragma once

// An ArtDmx datagram as a test device sees it: the universe (port address) and the data bytes.

#include <QByteArray>

#include <optional>

namespace testutil {

// How long a test waits for the wire to show what it expects. Generous on purpose: a wait ends as
// soon as its condition holds, and on a busy machine a pass of the render thread or a turn of the
// GUI thread can take seconds (software OpenGL, the heap handed back to the system).
constexpr int kWireWaitMs = 60000;

struct ArtDmx {
    int universe = -1;
    QByteArray data;
};

// Nothing for anything but a whole ArtDmx datagram whose length field matches its size.
inline std::optional<ArtDmx> parseArtDmx(const QByteArray &datagram)
{
    if (datagram.size() < 18 || !datagram.startsWith(QByteArray("Art-Net\0", 8))
        || quint8(datagram[8]) != 0x00 || quint8(datagram[9]) != 0x50)
        return std::nullopt;
    ArtDmx dmx;
    dmx.universe = quint8(datagram[14]) | (quint8(datagram[15]) << 8);
    const int length = (quint8(datagram[16]) << 8) | quint8(datagram[17]);
    if (datagram.size() != 18 + length)
        return std::nullopt;
    dmx.data = datagram.mid(18);
    return dmx;
}

} // namespace testutil
