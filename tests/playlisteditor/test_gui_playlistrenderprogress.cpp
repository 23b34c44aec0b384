// The render progress window under Xvfb, driven with clicks and keys and an injected clock:
// percentages, times, phases, the five-second hold of a quick success, the outcomes, and the
// cancel that is asked for once only.

#include "playlisteditor/render/playlistrenderprogresswindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Holds one progress window and the time it sees. The window reads now through the injected clock,
// so a test lets time pass by assigning milliseconds to it, but the window's own timers still run
// in real time. A change that depends on a tick therefore has to be waited for with a QTRY macro
// after now is moved.
struct Window {
    PlaylistRenderProgressWindow window;
    qint64 now = 0;

    explicit Window(qint64 total = 400, const QStringList &files = {"/tmp/out/show.hpx"})
    {
        // The clock goes in before begin, so the render starts at 0 and later values of now are
        // the elapsed time itself.
        window.setClock([this] { return now; });
        window.begin(QStringLiteral("HPX"), files, total, 30);
        window.show();
    }
    QString text(const char *name) const
    {
        // The name must be the object name of an existing label, because the pointer is used
        // unchecked.
        return window.findChild<QLabel *>(QLatin1String(name))->text();
    }
    QPushButton *button(const char *name) const
    {
        return window.findChild<QPushButton *>(QLatin1String(name));
    }
    int bar() const { return window.findChild<QProgressBar *>("progressBar")->value(); }
};

} // namespace

