// The second set of windows, continued: Retro Wave to Wave Plane (Simple Color, Sliding Lines and
// Sliding Text have windows of their own shape, windowtables_second_d.cpp).

#include "secondsetstyles.h"
#include "stylesheet.h"
#include "tableentry.h"

namespace ilo::settingswindows {

namespace {

// Builds the table entries for the windows from Retro Wave to Wave Plane and returns them together
// from secondSetWindowsC(). Each builder picks a slider or cell window for its settings type,
// gives it style rules, pushes rows bound to fields by pointer to member, and moves the result
// into tableEntry(). Row order is push order, and no builder depends on another. This helper holds
// the rule list shared by cell windows that have only spin boxes and check boxes; changing it
// restyles rotatingLine(), starbust(), twistRipple() and twoSwings() together.
QStringList plainCellRules() { return rulesOf({baseRules(), spinBoxRules(), checkBoxRules()}); }

SettingsWindowEntry retroWave()
{
    using S = RetroWaveSettings;
    // sliderWindow() takes the rules as an argument, so each slider window in this set states its
    // full list at the start and nothing has to be replaced later.
    auto w = sliderWindow<S>("RetroWaveSettingsWindow", "Retro Wave Settings",
                             rulesOf({baseRules(), sliderRules()}));
    // Scale 1 with the 'd' format makes position and value equal, so the text 20 belongs to
    // position 20 in a range of 5 to 50.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Lines:"), &S::gridLines, 5, 50, 1, 'd', 0, QStringLiteral("20")));
    return tableEntry(std::move(w));
}

// The Ring window is complete, though no side opens it.
SettingsWindowEntry ring()
{
    using S = RingSettings;
    // A local copy of the shared rules, from which this window picks its own selection. The
    // positions used below tie it to the order inside baseRules(): inserting or moving a rule
    // there changes what Ring gets, without any build error.
    QStringList frame = baseRules();
    // Takes entries 0, 1, 4 and 5 and leaves out 2 and 3, so baseRules() has to hold at least six.
    // at() returns a const reference, and replace() edits in place, so entry 4 is first copied
    // into a new QString. The search text must match exactly, leading space included; if it is not
    // found, the rule stays as it was and the alignment remains.
    QStringList style = {frame.at(0), frame.at(1),
                         QString(frame.at(4)).replace(QStringLiteral(" qproperty-alignment: 'AlignLeft';"), QString()),
                         frame.at(5)};
    // The list is returned by value, so the edit below stays in this window and leaves the spin
    // boxes of others alone.
    QStringList spin = spinBoxRules();
    // Only the first rule loses its minimum width. The list must not be empty, and as with the
    // alignment above, a different spelling in spinBoxRules() would make this a silent no-op.
    spin[0].replace(QStringLiteral(" min-width: 75px;"), QString());
    // Appends the rules one by one after the base rules, keeping the order the other windows use:
    // base, then spin box, then check box. Later rules win over earlier ones of equal weight.
    style += spin;
    style += checkBoxRules();
    auto w = cellWindow<S>("RingSettingsWindow", "Ring Settings", 2, style);
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ring Width:"), &S::ringWidth, 1, 100));
    // Steps of 0.5 start from the current value, so from the minimum the arrows give 0.6, 1.1 and
    // 1.6, not round halves.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Expansion Speed:"), &S::expansionSpeed, 0.1, 50, 0.5));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry rotatingLine()
{
    using S = RotatingLineSettings;
    auto w = cellWindow<S>("RotatingLineSettingsWindow", "Rotating Line Settings", 3, plainCellRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Thickness:"), &S::lineThickness, 1, 100));
    // Whole numbers only, from 1 to 90, so a step of zero or a negative one cannot be entered
    // here.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Step Angle:"), &S::stepAngle, 1, 90));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomize).fullWidth(2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry rotatingSpiral()
{
    using S = RotatingSpiralSettings;
    auto w = cellWindow<S>("RotatingSpiralSettingsWindow", "Rotating Spiral Settings", 2, standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Number of Arms:"), &S::numArms, 1, 50));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pen Width:"), &S::penWidth, 1, 20));
    // The range runs through zero, so the sign can change and a speed of 0 is allowed. Readers of
    // the field must accept both signs.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed:"), &S::rotationSpeed, -10, 10, 0.1));
    // Three decimals, so that the minimum and one step can be seen.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Radius Factor:"), &S::radius_factor, 0.001, 0.5, 0.001)
                         .withDecimals(3));
    // The label names the hue speed, yet the field is time_factor; search for the field name when
    // tracing its effect. Zero is allowed.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Time Factor (Hue Speed):"), &S::time_factor, 0, 200, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Spiral Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

// The fields are called sliderX and sliderY, but both are edited with spin boxes. Each is labelled
// as a percentage and limited to 1 to 100, so a grid step of zero cannot be set.
SettingsWindowEntry snake()
{
    using S = SnakeSettings;
    auto w = cellWindow<S>("SnakeSettingsWindow", "Snake Settings", 3,
                           rulesOf({baseRules(), spinBoxRules()}));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Step X (%):"), &S::sliderX, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Step Y (%):"), &S::sliderY, 1, 100));
    return tableEntry(std::move(w));
}

