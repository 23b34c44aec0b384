#pragma once

// Every window opens on the screen: when a window (a main window, a tool window, a dialog) is
// shown, it is placed by the rule of platform/windowplacement.h: wholly inside the free area of
// its parent's screen, centred on its parent unless the program chose its place, maximised when
// it is larger than that area. The window manager frames a window only after it is shown; the
// frame is first estimated from the windows framed before, and a window whose frame turns out
// larger is moved inside once more as soon as the frame is known (in the first second, before
// the user can have moved it). Popups, tool tips and frameless windows the program placed itself
// (the splash, the capture overlays) are left alone. GUI thread only.

#include <QObject>

class QWidget;

namespace Startup {

// Places `window`, about to be shown or shown, as described above.
void placeOnScreen(QWidget *window);

// Runs placeOnScreen on every window when it is shown.
class ScreenPlacementFilter : public QObject
{
    Q_OBJECT

public:
    explicit ScreenPlacementFilter(QObject *parent = nullptr);

    // Installs one filter on the application (a second call does nothing).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace Startup
