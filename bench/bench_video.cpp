// A large video on a scene side, as a user plays one: the benchmark makes a clip with ffmpeg
// (4K at 60 frames a second for 5 s by default; every frame another hue, so each frame's colour
// is its own), makes a patch of one group of 16 RGB LEDs sending to 127.0.44.12 in the program's
// main window (in this process), adds the clip through the Media menu, puts it on the first
// scene's left side, receives the ArtDmx on 127.0.44.12:6454 and reports, over a window after a
// warm-up:
//   - "wire frame rate X fps": ArtDmx packets a second (the output's own rate),
//   - "pictures on the wire Y per second": how often the LEDs' colours changed, i.e. how many
//     of the clip's frames reached the wire each second,
//   - "clip time Z s per s": how far the player's clock went in a second of wall time,
//   - "resident memory R MiB (peak P MiB)" and, after the clip was replaced by a small one,
//     "memory after the clip R2 MiB".
// It fails (status 1) when no ArtDmx or no change of colour reached the wire.
//
// Run it under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24"
//     build/bench/bench_video --seconds 20'   (one line)
// Options: --width W --height H (3840x2160), --fps F (60), --clip-seconds S (5), --seconds S
// (20), --warmup S (3).

#include "artnet/artnetadaptorwindow.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "live/scenebuttoncontainer.h"
#include "live/animationblockitem.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkDatagram>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUdpSocket>

#include <cstdio>
#include <memory>

namespace {

const QHostAddress kNode(QStringLiteral("127.0.44.12"));
constexpr int kLeds = 16;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

qint64 residentKiB(const char *field = "VmRSS:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool makeClip(const QString &path, int width, int height, int fps, double seconds,
              const QString &colour = QString())
{
    const QString source =
        colour.isEmpty()
            ? QStringLiteral("testsrc2=s=%1x%2:r=%3,hue=h=t*72").arg(width).arg(height).arg(fps)
            : QStringLiteral("color=c=%1:s=%2x%3:r=%4").arg(colour).arg(width).arg(height).arg(fps);
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", source, "-t", QString::number(seconds),
                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
}

// False when the menu or its entry is missing, or the menu did not open or close again.
[[nodiscard]] bool chooseMenuEntry(MainWindow &window, const char *menuName,
                                   const char *actionName)
{
    auto *menu = window.findChild<QMenu *>(QLatin1String(menuName));
    auto *entry = window.findChild<QAction *>(QLatin1String(actionName));
    if (!menu || !entry)
        return false;
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); })
        || !QTest::qWaitForWindowExposed(menu))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); });
}

const ilo::AnimationPreset *presetFor(const Core &core, const QString &path)
{
    for (const auto &[id, preset] : core.presetLibrary)
        if (const auto *video = dynamic_cast<const ilo::VideoPreset *>(preset.get()))
            if (video->params.videoPath == path)
                return preset.get();
    return nullptr;
}

// False when no tile shows the preset.
[[nodiscard]] bool clickTile(MainWindow &window, const QUuid &id)
{
    for (const MainWindow::TilePair &pair : window.tilePairs()) {
        AnimationBlockItem *tile = pair.first;
        if (tile->getPresetId() != id)
            continue;
        QTabWidget *library = window.leftLibrary();
        for (int i = 0; i < library->count(); ++i)
            if (library->widget(i)->isAncestorOf(tile))
                QTest::mouseClick(library->tabBar(), Qt::LeftButton, {},
                                  library->tabBar()->tabRect(i).center());
        if (!QTest::qWaitFor([tile] { return tile->isVisible(); }))
            return false;
        QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
        return true;
    }
    return false;
}

struct WireCount {
    int packets = 0;
    int changes = 0;
};

