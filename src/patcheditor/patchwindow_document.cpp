// The patch document of the editor: building it from Core and the canvas, loading it back (normal
// and restore mode), and the undo history's host side.

#include "patchwindow.h"

#include "groupstreewidget.h"
#include "imageoverlayitem.h"
#include "itemproxies.h"
#include "layerslist.h"
#include "leditem.h"
#include "ledlistwidget.h"
#include "ledsettingswindow.h"
#include "ui_patchwindow.h"

#include "patch/channelaccounting.h"
#include "patch/patchcodec.h"
#include "patch/slicerepair.h"

#include <QStatusBar>
#include "patch/patchfile.h"
#include "platform/dialogseam.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUndoStack>

// Turns the canvas, the UI state and Core's groups into a patch document or compact text, and
// rebuilds them from one. A load empties canvas and tree, fills Core's groups, then creates the
// canvas items, which find their fixtures by index in those groups, and last restores the
// selection. m_loading is set throughout, and while it is, further loads, undo steps, undo and
// redo are refused. The same load code serves opening a patch and restoring an undo snapshot;
// m_history tells which one runs. The undo methods check the state and hand the work to m_history.
Q_DECLARE_LOGGING_CATEGORY(lcPatchEditor)

namespace codec = ilo::patchcodec;

namespace {

constexpr int kLayerDataRole = Qt::UserRole;

// A list row carries the three indexes of its fixture rather than a pointer, the same three that
// ledItems keeps and fixtureAt resolves.
QVariantMap layerData(int g, int c, int f)
{
    return QVariantMap{{QStringLiteral("grpIndex"), g},
                       {QStringLiteral("corvIndex"), c},
                       {QStringLiteral("fixIndex"), f}};
}

} // namespace

// ---------------------------------------------------------------- building the document

ilo::PatchDocument PatchWindow::buildCanvasDocument(bool embedImages, bool withSelection) const
{
    // Covers everything but the groups, which buildPatchJson and buildPatchCompactText add from
    // Core themselves.
    ilo::PatchDocument document;
    if (core)
        document.projectParams = core->currentPatchProjectParams;
    for (const LedItemS &entry : ledItems) {
        const LedItem *item = entry.item;
        if (!item)
            continue;
        ilo::PatchCanvasItem record;
        record.grpIndex = entry.grpIndex;
        record.corvIndex = entry.corvIndex;
        record.fixIndex = entry.fixIndex;
        record.scenePos = item->pos();
        record.rotationAngle = item->getRotationAngle();
        record.rect = item->getRect();
        record.corners = item->getCorners();
        record.cornerWarp = item->getCornerWarp();
        record.freeCorner = item->getFreeCornerState();
        record.keepAspect = item->getKeepAspectRatio();
        record.resizeFactor = item->getResizeFactor();
        record.hidePattern = item->getHidePatternState();
        record.textContent = int(item->getTextContent());
        record.dimX = item->getXDim();
        record.dimY = item->getYDim();
        record.dimZ = item->getZDim();
        record.selectedZ = item->getSelectedZDepth();
        record.groupId = item->groupId();
        record.groupName = item->groupName();
        record.groupKeepAspect = item->getGroupKeepAspectRatio();
        record.locked = item->isLocked();
        record.zValue = item->zValue();
        document.ledItems.append(record);
    }
    for (ImageOverlayItem *item : getOverlayItems()) {
        ilo::PatchOverlayItem record;
        record.scenePos = item->pos();
        record.zValue = item->zValue();
        record.rotationAngle = item->getRotationAngle();
        record.isLocked = item->isLocked();
        record.transparent = item->isTransparent();
        record.keepAspect = item->getKeepAspectRatio();
        record.exportPath = item->exportPath();
        record.adjustments = item->getAdjustments();
        record.rect = item->getRect();
        record.mirror = item->mirror();
        record.imageId = item->imageId();
        record.imageFileName = item->projectFileName();
        record.originalImagePath = item->originalImagePath();
        // Pictures are encoded only when they are to be embedded. Without the bytes the record
        // still has its imageId, by which a restore finds the picture in the registries.
        if (embedImages)
            record.pngData = item->encodedPng();
        document.overlayItems.append(record);
    }
    // Without the selection all three indexes are -1, so two texts of the same patch do not differ
    // just because another row is selected. The sorting method, text content and pattern line
    // settings are written either way.
    document.uiState.currentGroupIndex = withSelection ? currentGroupIndex : -1;
    document.uiState.currentFixtureIndex = withSelection ? currentFixtureIndex : -1;
    document.uiState.currentCorvaneIndex = withSelection ? currentCorvaneIndex : -1;
    document.uiState.sortingMethod = ui->cboxSortingMethod->currentIndex();
    document.uiState.textContentIndex = ui->cbox_TextContent->currentIndex();
    document.uiState.hidePatternLines = ui->btn_HidePatternLines->isChecked();
    return document;
}

