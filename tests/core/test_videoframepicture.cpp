// Every pixel format a video frame can be handed over in becomes the picture FFmpeg makes of the
// same frame: for each format, a frame of colour bars laid out in it by ffmpeg, filled into a
// QVideoFrame of that format, converted by ilo::videoFramePicture, is compared pixel by pixel
// with ffmpeg's own RGB of the same data, away from the bars' edges (where the two may
// interpolate chroma differently). Frames larger than the bound come out reduced, alike. The
// frames Qt's FFmpeg player decodes are checked the same way against ffmpeg's RGB of the clip.

#include "core/params/videoframepicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

namespace {

using Format = QVideoFrameFormat::PixelFormat;

// How a frame of FFmpeg's format lies in its raw bytes, plane by plane: bytes of a row and rows.
struct PlaneLayout {
    int rowBytes;
    int rows;
};

QList<PlaneLayout> planesOf(const QString &ffmpegFormat, int w, int h)
{
    if (ffmpegFormat == QLatin1String("yuv420p"))
        return {{w, h}, {w / 2, h / 2}, {w / 2, h / 2}};
    if (ffmpegFormat == QLatin1String("yuvj420p"))
        return {{w, h}, {w / 2, h / 2}, {w / 2, h / 2}};
    if (ffmpegFormat == QLatin1String("yuv422p"))
        return {{w, h}, {w / 2, h}, {w / 2, h}};
    if (ffmpegFormat == QLatin1String("yuv444p"))
        return {{w, h}, {w, h}, {w, h}};
    if (ffmpegFormat == QLatin1String("yuv420p10le"))
        return {{2 * w, h}, {w, h / 2}, {w, h / 2}};
    if (ffmpegFormat == QLatin1String("nv12") || ffmpegFormat == QLatin1String("nv21"))
        return {{w, h}, {w, h / 2}};
    if (ffmpegFormat == QLatin1String("p010le") || ffmpegFormat == QLatin1String("p016le"))
        return {{2 * w, h}, {2 * w, h / 2}};
    if (ffmpegFormat == QLatin1String("uyvy422") || ffmpegFormat == QLatin1String("yuyv422"))
        return {{2 * w, h}};
    if (ffmpegFormat == QLatin1String("gray"))
        return {{w, h}};
    if (ffmpegFormat == QLatin1String("gray16le"))
        return {{2 * w, h}};
    return {{4 * w, h}}; // the packed 32-bit RGB formats
}

bool run(const QStringList &arguments, QByteArray *out)
{
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), arguments);
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return false;
    *out = ffmpeg.readAllStandardOutput();
    return true;
}

// Colour bars of w × h in FFmpeg's format `ffmpegFormat`, raw.
QByteArray bars(const QString &ffmpegFormat, int w, int h)
{
    QByteArray raw;
    run({"-v", "error", "-f", "lavfi", "-i",
         QStringLiteral("smptehdbars=s=%1x%2").arg(w).arg(h), "-frames:v", "1", "-f", "rawvideo",
         "-pix_fmt", ffmpegFormat, "-"},
        &raw);
    return raw;
}

