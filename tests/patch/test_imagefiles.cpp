// Pictures the program writes for the user (the night converter's picture, an exported overlay)
// as another program reads them: ffprobe names the format and the size, ffmpeg's own decoders
// give back the picture's colours.

#include "patch/imagefiles.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

// Four quadrants of distinct colours.
QImage quadrants(QSize size)
{
    // The image starts with undefined contents, so the four rectangles must cover it fully. The
    // right and lower ones take the remainder instead of w and h, which leaves no gap for odd
    // sizes: a width of 121 splits into 60 and 61.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(220, 30, 30));
    painter.fillRect(w, 0, size.width() - w, h, QColor(30, 200, 40));
    painter.fillRect(0, h, w, size.height() - h, QColor(40, 50, 210));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(240, 240, 240));
    return image;
}

// The csv writer with p=0 leaves out the section name, so the answer is just the values with
// commas between them, such as "png,120,80". If ffprobe cannot be started or takes over a minute,
// the result is an empty string and the caller's comparison fails.
QString probe(const QString &path, const QString &entries)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   entries, QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    return ffprobe.waitForFinished(60000) ? QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed()
                                          : QString();
}

// The picture decoded by ffmpeg as packed RGB rows.
QImage decoded(const QString &path, QSize size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                  QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                  QStringLiteral("rgb24"), QStringLiteral("-")});
    // This is false both when ffmpeg could not be started and when it ran too long; the null image
    // tells the caller.
    if (!ffmpeg.waitForFinished(60000))
        return QImage();
    const QByteArray rgb = ffmpeg.readAllStandardOutput();
    // Raw video carries no header, so the byte count is the one check on the size: 120 * 80 * 3 =
    // 28800 bytes for one picture.
    if (rgb.size() != qsizetype(size.width()) * size.height() * 3)
        return QImage();
    // The row length is given because ffmpeg packs its rows without padding, while QImage would
    // otherwise expect rows aligned to 4 bytes. This constructor only refers to the bytes of rgb,
    // which end with the function, so the copy is needed.
    return QImage(reinterpret_cast<const uchar *>(rgb.constData()), size.width(), size.height(),
                  size.width() * 3, QImage::Format_RGB888)
        .copy();
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestImageFiles : public QObject
{
    Q_OBJECT

private slots:
    // PNG is lossless and must give the exact colours back, while JPEG may move each channel by up
    // to 24. The JPG row passes an empty format, so the file suffix has to decide.
    void picturesReadByFfmpeg_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("PNG") << "night.png" << QByteArray("PNG") << "png" << 0;
        QTest::newRow("JPG from the suffix") << "overlay.jpg" << QByteArray() << "mjpeg" << 24;
    }
    void picturesReadByFfmpeg()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QString, codec);
        QFETCH(int, tolerance);
        // The directory and the picture in it are deleted when this goes out of scope, also after
        // a failed check.
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QSize size(120, 80);
        const QImage picture = quadrants(size);
        QString reason;
        QVERIFY2(ilo::saveImageFile(picture, path, format, &reason), qPrintable(reason));
        QCOMPARE(probe(path, QStringLiteral("stream=codec_name,width,height")),
                 QStringLiteral("%1,120,80").arg(codec));
        const QImage back = decoded(path, size);
        QVERIFY(!back.isNull());
        // Each point is the centre of a 60 by 40 quadrant, well away from the borders, where JPEG
        // mixes neighbouring colours.
        for (const QPoint at : {QPoint(30, 20), QPoint(90, 20), QPoint(30, 60), QPoint(90, 60)})
            QVERIFY2(near(back.pixelColor(at), picture.pixelColor(at), tolerance),
                     qPrintable(back.pixelColor(at).name()));
    }
};

QTEST_MAIN(TestImageFiles)
#include "test_imagefiles.moc"
