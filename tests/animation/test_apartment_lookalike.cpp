// Apartment's rings, now with the sine of each pixel taken in single precision after the phase is
// reduced in double, against the former drawing (every pixel with the library's sine), kept here
// as the reference: the pictures stay within a level or two of each other on every channel, far
// inside the look-alike tolerance, at the render sizes up to 1920x1080 and odd small ones, and at
// the ends of the frequency, focus and amplitude boxes. The quarter worked out in vector rows and
// mirrored gives the same bytes as every pixel worked out on its own with the same single-precision
// sine (the per-pixel pass kept here as well).

#include <QTest>

#include "animation/basic/rectangleanimations.h"
#include "animation/fastmath.h"
#include "raster/lookalike.h"

#include <algorithm>
#include <cmath>

using ilo::ApartmentSettings;
using ilo::AudioFrameData;

namespace {

using namespace lookalike;

namespace before {

// Every pixel straight from its distance to the centre.
QImage apartment(const ApartmentSettings &settings, QSize size, double time,
                 const AudioFrameData &audio)
{
    // expandedTo raises a negative side to 0, and a picture with a zero side is a null QImage, so
    // such sizes leave at the next check before any row is touched.
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const int w = image.width();
    const int h = image.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // The phase grows with time without being wrapped: at time 1000 with offset 0, speed factor 1
    // and a high level of 1 it is 1000 * 1.5 * 3 = 4500 radians. Here it goes into the library
    // sine as it is.
    const double phase =
        settings.timeOffset + time * (1.0 + 0.5 * audio.high) * settings.speedFactor * 3.0;
    // The focus is an exponent, so it scales distances very unevenly: zoom 0 in silence gives 1,
    // zoom 10 about 22026.
    const double k = std::exp(settings.zoom + 0.1 * audio.low);
    const double f = (1.0 + 0.2 * audio.mid) * settings.frequency;
    const double amp = (1.0 + 0.5 * audio.mid) * settings.amplitude;
    const double shift = 0.1 * settings.force2;
    const QColor primary = settings.primaryColor;
    const QColor secondary = settings.secondaryColor;
    const QColor filter = settings.colorFilter;
    const int sr = secondary.red(), sg = secondary.green(), sb = secondary.blue();
    // The differences are signed. With the colours of settingsOf they are 235, 200 and -50, so
    // blue falls while the other two rise as t goes from 0 to 1.
    const int dr = primary.red() - sr, dg = primary.green() - sg, db = primary.blue() - sb;
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The centre is half the size, not half of the last index, so column x pairs with
            // column w - x and column 0 has no partner. At width 17 the centre is 8.5, and columns
            // 1 and 16 both lie 7.5 away.
            const double dx = x - cx;
            const double dy = y - cy;
            const double r = k * std::sqrt(dx * dx + dy * dy);
            const double v = std::sin(r * f - phase + shift);
            // An amplitude above 1 pushes the value out of range, and the clamp turns the crests
            // into plain bands: amp 2.5 with v = 0.5 gives 1.125, drawn as 1.
            double t = std::clamp(0.5 + 0.5 * v * amp, 0.0, 1.0);
            // Smoothstep keeps 0, 0.5 and 1 in place and flattens the ends: 0.25 becomes 0.0625 *
            // 2.5 = 0.15625.
            t = t * t * (3.0 - 2.0 * t);
            // The mix is cut to an integer before the filter is applied, then cut again by the
            // division. With red from 20 to 255, filter 250 and t = 0.5, 137.5 becomes 137 and
            // then 134.
            line[x] = qRgba(int(sr + dr * t) * filter.red() / 255,
                            int(sg + dg * t) * filter.green() / 255,
                            int(sb + db * t) * filter.blue() / 255, 255);
        }
    }
    return image;
}

// Every pixel on its own with the sine in single precision after the phase is reduced in double,
// the clamp and the channels' division by 255 as written.
QImage apartmentEveryPixel(const ApartmentSettings &settings, QSize size, double time,
                           const AudioFrameData &audio)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const int w = image.width();
    const int h = image.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double phase =
        settings.timeOffset + time * (1.0 + 0.5 * audio.high) * settings.speedFactor * 3.0;
    const double k = std::exp(settings.zoom + 0.1 * audio.low);
    const double f = (1.0 + 0.2 * audio.mid) * settings.frequency;
    const double amp = (1.0 + 0.5 * audio.mid) * settings.amplitude;
    const double shift = 0.1 * settings.force2;
    const QColor primary = settings.primaryColor;
    const QColor secondary = settings.secondaryColor;
    const QColor filter = settings.colorFilter;
    const int sr = secondary.red(), sg = secondary.green(), sb = secondary.blue();
    const int dr = primary.red() - sr, dg = primary.green() - sg, db = primary.blue() - sb;
    const int fr = filter.red(), fg = filter.green(), fb = filter.blue();
    // Working in turns instead of radians makes the later reduction a plain floor, with no
    // multiple of 2π to subtract.
    const double turnsPerUnit = f / ilo::fastmath::kTwoPi;
    double startTurns = (shift - phase) / ilo::fastmath::kTwoPi;
    // Only the fraction of the start matters to a sine, so whole turns go first, in double: -3.25
    // becomes 0.75. A long running time then adds no large number to each pixel's turns.
    startTurns -= std::floor(startTurns);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double dy = y - cy;
        const double dy2 = dy * dy;
        for (int x = 0; x < w; ++x) {
            const double dx = x - cx;
            const double r = k * std::sqrt(dx * dx + dy2);
            const double turns = r * turnsPerUnit + startTurns;
            // Subtracting the nearest whole number leaves about -0.5 to 0.5, for example 7.8
            // becomes -0.2. This must happen before the cast: near 12345 turns a float steps by
            // about 0.001, which would already shift the sine.
            const double v = ilo::fastmath::sinTurns(float(turns - std::floor(turns + 0.5)));
            const double u = 0.5 + 0.5 * v * amp;
            double t = u > 0.0 ? (u < 1.0 ? u : 1.0) : 0.0;
            t = t * t * (3.0 - 2.0 * t);
            // Adding 0.5 rounds the mix to the nearest level before the filter, unlike the former
            // drawing. The example there, 137.5, now becomes 138 and then 135, so one level of
            // difference comes from rounding alone.
            line[x] = qRgba(int(sr + dr * t + 0.5) * fr / 255, int(sg + dg * t + 0.5) * fg / 255,
                            int(sb + db * t + 0.5) * fb / 255, 255);
        }
    }
    return image;
}

} // namespace before

