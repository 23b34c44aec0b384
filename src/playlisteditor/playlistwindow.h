#pragma once

// The playlist editor: blocks of sources on the layers of a timeline, one target group per
// block, the side panels of the selected block, the effect palette and the monitor. The block
// list is the model: every edit changes it (or is refused) and the timeline items are then
// redrawn from it. Code is split by concern: playlistwindow.cpp (shell, hand-over, monitor
// docking, group combos), _menus.cpp (menu bar), _layout.cpp (proportional layout),
// _timeline.cpp (timeline editing), _selection.cpp (selection, panels, target groups),
// _effects.cpp (effect drops), _sources.cpp (source panel, import, sound tracks of videos),
// _monitor.cpp (monitor item, layout placement), _files.cpp (.hpn files, recent list),
// _preview.cpp (preview clock and composition), _check.cpp (the preview's check of its blocks'
// files), _capture.cpp (screen capture hooks),
// _render.cpp (offline render), _media.cpp (playlist groups, scrubber).

#include "core/core.h"
#include "core/params/audioframedata.h"
#include "engine/render/ledtargets.h"
#include "playlist/blockparams.h"
#include "playlist/playlistcheck.h"
#include "playlist/timelineediting.h"
#include "previewframes.h"
#include "thumbnailfollower.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

class AnimationBlockItem;
class AudioPlaybackEngine;
class EffectPanel;
class EnhancementWindow;
class FrameRendererThread;
class FrameEditWindow;
class IAnimation;
class PlaylistRenderDialog;
class PlaylistRenderProgressWindow;
class PreviewGraphicsView;
class PreviewSceneItem;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class TimelineCursorText;
class QJsonArray;
class QListWidget;
class QJsonObject;
class QGridLayout;
class QLabel;
class QLayout;
class QSlider;
class QTimer;
class QVBoxLayout;
class RecentProjectsList;
class ScreenLayerItem;
class TimelineBlockItem;
class TimelineHeader;
class TimelineRuler;
class TimelineView;
class WhiteChannelWindow;

namespace ilo {
class FrameProcessor;
}

namespace Ui {
class PlaylistWindow;
}

// ---- render ----
namespace PlaylistRender {
struct RenderRequest;
struct Job;
} // namespace PlaylistRender
namespace ilo::playlistrender {
class PlaylistRenderer;
} // namespace ilo::playlistrender

class PlaylistWindow : public QMainWindow
{
    Q_OBJECT

public:
    using AnimationBlockParams = ilo::AnimationBlockParams;
    using PlaylistSettings = ilo::PlaylistSettings;
    using EffectPlacement = ilo::TimelineEditing::EffectPlacement;

    // The most entries the recent playlists file keeps (the list shows one row each).
    static constexpr int kRecentPlaylistsLimit = 1000;

    explicit PlaylistWindow(Core *core, QWidget *parent = nullptr);
    ~PlaylistWindow() override;

    // Sets Core's hand-over flag and shows the editor.
    void Show();
    void updateUIGroupCombobox();
    // The group filter's value: a group's name, "All Groups" for the first entry (whatever its
    // translated text), empty when nothing is chosen; and the entry of such a value (-1: none).
    QString shownGroupName() const;
    int groupFilterIndex(const QString &name) const;
    int getTargetSchedulingIndex() const { return targetSchedulingIndex; }
    void setProjectDirectoryPointer(QString *dir) { projectDirectory = dir; }

    // ---- timeline editing ----
    void setupTimelineSystem();
    void updateTimelineSceneHeight();
    void updateTimelineSceneRect();
    int calculateLayerIndexFromY(double sceneY) const;
    double calculateYFromLayerIndex(int layer) const;
    bool checkCollision(int layer, double startSec, double durationSec,
                        const QUuid &excludeBlockId) const;
    QPixmap getIconForPreset(const QUuid &presetId) const;
    void redrawTimelineItems();
    void updateBlockInModel(const QUuid &blockId, double startSec, double durationSec, int layer,
                            double trimStartSec);
    QUuid placePresetOnTimeline(const QUuid &presetId, double startSec, int preferredLayer);
    double getLastBlockEndTime() const;

