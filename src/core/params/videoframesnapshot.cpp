#include "videoframesnapshot.h"

#include "videoframefeed.h"

#include <QMediaPlayer>
#include <QMutexLocker>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

namespace ilo {

VideoFrameSnapshot::State VideoFrameSnapshot::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

void VideoFrameSnapshot::setFrame(const QImage &frame, qint64 frameMs)
{
    QImage previous;
    QMutexLocker lock(&m_mutex);
    // The picture replaced is let go of outside the lock.
    previous = std::exchange(m_state.frame, frame);
    m_state.frameMs = frame.isNull() ? -1 : frameMs;
    ++m_state.frameSerial;
    lock.unlock();
}

void VideoFrameSnapshot::setPosition(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    m_state.positionMs = ms;
}

void VideoFrameSnapshot::setDuration(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    m_state.durationMs = ms;
}

void VideoFrameSnapshot::setPlaying(bool playing)
{
    QMutexLocker lock(&m_mutex);
    m_state.playing = playing;
}

void VideoFrameSnapshot::clear()
{
    QMutexLocker lock(&m_mutex);
    const quint64 serial = m_state.frameSerial;
    m_state = State();
    m_state.frameSerial = serial + 1;
}

void connectVideoSnapshot(QMediaPlayer *player, QVideoSink *sink,
                          const std::shared_ptr<VideoFrameSnapshot> &snapshot,
                          const std::shared_ptr<VideoFrameFeed> &feed)
{
    if (!player || !sink || !snapshot || !feed)
        return;
    // The sink hands each frame over on the player's decoding thread. Taken there, at once, a
    // frame is converted (or its time passed on) before the next one is decoded; a connection
    // queued to the GUI thread would keep every decoded frame until the GUI got to it, and a
    // player decoding faster than the GUI converts (4K at 60 frames a second) would pile up
    // gigabytes of frames.
    QObject::connect(sink, &QVideoSink::videoFrameChanged, sink,
                     [feed](const QVideoFrame &frame) { feed->frameArrived(frame); },
                     Qt::DirectConnection);
    QObject::connect(player, &QMediaPlayer::positionChanged, player,
                     [snapshot](qint64 ms) { snapshot->setPosition(ms); });
    QObject::connect(player, &QMediaPlayer::durationChanged, player,
                     [snapshot](qint64 ms) { snapshot->setDuration(ms); });
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, player,
                     [snapshot](QMediaPlayer::PlaybackState state) {
                         snapshot->setPlaying(state == QMediaPlayer::PlayingState);
                     });
    snapshot->setPosition(player->position());
    snapshot->setDuration(player->duration());
    snapshot->setPlaying(player->playbackState() == QMediaPlayer::PlayingState);
}

} // namespace ilo
