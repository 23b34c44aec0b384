#pragma once

// The one way a media player is given its file, for every player the program makes (a scene's
// or a playlist block's video, the editor's preview, the simulation's background sound).
//
// This Qt's FFmpeg backend hands a local file's URL to FFmpeg percent-encoded, so a file in a
// folder (or with a name) holding letters beyond ASCII (umlauts, Japanese, an emoji) never opens:
// the player says "Could not open file" and plays black. The player is therefore given the file
// through a descriptor the program opened itself, by its /proc/self/fd name, which is plain
// ASCII whatever the file is called and keeps naming the same file while it is moved or renamed.
// The descriptor belongs to the player (a child object) and is closed when the player is given
// another file or goes. Where there is no /proc, or the file does not open, the player gets the
// file's own URL, and the player reports what it cannot open.
//
// Call on the thread that owns the player (the GUI thread).

#include <QString>

class QMediaPlayer;

namespace ilo {

// Gives `player` the file at `path` (an empty path takes its source away). The player's
// playback state is left to the caller.
void setPlayerFile(QMediaPlayer &player, const QString &path);

// The file last given to `player` through setPlayerFile, as the caller named it; empty when none.
QString playerFile(const QMediaPlayer &player);

} // namespace ilo
