#pragma once

// What the desktop offers the frames that mark a region of the screen (the capture and
// live-screen overlays): staying above other windows, staying out of screen grabs, and grabbing
// the desktop at all. Used on the GUI thread only.

#include <QString>

class QWindow;

namespace ilo {

// Puts the window above the other windows without activating it. The window also carries
// Qt::WindowStaysOnTopHint; callers repeat this periodically because some window managers
// let other topmost windows cover it.
void keepOverlayOnTop(QWindow *window);

// Leaves the window out of screen grabs where the desktop can do so. X11 has no such setting
// (a grab of the root window holds every window on top): there this does nothing and returns
// false. The frames therefore keep every pixel of their windows, ring and controls, outside the
// area they mark (capture/framelayout.h), so that no grab of that area holds them.
bool excludeOverlayFromCapture(QWindow *window);

// Empty when the desktop can be grabbed with QScreen::grabWindow(0); otherwise a sentence that
// says why not (for example on Wayland).
QString screenGrabLimitation();

} // namespace ilo
