/*
 * Tests the recording window by playing the part of the render thread: no renderer runs, so the
 * tests write the record files, set recordedFrames and lower the recording flag in the Core
 * themselves. A click on the record button publishes a request in the Core; the end comes from a
 * second click or from the flag falling, after which the window waits for recordPassBusy to clear,
 * finishes the group files' headers and reports. Dialog answers are queued in the scripted seam
 * before the click that needs them. Fields guarded by parameterMutex are written under that lock,
 * as the real thread shares them.
 */
#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/model/recording.h"
#include "namedchild.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>
#include <QTest>
#include <QDir>
#include <QIODevice>
#include <QRegularExpression>

namespace {

using Seam = ilo::ScriptedDialogSeam;

// One complete setup per test: a temporary folder, a Core, the scripted dialogs and the window.
// Each test builds its own as a local, so no recording state or queued answer carries over to the
// next.
struct Fixture {
    Fixture()
    {
        auto scripted = std::make_unique<Seam>();
        seam = scripted.get();
        scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        // Set before the window is built, because the expected targets and durations in the tests
        // are worked out at 33 frames a second.
        core.targetFPS = 33;
        window = std::make_unique<ArtNetRecordWindow>(&core);
        // Points the recording at the temporary folder, so files land where they are removed
        // afterwards.
        window->findChild<QLineEdit *>(QStringLiteral("lEdit_Location"))->setText(dir.path());
    }
    template <typename T>
    T *child(const char *name) const
    {
        return testutil::namedChild<T>(*window, name);
    }
    QPushButton *recordButton() const { return child<QPushButton>("btn_Record"); }
    QComboBox *lengthMode() const { return child<QComboBox>("cBox_LengthMode"); }
    QSpinBox *count() const { return child<QSpinBox>("sBox_Count"); }
    QLabel *frames() const { return child<QLabel>("lbl_Frames"); }
    QCheckBox *gps() const { return child<QCheckBox>("chBox_GpsSync"); }
    QCheckBox *wired() const { return child<QCheckBox>("chBox_WiredSync"); }

    // The order of the members is the order of teardown reversed: the window goes first, then the
    // dialog seam, then the Core it points to, and the folder last, after the window may have
    // finished files in it.
    QTemporaryDir dir;
    Core core;
    // Borrowed from the seam that scope was given; used to queue answers and to read what was
    // shown.
    Seam *seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> scope;
    std::unique_ptr<ArtNetRecordWindow> window;
};

// Builds the smallest useful group file: a header for one universe of 24 channels and one 24-byte
// frame. The frame count is whatever the caller asks for, not what the data holds, so a test can
// tell an updated header from an untouched one. The whole comes to 167 bytes, 143 of them header.
QByteArray groupFile(quint32 frameCount)
{
    ilo::RecordGroupHeader header;
    header.frameCount = frameCount;
    header.universeCount = 1;
    header.packetLengths[0] = 24;
    header.frameRate = 33;
    return header.toBytes() + QByteArray(24, '\1');
}

// Reads the frame count straight from the file, a little-endian 32-bit number at offset 8, without
// going through the header class. A file that cannot be opened or has fewer than 12 bytes gives
// 0xDEADBEEF, which no test expects, so the comparison fails visibly.
quint32 frameCountOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0xDEADBEEF;
    const QByteArray bytes = file.read(12);
    return bytes.size() == 12 ? qFromLittleEndian<quint32>(bytes.constData() + 8) : 0xDEADBEEF;
}

} // namespace

