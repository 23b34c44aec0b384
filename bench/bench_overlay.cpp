// The live LED overlay on the GUI thread: a scene carousel in a real window with one expanded
// scene and a group overlay of N LEDs, fed as the render thread feeds it (a frame for the scene
// and the group's colours from another thread, 33 times a second). Reports the GUI thread's
// processor time per second of wall time, the overlay's paints per second and per colour
// update. Processor time, not wall time, so that a loaded machine still gives comparable figures.
//
//   bench_overlay [--seconds S] [--leds N] [--view WxH]
// Without --leds it runs 10, 1 000 and 174 080 LEDs (one strip, a small matrix, 1024 universes).
// Run under Xvfb (QT_QPA_PLATFORM=xcb) to measure the real window system path.

#include "benchsupport.h"
#include "live/groupsceneitem.h"
#include "live/scenecarouselview.h"
#include "live/videosceneitem.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace {

double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A grid of unit squares with a gap, close to how a generated matrix lays out its LEDs.
QList<QPolygonF> grid(int count)
{
    int cols = count;
    int rows = 1;
    if (count > 100) {
        cols = int(std::ceil(std::sqrt(count * 1.7)));
        rows = (count + cols - 1) / cols;
    }
    QList<QPolygonF> polygons;
    polygons.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double x = (i % cols) * 10.0;
        const double y = (i / cols) * 10.0;
        polygons.append(QPolygonF(QRectF(x, y, 8, 8)));
    }
    Q_UNUSED(rows);
    return polygons;
}

class CountingItem : public GroupSceneItem
{
public:
    using GroupSceneItem::GroupSceneItem;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override
    {
        ++paints;
        GroupSceneItem::paint(painter, option, widget);
    }
    int paints = 0;
};

struct Result {
    bool exposed = false;
    int updates = 0;
    int paints = 0;
    double guiMsPerSecond = 0;
    double processMsPerSecond = 0;
    double paintsPerSecond = 0;
    double paintsPerUpdate = 0;
    double firstPaintMs = 0;
};

Result run(int leds, double seconds, QSize viewSize)
{
    SceneCarouselView view;
    view.resize(viewSize);
    view.show();
    const bool exposed = QTest::qWaitForWindowExposed(&view);
    if (!exposed)
        std::fprintf(stderr, "window not exposed\n");
    view.addScene(new VideoSceneItem(1));
    view.setSceneExpandState(true, false);

    auto *item = new CountingItem(grid(leds), viewSize);
    item->setGeometry(QRectF(0, 0, viewSize.width() * 0.9, viewSize.height() * 0.9));
    item->setPos(viewSize.width() * 0.05, viewSize.height() * 0.05);
    item->setSamplePictureSize(QSize(640, 480));
    view.setActiveGroupItem(item);
    item->setVisible(true);

    // Two pictures and two colour sets, alternated, so that every update changes every LED.
    QImage frames[2];
    QList<QColor> colours[2];
    for (int k = 0; k < 2; ++k) {
        frames[k] = QImage(640, 480, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frames[k]);
        QLinearGradient g(0, 0, 640, 480);
        g.setColorAt(0, k ? Qt::red : Qt::blue);
        g.setColorAt(1, k ? Qt::yellow : Qt::green);
        p.fillRect(frames[k].rect(), g);
        for (int i = 0; i < leds; ++i)
            colours[k].append(QColor::fromHsv((i * 7 + k * 90) % 360, 255, 255).toRgb());
    }
    const std::shared_ptr<ilo::IGroupLedTarget> link = item->link();

    QElapsedTimer firstPaint;
    firstPaint.start();
    item->setLedColors(colours[0]);
    QApplication::processEvents();
    QTest::qWait(50);
    const double firstMs = double(firstPaint.nsecsElapsed()) / 1e6;

    std::atomic<bool> stop{false};
    std::atomic<int> updates{0};
    const int startPaints = item->paints;
    const double gui0 = threadCpuSeconds();
    const double proc0 = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::thread feeder([&] {
        auto next = std::chrono::steady_clock::now();
        for (int n = 0; !stop.load(); ++n) {
            const QImage frame = frames[n & 1];
            QMetaObject::invokeMethod(
                &view, [&view, frame] { view.setCurrentDisplaysFrame(frame); },
                Qt::QueuedConnection);
            link->publishColors(colours[n & 1]);
            ++updates;
            next += std::chrono::microseconds(1000000 / 33);
            std::this_thread::sleep_until(next);
        }
    });
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    stop = true;
    feeder.join();
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    Result r;
    r.exposed = exposed;
    r.updates = updates;
    r.paints = item->paints - startPaints;
    r.guiMsPerSecond = (threadCpuSeconds() - gui0) * 1000.0 / elapsed;
    r.processMsPerSecond = (processCpuSeconds() - proc0) * 1000.0 / elapsed;
    const int paints = item->paints - startPaints;
    r.paintsPerSecond = paints / elapsed;
    r.paintsPerUpdate = updates ? double(paints) / updates : 0.0;
    r.firstPaintMs = firstMs;
    QApplication::processEvents();
    view.setActiveGroupItem(nullptr);
    view.scene()->removeItem(item);
    delete item;
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption secondsOption("seconds", "Seconds fed per LED count.", "S", "5");
    const QCommandLineOption ledsOption("leds", "One LED count instead of the three.", "N");
    const QCommandLineOption viewOption("view", "View size.", "WxH", "450x276");
    parser.addOptions({secondsOption, ledsOption, viewOption});
    parser.process(app);
    const double seconds = std::max(1.0, parser.value(secondsOption).toDouble());
    const QStringList wh = parser.value(viewOption).split('x');
    const QSize viewSize(wh.value(0).toInt(), wh.value(1).toInt());
    QList<int> counts{10, 1000, 174080};
    if (parser.isSet(ledsOption))
        counts = {parser.value(ledsOption).toInt()};

    std::printf("%8s %14s %14s %10s %12s %12s\n", "LEDs", "GUI ms/s", "process ms/s",
                "paints/s", "paints/upd", "1st wall ms");
    // The overlay was on screen, fed and painted.
    bench::Expectations expect("bench_overlay");
    for (int leds : counts) {
        const Result r = run(leds, seconds, viewSize);
        std::printf("%8d %14.1f %14.1f %10.1f %12.2f %12.1f\n", leds, r.guiMsPerSecond,
                    r.processMsPerSecond, r.paintsPerSecond, r.paintsPerUpdate, r.firstPaintMs);
        std::fflush(stdout);
        expect.require(r.exposed, QStringLiteral("the view of %1 LEDs was not shown").arg(leds));
        expect.require(r.updates > 0 && r.paints > 0,
                       QStringLiteral("%1 LEDs: %2 colour updates, %3 paints of the overlay")
                           .arg(leds).arg(r.updates).arg(r.paints));
    }
    return expect.status();
}
