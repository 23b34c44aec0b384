/*
 * Checks the copying of settings between a preset object and a parameter set, in both directions,
 * and the lookups that tie ids, names and type numbers together. The copy functions pick the
 * settings member by the preset's type and return false, changing nothing the tests look at, when
 * preset and type do not fit. The lookups run on a PresetLibrary that each test fills itself.
 */
#include <QTest>

#include "core/core.h"

#include <type_traits>
#include <utility>

namespace {

// Tells at compile time whether a settings type has a palette member. Where it has none, the
// decltype in the specialization below fails to form and this false version is taken.
template<class S, class = void>
struct HasPalette : std::false_type {};
template<class S>
struct HasPalette<S, std::void_t<decltype(std::declval<S &>().palette)>> : std::true_type {};

template<class P>
void addPreset(Core::PresetLibrary &library, std::unique_ptr<P> preset, const QUuid &id)
{
    preset->id = id;
    library.emplace(id, std::move(preset));
}

// A template for a reason: if constexpr drops its untaken branch only when the condition depends
// on a template parameter. In a plain function the palette lines would have to compile even for
// settings without one, which is also why Params is a parameter.
template<class SnakePreset, class Params = Core::AnimationParams>
void snakeRoundTrip()
{
    if constexpr (HasPalette<decltype(SnakePreset::settings)>::value) {
        SnakePreset snake;
        QCOMPARE(snake.settings.palette.size(), 8);
        const auto expected = snake.settings.palette;
        Params params;
        QVERIFY(Core::copyPresetSettingsToParams(&snake, params));
        QCOMPARE(params.snakeSettings.palette, expected);
        SnakePreset other;
        // Emptied first, so the colours found afterwards can only have come from params.
        other.settings.palette.clear();
        QVERIFY(Core::copyParamsToPresetSettings(params, &other));
        QCOMPARE(other.settings.palette, expected);
        // Only the matching member is written.
        QVERIFY(params.ballSettings == Core::BallSettings());
    }
}

} // namespace

class TestPresetConvert : public QObject
{
    Q_OBJECT
private slots:
    void nullPresetCopiesNothing()
    {
        Core::AnimationParams params;
        params.type = 7;
        QVERIFY(!Core::copyPresetSettingsToParams(nullptr, params));
        QVERIFY(!Core::copyParamsToPresetSettings(params, nullptr));
        QCOMPARE(params.type, 7);
    }

