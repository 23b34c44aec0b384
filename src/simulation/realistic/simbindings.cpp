/*
 * Converts between slider positions and parameter values, and builds the table that describes the
 * panel's blocks. value() and raw() undo each other up to rounding; exact() combines them so that
 * a value lying between two positions survives. SimParamTable creates its rows once, on the first
 * call to rows(), and row() finds a block by counting through them. A block's number is therefore
 * nothing but its place in build(), with section headings left out.
 */
#include "simbindings.h"

#include <algorithm>
#include <cmath>

// Only the parameter of the chosen law is kept; the other is set to a neutral 1. A divisor of zero
// or less also becomes 1, which makes position and value equal.
SimBindingMath SimBindingMath::make(bool squareLaw, double range, double divisor)
{
    SimBindingMath math;
    math.squareLaw = squareLaw;
    math.squareLawRange = squareLaw ? range : 1.0;
    math.divisor = (squareLaw || divisor <= 0.0) ? 1.0 : divisor;
    return math;
}

// Square law: position 224 of 1000 with range 100000 gives 0.224² × 100000 = 5017.6. Linear:
// position 220 with divisor 100 gives 2.2. The position is not limited here, so one beyond the
// maximum yields a value beyond the range.
double SimBindingMath::value(int position, int maximum) const
{
    // Raising the maximum to at least 1 prevents a division by zero for an empty slider. Being a
    // double, m also keeps position / m from becoming an integer division.
    const double m = std::max(1, maximum);
    if (squareLaw) {
        const double t = position / m;
        return t * t * squareLawRange;
    }
    // The fields are public and may have been set without make(), so the divisor is checked again
    // before use.
    return position / (divisor > 0.0 ? divisor : 1.0);
}

// The inverse of value(). For 5000 with range 100000 and maximum 1000: 5000 / 100000 = 0.05, its
// root is 0.2236, times 1000 is 223.6, which rounds to position 224.
int SimBindingMath::raw(double v, int maximum) const
{
    const double m = std::max(1, maximum);
    if (squareLaw) {
        const double r = squareLawRange > 0.0 ? squareLawRange : 1.0;
        // The clamp keeps a negative value away from the square root and ends the result at the
        // maximum, so this branch stays within 0..maximum whatever v is. The linear branch below
        // has no such limit.
        return int(std::round(m * std::sqrt(std::clamp(v / r, 0.0, 1.0))));
    }
    // Rounding matters as well as scaling: 0.29 × 100 comes out just under 29 in binary floating
    // point, and a plain cast would give 28.
    return int(std::round((divisor > 0.0 ? divisor : 1.0) * v));
}

// Rounding to a position loses detail, so a loaded 5000 would read back as 5017.6 from position
// 224. While the slider stands at 224 the 5000 is returned untouched; once it moves to 225 the
// result is that position's own 5062.5.
double SimBindingMath::exact(double v, int position, int minimum, int maximum) const
{
    // The clamp lets a value outside the slider's span survive too: with divisor 10 and maximum
    // 1000, a v of 120 maps to 1200, is held at 1000, and is returned as 120 while the slider
    // stands at its end. minimum must not exceed maximum, as std::clamp requires.
    const int p = std::clamp(raw(v, maximum), minimum, maximum);
    return p == position ? v : value(position, maximum);
}

// Uses the same curve as value(), but the arithmetic stays in float, so the two can differ in the
// last digits. Position 245 of 1000 with scale 10 gives about 0.60.
float SimBindingMath::viewSquare(int position, int maximum, float scale)
{
    const float t = float(position) / float(std::max(1, maximum));
    return t * t * scale;
}

