#pragma once

// The main window's side of the simulation: the LED model of the patch (outlines, per-group
// counts, channel layout, scene rectangle), sending it to a simulation window, and gathering
// every group's LED colours after each rendered frame. No widgets of its own: the main window
// hands in Core, the patch editor and the state of its scene view.

#include "core/core.h"
#include "fixtures/ledsimengine.h"
#include "simledgroupinfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>

class AbstractSimulationWindow;
class PatchWindow;

class SimulationFeed
{
public:
    // What the main window's scene view shows when a frame arrives.
    struct FrameContext
    {
        PatchWindow *patch = nullptr;
        AbstractSimulationWindow *window = nullptr;
        bool tileExpanded = false; // the carousel's current tile exists and is expanded
    };

    explicit SimulationFeed(Core &core);

    void prepareModel(PatchWindow *patch);
    QList<SimLedGroupInfo> buildGroupInfo() const;
    // Overlays, groups, geometry, layout, in this order.
    void sendModel(AbstractSimulationWindow *window, PatchWindow *patch) const;
    // Called for every frame the render thread delivers. Outside an export the usual checks
    // apply; during the export lock-step every frame reaches the window exactly once, whatever
    // the selection, the tile or a drag, so the render thread never waits for nothing.
    void onFrame(const QImage &frame, const FrameContext &context);
    // A new patch: the model is rebuilt and sent again with the next frame.
    void invalidate() { m_groupLedCounts.clear(); }

    const QList<QPolygonF> &ledPolygons() const { return m_ledPolygons; }
    const QList<int> &groupLedCounts() const { return m_groupLedCounts; }
    const QList<SimLedChannelInfo> &channelLayout() const { return m_channelLayout; }
    QRectF sceneRect() const { return m_sceneRect; }

private:
    bool exportLockStep() const;
    bool hasModel() const { return !m_sceneRect.isNull() && !m_ledPolygons.isEmpty(); }

    Core &m_core;
    QList<QPolygonF> m_ledPolygons;
    QList<int> m_groupLedCounts;
    QList<SimLedChannelInfo> m_channelLayout;
    QRectF m_sceneRect;
    QList<QColor> m_allColors; // refilled every frame; keeps its capacity
};
