/*
 * Turns the length, file and channel choices of a recording into fields of Core, and turns the
 * counters and failure kept there back into the texts shown to the operator. Nothing is held here
 * between calls: the state lives in Core, mostly in atomics, with the path and the failure record
 * under parameterMutex. A start needs resetRequest first, then either a frame target or
 * applyPeriodDetection, then publishRequest, which raises the recording flag last. endRequest
 * lowers it again but leaves the results readable. The remaining functions build and check the
 * record file paths and add the frames of a take to group file headers.
 */
#include "artnetrecordrequest.h"

#include "core/core.h"
#include "core/model/recording.h"
#include "core/util/safefilename.h"
#include "unreachednodes.h"
#include "platform/ilolog.h"
#include "core/util/shownnumber.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ilo::artnetrecord {

int currentScenePeriodTableFrames(const Core &core)
{
    const int index = core.selectedGroupIndex.load();
    // Both indexes are checked before use, so a negative one or one left past the end of a
    // shortened list falls back to the default instead of reading outside the list.
    if (index < 0 || index >= core.groups.size())
        return kDefaultPeriodTableFrames;
    const Group &group = core.groups.at(index);
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        return kDefaultPeriodTableFrames;
    const int frames = core.scenePeriodFrames(group.scenes.at(group.currentScene));
    return frames > 0 ? frames : kDefaultPeriodTableFrames;
}

qint64 targetFramesForMode(const Core &core, int mode, int count)
{
    switch (mode) {
    case RecordFrames:
        // A count of 0 or less becomes one frame, because a result of 0 would mean that there is
        // no target.
        return std::max(1, count);
    case RecordSeconds:
        return core.recordFramesForMs(1000.0 * std::max(1, count));
    case RecordPeriods:
        return core.recordFramesForPeriods(currentScenePeriodTableFrames(core), count);
    default:
        return 0;
    }
}

int ordinaryGroupCount(const Core &core)
{
    return int(std::count_if(core.groups.cbegin(), core.groups.cend(),
                             [](const Group &g) { return !g.isAllGroups; }));
}

bool periodModeAllowed(const Core &core)
{
    // Also true when there is no ordinary group at all.
    return ordinaryGroupCount(core) < 2;
}

PeriodDetection periodDetectionFor(const Core &core, int count)
{
    PeriodDetection detection;
    detection.targetPeriods = std::max(1, count);
    const qint64 period = core.recordFramesForPeriods(currentScenePeriodTableFrames(core), 1);
    // Half the expected loop, but never below 2: a period of 600 frames gives 300, while a period
    // of 3 halves to 1 and is raised to 2.
    detection.minPeriodFrames = std::max<qint64>(2, period / 2);
    // This limit depends on neither the count nor the current scene, so asking for more loops does
    // not move it.
    detection.chaoticLimitFrames = core.recordFramesForPeriods(kLongestPeriodTableFrames, 1);
    return detection;
}

QString formatDuration(qint64 ms)
{
    // A negative time is shown as zero; otherwise each remainder below would be negative too.
    ms = std::max<qint64>(0, ms);
    // Each unit is cut from what the larger one leaves: 3661005 ms gives 1 hour, 1 minute, 1
    // second and 5 ms, shown as 01:01:01.005.
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms % 3600000) / 60000;
    const qint64 seconds = (ms % 60000) / 1000;
    const qint64 millis = ms % 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(millis, 3, 10, QLatin1Char('0'));
}

QString formatFileSize(qint64 bytes)
{
    struct Unit {
        double size;
        const char *name;
    };
    // The order must run from largest to smallest, because the loop takes the first unit that
    // fits. With KB first, every size from 1024 up would be shown in KB.
    static constexpr Unit units[] = {{1073741824.0, "GB"}, {1048576.0, "MB"}, {1024.0, "KB"}};
    const double value = double(bytes);
    for (const Unit &unit : units) {
        // The comparison includes the boundary: 1024 bytes is already 1 KB and 1023 is still shown
        // in bytes. 1536 fails the GB and MB tests and is divided by 1024 to give 1.5.
        if (value >= unit.size)
            return QStringLiteral("%1 %2").arg(ilo::shownNumber(value / unit.size, 2)).arg(QLatin1String(unit.name));
    }
    return QStringLiteral("%1 B").arg(ilo::shownNumber(value, 2));
}