SettingsWindowEntry spaceBeams()
{
    using S = SpaceBeamsSettings;
    auto w = cellWindow<S>("SpaceBeamsSettingsWindow", "Space Beams Settings", 2,
                           outlinedWideSliderRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Beams:"), &S::numBeams, 1, 1000));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Beam Speed:"), &S::beamSpeed, 0.1, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 1, 1000, 1));
    // Max Z and Min Z are separate rows with different ranges, 1 to 10000 and 0.1 to 1000. These
    // overlap, and nothing in this description keeps the minimum below the maximum.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Z:"), &S::maxZ, 1, 10000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Min Z:"), &S::minZ, 0.1, 1000, 1));
    // A pair takes two rows: this one carries the label for both, and the next has an empty label
    // and PairSecond. A row pushed between them would split the pair.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Length (Min-Max):"), &S::minLength, 1, 500).as(Place::PairFirst));
    w.rows.push_back(spinBox(QString(), &S::maxLength, 1, 500).as(Place::PairSecond));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness (Min-Max):"), &S::minThickness, 1, 50).as(Place::PairFirst));
    w.rows.push_back(spinBox(QString(), &S::maxThickness, 1, 50).as(Place::PairSecond));
    // The label says Random Colors, while the field behind it is useDynamicBeamColor.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::useDynamicBeamColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry square()
{
    using S = SquareSettings;
    // This window mixes three kinds of control, so all three rule lists are added to the base.
    // Dropping one would leave its controls without those rules.
    auto w = cellWindow<S>("SquareSettingsWindow", "Square Settings", 3,
                           rulesOf({baseRules(), comboBoxRules(), spinBoxRules(), checkBoxRules()}));
    // The marked texts are plain literals turned into QString, so the list holds the untranslated
    // words. It is shared by the Tile X and Tile Y boxes below, which keeps their choices and
    // order equal.
    const QStringList tiles = {QT_TRANSLATE_NOOP("AnimationSettings", "None"), QT_TRANSLATE_NOOP("AnimationSettings", "Repeat"), QT_TRANSLATE_NOOP("AnimationSettings", "Mirror")};
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &S::count, 1, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pen Width:"), &S::penWidth, 1, 100));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spawn Sec:"), &S::spawnSec, 0.1, 60, 0.1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Init Size:"), &S::initialSize, 1, 500));
    // The range has to begin at 0, because the label gives 0 the meaning Auto; with a minimum of 1
    // that choice would be out of reach.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Size (0=Auto):"), &S::maxSize, 0, 5000));
    // Zoom may be negative, zero or positive. From 0, one arrow press moves it to 0.1 or to -0.1.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Zoom Step:"), &S::zoom, -5, 5, 0.1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Blur Radius:"), &S::blurRadius, 0, 100));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Growth Force:"), &S::force, 0.1, 20, 0.1));
    // Wave Force writes to force2 and may be 0, while Growth Force above writes to force and
    // cannot go below 0.1.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Wave Force:"), &S::force2, 0, 20, 0.1));
    // Both rotation rows allow a full turn either way, in steps of one. The offset and the speed
    // are separate fields, so setting one to 0 leaves the other as it is.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotate Offset:"), &S::rotateDeg, -360, 360, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotate Speed:"), &S::rotateSpeedDeg, -360, 360, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pos X Offset:"), &S::posX, -2000, 2000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pos Y Offset:"), &S::posY, -2000, 2000, 1));
    // Two choices written in place, since no other row needs them. The braces form the list of
    // items, and each word is marked for translation on its own.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Color Mode:"), &S::colorMode,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "Normal"), QT_TRANSLATE_NOOP("AnimationSettings", "Gradient")}));
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Tile X:"), &S::tileX, tiles));
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Tile Y:"), &S::tileY, tiles));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomize).fullWidth(2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry starbust()
{
    using S = StarbustSettings;
    auto w = cellWindow<S>("StarbustSettingsWindow", "Starbust Settings", 3, plainCellRules());
    // Count and Step share the range 1 to 360, and each is limited alone, so a step larger than
    // the count can be entered.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &S::count, 1, 360));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Step:"), &S::step, 1, 360));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Rays:"), &S::numRays, 1, 100));
    // A ratio between 0 and 1, both ends included. The step of 0.05 gives twenty steps over the
    // range and needs two decimals to be shown.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "White Ratio:"), &S::whiteRatio, 0, 1, 0.05));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Blur Radius:"), &S::blurRadius, 0, 100));
    // The four force rows share one range and step and may all be 0. Each writes to its own field,
    // so one can be changed without touching the others.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Force:"), &S::force, 0, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Force White:"), &S::forceWhite, 0, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Force Black:"), &S::forceBlack, 0, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Force 2:"), &S::force2, 0, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pos X:"), &S::posX, -2000, 2000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pos Y:"), &S::posY, -2000, 2000, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomize).fullWidth(2));
    return tableEntry(std::move(w));
}

