#include "shell/startup/programwindows.h"

#include "core/core.h"
#include "forms/dialogsinsight.h"
#include "forms/showinfront.h"
#include "forms/keyboardfocus.h"
#include "forms/keyboardrules.h"
#include "forms/numberfields.h"
#include "platform/stagingentries.h"
#include "shell/language/languagemanager.h"
#include "shell/startup/darkpalette.h"
#include "shell/startup/listroom.h"
#include "shell/startup/programfonts.h"
#include "shell/startup/screenplacement.h"
#include "shell/startup/textroom.h"
#include "shell/startup/startuparguments.h"

#include <QApplication>
#include <QTimer>

void ProgramWindows::prepareApplication()
{
    LanguageManager::instance()->applyStartupLanguage();
    Startup::installProgramFonts();
    Startup::TextRoomFilter::install();
    Startup::ListRoomFilter::install();
    Startup::ScreenPlacementFilter::install();
    // No modal dialog hides with its window, and closing one returns to the window it came from.
    ilo::forms::DialogsInSight::install();
    // Every window opens on its first input; Return and Escape press its default and Cancel
    // buttons, whatever the window derives from.
    ilo::forms::KeyboardRules::install();
    // Tab follows each window's reading order, and the focus shows in every window.
    ilo::forms::KeyboardFocus::install();
    // A number typed into any field means the same in every language and system locale.
    ilo::forms::NumberFields::install();
    QApplication::setStyle(QStringLiteral("windows"));
    Startup::applyDefaultDarkPalette();
    Core::registerHprojFileAssociation();
}

namespace {

Startup::ProgramShutdown::Hooks shutdownHooks(MainWindow &window)
{
    Startup::ProgramShutdown::Hooks hooks;
    hooks.showUp = [&window] { return window.showIsUp(); };
    hooks.end = [&window](const QString &why) { window.endForShutdown(why); };
    hooks.sessionEnds = [&window] { window.keepCopyForSessionEnd(); };
    return hooks;
}

} // namespace

ProgramWindows::ProgramWindows(const QStringList &arguments)
    : m_host(m_window), m_welcome(&m_host), m_shutdown(shutdownHooks(m_window))
{
    // What ended runs left while they wrote (staged documents, part files, staging folders, scratch
    // files) goes before anything is opened; what cannot be removed is named in the log.
    ilo::staging::sweepAtStart();
    // It asks the update server first (when one is set) and opens the project named on the
    // command line, or the autosave with auto start on, or shows itself.
    m_window.setProjectManagerHook([this] { m_welcome.showFromMainWindow(); });
    const Startup::CommandLineFiles files = Startup::sortCommandLineFiles(arguments);
    // Files named but not opened are told once the first window is up (after a load it starts).
    m_welcome.setCommandLineNotice(files.notOpened);
    if (!m_welcome.openProjectFromPath(files.project) && !m_welcome.tryAutoStart())
        m_welcome.show();
    QTimer::singleShot(0, &m_welcome, [this] { m_welcome.showCommandLineNotice(); });
}

void ProgramWindows::bringToFront()
{
    if (m_welcome.isVisible())
        ilo::forms::showInFront(&m_welcome);
    else if (m_window.isVisible())
        ilo::forms::showInFront(&m_window);
}
