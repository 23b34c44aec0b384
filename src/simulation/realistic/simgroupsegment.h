#pragma once

// One LED range drawn with its own physical model (one per cluster with LEDs).

#include "fixtures/ledsimengine.h"

struct SimGroupSegment
{
    int start = 0;
    int count = 0;
    SimLedGpuModel model;
    int ledType = 0; // 0 dot (radial), 1 linear
    float coreSize = 0.5f;
    float haloSpread = 15.0f;
    float uniformity = 1.0f;
    float diffuserTransmittance = 0.6f;
    float refDim = 0.0f; // 1e-4 or less: the view's median LED size
};
