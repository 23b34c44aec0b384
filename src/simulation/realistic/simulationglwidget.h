#pragma once

// The realistic simulation's OpenGL view: LED outlines become instance data, emitter levels a
// per-LED buffer; every paint runs the pass chain (background, wash and direct LED light, light
// trail, bloom, diffraction glare, composite) in floating-point targets. The same chain renders
// export frames of any size off-screen. The view shows the whole scene, fitted, until the user
// zooms (wheel) or pans (middle button).
//
// The picture is a function of the LEDs, their levels, the look and the view, and of the clock
// only through sensor grain, a persistence trail or PWM flicker seen through a camera shutter:
// levels handed over unchanged, with none of those on, ask for no repaint (a still show costs
// the renderer nothing while it plays on).

#include "simgroupsegment.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QOpenGLExtraFunctions>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QVector2D>

#include <array>

class QOpenGLShaderProgram;
class QOpenGLTexture;
class QOpenGLFramebufferObject;

class SimulationGLWidget : public QOpenGLWidget, protected QOpenGLExtraFunctions
{
    Q_OBJECT

public:
    struct PipelineTargets
    {
        int width = 0;
        int height = 0;
        QOpenGLFramebufferObject *scene = nullptr;
        unsigned int emissiveTexture = 0;
        std::array<QOpenGLFramebufferObject *, 2> history{};
        int historyIndex = 0;
        bool historyValid = false;
        QList<QOpenGLFramebufferObject *> bloomLevels;
        QList<QSize> bloomSizes;
        QOpenGLFramebufferObject *streakA = nullptr;
        QOpenGLFramebufferObject *streakB = nullptr;
        QOpenGLFramebufferObject *streakSum = nullptr;
        QOpenGLFramebufferObject *output = nullptr;
    };

    explicit SimulationGLWidget(QWidget *parent = nullptr);
    ~SimulationGLWidget() override;

    // ---- look parameters, read on the next paint ----
    float bloom = 0.0f;
    float diffuserTransmittance = 0.6f;
    float surfaceDirt = 0.0f;
    float glare = 0.0f;
    float noise = 0.0f;
    float aberration = 0.0f;
    float gamma = 2.2f;
    int blackLevel = 0;
    float vignette = 0.0f;
    float distortion = 0.0f;
    float exposure = 1.2f;
    float persistence = 0.0f;
    float coreSize = 0.5f;
    int ledType = 0;
    float haloExtent = 3.0f;
    float haloFalloff = 2.4f;
    float haloSpread = 15.0f;
    float uniformity = 1.0f;
    float bleach = 0.0f;
    float zoom = 1.0f;
    QPointF pan;

    void setLedData(const QList<QPolygonF> &polygons, const QList<QPointF> &centres);
    void updateLevels(const QList<quint16> &levels);
    void setPhysics(const SimLedGpuModel &model);
    void setGroupSegments(const QList<SimGroupSegment> &segments);
    float groupRefDim(int start, int count) const;
    void setBackground(const QImage &image);

    // Renders one frame of width x height off-screen into `pixels` (RGBA, bottom row first;
    // a buffer of that size is filled in place). False for 7 pixels or less, without a
    // context, or when the programs did not build. The export's render targets stay for the
    // next frame and the next clip of the same size: made for every clip, the driver's share of
    // them and the freed memory would add up over a series of clips.
    bool renderFrameForExport(int width, int height, float time, QByteArray &pixels);
    void resetExportHistory() { m_exportTargets.historyValid = false; }
    // Frees the export's render targets (the next export frame makes them again).
    void releaseExportTargets();

    // ---- inspection ----
    bool programsOk() const { return m_programsOk; }
    float medianLedSize() const;
    QList<float> instanceData() const;
    QList<QSize> screenBloomSizes() const { return m_screenTargets.bloomSizes; }
    QList<QSize> exportBloomSizes() const { return m_exportTargets.bloomSizes; }
    QSize exportStreakSize() const;

    // A replacement source for one program's fragment shader, taken by the next initializeGL
    // (the failure path can be driven from outside). Empty clears it.
    static void setFragmentSourceOverride(const QString &program, const QByteArray &source);

signals:
    void frameRendered(double ms);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void initializeGL() override;
    void paintGL() override;

private:
    enum Program { Background, Led, Bright, Down, Up, Streak, Add, History, Composite, ProgramCount };

    bool buildPrograms();
    void buildStaticGeometry();
    void syncGpuData();
    void ensureTargets(PipelineTargets &targets, int width, int height, bool withOutput);
    void releaseTargets(PipelineTargets &targets);
    QOpenGLFramebufferObject *makeFbo(int width, int height, bool floating, int extra);
    void buildDrawSegments();
    bool followsTheClock() const;
    void renderPipeline(PipelineTargets &targets, float zoom, const QPointF &pan, float time,
                        unsigned int outputFbo, int width, int height);
    void drawLedPass(int pass, const QVector2D &viewport, float zoom, const QVector2D &pan,
                     float time);
    void drawQuad();

    std::array<QOpenGLShaderProgram *, ProgramCount> m_programs{};
    bool m_programsOk = false;
    unsigned int m_quadVao = 0, m_bgVao = 0, m_ledVao = 0;
    unsigned int m_quadVbo = 0, m_bgVbo = 0, m_cornerVbo = 0, m_instanceVbo = 0, m_levelVbo = 0;
    PipelineTargets m_screenTargets;
    PipelineTargets m_exportTargets;

    mutable QMutex m_dataMutex;
    QList<float> m_instanceData;
    int m_ledCount = 0;
    bool m_geometryDirty = false;
    bool m_levelsDirty = false;
    bool m_backgroundDirty = false;
    QList<quint16> m_levels;
    QList<float> m_ledSizes;
    SimLedGpuModel m_physics;
    QList<SimGroupSegment> m_groupSegments;
    QList<SimGroupSegment> m_drawSegments;
    float m_medianLedSize = 0.0f;
    QImage m_background;
    QSize m_backgroundSize;

    QOpenGLTexture *m_backgroundTexture = nullptr;
    int m_instanceCount = 0;
    float m_gpuRefDim = 0.0f;
    QPoint m_lastMousePos;
    // The view keeps fitting the scene (through resizes and maximising) until the user zooms
    // or pans; a background of another size fits it again.
    bool m_followsFit = true;
    QElapsedTimer m_clock;
};
