// Realistic simulation: the microseconds to convert one frame of LED colours into emitter levels
// (one cluster, the library's default fixture) and the milliseconds to render one 1920 x 1080
// frame of the OpenGL pass chain (bloom and glare on), for 1k, 10k and 100k LEDs; the median of
// N runs after one unmeasured run, one tab-separated line per case. Needs a display (Xvfb).
//
//   bench_simulation [--runs N] [--leds N]

#include "benchsupport.h"
#include "simulation/realistic/simclustermodel.h"
#include "simulation/realistic/simulationglwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

double median(int runs, const std::function<double()> &work)
{
    work();
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i)
        samples.push_back(work());
    return bench::median(samples);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOpenGL33Core();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("measured runs"),
                                        QStringLiteral("N"), QStringLiteral("9"));
    const QCommandLineOption ledsOption(QStringLiteral("leds"),
                                        QStringLiteral("One LED count instead of the three."),
                                        QStringLiteral("N"));
    parser.addOptions({runsOption, ledsOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    const QList<int> counts = parser.isSet(ledsOption)
                                  ? QList<int>{std::max(1, parser.value(ledsOption).toInt())}
                                  : QList<int>{1000, 10000, 100000};

    SimulationGLWidget view;
    view.resize(320, 180);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    view.bloom = 0.6f;
    view.glare = 0.11f;

    QTextStream out(stdout);
    out << "leds\tconvert_us_per_frame\tpaint_ms_1920x1080\n";
    // The model gave levels for every LED and the pass chain a whole frame of pixels.
    bench::Expectations expect("bench_simulation");
    for (const int n : counts) {
        QList<SimLedGroupInfo> groups(1);
        groups[0].id = QUuid::createUuid();
        groups[0].ledCount = n;
        SimClusterModel model;
        model.setLedGroups(groups, {});
        model.setLedChannelLayout(QList<SimLedChannelInfo>(n, SimLedChannelInfo{7, 0}));
        QList<QColor> colours(n);
        for (int i = 0; i < n; ++i)
            colours[i] = QColor::fromHsv((i * 7) % 360, 255, 128 + i % 128);
        model.setLedColors(colours);
        const double convertUs = median(runs, [&model]() {
            QElapsedTimer clock;
            clock.start();
            model.convert({});
            return clock.nsecsElapsed() / 1e3;
        });

        // A grid of LEDs over the 1920-unit picture.
        const int columns = int(std::ceil(std::sqrt(n * 16.0 / 9.0)));
        const double pitch = 1920.0 / columns;
        QList<QPolygonF> cells;
        QList<QPointF> centres;
        for (int i = 0; i < n; ++i) {
            const QPointF c((i % columns + 0.5) * pitch, (i / columns + 0.5) * pitch);
            const double h = pitch * 0.35;
            cells << QPolygonF({c + QPointF(-h, -h), c + QPointF(h, -h), c + QPointF(h, h),
                                c + QPointF(-h, h), c + QPointF(-h, -h)});
            centres << c;
        }
        view.setLedData(cells, centres);
        view.setPhysics(model.mainEngine.gpuModel());
        view.updateLevels(model.levels());
        QByteArray pixels;
        const double paintMs = median(runs, [&view, &pixels]() {
            QElapsedTimer clock;
            clock.start();
            view.renderFrameForExport(1920, 1080, 0.0f, pixels);
            return clock.nsecsElapsed() / 1e6;
        });
        out << n << '\t' << QString::number(convertUs, 'f', 1) << '\t'
            << QString::number(paintMs, 'f', 2) << '\n';
        out.flush();
        expect.require(!model.levels().isEmpty(),
                       QStringLiteral("%1 LEDs: the model gave no levels").arg(n));
        expect.require(pixels.size() == qsizetype(1920) * 1080 * 4
                           && std::any_of(pixels.cbegin(), pixels.cend(), [](char c) { return c != 0; }),
                       QStringLiteral("%1 LEDs: the frame of %2 bytes is not a lit 1920 x 1080 frame")
                           .arg(n).arg(pixels.size()));
    }
    return expect.status();
}
