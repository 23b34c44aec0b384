#pragma once

// The thread that produces the light output: every pass renders the scenes of every group,
// samples the LEDs, maps the colours to DMX and sends them, then sleeps until the next frame's
// deadline or, during a lock-step export, waits for the exporter's grant. Other threads never lock
// the model against it; they park it at a safe point (RendererPauseGuard).

#include "artdmxoutput.h"
#include "dmxmapping.h"
#include "ledtargets.h"
#include "outputpace.h"
#include "passprogress.h"
#include "picturefilecache.h"
#include "playersinuse.h"
#include "renderhooks.h"
#include "scheduledplaylistdata.h"
#include "stoppedtime.h"

#include "engine/transitions/opaquemix.h"

#include "engine/audio/audioplaybackengine.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QRectF>
#include <QThread>
#include <QVector3D>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ilo {
class ExportVideoReader;
class OutputHold;
class FrameProcessor;
class FrameProcessorSupply;
class HpxFrameRecorder;
struct VideoPreset;
}

class Core;

class FrameRendererThread : public QThread
{
    Q_OBJECT

public:
    using GlobalUniverseData = ilo::GlobalUniverseData;

    enum VideoCommand : int {
        VideoPlay = 0,
        VideoPause = 1,
        VideoSeekMs = 2,
        VideoSeekStart = 3,
        VideoSeekEnd = 4,
        VideoForward = 5,
        VideoBackward = 6,
        VideoVolume = 7,
    };
    Q_ENUM(VideoCommand)

    explicit FrameRendererThread(Core *core, QObject *parent = nullptr);
    // Stops the loop and waits for it (stopAndWait); a loop that does not end ends the process
    // (platform/processend.h) rather than being destroyed while it runs.
    ~FrameRendererThread() override;

    // Hooks are read by the render thread: set them before start().
    // Without a frame edit of their own, pictures are edited by a GPU frame processor that the
    // thread makes on first use (falling back to plain scaling where OpenGL is missing).
    // The recorder defaults to one writing ".hpx" files from Core's record settings; set another
    // (or null for none) before start().
    void setHooks(ilo::RenderHooks hooks);
    void setRecorder(ilo::IFrameRecorder *recorder) { m_output.setRecorder(recorder); }
    // Skipping work that cannot change the output (a hidden side's picture, a neutral filter);
    // on by default, off only to compare against the full pass.
    void setSkipInvisibleWork(bool skip) { m_skipInvisibleWork = skip; }
    // Rendering the groups of a live pass side by side on the global thread pool; on by default,
    // off only to compare against rendering them one after another.
    void setGroupsSideBySide(bool sideBySide) { m_groupsSideBySide = sideBySide; }
    // Makes the loop's GPU frame editor ready ahead of the first edited frame (see
    // FrameProcessorSupply); it lives on the thread that made this object.
    ilo::FrameProcessorSupply &frameProcessorSupply() const { return *m_frameSupply; }
    ilo::LedTargetRegistry &ledTargets() { return m_targets; }
    // How well the loop keeps its frame rate (any thread may read it).
    const ilo::OutputPace &outputPace() const { return m_pace; }
    // The nice value the loop's thread asks for: above every other thread of the program, so the
    // output keeps its rate beside the program's own painting; the system grants what it allows.
    static constexpr int kLoopNice = -5;

    // ---- control, from any thread but the render thread ----
    // Whether the output is held is decided by ilo::OutputHold alone (outputhold.h); what follows
    // are the short, counted parks for a model change and the loop's stop.
    // Counts a pause request and waits until the loop is parked; true when it is parked, stopping
    // or not running. The wait goes on while the pass in progress moves (its noted steps, its
    // thread's processor time) and gives up after timeoutMs without either, or after the ceiling
    // in all however the pass moves (a step that computes without end): false, with a warning.
    // After such a refusal, a pause asked for before the loop has come back to its safe point is
    // refused at once: a stream of requests (remote messages, clicks queued meanwhile) does not
    // hold the caller once per request for a pass already waited for in vain.
    // The request stays counted: take it back with releasePause.
    bool pauseAndWait(int timeoutMs);
    // The longest a pause waits in all, however the pass moves; kPauseCeilingMs unless set.
    static constexpr int kPauseCeilingMs = 60000;
    void setPauseCeiling(int ms);
    void releasePause();
    // Ends the loop at its next safe point; also wakes a sleep or an export wait.
    void Stop();
    // Stop, then waits for the thread to end: true once it has (or when it never ran). The wait
    // is bounded as pauseAndWait's is (timeoutMs without a sign of life, the ceiling in all);
    // false with a warning when it gives up, the stop staying requested.
    bool stopAndWait(int timeoutMs);
    // Starts the loop (QThread::start); until the loop has ended, a pause waits for its next safe
    // point, its first pass included.
    void start(QThread::Priority priority = QThread::InheritPriority);
    // Parked or about to park: held by the output's hold or a pause request is counted.
    bool isPaused() const;
    // True while a pause would be refused at once: one was refused and the loop has not come
    // back to its safe point since.
    bool refusesPausesAtOnce() const;

