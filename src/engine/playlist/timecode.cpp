#include "timecode.h"

#include <cmath>
#include <limits>

namespace ilo {

TimeCode TimeCode::fromSeconds(double seconds)
{
    const double ms = std::round(seconds * 1000.0);
    // Out-of-range and NaN inputs are bounded instead of overflowing the conversion.
    if (std::isnan(ms))
        return TimeCode();
    constexpr double kMax = double(std::numeric_limits<qint64>::max());
    constexpr double kMin = double(std::numeric_limits<qint64>::min());
    if (ms >= kMax)
        return TimeCode(std::numeric_limits<qint64>::max());
    if (ms <= kMin)
        return TimeCode(std::numeric_limits<qint64>::min());
    return TimeCode(qint64(ms));
}

} // namespace ilo
