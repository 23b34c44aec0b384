/*
 * Spreads a group's colours over per-universe DMX buffers. Colours are taken by position, each
 * fixture's kinetics before its LEDs, so `colors` must come in that order.
 */
#include "dmxaccumulation.h"

#include "engine/render/dmxmapping.h"

namespace ilo::playlistrender {

void accumulateDmx(const PlaylistRender::GroupOut &group, const QList<QColor> &colors,
                   UniverseBuffers &buffers, const ilo::WhiteChannelParams &white)
{
    if (colors.isEmpty())
        return;
    // Runs on across fixtures and corvanes: if the first fixture has 1 kinetic and 3 LEDs, it
    // takes colours 0 to 3 and the next starts at 4.
    qsizetype next = 0;
    for (const PlaylistRender::CorvaneOut &corvane : group.corvanes) {
        const quint64 key =
            universeKey(corvane.targetIP, corvane.net, corvane.subNet, corvane.universe);
        auto it = buffers.find(key);
        // A universe starts zeroed; later corvanes with the same key write into the same buffer.
        if (it == buffers.end()) {
            UniverseBuffer buffer;
            buffer.data = QByteArray(ilo::kUniverseBufferSize, '\0');
            buffer.net = corvane.net;
            buffer.subNet = corvane.subNet;
            buffer.universe = quint8(corvane.universe & 0xFF);
            it = buffers.insert(key, buffer);
        }
        UniverseBuffer &buffer = it.value();
        for (const PlaylistRender::FixtureOut &fixture : corvane.fixtures) {
            for (const PlaylistRender::KineticOut &item : fixture.kinetics) {
                // When colours run out, the remaining items are left unwritten.
                if (next >= colors.size())
                    break;
                ilo::writeKineticChannels(buffer.data, buffer.usedLength, item, colors.at(next++));
            }
            for (const PlaylistRender::LedOut &led : fixture.leds) {
                if (next >= colors.size())
                    break;
                ilo::writeLedChannels(buffer.data, buffer.usedLength, led, colors.at(next++),
                                      white);
            }
        }
    }
}

} // namespace ilo::playlistrender
