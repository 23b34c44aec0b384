/*
 * Ends the process without teardown, at once or from a timer thread, using an exit code kept for
 * the whole run.
 */
#include "platform/processend.h"

#include <QDebug>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ilo::platform {

namespace {

// Atomic because the deadline thread reads it while another thread may set it.
std::atomic_int g_exitCode{EXIT_FAILURE};

} // namespace

void setRunExitCode(int code)
{
    g_exitCode.store(code);
}

int runExitCode()
{
    return g_exitCode.load();
}

void endProcessNow(const QString &why)
{
    qWarning().noquote() << why;
    // _Exit need not flush the stdio buffers, so the last messages could be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(runExitCode());
}

void armTeardownDeadline(int ms)
{
    // Detached: a teardown that finishes ends the process, and this thread with it.
    std::thread([ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        endProcessNow(QStringLiteral("The program did not finish closing within %1 ms; it ends "
                                     "now. What closing writes was written before.")
                          .arg(ms));
    }).detach();
}

} // namespace ilo::platform
