// The windows of the Basic tab (Color Wipe has a class of its own, colorwipesettingswindow.h).

#include "colorwipesettingswindow.h"
#include "stylesheet.h"
#include "tableentry.h"

#include <QMutex>

namespace ilo::settingswindows {

namespace {

// This list is built once, while static objects are initialised before main, so the rule functions
// it calls must not rely on a namespace-scope object of another source file, whose initialisation
// order is not fixed. It suits windows made up of spin boxes alone; a window with check boxes or
// buttons has to assemble its own list. QStringList shares its data implicitly, so assigning it to
// a window's style is cheap.
const QStringList kCellStyle = rulesOf({baseRules(), spinBoxRules()});

// Fills a typed description and passes it to tableEntry, which turns it into the table's common
// entry type. The alias S names the settings struct once, so the description and the member
// pointers in its rows stay tied to the same struct. The other builders here follow this pattern,
// except colorWipe.
SettingsWindowEntry apartment()
{
    using S = ApartmentSettings;
    // Fields that are not assigned below keep the defaults of WindowDescription, so a builder
    // states just what differs for its window.
    WindowDescription<S> w;
    w.className = "ApartmentSettingsWindow";
    w.windowTitle = QStringLiteral("Apartment Settings");
    // The extra rule makes push button captions transparent while keeping the border and a minimum
    // size, so a button's text cannot be read on screen even though it is set.
    w.style = rulesOf({baseRules(), spinBoxRules(),
                       {QStringLiteral("QPushButton { border: 1px solid rgb(100, 100, 100); border-radius: 3px; min-height: 20px; min-width: 75px; color: transparent; }")}});
    // The three numbers are minimum, maximum and step. QT_TRANSLATE_NOOP only marks the label for
    // extraction under the context AnimationSettings and yields the untranslated literal, so the
    // lookup has to happen later and with that same context.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::amplitude, 0, 100, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Frequency:"), &S::frequency, 0, 10, 0.01));
    // The label says Focus, but the field being edited is zoom. Search for the field, not the
    // caption, when tracing its effect.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focus:"), &S::zoom, 0, 10, 0.1));
    // The description is moved out, so w must not be read after this point.
    return tableEntry(std::move(w));
}

// Rows are appended in the order in which they are listed. Count, width and height start at 1, so
// these controls cannot produce zero or negative values; the step is left out and falls back to
// the default of spinBox.
SettingsWindowEntry bouncingThings()
{
    using S = BouncingThingsSettings;
    WindowDescription<S> w;
    w.className = "BouncingThingsSettingsWindow";
    w.windowTitle = QStringLiteral("Bouncing Things Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules()});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Object Count:"), &S::objectCount, 1, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Object Width:"), &S::objectWidth, 1, 500));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Object Height:"), &S::objectHeight, 1, 500));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Randomize Colors"), &S::randomize));
    return tableEntry(std::move(w));
}

// The title says Fade Pulse while the struct and class name say BrightnessPulse. The class name is
// a separate string from the visible title, so changing one does not change the other.
SettingsWindowEntry fadePulse()
{
    using S = BrightnessPulseSettings;
    WindowDescription<S> w;
    w.className = "BrightnessPulseSettingsWindow";
    w.windowTitle = QStringLiteral("Fade Pulse Settings");
    // Two columns and a fixed size go together here: the four rows share a window that does not
    // grow with its contents, so an added row has to fit into the same 391 by 300.
    w.columns = 2;
    w.fixedSize = QSize(391, 300);
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules(), buttonRules()});
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Brightness:"), &S::pulseIntensity, 0.1, 3, 0.1)
                         .withDecimals(1)
                         .startingAt(1));
    // Two decimals are needed because a QDoubleSpinBox rounds its value to the decimals it shows.
    // With one decimal neither the 0.05 step nor the 0.15 starting value could be held exactly.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Transition (s):"), &S::transitionDuration, 0, 5,
                                   0.05)
                         .withDecimals(2)
                         .startingAt(0.15));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::changeColor));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Reverse Mode"), &S::reverseMode));
    return tableEntry(std::move(w));
}

