#pragma once

// Settings of the "2D Anim" animations: one plain struct per type, defaults in the member initialisers.

#include <QColor>
#include <QList>
#include <QString>

namespace ilo {

struct TorusSettings {
};

struct TwistRippleSettings {
};

struct EnhancedSpaceSettings {
};

struct SpaceBeamsSettings {
};

struct ColorfulStarsSettings {
};

struct NeonHorizonSettings {
};

struct VibrantNeonSettings {
};

struct VibrantCloudSpaceSettings {
};

struct MandalaSettings {
};

struct FlowSettings {
};

struct CandleFireSettings {
};

struct SwirlingVortexSettings {
};

struct RotatingSpiralSettings {
};

struct StringsSettings {
};

struct FractalDreamscapeSettings {
};

struct StarfieldsTunnelSettings {
};

struct PsychedelicPolygonWaveSettings {
};

struct DrizzlingSettings {
};

struct PolyhedronRainfallSettings {
};

struct PulsatingCrystalsSettings {
};

struct SlidingLineSettings {
};

struct SlidingTextSettings {
};

struct BubblesSettings {
};

struct RainSettings {
};

struct BallSettings {
};

struct RadarCircleSettings {
};

struct CrossLineSettings {
};

struct PlasmaSettings {
};

struct RainbowSettings {
};

struct NightSkySettings {
};

struct GradientColorSettings {
};

struct RingSettings {
};

struct SnakeSettings {
};

struct TwoSwingsSettings {
};

struct HoopSettings {
};

} // namespace ilo
