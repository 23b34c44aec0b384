// The strip line painter works a line's pixels out in blocks, with shortcuts where a share is
// known to be whole (rows wholly along the line, strips wide enough that a pixel meets only one
// of their sides). None of that may change a byte: every pixel must come out exactly as the
// painter's model gives it, one pixel at a time in single precision (each strip's share from both
// its sides, the product of the two shares as a byte coverage on the rows the rectangle reaches,
// the pen laid on source-over with qtblend's rounding). Random lines of every width from hairline-thin to wide, short and long,
// over a busy picture, on each vector route.

#include <QTest>

#include "animation/raster/striplinepainter.h"
#include "core/util/cpuroute.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ilo;

namespace {

// A picture with something in every pixel, partly see-through, so that blending shows.
QImage busyPicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = (x * 7 + y * 3) % 256;
            line[x] = qPremultiply(qRgba((x * 5) % 256, (y * 3) % 256, (x + y) % 256, alpha));
        }
    }
    return image;
}

struct ModelLine {
    QLineF line;
    QRgb premultiplied;
};

// The share of a unit pixel on the near side of an edge `u` from its centre (the painter's
// EdgeShare), one pixel at a time.
struct EdgeModel {
    float outer, narrow, quadratic, linear;

    EdgeModel(double cosine, double sine)
    {
        const double a = std::abs(cosine);
        const double b = std::abs(sine);
        const double wider = std::max(a, b);
        const double narrower = std::max(std::min(a, b), 1e-6);
        outer = float(0.5 * (wider + narrower));
        narrow = float(narrower);
        quadratic = float(1.0 / (2.0 * wider * narrower));
        linear = float(1.0 / wider);
    }

    float below(float u) const
    {
        const float left = outer - std::abs(u);
        const float r = left > 0.0f ? left : 0.0f;
        const float q = r < narrow ? r : narrow;
        const float half = 0.5f - q * q * quadratic - (r - q) * linear;
        return 0.5f + (std::signbit(u) ? -half : half);
    }

    // The share of a strip reaching `near` and `far` to either side of the distance t.
    float within(float t, float near, float far) const
    {
        const float share = below(far - t) + below(near + t) - 1.0f;
        return share > 0.0f ? share : 0.0f;
    }
};

quint32 byteMul(quint32 x, quint32 a)
{
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = x + ((x >> 8) & 0xff00ff) + 0x800080;
    x &= ~0xff00ffu;
    return x | t;
}

// One line of device width `penWidth` under the identity transform, pixel by pixel over the box
// its rectangle can reach.
void paintModelLine(QImage &image, const ModelLine &m, double penWidth, bool squareCap)
{
    const double x1 = m.line.x1(), y1 = m.line.y1(), x2 = m.line.x2(), y2 = m.line.y2();
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double dx = (x2 - x1) / length;
    const double dy = (y2 - y1) / length;
    const double half = 0.5 * penWidth;
    const double cap = squareCap ? half : 0.0;
    const EdgeModel edge(dx, dy);
    const double px = 0.5 - x1;
    const double py = 0.5 - y1;
    const float t0 = float(px * -dy + py * dx);
    const float s0 = float(px * dx + py * dy);
    const float ty = float(dx), tx = float(-dy), sy = float(dy), sx = float(dx);
    const float halfWidth = float(half);
    const float before = float(cap);
    const float after = float(length + cap);
    // Pixels further than this from both ends of the line are wholly off it.
    const double reach = half + cap + 2.0;
    const int left = std::max(0, int(std::floor(std::min(x1, x2) - reach)));
    const int right = std::min(image.width() - 1, int(std::ceil(std::max(x1, x2) + reach)));
    // The rows the rectangle itself reaches (a pixel beyond them meeting both strips, off a
    // corner, is not drawn).
    const double reachY = std::abs(dy) * (length * 0.5 + cap) + std::abs(dx) * half;
    const double middleY = y1 + dy * length * 0.5;
    const int top = std::max(0, int(std::floor(middleY - reachY)));
    const int bottom = std::min(image.height() - 1, int(std::floor(middleY + reachY)));
    for (int y = top; y <= bottom; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float rowT0 = t0 + ty * float(y);
        const float rowS0 = s0 + sy * float(y);
        for (int x = left; x <= right; ++x) {
            const float t = rowT0 + tx * float(x);
            const float s = rowS0 + sx * float(x);
            const float share = edge.within(t, halfWidth, halfWidth) * edge.within(s, before, after);
            const quint32 cover = quint32(int(share * 255.0f));
            const quint32 tinted = byteMul(m.premultiplied, cover);
            line[x] = tinted + byteMul(line[x], 255 - (tinted >> 24));
        }
    }
}

