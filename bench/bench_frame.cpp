// One full live pass (render both sides, filter, cross-fade, sample, map, send to a loopback
// listener) for patches of 1, 16, 128 and 1024 universes of RGB pixels with a cheap animation.
// Run it inside a private network namespace: the packets go to 127.0.0.2.
//
// --groups G [--size WxH] [--one-by-one] measures a show instead: G groups of one universe each,
// group g playing the g-th of the ten dearest animation types of the factory on its left side,
// the first group (the shown one) also the next of them on its right side, the fader at 50 with
// the "Crossfade" transition; it prints the elapsed and the processor milliseconds of a pass
// (median and mean of 60 passes after 5). --one-by-one renders the groups one after another.
//
// --picture FILE shows the picture file on the left side instead of the animation (as a scene
// side with an image preset does), e.g. a camera's 8064x6048 JPEG.

#include "benchsupport.h"
#include "animation/animationfactory.h"
#include "animation/ianimation.h"
#include "core/core.h"
#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "engine/render/picturefilecache.h"
#include "platform/framememory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <vector>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <mutex>
#include <thread>

namespace {

constexpr int kLedsPerUniverse = 170; // 510 channels

// The listener at 127.0.0.2:6454: which port addresses the passes' ArtDmx reached, on a thread of
// its own (the passes are measured as they send; this only proves that they did).
class WireTally
{
public:
    WireTally()
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const int buffer = 64 << 20;
        if (::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer) != 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        timeval timeout{0, 100000};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(6454);
        ::inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
        bound = ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        m_thread = std::thread([this] { receive(); });
    }
    ~WireTally()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    // The port addresses heard so far, once the datagrams sent before the call are read.
    int universesHeard()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_ports.size());
    }

    bool bound = false;

private:
    void receive()
    {
        char packet[2048];
        while (!m_stop) {
            const ssize_t n = ::recv(m_fd, packet, sizeof packet, 0);
            if (n < 18 || std::memcmp(packet, "Art-Net", 8) != 0 || quint8(packet[9]) != 0x50)
                continue;
            const int port = quint8(packet[14]) | ((quint8(packet[15]) & 0x7F) << 8);
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ports.insert(port);
        }
    }

    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::set<int> m_ports;
};

// The pictures are made once per size, so the pass is measured rather than the benchmark's own
// drawing (a per-pixel loop here was over 95 % of a 1-universe pass). Each frame gets one of them
// as it is, shared, as a video or screen side hands out its latest frame; with --fresh it gets a
// copy instead (a fresh picture, as from an animation, at the cost of a memory copy that is the
// benchmark's, not the pass's). 64 shifts of the gradient keep the picture moving from frame to
// frame.
bool g_freshPictures = false;
// --empty-side: the right side has no preset (a black picture).
bool g_emptySide = false;
// --picture FILE: the left side shows that picture file.
QString g_picture;

class GradientAnimation : public IAnimation
{
public:
    explicit GradientAnimation(double t) : m_t(t) {}
    QImage renderFrame(QSize size, double, double, const AudioFrameData &) override
    {
        static QSize cachedSize;
        static std::array<QImage, 64> frames;
        if (cachedSize != size) {
            cachedSize = size;
            for (int shift = 0; shift < int(frames.size()); ++shift)
                frames[size_t(shift)] = gradient(size, shift * 4);
        }
        const QImage &frame = frames[size_t(int(m_t * 60) & 63)];
        return g_freshPictures ? frame.copy() : frame;
    }

private:
    static QImage gradient(QSize size, int shift)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb((x + shift) & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        return image;
    }

    double m_t;
};

class GridTarget : public ilo::IGroupLedTarget
{
public:
    explicit GridTarget(int count)
    {
        const int columns = 256;
        for (int i = 0; i < count; ++i)
            m_geometry.framePositions.append(
                QPointF((i % columns + 0.5) / columns,
                        (i / columns + 0.5) / ((count + columns - 1) / columns)));
    }
    ilo::LedSampleGeometry sampleGeometry() const override { return m_geometry; }
    int ledCount() const override { return int(m_geometry.framePositions.size()); }
    void publishColors(const QList<QColor> &) override {}

private:
    ilo::LedSampleGeometry m_geometry;
};

// Processor time of the whole process (the raster engine may use its own threads), which a
// busy machine disturbs far less than the elapsed time.
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void addPreset(Core &core, const QUuid &id, int type)
{
    auto preset = std::make_unique<Core::TorusPreset>();
    preset->id = id;
    preset->type = type;
    core.presetLibrary[id] = std::move(preset);
}

