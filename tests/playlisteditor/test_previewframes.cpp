// What the preview keeps between frames: a block's edited picture is made again only when its
// source picture, its settings or its size changed; a group's frame with the shown pixels stays
// the shown picture.

#include "playlisteditor/previewframes.h"

#include <QTest>

using ilo::preview::EditedPictureMemo;
using ilo::preview::keepShownFrames;

namespace {

QImage filled(const QColor &colour, const QSize &size = QSize(8, 8))
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestPreviewFrames : public QObject
{
    Q_OBJECT

private slots:
    void editedAgainOnlyWhenSomethingChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("editedAgain");
        QTest::newRow("nothing") << QString() << false;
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
        const auto show = [&](const QList<QUuid> &blocks) {
            memo.beginFrame();
            for (const QUuid &block : blocks)
                memo.edited(block, source, {}, {}, QSize(8, 8), edit);
            memo.endFrame();
        };
        show({a, b});
        QCOMPARE(memo.size(), 2);
        show({a});
        QCOMPARE(edits, 2);
        QCOMPARE(memo.size(), 1);
        show({a, b}); // b came back: edited anew
        QCOMPARE(edits, 3);
        QVERIFY(memo.edited(a, QImage(), {}, {}, QSize(8, 8), edit).isNull());
        QCOMPARE(edits, 3);
    }

    void framesWithTheShownPixelsStayTheShownPictures()
    {
        const QMap<QString, QImage> shown{{QStringLiteral("A"), filled(Qt::red)},
                                          {QStringLiteral("B"), filled(Qt::blue)}};
        QMap<QString, QImage> same{{QStringLiteral("A"), filled(Qt::red)},
                                   {QStringLiteral("B"), filled(Qt::blue)}};
        QVERIFY(!keepShownFrames(shown, same));
        QCOMPARE(same.value("A").cacheKey(), shown.value("A").cacheKey());
        QCOMPARE(same.value("B").cacheKey(), shown.value("B").cacheKey());

        // One pixel of B changed: A stays the shown picture, B is new.
        QImage changed = filled(Qt::blue);
        changed.setPixelColor(7, 7, Qt::white);
        QMap<QString, QImage> next{{QStringLiteral("A"), filled(Qt::red)},
                                   {QStringLiteral("B"), changed}};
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
        for (const QString &group : groups)
            next.insert(group, filled(Qt::red, size));
        QVERIFY(keepShownFrames(shown, next));
    }
};

QTEST_GUILESS_MAIN(TestPreviewFrames)
#include "test_previewframes.moc"
