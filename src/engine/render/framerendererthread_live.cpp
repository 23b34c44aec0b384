// The live pass: every group's current scene rendered, sampled at its LEDs, mapped and sent.

#include "framerendererthread.h"
#include "passprogress.h"

#include "animation/ianimation.h"
#include "core/core.h"
#include "core/model/patchwalk.h"
#include "core/params/animationparamscopy.h"
#include "engine/frameedit/frameprocessor.h"
#include "engine/transitions/opaquemix.h"
#include "engine/transitions/scenetransitions.h"
#include "sharedjobs.h"

#include <QMutexLocker>
#include <QPainter>
#include <QTime>

#include <algorithm>
#include <array>
#include <exception>

namespace {

// Kept for the whole process and handed out shared (the last two sizes), so a side without a
// picture costs no fill of a whole picture per frame, whichever thread renders the group;
// whoever writes to it gets a copy first.
QImage blackPicture(QSize size)
{
    static QMutex mutex;
    static std::array<QImage, 2> kept;
    QMutexLocker lock(&mutex);
    for (const QImage &image : kept) {
        if (!image.isNull() && image.size() == size)
            return image;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    kept[1] = std::move(kept[0]);
    kept[0] = image;
    return image;
}

// Set while a helper thread of the pass renders a group: what belongs to the pass's own thread
// (video players and readers, the GPU frame processor, signals whose order matters) is refused.
thread_local bool t_onPassHelper = false;

// Thrown on a helper before any side effect when a group turns out to need the pass's thread.
struct NeedsPassThread {};

void requirePassThread()
{
    if (t_onPassHelper)
        throw NeedsPassThread{};
}

// b * v + (1 - v) * a per channel in single precision, truncated and bounded; alpha 255.
QColor mixColor(const QColor &a, const QColor &b, float v)
{
    const auto channel = [v](int x, int y) {
        return std::clamp(int(float(y) * v + (1.0f - v) * float(x)), 0, 255);
    };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), 255);
}

void mixColors(QList<QColor> &out, QList<QColor> a, QList<QColor> b, qsizetype count, float v)
{
    if (a.isEmpty() && b.isEmpty()) {
        out.clear();
        return;
    }
    if (a.isEmpty())
        a = QList<QColor>(count, QColor(0, 0, 0));
    if (b.isEmpty())
        b = QList<QColor>(count, QColor(0, 0, 0));
    out.resize(count);
    const qsizetype n = std::min({count, a.size(), b.size()});
    for (qsizetype i = 0; i < n; ++i)
        out[i] = mixColor(a.at(i), b.at(i), v);
}

// Only the "3D Anim" types colour the LEDs per position; the kinetic ones (and all others) leave
// the LEDs following the picture, so a side's filter and frame edit reach the outputs.
bool takesVolumeColors(ilo::AnimationType type)
{
    return ilo::animationTabFromType(type) == ilo::AnimationTab::Anim3D;
}

QVector3D toVector(const ilo::GridPosition &p)
{
    return QVector3D(std::get<0>(p), std::get<1>(p), std::get<2>(p));
}

} // namespace

QList<QVector3D> FrameRendererThread::getGroupLedCoordinates(const ilo::Group &group) const
{
    QList<QVector3D> positions;
    appendGroupLedCoordinates(group, positions);
    return positions;
}

void FrameRendererThread::appendGroupLedCoordinates(const ilo::Group &group,
                                                    QList<QVector3D> &positions) const
{
    if (group.isAllGroups) {
        for (const ilo::Group &other : m_core->groups) {
            if (!other.isAllGroups)
                appendGroupLedCoordinates(other, positions);
        }
        return;
    }
    // Written through one pointer rather than appended: this runs for every LED every frame.
    qsizetype next = positions.size();
    positions.resize(next + ilo::ledEntryCount(group));
    QVector3D *out = positions.data();
    ilo::forEachLedEntryPosition(group, [out, &next](const ilo::GridPosition &position) {
        out[next++] = toVector(position);
    });
}

bool FrameRendererThread::sceneLedsFollowImage(const ilo::Scene_S &scene) const
{
    const auto counts = [](const ilo::PanelData &side) {
        if (side.selectedPreset.isNull())
            return false;
        const auto it = side.instances.constFind(side.selectedPreset);
        return it != side.instances.constEnd() && takesVolumeColors(it->animationParams.type);
    };
    return !counts(scene.left) && !counts(scene.right);
}

