#pragma once

// Where a screen frame puts its controls: in a strip beside the ring, never over the area it
// marks. A grab of the desktop holds every window on top of the grabbed rectangle (on X11 no
// window can be left out of it), so controls inside the frame would show in every snapshot,
// video frame and live-screen picture. The strip goes below the ring where the screen's free
// area has room for it, else above, else right of it, else left of it; it is centred on the
// ring along that side and kept inside the free area. The frame's window covers the ring and
// the strip; its mask holds only those two, so the captured area shows what lies underneath.
// Pure geometry: no widgets, whole pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ilo {

struct FrameLayout
{
    static constexpr int kGap = 6; // between the ring and the strip

    QRect window;     // global: the ring and the strip together
    QRect ring;       // in window coordinates
    QRect strip;      // in window coordinates
    bool fits = true; // the strip found room inside the free area

    // The layout of a ring (global) with a strip of stripSize on the free area `area` (a null
    // area takes no side as full). Without room on any side the strip lies below the ring
    // (partly or wholly off the free area) and fits is false.
    static FrameLayout around(const QRect &ring, const QSize &stripSize, const QRect &area);
    // The free area of the screen that holds the centre of `rect`, else of the primary screen;
    // a null rectangle without screens.
    static QRect freeAreaAt(const QRect &rect);
    // around() on the free area of the screen the ring is on.
    static FrameLayout onScreen(const QRect &ring, const QSize &stripSize);

    // The ring and the strip in global coordinates for a window at topLeft.
    QRect globalRing(const QPoint &topLeft) const { return ring.translated(topLeft); }
    QRect globalStrip(const QPoint &topLeft) const { return strip.translated(topLeft); }
};

} // namespace ilo