QString countSuffix(int mode)
{
    // The leading space belongs to the suffix, since it is placed directly behind the number.
    // Manual mode has no count and falls to the empty default.
    switch (mode) {
    case RecordSeconds:
        return QCoreApplication::translate("ArtNetRecordWindow", " s");
    case RecordPeriods:
        return QCoreApplication::translate("ArtNetRecordWindow", " period(s)");
    case RecordFrames:
        return QCoreApplication::translate("ArtNetRecordWindow", " frame(s)");
    default:
        return QString();
    }
}

namespace {

qint64 framesToMs(const Core &core, qint64 frames)
{
    // Rounds to the nearest millisecond instead of cutting: with an interval of 30.3 ms, 3 frames
    // are 90.9 ms and give 91.
    return qint64(std::llround(double(frames) * core.frameIntervalMs()));
}

} // namespace

QString targetPreviewText(const Core &core, int mode, int count, bool autoShift)
{
    switch (mode) {
    case RecordManual:
        return QCoreApplication::translate("ArtNetRecordWindow", "Frames: manual stop");
    case RecordPeriods:
        // With auto shift on, the text names the shift cycle and gives no frame figure, so the
        // count is not used.
        if (autoShift)
            return QCoreApplication::translate("ArtNetRecordWindow", "Frames: auto shift cycle");
        // The figure is only an estimate from the scene's known period: applyPeriodDetection sets
        // the frame target to 0, so it is not a frame count to stop at.
        return QCoreApplication::translate("ArtNetRecordWindow", "Loop detect  (~%1 frames)")
            .arg(targetFramesForMode(core, mode, count));
    case RecordSeconds:
    case RecordFrames: {
        // The duration is worked out back from the whole number of frames, so it shows the time
        // those frames cover and can differ slightly from the seconds asked for.
        const qint64 frames = targetFramesForMode(core, mode, count);
        return QCoreApplication::translate("ArtNetRecordWindow", "Target: %1 frames  (%2)")
            .arg(frames)
            .arg(formatDuration(framesToMs(core, frames)));
    }
    default:
        return QString();
    }
}

namespace {

// A second line for a recording added to the end of earlier takes: the frames its files hold now.
QString fileFramesLine(const Core &core)
{
    const qint64 fewest = core.recordEarlierFramesMin.load();
    const qint64 most = core.recordEarlierFramesMax.load();
    // resetRequest sets both bounds to 0, so a take that starts new files gets no second line.
    if (most <= 0)
        return QString();
    const qint64 frames = core.recordedFrames.load();
    // One figure is enough when every file held the same number of frames, as with a single record
    // file.
    if (fewest == most)
        return u'\n'
               + QCoreApplication::translate("ArtNetRecordWindow", "In the file: %1 frames")
                     .arg(most + frames);
    // The new frames are added to both bounds: files that held 100 and 250 frames show 140 to 290
    // after 40 more.
    return u'\n'
           + QCoreApplication::translate("ArtNetRecordWindow", "In the files: %1 to %2 frames")
                 .arg(fewest + frames)
                 .arg(most + frames);
}

} // namespace

QString framesStatsText(const Core &core, qint64 windowTarget)
{
    const qint64 frames = core.recordedFrames.load();
    // Tested before the loop display, because a chaotic take may also have matched loops or
    // detection still switched on. endRequest leaves this flag set, so the verdict stays visible
    // until the next resetRequest.
    if (core.periodChaotic.load())
        return QCoreApplication::translate("ArtNetRecordWindow", "Frames: %1  -  chaotic, stopped")
                   .arg(frames)
               + fileFramesLine(core);
    const int found = core.periodsMatched.load();
    // endRequest switches periodDetection off but keeps periodsMatched, so the second test keeps
    // the loop display after the recording has ended. A take stopped before its first match falls
    // through to the plain frame count.
    if (core.periodDetection.load() || found > 0) {
        const int wanted = core.periodsWanted.load();
        // Shows the loop being recorded, not the loops completed: with 3 wanted, none found reads
        // 1/3 and two found reads 3/3. The minimum keeps it from reading 4/3 once all three are
        // found.
        return QCoreApplication::translate("ArtNetRecordWindow", "Frames: %1  -  period %2/%3")
                   .arg(frames)
                   .arg(std::min(found + 1, wanted))
                   .arg(wanted)
               + fileFramesLine(core);
    }
    if (windowTarget <= 0)
        return QCoreApplication::translate("ArtNetRecordWindow", "Frames: %1").arg(frames)
               + fileFramesLine(core);
    return QCoreApplication::translate("ArtNetRecordWindow", "Frames: %1 / %2")
               .arg(frames)
               .arg(windowTarget)
           + fileFramesLine(core);
}

