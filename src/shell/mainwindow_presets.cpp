// The preset libraries above the two scene sides (six tabs of tiles each) and putting a preset on
// a side of the selected scene.

#include "mainwindow.h"
#include "core/util/mediafile.h"

#include "ui_mainwindow.h"

#include "capture/livescreensource.h"
#include "core/params/presets_media.h"
#include "core/params/rootpresets.h"
#include "engine/render/framerendererthread.h"
#include "live/animationblockitem.h"
#include "live/preseticoncache.h"
#include "live/presetlibrarylayout.h"
#include "live/scenecarouselview.h"
#include "live/scenesides.h"
#include "platform/dialogseam.h"
#include "presets/presetfile.h"
#include "platform/ilolog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QTime>
#include <QGridLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fills the preset libraries on both sides of the window with tiles and applies a clicked preset
// to a side of the current scene. Each preset has a pair of tiles, one per side, because a widget
// can sit in only one layout. setupAnimationTabs has to build the tabs and grids before
// displayAnimationButtons can lay anything out. A layout pass compares a text key of the library
// with the last one and then either updates the selection marks or rearranges the tiles, reusing
// unchanged ones. Clicks go through onAnimationButtonClicked to applyPresetSelection, which pauses
// the renderer while the scene side changes.
const char *const kLibraryTabStyle =
    "QTabWidget::pane { background-color: rgb(30, 30, 30); border: 2px solid rgba(150, 150, "
    "150,150); border-radius: 5px; }"
    "QTabBar::tab { background-color: rgb(0, 0, 0); color: rgb(255, 255, 255); border: 2px solid "
    "rgba(150, 150, 150, 150); border-radius: 5px 5px 0px 0px; padding: 5px 10px; }"
    "QTabBar::tab:selected { color: rgb(240, 130, 32); border-bottom: none; }"
    "QTabBar::tab:hover { background-color: rgba(240, 130, 32, 50); }";

const char *const kSeparatorStyle =
    "background-color: rgba(150, 150, 150, 80); margin-top: 10px; margin-bottom: 10px;";

// Empties a grid; the widgets go once the events in flight are handled, so a tile whose click
// started a rebuild outlives its own handler.
// A widget leaves the library: hidden at once, deleted once the events that may still name it
// have run.
void dropWidget(QWidget *widget)
{
    widget->hide();
    widget->deleteLater();
}

// Takes every item out of a grid; the widgets in `keep` stay as they are (children of the page),
// the others go.
void emptyGrid(QGridLayout *grid, const QSet<QWidget *> &keep)
{
    // takeAt hands over the item at index 0 and moves the rest up, so the loop ends when it
    // returns null. Widgets outside `keep`, such as the separator lines, go here.
    while (QLayoutItem *item = grid->takeAt(0)) {
        if (QWidget *widget = item->widget(); widget && !keep.contains(widget))
            dropWidget(widget);
        // takeAt passes ownership of the layout item to the caller. Deleting the item does not
        // delete its widget, so a kept tile survives on its page without a cell.
        delete item;
    }
}

// What a tile shows: its preset, type, name and icon file (a tile showing the same is kept when
// the tiles are laid out again).
QString tileKey(const QUuid &id, ilo::AnimationType type, const QString &text, const QString &icon)
{
    // The name comes last because it is free text that may hold spaces itself. Renaming a preset
    // changes the key, so its old pair no longer matches and a new one is made.
    return id.toString(QUuid::WithoutBraces) + QLatin1Char(' ') + QString::number(type)
           + QLatin1Char(' ') + icon + QLatin1Char(' ') + text;
}

} // namespace

int MainWindow::getCategoryFromType(ilo::AnimationType type)
{
    // The result indexes arrays of six grids, cursors and flags without a further check, so each
    // type that reaches the tiles must map to 0 to 5.
    return ilo::presetCategoryFromType(type);
}

