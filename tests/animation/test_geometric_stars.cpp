/*
 * Renders six star, beam and cloud animations to images and checks pixels, lit areas and formats.
 * Each test fills a settings struct, builds an animation from it and calls renderFrame with a
 * size, a time in seconds, an opacity scale and audio levels. Tests share no objects, so they can
 * run in any order. A frame is expected to depend on its settings and these arguments alone, which
 * lets tests compare whole images for equality. The last test pushes extreme numbers and counts
 * through all six animations.
 */
#include <QTest>
#include <QSet>

#include "animation/geometric/colorfulstarsanimation.h"
#include "animation/geometric/enhancedspaceanimation.h"
#include "animation/geometric/nightskyanimation.h"
#include "animation/geometric/spacebeamsanimation.h"
#include "animation/geometric/starfieldstunnelanimation.h"
#include "animation/geometric/vibrantcloudspaceanimation.h"
#include "geometrictesthelpers.h"

#include <cmath>
#include <limits>

using namespace geotest;

namespace {

// Counts pixels whose qGray value is strictly above the threshold, ignoring alpha. With a
// threshold of 0, a pixel counts as soon as its grey reaches 1.
int countLit(const QImage &image, int threshold = 40)
{
    // The animations return different formats. Converting first gives one unpremultiplied QRgb per
    // pixel, which the scan line cast below depends on.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    int lit = 0;
    for (int y = 0; y < straight.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            lit += qGray(line[x]) > threshold;
    }
    return lit;
}

// QImage equality also compares the format, so this must stay premultiplied like the frames it is
// compared with.
QImage blackBackground(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

} // namespace

class TestGeometricStars : public QObject
{
    Q_OBJECT
private slots:
    // Renders at 12.5 s, then 3.0 s, then 12.5 s again, so time also runs backwards. The first and
    // last pictures must match exactly.
    void sameInputsSamePicture()
    {
        ColorfulStarsAnimation stars{ilo::ColorfulStarsSettings()};
        SpaceBeamsAnimation beams{ilo::SpaceBeamsSettings()};
        StarfieldsTunnelAnimation tunnel{ilo::StarfieldsTunnelSettings()};
        NightSkyAnimation sky{ilo::NightSkySettings()};
        EnhancedSpaceAnimation space{ilo::EnhancedSpaceSettings()};
        VibrantCloudSpaceAnimation clouds{ilo::VibrantCloudSpaceSettings()};
        IAnimation *all[] = {&stars, &beams, &tunnel, &sky, &space, &clouds};
        for (IAnimation *animation : all) {
            const QImage first = animation->renderFrame({160, 120}, 12.5, 1.0,
                                                        audio(0.2, 0.3, 0.4));
            // Another time and silent levels in between would disturb any state carried from frame
            // to frame, which the next comparison would then reveal.
            animation->renderFrame({160, 120}, 3.0, 1.0, {});
            QCOMPARE(animation->renderFrame({160, 120}, 12.5, 1.0, audio(0.2, 0.3, 0.4)), first);
        }
        // Compares a fresh object with one that has already drawn three frames, so neither object
        // identity nor earlier use may influence where the stars are.
        QCOMPARE(ColorfulStarsAnimation(ilo::ColorfulStarsSettings())
                     .renderFrame({160, 120}, 7.0, 1.0, {}),
                 stars.renderFrame({160, 120}, 7.0, 1.0, {}));
    }

    // The two formats differ in how colour is stored under partial alpha. Code that reads scan
    // lines directly has to know which one it gets.
    void formatsFollowTheContract()
    {
        QCOMPARE(NightSkyAnimation(ilo::NightSkySettings()).renderFrame({20, 10}, 1, 1, {}).format(),
                 QImage::Format_ARGB32);
        QCOMPARE(ColorfulStarsAnimation(ilo::ColorfulStarsSettings())
                     .renderFrame({20, 10}, 1, 1, {})
                     .format(),
                 QImage::Format_ARGB32_Premultiplied);
    }

    void diagonalBackground()
    {
        ilo::ColorfulStarsSettings settings;
        // Without stars only the gradient remains, so the first and last pixels of the diagonal
        // show its two end colours.
        settings.numStars = 0;
        settings.bgColor1 = Qt::red;
        settings.bgColor2 = Qt::blue;
        const QImage image = ColorfulStarsAnimation(settings).renderFrame({100, 100}, 0, 1, {});
        GEO_COMPARE_COLOUR(pixel(image, 0, 0), QColor(Qt::red));
        GEO_COMPARE_COLOUR(pixel(image, 99, 99), QColor(Qt::blue));
    }

