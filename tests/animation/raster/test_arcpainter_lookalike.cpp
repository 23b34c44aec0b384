// The breathing arcs drawn by the arc painter against the drawing code it replaces, kept in
// formerhoop.h as the reference: every glow pass and arc through QPainter's drawArc with a
// round-capped pen. Per frame the mean absolute difference per channel stays within 2 levels and
// at least 99.5 % of the pixels are within 12 levels on every channel, at three sizes and
// 3840 x 2160, several times, with and without audio levels. Single arcs (faint ones, whose edges
// are taken as circles, and arcs across the picture's borders, drawn in bands) are held to
// QPainter pixel by pixel.

#include <QTest>

#include "animation/raster/arcpainter.h"
#include "animation/organic/hoopringtorusanimations.h"
#include "animation/organic/organiccolor.h"
#include "animation/raster/plusstroker.h"
#include "core/core.h"
#include "formerhoop.h"
#include "lookalike.h"
#include "pooldrawing.h"
#include "typesettings.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ilo;

namespace {

using namespace lookalike;
using namespace typesettings;

// Many arcs close together under many faint glow passes.
HoopSettings crowdedHoop()
{
    HoopSettings settings;
    settings.arcNumber = 45;
    settings.glowPasses = 12;
    settings.glowSpread = 3.5;
    settings.lineWidth = 3.0;
    settings.waveDepth = 2.6;
    settings.speedFactor = 2.3;
    return settings;
}

// Wide lines over a light ground, few glows.
HoopSettings wideHoop()
{
    HoopSettings settings;
    settings.arcNumber = 6;
    settings.lineWidth = 26.0;
    settings.glowPasses = 1;
    settings.glowSpread = 20.0;
    settings.phaseOffset = 2.1;
    settings.secondaryColor = QColor(200, 210, 190);
    return settings;
}

HoopSettings settingsNamed(const QString &name)
{
    if (name == "sparse")
        return sparseHoop();
    if (name == "crowded")
        return crowdedHoop();
    if (name == "wide")
        return wideHoop();
    return HoopSettings();
}

// A QPainter round-capped drawArc of `stroke` over `picture`.
void drawWithQPainter(QImage &picture, const ArcStroke &stroke, QColor colour)
{
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(colour);
    pen.setWidthF(stroke.width);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(stroke.rect, qRound(stroke.startDegrees * 16.0),
                    qRound(stroke.spanDegrees * 16.0));
}

// `strokes` through the arc painter over `picture`, in bands of rows as the row workers split a
// frame.
void drawWithArcPainter(QImage &picture, const std::vector<ArcStroke> &strokes)
{
    const ArcPainter arcs(strokes, picture.width());
    const int h = picture.height();
    const int cuts[] = {0, h / 3, h / 3 + 1, 2 * h / 3, h};
    for (size_t k = 0; k + 1 < std::size(cuts); ++k)
        arcs.paintRows(picture.bits(), picture.bytesPerLine(), cuts[k], cuts[k + 1]);
}

} // namespace

class TestArcPainterLookalike : public QObject
{
    Q_OBJECT

private slots:
    void looksAsBefore_data();
    void looksAsBefore();
    void arcsDrawAsQPainter_data();
    void arcsDrawAsQPainter();
};

void TestArcPainterLookalike::looksAsBefore_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("scale");

    QTest::newRow("default") << "default" << 1.0;
    QTest::newRow("sparse") << "sparse" << 1.0;
    QTest::newRow("crowded, faint glows") << "crowded" << 1.0;
    QTest::newRow("wide lines") << "wide" << 1.0;
    // Scaled down to faintness: the lines too take circles for edges.
    QTest::newRow("dimmed") << "default" << 0.15;
}

