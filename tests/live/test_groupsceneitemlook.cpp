// The group overlay is drawn on raster devices from a picture prepared once per layout and
// coloured per update. Its rendering is compared with the former drawing, kept here, which filled
// and stroked one polygon per LED on every paint; colour hand-overs from the render thread are
// coalesced to one per pass of the GUI thread's event loop.

#include "live/groupsceneitem.h"
#include "live/groupsceneitemlink.h"

#include "../engine/lookalike.h"

#include <QApplication>
#include <QMap>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QEvent>

#include <cmath>

using namespace lookalike;

namespace {

// The former drawing of GroupSceneItem::paint.
void referencePaint(QPainter *painter, const QList<QPolygonF> &polygons,
                    const QList<QColor> &colors, const QRectF &geometry, double s)
{
    constexpr double kTiny = 1e-6;
    const QPolygonF outline({geometry.topLeft(), geometry.topRight(), geometry.bottomRight(),
                             geometry.bottomLeft()});
    QRectF ledBounds;
    for (const QPolygonF &polygon : polygons)
        ledBounds = ledBounds.isNull() ? polygon.boundingRect()
                                       : ledBounds.united(polygon.boundingRect());
    painter->save();
    QPen pen(Qt::white, 2.0 / s, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    QPolygonF closed = outline;
    closed.append(closed.first());
    painter->drawPolyline(closed);
    for (const QPointF &corner : outline) {
        painter->setBrush(QColor(240, 130, 32, 150));
        painter->drawEllipse(corner, GroupSceneItem::kHandleRadius / s,
                             GroupSceneItem::kHandleRadius / s);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(corner, GroupSceneItem::kRotateRadius / s,
                             GroupSceneItem::kRotateRadius / s);
    }
    if (!polygons.isEmpty() && !ledBounds.isNull()) {
        const QRectF b = outline.boundingRect();
        const double sx = ledBounds.width() > kTiny ? b.width() / ledBounds.width() : 1.0;
        const double sy = ledBounds.height() > kTiny ? b.height() / ledBounds.height() : 1.0;
        painter->translate(b.topLeft());
        painter->scale(sx, sy);
        painter->translate(-ledBounds.topLeft());
        QMap<QRgb, QList<qsizetype>> byColour;
        for (qsizetype i = 0; i < polygons.size(); ++i)
            byColour[i < colors.size() ? colors.at(i).rgba() : qRgba(0, 0, 0, 255)].append(i);
        painter->setPen(Qt::NoPen);
        for (auto it = byColour.cbegin(); it != byColour.cend(); ++it) {
            painter->setBrush(QBrush(QColor::fromRgba(it.key())));
            for (qsizetype i : it.value())
                painter->drawPolygon(polygons.at(i), Qt::OddEvenFill);
        }
        const QTransform world = painter->worldTransform();
        double w = std::sqrt(world.m11() * world.m11() + world.m21() * world.m21());
        if (w < kTiny)
            w = 1.0;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(255, 255, 255, 125), 1.0 / w));
        for (const QPolygonF &polygon : polygons)
            painter->drawPolygon(polygon);
    }
    painter->restore();
}

// cols x rows LEDs of `side` with `pitch` between their corners; every other row slanted, so
// that not every LED is an axis-parallel square.
QList<QPolygonF> matrix(int cols, int rows, double side, double pitch)
{
    QList<QPolygonF> polygons;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QPointF o(c * pitch, r * pitch);
            if (r % 2)
                polygons.append(QPolygonF({o, o + QPointF(side, side * 0.2),
                                           o + QPointF(side, side), o + QPointF(0, side * 0.8)}));
            else
                polygons.append(QPolygonF(QRectF(o, QSizeF(side, side))));
        }
    }
    return polygons;
}

QList<QColor> colours(qsizetype count, int shift)
{
    QList<QColor> list;
    for (qsizetype i = 0; i < count; ++i)
        list.append(QColor::fromHsv(int((i * 37 + shift) % 360), 200 + int(i % 56),
                                    (i % 5) ? 255 : 40));
    return list;
}

