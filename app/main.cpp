#include "dialogseam_widgets.h"
#include "engine/frameedit/frameprocessorsupply.h"
#include "platform/framememory.h"
#include "platform/processend.h"

#include "shell/startup/programwindows.h"
#include "shell/startup/runningcopy.h"
#include "shell/startup/startuparguments.h"
#include "shell/update/updaterinstaller.h"

#include <QApplication>
#include <QStandardPaths>

namespace {

constexpr int kTeardownDeadlineMs = 30000;

} // namespace

int main(int argc, char *argv[])
{
    ilo::platform::keepFrameMemoryForReuse();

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

    ilo::installDialogSeam(std::make_unique<WidgetsDialogSeam>());
    // The output's GPU frame edit is made ready in the background as soon as the output runs,
    // so the first zoom or view option of a show does not hold the output while OpenGL starts.
    ilo::FrameProcessorSupply::setPreparesAhead(true);
    ProgramWindows::prepareApplication();
    // A start while the user's program runs asks first: the running copy in front, or another.
    // The decision lives as long as the process: the lock it holds, or the notice of another copy.
    Startup::RunningCopy runningCopy;
    if (runningCopy.role() == Startup::RunningCopy::Role::Leave)
        return 0;

    // The main window owns the shared state and every long-lived component; the welcome window
    // opens, creates and closes projects in it.
    ProgramWindows windows(QCoreApplication::arguments());
    runningCopy.setBringToFront([&windows] { windows.bringToFront(); });
    // What starting up freed (a project opened meanwhile asks again and moves this on).
    ilo::platform::releaseFreedMemorySoon(5000);
    const int code = QApplication::exec();
    runningCopy.setBringToFront({}); // the windows go next
    // What closing writes is written by now. The windows and their threads are torn down next;
    // a thread that does not end holds the process no longer than this.
    ilo::platform::setRunExitCode(code);
    ilo::platform::armTeardownDeadline(kTeardownDeadlineMs);
    return code;
}
