/*
 * Runs the frame renderer against an in-memory Core and checks two outcomes: the picture it emits
 * during a scene crossfade, and the bytes it writes while recording. Each renderer test fills the
 * Core first, then hands its address to a FrameRendererThread, installs gradient hooks and
 * registers an LED target under the group's id. Passes are driven either one at a time on the
 * test's own thread or by the running thread. Expected results are built separately, from the
 * transition functions or from a second recorder. The last test calls the scene transition
 * directly, without a Core.
 */
#include "engine/recording/hpxrecorder.h"
#include "engine/render/framerendererthread.h"
#include "engine/transitions/scenetransitions.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "renderpatch.h"
#include "rendertestkit.h"
#include "testutil.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

using namespace renderpatch;
using namespace rendertestkit;

class TestRenderWiring : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot of the same name without the _data suffix once per row, so every
    // effect gets its own pass or failure.
    void defaultTransitionIsTheSceneEffect_data()
    {
        QTest::addColumn<int>("effect");
        for (const int effect : {int(ilo::FadeBlur), 2, 3, 5, 7, 10, 12})
            QTest::addRow("effect %d", effect) << effect;
    }

    void defaultTransitionIsTheSceneEffect()
    {
        QFETCH(int, effect);
        Core core;
        core.resolution = ilo::Resolution640x480;
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        group.scenes.append(sceneWith(p36, 36, p37, 37));
        group.currentScene = 0;
        core.groups = {group};
        // The midpoint, which the expected image below mirrors as 0.5 and 0.5. At either end one
        // scene could hide the other and the effects would be hard to tell apart.
        core.crossfaderValue = 50;
        core.crossfadeEffect = effect;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>{{0.5, 0.5}}));
        QSignalSpy frames(&thread, &FrameRendererThread::frameReady);
        // The thread is never started; the pass runs synchronously here, so the spy already holds
        // its one frame on the next line.
        thread.renderOnePass();
        QCOMPARE(frames.count(), 1);
        const QImage shown = frames.first().first().value<QImage>();

        const QSize size = thread.renderSize();
        const QImage left = GradientAnimation(40).renderFrame(size, 0, 1, {});
        const QImage right = GradientAnimation(200).renderFrame(size, 0, 1, {});
        const QImage expected = ilo::fadeEffectFilter(left, right, 0.5, 0.5, effect);
        QCOMPARE(shown.size(), expected.size());
        // QImage equality also compares the pixel format, so both sides are brought to ARGB32 and
        // only the pixels decide.
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
        // The plain mix differs for the moving and masking effects.
        if (effect != 3)
            QVERIFY(expected != ilo::crossfadeTransition(left, right, 0.5, 0.5, effect)
                                    .convertToFormat(expected.format()));
    }

    void recordsTheLivePassesIntoHpxFiles_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("whole output") << false;
        QTest::newRow("per group") << true;
    }

    void recordsTheLivePassesIntoHpxFiles()
    {
        QFETCH(bool, perGroup);
        constexpr int kFrames = 5;
        constexpr int kFps = 400; // stamps 0, 0, 0, 1, 1
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = kFps;
        // Output stays off: the recording alone runs the output step.
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group front;
        front.name = QStringLiteral("Front");
        front.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(3)));
        front.scenes.append(sceneWith(p36, 36, p37, 37));
        front.currentScene = 0;
        core.groups = {front};
        // Fully on the left scene, so the sampled colours come from gradient 40 alone, as in the
        // expected picture below.
        core.crossfaderValue = 0;
        core.recordFilePath = dir.filePath(QStringLiteral("live.hpx"));
        core.recordPerGroup = perGroup;
        // The renderer clears the recording flag itself after this many frames; the test only
        // waits for that.
        core.recordTargetFrames = kFrames;
        core.recordClock = 77; // a stale value of an earlier recording
        core.recording = true;

        // Three points with red, green and blue each give the 9 channels used below.
        const QList<QPointF> positions{{0.0, 0.0}, {0.5, 0.5}, {1.0, 1.0}};
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, std::make_shared<RecordingTarget>(positions));
        // Everything in Core is set before this call, because from here the render thread reads it
        // concurrently.
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(!core.recording.load(), 5000);
        thread.Stop();
        // The thread must have ended before its files are compared and before it is destroyed, as
        // destroying a running QThread aborts the program.
        QVERIFY(thread.wait(2000));
        QCOMPARE(core.recordedFrames.load(), qint64(kFrames));
        // The clock grows by the frame rate per frame: 5 * 400 = 2000. Had the stale 77 survived,
        // it would end at 2077.
        QCOMPARE(core.recordClock.load(), kFrames * kFps);

        // The same universe written by a recorder of its own.
        const QImage picture = GradientAnimation(40).renderFrame(QSize(640, 480), 0, 1, {});
        QByteArray data;
        for (const QColor &c : ilo::sampleLedColors(picture, {positions}))
            data.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        ilo::RecordUniverse universe;
        // The buffer is zero-filled to full size; maxChannel tells how many of its channels count.
        universe.data = data.leftJustified(ilo::kUniverseBufferSize, '\0');
        universe.maxChannel = 9;
        universe.universe = 1;
        ilo::RecordRequest request;
        request.perGroup = perGroup;
        // A subfolder lets both recordings share the base name without overwriting each other. The
        // folder has to exist before the recorder starts.
        request.filePath = dir.filePath(QStringLiteral("expected/live.hpx"));
        request.headerFrameRate = kFps;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("expected")));
        ilo::HpxRecorder recorder;
        recorder.start(request);
        // An 18-byte ArtDmx header: its last two bytes give the data length high byte first,
        // 0x000A = 10, which is 9 channels plus the pad.
        const QByteArray sent =
            testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 00 00 01 00 00 0A") + data
            + '\0'; // 9 channels go out with a zero pad to an even length
        for (int i = 0; i < kFrames; ++i) {
            if (perGroup)
                recorder.recordGroup(QStringLiteral("Front"), {universe}, 0, QByteArray());
            else
                recorder.recordOutputPacket(sent);
            // Closes the frame after its packet and moves the clock on, so the stamps follow the
            // same 0, 0, 0, 1, 1 series.
            recorder.finishFrame(kFps);
        }
        const QString name = perGroup ? QStringLiteral("live_Front.hpx") : QStringLiteral("live.hpx");
        QFile expected(dir.filePath(QStringLiteral("expected/") + name));
        QFile written(dir.filePath(name));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray want = expected.readAll();
        // Each frame takes 18 + 10 + 2 = 30 bytes, the last 2 being the stamp: 150 in all, or 293
        // with the 143 bytes that a group file has once. Fixing the size also keeps two empty
        // files from passing as equal.
        QCOMPARE(want.size(), (perGroup ? 143 + kFrames * (18 + 10 + 2) : kFrames * (18 + 10 + 2)));
        ILO_COMPARE_BYTES(written.readAll(), want);
    }

    void recordingSwitchedOffAndOnStartsAFreshFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        core.groups = {group};
        core.recordFilePath = dir.filePath(QStringLiteral("a.hpx"));
        core.recording = true;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>(1)));
        thread.renderOnePass();
        thread.renderOnePass();
        core.recording = false;
        // This pass lets the renderer see the flag switched off. Without it, the false value would
        // be overwritten unseen and the new path would not follow a finished recording.
        thread.renderOnePass();
        core.recordFilePath = dir.filePath(QStringLiteral("b.hpx"));
        core.recording = true;
        thread.renderOnePass();
        // Two frames of 24 bytes; the pass with recording off added nothing.
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("a.hpx"))).size(), 2 * (18 + 4 + 2));
        QFile b(dir.filePath(QStringLiteral("b.hpx")));
        QVERIFY(b.open(QIODevice::ReadOnly));
        const QByteArray bytes = b.readAll();
        QCOMPARE(bytes.size(), 18 + 4 + 2); // 3 channels sent with a zero pad
        QCOMPARE(bytes.right(2), QByteArray(2, '\0')); // the stamp clock began again
    }

    void recordingWithoutAFileEndsAtOnce()
    {
        Core core;
        core.resolution = ilo::Resolution640x480;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        core.groups = {group};
        core.recording = true;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id,
                                      std::make_shared<RecordingTarget>(QList<QPointF>(1)));
        // Also an assertion: Qt Test fails the test if this warning does not appear, so it has to
        // be announced before the pass.
        QTest::ignoreMessage(QtWarningMsg, "[RECORD] No record file chosen; recording stopped.");
        thread.renderOnePass();
        QVERIFY(!core.recording.load());
        QCOMPARE(core.recordedFrames.load(), qint64(0));
    }

    void sideWithoutPictureFadesFromNothing()
    {
        const QImage b = GradientAnimation(200).renderFrame(QSize(8, 6), 0, 1, {});
        // The null image stands for a side with no picture and counts as transparent, so the
        // opaque side keeps about half its alpha, 255 / 2 = 127.5, and the size comes from the
        // side that has one.
        const QImage mixed = ilo::sceneTransition(QImage(), b, 0.5, 0.5, 3);
        QCOMPARE(mixed.size(), b.size());
        QVERIFY(std::abs(qAlpha(mixed.pixel(4, 3)) - 128) <= 1); // half of b, rounding aside
        QVERIFY(ilo::sceneTransition(QImage(), QImage(), 0.5, 0.5, 3).isNull());
    }
};

// No GUI application is needed, as QImage works without one. The moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRenderWiring)
#include "test_renderwiring.moc"