// The struct's randomEveryFrame flag has no row in this window. The fillWrite hook is the one
// place here that touches it, so without the hook a filled struct would keep whatever the flag
// held before.
SettingsWindowEntry circle()
{
    using S = CircleSettings;
    WindowDescription<S> w;
    w.className = "CircleSettingsWindow";
    w.windowTitle = QStringLiteral("Circle Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules()});
    // The check box carries its own text, so it goes into a normal cell with the separate label
    // left out; otherwise the caption would appear twice.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Outline Mode"), &S::outline).as(Place::Cell).withoutLabel());
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ring Width:"), &S::ringWidth, 1, 100));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::changeColor).fullWidth(2));
    // Filling from a struct also switches its per-frame randomising off.
    w.fillWrite = [](S &s) { s.randomEveryFrame = false; };
    return tableEntry(std::move(w));
}

// With a single check box as its content, this window sends the row to the bottom area at position
// 0, 0 and leaves the main rows empty. There are no spin boxes, so their rules are left out of the
// style.
SettingsWindowEntry colorBreath()
{
    using S = ColorBreathSettings;
    WindowDescription<S> w;
    w.className = "ColorBreathSettingsWindow";
    w.windowTitle = QStringLiteral("Color Breath Settings");
    w.style = rulesOf({baseRules(), checkBoxRules(), buttonRules()});
    w.bottomColumnStretch = 2;
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::changeColor).bottom(0, 0));
    return tableEntry(std::move(w));
}

// Builds the entry by hand instead of through WindowDescription, because this window is a class of
// its own. The fields set here are the ones filled in for this kind of entry: the slot type, the
// class name, what the window offers and a factory.
SettingsWindowEntry colorWipe()
{
    SettingsWindowEntry entry;
    // The type and the factory below both use SettingsSlot of the same struct. They must stay in
    // step, or the entry would announce one animation type and open a window on the settings of
    // another.
    entry.type = SettingsSlot<ColorWipeSettings>::type;
    entry.className = "ColorWipeSettingsWindow";
    entry.offers = ColorWipeSettingsWindow::offers();
    // The lambda captures nothing, so it depends on its arguments alone and can be called at any
    // later time. The mutex is passed on as a pointer and is not locked here.
    entry.create = [](AnimationParams *params, QMutex *lock, const QString &title,
                      QWidget *parent) -> QMainWindow * {
        // The window is created with new and handed its parent. By Qt's rules a non-null parent
        // deletes it; with a null parent the caller has to.
        return new ColorWipeSettingsWindow(SettingsSlot<ColorWipeSettings>::of(params), lock,
                                           title, parent);
    };
    return entry;
}

// Places its four controls by hand as two rows of two: speed and delay in row 1, thickness and the
// check box in row 2. The positions passed to at() are row first, then column.
SettingsWindowEntry hallowRectangle()
{
    using S = HallowRectangleSettings;
    WindowDescription<S> w;
    w.className = "HallowRectangleSettingsWindow";
    w.windowTitle = QStringLiteral("Hallow Rectangle Settings");
    w.columns = 2;
    w.fixedSize = QSize(391, 300);
    // Row 3 lies just below the last row used, so it takes up the spare height and the controls
    // stay together above it. If a control is added in row 3, this number has to move down.
    w.stretchRow = 3;
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules()});
    // The row is held in a variable because roundShown is a plain field that is assigned, not part
    // of the call chain. It has to be set before the row is moved into the list.
    Row<S> speed = doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Speed Factor"), &S::speedFactor, 1, 50, 1)
                       .withDecimals(0)
                       .startingAt(5)
                       .at(1, 0);
    speed.roundShown = true; // 2.5 shows as 3 (halves away from zero)
    w.rows.push_back(std::move(speed));
    // The delay is shown in seconds and stored in whole milliseconds, rounded: 2.3 s is 2300.
    Row<S> delay = doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Delay"), &S::timeOffset, 0, 10, 0.1)
                       .withDecimals(2)
                       .startingAt(1)
                       .at(1, 1)
                       .reading([](const S &s) { return s.timeOffset / 1000.0; })
                       .writing([](S &s, double seconds) {
                           // Rounding matters because decimal fractions are not exact in binary:
                           // 2.01 * 1000.0 comes out just under 2010, and a bare cast to int would
                           // store 2009. The range of 0 to 10 seconds gives 0 to 10000, well
                           // inside an int.
                           s.timeOffset = int(std::lround(seconds * 1000.0));
                       });
    // This is the same factor that the two lambdas above use. If the stored unit changes, all
    // three have to change together. The division in the reading lambda must stay in floating
    // point, since 2300 / 1000 in integers would give 2.
    delay.perUnit = 1000.0;
    w.rows.push_back(std::move(delay));
    // A step of 1 is added to the present value, so stepping up from the minimum gives 1.1, 2.1
    // and so on. One decimal is needed to show these.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness"), &S::thickness, 0.1, 400, 1)
                         .withDecimals(1)
                         .startingAt(100)
                         .at(2, 0));
    // Placed beside the thickness control in the second column. The alignment is given to
    // withoutLabel so that the box sits at the top of its cell.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::changeColor)
                         .as(Place::Cell)
                         .withoutLabel(Qt::AlignTop)
                         .at(2, 1));
    return tableEntry(std::move(w));
}

