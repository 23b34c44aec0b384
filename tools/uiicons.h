#pragma once

// The program's interface icons (buttons, menus, cursors), drawn with QPainter in one style:
// light strokes with round ends on a transparent ground, the one accent colour for what the
// button changes. render_icons --ui writes them into resources/uiicons, which the program
// embeds under ":/icons/".

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace uiicons {

struct Icon {
    QString path; // below ":/icons/", e.g. "patchwindowIcons/zoom_in.png"
    // Draws into a 64 x 64 square (the painter is scaled to the picture's size).
    std::function<void(QPainter &)> draw;
    // The picture's size for the standard size 64: pictures a window shows stretched over a
    // large label are drawn for that label; the drawing stays square and centred.
    QSize canvas{64, 64};
};

// Every interface icon the program names.
QList<Icon> all();

// The icon drawn for the standard size `size` (64: its canvas as it is).
QImage render(const Icon &icon, int size);

} // namespace uiicons