void FrameRendererThread::processVideoPreset(const ilo::AnimationPreset *preset,
                                             ilo::VideoParams &params, const QString &contextKey)
{
    if (!preset || preset->type != Core::VideoPreset::kType)
        return;
    // Players live on the GUI thread; the commands reach them through the queued signal. The
    // first pending request wins and is cleared.
    if (params.seekTime.isValid()) {
        emit videoCommandRequested(preset->id, contextKey, VideoSeekMs,
                                   QTime(0, 0).msecsTo(params.seekTime));
        params.seekTime = QTime();
    } else if (params.returnStart) {
        emit videoCommandRequested(preset->id, contextKey, VideoSeekMs, params.trimStartMs);
        params.returnStart = false;
    } else if (params.goEnd) {
        emit videoCommandRequested(preset->id, contextKey, VideoSeekEnd, 0);
        params.goEnd = false;
    } else if (params.vid10SecFront) {
        emit videoCommandRequested(preset->id, contextKey, VideoForward, 0);
        params.vid10SecFront = false;
    } else if (params.vid10SecBack) {
        emit videoCommandRequested(preset->id, contextKey, VideoBackward, 0);
        params.vid10SecBack = false;
    }
    emit videoCommandRequested(preset->id, contextKey,
                               params.playPauseState ? VideoPause : VideoPlay, 0);
    emit videoCommandRequested(preset->id, contextKey, VideoVolume, params.volume);
}

QImage FrameRendererThread::renderPanelImage(ilo::PanelData &side, const QString &contextKey,
                                             bool isLeft, const QList<QVector3D> &ledPositions,
                                             QList<QColor> &ledColors, bool pictureWanted)
{
    ilo::render::notePassProgress();
    if (side.selectedPreset.isNull())
        return blackPicture(m_renderSize);
    auto instance = side.instances.find(side.selectedPreset);
    if (instance == side.instances.end())
        return blackPicture(m_renderSize);
    const auto presetIt = m_core->presetLibrary.find(side.selectedPreset);
    if (presetIt == m_core->presetLibrary.end() || !presetIt->second)
        return blackPicture(m_renderSize);
    ilo::AnimationPreset *preset = presetIt->second.get();
    if (preset->type == Core::VideoPreset::kType)
        requirePassThread();
    // Settings windows and remote control write the side's parameters under parameterMutex; the
    // pass works on its own copy of what it uses (one per thread, so it is not rebuilt per frame).
    static thread_local ilo::AnimationInstanceData data;
    {
        QMutexLocker lock(&m_core->parameterMutex);
        ilo::copyActiveInstance(instance.value(), data);
    }
    if (!ilo::FrameProcessor::leavesPictureAsIs(data.frameEditParams))
        requirePassThread();
    const QSize sourceSize = m_hooks.sourceSize(m_renderSize, data.frameEditParams);

    QImage picture;
    bool drawnOpaque = false;
    if (preset->type == Core::ImagePreset::kType) {
        const auto *image = static_cast<const Core::ImagePreset *>(preset);
        // The image window writes the preset's path under parameterMutex.
        QString path;
        {
            QMutexLocker lock(&m_core->parameterMutex);
            path = image->params.imagePath;
        }
        // Decoded once per state of the file; a rewritten file shows on the next frames, a
        // missing or unreadable one is black.
        picture = m_pictureFiles.picture(path, sourceSize, pictureWait());
        if (picture.isNull())
            picture = blackPicture(sourceSize);
    } else if (preset->type == Core::VideoPreset::kType) {
        auto *video = static_cast<Core::VideoPreset *>(preset);
        picture = videoSidePicture(*video, data.animationParams.videoParams, contextKey,
                                   sourceSize);
        if (picture.isNull())
            picture = blackPicture(sourceSize);
    } else if (preset->type == Core::LiveScreenPreset::kType) {
        picture = liveScreenPicture(sourceSize);
        if (picture.isNull())
            picture = blackPicture(sourceSize);
    } else {
        const double time = m_passExporting ? m_passExportClock : m_hooks.clock();
        std::unique_ptr<IAnimation> animation = m_hooks.makeAnimation(data.animationParams);
        if (!animation) {
            ledColors = QList<QColor>(ledPositions.size(), QColor(0, 0, 0));
            picture = blackPicture(sourceSize);
        } else {
            AudioFrameData audio;
            if (m_core->audioReactive.load()
                || Core::isAudioAnimationType(data.animationParams.type)) {
                // The audio panels write the gains under parameterMutex.
                ilo::ReactionSettings gain;
                {
                    QMutexLocker lock(&m_core->parameterMutex);
                    gain = isLeft ? m_core->reactionSettings.first
                                  : m_core->reactionSettings.second;
                }
                audio.low = gain.bassGain * m_core->audioLow;
                audio.mid = gain.midGain * m_core->audioMid;
                audio.high = gain.trebleGain * m_core->audioHigh;
            }
            animation->render3DVolume(ledPositions, ledColors, time, audio);
            if (!pictureWanted)
                return QImage(); // the fader hides this side and no preview keeps it
            picture = animation->renderFrame(sourceSize, time, 1.0, audio);
            drawnOpaque = animation->lastFrameOpaque();
        }
    }
    if (!picture.isNull()) {
        // A neutral filter maps every value to itself: only its format conversion is left, and
        // a picture its animation proved opaque needs no scan to be relabelled.
        if (m_skipInvisibleWork && IAnimation::filterIsNeutral(data.filterParams))
            picture = drawnOpaque ? ilo::opaquemix::toStraightArgbDrawnOpaque(std::move(picture))
                                  : ilo::opaquemix::toStraightArgb(std::move(picture));
        else
            picture = IAnimation::applyFilter(picture, data.filterParams);
    }
    return m_hooks.frameEdit(picture, m_renderSize, data.frameEditParams);
}

