/*
 * Keeps a cached LED model of the patch and pushes it, followed by the colours of each frame, to a
 * simulation window. Three entry points, for live scenes, playlist passes and export passes,
 * decide whether a frame may go out and then share sendColors(). That method rebuilds the model
 * when the per-group counts no longer fit the groups in Core, sends it when needed, and collects
 * the colours in the order of the outlines. Export state in Core is read under its mutex.
 */
#include "simulationfeed.h"

#include "live/groupsceneitem.h"
#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/patchwindow.h"
#include "simledpolygons.h"
#include "simulation/abstractsimulationwindow.h"

#include <QMutexLocker>

SimulationFeed::SimulationFeed(Core &core) : m_core(core) {}

bool SimulationFeed::exportLockStep() const
{
    QMutexLocker lock(&m_core.exportMutex);
    return m_core.exportLockStep;
}

// Both conditions are read under one lock, so the flag and the serial belong to the same moment.
// Calling exportLockStep() and then comparing the serial would leave a gap between the two reads.
bool SimulationFeed::isCurrentGrant(quint64 grant) const
{
    QMutexLocker lock(&m_core.exportMutex);
    return m_core.exportLockStep && grant == m_core.exportGrantSerial;
}

// Rebuilds every part of the model together, since outlines, counts and layout must agree. Without
// a patch window each group still gets a count, of 0, because the length of that list is what
// sendColors() compares with the number of groups.
void SimulationFeed::prepareModel(PatchWindow *patch)
{
    m_ledPolygons.clear();
    m_groupLedCounts.clear();
    m_channelLayout.clear();
    m_sceneRect = QRectF();

    auto unite = [this](const QRectF &rect) {
        m_sceneRect = m_sceneRect.isNull() ? rect : m_sceneRect.united(rect);
    };
    if (patch) {
        for (const ImageOverlayItem *overlay : patch->getOverlayItems())
            unite(overlay->sceneBoundingRect());
    }
    if (m_core.groups.isEmpty())
        return;

    const QList<PatchWindow::LedItemS> *items = patch ? &patch->getLedItems() : nullptr;
    // Shared by all groups, so run numbers go on from one group to the next instead of starting
    // again at 0.
    int runCounter = 0;
    for (int i = 0; i < m_core.groups.size(); ++i) {
        int maxColumn = 0;
        int maxRow = 0;
        const QList<QPolygonF> polygons = collectGroupLedPolygons(
            m_core.groups[i], items, i, maxColumn, maxRow, &m_channelLayout, &runCounter);
        m_groupLedCounts.append(int(polygons.size()));
        for (const QPolygonF &polygon : polygons) {
            m_ledPolygons.append(polygon);
            unite(polygon.boundingRect());
        }
    }
}

QList<SimLedGroupInfo> SimulationFeed::buildGroupInfo() const
{
    QList<SimLedGroupInfo> result;
    result.reserve(m_core.groups.size());
    for (int i = 0; i < m_core.groups.size(); ++i) {
        const Core::Group &group = m_core.groups.at(i);
        SimLedGroupInfo info;
        info.id = group.id;
        info.name = group.name;
        info.color = group.color;
        // After invalidate() the counts are empty while the groups remain; such groups are
        // reported with 0 LEDs.
        info.ledCount = i < m_groupLedCounts.size() ? m_groupLedCounts.at(i) : 0;
        result.append(info);
    }
    return result;
}

void SimulationFeed::sendModel(AbstractSimulationWindow *window, PatchWindow *patch) const
{
    if (!window)
        return;
    // Three parallel lists: entry i of each describes the same overlay. Without a patch window
    // they go out empty.
    QList<QImage> images;
    QList<QRectF> rects;
    QList<double> rotations;
    if (patch) {
        for (const ImageOverlayItem *overlay : patch->getOverlayItems()) {
            images.append(overlay->shownImage());
            rects.append(overlay->getRect().translated(overlay->pos()));
            rotations.append(overlay->getRotationAngle());
        }
    }
    window->setBackgroundOverlays(images, rects, rotations, m_sceneRect);
    window->setLedGroups(buildGroupInfo());
    window->setLedGeometry(m_ledPolygons, m_sceneRect);
    window->setLedChannelLayout(m_channelLayout);
}

