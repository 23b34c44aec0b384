// An animation that proves its picture opaque by the way it drew it spares the live pass the
// scan of every pixel; the claim must hold for every picture it is made for, and the format step
// that trusts it gives the bytes of the one that scans.

#include "animation/basic/circleanimations.h"
#include "engine/transitions/opaquemix.h"

#include <QTest>

namespace {

struct CircleCase {
    ilo::CircleSettings settings;
    double scale = 1.0;
    AudioFrameData audio;
    bool opaque = true; // the claim expected
};

} // namespace


class TestDrawnOpaque : public QObject
{
    Q_OBJECT

private slots:
    void circleClaimsOnlyOpaquePictures_data()
    {
        QTest::addColumn<CircleCase>("c");
        const auto row = [](const char *name, auto change, bool opaque, double scale = 1.0,
                            AudioFrameData audio = {}) {
            CircleCase c;
            change(c.settings);
            c.scale = scale;
            c.audio = audio;
            c.opaque = opaque;
            QTest::newRow(name) << c;
        };
        row("default", [](ilo::CircleSettings &) {}, true);
        row("coloured", [](ilo::CircleSettings &s) {
            s.bgColor = QColor(10, 80, 200);
            s.circleColor = QColor(250, 120, 3);
        }, true);
        row("ring", [](ilo::CircleSettings &s) { s.outline = true; s.ringWidth = 9; }, true);
        row("random colours", [](ilo::CircleSettings &s) { s.randomEveryFrame = true; }, true);
        row("turning colour", [](ilo::CircleSettings &s) {
            s.changeColor = true;
            s.circleColor = QColor(200, 30, 30);
        }, true);
        AudioFrameData loud;
        loud.low = 0.8;
        loud.mid = 0.6;
        loud.high = 0.9;
        row("with audio", [](ilo::CircleSettings &) {}, true, 1.0, loud);
        row("off centre", [](ilo::CircleSettings &s) { s.centerOffset = QPoint(-250, 170); }, true);
        row("translucent background",
            [](ilo::CircleSettings &s) { s.bgColor = QColor(0, 0, 0, 128); }, false);
        row("transparent background",
            [](ilo::CircleSettings &s) { s.bgColor = QColor(0, 0, 0, 0); }, false);
        // The scale sets the circle's alpha, whatever the colour's own.
        row("circle colour with its own alpha",
            [](ilo::CircleSettings &s) { s.circleColor = QColor(255, 255, 255, 200); }, true);
        row("ring colour with its own alpha", [](ilo::CircleSettings &s) {
            s.outline = true;
            s.circleColor = QColor(255, 0, 0, 90);
        }, true);
        row("ring faded by scale", [](ilo::CircleSettings &s) { s.outline = true; }, false, 0.8);
        row("faded by scale over a translucent background",
            [](ilo::CircleSettings &s) { s.bgColor = QColor(40, 0, 0, 100); }, false, 0.3);
        row("faded by scale", [](ilo::CircleSettings &) {}, false, 0.5);
    }

    void circleClaimsOnlyOpaquePictures()
    {
        QFETCH(CircleCase, c);
        CircleAnimation circle(c.settings);
        QVERIFY(!circle.lastFrameOpaque());
        for (const QSize size : {QSize(640, 480), QSize(37, 19), QSize(1, 1), QSize(1280, 720)}) {
            for (const double time : {0.0, 0.4, 1.37, 2.9, 8.25, 61.5}) {
                const QImage frame = circle.renderFrame(size, time, c.scale, c.audio);
                QCOMPARE(frame.size(), size);
                QCOMPARE(circle.lastFrameOpaque(), c.opaque);
                if (circle.lastFrameOpaque())
                    QVERIFY2(ilo::opaquemix::isOpaque(frame),
                             qPrintable(QStringLiteral("%1 x %2 at %3 s")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(time)));
            }
        }
        // An empty size gives a null picture, claimed as nothing.
        circle.renderFrame(QSize(0, 0), 1.0, c.scale, c.audio);
        QVERIFY(!circle.lastFrameOpaque());
    }

    // Trusting the claim gives what the scanning step gives: the same bytes and format, the
    // picture not copied, and noted as opaque for the carousel.
    void trustedFormatStepGivesTheScannedResult_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("own picture") << false;
        QTest::newRow("picture kept elsewhere too") << true;
    }
    void trustedFormatStepGivesTheScannedResult()
    {
        QFETCH(bool, shared);
        CircleAnimation circle(ilo::CircleSettings{});
        const QImage frame = circle.renderFrame(QSize(640, 480), 3.3, 1.0, {});
        QVERIFY(circle.lastFrameOpaque());
        const QImage reference = ilo::opaquemix::toStraightArgb(frame.copy());
        QImage input = frame.copy();
        const QImage keeper = shared ? input : QImage();
        const uchar *bits = input.constBits();
        const QImage trusted = ilo::opaquemix::toStraightArgbDrawnOpaque(std::move(input));
        QCOMPARE(trusted.format(), QImage::Format_ARGB32);
        QCOMPARE(trusted.format(), reference.format());
        QCOMPARE(trusted, reference);
        QCOMPARE(trusted.constBits(), bits);
        QVERIFY(ilo::opaquemix::knownOpaque(trusted));
    }
};

QTEST_GUILESS_MAIN(TestDrawnOpaque)
#include "test_drawnopaque.moc"