FrameRendererThread::SceneResult
FrameRendererThread::renderScene(ilo::Scene_S &scene, const QString &leftKey,
                                 const QString &rightKey, const QList<QVector3D> &positions,
                                 bool storeLast, bool mixAtLeds)
{
    const std::pair<ilo::PanelData *, const QString *> sides[] = {{&scene.left, &leftKey},
                                                                  {&scene.right, &rightKey}};
    for (const auto &[side, key] : sides) {
        const auto presetIt = m_core->presetLibrary.find(side->selectedPreset);
        if (presetIt != m_core->presetLibrary.end() && presetIt->second
            && presetIt->second->type == Core::VideoPreset::kType)
            requirePassThread();
    }
    for (const auto &[side, key] : sides) {
        const auto presetIt = m_core->presetLibrary.find(side->selectedPreset);
        auto instance = side->instances.find(side->selectedPreset);
        if (presetIt != m_core->presetLibrary.end() && presetIt->second
            && presetIt->second->type == Core::VideoPreset::kType
            && instance != side->instances.end())
            processVideoPreset(presetIt->second.get(), instance->animationParams.videoParams,
                               *key);
    }
    // At 0 the pass shows the left picture as it is and at 100 the right one (no transition), so
    // the other side's picture is needed only where the previews keep it.
    const int fader = std::clamp(m_core->crossfaderValue.load(), 0, 100);
    const bool skipHidden = m_skipInvisibleWork && !storeLast;
    QList<QColor> leftColors;
    QList<QColor> rightColors;
    const QImage left = renderPanelImage(scene.left, leftKey, true, positions, leftColors,
                                         !skipHidden || fader != 100);
    const QImage right = renderPanelImage(scene.right, rightKey, false, positions, rightColors,
                                          !skipHidden || fader != 0);
    if (storeLast) {
        const qint64 now = m_hooks.wallClockMs();
        QMutexLocker lock(&m_lastMutex);
        m_lastPicture[0] = left;
        m_lastPicture[1] = right;
        m_lastPreset[0] = scene.left.selectedPreset;
        m_lastPreset[1] = scene.right.selectedPreset;
        m_lastTimeMs[0] = m_lastTimeMs[1] = now;
    }
    const float v = float(fader) / 100.0f;
    SceneResult result;
    mixColors(result.colors, leftColors, rightColors, positions.size(), v);
    const int effect = m_core->crossfadeEffect.load();
    if (fader == 0) {
        result.picture = left;
    } else if (fader == 100) {
        result.picture = right;
    } else {
        if (mixAtLeds && m_skipInvisibleWork && effect == ilo::FadeCrossfade
            && m_hooks.transition == &ilo::sceneTransition) {
            // What sceneTransition would do for the pair, pixel by pixel (a side without a
            // picture is opaque black, premultiplied: read as straight, as the cross-fade does).
            const QImage straightLeft = ilo::opaquemix::straightIfOpaque(left);
            const QImage straightRight = ilo::opaquemix::straightIfOpaque(right);
            result.mix =
                ilo::transitions::crossfadePixels(straightLeft, straightRight, 1.0 - v, v);
            if (result.mix) {
                result.left = straightLeft;
                result.right = straightRight;
                result.wA = 1.0 - v;
                result.wB = v;
                result.effect = effect;
                return result;
            }
        }
        result.picture = m_hooks.transition(left, right, 1.0 - v, v, effect);
    }
    return result;
}

