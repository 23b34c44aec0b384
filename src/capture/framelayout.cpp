/*
 * Works out where a control strip sits beside a ring, and the window that holds both. onScreen()
 * looks up the free area and passes it to around(), which tries the four sides in a fixed order
 * and converts the result from global to window coordinates.
 */
#include "framelayout.h"

#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace ilo {

FrameLayout FrameLayout::around(const QRect &ring, const QSize &stripSize, const QRect &area)
{
    const int w = stripSize.width();
    const int h = stripSize.height();
    const int centreX = ring.x() + (ring.width() - w) / 2;
    const int centreY = ring.y() + (ring.height() - h) / 2;
    // Using y + height avoids QRect's bottom(), which is one less: a ring at y 100 with height 200
    // puts the strip at 306, leaving rows 300 to 305 free.
    const QRect below(centreX, ring.y() + ring.height() + kGap, w, h);
    const QRect above(centreX, ring.y() - kGap - h, w, h);
    const QRect right(ring.x() + ring.width() + kGap, centreY, w, h);
    const QRect left(ring.x() - kGap - w, centreY, w, h);

    // Kept inside the area along the ring's side only.
    const auto alongX = [&area](const QRect &r) {
        // The limit takes over r's own y and height, so only x has room to shift and the strip
        // cannot slide over the ring.
        return area.isValid() ? movedInside(r, QRect(area.x(), r.y(), area.width(), r.height())) : r;
    };
    const auto alongY = [&area](const QRect &r) {
        return area.isValid() ? movedInside(r, QRect(r.x(), area.y(), r.width(), area.height())) : r;
    };
    const QRect candidates[] = {alongX(below), alongX(above), alongY(right), alongY(left)};

    QRect strip = candidates[0];
    bool fits = false;
    if (area.isValid()) {
        for (const QRect &candidate : candidates) {
            if (area.contains(candidate)) {
                strip = candidate;
                fits = true;
                break;
            }
        }
    }
    FrameLayout layout;
    // A strip left of or above the ring moves the window's origin: for a ring at x 300 and a strip
    // 40 wide on its left, the window starts at 254 and the ring at 46 within it.
    layout.window = ring.united(strip);
    layout.ring = ring.translated(-layout.window.topLeft());
    layout.strip = strip.translated(-layout.window.topLeft());
    layout.fits = fits;
    return layout;
}

QRect FrameLayout::freeAreaAt(const QRect &rect)
{
    QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

FrameLayout FrameLayout::onScreen(const QRect &ring, const QSize &stripSize)
{
    return around(ring, stripSize, freeAreaAt(ring));
}

} // namespace ilo
