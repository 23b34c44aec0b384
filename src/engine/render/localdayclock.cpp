#include "localdayclock.h"

#include <QDateTime>
#include <QTime>

namespace ilo {

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr int kOffsetBits = 17; // 86 400 seconds fit
constexpr quint64 kOffsetMask = (quint64(1) << kOffsetBits) - 1;

qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

qint64 floorMod(qint64 a, qint64 b)
{
    const qint64 r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace

LocalDayClock::LocalDayClock(std::function<qint64()> utcMs,
                             std::function<int(qint64)> localMsOfDay)
    : m_utcMs(std::move(utcMs)), m_localMsOfDay(std::move(localMsOfDay))
{
    if (!m_utcMs)
        m_utcMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!m_localMsOfDay)
        m_localMsOfDay = &LocalDayClock::convertToLocalMsOfDay;
}

int LocalDayClock::convertToLocalMsOfDay(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).time().msecsSinceStartOfDay();
}

int LocalDayClock::msecsSinceStartOfDay() const
{
    const qint64 now = m_utcMs();
    const qint64 second = floorDiv(now, 1000);
    const qint64 utcMsOfDay = floorMod(now, kMsPerDay);
    // Seconds from 1970 on fit the key's 47 bits for millions of years; earlier ones are not kept.
    const quint64 key = second >= 0 ? quint64(second) + 1 : 0;
    const quint64 kept = m_kept.load(std::memory_order_relaxed);
    if (key != 0 && (kept >> kOffsetBits) == key)
        return int((utcMsOfDay + qint64(kept & kOffsetMask) * 1000) % kMsPerDay);

    const int local = m_localMsOfDay(now);
    const qint64 offsetMs = floorMod(qint64(local) - utcMsOfDay, kMsPerDay);
    // Every zone's offset is whole seconds; one that is not is simply never kept.
    if (key != 0 && offsetMs % 1000 == 0)
        m_kept.store((key << kOffsetBits) | quint64(offsetMs / 1000), std::memory_order_relaxed);
    return local;
}

} // namespace ilo