void FrameRendererThread::outputGroupColors(const ilo::Group &group, const QList<QColor> &colors,
                                            ilo::UniverseMap &map, QList<QColor> &colors3D,
                                            QList<float> &pumps3D)
{
    if (!m_passExporting)
        mapAndRecordGroup(group, colors, map);
    appendGroup3D(group, colors, colors3D, pumps3D);
}

void FrameRendererThread::appendGroup3D(const ilo::Group &group, const QList<QColor> &colors,
                                        QList<QColor> &colors3D, QList<float> &pumps3D) const
{
    if (m_core->sceneVision.load() != 1)
        return;
    qsizetype next = 0;
    ilo::forEachFixture(group, [&](const ilo::Fixture &fixture) {
        for (const ilo::KineticItem &item : fixture.kinetics) {
            float pump = 0.0f;
            if (next < colors.size()) {
                const QColor c = colors.at(next++);
                for (const ilo::KineticStructure &s : item.structures) {
                    if (s.role == ilo::RolePumpPower && s.channel != ilo::KineticNone) {
                        const double full = s.bitRes == ilo::Bits16 ? 65535.0 : 255.0;
                        pump = float(ilo::calculateKineticValue(s, c) / full * 50.0);
                        break;
                    }
                }
            }
            pumps3D.append(pump);
        }
        for (qsizetype i = 0; i < qsizetype(fixture.leds.size()); ++i)
            colors3D.append(next < colors.size() ? colors.at(next++) : QColor(0, 0, 0));
    });
}

bool FrameRendererThread::sendPass(const ilo::UniverseMap &map)
{
    if (m_passExporting)
        return false;
    // A stop during the pass is found before its frame is judged by the nodes' liveness.
    noteRunning();
    return m_core->outputGate.send(ilo::OutputGate::Sender::Show,
                                   [&] { m_output.flush(map, passRecordsFrame()); });
}

bool FrameRendererThread::renderPlaylistHandOver()
{
    // Read before the hand-overs are taken: colours left from a visit of the editor that has
    // ended are taken here and never sent.
    const bool editorShown = m_core->playlistEditorVisible.load();
    QMap<int, PlaylistHandOver> handOvers;
    {
        QMutexLocker lock(&m_handOverMutex);
        handOvers.swap(m_playlistHandOvers);
    }
    if (!editorShown)
        return false;
    m_sendsPlaylist.store(true);
    // The editor hands over only the group chosen under "Displayed Group" (nothing while it
    // shows "All Groups"); whatever arrived since the last pass goes out in one flush. What
    // goes out reaches the group's display item too, as in the other passes.
    ilo::UniverseMap map;
    bool any = false;
    bool fresh = false;
    for (auto it = handOvers.cbegin(); it != handOvers.cend(); ++it) {
        if (it.key() < 0 || it.key() >= m_core->groups.size())
            continue;
        const ilo::Group &group = m_core->groups.at(it.key());
        mapAndRecordGroup(group, it->colors, map, it->white);
        if (!group.isAllGroups && !it->heldBack)
            publishGroupColors(group, it->colors);
        any = true;
        fresh = fresh || !it->heldBack;
    }
    if (any && !sendPass(map)) {
        // Held (a simulation clip runs the loop meanwhile): what the editor shows goes out with
        // the first pass the hold lets through, not only with the editor's next change.
        QMutexLocker lock(&m_handOverMutex);
        for (auto it = handOvers.begin(); it != handOvers.end(); ++it) {
            if (m_playlistHandOvers.contains(it.key()))
                continue;
            it->heldBack = true;
            m_playlistHandOvers.insert(it.key(), *it);
        }
    }
    if (fresh)
        emit playlistColorsPublished();
    return true;
}

