/*
 * Tests the organic monochrome animation in two outputs: flat pictures from renderFrame and
 * per-LED colours from render3DVolume. The helpers at the top build positions, textures and audio
 * levels, plus a second, double-precision calculation of the textured volume to compare against. A
 * test usually sets a texture override, renders, and checks ranges, equality or closeness instead
 * of stored pictures. The override and the worker limit are static state shared by all tests, so
 * cleanup() resets both after each run. A null override image selects the procedural look, while
 * std::nullopt brings back the animation's own icon.
 */
#include <QTest>

#include "animation/kinetic/kineticframe.h"
#include "animation/kinetic/organicmonochromeanimation.h"
#include "animation/raster/parallelrows.h"
#include "core/params/catalogue.h"

#include <QtMath>

#include <limits>

using namespace ilo;

namespace {

// The default-constructed frame stands for no sound. Tests that expect exact or bounded levels use
// it so that the audio gain does not lift them; a black texture, for example, must come out as
// exactly 8.
const AudioFrameData kSilence;

// A flat patch of 84 LEDs, x from 0 to 11 and y from 0 to 6. All have z = 0, so the patch has no
// depth.
QList<QVector3D> grid()
{
    QList<QVector3D> positions;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 7; ++y)
            positions.append(QVector3D(float(x), float(y), 0.0f));
    return positions;
}

QImage solidTexture(int width, int height, QRgb value)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(value);
    return image;
}

AudioFrameData levels(double low, double mid, double high)
{
    AudioFrameData audio;
    audio.low = low;
    audio.mid = mid;
    audio.high = high;
    return audio;
}

// Scatters count LEDs on whole coordinates, with x and y in 0..width and z in 0..depth, both ends
// included. The numbers come from a seeded generator, so a failing LED index can be found again in
// the next run. Points may coincide.
QList<QVector3D> cloud(int count, int width, int depth, quint32 seed)
{
    QList<QVector3D> list;
    quint32 state = seed;
    const auto next = [&state](int range) {
        // The unsigned state wraps modulo 2^32, which is well defined. The lowest 8 bits of such a
        // generator repeat after short periods, so they are shifted away before the remainder is
        // taken.
        state = state * 1664525u + 1013904223u;
        return float(int((state >> 8) % quint32(range + 1)));
    };
    for (int i = 0; i < count; ++i)
        list.append(QVector3D(next(width), next(width), next(depth)));
    return list;
}

// The bilinear grey of the texture at (u, v) clamped to 0..1, edges repeated, in double.
int referenceGrey(const QImage &image, double u, double v)
{
    const int width = image.width();
    const int height = image.height();
    // NaN needs its own test because std::clamp hands it back unchanged, and converting NaN to int
    // below is undefined.
    u = std::isnan(u) ? 0.0 : std::clamp(u, 0.0, 1.0);
    v = std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
    const auto pixel = [&image, width, height](int x, int y) {
        // The far neighbour may lie one past the last texel, so the index is held at the edge.
        // With width 97 and u = 1, x0 is 96 and x0 + 1 = 97 reads column 96 again.
        return qGray(image.pixel(std::min(x, width - 1), std::min(y, height - 1)));
    };
    // Texture coordinate 0 is the first texel and 1 the last. With width 8, u = 0.5 gives 3.5,
    // halfway between texels 3 and 4. A width of 1 still uses a factor of 1, so x0 can reach 1 and
    // relies on the index limit in pixel().
    const double fx = u * std::max(1, width - 1);
    const double fy = v * std::max(1, height - 1);
    const int x0 = int(fx);
    const int y0 = int(fy);
    const double wx = fx - x0;
    const double wy = fy - y0;
    const double top = pixel(x0, y0) + (pixel(x0 + 1, y0) - pixel(x0, y0)) * wx;
    const double bottom = pixel(x0, y0 + 1) + (pixel(x0 + 1, y0 + 1) - pixel(x0, y0 + 1)) * wx;
    // The grey is truncated, not rounded: 127.9 becomes 127.
    return int(std::clamp(top + (bottom - top) * wy, 0.0, 255.0));
}

