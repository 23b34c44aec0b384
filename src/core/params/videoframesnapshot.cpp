#include "videoframesnapshot.h"

#include <QMediaPlayer>
#include <QMutexLocker>
#include <QVideoFrame>
#include <QVideoSink>

namespace ilo {

VideoFrameSnapshot::State VideoFrameSnapshot::state() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}

void VideoFrameSnapshot::setFrame(const QImage &frame)
{
    QMutexLocker lock(&m_mutex);
    m_state.frame = frame;
    ++m_state.frameSerial;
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
                          const std::shared_ptr<VideoFrameSnapshot> &snapshot)
{
    if (!player || !sink || !snapshot)
        return;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, sink,
                     [snapshot](const QVideoFrame &frame) {
                         QImage picture;
                         if (frame.isValid()) {
                             picture = frame.toImage();
                             if (!picture.isNull()
                                 && picture.format() != QImage::Format_ARGB32_Premultiplied)
                                 picture = picture.convertToFormat(
                                     QImage::Format_ARGB32_Premultiplied);
                         }
                         snapshot->setFrame(picture);
                         // The shown frame's own time is the most exact position there is.
                         if (frame.isValid() && frame.startTime() >= 0)
                             snapshot->setPosition(frame.startTime() / 1000);
                     });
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
