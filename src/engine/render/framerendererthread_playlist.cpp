// Scheduled playlist playback: while the project plays from scheduling and the playlist editor is
// hidden, every pass of the loop plays the playlist the scheduling page handed over.

#include "framerendererthread.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "core/params/videoseek.h"
#include "engine/playlist/blockeffects.h"
#include "engine/playlist/playlistlayer.h"
#include "engine/playlist/playlistpicture.h"

#include <QDateTime>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ilo {

// Wraps a running clock into the playlist's length, giving a place from 0 up to but not including
// the total. With a total of 60, a clock of 125 gives 5 and a clock of -10 gives 50.
double playlistPosition(double clockSec, double totalDurationSec)
{
    // Written as a negated comparison so that a NaN duration is caught along with zero and
    // negative ones; fmod would otherwise return NaN.
    if (!(totalDurationSec > 0.0) || !std::isfinite(clockSec))
        return 0.0;
    double t = std::fmod(clockSec, totalDurationSec);
    // fmod keeps the sign of the clock, so a time before zero comes out negative and is moved up
    // by one whole length.
    if (t < 0.0)
        t += totalDurationSec;
    return t;
}

} // namespace ilo

namespace {

constexpr int kVideoSeekToleranceMs = 150;
constexpr qint64 kVideoSeekRepeatMs = 500; // a seek asked of the GUI thread needs time to land

} // namespace

// Replaces the whole playlist and starts its clock again from zero. The raised flag makes the next
// playlist pass rebuild the audio engines and drop the kept animations and pictures.
void FrameRendererThread::updatePlaylistData(const HpnPlaylistData &data)
{
    // The copy is made before the mutex is taken, so a pass waiting for the lock waits only for
    // the pointer to be swapped.
    auto snapshot = std::make_shared<const HpnPlaylistData>(data);
    QMutexLocker lock(&m_playlistMutex);
    m_playlist = std::move(snapshot);
    m_playlistClock.restart();
    m_audioReloadRequested.store(true);
}

// A running pass may still be reading the current snapshot, so it is never changed in place: a
// copy gets the new groups and takes its place. Clock and audio run on, unlike after
// updatePlaylistData. Without a playlist nothing happens.
void FrameRendererThread::updatePlaylistLedPlaces(const QList<HpnGroupData> &groups)
{
    QMutexLocker lock(&m_playlistMutex);
    if (!m_playlist)
        return;
    auto snapshot = std::make_shared<HpnPlaylistData>(*m_playlist);
    snapshot->groups = groups;
    m_playlist = std::move(snapshot);
}

// Swaps in a changed copy as updatePlaylistLedPlaces does. An unchanged set returns early and
// saves copying the playlist.
void FrameRendererThread::updatePlaylistSilentBlocks(const QSet<QUuid> &blocks)
{
    QMutexLocker lock(&m_playlistMutex);
    if (!m_playlist || m_playlist->silentBlocks == blocks)
        return;
    auto snapshot = std::make_shared<HpnPlaylistData>(*m_playlist);
    snapshot->silentBlocks = blocks;
    m_playlist = std::move(snapshot);
}

// While a clock is set it replaces the built-in timer; an empty function brings the timer back.
// The clock is called with m_playlistMutex held, so it should return quickly and not call back
// into methods that take that mutex.
void FrameRendererThread::setPlaylistClock(std::function<double()> clock)
{
    QMutexLocker lock(&m_playlistMutex);
    m_playlistClockOverride = std::move(clock);
}

// The caller must hold m_playlistMutex, which guards both the override and the timer. The result
// is in seconds and not yet wrapped to the playlist's length.
double FrameRendererThread::playlistClockSecLocked() const
{
    if (m_playlistClockOverride)
        return m_playlistClockOverride();
    return m_playlistClock.isValid() ? double(m_playlistClock.elapsed()) / 1000.0 : 0.0;
}

// Works from the live clock even while an export runs; lastPlaylistTime gives the place the last
// pass really drew.
double FrameRendererThread::playlistPositionNow() const
{
    QMutexLocker lock(&m_playlistMutex);
    if (!m_playlist || !m_playlistClock.isValid())
        return 0.0;
    return ilo::playlistPosition(playlistClockSecLocked(), m_playlist->totalDurationSec);
}

