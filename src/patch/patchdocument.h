#pragma once

// The patch document as plain data: project parameters, the output tree and the canvas layout
// of the patch editor. The editor fills it from its model and canvas before writing and applies
// it after reading; the codec (patchcodec.h) turns it into JSON and back.

#include "core/core.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QUuid>

#include <optional>

namespace ilo {

// Picture adjustments of a background image.
struct ImageAdjustmentSettings {
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
    int temperature = 0;
    int tint = 0;
    int highlights = 0;
    int shadows = 0;
    int vibrance = 0;
    int gamma = 100;

    friend bool operator==(const ImageAdjustmentSettings &a, const ImageAdjustmentSettings &b)
    {
        return a.brightness == b.brightness && a.contrast == b.contrast
               && a.saturation == b.saturation && a.temperature == b.temperature
               && a.tint == b.tint && a.highlights == b.highlights && a.shadows == b.shadows
               && a.vibrance == b.vibrance && a.gamma == b.gamma;
    }
    friend bool operator!=(const ImageAdjustmentSettings &a, const ImageAdjustmentSettings &b)
    {
        return !(a == b);
    }
};

// How a background picture is mirrored inside its own box: about the box's vertical centre line
// (left to right) and about its horizontal one (top to bottom). Both together turn the picture
// half a turn; each flag stays on its own, so two equal flips always give back the plain picture.
struct ImageMirror {
    bool leftRight = false;
    bool topBottom = false;

    bool isMirrored() const { return leftRight || topBottom; }
    friend bool operator==(const ImageMirror &a, const ImageMirror &b)
    {
        return a.leftRight == b.leftRight && a.topBottom == b.topBottom;
    }
    friend bool operator!=(const ImageMirror &a, const ImageMirror &b) { return !(a == b); }
};

// Canvas state of one fixture item, naming its fixture by group, Corvane and fixture index.
struct PatchCanvasItem {
    int grpIndex = 0;
    int corvIndex = 0;
    int fixIndex = 0;
    QPointF scenePos;
    double rotationAngle = 0.0;
    QRectF rect;        // the box when freeCorner is off
    QPolygonF corners;  // the four corners when freeCorner is on
    QTransform cornerWarp; // onto the free corners; otherwise a mirror of the box or none
    bool freeCorner = false;
    bool keepAspect = false;
    int resizeFactor = 1;
    bool hidePattern = false;
    int textContent = 0; // 0 channel, 1 position, 2 no text
    int dimX = 1;
    int dimY = 1;
    int dimZ = 1;
    int selectedZ = -1;
    QUuid groupId;      // canvas cluster; null for none
    QString groupName;  // read only for items in a cluster; empty keeps the item's name
    bool groupKeepAspect = false;
    bool locked = false;
    std::optional<double> zValue; // absent: the item keeps the stacking value it was made with
};

// One background image item.
struct PatchOverlayItem {
    QPointF scenePos;
    double zValue = 0.0;
    double rotationAngle = 0.0;
    bool isLocked = false;
    bool transparent = false;
    bool keepAspect = true;
    QString exportPath;
    std::optional<ImageAdjustmentSettings> adjustments; // absent: the item keeps its own
    QRectF rect;
    ImageMirror mirror; // written only when the picture is mirrored
    quint64 imageId = 0;
    QString imageFileName;     // bare file name inside the patch folder
    QString originalImagePath; // the picture the user chose; use only when it exists
    QByteArray pngData;        // embedded picture; empty when not embedded
};

struct PatchUiState {
    int currentGroupIndex = -1;
    int currentFixtureIndex = -1;
    int currentCorvaneIndex = -1;
    int sortingMethod = 0;    // 0 by insertion order, 1 by channel, 2 by universe
    int textContentIndex = 0; // 0 channel, 1 position, 2 no text
    bool hidePatternLines = false;
};

struct PatchDocument {
    // Absent on reading when the document has no "projectParams": the current ones stay.
    std::optional<CurrentPatchProjectParams> projectParams;
    QList<Group> groups; // the all-groups entry is never written
    QList<PatchCanvasItem> ledItems;
    QList<PatchOverlayItem> overlayItems; // topmost first
    PatchUiState uiState;
};

} // namespace ilo
