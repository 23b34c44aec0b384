#include "mainwindowprojecthost.h"

#include "shell/mainwindow.h"

bool MainWindowProjectHost::loadProject(const QString &projectFile)
{
    return m_window.loadProject(projectFile);
}

bool MainWindowProjectHost::createNewProject(const QString &name, const QString &projectFolder)
{
    return m_window.createNewProject(name, projectFolder);
}

bool MainWindowProjectHost::closeCurrentProject()
{
    return m_window.closeCurrentProject();
}

void MainWindowProjectHost::showMainWindow()
{
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

void MainWindowProjectHost::applyAutoStartState()
{
    m_window.AutoStartPreset();
    m_window.AutoStartRun();
}

QWidget *MainWindowProjectHost::mainWindowWidget() const
{
    return &m_window;
}

bool MainWindowProjectHost::confirmUpdateCloseSideEffects()
{
    return m_window.confirmUpdateCloseSideEffects();
}

bool MainWindowProjectHost::saveProjectForUpdate()
{
    return m_window.saveProjectForUpdate();
}

void MainWindowProjectHost::prepareForUpdateQuit()
{
    m_window.prepareForUpdateQuit();
}

QString MainWindowProjectHost::currentProjectName() const
{
    return m_window.projectName();
}

QString MainWindowProjectHost::currentProjectFolder() const
{
    return m_window.projectFolder();
}
