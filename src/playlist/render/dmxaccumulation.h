#pragma once

// One group's colours of a rendered frame turned into DMX bytes of its output universes, on the
// job's frozen patch copy, with the channel rules of the live output (engine/render/dmxmapping).

#include "renderjob.h"
#include "universebuffer.h"

#include <QColor>
#include <QList>

namespace ilo::playlistrender {

// Walks the group's Corvanes, fixtures, kinetic items then LEDs, one colour each, writing into
// the buffer of each Corvane's universe (created zero-filled when missing). An empty colour list
// touches nothing; a short one leaves the rest unwritten (later Corvanes still get an empty
// buffer); repeated calls on one map merge, later writes winning and usedLength growing.
void accumulateDmx(const PlaylistRender::GroupOut &group, const QList<QColor> &colors,
                   UniverseBuffers &buffers, const ilo::WhiteChannelParams &white);

} // namespace ilo::playlistrender
