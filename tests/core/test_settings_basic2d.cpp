/*
 * Checks the field lists, defaults, equality and copying of 57 settings structs, 22 basic and 35
 * two-dimensional. Two macro lists name the structs, and the helpers expand them to get from a
 * stem held as a string to code for the matching type. withDefaults() hands the fields of a
 * default object, collected by fieldsOf(), to a callback from which a test takes what it compares.
 * changesNotDetected() instead alters one field at a time. In the collected fields the layers of
 * ColorWipe are only a count, so they have tests of their own.
 */
#include <QTest>

#include "core/params/settings_2d.h"
#include "core/params/settings_basic.h"

#include <functional>
#include <type_traits>

// The settings structs of the "Basic" and "2D Anim" tabs, checked through their field lists.

#define BASIC_SETTINGS(X)                                                                          \
    X(BrightnessPulse)                                                                             \
    X(ColorBreath)                                                                                 \
    X(HorizontalSwing)                                                                             \
    X(VerticalSwing)                                                                               \
    X(SimpleColor)                                                                                 \
    X(HallowRectangle)                                                                             \
    X(Circle)                                                                                      \
    X(Flash2)                                                                                      \
    X(Pie)                                                                                         \
    X(Square)                                                                                      \
    X(RotatingLine)                                                                                \
    X(Starbust)                                                                                    \
    X(BouncingThings)                                                                              \
    X(ColorWipe)                                                                                   \
    X(Apartment)                                                                                   \
    X(MirrorCross)                                                                                 \
    X(Tunnel)                                                                                      \
    X(HorizontalStrip)                                                                             \
    X(Illusion)                                                                                    \
    X(SpiralSwirl)                                                                                 \
    X(MovingPoints)                                                                                \
    X(SpiderWeb)

// Each entry needs a type named ilo::, the entry and then Settings. A struct added to a list gets
// its equality row through allStems(), but its row in shape_data() is written by hand, and the
// totals in storedKeyTotals() change with it.
#define TWO_D_SETTINGS(X)                                                                          \
    X(Ball)                                                                                        \
    X(Bubbles)                                                                                     \
    X(CandleFire)                                                                                  \
    X(ColorfulStars)                                                                               \
    X(CrossLine)                                                                                   \
    X(Drizzling)                                                                                   \
    X(EnhancedSpace)                                                                               \
    X(Flow)                                                                                        \
    X(FractalDreamscape)                                                                           \
    X(GradientColor)                                                                               \
    X(Mandala)                                                                                     \
    X(NeonHorizon)                                                                                 \
    X(NightSky)                                                                                    \
    X(Plasma)                                                                                      \
    X(PolyhedronRainfall)                                                                          \
    X(PsychedelicPolygonWave)                                                                      \
    X(PulsatingCrystals)                                                                           \
    X(RadarCircle)                                                                                 \
    X(Rain)                                                                                        \
    X(Rainbow)                                                                                     \
    X(RotatingSpiral)                                                                              \
    X(SlidingLine)                                                                                 \
    X(SlidingText)                                                                                 \
    X(SpaceBeams)                                                                                  \
    X(StarfieldsTunnel)                                                                            \
    X(Strings)                                                                                     \
    X(SwirlingVortex)                                                                              \
    X(Torus)                                                                                       \
    X(TwistRipple)                                                                                 \
    X(VibrantCloudSpace)                                                                           \
    X(VibrantNeon)                                                                                 \
    X(Ring)                                                                                        \
    X(Snake)                                                                                       \
    X(TwoSwings)                                                                                   \
    X(Hoop)