QString durationStatsText(const Core &core)
{
    return QCoreApplication::translate("ArtNetRecordWindow", "Duration: %1")
        .arg(formatDuration(core.recordFileMs.load()));
}

QString chaoticStopText(const Core &core)
{
    // The limit comes from the same expression as chaoticLimitFrames in periodDetectionFor. Change
    // both together, or the message will name another limit than the one detection was given.
    return QCoreApplication::translate(
               "ArtNetRecordWindow",
               "The animation did not repeat within %1 frames, so it is treated as "
               "chaotic (non-periodic) and the recording was stopped automatically.\n\n%2 frames "
               "were written. Audio reactive animations never repeat; use Duration or Frame Count "
               "for them.")
        .arg(core.recordFramesForPeriods(kLongestPeriodTableFrames, 1))
        .arg(core.recordedFrames.load());
}

namespace {

// One sentence per count, each translated whole, so every language words its own plural.
QString keptFramesText(qint64 frames)
{
    if (frames <= 0)
        return QCoreApplication::translate("ArtNetRecordWindow",
                                           "No whole frame was recorded before.");
    if (frames == 1)
        return QCoreApplication::translate("ArtNetRecordWindow",
                                           "The one whole frame recorded before is kept.");
    return QCoreApplication::translate("ArtNetRecordWindow",
                                       "The %1 whole frames recorded before are kept.")
        .arg(frames);
}

} // namespace

QString layoutSummaryText(const RecordLayoutSummary &layout)
{
    const QString records =
        QCoreApplication::translate("ArtNetRecordWindow", "%1 packet(s), %2 bytes a frame")
            .arg(layout.records)
            .arg(layout.frameBytes);
    // A rate of 0 or less means that none is known, so the text ends after the sizes.
    if (layout.frameRate <= 0)
        return records;
    return QCoreApplication::translate("ArtNetRecordWindow", "%1 at %2 frames per second")
        .arg(records)
        .arg(layout.frameRate);
}

QString recordStopText(const RecordFailure &failure, qint64 keptFrames, QString *detail)
{
    // When two layouts were found to differ although all three figures agree, printing them would
    // show the same text twice. The cases below then say that the universes differ. The caller
    // must pass a valid detail pointer, as it is written without a check.
    const bool sameSizes = failure.earlier.records == failure.came.records
                           && failure.earlier.frameBytes == failure.came.frameBytes
                           && failure.earlier.frameRate == failure.came.frameRate;
    switch (failure.why) {
    case RecordStopReason::EndedByCommand:
        *detail = QString();
        // The reason is already a full sentence in the user's language, so it becomes the message
        // itself and detail stays empty.
        return failure.reason + u' ' + keptFramesText(keptFrames);
    case RecordStopReason::NothingToRecord:
        *detail = QString();
        return QCoreApplication::translate(
            "ArtNetRecordWindow",
            "Nothing was recorded: the patch sends no channel, so there was nothing to write and "
            "no record file was made.");
    case RecordStopReason::OutputChanged:
        *detail = sameSizes
                      ? QCoreApplication::translate(
                            "ArtNetRecordWindow",
                            "The output now sends packets of the same sizes to other universes.")
                      : QCoreApplication::translate(
                            "ArtNetRecordWindow",
                            "The recording began with %1; the output now sends %2.")
                            .arg(layoutSummaryText(failure.earlier),
                                 layoutSummaryText(failure.came));
        return QCoreApplication::translate(
                   "ArtNetRecordWindow",
                   "The recording stopped because the output changed while it ran (another "
                   "patch, other universes or another channel mode); a record file holds one "
                   "layout only.")
               + u' ' + keptFramesText(keptFrames);
    case RecordStopReason::FrameRateChanged:
        *detail = QCoreApplication::translate(
                      "ArtNetRecordWindow",
                      "The recording began at %1 frames per second; the output now runs at %2.")
                      .arg(failure.earlier.frameRate)
                      .arg(failure.came.frameRate);
        return QCoreApplication::translate(
                   "ArtNetRecordWindow",
                   "The recording stopped because the output frame rate changed while it ran; a "
                   "record file holds one frame rate only, or every player would play a part of "
                   "it at the wrong speed.")
               + u' ' + keptFramesText(keptFrames);
    case RecordStopReason::EarlierTakeDiffers:
        // This must be tested first: without records in the earlier file there is no layout to
        // compare or to describe.
        if (failure.earlier.records <= 0)
            *detail = QCoreApplication::translate("ArtNetRecordWindow",
                                                  "The file holds no recording of this kind.");
        else if (sameSizes)
            *detail = QCoreApplication::translate(
                "ArtNetRecordWindow",
                "The earlier take has packets of the same sizes for other universes.");
        else
            *detail = QCoreApplication::translate("ArtNetRecordWindow",
                                                  "Earlier take: %1. This recording: %2.")
                          .arg(layoutSummaryText(failure.earlier), layoutSummaryText(failure.came));
        return QCoreApplication::translate(
            "ArtNetRecordWindow",
            "The recording was not added to the end of the earlier take: that take has another "
            "layout (another patch, frame rate or channel mode), so the file would play "
            "misaligned. Nothing was written; record under another file name.");
    case RecordStopReason::OutputHeld:
        *detail = QCoreApplication::translate(
            "ArtNetRecordWindow",
            "Nothing is sent while the output is held, and a recording never skips time. Start a "
            "new recording once the output runs again.");
        // For this stop the reason field holds the name of the command, as passed to
        // endForHeldOutput, not a sentence.
        return QCoreApplication::translate("ArtNetRecordWindow",
                                           "The recording stopped because \"%1\" holds the output.")
                   .arg(failure.reason)
               + u' ' + keptFramesText(keptFrames);
    case RecordStopReason::ProgramStopped:
        *detail = QCoreApplication::translate(
            "ArtNetRecordWindow",
            "Nothing was sent or recorded while the program could not run, and a recording never "
            "skips time. Start a new recording to go on.");
        // Adding 500 before the division rounds to whole seconds: 2600 ms gives 3. A pause of 300
        // ms would give 0 and is raised to 1.
        return QCoreApplication::translate(
                   "ArtNetRecordWindow",
                   "The computer was paused for %1 s (suspended, or the program was stopped or "
                   "too busy to run); the take ends here.")
                   .arg(std::max<qint64>(1, (failure.stoppedMs + 500) / 1000))
               + u' ' + keptFramesText(keptFrames);
    case RecordStopReason::AppendFailed:
        // Leaves the switch for the general ending below, where the reason is passed on as the
        // detail beside the file name.
        break;
    }
    *detail = failure.reason;
    return QCoreApplication::translate(
               "ArtNetRecordWindow",
               "The recording stopped early because a record file could not be written.")
           + u' ' + keptFramesText(keptFrames);
}