// The universes of one size whose ArtDmx reached the listener.
int runSize(int universes)
{
    WireTally wire;
    Core core;
    core.resolution = ilo::Resolution640x480;
    core.artnetEnabled = true;
    core.crossfaderValue = 50;
    core.crossfadeEffect = ilo::FadeCrossfade;
    QUdpSocket sender;
    sender.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    core.artnetSocket = &sender;

    ilo::Group group;
    for (int u = 0; u < universes; ++u) {
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 0, 2};
        corvane->Net = quint8(u / 256);
        corvane->subNet = quint8((u / 16) % 16);
        corvane->universe = quint16(u % 16);
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < kLedsPerUniverse; ++i) {
            ilo::LED led;
            led.address = quint16(3 * i);
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));
    }
    const QUuid left = QUuid::createUuid();
    const QUuid right = QUuid::createUuid();
    addPreset(core, left, 36);
    addPreset(core, right, 37);
    ilo::Scene_S scene;
    scene.left.selectedPreset = left;
    scene.left.instances[left].animationParams.type = 36;
    if (!g_picture.isEmpty()) {
        auto picture = std::make_unique<Core::ImagePreset>();
        picture->id = left;
        picture->params.imagePath = g_picture;
        core.presetLibrary[left] = std::move(picture);
        scene.left.instances[left].animationParams.type = Core::ImagePreset::kType;
    }
    if (!g_emptySide) {
        scene.right.selectedPreset = right;
        scene.right.instances[right].animationParams.type = 37;
    }
    group.scenes.append(scene);
    group.currentScene = 0;
    core.groups.append(group);

    FrameRendererThread renderer(&core);
    ilo::RenderHooks hooks;
    double clock = 0.0;
    hooks.clock = [&clock] { return clock; };
    hooks.makeAnimation = [&clock](const ilo::AnimationParams &) {
        return std::make_unique<GradientAnimation>(clock);
    };
    renderer.setHooks(hooks);
    const int leds = universes * kLedsPerUniverse;
    renderer.ledTargets().setTarget(core.groups.first().id, std::make_shared<GridTarget>(leds));

    QElapsedTimer first;
    first.start();
    renderer.renderOnePass(); // warm-up
    if (!g_picture.isEmpty()) {
        // The pass that met the picture first, then passes at the show's rate for a second and
        // a half (a decode on a worker is done by then).
        std::fprintf(stderr, "first pass with the picture: %.1f ms\n", first.nsecsElapsed() / 1e6);
        while (first.elapsed() < 1500) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            renderer.renderOnePass();
        }
    }
    const int frames = universes >= 1024 ? 20 : universes >= 128 ? 60 : 200;
    QElapsedTimer timer;
    const double cpuStart = processSeconds();
    timer.start();
    for (int f = 0; f < frames; ++f) {
        clock += 1.0 / 40.0;
        renderer.renderOnePass();
    }
    const double us = timer.nsecsElapsed() / 1000.0 / frames;
    const double cpuUs = (processSeconds() - cpuStart) * 1e6 / frames;
    std::printf("%d\t%d\t%.1f\t%.2f\t%.0f\t%.1f\n", universes, leds, us, us / universes,
                universes * 1e6 / us, cpuUs);
    std::fflush(stdout);
    core.artnetSocket = nullptr;
    return wire.bound ? wire.universesHeard() : -1;
}

// The ten animation types that cost the most per frame at 1280x720 (as in bench_program).
constexpr int kDearTypes[] = {52, 39, 110, 55, 95, 93, 60, 64, 116, 59};

