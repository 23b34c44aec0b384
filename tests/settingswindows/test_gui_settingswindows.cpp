// Every window of the type -> window table, built over a default struct and over none, driven
// control by control the way a user does.

#include "controldriver.h"
#include "paramsfields.h"

#include "settingswindows/windowtables.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMutex>
#include <QScrollArea>
#include <QSet>
#include <QTest>

#include <memory>

using namespace ilo::settingswindows;

namespace {

// Checks the type to window table against a list written by hand, then opens the windows over
// default parameters and over none. The list supplies the rows, and openWindow builds and shows
// one window. The main test drives the reachable controls one by one, compares the parameters
// before and after, and accepts a change only in the control's own field or in a field that
// mayAlsoChange names. The control's value times its fieldPerUnit property must then equal the
// stored number. A new window needs a row in the list, and an entry in mayAlsoChange if one of its
// controls writes a second field.
struct Expected {
    int type;
    // Must match both the table entry and the object name of the opened window.
    const char *className;
    // The title of the window itself. The titleLabel inside shows the text passed in by the caller
    // instead.
    const char *title;
};

// Written out independently of the table under test.
const Expected kExpected[] = {
    {52, "ApartmentSettingsWindow", "Apartment Settings"},
    {50, "BouncingThingsSettingsWindow", "Bouncing Things Settings"},
    {4, "BrightnessPulseSettingsWindow", "Fade Pulse Settings"},
    {42, "CircleSettingsWindow", "Circle Settings"},
    {6, "ColorBreathSettingsWindow", "Color Breath Settings"},
    {51, "ColorWipeSettingsWindow", "Color Wipe Settings"},
    {40, "HallowRectangleSettingsWindow", "Hallow Rectangle Settings"},
    {56, "HorizontalStripSettingsWindow", "Horizontal Strip Settings"},
    {57, "IllusionSettingsWindow", "Illusion Settings"},
    {54, "MirrorCrossSettingsWindow", "Mirror Cross Settings"},
    {59, "MovingPointsSettingsWindow", "Moving Points Settings"},
    {60, "SpiderWebSettingsWindow", "Spider Web Settings"},
    {58, "SpiralSwirlSettingsWindow", "Spiral Swirl Settings"},
    {55, "TunnelSettingsWindow", "Tunnel Settings"},
    {2, "BallSettingsWindow", "Ball Settings"},
    {3, "BubblesSettingsWindow", "Bubbles Settings"},
    {5, "CandleFireSettingsWindow", "Candle Fire Settings"},
    {7, "ColorfulStarsSettingsWindow", "Colorful Stars Settings"},
    {8, "CrossLineSettingsWindow", "Cross Line Settings"},
    {53, "HoopSettingsWindow", "Hoop Settings"},
    {81, "EtherealAuroraSettingsWindow", "Ethereal Aurora Settings"},
    {83, "BioNeuralSettingsWindow", "Bio-Neural Network Settings"},
    {85, "CyberRainSettingsWindow", "Cyber Rain Settings"},
    {73, "AudioBlobSettingsWindow", "Audio Blob Settings"},
    {86, "BarChartSettingsWindow", "Bar Chart Settings"},
    {87, "BassCircleSettingsWindow", "Bass Circle Settings"},
    {88, "WaveformSettingsWindow", "Waveform Settings"},
    {89, "ParticlesSettingsWindow", "Particles Settings"},
    {90, "NeonHeartSettingsWindow", "Neon Heart Settings"},
    {91, "NeonWaveSettingsWindow", "Neon Wave Settings"},
    {92, "NeonPrismSettingsWindow", "Neon Prism Settings"},
    {61, "BiometricEyeSettingsWindow", "Biometric Eye Settings"},
    {63, "CityscapeSettingsWindow", "Cityscape Settings"},
    {64, "DiscoBallSettingsWindow", "Disco Ball Settings"},
    {66, "GalaxySettingsWindow", "Galaxy Settings"},
    {67, "FireworksSettingsWindow", "Fireworks Settings"},
    {69, "CosmicVortexSettingsWindow", "Cosmic Vortex Settings"},
    {76, "ChromaflowSettingsWindow", "Chromaflow Settings"},
    {93, "CircularEQSettingsWindow", "Circular EQ Settings"},
    {94, "KineticSpiralRoseSettingsWindow", "Kinetic Spiral Rose"},
    {95, "KineticTilesSettingsWindow", "Tiles"},
    {96, "KineticPlaneWaveSettingsWindow", "Plane Wave"},
    {97, "KineticRadialSettingsWindow", "Radial"},
    {98, "KineticDominoSettingsWindow", "Domino"},
    {99, "KineticPerlinSettingsWindow", "Perlin"},
    {100, "KineticHeartbeatSettingsWindow", "Heartbeat"},
    {101, "KineticDNASettingsWindow", "DNA"},
    {102, "KineticRadarSettingsWindow", "Radar"},
    {103, "KineticRippleSettingsWindow", "Ripple"},
    {104, "KineticVortexSettingsWindow", "Vortex"},
    {105, "KineticShockWaveSettingsWindow", "Shock Wave"},
    {106, "KineticLissajousSettingsWindow", "Lissajous"},
    {107, "KineticTsunamiSettingsWindow", "Tsunami"},
    {108, "KineticFireflySettingsWindow", "Firefly"},
    {109, "KineticCrystallizeSettingsWindow", "Crystallize"},
    {110, "KineticCyberPlexusSettingsWindow", "Cyber Plexus"},
    {111, "KineticKaleidoScopeSettingsWindow", "Kaleido Scope"},
    {112, "KineticPingPongSettingsWindow", "Ping Pong"},
    {113, "KineticPendulumWaveSettingsWindow", "Pendulum Wave"},
    {114, "KineticFlowFieldSettingsWindow", "Flow Field"},
    {115, "KineticGravityWellsSettingsWindow", "Gravity Wells"},
    {116, "KineticHarmonographSettingsWindow", "Harmonograph"},
    {117, "KineticOrganicMonochromeSettingsWindow", "Organic Monochrome"},
    {9, "DrizzlingSettingsWindow", "Drizzling Settings"},
    {10, "EnhancedSpaceSettingsWindow", "Enhanced Space Settings"},
    {43, "Flash2SettingsWindow", "Flash 2 Settings"},
    {13, "FlowSettingsWindow", "Flow Settings"},
    {15, "GradientColorSettingsWindow", "Gradient Color Settings"},
    {78, "HelixSnakeSettingsWindow", "Helix Snake Settings"},
    {77, "HiveSettingsWindow", "Hive Settings"},
    {11, "HorizontalSwingSettingsWindow", "Horizontal Swing Settings"},
    {72, "HyperspaceTunnelSettingsWindow", "Hyperspace Tunnel Settings"},
    {84, "LiquidMagmaSettingsWindow", "Liquid Magma Settings"},
    {18, "MandalaSettingsWindow", "Mandala Settings"},
    {71, "MetaballsSettingsWindow", "Metaballs Settings"},
    {74, "MysticMandalaSettingsWindow", "Mystic Mandala Settings"},
    {19, "NeonHorizonSettingsWindow", "Neon Horizon Settings"},
    {62, "NeonTunnelSettingsWindow", "Neon Tunnel Settings"},
    {68, "NeuroPulseSettingsWindow", "Neuro Pulse Settings"},
    {20, "NightSkySettingsWindow", "Night Sky Settings"},
    {44, "PieSettingsWindow", "Pie Settings"},
    {21, "PlasmaSettingsWindow", "Plasma Settings"},
    {22, "PolyhedronRainfallSettingsWindow", "Polyhedron Rainfall Settings"},
    {23, "PsychedelicPolygonWaveSettingsWindow", "Psychedelic Polygon Wave Settings"},
    {24, "PulsatingCrystalsSettingsWindow", "Pulsating Crystals Settings"},
    {79, "PulseSphereSettingsWindow", "Pulse Sphere Settings"},
    {82, "QuantumSingularitySettingsWindow", "Quantum Singularity Settings"},
    {25, "RadarCircleSettingsWindow", "Radar Circle Settings"},
    {26, "RainSettingsWindow", "Rain Settings"},
    {27, "RainbowSettingsWindow", "Rainbow Settings"},
    {70, "RetroWaveSettingsWindow", "Retro Wave Settings"},
    {41, "RingSettingsWindow", "Ring Settings"},
    {48, "RotatingLineSettingsWindow", "Rotating Line Settings"},
    {28, "RotatingSpiralSettingsWindow", "Rotating Spiral Settings"},
    {45, "SnakeSettingsWindow", "Snake Settings"},
    {32, "SpaceBeamsSettingsWindow", "Space Beams Settings"},
    {46, "SquareSettingsWindow", "Square Settings"},
    {49, "StarbustSettingsWindow", "Starbust Settings"},
    {33, "StarfieldsTunnelSettingsWindow", "Starfields Tunnel Settings"},
    {34, "StringsSettingsWindow", "Strings Settings"},
    {35, "SwirlingVortexSettingsWindow", "Swirling Vortex Settings"},
    {36, "TorusSettingsWindow", "Torus Settings"},
    {37, "TwistRippleSettingsWindow", "Twist-Ripple Settings"},
    {47, "TwoSwingsSettingsWindow", "Two Swings Settings"},
    {12, "VerticalSwingSettingsWindow", "Vertical Swing Settings"},
    {38, "VibrantCloudSpaceSettingsWindow", "Vibrant Cloud Space Settings"},
    {39, "VibrantNeonSettingsWindow", "Vibrant Neon Settings"},
    {65, "WaveLayersSettingsWindow", "Wave Layers Settings"},
    {80, "WavePlaneSettingsWindow", "Wave Plane Settings"},
    {14, "FractalDreamscapeSettingsWindow", "Fractal Dreamscape Settings"},
    {75, "PulseReactorSettingsWindow", "Pulse Reactor Settings"},
    {29, "SimpleColorSettingsWindow", "Simple Color Settings"},
    {30, "SlidingLineSettingsWindow", "Sliding Line Settings"},
    {16, "ImageSettingsWindow", "Image Settings"},
    {31, "SlidingTextSettingsWindow", "Sliding Text Settings"},
};

// The windows without controls bound to a settings field: Pulse Reactor shows its title only,
// the image window picks a file (tested on its own).
bool withoutBoundControls(int type)
{
    return type == 75 || type == 16;
}

// Fields a control's handler may change besides its own: the Bubbles pairs keep their order,
// and Color Wipe's layer editor appends layers up to the count while multi-layer is on.
QStringList mayAlsoChange(int type, const QString &key)
{
    if (type == 3) {
        // The suffix matches both ends of a pair, so the control's own field is in the list too.
        // That does no harm, as the own field is allowed anyway.
        if (key.endsWith(QLatin1String("Velocity")))
            return {QStringLiteral("Bubbles.upVelocity"), QStringLiteral("Bubbles.downVelocity")};
        if (key.endsWith(QLatin1String("Radius")))
            return {QStringLiteral("Bubbles.upRadius"), QStringLiteral("Bubbles.downRadius")};
    }
    // Switching the gradient off stores direction 0, and switching it on again from there stores
    // 1, so this check box writes two fields.
    if (type == 29 && key == QLatin1String("gradientEnabled"))
        return {QStringLiteral("SimpleColor.gradientDir")};
    // The colour list is cut or extended to the new number of lines.
    if (type == 30 && key == QLatin1String("numberOfPatternedLines"))
        return {QStringLiteral("SlidingLine.linesColor")};
    if (type == 51 && (key == QLatin1String("multiLayerEnabled") || key == QLatin1String("layerCount")))
        return {QStringLiteral("ColorWipe.layers")};
    // An empty list is the strict case: nothing but the control's own field may change.
    return {};
}

// Returns null for a type without a window, and the caller owns the result. The parameters and the
// lock are passed on as plain pointers, so callers declare them first to have them outlive the
// window.
std::unique_ptr<QMainWindow> openWindow(int type, ilo::AnimationParams *params, QMutex *lock,
                                        const QString &title)
{
    std::unique_ptr<QMainWindow> window(createSettingsWindow(type, params, lock, title, nullptr));
    if (window) {
        // The same size is asked for in all cases, whatever size the window gave itself.
        window->resize(520, 420);
        window->show();
    }
    return window;
}

} // namespace

class SettingsWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsEveryWindowOnce()
    {
        const SettingsWindowTable &table = settingsWindowTable();
        // Equal sizes, no repeated type in the table and a hit for each expected row together mean
        // that the two lists hold the same types, as long as kExpected names none twice.
        QCOMPARE(table.size(), std::size(kExpected));
        QSet<int> types;
        for (const SettingsWindowEntry &entry : table)
            types.insert(entry.type);
        QCOMPARE(std::size_t(types.size()), table.size());
        for (const Expected &e : kExpected) {
            const SettingsWindowEntry *entry = settingsWindowEntry(e.type);
            QVERIFY2(entry, e.className);
            QCOMPARE(QByteArray(entry->className), QByteArray(e.className));
        }
        QVERIFY(!createSettingsWindow(17, nullptr, nullptr, QString(), nullptr)); // live screen: none
    }

    void everyWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        // The class name serves as the row name, so a single window can be run alone from the
        // command line, as in everyWindow:BallSettingsWindow.
        for (const Expected &e : kExpected)
            QTest::newRow(e.className) << e.type << QString::fromLatin1(e.className)
                                       << QString::fromLatin1(e.title);
    }

    void everyWindow()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QString, title);
        auto params = std::make_unique<ilo::AnimationParams>();
        // A second set that no window touches, kept as the reference for the check that opening
        // writes nothing.
        const auto defaults = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        auto window = openWindow(type, params.get(), &lock, QStringLiteral("My Preset"));
        QVERIFY(window);
        // show only requests the window. The test waits until it is really on screen before it
        // looks at the controls and drives them.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QCOMPARE(window->objectName(), className);
        QCOMPARE(window->windowTitle(), title);
        auto *titleLabel = window->findChild<QLabel *>(QStringLiteral("titleLabel"));
        QVERIFY(titleLabel);
        QCOMPARE(titleLabel->text(), QStringLiteral("My Preset"));
        // The scroll area has to be the central widget itself and not a child of it, because the
        // cast looks at nothing deeper.
        auto *scroll = qobject_cast<QScrollArea *>(window->centralWidget());
        QVERIFY(scroll);
        QCOMPARE(scroll->widget()->objectName(), QStringLiteral("scrollAreaContentWidget"));
        QVERIFY(!window->styleSheet().isEmpty());

        // Building writes nothing (the defaults hold no value that a fill would change).
        QCOMPARE(paramsfields::changedFields(*defaults, *params), QStringList());

        // The stem is the part of a field name before the dot. For type 3 it is "Bubbles", so the
        // control upVelocity owns the field "Bubbles.upVelocity".
        const QString stem = paramsfields::stemOf(type);
        const QList<QWidget *> controls = controldriver::boundControls(window.get());
        // Compared in both directions: a window that loses its controls fails, and so does one of
        // the two exceptions if it gains a bound control.
        QCOMPARE(controls.isEmpty(), withoutBoundControls(type));
        // Last control first, so that Color Wipe's single-layer options are driven while shown.
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            QWidget *control = *it;
            // Tested inside the loop and not in advance, because a control driven earlier may have
            // enabled, locked or hidden this one.
            if (!control->isEnabled() || !control->isVisibleTo(window.get()))
                continue; // a user cannot reach it (Colorful Stars' fixed size while random)
            const QString key = control->objectName();
            // A fresh copy for each control, so that the differences belong to this control alone.
            // Compared with the defaults, the edits of earlier controls would be counted again.
            const auto before = std::make_unique<ilo::AnimationParams>(*params);
            controldriver::driveToBoundary(control);
            const QString own = stem + QLatin1Char('.') + key;
            const QStringList allowed = mayAlsoChange(type, key);
            const QStringList changed = paramsfields::changedFields(*before, *params);
            // Two conditions meet here: the own field must have changed, and anything else that
            // changed must be on the allowed list. An allowed field need not change, as when an
            // edit leaves a Bubbles pair in order.
            bool exact = changed.contains(own);
            for (const QString &field : changed)
                exact = exact && (field == own || allowed.contains(field));
            QVERIFY2(exact,
                     qPrintable(QStringLiteral("%1: changed %2").arg(key, changed.join(u' '))));
            const double perUnit = control->property("fieldPerUnit").toDouble();
            const double want = controldriver::value(control) * perUnit;
            const std::optional<double> got =
                paramsfields::numericField(*params, type, key.toLatin1());
            // An empty result means that no number could be read for this key, which has to fail
            // before the value is used.
            QVERIFY2(got, qPrintable(key));
            // The tolerance is relative above 1 and absolute below: 2500 may be off by 0.0025, and
            // 0.37 by 0.000001. That leaves room for fields stored as float, whose relative
            // rounding error is below one ten-millionth.
            QVERIFY2(std::abs(*got - want) <= 1e-6 * std::max(1.0, std::abs(want)),
                     qPrintable(QStringLiteral("%1: field %2, control maps to %3")
                                    .arg(key)
                                    .arg(*got)
                                    .arg(want)));
        }
    }

    // Uses the same rows as the test above. The className column is filled as well but not
    // fetched.
    void everyWindowWithoutSettings_data() { everyWindow_data(); }

    void everyWindowWithoutSettings()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        // Both the parameters and the lock are null, so the handlers must cope without either.
        auto window = openWindow(type, nullptr, nullptr, QStringLiteral("No Settings"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
                 QStringLiteral("No Settings"));
        // Every control still moves; there is nothing to write and nothing breaks.
        QList<QLabel *> valueLabels;
        QStringList valueTexts;
        // Labels and their texts are collected before any control moves, in two lists with the
        // same order, so that the later texts can be compared position by position.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->objectName().endsWith(QLatin1String("Value"))) {
                valueLabels << label;
                valueTexts << label->text();
            }
        }
        // Hidden controls are driven here too, unlike in the test with settings. Only the enabled
        // state counts, and it is read when the control's turn comes.
        for (QWidget *control : controldriver::boundControls(window.get())) {
            if (control->isEnabled())
                controldriver::driveToBoundary(control);
        }
        QStringList after;
        for (QLabel *label : valueLabels)
            after << label->text();
        if (type != 31) // Sliding Text's labels follow its sliders, with or without settings
            QCOMPARE(after, valueTexts); // value labels follow the field only
    }

    // One picture per tab family, for a look at the style sheets.
    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        // The family becomes part of the file name, which is why it is written without spaces
        // while the row name may have them.
        QTest::addColumn<QString>("family");
        QTest::newRow("basic") << 40 << QStringLiteral("basic");
        QTest::newRow("2d") << 7 << QStringLiteral("2d");
        QTest::newRow("3d") << 81 << QStringLiteral("3d");
        QTest::newRow("audio") << 93 << QStringLiteral("audio");
        QTest::newRow("kinetic") << 106 << QStringLiteral("kinetic");
        QTest::newRow("fractal") << 14 << QStringLiteral("fractal");
        QTest::newRow("sliding lines") << 30 << QStringLiteral("slidinglines");
        QTest::newRow("sliding text") << 31 << QStringLiteral("slidingtext");
        QTest::newRow("image") << 16 << QStringLiteral("image");
    }

    void screenshots()
    {
        QFETCH(int, type);
        QFETCH(QString, family);
        auto params = std::make_unique<ilo::AnimationParams>();
        QMutex lock;
        auto window = openWindow(type, params.get(), &lock, QStringLiteral("Preset"));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The folder is created under the current working directory, so the pictures land wherever
        // the test is started. mkpath also succeeds when the folder already exists.
        const QString folder = QDir::current().filePath(QStringLiteral("artefacts"));
        QVERIFY(QDir().mkpath(folder));
        // grab renders the widget and its children into a pixmap, without the frame that the
        // window system draws around it.
        const QImage shot = window->grab().toImage();
        QVERIFY(!shot.isNull());
        // The format follows from the extension, and a later run replaces the picture: the 2d row
        // always writes settings-2d.png.
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("settings-%1.png").arg(family))));
    }
};

QTEST_MAIN(SettingsWindowsTest)
#include "test_gui_settingswindows.moc"
