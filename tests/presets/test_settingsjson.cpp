/*
 * Checks how animation settings are turned into JSON and read back. The helpers create a preset by
 * type number or class, feed it JSON text through readAnimationSettings, and look into its
 * settings by walking the fields with visitPresetSettings and forEachField. One group of tests
 * covers writing: round trips, the exact key sets, the rule table and the text forms of colours
 * and trims. The other covers reading: what a field becomes when its key is absent, has the wrong
 * JSON type, holds bad text or arrives under an alternative name. Expected results are either
 * fixed values or those of a default-constructed settings struct, so tests of the second kind
 * follow a changed default by themselves.
 */
#include "absentkeys.h"
#include "settingsmutator.h"

#include "presets/jsonvalues.h"
#include "presets/settingsjson.h"
#include "presets/settingsvisit.h"

#include "core/core.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <type_traits>

using namespace ilo;

namespace {

// JSON text written with single quotes, to keep the test tables readable.
QJsonObject parse(const char *json)
{
    // Every single quote is replaced, so a value in a test table cannot contain an apostrophe.
    // Text that does not parse yields an empty object rather than an error, so a typo in a table
    // behaves like '{}'.
    return QJsonDocument::fromJson(QByteArray(json).replace('\'', '"')).object();
}

// Reads into a newly constructed preset, so a field the reader leaves alone still has its default
// and can be compared with a default settings struct. The result of readAnimationSettings is
// dropped here; tests that care about it call the reader directly.
template<class P> std::unique_ptr<P> readAs(const char *json)
{
    auto preset = std::make_unique<P>();
    readAnimationSettings(parse(json), preset.get());
    return preset;
}

// Collects the type numbers whose presets have something to store. Types 16 and 118 are named
// separately because they store an image path and a video path with trims instead of procedural
// settings.
QList<AnimationType> typesWithSettings()
{
    QList<AnimationType> types;
    for (AnimationType t = 0; t <= 119; ++t) {
        auto preset = createPreset(t);
        if (preset && (hasProceduralPreset(t) || t == 16 || t == 118))
            types.append(t);
    }
    return types;
}

// The field under `key` as a variant (colours and colour lists as themselves), or invalid.
QVariant fieldValue(AnimationPreset *preset, const char *key)
{
    QVariant out;
    // The lambda is generic because each preset hands over its own settings struct. If no struct
    // is visited or no field has the key, the result stays an invalid QVariant, which
    // absentValuesOfEveryKey reports as a missing key.
    visitPresetSettings(preset, [&](const auto &s) {
        s.forEachField([&](const char *k, const auto &value, unsigned) {
            using T = std::decay_t<decltype(value)>;
            // The name is compared at run time, but the type branches below are compiled for every
            // field of every settings struct, so a new field type must fit one of them.
            if (qstrcmp(k, key) != 0)
                return;
            // Enums and floats are widened so that callers can compare them as plain numbers. A
            // layer list is reduced to its length, so comparing two of these variants says nothing
            // about the layers' contents.
            if constexpr (std::is_same_v<T, FaceDirection>)
                out = int(value);
            else if constexpr (std::is_same_v<T, float>)
                out = double(value);
            else if constexpr (std::is_same_v<T, ColorWipeLayerList>)
                out = QVariant::fromValue(value.size());
            else
                out = QVariant::fromValue(value);
        });
    });
    return out;
}

} // namespace

