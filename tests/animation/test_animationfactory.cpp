/*
 * Checks that a type number leads to the right animation class, both through plain parameters and
 * through a preset object. A loop builds each number by both entries, compares the two runtime
 * classes and draws one small frame, while a table fixes which class a number stands for. The
 * remaining slots hand in numbers, presets and a null pointer that must give no animation. The
 * slots share nothing but the constant table, so they can run in any order.
 */
#include <QTest>

#include "animation/animationfactory.h"
#include "core/params/catalogue.h"
#include "core/params/presets.h"
#include "core/params/presets_media.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {

// The class every procedural type is built as.
struct TypeClass {
    int type;
    // Without its namespace, as demangledClassName returns it. It also serves as the name of the
    // test row, so it should stay unique.
    const char *className;
};
// Runs from 2 to 117 without 16 and 17, which makes 114 entries. Number 41 is listed, but its row
// is skipped because that class is not built from parameters. A new procedural type needs an entry
// here as well as a wider range and count in everyProceduralTypeFromBothEntries.
const TypeClass kTypeClasses[] = {
        {2, "BallAnimation"},
        {3, "BubblesAnimation"},
        {4, "BrightnessPulseAnimation"},
        {5, "CandleFireAnimation"},
        {6, "ColorBreathAnimation"},
        {7, "ColorfulStarsAnimation"},
        {8, "CrossLineAnimation"},
        {9, "DrizzlingAnimation"},
        {10, "EnhancedSpaceAnimation"},
        {11, "HorizontalSwingAnimation"},
        {12, "VerticalSwingAnimation"},
        {13, "FlowAnimation"},
        {14, "FractalDreamscapeAnimation"},
        {15, "GradientColorAnimation"},
        {18, "MandalaAnimation"},
        {19, "NeonHorizonAnimation"},
        {20, "NightSkyAnimation"},
        {21, "PlasmaAnimation"},
        {22, "PolyhedronRainfallAnimation"},
        {23, "PsychedelicPolygonWaveAnimation"},
        {24, "PulsatingCrystalsAnimation"},
        {25, "RadarCircleAnimation"},
        {26, "RainAnimation"},
        {27, "RainbowAnimation"},
        {28, "RotatingSpiralAnimation"},
        {29, "SimpleColorAnimation"},
        {30, "SlidingLineAnimation"},
        {31, "SlidingTextAnimation"},
        {32, "SpaceBeamsAnimation"},
        {33, "StarfieldsTunnelAnimation"},
        {34, "StringsAnimation"},
        {35, "SwirlingVortexAnimation"},
        {36, "TorusAnimation"},
        {37, "TwistRippleAnimation"},
        {38, "VibrantCloudSpaceAnimation"},
        {39, "VibrantNeonAnimation"},
        {40, "HollowRectangleAnimation"},
        {41, "RingAnimation"},
        {42, "CircleAnimation"},
        {43, "Flash2Animation"},
        {44, "PieAnimation"},
        {45, "SnakeAnimation"},
        {46, "SquareAnimation"},
        {47, "TwoSwingsAnimation"},
        {48, "RotatingLineAnimation"},
        {49, "StarburstAnimation"},
        {50, "BouncingThingsAnimation"},
        {51, "ColorWipeAnimation"},
        {52, "ApartmentAnimation"},
        {53, "HoopAnimation"},
        {54, "MirrorCrossAnimation"},
        {55, "TunnelAnimation"},
        {56, "HorizontalStripAnimation"},
        {57, "IllusionAnimation"},
        {58, "SpiralSwirlAnimation"},
        {59, "MovingPointsAnimation"},
        {60, "SpiderWebAnimation"},
        {61, "BiometricEyeAnimation"},
        {62, "NeonTunnelAnimation"},
        {63, "CityscapeAnimation"},
        {64, "DiscoBallAnimation"},
        {65, "WaveLayersAnimation"},
        {66, "GalaxyAnimation"},
        {67, "FireworksAnimation"},
        {68, "NeuroPulseAnimation"},
        {69, "CosmicVortexAnimation"},
        {70, "RetroWaveAnimation"},
        {71, "MetaballsAnimation"},
        {72, "HyperspaceTunnelAnimation"},
        {73, "AudioBlobAnimation"},
        {74, "MysticMandalaAnimation"},
        {75, "PulseReactorAnimation"},
        {76, "ChromaflowAnimation"},
        {77, "CyberHiveAnimation"},
        {78, "HelixSnakeAnimation"},
        {79, "PulseSphereAnimation"},
        {80, "WavePlaneAnimation"},
        {81, "EtherealAuroraAnimation"},
        {82, "QuantumSingularityAnimation"},
        {83, "BioNeuralAnimation"},
        {84, "LiquidMagmaAnimation"},
        {85, "CyberRainAnimation"},
        {86, "BarChartAnimation"},
        {87, "BassCircleAnimation"},
        {88, "WaveformAnimation"},
        {89, "ParticlesAnimation"},
        {90, "NeonHeartAnimation"},
        {91, "NeonWaveAnimation"},
        {92, "NeonPrismAnimation"},
        {93, "CircularEQAnimation"},
        {94, "KineticSpiralRoseAnimation"},
        {95, "TilesAnimation"},
        {96, "PlaneWaveAnimation"},
        {97, "RadialAnimation"},
        {98, "DominoAnimation"},
        {99, "PerlinAnimation"},
        {100, "HeartbeatAnimation"},
        {101, "DNAAnimation"},
        {102, "RadarAnimation"},
        {103, "RippleAnimation"},
        {104, "VortexAnimation"},
        {105, "ShockWaveAnimation"},
        {106, "LissajousAnimation"},
        {107, "TsunamiAnimation"},
        {108, "FireflyAnimation"},
        {109, "CrystallizeAnimation"},
        {110, "CyberPlexusAnimation"},
        {111, "KaleidoScopeAnimation"},
        {112, "PingPongAnimation"},
        {113, "PendulumWaveAnimation"},
        {114, "FlowFieldAnimation"},
        {115, "GravityWellsAnimation"},
        {116, "HarmonographAnimation"},
        {117, "OrganicMonochromeAnimation"},
};

