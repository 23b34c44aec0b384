#pragma once

// The patch editor: a separate window in which the user builds the patch (groups, Corvanes,
// fixtures and their LEDs) on a canvas, with the groups tree, the fixture layers, the LED list and
// the Corvane settings beside it. It hosts the patch's undo history of whole-patch snapshots.
//
// One header; the implementation is split by concern:
//   patchwindow.cpp           construction, hooks, title, show and close, target combos
//   patchwindow_document.cpp  building and loading the patch document, files, undo hosting
//   patchwindow_canvas.cpp    canvas items: creation, callbacks, clicks, overlays
//   patchwindow_panels.cpp    tree texts, LED list, Z layers, view options, device combo
//   patchwindow_structure.cpp adding, editing and removing fixtures and LEDs, overflow slicing
//   patchwindow_groups.cpp    removing and recolouring groups, adding and removing Corvanes
//   patchwindow_files.cpp     opening and saving patch files, older layouts, picture adoption
//   patchwindow_autosave.cpp  session marker, checkpoints and the recovery offer
//   patchwindow_overlays.cpp  background images: adding, item callbacks, export, update
//
// Threads: everything runs on the GUI thread. The render thread reads Core's groups without a
// lock, so every structural change (loading, restoring, tree moves) runs while the editor's
// rendererPauseHook holds the render thread parked; a refused pause refuses the change.

#include "leditem.h"
#include "patchplace.h"

#include "core/core.h"
#include "patch/patchdocument.h"
#include "patch/patchmessages.h"
#include "patch/patchundo.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QVector3D>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

class ClickProxy;
class DistributeSpacingDialog;
class CopyPasteProxy;
class CorvaneWindow;
class FixtureWindow;
class GroupsTreeWidget;
class ImageOverlayItem;
class LayersList;
class LedGraphView;
class LedListWidget;
class LedSettingsWindow;
struct LedPlace;
class NightConverterDialog;
class OffsetResizeDialog;
class QTimer;
class SelectionFrameItem;
class QComboBox;
class QGraphicsScene;
class QTreeWidgetItem;
class QUndoStack;
class UniverseConfigWindow;
class _3DPreviewPatchWindow;

namespace Ui {
class PatchWindow;
}

class PatchWindow : public QMainWindow, private ilo::PatchUndoHost
{
    Q_OBJECT

public:
    // One fixture item on the canvas and the fixture it shows, by position in the patch.
    struct LedItemS {
        LedItem *item = nullptr; // owned by the scene
        int grpIndex = 0;
        int corvIndex = 0;
        int fixIndex = 0;
    };

    // One fixture item copied on the canvas.
    struct LedItemClipboardEntry {
        Core::Fixture fixture;
        QRectF rect;
        QPolygonF corners;
        QTransform cornerWarp;
        double rotationAngle = 0.0;
        int resizeFactor = 1;
        bool hidePattern = false;
        int textContent = 0;
        bool freeCorner = false;
        QPointF pos;
        int sourceGroup = -1;
        QUuid sourceGroupId; // the group by identity: indexes change when groups go or move
    };
    // Canvas clipboard; the first field tells whether it holds anything.
    struct LedItemClipboardData {
        bool hasData = false;
        QList<LedItemClipboardEntry> entries;
        QPointF referencePos;
    };
    // One fixture copied from the tree (also the Ctrl+drag duplicate).
    struct TreeClipFixture {
        Core::Fixture fixture;
        QRectF rect;
        QPolygonF corners;
        QTransform cornerWarp;
        double rotationAngle = 0.0;
        int resizeFactor = 1;
        bool hidePattern = false;
        int textContent = 0;
        bool freeCorner = false;
        bool keepAspect = false;
        QPointF pos;
        bool locked = false;
        double zValue = 0.0;
        int dimX = 1;
        int dimY = 1;
        int dimZ = 1;
        int selectedZ = -1;
        QUuid groupId;
        QString groupName;
        QColor groupColor;
        int sourceGroup = -1;
        int sourceCorvane = -1;
        QUuid sourceGroupId;
    };
    struct TreeClipCorvane {
        QString name;
        QList<int> targetIP{255, 255, 255, 255};
        int universe = 0;
        int subNet = 0;
        int net = 0;
        int portNo = 0;
        QList<TreeClipFixture> fixtures;
        int sourceGroup = -1;
        QUuid sourceGroupId;
    };
    struct TreeClipGroup {
        QString name;
        QColor color = QColor(240, 130, 32);
        QList<TreeClipCorvane> corvanes;
    };
    // Clipboard of copied tree entries.
    struct TreeClipboard {
        QList<TreeClipGroup> groups;
        QList<TreeClipCorvane> corvanes;
        QList<TreeClipFixture> fixtures;
        void clear()
        {
            groups.clear();
            corvanes.clear();
            fixtures.clear();
        }
        bool isEmpty() const { return groups.isEmpty() && corvanes.isEmpty() && fixtures.isEmpty(); }
    };

