#pragma once

// The look and the window set-up shared by the frames that mark a region of the screen: a
// frameless tool window that stays on top and never takes the focus, a translucent green ring
// around the captured area, and green brackets on the corners and edge middles.

#include "capture/framelayout.h"

#include <QRect>
#include <QRectF>
#include <Qt>

class QPainter;
class QWidget;

namespace ilo {

// The window flags of a screen overlay.
inline constexpr Qt::WindowFlags kOverlayWindowFlags = Qt::Tool | Qt::FramelessWindowHint
    | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

// Translucent, shown without activation, kept when closed, never the reason to quit, no focus,
// and mouse moves without a button held.
void prepareOverlayWidget(QWidget &widget);

// Brackets along rect: arms of arm at each corner and marks 2 × halfMark long in the middle of
// each edge, with the painter's pen.
void drawFrameBrackets(QPainter &p, const QRectF &rect, double arm, double halfMark);

// The whole window cleared to full transparency; the painter then blends normally again.
void clearOverlay(QPainter &p, const QRect &window);

// The overlay frame on a ring rectangle: cleared to transparent, the ring around inner filled,
// litBand (if not empty) highlighted, a thin line along inner and the brackets.
void paintOverlayFrame(QPainter &p, const QRect &ring, const QRect &inner, const QRect &litBand);

// Lays `window` out around ring (global) with a strip of stripSize on its screen, into layout.
// A move or resize by the user that would leave the strip no room on the screen, while it had
// room so far, is refused: nothing changes and the result is false (the drag stops there).
bool layOutOverlay(QWidget &window, FrameLayout &layout, const QRect &ring, const QSize &stripSize,
                   bool byUser);

// Masks `window` to the ring around inner and the strip of its layout: only those take the mouse
// and show on the screen; the inside lets clicks through and shows what lies underneath, in
// grabs as well.
void maskOverlayToFrame(QWidget &window, const FrameLayout &layout, const QRect &inner);

// The ground of the strip beside the ring that holds the frame's controls.
void paintControlStrip(QPainter &p, const QRect &strip);

} // namespace ilo
