// Neon horizon: the bar's position and pulse, particle determinism and degenerate settings.

#include "animation/organic/neonhorizonanimation.h"
#include "organictesthelpers.h"

#include <QTest>

#include <limits>

using namespace organictest;
using namespace ilo;

namespace {

// Defaults without particles (a particle without speed never leaves the bar's depth).
NeonHorizonSettings barOnly()
{
    NeonHorizonSettings settings;
    // Both limits have to be zero; with only one of them changed the range would still contain
    // moving particles.
    settings.minParticleSpeed = 0.0;
    settings.maxParticleSpeed = 0.0;
    return settings;
}

} // namespace

// The bar tests use barOnly() so that no particle can cross the sampled pixels. The later tests
// put the particles back and compare whole frames, which works only because equal settings, time
// and levels give equal pictures.
class TestOrganicNeonHorizon : public QObject
{
    Q_OBJECT

private slots:
    void barSitsAboveCentreAtFullPulse()
    {
        // pulsationSpeed 3: sin(3 t) = 1 at t = π/6. The bar projects to y ≈ −21.4 and spans
        // x ≈ ±428.6 whatever the frame size; its middle is the white centre colour.
        NeonHorizonAnimation neon(barOnly());
        const QImage image = neon.renderFrame(QSize(400, 300), M_PI / 6.0, 1.0, {});
        // The bar's y of 150 − 21.4 = 128.6 falls in pixel row 128.
        QVERIFY2(pixelNear(image, 200, 150 - 22, QColor(255, 255, 255), 12), qPrintable(describePixel(image, 200, 128)));
        // x = 10 is 190 left of the centre, well within the bar's 428.6, so the bar must still be
        // white near the edge of the frame.
        QVERIFY2(pixelNear(image, 10, 150 - 22, QColor(255, 255, 255), 12), qPrintable(describePixel(image, 10, 128)));
        // Well above the bar only the background shows.
        const QRgb above = image.pixel(200, 60);
        // Row 60 is 68 rows above the bar. Green is tested because white light from the bar would
        // raise it.
        QVERIFY(qGreen(above) < 40);
    }

    void barHalfBrightAtLowestPulse()
    {
        NeonHorizonAnimation neon(barOnly());
        // sin(3 × π/2) = −1 is the lowest point of the pulse, where the white centre falls to
        // half: 255 / 2 gives 127.
        const QImage image = neon.renderFrame(QSize(400, 300), M_PI / 2.0, 1.0, {});
        QVERIFY2(pixelNear(image, 200, 128, QColor(127, 127, 127), 12), qPrintable(describePixel(image, 200, 128)));
    }

    void particlesAreDeterministic()
    {
        const QImage a = NeonHorizonAnimation(NeonHorizonSettings()).renderFrame(QSize(320, 240), 7.25, 1.0, levels(0.2, 0.3, 0.4));
        const QImage b = NeonHorizonAnimation(NeonHorizonSettings()).renderFrame(QSize(320, 240), 7.25, 1.0, levels(0.2, 0.3, 0.4));
        QCOMPARE(a, b);
        // Guards the comparison above: if no particles were drawn, two equal frames would prove
        // nothing about them.
        QVERIFY(a != NeonHorizonAnimation(barOnly()).renderFrame(QSize(320, 240), 7.25, 1.0, levels(0.2, 0.3, 0.4)));
    }

    void newParticlesPerFrameHasNoEffect()
    {
        NeonHorizonSettings settings;
        const QImage a = NeonHorizonAnimation(settings).renderFrame(QSize(200, 150), 3.0, 1.0, {});
        // The value is accepted but must not change the picture, since the particles follow from
        // the time and not from a count added per frame.
        settings.numNewParticlesPerFrame = 5000;
        QCOMPARE(NeonHorizonAnimation(settings).renderFrame(QSize(200, 150), 3.0, 1.0, {}), a);
    }

    void degenerateSettings_data()
    {
        addDegenerateColumns();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("zero size") << makerOf<NeonHorizonAnimation>(NeonHorizonSettings()) << QSize(0, 0) << 1.0;
        QTest::newRow("negative size") << makerOf<NeonHorizonAnimation>(NeonHorizonSettings()) << QSize(-10, 5) << 1.0;
        NeonHorizonSettings shallow;
        shallow.focalLength = 1.0;
        shallow.neonLineZ = 0.0; // depth range below 1: 100 instead
        QTest::newRow("shallow depth") << makerOf<NeonHorizonAnimation>(shallow) << QSize(60, 40) << 2.0;
        NeonHorizonSettings flatBar;
        // Equal ends give the bar no length, so a direction worked out from them would divide by
        // zero.
        flatBar.neonXMax = flatBar.neonXMin;
        QTest::newRow("zero length bar") << makerOf<NeonHorizonAnimation>(flatBar) << QSize(60, 40) << 2.0;
        NeonHorizonSettings wild;
        wild.focalLength = nan;
        // An infinite speed makes the argument of the sine infinite, and the sine of infinity is
        // NaN, so the pulse itself becomes NaN.
        wild.pulsationSpeed = inf;
        wild.neonPenWidth = -5;
        QTest::newRow("nan focal") << makerOf<NeonHorizonAnimation>(wild) << QSize(60, 40) << 2.0;
        NeonHorizonSettings behind;
        // A negative focal length puts the projection plane on the other side of the eye, which
        // can turn the sign of projected positions and depths.
        behind.focalLength = -300.0;
        QTest::newRow("negative focal") << makerOf<NeonHorizonAnimation>(behind) << QSize(60, 40) << 2.0;
        QTest::newRow("infinite time") << makerOf<NeonHorizonAnimation>(NeonHorizonSettings()) << QSize(60, 40) << inf;
    }

    void degenerateSettings() { runDegenerateRow(); }
};

QTEST_MAIN(TestOrganicNeonHorizon)
#include "test_organic_neonhorizon.moc"