// This window mixes field types: stars and star size are whole numbers, while speed, focal length
// and depth are real. The row function follows the field, except for the depth.
SettingsWindowEntry starfieldsTunnel()
{
    using S = StarfieldsTunnelSettings;
    auto w = cellWindow<S>("StarfieldsTunnelSettingsWindow", "Starfields Tunnel Settings", 2, standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Stars:"), &S::numStars, 10, 5000));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Star Speed:"), &S::starSpeed, 0.1, 100, 1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Star Size:"), &S::starSize, 1, 100));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 10, 2000, 1));
    // Whole numbers over a real field: 250.7 shows 250 and is kept until the box changes.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Depth:"), &S::maxDepth, 100, 10000).truncated());
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Star Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry strings()
{
    using S = StringsSettings;
    auto w = cellWindow<S>("StringsSettingsWindow", "Strings Settings", 2, standardRules());
    // The percentage starts at 1, so spawning can be made rare but not switched off from this
    // window.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spawn Chance (%):"), &S::spawn_chance_percent, 1, 100));
    // Measured in frames, not in time: at 50 frames per second, a lifespan of 100 frames lasts two
    // seconds, and at 25 it lasts four.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Lifespan (Frames):"), &S::lifespan_frames, 10, 500));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pen Width:"), &S::penWidth, 1, 20));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Expansion Speed:"), &S::expansionSpeed, 0.1, 20, 0.1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Firework Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

// The three factors may each be 0. Their upper limits differ, 50, 200 and 100, so copying one row
// for another needs its range checked too.
SettingsWindowEntry swirlingVortex()
{
    using S = SwirlingVortexSettings;
    auto w = cellWindow<S>("SwirlingVortexSettingsWindow", "Swirling Vortex Settings", 2, standardRules());
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Angle Factor:"), &S::angle_factor, 0, 50, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Swirl Factor:"), &S::swirl_factor, 0, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Time Factor (Hue Speed):"), &S::time_factor, 0, 100, 1));
    // The check box only stores the choice in useCustomPalette; the two colours named in its label
    // are not edited by any row here.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Custom Palette (Color 1/2)"), &S::useCustomPalette));
    return tableEntry(std::move(w));
}

SettingsWindowEntry torus()
{
    using S = TorusSettings;
    // The window has spin boxes only, so no check box rules are listed. A check box added later
    // needs checkBoxRules() as well.
    auto w = cellWindow<S>("TorusSettingsWindow", "Torus Settings", 3,
                           rulesOf({baseRules(), spinBoxRules()}));
    // Both step counts begin at 3, the smallest number of points that can form a closed outline
    // with an area.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "U Steps:"), &S::uSteps, 3, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "V Steps:"), &S::vSteps, 3, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pen Width:"), &S::penWidth, 1, 20));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Light Speed:"), &S::lightAngleSpeed, 0, 5, 0.1));
    // Each base value has an amplitude row beside it, and the two are limited separately. A base
    // of 100 with an amplitude of 300 can be entered, so the amplitude may be larger than its
    // base.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base Major Radius:"), &S::baseMajorRadius, 0, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Major Radius Amp.:"), &S::majorRadiusAmplitude, 0, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base Tube Radius:"), &S::baseTubeRadius, 0, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Tube Radius Amp.:"), &S::tubeRadiusAmplitude, 0, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Angle Factor X:"), &S::dynamicAngleXFactor, 0, 5, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Angle Factor Y:"), &S::dynamicAngleYFactor, 0, 5, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Angle Factor Z:"), &S::dynamicAngleZFactor, 0, 5, 0.1));
    // The scale cannot go below 0.1, so the box never yields a zero or negative factor.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Projection Scale:"), &S::projectionScale, 0.1, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Camera Distance:"), &S::baseCameraDistance, 1, 5000, 1));
    // An amplitude of 0 is allowed, while the camera distance above starts at 1.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Camera Dist. Amp.:"), &S::cameraDistanceAmplitude, 0, 2000, 1));
    return tableEntry(std::move(w));
}

SettingsWindowEntry twistRipple()
{
    using S = TwistRippleSettings;
    auto w = cellWindow<S>("TwistRippleSettingsWindow", "Twist-Ripple Settings", 3, plainCellRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "U Steps:"), &S::uSteps, 3, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "V Steps:"), &S::vSteps, 3, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Pen Width:"), &S::penWidth, 1, 20));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Radius:"), &S::radius, 1, 1000, 1));
    // V-Min and V-Max have the same range, -1000 to 1000, as separate rows. Equal or reversed
    // limits can be entered, since each box checks only its own field.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "V-Min:"), &S::v_min, -1000, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "V-Max:"), &S::v_max, -1000, 1000, 1));
    // Three decimals, so that one step can be seen.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Twist Factor:"), &S::twist_factor, 0, 0.1, 0.001)
                         .withDecimals(3));
    // With a minimum of 0.1 and a step of 1, the arrows go through 0.1, 1.1 and 2.1; a whole
    // number such as 2 has to be typed.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Frequency:"), &S::frequency, 0.1, 50, 1));
    // Both speeds move in steps of 0.05, which two decimals show in full, so unlike the twist
    // factor they need no withDecimals() call. Zero is allowed for each.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Light Speed:"), &S::lightSpeed, 0, 5, 0.05));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Twist Speed:"), &S::twistSpeed, 0, 5, 0.05));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Projection Scale:"), &S::projection_scale, 0.1, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Camera Distance:"), &S::base_camera_distance, 10, 5000, 1));
    // The label speaks of a hue shift, but the field is useDynamicCellColor, a name that
    // VibrantNeonSettings uses as well for a field of its own.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Dynamic Hue Shift"), &S::useDynamicCellColor));
    return tableEntry(std::move(w));
}

