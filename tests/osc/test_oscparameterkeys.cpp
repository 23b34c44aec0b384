// The remote-control key table against the settings structs themselves: every key names an
// existing field of its type with the table's kind (walked with the structs' field visitor), the
// table's size, the renamed keys, and what a value does to each kind of field within the range it
// is given. Then the sub-command rules: colour slots, enhancement, audio gains, frame controls
// and fade names. (That every key finds the range its settings window offers is checked over the
// real windows in tests/shell/test_gui_oscranges.cpp.)

#include "osc/oscdispatch.h"
#include "osc/oscparameterkeys.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

using ilo::AnimationParams;
using ilo::osc::FieldKind;
using ilo::osc::KeyResult;

namespace {

// The kind of a C++ field type, or -1 for the kinds a key can never set.
template<class T> int kindOf()
{
    // Resolved at compile time for each field type. Types that match no branch, such as colours,
    // texts and lists, fall through to the -1 at the end.
    if constexpr (std::is_same_v<T, qint32>)
        return int(FieldKind::Int);
    else if constexpr (std::is_enum_v<T>) // the face directions: enumerations over a 32-bit int
        return std::is_same_v<std::underlying_type_t<T>, qint32> ? int(FieldKind::Int) : -1;
    else if constexpr (std::is_same_v<T, bool>)
        return int(FieldKind::Bool);
    else if constexpr (std::is_same_v<T, double>)
        return int(FieldKind::Double);
    else if constexpr (std::is_same_v<T, float>)
        return int(FieldKind::Float);
    return -1;
}

// The kind of the field `name` of the settings struct of `type` (-2: no such field; -3: no such
// struct), found with the struct's own visitor.
int fieldKind(AnimationParams &params, ilo::AnimationType type, const char *name)
{
    // Stays -2 when the visitor meets no field of that name.
    int kind = -2;
    // Called once for each field with its name and a reference to it. Only the member's type is
    // used, never its value, and the names must match in case too.
    const auto visit = [&](const char *field, auto &member, unsigned) {
        if (std::strcmp(field, name) == 0)
            kind = kindOf<std::decay_t<decltype(member)>>();
    };
    switch (type) {
// ILO_FOR_EACH_SETTINGS expands this once per settings struct, giving the type number and the
// member of AnimationParams that holds the struct. A struct added to that list is covered without
// a change in this function.
#define ILO_TEST_VISIT(typeNumber, Stem, member)                                                   \
    case typeNumber:                                                                               \
        params.member.forEachField(visit);                                                         \
        return kind;
        ILO_FOR_EACH_SETTINGS(ILO_TEST_VISIT)
#undef ILO_TEST_VISIT
    default:
        return -3;
    }
}

// Every field of params' own settings struct as text, for comparing before and after.
QStringList fieldTexts(AnimationParams &params)
{
    // Two calls for the same type give lists of equal length and order, so callers can compare
    // them entry by entry.
    QStringList texts;
    const auto visit = [&](const char *field, auto &member, unsigned) {
        using T = std::decay_t<decltype(member)>;
        // Numbers are written with 17 significant digits, enough to show any change in a double.
        // Colours read #aarrggbb. Kinds outside these branches give only their name, so a change
        // in them does not show; colorWipeLayers() therefore looks at its layers directly.
        if constexpr (std::is_enum_v<T>)
            texts << QStringLiteral("%1=%2").arg(QLatin1String(field)).arg(int(member));
        else if constexpr (std::is_arithmetic_v<T>)
            texts << QStringLiteral("%1=%2").arg(QLatin1String(field)).arg(double(member), 0, 'g', 17);
        else if constexpr (std::is_same_v<T, QColor>)
            texts << QStringLiteral("%1=%2").arg(QLatin1String(field), member.name(QColor::HexArgb));
        else
            texts << QLatin1String(field);
    };
    // Only the struct that belongs to params.type is written out, so the comparison does not cover
    // the structs of other types.
    switch (params.type) {
#define ILO_TEST_TEXTS(typeNumber, Stem, member)                                                   \
    case typeNumber:                                                                               \
        params.member.forEachField(visit);                                                         \
        break;
        ILO_FOR_EACH_SETTINGS(ILO_TEST_TEXTS)
#undef ILO_TEST_TEXTS
    default:
        // Types without a settings struct, such as the 200 in conversions_data(), are left with
        // the video line alone.
        break;
    }
    // Added for every type, so a key that strayed into the video settings would show up as well.
    // All six values share one entry and count as a single change.
    const ilo::VideoParams &v = params.videoParams;
    texts << QStringLiteral("video %1 %2 %3 %4 %5 %6")
                 .arg(v.volume)
                 .arg(v.playPauseState)
                 .arg(v.vid10SecFront)
                 .arg(v.vid10SecBack)
                 .arg(v.returnStart)
                 .arg(v.goEnd);
    return texts;
}

// With choices left empty the range is bounded by its two ends only; otherwise a stored value has
// to be one of the choices.
ilo::ValueRange between(double minimum, double maximum, std::vector<double> choices = {})
{
    ilo::ValueRange range;
    range.minimum = minimum;
    range.maximum = maximum;
    range.choices = std::move(choices);
    return range;
}

// Every field offers -50..50 here.
std::optional<ilo::ValueRange> fiftyEitherWay(ilo::AnimationType, const char *)
{
    // Ignores type and field, so the expected values in the conversions do not depend on what the
    // real windows offer. The 50 and -50 in those rows come from here.
    return between(-50, 50);
}

KeyResult apply(AnimationParams &params, const QString &key, float value)
{
    // The usual way into applyParameterKey() for these cases; rangesAtTheirEdges() calls it
    // directly because it needs other ranges.
    return ilo::osc::applyParameterKey(params, key, value, fiftyEitherWay);
}

AnimationParams paramsOf(ilo::AnimationType type)
{
    // Everything but the type keeps its default, and several expectations rest on those defaults,
    // for instance numb_Balls=10 and upRadius=30 for type 2.
    AnimationParams params;
    params.type = type;
    return params;
}

} // namespace

