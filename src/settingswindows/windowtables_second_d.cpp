// The second set of windows whose shape goes beyond plain cells: Fractal Dreamscape's groups,
// Pulse Reactor without controls, Simple Color's enabling and Sliding Lines' colour list.

#include "imagesettingswindow.h"
#include "secondsetstyles.h"
#include "slidingtextsettingswindow.h"
#include "stylesheet.h"
#include "tableentry.h"

#include <QComboBox>
#include <QSpinBox>

#include <algorithm>

namespace ilo::settingswindows {

namespace {

// Frame rules 1, 2, 5 (without its alignment) and 6.
QStringList shortFrameRules()
{
    const QStringList frame = baseRules();
    // at() gives a reference into the const list, so the fifth rule is copied into a QString
    // before replace() edits it in place. The match needs the exact text, leading space and
    // semicolon included: if baseRules() words the alignment differently, nothing is removed and
    // the rule passes through whole.
    return {frame.at(0), frame.at(1),
            QString(frame.at(4)).replace(QStringLiteral(" qproperty-alignment: 'AlignLeft';"), QString()),
            frame.at(5)};
}

// Two plain rows come first, then three rows each for the real and the imaginary part. Rows of one
// group carry the same title and the same inGroup() numbers. Both groups repeat the labels
// "Base:", "Amplitude:" and "Speed:", so the title is what tells them apart.
SettingsWindowEntry fractalDreamscape()
{
    using S = FractalDreamscapeSettings;
    WindowDescription<S> w;
    w.className = "FractalDreamscapeSettingsWindow";
    w.windowTitle = QStringLiteral("Fractal Dreamscape Settings");
    w.columns = 2;
    w.stretchRow = kNoStretch;
    w.style = standardRules();
    const QString re = QT_TRANSLATE_NOOP("AnimationSettings", "Real Component (cRe)");
    const QString im = QT_TRANSLATE_NOOP("AnimationSettings", "Imaginary Component (cIm)");
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Max Iterations:"), &S::maxIter, 10, 200).as(Place::Beside));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Hue Speed:"), &S::hueSpeed, 0, 200, 1).as(Place::Beside));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base:"), &S::cRe_base, -2, 2, 0.01).inGroup(re, 3, 0));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::cRe_amp, 0, 2, 0.01).inGroup(re, 3, 0));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Speed:"), &S::cRe_speed, 0, 5, 0.1).inGroup(re, 3, 0));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Base:"), &S::cIm_base, -2, 2, 0.01).inGroup(im, 3, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::cIm_amp, 0, 2, 0.01).inGroup(im, 3, 1));
    w.rows.push_back(doubleSpinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Speed:"), &S::cIm_speed, 0, 5, 0.1).inGroup(im, 3, 1));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Custom Color Blend"), &S::useColorBlend));
    return tableEntry(std::move(w));
}

// Shows the preset's name only; the struct is neither read nor written.
SettingsWindowEntry pulseReactor()
{
    WindowDescription<PulseReactorSettings> w;
    w.className = "PulseReactorSettingsWindow";
    w.windowTitle = QStringLiteral("Pulse Reactor Settings");
    w.layout = Layout::SliderRows;
    w.stretchRow = 1;
    // The fifth rule goes in unchanged, so this window keeps the alignment that shortFrameRules()
    // cuts out.
    w.style = {baseRules().at(0), baseRules().at(1), baseRules().at(4), baseRules().at(5)};
    return tableEntry(std::move(w));
}