void FrameRendererThread::beginRecordingPass()
{
    // Announce first, then read the flag (both sequentially consistent): a record window that
    // clears the flag and then finds no pass announced knows that no pass still records.
    m_core->recordPassBusy.store(true);
    m_passRecording = m_core->recording.load();
    m_passGroupRecorded = false;
    if (ilo::IFrameRecorder *recorder = m_output.recorder())
        recorder->syncRecording(m_passRecording);
    if (!m_passRecording)
        m_core->recordPassBusy.store(false);
}

void FrameRendererThread::endRecordingPass()
{
    // Before the announcement goes: the record window finishes the files once it has.
    if (m_passRecording) {
        if (ilo::IFrameRecorder *recorder = m_output.recorder())
            recorder->endPass();
    }
    m_passRecording = false;
    m_core->recordPassBusy.store(false);
}

bool FrameRendererThread::groupNeedsPassThread(const ilo::Group &group, int groupIndex) const
{
    const Core &core = *m_core;
    const auto needs = [&core](const ilo::PanelData &side) {
        if (side.selectedPreset.isNull())
            return false;
        const auto presetIt = core.presetLibrary.find(side.selectedPreset);
        if (presetIt == core.presetLibrary.end() || !presetIt->second)
            return false;
        if (presetIt->second->type == Core::VideoPreset::kType)
            return true;
        const auto instance = side.instances.constFind(side.selectedPreset);
        return instance != side.instances.constEnd()
            && !ilo::FrameProcessor::leavesPictureAsIs(instance->frameEditParams);
    };
    const auto sceneNeeds = [&](int scene) {
        if (scene < 0 || scene >= group.scenes.size())
            return false;
        const ilo::Scene_S &s = group.scenes.at(scene);
        return needs(s.left) || needs(s.right);
    };
    QMutexLocker lock(&m_core->parameterMutex); // the frame edits are written under it
    if (sceneNeeds(group.currentScene))
        return true;
    if (core.autoShiftInTransition.load()) {
        const QList<int> &targets = core.autoShiftTargetScenes;
        if (groupIndex < targets.size() && targets.at(groupIndex) != group.currentScene)
            return sceneNeeds(targets.at(groupIndex));
    }
    return false;
}

