/*
 * Checks what freshly made presets carry, which type numbers the factories accept, and which icon
 * a preset shows. Procedural presets start without a name and are made by createPreset and
 * createProceduralPreset alike; the media types come from createPreset only and name themselves.
 * The type numbers link the factories, the classes and the settings copy, so the tests go through
 * them both from a macro list and by hand.
 */
#include <QTest>
#include <QFile>
#include <QIODevice>
#include <QSet>

#include "core/core.h"

#include <QTemporaryDir>

#include <type_traits>
#include <utility>

namespace {

template<class S, class = void>
struct HasPalette : std::false_type {};
template<class S>
struct HasPalette<S, std::void_t<decltype(std::declval<S &>().palette)>> : std::true_type {};

// Gives an empty list for settings without a palette, so callers compile either way.
template<class S>
QList<QColor> paletteOf(const S &settings)
{
    if constexpr (HasPalette<S>::value)
        return settings.palette;
    else
        return {};
}

} // namespace

class TestPresets : public QObject
{
    Q_OBJECT
private slots:
    void classCarriesItsType_data()
    {
        QTest::addColumn<int>("type");
// The list macro passes three arguments, so member must be taken though it is not used here. #Stem
// becomes the row's name, so a failure names the class.
#define ILO_ROW(typeNumber, Stem, member) ILO_IF_PRESET(Stem)(QTest::newRow(#Stem) << typeNumber;)
        ILO_FOR_EACH_SETTINGS(ILO_ROW)
#undef ILO_ROW
    }
    void classCarriesItsType()
    {
        QFETCH(int, type);
        const std::unique_ptr<Core::AnimationPreset> preset = ilo::createPreset(type);
        QVERIFY(preset);
        QCOMPARE(preset->type, type);
        QVERIFY(!preset->isRoot);
        QVERIFY(!preset->isAudioSource);
        QVERIFY(preset->name.isEmpty());
        QVERIFY(ilo::hasProceduralPreset(type));
        Core::AnimationParams params;
        QVERIFY(Core::copyPresetSettingsToParams(preset.get(), params));
    }

    // These numbers are written out by hand, so they also catch a change that the rows drawn from
    // the macro list would simply follow.
    void namedClassesMatchTheirTypes()
    {
        QCOMPARE(Core::BallPreset().type, 2);
        QCOMPARE(Core::StarfieldsTunnelPreset().type, 33);
        QCOMPARE(Core::ChromaFlowPreset().type, 76);
        QCOMPARE(Core::BioNeuralNetworkPreset().type, 83);
        QCOMPARE(Core::LiquidMagmaColumnPreset().type, 84);
        QCOMPARE(Core::HallowRectanglePreset().type, 40);
        QCOMPARE(Core::HivePreset().type, 77);
        QCOMPARE(Core::OrganicMonochromePreset().type, 117);
        // The inner parentheses are needed: without them the comma between the template arguments
        // would split the macro's argument in two.
        QVERIFY((std::is_same_v<decltype(Core::ChromaFlowPreset::settings),
                                Core::ChromaflowSettings>));
        QVERIFY((std::is_same_v<decltype(Core::BioNeuralNetworkPreset::settings),
                                Core::BioNeuralSettings>));
    }

