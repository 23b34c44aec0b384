// The classic simulation: colour temperature, 3 × 3 bins, the smallest core, the letterbox of
// export frames (painted into images and through the real GL view under Xvfb), and the window's
// sliders, scene mapping and background composition.

#include "simulation/classic/classicscene.h"
#include "simulation/classic/simulationglwidgetlegacy.h"
#include "simulation/classic/simulationwindowlegacy.h"

#include "core/core.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QTest>

namespace {

// Returns a closed outline: the fifth point repeats the first, so a mean over the points is not
// the square's middle. Sceme mapping relies on this.
QPolygonF square(double x, double y, double side)
{
    return QPolygonF({QPointF(x, y), QPointF(x + side, y), QPointF(x + side, y + side),
                      QPointF(x, y + side), QPointF(x, y)});
}

} // namespace

class TestClassicSimulation : public QObject
{
    Q_OBJECT

private slots:
    // Test mode moves the standard paths to a separate location, so the windows built below do not
    // read or write the user's own files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void kelvinTable_data()
    {
        QTest::addColumn<float>("kelvin");
        QTest::addColumn<QColor>("rgb");
        // The rows lie on both sides of 6600, where all three channels reach 255. Below it red
        // stays full while green and blue fall; above it blue stays full while red and green fall.
        QTest::newRow("2000") << 2000.0f << QColor(255, 136, 13);
        QTest::newRow("6500") << 6500.0f << QColor(255, 254, 250);
        QTest::newRow("6600") << 6600.0f << QColor(255, 255, 255);
        QTest::newRow("10000") << 10000.0f << QColor(201, 218, 255);
        // At this low end blue has to come out as exactly 0, not as a negative or wrapped value.
        QTest::newRow("1500 no blue") << 1500.0f << QColor(255, 108, 0);
    }

    void kelvinTable()
    {
        QFETCH(float, kelvin);
        QFETCH(QColor, rgb);
        QCOMPARE(SimulationGLWidgetLegacy::kelvinToRGB(kelvin), rgb);
    }

    void binsOfThreeDevicePixels()
    {
        classicsim::Scene scene;
        scene.polygons = {square(0, 0, 1), square(1, 1, 1), square(4, 0, 1), square(8, 8, 1)};
        // Under the identity transform a centre's bin is its position divided by 3 and rounded
        // down: 0.5 and 2.5 give 0, 4.5 gives 1 and 8 gives 2.
        scene.centers = {QPointF(0.5, 0.5), QPointF(2.5, 2.5), QPointF(4.5, 0.5), QPointF(8, 8)};
        scene.colors = {QColor(200, 0, 0), QColor(100, 50, 0), QColor(0, 0, 90), QColor(1, 1, 1)};
        const QList<classicsim::Aggregate> bins =
            classicsim::aggregate(scene, QTransform(), Qt::white);
        // The first two share the bin (0, 0); the third is in (1, 0); the fourth is too dark.
        QCOMPARE(bins.size(), 2);
        QCOMPARE(bins[0].firstIndex, 0);
        // Sums are not cut at 255: 200 + 100 stays 300, so a bin needs a wider type than a colour
        // channel.
        QCOMPARE(bins[0].r, 300);
        QCOMPARE(bins[0].g, 50);
        // A bin keeps the centre of its first LED; the mean of the two would be (1.5, 1.5).
        QCOMPARE(bins[0].center, QPointF(0.5, 0.5));
        QCOMPARE(bins[1].firstIndex, 2);
        QCOMPARE(bins[1].b, 90);
        // Twice the scale: the second LED moves into a bin of its own.
        QCOMPARE(classicsim::aggregate(scene, QTransform::fromScale(2, 2), Qt::white).size(), 3);
    }

