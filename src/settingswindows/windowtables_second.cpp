// The second set of windows: Drizzling to Mandala (2D, 3D, basic and audio animations whose
// windows are plain tables).

#include "secondsetstyles.h"
#include "stylesheet.h"
#include "tableentry.h"

namespace ilo::settingswindows {

namespace {

// Lays its eight rows out in two columns with the standard style. Each row binds one field of S
// through a member pointer, and tableEntry then hides the struct type behind the common entry.
SettingsWindowEntry drizzling()
{
    using S = DrizzlingSettings;
    WindowDescription<S> w;
    w.className = "DrizzlingSettingsWindow";
    w.windowTitle = QStringLiteral("Drizzling Settings");
    w.columns = 2;
    w.style = standardRules();
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Clouds:"), &S::numClouds, 1, 200));
    // Stepping adds 1 to the present value and stops at the limits: from 0.1 it goes to 1.1, 2.1
    // and on to 9.1, then to 10. Going down from 10 gives whole numbers until the minimum of 0.1
    // is reached.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Cloud Speed:"), &S::cloudSpeed, 0.1, 10, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base Cloud Size:"), &S::baseCloudSize, 1, 100, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Size Variation:"), &S::sizeVariation, 0, 5, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Min Size Scale:"), &S::minSizeScale, 0.1, 5, 1));
    // The hue start is in degrees here, 0 to 360. The Flow window has a field of the same name
    // that runs from 0 to 1, so values cannot be carried over between the two.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Start:"), &S::dynamicHueStart, 0, 360, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Factor:"), &S::dynamicHuePosFactor, 0, 1, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Cloud Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

// Whole-number and decimal rows are mixed according to the field. Star size and line count may be
// 0, while the number of stars and both speeds have minimums above zero.
SettingsWindowEntry enhancedSpace()
{
    using S = EnhancedSpaceSettings;
    WindowDescription<S> w;
    w.className = "EnhancedSpaceSettingsWindow";
    w.windowTitle = QStringLiteral("Enhanced Space Settings");
    w.style = outlinedWideSliderRules();
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Stars:"), &S::numStars, 1, 10000));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Star Size:"), &S::starSize, 0, 20));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Star Speed:"), &S::starSpeed, 0.1, 20, 0.1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Lines:"), &S::numLines, 0, 100));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Speed:"), &S::lineExpansionSpeed, 0.1, 10, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 1, 1000, 1));
    // Both depth limits stay positive: Max Z starts at 1 and Min Z at 0.1, so neither control can
    // be set to zero.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Z:"), &S::maxZ, 1, 10000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Min Z:"), &S::minZ, 0.1, 1000, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors (Line)"), &S::randomLineColors));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Reverse Line Direction"), &S::reverseLines));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Dynamic Star Color"), &S::useDynamicStarColor));
    return tableEntry(std::move(w));
}

// The period is counted in frames, and its minimum of 1 keeps zero out of the struct. The check
// box takes the full width instead of one cell.
SettingsWindowEntry flash2()
{
    using S = Flash2Settings;
    WindowDescription<S> w;
    w.className = "Flash2SettingsWindow";
    w.windowTitle = QStringLiteral("Flash 2 Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules()});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Period (Frames):"), &S::period, 1, 1000));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomize).fullWidth(2));
    return tableEntry(std::move(w));
}

// The hue start and range are fractions from 0 to 1 with a step of 0.01, unlike the degrees used
// by Drizzling. Rows without withDecimals keep the default number of decimals, which is enough for
// a step of 0.01 but not for the 0.001 of the two factors.
SettingsWindowEntry flow()
{
    using S = FlowSettings;
    WindowDescription<S> w;
    w.className = "FlowSettingsWindow";
    w.windowTitle = QStringLiteral("Flow Settings");
    w.columns = 2;
    w.style = standardRules();
    // Three decimals, so that the minimum and one step can be seen.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "X Factor:"), &S::x_factor, 0.001, 0.5, 0.001)
                         .withDecimals(3));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Y Factor:"), &S::y_factor, 0.001, 0.5, 0.001)
                         .withDecimals(3));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Noise Amount:"), &S::noiseAmount, 0, 5, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Start:"), &S::dynamicHueStart, 0, 1, 0.01));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dyn. Hue Range:"), &S::dynamicHueRange, 0, 1, 0.01));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Color Theme (Color 1/2)"), &S::useFixedColorTheme));
    return tableEntry(std::move(w));
}