    // ---- selection ----
    void selectTimelineBlock(const QUuid &blockId);
    void applyBlockTargetGroup(const QUuid &blockId, int groupIndex);

    // ---- effects ----
    int findAdjacentNextBlock(int index) const;
    EffectPlacement resolveEffectPlacement(const QPointF &scenePos, double seconds) const;
    void showEffectDropIndicator(const QString &text, const QPoint &viewPos);
    void hideEffectDropIndicator();
    void handleEffectDrop(const QString &effectId, double seconds, const QPoint &viewPos);
    void removeBlockEffect(const QUuid &blockId, int kind);
    void refreshEffectPanel();

    // ---- layout ----
    void captureBaseLayout();
    void capturePanelBaseLayout();
    void recalculateLayout();
    void applyPanelResizeRules();

    // ---- menus ----
    void setupPlaylistMenuBar();

    // ---- completed with the sources, monitor, preview clock and files ----
    void setupScreenLayerItem();
    void setupAnimationPanel();
    void setupPreviewGsiTracking();
    void syncPreviewGsiState();
    void fitPreviewGsisIntoFrames();
    void refreshAnimationGrid();
    void updateScreenLayerOverlay();
    void applyScreenCaptureLayerDefaults(AnimationBlockParams &block, const QSize &mediaSize,
                                         bool resetTransform);
    void renderActiveBlocksAtTime(double t);
    void updateScrubberVisuals(double t);
    void pausePreviewVideos();
    void openRenderDialog(int format);
    void openProjectFile(const QString &path);
    int playlistGroupCount() const;
    QStringList playlistGroupNames() const;
    QRectF calculateAllGroupsCellRect(const QString &groupName) const;
    bool isPlaylistGroup(int groupIndex) const;

    // ---- monitor and layout placement ----
    QRectF gsiFrameRectForGroup(const QString &groupName) const;
    QRectF visibleFrameRectForGroup(const QString &groupName) const;
    void recordPreviewGsiNorm(const Core::Group &group);
    QRectF previewGsiNormForSave(const Core::Group &group);
    void loadPreviewGsiNorms(const QJsonArray &groups);
    void applyPreviewGsiNorms();
    void recordInteractivePreviewGsiNorms();
    // True when a layout item's colours changed.
    bool updateMonitorGsiColors(const QMap<int, QImage> &pictures,
                                const QMap<int, QList<QColor>> &volumes = {});
    // The size of every playlist group's picture (engine/playlist/playlistpicture.h).
    QSize groupPictureSize() const;
    // Where each LED of the group reads its picture, as its layout item lies on the monitor now.
    ilo::LedSampleGeometry ledPlacesOf(const Core::Group &group) const;
    PreviewSceneItem *monitorItem() const { return previewItem; }
    // The monitor can be seen: its window is shown and not minimised.
    bool monitorShown() const;
    bool fitModeActive() const { return fitMode; }
    const QHash<QUuid, QRectF> &previewPlacements() const { return previewGsiNorms; }