// Must run once before the first displayAnimationButtons, which returns early while either library
// pointer is null.
void MainWindow::setupAnimationTabs()
{
    // Runs once per side and fills that side's grid array through the reference. The array index,
    // the category and the tab index are the same number, since the tabs are added in category
    // order.
    const auto build = [this](QScrollArea *area, std::array<QGridLayout *, 6> &grids) {
        auto *tabs = new QTabWidget(this);
        tabs->setStyleSheet(QLatin1String(kLibraryTabStyle));
        for (int category = 0; category < ilo::kPresetCategoryCount; ++category) {
            auto *page = new QWidget;
            // Hundreds of tiles: one sheet on the page styles them all.
            AnimationBlockItem::shareTileLooks(page);
            auto *grid = new QGridLayout(page);
            // Without the alignment a tab with few tiles would spread them over the whole page
            // instead of packing them in the top left corner.
            grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            grid->setSpacing(2);
            grid->setContentsMargins(2, 5, 2, 2);
            grids[size_t(category)] = grid;
            tabs->addTab(page, ilo::presetCategoryTitle(category));
        }
        // The form's contents widget stays the scroll area's widget and holds the tabs.
        QWidget *contents = area->widget();
        if (!contents) {
            contents = new QWidget;
            area->setWidget(contents);
        }
        // Qt refuses a second layout on a widget, so the contents widget must not have one yet.
        auto *layout = new QVBoxLayout(contents);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tabs);
        // Lets the contents follow the viewport's size; otherwise the tabs would keep their own
        // size hint when the area is resized.
        area->setWidgetResizable(true);
        return tabs;
    };
    m_leftLibrary = build(ui->scrArea_LeftAnimItems, m_leftGrids);
    m_rightLibrary = build(ui->scrArea_RightAnimItems, m_rightGrids);
}

void MainWindow::createRootAnimationPresets()
{
    // Only fills the library. The tiles for these presets appear with the next
    // displayAnimationButtons.
    ilo::addRootPresets(m_core.presetLibrary);
}

AnimationBlockItem *MainWindow::makeTile(const QUuid &id, ilo::AnimationType type,
                                         const QString &text, const QPixmap &icon, QWidget *page)
{
    auto *tile = new AnimationBlockItem(id, type, text, icon, page);
    // The slot finds the clicked tile through sender(), so a click has to arrive straight from the
    // tile's own signal and not through a forwarding lambda.
    connect(tile, &AnimationBlockItem::mouseClicked, this, &MainWindow::onAnimationButtonClicked);
    return tile;
}

// Clears the layout state and returns the reusable pairs by tile key. The returned tiles are still
// children of their pages but in no grid, so the caller must place each pair again or drop it.
QHash<QString, MainWindow::TilePair> MainWindow::takeAnimationTiles()
{
    QHash<QString, TilePair> tiles;
    QSet<QWidget *> keep;
    for (qsizetype i = 0; i < m_tilePairs.size(); ++i) {
        const TilePair &pair = m_tilePairs.at(i);
        const QString key = m_tileKeys.value(i);
        // m_tilePairs and m_tileKeys run in parallel by index, and value() gives an empty key when
        // the second list is shorter. A pair without a key, with a key already taken or with a
        // missing half cannot be reused and goes at once.
        if (key.isEmpty() || tiles.contains(key) || !pair.first || !pair.second) {
            for (AnimationBlockItem *tile : {pair.first, pair.second}) {
                if (tile)
                    dropWidget(tile);
            }
            continue;
        }
        tiles.insert(key, pair);
        keep << pair.first << pair.second;
    }
    // The grids are emptied only after `keep` is complete; a tile not yet in it would be deleted
    // although the returned hash still names it.
    for (int i = 0; i < ilo::kPresetCategoryCount; ++i) {
        emptyGrid(m_leftGrids[size_t(i)], keep);
        emptyGrid(m_rightGrids[size_t(i)], keep);
    }
    m_tilePairs.clear();
    m_tileKeys.clear();
    return tiles;
}

