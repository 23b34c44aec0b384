/*
 * Pins down how a picture is laid into a frame: a Transform holds a normalised rectangle and
 * keyframes, stateAt turns it into a rectangle and opacity for one time, and place draws a picture
 * with that state onto a transparent frame. composeJob adds a block effect to one or two such
 * pictures, and blend paints the finished layers over a frame. The remaining tests cover the pixel
 * size of a placement, the recognition of screen capture paths and the JSON form of a Transform.
 * Small solid images are used throughout, so a few probed pixels are enough to tell where each
 * picture landed.
 */
#include "engine/playlist/playlistlayer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTest>
#include <QJsonObject>

using namespace PlaylistLayer;
using BlockEffects::RenderJob;

namespace {

QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // fill() with a QRgb stores the raw pixel value without premultiplying it. The tests here pass
    // opaque colours or 0, for which both forms are equal; a half-transparent colour would have to
    // be given already premultiplied.
    image.fill(colour);
    return image;
}

// Coordinates are fractions of the frame, not pixels. A default Transform() serves as the unplaced
// case in the compose tests, so enabled has to be set here.
Transform placedAt(const QRectF &rect)
{
    Transform t;
    t.enabled = true;
    t.rect = rect;
    return t;
}

Keyframe key(double t, double scale, double opacity, QPointF offset = {})
{
    Keyframe k;
    k.t = t;
    k.scale = scale;
    k.opacity = opacity;
    k.offset = offset;
    return k;
}

// Allows one step of an 8-bit channel by default, because opacity products such as 127.5 may be
// rounded either way.
bool near(int a, int b, int tolerance = 1)
{
    return std::abs(a - b) <= tolerance;
}

} // namespace

// Each slot builds its own pictures and transforms, so the tests share no state and any of them
// can be run alone.
class TestPlaylistLayer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row, so renaming
    // one means renaming the other.
    void clampNormKeepsRectInFrame_data();
    void clampNormKeepsRectInFrame();
    void stateAtFollowsSmoothstep_data();
    void stateAtFollowsSmoothstep();
    void stateAtWithoutKeyframes();
    void stateAtMovesScalesAndClamps();
    void contentSize_data();
    void contentSize();
    void placeDrawsIntoTheStateRectangle();
    void placeDrawsNothingWhenInvisible();
    void composeUnplacedIsTheEffectAlone();
    void composePlacedIntroPlaysInsideTheRectangle();
    void composeTransitionWithPlacedPartner();
    void blendAveragesFullFramesAndLaysPlacedOnTop();
    void screenCapturePaths_data();
    void screenCapturePaths();
    void jsonRoundTrip();
    void jsonReadsLeniently();
};

void TestPlaylistLayer::clampNormKeepsRectInFrame_data()
{
    QTest::addColumn<QRectF>("in");
    QTest::addColumn<QRectF>("out");
    // The size is kept and the position gives way: 0.9 + 0.5 would pass the right edge, so x
    // becomes 1 - 0.5 = 0.5.
    QTest::newRow("pushed back in") << QRectF(0.9, 0.9, 0.5, 0.5) << QRectF(0.5, 0.5, 0.5, 0.5);
    // Sizes are held between 0.04 and 1. A height of 2 becomes 1, which leaves 0 as the sole y
    // that fits.
    QTest::newRow("min and max size") << QRectF(0.2, 0.3, 0.01, 2) << QRectF(0.2, 0, 0.04, 1);
    // A negative width is turned round before clamping: from 0.6 going back 0.4 is the span 0.2 to
    // 0.6.
    QTest::newRow("negative width") << QRectF(0.6, 0.1, -0.4, 0.2) << QRectF(0.2, 0.1, 0.4, 0.2);
    QTest::newRow("negative position") << QRectF(-0.5, -1, 0.5, 0.5) << QRectF(0, 0, 0.5, 0.5);
    // Values that are not finite count as 0, so the infinite height ends at the minimum 0.04 and
    // not at the maximum 1.
    QTest::newRow("not a number") << QRectF(qQNaN(), 0.1, 0.5, qInf()) << QRectF(0, 0.1, 0.5, 0.04);
}

