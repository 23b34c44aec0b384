// The playlist monitor under Xvfb: the grid rule, cells and frames of the monitor item, the live
// preview window's filtering, and the groups' layout placement kept across the monitor filter,
// resizes and fit mode.

#include "playlisteditor/playlistpreviewwindow.h"
#include "playlisteditor/playlistwindow.h"
#include "playlisteditor/previewgraphicsview.h"
#include "playlisteditor/previewsceneitem.h"

#include "live/groupsceneitem.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// Gives a test a shown editor window over a core it owns. Groups come in the order of the names
// given, so item(0) and placement(0) mean the first name, and "All Groups" comes last. The fixture
// owns the preview items through raw pointers in the groups and frees them itself.
struct EditorFixture {
    Core core;
    std::unique_ptr<PlaylistWindow> window;

    explicit EditorFixture(const QStringList &names = {QStringLiteral("Front"),
                                                       QStringLiteral("Back")})
    {
        // Two 10 x 10 squares in opposite corners, (0,0) to (10,10) and (90,50) to (100,60), so
        // together they span exactly the 100 x 60 size passed to the item.
        const QList<QPolygonF> leds{QPolygonF(QRectF(0, 0, 10, 10)),
                                    QPolygonF(QRectF(90, 50, 10, 10))};
        for (const QString &name : names) {
            Core::Group group;
            group.name = name;
            group.previewItem = new GroupSceneItem(leds, QSize(100, 60));
            core.groups.append(group);
        }
        // Appended after the named groups so that their indices stay 0 and 1. The tests pick this
        // entry in the combo box by its text to get the grid of all groups.
        Core::Group all;
        all.name = QStringLiteral("All Groups");
        all.isAllGroups = true;
        core.groups.append(all);
        window = std::make_unique<PlaylistWindow>(&core);
        window->updateUIGroupCombobox();
        window->resize(1126, 798);
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // placement() divides by the frame's width and height, and the tests derive their
        // positions from frames, so no test may start before the layout has given the monitor a
        // real size.
        QTRY_VERIFY(window->monitorItem()->rect().width() > 10);
    }

    ~EditorFixture()
    {
        // The window goes first because it works on the core's groups and their items. A
        // destructor's body runs before members are destroyed, so without this reset the items
        // would be deleted under a window that still exists.
        window.reset();
        for (Core::Group &group : core.groups)
            delete group.previewItem;
    }

    QComboBox *groupCombo() const { return window->findChild<QComboBox *>("cbox_Groups"); }
    // The cast is unchecked: i must be the index of a named group, not of the "All Groups" entry,
    // which gets no item here.
    GroupSceneItem *item(int i) const
    {
        return static_cast<GroupSceneItem *>(core.groups.at(i).previewItem);
    }
    // The item's placement relative to the frame its group is shown in.
    QRectF placement(int i) const
    {
        // The result is in fractions of the frame. With a frame at (100, 50) of 400 x 200, an item
        // at (100, 50) sized 200 x 200 gives (0, 0, 0.5 x 1). The position comes from pos() alone
        // and the geometry's own origin is ignored, so tests set geometries that start at (0, 0).
        const QRectF f = window->gsiFrameRectForGroup(core.groups.at(i).name);
        const GroupSceneItem *it = item(i);
        return QRectF((it->pos().x() - f.left()) / f.width(), (it->pos().y() - f.top()) / f.height(),
                      it->getGeometry().width() / f.width(),
                      it->getGeometry().height() / f.height());
    }
};

// Compares each component by absolute difference. For placements the default tolerance is a
// thousandth of the frame, which absorbs rounding but not a visible shift. A NaN in either
// rectangle makes the result false.
bool near(const QRectF &a, const QRectF &b, double eps = 1e-3)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps
           && std::abs(a.width() - b.width()) < eps && std::abs(a.height() - b.height()) < eps;
}

