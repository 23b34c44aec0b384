// The Art-Net record window against a running render thread, as the two meet in the program: the
// window is clicked, the render thread records into real files in a temporary folder, and what the
// window says is compared with what the files hold. A gate in a group's display target holds the
// render thread inside a recorded pass, so a stop can be clicked while a frame is in flight.

#include "artnet/artnetrecordrequest.h"
#include "artnet/artnetrecordwindow.h"
#include "core/core.h"
#include "core/model/recording.h"
#include "engine/render/framerendererthread.h"
#include "namedchild.h"
#include "platform/dialogseam.h"
#include "platform/scripteddialogseam.h"

#include "../common/filesizelimit.h"
#include "../engine/renderpatch.h"
#include "../engine/rendertestkit.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <functional>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using Seam = ilo::ScriptedDialogSeam;

// A display target that, once armed, holds the pass that publishes to it until released.
class GateTarget : public rendertestkit::RecordingTarget
{
public:
    using RecordingTarget::RecordingTarget;
    void publishColors(const QList<QColor> &colors) override
    {
        RecordingTarget::publishColors(colors);
        if (m_armed.exchange(false)) {
            m_entered.release();
            m_release.acquire();
        }
    }
    void arm() { m_armed = true; }
    // True once a pass is held here.
    bool waitEntered() { return m_entered.tryAcquire(1, 30000); }
    void release() { m_release.release(); }

private:
    std::atomic<bool> m_armed{false};
    QSemaphore m_entered;
    QSemaphore m_release;
};

// One record window, one running render thread, and a patch of one or two groups whose first
// group's target is the gate.
struct Bench {
    explicit Bench(bool perGroup, int leds = 3, std::function<qint64()> recordClockMs = {})
    {
        auto scripted = std::make_unique<Seam>();
        seam = scripted.get();
        scope = std::make_unique<ilo::ScopedDialogSeam>(std::move(scripted));
        core.targetFPS = 33;
        core.resolution = ilo::Resolution640x480;
        core.currentPatchProjectParams.device = perGroup ? ilo::DeviceBalno : 0;
        ilo::Group front;
        front.name = QStringLiteral("Front");
        if (leds > 0)
            front.corvanes.push_back(renderpatch::corvane({127, 0, 41, 2}, 0, 0, 1,
                                                          renderpatch::rgbRow(leds)));
        core.groups = {front};
        thread = std::make_unique<FrameRendererThread>(&core);
        ilo::RenderHooks hooks = rendertestkit::gradientHooks();
        hooks.recordClockMs = std::move(recordClockMs);
        thread->setHooks(hooks);
        gate = std::make_shared<GateTarget>(QList<QPointF>(std::max(leds, 1)));
        thread->ledTargets().setTarget(core.groups.first().id, gate);
        window = std::make_unique<ArtNetRecordWindow>(&core);
        child<QLineEdit>("lEdit_Location")->setText(dir.path());
        window->show();
        if (perGroup) {
            seam->messageAnswers.enqueue(ilo::DialogSeam::Yes);
            QTest::mouseClick(child<QWidget>("chBox_GpsSync"), Qt::LeftButton);
        }
        thread->start();
    }
    ~Bench()
    {
        gate->release();
        thread->Stop();
        thread->wait(30000);
    }
    template <typename T>
    T *child(const char *name) const
    {
        return testutil::namedChild<T>(*window, name);
    }
    QPushButton *record() const { return child<QPushButton>("btn_Record"); }
    QString framesLabel() const { return child<QLabel>("lbl_Frames")->text(); }
    QString file(bool perGroup) const
    {
        return dir.filePath(perGroup ? QStringLiteral("animation_record_Front.hpx")
                                     : QStringLiteral("animation_record.hpx"));
    }
    // The "Recording Stopped" messages so far.
    QList<ilo::DialogSeam::Message> stops() const
    {
        QList<ilo::DialogSeam::Message> told;
        for (const ilo::DialogSeam::Message &message : seam->messages()) {
            if (message.title == QStringLiteral("Recording Stopped"))
                told.append(message);
        }
        return told;
    }