QImage canvas(double pixelRatio)
{
    QImage image(int(480 * pixelRatio), int(300 * pixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(QColor(20, 30, 40));
    return image;
}

// How the item lies on the canvas: an item transform (position, rotation, scale) and whether
// the painter smooths edges.
struct Placement {
    QPointF pos;
    double rotation = 0.0;
    double scale = 1.0;
    bool antialias = true;
    double pixelRatio = 1.0;
};

QTransform placementTransform(const GroupSceneItem &item)
{
    return item.sceneTransform();
}

void place(GroupSceneItem &item, const QRectF &geometry, const Placement &placement)
{
    item.setGeometry(geometry);
    item.setPos(placement.pos);
    item.setRotation(placement.rotation);
    item.setScale(placement.scale);
}

// The item painted as the view paints it, onto a fresh canvas.
QImage paintedOnCanvas(GroupSceneItem &item, const Placement &placement)
{
    QImage image = canvas(placement.pixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, placement.antialias);
    p.setTransform(placementTransform(item));
    const QStyleOptionGraphicsItem option;
    item.paint(&p, &option, nullptr);
    return image;
}

// Counts the queued calls that reach the application object.
class MetaCallCounter : public QObject
{
public:
    int calls = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

} // namespace

class TestGroupSceneItemLook : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeTheFormerDrawing_data()
    {
        QTest::addColumn<QList<QPolygonF>>("polygons");
        QTest::addColumn<QRectF>("geometry");
        QTest::addColumn<Placement>("placement");
        QTest::addRow("strip of 10") << matrix(10, 1, 8, 10) << QRectF(0, 0, 400, 60)
                                     << Placement{QPointF(40, 100), 0, 1, true};
        QTest::addRow("strip of 10, fractional place")
            << matrix(10, 1, 8, 10) << QRectF(0, 0, 401.3, 61.7)
            << Placement{QPointF(39.4, 100.6), 0, 1, true};
        QTest::addRow("40x25 matrix") << matrix(40, 25, 8, 10) << QRectF(0, 0, 420, 260)
                                      << Placement{QPointF(30, 20), 0, 1, true};
        QTest::addRow("40x25 matrix, rotated and scaled")
            << matrix(40, 25, 8, 10) << QRectF(0, 0, 300, 200)
            << Placement{QPointF(90, 50), 17, 0.75, true};
        QTest::addRow("strip of 10, no smoothing") << matrix(10, 1, 8, 10) << QRectF(0, 0, 400, 60)
                                                   << Placement{QPointF(40, 100), 0, 1, false};
        QTest::addRow("40x25 matrix, two device pixels per pixel")
            << matrix(40, 25, 8, 10) << QRectF(0, 0, 420, 260)
            << Placement{QPointF(30, 20), 0, 1, true, 2.0};
        QTest::addRow("touching LEDs") << matrix(30, 20, 10, 10) << QRectF(0, 0, 400, 260)
                                       << Placement{QPointF(40, 20), 0, 1, true};
    }

    // The picture as shown after a first paint, a colour change and (for the cached picture) a
    // resize: within 1 level on average and 98.5 % of pixels within 12 levels of the former
    // drawing (LED edges are smoothed per pixel instead of per polygon).
    void looksLikeTheFormerDrawing()
    {
        QFETCH(QList<QPolygonF>, polygons);
        QFETCH(QRectF, geometry);
        QFETCH(Placement, placement);
        GroupSceneItem item(polygons, QSize(480, 300));
        place(item, geometry.adjusted(0, 0, -20, -10), placement);
        item.setLedColors(colours(polygons.size(), 0));
        paintedOnCanvas(item, placement); // lays the picture out for the first geometry and colours
        item.setGeometry(geometry);
        const QList<QColor> shown = colours(polygons.size(), 90);
        item.setLedColors(shown);
        const QImage actual = paintedOnCanvas(item, placement);

        QImage expected = canvas(placement.pixelRatio);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::Antialiasing, placement.antialias);
            p.setTransform(placementTransform(item));
            referencePaint(&p, polygons, shown, geometry, item.getCombinedScale());
        }
        const Difference d = compare(actual, expected);
        qInfo("%s", describe(d).constData());
        QVERIFY2(d.meanLevels <= 1.0, describe(d).constData());
        QVERIFY2(d.shareWithin12 >= 0.985, describe(d).constData());
    }

    void recolouredPictureIsAFreshPicture_data() { looksLikeTheFormerDrawing_data(); }

    // A colour update repaints only the pixels the LEDs cover: the picture after several
    // updates has the bytes of a picture made at once with the last colours, translucent
    // ones among them.
    void recolouredPictureIsAFreshPicture()
    {
        QFETCH(QList<QPolygonF>, polygons);
        QFETCH(QRectF, geometry);
        QFETCH(Placement, placement);
        QList<QColor> last = colours(polygons.size(), 90);
        for (qsizetype i = 0; i < last.size(); i += 7)
            last[i].setAlpha(int(40 + i % 200));
        GroupSceneItem updated(polygons, QSize(480, 300));
        place(updated, geometry, placement);
        for (int k = 0; k < 3; ++k) {
            updated.setLedColors(colours(polygons.size(), 30 * k));
            paintedOnCanvas(updated, placement);
        }
        updated.setLedColors(last);
        const QImage actual = paintedOnCanvas(updated, placement);

        GroupSceneItem fresh(polygons, QSize(480, 300));
        place(fresh, geometry, placement);
        fresh.setLedColors(last);
        QCOMPARE(actual, paintedOnCanvas(fresh, placement));
    }

    void partlyRecolouredPictureIsAFreshPicture_data() { looksLikeTheFormerDrawing_data(); }

    // Updates that change only some LEDs (others keep their colour, a few turn translucent and
    // back, a short list leaves the last ones black, an unchanged list repaints nothing) end
    // with the bytes of a picture made at once with the last colours.
    void partlyRecolouredPictureIsAFreshPicture()
    {
        QFETCH(QList<QPolygonF>, polygons);
        QFETCH(QRectF, geometry);
        QFETCH(Placement, placement);
        const qsizetype count = polygons.size();
        QList<QList<QColor>> updates;
        QList<QColor> current = colours(count, 0);
        updates.append(current);
        for (qsizetype i = 0; i < count; i += 3)
            current[i] = QColor(255, 255, 255);
        updates.append(current);
        for (qsizetype i = 1; i < count; i += 4)
            current[i].setAlpha(int(30 + i % 200));
        updates.append(current);
        updates.append(current);
        for (qsizetype i = 1; i < count; i += 8)
            current[i].setAlpha(255);
        updates.append(current);
        updates.append(current.mid(0, count / 2));
        updates.append(current);

        GroupSceneItem updated(polygons, QSize(480, 300));
        place(updated, geometry, placement);
        for (const QList<QColor> &update : std::as_const(updates)) {
            updated.setLedColors(update);
            const QImage actual = paintedOnCanvas(updated, placement);

            GroupSceneItem fresh(polygons, QSize(480, 300));
            place(fresh, geometry, placement);
            fresh.setLedColors(update);
            QCOMPARE(actual, paintedOnCanvas(fresh, placement));
        }
    }

    // Colours published faster than the GUI thread takes them reach it once, the newest set.
    void colourHandOversAreCoalesced()
    {
        GroupSceneItem item(matrix(4, 1, 8, 10), QSize(100, 50));
        const std::shared_ptr<ilo::IGroupLedTarget> link = item.link();
        MetaCallCounter counter;
        qApp->installEventFilter(&counter);
        for (int k = 0; k < 20; ++k)
            link->publishColors(colours(4, k * 10));
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&counter);
        QCOMPARE(counter.calls, 1);
        QCOMPARE(item.getLedColors(), colours(4, 190));

        // A later set goes on a new hand-over.
        link->publishColors(colours(4, 5));
        QCoreApplication::processEvents();
        QCOMPARE(item.getLedColors(), colours(4, 5));
    }
};

QTEST_MAIN(TestGroupSceneItemLook)
#include "test_groupsceneitemlook.moc"
