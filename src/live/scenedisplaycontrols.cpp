/*
 * Stateless helpers for display controls: stepping a fade, range-checking a transition index,
 * using a button's style sheet as its on/off state, and rescaling saved geometry to another view
 * size. Each result depends on the arguments alone, so the caller has to keep the returned value
 * and direction between fade steps.
 */
#include "scenedisplaycontrols.h"

namespace ilo {

// Direction 0 counts up, any other value down. Reaching an end flips the direction for the next
// run: 99 with 0 gives 100, direction 1, finished; the next call gives 99.
FadeStep nextFadeStep(int value, int direction)
{
    FadeStep step;
    step.direction = direction;
    step.value = direction == 0 ? value + 1 : value - 1;
    if (step.value >= 100) {
        step.value = 100;
        step.direction = 1;
        step.finished = true;
    } else if (step.value <= 0) {
        step.value = 0;
        step.direction = 0;
        step.finished = true;
    }
    return step;
}

bool isValidTransition(int index)
{
    return index >= 0 && index <= kMaxTransition;
}

QString fitToWindowStyle(bool on)
{
    return QStringLiteral("QPushButton { color: white; border: 2px solid rgba(150, 150, 150, 120);"
                          " border-radius: 5px; min-width: 40px; max-width: 40px;"
                          " min-height: 40px; max-height: 40px; padding: 0px;"
                          " background-color: %1; }"
                          "QPushButton:hover { background-color: rgba(240, 130, 32, 100); }"
                          "QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }")
        .arg(on ? QStringLiteral("rgb(227, 128, 58)") : QStringLiteral("rgb(45, 45, 45)"));
}

// Exact text comparison: any style other than the off style, even an empty one, yields false.
bool fitToWindowNextOn(const QString &currentStyle)
{
    return currentStyle == fitToWindowStyle(false);
}

GsiGeometrySnapshot scaledSnapshot(const GsiGeometrySnapshot &snapshot, const QSize &current)
{
    GsiGeometrySnapshot out = snapshot;
    const QSize &taken = snapshot.carouselSize;
    // An empty size would make the factors below divide by zero or collapse the geometry.
    if (!current.isValid() || current.isEmpty() || !taken.isValid() || taken.isEmpty()
        || current == taken)
        return out;
    // The axes scale separately: from 800x600 to 1600x600, position (100, 50) becomes (200, 50).
    const double fx = double(current.width()) / taken.width();
    const double fy = double(current.height()) / taken.height();
    out.pos = QPointF(snapshot.pos.x() * fx, snapshot.pos.y() * fy);
    if (!snapshot.rect.isEmpty())
        out.rect = QRectF(0, 0, snapshot.rect.width() * fx, snapshot.rect.height() * fy);
    out.carouselSize = current;
    return out;
}

} // namespace ilo
