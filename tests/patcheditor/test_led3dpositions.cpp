// LED positions for the 3D views: one point per LED of every fixture with a canvas item, laid
// out as the item lays its cells out, through its warp and scene transform, times 0.25; and the
// 3D preview window that rebuilds its view from them.

#include "core/core.h"
#include "live/view3d/scenecarouselview3d.h"
#include "live/view3d/universal3drenderer.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/preview3dpatchwindow.h"

#include <QGraphicsScene>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// One fixture and the canvas item that shows it.
struct PlacedFixture {
    // Grid cells, not pixels. makeFixture narrows each number to quint16, so they must lie between
    // 0 and 65535.
    std::vector<std::tuple<int, int, int>> leds; // posX, posY, posZ
    QRectF rect;
    int factor = 1;
    QTransform warp;
    QPointF pos;
    double rotation = 0;
    int shape = 0;
    // Angles in degrees. The expected points of the arc rows put 0 at the right, 90 at the top and
    // 180 at the left, so angles grow counterclockwise on a canvas whose y runs downwards.
    double arcStart = 0;
    double arcEnd = 180;
    double arcRadius = 50;
    int countX = 1;
    // When false, the fixture still goes into the patch but gets no LedItem, and so it must yield
    // no points.
    bool onCanvas = true;
};

using Placements = QList<PlacedFixture>;

// Copies only what belongs to the fixture; box, warp, position and rotation stay behind for the
// canvas item. The caller owns the result.
std::unique_ptr<ilo::Fixture> makeFixture(const PlacedFixture &p)
{
    auto fixture = std::make_unique<ilo::Fixture>();
    for (const auto &[x, y, z] : p.leds) {
        ilo::LED led;
        led.position = {quint16(x), quint16(y), quint16(z)};
        fixture->leds.push_back(led);
    }
    fixture->shapeType = p.shape;
    fixture->arcStartAngle = p.arcStart;
    fixture->arcEndAngle = p.arcEnd;
    fixture->arcRadius = p.arcRadius;
    fixture->countX = quint16(p.countX);
    return fixture;
}

// Puts every fixture into one Corvane of group 0 and, when asked, an item on the canvas.
void placeAll(Core &core, PatchWindow &window, QGraphicsScene &canvas, const Placements &list)
{
    ilo::Group group;
    auto corvane = std::make_unique<ilo::Corvane>();
    for (const PlacedFixture &p : list)
        corvane->fixtures.push_back(makeFixture(p));
    group.corvanes.push_back(std::move(corvane));
    core.groups = {group};
    // The items below keep pointers to fixtures, so these are taken from core.groups after the
    // assignment and not from the local group, which is gone when this function returns.
    auto &fixtures = core.groups[0].corvanes[0]->fixtures;
    for (int f = 0; f < list.size(); ++f) {
        const PlacedFixture &p = list.at(f);
        if (!p.onCanvas)
            continue;
        auto *item = new LedItem(fixtures[size_t(f)].get(), {});
        item->setRect(p.rect);
        // As the editor places an item: it turns about the centre of its box.
        item->setTransformOriginPoint(p.rect.center());
        item->setResizeFactor(p.factor);
        item->setCornerWarp(p.warp);
        item->setPos(p.pos);
        item->setRotation(p.rotation);
        canvas.addItem(item);
        // The entry names its fixture by group 0, Corvane 0 and index f. f also counts fixtures
        // that were skipped above, so it stays the index in the patch and not the index in the
        // item list.
        window.getLedItems().append({item, 0, 0, f});
    }
}

// Leaves countX at 1 even when several columns are passed. The row with three LEDs in a box 90
// wide still expects three cells of 30, so a rectangle's cells come from the LED positions and not
// from countX.
PlacedFixture rectangle(std::vector<std::tuple<int, int, int>> leds, QRectF rect,
                        QPointF pos = {})
{
    PlacedFixture p;
    p.leds = std::move(leds);
    p.rect = rect;
    p.pos = pos;
    return p;
}

// Builds on rectangle with a fixed 100 × 100 box and the default radius of 50, which the kArc
// constants rely on. Unlike a rectangle it needs the true countX, since the sweep is divided among
// the columns.
PlacedFixture arc(std::vector<std::tuple<int, int, int>> leds, int countX, double start,
                  double end)
{
    PlacedFixture p = rectangle(std::move(leds), QRectF(0, 0, 100, 100));
    p.shape = 1;
    p.countX = countX;
    p.arcStart = start;
    p.arcEnd = end;
    return p;
}

