/*
 * LED outlines, levels and the background image are stored under a mutex with a dirty flag, and
 * the storing calls issue no GL commands. paintGL and renderFrameForExport each upload what is
 * dirty through syncGpuData, size their own set of render targets and then run renderPipeline. The
 * look fields, physics and group segments are read at draw time without that mutex. initializeGL
 * has to succeed first: m_programsOk guards both frame paths. Mouse input changes just zoom, pan
 * and the flag that keeps the view fitted.
 */
#include "simulationglwidget.h"

#include "simulationshaders.h"
#include "simulation/feed/simviewgeometry.h"

#include <QDebug>
#include <QHash>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// One table serves all widgets of the process. As a function-local static it is built on first
// use, so an override can be registered before any widget exists.
QHash<QString, QByteArray> &fragmentOverrides()
{
    static QHash<QString, QByteArray> overrides;
    return overrides;
}

// Takes the list by value because sorting reorders it. With an even count the upper middle element
// is returned: {1, 2, 3, 4} gives index 2, so 3. An empty list gives 0.
float medianOf(QList<float> sizes)
{
    if (sizes.isEmpty())
        return 0.0f;
    std::sort(sizes.begin(), sizes.end());
    return sizes.at(sizes.size() / 2);
}

float distance(const QPointF &a, const QPointF &b)
{
    return float(std::hypot(a.x() - b.x(), a.y() - b.y()));
}

} // namespace

// The key has to equal a name in the source table of buildPrograms, such as "led"; another key is
// stored but finds no program. Programs already built keep their shader.
void SimulationGLWidget::setFragmentSourceOverride(const QString &program, const QByteArray &source)
{
    if (source.isEmpty())
        fragmentOverrides().remove(program);
    else
        fragmentOverrides().insert(program, source);
}

SimulationGLWidget::SimulationGLWidget(QWidget *parent) : QOpenGLWidget(parent)
{
    // The format has to be set before the widget gets its context. A swap interval of 0 asks for
    // buffer swaps that do not wait for the vertical refresh.
    QSurfaceFormat fmt = format();
    fmt.setSwapInterval(0);
    setFormat(fmt);
    setFocusPolicy(Qt::StrongFocus);
    m_clock.start();
}

// GL objects can be deleted only while their context is current, and the base class takes the
// context down after this body, so the clean-up belongs here. Without a context initializeGL has
// not run and there is nothing to free.
SimulationGLWidget::~SimulationGLWidget()
{
    if (!context())
        return;
    makeCurrent();
    releaseTargets(m_screenTargets);
    releaseTargets(m_exportTargets);
    delete m_backgroundTexture;
    m_backgroundTexture = nullptr;
    for (QOpenGLShaderProgram *&program : m_programs) {
        delete program;
        program = nullptr;
    }
    // Buffers and vertex arrays exist only if buildStaticGeometry ran, which depends on this flag.
    // The counts 5 and 3 must match the two lists.
    if (m_programsOk) {
        const unsigned int buffers[] = {m_quadVbo, m_bgVbo, m_cornerVbo, m_instanceVbo, m_levelVbo};
        glDeleteBuffers(5, buffers);
        const unsigned int arrays[] = {m_quadVao, m_bgVao, m_ledVao};
        glDeleteVertexArrays(3, arrays);
    }
    doneCurrent();
}

// ---- data -----------------------------------------------------------------------------------

