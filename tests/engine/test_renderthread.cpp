#include "engine/render/framerendererthread.h"
#include "engine/render/outputhold.h"
#include "engine/render/outputpace.h"
#include "engine/render/passprogress.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "renderpatch.h"
#include "rendertestkit.h"
#include "testutil.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QNetworkDatagram>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtConcurrent>
#include <QTest>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <atomic>
#include <cmath>

using namespace renderpatch;
using namespace rendertestkit;

namespace {

// A plain picture that writes down the animation time of every frame it renders.
class TimeRecordingAnimation : public IAnimation
{
public:
    TimeRecordingAnimation(QMutex *mutex, QList<double> *times) : m_mutex(mutex), m_times(times) {}
    QImage renderFrame(QSize size, double time, double, const AudioFrameData &) override
    {
        {
            QMutexLocker lock(m_mutex);
            m_times->append(time);
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::gray);
        return image;
    }

private:
    QMutex *m_mutex;
    QList<double> *m_times;
};

// What the pass a pause waits for does meanwhile.
enum class Step { Blocked, Polling, Computing };

// A loop over one scene of one group that counts its passes, at `fps` frames a second.
struct CountingLoop {
    explicit CountingLoop(int fps)
    {
        core.targetFPS = fps;
        core.resolution = ilo::Resolution640x480;
        thread.setHooks(countingHooks(passes));
        addSingleSceneGroup(core);
    }
    Core core;
    FrameRendererThread thread{&core};
    std::atomic<int> passes{0};
};

} // namespace

class TestRenderThread : public QObject
{
    Q_OBJECT

private slots:
    void pauseRequestsOnAThreadNeverStarted()
    {
        Core core;
        FrameRendererThread thread(&core);
        QVERIFY(thread.pauseAndWait(1000));
        QVERIFY(thread.isPaused());
        thread.releasePause();
        QVERIFY(!thread.isPaused());
        RendererPauseGuard guard(&thread);
        QVERIFY(guard.reachedSafePoint());
    }

    void pauseContinueAndOverlappingRequests()
    {
        CountingLoop loop(200);
        FrameRendererThread &thread = loop.thread;
        std::atomic<int> &passes = loop.passes;
        ilo::OutputHold hold(&thread, &loop.core.outputGate);
        thread.start();
        QTRY_VERIFY(passes.load() > 2);

        hold.hold(ilo::OutputHold::Reason::TestMode, QString());
        QVERIFY(thread.pauseAndWait(1000)); // parked
        const int parkedAt = passes.load();
        thread.releasePause();
        QVERIFY(thread.isPaused()); // the hold still holds
        QVERIFY(thread.pauseAndWait(1000));
        QCOMPARE(passes.load(), parkedAt);
        thread.releasePause();
        hold.release(ilo::OutputHold::Reason::TestMode);
        QTRY_VERIFY(passes.load() > parkedAt + 2);

        {
            RendererPauseGuard first(&thread);
            QVERIFY(first.reachedSafePoint());
            const int held = passes.load();
            {
                RendererPauseGuard second(&thread);
                QVERIFY(second.reachedSafePoint());
            }
            // One request is still out: the loop stays parked.
            QVERIFY(thread.isPaused());
            QCOMPARE(passes.load(), held);
        }
        QTRY_VERIFY(!thread.isPaused());
        const int resumed = passes.load();
        QTRY_VERIFY(passes.load() > resumed + 2);

        // Stop while parked ends the loop without another pass.
        hold.hold(ilo::OutputHold::Reason::TestMode, QString());
        QVERIFY(thread.pauseAndWait(1000));
        const int last = passes.load();
        thread.releasePause();
        thread.Stop();
        QVERIFY(thread.wait(2000));
        QCOMPARE(passes.load(), last);

        // The hold outlives the stop: a run started while it holds parks before its first pass
        // and goes on once the last reason is released.
        hold.hold(ilo::OutputHold::Reason::PatchEditor, QString());
        thread.start();
        QVERIFY(thread.pauseAndWait(1000));
        thread.releasePause();
        QTest::qWait(100);
        QCOMPARE(passes.load(), last);
        hold.release(ilo::OutputHold::Reason::TestMode);
        QTest::qWait(100);
        QCOMPARE(passes.load(), last); // the editor's reason still holds
        hold.release(ilo::OutputHold::Reason::PatchEditor);
        QTRY_VERIFY(passes.load() > last + 2);
        thread.Stop();
        QVERIFY(thread.wait(2000));
    }

