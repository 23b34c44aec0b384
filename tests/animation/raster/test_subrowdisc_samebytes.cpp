// The sub-row disc painter (Starfields Tunnel's stars) against the direct form of its
// arithmetic: each row cut into 16 lines whose spans are found edge by edge, then each zone of
// edge pixels summed line by line in memory. The painter's short cuts (both edge zones of a row
// in one pass, a pixel's sum kept in registers, four lines traced at once) must give the same
// bytes: on discs inside the picture, across its borders and past them, tiny to large, on
// whole and half pixel centres, opaque and translucent, over an uneven background.

#include <QTest>

#include "animation/raster/cubicflatten.h"
#include "animation/raster/gradienttables.h"
#include "animation/raster/subrowdisc.h"

#include <QImage>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace subrowdisctest {

// Scales all four channels by a / 255 with rounding, two channels per multiplication: each sits in
// a 16-bit lane, so the products cannot run into one another. A channel of 200 with a = 128 gives
// 25600, then (25600 + 100 + 128) >> 8 = 100. With a = 255 the colour comes back unchanged.
QRgb byteMul(QRgb x, uint a)
{
    uint t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// Builds the circle from four cubic quarters, starting at its rightmost point and passing through
// the largest y, the leftmost point and the smallest y. Neighbouring quarters share an end point,
// hence 13 points and not 16, and p[12] repeats p[0] to close the ring.
void circleOutline(QPointF centre, double radius, std::vector<QPointF> &points)
{
    // Handle length as a share of the radius, the usual constant for drawing a quarter circle as
    // one cubic.
    constexpr double kKappa = 0.5522847498;
    const double x = centre.x() - radius;
    const double y = centre.y() - radius;
    const double d = 2.0 * radius;
    const double k = radius * kKappa;
    const QPointF p[13] = {{x + d, y + radius},      {x + d, y + radius + k},
                           {x + radius + k, y + d},  {x + radius, y + d},
                           {x + radius - k, y + d},  {x, y + radius + k},
                           {x, y + radius},          {x, y + radius - k},
                           {x + radius - k, y},      {x + radius, y},
                           {x + radius + k, y},      {x + d, y + radius - k},
                           {x + d, y + radius}};
    points.clear();
    // The start is put in here, which also gives directDisc an outline[0] to begin its bounds
    // from.
    points.push_back(p[0]);
    for (int i = 0; i < 4; ++i)
        ilo::flattenCubic(p[3 * i], p[3 * i + 1], p[3 * i + 2], p[3 * i + 3], 1.0, points);
}

// The direct form: spans per line from every edge, each zone's shares and whole lines summed
// in memory line by line, the whole columns blended one by one.
void directDisc(QImage &image, QPointF centre, double radius, QRgb colour)
{
    constexpr int kSubRows = 16;
    // A premultiplied colour of zero adds nothing and hides nothing under source-over.
    if (colour == 0)
        return;
    const int width = image.width();
    const int height = image.height();
    std::vector<QPointF> outline;
    circleOutline(centre, radius, outline);
    double lowest = outline[0].y();
    double highest = lowest;
    for (const QPointF &point : outline) {
        lowest = std::min(lowest, point.y());
        highest = std::max(highest, point.y());
    }
    // Rows are clipped to the picture. A disc wholly above gets bottom = -1 and one wholly below
    // gets top >= height, so both leave at the test below.
    const int top = std::max(0, int(std::floor(lowest)));
    const int bottom = std::min(height - 1, int(std::floor(highest)));
    if (top > bottom)
        return;
    const int lines = (bottom - top + 1) * kSubRows;
    // Two numbers per line, its smallest and largest x. They start inverted, so a line that no
    // edge crosses keeps left > right and is later skipped as empty.
    std::vector<double> spans(size_t(lines) * 2);
    for (int i = 0; i < lines; ++i) {
        spans[size_t(2 * i)] = 1e300;
        spans[size_t(2 * i + 1)] = -1e300;
    }
    for (size_t e = 0; e + 1 < outline.size(); ++e) {
        const QPointF a = outline[e];
        const QPointF b = outline[e + 1];
        // A level edge has no slope to divide by, and it crosses no line's sampling height.
        if (a.y() == b.y())
            continue;
        const double y0 = std::min(a.y(), b.y());
        const double y1 = std::max(a.y(), b.y());
        const int first = std::max(0, int(std::ceil((y0 - top) * kSubRows - 0.5)));
        const int last = std::min(lines - 1, int(std::ceil((y1 - top) * kSubRows - 0.5)) - 1);
        const double slope = (b.x() - a.x()) / (b.y() - a.y());
        for (int i = first; i <= last; ++i) {
            const double ly = top + (i + 0.5) / kSubRows;
            const double x = a.x() + (ly - a.y()) * slope;
            // One smallest and one largest x are enough because a circle's outline crosses a line
            // in a single span.
            spans[size_t(2 * i)] = std::min(spans[size_t(2 * i)], x);
            spans[size_t(2 * i + 1)] = std::max(spans[size_t(2 * i + 1)], x);
        }
    }
    for (int y = top; y <= bottom; ++y) {
        const double *row = spans.data() + size_t(2 * (y - top) * kSubRows);
        double leftLow = 1e300, leftHigh = -1e300, rightLow = 1e300, rightHigh = -1e300;
        bool any = false;
        // Stays true only if all 16 lines have a span inside the picture; a single empty line
        // means no column of this row can be whole.
        bool all = true;
        for (int i = 0; i < kSubRows; ++i) {
            const double l = std::max(0.0, row[2 * i]);
            const double r = std::min(double(width), row[2 * i + 1]);
            if (!(l < r)) {
                all = false;
                continue;
            }
            any = true;
            leftLow = std::min(leftLow, l);
            leftHigh = std::max(leftHigh, l);
            rightLow = std::min(rightLow, r);
            rightHigh = std::max(rightHigh, r);
        }
        if (!any)
            continue;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Whole columns lie right of the innermost left end and left of the innermost right end.
        // With leftHigh = 10.3 and rightLow = 14.8 they are 11, 12 and 13 (fullTo is exclusive).
        int fullFrom = all ? int(std::ceil(leftHigh)) : 0;
        int fullTo = all ? int(std::floor(rightLow)) : 0;
        // Without a whole column both limits move to the first touched pixel. The left zone is
        // then empty and the right zone takes the entire row, so no pixel is blended twice.
        if (fullTo <= fullFrom)
            fullFrom = fullTo = int(std::floor(leftLow));
        const int edgeLeft = int(std::floor(leftLow));
        const int edgeRight = std::min(width - 1, int(std::ceil(rightHigh)) - 1);
        const auto edgePixels = [&](int from, int to) {
            const int n = to - from;
            if (n <= 0)
                return;
            // One slot more than there are pixels: a span clipped at `to` ends in cell n, which is
            // written below but not blended.
            std::vector<double> share(size_t(n) + 1, 0.0);
            std::vector<int> steps(size_t(n) + 1, 0);
            for (int i = 0; i < kSubRows; ++i) {
                const double l = std::max(double(from), row[2 * i]);
                const double r = std::min(double(to), row[2 * i + 1]);
                if (!(l < r))
                    continue;
                const int cl = int(std::floor(l)) - from;
                const int cr = int(std::floor(r)) - from;
                // Both ends fall in the same pixel, so the span's own width is its share.
                if (cl == cr) {
                    share[size_t(cl)] += r - l;
                    continue;
                }
                // The end pixels get fractions, and the pixels between are marked by a +1 and a -1
                // that the running sum `whole` turns into a count. With from = 0, l = 2.25 and r =
                // 5.5, pixel 2 gets 0.75, pixels 3 and 4 count one line each, and pixel 5 gets
                // 0.5.
                share[size_t(cl)] += cl + from + 1 - l;
                ++steps[size_t(cl) + 1];
                --steps[size_t(cr)];
                share[size_t(cr)] += r - (cr + from);
            }
            int whole = 0;
            for (int c = 0; c < n; ++c) {
                whole += steps[size_t(c)];
                // The sum runs from 0 to 16 lines and is scaled by 16, then truncated: 8 lines
                // give 128, and 16 give 256, capped at 255. A sum under 1/16 gives 0 and leaves
                // the pixel alone.
                const int coverage =
                    std::min(255, int((share[size_t(c)] + whole) * (256.0 / kSubRows)));
                QRgb &pixel = line[from + c];
                if (coverage == 255)
                    pixel = ilo::sourceOverPixel(colour, pixel);
                else if (coverage > 0)
                    pixel = ilo::sourceOverPixel(byteMul(colour, uint(coverage)), pixel);
            }
        };
        // Left zone, whole columns and right zone follow one another without overlap, since
        // source-over on the same pixel twice would change its bytes.
        edgePixels(edgeLeft, fullFrom);
        for (int x = fullFrom; x < fullTo; ++x)
            line[x] = ilo::sourceOverPixel(colour, line[x]);
        edgePixels(std::max(fullTo, edgeLeft), edgeRight + 1);
    }
}

// A premultiplied picture of random pixels.
QImage unevenPicture(QSize size, QRandomGenerator &random)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = int(random.bounded(256));
            // No channel exceeds alpha, as a premultiplied pixel requires; the + 1 is there
            // because bounded() excludes its upper limit.
            line[x] = qRgba(int(random.bounded(alpha + 1)), int(random.bounded(alpha + 1)),
                            int(random.bounded(alpha + 1)), alpha);
        }
    }
    return image;
}

