/*
 * Chooses between OpenGL and raster drawing: a forced rule answers at once, and the automatic one
 * rejects an empty renderer name or a known software rasteriser. The name is queried once per
 * process through a temporary offscreen context, so a failed query is remembered too.
 */
#include "monitorviewport.h"

#include <QList>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <atomic>

namespace ilo::monitor {

namespace {

std::atomic<Viewport> g_rule{Viewport::Automatic};

} // namespace

void setViewportRule(Viewport rule)
{
    g_rule.store(rule);
}

Viewport viewportRule()
{
    return g_rule.load();
}

bool isSoftwareRenderer(const QByteArray &renderer)
{
    // Mesa's llvmpipe, softpipe and classic swrast, Google's SwiftShader, and the renderers
    // Windows falls back to without a graphics driver.
    static const QList<QByteArray> software{"llvmpipe",   "softpipe",           "software rasterizer",
                                            "swrast",     "swiftshader",        "gdi generic",
                                            "basic render"};
    // The listed words are lower case and may stand anywhere in the name.
    const QByteArray name = renderer.toLower();
    for (const QByteArray &word : software)
        if (name.contains(word))
            return true;
    return false;
}

QByteArray openGLRenderer()
{
    static const QByteArray renderer = [] {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
            return QByteArray();
        const auto *text =
            reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
        // Copies the text while the context that owns it still exists.
        QByteArray name = text ? QByteArray(text) : QByteArray();
        context.doneCurrent();
        return name;
    }();
    return renderer;
}

bool usesOpenGL()
{
    switch (viewportRule()) {
    case Viewport::OpenGL: return true;
    case Viewport::Raster: return false;
    case Viewport::Automatic: break;
    }
    const QByteArray renderer = openGLRenderer();
    // The empty name needs its own test, because isSoftwareRenderer() returns false for it.
    return !renderer.isEmpty() && !isSoftwareRenderer(renderer);
}

} // namespace ilo::monitor
