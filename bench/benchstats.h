#pragma once

// The one statistic the benchmarks report.

#include <algorithm>
#include <vector>

namespace bench {

// The median of the samples; for an even count the mean of the two middle ones; 0 for none.
inline double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0.0;
    const auto mid = samples.begin() + std::ptrdiff_t(samples.size() / 2);
    std::nth_element(samples.begin(), mid, samples.end());
    if (samples.size() % 2)
        return *mid;
    const double upper = *mid;
    const double lower = *std::max_element(samples.begin(), mid);
    return (lower + upper) / 2.0;
}

} // namespace bench
