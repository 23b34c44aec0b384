// The single-precision pictures of the per-pixel kinetic fields against the double-precision
// value functions the LED volumes use, and the fast functions they are built from.

#include <QTest>

#include "animation/fastmath.h"
#include "animation/kinetic/bandfields.h"
#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/pointfields.h"
#include "animation/kinetic/wavefields.h"
#include "animation/raster/parallelrows.h"
#include "core/params/settings_3d.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace ilo;

namespace {

// Renders the kinetic animations as pictures and compares the red level of each pixel with the
// grey computed from the type's double-precision value function at the same centred coordinates. A
// case pairs the two sides as closures over one shared animation object, and the data rows select
// a case by its index. Two further tests measure the fast math functions against the standard
// library and compare pictures drawn under a thread limit of 1 with pictures drawn under a limit
// of 0. That limit outlives a single test, so it is put back to 0 after each one.
int expectedGrey(double v)
{
    // The negated comparison also catches NaN, for which every comparison is false; converting NaN
    // to int would be undefined.
    if (!(v > 0.0))
        return 0;
    // Truncates instead of rounding, so 0.5 (127.5) becomes 127.
    return v >= 1.0 ? 255 : int(255.0 * v);
}

// One picture type and its field value at centred picture coordinates.
struct FieldCase
{
    std::function<QImage(QSize, double, const AudioFrameData &)> render;
    std::function<double(double x, double y, double time, const AudioFrameData &)> value;
};

template <typename Animation>
FieldCase fieldCase(const typename Animation::Settings &settings,
                    double (Animation::*fn)(double, double, const kinetic::FieldTime &,
                                            kinetic::Space) const)
{
    // Both closures hold the shared pointer, so the animation lives as long as either of them, and
    // copies of the std::function objects still refer to the same animation.
    auto animation = std::make_shared<Animation>(settings);
    return {[animation](QSize size, double time, const AudioFrameData &audio) {
                return animation->renderFrame(size, time, 1.0, audio);
            },
            [animation, fn, settings](double x, double y, double time,
                                      const AudioFrameData &audio) {
                // Uses the same speed factor, time and audio as the render closure, so both sides
                // describe the same moment. The settings are captured by copy because the caller's
                // {} argument is a temporary that is gone when this runs.
                const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
                // The call dereferences the pointer first because std::shared_ptr has no ->*
                // operator.
                return ((*animation).*fn)(x, y, ft, kinetic::Space::Picture);
            }};
}

// Crystallize and Cyber Plexus: their points are placed for the time first.
FieldCase crystallizeCase()
{
    const CrystallizeSettings settings;
    auto animation = std::make_shared<CrystallizeAnimation>(settings);
    return {[animation](QSize size, double time, const AudioFrameData &audio) {
                return animation->renderFrame(size, time, 1.0, audio);
            },
            [animation, settings](double x, double y, double time, const AudioFrameData &audio) {
                const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
                // Repeated on every call, so a value never depends on the time of an earlier
                // render or evaluation of the shared object.
                animation->computeSeedPositions(ft.t);
                return animation->evalCrystallize(x, y, ft.t, ft.phase, ft.gain);
            }};
}

FieldCase plexusCase(const CyberPlexusSettings &settings)
{
    auto animation = std::make_shared<CyberPlexusAnimation>(settings);
    return {[animation](QSize size, double time, const AudioFrameData &audio) {
                return animation->renderFrame(size, time, 1.0, audio);
            },
            [animation, settings](double x, double y, double time, const AudioFrameData &audio) {
                const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
                // evalCyberPlexus does not take the nodes as an argument, so they have to be set
                // up in the object for this ft.t beforehand.
                animation->computeNodes(ft.t);
                return animation->evalCyberPlexus(x, y, ft.t, ft.phase, ft.gain);
            }};
}

} // namespace

