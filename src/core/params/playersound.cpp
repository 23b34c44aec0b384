/*
 * Gives a player its audio output while the system has a default sound device, and takes the
 * output away when there is none.
 */
#include "playersound.h"

#include "platform/ilolog.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace ilo {

bool attachPlayerSound(QMediaPlayer &player, QAudioOutput *output)
{
    // A null output leaves the player's present one untouched.
    if (!output)
        return false;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        qCDebug(lcCore) << "[Media] no sound device: the player plays without sound";
        player.setAudioOutput(nullptr);
        return false;
    }
    player.setAudioOutput(output);
    return true;
}

} // namespace ilo
