#include "blocksettingsrules.h"

#include <iterator>

namespace ilo {

namespace {

using namespace settingsjson;

// Per type: the fallback of its plain fields and the rule of its colours in a block.
constexpr TypePolicy kBlockPolicies[] = {
    {2, Policy::Zero, ColourRule::Colour}, // Ball
    {3, Policy::Zero, ColourRule::Colour}, // Bubbles
    {4, Policy::Zero, ColourRule::Colour}, // Brightness Pulse
    {5, Policy::Zero, ColourRule::Colour}, // Candle Fire
    {6, Policy::Zero, ColourRule::Colour}, // Color Breath
    {7, Policy::Zero, ColourRule::Colour}, // Colorful Stars
    {8, Policy::Zero, ColourRule::Colour}, // Cross Line
    {9, Policy::Zero, ColourRule::Colour}, // Drizzling
    {10, Policy::Zero, ColourRule::Colour}, // Enhanced Space
    {11, Policy::Zero, ColourRule::Colour}, // Horizontal Swing
    {12, Policy::Zero, ColourRule::Colour}, // Vertical Swing
    {13, Policy::Zero, ColourRule::Colour}, // Flow
    {14, Policy::Zero, ColourRule::Colour}, // Fractal Dreamscape
    {15, Policy::Zero, ColourRule::Colour}, // Gradient Color
    {18, Policy::Zero, ColourRule::Colour}, // Mandala
    {19, Policy::Zero, ColourRule::Colour}, // Neon Horizon
    {20, Policy::Zero, ColourRule::Colour}, // Night Sky
    {21, Policy::Zero, ColourRule::Colour}, // Plasma
    {22, Policy::Zero, ColourRule::Colour}, // Polyhedron Rainfall
    {23, Policy::Zero, ColourRule::Colour}, // Psychedelic Polygon Wave
    {24, Policy::Zero, ColourRule::Colour}, // Pulsating Crystals
    {25, Policy::Zero, ColourRule::Colour}, // Radar Circle
    {26, Policy::Zero, ColourRule::Colour}, // Rain
    {27, Policy::Zero, ColourRule::Colour}, // Rainbow
    {28, Policy::Zero, ColourRule::Colour}, // Rotating Spiral
    {29, Policy::Zero, ColourRule::Colour}, // Simple Color
    {30, Policy::Zero, ColourRule::Colour}, // Sliding Line
    {31, Policy::Zero, ColourRule::Colour}, // Sliding Text
    {32, Policy::Zero, ColourRule::Colour}, // Space Beams
    {33, Policy::Zero, ColourRule::Colour}, // Starfields Tunnel
    {34, Policy::Zero, ColourRule::Colour}, // Strings
    {35, Policy::Zero, ColourRule::Colour}, // Swirling Vortex
    {36, Policy::Zero, ColourRule::Colour}, // Torus
    {37, Policy::Zero, ColourRule::Colour}, // Twist Ripple
    {38, Policy::Zero, ColourRule::Colour}, // Vibrant Cloud Space
    {39, Policy::Zero, ColourRule::Colour}, // Vibrant Neon
    {40, Policy::Zero, ColourRule::Colour}, // Hallow Rectangle
    {42, Policy::Zero, ColourRule::Colour}, // Circle
    {43, Policy::Zero, ColourRule::Colour}, // Flash 2
    {44, Policy::Zero, ColourRule::Colour}, // Pie
    {45, Policy::Zero, ColourRule::Colour}, // Snake
    {46, Policy::Zero, ColourRule::Colour}, // Square
    {47, Policy::Zero, ColourRule::Colour}, // Two Swings
    {48, Policy::Zero, ColourRule::Colour}, // Rotating Line
    {49, Policy::Zero, ColourRule::Colour}, // Starburst
    {50, Policy::Zero, ColourRule::Colour}, // Bouncing Things
    {51, Policy::Zero, ColourRule::Colour}, // Color Wipe
    {52, Policy::Kept, ColourRule::ColourOrKept}, // Apartment
    {53, Policy::Kept, ColourRule::ColourOrKept}, // Hoop
    {54, Policy::Kept, ColourRule::ColourOrKept}, // Mirror Cross
    {55, Policy::Kept, ColourRule::ColourOrKept}, // Tunnel
    {56, Policy::Kept, ColourRule::ColourOrKept}, // Horizontal Strip
    {57, Policy::Kept, ColourRule::ColourOrKept}, // Illusion
    {58, Policy::Kept, ColourRule::ColourOrKept}, // Spiral Swirl
    {59, Policy::Kept, ColourRule::ColourOrKept}, // Moving Points
    {60, Policy::Kept, ColourRule::ColourOrKept}, // Spider Web
    {61, Policy::Zero, ColourRule::Colour}, // Biometric Eye
    {62, Policy::Zero, ColourRule::Colour}, // Neon Tunnel
    {63, Policy::Zero, ColourRule::Colour}, // Cityscape
    {64, Policy::Zero, ColourRule::Colour}, // Disco Ball
    {65, Policy::Zero, ColourRule::Colour}, // Wave Layers
    {66, Policy::Zero, ColourRule::Colour}, // Galaxy
    {67, Policy::Zero, ColourRule::Colour}, // Fireworks
    {68, Policy::Zero, ColourRule::Colour}, // Neuro Pulse
    {69, Policy::Zero, ColourRule::Colour}, // Cosmic Vortex
    {70, Policy::Zero, ColourRule::Colour}, // Retro Wave
    {71, Policy::Zero, ColourRule::Colour}, // Metaballs
    {72, Policy::Zero, ColourRule::Colour}, // Hyperspace Tunnel
    {73, Policy::Zero, ColourRule::Colour}, // Audio Blob
    {74, Policy::Zero, ColourRule::Colour}, // Mystic Mandala
    {75, Policy::Zero, ColourRule::Colour}, // Pulse Reactor
    {76, Policy::Zero, ColourRule::Colour}, // Chroma Flow
    {77, Policy::Zero, ColourRule::Colour}, // Hive
    {78, Policy::Zero, ColourRule::Colour}, // Helix Snake
    {79, Policy::Zero, ColourRule::Colour}, // Pulse Sphere
    {80, Policy::Zero, ColourRule::Colour}, // Wave Plane
    {81, Policy::Zero, ColourRule::Colour}, // Ethereal Aurora
    {82, Policy::Zero, ColourRule::Colour}, // Quantum Singularity
    {83, Policy::Zero, ColourRule::Colour}, // Bio Neural Network
    {84, Policy::Zero, ColourRule::Colour}, // Liquid Magma Column
    {85, Policy::Zero, ColourRule::Colour}, // Cyber Rain
    {86, Policy::Zero, ColourRule::Colour}, // Bar Chart
    {87, Policy::Zero, ColourRule::Colour}, // Bass Circle
    {88, Policy::Zero, ColourRule::Colour}, // Waveform
    {89, Policy::Zero, ColourRule::Colour}, // Particles
    {90, Policy::Zero, ColourRule::Colour}, // Neon Heart
    {91, Policy::Zero, ColourRule::Colour}, // Neon Wave
    {92, Policy::Zero, ColourRule::Colour}, // Neon Prism
    {93, Policy::Zero, ColourRule::Colour}, // Circular EQ
    {94, Policy::Kept, ColourRule::ColourOrKept}, // Kinetic Spiral Rose
    {95, Policy::Kept, ColourRule::ColourOrKept}, // Tiles
    {96, Policy::Kept, ColourRule::ColourOrKept}, // Plane Wave
    {97, Policy::Kept, ColourRule::ColourOrKept}, // Radial
    {98, Policy::Kept, ColourRule::ColourOrKept}, // Domino
    {99, Policy::Kept, ColourRule::ColourOrKept}, // Perlin
    {100, Policy::Kept, ColourRule::ColourOrKept}, // Heartbeat
    {101, Policy::Kept, ColourRule::ColourOrKept}, // DNA
    {102, Policy::Kept, ColourRule::ColourOrKept}, // Radar
    {103, Policy::Kept, ColourRule::ColourOrKept}, // Ripple
    {104, Policy::Kept, ColourRule::ColourOrKept}, // Vortex
    {105, Policy::Kept, ColourRule::ColourOrKept}, // Shock Wave
    {106, Policy::Kept, ColourRule::ColourOrKept}, // Lissajous
    {107, Policy::Kept, ColourRule::ColourOrKept}, // Tsunami
    {108, Policy::Kept, ColourRule::ColourOrKept}, // Firefly
    {109, Policy::Kept, ColourRule::ColourOrKept}, // Crystallize
    {110, Policy::Kept, ColourRule::ColourOrKept}, // Cyber Plexus
    {111, Policy::Kept, ColourRule::ColourOrKept}, // Kaleido Scope
    {112, Policy::Kept, ColourRule::ColourOrKept}, // Ping Pong
    {113, Policy::Kept, ColourRule::ColourOrKept}, // Pendulum Wave
    {114, Policy::Kept, ColourRule::ColourOrKept}, // Flow Field
    {115, Policy::Kept, ColourRule::ColourOrKept}, // Gravity Wells
    {116, Policy::Kept, ColourRule::ColourOrKept}, // Harmonograph
    {117, Policy::Kept, ColourRule::ColourOrKept}, // Organic Monochrome
};

// The keys that read differently from their type's policy in a block, and the keys a block
// leaves out.
constexpr KeyException kBlockExceptions[] = {
    {2, zero("upper_velocity").truncated()},
    {2, zero("lower_velocity").truncated()},
    {2, zero("ballSize").truncated()},
    {2, zero("upRadius").truncated()},
    {2, zero("downRadius").truncated()},
    {3, zero("upVelocity").truncated()},
    {3, zero("downVelocity").truncated()},
    {3, zero("upRadius").truncated()},
    {3, zero("downRadius").truncated()},
    {7, zero("starSize").truncated()},
    {7, zero("minStarSize").truncated()},
    {7, zero("maxStarSize").truncated()},
    {8, zero("lnThickness").truncated()},
    {8, zero("lineAngle").truncated()},
    {10, zero("starSize").truncated()},
    {11, zero("tailLength").truncated()},
    {11, omitted("bgColor")},
    {11, omitted("randomEveryFrame")},
    {11, omitted("tailMode")},
    {12, zero("tailLength").truncated()},
    {15, zero("gradientSize").truncated()},
    {19, zero("neonPenWidth").truncated()},
    {20, zero("lowerRadiusLimit").truncated()},
    {20, zero("upperRadiusLimit").truncated()},
    {23, zero("penWidth").truncated()},
    {23, zero("segment_length").truncated()},
    {23, zero("y_step").truncated()},
    {24, zero("minBaseRadius").truncated()},
    {24, zero("maxBaseRadius").truncated()},
    {25, zero("baseRadius").truncated()},
    {25, zero("beamLength").truncated()},
    {25, zero("beamThickness").truncated()},
    {25, zero("circleThickness").truncated()},
    {25, zero("rotationSpeed").truncated()},
    {26, zero("raindropDiameter").truncated()},
    {26, zero("upper_velocity").truncated()},
    {26, zero("lower_velocity").truncated()},
    {27, zero("colors").withoutAlpha()},
    {28, zero("penWidth").truncated()},
    {30, zero("distBtwLines").truncated()},
    {30, zero("lineSize").truncated()},
    {30, zero("edgeSize").truncated()},
    {31, kept("fontFamily")},
    {31, kept("speedFactor")},
    {31, kept("screenMode")},
    {31, kept("perpOffset")},
    {31, kept("widthScale")},
    {31, kept("heightScale")},
    {31, kept("paused")},
    {32, zero("minLength").truncated()},
    {32, zero("maxLength").truncated()},
    {32, zero("minThickness").truncated()},
    {32, zero("maxThickness").truncated()},
    {33, zero("starSize").truncated()},
    {34, zero("penWidth").truncated()},
    {34, zero("spawn_chance_percent").truncated()},
    {36, zero("penWidth").truncated()},
    {37, zero("penWidth").truncated()},
    {40, zero("timeOffset").truncated()},
    {48, zero("stepAngle").truncated()},
    {49, zero("step").truncated()},
    {51, fixed("speedFactor", "1.0")},
    {51, fixed("waitTime", "1.0")},
    {51, colourAbsentText("color", "#FFFFFF")},
    {51, fixed("layerCount", "3")},
    {51, keptIfAbsent("layers")},
    {77, zero("hexSize").truncated()},
    {77, zero("gap").truncated()},
    {77, zero("activeRatio").truncated()},
    {88, zero("lineWidth").truncated()},
    {91, zero("lineWidth").truncated()},
};

} // namespace

const settingsjson::RuleSet &playlistBlockRules()
{
    // Color Wipe layers read alike in both documents.
    const RuleSet &presetRules = presetFileRules();
    static const RuleSet rules{kBlockPolicies,
                               int(std::size(kBlockPolicies)),
                               kBlockExceptions,
                               int(std::size(kBlockExceptions)),
                               presetRules.layerRules,
                               presetRules.layerRuleCount,
                               true};
    return rules;
}

} // namespace ilo
