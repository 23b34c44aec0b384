#pragma once

// The ways the system asks the program to end, each turned into the program's own close:
// - SIGTERM, SIGINT and SIGHUP (a shutdown, a log-out, a service manager, a terminal;
//   platform/shutdownsignals.h);
// - the desktop session's end: the session manager first asks the program to keep its data
//   (QGuiApplication::commitDataRequest, or saveStateRequest for a manager that saves only the
//   session's state), then tells it to quit (a Quit event for the whole application, which Qt
//   answers by closing every window).
// A request to end is a close without questions: `end` closes the show (the copy for the next
// automatic start written, none of the user's files). Keeping the data for the session's end is
// `sessionEnds` (the copy written now; the session may still be cancelled, so the show goes
// on). A second signal while the close runs ends the process at once. A Quit the program itself
// sends once its main window closed (or for an update, which closes in its own way) passes.

#include "platform/shutdownsignals.h"

#include <QObject>

#include <functional>

class QSessionManager;

namespace Startup {

class ProgramShutdown : public QObject
{
    Q_OBJECT

public:
    struct Hooks {
        // Whether a Quit sent to the application now asks the show to end (the main window is
        // up, and no update closes the program).
        std::function<bool()> showUp;
        // Ends the run without a question; `why` says who asked ("SIGTERM").
        std::function<void(const QString &why)> end;
        std::function<void()> sessionEnds;
    };

    explicit ProgramShutdown(Hooks hooks, QObject *parent = nullptr);
    ~ProgramShutdown() override;

    // A request to end arrived (the close is under way).
    bool ending() const { return m_ending; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endFor(const QString &why);

    Hooks m_hooks;
    ilo::platform::ShutdownSignals m_signals;
    bool m_ending = false;
};

} // namespace Startup
