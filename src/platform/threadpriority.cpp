#include "threadpriority.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#endif

namespace ilo::platform {

#ifdef Q_OS_LINUX
namespace {

// On Linux a nice value belongs to a thread: PRIO_PROCESS with a thread id sets that one thread.
id_t currentThreadId()
{
    return id_t(::syscall(SYS_gettid));
}

} // namespace

int currentThreadNice()
{
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, currentThreadId());
    return errno == 0 ? nice : 0;
}

int raiseCurrentThreadPriority(int wantedNice)
{
    const int now = currentThreadNice();
    // Tried from the wanted value towards the present one: the first the system accepts is the
    // highest it allows (a limit of RLIMIT_NICE allows down to 20 - limit).
    for (int nice = std::clamp(wantedNice, -20, 19); nice < now; ++nice) {
        if (::setpriority(PRIO_PROCESS, currentThreadId(), nice) == 0)
            return nice;
    }
    return now;
}
#else
int currentThreadNice()
{
    return 0;
}

int raiseCurrentThreadPriority(int)
{
    return 0;
}
#endif

} // namespace ilo::platform
