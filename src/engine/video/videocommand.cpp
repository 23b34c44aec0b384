/*
 * Carries out one numbered request on the player it is given. Jumps go through seekVideoPlayer,
 * while play, pause and volume are passed on only when they differ from the player's present
 * state.
 */
#include "videocommand.h"

#include "core/params/videoseek.h"

#include <QAudioOutput>
#include <QMediaPlayer>

#include <algorithm>

namespace ilo {

void executeVideoCommand(QMediaPlayer &player, int command, qint64 value)
{
    switch (VideoPlayerCommand(command)) {
    case VideoPlayerCommand::Play:
        if (player.playbackState() != QMediaPlayer::PlayingState)
            player.play();
        return;
    case VideoPlayerCommand::Pause:
        if (player.playbackState() != QMediaPlayer::PausedState)
            player.pause();
        return;
    case VideoPlayerCommand::Seek:
        seekVideoPlayer(player, value);
        return;
    case VideoPlayerCommand::SeekToStart:
        seekVideoPlayer(player, 0);
        return;
    case VideoPlayerCommand::SeekToEnd:
        if (player.duration() > 0)
            seekVideoPlayer(player, player.duration());
        return;
    // At 55000 ms of 60000 the sum 65000 is cut to 60000. With a duration of 0 the cut would send
    // the player back to the start, so nothing happens then.
    case VideoPlayerCommand::SkipForward:
        if (player.duration() > 0)
            seekVideoPlayer(player, std::min(player.position() + kVideoSkipMs, player.duration()));
        return;
    case VideoPlayerCommand::SkipBackward:
        // From 4000 ms the difference is -6000, which is raised to 0.
        seekVideoPlayer(player, std::max<qint64>(player.position() - kVideoSkipMs, 0));
        return;
    case VideoPlayerCommand::SetVolume:
        // A player may have no audio output; 75 percent becomes 0.75.
        if (QAudioOutput *output = player.audioOutput()) {
            const float volume = float(value) / 100.0f;
            if (!qFuzzyCompare(output->volume(), volume))
                output->setVolume(volume);
        }
        return;
    }
}

} // namespace ilo