// Reads the runtime class through the reference and keeps what follows the last "::", so
// "ilo::TorusAnimation" becomes "TorusAnimation". If the name cannot be demangled the result is
// empty and matches no entry of the table.
QString demangledClassName(const IAnimation &animation)
{
    int status = 0;
    // With no buffer passed in, the function allocates the text with malloc. It belongs to the
    // caller and has to go back through std::free, which also accepts the null pointer of a failed
    // call.
    char *name = abi::__cxa_demangle(typeid(animation).name(), nullptr, nullptr, &status);
    // Copies the text, so the buffer can be released before the name is used.
    const QString result = status == 0 ? QString::fromLatin1(name) : QString();
    std::free(name);
    return result.section(QLatin1String("::"), -1);
}

} // namespace

class TestAnimationFactory : public QObject
{
    Q_OBJECT
private slots:
    // The null pointer must be caught before the preset's type number is read.
    void nullPresetGivesNull() { QVERIFY(!AnimationFactory::createAnimation(nullptr)); }

    void paramsWithoutAnimation_data()
    {
        QTest::addColumn<int>("type");
        // Covers negative numbers, the unused 0 and 1, the gaps at 16, 17 and 41, and numbers past
        // the last procedural type, 117.
        for (int type : {-5, -1, 0, 1, 16, 17, 41, 118, 119, 120, 1000})
            QTest::newRow(qPrintable(QString::number(type))) << type;
    }
    void paramsWithoutAnimation()
    {
        QFETCH(int, type);
        // Only the type is set. The other parameters keep their defaults, so the number alone
        // decides the outcome.
        Core::AnimationParams params;
        params.type = type;
        QVERIFY(!AnimationFactory::createAnimation(params));
    }

