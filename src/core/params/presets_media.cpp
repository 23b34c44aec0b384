#include "presets_media.h"

#include "playersound.h"
#include "playersource.h"
#include "videoseek.h"

#include "platform/framememory.h"
#include "platform/ilolog.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QUrl>
#include <QVideoSink>

#include <type_traits>
#include <utility>

namespace ilo {

namespace {

// The player volume: the parameters' percentage as a fraction (100 is full level).
float playerVolumeOf(const VideoParams &params)
{
    return float(params.volume / 100.0);
}

// Runs the work on the GUI thread, after the work posted before it.
template<class Work>
void postToGuiThread(Work &&work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        qWarning() << Q_FUNC_INFO << "no application object; video player work dropped";
        return;
    }
    QMetaObject::invokeMethod(app, std::forward<Work>(work), Qt::QueuedConnection);
}

// Set and called on the GUI thread only.
UnplayableVideoListener &unplayableVideoListener()
{
    static UnplayableVideoListener listener;
    return listener;
}

void createPlayers(const std::shared_ptr<VideoInstance> &instance)
{
    auto player = std::make_shared<QMediaPlayer>();
    auto sink = std::make_shared<QVideoSink>();
    auto audio = std::make_shared<QAudioOutput>();
    auto feed = std::make_shared<VideoFrameFeed>(instance->snapshot);
    attachPlayerSound(*player, audio.get());
    player->setVideoSink(sink.get());
    instance->snapshot->clear();
    connectVideoSnapshot(player.get(), sink.get(), instance->snapshot, feed);
    // What the player itself cannot open is told, with its own words.
    // A file given while it was not there is missing, whatever the player says of it later.
    QMediaPlayer *const told = player.get();
    const std::weak_ptr<VideoInstance> place = instance;
    QObject::connect(told, &QMediaPlayer::errorOccurred, told,
                     [told, place](QMediaPlayer::Error error, const QString &message) {
                         const QString file = playerFile(*told);
                         if (error == QMediaPlayer::NoError || file.isEmpty()
                             || !QFileInfo(file).isFile())
                             return;
                         if (const auto awaiting = place.lock()) {
                             QMutexLocker lock(&awaiting->playersMutex);
                             if (awaiting->awaitedPath == file)
                                 return;
                         }
                         tellUnplayableVideo(file, message);
                     });
    // The players loop their file without end. This Qt's FFmpeg backend takes the loop count but
    // stops at the file's end, still saying it plays, and the scene would freeze on the last
    // frame: a player that reaches the end while it should loop starts again from the start.
    //
    // The start again waits for the next turn of the event loop. The backend tells the end of
    // the file more than once (one report per stream and renderer, some already queued), and a
    // player sent back to the start from inside the report takes each later report as the end
    // of the new pass: every one sends it to the start again, each move flushes the decoders on
    // the GUI thread, and the reports multiply (thousands a second for a short clip), so the
    // picture keeps returning to its first frame and the GUI thread is taken up by moves. One
    // start again is queued at a time, made only when the player still stands at the end.
    QMediaPlayer *const looping = player.get();
    const auto restartQueued = std::make_shared<bool>(false);
    QObject::connect(looping, &QMediaPlayer::mediaStatusChanged, looping,
                     [looping, restartQueued](QMediaPlayer::MediaStatus status) {
                         if (status != QMediaPlayer::EndOfMedia
                             || looping->loops() != QMediaPlayer::Infinite || *restartQueued)
                             return;
                         *restartQueued = true;
                         QMetaObject::invokeMethod(
                             looping,
                             [looping, restartQueued] {
                                 *restartQueued = false;
                                 if (looping->mediaStatus() != QMediaPlayer::EndOfMedia
                                     || looping->loops() != QMediaPlayer::Infinite)
                                     return;
                                 seekVideoPlayer(*looping, 0);
                                 looping->play();
                             },
                             Qt::QueuedConnection);
                     });

    std::shared_ptr<QMediaPlayer> oldPlayer;
    std::shared_ptr<QVideoSink> oldSink;
    std::shared_ptr<QAudioOutput> oldAudio;
    std::shared_ptr<VideoFrameFeed> oldFeed;
    {
        QMutexLocker lock(&instance->playersMutex);
        oldPlayer = std::exchange(instance->player, player);
        oldSink = std::exchange(instance->sink, sink);
        oldAudio = std::exchange(instance->audioOutput, audio);
        oldFeed = std::exchange(instance->feed, feed);
        instance->creationPending = false;
        instance->awaitedPath.clear();
        instance->awaitedTold = false;
    }
    if (oldFeed)
        oldFeed->stop();
    // The old player no longer speaks for this place: its last signals must not reach the snapshot.
    if (oldSink)
        oldSink->disconnect(oldSink.get());
    if (oldPlayer) {
        oldPlayer->disconnect(oldPlayer.get());
        oldPlayer->stop();
        oldPlayer->setVideoSink(nullptr);
        oldPlayer->setAudioOutput(nullptr);
    }
}

// The instance's players, copied under its lock so that the work below runs without it.
struct Players {
    std::shared_ptr<QMediaPlayer> player;
    std::shared_ptr<QAudioOutput> audioOutput;
    std::shared_ptr<VideoFrameFeed> feed;
};

Players playersOf(const VideoInstance &instance)
{
    QMutexLocker lock(&instance.playersMutex);
    return {instance.player, instance.audioOutput, instance.feed};
}

// Set and called on the GUI thread only.
MissingVideoListener &missingVideoListener()
{
    static MissingVideoListener listener;
    return listener;
}

void setSourceAndPlay(const std::shared_ptr<VideoInstance> &instance, const QString &file,
                      float volume)
{
    const Players players = instance ? playersOf(*instance) : Players();
    if (!players.player || !players.audioOutput) {
        qCDebug(lcCore) << "[VideoDebug] SafeGuard: Player or Audio not ready yet.";
        return;
    }
    QMediaPlayer &player = *players.player;
    if (!file.isEmpty()) {
        const bool there = QFileInfo(file).isFile();
        bool awaited = false;
        bool tell = false;
        {
            QMutexLocker lock(&instance->playersMutex);
            awaited = instance->awaitedPath == file;
            if (there) {
                instance->awaitedPath.clear();
            } else if (!awaited) {
                instance->awaitedPath = file;
                instance->nextAwaitedLook.setRemainingTime(kAwaitedVideoLookMs);
                instance->awaitedGrace.setRemainingTime(kMissingVideoGraceMs);
                instance->awaitedTold = false;
            }
            tell = !there && !instance->awaitedTold && instance->awaitedGrace.hasExpired();
            if (tell)
                instance->awaitedTold = true;
        }
        const auto load = [&] {
            player.stop();
            if (players.feed)
                players.feed->setFile(file);
            setPlayerFile(player, file);
            player.setLoops(QMediaPlayer::Infinite);
            player.play();
        };
        if (there) {
            if (awaited || playerFile(player) != file
                || player.mediaStatus() == QMediaPlayer::NoMedia)
                load();
            else if (player.playbackState() != QMediaPlayer::PlayingState)
                player.play();
        } else if (tell) {
            // A file that was moved or deleted plays as black: it is told, once here, and
            // played once it is there again.
            qWarning().noquote() << "Video file not found:" << file;
            if (missingVideoListener())
                missingVideoListener()(file);
            load();
        }
        // Otherwise the file is awaited, and the player shows what it showed.
    }
    players.audioOutput->setVolume(volume);
}

void setVolume(const std::shared_ptr<VideoInstance> &instance, float volume)
{
    const Players players = playersOf(*instance);
    if (players.player && players.audioOutput)
        players.audioOutput->setVolume(volume);
}

void stopPlayer(const std::shared_ptr<VideoInstance> &instance)
{
    if (const auto player = playersOf(*instance).player)
        player->stop();
    // The player's decoded frames are freed; the heaps keep freed memory for the next frames
    // (platform/framememory.h), so it is handed back once the player's work is over.
    platform::releaseFreedMemorySoon();
}

void pausePlayer(const std::shared_ptr<VideoInstance> &instance)
{
    const auto player = playersOf(*instance).player;
    if (player && player->playbackState() != QMediaPlayer::PausedState)
        player->pause();
}

void tearDown(const std::shared_ptr<VideoInstance> &instance)
{
    std::shared_ptr<QMediaPlayer> player;
    std::shared_ptr<QVideoSink> sink;
    std::shared_ptr<QAudioOutput> audio;
    std::shared_ptr<VideoFrameFeed> feed;
    {
        QMutexLocker lock(&instance->playersMutex);
        player = std::exchange(instance->player, nullptr);
        sink = std::exchange(instance->sink, nullptr);
        audio = std::exchange(instance->audioOutput, nullptr);
        feed = std::exchange(instance->feed, nullptr);
        instance->awaitedPath.clear();
    }
    if (feed)
        feed->stop();
    if (sink)
        sink->disconnect(sink.get());
    if (player) {
        player->disconnect(player.get());
        player->stop();
        setPlayerFile(*player, QString());
        player->setVideoSink(nullptr);
        player->setAudioOutput(nullptr);
    }
    instance->snapshot->clear();
    // The player goes first so that it never outlives the outputs it points to.
    player.reset();
    // The player's decoded frames are freed; the heaps keep freed memory for the next frames
    // (platform/framememory.h), so it is handed back once the player's work is over.
    platform::releaseFreedMemorySoon();
}

bool hasPlayer(const VideoInstance &instance)
{
    QMutexLocker lock(&instance.playersMutex);
    return instance.player != nullptr;
}

} // namespace