// Decides whether this pass plays the playlist and handles the change into or out of that mode.
// The decision is made under the mutex, the reactions to it after the lock is released.
bool FrameRendererThread::choosePlaylistMode()
{
    bool playlist = false;
    {
        QMutexLocker lock(&m_playlistMutex);
        playlist = m_core->playFromScheduling.load() && m_playlist && m_playlist->valid
            && !m_core->playlistEditorVisible.load();
    }
    // Only a change of mode acts here. Leaving stops the engines, since no playlist pass follows
    // that would pause them; entering asks for a reload because leaving had emptied them.
    if (m_wasPlaylistMode && !playlist)
        clearPlaylistAudio();
    else if (!m_wasPlaylistMode && playlist)
        m_audioReloadRequested.store(true);
    m_wasPlaylistMode = playlist;
    m_sendsPlaylist.store(playlist);
    // exchange returns the previous value, so the signal goes out only when the mode differs from
    // what was last announced.
    if (m_playsSchedule.exchange(playlist) != playlist)
        emit scheduledPlaybackChanged(playlist);
    return playlist;
}

std::array<double, 3> FrameRendererThread::playlistAudioLevels() const
{
    QMutexLocker lock(&m_playlistLevelsMutex);
    return m_playlistLevels;
}

std::array<double, 3> FrameRendererThread::playlistAudioPeaks() const
{
    QMutexLocker lock(&m_playlistLevelsMutex);
    return m_playlistPeaks;
}

// The wrapped place of the last playlist pass in seconds, taken from the export clock when that
// pass was exporting.
double FrameRendererThread::lastPlaylistTime() const
{
    QMutexLocker lock(&m_playlistLevelsMutex);
    return m_lastPlaylistTime;
}

// Builds one engine for each audio block whose file loads, keyed by block id. A block with a
// missing preset or an unreadable file gets no engine and stays silent. Nothing starts here:
// updatePlaylistAudioLevels starts an engine once its block is due.
void FrameRendererThread::reloadPlaylistAudio(const HpnPlaylistData &playlist)
{
    clearPlaylistAudio();
    for (const ilo::AnimationBlockParams &block : playlist.blocks) {
        const auto it = m_core->presetLibrary.find(block.presetId);
        if (it == m_core->presetLibrary.end() || !it->second
            || it->second->type != Core::AudioPreset::kType)
            continue;
        const auto *preset = static_cast<const Core::AudioPreset *>(it->second.get());
        QString path;
        {
            // The path is copied under the lock and the file is loaded after it is released, so a
            // slow load does not hold up other users of the parameters.
            QMutexLocker lock(&m_core->parameterMutex);
            path = preset->settings.audioFilePath.isEmpty() ? preset->filePath
                                                            : preset->settings.audioFilePath;
        }
        auto engine = std::make_unique<AudioPlaybackEngine>();
        if (engine->loadFile(path))
            m_playlistAudio[block.blockId] = std::move(engine);
    }
}

void FrameRendererThread::clearPlaylistAudio()
{
    for (auto &[id, engine] : m_playlistAudio)
        engine->pause();
    m_playlistAudio.clear();
}

