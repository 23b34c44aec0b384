// Keeping what a scene side shows as a new preset, removing presets, copying edited root
// presets away before a project save, and the scene sides' Open / Save / Save As buttons.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "core/params/presets_media.h"
#include "core/util/picturefile.h"
#include "core/util/storednames.h"
#include "engine/render/framerendererthread.h"
#include "live/derivedpresets.h"
#include "live/presetkeeping.h"
#include "live/scenesides.h"
#include "platform/filemessages.h"
#include "platform/dialogseam.h"
#include "playlisteditor/playlistwindow.h"
#include "core/util/jsonfile.h"
#include "presets/presetfile.h"
#include "presets/settingsjson.h"

#include <QFile>
#include <QMutexLocker>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

void MainWindow::addCurrentAnimationAsPreset(bool left)
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group)) {
        Core::ShowMessage(tr("Please select a group and a scene first."));
        return;
    }
    const int sceneIndex = group->currentScene;
    const QUuid groupId = group->id;
    ilo::PanelData &side = left ? ilo::currentScene(*group)->left : ilo::currentScene(*group)->right;
    const QUuid sourceId = side.selectedPreset;
    if (sourceId.isNull()) {
        Core::ShowMessage(tr("Select an animation to add to the list."));
        return;
    }
    if (!side.instances.contains(sourceId)) {
        Core::ShowMessage(tr("There is no animation data to save."));
        return;
    }
    if (!ilo::presetFromParams(side.instances.value(sourceId).animationParams))
        return; // a source or a type without a preset class
    const auto source = m_core.presetLibrary.find(sourceId);
    const QString base = source != m_core.presetLibrary.end() && source->second
                             ? source->second->name
                             : tr("Animation");

    ilo::DialogSeam::TextRequest request;
    request.parent = this;
    request.title = tr("Animation Name");
    request.label = tr("Enter a name for the animation:");
    // Proposed in the interface's language, kept in English: the name as shown is stored as the
    // program's own.
    request.text = ilo::shownPresetName(base + QLatin1String(ilo::storednames::kCustom));
    std::optional<QString> answer = ilo::dialogs().textInput(request);
    if (!answer || answer->trimmed().isEmpty())
        return;
    answer = ilo::storednames::stored(answer->trimmed());

    // The dialog ran an event loop: the group and scene are looked up again.
    const auto groupIt = std::find_if(m_core.groups.begin(), m_core.groups.end(),
                                      [&](const ilo::Group &g) { return g.id == groupId; });
    if (groupIt == m_core.groups.end() || sceneIndex >= groupIt->scenes.size())
        return;
    QUuid newId;
    {
        const RendererPauseGuard pause(m_renderThread);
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
    refreshSideBindings();
    refreshSceneButtonAnimationStates();
    rebindDerivedEditorsToSelectedScene();
}

void MainWindow::purgeAnimationFromAllScenes(const QUuid &id)
{
    ilo::purgeAnimationFromAllScenes(m_core, id);
}

void MainWindow::removeSelectedAnimation(bool left)
{
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group))
        return;
    const QUuid id = left ? ilo::currentScene(*group)->left.selectedPreset
                          : ilo::currentScene(*group)->right.selectedPreset;
    if (id.isNull()) {
        Core::ShowMessage(tr("Please select an animation to remove."));
        return;
    }
    const auto it = m_core.presetLibrary.find(id);
    if (it != m_core.presetLibrary.end() && it->second && it->second->isRoot) {
        Core::ShowMessage(tr("Root animations cannot be removed."));
        return;
    }
    // The playlist's blocks of the preset keep its settings for the playlist's next save.
    if (m_playlistWindow && it != m_core.presetLibrary.end() && it->second)
        m_playlistWindow->keepBlockSettingsOfPreset(id);
    bool safePoint = false;
    {
        const RendererPauseGuard pause(m_renderThread);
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
            forgetDerivedPreset(id);
            if (!preset->filePath.isEmpty())
                m_removedAnimationFiles.insert(QFileInfo(preset->filePath).absoluteFilePath());
            QMutexLocker lock(&m_core.parameterMutex);
            m_core.presetLibrary.erase(it);
        }
    }
    displayAnimationButtons();
    updateAnimationButtonSelection();
    refreshSideBindings();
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
        const RendererPauseGuard pause(m_renderThread);
        if (!pause.reachedSafePoint()) {
            Core::ShowMessage(tr("The renderer is busy. Please try saving again."));
            return false;
        }
        // Stored in English; the windows show the ending translated.
        copied = ilo::preserveModifiedRootAnimationConfigs(m_core);
    }
    if (copied) {
        displayAnimationButtons();
        refreshSideBindings();
    }
    updateAnimationButtonSelection();
    return true;
}

