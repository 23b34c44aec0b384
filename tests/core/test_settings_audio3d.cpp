/*
 * Checks the settings structs of types 61 to 117 through forEachField, which visits the fields of
 * a struct. describe() wraps that walk in three functions that no longer depend on the struct's
 * type, settingsInfos() collects them once in a map by struct stem, and the tests look them up
 * with infoFor(). Tables hold the expected signatures and a choice of defaults. The shared rules
 * and the equality check take their rows from the map instead, so a struct added to the range is
 * covered there without a new row.
 */
#include <QTest>

#include "core/params/animationparams.h" // every settings struct, for the list of all of them
#include "core/params/settings_3d.h"
#include "core/params/settings_audio.h"
#include "core/params/settingslist.h"

#include <functional>
#include <map>
#include <type_traits>

// The settings of the "Audio", "3D Anim" and "Kinetic" types (type numbers 61 to 117). Their field
// names are the keys of preset and playlist documents, so names, order, types and the stored flag
// are checked as a signature per struct; defaults are checked where they are not obvious.

namespace {

// Both ends are inclusive: addInfo() keeps a struct when its type number is 61, 117 or between
// them, a range of 117 - 61 + 1 = 57 numbers.
constexpr int FirstType = 61;
constexpr int LastType = 117;
// Kinetic types run from here to LastType, so sharedConventions() tests only the lower bound.
constexpr int FirstKineticType = 94;

// The audio types are 61 to 77 and 86 to 93; the 3D types 78 to 85 and the kinetic ones from 94.
bool isAudioType(int type)
{
    // There is no lower bound, so the answer holds only for types already limited to the range: 77
    // and 86 give true, 78, 85 and 94 give false. sharedConventions() passes only types that
    // addInfo() let through.
    return type <= 77 || (type >= 86 && type <= 93);
}

// One letter per field type, as used in the signatures below.
template<class T> constexpr char typeTag()
{
    // Matches are exact, so the caller strips const and references first. The assert in the last
    // branch depends on T and therefore fires only when the function is instantiated for an
    // unlisted type; a new field type stops the build until it gets a letter.
    if constexpr (std::is_same_v<T, int>)
        return 'i';
    else if constexpr (std::is_same_v<T, float>)
        return 'f';
    else if constexpr (std::is_same_v<T, double>)
        return 'd';
    else if constexpr (std::is_same_v<T, bool>)
        return 'b';
    else if constexpr (std::is_same_v<T, QColor>)
        return 'c';
    else if constexpr (std::is_same_v<T, ilo::FaceDirection>)
        return 'D';
    else
        static_assert(sizeof(T) == 0, "field type without a tag");
}

// A direction becomes a plain int, so expected values can be written as QVariant(int(...)). Other
// values keep their own type in the QVariant, which defaults() relies on when it compares type
// names.
template<class T> QVariant toVariant(const T &value)
{
    if constexpr (std::is_same_v<T, ilo::FaceDirection>)
        return QVariant(int(value));
    else
        return QVariant::fromValue(value);
}

// Changes a value to a different one of the same type.
template<class T> void bump(T &value)
{
    // The complement of a colour channel is never the channel itself, as 255 is odd: 0 becomes 255
    // and 128 becomes 127. Alpha is kept. Directions wrap within six numbers, so 4 becomes 5 and 5
    // becomes 0.
    if constexpr (std::is_same_v<T, bool>)
        value = !value;
    else if constexpr (std::is_same_v<T, QColor>)
        value = QColor(255 - value.red(), 255 - value.green(), 255 - value.blue(), value.alpha());
    else if constexpr (std::is_same_v<T, ilo::FaceDirection>)
        value = ilo::FaceDirection((int(value) + 1) % 6);
    else
        value += 1;
}

// Hides the struct type behind plain functions, so unrelated structs fit in one map. No settings
// object is kept; each function builds default ones when it is called.
struct SettingsInfo
{
    int type = 0;
    // "d:speedFactor !i:ringCount ...": type tag, key, "!" for fields documents do not carry.
    std::function<QStringList()> signature;
    // A key the struct does not have gives an invalid QVariant, which is how the tests tell a
    // missing field from one with a value.
    std::function<QVariant(const QString &key)> defaultValue;
    // Keys whose change leaves the struct equal to its default (should be none).
    std::function<QStringList()> changesMissedByEquality;
};

// The lambdas capture nothing, since S is fixed by the template, so they stay valid after
// describe() has returned.
template<class S> SettingsInfo describe(int type)
{
    // A string or list member added to one of these structs stops the build here.
    static_assert(std::is_trivially_copyable_v<S>, "settings hold only numbers, flags and colours");

    SettingsInfo info;
    info.type = type;
    // The visitor adds one entry per field in visiting order, so two swapped fields show up as a
    // difference in signature().
    info.signature = [] {
        QStringList fields;
        S().forEachField([&](const char *key, const auto &value, unsigned flags) {
            using T = std::decay_t<decltype(value)>;
            // An int field ringCount that carries the flag becomes "!i:ringCount", and without the
            // flag "i:ringCount". The flag is tested as a bit, so other bits do not affect the
            // mark.
            const QString stored = (flags & ilo::FieldNotStored) ? QStringLiteral("!") : QString();
            fields << stored + QChar::fromLatin1(typeTag<T>()) + u':' + QLatin1String(key);
        });
        return fields;
    };
    // The walk goes on after a match, so the last of two equal keys would win. When nothing
    // matches, found stays invalid.
    info.defaultValue = [](const QString &wanted) {
        QVariant found;
        S().forEachField([&](const char *key, const auto &value, unsigned) {
            if (wanted == QLatin1String(key))
                found = toVariant(value);
        });
        return found;
    };
    // Runs one round per field: BiometricEye has nine, so target goes from 0 to 8 and each round
    // bumps exactly one of them.
    info.changesMissedByEquality = [] {
        QStringList missed;
        int count = 0;
        S().forEachField([&](const char *, const auto &, unsigned) { ++count; });
        for (int target = 0; target < count; ++target) {
            // A new default object per round keeps earlier bumps out. Otherwise a field that
            // equality notices would hide a later one that it ignores.
            S changed;
            int index = 0;
            QString name;
            changed.forEachField([&](const char *key, auto &value, unsigned) {
                // The counter advances on each visit, matched or not, so it equals target for one
                // field only.
                if (index++ == target) {
                    bump(value);
                    name = QLatin1String(key);
                }
            });
            const S original;
            const S copy = changed;
            // A field counts as missed when == overlooks the change, when != does not mirror ==,
            // or when the copy differs from its source.
            if (changed == original || !(changed != original) || !(copy == changed))
                missed << name;
        }
        return missed;
    };
    return info;
}

// For types outside the range the branch is discarded at compile time, so describe() is not
// instantiated for them and its limits on field types do not apply. Type 60 would add nothing,
// type 61 adds an entry. When a stem repeats, emplace() keeps the first entry.
template<int Type, class S> void addInfo(std::map<QString, SettingsInfo> &infos, const char *stem)
{
    if constexpr (Type >= FirstType && Type <= LastType)
        infos.emplace(QLatin1String(stem), describe<S>(Type));
}

// Built on the first call and kept until the program ends, so pointers from infoFor() stay valid.
// The map sorts by stem, which is therefore the row order in sharedConventions_data().
const std::map<QString, SettingsInfo> &settingsInfos()
{
    static const std::map<QString, SettingsInfo> infos = [] {
        std::map<QString, SettingsInfo> result;
// The type number becomes a template argument, so it has to be a constant expression. The stem is
// used twice, pasted into the type name and turned into the string that serves as map key; the
// third parameter is ignored.
#define ILO_TEST_ADD_INFO(type, Stem, member) addInfo<type, ilo::Stem##Settings>(result, #Stem);
        ILO_FOR_EACH_SETTINGS(ILO_TEST_ADD_INFO)
#undef ILO_TEST_ADD_INFO
        return result;
    }();
    return infos;
}

// Returns null for an unknown stem. The tests verify the pointer before use, so a misspelt table
// row fails the test instead of crashing it.
const SettingsInfo *infoFor(const QString &stem)
{
    const auto &infos = settingsInfos();
    const auto it = infos.find(stem);
    return it == infos.end() ? nullptr : &it->second;
}

} // namespace

