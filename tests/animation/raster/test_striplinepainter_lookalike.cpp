// The strip line painter draws the wire frames' short wide lines with a coverage worked out from
// each pixel's distances to the line's sides. Its lines are checked against QPainter's: many lines
// of every kind (any angle, level, upright, diagonal, long ones running off the picture, tiny
// ones, dots, see-through pens, flat caps) over a busy picture stay within the look-alike
// tolerance, and a single line alone is never far from QPainter's anywhere. Bands of rows drawn
// one after another give the picture drawn whole.

#include <QTest>

#include "animation/raster/plusstroker.h"
#include "animation/raster/striplinepainter.h"
#include "animation/raster/wideline.h"
#include "lookalike.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <vector>

using namespace ilo;
using namespace lookalike;

namespace {

// A picture with something in every pixel, so that blending shows.
QImage busyPicture(QSize size, bool opaque)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = opaque ? 255 : (x * 7 + y * 3) % 256;
            line[x] = qPremultiply(qRgba((x * 5) % 256, (y * 3) % 256, (x + y) % 256, alpha));
        }
    }
    return image;
}

struct TestLine {
    QLineF line;
    QColor colour;
};

// Random lines of the given kind within (and a little beyond) a picture of `size`, in the
// coordinates of a painter moved to the centre and scaled by `scale`.
std::vector<TestLine> randomLines(const QString &kind, QSize size, double scale, int count,
                                  quint32 seed)
{
    QRandomGenerator random(seed);
    const auto uniform = [&random](double low, double high) {
        return low + (high - low) * random.generateDouble();
    };
    const double halfW = size.width() / 2.0 / scale;
    const double halfH = size.height() / 2.0 / scale;
    std::vector<TestLine> lines;
    for (int i = 0; i < count; ++i) {
        const QPointF a(uniform(-halfW * 1.1, halfW * 1.1), uniform(-halfH * 1.1, halfH * 1.1));
        double length = uniform(0.5, 40.0);
        double angle = uniform(0.0, 2.0 * M_PI);
        if (kind == "level")
            angle = random.bounded(2) ? uniform(-0.002, 0.002) : M_PI + uniform(-0.002, 0.002);
        else if (kind == "upright")
            angle = M_PI / 2.0 + uniform(-0.002, 0.002) + (random.bounded(2) ? M_PI : 0.0);
        else if (kind == "diagonal")
            angle = M_PI / 4.0 * (1 + 2 * random.bounded(4)) + uniform(-0.01, 0.01);
        else if (kind == "long")
            length = uniform(100.0, 2000.0);
        else if (kind == "tiny")
            length = uniform(0.0, 0.05);
        QPointF b = a + QPointF(length * std::cos(angle), length * std::sin(angle));
        if (kind == "dots")
            b = a;
        QColor colour = QColor::fromHsv(random.bounded(360), 100 + random.bounded(156),
                                        60 + random.bounded(196));
        if (kind == "translucent")
            colour.setAlpha(random.bounded(256));
        lines.push_back({QLineF(a, b), colour});
    }
    return lines;
}

QTransform centredScale(QSize size, double scale)
{
    QTransform transform;
    transform.translate(size.width() / 2.0, size.height() / 2.0);
    transform.scale(scale, scale);
    return transform;
}

QImage drawnByQPainter(const std::vector<TestLine> &lines, QSize size, double scale,
                       double penWidth, bool squareCap, bool opaque)
{
    QImage image = busyPicture(size, opaque);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setTransform(centredScale(size, scale));
    QPen pen;
    pen.setWidthF(penWidth);
    pen.setCapStyle(squareCap ? Qt::SquareCap : Qt::FlatCap);
    for (const TestLine &line : lines) {
        pen.setColor(line.colour);
        painter.setPen(pen);
        painter.drawLine(line.line);
    }
    return image;
}