    void setWhChannelParams(const ilo::WhiteChannelParams &params);
    ilo::WhiteChannelParams currentWhiteParams() const;

    // The last picture of the shown group's left (or right) side, when at most 1500 ms old and
    // shown for presetId (any preset when null); null otherwise.
    QImage lastPanelFrame(bool left, const QUuid &presetId) const;

    // ---- one pass, callable directly (tests, benchmarks) ----
    // Lock-step export bookkeeping, then one live pass.
    void renderOnePass();
    void renderLiveMode();
    // Render one side of a scene into a picture of the output size.
    // Without pictureWanted an animation side gives only its LED colours and a null picture.
    QImage renderPanelImage(ilo::PanelData &side, const QString &contextKey, bool isLeft,
                            const QList<QVector3D> &ledPositions, QList<QColor> &ledColors,
                            bool pictureWanted = true);
    QList<QVector3D> getGroupLedCoordinates(const ilo::Group &group) const;
    bool sceneLedsFollowImage(const ilo::Scene_S &scene) const;
    QSize renderSize() const { return m_renderSize; }
    // The decoded picture files the picture sides and playlist blocks show.
    const ilo::PictureFileCache &pictureFiles() const { return m_pictureFiles; }

    // Frame rate of the export readers.
    static constexpr double kExportFps = 30.0;
    // The frame at `seconds` of the video at `path`, read by the export reader kept under `key`
    // (made anew at the output size when missing or reading another file); null when nothing
    // could be read. Render thread only.
    QImage exportVideoFrame(const QString &key, const QString &path, double seconds);
    // Closes and drops every export reader.
    void clearExportReaders();
    // The export clock's value when the running export began (render thread).
    double exportClockOrigin() const { return m_exportClockOrigin; }

    // ---- scheduled playlist playback ----
    using HpnPlaylistData = ilo::HpnPlaylistData;
    using HpnGroupData = ilo::HpnGroupData;
    // Replaces the playlist (GUI thread), restarts the playlist clock and asks for an audio reload.
    void updatePlaylistData(const HpnPlaylistData &data);
    // The same playlist with its groups' LED places laid again (after the patch changed): the
    // show goes on where it is (GUI thread).
    void updatePlaylistLedPlaces(const QList<HpnGroupData> &groups);
    // The same playlist with other blocks whose files cannot be shown (a file went away or came
    // back while it plays): the show goes on where it is (GUI thread).
    void updatePlaylistSilentBlocks(const QSet<QUuid> &blocks);
    // Playlist mode when playing from scheduling with a read playlist and the editor hidden;
    // leaving it stops the playlist audio, entering it asks for a reload. Render thread.
    bool choosePlaylistMode();
    // One playlist pass (render thread, or directly in tests). Like a live pass it hands each
    // group's colours to the group's display target, so whatever shows what the rig shows (the
    // live simulation, its export) follows the playlist too.
    void renderPlaylistMode();
    // Whether the loop's latest pass sent playlist colours instead of the live scenes: scheduled
    // playback, or the playlist editor's preview while the editor is shown (any thread).
    bool sendsPlaylistColors() const { return m_sendsPlaylist.load(); }
    // Whether the loop plays the scheduled playlist instead of the live scenes (any thread);
    // scheduledPlaybackChanged tells each change.
    bool playsSchedule() const { return m_playsSchedule.load(); }
    void reloadPlaylistAudio(const HpnPlaylistData &playlist);
    void clearPlaylistAudio();
    // The seconds the playlist clock has run come from `clock` instead (tests); empty: the clock
    // restarted by updatePlaylistData.
    void setPlaylistClock(std::function<double()> clock);
    // The playlist position the clock gives now (0 without a playlist).
    double playlistPositionNow() const;
    // The playlist time of the last playlist pass and its smoothed audio levels (bass, mid, treble).
    double lastPlaylistTime() const;
    std::array<double, 3> playlistAudioLevels() const;
    // The running peaks the levels are normalised by (they follow the audible block's raw levels).
    std::array<double, 3> playlistAudioPeaks() const;
    int playlistAudioEngineCount() const { return int(m_playlistAudio.size()); }

