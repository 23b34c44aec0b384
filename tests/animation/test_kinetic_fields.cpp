#include <QTest>

#include "animation/kinetic/bandfields.h"
#include "animation/kinetic/formulafields.h"
#include "animation/kinetic/gratingfields.h"
#include "animation/kinetic/lissajousanimation.h"
#include "animation/kinetic/organicmonochromeanimation.h"
#include "animation/kinetic/paintedfields.h"
#include "animation/kinetic/pointfields.h"
#include "animation/kinetic/wavefields.h"
#include "animation/raster/parallelrows.h"
#include "core/params/settings_3d.h"

#include <QtMath>

#include <cmath>
#include <limits>

using namespace ilo;

namespace {

const AudioFrameData kSilence;

int grey(QRgb pixel)
{
    return qRed(pixel);
}

int expectedGrey(double v)
{
    if (!(v > 0.0))
        return 0;
    return v >= 1.0 ? 255 : int(255.0 * v);
}

// A small irregular cloud spanning 0..8 × 0..4 × 0..2.
QList<QVector3D> cloud()
{
    QList<QVector3D> positions;
    for (int i = 0; i < 40; ++i)
        positions.append(QVector3D(float((i * 37) % 9), float((i * 11) % 5), float((i * 5) % 3)));
    return positions;
}

bool allPixels(const QImage &image, QRgb value)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != value)
                return false;
    return true;
}

bool allColors(const QList<QColor> &colors, const QColor &value)
{
    return std::all_of(colors.begin(), colors.end(), [&](const QColor &c) { return c == value; });
}

} // namespace

