// Video export speed: frames per second of the realistic and the classic export at 1280 x 720
// and 1920 x 1080 — off-screen render, read-back and encoding through the real ffmpeg (libx264,
// preset fast) — for a grid of 1000 LEDs. Each case encodes N frames (one unmeasured warm-up
// frame first) and counts until the encoder has closed the file. Needs a display (Xvfb).
//
//   bench_simexport [--frames N]

#include "benchsupport.h"
#include "engine/audio/ffmpeglocator.h"
#include "simulation/classic/simulationglwidgetlegacy.h"
#include "simulation/export/ffmpegpipewriter.h"
#include "simulation/export/simexportfiles.h"
#include "simulation/realistic/simclustermodel.h"
#include "simulation/realistic/simulationglwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Builds one LED grid, loads it into both renderers, then times each of them exporting the same
// number of frames at two picture sizes. The setup in main happens once, so every case draws the
// same LEDs and only the renderer and size differ. A render callback turns a frame number into raw
// pixels, and measure() passes those to an ffmpeg writer and returns a rate, with 0.0 standing for
// failure. main prints each rate as it arrives and requires it to be above zero.
constexpr int kLeds = 1000;

struct Grid
{
    QList<QPolygonF> cells;
    QList<QPointF> centres;
    QList<QColor> colours;
};

// Lays the LEDs row by row on a picture 1920 units wide, with columns chosen for a 16:9 shape. For
// 1000 LEDs, sqrt(1777.8) rounds up to 43 columns with a pitch of about 44.65, which gives 24
// rows. LED 43 therefore starts the second row, centred near (22.3, 67.0).
Grid grid()
{
    Grid g;
    const int columns = int(std::ceil(std::sqrt(kLeds * 16.0 / 9.0)));
    const double pitch = 1920.0 / columns;
    for (int i = 0; i < kLeds; ++i) {
        const QPointF c((i % columns + 0.5) * pitch, (i / columns + 0.5) * pitch);
        const double h = pitch * 0.35;
        // Five points, because the first corner is repeated to close the square.
        g.cells << QPolygonF({c + QPointF(-h, -h), c + QPointF(h, -h), c + QPointF(h, h),
                              c + QPointF(-h, h), c + QPointF(-h, -h)});
        g.centres << c;
        // Hue advances 7 degrees per LED and wraps at 360; brightness stays within 128 to 255, so
        // no LED is dark.
        g.colours << QColor::fromHsv((i * 7) % 360, 255, 128 + i % 128);
    }
    return g;
}

// Frames per second of rendering `frames` frames with `render` and encoding them.
double measure(QSize size, int frames, bool flipRows, const QString &output,
               const std::function<QByteArray(int)> &render)
{
    QFile::remove(output); // a file from the case before
    FfmpegPipeWriter writer;
    writer.configure(locateMediaTool(),
                     simexport::encoderArguments(size, simexport::kFps, QString(), flipRows, output));
    // Started ahead of the clock, so launching the encoder is not part of the rate.
    writer.start();
    if (!writer.waitForPipelineStarted(5000)) {
        writer.abortAndWait();
        return 0.0;
    }
    // The result is dropped: this frame only takes first-use costs out of the timing, and frame 0
    // is rendered again inside the loop.
    render(0);
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < frames; ++k)
        writer.enqueueFrame(render(k));
    // Inside the timed span, so frames still queued when the loop ends count at the encoder's
    // pace, not just the renderer's.
    writer.finishAndWait();
    const double seconds = clock.nsecsElapsed() / 1e9;
    // The encoder finished a file that holds the frames.
    return writer.succeeded() && seconds > 0 && QFileInfo(output).size() > 0 ? frames / seconds
                                                                              : 0.0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOpenGL33Core();
    QApplication app(argc, argv);
    const int frames =
        bench::countOption(app, QStringLiteral("frames"), QStringLiteral("encoded frames"), 90);
    if (locateMediaTool().isEmpty()) {
        QTextStream(stderr) << "ffmpeg not found\n";
        return 1;
    }
    // Holds the clips and removes them on exit; both sizes reuse the same two file names.
    QTemporaryDir dir;
    const Grid g = grid();

    SimulationGLWidget realistic;
    realistic.resize(320, 180);
    realistic.show();
    SimulationGLWidgetLegacy classic;
    classic.resize(320, 180);
    classic.show();
    if (!QTest::qWaitForWindowExposed(&realistic) || !QTest::qWaitForWindowExposed(&classic))
        return 1;

    QList<SimLedGroupInfo> groups(1);
    // The group's LED count, the channel layout and the colour list must all describe kLeds LEDs.
    groups[0].id = QUuid::createUuid();
    groups[0].ledCount = kLeds;
    SimClusterModel model;
    model.setLedGroups(groups, {});
    model.setLedChannelLayout(QList<SimLedChannelInfo>(kLeds, SimLedChannelInfo{7, 0}));
    model.setLedColors(g.colours);
    // Must follow the groups, layout and colours, and precede the levels() call that feeds the
    // widget.
    model.convert({});
    realistic.bloom = 0.6f;
    realistic.glare = 0.11f;
    realistic.setLedData(g.cells, g.centres);
    realistic.setPhysics(model.mainEngine.gpuModel());
    realistic.updateLevels(model.levels());

    classic.bloom = 0.6f;
    classic.luminousPower = 1.1f;
    classic.coreSize = 0.75f;
    classic.glare = 0.11f;
    classic.gamma = 1.7f;
    classic.vignette = 0.35f;
    classic.setLedData(g.cells, g.centres);
    classic.updateColors(g.colours);
    QTest::qWait(50);

    QTextStream out(stdout);
    out << "renderer\tsize\tfps\n";
    bench::Expectations expect("bench_simexport");
    for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
        const QString label = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QByteArray pixels;
        const double realisticFps =
            measure(size, frames, true, dir.filePath(QStringLiteral("r.mp4")), [&](int k) {
                // Rendered at the export size, not the widget's 320 x 180; time advances by 1/30
                // s, so frame 45 is at 1.5 s.
                realistic.renderFrameForExport(size.width(), size.height(), k / 30.0f, pixels);
                return pixels;
            });
        out << "realistic\t" << label << '\t' << QString::number(realisticFps, 'f', 1) << '\n';
        out.flush();
        expect.require(realisticFps > 0,
                       QStringLiteral("the realistic export at %1 wrote no video").arg(label));
        // Rows are copied from the top down here, so no flip is requested, unlike the realistic
        // case.
        const double classicFps =
            measure(size, frames, false, dir.filePath(QStringLiteral("c.mp4")), [&](int k) {
                const QImage image =
                    classic.grabFrameForExport(size.width(), size.height(), 0.05f * k);
                // Zero-filled at full frame size, so a null image still yields a buffer of the
                // length the encoder expects: 3,686,400 bytes at 1280 x 720.
                QByteArray bytes(qsizetype(size.width()) * size.height() * 4, '\0');
                const qsizetype row = qsizetype(size.width()) * 4;
                for (int y = 0; y < size.height() && !image.isNull(); ++y)
                    std::memcpy(bytes.data() + y * row, image.constScanLine(y), size_t(row));
                return bytes;
            });
        out << "classic\t" << label << '\t' << QString::number(classicFps, 'f', 1) << '\n';
        out.flush();
        expect.require(classicFps > 0,
                       QStringLiteral("the classic export at %1 wrote no video").arg(label));
    }
    return expect.status();
}
