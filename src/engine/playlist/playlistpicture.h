#pragma once

// A playlist plays one picture, whoever plays it. The scheduled show (render thread), the
// playlist editor's preview (GUI thread) and the recording and video export (renderer thread)
// compose each playlist group's picture at the one size groupPictureSize gives, and read its
// LEDs at the places ledPlaces gives, each place through ilo::sampleLedColors (one pixel, the
// nearest, halves upwards; black outside the picture). So the wire of a scheduled show equals
// the recording of the same playlist frame for frame, and the preview shows and sends the same.
//
// The size: a square whose side is the output resolution's height (720 x 720 at 1280 x 720),
// which is what recordings for standalone controllers were always made at. An animation that
// moves by pixels therefore moves alike in all three.
//
// The places: each LED's centre (the middle of its shape's box) is put over the layout
// rectangle the user gave the group on the editor's monitor, the box of all shapes stretched onto
// the rectangle, then turned by the layout's rotation about the rectangle's middle. The rectangle
// is given in fractions of the group's frame, and the turn is made over the square picture
// itself, so a place does not depend on the shape the monitor happens to stretch the picture to
// (with the monitor fitting the picture, the LEDs read exactly where the monitor draws them).
// The preview and the export take the layout as it is on the monitor; the scheduled show takes
// it as the playlist file saved it (its "frameNorm" and "rotation").
//
// Colours per position: blocks of the volumetric ("3D Anim") types colour every LED from its own
// place in the patch (render3DVolume) instead of the picture, as live scenes do; a later such
// block of the group replaces an earlier one's colours. Every other type follows the picture.

#include "core/model/resolution.h"
#include "core/params/catalogue.h"
#include "engine/render/ledtargets.h"

#include <QList>
#include <QPointF>
#include <QVector3D>
#include <QRectF>
#include <QSize>

namespace ilo {
struct Group;
}

namespace ilo::playlistpicture {

// The size of a playlist group's picture for the output resolution.
QSize groupPictureSize(RenderResolution resolution);

// A group's LED shapes as its layout item holds them: the centre of each shape's box, in LED
// order (kinetic items and LEDs of each fixture, as the patch lists them), and the box of all.
struct LedShapes {
    QList<QPointF> centres;
    QRectF bounds;
};

// The shapes a group's layout item gets when the patch canvas gives none: a square of one unit
// at each patch place (x, y).
LedShapes gridShapes(const QList<QVector3D> &positions);

// Where the user laid a group's LEDs over its frame.
struct Placement {
    QRectF rect;                 // fractions of the frame
    double rotationDegrees = 0.0; // clockwise on screen, about the rectangle's middle
    bool isValid() const { return rect.width() > 0.0 && rect.height() > 0.0; }
};

// Each LED's place over the picture, in fractions of it (see above); every LED outside (-1, -1)
// when the placement is not valid.
LedSampleGeometry ledPlaces(const LedShapes &shapes, const Placement &placement);

// The patch places of a group's kinetic items and LEDs, fixture after fixture in patch order
// (what volumetric blocks colour). A group of groups lists nothing here.
QList<QVector3D> groupPositions(const Group &group);

// Whether blocks of this type colour the LEDs per position (see above).
bool takesVolumeColours(AnimationType type);

} // namespace ilo::playlistpicture
