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
#include "randomlines.h"

#include <QPainter>

#include <cmath>
#include <vector>

using namespace ilo;
using namespace lookalike;
using namespace randomlines;

namespace {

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
    randomlines::bandsMatchWholePicture<StripLinePainter>();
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
