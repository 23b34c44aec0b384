#pragma once

// The live control window and the owner of the program's run-time objects: the shared state,
// the scene views, the render thread, the Art-Net side and the packet journal. Its constructor
// builds the form and the menus, then every component in a fixed order; its destructor stops
// every thread it owns before the objects those threads use go away.
//
// The implementation is split by concern:
//   mainwindow.cpp          construction, menus, component wiring, destruction
//   mainwindow_form.cpp     form set-up: fonts, panels, resolution and effect choices, face buttons
//   mainwindow_layout.cpp   the proportional layout of every resize
//   mainwindow_carousel.cpp scene tiles, scene buttons, the live window and the speed panel
//   mainwindow_panels.cpp   side panel stacks, their tabs and the white channel page
//   mainwindow_shellwindows.cpp about box, website, options dialog and the Languages menu
//   mainwindow_project*.cpp   project lifecycle: File > New, Open, Save, the state document

#include "core/core.h"
#include "core/params/valuerange.h"
#include "core/util/projectpaths.h"
#include "engine/render/scheduledplaylistdata.h"
#include "live/derivedpresets.h"
#include "live/scenedisplaycontrols.h"
#include "patcheditor/patchplace.h"
#include "platform/dialogseam.h"
#include "shell/project/projectfile.h"
#include "capture/screencaptureselector.h"

#include <QMainWindow>
#include <QElapsedTimer>
#include <QEventLoopLocker>
#include <QHash>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QVector3D>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class MainWindow;
}
namespace ilo {
class FileBatch;
class OutputHold;
struct PresetFileHooks;
struct PresetTileOrder;
class ScreenCaptureRecorder;
namespace project {
struct PictureCopy;
struct SaveFailure;
}
}
namespace Startup {
class AutoStartCopy;
struct AutoSaveContent;
struct AutoSaveJob;
}
namespace PacketLog {
class PacketJournal;
class PacketLogWindow;
}