    // The safe point: parks while paused or pause requests are counted; false when stopping.
    bool CheckThreadStates();

    // The signs of life of the pass in progress that a wait for the loop watches (see
    // pauseAndWait): the steps noted so far and the processor time of the loop's thread.
    struct PassSigns {
        quint64 progress = 0;
        qint64 cpuNs = -1;
    };

public slots:
    // The playlist editor's colours for one group, sent by the next pass while the editor is
    // shown. Colours that arrive while it is hidden are dropped.
    void onPlaylistArtNetDataReceived(int groupIndex, const QList<QColor> &colors,
                                      ilo::WhiteChannelParams params);
    // The editor was hidden: what it handed over and was not sent yet is dropped, so a later
    // visit never starts with a frame of the last one.
    void dropPlaylistHandOvers();

signals:
    void frameReady(const QImage &image);
    void frameReadyForGroup(int groupIndex, const QImage &image);
    void videoCommandRequested(const QUuid &presetId, const QString &contextKey,
                               FrameRendererThread::VideoCommand command, qint64 value);
    void ledColorsReadyFor3D(const QList<QColor> &colors);
    void pumpValuesReadyFor3D(const QList<float> &values);
    void UpdateFadeBarValue();
    // Scheduled playback: each group's picture and its rectangle in the preview frame, by name.
    void playlistPreviewReady(const QMap<QString, QImage> &frames,
                              const QMap<QString, QRectF> &layoutRects);
    // A pass of scheduled playback, or of the playlist editor's preview that sent colours, has
    // handed them to the groups' display targets (after every colour hand-over of that pass).
    void playlistColorsPublished();
    // The loop began or ended playing the scheduled playlist instead of the live scenes (from
    // the render thread; a queued connection receives it after the pass's pictures).
    void scheduledPlaybackChanged(bool plays);
    // A lock-step export pass answering grant `grant` (Core::exportGrantSerial) is complete: its
    // colours are published. Emitted once per granted pass, also when nothing could be rendered.
    void exportPassRendered(quint64 grant);

protected:
    void run() override;

private:
    friend class ilo::OutputHold;
    // The output's hold (OutputHold only): the loop parks at its next safe point while held, also
    // before the first pass of a run that starts while held. A stop does not clear it.
    void setHeld(bool held);

    struct SceneResult {
        QImage picture;
        QList<QColor> colors;
        // Set instead of the picture when the caller allowed it and the cross-fade of the two
        // sides can be worked out at the sampled pixels alone.
        QImage left;
        QImage right;
        double wA = 0.0;
        double wB = 0.0;
        int effect = 0;
        ilo::opaquemix::PixelMix mix;
    };

    // A group's pixel table, kept while the group is sampled in every pass.
    struct KeptSampler {
        ilo::LedSampler sampler;
        bool used = false;
    };
    // One group's share of a live pass. The render phase (renderGroup) works out its picture,
    // LED colours and sampled bytes on any thread; the output phase publishes, maps and sends
    // them on the pass's own thread, group after group in the model's order.
    struct GroupJob {
        int index = -1;
        ilo::Group *group = nullptr;
        std::shared_ptr<ilo::IGroupLedTarget> target;
        bool shown = false;      // the selected group: its picture and side pictures are kept
        bool mixAtLeds = false;  // nobody previews it: a cross-fade may be left to the sampling
        bool listWanted = false; // a colour list is wanted beside the sampled bytes
        bool passThread = false; // a video side or an edited frame: rendered on the pass thread
        bool deferred = false;   // a helper found it needs the pass thread after all
        KeptSampler *kept = nullptr; // for a display item of a group of its own
        QList<QVector3D> positions;
        QImage picture;
        bool useSampled = true;    // the LEDs take the picture's colours, not volume colours
        bool sampledBytes = false; // the usual case: sampled straight into rgb (and colors)
        QByteArray rgb;
        QList<QColor> colors; // the sampled list, or what the output phase publishes
    };
    // The render phase of one group (see GroupJob). On a helper thread it throws
    // NeedsPassThread before any side effect when the group needs the pass's own thread.
    void renderGroup(GroupJob &job);
    // Whether the group's rendered sides need the pass's own thread: video sides (their players
    // and export readers are the pass's) or a frame edit that leaves the picture changed (the GPU
    // frame processor belongs to that thread).
    bool groupNeedsPassThread(const ilo::Group &group, int groupIndex) const;