    // Device code of each cbox_Device entry.
    static constexpr std::array<int, 8> kDeviceOrder{0, 1, 2, 4, 5, 6, 7, 3};

    PatchWindow(Core *core, QWidget *parent = nullptr);
    ~PatchWindow() override;

    // ---- hooks the main window installs ----
    // Rebuilds the 3D preview; every new LedItem gets it as its change callback.
    std::function<void()> refresh3DPreview;
    bool legacyConversionRunning = false;
    // true: pause the render thread and wait (up to 1000 ms); false: let it continue. The result
    // tells whether the pause took effect. Empty: there is no render thread to wait for.
    std::function<bool(bool)> rendererPauseHook;
    // Called with a group index before that group is removed, with -1 before a patch is loaded.
    std::function<void(int)> groupRemovalHook;
    // The per-user Corvane channel limit (the main window reads the option); empty: 1024.
    std::function<int()> corvaneChannelLimitHook;
    // Asked by Open once the user chose the file to open, before anything changes (the open
    // patch's changes are kept or given up there). Nothing: the open stops and the patch stays as
    // it was. A place with a path: the opened file itself is never written. No hook: the opened
    // file becomes the current file.
    std::function<std::optional<ilo::PatchPlace>(const QString &path)> openPatchHook;
    // Called by Open once every question is answered, right before the chosen patch replaces
    // the open one (never while a dialog or question of the open is still up).
    std::function<void()> patchOpensHook;
    // The limit the add operation checks a new fixture against, always within 1..4096; at most
    // 512 for a plain Art-Net patch.
    int corvaneChannelLimit() const;
    // The option as the user set it, within 1..4096.
    int corvaneChannelLimitOption() const;

    // ---- queries for the main window and the simulation ----
    QList<LedItemS> &getLedItems() { return ledItems; }
    // First the Corvane window's target combo, second the settings panel's. Entry 2 (the
    // separator) of both cannot be chosen.
    std::pair<QComboBox *, QComboBox *> getTargetIpCboxes();
    QStringList getGroupNames() const;
    // One point per LED of every fixture with a canvas item, in patch order (groups, Corvanes,
    // fixtures, LEDs): canvas position through the item's warp and scene transform, depth from the
    // LED's layer, all times 0.25. Empty for a patch without LEDs (patchwindow_3dpreview.cpp).
    QList<QVector3D> buildLed3DPositions() const;
    QList<ImageOverlayItem *> getOverlayItems() const;
    QList<LedItem *> getSelectedLedItems() const;
    // Select All on the canvas: every fixture that can be selected (a locked one cannot), as a
    // rubber band over the whole canvas selects them.
    void selectAllFixtures();
    QString patchFilePathValue() const { return patchFilePath; }
    FixtureWindow *fixtureDefinitionWindow() const { return fixtureWindow; }
    LedSettingsWindow *ledSettings() const { return ledSettingsWindow; }
    GroupsTreeWidget *groupsTreeWidget() const { return groupsTree; }

    void refreshTargetCombos();
    void updateCorvaneSettingsAccess();
    void updateWindowTitle();
    void registerLedItemCallbacks(LedItem *item);
    void registerOverlayItemCallbacks(ImageOverlayItem *item);
    void updateSelectionBoundingFrame();
    void refreshClusterFrames();
    void updateWidthHeightFromSelection();

    // ---- patch document ----
    QJsonObject buildPatchJson(bool embedImages) const;
    // The same document as compact text, written without building the JSON tree. Without the
    // selection, the chosen group, Corvane and fixture are written as none.
    QByteArray buildPatchCompactText(bool embedImages, bool withSelection = true) const;
    // A digest of what saving keeps, less the chosen group, Corvane and fixture: a click that
    // chooses another row is no change to save. Equal digests: nothing to save.
    QByteArray changeFingerprint() const;
    // Replaces the patch by the document. The caller holds the render thread parked (use
    // loadPatchDocument otherwise).
    void loadPatchFromJsonObj(const QJsonObject &document);
    // Parks the render thread, loads, lets it continue. False (nothing changed) when the pause
    // was refused or a load is already under way.
    bool loadPatchDocument(const QJsonObject &document);
    bool openPatchFile(const QString &path);
    // Asks for a patch file and opens it; true when a patch was loaded (false when the user
    // cancelled or the file could not be read: the patch is then unchanged).
    bool openPatchProject();
    // Saves to the current file, or through Save As when the patch is untitled; false when the
    // user cancelled or writing failed.
    bool savePatchProject();
    // Saves to path and makes it the current path (a failed save keeps the old one).
    bool savePatchAs(const QString &path);
    // Makes path the patch's file from now on without reading or writing anything (inside a
    // project: the project's own patch, which Save Patch then writes, as the project's save
    // does), and name its name when one is given (the project's). onDisk: the file holds the
    // patch as it is now, the name included; otherwise there is something to save, unless the
    // path stays and only the name changed on a patch its file held.
    void adoptPatchFile(const QString &path, bool onDisk, const QString &name = QString());
    // True while a patch is being loaded (events are processed between canvas entries; opens,
    // edits and autosave ticks wait until it ends).
    bool isLoading() const { return m_loading; }
    // The notice the last opened patch was told with (empty: nothing to tell).
    QString lastLoadNotice() const { return m_loadNotice; }
    // True while Open reads the chosen file and hands its patch to live control: the patch stays
    // in the editor (shown) until Create Patch or the editor closes.
    bool isOpeningPatch() const { return m_openingPatch; }

