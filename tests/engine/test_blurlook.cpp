// The blur transition blurs with running sums a row of bytes at a time and fades and draws the
// blurred side itself instead of through the painter. Its pictures are compared with the former
// route, kept here: the box blur itself must match byte for byte, the transition by how far
// apart the pictures are.

#include "core/model/fadeeffect.h"
#include "core/util/cpuroute.h"
#include "engine/transitions/scenetransitions.h"
#include "lookalike.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace ilo;
using namespace lookalike;

namespace {

// The former blur: one pass over lines addressed pixel by pixel, 64-bit sums divided per pixel.
template <typename At>
void referenceBoxPass(int lines, int length, int radius, At at)
{
    // The pass writes its results over the line it reads, so the original pixels are kept here;
    // otherwise blurred values would flow into later sums. One buffer serves all lines.
    std::vector<QRgb> source(static_cast<size_t>(length));
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i)
            source[size_t(i)] = *at(line, i);
        // Order: alpha, red, green, blue.
        std::array<qint64, 4> sum{};
        auto add = [&](QRgb p, int sign) {
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        // The window is lo..hi with both ends included; hi = -1 makes it empty before the first
        // pixel.
        int lo = 0;
        int hi = -1;
        for (int i = 0; i < length; ++i) {
            // The window is cut at the ends of the line instead of being padded. With length 10
            // and radius 4, pixel 0 averages 0..4 (5 pixels), pixel 5 averages 1..9 (9 pixels) and
            // pixel 9 averages 5..9 (5 pixels).
            const int wantHi = std::min(length - 1, i + radius);
            const int wantLo = std::max(0, i - radius);
            // A pixel is added once and removed at most once, so the work for a line hardly
            // depends on the radius.
            while (hi < wantHi)
                add(source[size_t(++hi)], 1);
            while (lo < wantLo)
                add(source[size_t(lo++)], -1);
            // The pixel itself is inside the window, so n is at least 1. The divisions drop the
            // fraction, and code that must give the same bytes has to drop it the same way.
            const qint64 n = hi - lo + 1;
            *at(line, i) = qRgba(int(sum[1] / n), int(sum[2] / n), int(sum[3] / n), int(sum[0] / n));
        }
    }
}

QImage referenceBoxBlur(const QImage &picture, int radius)
{
    // Nothing to blur: the picture goes back as it is, without the format conversion that follows.
    if (radius <= 0 || picture.isNull())
        return picture;
    // The two ARGB formats are kept and averaged as stored, so a premultiplied picture is blurred
    // in premultiplied values; other formats become ARGB32.
    QImage out = picture.format() == QImage::Format_ARGB32
                         || picture.format() == QImage::Format_ARGB32_Premultiplied
                     ? picture.copy()
                     : picture.convertToFormat(QImage::Format_ARGB32);
    // Limited to half the shorter side: at 97 x 333 a radius of 500 becomes 48. At 1 x 1 it
    // becomes 0, which is why it is tested again.
    radius = std::min(radius, std::min(out.width(), out.height()) / 2);
    if (radius <= 0)
        return out;
    const int w = out.width();
    const int h = out.height();
    // Rows first, then columns over that result, with the index order swapped in the second
    // lambda. Both passes drop fractions, so running them the other way round could change bytes.
    referenceBoxPass(h, w, radius, [&](int y, int x) { return reinterpret_cast<QRgb *>(out.scanLine(y)) + x; });
    referenceBoxPass(w, h, radius, [&](int x, int y) { return reinterpret_cast<QRgb *>(out.scanLine(y)) + x; });
    return out;
}

