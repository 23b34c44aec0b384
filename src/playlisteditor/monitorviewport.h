#pragma once

// Which viewport the playlist editor's monitor draws through: OpenGL where the machine's OpenGL
// runs on a graphics processor, Qt's raster engine where it is a software rasteriser. An OpenGL
// widget makes Qt compose its whole window through OpenGL on every repaint of any part of it
// (while the preview plays: the clock's scrubber and time label at every tick), which a software
// rasteriser does on the processor's cores; the raster engine paints only what changed.

#include <QByteArray>

namespace ilo::monitor {

enum class Viewport { Automatic, OpenGL, Raster };

// The rule for monitors that get their viewport from now on (Automatic by default: by the
// renderer). Tests choose a route with it.
void setViewportRule(Viewport rule);
Viewport viewportRule();

// True when `renderer` (OpenGL's GL_RENDERER text) names a software rasteriser.
bool isSoftwareRenderer(const QByteArray &renderer);

// This process's OpenGL renderer, asked once through an offscreen context on the GUI thread;
// empty when OpenGL cannot be used.
QByteArray openGLRenderer();

// Whether a monitor that gets its viewport now draws through OpenGL. Call on the GUI thread.
bool usesOpenGL();

} // namespace ilo::monitor
