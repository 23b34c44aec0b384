#include "videoseek.h"

#include <QMediaPlayer>

namespace ilo {

void seekVideoPlayer(QMediaPlayer &player, qint64 positionMs)
{
    if (player.playbackState() != QMediaPlayer::PlayingState) {
        player.setPosition(positionMs);
        return;
    }
    player.pause();
    player.setPosition(positionMs);
    player.play();
}

} // namespace ilo