QString text(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in "_data" only supplies the rows for
// the slot it is named after. A new test must be declared here as a private slot, or it will not
// run.
class TestPlaylistMonitor : public QObject
{
    Q_OBJECT

private slots:
    void gridDimensions_data();
    void gridDimensions();
    void cellsAndFrames();
    void framesLandWhereTheyAreShown_data();
    void framesLandWhereTheyAreShown();
    void livePreviewWindowShowsOrderedGroups();
    void fitFlagStartsClearAndToggles();
    void placementFollowsFilterAndResize();
    void oversizedLayoutIsFittedAndRecorded();
    void loadedPlacements();
    void userDragIsRecordedOnRelease();
    void layoutFollowingRunsOnlyWhileShown();
};

// A grid is columns x rows. The expected values agree with choosing the grid that shows the
// pictures largest: in the wide strip, two columns give 1000 x 500 cells and 500 x 500 square
// pictures, while two rows give only 250 x 250.
void TestPlaylistMonitor::gridDimensions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QSize>("grid");
    // Nothing to show still expects one cell, not an empty grid.
    QTest::newRow("none") << 0 << QSizeF(1600, 900) << 16.0 / 9 << QSize(1, 1);
    QTest::newRow("one") << 1 << QSizeF(1600, 900) << 16.0 / 9 << QSize(1, 1);
    // Without an area no picture size can decide, so the expected grid is simply a compact one
    // with room for all: 3 x 2 holds five cells with one left over.
    QTest::newRow("five, no area") << 5 << QSizeF(0, 0) << 16.0 / 9 << QSize(3, 2);
    QTest::newRow("four, 16:9") << 4 << QSizeF(1600, 900) << 16.0 / 9 << QSize(2, 2);
    // An empty fourth cell is accepted for bigger pictures: 2 x 2 shows them at 800 x 450, while
    // three in a row or in a column reach only about 533 x 300.
    QTest::newRow("three, 16:9") << 3 << QSizeF(1600, 900) << 16.0 / 9 << QSize(2, 2);
    // Side by side or stacked, both pictures would be 500 x 500. The tie goes to fewer columns.
    QTest::newRow("two, square tie") << 2 << QSizeF(1000, 1000) << 1.0 << QSize(1, 2);
    QTest::newRow("two, wide strip") << 2 << QSizeF(2000, 500) << 1.0 << QSize(2, 1);
    QTest::newRow("bad aspect") << 4 << QSizeF(800, 600) << 0.0 << QSize(2, 2);
}

void TestPlaylistMonitor::gridDimensions()
{
    // The name and type in each QFETCH must match a column added in the data slot.
    QFETCH(int, count);
    QFETCH(QSizeF, area);
    QFETCH(double, aspect);
    QFETCH(QSize, grid);
    QCOMPARE(PreviewSceneItem::gridDimensions(count, area, aspect), grid);
}

