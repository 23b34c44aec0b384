// The simulation's LED model of a patch (outlines per LED, channel layout, run numbers) and the
// main window's feed into a simulation window.

#include "core/core.h"
#include "live/groupsceneitem.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"
#include "simulation/abstractsimulationwindow.h"
#include "simulation/feed/simledpolygons.h"
#include "simulation/feed/simulationfeed.h"

#include "patch/patchcodec.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsScene>
#include <QTest>

#include <memory>

namespace {

// A simulation window that writes down what reaches it.
class RecordingWindow : public AbstractSimulationWindow
{
public:
    QStringList calls;
    QList<QList<QColor>> frames;
    QList<QPolygonF> geometry;
    QList<SimLedGroupInfo> groups;
    QList<QImage> overlays;

    void setBackgroundOverlays(const QList<QImage> &images, const QList<QRectF> &,
                               const QList<double> &, const QRectF &) override
    {
        calls << QStringLiteral("overlays");
        overlays = images;
    }
    void setLedGeometry(const QList<QPolygonF> &polygons, const QRectF &) override
    {
        calls << QStringLiteral("geometry");
        geometry = polygons;
    }
    void updateWithLedColors(const QList<QColor> &colors) override
    {
        calls << QStringLiteral("colors");
        frames << colors;
    }
    void setLedChannelLayout(const QList<SimLedChannelInfo> &) override
    {
        calls << QStringLiteral("layout");
    }
    void setLedGroups(const QList<SimLedGroupInfo> &list) override
    {
        calls << QStringLiteral("groups");
        groups = list;
    }
    bool isLegacyVersion() const override { return false; }
};

Core::LED led(int column, int row, std::array<int, 6> roles = {1, 2, 3, 0, 0, 0})
{
    Core::LED l;
    l.position = {quint16(column), quint16(row), 0};
    l.channels = roles;
    return l;
}

Core::KineticItem kinetic(int column, int row)
{
    Core::KineticItem k;
    k.position = {quint16(column), quint16(row), 0};
    return k;
}

// A patch held by the test: groups in Core, canvas items in a scene, entries in the list the
// patch editor would fill.
struct Canvas
{
    QGraphicsScene scene;
    QList<PatchWindow::LedItemS> items;

    LedItem *place(Core::Fixture *fixture, int group, int corvane, int index, const QRectF &rect,
                   const QPointF &pos, int factor = 1)
    {
        auto *item = new LedItem(fixture, {});
        item->setRect(rect);
        item->setResizeFactor(factor);
        item->setPos(pos);
        scene.addItem(item);
        items.append({item, group, corvane, index});
        return item;
    }
};

Core::Fixture *addFixture(Core::Group &group, int corvane)
{
    while (int(group.corvanes.size()) <= corvane)
        group.corvanes.push_back(std::make_unique<Core::Corvane>());
    auto &fixtures = group.corvanes[size_t(corvane)]->fixtures;
    fixtures.push_back(std::make_unique<Core::Fixture>());
    return fixtures.back().get();
}

QPolygonF closedRect(double x, double y, double w, double h)
{
    return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h),
                      QPointF(x, y)});
}

void comparePolygons(const QPolygonF &actual, const QPolygonF &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY2(qAbs(actual.at(i).x() - expected.at(i).x()) < 1e-9
                     && qAbs(actual.at(i).y() - expected.at(i).y()) < 1e-9,
                 qPrintable(QStringLiteral("vertex %1: (%2, %3) instead of (%4, %5)")
                                .arg(i)
                                .arg(actual.at(i).x())
                                .arg(actual.at(i).y())
                                .arg(expected.at(i).x())
                                .arg(expected.at(i).y())));
    }
}

QPointF centre(const QPolygonF &p)
{
    QPointF sum;
    for (int i = 0; i < 4; ++i)
        sum += p.at(i);
    return sum / 4.0;
}

} // namespace

