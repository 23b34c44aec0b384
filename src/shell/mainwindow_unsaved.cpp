// Exact tracking of unsaved changes: the saveable state (the project's core state, the patch and
// the presets' settings) is compared with what the last save or load left on disk. The overlays
// count by their place on the picture, so a main window resized or maximised changes nothing.
// Every scene side counts by what it holds (shell/project/sideentriesstate.h), whichever kind of
// preset it shows, so a side's edit is a change before its editor carries it into the preset.

#include "shell/mainwindow.h"

#include "patcheditor/patchwindow.h"
#include "platform/dialogstartfolder.h"
#include "presets/presetfile.h"
#include "shell/project/projectstate.h"
#include "shell/project/sideentriesstate.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonDocument>

QByteArray MainWindow::projectFingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QJsonDocument(ilo::project::comparableCoreState(captureCoreStateForProject()))
                     .toJson(QJsonDocument::Compact));
    if (m_patchWindow)
        hash.addData(m_patchWindow->changeFingerprint());
    // Every entry of every scene side, whatever preset it belongs to: an edit a side's editor
    // holds counts there before it is carried into its preset.
    hash.addData(QJsonDocument(ilo::project::sideEntriesState(m_core))
                     .toJson(QJsonDocument::Compact));
    // The user presets as they stand (the built-in ones never change).
    for (const auto &[id, preset] : m_core.presetLibrary) {
        if (!preset || preset->isRoot)
            continue;
        hash.addData(id.toByteArray());
        hash.addData(QJsonDocument(ilo::PresetFileStore::presetDocument(*preset, QImage(), false))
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

void MainWindow::keepSavedAcross(const std::function<void()> &change)
{
    const bool unchanged = !hasUnsavedChanges();
    change();
    if (unchanged)
        markProjectSaved();
}
