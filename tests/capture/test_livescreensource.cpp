// The live-screen source: pacing by the render frame rate, start and stop, the grabbed region,
// the picture handed to the render thread and the measured grab rate. Pictures come from a fed
// screen grab and time from a fed clock, so nothing here depends on the real screen or speed.

#include "capture/livescreensource.h"
#include "core/core.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

// The state sits outside the marker because the factory gives the source a unique_ptr, after which
// a test has no handle on the object. Assigning a fresh MarkerState therefore resets the fake
// without rebuilding it.
struct MarkerState
{
    QRect rect{10, 20, 100, 50};
    bool visible = false;
    // Counts keepOnTop calls, so a test can tell raising the frame from showing it.
    int raises = 0;
    int shows = 0;
};

MarkerState g_marker;

class FakeMarker : public ilo::LiveScreenMarker
{
public:
    void showMarker() override
    {
        g_marker.visible = true;
        ++g_marker.shows;
    }
    void hideMarker() override { g_marker.visible = false; }
    bool isMarkerVisible() const override { return g_marker.visible; }
    void keepOnTop() override { ++g_marker.raises; }
    QRect captureRect() const override { return g_marker.rect; }
};

// QPixmap needs a running GUI application, so call this from inside a test function, not from a
// static initialiser.
QPixmap filled(const QSize &size, const QColor &colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestLiveScreenSource : public QObject
{
    Q_OBJECT

    ilo::LiveScreenSource *source = nullptr;
    // Moves only where a test or its grab adds to it. Real waiting leaves it alone, which is why
    // rates and raises can be compared exactly.
    qint64 now = 0;
    QList<QRect> grabbedRects;
    // Sampled inside the grab, before that tick has updated the rate, so entry n shows what the
    // ticks before it left behind.
    QList<double> rateSeenAtGrab;
    QList<int> raisesSeenAtGrab;
    qint64 grabCost = 0; // milliseconds the fed grab takes on the fed clock

    // Looks the timer up among the source's children, as the source hands out no accessor for it
    // here. The tests dereference the result unchecked, so the timer has to stay a child object of
    // the source.
    QTimer *timer() const { return source->findChild<QTimer *>(); }

private slots:
    void initTestCase()
    {
        source = ilo::LiveScreenSource::instance();
        QCOMPARE(source, ilo::LiveScreenSource::instance());
        QCOMPARE(source->thread(), qApp->thread());
        // Has to run before any start and before the factory is set, because the source is one
        // shared instance and keeps its state from test to test.
        QVERIFY(source->captureRect().isEmpty()); // no marker before the first start
        source->setMarkerFactory([](ilo::LiveScreenSource &) { return std::make_unique<FakeMarker>(); });
    }

    void init()
    {
        // Stopping comes first, so that no armed shot is pending while the clock and the grab are
        // being replaced.
        source->stop();
        source->attachCore(nullptr);
        g_marker = MarkerState();
        // The tick times worked out in frameIsRaisedAboutEverySecond count from this value.
        now = 1000;
        grabCost = 0;
        grabbedRects.clear();
        rateSeenAtGrab.clear();
        raisesSeenAtGrab.clear();
        source->setClock([this] { return now; });
        source->setScreenGrab([this](QScreen *, const QRect &local) {
            grabbedRects.append(local);
            rateSeenAtGrab.append(source->measuredFps());
            raisesSeenAtGrab.append(g_marker.raises);
            // The cost is added after the samples are taken and before the picture is returned, so
            // to the source the time passes during the grab.
            now += grabCost;
            return filled(local.size(), Qt::red);
        });
    }

    void cleanup()
    {
        source->stop();
        source->attachCore(nullptr);
        // Some tests install lambdas that capture their own locals by reference. Dropping the grab
        // here, with the source already stopped, keeps those from being called after the locals
        // are gone. Qt Test runs cleanup after a failed check as well.
        source->setScreenGrab({});
        source->setClock({});
    }

    void pacing_data()
    {
        QTest::addColumn<bool>("withCore");
        QTest::addColumn<int>("coreFps");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("period");
        // Without a core the target falls back to 33, and the coreFps column plays no part.
        QTest::newRow("no core") << false << 0 << 33 << 30;
        QTest::newRow("33") << true << 33 << 33 << 30;
        // Periods are rounded to the nearest millisecond: 1000 / 60 is 16.67 and gives 17, while
        // 1000 / 33 is 30.3 and gives 30.
        QTest::newRow("60") << true << 60 << 60 << 17;
        QTest::newRow("240") << true << 240 << 240 << 4;
        QTest::newRow("1") << true << 1 << 1 << 1000;
        QTest::newRow("0 is bounded to 1") << true << 0 << 1 << 1000;
        QTest::newRow("500 is bounded to 240") << true << 500 << 240 << 4;
        QTest::newRow("40") << true << 40 << 40 << 25;
    }

    void pacing()
    {
        QFETCH(bool, withCore);
        QFETCH(int, coreFps);
        QFETCH(int, target);
        QFETCH(int, period);
        Core core;
        core.targetFPS = coreFps;
        if (withCore)
            source->attachCore(&core);
        QCOMPARE(source->targetFps(), target);
        QCOMPARE(ilo::LiveScreenSource::periodForFps(source->targetFps()), period);

        // The first grab happens inside start and arms the single-shot timer with the period.
        source->start();
        QCOMPARE(grabbedRects.size(), 1);
        QVERIFY(timer()->isSingleShot());
        QCOMPARE(timer()->timerType(), Qt::PreciseTimer);
        QVERIFY(timer()->isActive());
        // The full period is left here because init set grabCost to 0, so the first grab used up
        // none of it.
        QCOMPARE(timer()->interval(), period);
        source->stop();
        QVERIFY(!timer()->isActive());
        // The core lives on this function's stack while the source outlives it, so the pointer is
        // withdrawn before the core is destroyed.
        source->attachCore(nullptr);
    }

    void grabCostComesOutOfThePeriod_data()
    {
        QTest::addColumn<int>("cost");
        QTest::addColumn<int>("interval");
        QTest::newRow("free grab") << 0 << 30;
        // No core is attached, so the period is 30 ms and 30 - 12 leaves 18.
        QTest::newRow("12 ms grab") << 12 << 18;
        QTest::newRow("grab of a whole period") << 30 << 0;
        // 30 - 75 would be negative, so the wait is held at 0 and the next grab follows as soon as
        // the event loop gets to it.
        QTest::newRow("grab longer than the period") << 75 << 0;
    }

    void grabCostComesOutOfThePeriod()
    {
        QFETCH(int, cost);
        QFETCH(int, interval);
        grabCost = cost;
        source->start();
        // Read before the event loop runs again, so this is still the interval set by the grab
        // inside start.
        QCOMPARE(timer()->interval(), interval);
    }

    void startAndStop()
    {
        QSignalSpy spy(source, &ilo::LiveScreenSource::activeChanged);
        QVERIFY(!source->isActive());
        QVERIFY(source->latestFrame().isNull());

        source->start();
        QVERIFY(source->isActive());
        QCOMPARE(spy.size(), 1);
        // takeFirst also empties the spy, so the later size checks count only signals sent since
        // this point.
        QCOMPARE(spy.takeFirst().at(0).toBool(), true);
        QVERIFY(g_marker.visible);
        QCOMPARE(source->captureRect(), g_marker.rect);
        QCOMPARE(grabbedRects.size(), 1);
        QCOMPARE(source->latestFrame().pixel(5, 5), qRgb(255, 0, 0));

        // A second start emits nothing and grabs nothing more, but shows and raises the frame.
        g_marker.visible = false;
        const int raises = g_marker.raises;
        source->start();
        QVERIFY(source->isActive());
        QCOMPARE(spy.size(), 0);
        QCOMPARE(grabbedRects.size(), 1);
        QVERIFY(g_marker.visible);
        QCOMPARE(g_marker.raises, raises + 1);

        // Stop clears the picture and the rate, so live-screen sides turn black.
        source->stop();
        QVERIFY(!source->isActive());
        QVERIFY(!g_marker.visible);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).toBool(), false);
        QVERIFY(source->latestFrame().isNull());
        QCOMPARE(source->measuredFps(), 0.0);

        // Stop while inactive still hides the frame and emits nothing.
        g_marker.visible = true;
        source->stop();
        QVERIFY(!g_marker.visible);
        QCOMPARE(spy.size(), 0);

        // A shot that arrives after a stop grabs nothing.
        QTest::qWait(50);
        // The 50 ms of real waiting is longer than the 30 ms period, so a timer left armed would
        // have fired by now. The one grab is still that of the first start.
        QCOMPARE(grabbedRects.size(), 1);
    }

    void grabbedRegion_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<bool>("grabbed");
        QTest::addColumn<QRect>("local");

        // Regions are given in desktop coordinates and the expected results relative to the
        // screen's top-left corner, so the rows also hold for a primary screen that does not begin
        // at (0, 0).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("inside") << QRect(screen.topLeft() + QPoint(10, 20), QSize(100, 50)) << true << QRect(10, 20, 100, 50);
        // QRect::right() is left + width - 1, so right() - 49 lies at local x = width - 50 and 50
        // of the 100 columns remain. In the same way bottom() - 29 leaves 30 rows.
        QTest::newRow("over the right and bottom edge")
            << QRect(screen.right() - 49, screen.bottom() - 29, 100, 60) << true
            << QRect(screen.width() - 50, screen.height() - 30, 50, 30);
        // The region begins 40 pixels outside on both axes, so 100 - 40 = 60 remain and the local
        // origin becomes 0.
        QTest::newRow("over the top-left corner") << QRect(screen.left() - 40, screen.top() - 40, 100, 100) << true
                                                  << QRect(0, 0, 60, 60);
        QTest::newRow("1 pixel wide") << QRect(screen.left() + 10, screen.top() + 10, 1, 50) << false << QRect();
        QTest::newRow("1 pixel high") << QRect(screen.left() + 10, screen.top() + 10, 50, 1) << false << QRect();
        // The region itself is 40 x 40, but one column is left after clipping. The minimum size
        // thus applies to the clipped part, not to the marker's rectangle.
        QTest::newRow("only 1 pixel on the screen")
            << QRect(screen.right(), screen.top() + 10, 40, 40) << false << QRect();
        QTest::newRow("entirely off every screen") << QRect(screen.right() + 5000, 10, 100, 100) << false << QRect();
    }

    void grabbedRegion()
    {
        QFETCH(QRect, region);
        QFETCH(bool, grabbed);
        QFETCH(QRect, local);

        // A skipped grab keeps the previous picture.
        const QImage previous = filled(QSize(3, 3), Qt::blue).toImage();
        source->publishFrame(previous);
        // Set before start, because start grabs at once.
        g_marker.rect = region;
        source->start();
        if (grabbed) {
            QCOMPARE(grabbedRects, QList<QRect>{local});
            QCOMPARE(source->latestFrame().size(), local.size());
        } else {
            QVERIFY(grabbedRects.isEmpty());
            QCOMPARE(source->latestFrame(), previous);
        }
        QVERIFY(source->isActive()); // grabbing goes on at the next period
        QVERIFY(timer()->isActive());
    }

    void pictureFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("ratio");
        // The 40 x 30 region gives an 80 x 60 picture here, and 60 x 45 at ratio 1.5.
        QTest::newRow("rgb32 at ratio 2") << int(QImage::Format_RGB32) << 2.0;
        QTest::newRow("argb32 at ratio 1") << int(QImage::Format_ARGB32) << 1.0;
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << 1.0;
        QTest::newRow("rgb888 at ratio 1.5") << int(QImage::Format_RGB888) << 1.5;
    }

    void pictureFormat()
    {
        QFETCH(int, format);
        QFETCH(double, ratio);
        // A scaled display grabs more pixels than the region's logical size: they are all kept.
        source->setScreenGrab([&](QScreen *, const QRect &local) {
            QImage image(local.size() * ratio, QImage::Format(format));
            image.fill(QColor(0, 128, 255));
            image.setDevicePixelRatio(ratio);
            // Asks Qt to leave the pixel format alone, so that the conversion checked below is the
            // source's own work.
            return QPixmap::fromImage(image, Qt::NoFormatConversion);
        });
        g_marker.rect = QRect(0, 0, 40, 30);
        source->start();
        const QImage frame = source->latestFrame();
        QCOMPARE(frame.format(), QImage::Format_ARGB32_Premultiplied);
        // The ratio is reset to 1 although the pixels are kept, so the frame's size can be read
        // directly as a pixel count.
        QCOMPARE(frame.devicePixelRatio(), 1.0);
        QCOMPARE(frame.size(), QSize(40, 30) * ratio);
        QCOMPARE(frame.pixel(7, 7), qRgb(0, 128, 255));
    }

    void failedGrabKeepsThePicture()
    {
        int calls = 0;
        source->setScreenGrab([&](QScreen *, const QRect &local) {
            ++calls;
            return calls == 1 ? filled(local.size(), Qt::green) : QPixmap();
        });
        source->start();
        QCOMPARE(source->latestFrame().pixel(1, 1), qRgb(0, 255, 0));
        // A third call means that the null picture of the second has been dealt with and the timer
        // armed again after it.
        QTRY_VERIFY(calls >= 3);
        QVERIFY(source->isActive());
        QCOMPARE(source->latestFrame().pixel(1, 1), qRgb(0, 255, 0));
    }

    void measuredRateIsSmoothed()
    {
        // Grabs 25, 100 and 40 ms apart on the fed clock: the first grab after a start sets no
        // rate, the second the instant rate, later ones 0.8 old + 0.2 new.
        const QList<qint64> costs{50, 25, 100, 40};
        source->setScreenGrab([&](QScreen *, const QRect &local) {
            rateSeenAtGrab.append(source->measuredFps());
            // The sample has just been appended, hence the - 1. Once the list is used up the clock
            // stands still.
            if (rateSeenAtGrab.size() <= costs.size())
                now += costs.at(rateSeenAtGrab.size() - 1);
            return filled(local.size(), Qt::red);
        });
        source->start();
        QCOMPARE(source->measuredFps(), 0.0);
        // Five samples are needed because the rate set by the fourth grab is first seen by the
        // fifth.
        QTRY_VERIFY(rateSeenAtGrab.size() >= 5);
        source->stop();
        QCOMPARE(rateSeenAtGrab.at(0), 0.0);
        QCOMPARE(rateSeenAtGrab.at(1), 0.0);
        QCOMPARE(rateSeenAtGrab.at(2), 1000.0 / 25);
        QCOMPARE(rateSeenAtGrab.at(3), 0.8 * 40 + 0.2 * 10);
        // In numbers the samples run 0, 0, 40, 34 and 32.2.
        QCOMPARE(rateSeenAtGrab.at(4), 0.8 * (0.8 * 40 + 0.2 * 10) + 0.2 * 25);
        QCOMPARE(source->measuredFps(), 0.0);

        // A new start measures afresh.
        rateSeenAtGrab.clear();
        source->start();
        QCOMPARE(source->measuredFps(), 0.0);
    }

    void frameIsRaisedAboutEverySecond()
    {
        // One tick of 600 ms falls short of a second since the last raise and two make 1200, so
        // every second tick raises.
        grabCost = 600;
        source->start();
        QCOMPARE(g_marker.raises, 1); // the start itself
        QTRY_VERIFY(raisesSeenAtGrab.size() >= 5);
        source->stop();
        // Ticks at 1600, 2200 (raise), 2800, 3400 (raise): seen by the grab after each tick.
        QCOMPARE(raisesSeenAtGrab.mid(0, 5), (QList<int>{1, 1, 2, 2, 3}));

        // A hidden frame is not raised.
        raisesSeenAtGrab.clear();
        source->start();
        // Hidden after start, since start itself shows and raises the marker.
        g_marker.visible = false;
        const int raises = g_marker.raises;
        // Four grabs are 2400 ms on the fed clock, time enough for two raises had the marker been
        // visible.
        QTRY_VERIFY(raisesSeenAtGrab.size() >= 4);
        source->stop();
        QCOMPARE(g_marker.raises, raises);
    }

    void latestFrameIsReadFromOtherThreads()
    {
        source->start();
        QImage seen;
        std::unique_ptr<QThread> reader(QThread::create([&] { seen = source->latestFrame(); }));
        reader->start();
        // The wait orders the reader's write to seen before the read below, so the variable needs
        // no lock.
        QVERIFY(reader->wait(5000));
        QCOMPARE(seen.pixel(1, 1), qRgb(255, 0, 0));
    }
};

QTEST_MAIN(TestLiveScreenSource)
#include "test_livescreensource.moc"