void TestPlaylistLayer::clampNormKeepsRectInFrame()
{
    QFETCH(QRectF, in);
    QFETCH(QRectF, out);
    QCOMPARE(clampNorm(in), out);
}

void TestPlaylistLayer::stateAtFollowsSmoothstep_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("opacity");
    QTest::newRow("before the first key") << -1.0 << 0.5 << 0.0;
    QTest::newRow("first key") << 0.0 << 0.5 << 0.0;
    // A quarter of the way between the keys, u = 0.25, smoothstep gives 3u² - 2u³ = 0.1875 -
    // 0.03125 = 0.15625. That is the opacity, and the scale is 0.5 + 0.5 * 0.15625 = 0.578125.
    QTest::newRow("quarter") << 0.5 << 0.578125 << 0.15625;
    QTest::newRow("middle") << 1.0 << 0.75 << 0.5;
    QTest::newRow("last key") << 2.0 << 1.0 << 1.0;
    QTest::newRow("after the last key") << 9.0 << 1.0 << 1.0;
}

void TestPlaylistLayer::stateAtFollowsSmoothstep()
{
    QFETCH(double, t);
    QFETCH(double, scale);
    QFETCH(double, opacity);
    Transform transform = placedAt(QRectF(0.25, 0.25, 0.5, 0.5));
    transform.keyframes = {key(0, 0.5, 0), key(2, 1, 1)};
    const LayerState state = stateAt(transform, t);
    QCOMPARE(state.opacity, opacity);
    QCOMPARE(state.rect.width(), 0.5 * scale);
    // Scaling works about the rectangle's centre, so without an offset the centre stays put at
    // every scale.
    QCOMPARE(state.rect.center(), QPointF(0.5, 0.5));
}

void TestPlaylistLayer::stateAtWithoutKeyframes()
{
    Transform transform = placedAt(QRectF(0.1, 0.2, 0.3, 0.4));
    QCOMPARE(stateAt(transform, 5).rect, QRectF(0.1, 0.2, 0.3, 0.4));
    QCOMPARE(stateAt(transform, 5).opacity, 1.0);
    // A disabled transform ignores its keyframes: the opacity stays 1 instead of 0.2 and the
    // rectangle is not halved.
    transform.enabled = false;
    transform.keyframes = {key(0, 0.5, 0.2)};
    QCOMPARE(stateAt(transform, 5).rect, QRectF(0.1, 0.2, 0.3, 0.4));
    QCOMPARE(stateAt(transform, 5).opacity, 1.0);
}

void TestPlaylistLayer::stateAtMovesScalesAndClamps()
{
    // One key applies at every time; opacity is clamped; the rectangle may leave the frame.
    Transform transform = placedAt(QRectF(0.5, 0.5, 0.5, 0.5));
    // The centre (0.75, 0.75) moves by the offset to (1.0, 0.25), and scale 2 makes the sides 1.0,
    // so the corner lies at (0.5, -0.25). Opacity 1.7 is cut to 1.
    transform.keyframes = {key(3, 2, 1.7, QPointF(0.25, -0.5))};
    for (double t : {0.0, 3.0, 10.0}) {
        const LayerState state = stateAt(transform, t);
        QCOMPARE(state.rect, QRectF(0.5, -0.25, 1.0, 1.0));
        QCOMPARE(state.opacity, 1.0);
    }
    // Two keys at the same time never divide by zero.
    transform.keyframes = {key(1, 0.5, 0.2), key(1, 1, 0.8)};
    QCOMPARE(stateAt(transform, 0.5).opacity, 0.2);
    // Exactly at the shared time the first key still holds; the second takes over only after it.
    QCOMPARE(stateAt(transform, 1.0).opacity, 0.2);
    QCOMPARE(stateAt(transform, 1.5).opacity, 0.8);
    // A negative scale collapses the rectangle.
    transform.keyframes = {key(0, -1, 1)};
    QCOMPARE(stateAt(transform, 0).rect.size(), QSizeF(0, 0));
}

