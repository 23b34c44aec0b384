#pragma once

// The live state a project file keeps under "coreState": selections, scene sides with their
// per-preset filter, frame-edit and video settings, overlay geometry, output settings, the 150
// scheduling slots and the manually added devices. Writers and lenient readers of each part;
// no widgets. Readers never fail: a missing or mistyped value takes its default, older key
// names are read where the current key is absent, and values are bounded where a window could
// not show them.

#include "core/core.h"
#include "core/util/projectpaths.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>

namespace ilo::project {

// ---- ids ----
// "{xxxxxxxx-...}" for groups, the bare 36 characters for presets.
QString groupIdText(const QUuid &id);
QString presetIdText(const QUuid &id);
// A preset id as stored: wrapped in braces and parsed; empty or already braced text gives null.
QUuid presetIdFromText(const QString &text);

// ---- overlay geometry ("gsi") ----
struct OverlayGeometry {
    QRectF localRect;
    QPointF pos;
    double rotation = 0.0;
    double scale = 1.0;
};
// The "gsi" object of an overlay; "norm" only when the picture rectangle is wider and taller
// than 1.
QJsonObject gsiToJson(const OverlayGeometry &item, const QRectF &pictureRect);
// Applies a "gsi" object to the group's stored geometry (the overlay item is the caller's):
// position, rotation, scale (default 1), the local rectangle from the origin with the stored
// size, and the normalised rectangle, pending when its width and height are positive. False
// when the object is empty (nothing changed).
bool applyGsiToGroup(Group &group, const QJsonObject &gsi);
// Turns a pending normalised rectangle into position and local rectangle inside the picture
// rectangle and clears the pending flag. False (still pending) while the picture rectangle is
// 1 pixel wide or high or smaller; true once handled, whether or not the rectangle was usable
// (`resolved` tells whether the geometry changed).
bool resolveNormalizedGeometry(Group &group, const QRectF &pictureRect, bool *resolved = nullptr);

// ---- scenes ----
QJsonObject sceneToJson(const Scene_S &scene);
// Restores one scene from its object against the preset library: configurations of presets the
// library no longer holds go to the first preset of their type, and take the library preset's
// settings; selections follow the same remapping. A side's video is the file `place` resolves
// (projectpaths.h); a side's picture is its preset's, the one the pass shows.
void restoreScene(Scene_S &scene, const QJsonObject &object, const PresetLibrary &library,
                  const projectpaths::DocumentPlace &place = {});

// ---- groups ----
// For each group of the list, the index of its group object in `groups`, or -1. Matching is by
// id when any ordinary group's id occurs among the document's ordinary groups, else by position;
// the all-groups entry only takes an object marked as such.
QList<int> matchGroupObjects(const QList<Group> &groups, const QJsonArray &objects);
// "selectedSceneIndex", "loopEnable" and "sceneIsExpanded"; a scene index outside the group's
// scenes becomes -1 (no selection).
void restoreGroupFlags(Group &group, const QJsonObject &object);
// "selectedGroupIndex" bounded to the list: 0 when out of range, -1 without groups.
int boundedGroupIndex(int value, int groupCount);

// ---- scheduling slots ----
QJsonObject schedulingToJson(const Scheduling_S &slot);
// The slots in order, then `beyond` unchanged: the elements past the program's slots that the
// document was read with (a file written elsewhere may hold more), so a save loses none.
QJsonArray schedulingsToJson(const std::array<Scheduling_S, kSchedulingSlotCount> &table,
                             const QJsonArray &beyond = QJsonArray());
// Fills slot `index` from its object (older key names accepted). A "targetGroupIndex" outside
// 0 .. groupCount - 1 becomes -1 (no group).
void restoreScheduling(Scheduling_S &slot, const QJsonObject &object, int index, int groupCount);
// "schedulings" (or "playlists"): at most 150 elements restored, the rest of the slots keep
// their content. Returns how many slots were restored; -1 when neither key is present. The
// elements past the slots go to `beyond` as they are (emptied when there are none).
int restoreSchedulings(std::array<Scheduling_S, kSchedulingSlotCount> &table,
                       const QJsonObject &document, int groupCount,
                       QJsonArray *beyond = nullptr);

// ---- the whole document ----
// What the capture takes from the windows rather than from Core.
struct CaptureSources {
    int activeSceneIndex = 0;
    bool hideBackground = false;
    bool artnetEnabled = false;
    QString adapterName;
    // The "gsi" object of a group; empty objects when not given.
    std::function<QJsonObject(const Group &group)> gsiOf;
    // The document's scheduling elements past the program's slots, written back after them.
    QJsonArray schedulingsBeyondSlots;
};
QJsonObject captureCoreState(Core &core, const CaptureSources &sources);
// The document as far as the user made it, for telling whether a project changed: an overlay's
// geometry relative to the picture (its "norm", to a millionth) rather than in the pixels of
// the window's present size, which a resized or maximised main window changes; without the
// carousel's expanded view of each group, which the window sets as it shows a group.
QJsonObject comparableCoreState(QJsonObject state);

// Older top-level key names: "playFromScheduling" or else "playFromPlaylist".
bool readPlayFromScheduling(const QJsonObject &document);

// The bounded output settings of a document; each optional value is set only when its key is
// present.
struct OutputSettings {
    int resolution = 0;
    bool hideBackground = false;
    bool playFromScheduling = false;
    bool artnetEnabled = false;
    QString adapterName;
    std::optional<int> targetFps;
    std::optional<int> channelMode;
    std::optional<int> recordChannelMode;
};
// A mistyped value of a present key keeps the current one (`current`).
OutputSettings readOutputSettings(const QJsonObject &document, int fpsMin, int fpsMax,
                                  int channelModeCount, const OutputSettings &current);

} // namespace ilo::project
