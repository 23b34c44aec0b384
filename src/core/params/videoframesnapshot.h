#pragma once

// What the video player of one place last showed: the newest frame as a picture, the playback
// position, the duration and whether it plays. The GUI thread, which owns the players, fills it
// from their signals; the render thread reads a copy and never touches the player itself.

#include <QImage>
#include <QMutex>
#include <QtGlobal>

#include <memory>

class QMediaPlayer;
class QVideoSink;

namespace ilo {

class VideoFrameSnapshot
{
public:
    struct State {
        QImage frame;         // null before the first frame and after the player stopped
        qint64 positionMs = 0;
        qint64 durationMs = 0;
        bool playing = false;
        quint64 frameSerial = 0; // grows with every frame handed in
    };

    // A copy of everything under the lock (the picture is implicitly shared, so this is cheap).
    State state() const;

    void setFrame(const QImage &frame);
    void setPosition(qint64 ms);
    void setDuration(qint64 ms);
    void setPlaying(bool playing);
    // Back to the state before the first frame (players replaced or torn down).
    void clear();

private:
    mutable QMutex m_mutex;
    State m_state;
};

// Keeps `snapshot` up to date with `player` and the frames of `sink` for as long as both live.
// Call on the GUI thread, which owns both objects; the conversion of frames to pictures runs
// there too.
void connectVideoSnapshot(QMediaPlayer *player, QVideoSink *sink,
                          const std::shared_ptr<VideoFrameSnapshot> &snapshot);

} // namespace ilo
