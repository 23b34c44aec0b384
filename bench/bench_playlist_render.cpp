// Playlist render speed: a 10 s playlist (--seconds) at 30 fps of two groups, each with one block
// of a cheap animation, rendered by the playlist renderer thread to one verified `.hpx` recording (16 and
// 128 universes of 170 RGB LEDs) and to a verified MP4 at 1280 x 720 through the real ffmpeg.
// Each case runs the whole render (prepare, frames, finalise, verify, commit) N times and
// reports the median.
//
//   bench_playlist_render [--runs N] [--seconds S]

#include "benchsupport.h"
#include "animation/ianimation.h"
#include "playlist/render/playlistrenderer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

using namespace ilo::playlistrender;

namespace {

// Builds synthetic playlist jobs in memory, runs each through a renderer thread and times it by
// wall clock. A job is made of groups with LED positions plus one ramp block per group; the
// renderer gets it whole, and an event loop on the calling thread waits until that thread ends. A
// run counts only when the result reports success, the full number of timeline frames and written
// bytes. A failed run ends its case and sets the exit status, while the later cases still run.
constexpr int kFps = 30;
// 170 RGB LEDs take 510 channels, the most whole RGB LEDs that fit in one 512-channel DMX
// universe.
constexpr int kLedsPerUniverse = 170;

// A horizontal colour ramp that moves with time: one fill per row.
class RampAnimation final : public IAnimation
{
public:
    // The image depends only on size and time, so repeated runs draw the same pixels. Red moves 60
    // steps a second and wraps at 256: at 0.5 s the pixel x = 10 has red 40. qRgb sets full alpha,
    // which keeps the pixels valid for the premultiplied format.
    QImage renderFrame(QSize size, double time, double, const AudioFrameData &) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb((x + int(time * 60)) & 255, (y * 2) & 255, 128);
        }
        return image;
    }
};

PlaylistRender::GroupOut group(int index, int universes)
{
    PlaylistRender::GroupOut g;
    g.index = index;
    g.name = QStringLiteral("Group %1").arg(index + 1);
    g.frameSize = QSize(160, 90);
    const int total = universes * kLedsPerUniverse;
    for (int u = 0; u < universes; ++u) {
        PlaylistRender::CorvaneOut corvane;
        corvane.name = QStringLiteral("C%1").arg(u);
        corvane.targetIP = {10, 0, 0, 5};
        // Numbers run on across the groups, so the two groups share no address: with 64 universes
        // per group, the last one of group 1 is 127, giving universe 15 and subNet 7. The pair
        // repeats after 256 universes.
        corvane.universe = quint16((index * universes + u) % 16);
        corvane.subNet = quint8((index * universes + u) / 16 % 16);
        PlaylistRender::FixtureOut fixture;
        for (int l = 0; l < kLedsPerUniverse; ++l) {
            ilo::LED led;
            led.channels = {1, 2, 3, 0, 0, 0};
            // Zero-based start of each LED's three channels, from 0 to 507.
            led.address = quint16(l * 3);
            fixture.leds.append(led);
            // Positions are appended in the same order as the LEDs, one for each, so this running
            // index over the whole group must match the corvane and LED loops.
            const int i = u * kLedsPerUniverse + l;
            // Both coordinates stay within 0 to 1: x repeats every 100 LEDs, y rises over the
            // whole group. With one universe the last LED, 169, lands at x = 69/99 and y = 1. The
            // max keeps the divisor from being zero.
            g.ledPositions.append(QPointF(double(i % 100) / 99.0, double(i) / std::max(1, total - 1)));
        }
        corvane.fixtures.append(fixture);
        g.corvanes.append(corvane);
    }
    return g;
}

