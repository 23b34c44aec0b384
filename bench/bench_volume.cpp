// Per-LED colours of every "3D Anim" and "Kinetic" type: the median processor time (all threads
// summed, that is the cost on one core) of one render3DVolume call on 10 000 and on 100 000 LED
// positions, in microseconds, one tab-separated line per type after a header line.
//
//   bench_volume [--frames N] [--threads N] [--picture] [--checksum]
//
// With --picture it measures renderFrame at 1280 x 720 instead (column us_1280x720). With
// --checksum it times nothing and prints per type a hash of the colours of 100 000 LEDs at three
// times and three audio levels (column checksum), to show that a speed change keeps them.
// The positions are a patch-like cloud: LEDs on whole-number coordinates of a 0..2000 box.

#include "benchsupport.h"
#include "animation/animationfactory.h"
#include "animation/raster/parallelrows.h"
#include "core/core.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

qint64 processCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

QList<QVector3D> positions(int count)
{
    QList<QVector3D> list;
    list.reserve(count);
    quint32 state = 12345u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % 2001u);
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(float(next()), float(next()), float(next() % 400)));
    return list;
}

double medianUs(Core::AnimationType type, const QList<QVector3D> &leds, int frames)
{
    std::vector<double> samples;
    QList<QColor> colors;
    for (int frame = 0; frame < frames + 1; ++frame) {
        Core::AnimationParams params;
        params.type = type;
        const auto animation = AnimationFactory::createAnimation(params);
        if (!animation)
            return -1.0;
        const qint64 start = processCpuNs();
        animation->render3DVolume(leds, colors, 1000.0 + frame / 33.0, {0.3, 0.2, 0.1});
        const qint64 spent = processCpuNs() - start;
        if (colors.size() != leds.size())
            return -2.0; // not a colour per LED
        if (frame > 0) // the first call warms caches and the thread pool
            samples.push_back(spent / 1000.0);
    }
    return bench::median(samples);
}

double medianPictureUs(Core::AnimationType type, int frames)
{
    std::vector<double> samples;
    for (int frame = 0; frame < frames + 1; ++frame) {
        Core::AnimationParams params;
        params.type = type;
        const auto animation = AnimationFactory::createAnimation(params);
        if (!animation)
            return -1.0;
        const qint64 start = processCpuNs();
        const QImage picture =
            animation->renderFrame(QSize(1280, 720), 1000.0 + frame / 33.0, 1.0, {0.3, 0.2, 0.1});
        const qint64 spent = processCpuNs() - start;
        if (picture.size() != QSize(1280, 720))
            return -2.0;
        if (frame > 0)
            samples.push_back(spent / 1000.0);
    }
    return bench::median(samples);
}

// FNV-1a over the RGBA bytes of the colours of every listed frame.
quint64 volumeChecksum(Core::AnimationType type, const QList<QVector3D> &leds)
{
    quint64 hash = 14695981039346656037ull;
    const auto mix = [&hash](int byte) {
        hash ^= quint64(byte & 0xff);
        hash *= 1099511628211ull;
    };
    const AudioFrameData audios[3] = {{0.0, 0.0, 0.0}, {0.3, 0.2, 0.1}, {1.0, 0.8, 0.7}};
    for (const double time : {0.0, 3.7, 12345.6}) {
        for (const AudioFrameData &audio : audios) {
            Core::AnimationParams params;
            params.type = type;
            const auto animation = AnimationFactory::createAnimation(params);
            if (!animation)
                return 0;
            QList<QColor> colors;
            animation->render3DVolume(leds, colors, time, audio);
            for (const QColor &color : colors) {
                const QRgb rgba = color.rgba();
                for (int shift = 0; shift < 32; shift += 8)
                    mix(int(rgba >> shift));
            }
        }
    }
    return hash;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption framesOption("frames", "Calls measured per type.", "N", "7");
    const QCommandLineOption threadsOption("threads", "Worker limit (0: the pool's).", "N", "0");
    const QCommandLineOption pictureOption("picture", "Measure renderFrame at 1280 x 720.");
    parser.addOption(framesOption);
    parser.addOption(threadsOption);
    parser.addOption(pictureOption);
    const QCommandLineOption checksumOption("checksum", "Print a hash of the colours per type.");
    parser.addOption(checksumOption);
    parser.process(app);
    const int frames = std::max(1, parser.value(framesOption).toInt());
    ilo::setParallelRowsMaxThreads(parser.value(threadsOption).toInt());

    const QList<QVector3D> small = positions(10000);
    const QList<QVector3D> large = positions(100000);
    QTextStream out(stdout);
    const bool picture = parser.isSet(pictureOption);
    const bool checksum = parser.isSet(checksumOption);
    out << (checksum ? "type\tname\tchecksum\n" : picture ? "type\tname\tus_1280x720\n" : "type\tname\tus_10000\tus_100000\n");
    std::vector<Core::AnimationType> types;
    for (Core::AnimationType type = 78; type <= 85; ++type)
        types.push_back(type);
    for (Core::AnimationType type = 94; type <= 117; ++type)
        types.push_back(type);
    // Every type gives a colour per LED (or a whole picture), the factory making each.
    bench::Expectations expect("bench_volume");
    const auto made = [&](Core::AnimationType type, double us) {
        expect.require(us >= 0, us == -1.0 ? QStringLiteral("the factory made no animation of type %1").arg(type)
                                           : QStringLiteral("type %1 did not give a colour per LED (or a whole picture)").arg(type));
        return us;
    };
    for (const Core::AnimationType type : types) {
        out << type << '\t' << Core::animationNameFromType(type) << '\t';
        if (checksum) {
            const quint64 hash = volumeChecksum(type, large);
            out << QString::number(hash, 16) << '\n';
            out.flush();
            expect.require(hash != 0, QStringLiteral("the factory made no animation of type %1").arg(type));
            continue;
        }
        if (picture) {
            out << qRound64(made(type, medianPictureUs(type, frames))) << '\n';
            out.flush();
            continue;
        }
        const double smallUs = made(type, medianUs(type, small, frames));
        const double largeUs = made(type, medianUs(type, large, frames));
        out << qRound64(smallUs) << '\t' << qRound64(largeUs) << '\n';
        out.flush();
    }
    return expect.status();
}