// Keeps no state between cases: each builds its own parameters, so they can run singly and in any
// order.
class TestOscParameterKeys : public QObject
{
    Q_OBJECT

private slots:
    void tableHas504KeysOver97Types()
    {
        QSet<int> types;
        QSet<QString> keys;
        // Lower than any type number, so the first entry passes the order check.
        int previousType = -1;
        for (std::size_t i = 0; i < ilo::osc::parameterKeyCount(); ++i) {
            const ilo::osc::ParameterKey &entry = ilo::osc::parameterKeys()[i];
            types.insert(entry.type);
            QVERIFY2(entry.type >= previousType, entry.key); // grouped by type
            previousType = entry.type;
            // The type is part of the name because one key, such as speedFactor, may occur under
            // many types; only a repeat within one type is an error.
            const QString unique = QStringLiteral("%1/%2").arg(entry.type).arg(QLatin1String(entry.key));
            QVERIFY2(!keys.contains(unique), qPrintable(unique));
            keys.insert(unique);
        }
        // Exact on purpose: whoever adds or removes a key has to change these numbers, and so
        // notices a key lost by accident.
        QCOMPARE(int(ilo::osc::parameterKeyCount()), 504);
        QCOMPARE(types.size(), 97);
    }

    // Every key names an existing field of its type's struct, of the table's kind.
    void everyKeyNamesAFieldOfItsKind()
    {
        // One object serves all types, since fieldKind() only looks at the fields and stores
        // nothing.
        AnimationParams params;
        for (std::size_t i = 0; i < ilo::osc::parameterKeyCount(); ++i) {
            const ilo::osc::ParameterKey &entry = ilo::osc::parameterKeys()[i];
            const QByteArray where = QByteArray::number(entry.type) + ' ' + entry.key;
            if (entry.type == 118)
                continue; // the video keys: see videoKeys
            QVERIFY2(fieldKind(params, entry.type, entry.fieldName()) == int(entry.kind),
                     where.constData());
        }
    }

