#pragma once

// The scheduled show's LED places: each group's LED shapes (those of its layout item in the
// playlist editor, the shapes the editor's preview and the export read through) laid over the
// placement the playlist file saved for the group, through the one rule of
// engine/playlist/playlistpicture.h. GUI thread: it reads the groups' items.

#include "core/model/patch.h"
#include "engine/render/scheduledplaylistdata.h"

#include <QList>

namespace ilo {

// Fills every entry's ledPlaces from the group of the same name; an entry whose group has no
// layout item keeps none (the render thread then lays the group's patch places as the grid
// squares such an item would have).
void layPlaylistLeds(HpnPlaylistData &playlist, const QList<Group> &groups);

} // namespace ilo
