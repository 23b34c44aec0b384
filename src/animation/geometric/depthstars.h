#pragma once

// The flight shared by the colourful stars and the space beams: objects start at a depth
// between minZ and maxZ, fly toward the viewer and re-enter at maxZ after reaching minZ.


namespace ilo::anim {

struct DepthFlight {
    double z = 0.0;  // current depth
    int pass = 0;    // number of the current pass through the depth range
    bool visible = false;
};

// `factor` is the object's speed factor, `startDepth` its start; travel = T × factor × speed × C.
DepthFlight depthFlight(double minZ, double maxZ, double startDepth, double travel, double high);

} // namespace ilo::anim