QImage drawnByStrips(const std::vector<TestLine> &lines, QSize size, double scale,
                     double penWidth, bool squareCap, bool opaque)
{
    QImage image = busyPicture(size, opaque);
    StripLinePainter painter(image, centredScale(size, scale), penWidth, squareCap);
    for (const TestLine &line : lines)
        painter.drawLine(line.line, PlusStroker::premultipliedOf(line.colour));
    return image;
}

} // namespace

class TestStripLinePainterLookalike : public QObject
{
    Q_OBJECT

private slots:
    void linesLookLikeQPainter_data();
    void linesLookLikeQPainter();
    void singleLinesStayClose_data();
    void singleLinesStayClose();
    void bandsMatchWholePicture();
    void nothingOutsideThePicture();
};

void TestStripLinePainterLookalike::linesLookLikeQPainter_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("squareCap");
    QTest::addColumn<bool>("opaqueBackground");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("leastShareWithin12");

    QTest::newRow("any angle, 4 px")
            << "any" << 2.8 << 1.44 << true << true << QSize(320, 181) << 0.995;
    QTest::newRow("any angle, 1.9 px")
            << "any" << 2.0 << 0.96 << true << true << QSize(200, 150) << 0.995;
    QTest::newRow("any angle, wide")
            << "any" << 9.5 << 1.3 << true << false << QSize(257, 200) << 0.995;
    QTest::newRow("any angle, flat caps")
            << "any" << 3.0 << 1.1 << false << true << QSize(240, 160) << 0.995;
    QTest::newRow("level") << "level" << 2.8 << 1.44 << true << true << QSize(300, 200) << 0.995;
    // QPainter leaves out the top row of a slanted, nearly upright line (its cap's corners on
    // one row of its 1/64 grid); with every line of the picture so, about 0.8 % of the
    // pixels are more than 12 levels off there.
    QTest::newRow("upright") << "upright" << 2.8 << 1.44 << true << true << QSize(300, 200) << 0.99;
    QTest::newRow("diagonal")
            << "diagonal" << 3.3 << 1.0 << true << true << QSize(301, 199) << 0.995;
    QTest::newRow("long, off the picture")
            << "long" << 2.5 << 1.2 << true << true << QSize(320, 240) << 0.995;
    QTest::newRow("tiny") << "tiny" << 2.8 << 1.44 << true << true << QSize(160, 120) << 0.995;
    QTest::newRow("dots") << "dots" << 2.8 << 1.44 << true << true << QSize(160, 120) << 0.995;
    QTest::newRow("translucent")
            << "translucent" << 2.8 << 1.44 << true << false << QSize(240, 180) << 0.995;
    QTest::newRow("mirrored scale")
            << "any" << 2.8 << -1.44 << true << true << QSize(320, 181) << 0.995;
}

void TestStripLinePainterLookalike::linesLookLikeQPainter()
{
    QFETCH(QString, kind);
    QFETCH(double, penWidth);
    QFETCH(double, scale);
    QFETCH(bool, squareCap);
    QFETCH(bool, opaqueBackground);
    QFETCH(QSize, size);
    QFETCH(double, leastShareWithin12);

    const std::vector<TestLine> lines = randomLines(kind, size, std::abs(scale), 600, 4242u);
    QVERIFY(WideLinePainter::accepts(centredScale(size, scale), penWidth));
    const Likeness l =
            likeness(drawnByStrips(lines, size, scale, penWidth, squareCap, opaqueBackground),
                     drawnByQPainter(lines, size, scale, penWidth, squareCap, opaqueBackground));
    QVERIFY2(l.meanDifference <= 2.0 && l.shareWithin12 >= leastShareWithin12,
             describe(l).constData());
}

void TestStripLinePainterLookalike::singleLinesStayClose_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("penWidth");

    QTest::newRow("any angle, thin") << "any" << 2.0;
    QTest::newRow("any angle, wide") << "any" << 7.0;
    QTest::newRow("diagonal") << "diagonal" << 2.5;
    QTest::newRow("level") << "level" << 2.5;
    QTest::newRow("dots") << "dots" << 2.5;
}