    // ---- playlist files and the preview clock ----
    // Writes the playlist beside the file first; false with the system's reason (nothing shown).
    bool saveHpnPlaylist(const QString &path, QString *reason = nullptr);
    // Reads the file into the editor; false (the editor unchanged) after one message that names
    // the file and what is wrong with it.
    bool loadHpnPlaylist(const QString &path);
    QJsonObject serializeAnimationBlock(const AnimationBlockParams &block) const;
    AnimationBlockParams deserializeAnimationBlock(const QJsonObject &object);
    static QJsonObject serializeFilterParams(const Core::FilterParams &params);
    static Core::FilterParams deserializeFilterParams(const QJsonObject &object);
    static QJsonObject serializeFrameEditParams(const FrameEditParams &params);
    static FrameEditParams deserializeFrameEditParams(const QJsonObject &object);
    static QJsonObject serializeWhiteChannelParams(const Core::WhiteChannelParams &params);
    static Core::WhiteChannelParams deserializeWhiteChannelParams(const QJsonObject &object);
    void finalizeHpnLoading(int groupComboIndex);
    void silentSyncAnimationsToPanel();
    bool saveCurrentProject();
    // Puts path first in the recent playlists file (newest first), keeping at most
    // kRecentPlaylistsLimit entries.
    void updateRecentProjects(const QString &path);
    // The same on the list file `file`; the update holds the list's lock, so the entry another
    // running copy adds at the same time stays too (platform/sharedfileupdate.h). False, with the
    // reason for the log, when the list was not written.
    static bool putFirstInRecentPlaylists(const QString &file, const QString &path,
                                          QString *reason = nullptr);
    // After a project was saved as a copy (File > Save As into another folder), the list file
    // names the copies too: each entry whose path is a key of `copies` gets an entry of the
    // value right before it, with its time, unless the copy is listed already. The originals
    // stay listed, as their files stay where they were; other entries stay as they are. Under
    // the list's lock, as above; a missing list is left missing. False, with the reason, when
    // the list was not written.
    static bool listCopiedPlaylists(const QString &file, const QHash<QString, QString> &copies,
                                    QString *reason = nullptr);
    void resetTimelineToEmpty();
    // Before the preset leaves the library: every block of it keeps a copy of the preset's
    // settings, which a save writes in the preset's place (blockparams.h).
    void keepBlockSettingsOfPreset(const QUuid &presetId);
    bool confirmAndResetForNewProject(const QString &title);
    // The question of confirmAndResetForNewProject (the playlist saved first when asked for);
    // the timeline stays until the caller resets it.
    bool confirmResetForNewProject(const QString &title);
    // Before another project opens: the timeline's sources leave with the project that closes,
    // so the timeline goes too. Asks only when it holds changes no playlist file holds (Save,
    // Discard, Cancel); false: nothing is opened. The timeline stays until the caller resets it.
    bool confirmResetForOpenedProject();
    // Blocks on the timeline that differ from the last saved or opened playlist. Every question
    // about the timeline (its New and Open, a new or opened project, closing) is asked only
    // then. Before the program closes, asks to save them (Save, Discard, Cancel). False: stay
    // open.
    bool hasUnsavedTimeline() const;
    bool confirmCloseWithTimeline();
    void stopPlayback();
    void updateCurrentTimeLabel(double seconds);
    // How library changes wait for the render thread (empty: at once, for tests without one).
    void setRenderPauseHook(std::function<bool(const std::function<void()> &)> hook)
    {
        renderPauseHook = std::move(hook);
    }
    QString currentPlaylistFile() const { return currentPlaylistPath; }
    // The open project's folder; empty when no project is open.
    QString projectFolder() const { return projectIsOpen() ? *projectDirectory : QString(); }
    // The project went to another folder and took its playlists along (each moved file with its
    // copy): a playlist open from one of them is the copy's from now on, so an edit never
    // reaches the old file. `wasSaved`: the timeline was as its file holds it before the move;
    // the copy reads its media from the new folder as the blocks now name them, so it still is.
    void playlistsMoved(const QHash<QString, QString> &moved, bool wasSaved);
    // Takes the recent playlists list ("list_Playlists") that the owner made, places it in the
    // "Playlist List" area and keeps it with the layout; the owner connects its open request to
    // openProjectFile and its refresh to recentPlaylistsChanged.
    void placeRecentPlaylists(QListWidget *list);
    bool isPlaying() const;
    static QString scrubberText(double seconds);
    // The name the timeline's header shows for layer `number` (counted from 1), in the
    // program's language.
    static QString layerName(int number);
    int previewRetryCount() const { return videoRetryCount; }
    AudioPlaybackEngine *audioEngineForBlock(const QUuid &blockId) const
    {
        return audioEngines.value(blockId).get();
    }
    QImage previewImageFrame(const QString &path, const QSize &size);
    QImage previewVideoFrame(ilo::VideoPreset *preset, const QUuid &blockId, double localTime,
                             const QSize &size);
    // ---- render ----
    // Freezes everything a render needs from the editor and Core into `job`; false with a
    // message when the playlist cannot be rendered (the job is then to be thrown away).
    bool buildRenderJob(const PlaylistRender::RenderRequest &request, PlaylistRender::Job &job,
                        QString &error) const;
    // Starts a render of the request (refused while one exists): hides the editor and the
    // scheduling windows, opens the progress window and starts the renderer thread.
    void onRenderRequested(const PlaylistRender::RenderRequest &request);
    // Ends the render once its result was seen and brings the editor back.
    void finishRenderSession();
    // True while an export runs and its result is not yet shown.
    bool exportRunning() const;
    // The program closes: a running export ends as its Cancel button ends it, waited for at
    // most kExportEndWaitMs; the editor is not brought back. False when the export thread
    // still runs after that (the caller's teardown bound then ends the process).
    bool cancelExportForClosing();
    static constexpr int kExportEndWaitMs = 30000;
    ilo::playlistrender::PlaylistRenderer *activeRenderer() const { return renderThread; }
    PlaylistRenderProgressWindow *renderProgress() const { return renderProgressWindow; }
    PlaylistRenderDialog *renderSetupDialog() const { return renderDialog; }

signals:
    // A save or open changed the recent playlists file.
    void recentPlaylistsChanged();

public:
    // Read access for tests and the owner.
    const PlaylistSettings &settings() const { return playlistSettings; }
    Ui::PlaylistWindow *form() const { return ui; }
    TimelineView *timeline() const { return timelineView; }
    QGraphicsScene *timelineGraphicsScene() const { return timelineScene; }
    TimelineRuler *ruler() const { return timelineRuler; }
    TimelineHeader *header() const { return timelineHeader; }
    QSlider *trackHeightSlider() const { return timelineZoomSlider; }
    EnhancementWindow *enhancement() const { return enhancementPanel; }
    FrameEditWindow *frameEdit() const { return frameEditPanel; }
    WhiteChannelWindow *whiteChannel() const { return whiteChannelPanel; }
    EffectPanel *effects() const { return effectPanel; }
    QMainWindow *detachedPreview() const { return previewWindow; }
    PreviewGraphicsView *monitorView() const { return previewView; }
    QUuid selectedBlock() const { return selectedBlockId; }
    bool interactionActive() const { return blockInteractionActive; }
    TimelineBlockItem *itemForBlock(const QUuid &blockId) const;
    QGraphicsLineItem *snapGuide() const { return snapLine; }
    QGraphicsItem *effectIndicator() const { return effectDropIndicator; }
    QGraphicsSimpleTextItem *effectIndicatorLabel() const { return effectDropLabel; }

