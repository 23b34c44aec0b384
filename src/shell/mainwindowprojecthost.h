#pragma once

// The live control window as the welcome window's project host: opening, creating and closing
// projects, the auto-start restore, and what the update pipeline needs of the open project.

#include "shell/welcome/projecthost.h"

class MainWindow;

class MainWindowProjectHost final : public ProjectHost
{
public:
    explicit MainWindowProjectHost(MainWindow &window) : m_window(window) {}

    bool loadProject(const QString &projectFile) override;
    bool createNewProject(const QString &name, const QString &projectFolder) override;
    bool closeCurrentProject() override;
    void showMainWindow() override;
    void applyAutoStartState() override;
    void autoStartSwitchedOn() override;
    QWidget *mainWindowWidget() const override;
    bool confirmUpdateCloseSideEffects() override;
    bool saveProjectForUpdate() override;
    bool prepareForUpdateQuit() override;
    QString failureHeadline() const override;
    QString failureDetails() const override;
    bool openDeclined() const override;
    QString currentProjectName() const override;
    QString currentProjectFolder() const override;

private:
    MainWindow &m_window;
    bool m_failed = false; // the last call with a kept failure returned false
};