class TestFloatPictures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row too, and also when a failed check has left the test
    // function early.
    void cleanup() { setParallelRowsMaxThreads(0); }

    // Every pixel within one level of the double-precision field at its centred coordinates.
    void picturesFollowTheFields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("level");
        // The order must match the cases array in picturesFollowTheFields(), because a row carries
        // only the index. A new entry has to go in at the same place in both.
        const char *names[] = {"spiral rose", "plane wave", "plane wave 37 degrees", "radial",
                               "perlin",      "heartbeat",  "dna",                   "radar",
                               "ripple",      "vortex",     "shock wave",            "crystallize",
                               "cyber plexus", "cyber plexus 9 nodes", "kaleido scope"};
        for (int i = 0; i < int(std::size(names)); ++i) {
            // The late times strain single precision: near 12345.6 neighbouring floats are about
            // 0.001 apart, so a phase formed carelessly in float would visibly drift from the
            // double one.
            for (const double time : {0.7, 1000.3, 12345.6}) {
                for (const double level : {0.0, 0.6}) {
                    QTest::addRow("%s at %g s, audio %g", names[i], time, level)
                        << i << time << level;
                }
            }
        }
    }
    // Builds all the cases, picks the row's one and keeps the largest difference over the whole
    // picture, so a failure reports the worst pixel and not just the first bad one.
    void picturesFollowTheFields()
    {
        QFETCH(int, index);
        QFETCH(double, time);
        QFETCH(double, level);
        PlaneWaveSettings tilted;
        tilted.waveAngle = 37.0f;
        CyberPlexusSettings nine;
        nine.nodeCount = 9;
        const FieldCase cases[] = {
            fieldCase<KineticSpiralRoseAnimation>({}, &KineticSpiralRoseAnimation::value),
            fieldCase<PlaneWaveAnimation>({}, &PlaneWaveAnimation::value),
            fieldCase<PlaneWaveAnimation>(tilted, &PlaneWaveAnimation::value),
            fieldCase<RadialAnimation>({}, &RadialAnimation::value),
            fieldCase<PerlinAnimation>({}, &PerlinAnimation::value),
            fieldCase<HeartbeatAnimation>({}, &HeartbeatAnimation::value),
            fieldCase<DNAAnimation>({}, &DNAAnimation::value),
            fieldCase<RadarAnimation>({}, &RadarAnimation::value),
            fieldCase<RippleAnimation>({}, &RippleAnimation::value),
            fieldCase<VortexAnimation>({}, &VortexAnimation::value),
            fieldCase<ShockWaveAnimation>({}, &ShockWaveAnimation::value),
            crystallizeCase(),
            plexusCase(CyberPlexusSettings()),
            plexusCase(nine),
            fieldCase<KaleidoScopeAnimation>({}, &KaleidoScopeAnimation::calcKaleido)};
        const FieldCase &c = cases[index];
        // A level of 0.6 gives the three bands 0.6, 0.3 and 0.48, so mixing up two bands changes
        // the result.
        const AudioFrameData audio{level, level * 0.5, level * 0.8};
        // Width and height differ, so swapping them in a coordinate would show.
        const QSize size(96, 54);
        const QImage image = c.render(size, time, audio);
        QCOMPARE(image.size(), size);
        int worst = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Coordinates belong to the pixel's left and top edge, not its middle: column 0 is
                // -0.5, column 48 is 0 and column 95 is about 0.49.
                const double nx = double(x) / size.width() - 0.5;
                const double ny = double(y) / size.height() - 0.5;
                const int expected = expectedGrey(c.value(nx, ny, time, audio));
                worst = std::max(worst, std::abs(qRed(image.pixel(x, y)) - expected));
            }
        }
        // One level has to be allowed because of truncation: 127.9999 and 128.0001 are almost
        // equal but become 127 and 128.
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("off by %1 levels").arg(worst)));
    }

    // The fast functions against the standard ones over the ranges the pictures use.
    void fastFunctions()
    {
        using namespace fastmath;
        float sinError = 0.0f;
        float expError = 0.0f;
        float atanError = 0.0f;
        for (int i = -200000; i <= 200000; ++i) {
            const float u = float(i) * 0.00037f; // about ±74 turns
            // sinTurns takes whole turns, so the reference angle is multiplied by 2π and evaluated
            // in double before rounding to float.
            sinError = std::max(sinError, std::fabs(sinTurns(u) - float(std::sin(kTwoPi * u))));
            const float x = float(i) * 0.0004f; // -80..80
            // The error is relative, as the results run from about 1.8e-35 to 5.5e34 and no
            // absolute bound would suit both ends.
            const double e = std::exp(double(x));
            expError = std::max(expError, float(std::fabs(expFast(x) - e) / e));
            const float a = float(i) * 0.0000157f;
            // The angle a * 100 sweeps about ±314 radians, some 50 turns each way, while the
            // radius steps from 1 to 7, so the angle must come out right whatever the length of
            // the vector.
            const float px = std::cos(a * 100.0f) * (1.0f + float(std::abs(i % 7)));
            const float py = std::sin(a * 100.0f) * (1.0f + float(std::abs(i % 7)));
            // As angles: -π and π (a negative zero y on the negative x axis) are the same.
            const double turn = std::remainder(double(atan2Fast(py, px)) - std::atan2(py, px),
                                               kTwoPi);
            atanError = std::max(atanError, float(std::fabs(turn)));
        }
        QVERIFY2(sinError < 2e-5f, qPrintable(QString::number(sinError)));
        QVERIFY2(expError < 1e-6f, qPrintable(QString::number(expError)));
        QVERIFY2(atanError < 1e-5f, qPrintable(QString::number(atanError)));
        QCOMPARE(atan2Fast(0.0f, 0.0f), 0.0f);
        QCOMPARE(atan2Fast(0.0f, -1.0f), float(M_PI));
        QCOMPARE(cosTurns(0.0f), 1.0f);

        // What is not a number stays so, where the standard functions give it, and becomes
        // level 0; the exponential's ends are the values there.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QVERIFY(std::isnan(sinTurns(nan)));
        QVERIFY(std::isnan(sinTurns(inf)));
        QVERIFY(std::isnan(turnsOf(std::numeric_limits<double>::infinity())));
        QCOMPARE(levelFast(nan, 255.0f), 0);
        // Too large a value saturates at the scale instead of giving 510.
        QCOMPARE(levelFast(2.0f, 255.0f), 255);
        // Loose bounds accept both a tiny finite end value and an exact 0; the check for positive
        // infinity likewise accepts infinity itself.
        QVERIFY(expFast(-inf) < 1e-37f);
        QVERIFY(expFast(inf) > 1e38f);
        // Whole turns must drop out: three turns plus 0.5 radians leaves 0.5 / 2π, about 0.08 of a
        // turn.
        QCOMPARE(turnsOf(3.0 * kTwoPi + 0.5), float(0.5 / kTwoPi));
    }

    // The pictures do not depend on how rows are split over workers.
    void workerCountFree()
    {
        VortexAnimation vortex{VortexSettings()};
        CyberPlexusAnimation plexus{CyberPlexusSettings()};
        setParallelRowsMaxThreads(1);
        // 97 rows is a prime number, so two or more workers cannot get equal shares and uneven
        // splits are covered.
        const QImage vortexSingle = vortex.renderFrame({211, 97}, 3.3, 0.7, {0.2, 0.3, 0.4});
        const QImage plexusSingle = plexus.renderFrame({211, 97}, 3.3, 0.7, {0.2, 0.3, 0.4});
        setParallelRowsMaxThreads(0);
        // QImage equality is exact, with no tolerance of one level as in the field test.
        QCOMPARE(vortex.renderFrame({211, 97}, 3.3, 0.7, {0.2, 0.3, 0.4}), vortexSingle);
        QCOMPARE(plexus.renderFrame({211, 97}, 3.3, 0.7, {0.2, 0.3, 0.4}), plexusSingle);
    }
};

QTEST_GUILESS_MAIN(TestFloatPictures)
#include "test_floatpictures.moc"
