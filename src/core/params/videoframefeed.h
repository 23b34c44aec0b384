#pragma once

// How the frames of one video player become the pictures of its place (a scene side, a
// scheduled block, the editor's preview), one way for every player and every file.
//
// The player decodes the file and keeps the time (its position, its loops, its seeks and its
// sound). Its frames are taken on its decoding thread as they come and the newest is converted
// on the feed's own thread (videoFramePicture, at most 1080p); a frame that comes while one is
// converted replaces the one waiting. Nothing queues and the player never waits for the
// conversion: a player holds a few frames whatever it plays (4K at 60 frames a second included),
// and a player that stops lets them go. But this Qt's FFmpeg backend hands over the frames of many
// pixel formats as they are decoded under the name of another format it never converts them to
// (4:4:4 as 4:2:0, 10-bit 4:2:2 and 4:4:4 such as ProRes as P016 with a plane missing, RGB
// planes as packed RGBA), and it ignores a file's rotation. The feed therefore looks at each file
// first (ilo::media::probeVideo, off the GUI thread): where the decoded frames are what the
// player says they are, it takes the player's frames; for every other file the pictures come
// from the render's own decoder (ExportVideoReader, FFmpeg converting every format to RGB),
// which follows the time of the frame the player shows, on a thread of its own. A file that does
// not play at all is told once, with the reason (setUnplayableVideoListener, presets_media.h).

#include <QImage>
#include <QString>

#include <memory>

class QThread;
class QVideoFrame;

namespace ilo {

class VideoFrameSnapshot;

namespace media {
struct VideoStream;
}

class VideoFrameFeed
{
public:
    enum class Route {
        Unknown,      // the file is still being looked at: no picture yet
        PlayerFrames, // the player's own frames
        OwnDecoder,   // the render's decoder, following the player's time
        Unplayable,   // the file does not play: no picture
    };

    explicit VideoFrameFeed(std::shared_ptr<VideoFrameSnapshot> snapshot);
    // Ends the look and the decoder (stop()).
    ~VideoFrameFeed();
    VideoFrameFeed(const VideoFrameFeed &) = delete;
    VideoFrameFeed &operator=(const VideoFrameFeed &) = delete;

    // The player was given this file (empty: none). GUI thread.
    void setFile(const QString &path);
    // A frame the player hands over (an invalid one when it stops). Any thread.
    void frameArrived(const QVideoFrame &frame);
    // Ends the look and the decoder, waiting for them (a tenth of a second at most, a decoder's
    // kill after); the pictures stop until the next file. GUI thread.
    void stop();

    Route route() const;
    // Decoder processes the feed has started for its files so far.
    int decoderStarts() const;

    // Whether this Qt's player hands over the decoded frames of such a stream as what they are.
    static bool playerFramesAreFaithful(const media::VideoStream &stream);
    // The size the own decoder gives a stream's pictures in: the shown picture (after rotation)
    // brought within kVideoPictureBound by a whole factor, even sides.
    static QSize ownDecoderSize(const media::VideoStream &stream);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QThread> m_worker; // looks at the file, then converts or decodes its frames

};

} // namespace ilo