void SimulationGLWidget::setLedData(const QList<QPolygonF> &polygons, const QList<QPointF> &centres)
{
    {
        QMutexLocker lock(&m_dataMutex);
        // The polygons decide the LED count; the list of centres may be shorter.
        const int n = int(polygons.size());
        m_ledCount = n;
        // Ten floats per LED: x and y of four corners, then a direction vector. syncGpuData
        // divides by this 10 and drawLedPass uses a stride of 40 bytes, so the layout can only
        // change in all three places together.
        m_instanceData.resize(qsizetype(10) * n);
        m_ledSizes.resize(n);
        // Degenerate outlines are left out, so that LEDs of size zero do not pull the median down.
        QList<float> forMedian;
        auto centreAt = [&](int i) {
            return i < centres.size() ? centres.at(i) : polygons.at(i).boundingRect().center();
        };
        for (int i = 0; i < n; ++i) {
            const QPolygonF &poly = polygons.at(i);
            QPointF p[4];
            float size = 0.0f;
            // The size is the longer of two adjacent edges, which does not change with rotation: a
            // square of side 10 turned by 45 degrees still gives 10, where its bounding box would
            // give about 14.1. Points after the fourth are ignored, so a closing point does no
            // harm.
            if (poly.size() >= 4) {
                for (int k = 0; k < 4; ++k)
                    p[k] = poly.at(k);
                size = std::max(distance(p[0], p[1]), distance(p[1], p[2]));
            } else {
                // With fewer than four points the bounding box stands in, its corners listed in
                // order around the box as the strip order in buildStaticGeometry expects. An empty
                // polygon yields size 0 with its corners at the origin.
                const QRectF r = poly.boundingRect();
                p[0] = r.topLeft();
                p[1] = r.topRight();
                p[2] = r.bottomRight();
                p[3] = r.bottomLeft();
                size = float(std::max(r.width(), r.height()));
            }
            m_ledSizes[i] = size;
            if (size > 1e-4f)
                forMedian.append(size);

            // The direction follows the chain of LEDs through the neighbours in list order. It
            // stays (1, 0) for a single LED or when no usable neighbour remains, and is not
            // normalised here.
            QPointF dir(1, 0);
            if (n >= 2) {
                const QPointF c = centreAt(i);
                bool hasNext = i + 1 < n;
                bool hasPrev = i > 0;
                const float nextD = hasNext ? distance(centreAt(i + 1), c) : 0.0f;
                const float prevD = hasPrev ? distance(c, centreAt(i - 1)) : 0.0f;
                // A neighbour more than three times as far away as the other one is treated as a
                // jump in the chain. With the previous LED at 10 and the next at 50, 50 > 30 drops
                // the next one and the direction comes from the previous alone. Both cannot be
                // dropped by this test at once.
                if (hasNext && hasPrev) {
                    const bool dropNext = nextD > 3.0f * prevD;
                    const bool dropPrev = prevD > 3.0f * nextD;
                    hasNext = !dropNext;
                    hasPrev = !dropPrev;
                }
                if (hasNext && nextD < 1e-4f)
                    hasNext = false;
                if (hasPrev && prevD < 1e-4f)
                    hasPrev = false;
                // The sum is half the way from the previous centre to the next: centres (0,0),
                // (10,0) and (20,10) give (10,5), a smoothed direction at a bend.
                if (hasNext && hasPrev)
                    dir = ((c - centreAt(i - 1)) + (centreAt(i + 1) - c)) * 0.5;
                else if (hasNext)
                    dir = centreAt(i + 1) - c;
                else if (hasPrev)
                    dir = c - centreAt(i - 1);
            }
            float *out = m_instanceData.data() + qsizetype(10) * i;
            for (int k = 0; k < 4; ++k) {
                out[2 * k] = float(p[k].x());
                out[2 * k + 1] = float(p[k].y());
            }
            out[8] = float(dir.x());
            out[9] = float(dir.y());
        }
        m_medianLedSize = medianOf(forMedian);
        // Levels are left as they are. If the LED count changed, syncGpuData limits drawing to
        // LEDs that have both geometry and levels until updateLevels brings a list of the new
        // length.
        m_geometryDirty = true;
    }
    update();
}

// Expects eight 16-bit values per LED. A list that does not fit the current LED count is dropped
// without a repaint, so setLedData has to come before the levels of a new layout.
void SimulationGLWidget::updateLevels(const QList<quint16> &levels)
{
    {
        QMutexLocker lock(&m_dataMutex);
        if (levels.size() != qsizetype(8) * m_ledCount)
            return;
        // The same levels again repaint the same picture (the levels' own update is pending or
        // done), unless the picture moves on with the clock.
        if (levels == m_levels && !followsTheClock())
            return;
        m_levels = levels;
        m_levelsDirty = true;
    }
    update();
}