// Describes everything a layout depends on, so that equal keys mean the tiles can stay where they
// are. With 6 columns left, 5 right and an empty library the key is "6 5", "Add Source" and "--"
// on three lines. The translated text is part of it, so a language change leads to a new layout.
QString MainWindow::tileLayoutKey(const ilo::PresetTileOrder &order, int columnsLeft,
                                  int columnsRight) const
{
    QString key = QString::number(columnsLeft) + QLatin1Char(' ') + QString::number(columnsRight)
                  + QLatin1Char('\n') + tr("Add Source");
    const auto add = [&](const QList<QUuid> &ids) {
        for (const QUuid &id : ids) {
            // Ids without a preset are skipped just as layoutList skips them, which keeps the key
            // in step with the tiles really made.
            const auto it = m_core.presetLibrary.find(id);
            if (it == m_core.presetLibrary.end() || !it->second)
                continue;
            const ilo::AnimationPreset &preset = *it->second;
            key += QLatin1Char('\n') + id.toString(QUuid::WithoutBraces) + QLatin1Char(' ')
                   + QString::number(preset.type) + QLatin1Char(' ')
                   + ilo::PresetIconCache::presetStamp(preset)
                   + QLatin1Char(' ') + preset.name;
        }
    };
    add(order.roots);
    // The divider makes a preset's move between the two lists visible: roots A with user preset B
    // and roots A, B without user presets would otherwise give the same key.
    key += QLatin1String("\n--");
    add(order.users);
    return key;
}

void MainWindow::writeUnwrittenPresetIcons()
{
    // An icon whose cache file could not be written (a full or read-only documents folder) is
    // written again whenever the library is shown; until then the tile shows it from memory.
    const ilo::PresetFileStore store(m_core.presetLibrary, presetFileHooks());
    for (auto &[id, preset] : m_core.presetLibrary) {
        if (preset && !preset->unwrittenIcon.isNull())
            store.writeUnwrittenIcon(*preset);
    }
}

