/*
 * Pushes small pictures with known pixels through the frame edit and checks the result pixel by
 * pixel: geometry, repeaters, view options, size rules and the fallbacks when no drawing is
 * possible. Most cases go through one processor held by the test object, with fresh parameters per
 * call. Others build processors on worker threads, on a surface handed in, or take one from a
 * supply that passes it between threads. The GPU's picture is also the yardstick for the edit on
 * the CPU. Tolerances are a few colour steps wide, to allow for rounding in the filters but not
 * for a wrong pixel.
 */
#include "engine/frameedit/cpuframeedit.h"
#include "engine/frameedit/frameprocessor.h"
#include "engine/frameedit/frameprocessorsupply.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QThread>
#include <QTest>
#include <QRegularExpression>

using namespace ilo;

namespace {

// Source size and default target size, so a plain edit does not resample. The width divides by 4
// and the height by 2, which the repeater cases need for whole copies.
constexpr int kW = 64;
constexpr int kH = 48;

// Red rises along x, green along y, blue fixed: every pixel tells where it came from.
QImage gradient(int w = kW, int h = kH)
{
    // Red runs from 20 at x = 0 to 220 at x = w - 1; with 64 columns x = 32 gives 20 + 6400 / 63 =
    // 121. Width and height must be at least 2, since w - 1 and h - 1 are divisors. At the default
    // size neighbours differ by at least 3 in red or 4 in green, so a shift of one pixel exceeds a
    // tolerance of 1.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(20 + x * 200 / (w - 1), 20 + y * 200 / (h - 1), 90, 255));
    return image;
}

// A hard vertical step at w / 2, the first column of the right colour. The rows are all alike, so
// checks may pick any y.
QImage halves(QRgb left, QRgb right, int w = kW, int h = kH)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? left : right);
    return image;
}

