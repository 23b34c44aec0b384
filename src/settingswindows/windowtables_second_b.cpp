// The second set of windows, continued: Metaballs to Rainbow.

#include "secondsetstyles.h"
#include "stylesheet.h"
#include "tableentry.h"

namespace ilo::settingswindows {

namespace {

// Builds one table entry per animation window, from Metaballs to Rainbow, and hands the set out
// through secondSetWindowsB(). Each builder starts a description for its settings type S, pushes
// its controls as rows, and ends by moving the description into tableEntry(). A row ties its label
// to a field through a pointer to member, so a renamed field stops the build instead of leaving a
// dead control. This helper gives the slider windows a common start; S cannot be deduced from two
// strings, so callers name it. The builders share no state and can be changed one at a time.
template<class S> WindowDescription<S> plainSliderWindow(const char *className, const char *title)
{
    WindowDescription<S> w;
    // Callers pass string literals, which live as long as the program, so the pointer stays valid
    // however long the description is kept.
    w.className = className;
    // Read as Latin-1, so a title with characters outside that set would come out garbled. Unlike
    // the row labels, the titles carry no translation marker here.
    w.windowTitle = QString::fromLatin1(title);
    w.layout = Layout::SliderRows;
    // Covers the base look and sliders only. A window with other controls has to change the list
    // after the call: neonTunnel() appends to it, while neuroPulse(), pulseSphere() and
    // quantumSingularity() assign a new one.
    w.style = rulesOf({baseRules(), sliderRules()});
    return w;
}

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for the translation tools, so
// labels are still untranslated when the entry is built. A later lookup needs the same context,
// AnimationSettings, and the same spelling, colon included.
SettingsWindowEntry metaballs()
{
    using S = MetaballsSettings;
    auto w = plainSliderWindow<S>("MetaballsSettingsWindow", "Metaballs Settings");
    // With a scale of 1 and the whole-number format 'd', position and value are the same: the
    // slider runs from 2 to 50, and the text 15 belongs to position 15.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Blob Count:"), &S::blobCount, 2, 50, 1, 'd', 0, QStringLiteral("15")));
    // Sliders move in whole numbers, so the range counts positions and 100 is the scale: 10 to 500
    // stands for 0.10 to 5.00, and the text 1.00 belongs to position 100. Change range, scale and
    // text together.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Threshold:"), &S::threshold, 10, 500, 100, 'f', 2, QStringLiteral("1.00")));
    // The move gives up the contents of w, so every row and style change has to come before this
    // line.
    return tableEntry(std::move(w));
}

// Two whole-number counts at scale 1. The minimums of 1 layer and 3 petals mean that neither
// slider can set zero or a negative count.
SettingsWindowEntry mysticMandala()
{
    using S = MysticMandalaSettings;
    auto w = plainSliderWindow<S>("MysticMandalaSettingsWindow", "Mystic Mandala Settings");
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Layers:"), &S::layers, 1, 20, 1, 'd', 0, QStringLiteral("8")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Petals:"), &S::petals, 3, 30, 1, 'd', 0, QStringLiteral("6")));
    return tableEntry(std::move(w));
}

// A cell window takes its rules as an argument of cellWindow(), so unlike the slider windows above
// it needs no style change afterwards.
SettingsWindowEntry neonHorizon()
{
    using S = NeonHorizonSettings;
    auto w = cellWindow<S>("NeonHorizonSettingsWindow", "Neon Horizon Settings", 2,
                           outlinedWideSliderRules());
    // The step is counted from the current value, not from zero: from the minimum 0.1 the arrows
    // give 1.1, 2.1 and so on, and a step past 10 stops at 10. Values in between have to be typed.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pulsation Speed:"), &S::pulsationSpeed, 0.1, 10, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 1, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Neon Line Z:"), &S::neonLineZ, -1000, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Neon Line Y:"), &S::neonLineY, -1000, 1000, 1));
    // X-Min and X-Max have the same range, and each box limits only its own field; nothing in this
    // description compares the two.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Neon X-Min:"), &S::neonXMin, -5000, 5000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Neon X-Max:"), &S::neonXMax, -5000, 5000, 1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Neon Pen Width:"), &S::neonPenWidth, 1, 100));
    // Zero is a valid choice here, so readers of this field have to accept a frame without new
    // particles.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "New Particles/Frame:"), &S::numNewParticlesPerFrame, 0, 100));
    // No order is kept between the two speeds.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Particle Speed (Min-Max):"), &S::minParticleSpeed, 1, 500, 1)
                         .as(Place::PairFirst));
    // The second half of a pair has an empty label, because the PairFirst row pushed just before
    // it names both boxes. Keep the two rows next to each other and in this order.
    w.rows.push_back(doubleSpinBox(QString(), &S::maxParticleSpeed, 1, 500, 1).as(Place::PairSecond));
    return tableEntry(std::move(w));
}

