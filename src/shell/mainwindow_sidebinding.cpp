// Binding a scene side to its editors: the settings window of the side's preset (by the type ->
// window table), the colour panel's targets (by the colour slot table) and, through
// updateGroupProfileTargets, the speed panel. Editors write under Core::parameterMutex; the
// colour and speed panels find their field again at every write, the settings windows keep the
// address of the side's entry, which stays put because copies of Core's containers are made their
// own at once (core/model/sideentries.h) and every model change is followed by a new binding.

#include "mainwindow.h"
#include "live/presetkeeping.h"

#include "ui_mainwindow.h"

#include "core/model/sideentries.h"
#include "engine/render/framerendererthread.h"
#include "settingswindows/imagesettingswindow.h"
#include "settingswindows/panels/colortargets.h"
#include "settingswindows/panels/sceneprofilewindow.h"
#include "settingswindows/settingswindow.h"
#include "settingswindows/videosettingswindow.h"
#include "settingswindows/windowtables.h"

#include <QDebug>
#include <QMutexLocker>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

ilo::Group *displayedGroup(Core &core)
{
    const int index = core.selectedGroupIndex.load();
    if (index < 0 || index >= core.groups.size())
        return nullptr;
    ilo::Group &group = core.groups[index];
    if (group.currentScene < 0 || group.currentScene >= group.scenes.size())
        return nullptr;
    return &group;
}

// Types whose settings window the side panel opens: 2 to 117 without Ring, and the image (the
// video's panel, type 118, is opened beside them).
bool hasSideEditor(ilo::AnimationType type)
{
    return type >= 2 && type <= 117 && type != 17 && type != 41;
}

} // namespace

void MainWindow::initializeColorPanels()
{
    // Each side's colour panel is page 0 of that side's panel stack.
    for (const bool left : {true, false}) {
        // Made as a page of its stack: styled once, in its place.
        QStackedWidget *stack = sidePanelStack(left);
        auto *panel = new SceneProfileWindow(stack, ilo::forms::Placement::Page);
        panel->setObjectName(left ? QStringLiteral("colorPanelLeft")
                                  : QStringLiteral("colorPanelRight"));
        const int current = stack->currentIndex();
        QWidget *placeholder = stack->widget(0);
        stack->insertWidget(0, panel);
        if (placeholder) {
            stack->removeWidget(placeholder);
            delete placeholder;
        }
        stack->setCurrentIndex(std::max(0, current));
        (left ? m_colorPanelLeft : m_colorPanelRight) = panel;
    }
    updateColorPanelForSelectedAnimation(true);
    updateColorPanelForSelectedAnimation(false);
}

QWidget *MainWindow::sideEditor(bool left) const
{
    const QScrollArea *area =
        left ? ui->scrArea_LeftAnimationWindow : ui->scrArea_RightAnimationWindow;
    QWidget *widget = area->widget();
    return widget && widget->property("iloSideEditor").toBool() ? widget : nullptr;
}

bool MainWindow::sideEditorAddressIsLive(bool left) const
{
    const void *address = m_sideEditorAddress[left ? 0 : 1];
    return !address || ilo::addressInSelectedSideEntry(m_core, left, address);
}

