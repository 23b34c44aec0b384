#pragma once

// Applies FrameEditParams (zoom, pan, rotation, repeaters, view options) to a picture on the
// GPU: an offscreen OpenGL 3.3 core context draws the source through a fragment shader into a
// framebuffer of the target size and reads the result back. When no such context can be made,
// or the shader does not compile or link, the processor returns the unedited picture scaled to
// the target size instead, so a frame is never lost to a missing GPU.
//
// One processor belongs to one thread at a time; every public operation holds its mutex and
// makes the context current only for its own duration. A processor made for another thread can
// be handed a surface that its owner created on the GUI thread (see onSurface). Between two
// operations, with its context not current, a processor can pass from one thread to another:
// its thread lets it go (releaseThread) and the next one takes it (adoptByCurrentThread); the
// context, its share group and the GL objects go along. FrameProcessorSupply uses this to make
// one ready on a thread of its own and hand it to the render loop.
//
// A driver may compile more than the shader's link: Mesa's software rasteriser (llvmpipe) builds
// the fragment code anew at the first draw from a source whose width, or height, is a power of
// two where the earlier ones' was not (or the other way round), a second or more on a busy
// machine whose shader cache has not seen it. warmUp() draws one small frame of each of the four
// kinds, so the frames after it never wait for a compiler, whatever their size.

#include "core/params/frameeditparams.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QOpenGLFunctions>
#include <QSize>

#include <memory>

class QOffscreenSurface;
class QThread;
class QOpenGLContext;
class QOpenGLShaderProgram;
class QOpenGLBuffer;
class QOpenGLVertexArrayObject;
class QOpenGLFramebufferObject;

namespace ilo {

class FrameProcessor : public QObject, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit FrameProcessor(QObject *parent = nullptr);
    // A processor with another fragment shader (same uniforms and inputs as the built-in one).
    FrameProcessor(const QByteArray &fragmentShader, QObject *parent);
    ~FrameProcessor() override;

    // A processor that draws through `surface` instead of making a surface of its own, for use
    // on a thread other than the GUI thread: the owner creates the surface on the GUI thread
    // with createSurface, keeps it alive until this processor is gone and destroys it there
    // too. A null or invalid surface gives the plain-scaling fallback (never a GPU context).
    static std::unique_ptr<FrameProcessor> onSurface(QOffscreenSurface *surface);
    // A created surface in the processor's format; null without a GUI application or when
    // called away from the GUI thread. Call on the GUI thread.
    static std::unique_ptr<QOffscreenSurface> createSurface();
    // The surface the processor draws through: the handed one, or its own once made; null
    // when it has none.
    QOffscreenSurface *surface() const;

    // The edited picture of exactly `target` size, premultiplied ARGB32. A null picture or an
    // empty target gives a null picture.
    QImage processFrame(const QImage &image, const QSize &target, const FrameEditParams &params);

    // The size at which a source should be rendered so that zooming in up to 3x stays sharp:
    // 100 x 100 for an empty target, else target x clamp(zoom, 1, 3), rounded up.
    static QSize calculateSourceSize(const QSize &target, const FrameEditParams &params);

    // True when the edit shows the picture as it is (no zoom, move, rotation, repeat or view
    // option): the render passes and the editor's preview then leave the GPU out.
    static bool leavesPictureAsIs(const FrameEditParams &params);

    // True once the GPU path works; false before first use and after a context or shader
    // failure (the processor then scales the source instead of editing it).
    bool isAccelerated() const;

    // Makes the context and the shader and draws one small frame from a source of every kind
    // the driver compiles for (see above; warmUpSizes). True when the GPU path works.
    bool warmUp();
    // The source sizes warmUp draws: widths and heights that are and are not powers of two.
    static QList<QSize> warmUpSizes();

    // Lets the processor go from the thread it belongs to (call it there): it then belongs to no
    // thread until adoptByCurrentThread. Its destructor may run on any thread while it belongs
    // to none.
    void releaseThread();
    // Takes a processor that belongs to no thread into the calling thread; true when it now
    // belongs to the calling thread.
    bool adoptByCurrentThread();

    static const char *vertexShaderSource();
    static const char *fragmentShaderSource();

private:
    bool initOpenGL();
    void cleanupOpenGL();
    bool ensureFramebuffer(const QSize &size);
    void uploadTexture(const QImage &picture);
    QImage render(const QImage &picture, const QSize &target, const FrameEditParams &params);
    void drawFullScreenQuad();
    void moveGlObjects(QThread *thread);
    static QImage unedited(const QImage &picture, const QSize &target);

    QByteArray m_fragmentShader;
    mutable QMutex m_mutex;
    std::unique_ptr<QOffscreenSurface> m_ownSurface;
    QOffscreenSurface *m_surface = nullptr; // m_ownSurface or the handed one
    bool m_surfaceHanded = false;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLVertexArrayObject> m_vao;
    std::unique_ptr<QOpenGLBuffer> m_vbo;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    GLuint m_texture = 0;
    QSize m_textureSize;
    bool m_initialised = false;
    bool m_failed = false;
};

} // namespace ilo
