#pragma once

// The one way a video player moves to another place in its file, for every player the program
// drives (a scene's video, the playlist editor's preview, a scheduled playlist's blocks).
//
// This Qt's FFmpeg backend takes a position change of a playing player only while its reader has
// not yet reached the file's end. A short file is read to its end within moments of the start,
// after which such a seek moves the reported position but no new frame comes: the picture stays
// on the frame shown before while the player still says it plays. A paused player seeks as it
// should, so a playing player is paused for the move and plays on from the new place. Call on the
// GUI thread, which owns the players.

#include <QtGlobal>

class QMediaPlayer;

namespace ilo {

void seekVideoPlayer(QMediaPlayer &player, qint64 positionMs);

} // namespace ilo