    // ---- source panel and import ----
    void createControlBlocks();
    QPixmap placeholderIconFor(const ilo::AnimationPreset *preset) const;
    void requestSourceThumbnail(const QUuid &presetId);
    // Asks for a new thumbnail of every source tile whose preset holds other settings than its
    // thumbnail shows (runs every half second while the editor is shown).
    void refreshOutdatedThumbnails();
    // New presets enter the library while this thread is paused (none: inserted directly).
    void setRendererThread(FrameRendererThread *thread);
    // The longest wait for ffmpeg to extract a video's sound track.
    void setAudioExtractionTimeoutMs(int ms) { audioExtractionTimeoutMs = ms; }
    const QList<AnimationBlockItem *> &sourcePanelTiles() const { return sourceTiles; }
    AnimationBlockItem *sourceTile(const QUuid &presetId) const;
    // Sound-track extractions started and not yet handed back (all windows).
    static int runningAudioExtractions();
    // Kills the running extractions' ffmpeg and waits for their workers, dropping their results;
    // runs when the application is about to quit.
    static void stopAudioExtractions();

signals:
    void sendPlaylistArtNetData(int groupIndex, const QList<QColor> &colors,
                                const Core::WhiteChannelParams &whiteParams);
    // The editor was hidden (closed or minimised): colours it handed over before are void.
    void previewHandOverWithdrawn();
    void requestSchedulingScreen();