void MainWindow::displayAnimationButtons()
{
    // layoutList lets events run, and one of them may ask for the tiles again while the grids are
    // half filled. Such a nested call returns without being queued. Each way out after the flag is
    // set has to clear it, or the libraries would never be laid out again.
    static bool isUpdating = false;
    qCDebug(lcShell) << "displayAnimationButtons: rebuilding the preset tiles";
    if (isUpdating) {
        qCDebug(lcShell) << "displayAnimationButtons already updating - skipping";
        return;
    }
    // Checked before the flag is set, so a call that comes too early does not block later ones.
    if (!m_leftLibrary || !m_rightLibrary)
        return;
    isUpdating = true;

    QUuid leftSelected;
    QUuid rightSelected;
    // Without a group or a current scene both ids stay null, and no tile is marked.
    if (const ilo::Group *group = ilo::selectedGroup(m_core)) {
        if (const ilo::Scene_S *scene = ilo::currentScene(*group)) {
            leftSelected = scene->left.selectedPreset;
            rightSelected = scene->right.selectedPreset;
        }
    }

    // Done ahead of the key comparison, so it also happens when the tiles themselves stay.
    writeUnwrittenPresetIcons();
    // The viewport's width leaves out the scroll bar, so the columns are counted for the space the
    // tiles really have. The two sides may get different counts.
    const int columnsLeft =
        ilo::presetTileColumns(ui->scrArea_LeftAnimItems->viewport()->width(), width());
    const int columnsRight =
        ilo::presetTileColumns(ui->scrArea_RightAnimItems->viewport()->width(), width());
    const ilo::PresetTileOrder order = ilo::orderPresetTiles(m_core.presetLibrary);
    // A group or scene change asks for the tiles again; the library itself rarely changed. The
    // same tiles are kept and only their selection follows the scene.
    const QString key = tileLayoutKey(order, columnsLeft, columnsRight);
    if (key == m_tileLayoutKey && !m_tilePairs.isEmpty()) {
        for (const TilePair &pair : std::as_const(m_tilePairs)) {
            // The "Add Source" tile has a null id. Without the isNull test it would light up
            // whenever the side has no preset.
            if (pair.first)
                pair.first->setClickedState(!leftSelected.isNull()
                                            && pair.first->getPresetId() == leftSelected);
            if (pair.second)
                pair.second->setClickedState(!rightSelected.isNull()
                                             && pair.second->getPresetId() == rightSelected);
        }
        // The window may have changed size without changing the column counts, so the kept tiles
        // still need their new size.
        scaleAnimationBlocks();
        isUpdating = false;
        return;
    }
    ++m_animationLayoutPasses;
    // Read before the grids are emptied: the shrinking contents would pull the scroll bars back
    // towards zero.
    const int leftScroll = ui->scrArea_LeftAnimItems->verticalScrollBar()->value();
    const int rightScroll = ui->scrArea_RightAnimItems->verticalScrollBar()->value();
    // The tiles that show what they showed before are laid out again where they now belong;
    // only new or changed presets get new tiles (each is styled as it is made, which is most of
    // a rebuild's time), and the tiles of presets that went are dropped at the end.
    QHash<QString, TilePair> spare = takeAnimationTiles();
    m_tileLayoutKey = key;
    m_animColumnsLeft = columnsLeft;
    m_animColumnsRight = columnsRight;
    std::array<ilo::TileCursor, 6> leftCursor{};
    std::array<ilo::TileCursor, 6> rightCursor{};

    const QPixmap add = ilo::PresetIconCache::icon(QStringLiteral(":/icons/add-icon.png"));
    // Puts a pair into both grids and records it in both lists in one step, which keeps the lists
    // parallel. Each side has its own cursor because the column counts can differ.
    const auto place = [&](int category, const TilePair &pair, const QString &tile) {
        ilo::TileCursor &lc = leftCursor[size_t(category)];
        ilo::TileCursor &rc = rightCursor[size_t(category)];
        m_leftGrids[size_t(category)]->addWidget(pair.first, lc.row, lc.column);
        m_rightGrids[size_t(category)]->addWidget(pair.second, rc.row, rc.column);
        lc.advance(m_animColumnsLeft);
        rc.advance(m_animColumnsRight);
        m_tilePairs.append(pair);
        m_tileKeys.append(tile);
    };
    const auto leftPage = [this](int category) {
        return m_leftGrids[size_t(category)]->parentWidget();
    };
    const auto rightPage = [this](int category) {
        return m_rightGrids[size_t(category)]->parentWidget();
    };
    // The pair that shows `tile`: the one that showed it before, or a new one.
    const auto pairFor = [&](const QString &tile, int category, const QUuid &id,
                             ilo::AnimationType type, const QString &text, const QPixmap &icon) {
        if (const auto kept = spare.constFind(tile); kept != spare.cend()) {
            // Copied before the erase, which invalidates the iterator. Taking the pair out means
            // it is placed once at most, and what remains in `spare` at the end is no longer
            // wanted.
            const TilePair pair = kept.value();
            spare.erase(kept);
            return pair;
        }
        return TilePair(makeTile(id, type, text, icon, leftPage(category)),
                        makeTile(id, type, text, icon, rightPage(category)));
    };
    {
        const QString text = tr("Add Source");
        // Type 1 with a null id identifies the "Add Source" tile; onAnimationButtonClicked
        // recognises it by that type. It is placed before any preset and so takes the first cell
        // of its tab.
        const QString tile = tileKey(QUuid(), 1, text, QString());
        const TilePair pair = pairFor(tile, ilo::CategoryImported, QUuid(), 1, text, add);
        pair.first->setClickedState(false);
        pair.second->setClickedState(false);
        place(ilo::CategoryImported, pair, tile);
    }

    // Walks the ids gathered at the start and not the library itself, so a library changed by the
    // events handled in between cannot upset the loop. Events run at every fifth entry, that is at
    // i = 4, 9, 14.
    const auto layoutList = [&](const QList<QUuid> &ids) {
        for (qsizetype i = 0; i < ids.size(); ++i) {
            // Keeps a shown window responsive; a window not shown yet has nothing to answer, and
            // laying its grid out again on every pass would only cost time.
            if ((i + 1) % 5 == 0 && isVisible())
                QCoreApplication::processEvents();
            const QUuid id = ids.at(i);
            // Looked up again: a preset removed while events ran gets no tile.
            const auto it = m_core.presetLibrary.find(id);
            if (it == m_core.presetLibrary.end() || !it->second)
                continue;
            const ilo::AnimationPreset &preset = *it->second;
            const int category = getCategoryFromType(preset.type);
            const QString tile = tileKey(id, preset.type, preset.name,
                                         ilo::PresetIconCache::presetStamp(preset));
            QPixmap icon;
            // The icon is fetched only when a new pair is needed, since pairFor ignores it for a
            // kept one. A preset without a usable icon gets the default picture.
            if (!spare.contains(tile)) {
                // Decoded once and shared by both libraries and every rebuild of them.
                icon = ilo::PresetIconCache::presetIcon(preset);
                if (icon.isNull())
                    icon = ilo::PresetIconCache::icon(QStringLiteral(":/icons/default-icon.png"));
            }
            const TilePair pair = pairFor(tile, category, id, preset.type, preset.name, icon);
            pair.first->setClickedState(id == leftSelected);
            pair.second->setClickedState(id == rightSelected);
            place(category, pair, tile);
        }
    };
    layoutList(order.roots);

    // Marks the tabs that hold user presets, so a tab with root presets alone gets no separator.
    // The presets are looked up again because events ran during the first list.
    std::array<bool, 6> hasUsers{};
    for (const QUuid &id : order.users) {
        const auto it = m_core.presetLibrary.find(id);
        if (it != m_core.presetLibrary.end() && it->second)
            hasUsers[size_t(getCategoryFromType(it->second->type))] = true;
    }
    for (int category = 0; category < ilo::kPresetCategoryCount; ++category) {
        if (!hasUsers[size_t(category)])
            continue;
        // Ends a row the root presets left part filled, spans the line over all columns and moves
        // the cursor below it, where the user presets go on. The line is in no tile pair, so the
        // next takeAnimationTiles removes it with the grid's items.
        const auto separate = [&](QGridLayout *grid, ilo::TileCursor &cursor, int columns) {
            cursor.newRowIfStarted();
            auto *line = new QLabel;
            line->setFixedHeight(2);
            line->setStyleSheet(QLatin1String(kSeparatorStyle));
            line->setObjectName(QStringLiteral("presetSeparator"));
            grid->addWidget(line, cursor.row, 0, 1, columns);
            ++cursor.row;
        };
        separate(m_leftGrids[size_t(category)], leftCursor[size_t(category)], m_animColumnsLeft);
        separate(m_rightGrids[size_t(category)], rightCursor[size_t(category)],
                 m_animColumnsRight);
    }
    layoutList(order.users);
    // What is left belongs to presets that were removed, or whose name, type or icon changed and
    // which got a new pair above.
    for (const TilePair &pair : std::as_const(spare)) {
        dropWidget(pair.first);
        dropWidget(pair.second);
    }

    m_leftLibrary->updateGeometry();
    m_rightLibrary->updateGeometry();
    // The scroll range is recalculated only when the new layout is activated. Setting the values
    // right here could clamp them to an outdated range, so it waits for the event loop.
    QTimer::singleShot(0, this, [this, leftScroll, rightScroll] {
        ui->scrArea_LeftAnimItems->verticalScrollBar()->setValue(leftScroll);
        ui->scrArea_RightAnimItems->verticalScrollBar()->setValue(rightScroll);
    });
    // New tiles have no scaled size until this call, so it follows the last placement.
    scaleAnimationBlocks();
    isUpdating = false;
}

