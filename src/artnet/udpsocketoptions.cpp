#include "udpsocketoptions.h"

#include <QUdpSocket>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>

namespace ilo {

int ignoreIcmpErrors(QUdpSocket &socket)
{
    const qintptr fd = socket.socketDescriptor();
    if (fd == -1)
        return EBADF;
#if defined(IP_RECVERR)
    // An unconnected UDP socket hears of ICMP errors only through IP_RECVERR; make sure it
    // stays off whatever the system default is.
    const int off = 0;
    if (::setsockopt(int(fd), IPPROTO_IP, IP_RECVERR, &off, sizeof off) != 0)
        return errno;
#endif
    return 0;
}

} // namespace ilo
