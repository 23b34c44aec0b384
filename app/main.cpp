#include "dialogseam_widgets.h"

#include "core/core.h"
#include "shell/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Video playback uses Qt's FFmpeg media backend; the GStreamer one is not used here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
    Core::registerHprojFileAssociation();

    // The main window owns the shared state and every long-lived component.
    MainWindow window;
    window.show();
    return QApplication::exec();
}
