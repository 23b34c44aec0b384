#pragma once

// The one way a video player moves to another place in its file, for every player the program
// drives (a scene's video, the playlist editor's preview, a scheduled playlist's blocks).
//
// This Qt's FFmpeg backend takes a position change of a playing player only while its reader has
// not yet reached the file's end. A short file is read to its end within moments of the start,
// after which such a seek moves the reported position but no new frame comes: the picture stays
// on the frame shown before while the player still says it plays. A paused player seeks as it
// should, so a playing player is paused for the move and plays on from the new place. A place past
// the file's end is taken as the same place of a later pass (`placeInLoopedFile`). Call on the GUI
// thread, which owns the players.

#include <QtGlobal>

class QMediaPlayer;

namespace ilo {

void seekVideoPlayer(QMediaPlayer &player, qint64 positionMs);

// Every player loops its file, so a time past the file's end is the same place in a later pass:
// the place `ms` after the start of the first pass, within a file of `durationMs` (a time within
// the file, or with the duration not known yet, is kept). A show or preview that asks for the
// time of a block longer than its clip asks for this place; asked for the time itself, the
// player would be sent past its end, start again, and be sent there again.
qint64 placeInLoopedFile(qint64 ms, qint64 durationMs);

// How far apart two places of a looping file are, the shorter way round its end.
qint64 distanceInLoopedFile(qint64 a, qint64 b, qint64 durationMs);

} // namespace ilo
