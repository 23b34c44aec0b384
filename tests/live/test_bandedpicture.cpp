// The tile's picture drawn in bands of rows: the bytes of one drawImage over many pairs of
// picture and target sizes, offsets, smooth and plain scaling, antialiased or not, faded, on
// both screen formats and under the clips a repaint brings; and the scene tile's paint finishes
// while every thread of the global pool is busy (it hands nothing to the pool).

#include "live/bandedpicture.h"
#include "live/videosceneitem.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegion>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <memory>

namespace {

// The seed comes from the size alone, so a given size yields the same picture on every run and a
// failure can be repeated. Noise makes neighbouring pixels differ, so a band that samples one row
// too high or too low changes the bytes.
QImage noisyPicture(const QSize &size, bool translucent)
{
    QImage picture(size, QImage::Format_ARGB32);
    QRandomGenerator random(quint32(size.width() * 7919 + size.height()));
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const quint32 rgb = random.generate() & 0xffffffu;
            // On request every fifth pixel along a row, shifted by one from row to row, gets alpha
            // 96 of 255, so bands also meet blending with the background. ARGB32 is not
            // premultiplied, so the colour may stay larger than the alpha.
            const quint32 alpha = translucent && (x + y) % 5 == 0 ? 0x60u : 0xffu;
            row[x] = (alpha << 24) | rgb;
        }
    }
    return picture;
}

// Filled by position in bandsGiveTheBytesOfOneDraw, so the order of the fields matters: swapping
// the two leading booleans would still compile and silently exchange the cases.
struct Look
{
    bool smooth = false;
    bool antialiased = true;
    double opacity = 1.0;
    QImage::Format device = QImage::Format_RGB32;
    int clip = 0; // 0 none, 1 a rectangle, 2 two rectangles side by side
};

// Both ways of drawing share all the setup and differ only in the final call, so any difference
// between two results comes from the banding.
QImage paintOnce(const QImage &picture, const QRectF &target, const QTransform &transform,
                 const Look &look, bool banded)
{
    // The canvas reaches 6 pixels past the placed picture, so drawing beyond its right or bottom
    // edge is seen as well. A 448 x 274 target moved by 3, 7 ends at 451, 281 and gets a canvas of
    // 457 x 287.
    const QRectF placed = transform.mapRect(target);
    const QSize canvas(int(placed.right()) + 6, int(placed.bottom()) + 6);
    QImage out(canvas, look.device);
    // A fill that is neither black nor white keeps untouched pixels and blended edges recognisable
    // in the comparison.
    out.fill(Qt::darkCyan);
    QPainter painter(&out);
    // The clip is set before the transform and is therefore in device pixels. Set afterwards, it
    // would move and scale with the picture. The two-part clip leaves a gap of two columns, so a
    // single row is cut into separate spans.
    if (look.clip == 1)
        painter.setClipRect(QRect(2, 3, canvas.width() - 9, canvas.height() - 5));
    else if (look.clip == 2)
        painter.setClipRegion(QRegion(0, 0, canvas.width() / 3, canvas.height())
                              + QRegion(canvas.width() / 3 + 2, 1, canvas.width(), canvas.height() - 4));
    painter.setTransform(transform);
    painter.setOpacity(look.opacity);
    painter.setRenderHint(QPainter::Antialiasing, look.antialiased);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, look.smooth);
    if (banded)
        ilo::live::drawPictureInBands(&painter, target, picture);
    else
        painter.drawImage(target, picture);
    painter.end();
    return out;
}

// Blocks every thread of the global pool until released.
class PoolBlock
{
public:
    // Each task reports that it runs and then sleeps on the second semaphore. Once as many reports
    // arrive as the pool has threads, each of these tasks holds a thread and work queued later has
    // to wait.
    PoolBlock()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        m_count = pool->maxThreadCount();
        for (int i = 0; i < m_count; ++i) {
            pool->start([this] {
                m_started.release();
                m_release.acquire();
            });
        }
        // Gives up after 10 seconds, for example when other work still occupies the pool. Callers
        // must check ok() before relying on the block.
        m_ok = m_started.tryAcquire(m_count, 10000);
    }
    // Wakes as many tasks as were started, using the stored count and not the pool's present one.
    // The wait must follow, because the tasks use the semaphores of this object and may not
    // outlive it.
    ~PoolBlock() { m_release.release(m_count); QThreadPool::globalInstance()->waitForDone(); }
    bool ok() const { return m_ok; }