void TestPlaylistMonitor::cellsAndFrames()
{
    PreviewSceneItem item;
    item.setRect(QRectF(0, 0, 1600, 1600));
    // No picture, default aspect: a fit-mode frame is letterboxed 1600 x 900, centred.
    item.setScaleMode(Qt::KeepAspectRatio);
    // The default aspect is 16:9: a width of 1600 gives a height of 900, and (1600 - 900) / 2 =
    // 350 is left above and below.
    QCOMPARE(item.getRenderedFrameRect(item.rect()), QRectF(0, 350, 1600, 900));
    item.setScaleMode(Qt::IgnoreAspectRatio);
    QCOMPARE(item.getRenderedFrameRect(item.rect()), item.rect());

    item.setGroupOrder({QStringLiteral("B"), QStringLiteral("A")});
    QImage picture(400, 400, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    item.setFrames({{QStringLiteral("A"), picture}, {QStringLiteral("Z"), picture}});
    // Groups in the set order come first, even "B", which has no picture. "Z" has a picture but no
    // place in the order, so it follows them.
    QCOMPARE(item.visibleCellNames(),
             (QList<QString>{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("Z")}));
    QCOMPARE(item.frameImageSize(), QSize(400, 400));
    QCOMPARE(item.frameAspect(), 1.0);
    // Three square cells in a square area: 2 x 2, row-major.
    QCOMPARE(item.cellRectForGroup(QStringLiteral("B")), QRectF(0, 0, 800, 800));
    QCOMPARE(item.cellRectForGroup(QStringLiteral("A")), QRectF(800, 0, 800, 800));
    QCOMPARE(item.cellRectForGroup(QStringLiteral("Z")), QRectF(0, 800, 800, 800));
    // Group names are matched case-sensitively, and an unknown name yields a null rectangle.
    QVERIFY(item.cellRectForGroup(QStringLiteral("a")).isNull());
    item.setScaleMode(Qt::KeepAspectRatio);
    // The aspect now comes from the square picture, not from the default: the height of 400 limits
    // it to 400 x 400, and (800 - 400) / 2 = 200 is left on each side.
    QCOMPARE(item.getRenderedFrameRect(QRectF(0, 0, 800, 400)), QRectF(200, 0, 400, 400));

    // Painting every kind of cell (picture, no picture, active group) does not fail.
    item.setActiveGroup(QStringLiteral("A"));
    item.setGSIRects({{QStringLiteral("A"), QRectF(0.25, 0.25, 0.5, 0.5)}});
    QImage canvas(400, 400, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Shrinks the 1600-unit item onto the 400-pixel canvas. Pixel (300, 100) is therefore item
    // point (1200, 400), the centre of A's cell, and (100, 100) is (400, 400), the centre of B's.
    // paint() gets no style option and no widget, so it must work without them.
    painter.scale(0.25, 0.25);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    // The picture of "A" fills its cell's frame; "B" has only its dark cell.
    QCOMPARE(canvas.pixelColor(300, 100), QColor(Qt::red));
    QCOMPARE(canvas.pixelColor(100, 100), QColor(8, 8, 8));
}

void TestPlaylistMonitor::framesLandWhereTheyAreShown_data()
{
    // The monitor's view scales the item; a raster painter gets the frame scaled to the pixels
    // it covers. Each quarter of the frame must land where the painter would put it, letterbox
    // and cell around it untouched, at any scale of the view.
    QTest::addColumn<double>("scale");
    QTest::newRow("1:1") << 1.0;
    QTest::newRow("a quarter") << 0.25;
    QTest::newRow("fractional") << 0.73;
    QTest::newRow("enlarged") << 1.6;
}

void TestPlaylistMonitor::framesLandWhereTheyAreShown()
{
    QFETCH(double, scale);
    PreviewSceneItem item;
    item.setRect(QRectF(0, 0, 400, 300));
    item.setScaleMode(Qt::KeepAspectRatio);
    // With a filter the single group takes the whole item instead of a grid cell, so
    // getRenderedFrameRect(item.rect()) below is where its frame is drawn: 300 x 300 with 50 units
    // free on each side.
    item.setFilterGroup(QStringLiteral("A"));
    QImage frame(200, 200, QImage::Format_ARGB32_Premultiplied);
    const QColor quarters[4] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    // q % 2 picks the column and q / 2 the row: red and green on top, blue and white below. Four
    // different colours reveal a flipped, shifted or wrongly scaled frame.
    for (int q = 0; q < 4; ++q)
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                frame.setPixelColor(x + 100 * (q % 2), y + 100 * (q / 2), quarters[q]);
    item.setFrames({{QStringLiteral("A"), frame}});

    // Rounded up so that a fractional scale does not cut off the item's last column or row.
    QImage canvas(int(std::ceil(400 * scale)), int(std::ceil(300 * scale)),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&canvas);
        painter.scale(scale, scale);
        item.paint(&painter, nullptr, nullptr);
    }
    // The item's frame rectangle in canvas pixels. At scale 0.25, (50, 0, 300 x 300) becomes
    // (12.5, 0, 75 x 75), so the edges can fall inside a pixel.
    const QRectF shown =
        QTransform::fromScale(scale, scale).mapRect(item.getRenderedFrameRect(item.rect()));
    for (int q = 0; q < 4; ++q) {
        const QPoint centre(int(shown.left() + shown.width() * (q % 2 ? 0.75 : 0.25)),
                            int(shown.top() + shown.height() * (q / 2 ? 0.75 : 0.25)));
        QCOMPARE(canvas.pixelColor(centre), quarters[q]);
    }
    const int middle = int(shown.top() + shown.height() * 0.75); // the blue and white quarters
    // The probes stay a pixel or two off each edge, since the edge pixel itself may be shared. At
    // scale 0.25 the edges are 12.5 and 87.5, and columns 10, 14, 89 and 85 are read. The expected
    // (8, 8, 8) is the cell's own colour, distinct from the black the canvas was filled with.
    QCOMPARE(canvas.pixelColor(int(shown.left()) - 2, middle), QColor(8, 8, 8));
    QCOMPARE(canvas.pixelColor(int(std::ceil(shown.left())) + 1, middle), quarters[2]);
    QCOMPARE(canvas.pixelColor(int(std::ceil(shown.right())) + 1, middle), QColor(8, 8, 8));
    QCOMPARE(canvas.pixelColor(int(shown.right()) - 2, middle), quarters[3]);
}

void TestPlaylistMonitor::livePreviewWindowShowsOrderedGroups()
{
    PlaylistPreviewWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Playlist Live Preview"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.monitorItem()->rect().size(),
                 QSizeF(window.view()->viewport()->size()));
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    const QMap<QString, QImage> frames{{QStringLiteral("Front"), picture},
                                       {QStringLiteral("Other"), picture}};
    const QMap<QString, QRectF> rects{{QStringLiteral("Other"), QRectF(0, 0, 1, 1)}};
    // No order has been set yet, so both pictures pass through unfiltered.
    window.updatePreviewData(frames, rects);
    QCOMPARE(window.monitorItem()->frames().size(), 2);
    window.setGroupOrder({QStringLiteral("Front"), QStringLiteral("Back")});
    // Now that there is an order, "Other" loses its picture and its rectangle, which leaves the
    // rectangles empty. "Back" keeps a cell although no picture came for it.
    window.updatePreviewData(frames, rects);
    QCOMPARE(window.monitorItem()->frames().keys(), QList<QString>{QStringLiteral("Front")});
    QVERIFY(window.monitorItem()->gsiRects().isEmpty());
    QCOMPARE(window.monitorItem()->visibleCellNames(),
             (QList<QString>{QStringLiteral("Front"), QStringLiteral("Back")}));
    QCOMPARE(window.monitorItem()->scaleMode(), Qt::KeepAspectRatio);
}