// The textured volume as it was worked out in double precision, LED by LED.
QList<QColor> referenceVolume(const OrganicMonochromeSettings &settings, const QImage &texture,
                              const QList<QVector3D> &positions, double time,
                              const AudioFrameData &audio)
{
    // Time and gain come from the same kinetic helper for every LED, so they are worked out once.
    // Only the texture coordinates, the shimmer and the sampling are repeated in double precision
    // below.
    const kinetic::FieldTime ft = kinetic::fieldTime(settings.speedFactor, time, audio);
    const double T = ft.t + 0.1 * ft.phase;
    // Frequency and amplitude have lower limits, so a setting of 0 still leaves a slow, slight
    // movement.
    const double f = std::max(0.15, double(settings.frequency));
    const double amplitude = std::max(0.25, double(settings.amplitude));
    const double amount = 0.036 * amplitude;
    const double tau = T * f;
    // Capping the amplitude at 1.15 here keeps the zoom between about 0.937 and 1.063, so the
    // division by it further down can never meet zero. The warp amount has no such cap: at
    // amplitude 4 it is 0.144 of the texture's side.
    const double zoom = 1.0 + 0.055 * std::sin(0.175 * tau + 0.35) * std::min(1.15, amplitude);
    const double ox = 0.024 * std::sin(0.132 * tau);
    const double oy = 0.024 * std::cos(0.154 * tau);
    // Built from the whole cloud before the loop, because an LED's place on the face depends on
    // the extent of all positions.
    const kinetic::FaceProjection projection(positions, int(settings.direction));
    QList<QColor> colors;
    for (const QVector3D &position : positions) {
        double a = 0.0;
        double b = 0.0;
        projection.project(position, a, b);
        // Moves the projected range -1..1 to texture coordinates 0..1. A projection of (0, 0)
        // lands on 0.5, the middle of the texture.
        const double u = 0.5 + 0.5 * a;
        const double v = 0.5 + 0.5 * b;
        const double dx = std::cos(0.23 * tau + 3.0 * M_PI * u)
                          * std::sin(2.0 * M_PI * 2.25 * v + 0.68 * tau) * amount;
        const double dy = std::sin(0.29 * tau + 2.45 * M_PI * v)
                          * std::cos(2.0 * M_PI * 2.05 * u - 0.6 * tau) * amount;
        // Zooms about the centre 0.5 and then drifts by the offset. The result may leave 0..1;
        // referenceGrey() clamps it, so the edge texels are stretched outwards.
        const double su = 0.5 + (u + dx - 0.5) / zoom + ox;
        const double sv = 0.5 + (v + dy - 0.5) / zoom + oy;
        // The sine swings this between 0.86 and 1.00, so shimmer only ever darkens the sampled
        // grey.
        const double shimmer = 0.93 + 0.07 * std::sin(0.46 * T + 0.9 * u + 0.7 * v);
        // The limits apply before the gain: grey 0 becomes 8 and an unshimmered 255 becomes 252,
        // but a gain above 1 can still take the final byte past 252.
        const int level
            = std::clamp(kinetic::byteOf(referenceGrey(texture, su, sv) * shimmer), 8, 252);
        colors.append(kinetic::greyOf(kinetic::byteOf(ft.gain * level)));
    }
    return colors;
}

} // namespace

