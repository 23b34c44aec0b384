// The "Screen Recorder" panel and its overlay driven as a user does, with a real recorder
// capturing the Xvfb screen.

#include "capturetestkit.h"

#include "capture/screencaptureoverlay.h"
#include "capture/screencapturerecorder.h"
#include "capture/screencaptureselector.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>

using ilo::ScreenCaptureOverlay;
using ilo::ScreenCaptureRecorder;
using ilo::ScreenCaptureSelector;

namespace {

// Follows a capture from the panel to the overlay, on to the recorder and back, using simulated
// clicks and signal spies. A panel button hides the panel and opens the overlay; a click on the
// primary handle requests the capture, and the recorder's signals then move the overlay through
// its states or close it. Cases with a real capture join panel and recorder through wire(), while
// others leave the recorder out or emit its signals by hand. Handles are rectangles inside the
// overlay, so clickHandle() clicks the overlay itself at the handle's centre.
void clickHandle(ScreenCaptureOverlay *overlay, const QRect &handle)
{
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, handle.center());
}

} // namespace

class TestGuiScreenCaptureSelector : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Connects the panel to the recorder as its owners do.
    void wire(ScreenCaptureSelector &panel, ScreenCaptureRecorder &recorder)
    {
        capturetestkit::wireAsOwner(panel, recorder, m_dir.path());
    }