void TestPlaylistLayer::contentSize_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("size");
    QTest::newRow("disabled") << false << QRectF(0.25, 0.25, 0.5, 0.5) << QSize(101, 101) << QSize(101, 101);
    // Half of 101 is 50.5 pixels, and the part pixel counts as a whole one, giving 51.
    QTest::newRow("widened") << true << QRectF(0.25, 0.25, 0.5, 0.5) << QSize(101, 101) << QSize(51, 51);
    // In doubles 0.1 + 0.2 lies just above 0.3, so rounding up a right edge computed that way
    // would give 21 pixels. Such noise must not widen the result.
    QTest::newRow("exact") << true << QRectF(0.1, 0.3, 0.2, 0.7) << QSize(100, 10) << QSize(20, 7);
    QTest::newRow("at least one pixel") << true << QRectF(0, 0, 0.04, 0.04) << QSize(10, 10) << QSize(1, 1);
}

void TestPlaylistLayer::contentSize()
{
    QFETCH(bool, enabled);
    QFETCH(QRectF, rect);
    QFETCH(QSize, frame);
    QFETCH(QSize, size);
    Transform transform = placedAt(rect);
    transform.enabled = enabled;
    transform.keyframes = {key(0, 3, 1)}; // keyframe scaling is not included
    // The namespace has to be spelled out, because inside this slot the plain name finds the slot
    // itself.
    QCOMPARE(PlaylistLayer::contentSize(transform, frame), size);
}