void TestPlaylistMonitor::fitFlagStartsClearAndToggles()
{
    EditorFixture f;
    QVERIFY(!f.window->fitModeActive());
    QCOMPARE(f.window->monitorItem()->scaleMode(), Qt::IgnoreAspectRatio);
    auto *fit = f.window->findChild<QPushButton *>("btn_fitToWindow");
    QVERIFY(fit->isEnabled());
    QTest::mouseClick(fit, Qt::LeftButton);
    QVERIFY(f.window->fitModeActive());
    QCOMPARE(f.window->monitorItem()->scaleMode(), Qt::KeepAspectRatio);
    // Matches the highlight colour as literal text, so writing the same colour differently in the
    // style sheet, even with added spaces, would fail here.
    QVERIFY(fit->styleSheet().contains("rgb(227,128,58)"));
    QTest::mouseClick(fit, Qt::LeftButton);
    QVERIFY(!f.window->fitModeActive());
    QCOMPARE(f.window->monitorItem()->scaleMode(), Qt::IgnoreAspectRatio);
}

void TestPlaylistMonitor::placementFollowsFilterAndResize()
{
    EditorFixture f;
    QComboBox *combo = f.groupCombo();
    // Fit mode, so the frame is not the whole monitor and the mapping is not trivial.
    QTest::mouseClick(f.window->findChild<QPushButton *>("btn_fitToWindow"), Qt::LeftButton);
    combo->setCurrentText(QStringLiteral("Back"));
    QVERIFY(f.item(1)->isVisible());
    QVERIFY(!f.item(0)->isVisible());
    QVERIFY(f.item(1)->interactionEnabled());

    // The user puts Back's layout over the left half of its picture.
    const QRectF frame = f.window->gsiFrameRectForGroup(QStringLiteral("Back"));
    QVERIFY(frame.width() > 10);
    f.item(1)->setGeometry(QRectF(0, 0, frame.width() / 2, frame.height()));
    f.item(1)->setPos(frame.topLeft());
    // Stands in for the end of a user's drag, when the window records the placement. The record is
    // polled for below because it need not be there at once.
    QTest::mouseRelease(f.window->monitorView()->viewport(), Qt::LeftButton, {},
                        QPoint(1, 1));
    const QRectF leftHalf(0, 0, 0.5, 1);
    QTRY_VERIFY2(near(f.window->previewPlacements().value(f.core.groups.at(1).id), leftHalf),
                 qPrintable(text(f.window->previewPlacements().value(f.core.groups.at(1).id))));

    // Grid: the same part of Back's cell frame, with the item shown but not interactive.
    combo->setCurrentText(QStringLiteral("All Groups"));
    QVERIFY(f.item(0)->isVisible() && f.item(1)->isVisible());
    QVERIFY(!f.item(1)->interactionEnabled());
    // The cell's frame is smaller than the single view's, so keeping the left half means the item
    // must be moved and resized; only the fractions stay equal.
    const QRectF cellFrame = f.window->calculateAllGroupsCellRect(QStringLiteral("Back"));
    QVERIFY(cellFrame.width() < frame.width());
    QVERIFY2(near(f.placement(1), leftHalf), qPrintable(text(f.placement(1))));

    // A resize of the window keeps it there.
    f.window->resize(1400, 900);
    // The new layout arrives through the event loop. This waits until the monitor is wide enough
    // to hold Back's frame, with one unit of slack, before the placement is judged.
    QTRY_VERIFY(f.window->monitorItem()->rect().width()
                > f.window->gsiFrameRectForGroup(QStringLiteral("Back")).right() - 1);
    QTRY_VERIFY2(near(f.placement(1), leftHalf), qPrintable(text(f.placement(1))));

    // And back in single mode over the whole monitor frame.
    combo->setCurrentText(QStringLiteral("Back"));
    QVERIFY2(near(f.placement(1), leftHalf), qPrintable(text(f.placement(1))));
}