    // ---- source panel and import ----
    // A video source's sound track was extracted (or failed) and applied to its preset.
    void sourceAudioExtracted(const QUuid &presetId);
    // A source tile received its thumbnail.
    void sourceThumbnailApplied(const QUuid &presetId);

public slots:
    // File > Close: hides the editor (its playlist stays as it is).
    void closeEditor();
    void onTogglePreviewWindow();
    void onPreviewResized(const QSize &newSize);
    void on_btn_fitToWindow_clicked();
    void onBlockGroupChangeRequested(const QUuid &blockId);
    void onEnhancementParamsChanged(const Core::FilterParams &params);
    void onFrameEditParamsChanged(const FrameEditParams &params);
    void onWhiteChannelParamsChanged(const Core::WhiteChannelParams &params);
    void onTimelineBlockClicked(const QUuid &blockId);
    // Adds a layer; false when the playlist already has TimelineEditing::kMaxLayers.
    bool onAddLayerRequested();
    void onTimelineZoomChanged(int value);
    void onScrubberMoved(double seconds);
    void on_btn_StartStop_clicked(bool checked);
    void updatePlayback();
    void onAddSourceClicked();
    void onImportSourcesClicked();
    void onPanelAnimationClicked(const QUuid &presetId);
    void onPanelAnimationDoubleClicked(const QUuid &presetId);
    void onTimelineItemDropped(const QString &data, const QPoint &viewPos);
    void onTimelineItemMoved(TimelineBlockItem *item);
    void onTimelineItemResized(TimelineBlockItem *item);
    void on_zoomSlider_valueChanged(int value);
    void onShowSnapGuide(double sceneX);
    void onHideSnapGuide();
    void on_cbox_Groups_currentIndexChanged(int index);
    void on_cbox_currAnimationTargetGroup_currentIndexChanged(int index);
    void onTimelineItemDeleteRequested(const QUuid &blockId);
    void on_btn_Loop_clicked(bool state);
    void on_btn_New_clicked();
    void on_btn_Open_clicked();
    void on_btn_Save_clicked();
    void on_btn_SaveAs_clicked();
    void onScreenCaptureClicked();
    void onLiveScreenCaptureFinished(const QString &mediaPath, bool video, double durationSec,
                                     const QImage &preview);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Gives the monitor its OpenGL viewport, once, when the editor first shows, where the
    // machine's OpenGL runs on a graphics processor (monitorviewport.h; with a software
    // rasteriser the monitor keeps Qt's raster viewport). Qt decides at the creation of a
    // top-level window whether it is composed through OpenGL by looking for OpenGL widgets
    // among all its descendants, child windows included: an OpenGL viewport that existed from
    // the start would make the main window (this editor's owner) compose every repaint through
    // OpenGL.
    void ensureMonitorViewport();

private:
    // Applies change to the selected block; a still preview whose cursor lies on that block
    // shows the change at once. Nothing without a selected block.
    void changeSelectedBlock(const std::function<void(AnimationBlockParams &)> &change);
    // The question before the timeline is reset for another project: the playlist saved first
    // on Save; true on Save (when saved) and Discard.
    bool askToKeepTimelineBeforeReset(const QString &title, const QString &text);
    void interactionRefreshTick();
    // A layout item moved over a still preview: its LEDs, and the outputs for the displayed
    // group, take the picture under their new place now, as a playing preview does at its next
    // tick. Nothing while the preview plays, a render runs or the editor is hidden.
    void refreshStillAfterLayoutMove();
    void onBlockPressDisplay(const QUuid &blockId);
    // The monitor outlines the group of the block (an audio block leaves the outline as it is).
    void outlineBlockGroup(const QUuid &blockId);
    void onBlockInteractionFinished();
    AnimationBlockParams *findBlock(const QUuid &blockId);
    ilo::AnimationPreset *findPreset(const QUuid &presetId) const;
    void setNewBlockDefaults(AnimationBlockParams &block, const QUuid &presetId);
    void connectBlockItem(TimelineBlockItem *item);
    void place(QWidget *w, bool moveX, bool moveY, bool growW, bool growH);