void FrameRendererThread::renderGroup(GroupJob &job)
{
    Core &core = *m_core;
    ilo::Group &group = *job.group;
    const QList<QVector3D> &positions = job.positions;
    QImage picture;
    QList<QColor> ledColors;
    SceneResult unmixed; // the sides of a cross-fade left to the sampling
    bool followImage = true;
    try {
        if (group.currentScene >= 0 && group.currentScene < group.scenes.size()) {
            ilo::Scene_S &scene = group.scenes[group.currentScene];
            followImage = sceneLedsFollowImage(scene);
            SceneResult main = renderScene(scene, QStringLiteral("Main_Left"),
                                           QStringLiteral("Main_Right"), positions, job.shown,
                                           job.mixAtLeds);
            picture = main.picture;
            ledColors = main.colors;
            if (main.mix)
                unmixed = std::move(main);
            const QList<int> targets = core.autoShiftTargetScenes;
            if (core.autoShiftInTransition.load() && job.index < targets.size()) {
                const int target = targets.at(job.index);
                if (target >= 0 && target < group.scenes.size()
                    && target != group.currentScene) {
                    SceneResult shift = renderScene(group.scenes[target],
                                                    QStringLiteral("Shift_Left"),
                                                    QStringLiteral("Shift_Right"), positions,
                                                    false);
                    const float v =
                        float(std::clamp(core.autoShiftFadeProgress.load(), 0, 100)) / 100.0f;
                    picture = m_hooks.transition(picture, shift.picture, 1.0 - v, v,
                                                 core.autoShiftTransition.load());
                    if (!ledColors.isEmpty() || !shift.colors.isEmpty()) {
                        QList<QColor> a = ledColors.isEmpty()
                            ? QList<QColor>(positions.size(), QColor(0, 0, 0)) : ledColors;
                        QList<QColor> b = shift.colors.isEmpty()
                            ? QList<QColor>(positions.size(), QColor(0, 0, 0)) : shift.colors;
                        const qsizetype n = std::min(a.size(), b.size());
                        for (qsizetype k = 0; k < n; ++k)
                            a[k] = mixColor(a.at(k), b.at(k), v);
                        ledColors = a;
                    }
                }
            }
        }
    } catch (const std::exception &) {
        picture = QImage();
        unmixed = SceneResult();
    }
    const bool mixedAtLeds = bool(unmixed.mix);
    if (mixedAtLeds && !(followImage || ledColors.isEmpty())) {
        // The LEDs take the volume colours: the picture is not read at all.
        picture = QImage();
    }
    if (picture.isNull() && !mixedAtLeds)
        picture = blackPicture(m_renderSize);
    job.sampledBytes = false;
    job.picture = picture; // the shown group's picture goes out whether or not it has an item

    if (!job.target)
        return; // a group without display item produces no output
    const bool useSampled = followImage || ledColors.isEmpty();
    job.useSampled = useSampled;
    if (useSampled && job.kept) {
        // The usual case: sampled straight into bytes and mapped from them; the colour list
        // is made only for a target that shows it and for the 3D view.
        KeptSampler &kept = *job.kept;
        kept.used = true;
        const ilo::LedSampleGeometry geometry = job.target->sampleGeometry();
        QList<QColor> *list = job.listWanted ? &job.colors : nullptr;
        const bool sampled = mixedAtLeds
            && kept.sampler.sampleMixed(
                unmixed.left, unmixed.right,
                [&mix = unmixed.mix](QRgb a, QRgb b) { return mix.mix(a, b); }, geometry,
                job.rgb, list);
        if (!sampled) {
            if (mixedAtLeds) // not servable per pixel after all: the whole cross-fade
                picture = m_hooks.transition(unmixed.left, unmixed.right, unmixed.wA,
                                             unmixed.wB, unmixed.effect);
            kept.sampler.sample(picture, geometry, job.rgb, list);
        }
        job.sampledBytes = true;
        return;
    }
    job.colors = useSampled ? ilo::sampleLedColors(picture, job.target->sampleGeometry())
                            : ledColors;
}

