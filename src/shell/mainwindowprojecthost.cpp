/*
 * Passes project requests on to the main window, which does the work. Loading, creating, saving
 * for an update and preparing to quit for one also record their outcome in m_failed, and the
 * failure getters check that flag before asking the window. They therefore describe the latest of
 * these four calls and have to be read before the next.
 */
#include "mainwindowprojecthost.h"

#include "forms/showinfront.h"
#include "shell/mainwindow.h"

namespace {

// The welcome window tells a failure itself, once its splash screen is gone.
class KeptFailures
{
public:
    // The flag holds for the life of this object. The destructor sets it to false, not back to an
    // earlier value, so an inner guard would end an outer one early.
    explicit KeptFailures(MainWindow &window) : m_window(window)
    {
        m_window.setKeepFailureMessages(true);
    }
    ~KeptFailures() { m_window.setKeepFailureMessages(false); }
    KeptFailures(const KeptFailures &) = delete;
    KeptFailures &operator=(const KeptFailures &) = delete;

private:
    MainWindow &m_window;
};

} // namespace

bool MainWindowProjectHost::loadProject(const QString &projectFile)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, before
    // the load begins.
    const KeptFailures kept(m_window);
    m_failed = !m_window.loadProject(projectFile);
    return !m_failed;
}

bool MainWindowProjectHost::createNewProject(const QString &name, const QString &projectFolder)
{
    const KeptFailures kept(m_window);
    m_failed = !m_window.createNewProject(name, projectFolder);
    return !m_failed;
}

QString MainWindowProjectHost::failureHeadline() const
{
    // Empty after a success, so words the window may still hold from an earlier failure are not
    // told again.
    return m_failed ? m_window.lastFailureHeadline() : QString();
}

QString MainWindowProjectHost::failureDetails() const
{
    return m_failed ? m_window.lastFailureDetails() : QString();
}

bool MainWindowProjectHost::openDeclined() const
{
    return m_failed && m_window.lastOpenDeclined();
}

bool MainWindowProjectHost::closeCurrentProject()
{
    return m_window.closeCurrentProject();
}

void MainWindowProjectHost::showMainWindow()
{
    ilo::forms::showInFront(&m_window);
}

void MainWindowProjectHost::applyAutoStartState()
{
    m_window.AutoStartPreset();
    m_window.AutoStartRun();
    m_window.tellOlderAutoStartCopy();
}

void MainWindowProjectHost::autoStartSwitchedOn()
{
    m_window.autoStartSwitchedOn();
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
    m_failed = !m_window.saveProjectForUpdate();
    return !m_failed;
}

bool MainWindowProjectHost::prepareForUpdateQuit()
{
    m_failed = !m_window.prepareForUpdateQuit();
    return !m_failed;
}

QString MainWindowProjectHost::currentProjectName() const
{
    return m_window.projectName();
}

QString MainWindowProjectHost::currentProjectFolder() const
{
    return m_window.projectFolder();
}
