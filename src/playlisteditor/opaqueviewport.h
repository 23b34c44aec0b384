#pragma once

class QWidget;

namespace ilo {

// Tells Qt that a graphics view's raster viewport paints every pixel itself (the view fills its
// background brush first), so a repaint of it does not repaint the widgets behind it first. A
// style sheet with a border or background on the view turns the viewport's own background fill
// off, which otherwise makes every repaint paint the whole parent chain under it. An OpenGL
// viewport is composed by Qt on its own terms and is left alone.
void markOpaqueViewport(QWidget *viewport);

} // namespace ilo
