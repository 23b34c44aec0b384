// Renders every procedural animation type through the factory and prints the median time of one
// frame at 1280x720 and at 640x480, one tab-separated line per type.
//
//   bench_animations [--frames N] [--warmup N] [--start SECONDS] [--only TYPE[,TYPE...]]
//                    [--threads N]
//
// --threads 1 keeps the row-splitting animations on the calling thread.
// The figure is processor time of the whole process per frame (all threads summed), which is the
// cost on one core and stays meaningful on a busy machine; --clock wall measures elapsed time.
// The times advance by 1/33 s per frame from the start time (default 1000 s, a live-like time
// of day, so animations whose cost grows with the time show it).

#include "benchsupport.h"
#include "animation/animationfactory.h"
#include "animation/raster/parallelrows.h"
#include "core/core.h"
#include "platform/framememory.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr double kFrameStep = 1.0 / 33.0;

// Processor time of the whole process in nanoseconds.
qint64 processCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct BenchOptions
{
    bool wallClock = false;
    int frames = 15;
    int warmup = 3;
    double startTime = 1000.0;
};

// Median milliseconds of one renderFrame call; a fresh animation per frame, as the live engine
// does. Negative when the factory gives no animation; `picturesRight` is cleared when a frame
// comes back at another size.
double benchType(Core::AnimationType type, QSize size, const BenchOptions &options,
                 bool &picturesRight)
{
    Core::AnimationParams params;
    params.type = type;
    AudioFrameData audio;
    audio.low = 0.4;
    audio.mid = 0.3;
    audio.high = 0.2;

    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(options.frames));
    double time = options.startTime;
    for (int i = 0; i < options.warmup + options.frames; ++i, time += kFrameStep) {
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = processCpuNs();
        std::unique_ptr<IAnimation> animation = AnimationFactory::createAnimation(params);
        if (!animation)
            return -1.0;
        const QImage image = animation->renderFrame(size, time, 1.0, audio);
        const double ms = (options.wallClock ? timer.nsecsElapsed() : processCpuNs() - cpuStart)
            / 1.0e6;
        if (image.size() != size) {
            qWarning("type %d returned %dx%d for %dx%d", type, image.width(), image.height(),
                     size.width(), size.height());
            picturesRight = false;
        }
        if (i >= options.warmup)
            samples.push_back(ms);
    }
    return bench::median(samples);
}

} // namespace

int main(int argc, char *argv[])
{
    ilo::platform::keepFrameMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Milliseconds per frame of every animation type");
    parser.addHelpOption();
    const QCommandLineOption framesOption("frames", "Measured frames per size.", "N", "15");
    const QCommandLineOption warmupOption("warmup", "Unmeasured frames first.", "N", "3");
    const QCommandLineOption startOption("start", "Time of the first frame in seconds.",
                                         "SECONDS", "1000");
    const QCommandLineOption onlyOption("only", "Comma-separated type numbers.", "TYPES");
    const QCommandLineOption threadsOption("threads", "Row workers per frame (0: the pool's).",
                                           "N", "0");
    const QCommandLineOption clockOption("clock", "cpu (default) or wall.", "CLOCK", "cpu");
    parser.addOptions(
        {framesOption, warmupOption, startOption, onlyOption, threadsOption, clockOption});
    parser.process(app);

    BenchOptions options;
    options.frames = std::max(1, parser.value(framesOption).toInt());
    options.warmup = std::max(0, parser.value(warmupOption).toInt());
    options.startTime = parser.value(startOption).toDouble();
    options.wallClock = parser.value(clockOption) == QLatin1String("wall");

    ilo::setParallelRowsMaxThreads(parser.value(threadsOption).toInt());

    QSet<int> only;
    for (const QString &part : parser.value(onlyOption).split(',', Qt::SkipEmptyParts))
        only.insert(part.trimmed().toInt());

    // How the figures were taken, on standard error so the table stays machine-readable: the
    // same type gives different figures at another start time (the per-pixel types' maths) and
    // on a loaded machine, so a figure is only comparable with one taken the same way.
    double load[1] = {0.0};
    const bool haveLoad = getloadavg(load, 1) == 1;
    QTextStream(stderr) << "bench_animations: start " << options.startTime << " s, "
                        << options.frames << " frames after " << options.warmup
                        << ", row workers " << ilo::parallelRowsMaxThreads() << " (0: pool), "
                        << (options.wallClock ? "elapsed" : "processor") << " time"
                        << (haveLoad ? QStringLiteral(", load average %1").arg(load[0], 0, 'f', 1)
                                     : QString())
                        << '\n';

    QTextStream out(stdout);
    out << "type\tname\tms_1280x720\tms_640x480\n";
    out.flush();
    // Every measured type renders pictures of the asked size, and at least one type is measured.
    bench::Expectations expect("bench_animations");
    int measured = 0;
    for (Core::AnimationType type = 2; type <= 117; ++type) {
        if (type == ilo::AnimationTypes::Image || type == ilo::AnimationTypes::LiveScreen
            || type == ilo::AnimationTypes::Ring)
            continue;
        if (!only.isEmpty() && !only.contains(type))
            continue;
        bool picturesRight = true;
        const double large = benchType(type, QSize(1280, 720), options, picturesRight);
        const double small = benchType(type, QSize(640, 480), options, picturesRight);
        ++measured;
        expect.require(large >= 0 && small >= 0,
                       QStringLiteral("the factory made no animation of type %1").arg(type));
        expect.require(picturesRight,
                       QStringLiteral("type %1 rendered a picture of another size").arg(type));
        out << type << '\t' << Core::animationNameFromType(type) << '\t'
            << QString::number(large, 'f', 3) << '\t' << QString::number(small, 'f', 3) << '\n';
        out.flush();
    }
    expect.require(measured > 0, QStringLiteral("no animation type was measured"));
    return expect.status();
}