// What reaches the node for `ms`.
WireCount listen(QUdpSocket &node, int ms, QByteArray &last)
{
    WireCount count;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        while (node.hasPendingDatagrams()) {
            const QByteArray datagram = node.receiveDatagram().data();
            if (datagram.size() < 18 || !datagram.startsWith("Art-Net"))
                continue;
            ++count.packets;
            const QByteArray data = datagram.mid(18);
            if (data != last)
                ++count.changes;
            last = data;
        }
        QTest::qWait(5);
    }
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption widthOption("width", "clip width", "W", "3840");
    const QCommandLineOption heightOption("height", "clip height", "H", "2160");
    const QCommandLineOption fpsOption("fps", "clip frame rate", "F", "60");
    const QCommandLineOption clipOption("clip-seconds", "clip length", "S", "5");
    const QCommandLineOption secondsOption("seconds", "measured window", "S", "20");
    const QCommandLineOption warmupOption("warmup", "warm-up before the window", "S", "3");
    parser.addOptions({widthOption, heightOption, fpsOption, clipOption, secondsOption,
                       warmupOption});
    parser.process(app);
    const int width = parser.value(widthOption).toInt();
    const int height = parser.value(heightOption).toInt();
    const int fps = parser.value(fpsOption).toInt();
    const double clipSeconds = parser.value(clipOption).toDouble();
    const int seconds = std::max(1, parser.value(secondsOption).toInt());
    const int warmup = std::max(0, parser.value(warmupOption).toInt());

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("large clip ÄÖÜ.mp4"));
    const QString small = dir.filePath(QStringLiteral("small.mp4"));
    if (!makeClip(clip, width, height, fps, clipSeconds)
        || !makeClip(small, 64, 48, 10, 2.0, QStringLiteral("red"))) {
        out() << "the clips could not be made (ffmpeg with libx264 is needed)\n";
        return 1;
    }
    out() << "clip " << width << 'x' << height << " at " << fps << " fps, " << clipSeconds
          << " s\n";
    out().flush();

    auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam *answers = seam.get();
    const ilo::ScopedDialogSeam seamScope(std::move(seam));
    QUdpSocket node;
    if (!node.bind(kNode, 6454, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        out() << "the node's address " << kNode.toString() << " cannot be bound\n";
        return 1;
    }

    MainWindow window;
    window.resize(1280, 736);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        out() << "the main window was not exposed\n";
        return 1;
    }
    Core &core = window.core();
    auto *enable = window.artNet()->adaptorWindow()->findChild<QCheckBox *>(
        QStringLiteral("cBox_ArtnetEnable"));
    if (enable && !enable->isChecked())
        enable->click();
    core.setManualDeviceIps({kNode.toString()});
    auto corvane = std::make_unique<ilo::Corvane>();
    corvane->targetIP = {127, 0, 44, 12};
    auto fixture = std::make_unique<ilo::Fixture>();
    for (int i = 0; i < kLeds; ++i) {
        ilo::LED led;
        led.position = {quint16(i % 4), quint16(i / 4), 0};
        led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
        led.address = quint16(3 * i);
        fixture->leds.push_back(led);
    }
    corvane->fixtures.push_back(std::move(fixture));
    core.groups[0].corvanes.push_back(std::move(corvane));
    emit window.patchWindow()->CreatePatch({core.groups[0].name});
    if (!QTest::qWaitFor([&core] { return core.groups[0].displayItem != nullptr; }, 10000)) {
        out() << "the patch made no overlay\n";
        return 1;
    }

    for (const QString &file : {small, clip}) {
        answers->fileAnswers.enqueue({file});
        if (!chooseMenuEntry(window, "menuMedia", "actionAdd_Video_Source")) {
            out() << "Media > Add Video Source could not be chosen\n";
            return 1;
        }
    }
    const ilo::AnimationPreset *large = presetFor(core, clip);
    const ilo::AnimationPreset *little = presetFor(core, small);
    if (!large || !little) {
        out() << "the clips were not added:";
        for (const auto &message : answers->messages())
            out() << ' ' << message.text;
        out() << '\n';
        return 1;
    }
    QTabWidget *tabs = window.form()->tabWidget;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(window.groupIndexToTabIndex(0)).center());
    QTest::mouseClick(window.sceneButtons()->buttonAt(0), Qt::LeftButton);
    const qint64 before = residentKiB();
    if (!clickTile(window, large->id)) {
        out() << "the large clip's tile could not be clicked\n";
        return 1;
    }

    QByteArray last;
    listen(node, warmup * 1000, last);
    const auto instance = static_cast<ilo::VideoPreset *>(
                              core.presetLibrary.at(large->id).get())
                              ->getInstance(QStringLiteral("Main_Left"));
    const qint64 clipFrom = instance ? instance->snapshot->state().positionMs : -1;
    qint64 peak = residentKiB();
    WireCount total;
    qint64 clipMs = 0;
    qint64 position = clipFrom;
    for (int s = 0; s < seconds; ++s) {
        const WireCount second = listen(node, 1000, last);
        total.packets += second.packets;
        total.changes += second.changes;
        peak = std::max(peak, residentKiB());
        const qint64 now = instance ? instance->snapshot->state().positionMs : -1;
        if (now >= 0 && position >= 0)
            clipMs += now >= position ? now - position
                                      : now + qint64(clipSeconds * 1000.0) - position;
        position = now;
    }
    const qint64 playing = residentKiB();
    if (!clickTile(window, little->id)) {
        out() << "the small clip's tile could not be clicked\n";
        return 1;
    }
    listen(node, 4000, last);
    const qint64 after = residentKiB();

    out() << "wire frame rate " << QString::number(double(total.packets) / seconds, 'f', 1)
          << " fps\n";
    out() << "pictures on the wire " << QString::number(double(total.changes) / seconds, 'f', 1)
          << " per second\n";
    out() << "clip time " << QString::number(double(clipMs) / 1000.0 / seconds, 'f', 2)
          << " s per s\n";
    out() << "resident memory " << playing / 1024 << " MiB (peak " << peak / 1024 << " MiB, "
          << before / 1024 << " MiB before the clip)\n";
    out() << "memory after the clip " << after / 1024 << " MiB\n";
    out().flush();
    if (total.packets == 0 || total.changes == 0) {
        out() << "nothing of the clip reached the wire\n";
        return 1;
    }
    return 0;
}
