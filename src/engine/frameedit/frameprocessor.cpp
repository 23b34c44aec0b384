/*
 * Draws a picture through a fragment shader into an offscreen framebuffer and reads the pixels
 * back as a QImage. processFrame is the way in: under the mutex it sets up the context, program
 * and quad on first use, makes the context current, fits the framebuffer to the target and lets
 * render do the drawing. When one of these steps fails, unedited scales the picture on the
 * processor instead. m_initialised and m_failed keep the outcome of the single set-up attempt, so
 * a failed one is not repeated for each frame. Between operations releaseThread and
 * adoptByCurrentThread pass the objects to another thread.
 */
#include "frameprocessor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSurfaceFormat>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>

namespace ilo {

namespace {

// Full-screen quad as a triangle strip: x, y, u, v per vertex; v = 0 is the top of the source.
constexpr std::array<float, 16> kQuad{
    -1.0f, -1.0f, 0.0f, 1.0f, //
    1.0f,  -1.0f, 1.0f, 1.0f, //
    -1.0f, 1.0f,  0.0f, 0.0f, //
    1.0f,  1.0f,  1.0f, 0.0f, //
};

// Surface and context share this format because makeCurrent needs the two to be compatible. It is
// only a request, so initOpenGL checks the version it was really given.
QSurfaceFormat coreFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

// Makes the context current for one operation and releases it at the end.
class CurrentContext
{
public:
    // A null context or surface counts as a failure too, so the caller has to test ok() alone.
    CurrentContext(QOpenGLContext *context, QSurface *surface)
        : m_context(context)
    {
        m_ok = context && surface && context->makeCurrent(surface);
    }
    ~CurrentContext()
    {
        if (m_ok)
            m_context->doneCurrent();
    }
    bool ok() const { return m_ok; }

private:
    QOpenGLContext *m_context;
    bool m_ok = false;
};

} // namespace

FrameProcessor::FrameProcessor(QObject *parent)
    : FrameProcessor(QByteArray(fragmentShaderSource()), parent)
{
}

FrameProcessor::FrameProcessor(const QByteArray &fragmentShader, QObject *parent)
    : QObject(parent)
    , m_fragmentShader(fragmentShader)
{
}

std::unique_ptr<FrameProcessor> FrameProcessor::onSurface(QOffscreenSurface *surface)
{
    auto processor = std::make_unique<FrameProcessor>();
    // Set even for a null surface: initOpenGL then falls back to scaling instead of creating a
    // surface on a thread that may not be the GUI thread.
    processor->m_surfaceHanded = true;
    processor->m_surface = surface;
    return processor;
}

std::unique_ptr<QOffscreenSurface> FrameProcessor::createSurface()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // The cast of a null application gives null as well, so app->thread() is not reached without
    // an application.
    if (!qobject_cast<const QGuiApplication *>(app) || QThread::currentThread() != app->thread())
        return nullptr;
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(coreFormat());
    surface->create();
    if (!surface->isValid())
        return nullptr;
    return surface;
}

QOffscreenSurface *FrameProcessor::surface() const
{
    QMutexLocker lock(&m_mutex);
    return m_surface;
}

FrameProcessor::~FrameProcessor()
{
    QMutexLocker lock(&m_mutex);
    if (!thread())
        moveGlObjects(QThread::currentThread()); // released: the destroying thread takes it
    cleanupOpenGL();
}

// A null thread lets everything go. Qt moves an object only from its present thread, or from any
// thread once it has none, which is why the callers test thread() first; an object with a parent
// cannot be moved at all. The buffer and the framebuffer wrappers are not QObjects and have no
// thread to change.
void FrameProcessor::moveGlObjects(QThread *thread)
{
    moveToThread(thread);
    if (m_context) {
        // The group goes along when it is the context's own (not shared with other contexts).
        QOpenGLContextGroup *group = m_context->shareGroup();
        if (group && group->shares().size() <= 1)
            group->moveToThread(thread);
        m_context->moveToThread(thread);
    }
    if (m_program)
        m_program->moveToThread(thread);
    if (m_vao)
        m_vao->moveToThread(thread);
}

