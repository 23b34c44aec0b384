#pragma once

// The computations behind the Art-Net record window, kept free of widgets: frame targets of the
// length modes, loop detection settings, the texts of the preview and statistics labels, the
// record file names, publishing a record request to the render thread and finishing the frame
// count in the headers of per-group files.

#include "core/model/outputreach.h"
#include "core/model/recording.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class Core;

namespace ilo {

// How long a recording runs.
enum RecordLengthMode : int {
    RecordManual = 0,  // until the operator stops it
    RecordSeconds = 1, // a number of seconds
    RecordPeriods = 2, // a number of seamless animation loops
    RecordFrames = 3,  // a number of frames
};

namespace artnetrecord {

// Loop length used when the shown scene has no known period, in 60-per-second table frames.
constexpr int kDefaultPeriodTableFrames = 600;
// The longest known animation period, in table frames: past it an animation counts as chaotic.
constexpr int kLongestPeriodTableFrames = 1521;
constexpr int kChannelModeCount = 5;

// The period of the selected group's current scene in table frames; 600 when either index is
// invalid or the scene has no period.
int currentScenePeriodTableFrames(const Core &core);
// Frames a length mode records for a count; 0 = no target (manual, and unknown modes).
qint64 targetFramesForMode(const Core &core, int mode, int count);
// Groups that are not the all-groups entry.
int ordinaryGroupCount(const Core &core);
// Loop recording keeps several groups in step only with one ordinary group.
bool periodModeAllowed(const Core &core);

// The loop detection settings of a period recording of count loops.
struct PeriodDetection {
    int targetPeriods = 1;
    qint64 minPeriodFrames = 2;
    qint64 chaoticLimitFrames = 0;
};
PeriodDetection periodDetectionFor(const Core &core, int count);

// "hh:mm:ss.zzz"; the hours grow past two digits.
QString formatDuration(qint64 ms);
// "0.00 B", "1.50 KB", "1.00 MB", "x.xx GB".
QString formatFileSize(qint64 bytes);
// Suffix of the count box for a length mode.
QString countSuffix(int mode);
// The frames label before a recording (autoShift: automatic scene shifting is on).
QString targetPreviewText(const Core &core, int mode, int count, bool autoShift);
// The frames label during and after a recording; windowTarget is the target taken at the start.
// A recording added to the end of earlier takes also says what the files hold now.
QString framesStatsText(const Core &core, qint64 windowTarget);
// "Duration: ..." for the time the take's file holds: its frames at the take's frame rate.
QString durationStatsText(const Core &core);
// The text of the message shown once when a period recording gave up on a chaotic animation.
QString chaoticStopText(const Core &core);

// The message of a recording the render thread ended before it was asked to, by the reason it
// ended (a failed append, nothing to record, a changed output, an earlier take of another
// layout), with keptFrames the whole frames the files hold. `detail` gets what belongs beside the
// file's name: the system's reason, or the layouts that did not fit.
QString recordStopText(const RecordFailure &failure, qint64 keptFrames, QString *detail);
// "12 packet(s), 6264 bytes a frame" (and "at 33 frames per second" where the file names it).
QString layoutSummaryText(const RecordLayoutSummary &layout);
// What the window says when a recording ended without a reason and without a single frame.
QString noFrameText();
// What the window says when the frame in flight at a stop did not end within waitedSeconds.
QString unfinishedFrameText(int waitedSeconds);

// The record file for a typed file name in a folder (chosen with "..." or typed, pasted or dropped
// into the field, spaces around it dropped): the bare, safe form of the name with ".hpx"
// appended, inside the folder; empty when no usable name remains or the folder is not one that
// exists.
QString recordFilePath(const QString &folder, const QString &fileName);

// Everything a recording needs besides the frame target, as chosen in the window.
struct RecordStart {
    QString filePath;
    int mode = RecordManual;
    int count = 10;
    int channelMode = 0;
    bool perGroup = false;
};

// Clears the request and its results (step before the length mode is applied).
void resetRequest(Core &core);
// Fills the loop detection fields for count loops; the frame target is cleared.
void applyPeriodDetection(Core &core, int count);
// Writes the remaining fields of the request, clears the clock and publishes it: the render thread
// reads the request without a lock, so every field is written before recording is raised (release).
void publishRequest(Core &core, const RecordStart &start);
// Ends the request as the window does when the operator stops or the renderer finished.
void endRequest(Core &core);
// Ends a running recording because of a command of the program (a patch rebuilt, another
// project, shifting switched off): `reason` (in the user's language) is kept as the recording's
// end reason unless an earlier one was, and the record window tells it, with the whole frames
// kept, once it has finished the files. Nothing happens while no recording runs.
void stopRecordingWithReason(Core &core, const QString &reason);
// What the record window says while a recording runs without reaching the wire (Art-Net output
// off): the frames are recorded but not sent. Empty while the output sends.
QString unsentOutputText(const Core &core);
// What the record window says of the universes a recording holds that did not reach their node
// (it did not answer; Core::outputReach): while the recording runs, those that do not reach it
// now (`now`), or, once every node answers again, that part of the take was not sent; after it
// until the next start, every universe of the take that was not sent (`inTake`). Empty when
// every universe was sent.
QString unsentToNodesText(const QList<UnreachedUniverse> &inTake,
                          const QList<UnreachedUniverse> &now, bool running);
// Ends a running recording because `command` (its name as the user sees it) is about to hold the
// output: nothing would be sent while it does, and the file would skip that time unnoticed. The
// Record window says so, with the frames kept, as for a recording the render thread ended. False
// when no recording runs.
bool endForHeldOutput(Core &core, const QString &command);

// Outcome of adding the recorded frames to one group file's header.
enum class HeaderPatch {
    Patched,
    Skipped, // missing, empty or shorter than a header: left as it is
    Failed,  // not a file, or could not be opened or written
};
// Adds frames (its low 32 bits; the sum stops at the largest count) to the 32-bit little-endian
// frame count at byte 8 of the 143-byte header, rewriting only those 4 bytes.
HeaderPatch addFramesToGroupHeader(const QString &path, qint64 frames, QString *error = nullptr);

// The per-group files of a recording that are finished: one per ordinary group.
QStringList groupFilePaths(const Core &core, const QString &recordFilePath);

// The files a recording would write (the record file, or in per-group mode every group's file)
// that exist already and hold something: a new recording is appended to them.
QStringList earlierTakes(const Core &core, const QString &recordFilePath, bool perGroup);

// The files a recording writes: the record file, or in per-group mode every group's file (the
// record file itself is never written then). Taken when the recording starts: a recording keeps
// the groups it began with (a patch with others ends it).
QStringList recordFiles(const Core &core, const QString &recordFilePath, bool perGroup);

// Bytes in the files of a recording; -1 while none of them exists.
qint64 recordedBytes(const QStringList &files);

} // namespace artnetrecord
} // namespace ilo
