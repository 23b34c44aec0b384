/*
 * Offers the preset library as tiles on seven tabs and hands back the ids the operator picked. The
 * constructor builds the tabs first and then the tiles, since a tile is created inside the page of
 * its tab; grid cells are assigned only in resizeEvent, which Qt also triggers on first show. A
 * preset has one tile on tab 0 and one on its category's tab, and itemsById links the two so that
 * a selection change reaches both. The tiles themselves hold the selection until onImportClicked
 * copies it into selectedPresets.
 */
#include "animationimportdialog.h"

#include "live/animationblockitem.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kTabStyle =
    "QTabWidget::pane { border: 2px solid rgba(150, 150, 150, 150); border-radius: 5px; "
    "background-color: rgb(30, 30, 30); }"
    "QTabBar::tab { background-color: black; color: white; border: 2px solid rgba(150, 150, 150, "
    "150); border-top-left-radius: 5px; border-top-right-radius: 5px; padding: 5px 10px; }"
    "QTabBar::tab:selected { color: rgb(240, 130, 32); border-bottom: none; }"
    "QTabBar::tab:hover { background-color: rgba(240, 130, 32, 50); }";

const char *const kButtonStyle =
    "QPushButton { background-color: rgb(45, 45, 45); color: white; font-weight: bold; border: 2px "
    "solid rgba(150, 150, 150, 120); border-radius: 5px; padding: 5px 15px; }"
    "QPushButton:hover { background-color: rgba(240, 130, 32, 100); }"
    "QPushButton:pressed { background-color: rgba(240, 130, 32, 200); }";

bool inRange(int t, int lo, int hi)
{
    return t >= lo && t <= hi;
}

} // namespace

AnimationImportDialog::AnimationImportDialog(Core *core, QWidget *parent)
    : QDialog(parent), core(core)
{
    setWindowTitle(tr("Import Animations"));
    setMinimumSize(800, 600);
    setStyleSheet(QStringLiteral("background-color: rgb(40, 40, 40); color: white;"));
    setupUi();
    populateItems();
}

int AnimationImportDialog::getCategoryForType(Core::AnimationType type)
{
    // The tests run in order and the first hit decides; a number in none of the lists or ranges
    // falls through to 2. Type 80 lies in 78 to 85 and gives 3, type 100 gives 5, type 5 gives 2.
    const int t = int(type);
    for (int basic : {4, 6, 11, 12, 29, 40, 42, 43, 44, 46, 47, 48, 49, 50})
        if (t == basic)
            return 1;
    for (int threeD : {7, 10, 19, 22, 24, 32, 33, 36, 37, 38, 39})
        if (t == threeD)
            return 3;
    if (inRange(t, 78, 85))
        return 3;
    if (inRange(t, 61, 77) || inRange(t, 86, 93))
        return 4;
    if (inRange(t, 94, 117))
        return 5;
    for (int imported : {1, 16, 17, 118, 119})
        if (t == imported)
            return 6;
    return 2;
}

QPixmap AnimationImportDialog::getIconForPreset(const Core::AnimationPreset *preset)
{
    QPixmap icon;
    if (preset) {
        if (preset->isAudioSource) {
            icon = QPixmap(QStringLiteral(":/icons/mp3_icon.png"));
        } else if (preset->type != Core::VideoPreset::kType) {
            // Read from the file as it is now (a thumbnail file is rewritten when its preset
            // changes; the pixmap cache could hand back the old picture), or from memory while
            // the icon cache cannot take it.
            const QString path = Core::presetIconPath(preset);
            if (const QImage unwritten = ilo::presetUnwrittenIcon(preset); !unwritten.isNull())
                icon = QPixmap::fromImage(unwritten);
            else if (!path.isEmpty())
                icon = QPixmap::fromImage(QImage(path));
        } else if (!preset->iconPath.isEmpty() && QFileInfo::exists(preset->iconPath)) {
            icon = QPixmap::fromImage(QImage(preset->iconPath));
        } else {
            icon = QPixmap(56, 56);
            icon.fill(Qt::darkGray);
        }
    }
    // Reached with a null preset, or when a picture could not be loaded, so the caller gets a
    // plain gray tile picture instead of a null pixmap.
    if (icon.isNull()) {
        icon = QPixmap(56, 56);
        icon.fill(Qt::gray);
    }
    return icon;
}