class TestKineticFields : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setParallelRowsMaxThreads(0); }

    // Every column of a Domino picture has one colour, the one its formula gives.
    void dominoColumnsFollowTheFormula()
    {
        DominoSettings settings;
        settings.speedFactor = 1.5;
        DominoAnimation animation(settings);
        const double time = 0.3;
        const QImage image = animation.renderFrame(QSize(64, 16), time, 1.0, kSilence);
        QCOMPARE(image.size(), QSize(64, 16));
        for (int x = 0; x < 64; ++x) {
            const double v
                = 0.5 + 0.5 * std::sin(2.5 * 1.0 * (1.5 * time) - 3.0 * M_PI * (double(x) / 64));
            for (int y = 0; y < 16; ++y)
                QCOMPARE(grey(image.pixel(x, y)), expectedGrey(v));
        }
    }

    // In the volume Domino depends on the first face coordinate only.
    void dominoVolumeSameUSameGrey()
    {
        DominoAnimation animation{DominoSettings()};
        QList<QVector3D> positions{{0, 0, 0}, {0, 4, 1}, {2, 1, 0}, {2, 3, 2}, {4, 4, 2}};
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, 0.7, kSilence);
        QCOMPARE(colors.size(), positions.size());
        QCOMPARE(colors[0], colors[1]);
        QCOMPARE(colors[2], colors[3]);
        // x = 2 is the centre of the box: u = 0, so X = 0.5.
        const double v = 0.5 + 0.5 * std::sin(2.5 * 0.7 - 3.0 * M_PI * 0.5);
        QCOMPARE(colors[2].red(), expectedGrey(v));
    }

    // Tiles: neighbours in antiphase, a grid of 10 tiles anchored at the top-left corner.
    void tilesParity()
    {
        TilesAnimation animation{TilesSettings()};
        const double time = M_PI / 6.0; // 3t = π/2: even tiles full, odd tiles dark
        const QImage image = animation.renderFrame(QSize(200, 100), time, 1.0, kSilence);
        QCOMPARE(grey(image.pixel(5, 5)), 255);
        QCOMPARE(grey(image.pixel(25, 5)), 0);
        QCOMPARE(grey(image.pixel(25, 15)), 255);
        QCOMPARE(grey(image.pixel(199, 99)), 255); // tile (9, 9)

        // Positions along x from 0 to 10 with y = 0 (the middle of a flat box: tile row 5).
        QList<QVector3D> positions{{0.5f, 0, 0}, {1.5f, 0, 0}, {2.5f, 0, 0}, {0, 0, 0}, {10, 0, 0}};
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, time, kSilence);
        QCOMPARE(colors[0].red(), 0);
        QCOMPARE(colors[1].red(), 255);
        QCOMPARE(colors[2].red(), 0);
    }

    void tilesFrequencyZeroIsOneTile()
    {
        TilesSettings settings;
        settings.frequency = 0.0f;
        TilesAnimation animation(settings);
        const QImage image = animation.renderFrame(QSize(40, 30), 0.4, 1.0, kSilence);
        QVERIFY(allPixels(image, image.pixel(0, 0)));
    }

    // Greys of a position cloud at the face-projected points, for the default face (Top).
    void radialVolumeGreys()
    {
        RadialAnimation animation{RadialSettings()};
        const QList<QVector3D> positions{{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {4, 2, 0}, {1, 1, 0}};
        QList<QColor> colors;
        const double time = 0.2;
        animation.render3DVolume(positions, colors, time, kSilence);
        // Box 0..4 × 0..2: centre (2, 1), half extent 2.
        const auto expected = [&](double x, double y) {
            const double u = (x - 2.0) / 2.0;
            const double w = (y - 1.0) / 2.0;
            const double r = std::sqrt(u * u + w * w);
            return expectedGrey(0.5 + 0.5 * std::sin(4.0 * M_PI * r - 3.0 * time));
        };
        for (int i = 0; i < positions.size(); ++i) {
            QVERIFY(qAbs(colors[i].red() - expected(positions[i].x(), positions[i].y())) <= 1);
            QCOMPARE(colors[i].red(), colors[i].green());
            QCOMPARE(colors[i].alpha(), 255);
        }
    }

    // Opposite faces give the same greys; a face outside 0..5 puts every position at (0, 0).
    void faceProjection_data() { addCaseRows(); }
    void faceProjection()
    {
        QFETCH(int, index);
        const KineticCase &c = kineticCases()[index];
        const QList<QVector3D> positions = cloud();
        const auto render = [&](int direction) {
            QList<QColor> colors;
            c.make(direction)->render3DVolume(positions, colors, 1.3, kSilence);
            return colors;
        };
        QCOMPARE(render(4), render(5));
        QCOMPARE(render(2), render(3));
        QCOMPARE(render(0), render(1));
        const QList<QColor> outside = render(9);
        QCOMPARE(outside.size(), positions.size());
        if (c.faceProjected) {
            QVERIFY(allColors(outside, outside.first()));
            QCOMPARE(render(-1), outside);
        } else {
            QCOMPARE(outside, render(4)); // painted members ignore the face
        }
    }

    // The volume contract shared by every kinetic type.
    void volumeContract_data() { addCaseRows(); }
    void volumeContract()
    {
        QFETCH(int, index);
        const KineticCase &c = kineticCases()[index];
        const auto animation = c.make(4);

        // An empty position list leaves the colours as they were.
        QList<QColor> colors(3, QColor(Qt::red));
        animation->render3DVolume({}, colors, 0.5, kSilence);
        QCOMPARE(colors, QList<QColor>(3, QColor(Qt::red)));

        // A list of the wrong size is resized and every entry written with an opaque grey.
        const QList<QVector3D> positions = cloud();
        colors = QList<QColor>(2, QColor(Qt::red));
        animation->render3DVolume(positions, colors, 0.5, kSilence);
        QCOMPARE(colors.size(), positions.size());
        for (const QColor &color : colors) {
            QCOMPARE(color.alpha(), 255);
            QCOMPARE(color.red(), color.green());
            QCOMPARE(color.green(), color.blue());
        }

        // Coinciding positions all take one grey.
        const QList<QVector3D> same(5, QVector3D(3, -2, 7));
        animation->render3DVolume(same, colors, 0.5, kSilence);
        QCOMPARE(colors.size(), 5);
        QVERIFY(allColors(colors, colors.first()));
    }

    // Two equal objects give the same pictures and colours whatever the order of the calls.
    void determinism_data() { addCaseRows(); }
    void determinism()
    {
        QFETCH(int, index);
        const KineticCase &c = kineticCases()[index];
        const AudioFrameData audio{0.4, 0.2, 0.7};
        const auto first = c.make(4);
        const auto second = c.make(4);
        const QImage a = first->renderFrame(QSize(48, 36), 2.5, 1.0, audio);
        QList<QColor> colorsA;
        first->render3DVolume(cloud(), colorsA, 2.5, audio);

        QList<QColor> colorsB;
        second->render3DVolume(cloud(), colorsB, 7.0, kSilence);
        second->renderFrame(QSize(20, 20), 9.0, 1.0, audio);
        second->render3DVolume(cloud(), colorsB, 2.5, audio);
        const QImage b = second->renderFrame(QSize(48, 36), 2.5, 1.0, audio);
        QCOMPARE(a, b);
        QCOMPARE(colorsA, colorsB);
        QCOMPARE(a.size(), QSize(48, 36));
        QCOMPARE(a.format(), QImage::Format_ARGB32_Premultiplied);

        // A picture of zero width or height is null.
        QVERIFY(first->renderFrame(QSize(0, 10), 1.0, 1.0, kSilence).isNull());
        QVERIFY(first->renderFrame(QSize(10, 0), 1.0, 1.0, kSilence).isNull());
        QVERIFY(first->renderFrame(QSize(-3, -3), 1.0, 1.0, kSilence).isNull());
    }

    // Rows spread over several workers give the same picture as one worker.
    void oneWorkerEqualsSeveral_data() { addCaseRows(); }
    void oneWorkerEqualsSeveral()
    {
        QFETCH(int, index);
        const KineticCase &c = kineticCases()[index];
        const AudioFrameData audio{0.3, 0.1, 0.2};
        setParallelRowsMaxThreads(1);
        const QImage single = c.make(4)->renderFrame(QSize(160, 90), 3.1, 1.0, audio);
        QList<QColor> singleColors;
        c.make(4)->render3DVolume(cloud(), singleColors, 3.1, audio);
        setParallelRowsMaxThreads(8);
        const QImage several = c.make(4)->renderFrame(QSize(160, 90), 3.1, 1.0, audio);
        QList<QColor> severalColors;
        c.make(4)->render3DVolume(cloud(), severalColors, 3.1, audio);
        QCOMPARE(single, several);
        QCOMPARE(singleColors, severalColors);
    }

    // The audio modulation: silence leaves the field alone, sound brightens Domino (gain > 1
    // saturates its crest) and shifts its phase.
    void audioChangesThePicture()
    {
        DominoAnimation animation{DominoSettings()};
        const QImage quiet = animation.renderFrame(QSize(64, 4), 1.0, 1.0, kSilence);
        const QImage loud = animation.renderFrame(QSize(64, 4), 1.0, 1.0, {1.0, 1.0, 1.0});
        QVERIFY(quiet != loud);
        int quietMax = 0;
        int loudMax = 0;
        for (int x = 0; x < 64; ++x) {
            quietMax = std::max(quietMax, grey(quiet.pixel(x, 0)));
            loudMax = std::max(loudMax, grey(loud.pixel(x, 0)));
        }
        QVERIFY(quietMax < 255);
        QCOMPARE(loudMax, 255);
    }

    // With a scale of 0 every level is 0.
    void scaleZeroShowsLowColor()
    {
        PlaneWaveSettings settings;
        settings.lowColor = QColor(10, 20, 30);
        settings.highColor = QColor(200, 100, 50);
        PlaneWaveAnimation animation(settings);
        const QImage image = animation.renderFrame(QSize(30, 20), 0.8, 0.0, {0.5, 0.5, 0.5});
        QVERIFY(allPixels(image, qRgb(10, 20, 30)));
    }

    // Plane Wave at 0 degrees is constant down each column, at 90 along each row.
    void planeWaveAngle()
    {
        PlaneWaveSettings settings;
        PlaneWaveAnimation across(settings);
        const QImage a = across.renderFrame(QSize(40, 30), 0.6, 1.0, kSilence);
        for (int x = 0; x < 40; ++x)
            for (int y = 1; y < 30; ++y)
                QCOMPARE(a.pixel(x, y), a.pixel(x, 0));
        settings.waveAngle = 90.0f;
        PlaneWaveAnimation down(settings);
        const QImage b = down.renderFrame(QSize(40, 30), 0.6, 1.0, kSilence);
        for (int y = 0; y < 30; ++y)
            for (int x = 1; x < 40; ++x)
                QCOMPARE(b.pixel(x, y), b.pixel(0, y));
    }

    // Pixel (0, 0) of a field frame is evaluated at (-0.5, -0.5): Radial's value there.
    void fieldFrameOrigin()
    {
        RadialAnimation animation{RadialSettings()};
        const QImage image = animation.renderFrame(QSize(10, 10), 0.25, 1.0, kSilence);
        const double r = std::sqrt(0.5);
        QCOMPARE(grey(image.pixel(0, 0)),
                 expectedGrey(0.5 + 0.5 * std::sin(4.0 * M_PI * r - 3.0 * 0.25)));
    }

    // The 3D glow of the space curve at a cloud of positions, against the nearest of all 448
    // curve points (points beyond the grid's reach are too far to show).
    void lissajousVolumeGlow()
    {
        LissajousSettings settings;
        LissajousAnimation animation(settings);
        const double time = 2.0;
        QList<QVector3D> positions;
        for (int i = 0; i < 200; ++i)
            positions.append(QVector3D(float((i * 7) % 11), float((i * 3) % 11), float(i % 11)));
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, time, kSilence);

        const double a = 0.6 * time;
        const double b = a * 1.618033988749895;
        const double c = a * 0.7548776662466927;
        const double ratioC = 0.7548776662466927 * 3.0 + 0.24512233375330728 * 2.0;
        int lit = 0;
        for (int i = 0; i < positions.size(); ++i) {
            const QVector3D q = (positions[i] - QVector3D(5, 5, 5)) / 5.0f;
            float m = 1e9f;
            for (int j = 0; j < 448; ++j) {
                const double s = 2.0 * M_PI * j / 448;
                const QVector3D p(float(std::sin(3.0 * s + a)), float(std::sin(2.0 * s + b)),
                                  float(std::sin(ratioC * s + c)));
                m = std::min(m, (q - p).lengthSquared());
            }
            const int expected = expectedGrey(std::exp(-m / 0.0324f));
            QVERIFY2(qAbs(colors[i].red() - expected) <= 1,
                     qPrintable(QStringLiteral("%1: %2 vs %3").arg(i).arg(colors[i].red()).arg(expected)));
            lit += expected > 0;
        }
        QVERIFY(lit > 10);
    }

    // Fields at chosen points of the volume: one LED at the centre of a symmetric cloud sits at
    // (0, 0), the others on the rim of the face.
    void centreValues_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("grey");
        // Heartbeat at p = 0 (sin(t) = -1): the ring has radius 0 and full weight.
        QTest::newRow("heartbeat") << 0 << 3.0 * M_PI / 2.0 << 255;
        // Radar: the centre lights fully when the beam passes angle 0 (2t = π).
        QTest::newRow("radar") << 1 << M_PI / 2.0 << 255;
        // Kinetic Spiral Rose at the centre: s = sin(-t).
        QTest::newRow("spiral") << 2 << M_PI / 2.0 << 0;
        // Ping Pong at frequency 0 rests at X = -1, moving right: the centre lies ahead of it,
        // where there is no trail.
        QTest::newRow("ping pong") << 3 << 0.0 << 0;
    }
    void centreValues()
    {
        QFETCH(int, index);
        QFETCH(double, time);
        QFETCH(int, grey);
        PingPongSettings pingPong;
        pingPong.frequency = 0.0f;
        std::unique_ptr<IAnimation> animations[] = {
            std::make_unique<HeartbeatAnimation>(HeartbeatSettings()),
            std::make_unique<RadarAnimation>(RadarSettings()),
            std::make_unique<KineticSpiralRoseAnimation>(KineticSpiralRoseSettings()),
            std::make_unique<PingPongAnimation>(pingPong)};
        const QList<QVector3D> positions{{0, 0, 0}, {-1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}};
        QList<QColor> colors;
        animations[index]->render3DVolume(positions, colors, time, kSilence);
        QVERIFY2(qAbs(colors[0].red() - grey) <= 1, qPrintable(QString::number(colors[0].red())));
    }

    // Ping Pong at frequency 0: the band rests on the left wall (u = -1) with its wall flash.
    void pingPongRestsOnTheLeftWall()
    {
        PingPongSettings settings;
        settings.frequency = 0.0f;
        PingPongAnimation animation(settings);
        const QList<QVector3D> positions{{-1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, 0.0, kSilence);
        // stripes at y = 0 and t = 0: 0.5; flash e = 1: (0.8 + 0.5) × core 1 → clamped to 1.
        QCOMPARE(colors[0].red(), 255);
        QCOMPARE(colors[1].red(), 0);
    }

    // A parallel member within its budget renders at the requested size with no scaling: one
    // firefly at (0, 0.9) with brightness 0.5 at time 0.
    void fireflyPixels()
    {
        FireflySettings settings;
        settings.count = 0; // one firefly
        FireflyAnimation animation(settings);
        const QImage image = animation.renderFrame(QSize(100, 100), 0.0, 1.0, kSilence);
        const auto expected = [](double x, double y) {
            const double d2 = x * x + (y - 0.9) * (y - 0.9);
            return expectedGrey(std::exp(-d2 / 0.06) * 0.5);
        };
        QCOMPARE(grey(image.pixel(50, 95)), expected(0.0, 0.45));
        QCOMPARE(grey(image.pixel(70, 99)), expected(0.2, 0.49));
        QCOMPARE(grey(image.pixel(0, 0)), 0);
    }

    // Ripple and Shock Wave greys at chosen LED positions (q = p in a box from -1 to 1).
    void rippleAndShockWaveVolume()
    {
        const QList<QVector3D> positions{{-1, -1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.8f, 0},
                                         {0.3f, -0.2f, 0}, {-0.5f, 0, 0}};
        const double time = 2.7;
        const double f = 1.0;
        const double t = time;
        QList<QColor> colors;
        RippleAnimation ripple{RippleSettings()};
        ripple.render3DVolume(positions, colors, time, kSilence);
        const double cycle = std::floor(f * t);
        const double radius = std::fmod(f * t, 1.0);
        for (int i = 0; i < positions.size(); ++i) {
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double d = std::hypot(positions[i].x() - std::sin(143.5 * k + cycle),
                                            positions[i].y() - std::cos(234.1 * k + cycle));
                sum += std::exp(-(d - radius) * (d - radius) / 0.02) * (1.0 - radius);
            }
            QVERIFY(qAbs(colors[i].red() - expectedGrey(sum)) <= 1);
        }

        ShockWaveAnimation shock{ShockWaveSettings()};
        shock.render3DVolume(positions, colors, time, kSilence);
        for (int i = 0; i < positions.size(); ++i) {
            const double x = positions[i].x();
            const double y = positions[i].y();
            const double w1 = std::sin(6.0 * M_PI * std::hypot(x + 0.5, y) - 4.0 * t);
            const double w2 = std::sin(6.0 * M_PI * std::hypot(x - 0.5, y) - 4.0 * t + 0.8);
            const double w3 = 0.5
                              * std::sin(4.5 * M_PI
                                             * std::hypot(x - 0.2 * std::sin(0.7 * t),
                                                          y - 0.2 * std::cos(0.5 * t))
                                         - 3.2 * t);
            QVERIFY(qAbs(colors[i].red() - expectedGrey(0.5 + (w1 + w2 + w3) / 5.0)) <= 1);
        }
    }

    // Kaleido Scope is mirrored in both axes.
    void kaleidoMirror()
    {
        KaleidoScopeAnimation animation{KaleidoScopeSettings()};
        const QList<QVector3D> positions{{0.3f, 0.7f, 0}, {-0.3f, 0.7f, 0}, {0.3f, -0.7f, 0},
                                         {-0.3f, -0.7f, 0}, {1, 1, 0}, {-1, -1, 0}};
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, 1.1, {0.2, 0.3, 0.4});
        QCOMPARE(colors[1], colors[0]);
        QCOMPARE(colors[2], colors[0]);
        QCOMPARE(colors[3], colors[0]);
    }

    // Pendulum Wave in 3D: ball i sits at x = min + E (i + 0.5) / N on the mid-plane; at time 0
    // every ball is at the middle of y.
    void pendulumBalls()
    {
        PendulumWaveSettings settings;
        settings.numPendulums = 4;
        PendulumWaveAnimation animation(settings);
        // Box 0..8 × 0..10 × 0..2: balls at x = 1, 3, 5, 7 and y = 5, z = 1.
        const QList<QVector3D> positions{{0, 0, 0}, {8, 10, 2}, {3, 5, 1}, {4, 5, 1}, {3, 9, 1}};
        QList<QColor> colors;
        animation.render3DVolume(positions, colors, 0.0, kSilence);
        QCOMPARE(colors[2].red(), 255); // at a ball centre: intensity 1
        // Half-way between two balls: R² = (2² + 1²) = 5, d² = 1 for each of two balls.
        QCOMPARE(colors[3].red(), std::min(255, 2 * expectedGrey(1.0 - 1.0 / 5.0)));
        QCOMPARE(colors[4].red(), 0);
        QCOMPARE(colors[0].red(), 0);

        // No pendulums: opaque black LEDs and a plain low-colour picture.
        settings.numPendulums = 0;
        settings.lowColor = QColor(9, 8, 7);
        PendulumWaveAnimation none(settings);
        none.render3DVolume(positions, colors, 1.0, kSilence);
        QVERIFY(allColors(colors, QColor(0, 0, 0)));
        QVERIFY(allPixels(none.renderFrame(QSize(20, 10), 1.0, 1.0, kSilence), qRgb(9, 8, 7)));
    }

    void lissajousWorkingSize_data()
    {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("working");
        QTest::newRow("halved") << QSize(400, 300) << QSize(200, 150);
        QTest::newRow("budget only") << QSize(399, 1000) << QSize(214, 538);
        QTest::newRow("small") << QSize(1, 1) << QSize(1, 1);
        QTest::newRow("full hd") << QSize(1920, 1080) << QSize(453, 255);
        QTest::newRow("thin") << QSize(1000000, 1) << QSize(340000, 2);
    }
    void lissajousWorkingSize()
    {
        QFETCH(QSize, requested);
        QFETCH(QSize, working);
        const QSize size = LissajousAnimation::workingSize(requested);
        QVERIFY(qAbs(size.width() - working.width()) <= 1);
        QVERIFY(qAbs(size.height() - working.height()) <= 1);
    }

    // Crystallize above its pixel budget renders smaller and stretches to the requested size.
    void budgetedFrameKeepsTheRequestedSize()
    {
        CrystallizeSettings settings;
        settings.seedCount = 4096;
        CrystallizeAnimation animation(settings);
        const QImage image = animation.renderFrame(QSize(1920, 1080), 1.0, 1.0, kSilence);
        QCOMPARE(image.size(), QSize(1920, 1080));
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(qAlpha(image.pixel(960, 540)), 255);
    }

    // Degenerate settings: no crash and no hang; where the result is documented it is checked.
    void degenerateSettings_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(degenerateCases().size()); ++i)
            QTest::newRow(degenerateCases()[i].name) << i;
    }
    void degenerateSettings()
    {
        QFETCH(int, index);
        const DegenerateCase &c = degenerateCases()[index];
        const auto animation = c.make();
        for (const double time : {0.0, 1.7, -3.0, 1e12, std::numeric_limits<double>::quiet_NaN()}) {
            for (const QSize size : {QSize(33, 17), QSize(1, 1), QSize(0, 5)}) {
                const QImage image = animation->renderFrame(size, time, 1.0, {0.2, 0.9, 0.4});
                if (size.isEmpty()) {
                    QVERIFY(image.isNull());
                    continue;
                }
                QCOMPARE(image.size(), size);
                if (c.blank && std::isfinite(time) && time == 0.0)
                    QVERIFY2(allPixels(image, qRgb(0, 0, 0)), "expected the low colour");
            }
            QList<QColor> colors;
            const QList<QVector3D> positions = cloud();
            animation->render3DVolume(positions, colors, time, {0.2, 0.9, 0.4});
            QCOMPARE(colors.size(), positions.size());
            if (c.blank && std::isfinite(time) && time == 0.0)
                QVERIFY(allColors(colors, QColor(0, 0, 0)));
        }
    }

