// The gradient colour table and source-over arithmetic of Qt's raster engine (gradienttables.h)
// against QPainter's own, and the types that fill gradients through them, Starbust and Vibrant
// CloudSpace, against the QPainter drawing they replace, kept here as the reference: a viewer
// must not tell them apart (lookalike.h), at three sizes, several times, with and without audio
// levels and at two opacities.

#include <QTest>

#include "animation/geometric/animationcolour.h"
#include "animation/geometric/starburstanimation.h"
#include "animation/geometric/vibrantcloudspaceanimation.h"
#include "animation/raster/gradienttables.h"
#include "lookalike.h"
#include "pairtable.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using ilo::AudioFrameData;
using namespace lookalike;
using namespace pairtable;

// ---------------------------------------------------------------------------------------------
// The former drawing code.

namespace oldstarburst {

using namespace ilo::anim;
// The background goes in at full strength and scale reaches the picture solely through the ray
// colour's alpha, so a lower scale fades the rays and leaves the background alone. The result then
// comes from one of two branches: hard-edged pies without blur, or a conical gradient with blur.
QImage render(const ilo::StarbustSettings &m_settings, QSize size, double time, double scale,
             const AudioFrameData &audio)
{
    QImage image = newFrame(size);
    image.fill(m_settings.bgColor);
    if (image.isNull())
        return image;

    const AudioFrameData levels = saneLevels(audio);
    const double low = levels.low;
    const double mid = levels.mid;
    const double high = levels.high;
    // Used by the pie branch alone, where low = 1 enlarges the pies by 30 percent.
    const double sizeBoost = 1.0 + 0.3 * low;
    // In degrees and growing without wrapping, because the whole turns are counted below. A time
    // of 2 and a gSpeed of 0.5 give 60 degrees.
    const double rotation = time * 60.0 * m_settings.gSpeed;

    QColor colour = m_settings.color1;
    if (m_settings.randomize) {
        // The seed depends on the number of whole turns, so the frames of one turn share a colour
        // without any state being kept: rotations from 720 up to 1080 all belong to turn 2.
        const int turn = floorToInt(rotation / 360.0);
        QRandomGenerator random(seedOf(turn, 2654u));
        // Value, saturation and hue must be drawn in this order, since swapping the calls gives
        // other colours for the same seed. The upper bound is exclusive, so value and saturation
        // lie in 180 to 255.
        const int value = random.bounded(180, 256);
        const int saturation = random.bounded(180, 256);
        const int hue = random.bounded(360);
        colour = QColor::fromHsv(hue, saturation, value, 255);
    }
    applyAudioTint(colour, time, mid, high);
    // Set after the colour is final, because it replaces whatever alpha color1 brought along.
    colour.setAlphaF(unitAlpha(scale));

    const double width = image.width();
    const double height = image.height();
    const QPointF centre(width / 2.0 + m_settings.posX, height / 2.0 + m_settings.posY);

    // The lower limit of 1 keeps the divisions by n here and below defined.
    const int n = std::clamp(m_settings.count, 1, StarburstAnimation::kMaxRays);
    const double sector = 360.0 / n;
    double share = m_settings.whiteRatio;
    // A whiteRatio of 0.5 with low = 0.5 gives a share of 0.6. With 12 rays the sector is 30
    // degrees and each ray then spans 18.
    if (low > 0.2)
        share = std::min(0.95, m_settings.whiteRatio + 0.2 * low);
    share = bounded(share, 0.05, 0.95);
    const double rayAngle = share * sector;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    if (m_settings.blurRadius <= 0) {
        // The radius is the picture's whole diagonal, twice what a centred star needs, which
        // leaves room for posX and posY. At 300 x 400 it is 500 pixels, while the corners are 250
        // from the middle.
        const double diameter = 2.0 * std::hypot(width, height) * sizeBoost;
        const QRectF pieRect(centre.x() - diameter / 2.0, centre.y() - diameter / 2.0, diameter,
                             diameter);
        painter.setBrush(colour);
        // drawPie takes angles in sixteenths of a degree, so a ray of 15 degrees has a span of
        // 240.
        const int span = toInt(rayAngle * 16.0);
        for (int i = 0; i < n; ++i)
            painter.drawPie(pieRect, toInt((i * sector + rotation) * 16.0), span);
        return image;
    }

    // Conical gradients take their start angle modulo 360 degrees.
    QConicalGradient gradient(centre, std::isfinite(rotation) ? std::fmod(rotation, 360.0) : 0.0);
    // Same colour with zero alpha, so the edges of a ray fade in opacity and not in hue.
    QColor clear = colour;
    clear.setAlpha(0);
    const double unit = 1.0 / n;
    const double widthShare = share * unit;
    // Positions run from 0 to 1 around the circle, so this is a fraction of a full turn. With 10
    // rays and a blurRadius of 40 it is 0.02, and low = 1 widens it to 0.03.
    const double soft = (m_settings.blurRadius / 100.0) * unit * 0.5 * (1.0 + 0.5 * low);
    // A later stop at a position that already holds one replaces its colour, as
    // QGradient::setColorAt does; the map keeps that rule without its quadratic insertion.
    std::map<double, QColor> stops;
    auto addStop = [&stops](double position, const QColor &stopColour) {
        stops[bounded(position, 0.0, 1.0)] = stopColour;
    };
    for (int i = 0; i < n; ++i) {
        const double s = std::max(0.0, i * unit);
        const double e = std::min(1.0, s + widthShare);
        // The order of these calls decides who wins at a shared position. For the first ray s -
        // soft is negative and is bounded to 0, where the next call puts the full colour over the
        // clear one.
        addStop(s - soft, clear);
        addStop(s, colour);
        addStop(e, colour);
        addStop(e + soft, clear);
    }
    // The map hands the stops over in ascending order, which setStops requires. Wide blurs need
    // this: with 10 rays, a share of 0.9 and soft = 0.02, one ray ends its fade at 0.11, after the
    // next has begun its own at 0.08.
    QGradientStops gradientStops;
    gradientStops.reserve(qsizetype(stops.size()));
    for (const auto &[position, stopColour] : stops)
        gradientStops.append({position, stopColour});
    gradient.setStops(gradientStops);
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace oldstarburst

namespace oldcloudspace {

using namespace ilo::anim;
// Each cloud is computed from its index, the time and the audio levels alone, with no state
// between frames, so any moment can be drawn on its own and compared.
QImage render(const ilo::VibrantCloudSpaceSettings &m_settings, QSize size, double rawTime, double scale,
             const AudioFrameData &rawAudio)
{
    QImage image = newFrame(size);
    if (image.isNull())
        return image;
    const AudioFrameData audio = saneLevels(rawAudio);
    const double t = saneTime(rawTime);
    const double W = image.width();
    const double H = image.height();
    const double T = m_settings.animationSpeed * t;
    const double k = heightUnit(image.height(), 600.0);

    QPainter painter(&image);
    fillDiagonalGradient(painter, image.rect(), m_settings.bgColor1, m_settings.bgColor2);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    painter.setPen(Qt::NoPen);

    const double focal = m_settings.focalLength;
    const double farEnd = m_settings.cloud_x_max;
    // The viewer sits at z = -focal, so clouds travel another 200 units past that plane before
    // they start again. Those behind it are skipped in the loop.
    const double nearEnd = -focal - 200.0;
    const double range = farEnd - nearEnd;
    // Without a positive range there are no clouds, which also protects the division and the fmod
    // by range.
    const int clouds = range > 0.0 ? objectCount(m_settings.numClouds) : 0;
    for (int i = 0; i < clouds; ++i) {
        // Seeded by the index alone, so a cloud keeps its speed factor and starting offset for
        // good. What may change from pass to pass comes from the second generator below.
        QRandomGenerator motion(seedOf(i, 7777u));
        const double factor = 100.0 + 50.0 * motion.generateDouble();
        const double travel =
            m_settings.cloudSpeed * T * factor * (1.0 + 4.0 * audio.high) * 1.5;
        const double offset = motion.generateDouble() * range;
        if (!std::isfinite(travel + offset))
            continue;
        // With farEnd = 1000, range = 1500 and a sum of 3200, the cloud is in pass 2 with 200
        // travelled, so z = 800. The pass number changes just when z jumps back to the far end, so
        // the new look appears there and not in mid-flight.
        const int pass = floorToInt((travel + offset) / range);
        const double z = farEnd - std::fmod(travel + offset, range);

        QRandomGenerator look(quint32(i) * 123u + quint32(pass) * 999u);
        const double x = m_settings.cloud_y_min
            + look.generateDouble() * (m_settings.cloud_y_max - m_settings.cloud_y_min);
        const double y = m_settings.cloud_z_min
            + look.generateDouble() * (m_settings.cloud_z_max - m_settings.cloud_z_min);
        const double cloudSize = 150.0 + 150.0 * look.generateDouble();
        const double opacity = 0.5 + 0.5 * look.generateDouble();
        // The colour draws come last, so switching dynamic colours off leaves the positions, sizes
        // and opacities of the clouds unchanged.
        QColor centreColour = m_settings.cloudColor1;
        if (m_settings.useDynamicCloudColor) {
            const int value = 200 + look.bounded(55);
            const int saturation = 150 + look.bounded(105);
            centreColour = QColor::fromHsv(look.bounded(360), saturation, value, 255);
        }

        // Drops clouds at or behind the viewer before the division, where the perspective factor
        // would be infinite or negative.
        if (focal + z <= 0.000001)
            continue;
        // With focal = 300, a cloud at z = 300 is drawn at half size and one at z = -150 at double
        // size.
        const double p = focal / (focal + z);
        const QPointF point(W / 2.0 + x * p, H / 2.0 + y * p);
        // Accepts centres up to one picture size outside each edge, as a large cloud may still
        // reach in. Written as a negated test so that a NaN coordinate is skipped too.
        if (!(point.x() >= -W && point.x() <= 2.0 * W && point.y() >= -H
              && point.y() <= 2.0 * H))
            continue;
        const double r = cloudSize * p * (1.0 + 0.5 * audio.low) * k;
        if (!(r >= 1.0) || !std::isfinite(r))
            continue;

        applyAudioTint(centreColour, t, audio.mid, audio.high);
        // The gradient ends at r / 2, inside the ellipse drawn below, and its last stop is clear.
        // For r = 100 the colour fades out at 50 while the ellipse reaches 100 across and 60 down,
        // so its outline never shows.
        QRadialGradient gradient(point, r / 2.0);
        QColor inner = centreColour;
        inner.setAlphaF(unitAlpha(opacity * scale));
        gradient.setColorAt(0.0, inner);
        if (m_settings.useDynamicCloudColor) {
            QColor clear = centreColour;
            clear.setAlpha(0);
            gradient.setColorAt(1.0, clear);
        } else {
            QColor rim = m_settings.cloudColor2;
            // Above this level the rim takes its hue from the time, keeping its own saturation,
            // value and alpha.
            if (audio.mid > 0.05) {
                int h, s, v, a;
                rim.getHsv(&h, &s, &v, &a);
                rim.setHsv(timeHue(t), s, v, a);
            }
            QColor halfRim = rim;
            // Half the centre's opacity: 0.8 at a scale of 0.5 gives 0.2 here against 0.4 in the
            // middle.
            halfRim.setAlphaF(unitAlpha(opacity / 2.0 * scale));
            QColor clear = rim;
            clear.setAlpha(0);
            gradient.setColorAt(0.7, halfRim);
            gradient.setColorAt(1.0, clear);
        }
        painter.setBrush(gradient);
        painter.drawEllipse(point, r, 0.6 * r);
    }
    painter.restore();
    return image;
}

} // namespace oldcloudspace

// ---------------------------------------------------------------------------------------------

Pair pairFor(const QString &name)
{
    // The names must match the first column of the data rows exactly.
    if (name == "starbust")
        return freshPairOf<StarburstAnimation>(ilo::StarbustSettings(), &oldstarburst::render);
    if (name == "starbust turning colours") {
        ilo::StarbustSettings settings;
        settings.randomize = true;
        settings.count = 7;
        // A blur above 0 selects the conical gradient branch, here with its centre moved off the
        // middle.
        settings.blurRadius = 40;
        settings.posX = 30.0;
        settings.posY = -12.5;
        settings.bgColor = QColor(20, 40, 90);
        return freshPairOf<StarburstAnimation>(settings, &oldstarburst::render);
    }
    if (name == "cloudspace")
        return freshPairOf<VibrantCloudSpaceAnimation>(ilo::VibrantCloudSpaceSettings(),
                                                  &oldcloudspace::render);
    if (name == "cloudspace fixed colours") {
        ilo::VibrantCloudSpaceSettings settings;
        // Selects the three-stop gradient with the cloudColor2 rim, which dynamic colours bypass.
        settings.useDynamicCloudColor = false;
        settings.numClouds = 60;
        return freshPairOf<VibrantCloudSpaceAnimation>(settings, &oldcloudspace::render);
    }
    // An unknown name ends here, and the QVERIFY in picturesLookTheSame fails on the empty pair.
    return Pair{};
}

// Qt Test runs the private slots as tests and feeds picturesLookTheSame from the slot with the
// _data suffix. The class is declared in a source file, so the moc output has to be included at
// the end.
class TestGradientTablesLookalike : public QObject
{
    Q_OBJECT

private slots:
    void picturesLookTheSame_data();
    void picturesLookTheSame();
    void gradientTableIsQtsOwn();
    void translucentCloudSpaceBackground();
};

void TestGradientTablesLookalike::picturesLookTheSame_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("identical");
    QTest::newRow("Starbust") << "starbust" << false;
    QTest::newRow("Starbust, turning colours, off centre") << "starbust turning colours" << false;
    QTest::newRow("Vibrant CloudSpace") << "cloudspace" << false;
    QTest::newRow("Vibrant CloudSpace, fixed colours") << "cloudspace fixed colours" << false;
}

// Two sizes, four times, three audio levels and two opacities; and two moments at 1920 x 1080.
void TestGradientTablesLookalike::picturesLookTheSame()
{
    QFETCH(QString, type);
    QFETCH(bool, identical);
    Pair pair = pairFor(type);
    QVERIFY(pair.now && pair.before);
    pair.identical = identical;
    pairLooksAsBeforeThroughout(pair);
}

// The table the painted gradients use is the one QPainter fills from: a gradient drawn over a
// strip by QPainter matches the table entry by entry where the strip's pixels hit the entries.
void TestGradientTablesLookalike::gradientTableIsQtsOwn()
{
    // The stops at 0.3 and 0.31 are only about ten entries apart in a table of 1024, which checks
    // a steep change, and the differing alphas check the premultiplying.
    const QGradientStops stops{{0.0, QColor(255, 0, 0, 0)},
                               {0.3, QColor(20, 200, 90, 255)},
                               {0.31, QColor(0, 0, 255, 128)},
                               {1.0, QColor(255, 255, 255, 10)}};
    const std::vector<QRgb> table = ilo::gradientTable(stops);
    QCOMPARE(int(table.size()), ilo::kGradientTableSize);
    // Entries are premultiplied, so the fully transparent red at the start becomes plain zero.
    QCOMPARE(table.front(), qPremultiply(QColor(255, 0, 0, 0).rgba()));
    QCOMPARE(qAlpha(table.back()), 10);
    // Qt's radial gradient of radius 1023 picks entry d for a pixel centre d away.
    QImage strip(1024, 1, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    // Centred on the middle of the first pixel, so that pixel i lies exactly i away.
    QRadialGradient radial(QPointF(0.5, 0.5), 1023.0);
    radial.setStops(stops);
    {
        QPainter painter(&strip);
        // Source mode writes the gradient's values unblended, alpha included, so they can be
        // compared with the table directly.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(strip.rect(), radial);
    }
    const auto *pixels = reinterpret_cast<const QRgb *>(strip.constBits());
    int differing = 0;
    for (int i = 0; i < 1024; ++i)
        differing += pixels[i] != table[size_t(i)] ? 1 : 0;
    // Counts unequal entries whatever the size of the difference, and tolerates four of the 1024.
    QVERIFY2(differing <= 4, QByteArray::number(differing).constData());
    // Qt's source-over arithmetic.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    // A partly transparent source, an empty one that must leave the destination as it was, and one
    // just short of opaque.
    for (const QRgb src : {qPremultiply(qRgba(200, 10, 30, 77)), qRgba(0, 0, 0, 0),
                           qPremultiply(qRgba(255, 255, 255, 254))}) {
        pixel.fill(QColor(40, 90, 250, 200));
        // Copied before QPainter changes the pixel, since both calculations must start from the
        // same destination.
        const QRgb dst = reinterpret_cast<const QRgb *>(pixel.constBits())[0];
        {
            QPainter painter(&pixel);
            // QColor holds unpremultiplied components, so the source is converted back first. That
            // round trip may round, hence the tolerance of 1 below.
            painter.fillRect(pixel.rect(), QColor::fromRgba(qUnpremultiply(src)));
        }
        const QRgb expected = reinterpret_cast<const QRgb *>(pixel.constBits())[0];
        const QRgb mine = ilo::sourceOverPixel(src, dst);
        QVERIFY(std::abs(qRed(mine) - qRed(expected)) <= 1);
        QVERIFY(std::abs(qAlpha(mine) - qAlpha(expected)) <= 1);
    }
}

// Translucent background colours are written as they are (the picture starts uninitialised, so
// blending onto it gave undefined pixels).
void TestGradientTablesLookalike::translucentCloudSpaceBackground()
{
    ilo::VibrantCloudSpaceSettings settings;
    settings.bgColor1 = QColor(255, 0, 0, 128);
    settings.bgColor2 = QColor(0, 0, 255, 64);
    // Leaves the background as the whole picture.
    settings.numClouds = 0;
    // Two separate objects draw the same frame, so pixels left over from uninitialised memory
    // would show up as a difference.
    const QImage first = VibrantCloudSpaceAnimation(settings).renderFrame({64, 36}, 1.0, 1.0, {});
    const QImage second = VibrantCloudSpaceAnimation(settings).renderFrame({64, 36}, 1.0, 1.0, {});
    QCOMPARE(first, second);
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2
            && std::abs(qBlue(a) - qBlue(b)) <= 2 && std::abs(qAlpha(a) - qAlpha(b)) <= 2;
    };
    const auto at = [&first](int x, int y) {
        return reinterpret_cast<const QRgb *>(first.constScanLine(y))[x];
    };
    // The gradient runs from the top left to the bottom right corner, so these pixels are nearly
    // the pure end colours. Red at alpha 128 is stored premultiplied, as red 128 and alpha 128.
    QVERIFY(near(at(0, 0), qPremultiply(settings.bgColor1.rgba())));
    QVERIFY(near(at(63, 35), qPremultiply(settings.bgColor2.rgba())));
}

QTEST_MAIN(TestGradientTablesLookalike)
#include "test_gradienttables_lookalike.moc"
