/*
 * Renders moving particles and measures them in the picture instead of asking the animations where
 * they are. A frame is reduced to the box, centroid and number of its bright pixels, and two
 * frames at nearby times then give speed and direction. Many tests use a single white particle so
 * that these figures describe just one object. Where its position is not known beforehand, the
 * test searches through time for a moment when it is in full view. The rest check colours, scale,
 * repeatability and extreme settings.
 */
#include <QTest>
#include <QSet>

#include "animation/geometric/ballanimation.h"
#include "animation/geometric/bubblesanimation.h"
#include "animation/geometric/drizzlinganimation.h"
#include "animation/geometric/rainanimation.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// Bounding box and centroid of the pixels brighter than a quarter.
struct Lit {
    QRect box;
    // Stays at (0, 0) when nothing is lit, so callers look at count first.
    QPointF centroid;
    int count = 0;
};

// Scans the whole image once, growing the box and summing coordinates. Coordinates are pixel
// indices, which is enough for differences between frames.
Lit litPixels(const QImage &image)
{
    Lit lit;
    double sx = 0.0;
    double sy = 0.0;
    // The cast to QRgb below needs 32-bit pixels of a known layout. The conversion also undoes
    // premultiplied alpha, so brightness is judged by the colour alone.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            if (qGray(line[x]) > 64) {
                // Uniting with a null rectangle gives the other one, so the first lit pixel needs
                // no special case.
                lit.box |= QRect(x, y, 1, 1);
                sx += x;
                sy += y;
                ++lit.count;
            }
        }
    }
    // Avoids dividing by zero on a dark frame.
    if (lit.count > 0)
        lit.centroid = QPointF(sx / lit.count, sy / lit.count);
    return lit;
}

// The size acts as a radius: the tests expect a disc about 40 pixels wide from the 20 set here.
ilo::BallSettings oneBall()
{
    ilo::BallSettings settings;
    settings.numb_Balls = 1;
    settings.randomColor = false;
    settings.ballColor = Qt::white;
    settings.ballSize = 20;
    return settings;
}

} // namespace

class TestGeometricParticles : public QObject
{
    Q_OBJECT
private slots:
    void ballStaysInsideTheFrame()
    {
        BallAnimation animation(oneBall());
        for (double time = 0.0; time < 30.0; time += 0.77) {
            const Lit lit = litPixels(animation.renderFrame({1000, 500}, time, 1.0, {}));
            QVERIFY(lit.count > 0);
            QVERIFY(QRect(0, 0, 1000, 500).contains(lit.box));
            // Lit pixels lie inside the image anyway, so the width is the telling check: a ball
            // cut by the left or right edge would be narrower than 40. Two pixels are left for the
            // smooth edge.
            QVERIFY(std::abs(lit.box.width() - 40) <= 2);
        }
    }

    void ballVelocityOrderDoesNotMatter()
    {
        ilo::BallSettings settings;
        const QImage normal = BallAnimation(settings).renderFrame({300, 200}, 3.3, 1.0, {});
        // With the bounds exchanged the same random velocities must come out, so the whole picture
        // has to match, not just the range.
        std::swap(settings.lower_velocity, settings.upper_velocity);
        QCOMPARE(BallAnimation(settings).renderFrame({300, 200}, 3.3, 1.0, {}), normal);
    }

    void ballSpeedWithinRange()
    {
        // Default velocities 1..5 give 60..300 pixels per second on each axis at k = 1.
        BallAnimation animation(oneBall());
        const Lit a = litPixels(animation.renderFrame({1000, 500}, 10.0, 1.0, {}));
        const Lit b = litPixels(animation.renderFrame({1000, 500}, 10.01, 1.0, {}));
        const QPointF step = b.centroid - a.centroid;
        // In 0.01 s, 60 to 300 pixels per second make 0.6 to 3 pixels. The wider limits of 0.3 and
        // 3.5 allow for centroids measured on smooth edges.
        QVERIFY(std::abs(step.x()) <= 3.5 && std::abs(step.y()) <= 3.5);
        QVERIFY(std::abs(step.x()) >= 0.3 && std::abs(step.y()) >= 0.3);
    }

    void ballMidTurnsTheHue()
    {
        ilo::BallSettings settings = oneBall();
        settings.ballColor = QColor::fromHsv(10, 255, 255);
        const QImage image = BallAnimation(settings).renderFrame({400, 400}, 1.0, 1.0,
                                                                 audio(0, 0.5, 0));
        const Lit lit = litPixels(image);
        // The middle of the box is well inside the ball, where no edge blending shifts the hue.
        const QColor colour = pixel(image, lit.box.center().x(), lit.box.center().y());
        QVERIFY(std::abs(colour.hsvHue() - 55) <= 1); // 10 + int(90 × 0.5)
    }