QJsonObject PatchWindow::buildPatchJson(bool embedImages) const
{
    // The groups are written straight from Core: a copy of a large patch would cost more than
    // writing it.
    QJsonObject object = codec::writeDocument(buildCanvasDocument(embedImages), embedImages);
    QJsonArray groups;
    if (core) {
        // The group marked isAllGroups is left out. Without Core an empty array is written, so the
        // key is there in both cases.
        for (const Core::Group &group : core->groups) {
            if (!group.isAllGroups)
                groups.append(codec::writeGroup(group));
        }
    }
    object.insert(QLatin1String("corePatchData"), groups);
    return object;
}

QByteArray PatchWindow::buildPatchCompactText(bool embedImages, bool withSelection) const
{
    // Stands in for the groups when there is no Core.
    static const QList<Core::Group> noGroups;
    // The last argument is the size of the previous text without pictures plus a sixteenth: after
    // a text of 1,600,000 bytes it is 1,700,000.
    QByteArray text = codec::writeCompactDocumentText(
        buildCanvasDocument(embedImages, withSelection), core ? core->groups : noGroups, embedImages,
        m_compactTextSize + m_compactTextSize / 16);
    // Texts with embedded pictures are not remembered, as their size says little about the next
    // text without them.
    if (!embedImages)
        m_compactTextSize = text.size();
    return text;
}

// ---------------------------------------------------------------- loading

bool PatchWindow::loadPatchDocument(const QJsonObject &document)
{
    if (m_loading)
        return false;
    // Held until the function returns, so it spans the whole load. If it is refused, the method
    // returns false with the current patch untouched.
    RendererPause pause(this);
    if (!pause.ok())
        return false;
    loadPatchFromJsonObj(document);
    return true;
}