    QTemporaryDir dir;
    Core core;
    rendertestkit::LoopbackArtNetSocket socket{core};
    Seam *seam = nullptr;
    std::unique_ptr<ilo::ScopedDialogSeam> scope;
    std::unique_ptr<FrameRendererThread> thread;
    std::shared_ptr<GateTarget> gate;
    std::unique_ptr<ArtNetRecordWindow> window;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whole frames in a record file of one universe a frame: one record per frame, or per group the
// header's frame count when the file holds exactly that many frames after it (-1 otherwise).
qint64 framesIn(const QByteArray &bytes, bool perGroup)
{
    if (perGroup) {
        if (bytes.size() < ilo::RecordGroupHeader::Size)
            return -1;
        const auto *header = reinterpret_cast<const uchar *>(bytes.constData());
        const qint64 frameBytes = qFromLittleEndian<qint64>(header);
        const qint64 count = qFromLittleEndian<quint32>(header + ilo::RecordGroupHeader::OffsetFrameCount);
        return frameBytes > 0 && bytes.size() == ilo::RecordGroupHeader::Size + count * frameBytes
                   ? count
                   : -1;
    }
    constexpr qsizetype kHeader = 18;
    qint64 records = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeader)
            return -1;
        at += kHeader + qFromBigEndian<quint16>(bytes.constData() + at + kHeader - 2) + 2;
        ++records;
    }
    return at == bytes.size() ? records : -1;
}

} // namespace

class TestGuiRecordWindowPasses : public QObject
{
    Q_OBJECT

private slots:
    // Stop is clicked while the render thread is inside a recorded frame: that frame still
    // reaches the file and the count, and the window waits for it, so the frame count it shows
    // at the end is what the file holds.
    void theWindowCountsWhatTheFileHolds_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void theWindowCountsWhatTheFileHolds()
    {
        QFETCH(bool, perGroup);
        Bench bench(perGroup);
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QVERIFY(bench.record()->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(bench.core.recordedFrames.load() >= 3, 30000);

        bench.gate->arm();
        QVERIFY(bench.gate->waitEntered());
        const qint64 before = bench.core.recordedFrames.load();
        QTest::mouseClick(bench.record(), Qt::LeftButton); // Stop Recording
        QVERIFY(!bench.core.recording.load());
        QCOMPARE(bench.record()->text(), QStringLiteral("Start Record"));
        bench.gate->release();

        QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isFinishingFiles(), 30000);
        const qint64 frames = bench.core.recordedFrames.load();
        QCOMPARE(frames, before + 1); // the frame in flight was recorded
        QTest::qWait(300);            // no later pass records anything
        QCOMPARE(bench.core.recordedFrames.load(), frames);
        QCOMPARE(framesIn(bytesOf(bench.file(perGroup)), perGroup), frames);
        QCOMPARE(bench.framesLabel(), QStringLiteral("Frames: %1").arg(frames));
        QVERIFY(bench.record()->isEnabled());
        QVERIFY(bench.stops().isEmpty());
    }

    // The append of the frame in flight at the stop fails (the file may not grow any more): the
    // failure is told, with the file, the reason and the whole frames the file keeps.
    void aFailureInTheFrameInFlightAtTheStopIsTold_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void aFailureInTheFrameInFlightAtTheStopIsTold()
    {
        QFETCH(bool, perGroup);
        Bench bench(perGroup);
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(bench.core.recordedFrames.load() >= 3, 30000);

        bench.gate->arm();
        QVERIFY(bench.gate->waitEntered());
        const qint64 kept = bench.core.recordedFrames.load();
        const QString file = bench.file(perGroup);
        const QByteArray held = bytesOf(file);
        const QString reason = QString::fromLocal8Bit(strerror(EFBIG));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Could not write record file")));
        {
            const testutil::FileSizeLimit limit(rlim_t(held.size()));
            QVERIFY(limit.active());
            QTest::mouseClick(bench.record(), Qt::LeftButton); // Stop Recording
            bench.gate->release();
            QTRY_VERIFY_WITH_TIMEOUT(!bench.window->isFinishingFiles(), 30000);
        }
        QTRY_COMPARE(bench.stops().size(), 1);
        const ilo::DialogSeam::Message told = bench.stops().first();
        QVERIFY2(told.text.contains(QStringLiteral("The %1 whole frames recorded before are kept.").arg(kept)),
                 qPrintable(told.text));
        QVERIFY2(told.informativeText.contains(QDir::toNativeSeparators(file)),
                 qPrintable(told.informativeText));
        QVERIFY2(told.informativeText.contains(reason), qPrintable(told.informativeText));
        QCOMPARE(bench.core.recordedFrames.load(), kept);
        QCOMPARE(bench.framesLabel(), QStringLiteral("Frames: %1").arg(kept));
        QCOMPARE(framesIn(bytesOf(file), perGroup), kept);
    }