    // The star counts keep their defaults, so an empty picture must come from the depth range
    // having no width, not from there being nothing to draw.
    void emptyDepthRangeDrawsOnlyTheBackground()
    {
        ilo::ColorfulStarsSettings stars;
        stars.bgColor1 = Qt::black;
        stars.bgColor2 = Qt::black;
        stars.minZ = 500.0;
        stars.maxZ = 500.0;
        QCOMPARE(ColorfulStarsAnimation(stars).renderFrame({60, 40}, 3, 1, {}),
                 blackBackground({60, 40}));
        // The background colour is not set here, so the comparison also relies on the tunnel's
        // default being black.
        ilo::StarfieldsTunnelSettings tunnel;
        tunnel.maxDepth = 0.0;
        QCOMPARE(StarfieldsTunnelAnimation(tunnel).renderFrame({60, 40}, 3, 1, {}),
                 blackBackground({60, 40}));
    }

    void highMovesStarsEvenBelowTheLightenThreshold()
    {
        // high × 20 depth units nearer applies at any level; lightening only above 0.1.
        ilo::ColorfulStarsSettings settings;
        settings.bgColor1 = Qt::black;
        settings.bgColor2 = Qt::black;
        ColorfulStarsAnimation animation(settings);
        const int quiet = countLit(animation.renderFrame({200, 200}, 4.0, 1.0, {}));
        // At least one star has to be visible in silence, so that the comparison below starts from
        // a picture with stars in it.
        QVERIFY(quiet > 0);
        // A high level of 0.05 brings stars 0.05 × 20 = 1 depth unit nearer while staying under
        // the 0.1 needed for lightening, so the pictures can differ only through movement.
        QVERIFY(animation.renderFrame({200, 200}, 4.0, 1.0, audio(0, 0, 0.05))
                != animation.renderFrame({200, 200}, 4.0, 1.0, {}));
    }

    // One pixel above countLit's default grey of 40 is enough to pass: some of the stars must
    // project into the 300 × 200 frame at 2 s.
    void tunnelStarsStayInsideTheFrame()
    {
        ilo::StarfieldsTunnelSettings settings;
        settings.useFixedColor = true;
        settings.starColor = Qt::white;
        const QImage image = StarfieldsTunnelAnimation(settings).renderFrame({300, 200}, 2.0,
                                                                              1.0, {});
        QVERIFY(countLit(image) > 0);
    }

    // Samples a single star every 0.05 s, about 240 frames, and records in which frames it is
    // bright and roughly where. Equal lower and upper limits fix its radius and on time, leaving
    // the off time and the position to vary.
    void nightSkyStarFadesAndMoves()
    {
        ilo::NightSkySettings settings;
        settings.starNumber = 1;
        settings.starColor = Qt::white;
        settings.lowerRadiusLimit = 6;
        settings.upperRadiusLimit = 6;
        settings.lowerOnTime = 1000;
        settings.upperOnTime = 1000;
        NightSkyAnimation animation(settings);
        // Period: fade-in 0.1 s + on 1 s + fade-out 1/3 s + off 0.5..1.5 s. Over 12 s the star
        // is seen lit at several different places.
        QSet<QPair<int, int>> places;
        int darkFrames = 0;
        for (double time = 0.0; time < 12.0; time += 0.05) {
            const QImage image = animation.renderFrame({400, 300}, time, 1.0, {});
            QCOMPARE(pixel(image, 0, 0).alpha(), 255); // the sky stays opaque
            int lit = 0;
            QPoint where;
            for (int y = 0; y < 300; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < 400; ++x) {
                    // Only a nearly full white passes 200, so frames in the dimmer part of a fade
                    // count as dark. The last match in scan order stays in the variable, which is
                    // the rightmost bright pixel of the lowest bright row.
                    if (qGray(line[x]) > 200) {
                        ++lit;
                        where = QPoint(x, y);
                    }
                }
            }
            // Positions are grouped into cells of 20 × 20 pixels, so (205, 119) becomes (10, 5).
            // Small shifts of the last bright pixel therefore mostly stay within one place.
            if (lit == 0)
                ++darkFrames;
            else
                places.insert({where.x() / 20, where.y() / 20});
        }
        // A period lasts about 1.93 to 2.93 s, so 12 s holds at least four. Asking for three
        // places leaves room for a star that returns to an earlier cell.
        QVERIFY(places.size() >= 3);
        // One off phase of at least 0.5 s already spans about ten samples of 0.05 s.
        QVERIFY(darkFrames >= 10);
    }

