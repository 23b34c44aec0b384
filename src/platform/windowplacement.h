#pragma once

// Where a window opens on the desktop: the rule every window's first show follows, without
// widgets so that it can be tested by itself. Rectangles are frame rectangles (the window's
// decorations included) in the desktop's coordinates.
//
// - A window lies wholly inside the free area of its screen (QScreen::availableGeometry, which
//   leaves out panels and docks).
// - A window whose place the program did not choose opens centred on the window it belongs to,
//   or on the free area when it belongs to none; a window whose place was chosen (a stored
//   place, a corner of the screen) keeps it as far as it lies inside.
// - A window larger than the free area opens maximised when it can be resized. One that cannot
//   be made small enough opens with its top left corner on the area's, so that its title bar
//   and its first controls can be reached (no window of the program is that large on a
//   1366 × 768 screen).

#include <QRect>

namespace ilo {

struct WindowPlacement {
    QRect frame;           // the frame rectangle to open with
    bool maximise = false; // open maximised (frame is then the free area)

    bool operator==(const WindowPlacement &other) const
    {
        return frame == other.frame && maximise == other.maximise;
    }
};

struct WindowPlacementRequest {
    QRect frame;             // the frame as the window would open now
    QRect anchor;            // frame of the window it belongs to; null when none is shown
    QRect area;              // free area of the screen it opens on
    bool keepPlace = false;  // its position was chosen by the program
    bool resizable = true;   // it may be given another size
};

WindowPlacement placeWindow(const WindowPlacementRequest &request);

// `frame` moved (not resized) as little as possible to lie inside `area`; when it is larger
// than the area, its top or left edge is put on the area's.
QRect movedInside(const QRect &frame, const QRect &area);

// A frame of frameSize centred horizontally on `area`, its lower edge `gap` pixels above the
// area's bottom edge, then moved inside the area (a screen too low for the gap keeps the frame's
// top on the area's).
QRect bottomCentred(const QSize &frameSize, const QRect &area, int gap);

} // namespace ilo
