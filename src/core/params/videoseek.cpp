/*
 * Moves a player within its looping file, first folding the target into one pass using the
 * duration the player itself reports.
 */
#include "videoseek.h"

#include <QMediaPlayer>

#include <algorithm>
#include <cstdlib>

namespace ilo {

qint64 placeInLoopedFile(qint64 ms, qint64 durationMs)
{
    if (durationMs <= 0 || ms <= durationMs)
        return ms;
    return ms % durationMs;
}

qint64 distanceInLoopedFile(qint64 a, qint64 b, qint64 durationMs)
{
    const qint64 apart = std::abs(a - b);
    if (durationMs <= 0 || apart > durationMs)
        return apart;
    // In a 10000 ms file, 9500 and 500 are 9000 apart directly but 1000 across the end.
    return std::min(apart, durationMs - apart);
}

void seekVideoPlayer(QMediaPlayer &player, qint64 positionMs)
{
    positionMs = placeInLoopedFile(positionMs, player.duration());
    if (player.playbackState() != QMediaPlayer::PlayingState) {
        player.setPosition(positionMs);
        return;
    }
    player.pause();
    player.setPosition(positionMs);
    player.play();
}

} // namespace ilo