    // Keys whose field bears another name: exactly these.
    void renamedKeys()
    {
        QStringList renamed;
        for (std::size_t i = 0; i < ilo::osc::parameterKeyCount(); ++i) {
            const ilo::osc::ParameterKey &entry = ilo::osc::parameterKeys()[i];
            // Compared with case, so UpRadius for the field upRadius counts as renamed.
            if (std::strcmp(entry.key, entry.fieldName()) != 0)
                renamed << QStringLiteral("%1 %2>%3").arg(entry.type).arg(QLatin1String(entry.key),
                                                                          QLatin1String(entry.fieldName()));
        }
        // The list is compared in table order, so a new, missing or moved renamed key fails the
        // case.
        QCOMPARE(renamed, (QStringList{
                              "2 UpRadius>upRadius", "2 DownRadius>downRadius",
                              "2 RandomColor>randomColor", "2 RandomSize>randomSize",
                              "3 UpVelocity>upVelocity", "3 DownVelocity>downVelocity",
                              "3 UpRadius>upRadius", "3 DownRadius>downRadius",
                              "3 RandomColor>randomColor", "4 ChangeColor>changeColor",
                              "6 ChangeColor>changeColor", "26 RaindropDiameter>raindropDiameter",
                              "26 RandomColor>randomColor", "41 randomColorOnReset>randomColor",
                              "46 speedFactor>speedEx", "48 speedFactor>gSpeed",
                              "49 speedFactor>gSpeed"}));
    }

    // Each key stores into its own field and changes nothing else.
    void everyKeyChangesOnlyItsField()
    {
        for (std::size_t i = 0; i < ilo::osc::parameterKeyCount(); ++i) {
            const ilo::osc::ParameterKey &entry = ilo::osc::parameterKeys()[i];
            // Fresh for each key, so what an earlier key stored cannot hide or cause a difference.
            AnimationParams params = paramsOf(entry.type);
            const QStringList before = fieldTexts(params);
            // 3 differs from every default of every kind once converted (bool: true).
            QVERIFY2(apply(params, QString::fromLatin1(entry.key), 3.0f)
                         == KeyResult::Stored,
                     entry.key);
            const QStringList after = fieldTexts(params);
            int changed = 0;
            for (int f = 0; f < before.size(); ++f)
                changed += before.at(f) != after.at(f);
            // No change at all is accepted too, as when the field already held the converted
            // value. Two or more mean that the key reached beyond its own field.
            QVERIFY2(changed <= 1, entry.key);
            // Again with the value the field holds now: nothing changes.
            QCOMPARE(apply(params, QString::fromLatin1(entry.key), 3.0f),
                     KeyResult::Stored);
            // Storing is repeatable: a controller that sends the same value again alters nothing.
            QCOMPARE(fieldTexts(params), after);
        }
    }

    void videoKeys()
    {
        AnimationParams params = paramsOf(118);
        // Whole-number fields cut the fraction, so 45.9 gives 45 where rounding would give 46.
        QCOMPARE(apply(params, QStringLiteral("volume"), 45.9f), KeyResult::Stored);
        QCOMPARE(params.videoParams.volume, 45);
        // The upper end of fiftyEitherWay() applies: 55.9 becomes 50, not 55.
        QCOMPARE(apply(params, QStringLiteral("volume"), 55.9f), KeyResult::Stored);
        QCOMPARE(params.videoParams.volume, 50);
        QCOMPARE(apply(params, QStringLiteral("playPauseState"), 1.0f), KeyResult::Stored);
        QVERIFY(params.videoParams.playPauseState);
        for (const char *flag : {"vid10SecFront", "vid10SecBack", "returnStart", "goEnd"}) {
            // A new object for each flag, so the sum below counts this request only.
            AnimationParams video = paramsOf(118);
            QCOMPARE(apply(video, QLatin1String(flag), 1.0f), KeyResult::Stored);
            const ilo::VideoParams &v = video.videoParams;
            // A sum of 1 means that exactly one of the four requests is pending, so a key does not
            // set its neighbours.
            QCOMPARE(int(v.vid10SecFront) + int(v.vid10SecBack) + int(v.returnStart) + int(v.goEnd), 1);
            // A value of 0.5 or less clears the pending request.
            QCOMPARE(apply(video, QLatin1String(flag), 0.5f), KeyResult::Stored);
            QCOMPARE(int(v.vid10SecFront) + int(v.vid10SecBack) + int(v.returnStart) + int(v.goEnd), 0);
        }
        QCOMPARE(params.videoParams.vid10SecFront, false);
    }

