// The windows of the audio-reactive animations: slider rows with value labels.

#include "stylesheet.h"
#include "tableentry.h"

namespace ilo::settingswindows {

namespace {

// These lists are filled during static initialisation, so audioWindows() must not be called from
// another file's static initialiser, where they could still be empty.
const QStringList kSliders = rulesOf({baseRules(), sliderRules()});
const QStringList kSlidersAndChecks = rulesOf({baseRules(), sliderRules(), checkBoxRules()});
// Holds the same rules as the list above in another order. In Qt style sheets the later of two
// equally specific rules wins, so the order can matter where blocks overlap.
const QStringList kChecksAndSliders = rulesOf({baseRules(), checkBoxRules(), sliderRules()});

// Value label formats: integer, fixed with one or two decimals, general.
constexpr char kInt = 'd';
// Rows with this format also give the number of decimals, which matches their scale in nearly all
// cases: 2 for a scale of 100, 1 for a scale of 10.
constexpr char kFixed = 'f';
// Used here for rows of scale 1 that give no number of decimals.
constexpr char kGeneral = 'g';

// Shows the pattern the other builders share: describe the window over S, append rows in the order
// they should appear, then move the description into tableEntry. The type number and the way to
// the struct both come from SettingsSlot<S>, so S alone ties the window to its animation.
SettingsWindowEntry audioBlob()
{
    using S = AudioBlobSettings;
    auto w = sliderWindow<S>("AudioBlobSettingsWindow", "Audio Blob Settings", kSliders);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it
    // is, so the lookup at run time has to use the same "AnimationSettings" context. The slider
    // works in whole numbers: 1 to 200 at a scale of 100 stands for 0.01 to 2.00.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Surface Tension:"), &S::surfaceTension, 1, 200, 100, kFixed, 2, QStringLiteral("0.50")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Detail Level:"), &S::detailLevel, 10, 500, 1, kInt, 0, QStringLiteral("100")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Refraction:"), &S::refraction, 0, 200, 100, kFixed, 2, QStringLiteral("0.80")));
    return tableEntry(std::move(w));
}

// A check box row needs only a label and a field, and it calls for the sheet that carries the
// check box rules.
SettingsWindowEntry barChart()
{
    using S = BarChartSettings;
    auto w = sliderWindow<S>("BarChartSettingsWindow", "Bar Chart Settings", kSlidersAndChecks);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Bar Count:"), &S::barCount, 1, 128, 1, kInt));
    // The gap may go down to 0, while the bar count above starts at 1 so that at least one bar
    // remains.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Bar Gap:"), &S::barGap, 0, 10, 1, kInt));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Sensitivity:"), &S::sensitivity, 10, 300, 100, kFixed, 2));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Dynamic Colors"), &S::dynamicColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry bassCircle()
{
    using S = BassCircleSettings;
    auto w = sliderWindow<S>("BassCircleSettingsWindow", "Bass Circle Settings", kSlidersAndChecks);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Base Radius:"), &S::baseRadius, 10, 200, 1, kGeneral));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Sensitivity:"), &S::sensitivity, 10, 300, 100, kFixed, 2));
    // 0 to 200 at a scale of 100 stands for 0.00 to 2.00, so the speed can be set to zero.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Hue Speed:"), &S::hueSpeed, 0, 200, 100, kFixed, 2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry waveform()
{
    using S = WaveformSettings;
    auto w = sliderWindow<S>("WaveformSettingsWindow", "Waveform Settings", kSlidersAndChecks);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Line Width:"), &S::lineWidth, 1, 10, 1, kInt));
    // The range starts at 10, which stands for 0.10, so the slider cannot bring the amplitude down
    // to zero; the top is 3.00.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::amplitude, 10, 300, 100, kFixed, 2));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Fill Area"), &S::fillArea));
    return tableEntry(std::move(w));
}

SettingsWindowEntry particles()
{
    using S = ParticlesSettings;
    auto w = sliderWindow<S>("ParticlesSettingsWindow", "Particles Settings", kSlidersAndChecks);
    // At least one particle is kept, since the range starts at 1.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &S::count, 1, 200, 1, kInt));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Size:"), &S::size, 1, 50, 1, kGeneral));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry neonHeart()
{
    using S = NeonHeartSettings;
    auto w = sliderWindow<S>("NeonHeartSettingsWindow", "Neon Heart Settings", kSlidersAndChecks);
    // The struct's default count of 80 lies above the slider; it is kept until the slider moves.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &S::count, 1, 30, 1, kInt));
    // Scale 1 means that the slider's number is the size itself, from 1 to 30.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Particle Size:"), &S::particleSize, 1, 30, 1, kGeneral));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry neonWave()
{
    using S = NeonWaveSettings;
    auto w = sliderWindow<S>("NeonWaveSettingsWindow", "Neon Wave Settings", kSlidersAndChecks);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Line Width:"), &S::lineWidth, 1, 10, 1, kInt));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::amplitude, 10, 300, 100, kFixed, 2));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry neonPrism()
{
    using S = NeonPrismSettings;
    auto w = sliderWindow<S>("NeonPrismSettingsWindow", "Neon Prism Settings", kSlidersAndChecks);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &S::count, 4, 60, 1, kInt));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Sensitivity:"), &S::sensitivity, 10, 300, 100, kFixed, 2));
    // Ends at 99 and not 100, so the factor runs from 0.10 to 0.99 and stays below 1.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Smooth Factor:"), &S::smoothFactor, 10, 99, 100, kFixed, 2));
    return tableEntry(std::move(w));
}

SettingsWindowEntry biometricEye()
{
    using S = BiometricEyeSettings;
    // The inner braces make a list of one rule, which rulesOf appends after the shared blocks.
    // Placed last, it wins over any equally specific rule before it.
    auto w = sliderWindow<S>("BiometricEyeSettingsWindow", "Biometric Eye Settings",
                             rulesOf({kChecksAndSliders,
                                      {QStringLiteral("QPushButton { border: 1px solid rgb(240, 130, 32); border-radius: 3px; }")}}));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Fiber Count:"), &S::fiberCount, 10, 1000, 1, kInt, 0, QStringLiteral("300")));
    // The text is written in the row's own format: 0.20 is slider position 20 at a scale of 100,
    // within 0.01 to 1.00.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Reaction Speed:"), &S::reactionSpeed, 1, 100, 100, kFixed, 2, QStringLiteral("0.20")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Show HUD"), &S::showHUD));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Show Gloss"), &S::showGloss));
    return tableEntry(std::move(w));
}

SettingsWindowEntry cityscape()
{
    using S = CityscapeSettings;
    auto w = sliderWindow<S>("CityscapeSettingsWindow", "Cityscape Settings", kSliders);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Rows:"), &S::gridRows, 4, 50, 1, kInt, 0, QStringLiteral("14")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Grid Cols:"), &S::gridCols, 4, 50, 1, kInt, 0, QStringLiteral("14")));
    // 10 to 100 stands for 0.10 to 1.00, so the factor never exceeds 1 from this slider; 0.70 is
    // position 70.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Building Width Factor:"), &S::buildingWidthFactor, 10, 100, 100, kFixed, 2, QStringLiteral("0.70")));
    return tableEntry(std::move(w));
}