SettingsWindowEntry simpleColor()
{
    using S = SimpleColorSettings;
    WindowDescription<S> w;
    w.className = "SimpleColorSettingsWindow";
    w.windowTitle = QStringLiteral("Simple Color Settings");
    w.columns = 2;
    const QStringList combo = comboBoxRules();
    w.style = rulesOf({shortFrameRules(),
                       {QStringLiteral("QComboBox { background: rgb(0, 26, 30); color: rgb(250, 140, 42); font-weight: bold; border: 1px solid rgb(100, 100, 100); border-radius: 3px; padding: 3px; }"),
                        combo.at(1), combo.at(2),
                        QStringLiteral("QComboBox::drop-down { border: none; width: 20px; }")},
                       checkBoxRules()});
    // Switching the gradient off also stores the direction "None"; switching it on from "None"
    // stores "Up". Both boxes follow the switch.
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Gradient"), &S::gradientEnabled)
                         .writing([](S &s, double on) {
                             // The value arrives as a double, non-zero meaning on. With direction
                             // 4 ("Left") stored, switching off stores 0 and switching on again
                             // stores 1 ("Up"): the earlier direction is not remembered.
                             s.gradientEnabled = on != 0.0;
                             if (!s.gradientEnabled)
                                 s.gradientDir = 0;
                             else if (s.gradientDir == 0)
                                 s.gradientDir = 1;
                         })
                         .then([](SettingsWindow &window, double on) {
                             if (!window.hasSettings())
                                 return;
                             // The writer may have turned direction 0 into 1, so the box is set
                             // from the stored value. On switching off, the box is only disabled
                             // and its index left alone.
                             if (on != 0.0)
                                 window.control<QComboBox>("gradientDir")
                                     ->setCurrentIndex(int(window.fieldValue("gradientDir")));
                             window.control("gradientDir")->setEnabled(on != 0.0);
                             window.control("gradientWhite")->setEnabled(on != 0.0);
                         }));
    // The item's position is the number stored, and the checkbox writer relies on 0 being "None"
    // and 1 being "Up". Inserting or reordering items would change the meaning of stored values.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Gradient Dir:"), &S::gradientDir,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "None"), QT_TRANSLATE_NOOP("AnimationSettings", "Up"), QT_TRANSLATE_NOOP("AnimationSettings", "Down"),
                               QT_TRANSLATE_NOOP("AnimationSettings", "Right"), QT_TRANSLATE_NOOP("AnimationSettings", "Left")})
                         .as(Place::Beside));
    // "White" stores true, "Black" false.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Gradient Color:"), &S::gradientWhite,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "White"), QT_TRANSLATE_NOOP("AnimationSettings", "Black")}, {1.0, 0.0})
                         .as(Place::Beside));
    // Sets only the enabling and writes nothing. Replaying the checkbox handler instead would run
    // its writer, and a stored pair of gradient on and direction 0 would become direction 1 just
    // by filling the window.
    w.afterFill = [](SettingsWindow &window) {
        const bool on = window.fieldValue("gradientEnabled") != 0.0;
        window.control("gradientDir")->setEnabled(on);
        window.control("gradientWhite")->setEnabled(on);
    };
    return tableEntry(std::move(w));
}

// After a write that corrected the value, the box shows the stored value (its own handler then
// runs once more and stores the same value).
RowHook showStored(const char *key)
{
    // The lambda holds the bare key pointer, so the text must outlive the hook; string literals
    // do. Example: with edge 5, entering line size 8 stores 11, the box is set to 11, and the
    // second run finds both equal and ends.
    return [key](SettingsWindow &window, double value) {
        if (!window.hasSettings())
            return;
        const double stored = window.fieldValue(key);
        if (stored != value)
            window.control<QSpinBox>(key)->setValue(int(stored));
    };
}

