#pragma once

// Settings of the "Audio" animations: one plain struct per type, defaults in the member initialisers.

#include <QColor>
#include <QList>
#include <QString>

namespace ilo {

struct BiometricEyeSettings {
};

struct NeonTunnelSettings {
};

struct CityscapeSettings {
};

struct DiscoBallSettings {
};

struct WaveLayersSettings {
};

struct GalaxySettings {
};

struct FireworksSettings {
};

struct NeuroPulseSettings {
};

struct CosmicVortexSettings {
};

struct RetroWaveSettings {
};

struct MetaballsSettings {
};

struct HyperspaceTunnelSettings {
};

struct AudioBlobSettings {
};

struct BarChartSettings {
};

struct BassCircleSettings {
};

struct WaveformSettings {
};

struct ParticlesSettings {
};

struct NeonHeartSettings {
};

struct NeonWaveSettings {
};

struct NeonPrismSettings {
};

struct CircularEQSettings {
};

struct MysticMandalaSettings {
};

struct PulseReactorSettings {
};

struct ChromaflowSettings {
};

struct HiveSettings {
};

} // namespace ilo
