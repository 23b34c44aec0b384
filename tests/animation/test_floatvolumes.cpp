// The single-precision LED volumes of the per-pixel kinetic fields against their double-precision
// value functions at the face-projected positions: the greys must look the same (mean difference
// at most 2 levels, 99.5 % of the LEDs within 12 levels; in practice one level at most).

#include <QTest>

#include "animation/kinetic/bandfields.h"
#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/pointfields.h"
#include "animation/kinetic/wavefields.h"
#include "animation/raster/parallelrows.h"
#include "animation/volume/liquidmagmaanimation.h"
#include "animation/volume/volumeframe.h"
#include "animation/volume/waveplaneanimation.h"
#include "core/params/settings_3d.h"

#include <QtMath>

#include <functional>
#include <memory>

using namespace ilo;

namespace {

// Compares the LED colours from render3DVolume() with double-precision references over
// pseudo-random LED positions, several times and three audio levels. Grey types are checked
// through their value functions at face-projected coordinates, while Wave Plane and Liquid Magma
// have complete reference volumes written out here, since their colour and alpha vary as well.
// Each data row stores only an index, and the test function rebuilds the case list to find its
// entry, so both must come from the same list function. The tests judge the worst frame by mean
// difference and by the share of LEDs within 12 levels. A last test demands identical colours from
// one worker and several.
AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// Makes a repeatable list of positions with whole-number coordinates: x and y lie in 0..width and
// z in 0..depth, both ends included. The same position may occur more than once.
QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        // A linear congruential generator that relies on unsigned arithmetic wrapping modulo 2^32.
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, which repeat after short periods in such a generator. The
        // remainder by range + 1 makes the range itself reachable, so a width of 2000 gives 0 to
        // 2000.
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

// One volume type: its volume and its value at face-projected coordinates.
struct VolumeCase
{
    const char *name;
    std::function<void(const QList<QVector3D> &, QList<QColor> &, double, const AudioFrameData &)>
        volume;
    std::function<double(double u, double w, double time, const AudioFrameData &)> value;
    // Kept beside the closures because the test needs it to build the same face projection for the
    // reference.
    int direction;
};

template <typename Animation>
VolumeCase fieldCase(const char *name, typename Animation::Settings settings, int direction,
                     double (Animation::*fn)(double, double, const kinetic::FieldTime &,
                                             kinetic::Space) const)
{
    // The settings come in by value, so the direction can be set on this copy before the animation
    // is built from it and the value closure captures it.
    settings.direction = FaceDirection(direction);
    auto animation = std::make_shared<Animation>(settings);
    return {name,
            [animation](const QList<QVector3D> &positions, QList<QColor> &colors, double time,
                        const AudioFrameData &audio) {
                animation->render3DVolume(positions, colors, time, audio);
            },
            [animation, fn, settings](double u, double w, double time,
                                      const AudioFrameData &audio) {
                const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
                return ((*animation).*fn)(u, w, ft, kinetic::Space::Volume);
            },
            direction};
}

// Lists twelve types for direction 4 and then the same twelve for direction 0, 24 cases in all.
// Each call builds new animation objects, so nothing an animation stores carries over from one
// data row to the next.
QList<VolumeCase> cases()
{
    QList<VolumeCase> list;
    for (const int direction : {4, 0}) {
        list.append(fieldCase<KineticSpiralRoseAnimation>("spiral rose", {}, direction,
                                                          &KineticSpiralRoseAnimation::value));
        list.append(fieldCase<PerlinAnimation>("perlin", {}, direction, &PerlinAnimation::value));
        list.append(fieldCase<DNAAnimation>("dna", {}, direction, &DNAAnimation::value));
        list.append(fieldCase<RadarAnimation>("radar", {}, direction, &RadarAnimation::value));
        list.append(fieldCase<VortexAnimation>("vortex", {}, direction, &VortexAnimation::value));
        list.append(fieldCase<ShockWaveAnimation>("shock wave", {}, direction,
                                                  &ShockWaveAnimation::value));
        list.append(fieldCase<KaleidoScopeAnimation>("kaleido scope", {}, direction,
                                                     &KaleidoScopeAnimation::calcKaleido));
        list.append(fieldCase<PingPongAnimation>("ping pong", {}, direction,
                                                 &PingPongAnimation::calcPingPong));
        list.append(fieldCase<TsunamiAnimation>("tsunami", {}, direction,
                                                &TsunamiAnimation::calcTsunami));
        {
            // These three types need blocks of their own because their points must be placed
            // before a value is read, which the plain member pointer in fieldCase() cannot do.
            CyberPlexusSettings settings;
            settings.direction = FaceDirection(direction);
            auto animation = std::make_shared<CyberPlexusAnimation>(settings);
            list.append({"cyber plexus",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [animation, settings](double u, double w, double time,
                                               const AudioFrameData &audio) {
                             const kinetic::FieldTime ft
                                 = kinetic::fieldTime(settings.speedFactor, time, audio);
                             // Places the nodes for this time on every call; the render closure
                             // works on the same object, so its last state is not relied on.
                             animation->computeNodes(ft.t);
                             return animation->evalCyberPlexus(u, w, ft.t, ft.phase, ft.gain);
                         },
                         direction});
        }
        {
            CrystallizeSettings settings;
            settings.direction = FaceDirection(direction);
            auto animation = std::make_shared<CrystallizeAnimation>(settings);
            list.append({"crystallize",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [animation, settings](double u, double w, double time,
                                               const AudioFrameData &audio) {
                             const kinetic::FieldTime ft
                                 = kinetic::fieldTime(settings.speedFactor, time, audio);
                             animation->computeSeedPositions(ft.t);
                             return animation->evalCrystallize(u, w, ft.t, ft.phase, ft.gain);
                         },
                         direction});
        }
        {
            FireflySettings settings;
            settings.direction = FaceDirection(direction);
            auto animation = std::make_shared<FireflyAnimation>(settings);
            list.append({"firefly",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [animation, settings](double u, double w, double time,
                                               const AudioFrameData &audio) {
                             const kinetic::FieldTime ft
                                 = kinetic::fieldTime(settings.speedFactor, time, audio);
                             // evalFirefly receives only the position and the gain, so time and
                             // phase reach the result solely through this call. Leaving it out
                             // would evaluate fireflies from some other moment.
                             animation->computeFireflies(ft.t, ft.phase);
                             return animation->evalFirefly(u, w, ft.gain);
                         },
                         direction});
        }
    }
    return list;
}

// Wave Plane's volume in double precision, as the type worked it out before.
void wavePlaneReference(const WavePlaneSettings &s, const QList<QVector3D> &positions,
                        QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    // LEDs that the loop skips keep this background colour.
    std::fill(colors.begin(), colors.end(), s.backgroundColor);
    // Moves the phase by 6 radians per second at speed factor 1, and a low band of 1.0 pushes it a
    // further 0.75 radians.
    const double outward = s.speedFactor * time * 6.0 + 0.5 * (1.5 * audio.low);
    const double drift = s.speedFactor * time * 1.2 + 0.2 * (2.0 * audio.mid);
    const double bass = 1.5 * audio.low;
    const double mid2 = 2.0 * audio.mid;
    const double treble2 = 2.0 * audio.high;
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const QVector3D e = box.perAxisExtents();
    const int direction = int(s.direction);
    const volume::Basis basis = volume::basisFor(direction, volume::BasisPreset::Zero);
    // The sheet size is the larger extent of the two axes across the wave's direction: y and z for
    // 0 and 1, x and z for 2 and 3, x and y for 4 and 5. Any other direction keeps 1.0.
    double sheet = 1.0;
    if (direction == 0 || direction == 1)
        sheet = std::max(e.y(), e.z());
    else if (direction == 2 || direction == 3)
        sheet = std::max(e.x(), e.z());
    else if (direction == 4 || direction == 5)
        sheet = std::max(e.x(), e.y());
    // Height, wave number and thickness all scale with the sheet, so the shape keeps its
    // proportions on a larger patch. At a low band of 1.0, bass is 1.5 and the height grows by the
    // factor 1.225.
    const double height = s.amplitude * sheet / 4.0 * (1.0 + 0.15 * bass);
    const double waveNumber = s.frequency / sheet;
    const double half = s.thickness * sheet / 10.0 * (1.0 + 0.3 * bass);
    // Treble adds the same amount to red, green and blue, starting above a high band of 0.05. At
    // 1.0 treble2 is 2.0 and the boost about 228, which drives most colours close to white.
    const int boost = treble2 > 0.1 ? kinetic::clampedInt(120.0 * (treble2 - 0.1), 0, 1000) : 0;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QVector3D d = positions[i] - centre;
        // Splits the offset from the centre into a height along the axis and two coordinates
        // across it; the latter give the radius and angle of the spiral.
        const double h = QVector3D::dotProduct(d, basis.axis);
        const double a = QVector3D::dotProduct(d, basis.u);
        const double b = QVector3D::dotProduct(d, basis.v);
        const double r = std::sqrt(a * a + b * b);
        const double theta = std::atan2(b, a);
        // Distance along the axis between the LED and the wave surface. The angle enters as a
        // whole multiple, so the jump of atan2 from π to -π leaves no seam in the sine.
        const double delta
            = std::abs(h - height * std::sin(r * waveNumber - outward + 2.0 * theta + drift));
        // Written as a negation so that NaN is skipped too. It also means a half of zero lights
        // nothing, and the division by half further down is never reached with it.
        if (!(delta < half))
            continue;
        // Runs from 0, pure valley colour, to 1, pure peak colour, in three lobes around the axis.
        double blend = 0.5 * (1.0 + std::sin(3.0 * theta + outward));
        // Above a mid band of 0.05 the mix is shifted and wrapped: with a mid of 0.9, a blend of
        // 0.7 becomes 1.24 and then 0.24, so it jumps back towards the valley colour.
        if (mid2 > 0.1)
            blend = std::fmod(blend + 0.3 * mid2, 1.0);
        // The wide first clamp leaves a mix of two byte values untouched; the limit to 0..255 must
        // come after the boost, or the sum could exceed what QColor accepts.
        const auto channel = [&](int p, int v) {
            return std::clamp(kinetic::clampedInt(p * blend + v * (1.0 - blend), -1000, 1000)
                                  + boost,
                              0, 255);
        };
        // Alpha is highest on the surface and falls linearly to 0 at the edge of the sheet.
        // Halfway out with bass at 1.5 it is 255 * 0.5 * 1.75, about 223.
        colors[i] = QColor(channel(s.peakColor.red(), s.valleyColor.red()),
                           channel(s.peakColor.green(), s.valleyColor.green()),
                           channel(s.peakColor.blue(), s.valleyColor.blue()),
                           kinetic::byteOf(255.0 * (1.0 - delta / half) * (1.0 + 0.5 * bass)));
    }
}

