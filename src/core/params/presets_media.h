#pragma once

// Presets of the media sources: a still image, the live screen, a video file and an audio file.
// The video preset owns a registry of players, one set per place that shows the video.

#include "presets.h"
#include "videoframefeed.h"
#include "videoframesnapshot.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace ilo {

struct ImagePreset final : AnimationPreset {
    static constexpr AnimationType kType = 16;
    ImageParams params;
    ImagePreset();
    ~ImagePreset() override;
};

struct LiveScreenPreset final : AnimationPreset {
    static constexpr AnimationType kType = 17;
    LiveScreenParams params;
    // Every live-screen preset has this id, so the library holds at most one.
    static QUuid fixedId();
    LiveScreenPreset();
    ~LiveScreenPreset() override;
};

struct AudioPreset final : AnimationPreset {
    static constexpr AnimationType kType = 119;
    AudioFileSettings settings;
    double durationSec = 0.0;
    QList<double> waveform;
    AudioPreset();
    ~AudioPreset() override;
};

// How often a player given a file that is not there looks for it again, while its place asks.
constexpr int kAwaitedVideoLookMs = 250;
// How long a file may be away before it is told missing and its place shows black.
constexpr int kMissingVideoGraceMs = 1000;

// The players of one place that shows a video ("Main_Left", "Shift_Right", "PLPV_<block id>").
// The players are created, driven and destroyed on the GUI thread only; playersMutex guards the
// four pointers, creationPending and the awaited file against the threads that read them. Every
// player is given its file through ilo::setPlayerFile (playersource.h) and its frames reach the
// snapshot through its feed.
//
// A file that is not there when its player is given it (a copy not yet moved into its place, a
// drive not yet mounted, a file the user brings back) is awaited: while the place keeps asking
// for its players (getInstance), the file is looked for again every kAwaitedVideoLookMs, and
// once it is there the player takes it and plays, as for a new path. Meanwhile the player shows
// what it showed; a file still away after kMissingVideoGraceMs is told missing, once, and the
// player is given it (black) until it comes.
struct VideoInstance {
    std::shared_ptr<QMediaPlayer> player;
    std::shared_ptr<QVideoSink> sink;
    std::shared_ptr<QAudioOutput> audioOutput;
    std::shared_ptr<VideoFrameFeed> feed;
    QString currentPath;
    bool creationPending = false;
    // The file the player was given while it was not there (empty: none), when it is looked
    // for next, when it is told missing, and whether it was.
    QString awaitedPath;
    QDeadlineTimer nextAwaitedLook;
    QDeadlineTimer awaitedGrace;
    bool awaitedTold = false;
    mutable QMutex playersMutex;
    // The player's latest frame and state for readers on other threads; filled on the GUI
    // thread while the players exist. The pointer itself never changes.
    const std::shared_ptr<VideoFrameSnapshot> snapshot = std::make_shared<VideoFrameSnapshot>();

    // The sink under the lock, for callers on other threads that read decoded frames.
    std::shared_ptr<QVideoSink> videoSink() const;

    VideoInstance();
    ~VideoInstance();
    VideoInstance(const VideoInstance &) = delete;
    VideoInstance &operator=(const VideoInstance &) = delete;
};

struct VideoPreset final : AnimationPreset {
    static constexpr AnimationType kType = 118;
    VideoParams params;
    QMap<QString, std::shared_ptr<VideoInstance>> instances;
    mutable QMutex instancesMutex;
    double durationSec = 0.0;
    QList<double> waveform;
    QString extractedAudioPath;

    VideoPreset();
    // Posts the tear-down of every context's players to the GUI thread and empties the registry.
    ~VideoPreset() override;

    // The players of a context once the GUI thread has created them, else empty. The first call
    // for a context requests their creation; later calls start the preset's video when the path
    // changed, or only set the volume. Callable from any thread; never waits.
    std::shared_ptr<VideoInstance> getInstance(const QString &context);
    // Stops (pauses) the context's player when it exists; the context stays registered.
    void stopContext(const QString &context);
    void pauseContext(const QString &context);
};

// Told on the GUI thread when a player is given a video file that is not there: once each time a
// player's source changes to it (a scene side starts showing the video), never per frame. One
// listener for the program (the main window's missing-video notice); an empty one tells nobody.
using MissingVideoListener = std::function<void(const QString &path)>;
void setMissingVideoListener(MissingVideoListener listener);

// Told on the GUI thread when a player's file is there but does not play (cut short, no picture,
// nothing decodes it), with the reason in the program's language: once each time a player is
// given the file. One listener for the program, as above.
using UnplayableVideoListener = std::function<void(const QString &path, const QString &reason)>;
void setUnplayableVideoListener(UnplayableVideoListener listener);
// Tells the listener (GUI thread).
void tellUnplayableVideo(const QString &path, const QString &reason);

} // namespace ilo