private:
    int m_count = 0;
    bool m_ok = false;
    QSemaphore m_started;
    QSemaphore m_release;
};

} // namespace

class TestBandedPicture : public QObject
{
    Q_OBJECT

private slots:
    void bandsGiveTheBytesOfOneDraw_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::addColumn<bool>("antialiased");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("clip");
        QTest::addColumn<bool>("translucent");
        // The formats travel through the table as plain integers and are cast back to
        // QImage::Format in the test.
        const int rgb = int(QImage::Format_RGB32);
        const int pm = int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("plain, antialiased, RGB32") << false << true << 1.0 << rgb << 0 << false;
        QTest::newRow("plain, antialiased, premultiplied") << false << true << 1.0 << pm << 0 << false;
        QTest::newRow("smooth, antialiased, RGB32") << true << true << 1.0 << rgb << 0 << false;
        QTest::newRow("plain, aliased, RGB32") << false << false << 1.0 << rgb << 0 << false;
        QTest::newRow("smooth, aliased, premultiplied") << true << false << 1.0 << pm << 0 << false;
        QTest::newRow("plain, faded, premultiplied") << false << true << 0.6 << pm << 0 << false;
        QTest::newRow("plain, clipped to a rectangle") << false << true << 1.0 << rgb << 1 << false;
        QTest::newRow("smooth, clipped to two rectangles") << true << true << 1.0 << rgb << 2 << false;
        QTest::newRow("plain, translucent picture") << false << true << 1.0 << pm << 0 << true;
    }
    void bandsGiveTheBytesOfOneDraw()
    {
        QFETCH(bool, smooth);
        QFETCH(bool, antialiased);
        QFETCH(double, opacity);
        QFETCH(int, device);
        QFETCH(int, clip);
        QFETCH(bool, translucent);
        const Look look{smooth, antialiased, opacity, QImage::Format(device), clip};
        // Pictures the render thread hands over (its render sizes and odd ones) onto tiles the
        // carousel gives them (expanded at window sizes, in the ring, letterboxed).
        const QList<QSize> pictures{{640, 480}, {1280, 720}, {321, 243}, {800, 600}, {97, 61}};
        const QList<QSizeF> tiles{{448, 274},      {450, 276},     {640, 480},      {1918, 1078},
                                  {333.5, 201.25}, {252, 154.125}, {641, 381},      {300, 300},
                                  {123.75, 77},    {960, 588},     {1366.4, 835.7}, {46, 30},
                                  {1024, 576},     {17, 95},       {722, 406},      {1280, 720}};
        // Covers whole-pixel and fractional offsets and two reductions. Scaling 448 x 274 by
        // 0.5625 gives 252 x 154.125, which the tile list also holds as a direct size, so both
        // ways to reach that size are drawn.
        const QList<QTransform> places{QTransform(), QTransform::fromTranslate(3, 7),
                                       QTransform::fromTranslate(0.5, 0.25),
                                       QTransform::fromTranslate(40, 30).scale(0.5, 0.5),
                                       QTransform::fromTranslate(40.5, 30).scale(0.5625, 0.5625)};
        // Counts the cases so that the test cannot pass by comparing nothing, or by never meeting
        // edges that lie on whole pixels.
        int compared = 0;
        int onBorders = 0;
        QStringList differing;
        for (const QSize &size : pictures) {
            // Made once per size and used for both draws, so the source bytes are the same on
            // either side.
            const QImage picture = noisyPicture(size, translucent);
            for (const QSizeF &tile : tiles) {
                for (const QTransform &place : places) {
                    // The fitted rectangle of a letterboxed tile has fractional edges too.
                    for (const QRectF &target :
                         {QRectF(QPointF(0, 0), tile),
                          VideoSceneItem::fitRect(QSizeF(size), QRectF(QPointF(1, 2), tile),
                                                  Qt::KeepAspectRatio)}) {
                        const QImage one = paintOnce(picture, target, place, look, false);
                        const QImage bands = paintOnce(picture, target, place, look, true);
                        ++compared;
                        // Alignment is judged after the transform. A 640 x 480 target at half
                        // size, moved by 40, 30, ends at 360, 270 and counts, while 641 x 381 ends
                        // at 360.5 and does not.
                        const QRectF placed = place.mapRect(target);
                        if (placed == placed.toAlignedRect())
                            ++onBorders;
                        // Collects each failing case and goes on, so one run shows the whole
                        // pattern of sizes and places that differ.
                        if (one != bands)
                            differing << QStringLiteral("%1x%2 onto %3,%4 %5x%6 at %7,%8 x%9")
                                             .arg(size.width()).arg(size.height())
                                             .arg(target.x()).arg(target.y())
                                             .arg(target.width()).arg(target.height())
                                             .arg(place.dx()).arg(place.dy()).arg(place.m11());
                    }
                }
            }
        }
        // Five pictures, sixteen tiles, five places and two targets make 800 cases. A change to
        // one of the lists needs the matching factor here.
        QCOMPARE(compared, 5 * 16 * 5 * 2);
        QVERIFY2(onBorders >= 100, qPrintable(QString::number(onBorders)));
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    }

    // The expanded tile at the carousel's size, painted on a thread of its own while the pool
    // has no thread free: a paint that hands rows to the pool waits until a thread comes free.
    void tilePaintsWhileThePoolIsBusy_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("tile");
        QTest::addColumn<int>("device");
        const int rgb = int(QImage::Format_RGB32);
        const int pm = int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("640x480 onto 448x274") << QSize(640, 480) << QRectF(0, 0, 448, 274) << rgb;
        QTest::newRow("1280x720 full screen") << QSize(1280, 720) << QRectF(0, 0, 1918, 1078) << pm;
        QTest::newRow("enlarged") << QSize(640, 480) << QRectF(0, 0, 960, 588) << rgb;
    }
    void tilePaintsWhileThePoolIsBusy()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, tile);
        QFETCH(int, device);
        VideoSceneItem item(1);
        item.setRect(tile);
        item.setFrame(noisyPicture(picture, false));
        QImage screen(tile.size().toSize(), QImage::Format(device));
        screen.fill(Qt::darkCyan);
        // Written by the painting thread and polled by the test thread, hence atomic.
        QAtomicInt done(0);
        bool paintedWhileBusy = false;
        // A thread of its own is needed because one from the global pool would never start while
        // the pool is blocked. The lambda holds references to the locals above, so they have to
        // live until the thread has ended.
        std::unique_ptr<QThread> painter(QThread::create([&] {
            QPainter p(&screen);
            item.paint(&p, nullptr, nullptr);
            done.storeRelease(1);
        }));
        {
            // The pool must be full before the painting starts, otherwise the paint could still
            // get a free thread and the result would prove nothing.
            PoolBlock block;
            QVERIFY(block.ok());
            painter->start();
            QElapsedTimer clock;
            clock.start();
            // Polls for up to 3 seconds, so a paint that is stuck ends the loop and does not hang
            // the test.
            while (!done.loadAcquire() && clock.elapsed() < 3000)
                QThread::msleep(5);
            // Has to be read while the block still exists. After the release even a paint that
            // depends on the pool finishes, and the two cases could no longer be told apart.
            paintedWhileBusy = done.loadAcquire();
            // Released here: a paint that waits for the pool then ends.
        }
        // The flag is set before the painter inside the lambda is destroyed, so only the end of
        // the thread guarantees that nothing touches the image any more. The pixel check below
        // depends on this.
        QVERIFY(painter->wait(30000));
        QVERIFY(done.loadAcquire());
        // Judged only after the thread has ended, because a failed check leaves the function and
        // destroys the item and the image it paints on.
        QVERIFY2(paintedWhileBusy, "the paint waited for the busy pool");
        // and drew the picture (not the black fill alone)
        QVERIFY(screen.pixel(int(tile.width()) / 2, int(tile.height()) / 2) != qRgb(0, 0, 0));
    }
};

QTEST_MAIN(TestBandedPicture)

#include "test_bandedpicture.moc"