// The former side: blurred, every channel scaled in double, then drawn by the painter.
QImage referenceSide(const QImage &picture, double weight)
{
    // Up to a weight of 0.5 the side is invisible: t is 0 and clears each pixel, whatever the
    // radius. Above it, t rises to 1 while the radius falls from 20 to 0; a weight of 0.75 gives t
    // = 0.5 and a radius of 10.
    double t = 0.0;
    int radius = 20;
    if (weight >= 0.5) {
        t = (weight - 0.5) / 0.5;
        radius = int((1.0 - t) * 20);
    }
    // ARGB32 holds colours not multiplied by alpha, and the scaling below works on those.
    QImage treated = referenceBoxBlur(picture, radius).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < treated.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(treated.scanLine(y));
        for (int x = 0; x < treated.width(); ++x) {
            const QRgb p = row[x];
            // Colour and alpha are both scaled, and drawing multiplies the colour by the alpha
            // once more. An opaque 200 at t = 0.5 is stored as 100 with alpha 127 and adds only
            // about 50, so this is darker than plain opacity of one half.
            row[x] = qRgba(int(qRed(p) * t), int(qGreen(p) * t), int(qBlue(p) * t),
                           int(qAlpha(p) * t));
        }
    }
    return treated;
}

QImage referenceBlur(const QImage &a, const QImage &b, double wA, double wB)
{
    QImage canvas(a.size(), QImage::Format_ARGB32);
    // Opaque black underneath keeps the result opaque and lets faded sides sink to black.
    canvas.fill(qRgba(0, 0, 0, 255));
    QPainter painter(&canvas);
    // B is drawn over A, so exchanging the two calls changes the picture wherever both are
    // visible.
    painter.drawImage(0, 0, referenceSide(a, wA));
    painter.drawImage(0, 0, referenceSide(b, wB));
    // The painter must be finished with the canvas before the canvas is returned.
    painter.end();
    return canvas;
}

enum class Kind { Smooth, Detailed, Translucent };

// Straight colours under an alpha that varies from pixel to pixel, fully transparent included.
QImage translucentPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Colours wrap at 256. Alpha follows x / 3 + y * 5: at x = 0, row 20 gives 100, while row
        // 52 gives 260, which falls in 256..299 and becomes 0. The colour under such a pixel stays
        // set.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgba((x * 7) & 0xFF, (y + 31) & 0xFF, (x + y) & 0xFF,
                            (x / 3 + y * 5) % 300 > 255 ? 0 : (x / 3 + y * 5) % 256);
    }
    return image;
}

QImage picture(Kind kind, QSize size)
{
    switch (kind) {
    case Kind::Smooth:
        return smoothPicture(size);
    case Kind::Detailed:
        return detailedPicture(size);
    case Kind::Translucent:
        // Leaves the switch for the return below, which also gives the function a result on every
        // path.
        break;
    }
    return translucentPicture(size);
}

} // namespace

// Qt Test calls cleanup after each data row, including failed and skipped ones, so the route cap
// is reset even when a row ends early.
class TestBlurLook : public QObject
{
    Q_OBJECT

private slots:
    // A route forced by a test never outlives it.
    void cleanup() { setCpuRouteCap(CpuRoute::Avx512); }