    // ---- patch files, autosave and background images ----
    // Adopts the pictures into the project, writes the patch with its pictures through a safe
    // save and then drops the checkpoint of the current path. The current path stays. False
    // (reported to the user) when the file could not be written, and while a load is under way.
    bool savePatchToJson(const QString &path);
    // The two halves of savePatchToJson for a save that writes the patch together with other
    // files: the file's bytes (the pictures adopted into the project first; nothing while a load
    // is under way), and what follows once the file is in place (the checkpoint goes, the status
    // bar says so). A name given is written as the patch's name in place of its own.
    std::optional<QByteArray> patchFileTextForSave(const QString &path,
                                                   const QString &name = QString());
    void patchWrittenTo(const QString &path);
    // Reads the file (converting an older layout) and makes it the current patch. False, with
    // the patch, its path and its history unchanged, when it could not be loaded.
    bool loadPatchFromJson(const QString &path);
    // Whether the patch differs from what was last read from a patch file or written to one;
    // true for a patch never read or written, a converted patch and a recovered checkpoint.
    bool hasUnsavedPatchChanges() const;
    // What live control plays is the patch as it was when the editor's visit began or at its
    // last Create Patch (the main window notes it there). The editor's changes since (a flip or
    // a move as much as a fixture added) are what closing the editor hands to live control.
    void notePatchLiveControlHas();
    bool hasChangesLiveControlLacks() const;
    void adoptOverlayImagesIntoProject(const QString &patchFileFolder);
    QString sessionMarkerPath() const;
    void beginAutosaveSession();
    void endAutosaveSession();
    // Writes a fresh session marker when the last one was removed (the editor was closed).
    void resumeAutosaveSession();
    void setupAutosave();
    void applyAutosaveSettings();
    QString autosaveFilePath() const;
    bool hasAutosaveCheckpoint() const;
    QString autosaveCheckpointPath() const;
    QDateTime autosaveCheckpointTime() const;
    void clearAutosaveCheckpoint();
    // Loads the checkpoint with the render thread parked; the patch becomes untitled.
    bool loadAutosaveCheckpoint();
    // The checkpoint's document, read now (a message when it cannot be read); nothing when
    // there is none.
    std::optional<QJsonObject> readAutosaveCheckpoint() const;
    // Replaces the patch with a checkpoint document read before; it becomes untitled.
    bool loadAutosaveDocument(const QJsonObject &document);
    // Autosave on/off and minutes; empty: read from the per-user settings of the application.
    std::function<std::pair<bool, int>()> autosaveOptionsHook;
    NightConverterDialog *imageAdjuster() const { return nightConverterDialog; }
    QList<ImageOverlayItem *> getSelectedOverlayItems() const;
    quint64 registerOverlayImage(const QImage &image);
    void handleOverlayLockToggled(ImageOverlayItem *item);
    void handleOverlayZOrderChanged(ImageOverlayItem *item, bool toFront);
    void handleOverlayTransparencyToggled(ImageOverlayItem *item);
    void handleOverlayDeleteRequested(ImageOverlayItem *item);
    void handleOverlayResetOriginalSize(ImageOverlayItem *item);
    void handleOverlayExport(ImageOverlayItem *item, bool saveAs);
    void centerFixtureInViewIfOversized(LedItem *item, const QRectF &sceneRectBefore);

    // ---- undo ----
    QUndoStack *undoStack() const;
    ilo::PatchUndoHistory *undoHistory() { return m_history.get(); }
    bool isUndoCaptureSuppressed() const;
    QByteArray currentPatchSnapshot() const;
    void commitUndoStep(const QString &label, const QString &mergeKey = QString(),
                        int mergeMs = 0);
    bool beginUndoScope();
    void endUndoScope();
    void resetUndoBaseline();
    void restorePatchSnapshot(const QByteArray &snapshot);
    void performUndo();
    void performRedo();
    void setupUndoRedoShortcuts();

