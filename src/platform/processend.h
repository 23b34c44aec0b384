#pragma once

// The end of a run that cannot wait for a thread. Once the close has written everything it
// writes, a thread that does not end (a render step that never returns, a driver that hangs)
// must not hold the process for ever, nor be destroyed while it runs: the process ends instead,
// with the code the run would have ended with, and nothing is torn down around the thread.

#include <QString>

namespace ilo::platform {

// The code the run ends with: what the event loop returned, once it has. Until then a run that
// has to end is no normal end: EXIT_FAILURE.
void setRunExitCode(int code);
int runExitCode();

// Says why in the log, flushes the standard streams and ends the process at once with
// runExitCode(), without destructors or exit handlers (a staged write in progress leaves its
// target as it was).
[[noreturn]] void endProcessNow(const QString &why);

// Ends the process as endProcessNow does when it is still running `ms` after this call: for the
// teardown after the event loop, so that no destructor waits for ever on a thread that does not
// end. Arm it once the event loop has returned.
void armTeardownDeadline(int ms);

} // namespace ilo::platform