    // These types have a preset class but no settings to copy, so both directions return false and
    // leave both type numbers alone.
    void presetsWithoutSettingsCopyNothing_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {16, 17, 118, 119})
            QTest::addRow("%d", type) << type;
    }
    void presetsWithoutSettingsCopyNothing()
    {
        QFETCH(int, type);
        std::unique_ptr<Core::AnimationPreset> preset = ilo::createPreset(type);
        QVERIFY(preset);
        Core::AnimationParams params;
        params.type = 3;
        QVERIFY(!Core::copyPresetSettingsToParams(preset.get(), params));
        QVERIFY(!Core::copyParamsToPresetSettings(params, preset.get()));
        QCOMPARE(params.type, 3);
        QCOMPARE(preset->type, type);
    }

    void typeNumbersWithoutPresetClassCopyNothing_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {0, 1, 41, 120, -3})
            QTest::addRow("%d", type) << type;
    }
    void typeNumbersWithoutPresetClassCopyNothing()
    {
        // A preset whose type number was overwritten never has its memory read as another class.
        QFETCH(int, type);
        Core::BallPreset preset;
        preset.type = type;
        Core::AnimationParams params;
        QVERIFY(!Core::copyPresetSettingsToParams(&preset, params));
        QVERIFY(!Core::copyParamsToPresetSettings(params, &preset));
    }

    // Unlike the numbers above, 45 does belong to a preset class, so looking up the number is not
    // enough to refuse: the object's real class has to be compared with it.
    void mismatchedClassAndTypeIsRefused()
    {
        Core::BallPreset preset;
        preset.type = 45; // claims to be a Snake preset
        Core::AnimationParams params;
        QVERIFY(!Core::copyPresetSettingsToParams(&preset, params));
        QVERIFY(!Core::copyParamsToPresetSettings(params, &preset));
    }

    // params.type is 5 while the ball preset's type is 2. Both copies still use ballSettings, and
    // the 5 stays, so a caller that wants the type changed must set it itself.
    void copyDispatchesOnThePresetsOwnType()
    {
        Core::AnimationParams params;
        params.type = 5;
        Core::BallPreset ball;
        QVERIFY(Core::copyParamsToPresetSettings(params, &ball));
        QVERIFY(ball.settings == params.ballSettings);
        QVERIFY(Core::copyPresetSettingsToParams(&ball, params));
        QCOMPARE(params.type, 5);
    }

    void snakePaletteSurvivesTheRoundTrip()
    {
        if constexpr (!HasPalette<Core::SnakeSettings>::value)
            QSKIP("the Snake settings carry no palette in this build");
        snakeRoundTrip<Core::SnakePreset>();
    }

    // The order is the type of the preset held under the id, then the type known for the name,
    // then the stored number. Two Swings gives 47 despite the stored 3, while an unknown name lets
    // 999 through although no preset class has that number.
    void resolveAnimationType_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("expected");
        QTest::newRow("held preset wins") << true << "Snake" << 45 << 2;
        QTest::newRow("known name") << false << "Bouncing Balls" << 7 << 2;
        QTest::newRow("older name") << false << "Two Swings" << 3 << 47;
        QTest::newRow("tile name") << false << "Add Source Button" << 47 << 47;
        QTest::newRow("empty name") << false << "" << 47 << 47;
        QTest::newRow("unknown name") << false << "No Such Animation" << 999 << 999;
    }
    void resolveAnimationType()
    {
        QFETCH(bool, held);
        QFETCH(QString, typeName);
        QFETCH(int, storedType);
        QFETCH(int, expected);
        Core::PresetLibrary library;
        const QUuid id = QUuid::createUuid();
        if (held)
            addPreset(library, std::make_unique<Core::BallPreset>(), id);
        QCOMPARE(Core::resolveAnimationType(id, typeName, storedType, library), expected);
    }

    // An id whose entry holds no preset counts as not held, so the stored number is used.
    void resolveIgnoresANullLibraryEntry()
    {
        Core::PresetLibrary library;
        const QUuid id = QUuid::createUuid();
        library.emplace(id, nullptr);
        QCOMPARE(Core::resolveAnimationType(id, QString(), 12, library), 12);
    }

    void findRootIdByType()
    {
        QCOMPARE(Core::findRootIdByType(2, nullptr), QUuid());

        Core::PresetLibrary library;
        ilo::addRootPresets(library);
        const QUuid root = ilo::rootPresetId(QStringLiteral("Bouncing Balls"));
        QCOMPARE(Core::findRootIdByType(2, &library), root);
        QCOMPARE(Core::findRootIdByType(41, &library), QUuid());
        // Type 16 has a preset class, but addRootPresets adds no preset of that type.
        QCOMPARE(Core::findRootIdByType(16, &library), QUuid());

        // A derived preset whose id orders before the root preset's stands for the type.
        const QUuid before(QStringLiteral("{00000000-0000-4000-8000-000000000001}"));
        const QUuid after(QStringLiteral("{ffffffff-ffff-4fff-bfff-ffffffffffff}"));
        // The two checks below rest on this order. The lookup returns the first preset of the type
        // by id, root or not, so its answer can change when a preset is added.
        QVERIFY(before < root && root < after);
        addPreset(library, std::make_unique<Core::BallPreset>(), after);
        QCOMPARE(Core::findRootIdByType(2, &library), root);
        addPreset(library, std::make_unique<Core::BallPreset>(), before);
        QCOMPARE(Core::findRootIdByType(2, &library), before);
    }
};

QTEST_GUILESS_MAIN(TestPresetConvert)
#include "test_presetconvert.moc"