    // ---- panels ----
    void updateTreeWidgetTexts();
    void refreshDeviceCombo();
    void onCorvaneItemClicked(int group, int corvane, int fixture);
    void onLedListItemClicked(QListWidgetItem *item);
    void onMousePressedLedItemLed(LedItem *item, int corvIndex, int ledIndex);
    void onMousePressedLedItemKinetic(LedItem *item, int corvIndex, int kineticIndex);
    // Selects a clicked LED or kinetic element: its fixture item, tree row and LED-list row.
    void selectCanvasElement(LedItem *item, const QString &kind, int role, int index);
    void updateZLayerList(LedItem *item);
    // The cells a fixture's elements span along X, Y and Z, counted as the item's dimensions are
    // (one more than the largest position, as a new fixture's item gets them; 0 without
    // elements), so that the Z layer list shows every layer.
    std::tuple<int, int, int> findCountOfFixture(int group, int corvane, int fixture) const;
    static QString stripTrailingCounts(const QString &name);
    static QString stripCopySuffixes(const QString &name);
    static QString formatFixtureTreeText(const QString &name, int count);
    // A Corvane's tree text, the same on every Corvane row: "name (devices) | P: port", the
    // devices being the kinetic items of kinetic fixtures and the LEDs of LED fixtures.
    static QString corvaneTreeText(const Core::Corvane &corvane);

    // ---- canvas ----
    bool isCursorOverPatchView() const;
    // Where a paste goes: the scene point under the cursor over the canvas view, else the
    // middle of the view.
    QPointF currentMouseScenePos() const;
    void onGridSettingsChanged();

signals:
    // Something the user is told once as a patch opens (pieces given their part boxes back).
    void patchLoadNotice(const QString &text);
    void CreatePatch(QList<QString> groupNames);
    void PatchEditFinished();
    void SaveProjectClicked();
    void ClosePatchWindow();
    void PatchWindowShown();

public slots:
    void onNewGroupAdded();
    void onEditFixtureRequestedFromScene(LedItem *item);
    void handleCopyRequest(LedItem *item);
    void handlePasteRequest();
    void handlePasteRequestAt(const QPointF &scenePos);
    void onGroupRenamed(int group, const QString &name);
    void onFixtureRenamed(int group, int corvane, int fixture, const QString &name);
    void onFixLayerItemClicked(QListWidgetItem *item);
    void onFixLayerItemDropped(int oldIndex, int newIndex);
    // A click in the groups tree: fills the panels and selects the clicked group's, Corvane's
    // or fixture's items on the canvas (Ctrl toggles them).
    void onGroupsTreeItemClicked(QTreeWidgetItem *item, int column);
    // The tree row named beside "Target:" above the LED list; its text follows every refresh of
    // the tree texts, and the label empties once the row is gone. Null clears the label.
    void showClickedRow(QTreeWidgetItem *row);
    // Empties the LED list and, with it, the label beside "Target:".
    void clearLedList();
    // Lists the LEDs and kinetic items of a group (z -1), Corvane (f -1) or fixture and names
    // its row beside "Target:"; false (the list and label empty) for a place the patch lacks.
    bool fillLedList(int group, int corvane, int fixture);
    // Lists the place listed last again, as the patch holds it now (nothing when the list was
    // emptied since).
    void refillLedList();
    // The Corvane's tree row after its name or address changed in the settings panel: name,
    // number of devices (kinetic items of kinetic fixtures, LEDs of LED fixtures) and port.
    void showCorvaneSettingsInTree(int group, int, int corvane);

    // ---- structure edits of fixtures and LEDs (each one undo step inside one render pause) ----
    void onAddEvent_triggered(Core::Fixture fixture);
    void onUpdateEvent_triggered(int group, int corvane, int fixture, Core::Fixture edited);
    void onFixtureEditRequested(int group, int corvane, int fixture);
    void forceRemoveFixture(int group, int corvane, int fixture);
    void onFixtureRemoveRequested(QTreeWidgetItem *item);
    void handleFixtureDeleteRequested(LedItem *item);
    // Note the order: group, fixture, Corvane, LED.
    void onLedRemoveRequested(int group, int fixture, int corvane, int led);

    // After the LED settings window changed an LED in the model: one step "Edit LED".
    void onLedParamsChanged(const LedPlace &from, const LedPlace &to);

    // ---- autosave ticks, recovery and new background images ----
    void performAutosave();
    void offerAutosaveRecovery();
    void onImageReady(const QImage &image);

    // ---- structure edits of groups and Corvanes ----
    void onGroupRemoveRequested(QTreeWidgetItem *item);
    void onGroupColorRequested_Tree(int group);
    // Takes group `group` out of the model and the canvas after its tree row went (the tree's
    // groupRemoved); a row the tree still shows for it goes as well.
    void onGroupRemoved(int group);
    void onCorvanesAdded(int group, QList<Core::Corvane> corvanes);
    void onCorvaneTargetIPChanged(int group, int fixture, int corvane, QList<int> ip);
    void onCorvaneRemoveRequested(QTreeWidgetItem *item);

