#pragma once

// The three audio levels of one frame (bass, mid, treble) that every animation frame receives.
struct AudioFrameData
{
    double low = 0.0;
    double mid = 0.0;
    double high = 0.0;
};
