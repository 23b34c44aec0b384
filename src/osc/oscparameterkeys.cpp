/*
 * Turns a text key and a float into a write to one field of an animation's parameters.
 * applyParameterKey() finds the table entry for the current type and key, asks the caller's lookup
 * for the field's range, then walks the fields of that type and lets storeNumber() write the one
 * whose name matches. The table ties each key to a field name and a kind, and the kind has to
 * agree with the member's C++ type or the write is declined. A field changes only when the result
 * is Stored, which is also the answer when the value had to be clamped.
 */
#include "oscparameterkeys.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

namespace ilo::osc {

namespace {

using K = FieldKind;

// Keys by type. A key names the field it sets; the few keys whose field bears another name carry
// that name as their fourth entry (and Ring's "randomColorOnReset" sets its `randomColor`).
// Fields that no window lets a user set have no key: the kinetic types' face direction, Square's
// expansion speed and time offset, Circle's colour change on every frame and Flash 2's speed
// (the speed panel has no target for it).
const ParameterKey kKeys[] = {
    // 2 Bouncing Balls
    {2, "numb_Balls", K::Int, nullptr}, {2, "ballSize", K::Int, nullptr},
    {2, "upper_velocity", K::Int, nullptr}, {2, "lower_velocity", K::Int, nullptr},
    {2, "UpRadius", K::Int, "upRadius"}, {2, "DownRadius", K::Int, "downRadius"},
    {2, "RandomColor", K::Bool, "randomColor"}, {2, "RandomSize", K::Bool, "randomSize"},
    // 3 Bubbles
    {3, "numBubbles", K::Int, nullptr}, {3, "UpVelocity", K::Int, "upVelocity"},
    {3, "DownVelocity", K::Int, "downVelocity"}, {3, "UpRadius", K::Int, "upRadius"},
    {3, "DownRadius", K::Int, "downRadius"}, {3, "RandomColor", K::Bool, "randomColor"},
    // 4 Fade Pulse
    {4, "ChangeColor", K::Bool, "changeColor"}, {4, "reverseMode", K::Bool, nullptr},
    {4, "speedFactor", K::Double, nullptr}, {4, "pulseIntensity", K::Double, nullptr},
    {4, "transitionDuration", K::Double, nullptr},
    // 5 Candle Fire
    {5, "useBaseColor", K::Bool, nullptr}, {5, "randomColors", K::Bool, nullptr},
    {5, "animationSpeed", K::Double, nullptr}, {5, "dist_factor", K::Double, nullptr},
    {5, "intensity_factor", K::Double, nullptr},
    // 6 Color Breath
    {6, "ChangeColor", K::Bool, "changeColor"}, {6, "speedFactor", K::Double, nullptr},
    // 7 Colorful Stars
    {7, "numStars", K::Int, nullptr}, {7, "starSize", K::Int, nullptr},
    {7, "minStarSize", K::Int, nullptr}, {7, "maxStarSize", K::Int, nullptr},
    {7, "useDynamicStarColor", K::Bool, nullptr}, {7, "useRandomStarSize", K::Bool, nullptr},
    {7, "animationSpeed", K::Double, nullptr}, {7, "starSpeed", K::Double, nullptr},
    {7, "maxZ", K::Double, nullptr}, {7, "focalLength", K::Double, nullptr},
    // 8 Cross Lines
    {8, "distBtwLines", K::Int, nullptr}, {8, "lnThickness", K::Int, nullptr},
    {8, "lineAngle", K::Int, nullptr}, {8, "changeColorState", K::Bool, nullptr},
    {8, "speedFactor", K::Double, nullptr},
    // 9 Drizzling
    {9, "numClouds", K::Int, nullptr}, {9, "useFixedColor", K::Bool, nullptr},
    {9, "animationSpeed", K::Double, nullptr}, {9, "cloudSpeed", K::Double, nullptr},
    {9, "baseCloudSize", K::Double, nullptr}, {9, "sizeVariation", K::Double, nullptr},
    {9, "dynamicHueStart", K::Double, nullptr},
    // 10 Enhanced Space
    {10, "numLines", K::Int, nullptr}, {10, "numStars", K::Int, nullptr},
    {10, "randomLineColors", K::Bool, nullptr}, {10, "reverseLines", K::Bool, nullptr},
    {10, "animationSpeed", K::Double, nullptr}, {10, "starSpeed", K::Double, nullptr},
    {10, "lineExpansionSpeed", K::Double, nullptr},
    // 11 Horizontal Swing
    {11, "tailLength", K::Int, nullptr}, {11, "currentDirection", K::Int, nullptr},
    {11, "animationSpeed", K::Double, nullptr}, {11, "lineWidth", K::Double, nullptr},
    // 12 Vertical Swing
    {12, "tailLength", K::Int, nullptr}, {12, "currentDirection", K::Int, nullptr},
    {12, "animationSpeed", K::Double, nullptr}, {12, "lineWidth", K::Double, nullptr},
    // 13 Flow
    {13, "useFixedColorTheme", K::Bool, nullptr}, {13, "animationSpeed", K::Double, nullptr},
    {13, "dynamicHueStart", K::Double, nullptr}, {13, "dynamicHueRange", K::Double, nullptr},
    {13, "x_factor", K::Double, nullptr}, {13, "y_factor", K::Double, nullptr},
    {13, "noiseAmount", K::Double, nullptr},
    // 14 Fractal Dreamspace
    {14, "maxIter", K::Int, nullptr}, {14, "useColorBlend", K::Bool, nullptr},
    {14, "animationSpeed", K::Double, nullptr}, {14, "hueSpeed", K::Double, nullptr},
    {14, "cRe_base", K::Double, nullptr}, {14, "cRe_amp", K::Double, nullptr},
    {14, "cRe_speed", K::Double, nullptr}, {14, "cIm_base", K::Double, nullptr},
    {14, "cIm_amp", K::Double, nullptr}, {14, "cIm_speed", K::Double, nullptr},
    // 15 Gradient Color
    {15, "alignment", K::Int, nullptr}, {15, "gradientSize", K::Int, nullptr},
    {15, "changeColor", K::Bool, nullptr}, {15, "gradientType", K::Bool, nullptr},
    {15, "speedFactor", K::Double, nullptr}, {15, "lowerLimit", K::Double, nullptr},
    {15, "upperLimit", K::Double, nullptr},
    // 18 Mandala
    {18, "useCustomPalette", K::Bool, nullptr}, {18, "animationSpeed", K::Double, nullptr},
    {18, "angle_factor", K::Float, nullptr}, {18, "radius_factor", K::Float, nullptr},
    {18, "time_angle_factor", K::Float, nullptr}, {18, "time_radius_factor", K::Float, nullptr},
    // 19 Neon Horizon
    {19, "neonPenWidth", K::Int, nullptr}, {19, "numNewParticlesPerFrame", K::Int, nullptr},
    {19, "animationSpeed", K::Double, nullptr}, {19, "pulsationSpeed", K::Double, nullptr},
    {19, "minParticleSpeed", K::Double, nullptr}, {19, "maxParticleSpeed", K::Double, nullptr},
    {19, "focalLength", K::Double, nullptr}, {19, "neonLineZ", K::Double, nullptr},
    {19, "neonLineY", K::Double, nullptr}, {19, "neonXMin", K::Double, nullptr},
    {19, "neonXMax", K::Double, nullptr},
    // 20 Night Sky
    {20, "lowerRadiusLimit", K::Int, nullptr}, {20, "upperRadiusLimit", K::Int, nullptr},
    {20, "lowerOnTime", K::Int, nullptr}, {20, "upperOnTime", K::Int, nullptr},
    {20, "starNumber", K::Int, nullptr}, {20, "randomColorState", K::Bool, nullptr},
    {20, "risingSpeed", K::Double, nullptr}, {20, "fallingSpeed", K::Double, nullptr},
    // 21 Plasma
    {21, "randomState", K::Bool, nullptr}, {21, "smoothQuantity", K::Double, nullptr},
    {21, "transitionSpeed", K::Double, nullptr}, {21, "rotationSpeed", K::Double, nullptr},
    {21, "saturationBoost", K::Double, nullptr}, {21, "valueBoost", K::Double, nullptr},
    {21, "directionChangeSpeed", K::Double, nullptr},
    // 22 Polyhedron Rainfall
    {22, "numPoly", K::Int, nullptr}, {22, "useBaseColor", K::Bool, nullptr},
    {22, "animationSpeed", K::Double, nullptr}, {22, "focalLength", K::Double, nullptr},
    {22, "polySize", K::Double, nullptr}, {22, "minFallSpeed", K::Double, nullptr},
    {22, "maxFallSpeed", K::Double, nullptr}, {22, "minRotationSpeed", K::Double, nullptr},
    {22, "maxRotationSpeed", K::Double, nullptr}, {22, "dynamicHueStart", K::Double, nullptr},
    {22, "dynamicHuePosFactor", K::Double, nullptr},
    // 23 Psychedelic Polygon Wave
    {23, "penWidth", K::Int, nullptr}, {23, "segment_length", K::Int, nullptr},
    {23, "y_step", K::Int, nullptr}, {23, "useFixedColor", K::Bool, nullptr},
    {23, "animationSpeed", K::Double, nullptr}, {23, "hueSpeed", K::Double, nullptr},
    {23, "amplitude", K::Double, nullptr}, {23, "x_freq", K::Double, nullptr},
    {23, "y_freq", K::Double, nullptr},
    // 24 Pulsating Crystals
    {24, "numCrystals", K::Int, nullptr}, {24, "minBaseRadius", K::Int, nullptr},
    {24, "maxBaseRadius", K::Int, nullptr}, {24, "useFixedColor", K::Bool, nullptr},
    {24, "animationSpeed", K::Double, nullptr}, {24, "pulsationSpeed", K::Double, nullptr},
    {24, "pulsationAmplitude", K::Double, nullptr}, {24, "hueSpeed", K::Double, nullptr},
    {24, "dynamicHueStart", K::Double, nullptr}, {24, "dynamicHueIndexFactor", K::Double, nullptr},
    // 25 Radar Circle
    {25, "beamNumb", K::Int, nullptr}, {25, "intermediateCircleNumb", K::Int, nullptr},
    {25, "baseRadius", K::Int, nullptr}, {25, "beamLength", K::Int, nullptr},
    {25, "beamThickness", K::Int, nullptr}, {25, "circleThickness", K::Int, nullptr},
    {25, "rotationSpeed", K::Int, nullptr},
    // 26 Rain
    {26, "RaindropDiameter", K::Int, "raindropDiameter"},
    {26, "rainfall_intensity", K::Int, nullptr}, {26, "upper_velocity", K::Int, nullptr},
    {26, "lower_velocity", K::Int, nullptr}, {26, "RandomColor", K::Bool, "randomColor"},
    // 27 Rainbow
    {27, "columnWidth", K::Int, nullptr}, {27, "scrollSpeed", K::Double, nullptr},
    {27, "smoothness", K::Double, nullptr},
    // 28 Rotating Spiral
    {28, "penWidth", K::Int, nullptr}, {28, "numArms", K::Int, nullptr},
    {28, "useFixedColor", K::Bool, nullptr}, {28, "animationSpeed", K::Double, nullptr},
    {28, "rotationSpeed", K::Double, nullptr}, {28, "radius_factor", K::Double, nullptr},
    {28, "time_factor", K::Double, nullptr},
    // 29 Simple Color
    {29, "gradientDir", K::Int, nullptr}, {29, "gradientEnabled", K::Bool, nullptr},
    {29, "gradientWhite", K::Bool, nullptr},
    // 30 Sliding Lines
    {30, "numberOfPatternedLines", K::Int, nullptr}, {30, "direction", K::Int, nullptr},
    {30, "distBtwLines", K::Int, nullptr}, {30, "lineSize", K::Int, nullptr},
    {30, "edgeSize", K::Int, nullptr}, {30, "randomColors", K::Bool, nullptr},
    {30, "speedFactor", K::Double, nullptr},
    // 32 Space Beams
    {32, "numBeams", K::Int, nullptr}, {32, "minLength", K::Int, nullptr},
    {32, "maxLength", K::Int, nullptr}, {32, "minThickness", K::Int, nullptr},
    {32, "maxThickness", K::Int, nullptr}, {32, "useDynamicBeamColor", K::Bool, nullptr},
    {32, "animationSpeed", K::Double, nullptr}, {32, "beamSpeed", K::Double, nullptr},
    {32, "focalLength", K::Double, nullptr}, {32, "maxZ", K::Double, nullptr},
    // 33 Starfields Tunnel
    {33, "numStars", K::Int, nullptr}, {33, "starSize", K::Int, nullptr},
    {33, "useFixedColor", K::Bool, nullptr}, {33, "animationSpeed", K::Double, nullptr},
    {33, "starSpeed", K::Double, nullptr}, {33, "maxDepth", K::Double, nullptr},
    {33, "focalLength", K::Double, nullptr},
    // 34 Strings
    {34, "penWidth", K::Int, nullptr}, {34, "spawn_chance_percent", K::Int, nullptr},
    {34, "lifespan_frames", K::Int, nullptr}, {34, "useFixedColor", K::Bool, nullptr},
    {34, "animationSpeed", K::Double, nullptr}, {34, "expansionSpeed", K::Double, nullptr},
    // 35 Swirling Vortex
    {35, "useCustomPalette", K::Bool, nullptr}, {35, "animationSpeed", K::Double, nullptr},
    {35, "angle_factor", K::Double, nullptr}, {35, "swirl_factor", K::Double, nullptr},
    {35, "time_factor", K::Double, nullptr},
    // 36 Torus
    {36, "penWidth", K::Int, nullptr}, {36, "uSteps", K::Int, nullptr},
    {36, "vSteps", K::Int, nullptr}, {36, "animationSpeed", K::Double, nullptr},
    {36, "lightAngleSpeed", K::Double, nullptr}, {36, "baseMajorRadius", K::Double, nullptr},
    {36, "majorRadiusAmplitude", K::Double, nullptr}, {36, "baseTubeRadius", K::Double, nullptr},
    {36, "tubeRadiusAmplitude", K::Double, nullptr},
    {36, "dynamicAngleXFactor", K::Double, nullptr},
    {36, "dynamicAngleYFactor", K::Double, nullptr},
    {36, "dynamicAngleZFactor", K::Double, nullptr},
    {36, "baseCameraDistance", K::Double, nullptr}, {36, "projectionScale", K::Double, nullptr},
    // 37 Twist Ripple
    {37, "uSteps", K::Int, nullptr}, {37, "penWidth", K::Int, nullptr},
    {37, "useDynamicCellColor", K::Bool, nullptr}, {37, "animationSpeed", K::Double, nullptr},
    {37, "lightSpeed", K::Double, nullptr}, {37, "twistSpeed", K::Double, nullptr},
    {37, "radius", K::Double, nullptr}, {37, "twist_factor", K::Double, nullptr},
    {37, "frequency", K::Double, nullptr},
    // 38 Vibrant CloudSpace
    {38, "numClouds", K::Int, nullptr}, {38, "useDynamicCloudColor", K::Bool, nullptr},
    {38, "animationSpeed", K::Double, nullptr}, {38, "cloudSpeed", K::Double, nullptr},
    {38, "focalLength", K::Double, nullptr},
    // 39 Vibrant Neon
    {39, "numLinesX", K::Int, nullptr}, {39, "numLinesZ", K::Int, nullptr},
    {39, "animationSpeed", K::Double, nullptr}, {39, "gridSpeed", K::Double, nullptr},
    {39, "rotationSpeedX", K::Double, nullptr}, {39, "rotationSpeedY", K::Double, nullptr},
    {39, "rotationSpeedZ", K::Double, nullptr}, {39, "gridSpacing", K::Double, nullptr},
    {39, "gridY", K::Double, nullptr}, {39, "nearClipPlane", K::Double, nullptr},
    // 40 Hallow Rectangle
    {40, "timeOffset", K::Int, nullptr}, {40, "changeColor", K::Bool, nullptr},
    {40, "speedFactor", K::Double, nullptr}, {40, "thickness", K::Double, nullptr},
    // 41 Ring
    {41, "ringWidth", K::Int, nullptr}, {41, "randomColorOnReset", K::Bool, "randomColor"},
    {41, "expansionSpeed", K::Double, nullptr}, {41, "speedFactor", K::Double, nullptr},
    // 42 Circle
    {42, "ringWidth", K::Int, nullptr}, {42, "outline", K::Bool, nullptr},
    {42, "changeColor", K::Bool, nullptr},
    {42, "speedFactor", K::Double, nullptr},
    // 43 Flash 2
    {43, "period", K::Int, nullptr}, {43, "randomize", K::Bool, nullptr},
    // 44 Pie
    {44, "randomize", K::Bool, nullptr}, {44, "speedFactor", K::Double, nullptr},
    // 45 Snake
    {45, "sliderX", K::Int, nullptr}, {45, "sliderY", K::Int, nullptr},
    {45, "speedFactor", K::Double, nullptr},
    // 46 Square
    {46, "penWidth", K::Int, nullptr}, {46, "maxSize", K::Int, nullptr},
    {46, "initialSize", K::Int, nullptr}, {46, "blurRadius", K::Int, nullptr}, {46, "count", K::Int, nullptr},
    {46, "colorMode", K::Int, nullptr}, {46, "tileX", K::Int, nullptr},
    {46, "tileY", K::Int, nullptr}, {46, "randomize", K::Bool, nullptr},
    {46, "force", K::Double, nullptr}, {46, "force2", K::Double, nullptr},
    {46, "posX", K::Double, nullptr}, {46, "posY", K::Double, nullptr},
    {46, "rotateDeg", K::Double, nullptr}, {46, "zoom", K::Double, nullptr}, {46, "speedFactor", K::Double, "speedEx"},
    {46, "rotateSpeedDeg", K::Double, nullptr}, {46, "spawnSec", K::Double, nullptr},
    // 47 Two Lines
    {47, "swingWidth", K::Int, nullptr}, {47, "randomize", K::Bool, nullptr},
    {47, "speedFactor", K::Double, nullptr},
    // 48 Rotating Line
    {48, "lineThickness", K::Int, nullptr}, {48, "stepAngle", K::Int, nullptr},
    {48, "randomize", K::Bool, nullptr}, {48, "speedFactor", K::Double, "gSpeed"},
    // 49 Starbust
    {49, "count", K::Int, nullptr}, {49, "step", K::Int, nullptr},
    {49, "blurRadius", K::Int, nullptr}, {49, "numRays", K::Int, nullptr},
    {49, "randomize", K::Bool, nullptr}, {49, "speedFactor", K::Double, "gSpeed"},
    {49, "force", K::Double, nullptr}, {49, "forceWhite", K::Double, nullptr},
    {49, "forceBlack", K::Double, nullptr}, {49, "posX", K::Double, nullptr},
    {49, "posY", K::Double, nullptr}, {49, "whiteRatio", K::Double, nullptr},
    {49, "force2", K::Double, nullptr},
    // 50 Bouncing Shapes
    {50, "objectCount", K::Int, nullptr}, {50, "randomize", K::Bool, nullptr},
    {50, "speedFactor", K::Double, nullptr},
    // 51 Color Wipe
    {51, "direction", K::Int, nullptr}, {51, "layerCount", K::Int, nullptr},
    {51, "lock", K::Bool, nullptr}, {51, "randomColor", K::Bool, nullptr},
    {51, "multiLayerEnabled", K::Bool, nullptr}, {51, "speedFactor", K::Double, nullptr},
    {51, "waitTime", K::Double, nullptr},
    // 61 Biometric Eye
    {61, "fiberCount", K::Int, nullptr}, {61, "showHUD", K::Bool, nullptr},
    {61, "showGloss", K::Bool, nullptr}, {61, "speedFactor", K::Double, nullptr},
    {61, "reactionSpeed", K::Double, nullptr},
    // 62 Neon Tunnel
    {62, "ringCount", K::Int, nullptr}, {62, "segmentCount", K::Int, nullptr},
    {62, "speedFactor", K::Double, nullptr}, {62, "fovBase", K::Double, nullptr},
    // 63 Cityscape
    {63, "gridRows", K::Int, nullptr}, {63, "gridCols", K::Int, nullptr},
    {63, "speedFactor", K::Double, nullptr}, {63, "buildingWidthFactor", K::Double, nullptr},
    // 64 Disco Ball
    {64, "speedFactor", K::Double, nullptr}, {64, "resolution", K::Double, nullptr},
    {64, "gapSize", K::Double, nullptr},
    // 65 Wave Layers
    {65, "layerCount", K::Int, nullptr}, {65, "pointsPerLayer", K::Int, nullptr},
    {65, "coloredMode", K::Bool, nullptr}, {65, "speedFactor", K::Double, nullptr},
    {65, "scale", K::Double, nullptr},
    // 66 Galaxy
    {66, "starCount", K::Int, nullptr}, {66, "spiralArms", K::Int, nullptr},
    {66, "speedFactor", K::Double, nullptr}, {66, "twistFactor", K::Double, nullptr},
    // 67 Fireworks
    {67, "particleCountPerExplosion", K::Int, nullptr}, {67, "randomColors", K::Bool, nullptr},
    {67, "speedFactor", K::Double, nullptr}, {67, "gravity", K::Double, nullptr},
    // 68 Neuro Pulse
    {68, "nodeCount", K::Int, nullptr}, {68, "pulseEnabled", K::Bool, nullptr},
    {68, "speedFactor", K::Double, nullptr}, {68, "connectionDistance", K::Double, nullptr},
    // 69 Cosmic Vortex
    {69, "particleCount", K::Int, nullptr}, {69, "speedFactor", K::Double, nullptr},
    {69, "vortexTightness", K::Double, nullptr},
    // 70 Retro Wave
    {70, "gridLines", K::Int, nullptr}, {70, "speedFactor", K::Double, nullptr},
    // 71 Metaballs
    {71, "blobCount", K::Int, nullptr}, {71, "speedFactor", K::Double, nullptr},
    {71, "threshold", K::Double, nullptr},
    // 72 Hyperspace Tunnel
    {72, "starCount", K::Int, nullptr}, {72, "speedFactor", K::Double, nullptr},
    {72, "fov", K::Double, nullptr},
    // 73 Audio Blob
    {73, "detailLevel", K::Int, nullptr}, {73, "speedFactor", K::Double, nullptr},
    {73, "surfaceTension", K::Double, nullptr}, {73, "refraction", K::Double, nullptr},
    // 74 Mystic Mandala
    {74, "layers", K::Int, nullptr}, {74, "petals", K::Int, nullptr},
    {74, "speedFactor", K::Double, nullptr},
    // 75 Pulse Reactor
    {75, "speedFactor", K::Double, nullptr},
    // 76 Chroma Flow
    {76, "useGradient", K::Bool, nullptr}, {76, "useFixedColor", K::Bool, nullptr},
    {76, "speedFactor", K::Double, nullptr},
    // 77 Hive
    {77, "hexSize", K::Int, nullptr}, {77, "gap", K::Int, nullptr},
    {77, "activeRatio", K::Int, nullptr}, {77, "speedFactor", K::Double, nullptr},
    // 78 Helix Snake
    {78, "direction", K::Int, nullptr}, {78, "snowCount", K::Int, nullptr},
    {78, "useRainbow", K::Bool, nullptr}, {78, "enableSnow", K::Bool, nullptr},
    {78, "thickness", K::Double, nullptr}, {78, "speedFactor", K::Double, nullptr},
    {78, "height", K::Double, nullptr}, {78, "baseRadius", K::Double, nullptr},
    {78, "turns", K::Double, nullptr},
    // 79 Pulse Sphere
    {79, "direction", K::Int, nullptr}, {79, "maxRadius", K::Double, nullptr},
    {79, "thickness", K::Double, nullptr}, {79, "speedFactor", K::Double, nullptr},
    // 80 Wave Plane
    {80, "direction", K::Int, nullptr}, {80, "frequency", K::Double, nullptr},
    {80, "amplitude", K::Double, nullptr}, {80, "speedFactor", K::Double, nullptr},
    {80, "thickness", K::Double, nullptr},
    // 81 Ethereal Aurora
    {81, "direction", K::Int, nullptr}, {81, "useRandomColors", K::Bool, nullptr},
    {81, "scale", K::Double, nullptr}, {81, "density", K::Double, nullptr},
    {81, "speedFactor", K::Double, nullptr}, {81, "turbulence", K::Double, nullptr},
    // 82 Quantum Singularity
    {82, "particleCount", K::Int, nullptr}, {82, "direction", K::Int, nullptr},
    {82, "useRandomColors", K::Bool, nullptr}, {82, "eventHorizonRadius", K::Double, nullptr},
    {82, "speedFactor", K::Double, nullptr},
    // 83 Bio-Neural Network
    {83, "nodeCount", K::Int, nullptr}, {83, "direction", K::Int, nullptr},
    {83, "useRandomColors", K::Bool, nullptr}, {83, "connectionDistance", K::Double, nullptr},
    {83, "speedFactor", K::Double, nullptr},
    // 84 Liquid Magma Column
    {84, "direction", K::Int, nullptr}, {84, "useRandomColors", K::Bool, nullptr},
    {84, "viscosity", K::Double, nullptr}, {84, "heat", K::Double, nullptr},
    {84, "speedFactor", K::Double, nullptr},
    // 85 Cyber Rain Matrix
    {85, "direction", K::Int, nullptr}, {85, "useRandomColors", K::Bool, nullptr},
    {85, "dropDensity", K::Double, nullptr}, {85, "trailLength", K::Double, nullptr},
    {85, "speedFactor", K::Double, nullptr},
    // 94 Kinetic Spiral Rose
    {94, "speedFactor", K::Double, nullptr},
    {94, "wavelength", K::Double, nullptr}, {94, "amplitude", K::Double, nullptr},
    {94, "complexity", K::Double, nullptr},
    // 95 Tiles
    {95, "speedFactor", K::Double, nullptr},
    {95, "amplitude", K::Float, nullptr}, {95, "frequency", K::Float, nullptr},
    // 96 Plane Wave
    {96, "speedFactor", K::Double, nullptr},
    {96, "amplitude", K::Float, nullptr}, {96, "frequency", K::Float, nullptr},
    {96, "waveAngle", K::Float, nullptr},
    // 97 Radial
    {97, "speedFactor", K::Double, nullptr},
    {97, "amplitude", K::Float, nullptr}, {97, "frequency", K::Float, nullptr},
    // 98 Domino
    {98, "speedFactor", K::Double, nullptr},
    {98, "amplitude", K::Float, nullptr}, {98, "frequency", K::Float, nullptr},
    // 99 Perlin
    {99, "speedFactor", K::Double, nullptr},
    {99, "amplitude", K::Float, nullptr}, {99, "frequency", K::Float, nullptr},
    // 100 Heartbeat
    {100, "speedFactor", K::Double, nullptr},
    {100, "amplitude", K::Float, nullptr}, {100, "frequency", K::Float, nullptr},
    // 101 DNA
    {101, "speedFactor", K::Double, nullptr},
    {101, "amplitude", K::Float, nullptr}, {101, "frequency", K::Float, nullptr},
    {101, "thickness", K::Float, nullptr},
    // 102 Radar
    {102, "speedFactor", K::Double, nullptr},
    {102, "amplitude", K::Float, nullptr}, {102, "frequency", K::Float, nullptr},
    // 103 Ripple
    {103, "speedFactor", K::Double, nullptr},
    {103, "amplitude", K::Float, nullptr}, {103, "frequency", K::Float, nullptr},
    // 104 Vortex
    {104, "speedFactor", K::Double, nullptr},
    {104, "amplitude", K::Float, nullptr}, {104, "frequency", K::Float, nullptr},
    // 105 Shock Wave
    {105, "speedFactor", K::Double, nullptr},
    {105, "amplitude", K::Float, nullptr}, {105, "frequency", K::Float, nullptr},
    // 106 Lissajous
    {106, "speedFactor", K::Double, nullptr},
    {106, "amplitude", K::Float, nullptr}, {106, "frequency", K::Float, nullptr},
    {106, "ratioA", K::Float, nullptr}, {106, "ratioB", K::Float, nullptr},
    // 107 Tsunami
    {107, "speedFactor", K::Double, nullptr},
    {107, "amplitude", K::Float, nullptr}, {107, "frequency", K::Float, nullptr},
    // 108 Firefly
    {108, "count", K::Int, nullptr},
    {108, "speedFactor", K::Double, nullptr}, {108, "amplitude", K::Float, nullptr},
    {108, "frequency", K::Float, nullptr},
    // 109 Crystallize
    {109, "seedCount", K::Int, nullptr},
    {109, "speedFactor", K::Double, nullptr}, {109, "amplitude", K::Float, nullptr},
    {109, "frequency", K::Float, nullptr},
    // 110 Cyber Plexus
    {110, "nodeCount", K::Int, nullptr},
    {110, "speedFactor", K::Double, nullptr}, {110, "amplitude", K::Float, nullptr},
    {110, "frequency", K::Float, nullptr},
    // 111 Kaleido Scope
    {111, "speedFactor", K::Double, nullptr},
    {111, "amplitude", K::Float, nullptr}, {111, "frequency", K::Float, nullptr},
    {111, "symmetry", K::Float, nullptr},
    // 112 Ping Pong
    {112, "speedFactor", K::Double, nullptr},
    {112, "amplitude", K::Float, nullptr}, {112, "frequency", K::Float, nullptr},
    // 113 Pendulum Wave
    {113, "numPendulums", K::Int, nullptr},
    {113, "speedFactor", K::Double, nullptr}, {113, "ballSize", K::Double, nullptr},
    // 114 Flow Field
    {114, "numParticles", K::Int, nullptr},
    {114, "speedFactor", K::Double, nullptr}, {114, "ballSize", K::Double, nullptr},
    // 115 Gravity Wells
    {115, "numWells", K::Int, nullptr},
    {115, "numParticles", K::Int, nullptr}, {115, "speedFactor", K::Double, nullptr},
    {115, "ballSize", K::Double, nullptr},
    // 116 Harmonograph
    {116, "speedFactor", K::Double, nullptr},
    {116, "amplitude", K::Double, nullptr},
    // 117 Organic Monochrome
    {117, "speedFactor", K::Double, nullptr},
    {117, "amplitude", K::Float, nullptr}, {117, "frequency", K::Float, nullptr},
    // 118 video source (fields of VideoParams)
    {118, "volume", K::Int, nullptr}, {118, "playPauseState", K::Bool, nullptr},
    {118, "vid10SecFront", K::Bool, nullptr}, {118, "vid10SecBack", K::Bool, nullptr},
    {118, "returnStart", K::Bool, nullptr}, {118, "goEnd", K::Bool, nullptr},
};

// Type 118 is told apart because its fields sit in params.videoParams and are walked by
// forEachVideoField() instead of a settings struct's forEachField(). The number has to match the
// one in the last rows of kKeys.
constexpr AnimationType kVideoType = 118;

// The video fields that remote control may set, walked like a settings struct's fields.
template<class Visitor> void forEachVideoField(VideoParams &video, Visitor &&visitor)
{
    // These names are compared with the field names in the type 118 rows of kKeys, so a new video
    // key needs both a row there and a line here; with the row alone, storeByName() finds no field
    // and answers UnknownKey. The third argument gives the calls the same shape as those of a
    // settings struct's walk, and storeByName() ignores it.
    visitor("volume", video.volume, 0u);
    visitor("playPauseState", video.playPauseState, 0u);
    visitor("vid10SecFront", video.vid10SecFront, 0u);
    visitor("vid10SecBack", video.vid10SecBack, 0u);
    visitor("returnStart", video.returnStart, 0u);
    visitor("goEnd", video.goEnd, 0u);
}

// Writes the value to one member, with the conversion picked at compile time from the member's
// type T and checked at run time against the kind in the key table. The two must agree:
// "angle_factor" is listed as Float for type 18 but as Double for type 35, and swapping those
// kinds would make both keys answer UnknownKey. On any result but Stored the member keeps its old
// value.
template<class T> KeyResult storeNumber(T &member, FieldKind kind, float value,
                                        const ValueRange &range)
{
    // This comes before every conversion because NaN has no place in a range and casting it to an
    // integer is undefined. It also means that a non-finite value gives Rejected even where the
    // kind would not have matched.
    if (!std::isfinite(value))
        return KeyResult::Rejected;
    // The branches have to be "if constexpr": the function is compiled for every field type a walk
    // visits, and the assignments of the other branches need not compile for a colour or a list.
    // The match is exact, so an integer of another width falls through to the last branch.
    if constexpr (std::is_same_v<T, qint32>) {
        if (kind != FieldKind::Int)
            return KeyResult::UnknownKey;
        // The clamp is the only bound applied before the cast, so the limits of an Int field's
        // range must themselves fit a qint32. With limits 1 and 50, a value of 200 is stored as
        // 50.
        member = static_cast<qint32>(range.clampedWhole(double(value)));
        return KeyResult::Stored;
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations over a 32-bit int (the axis directions): a whole number of the range.
        if constexpr (std::is_same_v<std::underlying_type_t<T>, qint32>) {
            if (kind != FieldKind::Int)
                return KeyResult::UnknownKey;
            // An enumeration with a fixed underlying type accepts any number of that type, and
            // nothing here looks at the enumerators. The range therefore has to cover only numbers
            // that mean something to the enumeration.
            member = static_cast<T>(static_cast<qint32>(range.clampedWhole(double(value))));
            return KeyResult::Stored;
        } else {
            // An enumeration over another type, such as a quint8, cannot be set by a key, whatever
            // kind its table entry gives. The underlying type is examined inside the enumeration
            // branch because std::underlying_type_t is not usable on other types.
            return KeyResult::UnknownKey;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (kind != FieldKind::Bool)
            return KeyResult::UnknownKey;
        // The range plays no part for a bool; the threshold in toBoolField() decides alone. With
        // 1.0 the member becomes true, with 0.5 or less it becomes false.
        return toBoolField(value, &member) ? KeyResult::Stored : KeyResult::Rejected;
    } else if constexpr (std::is_same_v<T, double>) {
        if (kind != FieldKind::Double)
            return KeyResult::UnknownKey;
        // The value arrives as a float, so the double keeps a float's precision: 0.1f is stored as
        // about 0.10000000149, not as 0.1, unless a limit of the range replaces it. Comparisons
        // with an exact decimal can therefore fail.
        member = range.clamped(double(value));
        return KeyResult::Stored;
    } else if constexpr (std::is_same_v<T, float>) {
        if (kind != FieldKind::Float)
            return KeyResult::UnknownKey;
        // The clamp works on the widened value and the narrowing comes last, so the member
        // receives the float that represents the clamped number.
        member = float(range.clamped(double(value)));
        return KeyResult::Stored;
    } else {
        // These parameters go unread when the function is compiled for such a type, and the macros
        // silence the warnings for that. The value needs none, because the finite test at the top
        // reads it.
        Q_UNUSED(member)
        Q_UNUSED(kind)
        Q_UNUSED(range)
        return KeyResult::UnknownKey; // colours, texts and lists are never set by a key
    }
}

// Finds the field a table entry names and stores the value in it. `walk` is a callable that takes
// a visitor and calls it with name, member and a number for each field, which lets the video
// fields and the settings structs share this code. For type 48 and the key "speedFactor", the
// entry's field name is "gSpeed", so that is the name searched for. Field names are plain C
// strings and must not be null, since strcmp() reads them.
template<class Walk>
KeyResult storeByName(Walk &&walk, const ParameterKey &entry, float value, const ValueRange &range)
{
    // This result stays if no field bears the entry's name, so a misspelt name in kKeys still
    // compiles and shows only at run time, as an UnknownKey for a key that the table does contain.
    KeyResult result = KeyResult::UnknownKey;
    bool found = false;
    // Each field has its own type, hence the `auto`, which compiles storeNumber() once per field
    // type. The member has to be taken by reference, or the write would go to a copy instead of
    // the caller's parameters.
    walk([&](const char *name, auto &member, unsigned) {
        // A visitor cannot stop the walk, so the flag makes the remaining calls return at once
        // after the first match. A second field of the same name would be left alone, and the
        // result of the first one is kept.
        if (found || std::strcmp(name, entry.fieldName()) != 0)
            return;
        found = true;
        result = storeNumber(member, entry.kind, value, range);
    });
    return result;
}

} // namespace

// Gives the first entry of the constant table, for callers that list the keys. The table has no
// closing marker, so it has to be read together with parameterKeyCount(). The entries live as long
// as the program, and the caller must not free them.
const ParameterKey *parameterKeys()
{
    return kKeys;
}

// Taken from the array itself, so rows can be added to or removed from kKeys without a count to
// keep in step.
std::size_t parameterKeyCount()
{
    return std::size(kKeys);
}

// Searches the table from the top for an entry with both this type and this key, and returns null
// if there is none. Both are compared because key texts repeat across types: "speedFactor" stands
// for the field of that name in type 4, for "speedEx" in type 46 and for "gSpeed" in type 48. The
// pointer leads into the constant table and stays valid.
const ParameterKey *findParameterKey(AnimationType type, const QString &key)
{
    // Converted once before the loop, because the table holds narrow strings and the search may
    // pass several hundred rows.
    const QByteArray utf8 = key.toUtf8();
    for (const ParameterKey &entry : kKeys) {
        // The comparison is exact, including case, and it looks at the key, not at the field name.
        // For type 2, "UpRadius" is found while "upRadius", the name of the field itself, is not.
        // The entry must be bound by reference, since its address is returned.
        if (entry.type == type && utf8 == entry.key)
            return &entry;
    }
    return nullptr;
}

// Converts a float to a whole number, limited to what a qint32 can hold. For NaN or an infinity it
// returns false and leaves *out as it was, so a caller may pass the live field directly.
bool toIntField(float value, qint32 *out)
{
    if (!std::isfinite(value))
        return false;
    // The clamp runs in double, which holds both limits exactly. As a float the upper one,
    // 2147483647, would round up to 2147483648, and casting that is undefined. So 1e10 becomes
    // 2147483647, while 2.9 gives 2 and -2.9 gives -2.
    const double clamped = std::clamp(double(value), double(std::numeric_limits<qint32>::min()),
                                      double(std::numeric_limits<qint32>::max()));
    *out = static_cast<qint32>(clamped); // truncates toward zero
    return true;
}

// Reads a controller value as on or off: on strictly above one half, so 0.51 is true while 0.5, 0
// and negative numbers are false. As storeNumber() passes the member itself as `out`, a failed
// call must not touch it.
bool toBoolField(float value, bool *out)
{
    // Without this test NaN would count as off and positive infinity as on, because the comparison
    // below gives a plain answer for both.
    if (!std::isfinite(value))
        return false;
    *out = value > 0.5f;
    return true;
}

// Applies one key to the parameters of the type that params currently has; the same key may be
// unknown once the type changes. The checks run in a fixed order, so the result names the first
// obstacle: UnknownKey for a key the table lacks, Rejected for a non-finite value, NoRange when
// the lookup has no limits for the field. For type 41, "randomColorOnReset" leads to the field
// "randomColor", and with a value of 1 and a range present that field becomes true.
KeyResult applyParameterKey(AnimationParams &params, const QString &key, float value,
                            const RangeLookup &rangeOf)
{
    const ParameterKey *entry = findParameterKey(params.type, key);
    if (!entry)
        return KeyResult::UnknownKey;
    // Placed before the lookup so that rangeOf is not called for a value that cannot be stored. A
    // non-finite value for an unknown key has already been answered with UnknownKey.
    if (!std::isfinite(value))
        return KeyResult::Rejected;
    // The lookup is asked by field name, not by key: for type 26 and the key "RaindropDiameter" it
    // receives "raindropDiameter". An empty rangeOf counts as having no range, and the test keeps
    // it from being called.
    const std::optional<ValueRange> range =
        rangeOf ? rangeOf(params.type, entry->fieldName()) : std::nullopt;
    // Without limits nothing is stored, since a number from outside would otherwise reach the
    // field unbounded. This holds for Bool entries too, although their conversion never reads the
    // range, so the lookup has to return some range for on/off fields as well.
    if (!range)
        return KeyResult::NoRange;
    // The video fields are handled before the switch because their walker is a free function in
    // this file, and only the fields listed there can be reached.
    if (params.type == kVideoType) {
        return storeByName(
            [&](auto &&visitor) { forEachVideoField(params.videoParams, visitor); }, *entry,
            value, *range);
    }
    switch (params.type) {
// Makes one case per settings struct: `typeNumber` becomes the case label and `member` the name of
// the struct inside params, whose forEachField() serves as the walk. `Stem` is part of the list's
// shape and is not used here. The type numbers in the list must differ, as a repeated one would be
// a duplicate case label and fail to compile. Each case returns, so none falls into the next.
#define ILO_OSC_STORE(typeNumber, Stem, member)                                                    \
    case typeNumber:                                                                               \
        return storeByName([&](auto &&visitor) { params.member.forEachField(visitor); }, *entry, \
                           value, *range);
        // The list macro expands the case above for each of its entries, so a struct added to the
        // list is covered here without further code. Its keys still need rows in kKeys, because
        // the search there comes first.
        ILO_FOR_EACH_SETTINGS(ILO_OSC_STORE)
#undef ILO_OSC_STORE
    default:
        // Reached when the table has a key for a type that the list of settings structs does not
        // name. The answer is the same as for a missing key, and params stays unchanged.
        return KeyResult::UnknownKey;
    }
}

} // namespace ilo::osc