    void pauseWhileTheLoopEndsIsGrantedAtOnce()
    {
        // Pauses asked for without a break while a stopped loop winds down: the loop clears its
        // stop flags before its thread has finished, and a pause that came in between used to
        // wait its whole time-out for a safe point that no loop would reach, and was refused.
        CountingLoop loop(200);
        FrameRendererThread &thread = loop.thread;
        std::atomic<int> &passes = loop.passes;
        for (int round = 0; round < 100; ++round) {
            const int before = passes.load();
            thread.start();
            QTRY_VERIFY(passes.load() > before);
            thread.Stop();
            while (!thread.isFinished()) {
                const bool granted = thread.pauseAndWait(3000);
                thread.releasePause();
                QVERIFY2(granted, qPrintable(QStringLiteral("round %1").arg(round)));
            }
            QVERIFY(thread.wait(5000));
        }
    }

    void stopRightAfterStartEndsTheThread()
    {
        // A Stop that comes before the thread's first pass must not be lost (closing the program
        // just after starting output would otherwise hang), and the thread can be started again.
        Core core;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        for (int round = 0; round < 20; ++round) {
            thread.start();
            thread.Stop();
            QVERIFY2(thread.wait(5000), qPrintable(QStringLiteral("round %1").arg(round)));
        }
        thread.start();
        QTRY_VERIFY(thread.isRunning());
        QTest::qWait(50);
        QVERIFY(thread.isRunning()); // a new run is not ended by the earlier stops
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }

    void pauseOnTheRenderThreadItselfIsRefused()
    {
        Core core;
        FrameRendererThread thread(&core);
        std::atomic<int> answer{-1};
        ilo::RenderHooks hooks = gradientHooks();
        hooks.clock = [&] {
            if (answer.load() < 0)
                answer = thread.pauseAndWait(1000) ? 1 : 0;
            return 0.0;
        };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        core.resolution = ilo::Resolution640x480;
        thread.start();
        QTRY_COMPARE(answer.load(), 0);
        QVERIFY(!thread.isPaused());
        thread.Stop();
        QVERIFY(thread.wait(2000));
    }