    // A star far wider than the frame gives the picture of one just wide enough to cover it.
    void nightSkyStarWiderThanTheFrameCoversIt()
    {
        // Builds a new animation for each call, with equal radius limits so that all three stars
        // have the given size. Only radius and time differ between calls.
        const auto render = [](int radius, double time) {
            ilo::NightSkySettings settings;
            settings.starNumber = 3;
            settings.starColor = QColor(200, 180, 40);
            settings.lowerRadiusLimit = radius;
            settings.upperRadiusLimit = radius;
            NightSkyAnimation animation(settings);
            return animation.renderFrame({48, 36}, time, 1.0, {});
        };
        // 48 x 36 pixels: the height unit is 36 / 600, so 2000 is a star of 120 pixels, wider
        // than the frame's diagonal of 60.
        for (const double time : {0.05, 0.4, 1.0, 2.5}) {
            const QImage covering = render(2000, time);
            // The largest int times 36 / 600 is about 129 million pixels. The size must neither
            // overflow nor alter the shading compared with the 120 pixel star.
            QCOMPARE(render(std::numeric_limits<int>::max(), time), covering);
            QCOMPARE(render(1000000, time), covering);
        }
    }

    void nightSkyZeroRisingSpeedNeverLights()
    {
        ilo::NightSkySettings settings;
        // A threshold of 0 is passed to countLit below, so even a faint star with a grey of 1
        // would fail the test.
        settings.risingSpeed = 0.0;
        QCOMPARE(countLit(NightSkyAnimation(settings).renderFrame({100, 80}, 5.0, 1.0, {}), 0),
                 0);
    }

    // The line colour's own alpha of 100 would give about 39 % opacity. Pure white at scale 1.0
    // shows that it is not used, and at 0.5 white over black gives 255 × 0.5 = 127.5, expected as
    // 128.
    void enhancedSpaceHalfScaleHalvesOpacity()
    {
        ilo::EnhancedSpaceSettings settings;
        settings.bgColor1 = Qt::black;
        settings.bgColor2 = Qt::black;
        settings.numStars = 0;
        settings.numLines = 4;
        settings.lineColor = QColor(255, 255, 255, 100); // alpha is replaced by the scale
        // At 1 s the lines are 100 pixels long; the line to the right runs along y = 100.
        const QImage full = EnhancedSpaceAnimation(settings).renderFrame({300, 200}, 1.0, 1.0, {});
        const QImage half = EnhancedSpaceAnimation(settings).renderFrame({300, 200}, 1.0, 0.5, {});
        // The centre is (150, 100), so a 100 pixel line ends at x = 250: x = 200 lies on it and x
        // = 260 is past its end.
        GEO_COMPARE_COLOUR(pixel(full, 200, 100), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(half, 200, 100), QColor(128, 128, 128));
        GEO_COMPARE_COLOUR(pixel(full, 260, 100), QColor(Qt::black));
    }

    void enhancedSpaceLinesTurnAtTheCircle()
    {
        ilo::EnhancedSpaceSettings settings;
        settings.numStars = 0;
        // A single line points right from the centre (640, 360), which is why every sample below
        // is taken on row 360.
        settings.numLines = 1;
        settings.bgColor1 = Qt::black;
        settings.bgColor2 = Qt::black;
        // 1280 × 720: R = 734.4; at 8 s the growth is 800, so the line is 2R - 800 = 668.8 long.
        const QImage image = EnhancedSpaceAnimation(settings).renderFrame({1280, 720}, 8.0, 1.0,
                                                                           {});
        // Both samples are less than 668.8 from the centre. A line that started again from zero at
        // the circle would be only 800 - 734.4 = 65.6 long and leave them black.
        GEO_COMPARE_COLOUR(pixel(image, 640 + 600, 360), QColor(Qt::white));
        GEO_COMPARE_COLOUR(pixel(image, 640 + 630, 360), QColor(Qt::white));
        settings.reverseLines = true;
        const QImage reverse = EnhancedSpaceAnimation(settings).renderFrame({1280, 720}, 8.0,
                                                                             1.0, {});
        // From the circle inward to R - L = 65.6 from the centre.
        GEO_COMPARE_COLOUR(pixel(reverse, 640 + 40, 360), QColor(Qt::black));
        GEO_COMPARE_COLOUR(pixel(reverse, 640 + 100, 360), QColor(Qt::white));
    }

