#pragma once

// What both simulation windows' video export share: the encoder's argument list, the even video
// size, the temporary and default files, the total-time text and saving the finished video over
// its destination.

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/scratchfiles.h"

#include <memory>

namespace simexport {

constexpr int kFps = 30;

// yuv420p needs even sides: both are rounded down to even numbers.
QSize evenSize(QSize size);

// The encoder reads `size` RGBA frames at `fps` from its standard input. With an MP3 the music
// loops as a second input and the output ends with the video. `flipRows` for frames stored bottom
// row first. Every path is one argument.
QStringList encoderArguments(QSize size, int fps, const QString &mp3Path, bool flipRows,
                             const QString &outputPath);

// The encoder's temporary output lives in the folder ilo::simulationTempFolder() under the
// per-user data folder, as an ilo::ScratchFile of the session ("temp_recording_<8 hex>.mp4"):
// each running copy of the program has its own, and a session removes only its own and the
// ones that ended programs left (removeStaleTemporaryRecordings), never another copy's clip in
// progress nor any other file of the folder.
inline constexpr const char *kTemporaryRecordingPrefix = "temp_recording_";
inline constexpr const char *kTemporaryRecordingSuffix = ".mp4";
// A new temporary output for one session (isValid() false, with the reason, when none could be
// made).
std::unique_ptr<ilo::ScratchFile> newTemporaryRecording();
// Removes the temporary outputs that programs which ended left; returns how many.
int removeStaleTemporaryRecordings();
// Where a finished video that reached no destination is kept: a folder of its own beside the
// temporary one, which no session clears.
QString keptRecordingsFolder();
// Moves the finished video `temporary` into the kept folder (into the temporary file's own folder
// when the kept one cannot be made), named after `destination` with `now` added
// ("RecordedSimulation 2025-03-01 18-05-09.mp4", a number added when that exists). Returns the
// kept file, or empty with `error` set when it could not be moved; `temporary` then stays.
QString keepRecording(const QString &temporary, const QString &destination, const QDateTime &now,
                      QString *error = nullptr);
// "RecordedSimulation.mp4" on the desktop, or in the home folder when there is no desktop folder;
// "RecordedSimulation (2).mp4" and so on while that name is taken, so an export that had no
// location chosen never replaces an earlier video.
QString defaultDestination();
// What the "Save Video" dialog proposes: the chosen location `current` while its folder exists,
// otherwise defaultDestination(); always a file name in a folder that exists, never a folder
// (the dialog would offer the folder's name as the file's).
QString proposedDestination(const QString &current);

// "HH:MM:SS.ss" for a length in seconds (75.5 → "00:01:15.50").
QString durationText(double seconds);

// Copies `source` into a file beside `destination` and renames it over the destination, so an
// existing destination is replaced only by a complete copy. False with `error` set on failure;
// the destination is then unchanged.
bool replaceWithCopy(const QString &source, const QString &destination, QString *error = nullptr);

} // namespace simexport