namespace SimParamTable {

// The tests leave 9 to 12 for the last return, so a depth of 10 shows as 12 and 13 already shows
// as 16. Zero and negative depths end up at 8.
int grayscaleDepthFor(int bitDepth)
{
    if (bitDepth > 12)
        return 16;
    if (bitDepth < 9)
        return 8;
    return 12;
}

namespace {

// A heading keeps the default numbers of SimParamRow, which carry no meaning for it. Its kind is
// what makes row() pass over it.
SimParamRow section(const char *caption)
{
    SimParamRow r;
    r.kind = SimParamRow::Section;
    r.caption = caption;
    return r;
}

// `rangeOrDivisor` is read according to `squareLaw`: with Sq it is the value at the maximum
// position, with Lin the number of positions per unit. minimum, maximum and start are positions,
// not values. The row stores the text pointers without copying, so the strings must outlive it, as
// literals do.
SimParamRow slider(SimParamRow::Kind kind, const char *caption, int minimum, int maximum,
                   bool squareLaw, double rangeOrDivisor, int decimals, double step,
                   const char *suffix, int start, const char *info)
{
    SimParamRow r;
    r.kind = kind;
    r.caption = caption;
    r.minimum = minimum;
    r.maximum = maximum;
    r.squareLaw = squareLaw;
    r.range = squareLaw ? rangeOrDivisor : 1.0;
    r.divisor = squareLaw ? 1.0 : rangeOrDivisor;
    r.decimals = decimals;
    r.step = step;
    r.suffix = suffix;
    r.start = start;
    r.info = info;
    return r;
}

// Serves combo boxes and the check box alike. The row carries no list of items and no starting
// choice, and its slider fields stay at their defaults.
SimParamRow choice(SimParamRow::Kind kind, const char *caption, const char *info)
{
    SimParamRow r;
    r.kind = kind;
    r.caption = caption;
    r.info = info;
    return r;
}

constexpr auto P = SimParamRow::Param;
constexpr auto D = SimParamRow::Direct;
constexpr auto C = SimParamRow::Combo;
// Names for the bare bool handed to slider(), which also decides how the number right after it is
// understood; swapping one for the other changes the meaning of both.
constexpr bool Sq = true;
constexpr bool Lin = false;

// The order of the entries is part of the contract: inserting, removing or moving a block
// renumbers those after it for callers of row(). QT_TRANSLATE_NOOP only marks a literal for
// translation and returns it unchanged, so the table holds source texts that still need
// translating in the "SimulationWindow" context.
QList<SimParamRow> build()
{
    QList<SimParamRow> t;
    t << section(QT_TRANSLATE_NOOP("SimulationWindow", "EMITTERS & DRIVER"));
    // With divisor 1 the position is the temperature in kelvin itself.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "W Chip CCT"),
                1500, 10000, Lin, 1, 0, 50, "K", 6500,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Colour temperature of the fixture's white chip. The patch's W channel "
                    "(computed with the project's White Channel settings, exactly like the DMX "
                    "output) is rendered with this chip."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "CW Chip CCT"),
                1500, 10000, Lin, 1, 0, 50, "K", 6500,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Cool white chip of a Dynamic White / RGBCCT fixture, driven by the patch's CW "
                    "channel."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "WW Chip CCT"),
                1500, 10000, Lin, 1, 0, 50, "K", 2700,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Warm white chip of a Dynamic White / RGBCCT fixture, driven by the patch's WW "
                    "channel."));
    t << choice(C, QT_TRANSLATE_NOOP("SimulationWindow", "3-ch Personality White"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Used only for LEDs that the patch drives with R, G, B alone: how the "
                    "fixture's own processor derives its W chip (e.g. Veyra Sword 3-ch Smart "
                    "White, or another maker's automatic white)."));
    // Positions 50 to 300 over 100 give exponents from 0.50 to 3.00; the start of 220 is 2.20.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "DMX → Light Curve (γ)"),
                50, 300, Lin, 100, 2, 0.05, "", 220,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Dimming curve of the driver IC / fixture: light = (DMX/255)^γ. 1.0 = linear "
                    "PWM IC driven directly (WS2811, WS2812B, SK6812 without controller gamma) - "
                    "mid tones look washed out on site. 2.2 = internal or controller gamma "
                    "(TM512AC, 16-bit fixtures)."));
    // grayscaleDepthFor() gives the item that stands for a depth with no entry of its own, such as
    // 10 or 14 bits.
    t << choice(C, QT_TRANSLATE_NOOP("SimulationWindow", "Grayscale Depth"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Output resolution of the driver IC. With a gamma curve, 8-bit ICs crush and "
                    "step the lowest levels during slow fades; 12/16-bit ICs dim smoothly."));
    t << section(QT_TRANSLATE_NOOP("SimulationWindow", "OPTICS"));
    t << choice(C, QT_TRANSLATE_NOOP("SimulationWindow", "LED Type"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Point source (dot, node, flood) or continuous linear source (tube, strip, "
                    "neon)."));
    t << choice(C, QT_TRANSLATE_NOOP("SimulationWindow", "Optical Mode"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Direct view: the camera sees the diffuser (media facades, contour). Wash / "
                    "graze: the camera sees the light on the wall; the beam, setback and photo of "
                    "the facade decide the result."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Smooth Effect"),
                0, 100, Lin, 100, 2, 0.01, "", 50,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Softens wash / graze light distribution and its fade into empty areas. "
                    "Surface colour and texture come from the facade photo. Higher values give a "
                    "gentler falloff."));
    t << choice(C, QT_TRANSLATE_NOOP("SimulationWindow", "Diffuser / Cover"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Clear covers show the individual chips as sharp points with strong lens "
                    "flare; opal and round covers merge them into a homogeneous neon line with a "
                    "wide soft glow."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "LED Chips per Pixel"),
                1, 24, Lin, 1, 0, 1, "", 1,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Physical chips inside one addressable pixel (e.g. Veyra Sword Tube 100x4 = 4, "
                    "24 V WS2814 = 6). Visible as separate points behind clear covers."));
    // The square law spends most of the travel on small distances: the middle position 500 gives
    // 500 mm, a quarter of the 2000 mm range. Position 0 gives exactly 0, which the text uses for
    // "unknown".
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Pixel Pitch"),
                0, 1000, Sq, 2000, 1, 1, " mm", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Distance between pixel centres. Also sets the real-world scale of wash / "
                    "graze light on the facade and the run length for voltage drop. 0 = unknown "
                    "(100 mm)."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Luminance"),
                0, 1000, Sq, 100000, 0, 100, " cd/m²", 224,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Direct-view luminance of one pixel at full white (cd/m², nits). 5000 nits = "
                    "the classic simulation's 10 W look. Media facades need 1000-2000 nits for "
                    "daylight visibility."));
    // Start 183 is the position nearest to 1000 lm: 0.183² × 30000 = 1004.7.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Luminous Flux / Pixel"),
                0, 1000, Sq, 30000, 0, 10, " lm", 183,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Total light of one pixel at full white. With the beam angles it sets the peak "
                    "intensity and the illuminance on the wall (inverse-square law)."));
    // Ten positions per degree: the slider runs from 0.5° to 180° and starts at 120°.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Beam Angle H"),
                5, 1800, Lin, 10, 1, 0.5, "°", 1200,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Horizontal 50 % beam angle (across the aim direction)."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Beam Angle V"),
                5, 1800, Lin, 10, 1, 0.5, "°", 1200,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Vertical 50 % beam angle (along the aim direction). 10° × 60° = typical "
                    "grazer."));
    // The lowest ratio is 1.10, which keeps the field angle wider than the beam angle. At the
    // starting 1.80 a 60° beam has a 108° field.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Beam Edge (field / beam)"),
                110, 400, Lin, 100, 2, 0.05, "", 180,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Ratio of the 10 % field angle to the 50 % beam angle. Small = sharp spot "
                    "edge, large = soft volume fill."));
    // Start 55 gives 0.055² × 100000 = 302.5 mm, the position closest to 300 mm, while the far end
    // reaches 100 m.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Wall Setback"),
                0, 1000, Sq, 100000, 0, 10, " mm", 55,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Distance of the optical axis from the facade. Grazers 50-300 mm, washers "
                    "0.5-1.5 m, floods many metres."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Tilt towards Wall"),
                0, 900, Lin, 10, 1, 0.5, "°", 150,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Angle between the beam axis and the wall plane (mounting + internal optic "
                    "tilt, e.g. 5° for the VerUzez graze lens). 90° = aimed straight at the wall."));
    // The slider ends at 359.0°, so "up" has the single position 0 and no second one at 360°.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Aim Direction"),
                0, 3590, Lin, 10, 0, 5, "°", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Direction of the light on the image: 0° up (fixture at the base), 180° down "
                    "(fixture at the parapet), 90° / 270° sideways."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Diffuser Transm."),
                10, 1000, Lin, 10, 1, 1, "%", 600,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Share of the light the diffuser spreads into the soft glow around the core."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Visual Core Size"),
                10, 2000, Lin, 10, 1, 0.1, "%", 480,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Visual scale of the bare LED chip inside the physical diffuser."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Halo Spread"),
                0, 600, Lin, 10, 1, 0.5, " px", 150,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Physical halo radius in scene units. Identical for every LED and independent "
                    "of Core Size, matching the classic simulation's uniform glow."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Light Uniformity"),
                0, 1000, Lin, 10, 1, 1, "%", 1000,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "100% = every LED emits with the same reference footprint (homogeneous, "
                    "classic behaviour). 0% = each LED scales with its own patch geometry."));
    t << section(QT_TRANSLATE_NOOP("SimulationWindow", "ELECTRICAL & ENVIRONMENT"));
    t << choice(C, QT_TRANSLATE_NOOP("SimulationWindow", "Power Feed"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Constant-voltage strips lose voltage along the run. Blue and green chips (Vf "
                    "≈ 3.1 V) fade before red (Vf ≈ 2 V), so white turns orange at the far end. "
                    "Each patch fixture is treated as one run."));
    // The one Check row. It goes through choice() because, like a combo, it needs only a caption
    // and an explanation, and it counts as a numbered block.
    t << choice(SimParamRow::Check,
                QT_TRANSLATE_NOOP("SimulationWindow", "Simulate data line refresh limit"),
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Holds frames at the maximum refresh rate of the longest SPI pixel chain: FPS "
                    "= 1 / (N · bits / data rate + reset). Shows the stutter you would see on site."));
    // Positions -400 to 800 mean -40.0 to 80.0 °C. The scale has to be linear, since squaring a
    // position would lose its sign.
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Ambient Temp (°C)"),
                -400, 800, Lin, 10, 1, 0.5, "°C", 250,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Red and amber (AlInGaP) chips lose far more light with heat than green and "
                    "blue (InGaN): hot nights shift colours towards cyan, cold nights towards red. "
                    "Above the fixture's rated Ta it throttles."));
    // A divisor below 1 makes a position worth more than one unit: 1 / 0.01 = 100 hours each, so
    // the maximum of 1000 stands for 100000 hours and a value of 50000 maps back to position 500.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Operating Age"),
                0, 1000, Lin, 0.01, 0, 1000, " h", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Lumen maintenance: output falls to 70 % at the fixture's L70 lifetime."));
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Chip-to-chip Deviation"),
                0, 100, Lin, 10, 1, 0.5, " %", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Brightness and colour tolerance between individual LED chips (P31), fixed per "
                    "LED. Uncalibrated strips vary by 3-5 %, calibrated fixtures by about 0.5 %. "
                    "Set 0 to make every LED identical."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Surface Dirt"),
                0, 1000, Lin, 10, 1, 1, "%", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Amount of light-blocking dirt or scratches on the diffuser surface."));
    t << section(QT_TRANSLATE_NOOP("SimulationWindow", "CAMERA"));
    // A thousand positions per unit: the start of 1200 is a multiplier of 1.200, and the lowest
    // setting is 0.010, not zero.
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Exposure"),
                10, 4000, Lin, 1000, 3, 0.05, "", 1200,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Global camera exposure multiplier for the ACES tonemapper."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Camera White Balance"),
                2000, 10000, Lin, 1, 0, 50, "K", 6500,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Colour temperature of the image. 6500 K = neutral daylight. Raising the value "
                    "cools the image gradually towards blue; lowering it warms the image towards "
                    "orange."));
    // Position 0 maps to exactly 0 ms, the "human eye" setting. A 20 ms shutter lands on position
    // 632, since the root of 20 / 50 is 0.632.
    t << slider(P, QT_TRANSLATE_NOOP("SimulationWindow", "Camera Shutter"),
                0, 1000, Sq, 50, 2, 0.1, " ms", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "0 = human eye. With a shutter time, low PWM refresh rates (WS2812B 400 Hz) "
                    "show rolling bands on camera, while 16 kHz ICs stay clean."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Highlight Bleach"),
                0, 1000, Lin, 10, 1, 1, "%", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "How much over-exposed cores burn out to white. 0% keeps the original "
                    "animation hue intact even at high luminance."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Black Level"),
                0, 200, Lin, 1, 0, 1, "", 115,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Artificial darkening level of the background image."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Gamma"),
                100, 500, Lin, 100, 2, 0.05, "", 220,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Display gamma correction (2.2 is standard for linear sRGB)."));
    // Start 245 gives 0.245² × 10, about 0.60; the result grows with the square of the travel, so
    // doubling the position makes it four times as large.
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Bloom / Atmos"),
                0, 1000, Sq, 10, 2, 0.01, "", 245,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Intensity of the HDR light scattering and environmental lens flare."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Diffraction Glare"),
                0, 1000, Sq, 100, 1, 0.5, "%", 332,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Intensity of directional light streaks caused by lens diffraction. Stronger "
                    "for clear covers."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Sensor Noise"),
                0, 1000, Sq, 50, 1, 0.5, "%", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Signed, shadow-weighted sensor grain."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Chromatic Aberr."),
                0, 1000, Sq, 10, 2, 0.05, "", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Color fringing effect at the edges of the camera lens."));
    // Start 592 is about 35 %: 0.592² × 100 = 35.05.
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Vignette"),
                0, 1000, Sq, 100, 1, 1, "%", 592,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Darkening of the image corners simulating lens light falloff."));
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Lens Distortion"),
                0, 1000, Sq, 100, 1, 1, "%", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Barrel/pincushion distortion of the camera lens."));
    // The maximum of 990 means 99.0 %, so the slider cannot select a full 100 %.
    t << slider(D, QT_TRANSLATE_NOOP("SimulationWindow", "Persistence"),
                0, 990, Lin, 10, 1, 1, "%", 0,
                QT_TRANSLATE_NOOP(
                    "SimulationWindow",
                    "Phosphor/retinal persistence trail for moving light sources."));
    return t;
}

} // namespace

// The local static is built on the first call, and C++ makes that initialisation happen once even
// with several threads. The table then stays unchanged until the program ends, so references and
// row pointers into it remain valid.
const QList<SimParamRow> &rows()
{
    static const QList<SimParamRow> table = build();
    return table;
}

// Numbers start at 1 and differ from list indexes: row(7) is "LED Type", which sits at index 8
// behind two headings. Zero, negative and too large numbers match nothing and give null, so
// callers must check. The pointer refers into the shared table and must not be deleted.
const SimParamRow *row(int number)
{
    int n = 0;
    for (const SimParamRow &r : rows()) {
        if (r.kind == SimParamRow::Section)
            continue;
        // Counting happens after the section test, so headings use up no number.
        if (++n == number)
            return &r;
    }
    return nullptr;
}

} // namespace SimParamTable