    // A patch whose groups hold no LED sends nothing: the recording ends at once, counts nothing,
    // writes no file and says why.
    void aPatchThatSendsNothingIsToldAtOnce_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void aPatchThatSendsNothingIsToldAtOnce()
    {
        QFETCH(bool, perGroup);
        Bench bench(perGroup, 0);
        auto *mode = bench.child<QComboBox>("cBox_LengthMode");
        mode->setCurrentIndex(1); // Duration (Seconds)
        bench.child<QSpinBox>("sBox_Count")->setValue(20);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nothing to record")));
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        QTRY_COMPARE(bench.stops().size(), 1);
        QCOMPARE(bench.stops().first().text,
                 QStringLiteral("Nothing was recorded: the patch sends no channel, so there was "
                                "nothing to write and no record file was made."));
        QCOMPARE(bench.core.recordedFrames.load(), qint64(0));
        QCOMPARE(bench.framesLabel(), QStringLiteral("Frames: 0 / 660"));
        QCOMPARE(QDir(bench.dir.path()).entryList(QDir::Files), QStringList());
    }

    // "Add to the End" onto a take of another layout (another frame rate per group, another
    // patch or channel mode) is refused at the first frame: the message says why and compares
    // the two takes, and the earlier take stays as it was.
    void anEarlierTakeOfAnotherLayoutIsNotAddedTo_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("detail");
        QTest::newRow("group file, another frame rate")
            << true << "fps"
            << "Earlier take: 1 packet(s), 30 bytes a frame at 33 frames per second. This "
               "recording: 1 packet(s), 30 bytes a frame at 40 frames per second.";
        QTest::newRow("group file, another channel mode")
            << true << "mode"
            << "Earlier take: 1 packet(s), 30 bytes a frame at 33 frames per second. This "
               "recording: 1 packet(s), 532 bytes a frame at 33 frames per second.";
        QTest::newRow("one file, another channel mode")
            << false << "mode"
            << "Earlier take: 1 packet(s), 30 bytes a frame. This recording: 1 packet(s), 532 "
               "bytes a frame.";
        QTest::newRow("one file, another universe")
            << false << "universe"
            << "The earlier take has packets of the same sizes for other universes.";
    }
    void anEarlierTakeOfAnotherLayoutIsNotAddedTo()
    {
        QFETCH(bool, perGroup);
        QFETCH(QString, change);
        QFETCH(QString, detail);
        Bench bench(perGroup);
        bench.child<QComboBox>("cBox_LengthMode")->setCurrentIndex(3); // Frame Count
        bench.child<QSpinBox>("sBox_Count")->setValue(3);
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        const QString file = bench.file(perGroup);
        const QByteArray first = bytesOf(file);
        QCOMPARE(framesIn(first, perGroup), qint64(3));

        if (change == QLatin1String("fps")) {
            bench.core.targetFPS = 40;
        } else if (change == QLatin1String("mode")) {
            bench.child<QComboBox>("cBox_ChannelMode")->setCurrentIndex(1); // 512 channels
        } else {
            const RendererPauseGuard pause(bench.thread.get());
            QVERIFY(pause.reachedSafePoint());
            bench.core.groups.first().corvanes.front()->universe = 2;
        }
        // Nothing of the refused take touches the file: not its bytes, not its time.
        const QDateTime earlier = QDateTime::currentDateTime().addDays(-40);
        {
            QFile touched(file);
            QVERIFY(touched.open(QIODevice::ReadOnly));
            QVERIFY(touched.setFileTime(earlier, QFileDevice::FileModificationTime));
        }
        QCOMPARE(QFileInfo(file).lastModified(), earlier);
        bench.seam->choiceAnswers.enqueue(0); // Add to the End
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        QTRY_COMPARE(bench.stops().size(), 1);
        QCOMPARE(QFileInfo(file).lastModified(), earlier);
        const ilo::DialogSeam::Message told = bench.stops().first();
        QCOMPARE(told.text,
                 QStringLiteral("The recording was not added to the end of the earlier take: that "
                                "take has another layout (another patch, frame rate or channel "
                                "mode), so the file would play misaligned. Nothing was written; "
                                "record under another file name."));
        QVERIFY2(told.informativeText.contains(QDir::toNativeSeparators(file)),
                 qPrintable(told.informativeText));
        QVERIFY2(told.informativeText.contains(detail), qPrintable(told.informativeText));
        QCOMPARE(bench.core.recordedFrames.load(), qint64(0));
        QCOMPARE(bytesOf(file), first);
    }

    // "Add to the End" of an earlier take of the same layout: the window counts this take and
    // what the file holds now, both takes together, as the file does.
    void afterAnAppendTheWindowShowsTheFramesOfTheFile_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void afterAnAppendTheWindowShowsTheFramesOfTheFile()
    {
        QFETCH(bool, perGroup);
        Bench bench(perGroup);
        auto *count = bench.child<QSpinBox>("sBox_Count");
        bench.child<QComboBox>("cBox_LengthMode")->setCurrentIndex(3); // Frame Count
        count->setValue(3);
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        QCOMPARE(bench.framesLabel(), QStringLiteral("Frames: 3 / 3"));

        count->setValue(5);
        bench.seam->choiceAnswers.enqueue(0); // Add to the End
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        QVERIFY(bench.stops().isEmpty());
        QCOMPARE(framesIn(bytesOf(bench.file(perGroup)), perGroup), qint64(8));
        QCOMPARE(bench.framesLabel(), QStringLiteral("Frames: 5 / 5\nIn the file: 8 frames"));
    }

    // The output fell behind its frame rate (here every frame comes 50 ms after the one before,
    // at 33 frames a second asked for): the duration is the time the file holds, its frames at
    // the take's rate, as every player plays it; the time the frames spanned stays beside it.
    void theDurationIsTheFiles()
    {
        std::atomic<qint64> now{1000};
        Bench bench(false, 3, [&now] { return now.fetch_add(50); });
        bench.child<QComboBox>("cBox_LengthMode")->setCurrentIndex(3); // Frame Count
        bench.child<QSpinBox>("sBox_Count")->setValue(10);
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        QCOMPARE(framesIn(bytesOf(bench.file(false)), false), qint64(10));
        QCOMPARE(bench.child<QLabel>("lbl_Duration")->text(),
                 QStringLiteral("Duration: 00:00:00.303"));
        QCOMPARE(bench.core.recordCoveredMs.load(), qint64(500));
        QVERIFY(bench.stops().isEmpty());
    }

    // The program could not run for a while during the take (the computer suspended, the
    // process stopped): here the eleventh frame comes that long after the tenth. A take never
    // hides time: past a few frames it ends before that frame, with its reason, and what the
    // window says is what the file holds; a late frame of a busy machine changes nothing.
    void aStopEndsTheTake_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<int>("toldSeconds"); // 0: the take goes on
        QTest::newRow("0.9 s late, one file") << false << 900 << 0;
        QTest::newRow("0.9 s late, one file per group") << true << 900 << 0;
        QTest::newRow("1.1 s, one file") << false << 1100 << 1;
        QTest::newRow("5 s, one file") << false << 5000 << 5;
        QTest::newRow("5 s, one file per group") << true << 5000 << 5;
        QTest::newRow("60 s, one file") << false << 60000 << 60;
        QTest::newRow("60 s, one file per group") << true << 60000 << 60;
        QTest::newRow("462 s, one file") << false << 462000 << 462;
    }
    void aStopEndsTheTake()
    {
        QFETCH(bool, perGroup);
        QFETCH(int, stopMs);
        QFETCH(int, toldSeconds);
        constexpr qint64 kFramesBefore = 10;
        constexpr qint64 kTarget = 30;
        std::atomic<qint64> frame{0};
        Bench bench(perGroup, 3, [&frame, stopMs] {
            const qint64 n = frame.fetch_add(1);
            return 1000 + n * 30 + (n >= kFramesBefore ? stopMs : 0);
        });
        bench.child<QComboBox>("cBox_LengthMode")->setCurrentIndex(3); // Frame Count
        bench.child<QSpinBox>("sBox_Count")->setValue(int(kTarget));
        QTest::mouseClick(bench.record(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bench.record()->isChecked(), 30000);
        QTRY_VERIFY(!bench.window->isFinishingFiles());
        const qint64 kept = toldSeconds > 0 ? kFramesBefore : kTarget;
        QCOMPARE(framesIn(bytesOf(bench.file(perGroup)), perGroup), kept);
        QCOMPARE(bench.framesLabel(), QStringLiteral("Frames: %1 / %2").arg(kept).arg(kTarget));
        QCOMPARE(bench.child<QLabel>("lbl_Duration")->text(),
                 QStringLiteral("Duration: %1").arg(ilo::artnetrecord::formatDuration(
                     qint64(std::llround(double(kept) * 1000.0 / 33.0)))));
        if (toldSeconds == 0) {
            QVERIFY(bench.stops().isEmpty());
            return;
        }
        QTRY_COMPARE(bench.stops().size(), 1);
        const QString told = bench.stops().first().text;
        QVERIFY2(told.startsWith(
                     QStringLiteral("The computer was paused for %1 s").arg(toldSeconds)),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("The %1 whole frames recorded before are kept.")
                                   .arg(kFramesBefore)),
                 qPrintable(told));
        QVERIFY(bench.child<QLabel>("lbl_EndReason")->text().startsWith(told));
        QVERIFY(bench.child<QLabel>("lbl_EndReason")->isVisible());
        ilo::RecordFailure failure;
        {
            QMutexLocker lock(&bench.core.parameterMutex);
            failure = bench.core.recordFailure;
        }
        QCOMPARE(failure.why, ilo::RecordStopReason::ProgramStopped);
        QCOMPARE(failure.stoppedMs, qint64(stopMs));
    }
};

QTEST_MAIN(TestGuiRecordWindowPasses)
#include "test_gui_recordwindowpasses.moc"
