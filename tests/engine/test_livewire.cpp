// The bytes the live pass puts on the wire, frame after frame, for a patch of several groups and
// universes: every datagram two listening devices receive over three passes is digested and
// compared with the digest the pass gave before its sampling, mapping and sending were made
// faster. Rows: plain Art-Net and the device dialect, the fader at and between its ends, every
// transition at 50, with and without a display item that shows the colours.

#include "engine/render/framerendererthread.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QTest>

using namespace renderpatch;
using namespace rendertestkit;

namespace {

// A picture that moves with the scene time: every pass reads other values at the LEDs.
class MovingGradient : public IAnimation
{
public:
    // The time is fixed at construction, and renderFrame ignores the two doubles it is given. One
    // object therefore repeats its picture for a given size; movement comes from building a new
    // object after the clock has advanced.
    MovingGradient(int type, double time) : m_type(type), m_time(time) {}
    QImage renderFrame(QSize size, double, double, const AudioFrameData &) override
    {
        // With type 36 the passes at 0, 0.75 and 1.5 seconds give shifts of 36, 63 and 91, as
        // int() cuts 27.75 to 27 and 55.5 to 55. Red and green move with the shift, while blue
        // depends on the place and the type alone.
        const int shift = int(m_time * 37.0) + m_type;
        // qRgb sets alpha to 255, so the values are valid premultiplied pixels without any
        // scaling.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb((x * 3 + shift) & 0xFF, (y * 5 + 2 * shift) & 0xFF,
                               ((x ^ y) + m_type * 11) & 0xFF);
        }
        return image;
    }

private:
    int m_type;
    double m_time;
};

// A display item that takes no colours: the pass then samples bytes only.
class SilentTarget : public RecordingTarget
{
public:
    using RecordingTarget::RecordingTarget;
    bool showsColors() const override { return false; }
};

ilo::KineticItem kinetic(quint16 address)
{
    ilo::KineticItem item;
    item.address = address;
    // The values take 8, 16 and 8 bits, four bytes together, which is the spacing of the two items
    // placed at 400 and 404.
    item.structures[0] = {ilo::KineticMeanRedGreenBlue, ilo::RoleSwitch, ilo::Bits8};
    item.structures[1] = {ilo::KineticMaximum, ilo::RoleSwitch, ilo::Bits16};
    item.structures[2] = {ilo::KineticGreen, ilo::RoleSwitch, ilo::Bits8};
    return item;
}

// LED positions over the frame: a grid, the edges and a few outside the frame.
QList<QPointF> positions(int count, double phase)
{
    QList<QPointF> at;
    for (int i = 0; i < count; ++i) {
        // Of every eleven entries, three take fixed places: left of the frame, its far corner and
        // its origin. The others are spread by fmod, which keeps them from 0 up to but not
        // including 1. With phase 0.13, entry 3 lands at x = 0.13 + 0.2193 = 0.3493 and y = 0.065
        // + 0.141 = 0.206.
        switch (i % 11) {
        case 0: at.append({-0.05, 0.5}); break;
        case 1: at.append({1.0, 1.0}); break;
        case 2: at.append({0.0, 0.0}); break;
        default:
            at.append({std::fmod(phase + i * 0.0731, 1.0), std::fmod(0.5 * phase + i * 0.047, 1.0)});
        }
    }
    return at;
}

// Two groups over two devices: RGB, RGBW and colder/warmer white LEDs, kinetic items, other slot
// orders, and a universe both groups write into.
void buildPatch(Core &core)
{
    // These octets must match the addresses the test binds its two sockets to, or the datagrams
    // reach no listener.
    const QList<int> deviceA{127, 0, 46, 2};
    const QList<int> deviceB{127, 0, 46, 3};
    constexpr std::array<int, ilo::kLedChannelSlots> grb{ilo::ChannelGreen, ilo::ChannelRed,
                                                         ilo::ChannelBlue, 0, 0, 0};
    // The LEDs that use this order lie six channels apart, one for each slot, so the unused fifth
    // slot still takes up room.
    constexpr std::array<int, ilo::kLedChannelSlots> whites{
        ilo::ChannelBlue, ilo::ChannelColdWhite, ilo::ChannelRed, ilo::ChannelWarmWhite, 0,
        ilo::ChannelGreen};

    // Group 0 gets types 36 and 37, group 1 gets 38 and 39. As the type enters the gradient's
    // formula, all four sides show different pictures.
    for (int g = 0; g < 2; ++g) {
        const QUuid left = addPreset(core, 36 + 2 * g);
        const QUuid right = addPreset(core, 37 + 2 * g);
        ilo::Scene_S scene = sceneWith(left, 36 + 2 * g, right, 37 + 2 * g);
        // Only the right side of the second group is filtered, so the patch covers filtered and
        // unfiltered sides in one run.
        if (g == 1) {
            ilo::FilterParams filter;
            filter.contrast = 1.3;
            filter.red_channel = 60;
            scene.right.instances[right].filterParams = filter;
        }
        ilo::Group group;
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups.append(group);
    }
    // Taken after the loop has appended both groups, since an append may move the elements and
    // leave an earlier reference dangling.
    auto &first = core.groups[0].corvanes;
    first.push_back(corvane(deviceA, 0, 0, 0, rgbRow(40)));
    {
        std::vector<ilo::LED> leds;
        // Thirty LEDs four channels apart fill 120 to 239; the extra fixture then starts at 240
        // and its twenty LEDs, three apart, end at 299. The ranges do not overlap, nor do they
        // reach the kinetic items at 400.
        for (int i = 0; i < 30; ++i)
            leds.push_back(led(quint16(120 + 4 * i), kRgbw));
        auto extra = std::make_unique<ilo::Fixture>();
        for (int i = 0; i < 20; ++i)
            extra->leds.push_back(led(quint16(240 + 3 * i), i % 2 ? grb : kRgb));
        auto c = corvane(deviceA, 0, 0, 0, std::move(leds), {kinetic(400), kinetic(404)});
        c->fixtures.push_back(std::move(extra));
        first.push_back(std::move(c));
    }
    {
        std::vector<ilo::LED> leds;
        for (int i = 0; i < 60; ++i)
            leds.push_back(led(quint16(6 * i), whites));
        first.push_back(corvane(deviceA, 1, 2, 3, std::move(leds)));
    }
    auto &second = core.groups[1].corvanes;
    second.push_back(corvane(deviceB, 0, 0, 5, rgbRow(170)));
    // Same device and universe as the first two entries of group 0. Both groups' values must end
    // up in one datagram, which the count of received datagrams depends on.
    second.push_back(corvane(deviceA, 0, 0, 0, rgbRow(10)));
    second.push_back(corvane(deviceB, 0, 1, 0, rgbRow(3), {kinetic(20)}));
}

