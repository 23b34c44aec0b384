// The first frame edit of a running show, sent from a controller as OSC while the Record window
// records the show: the output goes on without a gap while the GPU frame editor gets ready and
// after it takes over, every frame from the edit on shows the edited picture, and the take holds
// every frame the wire carried, as many as its duration needs. The main window's render thread
// sends ArtDmx to a listener on the loopback that notes the arrival time of each datagram on a
// thread of its own; the zoom comes as a real OSC datagram to the program's listener on
// 127.0.0.1:8000; the take is read back by the independent walk of the file format. Once with the
// editor prepared at the first edit (the process has not used OpenGL before it: a program that has
// shown no edited frame yet), once prepared as the show starts, as the program does. The driver's
// shader cache is left out (see main), so every editor compiles what it draws as on a machine
// that never drew an edited frame.

#include "shell/mainwindow.h"

#include "ui_mainwindow.h"

#include "artdmxframe.h"
#include "artnet/artnetrecordwindow.h"
#include "core/params/frameeditparams.h"
#include "core/params/presets_media.h"
#include "engine/frameedit/frameprocessorsupply.h"
#include "engine/render/framerendererthread.h"
#include "live/scenebuttoncontainer.h"
#include "osc/osc.h"
#include "osc/oscdecoder.h"
#include "patcheditor/patchwindow.h"
#include "platform/scripteddialogseam.h"
#include "privatenetwork.h"
#include "shell/artnetcomponents.h"

