#pragma once

// Makes writing a file past a few bytes fail (EFBIG) while it lives, for every user: a failed
// write that folder permissions cannot force when the tests run as root. The limit holds for the
// whole process and only for regular files (pipes, terminals and sockets are not limited).
// QSaveFile reports a short write only from write() on an unbuffered file: a buffered write cut
// short when it is flushed still commits (Qt 6.4).

#include <csignal>
#include <sys/resource.h>

namespace testutil {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of the process
        m_saved = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (!m_saved)
            return;
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_saved)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_saved = false;
    bool m_active = false;
};

} // namespace testutil