    void syncExportState();
    void applyExportState(bool exporting, double clock);
    // One pass of the mode the core asks for now: the scheduled playlist or the live scenes. The
    // scheduled players the pass before it drew from and this one did not are paused after it.
    void renderChosenMode();
    // Pauses the players through the GUI thread (videoCommandRequested), which owns them.
    void pausePlayers(const QList<ilo::PlayersInUse::Player> &players);
    // While lock-step is on, waits for the exporter's grant and takes it together with the
    // export clock and the grant's serial; false when lock-step is off (a free pass) or stopping.
    bool takeExportGrant(double &clock, quint64 &grant);
    // The loop runs now: time since it last ran that the program could not run is found and
    // counts against no node (Core::discountStoppedTime).
    void noteRunning();
    // Sleeps until the deadline; a pause request or Stop ends the sleep early.
    void sleepUntil(const QDeadlineTimer &deadline);
    // Sleeps until dueNs (the precise monotonic clock), parking at the safe point whenever a
    // pause or a hold comes meanwhile; false when the loop is to stop.
    bool sleepToDeadline(qint64 dueNs);
    // mixAtLeds: nobody needs the mixed picture beyond its LEDs, so a cross-fade that can be
    // mixed per pixel is left to the sampling (SceneResult::mix).
    SceneResult renderScene(ilo::Scene_S &scene, const QString &leftKey, const QString &rightKey,
                            const QList<QVector3D> &positions, bool storeLast,
                            bool mixAtLeds = false);
    void outputGroupColors(const ilo::Group &group, const QList<QColor> &colors,
                           ilo::UniverseMap &map, QList<QColor> &colors3D,
                           QList<float> &pumps3D);
    bool renderPlaylistHandOver();
    // Sends and records the pass's frame: every pass that sends goes through here. An export
    // pass sends nothing; any other pass only while the output's gate lets the show through
    // (Core::outputGate, set by ilo::OutputHold), checked as the frame goes out.
    // False when nothing was sent.
    bool sendPass(const ilo::UniverseMap &map);
    // Maps one group's colours into the pass's map and, while this pass records per group (never
    // for the All Groups group), once more on their own for the recorder.
    void mapAndRecordGroup(const ilo::Group &group, const QList<QColor> &colors,
                           ilo::UniverseMap &map);
    void mapAndRecordGroup(const ilo::Group &group, const QByteArray &rgb, ilo::UniverseMap &map);
    // The same with the given white parameters instead of currentWhiteParams().
    void mapAndRecordGroup(const ilo::Group &group, const QList<QColor> &colors,
                           ilo::UniverseMap &map, const ilo::WhiteChannelParams &white);
    template <typename Colours>
    void mapAndRecordGroupFrom(const ilo::Group &group, const Colours &colours,
                               ilo::UniverseMap &map, const ilo::WhiteChannelParams &white);
    // The 3D view's colours and pump values of one group (sceneVision 1 only).
    void appendGroup3D(const ilo::Group &group, const QList<QColor> &colors,
                       QList<QColor> &colors3D, QList<float> &pumps3D) const;
    // Appends the LED positions of getGroupLedCoordinates to `out`.
    void appendGroupLedCoordinates(const ilo::Group &group, QList<QVector3D> &out) const;
    // Whether the pass's flush records and counts a frame: a per-group recording counts only
    // frames in which a group was written.
    bool passRecordsFrame() const;
    // Takes the recording flag once for the pass (after announcing the pass in
    // Core::recordPassBusy) and lets the recorder follow it; endRecordingPass takes the
    // announcement back. A pass never parks between the two.
    void beginRecordingPass();
    void endRecordingPass();
    // A render pass's recording announcement: begun on construction, taken back whenever the
    // pass returns.
    class RecordingPass
    {
    public:
        explicit RecordingPass(FrameRendererThread &thread) : m_thread(thread) { m_thread.beginRecordingPass(); }
        ~RecordingPass() { m_thread.endRecordingPass(); }
        RecordingPass(const RecordingPass &) = delete;
        RecordingPass &operator=(const RecordingPass &) = delete;