class TestSimFeed : public QObject
{
    Q_OBJECT

private slots:
    void rectangleGridFillsTheItem_data();
    void rectangleGridFillsTheItem();
    void mirroredItemSendsMirroredCells_data();
    void mirroredItemSendsMirroredCells();
    void arcSweepsThroughTheWrap();
    void arcWithOneColumnStaysAtTheStartAngle();
    void missingItemTakesNoRunNumber();
    void kineticOnlyFixtureStillTakesARun();
    void newPatchSendsTheModelBeforeColours();
    void mirroredPictureReachesTheWindowMirrored();
    void shortGroupShowsBlack();
    void lockStepFramesAlwaysArrive();
    void lockStepTakesOnlyTheLatestGrantsPass();
};

void TestSimFeed::rectangleGridFillsTheItem_data()
{
    QTest::addColumn<QTransform>("warp");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QList<QPolygonF>>("expected");
    // A 2 x 2 grid on a 20 x 10 item at (100, 50): the four cells quarter the item.
    QTest::newRow("plain") << QTransform() << 1
                           << QList<QPolygonF>{closedRect(100, 50, 10, 5),
                                               closedRect(110, 50, 10, 5),
                                               closedRect(100, 55, 10, 5),
                                               closedRect(110, 55, 10, 5)};
    // The pitch does not change how the cells fill the item.
    QTest::newRow("factor 4") << QTransform() << 4
                              << QList<QPolygonF>{closedRect(100, 50, 10, 5),
                                                  closedRect(110, 50, 10, 5),
                                                  closedRect(100, 55, 10, 5),
                                                  closedRect(110, 55, 10, 5)};
    // The corner warp acts in item coordinates, before the item's position.
    QTest::newRow("corner warp")
        << QTransform::fromScale(2, 1) << 1
        << QList<QPolygonF>{closedRect(100, 50, 20, 5), closedRect(120, 50, 20, 5),
                            closedRect(100, 55, 20, 5), closedRect(120, 55, 20, 5)};
}

void TestSimFeed::rectangleGridFillsTheItem()
{
    QFETCH(QTransform, warp);
    QFETCH(int, factor);
    QFETCH(QList<QPolygonF>, expected);

    Core::Group group;
    Core::Fixture *fixture = addFixture(group, 0);
    fixture->leds = {led(0, 0), led(1, 0, {1, 2, 3, 4, 0, 0}), led(0, 1, {6, 5, 0, 0, 0, 0}),
                     led(1, 1, {0, 0, 0, 0, 0, 0})};
    Canvas canvas;
    canvas.place(fixture, 0, 0, 0, QRectF(0, 0, 20, 10), QPointF(100, 50), factor)
        ->setCornerWarp(warp);

    int maxColumn = -1, maxRow = -1, run = 7;
    QList<SimLedChannelInfo> layout;
    const QList<QPolygonF> polygons =
        collectGroupLedPolygons(group, &canvas.items, 0, maxColumn, maxRow, &layout, &run);
    QCOMPARE(polygons.size(), expected.size());
    for (int i = 0; i < polygons.size(); ++i)
        comparePolygons(polygons.at(i), expected.at(i));
    QCOMPARE(maxColumn, 1);
    QCOMPARE(maxRow, 1);
    QCOMPARE(run, 8);
    QCOMPARE(layout.size(), 4);
    const QList<int> masks{7, 15, 48, 0};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(layout.at(i).mask), masks.at(i));
        QCOMPARE(layout.at(i).dataLine, 7);
    }
}

void TestSimFeed::mirroredItemSendsMirroredCells_data()
{
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<QList<QPointF>>("centres");
    // A 2 x 2 grid on a 20 x 10 item at (100, 50), LEDs in the order (0,0) (1,0) (0,1) (1,1).
    QTest::newRow("left to right") << true << false
                                   << QList<QPointF>{{115, 52.5}, {105, 52.5}, {115, 57.5},
                                                     {105, 57.5}};
    QTest::newRow("top to bottom") << false << true
                                   << QList<QPointF>{{105, 57.5}, {115, 57.5}, {105, 52.5},
                                                     {115, 52.5}};
    QTest::newRow("both") << true << true
                          << QList<QPointF>{{115, 57.5}, {105, 57.5}, {115, 52.5}, {105, 52.5}};
}

