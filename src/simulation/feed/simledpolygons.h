#pragma once

// One outline per LED (and per kinetic item) of a patch group, in the patch canvas's scene
// coordinates, with the channel layout that goes with it.

#include "core/core.h"
#include "fixtures/ledsimengine.h"
#include "patcheditor/patchwindow.h"

#include <QList>
#include <QPolygonF>

// Per fixture with a canvas item: kinetic items first, then LEDs; fixtures in patch order.
// `maxColumn` and `maxRow` receive the largest grid column and row met (0 when none). `layout`
// and `runCounter` may be null; every fixture with a canvas item takes one run number.
QList<QPolygonF> collectGroupLedPolygons(Core::Group &group,
                                         const QList<PatchWindow::LedItemS> *ledItems,
                                         int groupIndex, int &maxColumn, int &maxRow,
                                         QList<SimLedChannelInfo> *layout, int *runCounter);