SettingsWindowEntry neonTunnel()
{
    using S = NeonTunnelSettings;
    auto w = plainSliderWindow<S>("NeonTunnelSettingsWindow", "Neon Tunnel Settings");
    // Appended to the helper's list, so the base and slider rules stay in force. In a Qt style
    // sheet the later of two equally specific rules wins, so its place at the end matters.
    w.style << QStringLiteral("QPushButton { border: 1px solid rgb(240, 130, 32); border-radius: 3px; }");
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Ring Count:"), &S::ringCount, 2, 50, 1, 'd', 0, QStringLiteral("10")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Segment Count:"), &S::segmentCount, 3, 40, 1, 'd', 0, QStringLiteral("12")));
    // The scale is 1, so each position is one whole unit; the 'f' format with one decimal only
    // changes how it reads, as in 250.0 for position 250.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "FOV Base:"), &S::fovBase, 50, 500, 1, 'f', 1, QStringLiteral("250.0")));
    return tableEntry(std::move(w));
}

SettingsWindowEntry neuroPulse()
{
    using S = NeuroPulseSettings;
    auto w = plainSliderWindow<S>("NeuroPulseSettingsWindow", "Neuro Pulse Settings");
    // Assigning drops the rules set by plainSliderWindow(), so the base and slider rules are
    // listed again next to those for the check box. Leaving them out would lose them for this
    // window.
    w.style = rulesOf({baseRules(), checkBoxRules(), sliderRules()});
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Node Count:"), &S::nodeCount, 10, 200, 1, 'd', 0, QStringLiteral("60")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Connection Dist:"), &S::connectionDistance, 50, 400, 1, 'f', 1, QStringLiteral("150.0")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pulse Enabled"), &S::pulseEnabled));
    return tableEntry(std::move(w));
}

SettingsWindowEntry nightSky()
{
    using S = NightSkySettings;
    auto w = cellWindow<S>("NightSkySettingsWindow", "Night Sky Settings", 3, standardRules());
    w.bottomColumnStretch = 2;
    // No order is kept between the lower and upper limits.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Star Number:"), &S::starNumber, 1, 1000));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Lower Radius:"), &S::lowerRadiusLimit, 1, 50));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Upper Radius:"), &S::upperRadiusLimit, 1, 50));
    // Both on-times are in milliseconds, so 100 to 10000 covers a tenth of a second up to ten
    // seconds.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Lower On-Time (ms):"), &S::lowerOnTime, 100, 10000));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Upper On-Time (ms):"), &S::upperOnTime, 100, 10000));
    // Minimum and step are both 0.01, which fits the two decimals a Qt double spin box has by
    // default, so no withDecimals() call is needed.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rising Speed:"), &S::risingSpeed, 0.01, 5, 0.01));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Falling Speed:"), &S::fallingSpeed, 0.01, 5, 0.01));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColorState).bottom(0, 1));
    return tableEntry(std::move(w));
}

SettingsWindowEntry pie()
{
    using S = PieSettings;
    // The check box is the only row, so base and check box rules are enough. A spin box added here
    // would also need spinBoxRules().
    auto w = cellWindow<S>("PieSettingsWindow", "Pie Settings", 3,
                           rulesOf({baseRules(), checkBoxRules()}));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomize));
    return tableEntry(std::move(w));
}