// Qt Test calls the _data function of a test first and then the test once per row. Only
// everyStructHasASignatureRow() has no rows.
class TestSettingsAudio3D : public QObject
{
    Q_OBJECT
private slots:
    void signature_data();
    void signature();
    void everyStructHasASignatureRow();
    void defaults_data();
    void defaults();
    void sharedConventions_data();
    void sharedConventions();
    void equalityNoticesEveryField_data();
    void equalityNoticesEveryField();
};

// The row name is the stem, which signature() reads back as its lookup key. Long rows are string
// pieces joined by the compiler, and the space at the end of a piece is needed: without it the
// fields on both sides of the break would merge into one entry when the row is split.
void TestSettingsAudio3D::signature_data()
{
    QTest::addColumn<QString>("expected");

    QTest::newRow("BiometricEye")
        << QString("d:speedFactor c:irisColor c:pupilColor c:rimColor c:bgColor b:showHUD "
                   "b:showGloss i:fiberCount d:reactionSpeed");
    // Only the speed and the background colour are stored here. The three unstored fields still
    // take part in the equality check.
    QTest::newRow("NeonTunnel")
        << QString("d:speedFactor !i:ringCount !i:segmentCount !d:fovBase c:bgColor");
    QTest::newRow("Cityscape")
        << QString("d:speedFactor i:gridRows i:gridCols c:skyColorTop c:skyColorBottom "
                   "c:buildingBaseColor d:buildingWidthFactor");
    QTest::newRow("DiscoBall")
        << QString("d:speedFactor d:resolution d:gapSize c:baseColor !c:bgColor");
    QTest::newRow("WaveLayers")
        << QString("d:speedFactor i:layerCount i:pointsPerLayer b:coloredMode d:scale "
                   "c:targetColor c:bgColor");
    QTest::newRow("Galaxy")
        << QString("d:speedFactor i:starCount i:spiralArms c:coreColor c:armColorOuter "
                   "d:twistFactor c:bgColor");
    QTest::newRow("Fireworks")
        << QString("d:speedFactor d:gravity i:particleCountPerExplosion b:randomColors "
                   "c:fixedColor c:bgColor");
    QTest::newRow("NeuroPulse")
        << QString("d:speedFactor i:nodeCount d:connectionDistance c:nodeColor c:connectionColor "
                   "b:pulseEnabled c:bgColor");
    QTest::newRow("CosmicVortex")
        << QString("d:speedFactor i:particleCount c:centerColor c:outerColor d:vortexTightness "
                   "c:bgColor");
    QTest::newRow("RetroWave")
        << QString("d:speedFactor c:gridColor c:sunColor c:skyTop c:skyBottom i:gridLines");
    QTest::newRow("Metaballs")
        << QString("d:speedFactor i:blobCount c:blobColor d:threshold c:bgColor");
    QTest::newRow("HyperspaceTunnel")
        << QString("d:speedFactor i:starCount c:starColor c:bgColor d:fov");
    QTest::newRow("AudioBlob")
        << QString("d:speedFactor c:blobColor c:bgColor d:surfaceTension i:detailLevel "
                   "d:refraction");
    QTest::newRow("MysticMandala")
        << QString("d:speedFactor i:layers i:petals c:primaryColor c:secondaryColor c:bgColor");
    // speedFactor need not come first; a row follows the field order of its struct.
    QTest::newRow("PulseReactor") << QString("c:coreColor c:edgeColor d:speedFactor");
    QTest::newRow("Chromaflow")
        << QString("b:useGradient b:useFixedColor c:fixedColor d:speedFactor");
    QTest::newRow("Hive") << QString("c:hexColor i:hexSize i:gap i:activeRatio d:speedFactor");
    QTest::newRow("BarChart")
        << QString("i:barCount i:barGap d:sensitivity b:dynamicColor c:colorBottom c:colorMid "
                   "c:colorTop d:speedFactor c:bgColor");
    QTest::newRow("BassCircle")
        << QString("d:baseRadius d:sensitivity d:hueSpeed c:baseColor d:speedFactor c:bgColor");
    QTest::newRow("Waveform")
        << QString("c:lineColor i:lineWidth d:amplitude b:fillArea d:speedFactor c:bgColor");
    QTest::newRow("Particles")
        << QString("i:count d:size d:speedFactor b:randomColor c:baseColor c:bgColor");
    // particleSize is a float, while size in Particles is a double.
    QTest::newRow("NeonHeart")
        << QString("i:count f:particleSize d:speedFactor b:randomColor c:heartColor c:bgColor");
    QTest::newRow("NeonWave")
        << QString("i:lineWidth d:amplitude d:speedFactor b:randomColor c:baseColor c:bgColor");
    QTest::newRow("NeonPrism")
        << QString("i:count d:sensitivity d:smoothFactor d:speedFactor c:targetColor c:bgColor");
    QTest::newRow("CircularEQ")
        << QString("i:count i:maxSegments d:barWidth d:segmentHeight d:segmentGap "
                   "d:rotationSpeed d:innerRadius d:speedFactor c:targetColor c:bgColor");
    // The 3D structs start here and are the first with a direction. This one, PulseSphere and
    // WavePlane store it; the five after them mark it with "!".
    QTest::newRow("HelixSnake")
        << QString("c:lineColor c:backgroundColor d:thickness d:speedFactor d:height "
                   "d:baseRadius d:turns b:useRainbow D:direction b:enableSnow c:snowColor "
                   "i:snowCount");
    QTest::newRow("PulseSphere")
        << QString("c:coreColor c:edgeColor c:backgroundColor d:maxRadius d:thickness "
                   "d:speedFactor D:direction");
    QTest::newRow("WavePlane")
        << QString("c:peakColor c:valleyColor c:backgroundColor d:frequency d:amplitude "
                   "d:speedFactor d:thickness D:direction");
    QTest::newRow("EtherealAurora")
        << QString("c:primaryColor c:secondaryColor c:backgroundColor d:scale d:density "
                   "d:speedFactor b:useRandomColors d:turbulence !D:direction");
    QTest::newRow("QuantumSingularity")
        << QString("c:accretionDiskColor c:particleColor c:backgroundColor d:eventHorizonRadius "
                   "d:speedFactor i:particleCount b:useRandomColors !D:direction");
    QTest::newRow("BioNeural")
        << QString("c:nodeColor c:synapseColor c:signalColor c:backgroundColor i:nodeCount "
                   "d:connectionDistance d:speedFactor b:useRandomColors !D:direction");
    QTest::newRow("LiquidMagma")
        << QString("c:coldColor c:hotColor c:backgroundColor d:viscosity d:heat d:speedFactor "
                   "b:useRandomColors !D:direction");
    QTest::newRow("CyberRain")
        << QString("c:rainColor c:glitchColor c:backgroundColor d:dropDensity d:trailLength "
                   "d:speedFactor b:useRandomColors !D:direction");
    // In the kinetic rows from here on, direction is always stored, and highColor and lowColor
    // always close the row unstored.
    QTest::newRow("KineticSpiralRose")
        << QString("d:speedFactor D:direction d:wavelength d:amplitude d:complexity !c:highColor "
                   "!c:lowColor");
    // amplitude is a float here but a double in KineticSpiralRose and Harmonograph, so a tag
    // cannot be copied from row to row without a look at the struct.
    QTest::newRow("Tiles")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("PlaneWave")
        << QString("d:speedFactor D:direction f:amplitude f:frequency f:waveAngle !c:highColor "
                   "!c:lowColor");
    QTest::newRow("Radial")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Domino")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Perlin")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Heartbeat")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("DNA")
        << QString("d:speedFactor D:direction f:amplitude f:frequency f:thickness !c:highColor "
                   "!c:lowColor");
    QTest::newRow("Radar")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Ripple")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Vortex")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("ShockWave")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Lissajous")
        << QString("d:speedFactor D:direction f:amplitude f:frequency f:ratioA f:ratioB "
                   "!c:highColor !c:lowColor");
    QTest::newRow("Tsunami")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("Firefly")
        << QString("d:speedFactor D:direction f:amplitude f:frequency i:count !c:highColor "
                   "!c:lowColor");
    QTest::newRow("Crystallize")
        << QString("d:speedFactor D:direction f:amplitude f:frequency i:seedCount !c:highColor "
                   "!c:lowColor");
    QTest::newRow("CyberPlexus")
        << QString("d:speedFactor D:direction f:amplitude f:frequency i:nodeCount !c:highColor "
                   "!c:lowColor");
    QTest::newRow("KaleidoScope")
        << QString("d:speedFactor D:direction f:amplitude f:frequency f:symmetry !c:highColor "
                   "!c:lowColor");
    QTest::newRow("PingPong")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
    QTest::newRow("PendulumWave")
        << QString("d:speedFactor D:direction i:numPendulums d:ballSize !c:highColor !c:lowColor");
    QTest::newRow("FlowField")
        << QString("d:speedFactor D:direction i:numParticles d:ballSize !c:highColor !c:lowColor");
    QTest::newRow("GravityWells")
        << QString("d:speedFactor D:direction i:numWells i:numParticles d:ballSize !c:highColor "
                   "!c:lowColor");
    QTest::newRow("Harmonograph")
        << QString("d:speedFactor D:direction d:amplitude !c:highColor !c:lowColor");
    QTest::newRow("OrganicMonochrome")
        << QString("d:speedFactor D:direction f:amplitude f:frequency !c:highColor !c:lowColor");
}

