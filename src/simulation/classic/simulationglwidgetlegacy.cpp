/*
 * Paints the LED scene with QPainter into a half-float framebuffer, then draws that texture as one
 * quad through a fragment shader, either onto the widget or into a second framebuffer that is read
 * back for export. The setters store geometry, colours and background under the mutex, and the
 * painting code takes the same mutex to read them; zoom, pan and the effect fields are outside it.
 * Both paths need the program that initializeGL links. The export path uses its own targets and
 * its own fit, so it leaves the view's zoom and pan alone.
 */
#include "simulationglwidgetlegacy.h"

#include "simulation/feed/simviewgeometry.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

// The quad's corners are already clip coordinates, so they pass through without a matrix.
const char *const kVertexShaderSource = R"(#version 150
in vec2 position;
in vec2 texCoord;
out vec2 vTexCoord;
void main()
{
    vTexCoord = texCoord;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Order matters: distortion moves the sample point first, and points pushed outside the texture
// turn black. With distortion 1 the corner offset (0.5, 0.5) is scaled by 1.25 and lands at 1.125,
// hence a black corner. Red and blue are then sampled apart, further towards the edges: at the
// middle of the right edge with aberration 10 the offset is 0.5 * 0.5 * 10 * 0.02 = 0.05. Tone
// mapping brings values above 1 back into range before scanlines, vignette and grain, and gamma
// comes last.
const char *const kFragmentShaderSource = R"(#version 150
in vec2 vTexCoord;
out vec4 fragColor;
uniform sampler2D textureSampler;
uniform float aberrationInfo;
uniform float noiseInfo;
uniform float gammaInfo;
uniform float vignetteInfo;
uniform float distortionInfo;
uniform float scanlineInfo;
uniform float timeInfo;
void main()
{
    vec2 uv = vTexCoord;
    if (distortionInfo > 0.0) {
        vec2 c = uv - 0.5;
        uv = 0.5 + c * (1.0 + dot(c, c) * distortionInfo * 0.5);
    }
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    float d = distance(uv, vec2(0.5));
    vec2 o = (uv - 0.5) * d * aberrationInfo * 0.02;
    vec3 colour = vec3(texture(textureSampler, uv - o).r, texture(textureSampler, uv).g,
                       texture(textureSampler, uv + o).b);
    vec3 x = colour * 1.2;
    colour = clamp(x * (2.51 * x + 0.03) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
    if (scanlineInfo > 0.0) {
        float s = sin(uv.y * 1200.0 + timeInfo * 2.0) * 0.5 + 0.5;
        colour *= 1.0 - s * scanlineInfo * 0.15;
    }
    if (vignetteInfo > 0.0)
        colour *= 1.0 - smoothstep(0.4, 1.4 - vignetteInfo * 0.6, d);
    if (noiseInfo > 0.0) {
        float w = fract(sin(dot(uv + timeInfo, vec2(12.9898, 78.233))) * 43758.5453123) * noiseInfo;
        colour = mix(colour, colour + w, 0.3);
    }
    fragColor = vec4(pow(max(colour, vec3(0.0)), vec3(1.0 / gammaInfo)), 1.0);
}
)";

// Needs a current GL context. The stencil attachment serves QPainter, whose GL engine uses it for
// clipping and complex paths; the float format lets additive glows exceed 1.0 until the shader
// tone-maps them.
std::unique_ptr<QOpenGLFramebufferObject> makeTarget(int width, int height)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(0x881A); // GL_RGBA16F
    return std::make_unique<QOpenGLFramebufferObject>(width, height, format);
}

} // namespace

SimulationGLWidgetLegacy::SimulationGLWidgetLegacy(QWidget *parent)
    : QOpenGLWidget(parent)
    , m_vbo(QOpenGLBuffer::VertexBuffer)
{
    QSurfaceFormat surface = format();
    // Interval 0 keeps buffer swaps from waiting for the display's refresh.
    surface.setSwapInterval(0);
    setFormat(surface);
    setFocusPolicy(Qt::StrongFocus);
    effectClock.start();
}

// Without a context no GL object was ever created. Otherwise the context must be current while
// they are freed, so the export targets are reset here and not left to their member destructors,
// which run after doneCurrent().
SimulationGLWidgetLegacy::~SimulationGLWidgetLegacy()
{
    if (!context())
        return;
    makeCurrent();
    delete m_sceneFbo;
    m_exportScene.reset();
    m_exportEffect.reset();
    delete m_program;
    m_vbo.destroy();
    m_vao.destroy();
    doneCurrent();
}

// Stores the geometry without requesting a repaint. The polygon count set here is what
// updateColors() measures its list against.
void SimulationGLWidgetLegacy::setLedData(const QList<QPolygonF> &polygons,
                                          const QList<QPointF> &centres)
{
    QMutexLocker lock(&mutex);
    scene.polygons = polygons;
    scene.centers = centres;
}