void MainWindow::openSettingsWindowForPreset(const QUuid &presetId, bool left)
{
    const int sideIndex = left ? 0 : 1;
    commitDerivedPresetEdits(-1);
    bindDerivedPresetEditor(sideIndex, QUuid(), QUuid(), -1, left);
    QScrollArea *area = left ? ui->scrArea_LeftAnimationWindow : ui->scrArea_RightAnimationWindow;
    if (QWidget *previous = area->takeWidget())
        previous->deleteLater();
    m_sideEditorAddress[size_t(sideIndex)] = nullptr;
    if (presetId.isNull())
        return;

    const auto found = m_core.presetLibrary.find(presetId);
    if (found == m_core.presetLibrary.end() || !found->second) {
        qWarning() << "Preset with ID" << presetId << "not found in library.";
        return;
    }
    ilo::AnimationPreset *preset = found->second.get();
    const QString title = ilo::shownPresetName(preset->name);
    ilo::Group *group = displayedGroup(m_core);
    if (!group)
        return;
    ilo::Scene_S &scene = group->scenes[group->currentScene];
    ilo::PanelData &side = left ? scene.left : scene.right;
    const auto entry = side.instances.find(presetId);
    if (entry == side.instances.end())
        return;
    ilo::AnimationInstanceData &instance = entry.value();

    // The editor follows the preset's own type, not the instance's.
    const ilo::AnimationType type = preset->type;
    const bool video = type == Core::VideoPreset::kType;
    if (!hasSideEditor(type) && !video)
        return;
    // The video panel finds the side's parameters itself (by group, scene and context).
    QMainWindow *editor =
        video ? new ilo::settingswindows::VideoSettingsWindow(
                    &m_core, presetId,
                    left ? QStringLiteral("Main_Left") : QStringLiteral("Main_Right"), title, area)
              : ilo::settingswindows::createSettingsWindow(type, &instance.animationParams,
                                                           &m_core.parameterMutex, title, area);
    // The video panel greys out while a scheduled playlist plays, not merely while the project
    // may play one: outside every slot the live scene and its video play on.
    if (auto *videoPanel = qobject_cast<ilo::settingswindows::VideoSettingsWindow *>(editor)) {
        videoPanel->setSchedulePlays([this] {
            return m_core.playFromScheduling.load() && m_renderThread
                && m_renderThread->sendsPlaylistColors();
        });
    }
    // The render pass reads the image preset's own path: a chosen file goes there too.
    auto *image = qobject_cast<ilo::settingswindows::ImageSettingsWindow *>(editor);
    auto *imagePreset = dynamic_cast<Core::ImagePreset *>(preset);
    if (image && imagePreset)
        image->setPresetParams(&imagePreset->params);
    if (!editor)
        return;
    if (type == 30) {
        if (auto *lines = qobject_cast<ilo::settingswindows::SettingsWindow *>(editor)) {
            connect(lines, &ilo::settingswindows::SettingsWindow::colorParametersChanged, this,
                    [this, left] { updateColorPanelForSelectedAnimation(left); });
        }
    }
    editor->setProperty("iloSideEditor", true);
    // Placed in the area first: it becomes a widget of the area on the way (the window type
    // goes with the new parent), and its flags are then cleared without a move. Each move of a
    // styled panel restyles every control in it, so it moves once.
    area->setWidget(editor);
    editor->setWindowFlags(Qt::Widget);
    editor->show();
    m_sideEditorAddress[size_t(sideIndex)] = &instance;
    Q_ASSERT(presetId != side.selectedPreset || sideEditorAddressIsLive(left));
    bindDerivedPresetEditor(sideIndex, presetId, group->id, group->currentScene, left);
}

void MainWindow::updateColorPanelForSelectedAnimation(bool left)
{
    using namespace ilo::settingswindows;
    ilo::Group *group = displayedGroup(m_core);
    if (!group) {
        for (SceneProfileWindow *panel : {m_colorPanelLeft, m_colorPanelRight}) {
            if (panel)
                panel->updateTargetColors({}, {});
        }
        return;
    }
    SceneProfileWindow *panel = left ? m_colorPanelLeft : m_colorPanelRight;
    if (!panel)
        return;
    ilo::Scene_S &scene = group->scenes[group->currentScene];
    ilo::PanelData &side = left ? scene.left : scene.right;
    const QUuid id = side.selectedPreset;
    QList<QString> labels;
    QList<ColorTarget> targets;
    {
        QMutexLocker lock(&m_core.parameterMutex);
        const auto entry = id.isNull() ? side.instances.end() : side.instances.find(id);
        if (entry != side.instances.end()) {
            const ilo::AnimationParams &params = entry.value().animationParams;
            for (const ColorSlot &slot : colorSlotsOf(params)) {
                labels.append(slot.label);
                targets.append(sceneSideColorTarget(&m_core, group->id, group->currentScene, left,
                                                    id, params.type, slot));
            }
        }
    }
    panel->updateTargetColors(labels, targets);
}

void MainWindow::refreshSideBindings()
{
    ilo::Group *group = displayedGroup(m_core);
    const ilo::Scene_S *scene = group ? &group->scenes.at(group->currentScene) : nullptr;
    openSettingsWindowForPreset(scene ? scene->left.selectedPreset : QUuid(), true);
    openSettingsWindowForPreset(scene ? scene->right.selectedPreset : QUuid(), false);
    updateColorPanelForSelectedAnimation(true);
    updateColorPanelForSelectedAnimation(false);
    updateGroupProfileTargets();
}
