#pragma once

// The program's windows as one run builds them: the live control window that owns the shared
// state, its project host and the welcome window over it. Building it starts the run the way
// the program starts: it opens the project named in the arguments, or the autosave with auto
// start on, or shows the welcome window. While it lives, a request of the system to end the
// program (SIGTERM, the desktop session's end) closes it as its own close does, without a
// question (shell/startup/programshutdown.h).

#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/startup/programshutdown.h"
#include "shell/welcome/openwindow.h"

#include <QStringList>

class ProgramWindows
{
public:
    // Language, fonts, style, palette and the .hproj file association, before any window exists so
    // every window is built in the chosen language.
    static void prepareApplication();

    explicit ProgramWindows(const QStringList &arguments);
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    MainWindow &mainWindow() { return m_window; }
    OpenWindow &welcomeWindow() { return m_welcome; }
    // The window the user works in (the welcome window while it is shown, else the main window)
    // comes back in front, as a later start asks.
    void bringToFront();

private:
    MainWindow m_window;
    MainWindowProjectHost m_host;
    OpenWindow m_welcome;
    Startup::ProgramShutdown m_shutdown;
};