void PatchWindow::clearCanvas()
{
    // While the items go one by one, ledItems still holds pointers to deleted ones. Blocking the
    // scene's signals keeps connected handlers from running in that state.
    scene->blockSignals(true);
    for (const LedItemS &entry : ledItems) {
        if (!entry.item)
            continue;
        // removeItem hands ownership back to the caller, which is why the delete follows.
        scene->removeItem(entry.item);
        delete entry.item;
    }
    ledItems.clear();
    scene->blockSignals(false);
    for (ImageOverlayItem *item : getOverlayItems()) {
        scene->removeItem(item);
        delete item;
    }
    // The carriers of the removed items.
    qDeleteAll(findChildren<ClickProxy *>(QString(), Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<CopyPasteProxy *>(QString(), Qt::FindDirectChildrenOnly));
}

// Rebuilds Core's groups, the tree, the canvas and the UI state from one document. Opening also
// resets the picture registries and the history, disables input and processes events between LED
// items. Restoring a snapshot does none of that and keeps the current project name.
void PatchWindow::loadPatchFromJsonObj(const QJsonObject &object)
{
    if (m_loading) {
        qCWarning(lcPatchEditor) << "a patch is already being loaded; the second load is ignored";
        return;
    }
    // Read once at the start, so the whole load follows one mode.
    const bool restoring = m_history && m_history->isRestoringSnapshot();
    // Rolled back on every way out. The flag matters because events processed below can run other
    // code of the window in the middle of the load.
    QScopedValueRollback<bool> loading(m_loading, true);
    // Input waits while pending events are processed between canvas entries.
    const bool wasEnabled = ui->centralwidget->isEnabled();
    if (!restoring)
        ui->centralwidget->setEnabled(false);

    // Runs while Core still holds the old groups; they are cleared further down.
    if (groupRemovalHook)
        groupRemovalHook(-1);
    // The earlier state is kept and put back later, so a caller that had already blocked the tree
    // finds it still blocked.
    const bool treeBlocked = groupsTree->blockSignals(true);
    // LED items are created from Core's fixtures, so they are removed before the groups holding
    // those fixtures are cleared.
    clearCanvas();
    groupsTree->clear();
    fixtureLayersList->clear();
    clearLedList();

    ilo::PatchDocument document = codec::readDocument(object);
    // Pieces an earlier version stretched over the whole fixture get their own part back (an
    // undo snapshot was written by this version and holds them so already).
    const int repairedSlices = restoring ? 0 : ilo::repairStretchedSlices(document);
    if (core) {
        // Stashing comes before the clear, and restoreGroupScenes only after the new groups are
        // in; the two calls frame the exchange.
        core->stashGroupScenes();
        core->groups.clear();
    }
    // A restore must keep the registries: snapshots are built without picture bytes, so the
    // pictures can only be found here by their id.
    if (!restoring) {
        imageRegistry.clear();
        imagePngRegistry.clear();
        nextImageId = 1;
    }
    if (core) {
        if (document.projectParams) {
            // Covers reading the old values and writing the new ones, so code that takes the same
            // lock does not see the document's parameters with a wrong folder.
            QMutexLocker lock(&core->parameterMutex);
            // The patch's folder is not part of the document. Its name follows the project it
            // belongs to (Save As, a project opened or made) and is no edit: a step taken back
            // keeps the name the project has now.
            const QString location = core->currentPatchProjectParams.location;
            const QString name = core->currentPatchProjectParams.projectName;
            core->currentPatchProjectParams = *document.projectParams;
            core->currentPatchProjectParams.location = location;
            if (restoring)
                core->currentPatchProjectParams.projectName = name;
        }
        for (const Core::Group &group : document.groups)
            core->groups.append(group);
        core->restoreGroupScenes();

        for (int i = 0; i < core->groups.size(); ++i) {
            const Core::Group &group = core->groups.at(i);
            groupsTree->addGroup(group.name);
            groupsTree->updateGroupColor(i, group.color);
            for (int j = 0; j < int(group.corvanes.size()); ++j) {
                const Core::Corvane *corvane = group.corvanes[size_t(j)].get();
                // A null corvane still gets a row with empty text, so the row numbers under a
                // group keep matching the indexes in corvanes.
                groupsTree->addCorvane(i, corvane ? corvaneTreeText(*corvane) : QString());
                if (!corvane)
                    continue;
                for (const auto &fixture : corvane->fixtures) {
                    if (!fixture)
                        continue;
                    groupsTree->addFixture(
                        i, j,
                        formatFixtureTreeText(fixture->fixtureName,
                                              int(fixture->leds.size() + fixture->kinetics.size())));
                }
            }
        }
    }

    // A document without this key loads its groups only; neither LED items nor overlays are
    // placed.
    if (object.contains(QLatin1String("sceneLayout"))) {
        for (const ilo::PatchCanvasItem &record : document.ledItems) {
            // Keeps the window reacting while a large patch opens. A restore skips this and places
            // its LED items without handling events in between.
            if (!restoring)
                QCoreApplication::processEvents();
            // Looks up the groups filled above. Indexes that lead to no fixture cost only this one
            // item; the load goes on.
            Core::Fixture *fixture = fixtureAt(record.grpIndex, record.corvIndex, record.fixIndex);
            if (!fixture) {
                qCWarning(lcPatchEditor) << "Skipping LedItem load due to invalid indices:"
                                         << record.grpIndex << record.corvIndex << record.fixIndex;
                continue;
            }
            LedItem *item = createLedItem(fixture, record.grpIndex, record.corvIndex,
                                          record.fixIndex);
            item->setFreeCornerState(record.freeCorner);
            item->setKeepAspectRatio(record.keepAspect);
            item->setResizeFactor(record.resizeFactor);
            item->setHidePatternState(record.hidePattern);
            item->setTextContent(LedItem::TextContent(record.textContent));
            item->setDimensions(record.dimX, record.dimY, record.dimZ);
            item->setSelectedZDepth(record.selectedZ);
            // Group name and group aspect setting apply only to an item with a group id.
            if (!record.groupId.isNull()) {
                item->setGroupId(record.groupId);
                if (!record.groupName.isEmpty())
                    item->setGroupName(record.groupName);
                item->setGroupKeepAspectRatio(record.groupKeepAspect);
            }
            // With free corners the polygon is the source and the rectangle is its bounding box.
            // Otherwise the rectangle is the source and the corners follow it clockwise from the
            // top left: a box of 40 by 20 at 0,0 gives 0,0, then 40,0, then 40,20, then 0,20.
            if (record.freeCorner) {
                item->setCorners(record.corners);
                item->setRect(record.corners.boundingRect());
                item->setCornerWarp(record.cornerWarp);
            } else {
                const QRectF r = record.rect;
                item->setRect(r);
                item->setCorners(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(),
                                            r.bottomLeft()}));
                // The reader keeps a warp here only when it mirrors the box (a flipped item).
                item->setCornerWarp(record.cornerWarp);
            }
            // The item turns about the centre of its rectangle, so this has to come after setRect.
            item->setTransformOriginPoint(item->getRect().center());
            item->setRotationAngle(record.rotationAngle);
            item->setPos(record.scenePos);
            scene->addItem(item);
            // Called once corners, rotation and position are final and the item is in the scene.
            item->syncFixture();
            // The lock places the item in the stacking order; the stored value then wins, so
            // a reload keeps the order it saved.
            if (record.locked)
                item->setLocked(true);
            // A record without a stored value keeps the place the item has by now.
            if (record.zValue)
                item->setZValue(*record.zValue);
            ledItems.append({item, record.grpIndex, record.corvIndex, record.fixIndex});
            updateCorvaneSettingsAccess();
            // Each placed item gets one row, so skipped records leave none.
            auto *row = new QListWidgetItem(formatFixtureTreeText(
                fixture->fixtureName, ilo::calculateTotalDeviceCount(*fixture)));
            row->setData(kLayerDataRole, layerData(record.grpIndex, record.corvIndex,
                                                   record.fixIndex));
            fixtureLayersList->addItem(row);
        }
        // Topmost first in the document: add from the bottom up so equal values keep it.
        for (auto it = document.overlayItems.crbegin(); it != document.overlayItems.crend(); ++it) {
            const ilo::PatchOverlayItem &record = *it;
            quint64 id = record.imageId;
            QImage image;
            QByteArray png;
            // Embedded bytes win and are entered in both registries. Without bytes the id must
            // already be registered, as it is for snapshots taken in this session.
            if (!record.pngData.isEmpty()) {
                image = QImage::fromData(record.pngData, "PNG");
                if (!image.isNull()) {
                    // Keeps nextImageId above every id registered here. Starting at 1, a stored id
                    // of 7 moves the counter to 8; a following picture with id 0 then gets 8, and
                    // the counter becomes 9.
                    if (id == 0)
                        id = nextImageId++;
                    else if (id >= nextImageId)
                        nextImageId = id + 1;
                    imageRegistry.insert(id, image);
                    imagePngRegistry.insert(id, record.pngData);
                    png = record.pngData;
                }
            } else if (id != 0) {
                image = imageRegistry.value(id);
                png = imagePngRegistry.value(id);
            }
            // Bytes that do not decode and ids that are not registered both end here, and the
            // overlay is left out.
            if (image.isNull())
                continue;
            // The copy carries the id settled above, which can differ from the stored one when
            // that was 0.
            ilo::PatchOverlayItem placed = record;
            placed.imageId = id;
            createOverlayItem(placed, image, png);
        }
    }
    // The tree is complete now. Its signals come back before restoreTreeSelection picks a row.
    groupsTree->blockSignals(treeBlocked);

    if (object.contains(QLatin1String("uiState"))) {
        // Taken over unchecked; restoreTreeSelection compares them with the rows that exist.
        currentGroupIndex = document.uiState.currentGroupIndex;
        currentCorvaneIndex = document.uiState.currentCorvaneIndex;
        currentFixtureIndex = document.uiState.currentFixtureIndex;
        {
            // This blocker and the two below keep the controls from reporting a stored setting as
            // a change made by the user.
            const QSignalBlocker blocker(ui->cboxSortingMethod);
            ui->cboxSortingMethod->setCurrentIndex(document.uiState.sortingMethod);
        }
        {
            const QSignalBlocker blocker(ui->cbox_TextContent);
            ui->cbox_TextContent->setCurrentIndex(document.uiState.textContentIndex);
        }
        {
            const QSignalBlocker blocker(ui->btn_HidePatternLines);
            ui->btn_HidePatternLines->setChecked(document.uiState.hidePatternLines);
        }
    }
    refreshTargetCombos();
    updateTreeWidgetTexts();
    // The LED panel shows its LED as the restored patch has it (its lists with the rows' texts
    // as they read now); a patch opened anew leaves it without one, as a removal does.
    if (restoring)
        ledSettingsWindow->reloadFromPatch();
    else
        ledSettingsWindow->setClickedLedIndexes(-1, -1, -1, -1);
    restoreTreeSelection();
    if (refresh3DPreview)
        refresh3DPreview();
    updateSelectionBoundingFrame();
    // Returns to the state found at the start, so a widget that was disabled before the load stays
    // disabled.
    ui->centralwidget->setEnabled(wasEnabled);
    // Done near the end, when canvas, groups and selection are those of the opened patch.
    if (!restoring && m_history)
        m_history->clearHistory();
    if (!restoring) {
        // Set on every opening, also to an empty text, so the notice of an earlier patch does not
        // linger.
        m_loadNotice = repairedSlices > 0
            ? tr("Sliced fixture pieces of this patch (%1) had been saved stretched over the "
                 "whole fixture by an earlier version. Each piece covers its own part again, so "
                 "every LED samples where the fixture shows it; save the patch to keep it so.")
                  .arg(repairedSlices)
            : QString();
        // Told once, as the patch opens, without a question: a patch may open unattended.
        if (!m_loadNotice.isEmpty()) {
            statusBar()->showMessage(m_loadNotice, kLoadNoticeMs);
            emit patchLoadNotice(m_loadNotice);
        }
    }
}

