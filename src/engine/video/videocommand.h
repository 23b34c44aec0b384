#pragma once

// The render thread asks for video player changes (play, pause, seeks, volume) as numbered
// commands; the GUI thread carries them out on the shared players with this.

#include <QtGlobal>

class QMediaPlayer;

namespace ilo {

// Command numbers as FrameRendererThread::VideoCommand sends them.
enum class VideoPlayerCommand : int {
    Play = 0,
    Pause = 1,
    Seek = 2,
    SeekToStart = 3,
    SeekToEnd = 4,
    SkipForward = 5,
    SkipBackward = 6,
    SetVolume = 7,
};

// Seconds skipped by SkipForward / SkipBackward.
constexpr qint64 kVideoSkipMs = 10000;

// Carries out one command on the player (GUI thread). `value` is the position in milliseconds
// for Seek and the volume in percent for SetVolume. Unknown numbers do nothing.
void executeVideoCommand(QMediaPlayer &player, int command, qint64 value);

} // namespace ilo