    void framePacingHoldsTheTargetRate()
    {
        CountingLoop loop(50);
        FrameRendererThread &thread = loop.thread;
        std::atomic<int> &passes = loop.passes;
        QElapsedTimer timer;
        timer.start();
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() >= 2 * 26, 10000);
        const qint64 ms = timer.elapsed();
        thread.Stop();
        QVERIFY(thread.wait(2000));
        // 25 frames take at least 25 periods of 20 ms; the clock hook runs twice per pass.
        QVERIFY2(ms >= 480, qPrintable(QString::number(ms)));
    }

    // Pauses asked for without a break (a stream of remote edits, each one a short pause) make
    // no pass of their own: the passes stay at the set rate, however many pauses come.
    void pausesKeepThePassesAtTheirRate()
    {
        CountingLoop loop(50);
        FrameRendererThread &thread = loop.thread;
        std::atomic<int> &passes = loop.passes;
        std::atomic<bool> pausing{true};
        std::atomic<int> granted{0};
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() >= 2, 10000);
        QElapsedTimer timer;
        timer.start();
        const int first = passes.load();
        QFuture<void> pauses = QtConcurrent::run([&] {
            while (pausing.load()) {
                const RendererPauseGuard guard(&thread);
                granted += guard.reachedSafePoint() ? 1 : 0;
                QThread::usleep(500);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() >= first + 2 * 50, 20000);
        const qint64 ms = timer.elapsed();
        // The passes kept their rate: the output's pace says so, short pauses or not.
        const ilo::OutputPace::Reading pace = thread.outputPace().reading();
        pausing = false;
        pauses.waitForFinished();
        thread.Stop();
        QVERIFY(thread.wait(2000));
        QVERIFY(granted.load() > 50);
        // 50 frames take at least 49 periods of 20 ms; the clock hook runs twice per pass.
        QVERIFY2(ms >= 970, qPrintable(QStringLiteral("%1 pauses, 50 passes in %2 ms")
                                           .arg(granted.load())
                                           .arg(ms)));
        QVERIFY2(pace.atNs > 0, "no span of the pace was worked out");
    }

    // A hold that comes while the loop sleeps out its period parks it there; however long it
    // holds, the program ran all along: no node's silence is excused by it.
    void aHoldDuringThePacingSleepIsNoStop()
    {
        CountingLoop loop(2); // a period of 500 ms: the hold comes during its sleep
        FrameRendererThread &thread = loop.thread;
        std::atomic<int> &passes = loop.passes;
        std::atomic<qint64> clockMs{1'000'000};
        ilo::RenderHooks hooks = countingHooks(passes);
        hooks.passClockMs = [&clockMs] { return clockMs.load(); };
        thread.setHooks(hooks);
        const QString ip = QStringLiteral("10.99.0.2");
        const qint64 seen = QDateTime::currentMSecsSinceEpoch() - 20000;
        loop.core.updateDeviceLiveliness(ip, seen);
        ilo::OutputHold hold(&thread, &loop.core.outputGate);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() >= 2, 10000);
        QTest::qWait(100); // into the next period's sleep
        hold.hold(ilo::OutputHold::Reason::TestMode, QString());
        QVERIFY(thread.pauseAndWait(1000));
        thread.releasePause();
        const int heldAt = passes.load();
        clockMs += 10000; // held for 10 s
        hold.release(ilo::OutputHold::Reason::TestMode);
        QTRY_VERIFY_WITH_TIMEOUT(passes.load() >= heldAt + 4, 10000);
        thread.Stop();
        QVERIFY(thread.wait(2000));
        QCOMPARE(loop.core.deviceLastSeen.value(ip), seen);
    }

    void lockStepExportRendersOnePassPerGrantAndStopWakesIt()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        // The animation time of every pass, as the render thread saw it.
        QMutex timesMutex;
        QList<double> times;
        ilo::RenderHooks hooks = gradientHooks();
        hooks.makeAnimation = [&](const ilo::AnimationParams &) -> std::unique_ptr<IAnimation> {
            return std::make_unique<TimeRecordingAnimation>(&timesMutex, &times);
        };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        {
            QMutexLocker lock(&core.exportMutex);
            core.exportLockStep = true;
            core.exportClock = 5.0; // a pass before the first grant would show this time
        }
        std::atomic<int> exportPasses{0};
        countEmissions(thread, &FrameRendererThread::frameReady, exportPasses);
        QSignalSpy answered(&thread, &FrameRendererThread::exportPassRendered);
        thread.start();
        // No pass before a grant; each grant buys one pass at the clock granted with it, and the
        // pass answers with the grant's serial.
        for (int grant = 1; grant <= 4; ++grant) {
            {
                QMutexLocker lock(&core.exportMutex);
                core.exportClock = grant;
                core.exportFrameGranted = true;
                core.exportGrantSerial = 100 + grant;
                core.exportCondition.wakeOne();
            }
            QTRY_COMPARE(answered.count(), grant);
            QCOMPARE(answered.last().at(0).toULongLong(), quint64(100 + grant));
        }
        QCOMPARE(exportPasses.load(), 4);
        {
            QMutexLocker lock(&timesMutex);
            QList<double> distinct = times; // a pass may render more than one side
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            QCOMPARE(distinct, (QList<double>{1.0, 2.0, 3.0, 4.0}));
        }
        // Waiting for a grant: Stop alone must end the loop, without a grant or wake-up.
        QElapsedTimer timer;
        timer.start();
        thread.Stop();
        QVERIFY(thread.wait(2000));
        QVERIFY(timer.elapsed() < 1000);
    }

    void endingTheExportReturnsToPacedMode()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 100;
        FrameRendererThread thread(&core);
        std::atomic<int> passes{0};
        std::atomic<int> ended{0};
        ilo::RenderHooks hooks = countingHooks(passes);
        hooks.exportEnded = [&ended] { ++ended; };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        core.exportLockStep = true;
        std::atomic<int> frames{0};
        countEmissions(thread, &FrameRendererThread::frameReady, frames);
        thread.start();
        {
            QMutexLocker lock(&core.exportMutex);
            core.exportFrameGranted = true;
            core.exportCondition.wakeAll();
        }
        QTRY_COMPARE(frames.load(), 1);
        {
            QMutexLocker lock(&core.exportMutex);
            core.exportLockStep = false;
            core.exportCondition.wakeAll();
        }
        QTRY_VERIFY(frames.load() > 3); // paced passes without grants
        QTRY_COMPARE(ended.load(), 1);
        thread.Stop();
        QVERIFY(thread.wait(2000));
        QCOMPARE(ended.load(), 2); // once more when the loop ends
    }

    void twoGroupsReachTheWireAsSampled()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 60;
        core.artnetEnabled = true;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        QUdpSocket listenA;
        QVERIFY(listenA.bind(QHostAddress(QStringLiteral("127.0.41.2")), 6454));
        QUdpSocket listenB;
        QVERIFY(listenB.bind(QHostAddress(QStringLiteral("127.0.41.3")), 6454));

        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group front;
        front.name = QStringLiteral("Front");
        front.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(3)));
        front.scenes.append(sceneWith(p36, 36, p37, 37));
        front.currentScene = 0;
        ilo::Group back;
        back.name = QStringLiteral("Back");
        back.corvanes.push_back(corvane({127, 0, 41, 3}, 0, 1, 2,
                                        {led(0, kRgbw), led(4, kRgbw)}));
        back.scenes.append(sceneWith(p37, 37, p36, 36));
        back.currentScene = 0;
        core.groups = {front, back};
        core.crossfaderValue = 0; // each group shows its left side

        const QList<QPointF> frontPos{{0.0, 0.0}, {0.5, 0.5}, {1.0, 1.0}};
        const QList<QPointF> backPos{{0.25, 0.75}, {1.5, 0.5}}; // the second lies outside
        auto frontTarget = std::make_shared<RecordingTarget>(frontPos);
        auto backTarget = std::make_shared<RecordingTarget>(backPos);

        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, frontTarget);
        thread.ledTargets().setTarget(core.groups[1].id, backTarget);
        ilo::WhiteChannelParams white;
        white.whiteFunction = ilo::WhiteChannelFunction::MinRGB;
        thread.setWhChannelParams(white);
        QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
        thread.start();

        const auto receive = [](QUdpSocket &socket) {
            for (int i = 0; i < 100 && !socket.hasPendingDatagrams(); ++i)
                socket.waitForReadyRead(50);
            return socket.hasPendingDatagrams() ? socket.receiveDatagram().data() : QByteArray();
        };
        const QByteArray a = receive(listenA);
        const QByteArray b = receive(listenB);
        thread.Stop();
        QVERIFY(thread.wait(2000));

        // The expected colours come from the picture each group's left side shows.
        const QSize size(640, 480);
        const QImage frontPicture = GradientAnimation(40).renderFrame(size, 0, 1, {});
        const QImage backPicture = GradientAnimation(200).renderFrame(size, 0, 1, {});
        const QList<QColor> frontColors = ilo::sampleLedColors(frontPicture, {frontPos});
        QCOMPARE(frontColors.at(0), QColor(0, 0, 40));
        QCOMPARE(frontColors.at(2), QColor(255, 255, 40));
        QByteArray frontData;
        for (const QColor &c : frontColors)
            frontData.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        ILO_COMPARE_BYTES(a, testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 00 00 01 00 "
                                               "00 0A")
                                 + frontData + '\0'); // 9 channels and a zero pad

        const QColor inside = backPicture.pixelColor(160, 360);
        QByteArray backData;
        backData.append(char(inside.red())).append(char(inside.green()))
            .append(char(inside.blue()));
        backData.append(char(std::min({inside.red(), inside.green(), inside.blue()})));
        backData.append(testutil::fromHex("00 00 00 00")); // outside the frame: black, white 0
        ILO_COMPARE_BYTES(b, testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 00 00 12 00 "
                                               "00 08")
                                 + backData);
        QCOMPARE(frontTarget->colors(), frontColors);
        QVERIFY(frames.count() >= 1);
        QCOMPARE(frames.first().first().value<QImage>().size(), size);
    }

    void corvaneEditsUnderTheParameterLockReachTheWireWhole()
    {
        // An editor changes a Corvane's address under Core::parameterMutex; the render thread
        // reads addresses under the same lock, so no datagram leaves with the old address once
        // the edit began, and none with half of it.
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 60;
        core.artnetEnabled = true;
        QUdpSocket sender;
        QVERIFY(sender.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QUdpSocket listen;
        QVERIFY(listen.bind(QHostAddress(QStringLiteral("127.0.42.2")), 6454));
        core.artnetSocket = &sender;

        const QUuid p36 = addPreset(core, 36);
        ilo::Group group;
        group.name = QStringLiteral("Front");
        group.corvanes.push_back(corvane({127, 0, 42, 2}, 0, 0, 1, rgbRow(1)));
        group.scenes.append(sceneWith(p36, 36, p36, 36));
        group.currentScene = 0;
        core.groups = {group};
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{{0.5, 0.5}});

        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);
        {
            QMutexLocker edit(&core.parameterMutex);
            thread.start();
            // The thread renders but cannot map while the edit holds the lock.
            QVERIFY(!listen.waitForReadyRead(300));
            ilo::Corvane &c = *core.groups[0].corvanes[0];
            c.Net = 1;
            c.subNet = 2;
            c.universe = 3;
            c.PortNo = 0x123;
        }
        for (int i = 0; i < 100 && !listen.hasPendingDatagrams(); ++i)
            listen.waitForReadyRead(50);
        const QByteArray first = listen.receiveDatagram().data();
        thread.Stop();
        QVERIFY(thread.wait(2000));
        core.artnetSocket = nullptr;
        QVERIFY(first.size() >= 18);
        QCOMPARE(quint8(first.at(14)), quint8(0x23)); // SubUni: SubNet 2, Universe 3
        QCOMPARE(quint8(first.at(15)), quint8(0x01)); // Net 1
    }

    void crossfaderMixesTheSides()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        group.scenes.append(sceneWith(p36, 36, p37, 37));
        group.currentScene = 0;
        core.groups = {group};
        core.crossfadeEffect = ilo::FadeCrossfade;
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{{0.0, 0.0}});
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);

        const auto blueAt = [&](int fader) {
            core.crossfaderValue = fader;
            thread.renderOnePass();
            return target->colors().value(0).blue();
        };
        QCOMPARE(blueAt(0), 40);
        QCOMPARE(blueAt(100), 200);
        const int mid = blueAt(50); // the exact mix is the transition's own (see renderwiring)
        QVERIFY2(mid > 40 && mid < 200, QByteArray::number(mid));
        QVERIFY(!thread.lastPanelFrame(true, p36).isNull());
        QVERIFY(thread.lastPanelFrame(true, p37).isNull());
    }

    void allGroupsSplitsItsColoursOverTheOtherGroups()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        const QUuid p36 = addPreset(core, 36);
        ilo::Group all;
        all.isAllGroups = true;
        all.scenes.append(sceneWith(p36, 36, p36, 36));
        all.currentScene = 0;
        ilo::Group a;
        a.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(2)));
        ilo::Group b;
        b.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 2, rgbRow(1)));
        core.groups = {all, a, b};
        auto allTarget = std::make_shared<RecordingTarget>(
            QList<QPointF>{{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}});
        auto aTarget = std::make_shared<RecordingTarget>(QList<QPointF>{{0.5, 0.5}, {0.5, 0.5}});
        auto bTarget = std::make_shared<RecordingTarget>(QList<QPointF>{{0.5, 0.5}});
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, allTarget);
        thread.ledTargets().setTarget(core.groups[1].id, aTarget);
        thread.ledTargets().setTarget(core.groups[2].id, bTarget);

        core.selectedGroupIndex = 0;
        thread.renderOnePass();
        // Its colours go to the other groups, and all of them to its own item, which the
        // carousel shows.
        QCOMPARE(aTarget->colors(), (QList<QColor>{QColor(0, 0, 40), QColor(255, 0, 40)}));
        QCOMPARE(bTarget->colors(), (QList<QColor>{QColor(0, 255, 40)}));
        QCOMPARE(allTarget->colors(),
                 (QList<QColor>{QColor(0, 0, 40), QColor(255, 0, 40), QColor(0, 255, 40)}));

        // Present but not selected: every group but it renders its own (empty) scene.
        core.selectedGroupIndex = 1;
        thread.renderOnePass();
        QCOMPARE(aTarget->colors(), QList<QColor>(2, QColor(0, 0, 0)));
        QCOMPARE(bTarget->colors(), QList<QColor>(1, QColor(0, 0, 0)));
    }

    void videoSidesSendTheirPendingRequests()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        auto video = std::make_unique<Core::VideoPreset>();
        video->id = QUuid::createUuid();
        video->type = Core::VideoPreset::kType;
        const QUuid id = video->id;
        core.presetLibrary[id] = std::move(video);
        ilo::Group group;
        ilo::Scene_S scene;
        scene.left.selectedPreset = id;
        ilo::VideoParams &params = scene.left.instances[id].animationParams.videoParams;
        params.seekTime = QTime(0, 0, 2, 500);
        params.goEnd = true;
        params.volume = 40;
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        QSignalSpy commands(&thread, &FrameRendererThread::videoCommandRequested);

        const auto take = [&commands] {
            QList<QPair<int, qint64>> got;
            for (const auto &call : commands)
                got.append({call.at(2).toInt(), call.at(3).toLongLong()});
            commands.clear();
            return got;
        };
        const auto pending = [&core, id]() -> const ilo::VideoParams & {
            return core.groups[0].scenes[0].left.instances[id].animationParams.videoParams;
        };
        thread.renderOnePass();
        using Pairs = QList<QPair<int, qint64>>;
        QCOMPARE(take(), (Pairs{{2, 2500}, {0, 0}, {7, 40}}));
        // The request that was sent is cleared; the next one waits for the next pass.
        QVERIFY(!pending().seekTime.isValid());
        QVERIFY(pending().goEnd);
        thread.renderOnePass();
        QCOMPARE(take(), (Pairs{{4, 0}, {0, 0}, {7, 40}}));
        QVERIFY(!pending().goEnd);
        thread.renderOnePass();
        QCOMPARE(take(), (Pairs{{0, 0}, {7, 40}})); // nothing pending: still two commands
    }

    // A pass that stands still, blocked or polling in short sleeps for something that does not
    // come, is not waited for; nor, past the ceiling of the whole wait, one that computes without
    // end (an endless loop in a step, a driver that spins).
    void pauseThatIsNotServedTimesOut_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("warning");
        const QString stands = QStringLiteral("made no progress.*the pause is refused");
        QTest::newRow("blocked") << int(Step::Blocked) << stands;
        QTest::newRow("polling every millisecond") << int(Step::Polling) << stands;
        QTest::newRow("computing past the ceiling")
            << int(Step::Computing) << QStringLiteral("kept moving.*the pause is refused");
    }
    void pauseThatIsNotServedTimesOut()
    {
        QFETCH(int, step);
        QFETCH(QString, warning);
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        // Five time-outs of the guard below: a computing step is waited for until then.
        thread.setPauseCeiling(1000);
        QSemaphore inPass;
        QSemaphore release;
        ilo::RenderHooks hooks = gradientHooks();
        hooks.clock = [&] {
            inPass.release();
            // A pass that does not end until the test lets it; the polling and computing ones
            // give up after fifty time-outs, so a pause that waits for them fails, not hangs.
            QElapsedTimer polled;
            polled.start();
            volatile double sink = 0.0;
            switch (Step(step)) {
            case Step::Blocked:
                release.acquire();
                break;
            case Step::Polling:
                while (!release.tryAcquire() && polled.elapsed() < 10000)
                    QThread::msleep(1);
                break;
            case Step::Computing:
                // Computes and notes its steps, so it moves however busy the machine is.
                while (!release.tryAcquire() && polled.elapsed() < 10000) {
                    for (int i = 0; i < 100000; ++i)
                        sink = sink + std::sqrt(double(i));
                    ilo::render::notePassProgress();
                }
                break;
            }
            return 0.0;
        };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        thread.start();
        QVERIFY(inPass.tryAcquire(1, 5000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        {
            RendererPauseGuard guard(&thread, 200);
            QVERIFY(!guard.reachedSafePoint());
            QVERIFY(thread.isPaused()); // the request stays counted until the guard ends
        }
        QVERIFY(!thread.isPaused());
        thread.Stop();
        release.release(100);
        QVERIFY(thread.wait(5000));
    }

    // A pause refused in one run (its pass stood still, then the loop was stopped before it came
    // back to its safe point) says nothing about the next run: after start() a pause waits for
    // the new loop's safe point instead of being refused at once.
    void aRestartedLoopDoesNotRefuseItsFirstPauseAtOnce()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        QSemaphore inPass;
        QSemaphore release;
        std::atomic<bool> holdNext{true};
        ilo::RenderHooks hooks = gradientHooks();
        hooks.clock = [&] {
            if (holdNext.exchange(false)) {
                inPass.release();
                release.acquire();
            }
            return 0.0;
        };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        thread.start();
        QVERIFY(inPass.tryAcquire(1, 5000));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("made no progress.*the pause is refused")));
        {
            RendererPauseGuard guard(&thread, 200);
            QVERIFY(!guard.reachedSafePoint());
        }
        thread.Stop();
        release.release();
        QVERIFY(thread.wait(5000));

        // The new run is held before its loop begins: nothing of it has cleared the mark yet.
        QSemaphore runBegins;
        QSemaphore letRun;
        const QMetaObject::Connection held = connect(
            &thread, &QThread::started, this,
            [&] {
                runBegins.release();
                letRun.acquire();
            },
            Qt::DirectConnection);
        thread.start();
        QVERIFY(runBegins.tryAcquire(1, 5000));
        const bool refusesAtOnce = thread.refusesPausesAtOnce();
        letRun.release();
        disconnect(held);
        QVERIFY(!refusesAtOnce);
        {
            RendererPauseGuard guard(&thread, 5000);
            QVERIFY(guard.reachedSafePoint());
        }
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }

    // A stop is waited for with a pause's bounds: a pass that stands still for a time-out, or
    // computes past the ceiling, is not waited out (the thread is left to end by itself, here
    // once the test lets its pass go); one that keeps moving and ends within the ceiling is.
    void stopIsWaitedForWithinThePauseBounds_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("computeMs"); // a computing step's length; -1: until released
        QTest::addColumn<bool>("ends");
        QTest::newRow("blocked") << int(Step::Blocked) << -1 << false;
        QTest::newRow("polling every millisecond") << int(Step::Polling) << -1 << false;
        QTest::newRow("computing past the ceiling") << int(Step::Computing) << -1 << false;
        QTest::newRow("computing for three time-outs") << int(Step::Computing) << 600 << true;
    }
    void stopIsWaitedForWithinThePauseBounds()
    {
        QFETCH(int, step);
        QFETCH(int, computeMs);
        QFETCH(bool, ends);
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        thread.setPauseCeiling(ends ? 60000 : 1000);
        QSemaphore inPass;
        QSemaphore release;
        std::atomic<bool> first{true};
        ilo::RenderHooks hooks = gradientHooks();
        hooks.clock = [&] {
            if (!first.exchange(false))
                return 0.0;
            inPass.release();
            QElapsedTimer spent;
            spent.start();
            volatile double sink = 0.0;
            switch (Step(step)) {
            case Step::Blocked:
                release.acquire();
                break;
            case Step::Polling:
                while (!release.tryAcquire() && spent.elapsed() < 10000)
                    QThread::msleep(1);
                break;
            case Step::Computing:
                while (!release.tryAcquire() && spent.elapsed() < (computeMs < 0 ? 10000 : computeMs)) {
                    for (int i = 0; i < 100000; ++i)
                        sink = sink + std::sqrt(double(i));
                    ilo::render::notePassProgress();
                }
                break;
            }
            return 0.0;
        };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        thread.start();
        QVERIFY(inPass.tryAcquire(1, 5000));
        if (!ends)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("did not end within .* of the stop")));
        QCOMPARE(thread.stopAndWait(200), ends);
        QCOMPARE(thread.isRunning(), !ends);
        release.release(100);
        QVERIFY(thread.wait(15000));
        // A thread that has ended, or never ran, is waited for at once.
        QVERIFY(thread.stopAndWait(200));
    }

    // A step of the pass that notes no progress for several time-outs (a software OpenGL driver
    // compiling a shader on the first edited frame of a slow machine) is waited out as long as
    // the pass moves: its thread computes, or it notes steps.
    void pauseWaitsOutAStepThatMoves_data()
    {
        QTest::addColumn<bool>("computes");
        QTest::newRow("computing") << true;
        QTest::newRow("noting steps") << false;
    }
    void pauseWaitsOutAStepThatMoves()
    {
        QFETCH(bool, computes);
        constexpr int kTimeoutMs = 200;
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        QSemaphore inStep;
        std::atomic<bool> first{true};
        std::atomic<bool> stepDone{false};
        ilo::RenderHooks hooks = gradientHooks();
        hooks.clock = [&] {
            if (!first.exchange(false))
                return 0.0;
            inStep.release();
            // The step lasts until a pause has waited four time-outs for it.
            volatile double sink = 0.0;
            while (!thread.isPaused())
                QThread::yieldCurrentThread();
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 4 * kTimeoutMs) {
                if (computes) {
                    for (int i = 0; i < 100000; ++i)
                        sink = sink + std::sqrt(double(i));
                } else {
                    QThread::msleep(10);
                    ilo::render::notePassProgress();
                }
            }
            stepDone = true;
            return 0.0;
        };
        thread.setHooks(hooks);
        addSingleSceneGroup(core);
        thread.start();
        QVERIFY(inStep.tryAcquire(1, 5000));
        {
            RendererPauseGuard guard(&thread, kTimeoutMs);
            QVERIFY(guard.reachedSafePoint());
            QVERIFY(stepDone.load()); // parked after the step, not in the middle of it
        }
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }

    void perGroupRecordingGetsEachGroupsOwnUniverses()
    {
        struct GroupRecorder : ilo::IFrameRecorder {
            QStringList groups;
            QList<int> channels;
            void appendPacket(const QByteArray &) override {}
            void recordGroup(const ilo::Group &group, const ilo::UniverseMap &map) override
            {
                groups.append(group.name);
                channels.append(map.isEmpty() ? 0 : map.first().maxChannel);
            }
        } recorder;
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.recording = true;
        core.recordPerGroup = true;
        ilo::Group a;
        a.name = QStringLiteral("A");
        a.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(2)));
        ilo::Group b;
        b.name = QStringLiteral("B");
        b.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        core.groups = {a, b};
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.setRecorder(&recorder);
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>(2)));
        thread.ledTargets().setTarget(core.groups[1].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>(1)));
        thread.renderOnePass();
        QCOMPARE(recorder.groups, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(recorder.channels, (QList<int>{6, 3})); // not the shared buffer's 6 for B
    }

    void groupWithoutSceneSendsBlack()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(2)));
        core.groups = {group};
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{{0.1, 0.1}, {0.9, 0.9}});
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);
        thread.renderOnePass();
        QCOMPARE(target->colors(), QList<QColor>(2, QColor(0, 0, 0)));
    }
};

QTEST_GUILESS_MAIN(TestRenderThread)
#include "test_renderthread.moc"