    // Every procedural type is made from both entries, and both give the same class.
    void everyProceduralTypeFromBothEntries()
    {
        int made = 0;
        for (int type = 2; type <= 117; ++type) {
            // The same three numbers are expected to give nothing in paramsWithoutAnimation, so
            // between them the two slots cover every number from 0 to 120.
            if (type == 16 || type == 17 || type == 41)
                continue;
            Core::AnimationParams params;
            params.type = type;
            const auto fromParams = AnimationFactory::createAnimation(params);
            QVERIFY2(fromParams, qPrintable(QStringLiteral("type %1 from parameters").arg(type)));

            // Declared before the animation made from it and therefore destroyed after it, so the
            // preset is still there for as long as that animation lives.
            const auto preset = ilo::createProceduralPreset(type);
            QVERIFY2(preset, qPrintable(QStringLiteral("type %1 has no preset kind").arg(type)));
            const auto fromPreset = AnimationFactory::createAnimation(preset.get());
            QVERIFY2(fromPreset, qPrintable(QStringLiteral("type %1 from a preset").arg(type)));
            // typeid looks up the runtime class only through a reference or a dereferenced
            // pointer. Applied to the pointers themselves it would name the same pointer type
            // twice, and the comparison could not fail.
            const IAnimation &madeFromPreset = *fromPreset;
            const IAnimation &madeFromParams = *fromParams;
            QCOMPARE(typeid(madeFromPreset).name(), typeid(madeFromParams).name());

            // Drawing one frame shows that the defaults are enough to render with, not just to
            // construct the object. Only the size is checked, not the content.
            const QImage picture = fromParams->renderFrame(QSize(32, 24), 1.0, 1.0, AudioFrameData());
            QCOMPARE(picture.size(), QSize(32, 24));
            ++made;
        }
        // The range holds 116 numbers, and three are skipped. The fixed count catches a range or a
        // skip list that was changed by mistake.
        QCOMPARE(made, 113);
    }

    void everyTypeBuildsItsClass_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        for (const TypeClass &entry : kTypeClasses)
            QTest::newRow(entry.className) << entry.type << QString::fromLatin1(entry.className);
    }
    void everyTypeBuildsItsClass()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        // QSKIP ends the slot here and reports the row as skipped instead of passed, which keeps
        // the exception visible in the results.
        if (type == 41)
            QSKIP("Ring is never built from parameters and has no preset kind");
        Core::AnimationParams params;
        params.type = type;
        const auto animation = AnimationFactory::createAnimation(params);
        QVERIFY(animation);
        // The exact class is compared, so a class derived from the expected one fails too.
        QCOMPARE(demangledClassName(*animation), className);
    }

    // A preset whose type number does not match its class is refused, not read as another class.
    void mismatchedPresetKindGivesNull()
    {
        auto preset = ilo::createProceduralPreset(2);
        QVERIFY(preset);
        // The object keeps the class made for type 2 and only its number changes. Since 3 is
        // itself a valid type, the refusal has to come from the mismatch and not from an unknown
        // number.
        preset->type = 3;
        QVERIFY(!AnimationFactory::createAnimation(preset.get()));
    }

    void mediaPresetsGiveNull()
    {
        for (int type : {16, 17, 118, 119}) {
            // Not every number has to give a preset here. Those that give none are passed over,
            // and the rest must be refused.
            const auto preset = ilo::createPreset(type);
            if (!preset)
                continue;
            // All the numbers share one slot without rows, so the message names the one that
            // failed.
            QVERIFY2(!AnimationFactory::createAnimation(preset.get()),
                     qPrintable(QString::number(type)));
        }
    }
};

QTEST_MAIN(TestAnimationFactory)
#include "test_animationfactory.moc"
