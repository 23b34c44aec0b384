#include <QtTest>

#include "animation/kinetic/organicmonochromeanimation.h"
#include "animation/parallelrows.h"
#include "core/params/catalogue.h"

#include <limits>

using namespace ilo;

namespace {

const AudioFrameData kSilence;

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

} // namespace

class TestKineticOrganic : public QObject
{
    Q_OBJECT
private slots:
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
        animation.render3DVolume(grid(), colors, 1.0, {1.0, 1.0, 1.0});
        for (const QColor &color : colors)
            QCOMPARE(color.red(), 255);
    }

    // Without the texture the procedural look stands in: levels within 8..252 in the volume,
    // different from the texture's picture, and the picture is fully opaque.
    void proceduralFallback()
    {
        OrganicMonochromeAnimation animation{OrganicMonochromeSettings()};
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
        const QList<QVector3D> positions = coincide ? QList<QVector3D>(6, QVector3D(1, 2, 3))
                                                    : grid();
        QList<QColor> colors(2, QColor(Qt::red));
        animation.render3DVolume(positions, colors, 5.0, kSilence);
        QCOMPARE(colors.size(), positions.size());
        for (const QColor &color : colors)
            QCOMPARE(color, colors.first());

        QList<QColor> untouched(2, QColor(Qt::red));
        animation.render3DVolume({}, untouched, 5.0, kSilence);
        QCOMPARE(untouched, QList<QColor>(2, QColor(Qt::red)));
    }

    // The grain follows trunc(980 t): equal times give equal pictures, and it moves with time.
    void grainFollowsTime()
    {
        OrganicMonochromeAnimation::setReferenceTextureOverride(
            solidTexture(4, 4, qRgb(128, 128, 128)));
        OrganicMonochromeAnimation animation{OrganicMonochromeSettings()};
        const QImage a = animation.renderFrame(QSize(32, 32), 1.0, 1.0, kSilence);
        QCOMPARE(animation.renderFrame(QSize(32, 32), 1.0, 1.0, kSilence), a);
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
        QImage doubled(oneWide ? 2 : length, oneWide ? length : 2, QImage::Format_ARGB32);
        for (int k = 0; k < length; ++k) {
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
        QList<QVector3D> positions;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                for (int z = 0; z < 9; ++z)
                    positions.append(QVector3D(float(x), float(y), float(z)));
        OrganicMonochromeSettings settings;
        settings.direction = FaceDirection(direction);
        settings.amplitude = 4.0f;
        OrganicMonochromeAnimation animation(settings);
        for (const double time : {0.0, 1.3, 4.0, 7.7, 12.5, 30.2}) {
            QList<QColor> expected;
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
            QTest::addRow("%s: huge time", kind) << textured << 1.0 << 1.0f << 1.0f << 1e15;
            QTest::addRow("%s: zero wave", kind) << textured << 0.0 << 0.0f << 0.0f << 3.0;
            QTest::addRow("%s: NaN wave", kind)
                << textured << 1.0 << float(nan) << float(nan) << 3.0;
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
        QCOMPARE(animation.renderFrame(QSize(40, 30), time, 1.0, kSilence).size(), QSize(40, 30));
        QVERIFY(animation.renderFrame(QSize(0, 0), time, 1.0, kSilence).isNull());
        QList<QColor> colors;
        animation.render3DVolume(grid(), colors, time, {0.3, 0.3, 0.3});
        QCOMPARE(colors.size(), grid().size());
    }
};

QTEST_GUILESS_MAIN(TestKineticOrganic)
#include "test_kinetic_organic.moc"