void TestPlaylistLayer::placeDrawsIntoTheStateRectangle()
{
    const QImage red = solid(7, 3, qRgba(255, 0, 0, 255));
    // On 100 x 50 the rectangle covers x 50 to 75 and y 10 to 30. The probes below hit its inside,
    // then left, right and above it.
    const QImage framed = place(red, QSize(100, 50), placedAt(QRectF(0.5, 0.2, 0.25, 0.4)), 0.0);
    QCOMPARE(framed.size(), QSize(100, 50));
    QCOMPARE(framed.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(framed.pixel(60, 20), qRgba(255, 0, 0, 255));
    QCOMPARE(framed.pixel(40, 20), QRgb(0));
    QCOMPARE(framed.pixel(80, 20), QRgb(0));
    QCOMPARE(framed.pixel(60, 5), QRgb(0));

    Transform half = placedAt(QRectF(0, 0, 1, 1));
    half.keyframes = {key(0, 1, 0.5)};
    const QRgb faded = place(red, QSize(10, 10), half, 0.0).pixel(5, 5);
    // pixel() returns the stored premultiplied value, so red sinks together with alpha: 255 * 0.5
    // = 127.5, read as 127 or 128.
    QVERIFY(near(qAlpha(faded), 128) && near(qRed(faded), 128));
}

void TestPlaylistLayer::placeDrawsNothingWhenInvisible()
{
    const QImage red = solid(4, 4, qRgba(255, 0, 0, 255));
    const QImage empty = solid(10, 10, 0);
    Transform transform = placedAt(QRectF(0, 0, 1, 1));
    // An opacity of 0.001 is worth about a quarter of one 8-bit step, so nothing may be drawn.
    transform.keyframes = {key(0, 1, 0.001)};
    QCOMPARE(place(red, QSize(10, 10), transform, 0), empty);
    transform.keyframes = {key(0, 0, 1)};
    QCOMPARE(place(red, QSize(10, 10), transform, 0), empty);
    // A null picture still yields a transparent image of the full frame size, not a null one; the
    // comparison covers the size too.
    QCOMPARE(place(QImage(), QSize(10, 10), placedAt(QRectF(0, 0, 1, 1)), 0), empty);
}

void TestPlaylistLayer::composeUnplacedIsTheEffectAlone()
{
    const QImage a = solid(20, 20, qRgba(200, 0, 0, 255));
    const QImage b = solid(20, 20, qRgba(0, 0, 200, 255));
    RenderJob job;
    job.kind = RenderJob::Transition;
    job.effectId = "crossfade";
    job.progress = 0.5;
    // Starts as the opposite of the expected value, so the check proves that composeJob writes the
    // flag.
    bool placed = true;
    const QImage out = composeJob(job, a, Transform(), 0, b, Transform(), 0, QSize(20, 20), &placed);
    QVERIFY(!placed);
    QCOMPARE(out, BlockEffects::applyJob(job, a, b));
    // The flag may be left out.
    QCOMPARE(composeJob(RenderJob(), a, Transform(), 0, QImage(), Transform(), 0, QSize(20, 20)), a);
}

void TestPlaylistLayer::composePlacedIntroPlaysInsideTheRectangle()
{
    const QImage picture = solid(40, 40, qRgba(0, 255, 0, 255));
    RenderJob job;
    job.kind = RenderJob::Intro;
    job.effectId = "slide";
    job.progress = 0.5; // the content is shifted left by half its width
    bool placed = false;
    // The rectangle is x 40 to 80. Slid by half of its own 40 pixels, the picture remains at 40 to
    // 60; a slide measured on the whole frame would push it out of the rectangle.
    const QImage out = composeJob(job, picture, placedAt(QRectF(0.5, 0, 0.5, 1)), 0, QImage(),
                                  Transform(), 0, QSize(80, 40), &placed);
    QVERIFY(placed);
    QCOMPARE(out.size(), QSize(80, 40));
    QCOMPARE(out.pixel(45, 20), qRgba(0, 255, 0, 255)); // left half of the rectangle
    QCOMPARE(out.pixel(75, 20), QRgb(0));               // right half still empty
    QCOMPARE(out.pixel(20, 20), QRgb(0));               // outside the rectangle
}

void TestPlaylistLayer::composeTransitionWithPlacedPartner()
{
    // A (unplaced, smaller than the frame) is scaled to the frame; B is placed on the right half.
    const QImage a = solid(10, 5, qRgba(255, 0, 0, 255));
    const QImage b = solid(10, 10, qRgba(0, 0, 255, 255));
    RenderJob job;
    job.kind = RenderJob::Transition;
    job.effectId = "crossfade";
    job.progress = 1.0;
    bool placed = false;
    const QImage out = composeJob(job, a, Transform(), 0, b, placedAt(QRectF(0.5, 0, 0.5, 1)), 0,
                                  QSize(40, 20), &placed);
    QVERIFY(placed);
    QCOMPARE(out.size(), QSize(40, 20));
    QCOMPARE(out.pixel(30, 10), qRgba(0, 0, 255, 255));
    // At full progress A is gone, and B does not cover the left half, so that half is transparent.
    QCOMPARE(out.pixel(10, 10), QRgb(0));

    job.progress = 0.0;
    const QImage start = composeJob(job, a, Transform(), 0, b, placedAt(QRectF(0.5, 0, 0.5, 1)), 0,
                                    QSize(40, 20));
    QCOMPARE(start.pixel(10, 10), qRgba(255, 0, 0, 255));
    // The last pixel of the frame proves that the 10 x 5 picture was scaled up to all of 40 x 20.
    QCOMPARE(start.pixel(39, 19), qRgba(255, 0, 0, 255));
}

void TestPlaylistLayer::blendAveragesFullFramesAndLaysPlacedOnTop()
{
    QImage frame = solid(20, 10, qRgba(0, 0, 0, 255));
    const QImage red = solid(20, 10, qRgba(200, 0, 0, 255));
    const QImage blue = solid(20, 10, qRgba(0, 0, 100, 255));
    const QImage placedGreen = place(solid(2, 2, qRgba(0, 255, 0, 255)), QSize(20, 10),
                                     placedAt(QRectF(0, 0, 0.5, 1)), 0);
    {
        QPainter painter(&frame);
        // The null picture must not count in the average: two full frames give 200 / 2 = 100 red
        // and 100 / 2 = 50 blue, while a divisor of 3 would give about 67 and 33. The placed layer
        // is left out of the average and covers x 0 to 10 at full strength.
        blend(painter, {{red, false}, {QImage(), false}, {blue, false}, {placedGreen, true}});
        // blend has to hand the painter back with its default mode and opacity, or later drawing
        // by the caller would change.
        QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        QCOMPARE(painter.opacity(), 1.0);
    }
    const QRgb mixed = frame.pixel(15, 5);
    QVERIFY2(near(qRed(mixed), 100) && near(qBlue(mixed), 50) && qGreen(mixed) == 0,
             qPrintable(QString::number(mixed, 16)));
    QCOMPARE(frame.pixel(5, 5), qRgba(0, 255, 0, 255));

    // A single full-frame picture is drawn at full strength.
    QImage single = solid(20, 10, qRgba(0, 0, 0, 255));
    {
        QPainter painter(&single);
        blend(painter, {{red, false}});
    }
    QCOMPARE(single.pixel(3, 3), qRgba(200, 0, 0, 255));
}

void TestPlaylistLayer::screenCapturePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("capture");
    // Folder, name and suffix match in any letter case; this row and the next mix the cases. The
    // rejected rows each break one of the three conditions.
    QTest::newRow("recorder video") << "/home/u/captures/ScreenRecorder_1.MP4" << true;
    QTest::newRow("capture picture") << "/x/Captures/screencapture 2.png" << true;
    QTest::newRow("other name") << "/x/Captures/clip.mp4" << false;
    QTest::newRow("other folder") << "/x/Other/ScreenCapture.png" << false;
    QTest::newRow("other suffix") << "/x/Captures/ScreenCapture.jpg" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPlaylistLayer::screenCapturePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, capture);
    QCOMPARE(isScreenCaptureMediaPath(path), capture);
}