    private:
        FrameRendererThread &m_thread;
    };
    // The default frame edit: the FrameProcessor the supply made ready (taken on first use in the
    // thread that renders, given back when the loop ends), or the same edit on the CPU while it
    // is not ready; unedited parameters and a process without a GUI application only scale.
    QImage editFrame(const QImage &picture, QSize renderSize, const ilo::FrameEditParams &edit);
    void processVideoPreset(const ilo::AnimationPreset *preset, ilo::VideoParams &params,
                            const QString &contextKey);
    // The picture of a video side at sourceSize, null when the side has none yet. Outside an
    // export it reads the player's snapshot and asks the GUI thread for trim seeks; during an
    // export it reads the export reader at the export clock.
    QImage videoSidePicture(ilo::VideoPreset &preset, const ilo::VideoParams &params,
                            const QString &contextKey, QSize sourceSize);
    QImage liveVideoPicture(ilo::VideoPreset &preset, const ilo::VideoParams &params,
                            const QString &contextKey, QSize sourceSize);
    QImage exportVideoPicture(ilo::VideoPreset &preset, const ilo::VideoParams &params,
                              const QString &contextKey, QSize sourceSize);
    // The live-screen picture at sourceSize; null before the first capture.
    static QImage liveScreenPicture(QSize sourceSize);
    // Forgets the export's fixed video start positions and its readers.
    void resetExportVideo();
    // Under m_stateMutex.
    PassSigns passSignsLocked() const;

    Core *m_core = nullptr;
    ilo::RenderHooks m_hooks;
    ilo::ArtDmxOutput m_output;
    std::unique_ptr<ilo::HpxFrameRecorder> m_defaultRecorder;
    // Declared before the processor: it outlives it (the processor draws through its surface).
    std::unique_ptr<ilo::FrameProcessorSupply> m_frameSupply;
    std::unique_ptr<ilo::FrameProcessor> m_frameProcessor; // belongs to the thread that took it
    ilo::LedTargetRegistry m_targets;
    ilo::PictureFileCache m_pictureFiles;
    QSize m_renderSize{450, 276};
    // The live pass's buffers, kept between frames so the steady state allocates nothing.
    std::vector<GroupJob> m_groupJobs;
    std::vector<GroupJob *> m_sharedJobs; // rendered side by side on the global pool
    std::vector<GroupJob *> m_ownJobs;    // rendered on the pass's thread
    ilo::UniverseMap m_universes;
    bool m_groupsSideBySide = true;
    // Each group's pixel table (see KeptSampler), in a map, so an entry stays where it is while
    // the render phase works with it.
    std::map<QUuid, KeptSampler> m_samplers;

    mutable QMutex m_stateMutex;
    QWaitCondition m_parked;
    QWaitCondition m_resume;
    bool m_stopRequested = false;
    bool m_held = false;
    int m_pauseRequests = 0;
    bool m_atSafePoint = false;
    // How often the loop came to its safe point in this run, and that count when a pause was
    // last refused (-1: none refused since the loop last came there).
    qint64 m_safePointVisits = 0;
    qint64 m_refusedAtVisit = -1;
    // How often the loop parked at its safe point in this run (render thread only).
    qint64 m_parks = 0;
    // The intervals between the loop's passes, which tell time the program could not run (see
    // noteRunning); render thread only.
    ilo::StoppedTimeWatch m_stopWatch;
    // From start() until the loop has ended: a loop that has ended reaches no safe point, so a
    // pause asked for while its thread winds down must not wait for one.
    bool m_loopActive = false;
    // The processor time of the thread that runs the loop (while it runs): a pause waits on while
    // it moves on.
    ilo::render::ThreadCpuClock m_loopCpu;
    int m_pauseCeilingMs = kPauseCeilingMs;
    std::atomic<bool> m_stopFlag{false};
    ilo::OutputPace m_pace;
    // Set when the safe point parked the loop (render thread only): the passes around it do not
    // follow the rate.
    bool m_parkedSincePace = false;

    mutable QMutex m_whiteMutex;
    ilo::WhiteChannelParams m_liveWhite;
    ilo::WhiteChannelParams m_playlistWhite;

    // The playlist editor's newest colours per group, each sent once by the next pass. Colours
    // the output's hold kept off the wire wait for the first pass it lets through, unless newer
    // ones of the group come first (`heldBack`: shown already, only the wire lacks them).
    struct PlaylistHandOver
    {
        QList<QColor> colors;
        ilo::WhiteChannelParams white;
        bool heldBack = false;
    };
    QMutex m_handOverMutex;
    QMap<int, PlaylistHandOver> m_playlistHandOvers;