    void looksLikeTheFormerBlur_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("wA");
        QTest::addColumn<double>("wB");
        QTest::addColumn<Kind>("kind");
        // The pairs include both pure ends, 0.5 / 0.5, where both sides vanish and plain black is
        // expected, and 0.8 / 0.8, where both are visible and overlap.
        const std::array<std::pair<double, double>, 7> weights{
            {{1.0, 0.0}, {0.9, 0.1}, {0.5, 0.5}, {0.1, 0.9}, {0.0, 1.0}, {0.3, 0.7}, {0.8, 0.8}}};
        for (const QSize size : {QSize(640, 480), QSize(1280, 720)}) {
            for (const auto &[wA, wB] : weights) {
                for (const Kind kind : {Kind::Smooth, Kind::Detailed}) {
                    QTest::addRow("%dx%d %.1f/%.1f %s", size.width(), size.height(), wA, wB,
                                  kind == Kind::Smooth ? "smooth" : "detailed")
                        << size << wA << wB << kind;
                }
            }
        }
        for (const auto &[wA, wB] : weights)
            QTest::addRow("331x97 %.1f/%.1f translucent", wA, wB)
                << QSize(331, 97) << wA << wB << Kind::Translucent;
    }

    // Mean difference at most 2 levels, at least 99.5 % of pixels within 12 levels.
    void looksLikeTheFormerBlur()
    {
        QFETCH(QSize, size);
        QFETCH(double, wA);
        QFETCH(double, wB);
        QFETCH(Kind, kind);
        const QImage a = picture(kind, size);
        // The second picture is of the other kind and mirrored, so exchanged sides would show up.
        // Two translucent pictures differ by the mirroring alone.
        const QImage b = picture(kind == Kind::Smooth ? Kind::Detailed
                                 : kind == Kind::Detailed ? Kind::Smooth
                                                          : Kind::Translucent,
                                 size)
                             .mirrored(true, false);
        const QImage actual = fadeEffectFilter(a, b, wA, wB, FadeBlur);
        const QImage expected = referenceBlur(a, b, wA, wB);
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual.format(), QImage::Format_ARGB32);
        // Measured with a tolerance, because fading and drawing without the painter may round
        // differently.
        const Difference d = compare(actual, expected);
        // The measured difference is logged for passing rows too, which shows how close they are
        // to the limits.
        qInfo("%s", describe(d).constData());
        QVERIFY2(looksAlike(d), describe(d).constData());
    }

    // The box blur alone gives the former bytes, for every format it keeps or converts and for
    // radii up to past the limit of half the shorter side.
    void boxBlurMatchesTheFormerOne_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("format");
        // Half the shorter side is 0, 1, 4, 48 and 240 for these sizes. The radii thus fall below,
        // exactly on and above the limit, and 500 exceeds it everywhere.
        for (const QSize size : {QSize(1, 1), QSize(2, 3), QSize(17, 9), QSize(97, 333),
                                 QSize(641, 481)}) {
            for (const int radius : {1, 4, 20, 48, 500}) {
                // RGB32 stands for the formats that get converted; the other two must come back
                // unchanged.
                for (const QImage::Format format :
                     {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                      QImage::Format_RGB32}) {
                    QTest::addRow("%dx%d r=%d format %d", size.width(), size.height(), radius,
                                  int(format))
                        << size << radius << int(format);
                }
            }
        }
    }

    void boxBlurMatchesTheFormerOne()
    {
        QFETCH(QSize, size);
        QFETCH(int, radius);
        QFETCH(int, format);
        const QImage source =
            translucentPicture(size).convertToFormat(QImage::Format(format));
        const QImage actual = transitions::fastBoxBlur(source, radius);
        const QImage expected = referenceBoxBlur(source, radius);
        // Checked separately so that a wrong format is reported as such, and not just as unequal
        // pictures.
        QCOMPARE(actual.format(), expected.format());
        QCOMPARE(actual, expected);
    }

    // The same on the plain route and on SSE2 (forced as ILO_CPU_ROUTE forces it).
    void boxBlurMatchesTheFormerOneOnEveryRoute_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("radius");
        for (const auto &[name, route] : {std::pair{"plain", CpuRoute::Plain},
                                          std::pair{"sse2", CpuRoute::Sse2}}) {
            // Widths of 97 and 641 leave one pixel over after groups of four, the number a 16-byte
            // SSE2 register holds, so the end of a row is tested as well.
            for (const QSize size : {QSize(97, 333), QSize(641, 481)}) {
                for (const int radius : {4, 48}) {
                    QTest::addRow("%s %dx%d r=%d", name, size.width(), size.height(), radius)
                        << int(route) << size << radius;
                }
            }
        }
    }

    void boxBlurMatchesTheFormerOneOnEveryRoute()
    {
        QFETCH(int, route);
        QFETCH(QSize, size);
        QFETCH(int, radius);
        // Relies on the route values rising with what the processor can do. A processor below the
        // wanted route would run a lesser one and prove nothing, so the row is skipped.
        if (int(processorCpuRoute()) < route)
            QSKIP("this processor does not run the route");
        // Has to come before the blur under test, which is meant to run on this route.
        setCpuRouteCap(CpuRoute(route));
        const QImage source = translucentPicture(size);
        const QImage actual = transitions::fastBoxBlur(source, radius);
        QCOMPARE(actual, referenceBoxBlur(source, radius));
    }
};

// No window system is needed: the tests paint only on QImage and use no QPixmap.
QTEST_GUILESS_MAIN(TestBlurLook)
#include "test_blurlook.moc"
