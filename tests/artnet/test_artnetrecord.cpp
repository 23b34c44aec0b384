/*
 * Checks the helpers behind an Art-Net recording: how long a take should run, which texts show its
 * progress, where its files go, how a request is published and ended, and how a file header gets
 * its new frame count. Slots that need a Core build their own and set its fields by hand, so no
 * state passes from one test to the next. The period tests go through groupWithPeriod, which fills
 * the group and the Core's period table together. The header tests write real files into a
 * temporary folder, patch them through addFramesToGroupHeader and compare the bytes afterwards.
 * Table-driven slots get their rows from the slot of the same name ending in _data.
 */
#include "artnet/artnetrecordrequest.h"
#include "core/core.h"
#include "core/params/rootpresets.h"
#include "testutil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <QDir>
#include <QFileDevice>
#include <QIODevice>

#include <unistd.h>

using namespace ilo::artnetrecord;

namespace {

// A scene whose left side plays preset id.
ilo::Scene_S sceneWith(const QUuid &id)
{
    // The id is both selected and given an instance, so the selection refers to an entry that
    // exists. A default Scene_S has neither, and the tests use that as the case without a period.
    ilo::Scene_S scene;
    scene.left.selectedPreset = id;
    scene.left.instances.insert(id, ilo::AnimationInstanceData());
    return scene;
}

// A group with one scene of the given period (table frames), or without scene for 0.
ilo::Group groupWithPeriod(Core &core, int periodFrames, const QString &name = QStringLiteral("G"))
{
    // Besides building the group, this writes the period into core.periodsById, so the caller must
    // pass the same Core it then tests. The group only refers to the preset; its period is looked
    // up by id. With 0 the Core stays unchanged and the group has no scene.
    ilo::Group group;
    group.name = name;
    if (periodFrames > 0) {
        const QUuid id = ilo::rootPresetId(QStringLiteral("Bubbles"));
        core.periodsById.insert(id, periodFrames);
        group.scenes.append(sceneWith(id));
        group.currentScene = 0;
    }
    return group;
}

// The other fields hold fixed values, so two headers built here differ only in the frame count.
// That lets a byte comparison show that a patch touched nothing else.
QByteArray headerWithCount(quint32 count)
{
    ilo::RecordGroupHeader header;
    header.frameBytes = 1234;
    header.frameCount = count;
    header.universeCount = 2;
    header.packetLengths[0] = 532;
    header.packetLengths[1] = 44;
    header.frameRate = 33;
    return header.toBytes();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The QFile closes and flushes when it goes out of scope, so a later read or patch of the same
    // path sees all bytes. A short write counts as failure.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    // A file that can't be opened and an empty file both give an empty array, so a test that must
    // tell them apart also has to ask QFile::exists.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestArtNetRecord : public QObject
{
    Q_OBJECT
private slots:
    void targetFramesPerLengthMode_data()
    {
        // Column names and types must match the QFETCH lines of the test slot, and each row
        // streams its values in the order the columns are added here.
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("periodFrames"); // 0: no scene, the default loop length counts
        // 0 is manual stop, 1 seconds, 2 periods and 3 frames. Any other value, such as 7 below,
        // gives no target, just like manual.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("manual has no target") << 33 << 0 << 0 << 10 << qint64(0);
        // Seconds are multiplied by the output rate: 10 * 33 = 330.
        QTest::newRow("10 s at 33 fps") << 33 << 0 << 1 << 10 << qint64(330);
        QTest::newRow("1 s at 1 fps") << 1 << 0 << 1 << 1 << qint64(1);
        QTest::newRow("frames 1") << 33 << 0 << 3 << 1 << qint64(1);
        QTest::newRow("frames 0 counts as 1") << 33 << 0 << 3 << 0 << qint64(1);
        QTest::newRow("frames 100000") << 33 << 0 << 3 << 100000 << qint64(100000);
        // 600 table frames = 10 s; 2 periods at 33 fps = 660 frames.
        QTest::newRow("periods without known period") << 33 << 0 << 2 << 2 << qint64(660);
        // 120 table frames = 2 s; 3 periods at 30 fps = 180 frames.
        QTest::newRow("periods of the scene") << 30 << 120 << 2 << 3 << qint64(180);
        QTest::newRow("unknown mode") << 33 << 0 << 7 << 10 << qint64(0);
    }
    void targetFramesPerLengthMode()
    {
        QFETCH(int, fps);
        QFETCH(int, periodFrames);
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(qint64, frames);
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = fps;
        // The right side runs first and registers the period in core.periodsById, so the lookup
        // below finds it through the selected group and its current scene.
        core.groups = {groupWithPeriod(core, periodFrames)};
        core.selectedGroupIndex = 0;
        QCOMPARE(targetFramesForMode(core, mode, count), frames);
    }

    void scenePeriodFallsBackTo600()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        QCOMPARE(currentScenePeriodTableFrames(core), 600); // no group
        core.groups = {groupWithPeriod(core, 240)};
        core.selectedGroupIndex = 0;
        QCOMPARE(currentScenePeriodTableFrames(core), 240);
        // From here on, one link of the lookup is broken at a time: the group index, then the
        // scene index, then the scene's preset. The previous link is repaired first, so each
        // fallback to 600 has a single cause. An index past the end must not be used to reach into
        // the list.
        core.selectedGroupIndex = 3;
        QCOMPARE(currentScenePeriodTableFrames(core), 600);
        core.selectedGroupIndex = 0;
        core.groups[0].currentScene = 5;
        QCOMPARE(currentScenePeriodTableFrames(core), 600);
        core.groups[0].currentScene = 0;
        core.groups[0].scenes[0] = ilo::Scene_S(); // no preset: period 0
        QCOMPARE(currentScenePeriodTableFrames(core), 600);
    }

    void periodDetectionSettings()
    {
        Core core;
        ilo::addRootPresets(core.presetLibrary);
        core.targetFPS = 30;
        core.groups = {groupWithPeriod(core, 120)}; // 2 s = 60 frames
        core.selectedGroupIndex = 0;
        // A count of 0 is raised to 1 period. The shortest period accepted is half the expected
        // one: 120 table frames are 2 s, so 60 frames at 30 fps, and half of that is 30.
        const PeriodDetection d = periodDetectionFor(core, 0);
        QCOMPARE(d.targetPeriods, 1);
        QCOMPARE(d.minPeriodFrames, qint64(30));
        QCOMPARE(d.chaoticLimitFrames, qint64(761)); // 1521 / 60 s at 30 fps = 760.5
        // Starts from a nonzero value to show that applyPeriodDetection clears it: in this mode
        // the matched periods end the take, not a frame target left from an earlier one.
        core.recordTargetFrames = 99;
        applyPeriodDetection(core, 4);
        QVERIFY(core.periodDetection.load());
        QCOMPARE(core.periodsWanted.load(), 4);
        QCOMPARE(core.periodMinFrames.load(), qint64(30));
        QCOMPARE(core.periodMaxFrames.load(), qint64(761));
        QCOMPARE(core.recordTargetFrames.load(), qint64(0));

        // An empty scene has no period, so the default of 600 table frames counts here although
        // core.periodsById still holds the entry with 120.
        core.targetFPS = 1;
        core.groups[0].scenes[0] = ilo::Scene_S();
        // 600 table frames at 1 fps = 10 frames; half of it, but never below 2.
        QCOMPARE(periodDetectionFor(core, 1).minPeriodFrames, qint64(5));
        core.periodsById.clear();
        // groupWithPeriod puts the preset back into the table just cleared, now with 60 table
        // frames. Half of the resulting single frame would be below the lower limit, so 2 applies.
        core.groups = {groupWithPeriod(core, 60)}; // 1 frame at 1 fps
        QCOMPARE(periodDetectionFor(core, 1).minPeriodFrames, qint64(2));
    }

    void periodModeNeedsOneOrdinaryGroup()
    {
        Core core;
        // No group at all is allowed too; the mode is refused only from the second ordinary group
        // on. A group marked isAllGroups doesn't count, which is why the list of three below gives
        // 2.
        QVERIFY(periodModeAllowed(core));
        ilo::Group all;
        all.isAllGroups = true;
        core.groups = {ilo::Group(), all};
        QVERIFY(periodModeAllowed(core));
        core.groups.append(ilo::Group());
        QVERIFY(!periodModeAllowed(core));
        QCOMPARE(ordinaryGroupCount(core), 2);
    }

    void formatDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00.000";
        // 3723004 = 3600000 + 120000 + 3004. Hours are not wrapped into days and grow past two
        // digits when needed, as the 100 hours row shows.
        QTest::newRow("1h 2m 3.004s") << qint64(3723004) << "01:02:03.004";
        QTest::newRow("10 s") << qint64(10000) << "00:00:10.000";
        QTest::newRow("just under a minute") << qint64(59999) << "00:00:59.999";
        QTest::newRow("100 hours") << qint64(360000000) << "100:00:00.000";
        QTest::newRow("negative counts as 0") << qint64(-5) << "00:00:00.000";
    }
    void formatDuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        // The full name is needed because this slot is also called formatDuration and hides the
        // function that the using directive brings in.
        QCOMPARE(ilo::artnetrecord::formatDuration(ms), text);
    }

    void formatFileSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0.00 B";
        // The unit changes at 1024, not at 1000, so 1023 is still shown in bytes.
        QTest::newRow("1023") << qint64(1023) << "1023.00 B";
        QTest::newRow("1536") << qint64(1536) << "1.50 KB";
        QTest::newRow("1 MB") << qint64(1048576) << "1.00 MB";
        // The factor is 64 bits wide because 3 * 1073741824 = 3221225472 doesn't fit into a 32-bit
        // int.
        QTest::newRow("3 GB") << qint64(3) * 1073741824 << "3.00 GB";
    }
    void formatFileSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ilo::artnetrecord::formatFileSize(bytes), text);
    }

    void previewTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("autoShift");
        QTest::addColumn<QString>("text");
        QTest::newRow("manual") << 0 << 10 << false << "Frames: manual stop";
        QTest::newRow("seconds") << 1 << 10 << false << "Target: 330 frames  (00:00:10.000)";
        QTest::newRow("frames") << 3 << 33 << false << "Target: 33 frames  (00:00:01.000)";
        // No group is set, so one period is the default 600 table frames, 10 s, or 330 frames at
        // the Core's initial rate. It is marked as an estimate because detection decides the real
        // end; with auto shift the estimate gives way to a fixed text.
        QTest::newRow("periods") << 2 << 1 << false << "Loop detect  (~330 frames)";
        QTest::newRow("periods shifting") << 2 << 1 << true << "Frames: auto shift cycle";
    }
    void previewTexts()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(bool, autoShift);
        QFETCH(QString, text);
        Core core;
        QCOMPARE(targetPreviewText(core, mode, count, autoShift), text);
    }

    void statsTexts()
    {
        Core core;
        core.recordedFrames = 66;
        core.recordCoveredMs = 2000;
        core.recordFileMs = 2000;
        QCOMPARE(durationStatsText(core), QStringLiteral("Duration: 00:00:02.000"));
        // The output fell behind (the frames span more time as recorded): the duration is the
        // time the file holds, what a player plays.
        core.recordCoveredMs = 3520;
        QCOMPARE(durationStatsText(core), QStringLiteral("Duration: 00:00:02.000"));
        QCOMPARE(framesStatsText(core, 0), QStringLiteral("Frames: 66"));
        QCOMPARE(framesStatsText(core, 330), QStringLiteral("Frames: 66 / 330"));
        core.periodDetection = true;
        core.periodsWanted = 3;
        // The period being recorded is shown before any match is set, so the count begins at 1/3
        // and not at 0/3.
        QCOMPARE(framesStatsText(core, 0), QStringLiteral("Frames: 66  -  period 1/3"));
        core.periodsMatched = 3;
        QCOMPARE(framesStatsText(core, 0), QStringLiteral("Frames: 66  -  period 3/3"));
        core.periodDetection = false; // cleared at the stop: the count stays on show
        QCOMPARE(framesStatsText(core, 0), QStringLiteral("Frames: 66  -  period 3/3"));
        // The chaotic state wins over the period count, although three of three periods are still
        // stored as matched.
        core.periodChaotic = true;
        QCOMPARE(framesStatsText(core, 0), QStringLiteral("Frames: 66  -  chaotic, stopped"));
        // The limit follows the frame rate: 1521 / 60 s at 33 fps is 836.55, rounded to 837.
        QVERIFY(chaoticStopText(core).startsWith(
            QStringLiteral("The animation did not repeat within 837 frames")));
        QVERIFY(chaoticStopText(core).contains(QStringLiteral("\n\n66 frames were written.")));
    }

    // A take added to the end of earlier ones: a second line says what the files hold now; one
    // count when every file held as many frames before, the range when they differ (a group
    // whose file the take began).
    void framesOfTheFilesAfterAnAppend_data()
    {
        QTest::addColumn<qint64>("fewest");
        QTest::addColumn<qint64>("most");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("new file") << qint64(0) << qint64(0) << qint64(0) << "Frames: 148";
        QTest::newRow("one earlier take") << qint64(146) << qint64(146) << qint64(0)
                                          << "Frames: 148\nIn the file: 294 frames";
        QTest::newRow("with a target") << qint64(146) << qint64(146) << qint64(330)
                                       << "Frames: 148 / 330\nIn the file: 294 frames";
        // The new 148 frames are added to both ends of the range: 0 + 148 = 148 and 146 + 148 =
        // 294. Equal ends, as in the rows above, give the single-file wording.
        QTest::newRow("files that held different takes")
            << qint64(0) << qint64(146) << qint64(0) << "Frames: 148\nIn the files: 148 to 294 frames";
    }
    void framesOfTheFilesAfterAnAppend()
    {
        QFETCH(qint64, fewest);
        QFETCH(qint64, most);
        QFETCH(qint64, target);
        QFETCH(QString, text);
        Core core;
        core.recordedFrames = 148;
        core.recordEarlierFramesMin = fewest;
        core.recordEarlierFramesMax = most;
        QCOMPARE(framesStatsText(core, target), text);
    }

    void recordFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file"); // empty: refused
        QTest::newRow("plain") << "animation_record" << "animation_record.hpx";
        // Only the last path component is kept, so a typed name can't lead out of the chosen
        // folder. A name with nothing usable left gives an empty path, which callers must treat as
        // a refusal.
        QTest::newRow("folder part dropped") << "../../etc/x" << "x.hpx";
        QTest::newRow("reserved characters") << "a:b*c" << "abc.hpx";
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("dots only") << ".." << "";
    }
    void recordFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = recordFilePath(dir.path(), name);
        QCOMPARE(path, file.isEmpty() ? QString() : dir.filePath(file));
        // An empty folder is refused as well, even with a usable name.
        QVERIFY(recordFilePath(QString(), QStringLiteral("x")).isEmpty());
    }

    void groupFileNames()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Core core;
        ilo::Group all;
        all.isAllGroups = true;
        all.name = QStringLiteral("All Groups");
        ilo::Group front;
        front.name = QStringLiteral("Front");
        ilo::Group sneaky;
        // In a group name the separators and leading dots are removed but the words stay, giving
        // Backside. A record name would instead lose everything before its last separator.
        sneaky.name = QStringLiteral("../Back/side");
        ilo::Group again = front; // same name: one file
        core.groups = {all, front, sneaky, again};
        // The name contains an extra dot to show that only the last suffix is split off: the group
        // name goes between show.v2 and .hpx.
        const QString record = dir.filePath(QStringLiteral("show.v2.hpx"));
        // The isAllGroups entry gets no file, and the two groups named Front share one path, so
        // four groups give two paths in group order.
        const QStringList paths = groupFilePaths(core, record);
        QCOMPARE(paths, (QStringList{dir.filePath(QStringLiteral("show.v2_Front.hpx")),
                                     dir.filePath(QStringLiteral("show.v2_Backside.hpx"))}));
        // The render thread names its files with the same helper.
        QCOMPARE(ilo::recordGroupFilePath(record, QStringLiteral("Front")), paths.first());
    }

    void publishedRequestIsCompleteWhenRecordingIsRaised()
    {
        Core core;
        // Leftovers of an earlier take, set so that the reset has something to clear. The clock is
        // not checked until after publishRequest.
        core.recordedFrames = 50;
        core.periodChaotic = true;
        core.periodsMatched = 2;
        core.recordClock = 999;
        resetRequest(core);
        QCOMPARE(core.recordedFrames.load(), qint64(0));
        QVERIFY(!core.periodChaotic.load());
        QCOMPARE(core.periodsMatched.load(), 0);
        RecordStart start;
        start.filePath = QStringLiteral("/tmp/a.hpx");
        start.mode = ilo::RecordFrames;
        start.count = 5;
        start.channelMode = 9; // out of range
        start.perGroup = true;
        // Read before publishing, because the test expects the serial to grow by exactly one per
        // request, whatever value it starts from.
        const quint32 serial = core.recordSerial.load();
        publishRequest(core, start);
        QVERIFY(core.recording.load());
        QVERIFY(core.recordPerGroup.load());
        QCOMPARE(core.recordClock.load(), 0);
        // The channel mode 9 is brought down to 4 instead of being stored as given.
        QCOMPARE(core.recordChannelMode.load(), 4);
        QCOMPARE(core.recordFilePath, start.filePath);
        QCOMPARE(core.recordMode, int(ilo::RecordFrames));
        QCOMPARE(core.recordAmount, 5);
        QCOMPARE(core.recordSerial.load(), serial + 1);

        // Sets what a running period take may leave behind. endRequest must clear it together with
        // the recording flag, or the next take would start with an old target or detection mode.
        core.periodDetection = true;
        core.periodCycleRecording = true;
        core.periodCycleShifts = 4;
        core.recordTargetFrames = 8;
        endRequest(core);
        QVERIFY(!core.recording.load());
        QVERIFY(!core.periodDetection.load());
        QVERIFY(!core.periodCycleRecording.load());
        QCOMPARE(core.periodCycleShifts.load(), 0);
        QCOMPARE(core.recordTargetFrames.load(), qint64(0));
    }

    void headerFrameCount_data()
    {
        QTest::addColumn<quint32>("before");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<quint32>("after");
        QTest::newRow("new file") << quint32(0) << qint64(330) << quint32(330);
        QTest::newRow("appended run") << quint32(100) << qint64(20) << quint32(120);
        // Only the low 32 bits of the new frames are added: 2^32 + 2 becomes 2, and 1 + 2 = 3. The
        // plus binds tighter than the stream operator, so the sum is one column value.
        QTest::newRow("low 32 bits") << quint32(1) << (qint64(1) << 32) + 2 << quint32(3);
        // Here the new count fits into 32 bits but the sum doesn't: 0xFFFFFFF0 + 0x100 would wrap
        // to 0xF0, so it stays at the maximum.
        QTest::newRow("stops at the largest count") << quint32(0xFFFFFFF0) << qint64(0x100)
                                                    << quint32(0xFFFFFFFF);
    }
    void headerFrameCount()
    {
        QFETCH(quint32, before);
        QFETCH(qint64, frames);
        QFETCH(quint32, after);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rec_G.hpx"));
        // Some bytes after the header, so the comparison also shows that patching neither
        // truncates the file nor shifts what follows.
        const QByteArray records = testutil::fromHex("41 72 74 2D 4E 65 74 00 00 50 00 0E 01 02");
        QVERIFY(writeFile(path, headerWithCount(before) + records));
        QCOMPARE(addFramesToGroupHeader(path, frames), HeaderPatch::Patched);
        // Only the frame count changed.
        ILO_COMPARE_BYTES(readFile(path), headerWithCount(after) + records);
    }

    void headerOfMissingOrShortFileStaysUntouched_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::newRow("missing") << QByteArray();
        // An array made from "" is empty but not null, so this row creates a file of zero bytes
        // while the row above creates none.
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("short") << headerWithCount(7).left(142);
    }
    void headerOfMissingOrShortFileStaysUntouched()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rec_G.hpx"));
        if (!content.isNull())
            QVERIFY(writeFile(path, content));
        // Skipped is not an error: there is no complete header to patch. The checks below make
        // sure that a missing file isn't created and a short one isn't padded.
        QCOMPARE(addFramesToGroupHeader(path, 10), HeaderPatch::Skipped);
        QCOMPARE(QFile::exists(path), !content.isNull());
        if (!content.isNull())
            QCOMPARE(readFile(path), content);
    }

    void folderInPlaceOfTheFileIsAFailure()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Something exists at the path but can't be opened as a file, so the result is Failed with
        // an error text, unlike Skipped for a missing file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("rec_G.hpx")));
        QString error;
        QCOMPARE(addFramesToGroupHeader(dir.filePath(QStringLiteral("rec_G.hpx")), 1, &error),
                 HeaderPatch::Failed);
        QVERIFY(!error.isEmpty());
    }

    void unwritableHeaderIsAFailure()
    {
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rec_G.hpx"));
        QVERIFY(writeFile(path, headerWithCount(5)));
        // Done after writing the file, since it takes the write permission away. Read permission
        // stays, so the last check can confirm that the failed patch left the old count of 5.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QString error;
        QCOMPARE(addFramesToGroupHeader(path, 10, &error), HeaderPatch::Failed);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(path), headerWithCount(5));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestArtNetRecord)
#include "test_artnetrecord.moc"