QString noFrameText()
{
    return QCoreApplication::translate(
        "ArtNetRecordWindow",
        "Nothing was recorded: no frame of the output reached the recording while it ran (the "
        "output is held while the patch editor is open), so nothing was written.");
}

QString unfinishedFrameText(int waitedSeconds)
{
    return QCoreApplication::translate(
               "ArtNetRecordWindow",
               "The recording was stopped, but the frame being recorded did not finish within %1 "
               "seconds. The frame count leaves that frame out; the record file may still "
               "receive it.")
        .arg(waitedSeconds);
}

QString recordFilePath(const QString &folder, const QString &fileName)
{
    const QString place = folder.trimmed();
    // An empty folder is refused before the directory test; isDir is also false for a path that
    // does not exist.
    if (place.isEmpty() || !QFileInfo(place).isDir())
        return QString();
    const QString bare = safeBareFileName(fileName);
    // Tested before the extension is appended, since an unusable name would otherwise become a
    // file called just ".hpx".
    if (bare.isEmpty())
        return QString();
    return safePathInFolder(place, bare + QStringLiteral(".hpx"));
}

// Must run before a frame target is stored or applyPeriodDetection is called, because it would
// erase both. It does not touch the recording flag or the last failure; publishRequest replaces
// that failure under the mutex.
void resetRequest(Core &core)
{
    core.recordTargetFrames.store(0);
    core.recordedFrames.store(0);
    core.recordCoveredMs.store(0);
    core.recordFileMs.store(0);
    core.recordEarlierFramesMin.store(0);
    core.recordEarlierFramesMax.store(0);
    core.periodCycleRecording.store(false);
    core.periodCycleShifts.store(0);
    core.periodDetection.store(false);
    core.periodsMatched.store(0);
    core.periodChaotic.store(false);
    // One loop, not zero, is the neutral value, matching the default of PeriodDetection.
    core.periodsWanted.store(1);
    core.periodMinFrames.store(0);
    core.periodMaxFrames.store(0);
    core.outputReach.startTake();
}

