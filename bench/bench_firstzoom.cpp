// What the first zoom of a recorded show does to the wire. It starts the main window in this
// process (which has not used OpenGL yet), patches a row of five RGB LEDs sending to
// 127.0.44.3, shows a framed picture on the left side of the first group's second scene at 640 x
// 480, records the show through the Record window, and then zooms in by 2 with a real OSC
// datagram to the program's listener on 127.0.0.1:8000, as a controller does. A listener thread
// notes the arrival time of every ArtDmx. It reports:
//   - "frame editor ready after X ms": from the start of the output (or, with
//     --prepared-at-edit, from the zoom) until the GPU frame editor was handed to the output;
//   - "longest gap before the edit X ms": the longest silence on the wire in the second before
//     the zoom;
//   - "longest gap from the edit on Y ms": the longest silence from the zoom until the take
//     ends, --seconds after the GPU editor took over;
//   - "wire X fps before the edit, Y fps after the GPU editor took over": frames on the wire a
//     second in the second before the zoom and from the hand-over to the end of the take, and
//     the frames of each second from 2 s before the zoom on;
//   - "take N frames for D ms at F fps: S frames short": what the Record window counted and the
//     time it shows, and how many frames that time needs beyond those held.
// By default the editor is prepared as the show starts, as the program does, and the driver's
// shader cache is left out (MESA_SHADER_CACHE_DISABLE), as on a machine that never drew an
// edited frame; --warm-shader-cache keeps it.
// Options: --fps N (33), --seconds S (4), --prepared-at-edit, --warm-shader-cache.
// Run it under Xvfb inside a private network namespace:
//   unshare -n sh -c 'ip link set lo up; xvfb-run -a -s "-screen 0 1920x1080x24"
//     build/bench/bench_firstzoom'   (one line)

#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/frameedit/frameprocessorsupply.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "osc/oscdecoder.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "shell/artnetcomponents.h"
#include "shell/mainwindow.h"
#include "shell/startup/programwindows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr const char *kDevice = "127.0.44.3";
constexpr int kLeds = 5;
constexpr int kWaitMs = 120000;
const QString kImageName = QStringLiteral("Framed Green");

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The device: the arrival time of every ArtDmx on 127.0.44.3:6454, noted on a thread of its own.
class TimedListener
{
public:
    TimedListener()
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        timeval timeout{0, 50000};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(6454);
        ::inet_pton(AF_INET, kDevice, &address.sin_addr);
        bound = ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        m_thread = std::thread([this] { receive(); });
    }
    ~TimedListener()
    {
        m_stop.store(true);
        m_thread.join();
        ::close(m_socket);
    }
    std::vector<qint64> since(qint64 fromMs) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<qint64> times;
        for (const qint64 at : m_arrivals) {
            if (at >= fromMs)
                times.push_back(at);
        }
        return times;
    }

    bool bound = false;

private:
    void receive()
    {
        char buffer[2048];
        while (!m_stop.load()) {
            const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (got < 18 || std::memcmp(buffer, "Art-Net", 8) != 0 || quint8(buffer[9]) != 0x50)
                continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_arrivals.push_back(nowMs());
        }
    }

    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<qint64> m_arrivals;
};

// The longest silence between `fromMs` and `toMs`: between two arrivals, or from `fromMs` to the
// first one.
qint64 longestGap(const TimedListener &listener, qint64 fromMs, qint64 toMs)
{
    const std::vector<qint64> times = listener.since(fromMs);
    if (times.empty())
        return toMs - fromMs;
    qint64 longest = times.front() - fromMs;
    for (size_t i = 1; i < times.size() && times[i] <= toMs; ++i)
        longest = std::max(longest, times[i] - times[i - 1]);
    return longest;
}

bool sendOsc(const QByteArray &datagram)
{
    QUdpSocket socket;
    return socket.writeDatagram(datagram, QHostAddress::LocalHost, 8000) == datagram.size();
}

// Green in the middle, framed in red.
QString writeFramedPicture(const QString &folder)
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter painter(&picture);
    painter.fillRect(QRect(80, 80, 240, 240), QColor(0, 255, 0));
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("framed.png"));
    return picture.save(path) ? path : QString();
}

bool fail(const QString &what)
{
    out() << what << Qt::endl;
    return false;
}

