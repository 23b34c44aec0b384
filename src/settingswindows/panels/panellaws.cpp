/*
 * Converts between slider positions and the numbers they stand for, without state, so a result
 * depends on the arguments alone. Some slider-to-value functions pull a band round the neutral
 * value onto it, and most of the reverse ones truncate, so a round trip can end on another
 * position. Several results are clamped before the cast to int.
 */
#include "panellaws.h"

#include <algorithm>
#include <cmath>

namespace ilo::panels {

int filterOffsetFromSlider(int value)
{
    return value >= -5 && value <= 5 ? 0 : value;
}

double filterFactorFromSlider(int value)
{
    const double x = value / 100.0;
    return x >= 0.92 && x <= 1.08 ? 1.0 : x;
}

int filterFactorToSlider(double factor)
{
    // Hundredths do not have exact binary forms: 0.57 * 100 is 56.99999999999999.
    const double hundredths = factor * 100.0;
    return int(std::trunc(hundredths + (hundredths >= 0 ? 1e-7 : -1e-7)));
}

bool filterFactorShownAsOne(double factor)
{
    return factor >= 0.92 && factor <= 1.08;
}

double snapValue(double value, double target, double threshold)
{
    return std::abs(value - target) < threshold ? target : value;
}

double zoomFromSlider(int position)
{
    // Position 50 is zoom 1 and 50 steps are a factor of ten, so 0 gives 0.1 and 100 gives 10. The
    // snap takes 46 to 53: 53 gives about 1.148 and becomes 1, while 54 gives about 1.202 and
    // stays.
    return snapValue(std::pow(10.0, (position - 50) / 50.0), 1.0, 0.2);
}

int zoomToSlider(double zoom)
{
    // The floor of 0.5 keeps the logarithm defined for zero and negative zooms and makes 34 the
    // lowest result.
    const double s = std::trunc(50.0 + std::log10(std::max(0.5, zoom)) * 50.0);
    return int(std::clamp(s, 0.0, 100.0));
}

double positionFromSlider(int position)
{
    return snapValue((position - 50) / 50.0, 0.0, 0.1);
}

int positionToSlider(double position)
{
    return int(std::trunc(50.0 + position * 50.0));
}

double rotationFromSlider(int position)
{
    return snapValue((position - 50) / 50.0 * 180.0, 0.0, 10.0);
}

int rotationToSlider(double degrees)
{
    return int(std::trunc(50.0 + degrees / 180.0 * 50.0));
}

double neonFromSlider(int position)
{
    return 0.5 + position / 100.0 * 2.5;
}

int neonToSlider(double intensity)
{
    const double s = std::trunc((intensity - 0.5) / 2.5 * 100.0);
    return int(std::clamp(s, 0.0, 100.0));
}

double gainFromSlider(int position)
{
    return position <= 100 ? 0.01 * position : 1.0 + (position - 100) * 0.04;
}

namespace {
int clampedPosition(double s)
{
    // The slider clamps what lies beyond its range; an int cannot hold every double.
    return int(std::clamp(s, -1.0, 1000.0));
}
} // namespace

int gainToSliderTyped(double gain)
{
    // Adding 100 before truncating can round a quotient just under a whole number up to it; the
    // shown law truncates first and can then come out one lower.
    return clampedPosition(gain <= 1.0 ? std::trunc(gain / 0.01)
                                       : std::trunc(100.0 + (gain - 1.0) / 0.04));
}

int gainToSliderShown(double gain)
{
    return clampedPosition(gain <= 1.0 ? std::trunc(100.0 * gain)
                                       : std::trunc((gain - 1.0) / 0.04) + 100.0);
}

int whiteFactorToSlider(double value)
{
    return int(std::lround(value * 100.0));
}

WhitePageVisibility whitePageVisibility(bool automatic, int functionData)
{
    return {automatic, automatic && functionData == 5, !automatic};
}

} // namespace ilo::panels