    // ---- arranging: tree moves, fixture layer order, clipboards ----
    void moveTreeFixtures(QList<QTreeWidgetItem *> items, QTreeWidgetItem *target, int index);
    void onGroupTreeWidgetItemMoved(std::tuple<int, int, int> from, std::tuple<int, int, int> to);
    void onTreeCopySelection();
    void onTreePasteSelection();
    void onTreeDeleteSelection();
    // Copies the tree selection to the tree clipboard, then removes it as one step.
    void onTreeCutSelection();
    void onTreeSelectionModeChanged();
    // Copies the selected fixture items and removes them as one step.
    void cutSelectedItems();
    // Moves every fixture item so that their union is centred on the origin.
    void recenterItemsToOrigin();
    // ---- arranging: clusters, frames and tools ----
    void onGroupRequested(const QList<LedItem *> &items);
    void onUngroupRequested(const QList<QGraphicsItem *> &items);
    void onRenameGroupRequested(const QUuid &id, const QString &currentName);
    void onGroupColorRequested(const QUuid &id, const QColor &currentColor);
    void onGroupAspectToggleRequested(const QUuid &id, bool keep);
    void handleFixtureLockToggled(LedItem *item);
    void refreshTreeGroupColor(const QUuid &id, const QColor &color);
    void startSelectionFrameDrag(const QPointF &scenePos);
    void updateSelectionFrameDrag(const QPointF &scenePos);
    void finishSelectionFrameDrag(const QPointF &scenePos);
    void startClusterResize(const QUuid &id, LedItem::HandlePos handle, const QPointF &scenePos);
    void updateClusterResize(const QPointF &scenePos);
    void finishClusterResize();
    void startClusterRotate(const QUuid &id, const QPointF &scenePos);
    void updateClusterRotate(const QPointF &scenePos);
    void finishClusterRotate();
    void updateActiveFrameInteraction(const QPointF &scenePos);
    void finishActiveFrameInteraction(const QPointF &scenePos);
    void onMoveStepRequested(double dx, double dy);
    void onRotateRequested(double angle);
    // Gives every selected fixture item that is not locked a box of width x height, its top-left
    // corner kept in place; images and unselected cluster members keep their size.
    void onResizeRequested(double width, double height);
    void onAlignRequested(const QString &alignment);
    // Mirror every selected fixture item about the centre of its own outline: top to bottom
    // ("Flip Vertical", btn_FlipX) or left to right ("Flip Horizontal", btn_FlipY).
    void onFlipXRequested();
    void onFlipYRequested();
    void updateAlignDistributeButtonsState();
    // Places every selected fixture item and image at scene (x, y) (the top-left corner of its
    // box) with a box of width x height; one undo step (patchwindow_offsetresize.cpp).
    void onOffsetResizeRequested(double x, double y, double width, double height);
    // Opens the "Offset / Resize" dialog for the selection, filled with the first selected item;
    // OK applies it. With nothing selected it tells the user instead.
    void openOffsetResizeDialog();

public:
    // The channel-limit question: 0 add to the same Corvane, 1 move the overflow, 2 cancel.
    int askCorvaneChannelLimit(const QString &corvaneName, int used, int fixtureChannels,
                               int limit, const QString &preview);

private slots:
    void on_btn_CreateFixture_clicked();
    void on_btn_AddFixture_clicked();
    void on_btn_RemoveFixture_clicked();
    void on_btn_RemoveGroup_clicked();
    // Rename or recolour the group chosen in the tree, or else the cluster of the first
    // selected fixture item.
    void on_btn_RenameGroup_clicked();
    void on_btn_ChangeGroupColor_clicked();
    void on_btn_AddCorvane_clicked();
    void on_btn_RemoveCorvane_clicked();
    void on_btn_Save_clicked();
    void on_btn_Open_clicked();
    void on_btn_SaveAs_clicked();
    void on_btn_AddGroup_clicked();
    void on_btn_SaveDevice_clicked();
    void on_btn_HidePatternLines_toggled(bool hide);
    void on_cbox_TextContent_currentIndexChanged(int index);
    void on_cboxSortingMethod_currentIndexChanged(int index);
    void on_list_ZLayers_currentRowChanged(int row);
    void on_btn_ShowGrid_toggled(bool on);
    void on_btn_ShowAxes_clicked();
    void on_btn_3DPreview_clicked();
    // ---- background images ----
    void on_btn_AddImage_clicked();
    void on_btn_UpdateImage_clicked();
    // ---- arranging: fixture layer order ----
    void on_btn_FixLayersUp_clicked();
    void on_btn_FixLayersDown_clicked();
    // ---- arranging: view tools ----
    void on_btn_ZoomIn_clicked();
    void on_btn_ZoomOut_clicked();
    void on_btn_ZoomPatch_clicked();
    void on_btn_ZoomAxis_clicked();
    void on_btn_selectPatch_clicked(bool checked);

protected:
    // Closing or hiding the editor (not minimising it) closes every window it opened.
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // ---- arranging: layout and keys ----
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void giveTextsRoom();
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Holds the render thread parked while it lives (nested holders share one pause).
    class RendererPause
    {
    public:
        explicit RendererPause(PatchWindow *window);
        ~RendererPause();
        RendererPause(const RendererPause &) = delete;
        RendererPause &operator=(const RendererPause &) = delete;
        bool ok() const { return m_ok; }

