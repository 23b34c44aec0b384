// An arc defined in the fixture window lies on the canvas as the arc it is: typed in (shape,
// LED count, rings, angles, radius) and added, or changed through Edit Fixture, its box has the
// aspect of the arc at the scale of the other fixtures' cells, every LED is drawn, outlined,
// sampled and shown in the 3D preview on the arc, a picture laid over the canvas reaches each LED
// with the colour at the LED's place, and the saved patch holds the arc values the window showed. Undo and redo, a
// paste and a patch file read back keep the box; a box stored before is read as it was.

#include "core/core.h"
#include "engine/render/ledtargets.h"
#include "live/groupsceneitem.h"
#include "patcheditor/fixturewindow.h"
#include "patcheditor/groupstreewidget.h"
#include "patcheditor/leditem.h"
#include "patcheditor/ledsettingswindow.h"
#include "patcheditor/patchwindow.h"
#include "patcheditor/selectionframeitem.h"
#include "patch/boxmirror.h"
#include "simulation/feed/simledpolygons.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"
#include "../patcheditor/editordocs.h"
#include "../patcheditor/treeactions.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QTest>
#include <QVector3D>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

using testutil::namedChild;

namespace {

// What the user types into the fixture window for an arc.
struct Arc {
    int leds = 24;   // count X
    int rings = 1;   // count Y
    int ringGap = 0; // offset Y
    int start = 1;
    int end = 180;
    int radius = 0; // typed after the angles; 0 leaves the radius the window proposes
};

} // namespace


namespace {

// A cell of a new fixture: 24 units of the item's own plane (resize factor 8) shown as 15 scene
// units, as for a rectangle of LEDs.
constexpr double kPitch = 24.0;
constexpr double kScale = 15.0 / 24.0;
// The picture laid over the group's LEDs: red grows to the right, green downwards.
constexpr int kPicture = 512;

QImage gradientPicture()
{
    QImage picture(kPicture, kPicture, QImage::Format_RGB32);
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x)
            picture.setPixel(x, y, qRgb(x / 2, y / 2, 128));
    return picture;
}

// The arc as the user defined it, with the radius the window showed when it was added.
struct Shown {
    Arc arc;
    int radius = 0;

    double sweep() const
    {
        const double end = arc.end + (arc.start >= arc.end ? 360.0 : 0.0);
        return end - arc.start;
    }
    // Degrees from the start angle of an LED's column, and the radius of its ring, in the
    // item's plane.
    double angleOf(int column) const
    {
        return arc.leds >= 2 ? sweep() * column / (arc.leds - 1) : 0.0;
    }
    double ringRadius(int ring) const { return radius + ring * (arc.ringGap + 1) * kPitch; }
    QPointF planePoint(const ilo::LED &led) const
    {
        const int column = std::get<0>(led.position);
        const int ring = int(std::lround(std::get<1>(led.position) / (1.0 + arc.ringGap)));
        const double theta = qDegreesToRadians(arc.start + angleOf(column));
        const double r = ringRadius(ring);
        return QPointF(radius + std::cos(theta) * r, radius - std::sin(theta) * r);
    }
    // What the LEDs cover in the item's plane: their centres, half a cell beyond.
    QRectF planeBounds(const ilo::Fixture &fixture) const
    {
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const ilo::LED &led : fixture.leds) {
            const QPointF p = planePoint(led);
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
        return QRectF(QPointF(minX - kPitch / 2, minY - kPitch / 2),
                      QPointF(maxX + kPitch / 2, maxY + kPitch / 2));
    }
    // How large the arc's box is on the canvas.
    QSizeF boxSize(const ilo::Fixture &fixture) const
    {
        return planeBounds(fixture).size() * kScale;
    }
    // Where an LED lies in a box that holds the arc, in the item's coordinates before its
    // outline's mirror and turn (a box centred on `centre`).
    QPointF boxPlace(const ilo::Fixture &fixture, const ilo::LED &led, QPointF centre) const
    {
        return centre + (planePoint(led) - planeBounds(fixture).center()) * kScale;
    }
    QPointF boxArcCentre(const ilo::Fixture &fixture, QPointF centre) const
    {
        return centre + (QPointF(radius, radius) - planeBounds(fixture).center()) * kScale;
    }
};

Arc arcOf(int leds, int start, int end, int radius = 0)
{
    Arc arc;
    arc.leds = leds;
    arc.start = start;
    arc.end = end;
    arc.radius = radius;
    return arc;
}

QString describe(const ilo::LED &led)
{
    return QStringLiteral("LED (%1, %2)").arg(std::get<0>(led.position)).arg(std::get<1>(led.position));
}

} // namespace

