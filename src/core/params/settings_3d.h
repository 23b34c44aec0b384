#pragma once

// Settings of the "3D Anim" and "Kinetic" animations: one plain struct per type, defaults in the member initialisers.

#include <QColor>
#include <QList>
#include <QString>

namespace ilo {

// The six faces of the 3D view; the direction of every 3D and kinetic animation.
enum FaceDirection : int { Front = 0, Back = 1, Left = 2, Right = 3, Top = 4, Bottom = 5 };

struct HelixSnakeSettings {
};

struct PulseSphereSettings {
};

struct WavePlaneSettings {
};

struct EtherealAuroraSettings {
};

struct QuantumSingularitySettings {
};

struct BioNeuralSettings {
};

struct LiquidMagmaSettings {
};

struct CyberRainSettings {
};

struct KineticSpiralRoseSettings {
};

struct TilesSettings {
};

struct PlaneWaveSettings {
};

struct RadialSettings {
};

struct DominoSettings {
};

struct PerlinSettings {
};

struct HeartbeatSettings {
};

struct DNASettings {
};

struct RadarSettings {
};

struct RippleSettings {
};

struct VortexSettings {
};

struct ShockWaveSettings {
};

struct LissajousSettings {
};

struct TsunamiSettings {
};

struct FireflySettings {
};

struct CrystallizeSettings {
};

struct CyberPlexusSettings {
};

struct KaleidoScopeSettings {
};

struct PingPongSettings {
};

struct PendulumWaveSettings {
};

struct FlowFieldSettings {
};

struct GravityWellsSettings {
};

struct HarmonographSettings {
};

struct OrganicMonochromeSettings {
};

} // namespace ilo