void TestPlaylistMonitor::oversizedLayoutIsFittedAndRecorded()
{
    EditorFixture f;
    f.groupCombo()->setCurrentText(QStringLiteral("Front"));
    const QRectF v = f.window->visibleFrameRectForGroup(QStringLiteral("Front"));
    QVERIFY(v.width() > 10);
    // Larger than its frame: scaled down uniformly and centred.
    f.item(0)->setGeometry(QRectF(0, 0, v.width() * 2, v.height()));
    f.item(0)->setPos(v.topLeft());
    // Stores the oversized placement first, so the last comparison holds only if the fit updates
    // the stored entry along with the item.
    f.window->recordInteractivePreviewGsiNorms(); // as after the user's mouse release
    f.window->fitPreviewGsisIntoFrames();
    const QRectF b = f.item(0)->mapRectToScene(f.item(0)->getGeometry());
    QVERIFY(v.adjusted(-0.5, -0.5, 0.5, 0.5).contains(b));
    QVERIFY2(std::abs(b.center().x() - v.center().x()) < 0.5, qPrintable(text(b) + text(v)));
    QVERIFY(std::abs(b.width() - v.width()) < 0.5);
    QVERIFY(near(f.window->previewPlacements().value(f.core.groups.at(0).id), f.placement(0)));

    // Half outside: pushed back inside, size kept.
    f.item(0)->setGeometry(QRectF(0, 0, v.width() / 4, v.height() / 4));
    // Half of the item's width hangs over the right edge. In a frame from 0 to 400 the item is 100
    // wide at x = 350, and the fit must bring it to 300.
    f.item(0)->setPos(v.right() - v.width() / 8, v.top());
    f.window->recordInteractivePreviewGsiNorms();
    f.window->fitPreviewGsisIntoFrames();
    QVERIFY(std::abs(f.item(0)->pos().x() + v.width() / 4 - v.right()) < 0.5);
    QVERIFY(near(f.window->previewPlacements().value(f.core.groups.at(0).id), f.placement(0)));
}