void TestSettingsAudio3D::signature()
{
    QFETCH(QString, expected);
    const SettingsInfo *info = infoFor(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(info);
    const QStringList expectedFields = expected.split(u' ');
    const QStringList fields = info->signature();
    // Comparing the sizes first reports an added or dropped field as a plain count, before the
    // lists are compared entry by entry.
    QCOMPARE(fields.size(), expectedFields.size());
    QCOMPARE(fields, expectedFields);
}

// The total changes when a struct joins or leaves the range, and it would fall short if two
// structs shared a stem, because the map keeps one entry per stem.
void TestSettingsAudio3D::everyStructHasASignatureRow()
{
    // 25 audio, 8 3D and 24 kinetic structs.
    QCOMPARE(int(settingsInfos().size()), 57);
}

// The C++ type of a value matters as much as its number, because defaults() compares types too:
// 3.0f stands for a float field, 3.0 for a double and 300 for an int.
void TestSettingsAudio3D::defaults_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    struct Row
    {
        const char *stem;
        const char *key;
        // Takes its type from the initialiser, so colours, flags and numbers can share one array.
        QVariant expected;
    };
    const Row rows[] = {
        {"BiometricEye", "irisColor", QColor(0, 200, 255)},
        {"BiometricEye", "showHUD", true},
        {"BiometricEye", "fiberCount", 300},
        {"BiometricEye", "reactionSpeed", 0.2},
        {"NeonTunnel", "ringCount", 10},
        {"NeonTunnel", "segmentCount", 12},
        {"NeonTunnel", "fovBase", 250.0},
        {"Cityscape", "skyColorTop", QColor(10, 0, 25)},
        {"Cityscape", "buildingWidthFactor", 0.7},
        {"DiscoBall", "resolution", 10.0},
        {"DiscoBall", "gapSize", 0.0},
        {"DiscoBall", "bgColor", QColor(0, 0, 0)},
        {"WaveLayers", "pointsPerLayer", 60},
        {"WaveLayers", "targetColor", QColor(0, 180, 255)},
        {"Galaxy", "starCount", 800},
        {"Galaxy", "coreColor", QColor(255, 240, 200)},
        {"Galaxy", "twistFactor", 4.0},
        {"Fireworks", "gravity", 0.15},
        {"Fireworks", "particleCountPerExplosion", 100},
        {"Fireworks", "fixedColor", QColor(255, 0, 0)},
        {"NeuroPulse", "connectionDistance", 150.0},
        {"NeuroPulse", "connectionColor", QColor(0, 128, 255)},
        {"CosmicVortex", "particleCount", 1500},
        {"CosmicVortex", "outerColor", QColor(255, 100, 50)},
        {"RetroWave", "skyBottom", QColor(60, 0, 60)},
        {"RetroWave", "gridLines", 20},
        {"Metaballs", "blobColor", QColor(0, 255, 128)},
        {"HyperspaceTunnel", "fov", 100.0},
        {"AudioBlob", "detailLevel", 100},
        {"AudioBlob", "refraction", 0.8},
        {"BarChart", "barCount", 128},
        {"BarChart", "colorTop", QColor(255, 0, 128)},
        {"BassCircle", "baseRadius", 40.0},
        {"BassCircle", "hueSpeed", 0.5},
        {"Waveform", "lineWidth", 2},
        {"Waveform", "fillArea", false},
        {"Particles", "size", 6.0},
        {"NeonHeart", "count", 80},
        {"NeonHeart", "particleSize", 3.0f},
        {"NeonHeart", "randomColor", false},
        {"NeonWave", "baseColor", QColor(255, 0, 255)},
        {"NeonPrism", "smoothFactor", 0.85},
        {"CircularEQ", "maxSegments", 16},
        {"CircularEQ", "targetColor", QColor(0, 255, 200)},
        {"MysticMandala", "secondaryColor", QColor(138, 43, 226)},
        {"PulseReactor", "edgeColor", QColor(20, 0, 10)},
        {"Chromaflow", "useGradient", true},
        {"Chromaflow", "useFixedColor", false},
        {"Chromaflow", "fixedColor", QColor(0, 100, 255)},
        {"Hive", "hexColor", QColor(0, 255, 120)},
        {"Hive", "activeRatio", 30},
        {"HelixSnake", "thickness", 0.05},
        {"HelixSnake", "height", 2.2},
        {"HelixSnake", "enableSnow", true},
        {"HelixSnake", "snowCount", 100},
        {"PulseSphere", "maxRadius", 1.2},
        {"WavePlane", "frequency", 3.0},
        {"WavePlane", "amplitude", 0.6},
        {"EtherealAurora", "scale", 1.5},
        {"EtherealAurora", "turbulence", 0.0},
        {"QuantumSingularity", "accretionDiskColor", QColor(255, 80, 0)},
        {"QuantumSingularity", "particleCount", 50},
        {"BioNeural", "synapseColor", QColor(0, 50, 255)},
        {"BioNeural", "connectionDistance", 4.0},
        {"LiquidMagma", "coldColor", QColor(50, 0, 100)},
        {"LiquidMagma", "viscosity", 0.31},
        {"LiquidMagma", "heat", 0.23},
        {"CyberRain", "trailLength", 0.8},
        {"KineticSpiralRose", "wavelength", 0.5},
        {"KineticSpiralRose", "amplitude", 1.0},
        {"Tiles", "amplitude", 1.0f},
        {"Tiles", "frequency", 1.0f},
        {"PlaneWave", "waveAngle", 0.0f},
        {"DNA", "thickness", 0.3f},
        {"Lissajous", "ratioA", 3.0f},
        {"Lissajous", "ratioB", 2.0f},
        {"Firefly", "count", 8},
        {"Crystallize", "seedCount", 7},
        {"CyberPlexus", "nodeCount", 4},
        {"KaleidoScope", "symmetry", 4.0f},
        {"PendulumWave", "numPendulums", 20},
        {"PendulumWave", "ballSize", 1.0},
        {"FlowField", "numParticles", 200},
        {"GravityWells", "numWells", 3},
        {"GravityWells", "numParticles", 100},
        {"Harmonograph", "amplitude", 0.8},
    };
    // Rows get names such as "Galaxy.starCount", so a failure points at both struct and field.
    for (const Row &row : rows)
        QTest::addRow("%s.%s", row.stem, row.key)
            << QString::fromLatin1(row.stem) << QString::fromLatin1(row.key) << row.expected;
}