// Starts and pauses the engines to match t, then turns the spectrum of the audible block into
// three smoothed levels that the animations read through playlistAudioLevels.
void FrameRendererThread::updatePlaylistAudioLevels(const HpnPlaylistData &playlist, double t)
{
    bool audible = false;
    AudioFrameData raw;
    for (auto &[id, engine] : m_playlistAudio) {
        const ilo::AnimationBlockParams *block = nullptr;
        for (const ilo::AnimationBlockParams &b : playlist.blocks)
            if (b.blockId == id) {
                block = &b;
                break;
            }
        const double start = block ? block->startTime.toSeconds() : 0.0;
        // The end is exclusive, so of two blocks that meet at 10 s only the second is audible at
        // exactly 10.
        if (block && start <= t && t < start + block->duration.toSeconds()) {
            if (!engine->isPlaying()) {
                // Seeks only when starting; after that the engine runs by itself. A block starting
                // at 10 s with a trim of 2 s is entered at t = 13 at second 5 of its file.
                engine->seek(t - start + block->trimStartSec);
                engine->play();
            }
            raw = engine->getCurrentSpectrum(); // a later audible block replaces an earlier one
            audible = true;
        } else if (engine->isPlaying()) {
            engine->pause();
        }
    }
    const double rawLevels[3] = {raw.low, raw.mid, raw.high};
    QMutexLocker lock(&m_playlistLevelsMutex);
    for (int band = 0; band < 3; ++band) {
        double normalised = 0.0;
        if (audible) {
            double &peak = m_playlistPeaks[size_t(band)];
            // The peak follows a louder value at once and otherwise sinks by 0.5 % a pass, so
            // quiet passages slowly regain range. With a peak of 0.8 and a raw value of 0.4 it
            // becomes 0.796 and the level about 0.503. The floor of 0.001 keeps silence from
            // dividing by zero.
            peak = rawLevels[band] > peak ? rawLevels[band] : 0.995 * peak;
            peak = std::max(peak, 0.001);
            normalised = rawLevels[band] / peak;
        }
        // Each pass moves the level 40 % of the way to the new value: from 0 towards 1 it goes
        // 0.4, 0.64, 0.784. With nothing audible the target is 0 and the level fades out instead
        // of dropping.
        m_playlistLevels[size_t(band)] = 0.4 * normalised + 0.6 * m_playlistLevels[size_t(band)];
    }
}

// Draws one block at playlist time t, before placement and blending. The context key selects the
// video player and its seek timing. A null picture means there is nothing to draw; perPosition is
// overwritten only by presets that colour the LED positions directly.
QImage FrameRendererThread::playlistBlockPicture(const ilo::AnimationBlockParams &block,
                                                 const QString &contextKey, double t,
                                                 const QSize &groupSize,
                                                 const QList<QVector3D> &positions,
                                                 QList<QColor> &perPosition)
{
    const QSize size = PlaylistLayer::contentSize(block.layerTransform, groupSize);
    const double local =
        BlockEffects::localTime(t, block.startTime.toSeconds(), block.trimStartSec);
    const auto it = m_core->presetLibrary.find(block.presetId);
    if (it == m_core->presetLibrary.end() || !it->second)
        return QImage();
    ilo::AnimationPreset *preset = it->second.get();
    // Starts transparent so that a video without a player or frame, or an image that is not ready,
    // covers nothing below it.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    if (preset->type == Core::VideoPreset::kType) {
        auto *video = static_cast<Core::VideoPreset *>(preset);
        QString path;
        {
            QMutexLocker lock(&m_core->parameterMutex);
            path = video->params.videoPath;
        }
        QImage frame;
        if (m_passExporting) {
            // The prefix keeps these readers apart from the "live|" ones of the scene videos. The
            // block id gives each block its own reader, so two blocks in one group do not pull a
            // shared reader back and forth.
            frame = exportVideoFrame(QStringLiteral("pl|") + contextKey + QLatin1Char('|')
                                         + block.blockId.toString(),
                                     path, local);
        } else if (const auto instance = video->getInstance(contextKey)) {
            // The players belong to the GUI thread: seeks and starts travel as queued commands.
            // The pass notes the player it draws from; the one it leaves is paused after it.
            m_playlistPlayers.note(preset->id, contextKey);
            const ilo::VideoFrameSnapshot::State state = instance->snapshot->state();
            const qint64 target = ilo::placeInLoopedFile(qint64(local * 1000.0), state.durationMs);
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            // The default of -500 lets the first request for a context pass the repeat check at
            // once.
            const qint64 last = m_playlistVideoSeekMs.value(contextKey, -kVideoSeekRepeatMs);
            // A seek needs both a drift above 150 ms and 500 ms since the last request, as the
            // snapshot shows the new position only later. The test for now < last covers a system
            // clock set back, which would otherwise block seeks until it caught up.
            if (ilo::distanceInLoopedFile(state.positionMs, target, state.durationMs)
                    > kVideoSeekToleranceMs
                && (now - last >= kVideoSeekRepeatMs || now < last)) {
                m_playlistVideoSeekMs.insert(contextKey, now);
                emit videoCommandRequested(preset->id, contextKey, VideoSeekMs, target);
            }
            // Asked again on each pass until the snapshot reports the player as playing.
            if (!state.playing)
                emit videoCommandRequested(preset->id, contextKey, VideoPlay, 0);
            frame = state.frame;
        }
        if (!frame.isNull())
            picture = frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else if (preset->type == Core::ImagePreset::kType) {
        QString path;
        {
            QMutexLocker lock(&m_core->parameterMutex);
            path = static_cast<const Core::ImagePreset *>(preset)->params.imagePath;
        }
        const QImage shown = m_pictureFiles.picture(path, size, pictureWait());
        if (!shown.isNull())
            picture = shown;
    } else {
        // The block plays its library preset as the preset is now: the animation kept for the
        // block lives on only while the preset's settings stay as they were when it was made.
        const quint64 version = preset->settingsVersion();
        // Kept by block rather than by preset, so two blocks that use the same preset each have an
        // animation with its own state.
        PlaylistBlockAnimation &kept = m_playlistAnimations[block.blockId];
        if (!kept.animation || kept.presetVersion != version) {
            kept.animation = std::shared_ptr<IAnimation>(m_hooks.makePresetAnimation(*preset));
            kept.presetVersion = version;
        }
        const std::shared_ptr<IAnimation> animation = kept.animation;
        if (animation) {
            AudioFrameData audio;
            // Other presets get the default audio data. The levels are those
            // updatePlaylistAudioLevels stored earlier in this same pass.
            if (m_core->audioReactive.load() || Core::isAudioAnimationType(preset->type)) {
                const std::array<double, 3> levels = playlistAudioLevels();
                audio.low = levels[0];
                audio.mid = levels[1];
                audio.high = levels[2];
            }
            if (ilo::playlistpicture::takesVolumeColours(preset->type)) {
                QList<QColor> colors;
                animation->render3DVolume(positions, colors, local, audio);
                // An empty result leaves perPosition as it was, so a group without direct colours
                // is sampled from its picture instead.
                if (!colors.isEmpty())
                    perPosition = colors;
            }
            picture = animation->renderFrame(size, local, 1.0, audio);
        }
    }
    if (picture.isNull())
        return picture;
    // The filter comes first and the frame edit works on its result, so swapping the two would
    // change the picture.
    picture = IAnimation::applyFilter(picture, block.filterParams);
    return m_hooks.frameEdit(picture, size, block.frameEditParams);
}