// Qt Test calls the private slots. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row and reads its columns with QFETCH, so column names and types
// must agree in both.
class TestKineticOrganic : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and returned early. Without it a texture override or a worker limit would leak into the next
    // test.
    void cleanup()
    {
        OrganicMonochromeAnimation::setReferenceTextureOverride(std::nullopt);
        setParallelRowsMaxThreads(0);
    }

    // The animation's own icon is shipped and serves as the texture.
    void iconIsTheTexture()
    {
        QVERIFY(!animationIconResourcePath(117).isEmpty());
        const QImage texture = OrganicMonochromeAnimation::referenceTexture();
        QVERIFY(!texture.isNull());
        QCOMPARE(texture.format(), QImage::Format_ARGB32);
    }

    // A uniform texture gives every position its grey, shimmered by at most 14 %.
    void uniformTextureVolume()
    {
        // With a single texel, warp, zoom and drift cannot change the sampled grey, which leaves
        // shimmer as the only variation: 200 * 0.86 = 172 up to 200.
        OrganicMonochromeAnimation::setReferenceTextureOverride(
            solidTexture(1, 1, qRgb(200, 200, 200)));
        OrganicMonochromeAnimation animation{OrganicMonochromeSettings()};
        QList<QColor> colors;
        animation.render3DVolume(grid(), colors, 4.0, kSilence);
        QCOMPARE(colors.size(), grid().size());
        for (const QColor &color : colors) {
            QVERIFY2(color.red() >= int(200 * 0.86) && color.red() <= 200,
                     qPrintable(QString::number(color.red())));
            QCOMPARE(color.green(), color.red());
            QCOMPARE(color.alpha(), 255);
        }
    }

    // A texture of grey 0 is held at the level floor 8; a white one at the ceiling 252 before
    // the audio gain, which then may lift it.
    void volumeLevelsStayWithinTheirRange()
    {
        OrganicMonochromeAnimation animation{OrganicMonochromeSettings()};
        QList<QColor> colors;
        OrganicMonochromeAnimation::setReferenceTextureOverride(solidTexture(3, 3, qRgb(0, 0, 0)));
        animation.render3DVolume(grid(), colors, 1.0, kSilence);
        for (const QColor &color : colors)
            QCOMPARE(color.red(), 8);
        OrganicMonochromeAnimation::setReferenceTextureOverride(
            solidTexture(3, 3, qRgb(255, 255, 255)));
        animation.render3DVolume(grid(), colors, 1.0, kSilence);
        for (const QColor &color : colors)
            QVERIFY(color.red() <= 252 && color.red() >= 219);
        // Even the darkest LED, at 219, has to reach 255, so full audio must give a gain of about
        // 1.16 or more.
        animation.render3DVolume(grid(), colors, 1.0, {1.0, 1.0, 1.0});
        for (const QColor &color : colors)
            QCOMPARE(color.red(), 255);
    }

    // Without the texture the procedural look stands in: levels within 8..252 in the volume,
    // different from the texture's picture, and the picture is fully opaque.
    void proceduralFallback()
    {
        OrganicMonochromeAnimation animation{OrganicMonochromeSettings()};
        // Must be rendered before the override is set. The same animation object is used for both
        // pictures, so the texture has to be looked up when rendering, not when constructing.
        const QImage textured = animation.renderFrame(QSize(120, 80), 2.0, 1.0, kSilence);
        OrganicMonochromeAnimation::setReferenceTextureOverride(QImage());
        QVERIFY(OrganicMonochromeAnimation::referenceTexture().isNull());
        const QImage procedural = animation.renderFrame(QSize(120, 80), 2.0, 1.0, kSilence);
        QCOMPARE(procedural.size(), QSize(120, 80));
        QVERIFY(procedural != textured);
        for (int y = 0; y < procedural.height(); ++y)
            for (int x = 0; x < procedural.width(); ++x)
                QCOMPARE(qAlpha(procedural.pixel(x, y)), 255);

        QList<QColor> colors;
        animation.render3DVolume(grid(), colors, 2.0, kSilence);
        // Guards against a flat fill, which would pass the range check on its own.
        bool varied = false;
        for (const QColor &color : colors) {
            QVERIFY(color.red() >= 8 && color.red() <= 252);
            varied = varied || color != colors.first();
        }
        QVERIFY(varied);

        // The same frame twice, and with one worker or several.
        setParallelRowsMaxThreads(1);
        QCOMPARE(animation.renderFrame(QSize(120, 80), 2.0, 1.0, kSilence), procedural);
    }

    // With scale 0 every pixel has level 26 and the overlays are invisible, with or without
    // the texture.
    void scaleZero_data()
    {
        QTest::addColumn<bool>("textured");
        QTest::newRow("texture") << true;
        QTest::newRow("procedural") << false;
    }
    void scaleZero()
    {
        QFETCH(bool, textured);
        if (!textured)
            OrganicMonochromeAnimation::setReferenceTextureOverride(QImage());
        OrganicMonochromeSettings settings;
        // The two end colours differ, so a level other than 26 would show up in the pixels. The
        // audio is not silent either, which checks that sound cannot shift the level at scale 0.
        settings.lowColor = QColor(0, 0, 0);
        settings.highColor = QColor(255, 0, 255);
        OrganicMonochromeAnimation animation(settings);
        const QImage image = animation.renderFrame(QSize(64, 48), 3.0, 0.0, {0.5, 0.5, 0.5});
        const QRgb expected = IAnimation::kineticShade(settings.lowColor, settings.highColor, 26,
                                                        255);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixel(x, y), expected);
    }

    // Positions that coincide, or an unknown face, all sample the middle of the texture.
    void volumeCentre_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("coincide");
        QTest::newRow("coinciding") << 4 << true;
        QTest::newRow("face 7") << 7 << false;
        QTest::newRow("face -1") << -1 << false;
    }
    void volumeCentre()
    {
        QFETCH(int, direction);
        QFETCH(bool, coincide);
        OrganicMonochromeSettings settings;
        settings.direction = FaceDirection(direction);
        OrganicMonochromeAnimation animation(settings);
        // Six LEDs on one point give the projection no extent to scale by. The unknown faces use
        // the spread-out grid instead, so there the equal colours must come from the face and not
        // from the positions.
        const QList<QVector3D> positions = coincide ? QList<QVector3D>(6, QVector3D(1, 2, 3))
                                                    : grid();
        // Starts with a wrong size and wrong colours on purpose: the call has to replace the
        // list's contents and match its size to the positions.
        QList<QColor> colors(2, QColor(Qt::red));
        animation.render3DVolume(positions, colors, 5.0, kSilence);
        QCOMPARE(colors.size(), positions.size());
        for (const QColor &color : colors)
            QCOMPARE(color, colors.first());

        // With no positions the call must leave the caller's list as it was, not clear it.
        QList<QColor> untouched(2, QColor(Qt::red));
        animation.render3DVolume({}, untouched, 5.0, kSilence);
        QCOMPARE(untouched, QList<QColor>(2, QColor(Qt::red)));
    }

    // The grain follows trunc(980 t): equal times give equal pictures, and it moves with time.
    void grainFollowsTime()
    {
        // A uniform texture keeps the texture's own movement out of the comparison.
        OrganicMonochromeAnimation::setReferenceTextureOverride(
            solidTexture(4, 4, qRgb(128, 128, 128)));
        OrganicMonochromeAnimation animation{OrganicMonochromeSettings()};
        const QImage a = animation.renderFrame(QSize(32, 32), 1.0, 1.0, kSilence);
        QCOMPARE(animation.renderFrame(QSize(32, 32), 1.0, 1.0, kSilence), a);
        // trunc(980 * 1.0) is 980 and trunc(980 * 1.01) is 989, so the two times fall on different
        // grain steps.
        QVERIFY(animation.renderFrame(QSize(32, 32), 1.01, 1.0, kSilence) != a);
    }

    // A texture one texel wide or high is sampled as if its single column or row were
    // repeated: the LEDs on the edges of the cloud, whose texture coordinates are clamped to 1,
    // take the last texel and nothing beyond it.
    void volumeThinTexture_data()
    {
        QTest::addColumn<bool>("oneWide");
        QTest::addColumn<int>("direction");
        for (int direction = 0; direction < 6; ++direction) {
            QTest::addRow("1 x 8, face %d", direction) << true << direction;
            QTest::addRow("8 x 1, face %d", direction) << false << direction;
        }
    }
    void volumeThinTexture()
    {
        QFETCH(bool, oneWide);
        QFETCH(int, direction);
        const int length = 8;
        QImage thin(oneWide ? 1 : length, oneWide ? length : 1, QImage::Format_ARGB32);
        // The comparison texture holds the single row or column twice. Blending two equal texels
        // gives the same value, so it shows what the thin texture should yield without ever
        // reading past its edge.
        QImage doubled(oneWide ? 2 : length, oneWide ? length : 2, QImage::Format_ARGB32);
        for (int k = 0; k < length; ++k) {
            // Greys run from 20 to 230 in steps of 30, so taking a wrong texel is clearly visible
            // and nothing saturates.
            const int grey = 20 + 30 * k;
            const QRgb value = qRgb(grey, grey, grey);
            if (oneWide) {
                thin.setPixel(0, k, value);
                doubled.setPixel(0, k, value);
                doubled.setPixel(1, k, value);
            } else {
                thin.setPixel(k, 0, value);
                doubled.setPixel(k, 0, value);
                doubled.setPixel(k, 1, value);
            }
        }
        // A full cube of 729 LEDs has extent along all three axes, so each of the six faces gets
        // LEDs on its edges.
        QList<QVector3D> positions;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                for (int z = 0; z < 9; ++z)
                    positions.append(QVector3D(float(x), float(y), float(z)));
        OrganicMonochromeSettings settings;
        settings.direction = FaceDirection(direction);
        // A strong warp pushes many coordinates beyond 0..1, which is where the clamping matters.
        settings.amplitude = 4.0f;
        OrganicMonochromeAnimation animation(settings);
        for (const double time : {0.0, 1.3, 4.0, 7.7, 12.5, 30.2}) {
            QList<QColor> expected;
            // The override must be swapped before each of the two renders. Both go through the
            // same code with the same inputs, so the colours are compared exactly, without a
            // tolerance.
            OrganicMonochromeAnimation::setReferenceTextureOverride(doubled);
            animation.render3DVolume(positions, expected, time, kSilence);
            QList<QColor> colors;
            OrganicMonochromeAnimation::setReferenceTextureOverride(thin);
            animation.render3DVolume(positions, colors, time, kSilence);
            QCOMPARE(colors.size(), positions.size());
            for (int p = 0; p < positions.size(); ++p)
                QVERIFY2(colors[p] == expected[p],
                         qPrintable(QStringLiteral("time %1, LED %2: %3 instead of %4")
                                        .arg(time)
                                        .arg(p)
                                        .arg(colors[p].red())
                                        .arg(expected[p].red())));
        }
    }

    // The single-precision texture volume looks like the double-precision one: mean grey
    // difference at most 2 levels, 99.5 % of the LEDs within 12 levels.
    void volumeLooksLikeDoublePrecision_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("direction");
        QTest::addColumn<float>("amplitude");
        QTest::addColumn<float>("frequency");
        QTest::newRow("icon, top") << true << 4 << 1.0f << 1.0f;
        QTest::newRow("icon, front, strong") << true << 0 << 3.0f << 2.5f;
        QTest::newRow("icon, left") << true << 2 << 0.5f << 0.3f;
        QTest::newRow("rings, top") << false << 4 << 1.0f << 1.0f;
        QTest::newRow("rings, right, strong") << false << 3 << 4.0f << 3.0f;
    }
    void volumeLooksLikeDoublePrecision()
    {
        QFETCH(bool, icon);
        QFETCH(int, direction);
        QFETCH(float, amplitude);
        QFETCH(float, frequency);
        // Read while no override is set, so this is the icon the animation will use itself. The
        // reference calculation needs the same image.
        QImage texture = OrganicMonochromeAnimation::referenceTexture();
        if (!icon) {
            texture = QImage(97, 61, QImage::Format_ARGB32);
            for (int y = 0; y < texture.height(); ++y)
                for (int x = 0; x < texture.width(); ++x) {
                    // The rings get finer away from the corner, so there a tiny coordinate error
                    // can jump between dark and light. The unequal sides, 97 by 61, would also
                    // expose swapped width and height.
                    const int grey = int(127.5 + 127.5 * std::sin(0.05 * (x * x + y * y)));
                    texture.setPixel(x, y, qRgb(grey, grey, grey));
                }
            OrganicMonochromeAnimation::setReferenceTextureOverride(texture);
        }
        QVERIFY(!texture.isNull());
        OrganicMonochromeSettings settings;
        settings.direction = FaceDirection(direction);
        settings.amplitude = amplitude;
        settings.frequency = frequency;
        OrganicMonochromeAnimation animation(settings);
        const QList<QVector3D> positions = cloud(20000, 2000, 400, 11u);
        // The large times are the hard ones for single precision: near 12345.6 neighbouring float
        // values are already about 0.001 apart.
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio :
                 {levels(0, 0, 0), levels(0.5, 0.5, 0.5), levels(0.9, 0.2, 0.8)}) {
                QList<QColor> colors;
                animation.render3DVolume(positions, colors, time, audio);
                const QList<QColor> expected
                    = referenceVolume(settings, texture, positions, time, audio);
                QCOMPARE(colors.size(), expected.size());
                double total = 0.0;
                int far = 0;
                int worst = 0;
                for (int i = 0; i < colors.size(); ++i) {
                    QCOMPARE(colors[i].green(), colors[i].red());
                    const int d = std::abs(colors[i].red() - expected[i].red());
                    total += d;
                    worst = std::max(worst, d);
                    // The limit of 99.5 % lets 100 of the 20000 LEDs differ by more than 12
                    // levels, which leaves room for sharp edges in the texture. The mean limit
                    // still catches a small shift spread over all LEDs.
                    if (d > 12)
                        ++far;
                }
                const double mean = total / colors.size();
                const double within = 1.0 - double(far) / colors.size();
                const QByteArray what = QStringLiteral("time %1, low %2: mean %3, within %4, "
                                                       "worst %5")
                                            .arg(time)
                                            .arg(audio.low)
                                            .arg(mean)
                                            .arg(within)
                                            .arg(worst)
                                            .toUtf8();
                // Prints the measured differences for passing rows too, which helps when judging
                // how much margin the limits leave. The worst difference is reported but not
                // limited.
                if (qEnvironmentVariableIsSet("ILO_PRINT_VOLUME_DIFFERENCES"))
                    qInfo("%s", what.constData());
                QVERIFY2(mean <= 2.0, what.constData());
                QVERIFY2(within >= 0.995, what.constData());
            }
        }
    }

    // Degenerate settings and times: no crash, pictures of the requested size.
    void degenerate_data()
    {
        QTest::addColumn<bool>("textured");
        QTest::addColumn<double>("speed");
        QTest::addColumn<float>("amplitude");
        QTest::addColumn<float>("frequency");
        QTest::addColumn<double>("time");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        for (bool textured : {true, false}) {
            const char *kind = textured ? "texture" : "procedural";
            QTest::addRow("%s: NaN time", kind) << textured << 1.0 << 1.0f << 1.0f << nan;
            QTest::addRow("%s: inf speed", kind) << textured << inf << 1.0f << 1.0f << 2.0;
            // The grain step 980 * t becomes 9.8e17 here, far outside a 32-bit integer.
            QTest::addRow("%s: huge time", kind) << textured << 1.0 << 1.0f << 1.0f << 1e15;
            QTest::addRow("%s: zero wave", kind) << textured << 0.0 << 0.0f << 0.0f << 3.0;
            QTest::addRow("%s: NaN wave", kind)
                << textured << 1.0 << float(nan) << float(nan) << 3.0;
            // Combines time running backwards with a negative frequency; 1e30 is still a finite
            // float, but products of such values can overflow to infinity.
            QTest::addRow("%s: huge wave", kind) << textured << -1.0 << 1e30f << -1e30f << 3.0;
        }
    }
    void degenerate()
    {
        QFETCH(bool, textured);
        QFETCH(double, speed);
        QFETCH(float, amplitude);
        QFETCH(float, frequency);
        QFETCH(double, time);
        if (!textured)
            OrganicMonochromeAnimation::setReferenceTextureOverride(QImage());
        OrganicMonochromeSettings settings;
        settings.speedFactor = speed;
        settings.amplitude = amplitude;
        settings.frequency = frequency;
        OrganicMonochromeAnimation animation(settings);
        // Only sizes are checked, since these inputs have no meaningful picture to compare with.
        QCOMPARE(animation.renderFrame(QSize(40, 30), time, 1.0, kSilence).size(), QSize(40, 30));
        // An empty size must give a null image, whatever the time and settings are.
        QVERIFY(animation.renderFrame(QSize(0, 0), time, 1.0, kSilence).isNull());
        QList<QColor> colors;
        animation.render3DVolume(grid(), colors, time, {0.3, 0.3, 0.3});
        QCOMPARE(colors.size(), grid().size());
    }
};

// The guiless main creates no GUI application, so the test runs without a display; drawing into
// QImage needs none. The moc output is included at the end because the Q_OBJECT class is defined
// in this source file and must be complete before it.
QTEST_GUILESS_MAIN(TestKineticOrganic)
#include "test_kinetic_organic.moc"