// Combines combo boxes, spin boxes, a slider and a check box in one grid. The shared slider rules
// are adapted first, and only then is the style put together, because it includes the adapted
// list.
SettingsWindowEntry gradientColor()
{
    using S = GradientColorSettings;
    WindowDescription<S> w;
    w.className = "GradientColorSettingsWindow";
    w.windowTitle = QStringLiteral("Gradient Color Settings");
    QStringList narrowed;
    for (const QString &rule : sliderRules()) {
        // Works on a copy, since replace changes the string in place and the loop variable is a
        // constant reference.
        QString r = rule;
        // Adds an object name to each selector, so QSlider::handle becomes
        // QSlider#gradientSize::handle. The rules then match only a slider whose object name is
        // gradientSize; renaming that object would silently drop the styling.
        r.replace(QStringLiteral("QSlider"), QStringLiteral("QSlider#gradientSize"));
        // The handle margin changes from -6px to -4px. The search is for this exact text: if the
        // shared rule is written with other spacing or another number, replace finds nothing and
        // leaves the rule as it was, without an error.
        r.replace(QStringLiteral("margin-top: -6px; margin-bottom: -6px;"),
                  QStringLiteral("margin-top: -4px; margin-bottom: -4px;"));
        narrowed << r;
    }
    w.style = rulesOf({baseRules(), comboBoxRules(), spinBoxRules(), checkBoxRules(), narrowed});
    // The position in this list is what counts, not the text: Bottom is 0, Top 1, Left 2 and Right
    // 3. Reordering the items would change the meaning of values already stored.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Alignment:"), &S::alignment,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "Bottom"), QT_TRANSLATE_NOOP("AnimationSettings", "Top"),
                               QT_TRANSLATE_NOOP("AnimationSettings", "Left"), QT_TRANSLATE_NOOP("AnimationSettings", "Right")}));
    // Index 1 ("Wavy") is true, every other index false.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Gradient Type:"), &S::gradientType,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "Flat"), QT_TRANSLATE_NOOP("AnimationSettings", "Wavy")}));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Wave Lower Limit:"), &S::lowerLimit, 0, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Wave Upper Limit:"), &S::upperLimit, 0, 200, 1));
    // A slider normally belongs to the slider-row layout. This window uses the grid, so the row is
    // explicitly placed in a cell. The scale of 1 means that the position is the value itself,
    // from 3 to 1024.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Gradient Size:"), &S::gradientSize, 3, 1024, 1, 'd')
                         .as(Place::Cell));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::changeColor).fullWidth(2));
    return tableEntry(std::move(w));
}

// Uses the slider-row layout, in which each slider comes with a value text. A QSlider holds only
// integers, so fractional fields are stored as a position divided by a scale.
SettingsWindowEntry helixSnake()
{
    using S = HelixSnakeSettings;
    WindowDescription<S> w;
    w.className = "HelixSnakeSettingsWindow";
    w.windowTitle = QStringLiteral("Helix Snake Settings");
    w.layout = Layout::SliderRows;
    w.stretchRow = 11;
    w.style = rulesOf({baseRules(), checkBoxRules(), comboBoxRules(), sliderRules(),
                       tealButtonRules()});
    // The arguments after the field are lowest position, highest position, scale, number format,
    // decimals and the text shown at first. With a scale of 1000 the positions 1 to 500 stand for
    // 0.001 to 0.500, and position 50 reads 0.050.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness:"), &S::thickness, 1, 500, 1000, 'f', 3, QStringLiteral("0.050")));
    // A scale of 10 gives 0.1 to 20.0 here, and position 22 reads 2.2. Changing the scale alone
    // would change the range too, so the limits have to be adapted with it.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Height:"), &S::height, 1, 200, 10, 'f', 1, QStringLiteral("2.2")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Base Radius:"), &S::baseRadius, 1, 100, 10, 'f', 1, QStringLiteral("0.8")));
    // The lowest position is 10, not 1, so the smallest number of turns is 10 / 10 = 1.0; the
    // largest is 50.0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Turns:"), &S::turns, 10, 500, 10, 'f', 1, QStringLiteral("6.0")));
    // The choices come from axisItems(), which Liquid Magma uses as well, so a change in their
    // order affects both windows. AxisRow places the combo box as a row of its own among the
    // sliders.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Axis Direction:"), &S::direction, axisItems())
                         .as(Place::AxisRow));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Rainbow"), &S::useRainbow));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Enable Snow Effect"), &S::enableSnow));
    // A count needs no fraction, so the scale is 1, the format is 'd' and the precision is 0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Snow Count:"), &S::snowCount, 10, 500, 1, 'd', 0, QStringLiteral("100")));
    return tableEntry(std::move(w));
}

// All three fields are whole numbers and use a scale of 1, so position and value are the same.
// With only sliders present, the base and slider rules are all the style needs.
SettingsWindowEntry hive()
{
    using S = HiveSettings;
    WindowDescription<S> w;
    w.className = "HiveSettingsWindow";
    w.windowTitle = QStringLiteral("Hive Settings");
    w.layout = Layout::SliderRows;
    w.style = rulesOf({baseRules(), sliderRules()});
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Hex Size:"), &S::hexSize, 10, 100, 1, 'd', 0, QStringLiteral("35")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Gap:"), &S::gap, 0, 20, 1, 'd', 0, QStringLiteral("4")));
    // The ratio is kept as a percentage from 0 to 100, not as a fraction; code that needs a share
    // has to divide by 100.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Active Ratio (%):"), &S::activeRatio, 0, 100, 1, 'd', 0, QStringLiteral("30")));
    return tableEntry(std::move(w));
}

