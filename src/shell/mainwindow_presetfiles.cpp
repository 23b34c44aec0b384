// Keeping what a scene side shows as a new preset, removing presets, and copying edited root
// presets away before a project save.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "core/params/presets_media.h"
#include "engine/render/framerendererthread.h"
#include "live/presetkeeping.h"
#include "live/scenesides.h"
#include "platform/dialogseam.h"

#include <QFile>
#include <QMutexLocker>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

namespace {

ilo::Group *selectedGroup(Core &core)
{
    const int index = core.selectedGroupIndex.load();
    if (index < 0 || index >= core.groups.size())
        return nullptr;
    return &core.groups[index];
}

} // namespace

void MainWindow::addCurrentAnimationAsPreset(bool left)
{
    ilo::Group *group = selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group)) {
        Core::ShowMessage(QStringLiteral("Please select a group and a scene first."));
        return;
    }
    const int sceneIndex = group->currentScene;
    const QUuid groupId = group->id;
    ilo::PanelData &side = left ? ilo::currentScene(*group)->left : ilo::currentScene(*group)->right;
    const QUuid sourceId = side.selectedPreset;
    if (sourceId.isNull()) {
        Core::ShowMessage(QStringLiteral("Select an animation to add to the list."));
        return;
    }
    if (!side.instances.contains(sourceId)) {
        Core::ShowMessage(QStringLiteral("Kaydedilecek animasyon verisi bulunamadı."));
        return;
    }
    if (!ilo::presetFromParams(side.instances.value(sourceId).animationParams))
        return; // a source or a type without a preset class
    const auto source = m_core.presetLibrary.find(sourceId);
    const QString base = source != m_core.presetLibrary.end() && source->second
                             ? source->second->name
                             : QStringLiteral("Animation");

    ilo::DialogSeam::TextRequest request;
    request.parent = this;
    request.title = QStringLiteral("Animation Name");
    request.label = QStringLiteral("Enter a name for the animation:");
    request.text = base + QStringLiteral(" (Custom)");
    const std::optional<QString> answer = ilo::dialogs().textInput(request);
    if (!answer || answer->trimmed().isEmpty())
        return;

    // The dialog ran an event loop: the group and scene are looked up again.
    const auto groupIt = std::find_if(m_core.groups.begin(), m_core.groups.end(),
                                      [&](const ilo::Group &g) { return g.id == groupId; });
    if (groupIt == m_core.groups.end() || sceneIndex >= groupIt->scenes.size())
        return;
    QUuid newId;
    {
        const RendererPauseGuard pause(m_renderThread, 1000);
        if (refusedAsBusy(pause.reachedSafePoint()))
            return;
        ilo::Scene_S &scene = groupIt->scenes[sceneIndex];
        newId = ilo::keepSideAsPreset(m_core, left ? scene.left : scene.right, sourceId,
                                      answer->trimmed());
    }
    if (newId.isNull())
        return;
    displayAnimationButtons();
    requestPresetThumbnailFromParams(newId);
    updateGroupProfileTargets();
    refreshSceneButtonAnimationStates();
}

void MainWindow::purgeAnimationFromAllScenes(const QUuid &id)
{
    ilo::purgeAnimationFromAllScenes(m_core, id);
}

void MainWindow::removeSelectedAnimation(bool left)
{
    ilo::Group *group = selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group))
        return;
    const QUuid id = left ? ilo::currentScene(*group)->left.selectedPreset
                          : ilo::currentScene(*group)->right.selectedPreset;
    if (id.isNull()) {
        Core::ShowMessage(QStringLiteral("Please select an animation to remove."));
        return;
    }
    const auto it = m_core.presetLibrary.find(id);
    if (it != m_core.presetLibrary.end() && it->second && it->second->isRoot) {
        Core::ShowMessage(QStringLiteral("Root animations cannot be removed."));
        return;
    }
    bool safePoint = false;
    {
        const RendererPauseGuard pause(m_renderThread, 1000);
        if (refusedAsBusy(pause.reachedSafePoint()))
            return;
        safePoint = pause.reachedSafePoint();
        if (it == m_core.presetLibrary.end() || !it->second) {
            // The side points at a preset that no longer exists.
            purgeAnimationFromAllScenes(id);
        } else {
            ilo::AnimationPreset *preset = it->second.get();
            if (!preset->iconPath.isEmpty() && QFileInfo::exists(preset->iconPath))
                QFile::remove(preset->iconPath);
            if (auto *video = dynamic_cast<Core::VideoPreset *>(preset)) {
                for (const char *context : {"Main_Left", "Main_Right", "Shift_Left", "Shift_Right"})
                    video->stopContext(QLatin1String(context));
            }
            purgeAnimationFromAllScenes(id);
            if (!preset->filePath.isEmpty())
                m_removedAnimationFiles.insert(QFileInfo(preset->filePath).absoluteFilePath());
            QMutexLocker lock(&m_core.parameterMutex);
            m_core.presetLibrary.erase(it);
        }
    }
    displayAnimationButtons();
    updateAnimationButtonSelection();
    updateGroupProfileTargets();
    ui->btn_RemoveFromList_Left->setEnabled(true);
    ui->btn_RemoveFromList_Right->setEnabled(true);
    refreshSceneButtonAnimationStates();
    clearSceneDisplayIfEmpty(safePoint);
    startOrStopRenderThread();
}

bool MainWindow::preserveModifiedRootAnimations()
{
    bool copied = false;
    {
        const RendererPauseGuard pause(m_renderThread, 1000);
        if (!pause.reachedSafePoint()) {
            Core::ShowMessage(QStringLiteral("The renderer is busy. Please try saving again."));
            return false;
        }
        copied = ilo::preserveModifiedRootAnimationConfigs(m_core, tr(" (Auto-saved)"));
    }
    if (copied) {
        displayAnimationButtons();
        updateGroupProfileTargets();
    }
    updateAnimationButtonSelection();
    return true;
}