// Each test function, and each data row, builds its own Window, so no phase, progress or result
// carries over to the next.
class TestPlaylistRenderProgress : public QObject
{
    Q_OBJECT

private slots:
    void percentages_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("bar");
        // The label rounds down and the bar, which runs to 1000, rounds to nearest: 399 / 400 is
        // 99.75 %, shown as 99%, and 997.5, shown as 998. So 100% cannot appear before the last
        // frame is done.
        QTest::newRow("399 of 400") << qint64(399) << qint64(400) << "99%" << 998;
        QTest::newRow("400 of 400") << qint64(400) << qint64(400) << "100%" << 1000;
        // The finer bar already moves while the label still says 0%: 0.1 % is 1 of 1000.
        QTest::newRow("1 of 1000") << qint64(1) << qint64(1000) << "0%" << 1;
        // A total of 0 leaves the 400 given to begin in force, so 200 frames are half and nothing
        // is divided by zero.
        QTest::newRow("total 0 keeps 400") << qint64(200) << qint64(0) << "50%" << 500;
    }

    void percentages()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(QString, percent);
        QFETCH(int, bar);
        Window w;
        QCOMPARE(w.text("label_Title"), QStringLiteral("Rendering playlist as HPX"));
        QCOMPARE(w.text("label_Status"), QStringLiteral("Preparing render..."));
        w.window.setProgress(done, total);
        QCOMPARE(w.text("label_Percent"), percent);
        QCOMPARE(w.bar(), bar);
    }

    void timesAndPhases()
    {
        Window w;
        w.window.setPhase(1);
        QCOMPARE(w.text("label_Status"), QStringLiteral("Rendering frames..."));
        w.now = 10000;
        // 100 frames in 10 s leave 300 frames at the same pace, hence 30 s remaining.
        w.window.setProgress(100, 400);
        QCOMPARE(w.text("label_Frames"), QStringLiteral("Frames: 100 / 400"));
        QCOMPARE(w.text("label_Times"),
                 QStringLiteral("Elapsed: 00:00:10   Remaining: 00:00:30"));
        // 605500 ms is 10 minutes and 5.5 seconds; the half second is dropped, not rounded up.
        QCOMPARE(w.window.formatDuration(10 * 60000 + 5500), QStringLiteral("00:10:05"));
        w.window.setPhase(7); // unknown: nothing changes
        QCOMPARE(w.text("label_Status"), QStringLiteral("Rendering frames..."));
        w.window.setPhase(2);
        QCOMPARE(w.text("label_Status"), QStringLiteral("Finalizing output files..."));
        // Phase 2 itself fills the percentage, as the last progress reported was only 100 of 400.
        QCOMPARE(w.text("label_Percent"), QStringLiteral("100%"));
        w.window.setProgress(100, 400); // not phase 1: no remaining time
        QCOMPARE(w.text("label_Times"), QStringLiteral("Elapsed: 00:00:10"));
        w.window.setPhase(3);
        // Only the start is compared because the number of dots after it changes. now stays put
        // here, so the dots move on the real timer alone.
        QVERIFY(w.text("label_Status").startsWith(QStringLiteral("Final checks in progress")));
        // The dots cycle with the 400 ms tick.
        QTRY_VERIFY(w.text("label_Status").endsWith(QStringLiteral("..")));
    }

    void quickSuccessIsHeldUntilFiveSeconds()
    {
        Window w;
        // Listens from before the result arrives, so a signal sent too early, during the hold,
        // would be counted.
        QSignalSpy closed(&w.window, &PlaylistRenderProgressWindow::closedAfterResult);
        // 2 s is under the five-second limit, so the success below is held back instead of shown.
        w.now = 2000;
        PlaylistRender::Result result;
        result.ok = true;
        result.files = {QStringLiteral("/tmp/out/show.hpx")};
        result.verification = {QStringLiteral("show.hpx: verified")};
        w.window.finish(result);
        // state() gives an int, and QCOMPARE needs the same type on both sides, hence the cast.
        QCOMPARE(w.window.state(), int(PlaylistRenderProgressWindow::Holding));
        QVERIFY(!w.button("btn_CancelRender")->isEnabled());
        QVERIFY(w.text("label_Status").startsWith(QStringLiteral("Final checks in progress")));
        // Closing while holding does nothing.
        w.window.close();
        QVERIFY(w.window.isVisible());
        QCOMPARE(closed.size(), 0);
        // Moving the clock past five seconds changes nothing by itself; the window notices on a
        // later tick, which needs the event loop to run.
        w.now = 6000;
        QTRY_COMPARE_WITH_TIMEOUT(w.window.state(), int(PlaylistRenderProgressWindow::ResultShown),
                                  10000);
        QCOMPARE(w.text("label_Title"), QStringLiteral("Render completed"));
        QCOMPARE(w.text("label_Status"), QStringLiteral("The output was written and verified."));
        QCOMPARE(w.text("label_Details"), QStringLiteral("show.hpx: verified"));
        QVERIFY(w.button("btn_OpenFolder")->isVisible());
        QVERIFY(w.button("btn_Close")->isVisible());
        QVERIFY(!w.button("btn_CancelRender")->isVisible());
        QTest::mouseClick(w.button("btn_Close"), Qt::LeftButton);
        QCOMPARE(closed.size(), 1);
    }

    void outcomesShownAtOnce_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("details");
        // 7 s is past the hold, so this success appears at once. The other two rows finish after
        // 100 ms and still appear at once, since only a success is held.
        QTest::newRow("late success") << true << false << qint64(7000) << "Render completed"
                                      << "v";
        QTest::newRow("cancelled") << false << true << qint64(100) << "Render cancelled" << "";
        QTest::newRow("failed") << false << false << qint64(100) << "Render failed"
                                << "Writing failed";
    }

    void outcomesShownAtOnce()
    {
        QFETCH(bool, ok);
        QFETCH(bool, cancelled);
        QFETCH(qint64, elapsed);
        QFETCH(QString, title);
        QFETCH(QString, details);
        Window w;
        w.now = elapsed;
        PlaylistRender::Result result;
        result.ok = ok;
        result.cancelled = cancelled;
        result.error = ok || cancelled ? QString() : QStringLiteral("Writing failed");
        // Set in every row on purpose: the cancelled row expects empty details and the failed row
        // expects the error, which shows that verification lines appear only after a success.
        result.verification = {QStringLiteral("v")};
        // Shown after a success; a cancel or failure keeps the planned files.
        result.files = ok ? QStringList{QStringLiteral("/tmp/out/show.hpx")} : QStringList();
        w.window.finish(result);
        // Checked without waiting, so finish has to reach this state before it returns.
        QCOMPARE(w.window.state(), int(PlaylistRenderProgressWindow::ResultShown));
        QCOMPARE(w.text("label_Title"), title);
        QCOMPARE(w.text("label_Details"), details);
        // The path is the same in all rows but comes from result.files after a success and from
        // the list given to begin otherwise.
        QCOMPARE(w.text("label_Files"), QStringLiteral("/tmp/out/show.hpx"));
        // A second result is ignored.
        result.ok = !ok;
        w.window.finish(result);
        QCOMPARE(w.text("label_Title"), title);
        // Escape closes after the result.
        QSignalSpy closed(&w.window, &PlaylistRenderProgressWindow::closedAfterResult);
        QTest::keyClick(&w.window, Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!w.window.isVisible());
    }

    void cancelIsAskedOnce()
    {
        Window w;
        QSignalSpy cancel(&w.window, &PlaylistRenderProgressWindow::cancelRequested);
        // Two clicks, Escape and a close each ask for a cancel; only the first may send the
        // signal.
        QTest::mouseClick(w.button("btn_CancelRender"), Qt::LeftButton);
        QTest::mouseClick(w.button("btn_CancelRender"), Qt::LeftButton);
        QTest::keyClick(&w.window, Qt::Key_Escape);
        w.window.close(); // refused while rendering
        QVERIFY(w.window.isVisible());
        QCOMPARE(cancel.size(), 1);
        QCOMPARE(w.text("label_Status"), QStringLiteral("Cancelling..."));
    }

    void closingWhileRenderingCancels()
    {
        Window w;
        QSignalSpy cancel(&w.window, &PlaylistRenderProgressWindow::cancelRequested);
        // Closing counts as a cancel request, and the window stays open because no result has
        // arrived yet.
        w.window.close();
        QVERIFY(w.window.isVisible());
        QCOMPARE(cancel.size(), 1);
    }

    void noFilesNoFolder()
    {
        Window w(10, {});
        // Past the five-second hold, so finish shows the result directly and the button can be
        // checked without waiting.
        w.now = 9000;
        PlaylistRender::Result result;
        result.ok = true;
        w.window.finish(result);
        // Neither begin nor the result named a file, so there is no folder to offer even though
        // the render succeeded.
        QVERIFY(!w.button("btn_OpenFolder")->isVisible());
    }
};

// Supplies the application object that widgets need and runs the private slots, feeding each _data
// table to the test of the same name. The moc include after it is required because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(TestPlaylistRenderProgress)
#include "test_gui_playlistrenderprogress.moc"
