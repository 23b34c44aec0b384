#include "dialogseam_widgets.h"

#include "core/core.h"
#include "shell/language/languagemanager.h"
#include "shell/mainwindow.h"
#include "shell/startup/darkpalette.h"
#include "shell/startup/startuparguments.h"
#include "shell/update/updaterinstaller.h"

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

    // The main window owns the shared state and every long-lived component.
    MainWindow window;
    window.show();
    return QApplication::exec();
}
