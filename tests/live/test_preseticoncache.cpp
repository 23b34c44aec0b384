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

    void iconsNoTileHoldsAreDroppedWhenNewOnesComeIn()
    {
        QTemporaryDir folder;
        const QString held = folder.filePath(QStringLiteral("held.png"));
        const QString dropped = folder.filePath(QStringLiteral("dropped.png"));
        const QString later = folder.filePath(QStringLiteral("later.png"));
        QVERIFY(writeIcon(held, Qt::green, 16));
        QVERIFY(writeIcon(dropped, Qt::yellow, 16));
        QVERIFY(writeIcon(later, Qt::cyan, 16));
        const QPixmap tile = PresetIconCache::icon(held);
        const qint64 droppedKey = PresetIconCache::icon(dropped).cacheKey(); // nobody keeps it
        PresetIconCache::icon(later);
        QCOMPARE(PresetIconCache::icon(held).cacheKey(), tile.cacheKey());
        // Read anew: the first decoding was dropped with nobody holding it.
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
