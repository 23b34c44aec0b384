// The reference pictures the look-alike tables draw on a pool thread (pooldrawing.h) are the very
// pixels QPainter draws on the calling thread, and the drawing does run on a pool thread.

#include <QTest>

#include "formerhoop.h"
#include "pooldrawing.h"
#include "typesettings.h"

#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QThreadPool>

#include <cmath>

using namespace ilo;

namespace {

// Large antialiased fills and strokes, translucent over a translucent ground: many spans a fill.
QImage busyPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(20, 40, 60, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 12; ++i) {
        painter.setPen(QPen(QColor::fromHsv(i * 30, 255, 255, 90), 3.0 + i));
        painter.setBrush(QColor::fromHsv(359 - i * 30, 200, 255, 60));
        painter.drawEllipse(QPointF(size.width() / 2.0 + 7.3 * i, size.height() / 2.0 - 3.1 * i),
                            size.width() / 3.0 - 9.0 * i, size.height() / 3.0 - 5.0 * i);
    }
    QPainterPath wave;
    wave.moveTo(0, size.height() / 2.0);
    for (int x = 0; x <= size.width(); x += 9)
        wave.lineTo(x, size.height() / 2.0 + 80.0 * std::sin(x / 37.0));
    painter.setPen(QPen(QColor(255, 255, 255, 140), 11.0));
    painter.drawPath(wave);
    return image;
}

} // namespace

class TestPoolDrawing : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsOnThisThread_data();
    void samePixelsAsOnThisThread();
    void drawsOnAPoolThread();
};

void TestPoolDrawing::samePixelsAsOnThisThread_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("641x480") << QSize(641, 480);
}

void TestPoolDrawing::samePixelsAsOnThisThread()
{
    QFETCH(QSize, size);
    const QImage here = busyPicture(size);
    const QImage pooled = pooldrawing::onPoolThread([&] { return busyPicture(size); });
    QCOMPARE(pooled, here);

    const HoopSettings hoop = typesettings::sparseHoop();
    const AudioFrameData audio{};
    QCOMPARE(pooldrawing::onPoolThread([&] { return oldhoop::render(hoop, size, 3.7, 1.0, audio); }),
             oldhoop::render(hoop, size, 3.7, 1.0, audio));
}

void TestPoolDrawing::drawsOnAPoolThread()
{
    QThread *const caller = QThread::currentThread();
    QThread *drawnOn = nullptr;
    const bool inPool = pooldrawing::onPoolThread([&] {
        drawnOn = QThread::currentThread();
        return QThreadPool::globalInstance()->contains(drawnOn);
    });
    QVERIFY(inPool);
    QVERIFY(drawnOn != caller);
    // Called from a pool thread, it draws there at once.
    const bool sameThread = pooldrawing::onPoolThread([] {
        const QThread *outer = QThread::currentThread();
        return pooldrawing::onPoolThread([outer] { return QThread::currentThread() == outer; });
    });
    QVERIFY(sameThread);
}

QTEST_MAIN(TestPoolDrawing)
#include "test_pooldrawing.moc"