    void smallestCore()
    {
        // A 1-unit LED at 0.75 device pixels is drawn 1.5 pixels wide with alpha 64.
        const classicsim::CoreStyle small = classicsim::coreStyle(1.0, 0.75, 1.0);
        // The drawn width is scale × LED size × pixels per unit, so reaching 1.5 pixels here takes
        // a scale of 2.
        QCOMPARE(small.scale * 1.0 * 0.75, 1.5);
        // The alpha makes up for the enlarged area: (0.75 / 1.5)² is 0.25, and 0.25 × 255 rounds
        // to 64.
        QCOMPARE(small.alpha, 64);
        const classicsim::CoreStyle big = classicsim::coreStyle(10.0, 1.0, 0.75);
        // This core is 10 × 0.75 = 7.5 pixels wide, above the 1.5 minimum, so the requested core
        // size and full alpha are kept.
        QCOMPARE(big.scale, 0.75);
        QCOMPARE(big.alpha, 255);

        // Painted: one LED, no glow, core 0.75 px: a faint 1.5 px dot, nothing at full strength.
        classicsim::Scene scene;
        // The LED is centred on the corner shared by four pixels. A dot 1.5 pixels wide reaches
        // from 9.25 to 10.75 and so touches a 2 × 2 block.
        scene.polygons = {square(9.625, 9.625, 0.75)};
        scene.centers = {QPointF(10, 10)};
        scene.colors = {QColor(255, 255, 255)};
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the pixels of the image are read.
            QPainter painter(&image);
            classicsim::Effects fx;
            classicsim::drawScene(painter, scene, fx);
        }
        int lit = 0;
        int brightest = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // The LED is white on black, so the red channel alone measures the brightness.
                const int v = qRed(image.pixel(x, y));
                brightest = std::max(brightest, v);
                lit += v > 0 ? 1 : 0;
            }
        QVERIFY(lit >= 1 && lit <= 9);
        // The limit sits just above the alpha of 64: a core drawn at full strength would exceed
        // it, and the lower limit below catches a dot that has vanished.
        QVERIFY2(brightest <= 70, qPrintable(QString::number(brightest)));
        QVERIFY(brightest >= 10);
    }

    void letterbox()
    {
        // The scale is the smaller of 1280 / 1920 and 1280 / 1080, that is 2/3. The picture
        // becomes 720 high, and the remaining 560 rows are split into 280 above and 280 below.
        const QTransform t = classicsim::fitTransform(QSize(1280, 1280), QRectF(0, 0, 1920, 1080));
        QCOMPARE(t.map(QPointF(0, 0)), QPointF(0, 280));
        QCOMPARE(t.map(QPointF(1920, 1080)), QPointF(1280, 1000));
    }

    // Through the GL view: bands of 280 rows above and below, the picture top row first.
    void exportFrameThroughTheView()
    {
        SimulationWindowLegacy window(nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("LED Simulation"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SimulationGLWidgetLegacy *view = window.view();
        // The GL state is not ready as soon as the window is exposed, so this keeps the event loop
        // running until it is; the grab below depends on it.
        QTRY_VERIFY(view->glReady());
        QImage background(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        background.fill(QColor(200, 200, 200));
        view->setBackground(background);
        // The vignette would darken the corners; switch it off for a flat picture.
        window.slider(7)->setValue(0);
        window.slider(3)->setValue(0); // black level
        const QImage frame = view->grabFrameForExport(1280, 1280, 0.0f);
        QCOMPARE(frame.size(), QSize(1280, 1280));
        QCOMPARE(frame.format(), QImage::Format_RGBA8888);
        // Rows 279 and 1000 are the band rows that touch the picture, which fills rows 280 to 999.
        for (int y : {0, 100, 279, 1000, 1100, 1279})
            QCOMPARE(qRed(frame.pixel(640, y)), 0);
        // The outermost picture rows 280 and 999 are left out, and the threshold is well under the
        // background's 200, so edge blending and tone settings do not decide the result.
        for (int y : {281, 640, 998})
            QVERIFY2(qRed(frame.pixel(640, y)) > 100, qPrintable(QString::number(y)));

        // A marker LED near the top of the scene shows near the top of the frame.
        background.fill(Qt::black);
        view->setBackground(background);
        view->setLedData({square(930, 30, 60)}, {QPointF(960, 60)});
        view->updateColors({QColor(255, 0, 0)});
        // 320 × 180 has the proportions of the scene, so there are no bands; at 1/6 scale the
        // marker's centre (960, 60) lands on (160, 10).
        const QImage marked = view->grabFrameForExport(320, 180, 0.0f);
        const QColor top = marked.pixelColor(160, 10);
        QVERIFY2(top.red() > 100 && top.green() < 60, qPrintable(top.name()));
        // Row 170 is about where the marker would appear if the frame were upside down.
        QCOMPARE(marked.pixelColor(160, 170).red(), 0);
    }

    void windowSlidersAndLabels()
    {
        SimulationWindowLegacy window(nullptr);
        SimulationGLWidgetLegacy *view = window.view();
        // These are the values the view holds before any slider is moved; the window need not be
        // shown for them.
        QCOMPARE(view->bloom, 0.6f);
        QCOMPARE(view->luminousPower, 1.1f);
        QCOMPARE(view->coreSize, 0.75f);
        QCOMPARE(view->blackLevel, 115);
        QCOMPARE(view->gamma, 1.7f);
        QCOMPARE(view->glare, 0.11f);
        QCOMPARE(view->vignette, 0.35f);
        QCOMPARE(view->colorTemperature, 6500.0f);
        QCOMPARE(view->noise, 0.0f);
        // This slider counts tenths of a percent: 90 reads as 9.0%, and the full 1000 reads as
        // 100% without a decimal.
        window.slider(2)->setValue(90);
        QCOMPARE(window.valueLabel(2)->text(), QStringLiteral("9.0%"));
        window.slider(2)->setValue(1000);
        QCOMPARE(window.valueLabel(2)->text(), QStringLiteral("100%"));
        window.slider(10)->setValue(2000);
        QCOMPARE(window.valueLabel(10)->text(), QStringLiteral("2000K"));
        QCOMPARE(view->colorTemperature, 2000.0f);
        QVERIFY(window.isLegacyVersion());
        QVERIFY(window.classicMenuAction()->isChecked());
        QVERIFY(window.recordMenuAction()->isEnabled());
        QSignalSpy switched(&window, &AbstractSimulationWindow::switchVersionRequested);
        // Choosing the version already in use must not ask for a switch.
        window.classicMenuAction()->trigger();
        QCOMPARE(switched.count(), 0);
        window.realisticMenuAction()->trigger();
        QCOMPARE(switched.count(), 1);
        // The signal's argument is false when the realistic version is requested.
        QCOMPARE(switched.first().first().toBool(), false);
    }

    void sceneMapping()
    {
        SimulationWindowLegacy window(nullptr);
        window.setLedGeometry({square(0, 0, 10)}, QRectF(0, 0, 1920, 1080));
        // The centre is the mean of the five outline points, with the repeated corner counted
        // twice: (0 + 10 + 10 + 0 + 0) / 5 = 4. The bounds already measure 1920 × 1080, so nothing
        // is scaled.
        QCOMPARE(window.view()->centres().first(), QPointF(4, 4));
        window.setLedGeometry({square(10, 20, 10)}, QRectF(10, 20, 960, 540));
        // The origin (10, 20) is subtracted first, which gives (4, 4), then 1920 / 960 doubles it
        // to (8, 8).
        QCOMPARE(window.view()->centres().first(), QPointF(8, 8));
        // Empty bounds still shift by their origin but leave the scale at 1, so there is no
        // division by zero.
        window.setLedGeometry({square(10, 20, 10)}, QRectF(10, 20, 0, 0));
        QCOMPARE(window.view()->centres().first(), QPointF(4, 4));
        // A colour list of the wrong length leaves the previous colours.
        window.updateWithLedColors({Qt::red});
        // Two colours for one LED do not match the geometry, so the red set just before stays.
        window.updateWithLedColors({Qt::red, Qt::green});
        QCOMPARE(window.view()->colors(), QList<QColor>({QColor(Qt::red)}));
    }

    void backgroundComposition()
    {
        QImage a(10, 10, QImage::Format_ARGB32);
        a.fill(Qt::red);
        QImage b(10, 10, QImage::Format_ARGB32);
        b.fill(Qt::green);
        QImage c(10, 10, QImage::Format_ARGB32);
        c.fill(Qt::blue);
        // Three images, two rectangles: the third is not drawn.
        const QImage picture = SimulationWindowLegacy::composeBackgroundRaw(
            {a, b, c}, {QRectF(0, 0, 480, 270), QRectF(480, 0, 480, 270)}, {}, QRectF(0, 0, 960, 540));
        QCOMPARE(picture.size(), QSize(1920, 1080));
        QCOMPARE(picture.pixelColor(100, 100), QColor(Qt::red));
        // Bounds of 960 × 540 are doubled to fill 1920 × 1080, so the second rectangle covers x
        // from 960 to 1920 and y from 0 to 540. The black sample at (1500, 800) below lies under
        // both rectangles.
        QCOMPARE(picture.pixelColor(1100, 100), QColor(Qt::green));
        QCOMPARE(picture.pixelColor(1500, 800), QColor(Qt::black));
        // Empty bounds give no scale to draw with, and the result is a null image.
        QVERIFY(SimulationWindowLegacy::composeBackgroundRaw({a}, {QRectF(0, 0, 1, 1)}, {}, QRectF())
                    .isNull());
    }
};

int main(int argc, char *argv[])
{
    // The default format has to be set before the application object and the GL widgets exist,
    // because contexts take it when they are created. That is why main is written out here.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    TestClassicSimulation test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_gui_classicsim.moc"