class TestGuiArtNetRecordWindow : public QObject
{
    Q_OBJECT
private slots:
    void lengthModesSetCountAndPreview_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("countEnabled");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("preview");
        QTest::newRow("manual") << 0 << false << "" << "Frames: manual stop";
        // The count starts at 10 and the rate is 33: ten seconds make 330 frames, while ten frames
        // last 10 / 33 = 0.303 seconds. Manual mode has no count, so its box is disabled and has
        // no suffix.
        QTest::newRow("seconds") << 1 << true << " s" << "Target: 330 frames  (00:00:10.000)";
        QTest::newRow("periods") << 2 << true << " period(s)" << "Loop detect  (~3300 frames)";
        QTest::newRow("frames") << 3 << true << " frame(s)" << "Target: 10 frames  (00:00:00.303)";
    }
    void lengthModesSetCountAndPreview()
    {
        QFETCH(int, mode);
        QFETCH(bool, countEnabled);
        QFETCH(QString, suffix);
        QFETCH(QString, preview);
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: manual stop"));
        // Choosing the index that is already current emits no change. Manual is the starting mode,
        // so its row goes by way of mode 1 to make the window react.
        f.lengthMode()->setCurrentIndex(mode == 0 ? 1 : 0);
        f.lengthMode()->setCurrentIndex(mode);
        QCOMPARE(f.count()->isEnabled(), countEnabled);
        QCOMPARE(f.count()->suffix(), suffix);
        QCOMPARE(f.frames()->text(), preview);
    }

    // Follows a timed recording from the click to an end that the window did not ask for: the
    // request has to be complete in the Core, the inputs locked while it runs, and the labels
    // final once the flag falls.
    void startFillsTheRequestAndTheRendererEndIsNoticed()
    {
        Fixture f;
        f.window->show();
        f.lengthMode()->setCurrentIndex(1);
        f.count()->setValue(2);
        f.child<QComboBox>("cBox_ChannelMode")->setCurrentIndex(2);
        QCOMPARE(f.core.recordChannelMode.load(), 2);
        // Leftovers from before, which the start has to reset; otherwise the new take would begin
        // at 17 frames and already be marked chaotic.
        f.core.recordedFrames = 17; // of an earlier recording
        f.core.periodChaotic = true;
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);

        QVERIFY(f.core.recording.load());
        QCOMPARE(f.core.recordFilePath, f.dir.filePath(QStringLiteral("animation_record.hpx")));
        // Two seconds at 33 frames a second.
        QCOMPARE(f.core.recordTargetFrames.load(), qint64(66));
        QCOMPARE(f.core.recordedFrames.load(), qint64(0));
        QVERIFY(!f.core.periodChaotic.load());
        QVERIFY(!f.core.recordPerGroup.load());
        QCOMPARE(f.core.recordMode, 1);
        QCOMPARE(f.core.recordAmount, 2);
        QCOMPARE(f.core.recordChannelMode.load(), 2);
        QCOMPARE(f.recordButton()->text(), QStringLiteral("Stop Recording"));
        // What the request was built from must not change while it runs, so mode, count, name and
        // folder are locked.
        QVERIFY(!f.lengthMode()->isEnabled());
        QVERIFY(!f.count()->isEnabled());
        QVERIFY(!f.child<QLineEdit>("lEdit_FileName")->isEnabled());
        QVERIFY(!f.child<QToolButton>("tBtn_Location")->isEnabled());

        // The render thread records and ends the request itself.
        QFile file(f.core.recordFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 1536 bytes are 1.5 times 1024, hence "1.50 KB" below.
        file.write(QByteArray(1536, '\0'));
        file.close();
        f.core.recordedFrames = 66;
        f.core.recordFileMs = 2000; // the time the file holds
        f.core.recording = false;
        // Nothing tells the window that the flag has fallen; it has to notice by itself, so the
        // test polls while the event loop runs.
        QTRY_COMPARE(f.recordButton()->text(), QStringLiteral("Start Record"));
        QVERIFY(!f.recordButton()->isChecked());
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: 66 / 66"));
        QCOMPARE(f.child<QLabel>("lbl_Duration")->text(), QStringLiteral("Duration: 00:00:02.000"));
        QCOMPARE(f.child<QLabel>("lbl_Size")->text(), QStringLiteral("Size: 1.50 KB"));
        QVERIFY(f.lengthMode()->isEnabled());
        QVERIFY(f.count()->isEnabled());
        // A recording that reached its target ends quietly, with no dialog of any kind.
        QVERIFY(f.seam->records.isEmpty());
    }

    void stopByHandEndsTheRequest()
    {
        Fixture f;
        f.window->show();
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        // Zero stands for no target, which is also why the label later reads "Frames: 5" without a
        // slash and a total.
        QCOMPARE(f.core.recordTargetFrames.load(), qint64(0)); // manual
        f.core.recordedFrames = 5;
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(!f.core.recording.load());
        QCOMPARE(f.recordButton()->text(), QStringLiteral("Start Record"));
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: 5"));
        // Unlocking goes by the mode and not simply back to enabled: the count stays off because
        // manual mode has no use for it.
        QVERIFY(!f.count()->isEnabled()); // manual mode
        QVERIFY(f.lengthMode()->isEnabled());
    }

    void emptyNameIsRefused()
    {
        Fixture f;
        f.window->show();
        // Spaces alone count as no name, unlike an ordinary text field that would merely be
        // non-empty.
        f.child<QLineEdit>("lEdit_FileName")->setText(QStringLiteral("  "));
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(!f.core.recording.load());
        // The click has already pressed the checkable button, so a refusal has to release it
        // again.
        QVERIFY(!f.recordButton()->isChecked());
        const auto messages = f.seam->messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QStringLiteral("Error"));
        QCOMPARE(messages.first().text, QStringLiteral("Please check file name and location."));
    }

    void periodModeAvailability()
    {
        Fixture f;
        ilo::Group all;
        all.isAllGroups = true;
        // Two entries, but the one marked isAllGroups is not counted, so this is a patch with a
        // single group.
        f.core.groups = {ilo::Group(), all};
        f.lengthMode()->setCurrentIndex(2);
        f.window->show();
        auto *model = qobject_cast<QStandardItemModel *>(f.lengthMode()->model());
        QVERIFY(model->item(2)->isEnabled());
        QCOMPARE(f.lengthMode()->currentIndex(), 2);

        const QString plainTip = f.lengthMode()->toolTip();
        QVERIFY(plainTip.startsWith(QStringLiteral("Duration: records exactly")));
        QVERIFY(model->item(2)->toolTip().isEmpty());

        // Automatic scene shifting on changes nothing: one group allows the mode.
        f.window->hide();
        f.core.autoShiftEnabled = true;
        f.window->show();
        QVERIFY(model->item(2)->isEnabled());

        f.window->hide();
        // The second real group makes the mode unavailable. It was the chosen one, so showing the
        // window falls back to index 0, manual.
        f.core.groups.append(ilo::Group());
        f.window->show();
        QVERIFY(!model->item(2)->isEnabled());
        QCOMPARE(f.lengthMode()->currentIndex(), 0);
        QCOMPARE(model->item(2)->foreground().color(), QColor(105, 105, 105));
        // Greyed, it says why and what enables it: on the item, and first on the box, where the
        // pointer rests when the item cannot be chosen.
        const QString why = QStringLiteral(
            "\"Period Count\" needs a patch with a single group: this patch has 2 groups, and "
            "recording by periods would break the synchronisation between them. Record by duration "
            "or frame count, or use a patch with one group.");
        QCOMPARE(model->item(2)->toolTip(), why);
        QCOMPARE(f.lengthMode()->toolTip(), why + QStringLiteral("\n\n") + plainTip);

        f.window->hide();
        // Back to one group: the availability is worked out anew at each showing here, and both
        // tooltips lose the explanation.
        f.core.groups.removeLast();
        f.window->show();
        QVERIFY(model->item(2)->isEnabled());
        QCOMPARE(f.lengthMode()->toolTip(), plainTip);
        QVERIFY(model->item(2)->toolTip().isEmpty());
    }

    // Every way a recording ends before it was asked to (each reason the render thread or a
    // command gives, a chaotic animation, a recording no frame reached) is said in a message and
    // stays said in the window itself, under the record button, until the next start.
    void theWindowKeepsTheReasonARecordingEnded_data()
    {
        QTest::addColumn<int>("why"); // a RecordStopReason, or -1 chaotic, -2 no frame
        // The loop runs over the enum's values from the first to the last named here, so a reason
        // added between them gets its own row without a change to the test.
        for (int why = int(ilo::RecordStopReason::AppendFailed);
             why <= int(ilo::RecordStopReason::FrameRateChanged); ++why)
            QTest::addRow("reason %d", why) << why;
        QTest::newRow("chaotic") << -1;
        QTest::newRow("no frame") << -2;
    }
    void theWindowKeepsTheReasonARecordingEnded()
    {
        QFETCH(int, why);
        Fixture f;
        f.window->show();
        auto *reason = f.child<QLabel>("lbl_EndReason");
        QVERIFY(reason->isHidden());
        // A chaotic end belongs to recording by periods, so that row has to start in this mode.
        if (why == -1)
            f.lengthMode()->setCurrentIndex(2);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        // The reason is filled in under the lock and before the flag falls further down. In the
        // other order the window could see the end while the reason is still missing.
        if (why >= 0) {
            QMutexLocker lock(&f.core.parameterMutex);
            f.core.recordFailure = {};
            f.core.recordFailure.failed = true;
            f.core.recordFailure.why = ilo::RecordStopReason(why);
            f.core.recordFailure.file = f.dir.filePath(QStringLiteral("animation_record.hpx"));
            f.core.recordFailure.reason = QStringLiteral("Create Patch rebuilt the groups");
            f.core.recordFailure.earlier = {2, 48, 40};
            f.core.recordFailure.came = {2, 48, 33};
        }
        // Zero frames is what makes the "no frame" row; the others keep 17, so their message comes
        // from the failure or from the chaotic mark.
        f.core.recordedFrames = why == -2 ? 0 : 17;
        f.core.periodChaotic = why == -1;
        f.core.recording = false;
        // Three stages are waited for in turn: the button released, the files finished, the
        // message shown.
        QTRY_VERIFY(!f.recordButton()->isChecked());
        QTRY_VERIFY(!f.window->isFinishingFiles());
        QTRY_VERIFY(!f.seam->messages().isEmpty());
        const ilo::DialogSeam::Message told = f.seam->messages().last();
        QCOMPARE(told.title, QStringLiteral("Recording Stopped"));
        QVERIFY(reason->isVisible());
        // The label begins with the text of the message and may go on from there, so a user who
        // dismissed the dialog can still read it.
        QVERIFY2(reason->text().startsWith(told.text), qPrintable(reason->text()));
        QVERIFY(reason->geometry().bottom() <= f.window->centralWidget()->height());
        // A routine refresh of the numbers must not wipe the reason.
        f.window->updateStats();
        QVERIFY(reason->isVisible());

        // The next start clears it.
        f.core.periodChaotic = false;
        // No record file was written in this test, so the second start raises no question about an
        // earlier take.
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        QVERIFY(reason->isHidden());
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.window->isFinishingFiles());
    }

    // Recording by periods has two forms. Without automatic shifting the window switches loop
    // detection on and leaves the target at 0; with shifting it asks for a cycle through a signal
    // and the receiver supplies the target.
    void periodModeStartsLoopDetectionOrACycle()
    {
        Fixture f;
        f.window->show();
        f.lengthMode()->setCurrentIndex(2);
        f.count()->setValue(3);
        QSignalSpy cycles(f.window.get(), &ArtNetRecordWindow::periodCycleRecordRequested);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.periodDetection.load());
        QCOMPARE(f.core.periodsWanted.load(), 3);
        QCOMPARE(f.core.periodMinFrames.load(), qint64(165));
        QCOMPARE(f.core.recordTargetFrames.load(), qint64(0));
        QCOMPARE(cycles.count(), 0);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        // Stopping also ends the detection, or it would carry on into a recording of another kind.
        QVERIFY(!f.core.periodDetection.load());

        // With shifting on, the receiver sets the target before the request is published.
        f.core.autoShiftEnabled = true;
        // Catches a wrong order: the slot notes whether the recording flag was already up when the
        // signal arrived. If it were, the render thread could start with no target.
        bool publishedEarly = false;
        connect(f.window.get(), &ArtNetRecordWindow::periodCycleRecordRequested, f.window.get(),
                [&](int n) {
                    publishedEarly = f.core.recording.load();
                    f.core.recordTargetFrames = 1000 * n;
                    f.core.periodCycleRecording = true;
                },
                Qt::DirectConnection);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QCOMPARE(cycles.count(), 1);
        QCOMPARE(cycles.first().first().toInt(), 3);
        QVERIFY(!publishedEarly);
        QVERIFY(f.core.recording.load());
        QVERIFY(!f.core.periodDetection.load());
        QCOMPARE(f.core.recordTargetFrames.load(), qint64(3000));
        f.core.recordedFrames = 10;
        f.window->updateStats();
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: 10 / 3000"));
    }

    void syncBoxesFollowThePatchDevice_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("gps");
        QTest::addColumn<bool>("wired");
        QTest::newRow("Art-Net") << 0 << false << false;
        // Device 1 allows the wired box and device 3 the GPS box; 0 and 2 allow neither. Both
        // start unchecked, so synchronised recording is something the user asks for.
        QTest::newRow("TOV6S") << 1 << false << true;
        QTest::newRow("TOV8") << 2 << false << false;
        QTest::newRow("BALNO") << 3 << true << false;
    }
    void syncBoxesFollowThePatchDevice()
    {
        QFETCH(int, device);
        QFETCH(bool, gps);
        QFETCH(bool, wired);
        Fixture f;
        f.core.currentPatchProjectParams.device = device;
        f.window->show();
        QCOMPARE(f.gps()->isEnabled(), gps);
        QCOMPARE(f.wired()->isEnabled(), wired);
        QVERIFY(!f.gps()->isChecked() && !f.wired()->isChecked());
    }

    // The patch's device changes while the window stays open behind another one: coming to the
    // front offers the box the device allows, and a box the device no longer allows makes no
    // per-group recording.
    void syncBoxesFollowADeviceChangeWhileOpen()
    {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY(!f.gps()->isEnabled());
        // A second window takes the focus, so that coming back is a real activation. The recording
        // window is not hidden in between, which leaves no show event to refresh the boxes.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.core.currentPatchProjectParams.device = ilo::DeviceBalno;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(f.gps()->isEnabled());
        // Checking the box asks for confirmation within the click, so the answer has to be queued
        // beforehand.
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QVERIFY(f.gps()->isChecked());

        // No activation follows this change, so the start itself has to check the device again. It
        // drops the box and records to a single file.
        f.core.currentPatchProjectParams.device = 0; // plain Art-Net again, the window still in front
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        QVERIFY(!f.core.recordPerGroup.load());
        QVERIFY(!f.gps()->isChecked());
    }

    void syncBoxAsksAndIsUncheckedByDeviceChange()
    {
        Fixture f;
        f.core.currentPatchProjectParams.device = ilo::DeviceBalno;
        f.window->show();
        // Declining has to undo the check mark that the click already set. No is also the default
        // button.
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::No);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QVERIFY(!f.gps()->isChecked());
        QCOMPARE(f.seam->messages().size(), 1);
        QCOMPARE(f.seam->messages().first().title, QStringLiteral("Confirmation"));
        QCOMPARE(f.seam->messages().first().defaultButton, ilo::DialogSeam::No);

        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QVERIFY(f.gps()->isChecked());

        // The device changes while the window is hidden; at the next showing the checked GPS box
        // is both cleared and disabled, and the wired one offered instead.
        f.window->hide();
        f.core.currentPatchProjectParams.device = ilo::DeviceTov6S;
        f.window->show();
        QVERIFY(!f.gps()->isChecked());
        QVERIFY(!f.gps()->isEnabled());
        QVERIFY(f.wired()->isEnabled());

        // The wired note names the recommended rate; no channel in the patch keeps the FPS.
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.wired(), Qt::LeftButton);
        QVERIFY(f.wired()->isChecked());
        QVERIFY(f.seam->messages().last().text.contains(QStringLiteral(
            "No driven channel was found in the patch, so the recording will keep your current "
            "33 FPS setting.\n\nDo you approve?")));
    }

    void perGroupStopAddsTheFramesToEachGroupHeader()
    {
        Fixture f;
        f.core.currentPatchProjectParams.device = ilo::DeviceBalno;
        ilo::Group all;
        all.isAllGroups = true;
        all.name = QStringLiteral("All Groups");
        ilo::Group front;
        front.name = QStringLiteral("Front");
        ilo::Group back;
        back.name = QStringLiteral("Back");
        ilo::Group side;
        side.name = QStringLiteral("Side");
        // The All Groups entry stands in the list, yet three group files are expected, one for
        // each real group.
        f.core.groups = {all, front, back, side};
        f.window->show();
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QVERIFY(f.gps()->isChecked());
        // The dot belongs to the name: group and extension are added after "show.v2" and do not
        // replace ".v2".
        f.child<QLineEdit>("lEdit_FileName")->setText(QStringLiteral("show.v2"));
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        QVERIFY(f.core.recordPerGroup.load());

        // What the render thread wrote: Front appended to an earlier run, Back fresh, Side too
        // short to hold a header.
        const QString frontPath = f.dir.filePath(QStringLiteral("show.v2_Front.hpx"));
        const QString backPath = f.dir.filePath(QStringLiteral("show.v2_Back.hpx"));
        const QString sidePath = f.dir.filePath(QStringLiteral("show.v2_Side.hpx"));
        // The headers begin at 40, at 0 and cut off after 100 bytes, which covers adding to a
        // count, setting a fresh one and a file with no complete header.
        for (const auto &[path, bytes] :
             {std::pair{frontPath, groupFile(40)}, std::pair{backPath, groupFile(0)},
              std::pair{sidePath, groupFile(0).left(100)}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        f.core.recordedFrames = 25;
        // The render thread is still in its last frame: the headers wait for it.
        f.core.recordPassBusy = true;
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(!f.core.recording.load());
        QVERIFY(f.window->isFinishingFiles());
        // A new start is barred until the headers are written, as it would work on the same files.
        QVERIFY(!f.recordButton()->isEnabled());
        // Still 40: writing now would miss the frame in progress.
        QCOMPARE(frameCountOf(frontPath), quint32(40));
        f.core.recordedFrames = 26; // that frame was counted
        f.core.recordPassBusy = false;
        QTRY_VERIFY(!f.window->isFinishingFiles());
        // The count is taken after the last pass: 40 + 26 = 66 for Front and 0 + 26 = 26 for Back.
        // Read at the click it would have been 25, one short of the data.
        QCOMPARE(frameCountOf(frontPath), quint32(66));
        QCOMPARE(frameCountOf(backPath), quint32(26));
        // The short file is left at its length and causes no warning.
        QCOMPARE(QFile(sidePath).size(), 100);
        // The size is that of the group files (the record file itself is never written).
        QCOMPARE(f.child<QLabel>("lbl_Size")->text(), QStringLiteral("Size: 434.00 B"));
        QVERIFY(!f.core.recordPerGroup.load());
        QVERIFY(f.recordButton()->isEnabled());
        QCOMPARE(f.seam->messages().size(), 1); // only the confirmation
    }

    // The patch is replaced while a per-group recording runs (the render thread then ends it):
    // the files the recording began with get their frame count and are what the size counts,
    // whatever the groups are called now.
    void perGroupStopFinishesTheFilesTheRecordingBeganWith()
    {
        Fixture f;
        f.core.currentPatchProjectParams.device = ilo::DeviceBalno;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        f.core.groups = {front};
        f.window->show();
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recordPerGroup.load());
        const QString frontPath = f.dir.filePath(QStringLiteral("animation_record_Front.hpx"));
        {
            // The braces close the file, so its bytes are on disk before the window changes the
            // header.
            QFile file(frontPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(groupFile(0));
        }
        ilo::Group other;
        other.name = QStringLiteral("Other");
        // The group the file is named after no longer exists. Building the paths from the groups
        // at this point would look for "Other" and leave Front's header at 0.
        f.core.groups = {other};
        f.core.recordedFrames = 12;
        f.core.recording = false;
        QTRY_VERIFY(!f.recordButton()->isChecked());
        QTRY_VERIFY(!f.window->isFinishingFiles());
        QCOMPARE(frameCountOf(frontPath), quint32(12));
        QCOMPARE(f.child<QLabel>("lbl_Size")->text(), QStringLiteral("Size: 167.00 B"));
        // Finishing must not create a file for a group that was not part of the recording.
        QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("animation_record_Other.hpx"))));
    }

    // A frame in flight that never ends (a render step that does not return) holds the end of a
    // recording for the wait limit only: then the window is ready again and says that the count
    // leaves that frame out.
    void theWaitForTheFrameInFlightIsBounded_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void theWaitForTheFrameInFlightIsBounded()
    {
        QFETCH(bool, perGroup);
        Fixture f;
        // The GPS box, and with it one file per group, is offered for this device; the other row
        // keeps plain Art-Net and a single file.
        f.core.currentPatchProjectParams.device = perGroup ? ilo::DeviceBalno : 0;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        f.core.groups = {front};
        // Two seconds keep the test short; the message quotes this limit, so its text has to
        // change along with it.
        f.window->setFinishWaitLimit(2000);
        f.window->show();
        if (perGroup) {
            f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(f.gps(), Qt::LeftButton);
        }
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        f.core.recordedFrames = 7;
        f.core.recordPassBusy = true; // and it stays so
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.window->isFinishingFiles());
        QVERIFY(!f.recordButton()->isEnabled());
        // Announced before it is logged, since Qt matches messages as they come. The test also
        // fails if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("did not end within 2000 ms")));
        // Allows far more than the limit of 2000 ms, so a slow machine does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isFinishingFiles(), 10000);
        QVERIFY(f.recordButton()->isEnabled());
        // The 7 frames counted before the stuck one are kept, and the button works again although
        // recordPassBusy is still set.
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: 7"));
        const auto messages = f.seam->messages();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().title, QStringLiteral("Recording Stopped"));
        QCOMPARE(messages.last().text,
                 QStringLiteral("The recording was stopped, but the frame being recorded did not "
                                "finish within 2 seconds. The frame count leaves that frame out; "
                                "the record file may still receive it."));
        // Cleared before the fixture goes, so that the window is not destroyed with a frame still
        // marked as in flight.
        f.core.recordPassBusy = false;
    }

    // The program ends (the window goes, after the render thread has stopped) while a per-group
    // recording runs, or while its end waits for the last frame: the group files' headers count
    // the frames the files hold.
    void aRecordingRunningAtExitGetsItsHeaders_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("running") << false;
        QTest::newRow("stopped, waiting for the last frame") << true;
    }
    void aRecordingRunningAtExitGetsItsHeaders()
    {
        QFETCH(bool, stopped);
        Fixture f;
        f.core.currentPatchProjectParams.device = ilo::DeviceBalno;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        f.core.groups = {front};
        f.window->show();
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recordPerGroup.load());
        const QString frontPath = f.dir.filePath(QStringLiteral("animation_record_Front.hpx"));
        {
            QFile file(frontPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(groupFile(0));
        }
        f.core.recordedFrames = 9;
        // The second row reaches the destructor with the stop already requested and the headers
        // not yet written.
        if (stopped) {
            f.core.recordPassBusy = true;
            QTest::mouseClick(f.recordButton(), Qt::LeftButton);
            QVERIFY(f.window->isFinishingFiles());
            f.core.recordPassBusy = false; // the render thread stopped
        }
        // Destroying the window has to do the rest of the work itself, as no event loop runs after
        // it. The Core stays alive in the fixture, so its flag and the file can be checked.
        f.window.reset();
        QVERIFY(!f.core.recording.load());
        // 0 in the header plus 9 recorded frames.
        QCOMPARE(frameCountOf(frontPath), quint32(9));
    }

    // One group file that cannot be updated must neither stop the others from being finished nor
    // go unreported: the warning names the failed file and leaves out the good one.
    void failedHeaderUpdateIsReported()
    {
        Fixture f;
        f.core.currentPatchProjectParams.device = ilo::DeviceBalno;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        ilo::Group back;
        back.name = QStringLiteral("Back");
        f.core.groups = {front, back};
        f.window->show();
        f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
        QTest::mouseClick(f.gps(), Qt::LeftButton);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        // Something that is no file sits where Front's file belongs; Back is still finished.
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("animation_record_Front.hpx")));
        const QString backPath = f.dir.filePath(QStringLiteral("animation_record_Back.hpx"));
        {
            QFile file(backPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(groupFile(0));
        }
        f.core.recordedFrames = 3;
        // Has to stand before the click: no frame is in flight, so the stop updates the headers
        // and logs the warning within it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not update")));
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QCOMPARE(frameCountOf(backPath), quint32(3));
        const auto messages = f.seam->messages();
        // The first message is the confirmation for the GPS box, the second the warning.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last().icon, ilo::DialogSeam::Icon::Warning);
        QVERIFY(messages.last().text.contains(QStringLiteral("animation_record_Front.hpx")));
        QVERIFY(!messages.last().text.contains(QStringLiteral("animation_record_Back.hpx")));
    }

    // The render thread ended the recording at an append that failed (the disk filled up): one
    // message names the file and the reason and says how many whole frames were kept, the frame
    // count stays what the files hold (a group file's header gets it too), and the next
    // recording starts without the old failure.
    void aFailedAppendIsToldWithFileAndReason_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void aFailedAppendIsToldWithFileAndReason()
    {
        QFETCH(bool, perGroup);
        Fixture f;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        f.core.groups = {front};
        f.core.currentPatchProjectParams.device = perGroup ? ilo::DeviceBalno : 0;
        f.window->show();
        if (perGroup) {
            f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(f.gps(), Qt::LeftButton);
            QVERIFY(f.gps()->isChecked());
        }
        f.lengthMode()->setCurrentIndex(1);
        f.count()->setValue(20); // 660 frames at 33 per second
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        const QString file = perGroup ? f.dir.filePath(QStringLiteral("animation_record_Front.hpx"))
                                      : f.dir.filePath(QStringLiteral("animation_record.hpx"));
        if (perGroup) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            // The header begins at 0, so the 468 expected later can come only from the window's
            // update.
            QCOMPARE(written.write(groupFile(0)), qint64(groupFile(0).size()));
        }
        const QString reason = QStringLiteral("No space left on device");
        // Picks the stop messages by title, because the per-group row has the GPS confirmation in
        // the same list.
        const auto stops = [&f] {
            QList<ilo::DialogSeam::Message> told;
            for (const ilo::DialogSeam::Message &message : f.seam->messages()) {
                if (message.title == QStringLiteral("Recording Stopped"))
                    told.append(message);
            }
            return told;
        };

        // What the render thread leaves when an append fails: the failure, then the flag down.
        {
            QMutexLocker lock(&f.core.parameterMutex);
            f.core.recordFailure = {};
            f.core.recordFailure.file = file;
            f.core.recordFailure.reason = reason;
            f.core.recordFailure.failed = true;
        }
        // Fewer than the 660 asked for. The message, the label and the group header must agree on
        // 468.
        f.core.recordedFrames = 468;
        f.core.recording = false;
        QTRY_VERIFY(!f.recordButton()->isChecked());
        QTRY_VERIFY(!f.window->isFinishingFiles());
        QTRY_COMPARE(stops().size(), 1);
        const ilo::DialogSeam::Message message = stops().first();
        QCOMPARE(message.icon, ilo::DialogSeam::Icon::Critical);
        QVERIFY2(message.text.contains(QStringLiteral("468 whole frames")), qPrintable(message.text));
        QVERIFY2(message.informativeText.contains(QDir::toNativeSeparators(file)),
                 qPrintable(message.informativeText));
        QVERIFY2(message.informativeText.contains(reason), qPrintable(message.informativeText));
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: 468 / 660"));
        if (perGroup)
            QCOMPARE(frameCountOf(file), quint32(468));
        // Another refresh after the end must not raise the same failure again.
        f.window->updateStats();
        QCOMPARE(stops().size(), 1);

        // Under the same name (per group, the group file holds the kept frames): added to.
        f.seam->choiceAnswers.enqueue(0);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        {
            // The start has to clear the failure; left standing, it would be reported again at the
            // end of the new take.
            QMutexLocker lock(&f.core.parameterMutex);
            QVERIFY(!f.core.recordFailure.failed);
        }
        f.core.recordedFrames = 12; // what the render thread records of the new take
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.window->isFinishingFiles());
        // Still one: the second take was stopped by hand and ends without a message.
        QCOMPARE(stops().size(), 1);
    }

    // Recording under a name whose file (or, per group, any group's file) already holds a take:
    // the window asks first, naming those files. "Add to the End" starts the recording on them;
    // Cancel starts nothing and leaves the old take as it was, so another name can be typed.
    // Empty or missing files need no question.
    void anEarlierTakeIsAskedAbout_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("answer"); // 0 add to the end, 1 cancel
        QTest::newRow("one file, added to") << false << false << 0;
        QTest::newRow("one file, cancelled") << false << false << 1;
        QTest::newRow("one file, empty") << false << true << 1;
        QTest::newRow("per group, added to") << true << false << 0;
        QTest::newRow("per group, cancelled") << true << false << 1;
        QTest::newRow("per group, empty") << true << true << 1;
    }
    void anEarlierTakeIsAskedAbout()
    {
        QFETCH(bool, perGroup);
        QFETCH(bool, empty);
        QFETCH(int, answer);
        Fixture f;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        ilo::Group back;
        back.name = QStringLiteral("Back");
        f.core.groups = {front, back};
        f.core.currentPatchProjectParams.device = perGroup ? ilo::DeviceBalno : 0;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        if (perGroup) {
            f.seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(f.gps(), Qt::LeftButton);
            QVERIFY(f.gps()->isChecked());
        }
        f.child<QLineEdit>("lEdit_FileName")->setText(QStringLiteral("evening"));
        // The earlier take: Front's file per group (Back has none yet), else the record file.
        const QString taken = f.dir.filePath(perGroup ? QStringLiteral("evening_Front.hpx")
                                                      : QStringLiteral("evening.hpx"));
        // Either a file with a header and a frame, or one of zero bytes, which exists but holds no
        // take.
        const QByteArray before = empty ? QByteArray() : groupFile(40);
        {
            QFile file(taken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
        }
        // The "empty" rows queue Cancel although no question is expected: if one were asked after
        // all, the recording would not start and the checks below would fail.
        f.seam->choiceAnswers.enqueue(answer);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);

        QList<Seam::Record> asked;
        // The seam records other dialogs too, such as the GPS confirmation, so the questions are
        // sorted out by kind.
        for (const Seam::Record &record : std::as_const(f.seam->records)) {
            if (record.kind == Seam::Record::Kind::ChoiceMessage)
                asked.append(record);
        }
        const bool starts = empty || answer == 0;
        QCOMPARE(f.core.recording.load(), starts);
        QCOMPARE(f.recordButton()->isChecked(), starts);
        // After Cancel the name can be edited at once; after a start it is locked.
        QCOMPARE(f.child<QLineEdit>("lEdit_FileName")->isEnabled(), !starts);
        QCOMPARE(f.core.recordPerGroup.load(), starts && perGroup);
        if (empty) {
            QVERIFY(asked.isEmpty());
        } else {
            QCOMPARE(asked.size(), 1);
            const ilo::DialogSeam::ChoiceMessage &question = asked.first().choice;
            QCOMPARE(question.title, QStringLiteral("Record File Exists"));
            QCOMPARE(question.buttonTexts,
                     QStringList({QStringLiteral("Add to the End"), QStringLiteral("Cancel")}));
            // Escape and the default button both lead to Cancel, so a hasty key press does not add
            // to the old take.
            QCOMPARE(question.escapeIndex, 1);
            QCOMPARE(question.defaultIndex, 1);
            QVERIFY2(question.informativeText.contains(QDir::toNativeSeparators(taken)),
                     qPrintable(question.informativeText));
            // Back has no file yet, so naming it would wrongly suggest that a take is there.
            QVERIFY2(!question.informativeText.contains(QStringLiteral("evening_Back.hpx")),
                     qPrintable(question.informativeText));
        }
        // The old take is never touched before the renderer appends to it.
        QFile file(taken);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        if (starts) {
            QMutexLocker lock(&f.core.parameterMutex);
            // The path in the Core is the plain one in both modes; the group names are not part of
            // it.
            QCOMPARE(f.core.recordFilePath, f.dir.filePath(QStringLiteral("evening.hpx")));
        }
        if (f.recordButton()->isChecked()) {
            QTest::mouseClick(f.recordButton(), Qt::LeftButton);
            QTRY_VERIFY(!f.window->isFinishingFiles());
        }
    }

    // "Add to the End" onto a file that holds a take: the size beside the frames is what this
    // take added, as the frames and the duration are, so a take the render thread refused (its
    // rate or layout differs) reads "Frames: 0" beside "Size: 0 KB", one that was added to reads
    // the bytes it wrote, and one that wrote nothing yet reads 0 KB as well.
    void theSizeIsWhatTheTakeAdded_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("added");
        QTest::newRow("refused") << true << 0;
        QTest::newRow("added to") << false << 2048;
        QTest::newRow("nothing written yet") << false << 0;
    }
    void theSizeIsWhatTheTakeAdded()
    {
        QFETCH(bool, refused);
        QFETCH(int, added);
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QString taken = f.dir.filePath(QStringLiteral("animation_record.hpx"));
        {
            QFile file(taken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // At 300 KB the old take is much larger than what is added, so a size that included it
            // could not pass for "2.00 KB" or "0 KB".
            QVERIFY(file.write(QByteArray(300 * 1024, '\1')) > 0); // the earlier take
        }
        f.seam->choiceAnswers.enqueue(0); // Add to the End
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QVERIFY(f.core.recording.load());
        // Plays the render thread's append: 2048 more bytes and 4 frames.
        if (added > 0) {
            QFile file(taken);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write(QByteArray(added, '\2')), qint64(added));
            f.core.recordedFrames = 4;
        }
        if (refused) {
            // The refusal and the fallen flag are set under one lock, so the window cannot find
            // the end without its reason.
            QMutexLocker lock(&f.core.parameterMutex);
            f.core.recordFailure = {};
            f.core.recordFailure.file = taken;
            f.core.recordFailure.why = ilo::RecordStopReason::EarlierTakeDiffers;
            f.core.recordFailure.failed = true;
            f.core.recording = false;
        }
        f.window->updateStats();
        // A refused take has already ended, so a click here would start a new recording instead of
        // stopping one.
        if (!refused)
            QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.recordButton()->isChecked());
        QTRY_VERIFY(!f.window->isFinishingFiles());
        // Refreshed once more after the end, because the final labels have to keep to the same
        // rule as the running ones.
        f.window->updateStats();
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: %1").arg(added > 0 ? 4 : 0));
        // 2048 bytes read as "2.00 KB", while nothing at all reads "0 KB" without decimals.
        QCOMPARE(f.child<QLabel>("lbl_Size")->text(),
                 added > 0 ? QStringLiteral("Size: 2.00 KB") : QStringLiteral("Size: 0 KB"));
    }

    void chaoticStopIsShownOnce()
    {
        Fixture f;
        f.window->show();
        f.lengthMode()->setCurrentIndex(2);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        f.core.recordedFrames = 837;
        f.core.periodChaotic = true;
        // The chaotic mark is seen twice while the flag is still up and once more after the end,
        // and a single message has to come of it.
        f.window->updateStats();
        f.window->updateStats();
        f.core.recording = false;
        QTRY_VERIFY(!f.recordButton()->isChecked());
        f.window->updateStats();
        const auto messages = f.seam->messages();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QStringLiteral("Recording Stopped"));
        // The label keeps the frame count and says why it stopped, in place of a target.
        QCOMPARE(f.frames()->text(), QStringLiteral("Frames: 837  -  chaotic, stopped"));
    }

    void locationComesFromTheFolderDialog()
    {
        Fixture f;
        f.window->show();
        auto *location = f.child<QLineEdit>("lEdit_Location");
        // One folder is queued for two clicks; the second finds no answer left, which counts as a
        // cancelled dialog and must leave the field as it is.
        f.seam->fileAnswers.enqueue({QStringLiteral("/somewhere/else")});
        QTest::mouseClick(f.child<QToolButton>("tBtn_Location"), Qt::LeftButton);
        QCOMPARE(location->text(), QStringLiteral("/somewhere/else"));
        QTest::mouseClick(f.child<QToolButton>("tBtn_Location"), Qt::LeftButton); // cancelled
        QCOMPARE(location->text(), QStringLiteral("/somewhere/else"));
        QCOMPARE(f.seam->records.first().file.caption, QStringLiteral("Select Directory"));
        // The dialog opens at the folder currently in the field.
        QCOMPARE(f.seam->records.first().file.directory, f.dir.path());
    }

    // A folder typed, pasted or dropped into Save Location is where the take goes, as one chosen
    // with "..." is; a folder that does not exist is refused with the message of a bad name and
    // nothing starts.
    void aFolderPutIntoTheLocationIsWhereTheTakeGoes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("exists");
        // Three ways of entering the text, each with a folder that exists and one that does not,
        // give six rows.
        for (const char *how : {"typed", "pasted", "dropped"}) {
            QTest::addRow("%s", how) << QString::fromLatin1(how) << true;
            QTest::addRow("%s, no such folder", how) << QString::fromLatin1(how) << false;
        }
    }
    void aFolderPutIntoTheLocationIsWhereTheTakeGoes()
    {
        QFETCH(QString, how);
        QFETCH(bool, exists);
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QString folder = f.dir.filePath(QStringLiteral("Evening shows"));
        // In the other rows the path is valid in form but leads nowhere.
        if (exists)
            QVERIFY(QDir().mkpath(folder));
        auto *location = f.child<QLineEdit>("lEdit_Location");
        QTest::mouseClick(location, Qt::LeftButton);
        // The field holds the temporary folder's path; selecting it lets the typed or pasted text
        // replace it.
        QTest::keyClick(location, Qt::Key_A, Qt::ControlModifier);
        if (how == QLatin1String("typed")) {
            QTest::keyClicks(location, folder);
        } else if (how == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(folder);
            QTest::keyClick(location, Qt::Key_V, Qt::ControlModifier);
        } else {
            // A drop inserts at its position and would mix with the old path, so the field is
            // emptied first.
            location->clear();
            QMimeData mime;
            mime.setText(folder);
            // The enter event comes before the drop, as in a real drag, and both are delivered
            // directly to the field.
            QDragEnterEvent enter(location->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(location, &enter);
            QDropEvent drop(QPointF(location->rect().center()), Qt::CopyAction, &mime,
                            Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(location, &drop);
        }
        QCOMPARE(location->text(), folder);
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QCOMPARE(f.core.recording.load(), exists);
        QCOMPARE(f.recordButton()->isChecked(), exists);
        if (!exists) {
            const auto messages = f.seam->messages();
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().text, QStringLiteral("Please check file name and location."));
            // A refused start must not create the missing folder either.
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        {
            QMutexLocker lock(&f.core.parameterMutex);
            // The typed folder is joined with the default file name, so no further confirmation of
            // the field is needed.
            QCOMPARE(f.core.recordFilePath, QDir(folder).filePath(QStringLiteral("animation_record.hpx")));
        }
        QVERIFY(!location->isEnabled()); // while it records
        QTest::mouseClick(f.recordButton(), Qt::LeftButton);
        QTRY_VERIFY(!f.window->isFinishingFiles());
        QVERIFY(location->isEnabled());
        QCOMPARE(location->text(), folder);
    }

    void showRestoresTheChannelMode()
    {
        Fixture f;
        // Beyond the last item. Showing the window limits it to index 4 and writes that back, so
        // the box and the Core agree.
        f.core.recordChannelMode = 9;
        f.window->show();
        QCOMPARE(f.child<QComboBox>("cBox_ChannelMode")->currentIndex(), 4);
        QCOMPARE(f.core.recordChannelMode.load(), 4);
    }
};

QTEST_MAIN(TestGuiArtNetRecordWindow)
#include "test_gui_artnetrecordwindow.moc"