void applyPeriodDetection(Core &core, int count)
{
    const PeriodDetection detection = periodDetectionFor(core, count);
    core.periodDetection.store(true);
    core.periodsWanted.store(detection.targetPeriods);
    core.periodMinFrames.store(detection.minPeriodFrames);
    core.periodMaxFrames.store(detection.chaoticLimitFrames);
    // Zero means no frame target, so the length is set by the number of loops alone.
    core.recordTargetFrames.store(0);
}

void publishRequest(Core &core, const RecordStart &start)
{
    {
        // The path and the failure record hold strings, which cannot be stored atomically, so
        // these fields are written under the mutex. It is released before the flag is raised.
        QMutexLocker lock(&core.parameterMutex);
        core.recordFilePath = start.filePath;
        // The old failure must be cleared here: endWithReason keeps a failure that is already set,
        // so a leftover one would be reported as the end of the new take.
        core.recordFailure = {};
        core.recordMode = start.mode;
        core.recordAmount = start.count;
    }
    // Forces the mode into 0 to 4, so a value of 7 is stored as 4 and a negative one as 0.
    core.recordChannelMode.store(std::clamp(start.channelMode, 0, kChannelModeCount - 1));
    core.recordPerGroup.store(start.perGroup);
    core.recordClock.store(0);
    // Gives each published request a new number, raised before the flag so that it is in place
    // when the recording is seen.
    core.recordSerial.fetch_add(1);
    // This store has to stay last. A thread that reads the flag as true with acquire order also
    // sees all the writes above; a field written after it could be missed.
    core.recording.store(true, std::memory_order_release);
}

// Clears only what steers a recording. The frame count, matched loops, chaotic flag and failure
// stay, because framesStatsText and recordStopText are still needed after the end.
void endRequest(Core &core)
{
    core.recording.store(false);
    core.periodCycleRecording.store(false);
    core.periodDetection.store(false);
    core.periodCycleShifts.store(0);
    core.recordTargetFrames.store(0);
}

namespace {

// Ends a running recording for a reason of the program's own; a reason the render thread gave
// first stays (it ended the recording already). False when no recording runs.
bool endWithReason(Core &core, RecordStopReason why, const QString &reason)
{
    if (!core.recording.load())
        return false;
    {
        QMutexLocker lock(&core.parameterMutex);
        // Tested and written under one lock, so a reason set by another thread under the same
        // mutex cannot slip in between and be overwritten.
        if (!core.recordFailure.failed) {
            RecordFailure failure;
            failure.failed = true;
            failure.why = why;
            failure.file = core.recordFilePath;
            failure.reason = reason;
            core.recordFailure = failure;
        }
    }
    qCInfo(lcRecording).noquote() << "[RECORD] The recording was ended:" << reason;
    // Runs after the failure is stored, so whoever sees the recording flag fall already finds the
    // reason. The result is true even when an earlier reason was kept, since a running recording
    // was ended either way.
    endRequest(core);
    return true;
}

} // namespace

void stopRecordingWithReason(Core &core, const QString &reason)
{
    endWithReason(core, RecordStopReason::EndedByCommand, reason);
}

bool endForHeldOutput(Core &core, const QString &command)
{
    return endWithReason(core, RecordStopReason::OutputHeld, command);
}

QString unsentOutputText(const Core &core)
{
    // Both are needed for sending: the output can be switched on while no socket exists.
    if (core.artnetEnabled.load() && core.artnetSocket)
        return QString();
    return QCoreApplication::translate(
        "ArtNetRecordWindow",
        "Art-Net output is off: the frames are recorded into the file but not sent to the "
        "devices.");
}

QString unsentToNodesText(const QList<UnreachedUniverse> &inTake,
                          const QList<UnreachedUniverse> &now, bool running)
{
    // Nodes silent at this moment come first, but only during a recording; once it has ended, the
    // list for the whole take is what counts.
    if (running && !now.isEmpty())
        return QCoreApplication::translate("ArtNetRecordWindow",
                                           "Recorded but not sent, the node does not answer: %1.")
            .arg(unreachedNodesText(now));
    if (inTake.isEmpty())
        return QString();
    const QString nodes = unreachedNodesText(inTake);
    return running ? QCoreApplication::translate(
                         "ArtNetRecordWindow",
                         "Part of this recording was not sent, the node did not answer for a "
                         "while; it answers again: %1.")
                         .arg(nodes)
                   : QCoreApplication::translate(
                         "ArtNetRecordWindow",
                         "The last recording holds universes that were not sent, their node did "
                         "not answer: %1.")
                         .arg(nodes);
}