    void bubblesRiseAtLeastTenPixelsPerSecond()
    {
        ilo::BubblesSettings settings;
        settings.numBubbles = 1;
        // Zero for both velocities brings out the minimum speed, which is what this test measures.
        settings.upVelocity = 0;
        settings.downVelocity = 0;
        settings.upRadius = 10;
        settings.downRadius = 10;
        settings.bubbleColor = Qt::white;
        BubblesAnimation animation(settings);
        // Find a moment with the bubble well inside the frame, then one second later.
        for (double time = 0.0; time < 60.0; time += 1.0) {
            const Lit a = litPixels(animation.renderFrame({200, 500}, time, 1.0, {}));
            // A bubble that rises 10 pixels in the next second still has at least 20 pixels above
            // it, so both measurements see it whole. A minute at this speed covers 600 pixels,
            // more than one trip through the frame.
            if (a.count == 0 || a.box.top() < 30 || a.box.bottom() > 470)
                continue;
            const Lit b = litPixels(animation.renderFrame({200, 500}, time + 1.0, 1.0, {}));
            // y grows downwards, so rising makes the second centroid smaller and the difference
            // positive.
            QVERIFY(std::abs((a.centroid.y() - b.centroid.y()) - 10.0) < 0.5);
            QVERIFY(std::abs(a.centroid.x() - b.centroid.x()) < 0.5);
            return;
        }
        // Reached when no moment was suitable; without it the test would pass with nothing
        // measured.
        QFAIL("the bubble never rose through the frame");
    }

    void bubbleTakesANewPlaceForEachRise()
    {
        ilo::BubblesSettings settings;
        settings.numBubbles = 1;
        settings.upVelocity = 50;
        settings.downVelocity = 50; // 1000 pixels per second at k = 1
        settings.upRadius = 5;
        settings.downRadius = 5;
        settings.bubbleColor = Qt::white;
        BubblesAnimation animation(settings);
        // The period is 510 pixels: 0.51 s per rise. Sample mid-frame positions of 6 rises.
        QSet<int> places;
        for (int rise = 0; rise < 6; ++rise) {
            // Each window lasts one period, so it covers a full rise wherever the bubble starts. A
            // step of 0.05 s moves it 50 pixels, small enough to catch it between 20 and 480.
            for (double time = rise * 0.51; time < (rise + 1) * 0.51; time += 0.05) {
                const Lit lit = litPixels(animation.renderFrame({400, 500}, time, 1.0, {}));
                if (lit.count > 0 && lit.box.top() > 20 && lit.box.bottom() < 480) {
                    places.insert(qRound(lit.centroid.x()));
                    break;
                }
            }
        }
        // Not all six need to differ, since two random places may round to the same column.
        QVERIFY(places.size() >= 4);
    }