    void cloudsIgnoreTheUnusedDepthField()
    {
        ilo::VibrantCloudSpaceSettings settings;
        const QImage before = VibrantCloudSpaceAnimation(settings).renderFrame({200, 150}, 3.0,
                                                                                1.0, {});
        settings.cloud_x_min = -12345.0;
        QCOMPARE(VibrantCloudSpaceAnimation(settings).renderFrame({200, 150}, 3.0, 1.0, {}),
                 before);
        // Half a second later the picture must differ, which proves that the equality above does
        // not come from a frame without visible clouds.
        QVERIFY(before != VibrantCloudSpaceAnimation(ilo::VibrantCloudSpaceSettings())
                              .renderFrame({200, 150}, 3.5, 1.0, {}));
    }

    void degenerateSettings_data() { geotest::addDegenerateNumberRows(); }
    // Puts the same number and count into several fields of each animation, so that bad values
    // meet each other in one render as well as acting alone.
    void degenerateSettings()
    {
        QFETCH(double, number);
        QFETCH(int, count);
        // Limits how many objects are drawn so that rows with huge counts finish quickly, while
        // negative counts still get through: the largest int becomes 40 and -3 stays -3.
        const int drawn = std::clamp(count, -5, 40);
        // A count of 0 or less draws only the background (a gradient of two equal stops is one
        // colour; Night Sky's is always opaque black).
        const QColor background(12, 34, 56);
        // Gives the one colour the whole frame must have when nothing is drawn, or no value when
        // objects are drawn and no single colour can be expected.
        const auto onlyBackground = [&](const QColor &colour) {
            return drawn <= 0 ? std::optional<QColor>(colour) : std::nullopt;
        };

        ilo::ColorfulStarsSettings stars;
        stars.numStars = drawn;
        stars.starSpeed = number;
        stars.maxZ = number;
        stars.minStarSize = 9;
        stars.maxStarSize = count; // min above max for most rows
        stars.bgColor1 = background;
        stars.bgColor2 = background;
        ColorfulStarsAnimation starsAnimation(stars);
        renderDegenerate(starsAnimation, onlyBackground(background));

        ilo::SpaceBeamsSettings beams;
        beams.numBeams = drawn;
        beams.beamSpeed = number;
        beams.minZ = -number;
        beams.minLength = count;
        // Unary minus on the smallest int overflows, which is undefined, so the count is negated
        // through a helper.
        beams.maxThickness = negated(count);
        beams.bgColor1 = background;
        beams.bgColor2 = background;
        SpaceBeamsAnimation beamsAnimation(beams);
        renderDegenerate(beamsAnimation, onlyBackground(background));

        ilo::StarfieldsTunnelSettings tunnel;
        tunnel.numStars = drawn;
        tunnel.maxDepth = number;
        tunnel.focalLength = number;
        tunnel.starSpeed = number;
        tunnel.bgColor = background;
        StarfieldsTunnelAnimation tunnelAnimation(tunnel);
        renderDegenerate(tunnelAnimation, onlyBackground(background));

        ilo::NightSkySettings sky;
        sky.starNumber = drawn;
        sky.risingSpeed = number;
        sky.fallingSpeed = number;
        sky.lowerOnTime = count;
        sky.upperRadiusLimit = count;
        sky.randomColorState = true;
        NightSkyAnimation skyAnimation(sky);
        renderDegenerate(skyAnimation, onlyBackground(Qt::black));

        ilo::EnhancedSpaceSettings space;
        space.numStars = drawn;
        // The line count is passed on without the clamp, so the animation itself has to cope with
        // negative and huge values.
        space.numLines = count;
        space.lineExpansionSpeed = number;
        space.minZ = -number;
        space.maxZ = number;
        space.randomLineColors = true;
        space.useDynamicStarColor = true;
        EnhancedSpaceAnimation spaceAnimation(space);
        // The background keeps its default colours here, so no expected colour is passed.
        renderDegenerate(spaceAnimation);

        ilo::VibrantCloudSpaceSettings clouds;
        clouds.numClouds = drawn;
        clouds.cloudSpeed = number;
        clouds.focalLength = number;
        clouds.cloud_x_max = -number;
        // Switches between fixed and dynamic colour from row to row, so the rows cover both paths.
        // Odd negative counts leave a remainder of -1 and select the fixed colour.
        clouds.useDynamicCloudColor = count % 2 == 0;
        VibrantCloudSpaceAnimation cloudAnimation(clouds);
        renderDegenerate(cloudAnimation);
    }
};

// Supplies main() for this test program. The .moc include after it is needed because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(TestGeometricStars)
#include "test_geometric_stars.moc"
