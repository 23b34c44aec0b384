/*
 * Checks how the settings of a playlist block pass between an animation preset and JSON.
 * blockSettingsJson() finds the block's preset in a library and writes it; readBlockSettings()
 * goes the other way and makes a preset under the block's id when the library has none. The tests
 * run both directions over the animation types and then fix how absent, mistyped and extreme
 * values are read under playlistBlockRules(). Others cover which existing presets are changed, and
 * that library and presets change only through the callback given to a RenderPauseHook.
 */
#include "../presets/settingsmutator.h"

#include "playlist/blocksettingsreader.h"
#include "playlist/blocksettingsrules.h"
#include "playlist/blocksettingswriter.h"

#include "core/params/presets_media.h"
#include "presets/settingsjson.h"
#include "presets/settingsvisit.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace ilo;

namespace {

// The types for which reading a block makes a preset: 2 to 119 without 17 and 41, which gives 116.
// typeResolution() checks that those two and the numbers just outside the range make nothing.
QList<AnimationType> typesWithStep()
{
    QList<AnimationType> types;
    for (AnimationType t = 2; t <= 119; ++t) {
        if (t != 17 && t != 41)
            types.append(t);
    }
    return types;
}

// A library holding one preset under a fresh id, and a block that plays it.
struct OnePreset {
    PresetLibrary library;
    AnimationBlockParams block;
    // Not owned: points at the object held by the library and is valid only as long as that entry
    // is. Stays null if createPreset() makes nothing for the type.
    AnimationPreset *preset = nullptr;

    explicit OnePreset(AnimationType type)
    {
        auto p = createPreset(type);
        block.presetId = QUuid::createUuid();
        block.name = QStringLiteral("Block of %1").arg(type);
        if (p) {
            // The preset's id and its key in the library must agree, and both are the block's
            // presetId, since the block finds its preset through that id.
            p->id = block.presetId;
            // Taken before the move below, which leaves p empty.
            preset = p.get();
            library[block.presetId] = std::move(p);
        }
    }
};

// Through the text form, as the playlist file carries it.
QJsonObject throughText(const QJsonObject &o)
{
    // Parsing the text again catches what only an object in memory can hold, such as NaN, which
    // JSON text has no number for.
    return QJsonDocument::fromJson(QJsonDocument(o).toJson()).object();
}

// Moves settings away from their defaults. A key that the reader overlooks would otherwise go
// unnoticed, because the new preset already holds the default.
void changeEverything(AnimationPreset *preset)
{
    if (auto *image = dynamic_cast<ImagePreset *>(preset)) {
        image->params.imagePath = QStringLiteral("/pics/a b.png");
    } else if (auto *video = dynamic_cast<VideoPreset *>(preset)) {
        video->params.videoPath = QStringLiteral("/clips/v.mp4");
        video->params.trimStartMs = 1500;
        // Differs from the default of -1, so the round trip shows that other negative values
        // survive as well.
        video->params.trimEndMs = -99000;
    } else if (auto *audio = dynamic_cast<AudioPreset *>(preset)) {
        audio->filePath = QStringLiteral("/sound/a.wav");
        audio->settings.audioFilePath = audio->filePath;
        audio->settings.defaultDurationSec = 7.25;
        audio->durationSec = 12.5;
        // All four values are exact in binary, so they can be compared after the trip through
        // text.
        audio->waveform = {0.0, 0.5, 1.0, 0.125};
    } else {
        // Rainbow's colours are the only ones a block writes without alpha.
        Mutator m { preset->type != 27 };
        // Fails for a type that the visitor does not handle, so that type cannot pass the round
        // trip with its settings untouched. The check leaves this helper only.
        QVERIFY(visitPresetSettings(preset, [&](auto &s) { s.forEachField(m); }));
    }
}

// A block settings object read into a fresh library; the preset made from it.
AnimationPreset *readIntoNew(const QJsonObject &settings, PresetLibrary &library,
                             const AnimationBlockParams &block)
{
    readBlockSettings(settings, block, library);
    // find() is used because operator[] would add an empty entry for the id, and some callers
    // check afterwards that the library is still empty.
    const auto it = library.find(block.presetId);
    return it == library.end() ? nullptr : it->second.get();
}

// Reads the given keys as a block of the type and writes the resulting preset again, so a test
// sees each value as the reader understood it. Keys that are not given are absent for the reader.
// If no preset is made, the result is an empty object.
QJsonObject readBack(AnimationType type, const QJsonObject &keys)
{
    QJsonObject settings = keys;
    settings.insert(QStringLiteral("animType"), type);
    PresetLibrary library;
    AnimationBlockParams block;
    block.presetId = QUuid::createUuid();
    AnimationPreset *p = readIntoNew(settings, library, block);
    return p ? animationSettingsJson(p, playlistBlockRules()) : QJsonObject();
}

// A default Color Wipe layer in the direction, as a block writes it.
QJsonObject layer(int direction)
{
    // These must match what a layer gets when its entry says nothing else, because
    // readingRules_data() compares whole layers.
    return {{"color", "#ffffffff"}, {"direction", direction}, {"randomDir", false},
            {"waitTime", 1.0}};
}

} // namespace