    void typesWithoutPresetClass_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {-1, 0, 1, 41, 120, 999})
            QTest::addRow("%d", type) << type;
    }
    void typesWithoutPresetClass()
    {
        QFETCH(int, type);
        QVERIFY(!ilo::createPreset(type));
        QVERIFY(!ilo::createProceduralPreset(type));
        QVERIFY(!ilo::hasProceduralPreset(type));
    }

    // The scan runs well past both ends of the numbers in use, so a type accepted by mistake up to
    // 199 shows in the count.
    void proceduralTypeCount()
    {
        int count = 0;
        for (int type = -5; type < 200; ++type)
            count += ilo::hasProceduralPreset(type) ? 1 : 0;
        QCOMPARE(count, 113);
        for (int type : {16, 17, 118, 119}) {
            QVERIFY(!ilo::createProceduralPreset(type));
            const auto media = ilo::createPreset(type);
            QVERIFY(media);
            QCOMPARE(media->type, type);
        }
    }

    // The bare settings hold four colours, the preset the same four twice in a row, eight in all.
    // Fresh settings therefore do not equal those of a fresh preset.
    void snakePresetRunsItsColoursTwice()
    {
        if constexpr (!HasPalette<Core::SnakeSettings>::value)
            QSKIP("the Snake settings carry no palette in this build");
        const QList<QColor> once = paletteOf(Core::SnakeSettings());
        QCOMPARE(once.size(), 4);
        const QList<QColor> expected = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                                        QColor(255, 255, 0)};
        QCOMPARE(once, expected);
        const QList<QColor> preset = paletteOf(Core::SnakePreset().settings);
        QCOMPARE(preset, expected + expected);
    }

    void onlyBrightnessPulseStartsWithAnIcon()
    {
        for (int type = 0; type < 120; ++type) {
            const std::unique_ptr<Core::AnimationPreset> preset = ilo::createProceduralPreset(type);
            if (!preset)
                continue;
            if (type == 4)
                QCOMPARE(preset->iconPath,
                         QStringLiteral(":/icons/animationIcons/Brightness Pulse.png"));
            else
                QVERIFY2(preset->iconPath.isEmpty(), qPrintable(QString::number(type)));
        }
    }

    void destroyedThroughBasePointer()
    {
        // A list owned by the subclass is released with it: the shared list's reference drops.
        QList<double> shared = {0.1, 0.2, 0.3};
        auto audio = std::make_unique<Core::AudioPreset>();
        audio->waveform = shared;
        QVERIFY(!shared.isDetached());
        // The copy in waveform shares its data with shared, so shared is not detached. Resetting
        // through the base pointer reaches the subclass's list only with a virtual destructor;
        // then shared is the sole holder again.
        std::unique_ptr<Core::AnimationPreset> preset = std::move(audio);
        preset.reset();
        QVERIFY(shared.isDetached());
    }

    // Follows the choice of icon: a preset's own file while it exists, otherwise the icon of its
    // type. A root preset shows its type's icon even when it has a path of its own, and an image,
    // whose type has none, falls back to an empty path.
    void iconOfAPreset()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ownIcon = dir.filePath(QStringLiteral("own.png"));
        QFile file(ownIcon);
        // The file only has to exist for its path to be chosen; its one byte is no picture.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();

        QCOMPARE(Core::presetIconPath(nullptr), QString());

        Core::BallPreset user;
        user.iconPath = ownIcon;
        QCOMPARE(Core::presetIconPath(&user), ownIcon);

        const QString typeIcon = QStringLiteral(":/icons/animationIcons/Bouncing Balls.png");
        QVERIFY(QFile::remove(ownIcon));
        QCOMPARE(Core::presetIconPath(&user), typeIcon);

        Core::BallPreset root;
        root.isRoot = true;
        root.iconPath = QStringLiteral(":/icons/animationIcons/Bubbles.png");
        QCOMPARE(Core::presetIconPath(&root), typeIcon);

        Core::ImagePreset image;
        QCOMPARE(Core::presetIconPath(&image), QString());
        image.iconPath = QStringLiteral(":/icons/animationIcons/Bubbles.png");
        QCOMPARE(Core::presetIconPath(&image), image.iconPath);
    }

    // Media presets get a name and a new id when constructed, so two images differ. Live screens
    // all carry one fixed id, so two of them cannot be told apart by id.
    void mediaPresetIdentities()
    {
        Core::ImagePreset image;
        Core::VideoPreset video;
        Core::AudioPreset audio;
        Core::ImagePreset image2;
        QCOMPARE(image.type, 16);
        QCOMPARE(image.name, QStringLiteral("Image"));
        QCOMPARE(video.type, 118);
        QCOMPARE(video.name, QStringLiteral("Video"));
        QCOMPARE(audio.type, 119);
        QCOMPARE(audio.name, QStringLiteral("Audio"));
        QCOMPARE(audio.durationSec, 0.0);
        QVERIFY(audio.waveform.isEmpty());
        QCOMPARE(video.durationSec, 0.0);
        QVERIFY(video.extractedAudioPath.isEmpty());
        const QSet<QUuid> ids = {image.id, video.id, audio.id, image2.id};
        QCOMPARE(ids.size(), 4);
        QVERIFY(!ids.contains(QUuid()));
        // The list type is spelled out because pointers to three different classes give the
        // compiler no common type to deduce.
        for (const Core::AnimationPreset *p :
             std::initializer_list<const Core::AnimationPreset *>{&image, &video, &audio})
            QVERIFY(!p->isRoot);

        const QUuid liveId(QStringLiteral("{7a1c9e42-5d6b-4f08-9a73-0c5e2b8d1f44}"));
        Core::LiveScreenPreset live1;
        Core::LiveScreenPreset live2;
        QCOMPARE(live1.id, liveId);
        QCOMPARE(live2.id, liveId);
        QCOMPARE(live1.type, 17);
        QCOMPARE(live1.name, QStringLiteral("Live Screen"));
    }
};

// Runs without a GUI application: QColor values and icon paths need none.
QTEST_GUILESS_MAIN(TestPresets)
#include "test_presets.moc"