// All rows are decimal spin boxes, so the shared style is enough. The spawn interval starts at
// 0.01, which keeps zero out of reach; the other minimums of 0 allow max split and glow size to be
// turned down completely.
SettingsWindowEntry horizontalStrip()
{
    using S = HorizontalStripSettings;
    WindowDescription<S> w;
    w.className = "HorizontalStripSettingsWindow";
    w.windowTitle = QStringLiteral("Horizontal Strip Settings");
    w.style = kCellStyle;
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Width:"), &S::lineWidth, 1, 100, 0.5));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Split:"), &S::maxSplit, 0, 2000, 5));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Glow Size:"), &S::glowSize, 0, 100, 0.5));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spawn Interval:"), &S::spawnInterval, 0.01, 5, 0.05));
    return tableEntry(std::move(w));
}

// Mixes one whole-number row with eight decimal ones. The arm count uses spinBox because it must
// stay an integer, and its minimum of 1 rules out zero arms.
SettingsWindowEntry illusion()
{
    using S = IllusionSettings;
    WindowDescription<S> w;
    w.className = "IllusionSettingsWindow";
    w.windowTitle = QStringLiteral("Illusion Settings");
    w.style = kCellStyle;
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spiral Arms:"), &S::spiralArms, 1, 20, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ring Depth Freq:"), &S::ringDepthFreq, 0, 100, 0.5));
    // The range is symmetric around zero, so the sign can be chosen as well as the amount, and 0
    // gives no twist.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Twist Amount:"), &S::twistAmount, -50, 50, 0.1));
    // Contrast and gamma both stop at 0.1, so neither can be set to zero or below from this
    // window.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Contrast:"), &S::contrast, 0.1, 10, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Gamma:"), &S::gamma, 0.1, 10, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spiral Start:"), &S::spiralStart, 0, 1, 0.01));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spiral End:"), &S::spiralEnd, 0, 1, 0.01));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Glow Radius:"), &S::glowRadius, 0, 1, 0.01));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Glow Strength:"), &S::glowStrength, 0, 1, 0.05));
    return tableEntry(std::move(w));
}

// Writes out its own check box rules instead of using checkBoxRules(). The colours and the 16
// pixel indicator are therefore local to this window and do not follow a change made to the shared
// rules.
SettingsWindowEntry mirrorCross()
{
    using S = MirrorCrossSettings;
    WindowDescription<S> w;
    w.className = "MirrorCrossSettingsWindow";
    w.windowTitle = QStringLiteral("Mirror Cross Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(),
                       {QStringLiteral("QCheckBox { color: white; font-weight: bold; spacing: 6px; }"),
                        QStringLiteral("QCheckBox::indicator { width: 16px; height: 16px; }"),
                        QStringLiteral("QCheckBox::indicator:unchecked { border: 1px solid rgb(100, 100, 100); background: rgb(0, 26, 30); }"),
                        QStringLiteral("QCheckBox::indicator:checked { border: 1px solid rgb(100, 100, 100); background: rgb(250, 140, 42); }")}});
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness:"), &S::thickness, 0.1, 1000, 1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Wave Count:"), &S::waveCount, 1, 20, 1));
    // This row has two captions: the label in front, Glow:, and the text next to the box, Use
    // Glow. The second goes into checkText, which is assigned directly, so the row needs a
    // variable first.
    Row<S> glow = checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Glow:"), &S::useGlow).as(Place::Cell);
    glow.checkText = QT_TRANSLATE_NOOP("AnimationSettings", "Use Glow");
    w.rows.push_back(std::move(glow));
    return tableEntry(std::move(w));
}