void FrameProcessor::releaseThread()
{
    QMutexLocker lock(&m_mutex);
    // Called from another thread this does nothing. FrameProcessorSupply::giveBack sees that by
    // thread() still being set.
    if (thread() == QThread::currentThread())
        moveGlObjects(nullptr);
}

bool FrameProcessor::adoptByCurrentThread()
{
    QMutexLocker lock(&m_mutex);
    if (!thread())
        moveGlObjects(QThread::currentThread());
    // Also true when the processor was the caller's already; one that belongs to another thread is
    // left there.
    return thread() == QThread::currentThread();
}

bool FrameProcessor::isAccelerated() const
{
    QMutexLocker lock(&m_mutex);
    return m_initialised && !m_failed;
}

QList<QSize> FrameProcessor::warmUpSizes()
{
    return {QSize(16, 16), QSize(17, 16), QSize(16, 17), QSize(17, 17)};
}

// Must not hold the mutex itself: processFrame and isAccelerated each lock it, and it is not
// recursive, so a lock here would deadlock.
bool FrameProcessor::warmUp()
{
    FrameEditParams edit;
    edit.zoom = 2.0;
    for (const QSize &size : warmUpSizes()) {
        QImage probe(size, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::gray);
        processFrame(probe, size, edit);
        // The set-up happens in the first processFrame, so a missing context or a broken shader
        // ends the loop after the first size.
        if (!isAccelerated())
            return false;
    }
    return true;
}

QSize FrameProcessor::calculateSourceSize(const QSize &target, const FrameEditParams &params)
{
    if (target.isEmpty())
        return QSize(100, 100);
    // A target of 100 x 33 at zoom 1.5 gives 150 x 50, as 49.5 is rounded up. A zoom of 0.5 counts
    // as 1 and one of 5 as 3.
    const double factor = std::clamp(params.zoom, 1.0, 3.0);
    return QSize(int(std::ceil(target.width() * factor)), int(std::ceil(target.height() * factor)));
}

bool FrameProcessor::leavesPictureAsIs(const FrameEditParams &params)
{
    // The comparisons are exact, so a rotation of 360 still counts as an edit. Repeat counts,
    // custom colour and neon intensity are left out because the shader does not use them while the
    // types and the view option are 0.
    return params.zoom == 1.0 && params.posX == 0.0 && params.posY == 0.0 && params.rotate == 0.0
           && params.repX_type == 0 && params.repY_type == 0 && params.viewOption == 0;
}

