#pragma once

// Cursors and menu look shared by the canvas, its items and the editor's panels.

#include <QCursor>
#include <QString>

// The cursor over a rotation grip: ":/icons/arrow.png" at 16 × 16 with its hot spot in the
// centre, or a drawn circular arrow when the picture is not in the resources.
QCursor patchRotateCursor();

// The dark style sheet of the canvas context menus.
QString patchMenuStyleSheet();

// grid × round(value / grid), halves away from zero, when grid > 0; value otherwise.
double snapVal(double value, int grid);
