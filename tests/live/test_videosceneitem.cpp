// The scene tile: where a picture lies inside it for each aspect-ratio mode, and what repaints
// and announcements its setters make.

#include "live/videosceneitem.h"

#include "engine/transitions/opaquemix.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QHash>
#include <QRandomGenerator>
#include <QPainter>
#include <QPicture>
#include <QSignalSpy>
#include <QTest>

#include <cmath>


namespace {

// A picture of every colour at random, the alpha 255 unless `translucentEvery` asks otherwise.
QImage noisyFrame(const QSize &size, int translucentEvery = 0)
{
    // The format has straight alpha, so colour and alpha can be chosen independently; in a
    // premultiplied format random colours above the alpha would be invalid.
    QImage frame(size, QImage::Format_ARGB32);
    // The seed comes from the size, so a size gives the same picture in every run and a failing
    // row can be repeated. 640x480 is seeded with 640 * 7919 + 480 = 5068640.
    QRandomGenerator random(size.width() * 7919 + size.height());
    int n = 0;
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(frame.scanLine(y));
        for (int x = 0; x < size.width(); ++x, ++n) {
            const quint32 rgb = random.generate() & 0xffffffu;
            // The count n runs on across the rows: with 97, the pixels 0, 97, 194 and so on get
            // alpha 0x80. Zero means no translucent pixels, and testing it first also avoids a
            // division by zero.
            const quint32 alpha = translucentEvery && n % translucentEvery == 0 ? 0x80u : 0xffu;
            row[x] = (alpha << 24) | rgb;
        }
    }
    return frame;
}

// The tile as its paint drew it before it kept anything between paints: black, the picture in
// its rectangle, the label shaped by drawText.
void paintAsBefore(QPainter &painter, const QRectF &rect, const QImage &frame, int sceneIndex,
                   Qt::AspectRatioMode mode)
{
    // This is the reference the tile's paint is compared with, so it must go on drawing everything
    // in full. Taking over one of the tile's shortcuts here would hide an error in that shortcut.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect, Qt::black);
    painter.drawImage(VideoSceneItem::fitRect(QSizeF(frame.size()), rect, mode), frame);
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The point is the left end of the text's baseline, 5 right of and 15 below the tile's corner,
    // so the letters stand above it.
    painter.drawText(rect.topLeft() + QPointF(5, 15), VideoSceneItem::tr("Scene %1").arg(sceneIndex));
}

// An opaque picture as the render thread hands it over: drawn premultiplied, then given its
// straight format by the format step, which notes it as opaque. The drawing is made once per
// size (the rows of a table only read it); each call hands over a picture of its own.
QImage handedOverFrame(const QSize &size)
{
    // The cache matters because thousands of rows share five picture sizes, and filling and
    // converting a noise picture for each would be slow.
    static QHash<std::pair<int, int>, QImage> drawings;
    const std::pair<int, int> key(size.width(), size.height());
    auto drawn = drawings.constFind(key);
    if (drawn == drawings.constEnd())
        drawn = drawings.insert(key, noisyFrame(size).convertToFormat(
                                         QImage::Format_ARGB32_Premultiplied));
    // The conversion runs on every call, so the note about opacity belongs to the image returned
    // here. The assertion makes sure that tests using this helper really reach the route for
    // opaque pictures.
    QImage frame = ilo::opaquemix::toStraightArgb(drawn.value());
    Q_ASSERT(ilo::opaquemix::knownOpaque(frame));
    return frame;
}

// The bytes a paint of the tile records: smaller when it leaves a command out.
qint64 recordedSize(VideoSceneItem &item)
{
    // A QPicture stores the drawing commands instead of pixels, so a skipped fill shows in its
    // size even where the resulting pixels would be equal. The painter has to end before the size
    // is read, as the recording is completed then.
    QPicture recording;
    QPainter p(&recording);
    item.paint(&p, nullptr, nullptr);
    p.end();
    return recording.size();
}

} // namespace

