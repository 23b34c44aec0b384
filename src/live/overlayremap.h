#pragma once

// Keeping group overlays at the same place on the picture when the frame the picture is drawn
// in changes size or position (the live window, a resized main window).

#include <QPointF>
#include <QRectF>

namespace ilo {
struct Group;
}
class SceneCarouselView;

namespace ilo {

struct OverlayPlacement {
    QPointF pos;
    QRectF rect; // at the origin
};

// The overlay at pos with rect (an empty rect counts as 0, 0, 225, 138) taken relative to
// oldFrame and placed on newFrame: width and height are kept between 1 % and 100 % of the frame
// and the overlay is kept inside it.
OverlayPlacement remapOverlay(const QPointF &pos, const QRectF &rect, const QRectF &oldFrame,
                              const QRectF &newFrame);

// The group's stored overlay geometry (displayRect, displayPos, displayRotation, displayScale)
// becomes its overlay's design placement (GroupSceneItem::designPlacement), whatever the
// carousel shows; nothing happens without an overlay.
void storeOverlayPlacement(Group &group);

// Remaps a group's stored overlay geometry and its overlay items; the carousel's shown overlay
// contributes its design placement and is handed to the carousel again.
// Nothing happens unless both frames are non-empty and differ.
void remapGroupOverlay(Group &group, SceneCarouselView *carousel, const QRectF &oldFrame,
                       const QRectF &newFrame);

} // namespace ilo
