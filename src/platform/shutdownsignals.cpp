/*
 * Carries signals out of the handler and into the event loop through a socket pair. The handler
 * writes one byte per signal to g_writeEnd, the notifier wakes readSignals on g_readEnd, and that
 * emits received for each byte. Both ends are process-wide because a plain handler gets no object
 * pointer, and m_notifier marks the object that owns them.
 */
#include "platform/shutdownsignals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ilo::platform {

namespace {

// The writing end for the handler; -1 while no object lives.
volatile sig_atomic_t g_writeEnd = -1;
int g_readEnd = -1;

void noteSignal(int signal)
{
    // The handler can interrupt code between a failed call and its look at errno, so the value is
    // put back before returning.
    const int saved = errno;
    const int fd = g_writeEnd;
    if (fd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        // A full socket drops the byte: the program has heard of a request to end by then.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = saved;
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject *parent) : QObject(parent)
{
    // This object then stays inactive: without a notifier its destructor leaves the other object's
    // handlers and sockets alone.
    if (g_writeEnd >= 0) {
        qWarning() << "ShutdownSignals: another object handles the signals already";
        return;
    }
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0) {
        qWarning() << "ShutdownSignals: no socket pair:" << std::strerror(errno);
        return;
    }
    // Both ends are set before any handler is installed, so the first signal already finds
    // somewhere to write.
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readSignals);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        // Lets many system calls that the handler interrupts resume instead of failing with EINTR.
        action.sa_flags = SA_RESTART;
        ::sigaction(kSignals[i], &action, &m_previous[i]);
    }
}

ShutdownSignals::~ShutdownSignals()
{
    if (!m_notifier)
        return;
    // The old actions come back first, so no new signal enters noteSignal while the sockets are
    // taken down. The notifier goes before its descriptor is closed.
    for (size_t i = 0; i < std::size(kSignals); ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(writeEnd);
    ::close(g_readEnd);
    g_readEnd = -1;
}

QString ShutdownSignals::name(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

void ShutdownSignals::readSignals()
{
    unsigned char numbers[16];
    // Reads until nothing is left: 20 waiting bytes take one read of 16 and one of 4, and the next
    // fails at once because the socket is non-blocking.
    for (;;) {
        const ssize_t got = ::read(g_readEnd, numbers, sizeof numbers);
        if (got <= 0)
            return;
        for (ssize_t i = 0; i < got; ++i)
            emit received(int(numbers[i]));
    }
}

} // namespace ilo::platform

#include "moc_shutdownsignals.cpp"