    private:
        PatchWindow *m_window;
        bool m_ok = false;
        bool m_took = false;
    };

    // One structural edit: the render thread parked first, then the undo scope, which records
    // one step when the outermost edit ends. A refused pause shows a message and the edit
    // must change nothing (ok() false).
    class StructureEdit
    {
    public:
        StructureEdit(PatchWindow *window, const QString &label);
        bool ok() const { return m_pause.ok() && m_allowed; }
        void cancel()
        {
            if (m_scope)
                m_scope->cancel();
        }

    private:
        RendererPause m_pause;
        bool m_allowed = false;
        std::optional<ilo::PatchUndoScope> m_scope;
    };

    // ilo::PatchUndoHost
    QByteArray buildSnapshotText() const override;
    void applySnapshotDocument(const QJsonObject &document) override;
    void undoHistoryChanged() override;

    // The canvas, the project parameters and the view state; the groups stay in Core. Without
    // the selection, the chosen group, Corvane and fixture are none.
    ilo::PatchDocument buildCanvasDocument(bool embedImages, bool withSelection = true) const;

    void initializeComponents();
    // Closes the windows and dialogs the editor opened (fixture definition and its preview,
    // Corvane, image adjuster, 3D preview, spacing and offset dialogs): they edit the patch,
    // which may change only while the editor is open and live output stands still.
    void closeChildWindows();
    void copyMoveButtonStyle();
    void connectTreeSignals();
    void clearCanvas();
    LedItem *createLedItem(Core::Fixture *fixture, int group, int corvane, int fixture_);
    ImageOverlayItem *createOverlayItem(const ilo::PatchOverlayItem &record, const QImage &image,
                                        const QByteArray &png);
    void restoreTreeSelection();
    void rebuildFixtureLayerList();
    Core::Fixture *fixtureAt(int group, int corvane, int fixture) const;
    int ledItemIndex(const LedItem *item) const;
    LedItem *duplicateFixtureForCtrlDrag(LedItem *item);
    // Steps 5 to 11 of adding: the model fixture, its canvas item, tree rows and panels.
    // corvane -1 creates the group's first Corvane. Returns the Corvane index used. The item
    // takes `box` when one is given, else the box of a new fixture (newFixtureBox).
    int placeNewFixture(int group, int corvane, const Core::Fixture &fixture,
                        const ilo::FixtureBox *box = nullptr);
    // The box a new fixture takes: its cells in the middle of the view (on the grid when
    // snapping), upright, without warp.
    ilo::FixtureBox newFixtureBox(const Core::Fixture &fixture) const;
    // The canvas item of a fixture the editor has just put into the model, in `box` (or the
    // box of a new fixture), with its entry in the canvas list. Null when the place names no
    // fixture.
    LedItem *addItemForNewFixture(int group, int corvane, int fixture,
                                  const ilo::FixtureBox *box = nullptr);
    // An LED moved from one fixture to another (`from` to `to`, already done in the model):
    // the LEDs left in the source keep their places on the canvas. Returns the box in which
    // the moved LED alone keeps its place, for a destination without a canvas item; nothing
    // when the source has no item or the LED stayed in its fixture.
    std::optional<ilo::FixtureBox> keepPlacesOfMovedLed(const LedPlace &from, const LedPlace &to);
    // The canvas item of the fixture at a place; null when it has none.
    LedItem *canvasItemAt(int group, int corvane, int fixture) const;
    // After a structure edit gave a fixture's item another box.
    void followChangedBox();
    // The Corvane a fixture added to a group without Corvanes creates: all numbers 0, named
    // "Corvane", sending to the broadcast address.
    static std::unique_ptr<Core::Corvane> newFirstCorvane();
    // The subnet broadcasts every node hears besides 255.255.255.255 (the Art-Net adapter's).
    QList<QHostAddress> adapterBroadcasts() const;
    int createOverflowCorvane(int group, int source, const QString &name, int net, int subNet,
                              int universe);
    void removeFixtureNow(int group, int corvane, int fixture);
    void connectStructureSignals();
    // Removes canvas entries (and their items) for which gone holds; renumbers the others.
    void dropCanvasEntries(const std::function<bool(const LedItemS &)> &gone,
                           const std::function<void(LedItemS &)> &renumber);
    // Panels after a group or Corvane went: lists cleared, combos, access, layers, preview.
    void afterStructureRemoval(int group, int corvane);
    void removeGroupAt(int group);
    // The group of the tree's current row when that row is a group row; -1 otherwise.
    int currentTreeGroup() const;
    void removeCorvaneAt(int group, int corvane);