// Two pairs of fields depend on each other here: the line count with the colour list, and the line
// size with the edge size. The writers enforce both rules while storing; the hooks after them only
// announce the result or correct the box.
SettingsWindowEntry slidingLines()
{
    using S = SlidingLineSettings;
    WindowDescription<S> w;
    w.className = "SlidingLineSettingsWindow";
    w.windowTitle = QStringLiteral("Sliding Line Settings");
    w.style = rulesOf({baseRules(), comboBoxRules(), spinBoxRules(), checkBoxRules()});
    // One colour per line: the list grows with white and loses its tail, in the same write as
    // the count, so the render pass never sees the two apart.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Num Patterned Lines:"), &S::numberOfPatternedLines, 1, 20)
                         .writing([](S &s, double v) {
                             s.numberOfPatternedLines = int(v);
                             // The floor of 0 keeps a negative count from reaching resize(). Going
                             // from 3 to 5 lines appends two white entries, and going from 5 to 2
                             // drops the last three; raising the count again brings white, not the
                             // dropped colours.
                             const int n = std::max(0, s.numberOfPatternedLines);
                             while (s.linesColor.size() < n)
                                 s.linesColor.append(QColor(255, 255, 255, 255));
                             if (s.linesColor.size() > n)
                                 s.linesColor.resize(n);
                         })
                         .then([](SettingsWindow &window, double) {
                             // A new count changes the colour list too, hence the colour signal.
                             // It has to follow the write, when the list already has its new
                             // length.
                             if (window.hasSettings())
                                 emit window.colorParametersChanged();
                         }));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dist. Btw. Lines:"), &S::distBtwLines, 1, 200));
    // A line holds both edges and at least one pixel between them: size >= 2 * edge + 1.
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Line Size:"), &S::lineSize, 1, 100)
                         .writing([](S &s, double v) {
                             // Only the line size gives way here; the stored edge stays. With edge
                             // 3 the smallest size is 2 * 3 + 1 = 7, so entering 4 stores 7.
                             s.lineSize = std::max(int(v), 2 * s.edgeSize + 1);
                         })
                         .then(showStored("lineSize")));
    w.rows.push_back(spinBox(QT_TRANSLATE_NOOP("AnimationSettings", "Edge Size:"), &S::edgeSize, 0, 50)
                         .writing([](S &s, double v) {
                             // The same rule solved for the edge, rounding down: line size 10
                             // allows (10 - 1) / 2 = 4, and 2 * 4 + 1 = 9 still fits. For a wider
                             // edge the line has to be enlarged first. At line size 100 the result
                             // stops at 49, below the box's own top of 50.
                             s.edgeSize = std::min(int(v), (s.lineSize - 1) / 2);
                         })
                         .then(showStored("edgeSize")));
    // The order differs from the gradient directions above: there is no "None", and Left comes
    // before Right, so the two item lists are not interchangeable.
    w.rows.push_back(comboBox(QT_TRANSLATE_NOOP("AnimationSettings", "Direction:"), &S::direction,
                              {QT_TRANSLATE_NOOP("AnimationSettings", "Up"), QT_TRANSLATE_NOOP("AnimationSettings", "Down"), QT_TRANSLATE_NOOP("AnimationSettings", "Left"),
                               QT_TRANSLATE_NOOP("AnimationSettings", "Right")}));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColors));
    return tableEntry(std::move(w));
}

// The still-image source (type 16) edits the image parameters, not a settings struct. The side
// panel also hands the window the image preset's parameters (setPresetParams).
SettingsWindowEntry image()
{
    SettingsWindowEntry entry;
    entry.type = 16;
    entry.className = "ImageSettingsWindow";
    entry.create = [](AnimationParams *params, QMutex *lock, const QString &title,
                      QWidget *parent) -> QMainWindow * {
        // The address of imageParams is formed only after the null test. The window receives a
        // pointer into params, not a copy.
        return new ImageSettingsWindow(params ? &params->imageParams : nullptr, lock, title,
                                       parent);
    };
    return entry;
}

SettingsWindowEntry slidingText()
{
    SettingsWindowEntry entry;
    // Type number and settings pointer both come from SettingsSlot<SlidingTextSettings>, so the
    // entry cannot announce one struct and edit another.
    entry.type = SettingsSlot<SlidingTextSettings>::type;
    entry.className = "SlidingTextSettingsWindow";
    entry.create = [](AnimationParams *params, QMutex *lock, const QString &title,
                      QWidget *parent) -> QMainWindow * {
        return new SlidingTextSettingsWindow(SettingsSlot<SlidingTextSettings>::of(params), lock,
                                             title, parent);
    };
    return entry;
}

} // namespace

SettingsWindowTable secondSetWindowsD()
{
    return {fractalDreamscape(), pulseReactor(), simpleColor(), slidingLines(), image(),
            slidingText()};
}

} // namespace ilo::settingswindows