// updateLevels calls this while holding m_dataMutex, which is not recursive: taking the lock in
// here would deadlock.
bool SimulationGLWidget::followsTheClock() const
{
    // The thresholds of the passes and the shaders: grain above 0, a trail above 0.001, a PWM
    // phase where a segment has both a PWM rate and a shutter time.
    if (noise > 0.0f || persistence > 0.001f)
        return true;
    const auto flickers = [](const SimLedGpuModel &m) { return m.pwmHz > 0.0f && m.shutterMs > 0.0f; };
    // The widget-wide model counts only when there are no group segments, the same choice
    // buildDrawSegments makes.
    if (m_groupSegments.isEmpty())
        return flickers(m_physics);
    return std::any_of(m_groupSegments.begin(), m_groupSegments.end(),
                       [&](const SimGroupSegment &s) { return flickers(s.model); });
}

void SimulationGLWidget::setPhysics(const SimLedGpuModel &model)
{
    m_physics = model;
    update();
}

// A non-empty list replaces the widget-wide model and the per-segment look fields when drawing; an
// empty list brings them back. Ranges are not checked here but clipped in drawLedPass.
void SimulationGLWidget::setGroupSegments(const QList<SimGroupSegment> &segments)
{
    m_groupSegments = segments;
    update();
}

// Gives the median LED size within a range of LEDs, or the median over the whole layout when the
// range holds no usable size.
float SimulationGLWidget::groupRefDim(int start, int count) const
{
    QMutexLocker lock(&m_dataMutex);
    const int n = int(m_ledSizes.size());
    // Clips the range to the existing LEDs. With 10 LEDs, start 8 and count 5 give lo 8 and hi 10,
    // so two LEDs are measured; a negative count gives an empty range.
    const int lo = std::clamp(start, 0, n);
    const int hi = std::clamp(lo + std::max(0, count), lo, n);
    QList<float> sizes;
    for (int i = lo; i < hi; ++i) {
        if (m_ledSizes.at(i) > 1e-4f)
            sizes.append(m_ledSizes.at(i));
    }
    return sizes.isEmpty() ? m_medianLedSize : medianOf(sizes);
}

float SimulationGLWidget::medianLedSize() const
{
    QMutexLocker lock(&m_dataMutex);
    return m_medianLedSize;
}

// The list is copied under the lock, so a later setLedData does not alter what the caller holds.
QList<float> SimulationGLWidget::instanceData() const
{
    QMutexLocker lock(&m_dataMutex);
    return m_instanceData;
}

// Returns an invalid size until an export frame has made the targets, and again after
// releaseExportTargets.
QSize SimulationGLWidget::exportStreakSize() const
{
    return m_exportTargets.streakSum ? m_exportTargets.streakSum->size() : QSize();
}

void SimulationGLWidget::setBackground(const QImage &image)
{
    {
        QMutexLocker lock(&m_dataMutex);
        // A null image removes the background: syncGpuData then deletes the old texture without
        // making a new one, and the background pass is skipped.
        m_background = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888);
        // Another patch (another area): the view fits it again, even after a zoom or a pan.
        if (m_background.size() != m_backgroundSize)
            m_followsFit = true;
        m_backgroundSize = m_background.size();
        m_backgroundDirty = true;
    }
    update();
}

// ---- camera ---------------------------------------------------------------------------------

void SimulationGLWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        m_lastMousePos = event->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
}

void SimulationGLWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        setCursor(Qt::ArrowCursor);
}

void SimulationGLWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::MiddleButton))
        return;
    const QPoint position = event->position().toPoint();
    // Pan is kept in logical pixels, so the picture moves one to one with the cursor; paintGL
    // scales it to device pixels.
    pan += QPointF(position - m_lastMousePos);
    m_lastMousePos = position;
    m_followsFit = false;
    update();
}

