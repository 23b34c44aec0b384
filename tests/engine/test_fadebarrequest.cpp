// The live pass asks the main window for its next fader step while the automatic fader moves,
// and never during an export.

#include "engine/render/framerendererthread.h"

#include "core/core.h"
#include "rendertestkit.h"

#include <QTest>
#include <QMutexLocker>

#include <atomic>

using namespace rendertestkit;

class TestFadeBarRequest : public QObject
{
    Q_OBJECT

private:
    void addScene(Core &core)
    {
        addSingleSceneGroup(core);
        core.resolution = ilo::Resolution640x480;
    }

private slots:
    void signalsWhilePendingOnly()
    {
        Core core;
        core.targetFPS = 100;
        addScene(core);
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        std::atomic<int> frames{0};
        std::atomic<int> steps{0};
        countEmissions(thread, &FrameRendererThread::frameReady, frames);
        countEmissions(thread, &FrameRendererThread::UpdateFadeBarValue, steps);
        thread.start();
        QTRY_VERIFY(frames.load() >= 5);
        // Five frames are out and the test has not set the flag yet, so a signal here would mean
        // steps are sent with no fade running.
        QCOMPARE(steps.load(), 0);

        core.fadeBarUpdatePending = true;
        QTRY_VERIFY(steps.load() >= 3);
        // The thread has to end before the test returns, since core and both counters are locals
        // it uses.
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }

    void noSignalDuringAnExport()
    {
        Core core;
        addScene(core);
        core.fadeBarUpdatePending = true;
        {
            QMutexLocker lock(&core.exportMutex);
            // Set before start(), so that the first pass already runs in lock step and cannot ask
            // for a fader step as a paced pass would.
            core.exportLockStep = true;
        }
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        std::atomic<int> frames{0};
        std::atomic<int> steps{0};
        countEmissions(thread, &FrameRendererThread::frameReady, frames);
        countEmissions(thread, &FrameRendererThread::UpdateFadeBarValue, steps);
        thread.start();
        for (int grant = 1; grant <= 3; ++grant) {
            {
                QMutexLocker lock(&core.exportMutex);
                // The grant is a flag, not a counter: two in a row would merge into one. So the
                // loop waits for this grant's frame before giving the next.
                core.exportFrameGranted = true;
                core.exportClock += 1.0 / 30;
                core.exportCondition.wakeOne();
            }
            QTRY_COMPARE(frames.load(), grant);
        }
        QCOMPARE(steps.load(), 0);

        // The export ends: paced passes ask for fader steps again.
        {
            QMutexLocker lock(&core.exportMutex);
            // The test set fadeBarUpdatePending once, at the start, so leaving lock step is what
            // brings the signals back. The wake lets a thread waiting on the condition notice the
            // change.
            core.exportLockStep = false;
            core.exportCondition.wakeAll();
        }
        QTRY_VERIFY(steps.load() >= 1);
        thread.Stop();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_GUILESS_MAIN(TestFadeBarRequest)
#include "test_fadebarrequest.moc"