private:
    struct KineticCase
    {
        const char *name;
        bool faceProjected;
        std::function<std::unique_ptr<IAnimation>(int direction)> make;
    };

    struct DegenerateCase
    {
        const char *name;
        bool blank; // all low colour at time 0 (picture) and black (volume)
        std::function<std::unique_ptr<IAnimation>()> make;
    };

    static const std::vector<KineticCase> &kineticCases();
    static const std::vector<DegenerateCase> &degenerateCases();

    static void addCaseRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(kineticCases().size()); ++i)
            QTest::newRow(kineticCases()[i].name) << i;
    }
};

template <typename Animation, typename Settings>
std::unique_ptr<IAnimation> makeWithDirection(int direction)
{
    Settings settings;
    settings.direction = FaceDirection(direction);
    return std::make_unique<Animation>(settings);
}

#define ILO_CASE(Stem, faceProjected)                                                                  {#Stem, faceProjected, makeWithDirection<Stem##Animation, Stem##Settings>},

const std::vector<TestKineticFields::KineticCase> &TestKineticFields::kineticCases()
{
    static const std::vector<KineticCase> cases{
        ILO_CASE(KineticSpiralRose, true) ILO_CASE(Tiles, true) ILO_CASE(PlaneWave, true)
        ILO_CASE(Radial, true) ILO_CASE(Domino, true) ILO_CASE(Perlin, true)
        ILO_CASE(Heartbeat, true) ILO_CASE(DNA, true) ILO_CASE(Radar, true)
        ILO_CASE(Ripple, true) ILO_CASE(Vortex, true) ILO_CASE(ShockWave, true)
        ILO_CASE(Lissajous, false) ILO_CASE(Tsunami, true) ILO_CASE(Firefly, true)
        ILO_CASE(Crystallize, true) ILO_CASE(CyberPlexus, true) ILO_CASE(KaleidoScope, true)
        ILO_CASE(PingPong, true) ILO_CASE(PendulumWave, false) ILO_CASE(FlowField, false)
        ILO_CASE(GravityWells, false) ILO_CASE(Harmonograph, false)
        ILO_CASE(OrganicMonochrome, true)};
    return cases;
}
#undef ILO_CASE