    void sharedHueWhenMidIsHigh()
    {
        ilo::DrizzlingSettings drizzle;
        const QImage clouds = DrizzlingAnimation(drizzle).renderFrame({300, 200}, 2.4, 1.0,
                                                                      audio(0, 0.5, 0));
        ilo::RainSettings rain;
        rain.rainfall_intensity = 200;
        rain.raindropDiameter = 10;
        rain.rainColor = Qt::white; // saturation 0, raised to 150 by the mid step
        const QImage drops = RainAnimation(rain).renderFrame({300, 200}, 2.4, 1.0,
                                                             audio(0, 0.5, 0));
        for (const QImage &image : {clouds, drops}) {
            int checked = 0;
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    const QColor c = pixel(image, x, y);
                    // Takes only bright, strongly coloured pixels: the background and faint edges
                    // have no reliable hue. Raised to 150, the rain's saturation passes the limit
                    // of 120.
                    if (c.value() > 200 && c.hsvSaturation() > 120) {
                        QVERIFY(std::abs(c.hsvHue() - 120) <= 3);
                        ++checked;
                    }
                }
            }
            // If no pixel qualified, the hue check above would never have run.
            QVERIFY(checked > 0);
        }
    }

    // A diameter of 0 must still leave something visible.
    void rainStrokeIsAtLeastOnePixel()
    {
        ilo::RainSettings rain;
        rain.raindropDiameter = 0;
        rain.rainColor = Qt::white;
        QVERIFY(litPixels(RainAnimation(rain).renderFrame({300, 200}, 1.0, 1.0, {})).count > 0);
    }

    void scaleHalvesParticleAlphaOnly()
    {
        ilo::DrizzlingSettings settings;
        settings.useFixedColor = true;
        settings.cloudColor = Qt::white;
        settings.bgColor = Qt::black;
        settings.numClouds = 1;
        settings.baseCloudSize = 40.0;
        settings.cloudSpeed = 0.0;
        // Both frames have the same time and settings, so the cloud is in the same place and only
        // the scale differs.
        const QImage full = DrizzlingAnimation(settings).renderFrame({300, 300}, 0.0, 1.0, {});
        const QImage half = DrizzlingAnimation(settings).renderFrame({300, 300}, 0.0, 0.5, {});
        const Lit lit = litPixels(full);
        const QPoint centre = lit.box.center();
        GEO_COMPARE_COLOUR(pixel(full, centre.x(), centre.y()), QColor(Qt::white));
        // White at half opacity over black is 127.5, rounded to 128.
        GEO_COMPARE_COLOUR(pixel(half, centre.x(), centre.y()), QColor(128, 128, 128));
        // The background must stay opaque; scaling the finished picture would have halved this
        // alpha too.
        QCOMPARE(pixel(half, 0, 0).alpha(), 255);
    }

    // A frame may depend only on settings, size, time and audio. Objects that have already drawn
    // another moment with sound must match new ones exactly, which fails if anything is carried
    // over between frames or the random places differ between objects.
    void freshAndOldObjectsAgree()
    {
        BallAnimation balls{ilo::BallSettings()};
        BubblesAnimation bubbles{ilo::BubblesSettings()};
        DrizzlingAnimation drizzle{ilo::DrizzlingSettings()};
        RainAnimation rain{ilo::RainSettings()};
        IAnimation *all[] = {&balls, &bubbles, &drizzle, &rain};
        for (IAnimation *animation : all)
            animation->renderFrame({120, 90}, 5.0, 1.0, audio(0.3, 0.3, 0.3));
        QCOMPARE(balls.renderFrame({120, 90}, 7.0, 1.0, {}),
                 BallAnimation(ilo::BallSettings()).renderFrame({120, 90}, 7.0, 1.0, {}));
        QCOMPARE(bubbles.renderFrame({120, 90}, 7.0, 1.0, {}),
                 BubblesAnimation(ilo::BubblesSettings()).renderFrame({120, 90}, 7.0, 1.0, {}));
        QCOMPARE(drizzle.renderFrame({120, 90}, 7.0, 1.0, {}),
                 DrizzlingAnimation(ilo::DrizzlingSettings()).renderFrame({120, 90}, 7.0, 1.0,
                                                                          {}));
        QCOMPARE(rain.renderFrame({120, 90}, 7.0, 1.0, {}),
                 RainAnimation(ilo::RainSettings()).renderFrame({120, 90}, 7.0, 1.0, {}));
    }

    void degenerateSettings_data() { geotest::addDegenerateNumberRows(); }
    void degenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        // Keeps large counts from slowing the run, while zero and a few negative counts still get
        // through. The unclamped count goes into sizes and velocities.
        const int drawn = std::clamp(count, -5, 60);
        // A count of 0 or less draws only the background colour of the settings.
        const QColor background(12, 34, 56);
        // Gives the helper the colour to expect when nothing is drawn, or no value when particles
        // may cover the background.
        const auto onlyBackground = [&](bool empty) {
            return empty ? std::optional<QColor>(background) : std::nullopt;
        };

        ilo::BallSettings balls;
        balls.numb_Balls = drawn;
        balls.ballSize = count; // wider than the frame for the large rows
        balls.upRadius = count;
        balls.downRadius = negated(count);
        // Even counts take the random size and odd ones the fixed size, so the rows can reach both
        // paths.
        balls.randomSize = count % 2 == 0;
        balls.upper_velocity = count;
        balls.backColor = background;
        BallAnimation ballAnimation(balls);
        renderDegenerate(ballAnimation, onlyBackground(drawn <= 0));

        ilo::BubblesSettings bubbles;
        bubbles.numBubbles = drawn;
        bubbles.upVelocity = count;
        bubbles.downVelocity = negated(count);
        bubbles.upRadius = count;
        bubbles.downRadius = negated(count);
        bubbles.randomColor = true;
        bubbles.backColor = background;
        BubblesAnimation bubbleAnimation(bubbles);
        renderDegenerate(bubbleAnimation, onlyBackground(drawn <= 0));

        ilo::DrizzlingSettings drizzle;
        drizzle.numClouds = drawn;
        drizzle.animationSpeed = number;
        drizzle.cloudSpeed = number;
        // The cloud size gets the extreme number too, not just the speeds and the hue.
        drizzle.baseCloudSize = number;
        drizzle.dynamicHueStart = number;
        drizzle.bgColor = background;
        DrizzlingAnimation drizzleAnimation(drizzle);
        renderDegenerate(drizzleAnimation, onlyBackground(drawn <= 0));

        ilo::RainSettings rain;
        rain.rainfall_intensity = drawn;
        rain.raindropDiameter = count;
        rain.upper_velocity = count;
        // One velocity bound gets the count and the other the negated count, so the range may be
        // very wide or upside down.
        rain.lower_velocity = negated(count);
        rain.randomColor = true;
        rain.backColor = background;
        RainAnimation rainAnimation(rain);
        renderDegenerate(rainAnimation, onlyBackground(drawn <= 0));
    }
};

QTEST_MAIN(TestGeometricParticles)
#include "test_geometric_particles.moc"