// Random lines about the picture (some running far off it), with random see-through colours.
std::vector<ModelLine> randomLines(QSize size, double minLength, double maxLength, int count,
                                   quint32 seed)
{
    QRandomGenerator random(seed);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * random.generateDouble();
    };
    std::vector<ModelLine> lines;
    for (int i = 0; i < count; ++i) {
        const QPointF a(uniform(-0.1, 1.1) * size.width(), uniform(-0.1, 1.1) * size.height());
        const double length = uniform(minLength, maxLength);
        // Now and then exactly level, upright or diagonal.
        const int kind = random.bounded(8);
        const double angle = kind < 4 ? kind * M_PI / 4.0 : uniform(0.0, 2.0 * M_PI);
        const QPointF b = a + QPointF(length * std::cos(angle), length * std::sin(angle));
        const QRgb colour = qPremultiply(qRgba(random.bounded(256), random.bounded(256),
                                               random.bounded(256), random.bounded(256)));
        lines.push_back({QLineF(a, b), colour});
    }
    return lines;
}

} // namespace


class TestStripLinePainterModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setCpuRouteCap(CpuRoute::Avx512); }
    void linesGiveTheModelsBytes_data();
    void linesGiveTheModelsBytes();
};

void TestStripLinePainterModel::linesGiveTheModelsBytes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("minLength");
    QTest::addColumn<double>("maxLength");
    QTest::addColumn<bool>("squareCap");
    QTest::addColumn<CpuRoute>("route");
    struct Case {
        const char *name;
        QSize size;
        double penWidth, minLength, maxLength;
        bool squareCap = true;
    };
    const Case cases[] = {
        {"hairline-thin pen", {211, 157}, 0.7, 0.2, 30.0},
        {"thin pen", {211, 157}, 1.2, 0.2, 30.0},
        {"wire pen", {211, 157}, 1.9, 0.2, 30.0},
        {"wire pen, very short lines", {211, 157}, 1.9, 0.01, 1.5},
        {"wider pen", {211, 157}, 2.9, 0.2, 30.0},
        {"wide pen", {211, 157}, 6.5, 0.2, 30.0},
        {"wire pen, long lines", {640, 480}, 1.9, 300.0, 5000.0},
        {"wide pen, long lines", {640, 480}, 6.5, 300.0, 5000.0},
        {"wire pen, narrow picture", {5, 90}, 1.9, 0.2, 30.0},
        {"wire pen, flat caps", {211, 157}, 1.9, 0.2, 30.0, false},
        {"wire pen, flat caps, very short lines", {211, 157}, 1.9, 0.01, 1.5, false},
    };
    const std::pair<const char *, CpuRoute> routes[] = {
            {"plain", CpuRoute::Plain}, {"SSE2", CpuRoute::Sse2}, {"AVX2", CpuRoute::Avx2}};
    for (const Case &c : cases) {
        for (const auto &[routeName, route] : routes)
            QTest::addRow("%s, %s", c.name, routeName)
                    << c.size << c.penWidth << c.minLength << c.maxLength << c.squareCap
                    << route;
    }
}

void TestStripLinePainterModel::linesGiveTheModelsBytes()
{
    QFETCH(QSize, size);
    QFETCH(double, penWidth);
    QFETCH(double, minLength);
    QFETCH(double, maxLength);
    QFETCH(bool, squareCap);
    QFETCH(CpuRoute, route);
    if (int(processorCpuRoute()) < int(route))
        QSKIP("this processor does not run the route");
    setCpuRouteCap(route);
    QCOMPARE(allowedCpuRoute(), route);
    const std::vector<ModelLine> lines = randomLines(size, minLength, maxLength, 300, 0x5eed);

    QImage expected = busyPicture(size);
    for (const ModelLine &line : lines)
        paintModelLine(expected, line, penWidth, squareCap);

    QImage actual = busyPicture(size);
    StripLinePainter painter(actual, QTransform(), penWidth, squareCap);
    for (const ModelLine &line : lines)
        painter.drawLine(line.line, line.premultiplied);

    for (int y = 0; y < size.height(); ++y) {
        const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *got = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (want[x] != got[x])
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 where the model gives %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got[x], 8, 16, QLatin1Char('0'))
                                         .arg(want[x], 8, 16, QLatin1Char('0'))));
        }
    }
}

QTEST_MAIN(TestStripLinePainterModel)
#include "test_striplinepainter_model.moc"
