/*
 * Matches playlist entries to groups by name and computes their LED places from the group's layout
 * item and the entry's saved position, size and rotation.
 */
#include "playlistledplaces.h"

#include "engine/playlist/playlistpicture.h"
#include "live/groupsceneitem.h"

namespace ilo {

void layPlaylistLeds(HpnPlaylistData &playlist, const QList<Group> &groups)
{
    for (HpnGroupData &entry : playlist.groups) {
        // Cleared first, so an entry without a match does not keep places from an earlier call.
        entry.ledPlaces = LedSampleGeometry();
        for (const Group &group : groups) {
            if (group.name != entry.groupName)
                continue;
            // The type check must precede the static_cast below.
            if (!group.previewItem || group.previewItem->type() != GroupSceneItem::Type)
                break;
            const auto *item = static_cast<const GroupSceneItem *>(group.previewItem);
            playlistpicture::Placement placement;
            placement.rect = QRectF(entry.normPos, entry.normSize.size());
            placement.rotationDegrees = entry.rotation;
            entry.ledPlaces = playlistpicture::ledPlaces(item->ledShapes(), placement);
            break;
        }
    }
}

} // namespace ilo
