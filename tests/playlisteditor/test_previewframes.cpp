// What the preview keeps between frames: a block's edited picture is made again only when its
// source picture, its settings or its size changed; a group's frame with the shown pixels stays
// the shown picture.

#include "playlisteditor/previewframes.h"

#include "engine/playlist/playlistlayer.h"

#include <QPainter>
#include <QTest>

#include <cstring>

using ilo::preview::EditedPictureMemo;
using ilo::preview::keepShownFrames;

namespace {

// Every call allocates a new picture, so two results with equal pixels still have different cache
// keys. Tests below rely on that to tell "the same pixels" from "the same picture".
QImage filled(const QColor &colour, const QSize &size = QSize(8, 8))
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

} // namespace

// Most slots compare results in two ways: bytes or colours show that the content is right, and
// QImage::cacheKey shows whether the very same picture was handed on or a new one was made.
// Conversions and blending are measured against reference pictures made with Qt's own conversions
// or PlaylistLayer::blend. The memo is measured by counting how often its edit callback runs, and
// keepShownFrames by its return value and the pictures left in the map it changes.
class TestPreviewFrames : public QObject
{
    Q_OBJECT

private slots:
    void premultipliedAsRenderedKeepsTheBytes_data()
    {
        // Pictures of every alpha an animation hands on; the result must be the bytes of the
        // two conversions the render passes make, and an opaque premultiplied picture the
        // picture itself.
        QTest::addColumn<QImage>("source");
        QTest::addColumn<bool>("handedOnAsItIs");
        QImage ramp(64, 48, QImage::Format_ARGB32_Premultiplied);
        // Red reaches 63 * 4 = 252 and green 47 * 5 = 235, so neither overflows; blue is masked to
        // wrap within a byte. With alpha 255 the premultiplied and straight values are equal, so
        // no qPremultiply is needed.
        for (int y = 0; y < ramp.height(); ++y)
            for (int x = 0; x < ramp.width(); ++x)
                ramp.setPixel(x, y, qRgba(x * 4, y * 5, (x * y) & 0xff, 255));
        QTest::newRow("opaque premultiplied") << ramp << true;
        QImage oneTranslucent = ramp.copy();
        // The pixel is the very last one and its alpha is just one below opaque, so a search that
        // stops early or tolerates nearly opaque values fails this row. The deep copy above keeps
        // ramp itself opaque.
        oneTranslucent.setPixel(63, 47, qPremultiply(qRgba(200, 100, 50, 254)));
        QTest::newRow("one pixel at 254") << oneTranslucent << false;
        QImage translucent(64, 48, QImage::Format_ARGB32_Premultiplied);
        // Alpha runs from 3 in the first column to 63 * 4 + 3 = 255 in the last, so the picture
        // mixes nearly clear, half-clear and opaque pixels. qPremultiply is needed because this
        // format stores colours already scaled by alpha.
        for (int y = 0; y < translucent.height(); ++y)
            for (int x = 0; x < translucent.width(); ++x)
                translucent.setPixel(x, y, qPremultiply(qRgba(x * 4, 255 - y * 5, 77, x * 4 + 3)));
        QTest::newRow("translucent premultiplied") << translucent << false;
        QTest::newRow("clear") << filled(Qt::transparent, QSize(16, 16)) << false;
        // These pixels are opaque too, but the format is not the premultiplied one, so a new
        // picture has to come back.
        QTest::newRow("rgb32") << ramp.convertToFormat(QImage::Format_RGB32) << false;
        QTest::newRow("straight argb32")
            << translucent.convertToFormat(QImage::Format_ARGB32) << false;
        QTest::newRow("large opaque") << filled(QColor(10, 200, 30), QSize(400, 400)) << true;
    }
    void premultipliedAsRenderedKeepsTheBytes()
    {
        QFETCH(QImage, source);
        QFETCH(bool, handedOnAsItIs);
        const QImage expected = source.convertToFormat(QImage::Format_ARGB32)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage result = ilo::preview::premultipliedAsRendered(source);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.size(), expected.size());
        // Four bytes per pixel are compared, 256 for a row 64 wide, so any bytes beyond the pixels
        // of a scan line play no part. Going row by row lets a failure name the row.
        for (int y = 0; y < result.height(); ++y)
            QVERIFY2(std::memcmp(result.constScanLine(y), expected.constScanLine(y),
                                 size_t(result.width()) * 4) == 0,
                     qPrintable(QStringLiteral("row %1").arg(y)));
        // Equal keys mean both objects share one picture; a conversion would have produced a new
        // key. Bytes alone could not tell the two apart.
        QCOMPARE(result.cacheKey() == source.cacheKey(), handedOnAsItIs);
    }

    // A picture once handed on as opaque is looked at again once it was written to: a pixel
    // made translucent afterwards makes the conversions run, for the block's picture and for
    // the group's frame.
    void aPictureWrittenAfterItWasFoundOpaqueIsLookedAtAgain()
    {
        QImage picture = filled(QColor(30, 140, 220), QSize(64, 48));
        QCOMPARE(ilo::preview::premultipliedAsRendered(picture).cacheKey(), picture.cacheKey());
        // Writing to a QImage changes its cache key, so an answer found for the old key does not
        // cover the picture any more.
        picture.setPixel(63, 47, qPremultiply(qRgba(200, 100, 50, 128)));
        const QImage converted = ilo::preview::premultipliedAsRendered(picture);
        QVERIFY(converted.cacheKey() != picture.cacheKey());
        QCOMPARE(converted.pixel(63, 47),
                 picture.convertToFormat(QImage::Format_ARGB32)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .pixel(63, 47));

        PlaylistLayer::Composited sole;
        sole.image = filled(QColor(30, 140, 220), QSize(64, 48));
        QCOMPARE(ilo::preview::frameOverBlack({sole}, sole.image.size()).cacheKey(),
                 sole.image.cacheKey());
        sole.image.setPixel(0, 0, qPremultiply(qRgba(200, 100, 50, 128)));
        const QImage frame = ilo::preview::frameOverBlack({sole}, sole.image.size());
        QVERIFY(frame.cacheKey() != sole.image.cacheKey());
        // Over opaque black, alpha 128 is filled up by the remaining 127 of the black beneath,
        // which gives 255. The group's frame is therefore opaque even where its layer is not.
        QCOMPARE(qAlpha(frame.pixel(0, 0)), 255);
    }

    void blendOverBlackGivesThePaintersBytes_data()
    {
        // Whatever the layers, the group's frame has the bytes PlaylistLayer::blend paints onto
        // black; only a sole full-frame opaque picture of the frame's size is taken as it is.
        QTest::addColumn<QString>("layers");
        QTest::addColumn<bool>("takenAsItIs");
        QTest::newRow("sole opaque") << QStringLiteral("opaque") << true;
        QTest::newRow("sole translucent") << QStringLiteral("translucent") << false;
        QTest::newRow("sole placed") << QStringLiteral("placed") << false;
        QTest::newRow("sole of another size") << QStringLiteral("narrow") << false;
        QTest::newRow("sole rgb32") << QStringLiteral("rgb32") << false;
        // The space separates two layers, so neither picture can stand for the whole frame and it
        // has to be composed.
        QTest::newRow("two full-frame") << QStringLiteral("opaque red") << false;
        QTest::newRow("none") << QString() << false;
    }
    void blendOverBlackGivesThePaintersBytes()
    {
        QFETCH(QString, layers);
        QFETCH(bool, takenAsItIs);
        QImage ramp(40, 30, QImage::Format_ARGB32_Premultiplied);
        // The largest values are 39 * 6 = 234 and 29 * 8 = 232; blue wraps, for example 39 * 29 =
        // 1131 becomes 107 in the last pixel.
        for (int y = 0; y < ramp.height(); ++y)
            for (int x = 0; x < ramp.width(); ++x)
                ramp.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) & 0xff, 255));
        QImage translucent = ramp.copy();
        translucent.setPixel(39, 29, qPremultiply(qRgba(200, 100, 50, 128)));
        QList<PlaylistLayer::Composited> list;
        // Each word becomes one layer, in the order written, and an empty text yields no layers. A
        // word that no branch names, such as "red", ends in the plain red picture.
        for (const QString &name : layers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            PlaylistLayer::Composited layer;
            layer.placed = name == QLatin1String("placed");
            if (name == QLatin1String("opaque"))
                layer.image = ramp;
            else if (name == QLatin1String("translucent") || layer.placed)
                layer.image = translucent;
            else if (name == QLatin1String("narrow"))
                layer.image = ramp.copy(0, 0, 20, 30);
            else if (name == QLatin1String("rgb32"))
                layer.image = ramp.convertToFormat(QImage::Format_RGB32);
            else
                layer.image = filled(Qt::red, ramp.size());
            list.append(layer);
        }
        QImage expected(ramp.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        // Copied before anything is painted, so the reference and the tested canvas both start out
        // black.
        QImage canvas = expected.copy();
        {
            // The inner block ends the painter before the bytes of expected are read.
            QPainter painter(&expected);
            PlaylistLayer::blend(painter, list);
        }
        // The canvas is changed in place. For a sole opaque layer it must even become that layer's
        // picture, since its cache key is compared with the layer's below.
        ilo::preview::blendOverBlack(canvas, list);
        // The frame made without a canvas of its own has the same bytes.
        const QImage made = ilo::preview::frameOverBlack(list, ramp.size());
        for (const QImage &frame : {canvas, made}) {
            QCOMPARE(frame.format(), expected.format());
            QCOMPARE(frame.size(), expected.size());
            for (int y = 0; y < frame.height(); ++y)
                QVERIFY2(std::memcmp(frame.constScanLine(y), expected.constScanLine(y),
                                     size_t(frame.width()) * 4) == 0,
                         qPrintable(QStringLiteral("row %1").arg(y)));
            // The check for an empty list comes first because constFirst needs an element.
            QCOMPARE(!list.isEmpty() && frame.cacheKey() == list.constFirst().image.cacheKey(),
                     takenAsItIs);
        }
    }

    void editedAgainOnlyWhenSomethingChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("editedAgain");
        QTest::newRow("nothing") << QString() << false;
        // A QImage copy shares its data and cache key with the original. The test's next starts as
        // such a copy in every row, so this word needs no branch of its own.
        QTest::newRow("a copy of the same source") << QStringLiteral("copy") << false;
        QTest::newRow("a new source picture") << QStringLiteral("source") << true;
        QTest::newRow("the filter") << QStringLiteral("filter") << true;
        QTest::newRow("the frame edit") << QStringLiteral("frameEdit") << true;
        QTest::newRow("the size") << QStringLiteral("size") << true;
        QTest::newRow("another block") << QStringLiteral("block") << true;
    }
    void editedAgainOnlyWhenSomethingChanged()
    {
        QFETCH(QString, change);
        QFETCH(bool, editedAgain);
        EditedPictureMemo memo;
        int edits = 0;
        // The callback counts its runs and returns green, while the source is red, so the colour
        // check at the end shows that an edited picture came back and not the source.
        const auto edit = [&edits](const QImage &source) {
            ++edits;
            QImage result = source.copy();
            result.fill(Qt::green);
            return result;
        };
        const QUuid block = QUuid::createUuid();
        const QImage source = filled(Qt::red);
        ilo::FilterParams filter;
        ilo::FrameEditParams frameEdit;
        QSize size(8, 8);
        // The memo is still empty, so this call has to edit once; the second call is judged
        // against what it left behind.
        const QImage first = memo.edited(block, source, filter, frameEdit, size, edit);
        QCOMPARE(edits, 1);

        QUuid which = block;
        QImage next = source;
        if (change == QLatin1String("source"))
            next = filled(Qt::red); // the same pixels, but another picture
        else if (change == QLatin1String("filter"))
            filter.brightness = 10;
        else if (change == QLatin1String("frameEdit"))
            frameEdit.rotate = 90.0;
        else if (change == QLatin1String("size"))
            size = QSize(4, 4);
        else if (change == QLatin1String("block"))
            which = QUuid::createUuid();
        const QImage second = memo.edited(which, next, filter, frameEdit, size, edit);
        QCOMPARE(edits, editedAgain ? 2 : 1);
        // Without a new edit the memo must return the picture it already holds, not an equal copy.
        // Another block's id gets its own edit even though source, settings and size are the same.
        QCOMPARE(second.cacheKey() == first.cacheKey(), !editedAgain);
        QCOMPARE(second.pixelColor(0, 0), QColor(Qt::green));
    }

    void blocksNotShownInAFrameAreForgotten()
    {
        EditedPictureMemo memo;
        int edits = 0;
        const auto edit = [&edits](const QImage &source) {
            ++edits;
            return source.copy();
        };
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        const QImage source = filled(Qt::blue);
        // A block counts as shown when it is asked for between beginFrame and endFrame; entries
        // that were not asked for are gone once the frame has ended.
        const auto show = [&](const QList<QUuid> &blocks) {
            memo.beginFrame();
            for (const QUuid &block : blocks)
                memo.edited(block, source, {}, {}, QSize(8, 8), edit);
            memo.endFrame();
        };
        show({a, b});
        QCOMPARE(memo.size(), 2);
        // The first frame edited a and b, two edits. Here a is reused, so the count stays at 2,
        // while b is dropped and the size falls to 1.
        show({a});
        QCOMPARE(edits, 2);
        QCOMPARE(memo.size(), 1);
        show({a, b}); // b came back: edited anew
        QCOMPARE(edits, 3);
        // A null source gives a null picture without running the edit, although the memo holds a
        // picture for a from the frame before.
        QVERIFY(memo.edited(a, QImage(), {}, {}, QSize(8, 8), edit).isNull());
        QCOMPARE(edits, 3);
    }

    void framesWithTheShownPixelsStayTheShownPictures()
    {
        const QMap<QString, QImage> shown{{QStringLiteral("A"), filled(Qt::red)},
                                          {QStringLiteral("B"), filled(Qt::blue)}};
        QMap<QString, QImage> same{{QStringLiteral("A"), filled(Qt::red)},
                                   {QStringLiteral("B"), filled(Qt::blue)}};
        // False means nothing differs from what is shown. The call also swaps the newly made
        // pictures in the map for the shown ones, which the key comparisons below confirm.
        QVERIFY(!keepShownFrames(shown, same));
        QCOMPARE(same.value("A").cacheKey(), shown.value("A").cacheKey());
        QCOMPARE(same.value("B").cacheKey(), shown.value("B").cacheKey());

        // One pixel of B changed: A stays the shown picture, B is new.
        QImage changed = filled(Qt::blue);
        changed.setPixelColor(7, 7, Qt::white);
        QMap<QString, QImage> next{{QStringLiteral("A"), filled(Qt::red)},
                                   {QStringLiteral("B"), changed}};
        // One differing group makes the result true, yet each group is still settled on its own: A
        // is swapped for its shown picture and B is left as passed in.
        QVERIFY(keepShownFrames(shown, next));
        QCOMPARE(next.value("A").cacheKey(), shown.value("A").cacheKey());
        QCOMPARE(next.value("B").cacheKey(), changed.cacheKey());
    }

    void aGroupAddedGoneOrResizedIsAChange_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QSize>("size");
        QTest::newRow("added") << QStringList{"A", "B", "C"} << QSize(8, 8);
        QTest::newRow("gone") << QStringList{"A"} << QSize(8, 8);
        // The number of groups stays at two, so comparing counts is not enough; the names have to
        // match as well.
        QTest::newRow("renamed") << QStringList{"A", "C"} << QSize(8, 8);
        QTest::newRow("resized") << QStringList{"A", "B"} << QSize(8, 9);
    }
    void aGroupAddedGoneOrResizedIsAChange()
    {
        QFETCH(QStringList, groups);
        QFETCH(QSize, size);
        const QMap<QString, QImage> shown{{QStringLiteral("A"), filled(Qt::red)},
                                          {QStringLiteral("B"), filled(Qt::red)}};
        QMap<QString, QImage> next;
        // Every frame has the same red as the shown ones, so only the group names or the size can
        // make the difference.
        for (const QString &group : groups)
            next.insert(group, filled(Qt::red, size));
        QVERIFY(keepShownFrames(shown, next));
    }
};

// The tests paint into QImage only, so a core application without a GUI is enough to run them.
QTEST_GUILESS_MAIN(TestPreviewFrames)
#include "test_previewframes.moc"