// Liquid Magma Column's volume in double precision, as the type worked it out before.
void liquidMagmaReference(const LiquidMagmaSettings &s, const QList<QVector3D> &positions,
                          QList<QColor> &colors, double time, const AudioFrameData &audio)
{
    colors.resize(positions.size());
    std::fill(colors.begin(), colors.end(), s.backgroundColor);
    // Heat speeds up the flow as well as changing the colour: each unit adds 0.2 to the base rate
    // of 1.5 radians per second.
    const double phase = 0.5 * audio.low + s.speedFactor * time * (1.5 + 0.2 * s.heat);
    const volume::Basis basis = volume::basisFor(int(s.direction), volume::BasisPreset::Zero);
    const volume::Box box = volume::Box::of(positions);
    const QVector3D centre = box.centre();
    const double length = box.largestExtent();
    // The skin is measured in position units and does not scale with the box, unlike the column
    // radius. Viscosity 3 with a low band of 1.0 gives 1 + 9 + 2 = 12 units on either side of the
    // surface.
    const double skin = 1.0 + 3.0 * s.viscosity + 2.0 * audio.low;
    const bool whiten = audio.high > 0.5;
    // Chosen so that a sine of h * k completes two waves over the length of the box; the half and
    // double multiples below complete one and four.
    const double k = 2.0 * M_PI / (length / 2.0);
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QVector3D d = positions[i] - centre;
        const double a = QVector3D::dotProduct(d, basis.u);
        const double b = QVector3D::dotProduct(d, basis.v);
        const double h = QVector3D::dotProduct(d, basis.axis);
        const double r = std::sqrt(a * a + b * b);
        const double theta = std::atan2(b, a);
        // Radius of the column at this height. The absolute value keeps it from going negative
        // where the three waves cancel or dip, and their weights limit it to 0.55 of the length.
        const double column = std::abs(0.25 * length * std::sin(h * k + phase)
                                       + 0.2 * length * std::cos(0.5 * h * k - 1.2 * phase)
                                       + 0.1 * length * std::sin(2.0 * h * k + 2.0 * phase));
        // Radial distance to the surface, which is rippled by up to 1.5 units in three lobes
        // around the axis. With 0.5 * h in the phase the lobes twist along the column.
        const double delta = std::abs(r - (column + 1.5 * std::sin(3.0 * theta + 0.5 * h)));
        if (!(delta < skin))
            continue;
        // Lies above 0 and reaches 1 on the surface itself, because the check before has already
        // removed delta values of skin or more.
        const double intensity = 1.0 - delta / skin;
        QColor color;
        if (s.useRandomColors) {
            // The hue turns with time and height and goes through wrapHue because QColor::fromHsv
            // accepts hues only from 0 to 359.
            color = QColor::fromHsv(int(volume::wrapHue(20.0 * phase + 5.0 * h)), 255, 255, 255);
            // The colour already has full value, so QColor::lighter turns the excess into lower
            // saturation and the core becomes paler.
            if (whiten && intensity > 0.8)
                color = color.lighter(150);
        } else {
            // May exceed 1: the sine part gives up to 1, a low band of 1.0 adds 0.5 and heat above
            // 2 adds 0.3, 1.8 in total. The mix then overshoots the hot colour, which is why each
            // channel is clamped.
            double blend = 0.5 * (1.0 + std::sin(0.2 * h + phase)) + 0.5 * audio.low;
            if (s.heat > 2.0)
                blend += 0.3;
            // With strong treble the innermost fifth of the skin returns 255 for all three
            // channels, so it is pure white whatever the two colours are.
            const auto channel = [&](int c, int w) {
                if (whiten && intensity > 0.8)
                    return 255;
                return kinetic::clampedInt(c * (1.0 - blend) + w * blend, 0, 255);
            };
            color = QColor(channel(s.coldColor.red(), s.hotColor.red()),
                           channel(s.coldColor.green(), s.hotColor.green()),
                           channel(s.coldColor.blue(), s.hotColor.blue()));
        }
        // The distance from the surface ends up in alpha, so the skin fades out at its edge while
        // its colour stays unscaled.
        colors[i] = volume::withAlphaF(color, intensity);
    }
}