void SimulationGLWidget::wheelEvent(QWheelEvent *event)
{
    const float old = zoom;
    // The floor of 0.1 keeps zooming out from approaching zero, which would spoil the division by
    // the old zoom at the next wheel step.
    zoom = event->angleDelta().y() > 0 ? zoom * 1.15f : std::max(0.1f, zoom / 1.15f);
    const QPointF cursor = event->position();
    // Keeps the scene point under the cursor in place, with screen = scene * zoom + pan. With pan
    // 100, cursor 300 and zoom going from 1 to 1.15, pan becomes 300 - 200 * 1.15 = 70, and scene
    // point 200 lands on 70 + 230 = 300 again.
    pan = cursor - (cursor - pan) * double(zoom / old);
    m_followsFit = false;
    update();
}

// ---- GL set-up --------------------------------------------------------------------------------

void SimulationGLWidget::initializeGL()
{
    // Resolves the GL entry points for the current context, so it has to precede every gl call of
    // this class.
    initializeOpenGLFunctions();
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    // On failure no geometry is built; paintGL then just clears to black and the export returns
    // false.
    m_programsOk = buildPrograms();
    if (m_programsOk)
        buildStaticGeometry();
}

// Goes on after a failure, so one run logs each broken shader. A failed program leaves a null slot
// and makes the result false.
bool SimulationGLWidget::buildPrograms()
{
    using namespace SimShaders;
    struct Source
    {
        const char *name;
        const char *vs;
        const char *fs;
    };
    // The order must follow the Program enum, because the same index selects the source here and
    // the slot in m_programs.
    const Source sources[ProgramCount] = {
        {"background", kBgVS, kBgFS}, {"led", kLedVS, kLedFS},
        {"bright", kFsQuadVS, kBrightFS}, {"down", kFsQuadVS, kDownFS},
        {"up", kFsQuadVS, kUpFS}, {"streak", kFsQuadVS, kStreakFS},
        {"add", kFsQuadVS, kAddFS}, {"history", kFsQuadVS, kHistoryFS},
        {"composite", kFsQuadVS, kCompositeFS},
    };
    bool all = true;
    for (int i = 0; i < ProgramCount; ++i) {
        const QString name = QString::fromLatin1(sources[i].name);
        const QByteArray fs = fragmentOverrides().value(name, QByteArray(sources[i].fs));
        auto *program = new QOpenGLShaderProgram;
        // The chain stops at the first failing step, so the log printed below belongs to that
        // step.
        const bool ok = program->addShaderFromSourceCode(QOpenGLShader::Vertex, sources[i].vs)
            && program->addShaderFromSourceCode(QOpenGLShader::Fragment, fs) && program->link();
        if (!ok) {
            qWarning().noquote() << "[Sim] Shader could not be compiled:" << name << program->log();
            delete program;
            program = nullptr;
            all = false;
        }
        m_programs[size_t(i)] = program;
    }
    return all;
}