SettingsWindowEntry plasma()
{
    using S = PlasmaSettings;
    auto w = cellWindow<S>("PlasmaSettingsWindow", "Plasma Settings", 3, standardRules());
    // The small speeds show three decimals, so that the minimum and one step can be seen.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Smooth Quantity:"), &S::smoothQuantity, 0.01, 1, 0.01));
    // The decimals limit the stored number as well as the display: a Qt double spin box rounds to
    // them, so with two decimals a typed 0.004 would turn into 0.00.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Transition Speed:"), &S::transitionSpeed, 0.001, 0.1, 0.001)
                         .withDecimals(3));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed:"), &S::rotationSpeed, 0.001, 0.1, 0.001)
                         .withDecimals(3));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Saturation Boost:"), &S::saturationBoost, 0.1, 3, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Value Boost:"), &S::valueBoost, 0.1, 3, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dir. Change Speed:"), &S::directionChangeSpeed, 0.001, 0.1, 0.001)
                         .withDecimals(3));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random State"), &S::randomState).bottom(0, 2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry polyhedronRainfall()
{
    using S = PolyhedronRainfallSettings;
    auto w = cellWindow<S>("PolyhedronRainfallSettingsWindow", "Polyhedron Rainfall Settings", 2,
                           standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Polyhedrons:"), &S::numPoly, 1, 200));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 100, 2000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Polyhedron Size:"), &S::polySize, 1, 100, 1));
    // One label serves both fall speeds. Each box has the range 0.1 to 20 by itself, so the first
    // can be set above the second.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Fall Speed (Min-Max):"), &S::minFallSpeed, 0.1, 20, 1)
                         .as(Place::PairFirst));
    w.rows.push_back(doubleSpinBox(QString(), &S::maxFallSpeed, 0.1, 20, 1).as(Place::PairSecond));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed (Min-Max):"), &S::minRotationSpeed, 0, 0.5, 1)
                         .as(Place::PairFirst));
    w.rows.push_back(doubleSpinBox(QString(), &S::maxRotationSpeed, 0, 0.5, 1).as(Place::PairSecond));
    // The range takes in both 0 and 360, which are the same hue on a colour circle measured in
    // degrees.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Start:"), &S::dynamicHueStart, 0, 360, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Factor:"), &S::dynamicHuePosFactor, 0, 2, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Base Color"), &S::useBaseColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry psychedelicPolygonWave()
{
    using S = PsychedelicPolygonWaveSettings;
    auto w = cellWindow<S>("PsychedelicPolygonWaveSettingsWindow",
                           "Psychedelic Polygon Wave Settings", 2, standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Segment Length:"), &S::segment_length, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Y Step:"), &S::y_step, 1, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pen Width:"), &S::penWidth, 1, 20));
    // Amplitude and hue speed may be 0, while the two frequencies below start at 1, so a frequency
    // of zero cannot be entered.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::amplitude, 0, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "X Frequency:"), &S::x_freq, 1, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Y Frequency:"), &S::y_freq, 1, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Hue Speed:"), &S::hueSpeed, 0, 200, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Wave Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry pulsatingCrystals()
{
    using S = PulsatingCrystalsSettings;
    auto w = cellWindow<S>("PulsatingCrystalsSettingsWindow", "Pulsating Crystals Settings", 2,
                           standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Crystals:"), &S::numCrystals, 1, 500));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pulsation Speed:"), &S::pulsationSpeed, 0.1, 20, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pulsation Amplitude:"), &S::pulsationAmplitude, 0, 50, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Hue Speed:"), &S::hueSpeed, 0, 200, 1));
    // The pair works with whole-number boxes just as with real ones; only the row function
    // differs, following the type of the field.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base Radius (Min-Max):"), &S::minBaseRadius, 1, 100)
                         .as(Place::PairFirst));
    w.rows.push_back(spinBox(QString(), &S::maxBaseRadius, 1, 100).as(Place::PairSecond));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Start:"), &S::dynamicHueStart, 0, 360, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Index Factor:"), &S::dynamicHueIndexFactor, 0, 50, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Crystal Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry pulseSphere()
{
    using S = PulseSphereSettings;
    auto w = plainSliderWindow<S>("PulseSphereSettingsWindow", "Pulse Sphere Settings");
    // Replaces the helper's list, since this window also has a combo box and uses the teal button
    // rules. Base and slider rules have to be named again.
    w.style = rulesOf({baseRules(), comboBoxRules(), sliderRules(), tealButtonRules()});
    // Positions 10 to 500 stand for 0.10 to 5.00. The closing text is a literal that the 'f', 2
    // format does not produce: it reads 1.2 and belongs to position 120.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Max Radius:"), &S::maxRadius, 10, 500, 100, 'f', 2, QStringLiteral("1.2")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness:"), &S::thickness, 1, 200, 100, 'f', 2, QStringLiteral("0.4")));
    // AxisRow overrides the place the combo box would otherwise get. Both windows with this row in
    // this set take their choices from axisItems(), so a change there reaches both.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Axis Direction:"), &S::direction, axisItems())
                         .as(Place::AxisRow));
    return tableEntry(std::move(w));
}