void TestStripLinePainterLookalike::singleLinesStayClose()
{
    QFETCH(QString, kind);
    QFETCH(double, penWidth);

    // One opaque white line at a time over black: a pixel's difference is its coverage's. Only
    // the pixels at the rectangle's corners may be a little off.
    const QSize size(64, 64);
    const std::vector<TestLine> lines = randomLines(kind, size, 1.0, 200, 77u);
    for (const TestLine &each : lines) {
        QImage black(size, QImage::Format_ARGB32_Premultiplied);
        black.fill(Qt::black);
        QImage expected = black;
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(centredScale(size, 1.0));
            QPen pen(Qt::white);
            pen.setWidthF(penWidth);
            painter.setPen(pen);
            painter.drawLine(each.line);
        }
        QImage actual = black;
        StripLinePainter painter(actual, centredScale(size, 1.0), penWidth);
        painter.drawLine(each.line, qRgb(255, 255, 255));
        const Likeness l = likeness(actual, expected);
        QVERIFY2(l.largest <= 48, describe(l).constData());
    }
}

void TestStripLinePainterLookalike::bandsMatchWholePicture()
{
    const QSize size(300, 203);
    const std::vector<TestLine> lines = randomLines("any", size, 1.2, 800, 99u);
    const QTransform transform = centredScale(size, 1.2);

    QImage whole = busyPicture(size, true);
    {
        StripLinePainter painter(whole, transform, 3.1);
        for (const TestLine &line : lines)
            painter.drawLine(line.line, PlusStroker::premultipliedOf(line.colour));
    }
    QImage banded = busyPicture(size, true);
    const StripLinePainter all(banded, transform, 3.1);
    for (int begin = 0; begin < size.height(); begin += 17) {
        StripLinePainter band = all;
        band.setRows(begin, begin + 17);
        for (const TestLine &line : lines)
            band.drawLine(line.line, PlusStroker::premultipliedOf(line.colour));
    }
    QCOMPARE(banded, whole);
}

void TestStripLinePainterLookalike::nothingOutsideThePicture()
{
    // Lines past every border, huge and not-a-number ends: nothing is written outside the
    // picture's pixels (the rows around it are watched) and nothing crashes.
    const QSize size(40, 30);
    QImage framed(size.width(), size.height() + 2, QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::black);
    QImage inner(framed.scanLine(1), size.width(), size.height(), framed.bytesPerLine(),
                 QImage::Format_ARGB32_Premultiplied);
    StripLinePainter painter(inner, QTransform(), 4.0);
    const double nan = std::nan("");
    const QLineF lines[] = {QLineF(-10, -10, 50, 40),     QLineF(-1e9, 15, 1e9, 15.5),
                            QLineF(20, -1e9, 20.3, 1e9),  QLineF(-5, -5, -3, -3),
                            QLineF(45, 35, 60, 50),       QLineF(nan, 3, 10, 10),
                            QLineF(1e30, 1e30, 1e30, 2e30), QLineF(5, 5, 5, 5)};
    for (const QLineF &line : lines)
        painter.drawLine(line, qRgb(255, 255, 255));
    const auto *top = reinterpret_cast<const QRgb *>(framed.constScanLine(0));
    const auto *bottom = reinterpret_cast<const QRgb *>(framed.constScanLine(size.height() + 1));
    for (int x = 0; x < size.width(); ++x) {
        QCOMPARE(top[x], qRgb(0, 0, 0));
        QCOMPARE(bottom[x], qRgb(0, 0, 0));
    }
    QVERIFY(inner.pixel(20, 15) != qRgb(0, 0, 0));
}

QTEST_MAIN(TestStripLinePainterLookalike)
#include "test_striplinepainter_lookalike.moc"