ilo::PresetFileHooks MainWindow::presetFileHooks()
{
    ilo::PresetFileHooks hooks;
    hooks.runPaused = [this](const std::function<void()> &change) {
        const RendererPauseGuard pause(m_renderThread);
        if (!pause.reachedSafePoint())
            return false;
        QMutexLocker lock(&m_core.parameterMutex);
        change();
        return true;
    };
    return hooks;
}

QUuid MainWindow::loadPresetFromFile(const QString &path)
{
    return loadPresetFromFile(path, openProjectPlace());
}

QUuid MainWindow::loadPresetFromFile(const QString &path,
                                     const ilo::projectpaths::DocumentPlace &place)
{
    ilo::PresetFileStore store(m_core.presetLibrary, presetFileHooks());
    const QUuid id = store.loadPresetFromFile(path, place);
    // A picture's or a video's thumbnail is made from the file it plays: the icon its preset file
    // carries was made from the file it named when it was written, which may be another one (the
    // first folder of a copied project).
    const auto loaded = m_core.presetLibrary.find(id);
    if (loaded != m_core.presetLibrary.end() && loaded->second
        && (loaded->second->type == Core::ImagePreset::kType
            || loaded->second->type == Core::VideoPreset::kType)) {
        // Nor is that icon kept for a cache that could not take it: the thumbnail replaces it.
        loaded->second->unwrittenIcon = QImage();
        requestPresetThumbnailFromParams(id);
    }
    return id;
}

ilo::projectpaths::DocumentPlace MainWindow::openProjectPlace() const
{
    if (!m_core.hasProjectFolder())
        return {};
    return {m_core.projectFolder, m_core.projectSavedInFolder, currentProjectName};
}

bool MainWindow::savePresetToFile(const QUuid &presetId, const QString &path, QString *reason)
{
    // Another preset's file is never written over.
    if (!ilo::presetOwningFile(m_core.presetLibrary, path, presetId).isNull()) {
        if (reason)
            *reason = tr("The file belongs to another animation.");
        return false;
    }
    ilo::PresetFileStore store(m_core.presetLibrary, presetFileHooks());
    return store.savePresetToFile(presetId, path, reason);
}

bool MainWindow::savePresetReporting(const QUuid &id, const QString &path)
{
    QString reason;
    if (savePresetToFile(id, path, &reason)) {
        Core::ShowMessage(tr("Animation saved successfully."));
        return true;
    }
    ilo::showFileProblem(this, tr("Save Animation"), tr("The animation could not be saved."),
                         path, reason);
    return false;
}

QUuid MainWindow::selectedSidePresetForSaving(bool left, bool *stop)
{
    *stop = true;
    // Edits still held by the side editors belong in the file.
    if (!commitDerivedPresetEdits(-1))
        return QUuid();
    ilo::Group *group = ilo::selectedGroup(m_core);
    if (!group || !ilo::currentScene(*group))
        return QUuid();
    const ilo::Scene_S *scene = ilo::currentScene(*group);
    const QUuid id = left ? scene->left.selectedPreset : scene->right.selectedPreset;
    if (id.isNull()) {
        Core::ShowMessage(tr("Please select an animation to save."));
        return QUuid();
    }
    *stop = false;
    return id;
}

void MainWindow::handleOpen()
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Open Animation");
    request.filter = tr("Halvora Ilo Animation (*.hnm *.hanim)");
    const QString path = ilo::dialogs().openFileName(request);
    if (path.isEmpty())
        return;
    const QUuid replaced = presetWithChangesReplacedBy(path);
    if (!replaced.isNull() && !keepPresetChangesBeforeOpen(replaced, path))
        return;
    // A file that cannot be read has been told about by the reader, once.
    const QUuid opened = loadPresetFromFile(path);
    if (opened.isNull())
        return;
    applyReopenedPreset(opened);
    displayAnimationButtons();
    updateAnimationButtonSelection();
    // An image preset whose picture does not decode is loaded (its settings are the user's), and
    // said so: it shows black until it gets a picture.
    QString problem;
    {
        const auto it = m_core.presetLibrary.find(opened);
        const auto *image = it != m_core.presetLibrary.end()
            ? dynamic_cast<const Core::ImagePreset *>(it->second.get())
            : nullptr;
        if (image)
            problem = ilo::pictureDecodeProblem(image->params.imagePath);
    }
    if (!problem.isEmpty()) {
        Core::ShowMessage(tr("The animation was loaded, but its picture cannot be shown: %1")
                              .arg(problem));
        return;
    }
    Core::ShowMessage(tr("Animation loaded successfully."));
}

void MainWindow::handleSaveAs(bool left)
{
    bool stop = false;
    const QUuid id = selectedSidePresetForSaving(left, &stop);
    if (stop)
        return;
    saveSidePresetAs(id);
}