// The smallest cell window of this group: one width and one check box, with the shared plain
// rules.
SettingsWindowEntry twoSwings()
{
    using S = TwoSwingsSettings;
    auto w = cellWindow<S>("TwoSwingsSettingsWindow", "Two Swings Settings", 3, plainCellRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Swing Width:"), &S::swingWidth, 1, 500));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Randomize Colors"), &S::randomize).fullWidth(2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry verticalSwing()
{
    using S = VerticalSwingSettings;
    auto w = cellWindow<S>("VerticalSwingSettingsWindow", "Vertical Swing Settings", 3, swingRules());
    // The sliders are placed as cells, because this is a cell window and not a slider window. They
    // also leave out the decimals and the closing text that the other sliders pass, and so rely on
    // the defaults of slider().
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Tail Length:"), &S::tailLength, 0, 100, 1, 'd').as(Place::Cell));
    // Scale 1 and 'd' again, so positions are whole widths. The minimum is 1 here, while the tail
    // length above may be 0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Line Width:"), &S::lineWidth, 1, 50, 1, 'd').as(Place::Cell));
    // The three choices are mutually exclusive and share one field, so a single combo box serves
    // where two check boxes would also allow neither direction.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Direction:"), &S::currentDirection,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "Both"), QT_TRANSLATE_NOOP("AnimationSettings", "Up Only"),
                               QT_TRANSLATE_NOOP("AnimationSettings", "Down Only")}));
    return tableEntry(std::move(w));
}

