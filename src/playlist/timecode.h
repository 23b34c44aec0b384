#pragma once

#include <QtGlobal>

namespace ilo {

// A point or span of playlist time in milliseconds. Negative values are kept as they are; the
// components below truncate toward zero, so they come out negative too.
class TimeCode
{
public:
    constexpr TimeCode() = default;
    constexpr explicit TimeCode(qint64 ms) : m_ms(ms) { }

    // Seconds to the nearest millisecond, halves going up (for negative values the rounding is
    // not symmetric: -1.2 s gives -1199 ms). Every conversion from seconds goes through here.
    static TimeCode fromSeconds(double seconds);

    constexpr qint64 toTotalMilliseconds() const { return m_ms; }
    constexpr double toSeconds() const { return double(m_ms) / 1000.0; }

    constexpr int hours() const { return int(m_ms / 3600000); }
    constexpr int minutes() const { return int((m_ms / 60000) % 60); }
    constexpr int seconds() const { return int((m_ms / 1000) % 60); }
    constexpr int milliseconds() const { return int(m_ms % 1000); }

    constexpr TimeCode operator+(TimeCode other) const { return TimeCode(m_ms + other.m_ms); }
    constexpr bool operator==(TimeCode other) const { return m_ms == other.m_ms; }
    constexpr bool operator!=(TimeCode other) const { return m_ms != other.m_ms; }

private:
    qint64 m_ms = 0;
};

} // namespace ilo
