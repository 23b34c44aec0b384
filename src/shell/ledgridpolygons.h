#pragma once

// A group's LEDs as unit squares at their grid positions, for display items of groups whose
// fixtures have no place on the patch canvas.

#include "core/core.h"
#include "core/model/patchwalk.h"

#include <QList>
#include <QPolygonF>
#include <QSize>

namespace ilo {

// One unit square per LED entry at its grid position, in the order the render thread samples
// them (per fixture: kinetic items, then LEDs). `frame` grows to hold every position.
inline void appendGridLedPolygons(const Group &group, QList<QPolygonF> &polygons, QSize &frame)
{
    const auto add = [&](const GridPosition &p) {
        const int x = int(std::get<0>(p));
        const int y = int(std::get<1>(p));
        polygons.append(QPolygonF(QRectF(x, y, 1, 1)));
        frame = frame.expandedTo(QSize(x + 1, y + 1));
    };
    forEachLedEntryPosition(group, add);
}

} // namespace ilo
