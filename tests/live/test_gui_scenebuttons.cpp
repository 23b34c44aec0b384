// The scene buttons under the carousel: rows of five, the container height the rows need, the
// active button's look, and clicks and double clicks as the user makes them.

#include "live/scenebuttoncontainer.h"

#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QPointer>

// Drives a SceneButtonContainer inside a QScrollArea and checks what it reports and how its
// buttons look and react. Each test builds its own area and container, so no state passes between
// tests. The row-and-height test takes its cases from a data table, while the others set up one
// sequence each. Tests that click, or that depend on the viewport's size, show the area first and
// wait for it to be exposed.
class TestSceneButtons : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndHeight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("widthScale");
        QTest::addColumn<double>("heightScale");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("buttonSize");
        // The expected heights agree with 30 pixels per row, 5 between rows and 5 above and below:
        // twelve scenes need three rows, so 3 * 30 + 2 * 5 + 2 * 5 = 110.
        QTest::newRow("twelve scenes, three rows") << 12 << 1.0 << 1.0 << 110 << QSize(80, 30);
        QTest::newRow("five scenes, one row") << 5 << 1.0 << 1.0 << 40 << QSize(80, 30);
        QTest::newRow("six scenes, two rows") << 6 << 1.0 << 1.0 << 75 << QSize(80, 30);
        // An empty container keeps the height of one row. The button size is left invalid because
        // the test returns before reading it.
        QTest::newRow("no scenes") << 0 << 1.0 << 1.0 << 40 << QSize();
        // Buttons scale but the margins do not: 80 * 1.25 = 100 wide, 30 * 0.8 = 24 high, and 24 +
        // 2 * 5 = 34 for the container.
        QTest::newRow("scaled 1.25 x 0.8") << 3 << 1.25 << 0.8 << 34 << QSize(100, 24);
    }

    void rowsAndHeight()
    {
        QFETCH(int, count);
        QFETCH(double, widthScale);
        QFETCH(double, heightScale);
        QFETCH(int, height);
        QFETCH(QSize, buttonSize);
        QScrollArea area;
        area.resize(441, 90);
        auto *buttons = new SceneButtonContainer(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        buttons->updateSceneButtons(count, widthScale, heightScale);
        QCOMPARE(buttons->getSceneCount(), count);
        QCOMPARE(buttons->height(), height);
        // A rebuild that finds no earlier choice makes the first scene active; -1 stands for no
        // scene at all.
        QCOMPARE(buttons->getActiveSceneIndex(), count > 0 ? 0 : -1);
        if (count == 0)
            return;
        QCOMPARE(buttons->buttonAt(0)->size(), buttonSize);
        // Indices count from zero and labels from one, so with twelve scenes buttonAt(11) reads
        // "Scene 12".
        QCOMPARE(buttons->buttonAt(count - 1)->text(), QStringLiteral("Scene %1").arg(count));
        QCOMPARE(buttons->buttonAt(count - 1)->toolTip(), QStringLiteral("Scene %1").arg(count));
        QTRY_VERIFY(buttons->buttonAt(count - 1)->isVisible());
        // Left-aligned rows of five: the sixth button starts the second row under the first.
        if (count > 5) {
            QCOMPARE(buttons->buttonAt(5)->x(), buttons->buttonAt(0)->x());
            QVERIFY(buttons->buttonAt(5)->y() > buttons->buttonAt(0)->y());
            QCOMPARE(buttons->buttonAt(4)->y(), buttons->buttonAt(0)->y());
        }
        QCOMPARE(buttons->buttonAt(0)->x(), 5);
    }

    void activeButtonSurvivesRebuildsWhileInRange()
    {
        QScrollArea area;
        auto *buttons = new SceneButtonContainer(&area);
        buttons->updateSceneButtons(12, 1.0, 1.0);
        buttons->setActiveScene(7);
        // Index 7 still exists among ten scenes and is kept; among the five of the next rebuild it
        // does not, so the choice falls back to 0.
        buttons->updateSceneButtons(10, 1.0, 1.0);
        QCOMPARE(buttons->getActiveSceneIndex(), 7);
        buttons->updateSceneButtons(5, 1.0, 1.0);
        QCOMPARE(buttons->getActiveSceneIndex(), 0);
        buttons->setActiveScene(9); // out of range: nothing
        QCOMPARE(buttons->getActiveSceneIndex(), 0);
    }

    void looksFollowActiveAndAnimationFlags()
    {
        QScrollArea area;
        auto *buttons = new SceneButtonContainer(&area);
        buttons->updateSceneButtons(3, 1.0, 1.0);
        // Two flags for three buttons: the last button has none and must look like an unflagged
        // one.
        buttons->setSceneAnimationFlags({false, true});
        QVERIFY(buttons->buttonAt(0)->styleSheet().contains(QLatin1String("3px solid rgb(240, 130, 32)")));
        QVERIFY(buttons->buttonAt(1)->styleSheet().contains(QLatin1String("rgba(240, 130, 32, 153)")));
        QVERIFY(buttons->buttonAt(1)->styleSheet().contains(QLatin1String("1px solid")));
        QVERIFY(buttons->buttonAt(2)->styleSheet().contains(QLatin1String("rgb(50, 50, 50)")));
        QCOMPARE(buttons->buttonAt(0)->styleSheet(), SceneButtonContainer::buildButtonStyle(true, false));
    }

    void clicksAndDoubleClicks()
    {
        QScrollArea area;
        area.resize(441, 90);
        auto *buttons = new SceneButtonContainer(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Let the container take the viewport's width first (a width change rebuilds the rows).
        QTRY_COMPARE(buttons->width(), area.viewport()->width());
        buttons->updateSceneButtons(5, 1.0, 1.0);
        QCoreApplication::processEvents();
        QSignalSpy clicked(buttons, &SceneButtonContainer::sceneButtonClicked);
        QSignalSpy doubled(buttons, &SceneButtonContainer::sceneButtonDoubleClicked);
        QTRY_VERIFY(buttons->buttonAt(2)->isVisible());
        QTest::mouseClick(buttons->buttonAt(1), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // takeFirst also empties the spy, so the counts below start again from zero.
        QCOMPARE(clicked.takeFirst().first().toInt(), 1);
        QCOMPARE(buttons->getActiveSceneIndex(), 1);

        // A double click is a click followed by the double-click event of the second press.
        QTest::mouseClick(buttons->buttonAt(2), Qt::LeftButton);
        QTest::mouseDClick(buttons->buttonAt(2), Qt::LeftButton);
        // Still one: the double-click event must not add a second plain click.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 2);
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.first().first().toInt(), 2);
    }

    void onlyAWidthChangeRebuilds()
    {
        QScrollArea area;
        area.resize(441, 90);
        auto *buttons = new SceneButtonContainer(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        buttons->updateSceneButtons(4, 1.0, 1.0);
        QTRY_VERIFY(buttons->buttonAt(0)->isVisible());
        // A QPointer turns null when its button is destroyed, which makes a rebuild visible from
        // outside.
        QPointer<QPushButton> first = buttons->buttonAt(0);
        area.resize(441, 200);
        QCoreApplication::processEvents();
        // Only the height has changed, so the very same button object must still be there.
        QCOMPARE(buttons->buttonAt(0), first.data());
        area.resize(300, 200);
        // Polled, since the rebuild and the old button's deletion may need further turns of the
        // event loop.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(buttons->getSceneCount(), 4);
    }
};

QTEST_MAIN(TestSceneButtons)
#include "test_gui_scenebuttons.moc"