SettingsWindowEntry quantumSingularity()
{
    using S = QuantumSingularitySettings;
    auto w = plainSliderWindow<S>("QuantumSingularitySettingsWindow", "Quantum Singularity Settings");
    // One call stands in for the whole list set by the helper, so this window's look depends on
    // volumeRules() alone.
    w.style = volumeRules();
    // Two scales meet in this window: the radius divides by 100, so 10 to 300 means 0.10 to 3.00,
    // while the particle count below uses positions as they are and may be 0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Event Horizon Radius:"), &S::eventHorizonRadius, 10, 300, 100, 'f', 2, QStringLiteral("1.0")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Particle Count:"), &S::particleCount, 0, 300, 1, 'd', 0, QStringLiteral("50")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Random Colors"), &S::useRandomColors));
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Axis Direction:"), &S::direction, axisItems())
                         .as(Place::AxisRow));
    return tableEntry(std::move(w));
}

// All the fields are whole numbers with a minimum of 1, so no box here can set a count, length,
// thickness or speed to zero.
SettingsWindowEntry radarCircle()
{
    using S = RadarCircleSettings;
    auto w = cellWindow<S>("RadarCircleSettingsWindow", "Radar Circle Settings", 3, standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Beams:"), &S::beamNumb, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Circles:"), &S::intermediateCircleNumb, 1, 20));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base Radius:"), &S::baseRadius, 1, 2000));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Beam Length:"), &S::beamLength, 1, 20));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Beam Thickness:"), &S::beamThickness, 1, 20));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Circle Thickness:"), &S::circleThickness, 1, 20));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed:"), &S::rotationSpeed, 1, 100));
    return tableEntry(std::move(w));
}

SettingsWindowEntry rain()
{
    using S = RainSettings;
    auto w = cellWindow<S>("RainSettingsWindow", "Rain Settings", 3, standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Raindrop Diameter:"), &S::raindropDiameter, 1, 20));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rainfall Intensity:"), &S::rainfall_intensity, 1, 200));
    // The upper limit is pushed before the lower one, so it comes first in the row list. The two
    // are separate rows, not a pair, and nothing here compares them.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Upper Velocity:"), &S::upper_velocity, 1, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Lower Velocity:"), &S::lower_velocity, 1, 200));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor).bottom(0, 0));
    return tableEntry(std::move(w));
}

SettingsWindowEntry rainbow()
{
    using S = RainbowSettings;
    // No check box rules are listed, as the window has no check box; adding one means adding
    // checkBoxRules() as well.
    auto w = cellWindow<S>("RainbowSettingsWindow", "Rainbow Settings", 3,
                           rulesOf({baseRules(), spinBoxRules(), buttonRules()}));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Column Width:"), &S::columnWidth, 1, 100));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Scroll Speed:"), &S::scrollSpeed, 0.1, 50, 0.1));
    // Three decimals, so that the minimum, one step and the default 0.005 can be seen.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Smoothness:"), &S::smoothness, 0.001, 1, 0.001)
                         .withDecimals(3));
    return tableEntry(std::move(w));
}

} // namespace

// The builders are local to this source file, so this function is the only way to reach their
// windows. Each call builds all the descriptions again.
SettingsWindowTable secondSetWindowsB()
{
    // A new builder has to be named here too, or its window compiles but never reaches the table.
    // The order follows the window names alphabetically.
    return {metaballs(), mysticMandala(), neonHorizon(), neonTunnel(), neuroPulse(), nightSky(),
            pie(), plasma(), polyhedronRainfall(), psychedelicPolygonWave(), pulsatingCrystals(),
            pulseSphere(), quantumSingularity(), radarCircle(), rain(), rainbow()};
}

} // namespace ilo::settingswindows