// FFmpeg's RGB of the raw frame, read as `ffmpegFormat`, with scaler options `scale` (may be
// empty) and of size `out` (the frame's own when empty).
QImage ffmpegRgb(const QTemporaryDir &dir, const QByteArray &raw, const QString &ffmpegFormat,
                 int w, int h, const QString &scale, QSize out = QSize())
{
    const QString input = dir.filePath(QStringLiteral("frame.raw"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(raw) != raw.size())
        return QImage();
    file.close();
    if (out.isEmpty())
        out = QSize(w, h);
    QStringList arguments{"-v", "error", "-f", "rawvideo", "-pix_fmt", ffmpegFormat, "-s",
                          QStringLiteral("%1x%2").arg(w).arg(h), "-i", input};
    QString filter = scale;
    if (out != QSize(w, h))
        filter = QStringLiteral("scale=%1:%2:flags=area").arg(out.width()).arg(out.height())
                 + (scale.isEmpty() ? QString() : QLatin1Char(':') + scale.mid(6));
    if (!filter.isEmpty())
        arguments << "-vf" << filter;
    arguments << "-f" << "rawvideo" << "-pix_fmt" << "rgb24" << "-";
    QByteArray rgb;
    if (!run(arguments, &rgb) || rgb.size() < qsizetype(out.width()) * out.height() * 3)
        return QImage();
    return QImage(reinterpret_cast<const uchar *>(rgb.constData()), out.width(), out.height(),
                  out.width() * 3, QImage::Format_RGB888)
        .copy();
}

// The raw planes laid into a frame of the Qt format (with the frame's own row lengths).
QVideoFrame frameOf(const QByteArray &raw, Format format, const QString &ffmpegFormat, int w,
                    int h, QVideoFrameFormat::ColorSpace space, QVideoFrameFormat::ColorRange range)
{
    QVideoFrameFormat surface(QSize(w, h), format);
    surface.setColorSpace(space);
    surface.setColorRange(range);
    QVideoFrame frame(surface);
    if (!frame.map(QVideoFrame::WriteOnly))
        return QVideoFrame();
    QList<PlaneLayout> planes = planesOf(ffmpegFormat, w, h);
    QList<int> order;
    for (int i = 0; i < planes.size(); ++i)
        order << i;
    if (format == Format::Format_YV12)
        order = {0, 2, 1}; // Y, then V, then U
    qsizetype offset = 0;
    QList<qsizetype> starts;
    for (const PlaneLayout &plane : planes) {
        starts << offset;
        offset += qsizetype(plane.rowBytes) * plane.rows;
    }
    if (format == Format::Format_AYUV || format == Format::Format_AYUV_Premultiplied) {
        // Opaque A, Y, U, V from the three full planes of 4:4:4.
        for (int y = 0; y < h; ++y) {
            uchar *line = frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0);
            for (int x = 0; x < w; ++x) {
                line[4 * x] = 255;
                for (int c = 0; c < 3; ++c)
                    line[4 * x + 1 + c] = uchar(raw.at(starts.at(c) + qsizetype(y) * w + x));
            }
        }
    } else {
        for (int p = 0; p < frame.planeCount(); ++p) {
            const int source = order.value(p, p);
            const PlaneLayout &plane = planes.at(source);
            for (int y = 0; y < plane.rows; ++y)
                std::memcpy(frame.bits(p) + qsizetype(y) * frame.bytesPerLine(p),
                            raw.constData() + starts.at(source) + qsizetype(y) * plane.rowBytes,
                            size_t(plane.rowBytes));
        }
    }
    frame.unmap();
    return frame;
}

// Pixels whose 7 × 7 surroundings in the reference are one colour (within 2).
bool flatAt(const QImage &reference, int x, int y)
{
    const QRgb centre = reference.pixel(x, y);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QRgb other = reference.pixel(x + dx, y + dy);
            if (std::abs(qRed(other) - qRed(centre)) > 2
                || std::abs(qGreen(other) - qGreen(centre)) > 2
                || std::abs(qBlue(other) - qBlue(centre)) > 2)
                return false;
        }
    return true;
}

} // namespace