QImage FrameProcessor::unedited(const QImage &picture, const QSize &target)
{
    // Size and pixel format equal those of render's result, so callers need not tell the two
    // apart.
    return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage FrameProcessor::processFrame(const QImage &image, const QSize &target,
                                    const FrameEditParams &params)
{
    QMutexLocker lock(&m_mutex);
    if (image.isNull() || target.isEmpty())
        return QImage();
    if (!m_initialised && !m_failed)
        initOpenGL();
    if (m_failed)
        return unedited(image, target);

    // Declared after the lock, so the context is released before the mutex is and the next caller
    // finds it free.
    CurrentContext current(m_context.get(), m_surface);
    // Unlike a failed set-up, this fallback and the two below leave m_failed alone: the next frame
    // tries the GPU again.
    if (!current.ok()) {
        qWarning() << "[FrameProcessor] could not make the context current; frames pass unedited";
        return unedited(image, target);
    }
    if (!ensureFramebuffer(target))
        return unedited(image, target);
    QImage result = render(image, target, params);
    return result.isNull() ? unedited(image, target) : result;
}

bool FrameProcessor::initOpenGL()
{
    m_failed = true; // until everything below worked
    if (m_surfaceHanded) {
        if (!m_surface || !m_surface->isValid()) {
            m_surface = nullptr;
            return false; // no surface was made on the GUI thread: plain scaling
        }
    } else {
        m_ownSurface = std::make_unique<QOffscreenSurface>();
        m_ownSurface->setFormat(coreFormat());
        m_ownSurface->create();
        m_surface = m_ownSurface.get();
    }
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(coreFormat());
    // Has to be set before create() to take effect. The global share context may be null, which
    // means no sharing; with sharing, moveGlObjects leaves the group where it is.
    m_context->setShareContext(QOpenGLContext::globalShareContext());
    if (!m_surface->isValid() || !m_context->create()) {
        qWarning() << "[FrameProcessor] no OpenGL context; frames pass unedited";
        cleanupOpenGL();
        return false;
    }
    const QSurfaceFormat made = m_context->format();
    // The pairs compare major first, then minor: 4.0 passes and 3.2 does not. OpenGL ES is turned
    // down whatever its version, since the shaders are written for desktop GLSL 330 core.
    if (m_context->isOpenGLES() || made.version() < qMakePair(3, 3)) {
        qWarning() << "[FrameProcessor] OpenGL 3.3 core is not available (got" << made.majorVersion()
                   << made.minorVersion() << "); frames pass unedited";
        cleanupOpenGL();
        return false;
    }
    CurrentContext current(m_context.get(), m_surface);
    if (!current.ok()) {
        qWarning() << "[FrameProcessor] could not make the context current; frames pass unedited";
        return false;
    }
    // Looks up the gl functions for the current context, so it has to follow makeCurrent and
    // precede the first gl call.
    initializeOpenGLFunctions();

    m_program = std::make_unique<QOpenGLShaderProgram>();
    if (!m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShaderSource())
        || !m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, m_fragmentShader)
        || !m_program->link()) {
        qWarning().noquote() << "[FrameProcessor] shader failed; frames pass unedited:" << m_program->log();
        // Dropped while the context is still current, so that the GL program can be freed with it.
        m_program.reset();
        return false;
    }

    m_vao = std::make_unique<QOpenGLVertexArrayObject>();
    m_vao->create();
    // The vertex array records the attribute set-up that follows, so drawFullScreenQuad only has
    // to bind it.
    m_vao->bind();
    m_vbo = std::make_unique<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    m_vbo->create();
    m_vbo->bind();
    m_vbo->allocate(kQuad.data(), int(sizeof(kQuad)));
    glEnableVertexAttribArray(0);
    // One vertex is four floats, 16 bytes. With a buffer bound the last argument is an offset into
    // it: position at byte 0, texture coordinate at byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void *>(2 * sizeof(float)));
    m_vbo->release();
    m_vao->release();

    m_initialised = true;
    m_failed = false;
    return true;
}

void FrameProcessor::cleanupOpenGL()
{
    // A context is made current only on its own thread; one that belongs elsewhere goes with its
    // GL objects unreleased (the driver frees them with the context).
    if (m_context && m_surface && m_context->thread() == QThread::currentThread()
        && m_context->makeCurrent(m_surface)) {
        m_fbo.reset();
        if (m_texture) {
            glDeleteTextures(1, &m_texture);
            m_texture = 0;
        }
        m_program.reset();
        if (m_vbo)
            m_vbo->destroy();
        if (m_vao)
            m_vao->destroy();
        m_context->doneCurrent();
    }
    // These resets matter when the context could not be made current; otherwise most of it is gone
    // already. The context goes after the wrappers that refer to it, and the surface after the
    // context that draws to it.
    m_fbo.reset();
    m_program.reset();
    m_vbo.reset();
    m_vao.reset();
    m_texture = 0;
    m_textureSize = QSize();
    m_context.reset();
    // A handed surface stays with its owner; only the processor's own one goes.
    if (!m_surfaceHanded)
        m_surface = nullptr;
    m_ownSurface.reset();
    // m_failed stays as it is, so an initOpenGL that failed and cleaned up is not tried again.
    m_initialised = false;
}