void TestSimFeed::mirroredItemSendsMirroredCells()
{
    // The outlines that live output samples follow a mirror set on the canvas item.
    QFETCH(bool, leftRight);
    QFETCH(bool, topBottom);
    QFETCH(QList<QPointF>, centres);
    Core::Group group;
    Core::Fixture *fixture = addFixture(group, 0);
    fixture->leds = {led(0, 0), led(1, 0), led(0, 1), led(1, 1)};
    Canvas canvas;
    LedItem *item = canvas.place(fixture, 0, 0, 0, QRectF(0, 0, 20, 10), QPointF(100, 50));
    if (leftRight)
        item->mirrorLeftToRight();
    if (topBottom)
        item->mirrorTopToBottom();

    int maxColumn = -1, maxRow = -1;
    const QList<QPolygonF> polygons =
        collectGroupLedPolygons(group, &canvas.items, 0, maxColumn, maxRow, nullptr, nullptr);
    QCOMPARE(polygons.size(), centres.size());
    for (int i = 0; i < polygons.size(); ++i) {
        const QPointF c = centre(polygons.at(i));
        QVERIFY2(qAbs(c.x() - centres.at(i).x()) < 1e-9 && qAbs(c.y() - centres.at(i).y()) < 1e-9,
                 qPrintable(QStringLiteral("LED %1 at (%2, %3)").arg(i).arg(c.x()).arg(c.y())));
        // Each cell keeps its size: a mirror, not a squeeze.
        QCOMPARE(polygons.at(i).boundingRect().size(), QSizeF(10, 5));
    }
}

void TestSimFeed::arcSweepsThroughTheWrap()
{
    // Start 300, end 60: the arc sweeps 120 degrees through 0, not 240 degrees backwards.
    Core::Group group;
    Core::Fixture *fixture = addFixture(group, 0);
    fixture->shapeType = 1;
    fixture->arcRadius = 50;
    fixture->arcStartAngle = 300;
    fixture->arcEndAngle = 60;
    fixture->countX = 3;
    fixture->leds = {led(0, 0), led(1, 0), led(2, 0)};
    Canvas canvas;
    canvas.place(fixture, 0, 0, 0, QRectF(0, 0, 100, 100), QPointF());

    int maxColumn = 0, maxRow = 0;
    const QList<QPolygonF> polygons =
        collectGroupLedPolygons(group, &canvas.items, 0, maxColumn, maxRow, nullptr, nullptr);
    QCOMPARE(polygons.size(), 3);
    const QPointF a = centre(polygons.at(0)), b = centre(polygons.at(1)),
                  c = centre(polygons.at(2));
    // 300 and 60 degrees mirror each other about the horizontal through the centre; 0 degrees
    // lies furthest right. Points: (75, 93.30), (100, 50), (75, 6.70), cells 3 x 3 around them,
    // fitted into the 100 x 100 item: x scale 100 / 28, y scale 100 / (86.60 + 3).
    QVERIFY(qAbs(a.x() - c.x()) < 1e-9);
    QVERIFY(b.x() > a.x());
    QVERIFY(a.y() > b.y() && b.y() > c.y());
    const double sx = 100.0 / 28.0;
    QVERIFY(qAbs(b.x() - sx * (100.0 - 73.5)) < 1e-6);
    QVERIFY(qAbs(a.x() - sx * 1.5) < 1e-6);
    const double sy = 100.0 / (50.0 * std::sqrt(3.0) + 3.0);
    QVERIFY(qAbs(b.y() - sy * (50.0 - (50.0 - 25.0 * std::sqrt(3.0)) + 1.5)) < 1e-6);
}

