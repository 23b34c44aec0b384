// The windows of the 2D and 3D tabs.

#include "stylesheet.h"
#include "tableentry.h"

#include <QSpinBox>

namespace ilo::settingswindows {

namespace {

// Keeps a pair ordered through its boxes: after `self` changes to v, the partner box follows
// when v passes it (lower: the partner is the down value; upper: the up value).
RowHook keepBelow(const char *partner)
{
    // Meant for the box of the upper value. Example: Up Velocity goes from 50 to 20 while Down
    // Velocity is 30; 20 < 30, so the partner is set to 20. That change fires the partner's own
    // hook, which finds 20 > 20 false, and the exchange ends. The strict comparison is what stops
    // it. The partner is looked up when the hook runs, so its row may be added after this one.
    return [partner](SettingsWindow &window, double v) {
        if (auto *box = window.control<QSpinBox>(partner); box && v < box->value())
            box->setValue(int(v));
    };
}

RowHook keepAbove(const char *partner)
{
    // The mirror case, for the box of the lower value: Down Radius going from 30 to 60 with Up
    // Radius at 50 lifts Up Radius to 60, where the keepBelow() hook sees 60 < 60 false.
    return [partner](SettingsWindow &window, double v) {
        if (auto *box = window.control<QSpinBox>(partner); box && v > box->value())
            box->setValue(int(v));
    };
}

// The velocity and radius pairs carry no hook here, unlike those in bubbles(): each box is bounded
// only by its own range of 1 to 100.
SettingsWindowEntry ball()
{
    using S = BallSettings;
    WindowDescription<S> w;
    w.className = "BallSettingsWindow";
    w.windowTitle = QStringLiteral("Ball Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules(), buttonRules()});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Balls:"), &S::numb_Balls, 1, 200));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Ball Size:"), &S::ballSize, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Upper Velocity:"), &S::upper_velocity, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Lower Velocity:"), &S::lower_velocity, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Up Radius:"), &S::upRadius, 1, 100));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Down Radius:"), &S::downRadius, 1, 100));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor).bottom(1, 0));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Size"), &S::randomSize).bottom(1, 1));
    return tableEntry(std::move(w));
}

// Each pair needs a hook on both rows, since either box can be the one that passes the other. The
// names given to the hooks are the partner rows' field names and have to change along with them.
SettingsWindowEntry bubbles()
{
    using S = BubblesSettings;
    WindowDescription<S> w;
    w.className = "BubblesSettingsWindow";
    w.windowTitle = QStringLiteral("Bubbles Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules()});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Bubbles:"), &S::numBubbles, 1, 500));
    // Both boxes of a pair share the range 1 to 200. With different ranges setValue() would clamp
    // the partner to its own bounds: if the lower box started at 10, an upper value of 5 would
    // leave it at 10, above its partner.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Up Velocity:"), &S::upVelocity, 1, 200)
                         .then(keepBelow("downVelocity")));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Down Velocity:"), &S::downVelocity, 1, 200)
                         .then(keepAbove("upVelocity")));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Up Radius:"), &S::upRadius, 1, 200)
                         .then(keepBelow("downRadius")));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Down Radius:"), &S::downRadius, 1, 200)
                         .then(keepAbove("upRadius")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor).fullWidth(2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry candleFire()
{
    using S = CandleFireSettings;
    WindowDescription<S> w;
    w.className = "CandleFireSettingsWindow";
    w.windowTitle = QStringLiteral("Candle Fire Settings");
    w.columns = 2;
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules(), buttonRules()});
    // Four decimals: with two the default 0.005 would show as 0.01 and 0 could be entered.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Distance Factor:"), &S::dist_factor, 0.0001,
                                   0.1, 0.0005)
                         .withDecimals(4));
    // Rounded to two decimals, the minimum of 0.001 would become 0 and the step of 0.005 could not
    // be taken exactly.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Intensity Factor:"), &S::intensity_factor,
                                   0.001, 0.5, 0.005)
                         .withDecimals(4));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Single Base Color"), &S::useBaseColor));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColors));
    return tableEntry(std::move(w));
}