void SimulationGLWidgetLegacy::updateColors(const QList<QColor> &colors)
{
    {
        // The inner scope releases the mutex before update(). A list of the wrong length, say 299
        // colours for 300 polygons, returns early and the previous colours stay.
        QMutexLocker lock(&mutex);
        if (colors.size() != scene.polygons.size())
            return;
        scene.colors = colors;
    }
    update();
}

void SimulationGLWidgetLegacy::setBackground(const QImage &image)
{
    {
        QMutexLocker lock(&mutex);
        // Another patch (another area): the view fits it again, even after a zoom or a pan.
        if (image.size() != scene.background.size())
            followsFit = true;
        scene.background = image;
    }
    update();
}

QList<QColor> SimulationGLWidgetLegacy::colors() const
{
    QMutexLocker lock(&mutex);
    return scene.colors;
}

QList<QPointF> SimulationGLWidgetLegacy::centres() const
{
    QMutexLocker lock(&mutex);
    return scene.centers;
}

QImage SimulationGLWidgetLegacy::backgroundImage() const
{
    QMutexLocker lock(&mutex);
    return scene.background;
}

// Only the settings the painter needs; the others reach the shader through setEffectUniforms().
classicsim::Effects SimulationGLWidgetLegacy::effects() const
{
    classicsim::Effects fx;
    fx.bloom = bloom;
    fx.luminousPower = luminousPower;
    fx.coreSize = coreSize;
    fx.glare = glare;
    fx.blackLevel = blackLevel;
    fx.colorTemperature = colorTemperature;
    return fx;
}

// Holds the mutex for the whole drawing, so a setter on another thread waits until it ends. The
// mutex is not recursive: callers must have released it.
void SimulationGLWidgetLegacy::drawSceneContent(QPainter &painter)
{
    QMutexLocker lock(&mutex);
    classicsim::drawScene(painter, scene, effects());
}

void SimulationGLWidgetLegacy::initializeGL()
{
    initializeOpenGLFunctions();
    auto program = std::make_unique<QOpenGLShaderProgram>();
    // On failure m_program stays null: the widget is then only cleared to black, and exports
    // return a null image.
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShaderSource) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShaderSource) ||
        !program->link()) {
        qWarning() << "Classic simulation shaders failed:" << program->log();
        return;
    }
    m_program = program.release();
    // Four corners in triangle strip order, each as x, y, u, v. v = 0 sits at the bottom, matching
    // GL's texture origin.
    static const float quad[16] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
    m_vao.create();
    // The attribute setup below is recorded in the bound vertex array, so drawQuad() only has to
    // bind that again.
    QOpenGLVertexArrayObject::Binder binder(&m_vao);
    m_vbo.create();
    m_vbo.bind();
    m_vbo.allocate(quad, sizeof(quad));
    m_program->bind();
    const int position = m_program->attributeLocation("position");
    const int texCoord = m_program->attributeLocation("texCoord");
    m_program->enableAttributeArray(position);
    // One corner takes 4 floats, 16 bytes: the position starts at byte 0, the texture coordinate
    // at byte 8.
    m_program->setAttributeBuffer(position, GL_FLOAT, 0, 2, 16);
    m_program->enableAttributeArray(texCoord);
    m_program->setAttributeBuffer(texCoord, GL_FLOAT, 8, 2, 16);
    m_program->release();
    m_vbo.release();
    glClearColor(0, 0, 0, 1);
}

void SimulationGLWidgetLegacy::resizeGL(int w, int h)
{
    delete m_sceneFbo;
    m_sceneFbo = nullptr;
    if (w > 0 && h > 0)
        m_sceneFbo = makeTarget(w, h).release();
}