void TestSimFeed::arcWithOneColumnStaysAtTheStartAngle()
{
    Core::Group group;
    Core::Fixture *fixture = addFixture(group, 0);
    fixture->shapeType = 1;
    fixture->arcStartAngle = 10;
    fixture->arcEndAngle = 170;
    fixture->countX = 1;
    fixture->leds = {led(0, 0), led(1, 0), led(2, 0)};
    Canvas canvas;
    canvas.place(fixture, 0, 0, 0, QRectF(0, 0, 40, 40), QPointF());
    int maxColumn = 0, maxRow = 0;
    const QList<QPolygonF> polygons =
        collectGroupLedPolygons(group, &canvas.items, 0, maxColumn, maxRow, nullptr, nullptr);
    QCOMPARE(polygons.size(), 3);
    QCOMPARE(polygons.at(1), polygons.at(0));
    QCOMPARE(polygons.at(2), polygons.at(0));
    QCOMPARE(maxColumn, 2);
    // One point: its cell is the whole item.
    comparePolygons(polygons.at(0), closedRect(0, 0, 40, 40));
}

void TestSimFeed::missingItemTakesNoRunNumber()
{
    Core::Group group;
    Core::Fixture *noItem = addFixture(group, 0);
    noItem->leds = {led(0, 0), led(1, 0)};
    Core::Fixture *second = addFixture(group, 1);
    second->leds = {led(0, 0)};
    Canvas canvas;
    canvas.place(second, 3, 1, 0, QRectF(0, 0, 10, 10), QPointF());
    // An entry for another group must not be taken.
    canvas.place(noItem, 2, 0, 0, QRectF(0, 0, 10, 10), QPointF());

    int maxColumn = 0, maxRow = 0, run = 0;
    QList<SimLedChannelInfo> layout;
    const QList<QPolygonF> polygons =
        collectGroupLedPolygons(group, &canvas.items, 3, maxColumn, maxRow, &layout, &run);
    QCOMPARE(polygons.size(), 1);
    QCOMPARE(layout.size(), 1);
    QCOMPARE(layout.at(0).dataLine, 0);
    QCOMPARE(run, 1);

    // Without any item list nothing is collected.
    QVERIFY(collectGroupLedPolygons(group, nullptr, 3, maxColumn, maxRow, nullptr, nullptr)
                .isEmpty());
    QCOMPARE(maxColumn, 0);
}

void TestSimFeed::kineticOnlyFixtureStillTakesARun()
{
    Core::Group group;
    Core::Fixture *pumps = addFixture(group, 0);
    pumps->kinetics = {kinetic(0, 0), kinetic(1, 0)};
    Core::Fixture *leds = addFixture(group, 0);
    leds->kinetics = {kinetic(0, 0)};
    leds->leds = {led(1, 0), led(2, 3)};
    Canvas canvas;
    canvas.place(pumps, 0, 0, 0, QRectF(0, 0, 10, 10), QPointF());
    canvas.place(leds, 0, 0, 1, QRectF(0, 0, 30, 10), QPointF());

    int maxColumn = 0, maxRow = 0, run = 0;
    QList<SimLedChannelInfo> layout;
    const QList<QPolygonF> polygons =
        collectGroupLedPolygons(group, &canvas.items, 0, maxColumn, maxRow, &layout, &run);
    QCOMPARE(polygons.size(), 5);
    QCOMPARE(layout.size(), 5);
    const QList<int> masks{7, 7, 7, 7, 7};
    const QList<int> runs{-1, -1, -1, 1, 1};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(int(layout.at(i).mask), masks.at(i));
        QCOMPARE(layout.at(i).dataLine, runs.at(i));
    }
    QCOMPARE(run, 2);
    QCOMPARE(maxColumn, 2);
    QCOMPARE(maxRow, 3);
}

namespace {

// Two groups of 2 and 3 LEDs on a patch editor, their display items outside any scene (so
// sampling leaves the colours the test gives them).
struct FeedPatch
{
    Core core;
    std::unique_ptr<PatchWindow> patch;
    std::unique_ptr<GroupSceneItem> items[2];