SettingsWindowEntry discoBall()
{
    using S = DiscoBallSettings;
    auto w = sliderWindow<S>("DiscoBallSettingsWindow", "Disco Ball Settings", kSliders);
    // Scale 1 with one decimal: the slider moves in whole steps and the label still reads like
    // "10.0".
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Resolution:"), &S::resolution, 1, 50, 1, kFixed, 1, QStringLiteral("10.0")));
    // 0 to 500 at a scale of 100 stands for 0.00 to 5.00, and the text 0.00 is the lower end of
    // the range.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Gap Size:"), &S::gapSize, 0, 500, 100, kFixed, 2, QStringLiteral("0.00")));
    return tableEntry(std::move(w));
}

SettingsWindowEntry galaxy()
{
    using S = GalaxySettings;
    auto w = sliderWindow<S>("GalaxySettingsWindow", "Galaxy Settings", kSliders);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Star Count:"), &S::starCount, 100, 2000, 1, kInt, 0, QStringLiteral("800")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Spiral Arms:"), &S::spiralArms, 1, 10, 1, kInt, 0, QStringLiteral("2")));
    // A scale of 10 goes with one decimal: 0 to 200 stands for 0.0 to 20.0, and 4.0 is position
    // 40.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Twist Factor:"), &S::twistFactor, 0, 200, 10, kFixed, 1, QStringLiteral("4.0")));
    return tableEntry(std::move(w));
}