void TestPlaylistMonitor::loadedPlacements()
{
    EditorFixture f;
    f.groupCombo()->setCurrentText(QStringLiteral("Front"));
    const QRectF frame = f.window->gsiFrameRectForGroup(QStringLiteral("Front"));
    // "frameNorm" with width 0: the absolute placement (already set by the reader) is kept and
    // becomes the stored one.
    f.item(0)->setGeometry(QRectF(0, 0, 40, 30));
    f.item(0)->setPos(frame.left() + 20, frame.top() + 10);
    QJsonObject zeroNorm{{"x", 0.5}, {"y", 0.5}, {"w", 0}, {"h", 0.5}};
    QJsonObject gsi{{"absX", 20}, {"absY", 10}, {"absW", 40}, {"absH", 30}, {"frameNorm", zeroNorm}};
    f.window->loadPreviewGsiNorms(QJsonArray{QJsonObject{{"groupName", "Front"}, {"previewGSI", gsi}}});
    QCOMPARE(f.item(0)->pos(), QPointF(frame.left() + 20, frame.top() + 10));
    // The stored entry is the absolute placement in fractions of the frame: 20 units into a frame
    // 400 wide would be 0.05.
    QVERIFY(near(f.window->previewPlacements().value(f.core.groups.at(0).id),
                 QRectF(20 / frame.width(), 10 / frame.height(), 40 / frame.width(),
                        30 / frame.height())));

    // A usable "frameNorm" wins and is applied; a group without "previewGSI" keeps its entry;
    // an unknown group name is skipped.
    const QRectF before = f.window->previewPlacements().value(f.core.groups.at(0).id);
    QJsonObject norm{{"x", 0.25}, {"y", 0.5}, {"w", 0.5}, {"h", 0.25}};
    f.window->loadPreviewGsiNorms(QJsonArray{
        QJsonObject{{"groupName", "Back"}, {"previewGSI", QJsonObject{{"frameNorm", norm}}}},
        QJsonObject{{"groupName", "Front"}},
        QJsonObject{{"groupName", "Nobody"}, {"previewGSI", QJsonObject{{"frameNorm", norm}}}}});
    QCOMPARE(f.window->previewPlacements().value(f.core.groups.at(0).id), before);
    QCOMPARE(f.window->previewPlacements().value(f.core.groups.at(1).id),
             QRectF(0.25, 0.5, 0.5, 0.25));
    // The combo still shows "Front", yet the loaded placement has also been applied to Back's
    // item, measured against Back's own frame.
    QVERIFY(near(f.placement(1), QRectF(0.25, 0.5, 0.5, 0.25)));
    // One entry each for Front and Back; "Nobody" must not leave one behind.
    QCOMPARE(f.window->previewPlacements().size(), 2);
}

void TestPlaylistMonitor::userDragIsRecordedOnRelease()
{
    EditorFixture f;
    f.groupCombo()->setCurrentText(QStringLiteral("Front"));
    const QRectF frame = f.window->gsiFrameRectForGroup(QStringLiteral("Front"));
    // A quarter-size layout at the left edge has room to move: the drag takes it from 0 to 0.25 of
    // the frame, so fitting it into the frame cannot alter the result.
    f.item(0)->setGeometry(QRectF(0, 0, frame.width() / 4, frame.height() / 4));
    f.item(0)->setPos(frame.topLeft());
    f.window->recordInteractivePreviewGsiNorms();
    const QRectF before = f.window->previewPlacements().value(f.core.groups.at(0).id);
    QCOMPARE(before.topLeft(), QPointF(0, 0));

    // The user drags the layout by its middle, a quarter of the frame to the right.
    PreviewGraphicsView *view = f.window->monitorView();
    QWidget *vp = view->viewport();
    const QPointF middle = f.item(0)->mapToScene(f.item(0)->getGeometry().center());
    // View points are whole pixels, so the distance dragged can be off by a fraction of a pixel;
    // the check on the result allows 0.02 for this.
    const QPoint from = view->mapFromScene(middle);
    const QPoint to = view->mapFromScene(middle + QPointF(frame.width() / 4, 0));
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    // Moves in four steps with the left button reported as held, as in a real drag. Multiplying
    // before dividing makes the last step land exactly on the release point.
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * i / 4),
                         vp->mapToGlobal(QPointF(from + (to - from) * i / 4)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    // Waits with a loose bound until the release has been recorded; the exact distance is checked
    // afterwards, and then that the stored entry and the item agree.
    QTRY_VERIFY(f.window->previewPlacements().value(f.core.groups.at(0).id).x() > 0.2);
    const QRectF after = f.window->previewPlacements().value(f.core.groups.at(0).id);
    QVERIFY2(std::abs(after.x() - 0.25) < 0.02, qPrintable(text(after)));
    QVERIFY(near(after, f.placement(0)));
}

void TestPlaylistMonitor::layoutFollowingRunsOnlyWhileShown()
{
    // The monitor follows a layout item the user moves on a timer; a hidden editor (its usual
    // state for the whole session) must not wake the GUI thread for it.
    Core core;
    PlaylistWindow window(&core);
    // Found by object name, so the name set in the window must stay in step with this string.
    auto *timer = window.findChild<QTimer *>(QStringLiteral("interactionRefreshTimer"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    window.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(timer->isActive());
    // Closing the editor and hiding the window are separate ways out of view, and each must stop
    // the timer. Showing it again in between proves that a stopped timer starts once more.
    window.closeEditor();
    QVERIFY(!timer->isActive());
    window.Show();
    QVERIFY(timer->isActive());
    window.hide();
    QVERIFY(!timer->isActive());
}

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPlaylistMonitor)
#include "test_gui_playlistmonitor.moc"
