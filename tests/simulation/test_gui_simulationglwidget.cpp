// The realistic simulation's OpenGL view on a 3.3 core context under Xvfb: instance data, the
// pass chain over a known background, export frames, target sizes and the shader failure path.

#include "fixtures/ledfixturelibrary.h"
#include "fixtures/ledsimengine.h"
#include "simulation/realistic/simulationglwidget.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSurfaceFormat>
#include <QTest>
#include <QWheelEvent>

namespace {

QPolygonF square(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side),
                      QPointF(x, y + side), QPointF(x, y)});
}

SimLedGpuModel libraryModel()
{
    LedSimEngine engine;
    engine.setProfile(LedFixtureLibrary::instance().resolve(LedFixtureLibrary::defaultSelection()));
    return engine.gpuModel();
}

// Red, green and blue at full drive (level 32768) for the first LED, nothing for the second.
QList<quint16> levelsLitAndDark()
{
    QList<quint16> levels(16, 0);
    levels[0] = levels[1] = levels[2] = 32768;
    return levels;
}

// RGBA pixel of an export frame (rows stored bottom first) at picture position (x, y).
QColor pixelAt(const QByteArray &pixels, int width, int height, int x, int y)
{
    const qsizetype i = (qsizetype(height - 1 - y) * width + x) * 4;
    return QColor(quint8(pixels[i]), quint8(pixels[i + 1]), quint8(pixels[i + 2]));
}

int brightness(const QColor &c)
{
    return c.red() + c.green() + c.blue();
}

} // namespace

class TestSimulationGLWidget : public QObject
{
    Q_OBJECT

private slots:
    void geometryBecomesInstanceData();
    void referenceSizes();
    void litLedBrightensAndDarkLedLeavesTheBackground();
    void exportFramesAndTargets();
    void zoomHasALowerBoundOnly();
    void brokenShaderGivesBlackAndFalse();
};

void TestSimulationGLWidget::geometryBecomesInstanceData()
{
    SimulationGLWidget view;
    // A three-point outline uses its bounding rectangle; the single-LED direction is (1, 0).
    view.setLedData({QPolygonF({QPointF(0, 0), QPointF(4, 0), QPointF(4, 2)})}, {QPointF(2, 1)});
    const QList<float> one = view.instanceData();
    QCOMPARE(one.size(), 10);
    QCOMPARE(one.mid(0, 8), QList<float>({0, 0, 4, 0, 4, 2, 0, 2}));
    QCOMPARE(one.mid(8, 2), QList<float>({1, 0}));
    QCOMPARE(view.medianLedSize(), 4.0f);

    // Three LEDs in a row, then a jump: the last but one takes its direction from its previous
    // neighbour only; the first from its next; the middle the mean of both steps.
    const QList<QPointF> centres{QPointF(0, 0), QPointF(10, 0), QPointF(20, 0), QPointF(120, 0)};
    QList<QPolygonF> cells;
    for (const QPointF &c : centres)
        cells << square(c.x() - 2, c.y() - 2, 4);
    view.setLedData(cells, centres);
    const QList<float> data = view.instanceData();
    QCOMPARE(data.mid(8, 2), QList<float>({10, 0}));
    QCOMPARE(data.mid(18, 2), QList<float>({10, 0}));
    QCOMPARE(data.mid(28, 2), QList<float>({10, 0}));
    QCOMPARE(data.mid(38, 2), QList<float>({100, 0}));
}

void TestSimulationGLWidget::referenceSizes()
{
    SimulationGLWidget view;
    view.setLedData({square(0, 0, 2), square(10, 0, 6), square(20, 0, 0), square(30, 0, 8)},
                    {QPointF(1, 1), QPointF(13, 3), QPointF(20, 0), QPointF(34, 4)});
    // Sizes 2, 6, 0 (left out), 8: the median is the element at n / 2 of 2, 6, 8.
    QCOMPARE(view.medianLedSize(), 6.0f);
    QCOMPARE(view.groupRefDim(0, 2), 6.0f);
    QCOMPARE(view.groupRefDim(3, 1), 8.0f);
    QCOMPARE(view.groupRefDim(9, 3), 6.0f);  // beyond the last LED
    QCOMPARE(view.groupRefDim(1, -2), 6.0f); // negative count
    QCOMPARE(view.groupRefDim(2, 1), 6.0f);  // only a zero-size LED
}

