#pragma once

// "Import Animations": every preset of the library as a tile, once under "All Sources" and once
// under its category; the operator selects any number (a click toggles, Ctrl+A toggles the
// whole tab) and "Import Selected" returns their ids in the alphabetical order of "All Sources".

#include "core/core.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QUuid>

class AnimationBlockItem;
class QGridLayout;
class QTabWidget;

class AnimationImportDialog : public QDialog
{
    Q_OBJECT

public:
    AnimationImportDialog(Core *core, QWidget *parent = nullptr);

    QList<QUuid> getSelectedPresets() const { return selectedPresets; }
    // The library icon of a preset (the source panel gives its imported tiles the same).
    static QPixmap getIconForPreset(const Core::AnimationPreset *preset);
    // The tab of a preset's second tile: 1 Basic, 2 2D, 3 3D, 4 Audio, 5 Kinetic, 6 Imported.
    static int getCategoryForType(Core::AnimationType type);

    // For tests and the caller: the tabs and their tiles in display order.
    QTabWidget *tabs() const { return categoryTabs; }
    QList<AnimationBlockItem *> tilesOfTab(int tab) const { return tabItems.value(tab); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onBlockClicked(const QUuid &id);
    void onImportClicked();

private:
    void setupUi();
    void populateItems();
    void arrangeGrid(int tab);
    void setSelected(const QUuid &id, bool selected);

    Core *core;
    QTabWidget *categoryTabs = nullptr;
    QList<QUuid> selectedPresets;
    QMap<int, QList<AnimationBlockItem *>> tabItems;
    QMultiMap<QUuid, AnimationBlockItem *> itemsById;
    QMap<int, QGridLayout *> tabGrids;
};
