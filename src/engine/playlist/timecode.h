#pragma once

#include <QtGlobal>

#include <limits>

namespace ilo {

// A point or span of playlist time in milliseconds. Negative values are kept as they are; the
// components below truncate toward zero, so they come out negative too.
class TimeCode
{
public:
    constexpr TimeCode() = default;
    constexpr explicit TimeCode(qint64 ms) : m_ms(ms) { }

    // Seconds to the nearest millisecond, halves away from zero (-1.2 s gives -1200 ms), so
    // toSeconds() comes back as the same count. Every conversion from seconds goes through here.
    static TimeCode fromSeconds(double seconds);

    constexpr qint64 toTotalMilliseconds() const { return m_ms; }
    constexpr double toSeconds() const { return double(m_ms) / 1000.0; }

    constexpr int hours() const { return int(m_ms / 3600000); }
    constexpr int minutes() const { return int((m_ms / 60000) % 60); }
    constexpr int seconds() const { return int((m_ms / 1000) % 60); }
    constexpr int milliseconds() const { return int(m_ms % 1000); }

    // The sum of the two counts, held at the ends of the range instead of overflowing (a time
    // read from a file may already sit at an end, as fromSeconds bounds it).
    constexpr TimeCode operator+(TimeCode other) const
    {
        qint64 sum = 0;
        if (!__builtin_add_overflow(m_ms, other.m_ms, &sum))
            return TimeCode(sum);
        return TimeCode(other.m_ms > 0 ? std::numeric_limits<qint64>::max()
                                       : std::numeric_limits<qint64>::min());
    }
    constexpr bool operator==(TimeCode other) const { return m_ms == other.m_ms; }
    constexpr bool operator!=(TimeCode other) const { return m_ms != other.m_ms; }

private:
    qint64 m_ms = 0;
};

} // namespace ilo