// Selects the deepest row the stored indexes still lead to. With group 2, corvane 1 and fixture 9,
// but only four fixtures in that corvane, the corvane row is selected and the click handler gets
// 2, 1, -1. An invalid group resets all three indexes and selects nothing.
void PatchWindow::restoreTreeSelection()
{
    int g = currentGroupIndex;
    int c = currentCorvaneIndex;
    int f = currentFixtureIndex;
    if (g < 0 || g >= groupsTree->topLevelItemCount()) {
        currentGroupIndex = currentCorvaneIndex = currentFixtureIndex = -1;
        return;
    }
    QTreeWidgetItem *item = groupsTree->topLevelItem(g);
    if (c >= 0) {
        if (c < item->childCount()) {
            item = item->child(c);
            if (f >= 0) {
                if (f < item->childCount())
                    item = item->child(f);
                else
                    f = -1;
            }
        } else {
            c = -1;
            f = -1;
        }
    }
    groupsTree->setCurrentItem(item);
    showClickedRow(item);
    onCorvaneItemClicked(g, c, f);
}

ImageOverlayItem *PatchWindow::createOverlayItem(const ilo::PatchOverlayItem &record,
                                                 const QImage &image, const QByteArray &png)
{
    // Builds the overlay completely before it enters the scene, which owns it from addItem on.
    auto *item = new ImageOverlayItem(image);
    item->setImageId(record.imageId);
    item->setProjectFileName(record.imageFileName);
    item->setOriginalImagePath(record.originalImagePath);
    // The bytes belong to this very image, so handing them over spares encoding it again.
    if (!png.isEmpty())
        item->primeEncodedPng(png);
    item->setSnapSettings(snapEnabled, gridSize);
    registerOverlayItemCallbacks(item);
    item->setPos(record.scenePos);
    item->setRect(record.rect);
    item->setRotationAngle(record.rotationAngle);
    item->setMirror(record.mirror);
    item->setTransparent(record.transparent);
    item->setKeepAspectRatio(record.keepAspect);
    item->setExportPath(record.exportPath);
    // A record without adjustments leaves the item with its defaults.
    if (record.adjustments)
        item->setAdjustments(*record.adjustments);
    item->setLocked(record.isLocked);
    // Lock and transparency move the item in the stacking order; the stored value wins.
    item->setZValue(record.zValue);
    scene->addItem(item);
    return item;
}