void SimulationGLWidgetLegacy::drawSceneToFbo()
{
    if (!m_sceneFbo)
        return;
    // Refitting on each paint is what makes the view follow resizes and new backgrounds.
    if (followsFit)
        fitToArea();
    m_sceneFbo->bind();
    glViewport(0, 0, m_sceneFbo->width(), m_sceneFbo->height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    {
        // The paint device draws into whichever framebuffer is bound, so the painter must end
        // inside this scope, before the default one is bound again.
        QOpenGLPaintDevice device(m_sceneFbo->size());
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Translate before scale puts scene point s at pan + zoom * s; wheelEvent() relies on
        // this.
        painter.translate(pan);
        painter.scale(zoom, zoom);
        drawSceneContent(painter);
    }
    m_sceneFbo->bindDefault();
}

void SimulationGLWidgetLegacy::setEffectUniforms(float time)
{
    m_program->setUniformValue("textureSampler", 0);
    m_program->setUniformValue("aberrationInfo", aberration);
    m_program->setUniformValue("noiseInfo", noise);
    // The shader raises colours to 1 / gammaInfo, so the floor of 0.1 prevents a division by zero.
    // A gamma of 1.7 gives 0.773 and an exponent of about 1.29.
    m_program->setUniformValue("gammaInfo", std::max(0.1f, gamma / 2.2f));
    m_program->setUniformValue("vignetteInfo", vignette);
    m_program->setUniformValue("distortionInfo", distortion);
    m_program->setUniformValue("scanlineInfo", scanlines);
    m_program->setUniformValue("timeInfo", time);
}

void SimulationGLWidgetLegacy::drawQuad()
{
    QOpenGLVertexArrayObject::Binder binder(&m_vao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void SimulationGLWidgetLegacy::drawQuadEffect()
{
    // A QOpenGLWidget renders into its own framebuffer, which is not 0.
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    glViewport(0, 0, width(), height());
    glClear(GL_COLOR_BUFFER_BIT);
    if (!m_program || !m_sceneFbo)
        return;
    m_program->bind();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_sceneFbo->texture());
    // Wrapping every hour keeps the time at or below 5400, so a float still resolves small steps.
    // 2000 ms becomes 3.0.
    setEffectUniforms(float(effectClock.elapsed() % 3600000) * 0.0015f);
    drawQuad();
    m_program->release();
}

void SimulationGLWidgetLegacy::paintGL()
{
    QElapsedTimer timer;
    timer.start();
    drawSceneToFbo();
    drawQuadEffect();
    // Measures the time spent issuing the work on the CPU; the GPU may finish later.
    emit frameRendered(double(timer.nsecsElapsed()) / 1e6);
}

QImage SimulationGLWidgetLegacy::grabFrameForExport(int width, int height, float time)
{
    if (width <= 0 || height <= 0 || !context() || !context()->isValid() || !m_program)
        return QImage();
    makeCurrent();
    // Both targets are replaced together, so checking the size of one is enough.
    if (!m_exportScene || m_exportScene->size() != QSize(width, height)) {
        m_exportScene = makeTarget(width, height);
        m_exportEffect = makeTarget(width, height);
    }
    QOpenGLFramebufferObject *scenePass = m_exportScene.get();
    scenePass->bind();
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    {
        QOpenGLPaintDevice device(QSize(width, height));
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QRectF rect;
        {
            // Locked only for the rectangle, because drawSceneContent() takes the same mutex
            // again.
            QMutexLocker lock(&mutex);
            rect = classicsim::sceneRect(scene);
        }
        painter.setTransform(classicsim::fitTransform(QSize(width, height), rect));
        drawSceneContent(painter);
    }
    // Every effect uniform is set here, so an export from a window never painted on screen
    // still gets the window's settings.
    QOpenGLFramebufferObject *effectPass = m_exportEffect.get();
    effectPass->bind();
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    m_program->bind();
    setEffectUniforms(time);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scenePass->texture());
    drawQuad();
    m_program->release();
    // Read back into the picture kept for the export (RGBA, 8 bits a channel), then turned top
    // row first in place: no frame-sized buffer is taken anew for a frame.
    if (m_exportPicture.size() != QSize(width, height))
        m_exportPicture = QImage(width, height, QImage::Format_RGBA8888);
    // bits() detaches: if a caller still holds the previous picture, this costs a copy and theirs
    // stays intact.
    uchar *bits = m_exportPicture.bits();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bits);
    const qsizetype row = m_exportPicture.bytesPerLine();
    // GL delivers the bottom row first. Rows are swapped in pairs towards the middle; with height
    // 5 that is 0 and 4, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bits + top * row, bits + (top + 1) * row, bits + bottom * row);
    QOpenGLFramebufferObject::bindDefault();
    doneCurrent();
    return m_exportPicture;
}

void SimulationGLWidgetLegacy::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton)
        return;
    lastMousePos = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void SimulationGLWidgetLegacy::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        setCursor(Qt::ArrowCursor);
}

void SimulationGLWidgetLegacy::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::MiddleButton))
        return;
    const QPoint p = event->position().toPoint();
    // Pan is in widget pixels, so the picture follows the cursor one to one at any zoom.
    pan += QPointF(p - lastMousePos);
    lastMousePos = p;
    // Otherwise the next paint would fit the scene again and undo the pan.
    followsFit = false;
    update();
}

void SimulationGLWidgetLegacy::wheelEvent(QWheelEvent *event)
{
    const float old = zoom;
    if (event->angleDelta().y() > 0)
        zoom *= 1.15f;
    else
        zoom = std::max(0.1f, zoom / 1.15f);
    const QPointF p = event->position();
    // Keeps the scene point under the cursor in place. From zoom 1 to 1.15 with p = 100 and pan =
    // 0, pan becomes -15, and scene point 100 still lands at -15 + 115 = 100. Using the actual
    // ratio keeps this right when zoom stops at 0.1.
    pan = p - (p - pan) * double(zoom / old);
    followsFit = false;
    update();
}

void SimulationGLWidgetLegacy::fitToArea()
{
    QRectF area;
    {
        QMutexLocker lock(&mutex);
        area = classicsim::sceneRect(scene);
    }
    const SimViewFit fit = fitSimView(area, QSizeF(size()));
    zoom = float(fit.zoom);
    pan = fit.pan;
}

#include "moc_simulationglwidgetlegacy.cpp"
