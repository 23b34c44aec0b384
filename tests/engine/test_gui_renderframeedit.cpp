/*
 * Runs a real render thread on a scene of two presets and judges it by the colour a recording LED
 * target receives at one point. Each test fills a Core, registers the target under the group's id,
 * starts the thread, waits for a first colour, then stops and joins it. One test compares that
 * colour with a gradient rendered directly, without an edit. The other watches the state of the
 * thread's frame processor supply, which depends on a process-wide switch set before the start.
 */
#include "engine/render/framerendererthread.h"

#include "engine/frameedit/frameprocessorsupply.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include <QGuiApplication>
#include <QTest>

using namespace renderpatch;
using namespace rendertestkit;

// The frame edit of a scene side reaches the LEDs through the running render thread.
class TestGuiRenderFrameEdit : public QObject
{
    Q_OBJECT

private slots:
    void editChangesTheSampledColours_data()
    {
        QTest::addColumn<int>("viewOption");
        QTest::addColumn<double>("posX");
        QTest::addColumn<int>("repX");
        QTest::addColumn<double>("sampleX");
        QTest::newRow("inverted") << 2 << 0.0 << 0 << 0.2;
        QTest::newRow("shifted one width") << 0 << 1.0 << 0 << 0.2;
        QTest::newRow("mirrored halves") << 0 << 0.0 << 1 << 0.8;
    }

    void editChangesTheSampledColours()
    {
        QFETCH(int, viewOption);
        QFETCH(double, posX);
        QFETCH(int, repX);
        QFETCH(double, sampleX);
        Core core;
        core.resolution = ilo::Resolution640x480;
        core.targetFPS = 60;
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        ilo::Scene_S scene = sceneWith(p36, 36, p37, 37);
        // A reference into the scene: the edit must be complete before the scene is appended,
        // because the group stores a copy, and core.groups in turn copies the group.
        ilo::FrameEditParams &edit = scene.left.instances[p36].frameEditParams;
        edit.viewOption = viewOption;
        edit.posX = posX;
        edit.repX_type = repX;
        group.scenes.append(scene);
        group.currentScene = 0;
        core.groups = {group};
        core.crossfaderValue = 0;
        const QPointF at(sampleX, 0.5);
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{at});

        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(!target->colors().isEmpty(), 10000);
        thread.Stop();
        QVERIFY(thread.wait(5000));
        // Read only after the thread has been joined; the target has one sample point, so the
        // first colour is the one at `at`.
        const QColor got = target->colors().first();

        // The unedited reference has the same 640x480 size as the core's resolution and is sampled
        // at the same point, which leaves the edit as the expected difference.
        const QImage source = GradientAnimation(40).renderFrame(QSize(640, 480), 0, 1, {});
        const QColor plain = ilo::sampleLedColors(source, {{at}}).first();
        // Inversion flips all three channels: a plain red of 51 expects 204, and 201 to 207
        // passes.
        if (viewOption == 2) {
            QVERIFY2(std::abs(got.red() - (255 - plain.red())) <= 3
                         && std::abs(got.green() - (255 - plain.green())) <= 3
                         && std::abs(got.blue() - (255 - plain.blue())) <= 3,
                     qPrintable(got.name() + QLatin1Char(' ') + plain.name()));
        } else {
            // A mirror image: red runs the other way, green and blue stay.
            QVERIFY2(std::abs(got.red() - (255 - plain.red())) <= 4, qPrintable(got.name()));
            QVERIFY(std::abs(got.green() - plain.green()) <= 3);
            QCOMPARE(got.blue(), plain.blue());
        }
    }

    // A loop prepares its GPU editor when it starts only where the program asks for it; else a
    // process that edits no frame never starts OpenGL.
    void theEditorIsPreparedAheadOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("asked") << true;
        QTest::newRow("not asked") << false;
    }

    void theEditorIsPreparedAheadOnlyWhenAsked()
    {
        QFETCH(bool, ahead);
        // Static, so it applies to the whole process; it is set before the thread starts because
        // the loop consults it then.
        ilo::FrameProcessorSupply::setPreparesAhead(ahead);
        Core core;
        core.resolution = ilo::Resolution640x480;
        const QUuid p36 = addPreset(core, 36);
        const QUuid p37 = addPreset(core, 37);
        ilo::Group group;
        group.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        group.scenes.append(sceneWith(p36, 36, p37, 37));
        group.currentScene = 0;
        core.groups = {group};
        auto target = std::make_shared<RecordingTarget>(QList<QPointF>{{0.5, 0.5}});
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.ledTargets().setTarget(core.groups[0].id, target);
        thread.start();
        // A received colour proves that the loop is running, so an Idle state below cannot merely
        // mean it had not started yet.
        QTRY_VERIFY_WITH_TIMEOUT(!target->colors().isEmpty(), 10000);
        if (ahead) {
            QTRY_COMPARE_WITH_TIMEOUT(thread.frameProcessorSupply().state(),
                                      ilo::FrameProcessorSupply::State::Ready, 60000);
        } else {
            // Absence can't be waited for, so this gives a late preparation 200 ms to show itself.
            QTest::qWait(200);
            QCOMPARE(thread.frameProcessorSupply().state(), ilo::FrameProcessorSupply::State::Idle);
        }
        thread.Stop();
        QVERIFY(thread.wait(5000));
        // Switched off again so that the setting does not carry over into whatever runs next in
        // this process.
        ilo::FrameProcessorSupply::setPreparesAhead(false);
    }
};

QTEST_MAIN(TestGuiRenderFrameEdit)
#include "test_gui_renderframeedit.moc"
