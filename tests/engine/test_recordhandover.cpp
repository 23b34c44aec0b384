#include "engine/render/framerendererthread.h"

#include "core/core.h"
#include "core/model/outputgate.h"
#include "engine/recording/hpxframerecorder.h"
#include "engine/render/outputhold.h"
#include "renderpatch.h"
#include "rendertestkit.h"

#include "../common/filesizelimit.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <cstring>

using namespace renderpatch;
using namespace rendertestkit;

// How the render thread takes over the record request that the record window publishes.
class TestRecordHandOver : public QObject
{
    Q_OBJECT

private:
    // Two groups of one LED each, ready for per-group passes.
    static void twoGroups(Core &core, FrameRendererThread &thread)
    {
        ilo::Group a;
        a.name = QStringLiteral("A");
        a.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 1, rgbRow(1)));
        ilo::Group b;
        b.name = QStringLiteral("B");
        b.corvanes.push_back(corvane({127, 0, 41, 2}, 0, 0, 2, rgbRow(1)));
        core.groups = {a, b};
        for (const ilo::Group &group : core.groups)
            thread.ledTargets().setTarget(group.id,
                                          std::make_shared<RecordingTarget>(QList<QPointF>(1)));
    }

    // The program's recorder, with the output held (as Patch > Open Patch or a clip's start
    // does) right after it has recorded the named group of the armed pass.
    struct HoldingRecorder : ilo::IFrameRecorder {
        explicit HoldingRecorder(Core *core) : inner(core) {}
        ilo::HpxFrameRecorder inner;
        std::function<void()> hold;
        QString holdAfter;
        bool armed = false;
        void syncRecording(bool recording) override { inner.syncRecording(recording); }
        bool allowFrame(const ilo::UniverseMap &map) override { return inner.allowFrame(map); }
        void appendPacket(const QByteArray &packet) override { inner.appendPacket(packet); }
        bool endFrame() override { return inner.endFrame(); }
        void recordGroup(const ilo::Group &group, const ilo::UniverseMap &groupMap) override
        {
            inner.recordGroup(group, groupMap);
            if (armed && group.name == holdAfter) {
                armed = false;
                hold();
            }
        }
        void endPass() override { inner.endPass(); }
    };

