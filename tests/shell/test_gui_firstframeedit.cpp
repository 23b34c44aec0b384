// The first frame edit of a running show, sent from a controller as OSC: the output goes on
// without a gap while the GPU frame editor gets ready, and every frame from the edit on shows
// the edited picture. The main window's render thread sends ArtDmx to a listener on the loopback
// that notes the arrival time of each datagram on a thread of its own; the zoom comes as a real
// OSC datagram to the program's listener on 127.0.0.1:8000. The process has not used OpenGL
// before the edit, as a program that has shown no edited frame yet.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxframe.h"
#include "core/params/frameeditparams.h"
#include "core/params/presets_media.h"
#include "engine/frameedit/frameprocessorsupply.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "osc/osc.h"
#include "osc/oscdecoder.h"
#include "patcheditor/patchwindow.h"
#include "platform/dialogseam.h"
#include "privatenetwork.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr const char *kDevice = "127.0.44.3";
constexpr int kLeds = 5;
constexpr int kFps = 40;
// The longest the wire may fall silent around the edit: a few frame periods of a busy machine
// (or three times the longest silence between GPU-edited frames, where those are slower).
// Without a ready GPU editor the first edited frame waits seconds for OpenGL to start.
constexpr qint64 kLongestGapMs = 500;
// The longest the first edited frame may follow the frame before it: a few frame periods, or
// three times the longest gap between the frames before the edit on a slower machine.
constexpr qint64 kFirstEditedFrameMs = 150;
const QString kImageName = QStringLiteral("Framed Green");

class QuietSeam : public ilo::DialogSeam
{
public:
    Button message(const Message &) override { return Ok; }
    std::optional<QString> textInput(const TextRequest &) override { return std::nullopt; }
    QString openFileName(const FileRequest &) override { return {}; }
    QStringList openFileNames(const FileRequest &) override { return {}; }
    QString saveFileName(const FileRequest &) override { return {}; }
    QString existingDirectory(const FileRequest &) override { return {}; }
};

// The device's side of the wire, on a thread of its own so that a busy GUI thread does not move
// the arrival times.
class TimedListener
{
public:
    struct Arrival {
        qint64 atMs = 0;
        QByteArray data;
    };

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

    static qint64 nowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::vector<Arrival> since(qint64 fromMs) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Arrival> out;
        for (const Arrival &a : m_arrivals) {
            if (a.atMs >= fromMs)
                out.push_back(a);
        }
        return out;
    }
    QByteArray latest() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_arrivals.empty() ? QByteArray() : m_arrivals.back().data;
    }

    bool bound = false;

private:
    void receive()
    {
        char buffer[2048];
        while (!m_stop.load()) {
            const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
            if (got <= 0)
                continue;
            const auto dmx = testutil::parseArtDmx(QByteArray(buffer, int(got)));
            if (!dmx)
                continue;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_arrivals.push_back({nowMs(), dmx->data});
        }
    }

    int m_socket = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<Arrival> m_arrivals;
};

// A row of LEDs across the whole picture.
void patchOneRow(MainWindow &window)
{
    Core &core = window.core();
    QVERIFY(!core.groups.isEmpty());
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

// Green in the middle, framed in red: the LEDs at the ends of the row see red; zoomed in two
// times about the centre, every LED sees the green middle.
QString writeFramedPicture(const QTemporaryDir &dir)
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter painter(&picture);
    painter.fillRect(QRect(80, 80, 240, 240), QColor(0, 255, 0));
    painter.end();
    const QString path = dir.filePath(QStringLiteral("framed.png"));
    return picture.save(path) ? path : QString();
}

QByteArray oscFloat(const char *address, float value)
{
    return ilo::osc::encodeMessage(address, {{'f', value, 0, {}}});
}

QByteArray oscString(const char *address, const QString &value)
{
    return ilo::osc::encodeMessage(address, {{'s', 0, 0, value.toUtf8()}});
}

bool sendOsc(const QByteArray &datagram)
{
    QUdpSocket socket;
    return socket.writeDatagram(datagram, QHostAddress::LocalHost, 8000) == datagram.size();
}

int byteAt(const QByteArray &data, int i)
{
    return i < data.size() ? quint8(data.at(i)) : -1;
}

bool someLedRed(const QByteArray &data)
{
    for (int led = 0; led < kLeds; ++led) {
        if (byteAt(data, 3 * led) > 200 && byteAt(data, 3 * led + 1) < 50)
            return true;
    }
    return false;
}