// ---------------------------------------------------------------- undo hosting

QUndoStack *PatchWindow::undoStack() const
{
    // Null without a history, so callers have to check.
    return m_history ? m_history->undoStack() : nullptr;
}

bool PatchWindow::isUndoCaptureSuppressed() const
{
    return m_history && m_history->isUndoCaptureSuppressed();
}

QByteArray PatchWindow::currentPatchSnapshot() const
{
    // An empty array means there is no history to ask.
    return m_history ? m_history->currentPatchSnapshot() : QByteArray();
}

void PatchWindow::commitUndoStep(const QString &label, const QString &mergeKey, int mergeMs)
{
    // A load rebuilds the baseline when it ends; steps taken meanwhile would be half a patch.
    if (m_history && !m_loading)
        m_history->commitUndoStep(label, mergeKey, mergeMs);
}

bool PatchWindow::beginUndoScope()
{
    return m_history && m_history->beginUndoScope();
}

void PatchWindow::endUndoScope()
{
    if (m_history)
        m_history->endUndoScope();
}

void PatchWindow::resetUndoBaseline()
{
    if (m_history)
        m_history->resetUndoBaseline();
}

void PatchWindow::restorePatchSnapshot(const QByteArray &snapshot)
{
    // Refused during a load, as the restore would replace a patch that is only half built.
    if (m_history && !m_loading)
        m_history->restorePatchSnapshot(snapshot);
}