QRgb randomColour(QRandomGenerator &random, bool opaque)
{
    // Alpha is at least 1, so the colour is never zero and directDisc's early return is not taken.
    const int alpha = opaque ? 255 : int(random.bounded(1, 256));
    return qPremultiply(qRgba(int(random.bounded(256)), int(random.bounded(256)),
                              int(random.bounded(256)), alpha));
}

} // namespace subrowdisctest

using namespace subrowdisctest;

// Each data row draws the same 300 discs with directDisc and with SubRowDiscPainter on equal
// pictures, and the pictures must stay identical after every disc.
class TestSubRowDiscSameBytes : public QObject
{
    Q_OBJECT

private slots:
    void discsAreTheDirectForm_data();
    void discsAreTheDirectForm();
};

void TestSubRowDiscSameBytes::discsAreTheDirectForm_data()
{
    // The values streamed into each row below must follow the order and types of these columns.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("smallest");
    QTest::addColumn<double>("largest");
    // The centres' range, as shares of the picture's width and height (outside [0, 1]: past
    // its borders).
    QTest::addColumn<QRectF>("centres");
    // Centres on whole or half pixels, where line ends fall on pixel borders.
    QTest::addColumn<bool>("onPixelGrid");
    QTest::addColumn<bool>("opaque");

    const QSize small(64, 48);
    const QSize large(320, 240);
    const QRectF inside(0.0, 0.0, 1.0, 1.0);
    QTest::newRow("tiny, inside") << small << 0.5 << 3.0 << inside << false << false;
    QTest::newRow("tiny, on the pixel grid") << small << 0.5 << 3.0 << inside << true << true;
    QTest::newRow("medium, inside") << large << 3.0 << 40.0 << inside << false << false;
    QTest::newRow("medium, opaque") << large << 3.0 << 40.0 << inside << false << true;
    QTest::newRow("medium, on the pixel grid") << large << 3.0 << 40.0 << inside << true << false;
    // QRectF takes a corner and a size, so these shares run from -0.5 to 1.5 both ways.
    QTest::newRow("large, across every border")
        << large << 40.0 << 400.0 << QRectF(-0.5, -0.5, 2.0, 2.0) << false << false;
    QTest::newRow("across the left border")
        << small << 1.0 << 30.0 << QRectF(-0.3, 0.0, 0.4, 1.0) << false << false;
    QTest::newRow("across the right border")
        << small << 1.0 << 30.0 << QRectF(0.9, 0.0, 0.4, 1.0) << true << false;
    QTest::newRow("across the top and bottom")
        << small << 1.0 << 30.0 << QRectF(0.0, -0.3, 1.0, 1.6) << false << true;
    // Centres lie at least 1.3 * 48 = 62.4 down a picture 48 high, and radii stay within 10, so no
    // disc reaches a row and the picture must remain untouched.
    QTest::newRow("wholly past the picture")
        << small << 0.5 << 10.0 << QRectF(-1.0, 1.3, 3.0, 0.5) << false << false;
    // Both borders fall on the same pixel here, so every span is clipped to [0, 1].
    QTest::newRow("one pixel wide picture")
        << QSize(1, 40) << 0.5 << 20.0 << QRectF(-2.0, 0.0, 5.0, 1.0) << false << false;
}