    // ---- source panel and import ----
    AnimationBlockItem *addSourceTile(const ilo::AnimationPreset *preset, const QPixmap &icon,
                                      bool external);
    // Inserts a new preset into the library under the renderer's pause; false (and a message)
    // when the renderer did not pause in time.
    bool insertPresetPaused(std::unique_ptr<ilo::AnimationPreset> preset);
    // Adds one file as a source; false when it was not, with the reason in `refusal` (empty when
    // it was already told, as a busy output is).
    bool addSourceFile(const QString &file, QString *refusal);
    void startAudioExtraction(const QUuid &presetId, const QString &videoPath, double durationSec);
    void applyExtractedAudio(const QUuid &presetId, const QString &path,
                             const QList<double> &waveform);
    // ---- monitor and layout placement ----
    // The group's layout item on the monitor, when it has one.
    static GroupSceneItem *layoutItemOf(const Core::Group &group);
    void setupMonitorItem();
    bool monitorInGridMode() const;
    void remapLayoutItemsForFilter(const QString &shown, const QString &last);
    void remapLayoutItemsForSize(const QSize &newSize);

    // ---- playlist files and the preview clock ----
    QByteArray playlistDocument(const QString &path);
    bool projectIsOpen() const;
    bool writePlaylistReporting(const QString &path);
    void rememberSavedPath(const QString &path);
    // The file chosen in the save dialog, with ".hpn" added to a name typed without it; empty
    // when nothing is to be written.
    QString askPlaylistSavePath();
    std::function<bool(const std::function<void()> &)> renderPauseHook;
    bool blockReadRefused = false;
    // While a playlist file is read: the presets its blocks bring along, stored all at once
    // when every block was read (see loadHpnPlaylist).
    ilo::PresetLibrary *collectedPresets = nullptr;
    // Why a block just read cannot be used (a value out of range); empty when it can.
    QString blockReadProblem;
    // `volume`: where a volumetric block colours its group's LEDs per position, those colours.
    QImage blockPicture(const AnimationBlockParams &block, double t,
                        const ilo::AudioFrameData &levels, QList<QColor> *volume = nullptr);
    // A block's picture with its filter and frame edit applied, at `size`.
    QImage editedPicture(const QImage &source, const AnimationBlockParams &block,
                         const QSize &size) const;
    // The preview of one moment. `repaint`: the monitor is repainted whatever changed (an edit
    // or a scrub); otherwise only when its pictures or layout colours changed (a playback tick).
    void renderPreviewFrame(double t, bool repaint);
    // Colours the layout item of the group at `index` from its frame and hands its LED colours
    // to the outputs, when that group is the one chosen under "Displayed Group". Returns whether
    // the item's colours changed.
    // `volume`, when not empty, gives the LEDs' colours instead of the frame.
    bool handOverShownGroup(int index, const QImage &canvas,
                            const Core::WhiteChannelParams &white,
                            const QList<QColor> &volume = {});
    // One repaint of a monitor that can be seen (Qt paints it with the window's next frame,
    // however often it is asked before); a hidden one is painted when its window shows again.
    void repaintMonitor();

    // ---- the preview's check of its blocks' files (playlistwindow_check.cpp) ----
    // Checks the timeline's pictures and videos (playlist/playlistcheck.h) when `now`, when it
    // was not checked yet, or when the last check is a second old: a block whose file cannot be
    // shown draws nothing, and the monitor's notice names it. True when the blocks that draw
    // nothing changed.
    bool checkPreviewMedia(bool now);
    void showPreviewVerdict();
    void placePreviewNotice();

