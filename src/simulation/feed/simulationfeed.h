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
class GroupSceneItem;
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
        bool playlistOutput = false; // the render thread sends playlist colours, not the scenes'
    };

    explicit SimulationFeed(Core &core);

    void prepareModel(PatchWindow *patch);
    QList<SimLedGroupInfo> buildGroupInfo() const;
    // Overlays, groups, geometry, layout, in this order.
    void sendModel(AbstractSimulationWindow *window, PatchWindow *patch) const;
    // Called each time the render thread's colours reached a group's display item. When that is
    // the shown group's item in an expanded tile, not being dragged, and the window is visible,
    // every group's colours go to the window (the items hold what the render thread sampled, so
    // nothing is sampled again here). During the export lock-step the window takes nothing from
    // here: the colours may come from a free pass queued before the clip began.
    void onColorsHandedOver(const GroupSceneItem *item, const FrameContext &context);
    // Called after each pass of scheduled playback or of the playlist editor's preview, once
    // its colours reached the display items: every group's colours go to the visible window,
    // whatever the scene view shows (the playlist, not the scene tiles, drives the rig then).
    // Outside the export lock-step only; while playlist colours go out onColorsHandedOver
    // leaves the window to this call.
    void onPlaylistPass(const FrameContext &context);
    // Called when the render thread completed the export pass answering grant `grant`. While
    // that grant is the latest one, the pass's colours reach the window exactly once, whatever
    // the selection, the tile or a drag, so the render thread never waits for nothing; a pass of
    // an ended clip is dropped.
    void onExportPass(quint64 grant, const FrameContext &context);
    // A new patch: the model is rebuilt and sent again with the next frame.
    void invalidate() { m_groupLedCounts.clear(); }

    const QList<QPolygonF> &ledPolygons() const { return m_ledPolygons; }
    const QList<int> &groupLedCounts() const { return m_groupLedCounts; }
    const QList<SimLedChannelInfo> &channelLayout() const { return m_channelLayout; }
    QRectF sceneRect() const { return m_sceneRect; }

private:
    bool exportLockStep() const;
    // Whether `grant` is the running lock-step's latest grant.
    bool isCurrentGrant(quint64 grant) const;
    // Gathers every group's colours and hands them to the window (model rebuilt when stale);
    // with `always` the window gets a list even when the model does not match.
    void sendColors(const FrameContext &context, bool always);
    bool hasModel() const { return !m_sceneRect.isNull() && !m_ledPolygons.isEmpty(); }

    Core &m_core;
    QList<QPolygonF> m_ledPolygons;
    QList<int> m_groupLedCounts;
    QList<SimLedChannelInfo> m_channelLayout;
    QRectF m_sceneRect;
    QList<QColor> m_allColors; // refilled every frame; keeps its capacity
};