void MainWindow::scaleAnimationBlocks()
{
    // A tile is 56 by 56 at the design size. At half the design width and full height it becomes
    // 28 by 56, as the two directions scale separately. The casts to double avoid an integer
    // division, which would give 0 for any window smaller than the design.
    const QSize size(int(width() / double(kDesignWidth) * 56),
                     int(height() / double(kDesignHeight) * 56));
    for (const TilePair &pair : std::as_const(m_tilePairs)) {
        if (pair.first)
            pair.first->setFixedSize(size);
        if (pair.second)
            pair.second->setFixedSize(size);
    }
}

// Moves the marks to the scene at the carousel's index without laying tiles out. With no group, or
// an index outside its scenes, the present marks stay.
void MainWindow::updateAnimationButtonSelection()
{
    const ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group)
        return;
    const int index = m_carousel->getCurrentWindowIndex();
    if (index < 0 || index >= group->scenes.size())
        return;
    const ilo::Scene_S &scene = group->scenes.at(index);
    for (const TilePair &pair : std::as_const(m_tilePairs)) {
        pair.first->setClickedState(false);
        pair.second->setClickedState(false);
    }
    // Marks the first tile with the id on one side. A null id is turned away first, since it would
    // match the "Add Source" tile.
    const auto mark = [this](const QUuid &id, bool left) {
        if (id.isNull())
            return;
        for (const TilePair &pair : std::as_const(m_tilePairs)) {
            AnimationBlockItem *tile = left ? pair.first : pair.second;
            if (tile->getPresetId() == id) {
                tile->setClickedState(true);
                return;
            }
        }
    };
    mark(scene.left.selectedPreset, true);
    mark(scene.right.selectedPreset, false);
}