// Kinetic items count as well as LEDs because the target is given one position for each entry of
// either kind.
int ledEntries(const ilo::Group &group)
{
    int count = 0;
    for (const auto &c : group.corvanes) {
        for (const auto &f : c->fixtures)
            count += int(f->kinetics.size() + f->leds.size());
    }
    return count;
}

} // namespace

class TestLiveWire : public QObject
{
    Q_OBJECT

private slots:
    void theBytesOnTheWireStayAsTheyWere_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("fader");
        QTest::addColumn<int>("effect");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QByteArray>("digest");
        // The suffix keeps row names apart where two rows differ only in whether the colours are
        // shown.
        const auto row = [](int device, int fader, int effect, bool shows, const char *digest) {
            QTest::addRow("device %d fader %d effect %d%s", device, fader, effect,
                          shows ? "" : " silent")
                << device << fader << effect << shows << QByteArray(digest);
        };
        // At faders 50 and 100 the plain rows with and without shown colours carry the same
        // digest: showing the colours must not change a byte on the wire.
        for (const auto &[device, fader, shows, digest] :
             std::initializer_list<std::tuple<int, int, bool, const char *>>{
                 {0, 0, true,
                  "e2529e19ab104eb121c0d7a0ebabb98668b6e87a79711df9815b06406bb71648"},
                 {0, 37, true,
                  "9af49ff40cf50bbf0a5a5424cb6f5809591cbb3d5c02b73c7952dba71036fd9a"},
                 {0, 50, true,
                  "cb01a0424f38f64eaf49ed6b7c21c83b8a142ae60688dcb8b2f424f7fed94ac1"},
                 {0, 100, true,
                  "5ebd50061db425481b7c64ea2e67af904c78f1e4270308889532d26a2eab2ede"},
                 {0, 50, false,
                  "cb01a0424f38f64eaf49ed6b7c21c83b8a142ae60688dcb8b2f424f7fed94ac1"},
                 {0, 100, false,
                  "5ebd50061db425481b7c64ea2e67af904c78f1e4270308889532d26a2eab2ede"},
                 {ilo::DeviceTov6S, 0, true,
                  "a7ef14b55fe680b849c4eb2de5557efa8abd9d43290b3be645dbb12320e725d9"},
                 {ilo::DeviceTov6S, 50, true,
                  "28a7020da11f8e12880a1ca8be36bbc43cc80ab41a6565953a4677e5924779b4"},
                 {ilo::DeviceTov6S, 99, false,
                  "59a8b9397a95e1f0476cb78d10752d11185874b653dda2eea36069e54f127188"},
                 {ilo::DeviceCador, 1, true,
                  "82e8f7324fb23617c53fc9a8902d7849e528ae16d2213038b20690e9ee1eab1f"},
             })
            row(device, fader, ilo::FadeCrossfade, shows, digest);
        // Indexed by effect number, so the order must follow the effect constants. A null entry
        // gets no row below, and if the effect count grows without a new digest here, the added
        // slot is null and that effect goes untested.
        const char *const effects[ilo::kFadeEffectCount] = {
            "07cc9599d01bd74f7fd363e722380aa17b509bf85592bb793ac4e50b446dfff4",
            nullptr,
            "b7649a8a64008ef5582c38ec285669bab5852f5a86b3bdc56392e7f57f07cccc",
            nullptr,
            "bd908b0cf84c9355a737e65073898111f431a0b8c843926a52ed72d41b001606",
            "680ff4d0498a72087a3ca3b617a7ab3e44d2ffccb58c544f1b88cef850a94c20",
            "de85ba2e806e0f221d34eb704a57410aeaa5529886ae93c928637ff7c768377a",
            "ec9aece154e044b8db4a4a2c584e904d7d47eb9bef36ee341dd5f58105d3d483",
            "3faa6d8bec8de3fc98afd7541b603f3d5ed3aff5a6ae2c7face8a4e0a8931641",
            "0da6d0ce9291b53bb29feeee2f48283e24b9af3dcb14435584e09eed8dc57ea8",
            "57de3e8ab594c941a675fd999dd197d7678108567ca7250356eaa3ac211ae1da",
            "ba035ee6fb76c1247c4b1aa02322a0ca4a65416e9edba01ef8a2bca520e7e366",
            "a2507235f8d03372dd196edbc59c0449fbc1f58b7c93ef42efeddfa476a27030",
        };
        for (int effect = 0; effect < ilo::kFadeEffectCount; ++effect) {
            // The cross-fade has its rows above; the checkerboard lays its squares out at
            // random, so it has no fixed bytes to compare.
            if (effects[effect])
                row(0, 50, effect, true, effects[effect]);
        }
    }
    void theBytesOnTheWireStayAsTheyWere()
    {
        QFETCH(int, device);
        QFETCH(int, fader);
        QFETCH(int, effect);
        QFETCH(bool, shows);
        QFETCH(QByteArray, digest);

        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        core.crossfaderValue = fader;
        core.crossfadeEffect = effect;
        core.currentPatchProjectParams.device = device;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket deviceA;
        QUdpSocket deviceB;
        // Both sockets can use the Art-Net port because their loopback addresses differ. They are
        // bound before the first pass, as a datagram sent to an unbound port is lost. Where the
        // system does not accept these loopback addresses, the test stops here.
        QVERIFY(deviceA.bind(QHostAddress(QStringLiteral("127.0.46.2")), 6454));
        QVERIFY(deviceB.bind(QHostAddress(QStringLiteral("127.0.46.3")), 6454));
        buildPatch(core);
        core.selectedGroupIndex = 0;

        FrameRendererThread thread(&core);
        double clock = 0.0;
        ilo::RenderHooks hooks = gradientHooks();
        // Both this hook and the next capture the clock variable by reference, so setting it
        // before a pass moves the scene time and the gradient together.
        hooks.clock = [&clock] { return clock; };
        hooks.makeAnimation = [&clock](const ilo::AnimationParams &params) {
            return std::make_unique<MovingGradient>(params.type, clock);
        };
        // A constant wall clock keeps real time out of the bytes; otherwise the digest could
        // differ from run to run.
        hooks.wallClockMs = [] { return qint64(0); };
        thread.setHooks(hooks);
        for (int g = 0; g < core.groups.size(); ++g) {
            // The phases 0.13 and 0.53 make the two groups read their pictures at different
            // places.
            const QList<QPointF> at = positions(ledEntries(core.groups.at(g)), 0.13 + 0.4 * g);
            if (shows)
                thread.ledTargets().setTarget(core.groups.at(g).id,
                                              std::make_shared<RecordingTarget>(at));
            else
                thread.ledTargets().setTarget(core.groups.at(g).id,
                                              std::make_shared<SilentTarget>(at));
        }

        QCryptographicHash hash(QCryptographicHash::Sha256);
        int received = 0;
        for (int pass = 0; pass < 3; ++pass) {
            // Set before the pass, since the animations take their time from it while the pass
            // runs.
            clock = 0.75 * pass;
            thread.renderOnePass();
            // The digest depends on order: the first device is drained fully before the second,
            // and each socket's datagrams are hashed as they arrive. Swapping the sockets or the
            // order in which universes are sent changes the result even if each datagram is the
            // same.
            for (QUdpSocket *socket : {&deviceA, &deviceB}) {
                // The result is not checked here, as a datagram that never comes shows up in the
                // count after the loop.
                socket->waitForReadyRead(200);
                while (socket->hasPendingDatagrams()) {
                    const QNetworkDatagram datagram = socket->receiveDatagram();
                    // Address and size go in with the payload, so the same bytes sent to the other
                    // device, or cut into datagrams at another place, give a different digest.
                    hash.addData(socket->localAddress().toString().toLatin1());
                    hash.addData(QByteArray::number(datagram.data().size()));
                    hash.addData(datagram.data());
                    ++received;
                }
            }
        }
        // Universes 0, 1.2.3 on the first device and 5, 0.1.0 on the second, every pass.
        QCOMPARE(received, 12);
        // Compared after the count, so a lost datagram is reported as a wrong number and not as an
        // unexplained digest. toHex gives lowercase digits, and the digests in the rows must be
        // written that way too.
        QCOMPARE(hash.result().toHex(), digest);
    }
};

QTEST_GUILESS_MAIN(TestLiveWire)
#include "test_livewire.moc"