void FrameRendererThread::publishGroupColors(const ilo::Group &group, const QList<QColor> &colors)
{
    const auto target = m_targets.target(group.id);
    if (target && target->showsColors())
        target->publishColors(colors);
}

// Draws one pass: takes the snapshot, finds the place t, plans which blocks draw, composes a
// picture for each group, reads the LED colours from it and publishes them. A live pass also sends
// them out; an export pass does not.
void FrameRendererThread::renderPlaylistMode()
{
    Core &core = *m_core;
    const RecordingPass pass(*this);
    if (core.groups.isEmpty())
        return;

    // The pass works on the snapshot it took: a new playlist handed over meanwhile waits for the
    // next pass.
    std::shared_ptr<const HpnPlaylistData> snapshot;
    double clockSec = 0.0;
    {
        // Playlist and clock are read under one lock, so a fresh playlist is never paired with the
        // time of the one before it.
        QMutexLocker lock(&m_playlistMutex);
        snapshot = m_playlist;
        clockSec = playlistClockSecLocked();
    }
    if (!snapshot)
        return;
    const HpnPlaylistData &playlist = *snapshot;
    // The flag is cleared before the work starts, so a request raised while the reload runs stays
    // set for the next pass.
    if (m_audioReloadRequested.exchange(false)) {
        reloadPlaylistAudio(playlist);
        m_playlistAnimations.clear();
        m_pictureFiles.clear();
    }
    if (!(playlist.totalDurationSec > 0.0))
        return;
    const QSize wanted = Core::getResolutionSize(core.resolution.load());
    if (wanted.isValid() && wanted != m_renderSize)
        m_renderSize = wanted;
    // Every playlist group's picture has the one size the preview and the export use.
    const QSize groupSize = ilo::playlistpicture::groupPictureSize(core.resolution.load());

    const bool exporting = m_passExporting;
    // An export counts from its own offset instead of the live clock: with an offset of 50 s, 15 s
    // of export and a total of 60 s, t is 5.
    const double t = ilo::playlistPosition(
        exporting ? m_playlistExportOffset + (m_passExportClock - m_exportClockOrigin) : clockSec,
        playlist.totalDurationSec);
    {
        QMutexLocker lock(&m_playlistLevelsMutex);
        m_lastPlaylistTime = t;
    }
    updatePlaylistAudioLevels(playlist, t);

    // Which blocks draw what at t.
    QList<BlockEffects::BlockTiming> timings;
    for (int i = 0; i < playlist.blocks.size(); ++i) {
        const ilo::AnimationBlockParams &block = playlist.blocks.at(i);
        // Audio presets are heard but not drawn, so they get no timing; neither do blocks without
        // a group.
        const auto preset = core.presetLibrary.find(block.presetId);
        if (preset == core.presetLibrary.end() || !preset->second || preset->second->isAudioSource
            || block.groupIndex < 0)
            continue;
        BlockEffects::BlockTiming timing;
        // The index into playlist.blocks, not into timings: skipped blocks make the two differ,
        // and the jobs look up their block by it.
        timing.blockIndex = i;
        timing.layer = block.layerIndex;
        timing.group = block.groupIndex;
        timing.start = block.startTime.toSeconds();
        timing.end = block.endTime().toSeconds();
        timing.active = true;
        timing.introEffect = block.inEffect;
        timing.introSeconds = block.inDurationSec;
        timing.outroEffect = block.outEffect;
        timing.outroSeconds = block.outDurationSec;
        timing.transitionEffect = block.transitionEffect;
        timing.transitionSeconds = block.transitionDurationSec;
        timings.append(timing);
    }
    // Blocks name their group by its index in core.groups, which is the g of the loop below. Jobs
    // for an index beyond the last group are never picked up.
    QHash<int, QList<BlockEffects::RenderJob>> jobsByGroup;
    for (const BlockEffects::RenderJob &job : BlockEffects::planJobs(timings, t))
        jobsByGroup[job.group].append(job);

    QMap<QString, QImage> frames;
    QMap<QString, QRectF> rects;
    // Every group's colours one after another, as the all-groups entry lists the LEDs.
    QList<QColor> everyGroup;
    ilo::UniverseMap &map = m_universes;
    ilo::beginUniverseFrame(map);
    const int groupCount = int(core.groups.size());
    for (int g = 0; g < groupCount; ++g) {
        const ilo::Group &group = core.groups.at(g);
        QList<QVector3D> positions;
        appendGroupLedCoordinates(group, positions);
        const ilo::HpnGroupData *placement = nullptr;
        // Placements are matched by name, unlike the jobs, and the first match counts. A group
        // without one still gets a picture but no rectangle.
        for (const ilo::HpnGroupData &candidate : playlist.groups)
            if (candidate.groupName == group.name) {
                placement = &candidate;
                break;
            }
        QList<BlockEffects::RenderJob> jobs = jobsByGroup.value(g);
        // Lowest layer first. The sort is stable so that jobs on one layer keep the order planJobs
        // gave them.
        std::stable_sort(jobs.begin(), jobs.end(),
                  [](const BlockEffects::RenderJob &a, const BlockEffects::RenderJob &b) {
                      return a.layer < b.layer;
                  });
        // The block of the highest layer decides the white channel for the whole group, as the
        // last job after sorting.
        const ilo::WhiteChannelParams white = jobs.isEmpty()
            ? currentWhiteParams()
            : playlist.blocks.at(jobs.last().blockIndex).whiteChannelParams;

        QImage picture(groupSize, QImage::Format_ARGB32_Premultiplied);
        // Opaque black, so a group with no block at t goes dark instead of keeping its last
        // picture.
        picture.fill(Qt::black);
        QList<QColor> perPosition;
        {
            // Composed and blended as the preview and the export compose theirs.
            QList<PlaylistLayer::Composited> layers;
            const QString key = QStringLiteral("Playlist_Group_%1").arg(g);
            // A block whose file cannot be shown draws nothing, as a render draws nothing for it.
            const auto blockPicture = [&](const ilo::AnimationBlockParams &block,
                                          const QString &context) {
                return playlist.silentBlocks.contains(block.blockId)
                           ? QImage()
                           : playlistBlockPicture(block, context, t, groupSize, positions,
                                                  perPosition);
            };
            for (const BlockEffects::RenderJob &job : std::as_const(jobs)) {
                if (job.blockIndex < 0 || job.blockIndex >= playlist.blocks.size())
                    continue;
                const ilo::AnimationBlockParams &block = playlist.blocks.at(job.blockIndex);
                const QImage own = blockPicture(block, key);
                QImage partner;
                PlaylistLayer::Transform partnerTransform;
                double partnerTime = 0.0;
                if (job.kind == BlockEffects::RenderJob::Transition && job.partnerIndex >= 0
                    && job.partnerIndex < playlist.blocks.size()) {
                    const ilo::AnimationBlockParams &other = playlist.blocks.at(job.partnerIndex);
                    // The partner gets its own context key, so two blocks playing the same video
                    // preset use separate players and can stand at different places during the
                    // transition.
                    partner = blockPicture(other, key + QStringLiteral("_transition"));
                    partnerTransform = other.layerTransform;
                    // Each side of a transition counts from its own start: at t = 12, a block
                    // begun at 10 is at 2 and a partner begun at 4 is at 8.
                    partnerTime = t - other.startTime.toSeconds();
                }
                PlaylistLayer::Composited layer;
                layer.image = PlaylistLayer::composeJob(
                    job, own, block.layerTransform, t - block.startTime.toSeconds(), partner,
                    partnerTransform, partnerTime, groupSize, &layer.placed);
                layers.append(layer);
            }
            QPainter painter(&picture);
            PlaylistLayer::blend(painter, layers);
        }
        frames.insert(group.name, picture);
        if (placement)
            rects.insert(group.name, QRectF(placement->normPos, placement->normSize.size()));

        // LEDs that get neither a direct nor a sampled colour stay black, as do those of a group
        // without a placement.
        QList<QColor> colors(positions.size(), QColor(0, 0, 0));
        // Direct colours win over sampling for the whole group, even when they cover fewer
        // positions than it has.
        if (!perPosition.isEmpty()) {
            for (qsizetype k = 0; k < colors.size() && k < perPosition.size(); ++k)
                colors[k] = perPosition.at(k);
        } else if (placement) {
            // Where the editor's preview and the export read theirs (engine/playlist/
            // playlistpicture.h).
            // A playlist handed over without its groups' shapes lays the patch places as the
            // layout items' grid squares.
            const QList<QColor> sampled = ilo::sampleLedColors(
                picture, placement->ledPlaces.framePositions.isEmpty()
                             ? ilo::playlistpicture::ledPlaces(
                                   ilo::playlistpicture::gridShapes(positions),
                                   {QRectF(placement->normPos, placement->normSize.size()),
                                    placement->rotation})
                             : placement->ledPlaces);
            for (qsizetype k = 0; k < colors.size() && k < sampled.size(); ++k)
                colors[k] = sampled.at(k);
        }
        if (!exporting)
            mapAndRecordGroup(group, colors, map, white);
        // What goes out reaches the group's display item as in a live pass (also while an
        // export runs, which takes its frames from there). The all-groups entry drives no LED of
        // its own: its item shows the groups' colours below.
        if (!group.isAllGroups) {
            everyGroup.append(colors);
            publishGroupColors(group, colors);
        }
    }
    // A second loop, because everyGroup is complete only after the last group, and the all-groups
    // entry may stand anywhere in the list.
    for (const ilo::Group &group : std::as_const(core.groups)) {
        if (group.isAllGroups)
            publishGroupColors(group, everyGroup);
    }
    // Closes the frame begun by beginUniverseFrame, so it has to follow the last mapped group and
    // come before the map is sent.
    ilo::dropStaleUniverses(map);
    emit playlistColorsPublished();
    if (!exporting) {
        if (core.sceneVision.load() == 1) {
            emit ledColorsReadyFor3D({});
            emit pumpValuesReadyFor3D({});
        }
        sendPass(map);
    }
    emit playlistPreviewReady(frames, rects);
}