SettingsWindowEntry fireworks()
{
    using S = FireworksSettings;
    auto w = sliderWindow<S>("FireworksSettingsWindow", "Fireworks Settings", kChecksAndSliders);
    // 1 to 100 stands for 0.01 to 1.00, so gravity cannot be set to zero here; 0.15 is position
    // 15.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Gravity:"), &S::gravity, 1, 100, 100, kFixed, 2, QStringLiteral("0.15")));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Particle Count:"), &S::particleCountPerExplosion, 10, 500, 1, kInt, 0, QStringLiteral("100")));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Random Colors"), &S::randomColors));
    return tableEntry(std::move(w));
}

SettingsWindowEntry cosmicVortex()
{
    using S = CosmicVortexSettings;
    auto w = sliderWindow<S>("CosmicVortexSettingsWindow", "Cosmic Vortex Settings", kSliders);
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Particle Count:"), &S::particleCount, 100, 5000, 1, kInt, 0, QStringLiteral("1500")));
    // 1 to 100 at a scale of 10 stands for 0.1 to 10.0, and 2.0 is position 20.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Vortex Tightness:"), &S::vortexTightness, 1, 100, 10, kFixed, 1, QStringLiteral("2.0")));
    return tableEntry(std::move(w));
}

SettingsWindowEntry chromaflow()
{
    using S = ChromaflowSettings;
    // Base rules without the scroll-bar rules: the scroll bar keeps the toolkit's look.
    const QStringList base = baseRules();
    // Picks four of the six base rules by position and leaves out 2 and 3, the scroll-bar ones.
    // This relies on the fixed order of baseRules(): a rule inserted or moved there would make
    // these indexes select the wrong ones without a compile error.
    auto w = sliderWindow<S>("ChromaflowSettingsWindow", "Chromaflow Settings",
                             rulesOf({{base.at(0), base.at(1), base.at(4), base.at(5)},
                                      checkBoxRules()}));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Gradient"), &S::useGradient));
    w.rows.push_back(checkBox(QT_TRANSLATE_NOOP("AnimationSettings", "Use Fixed Color"), &S::useFixedColor));
    return tableEntry(std::move(w));
}

SettingsWindowEntry circularEQ()
{
    using S = CircularEQSettings;
    auto w = sliderWindow<S>("CircularEQSettingsWindow", "Circular EQ Settings", kSlidersAndChecks);
    // The lower limits of this window differ per field: the count starts at 16, the segments at 5,
    // and only the gap and the rotation speed can reach 0.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &S::count, 16, 128, 1, kInt));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Max Segments:"), &S::maxSegments, 5, 40, 1, kInt));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Bar Width:"), &S::barWidth, 1, 12, 1, kGeneral));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Segment Height:"), &S::segmentHeight, 2, 16, 1, kGeneral));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Segment Gap:"), &S::segmentGap, 0, 8, 1, kGeneral));
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Inner Radius:"), &S::innerRadius, 10, 120, 1, kGeneral));
    // The only scaled row of this window: 0 to 300 stands for 0.00 to 3.00.
    w.rows.push_back(slider(QT_TRANSLATE_NOOP("AnimationSettings", "Rotation Speed:"), &S::rotationSpeed, 0, 300, 100, kFixed, 2));
    return tableEntry(std::move(w));
}

} // namespace

// Builds the entries anew on each call, in the order listed. The builders above are local to this
// file, so a new one takes effect only once it is named here, and it should be named once because
// the whole table holds one entry per type.
SettingsWindowTable audioWindows()
{
    return {audioBlob(),    barChart(), bassCircle(), waveform(),     particles(),
            neonHeart(),    neonWave(), neonPrism(),  biometricEye(), cityscape(),
            discoBall(),    galaxy(),   fireworks(),  cosmicVortex(), chromaflow(),
            circularEQ()};
}

} // namespace ilo::settingswindows