// Keeps the default layout, so both sliders are placed in cells, and the style comes from
// swingRules(). No initial text is passed for them, unlike the sliders in the slider-row windows.
SettingsWindowEntry horizontalSwing()
{
    using S = HorizontalSwingSettings;
    WindowDescription<S> w;
    w.className = "HorizontalSwingSettingsWindow";
    w.windowTitle = QStringLiteral("Horizontal Swing Settings");
    w.style = swingRules();
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Tail Length:"), &S::tailLength, 0, 100, 1, 'd').as(Place::Cell));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Line Width:"), &S::lineWidth, 1, 50, 1, 'd').as(Place::Cell));
    // The order of the items defines the stored choice: Both is 0, Left Only 1 and Right Only 2.
    // New choices belong at the end, so that existing values keep their meaning.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Direction:"), &S::currentDirection,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "Both"), QT_TRANSLATE_NOOP("AnimationSettings", "Left Only"),
                               QT_TRANSLATE_NOOP("AnimationSettings", "Right Only")}));
    return tableEntry(std::move(w));
}

// Two sliders in the slider-row layout. The star count cannot go below 50, so the effect always
// has some stars when it is set from here.
SettingsWindowEntry hyperspaceTunnel()
{
    using S = HyperspaceTunnelSettings;
    WindowDescription<S> w;
    w.className = "HyperspaceTunnelSettingsWindow";
    w.windowTitle = QStringLiteral("Hyperspace Tunnel Settings");
    w.layout = Layout::SliderRows;
    w.style = rulesOf({baseRules(), sliderRules()});
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Star Count:"), &S::starCount, 50, 2000, 1, 'd', 0, QStringLiteral("500")));
    // The scale is 1, so the slider moves in whole steps even though the text shows one decimal,
    // as in 100.0. The range stops at 170, short of the 180 degrees at which a flat perspective
    // projection has no finite value.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "FOV:"), &S::fov, 30, 170, 1, 'f', 1, QStringLiteral("100.0")));
    return tableEntry(std::move(w));
}

// Both sliders use a scale of 100, giving two decimals of resolution from integer positions. The
// check box and the axis choice follow them as rows of the same layout.
SettingsWindowEntry liquidMagma()
{
    using S = LiquidMagmaSettings;
    WindowDescription<S> w;
    w.className = "LiquidMagmaSettingsWindow";
    w.windowTitle = QStringLiteral("Liquid Magma Settings");
    w.layout = Layout::SliderRows;
    w.style = volumeRules();
    // Positions 10 to 200 stand for 0.10 to 2.00, so viscosity cannot reach zero. Heat in the next
    // row can, as its positions start at 0 and end at 300, which is 3.00.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Viscosity:"), &S::viscosity, 10, 200, 100, 'f', 2, QStringLiteral("0.5")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Heat Level:"), &S::heat, 0, 300, 100, 'f', 2, QStringLiteral("1.0")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Random Colors"), &S::useRandomColors));
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Axis Direction:"), &S::direction, axisItems())
                         .as(Place::AxisRow));
    return tableEntry(std::move(w));
}

// A two-column grid with the standard style. Both time factors may be 0, while the angle and
// radius factors stay above zero.
SettingsWindowEntry mandala()
{
    using S = MandalaSettings;
    WindowDescription<S> w;
    w.className = "MandalaSettingsWindow";
    w.windowTitle = QStringLiteral("Mandala Settings");
    w.columns = 2;
    w.style = standardRules();
    // An integer spin box cannot show a fraction, so truncated() marks how a value that is not
    // whole is to be brought to one; this is the only row in these windows that asks for it.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Angle Factor:"), &S::angle_factor, 1, 50).truncated());
    // Three decimals, so that the minimum and one step can be seen.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Radius Factor:"), &S::radius_factor, 0.001, 1, 0.005)
                         .withDecimals(3));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Time-Angle Factor:"), &S::time_angle_factor, 0, 20, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Time-Radius Factor:"), &S::time_radius_factor, 0, 20, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Custom Palette (Color 1/2)"), &S::useCustomPalette));
    return tableEntry(std::move(w));
}

} // namespace

// Hands out the eleven windows of this set in the order listed. The builders are visible only
// inside this source file, so this list is their one way out, and each call builds the entries
// afresh.
SettingsWindowTable secondSetWindows()
{
    // The builders take no arguments and share no state, so the order of the calls affects only
    // the order of the table.
    return {drizzling(), enhancedSpace(), flash2(), flow(), gradientColor(), helixSnake(),
            hive(), horizontalSwing(), hyperspaceTunnel(), liquidMagma(), mandala()};
}

} // namespace ilo::settingswindows
