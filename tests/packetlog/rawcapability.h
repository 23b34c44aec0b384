#pragma once

// Takes CAP_NET_RAW out of the calling thread's effective capabilities for the lifetime of the
// object, so opening a capture fails for lack of rights as it does for an ordinary user. Put back
// afterwards (it stays permitted). Capabilities belong to the thread, so only this thread loses
// the right.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutRawCapability
{
public:
    WithoutRawCapability()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[CAP_TO_INDEX(CAP_NET_RAW)].effective &= ~CAP_TO_MASK(CAP_NET_RAW);
        reduced[CAP_TO_INDEX(CAP_NET_ADMIN)].effective &= ~CAP_TO_MASK(CAP_NET_ADMIN);
        m_active = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutRawCapability()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutRawCapability(const WithoutRawCapability &) = delete;
    WithoutRawCapability &operator=(const WithoutRawCapability &) = delete;

    bool active() const { return m_active; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};
