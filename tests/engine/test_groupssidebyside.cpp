// The groups of a live pass rendered side by side on the thread pool give what rendering them one
// after another gives: the same datagrams on the wire, the same colours for every display item
// and the 3D view, the same shown picture. Real animation types of the factory draw the groups
// (the dearest ones, whose painters keep tables shared between threads), with cross-fades at and
// beside the LEDs, filters, a volume type, items that show nothing or are missing, scene shifts
// and the "All Groups" group. Groups that need the pass's own thread (an edited frame) stay on it,
// also when an edit arrives while a helper already renders the group.

#include "engine/render/framerendererthread.h"

#include "animation/animationfactory.h"
#include "animation/ianimation.h"
#include "core/core.h"
#include "engine/frameedit/frameprocessor.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkDatagram>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QUdpSocket>

#include <map>

using namespace renderpatch;
using namespace rendertestkit;

namespace {

const QString kDevice = QStringLiteral("127.0.47.61");

// The dear types the groups play, left and right side (Apartment, Vibrant Neon, Cyber Plexus,
// Tunnel, Tiles, Circular EQ, Spider Web, Disco Ball, Harmonograph, Moving Points).
constexpr int kTypes[] = {52, 39, 110, 55, 95, 93, 60, 64, 116, 59};
constexpr int kVolumeType = 78; // a "3D Anim" type: the LEDs take its colours per position

// A display item that keeps every colour list published to it, in order.
class LoggingTarget : public ilo::IGroupLedTarget
{
public:
    LoggingTarget(QList<QPointF> positions, bool shows) : m_shows(shows)
    {
        m_geometry.framePositions = std::move(positions);
    }
    ilo::LedSampleGeometry sampleGeometry() const override { return m_geometry; }
    int ledCount() const override { return int(m_geometry.framePositions.size()); }
    bool showsColors() const override { return m_shows; }
    void publishColors(const QList<QColor> &colors) override
    {
        QMutexLocker lock(&m_mutex);
        m_log.append(colors);
    }
    QList<QList<QColor>> takeLog()
    {
        QMutexLocker lock(&m_mutex);
        return std::exchange(m_log, {});
    }

private:
    ilo::LedSampleGeometry m_geometry;
    bool m_shows = true;
    QMutex m_mutex;
    QList<QList<QColor>> m_log;
};

QList<QPointF> framePositions(int count, double phase)
{
    QList<QPointF> at;
    for (int i = 0; i < count; ++i) {
        if (i % 13 == 0)
            at.append({-0.1, 0.4}); // outside the frame
        else
            at.append({std::fmod(phase + i * 0.0613, 1.0), std::fmod(0.3 * phase + i * 0.0391, 1.0)});
    }
    return at;
}

int ledEntries(const ilo::Group &group)
{
    int count = 0;
    for (const auto &c : group.corvanes) {
        for (const auto &f : c->fixtures)
            count += int(f->kinetics.size() + f->leds.size());
    }
    return count;
}

// Eight groups of two scenes over universes of their own on one device (the last group writes
// into the universe of group 5 as well), each scene's sides of two dear types; group 3 filters its right side, group 5
// plays a volume type on its right side, and "All Groups" closes the list.
void buildShow(Core &core)
{
    const QList<int> device{127, 0, 47, 61};
    for (int g = 0; g < 8; ++g) {
        ilo::Group group;
        group.name = QStringLiteral("G%1").arg(g);
        for (int s = 0; s < 2; ++s) {
            const int leftType = kTypes[(g + s) % 10];
            const int rightType = g == 5 && s == 0 ? kVolumeType : kTypes[(g + s + 5) % 10];
            const QUuid left = addPreset(core, leftType);
            const QUuid right = addPreset(core, rightType);
            ilo::Scene_S scene = sceneWith(left, leftType, right, rightType);
            if (g == 3) {
                ilo::FilterParams filter;
                filter.contrast = 1.4;
                filter.blue_channel = -30;
                scene.right.instances[right].filterParams = filter;
            }
            group.scenes.append(scene);
        }
        group.currentScene = 0;
        const int universe = g == 7 ? 5 : g;
        group.corvanes.push_back(corvane(device, 0, 1, universe, rgbRow(40 + 7 * g)));
        core.groups.append(group);
    }
    ilo::Group all;
    all.name = QStringLiteral("All Groups");
    all.isAllGroups = true;
    const QUuid left = addPreset(core, kTypes[0]);
    const QUuid right = addPreset(core, kTypes[1]);
    all.scenes.append(sceneWith(left, kTypes[0], right, kTypes[1]));
    all.currentScene = 0;
    core.groups.append(all);
}

// What one pass put out: the datagrams' digest, every item's published lists, the 3D lists and
// the shown picture.
struct PassOutput {
    QByteArray wire;
    int datagrams = 0;
    std::map<int, QList<QList<QColor>>> published;
    QList<QColor> colors3D;
    QList<float> pumps3D;
    QImage shown;
};

// The threads the animations of a run were made on, by type.
struct ThreadLog {
    QMutex mutex;
    std::map<int, QSet<QThread *>> byType;
    QSet<QThread *> edits; // where frames with an edit were processed
    void note(int type)
    {
        QMutexLocker lock(&mutex);
        byType[type].insert(QThread::currentThread());
    }
    void noteEdit()
    {
        QMutexLocker lock(&mutex);
        edits.insert(QThread::currentThread());
    }
    QSet<QThread *> all()
    {
        QMutexLocker lock(&mutex);
        QSet<QThread *> threads;
        for (const auto &[type, set] : byType)
            threads.unite(set);
        return threads;
    }
};

class Show
{
public:
    explicit Show(Core &core, bool sideBySide, ThreadLog &log,
                  std::function<void(int type)> onMake = {})
        : m_core(core), m_thread(&core)
    {
        ilo::RenderHooks hooks;
        hooks.clock = [] { return 1234.5; };
        hooks.wallClockMs = [] { return qint64(0); };
        // The frame edit as a process without a GUI does it (scaled), noting where edited frames
        // were processed.
        hooks.frameEdit = [&log](const QImage &picture, QSize size, const ilo::FrameEditParams &edit) {
            if (!ilo::FrameProcessor::leavesPictureAsIs(edit))
                log.noteEdit();
            if (picture.isNull() || picture.size() == size)
                return picture;
            return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        hooks.makeAnimation = [&log, onMake](const ilo::AnimationParams &params) {
            log.note(params.type);
            if (onMake)
                onMake(params.type);
            return AnimationFactory::createAnimation(params);
        };
        m_thread.setHooks(hooks);
        m_thread.setGroupsSideBySide(sideBySide);
        for (int g = 0; g < core.groups.size(); ++g) {
            if (g == 6)
                continue; // a group without a display item sends nothing
            const ilo::Group &group = core.groups.at(g);
            const int leds = group.isAllGroups ? 0 : ledEntries(group);
            int count = leds;
            if (group.isAllGroups) {
                for (const ilo::Group &other : core.groups)
                    count += other.isAllGroups ? 0 : ledEntries(other);
            }
            m_targets[g] = std::make_shared<LoggingTarget>(framePositions(count, 0.11 * g), g != 2);
            m_thread.ledTargets().setTarget(group.id, m_targets[g]);
        }
        QObject::connect(&m_thread, &FrameRendererThread::frameReady, &m_thread,
                         [this](const QImage &image) { m_shown = image; }, Qt::DirectConnection);
        QObject::connect(&m_thread, &FrameRendererThread::ledColorsReadyFor3D, &m_thread,
                         [this](const QList<QColor> &c) { m_colors3D = c; }, Qt::DirectConnection);
        QObject::connect(&m_thread, &FrameRendererThread::pumpValuesReadyFor3D, &m_thread,
                         [this](const QList<float> &p) { m_pumps3D = p; }, Qt::DirectConnection);
    }

    PassOutput pass(QUdpSocket &device)
    {
        m_shown = QImage();
        m_colors3D.clear();
        m_pumps3D.clear();
        m_thread.renderOnePass();
        PassOutput out;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Every datagram of the pass is on the loopback once the pass returns.
        while (device.waitForReadyRead(out.datagrams == 0 ? 2000 : 100)) {
            while (device.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = device.receiveDatagram();
                hash.addData(datagram.data());
                ++out.datagrams;
            }
        }
        out.wire = hash.result().toHex();
        for (const auto &[g, target] : m_targets)
            out.published[g] = target->takeLog();
        out.colors3D = m_colors3D;
        out.pumps3D = m_pumps3D;
        out.shown = m_shown;
        return out;
    }

private:
    Core &m_core;
    FrameRendererThread m_thread;
    std::map<int, std::shared_ptr<LoggingTarget>> m_targets;
    QImage m_shown;
    QList<QColor> m_colors3D;
    QList<float> m_pumps3D;
};

void compareOutputs(const PassOutput &sideBySide, const PassOutput &oneByOne, int pass,
                    bool pictureShown = true)
{
    const QByteArray where = QByteArray("pass ") + QByteArray::number(pass);
    QVERIFY2(oneByOne.datagrams > 0, where);
    QCOMPARE(sideBySide.datagrams, oneByOne.datagrams);
    QVERIFY2(sideBySide.wire == oneByOne.wire, where);
    QVERIFY2(sideBySide.published == oneByOne.published, where);
    QVERIFY2(sideBySide.colors3D == oneByOne.colors3D, where);
    QVERIFY2(sideBySide.pumps3D == oneByOne.pumps3D, where);
    QVERIFY2(oneByOne.shown.isNull() != pictureShown, where); // the 3D view shows none
    QVERIFY2(sideBySide.shown == oneByOne.shown, where);
}

} // namespace

class TestGroupsSideBySide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Helpers whatever the machine: the pool has at least four threads.
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(std::max(4, pool->maxThreadCount()));
    }

    void theSameOutputAsOneGroupAfterAnother_data()
    {
        QTest::addColumn<int>("fader");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("vision3D");
        QTest::addColumn<bool>("frameEdit");
        QTest::newRow("left sides") << 0 << int(ilo::FadeCrossfade) << 0 << false << false << false;
        QTest::newRow("cross-fade, at the LEDs beside the shown group")
            << 37 << int(ilo::FadeCrossfade) << 1 << false << false << false;
        QTest::newRow("blur fade") << 50 << int(ilo::FadeBlur) << 3 << false << false << false;
        QTest::newRow("right sides, 3D view") << 100 << int(ilo::FadeCrossfade) << 5 << false
                                              << true << false;
        QTest::newRow("scene shift under a cross-fade")
            << 62 << int(ilo::FadeCrossfade) << 0 << true << false << false;
        QTest::newRow("an edited frame stays on the pass's thread")
            << 37 << int(ilo::FadeCrossfade) << 2 << false << false << true;
        QTest::newRow("the shown group without a display item")
            << 37 << int(ilo::FadeCrossfade) << 6 << false << false << false;
        QTest::newRow("All Groups") << 37 << int(ilo::FadeCrossfade) << 8 << false << false
                                    << false;
    }
    void theSameOutputAsOneGroupAfterAnother()
    {
        QFETCH(int, fader);
        QFETCH(int, effect);
        QFETCH(int, selected);
        QFETCH(bool, shift);
        QFETCH(bool, vision3D);
        QFETCH(bool, frameEdit);

        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        core.crossfaderValue = fader;
        core.crossfadeEffect = effect;
        core.sceneVision = vision3D ? 1 : 0;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket device;
        QVERIFY(device.bind(QHostAddress(kDevice), 6454));
        buildShow(core);
        core.selectedGroupIndex = selected;
        if (shift) {
            core.autoShiftInTransition = true;
            core.autoShiftTransition = ilo::FadeCrossfade;
            core.autoShiftFadeProgress = 40;
            core.autoShiftTargetScenes = {1, 0, 1, 1, 0, 1, 1, 1};
        }
        int editedType = -1;
        if (frameEdit) {
            ilo::Scene_S &scene = core.groups[4].scenes[0];
            scene.left.instances[scene.left.selectedPreset].frameEditParams.zoom = 1.5;
            editedType = scene.left.instances[scene.left.selectedPreset].animationParams.type;
        }

        ThreadLog serialLog;
        ThreadLog sharedLog;
        Show oneByOne(core, false, serialLog);
        Show sideBySide(core, true, sharedLog);
        for (int pass = 0; pass < 2; ++pass) {
            const PassOutput expected = oneByOne.pass(device);
            const PassOutput got = sideBySide.pass(device);
            compareOutputs(got, expected, pass, !vision3D);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(serialLog.all(), QSet<QThread *>{QThread::currentThread()});
        if (selected != 8) // "All Groups" alone is one group: nothing to share
            QVERIFY2(sharedLog.all().size() > 1, "the groups were not shared out");
        if (frameEdit) {
            QCOMPARE(sharedLog.byType[editedType], QSet<QThread *>{QThread::currentThread()});
            QCOMPARE(sharedLog.edits, QSet<QThread *>{QThread::currentThread()});
        }
    }

    void anEditArrivingOnAHelperMovesTheGroupToThePassThread()
    {
        // Group 4's right side gets its frame edit while its left side is being made: on a
        // helper, the group is given up before anything of it is sent and the pass renders it
        // once more on its own thread; what goes out is what the edit gives one group after
        // another. Which thread takes group 4 is the pool's choice, so passes repeat until a
        // helper took it.
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.artnetEnabled = true;
        core.crossfaderValue = 37;
        core.crossfadeEffect = ilo::FadeCrossfade;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket device;
        QVERIFY(device.bind(QHostAddress(kDevice), 6454));
        buildShow(core);
        core.selectedGroupIndex = 0;
        ilo::Scene_S &scene = core.groups[4].scenes[0];
        const int leftType = scene.left.instances[scene.left.selectedPreset].animationParams.type;
        ilo::FrameEditParams &edit =
            scene.right.instances[scene.right.selectedPreset].frameEditParams;
        const auto editOnMaking = [&core, &edit, leftType](int type) {
            if (type != leftType)
                return;
            QMutexLocker lock(&core.parameterMutex);
            edit.rotate = 30.0;
        };

        ThreadLog serialLog;
        Show oneByOne(core, false, serialLog, editOnMaking);
        bool givenUp = false;
        for (int pass = 0; pass < 20 && !givenUp; ++pass) {
            ThreadLog sharedLog;
            Show sideBySide(core, true, sharedLog, editOnMaking);
            edit.rotate = 0.0;
            const PassOutput expected = oneByOne.pass(device);
            edit.rotate = 0.0;
            const PassOutput got = sideBySide.pass(device);
            compareOutputs(got, expected, pass);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(sharedLog.edits, QSet<QThread *>{QThread::currentThread()});
            // Made on a helper first, then once more on the pass's thread.
            const QSet<QThread *> left = sharedLog.byType[leftType];
            QVERIFY(left.contains(QThread::currentThread()));
            givenUp = left.size() > 1;
        }
        QVERIFY2(givenUp, "no helper took group 4 in 20 passes");
    }
};

QTEST_GUILESS_MAIN(TestGroupsSideBySide)
#include "test_groupssidebyside.moc"