namespace {

// A copy of one field made during a walk. It holds no reference into the settings object, so it
// can be used after that object is gone.
struct FieldInfo {
    QString key;
    // The bits passed on by forEachField; shape() accepts FieldNotStored and no other.
    unsigned flags = 0;
    // Keeps the field's own type, except for a list of wipe layers, where it is the number of
    // layers.
    QVariant value;
};

template<class T> QVariant toVariant(const T &value)
{
    // This is an exact type match, so a list of colours takes the other branch and keeps its
    // elements.
    if constexpr (std::is_same_v<T, ilo::ColorWipeLayerList>)
        return QVariant::fromValue(value.size()); // the layers are checked on their own
    else
        return QVariant::fromValue(value);
}

// Keeps the order in which forEachField visits the fields, which the lists of unstored keys in
// shape_data() have to follow.
template<class S> QList<FieldInfo> fieldsOf(const S &settings)
{
    QList<FieldInfo> fields;
    settings.forEachField([&fields](const char *key, const auto &value, unsigned flags) {
        fields.append({QString::fromLatin1(key), flags, toVariant(value)});
    });
    return fields;
}

// Changes a value so that it no longer equals what it was.
void mutate(int &v) { ++v; }
// A step of 0.5 is exact in binary and not lost to rounding at the size of the defaults tested
// here, so the result differs from the old value.
void mutate(double &v) { v += 0.5; }
void mutate(float &v) { v += 0.5f; }
void mutate(bool &v) { v = !v; }
// Wraps within 0 to 255, so a red of 255 becomes 0. One changed channel is enough to make two
// colours unequal.
void mutate(QColor &v) { v.setRed((v.red() + 1) % 256); }
void mutate(QPoint &v) { v.rx() += 1; }
void mutate(QString &v) { v.append(QLatin1Char('x')); }
// Changes only the wait time, for example from 1.0 to 1.5. The other members of a layer have rows
// in colorWipeLayerEquality_data().
void mutate(ilo::ColorWipeLayer &v) { mutate(v.waitTime); }
// The overloads for element types must stay above this template. Its inner call finds them by
// ordinary lookup from here, while lookup by argument type would not search this unnamed namespace
// for a type such as QColor.
template<class T> void mutate(QList<T> &v)
{
    // An empty list has no last element to change, so it grows by a default one. A filled list
    // keeps its length, so equality has to compare elements and not just sizes.
    if (v.isEmpty())
        v.append(T{});
    else
        mutate(v.last());
}

// Runs `check(QList<FieldInfo>)` on the default fields of the struct named `stem`.
bool withDefaults(const QString &stem, const std::function<void(const QList<FieldInfo> &)> &check)
{
// A matching case builds that one struct, calls check and returns, so check runs at most once and
// is done before withDefaults() returns. The field list is a temporary; a caller that needs it
// later must copy it.
#define DEFAULTS_CASE(Stem)                                                                        \
    if (stem == QLatin1String(#Stem)) {                                                            \
        check(fieldsOf(ilo::Stem##Settings{}));                                                    \
        return true;                                                                               \
    }
    // Stems are tried in list order. A stem found in neither list falls through to false, and
    // check is not called.
    BASIC_SETTINGS(DEFAULTS_CASE)
    TWO_D_SETTINGS(DEFAULTS_CASE)
#undef DEFAULTS_CASE
    return false;
}

// For every field of S in turn: a copy with only that field changed differs from the default,
// and equals again once the default is assigned back. Returns the keys whose change went unseen.
template<class S> QStringList changesNotDetected()
{
    QStringList missed;
    // Stays at the defaults and is the yardstick for all rounds.
    const S reference;
    int fieldCount = 0;
    // The first walk only counts, because the number of fields is not available without visiting
    // them.
    reference.forEachField([&fieldCount](const char *, const auto &, unsigned) { ++fieldCount; });
    // Rainbow has four fields, so target runs from 0 to 3. A new default object in each round
    // keeps one change from covering for another.
    for (int target = 0; target < fieldCount; ++target) {
        S changed;
        int index = 0;
        QString key;
        changed.forEachField([&](const char *name, auto &value, unsigned) {
            // index advances on each visit, so this holds for one field only, and key is left with
            // that field's name for the report.
            if (index++ == target) {
                mutate(value);
                key = QString::fromLatin1(name);
            }
        });
        // Asking both operators also reports a != that does not mirror ==.
        if (changed == reference || !(changed != reference))
            missed << key;
        // Has to start from the changed copy: an assignment that skipped the field would leave the
        // changed value in place, which a default object would not reveal.
        S restored = changed;
        restored = reference;
        if (!(restored == reference))
            missed << key + QLatin1String(" (after assignment)");
    }
    return missed;
}

// Picks the template instance that belongs to the stem. An unknown stem gives a list with one
// message, so the test that expects an empty list fails instead of passing without a check.
QStringList changesNotDetected(const QString &stem)
{
#define CHANGE_CASE(Stem)                                                                          \
    if (stem == QLatin1String(#Stem))                                                              \
        return changesNotDetected<ilo::Stem##Settings>();
    BASIC_SETTINGS(CHANGE_CASE)
    TWO_D_SETTINGS(CHANGE_CASE)
#undef CHANGE_CASE
    return {QStringLiteral("unknown settings struct")};
}

// Names come in list order. They are made from the same macro entries as the comparisons in
// withDefaults(), so the strings match exactly.
QStringList allStems(bool basic)
{
    QStringList stems;
#define STEM_NAME(Stem) stems << QStringLiteral(#Stem);
    if (basic) {
        BASIC_SETTINGS(STEM_NAME)
    } else {
        TWO_D_SETTINGS(STEM_NAME)
    }
#undef STEM_NAME
    return stems;
}

// The result of withDefaults() is not looked at, so an unknown stem would count as zero. The test
// passes stems from allStems(), which uses the same lists.
int storedKeyCount(const QStringList &stems)
{
    int count = 0;
    for (const QString &stem : stems) {
        withDefaults(stem, [&count](const QList<FieldInfo> &fields) {
            // A flagged field adds 0 and any other adds 1: SlidingLine has eleven fields, two of
            // them unstored, and adds 9.
            for (const FieldInfo &field : fields)
                count += (field.flags & ilo::FieldNotStored) ? 0 : 1;
        });
    }
    return count;
}

// Wraps the colours as ilo::ColorList so that the expected value has the same type name as the
// field, which defaults() compares before the value.
QVariant colors(std::initializer_list<QColor> list)
{
    return QVariant::fromValue(ilo::ColorList(list));
}

} // namespace

// storedKeyTotals(), colorWipeLayers() and copiesOwnTheirListsAndStrings() run once without a
// table. The other tests run once per row of their _data function.
class TestSettingsBasic2d : public QObject
{
    Q_OBJECT
private slots:
    void shape_data();
    void shape();
    void storedKeyTotals();
    void defaults_data();
    void defaults();
    void equalityDetectsEveryField_data();
    void equalityDetectsEveryField();
    void colorWipeLayers();
    void colorWipeLayerEquality_data();
    void colorWipeLayerEquality();
    void copiesOwnTheirListsAndStrings();
};

// Field count and the exact set of fields that documents do not carry, per struct.
void TestSettingsBasic2d::shape_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<QStringList>("notStored");

    // Without a third argument the struct is expected to store all its fields. Unstored keys must
    // be given in field order, because shape() compares lists and not sets: for EnhancedSpace,
    // reverseLines before randomLineColors would fail.
    const auto row = [](const char *stem, int count, QStringList notStored = {}) {
        QTest::newRow(stem) << QString::fromLatin1(stem) << count << notStored;
    };
    row("BrightnessPulse", 8);
    row("ColorBreath", 3, {"speedFactor"});
    row("HorizontalSwing", 8);
    row("VerticalSwing", 5);
    row("SimpleColor", 4);
    row("HallowRectangle", 6);
    row("Circle", 8, {"centerOffset"});
    row("Flash2", 6, {"speedFactor"});
    row("Pie", 5, {"speedFactor"});
    row("Square", 22);
    row("RotatingLine", 6);
    row("Starbust", 16);
    row("BouncingThings", 7, {"speedFactor"});
    row("ColorWipe", 9);
    row("Apartment", 10);
    row("MirrorCross", 6);
    row("Tunnel", 5);
    row("HorizontalStrip", 7);
    row("Illusion", 12);
    row("SpiralSwirl", 9);
    row("MovingPoints", 9);
    row("SpiderWeb", 6);

    row("Ball", 10);
    row("Bubbles", 8);
    row("CandleFire", 9);
    row("ColorfulStars", 15);
    row("CrossLine", 7);
    row("Drizzling", 11);
    row("EnhancedSpace", 17, {"randomLineColors", "reverseLines"});
    row("Flow", 9);
    row("FractalDreamscape", 13);
    row("GradientColor", 9, {"fadeColor"});
    row("Mandala", 9);
    row("NeonHorizon", 16);
    row("NightSky", 9);
    row("Plasma", 11);
    row("PolyhedronRainfall", 13);
    row("PsychedelicPolygonWave", 11);
    row("PulsatingCrystals", 12);
    row("RadarCircle", 10);
    row("Rain", 7);
    row("Rainbow", 4);
    row("RotatingSpiral", 9);
    row("SlidingLine", 11, {"direction", "randomColors"});
    row("SlidingText", 14);
    row("SpaceBeams", 15);
    row("StarfieldsTunnel", 11);
    row("Strings", 8);
    row("SwirlingVortex", 7);
    row("Torus", 19);
    row("TwistRipple", 18);
    row("VibrantCloudSpace", 15);
    row("VibrantNeon", 16);
    // All six fields are unstored, so this struct adds nothing to the stored total.
    row("Ring", 6,
        {"bgColor", "ringColor", "ringWidth", "expansionSpeed", "randomColor", "speedFactor"});
    row("Snake", 7, {"speedFactor"});
    row("TwoSwings", 5, {"speedFactor"});
    row("Hoop", 10);
}

void TestSettingsBasic2d::shape()
{
    QFETCH(QString, stem);
    QFETCH(int, fieldCount);
    QFETCH(QStringList, notStored);

    QList<FieldInfo> fields;
    // The callback gets a reference to a temporary, so the list is copied out. A false result
    // means that the stem is in neither macro list.
    QVERIFY(withDefaults(stem, [&fields](const QList<FieldInfo> &f) { fields = f; }));
    QCOMPARE(fields.size(), fieldCount);

    QStringList keys;
    QStringList actualNotStored;
    for (const FieldInfo &field : fields) {
        // Keys must be unique within a struct, since defaults() finds a field by its key alone.
        QVERIFY2(!keys.contains(field.key), qPrintable(field.key));
        keys << field.key;
        // Clears the one known bit and expects nothing to remain, so a field with another kind of
        // flag fails until this check is extended.
        QVERIFY2((field.flags & ~unsigned(ilo::FieldNotStored)) == 0, qPrintable(field.key));
        if (field.flags & ilo::FieldNotStored)
            actualNotStored << field.key;
    }
    QCOMPARE(actualNotStored, notStored);
}

// Every struct of the table is walked, and the stored fields add up to the keys the preset
// documents carry for the two tabs (Ring has none).
void TestSettingsBasic2d::storedKeyTotals()
{
    // A struct missing from a macro list shows up here as a wrong count, before the key sums are
    // compared.
    QCOMPARE(allStems(true).size(), 22);
    QCOMPARE(allStems(false).size(), 35);
    // The basic rows of shape_data() add up to 177 fields. Five are unstored, one each in
    // ColorBreath, Circle, Flash2, Pie and BouncingThings, which leaves 172.
    QCOMPARE(storedKeyCount(allStems(true)), 172);
    // The 2D rows add up to 381 fields. Unstored are six in Ring, two each in EnhancedSpace and
    // SlidingLine, and one each in GradientColor, Snake and TwoSwings; that makes 13 and leaves
    // 368.
    QCOMPARE(storedKeyCount(allStems(false)), 368);
}

void TestSettingsBasic2d::defaults_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // The expected value keeps the type of its literal, so 1.0f, 1.0 and 1 ask for a float, a
    // double and an int field. The row name joins stem and key, as in "Ball.upRadius".
    const auto row = [](const char *stem, const char *key, const QVariant &expected) {
        QTest::addRow("%s.%s", stem, key)
            << QString::fromLatin1(stem) << QString::fromLatin1(key) << expected;
    };
    // The alpha of 255 is also what QColor uses when it gets three arguments, so both spellings in
    // this table mean an opaque colour.
    const QVariant white = QColor(255, 255, 255, 255);
    const QVariant black = QColor(0, 0, 0, 255);

    // This key holds a colour, while in Ball the same key holds a bool.
    row("BrightnessPulse", "randomColor", white);
    row("BrightnessPulse", "backgroundColor", black);
    row("BrightnessPulse", "transitionDuration", 0.15);
    row("ColorBreath", "speedFactor", 1.0);
    row("HorizontalSwing", "tailLength", 15);
    row("HorizontalSwing", "lineWidth", 20.0);
    row("HorizontalSwing", "bgColor", black);
    row("HorizontalSwing", "currentDirection", 0);
    row("VerticalSwing", "lineColor", white);
    row("SimpleColor", "gradientDir", 0);
    row("SimpleColor", "gradientWhite", false);
    row("HallowRectangle", "timeOffset", 0);
    row("HallowRectangle", "thickness", 100.0);
    row("Circle", "centerOffset", QPoint(0, 0));
    row("Circle", "ringWidth", 4);
    row("Flash2", "period", 20);
    row("Pie", "pieColor2", black);
    row("Square", "penWidth", 36);
    row("Square", "initialSize", 6);
    row("Square", "count", 16);
    // A double here, while force2 in Apartment is a float.
    row("Square", "force2", 5.5);
    row("Square", "timeOffset", 0.12);
    row("Square", "speedEx", 0.6);
    row("Square", "spawnSec", 3.5);
    row("RotatingLine", "linecolor", white);
    row("RotatingLine", "stepAngle", 2);
    row("Starbust", "count", 12);
    row("Starbust", "step", 15);
    row("Starbust", "whiteRatio", 0.5);
    row("Starbust", "numRays", 12);
    row("BouncingThings", "objectCount", 20);
    row("BouncingThings", "objectWidth", 25);
    row("BouncingThings", "objectHeight", 50);
    // colorWipeLayers() expects the default layer list to have this same length.
    row("ColorWipe", "layerCount", 3);
    row("ColorWipe", "waitTime", 1.0);
    row("Apartment", "amplitude", 1.0f);
    row("Apartment", "frequency", 0.05f);
    row("Apartment", "force2", 10.0f);
    row("Apartment", "colorFilter", white);
    row("MirrorCross", "useGlow", true);
    row("MirrorCross", "waveCount", 2);
    row("MirrorCross", "lineColor", QColor(225, 240, 255, 255));
    row("Tunnel", "speedFactor", 2.8);
    row("Tunnel", "radialSlices", 30);
    row("HorizontalStrip", "speedFactor", 0.5);
    row("HorizontalStrip", "maxSplit", 450.0);
    row("HorizontalStrip", "spawnInterval", 0.35);
    row("Illusion", "contrast", 1.8);
    row("Illusion", "gamma", 1.4);
    row("Illusion", "spiralStart", 0.18);
    row("Illusion", "glowRadius", 0.22);
    row("SpiralSwirl", "branches", 5);
    row("SpiralSwirl", "centerHazeRadius", 0.38);
    row("SpiralSwirl", "centerHazeIntensity", 0.45);
    row("MovingPoints", "spacing", 52.0f);
    // This struct mixes both number types: spacing and gridAngleDegrees are floats, streamSpeed is
    // a double.
    row("MovingPoints", "gridAngleDegrees", 20.0f);
    row("MovingPoints", "streamSpeed", 48.0);
    row("MovingPoints", "primaryColor", QColor(230, 240, 255, 255));
    row("SpiderWeb", "speedFactor", 2.0);
    row("SpiderWeb", "jitter", 0.85f);

    row("Ball", "randomColor", true);
    row("Ball", "ballColor", QColor(0, 133, 133, 255));
    row("Ball", "numb_Balls", 10);
    row("Ball", "upRadius", 30);
    row("Bubbles", "numBubbles", 60);
    row("Bubbles", "bubbleColor", QColor(0, 150, 255, 255));
    row("CandleFire", "baseColor", QColor(255, 170, 0, 255));
    row("CandleFire", "dynamicColor1", QColor(255, 255, 220, 255));
    row("CandleFire", "dist_factor", 0.005);
    row("ColorfulStars", "useRandomStarSize", true);
    row("ColorfulStars", "starColor2", QColor(80, 80, 200, 255));
    row("ColorfulStars", "maxZ", 800.0);
    row("ColorfulStars", "numStars", 400);
    row("CrossLine", "lnColor", QColor(255, 255, 0, 255));
    row("CrossLine", "distBtwLines", 250);
    row("CrossLine", "lineAngle", 150);
    row("Drizzling", "bgColor", QColor(5, 5, 20, 255));
    row("Drizzling", "dynamicHueStart", 180.0);
    row("EnhancedSpace", "maxZ", 500.0);
    row("EnhancedSpace", "numLines", 36);
    row("EnhancedSpace", "reverseLines", false);
    row("Flow", "color2", QColor(200, 220, 255, 255));
    row("Flow", "dynamicHueStart", 0.6);
    row("FractalDreamscape", "animationSpeed", 0.5);
    row("FractalDreamscape", "maxIter", 25);
    row("FractalDreamscape", "cRe_base", -0.7);
    row("FractalDreamscape", "cIm_base", 0.27015);
    row("GradientColor", "currColor", QColor(225, 135, 60, 255));
    row("GradientColor", "fadeColor", black);
    row("GradientColor", "gradientSize", 256);
    row("Mandala", "color1", QColor(0, 102, 255, 255));
    row("Mandala", "color2", QColor(255, 0, 153, 255));
    row("Mandala", "radius_factor", 0.05f);
    row("Mandala", "angle_factor", 10.0f);
    row("NeonHorizon", "neonLineY", -50.0);
    row("NeonHorizon", "neonXMin", -1000.0);
    row("NeonHorizon", "particleColor", QColor(45, 138, 200, 255));
    row("NeonHorizon", "numNewParticlesPerFrame", 3);
    row("NightSky", "lowerOnTime", 1000);
    row("NightSky", "fallingSpeed", 0.05);
    row("NightSky", "starColor", QColor(190, 190, 190, 255));
    row("Plasma", "color4", QColor(255, 0, 255, 255));
    row("Plasma", "saturationBoost", 1.2);
    row("PolyhedronRainfall", "baseColor", QColor(0, 102, 255, 255));
    row("PolyhedronRainfall", "focalLength", 600.0);
    row("PsychedelicPolygonWave", "y_step", 30);
    row("PsychedelicPolygonWave", "y_freq", 50.0);
    row("PulsatingCrystals", "pulsationSpeed", 6.0);
    row("PulsatingCrystals", "dynamicHueIndexFactor", 5.0);
    row("RadarCircle", "beamNumb", 18);
    row("RadarCircle", "baseRadius", 200);
    row("RadarCircle", "rotationSpeed", 2);
    row("Rain", "rainfall_intensity", 50);
    row("Rain", "rainColor", QColor(90, 90, 90, 255));
    // The order of the colours counts, because lists are compared element by element.
    row("Rainbow", "colors", colors({QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}));
    row("Rainbow", "smoothness", 0.005);
    row("RotatingSpiral", "spiralColor", QColor(128, 0, 255, 255));
    row("RotatingSpiral", "time_factor", 50.0);
    // One colour by default; the move check in copiesOwnTheirListsAndStrings() appends a second
    // one and expects two.
    row("SlidingLine", "linesColor", colors({QColor(255, 0, 0)}));
    // Unstored according to shape_data(), yet its default is fixed like that of a stored field.
    row("SlidingLine", "direction", 3);
    row("SlidingLine", "distBtwLines", 50);
    row("SlidingText", "textColor", QColor(0, 255, 0, 255));
    row("SlidingText", "size", 26);
    row("SlidingText", "fontFamily", QString());
    row("SlidingText", "text", QStringLiteral("Halvora ILOv2.0"));
    row("SlidingText", "hueSpeed", 25.0);
    row("SpaceBeams", "beamColor2", QColor(255, 0, 255, 255));
    row("SpaceBeams", "maxLength", 80);
    row("StarfieldsTunnel", "starSize", 20);
    row("StarfieldsTunnel", "maxDepth", 1000.0);
    row("Strings", "spawn_chance_percent", 5);
    row("Strings", "lifespan_frames", 60);
    row("SwirlingVortex", "color1", QColor(255, 153, 0, 255));
    row("SwirlingVortex", "color2", QColor(0, 255, 102, 255));
    row("Torus", "bgColor2", QColor(20, 0, 40, 255));
    row("Torus", "lightAngleSpeed", 0.3);
    row("Torus", "projectionScale", 4.0);
    row("TwistRipple", "useDynamicCellColor", true);
    row("TwistRipple", "v_min", -100.0);
    row("TwistRipple", "twist_factor", 0.005);
    row("TwistRipple", "uSteps", 80);
    row("VibrantCloudSpace", "bgColor2", QColor(0, 0, 10, 255));
    row("VibrantCloudSpace", "cloud_z_min", -300.0);
    row("VibrantNeon", "numLinesX", 21);
    row("VibrantNeon", "nearClipPlane", -150.0);
    row("Ring", "ringWidth", 5);
    row("Ring", "expansionSpeed", 3.0);
    row("Snake", "fillColor", QColor(0, 255, 0, 255));
    row("Snake", "bgColor", QColor(0, 0, 255, 255));
    // copiesOwnTheirListsAndStrings() reads the first entry, green, to show that writing to a copy
    // left the original alone.
    row("Snake", "palette",
        colors({QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0)}));
    row("TwoSwings", "swingWidth", 40);
    row("Hoop", "waveDepth", 1.7);
    row("Hoop", "phaseOffset", 0.65);
    // The six entries match the count that copiesOwnTheirListsAndStrings() expects to remain after
    // a copy has been cleared.
    row("Hoop", "colors",
        colors({QColor(255, 80, 80), QColor(80, 150, 255), QColor(80, 255, 150),
                QColor(255, 220, 70), QColor(200, 100, 255), QColor(255, 140, 70)}));
}

void TestSettingsBasic2d::defaults()
{
    QFETCH(QString, stem);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    QVariant actual;
    // Tracked apart from the value, so a key the struct lacks is reported by name before any type
    // is compared.
    bool found = false;
    // An unknown stem fails here, since the callback is then not called at all. The value is
    // copied out because the field list does not outlive the call.
    QVERIFY(withDefaults(stem, [&](const QList<FieldInfo> &fields) {
        for (const FieldInfo &field : fields) {
            if (field.key == key) {
                actual = field.value;
                found = true;
            }
        }
    }));
    QVERIFY2(found, qPrintable(key));
    // The type is part of the default: a float field stays a float, an int stays an int.
    QCOMPARE(QByteArray(actual.typeName()), QByteArray(expected.typeName()));
    // With the types known to be the same, this compares like with like. On its own, a QVariant
    // comparison could convert an int to a double and call the two equal.
    QCOMPARE(actual, expected);
}

void TestSettingsBasic2d::equalityDetectsEveryField_data()
{
    QTest::addColumn<QString>("stem");
    // Basic structs come first, then the 2D ones: 22 and 35 make 57 rows. A stem may appear in one
    // list only, as it both names the row and selects the type.
    for (const bool basic : {true, false}) {
        for (const QString &stem : allStems(basic))
            QTest::newRow(qPrintable(stem)) << stem;
    }
}

void TestSettingsBasic2d::equalityDetectsEveryField()
{
    QFETCH(QString, stem);
    const QStringList missed = changesNotDetected(stem);
    // The keys are joined into the message, so one failure names each field of the struct that
    // went unnoticed.
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QLatin1String(", "))));
}