void PatchWindow::performUndo()
{
    // Refused during a load, while capture is suppressed, inside an open undo scope, and with
    // nothing to undo. These checks come first so that the renderer is not paused for nothing.
    if (!m_history || m_loading || m_history->isUndoCaptureSuppressed()
        || m_history->undoScopeDepth() > 0 || !undoStack()->canUndo())
        return;
    // The pause comes before the stack moves: a refused pause leaves both where they were.
    RendererPause pause(this);
    if (!pause.ok())
        return;
    m_history->performUndo();
}

void PatchWindow::performRedo()
{
    if (!m_history || m_loading || m_history->isUndoCaptureSuppressed()
        || m_history->undoScopeDepth() > 0 || !undoStack()->canRedo())
        return;
    // As in performUndo, the pause is granted before the stack moves.
    RendererPause pause(this);
    if (!pause.ok())
        return;
    m_history->performRedo();
}

QByteArray PatchWindow::buildSnapshotText() const
{
    // Snapshots leave the picture bytes out, which keeps them small; their image ids stay valid
    // because a restore does not clear the registries.
    return buildPatchCompactText(false);
}

void PatchWindow::applySnapshotDocument(const QJsonObject &document)
{
    // Takes a pause itself instead of relying on the caller to hold one. If it is refused, the
    // current patch stays as it is.
    RendererPause pause(this);
    if (!pause.ok())
        return;
    loadPatchFromJsonObj(document);
    updateSelectionBoundingFrame();
}

void PatchWindow::undoHistoryChanged()
{
    updateWindowTitle();
}
