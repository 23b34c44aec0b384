/*
 * Raises overlay windows and reports what the desktop allows for screen grabs.
 */
#include "overlaywindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

namespace ilo {

void keepOverlayOnTop(QWindow *window)
{
    // A hidden window is left alone, so a periodic caller need not check for that itself.
    if (window && window->isVisible())
        window->raise();
}

bool excludeOverlayFromCapture(QWindow *window)
{
    Q_UNUSED(window);
    return false;
}

QString screenGrabLimitation()
{
    const QString platform = QGuiApplication::platformName();
    // A prefix test, because Qt also has platform names such as "wayland-egl".
    if (platform.startsWith(QLatin1String("wayland"))) {
        return QCoreApplication::translate(
            "ScreenCaptureRecorder",
            "The desktop cannot be captured on Wayland; start the program in an X11 session "
            "(QT_QPA_PLATFORM=xcb).");
    }
    return QString();
}

} // namespace ilo
