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
    // False only when the file could not be read (the host has told the user already).
    virtual bool loadProject(const QString &projectFile) = 0;
    // False when the user declined on the way (the host asked) and the open project stays.
    virtual bool createNewProject(const QString &name, const QString &projectFolder) = 0;
    // Asks whether to save the open project; false when the user cancelled.
    virtual bool closeCurrentProject() = 0;
    // Shows, raises and activates the main window.
    virtual void showMainWindow() = 0;
    // After the autosaved project was loaded at start-up: restores what the autosave keeps
    // beside it (Art-Net output, adapter, devices) and starts what it names.
    virtual void applyAutoStartState() = 0;

    // For the update pipeline. The defaults stand for a host without a main window.
    // The main window (for its Help menu and as parent of notices); null when there is none.
    virtual QWidget *mainWindowWidget() const { return nullptr; }
    // Asks whether unsaved network-log records may go; false when the user kept them.
    virtual bool confirmUpdateCloseSideEffects() { return true; }
    // Saves the open project (asking for a place when it was never saved); false on failure.
    virtual bool saveProjectForUpdate() { return true; }
    // Saves, writes the autosave and lets the main window close without asking.
    virtual void prepareForUpdateQuit() {}
    virtual QString currentProjectName() const { return QString(); }
    virtual QString currentProjectFolder() const { return QString(); }
};