class TestVideoFramePicture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            QSKIP("ffmpeg is needed to lay out the frames");
    }

    void everyFormatAsFfmpegDecodesIt_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("ffmpegFormat");
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("range");
        QTest::addColumn<QString>("scale"); // the matching scaler options for ffmpeg's RGB
        QTest::addColumn<QSize>("size");
        const int unknown = QVideoFrameFormat::ColorSpace_Undefined;
        const int anyRange = QVideoFrameFormat::ColorRange_Unknown;
        const QSize small(128, 96);
        const auto row = [&](const char *name, Format format, const char *ffmpegFormat) {
            QTest::newRow(name) << int(format) << QString::fromLatin1(ffmpegFormat) << unknown
                                << anyRange << QString() << small;
        };
        row("ARGB8888", Format::Format_ARGB8888, "argb");
        row("ARGB8888_Premultiplied", Format::Format_ARGB8888_Premultiplied, "argb");
        row("XRGB8888", Format::Format_XRGB8888, "0rgb");
        row("BGRA8888", Format::Format_BGRA8888, "bgra");
        row("BGRA8888_Premultiplied", Format::Format_BGRA8888_Premultiplied, "bgra");
        row("BGRX8888", Format::Format_BGRX8888, "bgr0");
        row("ABGR8888", Format::Format_ABGR8888, "abgr");
        row("XBGR8888", Format::Format_XBGR8888, "0bgr");
        row("RGBA8888", Format::Format_RGBA8888, "rgba");
        row("RGBX8888", Format::Format_RGBX8888, "rgb0");
        row("AYUV", Format::Format_AYUV, "yuv444p");
        row("AYUV_Premultiplied", Format::Format_AYUV_Premultiplied, "yuv444p");
        row("YUV420P", Format::Format_YUV420P, "yuv420p");
        row("YV12", Format::Format_YV12, "yuv420p");
        row("UYVY", Format::Format_UYVY, "uyvy422");
        row("YUYV", Format::Format_YUYV, "yuyv422");
        row("NV12", Format::Format_NV12, "nv12");
        row("NV21", Format::Format_NV21, "nv21");
        row("Y8", Format::Format_Y8, "gray");
        row("Y16", Format::Format_Y16, "gray16le");
        row("P010", Format::Format_P010, "p010le");
        row("P016", Format::Format_P016, "p016le");
        // Qt lays out frames of YUV422P and YUV420P10 that it makes itself with rows too short
        // for their pixels; those two come from the decoder below.
        QTest::newRow("YUV420P full range (yuvj420p)")
            << int(Format::Format_YUV420P) << QStringLiteral("yuvj420p") << unknown
            << int(QVideoFrameFormat::ColorRange_Full) << QString() << small;
        QTest::newRow("YUV420P BT.709") << int(Format::Format_YUV420P) << QStringLiteral("yuv420p")
                                        << int(QVideoFrameFormat::ColorSpace_BT709) << anyRange
                                        << QStringLiteral("scale=in_color_matrix=bt709") << small;
        QTest::newRow("NV12 BT.2020") << int(Format::Format_NV12) << QStringLiteral("nv12")
                                      << int(QVideoFrameFormat::ColorSpace_BT2020) << anyRange
                                      << QStringLiteral("scale=in_color_matrix=bt2020")
                                      << small;
        // A 4K frame comes out at the bound, each pixel the average of its block.
        QTest::newRow("YUV420P 4K, reduced") << int(Format::Format_YUV420P)
                                             << QStringLiteral("yuv420p") << unknown << anyRange
                                             << QString() << QSize(3840, 2160);
    }

    void everyFormatAsFfmpegDecodesIt()
    {
        QFETCH(int, format);
        QFETCH(QString, ffmpegFormat);
        QFETCH(int, space);
        QFETCH(int, range);
        QFETCH(QString, scale);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const int w = size.width();
        const int h = size.height();
        const QByteArray raw = bars(ffmpegFormat, w, h);
        QVERIFY(!raw.isEmpty());
        const QVideoFrame frame =
            frameOf(raw, Format(format), ffmpegFormat, w, h,
                    QVideoFrameFormat::ColorSpace(space), QVideoFrameFormat::ColorRange(range));
        QVERIFY(frame.isValid());

        const QImage picture = ilo::videoFramePicture(frame);
        QVERIFY(!picture.isNull());
        const int k = ilo::videoReductionFactor(size);
        QCOMPARE(picture.size(), size / k);
        QVERIFY(picture.width() <= ilo::kVideoPictureBound.width());
        QVERIFY(picture.height() <= ilo::kVideoPictureBound.height());
        const QImage reference = ffmpegRgb(dir, raw, ffmpegFormat, w, h, scale, picture.size());
        QVERIFY(!reference.isNull());

        int compared = 0;
        int worst = 0;
        QString where;
        for (int y = 3; y < reference.height() - 3; ++y)
            for (int x = 3; x < reference.width() - 3; ++x) {
                if (!flatAt(reference, x, y))
                    continue;
                ++compared;
                const QRgb want = reference.pixel(x, y);
                const QRgb got = picture.pixel(x, y);
                const int off = std::max({std::abs(qRed(got) - qRed(want)),
                                          std::abs(qGreen(got) - qGreen(want)),
                                          std::abs(qBlue(got) - qBlue(want))});
                if (off > worst) {
                    worst = off;
                    where = QStringLiteral("at %1,%2: %3 where ffmpeg gives %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor(got).name(), QColor(want).name());
                }
            }
        QVERIFY2(compared > reference.width() * reference.height() / 5,
                 qPrintable(QString::number(compared)));
        QVERIFY2(worst <= 4, qPrintable(where));
    }

    // The frames the player's decoder hands over, for the formats it hands over as they are.
    void decodedFramesAsFfmpegDecodesThem_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("ffmpegFormat");
        QTest::addColumn<int>("format");
        QTest::newRow("H.264 4:2:0") << "libx264" << "yuv420p" << int(Format::Format_YUV420P);
        QTest::newRow("H.264 4:2:2") << "libx264" << "yuv422p" << int(Format::Format_YUV422P);
        QTest::newRow("H.264 4:2:0 10-bit")
            << "libx264" << "yuv420p10le" << int(Format::Format_YUV420P10);
        QTest::newRow("MJPEG full range") << "mjpeg" << "yuvj420p" << int(Format::Format_YUV420P);
    }

    void decodedFramesAsFfmpegDecodesThem()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, ffmpegFormat);
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("bars.mkv"));
        QByteArray ignored;
        if (!run({"-v", "error", "-f", "lavfi", "-i", "smptehdbars=s=128x96:r=10:d=1", "-c:v",
                  encoder, "-pix_fmt", ffmpegFormat, "-q:v", "2", clip},
                 &ignored))
            QSKIP("this ffmpeg cannot make the clip");
        // Every frame of the clip is the same picture.
        QByteArray rgb;
        QVERIFY(run({"-v", "error", "-i", clip, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                     "rgb24", "-"},
                    &rgb));
        QVERIFY(rgb.size() >= 128 * 96 * 3);
        const QImage reference =
            QImage(reinterpret_cast<const uchar *>(rgb.constData()), 128, 96, 128 * 3,
                   QImage::Format_RGB888)
                .copy();

        QMediaPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        QVideoFrame decoded;
        connect(&sink, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame &frame) {
            if (frame.isValid() && !decoded.isValid())
                decoded = frame;
        });
        player.setSource(QUrl::fromLocalFile(clip));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(decoded.isValid(), 15000);
        player.stop();
        QCOMPARE(int(decoded.pixelFormat()), format);
        const QImage picture = ilo::videoFramePicture(decoded);
        QCOMPARE(picture.size(), QSize(128, 96));
        int worst = 0;
        QString where;
        for (int y = 3; y < 93; ++y)
            for (int x = 3; x < 125; ++x) {
                if (!flatAt(reference, x, y))
                    continue;
                const QRgb want = reference.pixel(x, y);
                const QRgb got = picture.pixel(x, y);
                const int off = std::max({std::abs(qRed(got) - qRed(want)),
                                          std::abs(qGreen(got) - qGreen(want)),
                                          std::abs(qBlue(got) - qBlue(want))});
                if (off > worst) {
                    worst = off;
                    where = QStringLiteral("at %1,%2: %3 where ffmpeg gives %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor(got).name(), QColor(want).name());
                }
            }
        // The encoder's own loss lies in both.
        QVERIFY2(worst <= 6, qPrintable(where));
    }

    void anInvalidFrameGivesNoPicture()
    {
        QVERIFY(ilo::videoFramePicture(QVideoFrame()).isNull());
    }
};

// The player decodes with Qt's FFmpeg media backend, as the program's do.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QGuiApplication app(argc, argv);
    TestVideoFramePicture test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_videoframepicture.moc"
