#pragma once

// Reads the settings object of a playlist block back into the preset library. A block whose
// preset the library lacks brings it along: the preset is made from the object under the block's
// preset id. An existing ordinary preset reads the object but gets its own settings back before
// the call returns; root presets and image, video and audio presets keep what was read.

#include "blockparams.h"

#include "core/params/presets.h"
#include "presets/presetfile.h"

#include <QJsonObject>

namespace ilo {

// Reports nothing: unusable keys give the fallbacks of the block rules (blocksettingsrules.h);
// an empty object, or a type without settings (0, 1, 17, 41, numbers outside 0 to 119), reads
// nothing. The render thread walks the library every frame, so the library and its presets
// change only through runPaused (the hook the preset files use). Returns false, with nothing
// changed, when that pause timed out.
//
// With `newPresets`, a preset the block brings along is kept there instead (a later block of
// the same preset reads into it, no pause needed); the caller stores them all at once with
// storeNewPresets when the whole document was read, or drops them.
bool readBlockSettings(const QJsonObject &settings, const AnimationBlockParams &block,
                       PresetLibrary &library, const RenderPauseHook &runPaused = {},
                       PresetLibrary *newPresets = nullptr);

// Moves every collected preset into the library within one pause. False, with the library and
// `newPresets` unchanged, when that pause timed out.
bool storeNewPresets(PresetLibrary &newPresets, PresetLibrary &library,
                     const RenderPauseHook &runPaused = {});

// The picture or video file a block shows once readBlockSettings has read its settings object:
// the object's picture ("imgPath") or video ("videoPath") file for a block of a picture or video
// preset, and the library's preset's file when the object is empty (nothing is read then).
// Neither for a block of any other type. Reads only: the library is not changed.
struct BlockSourceFile {
    bool picture = false;
    bool video = false;
    QString path;
    QString presetName; // of the library's preset, when there is one
};
BlockSourceFile blockSourceFile(const QJsonObject &settings, const QUuid &presetId,
                                const PresetLibrary &library);

} // namespace ilo