class AbstractSimulationWindow;
class AboutWindow;
class QDir;
namespace ilo::ownfiles {
class Collected;
}
class ReleaseNoteWindow;
class AnimationBlockItem;
class ArtNetComponents;
class AudioReactionComponents;
class AudioReactionWindow;
class EnhancementWindow;
class FrameEditWindow;
class WhiteChannelWindow;
class SimulationFeed;
class PatchWindow;
class PatchStartWindow;
class UnsentChannelsNotice;
class MissingVideoNotice;
class OlderCopyNotice;
class UnansweringNodesNotice;
class NetworkWatchNotice;
class QLabel;
class PlaylistWindow;
class FaceDirectionButton;
class _3DSceneCarouselView;
class FeedBackWindow;
class FrameRendererThread;
class RendererPauseGuard;
class LiveWindow;
class QAction;
class QIcon;
class QActionGroup;
class QMenu;
class QPushButton;
class QGridLayout;
class QStackedWidget;
class QTabWidget;
class QTimer;
class SceneButtonContainer;
class SceneCarouselView;
class LatestFrameHandOver;
class SceneProfileWindow;
class SchedulingInfoWindow;
class SchedulingWindow;
class SpeedWindow;
class OSC;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 736;
    static constexpr int kInitialSceneTiles = 10;
    // Face buttons: six 3D faces (ids 0..5), then "2D" (7), "3D" (8), "Hide\nBackground" (10).
    static constexpr int kFaceButtonCount = 9;
    static constexpr int kSceneVision2DId = 7;
    static constexpr int kSceneVision3DId = 8;
    static constexpr int kHideBackgroundId = 10;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Windows that fonts of the form name but Linux lacks are mapped to installed families.
    static void installFontSubstitutes();

    Core &core() { return m_core; }
    const Core &core() const { return m_core; }
    Ui::MainWindow *form() const { return ui; }
    SceneCarouselView *carousel() const { return m_carousel; }
    SceneButtonContainer *sceneButtons() const { return m_sceneButtons; }
    FrameRendererThread *renderThread() const { return m_renderThread; }
    // The one owner of the output's hold: every park and resume of the live output goes there.
    ilo::OutputHold *outputHold() const { return m_outputHold; }
    LiveWindow *liveWindow() const { return m_liveWindow; }
    SpeedWindow *speedWindow() const { return m_speedWindow; }
    QStackedWidget *middlePanelStack() const { return m_middleStack; }
    ArtNetComponents *artNet() const { return m_artNet; }
    AudioReactionComponents *audioReaction() const { return m_audioReaction; }
    PatchWindow *patchWindow() const { return m_patchWindow; }
    // The status bar's notice of channels a plain Art-Net patch cannot send.
    UnsentChannelsNotice *unsentChannelsNotice() const { return m_unsentChannelsNotice; }
    MissingVideoNotice *missingVideoNotice() const { return m_missingVideoNotice; }
    OlderCopyNotice *olderCopyNotice() const { return m_olderCopyNotice; }
    UnansweringNodesNotice *unansweringNodesNotice() const { return m_unansweringNodesNotice; }
    NetworkWatchNotice *networkWatchNotice() const { return m_networkWatchNotice; }
    QLabel *scheduledPlaylistNotice() const { return m_scheduledPlaylistNotice; }
    PlaylistWindow *playlistWindow() const { return m_playlistWindow; }
    QPushButton *playlistButton() const { return m_playlistButton; }
    PacketLog::PacketLogWindow *packetLogWindow() const { return m_packetLogWindow; }
    PacketLog::PacketJournal *packetJournal() const { return m_packetJournal.get(); }
    QMenu *toolsMenu() const { return m_toolsMenu; }
    QAction *optionsAction() const { return m_optionsAction; }
    QAction *periodPlannerAction() const { return m_periodPlannerAction; }
    AboutWindow *aboutWindow() const { return m_aboutWindow.get(); }
    ReleaseNoteWindow *releaseNoteWindow() const { return m_releaseNoteWindow; }
    QActionGroup *languageActions() const { return m_languageGroup; }
    const std::array<FaceDirectionButton *, kFaceButtonCount> &faceButtons() const
    {
        return m_faceButtons;
    }
    QPushButton *recordButton() const { return m_recordButton; }
    QPushButton *artNetButton() const { return m_artNetButton; }
    QPushButton *simulationButton() const { return m_simulationButton; }
    bool isLiveWindowShown() const { return m_liveWindowShown; }
    AbstractSimulationWindow *simulationWindow() const { return m_simulationWindow; }
    SimulationFeed *simulationFeed() const { return m_simulationFeed.get(); }
    // Software 3D view (mainwindow_3d.cpp).
    _3DSceneCarouselView *view3D() const { return m_view3D; }
    bool is3DActive() const;

    // Column counts the animation tiles were last laid out for, and how often that happened.
    int animationColumnsLeft() const { return m_animColumnsLeft; }
    int animationColumnsRight() const { return m_animColumnsRight; }
    int animationLayoutPasses() const { return m_animationLayoutPasses; }

    // Stores a frame edit into the selected scene's side (the instance entry of the side's
    // preset); nothing without a selected group, scene or preset on that side.
    void storeFrameEdit(bool left, const FrameEditParams &params);

    // ---- groups, group tabs and scenes (mainwindow_groups.cpp) ----
    using GsiGeometrySnapshot = ilo::GsiGeometrySnapshot;
    int tabIndexToGroupIndex(int tab) const;
    int groupIndexToTabIndex(int group) const;
    void appendAllGroupsEntry();
    void removeAllGroupsEntry(bool updateTabs);
    void normalizeGroupSelection();
    bool currentSelectedSceneHasAnimation() const;
    void clearCurrentSceneDisplay();
    void clearSceneDisplayIfEmpty(bool again);
    void captureGsiGeometrySnapshot(const Core::Group &group);
    void applyGsiGeometrySnapshot(Core::Group &group);
    void captureGsiGeometrySnapshots();
    bool hasGsiGeometrySnapshot(const QUuid &groupId) const
    {
        return m_gsiSnapshots.contains(groupId);
    }
    bool isBackgroundHidden() const { return m_backgroundHidden; }

    // ---- preset library and scene sides (mainwindow_presets.cpp) ----
    using TilePair = QPair<AnimationBlockItem *, AnimationBlockItem *>;
    static int getCategoryFromType(ilo::AnimationType type);
    // Puts the preset on the left or right side of the selected scene, or takes it off when the
    // side shows it already. False when nothing changed (no scene, or the output was busy).
    bool applyPresetSelection(const QUuid &presetId, bool left);
    QTabWidget *leftLibrary() const { return m_leftLibrary; }
    QTabWidget *rightLibrary() const { return m_rightLibrary; }
    const QList<TilePair> &tilePairs() const { return m_tilePairs; }

    // ---- a scene side's editors and targets (mainwindow_sidebinding.cpp) ----
    SceneProfileWindow *colorPanel(bool left) const
    {
        return left ? m_colorPanelLeft : m_colorPanelRight;
    }
    // The settings window the side shows; null when its panel is empty.
    QWidget *sideEditor(bool left) const;
    // Builds the settings window of the preset's type over the selected scene side's entry (a
    // null id or a type without window leaves the panel empty).
    void openSettingsWindowForPreset(const QUuid &presetId, bool left);
    // After a change of the model: both sides' windows, colour targets and speed targets anew.
    void refreshSideBindings();
    // The check behind the windows' bound addresses: true when the side's window edits the entry
    // the selected scene side holds now (or the side has no window).
    bool sideEditorAddressIsLive(bool left) const;
    // ---- side panels and the white channel page (mainwindow_panels.cpp) ----
    EnhancementWindow *enhancementPanel(bool left) const
    {
        return left ? m_enhancementLeft : m_enhancementRight;
    }
    FrameEditWindow *frameEditPanel(bool left) const
    {
        return left ? m_frameEditLeft : m_frameEditRight;
    }
    AudioReactionWindow *audioReactionPanel(bool left) const
    {
        return left ? m_audioReactionLeft : m_audioReactionRight;
    }
    QStackedWidget *sidePanelStack(bool left) const
    {
        return left ? m_sidePanelsLeft : m_sidePanelsRight;
    }
    WhiteChannelWindow *whiteChannelWindow() const { return m_whiteChannelWindow; }
    // Stores a filter into the selected scene's side (the instance entry of the side's preset);
    // nothing without a selected group, scene, preset or entry on that side.
    void storeFilter(bool left, const ilo::FilterParams &params);
    // Shows the filter and frame edit of the selected scene's sides (defaults for a side
    // without a preset) in the side panels, without writing anything back.
    void refreshFramePanels();
    // ---- project lifecycle: new, open, save and the state document (mainwindow_project*.cpp) ----
    using SavedAnimInfo = ilo::project::SavedAnimInfo;
    bool saveCorvProjectToFolder(const QString &folder, const QString &name);
    bool savePatchIntoProject(const QString &folder, const QString &name);
    Q_INVOKABLE QJsonObject captureCoreStateForProject() const;
    Q_INVOKABLE bool restoreCoreStateFromProject(const QJsonObject &state);
    QRectF carouselFrameRect() const;
    void applyGsiGeometryToGroup(Core::Group &group, const QJsonObject &gsi);
    bool anyGsiNormalizedPending() const;
    void resolveNormalizedGsiGeometry();
    // Adds one preset file per non-root preset to the save's batch and returns the index entries
    // of those it took; `written` gets each preset's file. An image preset whose picture has a
    // copy in `pictures` (planned by the save) names that copy.
    QList<SavedAnimInfo> collectAndSaveUsedAnimations(
        const QString &animationsFolder, ilo::FileBatch &batch,
        const QHash<QUuid, ilo::project::PictureCopy> &pictures,
        QHash<QUuid, QString> *written = nullptr);
    // The preset files collectAndSaveUsedAnimations writes, composed in memory for the copy for
    // the next automatic start: each one's path, text and index entry, in library order.
    struct AnimationFile {
        QString path;
        QByteArray text;
        SavedAnimInfo info;
    };
    // namedAnimationsFolder: where the preset files name their pictures' copies (empty: in
    // animationsFolder).
    QList<AnimationFile> composeAnimationFiles(
        const QString &animationsFolder, const QHash<QUuid, ilo::project::PictureCopy> &pictures,
        const QString &namedAnimationsFolder = QString());
    QStringList collectVideoSourcePaths() const;
    bool writeHproj(const QString &path, const QList<SavedAnimInfo> &index,
                    const QStringList &videos, const QString &patchFileName,
                    QJsonObject state) const;
    void updateRecentProjects();
    void updateProjectWindowTitle(const QString &folder);
    bool loadCorvProjectInteractive();
    bool loadProject(const QString &path);
    // Loads the preset files of the project's "Animations" folder that its index does not list
    // (of a project written before saves listed the whole folder: only files newer than it).
    void loadUnindexedProjectAnimations(const QDir &projectFolder, const QString &projectFilePath,
                                        const QJsonObject &projectObject,
                                        const ilo::projectpaths::DocumentPlace &place);
    // A project's preset file: read into the library (its media found for `place`), or, for the
    // live screen's file (which holds nothing to read), the live-screen preset put back under its
    // fixed id.
    void loadProjectPresetFile(const QString &path, const QUuid &storedId,
                               const ilo::projectpaths::DocumentPlace &place);
    // False when the user declined (replacing an existing project, resetting the playlist)
    // or the project could not be started; the open project then stays.
    bool createNewProject(const QString &name, const QString &folder);
    // A moment after New: opens the current scene with its animation and shows group 0's overlay
    // again (createNewProject hides it while the first scene is set up).
    void openFirstSceneOfNewProject();
    // Empties the model for a new or opened project; false, with nothing changed, when the
    // render thread did not end in time (stopRenderThreadBeforeReset).
    bool resetForNewProject();
    // The render thread reads the model without a lock: it ends before the model is emptied. It
    // parks first, so a loop that does not reach its safe point in time keeps running as it was;
    // false then, after the "busy" message (kept for the caller while m_keepFailure is set).
    bool stopRenderThreadBeforeReset();
    bool closeCurrentProject();
    bool confirmPlaylistResetForNewProject(const QString &title);
    // May the program close for an update: false when the Network Log keeps an unsaved capture.
    bool confirmUpdateCloseSideEffects();
    void onPatchEditFinished();
    QString projectFolder() const { return currentProjectFolder; }
    QString projectName() const { return currentProjectName; }
    // True when the project differs from what was last saved or loaded (mainwindow_unsaved.cpp);
    // always true while no project was saved or loaded.
    bool hasUnsavedChanges() const;
    void markProjectSaved();
    // Runs a change the program makes on its own, not the user (a new project's first scene
    // opened, presets a scheduled playlist brings for its blocks): a project saved until then
    // stays saved.
    void keepSavedAcross(const std::function<void()> &change);
    // Documents/IloV2/recent.json.
    static QString recentProjectsFilePath();
    // ---- closing, exit, window geometry, update quit and auto start (mainwindow_closing.cpp,
    //      mainwindow_autostart.cpp) ----
    void saveWindowGeometryForNextRun();
    void restoreWindowGeometryFromLastRun();
    // Saves the open project before an update; true when its project file is on disk. A failed
    // save shows no message here: lastFailureHeadline() and lastFailureDetails() hold it for the
    // update's own message.
    bool saveProjectForUpdate();
    // The last save and the autosave before the updater takes over; closing asks nothing after.
    // False (nothing prepared; the failure kept as for saveProjectForUpdate) when the project
    // could not be saved.
    bool prepareForUpdateQuit();
    // File > Save: true when the project is saved now; false when the user cancelled the
    // question for a place or the save failed (told to the user; the project stays as it is).
    bool saveProject();
    // While set, a failed project load or save shows no message of its own; what it would have
    // said waits in lastFailureHeadline() and lastFailureDetails() for the caller's one message.
    // Setting it forgets what an earlier call kept.
    void setKeepFailureMessages(bool keep)
    {
        if (keep) {
            m_failureHeadline.clear();
            m_failureDetails.clear();
        }
        m_keepFailure = keep;
    }
    QString lastFailureHeadline() const { return m_failureHeadline; }
    QString lastFailureDetails() const { return m_failureDetails; }
    // The last loadProject returned false because the user kept the open project (a question
    // on the way was cancelled): nothing went wrong and nothing is to be told.
    bool lastOpenDeclined() const { return m_openDeclined; }
    bool isUpdateQuitPrepared() const { return updateQuitPrepared; }
    // File > Project Manager runs the hook; the entry is offered once a hook is installed.
    void setProjectManagerHook(std::function<void()> hook);
    // Writes the open project as "autosave" and presetParams.json into Documents/IloV2/AutoSave:
    // everything goes into a fresh folder first, which then replaces the previous autosave.
    // Written as the program ends, before it goes on (the copy's timers end with it); a copy
    // that could not be written is told before the program ends (in the log for a shutdown).
    void AutoSave();
    // Applies presetParams.json of the autosave (Art-Net output, adapter, device table).
    void AutoStartPreset();
    void AutoStartRun();
    // After an automatic start opened the copy: says when the copy is older than its project.
    void tellOlderAutoStartCopy();
    void refreshAutoStartMenuState();
    // Auto start was switched on (here or in the welcome window): the copy it opens is written
    // now, from the open project (shell/startup/autostartcopy.h says when else it is written).
    void autoStartSwitchedOn();
    Startup::AutoStartCopy *autoStartCopy() const { return m_autoStartCopy; }
    // The system asks the program to end (a shutdown's SIGTERM, the desktop session's end):
    // the show closes through its own close without a question, the copy for the next automatic
    // start written and none of the user's files; a window or question open then is closed
    // first, a save under way ends first. `why` names who asked, for the log.
    void endForShutdown(const QString &why);
    bool endingForShutdown() const { return m_endingForShutdown; }
    // The desktop session ends (its manager asks to keep the program's data): the copy for the
    // next automatic start is written now, while the show goes on.
    void keepCopyForSessionEnd();
    // The show is up: a request of the whole application to quit ends it (see endForShutdown).
    bool showIsUp() const;
    // ---- OSC remote control (mainwindow_osc.cpp) ----
    OSC *oscListener() const { return m_osc; }
    // Puts the root preset of `type` on a side (group and scene from 0; side 0 left, else right).
    // False when the busy output refused it (nothing changed).
    bool handleOSC(int group, int scene, int side, int type);
    // Puts the first non-root preset named `name` on a side (group and scene from 1).
    void handlePresetSelectByName(int gID, int sID, int side, const QString &name);
    // One parameter or sub-command for a side (group and scene from 1).
    void handleAnimParam(int group, int scene, int side, int type, const QString &key,
                         float value);
    void handleColorParam(ilo::AnimationInstanceData &instance, const QString &key, float value,
                          bool left);
    void handleEnhancementParam(ilo::AnimationInstanceData &instance, const QString &key,
                                float value, bool left);
    void handleAudioParam(int side, const QString &key, float value);
    void handleFrameParam(int side, const QString &name, float value);
    void handleFadeParam(int group, int scene, int side, int type, const QString &key, float value);
    // How often a remote-control message rebuilt a side's settings window (for tests).
    int oscEditorRebuilds() const { return m_oscEditorRebuilds; }
    // Binds the OSC listener where the stored choice says (AppOptions::oscListenChoice), after
    // closing what it listened on; at start and whenever the Options window changes the choice.
    void applyOscListenChoice();
    // What the listener does now, in words for the Options window, with what it dropped.
    QString oscListenStatus() const;
    QString oscDropsText() const;
    // What a user can set the field of the type's settings to: what the type's settings window
    // offers, together with the speed panel's range for the type's speed field. Every parameter
    // key's value is brought into it; nullopt when nothing offers the field.
    std::optional<ilo::ValueRange> remoteFieldRange(ilo::AnimationType type, const char *field) const;
    // Scheduling (mainwindow_scheduling.cpp).
    SchedulingWindow *schedulingWindow() const { return m_schedulingWindow; }
    SchedulingInfoWindow *schedulingInfoWindow() const { return m_schedulingInfoWindow; }


    // ---- screen capture and live screen (mainwindow_capture.cpp) ----
    // Opens the screen recorder panel; the capture that finishes next goes to that side.
    void openScreenCaptureSelector(bool left);
    void startScreenCapture(ilo::ScreenCaptureSelector::CaptureMode mode, QRect region, int maxDurationMs,
                            int fps, bool minimizeApplication, bool captureToLeft);
    static QIcon liveScreenButtonIcon(bool active);
    bool hasValidSelectedScene() const;
    // The one live-screen preset (made on first use); null when the output did not pause.
    QUuid ensureLiveScreenPreset();
    ilo::ScreenCaptureSelector *screenCaptureSelector() const { return m_captureSelector; }
    ilo::ScreenCaptureRecorder *screenCaptureRecorder() const { return m_captureRecorder; }
    QAction *liveScreenAction() const { return m_liveScreenAction; }
    bool capturesToLeft() const { return m_captureToLeft; }

