/*
 * Sets the opaque-paint attribute on a viewport unless it is null or an OpenGL widget.
 */
#include "opaqueviewport.h"

#include <QWidget>

namespace ilo {

void markOpaqueViewport(QWidget *viewport)
{
    if (viewport && !viewport->inherits("QOpenGLWidget"))
        viewport->setAttribute(Qt::WA_OpaquePaintEvent);
}

} // namespace ilo