    FeedPatch()
    {
        patch = std::make_unique<PatchWindow>(&core);
        core.groups.clear();
        core.groups.append(Core::Group());
        core.groups.append(Core::Group());
        core.groups[0].name = QStringLiteral("A");
        core.groups[1].name = QStringLiteral("B");
        Core::Fixture *a = addFixture(core.groups[0], 0);
        a->leds = {led(0, 0), led(1, 0)};
        Core::Fixture *b = addFixture(core.groups[1], 0);
        b->leds = {led(0, 0), led(1, 0), led(2, 0)};
        static QGraphicsScene canvas;
        for (auto [fixture, group] : {std::pair{a, 0}, std::pair{b, 1}}) {
            auto *item = new LedItem(fixture, {});
            item->setRect(QRectF(0, 0, 30, 10));
            item->setPos(0, 20 * group);
            canvas.addItem(item);
            patch->getLedItems().append({item, group, 0, 0});
        }
        for (int g = 0; g < 2; ++g) {
            const int n = g == 0 ? 2 : 3;
            QList<QPolygonF> cells;
            for (int i = 0; i < n; ++i)
                cells << closedRect(i, 0, 1, 1);
            items[g] = std::make_unique<GroupSceneItem>(cells, QSize(1280, 720));
            core.groups[g].displayItem = items[g].get();
        }
        core.selectedGroupIndex = 1;
    }
    ~FeedPatch()
    {
        for (Core::Group &g : core.groups)
            g.displayItem = nullptr;
    }
};

} // namespace

void TestSimFeed::newPatchSendsTheModelBeforeColours()
{
    FeedPatch p;
    RecordingWindow window;
    window.show();
    p.items[0]->setLedColors({Qt::green, Qt::green});
    p.items[1]->setLedColors({Qt::blue, Qt::blue, Qt::blue});

    SimulationFeed feed(p.core);
    feed.invalidate();
    // Colours reaching a group that is not shown send nothing; the shown group's send all.
    feed.onColorsHandedOver(p.items[0].get(), {p.patch.get(), &window, true});
    QVERIFY(window.calls.isEmpty());
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, true});
    QCOMPARE(window.calls, QStringList({"overlays", "groups", "geometry", "layout", "colors"}));
    QCOMPARE(window.geometry.size(), 5);
    QCOMPARE(window.groups.size(), 2);
    QCOMPARE(window.groups.at(0).ledCount, 2);
    QCOMPARE(window.groups.at(1).ledCount, 3);
    QCOMPARE(window.groups.at(1).name, QStringLiteral("B"));
    QCOMPARE(window.frames.last(), QList<QColor>({Qt::green, Qt::green, Qt::blue, Qt::blue,
                                                  Qt::blue}));

    // The next frame sends colours only: the model is not rebuilt per frame.
    window.calls.clear();
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, true});
    QCOMPARE(window.calls, QStringList({"colors"}));

    // A hidden window outside an export gets nothing; a collapsed tile neither, nor the 3D view.
    window.calls.clear();
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, false});
    p.core.sceneVision = 1;
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, true});
    p.core.sceneVision = 0;
    window.hide();
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, true});
    QVERIFY(window.calls.isEmpty());
}

void TestSimFeed::mirroredPictureReachesTheWindowMirrored()
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    picture.setPixelColor(0, 0, Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "PNG"));

    ilo::PatchDocument document;
    ilo::PatchOverlayItem overlay;
    overlay.imageId = 1;
    overlay.rect = QRectF(0, 0, 40, 20);
    overlay.pngData = png;
    overlay.mirror.leftRight = true;
    document.overlayItems << overlay;
    Core core;
    PatchWindow patch(&core);
    QVERIFY(patch.loadPatchDocument(ilo::patchcodec::writeDocument(document, true)));

    RecordingWindow window;
    SimulationFeed feed(core);
    feed.prepareModel(&patch);
    feed.sendModel(&window, &patch);
    // The simulation shows the picture as the patch editor does: its red corner on the right.
    QCOMPARE(window.overlays.size(), 1);
    QCOMPARE(window.overlays.first().pixelColor(3, 0), QColor(Qt::red));
    QCOMPARE(window.overlays.first().pixelColor(0, 0), QColor(Qt::blue));
}

