#pragma once

// The rules behind the scene display controls, without widgets: one step of the automatic
// crossfade, the fit-to-window button's two looks, and the overlay geometry snapshot that moves
// with the carousel's size.

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace ilo {

// One step of the automatic crossfade: direction 0 moves up, 1 moves down. At 100 the direction
// becomes 1, at 0 it becomes 0, and the fade ends.
struct FadeStep {
    int value = 0;
    int direction = 0;
    bool finished = false;
};
FadeStep nextFadeStep(int value, int direction);

// The transition numbers the handler accepts (the combo offers 0 to 11).
constexpr int kMaxTransition = 12;
bool isValidTransition(int index);

// The fit-to-window button carries its state in its style sheet.
QString fitToWindowStyle(bool on);
// Given the button's current style sheet: whether the next state is on (expanding) — only the
// exact off style turns it on; anything else (the form's own look included) turns it off.
bool fitToWindowNextOn(const QString &currentStyle);

// An overlay's geometry by group, with the carousel size it was taken at.
struct GsiGeometrySnapshot {
    QRectF rect;
    QPointF pos;
    double scale = 1.0;
    double rotation = 0.0;
    QSize carouselSize;
    bool valid = false;
};

// The snapshot moved to a carousel of another size: position and (non-empty) rectangle scaled
// by the ratio of the sizes when both are valid, non-empty and different; else unchanged.
GsiGeometrySnapshot scaledSnapshot(const GsiGeometrySnapshot &snapshot, const QSize &current);

} // namespace ilo
