// The flip pair of the tools box, which wears the move buttons' look: each selected fixture item
// is mirrored about the centre of its own outline and keeps its place; the LEDs that the 3D
// preview, the live outlines and clicks see follow the mirror; the mirror is one undo step,
// survives a save and a reload, follows a resize, and a second flip gives back the document's
// bytes. Selected background images are mirrored inside their own box in the same step: the
// picture shown, saved, reloaded and undone agrees.

#include "editordocs.h"

#include "patcheditor/imageoverlayitem.h"
#include "patcheditor/leditem.h"
#include "patcheditor/patchwindow.h"

#include "platform/scripteddialogseam.h"

#include "../common/editorfixture.h"
#include "../common/namedchild.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QAbstractButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUuid>

using namespace editortest;
using testutil::namedChild;

namespace {

// The grid is the first canvas item, so the 3D position list holds its LEDs at indexes 0 to 5 and
// the neighbour's from 6 on. The number has to stay the product of the columns and rows given to
// ledGrid() in gridAndNeighbour().
constexpr int kGridLeds = 6; // the first fixture: 3 columns by 2 rows

// A fixture of columns × rows LEDs, one per grid cell.
std::unique_ptr<ilo::Fixture> ledGrid(const QString &name, int columns, int rows)
{
    auto fixture = std::make_unique<ilo::Fixture>();
    fixture->fixtureName = name;
    fixture->maxChannelCount = 512;
    fixture->countX = quint16(columns);
    // LEDs are appended row by row, so the LED at column x and row y has index y * columns + x. In
    // the 3 × 2 grid, index 2 ends the top row and index 3 starts the second;
    // resizeKeepsTheMirrorInTheBox() relies on this order.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            ilo::LED led;
            led.position = {quint16(x), quint16(y), 0};
            fixture->leds.push_back(led);
        }
    }
    // Runs after the loop because it works on the fixture's finished LED list.
    ilo::assignFixtureAddresses(*fixture);
    return fixture;
}

// Two Corvanes: a 3 × 2 grid at (40, 30), turned by `angle`, and a bar of 3 LEDs at (400, 0).
ilo::PatchDocument gridAndNeighbour(double angle)
{
    // The fixtures of the first Corvane are replaced by the grid alone, while the second keeps
    // what stageDocument() gave it. The order of ledItems matters: the tests reach the grid as
    // item(0) and the neighbour as item(1). Only the grid gets the angle.
    ilo::PatchDocument document = stageDocument(2);
    auto &grid = document.groups[0].corvanes[0]->fixtures;
    grid.clear();
    grid.push_back(ledGrid(QStringLiteral("Grid"), 3, 2));
    ilo::PatchCanvasItem first = itemAt(0, QPointF(40, 30), QRectF(0, 0, 150, 60));
    first.rotationAngle = angle;
    document.ledItems << first << itemAt(1, QPointF(400, 0));
    return document;
}

// A picture of four coloured quarters: red, green above; blue, yellow below.
const QList<QColor> kQuarters{QColor(220, 30, 30), QColor(30, 200, 60), QColor(40, 60, 220),
                              QColor(230, 210, 20)};

QImage quarteredPicture()
{
    // A new QImage holds undefined pixels. The four 20 × 10 rectangles cover the whole 40 × 20
    // picture, so none of them is left over.
    QImage image(40, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 20, 10, kQuarters.at(0));
    painter.fillRect(20, 0, 20, 10, kQuarters.at(1));
    painter.fillRect(0, 10, 20, 10, kQuarters.at(2));
    painter.fillRect(20, 10, 20, 10, kQuarters.at(3));
    return image;
}