bool everyLedGreen(const QByteArray &data)
{
    for (int led = 0; led < kLeds; ++led) {
        if (byteAt(data, 3 * led) > 30 || byteAt(data, 3 * led + 1) < 220)
            return false;
    }
    return true;
}

// Equal within the rounding of two ways of computing one picture.
bool sameColours(const QByteArray &a, const QByteArray &b)
{
    for (int i = 0; i < 3 * kLeds; ++i) {
        if (std::abs(byteAt(a, i) - byteAt(b, i)) > 4)
            return false;
    }
    return true;
}

QString hex(const QByteArray &data)
{
    return QString::fromLatin1(data.left(3 * kLeds).toHex(' '));
}

} // namespace

class TestFirstFrameEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_seam = std::make_unique<ilo::ScopedDialogSeam>(std::make_unique<QuietSeam>());
    }

    void theFirstZoomOfAShowKeepsTheWireGoing()
    {
        QVERIFY2(!ilo::FrameProcessorSupply::preparesAhead(),
                 "the worst case: nothing was prepared before the first edit");
        TimedListener listener;
        QVERIFY(listener.bound);
        QTemporaryDir dir;
        const QString picturePath = writeFramedPicture(dir);
        QVERIFY(!picturePath.isEmpty());

        MainWindow window;
        QVERIFY(window.oscListener() && window.oscListener()->listening());
        window.resize(1280, 736);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Core &core = window.core();
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = kFps;
        core.artnetEnabled = true;
        core.setManualDeviceIps({QString::fromLatin1(kDevice)});
        patchOneRow(window);
        QTabWidget *tabs = window.form()->tabWidget;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(core.selectedGroupIndex.load(), 0);
        QPushButton *second = window.sceneButtons()->buttonAt(1);
        QVERIFY(second);
        QTest::mouseClick(second, Qt::LeftButton);
        QCOMPARE(core.groups[0].currentScene, 1);
        {
            auto image = std::make_unique<ilo::ImagePreset>();
            image->id = QUuid::createUuid();
            image->name = kImageName;
            image->params.imagePath = picturePath;
            const RendererPauseGuard pause(window.renderThread());
            QVERIFY(pause.reachedSafePoint());
            core.presetLibrary.emplace(image->id, std::move(image));
        }

        // The show runs with the framed picture on the left side.
        QVERIFY(sendOsc(oscString("/ilo/group/1/scene/2/side/0/preset/select", kImageName)));
        QTRY_VERIFY_WITH_TIMEOUT(window.renderThread()->isRunning(), testutil::kWireWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(someLedRed(listener.latest()), testutil::kWireWaitMs);
        const QByteArray unedited = listener.latest();
        QTest::qWait(1000);
        QVERIFY2(sameColours(listener.latest(), unedited), qPrintable(hex(listener.latest())));
        QCOMPARE(window.renderThread()->frameProcessorSupply().state(),
                 ilo::FrameProcessorSupply::State::Idle); // no OpenGL yet in this process

        // The controller zooms in.
        const qint64 editAt = TimedListener::nowMs();
        qint64 pace = 0; // the longest gap between the unedited frames of the last second
        {
            const std::vector<TimedListener::Arrival> before = listener.since(editAt - 1000);
            for (size_t i = 1; i < before.size(); ++i)
                pace = std::max(pace, before[i].atMs - before[i - 1].atMs);
            QVERIFY(before.size() > 3);
        }
        QVERIFY(sendOsc(oscFloat("/ilo/group/1/scene/2/side/0/type/16/frame/zoom", 2.0f)));
        // The edited picture reaches the wire, and the GPU editor is taken once it is ready.
        QTRY_VERIFY_WITH_TIMEOUT(everyLedGreen(listener.latest()), testutil::kWireWaitMs);
        const qint64 greenAt = TimedListener::nowMs();
        const bool taken = QTest::qWaitFor(
            [&window] {
                return window.renderThread()->frameProcessorSupply().state()
                    == ilo::FrameProcessorSupply::State::Taken;
            },
            testutil::kWireWaitMs);
        // Without a supply that hands a processor on, the edited picture's arrival splits.
        const qint64 takenAt = taken ? TimedListener::nowMs() : greenAt;
        QTest::qWait(1000); // frames edited on the GPU
        // A slow build (the sanitizers, software OpenGL) edits a GPU frame in far more than a
        // frame period: the pace afterwards is taken over a few frames, however long they take.
        (void)QTest::qWaitFor([&] { return listener.since(takenAt + 1).size() >= 4; },
                              testutil::kWireWaitMs);
        const qint64 endAt = TimedListener::nowMs();
        const std::vector<TimedListener::Arrival> arrivals = listener.since(editAt);
        QVERIFY(!arrivals.empty());

        // The first edited frame comes at the pace of the frames before it.
        size_t first = 0;
        while (first < arrivals.size() && sameColours(arrivals[first].data, unedited))
            ++first;
        QVERIFY(first < arrivals.size());
        const qint64 firstEditedAfter =
            arrivals[first].atMs - (first > 0 ? arrivals[first - 1].atMs : editAt);
        qInfo("the first edited frame came %lld ms after the one before; the pace before the edit "
              "was %lld ms",
              firstEditedAfter, pace);
        QVERIFY2(firstEditedAfter < std::max(kFirstEditedFrameMs, 3 * pace),
                 qPrintable(QStringLiteral("the first edited frame came after %1 ms of silence")
                                .arg(firstEditedAfter)));

        // The longest silence on the wire from the edit until the GPU editor was taken (before
        // the first datagram included), against the pace of the GPU-edited frames after it: the
        // loop edits as fast on the CPU meanwhile, and never waits for OpenGL to start.
        qint64 meanwhile = arrivals.front().atMs - editAt;
        qint64 steady = 0;
        int steadyFrames = 0;
        for (size_t i = 1; i < arrivals.size(); ++i) {
            const qint64 gap = arrivals[i].atMs - arrivals[i - 1].atMs;
            if (arrivals[i].atMs <= takenAt) {
                meanwhile = std::max(meanwhile, gap);
            } else {
                steady = std::max(steady, gap);
                ++steadyFrames;
            }
        }
        steady = std::max(steady, endAt - arrivals.back().atMs);
        QVERIFY2(steadyFrames >= 3, qPrintable(QString::number(steadyFrames)));
        const qint64 bound = std::max(kLongestGapMs, 3 * steady);
        qInfo("longest silence around the edit: %lld ms; afterwards %lld ms", meanwhile, steady);
        QVERIFY2(meanwhile < bound,
                 qPrintable(QStringLiteral("the wire was silent for %1 ms").arg(meanwhile)));
        QVERIFY(taken);
        const QByteArray gpuEdited = arrivals.back().data;
        QVERIFY2(everyLedGreen(gpuEdited), qPrintable(hex(gpuEdited)));

        // From the first edited frame on, every frame shows the edited picture: the frames made
        // before the GPU editor was ready equal those made with it.
        for (size_t i = first; i < arrivals.size(); ++i) {
            QVERIFY2(sameColours(arrivals[i].data, gpuEdited),
                     qPrintable(QStringLiteral("frame %1 after the edit: %2, the GPU's: %3")
                                    .arg(i - first)
                                    .arg(hex(arrivals[i].data), hex(gpuEdited))));
        }

        // Every view option chosen for the first time during the show: the wire goes on as it does
        // when the option is chosen again (nothing is compiled or made for an option's first use).
        const auto longestSilenceAfterChoosing = [&](int option) -> qint64 {
            const qint64 chosenAt = TimedListener::nowMs();
            if (!sendOsc(oscFloat("/ilo/group/1/scene/2/side/0/type/16/frame/viewOption", float(option))))
                return -1;
            (void)QTest::qWaitFor([&] { return listener.since(chosenAt + 300).size() >= 4; },
                                  testutil::kWireWaitMs);
            const std::vector<TimedListener::Arrival> around = listener.since(chosenAt);
            if (around.empty())
                return -1;
            qint64 silence = around.front().atMs - chosenAt;
            for (size_t i = 1; i < around.size(); ++i)
                silence = std::max(silence, around[i].atMs - around[i - 1].atMs);
            return silence;
        };
        for (int option = 1; option <= ilo::FrameEditParams::kLastViewOption; ++option) {
            const qint64 first = longestSilenceAfterChoosing(option);
            QVERIFY(longestSilenceAfterChoosing(0) >= 0);
            const qint64 again = longestSilenceAfterChoosing(option);
            qInfo("view option %d: longest silence %lld ms the first time, %lld ms again", option,
                  first, again);
            QVERIFY(first >= 0 && again >= 0);
            QVERIFY2(first < std::max({kFirstEditedFrameMs, 3 * again, 3 * steady}),
                     qPrintable(QStringLiteral("view option %1: the wire was silent for %2 ms the "
                                               "first time, %3 ms again")
                                    .arg(option)
                                    .arg(first)
                                    .arg(again)));
        }
    }

private:
    std::unique_ptr<ilo::ScopedDialogSeam> m_seam;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    QDir().mkpath(home.filePath(QStringLiteral("Documents")));
    QApplication app(argc, argv);
    TestFirstFrameEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_firstframeedit.moc"
