#pragma once

namespace ilo {

// Size of the pictures the render thread asks the animations for, stored as an int.
enum RenderResolution : int {
    Resolution640x480 = 0,
    Resolution1280x720 = 1,
    Resolution1920x1080 = 2,
    Resolution2560x1440 = 3,
    Resolution3840x2160 = 4,
};

} // namespace ilo