class TestGuiArcFixtures : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(openEditor(QSize(1200, 800)));
        QVERIFY(m_dir.isValid());
    }
    void cleanup() { closeEditor(); }

    // An arc added through the fixture window, each check a row of its own:
    // - "box": the box has the arc's aspect at the scale of a rectangle's cells, centred where a
    //   new fixture goes (the middle of the view);
    // - "on the arc": each LED is drawn on the arc (the canvas finds it where the arc puts it)
    //   and its outline, the place the render thread samples, lies on the arc: at the ring's
    //   radius from the arc's centre, at its angle between start and end, in order;
    // - "samples": a picture laid over the group reaches every LED with the colour at its place;
    // - "saved": the saved patch holds the values the window showed and the box; read back, the
    //   arc lies where it was.
    void addedArc_data()
    {
        QTest::addColumn<Arc>("arc");
        QTest::addColumn<QString>("check");
        Arc rings = arcOf(20, 10, 200);
        rings.rings = 3;
        rings.ringGap = 1;
        const std::pair<const char *, Arc> arcs[] = {
            {"24 LEDs over 1-359 degrees", arcOf(24, 1, 359)},
            {"half circle of radius 230", arcOf(30, 90, 270, 230)},
            {"full circle (equal angles)", arcOf(24, 90, 90)},
            {"small radius", arcOf(4, 30, 330, 20)},
            {"300 LEDs", arcOf(300, 1, 359)},
            {"over the zero line", arcOf(12, 300, 60)},
            {"quarter of a large radius", arcOf(10, 45, 135, 600)},
            {"three rings, a ring apart", rings},
        };
        for (const char *check : {"box", "on the arc", "samples", "saved"})
            for (const auto &[name, arc] : arcs)
                QTest::addRow("%s: %s", name, check) << arc << QString::fromLatin1(check);
    }
    void addedArc()
    {
        QFETCH(Arc, arc);
        QFETCH(QString, check);
        loadMarks(arc);
        const QPointF middle = viewMiddle();
        const Shown shown = add(arc);
        LedItem *item = arcItem();
        QVERIFY(item);
        if (check == QLatin1String("box")) {
            compareBox(*item, shown);
            QVERIFY2((boxCentre(*item) - middle).manhattanLength() < 1.0,
                     qPrintable(QStringLiteral("centred on (%1, %2)")
                                    .arg(boxCentre(*item).x())
                                    .arg(boxCentre(*item).y())));
            QCOMPARE(item->getResizeFactor(), 8);
        } else if (check == QLatin1String("on the arc")) {
            compareLedsOnTheArc(*item, shown);
        } else if (check == QLatin1String("samples")) {
            compareSamples(*item, shown);
        } else {
            const QRectF box = item->getRect();
            const QPointF centre = boxCentre(*item);
            const QJsonObject saved = saveAndRead();
            compareSaved(saved, shown, box);
            QVERIFY(m_window->loadPatchDocument(saved));
            item = arcItem();
            QVERIFY(item);
            QCOMPARE(item->getRect(), box);
            QVERIFY((boxCentre(*item) - centre).manhattanLength() < 1e-6);
            compareLedsOnTheArc(*item, shown);
        }
    }

    // Edit Fixture with a new count, new angles or a new radius: the box takes the new arc's
    // shape about the same centre, the LEDs lie on the new arc and the file holds the new values.
    void editedArcTakesItsNewShape_data()
    {
        QTest::addColumn<Arc>("before");
        QTest::addColumn<Arc>("after");
        QTest::newRow("more LEDs") << arcOf(24, 1, 359) << arcOf(48, 1, 359);
        QTest::newRow("half circle to a quarter") << arcOf(30, 90, 270, 230) << arcOf(30, 90, 180, 500);
        QTest::newRow("larger radius") << arcOf(12, 20, 160) << arcOf(12, 20, 160, 300);
        QTest::newRow("to a full circle") << arcOf(16, 1, 200) << arcOf(16, 45, 45);
        QTest::newRow("start moved over the zero line") << arcOf(16, 10, 100) << arcOf(16, 300, 100);
        Arc rings = arcOf(20, 10, 200);
        rings.rings = 2;
        QTest::newRow("one ring to two") << arcOf(20, 10, 200) << rings;
    }
    void editedArcTakesItsNewShape()
    {
        QFETCH(Arc, before);
        QFETCH(Arc, after);
        loadMarks(before, after);
        add(before);
        LedItem *item = arcItem();
        QVERIFY(item);
        const QPointF centre = boxCentre(*item);

        editortest::editThroughTheTree(*m_window, 0, 0, 1);
        const Shown shown = define(after, true);
        QTest::mouseClick(namedChild<QPushButton>(*fixtureWindow(), "btn_AddnClose"), Qt::LeftButton);
        QVERIFY(!fixtureWindow()->isVisible());
        compareArc(shown, centre, true);

        // Undo gives the arc before the edit with its box; redo the edited one.
        m_window->performUndo();
        item = arcItem();
        QVERIFY(item);
        QCOMPARE(int(item->getTargetFixture()->countX), before.leds);
        m_window->performRedo();
        compareArc(shown, centre);
    }

    // An arc turned or mirrored on the canvas keeps its turn and its mirror when Edit Fixture
    // changes it.
    void editedArcKeepsItsTurnAndMirror_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("mirror");
        QTest::newRow("turned") << 30.0 << false;
        QTest::newRow("mirrored") << 0.0 << true;
        QTest::newRow("turned and mirrored") << -75.0 << true;
    }
    void editedArcKeepsItsTurnAndMirror()
    {
        QFETCH(double, angle);
        QFETCH(bool, mirror);
        const Arc before = arcOf(30, 90, 270, 230);
        const Arc after = arcOf(40, 90, 180);
        loadMarks(before, after);
        add(before);
        LedItem *item = arcItem();
        QVERIFY(item);
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            entry.item->setSelected(entry.item == item);
        if (mirror)
            QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);
        if (angle != 0.0) {
            auto *rotation = namedChild<QDoubleSpinBox>(*m_window, "spin_Rotation");
            rotation->setFocus();
            rotation->selectAll();
            QTest::keyClicks(rotation, QString::number(angle));
            QTest::keyClick(rotation, Qt::Key_Return);
        }
        QCOMPARE(item->getRotationAngle(), angle);
        QVERIFY(ilo::boxMirrorOf(item->getCornerWarp(), item->getRect())
                == std::optional<ilo::BoxMirror>(ilo::BoxMirror{mirror, false}));
        const QPointF centre = boxCentre(*item);

        editortest::editThroughTheTree(*m_window, 0, 0, 1);
        const Shown shown = define(after, true);
        QTest::mouseClick(namedChild<QPushButton>(*fixtureWindow(), "btn_AddnClose"), Qt::LeftButton);
        item = arcItem();
        QVERIFY(item);
        QCOMPARE(int(item->getTargetFixture()->countX), after.leds);
        QCOMPARE(item->getRotationAngle(), angle);
        QVERIFY(ilo::boxMirrorOf(item->getCornerWarp(), item->getRect())
                == std::optional<ilo::BoxMirror>(ilo::BoxMirror{mirror, false}));
        compareArc(shown, centre);
    }

    // A rectangle of LEDs made an arc through Edit Fixture takes the arc's box, and made a
    // rectangle again the box of its cells.
    void editChangingTheShapeGivesTheNewShapesBox()
    {
        const Arc arc = arcOf(24, 10, 250);
        loadMarks(arc);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *window = fixtureWindow();
        QVERIFY(window && window->isVisible());
        auto *name = namedChild<QLineEdit>(*window, "txt_FixtureName");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Arc"));
        QTest::mouseClick(namedChild<QRadioButton>(*window, "rd_Rect"), Qt::LeftButton);
        type(namedChild<QSpinBox>(*window, "sbox_CountX"), arc.leds);
        QTest::mouseClick(namedChild<QPushButton>(*window, "btn_AddnClose"), Qt::LeftButton);
        const LedItem *rectangle = addedItem();
        QVERIFY(rectangle);
        QCOMPARE(rectangle->getRect(), QRectF(0, 0, 15.0 * arc.leds, 15));
        const QPointF centre = boxCentre(*rectangle);

        editortest::editThroughTheTree(*m_window, 0, 0, 1);
        QTest::mouseClick(namedChild<QRadioButton>(*window, "rd_Arc"), Qt::LeftButton);
        const Shown shown = define(arc, true);
        QTest::mouseClick(namedChild<QPushButton>(*window, "btn_AddnClose"), Qt::LeftButton);
        compareArc(shown, centre, true);

        editortest::editThroughTheTree(*m_window, 0, 0, 1);
        QTest::mouseClick(namedChild<QRadioButton>(*window, "rd_Rect"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(*window, "btn_AddnClose"), Qt::LeftButton);
        QVERIFY(!arcItem());
        const LedItem *again = addedItem();
        QVERIFY(again);
        QCOMPARE(again->getTargetFixture()->shapeType, 0);
        QCOMPARE(again->getRect(), QRectF(0, 0, 15.0 * arc.leds, 15));
        QVERIFY((boxCentre(*again) - centre).manhattanLength() < 1e-6);
    }

    // An edit that leaves the arc where it lies (its colours, the order its addresses run in)
    // keeps the box the user gave it; the file holds the angles the window showed.
    void editThatKeepsTheArcKeepsTheBox_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("colours") << QStringLiteral("colours");
        QTest::newRow("address order") << QStringLiteral("order");
    }
    void editThatKeepsTheArcKeepsTheBox()
    {
        QFETCH(QString, change);
        const Arc arc = arcOf(24, 1, 359);
        loadMarks(arc);
        const Shown shown = add(arc);
        LedItem *item = arcItem();
        QVERIFY(item);
        item->setPositionAndSize(-40, 30, 500, 260);
        item->commitGeometryChange();
        const QRectF box = item->getRect();
        const QPointF place = item->pos();

        const ilo::LED first = item->getTargetFixture()->leds.front();
        editortest::editThroughTheTree(*m_window, 0, 0, 1);
        if (change == QLatin1String("colours")) {
            namedChild<QComboBox>(*fixtureWindow(), "cbox_LightingCh0")->setCurrentIndex(ilo::ChannelGreen);
            namedChild<QComboBox>(*fixtureWindow(), "cbox_LightingCh1")->setCurrentIndex(ilo::ChannelRed);
        } else {
            // "Bottom Right to Bottom Left": the addresses run from the other end.
            namedChild<QComboBox>(*fixtureWindow(), "cbox_XYpattern")->setCurrentIndex(2);
        }
        QTest::mouseClick(namedChild<QPushButton>(*fixtureWindow(), "btn_AddnClose"), Qt::LeftButton);
        item = arcItem();
        QVERIFY(item);
        if (change == QLatin1String("colours"))
            QCOMPARE(item->getTargetFixture()->ledChannels[0], int(ilo::ChannelGreen));
        else
            QVERIFY(item->getTargetFixture()->leds.front().position != first.position);
        QCOMPARE(item->getRect(), box);
        QCOMPARE(item->pos(), place);
        compareSaved(saveAndRead(), shown, box);
    }

    // Undo takes the added arc away, redo brings it back with its box.
    void undoAndRedoOfAnAddKeepTheBox()
    {
        const Arc arc = arcOf(30, 90, 270, 230);
        loadMarks(arc);
        const Shown shown = add(arc);
        QVERIFY(arcItem());
        m_window->performUndo();
        QVERIFY(!arcItem());
        m_window->performRedo();
        compareArc(shown);
    }

    // An arc too large for its Corvane, cut over new Corvanes ("Move the overflow"): every piece
    // shows its LEDs where the whole arc, centred in the view, has them.
    void slicedArcKeepsEveryLedOnTheArc_data()
    {
        QTest::addColumn<Arc>("arc");
        QTest::addColumn<int>("corvanes"); // in the group afterwards
        QTest::newRow("200 LEDs over 1-359 degrees") << arcOf(200, 1, 359) << 3;
        Arc rings = arcOf(60, 20, 300);
        rings.rings = 3;
        QTest::newRow("three rings") << rings << 3;
    }
    void slicedArcKeepsEveryLedOnTheArc()
    {
        QFETCH(Arc, arc);
        QFETCH(int, corvanes);
        loadMarks(arc);
        m_window->corvaneChannelLimitHook = [] { return 512; };
        const QPointF middle = viewMiddle();
        m_seam->choiceAnswers.enqueue(1);
        const Shown shown = add(arc, true);
        QCOMPARE(int(m_core->groups[0].corvanes.size()), corvanes);

        // The whole arc as the window defined it, in its LED order.
        ilo::Fixture whole;
        for (int ring = 0; ring < arc.rings; ++ring)
            for (int column = 0; column < arc.leds; ++column) {
                ilo::LED led;
                led.position = {quint16(column), quint16(ring * (arc.ringGap + 1)), 0};
                whole.leds.push_back(led);
            }
        const auto placeOf = [&](const ilo::Fixture &, const ilo::LED &led) {
            return shown.boxPlace(whole, led, middle);
        };
        int pieces = 0;
        size_t leds = 0;
        const auto outlines = outlineCentres();
        for (const auto &[fixture, centres] : outlines) {
            if (fixture->shapeType != 1)
                continue;
            ++pieces;
            leds += fixture->leds.size();
            QCOMPARE(centres.size(), int(fixture->leds.size()));
            for (size_t i = 0; i < fixture->leds.size(); ++i) {
                const QPointF place = placeOf(*fixture, fixture->leds[i]);
                QVERIFY2((centres.at(int(i)) - place).manhattanLength() < 1.0,
                         qPrintable(QStringLiteral("%1 outlined at (%2, %3), on the arc at (%4, %5)")
                                        .arg(describe(fixture->leds[i]))
                                        .arg(centres.at(int(i)).x())
                                        .arg(centres.at(int(i)).y())
                                        .arg(place.x())
                                        .arg(place.y())));
            }
        }
        QCOMPARE(pieces, corvanes - 1);
        QCOMPARE(leds, whole.leds.size());
        compareSamples(placeOf);
    }

    // A copy pasted on the canvas, or in the groups tree, is the same arc in a box of the same
    // size.
    void pastedArcKeepsItsShape_data()
    {
        QTest::addColumn<bool>("inTree");
        QTest::newRow("canvas") << false;
        QTest::newRow("groups tree") << true;
    }
    void pastedArcKeepsItsShape()
    {
        QFETCH(bool, inTree);
        const Arc arc = arcOf(24, 1, 359);
        loadMarks(arc);
        const Shown shown = add(arc);
        LedItem *original = arcItem();
        QVERIFY(original);
        if (inTree) {
            GroupsTreeWidget *tree = m_window->groupsTreeWidget();
            tree->expandAll();
            tree->clearSelection();
            QTreeWidgetItem *row = tree->itemAt(0, 0, 1);
            QVERIFY(row);
            row->setSelected(true);
            tree->setFocus();
            QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(tree, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
                entry.item->setSelected(entry.item == original);
            QTest::keyClick(m_window.get(), Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(m_window.get(), Qt::Key_V, Qt::ControlModifier);
        }
        QList<LedItem *> arcs;
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            if (entry.item && entry.item->getTargetFixture()->shapeType == 1)
                arcs << entry.item;
        QCOMPARE(arcs.size(), 2);
        for (LedItem *item : arcs) {
            compareBox(*item, shown);
            compareLedsOnTheArc(*item, shown);
        }
    }

    // A copy made by dragging the arc with Ctrl held is the same arc in a box of the same size.
    void ctrlDraggedCopyKeepsItsShape()
    {
        const Arc arc = arcOf(30, 90, 270, 230);
        loadMarks(arc);
        const Shown shown = add(arc);
        LedItem *original = arcItem();
        QVERIFY(original);
        QApplication::setActiveWindow(m_window.get());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_window.get()));
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        QWidget *viewport = view->viewport();
        // On the box, away from its handles.
        const QRectF box = original->getRect();
        const QPoint start = view->mapFromScene(
            original->mapToScene(box.topLeft() + QPointF(box.width() / 4, box.height() / 2)));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::ControlModifier, start);
        for (const QPoint step : {QPoint(5, 0), QPoint(40, 30), QPoint(80, 60)}) {
            const QPoint at = start + step;
            QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(viewport->mapToGlobal(at)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(80, 60));
        QList<LedItem *> arcs;
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            if (entry.item && entry.item->getTargetFixture()->shapeType == 1)
                arcs << entry.item;
        QCOMPARE(arcs.size(), 2);
        QVERIFY(boxCentre(*arcs.at(0)) != boxCentre(*arcs.at(1)));
        for (LedItem *item : arcs) {
            compareBox(*item, shown);
            compareLedsOnTheArc(*item, shown);
        }
    }

    // An LED clicked on the canvas and removed with "Remove LED": the LEDs that stay keep their
    // places on the canvas, in the outlines and in the 3D preview, and take the same colours
    // from a picture, whether the LED was at an end of the fixture or between others.
    void removedLedLeavesTheOthersInPlace_data()
    {
        QTest::addColumn<bool>("arc");
        QTest::addColumn<int>("removed"); // LED index
        // 24 LEDs from 1 to 180 degrees: the first lies furthest right, the last furthest left,
        // the twelfth highest.
        QTest::newRow("arc, first LED") << true << 0;
        QTest::newRow("arc, last LED") << true << 23;
        QTest::newRow("arc, the highest LED, between others") << true << 11;
        QTest::newRow("strip, last LED") << false << 23;
        QTest::newRow("strip, first LED") << false << 0;
    }
    void removedLedLeavesTheOthersInPlace()
    {
        QFETCH(bool, arc);
        QFETCH(int, removed);
        const Arc defined = arcOf(24, 1, 180);
        loadMarks(defined);
        if (arc) {
            add(defined);
        } else {
            QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
            FixtureWindow *window = fixtureWindow();
            QTest::mouseClick(namedChild<QRadioButton>(*window, "rd_Rect"), Qt::LeftButton);
            type(namedChild<QSpinBox>(*window, "sbox_CountX"), defined.leds);
            QTest::mouseClick(namedChild<QPushButton>(*window, "btn_AddnClose"), Qt::LeftButton);
        }
        LedItem *item = addedItem();
        QVERIFY(item);
        const ilo::Fixture &fixture = *item->getTargetFixture();
        QCOMPARE(int(fixture.leds.size()), defined.leds);
        const std::map<Key, Seen> before = seen(fixture);
        const Key gone = keyOf(fixture.leds[size_t(removed)]);

        // The LED under the pointer, then the panel's Remove LED.
        QApplication::setActiveWindow(m_window.get());
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        view->centerOn(before.at(gone).outline);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->mapFromScene(before.at(gone).outline));
        QCOMPARE(item->getClickedLed(), &fixture.leds[size_t(removed)]);
        QTest::mouseClick(namedChild<QPushButton>(*m_window->ledSettings(), "btn_RemoveLed"),
                          Qt::LeftButton);
        QCOMPARE(int(fixture.leds.size()), defined.leds - 1);
        QCOMPARE(m_window->undoStack()->text(m_window->undoStack()->index() - 1),
                 QStringLiteral("Delete LED"));

        std::map<Key, Seen> expected = before;
        expected.erase(gone);
        compareSeen(seen(fixture), expected);
        m_window->performUndo();
        compareSeen(seen(*addedItem()->getTargetFixture()), before);
    }

    // An arc in a cluster with a mark: when Edit Fixture or Remove LED gives it another box, the
    // cluster's frame goes around the new box.
    void clusterFrameFollowsTheNewBox_data()
    {
        QTest::addColumn<bool>("removeLed");
        QTest::newRow("Edit Fixture") << false;
        QTest::newRow("Remove LED") << true;
    }
    void clusterFrameFollowsTheNewBox()
    {
        QFETCH(bool, removeLed);
        const Arc arc = arcOf(24, 1, 180);
        loadMarks(arc, arcOf(40, 1, 180));
        add(arc);
        const QUuid cluster = QUuid::createUuid();
        ilo::PatchDocument document = ilo::patchcodec::readDocument(m_window->buildPatchJson(true));
        for (ilo::PatchCanvasItem &entry : document.ledItems)
            if (entry.corvIndex == 0) {
                entry.groupId = cluster;
                entry.groupName = QStringLiteral("Arc and mark");
            }
        QVERIFY(m_window->loadPatchDocument(editortest::json(document)));
        QVERIFY(m_window->clusterFrameItems().contains(cluster));
        const auto around = [this] {
            QRectF united;
            for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
                if (entry.item && entry.corvIndex == 0)
                    united = united.united(entry.item->contentSceneRect());
            return united;
        };
        const QRectF before = around();
        QCOMPARE(m_window->clusterFrameItems().value(cluster)->rect(), before);

        if (removeLed) {
            // The first LED, the arc's rightmost.
            m_window->ledSettings()->setClickedLedIndexes(0, 1, 0, 0);
            QTest::mouseClick(namedChild<QPushButton>(*m_window->ledSettings(), "btn_RemoveLed"),
                              Qt::LeftButton);
            QCOMPARE(int(arcItem()->getTargetFixture()->leds.size()), arc.leds - 1);
        } else {
            editortest::editThroughTheTree(*m_window, 0, 0, 1);
            type(namedChild<QSpinBox>(*fixtureWindow(), "sbox_CountX"), 40);
            QTest::mouseClick(namedChild<QPushButton>(*fixtureWindow(), "btn_AddnClose"), Qt::LeftButton);
            QCOMPARE(int(arcItem()->getTargetFixture()->leds.size()), 40);
        }
        const QRectF after = around();
        QVERIFY(after != before);
        QCOMPARE(m_window->clusterFrameItems().value(cluster)->rect(), after);
    }

    // A box stored before (an arc squeezed into a flat box, its start angle 0) is read as it
    // was: nothing is converted when a file is read. Edit Fixture shows the start angle as 1,
    // and with the LED count changed the arc takes its own shape and the angle shown.
    void storedBoxIsReadAsItWasUntilTheArcIsEdited()
    {
        ilo::PatchDocument document = editortest::stageDocument(2, 1);
        document.projectParams->device = ilo::DeviceTov8;
        auto old = editortest::ledBar(QStringLiteral("Arc"), 24);
        old->shapeType = 1;
        old->arcRadius = 92;
        old->arcStartAngle = 0;
        old->arcEndAngle = 359;
        document.groups[0].corvanes[0]->fixtures.push_back(std::move(old));
        m_reach = 400;
        ilo::PatchCanvasItem flat = editortest::itemAt(0, QPointF(-100, 20), QRectF(0, 0, 360, 15));
        flat.fixIndex = 1;
        flat.resizeFactor = 8;
        document.ledItems << editortest::itemAt(0, QPointF(-m_reach - 7.5, -m_reach - 7.5),
                                                QRectF(0, 0, 15, 15))
                          << editortest::itemAt(1, QPointF(m_reach - 7.5, m_reach - 7.5),
                                                QRectF(0, 0, 15, 15))
                          << flat;
        QVERIFY(m_window->loadPatchDocument(editortest::json(document)));
        LedItem *item = arcItem();
        QVERIFY(item);
        QCOMPARE(item->getRect(), QRectF(0, 0, 360, 15));
        QCOMPARE(item->pos(), QPointF(-100, 20));
        QJsonObject saved = saveAndRead();
        QJsonObject stored;
        for (const QJsonValue &value : saved.value("sceneLayout").toObject().value("ledItems").toArray())
            if (value.toObject().value("fixIndex").toInt() == 1)
                stored = value.toObject();
        QCOMPARE(stored.value("rect").toArray(), QJsonArray({0, 0, 360, 15}));
        QCOMPARE(firstCorvaneFixtures(saved).at(1).toObject().value("arcStartAngle").toDouble(), 0.0);

        const QPointF centre = boxCentre(*item);
        editortest::editThroughTheTree(*m_window, 0, 0, 1);
        QCOMPARE(namedChild<QSpinBox>(*fixtureWindow(), "sbox_StartAngle")->value(), 1);
        type(namedChild<QSpinBox>(*fixtureWindow(), "sbox_CountX"), 20);
        Shown shown;
        shown.arc = arcOf(20, 1, 359);
        shown.radius = namedChild<QSpinBox>(*fixtureWindow(), "sbox_Radius")->value();
        QCOMPARE(shown.radius, 92); // the stored radius, above the minimum of 20 LEDs
        QTest::mouseClick(namedChild<QPushButton>(*fixtureWindow(), "btn_AddnClose"), Qt::LeftButton);
        compareArc(shown, centre, true);
    }