int runShow(int groups, QSize size, bool oneByOne)
{
    WireTally wire;
    Core core;
    core.resolution = size == QSize(1280, 720) ? ilo::Resolution1280x720
                                               : ilo::Resolution640x480;
    core.artnetEnabled = true;
    core.crossfaderValue = 50;
    core.crossfadeEffect = ilo::FadeCrossfade;
    QUdpSocket sender;
    sender.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    core.artnetSocket = &sender;
    for (int g = 0; g < groups; ++g) {
        ilo::Group group;
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->targetIP = {127, 0, 0, 2};
        corvane->universe = quint16(g % 16);
        corvane->subNet = quint8(g / 16);
        auto fixture = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < kLedsPerUniverse; ++i) {
            ilo::LED led;
            led.address = quint16(3 * i);
            led.channels = {ilo::ChannelRed, ilo::ChannelGreen, ilo::ChannelBlue, 0, 0, 0};
            led.position = {quint16(i), 0, 0};
            fixture->leds.push_back(led);
        }
        corvane->fixtures.push_back(std::move(fixture));
        group.corvanes.push_back(std::move(corvane));
        ilo::Scene_S scene;
        const QUuid left = QUuid::createUuid();
        addPreset(core, left, kDearTypes[g % 10]);
        scene.left.selectedPreset = left;
        scene.left.instances[left].animationParams.type = kDearTypes[g % 10];
        if (g == 0) {
            const QUuid right = QUuid::createUuid();
            addPreset(core, right, kDearTypes[groups % 10]);
            scene.right.selectedPreset = right;
            scene.right.instances[right].animationParams.type = kDearTypes[groups % 10];
        }
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups.append(group);
    }

    FrameRendererThread renderer(&core);
    ilo::RenderHooks hooks;
    double clock = 1000.0;
    hooks.clock = [&clock] { return clock; };
    renderer.setHooks(hooks);
    renderer.setGroupsSideBySide(!oneByOne);
    for (const ilo::Group &group : core.groups)
        renderer.ledTargets().setTarget(group.id, std::make_shared<GridTarget>(kLedsPerUniverse));

    for (int f = 0; f < 5; ++f) {
        clock += 1.0 / 33.0;
        renderer.renderOnePass();
    }
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int f = 0; f < 60; ++f) {
        clock += 1.0 / 33.0;
        QElapsedTimer timer;
        const double cpuStart = processSeconds();
        timer.start();
        renderer.renderOnePass();
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back((processSeconds() - cpuStart) * 1e3);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const auto mean = [](const std::vector<double> &v) {
        double sum = 0.0;
        for (double x : v)
            sum += x;
        return sum / double(v.size());
    };
    std::printf("%d\t%dx%d\t%s\t%.2f\t%.2f\t%.2f\t%.2f\n", groups, size.width(), size.height(),
                oneByOne ? "one by one" : "side by side", median(wall), mean(wall), median(cpu),
                mean(cpu));
    std::fflush(stdout);
    core.artnetSocket = nullptr;
    return wire.bound ? wire.universesHeard() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    ilo::platform::keepFrameMemoryForReuse(); // as the program does
    QCoreApplication app(argc, argv);
    // Patch sizes may be given on the command line; the default is the whole table. --fresh
    // hands each frame a copy of its picture (see GradientAnimation); --empty-side leaves the
    // right side without a preset.
    QList<int> sizes;
    int groups = 0;
    QSize showSize(640, 480);
    bool oneByOne = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--fresh")
            g_freshPictures = true;
        else if (arg == "--empty-side")
            g_emptySide = true;
        else if (arg == "--picture" && i + 1 < argc)
            g_picture = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--groups" && i + 1 < argc)
            groups = std::max(1, QByteArray(argv[++i]).toInt());
        else if (arg == "--size" && i + 1 < argc) {
            const QList<QByteArray> wh = QByteArray(argv[++i]).split('x');
            if (wh.size() == 2)
                showSize = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (arg == "--one-by-one")
            oneByOne = true;
        else
            sizes.append(arg.toInt());
    }
    // Every universe of the patch reached the wire (127.0.0.2:6454).
    bench::Expectations expect("bench_frame");
    const auto heard = [&expect](int got, int wanted) {
        expect.require(got != -1, QStringLiteral("cannot listen on 127.0.0.2:6454"));
        expect.require(got == -1 || got == wanted,
                       QStringLiteral("%1 of %2 universes reached the wire").arg(got).arg(wanted));
    };
    expect.require(g_picture.isEmpty() || !QImage(g_picture).isNull(),
                   QStringLiteral("the picture %1 does not decode").arg(g_picture));
    if (!g_picture.isEmpty()) {
        // What one decode of the file costs, whole and smoothly scaled (as a side did on every
        // frame) and as the picture files' worker does it.
        QElapsedTimer timer;
        timer.start();
        const QImage whole = QImage(g_picture).scaled(QSize(640, 480), Qt::IgnoreAspectRatio,
                                                      Qt::SmoothTransformation);
        const double wholeMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        const QImage reduced = ilo::PictureFileCache::decode(g_picture, QSize(640, 480));
        std::fprintf(stderr, "decode to 640x480: whole %.1f ms, reduced while decoded %.1f ms\n",
                     wholeMs, timer.nsecsElapsed() / 1e6);
        expect.require(whole.size() == reduced.size(), QStringLiteral("the decodes differ in size"));
    }
    if (groups > 0) {
        std::printf("groups\tsize\tgroups rendered\twall_ms median\twall_ms mean\t"
                    "cpu_ms median\tcpu_ms mean\n");
        heard(runShow(groups, showSize, oneByOne), groups);
        return expect.status();
    }
    std::printf("universes\tleds\tus_per_frame\tus_per_universe\tpackets_per_second\t"
                "cpu_us_per_frame\n");
    if (sizes.isEmpty())
        sizes = {1, 16, 128, 1024};
    for (int universes : sizes)
        heard(runSize(universes), universes);
    return expect.status();
}