bool FrameProcessor::ensureFramebuffer(const QSize &size)
{
    if (m_fbo && m_fbo->size() == size)
        return true;
    // The old framebuffer goes first, so the two never take memory together. If the new one fails,
    // m_fbo stays null and the next call tries again. The context must be current.
    m_fbo.reset();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGBA8);
    auto fbo = std::make_unique<QOpenGLFramebufferObject>(size, format);
    if (!fbo->isValid()) {
        qWarning() << "[FrameProcessor] framebuffer of" << size << "failed; frame passes unedited";
        return false;
    }
    m_fbo = std::move(fbo);
    return true;
}

void FrameProcessor::uploadTexture(const QImage &picture)
{
    // This format holds the bytes in the order R, G, B, A that the upload names, and undoes
    // premultiplication, so the shader computes on straight colour.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    if (!m_texture || m_textureSize != rgba.size()) {
        if (m_texture)
            glDeleteTextures(1, &m_texture);
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; without them and without this line the
        // texture would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_MIRRORED_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_MIRRORED_REPEAT);
        m_textureSize = rgba.size();
    }
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rgba.width(), rgba.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.constBits());
}

void FrameProcessor::drawFullScreenQuad()
{
    m_vao->bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_vao->release();
}

QImage FrameProcessor::render(const QImage &picture, const QSize &target, const FrameEditParams &params)
{
    m_fbo->bind();
    glViewport(0, 0, target.width(), target.height());
    // With blending off, the shader's alpha reaches the framebuffer unchanged.
    glDisable(GL_BLEND);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glActiveTexture(GL_TEXTURE0);
    uploadTexture(picture);
    m_program->bind();
    // A sampler takes the number of the texture unit, here the one activated above, not the
    // texture's name.
    m_program->setUniformValue("screenTexture", 0);
    m_program->setUniformValue("u_resolution", QVector2D(target.width(), target.height()));
    // The source's size, not the target's: blur and edge views step by whole source texels.
    m_program->setUniformValue("u_imgSize", QVector2D(picture.width(), picture.height()));
    m_program->setUniformValue("u_zoom", float(params.zoom));
    m_program->setUniformValue("u_pos", QVector2D(float(params.posX), float(params.posY)));
    m_program->setUniformValue("u_rotate", float(params.rotate));
    m_program->setUniformValue("u_repX_type", params.repX_type);
    m_program->setUniformValue("u_repX_val", params.repX_val);
    m_program->setUniformValue("u_repY_type", params.repY_type);
    m_program->setUniformValue("u_repY_val", params.repY_val);
    m_program->setUniformValue("u_viewOption", params.viewOption);
    m_program->setUniformValue("u_customColor",
                               QVector3D(float(params.customColor.redF()), float(params.customColor.greenF()),
                                         float(params.customColor.blueF())));
    m_program->setUniformValue("u_neonIntensity", float(params.neonIntensity));
    drawFullScreenQuad();
    m_program->release();
    glBindTexture(GL_TEXTURE_2D, 0);

    // The shader writes straight (non-premultiplied) colour; rows come bottom-up.
    QImage bottomUp(target, QImage::Format_RGBA8888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Reads from the bound framebuffer, so it must come before m_fbo->release(), and waits until
    // the drawing is done.
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.bits());
    // An error flag stays set until it is read, so this also catches failures of the upload and
    // the draw above.
    const GLenum error = glGetError();
    m_fbo->release();
    if (error != GL_NO_ERROR) {
        qWarning() << "[FrameProcessor] OpenGL error" << error << "; frame passes unedited";
        return QImage();
    }
    // The flip puts the top row first. The conversion premultiplies: (200, 100, 50) at alpha 128
    // becomes about (100, 50, 25).
    return bottomUp.mirrored(false, true).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace ilo

#include "moc_frameprocessor.cpp"