// Fields not set here keep their defaults. The filter dims red slightly and green by about half
// and leaves blue as it is, so the three channels go through different arithmetic.
ApartmentSettings settingsOf(float amplitude, float frequency, double zoom)
{
    ApartmentSettings settings;
    settings.amplitude = amplitude;
    settings.frequency = frequency;
    settings.zoom = zoom;
    settings.primaryColor = QColor(255, 200, 40);
    settings.secondaryColor = QColor(20, 0, 90);
    settings.colorFilter = QColor(250, 128, 255);
    return settings;
}

} // namespace


// Each row is drawn by ApartmentAnimation and held against one of the two reference drawings
// above. The former drawing allows small differences, since its sine and its rounding are
// different; the per-pixel pass allows none. A change to the animation's formula or rounding
// therefore has to be made in apartmentEveryPixel too, while before::apartment stays fixed as the
// picture to resemble.
class TestApartmentLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    // Qt Test finds a test's rows by the name with _data added, so this forwarder gives both tests
    // the same rows.
    void sameBytesAsEveryPixel_data() { looksAsBefore_data(); }
    void sameBytesAsEveryPixel();
};

// Five settings, five sizes and four times make 100 rows. The audio is tied to the time instead of
// multiplying the rows again.
void TestApartmentLookalike::looksAsBefore_data()
{
    QTest::addColumn<ApartmentSettings>("settings");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("time");
    QTest::addColumn<AudioFrameData>("audio");

    // The highest focus is the hard case for precision: in silence a corner at 1920x1080 is about
    // 1101 pixels out, which gives roughly 1101 * 22026 * 10, or 240 million radians. The flat row
    // has amplitude 0, so t is 0.5 at every pixel whatever the sine returns.
    const struct {
        const char *name;
        ApartmentSettings settings;
    } kinds[] = {
        {"default", ApartmentSettings()},
        {"coloured", settingsOf(2.5f, 0.3f, 1.0)},
        {"fine rings", settingsOf(1.0f, 10.0f, 0.0)},
        {"highest focus", settingsOf(100.0f, 10.0f, 10.0)},
        {"flat", settingsOf(0.0f, 0.0f, 0.0)},
    };
    const double times[] = {0.0, 3.7, 1000.0, 12345.6};
    const QSize sizes[] = {{1920, 1080}, {1280, 720}, {640, 481}, {333, 97}, {17, 9}};
    const AudioFrameData audios[] = {levels(0.0, 0.0, 0.0), levels(0.4, 0.3, 0.2),
                                     levels(1.0, 0.9, 1.0)};
    for (const auto &kind : kinds) {
        for (const QSize size : sizes) {
            // The counter restarts for each size, so a given time meets the same audio at every
            // size. The fourth time, 12345.6, wraps round to the first audio again.
            int index = 0;
            for (const double time : times) {
                QTest::addRow("%s %dx%d t=%g audio %d", kind.name, size.width(), size.height(),
                              time, index % 3)
                        << kind.settings << size << time << audios[index % 3];
                ++index;
            }
        }
    }
}

void TestApartmentLookalike::looksAsBefore()
{
    QFETCH(ApartmentSettings, settings);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(AudioFrameData, audio);

    ApartmentAnimation animation(settings);
    const QImage now = animation.renderFrame(size, time, 1.0, audio);
    const QImage former = before::apartment(settings, size, time, audio);
    // A failed QCOMPARE leaves the test function, so the comparison below only ever sees pictures
    // of equal size.
    QCOMPARE(now.size(), former.size());
    const Likeness l = likeness(now, former);
    QVERIFY2(looksAlike(l), describe(l).constData());
    // This bound is on the single worst difference, so one stray pixel fails the row even if the
    // picture as a whole passes looksAlike.
    QVERIFY2(l.largest <= 2, describe(l).constData());
}

void TestApartmentLookalike::sameBytesAsEveryPixel()
{
    QFETCH(ApartmentSettings, settings);
    QFETCH(QSize, size);
    QFETCH(double, time);
    QFETCH(AudioFrameData, audio);

    ApartmentAnimation animation(settings);
    const QImage now = animation.renderFrame(size, time, 1.0, audio);
    const QImage every = before::apartmentEveryPixel(settings, size, time, audio);
    QCOMPARE(now.size(), every.size());
    for (int y = 0; y < now.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(every.constScanLine(y));
        for (int x = 0; x < now.width(); ++x) {
            // Whole pixels are compared, alpha included, and the first difference ends the row.
            // The values are printed as eight hex digits in the order alpha, red, green, blue.
            if (a[x] != b[x])
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 now, %4 every pixel")
                                     .arg(x)
                                     .arg(y)
                                     .arg(a[x], 8, 16, QLatin1Char('0'))
                                     .arg(b[x], 8, 16, QLatin1Char('0'))));
        }
    }
}

QTEST_GUILESS_MAIN(TestApartmentLookalike)
#include "test_apartment_lookalike.moc"