void TestSettingsBasic2d::colorWipeLayers()
{
    const ilo::ColorWipeSettings settings;
    QCOMPARE(settings.layers.size(), 3);
    const QColor expectedColors[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    // The position in the default list also gives the direction: red has 0, green has 1 and blue
    // has 2.
    for (int i = 0; i < 3; ++i) {
        const ilo::ColorWipeLayer &layer = settings.layers.at(i);
        QCOMPARE(layer.color, expectedColors[i]);
        QCOMPARE(layer.direction, i);
        QCOMPARE(layer.randomDir, false);
        QCOMPARE(layer.waitTime, 1.0);
    }
    // A layer made on its own is white with direction 0, unlike the preset green and blue ones. It
    // is also what mutate() would append to an empty layer list.
    const ilo::ColorWipeLayer fresh;
    QCOMPARE(fresh.color, QColor(255, 255, 255));
    QCOMPARE(fresh.direction, 0);
    QCOMPARE(fresh.randomDir, false);
    QCOMPARE(fresh.waitTime, 1.0);
}

void TestSettingsBasic2d::colorWipeLayerEquality_data()
{
    using Change = std::function<void(ilo::ColorWipeLayer &)>;
    // The column carries a function that edits a layer, so one test body serves all four members.
    QTest::addColumn<Change>("change");
    // Each new value has to differ both from a fresh layer and from the second default layer, as
    // the test edits both. That second layer is green with direction 1, so a row that set the
    // direction to 1 would change nothing there.
    QTest::newRow("color") << Change([](ilo::ColorWipeLayer &l) { l.color = QColor(1, 2, 3); });
    QTest::newRow("direction") << Change([](ilo::ColorWipeLayer &l) { l.direction = 5; });
    QTest::newRow("randomDir") << Change([](ilo::ColorWipeLayer &l) { l.randomDir = true; });
    QTest::newRow("waitTime") << Change([](ilo::ColorWipeLayer &l) { l.waitTime = 2.5; });
}

void TestSettingsBasic2d::colorWipeLayerEquality()
{
    using Change = std::function<void(ilo::ColorWipeLayer &)>;
    // The fetched type must be the one given to addColumn(), so the local alias is repeated here
    // with the same meaning.
    QFETCH(Change, change);

    ilo::ColorWipeLayer layer;
    change(layer);
    QVERIFY(layer != ilo::ColorWipeLayer());

    ilo::ColorWipeSettings settings;
    // Changes the middle layer, so a comparison that looked only at the length or the ends of the
    // list would fail. mutate() reaches just the last layer.
    change(settings.layers[1]);
    QVERIFY(settings != ilo::ColorWipeSettings());
}

// Each copy check keeps a const default, writes to a copy and reads the original again. Qt lists
// and strings share their data until one side is written to, so the first write has to give the
// copy data of its own.
void TestSettingsBasic2d::copiesOwnTheirListsAndStrings()
{
    const ilo::ColorWipeSettings wipe;
    ilo::ColorWipeSettings wipeCopy = wipe;
    wipeCopy.layers[0].color = QColor(9, 9, 9);
    QCOMPARE(wipe.layers.at(0).color, QColor(255, 0, 0));

    const ilo::SnakeSettings snake;
    ilo::SnakeSettings snakeCopy = snake;
    snakeCopy.palette[0] = QColor(1, 1, 1);
    QCOMPARE(snake.palette.at(0), QColor(0, 255, 0));

    const ilo::HoopSettings hoop;
    ilo::HoopSettings hoopCopy = hoop;
    // Empties the whole list, where the two checks above replace a single colour.
    hoopCopy.colors.clear();
    QCOMPARE(hoop.colors.size(), 6);

    const ilo::SlidingTextSettings text;
    ilo::SlidingTextSettings textCopy = text;
    textCopy.text = QStringLiteral("other");
    textCopy.fontFamily = QStringLiteral("Serif");
    QCOMPARE(text.text, QStringLiteral("Halvora ILOv2.0"));
    QVERIFY(text.fontFamily.isEmpty());

    // The default list has one colour, so after the append two have to arrive in the target. moved
    // is not read again, because the content of a moved-from object should not be relied on.
    ilo::SlidingLineSettings moved;
    moved.linesColor.append(QColor(1, 2, 3));
    const ilo::SlidingLineSettings target = std::move(moved);
    QCOMPARE(target.linesColor.size(), 2);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the code
// generated by moc has to be included after it.
QTEST_GUILESS_MAIN(TestSettingsBasic2d)
#include "test_settings_basic2d.moc"
