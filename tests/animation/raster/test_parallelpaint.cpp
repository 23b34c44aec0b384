/*
 * Compares frames painted in bands by ilo::parallelPaint with the same drawing done by one worker,
 * and demands equal pixels rather than similar ones. Each comparison sets the worker limit, paints
 * and then checks the finished image. That limit is shared state outside the images, so it is set
 * before each paint under comparison and put back to 0 after each test. The remaining cases cover
 * a null image and painting started from inside a row band.
 */
#include <QTest>

#include "animation/animationfactory.h"
#include "animation/raster/parallelpaint.h"
#include "animation/raster/parallelrows.h"
#include "core/core.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <atomic>
#include <cmath>

namespace {

QImage blankFrame(QSize size)
{
    // QImage leaves new pixels uninitialised, so the fill must come before any painting that adds
    // to what is already there.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(5, 0, 15));
    return image;
}

// Wide antialiased strokes over each other, added up: every pixel of the result depends on
// every call, so a call missing from a band or painted twice shows.
void strokes(QPainter &painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    // Both axes scale by the width, so x from -300 to 300 spans the frame while the height may cut
    // the drawing off. At 1280x720 the factor is 2.13 and the lowest curve reaches about 300 *
    // 2.13 = 640 below the centre, past the edge at 360.
    painter.scale(size.width() / 600.0, size.width() / 600.0);
    for (int i = 0; i < 40; ++i) {
        QPainterPath path;
        path.moveTo(-300.0, -200.0 + 11.3 * i);
        for (int k = 1; k <= 30; ++k)
            path.lineTo(-300.0 + 20.0 * k, -200.0 + 11.3 * i + 60.0 * std::sin(0.37 * k + i));
        // Hue steps of 9 end at 351, so all 40 strokes differ in hue, and the widths cycle from 3
        // to 7 units.
        painter.setPen(QPen(QColor::fromHsv((9 * i) % 360, 220, 255, 90), 3.0 + (i % 5),
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

QImage paintStrokes(QSize size, int workers)
{
    ilo::setParallelRowsMaxThreads(workers);
    QImage image = blankFrame(size);
    // The callback may run more than once, each time with another painter, so strokes sets hints,
    // mode and transform itself and relies on nothing left by an earlier call.
    ilo::parallelPaint(image, [size](QPainter &painter) { strokes(painter, size); });
    return image;
}

} // namespace

class TestParallelPaint : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also after a failed one, so a worker limit set by one
    // case can't leak into the next.
    void cleanup() { ilo::setParallelRowsMaxThreads(0); }

    void nullImageIsLeftAlone()
    {
        QImage image;
        int calls = 0;
        ilo::parallelPaint(image, [&](QPainter &) { ++calls; });
        QCOMPARE(calls, 0);
        QVERIFY(image.isNull());
    }

    // Painting the whole rect with an additive colour must reach every pixel exactly once.
    void everyPixelOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("workers");
        QTest::newRow("1x1") << QSize(1, 1) << 0;
        QTest::newRow("720 default pool") << QSize(1280, 720) << 0;
        QTest::newRow("721 three") << QSize(641, 721) << 3;
        QTest::newRow("odd split") << QSize(333, 1013) << 17;
    }
    void everyPixelOnce()
    {
        QFETCH(QSize, size);
        QFETCH(int, workers);
        ilo::setParallelRowsMaxThreads(workers);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Atomic because the bands may call the body from several threads at once.
        std::atomic<int> calls{0};
        ilo::parallelPaint(image, [&](QPainter &painter) {
            ++calls;
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            // The rect is in whole-picture coordinates in every call, so the band's painter has to
            // clip it. A row painted twice would hold alpha 80 instead of 40, a missed one 0.
            painter.fillRect(QRect(QPoint(0, 0), size), QColor(10, 20, 30, 40));
        });
        QVERIFY(calls.load() >= 1);
        // QPainter itself supplies the expected value, so its rounding to premultiplied channels
        // needs no copy here.
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        one.fill(Qt::transparent);
        {
            QPainter painter(&one);
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            painter.fillRect(QRect(0, 0, 1, 1), QColor(10, 20, 30, 40));
        }
        const QRgb expected = one.pixel(0, 0);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                             .arg(x).arg(y).arg(pixel, 8, 16)));
            }
        }
    }

    void bandsEqualOnePainter_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("workers");
        QTest::newRow("1280x720 pool") << QSize(1280, 720) << 0;
        QTest::newRow("1280x720 seven") << QSize(1280, 720) << 7;
        QTest::newRow("641x481 three") << QSize(641, 481) << 3;
        QTest::newRow("800x1203 pool") << QSize(800, 1203) << 0;
    }
    void bandsEqualOnePainter()
    {
        QFETCH(QSize, size);
        QFETCH(int, workers);
        // One worker gives the reference; the image comparison below is exact, so antialiased
        // edges must not change where a stroke crosses a band border.
        const QImage single = paintStrokes(size, 1);
        const QImage banded = paintStrokes(size, workers);
        QCOMPARE(banded, single);
    }

    // The animation types that paint in bands give the same picture with one worker as with
    // several, at sizes with odd heights, at several times and audio levels.
    void animationsEqualOneWorker_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("level");
        const QSize sizes[] = {{1280, 720}, {640, 481}, {333, 97}};
        const double times[] = {0.0, 3.7, 1000.0};
        for (int type : {53, 74}) {
            for (const QSize &size : sizes) {
                for (double time : times) {
                    for (double level : {0.0, 0.7}) {
                        QTest::addRow("%d %dx%d t=%g l=%g", type, size.width(), size.height(),
                                      time, level)
                                << type << size << time << level;
                    }
                }
            }
        }
    }
    void animationsEqualOneWorker()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(double, time);
        QFETCH(double, level);
        Core::AnimationParams params;
        params.type = type;
        AudioFrameData audio;
        audio.low = level;
        audio.mid = 0.8 * level;
        audio.high = 0.5 * level;
        // Each call builds a new animation, so no state carries over from the render it is
        // compared with.
        auto render = [&](int workers) {
            ilo::setParallelRowsMaxThreads(workers);
            std::unique_ptr<IAnimation> animation = AnimationFactory::createAnimation(params);
            // A type the factory can't build gives a null image, which the check on the
            // single-worker frame reports.
            if (!animation)
                return QImage();
            return animation->renderFrame(size, time, 0.9, audio);
        };
        const QImage single = render(1);
        QVERIFY(!single.isNull());
        QCOMPARE(render(0), single);
        QCOMPARE(render(5), single);
    }

    // Painting from inside a row band (an animation rendered from a pool thread) must finish.
    void nestedInRowsFinishes()
    {
        std::atomic<int> done{0};
        // The inner calls start on threads that are already busy with outer rows. If they waited
        // for free workers the test would hang rather than fail a comparison.
        ilo::parallelRows(64, [&](int begin, int end) {
            for (int row = begin; row < end; ++row) {
                QImage image = blankFrame(QSize(64, 200));
                ilo::parallelPaint(image, [](QPainter &painter) {
                    painter.fillRect(QRect(0, 0, 64, 200), Qt::red);
                });
                // Read straight after the call returns, so this also requires parallelPaint to
                // wait for its bands.
                if (image.pixel(10, 150) == qRgb(255, 0, 0))
                    ++done;
            }
        });
        QCOMPARE(done.load(), 64);
    }
};

QTEST_MAIN(TestParallelPaint)
#include "test_parallelpaint.moc"
