// Exact tracking of unsaved changes: the saveable state (the project's core state, the patch and
// the presets' settings) is compared with what the last save or load left on disk. The overlays
// count by their place on the picture, so a main window resized or maximised changes nothing.
// An edit a side's editor holds and has not yet put into its preset counts as that preset's:
// the preset is compared as the edit will leave it.

#include "shell/mainwindow.h"

#include "patcheditor/patchwindow.h"
#include "platform/dialogstartfolder.h"
#include "presets/presetfile.h"
#include "shell/project/projectstate.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>

#include <map>
#include <memory>

QByteArray MainWindow::projectFingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QJsonDocument(ilo::project::comparableCoreState(captureCoreStateForProject()))
                     .toJson(QJsonDocument::Compact));
    if (m_patchWindow)
        hash.addData(m_patchWindow->changeFingerprint());
    // The sides commit in order, so the right side's edit of a preset both show is what stays.
    std::map<QUuid, std::unique_ptr<ilo::AnimationPreset>> edited;
    for (const DerivedEditor &editor : m_derivedEditors) {
        if (!editor.pending)
            continue;
        if (std::unique_ptr<ilo::AnimationPreset> after =
                ilo::presetAfterCommit(m_core, editor.binding))
            edited[editor.binding.presetId] = std::move(after);
    }
    for (const auto &[id, preset] : m_core.presetLibrary) {
        if (!preset || preset->isRoot)
            continue;
        const auto pending = edited.find(id);
        const ilo::AnimationPreset &shown = pending != edited.end() ? *pending->second : *preset;
        hash.addData(id.toByteArray());
        hash.addData(QJsonDocument(ilo::PresetFileStore::presetDocument(shown, QImage(), false))
                         .toJson(QJsonDocument::Compact));
    }
    return hash.result();
}

void MainWindow::markProjectSaved()
{
    m_savedFingerprint = projectFingerprint();
    // File dialogs start in the project's folder from now on.
    ilo::setDialogStartFolder(currentProjectFolder == QLatin1String("NaN") ? QString()
                                                                             : currentProjectFolder);
}

bool MainWindow::hasUnsavedChanges() const
{
    // Without a saved or loaded project there is nothing to compare with.
    return m_savedFingerprint.isEmpty() || projectFingerprint() != m_savedFingerprint;
}
