// Derived presets: the two scene sides' editors are bound to the user preset they show; edits
// made there are committed into the preset and every other scene side that shows it, and the
// changed presets' files are rewritten when the window closes.

#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "engine/render/framerendererthread.h"
#include "live/scenesides.h"
#include "live/speedwindow.h"
#include "settingswindows/panels/sceneprofilewindow.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScrollArea>
#include <QSlider>

#include <utility>

namespace {

// Sees every event of the program; for a press, double-click, key or wheel on a widget it calls
// the callable with that widget. Never consumes an event.
class DerivedPresetEditWatcher : public QObject
{
public:
    DerivedPresetEditWatcher(std::function<void(QWidget *)> onEdit, QObject *parent)
        : QObject(parent), m_onEdit(std::move(onEdit))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            if (watched->isWidgetType())
                m_onEdit(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void(QWidget *)> m_onEdit;
};

} // namespace

void MainWindow::bindDerivedPresetEditor(int side, const QUuid &presetId, const QUuid &groupId,
                                         int scene, bool left)
{
    if (side != 0 && side != 1)
        return;
    DerivedEditor &editor = m_derivedEditors[size_t(side)];
    editor = DerivedEditor();
    if (presetId.isNull() || groupId.isNull() || scene < 0)
        return;
    const auto it = m_core.presetLibrary.find(presetId);
    if (it == m_core.presetLibrary.end() || !ilo::isLinkableDerivedPreset(it->second.get()))
        return;
    editor.binding = {presetId, groupId, scene, left};
    if (!ilo::resolveDerivedInstance(m_core, editor.binding)) {
        editor = DerivedEditor();
        return;
    }
    if (!m_derivedEditWatcher) {
        m_derivedEditorAreas = {ui->scrArea_LeftAnimationWindow, ui->scrArea_RightAnimationWindow};
        m_derivedEditWatcher = new DerivedPresetEditWatcher(
            [this](QWidget *widget) {
                const int edited = derivedEditorSideOf(widget);
                if (edited == 0 || edited == 1)
                    m_derivedEditors[size_t(edited)].pending = true;
            },
            this);
        qApp->installEventFilter(m_derivedEditWatcher);
    }
}

void MainWindow::rebindDerivedEditorsToSelectedScene()
{
    const int index = m_core.selectedGroupIndex.load();
    const ilo::Group *group
        = index >= 0 && index < m_core.groups.size() ? &m_core.groups[index] : nullptr;
    const ilo::Scene_S *scene = group ? ilo::currentScene(*group) : nullptr;
    std::array<const ilo::PanelData *, 2> panels{};
    std::array<bool, 2> rebind{};
    for (int side = 0; side < 2; ++side) {
        const ilo::PanelData *panel = scene ? (side == 0 ? &scene->left : &scene->right) : nullptr;
        const QUuid id = panel ? panel->selectedPreset : QUuid();
        const ilo::DerivedBinding &current = m_derivedEditors[size_t(side)].binding;
        panels[size_t(side)] = panel;
        // Unless the editor shows this side already.
        rebind[size_t(side)] = !(group && current.presetId == id && current.groupId == group->id
                                 && current.scene == group->currentScene);
    }
    if (!rebind[0] && !rebind[1])
        return;
    // What the editors hold goes into the presets before they show other sides (one pause).
    commitDerivedPresetEdits(-1);
    for (int side = 0; side < 2; ++side) {
        if (!rebind[size_t(side)])
            continue;
        const ilo::PanelData *panel = panels[size_t(side)];
        const QUuid id = panel ? panel->selectedPreset : QUuid();
        if (group && panel)
            bindDerivedPresetEditor(side, id, group->id, group->currentScene, side == 0);
        else
            bindDerivedPresetEditor(side, QUuid(), QUuid(), -1, side == 0);
    }
}

void MainWindow::followDerivedSceneRemoval(const QUuid &groupId, int removedScene)
{
    for (DerivedEditor &editor : m_derivedEditors) {
        ilo::followSceneRemoval(editor.binding, groupId, removedScene);
        if (!editor.binding.isBound())
            editor = DerivedEditor();
    }
}

int MainWindow::derivedEditorSideOf(QWidget *widget) const
{
    if (!widget)
        return -1;
    for (int side = 0; side < 2; ++side) {
        if (!m_derivedEditors[size_t(side)].binding.isBound())
            continue;
        const QPointer<QWidget> &area = m_derivedEditorAreas[size_t(side)];
        if (area && (area == widget || area->isAncestorOf(widget)))
            return side;
        // Input in the side's colour panel or on its speed slider edits the side too.
        const QWidget *colours = side == 0 ? m_colorPanelLeft : m_colorPanelRight;
        if (colours && (colours == widget || colours->isAncestorOf(widget)))
            return side;
        const QWidget *speed = m_speedWindow
                                   ? m_speedWindow->findChild<QSlider *>(
                                         side == 0 ? QStringLiteral("sld_SpeedLeft")
                                                   : QStringLiteral("sld_SpeedRight"))
                                   : nullptr;
        if (speed && (speed == widget || speed->isAncestorOf(widget)))
            return side;
    }
    return -1;
}

bool MainWindow::derivedInstanceIsLive(int side)
{
    if (side != 0 && side != 1)
        return false;
    return ilo::resolveDerivedInstance(m_core, m_derivedEditors[size_t(side)].binding) != nullptr;
}

bool MainWindow::commitDerivedPresetEdits(int side)
{
    // An edit from a desk whose refresh still waits for its turn is marked first: what plays is
    // what a save (or the copy for the next automatic start) keeps.
    flushOscRefresh();
    std::array<bool, 2> commit{};
    for (int s = 0; s < 2; ++s) {
        DerivedEditor &editor = m_derivedEditors[size_t(s)];
        if ((side >= 0 && side != s) || !editor.pending)
            continue;
        const auto it = m_core.presetLibrary.find(editor.binding.presetId);
        if (it == m_core.presetLibrary.end() || !ilo::isLinkableDerivedPreset(it->second.get())) {
            editor.pending = false;
            continue;
        }
        if (!derivedInstanceIsLive(s)) {
            editor = DerivedEditor();
            continue;
        }
        commit[size_t(s)] = true;
    }
    if (!commit[0] && !commit[1])
        return true;
    std::array<ilo::DerivedCommit, 2> results{ilo::DerivedCommit::NotLinkable,
                                              ilo::DerivedCommit::NotLinkable};
    {
        // Both sides under one pause: one wait, and at most one message when it is refused.
        const RendererPauseGuard pause(m_renderThread);
        if (refusedAsBusy(pause.reachedSafePoint()))
            return false; // nothing changed: the edits stay pending for the next commit
        QMutexLocker lock(&m_core.parameterMutex);
        for (int s = 0; s < 2; ++s) {
            if (commit[size_t(s)])
                results[size_t(s)] =
                    ilo::commitDerivedBinding(m_core, m_derivedEditors[size_t(s)].binding);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (!commit[size_t(s)])
            continue;
        DerivedEditor &editor = m_derivedEditors[size_t(s)];
        editor.pending = false;
        if (results[size_t(s)] == ilo::DerivedCommit::Copied)
            m_changedDerivedPresets.insert(editor.binding.presetId);
        else if (results[size_t(s)] == ilo::DerivedCommit::Dead)
            editor = DerivedEditor();
    }
    return true;
}

QHash<QUuid, QString> MainWindow::derivedPresetFileSnapshot() const
{
    return ilo::derivedPresetFileSnapshot(m_core.presetLibrary);
}

void MainWindow::flushDerivedPresetFiles(const QHash<QUuid, QString> &snapshot)
{
    commitDerivedPresetEdits(-1);
    const QSet<QUuid> changed = std::exchange(m_changedDerivedPresets, {});
    for (const QUuid &id : changed) {
        const auto it = m_core.presetLibrary.find(id);
        if (it == m_core.presetLibrary.end() || !ilo::isLinkableDerivedPreset(it->second.get()))
            continue;
        const QString path = snapshot.value(id);
        if (path.isEmpty() || !QFileInfo(path).absoluteDir().exists())
            continue;
        if (!savePresetToFile(id, path))
            qWarning().noquote() << "Derived animation file could not be updated:" << path;
    }
}

void MainWindow::forgetDerivedPreset(const QUuid &presetId)
{
    m_changedDerivedPresets.remove(presetId);
}
