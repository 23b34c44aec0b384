#include "dialogseam_widgets.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    // Video playback uses Qt's FFmpeg media backend; the GStreamer one is not used here.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Halvora"));
    QApplication::setApplicationName(QStringLiteral("ILO"));
    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Halvora ILO"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