void FrameRendererThread::renderLiveMode()
{
    Core &core = *m_core;
    const RecordingPass pass(*this);
    if (core.groups.isEmpty())
        return;
    if (renderPlaylistHandOver())
        return;
    endRecordingPass(); // the safe point may park for long
    if (!CheckThreadStates())
        return;
    beginRecordingPass();
    const QSize wanted = Core::getResolutionSize(core.resolution.load());
    if (wanted.isValid() && wanted != m_renderSize)
        m_renderSize = wanted;

    const int groupCount = int(core.groups.size());
    const int selected = core.selectedGroupIndex.load();
    const int shown = std::clamp(selected, 0, groupCount - 1);
    const int allIndex = core.allGroupsIndex();
    const bool allSelected = allIndex >= 0 && selected == allIndex;
    const bool exporting = m_passExporting;
    const bool vision3D = core.sceneVision.load() == 1;

    // Which groups this pass renders, with what each needs; the pixel tables of the groups
    // sampled on their own are made here, so the render phase only looks them up.
    std::vector<GroupJob> &jobs = m_groupJobs;
    int jobCount = 0;
    for (int i = 0; i < groupCount; ++i) {
        if (allIndex >= 0 && allSelected != (i == allIndex))
            continue;
        if (jobCount == int(jobs.size()))
            jobs.emplace_back();
        GroupJob &job = jobs[size_t(jobCount++)];
        ilo::Group &group = core.groups[i];
        job.index = i;
        job.group = &group;
        job.target = m_targets.target(group.id);
        job.shown = i == shown;
        // A group nobody previews needs its picture only at its LEDs, unless a scene shift
        // mixes it further.
        job.mixAtLeds =
            !job.shown && job.target && !group.isAllGroups && !core.autoShiftInTransition.load();
        job.listWanted = job.target && (job.target->showsColors() || vision3D);
        job.kept = job.target && !group.isAllGroups ? &m_samplers[group.id] : nullptr;
        job.passThread = false;
        job.deferred = false;
        job.positions.clear();
        appendGroupLedCoordinates(group, job.positions);
    }

    // The render phase: groups are independent of each other, so those that may leave the
    // pass's thread are rendered side by side on the global pool while this thread renders the
    // others.
    std::vector<GroupJob *> &shared = m_sharedJobs;
    std::vector<GroupJob *> &own = m_ownJobs;
    shared.clear();
    own.clear();
    const bool sideBySide = m_groupsSideBySide && jobCount > 1;
    for (int j = 0; j < jobCount; ++j) {
        GroupJob &job = jobs[size_t(j)];
        job.passThread = sideBySide && groupNeedsPassThread(*job.group, job.index);
        (job.passThread || !sideBySide ? own : shared).push_back(&job);
    }
    ilo::runSharedJobs(
        int(shared.size()),
        [this, &shared](int index, bool onCaller) {
            GroupJob &job = *shared[size_t(index)];
            if (onCaller) {
                renderGroup(job);
                return;
            }
            t_onPassHelper = true;
            try {
                renderGroup(job);
            } catch (const NeedsPassThread &) {
                job.deferred = true; // rendered again on the pass's thread below
            }
            t_onPassHelper = false;
        },
        [this, &own] {
            for (GroupJob *job : own)
                renderGroup(*job);
        });

    // The output phase, in the model's group order: what the groups send and show.
    ilo::UniverseMap &map = m_universes; // kept from frame to frame (see beginUniverseFrame)
    ilo::beginUniverseFrame(map);
    QList<QColor> colors3D;
    QList<float> pumps3D;
    for (int j = 0; j < jobCount; ++j) {
        GroupJob &job = jobs[size_t(j)];
        if (job.deferred)
            renderGroup(job);
        ilo::Group &group = *job.group;
        if (job.shown && (!vision3D || exporting))
            emit frameReady(job.picture);
        job.picture = QImage(); // the pictures are not kept past their pass
        if (!job.target)
            continue;
        if (job.sampledBytes) {
            if (job.target->showsColors())
                job.target->publishColors(job.colors);
            if (!exporting)
                mapAndRecordGroup(group, job.rgb, map);
            if (vision3D)
                appendGroup3D(group, job.colors, colors3D, pumps3D);
            continue;
        }
        const QList<QColor> &colors = job.colors;
        if (group.isAllGroups) {
            qsizetype offset = 0;
            for (int k = 0; k < groupCount; ++k) {
                const ilo::Group &other = core.groups.at(k);
                if (other.isAllGroups)
                    continue;
                const auto otherTarget = m_targets.target(other.id);
                const int share = job.useSampled ? (otherTarget ? otherTarget->ledCount() : 0)
                                                 : ilo::ledEntryCount(other);
                if (share <= 0)
                    continue;
                QList<QColor> part = colors.mid(offset, share);
                while (part.size() < share)
                    part.append(QColor()); // reads as black
                offset += share;
                if (otherTarget)
                    otherTarget->publishColors(part);
                outputGroupColors(other, part, map, colors3D, pumps3D);
            }
            // Its own display item shows the whole list, after the groups' shares.
            if (job.target->showsColors())
                job.target->publishColors(colors);
        } else {
            job.target->publishColors(colors);
            outputGroupColors(group, colors, map, colors3D, pumps3D);
        }
    }
    for (int j = 0; j < jobCount; ++j) {
        // Nothing of the model or its display items is held past the pass.
        GroupJob &job = jobs[size_t(j)];
        job.target.reset();
        job.group = nullptr;
        job.kept = nullptr;
    }
    ilo::dropStaleUniverses(map);
    for (auto it = m_samplers.begin(); it != m_samplers.end();) {
        if (!it->second.used) {
            it = m_samplers.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }

    if (!exporting && vision3D) {
        emit ledColorsReadyFor3D(colors3D);
        emit pumpValuesReadyFor3D(pumps3D);
    }
    if (!exporting && core.fadeBarUpdatePending.load())
        emit UpdateFadeBarValue();
    sendPass(map);
}
