#pragma once

// The classic simulation view: the scene (classicscene.h) painted into a half-float framebuffer,
// then drawn to the screen through one effect pass (lens distortion, chromatic aberration, tone
// mapping, scanlines, vignette, grain, gamma). Export frames are the same drawing fitted into any
// size, top row first. The view shows the whole scene, fitted, until the middle button pans or
// the wheel zooms about the cursor.

#include "classicscene.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>

#include <memory>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

class SimulationGLWidgetLegacy : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit SimulationGLWidgetLegacy(QWidget *parent = nullptr);
    ~SimulationGLWidgetLegacy() override;

    // Effect settings, read by the next paint.
    float bloom = 0.0f;
    float luminousPower = 1.0f;
    float coreSize = 1.0f;
    float glare = 0.0f;
    float noise = 0.0f;
    float aberration = 0.0f;
    float gamma = 1.0f;
    int blackLevel = 0;
    float vignette = 0.0f;
    float distortion = 0.0f;
    float scanlines = 0.0f;
    float colorTemperature = 6500.0f;

    void setLedData(const QList<QPolygonF> &polygons, const QList<QPointF> &centres);
    // Replaces the colours when the list has one entry per LED; otherwise ignored.
    void updateColors(const QList<QColor> &colors);
    void setBackground(const QImage &image);

    // The scene fitted into width × height with black bands, through the effect pass with the
    // given effect time; RGBA8888, top row first. Null when no GL context is ready. Its two
    // render targets stay for the next frame and the next clip of the same size.
    QImage grabFrameForExport(int width, int height, float time);

    static QColor kelvinToRGB(float kelvin) { return classicsim::kelvinToRGB(kelvin); }

    // ---- for the tests ----
    QList<QColor> colors() const;
    QList<QPointF> centres() const;
    QImage backgroundImage() const;
    float zoomFactor() const { return zoom; }
    QPointF panOffset() const { return pan; }
    bool glReady() const { return m_program != nullptr; }

signals:
    void frameRendered(double milliseconds);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    classicsim::Effects effects() const;
    void drawSceneContent(QPainter &painter);
    void drawSceneToFbo();
    void setEffectUniforms(float time);
    void drawQuadEffect();
    void drawQuad();

    mutable QMutex mutex;
    classicsim::Scene scene;
    // Sets zoom and pan so that the whole scene fits the widget, centred.
    void fitToArea();

    float zoom = 1.0f;
    QPointF pan;
    // The view keeps fitting the scene (through resizes and maximising) until the user zooms
    // or pans; a background of another size fits it again.
    bool followsFit = true;
    QPoint lastMousePos;
    QElapsedTimer effectClock;

    QOpenGLShaderProgram *m_program = nullptr;
    QOpenGLFramebufferObject *m_sceneFbo = nullptr;
    // The export's scene and effect passes and the picture read back, of the last export size.
    std::unique_ptr<QOpenGLFramebufferObject> m_exportScene;
    std::unique_ptr<QOpenGLFramebufferObject> m_exportEffect;
    QImage m_exportPicture;
    QOpenGLBuffer m_vbo;
    QOpenGLVertexArrayObject m_vao;
};