    mutable QMutex m_lastMutex;
    QImage m_lastPicture[2];
    bool m_skipInvisibleWork = true;
    QUuid m_lastPreset[2];
    qint64 m_lastTimeMs[2] = {0, 0};

    bool m_exportWasActive = false;
    bool m_passExporting = false;   // the export flag as this pass began
    // An export waits for every picture file's decode; the live output does not stall on one.
    ilo::PictureFileCache::Wait pictureWait() const
    {
        return m_passExporting ? ilo::PictureFileCache::Wait::Done
                               : ilo::PictureFileCache::Wait::Briefly;
    }
    bool m_passRecording = false;   // the recording flag as this pass began
    bool m_passGroupRecorded = false; // a group was written to the per-group recording
    double m_passExportClock = 0.0; // the export clock as this pass began
    double m_exportClockOrigin = 0.0;

    // Video sides during an export: readers by key, start positions (s) by context key.
    std::map<QString, std::unique_ptr<ilo::ExportVideoReader>> m_exportReaders;
    QHash<QString, double> m_videoStartSec;
    // Wall-clock time (ms) of the last trim seek asked for, by context key.
    QHash<QString, qint64> m_lastTrimSeekMs;

    // Scheduled playlist playback.
    double playlistClockSecLocked() const; // under m_playlistMutex
    void updatePlaylistAudioLevels(const HpnPlaylistData &playlist, double t);
    // Hands a group's colours to its display target, when it has one that shows them.
    void publishGroupColors(const ilo::Group &group, const QList<QColor> &colors);
    // A block's picture for a group picture of `groupSize`; a volumetric block also writes its
    // per-position colours into `perPosition`.
    QImage playlistBlockPicture(const ilo::AnimationBlockParams &block, const QString &contextKey,
                                double t, const QSize &groupSize,
                                const QList<QVector3D> &positions, QList<QColor> &perPosition);
    mutable QMutex m_playlistMutex; // the snapshot, the clock and its replacement
    std::shared_ptr<const HpnPlaylistData> m_playlist;
    QElapsedTimer m_playlistClock;
    std::function<double()> m_playlistClockOverride;
    std::map<QUuid, std::unique_ptr<AudioPlaybackEngine>> m_playlistAudio; // by block id
    std::atomic<bool> m_audioReloadRequested{false};
    bool m_wasPlaylistMode = false;
    std::atomic<bool> m_sendsPlaylist{false}; // see sendsPlaylistColors
    std::atomic<bool> m_playsSchedule{false};  // see playsSchedule
    double m_playlistExportOffset = 0.0;
    mutable QMutex m_playlistLevelsMutex;
    std::array<double, 3> m_playlistPeaks{0.001, 0.001, 0.001};
    std::array<double, 3> m_playlistLevels{0.0, 0.0, 0.0};
    double m_lastPlaylistTime = 0.0;
    // A block's running animation and the settings version of the preset it was made from: a
    // change of the preset (a live edit carried into it, its file opened again) remakes it.
    struct PlaylistBlockAnimation {
        std::shared_ptr<IAnimation> animation;
        quint64 presetVersion = 0;
    };
    QHash<QUuid, PlaylistBlockAnimation> m_playlistAnimations;
    QHash<QString, qint64> m_playlistVideoSeekMs;
    // The scheduled pass's players (its groups' contexts) in this pass and the one before.
    ilo::PlayersInUse m_playlistPlayers;
};

// Parks the render thread for the lifetime of the guard (a model change). reachedSafePoint() is
// false when the loop did not park within the time-out: the change must then be refused or
// retried, never done unguarded.
class RendererPauseGuard
{
public:
    // The loop parks between passes, so the wait is the rest of the pass in progress: a few
    // milliseconds on a quiet machine, but on a busy one with software OpenGL a pass can take
    // seconds. The time-out counts only while the pass makes no progress at all (see
    // pauseAndWait): an edit is refused for a loop that stands still, not for a slow machine,
    // and for one that never ends its pass once the ceiling is reached (about a minute).
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit RendererPauseGuard(FrameRendererThread *thread,
                                int timeoutMs = kDefaultTimeoutMs);
    ~RendererPauseGuard();
    RendererPauseGuard(const RendererPauseGuard &) = delete;
    RendererPauseGuard &operator=(const RendererPauseGuard &) = delete;

    bool reachedSafePoint() const { return m_reachedSafePoint; }

private:
    FrameRendererThread *m_thread = nullptr;
    bool m_took = false;
    bool m_reachedSafePoint = true;
};
