// A series of simulation clips as a user records them over an evening: each version of the
// simulation window (realistic, classic) records N clips of S seconds at 1920 x 1080 (or the
// size that --size gives), each in a
// session of its own (Record / Export, Record Clip, Save and Finish) through the real encoder,
// for a grid of 1000 LEDs, with the heap kept as the program keeps it. For each clip it prints
// the seconds it took, the process's peak resident memory during it (VmHWM after a clear_refs
// reset) and its resident memory once the session has ended; then how far the last clip's peak
// lies above the first's. Needs a display (Xvfb) and ffmpeg.
//
//   bench_clipseries [--clips N] [--seconds S] [--size WxH]

#include "benchsupport.h"
#include "core/core.h"
#include "engine/audio/ffmpeglocator.h"
#include "platform/framememory.h"
#include "simulation/classic/simulationwindowlegacy.h"
#include "simulation/export/simulationexportdialog.h"
#include "simulation/export/simulationexportsession.h"
#include "simulation/realistic/simulationwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThreadPool>
#include <QTimeEdit>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kLeds = 1000;

double statusMiB(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// What the session's end hands back to the system has been handed back: the program's release
// timer (platform/framememory.h) has fired and its job on the pool is done. False when that
// took more than a minute.
[[nodiscard]] bool waitForRelease()
{
    const QTimer *timer = qApp->findChild<QTimer *>(QStringLiteral("freedMemoryRelease"));
    if (timer && !QTest::qWaitFor([timer] { return !timer->isActive(); }, 60000))
        return false;
    return QThreadPool::globalInstance()->waitForDone(60000);
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A window's LEDs: a grid over a full-HD scene, one group, RGB.
void showGrid(AbstractSimulationWindow &window)
{
    const int columns = int(std::ceil(std::sqrt(kLeds * 16.0 / 9.0)));
    const double pitch = 1920.0 / columns;
    QList<QPolygonF> cells;
    for (int i = 0; i < kLeds; ++i) {
        const QPointF c((i % columns + 0.5) * pitch, (i / columns + 0.5) * pitch);
        const double h = pitch * 0.35;
        cells << QPolygonF({c + QPointF(-h, -h), c + QPointF(h, -h), c + QPointF(h, h),
                            c + QPointF(-h, h), c + QPointF(-h, -h)});
    }
    QList<SimLedGroupInfo> groups(1);
    groups[0].id = QUuid::createUuid();
    groups[0].name = QStringLiteral("Group 1");
    groups[0].ledCount = kLeds;
    window.setLedGroups(groups);
    window.setLedGeometry(cells, QRectF(0, 0, 1920, 1080));
    window.setLedChannelLayout(QList<SimLedChannelInfo>(kLeds, SimLedChannelInfo{7, 0}));
}

} // namespace

int main(int argc, char *argv[])
{
    ilo::platform::keepFrameMemoryForReuse(); // as the program does
    bench::useOpenGL33Core();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption clipsOption(QStringLiteral("clips"), QStringLiteral("clips a window records"),
                                         QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("seconds of each clip"),
                                           QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("size of each clip"),
                                        QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    parser.addOption(clipsOption);
    parser.addOption(secondsOption);
    parser.addOption(sizeOption);
    parser.process(app);
    const int clips = std::max(1, parser.value(clipsOption).toInt());
    const int seconds = std::clamp(parser.value(secondsOption).toInt(), 1, 59);
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    const int width = size.value(0).toInt();
    const int height = size.value(1).toInt();
    if (size.size() != 2 || width < 16 || height < 16) {
        QTextStream(stderr) << "--size wants WIDTHxHEIGHT, e.g. 1920x1080\n";
        return 2;
    }
    if (locateMediaTool().isEmpty()) {
        QTextStream(stderr) << "ffmpeg not found\n";
        return 1;
    }
    QTemporaryDir dir;
    QTextStream out(stdout);
    out << "renderer\tclip\tseconds\tpeak MiB\tafter MiB\n";
    // Every clip is a file with frames in it.
    bench::Expectations expect("bench_clipseries");
    for (const bool classic : {false, true}) {
        Core core;
        std::unique_ptr<AbstractSimulationWindow> window;
        if (classic)
            window = std::make_unique<SimulationWindowLegacy>(&core);
        else
            window = std::make_unique<SimulationWindow>(&core);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return 1;
        showGrid(*window);
        auto *realistic = qobject_cast<SimulationWindow *>(window.get());
        auto *legacy = qobject_cast<SimulationWindowLegacy *>(window.get());
        SimulationExportSession *session =
            realistic ? realistic->exportSession() : legacy->exportSession();
        QAction *record = realistic ? realistic->recordMenuAction() : legacy->recordMenuAction();
        QList<QColor> colours;
        for (int i = 0; i < kLeds; ++i)
            colours << QColor::fromHsv((i * 7) % 360, 255, 128 + i % 128);
        const QString name = classic ? QStringLiteral("classic") : QStringLiteral("realistic");
        double firstPeak = 0;
        double lastPeak = 0;
        for (int clip = 0; clip < clips; ++clip) {
            resetPeak();
            QElapsedTimer clock;
            clock.start();
            record->trigger();
            SimulationExportDialog *dialog = session->dialog();
            dialog->keepAspectBox()->setChecked(false);
            dialog->widthField()->setText(QString::number(width));
            dialog->heightField()->setText(QString::number(height));
            dialog->durationField()->setTime(QTime(0, 0, seconds));
            const QString file = dir.filePath(QStringLiteral("%1 %2.mp4").arg(name).arg(clip));
            dialog->locationField()->setText(file);
            session->startRecordingClip();
            // Each colour list is one frame of the render thread; the lock-step grants the next.
            while (session->clipRecording()) {
                window->updateWithLedColors(colours);
                QCoreApplication::processEvents();
            }
            session->finishAndSave();
            const double took = clock.nsecsElapsed() / 1e9;
            const double peak = statusMiB("VmHWM:");
            // The session's end gives what it freed back, shortly after.
            expect.require(waitForRelease(),
                           QStringLiteral("%1 clip %2: the freed memory was not released")
                               .arg(name).arg(clip + 1));
            out << name << '\t' << clip + 1 << '\t' << QString::number(took, 'f', 1) << '\t'
                << QString::number(peak, 'f', 1) << '\t'
                << QString::number(statusMiB("VmRSS:"), 'f', 1) << '\n';
            out.flush();
            expect.require(QFileInfo(file).size() > 0,
                           QStringLiteral("%1 clip %2 wrote no file at %3")
                               .arg(name).arg(clip + 1).arg(file));
            if (clip == 0)
                firstPeak = peak;
            lastPeak = peak;
        }
        out << name << "\tpeak memory growth " << QString::number(lastPeak - firstPeak, 'f', 1)
            << " MiB over " << clips << " clips\n";
        out.flush();
    }
    return expect.status();
}
