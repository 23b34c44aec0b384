#pragma once

// Number conversions every animation family uses, so that no setting or audio level (a zero
// period, an fmod by zero, NaN or infinity) reaches an undefined int conversion.

#include <algorithm>
#include <climits>
#include <cmath>

namespace ilo {

// value truncated toward zero; NaN gives 0, values beyond the int range give its ends.
inline int toIntSafe(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// floor(value) as an int, with the guards of toIntSafe().
inline int floorToIntSafe(double value)
{
    return toIntSafe(std::floor(value));
}

// std::fmod, or 0 when the remainder is not a finite number (zero divisor, infinite dividend).
inline double fmodSafe(double value, double divisor)
{
    const double r = std::fmod(value, divisor);
    return std::isfinite(r) ? r : 0.0;
}

// value clamped to [lo, hi]; NaN gives lo.
inline double clampReal(double value, double lo, double hi)
{
    if (std::isnan(value))
        return lo;
    return std::min(hi, std::max(lo, value));
}

} // namespace ilo
