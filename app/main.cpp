#include "dialogseam_widgets.h"

#include "core/core.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"
#include "shell/mainwindowprojecthost.h"
#include "shell/startup/darkpalette.h"
#include "shell/startup/startuparguments.h"
#include "shell/update/updaterinstaller.h"
#include "shell/welcome/openwindow.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    // Video playback uses Qt's FFmpeg media backend; the GStreamer one is not used here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));

    // The updater hand-over only replaces the updater folder, starts the updater and ends; it is
    // accepted for the two update folders only.
    if (const auto handOver = Startup::findUpdateHandOver(QCoreApplication::arguments()))
        return Startup::runUpdateHandOver(
            *handOver, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            QCoreApplication::applicationDirPath(), &ElevatedUpdateApplier::ApplyAndLaunch);

    // Before any window exists, so every window is built in the chosen language.
    LanguageManager::instance()->applyStartupLanguage();
    QApplication::setStyle(QStringLiteral("windows"));
    Startup::applyDefaultDarkPalette();
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
    Core::registerHprojFileAssociation();

    // The main window owns the shared state and every long-lived component; the welcome window
    // opens, creates and closes projects in it. It asks the update server first (when one is
    // set) and opens the project named on the command line, or the autosave with auto start
    // on, or shows itself.
    MainWindow window;
    MainWindowProjectHost host(window);
    OpenWindow welcome(&host);
    window.setProjectManagerHook([&welcome] { welcome.showFromMainWindow(); });
    const QString project = Startup::findProjectArgument(QCoreApplication::arguments());
    if (!welcome.openProjectFromPath(project) && !welcome.tryAutoStart())
        welcome.show();
    return QApplication::exec();
}