// Fixed and random star size exclude each other: the last checkbox decides which boxes can be
// edited, and handlerAfterFill names it by its field so that the same hook sets the initial state.
SettingsWindowEntry colorfulStars()
{
    using S = ColorfulStarsSettings;
    WindowDescription<S> w;
    w.className = "ColorfulStarsSettingsWindow";
    w.windowTitle = QStringLiteral("Colorful Stars Settings");
    w.columns = 2;
    // Shared slider and button rules are picked by position and mixed with this window's own, so
    // reordering sliderRules() or buttonRules() changes this window too.
    w.style = rulesOf(
        {baseRules(), spinBoxRules(), checkBoxRules(),
         {QStringLiteral("QSlider { background-color:rgba(0,0,0,0); }"),
          sliderRules().at(1),
          QStringLiteral("QSlider::sub-page:horizontal { background: rgb(240, 130, 32); }"),
          QStringLiteral("QSlider::handle:horizontal { width: 48px; height: 24px; margin: -10px 0; border-image: url(:/icons/arayuz-ses-butonu-ilo.png) 0 0 0 0 stretch stretch; }"),
          QStringLiteral("QPushButton { background:rgb(0, 26, 30); color: rgb(240, 130, 32); border: 1px solid rgb(240, 130, 32); border-radius: 3px; font-weight: bold; padding: 2px; min-height: 22px; }"),
          buttonRules().at(1), buttonRules().at(2)}});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Stars:"), &S::numStars, 1, 10000));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Star Speed:"), &S::starSpeed, 0.1, 50, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Focal Length:"), &S::focalLength, 1, 2000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Z:"), &S::maxZ, 1, 10000, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Min Z:"), &S::minZ, 0.1, 1000, 1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Fixed Star Size:"), &S::starSize, 1, 50));
    // No bound ties the two: the minimum may exceed the maximum.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Size (Min-Max):"), &S::minStarSize, 1, 50)
                         .as(Place::PairFirst));
    // The label is empty because the row before it already names both boxes; keep the two rows
    // adjacent.
    w.rows.push_back(spinBox(QString(), &S::maxStarSize, 1, 50).as(Place::PairSecond));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Dynamic Star Color"), &S::useDynamicStarColor));
    w.rows.push_back(
        checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Random Star Size"), &S::useRandomStarSize)
            .then([](SettingsWindow &window, double checked) {
                // With the flag set, the minimum and maximum can be edited, otherwise the fixed
                // size. Disabling a box does not change its value, so switching back finds the old
                // sizes.
                const bool random = checked != 0.0;
                window.control("starSize")->setEnabled(!random);
                window.control("minStarSize")->setEnabled(random);
                window.control("maxStarSize")->setEnabled(random);
            }));
    // The size boxes' enabling follows the stored flag from the start (the flag is written back
    // unchanged).
    w.handlerAfterFill = "useRandomStarSize";
    return tableEntry(std::move(w));
}

SettingsWindowEntry crossLine()
{
    using S = CrossLineSettings;
    WindowDescription<S> w;
    w.className = "CrossLineSettingsWindow";
    w.windowTitle = QStringLiteral("Cross Line Settings");
    w.style = rulesOf({baseRules(), spinBoxRules(), checkBoxRules(), buttonRules()});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dist. Btw. Lines:"), &S::distBtwLines, 1, 500));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Thickness:"), &S::lnThickness, 1, 50));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Speed Factor:"), &S::speedFactor, 0.1, 10, 0.1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Angle:"), &S::lineAngle, 0, 360));
    // The field behind "Random Colors" is called changeColorState in this struct, where other
    // windows bind randomColor or randomColors.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::changeColorState).bottom(0, 2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry hoop()
{
    using S = HoopSettings;
    WindowDescription<S> w;
    w.className = "HoopSettingsWindow";
    w.windowTitle = QStringLiteral("Hoop Settings");
    // Five of the seven rows are doubleSpinBox rows, and Qt's QDoubleSpinBox does not derive from
    // QSpinBox. Naming the common base QAbstractSpinBox in the selectors makes the rules reach
    // both kinds.
    w.style = rulesOf(
        {baseRules(),
         {QStringLiteral("QAbstractSpinBox, QSpinBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; min-height: 20px; min-width: 75px; }"),
          QStringLiteral("QAbstractSpinBox QLineEdit, QSpinBox QLineEdit { background-color: transparent; color: rgb(250, 140, 42); padding-right: 19px; alignment: AlignRight; }"),
          QStringLiteral("QAbstractSpinBox::up-button, QAbstractSpinBox::down-button, QSpinBox::up-button, QSpinBox::down-button { background: rgb(0,0,0); border: none; width: 15px; border-radius: 2px; subcontrol-origin: border; }"),
          QStringLiteral("QAbstractSpinBox::up-button, QSpinBox::up-button { subcontrol-position: top right; right: 1px; top: 1px; }"),
          QStringLiteral("QAbstractSpinBox::down-button, QSpinBox::down-button { subcontrol-position: bottom right; right: 1px; bottom: 1px; }"),
          QStringLiteral("QAbstractSpinBox::up-arrow, QSpinBox::up-arrow { image: url(:/icons/UpDSpinBoxIcon.png); width: 9px; height: 9px; }"),
          QStringLiteral("QAbstractSpinBox::down-arrow, QSpinBox::down-arrow { image: url(:/icons/DownDSpinBoxIcon.png); width: 9px; height: 9px; }"),
          QStringLiteral("QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover, QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: rgb(255, 150, 50); }")}});
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Arc Number:"), &S::arcNumber, 1, 100, 1));
    // This box and Start Angle both run from -360 to 360, but 360 units take 3600 steps of 0.1
    // here against 360 steps of 1 there.
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Phase Offset:"), &S::phaseOffset, -360, 360, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Wave Depth:"), &S::waveDepth, 0, 50, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Width:"), &S::lineWidth, 0.1, 20, 0.1));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Glow Passes:"), &S::glowPasses, 0, 10, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Glow Spread:"), &S::glowSpread, 0, 10, 0.1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Start Angle:"), &S::startAngle, -360, 360, 1));
    return tableEntry(std::move(w));
}