void AnimationImportDialog::setupUi()
{
    auto *layout = new QVBoxLayout(this);
    categoryTabs = new QTabWidget(this);
    categoryTabs->setStyleSheet(QString::fromLatin1(kTabStyle));
    layout->addWidget(categoryTabs);
    const QStringList labels = {tr("All Sources"), tr("Basic"),
                                QStringLiteral("2D"),          QStringLiteral("3D"),
                                tr("Audio"),       tr("Kinetic"),
                                tr("Imported")};
    // The position in labels is the tab number that getCategoryForType returns and that keys
    // tabGrids and tabItems, so reordering labels needs the same change there.
    for (int i = 0; i < labels.size(); ++i) {
        auto *scroll = new QScrollArea(categoryTabs);
        scroll->setWidgetResizable(true);
        scroll->setStyleSheet(
            QStringLiteral("QScrollArea { border: none; background-color: transparent; }"));
        auto *inner = new QWidget(scroll);
        auto *grid = new QGridLayout(inner);
        grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        grid->setSpacing(10);
        scroll->setWidget(inner);
        tabGrids.insert(i, grid);
        categoryTabs->addTab(scroll, labels.at(i));
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto *import = new QPushButton(tr("Import Selected"), this);
    import->setObjectName(QStringLiteral("btnImportSelected"));
    // The import button gets the same sheet with one more rule; standing later, its border colour
    // overrides the one in kButtonStyle.
    cancel->setStyleSheet(QString::fromLatin1(kButtonStyle));
    import->setStyleSheet(
        QString::fromLatin1(kButtonStyle)
        + QStringLiteral("QPushButton { border-color: rgba(240, 130, 32, 200); }"));
    buttons->addWidget(cancel);
    buttons->addWidget(import);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(import, &QPushButton::clicked, this, &AnimationImportDialog::onImportClicked);
}

void AnimationImportDialog::populateItems()
{
    if (!core)
        return;
    QList<const Core::AnimationPreset *> presets;
    for (const auto &entry : core->presetLibrary) {
        const Core::AnimationPreset *preset = entry.second.get();
        // Type 1 gets no tile here, although getCategoryForType has a category for it.
        if (preset && preset->type != 1 && preset->name != QLatin1String("Add Source Button"))
            presets.append(preset);
    }
    // This order carries over to the tabs and to the returned ids, because tiles are appended in
    // this sequence. Names that differ only in case come in no fixed order, as std::sort is not
    // stable.
    std::sort(presets.begin(), presets.end(), [](const auto *a, const auto *b) {
        return a->name.toLower() < b->name.toLower();
    });
    for (const Core::AnimationPreset *preset : std::as_const(presets)) {
        const QPixmap icon = getIconForPreset(preset);
        const int category = getCategoryForType(preset->type);
        auto makeTile = [&](int tab) {
            auto *tile = new AnimationBlockItem(preset->id, preset->type, preset->name, icon,
                                                tabGrids.value(tab)->parentWidget());
            connect(tile, &AnimationBlockItem::mouseClicked, this,
                    &AnimationImportDialog::onBlockClicked);
            tabItems[tab].append(tile);
            itemsById.insert(preset->id, tile);
        };
        makeTile(0);
        if (category >= 1 && category <= 6)
            makeTile(category);
    }
}

void AnimationImportDialog::arrangeGrid(int tab)
{
    QGridLayout *grid = tabGrids.value(tab);
    if (!grid)
        return;
    // At a width of 800 this gives 760 / 68 = 11 columns, so the tile with index 13 lands in row
    // 1, column 2. The lower bound of 1 keeps a narrow dialog from dividing by zero below.
    const int columns = std::max(1, (categoryTabs->width() - 40) / 68);
    const QList<AnimationBlockItem *> tiles = tabItems.value(tab);
    // removeWidget takes a tile out of the layout but does not delete it; the cells are then
    // filled afresh for the new column count.
    for (AnimationBlockItem *tile : tiles)
        grid->removeWidget(tile);
    for (int i = 0; i < tiles.size(); ++i)
        grid->addWidget(tiles.at(i), i / columns, i % columns);
}

void AnimationImportDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Hidden tabs are arranged too, so switching tabs needs no further work. The 7 must match the
    // number of labels in setupUi.
    for (int tab = 0; tab < 7; ++tab)
        arrangeGrid(tab);
}

void AnimationImportDialog::setSelected(const QUuid &id, bool selected)
{
    const QList<AnimationBlockItem *> tiles = itemsById.values(id);
    for (AnimationBlockItem *tile : tiles)
        tile->setClickedState(selected);
}

void AnimationImportDialog::onBlockClicked(const QUuid &id)
{
    const QList<AnimationBlockItem *> tiles = itemsById.values(id);
    if (tiles.isEmpty())
        return;
    setSelected(id, !tiles.first()->getClickedState());
}

void AnimationImportDialog::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A) {
        const QList<AnimationBlockItem *> tiles = tabItems.value(categoryTabs->currentIndex());
        // Evaluated once before the loop: with 3 of 5 tiles selected it is false and all 5 become
        // selected, and the next Ctrl+A clears them. setSelected works by id, so the same presets'
        // tiles on other tabs follow.
        const bool all = std::all_of(tiles.begin(), tiles.end(), [](const AnimationBlockItem *t) {
            return t->getClickedState();
        });
        for (const AnimationBlockItem *tile : tiles)
            setSelected(tile->getPresetId(), !all);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AnimationImportDialog::onImportClicked()
{
    // Tab 0 holds a tile for each listed preset, so reading it alone avoids adding a preset again
    // from its category tab. Clearing first drops the result of an earlier import, and the list is
    // complete before accept() closes the dialog.
    selectedPresets.clear();
    for (const AnimationBlockItem *tile : tabItems.value(0))
        if (tile->getClickedState())
            selectedPresets.append(tile->getPresetId());
    accept();
}

#include "moc_animationimportdialog.cpp"
