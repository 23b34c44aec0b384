#include "platform/windowplacement.h"

#include <QTest>


// Where a window opens: worked out by hand for a 1366 × 768 screen whose free area leaves a
// 30-pixel panel at the top.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<bool>("keepPlace");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<ilo::WindowPlacement>("expected");
        const QRect parent(100, 130, 800, 600); // centre 499.5, 429.5 → 499, 429
        // 200 × 100: centred on the parent, its left edge at 499 - 99 = 400, top 429 - 49 = 380.
        QTest::newRow("centred on its parent")
            << QRect(0, 0, 200, 100) << parent << false << true
            << ilo::WindowPlacement{QRect(400, 380, 200, 100), false};
        // Without a parent: on the free area's centre (682, 398) → left 583, top 349.
        QTest::newRow("centred on the free area")
            << QRect(5, 5, 200, 100) << QRect() << false << true
            << ilo::WindowPlacement{QRect(583, 349, 200, 100), false};
        // Centred on a parent low on the screen it would reach below the screen (top 404); as
        // tall as the free area, it goes up to the panel's edge.
        QTest::newRow("moved up to the free area")
            << QRect(0, 0, 1282, 738) << QRect(40, 400, 1282, 745) << false << true
            << ilo::WindowPlacement{QRect(40, 30, 1282, 738), false};
        QTest::newRow("moved left of the right edge")
            << QRect(0, 0, 300, 200) << QRect(1200, 300, 300, 200) << false << true
            << ilo::WindowPlacement{QRect(1066, 300, 300, 200), false};
        QTest::newRow("moved right of the left edge")
            << QRect(0, 0, 300, 200) << QRect(-250, 300, 300, 200) << false << true
            << ilo::WindowPlacement{QRect(0, 300, 300, 200), false};
        QTest::newRow("a chosen place is kept")
            << QRect(1000, 500, 300, 200) << parent << true << true
            << ilo::WindowPlacement{QRect(1000, 500, 300, 200), false};
        QTest::newRow("a chosen place is kept inside")
            << QRect(1200, 700, 300, 200) << parent << true << true
            << ilo::WindowPlacement{QRect(1066, 568, 300, 200), false};
        QTest::newRow("too tall: maximised")
            << QRect(0, 0, 1126, 819) << parent << false << true
            << ilo::WindowPlacement{QRect(0, 30, 1366, 738), true};
        QTest::newRow("too wide: maximised")
            << QRect(0, 0, 1400, 300) << parent << true << true
            << ilo::WindowPlacement{QRect(0, 30, 1366, 738), true};
        QTest::newRow("too tall and fixed: top edge on the area's")
            << QRect(0, 0, 600, 900) << parent << false << false
            << ilo::WindowPlacement{QRect(200, 30, 600, 900), false};
        QTest::newRow("exactly the free area")
            << QRect(0, 0, 1366, 738) << parent << false << false
            << ilo::WindowPlacement{QRect(0, 30, 1366, 738), false};
    }
    void placement()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, anchor);
        QFETCH(bool, keepPlace);
        QFETCH(bool, resizable);
        QFETCH(ilo::WindowPlacement, expected);
        ilo::WindowPlacementRequest request;
        request.frame = frame;
        request.anchor = anchor;
        request.area = QRect(0, 30, 1366, 738);
        request.keepPlace = keepPlace;
        request.resizable = resizable;
        const ilo::WindowPlacement placed = ilo::placeWindow(request);
        QCOMPARE(placed.frame, expected.frame);
        QCOMPARE(placed.maximise, expected.maximise);
    }

    // Low on the free area (0, 30, 1366 × 738), centred, 20 pixels above its bottom edge.
    void bottomCentred_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("room to spare") << QSize(486, 259) << QRect(440, 30 + 738 - 20 - 259, 486, 259);
        QTest::newRow("no room for the gap: top on the area's")
            << QSize(486, 730) << QRect(440, 30, 486, 730);
        QTest::newRow("taller than the area: top on the area's")
            << QSize(486, 800) << QRect(440, 30, 486, 800);
        QTest::newRow("wider than the area: left on the area's")
            << QSize(1400, 200) << QRect(0, 30 + 738 - 20 - 200, 1400, 200);
    }
    void bottomCentred()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        QCOMPARE(ilo::bottomCentred(frame, QRect(0, 30, 1366, 738), 20), expected);
    }

    // Without a screen (no free area known) the window keeps what it asked for.
    void noScreen()
    {
        ilo::WindowPlacementRequest request;
        request.frame = QRect(-50, 2000, 300, 200);
        const ilo::WindowPlacement placed = ilo::placeWindow(request);
        QCOMPARE(placed.frame, request.frame);
        QVERIFY(!placed.maximise);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "test_windowplacement.moc"