// Each call adds to the stored count, so it must run once per file and take: a second call would
// count the same frames twice. The error text is optional and is set only on Failed.
HeaderPatch addFramesToGroupHeader(const QString &path, qint64 frames, QString *error)
{
    // Nothing to add (a take that was refused or recorded nothing): the file stays untouched.
    if ((quint64(frames) & 0xFFFFFFFFu) == 0)
        return HeaderPatch::Skipped;
    const QFileInfo info(path);
    // Checked before opening, because opening with ReadWrite would create the missing file.
    if (!info.exists())
        return HeaderPatch::Skipped;
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("not a file");
        return HeaderPatch::Failed;
    }
    if (info.size() < RecordGroupHeader::Size)
        return HeaderPatch::Skipped;
    QFile file(path);
    // Reads the error text of the file when called, so it must be called right after the failing
    // step, before another operation changes that text.
    const auto fail = [&](const QString &what) {
        if (error)
            *error = what + QStringLiteral(": ") + file.errorString();
        return HeaderPatch::Failed;
    };
    if (!file.open(QIODevice::ReadWrite))
        return fail(QStringLiteral("open"));
    const QByteArray header = file.read(RecordGroupHeader::Size);
    if (header.size() != RecordGroupHeader::Size)
        return HeaderPatch::Skipped; // shrank since the size check
    // The count is decoded byte by byte as little-endian, so neither the host's byte order nor the
    // alignment of the buffer matters.
    const auto *at = reinterpret_cast<const uchar *>(header.constData()) + RecordGroupHeader::OffsetFrameCount;
    // Adding in 64 bits keeps the sum from wrapping: 4294967290 plus 10 is 4294967300 and is then
    // capped at 4294967295. In 32 bits it would become 4.
    const quint64 sum = quint64(qFromLittleEndian<quint32>(at)) + (quint64(frames) & 0xFFFFFFFFu);
    const quint32 count = quint32(std::min<quint64>(sum, std::numeric_limits<quint32>::max()));
    uchar bytes[4];
    qToLittleEndian<quint32>(count, bytes);
    // The read above left the position behind the header, so without this seek the four bytes
    // would overwrite recorded data.
    if (!file.seek(RecordGroupHeader::OffsetFrameCount))
        return fail(QStringLiteral("seek"));
    // QFile buffers writes, so the flush is needed for a full disk or a similar failure to show up
    // here and be reported.
    if (file.write(reinterpret_cast<const char *>(bytes), 4) != 4 || !file.flush())
        return fail(QStringLiteral("write"));
    file.close();
    // close returns nothing, so a failure while closing can only be seen through error().
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("close"));
    return HeaderPatch::Patched;
}

QStringList groupFilePaths(const Core &core, const QString &recordFilePath)
{
    QStringList paths;
    for (const Group &group : core.groups) {
        if (group.isAllGroups)
            continue;
        // The path depends only on the record file path and the group's name; a group that yields
        // an empty path is left out.
        const QString path = recordGroupFilePath(recordFilePath, group.name);
        // Groups with one name share one file: its header is finished once.
        if (!path.isEmpty() && !paths.contains(path))
            paths.append(path);
    }
    return paths;
}

QStringList recordFiles(const Core &core, const QString &recordFilePath, bool perGroup)
{
    // Without this check, single-file mode would return a list holding one empty path.
    if (recordFilePath.isEmpty())
        return {};
    return perGroup ? groupFilePaths(core, recordFilePath) : QStringList{recordFilePath};
}

QStringList earlierTakes(const Core &core, const QString &recordFilePath, bool perGroup)
{
    QStringList taken;
    for (const QString &path : recordFiles(core, recordFilePath, perGroup)) {
        const QFileInfo info(path);
        // An existing file of zero bytes does not count as an earlier take, since it holds nothing
        // to append to.
        if (info.exists() && info.size() > 0)
            taken.append(path);
    }
    return taken;
}

qint64 recordedBytes(const QStringList &files)
{
    qint64 bytes = -1;
    for (const QString &path : files) {
        const QFileInfo info(path);
        // The maximum lifts the -1 start value to 0 at the first file found: sizes 100 and 50 give
        // 100, then 150. An existing empty file gives 0, which stays distinct from -1 for no file.
        if (info.exists() && info.isFile())
            bytes = std::max<qint64>(bytes, 0) + info.size();
    }
    return bytes;
}

} // namespace ilo::artnetrecord