void TestSubRowDiscSameBytes::discsAreTheDirectForm()
{
    QFETCH(QSize, size);
    QFETCH(double, smallest);
    QFETCH(double, largest);
    QFETCH(QRectF, centres);
    QFETCH(bool, onPixelGrid);
    QFETCH(bool, opaque);

    // The fixed seed repeats the same picture and discs on each run, so a reported disc can be
    // found again.
    QRandomGenerator random(20261216u);
    QImage direct = unevenPicture(size, random);
    // The copy has its own pixels, so both sides start equal and are then drawn on separately.
    QImage painted = direct.copy();
    ilo::SubRowDiscPainter painter(painted);
    for (int disc = 0; disc < 300; ++disc) {
        double x = (centres.left() + random.generateDouble() * centres.width()) * size.width();
        double y = (centres.top() + random.generateDouble() * centres.height()) * size.height();
        if (onPixelGrid) {
            // Rounds to the nearest half: 12.3 becomes 24.6, then 25, then 12.5.
            x = std::round(2.0 * x) / 2.0;
            y = std::round(2.0 * y) / 2.0;
        }
        const double radius = smallest + random.generateDouble() * (largest - smallest);
        const QRgb colour = randomColour(random, opaque);
        directDisc(direct, QPointF(x, y), radius, colour);
        painter.fill(QPointF(x, y), radius, colour);
        // Discs pile up on the same pictures, so comparing after each one names the first that
        // differs. The 17 digits in the message are enough to restore the doubles exactly.
        if (painted != direct) {
            QFAIL(qPrintable(QStringLiteral("disc %1 at (%2, %3), radius %4, colour %5")
                                 .arg(disc)
                                 .arg(x, 0, 'g', 17)
                                 .arg(y, 0, 'g', 17)
                                 .arg(radius, 0, 'g', 17)
                                 .arg(colour, 8, 16, QLatin1Char('0'))));
        }
    }
}

// QImage needs no window system, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSubRowDiscSameBytes)
#include "test_subrowdisc_samebytes.moc"