ImagePreset::ImagePreset()
{
    type = kType;
    id = QUuid::createUuid();
    name = QStringLiteral("Image");
}

ImagePreset::~ImagePreset() = default;

QUuid LiveScreenPreset::fixedId()
{
    return QUuid(QStringLiteral("{7a1c9e42-5d6b-4f08-9a73-0c5e2b8d1f44}"));
}

LiveScreenPreset::LiveScreenPreset()
{
    type = kType;
    id = fixedId();
    name = QStringLiteral("Live Screen");
}

LiveScreenPreset::~LiveScreenPreset() = default;

AudioPreset::AudioPreset()
{
    type = kType;
    id = QUuid::createUuid();
    name = QStringLiteral("Audio");
}

AudioPreset::~AudioPreset() = default;

VideoInstance::VideoInstance() = default;

VideoInstance::~VideoInstance()
{
    // Drop the player before the sink and the audio output it refers to.
    player.reset();
}

std::shared_ptr<QVideoSink> VideoInstance::videoSink() const
{
    QMutexLocker lock(&playersMutex);
    return sink;
}

VideoPreset::VideoPreset()
{
    type = kType;
    id = QUuid::createUuid();
    name = QStringLiteral("Video");
}

VideoPreset::~VideoPreset()
{
    // On the GUI thread the players go at once. Work posted there may never run: the events
    // still pending when the application object goes are destroyed under Qt's lock of the posted
    // events, and a player destroyed there waits for its decoding thread, which waits for that
    // lock to post an event, so the program would hang as it ends.
    const QCoreApplication *app = QCoreApplication::instance();
    const bool onGuiThread = app && QThread::currentThread() == app->thread();
    QMutexLocker lock(&instancesMutex);
    for (const std::shared_ptr<VideoInstance> &instance : std::as_const(instances)) {
        if (onGuiThread)
            tearDown(instance);
        else
            postToGuiThread([instance] { tearDown(instance); });
    }
    instances.clear();
}