// The geometry tests check rectangles by number. The painting tests compare the tile's paint with
// paintAsBefore pixel by pixel, so anything the tile keeps or leaves out must not be visible. As
// this cannot show whether a shortcut was taken at all, one test compares the recorded commands
// too.
class TestVideoSceneItem : public QObject
{
    Q_OBJECT

private slots:
    void defaultsBeforeTheCarouselSetsARect()
    {
        VideoSceneItem item(3);
        QCOMPARE(item.type(), QGraphicsItem::UserType + 10);
        QCOMPARE(item.sceneIndex(), 3);
        QVERIFY(item.rect().isNull());
        QCOMPARE(item.acceptedMouseButtons(), Qt::NoButton);
        // Without a tile rectangle there is nowhere to put a picture, so both queries give a null
        // rectangle. The query with a size of its own does not need the tile and returns that
        // whole area.
        QVERIFY(item.renderedFrameRectLocalFor(QSize(1280, 720)).isNull());
        QVERIFY(item.renderedFrameRectLocal().isNull());
        QCOMPARE(item.getRenderedFrameRect(QSize(400, 300)), QRectF(0, 0, 400, 300));
    }

    void frameRect_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("tile");
        QTest::addColumn<QRectF>("expected");
        // The tile starts at 10,20 here, so an implementation that forgets the tile's position
        // fails.
        QTest::newRow("ignore fills the tile")
            << int(Qt::IgnoreAspectRatio) << QSize(1280, 720) << QRectF(10, 20, 400, 400)
            << QRectF(10, 20, 400, 400);
        // The scale is the smaller of 400/1280 = 0.3125 and 400/720, so the height is 720 * 0.3125
        // = 225 and (400 - 225) / 2 = 87.5 is left above and below.
        QTest::newRow("keep letterboxes")
            << int(Qt::KeepAspectRatio) << QSize(1280, 720) << QRectF(0, 0, 400, 400)
            << QRectF(0, 87.5, 400, 225);
        // The larger scale wins: 100/50 = 2 gives 200x100, centred at (100 - 200) / 2 = -50, so
        // the picture reaches past the tile on both sides.
        QTest::newRow("expanding covers")
            << int(Qt::KeepAspectRatioByExpanding) << QSize(100, 50) << QRectF(0, 0, 100, 100)
            << QRectF(-50, 0, 200, 100);
        QTest::newRow("empty picture gives the tile")
            << int(Qt::KeepAspectRatio) << QSize() << QRectF(0, 0, 50, 60) << QRectF(0, 0, 50, 60);
    }

    void frameRect()
    {
        QFETCH(int, mode);
        QFETCH(QSize, picture);
        QFETCH(QRectF, tile);
        QFETCH(QRectF, expected);
        VideoSceneItem item(1);
        item.setRect(tile);
        item.setAspectRatioMode(Qt::AspectRatioMode(mode));
        QCOMPARE(item.renderedFrameRectLocalFor(picture), expected);
    }

    void currentFrameDrivesTheQueries()
    {
        VideoSceneItem item(1);
        item.setRect(0, 0, 400, 400);
        item.setAspectRatioMode(Qt::KeepAspectRatio);
        QCOMPARE(item.renderedFrameRectLocal(), QRectF(0, 0, 400, 400));
        item.setFrame(QImage(1280, 720, QImage::Format_RGB32));
        QCOMPARE(item.renderedFrameRectLocal(), QRectF(0, 87.5, 400, 225));
        // The area passed in replaces the tile, while the picture and the mode stay the item's:
        // 800/1280 = 0.625 gives a height of 450 and (800 - 450) / 2 = 175 above it.
        QCOMPARE(item.getRenderedFrameRect(QSize(800, 800)), QRectF(0, 175, 800, 450));
        // A null frame removes the picture, and the queries go back to the full area instead of
        // remembering the last size.
        item.setFrame(QImage());
        QCOMPARE(item.getRenderedFrameRect(QSize(800, 800)), QRectF(0, 0, 800, 800));
    }

    void expandedIsAnnouncedOnEveryCall()
    {
        VideoSceneItem item(1);
        QSignalSpy expanded(&item, &VideoSceneItem::expanded);
        QSignalSpy collapsed(&item, &VideoSceneItem::collapsed);
        // The second call changes nothing and is still announced. The usual early return for an
        // unchanged value would break this.
        item.setExpanded(true);
        item.setExpanded(true);
        QCOMPARE(expanded.count(), 2);
        QVERIFY(item.isExpanded());
        item.setExpanded(false);
        QCOMPARE(collapsed.count(), 1);
    }

    void hiddenBackgroundStillShowsTileAndLabel()
    {
        QGraphicsScene scene(0, 0, 100, 60);
        // Made with new because addItem hands the item to the scene, which deletes it.
        auto *item = new VideoSceneItem(4);
        scene.addItem(item);
        item->setRect(0, 0, 100, 60);
        QImage white(100, 60, QImage::Format_RGB32);
        white.fill(Qt::white);
        // The frame is white so that a picture drawn in spite of the hidden background cannot be
        // mistaken for the black tile.
        item->setFrame(white);
        item->setBackgroundVisible(false);
        QImage canvas(100, 60, QImage::Format_RGB32);
        canvas.fill(Qt::red);
        QPainter painter(&canvas);
        scene.render(&painter, QRectF(0, 0, 100, 60), QRectF(0, 0, 100, 60));
        painter.end();
        // Black tile where no label is drawn; the label paints white pixels near the top left.
        QCOMPARE(canvas.pixelColor(90, 50), QColor(Qt::black));
        // Looks for one bright pixel instead of an exact shape, since the glyphs depend on the
        // fonts of the machine. Nothing else in this area can be bright: the tile is black and the
        // red canvas has a grey value below 128.
        bool labelPixel = false;
        for (int y = 0; y < 20 && !labelPixel; ++y)
            for (int x = 0; x < 60 && !labelPixel; ++x)
                labelPixel = qGray(canvas.pixel(x, y)) > 128;
        QVERIFY(labelPixel);
        item->setBackgroundVisible(true);
        // Filled with red again, so the white pixel checked next must come from this second
        // render.
        canvas.fill(Qt::red);
        QPainter again(&canvas);
        scene.render(&again, QRectF(0, 0, 100, 60), QRectF(0, 0, 100, 60));
        again.end();
        QCOMPARE(canvas.pixelColor(90, 50), QColor(Qt::white));
    }

    // The paint keeps the label's layout between paints: the pixels are those the tile gave when
    // it shaped the label at every paint, in the expanded tile (translated) and in the ring
    // (scaled, faded) alike, on the first paint and on the next.
    void paintGivesThePixelsOfThePlainRoute_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("tile");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("translucentEvery");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        const int pm = int(QImage::Format_ARGB32_Premultiplied);
        const int rgb = int(QImage::Format_RGB32);
        const int ignore = int(Qt::IgnoreAspectRatio);
        const QTransform none;
        QTest::newRow("expanded 448x274") << QSize(640, 480) << QRectF(0, 0, 448, 274) << none
                                          << 1.0 << 0 << pm << ignore;
        QTest::newRow("expanded on RGB32") << QSize(640, 480) << QRectF(0, 0, 448, 274) << none
                                           << 1.0 << 0 << rgb << ignore;
        QTest::newRow("expanded moved") << QSize(640, 480) << QRectF(0, 0, 450, 276)
                                        << QTransform::fromTranslate(3, 7) << 1.0 << 0 << pm
                                        << ignore;
        // The largest tile of the table; it is what the canvas of 2000x1100 in the test has to
        // hold.
        QTest::newRow("enlarged 1280x720 to 1918x1078")
            << QSize(1280, 720) << QRectF(0, 0, 1918, 1078) << none << 1.0 << 0 << pm << ignore;
        QTest::newRow("odd sizes") << QSize(321, 243) << QRectF(0, 0, 641, 381)
                                   << QTransform::fromTranslate(1, 2) << 1.0 << 0 << rgb << ignore;
        QTest::newRow("same size") << QSize(640, 480) << QRectF(0, 0, 640, 480) << none << 1.0
                                   << 0 << pm << ignore;
        QTest::newRow("letterboxed") << QSize(640, 480) << QRectF(0, 0, 448, 274) << none << 1.0
                                     << 0 << pm << int(Qt::KeepAspectRatio);
        QTest::newRow("half-pixel offset") << QSize(640, 480) << QRectF(0, 0, 448, 274)
                                           << QTransform::fromTranslate(0.5, 0.25) << 1.0 << 0
                                           << pm << ignore;
        // Scaling by 0.5625 makes the tile 252 by 154.125 and the shift starts it at 40.5, so its
        // edges fall between pixels and any difference in edge smoothing shows.
        QTest::newRow("ring tile, scaled and faded")
            << QSize(640, 480) << QRectF(0, 0, 448, 274)
            << QTransform::fromTranslate(40.5, 30).scale(0.5625, 0.5625) << 0.6 << 0 << pm
            << ignore;
        QTest::newRow("ring tile, scaled") << QSize(640, 480) << QRectF(0, 0, 448, 274)
                                           << QTransform::fromScale(0.75, 0.75) << 1.0 << 0 << pm
                                           << ignore;
        // Every 97th pixel is half transparent, so the black has to be painted beneath the picture
        // to get the same result.
        QTest::newRow("translucent picture") << QSize(640, 480) << QRectF(0, 0, 448, 274)
                                             << none << 1.0 << 97 << pm << ignore;
        QTest::newRow("faded expanded") << QSize(640, 480) << QRectF(0, 0, 448, 274) << none
                                        << 0.6 << 0 << pm << ignore;
    }

    void paintGivesThePixelsOfThePlainRoute()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, tile);
        QFETCH(QTransform, transform);
        QFETCH(double, opacity);
        QFETCH(int, translucentEvery);
        QFETCH(int, device);
        QFETCH(int, mode);
        const QImage frame = noisyFrame(picture, translucentEvery);
        VideoSceneItem item(4);
        item.setRect(tile);
        item.setAspectRatioMode(Qt::AspectRatioMode(mode));
        item.setFrame(frame);
        const QSize canvasSize(2000, 1100);
        QImage painted(canvasSize, QImage::Format(device));
        QImage before(canvasSize, QImage::Format(device));
        // A colour that neither the tile's black nor the label's white can match, so a place left
        // unpainted differs from the reference.
        painted.fill(Qt::darkCyan);
        before.fill(Qt::darkCyan);
        // Twice: the second paint uses what the first one kept.
        for (int round = 0; round < 2; ++round) {
            // A new painter in each round starts from a clean state, so the second paint cannot
            // depend on a font, pen or hint left over from the first.
            QPainter p(&painted);
            p.setTransform(transform);
            p.setOpacity(opacity);
            item.paint(&p, nullptr, nullptr);
        }
        // The reference is painted twice as well. With opacity below 1 each round lets part of the
        // layer beneath through, so two rounds give other pixels than one.
        for (int round = 0; round < 2; ++round) {
            QPainter p(&before);
            p.setTransform(transform);
            p.setOpacity(opacity);
            paintAsBefore(p, tile, frame, 4, Qt::AspectRatioMode(mode));
        }
        QCOMPARE(painted, before);
        // The item must still hand out the frame in the format it was given, whatever the paint
        // prepares for itself.
        QCOMPARE(item.currentFrame().format(), QImage::Format_ARGB32);
    }

    void anOpaquePictureGivesThePixelsOfBlackAndPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("tile");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("smooth");
        // The sizes cover a shrunk picture, an enlarged one such as 17x9, odd sizes, and 448x274,
        // which matches the first tile exactly and needs no scaling.
        const QList<QSize> pictures{{640, 480}, {321, 243}, {1280, 720}, {448, 274}, {17, 9}};
        // The last tile starts at 2.5, so even without a transform its left edge lies in the
        // middle of a pixel.
        const QList<QRectF> tiles{{0, 0, 448, 274}, {0, 0, 450, 276}, {0, 0, 641, 381},
                                  {0, 0, 200, 100}, {0, 0, 97, 301}, {2.5, 1, 120, 80}};
        const QList<std::pair<const char *, QTransform>> transforms{
            {"plain", QTransform()},
            {"moved", QTransform::fromTranslate(3, 7)},
            {"half-pixel", QTransform::fromTranslate(0.5, 0.25)},
            {"scaled", QTransform::fromScale(0.75, 0.75)},
            {"ring", QTransform::fromTranslate(40.5, 30).scale(0.5625, 0.5625)}};
        // All combinations are tested: 5 pictures, 6 tiles, 5 transforms and four choices of two
        // give 150 * 16 = 2400 rows. A value added to one of the lists multiplies the running
        // time.
        for (const QSize &picture : pictures) {
            for (const QRectF &tile : tiles) {
                for (const auto &[name, transform] : transforms) {
                    for (const double opacity : {1.0, 0.6}) {
                        for (const int device : {int(QImage::Format_ARGB32_Premultiplied),
                                                 int(QImage::Format_RGB32)}) {
                            for (const int mode :
                                 {int(Qt::IgnoreAspectRatio), int(Qt::KeepAspectRatio)}) {
                                for (const bool smooth : {false, true}) {
                                    // The row name carries every parameter, so a failure can be
                                    // traced to its combination and run alone. IgnoreAspectRatio
                                    // has the value 0, which is why the mode can be used as a
                                    // condition.
                                    QTest::addRow("%dx%d on %gx%g+%g, %s, %g, %s, %s, %s",
                                                  picture.width(), picture.height(),
                                                  tile.width(), tile.height(), tile.left(), name,
                                                  opacity, device == int(QImage::Format_RGB32)
                                                      ? "RGB32" : "premultiplied",
                                                  mode ? "kept" : "ignored",
                                                  smooth ? "smooth" : "plain")
                                        << picture << tile << transform << opacity << device
                                        << mode << smooth;
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    void anOpaquePictureGivesThePixelsOfBlackAndPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, tile);
        QFETCH(QTransform, transform);
        QFETCH(double, opacity);
        QFETCH(int, device);
        QFETCH(int, mode);
        QFETCH(bool, smooth);
        const QImage frame = handedOverFrame(picture);
        VideoSceneItem item(3);
        item.setRect(tile);
        item.setAspectRatioMode(Qt::AspectRatioMode(mode));
        item.setFrame(frame);
        // The canvas is just large enough for the transformed tile and a margin, which keeps the
        // many rows fast. A 448x274 tile moved by 3,7 ends at 451,281; two pixels of reach and two
        // more give a canvas of 455x285. The margin also catches paint outside the tile.
        const QRectF reach = transform.mapRect(tile).adjusted(-2, -2, 2, 2);
        const QSize canvasSize(int(std::ceil(reach.right())) + 2, int(std::ceil(reach.bottom())) + 2);
        QImage first(canvasSize, QImage::Format(device));
        QImage painted(canvasSize, QImage::Format(device));
        QImage before(canvasSize, QImage::Format(device));
        // Not black: a pixel where the black would have shown differs.
        first.fill(Qt::magenta);
        painted.fill(Qt::magenta);
        before.fill(Qt::magenta);
        // Painted twice, as at the output rate: the second paint may copy what the first
        // left the tile to learn.
        for (QImage *canvas : {&first, &painted}) {
            // Each canvas gets a single paint while the item stays the same, so what changes
            // between the two is what the item has kept, not what lies on the canvas.
            QPainter p(canvas);
            p.setTransform(transform);
            p.setOpacity(opacity);
            p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
            item.paint(&p, nullptr, nullptr);
        }
        {
            // One paint is enough for the reference, because the two canvases it is compared with
            // were each painted once.
            QPainter p(&before);
            p.setTransform(transform);
            p.setOpacity(opacity);
            p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
            paintAsBefore(p, tile, frame, 3, Qt::AspectRatioMode(mode));
        }
        // The two paints are compared separately, so a failure tells whether the first drawing or
        // the reuse of kept data is wrong.
        QCOMPARE(first, before);
        QCOMPARE(painted, before);
    }

    void theBlackIsLeftOutOnlyUnderAnOpaquePicture()
    {
        // The expanded tile with the render thread's picture: no black under it.
        VideoSceneItem item(1);
        item.setRect(0, 0, 448, 274);
        item.setFrame(handedOverFrame(QSize(640, 480)));
        const qint64 opaque = recordedSize(item);
        // The same bytes, not known to be opaque (a copy written since): the black is painted.
        QImage unknown = item.currentFrame().copy();
        // Writing the pixel's own value back leaves the picture the same but counts as a change to
        // the image, so what was noted about its opacity may no longer be relied on.
        unknown.setPixel(0, 0, unknown.pixel(0, 0));
        QVERIFY(!ilo::opaquemix::knownOpaque(unknown));
        item.setFrame(unknown);
        const qint64 painted = recordedSize(item);
        // Just the order of the sizes is checked, since the number of bytes per command is Qt's
        // affair.
        QVERIFY2(opaque < painted, qPrintable(QStringLiteral("%1 / %2").arg(opaque).arg(painted)));
        // Letterboxed, the black shows beside the picture: painted under both.
        item.setAspectRatioMode(Qt::KeepAspectRatio);
        // Measured with the picture not known to be opaque, so the black is certainly in this
        // recording. At 448x274 the picture is about 365 wide, which leaves some 41 pixels of
        // black on each side.
        const qint64 letterboxed = recordedSize(item);
        item.setFrame(handedOverFrame(QSize(640, 480)));
        // Now the picture is known to be opaque, and an equal size shows that the fill is still
        // there: opacity alone does not allow leaving it out, the picture must also cover the
        // tile.
        QCOMPARE(recordedSize(item), letterboxed);
    }

    void labelFollowsTheSceneNumber()
    {
        VideoSceneItem item(1);
        item.setRect(0, 0, 200, 100);
        QImage first(200, 100, QImage::Format_ARGB32_Premultiplied);
        QImage renumbered(first.size(), first.format());
        QImage reference(first.size(), first.format());
        for (QImage *image : {&first, &renumbered, &reference})
            image->fill(Qt::darkCyan);
        {
            QPainter p(&first);
            item.paint(&p, nullptr, nullptr);
        }
        // The first paint has already laid out the label for scene 1, so this shows that a new
        // number discards the kept layout.
        item.setSceneIndex(12);
        {
            QPainter p(&renumbered);
            item.paint(&p, nullptr, nullptr);
        }
        {
            QPainter p(&reference);
            // The item has no frame, so the reference gets a null image, which draws nothing:
            // black and the label remain.
            paintAsBefore(p, QRectF(0, 0, 200, 100), QImage(), 12, Qt::IgnoreAspectRatio);
        }
        // Guards the comparison after it: if no label were drawn at all, the two pictures would be
        // equal and the renumbering would go untested.
        QVERIFY(first != renumbered);
        QCOMPARE(renumbered, reference);
    }
};

QTEST_MAIN(TestVideoSceneItem)
#include "test_videosceneitem.moc"