void SimulationFeed::onColorsHandedOver(const GroupSceneItem *item, const FrameContext &context)
{
    AbstractSimulationWindow *window = context.window;
    if (!item || !window || !context.patch || context.playlistOutput || exportLockStep()
        || !window->isVisible())
        return;
    // The 3D view takes the place of the scene tiles: the live view follows only the tiles.
    if (m_core.sceneVision.load() == 1 || !context.tileExpanded)
        return;
    const int selected = m_core.selectedGroupIndex.load();
    if (selected < 0 || selected >= m_core.groups.size())
        return;
    // The item was checked for null above, so passing the comparison also means that the shown
    // item exists before it is dereferenced.
    const GroupSceneItem *shown = m_core.groups[selected].displayItem;
    if (shown != item || shown->isBeingInteractedWith())
        return;
    sendColors(context, false);
}

void SimulationFeed::onPlaylistPass(const FrameContext &context)
{
    AbstractSimulationWindow *window = context.window;
    if (!window || !context.patch || exportLockStep() || !window->isVisible())
        return;
    sendColors(context, false);
}

// Visibility is not tested here, unlike in the other two entry points: a hidden window must still
// receive the frame that the export waits for.
void SimulationFeed::onExportPass(quint64 grant, const FrameContext &context)
{
    AbstractSimulationWindow *window = context.window;
    if (!window || !isCurrentGrant(grant))
        return;
    if (!context.patch) {
        // Nothing to gather, but the waiting export still gets its frame.
        m_allColors.clear();
        window->updateWithLedColors(m_allColors);
        return;
    }
    sendColors(context, true);
}

// With `always` set, each way out hands the window exactly one list, which onExportPass() relies
// on. Without it, a model that still does not fit after a rebuild means that the frame is skipped.
void SimulationFeed::sendColors(const FrameContext &context, bool always)
{
    AbstractSimulationWindow *window = context.window;
    m_allColors.clear();
    m_allColors.reserve(m_ledPolygons.size());

    bool sent = false;
    if (m_groupLedCounts.size() != m_core.groups.size()) {
        prepareModel(context.patch);
        if (m_groupLedCounts.size() != m_core.groups.size()) {
            if (always)
                window->updateWithLedColors(m_allColors);
            return;
        }
        // With no outlines or no scene rectangle there is no geometry to send, but the window
        // still learns which groups exist.
        if (hasModel())
            sendModel(window, context.patch);
        else
            window->setLedGroups(buildGroupInfo());
        sent = true;
    }

    // Each group adds exactly as many colours as it has outlines. If 10 are expected and the item
    // returns 8, throws or is missing, 10 black entries are added, so the groups after it keep
    // their positions.
    auto gather = [this]() {
        m_allColors.clear();
        const int count = int(std::min(m_core.groups.size(), m_groupLedCounts.size()));
        for (int i = 0; i < count; ++i) {
            const int expected = m_groupLedCounts.at(i);
            QList<QColor> colors;
            if (const GroupSceneItem *item = m_core.groups.at(i).displayItem) {
                try {
                    colors = item->getLedColors();
                } catch (...) {
                    colors.clear();
                }
            }
            if (colors.size() != expected)
                colors = QList<QColor>(expected, QColor(Qt::black));
            m_allColors.append(colors);
        }
    };
    gather();

    // The size test above misses one case: after invalidate() with no groups left, 0 counts equal
    // 0 groups while old outlines remain. The rebuild here clears them, and the window then gets
    // an empty colour list.
    if (m_allColors.size() != m_ledPolygons.size()) {
        prepareModel(context.patch);
        gather();
        if (m_allColors.size() != m_ledPolygons.size()) {
            if (always)
                window->updateWithLedColors(m_allColors);
            return;
        }
        if (hasModel() && !sent)
            sendModel(window, context.patch);
    }
    window->updateWithLedColors(m_allColors);
}