// A coloured volume against its double-precision reference.
struct ColourCase
{
    const char *name;
    std::function<void(const QList<QVector3D> &, QList<QColor> &, double, const AudioFrameData &)>
        volume;
    std::function<void(const QList<QVector3D> &, QList<QColor> &, double, const AudioFrameData &)>
        reference;
};

// Gives three Wave Plane cases, then six Liquid Magma ones, plain and random colours for each
// direction. Directions 4, 0 and 2 reach each of the three branches that choose the sheet size in
// wavePlaneReference().
QList<ColourCase> colourCases()
{
    QList<ColourCase> list;
    for (const int direction : {4, 0, 2}) {
        WavePlaneSettings settings;
        settings.direction = FaceDirection(direction);
        auto animation = std::make_shared<WavePlaneAnimation>(settings);
        list.append({"wave plane",
                     [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                 double time, const AudioFrameData &audio) {
                         animation->render3DVolume(positions, colors, time, audio);
                     },
                     [settings](const QList<QVector3D> &positions, QList<QColor> &colors,
                                double time, const AudioFrameData &audio) {
                         // The settings are a captured copy, since the loop's own object is gone
                         // by the time a test calls this.
                         wavePlaneReference(settings, positions, colors, time, audio);
                     }});
    }
    for (const int direction : {4, 0, 2}) {
        for (const bool random : {false, true}) {
            LiquidMagmaSettings settings;
            settings.direction = FaceDirection(direction);
            settings.useRandomColors = random;
            // Thickens the skin for the random colours, from 1 + 3 * viscosity to 10 units in
            // silence, so the hue branch is compared on a thicker shell.
            settings.viscosity = random ? 3.0 : settings.viscosity;
            auto animation = std::make_shared<LiquidMagmaAnimation>(settings);
            list.append({"liquid magma",
                         [animation](const QList<QVector3D> &positions, QList<QColor> &colors,
                                     double time, const AudioFrameData &audio) {
                             animation->render3DVolume(positions, colors, time, audio);
                         },
                         [settings](const QList<QVector3D> &positions, QList<QColor> &colors,
                                    double time, const AudioFrameData &audio) {
                             liquidMagmaReference(settings, positions, colors, time, audio);
                         }});
        }
    }
    return list;
}

} // namespace