    // ---- patch files and background images ----
    bool saveAsWithDialog();
    bool convertLegacyPatch(const QString &path, const QJsonObject &document);
    // The patch as it is now is on disk (empty digest: it is not).
    void notePatchOnDisk();
    void notePatchNotOnDisk() { m_patchOnDiskDigest.clear(); }
    // Gives the patch the name (nothing for an empty one).
    void renamePatch(const QString &name);
    void moveKeepingTopLeft(ImageOverlayItem *item, const QSizeF &size);

    // ---- arranging: tree moves, fixture layer order, clipboards ----
    void connectArrangeSignals();
    // Rewrites every canvas entry's indexes from where its fixture now stands in the model.
    void reindexLedItemsFromModel();
    void applyLayerReorder(int from, int to);
    LedItem *findLedItem(int group, int corvane, int fixture) const;
    int groupIndexById(const QUuid &id, int fallback) const;
    bool captureFixtureForClipboard(int group, int corvane, int fixture,
                                    TreeClipFixture &out) const;
    bool captureCorvaneForClipboard(int group, int corvane, TreeClipCorvane &out) const;
    LedItem *pasteFixtureInto(int group, int corvane, const TreeClipFixture &clip,
                              const QPointF &offset, QHash<QUuid, QUuid> &idMap);
    bool pasteCorvaneInto(int group, const TreeClipCorvane &clip, const QPointF &offset,
                          QHash<QUuid, QUuid> &idMap);
    bool pasteGroupCopy(const TreeClipGroup &clip, const QPointF &offset,
                        QHash<QUuid, QUuid> &idMap);
    void resolvePasteTarget(int &group, int &corvane) const;
    void pasteCanvasClipboardAt(const QPointF &scenePos);
    void afterClipboardChange();
    // Removes the tree selection (groups, Corvanes, fixtures) as one undo step.
    void removeTreeSelection(const QString &label, bool askFirst);
    void removeSelectedFixtures(const QString &label);
    // ---- arranging: clusters, frames and tools ----
    struct AlignUnit {
        QList<QGraphicsItem *> items;
        QRectF rect;
    };
public:
    QList<LedItem *> expandWithClusterMembers(const QList<LedItem *> &items) const;
    QList<LedItem *> clusterMembers(const QUuid &id) const;
    void scheduleSelectionUiRefresh(bool full);
    void performSelectionUiRefresh();
    void setActiveClusterFrame(const QUuid &id);
    void deactivateActiveClusterFrame();
    void applyFixtureGrouping(const QList<LedItem *> &items, const QUuid &id,
                              const QString &name, const QColor &color);
    void scaleClusterMembers(const QList<LedItem *> &items, const QList<QPointF> &positions,
                             const QList<QSizeF> &sizes, const QPointF &anchor, double sx,
                             double sy);
    void rotateMembersRigidly(const QList<LedItem *> &items, const QList<QPointF> &centres,
                              const QList<double> &angles, const QPointF &pivot, double angle);
    QList<AlignUnit> buildAlignUnits(const QList<LedItem *> &fixtureItems,
                                     const QList<ImageOverlayItem *> &overlays) const;
    SelectionFrameItem *selectionFrameItem() const { return selectionFrame; }
    const QHash<QUuid, SelectionFrameItem *> &clusterFrameItems() const { return clusterFrames; }
private:
    void connectClusterSignals();
    void connectSizeBoxes();
    void connectDistributeButtons();
    void connectFlipButtons();
    void flipSelection(bool leftRight, const QString &label);
    QSet<QGraphicsItem *> aliveCanvasItems() const;
    void onSizeBoxChanged(double value, bool isWidth);
    void onPositionBoxChanged(double value, bool isX);
public:
    // Scales the members of a cluster about its top-left corner to the width or height.
    void resizeClusterTo(const QUuid &id, double value, bool isWidth);
    void distributeSelectedItems(Qt::Orientation orientation);
    void applyDistributionSpacing(Qt::Orientation orientation,
                                  const QList<QGraphicsItem *> &sortedItems,
                                  const QList<QPointF> &basePositions, const QList<int> &unitSizes,
                                  double gap);
    void finishDistribute(bool accepted);
    DistributeSpacingDialog *distributeSpacingDialog() const;
    OffsetResizeDialog *offsetResizeDialog() const;
private:
    static QString fixtureCopyName(const QString &name);
    static QString corvaneCopyName(const QString &name);
    static QString groupCopyName(const QString &name);

