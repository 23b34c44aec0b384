#include "engine/frameedit/frameprocessor.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QThread>
#include <QTest>
#include <QRegularExpression>

using namespace ilo;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

// Red rises along x, green along y, blue fixed: every pixel tells where it came from.
QImage gradient(int w = kW, int h = kH)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(20 + x * 200 / (w - 1), 20 + y * 200 / (h - 1), 90, 255));
    return image;
}

QImage halves(QRgb left, QRgb right, int w = kW, int h = kH)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? left : right);
    return image;
}

QImage flat(QRgb colour)
{
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

QString text(QRgb c)
{
    return QStringLiteral("(%1,%2,%3,%4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

// Largest channel difference between out(x, y) and expected(x, y) over the picture.
template <typename Expected>
int worstDifference(const QImage &out, Expected expected)
{
    int worst = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb a = out.pixel(x, y);
            const QRgb b = expected(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return worst;
}

} // namespace

class TestFrameProcessor : public QObject
{
    Q_OBJECT

    FrameProcessor m_processor;

    QImage process(const QImage &source, const FrameEditParams &params, QSize target = QSize(kW, kH))
    {
        return m_processor.processFrame(source, target, params);
    }

private slots:
    void runsOnTheGpu()
    {
        const QImage out = process(gradient(), FrameEditParams());
        QVERIFY2(m_processor.isAccelerated(), "no OpenGL 3.3 core context on this display");
        QCOMPARE(out.size(), QSize(kW, kH));
        QCOMPARE(out.format(), QImage::Format_ARGB32_Premultiplied);
    }

    void defaultsReproduceTheSource()
    {
        const QImage source = gradient();
        const QImage out = process(source, FrameEditParams());
        QVERIFY(worstDifference(out, [&](int x, int y) { return source.pixel(x, y); }) <= 1);
    }

    void defaultsResampleToTheTarget()
    {
        const QImage out = process(halves(qRgb(255, 0, 0), qRgb(0, 0, 255)), FrameEditParams(), QSize(128, 32));
        QCOMPARE(out.size(), QSize(128, 32));
        QVERIFY(near(out.pixel(10, 16), qRgb(255, 0, 0), 1));
        QVERIFY(near(out.pixel(117, 16), qRgb(0, 0, 255), 1));
    }

    void nullInputsGiveNull()
    {
        QVERIFY(m_processor.processFrame(QImage(), QSize(10, 10), FrameEditParams()).isNull());
        QVERIFY(m_processor.processFrame(gradient(), QSize(), FrameEditParams()).isNull());
        QVERIFY(m_processor.processFrame(gradient(), QSize(0, 5), FrameEditParams()).isNull());
    }

    void panOneWidthShowsTheMirroredContinuation()
    {
        const QImage source = gradient();
        FrameEditParams params;
        params.posX = 1.0;
        const QImage mirrored = process(source, params);
        QVERIFY(worstDifference(mirrored, [&](int x, int y) { return source.pixel(kW - 1 - x, y); }) <= 1);
        params.posX = 2.0;
        const QImage back = process(source, params);
        QVERIFY(worstDifference(back, [&](int x, int y) { return source.pixel(x, y); }) <= 1);
    }

    void rotationByHalfATurn()
    {
        const QImage source = gradient();
        FrameEditParams params;
        params.rotate = 180.0;
        const QImage out = process(source, params);
        QVERIFY(worstDifference(out, [&](int x, int y) { return source.pixel(kW - 1 - x, kH - 1 - y); }) <= 2);
    }

    void zoomOutShowsMirroredCopiesNotBlack()
    {
        const QImage source = gradient();
        FrameEditParams params;
        params.zoom = 0.5;
        const QImage out = process(source, params);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                QVERIFY(qAlpha(out.pixel(x, y)) == 255 && qBlue(out.pixel(x, y)) > 80);
        // The middle half shows the whole picture at half size: its corners are the source's.
        QVERIFY2(near(out.pixel(16, 12), source.pixel(0, 0), 8), qPrintable(text(out.pixel(16, 12))));
        QVERIFY2(near(out.pixel(47, 35), source.pixel(kW - 1, kH - 1), 8), qPrintable(text(out.pixel(47, 35))));
        // Left of it the mirrored continuation: as bright in red as the copy's left edge.
        QVERIFY(near(out.pixel(15, 12), out.pixel(16, 12), 8));
    }

    void repeatShowsCopies_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("copyWidth");
        QTest::newRow("1 -> two copies") << 1 << kW / 2;
        QTest::newRow("3 -> four copies") << 3 << kW / 4;
    }

    void repeatShowsCopies()
    {
        QFETCH(int, count);
        QFETCH(int, copyWidth);
        const QRgb red = qRgb(255, 0, 0);
        const QRgb blue = qRgb(0, 0, 255);
        FrameEditParams params;
        params.repX_type = 2;
        params.repX_val = count;
        const QImage out = process(halves(red, blue), params);
        for (int copy = 0; copy < count + 1; ++copy) {
            const int left = copy * copyWidth;
            QVERIFY2(near(out.pixel(left + copyWidth / 4, 20), red, 2), qPrintable(text(out.pixel(left + copyWidth / 4, 20))));
            QVERIFY2(near(out.pixel(left + 3 * copyWidth / 4, 20), blue, 2), qPrintable(text(out.pixel(left + 3 * copyWidth / 4, 20))));
        }
    }

    void mirrorShowsTheLeftHalfTwice_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1;
        QTest::newRow("5 (count unused)") << 5;
    }

    void mirrorShowsTheLeftHalfTwice()
    {
        QFETCH(int, count);
        const QImage source = gradient();
        FrameEditParams params;
        params.repX_type = 1;
        params.repX_val = count;
        const QImage out = process(source, params);
        QVERIFY(worstDifference(out, [&](int x, int y) { return out.pixel(kW - 1 - x, y); }) <= 1);
        QVERIFY(worstDifference(out.copy(0, 0, kW / 2, kH), [&](int x, int y) { return source.pixel(x, y); }) <= 1);
    }

    void verticalRepeat()
    {
        FrameEditParams params;
        params.repY_type = 2;
        params.repY_val = 1;
        QImage topBottom(kW, kH, QImage::Format_ARGB32_Premultiplied);
        topBottom.fill(qRgb(0, 255, 0));
        for (int y = kH / 2; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                topBottom.setPixel(x, y, qRgb(255, 255, 255));
        const QImage out = process(topBottom, params);
        QVERIFY(near(out.pixel(30, 6), qRgb(0, 255, 0), 2));
        QVERIFY(near(out.pixel(30, 18), qRgb(255, 255, 255), 2));
        QVERIFY(near(out.pixel(30, 30), qRgb(0, 255, 0), 2));
        QVERIFY(near(out.pixel(30, 42), qRgb(255, 255, 255), 2));
    }

    void viewOptionsOnAFlatPicture_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QRgb>("expected");
        // Source (200, 100, 50).
        QTest::newRow("0 normal") << 0 << qRgb(200, 100, 50);
        QTest::newRow("1 grey") << 1 << qRgb(124, 124, 124);
        QTest::newRow("2 inverted") << 2 << qRgb(55, 155, 205);
        QTest::newRow("3 sepia") << 3 << qRgb(165, 147, 114);
        QTest::newRow("4 high contrast") << 4 << qRgb(236, 86, 11);
        QTest::newRow("5 blur") << 5 << qRgb(200, 100, 50);
        QTest::newRow("6 edges of nothing") << 6 << qRgb(0, 0, 0);
        QTest::newRow("7 pixelate") << 7 << qRgb(200, 100, 50);
        QTest::newRow("8 neon of nothing") << 8 << qRgb(0, 0, 0);
        QTest::newRow("9 unknown is normal") << 9 << qRgb(200, 100, 50);
    }

    void viewOptionsOnAFlatPicture()
    {
        QFETCH(int, option);
        QFETCH(QRgb, expected);
        FrameEditParams params;
        params.viewOption = option;
        const QImage out = process(flat(qRgb(200, 100, 50)), params);
        QVERIFY2(worstDifference(out, [&](int, int) { return expected; }) <= 2, qPrintable(text(out.pixel(10, 10))));
    }

    void edgeDetectDrawsTheCustomColourAtEdges()
    {
        FrameEditParams params;
        params.viewOption = 6;
        params.customColor = QColor(255, 0, 0, 10); // alpha is ignored
        const QImage out = process(halves(qRgb(0, 0, 0), qRgb(255, 255, 255)), params);
        QVERIFY2(near(out.pixel(kW / 2, 20), qRgb(255, 0, 0), 2), qPrintable(text(out.pixel(kW / 2, 20))));
        QVERIFY(near(out.pixel(10, 20), qRgb(0, 0, 0), 2));
        QVERIFY(near(out.pixel(50, 20), qRgb(0, 0, 0), 2));
    }

    void neonGlowsAroundEdges()
    {
        FrameEditParams params;
        params.viewOption = 8;
        params.customColor = QColor(0, 255, 0);
        const QImage out = process(halves(qRgb(0, 0, 0), qRgb(255, 255, 255)), params);
        QCOMPARE(qGreen(out.pixel(kW / 2, 20)), 255);
        QVERIFY(qGreen(out.pixel(kW / 2 + 2, 20)) > 0);
        QCOMPARE(qGreen(out.pixel(5, 20)), 0);
    }

    // The render thread creates and uses its own processor away from the GUI thread.
    void worksOnAWorkerThread()
    {
        const QImage source = gradient();
        FrameEditParams params;
        params.posX = 1.0;
        const QImage onGuiThread = process(source, params);
        QImage onWorker;
        bool accelerated = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            FrameProcessor processor;
            onWorker = processor.processFrame(source, QSize(kW, kH), params);
            accelerated = processor.isAccelerated();
        }));
        worker->start();
        QVERIFY(worker->wait(60000));
        QVERIFY(accelerated);
        QCOMPARE(onWorker, onGuiThread);
    }

    // A processor for another thread draws through a surface made (and destroyed) here, on the
    // GUI thread; without one it scales the picture unedited.
    void handedSurfaceServesAWorkerThread()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QOffscreenSurface|gui thread")));
        const QImage source = gradient();
        FrameEditParams params;
        params.posX = 1.0;
        const QImage onGuiThread = process(source, params);
        std::unique_ptr<QOffscreenSurface> surface = FrameProcessor::createSurface();
        QVERIFY(surface && surface->isValid());
        QImage handed;
        QImage none;
        bool accelerated = false;
        bool fallbackAccelerated = true;
        QOffscreenSurface *used = nullptr;
        bool madeOnWorker = true;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            madeOnWorker = FrameProcessor::createSurface() != nullptr;
            const auto processor = FrameProcessor::onSurface(surface.get());
            handed = processor->processFrame(source, QSize(kW, kH), params);
            accelerated = processor->isAccelerated();
            used = processor->surface();
            const auto without = FrameProcessor::onSurface(nullptr);
            none = without->processFrame(source, QSize(kW, kH), params);
            fallbackAccelerated = without->isAccelerated();
        }));
        worker->start();
        QVERIFY(worker->wait(60000));
        QVERIFY(!madeOnWorker); // never away from the GUI thread
        QVERIFY(accelerated);
        QCOMPARE(used, surface.get());
        QCOMPARE(handed, onGuiThread);
        QVERIFY(!fallbackAccelerated);
        QCOMPARE(none, source.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(surface->isValid()); // the surface stays with its owner
    }

    void calculateSourceSize_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("zoom 2.5") << QSize(300, 200) << 2.5 << QSize(750, 500);
        QTest::newRow("zoom 0.5") << QSize(300, 200) << 0.5 << QSize(300, 200);
        QTest::newRow("zoom 5") << QSize(300, 200) << 5.0 << QSize(900, 600);
        QTest::newRow("rounded up") << QSize(3, 3) << 1.5 << QSize(5, 5);
        QTest::newRow("empty") << QSize() << 2.0 << QSize(100, 100);
    }

    void calculateSourceSize()
    {
        QFETCH(QSize, target);
        QFETCH(double, zoom);
        QFETCH(QSize, expected);
        FrameEditParams params;
        params.zoom = zoom;
        QCOMPARE(FrameProcessor::calculateSourceSize(target, params), expected);
    }

    void brokenShaderFallsBackToTheUneditedPicture()
    {
        FrameProcessor broken("#version 330 core\nthis is not a shader\n", nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("shader failed"));
        FrameEditParams params;
        params.viewOption = 2;
        const QImage source = halves(qRgb(255, 0, 0), qRgb(0, 0, 255));
        const QImage out = broken.processFrame(source, QSize(32, 24), params);
        QVERIFY(!broken.isAccelerated());
        QCOMPARE(out.size(), QSize(32, 24));
        QCOMPARE(out, source.scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Later frames pass unedited without trying again.
        QCOMPARE(broken.processFrame(source, QSize(32, 24), params).size(), QSize(32, 24));
    }
};

QTEST_MAIN(TestFrameProcessor)
#include "test_gui_frameprocessor.moc"