class TestBlockSettings : public QObject
{
    Q_OBJECT

private slots:
    void roundTripEveryType_data()
    {
        QTest::addColumn<int>("type");
        for (AnimationType t : typesWithStep())
            QTest::addRow("%d", int(t)) << int(t);
    }
    // Writes a changed preset, reads it into an empty library and writes it again. Equal JSON
    // alone could hide a setting that is missing from both texts, so the presets are compared as
    // well where the type allows it.
    void roundTripEveryType()
    {
        QFETCH(int, type);
        OnePreset source(type);
        QVERIFY(source.preset);
        changeEverything(source.preset);
        const QJsonObject written = throughText(blockSettingsJson(source.block, source.library));
        QCOMPARE(written.value("animType").toInt(), type);

        PresetLibrary target;
        AnimationPreset *made = readIntoNew(written, target, source.block);
        QVERIFY(made);
        QCOMPARE(made->type, type);
        // Neither id nor name is a setting of the preset here: a new preset takes both from the
        // block.
        QCOMPARE(made->id, source.block.presetId);
        QCOMPARE(made->name, source.block.name);
        QCOMPARE(throughText(blockSettingsJson(source.block, target)), written);
        if (type == 11) {
            // The block leaves out three keys; the made preset keeps their defaults.
            const QJsonObject defaults = animationSettingsJson(createPreset(11).get());
            const QJsonObject madeJson = animationSettingsJson(made);
            // The source was changed in these keys too, but the block form does not carry them.
            // Comparing the made preset with the source, as for other types below, would therefore
            // fail for type 11.
            for (const char *key : {"bgColor", "tailMode", "randomEveryFrame"})
                QCOMPARE(madeJson.value(key), defaults.value(key));
        } else if (hasProceduralPreset(type)) {
            // Without the block rules this form holds also the keys that a block leaves out, so a
            // setting lost that way would show here.
            QCOMPARE(animationSettingsJson(made), animationSettingsJson(source.preset));
        }
        if (auto *audio = dynamic_cast<AudioPreset *>(made)) {
            QCOMPARE(audio->waveform, QList<double>({0.0, 0.5, 1.0, 0.125}));
            QCOMPARE(audio->durationSec, 12.5);
            QCOMPARE(audio->settings.defaultDurationSec, 7.25);
            QCOMPARE(audio->filePath, QStringLiteral("/sound/a.wav"));
            // changeEverything() does not set this flag; reading an audio block does.
            QVERIFY(audio->isAudioSource);
        }
        if (auto *video = dynamic_cast<VideoPreset *>(made)) {
            QCOMPARE(video->params.trimEndMs, -99000);
            // changeEverything() changed only params.videoPath. The reader fills the base member
            // filePath from it.
            QCOMPARE(video->filePath, video->params.videoPath);
        }
    }