void TestSimFeed::shortGroupShowsBlack()
{
    FeedPatch p;
    RecordingWindow window;
    window.show();
    // The display item of the first group has one LED fewer than the patch gives it.
    p.items[0] = std::make_unique<GroupSceneItem>(QList<QPolygonF>{closedRect(0, 0, 1, 1)},
                                                  QSize(1280, 720));
    p.core.groups[0].displayItem = p.items[0].get();
    p.items[0]->setLedColors({Qt::green});
    p.items[1]->setLedColors({Qt::blue, Qt::white, Qt::blue});
    SimulationFeed feed(p.core);
    feed.prepareModel(p.patch.get());
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, true});
    QCOMPARE(window.frames.size(), 1);
    QCOMPARE(window.frames.last(), QList<QColor>({Qt::black, Qt::black, Qt::blue, Qt::white,
                                                  Qt::blue}));
}

namespace {

// What the export session does for each frame it asks for.
void grant(Core &core)
{
    QMutexLocker lock(&core.exportMutex);
    core.exportFrameGranted = true;
    ++core.exportGrantSerial;
}

quint64 latestGrant(Core &core)
{
    QMutexLocker lock(&core.exportMutex);
    return core.exportGrantSerial;
}

} // namespace

void TestSimFeed::lockStepFramesAlwaysArrive()
{
    FeedPatch p;
    RecordingWindow window; // hidden, as during a recording
    p.core.selectedGroupIndex = -1;
    SimulationFeed feed(p.core);
    feed.prepareModel(p.patch.get());
    {
        QMutexLocker lock(&p.core.exportMutex);
        p.core.exportLockStep = true;
    }
    for (int i = 0; i < 5; ++i) {
        grant(p.core);
        feed.onExportPass(latestGrant(p.core), {p.patch.get(), &window, false});
    }
    QCOMPARE(window.frames.size(), 5);
    QCOMPARE(window.frames.last().size(), 5);
    // Without a patch editor the pass still arrives (empty), exactly once.
    grant(p.core);
    feed.onExportPass(latestGrant(p.core), {nullptr, &window, false});
    QCOMPARE(window.frames.size(), 6);
    QVERIFY(window.frames.last().isEmpty());
    // In the 3D view as well.
    p.core.sceneVision = 1;
    grant(p.core);
    feed.onExportPass(latestGrant(p.core), {p.patch.get(), &window, false});
    QCOMPARE(window.frames.size(), 7);
    QCOMPARE(window.frames.last().size(), 5);
}

// During the lock-step the window takes the colours of the latest grant's pass only: no frame
// of a free pass (it may have been queued before the clip began, with colours still to come),
// no pass of an earlier grant, nothing once the lock-step is off.
void TestSimFeed::lockStepTakesOnlyTheLatestGrantsPass()
{
    FeedPatch p;
    RecordingWindow window;
    window.show(); // as live, with group B shown in an expanded tile
    SimulationFeed feed(p.core);
    feed.prepareModel(p.patch.get());
    {
        QMutexLocker lock(&p.core.exportMutex);
        p.core.exportLockStep = true;
    }
    grant(p.core);
    const quint64 first = latestGrant(p.core);
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, true});
    feed.onColorsHandedOver(p.items[1].get(), {p.patch.get(), &window, false});
    QVERIFY(window.frames.isEmpty());
    grant(p.core); // the first clip was cancelled, the next one began
    feed.onExportPass(first, {p.patch.get(), &window, false});
    QVERIFY(window.frames.isEmpty());
    feed.onExportPass(latestGrant(p.core), {p.patch.get(), &window, false});
    QCOMPARE(window.frames.size(), 1);
    {
        QMutexLocker lock(&p.core.exportMutex);
        p.core.exportLockStep = false;
    }
    feed.onExportPass(latestGrant(p.core), {p.patch.get(), &window, false});
    QCOMPARE(window.frames.size(), 1);
}

QTEST_MAIN(TestSimFeed)
#include "test_simfeed.moc"