SettingsWindowEntry vibrantCloudSpace()
{
    using S = VibrantCloudSpaceSettings;
    auto w = cellWindow<S>("VibrantCloudSpaceSettingsWindow", "Vibrant Cloud Space Settings", 2,
                           standardRules());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Clouds:"), &S::numClouds, 1, 200));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Cloud Speed:"), &S::cloudSpeed, 0.1, 10, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 10, 2000, 1));
    // The three axis pairs follow one pattern, first row with the label and second without. The
    // label names depth for X, width for Y and height for Z, so X is the depth axis here.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Cloud Depth (X: Min-Max)"), &S::cloud_x_min, -1000, 1000, 1)
                         .as(Place::PairFirst));
    // The upper limit is 2000, though the first box of this pair stops at 1000; the two boxes of a
    // pair may have different ranges.
    w.rows.push_back(doubleSpinBox(QString(), &S::cloud_x_max, -1000, 2000, 1).as(Place::PairSecond));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Cloud Width (Y: Min-Max)"), &S::cloud_y_min, -2000, 2000, 1)
                         .as(Place::PairFirst));
    w.rows.push_back(doubleSpinBox(QString(), &S::cloud_y_max, -2000, 2000, 1).as(Place::PairSecond));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Cloud Height (Z: Min-Max)"), &S::cloud_z_min, -2000, 2000, 1)
                         .as(Place::PairFirst));
    w.rows.push_back(doubleSpinBox(QString(), &S::cloud_z_max, -2000, 2000, 1).as(Place::PairSecond));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Dynamic Cloud Color"), &S::useDynamicCloudColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry vibrantNeon()
{
    using S = VibrantNeonSettings;
    // The rule list is written out here instead of taken from a shared helper, so a change to
    // plainCellRules() does not reach this window.
    auto w = cellWindow<S>("VibrantNeonSettingsWindow", "Vibrant Neon Settings", 2,
                           rulesOf({baseRules(), spinBoxRules(), checkBoxRules(),
                                    wideSliderRules(), buttonRules()}));
    // Both line counts start at 2, so a grid with a single line or none cannot be set. The limits
    // differ, 100 for X and 200 for Z.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Lines (X-Axis):"), &S::numLinesX, 2, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Lines (Z-Axis):"), &S::numLinesZ, 2, 200));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Spacing:"), &S::gridSpacing, 1, 500, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Speed:"), &S::gridSpeed, 0, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Y Position:"), &S::gridY, -1000, 1000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 1, 2000, 1));
    // The range ends at 0, so the box accepts zero or negative positions only; a positive plane
    // cannot be entered.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Near Clip Plane:"), &S::nearClipPlane, -1000, 0, 1));
    // The three rotation speeds are independent, signed and alike in range. A speed of 0 is
    // allowed on each axis, and the step of 0.05 fits two decimals.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed X:"), &S::rotationSpeedX, -5, 5, 0.05));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed Y:"), &S::rotationSpeedY, -5, 5, 0.05));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed Z:"), &S::rotationSpeedZ, -5, 5, 0.05));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Dynamic Cell Color"), &S::useDynamicCellColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry waveLayers()
{
    using S = WaveLayersSettings;
    // Check box rules join the slider rules because the last row is a check box in a slider
    // window.
    auto w = sliderWindow<S>("WaveLayersSettingsWindow", "Wave Layers Settings",
                             rulesOf({baseRules(), checkBoxRules(), sliderRules()}));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Layer Count:"), &S::layerCount, 1, 20, 1, 'd', 0, QStringLiteral("8")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Points Per Layer:"), &S::pointsPerLayer, 10, 200, 1, 'd', 0, QStringLiteral("60")));
    // Positions divided by 100: 10 to 500 gives 0.10 to 5.00, with 1.00 at position 100. The two
    // sliders above use scale 1, so their positions are the counts themselves.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Vertical Scale:"), &S::scale, 10, 500, 100, 'f', 2, QStringLiteral("1.00")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Colored Mode"), &S::coloredMode));
    return tableEntry(std::move(w));
}