#include "../common/foreignreaders.h"
#include "ownhome.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUdpSocket>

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
// The rate of the recorded show: one that a busy two-core machine keeps even while a software
// rasteriser edits every frame (a pass then takes up to about 200 ms there), so a frame the take
// lacks is one the output never made, not one a slow pass delayed.
constexpr int kRecordedFps = 4;
// The rate of the view option walk, which only looks at the wire.
constexpr int kWalkFps = 40;
// The longest the wire may fall silent from the edit on, and the most of its duration a take
// may lack: more than the frame period and a busy machine's late pass or two, far less than
// the second or more that a shader compiled during a pass holds the output.
constexpr qint64 kLongestSilenceMs = 600;
const QString kImageName = QStringLiteral("Framed Green");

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
    void initTestCase() { QVERIFY(m_shows.isValid()); }

    void init()
    {
        auto seam = std::make_unique<ilo::ScriptedDialogSeam>();
        m_seam = seam.get();
        m_scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(seam));
    }
    void cleanup()
    {
        m_scope.reset();
        ilo::FrameProcessorSupply::setPreparesAhead(false);
    }

    // The controller zooms in for the first time while the show is recorded. The first row comes
    // first: its process has not used OpenGL before the edit.
    void theFirstZoomOfAShowKeepsTheWireGoing_data()
    {
        QTest::addColumn<bool>("preparedAhead");
        QTest::addColumn<bool>("walkViewOptions");
        QTest::newRow("editor prepared at the first edit") << false << false;
        QTest::newRow("editor prepared as the show starts") << true << true;
    }
    void theFirstZoomOfAShowKeepsTheWireGoing()
    {
        QFETCH(bool, preparedAhead);
        QFETCH(bool, walkViewOptions);
        ilo::FrameProcessorSupply::setPreparesAhead(preparedAhead);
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
        core.targetFPS = kRecordedFps;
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

        // The show runs with the framed picture on the left side, and the Record window records it.
        QVERIFY(sendOsc(oscString("/ilo/group/1/scene/2/side/0/preset/select", kImageName)));
        QTRY_VERIFY_WITH_TIMEOUT(window.renderThread()->isRunning(), testutil::kWireWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(someLedRed(listener.latest()), testutil::kWireWaitMs);
        const QByteArray unedited = listener.latest();
        const QString take = QStringLiteral("Take%1").arg(int(preparedAhead));
        ArtNetRecordWindow *record = openRecordWindow(window, take);
        auto *start = record->findChild<QPushButton *>(QStringLiteral("btn_Record"));
        QVERIFY(start);
        const qint64 takeFrom = TimedListener::nowMs();
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(start->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(core.recordedFrames.load() >= 2 * kRecordedFps,
                                 testutil::kWireWaitMs);
        QVERIFY2(sameColours(listener.latest(), unedited), qPrintable(hex(listener.latest())));
        ilo::FrameProcessorSupply &supply = window.renderThread()->frameProcessorSupply();
        if (preparedAhead) {
            // A show that has run for a while: its editor is ready before the first edit.
            QTRY_COMPARE_WITH_TIMEOUT(supply.state(), ilo::FrameProcessorSupply::State::Ready,
                                      testutil::kWireWaitMs);
        } else {
            QCOMPARE(supply.state(), ilo::FrameProcessorSupply::State::Idle);
        }

        // The controller zooms in.
        const qint64 editAt = TimedListener::nowMs();
        QVERIFY(sendOsc(oscFloat("/ilo/group/1/scene/2/side/0/type/16/frame/zoom", 2.0f)));
        // The edited picture reaches the wire, and the GPU editor is taken once it is ready.
        QTRY_VERIFY_WITH_TIMEOUT(everyLedGreen(listener.latest()), testutil::kWireWaitMs);
        const bool taken = QTest::qWaitFor(
            [&supply] { return supply.state() == ilo::FrameProcessorSupply::State::Taken; },
            testutil::kWireWaitMs);
        QVERIFY(taken);
        // Frames edited on the GPU, its first ones included (a slow pass shows in them).
        const qint64 takenAt = TimedListener::nowMs();
        QVERIFY(QTest::qWaitFor([&] { return listener.since(takenAt + 1).size() >= 4; },
                                testutil::kWireWaitMs));
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!record->isFinishingFiles(), testutil::kWireWaitMs);
        const qint64 takeTo = TimedListener::nowMs();
        const std::vector<TimedListener::Arrival> arrivals = listener.since(editAt);
        QVERIFY(!arrivals.empty());

        // The wire never falls silent from the edit on: not while the editor gets ready, not
        // when it takes over.
        qint64 silence = arrivals.front().atMs - editAt;
        qint64 silenceEndsAt = arrivals.front().atMs;
        for (size_t i = 1; i < arrivals.size() && arrivals[i].atMs <= takeTo; ++i) {
            const qint64 gap = arrivals[i].atMs - arrivals[i - 1].atMs;
            if (gap > silence) {
                silence = gap;
                silenceEndsAt = arrivals[i].atMs;
            }
        }
        qInfo("longest silence from the edit on: %lld ms, ending %lld ms after the edit (the GPU "
              "editor was taken %lld ms after it)",
              silence, silenceEndsAt - editAt, takenAt - editAt);
        QVERIFY2(silence < kLongestSilenceMs,
                 qPrintable(QStringLiteral("the wire was silent for %1 ms, until %2 ms after the "
                                           "edit (the GPU editor was taken %3 ms after it)")
                                .arg(silence)
                                .arg(silenceEndsAt - editAt)
                                .arg(takenAt - editAt)));

        // From the first edited frame on, every frame shows the edited picture: the frames made
        // before the GPU editor was ready equal those made with it.
        size_t first = 0;
        while (first < arrivals.size() && sameColours(arrivals[first].data, unedited))
            ++first;
        QVERIFY(first < arrivals.size());
        const QByteArray gpuEdited = arrivals.back().data;
        QVERIFY2(everyLedGreen(gpuEdited), qPrintable(hex(gpuEdited)));
        for (size_t i = first; i < arrivals.size(); ++i) {
            QVERIFY2(sameColours(arrivals[i].data, gpuEdited),
                     qPrintable(QStringLiteral("frame %1 after the edit: %2, the GPU's: %3")
                                    .arg(i - first)
                                    .arg(hex(arrivals[i].data), hex(gpuEdited))));
        }

        // The take: nothing stopped it, it holds the frames the wire carried while it ran, in
        // their order, and as many as its duration needs at its rate.
        QVERIFY2(stops().isEmpty(), qPrintable(stops().value(0).text));
        const qint64 frames = core.recordedFrames.load();
        const qint64 covered = core.recordCoveredMs.load();
        const foreignreaders::Reading walk =
            foreignreaders::walkHpx(m_shows.filePath(take + QStringLiteral(".hpx")), false, true);
        QVERIFY2(walk.ok, qPrintable(walk.problem));
        const QJsonArray records = walk.json.object().value(QStringLiteral("records")).toArray();
        QCOMPARE(qint64(records.size()), frames); // one universe: a record a frame
        const std::vector<TimedListener::Arrival> wire = listener.since(takeFrom);
        size_t at = 0;
        for (qsizetype n = 0; n < records.size(); ++n) {
            const QByteArray data = QByteArray::fromHex(
                records[n].toObject().value(QStringLiteral("data")).toString().toLatin1());
            while (at < wire.size() && wire[at].data != data)
                ++at;
            QVERIFY2(at < wire.size(),
                     qPrintable(QStringLiteral("frame %1 of the take never reached the wire").arg(n)));
            ++at;
        }
        const qint64 lacking = covered - frames * 1000 / kRecordedFps;
        qInfo("the take holds %lld frames at %d a second for its %lld ms: %lld ms lacking",
              frames, kRecordedFps, covered, lacking);
        QVERIFY2(lacking < kLongestSilenceMs,
                 qPrintable(QStringLiteral("the take holds %1 frames at %2 a second, %3 ms, for "
                                           "the %4 ms it shows")
                                .arg(frames)
                                .arg(kRecordedFps)
                                .arg(frames * 1000 / kRecordedFps)
                                .arg(covered)));

        if (walkViewOptions)
            walkEveryViewOption(core, listener);
    }

private:
    // Every view option chosen for the first time during the show: the wire goes on as it does
    // when the option is chosen again (nothing is compiled or made for an option's first use).
    static void walkEveryViewOption(Core &core, const TimedListener &listener)
    {
        core.targetFPS = kWalkFps;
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
            // A slow build (the sanitizers) edits a GPU frame in far more than a frame period.
            QVERIFY2(first < std::max(kLongestSilenceMs, 3 * again),
                     qPrintable(QStringLiteral("view option %1: the wire was silent for %2 ms the "
                                               "first time, %3 ms again")
                                    .arg(option)
                                    .arg(first)
                                    .arg(again)));
        }
    }

    // Record: the Record window with the name typed and the folder chosen with "...".
    ArtNetRecordWindow *openRecordWindow(MainWindow &window, const QString &name)
    {
        QTest::mouseClick(window.recordButton(), Qt::LeftButton);
        ArtNetRecordWindow *record = window.artNet()->recordWindow();
        if (!QTest::qWaitForWindowExposed(record))
            return record;
        auto *field = record->findChild<QLineEdit *>(QStringLiteral("lEdit_FileName"));
        field->selectAll();
        QTest::keyClicks(field, name);
        m_seam->fileAnswers.enqueue({m_shows.path()});
        QTest::mouseClick(record->findChild<QToolButton *>(QStringLiteral("tBtn_Location")),
                          Qt::LeftButton);
        return record;
    }

    QList<ilo::DialogSeam::Message> stops() const
    {
        QList<ilo::DialogSeam::Message> told;
        for (const ilo::DialogSeam::Message &message : m_seam->messages()) {
            if (message.title == QStringLiteral("Recording Stopped"))
                told.append(message);
        }
        return told;
    }

    QTemporaryDir m_shows;
    ilo::ScriptedDialogSeam *m_seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> m_scope;
};

int main(int argc, char *argv[])
{
    privatenetwork::enter();
    testutil::OwnHome home({QStringLiteral("Documents")});
    // Mesa keeps the shaders it compiled under the home of the password database, not $HOME: a
    // shader compiled by an earlier run would hide what compiling one costs during a pass.
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TestFirstFrameEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_gui_firstframeedit.moc"
