#pragma once

namespace ilo {

// The audio levels handed to one animation frame. Levels are never negative; in live playback
// each is a smoothed level in 0..1 times the scene side's gain for that band.
struct AudioFrameData {
    double low = 0.0;
    double mid = 0.0;
    double high = 0.0;
};

} // namespace ilo

using AudioFrameData = ilo::AudioFrameData;