// Whole frames against the former QPainter drawing.
void TestArcPainterLookalike::looksAsBefore()
{
    QFETCH(QString, settings);
    QFETCH(double, scale);

    const HoopSettings chosen = settingsNamed(settings);
    HoopAnimation animation(chosen);
    const auto check = [&](QSize size, double time, const AudioFrameData &audio) {
        const QImage now = animation.renderFrame(size, time, scale, audio);
        const QImage before = pooldrawing::onPoolThread(
                [&] { return oldhoop::render(chosen, size, time, scale, audio); });
        const Likeness l = likeness(now, before);
        const QByteArray where = QByteArray::number(size.width()) + "x"
            + QByteArray::number(size.height()) + " at " + QByteArray::number(time)
            + (audio.low > 0.0 ? " with levels: " : ": ") + describe(l);
        QVERIFY2(looksAlike(l), where.constData());
    };
    for (const QSize size : {QSize(1280, 720), QSize(640, 481)}) {
        for (const double time : {0.0, 3.7, 1000.0, 12345.6}) {
            for (const AudioFrameData &audio : {AudioFrameData{}, levels(0.4, 0.3, 0.2)}) {
                check(size, time, audio);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
    // The larger pictures, where the pens are wider: a moment each (3840 x 2160 for the
    // default and the wide lines only, it takes seconds through QPainter).
    check(QSize(1920, 1080), 3.7, audioLevel(1));
    const bool ultraHd = (settings == "default" || settings == "wide") && scale == 1.0;
    if (!QTest::currentTestFailed() && ultraHd)
        check(kUltraHd, 1000.0, audioLevel(2));
}

void TestArcPainterLookalike::arcsDrawAsQPainter_data()
{
    QTest::addColumn<int>("pictureWidth");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("span");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("mostOff"); // largest difference of any channel allowed

    const QColor faint(255, 120, 40, 38);
    const QColor fainter(90, 255, 200, 14);
    const QColor opaque(250, 180, 40);
    // Faint arcs: edges taken as circles stay within a third of the alpha of the stroker's.
    QTest::newRow("faint, small ring") << 640 << QPointF(320, 240) << 30.0 << 39.8 << 12.5
                                       << 300.0 << faint << 14;
    QTest::newRow("faint, large ring") << 640 << QPointF(320, 240) << 225.0 << 15.8 << -80.0
                                       << 200.0 << faint << 14;
    QTest::newRow("fainter, wide") << 642 << QPointF(321, 240) << 120.0 << 31.8 << 181.0
                                   << 330.0 << fainter << 6;
    // Across the borders and up to the last column of pictures of every width modulo four.
    QTest::newRow("right border, 641") << 641 << QPointF(600.5, 240) << 180.0 << 23.0 << -30.0
                                       << 300.0 << opaque << 255;
    QTest::newRow("right border, 643") << 643 << QPointF(640, 100) << 150.0 << 7.8 << 90.0
                                       << 270.0 << opaque << 255;
    QTest::newRow("all borders, 646") << 646 << QPointF(323, 240) << 330.0 << 39.8 << 0.0
                                      << 359.0 << faint << 14;
    QTest::newRow("left and top, 644") << 644 << QPointF(20.25, 30.5) << 90.0 << 15.8 << 200.0
                                       << 120.0 << opaque << 255;
}

// One arc over a coloured ground, drawn in bands, against QPainter's drawArc with a
// round-capped pen.
void TestArcPainterLookalike::arcsDrawAsQPainter()
{
    QFETCH(int, pictureWidth);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(double, width);
    QFETCH(double, start);
    QFETCH(double, span);
    QFETCH(QColor, colour);
    QFETCH(int, mostOff);

    QImage before(pictureWidth, 480, QImage::Format_ARGB32_Premultiplied);
    before.fill(QColor(30, 60, 20));
    QImage now = before.copy();
    const ArcStroke stroke{
        QRectF(centre.x() - radius, centre.y() - radius, 2.0 * radius, 2.0 * radius),
        qRound(start * 16.0) / 16.0, qRound(span * 16.0) / 16.0, width,
        PlusStroker::premultipliedOf(colour)};
    QVERIFY(ArcPainter::accepts(stroke));
    pooldrawing::onPoolThread([&] {
        drawWithQPainter(before, stroke, colour);
        return true;
    });
    drawWithArcPainter(now, {stroke});

    const Likeness l = likeness(now, before);
    QVERIFY2(looksAlike(l), describe(l).constData());
    QVERIFY2(l.largest <= mostOff, describe(l).constData());
    // Pixels more than 12 levels off: a few along the caps, where the outline's curves bend.
    int off = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            const QRgb a = now.pixel(x, y), b = before.pixel(x, y);
            if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))})
                > 12)
                ++off;
        }
    }
    QVERIFY2(off <= 80, QByteArray::number(off).constData());
    // The arc reaches the last column wherever QPainter's does.
    const int last = now.width() - 1;
    QImage ground(now.size(), now.format());
    ground.fill(QColor(30, 60, 20));
    bool lastColumnDrawn = false, lastColumnDrawnBefore = false;
    for (int y = 0; y < now.height(); ++y) {
        lastColumnDrawn = lastColumnDrawn || now.pixel(last, y) != ground.pixel(last, y);
        lastColumnDrawnBefore = lastColumnDrawnBefore
            || before.pixel(last, y) != ground.pixel(last, y);
    }
    QCOMPARE(lastColumnDrawn, lastColumnDrawnBefore);
    QVERIFY2(now != ground, "the arc was drawn");
}

QTEST_MAIN(TestArcPainterLookalike)
#include "test_arcpainter_lookalike.moc"