void TestSimulationGLWidget::litLedBrightensAndDarkLedLeavesTheBackground()
{
    SimulationGLWidget view;
    view.resize(320, 180);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QImage background(1920, 1080, QImage::Format_RGB32);
    background.fill(QColor(90, 110, 130));
    view.setBackground(background);
    view.setPhysics(libraryModel());

    // Without LEDs: the background alone.
    QByteArray reference;
    QVERIFY(view.renderFrameForExport(1280, 720, 0.0f, reference));
    QCOMPARE(reference.size(), 1280 * 720 * 4);
    const QColor plain = pixelAt(reference, 1280, 720, 640, 360);
    QVERIFY(brightness(plain) > 0);

    // 1280 x 720 over a 1920 x 1080 background: scale 2/3, no offset.
    view.setLedData({square(380, 400, 40), square(1380, 400, 40)},
                    {QPointF(400, 420), QPointF(1400, 420)});
    view.updateLevels(levelsLitAndDark());
    view.updateLevels(QList<quint16>(15, 1000)); // a wrong count is ignored
    QByteArray frame;
    QVERIFY(view.renderFrameForExport(1280, 720, 0.0f, frame));
    const QColor lit = pixelAt(frame, 1280, 720, 267, 280);
    const QColor litBefore = pixelAt(reference, 1280, 720, 267, 280);
    QVERIFY2(brightness(lit) > brightness(litBefore) + 30,
             qPrintable(QStringLiteral("%1 vs %2").arg(lit.name(), litBefore.name())));
    QCOMPARE(pixelAt(frame, 1280, 720, 933, 280), pixelAt(reference, 1280, 720, 933, 280));
    QCOMPARE(pixelAt(frame, 1280, 720, 640, 600), pixelAt(reference, 1280, 720, 640, 600));

    // The on-screen paint runs the same chain and reports its time.
    QSignalSpy rendered(&view, &SimulationGLWidget::frameRendered);
    view.update();
    QTRY_VERIFY(rendered.count() >= 1);
}

void TestSimulationGLWidget::exportFramesAndTargets()
{
    SimulationGLWidget view;
    view.resize(200, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QByteArray pixels;
    QVERIFY(!view.renderFrameForExport(7, 7, 0.0f, pixels));
    QVERIFY(!view.renderFrameForExport(1920, 7, 0.0f, pixels));
    QVERIFY(view.renderFrameForExport(1920, 1080, 0.0f, pixels));
    QCOMPARE(view.exportBloomSizes(),
             QList<QSize>({QSize(960, 540), QSize(480, 270), QSize(240, 135), QSize(120, 67),
                           QSize(60, 33), QSize(30, 16)}));
    QCOMPARE(view.exportStreakSize(), QSize(480, 270));
    // Without a background and LEDs the frame is black.
    QCOMPARE(pixelAt(pixels, 1920, 1080, 960, 540), QColor(0, 0, 0));
    view.releaseExportTargets();
    QVERIFY(view.exportBloomSizes().isEmpty());
}

void TestSimulationGLWidget::zoomHasALowerBoundOnly()
{
    SimulationGLWidget view;
    view.resize(200, 120);
    auto wheel = [&view](int delta) {
        QWheelEvent event(QPointF(100, 60), QPointF(100, 60), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    };
    for (int i = 0; i < 40; ++i)
        wheel(-120);
    QCOMPARE(view.zoom, 0.1f);
    // The point under the cursor stays put.
    const QPointF before = (QPointF(100, 60) - view.pan) / view.zoom;
    for (int i = 0; i < 60; ++i)
        wheel(120);
    QVERIFY(view.zoom > 100.0f);
    const QPointF after = (QPointF(100, 60) - view.pan) / view.zoom;
    QVERIFY(qAbs(before.x() - after.x()) < 1e-2 && qAbs(before.y() - after.y()) < 1e-2);
}

void TestSimulationGLWidget::brokenShaderGivesBlackAndFalse()
{
    SimulationGLWidget::setFragmentSourceOverride(QStringLiteral("composite"),
                                                  "#version 330 core\nthis is not glsl\n");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^\\[Sim\\] Shader could not be compiled: composite")));
    SimulationGLWidget view;
    view.resize(64, 64);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    SimulationGLWidget::setFragmentSourceOverride(QStringLiteral("composite"), QByteArray());
    QImage background(1920, 1080, QImage::Format_RGB32);
    background.fill(Qt::white);
    view.setBackground(background);
    const QImage shown = view.grabFramebuffer();
    QVERIFY(!view.programsOk());
    QCOMPARE(shown.pixelColor(32, 32), QColor(0, 0, 0));
    QByteArray pixels;
    QVERIFY(!view.renderFrameForExport(1280, 720, 0.0f, pixels));
}

int main(int argc, char **argv)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestSimulationGLWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_simulationglwidget.moc"