    void writtenKeys_data()
    {
        QTest::addColumn<int>("type");
        // Goes past both ends of the known numbers, so the writer is also tried with types that
        // have no class.
        for (AnimationType t = -2; t <= 121; ++t)
            QTest::addRow("%d", int(t)) << int(t);
    }
    void writtenKeys()
    {
        QFETCH(int, type);
        auto preset = createPreset(type);
        if (!preset)
            preset = createPreset(2); // stands for a type number without a class
        OnePreset one(2);
        preset->id = one.block.presetId;
        // Overwrites the number given by the class, so the writer meets a type that does not
        // belong to the object when the stand-by above was used.
        preset->type = type;
        // This destroys the preset made by OnePreset, so one.preset must not be used from here on.
        one.library[one.block.presetId] = std::move(preset);
        const AnimationPreset *p = one.library[one.block.presetId].get();

        QJsonObject json = blockSettingsJson(one.block, one.library);
        // take() also removes the key, which leaves only the settings for the comparison of keys
        // at the end.
        QCOMPARE(json.take("animType").toInt(), type);
        const QString name = json.take("animTypeName").toString();
        const bool source = type == 16 || type == 17 || type == 118 || type == 119;
        QCOMPARE(name, source ? QString() : animationNameFromType(type));
        QStringList expected;
        if (type == 11) {
            // QJsonObject returns its keys sorted, so the names in these lists have to be in
            // alphabetical order too.
            expected = QStringList { "animationSpeed", "currentDirection", "lineColor",
                                     "lineWidth", "tailLength" };
        } else if (type == 119) {
            expected = QStringList { "audioFile", "defaultDurationSec", "durationSec",
                                     "presetFilePath", "waveform" };
        } else if (hasProceduralPreset(type) || type == 16 || type == 118) {
            expected = animationSettingsJson(p).keys();
        }
        // For types that match no branch above the list is empty: the block then holds just its
        // type number and type name.
        QCOMPARE(json.keys(), expected);
    }

    void writerColours()
    {
        OnePreset swing(11);
        auto *s = static_cast<HorizontalSwingPreset *>(swing.preset);
        // The alpha of 128 is hexadecimal 80 and comes first in the text, before red, green and
        // blue.
        s->settings.lineColor = QColor(255, 0, 0, 128);
        QCOMPARE(blockSettingsJson(swing.block, swing.library).value("lineColor").toString(),
                 QStringLiteral("#80ff0000"));

        OnePreset rainbow(27);
        auto *r = static_cast<RainbowPreset *>(rainbow.preset);
        r->settings.colors = {QColor(255, 0, 0, 128)};
        QCOMPARE(blockSettingsJson(rainbow.block, rainbow.library).value("colors").toArray(),
                 QJsonArray({QStringLiteral("#ff0000")}));

        OnePreset wipe(51);
        const QJsonArray layers
            = blockSettingsJson(wipe.block, wipe.library).value("layers").toArray();
        // Alpha is written even for an opaque colour, as ff in front.
        QCOMPARE(layers.first().toObject().value("color").toString(),
                 QStringLiteral("#ffff0000"));
    }

    void writerSources()
    {
        OnePreset live(17);
        const QJsonObject liveJson = blockSettingsJson(live.block, live.library);
        QCOMPARE(liveJson.keys(), QStringList({"animType", "animTypeName"}));
        OnePreset video(118);
        const QJsonObject v = blockSettingsJson(video.block, video.library);
        // Trim times are written as decimal text. The reader expects the same form and takes a
        // plain JSON number as 0, as existingSources() shows.
        QCOMPARE(v.value("trimStartMs"), QJsonValue("0"));
        QCOMPARE(v.value("trimEndMs"), QJsonValue("-1"));
        OnePreset audio(119);
        const QJsonObject a = blockSettingsJson(audio.block, audio.library);
        QCOMPARE(a.value("waveform").toArray().size(), 0);
        QCOMPARE(a.value("audioFile"), a.value("presetFilePath"));
    }