class TestFloatVolumes : public QObject
{
    Q_OBJECT

private slots:
    // Also runs when a check in workersDoNotMatter() returns early, so a limit of 1 cannot reach a
    // later test.
    void cleanup() { setParallelRowsMaxThreads(0); }

    // Takes names and directions from the same cases() list that the test function indexes, so
    // rows and cases cannot fall out of step.
    void matchesDoubleField_data()
    {
        QTest::addColumn<int>("index");
        const QList<VolumeCase> list = cases();
        for (int i = 0; i < list.size(); ++i)
            QTest::addRow("%s, direction %d", list[i].name, list[i].direction) << i;
    }
    // Runs one case over four times and three audio settings, twelve frames of 20000 LEDs, and
    // checks each frame's mean and share separately before keeping the worst.
    void matchesDoubleField()
    {
        QFETCH(int, index);
        const VolumeCase c = cases()[index];
        const QList<QVector3D> positions = cloud(20000, 2000, 400, 12345u);
        const AudioFrameData audios[3] = {AudioFrameData(), levels(0.4, 0.3, 0.2),
                                          levels(1.0, 0.9, 1.0)};
        // Built from the same positions that the volume receives, because the mapping to face
        // coordinates is set up from the list as well as the direction.
        const kinetic::FaceProjection projection(positions, c.direction);
        double worstMean = 0.0;
        double worstShare = 1.0;
        int largest = 0;
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : audios) {
                QList<QColor> colors;
                c.volume(positions, colors, time, audio);
                QCOMPARE(colors.size(), positions.size());
                qint64 sum = 0;
                qint64 within = 0;
                for (qsizetype i = 0; i < positions.size(); ++i) {
                    double u = 0.0;
                    double w = 0.0;
                    projection.project(positions[i], u, w);
                    const int expected = kinetic::levelOf(c.value(u, w, time, audio));
                    const QColor &actual = colors[i];
                    // The later difference reads only red, which stands for the whole colour
                    // because grey and full opacity are required here first.
                    QVERIFY(actual.red() == actual.green() && actual.green() == actual.blue());
                    QCOMPARE(actual.alpha(), 255);
                    const int difference = std::abs(actual.red() - expected);
                    sum += difference;
                    within += difference <= 12 ? 1 : 0;
                    largest = std::max(largest, difference);
                }
                // Keeps the worst frame instead of averaging over all of them, so one bad time or
                // audio setting cannot hide behind eleven good ones.
                worstMean = std::max(worstMean, double(sum) / double(positions.size()));
                worstShare = std::min(worstShare, double(within) / double(positions.size()));
            }
        }
        // Printed ahead of the checks, since a failing QVERIFY2 returns from the function and the
        // figures would be lost.
        qInfo("%s: worst mean %.4f levels, worst share within 12 levels %.4f %%, largest %d",
              c.name, worstMean, 100.0 * worstShare, largest);
        QVERIFY2(worstMean <= 2.0, qPrintable(QString::number(worstMean)));
        // With 20000 LEDs this lets at most 100 per frame differ by more than 12 levels. A tiny
        // rounding difference can put an LED on the other side of a sharp edge in the field, which
        // changes its grey by far more than the rounding itself.
        QVERIFY2(worstShare >= 0.995, qPrintable(QString::number(worstShare)));
    }

    // Mean difference per channel (red, green, blue, alpha) at most 2 levels; 99.5 % of the LEDs
    // within 12 levels on every channel.
    void colourVolumes_data()
    {
        QTest::addColumn<int>("index");
        const QList<ColourCase> list = colourCases();
        for (int i = 0; i < list.size(); ++i)
            QTest::addRow("%s %d", list[i].name, i) << i;
    }
    // Works like the grey test but compares whole colours, over two patches, so each case covers
    // 24 frames.
    void colourVolumes()
    {
        QFETCH(int, index);
        const ColourCase c = colourCases()[index];
        const AudioFrameData audios[3] = {AudioFrameData(), levels(0.4, 0.3, 0.2),
                                          levels(1.0, 0.9, 1.0)};
        double worstMean = 0.0;
        double worstShare = 1.0;
        int largest = 0;
        qint64 lit = 0;
        // A large patch, and a small dense one where thin shapes light many LEDs.
        for (const QList<QVector3D> &positions :
             {cloud(20000, 2000, 400, 12345u), cloud(20000, 40, 30, 4321u)})
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : audios) {
                QList<QColor> expected;
                // The reference and the volume get separate lists, so neither can pass on colours
                // left behind by the other.
                c.reference(positions, expected, time, audio);
                QList<QColor> actual;
                c.volume(positions, actual, time, audio);
                QCOMPARE(actual.size(), expected.size());
                qint64 sums[4] = {0, 0, 0, 0};
                qint64 within = 0;
                for (qsizetype i = 0; i < positions.size(); ++i) {
                    const int differences[4]
                        = {std::abs(actual[i].red() - expected[i].red()),
                           std::abs(actual[i].green() - expected[i].green()),
                           std::abs(actual[i].blue() - expected[i].blue()),
                           std::abs(actual[i].alpha() - expected[i].alpha())};
                    // An LED counts as within the limit only if its worst channel is; three good
                    // channels do not make up for a bad alpha.
                    int worst = 0;
                    for (int k = 0; k < 4; ++k) {
                        sums[k] += differences[k];
                        worst = std::max(worst, differences[k]);
                    }
                    within += worst <= 12 ? 1 : 0;
                    // Counts LEDs whose expected colour differs from the first one's, as a sign
                    // that the reference draws a shape and not a single flat colour.
                    lit += expected[i] != expected[0] ? 1 : 0;
                    largest = std::max(largest, worst);
                }
                // Each channel has its own mean, so an error in one is not diluted by the other
                // three.
                for (const qint64 sum : sums)
                    worstMean = std::max(worstMean, double(sum) / double(positions.size()));
                worstShare = std::min(worstShare, double(within) / double(positions.size()));
            }
        }
        qInfo("%s: worst mean %.4f levels, worst share within 12 levels %.4f %%, largest %d "
              "(%lld LED colours differing from the first LED's)",
              c.name, worstMean, 100.0 * worstShare, largest, lit);
        // Without this, two volumes that show nothing but background would agree perfectly and the
        // test would prove nothing. The count covers all 24 frames together.
        QVERIFY(lit > 1000);
        QVERIFY2(worstMean <= 2.0, qPrintable(QString::number(worstMean)));
        QVERIFY2(worstShare >= 0.995, qPrintable(QString::number(worstShare)));
    }

    // One worker and several give the same colours.
    void workersDoNotMatter()
    {
        const QList<QVector3D> positions = cloud(3000, 50, 10, 99u);
        for (const VolumeCase &c : cases()) {
            QList<QColor> several;
            c.volume(positions, several, 12.5, levels(0.3, 0.2, 0.1));
            setParallelRowsMaxThreads(1);
            QList<QColor> one;
            c.volume(positions, one, 12.5, levels(0.3, 0.2, 0.1));
            // Lifted again inside the loop, because the next case has to draw its first volume
            // with several workers allowed.
            setParallelRowsMaxThreads(0);
            // Requires exactly equal colours; unlike the comparison with double precision, the
            // split into rows may not change even one level.
            QVERIFY2(one == several, c.name);
        }
    }
};

// Starts the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestFloatVolumes)
#include "test_floatvolumes.moc"
