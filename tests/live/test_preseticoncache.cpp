#include "live/preseticoncache.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using ilo::PresetIconCache;

namespace {

bool writeIcon(const QString &path, QColor colour, int side)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture.save(path, "PNG");
}

} // namespace

class TestPresetIconCache : public QObject
{
    Q_OBJECT

private slots:
    void oneDecodedPictureForEveryTile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(writeIcon(path, Qt::red, 64));
        const QPixmap first = PresetIconCache::icon(path);
        const QPixmap second = PresetIconCache::icon(path);
        QCOMPARE(first.size(), QSize(64, 64));
        QCOMPARE(first.toImage().pixelColor(10, 10), QColor(Qt::red));
        // The same pixel data, not a second decoding of the file.
        QCOMPARE(second.cacheKey(), first.cacheKey());
        // Resources as well.
        const QPixmap add = PresetIconCache::icon(QStringLiteral(":/icons/add-icon.png"));
        if (!add.isNull())
            QCOMPARE(PresetIconCache::icon(QStringLiteral(":/icons/add-icon.png")).cacheKey(),
                     add.cacheKey());
    }

    void aChangedFileIsReadAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("thumb.png"));
        QVERIFY(writeIcon(path, Qt::red, 32));
        const QPixmap before = PresetIconCache::icon(path);
        QCOMPARE(before.toImage().pixelColor(1, 1), QColor(Qt::red));
        // A new thumbnail written over the old one (another size, a later time).
        QVERIFY(writeIcon(path, Qt::blue, 48));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        const QPixmap after = PresetIconCache::icon(path);
        QCOMPARE(after.size(), QSize(48, 48));
        QCOMPARE(after.toImage().pixelColor(1, 1), QColor(Qt::blue));
        // A tile that still shows the old picture keeps it.
        QCOMPARE(before.toImage().pixelColor(1, 1), QColor(Qt::red));
    }

    void cleanup()
    {
        PresetIconCache::setRoom(PresetIconCache::Room());
    }

    void iconsNoTileHoldsStayForTheNextTiles()
    {
        // A main window closed and another one opened: the second one's tiles find the icons
        // its predecessor's tiles had, without decoding them again.
        QTemporaryDir folder;
        QStringList paths;
        QList<qint64> keys;
        for (int i = 0; i < 40; ++i) {
            paths.append(folder.filePath(QStringLiteral("tile%1.png").arg(i)));
            QVERIFY(writeIcon(paths.constLast(), QColor::fromHsv(i * 9, 255, 255), 56));
        }
        {
            QList<QPixmap> firstWindow;
            for (const QString &path : std::as_const(paths))
                firstWindow.append(PresetIconCache::icon(path));
            for (const QPixmap &pixmap : std::as_const(firstWindow))
                keys.append(pixmap.cacheKey());
        }
        // The next window, or the project it opens, brings an icon of its own.
        const QString other = folder.filePath(QStringLiteral("other.png"));
        QVERIFY(writeIcon(other, Qt::white, 56));
        QVERIFY(!PresetIconCache::icon(other).isNull());
        for (qsizetype i = 0; i < paths.size(); ++i)
            QCOMPARE(PresetIconCache::icon(paths.at(i)).cacheKey(), keys.at(i));
    }

    void iconsNoTileHoldsAreDroppedPastTheRoom_data()
    {
        QTest::addColumn<int>("icons");
        QTest::addColumn<qint64>("bytes");
        // Room for one unused icon of 16 x 16, counted in icons or in pixel bytes.
        QTest::newRow("count") << 1 << qint64(1024) * 1024 * 1024;
        QTest::newRow("bytes") << 100 << qint64(16 * 16 * 4);
    }

    void iconsNoTileHoldsAreDroppedPastTheRoom()
    {
        QFETCH(int, icons);
        QFETCH(qint64, bytes);
        PresetIconCache::setRoom({icons, bytes});
        QTemporaryDir folder;
        const QString held = folder.filePath(QStringLiteral("held.png"));
        const QString dropped = folder.filePath(QStringLiteral("dropped.png"));
        const QString kept = folder.filePath(QStringLiteral("kept.png"));
        const QString later = folder.filePath(QStringLiteral("later.png"));
        QVERIFY(writeIcon(held, Qt::green, 16));
        QVERIFY(writeIcon(dropped, Qt::yellow, 16));
        QVERIFY(writeIcon(kept, Qt::magenta, 16));
        QVERIFY(writeIcon(later, Qt::cyan, 16));
        const QPixmap tile = PresetIconCache::icon(held);
        const qint64 droppedKey = PresetIconCache::icon(dropped).cacheKey(); // nobody keeps it
        const qint64 keptKey = PresetIconCache::icon(kept).cacheKey(); // nor this one, used later
        PresetIconCache::icon(later);
        QCOMPARE(PresetIconCache::icon(held).cacheKey(), tile.cacheKey());
        // The most recently used of the unused icons fits the room and stays.
        QCOMPARE(PresetIconCache::icon(kept).cacheKey(), keptKey);
        // Read anew: the longest unused was dropped when the room ran out.
        QVERIFY(PresetIconCache::icon(dropped).cacheKey() != droppedKey);
    }

    void missingOrBrokenFilesGiveNoPicture()
    {
        QTemporaryDir folder;
        QVERIFY(PresetIconCache::icon(QString()).isNull());
        QVERIFY(PresetIconCache::icon(folder.filePath(QStringLiteral("none.png"))).isNull());
        const QString broken = folder.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QVERIFY(PresetIconCache::icon(broken).isNull());
    }
};

QTEST_MAIN(TestPresetIconCache)
#include "test_preseticoncache.moc"