// Swaps the picture on both sides' tiles in place. The recorded tile keys stay as they were, and a
// null icon leaves the present picture.
void MainWindow::updateAnimationButtonIcon(const QUuid &presetId, const QPixmap &icon)
{
    if (icon.isNull())
        return;
    for (const TilePair &pair : std::as_const(m_tilePairs)) {
        for (AnimationBlockItem *tile : {pair.first, pair.second}) {
            if (tile && tile->getPresetId() == presetId)
                tile->setIcon(icon);
        }
    }
}

void MainWindow::ensureAnimationVisible(const QUuid &animationId, bool isLeftPanel)
{
    AnimationBlockItem *tile = nullptr;
    for (const TilePair &pair : std::as_const(m_tilePairs)) {
        AnimationBlockItem *candidate = isLeftPanel ? pair.first : pair.second;
        if (candidate && candidate->getPresetId() == animationId) {
            tile = candidate;
            break;
        }
    }
    if (!tile)
        return;
    QScrollArea *area = isLeftPanel ? ui->scrArea_LeftAnimItems : ui->scrArea_RightAnimItems;
    QScrollBar *bar = area->verticalScrollBar();
    // The position inside the scrolled contents uses the same coordinates as the scroll bar's
    // value, so the two can be compared directly. mapTo needs the contents widget to be an
    // ancestor of the tile, which setupAnimationTabs provides.
    const int top = tile->mapTo(area->widget(), QPoint(0, 0)).y();
    const int bottom = top + tile->height();
    const int viewTop = bar->value();
    const int viewBottom = viewTop + area->viewport()->height();
    // Scrolls only as far as needed, with a margin of 10 pixels. With a viewport 400 high at value
    // 100, a tile from 520 to 576 gives 576 - 400 + 10 = 186, so the view then ends at 586. A tile
    // near the top may ask for a negative value, which the scroll bar limits to its minimum.
    if (top < viewTop)
        bar->setValue(top - 10);
    else if (bottom > viewBottom)
        bar->setValue(bottom - area->viewport()->height() + 10);
}

void MainWindow::onAnimationButtonClicked(const QUuid &presetId)
{
    const ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group)) {
        Core::ShowMessage(tr("Please select a Group and a Scene first."));
        return;
    }
    // sender() is null when this is called directly and not through a signal; nothing happens
    // then.
    auto *tile = qobject_cast<AnimationBlockItem *>(sender());
    if (!tile)
        return;
    // Tested after the scene check, so adding a media file from the tile also needs a selected
    // scene.
    if (tile->getAnimType() == 1) {
        addMediaSourceFromTile();
        return;
    }
    // A tile does not say which side it is on, so the side follows from the library that contains
    // it.
    const bool left = m_leftLibrary && m_leftLibrary->isAncestorOf(tile);
    // A refused commit has said that nothing changed: the click changes nothing either, and
    // the selection does not wait for the output a second time.
    if (!commitDerivedPresetEdits(-1))
        return;
    applyPresetSelection(presetId, left);
}