SettingsWindowEntry wavePlane()
{
    using S = WavePlaneSettings;
    auto w = sliderWindow<S>("WavePlaneSettingsWindow", "Wave Plane Settings",
                             rulesOf({baseRules(), comboBoxRules(), sliderRules(), tealButtonRules()}));
    // This slider divides by 10, not 100, so 1 to 200 means 0.1 to 20.0 and the text 3.0 belongs
    // to position 30. One decimal is enough to show a single position.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Frequency:"), &S::frequency, 1, 200, 10, 'f', 1, QStringLiteral("3.0")));
    // The same positions, 1 to 200, mean 0.01 to 2.00 here because the scale is 100; the text 0.6
    // belongs to position 60. Copying a row without its scale would change the values tenfold.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::amplitude, 1, 200, 100, 'f', 2, QStringLiteral("0.6")));
    // Positions 1 to 100 stand for 0.01 to 1.00, so 0.25 is position 25. The minimum of 1 keeps
    // the thickness above zero.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness:"), &S::thickness, 1, 100, 100, 'f', 2, QStringLiteral("0.25")));
    // The choices come from axisItems() and not from a list written here, and AxisRow sets the
    // place of the row among the sliders.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Axis Direction:"), &S::direction, axisItems())
                         .as(Place::AxisRow));
    return tableEntry(std::move(w));
}

} // namespace

// The only function here that other source files can call, since the builders sit in an unnamed
// namespace. That also lets them have short names such as ring() or square() without clashing at
// link time.
SettingsWindowTable secondSetWindowsC()
{
    // The builders run from left to right, once per call, and the table keeps their results in
    // this order. A builder that is missing from the list still compiles, but its window is not
    // part of the table.
    return {retroWave(), ring(), rotatingLine(), rotatingSpiral(), snake(), spaceBeams(),
            square(), starbust(), starfieldsTunnel(), strings(), swirlingVortex(), torus(),
            twistRipple(), twoSwings(), verticalSwing(), vibrantCloudSpace(), vibrantNeon(),
            waveLayers(), wavePlane()};
}

} // namespace ilo::settingswindows