// An arc of radius 50 in a 100 × 100 box: layout value v lands at (v + 1.5) × 100 / 103,
// times 0.25.
constexpr float kArcLow = float(1.5 * 100 / 103 * 0.25);
// The middle of the box: v = 50 gives 51.5 × 100 / 103 = 50, and 50 × 0.25 = 12.5. The low and
// high constants are the same sum for v = 0 and v = 100.
constexpr float kArcMid = 12.5f;
constexpr float kArcHigh = float(101.5 * 100 / 103 * 0.25);

} // namespace

class TestLed3DPositions : public QObject
{
    Q_OBJECT

private slots:
    void positionsFollowTheCanvas_data()
    {
        QTest::addColumn<Placements>("placements");
        QTest::addColumn<QList<QVector3D>>("expected");

        QTest::newRow("empty patch") << Placements{} << QList<QVector3D>{};
        {
            PlacedFixture p = rectangle({{0, 0, 0}}, QRectF(0, 0, 60, 30));
            p.onCanvas = false;
            QTest::newRow("fixture without canvas item") << Placements{p} << QList<QVector3D>{};
        }
        // The centre (30, 15) moved by (100, 40) is (130, 55), and a quarter of that is (32.5,
        // 13.75).
        QTest::newRow("one LED: the centre of its box")
            << Placements{rectangle({{0, 0, 0}}, QRectF(0, 0, 60, 30), QPointF(100, 40))}
            << QList<QVector3D>{{32.5f, 13.75f, 0}};
        // Box 90 wide: x at 15, 45 and 75.
        QTest::newRow("3 by 1 in a box 90 wide")
            << Placements{rectangle({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, QRectF(0, 0, 90, 30))}
            << QList<QVector3D>{{3.75f, 3.75f, 0}, {11.25f, 3.75f, 0}, {18.75f, 3.75f, 0}};
        {
            PlacedFixture p = rectangle({{0, 0, 2}}, QRectF(0, 0, 30, 30));
            p.factor = 5;
            // z = 0.25 × 15 × 2.
            QTest::newRow("depth from the layer and the LED size")
                << Placements{p} << QList<QVector3D>{{3.75f, 3.75f, 7.5f}};
        }
        {
            PlacedFixture p = rectangle({{0, 0, 0}}, QRectF(0, 0, 40, 20), QPointF(100, 0));
            p.rotation = 90;
            // The centre of the box is the centre of the turn: (20, 10) → moved (120, 10).
            QTest::newRow("rotated about the centre of its box")
                << Placements{p} << QList<QVector3D>{{30.0f, 2.5f, 0}};
        }
        {
            PlacedFixture p = rectangle({{0, 0, 0}}, QRectF(0, 0, 40, 20), QPointF(100, 0));
            p.warp = QTransform::fromScale(2, 1);
            p.rotation = 90;
            // Centre (20, 10) → warp (40, 10) → turned 90° about (20, 10) to (20, 30) → moved
            // (120, 30). The other order would give (240, 10).
            QTest::newRow("warp first, then the scene transform")
                << Placements{p} << QList<QVector3D>{{30.0f, 7.5f, 0}};
        }
        QTest::newRow("fixture without LEDs adds nothing, the next one does")
            << Placements{rectangle({}, QRectF(0, 0, 60, 30)),
                          rectangle({{0, 0, 0}}, QRectF(0, 0, 60, 30), QPointF(100, 40))}
            << QList<QVector3D>{{32.5f, 13.75f, 0}};
        // With a single column there is no step to divide the sweep by, so both rings stay at 0
        // degrees. They land at x = 25 and x = 75 of the box, both at half its height.
        QTest::newRow("arc with one column: every ring at the start angle")
            << Placements{arc({{0, 0, 0}, {0, 1, 0}}, 1, 0, 180)}
            << QList<QVector3D>{{6.25f, 12.5f, 0}, {18.75f, 12.5f, 0}};
        // Equal angles mean a full turn, not an empty one. Five columns leave four steps of 360 /
        // 4 = 90 degrees: top, left, bottom, right, and the last LED falls on the first again.
        QTest::newRow("arc with equal angles sweeps 360 degrees")
            << Placements{arc({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 5, 90, 90)}
            << QList<QVector3D>{{kArcMid, kArcLow, 0},
                                {kArcLow, kArcMid, 0},
                                {kArcMid, kArcHigh, 0},
                                {kArcHigh, kArcMid, 0},
                                {kArcMid, kArcLow, 0}};
        // An end below the start wraps past 360: from 180 to 90 + 360 = 450 is 270 degrees, and
        // three steps of 90 visit left, bottom, right and top.
        QTest::newRow("arc from 180 to 90 sweeps 270 degrees")
            << Placements{arc({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 4, 180, 90)}
            << QList<QVector3D>{{kArcLow, kArcMid, 0},
                                {kArcMid, kArcHigh, 0},
                                {kArcHigh, kArcMid, 0},
                                {kArcMid, kArcLow, 0}};
    }
    void positionsFollowTheCanvas()
    {
        QFETCH(Placements, placements);
        QFETCH(QList<QVector3D>, expected);
        Core core;
        PatchWindow window(&core);
        // The scene owns the items added to it. Declared last, it is destroyed first, so the items
        // go while the fixtures they point to still exist in core.
        QGraphicsScene canvas;
        placeAll(core, window, canvas, placements);
        const QList<QVector3D> points = window.buildLed3DPositions();
        // The sizes are compared first because the loop indexes expected by the position in
        // points; a failed QCOMPARE leaves the function before that.
        QCOMPARE(points.size(), expected.size());
        for (int i = 0; i < points.size(); ++i) {
            // Compares by distance with a small tolerance, because warp, rotation and the arc's
            // sines round and need not give the exact floats written in the table.
            QVERIFY2((points.at(i) - expected.at(i)).length() < 1e-4,
                     qPrintable(QStringLiteral("point %1: (%2, %3, %4)")
                                    .arg(i)
                                    .arg(points.at(i).x())
                                    .arg(points.at(i).y())
                                    .arg(points.at(i).z())));
        }
    }

    void onlyTheFirstCanvasEntryOfAFixtureCounts()
    {
        Core core;
        PatchWindow window(&core);
        QGraphicsScene canvas;
        placeAll(core, window, canvas,
                 {rectangle({{0, 0, 0}}, QRectF(0, 0, 60, 30), QPointF(100, 40))});
        auto *second = new LedItem(core.groups[0].corvanes[0]->fixtures[0].get(), {});
        second->setRect(QRectF(0, 0, 60, 30));
        second->setPos(500, 500);
        canvas.addItem(second);
        // Same group, Corvane and fixture index as the first entry. If this one counted instead,
        // the point would be (530, 515) × 0.25 = (132.5, 128.75); if both counted, there would be
        // two points.
        window.getLedItems().append({second, 0, 0, 0});
        QCOMPARE(window.buildLed3DPositions(), (QList<QVector3D>{{32.5f, 13.75f, 0}}));
    }

    void groupsAndCorvanesKeepThePatchOrder()
    {
        Core core;
        PatchWindow window(&core);
        QGraphicsScene canvas;
        placeAll(core, window, canvas, {rectangle({{0, 0, 0}}, QRectF(0, 0, 4, 4))});
        // A second group whose item is listed first on the canvas still comes second.
        ilo::Group other;
        auto corvane = std::make_unique<ilo::Corvane>();
        corvane->fixtures.push_back(makeFixture(rectangle({{0, 0, 0}}, QRectF())));
        other.corvanes.push_back(nullptr); // an empty slot is skipped
        other.corvanes.push_back(std::move(corvane));
        core.groups.append(other);
        auto *item = new LedItem(core.groups[1].corvanes[1]->fixtures[0].get(), {});
        item->setRect(QRectF(0, 0, 4, 4));
        item->setPos(40, 0);
        canvas.addItem(item);
        // Corvane index 1, because slot 0 of that group is null. Putting the entry in front makes
        // the item list run against the patch order: its centre (42, 2) gives x = 10.5 and must
        // still follow the first group's 0.5.
        window.getLedItems().prepend({item, 1, 1, 0});
        QCOMPARE(window.buildLed3DPositions(),
                 (QList<QVector3D>{{0.5f, 0.5f, 0}, {10.5f, 0.5f, 0}}));
    }
};

QTEST_MAIN(TestLed3DPositions)
#include "test_led3dpositions.moc"