    void conversions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<float>("value");
        // A KeyResult as a number. In the rows 0 stands for a stored value, 1 for a key the type
        // does not have, and 2 for a value that is not finite.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("field"); // the field that changes and how it reads afterwards
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // Cut toward zero: 7.9 gives 7, and in the next row -7.9 gives -7, where rounding down
        // would give -8.
        QTest::newRow("int truncates") << 2 << "numb_Balls" << 7.9f << 0 << "numb_Balls=7";
        QTest::newRow("negative int truncates") << 2 << "numb_Balls" << -7.9f << 0 << "numb_Balls=-7";
        // 3e9 does not fit a qint32. The end of the range is expected, not whatever an overflowing
        // conversion would leave.
        QTest::newRow("int above the range is clamped") << 2 << "numb_Balls" << 3e9f << 0 << "numb_Balls=50";
        QTest::newRow("int below the range is clamped") << 2 << "numb_Balls" << -3e38f << 0 << "numb_Balls=-50";
        QTest::newRow("int just above the range") << 2 << "numb_Balls" << 50.9f << 0 << "numb_Balls=50";
        // 2147483648 is one more than the largest qint32, the first value at which an unchecked
        // conversion goes wrong.
        QTest::newRow("int 2^31") << 2 << "numb_Balls" << 2147483648.0f << 0 << "numb_Balls=50";
        QTest::newRow("double above the range is clamped") << 4 << "pulseIntensity" << 3.4e38f << 0 << "pulseIntensity=50";
        QTest::newRow("double below the range is clamped") << 4 << "pulseIntensity" << -1e30f << 0 << "pulseIntensity=-50";
        QTest::newRow("float above the range is clamped") << 95 << "amplitude" << 1e30f << 0 << "amplitude=50";
        QTest::newRow("int NaN is refused") << 2 << "numb_Balls" << nan << 2 << "numb_Balls=10";
        // Infinity is refused, although any finite value, however large, is brought to the end of
        // the range. The field keeps its default of 10.
        QTest::newRow("int infinity is refused") << 2 << "numb_Balls" << inf << 2 << "numb_Balls=10";
        // The threshold itself is false; only a value above 0.5 is true, as the next row shows.
        QTest::newRow("bool 0.5 is false") << 2 << "RandomColor" << 0.5f << 0 << "randomColor=0";
        QTest::newRow("bool above 0.5 is true") << 2 << "RandomSize" << 0.500001f << 0 << "randomSize=1";
        QTest::newRow("bool NaN is refused") << 2 << "RandomColor" << nan << 2 << "randomColor=1";
        // The field is called upRadius, but the key is UpRadius. The field's own spelling is
        // refused and the default of 30 stays.
        QTest::newRow("settings-JSON spelling is not a key") << 2 << "upRadius" << 9.0f << 1 << "upRadius=30";
        QTest::newRow("renamed key") << 2 << "UpRadius" << 9.0f << 0 << "upRadius=9";
        QTest::newRow("Square speedFactor sets speedEx") << 46 << "speedFactor" << 2.5f << 0 << "speedEx=2.5";
        QTest::newRow("Rotating Line speedFactor sets gSpeed") << 48 << "speedFactor" << 2.5f << 0 << "gSpeed=2.5";
        QTest::newRow("Starbust speedFactor sets gSpeed") << 49 << "speedFactor" << 2.5f << 0 << "gSpeed=2.5";
        QTest::newRow("Ring randomColorOnReset") << 41 << "randomColorOnReset" << 1.0f << 0 << "randomColor=1";
        // 0.1 has no exact binary form, so the expected text is made from double(0.1f), which
        // reads 0.10000000149011612 with 17 digits. A plain 0.1 would not match.
        QTest::newRow("float field keeps the float") << 95 << "amplitude" << 0.1f << 0
                                                     << QStringLiteral("amplitude=%1").arg(double(0.1f), 0, 'g', 17);
        // The double takes over the float's exact value and is not tidied to 0.1.
        QTest::newRow("double field widens exactly") << 116 << "amplitude" << 0.1f << 0
                                                     << QStringLiteral("amplitude=%1").arg(double(0.1f), 0, 'g', 17);
        QTest::newRow("Wave Plane amplitude is a double") << 80 << "amplitude" << 0.25f << 0 << "amplitude=0.25";
        QTest::newRow("double NaN is refused") << 29 << "gradientDir" << nan << 2 << "gradientDir=0";
        // An empty last column means that no single field is checked; conversions() still requires
        // that nothing has changed.
        QTest::newRow("Sliding Text has no keys") << 31 << "speedFactor" << 2.0f << 1 << "";
        QTest::newRow("a key in another case") << 4 << "speedfactor" << 2.0f << 1 << "speedFactor=1";
        QTest::newRow("a key of another type") << 4 << "numb_Balls" << 2.0f << 1 << "";
        QTest::newRow("type beyond the catalogue") << 200 << "speedFactor" << 2.0f << 1 << "";
        // An enumeration is treated like a whole number, so 2.7 is cut to 2.
        QTest::newRow("face direction") << 78 << "direction" << 2.7f << 0 << "direction=2";
        QTest::newRow("a count is brought into its range") << 108 << "count" << -400.0f << 0 << "count=-50";
        // The struct still has a field of this name, but the table has no key for it, so its value
        // 4 stays.
        QTest::newRow("keys of fields no window offers are gone") << 108 << "direction" << 2.0f << 1 << "direction=4";
    }

    void conversions()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(float, value);
        QFETCH(int, result);
        QFETCH(QString, field);
        AnimationParams params = paramsOf(type);
        const QStringList before = fieldTexts(params);
        QCOMPARE(int(apply(params, key, value)), result);
        const QStringList after = fieldTexts(params);
        // Any result other than Stored must leave every field as it was, not just the one named in
        // the row.
        if (result != int(KeyResult::Stored))
            QCOMPARE(after, before);
        if (!field.isEmpty())
            QVERIFY2(after.contains(field), qPrintable(after.join(QLatin1Char(' '))));
    }

    // A field without a range takes nothing; a list's values and a range with fractional ends
    // give whole numbers inside it.
    void rangesAtTheirEdges()
    {
        AnimationParams params = paramsOf(29);
        const QStringList before = fieldTexts(params);
        const auto none = [](ilo::AnimationType, const char *) -> std::optional<ilo::ValueRange> {
            return std::nullopt;
        };
        // A finder that knows no range for the field blocks the store, even though key and value
        // are both good.
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), 2.0f, none),
                 KeyResult::NoRange);
        // Passing {} in place of a finder ends the same way as a finder that finds nothing.
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), 2.0f, {}),
                 KeyResult::NoRange);
        QCOMPARE(fieldTexts(params), before);

        const auto list = [](ilo::AnimationType, const char *) -> std::optional<ilo::ValueRange> {
            return between(0, 4, {0, 1, 4});
        };
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), 2.6f, list),
                 KeyResult::Stored);
        // 2.6 is nearer to 4 (1.4 away) than to 1 (1.6 away), yet 1 is expected. That fits a value
        // first cut to 2, which is 1 away from the choice 1 and 2 away from 4.
        QCOMPARE(params.simpleColorSettings.gradientDir, 1);
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), 3.5f, list),
                 KeyResult::Stored);
        // 3.5 is cut to 3, and 4 is then the nearest choice, so the result may be larger than the
        // value sent.
        QCOMPARE(params.simpleColorSettings.gradientDir, 4);
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), -1e9f, list),
                 KeyResult::Stored);
        QCOMPARE(params.simpleColorSettings.gradientDir, 0);

        const auto inner = [](ilo::AnimationType, const char *) -> std::optional<ilo::ValueRange> {
            return between(0.5, 9.5);
        };
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), 0.0f, inner),
                 KeyResult::Stored);
        // The lower end 0.5 is not a whole number. Cutting it would give 0, below the range, so
        // the first whole number inside, 1, is stored.
        QCOMPARE(params.simpleColorSettings.gradientDir, 1);
        QCOMPARE(ilo::osc::applyParameterKey(params, QStringLiteral("gradientDir"), 100.0f, inner),
                 KeyResult::Stored);
        // At the upper end 9.5 leads to 9, the last whole number inside, where rounding would give
        // 10.
        QCOMPARE(params.simpleColorSettings.gradientDir, 9);

        // Two controls over one field offer what both offer.
        ilo::ValueRange speed = between(1, 50);
        // The result spans both ranges: the smaller minimum, 0.1 of 1 and 0.1, and the larger
        // maximum, 50 of 50 and 10.
        speed.unite(between(0.1, 10));
        QCOMPARE(speed, between(0.1, 50));
    }

    void colours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<float>("value");
        // What applyColorKey() returns. In these rows it is true for every key of three parts,
        // even if the slot, the channel or the value changed nothing.
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<QString>("field");
        // A channel runs from 0 to 1 and is stored as 0 to 255. In the text the first ff is alpha,
        // followed by red, green and blue.
        QTest::newRow("red 1.0") << 29 << "color/primary/R" << 1.0f << true << "color=#ffff0000";
        // 0.5 * 255 is 127.5, which becomes 128, or 80 in hexadecimal; cutting the fraction would
        // give 7f.
        QTest::newRow("0.5 rounds away from zero") << 29 << "color/primary/R" << 0.5f << true << "color=#ff800000";
        QTest::newRow("above 1 is clamped") << 29 << "color/primary/G" << 2.0f << true << "color=#ff00ff00";
        QTest::newRow("below 0 is clamped") << 29 << "color/primary/B" << -0.1f << true << "color=#ff000000";
        // The way back of the decoder's scaling: an integer 128 travels as the float 128/255 and
        // has to end as 80 again, with no loss by one.
        QTest::newRow("integer 128 comes back") << 29 << "color/primary/G" << float(128 / 255.0) << true << "color=#ff008000";
        // The colour stays black, but the return value is still true.
        QTest::newRow("NaN changes nothing") << 29 << "color/primary/R" << std::numeric_limits<float>::quiet_NaN() << true << "color=#ff000000";
        // The default is true, as the row for the missing slot shows. Setting the primary colour
        // turns it off, so the chosen colour is not replaced by random ones.
        QTest::newRow("Bouncing Balls primary stops random colours")
            << 2 << "color/primary/G" << 0.0f << true << "randomColor=0";
        // Only green is set; the 85 in blue is what the field held before, so a channel key leaves
        // the other channels alone.
        QTest::newRow("Bouncing Balls primary green") << 2 << "color/primary/G" << 0.0f << true << "ballColor=#ff000085";
        QTest::newRow("background") << 2 << "color/background/R" << 1.0f << true << "backColor=#ffff0000";
        // Type 2 has no secondary slot, so randomColor keeps its default of 1: only a slot that
        // exists may switch it off.
        QTest::newRow("a slot the type lacks") << 2 << "color/secondary/R" << 1.0f << true << "randomColor=1";
        // A slot name need not match the field's name: for type 15 the background slot writes
        // fadeColor.
        QTest::newRow("Gradient Color background is its fade colour") << 15 << "color/background/B" << 1.0f << true << "fadeColor=#ff0000ff";
        // Without a channel the key is incomplete, and this is the one row that expects false.
        QTest::newRow("two parts") << 29 << "color/primary" << 1.0f << false << "color=#ff000000";
        QTest::newRow("slot in another case") << 29 << "color/Primary/R" << 0.0f << true << "color=#ff000000";
        QTest::newRow("unknown channel") << 29 << "color/primary/A" << 0.0f << true << "color=#ff000000";
        QTest::newRow("a type without slots") << 27 << "color/primary/R" << 1.0f << true << "";
    }

    void colours()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(float, value);
        QFETCH(bool, refresh);
        QFETCH(QString, field);
        AnimationParams params = paramsOf(type);
        // Gives the rows of type 29 a known black start, so that one channel can be read off the
        // whole colour. The rows of other types start from their own defaults.
        params.simpleColorSettings.color = QColor(0, 0, 0);
        QCOMPARE(ilo::osc::applyColorKey(params, key, value), refresh);
        if (!field.isEmpty()) {
            const QStringList after = fieldTexts(params);
            QVERIFY2(after.contains(field), qPrintable(after.join(QLatin1Char(' '))));
        }
    }

    void colorWipeLayers()
    {
        AnimationParams params = paramsOf(51);
        // Set by hand so that the checks below can tell which slot clears it.
        params.colorWipeSettings.randomColor = true;
        const ilo::ColorWipeLayerList layers = params.colorWipeSettings.layers;
        // The background slot writes layer 1, so the at() calls below need two layers.
        QVERIFY(layers.size() >= 2);
        QVERIFY(ilo::osc::applyColorKey(params, QStringLiteral("color/secondary/R"), 0.0f));
        // The secondary slot is the first layer, the background slot the second.
        QCOMPARE(params.colorWipeSettings.layers.at(0).color.red(), 0);
        QVERIFY(ilo::osc::applyColorKey(params, QStringLiteral("color/background/G"), 0.0f));
        QCOMPARE(params.colorWipeSettings.layers.at(1).color.green(), 0);
        // Neither layer slot touches the random colours; only the primary slot, tried next,
        // switches them off.
        QVERIFY(params.colorWipeSettings.randomColor);
        QVERIFY(ilo::osc::applyColorKey(params, QStringLiteral("color/primary/R"), 1.0f));
        QVERIFY(!params.colorWipeSettings.randomColor);
        params.colorWipeSettings.layers.clear();
        // Taken after the layers are removed, so it is the state that the next call must leave
        // untouched.
        const auto copy = params.colorWipeSettings;
        // With no layer to write to, the key still returns true, but no layer is created for it.
        QVERIFY(ilo::osc::applyColorKey(params, QStringLiteral("color/secondary/B"), 0.0f));
        QVERIFY(params.colorWipeSettings == copy);
    }

    void enhancement_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("stored");
        // All six values are listed, so a key that wrote to the wrong one would show. Untouched
        // they read "0 0 0 0 1 1".
        QTest::addColumn<QString>("filter"); // red green blue brightness contrast gamma
        // The ranges the panel's sliders offer.
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // Channels and brightness round to the nearest whole number, with halves going away from
        // zero: 12.5 gives 13 and -12.5 gives -13. This differs from the parameter keys, which cut
        // the fraction.
        QTest::newRow("half up") << "enhancement/red_channel" << 12.5f << true << "13 0 0 0 1 1" << -255.0 << 255.0;
        QTest::newRow("half down") << "enhancement/green_channel" << -12.5f << true << "0 -13 0 0 1 1" << -255.0 << 255.0;
        QTest::newRow("blue beyond the range") << "enhancement/blue_channel" << 300.2f << true << "0 0 255 0 1 1" << -255.0 << 255.0;
        // 1e20 is far beyond any 32-bit number, and the result is still the end of the range.
        QTest::newRow("brightness huge is clamped") << "enhancement/brightness" << 1e20f << true << "0 0 0 100 1 1" << -100.0 << 100.0;
        QTest::newRow("brightness -2^31") << "enhancement/brightness" << -2147483648.0f << true << "0 0 0 -100 1 1" << -100.0 << 100.0;
        // Contrast and gamma keep their fraction, unlike the four whole-number values before them.
        QTest::newRow("contrast") << "enhancement/contrast" << 1.5f << true << "0 0 0 0 1.5 1" << 0.5 << 3.0;
        QTest::newRow("contrast huge") << "enhancement/contrast" << 1e30f << true << "0 0 0 0 3 1" << 0.5 << 3.0;
        // Brought up to the range's minimum of 0.1 and not refused, so the result counts as
        // stored.
        QTest::newRow("gamma below the panel's range") << "enhancement/gamma" << 0.05f << true << "0 0 0 0 1 0.1" << 0.1 << 3.0;
        // NaN has no place in any range, so it is refused and gamma keeps its 1.
        QTest::newRow("gamma NaN") << "enhancement/gamma" << std::numeric_limits<float>::quiet_NaN() << false << "0 0 0 0 1 1" << 0.1 << 3.0;
        QTest::newRow("unknown") << "enhancement/hue" << 3.0f << false << "0 0 0 0 1 1" << 0.0 << 1.0;
    }

    void enhancement()
    {
        QFETCH(QString, key);
        QFETCH(float, value);
        QFETCH(bool, stored);
        QFETCH(QString, filter);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        ilo::FilterParams params;
        // The caller supplies the range for the one value being set; each row passes the range
        // that fits its own key.
        QCOMPARE(ilo::osc::applyEnhancementKey(params, key, value, between(minimum, maximum)), stored);
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(params.red_channel)
                     .arg(params.green_channel)
                     .arg(params.blue_channel)
                     .arg(params.brightness)
                     .arg(params.contrast)
                     .arg(params.gamma),
                 filter);
    }

    void audioFrameAndFade()
    {
        using ilo::osc::AudioKey;
        QCOMPARE(ilo::osc::audioKeyOf(QStringLiteral("audio/isAudioReactive")), AudioKey::Reactive);
        // Keys are compared with case, so bassgain is not bassGain.
        QCOMPARE(ilo::osc::audioKeyOf(QStringLiteral("audio/bassgain")), AudioKey::None);
        ilo::ReactionSettings gains;
        const ilo::ValueRange panel = between(0.0, 5.0);
        QVERIFY(ilo::osc::applyAudioGain(gains, ilo::osc::audioKeyOf(QStringLiteral("audio/midGain")), 2.5f, panel));
        // The value lies below the range and is stored as 0, the range's minimum; the call still
        // reports success.
        QVERIFY(ilo::osc::applyAudioGain(gains, AudioKey::Treble, -1.0f, panel)); // to the panel's range
        // Refused, not clamped: bassGain must still be at its default of 1.0 below. The finite
        // 3e38 tried later is accepted and becomes 5.
        QVERIFY(!ilo::osc::applyAudioGain(gains, AudioKey::Bass, std::numeric_limits<float>::infinity(), panel));
        QCOMPARE(gains.bassGain, 1.0);
        QCOMPARE(gains.midGain, 2.5);
        QCOMPARE(gains.trebleGain, 0.0);
        QVERIFY(ilo::osc::applyAudioGain(gains, AudioKey::Bass, 3e38f, panel));
        QCOMPARE(gains.bassGain, 5.0);

        // The lookup takes the bare name, without "frame/", and returns a pointer that is null for
        // an unknown name. Here the name is known; "Zoom" below, differing only in case, gives
        // null.
        QCOMPARE(QLatin1String(ilo::osc::frameControlFor(QStringLiteral("zoom"))->objectName), QLatin1String("spinZoom"));
        QCOMPARE(ilo::osc::frameControlFor(QStringLiteral("repY_val"))->kind, ilo::osc::FrameControl::Slider);
        QCOMPARE(ilo::osc::frameControlFor(QStringLiteral("viewOption"))->kind, ilo::osc::FrameControl::ComboIndex);
        QVERIFY(!ilo::osc::frameControlFor(QStringLiteral("Zoom")));

        QCOMPARE(ilo::osc::fadeNameOf(QStringLiteral("fade/type")), QStringLiteral("type"));
        // Only the segment right after "fade/" is taken, and anything behind it is ignored. Unlike
        // the frame lookup, this function expects the whole key with its prefix.
        QCOMPARE(ilo::osc::fadeNameOf(QStringLiteral("fade/fadeState/x")), QStringLiteral("fadeState"));

        qint32 index = 0;
        // Reports success through the return value and writes the number through the pointer,
        // cutting 11.9 to 11.
        QVERIFY(ilo::osc::toIntField(11.9f, &index));
        QCOMPARE(index, 11);
    }
};

// Creates an application object without a GUI, which is enough because the cases work on plain
// settings structs and never open a window.
QTEST_GUILESS_MAIN(TestOscParameterKeys)
#include "test_oscparameterkeys.moc"