    Ui::PatchWindow *ui = nullptr;
    QString patchFilePath = QStringLiteral("NaND");
    Core *core = nullptr;
    GroupsTreeWidget *groupsTree = nullptr;
    CorvaneWindow *corvaneWindow = nullptr;
    FixtureWindow *fixtureWindow = nullptr;
    LedSettingsWindow *ledSettingsWindow = nullptr;
    bool sliceInProgress = false;
    QGraphicsScene *scene = nullptr;
    LedListWidget *ledList = nullptr;
    LayersList *fixtureLayersList = nullptr;
    UniverseConfigWindow *universeConfigWindow = nullptr;
    _3DPreviewPatchWindow *preview3DWindow = nullptr;
    QList<LedItemS> ledItems;
    int currentGroupIndex = -1;
    int currentFixtureIndex = -1;
    int currentCorvaneIndex = -1;
    std::unique_ptr<ilo::PatchUndoHistory> m_history;
    // The size of the last compact text without images: the next one is about as large.
    mutable qsizetype m_compactTextSize = 0;
    bool updatingZLayerList = false;
    // The tree row the "Target:" label names (showClickedRow).
    QPersistentModelIndex clickedRow;
    // The group, Corvane and fixture whose LEDs the LED list shows (fillLedList).
    std::optional<std::tuple<int, int, int>> listedPlace;
    QHash<quint64, QImage> imageRegistry;
    // The PNG bytes each registered picture was decoded from, so a restored item saves them
    // again without a new encoding.
    QHash<quint64, QByteArray> imagePngRegistry;
    quint64 nextImageId = 1;
    bool autosaveRecoveryOffered = false;
    // ---- patch files, autosave and background images (state) ----
    QTimer *autosaveTimer = nullptr;
    QTimer *autosaveRetryTimer = nullptr;
    bool m_editorOpen = false; // shown and not closed or hidden by the program
    // The change fingerprint of the patch live control has (notePatchLiveControlHas).
    QByteArray m_liveFingerprint;
    QByteArray m_checkpointFingerprint; // the change fingerprint of the last checkpoint written
    QString markerToken;
    std::unique_ptr<ilo::DialogSeamPatchMessageSink> m_migrationSink;
    NightConverterDialog *nightConverterDialog = nullptr;
    // Export paths the user chose in this session; a path read from a document is not among
    // them, so the first "Save Image" asks before writing there.
    QSet<QString> m_confirmedExportPaths;
    bool snapEnabled = false;
    int gridSize = 20;
    LedItemClipboardData ledItemClipboard;
    TreeClipboard treeClipboard;
    bool m_loading = false;
    // What the last patch opened was told with (empty: nothing).
    QString m_loadNotice;
    static constexpr int kLoadNoticeMs = 20000;
    bool m_openingPatch = false; // see isOpeningPatch
    // Digest of the patch when it was last read from or written to a file; empty: never, or
    // the patch was replaced by one that is in no file.
    QByteArray m_patchOnDiskDigest;
    int m_pauseDepth = 0;
    bool m_pauseHeld = false;
    // ---- arranging (state) ----
    SelectionFrameItem *selectionFrame = nullptr;
    QHash<QUuid, SelectionFrameItem *> clusterFrames;
    QUuid activeClusterId;
    bool selectionRefreshPending = false;
    bool selectionRefreshFull = false;
    bool updatingBoundingFrame = false;
    int alignButtonsState = -1;
    int distributeButtonsState = -1;
    bool frameDragActive = false;
    QPointF frameDragStart;
    QList<LedItem *> frameDragItems;
    QList<QPointF> frameDragStartPositions;
    bool clusterResizeActive = false;
    QUuid resizeClusterId;
    LedItem::HandlePos resizeHandle = LedItem::HandleNone;
    bool resizeKeepAspect = false;
    QRectF resizeStartRect;
    QList<LedItem *> resizeItems;
    QList<QPointF> resizeStartPositions;
    QList<QSizeF> resizeStartSizes;
    bool clusterRotateActive = false;
    QUuid rotateClusterId;
    QPointF rotatePivot;
    QPointF rotateStartPoint;
    QList<LedItem *> rotateItems;
    QList<QPointF> rotateStartPositions;
    QList<double> rotateStartAngles;
    QPointer<DistributeSpacingDialog> distributeDialog;
    QList<QGraphicsItem *> distributeItems;
    QList<QPointF> distributeBasePositions;
    QList<int> distributeUnitSizes;
    Qt::Orientation distributeOrientation = Qt::Horizontal;
    double distributeGap = 0.0;
    int pasteOffsetMultiplier = 0;
    QPointF lastReferencePos;
    QPointer<OffsetResizeDialog> m_offsetResizeDialog;
    // ---- view tools (state) ----
    // Tool buttons off and on; the axes button's style sheet tells whether the axes are shown.
    const QString normalButtonStyle = QStringLiteral(
        "QPushButton { background-color: rgb(50, 50, 50); color: rgb(255, 255, 255); "
        "border: 1px solid rgba(220, 220, 220, 150); border-radius: 4px; padding: 4px; }"
        "QPushButton:hover { background-color: rgb(225, 70, 16); }"
        "QPushButton:pressed { background-color: rgb(20, 20, 20); }");
    const QString activeButtonStyle = QStringLiteral(
        "QPushButton { background-color: rgb(225, 70, 16); color: rgb(255, 255, 255); "
        "border: 1px solid rgba(220, 220, 220, 150); border-radius: 4px; padding: 4px; }"
        "QPushButton:hover { background-color: rgb(225, 70, 16); }"
        "QPushButton:pressed { background-color: rgb(20, 20, 20); }");
};