    void writerMissingPreset()
    {
        OnePreset one(2);
        AnimationBlockParams other;
        other.presetId = QUuid::createUuid();
        // Has to be registered before the call and must match the message exactly, id included.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("Playlist save: preset not found, id "
                                        + other.presetId.toString()));
        QVERIFY(blockSettingsJson(other, one.library).isEmpty());
        // Looking up an unknown id must not leave an empty entry behind.
        QCOMPARE(one.library.size(), size_t(1));
    }

    // One key of a block read into a new preset, and how the preset then writes it.
    void readingRules_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value"); // undefined: the key is absent
        QTest::addColumn<QJsonValue>("expected");
        const QJsonValue absent(QJsonValue::Undefined);
        // Conversion for these keys cuts toward zero, so 20.9 gives 20 and -3.7 gives -3, not -4.
        QTest::newRow("whole number truncates") << 32 << "minLength" << QJsonValue(20.9)
                                                << QJsonValue(20);
        QTest::newRow("whole number negative") << 32 << "maxLength" << QJsonValue(-3.7)
                                               << QJsonValue(-3);
        // The keys of one type can follow different rules: numStars accepts only numbers without a
        // fraction and otherwise becomes 0, while starSize two rows below cuts 2.5 to 2.
        QTest::newRow("integer fraction gives 0") << 33 << "numStars" << QJsonValue(500.5)
                                                  << QJsonValue(0);
        QTest::newRow("integer 3.0") << 33 << "numStars" << QJsonValue(3.0) << QJsonValue(3);
        QTest::newRow("whole number starSize") << 33 << "starSize" << QJsonValue(2.5)
                                               << QJsonValue(2);
        // Here an absent key does not keep the preset's default but sets 0. The Tunnel row at the
        // end shows the opposite rule for the same key of another type.
        QTest::newRow("number absent gives 0") << 4 << "speedFactor" << absent << QJsonValue(0.0);
        QTest::newRow("number from string gives 0") << 4 << "speedFactor" << QJsonValue("2")
                                                    << QJsonValue(0.0);
        // Only a JSON true or false counts as a flag; the number 1 is not converted.
        QTest::newRow("flag from 1 is false") << 46 << "randomize" << QJsonValue(1)
                                              << QJsonValue(false);
        QTest::newRow("colour alpha first") << 11 << "lineColor" << QJsonValue("#80ff0000")
                                            << QJsonValue("#80ff0000");
        QTest::newRow("colour keyword") << 11 << "lineColor" << QJsonValue("red")
                                        << QJsonValue("#ffff0000");
        QTest::newRow("text absent is empty") << 31 << "text" << absent << QJsonValue("");
        QTest::newRow("size absent is 0") << 31 << "size" << absent << QJsonValue(0);
        QTest::newRow("font family absent keeps") << 31 << "fontFamily" << absent
                                                  << QJsonValue("");
        QTest::newRow("alias not read: focal") << 22 << "focalLength" << absent
                                               << QJsonValue(0.0);
        QTest::newRow("Color Wipe speed absent") << 51 << "speedFactor" << absent
                                                 << QJsonValue(1.0);
        QTest::newRow("Color Wipe layer count 3.5") << 51 << "layerCount" << QJsonValue(3.5)
                                                    << QJsonValue(3);
        QTest::newRow("Color Wipe colour mistyped") << 51 << "color" << QJsonValue(5)
                                                    << QJsonValue("#ffffffff");
        QTest::newRow("kinetic direction 3.0") << 95 << "direction" << QJsonValue(3.0)
                                               << QJsonValue(3);
        // A value that is not a whole number leaves the default of 4 in place. Whole numbers are
        // stored without a range check, as the row with 9 shows.
        QTest::newRow("kinetic direction 2.5 keeps") << 95 << "direction" << QJsonValue(2.5)
                                                     << QJsonValue(4);
        QTest::newRow("kinetic direction text keeps") << 95 << "direction" << QJsonValue("2")
                                                      << QJsonValue(4);
        QTest::newRow("kinetic direction unchecked") << 95 << "direction" << QJsonValue(9)
                                                     << QJsonValue(9);
        QTest::newRow("Firefly count 12.7 keeps") << 108 << "count" << QJsonValue(12.7)
                                                  << QJsonValue(8);
        // 0.3f widened to double is not the same number as 0.3, and JSON values compare exactly.
        // The expected value has to pass through float like the setting.
        QTest::newRow("single precision") << 101 << "thickness"
                                          << QJsonValue(double(0.3f)) << QJsonValue(double(0.3f));
        // The key amplitude is held in single precision by this type and in double by type 116
        // below, so the same 0.1 comes back as two different numbers.
        QTest::newRow("Tiles amplitude is single") << 95 << "amplitude" << QJsonValue(0.1)
                                                   << QJsonValue(double(0.1f));
        QTest::newRow("Harmonograph amplitude is double") << 116 << "amplitude"
                                                          << QJsonValue(0.1) << QJsonValue(0.1);
        QTest::newRow("Hoop keeps unparsed colour")
            << 53 << "secondaryColor" << QJsonValue("nope") << QJsonValue("#ff000000");
        // Entries that are no colour are dropped from the list, whereas an unusable entry in the
        // Color Wipe layers below still yields a layer.
        QTest::newRow("Hoop valid colours only")
            << 53 << "colors" << QJsonValue(QJsonArray({"nope", "#ffff0000"}))
            << QJsonValue(QJsonArray({"#ffff0000"}));
        QTest::newRow("Snake palette absent is empty") << 45 << "palette" << absent
                                                       << QJsonValue(QJsonArray());
        // Alpha is lost and the keyword turns into digits: #80ff0000 comes back as #ff0000, and
        // blue as #0000ff.
        QTest::newRow("Rainbow colours") << 27 << "colors"
                                         << QJsonValue(QJsonArray({"#80ff0000", "blue"}))
                                         << QJsonValue(QJsonArray({"#ff0000", "#0000ff"}));
        QTest::newRow("Apartment keeps mistyped") << 52 << "speedFactor" << QJsonValue("x")
                                                  << QJsonValue(1.0);
        // The number 5 is no layer object but still takes its place as a default layer. The second
        // entry gives only a direction and gets defaults for the rest, so the list keeps its
        // length of two.
        QTest::newRow("Color Wipe layers")
            << 51 << "layers" << QJsonValue(QJsonArray({5, QJsonObject {{"direction", 2}}}))
            << QJsonValue(QJsonArray({layer(0), layer(2)}));
        QTest::newRow("Color Wipe layers not a list") << 51 << "layers" << QJsonValue("x")
                                                      << QJsonValue(QJsonArray());
        QTest::newRow("Cyber Rain speed absent gives 0") << 85 << "speedFactor" << absent
                                                         << QJsonValue(0.0);
        QTest::newRow("Cyber Rain speed mistyped gives 0") << 85 << "speedFactor" << QJsonValue("3")
                                                           << QJsonValue(0.0);
        QTest::newRow("Tunnel keeps absent") << 55 << "speedFactor" << absent << QJsonValue(2.8);
    }
    void readingRules()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QJsonValue, expected);
        QJsonObject keys;
        if (!value.isUndefined())
            keys.insert(key, value);
        QCOMPARE(readBack(type, keys).value(key), expected);
    }

    // Every exception of the block rules names a key its type stores, so a typo cannot hide.
    void exceptionsNameStoredKeys()
    {
        const settingsjson::RuleSet &rules = playlistBlockRules();
        for (int i = 0; i < rules.exceptionCount; ++i) {
            const settingsjson::KeyException &e = rules.exceptions[i];
            QVERIFY2(rules.policy(e.type), qPrintable(QString::number(e.type)));
            auto preset = createPreset(e.type);
            QVERIFY(preset);
            // The keys are listed without the block rules, so those that the rules keep out of a
            // block can be found as well.
            QVERIFY2(animationSettingsJson(preset.get()).contains(QLatin1String(e.rule.key)),
                     qPrintable(QStringLiteral("%1 %2").arg(e.type).arg(e.rule.key)));
        }
    }

    void olderKeyNamesAreNotRead()
    {
        QJsonObject settings {{"animType", 38}, {"cloudColor", "#ff00ff00"}};
        PresetLibrary library;
        AnimationBlockParams block;
        // static_cast does not check the class, so the type number in the settings and the class
        // named here have to be changed together.
        auto *p = static_cast<VibrantCloudSpacePreset *>(readIntoNew(settings, library, block));
        QVERIFY(p);
        // The key was passed over and cloudColor1 counts as absent, which for this colour gives an
        // invalid one instead of the default.
        QVERIFY(!p->settings.cloudColor1.isValid());
    }

    void invalidColourIsStored()
    {
        QJsonObject settings {{"animType", 11}, {"lineColor", "#12"}};
        PresetLibrary library;
        AnimationBlockParams block;
        auto *p = static_cast<HorizontalSwingPreset *>(readIntoNew(settings, library, block));
        QVERIFY(p);
        // Text that is no colour replaces the default with an invalid colour here, unlike the Hoop
        // row of readingRules_data(), where the old colour stays.
        QVERIFY(!p->settings.lineColor.isValid());
        // The block form has no bgColor for this type, so the default remains.
        QCOMPARE(p->settings.bgColor, QColor(Qt::black));
    }

    void hoopEmptyListsKeepDefaults_data()
    {
        QTest::addColumn<QJsonValue>("colors");
        // The rows are three ways to end up without a usable colour: none listed, none valid, and
        // no list at all. Each must leave the default colours.
        QTest::newRow("empty") << QJsonValue(QJsonArray());
        QTest::newRow("no colours") << QJsonValue(QJsonArray({"x", "y"}));
        QTest::newRow("number") << QJsonValue(3);
    }
    void hoopEmptyListsKeepDefaults()
    {
        QFETCH(QJsonValue, colors);
        const QJsonObject defaults = animationSettingsJson(createPreset(53).get(),
                                                           playlistBlockRules());
        QCOMPARE(readBack(53, {{"colors", colors}}).value("colors"), defaults.value("colors"));
    }

    void typeResolution_data()
    {
        QTest::addColumn<int>("animType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("made"); // -1: nothing is made
        // If number and name disagree, a known name decides.
        QTest::newRow("name wins") << 2 << animationNameFromType(45) << 45;
        QTest::newRow("unknown name") << 2 << "No Such Thing" << 2;
        QTest::newRow("empty name") << 3 << "" << 3;
        // No preset is made for type 1, so its name is passed over and the number 4 decides.
        QTest::newRow("type 1 name") << 4 << animationNameFromType(1) << 4;
        for (int t : {0, 1, 17, 41, 120, -5})
            QTest::addRow("no step %d", t) << t << "" << -1;
    }
    void typeResolution()
    {
        QFETCH(int, animType);
        QFETCH(QString, name);
        QFETCH(int, made);
        PresetLibrary library;
        AnimationBlockParams block;
        block.presetId = QUuid::createUuid();
        AnimationPreset *p = readIntoNew({{"animType", animType}, {"animTypeName", name}},
                                         library, block);
        if (made < 0) {
            QVERIFY(!p);
            // An entry without a preset would count as well, so this also rules out an empty one
            // under the block's id.
            QVERIFY(library.empty());
        } else {
            QVERIFY(p);
            QCOMPARE(p->type, made);
        }
    }

    void emptyObjectCreatesNothing()
    {
        PresetLibrary library;
        AnimationBlockParams block;
        readBlockSettings({}, block, library);
        QVERIFY(library.empty());
    }

    // The block asks for type 45 with its own speed, but the preset already under its id is of
    // type 2 and not a root. It keeps its type and its settings.
    void existingPresetTypeDecides()
    {
        OnePreset one(2);
        const QJsonObject before = animationSettingsJson(one.preset);
        readBlockSettings({{"animType", 45}, {"animTypeName", animationNameFromType(45)},
                           {"speedFactor", 9.0}},
                          one.block, one.library);
        QCOMPARE(one.library.size(), size_t(1));
        AnimationPreset *p = one.library[one.block.presetId].get();
        // The same object must stay in the library, since others may hold a pointer to it as this
        // test does.
        QCOMPARE(p, one.preset);
        QCOMPARE(p->type, 2);
        // An ordinary preset gets its own settings back.
        QCOMPARE(animationSettingsJson(p), before);
    }

    void rootPresetKeepsRead()
    {
        OnePreset one(2);
        // This flag makes the difference to the test before: an existing root preset takes over
        // what is read.
        one.preset->isRoot = true;
        const QJsonObject before = animationSettingsJson(one.preset);
        // With only the type given, the settings are read as absent. Some then become 0 instead of
        // keeping their value, which is enough to change the preset.
        readBlockSettings({{"animType", 2}}, one.block, one.library);
        QVERIFY(animationSettingsJson(one.preset) != before);
        QCOMPARE(one.preset->name, QString()); // base members stay
    }

    void emptyEntryCountsAsMissing()
    {
        PresetLibrary library;
        AnimationBlockParams block;
        block.presetId = QUuid(); // a null id is looked up like any other
        // The id is present but holds no preset. The reader must fill such an entry rather than
        // use the null pointer.
        library[block.presetId] = nullptr;
        readBlockSettings({{"animType", 6}}, block, library);
        QVERIFY(library[block.presetId]);
        QCOMPARE(library[block.presetId]->type, 6);
    }

    void presetFilePath_data()
    {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QString>("path");
        QTest::newRow("preset path wins")
            << QJsonObject {{"presetFilePath", "/p"}, {"audioFile", "/a"}, {"videoPath", "/v"}}
            << "/p";
        // An empty presetFilePath is passed over, but an audioFile that is present ends the search
        // even when empty, so videoPath is not reached.
        QTest::newRow("empty audio file stops")
            << QJsonObject {{"presetFilePath", ""}, {"audioFile", ""}, {"videoPath", "/v"}}
            << "";
        QTest::newRow("video path") << QJsonObject {{"videoPath", "/v"}} << "/v";
        QTest::newRow("image has none") << QJsonObject {{"imgPath", "/i"}} << "";
    }
    void presetFilePath()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QString, path);
        // The order of the search is the same for all three types, whether or not the key fits the
        // type.
        for (int type : {16, 118, 119}) {
            QJsonObject s = settings;
            s.insert("animType", type);
            PresetLibrary library;
            AnimationBlockParams block;
            AnimationPreset *p = readIntoNew(s, library, block);
            QVERIFY(p);
            QCOMPARE(p->filePath, path);
            QCOMPARE(p->isAudioSource, type == 119);
        }
    }

    void existingSources()
    {
        OnePreset video(118);
        video.preset->isRoot = true;
        readBlockSettings({{"animType", 118}, {"trimStartMs", 5}, {"trimEndMs", "-1"}},
                          video.block, video.library);
        auto *v = static_cast<VideoPreset *>(video.preset);
        QCOMPARE(v->params.trimStartMs, 0); // a number is no decimal text
        QCOMPARE(v->params.trimEndMs, -1);
        readBlockSettings({{"animType", 118}, {"trimStartMs", "2.5"}}, video.block,
                          video.library);
        QCOMPARE(v->params.trimEndMs, 0); // absent gives 0, not -1

        OnePreset audio(119);
        auto *a = static_cast<AudioPreset *>(audio.preset);
        a->waveform = {1, 2, 3};
        // isRoot is not set either, unlike for the video above. The settings of an existing audio
        // preset are read all the same.
        QVERIFY(!a->isAudioSource);
        readBlockSettings({{"animType", 119}, {"waveform", QJsonArray({0.5, "x", true})}},
                          audio.block, audio.library);
        QVERIFY(a->isAudioSource);
        // Entries that are no numbers become 0.0 instead of being dropped, so the waveform keeps
        // its three values.
        QCOMPARE(a->waveform, QList<double>({0.5, 0.0, 0.0}));
        QCOMPARE(a->settings.defaultDurationSec, 0.0);
        QCOMPARE(a->durationSec, 0.0);
    }

    // The library and its presets change only inside the render pause; a pause that timed out
    // leaves everything as it was.
    void changesOnlyWhilePaused()
    {
        int pauses = 0;
        PresetLibrary *watched = nullptr;
        size_t sizeBefore = 0;
        bool storedEarly = false; // the library grew before the pause
        // Stands for a renderer that pauses in time: it runs the change and returns true. Before
        // that it compares the library's size with sizeBefore, so a preset stored ahead of the
        // pause is noticed.
        const RenderPauseHook running = [&](const std::function<void()> &change) {
            ++pauses;
            storedEarly = storedEarly || watched->size() != sizeBefore;
            change();
            return true;
        };

        PresetLibrary library;
        AnimationBlockParams block;
        block.presetId = QUuid::createUuid();
        // The hook reads through this pointer, so it must be set before the first call that gets
        // the hook.
        watched = &library;
        QVERIFY(readBlockSettings({{"animType", 85}, {"speedFactor", 2.0}}, block, library,
                                  running));
        QCOMPARE(pauses, 1);
        QVERIFY(!storedEarly);
        QCOMPARE(library.size(), size_t(1));
        QCOMPARE(animationSettingsJson(library[block.presetId].get(), playlistBlockRules())
                     .value("speedFactor"),
                 QJsonValue(2.0));

        // Nothing to change, nothing paused.
        QVERIFY(readBlockSettings({}, block, library, running));
        // Type 41 makes no preset, so this call succeeds without asking for a pause, like the
        // empty settings before it.
        QVERIFY(readBlockSettings({{"animType", 41}}, AnimationBlockParams(), library, running));
        QCOMPARE(pauses, 1);

        // An existing preset is read in place only while the renderer is paused.
        OnePreset root(2);
        root.preset->isRoot = true;
        watched = &root.library;
        sizeBefore = 1;
        QJsonObject seenInside;
        // Takes the settings right before and after the change. It returns false if the change did
        // nothing, which makes the call below fail.
        const RenderPauseHook inspecting = [&](const std::function<void()> &change) {
            const QJsonObject before = animationSettingsJson(root.preset);
            change();
            seenInside = animationSettingsJson(root.preset);
            return before != seenInside;
        };
        QVERIFY(readBlockSettings({{"animType", 2}}, root.block, root.library, inspecting));
        // Equal settings show that nothing more was changed after the hook had returned.
        QCOMPARE(animationSettingsJson(root.preset), seenInside);
    }

    void timedOutPauseChangesNothing()
    {
        int asked = 0;
        // Behaves like a pause that was not reached: the change is not run, and false tells the
        // reader so.
        const RenderPauseHook timedOut = [&](const std::function<void()> &) {
            ++asked;
            return false;
        };

        PresetLibrary library;
        AnimationBlockParams block;
        block.presetId = QUuid::createUuid();
        QVERIFY(!readBlockSettings({{"animType", 6}, {"presetFilePath", "/p"}}, block, library,
                                   timedOut));
        QVERIFY(library.empty());

        OnePreset root(2);
        root.preset->isRoot = true;
        const QJsonObject before = animationSettingsJson(root.preset);
        QVERIFY(!readBlockSettings({{"animType", 2}}, root.block, root.library, timedOut));
        QCOMPARE(animationSettingsJson(root.preset), before);

        OnePreset audio(119);
        auto *a = static_cast<AudioPreset *>(audio.preset);
        a->waveform = {1, 2, 3};
        QVERIFY(!readBlockSettings({{"animType", 119}, {"audioFile", "/new.wav"}}, audio.block,
                                   audio.library, timedOut));
        QVERIFY(!a->isAudioSource);
        // Had the settings been read, the absent waveform key would have replaced these values.
        QCOMPARE(a->waveform, QList<double>({1, 2, 3}));
        QVERIFY(a->settings.audioFilePath.isEmpty());
        // One request for each call: a new preset, an existing root and an existing audio preset.
        QCOMPARE(asked, 3);
    }

    // Every key null, or a value of a kind the key never holds: no crash, and the result is
    // that of the key being absent (Color Wipe's layers read a present key as an empty list).
    void malformedBlocks_data() { roundTripEveryType_data(); }
    // Builds three blocks with the keys of a default preset: all null, all absent, and all holding
    // an object. The first two presets must be equal; the third only has to be made, and its
    // settings are not compared.
    void malformedBlocks()
    {
        QFETCH(int, type);
        OnePreset source(type);
        const QJsonObject written = blockSettingsJson(source.block, source.library);
        QJsonObject nulls {{"animType", type}};
        QJsonObject absent {{"animType", type}};
        QJsonObject weird {{"animType", type}};
        for (auto it = written.begin(); it != written.end(); ++it) {
            if (it.key().startsWith(QLatin1String("anim")))
                continue;
            nulls.insert(it.key(), QJsonValue::Null);
            // No setting is stored as an object with this shape, so number, text, flag, colour and
            // list keys alike get the wrong kind.
            weird.insert(it.key(), QJsonObject {{"x", QJsonArray({1e308, -1e308})}});
        }
        PresetLibrary a, b, c;
        AnimationPreset *fromNulls = readIntoNew(nulls, a, source.block);
        AnimationPreset *fromAbsent = readIntoNew(absent, b, source.block);
        QVERIFY(readIntoNew(weird, c, source.block));
        QVERIFY(fromNulls && fromAbsent);
        QJsonObject n = animationSettingsJson(fromNulls, playlistBlockRules());
        QJsonObject m = animationSettingsJson(fromAbsent, playlistBlockRules());
        if (type == 51) {
            // A null for the layers reads as an empty list, while an absent key does not, so both
            // are taken out before the rest is compared.
            QCOMPARE(n.take("layers").toArray().size(), 0);
            m.remove("layers");
        }
        QCOMPARE(n, m);
    }

    void absurdNumbers()
    {
        const QJsonObject r = readBack(50, {{"objectCount", 1e12}, {"objectWidth", -2.5}});
        // Neither value is a whole number within the range of int: 1e12 is too large and -2.5 has
        // a fraction. Both become 0.
        QCOMPARE(r.value("objectCount"), QJsonValue(0));
        QCOMPARE(r.value("objectWidth"), QJsonValue(0));
        const QJsonObject s = readBack(32, {{"minLength", 1e12}});
        // This key follows the cutting rule instead, where a number too large stops at the highest
        // int, 2147483647.
        QCOMPARE(s.value("minLength").toInt(), std::numeric_limits<int>::max());
    }
};

QTEST_GUILESS_MAIN(TestBlockSettings)
#include "test_blocksettings.moc"