void SimulationGLWidget::buildStaticGeometry()
{
    glGenVertexArrays(1, &m_quadVao);
    glGenVertexArrays(1, &m_bgVao);
    glGenVertexArrays(1, &m_ledVao);
    glGenBuffers(1, &m_quadVbo);
    glGenBuffers(1, &m_bgVbo);
    glGenBuffers(1, &m_cornerVbo);
    glGenBuffers(1, &m_instanceVbo);
    glGenBuffers(1, &m_levelVbo);

    // Four floats per vertex: clip-space position, then texture coordinate, which is why the
    // stride is 16 bytes and the second attribute starts at byte 8.
    const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
    glBindVertexArray(m_quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void *>(8));

    const float unit[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glBindVertexArray(m_bgVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_bgVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(unit), unit, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);

    // Corner numbers in triangle-strip order. The outline is stored going round, so 0, 1, 2, 3
    // would give overlapping triangles and leave part of the LED uncovered; 0, 1, 3, 2 covers it.
    const float corners[] = {0, 1, 3, 2};
    glBindVertexArray(m_ledVao);
    glBindBuffer(GL_ARRAY_BUFFER, m_cornerVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 1, GL_FLOAT, GL_FALSE, 4, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m_levelVbo);
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_DYNAMIC_DRAW);
    // These attributes advance once per LED instead of once per corner. Their pointers are set in
    // drawLedPass, since each segment starts at a different offset.
    for (int a : {1, 2, 3, 4, 5, 6, 7}) {
        glEnableVertexAttribArray(GLuint(a));
        glVertexAttribDivisor(GLuint(a), 1);
    }
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Needs a current context. Screen and export share these buffers and flags, so whichever renders
// first uploads for both.
void SimulationGLWidget::syncGpuData()
{
    QMutexLocker lock(&m_dataMutex);
    if (m_geometryDirty) {
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_instanceData.size() * 4),
                     m_instanceData.constData(), GL_DYNAMIC_DRAW);
        m_geometryDirty = false;
    }
    if (m_levelsDirty) {
        glBindBuffer(GL_ARRAY_BUFFER, m_levelVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_levels.size() * 2), m_levels.constData(),
                     GL_DYNAMIC_DRAW);
        m_levelsDirty = false;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Draws just the LEDs that have both geometry and levels: outlines for 150 LEDs with 800 level
    // values give 100 instances, and no levels at all give 0.
    m_instanceCount = int(std::min(m_instanceData.size() / 10, m_levels.size() / 8));
    m_gpuRefDim = m_medianLedSize;
    if (m_backgroundDirty) {
        delete m_backgroundTexture;
        m_backgroundTexture = nullptr;
        if (!m_background.isNull()) {
            m_backgroundTexture = new QOpenGLTexture(m_background);
            m_backgroundTexture->setMinificationFilter(QOpenGLTexture::Linear);
            m_backgroundTexture->setMagnificationFilter(QOpenGLTexture::Linear);
            // Without clamping, linear filtering at the border would mix in pixels from the
            // opposite edge.
            m_backgroundTexture->setWrapMode(QOpenGLTexture::ClampToEdge);
        }
        m_backgroundDirty = false;
    }
}

// The caller owns the returned object. `extra` adds colour attachments of the same size; the
// floating format keeps light values above 1 that 8 bits would cut off.
QOpenGLFramebufferObject *SimulationGLWidget::makeFbo(int width, int height, bool floating,
                                                       int extra)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::NoAttachment);
    format.setInternalTextureFormat(floating ? GL_RGBA16F : GL_RGBA8);
    auto *fbo = new QOpenGLFramebufferObject(width, height, format);
    for (int i = 0; i < extra; ++i)
        fbo->addColorAttachment(width, height, floating ? GL_RGBA16F : GL_RGBA8);
    for (GLuint texture : fbo->textures()) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    fbo->bind();
    if (extra > 0) {
        QList<GLenum> buffers;
        for (int i = 0; i <= extra; ++i)
            buffers.append(GLenum(GL_COLOR_ATTACHMENT0 + i));
        // Enables each attachment for writing, so that the clear below reaches the extra ones as
        // well.
        glDrawBuffers(GLsizei(buffers.size()), buffers.constData());
    }
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A QOpenGLWidget draws into a framebuffer of its own, so binding 0 would be wrong here.
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
    return fbo;
}