private slots:
    // A hold comes while a pass is between the groups it has recorded and the wire: the frame
    // never goes out, so nothing of it may stay in the group files, which must hold exactly the
    // frames counted (the record window writes that count into their headers), whichever kind of
    // pass it is and however many of its groups it had recorded.
    void aFrameHeldBeforeTheWireLeavesNothingInTheFiles_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("holdAfter");
        for (const QString &pass : {QStringLiteral("live scenes"), QStringLiteral("playlist editor"),
                                    QStringLiteral("scheduled playlist")}) {
            for (const QString &group : {QStringLiteral("A"), QStringLiteral("B")})
                QTest::addRow("%s, held after group %s", qPrintable(pass), qPrintable(group))
                    << pass << group;
        }
    }
    void aFrameHeldBeforeTheWireLeavesNothingInTheFiles()
    {
        QFETCH(QString, pass);
        QFETCH(QString, holdAfter);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        HoldingRecorder recorder(&core);
        thread.setRecorder(&recorder);
        twoGroups(core, thread);
        ilo::OutputHold hold(&thread, &core.outputGate);
        // As the program's hook does: the recording ends before the output is held.
        hold.setBeforeHold([&core](const QString &) { core.recording.store(false); });
        recorder.hold = [&hold] {
            hold.hold(ilo::OutputHold::Reason::PatchEditor, QStringLiteral("Open Patch"));
        };
        recorder.holdAfter = holdAfter;
        const bool editor = pass == QStringLiteral("playlist editor");
        const auto handOver = [&] {
            if (!editor)
                return;
            thread.onPlaylistArtNetDataReceived(0, {QColor(10, 20, 30)}, {});
            thread.onPlaylistArtNetDataReceived(1, {QColor(40, 50, 60)}, {});
        };
        core.playlistEditorVisible = editor;
        if (pass == QStringLiteral("scheduled playlist")) {
            thread.setPlaylistClock([] { return 1.0; });
            ilo::HpnPlaylistData playlist;
            playlist.valid = true;
            playlist.totalDurationSec = 4.0;
            core.playFromScheduling = true;
            thread.updatePlaylistData(playlist);
        }
        core.recordFilePath = dir.filePath(QStringLiteral("rec.hpx"));
        core.recordPerGroup = true;
        core.recordSerial.fetch_add(1);
        core.recording = true;
        const QStringList files{dir.filePath(QStringLiteral("rec_A.hpx")),
                                dir.filePath(QStringLiteral("rec_B.hpx"))};
        handOver();
        thread.renderOnePass();
        QCOMPARE(core.recordedFrames.load(), qint64(1));
        QList<qint64> sizes;
        for (const QString &file : files)
            sizes.append(QFileInfo(file).size());
        QVERIFY2(sizes.at(0) > ilo::RecordGroupHeader::Size && sizes.at(1) > ilo::RecordGroupHeader::Size,
                 qPrintable(QStringLiteral("%1, %2 bytes after the first frame")
                                .arg(sizes.at(0))
                                .arg(sizes.at(1))));

        recorder.armed = true;
        handOver();
        thread.renderOnePass();
        QVERIFY(!recorder.armed);
        QVERIFY(!core.recording.load());
        QVERIFY(!core.recordPassBusy.load()); // the window finishes the files now
        QCOMPARE(core.recordedFrames.load(), qint64(1));
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY2(QFileInfo(files.at(i)).size() == sizes.at(i),
                     qPrintable(QStringLiteral("%1 holds %2 bytes, %3 with the one frame counted")
                                    .arg(QFileInfo(files.at(i)).fileName())
                                    .arg(QFileInfo(files.at(i)).size())
                                    .arg(sizes.at(i))));
        }
        hold.release(ilo::OutputHold::Reason::PatchEditor);
    }

    void aFrameIsRecordedWholeWhenTheRequestEndsMidPass()
    {
        // The record window lowers the request while the pass is between two groups: the frame
        // that began recording is still written for every group and counted.
        struct StoppingRecorder : ilo::IFrameRecorder {
            Core *core = nullptr;
            QStringList groups;
            int frames = 0;
            void appendPacket(const QByteArray &) override {}
            bool endFrame() override
            {
                ++frames;
                return true;
            }
            void recordGroup(const ilo::Group &group, const ilo::UniverseMap &) override
            {
                groups.append(group.name);
                QVERIFY(core->recordPassBusy.load());
                core->recording.store(false);
            }
        } recorder;
        Core core;
        recorder.core = &core;
        core.resolution = ilo::Resolution640x480;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        thread.setRecorder(&recorder);
        twoGroups(core, thread);
        core.recordPerGroup = true;
        core.recording = true;
        thread.renderOnePass();
        QCOMPARE(recorder.groups, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(recorder.frames, 1);
        QCOMPARE(core.recordedFrames.load(), qint64(1));
        QVERIFY(!core.recordPassBusy.load()); // the window may finish the files now

        thread.renderOnePass(); // off: nothing more
        QCOMPARE(recorder.groups.size(), 2);
        QCOMPARE(core.recordedFrames.load(), qint64(1));
    }

    void aRecordingRunsWithoutSocket()
    {
        // Per-group files are written without a socket, so the frames must be counted too.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        twoGroups(core, thread);
        core.recordFilePath = dir.filePath(QStringLiteral("rec.hpx"));
        core.recordPerGroup = true;
        core.recordTargetFrames = 2;
        core.recording = true;
        thread.renderOnePass();
        thread.renderOnePass();
        QVERIFY(!core.recording.load());
        QCOMPARE(core.recordedFrames.load(), qint64(2));
        const qint64 frame = 18 + 4 + 2; // 3 channels raised to 4, time stamp
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("rec_A.hpx"))).size(), 143 + 2 * frame);
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("rec_B.hpx"))).size(), 143 + 2 * frame);
    }

    void aNewRequestIsTakenUpWithoutAPassInBetween()
    {
        // Stop and start again between two passes: the flag never looked off to the render
        // thread, but the new request (serial) starts a fresh run into the new file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        twoGroups(core, thread);
        core.groups.removeLast();
        core.recordFilePath = dir.filePath(QStringLiteral("a.hpx"));
        core.recordSerial.fetch_add(1);
        core.recording = true;
        thread.renderOnePass();
        core.recording = false;
        core.recordFilePath = dir.filePath(QStringLiteral("b.hpx"));
        core.recordSerial.fetch_add(1);
        core.recording = true;
        thread.renderOnePass();
        thread.renderOnePass();
        const qint64 record = 18 + 4 + 2; // 3 channels sent with a zero pad
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("a.hpx"))).size(), record);
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("b.hpx"))).size(), 2 * record);
    }

    // An append that fails (here the file may not grow any more) ends the recording in the frame
    // it failed in: the files keep exactly the frames Core counted, no piece of the next, and
    // Core names the file and the system's reason for the record window.
    void aFailedAppendEndsTheRecordingWithWholeFrames_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void aFailedAppendEndsTheRecordingWithWholeFrames()
    {
        QFETCH(bool, perGroup);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        twoGroups(core, thread);
        core.recordFilePath = dir.filePath(QStringLiteral("rec.hpx"));
        core.recordPerGroup = perGroup;
        core.recordSerial.fetch_add(1);
        core.recording = true;
        // Group A's file, or the one file; both groups' files grow alike.
        const QString file = perGroup ? dir.filePath(QStringLiteral("rec_A.hpx")) : core.recordFilePath;
        const qint64 header = perGroup ? ilo::RecordGroupHeader::Size : 0;
        thread.renderOnePass();
        const qint64 frame = QFileInfo(file).size() - header;
        QVERIFY(frame > 0);

        const QString reason = QString::fromLocal8Bit(strerror(EFBIG));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Could not write record file:.*")
                                                + QRegularExpression::escape(reason)));
        {
            // The third frame does not fit whole.
            const testutil::FileSizeLimit limit(rlim_t(header + 2 * frame + frame / 2));
            QVERIFY(limit.active());
            for (int pass = 0; pass < 4; ++pass)
                thread.renderOnePass();
        }
        QVERIFY(!core.recording.load());
        QCOMPARE(core.recordedFrames.load(), qint64(2));
        QCOMPARE(QFileInfo(file).size(), header + 2 * frame);
        if (perGroup)
            QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("rec_B.hpx"))).size(), header + 2 * frame);
        QMutexLocker lock(&core.parameterMutex);
        QVERIFY(core.recordFailure.failed);
        QCOMPARE(core.recordFailure.file, file);
        QCOMPARE(core.recordFailure.reason, reason);
    }

    // Groups without a single LED send nothing: the recording ends in its first frame, counts
    // no frame, leaves no file and says why, instead of counting frames that reach no file.
    void aPatchThatSendsNothingEndsTheRecordingAtOnce_data()
    {
        QTest::addColumn<bool>("perGroup");
        QTest::newRow("one file") << false;
        QTest::newRow("one file per group") << true;
    }
    void aPatchThatSendsNothingEndsTheRecordingAtOnce()
    {
        QFETCH(bool, perGroup);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        core.resolution = ilo::Resolution640x480;
        LoopbackArtNetSocket sender(core);
        QVERIFY(sender.isBound());
        FrameRendererThread thread(&core);
        thread.setHooks(gradientHooks());
        twoGroups(core, thread);
        for (ilo::Group &group : core.groups)
            group.corvanes.clear();
        core.recordFilePath = dir.filePath(QStringLiteral("rec.hpx"));
        core.recordPerGroup = perGroup;
        core.recordTargetFrames = 660;
        core.recordSerial.fetch_add(1);
        core.recording = true;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nothing to record")));
        thread.renderOnePass();
        thread.renderOnePass();
        QVERIFY(!core.recording.load());
        QCOMPARE(core.recordedFrames.load(), qint64(0));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QMutexLocker lock(&core.parameterMutex);
        QVERIFY(core.recordFailure.failed);
        QCOMPARE(core.recordFailure.why, ilo::RecordStopReason::NothingToRecord);
    }
};

QTEST_MAIN(TestRecordHandOver)
#include "test_recordhandover.moc"
