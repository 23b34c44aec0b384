#include "valuerange.h"

#include <algorithm>
#include <cmath>

namespace ilo {

namespace {

double nearestChoice(const std::vector<double> &choices, double value)
{
    double best = choices.front();
    for (double choice : choices) {
        if (std::abs(choice - value) < std::abs(best - value))
            best = choice;
    }
    return best;
}

} // namespace

double ValueRange::clamped(double value) const
{
    if (!choices.empty())
        return nearestChoice(choices, value);
    return std::clamp(value, minimum, maximum);
}

double ValueRange::clampedWhole(double value) const
{
    // Within the range first, so that a huge value is cut without overflow.
    const double low = std::ceil(minimum);
    const double high = std::max(low, std::floor(maximum));
    const double whole = std::trunc(std::clamp(value, low, high));
    if (!choices.empty())
        return nearestChoice(choices, whole);
    return whole;
}

void ValueRange::unite(const ValueRange &other)
{
    // A range that takes every value of its span takes the other's choices in too.
    if (choices.empty() || other.choices.empty()) {
        choices.clear();
    } else {
        choices.insert(choices.end(), other.choices.begin(), other.choices.end());
        std::sort(choices.begin(), choices.end());
        choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
    }
    minimum = std::min(minimum, other.minimum);
    maximum = std::max(maximum, other.maximum);
}

} // namespace ilo