    Ui::PlaylistWindow *ui;
    int targetSchedulingIndex = 0;
    Core *core;
    RecentProjectsList *recentPlaylists = nullptr;
    QString *projectDirectory = nullptr;
    QGraphicsScene *previewScene = nullptr;
    PreviewGraphicsView *previewView = nullptr;
    PreviewSceneItem *previewItem = nullptr;
    QMainWindow *previewWindow = nullptr;
    QLayout *previewDockLayout = nullptr;
    bool previewDetached = false;
    bool fitMode = false;
    TimelineRuler *timelineRuler = nullptr;
    TimelineHeader *timelineHeader = nullptr;
    TimelineView *timelineView = nullptr;
    QGraphicsScene *timelineScene = nullptr;
    QGraphicsLineItem *scrubberLine = nullptr;
    QSlider *timelineZoomSlider = nullptr;
    QTimer *playbackTimer = nullptr;
    QTimer *interactionTimer = nullptr;
    QElapsedTimer playbackClock;
    TimelineCursorText *scrubberTimeText = nullptr;
    QGraphicsLineItem *snapLine = nullptr;
    double pixelsPerSecond = 50.0;
    double timelineDurationSec = 600.0;
    bool blockInteractionActive = false;
    double playbackStartSec = 0.0;
    // Each block's preview animation with the settings version of the preset it was made from.
    struct BlockAnimation {
        std::shared_ptr<IAnimation> animation;
        quint64 presetVersion = 0;
    };
    QMap<QUuid, BlockAnimation> blockAnimations;
    bool loopEnabled = false;
    QUuid selectedBlockId;
    EnhancementWindow *enhancementPanel = nullptr;
    FrameEditWindow *frameEditPanel = nullptr;
    WhiteChannelWindow *whiteChannelPanel = nullptr;
    EffectPanel *effectPanel = nullptr;
    QGraphicsItem *effectDropIndicator = nullptr;
    QGraphicsSimpleTextItem *effectDropLabel = nullptr;
    ilo::FrameProcessor *frameProcessor = nullptr;
    PlaylistSettings playlistSettings;
    QMap<QUuid, std::shared_ptr<AudioPlaybackEngine>> audioEngines;
    const QUuid addSourceTileId{QStringLiteral("{11111111-1111-1111-1111-111111111111}")};
    const QUuid importSourcesTileId{QStringLiteral("{22222222-2222-2222-2222-222222222222}")};
    QWidget *sourcePanelContainer = nullptr;
    QVBoxLayout *sourcePanelLayout = nullptr;
    QGridLayout *sourceGridLayout = nullptr;
    QList<AnimationBlockItem *> sourceTiles;
    ilo::sources::ThumbnailFollower thumbnailFollower;
    QTimer *mediaWatch = nullptr; // the preview's files looked at again while the editor shows
    QTimer *thumbnailWatch = nullptr;
    // Shows a preset's new thumbnail on its source tiles and on the blocks that play it.
    void applySourceThumbnail(const QUuid &presetId, const QPixmap &pixmap);
    QHash<QWidget *, QRect> baseGeometries;
    QSize baseWindowSize;
    QHash<QString, QImage> imageCache;
    // What the check found in the timeline's files, how old that is, and the monitor's line.
    ilo::playlistcheck::Verdict previewVerdict;
    QSet<QUuid> previewSilentBlocks;
    QElapsedTimer previewVerdictAge;
    QLabel *previewMediaNotice = nullptr;
    ilo::preview::EditedPictureMemo editedPictures;
    bool monitorViewportChosen = false;
    QHash<QString, QUuid> videoContextPresets;
    QHash<QString, QImage> lastVideoFrames;
    QSet<QString> previousVideoContexts;
    QSet<QString> currentVideoContexts;
    bool videoFramePending = false;
    int videoRetryCount = 0;
    bool videoRetryRunning = false;
    QString currentPlaylistPath;
    QByteArray m_savedTimeline; // the blocks as last saved or opened
    QByteArray timelineDigest() const;
    ScreenLayerItem *screenLayerItem = nullptr;
    QHash<QUuid, QRectF> previewGsiNorms;
    PlaylistRenderDialog *renderDialog = nullptr;
    PlaylistRenderProgressWindow *renderProgressWindow = nullptr;
    QList<QPointer<QWidget>> renderHiddenWidgets;
    bool renderRestorePreviewWindow = false;
    QList<QAction *> renderActions;

    // ---- render ----
    ilo::playlistrender::PlaylistRenderer *renderThread = nullptr;

    // ---- source panel and import ----
    QPointer<FrameRendererThread> rendererThread;
    int audioExtractionTimeoutMs = 120000;
};