void TestSettingsAudio3D::defaults()
{
    QFETCH(QString, stem);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    const SettingsInfo *info = infoFor(stem);
    QVERIFY(info);
    const QVariant actual = info->defaultValue(key);
    // A misspelt key ends here with its own message and not as a confusing type mismatch.
    QVERIFY2(actual.isValid(), "no such field");
    // QVariant may convert between number types when it compares, so an int 1 could pass for a
    // double 1.0. The type names are therefore compared before the values.
    QCOMPARE(QByteArray(actual.typeName()), QByteArray(expected.typeName()));
    QCOMPARE(actual, expected);
}

void TestSettingsAudio3D::sharedConventions_data()
{
    QTest::addColumn<QString>("stem");
    for (const auto &[stem, info] : settingsInfos())
        QTest::addRow("%s", qPrintable(stem)) << stem;
}

void TestSettingsAudio3D::sharedConventions()
{
    QFETCH(QString, stem);
    const SettingsInfo *info = infoFor(stem);
    QVERIFY(info);

    // Every struct is sped up or slowed down by a stored double factor of 1.0.
    QCOMPARE(info->defaultValue(QStringLiteral("speedFactor")), QVariant(1.0));

    const QStringList signature = info->signature();
    for (const QString &field : signature) {
        // Finds "c:" and "!c:" alike, so unstored colours are checked as well.
        if (!field.contains(QLatin1String("c:")))
            continue;
        // Takes what follows the first colon: "!c:bgColor" gives "bgColor".
        const QColor color = info->defaultValue(field.section(u':', 1)).value<QColor>();
        // A default colour has to be set and fully opaque. A QColor constructed without arguments
        // is invalid and would fail here.
        QVERIFY2(color.isValid() && color.alpha() == 255, qPrintable(field));
    }

    // toVariant() turned the direction into an int, hence the int on the expected side. The second
    // check fixes the number itself, as the first would still pass if the enumerators were
    // renumbered.
    if (!isAudioType(info->type)) {
        QCOMPARE(info->defaultValue(QStringLiteral("direction")), QVariant(int(ilo::Top)));
        QCOMPARE(int(ilo::Top), 4);
    } else {
        // Audio structs must have no direction field at all, which shows as an invalid QVariant.
        QVERIFY(!info->defaultValue(QStringLiteral("direction")).isValid());
    }

    // Kinetic types are not audio types, so they have passed the direction check above as well.
    // Harmonograph has five fields, so mid(3) leaves its last two, and their order counts.
    if (info->type >= FirstKineticType) {
        // The level colours come last and are never read from documents.
        QCOMPARE(signature.mid(signature.size() - 2),
                 QStringList({QStringLiteral("!c:highColor"), QStringLiteral("!c:lowColor")}));
        QCOMPARE(info->defaultValue(QStringLiteral("highColor")), QVariant(QColor(255, 255, 255)));
        QCOMPARE(info->defaultValue(QStringLiteral("lowColor")), QVariant(QColor(0, 0, 0)));
    }
}

void TestSettingsAudio3D::equalityNoticesEveryField_data()
{
    sharedConventions_data();
}

void TestSettingsAudio3D::equalityNoticesEveryField()
{
    QFETCH(QString, stem);
    const SettingsInfo *info = infoFor(stem);
    QVERIFY(info);
    // An empty list means that each field, changed alone, was noticed by both operators and
    // survived a copy.
    QCOMPARE(info->changesMissedByEquality(), QStringList());
}

// QColor is a plain value type, so the tests need no GUI application object.
QTEST_GUILESS_MAIN(TestSettingsAudio3D)
#include "test_settings_audio3d.moc"