// The 3D windows: sliders, "Use Random Colors", then the axis the animation is oriented along.
const QStringList kAxisItems = {QStringLiteral("X+"), QStringLiteral("X-"), QStringLiteral("Y+"),
                                QStringLiteral("Y-"), QStringLiteral("Z+"), QStringLiteral("Z-")};

QStringList volumeStyle()
{
    // mid(0, 3) keeps the first three combo box rules and drops any after them.
    return rulesOf({baseRules(), checkBoxRules(), comboBoxRules().mid(0, 3), sliderRules(),
                    tealButtonRules()});
}

// Adds the rows and look the 3D windows share. The member pointers are resolved per struct, so S
// must have useRandomColors and direction or the build fails. Call it after adding the sliders, so
// that these rows come last, and before tableEntry() takes w. It overwrites layout and style, so
// earlier values for them are lost.
template<class S> void addVolumeTail(WindowDescription<S> &w)
{
    w.layout = Layout::SliderRows;
    w.style = volumeStyle();
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Random Colors"), &S::useRandomColors));
    // Item positions run from 0 for "X+" to 5 for "Z-", plus before minus on each axis. The names
    // are plain literals, not marked for translation like the label.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Axis Direction:"), &S::direction, kAxisItems)
                         .as(Place::AxisRow));
}

// Slider positions are whole numbers, and 100 is the divisor that leads to the field: Scale runs
// from 10 / 100 = 0.10 to 500 / 100 = 5.00, with 1.5 at position 150. Turbulence alone can reach
// 0; the other two stop at 0.10.
SettingsWindowEntry etherealAurora()
{
    using S = EtherealAuroraSettings;
    WindowDescription<S> w;
    w.className = "EtherealAuroraSettingsWindow";
    w.windowTitle = QStringLiteral("Ethereal Aurora Settings");
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Scale:"), &S::scale, 10, 500, 100, 'f', 2, QStringLiteral("1.5")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Density:"), &S::density, 10, 300, 100, 'f', 2, QStringLiteral("1.2")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Turbulence:"), &S::turbulence, 0, 500, 100, 'f', 2, QStringLiteral("1.0")));
    addVolumeTail(w);
    return tableEntry(std::move(w));
}

SettingsWindowEntry bioNeural()
{
    using S = BioNeuralSettings;
    WindowDescription<S> w;
    w.className = "BioNeuralSettingsWindow";
    w.windowTitle = QStringLiteral("Bio-Neural Network Settings");
    // With divisor 1 the slider position is the count itself, 5 to 100.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Node Count:"), &S::nodeCount, 5, 100, 1, 'd', 0, QStringLiteral("20")));
    // Tenths: the field runs from 1.0 to 10.0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Connection Distance:"), &S::connectionDistance, 10, 100, 10, 'f', 1, QStringLiteral("4.0")));
    addVolumeTail(w);
    return tableEntry(std::move(w));
}

SettingsWindowEntry cyberRain()
{
    using S = CyberRainSettings;
    WindowDescription<S> w;
    w.className = "CyberRainSettingsWindow";
    w.windowTitle = QStringLiteral("Cyber Rain Settings");
    // Position 50 stands for 0.5. Both sliders run from 0.10 to 2.00, so neither value can be
    // dragged to 0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Drop Density:"), &S::dropDensity, 10, 200, 100, 'f', 2, QStringLiteral("0.5")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Trail Length:"), &S::trailLength, 10, 200, 100, 'f', 2, QStringLiteral("0.8")));
    addVolumeTail(w);
    return tableEntry(std::move(w));
}

} // namespace

// The 3D entries read kAxisItems, a namespace-scope object constructed at program start. Calling
// this from another source file's static initialiser could therefore reach the list before it
// exists.
SettingsWindowTable shapeWindows()
{
    return {ball(), bubbles(), candleFire(), colorfulStars(), crossLine(), hoop(),
            etherealAurora(), bioNeural(), cyberRain()};
}

} // namespace ilo::settingswindows