void TestPlaylistLayer::jsonRoundTrip()
{
    Transform transform = placedAt(QRectF(0.125, 0.25, 0.5, 0.375));
    transform.keyframes = {key(0, 0.5, 0, QPointF(0.1, -0.2)), key(2.5, 1.25, 0.75)};
    const QJsonObject json = toJson(transform);
    // These four fractions are exact in binary, so comparing them for equality is sound.
    QCOMPARE(json.value("rect").toArray(), QJsonArray({0.125, 0.25, 0.5, 0.375}));
    QCOMPARE(json.value("keyframes").toArray().at(0).toObject().value("dy").toDouble(), -0.2);

    // Going through text and not just the object also checks that values such as 0.1 survive being
    // printed and parsed.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Indented);
    const Transform back = fromJson(QJsonDocument::fromJson(text).object());
    QCOMPARE(back.enabled, true);
    QCOMPARE(back.rect, transform.rect);
    QCOMPARE(back.keyframes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(back.keyframes[i].t, transform.keyframes[i].t);
        QCOMPARE(back.keyframes[i].scale, transform.keyframes[i].scale);
        QCOMPARE(back.keyframes[i].opacity, transform.keyframes[i].opacity);
        QCOMPARE(back.keyframes[i].offset, transform.keyframes[i].offset);
    }
}

void TestPlaylistLayer::jsonReadsLeniently()
{
    const Transform empty = fromJson(QJsonObject());
    QCOMPARE(empty.enabled, false);
    QCOMPARE(empty.rect, QRectF(0, 0, 1, 1));
    QVERIFY(empty.keyframes.isEmpty());

    // A rectangle with fewer than four numbers is dropped whole for the full frame, not filled up
    // with zeros.
    const Transform shortRect = fromJson(QJsonObject{{"enabled", true}, {"rect", QJsonArray{0.1, 0.1}}});
    QCOMPARE(shortRect.enabled, true);
    QCOMPARE(shortRect.rect, QRectF(0, 0, 1, 1));

    // The string "yes" is not a boolean and reads as false. In the rectangle "x" reads as 0, then
    // the usual clamping gives x 0.5 and height 0.04.
    const Transform odd = fromJson(QJsonObject{
        {"enabled", "yes"},
        {"rect", QJsonArray{0.9, "x", 0.5, 0.01}},
        {"keyframes", QJsonArray{QJsonObject{{"t", 3}}, 7, QJsonObject{{"t", -2}, {"opacity", 0.5}}}}});
    QCOMPARE(odd.enabled, false);
    QCOMPARE(odd.rect, QRectF(0.5, 0, 0.5, 0.04));
    // The bare 7 is kept as a key with default values, and time -2 is raised to 0. Keys are sorted
    // by time, so the one written first, at 3, comes last.
    QCOMPARE(odd.keyframes.size(), 3);
    QCOMPARE(odd.keyframes[0].t, 0.0);
    QCOMPARE(odd.keyframes[2].t, 3.0);
    QCOMPARE(odd.keyframes[2].scale, 1.0);
    // Two keys now share time 0 and their order is left open, so either opacity is accepted.
    QVERIFY(odd.keyframes[0].opacity == 1.0 || odd.keyframes[0].opacity == 0.5);
}

QTEST_MAIN(TestPlaylistLayer)
#include "test_playlistlayer.moc"
