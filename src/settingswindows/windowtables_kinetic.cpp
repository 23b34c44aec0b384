// The 24 kinetic windows: one table of (type, class, title, cells).

#include "kineticsettingswindow.h"
#include "tableentry.h"
#include "windowtables.h"

#include <iterator>

namespace ilo::settingswindows {

namespace {

// Common base of the cell helpers below. S and T are deduced from the member pointer, so a field
// must be declared in the settings struct itself: a pointer to an inherited field has the base
// class in its type, and the cell would be made for that base instead.
template<class S, class T> KineticCell<S> cell(KineticCellLook::Kind kind, const char *label,
                                               T S::*m, double minimum, double maximum)
{
    KineticCell<S> c;
    c.kind = kind;
    // fromLatin1 reads each byte as one character. ASCII labels come through unchanged, but a
    // UTF-8 label with accented letters would turn into wrong characters.
    c.label = QString::fromLatin1(label);
    // The key and the binding below come from the same member pointer, so the name of a cell and
    // the field it edits cannot drift apart.
    c.key = memberKey(m);
    c.minimum = minimum;
    c.maximum = maximum;
    c.field = memberBinding(m);
    // Whatever is not set above, such as narrowed, keeps the default of KineticCell, and a helper
    // may still change it on the returned copy.
    return c;
}

// Fixes the minimum at 0, so callers give only the maximum. A cell that needs another lower limit
// has to overwrite it afterwards, as ballSizeCell does.
template<class S, class T> KineticCell<S> floatCell(const char *label, T S::*m, double maximum)
{
    return cell(KineticCellLook::Float, label, m, 0.0, maximum);
}

template<class S, class T> KineticCell<S> intCell(const char *label, T S::*m, int min, int max)
{
    // The int limits are converted to double to fit the common signature. This is exact for values
    // of this size: 2000 becomes 2000.0.
    return cell(KineticCellLook::Int, label, m, min, max);
}

// The limits cover a full turn in degrees and are the same for each angle cell, so the caller
// passes no range.
template<class S, class T> KineticCell<S> angleCell(const char *label, T S::*m)
{
    return cell(KineticCellLook::Angle, label, m, -180.0, 180.0);
}

// Shared by the windows whose struct has a ballSize field. S cannot be deduced because there is no
// argument, so callers must name it; a struct without that field fails to compile when the
// template is used.
template<class S> KineticCell<S> ballSizeCell()
{
    KineticCell<S> c = floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Ball size:"), &S::ballSize, 5.0);
    // Must come after floatCell, which has already written 0 as the minimum. The resulting range
    // is 0.1 to 5.0, so a ball cannot shrink to nothing.
    c.minimum = 0.1;
    c.narrowed = true;
    return c;
}

// The amplitude and frequency pair most kinetic windows start with.
template<class S> std::vector<KineticCell<S>> wave(std::vector<KineticCell<S>> more = {})
{
    // Both fields are looked up in S, so wave can be used only with structs that declare amplitude
    // and frequency. The fixed limit is 10.0 for both.
    std::vector<KineticCell<S>> cells{floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &S::amplitude, 10.0),
                                      floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Frequency:"), &S::frequency, 10.0)};
    // The extra cells follow in the order given. For LissajousSettings with two extras the result
    // is Amplitude, Frequency, Ratio A, Ratio B. Moving from them is fine because the parameter is
    // this function's own copy; with the default empty list the loop does nothing.
    for (KineticCell<S> &c : more)
        cells.push_back(std::move(c));
    return cells;
}

// The last place where S is known as a type. The slot type, the cells and the access function are
// all taken from the one template argument, so an entry cannot mix the parts of two structs.
template<class S>
SettingsWindowEntry kinetic(const char *className, const char *title,
                            std::vector<KineticCell<S>> cells)
{
    // The two vectors have different element types and do not convert as a whole, so a new one is
    // built from an iterator range, turning each KineticCell<S> into a KineticCellTable. The move
    // iterators let that conversion take over the contents instead of copying them. The address of
    // settingsIn<S> gives the untyped side its way back to the struct.
    return kineticEntry(SettingsSlot<S>::type, className, title,
                        std::vector<KineticCellTable>(std::make_move_iterator(cells.begin()),
                                                      std::make_move_iterator(cells.end())),
                        &settingsIn<S>);
}

} // namespace

// Data flows from member pointers through the cell helpers into a typed cell list, and then
// through kinetic into the common entry. Adding a window takes one more element here, with the
// settings struct named the same way in the template argument and in each member pointer.
SettingsWindowTable kineticWindows()
{
    // Five entries list their cells directly instead of calling wave: Kinetic Spiral Rose,
    // Pendulum Wave, Flow Field, Gravity Wells and Harmonograph. Harmonograph has an amplitude but
    // limits it to 5.0 and shows no frequency, while Kinetic Spiral Rose needs Wavelength in
    // front. The count cells have minimums from 1 to 10, so none of them can reach zero.
    return {
        kinetic<KineticSpiralRoseSettings>(
            "KineticSpiralRoseSettingsWindow", "Kinetic Spiral Rose",
            {floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Wavelength:"), &KineticSpiralRoseSettings::wavelength, 10.0),
             floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &KineticSpiralRoseSettings::amplitude, 10.0),
             floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Complexity:"), &KineticSpiralRoseSettings::complexity, 10.0)}),
        kinetic<TilesSettings>("KineticTilesSettingsWindow", "Tiles", wave<TilesSettings>()),
        kinetic<PlaneWaveSettings>(
            "KineticPlaneWaveSettingsWindow", "Plane Wave",
            wave<PlaneWaveSettings>({angleCell(QT_TRANSLATE_NOOP("AnimationSettings", "Wave angle (deg):"), &PlaneWaveSettings::waveAngle)})),
        kinetic<RadialSettings>("KineticRadialSettingsWindow", "Radial", wave<RadialSettings>()),
        kinetic<DominoSettings>("KineticDominoSettingsWindow", "Domino", wave<DominoSettings>()),
        kinetic<PerlinSettings>("KineticPerlinSettingsWindow", "Perlin", wave<PerlinSettings>()),
        kinetic<HeartbeatSettings>("KineticHeartbeatSettingsWindow", "Heartbeat",
                                   wave<HeartbeatSettings>()),
        kinetic<DNASettings>("KineticDNASettingsWindow", "DNA",
                             wave<DNASettings>({floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Thickness:"), &DNASettings::thickness, 10.0)})),
        kinetic<RadarSettings>("KineticRadarSettingsWindow", "Radar", wave<RadarSettings>()),
        kinetic<RippleSettings>("KineticRippleSettingsWindow", "Ripple", wave<RippleSettings>()),
        kinetic<VortexSettings>("KineticVortexSettingsWindow", "Vortex", wave<VortexSettings>()),
        kinetic<ShockWaveSettings>("KineticShockWaveSettingsWindow", "Shock Wave",
                                   wave<ShockWaveSettings>()),
        kinetic<LissajousSettings>(
            "KineticLissajousSettingsWindow", "Lissajous",
            wave<LissajousSettings>({floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Ratio A:"), &LissajousSettings::ratioA, 10.0),
                                     floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Ratio B:"), &LissajousSettings::ratioB, 10.0)})),
        kinetic<TsunamiSettings>("KineticTsunamiSettingsWindow", "Tsunami", wave<TsunamiSettings>()),
        kinetic<FireflySettings>(
            "KineticFireflySettingsWindow", "Firefly",
            wave<FireflySettings>({intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Count:"), &FireflySettings::count, 1, 256)})),
        kinetic<CrystallizeSettings>(
            "KineticCrystallizeSettingsWindow", "Crystallize",
            wave<CrystallizeSettings>({intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Seed count:"), &CrystallizeSettings::seedCount, 2, 64)})),
        kinetic<CyberPlexusSettings>(
            "KineticCyberPlexusSettingsWindow", "Cyber Plexus",
            wave<CyberPlexusSettings>({intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Node count:"), &CyberPlexusSettings::nodeCount, 2, 32)})),
        kinetic<KaleidoScopeSettings>(
            "KineticKaleidoScopeSettingsWindow", "Kaleido Scope",
            wave<KaleidoScopeSettings>({floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Symmetry:"), &KaleidoScopeSettings::symmetry, 24.0)})),
        kinetic<PingPongSettings>("KineticPingPongSettingsWindow", "Ping Pong",
                                  wave<PingPongSettings>()),
        kinetic<PendulumWaveSettings>(
            "KineticPendulumWaveSettingsWindow", "Pendulum Wave",
            {intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Pendulum count:"), &PendulumWaveSettings::numPendulums, 2, 200),
             ballSizeCell<PendulumWaveSettings>()}),
        kinetic<FlowFieldSettings>(
            "KineticFlowFieldSettingsWindow", "Flow Field",
            {intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Particle count:"), &FlowFieldSettings::numParticles, 10, 2000),
             ballSizeCell<FlowFieldSettings>()}),
        kinetic<GravityWellsSettings>(
            "KineticGravityWellsSettingsWindow", "Gravity Wells",
            {intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Well count:"), &GravityWellsSettings::numWells, 1, 16),
             intCell(QT_TRANSLATE_NOOP("AnimationSettings", "Particle count:"), &GravityWellsSettings::numParticles, 10, 2000),
             ballSizeCell<GravityWellsSettings>()}),
        kinetic<HarmonographSettings>(
            "KineticHarmonographSettingsWindow", "Harmonograph",
            {floatCell(QT_TRANSLATE_NOOP("AnimationSettings", "Amplitude:"), &HarmonographSettings::amplitude, 5.0)}),
        kinetic<OrganicMonochromeSettings>("KineticOrganicMonochromeSettingsWindow",
                                           "Organic Monochrome",
                                           wave<OrganicMonochromeSettings>()),
    };
}

} // namespace ilo::settingswindows