QUuid MainWindow::presetWithChangesReplacedBy(const QString &path)
{
    const ilo::JsonFileRead read = ilo::readJsonObjectFile(path);
    if (!read.ok)
        return QUuid(); // the reader tells what is wrong with the file
    // The id as the reader takes it from the file.
    const QUuid id = QUuid::fromString(read.object.value(QStringLiteral("presetId")).toString());
    // Edits still held by the side editors are the preset's.
    commitDerivedPresetEdits(-1);
    const auto it = m_core.presetLibrary.find(id);
    if (id.isNull() || it == m_core.presetLibrary.end() || !it->second || it->second->isRoot)
        return QUuid();
    const ilo::AnimationPreset &preset = *it->second;
    const QJsonObject settings = ilo::animationSettingsJson(&preset);
    // The settings as reading the document would give them, so an older file's spelling of the
    // same values counts as the same.
    const auto holds = [&](const QJsonObject &document) {
        const QJsonObject stored = document.value(QStringLiteral("settings")).toObject();
        const std::unique_ptr<ilo::AnimationPreset> read = ilo::createPreset(preset.type);
        const QJsonObject asRead = read && ilo::readAnimationSettings(stored, read.get())
                                       ? ilo::animationSettingsJson(read.get())
                                       : stored;
        return asRead == settings
               && document.value(QStringLiteral("presetName")).toString() == preset.name;
    };
    if (holds(read.object))
        return QUuid();
    // A file of its own keeps what the open replaces.
    if (!preset.filePath.isEmpty()) {
        const ilo::JsonFileRead own = ilo::readJsonObjectFile(preset.filePath);
        if (own.ok && holds(own.object))
            return QUuid();
    }
    return id;
}

bool MainWindow::keepPresetChangesBeforeOpen(const QUuid &id, const QString &path)
{
    const auto it = m_core.presetLibrary.find(id);
    if (it == m_core.presetLibrary.end() || !it->second)
        return true;
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Open Animation");
    question.text = tr("The animation \"%1\" has changes that are not saved in a file.")
                        .arg(it->second->name);
    question.informativeText =
        tr("The file \"%1\" replaces them. Do you want to save them first?")
            .arg(QFileInfo(path).fileName());
    // Into its own file (asked for when it has none); a cancelled or failed save (told) opens
    // nothing.
    const QString own = it->second->filePath;
    return ilo::askSaveDiscardCancel(question, [&] {
        return own.isEmpty() ? saveSidePresetAs(id) : savePresetReporting(id, own);
    });
}

void MainWindow::applyReopenedPreset(const QUuid &id)
{
    const auto it = m_core.presetLibrary.find(id);
    if (it == m_core.presetLibrary.end() || !ilo::isLinkableDerivedPreset(it->second.get()))
        return;
    {
        const RendererPauseGuard pause(m_renderThread);
        if (refusedAsBusy(pause.reachedSafePoint()))
            return;
        QMutexLocker lock(&m_core.parameterMutex);
        ilo::propagateDerivedPresetToScenes(m_core, id, nullptr);
    }
    // What the file holds is what its file says: nothing is left to write back at close.
    m_changedDerivedPresets.remove(id);
    for (DerivedEditor &editor : m_derivedEditors) {
        if (editor.binding.presetId == id)
            editor.pending = false;
    }
    refreshSidePanels();
    rebindDerivedEditorsToSelectedScene();
}

bool MainWindow::saveSidePresetAs(const QUuid &id)
{
    ilo::DialogSeam::FileRequest request;
    request.parent = this;
    request.caption = tr("Save Animation As");
    request.filter = tr("Halvora Ilo Animation (*.hnm)");
    const QString answer = ilo::dialogs().saveFileName(request);
    if (answer.isEmpty())
        return false;
    const QString path = ilo::withPresetFileSuffix(answer);
    const QUuid owner = ilo::presetOwningFile(m_core.presetLibrary, path, id);
    if (!owner.isNull()) {
        const auto it = m_core.presetLibrary.find(owner);
        Core::ShowMessage(tr("The file belongs to the animation \"%1\"; it is not "
                                         "overwritten. Please choose another file name.")
                              .arg(it != m_core.presetLibrary.end() && it->second
                                       ? it->second->name
                                       : QString()));
        return false;
    }
    return savePresetReporting(id, path);
}

void MainWindow::handleSave(bool left)
{
    bool stop = false;
    const QUuid id = selectedSidePresetForSaving(left, &stop);
    if (stop)
        return;
    const auto it = m_core.presetLibrary.find(id);
    if (it == m_core.presetLibrary.end() || !it->second)
        return;
    const QString path = it->second->filePath;
    if (path.isEmpty()) {
        saveSidePresetAs(id);
        return;
    }
    ilo::DialogSeam::Message question;
    question.parent = this;
    question.icon = ilo::DialogSeam::Icon::Question;
    question.title = tr("Confirm Save");
    question.text = tr("This will overwrite the existing file. Are you sure?");
    question.buttons = ilo::DialogSeam::Buttons(ilo::DialogSeam::Yes) | ilo::DialogSeam::No;
    if (ilo::dialogs().message(question) != ilo::DialogSeam::Yes)
        return;
    savePresetReporting(id, path);
}