std::shared_ptr<VideoInstance> VideoPreset::getInstance(const QString &context)
{
    QMutexLocker lock(&instancesMutex);
    std::shared_ptr<VideoInstance> &slot = instances[context];
    if (!slot)
        slot = std::make_shared<VideoInstance>();
    const std::shared_ptr<VideoInstance> instance = slot;

    const QString path = params.videoPath;
    bool playerExists = false;
    bool sinkExists = false;
    bool lookAgain = false;
    {
        QMutexLocker fields(&instance->playersMutex);
        playerExists = instance->player != nullptr;
        sinkExists = instance->sink != nullptr;
        if (!playerExists) {
            if (instance->creationPending)
                return nullptr;
            instance->creationPending = true;
        } else if (!path.isEmpty() && instance->awaitedPath == path
                   && instance->nextAwaitedLook.hasExpired()) {
            // The file the player waits for is looked for again, on the GUI thread.
            instance->nextAwaitedLook.setRemainingTime(kAwaitedVideoLookMs);
            lookAgain = true;
        }
    }
    if (!playerExists) {
        postToGuiThread([instance] { createPlayers(instance); });
        return nullptr;
    }

    const float volume = playerVolumeOf(params);
    if (path != instance->currentPath || lookAgain) {
        instance->currentPath = path;
        postToGuiThread([instance, path, volume] { setSourceAndPlay(instance, path, volume); });
    } else {
        postToGuiThread([instance, volume] { setVolume(instance, volume); });
    }
    return sinkExists ? instance : nullptr;
}

void setMissingVideoListener(MissingVideoListener listener)
{
    missingVideoListener() = std::move(listener);
}

void setUnplayableVideoListener(UnplayableVideoListener listener)
{
    unplayableVideoListener() = std::move(listener);
}

void tellUnplayableVideo(const QString &path, const QString &reason)
{
    if (unplayableVideoListener())
        unplayableVideoListener()(path, reason);
}

void VideoPreset::stopContext(const QString &context)
{
    QMutexLocker lock(&instancesMutex);
    const std::shared_ptr<VideoInstance> instance = instances.value(context);
    if (instance && hasPlayer(*instance))
        postToGuiThread([instance] { stopPlayer(instance); });
}

void VideoPreset::pauseContext(const QString &context)
{
    QMutexLocker lock(&instancesMutex);
    const std::shared_ptr<VideoInstance> instance = instances.value(context);
    if (instance && hasPlayer(*instance))
        postToGuiThread([instance] { pausePlayer(instance); });
}

} // namespace ilo
