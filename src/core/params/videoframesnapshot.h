#pragma once

// What the video player of one place last showed: the newest frame as a picture, the playback
// position, the duration and whether it plays. The player's frames reach it through its feed
// (videoframefeed.h) on the player's own decoding thread, the rest from the player's signals on
// the GUI thread, which owns the players; the render thread and the editor's preview read a copy
// and never touch the player itself. It holds one picture: a newer frame replaces the one before,
// so what waits here is one frame's size whatever the player decodes.

#include <QImage>
#include <QMutex>
#include <QtGlobal>

#include <memory>

class QMediaPlayer;
class QVideoSink;

namespace ilo {

class VideoFrameFeed;

class VideoFrameSnapshot
{
public:
    struct State {
        QImage frame;         // null before the first frame and after the player stopped
        qint64 frameMs = -1;  // where in the file the frame is from; below 0 when not known
        qint64 positionMs = 0;
        qint64 durationMs = 0;
        bool playing = false;
        quint64 frameSerial = 0; // grows with every frame handed in
    };

    // A copy of everything under the lock (the picture is implicitly shared, so this is cheap).
    State state() const;

    void setFrame(const QImage &frame, qint64 frameMs = -1);
    void setPosition(qint64 ms);
    void setDuration(qint64 ms);
    void setPlaying(bool playing);
    // Back to the state before the first frame (players replaced or torn down).
    void clear();

private:
    mutable QMutex m_mutex;
    State m_state;
};

// Keeps `snapshot` up to date with `player`, and `feed` with the frames of `sink`, for as long as
// they live. Call on the GUI thread, which owns the player and the sink; the frames are taken on
// the thread the player hands them over on, one at a time, never queued.
void connectVideoSnapshot(QMediaPlayer *player, QVideoSink *sink,
                          const std::shared_ptr<VideoFrameSnapshot> &snapshot,
                          const std::shared_ptr<VideoFrameFeed> &feed);

} // namespace ilo