template <typename Animation, typename Settings, typename Edit>
std::function<std::unique_ptr<IAnimation>()> edited(Edit edit)
{
    return [edit] {
        Settings settings;
        edit(settings);
        return std::unique_ptr<IAnimation>(std::make_unique<Animation>(settings));
    };
}

#define ILO_DEGENERATE(label, blank, Stem, body)                                                       {label, blank, edited<Stem##Animation, Stem##Settings>([](Stem##Settings & s) { body; })},

const std::vector<TestKineticFields::DegenerateCase> &TestKineticFields::degenerateCases()
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const std::vector<DegenerateCase> cases{
        // Shared frames: a time factor that is not a number gives level 0, not an int overflow.
        ILO_DEGENERATE("shared: speed NaN", true, Radial, s.speedFactor = nan)
        ILO_DEGENERATE("shared: speed inf", false, Vortex, s.speedFactor = inf)
        ILO_DEGENERATE("shared: speed huge", false, Radar, s.speedFactor = 1e300)
        // Points.
        ILO_DEGENERATE("points: seeds 0", false, Crystallize, s.seedCount = 0)
        ILO_DEGENERATE("points: seeds huge", false, Crystallize, s.seedCount = 1 << 30)
        ILO_DEGENERATE("points: nodes negative", false, CyberPlexus, s.nodeCount = -5)
        ILO_DEGENERATE("points: nodes huge", false, CyberPlexus, s.nodeCount = 100000)
        ILO_DEGENERATE("points: fireflies 0", false, Firefly, s.count = 0)
        ILO_DEGENERATE("points: fireflies amplitude 0", true, Firefly, s.amplitude = 0)
        ILO_DEGENERATE("points: crystal amplitude 0", true, Crystallize, s.amplitude = 0)
        ILO_DEGENERATE("points: frequency NaN", false, CyberPlexus, s.frequency = float(nan))
        // Formulas.
        ILO_DEGENERATE("formula: strand thickness 0", true, DNA, s.thickness = 0)
        ILO_DEGENERATE("formula: strand thickness negative", false, DNA, s.thickness = -1)
        ILO_DEGENERATE("formula: domino amplitude 0", true, Domino, s.amplitude = 0)
        ILO_DEGENERATE("formula: heartbeat frequency inf", false, Heartbeat,
                       s.frequency = float(inf))
        ILO_DEGENERATE("formula: spiral complexity NaN", false, KineticSpiralRose,
                       s.complexity = nan)
        ILO_DEGENERATE("formula: kaleido symmetry 0", false, KaleidoScope, s.symmetry = 0)
        ILO_DEGENERATE("formula: kaleido amplitude 0", true, KaleidoScope, s.amplitude = 0)
        // Painted.
        ILO_DEGENERATE("painted: flow particles 0", false, FlowField, s.numParticles = 0)
        ILO_DEGENERATE("painted: flow particles huge", false, FlowField, s.numParticles = 1 << 30)
        ILO_DEGENERATE("painted: flow ball NaN", false, FlowField, s.ballSize = nan)
        ILO_DEGENERATE("painted: wells negative", true, GravityWells,
                       s.numWells = -1; s.numParticles = -1)
        ILO_DEGENERATE("painted: wells huge", false, GravityWells,
                       s.numWells = 1 << 30; s.numParticles = 50)
        ILO_DEGENERATE("painted: harmonograph amplitude inf", false, Harmonograph,
                       s.amplitude = inf)
        // Lissajous.
        ILO_DEGENERATE("lissajous: ratios huge", false, Lissajous, s.ratioA = 1e30f; s.ratioB = 0)
        ILO_DEGENERATE("lissajous: ratio NaN", false, Lissajous, s.ratioA = float(nan))
        ILO_DEGENERATE("lissajous: amplitude 0", true, Lissajous, s.amplitude = 0)
        // Waves.
        ILO_DEGENERATE("waves: angle huge", false, PlaneWave, s.waveAngle = -1e30f)
        ILO_DEGENERATE("waves: ripple frequency 0", false, Ripple, s.frequency = 0)
        ILO_DEGENERATE("waves: ripple frequency inf", false, Ripple, s.frequency = float(inf))
        ILO_DEGENERATE("waves: shock amplitude 0", true, ShockWave, s.amplitude = 0)
        // Bands.
        ILO_DEGENERATE("bands: ping pong frequency 0", false, PingPong, s.frequency = 0)
        ILO_DEGENERATE("bands: ping pong frequency negative", false, PingPong, s.frequency = -2)
        ILO_DEGENERATE("bands: tsunami frequency NaN", false, Tsunami, s.frequency = float(nan))
        ILO_DEGENERATE("bands: radar amplitude 0", true, Radar, s.amplitude = 0)
        // Gratings, tiles and pendulums.
        ILO_DEGENERATE("tiles: frequency huge", false, Tiles, s.frequency = 1e30f)
        ILO_DEGENERATE("tiles: frequency NaN", false, Tiles, s.frequency = float(nan))
        ILO_DEGENERATE("tiles: amplitude 0", true, Tiles, s.amplitude = 0)
        ILO_DEGENERATE("perlin: amplitude 0", true, Perlin, s.amplitude = 0)
        ILO_DEGENERATE("pendulums: none", true, PendulumWave, s.numPendulums = 0)
        ILO_DEGENERATE("pendulums: negative", true, PendulumWave, s.numPendulums = -3)
        ILO_DEGENERATE("pendulums: huge", false, PendulumWave, s.numPendulums = 1 << 30)
        ILO_DEGENERATE("pendulums: ball NaN", false, PendulumWave, s.ballSize = nan)};
    return cases;
}
#undef ILO_DEGENERATE

QTEST_GUILESS_MAIN(TestKineticFields)
#include "test_kinetic_fields.moc"