// Keeps matching targets, and with them the light trail, from frame to frame. Another size frees
// the whole set and starts over without history.
void SimulationGLWidget::ensureTargets(PipelineTargets &t, int width, int height, bool withOutput)
{
    if (t.width == width && t.height == height && t.scene && (!withOutput || t.output))
        return;
    releaseTargets(t);
    t.width = width;
    t.height = height;
    t.scene = makeFbo(width, height, true, 1);
    const QList<GLuint> textures = t.scene->textures();
    t.emissiveTexture = textures.size() > 1 ? textures.at(1) : textures.value(0);
    t.history[0] = makeFbo(width, height, true, 0);
    t.history[1] = makeFbo(width, height, true, 0);
    t.historyIndex = 0;
    t.historyValid = false;
    int w = std::max(1, width / 2);
    int h = std::max(1, height / 2);
    // Each level halves the one before, for up to six levels, and the first level with a side
    // below 17 is the last. A 200 x 100 frame gives 100 x 50, 50 x 25 and 25 x 12, so three
    // levels.
    for (int level = 0; level < 6; ++level) {
        t.bloomLevels.append(makeFbo(w, h, true, 0));
        t.bloomSizes.append(QSize(w, h));
        if (w < 17 || h < 17)
            break;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    // Streaks are computed at the size of the second bloom level, the one renderPipeline reads as
    // their source.
    const QSize streak = t.bloomSizes.size() >= 2 ? t.bloomSizes.at(1) : t.bloomSizes.at(0);
    t.streakA = makeFbo(streak.width(), streak.height(), true, 0);
    t.streakB = makeFbo(streak.width(), streak.height(), true, 0);
    t.streakSum = makeFbo(streak.width(), streak.height(), true, 0);
    if (withOutput)
        t.output = makeFbo(width, height, false, 0);
}

// Needs the context that made the targets to be current. emissiveTexture belongs to the scene
// object and goes with it. The reset to defaults clears the pointers and sizes, which makes
// ensureTargets build again.
void SimulationGLWidget::releaseTargets(PipelineTargets &t)
{
    delete t.scene;
    delete t.history[0];
    delete t.history[1];
    qDeleteAll(t.bloomLevels);
    delete t.streakA;
    delete t.streakB;
    delete t.streakSum;
    delete t.output;
    t = PipelineTargets();
}

void SimulationGLWidget::releaseExportTargets()
{
    if (!context() || !context()->isValid())
        return;
    makeCurrent();
    releaseTargets(m_exportTargets);
    doneCurrent();
}

// ---- frames -----------------------------------------------------------------------------------

void SimulationGLWidget::paintGL()
{
    QElapsedTimer timer;
    timer.start();
    if (!m_programsOk) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    syncGpuData();
    const qreal r = devicePixelRatioF();
    // Converts logical to device pixels: width 500 at ratio 1.5 gives 750. The minimum of 8 keeps
    // a collapsed widget from asking for empty targets.
    const int w = std::max(8, int(std::lround(width() * r)));
    const int h = std::max(8, int(std::lround(height() * r)));
    ensureTargets(m_screenTargets, w, h, false);
    if (m_followsFit) {
        const SimViewFit fit = fitSimView(simViewArea(m_backgroundSize), QSizeF(size()));
        zoom = float(fit.zoom);
        pan = fit.pan;
    }
    // Wrapping at one hour keeps the float precise: just below 3600 s its steps are still about
    // 0.24 ms.
    const float t = float(m_clock.elapsed() % 3600000) / 1000.0f;
    renderPipeline(m_screenTargets, float(zoom * r), pan * r, t, defaultFramebufferObject(), w, h);
    // Measures the time this thread spent issuing the frame; the GPU may still be working on it.
    emit frameRendered(double(timer.nsecsElapsed()) / 1e6);
}

bool SimulationGLWidget::renderFrameForExport(int width, int height, float time, QByteArray &pixels)
{
    if (width <= 7 || height <= 7 || !context() || !context()->isValid())
        return false;
    makeCurrent();
    bool result = false;
    if (m_programsOk) {
        syncGpuData();
        // The export has its own targets, so its frames neither resize the screen's targets nor
        // mix into its light trail.
        ensureTargets(m_exportTargets, width, height, true);
        // Fits the whole scene to the export size, whatever zoom and pan the user has set on
        // screen.
        const SimViewFit fit = fitSimView(simViewArea(m_backgroundSize), QSizeF(width, height));
        renderPipeline(m_exportTargets, float(fit.zoom), fit.pan, time, m_exportTargets.output->handle(),
                       width, height);
        // Four bytes per pixel; widening first keeps the product from overflowing int for large
        // frames.
        pixels.resize(qsizetype(width) * height * 4);
        m_exportTargets.output->bind();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
        result = true;
    }
    doneCurrent();
    return result;
}

#include "moc_simulationglwidget.cpp"