struct Options {
    int fps = 33;
    int seconds = 4;
    bool preparedAtEdit = false;
};

bool run(const Options &options, const QString &folder, ilo::ScriptedDialogSeam &seam)
{
    TimedListener listener;
    if (!listener.bound)
        return fail(QStringLiteral("could not listen on %1:6454").arg(QLatin1String(kDevice)));
    const QString picturePath = writeFramedPicture(folder);
    if (picturePath.isEmpty())
        return fail(QStringLiteral("could not write the picture"));

    MainWindow window;
    window.resize(1280, 736);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail(QStringLiteral("the main window did not show"));
    Core &core = window.core();
    core.resolution = ilo::Resolution640x480;
    core.targetFPS = options.fps;
    core.artnetEnabled = true;
    core.setManualDeviceIps({QString::fromLatin1(kDevice)});
    {
        ilo::Group &group = core.groups[0];
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 44, 3};
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < kLeds; ++i) {
            ilo::LED led;
            led.position = {quint16(i), 0, 0};
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.address = quint16(3 * i);
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));
        emit window.patchWindow()->CreatePatch({group.name});
    }
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (!tabs)
        return fail(QStringLiteral("no group tabs"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QTest::mouseClick(window.sceneButtons()->buttonAt(1), Qt::LeftButton);
    {
        auto image = std::make_unique<ilo::ImagePreset>();
        image->id = QUuid::createUuid();
        image->name = kImageName;
        image->params.imagePath = picturePath;
        const RendererPauseGuard pause(window.renderThread());
        if (!pause.reachedSafePoint())
            return fail(QStringLiteral("the output did not pause"));
        core.presetLibrary.emplace(image->id, std::move(image));
    }
    const QByteArray select = ilo::osc::encodeMessage(
        "/ilo/group/1/scene/2/side/0/preset/select", {{'s', 0, 0, kImageName.toUtf8()}});
    if (!sendOsc(select))
        return fail(QStringLiteral("could not send OSC"));
    if (!QTest::qWaitFor([&] { return window.renderThread()->isRunning(); }, kWaitMs))
        return fail(QStringLiteral("the output did not start"));
    const qint64 outputAt = nowMs();
    if (!QTest::qWaitFor([&] { return listener.since(outputAt).size() > 3; }, kWaitMs))
        return fail(QStringLiteral("nothing reached the wire"));

    // The Record window records the show.
    QTest::mouseClick(window.recordButton(), Qt::LeftButton);
    ArtNetRecordWindow *record = window.artNet()->recordWindow();
    if (!QTest::qWaitForWindowExposed(record))
        return fail(QStringLiteral("the Record window did not show"));
    auto *name = record->findChild<QLineEdit *>(QStringLiteral("lEdit_FileName"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Take"));
    seam.fileAnswers.enqueue({folder});
    QTest::mouseClick(record->findChild<QToolButton *>(QStringLiteral("tBtn_Location")),
                      Qt::LeftButton);
    auto *start = record->findChild<QPushButton *>(QStringLiteral("btn_Record"));
    QTest::mouseClick(start, Qt::LeftButton);
    if (!start->isChecked())
        return fail(QStringLiteral("the recording did not start"));

    ilo::FrameProcessorSupply &supply = window.renderThread()->frameProcessorSupply();
    using State = ilo::FrameProcessorSupply::State;
    qint64 readyAt = 0;
    if (!options.preparedAtEdit) {
        // A show that runs for a while before the edit: the editor is ready by then.
        if (!QTest::qWaitFor([&] { return supply.state() == State::Ready; }, kWaitMs))
            return fail(QStringLiteral("the frame editor was not made ready"));
        readyAt = nowMs();
    }
    QTest::qWait(2000);

    const qint64 editAt = nowMs();
    const qint64 before = longestGap(listener, editAt - 1000, editAt);
    const QByteArray zoom = ilo::osc::encodeMessage(
        "/ilo/group/1/scene/2/side/0/type/16/frame/zoom", {{'f', 2.0f, 0, {}}});
    if (!sendOsc(zoom))
        return fail(QStringLiteral("could not send OSC"));
    if (!QTest::qWaitFor([&] { return supply.state() == State::Taken; }, kWaitMs))
        return fail(QStringLiteral("the GPU frame editor never took over"));
    const qint64 takenAt = nowMs();
    if (options.preparedAtEdit)
        readyAt = takenAt;
    QTest::qWait(options.seconds * 1000);
    QTest::mouseClick(start, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !record->isFinishingFiles(); }, kWaitMs))
        return fail(QStringLiteral("the take was not finished"));
    const qint64 endAt = nowMs();

    const qint64 frames = core.recordedFrames.load();
    const qint64 covered = core.recordCoveredMs.load();
    out() << "frame editor ready after "
          << (options.preparedAtEdit ? readyAt - editAt : readyAt - outputAt) << " ms"
          << Qt::endl;
    out() << "longest gap before the edit " << before << " ms" << Qt::endl;
    out() << "longest gap from the edit on " << longestGap(listener, editAt, endAt) << " ms"
          << Qt::endl;
    const auto rate = [&listener](qint64 fromMs, qint64 toMs) {
        const std::vector<qint64> times = listener.since(fromMs);
        const auto inside = std::count_if(times.cbegin(), times.cend(),
                                          [toMs](qint64 at) { return at <= toMs; });
        return toMs > fromMs ? double(inside) * 1000.0 / double(toMs - fromMs) : 0.0;
    };
    out() << "wire " << QString::number(rate(editAt - 1000, editAt), 'f', 1)
          << " fps before the edit, " << QString::number(rate(takenAt, endAt), 'f', 1)
          << " fps after the GPU editor took over" << Qt::endl;
    QStringList seconds;
    for (qint64 at = editAt - 2000; at + 1000 <= endAt; at += 1000)
        seconds << QString::number(rate(at, at + 1000), 'f', 0);
    out() << "wire each second from 2 s before the edit: " << seconds.join(QLatin1Char(' '))
          << Qt::endl;
    out() << "take " << frames << " frames for " << covered << " ms at " << options.fps
          << " fps: " << std::max<qint64>(0, covered * options.fps / 1000 - frames)
          << " frames short" << Qt::endl;
    // The edited show reached the wire and the take holds frames.
    if (rate(takenAt, endAt) <= 0)
        return fail(QStringLiteral("bench_firstzoom: FAILED: no ArtDmx after the GPU editor took over"));
    if (frames <= 0)
        return fail(QStringLiteral("bench_firstzoom: FAILED: the take holds no frame"));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral(".local/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QDir().mkpath(QDir(home.path()).filePath(QStringLiteral("Documents")));
    bool warmCache = false;
    for (int i = 1; i < argc; ++i)
        warmCache = warmCache || QByteArray(argv[i]) == "--warm-shader-cache";
    if (!warmCache)
        qputenv("MESA_SHADER_CACHE_DISABLE", "true");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption fpsOption(QStringLiteral("fps"), QStringLiteral("Output frame rate."),
                                       QStringLiteral("N"), QStringLiteral("33"));
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"),
        QStringLiteral("How long the take runs on after the GPU editor took over."),
        QStringLiteral("S"), QStringLiteral("4"));
    const QCommandLineOption atEditOption(
        QStringLiteral("prepared-at-edit"),
        QStringLiteral("Prepare the GPU frame editor at the first edit, not as the show starts."));
    const QCommandLineOption warmOption(QStringLiteral("warm-shader-cache"),
                                        QStringLiteral("Keep the driver's shader cache."));
    parser.addOptions({fpsOption, secondsOption, atEditOption, warmOption});
    parser.process(app);
    Options options;
    options.fps = std::clamp(parser.value(fpsOption).toInt(), 1, 120);
    options.seconds = std::max(0, parser.value(secondsOption).toInt());
    options.preparedAtEdit = parser.isSet(atEditOption);
    // The program prepares its editor as the output starts (app/main.cpp).
    ilo::FrameProcessorSupply::setPreparesAhead(!options.preparedAtEdit);
    ProgramWindows::prepareApplication();

    auto owned = std::make_unique<ilo::ScriptedDialogSeam>();
    ilo::ScriptedDialogSeam &seam = *owned;
    ilo::installDialogSeam(std::move(owned));
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Takes"));
    QDir().mkpath(folder);
    return run(options, folder, seam) ? 0 : 1;
}