PlaylistRender::Job job(const QString &folder, int format, int universesPerGroup, double seconds)
{
    PlaylistRender::Job j;
    j.format = format;
    j.directory = folder;
    j.baseName = QStringLiteral("bench");
    j.fps = kFps;
    j.timelineSeconds = seconds;
    // Rounded to the nearest whole frame: 10 s gives 300. renderOnce compares the rendered count
    // with this number.
    j.timelineFrames = qint64(std::lround(kFps * seconds));
    j.totalFrames = j.timelineFrames;
    for (int g = 0; g < 2; ++g) {
        j.groups.append(group(g, universesPerGroup));
        PlaylistRender::BlockOut block;
        block.kind = 0;
        block.id = QUuid::createUuid();
        block.group = g;
        block.start = 0.0;
        block.end = seconds;
        // Each block gets an animation object of its own, so the groups share none.
        block.animation = std::make_shared<RampAnimation>();
        j.blocks.append(block);
    }
    if (format == PlaylistRender::Mp4) {
        j.videoSize = QSize(1280, 720);
        j.monitorLayout = true;
        for (int g = 0; g < 2; ++g) {
            j.groups[g].inVideo = true;
            // Two cells of 640 x 720 fill the 1280 x 720 picture side by side. The 640 x 360
            // target is centred in its cell, (720 - 360) / 2 = 180 from the top, and frameSize is
            // raised from 160 x 90 to match it.
            j.groups[g].cellRect = QRectF(g * 640, 0, 640, 720);
            j.groups[g].targetRect = QRectF(g * 640, 180, 640, 360);
            j.groups[g].frameSize = QSize(640, 360);
        }
    }
    return j;
}

// Seconds of one complete render; negative when it failed.
double renderOnce(const PlaylistRender::Job &j, qint64 &frames)
{
    PlaylistRenderer renderer(j);
    QEventLoop loop;
    // Connected before the start so the signal cannot be missed. It is emitted in the renderer's
    // thread and queued to this one, so even a render that ends before exec() still quits the
    // loop.
    QObject::connect(&renderer, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    renderer.start();
    loop.exec();
    // Read before the checks below, so looking up file sizes is not part of the measured time.
    const double seconds = clock.nsecsElapsed() / 1e9;
    const PlaylistRender::Result result = renderer.result();
    // Set before the success check, so the caller has the frame count of a failed render too.
    frames = result.frames;
    if (!result.ok) {
        QTextStream(stdout) << "bench_playlist_render: FAILED: the render failed: " << result.error
                            << "\n";
        return -1.0;
    }
    // Every frame of the timeline was rendered into files that hold bytes.
    qint64 bytes = 0;
    for (const QString &file : result.files)
        bytes += QFileInfo(file).size();
    if (result.frames != j.timelineFrames || result.files.isEmpty() || bytes <= 0) {
        QTextStream(stdout) << "bench_playlist_render: FAILED: " << result.frames << " of "
                            << j.timelineFrames << " frames in " << result.files.size()
                            << " files of " << bytes << " bytes\n";
        return -1.0;
    }
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Renders per case."),
                                        QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Length of the playlist."),
                                           QStringLiteral("S"), QStringLiteral("10"));
    parser.addOptions({runsOption, secondsOption});
    parser.process(app);
    const int runs = std::max(1, parser.value(runsOption).toInt());
    // At least one frame long; text that is not a number parses as 0 and ends up here as well.
    const double seconds = std::max(1.0 / kFps, parser.value(secondsOption).toDouble());
    QTextStream out(stdout);
    out << "case\tframes\tseconds\tframes per second\n";
    struct Case {
        const char *name;
        int format;
        int universes; // per group
    };
    const Case cases[] = {{"hpx 16 universes", PlaylistRender::Hpx, 8},
                          {"hpx 128 universes", PlaylistRender::Hpx, 64},
                          {"mp4 1280x720", PlaylistRender::Mp4, 1}};
    int status = 0;
    for (const Case &c : cases) {
        std::vector<double> samples;
        qint64 frames = 0;
        for (int r = 0; r < runs; ++r) {
            // A new folder for each run, deleted with its recordings at the end of the iteration,
            // after renderOnce has checked the file sizes.
            QTemporaryDir dir;
            const double s = renderOnce(job(dir.path(), c.format, c.universes, seconds), frames);
            if (s < 0) {
                status = 1;
                break;
            }
            samples.push_back(s);
        }
        const double median = bench::median(samples);
        out << c.name << '\t' << frames << '\t' << QString::number(median, 'f', 3) << '\t'
            << QString::number(median > 0 ? frames / median : 0.0, 'f', 1) << '\n';
        out.flush();
    }
    return status;
}