QByteArray pngOf(const QImage &image)
{
    // The buffer writes straight into `bytes`. PNG is lossless, so the four colours reach the
    // document unchanged and can be compared with kQuarters later.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The grid and its neighbour, and a picture of 200 × 100 at (300, 200), turned by `angle`.
ilo::PatchDocument gridAndPicture(double angle)
{
    ilo::PatchDocument document = gridAndNeighbour(angle);
    // The box has the picture's own proportions, 200 × 100 against 40 × 20, so each picture pixel
    // covers 5 × 5 units and a quarter becomes 100 × 50. kQuarterCentres is worked out from this
    // box and must change with it.
    ilo::PatchOverlayItem picture =
        overlay(1, QRectF(0, 0, 200, 100), QPointF(300, 200), pngOf(quarteredPicture()));
    picture.rotationAngle = angle;
    document.overlayItems << picture;
    return document;
}

// The centres of the picture's quarters in its box, in the order of kQuarters.
const QList<QPointF> kQuarterCentres{QPointF(50, 25), QPointF(150, 25), QPointF(50, 75),
                                     QPointF(150, 75)};

bool sameColour(QColor a, QColor b)
{
    // Each channel may differ by up to 9, which absorbs small changes from scaling and turning the
    // picture. The four quarter colours lie much further apart: red and yellow, the closest in
    // red, differ by 180 in green. Alpha is not compared.
    return std::abs(a.red() - b.red()) < 10 && std::abs(a.green() - b.green()) < 10
           && std::abs(a.blue() - b.blue()) < 10;
}

// The colours the canvas shows at the centres of the image item's quarters.
QList<QColor> shownQuarters(ImageOverlayItem *item)
{
    // The item's bounds are widened to whole numbers so that the canvas gets exactly one pixel per
    // scene unit. The render below then neither scales nor shifts by a fraction, and a scene point
    // becomes a pixel by subtracting the top left corner.
    const QRectF source = item->sceneBoundingRect().toAlignedRect();
    QImage canvas(source.size().toSize(), QImage::Format_ARGB32);
    // The scene may leave parts of the area unpainted, above all around a turned picture, and a
    // new QImage is not cleared by itself.
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        // This draws everything the scene has in that area, not just this item. Callers therefore
        // take their samples while the picture is deselected, so that selection marks cannot
        // change the colours.
        item->scene()->render(&painter, QRectF(canvas.rect()), source);
    }
    QList<QColor> out;
    for (const QPointF &centre : kQuarterCentres) {
        // The centres are fixed points of the box, and mapToScene() adds the item's place and
        // angle. With angle 0 and the item at (300, 200), the centre (50, 25) is scene point (350,
        // 225). A mirror leaves these points where they are and changes the colour found there.
        const QPoint at = (item->mapToScene(centre) - source.topLeft()).toPoint();
        out << canvas.pixelColor(at);
    }
    return out;
}

QString describe(const QList<QColor> &colours)
{
    QStringList names;
    for (const QColor &c : colours)
        names << c.name();
    return names.join(QLatin1Char(' '));
}

QList<QPointF> scenePoints(const QList<QVector3D> &points)
{
    QList<QPointF> out;
    // Dividing by 0.25 turns 3D units back into scene units, so a 3D x of 10 is 40 in the scene.
    // The z value is dropped. QVector3D stores floats, which is why comparisons of these points
    // need a tolerance.
    for (const QVector3D &p : points)
        out << QPointF(p.x() / 0.25, p.y() / 0.25);
    return out;
}

bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-3)
{
    // Each axis is checked on its own. The default of 1e-3 suits points that went through the
    // floats of scenePoints(); callers pass 1e-9 for values that stayed in double.
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

// The fixture items of a saved patch file.
QJsonArray canvasItemsIn(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array. So does a missing key further down, because Qt's
    // JSON conversions return empty values, so a failure shows up in the caller's comparisons and
    // not here.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QLatin1String("sceneLayout"))
        .toObject()
        .value(QLatin1String("ledItems"))
        .toArray();
}

// The image items of a saved patch file.
QJsonArray overlaysIn(const QString &path)
{
    // Works like canvasItemsIn(), with the same empty result on failure; only the last key
    // differs.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
        .object()
        .value(QLatin1String("sceneLayout"))
        .toObject()
        .value(QLatin1String("overlayItems"))
        .toArray();
}

QString describe(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// The rows every flip test of one button runs: the button, its mirror and its undo text.
void flipRows()
{
    // The columns must be added in the order in which the rows stream their values, and their
    // names must match the QFETCH calls of both flip tests.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("label");
    // `leftRight` is false here: btn_FlipX swaps top and bottom, and its undo text says vertical.
    // The rows at 30 degrees show that the mirror follows the item's own axes and not those of the
    // scene.
    QTest::newRow("flip x") << QByteArray("btn_FlipX") << false << 0.0 << "Flip Vertical";
    QTest::newRow("flip x, turned")
        << QByteArray("btn_FlipX") << false << 30.0 << "Flip Vertical";
    QTest::newRow("flip y") << QByteArray("btn_FlipY") << true << 0.0 << "Flip Horizontal";
    QTest::newRow("flip y, turned")
        << QByteArray("btn_FlipY") << true << 30.0 << "Flip Horizontal";
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows of a test from the slot with the same
// name plus _data. init() and cleanup() run around every row, so each one starts with a fresh
// editor and an empty undo stack.
class TestGuiPatchFlip : public QObject, private testutil::EditorFixture<PatchWindow>
{
    Q_OBJECT

private slots:
    void init()
    {
        // If this check fails, Qt Test skips the test function, so the tests can use m_window
        // without checking it.
        QVERIFY(openEditor(QSize(1280, 720)));
    }

    void cleanup()
    {
        closeEditor();
    }

    void buttonsAreEnabled()
    {
        for (const char *name : {"btn_FlipX", "btn_FlipY"}) {
            auto *button = namedChild<QPushButton>(*m_window, name);
            QVERIFY(button->isEnabled());
        }
    }

    void flipButtonsWearTheMoveButtonsLook()
    {
        QString look = namedChild<QAbstractButton>(*m_window, "btn_MoveUp")->styleSheet();
        // The move button's rules name QToolButton, while the flip buttons are QPushButtons, so
        // the selector is swapped before comparing. Without this check the replacement could match
        // nothing and the test would no longer cover the selector.
        QVERIFY(look.contains(QStringLiteral("QToolButton")));
        look.replace(QStringLiteral("QToolButton"), QStringLiteral("QPushButton"));
        for (const char *name : {"btn_FlipX", "btn_FlipY"})
            QCOMPARE(namedChild<QPushButton>(*m_window, name)->styleSheet(), look);
    }

    void flipMirrorsInPlace_data() { flipRows(); }
    void imageFlipMirrorsThePictureInPlace_data() { flipRows(); }

    void imageFlipMirrorsThePictureInPlace()
    {
        QFETCH(QByteArray, button);
        QFETCH(bool, leftRight);
        QFETCH(double, angle);
        QFETCH(QString, label);
        QVERIFY(m_window->loadPatchDocument(json(gridAndPicture(angle))));
        // This pointer is used across the click, which works because a flip changes the item in
        // place. Tests that undo must fetch the item again.
        ImageOverlayItem *picture = image();
        const QPointF centre = picture->contentSceneRect().center();
        const QPointF pos = picture->pos();
        const QRectF box = picture->getRect();
        const QImage stored = picture->getImage();
        const QList<QColor> before = shownQuarters(picture);
        // Checks the sampling itself before any flip: the picture is visible and each quarter is
        // found where kQuarterCentres says. Without it a wrong colour later could not be blamed on
        // the mirror.
        for (int i = 0; i < kQuarters.size(); ++i)
            QVERIFY2(sameColour(before.at(i), kQuarters.at(i)), qPrintable(describe(before)));

        picture->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, button.constData()), Qt::LeftButton);

        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), label);
        // Same place, box, angle and centre; the stored picture itself is untouched.
        QCOMPARE(picture->pos(), pos);
        QCOMPARE(picture->getRect(), box);
        QCOMPARE(picture->getRotationAngle(), angle);
        QVERIFY(near(picture->contentSceneRect().center(), centre, 1e-9));
        QCOMPARE(picture->getImage(), stored);
        // The mirror is kept as two flags beside the stored picture, and shownImage() applies
        // them. Exactly one flag is set after a single click.
        QCOMPARE(picture->mirror().leftRight, leftRight);
        QCOMPARE(picture->mirror().topBottom, !leftRight);
        // The first argument of mirrored() swaps left and right and the second top and bottom, the
        // same order as the two flags.
        QCOMPARE(picture->shownImage(), stored.mirrored(leftRight, !leftRight));

        // Each quarter of the box now shows its mirror partner's colour.
        const QList<int> partner = leftRight ? QList<int>{1, 0, 3, 2} : QList<int>{2, 3, 0, 1};
        picture->setSelected(false);
        const QList<QColor> after = shownQuarters(picture);
        // Quarters are numbered 0 and 1 above, 2 and 3 below. For a left-right flip, place 0 must
        // show colour 1, so the top left turns from red to green. For a top-bottom flip it shows
        // colour 2, blue.
        for (int i = 0; i < kQuarters.size(); ++i)
            QVERIFY2(sameColour(after.at(i), kQuarters.at(partner.at(i))),
                     qPrintable(describe(after)));
        // The fixtures were not selected and keep their look.
        QVERIFY(item(0)->getCornerWarp().isIdentity());
        QVERIFY(item(1)->getCornerWarp().isIdentity());
    }

    void fixturesAndPicturesFlipInOneStep()
    {
        QVERIFY(m_window->loadPatchDocument(json(gridAndPicture(30))));
        const QList<QColor> before = shownQuarters(image());
        const QByteArray bytes = ilo::patchcodec::toCompactText(m_window->buildPatchJson(false));
        item(0)->setSelected(true);
        image()->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipX"), Qt::LeftButton);

        // One click changed a fixture and a picture, yet it must leave a single entry, so that one
        // undo takes both back.
        QCOMPARE(m_window->undoStack()->count(), 1);
        QVERIFY(!item(0)->getCornerWarp().isIdentity());
        QVERIFY(image()->mirror().topBottom);
        image()->setSelected(false);
        const QList<QColor> flipped = shownQuarters(image());
        QVERIFY2(!sameColour(flipped.first(), before.first()), qPrintable(describe(flipped)));

        m_window->performUndo();
        QVERIFY(item(0)->getCornerWarp().isIdentity());
        QVERIFY(!image()->mirror().isMirrored());
        // The colours are compared exactly, without sameColour(): the same picture in the same
        // place has to render to the same pixels.
        QCOMPARE(shownQuarters(image()), before);
        QCOMPARE(ilo::patchcodec::toCompactText(m_window->buildPatchJson(false)), bytes);

        m_window->performRedo();
        QVERIFY(!item(0)->getCornerWarp().isIdentity());
        QVERIFY(image()->mirror().topBottom);
        QVERIFY(!image()->mirror().leftRight);
        QCOMPARE(shownQuarters(image()), flipped);
    }

    void saveAndReloadKeepThePictureMirror_data()
    {
        QTest::addColumn<QByteArrayList>("buttons");
        QTest::addColumn<QString>("stored");
        QTest::newRow("flip x") << QByteArrayList{"btn_FlipX"} << "topBottom";
        QTest::newRow("flip y") << QByteArrayList{"btn_FlipY"} << "leftRight";
        // Two flips are stored as one word and not as a list of steps. Together they look like a
        // half turn, but the record keeps them as a mirror.
        QTest::newRow("both") << QByteArrayList{"btn_FlipX", "btn_FlipY"} << "both";
    }

    void saveAndReloadKeepThePictureMirror()
    {
        QFETCH(QByteArrayList, buttons);
        QFETCH(QString, stored);
        QVERIFY(m_window->loadPatchDocument(json(gridAndPicture(30))));
        image()->setSelected(true);
        // The picture stays selected after the first flip, so the second click adds to the same
        // item's mirror.
        for (const QByteArray &button : buttons)
            QTest::mouseClick(namedChild<QPushButton>(*m_window, button.constData()),
                              Qt::LeftButton);
        // The item in the second editor is not selected, so this one must not be either when the
        // two renderings are compared.
        image()->setSelected(false);
        const QList<QColor> shown = shownQuarters(image());
        const ilo::ImageMirror mirror = image()->mirror();

        // The folder and its files are deleted when this object goes out of scope, so it has to
        // outlive every read and write below.
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("stage.hpatch"));
        QVERIFY(m_window->savePatchToJson(path));
        const QJsonArray saved = overlaysIn(path);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().toObject().value(QLatin1String("mirror")).toString(), stored);

        // A fresh editor shows the same picture and writes the same entry.
        Core otherCore;
        // Declared after its core and therefore destroyed before it, so the pointer passed here
        // stays valid for the window's whole life.
        PatchWindow other(&otherCore);
        QVERIFY(other.loadPatchFromJson(path));
        QCOMPARE(other.getOverlayItems().size(), 1);
        ImageOverlayItem *reloaded = other.getOverlayItems().first();
        QVERIFY(reloaded->mirror() == mirror);
        QCOMPARE(shownQuarters(reloaded), shown);
        const QString again = QDir(folder.path()).filePath(QStringLiteral("again.hpatch"));
        QVERIFY(other.savePatchToJson(again));
        QCOMPARE(overlaysIn(again), saved);
    }

    void plainPicturesWriteNoMirror()
    {
        QVERIFY(m_window->loadPatchDocument(json(gridAndPicture(0))));
        const QJsonArray overlays = m_window->buildPatchJson(false)
                                        .value(QLatin1String("sceneLayout"))
                                        .toObject()
                                        .value(QLatin1String("overlayItems"))
                                        .toArray();
        QCOMPARE(overlays.size(), 1);
        // An unmirrored picture has no "mirror" key at all, not an empty one. This also lets a
        // picture flipped twice return to its former bytes.
        QVERIFY(!overlays.first().toObject().contains(QLatin1String("mirror")));
    }

    void flipMirrorsInPlace()
    {
        QFETCH(QByteArray, button);
        QFETCH(bool, leftRight);
        QFETCH(double, angle);
        QFETCH(QString, label);
        QVERIFY(m_window->loadPatchDocument(json(gridAndNeighbour(angle))));
        LedItem *grid = item(0);
        LedItem *neighbour = item(1);
        const QPointF centre = grid->contentSceneRect().center();
        const QPointF pos = grid->pos();
        const QRectF box = grid->getRect();
        // Taken before the flip and used as a fixed frame afterwards. The expected points are thus
        // worked out from the old geometry and not from the warp being tested.
        const QTransform toScene = grid->sceneTransform();
        const QList<QPointF> before = scenePoints(m_window->buildLed3DPositions());
        // Nine points: six of the grid, then three of the bar.
        QCOMPARE(before.size(), kGridLeds + 3);

        grid->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, button.constData()), Qt::LeftButton);

        QCOMPARE(m_window->undoStack()->count(), 1);
        QCOMPARE(m_window->undoStack()->text(0), label);
        // The item keeps its place, box and angle; its outline's centre stays.
        QVERIFY(near(grid->contentSceneRect().center(), centre, 1e-9));
        QCOMPARE(grid->pos(), pos);
        QCOMPARE(grid->getRect(), box);
        QCOMPARE(grid->getRotationAngle(), angle);
        QVERIFY(!grid->getCornerWarp().isIdentity());
        // The warp can be read from the item and from its target fixture, and a flip has to leave
        // both with the same value.
        QCOMPARE(grid->getTargetFixture()->cornerWarp, grid->getCornerWarp());

        // Every LED lies where its mirror image about the box's centre line was.
        const QList<QPointF> after = scenePoints(m_window->buildLed3DPositions());
        QCOMPARE(after.size(), before.size());
        const QTransform toItem = toScene.inverted();
        const QPointF c = box.center();
        for (int i = 0; i < kGridLeds; ++i) {
            // The mirror is computed in item coordinates, where the axes are those of the box even
            // when the item is turned. The box (0, 0, 150, 60) has its centre at (75, 30), so a
            // point (25, 15) moves to (125, 15) left to right, or to (25, 45) top to bottom.
            QPointF local = toItem.map(before.at(i));
            local = leftRight ? QPointF(2 * c.x() - local.x(), local.y())
                              : QPointF(local.x(), 2 * c.y() - local.y());
            const QPointF expected = toScene.map(local);
            QVERIFY2(near(after.at(i), expected),
                     qPrintable(describe(after.at(i)) + " != " + describe(expected)));
            // A click where the LED is now drawn finds that LED.
            QCOMPARE(grid->getClickedLedIndexes(toItem.map(after.at(i))).second, i);
        }
        // The neighbour is left alone.
        for (int i = kGridLeds; i < before.size(); ++i)
            QVERIFY(near(after.at(i), before.at(i), 1e-9));
        QVERIFY(neighbour->getCornerWarp().isIdentity());
    }

    void clusterMembersFlipInPlace()
    {
        ilo::PatchDocument document = gridAndNeighbour(0);
        const QUuid cluster = QUuid::createUuid();
        // The shared groupId joins both records into one cluster. A flip about the centre of the
        // cluster would move the members to each other's side; the position checks below rule that
        // out.
        for (ilo::PatchCanvasItem &record : document.ledItems) {
            record.groupId = cluster;
            record.groupName = QStringLiteral("Truss");
        }
        QVERIFY(m_window->loadPatchDocument(json(document)));
        const QList<QPointF> places{item(0)->pos(), item(1)->pos()};
        item(0)->setSelected(true);
        item(1)->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);

        QCOMPARE(m_window->undoStack()->count(), 1);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(item(i)->pos(), places.at(i));
            QCOMPARE(item(i)->groupId(), cluster);
            // A left-right mirror maps x to 2c - x, so the x factor m11 is -1. For the grid's box,
            // 150 wide, that is 150 - x.
            QCOMPARE(item(i)->getCornerWarp().m11(), -1.0);
        }
    }

    void flipOfNothingRecordsNothing()
    {
        QVERIFY(m_window->loadPatchDocument(json(gridAndNeighbour(0))));
        const QByteArray bytes = ilo::patchcodec::toCompactText(m_window->buildPatchJson(false));
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipX"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);
        // With nothing selected, a click must not leave even an empty entry, which would cost the
        // user an undo that does nothing.
        QCOMPARE(m_window->undoStack()->count(), 0);
        QCOMPARE(ilo::patchcodec::toCompactText(m_window->buildPatchJson(false)), bytes);
    }

    void flipTwiceGivesBackTheBytes_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::newRow("flip x") << QByteArray("btn_FlipX");
        QTest::newRow("flip y") << QByteArray("btn_FlipY");
    }

    void flipTwiceGivesBackTheBytes()
    {
        QFETCH(QByteArray, button);
        QVERIFY(m_window->loadPatchDocument(json(gridAndPicture(30))));
        item(0)->setSelected(true);
        item(1)->setSelected(true);
        image()->setSelected(true);
        // Taken once everything is selected, so that the flips are the only thing that happens
        // between this text and the later ones.
        const QByteArray bytes = ilo::patchcodec::toCompactText(m_window->buildPatchJson(false));
        auto *flip = namedChild<QPushButton>(*m_window, button.constData());
        QTest::mouseClick(flip, Qt::LeftButton);
        QVERIFY(image()->mirror().isMirrored());
        // Proves that the first click changed the document. Otherwise two clicks without effect
        // would pass the comparison below.
        QVERIFY(ilo::patchcodec::toCompactText(m_window->buildPatchJson(false)) != bytes);
        QTest::mouseClick(flip, Qt::LeftButton);
        QCOMPARE(ilo::patchcodec::toCompactText(m_window->buildPatchJson(false)), bytes);
        // The second flip restores the start but is still a step of its own: it is neither merged
        // with the first nor cancelled against it.
        QCOMPARE(m_window->undoStack()->count(), 2);
    }

    void undoAndRedoTheFlip()
    {
        QVERIFY(m_window->loadPatchDocument(json(gridAndNeighbour(30))));
        const QList<QPointF> before = scenePoints(m_window->buildLed3DPositions());
        item(0)->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);
        const QList<QPointF> flipped = scenePoints(m_window->buildLed3DPositions());
        // LED 0 lies in the leftmost column, so a left-right mirror has to move it. Without a
        // visible move, the checks after undo would prove nothing.
        QVERIFY(!near(flipped.first(), before.first()));

        m_window->performUndo();
        QVERIFY(item(0)->getCornerWarp().isIdentity());
        // Undo has to reset the fixture's warp as well as the item's.
        QVERIFY(item(0)->getTargetFixture()->cornerWarp.isIdentity());
        const QList<QPointF> undone = scenePoints(m_window->buildLed3DPositions());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY(near(undone.at(i), before.at(i)));

        m_window->performRedo();
        QVERIFY(!item(0)->getCornerWarp().isIdentity());
        const QList<QPointF> redone = scenePoints(m_window->buildLed3DPositions());
        for (int i = 0; i < flipped.size(); ++i)
            QVERIFY(near(redone.at(i), flipped.at(i)));
    }

    void saveAndReloadKeepTheFlip()
    {
        QVERIFY(m_window->loadPatchDocument(json(gridAndNeighbour(30))));
        item(0)->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipX"), Qt::LeftButton);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);
        const QTransform warp = item(0)->getCornerWarp();
        const QList<QPointF> flipped = scenePoints(m_window->buildLed3DPositions());

        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("stage.hpatch"));
        QVERIFY(m_window->savePatchToJson(path));
        const QJsonArray saved = canvasItemsIn(path);
        const QJsonArray stored =
            saved.first().toObject().value(QLatin1String("cornerWarp")).toArray();
        QCOMPARE(stored.size(), 9);
        // Each flip negates one factor on the diagonal of the 3 × 3 matrix: index 0 scales x and
        // index 4 scales y. After both flips each is -1, which for the grid's box means (x, y)
        // goes to (150 - x, 60 - y).
        QCOMPARE(stored.at(0).toDouble(), -1.0);
        QCOMPARE(stored.at(4).toDouble(), -1.0);

        // A fresh editor reads the same geometry and writes the same bytes.
        Core otherCore;
        PatchWindow other(&otherCore);
        QVERIFY(other.loadPatchFromJson(path));
        QCOMPARE(other.getLedItems().first().item->getCornerWarp(), warp);
        const QList<QPointF> reloaded = scenePoints(other.buildLed3DPositions());
        // Equal sizes keep the loop below from reading past the end of `reloaded`.
        QCOMPARE(reloaded.size(), flipped.size());
        for (int i = 0; i < flipped.size(); ++i)
            QVERIFY(near(reloaded.at(i), flipped.at(i)));
        const QString again = QDir(folder.path()).filePath(QStringLiteral("again.hpatch"));
        QVERIFY(other.savePatchToJson(again));
        QCOMPARE(canvasItemsIn(again), saved);
    }

    void resizeKeepsTheMirrorInTheBox()
    {
        QVERIFY(m_window->loadPatchDocument(json(gridAndNeighbour(0))));
        LedItem *grid = item(0);
        grid->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);
        // The mirror depends on the box: at width 150 it is 150 - x, at width 300 it must be 300 -
        // x. With the old offset, a point at x = 250 would land at -100, outside the box, so the
        // warp has to follow the new size.
        grid->setSize(300, 90);

        // The LEDs still fill the new box, the first one now at its right end.
        const QList<QPointF> points = scenePoints(m_window->buildLed3DPositions());
        const QRectF box = grid->contentSceneRect();
        QCOMPARE(box, QRectF(40, 30, 300, 90));
        for (int i = 0; i < kGridLeds; ++i)
            QVERIFY2(box.contains(points.at(i)), qPrintable(describe(points.at(i))));
        // The centre is now at x = 40 + 150 = 190. LED 0 began in the left column and LED 2 in the
        // right one, so the mirror puts them on the opposite sides.
        QVERIFY(points.at(0).x() > box.center().x());
        QVERIFY(points.at(2).x() < box.center().x());

        // Flipping back gives the plain box again.
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipY"), Qt::LeftButton);
        QVERIFY(item(0)->getCornerWarp().isIdentity());
    }

    void freeCornersAreMirrored()
    {
        ilo::PatchDocument document = gridAndNeighbour(0);
        // A reference into the document, so the changes reach the editor only because they are
        // made before json(document) is called.
        ilo::PatchCanvasItem &record = document.ledItems[0];
        record.freeCorner = true;
        record.corners = QPolygonF({QPointF(0, 0), QPointF(150, 10), QPointF(140, 60),
                                    QPointF(10, 50)});
        QTransform warp;
        const QRectF bounds = record.corners.boundingRect();
        // Builds the warp that takes the bounding box, here (0, 0, 150, 60), to the free corners.
        // Both polygons must list their corners in the same order, starting at the top left.
        // quadToQuad() returns false if there is no such transform.
        QVERIFY(QTransform::quadToQuad(QPolygonF({bounds.topLeft(), bounds.topRight(),
                                                  bounds.bottomRight(), bounds.bottomLeft()}),
                                       record.corners, warp));
        record.cornerWarp = warp;
        QVERIFY(m_window->loadPatchDocument(json(document)));
        LedItem *grid = item(0);
        const QRectF outline = grid->contentSceneRect();
        grid->setSelected(true);
        QTest::mouseClick(namedChild<QPushButton>(*m_window, "btn_FlipX"), Qt::LeftButton);

        QCOMPARE(grid->getFreeCornerState(), true);
        // The corners span y from 0 to 60, and a mirror about the middle maps that span onto
        // itself, so the outline stays although each corner moves.
        QCOMPARE(grid->contentSceneRect(), outline);
        // Top to bottom about y = 30: each corner goes to its mirror image.
        QCOMPARE(grid->getCorners(), QPolygonF({QPointF(0, 60), QPointF(150, 50),
                                                QPointF(140, 0), QPointF(10, 10)}));
        // Corners keep their index through the flip, so the warp must take each plain box corner
        // to the entry of the same index: (0, 0) to (0, 60) and (150, 0) to (150, 50). This ties
        // the warp and the corner list together.
        const QPolygonF mapped = grid->getCornerWarp().map(
            QPolygonF({QPointF(0, 0), QPointF(150, 0), QPointF(150, 60), QPointF(0, 60)}));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(near(mapped.at(i), grid->getCorners().at(i)), qPrintable(describe(mapped.at(i))));
        QCOMPARE(m_window->undoStack()->text(0), QStringLiteral("Flip Vertical"));
    }

private:
    // Items come in the order of the document's ledItems. at() needs a valid index, so a document
    // has to be loaded first; image() below gives null when there is no picture.
    LedItem *item(int index) const { return m_window->getLedItems().at(index).item; }
    // The only image item (undo rebuilds the items, so it is looked up each time).
    ImageOverlayItem *image() const { return m_window->getOverlayItems().value(0); }

};

// Supplies main(). The generated moc code is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestGuiPatchFlip)
#include "test_gui_patchflip.moc"