// Returns false with the scene unchanged when there is no current scene or the renderer did not
// reach its safe point. On success the tiles, panels and editors are brought in line with the new
// selection.
bool MainWindow::applyPresetSelection(const QUuid &presetId, bool left)
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group))
        return false;
    const QString context = left ? QStringLiteral("Main_Left") : QStringLiteral("Main_Right");
    // Declared outside the block so the interface can be updated from it once the renderer pause
    // and the lock are over.
    ilo::SideSelection result;
    {
        // Held to the end of the block, so no frame is rendered from a side that is half changed.
        // The mutex below is declared later and is therefore released first.
        const RendererPauseGuard pause(m_renderThread);
        if (refusedAsBusy(pause.reachedSafePoint()))
            return false;
        ilo::Scene_S *scene = ilo::currentScene(*group);
        ilo::PanelData &side = left ? scene->left : scene->right;
        // The outgoing video must be stopped while the side still names it; afterwards its id
        // would be gone. The context name differs per side, so only this side's playback is
        // addressed.
        const auto old = m_core.presetLibrary.find(side.selectedPreset);
        if (!side.selectedPreset.isNull() && old != m_core.presetLibrary.end()) {
            if (auto *video = dynamic_cast<Core::VideoPreset *>(old->second.get()))
                video->stopContext(context);
        }
        QMutexLocker lock(&m_core.parameterMutex);
        result = ilo::applyPresetToSide(side, presetId, m_core.presetLibrary);
    }
    // From here on the id in the result counts, not the one passed in. When it is null, every tile
    // on this side loses its mark.
    for (const TilePair &pair : std::as_const(m_tilePairs)) {
        if (AnimationBlockItem *tile = left ? pair.first : pair.second)
            tile->setClickedState(!result.selectedId.isNull()
                                  && tile->getPresetId() == result.selectedId);
    }
    // A live-screen preset shows what the screen frame sees: the grabbing starts with it.
    const auto chosen = m_core.presetLibrary.find(result.selectedId);
    if (!result.selectedId.isNull() && chosen != m_core.presetLibrary.end() && chosen->second
        && chosen->second->type == Core::LiveScreenPreset::kType)
        ilo::LiveScreenSource::instance()->start();
    openSettingsWindowForPreset(result.selectedId, left);
    updateColorPanelForSelectedAnimation(left);
    updateGroupProfileTargets();
    refreshFramePanels();
    if (currentSelectedSceneHasAnimation())
        startOrStopRenderThread();
    refreshSceneButtonAnimationStates();
    rebindDerivedEditorsToSelectedScene();
    return true;
}

void MainWindow::addMediaSourceFromTile()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Open Media Source");
    const QString pictures = ilo::media::dialogPatterns(ilo::media::MediaKind::Picture);
    const QString videos = ilo::media::dialogPatterns(ilo::media::MediaKind::Video);
    // The three-argument arg() fills all places in one pass, so a percent sign in a pattern is not
    // taken for another place. With "*.png" for pictures and "*.mp4" for videos the first entry
    // reads "All Media Files (*.png *.mp4)".
    request.filter = tr("All Media Files (%1);;Image Files (%2);;Video Files (%3);;All Files (*)")
                         .arg(pictures + QLatin1Char(' ') + videos, pictures, videos);
    const QString file = ilo::dialogs().openFileName(request);
    if (file.isEmpty())
        return;
    // "All Files" lets the user pick anything, so the type is decided from the chosen file. Zero
    // means there is no matching source type; the user is told why and nothing is added.
    const ilo::AnimationType type = ilo::mediaSourceTypeForFile(file);
    if (type == 0) {
        Core::ShowMessage(ilo::media::playProblem(file));
        return;
    }
    addMediaSource(file, type);
}