private:
    FixtureWindow *fixtureWindow() const { return m_window->fixtureDefinitionWindow(); }

    // The group "Stage" with two one-LED marks far enough apart to hold the arcs between them,
    // one in each Corvane; a picture laid over the group spans them.
    void loadMarks(const Arc &arc, const Arc &other = Arc())
    {
        // The largest extent the arcs may take on the canvas: their outer ring's diameter, with
        // the radius of the minimum rule for the sweep at the least.
        const auto extent = [](const Arc &a) {
            const double sweep = a.end > a.start ? a.end - a.start : a.end + 360.0 - a.start;
            const double length = a.leds > 1 ? a.leds : 1.0;
            const double proposed = 24.0 * length / qDegreesToRadians(sweep);
            const double radius = std::max<double>(a.radius, proposed);
            return 2.0 * (radius + a.rings * (a.ringGap + 1) * kPitch + kPitch) * kScale;
        };
        const double reach = 0.75 * std::max(extent(arc), extent(other)) + 40.0;
        ilo::PatchDocument document = editortest::stageDocument(2, 1);
        document.projectParams->device = ilo::DeviceTov8;
        document.projectParams->selectedChLimit = 4096;
        document.ledItems << editortest::itemAt(0, QPointF(-reach, -reach) - QPointF(7.5, 7.5),
                                                QRectF(0, 0, 15, 15))
                          << editortest::itemAt(1, QPointF(reach, reach) - QPointF(7.5, 7.5),
                                                QRectF(0, 0, 15, 15));
        QVERIFY(m_window->loadPatchDocument(editortest::json(document)));
        m_window->corvaneChannelLimitHook = [] { return 4096; };
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        view->resetTransform();
        view->centerOn(QPointF(0, 0));
        m_reach = reach;
    }

    QPointF viewMiddle() const
    {
        auto *view = namedChild<QGraphicsView>(*m_window, "graphicsView");
        return view->mapToScene(view->viewport()->rect().center());
    }

    static void type(QSpinBox *box, int value)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Types the arc into the open fixture window; returns it with the radius the window shows.
    Shown define(const Arc &arc, bool editing = false)
    {
        FixtureWindow *window = fixtureWindow();
        if (!editing)
            QTest::mouseClick(namedChild<QRadioButton>(*window, "rd_Arc"), Qt::LeftButton);
        [&] { QVERIFY(namedChild<QRadioButton>(*window, "rd_Arc")->isChecked()); }();
        type(namedChild<QSpinBox>(*window, "sbox_CountX"), arc.leds);
        type(namedChild<QSpinBox>(*window, "sbox_CountY"), arc.rings);
        type(namedChild<QSpinBox>(*window, "sbox_OffsetY"), arc.ringGap);
        type(namedChild<QSpinBox>(*window, "sbox_StartAngle"), arc.start);
        type(namedChild<QSpinBox>(*window, "sbox_EndAngle"), arc.end);
        auto *radius = namedChild<QSpinBox>(*window, "sbox_Radius");
        if (arc.radius > 0)
            type(radius, arc.radius);
        Shown shown;
        shown.arc = arc;
        shown.radius = radius->value();
        [&] {
            QCOMPARE(namedChild<QSpinBox>(*window, "sbox_StartAngle")->value(), arc.start);
            QCOMPARE(namedChild<QSpinBox>(*window, "sbox_EndAngle")->value(), arc.end);
            if (arc.radius > 0)
                QCOMPARE(shown.radius, arc.radius);
        }();
        return shown;
    }

    // The Add Fixture button, the arc typed in, Add: into the group's first Corvane, after its
    // mark.
    Shown add(const Arc &arc, bool asked = false)
    {
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_AddFixture"), Qt::LeftButton);
        FixtureWindow *window = fixtureWindow();
        [&] { QVERIFY(window && window->isVisible()); }();
        namedChild<QComboBox>(*window, "cbox_TargetGroup")->setCurrentIndex(0);
        namedChild<QComboBox>(*window, "cbox_TargetCorvane")->setCurrentIndex(0);
        auto *name = namedChild<QLineEdit>(*window, "txt_FixtureName");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Arc"));
        const Shown shown = define(arc);
        const int before = m_window->getLedItems().size();
        const qsizetype questions = m_seam->records.size();
        QTest::mouseClick(namedChild<QPushButton>(*window, "btn_Add"), Qt::LeftButton);
        window->close();
        [&] {
            QVERIFY(m_seam->messages().isEmpty());
            // The channel-limit question when the arc is too large for its Corvane.
            QCOMPARE(m_seam->records.size(), questions + (asked ? 1 : 0));
            if (!asked)
                QCOMPARE(m_window->getLedItems().size(), before + 1);
        }();
        return shown;
    }

    // Group 0's LEDs as the render thread takes them from the gradient picture laid over the
    // group: their outlines, their places over the picture and the colours read there.
    struct Sampled {
        QList<QPolygonF> outlines;
        ilo::LedSampleGeometry geometry;
        QList<QColor> colours;
    };
    Sampled sampleGroup() const
    {
        Sampled sampled;
        int columns = 0, rows = 0;
        sampled.outlines = collectGroupLedPolygons(m_core->groups[0], &m_window->getLedItems(), 0,
                                                   columns, rows, nullptr, nullptr);
        GroupSceneItem laid(sampled.outlines, QSize(columns, rows));
        const QRectF frame(0, 0, kPicture, kPicture);
        laid.setGeometry(frame);
        laid.setFrameBoundsProvider([frame] { return frame; });
        sampled.geometry = laid.sampleGeometryFor(QSize(kPicture, kPicture));
        sampled.colours = ilo::sampleLedColors(gradientPicture(), sampled.geometry);
        return sampled;
    }

    // An LED by its grid position, and where it shows.
    using Key = std::pair<int, int>;
    struct Seen {
        QPointF outline; // the centre of the outline the render thread samples
        QPointF preview; // the 3D preview's point, in scene units
        QColor colour;   // taken from the gradient picture
    };
    static Key keyOf(const ilo::LED &led)
    {
        return {std::get<0>(led.position), std::get<1>(led.position)};
    }

    std::map<Key, Seen> seen(const ilo::Fixture &fixture) const
    {
        Core::Group &group = m_core->groups[0];
        const Sampled sampled = sampleGroup();
        const QList<QPolygonF> &outlines = sampled.outlines;
        const QList<QColor> &colours = sampled.colours;
        const QList<QVector3D> points = m_window->buildLed3DPositions();
        std::map<Key, Seen> result;
        int index = 0;
        for (const auto &corvane : group.corvanes)
            for (const auto &other : corvane->fixtures)
                for (const ilo::LED &led : other->leds) {
                    if (other.get() == &fixture && index < outlines.size()
                        && index < points.size() && index < colours.size())
                        result[keyOf(led)] = {outlines.at(index).boundingRect().center(),
                                              QPointF(points.at(index).x(), points.at(index).y()) * 4.0,
                                              colours.at(index)};
                    ++index;
                }
        return result;
    }

    static void compareSeen(const std::map<Key, Seen> &actual, const std::map<Key, Seen> &expected)
    {
        QCOMPARE(actual.size(), expected.size());
        for (const auto &[key, place] : expected) {
            const auto found = actual.find(key);
            QVERIFY(found != actual.end());
            const QString led = QStringLiteral("LED (%1, %2)").arg(key.first).arg(key.second);
            QVERIFY2((found->second.outline - place.outline).manhattanLength() < 1e-6,
                     qPrintable(QStringLiteral("%1 outlined at (%2, %3), before at (%4, %5)")
                                    .arg(led)
                                    .arg(found->second.outline.x())
                                    .arg(found->second.outline.y())
                                    .arg(place.outline.x())
                                    .arg(place.outline.y())));
            QVERIFY2((found->second.preview - place.preview).manhattanLength() < 1e-3,
                     qPrintable(led + QStringLiteral(" in the 3D preview")));
            QVERIFY2(found->second.colour == place.colour,
                     qPrintable(led + QStringLiteral(" takes another colour")));
        }
    }

    // The canvas item of the fixture added after the first mark.
    LedItem *addedItem() const
    {
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            if (entry.item && entry.grpIndex == 0 && entry.corvIndex == 0 && entry.fixIndex == 1)
                return entry.item;
        return nullptr;
    }

    // The canvas item of the first arc fixture.
    LedItem *arcItem() const
    {
        for (const PatchWindow::LedItemS &entry : m_window->getLedItems())
            if (entry.item && entry.item->getTargetFixture()->shapeType == 1)
                return entry.item;
        return nullptr;
    }

    // The arc fixture as the user defined it, wherever it shows: its box (centred on `centre`
    // when one is given), its LEDs on the canvas and in the outlines, the colours sampled from
    // a picture and, when `saved`, the saved file.
    void compareArc(const Shown &shown, std::optional<QPointF> centre = {}, bool saved = false)
    {
        LedItem *item = arcItem();
        QVERIFY(item);
        compareBox(*item, shown);
        if (centre)
            QVERIFY((boxCentre(*item) - *centre).manhattanLength() < 1e-6);
        compareLedsOnTheArc(*item, shown);
        compareSamples(*item, shown);
        if (saved)
            compareSaved(saveAndRead(), shown, item->getRect());
    }

    static QPointF boxCentre(const LedItem &item) { return item.mapToScene(item.getRect().center()); }

    // Where the item shows an LED that lies on the arc, on the canvas.
    static QPointF canvasPlace(const LedItem &item, const Shown &shown, const ilo::LED &led)
    {
        return item.box().warpToScene().map(
            shown.boxPlace(*item.getTargetFixture(), led, item.getRect().center()));
    }

    static void compareBox(const LedItem &item, const Shown &shown)
    {
        const ilo::Fixture &fixture = *item.getTargetFixture();
        QCOMPARE(int(fixture.leds.size()), shown.arc.leds * shown.arc.rings);
        const QSizeF expected = shown.boxSize(fixture);
        const QRectF box = item.getRect();
        QVERIFY2(std::abs(box.width() - expected.width()) < 1e-6 * expected.width()
                     && std::abs(box.height() - expected.height()) < 1e-6 * expected.height(),
                 qPrintable(QStringLiteral("box %1 x %2, the arc takes %3 x %4")
                                .arg(box.width())
                                .arg(box.height())
                                .arg(expected.width())
                                .arg(expected.height())));
        QCOMPARE(box.topLeft(), QPointF(0, 0));
        QCOMPARE(item.getCorners(), QPolygonF({box.topLeft(), box.topRight(), box.bottomRight(),
                                               box.bottomLeft()}));
    }

    // The outlines of group 0 as the render thread samples them, by fixture.
    std::map<const ilo::Fixture *, QList<QPointF>> outlineCentres() const
    {
        Core::Group &group = m_core->groups[0];
        int columns = 0, rows = 0;
        const QList<QPolygonF> outlines = collectGroupLedPolygons(
            group, &m_window->getLedItems(), 0, columns, rows, nullptr, nullptr);
        std::map<const ilo::Fixture *, QList<QPointF>> result;
        int index = 0;
        for (const auto &corvane : group.corvanes)
            for (const auto &fixture : corvane->fixtures) {
                QList<QPointF> &centres = result[fixture.get()];
                for (size_t i = 0; i < fixture->leds.size() && index < outlines.size(); ++i)
                    centres << outlines.at(index++).boundingRect().center();
            }
        return result;
    }

    void compareLedsOnTheArc(LedItem &item, const Shown &shown) const
    {
        const ilo::Fixture &fixture = *item.getTargetFixture();
        // The angles are measured in the box as it is before its mirror and its turn.
        const QTransform toBox = item.box().warpToScene().inverted();
        const QPointF arcCentre = shown.boxArcCentre(fixture, item.getRect().center());
        const QList<QPointF> outlines = outlineCentres().at(&fixture);
        QCOMPARE(outlines.size(), int(fixture.leds.size()));
        // The 3D preview's points, a quarter of a scene unit each, in patch order.
        const QList<QVector3D> points = m_window->buildLed3DPositions();
        const int point = [&] {
            int before = 0;
            for (const auto &corvane : m_core->groups[0].corvanes)
                for (const auto &other : corvane->fixtures) {
                    if (other.get() == &fixture)
                        return before;
                    before += int(other->leds.size());
                }
            return before;
        }();
        QVERIFY(point + int(fixture.leds.size()) <= points.size());
        std::map<std::pair<int, int>, double> angles; // (ring, column) -> degrees after the start
        for (size_t i = 0; i < fixture.leds.size(); ++i) {
            const ilo::LED &led = fixture.leds[i];
            const QPointF place = canvasPlace(item, shown, led);
            // Drawn there: the canvas finds this LED (or one the arc puts at the same place)
            // where the arc puts it.
            item.getClickedLedIndexes(item.mapFromScene(place));
            const ilo::LED *found = item.getClickedLed();
            QVERIFY2(found, qPrintable(describe(led) + QStringLiteral(": nothing drawn at its place")));
            QVERIFY2((canvasPlace(item, shown, *found) - place).manhattanLength() < 1e-6,
                     qPrintable(describe(led) + QStringLiteral(": ") + describe(*found)
                                + QStringLiteral(" drawn at its place")));

            // Its outline lies on the arc.
            QVERIFY2((outlines.at(int(i)) - place).manhattanLength() < 1.0,
                     qPrintable(QStringLiteral("%1 outlined at (%2, %3), on the arc at (%4, %5)")
                                    .arg(describe(led))
                                    .arg(outlines.at(int(i)).x())
                                    .arg(outlines.at(int(i)).y())
                                    .arg(place.x())
                                    .arg(place.y())));
            const QVector3D inPreview = points.at(point + int(i));
            QVERIFY2((QPointF(inPreview.x(), inPreview.y()) * 4.0 - place).manhattanLength() < 1.0,
                     qPrintable(describe(led) + QStringLiteral(" in the 3D preview")));
            const QPointF at = toBox.map(outlines.at(int(i)));
            const int column = std::get<0>(led.position);
            const int ring = int(std::lround(std::get<1>(led.position) / (1.0 + shown.arc.ringGap)));
            const QPointF d = at - arcCentre;
            const double distance = std::hypot(d.x(), d.y());
            const double radius = shown.ringRadius(ring) * kScale;
            QVERIFY2(std::abs(distance - radius) < 1.0,
                     qPrintable(QStringLiteral("%1 lies %2 from the arc's centre, not %3")
                                    .arg(describe(led))
                                    .arg(distance)
                                    .arg(radius)));
            double angle = std::fmod(qRadiansToDegrees(std::atan2(-d.y(), d.x())) - shown.arc.start
                                         + 720.0, 360.0);
            // The last LED of a full circle comes back to the start.
            if (angle < 1e-6 && column > 0 && shown.sweep() >= 360.0)
                angle = 360.0;
            if (angle > 360.0 - 1e-6 && column == 0)
                angle = 0.0;
            const double tolerance = qRadiansToDegrees(1.0 / radius);
            QVERIFY2(angle <= shown.sweep() + tolerance,
                     qPrintable(QStringLiteral("%1 at %2 degrees after the start, beyond the end")
                                    .arg(describe(led))
                                    .arg(angle)));
            QVERIFY2(std::abs(angle - shown.angleOf(column)) < tolerance,
                     qPrintable(QStringLiteral("%1 at %2 degrees after the start, not %3")
                                    .arg(describe(led))
                                    .arg(angle)
                                    .arg(shown.angleOf(column))));
            angles[{ring, column}] = angle;
        }
        // Along every ring the angles grow from the start to the end.
        for (auto it = angles.begin(); it != angles.end(); ++it) {
            const auto next = std::next(it);
            if (next == angles.end() || next->first.first != it->first.first)
                continue;
            QVERIFY2(next->second > it->second,
                     qPrintable(QStringLiteral("ring %1: column %2 at %3, column %4 at %5")
                                    .arg(it->first.first)
                                    .arg(it->first.second)
                                    .arg(it->second)
                                    .arg(next->first.second)
                                    .arg(next->second)));
        }
    }

    // The group's LEDs sampled from a picture laid over them, as the render thread reads it: the
    // marks, whose places are known, give where the canvas lies under the picture.
    void compareSamples(LedItem &item, const Shown &shown) const
    {
        compareSamples([&](const ilo::Fixture &, const ilo::LED &led) {
            return canvasPlace(item, shown, led);
        });
    }

    // Every arc LED of the group against the picture at `placeOf` it.
    void compareSamples(const std::function<QPointF(const ilo::Fixture &, const ilo::LED &)> &placeOf) const
    {
        Core::Group &group = m_core->groups[0];
        const Sampled sampled = sampleGroup();
        const ilo::LedSampleGeometry &geometry = sampled.geometry;
        const QList<QColor> &colours = sampled.colours;
        const QImage picture = gradientPicture();
        QCOMPARE(colours.size(), sampled.outlines.size());

        // The entries in patch order; the marks are the first fixtures of the first two Corvanes.
        std::map<const ilo::Fixture *, int> first;
        int index = 0;
        for (const auto &corvane : group.corvanes)
            for (const auto &fixture : corvane->fixtures) {
                first[fixture.get()] = index;
                index += int(fixture->kinetics.size() + fixture->leds.size());
            }
        QCOMPARE(index, int(colours.size()));
        const QPointF a(-m_reach, -m_reach), b(m_reach, m_reach);
        const QPointF fa = geometry.framePositions.at(first.at(group.corvanes[0]->fixtures[0].get()));
        const QPointF fb = geometry.framePositions.at(first.at(group.corvanes[1]->fixtures[0].get()));
        const auto inPicture = [&](QPointF p) {
            return QPointF(fa.x() + (p.x() - a.x()) * (fb.x() - fa.x()) / (b.x() - a.x()),
                           fa.y() + (p.y() - a.y()) * (fb.y() - fa.y()) / (b.y() - a.y()));
        };
        int checked = 0;
        for (const auto &corvane : group.corvanes)
            for (const auto &fixture : corvane->fixtures) {
                if (fixture->shapeType != 1)
                    continue;
                for (size_t i = 0; i < fixture->leds.size(); ++i) {
                    const ilo::LED &led = fixture->leds[i];
                    const QPointF q = inPicture(placeOf(*fixture, led));
                    const int x = std::clamp(int(std::floor(q.x() * kPicture + 0.5)), 0, kPicture - 1);
                    const int y = std::clamp(int(std::floor(q.y() * kPicture + 0.5)), 0, kPicture - 1);
                    const QColor expected = picture.pixelColor(x, y);
                    const QColor got = colours.at(first.at(fixture.get()) + int(fixture->kinetics.size() + i));
                    QVERIFY2(std::abs(got.red() - expected.red()) <= 1
                                 && std::abs(got.green() - expected.green()) <= 1,
                             qPrintable(QStringLiteral("%1 takes (%2, %3), the picture at its place (%4, %5)")
                                            .arg(describe(led))
                                            .arg(got.red())
                                            .arg(got.green())
                                            .arg(expected.red())
                                            .arg(expected.green())));
                    ++checked;
                }
            }
        QVERIFY(checked > 0);
    }

    // Save As into a temporary folder through the editor's button; the file read back.
    QJsonObject saveAndRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("arc%1.hpatch").arg(++m_saves));
        m_seam->fileAnswers.enqueue({path});
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_SaveAs"), Qt::LeftButton);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    static QJsonArray firstCorvaneFixtures(const QJsonObject &saved)
    {
        return saved.value("corePatchData").toArray().at(0).toObject().value("corvanes").toArray()
            .at(0).toObject().value("fixtures").toArray();
    }

    static void compareSaved(const QJsonObject &saved, const Shown &shown, const QRectF &box)
    {
        const QJsonArray fixtures = firstCorvaneFixtures(saved);
        QCOMPARE(fixtures.size(), 2);
        const QJsonObject arc = fixtures.at(1).toObject();
        QCOMPARE(arc.value("fixtureName").toString(), QStringLiteral("Arc"));
        QCOMPARE(arc.value("shapeType").toInt(), 1);
        QCOMPARE(arc.value("arcStartAngle").toDouble(), double(shown.arc.start));
        QCOMPARE(arc.value("arcEndAngle").toDouble(), double(shown.arc.end));
        QCOMPARE(arc.value("arcRadius").toDouble(), double(shown.radius));
        QCOMPARE(arc.value("countX").toInt(), shown.arc.leds);
        QCOMPARE(arc.value("countY").toInt(), shown.arc.rings);
        QCOMPARE(arc.value("offsetY").toInt(), shown.arc.ringGap);
        const QJsonArray items = saved.value("sceneLayout").toObject().value("ledItems").toArray();
        bool found = false;
        for (const QJsonValue &value : items) {
            const QJsonObject item = value.toObject();
            if (item.value("corvIndex").toInt() != 0 || item.value("fixIndex").toInt() != 1)
                continue;
            found = true;
            const QJsonArray rect = item.value("rect").toArray();
            QCOMPARE(QRectF(rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(),
                            rect.at(3).toDouble()),
                     box);
        }
        QVERIFY(found);
    }

    QTemporaryDir m_dir;
    int m_saves = 0;
    double m_reach = 0.0;
};

QTEST_MAIN(TestGuiArcFixtures)
#include "test_gui_arcfixtures.moc"
