/*
 * Holds the rules by which preset files fill a settings field whose key is missing or unusable,
 * and the lookups over them. The search goes from the special to the general: exception() is asked
 * for the type and key, and a null answer means that the type's row from policy() applies.
 * presetFileRules() ties the constant tables together with their lengths; a RuleSet only points at
 * its arrays, so they must outlive it. Keys are matched by exact text, so a renamed settings field
 * loses its exception unless the row is renamed too.
 */
#include "keyrules.h"

#include <cstring>
#include <iterator>

namespace ilo::settingsjson {

namespace {

// Per type: the fallback of its plain fields and the rule of its colours.
constexpr TypePolicy kPresetPolicies[] = {
    {2, Policy::Zero, ColourRule::Colour}, // Ball
    {3, Policy::Zero, ColourRule::Colour}, // Bubbles
    {4, Policy::Zero, ColourRule::Colour}, // BrightnessPulse
    {5, Policy::Kept, ColourRule::ColourAbsentKept}, // CandleFire
    {6, Policy::Zero, ColourRule::Colour}, // ColorBreath
    {7, Policy::Kept, ColourRule::ColourAbsentKept}, // ColorfulStars
    {8, Policy::Zero, ColourRule::Colour}, // CrossLine
    {9, Policy::Kept, ColourRule::ColourAbsentKept}, // Drizzling
    {10, Policy::Kept, ColourRule::ColourAbsentKept}, // EnhancedSpace
    {11, Policy::Zero, ColourRule::Colour}, // HorizontalSwing
    {12, Policy::Zero, ColourRule::Colour}, // VerticalSwing
    {13, Policy::Kept, ColourRule::ColourAbsentKept}, // Flow
    {14, Policy::Zero, ColourRule::ColourAbsentKept}, // FractalDreamscape
    {15, Policy::Zero, ColourRule::Colour}, // GradientColor
    {18, Policy::Kept, ColourRule::ColourAbsentKept}, // Mandala
    {19, Policy::Kept, ColourRule::ColourAbsentKept}, // NeonHorizon
    {20, Policy::Zero, ColourRule::Colour}, // NightSky
    {21, Policy::Zero, ColourRule::Colour}, // Plasma
    {22, Policy::Kept, ColourRule::ColourAbsentKept}, // PolyhedronRainfall
    {23, Policy::Kept, ColourRule::ColourAbsentKept}, // PsychedelicPolygonWave
    {24, Policy::Kept, ColourRule::ColourAbsentKept}, // PulsatingCrystals
    {25, Policy::Zero, ColourRule::Colour}, // RadarCircle
    {26, Policy::Zero, ColourRule::Colour}, // Rain
    {27, Policy::Zero, ColourRule::Colour}, // Rainbow
    {28, Policy::Kept, ColourRule::ColourAbsentKept}, // RotatingSpiral
    {29, Policy::Kept, ColourRule::Colour}, // SimpleColor
    {30, Policy::Zero, ColourRule::Colour}, // SlidingLine
    {31, Policy::Kept, ColourRule::Colour}, // SlidingText
    {32, Policy::Kept, ColourRule::ColourAbsentKept}, // SpaceBeams
    {33, Policy::Kept, ColourRule::ColourAbsentKept}, // StarfieldsTunnel
    {34, Policy::Kept, ColourRule::ColourAbsentKept}, // Strings
    {35, Policy::Kept, ColourRule::ColourAbsentKept}, // SwirlingVortex
    {36, Policy::Zero, ColourRule::ColourAbsentKept}, // Torus
    {37, Policy::Zero, ColourRule::ColourAbsentKept}, // TwistRipple
    {38, Policy::Kept, ColourRule::Colour}, // VibrantCloudSpace
    {39, Policy::Kept, ColourRule::ColourAbsentKept}, // VibrantNeon
    {40, Policy::Zero, ColourRule::Colour}, // HallowRectangle
    {42, Policy::Zero, ColourRule::Colour}, // Circle
    {43, Policy::Zero, ColourRule::Colour}, // Flash2
    {44, Policy::Zero, ColourRule::Colour}, // Pie
    {45, Policy::Zero, ColourRule::Colour}, // Snake
    {46, Policy::Zero, ColourRule::Colour}, // Square
    {47, Policy::Zero, ColourRule::Colour}, // TwoSwings
    {48, Policy::Zero, ColourRule::Colour}, // RotatingLine
    {49, Policy::Zero, ColourRule::Colour}, // Starbust
    {50, Policy::Zero, ColourRule::Colour}, // BouncingThings
    {51, Policy::Zero, ColourRule::Colour}, // ColorWipe
    {52, Policy::Kept, ColourRule::ColourOrKept}, // Apartment
    {53, Policy::Kept, ColourRule::ColourOrKept}, // Hoop
    {54, Policy::Kept, ColourRule::ColourOrKept}, // MirrorCross
    {55, Policy::Kept, ColourRule::ColourOrKept}, // Tunnel
    {56, Policy::Kept, ColourRule::ColourOrKept}, // HorizontalStrip
    {57, Policy::Kept, ColourRule::ColourOrKept}, // Illusion
    {58, Policy::Kept, ColourRule::ColourOrKept}, // SpiralSwirl
    {59, Policy::Kept, ColourRule::ColourOrKept}, // MovingPoints
    {60, Policy::Kept, ColourRule::ColourOrKept}, // SpiderWeb
    {61, Policy::Zero, ColourRule::Colour}, // BiometricEye
    {62, Policy::Zero, ColourRule::Colour}, // NeonTunnel
    {63, Policy::Zero, ColourRule::Colour}, // Cityscape
    {64, Policy::Zero, ColourRule::Colour}, // DiscoBall
    {65, Policy::Zero, ColourRule::ColourAbsentKept}, // WaveLayers
    {66, Policy::Zero, ColourRule::Colour}, // Galaxy
    {67, Policy::Zero, ColourRule::Colour}, // Fireworks
    {68, Policy::Zero, ColourRule::Colour}, // NeuroPulse
    {69, Policy::Zero, ColourRule::Colour}, // CosmicVortex
    {70, Policy::Zero, ColourRule::Colour}, // RetroWave
    {71, Policy::Zero, ColourRule::Colour}, // Metaballs
    {72, Policy::Zero, ColourRule::Colour}, // HyperspaceTunnel
    {73, Policy::Zero, ColourRule::Colour}, // AudioBlob
    {74, Policy::Zero, ColourRule::Colour}, // MysticMandala
    {75, Policy::Zero, ColourRule::Colour}, // PulseReactor
    {76, Policy::Zero, ColourRule::Colour}, // Chromaflow
    {77, Policy::Zero, ColourRule::Colour}, // Hive
    {78, Policy::Zero, ColourRule::Colour}, // HelixSnake
    {79, Policy::Zero, ColourRule::Colour}, // PulseSphere
    {80, Policy::Zero, ColourRule::Colour}, // WavePlane
    {81, Policy::Zero, ColourRule::Colour}, // EtherealAurora
    {82, Policy::Zero, ColourRule::Colour}, // QuantumSingularity
    {83, Policy::Zero, ColourRule::Colour}, // BioNeural
    {84, Policy::Zero, ColourRule::Colour}, // LiquidMagma
    {85, Policy::Zero, ColourRule::Colour}, // CyberRain
    {86, Policy::Zero, ColourRule::Colour}, // BarChart
    {87, Policy::Zero, ColourRule::Colour}, // BassCircle
    {88, Policy::Zero, ColourRule::Colour}, // Waveform
    {89, Policy::Zero, ColourRule::Colour}, // Particles
    {90, Policy::Zero, ColourRule::ColourAbsentKept}, // NeonHeart
    {91, Policy::Zero, ColourRule::Colour}, // NeonWave
    {92, Policy::Zero, ColourRule::ColourAbsentKept}, // NeonPrism
    {93, Policy::Zero, ColourRule::ColourAbsentKept}, // CircularEQ
    {94, Policy::Kept, ColourRule::Colour}, // KineticSpiralRose
    {95, Policy::Kept, ColourRule::Colour}, // Tiles
    {96, Policy::Kept, ColourRule::Colour}, // PlaneWave
    {97, Policy::Kept, ColourRule::Colour}, // Radial
    {98, Policy::Kept, ColourRule::Colour}, // Domino
    {99, Policy::Kept, ColourRule::Colour}, // Perlin
    {100, Policy::Kept, ColourRule::Colour}, // Heartbeat
    {101, Policy::Kept, ColourRule::Colour}, // DNA
    {102, Policy::Kept, ColourRule::Colour}, // Radar
    {103, Policy::Kept, ColourRule::Colour}, // Ripple
    {104, Policy::Kept, ColourRule::Colour}, // Vortex
    {105, Policy::Kept, ColourRule::Colour}, // ShockWave
    {106, Policy::Kept, ColourRule::Colour}, // Lissajous
    {107, Policy::Kept, ColourRule::Colour}, // Tsunami
    {108, Policy::Kept, ColourRule::Colour}, // Firefly
    {109, Policy::Kept, ColourRule::Colour}, // Crystallize
    {110, Policy::Kept, ColourRule::Colour}, // CyberPlexus
    {111, Policy::Kept, ColourRule::Colour}, // KaleidoScope
    {112, Policy::Kept, ColourRule::Colour}, // PingPong
    {113, Policy::Kept, ColourRule::Colour}, // PendulumWave
    {114, Policy::Kept, ColourRule::Colour}, // FlowField
    {115, Policy::Kept, ColourRule::Colour}, // GravityWells
    {116, Policy::Kept, ColourRule::Colour}, // Harmonograph
    {117, Policy::Kept, ColourRule::Colour}, // OrganicMonochrome
};

// The keys that read differently from their type's policy.
constexpr KeyException kPresetExceptions[] = {
    {4, kept("transitionDuration")},
    {5, fixed("animationSpeed", "2.0")},
    {5, zero("useBaseColor")},
    {7, fixed("animationSpeed", "1.0")},
    {7, fixed("starSpeed", "3.0")},
    {7, zero("useDynamicStarColor")},
    {7, fixed("useRandomStarSize", "true")},
    {9, fixed("animationSpeed", "1.0")},
    {9, fixed("cloudSpeed", "1.0")},
    {9, zero("useFixedColor")},
    {10, fixed("animationSpeed", "1.0")},
    {10, fixed("starSpeed", "3.0")},
    {10, fixed("lineExpansionSpeed", "1.0")},
    {10, zero("useDynamicStarColor")},
    {11, fixed("animationSpeed", "1.0")},
    {11, fixed("tailLength", "15")},
    {11, fixed("lineWidth", "20.0")},
    {11, colourIfPresent("bgColor")},
    {12, fixed("animationSpeed", "1.0")},
    {12, fixed("tailLength", "15")},
    {12, fixed("lineWidth", "20.0")},
    {13, fixed("animationSpeed", "1.0")},
    {13, zero("useFixedColorTheme")},
    {13, fixed("dynamicHueStart", "0.6")},
    {13, fixed("dynamicHueRange", "0.4")},
    {14, fixed("animationSpeed", "0.5")},
    {14, fixed("hueSpeed", "40.0")},
    {14, fixed("maxIter", "25")},
    {14, fixed("cRe_base", "-0.7")},
    {14, fixed("cRe_amp", "0.3")},
    {14, fixed("cRe_speed", "0.5")},
    {14, fixed("cIm_base", "0.27015")},
    {14, fixed("cIm_speed", "0.5")},
    {18, fixed("animationSpeed", "1.0")},
    {18, zero("useCustomPalette")},
    {19, fixed("animationSpeed", "1.0")},
    {19, fixed("pulsationSpeed", "3.0")},
    {19, fixed("minParticleSpeed", "50.0")},
    {19, fixed("maxParticleSpeed", "100.0")},
    {22, fixed("animationSpeed", "1.0")},
    {22, zero("useBaseColor")},
    {22, kept("focalLength").withAlias("focal")},
    {23, fixed("animationSpeed", "1.0")},
    {23, fixed("penWidth", "2")},
    {23, fixed("hueSpeed", "50.0")},
    {23, zero("useFixedColor")},
    {24, fixed("animationSpeed", "1.0")},
    {24, fixed("pulsationSpeed", "6.0")},
    {24, zero("useFixedColor")},
    {28, fixed("animationSpeed", "1.0")},
    {28, fixed("rotationSpeed", "2.0")},
    {28, fixed("penWidth", "2")},
    {28, zero("useFixedColor")},
    {31, zero("size")},
    {31, zero("text")},
    {31, zero("direction")},
    {31, zero("useFixedColor")},
    {31, zero("hueSpeed")},
    {32, fixed("animationSpeed", "1.0")},
    {32, fixed("beamSpeed", "4.0")},
    {32, zero("useDynamicBeamColor")},
    {33, fixed("animationSpeed", "1.0")},
    {33, zero("useFixedColor")},
    {33, fixed("starSize", "2")},
    {33, kept("starSpeed").withAlias("speed")},
    {33, kept("focalLength").withAlias("focal")},
    {34, fixed("animationSpeed", "1.0")},
    {34, fixed("expansionSpeed", "3.0")},
    {34, fixed("penWidth", "2")},
    {34, zero("useFixedColor")},
    {35, fixed("animationSpeed", "1.0")},
    {35, zero("useCustomPalette")},
    {36, onlyIfPresent("animationSpeed", "1.0")},
    {36, kept("penWidth")},
    {36, kept("lightAngleSpeed")},
    {37, fixed("animationSpeed", "1.0")},
    {37, fixed("useDynamicCellColor", "true")},
    {37, fixed("lightSpeed", "0.33")},
    {37, fixed("twistSpeed", "0.5")},
    {37, fixed("penWidth", "2").withAlias("pen_width")},
    {38, fixed("animationSpeed", "1.0")},
    {38, fixed("cloudSpeed", "2.0")},
    {38, colourIfPresent("bgColor1").withAlias("bgGraident1")},
    {38, colourIfPresent("bgColor2").withAlias("bgGradient2")},
    {38, keptIfAbsent("useDynamicCloudColor").withAlias("cloudColorState")},
    {38, colourIfPresent("cloudColor1").withAlias("cloudColor")},
    {38, colourIfPresent("cloudColor2")},
    {39, fixed("animationSpeed", "1.0")},
    {39, fixed("gridSpeed", "100.0")},
    {39, zero("rotationSpeedX")},
    {39, zero("rotationSpeedY")},
    {39, zero("rotationSpeedZ")},
    {39, zero("useDynamicCellColor")},
    {39, kept("nearClipPlane").withAlias("vanishZ")},
    {46, kept("randomize")},
    {51, fixed("speedFactor", "1.0")},
    {51, fixed("waitTime", "1.0")},
    {51, colourAbsentText("color", "#FFFFFF")},
    {51, fixed("layerCount", "3")},
    {51, keptIfAbsent("layers")},
    {61, colourAbsentKept("bgColor")},
    {64, keptIfAbsent("speedFactor").aliasKeepsWhenMistyped("rotationSpeed")},
    {66, colourAbsentKept("bgColor")},
    {67, colourAbsentKept("bgColor")},
    {68, colourAbsentKept("bgColor")},
    {69, colourAbsentKept("bgColor")},
    {71, colourAbsentKept("bgColor")},
    {72, colourAbsentKept("bgColor")},
    {73, colourAbsentKept("bgColor")},
    {74, colourAbsentKept("bgColor")},
    {86, colourAbsentKept("bgColor")},
    {87, colourAbsentKept("bgColor")},
    {88, colourAbsentKept("bgColor")},
    {89, colourAbsentKept("bgColor")},
    {90, zero("particleSize").withAlias("size")},
    {90, colour("heartColor").withAlias("baseColor")},
    {91, colourAbsentKept("bgColor")},
};

// Each object of Color Wipe's "layers" list starts from the layer defaults.
constexpr KeyRule kLayerRules[] = {
    colourAbsentText("color", "#FFFFFF"),
    zero("direction"),
    zero("randomDir"),
    fixed("waitTime", "1.0"),
};

} // namespace

// Finds a type's row by scanning from the front. The preset table has gaps: 16, 17, 41 and the
// numbers above 117 have no row and give null, so the result must be tested before use. For type 5
// the row says Kept and ColourAbsentKept: a missing number leaves the field as it was, and a
// missing colour keeps its shade with alpha 255. The pointer leads into the caller's table and is
// valid only as long as that table.
const TypePolicy *RuleSet::policy(AnimationType type) const
{
    // The type number is compared, not used as an index: type 2 sits at index 0, and because 16
    // and 17 are absent, type 18 sits at index 14.
    for (int i = 0; i < policyCount; ++i) {
        if (policies[i].type == type)
            return &policies[i];
    }
    return nullptr;
}

// Needs both the type and the key to match, since a key can read differently in two types:
// "bgColor" is colourIfPresent for type 11 but colourAbsentKept for type 61. Only the rule's main
// key is compared, not its alias: type 22 is found under "focalLength", while "focal" gives null
// and is known only through the returned rule. The key must not be null, because strcmp needs a
// valid string on both sides.
const KeyRule *RuleSet::exception(AnimationType type, const char *key) const
{
    // The type is tested first, so texts are compared only within one type's rows. Type 5 with
    // "useBaseColor" passes the row of type 4, fails on "animationSpeed" and stops at the third
    // row, whose zero rule makes a missing flag false although the policy of type 5 is Kept.
    for (int i = 0; i < exceptionCount; ++i) {
        if (exceptions[i].type == type && std::strcmp(exceptions[i].rule.key, key) == 0)
            return &exceptions[i].rule;
    }
    // Null is the ordinary answer, not an error. The policy then treats plain fields and colours
    // separately: for type 29 an unusable number is kept, while an unusable colour becomes
    // invalid.
    return nullptr;
}

// Looks up a key inside one object of the "layers" list. These names are separate from the
// exceptions of type 51: "waitTime" and "color" stand in both tables, and changing one rule leaves
// the other alone. With the preset rules a layer without "waitTime" gets 1.0, and one without
// "direction" gets zero. The key must not be null here either.
const KeyRule *RuleSet::layerRule(const char *key) const
{
    for (int i = 0; i < layerRuleCount; ++i) {
        if (std::strcmp(layerRules[i].key, key) == 0)
            return &layerRules[i];
    }
    return nullptr;
}

// Decides by the type number alone. The range covers the same types that have
// ColourRule::ColourOrKept in the preset policies, but no code links the two, so a change to one
// calls for a look at the other. Outside the range the written text holds no alpha, and a
// half-transparent colour reads back opaque.
bool writesColourAlpha(AnimationType type)
{
    // Both ends belong to the range: 51 and 61 are written as "#rrggbb", 52 and 60 as "#aarrggbb".
    return type >= 52 && type <= 60;
}

// A rule set can widen the choice but not narrow it: coloursWithAlpha adds alpha for every type,
// while false leaves the type number to decide, so 52 to 60 still get it. The rgbColours flag of a
// single KeyRule is not looked at here.
bool writesColourAlpha(const RuleSet &rules, AnimationType type)
{
    return rules.coloursWithAlpha || writesColourAlpha(type);
}

// Hands out one shared rule set. Its pointers lead to constant arrays with static storage, so
// rules found through it stay valid while the program runs, and several threads may read it at
// once because nothing changes it after construction.
const RuleSet &presetFileRules()
{
    // The values are matched to the RuleSet members by position, so reordering those members
    // breaks this list. std::size takes the lengths from the arrays, which lets a row be added
    // without an edit here. coloursWithAlpha is left out and stays false.
    static const RuleSet rules{kPresetPolicies, int(std::size(kPresetPolicies)),
                               kPresetExceptions, int(std::size(kPresetExceptions)),
                               kLayerRules, int(std::size(kLayerRules))};
    return rules;
}

} // namespace ilo::settingsjson
