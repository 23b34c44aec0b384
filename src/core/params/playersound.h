#pragma once

// The one way a media player is given its sound, for every player the program makes (a scene's
// or a playlist block's video, the simulation's background sound).
//
// This Qt's FFmpeg backend plays a file's sound on the system's default sound device as soon as
// the player has an audio output, and on a computer without any sound device (an installation
// PC often has none) it writes the first decoded samples to a device that was never opened, and
// the program crashes. A player is therefore given its audio output only while the system lists
// a sound device; without one it plays the picture in silence and the output object, kept by the
// caller, still takes volume and mute settings. Call on the GUI thread, which owns the players.

class QAudioOutput;
class QMediaPlayer;

namespace ilo {

// Attaches `output` to `player` when the system has a sound device; returns whether it did.
bool attachPlayerSound(QMediaPlayer &player, QAudioOutput *output);

} // namespace ilo