// One colour throughout: a filter that averages neighbours must return it unchanged, and one that
// looks for edges must find none.
QImage flat(QRgb colour)
{
    QImage image(kW, kH, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

// The tolerance is inclusive and holds for each channel alone, alpha too, so a pixel that lost its
// opacity does not pass as near.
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
    // Stays 0 for a picture without pixels. The callback must accept each coordinate of out; it is
    // called once per pixel, row by row, which cpuEditEqualsTheGpu uses to count pixels on the
    // side.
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

// Qt Test runs the slots in the order they are declared, on one object. The processor therefore
// lives through all of them, and what it set up for the first frame serves the later ones.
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
        // Asked only after a frame was processed. Standing first, this check names the missing
        // context before the picture comparisons fail for the same reason.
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
        // The step lies at column 64 of the 128. Columns 10 and 117 are far enough from it that
        // the blend between the two colours, made by scaling up, does not reach them.
        QVERIFY(near(out.pixel(10, 16), qRgb(255, 0, 0), 1));
        QVERIFY(near(out.pixel(117, 16), qRgb(0, 0, 255), 1));
    }

    void nullInputsGiveNull()
    {
        // Three ways of having nothing to draw: no picture, an invalid size (QSize() is -1 by -1)
        // and a size with one side of zero. All of them must give a null picture rather than an
        // empty one of some size.
        QVERIFY(m_processor.processFrame(QImage(), QSize(10, 10), FrameEditParams()).isNull());
        QVERIFY(m_processor.processFrame(gradient(), QSize(), FrameEditParams()).isNull());
        QVERIFY(m_processor.processFrame(gradient(), QSize(0, 5), FrameEditParams()).isNull());
    }

    void panOneWidthShowsTheMirroredContinuation()
    {
        const QImage source = gradient();
        FrameEditParams params;
        // The move is counted in picture widths. At 1.0 column x shows source column 63 - x; at
        // 2.0 the continuation has mirrored twice and the source is back, so the pattern repeats
        // every two widths.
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
        // Half a turn flips both axes: the output's (0, 0) shows the source's (63, 47). The bound
        // is 2 here, still below the difference of 3 between neighbouring columns.
        QVERIFY(worstDifference(out, [&](int x, int y) { return source.pixel(kW - 1 - x, kH - 1 - y); }) <= 2);
    }

    void zoomOutShowsMirroredCopiesNotBlack()
    {
        const QImage source = gradient();
        FrameEditParams params;
        params.zoom = 0.5;
        // Scaled by 0.5 about the centre, the copy covers columns 16 to 47 and rows 12 to 35.
        // Everything around it has to come from the continuation.
        const QImage out = process(source, params);
        // The source's blue is 90 everywhere, so blue above 80 with full alpha rules out both
        // black and transparent filling.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                QVERIFY(qAlpha(out.pixel(x, y)) == 255 && qBlue(out.pixel(x, y)) > 80);
        // The middle half shows the whole picture at half size: its corners are the source's.
        QVERIFY2(near(out.pixel(16, 12), source.pixel(0, 0), 8), qPrintable(text(out.pixel(16, 12))));
        // One output pixel spans two source pixels here, so a corner may blend with its
        // neighbours; the tolerance of 8 leaves room for that.
        QVERIFY2(near(out.pixel(47, 35), source.pixel(kW - 1, kH - 1), 8), qPrintable(text(out.pixel(47, 35))));
        // Left of it the mirrored continuation: as bright in red as the copy's left edge.
        QVERIFY(near(out.pixel(15, 12), out.pixel(16, 12), 8));
    }

    void repeatShowsCopies_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("copyWidth");
        // The setting counts the additional copies: a value of n gives n + 1 copies, each 64 / (n
        // + 1) columns wide.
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
            // Samples sit at a quarter and three quarters of each copy, clear of its step and its
            // borders. With count 3, copy 2 starts at column 32 and is read at 36 (red) and 44
            // (blue). Red first in each copy also shows that the copies are not mirrored.
            const int left = copy * copyWidth;
            QVERIFY2(near(out.pixel(left + copyWidth / 4, 20), red, 2), qPrintable(text(out.pixel(left + copyWidth / 4, 20))));
            QVERIFY2(near(out.pixel(left + 3 * copyWidth / 4, 20), blue, 2), qPrintable(text(out.pixel(left + 3 * copyWidth / 4, 20))));
        }
    }

    void mirrorShowsTheLeftHalfTwice_data()
    {
        // Both rows expect the same picture, since type 1 takes no notice of the count.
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
        // The picture is compared with its own mirror image, which any symmetric picture would
        // pass. The next check ties the left half to the source's, at full size and not squeezed.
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
        // Two copies of 24 rows each, green over white: the bands are rows 0-11, 12-23, 24-35 and
        // 36-47, and each sample lies at the middle of one.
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
        // Weights of 0.299, 0.587 and 0.114 give 59.8 + 58.7 + 5.7 = 124.2.
        QTest::newRow("1 grey") << 1 << qRgb(124, 124, 124);
        // Each channel is taken from 255: 255 - 200 = 55.
        QTest::newRow("2 inverted") << 2 << qRgb(55, 155, 205);
        // The usual sepia matrix; its red row gives 0.393 * 200 + 0.769 * 100 + 0.189 * 50 =
        // 164.95, rounded to 165.
        QTest::newRow("3 sepia") << 3 << qRgb(165, 147, 114);
        // The numbers fit a distance from mid-grey stretched by 1.5: 127.5 + 72.5 * 1.5 = 236.25
        // for red and 127.5 - 77.5 * 1.5 = 11.25 for blue.
        QTest::newRow("4 high contrast") << 4 << qRgb(236, 86, 11);
        QTest::newRow("5 blur") << 5 << qRgb(200, 100, 50);
        QTest::newRow("6 edges of nothing") << 6 << qRgb(0, 0, 0);
        QTest::newRow("7 pixelate") << 7 << qRgb(200, 100, 50);
        QTest::newRow("8 neon of nothing") << 8 << qRgb(0, 0, 0);
        // A value outside the known options must leave the colours alone, not give a black
        // picture.
        QTest::newRow("9 unknown is normal") << 9 << qRgb(200, 100, 50);
    }

    void viewOptionsOnAFlatPicture()
    {
        QFETCH(int, option);
        QFETCH(QRgb, expected);
        FrameEditParams params;
        params.viewOption = option;
        const QImage out = process(flat(qRgb(200, 100, 50)), params);
        // The expected colour holds for each pixel, the border included: a filter that took black
        // from beyond the picture would show here as a rim.
        QVERIFY2(worstDifference(out, [&](int, int) { return expected; }) <= 2, qPrintable(text(out.pixel(10, 10))));
    }

    void edgeDetectDrawsTheCustomColourAtEdges()
    {
        FrameEditParams params;
        params.viewOption = 6;
        params.customColor = QColor(255, 0, 0, 10); // alpha is ignored
        const QImage out = process(halves(qRgb(0, 0, 0), qRgb(255, 255, 255)), params);
        // The step lies at column 32. The comparison includes alpha, so the line must be opaque
        // although the custom colour has an alpha of only 10.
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
        // Full strength on the step, some glow two columns beside it and none at column 5: the
        // glow must spread but stay local.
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
            // The processor is made, used and destroyed inside the thread's function, so all of
            // its life is on the worker.
            FrameProcessor processor;
            onWorker = processor.processFrame(source, QSize(kW, kH), params);
            accelerated = processor.isAccelerated();
        }));
        worker->start();
        // The variables captured by reference carry no lock; they may be read only once the thread
        // has ended. The time limit turns a hang into a failure.
        QVERIFY(worker->wait(60000));
        QVERIFY(accelerated);
        QCOMPARE(onWorker, onGuiThread);
    }

    // A processor for another thread draws through a surface made (and destroyed) here, on the
    // GUI thread; without one it scales the picture unedited.
    void handedSurfaceServesAWorkerThread()
    {
        // Qt only warns when a surface is handled on the wrong thread. This makes such a warning
        // fail the test, also one that comes as the surface is destroyed at the end.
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
        // This flag and madeOnWorker start at the opposite of what is expected, so a worker that
        // never set them could not pass.
        bool fallbackAccelerated = true;
        QOffscreenSurface *used = nullptr;
        bool madeOnWorker = true;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            madeOnWorker = FrameProcessor::createSurface() != nullptr;
            // The processor only borrows the surface. It ends with the thread's function, while
            // the surface outlives it in the test and is destroyed on the GUI thread.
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
        // The source already has the target's size, so the expected picture is the gradient as it
        // was. With the edit applied it would be mirrored, as posX is 1.0.
        QCOMPARE(none, source.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(surface->isValid()); // the surface stays with its owner
    }

    // The edit on the CPU, which stands in while the GPU processor gets ready, gives the GPU's
    // picture: every view option, with and without zoom, move, rotation and repeaters.
    void cpuEditEqualsTheGpu_data()
    {
        QTest::addColumn<int>("viewOption");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("posX");
        QTest::addColumn<double>("posY");
        QTest::addColumn<double>("rotate");
        QTest::addColumn<int>("repX");
        QTest::addColumn<int>("repY");
        FrameEditParams plain;
        FrameEditParams zoomed;
        zoomed.zoom = 2.0;
        FrameEditParams moved;
        moved.posX = 0.3;
        moved.posY = -0.2;
        moved.zoom = 0.5;
        FrameEditParams turned;
        turned.rotate = 30.0;
        turned.zoom = 1.5;
        FrameEditParams repeated;
        repeated.repX_type = 1;
        repeated.repY_type = 2;
        // The count is not a column of the table: the test sets repY_val to 2 itself. A change
        // here needs the same change there. The mirror along x needs no count.
        repeated.repY_val = 2;
        const std::pair<const char *, FrameEditParams> geometries[] = {
            {"as is", plain}, {"zoomed", zoomed}, {"moved", moved}, {"turned", turned},
            {"repeated", repeated}};
        // Nine view options times five geometries make 45 rows.
        for (int view = 0; view <= 8; ++view) {
            for (const auto &[name, geometry] : geometries)
                QTest::addRow("view %d, %s", view, name)
                    << view << geometry.zoom << geometry.posX << geometry.posY << geometry.rotate
                    << geometry.repX_type << geometry.repY_type;
        }
    }

    void cpuEditEqualsTheGpu()
    {
        QFETCH(int, viewOption);
        FrameEditParams params;
        QFETCH(double, zoom);
        QFETCH(double, posX);
        QFETCH(double, posY);
        QFETCH(double, rotate);
        QFETCH(int, repX);
        QFETCH(int, repY);
        params.zoom = zoom;
        params.posX = posX;
        params.posY = posY;
        params.rotate = rotate;
        params.repX_type = repX;
        params.repY_type = repY;
        params.repY_val = 2;
        params.viewOption = viewOption;
        params.customColor = QColor(250, 120, 40);
        params.neonIntensity = 0.7;
        // Edges and hard steps: a gradient with a block of another colour in it.
        QImage source = gradient(96, 72);
        // The block covers columns 30 to 59 and rows 20 to 43. At half size, without zoom or move,
        // its borders fall on whole output pixels; the other geometries put them between pixels.
        for (int y = 20; y < 44; ++y)
            for (int x = 30; x < 60; ++x)
                source.setPixel(x, y, qRgb(240, 30, 200));
        const QSize target(48, 36); // within one frame's budget of look-ups: computed whole
        const QImage gpu = process(source, params, target);
        QVERIFY(m_processor.isAccelerated());
        const QImage cpu = editFrameOnCpu(source, target, params);
        QCOMPARE(cpu.size(), target);
        QCOMPARE(cpu.format(), QImage::Format_ARGB32_Premultiplied);
        // The two differ where the GPU's filter weights round differently: a step or an edge
        // that falls between two texels.
        int far = 0;
        // The callback counts as it goes: worstDifference hands over coordinates only, so the CPU
        // pixel is read again here, and the returned GPU pixel still yields the largest difference
        // for the message.
        const int worst = worstDifference(cpu, [&](int x, int y) {
            const QRgb a = cpu.pixel(x, y);
            const QRgb b = gpu.pixel(x, y);
            if (!near(a, b, 3))
                ++far;
            return b;
        });
        // One pixel in a hundred may be off: 48 * 36 / 100 is 17 in whole numbers.
        QVERIFY2(far <= target.width() * target.height() / 100,
                 qPrintable(QStringLiteral("%1 pixels differ by more than 3, up to %2")
                                .arg(far)
                                .arg(worst)));
    }

    // A target too large for one frame's share of the processor is computed on a smaller grid
    // of the same shape and scaled up.
    void cpuEditWorkIsBounded()
    {
        FrameEditParams blur;
        blur.viewOption = 5;
        // A blur is reckoned at 49 look-ups per pixel: 3072 pixels make 150528, below the 200000
        // allowed, so the size is kept.
        QCOMPARE(cpuFrameEditGrid(QSize(64, 48), blur), QSize(64, 48));
        const QSize grid = cpuFrameEditGrid(QSize(1920, 1080), blur);
        // 200000 / 49 leaves about 4081 pixels, a grid of roughly 85 by 48 for this shape. The
        // extra percent and the loose check of the proportions allow for rounding to whole pixels.
        QVERIFY(double(grid.width()) * grid.height() * 49 <= 2.0e5 * 1.01);
        QVERIFY(std::abs(double(grid.width()) / grid.height() - 1920.0 / 1080.0) < 0.05);
        FrameEditParams zoomed;
        zoomed.zoom = 2.0;
        // 76800 pixels are kept whole here, far more than a blur may have: the limit is on
        // look-ups, not on pixels.
        QCOMPARE(cpuFrameEditGrid(QSize(320, 240), zoomed), QSize(320, 240));
        const QImage out = editFrameOnCpu(gradient(), QSize(1920, 1080), blur);
        QCOMPARE(out.size(), QSize(1920, 1080));
    }

    // The supply makes a processor ready on a thread of its own; another thread takes it and
    // edits at once, gives it back at its end, and the next taker gets the same processor.
    void supplyHandsAReadyProcessorOn()
    {
        FrameProcessorSupply supply;
        QCOMPARE(supply.state(), FrameProcessorSupply::State::Idle);
        QVERIFY(!supply.take()); // not ready: the taker edits on the CPU meanwhile
        // The failed take() started the preparation. That runs on another thread and may already
        // be done by now, so both states are right.
        QVERIFY(supply.state() == FrameProcessorSupply::State::Preparing
                || supply.state() == FrameProcessorSupply::State::Ready);
        // Polls while the event loop keeps running, and fails after a minute.
        QTRY_COMPARE_WITH_TIMEOUT(supply.state(), FrameProcessorSupply::State::Ready, 60000);

        const QImage source = gradient();
        FrameEditParams params;
        params.posX = 1.0;
        const QImage expected = process(source, params);
        QImage onTaker;
        bool accelerated = false;
        FrameProcessor *first = nullptr;
        std::unique_ptr<QThread> taker(QThread::create([&] {
            std::unique_ptr<FrameProcessor> processor = supply.take();
            // Leaving early keeps first null, which the test reports after the wait, instead of
            // crashing the thread on a null processor.
            if (!processor)
                return;
            first = processor.get();
            onTaker = processor->processFrame(source, QSize(kW, kH), params);
            accelerated = processor->isAccelerated();
            // Ownership goes back by move. The taker must not touch the processor afterwards;
            // first stays behind only as an address to compare.
            supply.giveBack(std::move(processor));
        }));
        taker->start();
        QVERIFY(taker->wait(60000));
        QVERIFY(first);
        QVERIFY(accelerated);
        QCOMPARE(onTaker, expected);
        QCOMPARE(supply.state(), FrameProcessorSupply::State::Ready);

        std::unique_ptr<FrameProcessor> again = supply.take();
        QCOMPARE(again.get(), first);
        // The last user was a thread that has ended, so the processor must now belong to the
        // thread that took it before it can draw here.
        QCOMPARE(again->thread(), QThread::currentThread());
        QCOMPARE(again->processFrame(source, QSize(kW, kH), params), expected);
        supply.giveBack(std::move(again)); // destroyed with the supply, before its surface
    }

    void calculateSourceSize_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("zoom 2.5") << QSize(300, 200) << 2.5 << QSize(750, 500);
        // The size follows the zoom only between 1 and 3: below 1 the target's own size is kept,
        // and 5.0 counts as 3, giving 900 by 600.
        QTest::newRow("zoom 0.5") << QSize(300, 200) << 0.5 << QSize(300, 200);
        QTest::newRow("zoom 5") << QSize(300, 200) << 5.0 << QSize(900, 600);
        // 3 * 1.5 = 4.5 becomes 5, so the source is never smaller than the zoom asks for.
        QTest::newRow("rounded up") << QSize(3, 3) << 1.5 << QSize(5, 5);
        // An invalid target gives a fixed 100 by 100 rather than an invalid size.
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
        // Has to be set before the frame that brings the warning. It also demands it: the test
        // fails if no such message comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("shader failed"));
        FrameEditParams params;
        params.viewOption = 2;
        const QImage source = halves(qRgb(255, 0, 0), qRgb(0, 0, 255));
        const QImage out = broken.processFrame(source, QSize(32, 24), params);
        QVERIFY(!broken.isAccelerated());
        QCOMPARE(out.size(), QSize(32, 24));
        // Inversion was asked for, yet red and blue must come out as they were, only scaled.
        QCOMPARE(out, source.scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Later frames pass unedited without trying again.
        QCOMPARE(broken.processFrame(source, QSize(32, 24), params).size(), QSize(32, 24));
    }
};

// The application object is made before the test object, so the processor member and the surfaces
// find a running GUI application.
QTEST_MAIN(TestFrameProcessor)
#include "test_gui_frameprocessor.moc"
