#pragma once

// What the welcome window asks of the live control window that it holds: opening, creating and
// closing projects and showing itself. The main window's project operations implement it once
// they exist; tests use a scripted host.

#include <QString>

class QWidget;

class ProjectHost
{
public:
    virtual ~ProjectHost() = default;
    // False when the file could not be read, or when the user declined on the way
    // (openDeclined()). The host shows no message for a failure: it keeps
    // what went wrong in failureHeadline() and failureDetails(), and the caller tells the user
    // once, when its splash screen is gone.
    virtual bool loadProject(const QString &projectFile) = 0;
    // False when the user declined on the way (the host asked) and the open project stays, or
    // when the new project could not be written (kept for the caller as for loadProject).
    virtual bool createNewProject(const QString &name, const QString &projectFolder) = 0;
    // What went wrong in the last call that returned false: a sentence and the lines below it
    // (the file, the reason). Empty when the host has nothing to tell (the user declined).
    virtual QString failureHeadline() const { return QString(); }
    virtual QString failureDetails() const { return QString(); }
    // The last loadProject returned false because the user kept the open project when the host
    // asked: there is nothing to tell.
    virtual bool openDeclined() const { return false; }
    // Asks whether to save the open project; false when the user cancelled.
    virtual bool closeCurrentProject() = 0;
    // Shows, raises and activates the main window.
    virtual void showMainWindow() = 0;
    // After the autosaved project was loaded at start-up: restores what the autosave keeps
    // beside it (Art-Net output, adapter, devices) and starts what it names.
    virtual void applyAutoStartState() = 0;
    // Auto start was switched on in the welcome window: the copy it opens is written from the
    // open project, when there is one.
    virtual void autoStartSwitchedOn() {}

    // For the update pipeline. The defaults stand for a host without a main window.
    // The main window (for its Help menu and as parent of notices); null when there is none.
    virtual QWidget *mainWindowWidget() const { return nullptr; }
    // Asks whether unsaved network-log records may go; false when the user kept them.
    virtual bool confirmUpdateCloseSideEffects() { return true; }
    // Saves the open project (asking for a place when it was never saved); false on failure
    // (kept for the caller as for loadProject) or when the user cancelled.
    virtual bool saveProjectForUpdate() { return true; }
    // Saves, writes the autosave and lets the main window close without asking. False (nothing
    // prepared, the failure kept as for loadProject) when the project could not be saved.
    virtual bool prepareForUpdateQuit() { return true; }
    virtual QString currentProjectName() const { return QString(); }
    virtual QString currentProjectFolder() const { return QString(); }
};
