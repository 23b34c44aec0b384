#include "depthstars.h"

#include "animationcolour.h"

#include <cmath>

namespace ilo::anim {

DepthFlight depthFlight(double minZ, double maxZ, double startDepth, double travel, double high)
{
    DepthFlight flight;
    const double range = maxZ - minZ;
    const double flown = maxZ - startDepth + travel;
    // An empty or reversed depth range has no flight (the modulo would divide by zero).
    if (!(range > 0.0) || !std::isfinite(flown))
        return flight;
    flight.pass = floorToInt(flown / range);
    flight.z = maxZ - std::fmod(flown, range) - 20.0 * high;
    flight.visible = flight.z > minZ && flight.z < maxZ;
    return flight;
}

} // namespace ilo::anim