class TestSettingsJson : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot before roundTripEveryType and then runs that test once per row. The
    // rows carry the type number as their name, so a failure shows which type broke.
    void roundTripEveryType_data()
    {
        QTest::addColumn<int>("type");
        for (AnimationType t : typesWithSettings())
            QTest::addRow("%d", int(t)) << int(t);
    }
    void roundTripEveryType()
    {
        QFETCH(int, type);
        auto written = createPreset(type);
        QVERIFY(written);
        // Image and video presets keep their data in params, which the field visitor is not used
        // for here, so they get hand-picked values that differ from the defaults.
        if (auto *image = dynamic_cast<ImagePreset *>(written.get())) {
            image->params.imagePath = QStringLiteral("/some/where/pic.png");
        } else if (auto *video = dynamic_cast<VideoPreset *>(written.get())) {
            video->params.videoPath = QStringLiteral("/clips/a.mp4");
            video->params.trimStartMs = 1500;
            video->params.trimEndMs = 99000;
        } else {
            // Whether the type writes alpha is passed on because a translucent colour cannot
            // survive where it is dropped: Circle writes QColor(255, 0, 0, 128) as #ff0000, and
            // the comparison at the end would then fail.
            Mutator m { settingsjson::writesColourAlpha(type) };
            QVERIFY(visitPresetSettings(written.get(), [&](auto &s) { s.forEachField(m); }));
        }
        // Through the text form, as a file carries it.
        const QJsonObject json
            = QJsonDocument::fromJson(QJsonDocument(animationSettingsJson(written.get())).toJson())
                  .object();

        // The target starts from defaults, so a field that was changed but not carried by the JSON
        // shows up as a difference. The JSON of both presets is compared first, then the values
        // themselves, because a field missing from both JSON objects would go unnoticed in the
        // first comparison.
        auto read = createPreset(type);
        QVERIFY(readAnimationSettings(json, read.get()));
        QCOMPARE(animationSettingsJson(read.get()), animationSettingsJson(written.get()));
        if (auto *image = dynamic_cast<ImagePreset *>(read.get())) {
            QCOMPARE(image->params.imagePath, QStringLiteral("/some/where/pic.png"));
        } else if (auto *video = dynamic_cast<VideoPreset *>(read.get())) {
            QCOMPARE(video->params.trimStartMs, 1500);
            QCOMPARE(video->params.trimEndMs, 99000);
        } else {
            // Starts as false so that a visit that never reaches the comparison counts as a
            // failure.
            bool equal = false;
            visitPresetSettings(read.get(), [&](auto &r) {
                visitPresetSettings(written.get(), [&](auto &w) {
                    // The nested generic lambdas are compiled for every pair of settings structs,
                    // and different structs cannot be compared with ==. At run time both presets
                    // have the same type, so the matching pair is the one that gets executed.
                    if constexpr (std::is_same_v<std::decay_t<decltype(r)>,
                                                 std::decay_t<decltype(w)>>)
                        equal = r == w;
                });
            });
            QVERIFY2(equal, "settings read back differ from the ones written");
        }
    }

    // Every stored field is written, and nothing else.
    void defaultPresetWritesItsStoredFields_data() { roundTripEveryType_data(); }
    void defaultPresetWritesItsStoredFields()
    {
        QFETCH(int, type);
        auto preset = createPreset(type);
        QStringList expected;
        if (type == 16)
            expected = { "imgPath" };
        else if (type == 118)
            expected = { "trimEndMs", "trimStartMs", "videoPath" };
        else
            visitPresetSettings(preset.get(), [&](const auto &s) {
                // The expected keys come from the field list itself, so a new field is covered
                // without touching this test. Fields flagged FieldNotStored must not appear in the
                // JSON.
                s.forEachField([&](const char *key, const auto &, unsigned flags) {
                    if (!(flags & FieldNotStored))
                        expected.append(QString::fromLatin1(key));
                });
            });
        // QJsonObject::keys() returns its keys sorted, whereas the visitor yields them in field
        // order.
        expected.sort();
        QCOMPARE(animationSettingsJson(preset.get()).keys(), expected);
    }

    // Every exception names a stored field of its type, and every procedural type has a policy.
    void ruleTableNamesRealFields()
    {
        const settingsjson::RuleSet &rules = settingsjson::presetFileRules();
        for (int i = 0; i < rules.exceptionCount; ++i) {
            const settingsjson::KeyException &e = rules.exceptions[i];
            auto preset = createPreset(e.type);
            QVERIFY2(preset, qPrintable(QString::number(e.type)));
            // An exception whose key is misspelt or no longer stored would match nothing and
            // silently have no effect, so each one must name a key that a default preset of its
            // type really writes.
            QVERIFY2(animationSettingsJson(preset.get()).contains(QLatin1String(e.rule.key)),
                     qPrintable(QStringLiteral("%1 %2").arg(e.type).arg(e.rule.key)));
            // Looks only at earlier entries, which is enough to find any repeated pair of type and
            // key. With two entries for one key it would be unclear which rule counts.
            for (int j = 0; j < i; ++j) {
                QVERIFY(!(rules.exceptions[j].type == e.type
                          && qstrcmp(rules.exceptions[j].rule.key, e.rule.key) == 0));
            }
        }
        // Comparing the two truth values checks both directions: a procedural type without a
        // policy fails, and so does a policy for a type that is not procedural.
        for (AnimationType t = 0; t <= 119; ++t)
            QCOMPARE(rules.policy(t) != nullptr, hasProceduralPreset(t));
    }

    void keyCountOverAllTypes()
    {
        int total = 0;
        for (AnimationType t : typesWithSettings())
            total += animationSettingsJson(createPreset(t).get()).size();
        // Fixed totals make an added or lost type or key visible even though the other tests
        // derive their expectations from the field lists. Both numbers must be updated on purpose
        // when a setting is added or removed.
        QCOMPARE(typesWithSettings().size(), 115);
        QCOMPARE(total, 863);
    }

    void typesWithoutSettingsWriteNothing_data()
    {
        QTest::addColumn<int>("type");
        for (int t : { 17, 119 })
            QTest::addRow("%d", t) << t;
    }
    void typesWithoutSettingsWriteNothing()
    {
        QFETCH(int, type);
        auto preset = createPreset(type);
        QVERIFY(preset);
        QVERIFY(animationSettingsJson(preset.get()).isEmpty());
        // A null preset is accepted by the writer and gives an empty object.
        QVERIFY(animationSettingsJson(nullptr).isEmpty());
    }

    void writtenForms()
    {
        CirclePreset circle;
        circle.settings.circleColor = QColor(255, 0, 0, 128);
        // The offset is changed here but not in the second circle below. Both still give the same
        // JSON, which shows that centerOffset is not written.
        circle.settings.centerOffset = QPoint(5, 5);
        QCOMPARE(animationSettingsJson(&circle).value("circleColor").toString(),
                 QString("#ff0000"));
        CirclePreset other;
        other.settings.circleColor = circle.settings.circleColor;
        QCOMPARE(animationSettingsJson(&other), animationSettingsJson(&circle));

        // Mirror Cross keeps the alpha that Circle drops. The text form is #AARRGGBB, so alpha 128
        // appears as the leading 80.
        MirrorCrossPreset mirror;
        mirror.settings.lineColor = QColor(255, 0, 0, 128);
        QCOMPARE(animationSettingsJson(&mirror).value("lineColor").toString(),
                 QString("#80ff0000"));

        HoopPreset hoop;
        hoop.settings.colors = { QColor(255, 0, 0, 128) };
        QCOMPARE(animationSettingsJson(&hoop).value("colors").toArray().first().toString(),
                 QString("#80ff0000"));

        ApartmentPreset apartment;
        apartment.settings.amplitude = 0.3f;
        // The float is widened to double without rounding, so the JSON holds about 0.30000001 and
        // a comparison with the double 0.3 would fail.
        QCOMPARE(animationSettingsJson(&apartment).value("amplitude").toDouble(), double(0.3f));

        ColorWipePreset wipe;
        wipe.settings.layerCount = 3;
        // Doubles the three default layers to six while layerCount stays at 3. The writer must
        // store the whole list and must not cut it to layerCount.
        wipe.settings.layers.append(wipe.settings.layers);
        const QJsonObject w = animationSettingsJson(&wipe);
        QCOMPARE(w.value("layers").toArray().size(), 6);
        QCOMPARE(w.value("layerCount").toInt(), 3);
        QCOMPARE(w.value("layers").toArray().first().toObject().keys(),
                 QStringList({ "color", "direction", "randomDir", "waitTime" }));

        // Trim positions are written as decimal strings, not as JSON numbers; videoTrims shows
        // that the reader accepts only that form.
        VideoPreset video;
        const QJsonObject v = animationSettingsJson(&video);
        QCOMPARE(v.value("trimStartMs").toString(), QString("0"));
        QCOMPARE(v.value("trimEndMs").toString(), QString("-1"));
    }

    // ---- reading rules ----

    void scalarRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("numbBalls");
        QTest::addColumn<bool>("randomColor");
        QTest::newRow("empty") << QByteArray("{}") << 0 << false;
        // A number with a fractional part of zero counts as a whole number, so 2.0 is read as 2.
        QTest::newRow("whole") << QByteArray("{'numb_Balls': 2.0, 'randomColor': true}") << 2
                               << true;
        // A fraction is rejected, not truncated: 3.5 becomes the absent value 0 rather than 3. The
        // same happens to 1e10 in the next row, which does not fit an int.
        QTest::newRow("fraction") << QByteArray("{'numb_Balls': 3.5}") << 0 << false;
        QTest::newRow("too big") << QByteArray("{'numb_Balls': 1e10}") << 0 << false;
        // No conversion takes place between JSON types. The string '3' is not a number and the
        // number 1 is not a bool, so both fields fall back.
        QTest::newRow("digits") << QByteArray("{'numb_Balls': '3', 'randomColor': 1}") << 0
                                << false;
        QTest::newRow("bool as int")
            << QByteArray("{'numb_Balls': true, 'randomColor': 'true'}") << 0 << false;
        QTest::newRow("null") << QByteArray("{'numb_Balls': null, 'randomColor': null}") << 0
                              << false;
    }
    void scalarRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, numbBalls);
        QFETCH(bool, randomColor);
        auto p = readAs<BallPreset>(json.constData());
        QCOMPARE(p->settings.numb_Balls, numbBalls);
        QCOMPARE(p->settings.randomColor, randomColor);
        if (json == "{}")
            QVERIFY(!p->settings.ballColor.isValid());
    }

    // Reading an empty object gives each key its own absent value.
    void absentValuesOfEveryKey()
    {
        int checked = 0;
        // Each row names a type, a key and the expected outcome as text: 'kept', 'invalid',
        // 'empty', a colour, a bool or a number. The branches below choose the comparison from
        // that word and from the field's own type.
        for (const AbsentKey &row : kAbsentKeys) {
            auto read = createPreset(row.type);
            // An untouched second preset supplies the value that 'kept' refers to.
            auto defaults = createPreset(row.type);
            QVERIFY(readAnimationSettings(QJsonObject(), read.get()));
            const QVariant actual = fieldValue(read.get(), row.key);
            const QVariant def = fieldValue(defaults.get(), row.key);
            QVERIFY2(actual.isValid(),
                     qPrintable(QStringLiteral("%1 %2 missing").arg(row.type).arg(row.key)));
            const QString expected = QString::fromLatin1(row.value);
            const QString where = QStringLiteral("type %1 key %2").arg(row.type).arg(row.key);
            // Has to come before the type branches, because 'kept' can stand for a field of any
            // type and would otherwise be parsed as a colour or a number.
            if (expected == QLatin1String("kept")) {
                QVERIFY2(actual == def, qPrintable(where));
            } else if (actual.typeId() == QMetaType::QColor) {
                const QColor c = actual.value<QColor>();
                if (expected == QLatin1String("invalid"))
                    QVERIFY2(!c.isValid(), qPrintable(where));
                else
                    QVERIFY2(c == QColor::fromString(expected), qPrintable(where));
            } else if (expected == QLatin1String("empty")) {
                // A colour list has no string conversion, so its toString() is empty whatever it
                // holds. The list itself is therefore checked too unless the field is a string.
                QVERIFY2(actual.toString().isEmpty()
                             && (actual.typeId() == QMetaType::QString
                                 || actual.value<ColorList>().isEmpty()),
                         qPrintable(where));
            } else if (actual.typeId() == QMetaType::Bool) {
                QVERIFY2(actual.toBool() == (expected == QLatin1String("true")), qPrintable(where));
            } else {
                // qFuzzyCompare compares relative to the size of its arguments and does not work
                // against zero. Adding 1.0 to both sides makes an expected 0 comparable.
                QVERIFY2(qFuzzyCompare(1.0 + actual.toDouble(), 1.0 + expected.toDouble()),
                         qPrintable(where + QStringLiteral(" got ") + actual.toString()));
            }
            ++checked;
        }
        // Ties the table to keyCountOverAllTypes: 863 keys in total, less one for type 16 and
        // three for type 118, leaves 859. A new setting therefore also needs a row in kAbsentKeys.
        QCOMPARE(checked, 859);
    }

    void keptAndFixedFallbacks()
    {
        const ColorfulStarsSettings defaults;
        // Fallbacks are chosen per key, not per type: with the same empty object the two speeds
        // and the bool take fixed values while numStars keeps its default.
        auto stars = readAs<ColorfulStarsPreset>("{}");
        QCOMPARE(stars->settings.animationSpeed, 1.0);
        QCOMPARE(stars->settings.starSpeed, 3.0);
        QCOMPARE(stars->settings.useRandomStarSize, true);
        QCOMPARE(stars->settings.numStars, defaults.numStars);

        QCOMPARE(readAs<CandleFirePreset>("{}")->settings.animationSpeed, 2.0);
        QCOMPARE(readAs<BrightnessPulsePreset>("{}")->settings.transitionDuration,
                 BrightnessPulseSettings().transitionDuration);
        QCOMPARE(readAs<CrossLinePreset>("{'speedFactor': 3}")->settings.speedFactor, 3.0);
        QCOMPARE(readAs<StarfieldsTunnelPreset>("{}")->settings.starSize, 2);
        QCOMPARE(readAs<CirclePreset>("{}")->settings.ringWidth, 0);
        QCOMPARE(readAs<TorusPreset>("{}")->settings.uSteps, 0);
        QCOMPARE(readAs<SquarePreset>("{}")->settings.randomize, SquareSettings().randomize);
        QCOMPARE(readAs<SlidingTextPreset>("{}")->settings.text, QString());
        QCOMPARE(readAs<SlidingTextPreset>("{}")->settings.fontFamily,
                 SlidingTextSettings().fontFamily);
        // A value of the wrong type does not have one common outcome. The string '2' turns
        // Cityscape's speed into 0 but leaves SpiderWeb's at its default.
        QCOMPARE(readAs<CityscapePreset>("{'speedFactor': '2'}")->settings.speedFactor, 0.0);
        QCOMPARE(readAs<SpiderWebPreset>("{'speedFactor': '2'}")->settings.speedFactor,
                 SpiderWebSettings().speedFactor);

        auto eye = readAs<BiometricEyePreset>("{}");
        QCOMPARE(eye->settings.fiberCount, 0);
        QCOMPARE(eye->settings.showHUD, false);
        QVERIFY(!eye->settings.irisColor.isValid());
        QCOMPARE(eye->settings.bgColor, BiometricEyeSettings().bgColor);
        QVERIFY(!readAs<NeonTunnelPreset>("{}")->settings.bgColor.isValid());

        QCOMPARE(int(readAs<HelixSnakePreset>("{}")->settings.direction), 0);
        // The number is cast to the enum without a range check, so 9 is passed through; code using
        // the direction has to cope with such values.
        QCOMPARE(int(readAs<HelixSnakePreset>("{'direction': 9}")->settings.direction), 9);
        QCOMPARE(int(readAs<TilesPreset>("{}")->settings.direction), 4);
        // A fraction counts as no usable value and gives the same fallback 4 as an absent key,
        // while 3.0 in the next check is whole and is taken.
        QCOMPARE(int(readAs<TilesPreset>("{'direction': 2.5}")->settings.direction), 4);
        QCOMPARE(int(readAs<TilesPreset>("{'direction': 3.0}")->settings.direction), 3);
        QCOMPARE(readAs<TilesPreset>("{'amplitude': 'x'}")->settings.amplitude,
                 TilesSettings().amplitude);
        // The rejected 12.5 leaves the default count in place; it becomes neither 12 nor 0.
        QCOMPARE(readAs<FireflyPreset>("{'count': 12.5}")->settings.count, FireflySettings().count);
        QCOMPARE(readAs<FireflyPreset>("{'count': 12.0}")->settings.count, 12);
    }

    // The first two fields are floats and must hold the nearest float to 0.1. The third shares the
    // key name amplitude but is a double, so it must keep full precision and not pass through
    // float.
    void singlePrecision()
    {
        QCOMPARE(readAs<MandalaPreset>("{'angle_factor': 0.1}")->settings.angle_factor, 0.1f);
        QCOMPARE(readAs<TilesPreset>("{'amplitude': 0.1}")->settings.amplitude, 0.1f);
        QCOMPARE(readAs<KineticSpiralRosePreset>("{'amplitude': 0.1}")->settings.amplitude, 0.1);
    }

    void colourRules_data()
    {
        // Circle: colour; Starfields Tunnel: colour, absent kept; Apartment: colour or kept.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("expected");
        const QColor invalid;
        QTest::newRow("colour absent") << 42 << QByteArray("{}") << "circleColor" << invalid;
        QTest::newRow("colour number")
            << 42 << QByteArray("{'circleColor': 5}") << "circleColor" << invalid;
        QTest::newRow("colour bad name")
            << 42 << QByteArray("{'circleColor': '#12345'}") << "circleColor" << invalid;
        QTest::newRow("colour keyword")
            << 42 << QByteArray("{'circleColor': 'red'}") << "circleColor" << QColor(Qt::red);
        QTest::newRow("colour alpha")
            << 61 << QByteArray("{'bgColor': '#80ff0000'}") << "bgColor" << QColor(255, 0, 0, 128);
        QTest::newRow("absent kept, empty string")
            << 61 << QByteArray("{'bgColor': ''}") << "bgColor" << invalid;
        QTest::newRow("absent kept, absent")
            << 33 << QByteArray("{}") << "bgColor" << StarfieldsTunnelSettings().bgColor;
        // A number is treated like an absent key and keeps the default. The row after it differs:
        // text that names no colour replaces the default with an invalid colour.
        QTest::newRow("absent kept, number") << 33 << QByteArray("{'bgColor': 7}") << "bgColor"
                                             << StarfieldsTunnelSettings().bgColor;
        QTest::newRow("absent kept, bad")
            << 33 << QByteArray("{'bgColor': 'nocolour'}") << "bgColor" << invalid;
        // Here even unreadable text keeps the default, unlike the Starfields Tunnel row above.
        QTest::newRow("or kept, bad") << 52 << QByteArray("{'primaryColor': 'nocolour'}")
                                      << "primaryColor" << ApartmentSettings().primaryColor;
        QTest::newRow("or kept, alpha") << 52 << QByteArray("{'primaryColor': '#80ff0000'}")
                                        << "primaryColor" << QColor(255, 0, 0, 128);
        QTest::newRow("if present, absent")
            << 11 << QByteArray("{}") << "bgColor" << HorizontalSwingSettings().bgColor;
        // Only the presence of the key counts for this rule. A null is present, so it overwrites
        // the default with an invalid colour.
        QTest::newRow("if present, null")
            << 11 << QByteArray("{'bgColor': null}") << "bgColor" << invalid;
        QTest::newRow("absent text") << 51 << QByteArray("{}") << "color" << QColor(Qt::white);
        // White stands in when there is no text to parse, which covers both an absent key and a
        // number. Text that is there but unreadable gives an invalid colour.
        QTest::newRow("absent text, number")
            << 51 << QByteArray("{'color': 3}") << "color" << QColor(Qt::white);
        QTest::newRow("absent text, bad")
            << 51 << QByteArray("{'color': 'zz'}") << "color" << invalid;
    }
    void colourRules()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QFETCH(QColor, expected);
        auto preset = createPreset(type);
        QVERIFY(readAnimationSettings(parse(json.constData()), preset.get()));
        QColor actual;
        // Needed because an invalid colour is a legitimate expected result: without it, a misspelt
        // key would leave actual invalid and pass those rows.
        bool found = false;
        visitPresetSettings(preset.get(), [&](const auto &s) {
            s.forEachField([&](const char *k, const auto &value, unsigned) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QColor>) {
                    if (key == QLatin1String(k)) {
                        actual = value;
                        found = true;
                    }
                }
            });
        });
        QVERIFY(found);
        QCOMPARE(actual.isValid(), expected.isValid());
        // rgba() is compared only for valid colours, since an invalid QColor also yields a number,
        // that of opaque black, and would hide a difference in validity.
        if (expected.isValid())
            QCOMPARE(actual.rgba(), expected.rgba());
    }

    // A kept colour is not left entirely untouched: for this type, reading an empty object turns
    // alpha 40 into an opaque colour with the same red, green and blue. Callers that read into an
    // already configured preset see this effect.
    void absentKeptColourLosesAlpha()
    {
        StarfieldsTunnelPreset preset;
        preset.settings.bgColor = QColor(10, 20, 30, 40);
        readAnimationSettings(QJsonObject(), &preset);
        QCOMPARE(preset.settings.bgColor, QColor(10, 20, 30));
    }

    void aliases()
    {
        QCOMPARE(readAs<PolyhedronRainfallPreset>("{'focal': 300}")->settings.focalLength, 300.0);
        QCOMPARE(readAs<PolyhedronRainfallPreset>("{'focalLength': 250, 'focal': 300}")
                     ->settings.focalLength,
                 250.0);
        // The presence of the main key decides, not whether its value is usable. With
        // 'focalLength' set to 'x' the alias 'focal' is ignored and the default stays.
        QCOMPARE(readAs<PolyhedronRainfallPreset>("{'focalLength': 'x', 'focal': 300}")
                     ->settings.focalLength,
                 PolyhedronRainfallSettings().focalLength);
        QCOMPARE(
            readAs<StarfieldsTunnelPreset>("{'starSpeed': 'x', 'speed': 9}")->settings.starSpeed,
            StarfieldsTunnelSettings().starSpeed);
        QCOMPARE(readAs<StarfieldsTunnelPreset>("{'speed': 9}")->settings.starSpeed, 9.0);
        QCOMPARE(readAs<TwistRipplePreset>("{}")->settings.penWidth, 2);
        // The unusable '7' under the main key gives the fixed fallback 2, not the 5 stored under
        // the alias.
        QCOMPARE(readAs<TwistRipplePreset>("{'penWidth': '7', 'pen_width': 5}")->settings.penWidth,
                 2);
        QCOMPARE(readAs<TwistRipplePreset>("{'pen_width': 5}")->settings.penWidth, 5);
        QVERIFY(!readAs<VibrantCloudSpacePreset>("{'bgColor1': 4, 'bgGraident1': 'red'}")
                     ->settings.bgColor1.isValid());
        QCOMPARE(readAs<VibrantCloudSpacePreset>("{'bgGraident1': 'red'}")->settings.bgColor1,
                 QColor(Qt::red));
        QCOMPARE(readAs<VibrantCloudSpacePreset>("{}")->settings.bgColor1,
                 VibrantCloudSpaceSettings().bgColor1);
        // The alias supplies only the name; its value still has to be of the field's type, so the
        // number 1 does not count as true.
        QCOMPARE(readAs<VibrantCloudSpacePreset>("{'cloudColorState': 1}")
                     ->settings.useDynamicCloudColor,
                 false);
        QCOMPARE(readAs<VibrantNeonPreset>("{'vanishZ': 12}")->settings.nearClipPlane, 12.0);
        QCOMPARE(readAs<DiscoBallPreset>("{'rotationSpeed': 2}")->settings.speedFactor, 2.0);
        QCOMPARE(
            readAs<DiscoBallPreset>("{'speedFactor': 3, 'rotationSpeed': 2}")->settings.speedFactor,
            3.0);
        // The fallback depends on which key held the unusable value. A null under speedFactor
        // gives 0, while a string under the alias in the next check leaves the default.
        QCOMPARE(readAs<DiscoBallPreset>("{'speedFactor': null, 'rotationSpeed': 2}")
                     ->settings.speedFactor,
                 0.0);
        QCOMPARE(readAs<DiscoBallPreset>("{'rotationSpeed': '2'}")->settings.speedFactor,
                 DiscoBallSettings().speedFactor);
        QCOMPARE(readAs<DiscoBallPreset>("{}")->settings.speedFactor,
                 DiscoBallSettings().speedFactor);
        QCOMPARE(readAs<NeonHeartPreset>("{'size': 4.5}")->settings.particleSize, 4.5f);
        QCOMPARE(
            readAs<NeonHeartPreset>("{'particleSize': 'x', 'size': 4.5}")->settings.particleSize,
            0.0f);
        QCOMPARE(readAs<NeonHeartPreset>("{}")->settings.particleSize, 0.0f);
        QCOMPARE(readAs<NeonHeartPreset>("{'baseColor': '#ff00ff'}")->settings.heartColor,
                 QColor(Qt::magenta));
        QVERIFY(!readAs<NeonHeartPreset>("{'heartColor': 5, 'baseColor': '#ff00ff'}")
                     ->settings.heartColor.isValid());
    }

    // An absent key and an unusable value differ here: without the key the speed is 1, but a
    // string or null gives 0.
    void torusSpeed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("speed");
        QTest::newRow("absent") << QByteArray("{}") << 1.0;
        QTest::newRow("string") << QByteArray("{'animationSpeed': '3'}") << 0.0;
        QTest::newRow("null") << QByteArray("{'animationSpeed': null}") << 0.0;
        QTest::newRow("number") << QByteArray("{'animationSpeed': 2.5}") << 2.5;
    }
    void torusSpeed()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, speed);
        QCOMPARE(readAs<TorusPreset>(json.constData())->settings.animationSpeed, speed);
    }

    void colourLists()
    {
        QVERIFY(readAs<RainbowPreset>("{}")->settings.colors.isEmpty());
        // Unreadable entries stay in the list as invalid colours, so the remaining colours keep
        // their positions and the size is still 3.
        const ColorList rainbow
            = readAs<RainbowPreset>("{'colors': ['#00ff00', 3, 'nope']}")->settings.colors;
        QCOMPARE(rainbow.size(), 3);
        QCOMPARE(rainbow[0], QColor(Qt::green));
        QVERIFY(!rainbow[1].isValid() && !rainbow[2].isValid());
        // The list is not padded to the pattern count: two colours stay two although five lines
        // are asked for.
        QCOMPARE(readAs<SlidingLinePreset>(
                     "{'linesColor': ['red', 'blue'], 'numberOfPatternedLines': 5}")
                     ->settings.linesColor.size(),
                 2);

        QVERIFY(readAs<SnakePreset>("{'palette': null}")->settings.palette.isEmpty());
        QCOMPARE(readAs<SnakePreset>("{'palette': ['red', 4]}")->settings.palette.size(), 2);

        const ColorList hoopDefault = HoopSettings().colors;
        QCOMPARE(readAs<HoopPreset>("{}")->settings.colors, hoopDefault);
        QCOMPARE(readAs<HoopPreset>("{'colors': []}")->settings.colors, hoopDefault);
        // Hoop drops unreadable entries, and if nothing is left it keeps its default colours, so
        // its list does not end up empty. In the last check 'bad' is dropped and the one readable
        // colour, with its alpha, replaces the defaults.
        QCOMPARE(readAs<HoopPreset>("{'colors': ['bad', 5]}")->settings.colors, hoopDefault);
        QCOMPARE(readAs<HoopPreset>("{'colors': 'red'}")->settings.colors, hoopDefault);
        QCOMPARE(readAs<HoopPreset>("{'colors': ['#80ff0000', 'bad']}")->settings.colors,
                 ColorList({ QColor(255, 0, 0, 128) }));
    }

    void colorWipeLayers()
    {
        QCOMPARE(readAs<ColorWipePreset>("{}")->settings.layers, defaultColorWipeLayers());
        // Only an absent key gives the default layers. A key that is present but holds no array
        // clears the list, just like an empty array.
        QVERIFY(readAs<ColorWipePreset>("{'layers': null}")->settings.layers.isEmpty());
        QVERIFY(readAs<ColorWipePreset>("{'layers': 4}")->settings.layers.isEmpty());
        QVERIFY(readAs<ColorWipePreset>("{'layers': []}")->settings.layers.isEmpty());
        // An entry that is not an object still takes a place in the list, as a default layer.
        const auto one = readAs<ColorWipePreset>("{'layers': [3]}")->settings.layers;
        QCOMPARE(one.size(), 1);
        QCOMPARE(one.first(), ColorWipeLayer());
        // Five layers are kept although layerCount is 3, so neither value limits the other. Within
        // a layer, the bad colour name gives an invalid colour and the number 7 gives white, and
        // direction 2.5 becomes 0 because it is not whole.
        auto five = readAs<ColorWipePreset>("{'layerCount': 3, 'layers': [{'color': 'zz', "
                                            "'direction': 2.5, 'randomDir': true, 'waitTime': 4},"
                                            " {}, {}, {}, {'color': 7}]}");
        QCOMPARE(five->settings.layerCount, 3);
        QCOMPARE(five->settings.layers.size(), 5);
        QVERIFY(!five->settings.layers[0].color.isValid());
        QCOMPARE(five->settings.layers[0].direction, 0);
        QCOMPARE(five->settings.layers[0].randomDir, true);
        QCOMPARE(five->settings.layers[0].waitTime, 4.0);
        QCOMPARE(five->settings.layers[4].color, QColor(Qt::white));
    }

    void videoTrims_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::newRow("absent") << QByteArray("{}") << qint64(0) << qint64(-1);
        QTest::newRow("strings") << QByteArray("{'trimStartMs': '500', 'trimEndMs': '-1'}")
                                 << qint64(500) << qint64(-1);
        // JSON numbers are not accepted for trims and both become 0. For the end this differs from
        // the absent value, which is -1.
        QTest::newRow("numbers") << QByteArray("{'trimStartMs': 500, 'trimEndMs': 900}")
                                 << qint64(0) << qint64(0);
        QTest::newRow("junk") << QByteArray("{'trimStartMs': '5x', 'trimEndMs': '1.5'}")
                              << qint64(0) << qint64(0);
    }
    void videoTrims()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        auto video = readAs<VideoPreset>(json.constData());
        QCOMPARE(video->params.trimStartMs, start);
        QCOMPARE(video->params.trimEndMs, end);
    }

    void numberConversions_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QVariant>("whole");
        QTest::addColumn<QVariant>("truncated");
        const QVariant none;
        QTest::newRow("int") << QJsonValue(3) << QVariant(3) << QVariant(3);
        QTest::newRow("3.0") << QJsonValue(3.0) << QVariant(3) << QVariant(3);
        // wholeNumber refuses a fraction, whereas truncatedNumber cuts towards zero: 2.9 becomes 2
        // and -2.9 becomes -2, not -3.
        QTest::newRow("2.9") << QJsonValue(2.9) << none << QVariant(2);
        QTest::newRow("-2.9") << QJsonValue(-2.9) << none << QVariant(-2);
        QTest::newRow("int max") << QJsonValue(2147483647.0) << QVariant(2147483647)
                                 << QVariant(2147483647);
        // One above the largest int is refused by wholeNumber and clamped to the limit by
        // truncatedNumber.
        QTest::newRow("above int") << QJsonValue(2147483648.0) << none << QVariant(2147483647);
        QTest::newRow("1e300") << QJsonValue(1e300) << none << QVariant(2147483647);
        // The smallest int is written as a subtraction because the literal 2147483648 does not
        // itself fit an int.
        QTest::newRow("-1e300") << QJsonValue(-1e300) << none << QVariant(int(-2147483647 - 1));
        QTest::newRow("string") << QJsonValue("3") << none << none;
        QTest::newRow("bool") << QJsonValue(true) << none << none;
        QTest::newRow("null") << QJsonValue() << none << none;
    }
    void numberConversions()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QVariant, whole);
        QFETCH(QVariant, truncated);
        const auto w = settingsjson::wholeNumber(value);
        // An invalid QVariant in the table stands for an empty optional, so the presence of a
        // result is compared before its value.
        QCOMPARE(w.has_value(), whole.isValid());
        if (w)
            QCOMPARE(*w, whole.toInt());
        const auto t = settingsjson::truncatedNumber(value);
        QCOMPARE(t.has_value(), truncated.isValid());
        if (t)
            QCOMPARE(*t, truncated.toInt());
    }

    // Another kind of document brings its own rules: truncated ints, keys it does not read.
    void ownRuleSet()
    {
        using namespace settingsjson;
        static constexpr TypePolicy policies[] = { { 11, Policy::Zero, ColourRule::Colour } };
        static constexpr KeyException exceptions[] = {
            { 11, zero("tailLength").truncated() },
            { 11, notRead("bgColor") },
        };
        // The arrays are passed with their lengths, so the counts 1 and 2 must be changed together
        // with the entries above. The third table stays empty.
        const RuleSet rules { policies, 1, exceptions, 2, nullptr, 0 };
        HorizontalSwingPreset swing;
        // An unusual colour with alpha 4 makes any write visible. It must survive although the
        // JSON holds a readable 'red', because the rules mark bgColor as not read.
        swing.settings.bgColor = QColor(1, 2, 3, 4);
        QVERIFY(readAnimationSettings(
            parse("{'tailLength': -2.9, 'currentDirection': 2.5, 'bgColor': 'red'}"), &swing,
            rules));
        // The exception for tailLength truncates -2.9 to -2. currentDirection has no exception, so
        // the type's Zero policy applies and the fraction 2.5 becomes 0, as does the absent
        // animationSpeed.
        QCOMPARE(swing.settings.tailLength, -2);
        QCOMPARE(swing.settings.currentDirection, 0);
        QCOMPARE(swing.settings.bgColor, QColor(1, 2, 3, 4));
        QCOMPARE(swing.settings.animationSpeed, 0.0);
        BallPreset ball;
        // A type without a policy in the rule set is refused: the reader returns false and the
        // preset keeps its defaults.
        QVERIFY(!readAnimationSettings(QJsonObject(), &ball, rules));
        QCOMPARE(ball.settings, BallSettings());
    }

    void otherTypesKeysIgnored()
    {
        // The keys numBubbles and uSteps are not settings of this type. They must neither fail the
        // read nor change a field, so the result equals that of reading numb_Balls alone.
        auto ball = readAs<BallPreset>("{'numBubbles': 9, 'uSteps': 3, 'numb_Balls': 4}");
        BallPreset reference;
        readAnimationSettings(parse("{'numb_Balls': 4}"), &reference);
        QCOMPARE(ball->settings, reference.settings);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. Anything added here that
// requires a QGuiApplication, such as a pixmap, would not work under this main.
QTEST_GUILESS_MAIN(TestSettingsJson)
#include "test_settingsjson.moc"