private slots:
    void panelLooksAsSpecified()
    {
        ScreenCaptureSelector panel;
        QCOMPARE(panel.windowTitle(), QStringLiteral("Screen Recorder"));
        QCOMPARE(panel.durationBox()->value(), 60);
        QCOMPARE(panel.durationBox()->maximum(), 600);
        QCOMPARE(panel.fpsBox()->value(), 30);
        QCOMPARE(panel.fpsBox()->maximum(), 60);
        QCOMPARE(panel.hideModeBox()->count(), 3);
        QCOMPARE(panel.hideModeBox()->itemText(1), QStringLiteral("Make transparent"));
        QCOMPARE(panel.appHideMode(), ScreenCaptureSelector::Minimize);
        // Index 2 selects no hiding. Several cases below use it so that the capture leaves the
        // program's windows alone.
        panel.hideModeBox()->setCurrentIndex(2);
        QCOMPARE(panel.appHideMode(), ScreenCaptureSelector::None);
        // The recorder spares windows with this property when it hides the others; without it the
        // overlay would vanish during its own capture.
        QVERIFY(panel.overlay()->property("iloCaptureOverlay").toBool());
    }

    // With no recorder attached, nothing would report back to the overlay. It therefore closes and
    // returns to Idle as soon as the request is emitted, instead of staying in Starting.
    void withoutRecorderTheRequestClosesTheOverlay()
    {
        ScreenCaptureSelector panel;
        QSignalSpy requested(&panel, &ScreenCaptureSelector::captureRequested);
        panel.showSelector();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.hideModeBox()->setCurrentIndex(1);
        QTest::mouseClick(panel.snapshotButton(), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
        ScreenCaptureOverlay *overlay = panel.overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        QCOMPARE(overlay->mode(), ScreenCaptureOverlay::Snapshot);
        clickHandle(overlay, overlay->primaryHandleRect());
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).value<ScreenCaptureSelector::CaptureMode>(), ScreenCaptureSelector::Snapshot);
        QCOMPARE(requested.first().at(1).toRect(), overlay->captureRect());
        // The panel counts in seconds and the request in milliseconds: the default of 60 becomes
        // 60000.
        QCOMPARE(requested.first().at(2).toInt(), 60000);
        QCOMPARE(requested.first().at(3).toInt(), 30);
        QCOMPARE(requested.first().at(4).toBool(), false);
        QVERIFY(!overlay->isVisible());
        QCOMPARE(overlay->state(), ScreenCaptureOverlay::Idle);
    }

    void snapshotThroughThePanel()
    {
        ScreenCaptureSelector panel;
        ScreenCaptureRecorder recorder;
        wire(panel, recorder);
        panel.hideModeBox()->setCurrentIndex(2);
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::snapshotFinished);
        panel.showSelector();
        QTest::mouseClick(panel.snapshotButton(), Qt::LeftButton);
        ScreenCaptureOverlay *overlay = panel.overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        clickHandle(overlay, overlay->primaryHandleRect());
        // Checked straight after the click, before the event loop can deliver the recorder's next
        // signal.
        QCOMPARE(overlay->state(), ScreenCaptureOverlay::Starting);
        QVERIFY(done.wait(10000));
        QVERIFY(!overlay->isVisible());
        // The overlay keeps its rectangle after it is hidden, so it can still be compared with the
        // picture.
        QCOMPARE(done.first().at(1).value<QImage>().size(), overlay->captureRect().size());
    }

    void videoThroughThePanel()
    {
        ScreenCaptureSelector panel;
        ScreenCaptureRecorder recorder;
        wire(panel, recorder);
        panel.hideModeBox()->setCurrentIndex(2);
        panel.fpsBox()->setValue(10);
        // Long enough that the stop click ends the recording and not the time limit.
        panel.durationBox()->setValue(30);
        QSignalSpy done(&recorder, &ScreenCaptureRecorder::recordingFinished);
        QSignalSpy started(&recorder, &ScreenCaptureRecorder::captureStarted);
        panel.showSelector();
        QTest::mouseClick(panel.videoButton(), Qt::LeftButton);
        ScreenCaptureOverlay *overlay = panel.overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        QCOMPARE(overlay->mode(), ScreenCaptureOverlay::Video);
        clickHandle(overlay, overlay->primaryHandleRect());
        QVERIFY(started.wait(5000));
        QCOMPARE(overlay->state(), ScreenCaptureOverlay::Recording);
        // Opening the panel again while recording only raises the overlay.
        panel.showSelector();
        QVERIFY(!panel.isVisible());
        // Lets some recording time pass first, so that stopping has something to save; 300 ms at
        // 10 fps is about three frames.
        QTRY_VERIFY(overlay->elapsedMs() >= 300);
        clickHandle(overlay, overlay->stopHandleRect());
        // Saving begins with the click, while the encoder still has to finish the file. The
        // overlay stays until the recorder reports that it is done.
        QCOMPARE(overlay->state(), ScreenCaptureOverlay::Saving);
        QVERIFY(done.wait(30000));
        QVERIFY(!overlay->isVisible());
        QVERIFY(QFile::exists(done.first().at(0).toString()));
    }

    // Closing the overlay in the middle of a recording has to reach both sides: the recorder drops
    // the video and the panel reports that the selection was given up. Both signals are counted
    // without waiting, so they must be emitted during the click.
    void closingTheOverlayCancelsTheVideo()
    {
        ScreenCaptureSelector panel;
        ScreenCaptureRecorder recorder;
        wire(panel, recorder);
        panel.hideModeBox()->setCurrentIndex(2);
        QSignalSpy started(&recorder, &ScreenCaptureRecorder::captureStarted);
        QSignalSpy cancelled(&recorder, &ScreenCaptureRecorder::captureCancelled);
        QSignalSpy gaveUp(&panel, &ScreenCaptureSelector::selectionCancelled);
        panel.showSelector();
        QTest::mouseClick(panel.videoButton(), Qt::LeftButton);
        ScreenCaptureOverlay *overlay = panel.overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        clickHandle(overlay, overlay->primaryHandleRect());
        QVERIFY(started.wait(5000));
        clickHandle(overlay, overlay->closeHandleRect());
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(gaveUp.count(), 1);
        QVERIFY(!overlay->isVisible());
        QVERIFY(!recorder.isBusy());
    }

    void aFailureKeepsTheOverlayForAnotherTry()
    {
        ScreenCaptureSelector panel;
        ScreenCaptureRecorder recorder;
        wire(panel, recorder);
        ScreenCaptureRecorder other;
        QSignalSpy failed(&recorder, &ScreenCaptureRecorder::captureFailed);
        panel.showSelector();
        QTest::mouseClick(panel.snapshotButton(), Qt::LeftButton);
        ScreenCaptureOverlay *overlay = panel.overlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        // Another recorder is busy: the request is refused.
        ScreenCaptureRecorder::Request busy;
        busy.region = QRect(0, 0, 50, 50);
        busy.hideMode = ScreenCaptureSelector::None;
        busy.outputDirectory = m_dir.path();
        QSignalSpy otherDone(&other, &ScreenCaptureRecorder::snapshotFinished);
        QVERIFY(other.start(busy));
        clickHandle(overlay, overlay->primaryHandleRect());
        // The refusal comes during the click. The overlay falls back to Idle and stays visible, so
        // the user can try again with the same region.
        QCOMPARE(failed.count(), 1);
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->state(), ScreenCaptureOverlay::Idle);
        // Lets the other capture finish, so that it is not destroyed halfway and the next case
        // finds no recorder busy.
        QVERIFY(otherDone.wait(10000));
    }

    // Setting a new recorder has to disconnect the old one, or two recorders would drive the same
    // overlay. No capture runs here: Qt signals are public, so the test emits them itself and
    // watches which recorder moves the overlay.
    void aSecondRecorderDetachesTheFirst()
    {
        ScreenCaptureSelector panel;
        ScreenCaptureRecorder first;
        ScreenCaptureRecorder second;
        panel.setRecorder(&first);
        panel.setRecorder(&second);
        panel.openOverlay(ScreenCaptureSelector::Video);
        panel.overlay()->setState(ScreenCaptureOverlay::Starting);
        emit first.captureStarted(ScreenCaptureSelector::Video);
        QCOMPARE(panel.overlay()->state(), ScreenCaptureOverlay::Starting);
        emit second.captureStarted(ScreenCaptureSelector::Video);
        QCOMPARE(panel.overlay()->state(), ScreenCaptureOverlay::Recording);
        // Elapsed time equal to the total, 5000 of 5000 ms, means capturing is over, so the
        // overlay changes to Saving without a stop click.
        emit second.progressChanged(5000, 5000);
        QCOMPARE(panel.overlay()->state(), ScreenCaptureOverlay::Saving);
    }

    // Giving up in the panel, before any overlay is opened, emits the same selectionCancelled
    // signal as closing the overlay, so an owner needs to handle just one.
    void cancelButtonHidesEverything()
    {
        ScreenCaptureSelector panel;
        QSignalSpy gaveUp(&panel, &ScreenCaptureSelector::selectionCancelled);
        panel.showSelector();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(panel.cancelButton(), Qt::LeftButton);
        QVERIFY(!panel.isVisible());
        QCOMPARE(gaveUp.count(), 1);
    }
};

QTEST_MAIN(TestGuiScreenCaptureSelector)
#include "test_gui_screencaptureselector.moc"
