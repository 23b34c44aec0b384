// Where a screen frame's controls go: in a strip beside the ring, below it where the free area
// has room, else above, right and left of it, centred on the ring and kept inside the area;
// never over the ring or what it marks.

#include "capture/framelayout.h"

#include <QTest>

using ilo::FrameLayout;

class TestFrameLayout : public QObject
{
    Q_OBJECT

private slots:
    void theStripFindsRoomBesideTheRing_data()
    {
        QTest::addColumn<QRect>("ring");
        QTest::addColumn<QRect>("strip"); // global; null when no side has room
        // Free area 1366 × 768 at (0, 0); strip 146 × 52; gap 6.
        QTest::newRow("below, centred") << QRect(400, 200, 416, 316) << QRect(400 + 135, 200 + 316 + 6, 146, 52);
        QTest::newRow("below, exactly room") << QRect(400, 200, 416, 768 - 200 - 58)
                                             << QRect(535, 768 - 52, 146, 52);
        QTest::newRow("above at the bottom edge") << QRect(400, 500, 416, 260) << QRect(535, 500 - 6 - 52, 146, 52);
        QTest::newRow("below, kept inside on the left") << QRect(-300, 100, 400, 300)
                                                        << QRect(0, 406, 146, 52);
        QTest::newRow("below, kept inside on the right") << QRect(1300, 100, 400, 300)
                                                         << QRect(1366 - 146, 406, 146, 52);
        QTest::newRow("right over the whole height") << QRect(100, 0, 600, 768)
                                                     << QRect(706, (768 - 52) / 2, 146, 52);
        QTest::newRow("right, kept inside vertically") << QRect(100, -100, 600, 1700)
                                                       << QRect(706, 768 - 52, 146, 52);
        QTest::newRow("left at the right edge") << QRect(700, 0, 666, 768)
                                                << QRect(700 - 6 - 146, (768 - 52) / 2, 146, 52);
        QTest::newRow("no room: the whole screen") << QRect(-8, -8, 1382, 784) << QRect();
    }
    void theStripFindsRoomBesideTheRing()
    {
        QFETCH(QRect, ring);
        QFETCH(QRect, strip);
        const QRect area(0, 0, 1366, 768);
        const FrameLayout layout = FrameLayout::around(ring, QSize(146, 52), area);
        const QPoint origin = layout.window.topLeft();
        QCOMPARE(layout.globalRing(origin), ring);
        QCOMPARE(layout.window, ring.united(layout.globalStrip(origin)));
        QVERIFY(!layout.strip.intersects(layout.ring));
        QCOMPARE(layout.fits, !strip.isNull());
        if (strip.isNull()) {
            // Below the ring, off the free area.
            QVERIFY(!area.contains(layout.globalStrip(origin)));
            QCOMPARE(layout.globalStrip(origin).top(), ring.bottom() + 1 + FrameLayout::kGap);
        } else {
            QCOMPARE(layout.globalStrip(origin), strip);
            QVERIFY(area.contains(strip));
        }
    }

    // Without a free area (no screen) the strip lies below the ring, centred.
    void withoutAnAreaTheStripLiesBelow()
    {
        const FrameLayout layout = FrameLayout::around(QRect(10, 10, 200, 100), QSize(78, 42), QRect());
        QVERIFY(!layout.fits);
        QCOMPARE(layout.globalStrip(layout.window.topLeft()), QRect(10 + 61, 10 + 100 + 6, 78, 42));
    }
};

QTEST_MAIN(TestFrameLayout)
#include "test_framelayout.moc"