// The angle is in degrees and spans a full turn from -180 to 180. A phase lasts at least 0.1,
// while its transition may be 0, which leaves no time for blending.
SettingsWindowEntry movingPoints()
{
    using S = MovingPointsSettings;
    WindowDescription<S> w;
    w.className = "MovingPointsSettingsWindow";
    w.windowTitle = QStringLiteral("Moving Points Settings");
    w.style = kCellStyle;
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spacing:"), &S::spacing, 10, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dot Radius:"), &S::dotRadius, 1, 50, 0.5));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Angle:"), &S::gridAngleDegrees, -180, 180, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Stream Speed:"), &S::streamSpeed, 0, 200, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Phase Duration:"), &S::phaseDuration, 0.1, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Transition Duration:"), &S::transitionDuration, 0, 10, 0.1));
    return tableEntry(std::move(w));
}

// Jitter is limited to the range 0 to 1 in steps of 0.05, giving 20 steps from one end to the
// other. Cell size and border width both have minimums above zero.
SettingsWindowEntry spiderWeb()
{
    using S = SpiderWebSettings;
    WindowDescription<S> w;
    w.className = "SpiderWebSettingsWindow";
    w.windowTitle = QStringLiteral("Spider Web Settings");
    w.style = kCellStyle;
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Cell Size:"), &S::cellSize, 10, 500, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Border Width:"), &S::borderWidth, 0.5, 50, 0.5));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Jitter:"), &S::jitter, 0, 1, 0.05));
    return tableEntry(std::move(w));
}

// Tightness and ripple shift accept negative values, so their direction can be reversed. Haze
// intensity ends at 1, whereas haze radius goes up to 2.
SettingsWindowEntry spiralSwirl()
{
    using S = SpiralSwirlSettings;
    WindowDescription<S> w;
    w.className = "SpiralSwirlSettingsWindow";
    w.windowTitle = QStringLiteral("Spiral Swirl Settings");
    w.style = kCellStyle;
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Branches:"), &S::branches, 1, 20, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Spiral Tightness:"), &S::spiralTightness, -20, 20, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ring Frequency:"), &S::ringFrequency, 0, 50, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ripple Shift:"), &S::rippleShift, -10, 10, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Center Haze Radius:"), &S::centerHazeRadius, 0, 2, 0.01));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Center Haze Intensity:"), &S::centerHazeIntensity, 0, 1, 0.05));
    return tableEntry(std::move(w));
}

// The slice count starts at 3, so the control cannot give one or two slices. Ring frequency may be
// 0.
SettingsWindowEntry tunnel()
{
    using S = TunnelSettings;
    WindowDescription<S> w;
    w.className = "TunnelSettingsWindow";
    w.windowTitle = QStringLiteral("Tunnel Settings");
    w.style = kCellStyle;
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Radial Slices:"), &S::radialSlices, 3, 100, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ring Frequency:"), &S::ringFrequency, 0, 10, 0.1));
    return tableEntry(std::move(w));
}

} // namespace

// Calls each builder and returns the entries as one table. A new window needs both its builder
// above and a mention in this list: the builders are local to this source file, so one that is not
// listed here cannot be reached from elsewhere.
SettingsWindowTable basicWindows()
{
    // Each call runs the builders again and returns a new table. No window is created at this
    // stage.
    return {apartment(),       bouncingThings(), fadePulse(),    circle(),
            colorBreath(),     colorWipe(),      hallowRectangle(), horizontalStrip(),
            illusion(),        mirrorCross(),    movingPoints(), spiderWeb(),
            spiralSwirl(),     tunnel()};
}

} // namespace ilo::settingswindows
