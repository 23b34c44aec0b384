#pragma once

// What the two preset libraries of the main window show, without widgets: the tab of every
// animation type, the order of the tiles (root presets by name, then the user presets by name
// after a separator) and the number of tile columns that fit a library's viewport.

#include "core/params/presets.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace ilo {

// The library tabs, in tab order.
enum PresetCategory : int {
    CategoryBasic = 0,
    Category2D = 1,
    Category3D = 2,
    CategoryAudio = 3,
    CategoryKinetic = 4,
    CategoryImported = 5,
};
constexpr int kPresetCategoryCount = 6;

// "Basic", "2D Anim", "3D Anim", "Audio", "Kinetic", "Imported"; empty outside 0 to 5.
QString presetCategoryName(int category);
// The same name in the chosen language, as the library's tab shows it.
QString presetCategoryTitle(int category);

// The tab of a type: sources (1, 16, 17, 118, 119) in "Imported", then the basic, audio, 3D and
// kinetic ranges; every other number in "2D Anim".
int presetCategoryFromType(AnimationType type);

// The ids of the presets that get tiles, in tile order: live-screen presets (type 17) get none.
// Both lists are sorted by the lower-case name (UTF-16 code units).
struct PresetTileOrder {
    QList<QUuid> roots;
    QList<QUuid> users;
};
PresetTileOrder orderPresetTiles(const PresetLibrary &library);

// Tile size at a window width (design width 1280: 56 pixels) and the number of columns of that
// size plus 4 pixels of spacing that fit a viewport, at least one.
int presetTileWidth(double windowWidth);
int presetTileColumns(int viewportWidth, double windowWidth);

// The grid cursor of one tab on one side: the next free cell.
struct TileCursor {
    int row = 0;
    int column = 0;
    // Moves to the next cell of a grid with `columns` columns.
    void advance(int columns);
    // Starts a new row unless the cursor is already at a row's start.
    void newRowIfStarted();
};

// Media files the Add Source tile accepts, by suffix (ilo::media::kindOfFile): 16 for pictures,
// 118 for videos, 0 for anything else.
AnimationType mediaSourceTypeForFile(const QString &fileName);
// A source's preset name: the file name up to its first dot ("show.final.mp4" gives "show").
QString mediaSourceName(const QString &fileName);

} // namespace ilo