signals:
    // ---- screen capture (mainwindow_capture.cpp) ----
    void screenCaptureRequested(ilo::ScreenCaptureSelector::CaptureMode mode, QRect region, int maxDurationMs,
                                int fps, bool minimizeApplication, bool captureToLeft);

public slots:
    // ---- screen capture and live screen (mainwindow_capture.cpp) ----
    void toggleLiveScreen();
    void updateLiveScreenUiState(bool active);
    void onLiveScreenCaptureRequested(bool left = true);
    void onLiveScreenCaptureFinished(const QString &path, bool isVideo, double seconds, const QImage &preview,
                                     bool left);
    // The patch editor (created once with the window) and the Network Log (created on demand).
    void showPatchEditor();
    void showPacketLogWindow();
    // Moves the scene view into the live output window or back, keeping every overlay at the
    // same place on the picture.
    void onToggleLiveWindow();
    // Binds the speed panel to the speed factors of the selected scene's two sides.
    void updateGroupProfileTargets();
    // The colour panel of one side lists the colour slots of the preset that side shows.
    void updateColorPanelForSelectedAnimation(bool left);
    void onSceneButtonClicked(int index);
    void onSceneButtonDoubleClicked(int index);
    void syncSceneButtonsWithCarousel();
    void updateSceneButtonsLayout();
    // mainwindow_simulation.cpp: the simulation window and its feed.
    void onSimulationButtonClicked();
    void onSimulationVersionSwitchRequested(bool legacy);
    // The render thread's colours reached a group's display item: the live simulation follows.
    void onGroupColorsHandedOver(const GroupSceneItem *item);
    // The modal Options dialog, made anew each time.
    void openOptionsWindow();
    // Software 3D view (mainwindow_3d.cpp): the 2D/3D switch, the face views and the models.
    void set3DActive(bool active);
    void onClicked3DFaceButton(int index);
    void onClickedSceneVisionButton(int index);
    // Shows the kept LED points of the patch that plays.
    void placeLEDsIn3DView();
    // Keeps the LED points of the patch just created or opened, as its group overlays were
    // built from the same canvas at that moment; then shows them.
    void takeLEDsOfPlayingPatchFor3DView();
    void placeKineticsIn3DView();
    // White channel parameters (mainwindow_panels.cpp): from the panel into Core and the render
    // thread; from elsewhere into Core, the panel (which does not emit) and the render thread.
    void onParameterChanged(ilo::WhiteChannelParams &params);
    void applyWhiteChannelParams(const ilo::WhiteChannelParams &params);
    // Scheduling (mainwindow_scheduling.cpp): the overview shown from the scheduling page, and
    // its resets and Active switches passed on to the page's blocks.
    void showSchedulingInfo();
    void handleSchedulingReset(int index);
    void handleSchedulingActivateStateChanged(int index, bool active);

    // ---- patch hooks (mainwindow_patchhooks.cpp) ----
    // Groups come from the patch: a tab, an overlay and at least 20 scenes for every group named,
    // then the "All Groups" entry; tab 0 is selected.
    void onCreatePatch(const QList<QString> &groupNames);
    // Discards the whole patch model: display items, fixtures, Corvanes, scenes and groups.
    void resetPatchModel();
    // Offers a lower frame rate when the heaviest universe cannot be sent at the current one.
    void suggestFpsForPatchChannelLoad();
    // Names the Corvanes whose channels beyond one universe a plain Art-Net patch cannot send;
    // run whenever live control takes the patch back.
    void refreshUnsentChannelsNotice();
    PatchStartWindow *patchStartWindow() const { return m_patchStartWindow; }
    // An opened project's scene is put in place once the carousel has its size.
    bool sceneRestorePending() const;
    void onGroupTabChanged(int groupIndex);
    void refreshSceneButtonAnimationStates();
    void onUpdateSelectedSceneParam();
    void addScenes(int count) { addMultipleScenes(count); }

    void createRootAnimationPresets();
    void displayAnimationButtons();
    // Writes the icon cache files that could not be written before (AnimationPreset::unwrittenIcon).
    void writeUnwrittenPresetIcons();
    QString tileLayoutKey(const ilo::PresetTileOrder &order, int columnsLeft,
                          int columnsRight) const;
    void scaleAnimationBlocks();
    void updateAnimationButtonIcon(const QUuid &presetId, const QPixmap &icon);
    // Preset thumbnails (mainwindow_thumbnails.cpp).
    void requestPresetThumbnailFromParams(const QUuid &presetId);
    QString createAndCacheThumbnail(ilo::AnimationPreset *preset);
    void ensureAnimationVisible(const QUuid &animationId, bool isLeftPanel);
    void onAnimationButtonClicked(const QUuid &presetId);

    // Adding, removing and keeping presets (mainwindow_presetfiles.cpp).
    void addCurrentAnimationAsPreset(bool left);
    void removeSelectedAnimation(bool left);
    void purgeAnimationFromAllScenes(const QUuid &id);
    // Before a project save: edited root presets become presets of their own. False when the
    // render thread did not pause in time (the save must stop).
    bool preserveModifiedRootAnimations();
    // Preset files of removed presets, archived by the next project save.
    const QSet<QString> &removedAnimationFiles() const { return m_removedAnimationFiles; }

    // Derived presets (mainwindow_derived.cpp). Each side's editor is bound to the scene side it
    // shows by group id, scene index, side and preset id, looked up again at each use.
    void bindDerivedPresetEditor(int side, const QUuid &presetId, const QUuid &groupId, int scene,
                                 bool left);
    // Binds both editors to the selected scene's sides (committing what they held first).
    void rebindDerivedEditorsToSelectedScene();
    int derivedEditorSideOf(QWidget *widget) const;
    bool derivedInstanceIsLive(int side);
    // Commits pending edits of side 0, 1 or (negative) both. False when the output did not pause
    // in time: the message was shown and the edits stay pending.
    bool commitDerivedPresetEdits(int side);
    QHash<QUuid, QString> derivedPresetFileSnapshot() const;
    void flushDerivedPresetFiles(const QHash<QUuid, QString> &snapshot);
    const ilo::DerivedBinding &derivedBinding(int side) const
    {
        return m_derivedEditors[size_t(side)].binding;
    }
    bool derivedEditPending(int side) const { return m_derivedEditors[size_t(side)].pending; }
    const QSet<QUuid> &changedDerivedPresets() const { return m_changedDerivedPresets; }

    // Preset files and the scene sides' Open / Save / Save As (mainwindow_presetfiles.cpp). The
    // media a preset file names are found for `place`, by default the open project's.
    QUuid loadPresetFromFile(const QString &path);
    QUuid loadPresetFromFile(const QString &path, const ilo::projectpaths::DocumentPlace &place);
    // Where the open project's documents belong (projectpaths.h); an empty place without one.
    ilo::projectpaths::DocumentPlace openProjectPlace() const;
    // False when writing failed or the file is another preset's (the reason given).
    bool savePresetToFile(const QUuid &presetId, const QString &path, QString *reason = nullptr);
    // Saves and says how it went: "Animation saved successfully." or one message naming the file
    // and the reason. True when saved.
    bool savePresetReporting(const QUuid &id, const QString &path);
    // Open on a scene side. A file that names a user preset of the library replaces its
    // settings, on every scene side that shows it; when the preset has changes that no file of
    // it holds, they are saved, given up or kept first (Save, Discard or Cancel).
    void handleOpen();
    void handleSave(bool left);
    void handleSaveAs(bool left);

    void onUpdateButtonState();
    void onSceneInteractionRequired(bool enabled);
    void updateCoreExpandState(bool expanded);
    // One step of the automatic crossfade per rendered frame.
    void onUpdateFadeBarValue();

    // Media sources, video frames and the render thread's video commands (mainwindow_media.cpp).
    // Asks for an image (type 16) or a video file (any other type) and adds it to the library.
    void addNewMediaSourceFromFileDialog(ilo::AnimationType mediaType);
    // One decoded frame of a video file, or a null image (5 s at most).
    QImage getFrameFromVideo(const QString &videoFilePath);
    // Carries out a FrameRendererThread::VideoCommand on the preset's player of the context.
    void onVideoCommandReceived(const QUuid &presetId, const QString &contextId, int command,
                                qint64 position);

    // Automatic scene shifting (mainwindow_autoshift.cpp).
    void startAutoShift();
    // Ends shifting; a period-cycle recording that needs it ends too, told with `cause`.
    void stopAutoShift(const QString &cause);
    int computeAutoShiftWaitMs() const;
    int findNextAutoShiftScene(const Core::Group &group) const;
    int findNextSharedAutoShiftScene() const;
    void onAutoShiftWaitTimeout();
    void onAutoShiftFadeStep();
    // Null until shifting was first started.
    QTimer *autoShiftWaitTimer() const { return m_autoShiftWaitTimer; }
    QTimer *autoShiftFadeTimer() const { return m_autoShiftFadeTimer; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // First show (mainwindow_closing.cpp): the autostart entry follows the setting, pending
    // overlay geometry is resolved.
    void showEvent(QShowEvent *event) override;
    // The Network Log may veto closing while it holds an unsaved capture.
    void closeEvent(QCloseEvent *event) override;
    // Follows the carousel's viewport while it is shown in the live window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Connected by object name.
    // patch hooks (mainwindow_patchhooks.cpp)
    void on_actionNew_Patch_triggered();
    void on_actionOpen_Patch_triggered();
    void on_actionSave_Patch_triggered();
    void onCreateNewPatchClicked();
    // File > Options' "Load Last AutoSaved Patch": asks, saves the outgoing patch, then loads
    // the patch editor's checkpoint; a No, a cancelled or failed save changes nothing.
    void loadAutosavedPatchWithConfirmation();
    // The question of that load, over `parent` (File > Options asks it over itself, and stays
    // open for No): true for Yes. Says why when there is nothing to load.
    bool confirmLoadingAutosavedPatch(QWidget *parent);
    // The load after a Yes: saves the outgoing patch, then loads the checkpoint.
    void loadConfirmedAutosavedPatch();
    void onPatchClosed();
    void installPatchWindowHooks();
    void on_cbox_Resolution_currentIndexChanged(int index);
    void on_comboBox_currentIndexChanged(int index);
    void on_horizontalSlider_valueChanged(int value);
    void on_btn_expandScene_clicked();
    void on_btn_ExpandScene_clicked();
    void on_btn_fitToWindow_clicked();
    void on_tab_MidProfile_currentChanged(int index);
    // Side panel tabs (mainwindow_panels.cpp): the tab index is the stack's page.
    void on_tab_FrameEdits_Left_currentChanged(int index);
    void on_tab_FrameEdits_Right_currentChanged(int index);
    void on_actionArt_Net_Configuration_triggered();
    void on_actionDevice_Manager_triggered();
    void on_actionExit_triggered();
    void on_actionWebsite_triggered();
    void on_actionAbout_triggered();
    // Software 3D view (mainwindow_3d.cpp).
    void on_btn_autoMovement_clicked();
    // Project lifecycle (mainwindow_project.cpp).
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    void on_actionSave_triggered();
    void on_actionSave_As_triggered();

    void openPeriodPlanner();
    void onHideBackgroundButtonClicked();
    // The one entry point for the scenes' hidden background: the flag a project keeps, the face
    // button and every scene tile.
    void applyBackgroundHidden(bool hidden);

    void onGroupTabWidgetChanged(int tab);
    void on_btn_AddScene_clicked();
    void on_btn_RemoveScene_clicked();
    void on_checkBox_clicked(bool checked);
    void on_btn_Loop_clicked();
    void on_btn_AddToList_Left_clicked() { addCurrentAnimationAsPreset(true); }
    void on_btn_AddToList_Right_clicked() { addCurrentAnimationAsPreset(false); }
    void on_btn_RemoveFromList_Left_clicked() { removeSelectedAnimation(true); }
    void on_btn_RemoveFromList_Right_clicked() { removeSelectedAnimation(false); }
    void updateAnimationButtonSelection();
    void on_btn_OpenAnimation_Left_clicked() { handleOpen(); }
    void on_btn_OpenAnimation_Right_clicked() { handleOpen(); }
    void on_btn_SaveAnimationLeft_clicked() { handleSave(true); }
    void on_btn_SaveAnimation_Right_clicked() { handleSave(false); }
    void on_btn_SaveAsAnimationLeft_clicked() { handleSaveAs(true); }
    void on_btn_SaveAsAnimation_Right_clicked() { handleSaveAs(false); }

    // auto start menu and project manager (mainwindow_autostart.cpp, mainwindow_closing.cpp)
    void on_actionEnable_Auto_Start_triggered();
    void on_actionDisable_Auto_Start_triggered();
    void on_actionProject_Manager_triggered();


private:
    // ---- screen capture and live screen (mainwindow_capture.cpp) ----
    void setupScreenCaptureUi();
    void setupLiveScreenButton();
    void assignCapturedPresetToScene(const QUuid &id, bool left);
    // A capture that runs when the program is asked to end (from the playlist editor's screen
    // recorder or this window's) finishes and is saved as its Stop does, before any question
    // (one that cannot be finished in time is reported). False while it is being finished: a
    // second close request waits.
    bool finishScreenCaptureBeforeClosing();
    bool m_finishingCapture = false;
    ilo::ScreenCaptureSelector *m_captureSelector = nullptr;
    ilo::ScreenCaptureRecorder *m_captureRecorder = nullptr;
    bool m_captureToLeft = true;
    QAction *m_liveScreenAction = nullptr;

    // mainwindow.cpp
    void setupMenus();
    void initializeComponents();
    void disableEntriesOfLaterWindows();
    void stopOwnedThreads();
    // Before the process ends without its teardown: what the teardown would write (recording
    // headers, the simulation's fixture state) is written.
    void writeFilesOfTheTeardown();
    // first day (mainwindow_firstday.cpp): true while every group of the editor's tree has its
    // tab under the tree's name and a display item with one entry per element of its fixtures.
    bool liveGroupsMatchPatch() const;
    // mainwindow_shellwindows.cpp
    void initializeShellWindows(QMenu *languages);
    void changeLanguage(QAction *action);
    // mainwindow_form.cpp
    void setupPanels();
    void fillResolutionChoices();
    // mainwindow_panels.cpp
    void setupSidePanelStacks();
    void setupWhiteChannelPanel();
    QStackedWidget *m_sidePanelsLeft = nullptr;
    QStackedWidget *m_sidePanelsRight = nullptr;
    EnhancementWindow *m_enhancementLeft = nullptr;
    EnhancementWindow *m_enhancementRight = nullptr;
    FrameEditWindow *m_frameEditLeft = nullptr;
    FrameEditWindow *m_frameEditRight = nullptr;
    AudioReactionWindow *m_audioReactionLeft = nullptr;
    AudioReactionWindow *m_audioReactionRight = nullptr;
    WhiteChannelWindow *m_whiteChannelWindow = nullptr;
    void initializeFaceButtons();
    // mainwindow_carousel.cpp
    void addMultipleScenes(int count);
    void remapAllOverlays(const QRectF &oldFrame, const QRectF &newFrame);
    // mainwindow_groups.cpp
    // Shows the message and returns true when the render thread could not be paused in time:
    // the caller then changes nothing.
    static bool refusedAsBusy(bool reachedSafePoint);
    static QString busyRefusalText();
    // The render resolution in every holder: Core, the resolution list and the size each
    // group's overlay samples the render thread's pictures at.
    void applyRenderResolution(ilo::RenderResolution resolution);
    // How pictures fit the scene tiles (fit to window) in every holder: the tiles, each group's
    // overlay and its sample positions.
    void applyAspectMode(Qt::AspectRatioMode mode);
    void startOrStopRenderThread();
    // Starts the render thread unless it runs. A thread still winding down from a stop is waited
    // for a few seconds, once; when it has not ended by then, `again` is called once it has
    // (QThread::finished) instead of leaving the output stopped. False while that start is owed.
    bool startRenderThread(void (MainWindow::*again)());
    void onRenderThreadEnded();
    // Makes scene `index` the carousel's current one without animation or signals.
    void showSceneInCarousel(int index);
    void refreshSidePanels();
    void connectGroupTabs();
    void rebuildGroupTabs();
    void createGroupItems(Core::Group &group, const QList<QPolygonF> &polygons,
                          const QSize &frameSize);
    void deleteGroupItems(Core::Group &group);
    // mainwindow_autoshift.cpp
    void initializeAutoShift();
    // Makes the targets the groups' current scenes; false when the output did not pause in time.
    bool finalizeAutoShiftTransition();
    void pauseAutoShiftVideoContexts();
    Core::VideoPreset *videoPreset(const QUuid &id) const;
    QTimer *m_autoShiftWaitTimer = nullptr;
    QTimer *m_autoShiftFadeTimer = nullptr;
    // mainwindow_presets.cpp
    void setupAnimationTabs();
    // Takes every tile and separator out of the library grids: the tiles are handed back by what
    // they show (tileKey), the separators go.
    QHash<QString, TilePair> takeAnimationTiles();
    // The Add Source tile: asks for an image or video file and adds it as a source preset.
    void addMediaSourceFromTile();
    // Adds an image (16) or video (118) preset for the file to the library.
    void addMediaSource(const QString &file, ilo::AnimationType type);
    void initializeMediaActions();
    void layoutPresetTiles(const QList<QUuid> &ids, const QUuid &leftSelected,
                           const QUuid &rightSelected);
    // A tile made in the library page it is laid out in (styled once, in its place).
    AnimationBlockItem *makeTile(const QUuid &id, ilo::AnimationType type, const QString &text,
                                 const QPixmap &icon, QWidget *page);

    // Project lifecycle (mainwindow_project*.cpp).
    void createPatchEditor();
    // Save As: asks for the place, saves there and makes it the project's place; false (the
    // open project's place kept) when cancelled or the save failed.
    bool askLocationAndSave();
    // Whether Save As into folder under name would replace a project other than the open one.
    bool holdsAnotherProject(const QString &folder, const QString &name) const;
    // Save As onto another project's place asks first.
    bool confirmReplacingAnotherProject(const QString &folder, const QString &name);
    // The save sequence. A failed save leaves every previous file as it was and takes away
    // what it created; Refused means nothing was written and the user knows (a message was
    // shown already, or the user cancelled the save's copies).
    enum class SaveOutcome { Saved, Failed, Refused };
    // The project's own save, or a copy (which keeps no file path in the open project and
    // leaves the patch editor's checkpoint alone): the autosave, or the copy kept after a failed
    // save, which holds what exists nowhere else and names the project's media where they are.
    enum class SaveTarget { Project, AutosaveCopy, FailedSaveCopy };
    // Whether the save may make the project folder: Save writes only into a folder that still
    // exists, Save As and New make theirs.
    enum class FolderCreation { MustExist, WhenMissing };
    SaveOutcome writeProjectFolder(const QString &folder, const QString &name, SaveTarget target,
                                   FolderCreation creation, ilo::project::SaveFailure *failure);
    // writeProjectFolder for the open project, with the recent list, title and status bar after
    // a success, and after a failure the failed-save copy and one message starting with headline.
    SaveOutcome saveProjectInto(const QString &folder, const QString &name,
                                FolderCreation creation, const QString &headline);
    // File > Save's work with its outcome: Failed after a save that was tried, told and copied
    // (saveProjectInto); Refused when nothing was tried, and for a project without a place yet
    // whenever it was not saved.
    SaveOutcome saveOpenProject();
    // After a save: the recent list, the window title, the saved state and the status bar.
    void finishSavedProject(const QString &folder, const QString &name);
    // One message about a failed load or save (kept instead while m_keepFailure is set).
    void tellFailure(const QString &title, const QString &headline, const QString &details);
    // After a failed save: the open project into a fresh folder that then replaces the previous
    // failed-save copy (never the autosave), while the output goes on; the folder, and why it
    // could not be written, go into the failure.
    void writeFailedSaveCopy(ilo::project::SaveFailure *failure);
    // Writes the open project as `name` into folder (which exists), leaving the open project's
    // place as it is. False with the reason when it could not be written.
    // With `lacking`, it is the copy kept after a failed save: it carries the playlists and
    // schedule files the project keeps in its folder and names its media where they are
    // (`leftInPlace` gets them); `lacking` gets the referenced files it could not find or read.
    bool writeProjectCopy(const QString &folder, const QString &name, QString *reason,
                          QStringList *lacking = nullptr, QStringList *leftInPlace = nullptr);
    // Makes the copies of a save's batch (a project's media on Save As); a long run goes on off
    // the GUI thread with a window that shows it and can cancel it (shell/windows/copyprogress.h).
    bool makeSaveCopies(ilo::FileBatch &batch, const QString &folder);
    // Set while writeProjectFolder runs: a save started meanwhile (from a timer while the copies
    // of a long save run) is refused.
    bool m_writingProject = false;
    // While a save writes the project into another folder: the folder its files are in now,
    // which the save carries them from (ilo::project::planProjectMove). Empty otherwise.
    QString m_filesFolder;
    // The copy for the next automatic start, composed as it would be written now (the output
    // stopped first for a close): the project as "autosave", its pictures, presetParams.json.
    Startup::AutoSaveJob composeAutoSaveCopy(bool stopOutput);
    // The open project's documents as a save of it as `name` into folder would write them, and
    // the pictures it would carry there, into content; the open project keeps its place. The
    // documents name namedFolder, where the folder will be once it is in place (empty: folder
    // itself). False with the reason when the project cannot be composed now.
    bool composeProjectCopy(const QString &folder, const QString &name,
                            Startup::AutoSaveContent *content, QString *reason,
                            const QString &namedFolder = QString());
    // What the autosave keeps beside the project (presetParams.json): Art-Net output, adapter
    // and the device table as they are now.
    QByteArray autoSaveParams();
    // The copy auto start opens, kept current while the program runs (mainwindow_autostart.cpp).
    void initializeAutoStartCopy();
    // The program ends without writing the autosave (the save question answered No): a copy for
    // the next automatic start that could not be written earlier in the run is told.
    void closeWithoutAutoSave();
    // Tells the user that the copy for the next automatic start could not be written: in the
    // status line while the show runs, in a message (OK only) when the program ends.
    void tellAutoStartCopyFailed(bool closing, const QString &reason);
    // The program's own files that could not be written as it closed (ownfilewrites.h): one
    // message, OK only.
    void tellOwnFilesNotWritten(const QStringList &texts);
    // The status line of the window the user works in (the patch editor while it is in front).
    void tellOnFrontStatusLine(const QString &text);
    // Around the writes of closing: what the program's own files could not take is collected,
    // and told in one message once the window closed (else on its status line).
    void beginClosingWrites();
    void endClosingWrites(bool closed);
    std::unique_ptr<ilo::ownfiles::Collected> m_closingOwnFiles;
    static constexpr int kOwnFileNoticeMs = 30000;
    Startup::AutoStartCopy *m_autoStartCopy = nullptr;
    QString m_failureHeadline;
    QString m_failureDetails;
    bool m_keepFailure = false; // set while a caller tells failures in its own message
    bool m_openDeclined = false; // see lastOpenDeclined()
    void archiveRemovedAnimationFiles(const QString &animationsFolder,
                                      const QList<SavedAnimInfo> &index);
    // The project in `folder` is being replaced by the open one, as the user agreed (New or
    // Save As onto its place): its preset files go into "Animations/Removed" once the open
    // project is written there (those the save writes stay), so opening the folder again finds
    // the open project's presets alone.
    void setAsideReplacedProjectPresets(const QString &folder);
    void startDeferredSceneRestoration(int activeSceneIndex);
    void restoreSelectedSceneSides();
    QPointer<QTimer> m_deferredSceneRestore;
    // A new project's first scene opens a moment after File > New; the pending opening belongs
    // to that project and ends with it.
    QPointer<QTimer> m_firstSceneOpening;
    bool firstSceneOpeningPending() const;

    Ui::MainWindow *ui = nullptr;
    Core m_core;

    QString currentProjectFolder = QStringLiteral("NaN");
    QString currentProjectName = QStringLiteral("NaN");
    QByteArray projectFingerprint() const;
    QByteArray m_savedFingerprint; // of the last save or load; empty: none
    bool m_rebaselineAfterRestore = false; // the deferred scene restoration ends the load
    bool updateQuitPrepared = false;
    bool m_firstShowDone = false;
    bool m_backgroundHidden = false;
    Qt::AspectRatioMode m_aspectMode = Qt::IgnoreAspectRatio;

    std::unique_ptr<PacketLog::PacketJournal> m_packetJournal;
    QMenu *m_toolsMenu = nullptr;
    QAction *m_optionsAction = nullptr;
    QAction *m_periodPlannerAction = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    // The about box and the feedback window have no parent; they go with the main window.
    std::unique_ptr<AboutWindow> m_aboutWindow;
    ReleaseNoteWindow *m_releaseNoteWindow = nullptr;
    std::unique_ptr<FeedBackWindow> m_feedBackWindow;
    SceneCarouselView *m_carousel = nullptr;
    LatestFrameHandOver *m_frameHandOver = nullptr;
    SceneButtonContainer *m_sceneButtons = nullptr;
    FrameRendererThread *m_renderThread = nullptr;
    ilo::OutputHold *m_outputHold = nullptr;
    SpeedWindow *m_speedWindow = nullptr;
    QStackedWidget *m_middleStack = nullptr;
    ArtNetComponents *m_artNet = nullptr;
    AudioReactionComponents *m_audioReaction = nullptr;
    PatchWindow *m_patchWindow = nullptr;
    UnsentChannelsNotice *m_unsentChannelsNotice = nullptr;
    MissingVideoNotice *m_missingVideoNotice = nullptr;
    OlderCopyNotice *m_olderCopyNotice = nullptr;
    UnansweringNodesNotice *m_unansweringNodesNotice = nullptr;
    NetworkWatchNotice *m_networkWatchNotice = nullptr;
    // Tells the notice the open project's videos (of video sources and scene sides) whose files
    // are not there.
    void tellMissingProjectVideos();
    QLabel *m_scheduledPlaylistNotice = nullptr; // a scheduled playlist that cannot be read
    PacketLog::PacketLogWindow *m_packetLogWindow = nullptr;

    void initializePatchEditor();
    // patch hooks (mainwindow_patchhooks.cpp)
    void releaseGroupSceneItems(int groupIndex);
    // Before the groups go for a rebuild (Create Patch, an opened or loaded patch, New Patch):
    // every group's scenes wait for the group of the same id, "All Groups"' with its entry.
    void keepScenesForRebuild(bool updateTabs);
    // Holds the live output for the patch editor, named by `command` (as the user sees it): a
    // running recording ends first and the Record window says why; then the render thread parks
    // at its next safe point. The group selected until now is kept for the rebuild that ends the
    // editor's visit (keepGroupSelection). Called only once the command goes ahead: never while
    // a dialog or question of it is still open.
    void pauseRendererForPatchEditor(const QString &command);
    // The group selection across a rebuild of the groups: keepGroupSelection notes the group
    // selected now (by id, or "All Groups") unless one is noted already; selectGroupAfterRebuild
    // selects that group again, "All Groups" only when it was the selection or the group is
    // gone, and forgets the note unless `keepNote` (the editor goes on with the patch). Every
    // path that rebuilds the groups ends with selectGroupAfterRebuild.
    struct GroupChoice {
        bool allGroups = true;
        QUuid id;
    };
    void keepGroupSelection();
    void selectGroupAfterRebuild(bool keepNote = false);
    // The group selectGroupAfterRebuild selects now (-1 without groups).
    int keptGroupIndex() const;
    std::optional<GroupChoice> m_groupSelectionKept;
    // A new patch or an autosave load that did not go ahead (the new-patch dialog cancelled, a
    // save refused, the output busy): live control goes on as it was (onPatchClosed), unless
    // the editor is open, which goes on holding the output until it closes.
    void onPatchKept();
    bool saveOutgoingPatch();
    // Open Patch, once the file to open is chosen. Inside a project: says that the chosen
    // patch replaces the project's own, which Create Patch and every save then write (Open or
    // Cancel), and saves the outgoing patch's changes into the project first; the place is the
    // project's patch file and name. Outside a project: a patch with changes that no file holds
    // is saved, given up or kept (Save, Discard or Cancel); the place is empty. Nothing when the
    // user cancelled or the save failed: the open patch stays as it was.
    std::optional<ilo::PatchPlace> confirmOpenPatch(const QString &path);
    bool confirmOpenPatchOutsideProject(const QString &path);
    // A project with a folder and a name is open.
    bool hasProjectFolder() const;
    // The name a patch takes in the open project: the project's (empty for the autosave
    // project an automatic start opened, whose patch keeps the name it was saved with).
    QString patchNameInProject(const QString &projectName) const;
    // Inside a project the patch's file is the project's own "<name>.hpatch", which the
    // project's save writes, and the patch carries the project's name: the editor takes both,
    // so Patch > Save Patch writes there too. onDisk: the file holds the patch as it is now.
    // Nothing without a project.
    void adoptProjectPatchFile(bool onDisk);
    // Shows a message and returns true while the patch editor is loading a patch (it processes
    // events between canvas entries): project and patch commands then change nothing.
    bool refusedWhilePatchLoads();
    // Stands for the playlist editor's reset question of a new project; true: go on.
    bool playlistResetHookForNewPatch(const QString &title);
    // The group's LED outlines as the patch canvas holds them, or grid squares when the canvas
    // lacks some of them (then *onCanvas, when given, becomes false).
    QList<QPolygonF> groupLedPolygons(Core::Group &group, int groupIndex, QSize &designSize,
                                      bool *onCanvas = nullptr);
    PatchStartWindow *m_patchStartWindow = nullptr;
    bool m_groupItemsReleased = false;
    void initializePlaylistEditor();
    void showPlaylistEditor();
    PlaylistWindow *m_playlistWindow = nullptr;
    QPushButton *m_playlistButton = nullptr;
    // Scheduling (mainwindow_scheduling.cpp).
    void initializeSchedulingWindow();
    // The one entry point for the scheduling slots and "Play From Scheduling": Core, the
    // scheduling page (blocks, the shown slot, the check box), the overview table and the
    // evaluation, which hands the winner's playlist to the render thread anew. `beyond` holds
    // the document's scheduling elements past the program's slots, kept as read and written
    // back after the slots at every save of this project.
    void applySchedulingSlots(const std::array<ilo::Scheduling_S, Core::kSchedulingCount> &table,
                              bool playFromScheduling, const QJsonArray &beyond = QJsonArray());
    QJsonArray m_schedulingsBeyondSlots;
    SchedulingWindow *m_schedulingWindow = nullptr;
    SchedulingInfoWindow *m_schedulingInfoWindow = nullptr;
    // The playlist the scheduling page handed to the render thread last, its groups' LED places
    // laid from the groups' LED shapes (live/playlistledplaces.h); laid again when the patch
    // changes, the show going on.
    ilo::HpnPlaylistData m_scheduledPlaylist;
    void relayScheduledPlaylistLeds();
    // The live view says when a schedule, not the live scenes, drives the output (and which
    // playlist), from what the render thread plays.
    void showWhatDrivesTheOutput();
    // mainwindow_simulation.cpp
    void initializeSimulation();
    void createSimulationWindow(bool legacy);
    // A clip records only while the render thread answers its grants: start it when it is
    // stopped (no animation); the clip's hold runs it while the output is held (patch editor).
    // restoreRenderingAfterRecording puts the thread back as the rest of the program wants it.
    void keepRenderingForRecording();
    void restoreRenderingAfterRecording();
    bool m_renderStartedForRecording = false;
    // While a clip hides this window, no other window's close ends the program (a message box
    // answered, the editor closed): only this window's accepted close does.
    std::optional<QEventLoopLocker> m_runsWhileHiddenForClip;
    std::unique_ptr<SimulationFeed> m_simulationFeed;
    AbstractSimulationWindow *m_simulationWindow = nullptr;
    // Software 3D view (mainwindow_3d.cpp).
    void initialize3DView();
    void refresh3DViewAfterPatch();
    void toggleLiveWindowWith3DView();
    _3DSceneCarouselView *m_view3D = nullptr;
    // The 3D points of the patch that plays, taken from the editor's canvas when the patch was
    // created or opened: edits in the editor that were not created yet never move them.
    QList<QVector3D> m_playingLed3DPoints;
    std::array<FaceDirectionButton *, kFaceButtonCount> m_faceButtons{};
    QPushButton *m_recordButton = nullptr;
    QPushButton *m_artNetButton = nullptr;
    QPushButton *m_simulationButton = nullptr;

    // The live output window has no parent; the main window deletes it.
    LiveWindow *m_liveWindow = nullptr;
    bool m_liveWindowShown = false;
    bool m_togglingLiveWindow = false;
    QPointer<QWidget> m_carouselHomeParent;
    QRect m_carouselHomeGeometry;

    int m_animColumnsLeft = 0;
    int m_animColumnsRight = 0;
    int m_animationLayoutPasses = 0;
    // What the preset tiles were last built from (ids, names, types, icons, columns): a call
    // that would build the same tiles again only marks the selected ones.
    QString m_tileLayoutKey;

    // Groups: the "All Groups" entry as it was when last removed, overlay snapshots by group id.
    Core::Group m_savedAllGroups;
    bool m_hasSavedAllGroups = false;
    QHash<QUuid, GsiGeometrySnapshot> m_gsiSnapshots;
    bool m_renderStopRequested = false;
    // The start owed to a render thread that was still winding down (startRenderThread).
    void (MainWindow::*m_startOnceEnded)() = nullptr;

    // Preset libraries: two tab widgets of six grids each, and one tile pair per position.
    QTabWidget *m_leftLibrary = nullptr;
    QTabWidget *m_rightLibrary = nullptr;
    std::array<QGridLayout *, 6> m_leftGrids{};
    std::array<QGridLayout *, 6> m_rightGrids{};
    QList<TilePair> m_tilePairs;
    // What each pair of m_tilePairs shows (tileKey): a rebuild keeps the pairs that show the same.
    QList<QString> m_tileKeys;
    QSet<QString> m_removedAnimationFiles;

    // Derived presets (mainwindow_derived.cpp, mainwindow_presetfiles.cpp).
    struct DerivedEditor {
        ilo::DerivedBinding binding;
        bool pending = false;
    };
    void followDerivedSceneRemoval(const QUuid &groupId, int removedScene);
    void forgetDerivedPreset(const QUuid &presetId);
    ilo::PresetFileHooks presetFileHooks();
    QUuid selectedSidePresetForSaving(bool left, bool *stop);
    // Asks for a file and saves the preset there; true when saved.
    bool saveSidePresetAs(const QUuid &id);
    // The user preset the preset file at path would replace when its changes are in no file of
    // it and the file holds other settings; the null id otherwise (nothing would be lost).
    QUuid presetWithChangesReplacedBy(const QString &path);
    // Save, Discard or Cancel for those changes; true: the file may be opened.
    bool keepPresetChangesBeforeOpen(const QUuid &id, const QString &path);
    // After a file replaced a user preset: every scene side that shows it shows the file's
    // settings, and no edit of the replaced settings is left to write back.
    void applyReopenedPreset(const QUuid &id);
    std::array<DerivedEditor, 2> m_derivedEditors{};
    std::array<QPointer<QWidget>, 2> m_derivedEditorAreas{};
    QObject *m_derivedEditWatcher = nullptr;
    QSet<QUuid> m_changedDerivedPresets;

    // A scene side's editors (mainwindow_sidebinding.cpp).
    void initializeColorPanels();
    SceneProfileWindow *m_colorPanelLeft = nullptr;
    SceneProfileWindow *m_colorPanelRight = nullptr;
    std::array<const void *, 2> m_sideEditorAddress{}; // the entry each side's window edits
    // closing, exit and auto start (mainwindow_closing.cpp, mainwindow_autostart.cpp)
    friend struct MainWindowLifecycleAccess; // lets tests put the window into a project state
    // Stops the render thread and waits for it while its pass moves (bounded as a render pause
    // is); false (logged) when it still runs. A later call in the same close does not wait
    // again.
    bool stopRenderThreadForClosing();
    bool m_renderStopGaveUp = false;
    // What the answer to a question about saving the open project leads to, the same for every
    // project whatever made it (New, Open, a recent entry, Save As, auto start) and for every
    // question (closing, File > Exit, File > New and Open, the Project Manager): Yes (Save)
    // saves, and a save that failed or was not made keeps the project; No (Discard) goes on and
    // writes none of the user's files; Cancel, or the box closed, ends nothing and changes
    // nothing.
    enum class SaveAnswer { Stay, Saved, Discarded };
    SaveAnswer followSaveAnswer(ilo::DialogSeam::Button answer);
    // While a playlist export runs: asks whether closing may cancel it (false: stay open).
    bool confirmExportEndsWithTheProgram();
    // After the close was accepted: a running export is cancelled, every other top-level
    // window hidden and the run's event loop told to end.
    void endEveryOtherWindow();
    // Set by File > Exit once its question was answered: the close that follows asks nothing.
    bool m_exitConfirmed = false;
    // Set once the system asked the program to end: the close asks nothing (endForShutdown).
    bool m_endingForShutdown = false;
    static constexpr int kShutdownRetryMs = 50;
    static constexpr int kShutdownAttempts = 1200; // a minute
    void closeForShutdown(int attempt);
    // The answer File > Exit took: after No the close writes none of the user's files (the
    // presets' own files included).
    bool m_exitKeepsFilesAsTheyAre = false;
    std::function<void()> m_projectManagerHook;
    // OSC remote control (mainwindow_osc.cpp): the listener and the panel refresh that follows
    // remote edits of the displayed scene, run at most once per event-loop turn and per
    // kOscRefreshMs for all of them (a fader streaming values rebuilds nothing per message), and
    // less often while a refresh costs more than a fifth of that (up to kOscRefreshLongestMs).
    static constexpr int kOscRefreshMs = 40;
    static constexpr int kOscRefreshLongestMs = 1000;
    struct OscRefresh {
        std::array<bool, 2> editor{};
        std::array<bool, 2> colours{};
        std::array<bool, 2> audio{};
        bool filters = false;
        bool speed = false;
        bool sceneButtons = false;
        std::array<ilo::DerivedBinding, 2> edited{}; // the side entry a message changed
    };
    void initializeOsc();
    bool oscAddressesDisplayedScene(int group, int scene) const;
    void queueOscRefresh();
    // Runs a refresh that waits for its turn now (before a save takes the edits).
    void flushOscRefresh();
    void runOscRefresh();
    void startRenderThreadForOsc();
    void showOscSelection(int group, int scene, const QUuid &id, bool left);
    // One batch of remote commands (OSC::commandsBegin to commandsEnd): its structural changes
    // (a preset put on a side) share one pause of the output, taken at the first of them; once
    // the pause was refused, the batch's other structural changes are dropped at once.
    void beginOscBatch();
    void endOscBatch();
    bool oscBatchPause();
    auto oscBatchScope();
    OSC *m_osc = nullptr;
    QTimer *m_oscRefreshTimer = nullptr;
    QElapsedTimer m_sinceOscRefresh;
    qint64 m_oscRefreshGapMs = kOscRefreshMs;
    OscRefresh m_oscRefresh;
    int m_oscEditorRebuilds = 0;
    bool m_oscBatchOpen = false;
    bool m_oscBatchRefused = false;
    bool m_oscBatchSelected = false;
    std::unique_ptr<RendererPauseGuard> m_oscBatchPause;
};
